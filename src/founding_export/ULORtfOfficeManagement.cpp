/*
 * Appends the management chapters of the Kkt, the sole proprietorship and the two kinds of office
 * as RTF lines. The writers first gather what they read about a person or a mandate into a TData
 * record, then let a table of lines turn the record into values and marked alternatives. The Kkt
 * and the sole proprietorship share one table of manager items, each with its own column, and
 * print one blank item when nobody is named. The office with several heads has a table of its own,
 * while the single-member office gets by with fixed sentences and one date.
 */
#include "founding_export/ULORtfOfficeManagement.h"

#include "founding/Utv4LONamedSequence.h"
#include "founding_export/ULORtfForms.h"
#include "founding_export/ULORtfItemTables.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using namespace items;
using rtf::TLoRtfLines;

namespace {

// The columns of the manager item.
enum TManagerColumn : std::size_t { KktMember, EcOfficer };

using TManagerRow = TRow<2>;
constexpr TForm First = TForm::First, Second = TForm::Second, Short = TForm::Short;
// Handed to WriteRows for both columns, so a change here moves the manager items of both chapters.
constexpr TIndents ManagerIndents = {1240, 1720};

// Lines 2 to 21 of the manager item of a Kkt and of a sole proprietorship, which has no
// letter g.
constexpr TManagerRow ManagerRows[] = {
    {TKind::Text, TValue::None,
     {{{First, u"a", u"Természetes személy adatai:"}, {First, u"a", u"Természetes személy ügyvezető adatai:"}}}},
    {TKind::Value, TValue::Name, Same<2>({Second, u"aa", u"Név"})},
    {TKind::Value, TValue::Address, Same<2>({Short, u"ab", u"Lakcím"})},
    {TKind::Text, TValue::None, Same<2>({First, u"b", u"A nem természetes személy ügyvezető adatai:"})},
    {TKind::Value, TValue::FirmName, Same<2>({Second, u"ba", u"Elnevezés"})},
    {TKind::Value, TValue::FirmNumber, Same<2>({Short, u"bb", u"Nyilvántartási szám (cég esetén cégjegyzékszám)"})},
    {TKind::Value, TValue::FirmSeat, Same<2>({Short, u"bc", u"Székhely"})},
    {TKind::Value, TValue::RepresentativeName, Same<2>({Short, u"bd", u"Képviseletére jogosult neve"})},
    {TKind::Value, TValue::RepresentativeHome, Same<2>({Short, u"be", u"Képviseletére jogosult lakcíme"})},
    {TKind::Text, TValue::None, Same<2>({First, u"c", u"Az ügyvezetői megbízatás"})},
    {TKind::Choice, TValue::None, Same<2>({Second, u"ca", u"határozott időre szól.", TTest::Fixed})},
    {TKind::Choice, TValue::None, Same<2>({Short, u"cb", u"határozatlan időre szól.", TTest::Indefinite})},
    {TKind::Value, TValue::Start, Same<2>({First, u"d", u"A megbízatás kezdő időpontja"})},
    {TKind::Value, TValue::End, Same<2>({Short, u"e", u"A megbízatás lejárta"})},
    {TKind::Text, TValue::None, Same<2>({First, u"f", u"Képviseleti joga"})},
    {TKind::Choice, TValue::None, Same<2>({Second, u"fa", u"önálló.", TTest::Independent})},
    {TKind::Choice, TValue::None, Same<2>({Short, u"fb", u"együttes.", TTest::Joint})},
    {TKind::Text, TValue::None,
     {{{First, u"g", u"A vezető tisztségviselő a társaság ügyvezetését"},
       {First, u"h", u"A vezető tisztségviselő az egyéni cég ügyvezetését"}}}},
    {TKind::Choice, TValue::None,
     {{{Second, u"ga", u"megbízási jogviszonyban látja el.", TTest::MandateContract},
       {Second, u"ha", u"megbízási jogviszonyban látja el.", TTest::MandateContract}}}},
    {TKind::Choice, TValue::None,
     {{{Short, u"gb", u"munkaviszonyban látja el.", TTest::Employment},
       {Short, u"hb", u"munkaviszonyban látja el.", TTest::Employment}}}},
};

// An office head's lines under its number.
constexpr TLine OfficeHeadLines[] = {
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li1080\\sl405\\slmult0\\qj\\i a)\\i0\\tab ", u"Név", TValue::Name},
    {TKind::Value, u"\\i b)\\i0\\tab ", u"Lakcím", TValue::Address},
    {TKind::Value, u"\\i c)\\i0\\tab ", u"Hivatali helyiség címe", TValue::OfficeAddress},
    {TKind::Text, u"\\i d)\\i0\\tab ", u"Az irodavezetői megbízatás"},
    {TKind::Choice, u"\\pard\\widctlpar\\fi-480\\li1560\\sl405\\slmult0\\qj\\i da)\\i0\\tab", u"határozott időre szól.",
     TValue::None, TTest::EndFilled},
    {TKind::Choice, u"\\i db)\\i0\\tab", u"határozatlan időre szól.", TValue::None, TTest::Indefinite},
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li1080\\sl405\\slmult0\\qj\\i e)\\i0\\tab ",
     u"A megbízatás kezdő időpontja", TValue::Start},
    {TKind::Value, u"\\i f)\\i0\\tab ", u"A megbízatás lejárta", TValue::End},
    {TKind::Text, u"\\i g)\\i0\\tab ", u"Képviseleti joga"},
    {TKind::Choice, u"\\pard\\widctlpar\\fi-480\\li1560\\sl405\\slmult0\\qj\\i ga)\\i0\\tab", u"önálló.", TValue::None,
     TTest::Independent},
    {TKind::Choice, u"\\i gb)\\i0\\tab", u"együttes.", TValue::None, TTest::Joint},
};

