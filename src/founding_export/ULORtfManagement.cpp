/*
 * Writes the management chapters by filling a TData for each officer and running it through shared
 * item tables. A partnership's managing members, a Kft's directors and a Zrt's board members go
 * through WriteOfficerItem, where the column picks both the heading and the wording and tests of
 * the rows. The chief executive has a table of his own, written by WriteLines. The Bt and Zrt
 * chapters add numbered points around the items, whereas a Kft's chapter consists of the items
 * alone. Lines are appended in reading order, and short openings depend on the line before them.
 */
#include "founding_export/ULORtfManagement.h"

#include "founding/Utv4LONamedSequence.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfItemTables.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"

#include <QList>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using namespace items;
using rtf::TLoRtfLines;

namespace {

// The columns of the officer item.
enum TOfficerColumn : std::size_t { BtMember, KftDirector, ZrtBoardMember };

using TOfficerRow = TRow<3>;
constexpr TForm First = TForm::First, Second = TForm::Second, Short = TForm::Short;

// Lines 2 to 24 of the officer item: a Bt's managing member, a Kft's managing director
// and a Zrt's board member.
constexpr TOfficerRow OfficerRows[] = {
    {TKind::Text, TValue::None,
     {{{First, u"a", u"Természetes személy adatai:"},
       {First, u"a", u"Természetes személy ügyvezető adatai:"},
       {First, u"a", u"Természetes személy ügyvezető adatai:"}}}},
    {TKind::Value, TValue::Name, Same<3>({Second, u"aa", u"Név"})},
    {TKind::Value, TValue::Address, Same<3>({Short, u"ab", u"Lakcím"})},
    {TKind::Text, TValue::None, Same<3>({First, u"b", u"A nem természetes személy ügyvezető adatai:"})},
    {TKind::Value, TValue::FirmName, Same<3>({Second, u"ba", u"Elnevezés"})},
    {TKind::Value, TValue::FirmNumber, Same<3>({Short, u"bb", u"Nyilvántartási szám (cég esetén cégjegyzékszám)"})},
    {TKind::Value, TValue::FirmSeat, Same<3>({Short, u"bc", u"Székhely"})},
    {TKind::Value, TValue::RepresentativeName, Same<3>({Short, u"bd", u"Képviseletére jogosult neve"})},
    {TKind::Value, TValue::RepresentativeHome, Same<3>({Short, u"be", u"Képviseletére jogosult lakcíme"})},
    {TKind::Text, TValue::None, Same<3>({First, u"c", u"Az ügyvezetői megbízatás"})},
    {TKind::Choice, TValue::None,
     {{{Second, u"ca", u"határozott időre szól.", TTest::Fixed},
       {Second, u"ca", u"határozott időre szól.", TTest::EndFilled},
       {Second, u"ca", u"határozott időre szól.", TTest::EndFilled}}}},
    {TKind::Choice, TValue::None,
     {{{Short, u"cb", u"határozatlan időre szól.", TTest::Indefinite},
       {Short, u"cb", u"határozatlan időre szól.", TTest::IndefiniteFilled},
       {Short, u"cb", u"határozatlan időre szól.", TTest::Indefinite}}}},
    {TKind::Value, TValue::Start, Same<3>({First, u"d", u"A megbízatás kezdő időpontja"})},
    {TKind::Value, TValue::End, Same<3>({Short, u"e", u"A megbízatás lejárta"})},
    {TKind::Text, TValue::None,
     {{{First, u"f", u"A vezető tisztségviselő tagi minősége"},
       {First, u"f", u"Képviseleti joggal"},
       {Short, u"f", u"Képviseleti joggal"}}}},
    {TKind::Choice, TValue::None,
     {{{Second, u"fa", u"Beltag", TTest::GeneralPartner},
       {Second, u"fa", u"rendelkezik.", TTest::Represented},
       {Second, u"fa", u"rendelkezik.", TTest::Represented}}}},
    {TKind::Choice, TValue::None,
     {{{Short, u"fb", u"Kültag", TTest::LimitedPartner},
       {Short, u"fb", u"nem rendelkezik.", TTest::NotRepresented},
       {Short, u"fb", u"nem rendelkezik.", TTest::NotRepresented}}}},
    {TKind::Text, TValue::None, Same<3>({First, u"g", u"Képviseleti joga"})},
    {TKind::Choice, TValue::None, Same<3>({Second, u"ga", u"önálló.", TTest::Independent})},
    {TKind::Choice, TValue::None, Same<3>({Short, u"gb", u"együttes.", TTest::Joint})},
    {TKind::Text, TValue::None, Same<3>({First, u"h", u"A vezető tisztségviselő a társaság ügyvezetését"})},
    {TKind::Choice, TValue::None, Same<3>({Second, u"ha", u"megbízási jogviszonyban látja el.", TTest::MandateContract})},
    {TKind::Choice, TValue::None, Same<3>({Short, u"hb", u"munkaviszonyban látja el.", TTest::Employment})},
};

// Line 1 of the item, its number under a point (or the point itself) and its heading,
// and the indents of its lettered lines.
struct TOfficerHeader
{
    const char16_t *Under; // "3." for 3.N., empty for a point of its own
    const char16_t *Heading;
    TIndents Indents;
};

// Indexed by TOfficerColumn, so the entries must stay in the order of that enumeration, as must
// the cells of OfficerRows. Items numbered under a point sit 520 twips further right on both
// levels: 720 becomes 1240 and 1200 becomes 1720.
constexpr TOfficerHeader OfficerHeaders[] = {
    {u"3.", u"Természetes személy ügyvezető adatai:", {1240, 1720}},
    {u"", u"A társaság ügyvezetésére jogosult ügyvezető:", {720, 1200}},
    {u"2.", u"Az igazgatósági tag adatai:", {1240, 1720}},
};

// Appends 24 lines, the heading and the 23 rows, whatever the data holds; missing data leaves
// labels without values. The same Column selects header and cells, which keeps heading, indents
// and wording together.
void WriteOfficerItem(TOfficerColumn Column, int N, const TData &Data, TLoRtfLines &Lines)
{
    const TOfficerHeader &h = OfficerHeaders[Column];
    const QString under = QString::fromUtf16(h.Under);
    // For N = 2 a Bt member is numbered 3.2 and a board member 2.2, while a Kft director becomes
    // point 2 itself. The D opening gets its blank here; the P opening is used as it is.
    const QString opening = under.isEmpty() ? rtf::lo::P(N) : rtf::lo::D(QString(under + QString::number(N))) + u' ';
    Lines.Add(rtf::LoTextLine(opening, QString::fromUtf16(h.Heading)));
    WriteRows<3>(OfficerRows, Column, h.Indents, Data, Lines);
}

// Representation comes in separately because the Kft director and the board member each hold it in
// their own class. A null officer still yields a given TData, but the tests in the Kft and Zrt
// columns need something filled, so nothing is marked.
TData OfficerData(TMegbízott *Officer, TKépviseletiJog *Representation)
{
    TData d = PersonData(Officer);
    if (Officer)
        SetMandate(d, Officer->Megbízatás);
    d.Representation = Representation;
    return d;
}

// The chief executive's lines of point 3; the heading is the slot.
constexpr TLine ChiefExecutiveLines[] = {
    {TKind::Text, u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab ", nullptr},
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab ", u"Név", TValue::Name},
    {TKind::Value, u"\\i b)\\i0\\tab ", u"Lakcím", TValue::Address},
    {TKind::Text, u"\\i c)\\i0\\tab ", u"Az ügyvezetői megbízatás"},
    {TKind::Choice, u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i ca)\\i0\\tab", u"határozott időre szól.",
     TValue::None, TTest::EndFilled},
    {TKind::Choice, u"\\i cb)\\i0\\tab", u"határozatlan időre szól.", TValue::None, TTest::Indefinite},
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i d)\\i0\\tab ",
     u"A megbízatás kezdő időpontja", TValue::Start},
    {TKind::Value, u"\\i e)\\i0\\tab ", u"A megbízatás lejárta", TValue::End},
    {TKind::Text, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i f)\\i0\\tab ",
     u"A vezető tisztségviselő a társaság ügyvezetését"},
    {TKind::Choice, u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i fa)\\i0\\tab",
     u"megbízási jogviszonyban látja el.", TValue::None, TTest::MandateContract},
    {TKind::Choice, u"\\i fb)\\i0\\tab", u"munkaviszonyban látja el.", TValue::None, TTest::Employment},
    {TKind::Text, u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.2.\\tab ",
     u"A társaság képviseletét a vezérigazgató látja el."},
};

