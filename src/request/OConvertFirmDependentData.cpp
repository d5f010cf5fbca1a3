/*
 * Copies the form-dependent block of the extract into the request and reshapes that copy in place,
 * driven by one table that gives each known section a list of elements to keep and a rule.
 * ConvertFirmDependentData removes sections the table does not name, then passes the rest one by
 * one to ConvertDependentSection. There the rule's early part runs first, then the keep list, then
 * the rule's late part. That order matters, because a keep list can only match the names elements
 * bear at the moment it is applied. The helpers edit nodes directly and return nothing, so the DOM
 * itself is the state they share.
 */
#include "request/OConvertFirmDependentData.h"

#include "request/OConvertTypes.h"

#include <QStringList>

#include <vector>

namespace tv::request {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString sCégformátólFüggőAdatok = u"CégformátólFüggőAdatok"_s;
const QString sAlrovat = u"Alrovat"_s;
const QString sÜzletrészenAlapítottZálogjogAdatai = u"ÜzletrészenAlapítottZálogjogAdatai"_s;
const QString sÜzletrészenJelzálog = u"ÜzletrészenJelzálog"_s;
const QString sTípus = u"Típus"_s;
const QString sSzavazatiJogMértéke = u"SzavazatiJogMértéke"_s;
const QString sKözösKépviselő = u"KözösKépviselő"_s;
const QString sAlrovatSorszám = u"AlrovatSorszám"_s;
const QString sCégjegyzékAlrovatszám = u"CégjegyzékAlrovatszám"_s;
const QString sZálogkötelezett = u"Zálogkötelezett"_s;
const QString sVáltozásIdőpontja = u"VáltozásIdőpontja"_s;
const QString sRészvény = u"Részvény"_s;
const QString sRészvényAdatok = u"RészvényAdatok"_s;
const QString sNév = u"Név"_s;
const QString sSzövegesen = u"Szövegesen"_s;
const QString sSzemélymutató = u"Személymutató"_s;
const QString sTermészetesSzemély = u"TermészetesSzemély"_s;
const QString sSzavazatiJogTerjedelme = u"SzavazatiJogTerjedelme"_s;
const QString sCégforma = u"Cégforma"_s;
const QString sKülföldiCégforma = u"KülföldiCégforma"_s;
const QString sÖsszetettCím = u"ÖsszetettCím"_s;
const QString sCégmutató = u"Cégmutató"_s;
const QString sCégAzonosító = u"CégAzonosító"_s;
const QString sKözjegyzőTagokAdatai = u"KözjegyzőTagokAdatai"_s;
const QString sSzavazatiJogTerjedelmeSzázalék = u"SzavazatiJogTerjedelmeSzázalék"_s;
const QString sUnknownNode = u"Konverziós hiba: nem törlődött egy ismeretlen csomópont"_s;

// What a section gets besides its keep list.
enum class TRule {
    // No step beyond the keep list. Of the other rules, P2, A2 and N act before the keep list, L
    // acts on both sides of it, and the rest act after it.
    None,
    T1, // "Típus" → "VállalatTípus"
    T2, // "Típus" → "RtÜgyvezetésTípusa"
    T3, // "Típus" → "VízgazdálkodásiTársulatTípus"
    V,  // voting share without its closing full stop
    KftV, // V, and a joint representative marked "igen"
    L,  // lien: the pledgor's data wrapped in "Zálogkötelezett"
    S1, // bearer and registered shares
    S2, // share series
    P1, // sole owner: the person index straight in the entry
    P2, // bailiff members: the voting extent out of the person
    F1, // "Cégforma" → "KülföldiCégforma"
    A1, // registering authority's free-text address
    A2, // representatives' firm addresses
    N   // notary members' voting extent
};

// One line of the conversion table, tying a section to its filter and its extra step.
struct TSectionRow
{
    // Compared with the node name exactly, accents and case included. The lien section is listed
    // under the name it has after ConvertFirmDependentData renamed it.
    QString Name;
    // Must hold the names valid when ConvertSection runs: the new name for anything renamed or
    // moved by an early rule ("CégjegyzékAlrovatszám"), the old one for anything a late rule
    // renames ("Típus", "Cégforma", "Részvény").
    QStringList Keep;
    TRule Rule;
};

const QStringList kMembers{u"TermészetesSzemély"_s, u"Cégmutató"_s, u"Jogviszony"_s, u"VáltozásIdőpontja"_s,
                           u"BizalmiVagyonkezelő"_s};
// Differs from kMembers in having the voting share, which rule V tidies, and in lacking
// "Jogviszony".
const QStringList kShareholders{u"SzavazatiJogMértéke"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s,
                                u"VáltozásIdőpontja"_s, u"BizalmiVagyonkezelő"_s};
const QStringList kShares{u"Részvény"_s, u"VáltozásIdőpontja"_s};
const QStringList kBonds{u"Kötvény"_s, u"VáltozásIdőpontja"_s};
const QStringList kPublication{u"KözzétételMódja"_s, u"VáltozásIdőpontja"_s};
// "Típus" stays under its old name here, since T1 to T3 rename it only after filtering. The row
// for "EuSzövÜgyvezetésTípusa" has no rule, so there the name remains.
const QStringList kType{u"Típus"_s, u"VáltozásIdőpontja"_s};
const QStringList kForeignFirm{u"Cégmutató"_s, u"Cégforma"_s, u"NyilvántartóHatóság"_s, u"VáltozásIdőpontja"_s};
const QStringList kAuthority{u"Név"_s, u"TagoltCím"_s, u"ÖsszetettCím"_s, u"VáltozásIdőpontja"_s};
const QStringList kRepresentative{u"TermészetesSzemély"_s, u"Cégmutató"_s, u"Jogviszony"_s, u"VáltozásIdőpontja"_s};

// The sections a change request holds, in the registry's order. The European company's
// data under its previous seat has no place in a change request, so it is not listed
// and goes with the other unknown sections.
const std::vector<TSectionRow> &Sections()
{
    // Built on the first call and never changed, so references and row pointers into it stay valid
    // for the rest of the run.
    static const std::vector<TSectionRow> rows{
        {u"VállalatTípusa"_s, kType, TRule::T1},
        {u"VállalatIrányításiForma"_s, {u"Forma"_s, u"VáltozásIdőpontja"_s}, TRule::None},
        {u"KözkeresetiTársaságTagjai"_s, kMembers, TRule::None},
        {u"BetétiTársaságBeltagja"_s, kMembers, TRule::None},
        {u"BetétiTársaságKültagja"_s, kMembers, TRule::None},
        {u"EgyesülésTagjai"_s,
         {u"CsatlakozásIdőpontja"_s, u"FelelősségKorlátozása"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s,
          u"Jogviszony"_s, u"VáltozásIdőpontja"_s, u"BizalmiVagyonkezelő"_s},
         TRule::None},
        {u"KözösVállalatTagjai"_s,
         {u"CsatlakozásIdőpontja"_s, u"FelelősségKorlátozása"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s,
          u"VáltozásIdőpontja"_s},
         TRule::None},
        {u"KftTagokAdatai"_s,
         {u"SzavazatiJogMértéke"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s, u"KözösKépviselő"_s, u"Jogviszony"_s,
          u"VáltozásIdőpontja"_s, u"BizalmiVagyonkezelő"_s},
         TRule::KftV},
        {u"ÜzletrészenJelzálog"_s,
         {u"CégjegyzékAlrovatszám"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s, u"VáltozásIdőpontja"_s,
          u"Bizományos"_s},
         TRule::L},
        {u"RészvényesekAdatai"_s, kShareholders, TRule::V},
        {u"Részvényátruházás"_s, {u"Korlátozás"_s, u"VáltozásIdőpontja"_s}, TRule::None},
        {u"BemutatóraSzólóRészvények"_s, kShares, TRule::S1},
        {u"NévreSzólóRészvények"_s, kShares, TRule::S1},
        {u"ÁtváltoztathatóKötvények"_s, kBonds, TRule::None},
        {u"JegyzésiJogotBiztosítóKötvények"_s, kBonds, TRule::None},
        {u"HirdetményekKözzététele"_s, kPublication, TRule::None},
        {u"ÜgyvezetésTípusa"_s, kType, TRule::T2},
        {u"RészvényekSzámaNévértéke"_s, kShares, TRule::S2},
        {u"Cégtulajdonos"_s, {u"TermészetesSzemély"_s, u"VáltozásIdőpontja"_s}, TRule::P1},
        {u"KülföldiVállalkozásAdatai"_s, kForeignFirm, TRule::F1},
        {u"KülföldiVállalkozástNyilvántartóHatóság"_s, kAuthority, TRule::A1},
        {u"KülföldiVállalkozásKépviselője"_s, kRepresentative, TRule::A2},
        {u"KözhasznúságiFokozat"_s, {u"MegszerzésDátuma"_s, u"TörlésDátuma"_s}, TRule::None},
        {u"KhtTagokAdatai"_s,
         {u"SzavazatiJogMértéke"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s, u"Jogviszony"_s, u"VáltozásIdőpontja"_s},
         TRule::V},
        {u"KhtFelelősSzervezet"_s, {u"Cégmutató"_s, u"VáltozásIdőpontja"_s}, TRule::None},
        {u"VízgazdálkodásiTársulatTípusa"_s, kType, TRule::T3},
        {u"VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai"_s,
         {u"TermészetesSzemély"_s, u"Jogviszony"_s, u"VáltozásIdőpontja"_s},
         TRule::None},
        {u"KülföldiVállalkozásFióktelepeAdatai"_s, kForeignFirm, TRule::F1},
        {u"KülföldiVállalkozásFióktelepétNyilvántartóHatóság"_s, kAuthority, TRule::A1},
        {u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s, kRepresentative, TRule::A2},
        {u"VégrehajtóIrodaTagjai"_s,
         {u"TermészetesSzemély"_s, u"Cégmutató"_s, u"VáltozásIdőpontja"_s, u"BizalmiVagyonkezelő"_s},
         TRule::None},
        {u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai"_s,
         {u"Személymutató"_s, u"SzavazatiJogTerjedelme"_s, u"SzolgálatiHely"_s, u"Jogviszony"_s,
          u"VáltozásIdőpontja"_s},
         TRule::P2},
        {u"EuGazdaságiEgyesülésTagjai"_s,
         {u"CsatlakozásIdőpontja"_s, u"FelelősségKorlátozása"_s, u"TermészetesSzemély"_s, u"Cégmutató"_s,
          u"VáltozásIdőpontja"_s, u"BizalmiVagyonkezelő"_s},
         TRule::None},
        {u"EuRtRészvényesekAdatai"_s, kShareholders, TRule::V},
        {u"EuRtRészvény"_s, kShares, TRule::S2},
        {u"EuRtÁtváltoztathatóKötvény"_s, kBonds, TRule::None},
        {u"EuRtJegyzésiKötvény"_s, kBonds, TRule::None},
        {u"EuRtHirdetményekKözzététele"_s, kPublication, TRule::None},
        {u"EuRtÜgyvezetésTípusa"_s, kType, TRule::T2},
        {u"KözjegyzőiIrodaTagjai"_s,
         {u"TermészetesSzemély"_s, u"KözjegyzőTagokAdatai"_s, u"VáltozásIdőpontja"_s, u"BizalmiVagyonkezelő"_s},
         TRule::N},
        {u"KülföldiSzékhelyűEuGazdaságiEgyesülés"_s, {u"Cégmutató"_s, u"NyilvántartóHatóság"_s}, TRule::None},
        {u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s, kRepresentative, TRule::A2},
        {u"EuSzövÜgyvezetésTípusa"_s, kType, TRule::None},
        {u"KftKözösTulajdonúÜzletrészTulajdonosai"_s, kMembers, TRule::None},
    };
    return rows;
}

// Linear search by exact name. The result points into the static table, so the caller must not
// free it; an unknown name gives nullptr.
const TSectionRow *FindRow(const QString &name)
{
    for (const TSectionRow &row : Sections())
        if (row.Name == name)
            return &row;
    return nullptr;
}

// The child elements of a section as they stand now; rules that restructure entries
// walk this snapshot.
std::vector<IXMLNode> Entries(const IXMLNode &section)
{
    std::vector<IXMLNode> list;
    const IXMLNodeList children = section.ChildNodes();
    const int count = children.Count();
    list.reserve(count);
    // Text, comments and other non-element nodes are left out, so callers can treat each item as
    // an entry. The handles still refer to the live document, and edits made through them change
    // it.
    for (int i = 0; i < count; ++i)
        if (const IXMLNode child = children.Get(i); child.NodeType() == ntElement)
            list.push_back(child);
    return list;
}

// Drops one closing full stop from the voting share: " 25%. " becomes "25%". An entry without the
// element is left alone.
void ApplyVotingShare(const IXMLNode &entry)
{
    const IXMLNode share = HasChild(entry, sSzavazatiJogMértéke);
    if (!share)
        return;
    const QString trimmed = share.Text().trimmed();
    // The text is written back only when a stop was found, so a value without one keeps even its
    // outer spaces. One character goes at most: "50.." becomes "50.".
    if (trimmed.endsWith(u'.'))
        share.SetText(trimmed.chopped(1));
}

// The request holds the joint representative as a yes/no flag; any mark in the extract
// means the member is one.
void ApplyJointRepresentative(const IXMLNode &entry)
{
    const IXMLNode joint = HasChild(entry, sKözösKépviselő);
    // A mark such as "X" becomes "igen"; an empty or blank element stays as it is, and a missing
    // one is not created.
    if (joint && !joint.Text().trimmed().isEmpty())
        joint.SetText(u"igen"_s);
}

// Gathers the content of a lien entry under a new pledgor element, leaving only the date of change
// beside it. Runs after the keep list, which would otherwise not recognise the wrapper.
void ApplyLien(const IXMLNode &entry)
{
    const IXMLNode pledgor = entry.AddChild(sZálogkötelezett, 0);
    // Starts at 1 because the new wrapper sits at index 0 and must not be moved into itself.
    int i = 1;
    // The count is read afresh each round because every move shortens the list. With wrapper, A,
    // date, B: A leaves from index 1, the date slides to 1 and is skipped, then B leaves from
    // index 2 and the loop ends with two children.
    while (i < entry.ChildNodes().Count()) {
        const IXMLNode child = entry.ChildNodes().Get(i);
        if (child.NodeName() == sVáltozásIdőpontja) {
            ++i;
            continue;
        }
        MoveNodeInto(child, pledgor, 0);
    }
}

// Works inside the "Részvény" of each "Alrovat"; other elements and entries without a share are
// passed over.
void ApplyBearerOrRegisteredShares(const IXMLNode &section)
{
    for (const IXMLNode &entry : Entries(section)) {
        if (entry.NodeName() != sAlrovat)
            continue;
        const IXMLNode share = HasChild(entry, sRészvény);
        if (!share)
            continue;
        // The work is done in the condition: each round renames one "Név" until none is left. This
        // has to precede the filter below, whose list lacks "Név" and would delete those elements
        // with their text.
        while (RenameFirstChild(share, sNév, sSzövegesen)) {
        }
        DeleteUnlistedNodes(share.ChildNodes(), {u"Darab"_s, u"Névérték"_s, u"Pénznem"_s, sSzövegesen});
    }
}

// Filters the share with a keep list of its own, as the section's list only reaches as far as
// naming "Részvény". Unlike the S1 rule, it lets "Név" stay under that name.
void ApplyShareSeries(const IXMLNode &section)
{
    for (const IXMLNode &entry : Entries(section)) {
        if (entry.NodeName() != sAlrovat)
            continue;
        const IXMLNode share = HasChild(entry, sRészvény);
        if (!share)
            continue;
        ConvertSection(share, {u"Részvényfajta"_s, u"Részvényosztály"_s, u"Sorozatszám"_s, u"Darab"_s, u"Névérték"_s,
                               u"Pénznem"_s, sSzövegesen, sNév});
        // Comes last because both the keep list kShares and the lookup above know the element as
        // "Részvény".
        RenameFirstChild(entry, sRészvény, sRészvényAdatok);
    }
}

// Replaces the person by its index. Both nodes are used without a check, unlike the results of
// HasChild elsewhere.
void ApplySoleOwner(const IXMLNode &entry)
{
    const IXMLNode person = ChildOf(entry, sTermészetesSzemély);
    const IXMLNode index = ChildOf(person, sSzemélymutató);
    // The index has to be lifted out before the person is removed, or it would be lost along with
    // it.
    MoveNodeInto(index, entry, 0);
    entry.ChildNodes().Remove(person);
}

// Has to run before the keep list: that row does not name "TermészetesSzemély", so the person
// would be dropped with the voting extent still inside.
void PrepareBailiffMember(const IXMLNode &entry)
{
    ChildOf(entry, sSzemélymutató);
    const IXMLNodeList children = entry.ChildNodes();
    const IXMLNode person = children.FindNode(sTermészetesSzemély);
    if (!person)
        return;
    // The person's own position is the target, so the extent lands where the person stood. With
    // the person index at 0 and the person at 1, k is 1. It cannot be -1, as the person was found
    // in this same list.
    const int k = children.IndexOf(person);
    MoveNodeInto(ChildOf(person, sSzavazatiJogTerjedelme), entry, k);
}

// Handles every "Cégmutató" of the entry, not just the first. The address is looked for under
// "CégAzonosító", and a firm lacking either element is left unchanged.
void ConvertRepresentativeFirmAddresses(const IXMLNode &entry)
{
    const IXMLNodeList children = entry.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode child = children.Get(i);
        if (child.NodeName() != sCégmutató)
            continue;
        if (const IXMLNode id = HasChild(child, sCégAzonosító))
            if (const IXMLNode address = HasChild(id, sÖsszetettCím))
                ConvertCompositeAddress(address);
    }
}