// "3." + N under point 3, in the sub-point form.
QString ItemNumber(int N)
{
    // Leaves out the full stop after the number, because the callers go on differently: for N = 2
    // the Kkt item adds ".\tab " and a heading, the sole proprietorship's adds ".\par" and ends
    // the paragraph.
    return form::Indents(-520, 880) + u" 3."_s + QString::number(N);
}

} // namespace

void WriteKktLoManagerItem(TKKTTag *Tag, int N, TLoRtfLines &Lines)
{
    // Without a member the record keeps its defaults, and the same rows then print the blank item.
    TData d;
    if (Tag) {
        d = PersonData(Tag->SzemélyAdatok);
        // The mandate and the representation hang on the member's management element; a member
        // without one still gets its personal data.
        if (TKKTÜgyvezetés *m = Tag->Ügyvezetés) {
            SetMandate(d, m->Megbízatás);
            d.Representation = m->Képviselet;
        }
    }
    // The heading stands beside the number here, so row a) of this column has the shorter text. In
    // the other column row a) carries the full heading itself.
    Lines.Add(rtf::LoTextLine(ItemNumber(N) + u".\\tab "_s, u"Természetes személy ügyvezető adatai:"_s));
    // The column picks the texts and letters: this one prints the legal relationship under g), the
    // sole proprietorship's under h).
    WriteRows<2>(ManagerRows, KktMember, ManagerIndents, d, Lines);
}

void WriteEcLoManagerItem(TÜgyvezető *Ügyvezető, int N, TLoRtfLines &Lines)
{
    TData d;
    if (Ügyvezető) {
        // The officer is itself the person, and its mandate and representation are read straight
        // from it, with no management element between as in the Kkt.
        d = PersonData(Ügyvezető);
        SetMandate(d, Ügyvezető->Megbízatás);
        d.Representation = Ügyvezető->KépviseletiJog;
    }
    Lines.Add(ItemNumber(N) + u".\\par"_s);
    WriteRows<2>(ManagerRows, EcOfficer, ManagerIndents, d, Lines);
}

void WriteKktLoManagement(TKKTTagok *Tagok, TMegbízatás *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    TNamedSequence *members = Tagok ? Tagok->Tag : nullptr;
    // Found out in a pass of its own, because points 1 and 2 are written before the items of point
    // 3 and point 1 already needs the answer.
    bool managing = false;
    if (members)
        for (TLOParentedNodeHandler *item : *members) {
            auto *tag = dynamic_cast<TKKTTag *>(item);
            // One managing member settles the question, so the search stops there.
            if (tag && rtf::LoFilled(tag->Ügyvezetés)) {
                managing = true;
                break;
            }
        }

    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), u"A társaság ügyvezetésére"_s));
    // Marked by the opposite of b), so exactly one of the two is marked; a missing member list
    // counts as a).
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"minden tag jogosult."_s, !managing));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"a XI. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."_s,
                                managing));

    Lines.Add(rtf::LoTextLine(rtf::lo::P(2), u"A társaság ügyvezetésére jogosult minden tag"_s));
    // This record stands for no person: it carries just the mandate that holds for the members
    // together. Point 2 is printed from it even when single members are named in point 3.
    TData mandate;
    mandate.Given = true;
    SetMandate(mandate, ÜgyvezetésKépviselet);
    WriteLines(CompanyMandateLines(), mandate, Lines);

    Lines.Add(rtf::LoTextLine(rtf::lo::P(3), u"A társaság ügyvezetésére és képviseletére jogosult tag(ok):"_s));
    // Also guards the loop below: managing can be true only when members is not null, which the
    // loop relies on.
    if (!managing) {
        WriteKktLoManagerItem(nullptr, 1, Lines);
        return;
    }
    // An item keeps its member's place in the list.
    for (int i = 0; i < members->Count(); ++i) {
        // Skipped members leave gaps in the numbers: if the second and third of three members
        // manage, the items are 3.2 and 3.3.
        auto *tag = dynamic_cast<TKKTTag *>(members->Items(i));
        if (tag && rtf::LoFilled(tag->Ügyvezetés))
            WriteKktLoManagerItem(tag, i + 1, Lines);
    }
}

