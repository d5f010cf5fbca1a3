/*
 * Appends two chapters as RTF lines: the appointment of procurists and the groups of joint
 * representatives. The procurist entries lead to WriteLoProcurist and differ in the phrase that
 * opens point 1; those of the capital companies pass through a step that adds point 3. The joint
 * entries lead to WriteJointGroups, which takes the label of a name and whether a closing sentence
 * follows each group. Both workers write their introductory lines first and stop there when the
 * list has no entries.
 */
#include "founding_export/ULORtfProcurist.h"

#include "core/model/Utv4Common.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLKepviseletInternal.h"
#include "founding_export/ULORtfItemTables.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using namespace items;
using rtf::TLoRtfLines;

namespace {

// A procurist's lines under its heading.
constexpr TLine ProcuristLines[] = {
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab ", u"Név", TValue::Name},
    {TKind::Value, u"\\i b)\\i0\\tab ", u"Lakcím", TValue::Address},
    {TKind::Value, u"\\i c)\\i0\\tab ", u"Kinevezés kezdő időpontja", TValue::Start},
};

// A group's number, its names lettered under the label, and for most types the closing
// sentence.
void WriteJointGroups(TKépviselet *Groups, const QString &NameLabel, bool Closing, TLoRtfLines &Lines)
{
    // Written before the list is tested, so the chapter has its opening sentence even without a
    // group.
    Lines.Add(rtf::LoTextLine(rtf::lo::Plain(), u"Az együttes képviseleti joggal rendelkezők:"_s));
    TNamedSequence *groups = Groups ? Groups->Együttes : nullptr;
    if (!HasEntries(groups))
        return;
    // Escaped once here, since the loop joins it into raw RTF.
    const QString label = rtf::EscapeRtf(NameLabel);
    const QString closing = rtf::LoTextLine(rtf::lo::Indented(), u"együttesen jogosultak képviseletre."_s);
    int g = 0;
    for (TLOParentedNodeHandler *item : *groups) {
        // The group's number is a paragraph of its own, ended by its \par.
        Lines.Add(u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj "_s + QString::number(++g) + u".\\par"_s);
        // Formatting without a \par: the names added next take over these indents, because RTF
        // keeps paragraph settings until the next \pard.
        Lines.Add(u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj "_s);
        auto *group = dynamic_cast<TEgyüttes *>(item);
        if (TNamedSequence *names = group ? group->Név : nullptr) {
            // Starts again for each group, so the names of group 2 begin at a) once more, while g
            // runs on through the list.
            int k = 0;
            for (TLOParentedNodeHandler *name : *names)
                Lines.Add(u"\\i "_s + NumberToLetterLabel(++k) + u")\\i0\\tab "_s + label +
                          rtf::LoValuePart(rtf::LoTextValue(name)) + u"\\par"_s);
        }
        if (Closing)
            Lines.Add(closing);
    }
}

} // namespace

void WriteLoProcurist(TCégvezetők *Cégvezetők, TLoRtfLines &Lines, const QString &Subject)
{
    TNamedSequence *list = Cégvezetők ? Cégvezetők->Cégvezető : nullptr;
    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), Subject + u" cégvezető kinevezésére"_s));
    // This mark asks whether the list has changed, the items below ask whether it has entries;
    // they are two separate tests.
    Lines.Add(EitherOr(u"sor kerülhet.", u"nem kerülhet sor.", list && list->Changed()));
    Lines.Add(rtf::LoTextLine(rtf::lo::P(2), u"Cégvezetőnek kinevezett munkavállaló(k) adatai:"_s));
    if (!HasEntries(list))
        return;
    int n = 0;
    for (TLOParentedNodeHandler *item : *list) {
        auto *procurist = dynamic_cast<TCégvezető *>(item);
        TData d;
        // Set before the entry's type is known, so an entry of another type is still numbered and
        // sent through the table, just without values.
        d.Given = true;
        if (procurist) {
            d.Name = procurist->Név;
            d.Address = procurist->Lakcím;
            // The date of appointment travels in the field for a mandate's start, which is what
            // line c) of the table prints.
            d.Start = procurist->KinevezésIdőpontja;
        }
        // The items belong to point 2, so the first reads 2.1 and the second 2.2.
        Lines.Add(rtf::LoTextLine(rtf::lo::D(QString(u"2."_s + QString::number(++n))) + u' ', u"Cégvezető"_s));
        WriteLines(ProcuristLines, d, Lines);
    }
}

