/*
 * Appends the name and seat chapter to a list of RTF lines, driven by constant tables. A table
 * holds a chapter's points in print order; WriteSeatChapter walks it, picks the model element the
 * point's item stands for and adds a line of opening, label and value. Under the seat's
 * alternatives, the sites and the branches, helpers add further lines. The three chapter entries
 * differ in their table and in whether they hand over a source for short names. A missing element
 * costs the value but not the label, so the numbering stays whole.
 */
#include "founding_export/ULORtfNameSeat.h"

#include "core/model/Utv4Common.h"
#include "founding/Utv4LOXMLCommon.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// What a point of the chapter carries after its label.
enum class TSeatItem {
    Name,         // Cégnév
    ShortName,    // CégRövidNeve
    ForeignName,  // CégIdegenNeve
    ForeignShort, // CégIdegenRövidNeve
    Seat,         // Székhely, as an address
    Bare,         // the label alone: the sentence goes on in the two alternatives
    Central,      // the place of central administration, as an address
    Sites,        // the label, then the list of sites
    Branches,     // the label, then the list of branches
};

// One row of a chapter table. The strings are literals, which lets the tables be constexpr and
// leaves nothing to free.
struct TSeatPoint
{
    // Printed as it stands, not counted from the row's position: a row put in or taken out means
    // renumbering the rows below it.
    const char16_t *Number;
    bool FullOpening; // after another form the point opens a paragraph again
    const char16_t *Label;
    TSeatItem Item;
};

// Which of the two alternatives on the place of central administration is marked.
enum class TCentralChoice {
    EachFilled, // each alternative by its own element: both, one or neither
    OneOf,      // a) when the seat is the place, else b) when the place is given
};

// Points is a view that owns nothing, so it has to refer to a table of static lifetime like the
// ones below.
struct TSeatChapter
{
    std::span<const TSeatPoint> Points;
    TCentralChoice Choice;
};

// Points 5 and 6 share a label: the first prints the address, the second opens a sentence that
// alternatives a) and b) finish.
constexpr TSeatPoint CompanyPoints[] = {
                                         {u"1", true, u"A társaság cégneve", TSeatItem::Name},
                                         {u"2", false, u"A társaság rövidített cégneve", TSeatItem::ShortName},
                                         {u"3", false, u"A társaság idegen nyelvű cégneve", TSeatItem::ForeignName},
                                         {u"4", false, u"A társaság idegen nyelvű rövidített cégneve",
                                          TSeatItem::ForeignShort},
                                         {u"5", false, u"A társaság székhelye", TSeatItem::Seat},
                                         {u"6", false, u"A társaság székhelye", TSeatItem::Bare},
                                         {u"7", true, u"A központi ügyintézés helye", TSeatItem::Central},
                                         {u"8", false, u"A társaság telephelye(i)", TSeatItem::Sites},
                                         {u"9", true, u"A társaság fióktelepe(i)", TSeatItem::Branches},
                                     };
constexpr TSeatChapter CompanyChapter = {CompanyPoints, TCentralChoice::EachFilled};

constexpr TSeatPoint SoleTraderPoints[] = {
                                            {u"1", true, u"Az egyéni cég cégneve", TSeatItem::Name},
                                            {u"2", false, u"Az egyéni cég rövidített cégneve", TSeatItem::ShortName},
                                            {u"3", false, u"Az egyéni cég idegen nyelvű cégneve",
                                             TSeatItem::ForeignName},
                                            {u"4", false, u"Az egyéni cég idegen nyelvű rövidített cégneve",
                                             TSeatItem::ForeignShort},
                                            {u"5", false, u"Az egyéni cég székhelye", TSeatItem::Seat},
                                            {u"6", false, u"Az egyéni székhelye", TSeatItem::Bare},
                                            {u"7", true, u"A központi ügyintézés helye", TSeatItem::Central},
                                            {u"8", false, u"Az egyéni cég telephelye(i)", TSeatItem::Sites},
                                            {u"9", true, u"Az egyéni cég fióktelepe(i)", TSeatItem::Branches},
                                        };
