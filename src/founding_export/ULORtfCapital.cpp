/*
 * Writes the capital and shares chapters by interpreting tables of rows. Each public writer copies
 * pointers from its own model class into one neutral TCapital and passes it with a table to
 * WriteRows, which prints the rows in table order. ValueOf supplies the values and Holds decides
 * which alternatives are marked. Pointers a writer leaves unset stay null and print as empty
 * values, so a null model still gives the complete chapter. The valuation block is a table of its
 * own, run from inside another.
 */
#include "founding_export/ULORtfCapital.h"

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfContributions.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// The kind decides which fields of a TRow are read. Text ignores Value, while NonCashList and
// Valuation ignore Opening and Text as well, which is why their rows give empty braces for both.
enum class TKind {
    Value,       // opening + label + the value on its own line
    Text,        // opening + text
    Clause,      // opening + the clause of the key in Text
    ClausePair,  // opening + the clauses of the keys in Text and Second, each escaped alone
    Choice,      // one alternative, marked when its test holds
    NonCashList, // the numbered non-cash contributions
    Valuation,   // the valuation block
};

// One enum serves two readers: ValueOf fetches the values and Holds answers the tests. Mixing them
// up fails quietly, as a test in a Value row prints an empty value and a value in a Choice row is
// never marked.
enum class TValue {
    None,
    Amount,
    Cash,
    NonCashAmount,
    NonCashRatio,
    CashBefore,
    CashDeadline,
    ExpertName,
    ExpertHome,
    ExpertNumber,
    FirmName,
    FirmNumber,
    FirmSeat,
    ResponsibleName,
    ResponsibleHome,
    ResponsibleNumber,
    Count,
    Nominal,
    Issue,
    SharesCash,
    SharesNonCash,
    // tests of the alternatives
    Valued,    // something of the valuation is filled
    NotValued, // a non-cash contribution, and nothing of the valuation
    Printed,
    Dematerialised,
};

// The tables fill this by position, so a ClausePair has to write TValue::None to get to Second.
struct TRow
{
    TKind Kind;
    QString Opening;
    QString Text;
    TValue Value = TValue::None;
    // The second key of a ClausePair, or for a Choice the text that follows the marked part in the
    // same paragraph; the other kinds do not read it.
    QString Second = {};
};

using TRows = QList<TRow>;

// Everything a capital or shares chapter reads, whatever its classes.
struct TCapital
{
    // The pointers refer into the model and are not owned; they are needed only while one
    // WriteRows call runs.
    TMoneyType *Amount = nullptr;
    TMoneyType *Cash = nullptr;
    TMoneyType *NonCashAmount = nullptr;
    TtvNodeHandler *NonCashRatio = nullptr;
    TMoneyType *CashBefore = nullptr;
    TtvNodeHandler *CashDeadline = nullptr;
    // The contributions one by one, filled by the sole Zrt and the Ec writer, whose tables have a
    // NonCashList row.
    TNamedSequence *NonCash = nullptr;
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Valuation = nullptr;
    // Set by the two Zrt capital writers alone, since only their tables bring in the valuation
    // block that tests it.
    bool HasNonCash = false;
    TRészvény *Shares = nullptr;
    // The same object as Shares, kept under its own class for the two counts that class adds.
    TEZRTRészvény *SoleShares = nullptr;
};

using rtf::lo::C;
using rtf::lo::CL;
using rtf::lo::L;
using rtf::lo::P;

// --- the tables

// The text columns of the four share-capital writers.
struct TShareCapitalTexts
{
    const char16_t *AmountLabel;
    const char16_t *Composition;
    // The three clause members hold keys for LoClause, not text to print; the other three members
    // are printed as they stand.
    const char16_t *ProfitClause;
    const char16_t *UnpaidClause;
    const char16_t *NonCashClause;
    const char16_t *Report;
};

