/*
 * Names, creates, finds and exports the form's root element, and builds the handler trees of the
 * three kinds of request beneath it. A request constructor creates its attributes and parts, and
 * in the registration and the change the company form is set on the document before the part that
 * depends on it. The registration then links the applicant's name and address with the first
 * sub-entries of sections 02 and 05 in both directions. The change copies its registry number into
 * the data sheet and works out again, on each invalidation after construction, whether a capital
 * lowering is pending. When a file is opened, its XML can also be checked for content that a save
 * will not write back.
 */
#include "request/Utv4Request.h"

#include "core/model/UsrMessages.h"
#include "core/model/Utv4XMLCleaner.h"
#include "core/model/VerString.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4AlrovatokKapcsolat.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4RequestGlobals.h"
#include "request/Utv4VAT.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <limits>

namespace tv::request {

namespace {

// Creating, finding and checking the root all compare with this one string, so a root written here
// is also accepted on loading.
const QString &RootName()
{
    static const QString n = QStringLiteral("Nyomtatvány");
    return n;
}

// The namespace, schema and stylesheet addresses are built from this base, so they carry the same
// form date. The eight digits at its end are also what NotKeptOnSave reads as the current version;
// another layout would stop its pattern from matching.
QString SchemaBase()
{
    return QStringLiteral("schema.e-cegjegyzek.hu/schema/cegnyomtatvany/cegnyomtatvany-20260101");
}

// The sub-entries of a section as their class.
template<typename T>
QList<T *> SubEntries(TRovat *Rovat)
{
    // Keeps the order of the section and leaves out sub-entries of another class. A null section
    // gives an empty list, so callers can loop over the result without a test.
    QList<T *> list;
    if (Rovat)
        for (TAlrovat *a : Rovat->Alrovatok())
            if (auto *t = dynamic_cast<T *>(a))
                list.append(t);
    return list;
}

// Null for a missing section as well as for an empty one. Callers pass the result straight to
// dynamic_cast, which turns null into null, so both cases end in doing nothing.
TAlrovat *FirstSubEntry(TRovat *Rovat)
{
    return Rovat && !Rovat->Alrovatok().isEmpty() ? Rovat->Alrovatok().first() : nullptr;
}

} // namespace

// The closing '#' belongs to the namespace name: XML compares namespaces character by character,
// and the version pattern in NotKeptOnSave expects it too.
QString FormNamespaceURI()
{
    return QStringLiteral("http://") + SchemaBase() + QLatin1Char('#');
}

QString FormSchemaLocation()
{
    return QStringLiteral("https://") + SchemaBase() + QStringLiteral(".xsd");
}

QString FormStylesheetLocation()
{
    return QStringLiteral("https://") + SchemaBase() + QStringLiteral(".xslt");
}

QString XSINamespaceURI()
{
    return QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
}

void CreateRootElement(IXMLDocument &XMLDocument, IXMLNode &Root)
{
    Root = XMLDocument.AddChild(RootName(), FormNamespaceURI());
    Root.SetAttribute(QStringLiteral("xmlns:xsi"), XSINamespaceURI());
    // The attribute holds a pair, the namespace and the place of its schema, separated by one
    // space. Its xsi prefix is declared on the line before.
    Root.SetAttribute(QStringLiteral("xsi:schemaLocation"), FormNamespaceURI() + QLatin1Char(' ') + FormSchemaLocation());
}

void CreateFormDocument(TtvDocument *Document, TDocumentType DocumentType, ItvXMLHandlerComponent *&Root)
{
    Document->SetDocumentType(DocumentType);
    IXMLDocument xml = Document->XMLDocument();
    IXMLNode node;
    CreateRootElement(xml, node);
    Root = Document->RegisterNode(node);
    Root->SetMandatory(true);
}

// Raises both for a document without a root and for a root of another name, so Root is set only on
// success. Only the local name is compared, not the namespace, so a form of an earlier version
// passes here.
void GetFormRoot(TtvDocument *Document, ItvXMLHandlerComponent *&Root)
{
    TtvNodeHandler *h = Document->DocumentElementHandler();
    if (!h)
        throw Exception(QStringLiteral("Hibás dokumentum, nincs gyökérelem!"));
    if (h->XMLNode().LocalName() != RootName())
        throw Exception(QStringLiteral("A gyökérelem nem \"%1\"").arg(RootName()));
    h->SetMandatory(true);
    Root = h;
}

bool ExportRegistryXML(TtvDocument *Source, IXMLDocument &Target, const QString &StylesheetHref)
{
    TXMLCleanerConfig config;
    config.DocumentNamespace = FormNamespaceURI();
    config.XSDLocation = FormSchemaLocation();
    // A caller without a stylesheet of its own passes an empty string and gets the form's
    // stylesheet.
    config.StylesheetURL = StylesheetHref.isEmpty() ? FormStylesheetLocation() : StylesheetHref;
    config.NamespacesListResource = QStringLiteral("cegnyomtatvany_ns");
    config.PathPrefixesResource = QStringLiteral("cegnyomtatvany_pm");
    TXMLCleaner cleaner(config);
    const bool ok = cleaner.CloneToCleanXMLDocument(Source, Target);
    // Only a completed clone is stamped; on failure the caller gets false and Target carries no
    // generator comment from here.
    if (ok)
        StampGeneratorComment(Target);
    return ok;
}

QStringList NotKeptOnSave(const IXMLDocument &Document)
{
    QStringList notKept;
    const IXMLNode root = Document ? Document.DocumentElement() : IXMLNode();
    // A null document, one without a root and one with a foreign root all give an empty list,
    // which here means nothing to report.
    if (!root || root.LocalName() != RootName())
        return notKept;
    static const QStringList requestNames{QStringLiteral("CégbejegyzésiKérelem"), QStringLiteral("VáltozásbejegyzésiKérelem"),
                                          QStringLiteral("NévfoglalásiKérelem")};
    QStringList requests;
    // Only direct child elements of the root count. Names are collected in file order and repeats
    // are kept, so a file with one registration followed by two changes gives three entries: the
    // message says 3, names the registration as the one opened and lists the change twice.
    for (IXMLNode n = root.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && requestNames.contains(n.LocalName()))
            requests << n.LocalName();
    if (requests.size() > 1)
        notKept << QStringLiteral("A fájl %1 kérelmet tartalmaz; a program csak az elsőt (%2) nyitja meg, "
                                  "a többi (%3) mentéskor nem kerül a fájlba.")
                       .arg(requests.size())
                       .arg(requests.first(), requests.mid(1).join(QStringLiteral(", ")));
    // The form's version is the date in its namespace: "…/cegnyomtatvany-20240101#".
    static const QRegularExpression version(QStringLiteral("cegnyomtatvany-(\\d{4})(\\d{2})(\\d{2})#$"));
    // Puts the three captured groups together with hyphens: 20240101 becomes 2024-01-01.
    const auto dateOf = [](const QRegularExpressionMatch &m) -> QString {
        return m.captured(1) + u'-' + m.captured(2) + u'-' + m.captured(3);
    };
    const QRegularExpressionMatch own = version.match(root.NamespaceURI());
    const QRegularExpressionMatch current = version.match(FormNamespaceURI());
    // Compares only the matched tail, from the form's name to the '#', so a difference earlier in
    // the namespace is not reported. A namespace without such a tail gives no message, as there is
    // no date to show.
    if (own.hasMatch() && own.captured(0) != current.captured(0))
        notKept << QStringLiteral("A fájl a nyomtatvány %1-i változatával készült; mentéskor a program a %2-i "
                                  "változatban írja ki.")
                       .arg(dateOf(own), dateOf(current));
    return notKept;
}

void WarnNotKeptOnSave(const IXMLDocument &Document)
{
    const QStringList notKept = NotKeptOnSave(Document);
    if (!notKept.isEmpty())
        ShowWarning(notKept.join(QStringLiteral("\r\n")));
}

// The search begins with the handler itself and goes upwards. At each step the node it reports to
// takes precedence over its parent. Null, or a chain without a registration root, gives null.
TCégbejegyzésiKérelem *FindRegistrationRoot(TtvNodeHandler *Handler)
{
    for (TtvNodeHandler *h = Handler; h; h = h->ReportToNode() ? h->ReportToNode() : h->ParentNode())
        if (auto *root = dynamic_cast<TCégbejegyzésiKérelem *>(h))
            return root;
    return nullptr;
}

// ---------------------------------------------------------------------------------
// Registration

TCégbejegyzésiKérelem::TCégbejegyzésiKérelem(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position, TFirmTypeID FirmTypeID)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position),
      FFirmTypeID(FirmTypeID),
      FTermészetesSzemélyekNHList(std::make_unique<TNodeHandlerList>(OwnerDocument())),
      FNemTermészetesSzemélyekNHList(std::make_unique<TNodeHandlerList>(OwnerDocument()))
{
    // Saved even when nothing in it counts as changed: a file without its request
    // element could not be opened again.
    SetMustKeep(true);
    ACégforma = CreateAttributed(this, QStringLiteral("Cégforma"));
    ACégforma->MakeMandatory(QStringLiteral("A cégforma megadása kötelező."));
    int pos = 0;
    Adatlap = new TAdatlapBejegyzés(this, QStringLiteral("Adatlap"), pos);
    Adatlap->ÁFANyilatkozat->SetCégforma(FirmTypeID);
    ÁltalánosAdatok = new TÁltalánosAdatokBejegyzés(this, QStringLiteral("ÁltalánosAdatok"), pos);
    SetCompanyForm(XMLNode().OwnerDocument(), FirmTypeID);
    // Children built here may already call RegisterRequestPerson. That works because both person
    // lists are created in the initializer list, before the constructor's body runs.
    CégformátólFüggőAdatok = new TCégformátólFüggőAdatok(this, QStringLiteral("CégformátólFüggőAdatok"), pos, FirmTypeID);
    CheckNoMoreChildren(XMLNode(), pos);
    // Must come after the data sheet and the general data, since Link dereferences both.
    Link();
}