// Gives null for an entry of another type, and the item is then written blank. Index must be below
// the list's Count.
template<class T>
T *ItemAt(TNamedSequence *List, int Index)
{
    return dynamic_cast<T *>(List->Items(Index));
}

// Writes an item for every entry without asking HasEntries, so an entry that holds no data still
// prints as a numbered blank item. A null management or a null list writes no line.
void WriteKftManagement(TKFTÜgyvezetés *Management, TLoRtfLines &Lines)
{
    if (!Management || !Management->Ügyvezető)
        return;
    int n = 0;
    for (TLOParentedNodeHandler *item : *Management->Ügyvezető) {
        auto *director = dynamic_cast<TKFTÜgyvezető *>(item);
        // The number advances even when the cast fails, so the item numbers follow the positions
        // in the list.
        WriteOfficerItem(KftDirector, ++n, OfficerData(director, director ? director->KépviseletiJog : nullptr),
                         Lines);
    }
}

} // namespace

// Without a Tag, the TData stays not given and no alternative is marked, not even Kültag, which
// otherwise holds whenever GeneralPartner is false.
void WriteBtLoManagerItem(TBTTag *Tag, int N, bool Beltag, TLoRtfLines &Lines)
{
    TData d;
    if (Tag) {
        d = PersonData(Tag->SzemélyAdatok);
        // Set after PersonData, whose result replaces the whole TData. Which partner list the
        // member came from decides between Beltag and Kültag; the person's data does not.
        d.GeneralPartner = Beltag;
        if (TBTÜgyvezetés *m = Tag->Ügyvezetés) {
            SetMandate(d, m->Megbízatás);
            d.Representation = m->Képviselet;
        }
    }
    WriteOfficerItem(BtMember, N, d, Lines);
}

