/*
 * Appends the profit distribution chapter of each company form as RTF lines. For most forms a
 * table of lines gives the order and the texts, and a TProfit record gathers the model elements;
 * WriteLines walks the table, asks Holds which alternatives to mark and hands the date line and
 * the members' blocks to their own functions. The Bt and the Kkt use no table: they share a head
 * of three points, followed by one item per member or a single blank one. The model is only read,
 * through borrowed pointers that may be null.
 */
#include "founding_export/ULORtfProfit.h"

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsagInternal.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;
using rtf::lo::C;
using rtf::lo::CL;
using rtf::lo::CLC;
using rtf::lo::LC;
using rtf::lo::M;
using rtf::lo::P;

namespace {

// --- the line table

enum class TKind {
    Text,       // opening + text
    Clause,     // opening + the clause of the key in the text
    Choice,     // an alternative, marked when its test holds
    DateChoice, // the alternative with the month and day of the entitlement
    Blocks,     // the members' deviating shares
};

enum class TTest {
    None,
    Proportional,  // no member's share deviates
    Deviating,     // one does
    AtDecision,    // DöntéskorTagságiJog
    InterimYes,    // OsztalékelőlegrőlÜgyvezetésHatározhat true
    InterimNo,     // ... false
    InterimMay,    // egyéni cég: the element filled and not OsztalékelőlegNemAdható
    InterimMayNot, // egyéni cég: OsztalékelőlegNemAdható
};

// The meaning of Text depends on Kind: a Clause row holds the key of the clause, a Choice or Text
// row the wording itself. A DateChoice row is printed from its opening alone, as DateLine builds
// the sentence, and a Blocks row uses neither field.
struct TLine
{
    TKind Kind;
    QString Opening;
    QString Text;
    // Read for Choice rows alone, so the other kinds can leave it out; a Choice row without a test
    // would stay unmarked.
    TTest Test = TTest::None;
};

using TLines = QList<TLine>;

// The texts of the Kft's table, and what the Zrt and the office write in their place.
struct TProfitTexts
{
    // This and the next field are keys that LoClause turns into wording; the other strings are
    // printed as they are.
    QString PaymentsKey;
    QString EntitlementKey;
    QString Split;
    QString Proportional;
    QString NotProportional;
    QString BlockHeading;
    QString NameLabel;
    QString ShareLabel;
    // The blank block has labels of its own because it is written as plain text lines, not value
    // lines: the Kft's end in a colon here and do without it in the filled block.
    QString EmptyNameLabel;
    QString EmptyShareLabel;
    QString Entitled;
    QString AtDecision;
    QString DateTail;
    QString Management;
    QString InterimYes;
    bool ShortDate = false; // "a tárgyév ... hónap ... napjáig" rather than runs of full stops
    bool FirmName = true;   // a legal person is named by its Elnevezés
};

const QString InterimNo = u"nem jogosult osztalékelőleg fizetéséről határozni."_s;
const QString CompanyInterimYes = u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása "
                                  u"mellett - jogosult osztalékelőleg fizetéséről határozni."_s;
const QString OfficeInterimYes = u"- ha a végrehajtói irodánál felügyelőbizottság működik, a felügyelőbizottság "
                                 u"jóváhagyása mellett - jogosult osztalékelőleg fizetéséről határozni."_s;
// Built from CompanyInterimYes, so it must stay below it: constants of one source file are
// initialized in the order they are defined.
const QString ZrtInterimYes = CompanyInterimYes + u" Az osztalékelőleg kifizetésével kapcsolatban az ügyvezetés "
                                                  u"jogosult közbenső mérleg elfogadására."_s;

// The values are matched to the fields by position, so a field added to or moved in TProfitTexts
// needs the same change here. The two flags at the end keep their defaults.
TProfitTexts KftTexts()
{
    return {u"kft-profit-payments"_s,
            u"kft-profit-entitlement"_s,
            u"Az eredmény a tagok között"_s,
            u"a törzsbetétek arányában oszlik meg."_s,
            u"nem a törzsbetétek arányban oszlik meg."_s,
            u"A tagot megillető, a törzsbetét arányától eltérő részesedés:"_s,
            u"A tag neve (elnevezése)"_s,
            u"A tag részesedésének mértéke"_s,
            u"A tag neve (elnevezése):"_s,
            u"A tag részesedésének mértéke:"_s,
            u"Osztalékra az a tag jogosult, aki"_s,
            u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a tagsági jogai "
            u"gyakorlására jogosult."_s,
            u"napjáig a társasággal szemben a tagsági jogai gyakorlására jogosult volt."_s,
            u"Az ügyvezető"_s,
            CompanyInterimYes};
}

// Replaces every string of the Kft's and sets ShortDate, so of the starting values just FirmName
// remains.
TProfitTexts ZrtTexts()
{
    TProfitTexts t = KftTexts();
    t.PaymentsKey = u"zrt-profit-payments"_s;
    t.EntitlementKey = u"zrt-profit-entitlement"_s;
    t.Split = u"Az eredmény a részvényesek között"_s;
    t.Proportional = u"a részvény névértékével arányosan oszlik meg."_s;
    t.NotProportional = u"nem a részvény névértékével arányosan oszlik meg."_s;
    t.BlockHeading = u"A részvényest megillető, a névérték arányától eltérő részesedés:"_s;
    t.NameLabel = t.EmptyNameLabel = u"A részvényes neve (elnevezése)"_s;
    t.ShareLabel = t.EmptyShareLabel = u"A részvényes osztalékból való részesedésének mértéke"_s;
    t.Entitled = u"Osztalékra az a részvényes jogosult, aki"_s;
    t.AtDecision = u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a "
                   u"részvényesi jogai gyakorlására jogosult."_s;
    // Starts with a space, unlike the Kft's: the short date ends right after its full stop,
    // whereas the long one brings its own space.
    t.DateTail = u" napjáig a társasággal szemben a részvényesi jogai gyakorlására jogosult volt."_s;
    t.Management = u"Az ügyvezetés"_s;
    t.InterimYes = ZrtInterimYes;
    t.ShortDate = true;
    return t;
}

// What is not set here, such as the split and the heading of the blocks, stays the Kft's, so a
// change of wording there shows in the office's chapter too.
TProfitTexts OfficeTexts()
{
    TProfitTexts t = KftTexts();
    t.PaymentsKey = u"vhi-profit-payments"_s;
    t.EntitlementKey = u"vhi-profit-entitlement"_s;
    t.NameLabel = u"A tag neve"_s;
    t.AtDecision = u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a végrehajtói irodával szemben a "
                   u"tagsági jogai gyakorlására jogosult."_s;
    t.DateTail = u"napjáig a végrehajtói irodával szemben a tagsági jogai gyakorlására jogosult volt."_s;
    t.Management = u"Az irodavezető"_s;
    t.InterimYes = OfficeInterimYes;
    t.FirmName = false;
    return t;
}

// The row order is the print order, and the point numbers are written out in the openings. The
// blocks have to stay directly under point 4, since their own numbers begin with 4.
TLines CompanyLines(const TProfitTexts &T)
{
    return {
        {TKind::Clause, P(1), T.PaymentsKey},
        {TKind::Clause, C(2), T.EntitlementKey},
        {TKind::Text, C(3), T.Split},
        {TKind::Choice, LC(u"a"), T.Proportional, TTest::Proportional},
        {TKind::Choice, CLC(u"b"), T.NotProportional, TTest::Deviating},
        {TKind::Text, P(4), u"Az eredmény felosztása"_s},
        {TKind::Blocks, {}, {}},
        {TKind::Text, P(5), T.Entitled},
        {TKind::Choice, LC(u"a"), T.AtDecision, TTest::AtDecision},
        {TKind::DateChoice, CLC(u"b"), T.DateTail},
        {TKind::Text, P(6), T.Management},
        {TKind::Choice, LC(u"a"), T.InterimYes, TTest::InterimYes},
        {TKind::Choice, CLC(u"b"), InterimNo, TTest::InterimNo},
    };
}

// The single-member Kft and office: the payments clause, who decides, the interim dividend.
TLines SingleLines(const QString &PaymentsKey, const QString &ManagementOpening, const QString &Management,
                   const QString &InterimYes)
{
    // The opening of point 2 comes from the caller because it differs: the Kft passes C(2), the
    // office P(2).
    return {
        {TKind::Clause, P(1), PaymentsKey},
        {TKind::Text, ManagementOpening, Management},
        {TKind::Choice, LC(u"a"), InterimYes, TTest::InterimYes},
        {TKind::Choice, CLC(u"b"), InterimNo, TTest::InterimNo},
    };
}

TLines SoleZrtLines()
{
    return {
        {TKind::Clause, P(1), u"ezrt-profit-payments"_s},
        {TKind::Text, C(2),
         u"A részvényest a részvénytársaságnak a felosztható és felosztani rendelt eredményéből meghatározott "
         u"osztalék illeti meg."_s},
        {TKind::Text, C(3), u"Az ügyvezetés"_s},
        {TKind::Choice, LC(u"a"), ZrtInterimYes, TTest::InterimYes},
        {TKind::Choice, CLC(u"b"), InterimNo, TTest::InterimNo},
    };
}

// Holds two pairs of alternatives with separate tests: whether an interim dividend may be paid at
// all, and whether the management may decide on it. Neither pair looks at the other.
TLines SoleTraderLines()
{
    return {
        {TKind::Clause, P(1), u"ec-profit-payments"_s},
        {TKind::Text, C(2), u"Osztalékelőleg fizetésére"_s},
        {TKind::Choice, LC(u"a"), u"sor kerülhet."_s, TTest::InterimMay},
        {TKind::Choice, CLC(u"b"), u"nem kerülhet sor."_s, TTest::InterimMayNot},
        {TKind::Text, P(3), u"Az ügyvezetés"_s},
        {TKind::Choice, LC(u"a"),
         u"- ha az egyéni cégnél felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - jogosult "
         u"osztalékelőleg fizetéséről határozni."_s,
         TTest::InterimYes},
        {TKind::Choice, CLC(u"b"), InterimNo, TTest::InterimNo},
    };
}

// --- reading

// A member as the chapter sees it: the name and the share where it deviates.
struct TShareMember
{
    rtf::TLoValue Name;
    // Null or unfilled means that the member's share does not deviate; this is what Deviating
    // looks for.
    TPercent *Share = nullptr;
};

// What the lines of a chapter test and print.
struct TProfit
{
    // Needed by the DateChoice and Blocks rows, which use it without a null test. WriteCompany
    // sets it; the other writers leave it null, so their tables must not contain such rows.
    const TProfitTexts *Texts = nullptr;
    QList<TShareMember> Members;
    // Has the base type, so the single-member forms and the companies with several members can
    // both store their element here.
    TEgyszemélyesNyereségFelosztás *Distribution = nullptr; // the interim dividend
    TOsztalékraJogosult *Entitled = nullptr;
    // Set for the sole proprietorship alone; when present, InterimFlag reads from it and ignores
    // Distribution.
    TECNyereségFelosztás *SoleTrader = nullptr;
};

// A natural person's name comes first and a firm's name is the fallback, used if FirmName allows
// it. With neither, the result is an empty value.
rtf::TLoValue NameOf(TSzemély *Data, bool FirmName)
{
    TTermészetesSzemély *person = Data ? Data->TermészetesSzemély : nullptr;
    // The line below uses person without a test of its own, so it relies on LoFilled being false
    // for null.
    if (rtf::LoFilled(person ? person->Név : nullptr))
        return rtf::LoTextValue(person->Név);
    TCégmutató *firm = Data ? Data->Cégmutató : nullptr;
    if (FirmName && rtf::LoFilled(firm ? firm->Elnevezés : nullptr))
        return rtf::LoTextValue(firm->Elnevezés);
    return {};
}

// The flag has no name because this data is read for a natural person alone; it is there so that
// MembersOf can call either overload in the same way.
rtf::TLoValue NameOf(TVHISzemélyAdatok *Data, bool)
{
    TTermészetesSzemély *person = Data ? Data->TermészetesSzemély : nullptr;
    return rtf::LoTextValue(person ? person->Név : nullptr);
}

// Flattens a list of members into names and shares, so the rest of the chapter need not know which
// member type it came from. The order of the list is kept.
template<class TMember>
QList<TShareMember> MembersOf(TNamedSequence *List, bool FirmName)
{
    QList<TShareMember> members;
    if (!List)
        return members;
    for (TLOParentedNodeHandler *item : *List) {
        auto *member = dynamic_cast<TMember *>(item);
        // An entry of another type is dropped here, so it takes no number in the blocks either.
        if (!member)
            continue;
        members.append({NameOf(member->SzemélyAdatok, FirmName),
                        member->Részesedés ? member->Részesedés->Arány : nullptr});
    }
    return members;
}

// A single filled share makes the whole chapter deviate; an empty member list does not.
bool Deviating(const TProfit &D)
{
    for (const TShareMember &m : D.Members)
        if (rtf::LoFilled(m.Share))
            return true;
    return false;
}

TLOXMLBoolean *InterimFlag(const TProfit &D)
{
    if (D.SoleTrader)
        return D.SoleTrader->OsztalékelőlegrőlÜgyvezetésHatározhat;
    return D.Distribution ? D.Distribution->OsztalékelőlegrőlÜgyvezetésHatározhat : nullptr;
}

bool Holds(TTest Test, const TProfit &D)
{
    // A missing flag is null and fails both interim tests, so neither alternative is marked; only
    // an explicit false marks the refusal.
    TLOXMLBoolean *interim = InterimFlag(D);
    TTrueBoolean *mayNot = D.SoleTrader ? D.SoleTrader->OsztalékelőlegNemAdható : nullptr;
    switch (Test) {
    case TTest::None:
        return false;
    case TTest::Proportional:
        // The exact opposite of the next case, so one of the two alternatives is marked in every
        // chapter that has them.
        return !Deviating(D);
    case TTest::Deviating:
        return Deviating(D);
    case TTest::AtDecision:
        return D.Entitled && D.Entitled->DöntéskorTagságiJog && D.Entitled->DöntéskorTagságiJog->IsTrue();
    case TTest::InterimYes:
        return interim && interim->IsTrue();
    case TTest::InterimNo:
        return interim && interim->IsFalse();
    case TTest::InterimMay:
        // The permission is not stored but inferred: a filled element without a true refusal marks
        // a), a true refusal marks b), and with no element neither is marked.
        return rtf::LoFilled(D.SoleTrader) && !(mayNot && mayNot->IsTrue());
    case TTest::InterimMayNot:
        return mayNot && mayNot->IsTrue();
    }
    // Reached by no listed case; it gives the function a result for a value outside the enum.
    return false;
}

// The alternative of entitlement up to a day of the year: marked with a valid date.
QString DateLine(const QString &Opening, const TProfit &D)
{
    // Both table forms that lead here come from WriteCompany, which has set Texts.
    const TProfitTexts &t = *D.Texts;
    TLOXMLGMonthDay *date = D.Entitled ? D.Entitled->DátumigTagságiJog : nullptr;
    int month = 0, day = 0;
    // GetMonthDay fills month and day and reports whether it could. It is asked only for a filled
    // date, and a failure gives the blank line, unmarked.
    const bool given = rtf::LoFilled(date) && date->GetMonthDay(month, day);
    QString text;
    // For the 31st of May both branches read "a tárgyév 5. hónap 31. napjáig"; they differ in the
    // blank, where this one puts three full stops between spaces.
    if (t.ShortDate) {
        const QString m = given ? QString::number(month) + u'.' : u"..."_s;
        const QString d = given ? QString::number(day) + u'.' : u"..."_s;
        text = u"a tárgyév "_s + m + u" hónap "_s + d + t.DateTail;
    } else {
        // The spaces belong to the number, not to the sentence, so the blank is an unbroken run of
        // full stops between the words.
        const QString m = given ? u' ' + QString::number(month) + u". "_s : QString(11, u'.');
        const QString d = given ? u' ' + QString::number(day) + u". "_s : QString(10, u'.');
        text = u"a tárgyév"_s + m + u"hónap"_s + d + t.DateTail;
    }
    return rtf::LoChoiceLine(Opening, text, given);
}

void WriteBlocks(const TProfit &D, TLoRtfLines &Lines)
{
    const TProfitTexts &t = *D.Texts;
    // Without a deviating share one blank block, 4.1, is printed to be filled in by hand.
    if (!Deviating(D)) {
        Lines.Add(rtf::LoTextLine(form::Numbered(-520, 880, u"4.1"), t.BlockHeading));
        Lines.Add(rtf::LoTextLine(M(u"a"), t.EmptyNameLabel));
        Lines.Add(rtf::LoTextLine(CL(u"b"), t.EmptyShareLabel));
        return;
    }
    int n = 0;
    // Once one share deviates, the whole list is printed: with three members of whom one deviates,
    // the blocks are 4.1 to 4.3, two of them without a share.
    for (const TShareMember &m : D.Members) {
        Lines.Add(rtf::LoTextLine(form::Numbered(-520, 880, QString(u"4."_s + QString::number(++n))), t.BlockHeading));
        Lines.Add(rtf::LoValueLine(M(u"a"), t.NameLabel, m.Name));
        Lines.Add(rtf::LoValueLine(CL(u"b"), t.ShareLabel, rtf::LoPercentValue(m.Share)));
    }
}

void WriteLines(const TLines &Table, const TProfit &D, TLoRtfLines &Lines)
{
    for (const TLine &line : Table) {
        switch (line.Kind) {
        case TKind::Text:
            Lines.Add(rtf::LoTextLine(line.Opening, line.Text));
            break;
        case TKind::Clause:
            // Text is a key here and must be one that LoClause knows.
            Lines.Add(rtf::LoTextLine(line.Opening, LoClause(line.Text)));
            break;
        case TKind::Choice:
            Lines.Add(rtf::LoChoiceLine(line.Opening, line.Text, Holds(line.Test, D)));
            break;
        case TKind::DateChoice:
            Lines.Add(DateLine(line.Opening, D));
            break;
        case TKind::Blocks:
            WriteBlocks(D, Lines);
            break;
        }
    }
}

void WriteCompany(const TProfitTexts &Texts, QList<TShareMember> Members, TNyereségFelosztás *Distribution,
                  TLoRtfLines &Lines)
{
    TProfit d;
    // Keeps the address of the caller's texts, which must outlive this call; the callers pass
    // static objects.
    d.Texts = &Texts;
    d.Members = std::move(Members);
    d.Distribution = Distribution;
    // Taken out here because just the fuller element of the companies with several members has it;
    // for the single-member forms Entitled stays null.
    d.Entitled = Distribution ? Distribution->OsztalékraJogosult : nullptr;
    WriteLines(CompanyLines(Texts), d, Lines);
}

void WriteSingle(const TLines &Table, TEgyszemélyesNyereségFelosztás *Distribution, TLoRtfLines &Lines)
{
    // Members and Texts stay empty, which suits tables made of clauses, texts and the interim
    // alternatives.
    TProfit d;
    d.Distribution = Distribution;
    WriteLines(Table, d, Lines);
}

// --- Bt and Kkt

template<class TMember>
bool AgreedRatio(TNamedSequence *List)
{
    // A missing list counts as no agreement, so the partnership falls back to the split by
    // contribution.
    if (!List)
        return false;
    // One filled ratio, of profit or of loss, on one member is enough to make the whole chapter
    // use agreed ratios.
    for (TLOParentedNodeHandler *item : *List)
        if (auto *member = dynamic_cast<TMember *>(item); member && member->Részesedés &&
            (rtf::LoFilled(member->Részesedés->NyereségArány) || rtf::LoFilled(member->Részesedés->VeszteségArány)))
            return true;
    return false;
}

void WriteShareItem(TSzemély *Data, TNyereségVeszteség *Share, bool Member, int N, TLoRtfLines &Lines)
{
    // The blank item gets no name, which leads to the run of full stops below; a member without a
    // filled name prints the same way.
    const rtf::TLoValue name = Member ? NameOf(Data, true) : rtf::TLoValue{};
    // The items hang under point 3: N = 2 gives "3.2.".
    QString entry = form::Indents(-520, 880) + u" 3."_s + QString::number(N) + u".\\tab"_s;
    // The name is set bold and in colour 1 of the document's colour table, then both are switched
    // off. Of the two spaces after \b0 the first ends the control word and the second is printed,
    // parting the name from the word "tag".
    entry += name.Filled ? u"\\b\\cf1 "_s + rtf::EscapeRtf(name.Text) + u"\\cf0\\b0  "_s : rtf::EscapeRtf(QString(10, u'.'));
    Lines.Add(entry + rtf::EscapeRtf(u"tag") + u"\\par"_s);
    Lines.Add(rtf::LoValueLine(M(u"a"), u"nyereség megosztásának aránya"_s,
                               rtf::LoPercentValue(Share ? Share->NyereségArány : nullptr)));
    Lines.Add(rtf::LoValueLine(CL(u"b"), u"veszteség viselésének aránya"_s,
                               rtf::LoPercentValue(Share ? Share->VeszteségArány : nullptr)));
}

// N is the caller's counter, passed by reference so that a second list goes on where the first
// stopped. It rises only for entries of the expected type.
template<class TMember>
void WriteShareItems(TNamedSequence *List, int &N, TLoRtfLines &Lines)
{
    if (!List)
        return;
    for (TLOParentedNodeHandler *item : *List)
        if (auto *member = dynamic_cast<TMember *>(item))
            WriteLoProfitShareItem(member, ++N, Lines);
}

// Points 1 to 3 of a partnership; the items follow.
void WritePartnershipHead(bool Agreed, QStringView AgreedKey, const QString &Point3, TLoRtfLines &Lines)
{
    // Points 1 to 3 are written whether or not ratios were agreed; Agreed just moves the mark
    // between the two alternatives of point 2.
    Lines.Add(rtf::LoTextLine(P(1), LoClause(u"partnership-profit-no-refund")));
    Lines.Add(rtf::LoTextLine(C(2), u"A nyereség és a veszteség tagok közötti megoszlása"_s));
    // Both alternatives in one entry.
    Lines.Add(rtf::LoChoiceLine(LC(u"a"),
                                u"A nyereség és a veszteség a tagok között a vagyoni hozzájárulásuk arányában oszlik "
                                u"meg."_s,
                                !Agreed) +
              u"\r\n"_s + rtf::LoChoiceLine(CLC(u"b"), LoClause(AgreedKey), Agreed));
    // The caller's wording, because the Bt ends it with a colon and the Kkt does not.
    Lines.Add(rtf::LoTextLine(P(3), Point3));
}

} // namespace

