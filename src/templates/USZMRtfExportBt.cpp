// The limited partnership's (Bt) contract: partners, assets and contributions, additional
// payment, profit and loss, the members' meeting, management and representation, the
// procurists and the final provisions.

#include "templates/USZMRtfExport.h"
#include "templates/USZMRtfExportForms.h"
#include "templates/USZMRtfExportTables.h"

#include "templates/URTFGeneratorCommon.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

namespace {

// Fills the clauses of one company form into an RTF text that lives in a single QString and is
// edited in place. FillBtSzmClauses runs the steps, which read nodes below the contract's A() and
// F() parts. Depending on the clause, a step underlines the stored alternative, replaces
// placeholders, or swaps a double-bracketed line for a block with one item per list entry. The
// tables at the top pair template text with XML paths, so their keys must match the template
// character by character, escapes included. BtSzmStrings lists these keys by template and has to
// follow changes to the tables.
constexpr char16_t GeneralPartnersLine[] = uR"(<<T\'e1rsas\'e1gBeltagjai>>\par)";
constexpr char16_t LimitedPartnersLine[] = uR"(<<T\'e1rsas\'e1gK\'fcltagjai>>\par)";

// The angle brackets are part of each key, so <Vagyon> does not match inside the longer key that
// also starts with Vagyon, and the row order is free. ValueOr rows print their filler when the XML
// value is empty, ValueOrTab rows print \tab.
constexpr TSzmFill AssetFills[] = {
    {uR"(<Vagyon>)", u"Összeg", ValueOr, Dots(18)},
    {uR"(<VagyonSz\'f6vegesen>)", u"Szövegesen", ValueOr, Dots(22)},
    {uR"(<VagyonK\'e9szp\'e9nz>)", u"Készpénz/Összeg", ValueOr, Ellipses(10)},
    {uR"(<VagyonK\'e9szp\'e9nzSz\'f6vegesen>)", u"Készpénz/Szövegesen", ValueOrTab},
    {uR"(<VagyonNemp\'e9nzbeli>)", u"NemPénzbeliHozzájárulás/Összeg", ValueOr, Ellipses(9, 1)},
    {uR"(<VagyonNemp\'e9nzbeliSz\'f6vegesen>)", u"NemPénzbeliHozzájárulás/Szövegesen", ValueOrTab},
};
// The leading \tab and the closing \par belong to the key. The block replaces the whole paragraph,
// so every item has to bring its own \tab and \par.
constexpr char16_t NonCashAssetsLine[] = uR"(\tab <<VagyonNemp\'e9nzbeliHozz\'e1j\'e1rul\'e1sok>>\par)";
constexpr char16_t NonCashAssetItem[] =
    uR"(\tab <NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1s>\~\~\'e9rt\'e9ke: <NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1s\'c9rt\'e9ke>\par )";
// Paths are relative to one entry of the list, not to the assets node that AssetFills starts from.
constexpr TSzmFill NonCashAssetFills[] = {
    {uR"(<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1s>)", u"Megnevezés", ValueOr, Dots(71)},
    {uR"(<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1s\'c9rt\'e9ke>)", u"Érték", ValueOrTab},
};

constexpr char16_t ContributionsLine[] = uR"(<<TagokVagyonihozz\'e1j\'e1rul\'e1sa>>\par)";
// Two amounts are read from a member's entry: Összeg directly below it, and the Összeg below
// Készpénz, which goes to the placeholder <Összetétel>. Swapping the paths would still print
// plausible figures.
constexpr TSzmFill ContributionFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
    {uR"(<\'d6sszeg>)", u"Összeg", ValueOrTab},
    {uR"(<\'d6sszet\'e9tel>)", u"Készpénz/Összeg", ValueOrTab},
    {uR"(<Rendelkez\'e9sreBocs\'e1t\'e1sIdeje>)", u"Készpénz/RendelkezésreBocsátásIdeje", ValueOrTab},
};
constexpr TSzmSentence PaymentPlace = {
    uR"(a t\'e1rsas\'e1g p\'e9nzforgalmi sz\'e1ml\'e1j\'e1ra / a t\'e1rsas\'e1g h\'e1zip\'e9nzt\'e1r\'e1ba)",
    nullptr,
    u"számla",
    uR"(\ul a t\'e1rsas\'e1g p\'e9nzforgalmi sz\'e1ml\'e1j\'e1ra\ulnone  / a t\'e1rsas\'e1g h\'e1zip\'e9nzt\'e1r\'e1ba)",
    u"házipénztár",
    uR"(a t\'e1rsas\'e1g p\'e9nzforgalmi sz\'e1ml\'e1j\'e1ra / \ul a t\'e1rsas\'e1g h\'e1zip\'e9nzt\'e1r\'e1ba\ulnone )",
};
// The first non-cash contribution of the member.
constexpr TSzmFill MemberNonCashFills[] = {
    {uR"(<NemP\'e9nzbeliN\'e9v>)", u"Megnevezés", ValueOr, Ellipses(8, 2)},
    {uR"(<NemP\'e9nzbeli\'c9rt\'e9k>)", u"Érték", ValueOr, Dots(28)},
    {uR"(<NPRendelkez\'e9sreBocs\'e1t\'e1sIdeje>)", u"RendelkezésreBocsátásIdeje", ValueOrTab},
};

