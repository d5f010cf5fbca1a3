// The limited liability company's (Kft) contract: members, share capital and
// contributions, additional payment, business shares and their transfer, profit
// distribution, the members' meeting, the managing directors, the procurists, the
// supervisory board and the final provisions.

#include "templates/USZMRtfExport.h"
#include "templates/USZMRtfExportForms.h"
#include "templates/USZMRtfExportTables.h"

#include "templates/URTFGeneratorCommon.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

namespace {

// The markers are raw strings because the template spells its text in RTF: \'e1 is one character
// written as two hex digits, and only a raw literal keeps the backslash as it is. They have to
// agree with the template character for character, so a changed escape, space or control word here
// means the marker is no longer found.
constexpr char16_t MembersLine[] = uR"(<<T\'e1rsas\'e1gTagjai>>\par)";

// Paths are read below TársaságVagyona. Several placeholder names begin alike, and the closing
// angle bracket keeps them apart: the short name for the whole capital is not contained in the
// longer one that ends in Szövegesen, so the rows can stand in whatever order. ValueOr rows bring
// a filler of their own, ValueOrTab rows do not.
constexpr TSzmFill CapitalFills[] = {
    {uR"(<T\'f6rzsT\'f5ke>)", u"Összeg", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keSz\'f6vegesen>)", u"Szövegesen", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keK\'e9szp\'e9nz>)", u"Készpénz/Összeg", ValueOr, Dots(18)},
    {uR"(<T\'f6rzsT\'f5keK\'e9szp\'e9nzSz\'f6vegesen>)", u"Készpénz/Szövegesen", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keNemp\'e9nzbeli>)", u"NemPénzbeliHozzájárulás/Összeg", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keNemp\'e9nzbeliSz\'f6vegesen>)", u"NemPénzbeliHozzájárulás/Szövegesen", ValueOrTab},
    {uR"(<T\'f6rzsT\'f5keNemp\'e9nzbeliSz\'e1zal\'e9k>)", u"NemPénzbeliHozzájárulás/TörzstőkeSzázalék", ValueOr, Dots(44)},
};
// Filled like the others, though the template does not hold it.
constexpr TSzmFill CapitalProvidedFills[] = {
    {uR"(<T\'f6rzsT\'f5keNemp\'e9nzbeliRendelkez\'e9sreBocs\'e1tottSz\'e1zal\'e9k>)",
     u"NemPénzbeliHozzájárulás/AlapításkorBefizetettSzázalék", ValueOr, Ellipses(6, 1)},
};

// Doubled angle brackets mark the place of a whole list, single ones a single value. The closing
// \par is part of the marker, so the paragraph end belongs to the text that PlaceSzmBlock looks
// for.
constexpr char16_t ContributionsLine[] = uR"(<<TagokT\'f6rzsbet\'e9tje>>\par)";
constexpr TSzmFill ContributionFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
    {uR"(<\'d6sszeg>)", u"Összeg", ValueOrTab},
    {uR"(<K\'e9szp\'e9nz\'d6sszeg>)", u"Készpénz/Összeg", ValueOrTab},
    {uR"(<C\'e9gbejegyz\'e9sigSzolg\'e1ltatand\'f3\'d6sszeg>)", u"Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg", ValueOr,
     Ellipses(5)},
};
// Applied to the same item as ContributionFills, but only after FillSzmPaymentPlaces has run.
// KftSzmStrings has to name both tables.
constexpr TSzmFill CashTimeFills[] = {
    {uR"(<P\'e9nzbet\'e9tRendelkez\'e9sreBocs\'e1t\'e1sIdeje>)", u"Készpénz/RendelkezésreBocsátásIdeje", ValueOr,
     Ellipses(14)},
};

// Both rows read the same path; the stored text in the second column decides which wording in the
// third gets marked. The a) and b) labels recur all over the template, so each alternative carries
// enough of its sentence to be found in the right clause.
constexpr TSzmChoice BusinessShareChoices[] = {
    {u"Érték", u"a tagok törzsbetétjéhez igazodik.", uR"(a) \i0 a tagok t\'f6rzsbet\'e9tj\'e9hez igazodik.)"},
    {u"Érték", u"a tagok törzsbetétjétől eltér.", uR"(b) \i0 a tagok t\'f6rzsbet\'e9tj\'e9t\'f5l elt\'e9r.)"},
};
constexpr char16_t FixedSharesLine[] = uR"(\tab <<Fix\'dczletr\'e9szek>>\par)";
// This item's text is held here and not in a sub-template, so KftSzmStrings lists just the line it
// is placed at. The line breaks stand in ordinary literals between the raw ones, since a raw
// literal would keep \r\n as four characters. RTF readers skip such breaks; \par is what ends the
// paragraph.
constexpr char16_t FixedShareItem[] = uR"(\tab <S>. \'fczletr\'e9sz <Sz\'e1zal\'e9k> %\par)"
                                      u"\r\n" uR"(\tab N\'e9v (C\'e9gn\'e9v): <N\'e9v>\par)"
                                      u"\r\n" uR"(\par)" u"\r\n";
// The order of the rows matters: FillKftSzmBusinessShares takes the first row alone for shares
// held by several owners, and KftSzmStrings names it as ShareFills[0]. A new row therefore goes
// behind the percentage.
constexpr TSzmFill ShareFills[] = {
    {uR"(<Sz\'e1zal\'e9k>)", u"Százalék", ValueOr, Dots(45)},
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
};
constexpr char16_t SharesLine[] = uR"(\tab <<\'dczletr\'e9szek>>\par)";
// This line stands inside the sub-template of one share, not in the full template, so it is
// searched for in the item before the item joins its block.
constexpr char16_t OwnersLine[] = uR"(<<\'dczletr\'e9szTulajdonosok>>\par)";
constexpr char16_t OwnerItem[] = uR"(\tab N\'e9v (C\'e9gn\'e9v): <N\'e9v>\par)" u"\r\n";
constexpr TSzmFill OwnerFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
};
constexpr TSzmFill JointRepresentativeFills[] = {
    {uR"(<K\'f6z\'f6sK\'e9pvisel\'f5>)", u"KözösKépviselő/Név", ValueOrTab},
    {uR"(<K\'f6z\'f6sK\'e9pvisel\'f5Lakc\'edm>)", u"KözösKépviselő/TagoltCím", AddressOrTab},
};

// Three separate questions in one table, told apart by their paths: ElővásárlásiJog,
// SzemélyreÁtruházás and AdásvételKívüliJogcím, with two rows each. The labels here are followed
// by \~, the RTF non-breaking space, which BusinessShareChoices does not have; both spellings have
// to stay as they are to match.
constexpr TSzmChoice ShareTransferChoices[] = {
    {u"ElővásárlásiJog/Érték", u"jogosultság a fenti sorrendben illeti meg.",
     uR"(a)\~ \i0 jogosults\'e1g a fenti sorrendben illeti meg.)"},
    {u"ElővásárlásiJog/Érték", u"jogosultság nem illeti meg.", uR"(b)\~ \i0 jogosults\'e1g nem illeti meg.)"},
    {u"SzemélyreÁtruházás/Érték", u"a taggyűlés (a társaság) beleegyezése szükséges.",
     uR"(a)\~ \i0 a taggy\'fbl\'e9s (a t\'e1rsas\'e1g) beleegyez\'e9se sz\'fcks\'e9ges.)"},
    {u"SzemélyreÁtruházás/Érték", u"a taggyűlés (a társaság) beleegyezése nem szükséges.",
     uR"(b)\~ \i0 a taggy\'fbl\'e9s (a t\'e1rsas\'e1g) beleegyez\'e9se nem sz\'fcks\'e9ges.)"},
    {u"AdásvételKívüliJogcím/Érték", u"az üzletrész átruházható", uR"(a)\~ \i0 az \'fczletr\'e9sz \'e1truh\'e1zhat\'f3.)"},
    {u"AdásvételKívüliJogcím/Érték", u"az üzletrész nem ruházható át.",
     uR"(b)\~ \i0 az \'fczletr\'e9sz nem ruh\'e1zhat\'f3 \'e1t.)"},
};

// The last alternative holds two placeholders that ProfitFills replaces later. It can be found
// only while they are still unfilled, so the choices have to be marked before the values go in.
constexpr TSzmChoice ProfitChoices[] = {
    {u"Érték", u"a törzsbetétek arányában oszlik meg.", uR"(a) \i0 a t\'f6rzsbet\'e9tek ar\'e1ny\'e1ban oszlik meg.)"},
    {u"Érték", u"az alábbi arányban oszlik meg:", uR"(b) \i0 az al\'e1bbi ar\'e1nyban oszlik meg:)"},
    {u"OsztalékraJogosultTag/Érték", u"az osztalékfizetésről szóló döntés meghozatalának időpontjában",
     uR"(a) \i0 az osztal\'e9kfizet\'e9sr\'f5l sz\'f3l\'f3 d\'f6nt\'e9s meghozatal\'e1nak id\'f5pontj\'e1ban)"},
    {u"OsztalékraJogosultTag/Érték", u"a tárgyév",
     uR"(b) \i0 a t\'e1rgy\'e9v <Nyeres\'e9gFeloszt\'e1saH\'f3nap> h\'f3nap <Nyeres\'e9gFeloszt\'e1saNap> napj\'e1ig)"},
};
constexpr char16_t ProfitLine[] = uR"(\tab <<Nyeres\'e9gFeloszt\'e1sa>>\par)";
constexpr char16_t ProfitItem[] = uR"(\tab N\'e9v (C\'e9gn\'e9v): <N\'e9v>\par)"
                                  u"\r\n" uR"(\tab Ar\'e1ny: <Nyeres\'e9gFeloszt\'e1s\'e1nakAr\'e1nya> %\par)" u"\r\n";
// The name placeholder is the same one the share and vote items use. That causes no clash, because
// each item is filled from its own list entry before it is placed in the document.
constexpr TSzmFill ProfitItemFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
    {uR"(<Nyeres\'e9gFeloszt\'e1s\'e1nakAr\'e1nya>)", u"Arány", ValueOr, Dots(43)},
};
constexpr TSzmFill ProfitFills[] = {
    {uR"(<Nyeres\'e9gFeloszt\'e1saH\'f3nap>)", u"OsztalékraJogosultTag/Hónap", ValueOr, Ellipses(1, 2)},
    {uR"(<Nyeres\'e9gFeloszt\'e1saNap>)", u"OsztalékraJogosultTag/Nap", ValueOr, Ellipses(1, 2)},
};