// The null test is passed on as a flag, so that WriteShareItem, which sees just the parts of a
// member, can tell the blank item from a member.
void WriteLoProfitShareItem(TBTTag *Tag, int N, TLoRtfLines &Lines)
{
    WriteShareItem(Tag ? Tag->SzemélyAdatok : nullptr, Tag ? Tag->Részesedés : nullptr, Tag != nullptr, N, Lines);
}

void WriteLoProfitShareItem(TKKTTag *Tag, int N, TLoRtfLines &Lines)
{
    WriteShareItem(Tag ? Tag->SzemélyAdatok : nullptr, Tag ? Tag->Részesedés : nullptr, Tag != nullptr, N, Lines);
}

void WriteKftLoProfitDistribution(TKFTTagok *Tagok, TNyereségFelosztás *NyereségFelosztás, TLoRtfLines &Lines)
{
    // Built on the first call and kept. By then the constants it copies from are ready, which
    // would not be certain for a namespace-scope object in another source file.
    static const TProfitTexts Texts = KftTexts();
    WriteCompany(Texts, MembersOf<TKFTTag>(Tagok ? Tagok->Tag : nullptr, Texts.FirmName), NyereségFelosztás, Lines);
}

void WriteZrtLoProfitDistribution(TZRTTagok *Részvényesek, TNyereségFelosztás *NyereségFelosztás, TLoRtfLines &Lines)
{
    static const TProfitTexts Texts = ZrtTexts();
    WriteCompany(Texts, MembersOf<TZRTTag>(Részvényesek ? Részvényesek->Részvényes : nullptr, Texts.FirmName),
                 NyereségFelosztás, Lines);
}

