/*
 * Builds the RTF lines of two chapters, the supervisory board and the auditor, from the
 * founding-document model. Each chapter follows the same path: model fields are gathered into a
 * flat TData record, and WriteLines then walks a constant table of labels and value selectors to
 * print that record. The board chapter repeats this for each entry of its member sequence, while
 * the auditor chapter does it once, even when no auditor exists. The functions named after a
 * company form only supply the form's wording and, for boards, a type code. Lines come out in call
 * order, so the order of the Add and WriteLines calls is the order in the document.
 */
#include "founding_export/ULORtfSupervision.h"

#include "founding/Utv4LONamedSequence.h"
#include "founding_export/ULORtfItemTables.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using namespace items;
using rtf::TLoRtfLines;

namespace {

// The heading of a board member's item by type code; any other code takes the colon.
struct TMemberHeading
{
    int TypeCode;
    // Points at a zero-terminated literal; MemberHeading passes no length to fromUtf16, which
    // therefore reads up to that zero.
    const char16_t *Text;
};

// The codes are distinct, so row order does not affect the search. Of the codes the wrappers below
// pass, 2, 4 and 6 have a row, while 1, 3 and 8 do not.
constexpr TMemberHeading MemberHeadings[] = {
    {2, u"A fel ügyelőbizottsági tag adatai:"},
    {4, u"A felügyelőbizottsági tag adatai"},
    {6, u"A felügyelőbizottsági tag adatai"},
};

// Linear search with a fallback, so an unknown code still gives a usable heading. For example, 4
// returns the text without a colon, and 8 runs through all three rows and returns the last line's
// text with one.
QString MemberHeading(int TypeCode)
{
    for (const TMemberHeading &h : MemberHeadings)
        if (h.TypeCode == TypeCode)
            return QString::fromUtf16(h.Text);
    return u"A felügyelőbizottsági tag adatai:"_s;
}

// A board member's lines under its heading.
constexpr TLine BoardMemberLines[] = {
    {TKind::Text, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab ",
     u"Természetes személy felügyelőbizottsági tag(ok) adatai:"},
    {TKind::Value, u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab ", u"Név", TValue::Name},
    {TKind::Value, u"\\i ab)\\i0\\tab ", u"Lakcím", TValue::Address},
    {TKind::Text, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i b)\\i0\\tab ",
     u"A nem természetes személy felügyelőbizottsági tag(ok) adatai:"},
    {TKind::Value, u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i ba)\\i0\\tab ", u"Elnevezés",
     TValue::FirmName},
    {TKind::Value, u"\\i bb)\\i0\\tab ", u"Nyilvántartási szám (cég esetén cégjegyzékszám)", TValue::FirmNumber},
    {TKind::Value, u"\\i bc)\\i0\\tab ", u"Székhely", TValue::FirmSeat},
    {TKind::Value, u"\\i bd)\\i0\\tab ", u"Képviseletére jogosult neve", TValue::RepresentativeName},
    {TKind::Value, u"\\i be)\\i0\\tab ", u"Képviseletére jogosult lakcíme", TValue::RepresentativeHome},
    {TKind::Text, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i c)\\i0\\tab ",
     u"A felügyelőbizottsági megbízatás"},
    {TKind::Choice, u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i ca)\\i0\\tab", u"határozott időre szól.",
     TValue::None, TTest::EndFilled},
    {TKind::Choice, u"\\i cb)\\i0\\tab", u"határozatlan időre szól.", TValue::None, TTest::Indefinite},
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i d)\\i0\\tab ",
     u"A megbízatás kezdő időpontja", TValue::Start},
    {TKind::Value, u"\\i e)\\i0\\tab ", u"A megbízatás lejárta", TValue::End},
};

