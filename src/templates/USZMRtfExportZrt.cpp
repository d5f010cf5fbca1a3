// The closed company limited by shares' (Zrt) statutes: shareholders, share capital and
// shares, contributions, additional payment, share transfer, interim dividend, the
// general meeting, the board and the chief executive, the procurists, the supervisory
// board and the final provisions.

#include "templates/USZMRtfExport.h"
#include "templates/USZMRtfExportForms.h"
#include "templates/USZMRtfExportTables.h"

#include "templates/URTFGeneratorCommon.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

namespace {

constexpr char16_t ShareholdersLine[] = uR"(<<T\'e1rsas\'e1gTagjai>>\par)";

// The Kft file has a table of the same name with other rows; the unnamed namespaces keep the two
// apart. Paths are read below TársaságVagyona. The two issue-value placeholders near the end also
// occur inside an alternative of CapitalChoices, which is why this table is applied after the
// choices.
constexpr TSzmFill CapitalFills[] = {
    {uR"(<AlapT\'f5ke>)", u"Összeg", ValueOrTab},
    {uR"(<AlapT\'f5keSz\'f6veges>)", u"Szövegesen", ValueOrTab},
    {uR"(<AlapT\'f5keK\'e9szp\'e9nz>)", u"Készpénz/Összeg", ValueOr, Dots(23)},
    {uR"(<AlapT\'f5keK\'e9szp\'e9nzSz\'f6veges>)", u"Készpénz/Szövegesen", ValueOrTab},
    {uR"(<AlapT\'f5keK\'e9szp\'e9nzSz\'e1zal\'e9k>)", u"Készpénz/TörzstőkeSzázalék", ValueOr, Dots(9)},
    {uR"(<AlapT\'f5keK\'e9szp\'e9nzBefizetett>)", u"Készpénz/AlapításkorBefizetettÖsszeg", ValueOr, Dots(23)},
    {uR"(<AlapT\'f5keK\'e9szp\'e9nzBefizetettSz\'e1zal\'e9k>)", u"Készpénz/AlapításkorBefizetettSzázalék", ValueOr,
     Dots(12)},
    {uR"(<AlapT\'f5keNemP\'e9nzbeli>)", u"NemPénzbeliHozzájárulás/Összeg", ValueOrTab},
    {uR"(<AlapT\'f5keNemP\'e9nzbeliSz\'f6veges>)", u"NemPénzbeliHozzájárulás/Szövegesen", ValueOrTab},
    {uR"(<AlapT\'f5keNemP\'e9nzbeliSz\'e1zal\'e9k>)", u"NemPénzbeliHozzájárulás/TörzstőkeSzázalék", ValueOr, Dots(9)},
    {uR"(<Rendelkez\'e9sreBocs\'e1tott\'d6sszeg>)", u"NemPénzbeliHozzájárulás/AlapításkorBefizetettÖsszeg", ValueOr,
     Dots(6)},
    {uR"(<Rendelkez\'e9sreBocs\'e1tott\'d6sszegSz\'e1zal\'e9k>)", u"NemPénzbeliHozzájárulás/AlapításkorBefizetettSzázalék",
     ValueOr, Dots(5)},
    {uR"(<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1st\'c9rt\'e9kel\'f5Neve>)", u"Könyvvizsgáló/Személymutató/Név", ValueOrTab},
    {uR"(<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1st\'c9rt\'e9kel\'f5C\'edme>)", u"Könyvvizsgáló/Személymutató/Lakóhely/TagoltCím",
     AddressOrTab},
    {uR"(<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1st\'c9rt\'e9kel\'f5C\'e9g>)", u"Könyvvizsgáló/Cégmutató/CégAzonosító/Név",
     ValueOrTab},
    {uR"(<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1st\'c9rt\'e9kel\'f5C\'e9gjegyz\'e9ksz\'e1ma>)",
     u"Könyvvizsgáló/Cégmutató/CégAzonosító/Cégjegyzékszám", ValueOrTab},
    {uR"(<NemP\'e9nzbeliHozz\'e1j\'e1rul\'e1st\'c9rt\'e9kel\'f5Sz\'e9khelye>)",
     u"Könyvvizsgáló/Cégmutató/CégAzonosító/TagoltCím", AddressOrTab},
    {uR"(<T\'f6rzsR\'e9szv\'e9nyDarab>)", u"Részvények/TörzsrészvényekSzáma", ValueOrTab},
    {uR"(<T\'f6rzsR\'e9szv\'e9nyN\'e9v\'e9rt\'e9k>)", u"Részvények/TörzsrészvényekNévértéke", ValueOr, Dots(12)},
    {uR"(<R\'e9szv\'e9nyKibocs\'e1t\'e1si\'c9rt\'e9ke>)", u"Részvények/KibocsátásiÉrtékeÖsszeg", ValueOr, Dots(23)},
    {uR"(<R\'e9szv\'e9nyKibocs\'e1t\'e1si\'c9rt\'e9keSz\'f6veges>)", u"Részvények/KibocsátásiÉrtékeSzövegesen",
     ValueOrTab},
};
// The last row is selected by the bare letter b, whereas the other rows are selected by words of
// their sentence. It also holds two placeholders of CapitalFills, for the amount in figures and in
// words, so it can be matched only before those are filled.
constexpr TSzmChoice CapitalChoices[] = {
    {u"KönyvvizsgálóIgénybevétel", u"jelen alapszabály melléklete,",
     uR"(a) \i0 jelen alapszab\'e1ly mell\'e9klete, \'e9s a nem p\'e9nzbeli vagyoni hozz\'e1j\'e1rul\'e1s el\'f5zetes fel\'fclvizsg\'e1lat\'e1t)"},
    {u"KönyvvizsgálóIgénybevétel", u"készítésére nem kerül sor.", uR"(b) \i0 k\'e9sz\'edt\'e9s\'e9re nem ker\'fcl sor.)"},
    {u"Részvények/ElőállításánakMódja", u"nyomdai úton történik.", uR"(a) \i0 nyomdai \'faton t\'f6rt\'e9nik.)"},
    {u"Részvények/ElőállításánakMódja", u"dematerializált módon történik.",
     uR"(b) \i0 dematerializ\'e1lt m\'f3don t\'f6rt\'e9nik.)"},
    {u"Részvények/KibocsátásiÉrtéke", u"megegyezik a részvények névértékével.",
     uR"(a) \i0 megegyezik a r\'e9szv\'e9nyek n\'e9v\'e9rt\'e9k\'e9vel.)"},
    {u"Részvények/KibocsátásiÉrtéke", u"b",
     uR"(b) \i0 <R\'e9szv\'e9nyKibocs\'e1t\'e1si\'c9rt\'e9ke> Ft, azaz <R\'e9szv\'e9nyKibocs\'e1t\'e1si\'c9rt\'e9keSz\'f6veges> \~forint.)"},
};
// The share-value sentences, twice each in the template: once for the cash part (1),
// once for the non-cash part (2).
#define SZM_NOMINAL(N)                                                                                             \
    {uR"(()" #N uR"(i) \i0 n\'e9v\'e9rt\'e9k\'e9nek.)", uR"((i) \i0 n\'e9v\'e9rt\'e9k\'e9nek.)", u"névértékének",         \
     uR"(\ul (i) \i0 n\'e9v\'e9rt\'e9k\'e9nek.\ulnone )"}
// #N turns the argument into a string, and the neighbouring literals join into one UTF-16 string.
// SZM_ISSUE(1) thus searches for text beginning (1ii), while both replacement texts begin with
// plain (ii), so the digit that tells the groups apart is gone from them.
#define SZM_ISSUE(N)                                                                                               \
    {uR"(()" #N uR"(ii) \i0 kibocs\'e1t\'e1si \'e9rt\'e9k\'e9nek.)", uR"((ii) \i0 kibocs\'e1t\'e1si \'e9rt\'e9k\'e9nek.)",  \
     u"kibocsátási értékének.", uR"(\ul (ii) \i0 kibocs\'e1t\'e1si \'e9rt\'e9k\'e9nek.\ulnone )"}
// Expands to the sentences beginning (1i) and (1ii). The closing bracket keeps the first from
// being found within the second, and the digit keeps both from matching the non-cash pair, which
// begins (2i) and (2ii).
constexpr TSzmSentence CashValueSentences[] = {SZM_NOMINAL(1), SZM_ISSUE(1)};
constexpr TSzmSentence NonCashValueSentences[] = {SZM_NOMINAL(2), SZM_ISSUE(2)};
#undef SZM_NOMINAL
#undef SZM_ISSUE

constexpr char16_t ContributionsLine[] = uR"(<<TagokT\'f6rzsbet\'e9tje>>\par)";
constexpr TSzmFill ContributionFills[] = {
    {uR"(<VagyoniHozz\'e1j\'e1rul\'e1s\'d6sszeg>)", u"Összeg", ValueOrTab},
    {uR"(<VagyoniHozz\'e1j\'e1rul\'e1sK\'e9szp\'e9nz>)", u"Készpénz/Összeg", ValueOrTab},
    {uR"(<C\'e9gbejegyz\'e9sigSzolg\'e1ltatand\'f3\'d6sszeg>)", u"Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg", ValueOr,
     Ellipses(5)},
};
// The three counts are read below RészvényekSzáma of the same entry as the contribution, after the
// non-cash part of the item has been filled.
constexpr TSzmFill ShareCountFills[] = {
    {uR"(<R\'e9szv\'e9nyekSz\'e1maP\'e9nzbeliHozz\'e1j\'e1rul\'e1sUt\'e1n>)", u"RészvényekSzáma/PénzbeliHozzájárulásUtán",
     ValueOrTab},
    {uR"(<R\'e9szv\'e9nyekSz\'e1maNemP\'e9nzbeliHozz\'e1j\'e1rul\'e1sUt\'e1n>)",
     u"RészvényekSzáma/NemPénzbeliHozzájárulásUtán", ValueOrTab},
    {uR"(<R\'e9szv\'e9nyekSz\'e1ma\'d6sszesen>)", u"RészvényekSzáma/Összesen", ValueOrTab},
};
// Not a list item but the point that follows the list, so its number depends on how many items
// there are: after three entries it becomes 6.4, and with none 6.1.
constexpr char16_t NextPoint[] = u"6.<S>";
constexpr TSzmFill PaymentDeadlineFills[] = {
    {uR"(<AlapT\'f5keK\'e9szp\'e9nzBefizet\'e9siHat\'e1rid\'f5>)", u"TörzsbetétekHatárideje/PénzbeliHozzájárulás", ValueOr,
     Dots(12)},
};

// The stored words answer whether there is a restriction: nem marks the row saying that no consent
// is needed, igen the row saying that it is. The section sign in the second text is the escape
// \'a7 and has to stay in that form to match.
constexpr TSzmChoice ShareTransferChoices[] = {
    {u"Korlátozás", u"nem", uR"(a)\~ \i0 a r\'e9szv\'e9nyt\'e1rsas\'e1g beleegyez\'e9s\'e9re nincs sz\'fcks\'e9g.)"},
    {u"Korlátozás", u"igen",
     uR"(b)\~ \i0 a r\'e9szv\'e9nyt\'e1rsas\'e1g beleegyez\'e9s\'e9re van sz\'fcks\'e9g, amelyet az igazgat\'f3s\'e1g (vez\'e9rigazgat\'f3) a Ptk. 3:220. \'a7-\'e1ban meghat\'e1rozott m\'f3don ad meg.)"},
};
constexpr TSzmFill ShareTransferFills[] = {
    {uR"(<T\'e1rsas\'e1giBeleegyez\'e9sMegtagad\'e1s\'e1nakOkai>)", u"MegtagadásOka", ValueOr, Dots(51)},
};

// Five questions, told apart by path, with three rows for Megismételt. The alternatives for the
// monthly frequency and the address contain placeholders of MeetingFills, one followed by a space
// and \~, the other by \~ alone. In the row on written decisions \i0 runs straight into the next
// escape, with no space between.
constexpr TSzmChoice MeetingChoices[] = {
    {u"KözgyűlésPeriódus/Érték", u"legalább egyszer", uR"(a) \i0 legal\'e1bb egyszer)"},
    {u"KözgyűlésPeriódus/Érték", u"hónapi gyakorisággal",
     uR"(b) \i0 <K\'f6zgy\'fbl\'e9sGyakoris\'e1gH\'f3nap> \~h\'f3napi gyakoris\'e1ggal)"},
    {u"KözgyűlésHelyszíne/Érték", u"székhelyére vagy telephelyére", uR"(a) \i0 sz\'e9khely\'e9re vagy telephely\'e9re.)"},
    {u"KözgyűlésHelyszíne/Érték", u"címre.", uR"(b) \i0 <K\'f6zgy\'fbl\'e9sC\'edm>\~c\'edmre.)"},
    {u"MeghívásMódja/Érték", u"postai úton", uR"(a)\~ \i0 postai \'faton)"},
    {u"MeghívásMódja/Érték", u"elektronikus úton", uR"(b)\~ \i0 elektronikus \'faton)"},
    {u"HatározatMódja/Érték", u"ülés tartásával", uR"(a)\~ \i0 \'fcl\'e9s tart\'e1s\'e1val)"},
    {u"HatározatMódja/Érték", u"írásbeli döntéshozatallal", uR"(b)\~ \i0\'edr\'e1sbeli d\'f6nt\'e9shozatallal is)"},
    {u"Megismételt", u"a közgyűlés napjára is összehívható.",
     uR"(a) \i0 a k\'f6zgy\'fbl\'e9s napj\'e1ra is \'f6sszeh\'edvhat\'f3.)"},
    {u"Megismételt", u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze.",
     uR"(b) \i0 az eredeti id\'f5pontot legfeljebb huszonegy nappal k\'f6vet\'f5 id\'f5pontra h\'edvhat\'f3 \'f6ssze.)"},
    {u"Megismételt",
     u"az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze.",
     uR"(c) \i0 az eredeti id\'f5pontot legal\'e1bb h\'e1rom \'e9s legfeljebb huszonegy nappal k\'f6vet\'f5 id\'f5pontra h\'edvhat\'f3 \'f6ssze.)"},
};
constexpr TSzmFill MeetingFills[] = {
    {uR"(<K\'f6zgy\'fbl\'e9sGyakoris\'e1gH\'f3nap>)", u"KözgyűlésPeriódus/Hónapok", ValueOrTab},
    {uR"(<K\'f6zgy\'fbl\'e9sC\'edm>)", u"KözgyűlésHelyszíne/TagoltCím", AddressOrTab},
};
constexpr TSzmSentence Convener = {
    uR"(A k\'f6zgy\'fbl\'e9st a vez\'e9rigazgat\'f3/igazgat\'f3s\'e1g h\'edvja \'f6ssze.)", nullptr, u"a vezérigazgató",
    uR"(A k\'f6zgy\'fbl\'e9st \ul a vez\'e9rigazgat\'f3\ulnone /igazgat\'f3s\'e1g h\'edvja \'f6ssze.)", u"az igazgatóság",
    uR"(A k\'f6zgy\'fbl\'e9st a vez\'e9rigazgat\'f3/\ul igazgat\'f3s\'e1g\ulnone  h\'edvja \'f6ssze.)"};

// The first stored value is also the beginning of the second: igazgatóság, then igazgatóság
// kinevezésére nem kerül sor. The values have to stay spelled out in full so that the two cases
// can be told apart.
constexpr TSzmChoice BoardChoices[] = {
    {u"Érték", u"igazgatóság",
     uR"(a)\~ \i0 igazgat\'f3s\'e1g m\'fbk\'f6dik \'e9s a t\'e1rsas\'e1got az igazgat\'f3s\'e1g tagjai k\'e9pviselik.)"},
    {u"Érték", u"igazgatóság kinevezésére nem kerül sor",
     uR"(b)\~ \i0 igazgat\'f3s\'e1g kinevez\'e9s\'e9re nem ker\'fcl sor, az igazgat\'f3s\'e1g jogait vez\'e9rigazgat\'f3 gyakorolja, \'e9s a vez\'e9rigazgat\'f3 k\'e9pviseli a t\'e1rsas\'e1got.)"},
};
constexpr char16_t BoardLine[] = uR"(<<Igazgat\'f3s\'e1gTagjai>>\par)";
// Single brackets, unlike the list markers: this place takes one item, not a list. The text still
// includes \par, as the other lines do.
constexpr char16_t ChiefExecutiveLine[] = uR"(<Vez\'e9rigazgat\'f3>\par)";
constexpr TSzmChoice BoardTermChoices[] = {
    {u"MegbízásIdeje/Érték", u"határozott időre,", uR"(a) \i0 hat\'e1rozott id\'f5re,)"},
    {u"MegbízásIdeje/Érték", u"határozatlan időre", uR"(b) \i0 hat\'e1rozatlan id\'f5re)"},
};
constexpr TSzmFill BoardMemberFills[] = {
    {uR"(<N\'e9v>)", u"Személymutató/Név", ValueOrTab},
    {uR"(<Lakc\'edm>)", u"Személymutató/Lakóhely/TagoltCím", AddressOrTab},
    {uR"(<JogviszonyKezdete>)", u"MegbízásIdeje/Kezdete", ValueOrTab},
    {uR"(<JogviszonyV\'e9ge>)", u"MegbízásIdeje/Vége", ValueOrTab},
};
constexpr TSzmSentence BoardMandate = {
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban  / munkaviszonyban  l\'e1tja el.)",
    nullptr,
    u"megbízási jogviszonyban",
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t \ul megb\'edz\'e1si jogviszonyban\ulnone   / munkaviszonyban  l\'e1tja el.)",
    u"munkaviszonyban",
    uR"(A vezet\'f5 tiszts\'e9gvisel\'f5 a t\'e1rsas\'e1g \'fcgyvezet\'e9s\'e9t megb\'edz\'e1si jogviszonyban  / \ul munkaviszonyban\ulnone   l\'e1tja el.)"};

constexpr TSzmChoice PublicationChoices[] = {
    {u"KözzétételMódja/Érték", u"a Cégközlönyben", uR"(a)\~ \i0 a C\'e9gk\'f6zl\'f6nyben)"},
    {u"KözzétételMódja/Érték", u"a társaság honlapján", uR"(b)\~ \i0 t\'e1rsas\'e1g honlapj\'e1n)"},
};
constexpr TSzmFill FinalFills[] = {
    {uR"(<Kelt>)", u"Kelt", ValueOr, Ellipses(29, 1)},
};
constexpr char16_t SignaturesLine[] = uR"(<<R\'e9szv\'e9nyesekAl\'e1\'edr\'e1sa>>\par)";

void FillZrtSzmShareholders(QString &Rtf, const TSzmContract &C)
{
    // The sub-template is the one ZrtSzmStrings describes as shareholder. RészvényesekAdatai is
    // read a second time for the signatures, so a change of path concerns both functions.
    PlaceSzmMemberBlock(Rtf, SzmNode(C.F(), u"RészvényesekAdatai"), u"10_zrt_reszvenyes_szm_rtfexport"_s,
                        ShareholdersLine, TSzmNumber::Stored);
}

void FillZrtSzmCapital(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode v = SzmNode(C.A(), u"TársaságVagyona");
    // The two sentences of each group are decided on their own.
    const QString cash = SzmNodeValue(SzmNode(v, u"Készpénz/RészvényÉrtékTípus"));
    // The two sentences share one stored value, and each is compared with it separately. The cash
    // pair is searched for with the digit 1, so this loop leaves the non-cash sentences, which
    // carry a 2, for the next one.
    for (const TSzmSentence &s : CashValueSentences)
        ApplySzmSentence(Rtf, s, cash);
    const QString nonCash = SzmNodeValue(SzmNode(v, u"NemPénzbeliHozzájárulás/RészvényÉrtékTípus"));
    for (const TSzmSentence &s : NonCashValueSentences)
        ApplySzmSentence(Rtf, s, nonCash);
    // Has to come before CapitalFills: the alternative with a separate issue value is searched for
    // with its placeholders in it, and filling them first would change the text so that it no
    // longer matches.
    MarkSzmChoices(Rtf, v, CapitalChoices);
    FillSzmValues(Rtf, v, CapitalFills);
}

void FillZrtSzmContributions(QString &Rtf, const TSzmContract &C)
{
    // The entries are kept in a variable because they are needed twice: for the block and, after
    // it has been placed, for the number of the point that follows.
    const QList<IXMLNode> entries = SzmEntries(SzmNode(C.A(), u"TagokTörzsbetétje"));
    const QString block = BuildSzmBlock(entries, LoadRtfTemplate(u"10_zrt_tagok_torzsbetetje_szm_rtfexport"_s),
                                        [](QString &I, const IXMLNode &E, int Index) {
                                            // The number is filled while the item is still on its
                                            // own. The same short placeholder also ends NextPoint
                                            // in the full template, so leaving it open here would
                                            // let the later replacement reach the items too.
                                            I = ReplacePlaceholder(I, u"<S>"_s,
                                                                   SzmRunningNumber(E, Index, TSzmNumber::Stored));
                                            // Both nodes are passed, the natural person's and the
                                            // firm's, and FillSzmPersonOrFirm works from the pair;
                                            // the remaining values do not depend on which kind of
                                            // contributor it is.
                                            FillSzmPersonOrFirm(I, SzmNode(E, u"TermészetesSzemély/Személymutató"),
                                                                SzmNode(E, u"Cégmutató/CégAzonosító"));
                                            FillSzmValues(I, E, ContributionFills);
                                            FillSzmMemberNonCash(I, E, TSzmCompany::Zrt);
                                            FillSzmValues(I, E, ShareCountFills);
                                        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(ContributionsLine), block);
    // The point after the items goes on with their numbering.
    Rtf = ReplacePlaceholder(Rtf, QString::fromUtf16(NextPoint), u"6."_s + QString::number(entries.size() + 1));
    // The deadline is one value for the whole document and is looked up directly under C.F(), not
    // in the contribution entries, so it is filled into the document and not into an item.
    FillSzmValues(Rtf, C.F(), PaymentDeadlineFills);
}

void FillZrtSzmShareTransfer(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode t = SzmNode(C.F(), u"RészvényÁtruházás");
    // The reasons for refusal are filled from the same node whichever alternative is stored;
    // nothing here makes the second step depend on the first.
    MarkSzmChoices(Rtf, t, ShareTransferChoices);
    FillSzmValues(Rtf, t, ShareTransferFills);
}

void FillZrtSzmGeneralMeeting(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode g = SzmNode(C.F(), u"Közgyűlés");
    // Frequency and address stand inside two of the alternatives, so marking has to precede
    // MeetingFills. The convener's sentence holds no placeholder and is handled on its own
    // afterwards.
    MarkSzmChoices(Rtf, g, MeetingChoices);
    FillSzmValues(Rtf, g, MeetingFills);
    ApplySzmSentence(Rtf, Convener, SzmNodeValue(SzmNode(g, u"KözgyűléstÖsszehívja/Érték")));
}

// Builds one filled copy and leaves the passed text unchanged, so the same loaded sub-template can
// serve every board member and the chief executive. The term, the personal data and the kind of
// mandate are all read below the one entry passed in.
QString BoardMemberItem(const QString &Item, const IXMLNode &E)
{
    QString item = Item;
    MarkSzmChoices(item, E, BoardTermChoices);
    FillSzmValues(item, E, BoardMemberFills);
    ApplySzmSentence(item, BoardMandate, SzmNodeValue(SzmNode(E, u"MegbízásMódja")));
    return item;
}

// Places both the board's list and the chief executive's item whichever alternative is stored: the
// choice only marks the sentence and does not decide which block is built.
void FillZrtSzmBoard(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode i = SzmNode(C.F(), u"IgazgatóságVezérigazgató");
    MarkSzmChoices(Rtf, i, BoardChoices);
    const QString item = LoadRtfTemplate(u"10_zrt_igazgatosag_tagjai_szm_rtfexport"_s);
    // The callback receives a copy of the sub-template and replaces it with the filled version
    // that BoardMemberItem returns. The index is unused, as these items carry no number.
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(i, u"Igazgatóság/Tagok")), item,
                                        [](QString &I, const IXMLNode &E, int) { I = BoardMemberItem(I, E); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(BoardLine), block);
    // The chief executive is a single node and not a list, so the item is built directly without
    // BuildSzmBlock, from the same sub-template as the members.
    PlaceSzmBlock(Rtf, QString::fromUtf16(ChiefExecutiveLine), BoardMemberItem(item, SzmNode(i, u"Vezérigazgató")));
}

void FillZrtSzmFinalProvisions(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode z = SzmNode(C.A(), u"ZáróRendelkezések");
    MarkSzmChoices(Rtf, z, PublicationChoices);
    FillSzmValues(Rtf, z, FinalFills);
    // Takes the entries of RészvényesekAdatai, the list that also supplies the shareholder block,
    // so the signers are drawn from the shareholders and no list of their own is needed.
    PlaceSzmBlock(Rtf, QString::fromUtf16(SignaturesLine),
                  SzmSignatureBlock(SzmEntries(SzmNode(C.F(), u"RészvényesekAdatai"))));
    FillSzmCounterSignature(Rtf, C);
}

} // namespace