TCégbejegyzésiKérelem::~TCégbejegyzésiKérelem()
{
    // Nothing left in the document may call back into a freed root.
    if (FRovat45)
        FRovat45->OnAlrovatAdded = nullptr;
    for (const TLink &l : FLinks)
        if (l.Handler)
            l.Handler->UnsubscribeFromOnChange(l.Token);
}

// The search starts at the parent, not at the element itself. Outside a registration, for example
// in a change request, no root is found and the call does nothing.
void RegisterRequestPerson(TtvNodeHandler *Handler, bool NaturalPerson)
{
    if (TCégbejegyzésiKérelem *root = FindRegistrationRoot(Handler->ParentNode()))
        (NaturalPerson ? root->TermészetesSzemélyekNHList() : root->NemTermészetesSzemélyekNHList()).append(Handler);
}

// Stops the two-way links from chasing each other. Copying the applicant's name into sub-entry 02
// can notify section 02, whose link would copy it back; while FCloning is set, such a nested call
// returns without copying.
template<typename F>
void TCégbejegyzésiKérelem::Cloning(F &&copy)
{
    if (FCloning)
        return;
    FCloning = true;
    // Clears the flag on an exception too; left set, it would block all later copying.
    const auto done = qScopeGuard([this] { FCloning = false; });
    copy();
}