// Four questions: two rows each for HatározatMódja, Gyakoriság and Helyszín, three for
// Megismételt. In the row on written decisions no space follows \i0, because the next backslash
// already ends the control word; adding one would break the match. The two spaces before the word
// for monthly have to stay for the same reason.
constexpr TSzmChoice MeetingChoices[] = {
    {u"HatározatMódja/Érték", u"taggyűlés tartásával", uR"(a) \i0 taggy\'fbl\'e9s tart\'e1s\'e1val)"},
    {u"HatározatMódja/Érték", u"írásbeli döntéshozatallal is", uR"(b) \i0\'edr\'e1sbeli d\'f6nt\'e9shozatallal is)"},
    {u"Gyakoriság", u"legalább egyszer", uR"(a) \i0 legal\'e1bb egyszer)"},
    {u"Gyakoriság", u"hónapi gyakorisággal",
     uR"(b) \i0 <Taggy\'fbl\'e9sGyakoris\'e1gH\'f3nap>  h\'f3napi gyakoris\'e1ggal)"},
    {u"Helyszín", u"székhelyére vagy telephelyére.", uR"(a) \i0 sz\'e9khely\'e9re vagy telephely\'e9re.)"},
    {u"Helyszín", u"címre.", uR"(b) \i0 <Taggy\'fbl\'e9sC\'edm> c\'edmre.)"},
    {u"Megismételt", u"a taggyűlés napjára is összehívható.",
     uR"(a) \i0 a taggy\'fbl\'e9s napj\'e1ra is \'f6sszeh\'edvhat\'f3.)"},
    {u"Megismételt", u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze.",
     uR"(b) \i0 az eredeti id\'f5pontot legfeljebb tizen\'f6t nappal k\'f6vet\'f5 id\'f5pontra h\'edvhat\'f3 \'f6ssze.)"},
    {u"Megismételt",
     u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze.",
     uR"(c) \i0 az eredeti id\'f5pontot legal\'e1bb h\'e1rom \'e9s legfeljebb tizen\'f6t nappal k\'f6vet\'f5 id\'f5pontra h\'edvhat\'f3 \'f6ssze.)"},
};
// Both placeholders lie inside alternatives of MeetingChoices, so this table is applied only after
// the choices have been marked.
constexpr TSzmFill MeetingFills[] = {
    {uR"(<Taggy\'fbl\'e9sGyakoris\'e1gH\'f3nap>)", u"Hónap", ValueOr, Ellipses(4, 1)},
    {uR"(<Taggy\'fbl\'e9sC\'edm>)", u"TagoltCím", AddressOr, Ellipses(38)},
};
constexpr char16_t VotesLine[] = uR"(\tab <<T\'e1rsas\'e1gTaggy\'fbl\'e9se>>\par)";
// Unlike the other item texts here, this one ends without a line break. The next item begins with
// \tab, whose backslash ends the \par before it, so the paragraphs still come out separately.
constexpr char16_t VoteItem[] = uR"(\tab N\'e9v (C\'e9gn\'e9v): <N\'e9v>\par)"
                                u"\r\n" uR"(\tab szavazatsz\'e1m: <SzavazatSz\'e1m> ar\'e1ny: <Ar\'e1ny>%\par)";
