/*
 * Rewrites older documents into the element names and structure of later versions.
 * UpgradeLODocument gives the LOSteps table to DispatchVersion, which enters it at the saved
 * version and runs the rewrites from there on. The helpers at the top pass null nodes through, so
 * the steps can look for optional parts without checking each level. Within the 4.25.1 step the
 * order matters, since later parts look elements up by the names that earlier parts gave them.
 */
#include "upgrade/UpgradeLODoc.h"

#include "core/model/UpgradeDocCommon.h"
#include "upgrade/UpgradeDispatch.h"
#include "upgrade/UpgradeLODocSteps.h"

#include <QList>

namespace tv::upgrade {

using namespace Qt::StringLiterals;

namespace {

// The first child element of that local name; null when Parent is null or has none.
IXMLNode Child(const IXMLNode &Parent, const QString &Name)
{
    if (!Parent || Parent.NodeType() != ntElement)
        return {};
    const IXMLNodeList children = Parent.ChildNodes();
    const int i = IndexOfLocalName(children, Name);
    return i >= 0 ? children.Get(i) : IXMLNode();
}

// A name that is not found makes the node null, and it stays null through the remaining names.
IXMLNode Path(IXMLNode Node, std::initializer_list<QString> Names)
{
    for (const QString &name : Names)
        Node = Child(Node, name);
    return Node;
}

// Every child element of that local name, in document order, taken before any rewrite.
QList<IXMLNode> Children(const IXMLNode &Parent, const QString &Name)
{
    // Callers loop over this separate list, so they can remove or move nodes without upsetting the
    // walk over the siblings.
    QList<IXMLNode> list;
    if (!Parent)
        return list;
    for (IXMLNode n = Parent.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.LocalName() == Name)
            list.append(n);
    return list;
}

// A null node is ignored, so callers can pass the result of a lookup directly.
void Remove(const IXMLNode &Node)
{
    if (Node)
        Node.ParentNode().ChildNodes().Remove(Node);
}

void RemoveChild(const IXMLNode &Parent, const QString &Name)
{
    Remove(Child(Parent, Name));
}

void RenameChild(const IXMLNode &Parent, const QString &Name, const QString &NewName)
{
    if (const IXMLNode n = Child(Parent, Name))
        RenameNode(n, NewName);
}

IXMLNode Append(const IXMLNode &Parent, const QString &Name)
{
    return Parent.AddChild(Name);
}

// Relies on Add to take the node out of its former parent. A null Node is ignored, but NewParent
// must exist.
void Move(const IXMLNode &Node, const IXMLNode &NewParent)
{
    if (Node)
        NewParent.ChildNodes().Add(Node);
}

// The text of a text element; empty for anything else.
QString TextOf(const IXMLNode &Node)
{
    return Node && Node.IsTextElement() ? Node.Text() : QString();
}

IXMLNode Root(const IXMLDocument &Doc)
{
    return Doc.DocumentElement();
}

// The single-member element when there is one, else the multi-member one.
IXMLNode LimitedCompany(const IXMLDocument &Doc)
{
    if (const IXMLNode n = Child(Root(Doc), u"ESzKftAlapítóOkirat"_s))
        return n;
    return Child(Root(Doc), u"KftTársaságiSzerződés"_s);
}

IXMLNode Kft(const IXMLDocument &Doc)
{
    return Child(Root(Doc), u"KftTársaságiSzerződés"_s);
}

IXMLNode SingleMember(const IXMLDocument &Doc)
{
    return Child(Root(Doc), u"ESzKftAlapítóOkirat"_s);
}

// --- step 4.25.1

void BusinessShareChapter(const IXMLDocument &Doc)
{
    // The two names change places: the chapter Üzletrész becomes KözösÜzletrész, and its
    // KözösÜzletrész children become Üzletrész. The loop searches afresh each time and ends when
    // no child with the old name is left.
    const IXMLNode share = Child(Kft(Doc), u"Üzletrész"_s);
    if (!share)
        return;
    while (const IXMLNode n = Child(share, u"KözösÜzletrész"_s))
        RenameNode(n, u"Üzletrész"_s);
    RenameNode(share, u"KözösÜzletrész"_s);
}

void MembersMeeting(const IXMLDocument &Doc)
{
    const IXMLNode kft = Kft(Doc);
    RenameChild(kft, u"Taggyűlés"_s, u"TagGyűlés"_s);
    // Looked up by the new name, which also finds a chapter that already had it.
    const IXMLNode meeting = Child(kft, u"TagGyűlés"_s);
    if (!meeting)
        return;
    // The new element goes in front of the existing children; index 0 is used only when there are
    // some, otherwise -1.
    const IXMLNode outside = meeting.AddChild(u"DöntéshozatalGyűlésenKivülIs"_s, meeting.HasChildNodes() ? 0 : -1);
    if (const IXMLNode decision = Child(meeting, u"Döntéshozatal"_s)) {
        // The former text becomes true or false. With another text, or with no Döntéshozatal at
        // all, the new element stays without a value.
        const QString text = TextOf(decision);
        if (text == u"TaggyűlésTartásávalÉsÍrásbeliDöntéshozatallal"_s)
            outside.SetText(u"true"_s);
        else if (text == u"TaggyűlésTartásával"_s)
            outside.SetText(u"false"_s);
        Remove(decision);
    }
    const IXMLNode repeated = Child(meeting, u"MegismételtTaggyűlésNapja"_s);
    if (repeated && TextOf(repeated) == u"TaggyűlésNapjánIs"_s)
        repeated.SetText(u"Aznap"_s);
}

void Activities(const IXMLDocument &Doc)
{
    const IXMLNode activities = Child(LimitedCompany(Doc), u"TevékenységiKörök"_s);
    if (!activities)
        return;
    const IXMLNodeList children = activities.ChildNodes();
    // The count can be taken once, because the loop changes the inside of the entries and not the
    // list of entries.
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode entry = children.Get(i);
        const IXMLNode name = Child(entry, u"TevékenységiKörMegnevezés"_s);
        if (!name)
            continue;
        // The text has to be read before Clear, which removes the element that holds it. The entry
        // then carries the name directly as its own text.
        const QString text = TextOf(name);
        entry.ChildNodes().Clear();
        entry.SetText(text);
    }
}

void ManagersMandate(const IXMLDocument &Doc)
{
    const IXMLNode management = Child(LimitedCompany(Doc), u"ÜgyvezetésKépviselet"_s);
    for (const IXMLNode &manager : Children(management, u"Ügyvezető"_s)) {
        const IXMLNode kind = Child(manager, u"MegbízatásTípusa"_s);
        const IXMLNode term = Child(manager, u"MegbízatásIdeje"_s);
        // A manager with neither element gets no empty Megbízatás.
        if (!kind && !term)
            continue;
        const IXMLNode mandate = Append(manager, u"Megbízatás"_s);
        // The type is moved before the term, so they stand in this order whatever their order was
        // under the manager.
        Move(kind, mandate);
        Move(term, mandate);
    }
}

void SupervisoryBoard(const IXMLDocument &Doc)
{
    const IXMLNode board = Child(LimitedCompany(Doc), u"FelügyelőBizottság"_s);
    if (!board)
        return;
    RemoveChild(board, u"NincsVálasztás"_s);
    // The wrapper is created only for a member that has a term; the others stay as they are.
    for (const IXMLNode &member : Children(board, u"FelügyelőBizottságiTag"_s))
        if (const IXMLNode term = Child(member, u"MegbízatásIdeje"_s))
            Move(term, Append(member, u"Megbízatás"_s));
}

// Gathers up to three loose elements of the firm under one FelelősSzemély. Its children come in
// the order name, address, number, and a missing one is left out: with only a number present, the
// person holds just KamaraiNyilvántartásiSzám.
void AuditorsResponsiblePerson(const IXMLDocument &Doc)
{
    const IXMLNode firm = Path(LimitedCompany(Doc), {u"Könyvvizsgáló"_s, u"Cégmutató"_s});
    const IXMLNode name = Child(firm, u"FelelősSzemélyNév"_s);
    const IXMLNode number = Child(firm, u"FelelősSzemélyKamaraiNyilvántartásiSzám"_s);
    const IXMLNode address = Child(firm, u"FelelősSzemélyCím"_s);
    if (!name && !number && !address)
        return;
    const IXMLNode person = Append(firm, u"FelelősSzemély"_s);
    if (name) {
        Append(person, u"Név"_s).SetText(TextOf(name));
        Remove(name);
    }
    if (address) {
        const IXMLNode home = Append(person, u"Lakcím"_s);
        // Moves the address's children one by one in their order. The loop ends because each Add
        // is relied on to take the child away from address.
        while (const IXMLNode n = address.FirstChild())
            home.ChildNodes().Add(n);
        Remove(address);
    }
    if (number) {
        Append(person, u"KamaraiNyilvántartásiSzám"_s).SetText(TextOf(number));
        Remove(number);
    }
}

// The renames of a member's or founder's contribution.
void ContributionNames(const IXMLNode &Contribution)
{
    RenameChild(Contribution, u"TörzsBetétÖsszege"_s, u"Összeg"_s);
    const IXMLNode cash = Child(Contribution, u"PénzbeliVagyoniBetét"_s);
    RenameChild(cash, u"Összege"_s, u"Összeg"_s);
    RenameChild(cash, u"CégbejegyzésigSzolgáltatandóÖsszeg"_s, u"BejegyzésigSzolgáltatandóÖsszeg"_s);
}

void FoundersContribution(const IXMLDocument &Doc)
{
    if (const IXMLNode c = Path(SingleMember(Doc), {u"Alapító"_s, u"TörzsBetét"_s}))
        ContributionNames(c);
}

void MembersContributions(const IXMLDocument &Doc)
{
    for (const IXMLNode &member : Children(Child(Kft(Doc), u"Tagok"_s), u"Tag"_s)) {
        const IXMLNode contribution = Child(member, u"TörzsBetét"_s);
        if (!contribution)
            continue;
        ContributionNames(contribution);
        for (const IXMLNode &nonCash : Children(contribution, u"NemPénzbeliVagyoniHozzájárulás"_s)) {
            const IXMLNode when = Child(nonCash, u"RendelkezésreBocsájtásIdőpontja"_s);
            if (!when)
                continue;
            // The inner element is renamed first, while the handle of its parent has not yet been
            // through RenameNode.
            RenameChild(when, u"CégbejegyzéstKövetőenDátumig"_s, u"Dátumig"_s);
            RenameNode(when, u"RendelkezésreBocsátás"_s);
        }
    }
}

void MembersShareSize(const IXMLDocument &Doc)
{
    for (const IXMLNode &member : Children(Child(Kft(Doc), u"Tagok"_s), u"Tag"_s)) {
        const IXMLNode share = Child(member, u"Üzletrész"_s);
        if (!share)
            continue;
        // Each member with an Üzletrész gets the size element, empty when there was no former
        // value to copy.
        const IXMLNode size = Append(share, u"ÜzletrészMértéke"_s);
        const IXMLNode own = Child(share, u"ÖnállóÜzletrész"_s);
        if (const IXMLNode old = Child(own, u"ÜzletrészMértéke"_s))
            size.SetText(TextOf(old));
        // Removed only after its size was copied; whatever else it held goes with it.
        Remove(own);
    }
}

// The single-member company stands here under the name that the 4.25.1 step gives it.
constexpr const char16_t *TypeElementNames[] = {
    u"BtTársaságiSzerződés",          u"KftTársaságiSzerződés",  u"ESzKftAlapítóOkirat",
    u"ZrtAlapszabály",                u"EszZrtAlapszabály",      u"KKTTársaságiSzerződés",
    u"EgyéniCégAlapítóOkirat",        u"VégrehajtóiIrodaAlapítóOkirat",
    u"EszVégrehajtóiIrodaAlapítóOkirat",
};

// The order of the rows is the order of the upgrade. A document of 4.24.4 skips the first rewrite
// and runs those of 4.25.1 and 4.25.2. The rows with a null rewrite are needed too: an unlisted
// version is refused unless it is the program's own.
constexpr TChainStep LOSteps[] = {
    {u"4.24.3", "UpgradeLOFrom_4_24_3", &UpgradeLOFrom_4_24_3},
    {u"4.24.4", "UpgradeLOFrom_4_24_4", nullptr},
    {u"4.24.5", "UpgradeLOFrom_4_24_5", nullptr},
    {u"4.25.1", "UpgradeLOFrom_4_25_1", &UpgradeLOFrom_4_25_1},
    {u"4.25.2", "UpgradeLOFrom_4_25_2", &UpgradeLOFrom_4_25_2},
    {u"4.25.3", "UpgradeLOFrom_4_25_3", nullptr},
    {u"4.26.1", "UpgradeLOFrom_4_26_1", nullptr},
};

} // namespace