// Hands the current flag to every sub-entry of section 45, not just to a new one. A missing
// section gives an empty loop.
void TCégbejegyzésiKérelem::NotifySimplified()
{
    TtvNodeHandler *flag = Adatlap->EljárásAdatai->Szerződésminta;
    for (TAlrovat_45 *a : SubEntries<TAlrovat_45>(ÁltalánosAdatok->Rovat_45))
        a->OnSimplifiedChange(flag);
}

void TCégbejegyzésiKérelem::Link()
{
    const auto link = [this](TtvNodeHandler *h, THandlerNotifyEvent e) { FLinks.push_back({h, h->SubscribeToOnChange(std::move(e))}); };
    link(Adatlap->EljárásAdatai->Szerződésminta, [this](TtvNodeHandler *) { NotifySimplified(); });
    FRovat45 = ÁltalánosAdatok->Rovat_45;
    // A sub-entry added later has not seen the flag's earlier changes, so each addition repeats
    // the notification.
    if (FRovat45)
        FRovat45->OnAlrovatAdded = [this](TAlrovat *) { NotifySimplified(); };
    // Brings sub-entries that already exist after loading in line, without waiting for the first
    // change.
    NotifySimplified();

    TKérelmezőAdatai *applicant = Adatlap->KérelmezőAdatai;
    link(applicant->Név, [this, applicant](TtvNodeHandler *) {
        if (auto *a = dynamic_cast<TAlrovat_02 *>(FirstSubEntry(ÁltalánosAdatok->Rovat_02)))
            Cloning([&] {
                CopyNodeText(applicant->Név, a->Név);
                // Called while the guard is still set, so a notification it raises cannot start
                // the copy in the other direction.
                a->Név->ChildNodeChanged();
            });
    });
    link(applicant->Tagoltcím, [this, applicant](TtvNodeHandler *) {
        if (auto *a = dynamic_cast<TAlrovat_05 *>(FirstSubEntry(ÁltalánosAdatok->Rovat_05)))
            Cloning([&] {
                CopyTagoltCím(applicant->Tagoltcím, a->Cím);
                a->Cím->ChildNodeChanged();
            });
    });
    // The way back listens to the whole section, so a change in any part of it copies the name of
    // whichever sub-entry is then first. If the section has become empty, the applicant keeps the
    // last name.
    if (TRovat *r2 = ÁltalánosAdatok->Rovat_02)
        link(r2, [this, r2, applicant](TtvNodeHandler *) {
            if (auto *a = dynamic_cast<TAlrovat_02 *>(FirstSubEntry(r2)))
                Cloning([&] {
                    CopyNodeText(a->Név, applicant->Név);
                    applicant->Név->ChildNodeChanged();
                });
        });
    // Same arrangement for the address: section 05 as a whole is watched, its first sub-entry is
    // the source.
    if (TRovat *r5 = ÁltalánosAdatok->Rovat_05)
        link(r5, [this, r5, applicant](TtvNodeHandler *) {
            if (auto *a = dynamic_cast<TAlrovat_05 *>(FirstSubEntry(r5)))
                Cloning([&] {
                    CopyTagoltCím(a->Cím, applicant->Tagoltcím);
                    applicant->Tagoltcím->ChildNodeChanged();
                });
        });
}