// The auditor's fourteen lines; the firm's name label is the slot.
constexpr TLine AuditorLines[] = {
    {TKind::Text, u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj\\i a)\\i0\\tab ",
     u"Természetes személy könyvvizsgáló adatai:"},
    {TKind::Value, u"\\pard\\widctlpar\\fi-480\\li840\\sl405\\slmult0\\qj\\i aa)\\i0\\tab ", u"Név", TValue::Name},
    {TKind::Value, u"\\i ab)\\i0\\tab ", u"Lakcím", TValue::Address},
    {TKind::Value, u"\\i ac)\\i0\\tab ", u"Kamarai nyilvántartási száma", TValue::Chamber},
    {TKind::Text, u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj\\i b)\\i0\\tab ",
     u"Könyvvizsgáló szervezet adatai:"},
    {TKind::Value, u"\\pard\\widctlpar\\fi-480\\li840\\sl405\\slmult0\\qj\\i ba)\\i0\\tab ", nullptr, TValue::FirmName},
    {TKind::Value, u"\\i bb)\\i0\\tab ", u"Cég esetén cégjegyzékszám", TValue::FirmRegistry},
    {TKind::Value, u"\\i bc)\\i0\\tab ", u"Székhely", TValue::FirmSeat},
    {TKind::Value, u"\\i bd)\\i0\\tab ",
     u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve", TValue::RepresentativeName},
    {TKind::Value, u"\\i be)\\i0\\tab ",
     u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy lakcíme", TValue::RepresentativeHome},
    {TKind::Value, u"\\i bf)\\i0\\tab ",
     u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai nyilvántartási száma",
     TValue::RepresentativeChamber},
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj\\i c)\\i0\\tab ",
     u"A megbízatás kezdő időpontja", TValue::Start},
    {TKind::Value, u"\\i d)\\i0\\tab ", u"A megbízatás megszűnésének időpontja", TValue::End},
};

// Takes the whole heading ready made, so a caller can choose its own article. A null Auditor is
// accepted: the heading and the table are still written, from a record with no auditor data in it.
void WriteAuditor(TKönyvvizsgáló *Auditor, const QString &Heading, const QString &NameLabel, TLoRtfLines &Lines)
{
    TData d;
    // Set before the null check, so WriteLines gets the same flag whether or not there is an
    // auditor.
    d.Given = true;
    if (Auditor) {
        // The person and the firm are tested separately, not as alternatives. If the model holds
        // both, both groups of fields are filled.
        if (TKönyvvizsgálóTermészetesSzemély *p = Auditor->TermészetesSzemély) {
            d.Name = p->Név;
            d.Address = p->Lakcím;
            d.Chamber = p->KamaraiNyilvántartásiSzám;
        }
        if (TKönyvvizsgálóCégmutató *f = Auditor->Cégmutató) {
            d.FirmName = f->Elnevezés;
            // The table's line bb) for auditors selects FirmRegistry, whereas the board table
            // selects FirmNumber; a value stored in the other field would not reach this line.
            d.FirmRegistry = f->Cégjegyzékszám;
            d.FirmSeat = f->Székhely;
            // The responsible person has the same type as a natural-person auditor but goes into
            // the Representative fields, which keeps lines bd) to bf) apart from aa) to ac).
            if (TKönyvvizsgálóTermészetesSzemély *r = f->FelelősSzemély) {
                d.RepresentativeName = r->Név;
                d.RepresentativeHome = r->Lakcím;
                d.RepresentativeChamber = r->KamaraiNyilvántartásiSzám;
            }
        }
        // The term belongs to the auditor element itself, so it is read once for a person and a
        // firm alike.
        d.Start = Auditor->MegbízatásKezdete;
        d.End = Auditor->MegbízatásVége;
    }
    Lines.Add(rtf::LoTextLine(rtf::lo::Plain(), Heading));
    // NameLabel fills the one table row whose text is nullptr, line ba).
    WriteLines(AuditorLines, d, Lines, NameLabel);
}

} // namespace

// Points 1 to 3 are written for every document, even with a null board; only the numbered member
// items depend on there being entries.
void WriteLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, int TypeCode, TLoRtfLines &Lines,
                             const QString &Subject)
{
    // A missing board and a board without a member sequence both end up as null here, so the code
    // below has one case to handle.
    TNamedSequence *members = FelügyelőBizottság ? FelügyelőBizottság->FelügyelőBizottságiTag : nullptr;
    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), Subject + u" felügyelőbizottság választására"_s));
    // The choice rests on Changed(), not on the number of entries, and is false for a null
    // sequence. Point 1 and the member list below are thus decided by different tests.
    Lines.Add(EitherOr(u"sor kerül.", u"nem kerül sor.", members && members->Changed()));
    Lines.Add(rtf::LoTextLine(rtf::lo::P(2), Subject + u" nem ügydöntő felügyelőbizottság működik."_s));
    Lines.Add(rtf::LoTextLine(rtf::lo::C(3), u"A felügyelőbizottság tagjai:"_s));
    // This also guards the loop, which dereferences members; HasEntries has to report false for
    // null.
    if (!HasEntries(members))
        return;
    // The code is the same for the whole chapter, so the heading is looked up once and shared by
    // all items.
    const QString heading = MemberHeading(TypeCode);
    int n = 0;
    for (TLOParentedNodeHandler *item : *members) {
        // An entry of another type gives null here but is not skipped: it still takes a number, a
        // heading and a block of lines. PersonData therefore has to accept null.
        auto *member = dynamic_cast<TMegbízott *>(item);
        TData d = PersonData(member);
        // Without a mandate element the term is left as PersonData returned it. SetTerm must run
        // before WriteLines, since lines ca), cb), d) and e) depend on the term.
        if (member && member->Megbízatás)
            SetTerm(d, member->Megbízatás->MegbízatásIdeje);
        // The increment comes first, so the items are numbered 3.1, 3.2 and so on, under point 3
        // above.
        Lines.Add(rtf::LoTextLine(rtf::lo::D(QString(u"3."_s + QString::number(++n))) + u' ', heading));
        WriteLines(BoardMemberLines, d, Lines);
    }
}