void WriteVhiLoProfitDistribution(TVHITagok *Tagok, TNyereségFelosztás *NyereségFelosztás, TLoRtfLines &Lines)
{
    static const TProfitTexts Texts = OfficeTexts();
    WriteCompany(Texts, MembersOf<TVHITag>(Tagok ? Tagok->Tag : nullptr, Texts.FirmName), NyereségFelosztás, Lines);
}

void WriteEKftLoProfitDistribution(TEgyszemélyesNyereségFelosztás *NyereségFelosztás, TLoRtfLines &Lines)
{
    // The whole table can be kept between calls, as it holds texts and tests but nothing read from
    // the model.
    static const TLines Table = SingleLines(u"ekft-profit-payments"_s, C(2), u"Az ügyvezető"_s, CompanyInterimYes);
    WriteSingle(Table, NyereségFelosztás, Lines);
}

void WriteEZrtLoProfitDistribution(TEgyszemélyesNyereségFelosztás *NyereségFelosztás, TLoRtfLines &Lines)
{
    static const TLines Table = SoleZrtLines();
    WriteSingle(Table, NyereségFelosztás, Lines);
}

void WriteEVhiLoProfitDistribution(TEgyszemélyesNyereségFelosztás *NyereségFelosztás, TLoRtfLines &Lines)
{
    static const TLines Table = SingleLines(u"evhi-profit-payments"_s, P(2), u"Az irodavezető"_s, OfficeInterimYes);
    WriteSingle(Table, NyereségFelosztás, Lines);
}

