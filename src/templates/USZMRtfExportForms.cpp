// The clauses several company forms share with small differences.

#include "templates/USZMRtfExportForms.h"
#include "templates/USZMRtfExportTables.h"

#include "templates/URTFGeneratorCommon.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

namespace {

// ---------------------------------------------------------------------------------------
// Additional payment

constexpr TSzmChoice LossCoverChoices[] = {
    {u"VeszteségFedezet/Érték", u"pótbefizetést előírhat.", uR"(a) \i0 p\'f3tbefizet\'e9st el\'f5\'edrhat.)"},
    {u"VeszteségFedezet/Érték", u"pótbefizetést nem írhat elő.", uR"(b) \i0 p\'f3tbefizet\'e9st nem \'edrhat el\'f5.)"},
};
// Shared as a macro so that the three tables below keep the same row b). Its text contains the
// placeholder for the number of occasions, so the choice has to be marked before
// AdditionalPaymentFills replaces that placeholder.
#define SZM_FREQUENCY_B                                                                                            \
    {u"Gyakoriság/Érték", u"üzleti évenként",                                                                       \
     uR"(b) \i0\'fczleti \'e9venk\'e9nt <P\'f3tbefizet\'e9sGyakoris\'e1ga> alkalommal \'edrhat\'f3 el\'f5 (p\'f3tbefizet\'e9s gyakoris\'e1ga).)"}
// The second column is compared with the contract data and the third is the template's wording, so
// they need not say the same: here "éves" stands only in the template text. Each column has to
// follow its own source.
constexpr TSzmChoice BtFrequencyChoices[] = {
    {u"Gyakoriság/Érték",
     u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén",
     uR"(a) \i0\'fczleti \'e9venk\'e9nt egy alkalommal, a sz\'e1mviteli t\'f6rv\'e9ny szerinti \'e9ves besz\'e1mol\'f3t j\'f3v\'e1hagy\'f3 tagok gy\'fbl\'e9s\'e9n)"},
    SZM_FREQUENCY_B,
};
// This is also the table FrequencyChoices returns by default. Here both columns of row a) have
// "éves", and the deciding body is the taggyűlés.
constexpr TSzmChoice KftFrequencyChoices[] = {
    {u"Gyakoriság/Érték",
     u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó taggyűlésen",
     uR"(a) \i0\'fczleti \'e9venk\'e9nt egy alkalommal, a sz\'e1mviteli t\'f6rv\'e9ny szerinti \'e9ves besz\'e1mol\'f3t j\'f3v\'e1hagy\'f3 taggy\'fbl\'e9sen)"},
    SZM_FREQUENCY_B,
};
// Differs from the Bt table in the deciding body, közgyűlés, in both columns of row a).
constexpr TSzmChoice ZrtFrequencyChoices[] = {
    {u"Gyakoriság/Érték",
     u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó közgyűlésen",
     uR"(a) \i0\'fczleti \'e9venk\'e9nt egy alkalommal, a sz\'e1mviteli t\'f6rv\'e9ny szerinti \'e9ves besz\'e1mol\'f3t j\'f3v\'e1hagy\'f3 k\'f6zgy\'fbl\'e9sen)"},
    SZM_FREQUENCY_B,
};
#undef SZM_FREQUENCY_B
// The second placeholder stands inside row b) of the frequency choices, not in a sentence of its
// own.
constexpr TSzmFill AdditionalPaymentFills[] = {
    {uR"(<P\'f3tbefizet\'e9sLegmagasabb\'d6sszege>)", u"Összeg", ValueOrTab},
    {uR"(<P\'f3tbefizet\'e9sGyakoris\'e1ga>)", u"Gyakoriság/Alkalom", ValueOrTab},
};

// The span points into tables with static lifetime, so it stays valid after the return. A company
// without a case of its own gets the Kft wording.
std::span<const TSzmChoice> FrequencyChoices(TSzmCompany Company)
{
    switch (Company) {
    case TSzmCompany::Bt: return BtFrequencyChoices;
    case TSzmCompany::Zrt: return ZrtFrequencyChoices;
    default: return KftFrequencyChoices;
    }
}

// ---------------------------------------------------------------------------------------
// Interim dividend

#define SZM_DIVIDEND uR"(jogosult / nem jogosult osztal\'e9kel\'f5leg fizet\'e9s\'e9r\'f5l hat\'e1rozni.)"
constexpr TSzmSentence KftInterimDividend = {
    SZM_DIVIDEND, nullptr, u"jogosult",
    uR"(\ul jogosult \ulnone  / nem jogosult osztal\'e9kel\'f5leg fizet\'e9s\'e9r\'f5l hat\'e1rozni.)", u"nem jogosult",
    uR"(jogosult / \ul nem jogosult\ulnone  osztal\'e9kel\'f5leg fizet\'e9s\'e9r\'f5l hat\'e1rozni.)"};
// Starts from the same template text as the Kft sentence. The difference is in the "jogosult"
// form: here the blank before the slash is outside the underlining, while the Kft form has an
// additional underlined blank.
constexpr TSzmSentence ZrtInterimDividend = {
    SZM_DIVIDEND, nullptr, u"jogosult",
    uR"(\ul jogosult\ulnone  / nem jogosult osztal\'e9kel\'f5leg fizet\'e9s\'e9r\'f5l hat\'e1rozni.)", u"nem jogosult",
    uR"(jogosult / \ul nem jogosult\ulnone  osztal\'e9kel\'f5leg fizet\'e9s\'e9r\'f5l hat\'e1rozni.)"};
#undef SZM_DIVIDEND

// ---------------------------------------------------------------------------------------
// Officers

constexpr TSzmFill TermFills[] = {
    {uR"(<JogviszonyKezdete>)", u"MegbízásIdeje/Kezdete", ValueOrTab},
    {uR"(<JogviszonyV\'e9ge>)", u"MegbízásIdeje/Vége", ValueOrTab},
};
// The comma in "határozott időre," belongs to the value in the contract data, although the
// template's wording has none. Without it the comparison would be made with a different value.
constexpr TSzmChoice TermChoices[] = {
    {u"MegbízásIdeje/Érték", u"határozott időre,", uR"(a) \i0 hat\'e1rozott id\'f5re)"},
    {u"MegbízásIdeje/Érték", u"határozatlan időre", uR"(b) \i0 hat\'e1rozatlan id\'f5re)"},
};
constexpr TSzmSentence KftMandate = {
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban  / munkaviszonyban  l\'e1tja el.)",
    nullptr,
    u"megbízási jogviszonyban",
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t \ul megb\'edz\'e1si jogviszonyban\ulnone   / munkaviszonyban  l\'e1tja el.)",
    u"munkaviszonyban",
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban  / \ul munkaviszonyban\ulnone   l\'e1tja el.)"};
constexpr TSzmSentence EKftMandate = {
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban / munkaviszonyban  l\'e1tja el.)",
    nullptr,
    u"megbízási jogviszonyban",
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t \ul megb\'edz\'e1si jogviszonyban\ulnone  / munkaviszonyban  l\'e1tja el.)",
    u"munkaviszonyban",
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban / \ul munkaviszonyban\ulnone   l\'e1tja el.)"};

// Returns a reference to a constant with static lifetime. Only the single-member Kft has a wording
// of its own; other companies get the Kft sentence.
const TSzmSentence &MandateOf(TSzmCompany Company)
{
    return Company == TSzmCompany::EKft ? EKftMandate : KftMandate;
}

// Serves the list of template strings only. The filling is done by FillSzmPersonOrFirm, so a
// placeholder added there for the officer's item has to be added here too.
const char16_t *PersonOrFirmPlaceholders[] = {
    uR"(<N\'e9v>)", uR"(<Lakc\'edm>)", uR"(<C\'e9gN\'e9v>)", uR"(<C\'e9gjegyz\'e9ksz\'e1m>)", uR"(<Sz\'e9khely>)",
    uR"(<K\'e9pviseletreJogosultNeve>)", uR"(<K\'e9pviseletreJogosultLakc\'edm>)",
};

// The full stop is part of both values in the contract data, so it must stay in the second column.
constexpr TSzmChoice SupervisoryBoardChoices[] = {
    {u"Választás/Érték", u"sor kerül.", uR"(a) \i0 sor ker\'fcl.)"},
    {u"Választás/Érték", u"nem kerül sor.", uR"(b) \i0 nem ker\'fcl sor.)"},
};
constexpr char16_t SupervisoryBoardLine[] = uR"(\tab <<Fel\'fcgyel\'f5Bizotts\'e1gTagjai>>\par)";

// ---------------------------------------------------------------------------------------
// Non-cash contributions and payment places

constexpr char16_t MemberNonCashLine[] = uR"(\tab <<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1sok>>\par)";
// One paragraph per contribution. The comma before \par is printed after every item, the last one
// included; the single-member Kft's own item has no such comma.
constexpr char16_t MemberNonCashItem[] =
    uR"(\tab     megnevez\'e9se: <NemP\'e9nzbeliN\'e9v> \'e9rt\'e9ke: <NemP\'e9nzbeli\'c9rt\'e9k> Ft,\par)";
// Both tables serve the same item text and differ in the fallbacks: for a Kft the dots stand in
// for the description.
constexpr TSzmFill KftMemberNonCashFills[] = {
    {uR"(<NemP\'e9nzbeliN\'e9v>)", u"Megnevezés", ValueOr, Dots(74)},
    {uR"(<NemP\'e9nzbeli\'c9rt\'e9k>)", u"Érték", ValueOrTab},
};
// For a Zrt the dots stand in for the value instead, and the description uses the tab fallback.
constexpr TSzmFill ZrtMemberNonCashFills[] = {
    {uR"(<NemP\'e9nzbeliN\'e9v>)", u"Megnevezés", ValueOrTab},
    {uR"(<NemP\'e9nzbeli\'c9rt\'e9k>)", u"Érték", ValueOr, Dots(24)},
};
// The date placeholder is kept in the template text and in both marked forms. The sentence can
// therefore be matched before the date is filled in, and the date still finds its place whichever
// option is underlined.
constexpr TSzmSentence ProvisionTime = {
    uR"(alap\'edt\'e1skor/c\'e9gbejegyz\'e9st k\'f6vet\'f5en <NemP\'e9nzbeliRendelkez\'e9sreBocs\'e1t\'e1sIdeje>-ig)",
    nullptr,
    u"alapításkor",
    uR"(\ul alap\'edt\'e1skor\ulnone /c\'e9gbejegyz\'e9st k\'f6vet\'f5en <NemP\'e9nzbeliRendelkez\'e9sreBocs\'e1t\'e1sIdeje>-ig)",
    u"cégbejegyzést követően",
    uR"(alap\'edt\'e1skor/\ul c\'e9gbejegyz\'e9st k\'f6vet\'f5en <NemP\'e9nzbeliRendelkez\'e9sreBocs\'e1t\'e1sIdeje>-ig\ulnone )"};
constexpr TSzmFill ProvisionTimeFills[] = {
    {uR"(<NemP\'e9nzbeliRendelkez\'e9sreBocs\'e1t\'e1sIdeje>)", u"RendelkezésreBocsátásIdeje", ValueOr, Ellipses(9, 1)},
};

// The blank after "\ulnone" keeps the blank the sentence goes on with: the template's
// own blank would only close the control word.
constexpr TSzmSentence BankPayment = {
    uR"(befizet\'e9s a t\'e1rsas\'e1g p\'e9nzforgalmi sz\'e1ml\'e1j\'e1ra)", nullptr, u"számla",
    uR"(befizet\'e9s \ul a t\'e1rsas\'e1g p\'e9nzforgalmi sz\'e1ml\'e1j\'e1ra\ulnone )"};
constexpr TSzmSentence CashDeskPayment = {uR"(a t\'e1rsas\'e1g h\'e1zip\'e9nzt\'e1r\'e1ba.)", nullptr, u"házipénztár",
                                          uR"(\ul a t\'e1rsas\'e1g h\'e1zip\'e9nzt\'e1r\'e1ba\ulnone .)"};

} // namespace

// The frequency must be marked before the values are filled. Row b) is looked up with its
// placeholder still in it; once the number of occasions replaced that, the wording would no longer
// match the table.
void FillSzmAdditionalPayment(QString &Rtf, const TSzmContract &C, TSzmCompany Company)
{
    const IXMLNode b = SzmNode(C.F(), u"Pótbefizetés");
    MarkSzmChoices(Rtf, b, LossCoverChoices);
    MarkSzmChoices(Rtf, b, FrequencyChoices(Company));
    FillSzmValues(Rtf, b, AdditionalPaymentFills);
}

void AddSzmAdditionalPaymentStrings(TSzmTemplateStrings &S, TSzmCompany Company)
{
    AddSzmStrings(S, LossCoverChoices);
    // Only the template wording is recorded. The path and the value of a row belong to the
    // contract data and do not occur in the template.
    for (const TSzmChoice &r : FrequencyChoices(Company))
        S.Alternatives.append(QString::fromUtf16(r.Alternative));
    AddSzmStrings(S, AdditionalPaymentFills);
}

// The single-member Kft shares the Kft sentence; only the Zrt has its own. The decision is read
// from C.A(), whereas the additional payment and the supervisory board read from C.F().
void FillSzmInterimDividend(QString &Rtf, const TSzmContract &C, TSzmCompany Company)
{
    ApplySzmSentence(Rtf, Company == TSzmCompany::Zrt ? ZrtInterimDividend : KftInterimDividend,
                     SzmNodeValue(SzmNode(C.A(), u"NyereségFelosztása/OsztalékelőlegHatározat")));
}

// The company makes no difference, since the Kft and Zrt sentences share one template text and
// differ only in a marked form.
void AddSzmInterimDividendStrings(TSzmTemplateStrings &S, TSzmCompany)
{
    AddSzmSentence(S, KftInterimDividend);
}

// Changes one copy of a sub-template in place, so its general placeholders such as <N\'e9v> are
// replaced within this officer's text and not across the document. Entry is that officer's own
// node, and all paths start from it.
void FillSzmOfficerItem(QString &Item, const IXMLNode &Entry, TSzmCompany Company, bool Director)
{
    MarkSzmChoices(Item, Entry, TermChoices);
    // Both nodes are passed on, since an officer may be a person or a firm and this function does
    // not decide which.
    FillSzmPersonOrFirm(Item, SzmNode(Entry, u"Személymutató"), SzmNode(Entry, u"CégAzonosító"));
    FillSzmValues(Item, Entry, TermFills);
    // A supervisory-board member has no mandate sentence, so MegbízásMódja is not read for one.
    if (Director)
        ApplySzmSentence(Item, MandateOf(Company), SzmNodeValue(SzmNode(Entry, u"MegbízásMódja")));
}

// The counterpart of FillSzmOfficerItem: a field added to one belongs in the other. Company
// matters only when Director is true, because it does nothing but choose the mandate sentence.
TSzmTemplateStrings SzmOfficerItemStrings(const QString &Template, TSzmCompany Company, bool Director)
{
    TSzmTemplateStrings s;
    s.Template = Template;
    for (const char16_t *p : PersonOrFirmPlaceholders)
        s.Placeholders.append(QString::fromUtf16(p));
    AddSzmStrings(s, TermFills);
    AddSzmStrings(s, TermChoices);
    if (Director)
        AddSzmSentence(s, MandateOf(Company));
    return s;
}

// The choice and the members are handled independently: the block is built from the entries under
// Tagok whichever option is marked. With no entries there is no item to fill, and the line is
// still handed to PlaceSzmBlock.
void FillSzmSupervisoryBoard(QString &Rtf, const TSzmContract &C, TSzmCompany Company)
{
    const IXMLNode fb = SzmNode(C.F(), u"FelügyelőBizottság");
    MarkSzmChoices(Rtf, fb, SupervisoryBoardChoices);
    // Only the Zrt has its own member template, so the single-member Kft uses the Kft one. It is
    // loaded once and serves all members.
    const QString item = LoadRtfTemplate(Company == TSzmCompany::Zrt ? u"10_zrt_felugyelobizottsag_szm_rtfexport"_s
                                                                     : u"09_kft_felugyelobizottsag_szm_rtfexport"_s);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(fb, u"Tagok")), item, [Company](QString &I, const IXMLNode &E, int) {
        FillSzmOfficerItem(I, E, Company, false);
    });
    PlaceSzmBlock(Rtf, QString::fromUtf16(SupervisoryBoardLine), block);
}