void WriteEcLoManagement(TECÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    TMegbízatásIdeje *own = ÜgyvezetésKépviselet ? ÜgyvezetésKépviselet->Megbízatás : nullptr;
    TNamedSequence *officers = ÜgyvezetésKépviselet ? ÜgyvezetésKépviselet->Ügyvezető : nullptr;
    // Decides both the mark on b) in point 1 and whether point 3 lists officers or one blank item.
    const bool officersFilled = officers && officers->Changed();

    // The two alternatives below are tested on separate elements, so both, one or neither can be
    // marked, unlike in the Kkt.
    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), u"Az egyéni cég ügyvezetését"_s));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"),
                                u"az egyéni cégben fennálló tagsági jogviszony keretében a tag látja el."_s,
                                rtf::LoFilled(own)));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"vezető tisztségviselő látja el."_s, officersFilled));

    Lines.Add(rtf::LoTextLine(rtf::lo::P(2), u"Az egyéni cég ügyvezetésére jogosult tag"_s));
    TData mandate;
    // Follows the element here, while the Kkt sets it in every case.
    mandate.Given = rtf::LoFilled(own);
    // The cut below goes by count: the table behind CompanyMandateLines must have at least six
    // lines, and its first six must stay the ones up to d).
    SetTerm(mandate, own);
    // Up to d): the member's own mandate has no legal relationship.
    WriteLines(CompanyMandateLines().first(6), mandate, Lines);

    Lines.Add(rtf::LoTextLine(rtf::lo::P(3), u"Az egyéni cég ügyvezetésére jogosult ügyvezető:"_s));
    if (!officersFilled) {
        WriteEcLoManagerItem(nullptr, 1, Lines);
        return;
    }
    // No entry is passed over: one of another type comes out of the cast as null and prints as a
    // blank item under its own number.
    for (int i = 0; i < officers->Count(); ++i)
        WriteEcLoManagerItem(dynamic_cast<TÜgyvezető *>(officers->Items(i)), i + 1, Lines);
}

void WriteVhiLoManagement(TVHIÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), u"A végrehajtó iroda ügyvezetésére jogosult irodavezető végrehajtó:"_s));
    // Unlike the two chapters above there is no blank item: without a list, or with an empty one,
    // point 2 follows directly on the heading of point 1.
    if (TNamedSequence *heads = ÜgyvezetésKépviselet ? ÜgyvezetésKépviselet->Irodavezető : nullptr) {
        int n = 0;
        for (TLOParentedNodeHandler *item : *heads) {
            auto *head = dynamic_cast<TIrodavezető *>(item);
            // Called before the null test, so NaturalPersonData has to accept a null head; the
            // fields read from the head itself wait for the test.
            TData d = NaturalPersonData(head);
            if (head) {
                d.OfficeAddress = head->HivataliHelyiség;
                SetTerm(d, head->MegbízatásIdeje);
                d.Representation = head->KépviseletiJog;
            }
            Lines.Add(rtf::LoTextLine(form::Numbered(-360, 720, QString::number(++n)), u"Irodavezető adatai"_s));
            // This table tests the fixed term by TTest::EndFilled, where ManagerRows uses
            // TTest::Fixed, so the end date set through SetTerm matters for the mark too.
            WriteLines(OfficeHeadLines, d, Lines);
        }
    }
    Lines.Add(rtf::LoTextLine(rtf::lo::P(2),
                              u"A végrehajtói iroda képviseletét az ügyvezetésre jogosult irodavezető(k) látja(ák) el."_s));
}

// Points 1 to 3 are fixed text that does not depend on the model. The start date in point 4 is the
// one value read, and its line is written even without an element.
void WriteEVhiLoManagement(TeVHIÜgyvezetés *ÜgyvezetésKépviselet, TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), u"A végrehajtói iroda ügyvezetésére és képviseletére a tag jogosult."_s));
    Lines.Add(rtf::LoTextLine(rtf::lo::C(2),
                              u"A végrehajtói iroda ügyvezetésére és képviseletére jogosult tag képviseleti joga önálló."_s));
    Lines.Add(rtf::LoTextLine(rtf::lo::C(3), u"Az irodavezető megbízatása határozatlan időre szól."_s));
    Lines.Add(rtf::LoValueLine(rtf::lo::C(4), u"Az irodavezetői megbízatás kezdő időpontja"_s,
                               rtf::LoDateValue(ÜgyvezetésKépviselet ? ÜgyvezetésKépviselet->MegbízatásKezdete
                                                                     : nullptr)));
}

} // namespace tv::founding_export
