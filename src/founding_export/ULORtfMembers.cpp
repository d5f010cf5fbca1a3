/*
 * Turns the members, shareholders or founder of a company into numbered or plain blocks of RTF
 * lines. Each public writer picks a label table, a matching list of line openings and a way to
 * reach the person data. Lists go through WriteList, which calls WriteBlock per item, while single
 * persons go to WriteBlock directly. WriteBlock pairs table and openings by index and asks ValueOf
 * for the value of each line. Missing elements travel down as null pointers, so a block keeps its
 * full set of lines whatever data is absent.
 */
#include "founding_export/ULORtfMembers.h"

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsagInternal.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QHash>

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// The value a line of a person block carries.
enum class TPersonValue {
    None,
    Name,                // TermészetesSzemély.Név
    Address,             // TermészetesSzemély.Lakcím
    FirmName,            // Cégmutató.Elnevezés
    FirmNumber,          // Cégmutató: NyilvántartásiSzám, else Cégjegyzékszám
    FirmSeat,            // Cégmutató.Székhely
    RepresentativeName,  // Cégmutató.KépviseletreJogosult.Név
    RepresentativeHome,  // Cégmutató.KépviseletreJogosult.Lakcím
    MotherName,          // AnyjaNeve
    SoleTraderNumber,    // NyilvántartásiSzám
    Station,             // SzolgálatiHely
    OfficeAddress,       // HivatalCíme
    Extension,           // Kiterjesztés
};

struct TPersonLine
{
    // Also the key of the table in EscapedLabel, compared by address and not by text, so a line
    // must be used with the very pointer its table holds.
    const char16_t *Label;
    TPersonValue Value;
};

// Lines 2 to 10 of the block of a person with natural-person and legal-person data; the
// openings come from the writer's layout.
constexpr TPersonLine PersonLines[] = {
    {u"Természetes személy adatai:", TPersonValue::None},
    {u"Név", TPersonValue::Name},
    {u"Lakcím", TPersonValue::Address},
    {u"A nem természetes személy adatai:", TPersonValue::None},
    {u"Elnevezés", TPersonValue::FirmName},
    {u"Nyilvántartási szám (cég esetén cégjegyzékszám)", TPersonValue::FirmNumber},
    {u"Székhely", TPersonValue::FirmSeat},
    {u"Képviseletére jogosult neve", TPersonValue::RepresentativeName},
    {u"Képviseletére jogosult lakcíme", TPersonValue::RepresentativeHome},
};

constexpr TPersonLine SoleTraderLines[] = {
    {u"Név", TPersonValue::Name},
    {u"Anyja neve", TPersonValue::MotherName},
    {u"Lakcím", TPersonValue::Address},
    {u"Egyéni vállalkozói nyilvántartási szám", TPersonValue::SoleTraderNumber},
};

// Each entry needs its counterpart at the same index in BailiffOpenings; adding or moving a line
// here means doing the same there.
constexpr TPersonLine BailiffLines[] = {
    {u"Név", TPersonValue::Name},
    {u"Lakcím", TPersonValue::Address},
    {u"Szolgálati hely", TPersonValue::Station},
    {u"Hivatali helyiség címe", TPersonValue::OfficeAddress},
    {u"Illetékességi terület kiterjesztése és terjedelme", TPersonValue::Extension},
};

// The openings of lines 2 to 10 of the person block: in a member list, and for the one
// person of a single-member company.
QStringList ListOpenings()
{
    // Nine entries in the order of PersonLines: index 0 opens the natural person heading, 3 the
    // legal person heading, and the two-letter items stand under them.
    return {rtf::lo::L(u"a"),
            rtf::lo::LL(u"aa") + u' ',
            form::Letter(u"ab"),
            rtf::lo::L(u"b"),
            rtf::lo::LL(u"ba") + u' ',
            form::Letter(u"bb"),
            form::Letter(u"bc"),
            form::Letter(u"bd"),
            form::Letter(u"be")};
}

// Same nine positions as ListOpenings. Only a, aa, b and ba are built differently here; ab and bb
// to be use the same calls in both.
QStringList SingleOpenings()
{
    return {form::Lettered(-360, 360, u"a"),
            form::Lettered(-480, 840, u"aa"),
            form::Letter(u"ab"),
            form::Lettered(-360, 360, u"b"),
            form::Lettered(-480, 840, u"ba"),
            form::Letter(u"bb"),
            form::Letter(u"bc"),
            form::Letter(u"bd"),
            form::Letter(u"be")};
}

// The sole trader's four lines and the bailiff's five.
QStringList SoleTraderOpenings()
{
    return {form::Lettered(-360, 360, u"a"), form::Letter(u"b"), form::Letter(u"c"), form::Letter(u"d")};
}

QStringList BailiffOpenings()
{
    return {rtf::lo::L(u"a"), rtf::lo::CL(u"b"), rtf::lo::CL(u"c"), rtf::lo::CL(u"d"), rtf::lo::CL(u"e")};
}