// The stored text and the template text are separate keys and may differ: in a) the stored value
// ends with a comma, the printed one with a full stop. Each has to keep the exact form of its own
// source, including the place of \i0 in the template text.
constexpr TSzmChoice ProfitChoices[] = {
    {u"Érték", u"a vagyoni hozzájárulásuk arányában oszlik meg,",
     uR"(a)\~ \i0 a vagyoni hozz\'e1j\'e1rul\'e1suk ar\'e1ny\'e1ban oszlik meg.)"},
    {u"Érték",
     u"az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből egyik tagot sem lehet "
     u"kizárni:",
     uR"(b)\~ az \i0 al\'e1bbi ar\'e1nyban oszlik meg azzal, hogy a nyeres\'e9gb\'f5l vagy a vesztes\'e9g visel\'e9s\'e9b\'f5l egyik tagot sem lehet kiz\'e1rni:)"},
};
constexpr char16_t ProfitLine[] = uR"(\tab <<TagokNyeres\'e9geVesztes\'e9ge>>\par)";
// Both ratios come from the same entry as the name, so one item always shows the gain and loss
// share of one member.
constexpr TSzmFill ProfitFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
    {uR"(<Nyeres\'e9gMegoszt\'e1s\'e1nakAr\'e1nya>)", u"Arány", ValueOr, Dots(35)},
    {uR"(<Vesztes\'e9gVisel\'e9s\'e9nekAr\'e1nya>)", u"VeszteségArány", ValueOr, Dots(40)},
};

// Rows with the same path must stay next to each other, because MarkSzmChoices treats a change of
// path as a new question. Four questions are answered here, two rows each. The b) alternatives of
// the first three contain placeholders, so they match the template only while those are still
// unfilled.
constexpr TSzmChoice MeetingChoices[] = {
    {u"Gyakoriság", u"legalább egyszer", uR"(a) \i0 legal\'e1bb egyszer)"},
    {u"Gyakoriság", u"hónapi gyakorisággal",
     uR"(b) \i0 <Taggy\'fbl\'e9sGyakoris\'e1gH\'f3nap>  h\'f3napi gyakoris\'e1ggal)"},
    {u"Helyszín", u"székhelyére vagy telephelyére.", uR"(a) \i0 sz\'e9khely\'e9re vagy telephely\'e9re.)"},
    {u"Helyszín", u"címre.", uR"(b) \i0 <Taggy\'fbl\'e9sC\'edm> c\'edmre.)"},
    {u"Határozatképesség", u"több mint felét képviselő szavazásra jogosult tag",
     uR"(a) t\'f6bb mint fel\'e9t k\'e9pvisel\'f5 szavaz\'e1sra jogosult tag)"},
    {u"Határozatképesség", u"%-át képviselő szavazásra jogosult tag",
     uR"(b) <Szavaz\'e1sraJogosultSz\'e1zal\'e9k> %-\'e1t k\'e9pvisel\'f5 szavaz\'e1sra jogosult tag)"},
    {u"SzavazatMegosztása/Érték", u"minden tagnak azonos mértékű szavazata van.",
     uR"(a) \i0 minden tagnak azonos m\'e9rt\'e9k\'fb szavazata van.)"},
    {u"SzavazatMegosztása/Érték",
     u"a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legalább egy szavazata van:",
     uR"(b) \i0 a tagok az al\'e1bbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legal\'e1bb egy szavazata van:)"},
};
// These values belong to the b) alternatives. When a) was chosen and no value is stored, the
// filler is printed there, so the b) text still reads as an open blank.
constexpr TSzmFill MeetingFills[] = {
    {uR"(<Taggy\'fbl\'e9sGyakoris\'e1gH\'f3nap>)", u"Hónap", ValueOr, Ellipses(9, 1)},
    {uR"(<Taggy\'fbl\'e9sC\'edm>)", u"TagoltCím", AddressOr, Ellipses(38)},
    {uR"(<Szavaz\'e1sraJogosultSz\'e1zal\'e9k>)", u"HatározatképességSzázalék", ValueOr, Ellipses(1)},
};
constexpr char16_t VotesLine[] = uR"(\tab <<TagokSzavazatsz\'e1ma>>\par)";
// Backslashes inside the raw literals are RTF control words. The line ends therefore come from the
// ordinary literals in between, as \r\n inside a raw literal would be four characters of text.
constexpr char16_t VoteItem[] = uR"(\tab N\'e9v (C\'e9gn\'e9v): <N\'e9v>\par)"
                                u"\r\n" uR"(\tab szavazat sz\'e1ma: <SzavazatSz\'e1ma>\par)"
                                u"\r\n" uR"(\par)" u"\r\n";