// Goes by position, so it depends on running after the keep list has thinned the entry. "Név",
// "ÖsszetettCím" is converted; "Név", "TagoltCím" is not touched.
void ApplyAuthorityAddress(const IXMLNode &entry)
{
    const IXMLNodeList children = entry.ChildNodes();
    // The count test comes first so that Get(1) is not called on an entry with fewer than two
    // children.
    if (children.Count() >= 2 && children.Get(1).NodeName() == sÖsszetettCím)
        ConvertCompositeAddress(children.Get(1));
}

// The renamed element lies one level below the entry, inside "KözjegyzőTagokAdatai", which is the
// name the keep list holds.
void ApplyNotaryMember(const IXMLNode &entry)
{
    if (const IXMLNode data = HasChild(entry, sKözjegyzőTagokAdatai))
        RenameFirstChild(data, sSzavazatiJogTerjedelmeSzázalék, sSzavazatiJogTerjedelme);
}

// Runs one section through its early step, the keep list and its late step. A new rule must be
// placed in the switch that matches the names its row keeps.
void ConvertDependentSection(const IXMLNode &section)
{
    const TSectionRow *row = FindRow(section.NodeName());
    // Sections without a row were already deleted by the caller using the same table, so this
    // guards against the two getting out of step.
    if (!row)
        throw Exception(sUnknownNode);

    // Rules that need the entries before the keep list thins them out.
    switch (row->Rule) {
    // The keep list holds only "CégjegyzékAlrovatszám", so the number must bear that name before
    // filtering to survive.
    case TRule::L:
        for (const IXMLNode &entry : Entries(section))
            RenameFirstChild(entry, sAlrovatSorszám, sCégjegyzékAlrovatszám);
        break;
    case TRule::P2:
        for (const IXMLNode &entry : Entries(section))
            PrepareBailiffMember(entry);
        break;
    case TRule::A2:
        for (const IXMLNode &entry : Entries(section))
            ConvertRepresentativeFirmAddresses(entry);
        break;
    case TRule::N:
        for (const IXMLNode &entry : Entries(section))
            ApplyNotaryMember(entry);
        break;
    default:
        break;
    }

    ConvertSection(section, row->Keep);

    switch (row->Rule) {
    case TRule::T1:
    case TRule::T2:
    case TRule::T3: {
        const QString newName = row->Rule == TRule::T1   ? u"VállalatTípus"_s
                                : row->Rule == TRule::T2 ? u"RtÜgyvezetésTípusa"_s
                                                         : u"VízgazdálkodásiTársulatTípus"_s;
        for (const IXMLNode &entry : Entries(section))
            RenameFirstChild(entry, sTípus, newName);
        break;
    }
    case TRule::V:
        for (const IXMLNode &entry : Entries(section))
            ApplyVotingShare(entry);
        break;
    case TRule::KftV:
        for (const IXMLNode &entry : Entries(section)) {
            ApplyVotingShare(entry);
            ApplyJointRepresentative(entry);
        }
        break;
    case TRule::L:
        for (const IXMLNode &entry : Entries(section))
            ApplyLien(entry);
        break;
    // S1 and S2 receive the whole section because they walk the entries themselves and accept only
    // "Alrovat".
    case TRule::S1:
        ApplyBearerOrRegisteredShares(section);
        break;
    case TRule::S2:
        ApplyShareSeries(section);
        break;
    case TRule::P1:
        for (const IXMLNode &entry : Entries(section))
            ApplySoleOwner(entry);
        break;
    case TRule::F1:
        for (const IXMLNode &entry : Entries(section))
            RenameFirstChild(entry, sCégforma, sKülföldiCégforma);
        break;
    case TRule::A1:
        for (const IXMLNode &entry : Entries(section))
            ApplyAuthorityAddress(entry);
        break;
    // Reached by None and by P2, A2 and N, whose work was finished before the filter.
    default:
        break;
    }
}

} // namespace