// Covers what stands in the main document. The members' sub-template is a template of its own,
// described through SzmOfficerItemStrings.
void AddSzmSupervisoryBoardStrings(TSzmTemplateStrings &S)
{
    AddSzmStrings(S, SupervisoryBoardChoices);
    S.Lines.append(QString::fromUtf16(SupervisoryBoardLine));
}

// Item is one member's contribution text, and Entry is that member's node. The contributions
// become a block inside the item, and the sentence on when they are provided follows for all of
// them together.
void FillSzmMemberNonCash(QString &Item, const IXMLNode &Entry, TSzmCompany Company)
{
    // The span only views one of the static tables, so the lambda below can capture it by value
    // without copying the rows.
    const std::span<const TSzmFill> fills =
        Company == TSzmCompany::Zrt ? std::span<const TSzmFill>(ZrtMemberNonCashFills) : KftMemberNonCashFills;
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(Entry, u"NemPénzbeliHozzájárulás")),
                                        QString::fromUtf16(MemberNonCashItem),
                                        [fills](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, fills); });
    PlaceSzmBlock(Item, QString::fromUtf16(MemberNonCashLine), block);
    // Has to come before ProvisionTimeFills: the sentence is matched with its date placeholder,
    // and replacing that first would leave nothing to match.
    ApplySzmSentence(Item, ProvisionTime, SzmNodeValue(SzmNode(Entry, u"RendelkezésreBocsátásMódja")));
    FillSzmValues(Item, Entry, ProvisionTimeFills);
}