constexpr TSzmFill VoteFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
    {uR"(<SzavazatSz\'e1ma>)", u"SzavazatSzám", ValueOrTab},
};

// The mandate sentence, three times in the template with its markers, once in each item.
#define SZM_MANDATE uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban / munkaviszonyban l\'e1tja el.)"
// Macros are used because adjacent literals can be joined at compile time, which the rows below
// need to put a digit before the sentence; a constexpr array could not be joined that way.
#define SZM_MANDATE_1 uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t \ul megb\'edz\'e1si jogviszonyban\ulnone  / munkaviszonyban l\'e1tja el.)"
#define SZM_MANDATE_2 uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban / \ul munkaviszonyban\ulnone  l\'e1tja el.)"
// For the sentence inside a list item, which has no digit before it. An unknown value leaves the
// item's sentence as it is.
constexpr TSzmSentence Mandate = {SZM_MANDATE, nullptr, u"megbízási jogviszonyban", SZM_MANDATE_1,
                                  u"munkaviszonyban", SZM_MANDATE_2};
// The digit tells apart three otherwise equal sentences in the main template. Both copies and the
// plain form lack it, so applying the row removes the digit even when no mandate is stored.
constexpr TSzmSentence Mandate1 = {u"1" SZM_MANDATE, SZM_MANDATE, u"megbízási jogviszonyban", SZM_MANDATE_1,
                                   u"munkaviszonyban", SZM_MANDATE_2};
// Digit 3 goes with the third management alternative, c), just as 1 goes with a) and 5 with e).
// Alternatives b) and d) are lists, and their items use Mandate.
constexpr TSzmSentence Mandate3 = {u"3" SZM_MANDATE, SZM_MANDATE, u"megbízási jogviszonyban", SZM_MANDATE_1,
                                   u"munkaviszonyban", SZM_MANDATE_2};
constexpr TSzmSentence Mandate5 = {u"5" SZM_MANDATE, SZM_MANDATE, u"megbízási jogviszonyban", SZM_MANDATE_1,
                                   u"munkaviszonyban", SZM_MANDATE_2};
#undef SZM_MANDATE
#undef SZM_MANDATE_1
#undef SZM_MANDATE_2