// Whatever kind of person data a member holds, read as one set of elements.
struct TPersonData
{
    // Set for natural persons, sole traders and bailiffs alike, because the name and address lines
    // of all three tables read from it. The pointers are borrowed from the model, and null means
    // the element is absent.
    TTermészetesSzemély *Person = nullptr;
    TCégmutató *Firm = nullptr;
    TSzemélyAdatok *SoleTrader = nullptr;
    TVHISzemélyAdatok *Bailiff = nullptr;
};

// Null Data gives a set with all pointers null, which ValueOf accepts.
TPersonData PersonOf(TSzemély *Data)
{
    TPersonData d;
    if (Data) {
        d.Person = Data->TermészetesSzemély;
        d.Firm = Data->Cégmutató;
    }
    return d;
}

// Picks the element for one line. Every step through the model is checked here, so a member
// without a firm, for example, yields null for the firm's name and seat instead of a dereference.
rtf::TLoValue ValueOf(const TPersonData &D, TPersonValue Value)
{
    TTermészetesSzemély *person = D.Person;
    TCégmutató *firm = D.Firm;
    TTermészetesSzemély *representative = firm ? firm->KépviseletreJogosult : nullptr;
    switch (Value) {
    case TPersonValue::None:
        return {};
    case TPersonValue::Name:
        return rtf::LoTextValue(person ? person->Név : nullptr);
    case TPersonValue::Address:
        return rtf::LoAddressValue(person ? person->Lakcím : nullptr);
    case TPersonValue::FirmName:
        return rtf::LoTextValue(firm ? firm->Elnevezés : nullptr);
    case TPersonValue::FirmNumber:
        // Hands over the whole firm, null included, because the choice between the two numbers
        // needs both of its fields.
        return rtf::LoRegistrationNumber(firm);
    case TPersonValue::FirmSeat:
        return rtf::LoAddressValue(firm ? firm->Székhely : nullptr);
    case TPersonValue::RepresentativeName:
        return rtf::LoTextValue(representative ? representative->Név : nullptr);
    case TPersonValue::RepresentativeHome:
        return rtf::LoAddressValue(representative ? representative->Lakcím : nullptr);
    case TPersonValue::MotherName:
        return rtf::LoTextValue(D.SoleTrader ? D.SoleTrader->AnyjaNeve : nullptr);
    case TPersonValue::SoleTraderNumber:
        return rtf::LoTextValue(D.SoleTrader ? D.SoleTrader->NyilvántartásiSzám : nullptr);
    case TPersonValue::Station:
        return rtf::LoTextValue(D.Bailiff ? D.Bailiff->SzolgálatiHely : nullptr);
    case TPersonValue::OfficeAddress:
        return rtf::LoAddressValue(D.Bailiff ? D.Bailiff->HivatalCíme : nullptr);
    case TPersonValue::Extension:
        return rtf::LoTextValue(D.Bailiff ? D.Bailiff->Kiterjesztés : nullptr);
    }
    // Reached only by a value outside the enumerators, since each of them has its own case above.
    return {};
}

// A line's label escaped, once for all blocks: the labels are the same in every one.
const QString &EscapedLabel(const TPersonLine &Line)
{
    // Built on the first call and constant afterwards, so the references handed out stay valid. A
    // label text that occurs in several tables, such as the name, is harmless: equal pointers
    // would only overwrite an entry with the same text.
    static const QHash<const char16_t *, QString> Labels = [] {
        QHash<const char16_t *, QString> labels;
        for (std::span<const TPersonLine> table :
             {std::span<const TPersonLine>(PersonLines), std::span<const TPersonLine>(SoleTraderLines),
              std::span<const TPersonLine>(BailiffLines)})
            for (const TPersonLine &l : table)
                labels.insert(l.Label, rtf::EscapeRtf(QStringView(l.Label)));
        return labels;
    }();
    // The lookup result is dereferenced without a check, so Line must come from one of the three
    // tables listed above. A new table has to be added to that loop before WriteBlock may use it.
    return *Labels.constFind(Line.Label);
}

// The heading line, then each line with its opening: a line without a value is a heading.
void WriteBlock(const QString &HeadingOpening, const QString &Heading, std::span<const TPersonLine> Lines,
                const QStringList &Openings, const TPersonData &Data, TLoRtfLines &Out)
{
    Out.Add(rtf::LoTextLine(HeadingOpening, Heading));
    // Openings must hold at least as many entries as Lines, as the index runs over Lines alone.
    for (qsizetype i = 0; i < qsizetype(Lines.size()); ++i) {
        const TPersonLine &line = Lines[size_t(i)];
        // With PersonLines and ListOpenings, i = 1 joins the "aa" opening, the escaped name label,
        // the person's name and the closing paragraph mark into one line.
        Out.Add(Openings[i] + EscapedLabel(line) + rtf::LoValuePart(ValueOf(Data, line.Value)) + u"\\par"_s);
    }
}