constexpr TSzmFill VoteFills[] = {
    {uR"(<N\'e9v>)", u"Név", ValueOrTab},
    {uR"(<SzavazatSz\'e1m>)", u"SzavazatSzám", ValueOr, {13, 1, true}},
    {uR"(<Ar\'e1ny>)", u"Arány", ValueOrTab},
};

// The \super and \nosupersub around the tab belong to the marker: they are formatting words that
// sit in the template between its visible parts, and a search without them would not match the
// line.
constexpr char16_t DirectorsLine[] = uR"(\super\tab\nosupersub <<\'dcgyvezet\'f5k>>\~\par)";

// The second alternative runs up to and includes the \super that follows the sentence, so the
// marked stretch ends after that control word.
constexpr TSzmChoice PublicationChoices[] = {
    {u"KözzétételMódja/Érték", u"a Cégközlönyben", uR"(a)\~ \i0 a C\'e9gk\'f6zl\'f6nyben)"},
    {u"KözzétételMódja/Érték", u"a társaság honlapján", uR"(b)\~ \i0 a t\'e1rsas\'e1g honlapj\'e1n\super)"},
};
constexpr TSzmFill FinalFills[] = {
    {uR"(<Kelt>)", u"Kelt", ValueOr, Ellipses(29, 1)},
};
constexpr char16_t SignaturesLine[] = uR"(\tab <<TagokAl\'e1\'edr\'e1sa>>\par)";