// Puts the fixed article "A " before Kind, so it suits only a Kind that starts with a consonant:
// "társaság" gives "A társaság könyvvizsgálója:".
void WriteLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines, const QString &NameLabel, const QString &Kind)
{
    WriteAuditor(Könyvvizsgáló, u"A "_s + Kind + u" könyvvizsgálója:"_s, NameLabel, Lines);
}

void WriteBtLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, TLoRtfLines &Lines)
{
    // Code 1 has no row in MemberHeadings, so members get the fallback heading.
    WriteLoSupervisoryBoard(FelügyelőBizottság, 1, Lines, u"A társaságnál"_s);
}

void WriteKftLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, TLoRtfLines &Lines)
{
    WriteLoSupervisoryBoard(FelügyelőBizottság, 2, Lines, u"A társaságnál"_s);
}

void WriteEKftLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, TLoRtfLines &Lines)
{
    // Code 3 is not in the table either, so this form does not share the heading of code 2 used
    // just above.
    WriteLoSupervisoryBoard(FelügyelőBizottság, 3, Lines, u"A társaságnál"_s);
}

void WriteZrtLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, TLoRtfLines &Lines)
{
    WriteLoSupervisoryBoard(FelügyelőBizottság, 4, Lines, u"A társaságnál"_s);
}

void WriteKktLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, TLoRtfLines &Lines)
{
    WriteLoSupervisoryBoard(FelügyelőBizottság, 6, Lines, u"A társaságnál"_s);
}

void WriteEcLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, TLoRtfLines &Lines)
{
    // Same code as the function above, hence the same member heading; only the subject that opens
    // points 1 and 2 differs.
    WriteLoSupervisoryBoard(FelügyelőBizottság, 6, Lines, u"Az egyéni cégnél"_s);
}

void WriteVhiLoSupervisoryBoard(TFelügyelőBizottság *FelügyelőBizottság, TLoRtfLines &Lines)
{
    // Code 8 takes the fallback heading, and point 1 opens with "A végrehajtói irodánál
    // felügyelőbizottság választására".
    WriteLoSupervisoryBoard(FelügyelőBizottság, 8, Lines, u"A végrehajtói irodánál"_s);
}

void WriteBtLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    WriteLoAuditor(Könyvvizsgáló, Lines, u"Elnevezés"_s, u"társaság"_s);
}

void WriteKftLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    // The firm's name label here is "Elnevezése", with the possessive ending, not the "Elnevezés"
    // of the function above. The label is the only difference between the two.
    WriteLoAuditor(Könyvvizsgáló, Lines, u"Elnevezése"_s, u"társaság"_s);
}

void WriteEKftLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    WriteLoAuditor(Könyvvizsgáló, Lines, u"Elnevezése"_s, u"társaság"_s);
}

void WriteZrtLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    WriteLoAuditor(Könyvvizsgáló, Lines, u"Elnevezése"_s, u"társaság"_s);
}

void WriteEZrtLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    // Uses "Elnevezés", unlike the Zrt function above, so the two cannot be merged without
    // changing the printed label.
    WriteLoAuditor(Könyvvizsgáló, Lines, u"Elnevezés"_s, u"társaság"_s);
}

void WriteKktLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    WriteLoAuditor(Könyvvizsgáló, Lines, u"Elnevezés"_s, u"társaság"_s);
}

void WriteEcLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    // Bypasses WriteLoAuditor because "egyéni" starts with a vowel and needs the article "Az",
    // which that function cannot produce.
    WriteAuditor(Könyvvizsgáló, u"Az egyéni cég könyvvizsgálója:"_s, u"Elnevezés"_s, Lines);
}

void WriteVhiLoAuditor(TKönyvvizsgáló *Könyvvizsgáló, TLoRtfLines &Lines)
{
    // "végrehajtói iroda" starts with a consonant, so the shared "A " fits and the heading becomes
    // "A végrehajtói iroda könyvvizsgálója:".
    WriteLoAuditor(Könyvvizsgáló, Lines, u"Elnevezés"_s, u"végrehajtói iroda"_s);
}

} // namespace tv::founding_export
