// The single-member Kft's deed of foundation: the founder, the share capital, the
// founder's contribution, the interim dividend, the managing directors, the procurists,
// the supervisory board and the final provisions.

#include "templates/USZMRtfExport.h"
#include "templates/USZMRtfExportForms.h"
#include "templates/USZMRtfExportTables.h"

#include "templates/URTFGeneratorCommon.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

namespace {

// Paths are relative to the founder's entry and cover both kinds of founder, a natural person and
// a firm. The placeholders are written as the RTF template holds them, with \'e1 standing for á,
// while the paths use plain Hungarian letters, so an edit to one column must not copy the spelling
// of the other.
constexpr TSzmFill FounderFills[] = {
    {uR"(<T\'e1rsas\'e1gAlap\'edt\'f3j\'e1nakNeve>)", u"TermészetesSzemély/Személymutató/Név", ValueOrTab},
    {uR"(<T\'e1rsas\'e1gAlap\'edt\'f3j\'e1nakLakc\'edme>)", u"TermészetesSzemély/Személymutató/Lakóhely/TagoltCím",
     AddressOrTab},
    {uR"(<Alap\'edt\'f3C\'e9gC\'e9gn\'e9v>)", u"Cégmutató/CégAzonosító/Név", ValueOrTab},
    {uR"(<Alap\'edt\'f3C\'e9gC\'e9gjegyz\'e9kSz\'e1m>)", u"Cégmutató/CégAzonosító/Cégjegyzékszám", ValueOrTab},
    {uR"(<Alap\'edt\'f3C\'e9gSz\'e9khely>)", u"Cégmutató/CégAzonosító/TagoltCím", AddressOrTab},
};
// Of the firm's first representative.
constexpr TSzmFill RepresentativeFills[] = {
    {uR"(<K\'e9pviseletreJogosultNeve>)", u"Név", ValueOrTab},
    {uR"(<K\'e9pviseletreJogosultLakc\'edm>)", u"TagoltCím", AddressOrTab},
};

// Paths start at TársaságVagyona. The cash and non-cash amounts take a row of dots as their
// fallback, unlike the total and the amounts in words.
constexpr TSzmFill CapitalFills[] = {
    {uR"(<T\'f6rzsT\'f5ke>)", u"Összeg", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keSz\'f6vegesen>)", u"Szövegesen", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keK\'e9szp\'e9nz>)", u"Készpénz/Összeg", ValueOr, Dots(18)},
    {uR"(<T\'f6rzsT\'f5keK\'e9szp\'e9nzSz\'f6vegesen>)", u"Készpénz/Szövegesen", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keNemp\'e9nzbeli>)", u"NemPénzbeliHozzájárulás/Összeg", ValueOr, Dots(18)},
    {uR"(<T\'f6rzsT\'f5keNemp\'e9nzbeliSz\'f6vegesen>)", u"NemPénzbeliHozzájárulás/Szövegesen", ValueOrTab},
};

constexpr TSzmFill ContributionFills[] = {
    {uR"(<T\'f6rzsbet\'e9tesNeve>)", u"Név", ValueOrTab},
    {uR"(<T\'f6rzsbet\'e9t\'d6sszege>)", u"Összeg", ValueOrTab},
    {uR"(<T\'f6rzsbet\'e9t\'d6sszet\'e9teleK\'e9szp\'e9nz>)", u"Készpénz/Összeg", ValueOrTab},
    {uR"(<C\'e9gbejegyz\'e9sigSzolg\'e1ltatand\'f3\'d6sszeg>)", u"Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg", ValueOr,
     Ellipses(5)},
};
// Kept apart from ContributionFills because it is applied after the payment places have been
// marked.
constexpr TSzmFill CashTimeFills[] = {
    {uR"(<P\'e9nzbet\'e9tRendelkez\'e9sreBocs\'e1t\'e1sIdeje>)", u"Készpénz/RendelkezésreBocsátásIdeje", ValueOr,
     Ellipses(14)},
};
// This is a whole template paragraph, from \tab to \par, so the block that takes its place has to
// bring its own paragraph ends.
constexpr char16_t NonCashLine[] = uR"(\tab <<T\'f6rzsbet\'e9tNemP\'e9nzbeliMegnevez\'e9se\'c9s\'c9rt\'e9ke>>\par)";
// The item's text lives here and not in a sub-template. It ends in \par, so two contributions give
// two paragraphs when the items are joined.
constexpr char16_t NonCashItem[] =
    uR"(\tab     megnevez\'e9se: <NemP\'e9nzbeliN\'e9v> \'e9rt\'e9ke: <NemP\'e9nzbeli\'c9rt\'e9k> Ft\par)";
constexpr TSzmFill NonCashFills[] = {
    {uR"(<NemP\'e9nzbeliN\'e9v>)", u"Megnevezés", ValueOr, Dots(79)},
    {uR"(<NemP\'e9nzbeli\'c9rt\'e9k>)", u"Érték", ValueOrTab},
};

constexpr char16_t DirectorsLine[] = uR"(\tab <<\'dcgyvezet\'f5k>>\par)";

// Both rows read the same path, and the value found there picks the row: "a társaság honlapján"
// selects b). The third column is the wording in the template, where \i0 ends the italics after
// the letter.
constexpr TSzmChoice PublicationChoices[] = {
    {u"KözzétételMódja/Érték", u"a Cégközlönyben", uR"(a)\~ \i0 a C\'e9gk\'f6zl\'f6nyben)"},
    {u"KözzétételMódja/Érték", u"a társaság honlapján", uR"(b)\~ \i0 a t\'e1rsas\'e1g honlapj\'e1n)"},
};
constexpr TSzmFill FinalFills[] = {
    {uR"(<Kelt>)", u"Kelt", ValueOr, Dots(73)},
};
// Stands outside FinalFills because its text is a computed name and not the value at a path.
constexpr char16_t FounderSignature[] = uR"(<Alap\'edt\'f3Al\'e1\'edr\'e1sa>)";

// A single-member company has one founder, so the first entry of KftTagokAdatai is enough. The
// person's and the firm's fields are both run against it, and the fields of the kind that does not
// apply are left to their fallback.
void FillEKftSzmFounder(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode founder = SzmFirstEntry(SzmNode(C.F(), u"KftTagokAdatai"));
    FillSzmValues(Rtf, founder, FounderFills);
    FillSzmValues(Rtf, SzmFirstEntry(SzmNode(founder, u"Cégmutató/CégAzonosító/KépviseletreJogosultak")),
                  RepresentativeFills);
}

// Works on the first entry of TagokTörzsbetétje, in line with the single founder. The non-cash
// items are filled as separate strings and joined before the block goes into the document.
void FillEKftSzmContribution(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode e = SzmFirstEntry(SzmNode(C.A(), u"TagokTörzsbetétje"));
    FillSzmValues(Rtf, e, ContributionFills);
    FillSzmPaymentPlaces(Rtf, e, TSzmCompany::EKft);
    FillSzmValues(Rtf, e, CashTimeFills);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(e, u"NemPénzbeliHozzájárulás")),
                                        QString::fromUtf16(NonCashItem),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, NonCashFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(NonCashLine), block);
}

// Fills one copy of the sub-template per director. The copies must be filled before they are
// placed: they use <K\'e9pviseletreJogosultNeve>, which also stands in the main text for the
// founder's representative.
void FillEKftSzmManagingDirectors(QString &Rtf, const TSzmContract &C)
{
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(C.F(), u"TársaságÜgyvezetője")),
                                        LoadRtfTemplate(u"09_egysz_kft_ugyvezeto_szm_rtfexport"_s),
                                        [](QString &I, const IXMLNode &E, int) {
                                            // The last argument asks for the mandate sentence, and
                                            // EKft selects the wording with the blanks of this
                                            // form's sub-template.
                                            FillSzmOfficerItem(I, E, TSzmCompany::EKft, true);
                                        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(DirectorsLine), block);
}