// In e) the stored text says üzletvezetésre while the template says ügyvezetésre. Both are search
// keys, so making them alike would stop the alternative from being underlined.
constexpr TSzmChoice ManagementChoices[] = {
    {u"Érték", u"minden beltag időbeli korlátozás nélkül jogosult,",
     uR"(a) \tab\i0 minden beltag id\'f5beli korl\'e1toz\'e1s n\'e9lk\'fcl jogosult.)"},
    {u"Érték", u"az alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül jogosult(ak):",
     uR"(b) \tab az \i0 al\'e1bbi beltag(ok) \'e9s/vagy k\'fcltag(ok) id\'f5beli korl\'e1toz\'e1s n\'e9lk\'fcl jogosult(ak):)"},
    {u"Érték", u"minden beltag határozott ideig jogosult,",
     uR"(c) \tab\i0 minden beltag hat\'e1rozott ideig jogosult,)"},
    {u"Érték", u"az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):",
     uR"(d) \tab\i0 az al\'e1bbi beltag(ok) \'e9s/vagy k\'fcltag(ok) hat\'e1rozott ideig jogosult(ak):)"},
    {u"Érték",
     u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás nélkül jogosult:",
     uR"(e) \tab\i0 az al\'e1bbi, egyetlen \'fcgyvezet\'e9sre \'e9s k\'e9pviseletre jogosult tag, id\'f5beli korl\'e1toz\'e1s n\'e9lk\'fcl jogosult:)"},
};
// Each path starts with the branch of one alternative: the first for a), the next two for c), the
// rest for e). The branches that hold no data print \tab.
constexpr TSzmFill ManagementFills[] = {
    {uR"(<\'dczletvezet\'e9sJogviszonyKezdete>)", u"MindenTagKorlátozásNélkülJogosult/JogviszonyKezdete", ValueOrTab},
    {uR"(<BeltagHat\'e1rozottIdej\'fbJogosults\'e1gKezdete>)", u"MindenBeltagHatározottIdeigJogosult/JogviszonyKezdete",
     ValueOrTab},
    {uR"(<BeltagHat\'e1rozottIdej\'fbJogosults\'e1gV\'e9ge>)", u"MindenBeltagHatározottIdeigJogosult/JogviszonyVége",
     ValueOrTab},
    {uR"(<Korl\'e1toz\'e1sN\'e9lk\'fcliTagNeve>)", u"IdőbeliKorlátozásNélkülJogosultSzemély/Név", ValueOrTab},
    {uR"(<JogiSzem\'e9lyTag\'c1ltalKijel\'f6ltNeve>)", u"IdőbeliKorlátozásNélkülJogosultSzemély/Személymutató/Név",
     ValueOrTab},
    {uR"(<JogiSzem\'e9lyTag\'c1ltalKijel\'f6ltLakc\'edme>)",
     u"IdőbeliKorlátozásNélkülJogosultSzemély/Személymutató/Lakóhely/TagoltCím", AddressOrTab},
    {uR"(<JogiSzem\'e9lyTag\'c1ltalKijel\'f6ltJogviszonyKezdete>)",
     u"IdőbeliKorlátozásNélkülJogosultSzemély/JogviszonyKezdete", ValueOrTab},
};
// The \super\tab\nosupersub prefix is part of the paragraph to be replaced and therefore of the
// key; the item template has to supply its own formatting.
constexpr char16_t UnlimitedLine[] = uR"(\super\tab\nosupersub <<Korl\'e1toz\'e1sN\'e9lk\'fcliTagok>>\par)";
constexpr char16_t FixedTermLine[] = uR"(\super\tab\nosupersub <<Hat\'e1rozottIdej\'fbTagok>>\par)";
// One table serves both item templates. The row for JogviszonyVége has no placeholder in the
// template for unlimited members, and FillSzmValues skips a row whose key is absent.
constexpr TSzmFill AuthorisedFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
    {uR"(<Term\'e9szetesSzem\'e9lyNeve>)", u"Személymutató/Név", ValueOrTab},
    {uR"(<Lakc\'edm>)", u"Személymutató/Lakóhely/TagoltCím", AddressOrTab},
    {uR"(<JogviszonyKezdete>)", u"JogviszonyKezdete", ValueOrTab},
    {uR"(<JogviszonyV\'e9ge>)", u"JogviszonyVége", ValueOrTab},
};

// Trailing spaces and the \super at the end are part of the keys. An editor that trims them would
// break the match without any compile error.
constexpr TSzmChoice PublicationChoices[] = {
    {u"KözzétételMódja/Érték", u"a Cégközlönyben", uR"(a)\~ \i0 a C\'e9gk\'f6zl\'f6nyben )"},
    {u"KözzétételMódja/Érték", u"a társaság honlapján", uR"(b)\~ \i0 a t\'e1rsas\'e1g honlapj\'e1n\super )"},
};
constexpr TSzmFill FinalFills[] = {
    {uR"(<Kelt>)", u"Kelt", ValueOr, Ellipses(29, 1)},
};
constexpr char16_t SignaturesLine[] = uR"(\tab <<TagokAl\'e1\'edr\'e1sa>>\par)";

