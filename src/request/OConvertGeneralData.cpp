/*
 * Copies the form-independent part of a registry extract into a request and reshapes the copy,
 * driven by a table with one row per section. Sections first get their request names, then those
 * without a row are dropped, and the rest go one by one through an optional early rule, the shared
 * filtering and an optional late rule. A context object carries what one section says to the
 * sections after it, so their order in the document matters. Sections that end up without children
 * are removed last, because some rules empty a section on purpose.
 */
#include "request/OConvertGeneralData.h"

#include "platform/rtl/Exception.h"
#include "request/OConvertTypes.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace tv::request {

namespace {

const QString sCégformátólFüggetlenAdatok = QStringLiteral("CégformátólFüggetlenAdatok");
const QString sÁltalánosAdatok = QStringLiteral("ÁltalánosAdatok");
const QString sAlrovat = QStringLiteral("Alrovat");

// Section names as they stand after the renaming step; each is the key of one row in SectionTable.
// They have to stay above sRenamedSections, which copies several of them during static
// initialisation, and within one file that runs in order of definition.
const QString sCégnév = QStringLiteral("Cégnév");
const QString sCégRövidNeve = QStringLiteral("CégRövidNeve");
const QString sCégIdegenNeve = QStringLiteral("CégIdegenNeve");
const QString sCégSzékhelye = QStringLiteral("CégSzékhelye");
const QString sCégTelephelye = QStringLiteral("CégTelephelye");
const QString sCégFióktelepe = QStringLiteral("CégFióktelepe");
const QString sAlapítóOkiratKelte = QStringLiteral("AlapítóOkiratKelte");
const QString sMűködésBefejezése = QStringLiteral("MűködésBefejezése");
const QString sJegyzettTőke = QStringLiteral("JegyzettTőke");
const QString sKépviseletMódja = QStringLiteral("KépviseletMódja");
const QString sKépviseletreJogosultak = QStringLiteral("KépviseletreJogosultak");
const QString sKönyvvizsgálók = QStringLiteral("Könyvvizsgálók");
const QString sFelügyelőbizottságiTagok = QStringLiteral("FelügyelőbizottságiTagok");
const QString sJogelőd = QStringLiteral("Jogelőd");
const QString sKamaraiTagság = QStringLiteral("KamaraiTagság");
const QString sJogutód = QStringLiteral("Jogutód");
const QString sJogutódNélküliMegszűnés = QStringLiteral("JogutódNélküliMegszűnés");
const QString sVégelszámolás = QStringLiteral("Végelszámolás");
const QString sElektronikusElérhetőség = QStringLiteral("ElektronikusElérhetőség");
const QString sVállalatcsoportiTagság = QStringLiteral("VállalatcsoportiTagság");
const QString sVállalatcsoportCégei = QStringLiteral("VállalatcsoportCégei");
const QString sKözhasznúságiFokozat = QStringLiteral("KözhasznúságiFokozat");
const QString sKözpontiÜgyintézésHelye = QStringLiteral("KözpontiÜgyintézésHelye");
const QString sÖsszevontBeszámolóAdatai = QStringLiteral("ÖsszevontBeszámolóAdatai");
const QString sÖsszevontBeszámolóCégei = QStringLiteral("ÖsszevontBeszámolóCégei");
const QString sMérlegfordulónap = QStringLiteral("Mérlegfordulónap");
const QString sTulajdonosiJoggyakorló = QStringLiteral("TulajdonosiJoggyakorló");
const QString sCégiratokFordítása = QStringLiteral("CégiratokFordítása");
const QString sTőkeegyesítőJogelőd = QStringLiteral("TőkeegyesítőJogelőd");
const QString sTőkeegyesítőJogutód = QStringLiteral("TőkeegyesítőJogutód");

// Names of the elements inside entries. Some stand for the same datum before and after a rename,
// such as sEmail and sE_mail, so check which side of the rename a keep list is applied on before
// swapping one for the other.
const QString sNév = QStringLiteral("Név");
const QString sNyelv = QStringLiteral("Nyelv");
const QString sVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");
const QString sTagoltCím = QStringLiteral("TagoltCím");
const QString sÖsszetettCím = QStringLiteral("ÖsszetettCím");
const QString sOkiratDátuma = QStringLiteral("OkiratDátuma");
const QString sBefejezésIdeje = QStringLiteral("BefejezésIdeje");
const QString sÖsszeg = QStringLiteral("Összeg");
const QString sPénznem = QStringLiteral("Pénznem");
const QString sMeghatározás = QStringLiteral("Meghatározás");
const QString sTisztség = QStringLiteral("Tisztség");
const QString sMeghatározóAláíró = QStringLiteral("MeghatározóAláíró");
const QString sMásikAláíróNeve = QStringLiteral("MásikAláíróNeve");
const QString sTermészetesSzemély = QStringLiteral("TermészetesSzemély");
const QString sCégmutató = QStringLiteral("Cégmutató");
const QString sCégAzonosító = QStringLiteral("CégAzonosító");
const QString sJogviszony = QStringLiteral("Jogviszony");
const QString sAláíróTanúsítvány = QStringLiteral("AláíróTanúsítvány");
const QString sMunkavállalóKüldött = QStringLiteral("MunkavállalóKüldött");
const QString sMunkavállalóiKüldött = QStringLiteral("MunkavállalóiKüldött");
const QString sCégjegyzékszám = QStringLiteral("Cégjegyzékszám");
const QString sEUID = QStringLiteral("EUID");
const QString sJogutódlásMeghatározottIdőpontja = QStringLiteral("JogutódlásMeghatározottIdőpontja");
const QString sJogutódlásMódja = QStringLiteral("JogutódlásMódja");
const QString sJogutódlásDátuma = QStringLiteral("JogutódlásDátuma");
const QString sJogutódlásTípus = QStringLiteral("JogutódlásTípus");
const QString sJogelődElnevezése = QStringLiteral("JogelődElnevezése");
const QString sJogutódElnevezése = QStringLiteral("JogutódElnevezése");
const QString sÁtalakulásDátuma = QStringLiteral("ÁtalakulásDátuma");
const QString sSzámjel = QStringLiteral("Számjel");
const QString sElhatározásDátuma = QStringLiteral("ElhatározásDátuma");
const QString sVégelszámolásKezdete = QStringLiteral("VégelszámolásKezdete");
const QString sVégelszámolásVége = QStringLiteral("VégelszámolásVége");
const QString sNemEgyszerűsített = QStringLiteral("NemEgyszerűsített");
const QString sTovábbiakbanNemEgyszerűsített = QStringLiteral("TovábbiakbanNemEgyszerűsített");
const QString sFennmarad = QStringLiteral("Fennmarad");
const QString sElektronikusKézbesítésiCím = QStringLiteral("ElektronikusKézbesítésiCím");
const QString sHonlap = QStringLiteral("Honlap");
const QString sKözvetlenKözleményAHonlapon = QStringLiteral("KözvetlenKözleményAHonlapon");
const QString sEmail = QStringLiteral("Email");
const QString sE_mail = QStringLiteral("E-mail");
const QString sMinőség = QStringLiteral("Minőség");
const QString sMegszerzésDátuma = QStringLiteral("MegszerzésDátuma");
const QString sTörlésDátuma = QStringLiteral("TörlésDátuma");
const QString sAnyavállalat = QStringLiteral("Anyavállalat");
const QString sLeányvállalat = QStringLiteral("Leányvállalat");
const QString sMérlegfordulóHónap = QStringLiteral("MérlegfordulóHónap");
const QString sMérlegfordulónapHónap = QStringLiteral("MérlegfordulónapHónap");
const QString sMérlegfordulónapNap = QStringLiteral("MérlegfordulónapNap");
const QString sCégiratNyelve = QStringLiteral("CégiratNyelve");
const QString sTőkeegyesítőJogutódlásTípus = QStringLiteral("TőkeegyesítőJogutódlásTípus");
const QString sKülföldiNyilvántartásiSzám = QStringLiteral("KülföldiNyilvántartásiSzám");
const QString sKülföldiNyilvántartóHatóságNeve = QStringLiteral("KülföldiNyilvántartóHatóságNeve");
const QString sTársaságElnevezése = QStringLiteral("TársaságElnevezése");
const QString sTársaságiForma = QStringLiteral("TársaságiForma");

// The first three serve twice: ReadRepresentationMode looks for them in lower-cased text and
// ModeText writes them into the request. A capital letter in one of them would stop it from
// matching.
const QString sÖnálló = QStringLiteral("önálló");
const QString sEgyüttes = QStringLiteral("együttes");
const QString sNemGyakorol = QStringLiteral("a vezető tisztségviselő képviseleti jogot nem gyakorol");
const QString sIgen = QStringLiteral("igen");
const QString sNem = QStringLiteral("nem");

const QString sUnknownNode = QStringLiteral("Konverziós hiba: nem törlődött egy ismeretlen csomópont");

// Extract sections that the request knows under another name.
const std::pair<QString, QString> sRenamedSections[] = {
    {QStringLiteral("KözhasznúságiFokozatAdatai"), sKözhasznúságiFokozat},
    {QStringLiteral("CégKözpontiÜgyintézésénekHelye"), sKözpontiÜgyintézésHelye},
    {QStringLiteral("ÉvesBeszámolóKészítéséreVonatkozóAdatok"), sÖsszevontBeszámolóAdatai},
    {QStringLiteral("ÉvesBeszámolóKészítésébeBevontTöbbiCégAdatai"), sÖsszevontBeszámolóCégei},
    {QStringLiteral("CégÜzletiÉvénekMérlegfordulóNapja"), sMérlegfordulónap},
    {QStringLiteral("MagyarÁllamTulajdonosEseténATulajdonosiJoggyakorló"), sTulajdonosiJoggyakorló},
    {QStringLiteral("CégiratokNyelve"), sCégiratokFordítása},
};

// The representation manner read from the extract's own section, carried to the
// representatives' entries that follow it.
enum TKépviseletMód { kmNone, kmÖnálló, kmEgyüttes, kmNemGyakorol };

// State that the section rules share during one conversion. ConvertGeneralData creates a new one
// per call, so nothing carries over from one extract to the next.
struct TContext
{
    // Stays kmNone when the manner section is absent, follows the representatives or holds no
    // known wording; no manner is then filled in for the representatives.
    TKépviseletMód Mode = kmNone;
};

// The element children of a node, taken once: the rules below rename and insert.
std::vector<IXMLNode> Entries(const IXMLNode &Section)
{
    // The vector holds handles to the live nodes, not copies of them, so a rule that changes an
    // entry changes the request document itself.
    std::vector<IXMLNode> entries;
    for (IXMLNode c = Section.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            entries.push_back(c);
    return entries;
}

// All text below a node, as the extract's free-text fields may hold markup.
QString InnerText(const IXMLNode &Node)
{
    // Joins the text parts in document order with nothing between them: "ön" followed by a child
    // element holding "álló" gives "önálló".
    switch (Node.NodeType()) {
    case ntText:
    case ntCData:
        return Node.Text();
    case ntElement: {
        QString text;
        for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
            text += InnerText(c);
        return text;
    }
    // Comments and other node types add nothing, so an element holding just a comment counts as
    // empty for the callers.
    default:
        return QString();
    }
}

// Rule sees the element children that existed when the call began. Elements it adds to the section
// are not visited.
void ForEachEntry(const IXMLNode &Section, const std::function<void(const IXMLNode &)> &Rule)
{
    for (const IXMLNode &entry : Entries(Section))
        Rule(entry);
}

// A seat-like entry that starts with a free-text address gets it structured.
void StructureFirstAddress(const IXMLNode &Section)
{
    // Relies on ConvertSection having filtered the entry by the address keep list, so what stands
    // first is an address or the change date. An address in a later position is left as it is.
    ForEachEntry(Section, [](const IXMLNode &Entry) {
        // An entry without children gives a null node here, hence the test before its type is
        // read.
        IXMLNode first = Entry.FirstChild();
        if (first && first.NodeType() == ntElement && first.NodeName() == sÖsszetettCím)
            ConvertCompositeAddress(first);
    });
}

// The request needs both the amount and the currency.
void CompleteCapital(const IXMLNode &Section)
{
    // ChildOf is called for its side effect: it adds the element, empty, when the entry lacks it
    // and changes nothing when it is there. An entry with just an amount thus gains an empty
    // sPénznem.
    ForEachEntry(Section, [](const IXMLNode &Entry) {
        ChildOf(Entry, sÖsszeg);
        ChildOf(Entry, sPénznem);
    });
}

// The extract's representation-manner section only sets the mode.
void ReadRepresentationMode(const IXMLNode &Section, TContext &Context)
{
    // This section skips ConvertSection, so entries no longer in force have to be dropped here.
    // Otherwise an outdated manner standing first would be the one that is read.
    RemoveNonCurrentEntries(Section);
    const std::vector<IXMLNode> entries = Entries(Section);
    if (!entries.empty()) {
        // The first remaining entry alone decides; further ones are ignored.
        if (IXMLNode definition = HasChild(entries.front(), sMeghatározás)) {
            // Lower-casing lets "Önálló" at the start of a sentence match. The tests run in order
            // and the first hit wins, so a text with both "önálló" and "együttes" sets kmÖnálló.
            // With no hit the mode keeps its former value.
            const QString text = InnerText(definition).toLower();
            if (text.contains(sÖnálló))
                Context.Mode = kmÖnálló;
            else if (text.contains(sEgyüttes))
                Context.Mode = kmEgyüttes;
            else if (text.contains(sNemGyakorol))
                Context.Mode = kmNemGyakorol;
        }
    }
    // Emptied whatever it held, so that it disappears with the empty sections.
    Section.ChildNodes().Clear();
}

// Gives the wording to write for a mode, and an empty string for kmNone. The switch has no
// default, so a compiler can warn when a new mode is added without a text.
QString ModeText(TKépviseletMód Mode)
{
    switch (Mode) {
    case kmÖnálló:
        return sÖnálló;
    case kmEgyüttes:
        return sEgyüttes;
    case kmNemGyakorol:
        return sNemGyakorol;
    case kmNone:
        break;
    }
    return QString();
}

// Representatives take the manner of representation where theirs is missing;
// signature certificates do not go into a request.
void CompleteRepresentatives(const IXMLNode &Section, const TContext &Context)
{
    ForEachEntry(Section, [&Context](const IXMLNode &Entry) {
        // Without a known mode the entry's manner is left untouched, but the certificates below
        // are still removed.
        if (Context.Mode != kmNone) {
            // A new element goes to index 0, in front of the entry's other children. One that
            // already has text keeps it, so a representative's own manner takes precedence over
            // the general one.
            IXMLNode manner = HasChild(Entry, sKépviseletMódja);
            if (!manner)
                manner = Entry.AddChild(sKépviseletMódja, 0);
            if (InnerText(manner).isEmpty())
                manner.SetText(ModeText(Context.Mode));
        }
        if (IXMLNode person = HasChild(Entry, sTermészetesSzemély)) {
            IXMLNodeList children = person.ChildNodes();
            // Runs backwards because a deletion shifts the later children down; the indexes still
            // to be visited stay valid.
            for (int i = children.Count() - 1; i >= 0; --i) {
                const IXMLNode c = children.Get(i);
                // Compares the local name, so a certificate is found whatever namespace prefix it
                // carries.
                if (c.NodeType() == ntElement && c.LocalName() == sAláíróTanúsítvány)
                    children.Delete(i);
            }
        }
    });
}

// The request asks whether the liquidation goes on as a non-simplified one.
void ConvertLiquidation(const IXMLNode &Entry)
{
    // The presence of the element decides, not its text, which is overwritten.
    if (IXMLNode n = HasChild(Entry, sNemEgyszerűsített)) {
        // The text is set before the rename, since the rename may put another element in this
        // one's place and n would no longer refer to it.
        n.SetText(sNem);
        RenameFirstChild(Entry, sNemEgyszerűsített, sTovábbiakbanNemEgyszerűsített);
        return;
    }
    // Counts the dates present to find the position right behind them, given that they stand
    // first: both give 2, just the start gives 1, neither gives 0. An element such as sFennmarad
    // then follows the new one.
    const int index = (HasChild(Entry, sVégelszámolásKezdete) ? 1 : 0) + (HasChild(Entry, sVégelszámolásVége) ? 1 : 0);
    Entry.AddChild(sTovábbiakbanNemEgyszerűsített, index).SetText(sIgen);
}

// The request names the state's owner-rights holder by its name and address only.
void FlattenOwnerRightsHolder(const IXMLNode &Section)
{
    // Replaces the firm in each entry by the name and structured address from its identifier. The
    // address is looked up as sTagoltCím, so it has to be in that form by now to be carried over.
    for (const IXMLNode &entry : Entries(Section)) {
        if (entry.NodeName() != sAlrovat)
            continue;
        const IXMLNode firm = HasChild(entry, sCégmutató);
        if (!firm)
            continue;
        if (const IXMLNode id = HasChild(firm, sCégAzonosító)) {
            // Name and address are added to the entry before the firm is removed, as they would
            // otherwise go with it.
            if (const IXMLNode name = HasChild(id, sNév))
                entry.ChildNodes().Add(name);
            if (const IXMLNode address = HasChild(id, sTagoltCím))
                entry.ChildNodes().Add(address);
        }
        // Runs even when the firm has no identifier or the identifier has neither element. The
        // entry may then be left without children, yet it still keeps its section from being
        // treated as empty.
        entry.ChildNodes().Remove(firm);
    }
}

using TRule = std::function<void(const IXMLNode &Section, TContext &Context)>;

// One row of the section table: the section's name, the child elements its entries may keep, and
// the optional rules around the shared filtering. An empty TRule means there is nothing to run at
// that point.
struct TSectionRow
{
    // AAfter comes before ABefore, so a row with an early rule alone has to pass {} in between, as
    // sFelügyelőbizottságiTagok does. Swapping the two would run the rule on the wrong side of the
    // filter.
    TSectionRow(QString AName, QStringList AKeep, TRule AAfter = {}, TRule ABefore = {}, bool AStandard = true)
        : Name(std::move(AName)), Keep(std::move(AKeep)), Before(std::move(ABefore)), After(std::move(AAfter)),
          Standard(AStandard)
    {
    }
    QString Name;
    // Matched against the names present after Before and ahead of After. A row that renames early
    // lists the new names here, a row that renames late lists the old ones.
    QStringList Keep;
    TRule Before; // runs before the standard section treatment
    // Sees entries that are already filtered, so it may create elements that Keep does not list,
    // such as sJogelődElnevezése.
    TRule After;
    bool Standard; // false: the rule alone treats the section
};

// Adapts a plain function on one entry to the signature of a section rule, for rules that need no
// context.
TRule PerEntry(void (*Rule)(const IXMLNode &Entry))
{
    return [Rule](const IXMLNode &Section, TContext &) { ForEachEntry(Section, Rule); };
}

// Makes a rule that applies a list of renames to each entry. The list is moved into the closure
// because the rule lives on in the static table after this call has returned.
TRule Renames(std::vector<std::pair<QString, QString>> Names)
{
    return [Names = std::move(Names)](const IXMLNode &Section, TContext &) {
        ForEachEntry(Section, [&Names](const IXMLNode &Entry) {
            // Pairs are applied in order, and each renames at most one child per entry. A name the
            // entry does not have is skipped without error.
            for (const auto &[from, to] : Names)
                RenameFirstChild(Entry, from, to);
        });
    };
}

// The table is built on the first call, and later calls return the same object. That is why
// FindRow may hand out pointers into it.
const std::vector<TSectionRow> &SectionTable()
{
    // Shared by the four sections whose entries are addresses.
    const TRule r1 = [](const IXMLNode &S, TContext &) { StructureFirstAddress(S); };
    // Both address forms are listed: without sÖsszetettCím the filter would delete the free-text
    // address before r1 could convert it. The order of names in a keep list has no effect.
    const QStringList address{sTagoltCím, sÖsszetettCím, sVáltozásIdőpontja};
    const QStringList capitalCompany{sTőkeegyesítőJogutódlásTípus,
                                     sCégjegyzékszám,
                                     sEUID,
                                     sKülföldiNyilvántartásiSzám,
                                     sKülföldiNyilvántartóHatóságNeve,
                                     sTársaságElnevezése,
                                     sTagoltCím,
                                     sTársaságiForma,
                                     sÁtalakulásDátuma};
    // Where a rule stands depends on the filter. sKépviseletMódja switches the standard treatment
    // off, as an empty keep list would delete sMeghatározás before the rule reads it.
    // sFelügyelőbizottságiTagok renames early because its list holds the new name, while sJogelőd
    // renames late because its list holds the extract's names. A new row also makes its section
    // pass the filter in ConvertGeneralData, which takes the known names from here.
    static const std::vector<TSectionRow> table{
        {sCégnév, {sNév, sVáltozásIdőpontja}},
        {sCégRövidNeve, {sNév, sVáltozásIdőpontja}},
        {sCégIdegenNeve, {sNév, sNyelv, sVáltozásIdőpontja}},
        {sCégSzékhelye, address, r1},
        {sCégTelephelye, address, r1},
        {sCégFióktelepe, address, r1},
        {sAlapítóOkiratKelte, {sOkiratDátuma}},
        {sMűködésBefejezése, {sBefejezésIdeje}},
        {sJegyzettTőke, {sÖsszeg, sPénznem}, [](const IXMLNode &S, TContext &) { CompleteCapital(S); }},
        {sKépviseletMódja, {}, [](const IXMLNode &S, TContext &C) { ReadRepresentationMode(S, C); }, {}, false},
        {sKépviseletreJogosultak,
         {sKépviseletMódja, sTisztség, sMeghatározóAláíró, sMásikAláíróNeve, sTermészetesSzemély, sCégmutató,
          sJogviszony, sVáltozásIdőpontja},
         [](const IXMLNode &S, TContext &C) { CompleteRepresentatives(S, C); }},
        {sKönyvvizsgálók, {sTermészetesSzemély, sCégmutató, sJogviszony, sVáltozásIdőpontja}},
        {sFelügyelőbizottságiTagok,
         {sCégmutató, sTermészetesSzemély, sMunkavállalóKüldött, sJogviszony, sVáltozásIdőpontja},
         {},
         Renames({{sMunkavállalóiKüldött, sMunkavállalóKüldött}})},
        {sJogelőd,
         {sCégjegyzékszám, sEUID, sNév, sTagoltCím, sJogutódlásMeghatározottIdőpontja, sJogutódlásMódja},
         Renames({{sNév, sJogelődElnevezése},
                  {sJogutódlásMeghatározottIdőpontja, sÁtalakulásDátuma},
                  {sJogutódlásMódja, sJogutódlásTípus}})},
        {sKamaraiTagság, {sNév, sSzámjel}},
        {sJogutód,
         {sCégjegyzékszám, sEUID, sNév, sTagoltCím, sJogutódlásDátuma, sJogutódlásMódja},
         Renames({{sNév, sJogutódElnevezése}, {sJogutódlásDátuma, sÁtalakulásDátuma}, {sJogutódlásMódja, sJogutódlásTípus}})},
        {sJogutódNélküliMegszűnés, {sElhatározásDátuma}},
        {sVégelszámolás,
         {sVégelszámolásKezdete, sVégelszámolásVége, sNemEgyszerűsített, sFennmarad},
         PerEntry(ConvertLiquidation)},
        {sElektronikusElérhetőség,
         {sElektronikusKézbesítésiCím, sHonlap, sKözvetlenKözleményAHonlapon, sEmail, sE_mail, sVáltozásIdőpontja},
         Renames({{sEmail, sE_mail}})},
        {sVállalatcsoportiTagság, {sMinőség, sVáltozásIdőpontja}},
        {sVállalatcsoportCégei, {sCégmutató, sVáltozásIdőpontja}},
        {sKözhasznúságiFokozat, {sMegszerzésDátuma, sTörlésDátuma}},
        {sKözpontiÜgyintézésHelye, address, r1},
        {sÖsszevontBeszámolóAdatai, {sAnyavállalat, sLeányvállalat, sVáltozásIdőpontja}},
        {sÖsszevontBeszámolóCégei, {sCégmutató, sVáltozásIdőpontja}},
        {sMérlegfordulónap,
         {sMérlegfordulóHónap, sMérlegfordulónapNap, sVáltozásIdőpontja},
         Renames({{sMérlegfordulóHónap, sMérlegfordulónapHónap}})},
        {sTulajdonosiJoggyakorló,
         {sCégmutató, sVáltozásIdőpontja},
         [](const IXMLNode &S, TContext &) { FlattenOwnerRightsHolder(S); }},
        {sCégiratokFordítása, {sNyelv, sVáltozásIdőpontja}, Renames({{sNyelv, sCégiratNyelve}})},
        {sTőkeegyesítőJogelőd, capitalCompany},
        {sTőkeegyesítőJogutód, capitalCompany},
    };
    return table;
}

// Returns the row for a section name, matched exactly, or null. The pointer refers to the static
// table and must not be deleted.
const TSectionRow *FindRow(const QString &Name)
{
    for (const TSectionRow &row : SectionTable())
        if (row.Name == Name)
            return &row;
    return nullptr;
}

} // namespace

void ConvertGeneralData(const IXMLNode &Kiadmány, const IXMLNode &Request)
{
    // When the extract lacks the source element, ChildOf adds an empty one to it, so the copy
    // comes out empty and the conversion still runs through. From here on the work is done on the
    // copy.
    const IXMLNode general = CopyNodeAs(ChildOf(Kiadmány, sCégformátólFüggetlenAdatok), Request, sÁltalánosAdatok);

    // Has to precede the filter below, which knows the new names alone and would delete a section
    // such as "CégiratokNyelve". One section per old name is renamed; a second one of the same
    // name falls to the filter.
    for (const auto &[from, to] : sRenamedSections)
        RenameFirstChild(general, from, to);

    QStringList known;
    for (const TSectionRow &row : SectionTable())
        known << row.Name;
    DeleteUnlistedNodes(general.ChildNodes(), known);
    // The copy brought the container's attributes along, and the request's element carries none.
    general.AttributeNodes().Clear();

    TContext context;
    // Sections come in document order. The manner section therefore has to stand before the
    // representatives for its mode to reach them.
    for (const IXMLNode &section : Entries(general)) {
        const TSectionRow *row = FindRow(section.NodeName());
        // After the filter an element should have its row, so this guards against the filter and
        // the table drifting apart.
        if (!row)
            throw Exception(sUnknownNode);
        if (row->Before)
            row->Before(section, context);
        if (row->Standard)
            ConvertSection(section, row->Keep);
        // Late rules also run for sections that skip the standard treatment, which is how
        // sKépviseletMódja gets handled.
        if (row->After)
            row->After(section, context);
    }

    // Comes after the loop because sections lose their content there: the manner section is
    // cleared, and others may have had no entry in force.
    RemoveEmptySections(general);
}

} // namespace tv::request