// Nothing here catches an exception, so a failure part way leaves the partly converted block in
// Request for the caller to deal with.
void ConvertFirmDependentData(const IXMLNode &Kiadmány, const IXMLNode &Request)
{
    // The block is copied whole first, and every later step works on the copy under Request.
    CopyNodeAs(ChildOf(Kiadmány, sCégformátólFüggőAdatok), Request, sCégformátólFüggőAdatok);
    const IXMLNode dependent = ChildOf(Request, sCégformátólFüggőAdatok);

    // Has to come before the filter below: the table knows only the new name, so under the old one
    // the lien section would be deleted.
    RenameFirstChild(dependent, sÜzletrészenAlapítottZálogjogAdatai, sÜzletrészenJelzálog);

    // Taken from the table itself, so a section added there passes the filter without a second
    // list to maintain.
    QStringList known;
    for (const TSectionRow &row : Sections())
        known << row.Name;
    DeleteUnlistedNodes(dependent.ChildNodes(), known);

    // Affects the attributes of the enclosing element only, not those of the sections inside it.
    dependent.AttributeNodes().Clear();

    for (const IXMLNode &section : Entries(dependent))
        ConvertDependentSection(section);

    // Left to the end because a section may lose its last content only through the filtering and
    // reshaping above.
    RemoveEmptySections(dependent);
}

} // namespace tv::request