// The list becomes one item per entry, numbered by position. The numbers start at 1 here and again
// at 1 for the limited partners, because each list is counted by itself.
void FillBtSzmGeneralPartners(QString &Rtf, const TSzmContract &C)
{
    PlaceSzmMemberBlock(Rtf, SzmNode(C.F(), u"BetétiTársaságBeltagja"), u"06_bt_beltag_szm_rtfexport"_s,
                        GeneralPartnersLine, TSzmNumber::Position);
}

void FillBtSzmLimitedPartners(QString &Rtf, const TSzmContract &C)
{
    PlaceSzmMemberBlock(Rtf, SzmNode(C.F(), u"BetétiTársaságKültagja"), u"06_bt_kultag_szm_rtfexport"_s,
                        LimitedPartnersLine, TSzmNumber::Position);
}

// Single amounts are replaced directly in the document, while the list of non-cash items is built
// apart and put in afterwards.
void FillBtSzmAssets(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode v = SzmNode(C.A(), u"TársaságVagyona");
    FillSzmValues(Rtf, v, AssetFills);
    // The item text comes from the code and not from a template file, so there is no entry for it
    // in BtSzmStrings.
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(v, u"NemPénzbeliHozzájárulás/Felsorolás")),
                                        QString::fromUtf16(NonCashAssetItem),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, NonCashAssetFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(NonCashAssetsLine), block);
}

// Every member's item is completed in its own copy before the block enters the document. Short
// keys such as <Név> recur in several item templates and would be ambiguous in the joined text.
void FillBtSzmContributions(QString &Rtf, const TSzmContract &C)
{
    // Loaded once and reused for all members.
    const QString item = LoadRtfTemplate(u"06_bt_tagok_vagyoni_hozzajarulasa_szm_rtfexport"_s);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(C.A(), u"TagokTörzsbetétje")), item,
                                        [](QString &I, const IXMLNode &E, int Index) {
                                            // The position is zero-based and printed plus one, so
                                            // the first member gets 1 whatever number the entry
                                            // itself may carry.
                                            I = ReplacePlaceholder(I, u"<S>"_s,
                                                                   SzmRunningNumber(E, Index, TSzmNumber::Position));
                                            FillSzmValues(I, E, ContributionFills);
                                            // The value számla underlines the bank account and
                                            // házipénztár the cash desk; anything else leaves both
                                            // open.
                                            ApplySzmSentence(I, PaymentPlace,
                                                             SzmNodeValue(SzmNode(E, u"Készpénz/SzolgáltatásMódja1")));
                                            // The item has room for a single non-cash
                                            // contribution, so the first entry is taken. Without
                                            // one, SzmFirstEntry gives a null node and the fields
                                            // fall back to dots, ellipses and a tab.
                                            FillSzmValues(I, SzmFirstEntry(SzmNode(E, u"NemPénzbeliHozzájárulás")),
                                                          MemberNonCashFills);
                                        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(ContributionsLine), block);
}

// The chosen rule is underlined first, then the list of shares is placed. The list is built from
// the stored entries whichever rule was chosen.
void FillBtSzmProfitAndLoss(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode n = SzmNode(C.A(), u"NyereségFelosztása");
    MarkSzmChoices(Rtf, n, ProfitChoices);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(n, u"Felsorolás")),
                                        LoadRtfTemplate(u"06_bt_tagok_nyeresege_vesztesege_szm_rtfexport"_s),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, ProfitFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(ProfitLine), block);
}

// The alternatives have to be marked before the values go in. For a stored "hónapi gyakorisággal"
// the search text contains the month placeholder; once that had been replaced by, say, 6, the
// alternative would no longer be found and would stay without underline.
void FillBtSzmMembersMeeting(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode g = SzmNode(C.F(), u"TagokGyűlése");
    MarkSzmChoices(Rtf, g, MeetingChoices);
    // The placeholders are still inside the text that was just underlined, so the filled-in month,
    // address or percentage ends up underlined together with its alternative.
    FillSzmValues(Rtf, g, MeetingFills);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(g, u"SzavazatMegosztása/Felsorolás")),
                                        QString::fromUtf16(VoteItem),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, VoteFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(VotesLine), block);
}