constexpr TSeatChapter SoleTraderChapter = {SoleTraderPoints, TCentralChoice::EachFilled};

// No rows for the two short names, so the same items carry lower numbers than in the company
// table: the seat is point 3 here and point 5 there.
constexpr TSeatPoint OfficePoints[] = {
                                        {u"1", true, u"Az iroda cégneve", TSeatItem::Name},
                                        {u"2", false, u"Az iroda idegen nyelvű cégneve", TSeatItem::ForeignName},
                                        {u"3", false, u"Az iroda székhelye", TSeatItem::Seat},
                                        {u"4", false, u"Az iroda székhelye", TSeatItem::Bare},
                                        {u"5", true, u"A központi ügyintézés helye", TSeatItem::Central},
                                        {u"6", false, u"Az iroda telephelye(i)", TSeatItem::Sites},
                                        {u"7", true, u"Az iroda fióktelepe(i)", TSeatItem::Branches},
                                    };
constexpr TSeatChapter OfficeChapter = {OfficePoints, TCentralChoice::OneOf};

// Writes both alternatives whatever the data says; Choice decides just which of them is marked.
void WriteCentralChoice(TKözpontiÜgyintézésHelye *Central, TCentralChoice Choice, TLoRtfLines &Lines)
{
    TTrueBoolean *same = Central ? Central->MegegyezikASzekhellyel : nullptr;
    TTagoltCím *place = Central ? Central->Cím : nullptr;
    bool a = false, b = false;
    // Here the two marks are independent, and the test is whether the element is filled, not
    // whether its value is true.
    if (Choice == TCentralChoice::EachFilled) {
        a = rtf::LoFilled(same);
        b = rtf::LoFilled(place);
    } else {
        // Here a) wins: with a true flag and an address both present, a) is marked and b) is not.
        // With no true flag, an address marks b); with neither, both stay unmarked.
        a = same && same->IsTrue();
        b = !a && rtf::LoFilled(place);
    }
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"egyben a központi ügyintézés helye is."_s, a));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"nem azonos a központi ügyintézés helyével."_s, b));
}

// The chapter's points in order; Short is null for the offices, which print no short names.
void WriteSeatChapter(const TSeatChapter &Chapter, TVHIÁltalánosAdatok *Data, TÁltalánosAdatok *Short,
                      TLoRtfLines &Lines)
{
    // Read once for two points: Bare needs the whole element for its alternatives, Central just
    // the address in it.
    TKözpontiÜgyintézésHelye *central = Data ? Data->KözpontiÜgyintézésHelye : nullptr;
    for (const TSeatPoint &point : Chapter.Points) {
        const QString opening = point.FullOpening ? rtf::lo::P(point.Number) : rtf::lo::C(point.Number);
        const QString label = QString::fromUtf16(point.Label);
        // Stays empty for Bare, Sites and Branches, whose line is the label alone.
        rtf::TLoValue value;
        switch (point.Item) {
        case TSeatItem::Name:
            value = rtf::LoTextValue(Data ? Data->Cégnév : nullptr);
            break;
        case TSeatItem::ShortName:
            // Short is a parameter of its own because Data has the base type shared with the
            // offices; the company entries pass one element for both.
            value = rtf::LoTextValue(Short ? Short->CégRövidNeve : nullptr);
            break;
        case TSeatItem::ForeignName:
            value = rtf::LoTextValue(Data ? Data->CégIdegenNeve : nullptr);
            break;
        case TSeatItem::ForeignShort:
            value = rtf::LoTextValue(Short ? Short->CégIdegenRövidNeve : nullptr);
            break;
        case TSeatItem::Seat:
            value = rtf::LoAddressValue(Data ? Data->Székhely : nullptr);
            break;
        case TSeatItem::Central:
            value = rtf::LoAddressValue(central ? central->Cím : nullptr);
            break;
        // Listed by name instead of under a default, so a compiler that checks enum switches can
        // report a new item left out here.
        case TSeatItem::Bare:
        case TSeatItem::Sites:
        case TSeatItem::Branches:
            break;
        }
        // The label has to go in before the calls below, as the line list is append-only and their
        // lines belong beneath it.
        Lines.Add(rtf::LoValueLine(opening, label, value));
        if (point.Item == TSeatItem::Bare)
            WriteCentralChoice(central, Chapter.Choice, Lines);
        else if (point.Item == TSeatItem::Sites)
            WriteLoSites(Data ? Data->CégTelephelyek : nullptr, Lines);
        else if (point.Item == TSeatItem::Branches)
            WriteLoBranches(Data ? Data->CégFióktelepek : nullptr, Lines);
    }
}