// ---------------------------------------------------------------------------------
// Change

TVáltozásbejegyzésiKérelem::TVáltozásbejegyzésiKérelem(ItvXMLHandlerComponent *ParentHandler,
                                                       const QString &NodeName, int &Position, TFirmTypeID FirmTypeID)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // As the registration's root.
    SetMustKeep(true);
    ACégforma = CreateAttributed(this, QStringLiteral("Cégforma"));
    ACégforma->MakeMandatory(QStringLiteral("A cégforma megadása kötelező."));
    ACégjegyzékszám = CreateAttributed<TCégjegyzékszám2>(this, QStringLiteral("cégjegyzékszám"));
    ACégjegyzékszám->MakeMandatory(QStringLiteral("A cégjegyzékszám kitöltése kötelező."));
    int pos = 0;
    Adatlap = new TAdatlapVáltozás(this, QStringLiteral("Adatlap"), pos);
    ÁltalánosAdatok = new TÁltalánosAdatokVáltozás(this, QStringLiteral("ÁltalánosAdatok"), pos);
    SetCompanyForm(XMLNode().OwnerDocument(), FirmTypeID);
    CégformátólFüggőAdatok = new TCégformátólFüggőAdatok(this, QStringLiteral("CégformátólFüggőAdatok"), pos, FirmTypeID);
    ACégjegyzékszám->SubscribeToOnChange([this](TtvNodeHandler *) { Syncher(); });
    // The subscription reports only later changes, so a number already present in a loaded file is
    // copied once here.
    Syncher();
    CheckNoMoreChildren(XMLNode(), pos);
    // Set last because InvalidateState may arrive while the children are being built, when Adatlap
    // can still be null and CheckCapitalLowering would dereference it.
    FBuilt = true;
}

TVáltozásbejegyzésiKérelem::~TVáltozásbejegyzésiKérelem() = default;

// Works one way only: the attribute is the source, and a different number in the data sheet is
// overwritten.
void TVáltozásbejegyzésiKérelem::Syncher()
{
    TCégjegyzékszám2 *target = Adatlap->Cégjegyzékszám;
    target->SetLeafText(ACégjegyzékszám->XMLNode().Text());
    // With an empty attribute the target may still hold child nodes after SetLeafText. They are
    // then cleared on the XML node itself, and the handler is told by hand.
    if (ACégjegyzékszám->XMLNode().Text().isEmpty() && target->XMLNode().HasChildNodes()) {
        IXMLNode node = target->XMLNode();
        node.SetText(QString());
        target->ChildNodeChanged();
    }
}