// Builds one of the two lists of authorised members. List, item template and target line vary,
// while the fill table and the mandate sentence are shared.
void FillAuthorisedBlock(QString &Rtf, const IXMLNode &List, const QString &Template, const char16_t *Line)
{
    const QString block = BuildSzmBlock(SzmEntries(List), LoadRtfTemplate(Template), [](QString &I, const IXMLNode &E, int) {
        FillSzmValues(I, E, AuthorisedFills);
        // Applied to the item and not to the document, so the value of one member cannot change
        // another member's sentence.
        ApplySzmSentence(I, Mandate, SzmNodeValue(SzmNode(E, u"MegbízásMódja")));
    });
    PlaceSzmBlock(Rtf, QString::fromUtf16(Line), block);
}

// Works through the five alternatives: the fill table and the digit-marked sentences serve a), c)
// and e), the two blocks serve b) and d).
void FillBtSzmManagement(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode m = SzmNode(C.F(), u"BetétiTársaságÜzletvezetésKépviselet");
    MarkSzmChoices(Rtf, m, ManagementChoices);
    FillSzmValues(Rtf, m, ManagementFills);
    // Runs even when this alternative was not chosen, since it also takes the digit 1 out of the
    // text.
    ApplySzmSentence(Rtf, Mandate1, SzmNodeValue(SzmNode(m, u"MindenTagKorlátozásNélkülJogosult/MegbízásMódja")));
    FillAuthorisedBlock(Rtf, SzmNode(m, u"IdőbeliKorlátozásNélkülJogosultak"),
                        u"06_bt_korlatozas_nelkuli_tagok_szm_rtfexport"_s, UnlimitedLine);
    ApplySzmSentence(Rtf, Mandate3, SzmNodeValue(SzmNode(m, u"MindenBeltagHatározottIdeigJogosult/MegbízásMódja")));
    FillAuthorisedBlock(Rtf, SzmNode(m, u"HatározottIdeigJogosultak"), u"06_bt_hatarozott_ideju_tagok_szm_rtfexport"_s,
                        FixedTermLine);
    // The items placed above contain the same sentence without a digit. As the key here starts
    // with 5, it finds the template's own sentence and not one of theirs.
    ApplySzmSentence(Rtf, Mandate5,
                     SzmNodeValue(SzmNode(m, u"IdőbeliKorlátozásNélkülJogosultSzemély/MegbízásMódja")));
}

// Marks the place of publication, fills in the date and closes with the signatures of all partners
// and the countersignature.
void FillBtSzmFinalProvisions(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode z = SzmNode(C.A(), u"ZáróRendelkezések");
    MarkSzmChoices(Rtf, z, PublicationChoices);
    FillSzmValues(Rtf, z, FinalFills);
    // General partners sign first, then limited partners, each in the order of the XML list.
    // Members without a name get no signature item.
    QList<IXMLNode> members = SzmEntries(SzmNode(C.F(), u"BetétiTársaságBeltagja"));
    members += SzmEntries(SzmNode(C.F(), u"BetétiTársaságKültagja"));
    PlaceSzmBlock(Rtf, QString::fromUtf16(SignaturesLine), SzmSignatureBlock(members));
    FillSzmCounterSignature(Rtf, C);
}

} // namespace

// Expects a text in which the shared clauses are already filled, as Generate does it. Procurists
// are called from here because FillSzmCommonClauses leaves them to the company form.
void FillBtSzmClauses(QString &Rtf, const TSzmContract &C)
{
    FillBtSzmGeneralPartners(Rtf, C);
    FillBtSzmLimitedPartners(Rtf, C);
    FillBtSzmAssets(Rtf, C);
    FillBtSzmContributions(Rtf, C);
    FillSzmAdditionalPayment(Rtf, C, TSzmForm_Bt);
    FillBtSzmProfitAndLoss(Rtf, C);
    FillBtSzmMembersMeeting(Rtf, C);
    FillBtSzmManagement(Rtf, C);
    FillSzmProcurists(Rtf, C);
    FillBtSzmFinalProvisions(Rtf, C);
}