void FillKftSzmMembers(QString &Rtf, const TSzmContract &C)
{
    // The sub-template named here is the one KftSzmStrings describes as member. The list
    // KftTagokAdatai is read again for the signatures in FillKftSzmFinalProvisions, so both places
    // work from the same members.
    PlaceSzmMemberBlock(Rtf, SzmNode(C.F(), u"KftTagokAdatai"), u"09_kft_tag_szm_rtfexport"_s, MembersLine,
                        TSzmNumber::Stored);
}

void FillKftSzmCapital(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode v = SzmNode(C.A(), u"TársaságVagyona");
    FillSzmValues(Rtf, v, CapitalFills);
    FillSzmValues(Rtf, v, CapitalProvidedFills);
}

void FillKftSzmContributions(QString &Rtf, const TSzmContract &C)
{
    // A copy of the sub-template is filled for each entry by the callback, which edits it in
    // place, and the joined result goes to ContributionsLine. The template is loaded once, before
    // the entries are walked.
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(C.A(), u"TagokTörzsbetétje")),
                                        LoadRtfTemplate(u"09_kft_tagok_torzsbetetje_szm_rtfexport"_s),
                                        [](QString &I, const IXMLNode &E, int Index) {
                                            // SzmRunningNumber gets both the entry and its index,
                                            // with the Stored mode that the member block uses too,
                                            // so members and contributions are numbered by the
                                            // same rule.
                                            I = ReplacePlaceholder(I, u"<S>"_s,
                                                                   SzmRunningNumber(E, Index, TSzmNumber::Stored));
                                            FillSzmValues(I, E, ContributionFills);
                                            FillSzmPaymentPlaces(I, E, TSzmCompany::Kft);
                                            FillSzmValues(I, E, CashTimeFills);
                                            FillSzmMemberNonCash(I, E, TSzmCompany::Kft);
                                        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(ContributionsLine), block);
}