void WriteEcLoProfitDistribution(TECNyereségFelosztás *NyereségFelosztás, TLoRtfLines &Lines)
{
    static const TLines Table = SoleTraderLines();
    TProfit d;
    // The one field set here: the interim flag and the refusal are both read through it.
    d.SoleTrader = NyereségFelosztás;
    WriteLines(Table, d, Lines);
}

void WriteBtLoProfitDistribution(TBTTagok *Beltagok, TBTTagok *Kültagok, TLoRtfLines &Lines)
{
    TNamedSequence *general = Beltagok ? Beltagok->Tag : nullptr;
    TNamedSequence *limited = Kültagok ? Kültagok->Tag : nullptr;
    // General and limited partners are judged together: an agreed ratio on either side marks b)
    // and lists both.
    const bool agreed = AgreedRatio<TBTTag>(general) || AgreedRatio<TBTTag>(limited);
    WritePartnershipHead(agreed, u"bt-profit-agreed-ratio", u"A nyereség és a veszteség tagok közötti megoszlása:"_s,
                         Lines);
    if (!agreed) {
        // The cast picks the Bt's overload; a bare nullptr would fit both overloads and not
        // compile.
        WriteLoProfitShareItem(static_cast<TBTTag *>(nullptr), 1, Lines);
        return;
    }
    // Shared by the two calls: with two general partners and one limited partner the items run
    // 3.1, 3.2 and 3.3.
    int n = 0;
    WriteShareItems<TBTTag>(general, n, Lines);
    WriteShareItems<TBTTag>(limited, n, Lines);
}

void WriteKktLoProfitDistribution(TKKTTagok *Tagok, TLoRtfLines &Lines)
{
    TNamedSequence *members = Tagok ? Tagok->Tag : nullptr;
    const bool agreed = AgreedRatio<TKKTTag>(members);
    WritePartnershipHead(agreed, u"kkt-profit-agreed-ratio", u"A nyereség és a veszteség tagok közötti megoszlása"_s,
                         Lines);
    // Without an agreement the members are not listed, even if there are some; one blank item
    // takes their place.
    if (!agreed) {
        WriteLoProfitShareItem(static_cast<TKKTTag *>(nullptr), 1, Lines);
        return;
    }
    int n = 0;
    // With an agreement the whole list is printed, including members that have no ratio of their
    // own.
    WriteShareItems<TKKTTag>(members, n, Lines);
}

} // namespace tv::founding_export