// K counts from 1; the callers raise their counter before the call.
QString LetterOf(int K)
{
    return NumberToLetterLabel(K);
}

} // namespace

void WriteLoNameAndSeat(TÁltalánosAdatok *ÁltalánosAdatok, TLoRtfLines &Lines)
{
    // The same element serves twice: as the general data, through its base type, and as the source
    // of the short names.
    WriteSeatChapter(CompanyChapter, ÁltalánosAdatok, ÁltalánosAdatok, Lines);
}

void WriteEcLoNameAndSeat(TÁltalánosAdatok *ÁltalánosAdatok, TLoRtfLines &Lines)
{
    WriteSeatChapter(SoleTraderChapter, ÁltalánosAdatok, ÁltalánosAdatok, Lines);
}

void WriteVhiLoNameAndSeat(TVHIÁltalánosAdatok *ÁltalánosAdatok, TLoRtfLines &Lines)
{
    // The null is not read, since the office table has no ShortName or ForeignShort row.
    WriteSeatChapter(OfficeChapter, ÁltalánosAdatok, nullptr, Lines);
}

void WriteLoSites(TCégTelephelyek *CégTelephelyek, TLoRtfLines &Lines)
{
    TNamedSequence *sites = CégTelephelyek ? CégTelephelyek->Telephely : nullptr;
    // A missing or unchanged list adds nothing, not even the list opening; within the chapter the
    // label then stands alone.
    if (!sites || !sites->Changed())
        return;
    Lines.Add(rtf::lo::LetteredList());
    int k = 0;
    for (TLOParentedNodeHandler *item : *sites) {
        // An entry of another type gives a null address here but still takes a letter and a line,
        // so the letters follow the positions in the list.
        const rtf::TLoValue address = rtf::LoAddressValue(dynamic_cast<TTagoltCím *>(item));
        Lines.Add(rtf::lo::CLC(LetterOf(++k)) + rtf::LoValueMark(address.Text) + u"\\par"_s);
    }
}

void WriteLoBranches(TCégFióktelepek *CégFióktelepek, TLoRtfLines &Lines)
{
    TNamedSequence *branches = CégFióktelepek ? CégFióktelepek->Fióktelep : nullptr;
    if (!branches || !branches->Changed())
        return;
    Lines.Add(rtf::lo::LetteredList());
    int k = 0;
    for (TLOParentedNodeHandler *item : *branches) {
        auto *branch = dynamic_cast<TFióktelep *>(item);
        const rtf::TLoValue name = rtf::LoTextValue(branch ? branch->Név : nullptr);
        const rtf::TLoValue address = rtf::LoAddressValue(branch ? branch->Cím : nullptr);
        // Name and address in one mark, on two lines.
        QString text = rtf::EscapeRtf(address.Text);
        // The name goes in front: name X and address Y give "X\line Y", where the space ends the
        // control word and is not printed. Without a name the address stands alone.
        if (name.Filled)
            text = rtf::EscapeRtf(name.Text) + u"\\line "_s + text;
        // The text is already escaped and may hold a \line, so it is filled into a mark made
        // around %s instead of being given to LoValueMark as a plain value.
        Lines.Add(rtf::lo::CLC(LetterOf(++k)) + rtf::FillLoTemplate(rtf::LoValueMark(u"%s"_s), {text}) + u"\\par"_s);
    }
}

} // namespace tv::founding_export