// The clause has two lists: fixed shares, whose item text is a constant, and shares with owners,
// whose item is a sub-template holding a list of its own. The inner list is finished inside each
// item before the outer block is placed.
void FillKftSzmBusinessShares(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode u = SzmNode(C.F(), u"Üzletrész");
    MarkSzmChoices(Rtf, u, BusinessShareChoices);
    const QString fixed = BuildSzmBlock(SzmEntries(SzmNode(u, u"FixÜzletrész")), QString::fromUtf16(FixedShareItem),
                                        [](QString &I, const IXMLNode &E, int Index) {
                                            I = ReplacePlaceholder(I, u"<S>"_s,
                                                                   SzmRunningNumber(E, Index, TSzmNumber::Stored));
                                            FillSzmValues(I, E, ShareFills);
                                        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(FixedSharesLine), fixed);
    const QString shares = BuildSzmBlock(
        SzmEntries(SzmNode(u, u"Üzletrészek")), LoadRtfTemplate(u"09_kft_uzletresz_szm_rtfexport"_s),
        [](QString &I, const IXMLNode &E, int Index) {
            I = ReplacePlaceholder(I, u"<S>"_s, SzmRunningNumber(E, Index, TSzmNumber::Stored));
            // Only the percentage is taken from the share entry. The names belong to the owners
            // one level down, so applying the whole table here would read a name from the wrong
            // entry.
            FillSzmValues(I, E, std::span(ShareFills).first(1));
            // Each owner's name is filled into its own copy of OwnerItem, so a share with two
            // owners gets two name lines, each from its own Tulajdonosok entry.
            const QString owners =
                BuildSzmBlock(SzmEntries(SzmNode(E, u"Tulajdonosok")), QString::fromUtf16(OwnerItem),
                              [](QString &O, const IXMLNode &Owner, int) { FillSzmValues(O, Owner, OwnerFills); });
            PlaceSzmBlock(I, QString::fromUtf16(OwnersLine), owners);
            FillSzmValues(I, E, JointRepresentativeFills);
        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(SharesLine), shares);
}

void FillKftSzmProfitDistribution(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode n = SzmNode(C.A(), u"NyereségFelosztása");
    // Marking comes first, because the alternative with the month and day is searched for with its
    // placeholders still in it. Were ProfitFills applied earlier, that text would no longer be in
    // the document and the choice could not be marked.
    MarkSzmChoices(Rtf, n, ProfitChoices);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(n, u"Felsorolás")), QString::fromUtf16(ProfitItem),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, ProfitItemFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(ProfitLine), block);
    // Month and day are read from the clause's own node, while the names and ratios above came
    // from the entries of Felsorolás. These placeholder names differ from those in ProfitItem, so
    // the two passes do not meet.
    FillSzmValues(Rtf, n, ProfitFills);
    FillSzmInterimDividend(Rtf, C, TSzmCompany::Kft);
}

void FillKftSzmMembersMeeting(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode g = SzmNode(C.F(), u"TársaságTaggyűlése");
    // The choices are marked before MeetingFills runs, since the monthly frequency and the address
    // are placeholders within the alternatives being looked for.
    MarkSzmChoices(Rtf, g, MeetingChoices);
    FillSzmValues(Rtf, g, MeetingFills);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(g, u"SzavazatMegosztása")), QString::fromUtf16(VoteItem),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, VoteFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(VotesLine), block);
}

void FillKftSzmManagingDirectors(QString &Rtf, const TSzmContract &C)
{
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(C.F(), u"TársaságÜgyvezetője")),
                                        LoadRtfTemplate(u"09_kft_ugyvezeto_szm_rtfexport"_s),
                                        [](QString &I, const IXMLNode &E, int) {
                                            // The company and the true flag have to agree with the
                                            // SzmOfficerItemStrings call for the same sub-template
                                            // in KftSzmStrings; otherwise the list would describe
                                            // other strings than the ones filled here.
                                            FillSzmOfficerItem(I, E, TSzmCompany::Kft, true);
                                        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(DirectorsLine), block);
}

void FillKftSzmFinalProvisions(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode z = SzmNode(C.A(), u"ZáróRendelkezések");
    MarkSzmChoices(Rtf, z, PublicationChoices);
    FillSzmValues(Rtf, z, FinalFills);
    // One list serves two clauses: the signature block is built from the entries of
    // KftTagokAdatai, just as the member block was. A change to the path has to be made in both
    // functions.
    PlaceSzmBlock(Rtf, QString::fromUtf16(SignaturesLine), SzmSignatureBlock(SzmEntries(SzmNode(C.F(), u"KftTagokAdatai"))));
    FillSzmCounterSignature(Rtf, C);
}

} // namespace