// Passes one document through all the clauses, each changing it in place. The steps given
// TSzmCompany::Zrt are shared between forms and adapt to the company kind; the calls there and in
// ZrtSzmStrings have to name the same one.
void FillZrtSzmClauses(QString &Rtf, const TSzmContract &C)
{
    FillZrtSzmShareholders(Rtf, C);
    FillZrtSzmCapital(Rtf, C);
    FillZrtSzmContributions(Rtf, C);
    FillSzmAdditionalPayment(Rtf, C, TSzmCompany::Zrt);
    FillZrtSzmShareTransfer(Rtf, C);
    FillSzmInterimDividend(Rtf, C, TSzmCompany::Zrt);
    FillZrtSzmGeneralMeeting(Rtf, C);
    FillZrtSzmBoard(Rtf, C);
    FillSzmProcurists(Rtf, C);
    FillSzmSupervisoryBoard(Rtf, C, TSzmCompany::Zrt);
    FillZrtSzmFinalProvisions(Rtf, C);
}

// The counterpart of the Fill functions: it gathers the strings they search for, by template, from
// the same tables. A new table or line has to be added to the entry of the template that holds it,
// whether the full one or a sub-template.
QList<TSzmTemplateStrings> ZrtSzmStrings()
{
    TSzmTemplateStrings full;
    full.Template = u"10_zrt_szm_rtfexport"_s;
    AddSzmCommonStrings(full);
    AddSzmStrings(full, AuditorChoices);
    full.Lines << QString::fromUtf16(ShareholdersLine) << QString::fromUtf16(ContributionsLine)
               << QString::fromUtf16(BoardLine) << QString::fromUtf16(ChiefExecutiveLine)
               << QString::fromUtf16(SignaturesLine);
    AddSzmStrings(full, CapitalFills);
    AddSzmStrings(full, CapitalChoices);
    for (const TSzmSentence &s : CashValueSentences)
        AddSzmSentence(full, s);
    for (const TSzmSentence &s : NonCashValueSentences)
        AddSzmSentence(full, s);
    // Listed among the placeholders although it has a fixed 6. in front, since that is the whole
    // text the replacement looks for.
    full.Placeholders << QString::fromUtf16(NextPoint);
    AddSzmStrings(full, PaymentDeadlineFills);
    AddSzmAdditionalPaymentStrings(full, TSzmCompany::Zrt);
    AddSzmStrings(full, ShareTransferChoices);
    AddSzmStrings(full, ShareTransferFills);
    AddSzmInterimDividendStrings(full, TSzmCompany::Zrt);
    AddSzmStrings(full, MeetingChoices);
    AddSzmStrings(full, MeetingFills);
    AddSzmSentence(full, Convener);
    AddSzmStrings(full, BoardChoices);
    AddSzmSupervisoryBoardStrings(full);
    AddSzmStrings(full, PublicationChoices);
    AddSzmStrings(full, FinalFills);

    TSzmTemplateStrings shareholder =
        SzmOfficerItemStrings(u"10_zrt_reszvenyes_szm_rtfexport"_s, TSzmCompany::Zrt, false);
    // Keeps the first seven placeholders of the officer list and so relies on the order in which
    // SzmOfficerItemStrings adds them. Rows inserted near the front of that list would change what
    // is expected here.
    shareholder.Placeholders = shareholder.Placeholders.mid(0, 7);
    shareholder.Placeholders << u"<S>"_s;
    shareholder.Alternatives.clear();
    // Copied after the list has been cut and the number placeholder added, so the contribution
    // item starts with the same eight-step preparation as the shareholder and then gets its own
    // name and further strings.
    TSzmTemplateStrings contribution = shareholder;
    contribution.Template = u"10_zrt_tagok_torzsbetetje_szm_rtfexport"_s;
    // In the item the number is followed by a full stop, while NextPoint in the full template is
    // listed without one. The plain number placeholder is already in the list through the copy.
    contribution.Placeholders << u"6.<S>."_s;
    AddSzmStrings(contribution, ContributionFills);
    AddSzmStrings(contribution, ShareCountFills);
    AddSzmMemberNonCashStrings(contribution);
    // Covers the board members and the chief executive together, because both are built from this
    // one sub-template in FillZrtSzmBoard.
    TSzmTemplateStrings board;
    board.Template = u"10_zrt_igazgatosag_tagjai_szm_rtfexport"_s;
    AddSzmStrings(board, BoardTermChoices);
    AddSzmStrings(board, BoardMemberFills);
    AddSzmSentence(board, BoardMandate);
    return {full, shareholder, contribution, board,
            SzmOfficerItemStrings(u"10_zrt_felugyelobizottsag_szm_rtfexport"_s, TSzmCompany::Zrt, false)};
}

} // namespace tv::templates