void UpgradeLOFrom_4_24_3(const IXMLDocument &Doc, bool &Changed)
{
    // Uses the chapter's name from before BusinessShareChapter renames it, so this row has to come
    // before the one of 4.25.1.
    if (const IXMLNode n = Path(Kft(Doc), {u"Üzletrész"_s, u"TagokTörzsbetétjéhezIgazodik"_s})) {
        Remove(n);
        Changed = true;
    }
}

void UpgradeLOFrom_4_25_1(const IXMLDocument &Doc, bool &Changed)
{
    // Has to come first: LimitedCompany and SingleMember know only the new name, so without it the
    // later parts would miss a single-member company.
    RenameChild(Root(Doc), u"EgyszemélyesKftAlapítóOkirat"_s, u"ESzKftAlapítóOkirat"_s);        // 1
    RenameChild(LimitedCompany(Doc), u"TörzsTőkeAdatok"_s, u"Törzstőke"_s);                      // 2
    RenameChild(LimitedCompany(Doc), u"Cégjegyzés"_s, u"EgyüttesKépviselet"_s);                  // 3
    BusinessShareChapter(Doc);                                                                   // 4
    MembersMeeting(Doc);                                                                         // 5
    Activities(Doc);                                                                             // 6
    // Finds the capital chapter by the name that part 2 has just given it.
    RenameChild(Child(LimitedCompany(Doc), u"Törzstőke"_s), u"TörzsTőkeÖsszege"_s, u"Összeg"_s); // 7
    {                                                                                            // 8
        const IXMLNode profit = Child(LimitedCompany(Doc), u"NyereségFelosztás"_s);
        RenameChild(profit, u"ÜgyvezetőOsztalékelőlegFizetésérőlHatározhat"_s,
                    u"OsztalékelőlegrőlÜgyvezetésHatározhat"_s);
        RemoveChild(profit, u"TörzsbetétekArányában"_s);
    }
    ManagersMandate(Doc);                                                                        // 9
    Remove(Path(LimitedCompany(Doc), {u"Cégvezetők"_s, u"CégvezetőNemNevezhetőKi"_s}));          // 10
    // Depends on part 3 in the same way, which renamed Cégjegyzés to EgyüttesKépviselet.
    for (const IXMLNode &n : Children(Child(LimitedCompany(Doc), u"EgyüttesKépviselet"_s), u"Önálló"_s))
        Remove(n);                                                                               // 11
    SupervisoryBoard(Doc);                                                                       // 12
    AuditorsResponsiblePerson(Doc);                                                              // 13
    FoundersContribution(Doc);                                                                   // 14
    MembersContributions(Doc);                                                                   // 15
    MembersShareSize(Doc);                                                                       // 16
    {                                                                                            // 17
        const IXMLNode payment = Child(Kft(Doc), u"Pótbefizetés"_s);
        RemoveChild(payment, u"NemÍrhatóElő"_s);
        RemoveChild(payment, u"TörzsbetétekArányában"_s);
    }
    RenameChild(Child(Kft(Doc), u"ÜzletrészÁtruházás"_s), u"KívülállóraÁtruházáshozTaggyűlésBelegyezéseSzükséges"_s,
                u"KívülállóraÁtruházáshozBelegyezésSzükséges"_s);                               // 18
    // Comes after all the rewriting; no node handle taken before it is used afterwards.
    Doc.Reload();                                                                                // 19
    // Set even when none of the parts found anything, so a document entering at 4.25.1 or earlier
    // is reported as changed.
    Changed = true;
}