// Lists the managing members first, because the marks of point 1 depend on whether there are any,
// then writes points 1 to 5 in order. ÜgyvezetésKépviselet supplies the common mandate of point 2;
// each member's own mandate is printed in point 3.
void WriteBtLoManagement(TBTTagok *Beltagok, TBTTagok *Kültagok, TMegbízatás *ÜgyvezetésKépviselet,
                         TLoRtfLines &Lines)
{
    // The managing members in order, general partners first.
    struct TManager
    {
        TBTTag *Tag;
        bool Beltag;
    };
    QList<TManager> managers;
    // The order of the pairs sets the numbering. If the second general partner and the first
    // limited partner manage the company, they become 3.1 and 3.2.
    for (auto [list, beltag] : {std::pair{Beltagok, true}, std::pair{Kültagok, false}}) {
        if (!list || !list->Tag)
            continue;
        for (TLOParentedNodeHandler *item : *list->Tag) {
            auto *tag = dynamic_cast<TBTTag *>(item);
            // A member is a manager when the Ügyvezetés element is filled; an element that is
            // present but empty does not count.
            if (tag && rtf::LoFilled(tag->Ügyvezetés))
                managers.append({tag, beltag});
        }
    }

    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), u"A társaság ügyvezetésére"_s));
    // Lines a) and b) test the same list in opposite ways, so exactly one is marked. Without any
    // manager it is a), every general partner.
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"minden beltag jogosult."_s, managers.isEmpty()));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"a XII. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."_s,
                                !managers.isEmpty()));

    Lines.Add(rtf::LoTextLine(rtf::lo::P(2), u"A társaság ügyvezetésére jogosult minden beltag"_s));
    TData mandate;
    // No person stands behind this mandate, so Given is set by hand; otherwise Holds would reject
    // every test and neither kind of term would be marked. With no mandate at all, the fixed term
    // is the one marked.
    mandate.Given = true;
    SetMandate(mandate, ÜgyvezetésKépviselet);
    WriteLines(CompanyMandateLines(), mandate, Lines);

    Lines.Add(rtf::LoTextLine(rtf::lo::P(3), u"A társaság ügyvezetésére jogosult tag(ok):"_s));
    // Keeps point 3 from being empty: a blank item 3.1 stands in. The true for Beltag has no
    // effect there, since a null member skips the data.
    if (managers.isEmpty())
        WriteBtLoManagerItem(nullptr, 1, true, Lines);
    int n = 0;
    for (const TManager &m : managers)
        WriteBtLoManagerItem(m.Tag, ++n, m.Beltag, Lines);

    Lines.Add(rtf::LoTextLine(rtf::lo::P(4), u"A társaság képviseletét az ügyvezetésre jogosult tagok látják el."_s));
    Lines.Add(rtf::LoTextLine(rtf::lo::C(5), LoClause(u"bt-no-officer-left")));
}