// One numbered block per item of a filled member list, numbered from 1.
template<class TItem, class FData>
void WriteList(TNamedSequence *Items, const QString &Heading, std::span<const TPersonLine> Lines,
               const QStringList &Openings, FData Data, TLoRtfLines &Out)
{
    // A missing or untouched list adds nothing, not even a heading.
    if (!Items || !Items->Changed())
        return;
    int n = 0;
    // The number grows before use, so three items open with P(1), P(2) and P(3). An item of
    // another type becomes null in the cast; Data must accept that, and the block is still written
    // and counted.
    for (TLOParentedNodeHandler *item : *Items)
        WriteBlock(rtf::lo::P(++n), Heading, Lines, Openings, Data(dynamic_cast<TItem *>(item)), Out);
}

// Serves both as the callback of WriteList and as a direct call for single members; it fits any
// member type whose SzemélyAdatok is a TSzemély.
template<class TItem>
TPersonData MemberPerson(TItem *Item)
{
    return PersonOf(Item ? Item->SzemélyAdatok : nullptr);
}

// Fills two pointers because the bailiff table mixes sources: name and address come from the
// natural person, the other three lines from the bailiff data itself.
TPersonData BailiffPerson(TVHISzemélyAdatok *Data)
{
    TPersonData d;
    d.Bailiff = Data;
    d.Person = Data ? Data->TermészetesSzemély : nullptr;
    return d;
}

} // namespace

// Kind is placed directly before "tag" in the heading, so "bel" gives "A beltag adatai:".
void WriteBtLoMembers(TBTTagok *Beltagok, const QString &Kind, TLoRtfLines &Lines)
{
    WriteList<TBTTag>(Beltagok ? Beltagok->Tag : nullptr, u"A "_s + Kind + u"tag adatai:"_s, PersonLines,
                      ListOpenings(), MemberPerson<TBTTag>, Lines);
}

void WriteKftLoMembers(TKFTTagok *Tagok, TLoRtfLines &Lines)
{
    WriteList<TKFTTag>(Tagok ? Tagok->Tag : nullptr, u"A tag adatai:"_s, PersonLines, ListOpenings(),
                       MemberPerson<TKFTTag>, Lines);
}

void WriteZrtLoMembers(TZRTTagok *Részvényesek, TLoRtfLines &Lines)
{
    WriteList<TZRTTag>(Részvényesek ? Részvényesek->Részvényes : nullptr, u"A részvényes adatai:"_s, PersonLines,
                       ListOpenings(), MemberPerson<TZRTTag>, Lines);
}

void WriteKktLoMembers(TKKTTagok *Tagok, TLoRtfLines &Lines)
{
    WriteList<TKKTTag>(Tagok ? Tagok->Tag : nullptr, u"A tag adatai:"_s, PersonLines, ListOpenings(),
                       MemberPerson<TKKTTag>, Lines);
}

void WriteVhiLoMembers(TVHITagok *Tagok, TLoRtfLines &Lines)
{
    // The lambda steps from the member to its data, as BailiffPerson takes the data element and
    // not the member.
    WriteList<TVHITag>(
        Tagok ? Tagok->Tag : nullptr, u"A tag adatai:"_s, BailiffLines, BailiffOpenings(),
        [](TVHITag *Tag) { return BailiffPerson(Tag ? Tag->SzemélyAdatok : nullptr); }, Lines);
}

// Unlike the list writers, this has no check for changes: a null founder still produces the
// heading and all nine lines. The heading carries no number.
void WriteEKftLoMembers(TEKFTTag *Alapító, TLoRtfLines &Lines)
{
    WriteBlock(rtf::lo::Plain(), u"A tag adatai:"_s, PersonLines, SingleOpenings(), MemberPerson(Alapító), Lines);
}

void WriteEZrtLoMembers(TEZRTTag *Részvényes, TLoRtfLines &Lines)
{
    WriteBlock(rtf::lo::Plain(), u"A részvényes adatai:"_s, PersonLines, SingleOpenings(), MemberPerson(Részvényes),
               Lines);
}

void WriteEcLoMembers(TECTag *Tag, TLoRtfLines &Lines)
{
    TPersonData d;
    // Must be set before Person, which is read through it; a null Tag leaves both null.
    d.SoleTrader = Tag ? Tag->SzemélyAdatok : nullptr;
    d.Person = d.SoleTrader ? d.SoleTrader->TermészetesSzemély : nullptr;
    WriteBlock(rtf::lo::Plain(), u"A tag adatai:"_s, SoleTraderLines, SoleTraderOpenings(), d, Lines);
}

// The single founder is numbered 1 and uses the openings of the member list, so the block is laid
// out like the first item of WriteVhiLoMembers and differs in its heading. It is written even for
// a null founder.
void WriteEVhiLoMembers(TEVHITag *Alapító, TLoRtfLines &Lines)
{
    WriteBlock(rtf::lo::P(1), u"Az alapító adatai:"_s, BailiffLines, BailiffOpenings(),
               BailiffPerson(Alapító ? Alapító->SzemélyAdatok : nullptr), Lines);
}

} // namespace tv::founding_export