// Decides in three steps: an attachment that refers to a lowering settles it as true, otherwise a
// valid section 11 settles it as false, and only an invalid section has its amounts compared.
// Dated means that the sub-entry's VáltozásIdőpontja counts as changed.
void TVáltozásbejegyzésiKérelem::CheckCapitalLowering()
{
    TRovat *r11 = ÁltalánosAdatok ? ÁltalánosAdatok->Rovat_11 : nullptr;
    if (!r11)
        return;
    bool lowering;
    if (Adatlap->Mellékletek->ReferencesLowering()) {
        lowering = true;
    } else if (r11->StateValid()) {
        lowering = false;
    } else {
        // The starting values make a missing group harmless: with no dated amount the maximum is
        // never below the largest undated one, and with no undated amount a dated one of zero or
        // more is not below 0.
        qint64 largestUndated = 0;
        qint64 smallestDated = std::numeric_limits<qint64>::max();
        QString undatedCurrency, datedCurrency;
        for (TAlrovat_11 *a : SubEntries<TAlrovat_11>(r11)) {
            bool ok = false;
            const qint64 amount = a->Összeg->XMLNode().Text().toLongLong(&ok);
            // Text that is not a plain whole number, an empty one included, takes no part in the
            // comparison.
            if (!ok)
                continue;
            if (!a->VáltozásIdőpontja->Changed()) {
                if (amount > largestUndated) {
                    largestUndated = amount;
                    undatedCurrency = a->Pénznem->XMLNode().Text();
                }
            } else if (amount < smallestDated) {
                smallestDated = amount;
                datedCurrency = a->Pénznem->XMLNode().Text();
            }
        }
        // Undated 5000000 HUF and dated 3000000 HUF give a lowering; dated 8000000 HUF does not.
        // Dated 20000 EUR against 5000000 HUF does not either, because amounts in different
        // currencies cannot be compared. Only the currencies of the two selected sub-entries are
        // looked at.
        lowering = smallestDated < largestUndated && undatedCurrency == datedCurrency;
    }
    if (lowering == CapitalLoweringPending)
        return;
    // Stored before anything is invalidated. The calls below can lead back to InvalidateState and
    // so to this method; the second pass then finds the flag unchanged and returns, which ends the
    // recursion.
    CapitalLoweringPending = lowering;
    for (TAlrovat_11 *a : SubEntries<TAlrovat_11>(r11))
        if (a->VáltozásIdőpontja->Changed())
            a->InvalidateState();
    r11->ChildNodeChanged();
}

void TVáltozásbejegyzésiKérelem::InvalidateState()
{
    // Runs whenever a change below the root reaches it; the capital check only once the
    // whole tree stands.
    if (FBuilt)
        CheckCapitalLowering();
    // Runs whatever the capital check found, and after it, so the flag is already up to date when
    // the root's own state is invalidated.
    TtvParentedNodeHandler::InvalidateState();
}

// ---------------------------------------------------------------------------------
// Name reservation

TNévfoglalásiKérelem::TNévfoglalásiKérelem(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Nothing of a fresh reservation counts as changed: without this its saved file would
    // hold no request element and could not be opened again.
    SetMustKeep(true);
    // Unlike the other two roots, this one takes no company form and sets none on the document.
    // Both of its parts are mandatory, each with its own message.
    int pos = 0;
    // The message keeps its historical spelling.
    Adatlap = CreateAsMandatory<TAdatlapNévfoglalás>(this, QStringLiteral("Adatlap"), pos,
                                                      QStringLiteral("Leaglább a cég (leendő) székhelyének megadása kötelező."));
    Névfoglalások = CreateAsMandatory<TNévfoglalások>(this, QStringLiteral("Névfoglalások"), pos,
                                                      QStringLiteral("Legalább az első elnevezést ki kell tölteni."));
    CheckNoMoreChildren(XMLNode(), pos);
}

} // namespace tv::request