void FillEKftSzmFinalProvisions(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode z = SzmNode(C.A(), u"ZáróRendelkezések");
    MarkSzmChoices(Rtf, z, PublicationChoices);
    FillSzmValues(Rtf, z, FinalFills);
    const QString name = SzmSignatureName(SzmFirstEntry(SzmNode(C.F(), u"KftTagokAdatai")));
    // The name is plain text from the contract, so it is turned into RTF before it is inserted.
    // ReplacePlaceholder returns the new document, hence the assignment, where the Fill functions
    // change Rtf in place.
    Rtf = ReplacePlaceholder(Rtf, QString::fromUtf16(FounderSignature), TextToRtf(name));
    FillSzmCounterSignature(Rtf, C);
}

} // namespace

// Every step edits the same Rtf string in place. A placeholder or line added to a step here needs
// its counterpart in EKftSzmStrings.
void FillEKftSzmClauses(QString &Rtf, const TSzmContract &C)
{
    FillEKftSzmFounder(Rtf, C);
    FillSzmValues(Rtf, SzmNode(C.A(), u"TársaságVagyona"), CapitalFills);
    FillEKftSzmContribution(Rtf, C);
    FillSzmInterimDividend(Rtf, C, TSzmCompany::EKft);
    FillEKftSzmManagingDirectors(Rtf, C);
    FillSzmProcurists(Rtf, C);
    FillSzmSupervisoryBoard(Rtf, C, TSzmCompany::EKft);
    FillEKftSzmFinalProvisions(Rtf, C);
}

// Lists the template texts that the clauses above look for, in one entry for the main document and
// one for the director's sub-template. NonCashFills is left out because its placeholders occur in
// NonCashItem, which is code and not template text.
QList<TSzmTemplateStrings> EKftSzmStrings()
{
    TSzmTemplateStrings full;
    full.Template = u"09_egysz_kft_szm_rtfexport"_s;
    AddSzmCommonStrings(full);
    AddSzmStrings(full, FounderFills);
    AddSzmStrings(full, RepresentativeFills);
    AddSzmStrings(full, CapitalFills);
    AddSzmStrings(full, ContributionFills);
    AddSzmStrings(full, CashTimeFills);
    AddSzmPaymentPlaceStrings(full);
    full.Lines << QString::fromUtf16(NonCashLine) << QString::fromUtf16(DirectorsLine);
    AddSzmInterimDividendStrings(full, TSzmCompany::EKft);
    AddSzmSupervisoryBoardStrings(full);
    AddSzmStrings(full, PublicationChoices);
    AddSzmStrings(full, FinalFills);
    full.Placeholders << QString::fromUtf16(FounderSignature);
    // The template name, the company and the director flag must stay the same as in
    // FillEKftSzmManagingDirectors, or the list would describe another item than the one filled.
    return {full, SzmOfficerItemStrings(u"09_egysz_kft_ugyvezeto_szm_rtfexport"_s, TSzmCompany::EKft, true)};
}

} // namespace tv::templates