// Returns one record for the main template and one for each item template this form loads, with
// the texts searched for in it. The joint signatory template is not among them, as
// SzmTemplateStrings adds it once for all forms.
QList<TSzmTemplateStrings> BtSzmStrings()
{
    TSzmTemplateStrings full;
    full.Template = u"06_bt_szm_rtfexport"_s;
    AddSzmCommonStrings(full);
    // Lines replaced by blocks are kept apart from the placeholders that take a single value.
    full.Lines << QString::fromUtf16(GeneralPartnersLine) << QString::fromUtf16(LimitedPartnersLine)
               << QString::fromUtf16(NonCashAssetsLine) << QString::fromUtf16(ContributionsLine)
               << QString::fromUtf16(ProfitLine) << QString::fromUtf16(VotesLine) << QString::fromUtf16(UnlimitedLine)
               << QString::fromUtf16(FixedTermLine) << QString::fromUtf16(SignaturesLine);
    AddSzmStrings(full, AssetFills);
    AddSzmAdditionalPaymentStrings(full, TSzmForm_Bt);
    AddSzmStrings(full, ProfitChoices);
    AddSzmStrings(full, MeetingChoices);
    AddSzmStrings(full, MeetingFills);
    AddSzmStrings(full, ManagementChoices);
    AddSzmStrings(full, ManagementFills);
    AddSzmStrings(full, PublicationChoices);
    AddSzmStrings(full, FinalFills);
    // Only the three sentences with a digit belong to the main template; the one without is
    // registered with the item templates below.
    AddSzmSentence(full, Mandate1);
    AddSzmSentence(full, Mandate3);
    AddSzmSentence(full, Mandate5);

    // Both partner templates have the same eight keys. They repeat those replaced by
    // PlaceSzmMemberBlock and FillSzmPersonOrFirm, so a key added there has to be added here too.
    auto partner = [](const QString &Name) {
        TSzmTemplateStrings s;
        s.Template = Name;
        s.Placeholders << u"<S>"_s << uR"(<N\'e9v>)"_s << uR"(<Lakc\'edm>)"_s << uR"(<C\'e9gN\'e9v>)"_s
                       << uR"(<C\'e9gjegyz\'e9ksz\'e1m>)"_s << uR"(<Sz\'e9khely>)"_s
                       << uR"(<K\'e9pviseletreJogosultNeve>)"_s << uR"(<K\'e9pviseletreJogosultLakc\'edm>)"_s;
        return s;
    };
    TSzmTemplateStrings contribution;
    contribution.Template = u"06_bt_tagok_vagyoni_hozzajarulasa_szm_rtfexport"_s;
    contribution.Placeholders << u"<S>"_s;
    AddSzmStrings(contribution, ContributionFills);
    // The first non-cash contribution is printed within the member's item, so its keys belong to
    // this template and not to the main one.
    AddSzmStrings(contribution, MemberNonCashFills);
    AddSzmSentence(contribution, PaymentPlace);
    TSzmTemplateStrings profit;
    profit.Template = u"06_bt_tagok_nyeresege_vesztesege_szm_rtfexport"_s;
    AddSzmStrings(profit, ProfitFills);
    // End tells whether the template has a placeholder for the end of the term: false for members
    // without a time limit, true for those with a fixed term.
    auto authorised = [](const QString &Name, bool End) {
        TSzmTemplateStrings s;
        s.Template = Name;
        // The rows are filtered by path, not by position, so the table can be reordered freely.
        // Renaming the path JogviszonyVége requires the same change here.
        for (const TSzmFill &r : AuthorisedFills)
            if (End || QStringView(r.Path) != u"JogviszonyVége")
                s.Placeholders.append(QString::fromUtf16(r.Placeholder));
        AddSzmSentence(s, Mandate);
        return s;
    };
    return {full,
            partner(u"06_bt_beltag_szm_rtfexport"_s),
            partner(u"06_bt_kultag_szm_rtfexport"_s),
            contribution,
            profit,
            authorised(u"06_bt_korlatozas_nelkuli_tagok_szm_rtfexport"_s, false),
            authorised(u"06_bt_hatarozott_ideju_tagok_szm_rtfexport"_s, true)};
}

} // namespace tv::templates