// The items are the points of this chapter, so the first director is point 1 and no introductory
// line precedes him.
void WriteKftLoManagement(TKFTÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    WriteKftManagement(ÜgyvezetésKépviselet, Lines);
}

void WriteEKftLoManagement(TKFTÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    WriteKftManagement(ÜgyvezetésKépviselet, Lines);
}

// The null check guards the read of KépviseletiJog; OfficerData copes with a null member by
// itself.
void WriteLoBoardMemberItem(TÜgyvezető *Ügyvezető, int N, TLoRtfLines &Lines)
{
    WriteOfficerItem(ZrtBoardMember, N, OfficerData(Ügyvezető, Ügyvezető ? Ügyvezető->KépviseletiJog : nullptr),
                     Lines);
}

// Points 1 to 3 are written even when ÜgyvezetésKépviselet is null: the marks are then off, the
// member list is empty and the chief executive's lines carry labels only.
void WriteLoBoardManagement(TZRTÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines, bool SingleMember)
{
    TNamedSequence *board = ÜgyvezetésKépviselet ? ÜgyvezetésKépviselet->Ügyvezető : nullptr;
    TVezérigazgató *chief = ÜgyvezetésKépviselet ? ÜgyvezetésKépviselet->Vezérigazgató : nullptr;

    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), u"A társaság ügyvezetéseként"_s));
    // The mark asks whether the board has been filled, while the items below follow HasEntries.
    // The mark of b) depends on the chief executive alone, so the two alternatives are not forced
    // to exclude each other.
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"igazgatóság működik."_s, board && board->Changed()));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"),
                                u"igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezető "
                                u"tisztségviselőként vezérigazgató gyakorolja."_s,
                                rtf::LoFilled(chief)));

    Lines.Add(rtf::LoTextLine(rtf::lo::P(2), u"Az igazgatóság tagjai:"_s));
    // Skips the entry the binding makes for a missing list, so point 2 can stand as a heading
    // without items, unlike point 3 of a partnership.
    if (HasEntries(board))
        for (int i = 0; i < board->Count(); ++i)
            WriteLoBoardMemberItem(ItemAt<TÜgyvezető>(board, i), i + 1, Lines);

    Lines.Add(rtf::LoTextLine(rtf::lo::P(3), u"A vezérigazgató"_s));
    // A null chief executive still gives a given TData. That marks nothing here, because the table
    // tests EndFilled and not Fixed.
    TData d = NaturalPersonData(chief);
    if (chief)
        SetMandate(d, chief->Megbízatás);
    // The text fills the null row of ChiefExecutiveLines, the heading of 3.1, so one table serves
    // both kinds of Zrt.
    WriteLines(ChiefExecutiveLines, d, Lines,
               SingleMember ? u"A vezérigazgató adatai" : u"A vezérigazgató adatai:");
}

void WriteZrtLoManagement(TZRTÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    WriteLoBoardManagement(ÜgyvezetésKépviselet, Lines, false);
}

void WriteEZrtLoManagement(TZRTÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    WriteLoBoardManagement(ÜgyvezetésKépviselet, Lines, true);
}

} // namespace tv::founding_export