constexpr TShareCapitalTexts KftTexts = {
    u"A társaság törzstőkéjének összege",
    u"A társaság törzstőkéjének összetételét a tagok az alábbiak szerint határozzák meg:",
    u"kft-capital-cash-from-profit",
    u"kft-capital-unpaid-rest",
    u"kft-capital-noncash-half",
    u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a cégbíróságnak bejelenteni."};
// The profit clause is the key of the several-member set, while the unpaid and non-cash clauses
// have keys of their own. The two office sets below are paired in the same way.
constexpr TShareCapitalTexts SoleKftTexts = {
    u"A társaság törzstőkéjének összege",
    u"A társaság törzstőkéjének összetételét a tag az alábbiak szerint határozza meg",
    u"kft-capital-cash-from-profit",
    u"ekft-capital-unpaid-rest",
    u"ekft-capital-noncash",
    u"A törzsbetét rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a cégbíróságnak bejelenteni."};
constexpr TShareCapitalTexts OfficeTexts = {
    u"A végrehajtói iroda törzstőkéjének összege",
    u"A végrehajtói iroda törzstőkéjének összetételét a tagok az alábbiak szerint határozzák meg:",
    u"vhi-capital-cash-from-profit",
    u"vhi-capital-unpaid-rest",
    u"vhi-capital-noncash-half",
    u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az irodavezető köteles a cégbíróságnak bejelenteni."};
constexpr TShareCapitalTexts SoleOfficeTexts = {
    u"A végrehajtói iroda törzstőkéjének összege",
    u"A végrehajtói iroda törzstőkéjének összetételét a tag az alábbiak szerint határozza meg:",
    u"vhi-capital-cash-from-profit",
    u"evhi-capital-unpaid-rest",
    u"evhi-capital-noncash",
    u"A törzsbetét rendelkezésre bocsátásának megtörténtét az irodavezető köteles a cégbíróságnak bejelenteni."};

// Built anew for each call because the texts vary; the fixed tables are kept as statics in their
// writers instead.
TRows ShareCapitalRows(const TShareCapitalTexts &T)
{
    // P and L open a point or letter after a change of level, C and CL follow one of the same
    // level: P(1) then C(2), L(a) then CL(b), and P(3) again after the letters. A row added or
    // removed can therefore change which opening its neighbour needs.
    return {
        {TKind::Value, P(1), QString::fromUtf16(T.AmountLabel), TValue::Amount},
        {TKind::Text, C(2), QString::fromUtf16(T.Composition)},
        {TKind::Value, L(u"a"), u"Pénzbeli vagyoni hozzájárulás összege"_s, TValue::Cash},
        {TKind::Value, CL(u"b"), u"Nem pénzbeli vagyoni hozzájárulás összege"_s, TValue::NonCashAmount},
        {TKind::Value, CL(u"c"), u"A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében"_s,
         TValue::NonCashRatio},
        {TKind::ClausePair, P(3), QString::fromUtf16(T.ProfitClause), TValue::None, QString::fromUtf16(T.UnpaidClause)},
        {TKind::Clause, C(4), QString::fromUtf16(T.NonCashClause)},
        {TKind::Text, C(5), QString::fromUtf16(T.Report)},
    };
}

TRows PartnershipRows()
{
    // The shortest of the capital tables: no ratio, no clauses and nothing after letter b, as the
    // writer supplies three sums only.
    return {
        {TKind::Value, P(1), u"A társaság működéséhez szükséges vagyon mértéke"_s, TValue::Amount},
        {TKind::Text, C(2),
         u"A társaság működéséhez szükséges vagyon összetételét a tagok az alábbiak szerint határozzák meg:"_s},
        {TKind::Value, L(u"a"), u"Pénzbeli vagyoni hozzájárulás összege"_s, TValue::Cash},
        {TKind::Value, CL(u"b"), u"Nem pénzbeli vagyoni hozzájárulás összege"_s, TValue::NonCashAmount},
    };
}

// There is no point 3 in this chapter: the last point is 4.
TRows SoleTraderRows()
{
    // Letter b is just a heading here. Its content is the numbered list that the NonCashList row
    // adds, so that row has to come directly after it.
    return {
        {TKind::Value, P(1), u"Az egyéni cég jegyzett tőkéjének összege"_s, TValue::Amount},
        {TKind::Text, C(2), u"Az egyéni cég jegyzett tőkéjének összetételét a tag az alábbiak szerint határozza meg:"_s},
        {TKind::Value, L(u"a"), u"Pénzbeli vagyoni hozzájárulás összege"_s, TValue::Cash},
        {TKind::Text, CL(u"b"), u"Nem pénzbeli vagyoni hozzájárulás bemutatása"_s},
        {TKind::NonCashList, {}, {}},
        {TKind::Clause, P(4), u"ec-capital-contributions"_s},
    };
}

// Point 6 of both Zrt capital chapters, kept once so that the two cannot drift apart.
const QString ReportToCourt = u"A vagyoni hozzájárulások rendelkezésre bocsátásának megtörténtét a társaság "
                              u"képviseletét ellátó vezető tisztségviselő köteles a cégbíróságnak bejelenteni."_s;

TRows ZrtRows()
{
    // Point 3 is a heading too, and the Valuation row under it expands into the whole block 3.1 to
    // 3.2. Point 4 opens with P because the block left the level of the points.
    return {
        {TKind::Value, P(1), u"A társaság alaptőkéjének összege"_s, TValue::Amount},
        {TKind::Text, C(2), u"A társaság alaptőkéjének összetételét a részvényesek az alábbiak szerint határozzák meg:"_s},
        {TKind::Value, L(u"a"), u"Pénzbeli vagyoni hozzájárulás összege"_s, TValue::Cash},
        {TKind::Value, CL(u"b"), u"Nem pénzbeli vagyoni hozzájárulás összege"_s, TValue::NonCashAmount},
        {TKind::Value, CL(u"c"), u"A nem pénzbeli vagyoni hozzájárulás aránya az alaptőkében"_s,
         TValue::NonCashRatio},
        {TKind::Text, P(3), u"A nem pénzbeli vagyoni hozzájárulás értékelése"_s},
        {TKind::Valuation, {}, {}},
        {TKind::Clause, P(4), u"zrt-capital-cash-quarter"_s},
        {TKind::Clause, C(5), u"zrt-capital-noncash"_s},
        {TKind::Text, C(6), ReportToCourt},
    };
}

TRows SoleZrtRows()
{
    // Unlike in the several-member table, the cash sum is divided further: aa is the part due
    // before the application is filed, ab the deadline for the rest. After them letter b returns
    // with L, not CL, since the level has changed in between.
    return {
        {TKind::Value, P(1), u"A társaság alaptőkéjének összege"_s, TValue::Amount},
        {TKind::Text, C(2), u"A társaság alaptőkéjének összetétele"_s},
        {TKind::Value, L(u"a"), u"Pénzbeli vagyoni hozzájárulás összege"_s, TValue::Cash},
        {TKind::Value, form::Lettered(-480, 1200, u"aa"),
         u"A nyilvántartásba-vételi kérelem benyújtásáig a társaság pénzforgalmi számlájára befizetendő pénzbeli "
         u"vagyoni hozzájárulás összege"_s,
         TValue::CashBefore},
        {TKind::Value, form::Letter(u"ab"),
         u"A fennmaradó összegnek a részvényes által a társaság pénzfogalmi számlájára történő befizetésének "
         u"határideje."_s,
         TValue::CashDeadline},
        {TKind::Text, L(u"b"), u"Nem pénzbeli vagyoni hozzájárulás bemutatása"_s},
        {TKind::NonCashList, {}, {}},
        {TKind::Text, P(3), u"A nem pénzbeli vagyoni hozzájárulás értékelése"_s},
        {TKind::Valuation, {}, {}},
        {TKind::Clause, P(4), u"ezrt-capital-cash-quarter"_s},
        {TKind::Clause, C(5), u"ezrt-capital-noncash"_s},
        {TKind::Text, C(6), ReportToCourt},
    };
}

// Written alike by both Zrt writers: 3.1 marked when anything of the valuation is filled,
// 3.2 when there is a non-cash contribution and nothing of the valuation.
TRows ValuationRows()
{
    using namespace form;
    // The block numbers its own levels: 3.1 and 3.2, below them a and b, then aa to ac for a
    // natural person and ba to bf for an organisation. Both groups are printed even when one or
    // neither is filled; only the marks on 3.1 and 3.2 depend on the data.
    return {
        {TKind::Choice, Indents(-520, 880) + u" 3.1\\tab"_s,
         u"A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó jelentés"_s, TValue::Valued,
         u"A nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát készítette"_s},
        {TKind::Text, Lettered(-360, 1240, u"a"), u"Természetes személy szakértő/könyvvizsgáló adatai:"_s},
        {TKind::Value, Lettered(-480, 1720, u"aa"), u"Név"_s, TValue::ExpertName},
        {TKind::Value, Letter(u"ab"), u"Lakcím"_s, TValue::ExpertHome},
        {TKind::Value, Letter(u"ac"), u"Kamarai nyilvántartási száma"_s, TValue::ExpertNumber},
        {TKind::Text, Lettered(-360, 1240, u"b"), u"Szakértő/könyvvizsgáló szervezet adatai:"_s},
        {TKind::Value, Lettered(-480, 1720, u"ba"), u"Elnevezés"_s, TValue::FirmName},
        {TKind::Value, Letter(u"bb"), u"Cég esetén cégjegyzékszám"_s, TValue::FirmNumber},
        {TKind::Value, Letter(u"bc"), u"Székhely"_s, TValue::FirmSeat},
        {TKind::Value, Letter(u"bd"), u"A vizsgálat elvégzéséért személyében felelős természetes személy neve"_s,
         TValue::ResponsibleName},
        {TKind::Value, Letter(u"be"), u"A vizsgálat elvégzéséért személyében felelős természetes személy lakcíme"_s,
         TValue::ResponsibleHome},
        {TKind::Value, Letter(u"bf"),
         u"A vizsgálat elvégzéséért személyében felelős természetes személy kamarai nyilvántartási száma"_s,
         TValue::ResponsibleNumber},
        {TKind::Choice, Indents(-520, 880) + u" 3.2\\tab"_s,
         u"A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó jelentés készítésére nem kerül sor."_s,
         TValue::NotValued},
    };
}

TRows SharesRows(const QString &Production)
{
    // Production is the heading of letter d, the one wording that differs between the two shares
    // chapters up to this point. The alternatives da and db below it are marked from the same
    // element.
    return {
        {TKind::Text, P(1), u"A társaság törzsrészvényt bocsát ki."_s},
        {TKind::Text, C(2), u"A részvények"_s},
        {TKind::Value, L(u"a"), u"száma"_s, TValue::Count},
        {TKind::Value, CL(u"b"), u"névértéke"_s, TValue::Nominal},
        {TKind::Value, CL(u"c"), u"kibocsátási értéke"_s, TValue::Issue},
        {TKind::Text, CL(u"d"), Production},
        {TKind::Choice, rtf::lo::LL(u"da"), u"nyomdai úton történik."_s, TValue::Printed},
        {TKind::Choice, rtf::lo::CLL(u"db"), u"dematerializált módon történik."_s, TValue::Dematerialised},
    };
}

TRows ZrtSharesRows()
{
    TRows rows = SharesRows(u"előállítása"_s);
    // The founders' undertaking is point 3 here; in the sole shareholder's table it moves to point
    // 4.
    rows.append({TKind::Text, P(3),
                 u"Az alapítók jelen alapszabály elfogadásával kötelezettséget vállalnak valamennyi részvény "
                 u"átvételére."_s});
    return rows;
}

TRows SoleZrtSharesRows()
{
    TRows rows = SharesRows(u"A részvények előállítása"_s);
    // Point 3 divides the shares by what was paid for them, in cash or otherwise, and these two
    // rows are the only ones that read SoleShares.
    rows.append({TKind::Text, P(3), u"Részvényest megillető részvények megoszlása"_s});
    rows.append({TKind::Value, L(u"a"), u"a pénzbeli vagyoni hozzájárulás után"_s, TValue::SharesCash});
    rows.append({TKind::Value, CL(u"b"), u"a nem pénzbeli vagyoni hozzájárulás után"_s, TValue::SharesNonCash});
    rows.append({TKind::Text, P(4),
                 u"Az alapító jelen alapszabály elfogadásával kötelezettséget vállal valamennyi részvény átvételére."_s});
    return rows;
}

// --- reading

rtf::TLoValue ValueOf(TValue Value, const TCapital &D)
{
    // Each step down from the valuation to the responsible person is checked, so a gap at any
    // level ends as a null handed to the formatter. The row is then printed with its label and an
    // empty value instead of being left out.
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *v = D.Valuation;
    TSzakértőTermészetesSzemély *expert = v ? v->TermészetesSzemély : nullptr;
    TSzakértőCégmutató *firm = v ? v->Cégmutató : nullptr;
    auto *responsible = firm ? firm->FelelősSzemély : nullptr;
    switch (Value) {
    case TValue::Amount:
        return rtf::LoMoneyValue(D.Amount);
    case TValue::Cash:
        return rtf::LoMoneyValue(D.Cash);
    case TValue::NonCashAmount:
        return rtf::LoMoneyValue(D.NonCashAmount);
    case TValue::NonCashRatio:
        return rtf::LoPercentValue(D.NonCashRatio);
    case TValue::CashBefore:
        return rtf::LoMoneyValue(D.CashBefore);
    case TValue::CashDeadline:
        return rtf::LoDateValue(D.CashDeadline);
    case TValue::ExpertName:
        return rtf::LoTextValue(expert ? expert->Név : nullptr);
    case TValue::ExpertHome:
        return rtf::LoAddressValue(expert ? expert->Lakcím : nullptr);
    case TValue::ExpertNumber:
        return rtf::LoTextValue(expert ? expert->KamaraiNyilvántartásiSzám : nullptr);
    case TValue::FirmName:
        return rtf::LoTextValue(firm ? firm->Elnevezés : nullptr);
    case TValue::FirmNumber:
        return rtf::LoTextValue(firm ? firm->Cégjegyzékszám : nullptr);
    case TValue::FirmSeat:
        return rtf::LoAddressValue(firm ? firm->Székhely : nullptr);
    case TValue::ResponsibleName:
        return rtf::LoTextValue(responsible ? responsible->Név : nullptr);
    case TValue::ResponsibleHome:
        return rtf::LoAddressValue(responsible ? responsible->Lakcím : nullptr);
    case TValue::ResponsibleNumber:
        return rtf::LoTextValue(responsible ? responsible->KamaraiNyilvántartásiSzám : nullptr);
    case TValue::Count:
        return rtf::LoNumberValue(D.Shares ? D.Shares->Darabszám : nullptr);
    case TValue::Nominal:
        return rtf::LoMoneyValue(D.Shares ? D.Shares->Névérték : nullptr);
    case TValue::Issue:
        return rtf::LoMoneyValue(D.Shares ? D.Shares->KibocsátásiÉrték : nullptr);
    case TValue::SharesCash:
        return rtf::LoNumberValue(D.SoleShares ? D.SoleShares->PénzbeliVagyoniHozzájárulásUtán : nullptr);
    case TValue::SharesNonCash:
        return rtf::LoNumberValue(D.SoleShares ? D.SoleShares->NemPénzbeliVagyoniHozzájárulásUtán : nullptr);
    // None and the tests of the alternatives end here and give a default-made value.
    default:
        return {};
    }
}

bool Holds(TValue Test, const TCapital &D)
{
    // Valued and NotValued are never both true, but both can be false. With a filled valuation 3.1
    // is marked whatever HasNonCash says; with a contribution and no valuation 3.2 is; with
    // neither, both stay unmarked.
    const bool valued = rtf::LoFilled(D.Valuation);
    // Without shares or without a production element neither da nor db is marked.
    TRészvényElőállítása *production = D.Shares ? D.Shares->Előállítása : nullptr;
    switch (Test) {
    case TValue::Valued:
        return valued;
    case TValue::NotValued:
        return D.HasNonCash && !valued;
    case TValue::Printed:
        return production && production->IsNyomdai();
    case TValue::Dematerialised:
        return production && production->IsDematerializált();
    default:
        return false;
    }
}

// Nothing is skipped for missing data: a row always gives its output, and the model affects only
// the values, the marks and what the contribution list writer adds.
void WriteRows(const TRows &Rows, const TCapital &D, TLoRtfLines &Lines)
{
    for (const TRow &row : Rows) {
        switch (row.Kind) {
        case TKind::Value:
            Lines.Add(rtf::LoValueLine(row.Opening, row.Text, ValueOf(row.Value, D)));
            break;
        case TKind::Text:
            Lines.Add(rtf::LoTextLine(row.Opening, row.Text));
            break;
        case TKind::Clause:
            // The row holds the key, and LoClause turns it into the text at the time of writing.
            Lines.Add(rtf::LoTextLine(row.Opening, LoClause(row.Text)));
            break;
        case TKind::ClausePair:
            // Each clause is escaped by itself so that the \line words between them stay control
            // words. The result is one paragraph: the first clause, an empty line, the second
            // clause.
            Lines.Add(row.Opening + rtf::EscapeRtf(LoClause(row.Text)) + u"\\line\\line "_s +
                      rtf::EscapeRtf(LoClause(row.Second)) + u"\\par"_s);
            break;
        case TKind::Choice: {
            const bool chosen = Holds(row.Value, D);
            // An alternative such as 3.2 has no Second and is a plain choice line. 3.1 has one, so
            // its mark is closed after the first text and the second follows unmarked on a new
            // line.
            if (row.Second.isEmpty()) {
                Lines.Add(rtf::LoChoiceLine(row.Opening, row.Text, chosen));
            } else {
                // The marked alternative, then more text of the same paragraph.
                Lines.Add(row.Opening + rtf::LoChoiceStart(chosen) + u' ' + rtf::EscapeRtf(row.Text) +
                          rtf::LoChoiceEnd(chosen) + u"\\line "_s + rtf::EscapeRtf(row.Second) + u"\\par"_s);
            }
            break;
        }
        case TKind::NonCashList:
            WriteLoNonCashContributions(D.NonCash, Lines);
            break;
        case TKind::Valuation: {
            // Made when the first Valuation row is met and then reused. The nested call goes one
            // level deep, because this table holds no Valuation row itself; adding one would
            // recurse without end.
            static const TRows Valuation = ValuationRows();
            WriteRows(Valuation, D, Lines);
            break;
        }
        }
    }
}

TCapital ShareCapitalOf(TTörzsTőke *T)
{
    // Only the amounts and the ratio are filled: ShareCapitalRows has no row that asks for a
    // valuation, a contribution list or shares.
    TCapital d;
    if (!T)
        return d;
    d.Amount = T->Összeg;
    d.Cash = T->PénzbeliVagyoniBetétÖsszege;
    // Sum and ratio sit in one element, so without it rows b and c are both empty.
    if (auto *nonCash = T->NemPénzbeliVagyoniHozzájárulás) {
        d.NonCashAmount = nonCash->Összege;
        d.NonCashRatio = nonCash->Aránya;
    }
    return d;
}

void WriteShareCapital(const TShareCapitalTexts &Texts, TTörzsTőke *TörzsTőke, TLoRtfLines &Lines)
{
    // Both arguments are temporaries that last until WriteRows returns, which is as long as they
    // are needed.
    WriteRows(ShareCapitalRows(Texts), ShareCapitalOf(TörzsTőke), Lines);
}

} // namespace

void WriteLoCapital(TVagyon *Vagyon, TLoRtfLines &Lines)
{
    // The table has no variable part, so it is built at the first call and kept; the data go into
    // a fresh TCapital each time.
    static const TRows Rows = PartnershipRows();
    TCapital d;
    if (Vagyon) {
        d.Amount = Vagyon->Összeg;
        d.Cash = Vagyon->PénzbeliVagyoniBetétÖsszege;
        // In this class the non-cash member is the sum itself, not an element holding sum and
        // ratio as in the share-capital classes.
        d.NonCashAmount = Vagyon->NemPénzbeliVagyoniHozzájárulás;
    }
    WriteRows(Rows, d, Lines);
}

void WriteKftLoCapital(TTörzsTőke *TörzsTőke, TLoRtfLines &Lines)
{
    // The four share-capital writers take the same model class and differ only in the text set
    // they pass on.
    WriteShareCapital(KftTexts, TörzsTőke, Lines);
}

void WriteEKftLoCapital(TTörzsTőke *TörzsTőke, TLoRtfLines &Lines)
{
    WriteShareCapital(SoleKftTexts, TörzsTőke, Lines);
}

void WriteVhiLoCapital(TTörzsTőke *TörzsTőke, TLoRtfLines &Lines)
{
    WriteShareCapital(OfficeTexts, TörzsTőke, Lines);
}

void WriteEVhiLoCapital(TTörzsTőke *TörzsTőke, TLoRtfLines &Lines)
{
    WriteShareCapital(SoleOfficeTexts, TörzsTőke, Lines);
}

void WriteZrtLoCapital(TAlapTőke *AlapTőke, TLoRtfLines &Lines)
{
    static const TRows Rows = ZrtRows();
    TCapital d;
    if (AlapTőke) {
        d.Amount = AlapTőke->Összeg;
        d.Cash = AlapTőke->PénzbeliVagyoniBetétÖsszege;
        if (auto *nonCash = AlapTőke->NemPénzbeliVagyoniHozzájárulás) {
            d.NonCashAmount = nonCash->Összege;
            d.NonCashRatio = nonCash->Aránya;
            // The valuation belongs to the non-cash element here, while the sole shareholder's
            // class keeps it beside the contributions.
            d.Valuation = nonCash->Értékelése;
            // Tells "a contribution without a valuation" from "no contribution at all"; without it
            // 3.2 could never be marked.
            d.HasNonCash = rtf::LoFilled(nonCash);
        }
    }
    WriteRows(Rows, d, Lines);
}

void WriteEZrtLoCapital(TEZRTAlapTőke *AlapTőke, TLoRtfLines &Lines)
{
    static const TRows Rows = SoleZrtRows();
    TCapital d;
    if (AlapTőke) {
        d.Amount = AlapTőke->Összeg;
        // The cash element carries the total, the part due first and the deadline; if it is
        // missing, rows a, aa and ab are all empty.
        if (auto *cash = AlapTőke->PénzbeliVagyoniHozzájárulás) {
            d.Cash = cash->Összeg;
            d.CashBefore = cash->BejegyzésigSzolgáltatandóÖsszeg;
            d.CashDeadline = cash->FennmaradóÖsszegBefizetésiHatáridő;
        }
        d.NonCash = AlapTőke->NemPénzbeliVagyoniHozzájárulás;
        // The contributions are a list in this class, so it is the list's Changed() that says
        // whether there is one, the same test the further activities use.
        d.HasNonCash = d.NonCash && d.NonCash->Changed();
        d.Valuation = AlapTőke->Értékelés;
    }
    WriteRows(Rows, d, Lines);
}

void WriteEcLoCapital(TECTőke *Tőke, TLoRtfLines &Lines)
{
    static const TRows Rows = SoleTraderRows();
    TCapital d;
    if (Tőke) {
        d.Amount = Tőke->Összeg;
        d.Cash = Tőke->PénzbeliVagyoniBetétÖsszege;
        // HasNonCash stays false here, which has no effect because SoleTraderRows contains no
        // alternatives.
        d.NonCash = Tőke->NemPénzbeliVagyoniHozzájárulás;
    }
    WriteRows(Rows, d, Lines);
}

void WriteZrtLoShares(TRészvény *Részvény, TLoRtfLines &Lines)
{
    static const TRows Rows = ZrtSharesRows();
    TCapital d;
    // SoleShares stays null, and no row of this table reads it.
    d.Shares = Részvény;
    WriteRows(Rows, d, Lines);
}

void WriteEZrtLoShares(TEZRTRészvény *Részvény, TLoRtfLines &Lines)
{
    static const TRows Rows = SoleZrtSharesRows();
    TCapital d;
    // One object under two classes: count, values and production are read through Shares, the
    // division by kind of contribution through SoleShares. Leaving out the second line would empty
    // both rows of point 3.
    d.Shares = Részvény;
    d.SoleShares = Részvény;
    WriteRows(Rows, d, Lines);
}

} // namespace tv::founding_export