// The placeholders of MemberNonCashItem are not listed, because that text is defined in the code
// and never looked up in a template.
void AddSzmMemberNonCashStrings(TSzmTemplateStrings &S)
{
    S.Lines.append(QString::fromUtf16(MemberNonCashLine));
    AddSzmSentence(S, ProvisionTime);
    AddSzmStrings(S, ProvisionTimeFills);
}

// The two places are read from separate nodes and marked independently, so a contribution paid
// both ways gets both underlined. "számla" in SzolgáltatásMódja1 marks the bank account and
// "házipénztár" in SzolgáltatásMódja2 the cash desk. The company does not affect the result.
void FillSzmPaymentPlaces(QString &Item, const IXMLNode &Entry, TSzmCompany)
{
    ApplySzmSentence(Item, BankPayment, SzmNodeValue(SzmNode(Entry, u"Készpénz/SzolgáltatásMódja1")));
    ApplySzmSentence(Item, CashDeskPayment, SzmNodeValue(SzmNode(Entry, u"Készpénz/SzolgáltatásMódja2")));
}

void AddSzmPaymentPlaceStrings(TSzmTemplateStrings &S)
{
    AddSzmSentence(S, BankPayment);
    AddSzmSentence(S, CashDeskPayment);
}

} // namespace tv::templates