void WriteLoCapitalCompanyProcurist(TCégvezetőkKépviseletiJogMegadható *Cégvezetők, TLoRtfLines &Lines)
{
    // Works because the capital company's list type derives from the plain one; points 1 and 2 are
    // therefore the same in both.
    WriteLoProcurist(Cégvezetők, Lines, u"A társaságnál"_s);
    // Has three states: true marks a), false marks b), and a missing element marks neither, so b)
    // is not simply the opposite of a).
    TLOXMLBoolean *general = Cégvezetők ? Cégvezetők->ÁltalánosKépviseletiJogBiztosítható : nullptr;
    Lines.Add(rtf::LoTextLine(rtf::lo::P(3), u"Az ügyvezetés a cégvezető számára általános képviseleti jogot"_s));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"biztosíthat."_s, general && general->IsTrue()));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"nem biztosíthat."_s, general && general->IsFalse()));
}

void WriteBtLoProcurist(TCégvezetők *Cégvezetők, TLoRtfLines &Lines)
{
    WriteLoProcurist(Cégvezetők, Lines, u"A társaságnál"_s);
}

void WriteKktLoProcurist(TCégvezetők *Cégvezetők, TLoRtfLines &Lines)
{
    WriteLoProcurist(Cégvezetők, Lines, u"A társaságnál"_s);
}

void WriteEcLoProcurist(TCégvezetők *Cégvezetők, TLoRtfLines &Lines)
{
    WriteLoProcurist(Cégvezetők, Lines, u"Az egyéni cégnél"_s);
}

void WriteVhiLoProcurist(TCégvezetők *Cégvezetők, TLoRtfLines &Lines)
{
    WriteLoProcurist(Cégvezetők, Lines, u"A végrehajtói irodánál"_s);
}

void WriteKftLoProcurist(TCégvezetőkKépviseletiJogMegadható *Cégvezetők, TLoRtfLines &Lines)
{
    // The three capital company entries share this one call; a change in it reaches all of them.
    WriteLoCapitalCompanyProcurist(Cégvezetők, Lines);
}

void WriteEKftLoProcurist(TCégvezetőkKépviseletiJogMegadható *Cégvezetők, TLoRtfLines &Lines)
{
    WriteLoCapitalCompanyProcurist(Cégvezetők, Lines);
}

void WriteZrtLoProcurist(TCégvezetőkKépviseletiJogMegadható *Cégvezetők, TLoRtfLines &Lines)
{
    WriteLoCapitalCompanyProcurist(Cégvezetők, Lines);
}

void WriteLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    WriteJointGroups(EgyüttesKépviselet, u"Név (Elnevezés)"_s, true, Lines);
}

void WriteBtLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    // The one entry that leaves out the closing sentence after a group.
    WriteJointGroups(EgyüttesKépviselet, u"Név (Elnevezés)"_s, false, Lines);
}

void WriteVhiLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    // The label is just the name here, without the word for a legal person's name that the other
    // entries add.
    WriteJointGroups(EgyüttesKépviselet, u"Név"_s, true, Lines);
}

void WriteKftLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    // This entry and the four below forward unchanged, so their wording is set in
    // WriteLoJointRepresentation.
    WriteLoJointRepresentation(EgyüttesKépviselet, Lines);
}

void WriteEKftLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    WriteLoJointRepresentation(EgyüttesKépviselet, Lines);
}

void WriteZrtLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    WriteLoJointRepresentation(EgyüttesKépviselet, Lines);
}

void WriteKktLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    WriteLoJointRepresentation(EgyüttesKépviselet, Lines);
}

void WriteEcLoJointRepresentation(TKépviselet *EgyüttesKépviselet, TLoRtfLines &Lines)
{
    WriteLoJointRepresentation(EgyüttesKépviselet, Lines);
}

} // namespace tv::founding_export