void UpgradeLOFrom_4_25_2(const IXMLDocument &Doc, bool &Changed)
{
    const IXMLNode root = Root(Doc);
    if (!root)
        return;
    IXMLNode typeElement;
    // The first name present wins. If none is, typeElement ends up null, Children returns an empty
    // list and nothing is changed.
    for (const char16_t *name : TypeElementNames)
        if ((typeElement = Child(root, QStringView(name).toString())))
            break;
    for (const IXMLNode &member : Children(Child(typeElement, u"FelügyelőBizottság"_s), u"FelügyelőBizottságiTag"_s)) {
        const IXMLNode mandate = Child(member, u"Megbízatás"_s);
        // Removes every MegbízatásTípusa of the member, not just the first; without a Megbízatás
        // the lookup is null and the loop does not start. Managers are not visited, so the type
        // that ManagersMandate moved into their Megbízatás remains.
        while (const IXMLNode kind = Child(mandate, u"MegbízatásTípusa"_s)) {
            Remove(kind);
            Changed = true;
        }
    }
}

// A false result covers both a document that needed no rewrite and one whose rewrites found
// nothing to do; a refused version leaves by exception instead.
bool UpgradeLODocument(const IXMLDocument &Doc)
{
    return DispatchVersion(TVersionChain{LOSteps, false}, Doc).Changed;
}

} // namespace tv::upgrade