// Each step edits the same Rtf in place and looks for its own markers, so a clause dropped from
// this list keeps its raw placeholders in the document. Steps taking TSzmCompany::Kft are shared
// with other forms; the others, apart from the procurists, are built from the tables above.
void FillKftSzmClauses(QString &Rtf, const TSzmContract &C)
{
    FillKftSzmMembers(Rtf, C);
    FillKftSzmCapital(Rtf, C);
    FillKftSzmContributions(Rtf, C);
    FillSzmAdditionalPayment(Rtf, C, TSzmCompany::Kft);
    FillKftSzmBusinessShares(Rtf, C);
    // This clause has alternatives but no values to fill, so the marking is called directly and
    // there is no function of its own.
    MarkSzmChoices(Rtf, SzmNode(C.F(), u"ÜzletrészÁtruházás"), ShareTransferChoices);
    FillKftSzmProfitDistribution(Rtf, C);
    FillKftSzmMembersMeeting(Rtf, C);
    FillKftSzmManagingDirectors(Rtf, C);
    FillSzmProcurists(Rtf, C);
    FillSzmSupervisoryBoard(Rtf, C, TSzmCompany::Kft);
    FillKftSzmFinalProvisions(Rtf, C);
}

// Describes what the templates have to contain, from the same constants the Fill functions search
// for. A table added to a Fill function has to be added here too, or the list falls behind. The
// full template comes first in the result, followed by its sub-templates.
QList<TSzmTemplateStrings> KftSzmStrings()
{
    TSzmTemplateStrings full;
    full.Template = u"09_kft_szm_rtfexport"_s;
    AddSzmCommonStrings(full);
    AddSzmStrings(full, ProcuristRepresentationChoices);
    // Only lines of the full template are listed. The texts of the fixed share, profit and vote
    // items come from constants in the code, so their inner placeholders are not expected in a
    // template and are left out.
    full.Lines << QString::fromUtf16(MembersLine) << QString::fromUtf16(ContributionsLine)
               << QString::fromUtf16(FixedSharesLine) << QString::fromUtf16(SharesLine)
               << QString::fromUtf16(ProfitLine) << QString::fromUtf16(VotesLine) << QString::fromUtf16(DirectorsLine)
               << QString::fromUtf16(SignaturesLine);
    // CapitalProvidedFills is deliberately absent: the template does not hold its placeholder, and
    // listing it would demand a string that is not there.
    AddSzmStrings(full, CapitalFills);
    AddSzmAdditionalPaymentStrings(full, TSzmCompany::Kft);
    AddSzmStrings(full, BusinessShareChoices);
    AddSzmStrings(full, ShareTransferChoices);
    AddSzmStrings(full, ProfitChoices);
    AddSzmStrings(full, ProfitFills);
    AddSzmInterimDividendStrings(full, TSzmCompany::Kft);
    AddSzmStrings(full, MeetingChoices);
    AddSzmStrings(full, MeetingFills);
    AddSzmSupervisoryBoardStrings(full);
    AddSzmStrings(full, PublicationChoices);
    AddSzmStrings(full, FinalFills);

    TSzmTemplateStrings member = SzmOfficerItemStrings(u"09_kft_tag_szm_rtfexport"_s, TSzmCompany::Kft, false);
    // Keeps the first seven placeholders of the officer list, so it depends on the order in which
    // SzmOfficerItemStrings adds them. The number placeholder is appended afterwards; added before
    // the cut, it would be the part that is dropped whenever seven others stand ahead of it.
    member.Placeholders = member.Placeholders.mid(0, 7);
    // The member item is used without choices, so the officer alternatives taken over from the
    // shared list must not be expected in this sub-template.
    member.Alternatives.clear();
    member.Placeholders << u"<S>"_s;
    TSzmTemplateStrings contribution;
    contribution.Template = u"09_kft_tagok_torzsbetetje_szm_rtfexport"_s;
    contribution.Placeholders << u"<S>"_s;
    AddSzmStrings(contribution, ContributionFills);
    AddSzmStrings(contribution, CashTimeFills);
    AddSzmPaymentPlaceStrings(contribution);
    AddSzmMemberNonCashStrings(contribution);
    TSzmTemplateStrings share;
    share.Template = u"09_kft_uzletresz_szm_rtfexport"_s;
    // Just the percentage row, in step with first(1) in FillKftSzmBusinessShares. The name
    // placeholder arrives with OwnerItem and is not part of this sub-template.
    share.Placeholders << u"<S>"_s << QString::fromUtf16(ShareFills[0].Placeholder);
    share.Lines << QString::fromUtf16(OwnersLine);
    AddSzmStrings(share, JointRepresentativeFills);
    return {full,
            member,
            contribution,
            share,
            SzmOfficerItemStrings(u"09_kft_ugyvezeto_szm_rtfexport"_s, TSzmCompany::Kft, true),
            SzmOfficerItemStrings(u"09_kft_felugyelobizottsag_szm_rtfexport"_s, TSzmCompany::Kft, false)};
}

} // namespace tv::templates
