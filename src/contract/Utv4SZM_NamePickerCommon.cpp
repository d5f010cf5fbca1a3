/*
 * Gathers the names of persons and firms from XML into a dictionary keyed by name. The Fill
 * functions clear the dictionary and refill it between BeginUpdate and EndUpdate, while the
 * Collect functions only add, walking recursively down from the children of the node they get.
 * Equal names replace each other, so the order of the walks decides which entry survives: later
 * sources win over earlier ones, and within one node a firm wins over a person of the same name.
 */
#include "contract/Utv4SZM_NamePickerCommon.h"

#include "core/clients/ClientBase.h"
#include "core/model/UDocUtils.h"

using namespace Qt::StringLiterals;

namespace tv::contract {

// The parameter order differs from the TLegalPersonObject constructor, where the role comes second
// and the recommended name last. Both are QString, so a swap would still compile.
void TLegalPersonDictionary::AddPerson(const QString &Name, TLegalPersonNameType Type, const QString &RecommendedName,
                                       const QString &RecommendedRole)
{
    AddOrSetValue(Name, std::make_unique<TLegalPersonObject>(Name, RecommendedRole, Type, RecommendedName));
}

// Empty both for an unknown name and for one stored without a recommendation; ContainsKey tells
// the two apart.
QString TLegalPersonDictionary::GetRecommendedPersonByName(const QString &Name) const
{
    const TLegalPersonObject *o = Find(Name);
    return o ? o->RecommendedName() : QString();
}

TLegalPersonNameType TLegalPersonDictionary::GetTypeByName(const QString &Name) const
{
    const TLegalPersonObject *o = Find(Name);
    return o ? o->PersonNameType() : lpntUnknown;
}

namespace {

const QString SSzemélymutató = u"Személymutató"_s;
const QString SCégAzonosító = u"CégAzonosító"_s;
const QString SKépviseletreJogosultak = u"KépviseletreJogosultak"_s;
const QString SKépviselőAdatai = u"KépviselőAdatai"_s;
const QString SNév = u"Név"_s;

// The trimmed name of Node's child "Név"; false when there is no such child.
bool ChildName(const IXMLNode &Node, QString &Name)
{
    const IXMLNode név = FindChildElement(Node, SNév);
    if (!név)
        return false;
    Name = név.Text().trimmed();
    return true;
}

// A missing name, or one of spaces only, adds nothing, so no person is stored under an empty key.
void AddPrivate(TLegalPersonDictionary &Dict, const IXMLNode &Node)
{
    QString name;
    if (ChildName(Node, name) && !name.isEmpty())
        Dict.AddPerson(name, lpntPrivate, QString(), QString());
}

template<typename F>
void ForEachChildElement(const IXMLNode &Node, F &&f)
{
    // Callers pass the result of FindChildElement unchecked; a missing section ends here as an
    // empty walk.
    if (!Node)
        return;
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            f(c);
}

// Only other elements are descended into, so a person found is not searched for further persons.
// Without Representatives a firm is walked like any other element, and its representatives stay
// out because they are no "Személymutató".
void CollectPersons(TLegalPersonDictionary &Dict, const IXMLNode &Node, bool Representatives)
{
    ForEachChildElement(Node, [&](const IXMLNode &c) {
        const QString name = c.LocalName();
        if (name == SSzemélymutató) {
            AddPrivate(Dict, c);
        } else if (Representatives && name == SCégAzonosító) {
            // The firm's representatives are persons; the firm itself is not.
            ForEachChildElement(FindChildElement(c, SKépviseletreJogosultak), [&](const IXMLNode &r) {
                if (r.LocalName() == SKépviselőAdatai)
                    AddPrivate(Dict, r);
            });
        } else {
            CollectPersons(Dict, c, Representatives);
        }
    });
}

IXMLNode RootOf(const IXMLDocument &Document)
{
    return Document ? Document.DocumentElement() : IXMLNode();
}

} // namespace

void CollectPersonNames(TLegalPersonDictionary &Dict, const IXMLNode &Node)
{
    CollectPersons(Dict, Node, true);
}

void CollectMemberPersonNames(TLegalPersonDictionary &Dict, const IXMLNode &Node)
{
    CollectPersons(Dict, Node, false);
}

// A firm without a usable name is searched like an ordinary element; a named one is stored and not
// descended into.
void CollectFirmNames(TLegalPersonDictionary &Dict, const IXMLNode &Node)
{
    ForEachChildElement(Node, [&](const IXMLNode &c) {
        QString firm;
        if (c.LocalName() != SCégAzonosító || !ChildName(c, firm) || firm.isEmpty()) {
            CollectFirmNames(Dict, c);
            return;
        }
        // The last representative that has a name element is suggested, an empty one too.
        QString recommended;
        ForEachChildElement(FindChildElement(c, SKépviseletreJogosultak), [&](const IXMLNode &r) {
            QString name;
            if (r.LocalName() == SKépviselőAdatai && ChildName(r, name))
                recommended = name;
        });
        Dict.AddPerson(firm, lpntFirm, recommended, QString());
    });
}

void FillLegalPersons(TLegalPersonDictionary &Dict, const IXMLDocument &Document, TLegalPersonNameTypes Types)
{
    // No client base loaded counts as an empty one.
    const IXMLNode clients = RootOf(ClientBaseDocument());
    const IXMLNode contract = RootOf(Document);
    // Clear and AddOrSetValue only mark a change; OnChange is called by EndUpdate alone, so a
    // listener would hear nothing of the refill without this pair.
    Dict.BeginUpdate();
    Dict.Clear();
    if (Types.Private) {
        CollectPersonNames(Dict, clients);
        CollectPersonNames(Dict, contract);
    }
    if (Types.Firm) {
        CollectFirmNames(Dict, clients);
        CollectFirmNames(Dict, contract);
    }
    Dict.EndUpdate();
}

void FillLegalPersonsFromNodes(TLegalPersonDictionary &Dict, const QList<IXMLNode> &Nodes,
                               TLegalPersonNameTypes Types)
{
    Dict.BeginUpdate();
    Dict.Clear();
    for (const IXMLNode &node : Nodes) {
        if (Types.Private)
            CollectMemberPersonNames(Dict, node);
        if (Types.Firm)
            CollectFirmNames(Dict, node);
    }
    Dict.EndUpdate();
}

// The early returns keep the old names. A contract type without member sections instead passes an
// empty node list on, which clears the dictionary.
void FillMemberLegalPersons(TLegalPersonDictionary &Dict, const IXMLDocument &Document, TLegalPersonNameTypes Types)
{
    TDocumentInformation info;
    GetDocumentInformation(Document, info);
    if (info.DocumentKind != dkSzerződésminta)
        return;
    const IXMLNode data = FindChildElement(RootOf(Document), u"CégformátólFüggőAdatok"_s);
    if (!data)
        return;
    QStringList sections;
    switch (info.SZMDocumentType) {
    case tvSZMKft:
    case tvSZM1szKft:
        sections = {u"KftTagokAdatai"_s};
        break;
    case tvSZMBt:
        sections = {u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s};
        break;
    case tvSZMKkt:
        sections = {u"KözkeresetiTársaságTagjai"_s};
        break;
    default:
        break;
    }
    // A section missing from the document is skipped, and the remaining ones are still read in the
    // order given above.
    QList<IXMLNode> nodes;
    for (const QString &name : std::as_const(sections))
        if (const IXMLNode section = FindChildElement(data, name))
            nodes.append(section);
    FillLegalPersonsFromNodes(Dict, nodes, Types);
}

} // namespace tv::contract
