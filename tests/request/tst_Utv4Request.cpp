/*
 * Drives company-registry request documents end to end with Qt Test: it builds registration,
 * change and reservation requests, types into their handlers, saves, reopens and exports them, and
 * compares the resulting XML, handler states and messages. Helpers in the unnamed namespace give
 * nodes comparable paths, walk an export beside its model and stand in for input controls.
 * initTestCase starts the shared state before the code lists, init calls StartUpRequest before
 * each test, and cleanupTestCase shuts down in the reverse order. Saved files mostly share one
 * temporary directory, so the file names chosen by different tests must not collide.
 */
#include "FakeControls.h"
#include "RequestFiles.h"
#include "TestSupport.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/UsrMessages.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4AlrovatokKapcsolat.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"
#include "request/Utv4RequestGlobals.h"

#include <QFile>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <deque>
#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The expected addresses are written out here and not read from FormNamespaceURI(), so these
// comparisons do not depend on the program's own constants. A new form edition means changing them
// here too.
const QString sWrapperNS = u"http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/cegnyomtatvany-20260101#"_s;
// Second half of xsi:schemaLocation, whose value is a pair: the namespace, a blank, and the place
// of its schema. The tests join it to sWrapperNS in that way.
const QString sSchemaLocation = u"https://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/cegnyomtatvany-20260101.xsd"_s;
const QString sStylesheet = u"https://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/cegnyomtatvany-20260101.xslt"_s;
const QString sXsiNS = u"http://www.w3.org/2001/XMLSchema-instance"_s;

// The position in the company form table is the id, and the form is found by its code at the start
// of the text. The blank in "09 " makes the code match as a whole. Position 0 is left out, so 0 is
// free to mean "not found"; initTestCase rejects that result before a test can use it.
TFirmTypeID KftForm()
{
    const QStringList &table = CompanyFormTable();
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(u"09 "_s))
            return TFirmTypeID(id);
    return 0;
}

// Direct children only, in document order. Comparing the result as a list therefore checks
// presence, count and order at once, while comments, text nodes and prefixes play no part.
QStringList ElementNames(const IXMLNode &node)
{
    QStringList names;
    for (IXMLNode c = node.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            names << c.LocalName();
    return names;
}

// A declaration has two spellings: xmlns:ck="…" has the prefix xmlns, while the default xmlns="…"
// has no prefix and is recognised by its whole name.
bool IsNamespaceDeclaration(const IXMLNode &attribute)
{
    return attribute.Prefix() == u"xmlns"_s || attribute.NodeName() == u"xmlns"_s;
}

// Returns qualified names, so a prefixed attribute keeps its prefix in the list. Namespace
// declarations are left out because they are checked through Declarations() or the namespace of
// the node.
QStringList AttributeNames(const IXMLNode &node)
{
    QStringList names;
    const IXMLNodeList attrs = node.AttributeNodes();
    for (int i = 0; i < attrs.Count(); ++i)
        if (!IsNamespaceDeclaration(attrs.Get(i)))
            names << attrs.Get(i).NodeName();
    return names;
}

// The namespace declarations of an element: prefix ("" for the default one) -> URI.
QMap<QString, QString> Declarations(const IXMLNode &node)
{
    QMap<QString, QString> declared;
    const IXMLNodeList attrs = node.AttributeNodes();
    for (int i = 0; i < attrs.Count(); ++i)
        if (const IXMLNode a = attrs.Get(i); IsNamespaceDeclaration(a))
            declared.insert(a.Prefix().isEmpty() ? QString() : a.LocalName(), a.Text());
    return declared;
}

// "/Nyomtatvány[0]/CégbejegyzésiKérelem[0]/…/@Cégforma": a node's place, counted among
// the siblings of its name, so that the same place in two documents has the same path.
QString ElementPath(IXMLNode node)
{
    QString path;
    // Climbs from the node to the document element and stops at the document node, which is no
    // element. Steps are put in front because the innermost one is met first. The node is a
    // by-value parameter, so the caller's copy stays where it was.
    for (; node && node.NodeType() == ntElement; node = node.ParentNode()) {
        int index = 0;
        // Adds 1 for each earlier sibling element of the same name. With the children A, B, A, the
        // last A gets index 1 and B gets index 0.
        for (IXMLNode s = node.PreviousSibling(); s; s = s.PreviousSibling())
            index += s.NodeType() == ntElement && s.LocalName() == node.LocalName();
        path.prepend(u"/%1[%2]"_s.arg(node.LocalName()).arg(index));
    }
    return path;
}

// ElementPath gives an empty text for an attribute, so an attribute's path is built from the
// handler it reports to, followed by "/@" and its name. An attribute handler that reports to
// nobody gets "?" in place of the owner.
QString HandlerPath(TtvNodeHandler *h)
{
    const IXMLNode node = h->XMLNode();
    if (node.NodeType() == ntAttribute)
        return (h->ReportToNode() ? HandlerPath(h->ReportToNode()) : u"?"_s) + u"/@"_s + node.LocalName();
    return ElementPath(node);
}

// The state of every handler of the document, by the path of its node.
QMap<QString, QString> States(TtvDocument *doc)
{
    QMap<QString, QString> states;
    // Held as a separate vector, so the loop does not depend on the document's own list while
    // State() runs on the handlers.
    const std::vector<TtvNodeHandler *> handlers = doc->RegisteredNodes();
    for (TtvNodeHandler *h : handlers)
        if (h->XMLNode())
            states.insert(HandlerPath(h), QString::number(int(h->State())) + u' ' + h->StateString());
    return states;
}

// Each line reads "path: value in a / value in b". The first pass finds changed values and paths
// absent from b; the second looks just for paths absent from a, so no difference is listed twice.
// The word "missing" cannot be mistaken for a real value from States(), since those begin with a
// number.
QStringList Differences(const QMap<QString, QString> &a, const QMap<QString, QString> &b)
{
    QStringList diff;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key(), u"missing"_s) != it.value())
            diff << it.key() + u": "_s + it.value() + u" / "_s + b.value(it.key(), u"missing"_s);
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            diff << it.key() + u": missing / "_s + it.value();
    return diff;
}

// Walks the export beside its model: the export holds exactly the elements and
// attributes that the model marks mandatory, changed or kept, in model order, with
// their texts.
void CompareExport(TtvDocument *model, const IXMLNode &m, const IXMLNode &e, QStringList &faults)
{
    // A model node without a handler counts as not wanted, so its appearance in the export is a
    // fault.
    const auto wanted = [model](const IXMLNode &n) {
        TtvNodeHandler *h = model->GetHandler(n);
        return h && (h->Mandatory() || h->Changed() || h->MustKeep());
    };
    const IXMLNodeList attrs = e.AttributeNodes();
    for (int i = 0; i < attrs.Count(); ++i) {
        const IXMLNode a = attrs.Get(i);
        // Namespace declarations and xsi attributes belong to the envelope of the exported
        // document. The tests compare them separately, so they are not held against the model's
        // handlers here.
        if (IsNamespaceDeclaration(a) || a.Prefix() == u"xsi"_s)
            continue;
        const IXMLNode source = m.AttributeNodes().FindNode(a.LocalName());
        if (!source || !wanted(source) || source.Text() != a.Text())
            faults << ElementPath(m) + u"/@"_s + a.LocalName() + u" exported unasked"_s;
    }
    IXMLNode ec = e.FirstChild();
    // Moves the export's position past comments and text, so that it rests on an element or is
    // null. The comparison by name below relies on that.
    const auto skipToElement = [](IXMLNode n) {
        while (n && n.NodeType() != ntElement)
            n = n.NextSibling();
        return n;
    };
    ec = skipToElement(ec);
    // The model leads and the export follows: the export's position moves on only after a match.
    // With model children A, B, C of which B is not wanted, and A, C exported, A matches, B is
    // passed over, C matches, and the position ends at null.
    for (IXMLNode mc = m.FirstChild(); mc; mc = mc.NextSibling()) {
        if (mc.NodeType() != ntElement || !wanted(mc))
            continue;
        // Stops at the first missing element. From there on the two positions no longer belong
        // together, and further comparison would report faults that merely follow from this one.
        if (!ec || ec.LocalName() != mc.LocalName()) {
            faults << ElementPath(mc) + u" not exported"_s;
            return;
        }
        // Texts are compared on text elements alone. For an element with children the difference
        // is found further down by the recursive call, which names the exact place.
        if (mc.IsTextElement() && ec.Text() != mc.Text())
            faults << ElementPath(mc) + u" exported with another text"_s;
        CompareExport(model, mc, ec, faults);
        ec = skipToElement(ec.NextSibling());
    }
    // All wanted model children have been matched here, so an element still waiting in the export
    // has no counterpart in the model or stands out of order.
    if (ec)
        faults << ElementPath(m) + u"/"_s + ec.LocalName() + u" exported unasked"_s;
}

// Looks for the tool in the search path. Without it savedKftRegistration leaves out its last
// check, and xmllintAcceptsEveryExport is skipped as a whole.
bool XmllintFound()
{
    return !QStandardPaths::findExecutable(u"xmllint"_s).isEmpty();
}

// xmllint's complaints about the files; empty when it accepts them all.
QString Lint(const QStringList &files)
{
    QProcess p;
    // --noout suppresses the printed document. No schema is passed, so what is checked is that the
    // files are well-formed, not that they are valid against the form's schema.
    p.start(u"xmllint"_s, QStringList{u"--noout"_s} + files);
    // False comes back both after the 60 seconds and when the process could not be started, so
    // both end in this message.
    if (!p.waitForFinished(60000))
        return u"xmllint did not finish"_s;
    // The exit code has a meaning only after a normal exit, hence the status is looked at first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError());
    return QString();
}

// Bound stand-ins for the controls a user types into.
class TKeyboard
{
public:
    // The first text typed into a handler creates a control and binds it; later texts reuse that
    // control. The handler keeps a plain pointer to it, so the keyboard has to outlive the
    // request: tests declare the TKeyboard before the request file, which is then destroyed first.
    // The cast requires that a control already bound is a TFakeInputControl.
    void Type(TtvNodeHandler *h, const QString &text)
    {
        if (!h->XMLInputControl()) {
            FControls.emplace_back();
            h->SetXMLInputControl(&FControls.back());
        }
        static_cast<TFakeInputControl *>(h->XMLInputControl())->Type(text);
    }
    // Gives null for a handler that has no control yet. Type something into it first, even an
    // empty text, before reading the control.
    TFakeInputControl *Control(TtvNodeHandler *h) { return static_cast<TFakeInputControl *>(h->XMLInputControl()); }

private:
    // A deque because emplace_back leaves the existing elements where they are. In a vector,
    // growth would move the controls and leave the handlers with dangling pointers.
    std::deque<TFakeInputControl> FControls;
};

// Handlers whose display differs from what one pass from the root gives: the root's own
// value, and below it only handlers in error that stand under displaying ones.
QStringList DisplayFaults(TtvDocument *doc, TtvNodeHandler *h, bool expected)
{
    // "expected" is what this handler should display. It is passed down: a child should display
    // only if its parent should and the child itself is in error. A field in error below a section
    // that is not in error is thus expected to display nothing.
    QStringList faults;
    if (h->DisplaysStatus() != expected)
        faults << HandlerPath(h);
    // The descent goes through handlers: a node that has none is passed over together with what
    // lies below it.
    const auto visit = [&](const IXMLNode &n) {
        if (TtvNodeHandler *c = doc->GetHandler(n))
            faults << DisplayFaults(doc, c, expected && c->State() == tvsError);
    };
    // Attribute handlers are leaves, so just elements are searched for children and attributes.
    if (h->XMLNode().NodeType() == ntElement) {
        for (IXMLNode c = h->XMLNode().FirstChild(); c; c = c.NextSibling())
            visit(c);
        const IXMLNodeList attrs = h->XMLNode().AttributeNodes();
        for (int i = 0; i < attrs.Count(); ++i)
            visit(attrs.Get(i));
    }
    return faults;
}

// The cast gives null when the request is of another kind. newRequestTopLevels uses this as its
// check of the type; the other tests know the kind they created and use the result directly.
template<class T>
T *Root(TRequestFile &f)
{
    return dynamic_cast<T *>(f.Request);
}

// Requires a section with at least one sub-entry, since first() on an empty list is not allowed.
TAlrovat *First(TRovat *r)
{
    return r->Alrovatok().first();
}

// The handlers of persons and firms in the document.
QSet<TtvNodeHandler *> PersonHandlers(TtvDocument *doc, bool natural)
{
    // Gathers the handlers by class from everything registered in the document, without consulting
    // the lists kept by the request. This makes it an independent yardstick for
    // personListsFollowTheSections.
    QSet<TtvNodeHandler *> set;
    for (TtvNodeHandler *h : doc->RegisteredNodes())
        if (natural ? (dynamic_cast<TSzemélymutató *>(h) || dynamic_cast<TKépviselőAdatai *>(h))
                    : (dynamic_cast<TCégazonosító *>(h) || dynamic_cast<TKérelmezőAdatai *>(h) ||
                       dynamic_cast<TAlrovat_54 *>(h)))
            set.insert(h);
    return set;
}

// A set ignores order but also swallows duplicates, so a caller who cares about duplicates has to
// compare the sizes as well.
QSet<TtvNodeHandler *> AsSet(const TNodeHandlerList &list)
{
    return QSet<TtvNodeHandler *>(list.cbegin(), list.cend());
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name, which reads the columns by name through QFETCH; the name and type
// there must match addColumn.
class TestUtv4Request final : public QObject
{
    Q_OBJECT

    QTemporaryDir FHome;
    // Lives as long as the test object and is removed with its contents afterwards. Saving under
    // the same name replaces the earlier file, which savingTwice makes use of.
    QTemporaryDir FDir;

    // A request file as this version saves it (stamped, so that no upgrade runs).
    QString WriteStamped(const QString &name, const QString &body)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        // The two-argument arg() fills both places in one pass, so a percent sign with a digit
        // inside the body is not taken for a placeholder. The file is flushed and closed when the
        // function returns, before the caller opens the path.
        if (file.open(QIODevice::WriteOnly))
            file.write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--Generated by Tarvello %1-->%2"_s
                           .arg(ProgramFileVersion(), body)
                           .toUtf8());
        return path;
    }

    // Hands back the full path, so that the caller can open or examine what was written.
    QString Save(TRequestFile &f, const QString &name)
    {
        const QString path = FDir.filePath(name);
        SaveRequest(f, path);
        return path;
    }

    // A Kft registration request with the applicant, two members and a representative named.
    std::unique_ptr<TRequestFile> KftRegistration(TKeyboard &keys)
    {
        // The keyboard comes from the caller because the bound controls must outlive the returned
        // request. The casts below hold for this company form only: its first form-dependent
        // section has sub-entries of type TAlrovat_09_01.
        auto f = NewRequest(dtRegistration, KftForm());
        TCégbejegyzésiKérelem *r = Root<TCégbejegyzésiKérelem>(*f);
        keys.Type(r->Adatlap->KérelmezőAdatai->Név, u"Példa Építő Kft."_s);
        TRovat *members = r->CégformátólFüggőAdatok->Rovatok.first();
        // A new section starts with one member; this adds the second, which at(1) below needs. The
        // first member is then named as a natural person and the second as a firm, so both
        // branches of the sub-entry hold data.
        First(members)->ContinueAlrovat();
        keys.Type(static_cast<TAlrovat_09_01 *>(members->Alrovatok().at(0))->TermészetesSzemély->Személymutató->Név,
                  u"Kovács Éva"_s);
        keys.Type(static_cast<TAlrovat_09_01 *>(members->Alrovatok().at(1))->Cégmutató->CégAzonosító->Név,
                  u"Tag Zrt."_s);
        keys.Type(static_cast<TAlrovat_13 *>(First(r->ÁltalánosAdatok->Rovat_13))->TermészetesSzemély->Személymutató->Név,
                  u"Szabó Ödön"_s);
        return f;
    }

private slots:
    void initTestCase()
    {
        // Has to come before StartUp, so that whatever StartUp finds in the home directory comes
        // from the temporary one. A failed check in this slot keeps the tests from running.
        QVERIFY(UseTemporaryHome(FHome));
        StartUp();
        StartUpCodeLists();
        QVERIFY(FDir.isValid());
        // With 0 the tests would create requests without a company form and fail far from the
        // cause.
        QVERIFY(KftForm() != 0);
    }
    // Qt Test calls this before each test function and also before each data row, so rows do not
    // start from request state left by the row before.
    void init() { StartUpRequest(); }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void newRequestTopLevels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("form");
        // Two rows for each company form, plus a single reservation row whose form is 0 because a
        // reservation carries none.
        for (int form = 1; form <= MaxFirmTypeID; ++form) {
            QTest::addRow("%02d registration", form) << int(dtRegistration) << form;
            QTest::addRow("%02d change", form) << int(dtChange) << form;
        }
        QTest::addRow("reservation") << int(dtReservation) << 0;
    }
    void newRequestTopLevels()
    {
        QFETCH(int, kind);
        QFETCH(int, form);
        std::unique_ptr<TRequestFile> f;
        // An exception leaving a test function could end the whole run. Caught here, its message
        // becomes the failure of this one row.
        try {
            f = NewRequest(TDocumentType(kind), TFirmTypeID(form));
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }

        const IXMLNode root = f->Document->XMLDocument().DocumentElement();
        QCOMPARE(root.LocalName(), u"Nyomtatvány"_s);
        // An empty prefix together with the right URI means that the wrapper uses the default
        // namespace.
        QCOMPARE(root.Prefix(), QString());
        QCOMPARE(root.NamespaceURI(), sWrapperNS);
        QCOMPARE(root.FindNamespaceURI(u"xsi"_s), sXsiNS);
        QCOMPARE(root.Attribute(u"xsi:schemaLocation"_s), sWrapperNS + u' ' + sSchemaLocation);
        QCOMPARE(ElementNames(root), QStringList{RequestElementName(TDocumentType(kind))});
        // The request element must be the very first child of the wrapper, and the handler in
        // f->Request must sit on that same node.
        QCOMPARE(root.FirstChild(), f->Request->XMLNode());

        const IXMLNode request = f->Request->XMLNode();
        switch (kind) {
        case dtRegistration:
            QVERIFY(Root<TCégbejegyzésiKérelem>(*f));
            QCOMPARE(AttributeNames(request), QStringList{u"Cégforma"_s});
            break;
        case dtChange:
            QVERIFY(Root<TVáltozásbejegyzésiKérelem>(*f));
            QCOMPARE(AttributeNames(request), (QStringList{u"Cégforma"_s, u"cégjegyzékszám"_s}));
            break;
        // The rows hold three kinds, so this branch is the reservation. It has neither a company
        // form attribute nor the general and form-dependent parts checked below.
        default:
            QVERIFY(Root<TNévfoglalásiKérelem>(*f));
            QCOMPARE(AttributeNames(request), QStringList());
            QCOMPARE(ElementNames(request), (QStringList{u"Adatlap"_s, u"Névfoglalások"_s}));
        }
        if (kind != dtReservation) {
            QCOMPARE(request.Attribute(u"Cégforma"_s), CompanyFormCode(TFirmTypeID(form)));
            QCOMPARE(ElementNames(request),
                     (QStringList{u"Adatlap"_s, u"ÁltalánosAdatok"_s, u"CégformátólFüggőAdatok"_s}));
            const IXMLNode cfa = FindChildElement(request, u"CégformátólFüggőAdatok"_s);
            TCégformátólFüggőAdatok *handler = dynamic_cast<TCégformátólFüggőAdatok *>(f->Document->GetHandler(cfa));
            QVERIFY(handler);
            QStringList sections;
            for (TRovat *r : handler->Rovatok)
                sections << r->XMLNode().LocalName();
            // Compares the XML with the handler's own section list, which fails if a section lacks
            // its element, an element lacks its section, or the order differs.
            QCOMPARE(ElementNames(cfa), sections);
            // Form ids 2, 12, 13 and 14 have no form-dependent section in either kind; 1 and 6
            // have some in a change request only. For form 6 the list must thus be empty for a
            // registration and filled for a change, while form 9 must have sections in both.
            const bool noSections = form == 2 || form == 12 || form == 13 || form == 14;
            const bool changeOnly = form == 1 || form == 6;
            QCOMPARE(sections.isEmpty(), noSections || (changeOnly && kind == dtRegistration));
        }

        // The whole tree reads its state, and only a registration's handlers find a
        // registration root above them.
        f->Root->State();
        // The handler registered last serves as a sample from inside the tree. Starting there, the
        // search upwards must end at the registration request, or in null for the other two kinds.
        TtvNodeHandler *deepest = f->Document->RegisteredNodes().back();
        QCOMPARE(FindRegistrationRoot(deepest), kind == dtRegistration ? f->Request : nullptr);
    }

    void reservationMessages()
    {
        // The messages are compared letter for letter, so a change of wording in the program has
        // to be made here as well.
        auto f = NewRequest(dtReservation);
        TNévfoglalásiKérelem *r = Root<TNévfoglalásiKérelem>(*f);
        QVERIFY(r->Adatlap->Mandatory());
        QCOMPARE(r->Adatlap->MandatoryMessage(), u"Leaglább a cég (leendő) székhelyének megadása kötelező."_s);
        QVERIFY(r->Névfoglalások->Mandatory());
        QCOMPARE(r->Névfoglalások->MandatoryMessage(), u"Legalább az első elnevezést ki kell tölteni."_s);
    }

    void applicantNameFollowsSection2()
    {
        TKeyboard keys;
        auto f = NewRequest(dtRegistration, KftForm());
        TCégbejegyzésiKérelem *r = Root<TCégbejegyzésiKérelem>(*f);
        TtvNodeHandler *applicant = r->Adatlap->KérelmezőAdatai->Név;
        TtvNodeHandler *section2 = static_cast<TAlrovat_02 *>(First(r->ÁltalánosAdatok->Rovat_02))->Név;
        // Typing an empty text binds a control to both handlers, so Control() returns one for
        // either side below. It happens before the subscriptions, and so does not count as a
        // change.
        keys.Type(applicant, QString());
        keys.Type(section2, QString());
        int applicantChanges = 0, section2Changes = 0;
        applicant->SubscribeToOnChange([&](TtvNodeHandler *) { ++applicantChanges; });
        section2->SubscribeToOnChange([&](TtvNodeHandler *) { ++section2Changes; });

        // Copies in both directions and then an empty text, since clearing one name must clear the
        // other too.
        const struct
        {
            TtvNodeHandler *typedInto, *other;
            QString text;
        } steps[] = {
            {applicant, section2, u"Példa Építő Kft."_s},
            {section2, applicant, u"Árvíztűrő Tükörfúró Kft."_s},
            {applicant, section2, QString()},
        };
        // After each step the other side is checked twice, in its XML node and in its bound
        // control, because a copy could reach the document without refreshing what is shown.
        for (const auto &step : steps) {
            applicantChanges = section2Changes = 0;
            keys.Type(step.typedInto, step.text);
            QCOMPARE(step.other->XMLNode().Text(), step.text);
            QCOMPARE(keys.Control(step.other)->Value, step.text);
            QCOMPARE(step.typedInto->XMLNode().Text(), step.text);
            // Each copy runs once; the copy back is not started.
            QCOMPARE(applicantChanges, 1);
            QCOMPARE(section2Changes, 1);
        }
    }

    void errorDisplaysFollowTheTree()
    {
        TKeyboard keys;
        auto f = KftRegistration(keys);
        TCégbejegyzésiKérelem *r = Root<TCégbejegyzésiKérelem>(*f);
        auto *member = static_cast<TAlrovat_09_01 *>(r->CégformátólFüggőAdatok->Rovatok.first()->Alrovatok().at(0));
        TSzemélymutató *person = member->TermészetesSzemély->Személymutató;
        // The order makes errors overlap: a birth date with month 13, then a three-digit tax
        // number, then a valid date while that number stays. Later steps empty and restore names,
        // so that displays have to be withdrawn as well as set.
        const std::pair<TtvNodeHandler *, QString> steps[] = {
            {person->SzületésiIdő, u"1980-13-45"_s}, {person->AdóazonosítóJel, u"123"_s},
            {person->SzületésiIdő, u"1980-01-02"_s}, {person->Név, QString()},
            {r->Adatlap->KérelmezőAdatai->Név, QString()}, {person->Név, u"Kovács Éva"_s},
        };
        for (const auto &[handler, text] : steps) {
            keys.Type(handler, text);
            // The root's own value is taken as given, so the check concerns what follows from it
            // further down. Running it after each step shows a display left over from an earlier
            // state.
            const QStringList faults = DisplayFaults(f->Document.get(), f->Root, f->Root->DisplaysStatus());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
        }
        // And on the same request opened from its file.
        const QString path = Save(*f, u"displays.xml"_s);
        auto g = OpenRequest(path);
        // The second member was entered as a firm, so the date typed here goes into a natural
        // person's branch that was left blank before saving.
        auto *opened = static_cast<TAlrovat_09_01 *>(
            Root<TCégbejegyzésiKérelem>(*g)->CégformátólFüggőAdatok->Rovatok.first()->Alrovatok().at(1));
        for (const QString &text : {u"x"_s, QString(), u"1990-99-99"_s}) {
            keys.Type(opened->TermészetesSzemély->Személymutató->SzületésiIdő, text);
            const QStringList faults = DisplayFaults(g->Document.get(), g->Root, g->Root->DisplaysStatus());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
        }
    }

    // Real codes from the compiled-in lists: an accountant's main activity and a seat in Pécs
    // raise neither the activity error nor the postal warning.
    void kftRegistrationWithRealCodes()
    {
        TKeyboard keys;
        auto f = KftRegistration(keys);
        TCégbejegyzésiKérelem *r = Root<TCégbejegyzésiKérelem>(*f);
        auto *activity = static_cast<TAlrovat_09 *>(First(r->ÁltalánosAdatok->Rovat_09));
        // Goes through the input control like user input, so the code is checked against the
        // activity list in the usual way.
        keys.Type(activity->TEÁOR25, u"6920"_s);
        keys.Type(activity->TevékenységiKörMegnevezés, u"Számviteli, könyvvizsgálói, adószakértői tevékenység"_s);
        TTagoltCím *seat = static_cast<TAlrovat_05 *>(First(r->ÁltalánosAdatok->Rovat_05))->Cím;
        keys.Type(seat->Irsz, u"7621"_s);
        keys.Type(seat->Hely, u"Pécs"_s);
        keys.Type(seat->Terület, u"Széchenyi"_s);
        keys.Type(seat->Jelleg, u"tér"_s);
        keys.Type(seat->Hsz, u"1"_s);

        QCOMPARE(activity->State(), tvsOK);
        QVERIFY2(seat->State() == tvsOK, qPrintable(seat->StateString()));
        // Searches the states of the whole document, because a message may stand on another
        // handler than the one typed into.
        const QMap<QString, QString> states = States(f->Document.get());
        for (auto it = states.cbegin(); it != states.cend(); ++it) {
            QVERIFY2(!it.value().contains(u"Hibás TEÁOR-szám."_s), qPrintable(it.key()));
            QVERIFY2(!it.value().contains(u"postai címnyilvántartásban"_s), qPrintable(it.key()));
        }
    }

    void savedKftRegistration()
    {
        TKeyboard keys;
        auto f = KftRegistration(keys);
        const QString path = Save(*f, u"kft.xml"_s);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The raw bytes are examined before an XML parser sees them, since a parser would accept
        // other encodings and hide the difference.
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
        // The decoder remembers invalid sequences in hasError(). Finding the name with its "ő"
        // intact then shows that the text was written as UTF-8 and not cut down to a narrower
        // character set.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(text.contains(u"Példa Építő Kft."_s));

        const IXMLDocument saved = IXMLDocument::LoadFromFile(path);
        // Lists the top-level nodes in order: XML declaration, stylesheet instruction, program
        // stamp, wrapper element, file information. The positions 1, 2 and 4 used below rest on
        // this comparison, so it has to come first.
        QStringList top;
        for (IXMLNode n = saved.Node().FirstChild(); n; n = n.NextSibling())
            top << (n.NodeType() == ntElement ? n.LocalName() : n.NodeName());
        QCOMPARE(top, (QStringList{u"xml"_s, u"xml-stylesheet"_s, u"#comment"_s, u"Nyomtatvány"_s, u"#comment"_s}));
        const IXMLNodeList nodes = saved.ChildNodes();
        QCOMPARE(nodes.Get(1).Text(), u"type=\"text/xsl\" href=\"%1\""_s.arg(sStylesheet));
        // The version is written as text here and in the two history checks below; all three need
        // changing with the program version.
        QCOMPARE(nodes.Get(2).Text().trimmed(), u"Generated by Tarvello 4.26.2.0"_s);

        const IXMLNode root = saved.DocumentElement();
        QCOMPARE(root.Prefix(), QString());
        QCOMPARE(root.NamespaceURI(), sWrapperNS);
        QCOMPARE(root.Attribute(u"xsi:schemaLocation"_s), sWrapperNS + u' ' + sSchemaLocation);
        const IXMLNode request = root.FirstChild();
        QCOMPARE(request.LocalName(), u"CégbejegyzésiKérelem"_s);
        QCOMPARE(request.Prefix(), u"ck"_s);
        QStringList faults;
        // Starts at the two wrapper elements and descends from there. All faults are collected, so
        // a failure shows the whole list at once.
        CompareExport(f->Document.get(), f->Document->XMLDocument().DocumentElement(), root, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        const IXMLNode info = nodes.Get(4);
        QVERIFY(IsFileInfoComment(info));
        QStringList history;
        ReadFileInfoHistory(info, history);
        // One line for the creation and one for the save. Only the ends of the lines are compared;
        // what stands before them is left open.
        QCOMPARE(history.size(), 2);
        QVERIFY(history.first().endsWith(u"Dokumentum létrehozva: 4.26.2.0"_s));
        QVERIFY(history.last().endsWith(u"Mentés: 4.26.2.0"_s));
        // The model document keeps its own block as its last node.
        QCOMPARE(f->Document->XMLDocument().ChildNodes().Last(), f->FileInfoNode);
        // Saving must clear the modified mark that typing has set.
        QVERIFY(!f->Document->IsDocumentModified());
        if (XmllintFound())
            QCOMPARE(Lint({path}), QString());
    }

    void reopenedRequestShowsTheSameStates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("companyForm");
        // Six rows: each kind once with data typed in and once untouched. The untouched ones show
        // that a request without input survives the round trip as well.
        for (bool typed : {true, false}) {
            QTest::addRow("registration%s", typed ? "" : " untouched") << int(dtRegistration) << typed << true;
            QTest::addRow("change%s", typed ? "" : " untouched") << int(dtChange) << typed << true;
            QTest::addRow("reservation%s", typed ? "" : " untouched") << int(dtReservation) << typed << true;
        }
        // Nothing filled in and no company form: the saved file still holds the request.
        QTest::addRow("registration without company form") << int(dtRegistration) << false << false;
        QTest::addRow("change without company form") << int(dtChange) << false << false;
    }
    void reopenedRequestShowsTheSameStates()
    {
        QFETCH(int, kind);
        QFETCH(bool, typed);
        QFETCH(bool, companyForm);
        TKeyboard keys;
        std::unique_ptr<TRequestFile> f;
        if (!typed) {
            // Company form 0 creates the request without one.
            f = NewRequest(TDocumentType(kind), companyForm ? KftForm() : 0);
        } else if (kind == dtRegistration) {
            f = KftRegistration(keys);
        } else if (kind == dtChange) {
            f = NewRequest(dtChange, KftForm());
            TVáltozásbejegyzésiKérelem *r = Root<TVáltozásbejegyzésiKérelem>(*f);
            keys.Type(r->ACégjegyzékszám, u"01-09-123456"_s);
            keys.Type(r->Adatlap->Név, u"Példa Kft."_s);
        } else {
            f = NewRequest(dtReservation);
            TNévfoglalásiKérelem *r = Root<TNévfoglalásiKérelem>(*f);
            keys.Type(r->Adatlap->Elnevezése, u"Példa Kft."_s);
        }
        // Taken before saving, so that the comparison also notices a state that saving itself
        // would alter in the file.
        const QMap<QString, QString> before = States(f->Document.get());
        // All three columns go into the name, so the rows do not overwrite each other's files. The
        // flags appear as 1 or 0.
        const QString path = Save(*f, u"reopen-%1-%2-%3.xml"_s.arg(kind).arg(typed).arg(companyForm));

        std::unique_ptr<TRequestFile> g;
        try {
            g = OpenRequest(path);
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
        QCOMPARE(int(g->Kind), kind);
        // The history is compared after the save: the original must have recorded that save too,
        // and opening the file must not add a line.
        QCOMPARE(g->History, f->History);
        const QStringList diff = Differences(before, States(g->Document.get()));
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(u'\n')));
        // Filling the handlers from a file must not count as an edit.
        QVERIFY(!g->Document->IsDocumentModified());
    }

    // A file holding only the empty request element opens, and what Save writes of it
    // opens again as the same kind.
    void emptyRequestFileSurvivesSaveAndReopen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("registration") << int(dtRegistration);
        QTest::newRow("change") << int(dtChange);
        QTest::newRow("reservation") << int(dtReservation);
    }
    void emptyRequestFileSurvivesSaveAndReopen()
    {
        QFETCH(int, kind);
        // The request element has no prefix here, so it stands in the wrapper's default namespace,
        // unlike the prefixed one an export writes. Opening has to accept this form too.
        const QString path = WriteStamped(
            u"empty-%1.xml"_s.arg(kind),
            u"<Nyomtatvány xmlns=\"%1\"><%2/></Nyomtatvány>"_s.arg(FormNamespaceURI(), RequestElementName(TDocumentType(kind))));
        try {
            auto f = OpenRequest(path);
            QCOMPARE(int(f->Kind), kind);
            // Saves the opened request under a second name, so the reopened file is one that the
            // program wrote itself and not the hand-made one.
            const QString saved = Save(*f, u"empty-saved-%1.xml"_s.arg(kind));
            auto g = OpenRequest(saved);
            QCOMPARE(int(g->Kind), kind);
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
    }

    // What Save would not write back is told when the file opens, in one warning.
    void notKeptOnSaveIsToldOnOpening_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("warning"); // empty: none
        const QString ns = FormNamespaceURI();
        QTest::newRow("one request") << u"<Nyomtatvány xmlns=\"%1\"><VáltozásbejegyzésiKérelem/></Nyomtatvány>"_s.arg(ns)
                                     << QString();
        QTest::newRow("two requests")
            << u"<Nyomtatvány xmlns=\"%1\"><VáltozásbejegyzésiKérelem/><CégbejegyzésiKérelem/></Nyomtatvány>"_s.arg(ns)
            << u"A fájl 2 kérelmet tartalmaz; a program csak az elsőt (VáltozásbejegyzésiKérelem) nyitja meg, a többi "
               "(CégbejegyzésiKérelem) mentéskor nem kerül a fájlba."_s;
        // The older edition is the current namespace with its date exchanged, 20260101 for
        // 20240101. The copy is needed because replace() changes the string in place. The warning
        // must show that date as 2024-01-01.
        QTest::newRow("older form")
            << u"<Nyomtatvány xmlns=\"%1\"><NévfoglalásiKérelem/></Nyomtatvány>"_s.arg(QString(ns).replace(u"20260101"_s, u"20240101"_s))
            << u"A fájl a nyomtatvány 2024-01-01-i változatával készült; mentéskor a program a 2026-01-01-i változatban írja ki."_s;
    }
    void notKeptOnSaveIsToldOnOpening()
    {
        QFETCH(QString, xml);
        QFETCH(QString, warning);
        TRecordingMessageService messages;
        SetMessageService(&messages);
        // Declared after the recorder, so it is destroyed first: the service is unset while the
        // recorder still exists. This also holds when a failed check returns early.
        const auto restore = qScopeGuard([] { SetMessageService(nullptr); });
        const QString path = WriteStamped(u"notkept.xml"_s, xml);
        std::unique_ptr<TRequestFile> f;
        try {
            f = OpenRequest(path);
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
        if (warning.isEmpty()) {
            QVERIFY(messages.Messages().isEmpty());
            return;
        }
        // Exactly one message, so several findings must not lead to a series of separate warnings.
        QCOMPARE(messages.Messages().size(), 1);
        QCOMPARE(messages.Messages().at(0).Icon, miWarning);
        QCOMPARE(messages.Messages().at(0).Text, warning);
    }

    void savingTwice()
    {
        TKeyboard keys;
        auto f = KftRegistration(keys);
        Save(*f, u"twice.xml"_s);
        keys.Type(Root<TCégbejegyzésiKérelem>(*f)->Adatlap->KérelmezőAdatai->Név, u"Második Kft."_s);
        QVERIFY(f->Document->IsDocumentModified());
        const QString path = Save(*f, u"twice.xml"_s);
        // Expects a single file information block at the very end, as many save lines in it as
        // there were saves, and one program stamp. A save that appended a new block or stamp
        // instead of renewing the old one would fail here.
        const auto check = [&path](int saves) {
            const IXMLDocument saved = IXMLDocument::LoadFromFile(path);
            int blocks = 0;
            for (IXMLNode n = saved.Node().FirstChild(); n; n = n.NextSibling())
                blocks += IsFileInfoComment(n);
            QStringList history;
            ReadFileInfoHistory(saved.ChildNodes().Last(), history);
            return blocks == 1 && IsFileInfoComment(saved.ChildNodes().Last()) &&
                   history.filter(u"Mentés: "_s).size() == saves &&
                   ListTopLevelComments(saved).filter(u"Generated by Tarvello"_s).size() == 1;
        };
        QVERIFY(check(2));

        // Saved again after reopening, too.
        auto g = OpenRequest(path);
        // The reopened request goes on with the history it read from the file: two saves from
        // before and this one make three.
        Save(*g, u"twice.xml"_s);
        QVERIFY(check(3));
    }

    void changeRequestNumberReachesTheDataSheet()
    {
        TKeyboard keys;
        auto f = NewRequest(dtChange, KftForm());
        TVáltozásbejegyzésiKérelem *r = Root<TVáltozásbejegyzésiKérelem>(*f);
        // A number with six digits at the end, one with seven, and an empty one. The data sheet
        // must receive the text as typed, whether or not it would pass as a number, and must be
        // cleared along with it.
        for (const QString &number : {u"01-09-123456"_s, u"01-09-1234567"_s, QString()}) {
            keys.Type(r->ACégjegyzékszám, number);
            QCOMPARE(r->ACégjegyzékszám->XMLNode().Text(), number);
            QCOMPARE(r->Adatlap->Cégjegyzékszám->XMLNode().Text(), number);
        }
    }

    void capitalLowering_data()
    {
        QTest::addColumn<QString>("undated");
        QTest::addColumn<QString>("undatedCurrency");
        QTest::addColumn<QString>("dated");
        QTest::addColumn<QString>("datedCurrency");
        QTest::addColumn<QString>("attachment");
        QTest::addColumn<bool>("lowering");
        // A lowering means that the dated amount is less than the undated one in the same
        // currency: 3,000,000 to 1,000,000 HUF. With EUR on one side the amounts cannot be
        // compared. The attachment row expects a lowering from the attachment's name alone,
        // although its amounts rise.
        QTest::newRow("lowered") << u"3000000"_s << u"HUF"_s << u"1000000"_s << u"HUF"_s << QString() << true;
        QTest::newRow("raised") << u"1000000"_s << u"HUF"_s << u"3000000"_s << u"HUF"_s << QString() << false;
        QTest::newRow("other currency") << u"3000000"_s << u"HUF"_s << u"1000000"_s << u"EUR"_s << QString() << false;
        QTest::newRow("attachment") << u"1000000"_s << u"HUF"_s << u"3000000"_s << u"HUF"_s
                                    << u"Tőkeleszállításról szóló határozat"_s << true;
        // Amounts beyond 32 bits.
        QTest::newRow("large undated alone") << u"3000000000"_s << QString() << QString() << QString() << QString() << false;
        QTest::newRow("large raised") << u"2500000000"_s << u"HUF"_s << u"3000000000"_s << u"HUF"_s << QString() << false;
        // Cut to 32 bits, 5,000,000,000 would become 705,032,704, which is less than
        // 3,000,000,000, and the lowering would look like an increase.
        QTest::newRow("large lowered") << u"5000000000"_s << u"HUF"_s << u"3000000000"_s << u"HUF"_s << QString() << true;
    }
    void capitalLowering()
    {
        QFETCH(QString, undated);
        QFETCH(QString, undatedCurrency);
        QFETCH(QString, dated);
        QFETCH(QString, datedCurrency);
        QFETCH(QString, attachment);
        QFETCH(bool, lowering);
        const QString warning = u"A változás időpontját tőkeemelés esetén szükséges megadni, leszállítás során üresen "
                                u"kell hagyni. [Ctv. 30. § (4a) bek.]"_s;

        TKeyboard keys;
        auto f = NewRequest(dtChange, KftForm());
        TVáltozásbejegyzésiKérelem *r = Root<TVáltozásbejegyzésiKérelem>(*f);
        TRovat *r11 = r->ÁltalánosAdatok->Rovat_11;
        // Adds the second sub-entry: the first will hold the undated amount and the second the
        // dated one.
        First(r11)->ContinueAlrovat();
        QCOMPARE(r11->Alrovatok().size(), 2);
        auto *a = static_cast<TAlrovat_11 *>(r11->Alrovatok().at(0));
        auto *b = static_cast<TAlrovat_11 *>(r11->Alrovatok().at(1));
        // Change requests name the registry's sub-entry numbers.
        keys.Type(a->Sorszám(), u"1"_s);
        keys.Type(b->Sorszám(), u"2"_s);
        keys.Type(a->Összeg, undated);
        keys.Type(a->Pénznem, undatedCurrency);
        keys.Type(b->Összeg, dated);
        keys.Type(b->Pénznem, datedCurrency);
        // Only the second sub-entry gets a date, which is what tells the two amounts apart.
        keys.Type(b->VáltozásIdőpontja, u"2026-01-15"_s);
        if (!attachment.isEmpty()) {
            // The name is typed into the first attachment item, and just in the row that has one,
            // so the other rows leave the attachments as they were created.
            const IXMLNode item = FindChildElement(r->Adatlap->Mellékletek->XMLNode(), u"Melléklet"_s);
            keys.Type(f->Document->GetHandler(FindChildElement(item, u"Megnevezés"_s)), attachment);
        }
        QCOMPARE(CapitalLoweringPending, lowering);
        // Comparing the whole condition with the flag checks both directions: the warning must be
        // there in the lowering rows and must be absent in the others.
        QCOMPARE(b->State() == tvsWarning && b->StateString() == warning, lowering);
        // The warning belongs to the sub-entry with the date; the undated one must not show it in
        // any row.
        QVERIFY(a->StateString() != warning);

        // An edit elsewhere in the request leaves the verdict as it is.
        keys.Type(r->Adatlap->Név, u"Példa Kft."_s);
        QCOMPARE(CapitalLoweringPending, lowering);
        QCOMPARE(b->State() == tvsWarning && b->StateString() == warning, lowering);
    }

    void getFormRootErrors_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("message");
        // An empty text stands for a document created without content, since that case cannot be
        // loaded from XML text.
        QTest::newRow("no root") << QString() << u"Hibás dokumentum, nincs gyökérelem!"_s;
        QTest::newRow("extract") << u"<Cégjegyzék/>"_s << u"A gyökérelem nem \"Nyomtatvány\""_s;
    }
    void getFormRootErrors()
    {
        QFETCH(QString, xml);
        QFETCH(QString, message);
        TtvDocument doc(xml.isEmpty() ? IXMLDocument::Create() : IXMLDocument::LoadFromXML(xml));
        ItvXMLHandlerComponent *root = nullptr;
        try {
            GetFormRoot(&doc, root);
            // Reached only if no exception was raised. QFAIL records the failure and returns from
            // the test.
            QFAIL("GetFormRoot accepted the document");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), message);
        }
    }

    void failedOpenFreesTheDocument_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a request") << u"not_a_request.xml"_s << u"A gyökérelem nem \"Nyomtatvány\""_s;
        QTest::newRow("unknown element") << u"unknown_element.xml"_s << u"Hibás XML elem"_s;
    }
    void failedOpenFreesTheDocument()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        const QString path = DataPath(u"request/"_s + fixture);
        // Opening a file that is not there would fail as well, and for a different reason than the
        // one tested.
        QVERIFY(QFile::exists(path));
        // Both lists are shared by all documents. Their sizes before the attempt are the measure
        // for whether a failed open leaves something behind.
        const int documents = DocumentList().Count();
        const qsizetype changeDates = VáltozásIdőpontjaList().size();
        try {
            OpenRequest(path);
            QFAIL("the file opened");
        } catch (const Exception &e) {
            // Compares just the beginning, so that the message may go on with details of the
            // element.
            QVERIFY2(e.Message().startsWith(message), qPrintable(e.Message()));
        }
        QCOMPARE(DocumentList().Count(), documents);
        QCOMPARE(VáltozásIdőpontjaList().size(), changeDates);

        // What the failed build had registered goes at once, with the constructor that
        // raised: only the plain handler of the document element stays, until its
        // document goes.
        std::unique_ptr<TRequestFile> f;
        QList<THandlerPointer<TtvNodeHandler>> handlers;
        QPointer<TtvDocument> doc;
        try {
            // Loading and building are called separately here, unlike OpenRequest above, so that f
            // still holds the document after the build has failed and its remaining handlers can
            // be counted.
            f = LoadRequestFile(path);
            doc = f->Document.get();
            BuildRequest(*f);
            QFAIL("the request was built");
        } catch (const Exception &) {
        }
        // If loading itself raised, f is null and there is nothing to count; the checks after this
        // block still apply.
        if (f) {
            for (TtvNodeHandler *h : f->Document->RegisteredNodes())
                handlers << h;
            QCOMPARE(handlers.size(), 1);
            QCOMPARE(handlers.at(0)->XMLNode(), f->Document->XMLDocument().DocumentElement());
            f.reset();
        }
        // The watching pointers become null when their objects are destroyed. Together with the
        // list sizes this shows that the document and its last handler went with f.
        QVERIFY(!doc);
        for (const THandlerPointer<TtvNodeHandler> &h : handlers)
            QVERIFY(!h);
        QCOMPARE(DocumentList().Count(), documents);
        QCOMPARE(VáltozásIdőpontjaList().size(), changeDates);
    }

    void xmllintAcceptsEveryExport()
    {
        if (!XmllintFound())
            QSKIP("xmllint is not installed");
        QTemporaryDir dir;
        QStringList files;
        // Remembers the name before saving, so each file written is also passed to the single
        // xmllint call at the end.
        const auto save = [&](TRequestFile &f, const QString &name) {
            files << dir.filePath(name);
            SaveRequest(f, files.last());
        };
        // Writes a registration and a change for each company form. Each request is destroyed
        // before the next is made; only the files are kept.
        for (int form = 1; form <= MaxFirmTypeID; ++form)
            for (TDocumentType kind : {dtRegistration, dtChange}) {
                auto f = NewRequest(kind, TFirmTypeID(form));
                save(*f, u"%1-%2.xml"_s.arg(int(kind)).arg(form));
            }
        auto reservation = NewRequest(dtReservation);
        save(*reservation, u"reservation.xml"_s);
        TKeyboard keys;
        auto kft = KftRegistration(keys);
        save(*kft, u"kft.xml"_s);
        QCOMPARE(Lint(files), QString());
    }

    void exportedNamespaces_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("uri");
        const QString base = u"http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/"_s;
        // Each request kind has its own prefix and its own schema date: 20260101 for the
        // registration, 20240101 for the change and 20210401 for the reservation. The wrapper's
        // date must not be carried over to them.
        QTest::newRow("registration") << int(dtRegistration) << u"ck"_s
                                      << base + u"cegbejegyzesiKerelem-20260101#"_s;
        QTest::newRow("change") << int(dtChange) << u"vk"_s << base + u"valtozasbejegyzesiKerelem-20240101#"_s;
        QTest::newRow("reservation") << int(dtReservation) << u"nk"_s << base + u"nevfoglalasiKerelem-20210401#"_s;
    }
    void exportedNamespaces()
    {
        QFETCH(int, kind);
        QFETCH(QString, prefix);
        QFETCH(QString, uri);
        auto f = NewRequest(TDocumentType(kind), KftForm());
        IXMLDocument clean;
        QVERIFY(ExportRegistryXML(f->Document.get(), clean, QString()));
        const IXMLNode root = clean.DocumentElement();
        QCOMPARE(root.NamespaceURI(), sWrapperNS);
        const QMap<QString, QString> declared = Declarations(root);
        QCOMPARE(declared.value(QString()), sWrapperNS);
        QCOMPARE(declared.value(u"xsi"_s), sXsiNS);
        QCOMPARE(declared.value(prefix), uri);
        // Only the prefix of the exported kind may be declared: for a change request vk must be
        // there, while ck and nk must not.
        for (const QString &other : {u"ck"_s, u"vk"_s, u"nk"_s})
            QCOMPARE(declared.contains(other), other == prefix);
        const IXMLNode request = root.FirstChild();
        QCOMPARE(request.LocalName(), RequestElementName(TDocumentType(kind)));
        QCOMPARE(request.Prefix(), prefix);
        QCOMPARE(request.NamespaceURI(), uri);
        // The declaration stands on the wrapper alone and is not repeated on the request element.
        QVERIFY(Declarations(request).isEmpty());

        // The web preview points the stylesheet elsewhere.
        QVERIFY(ExportRegistryXML(f->Document.get(), clean, u"Stylesheet"_s));
        // Position 1 is the stylesheet instruction, directly after the XML declaration.
        QCOMPARE(clean.ChildNodes().Get(1).Text(), u"type=\"text/xsl\" href=\"Stylesheet\""_s);
    }

    // The change-date warning is the change request's own: a registration made after one
    // was opened, or beside it, has no such warning, and the change request keeps it.
    void changeDateWarningStaysWithTheChangeRequest()
    {
        TKeyboard keys;
        // Types a foreign name and its language into the first TAlrovat_04 of the document and
        // returns it, or null if there is none. The typing waits until the loop has ended, so it
        // cannot disturb the walk over the registered handlers.
        const auto foreignName = [&keys](TRequestFile &f) {
            TAlrovat_04 *sub = nullptr;
            for (TtvNodeHandler *h : f.Document->RegisteredNodes())
                if (!sub)
                    sub = dynamic_cast<TAlrovat_04 *>(h);
            if (sub) {
                keys.Type(sub->Név, u"Minta Trading Ltd."_s);
                keys.Type(sub->Nyelv, u"en"_s);
            }
            return sub;
        };
        {
            // This change request is gone at the end of the block, before the registration is
            // made. The one created later exists beside the registration, so both situations are
            // covered.
            auto first = NewRequest(dtChange, KftForm());
            TAlrovat_04 *sub = foreignName(*first);
            QVERIFY(sub);
            QCOMPARE(sub->VáltozásIdőpontja->State(), tvsWarning);
            QCOMPARE(sub->VáltozásIdőpontja->StateString(), u"A változás időpontjának hiánya elutasításhoz vezethet."_s);
        }
        auto registration = NewRequest(dtRegistration, KftForm());
        TAlrovat_04 *registered = foreignName(*registration);
        QVERIFY(registered);
        QCOMPARE(registered->State(), tvsOK);
        auto change = NewRequest(dtChange, KftForm());
        TAlrovat_04 *changed = foreignName(*change);
        QVERIFY(changed);
        QCOMPARE(changed->VáltozásIdőpontja->State(), tvsWarning);
        // Asked again now that a second change request is open, since a setting shared between
        // documents would show up here.
        QCOMPARE(registered->State(), tvsOK);
        QVERIFY(registered->VáltozásIdőpontja->State() != tvsWarning);
    }

    void personListsFollowTheSections()
    {
        auto f = NewRequest(dtRegistration, KftForm());
        TCégbejegyzésiKérelem *r = Root<TCégbejegyzésiKérelem>(*f);
        TtvDocument *doc = f->Document.get();
        // The sets must be equal and the sizes too. A list holding the same handler twice gives
        // the right set but has one element more than PersonHandlers.
        const auto listsMatch = [&] {
            return AsSet(r->TermészetesSzemélyekNHList()) == PersonHandlers(doc, true) &&
                   AsSet(r->NemTermészetesSzemélyekNHList()) == PersonHandlers(doc, false) &&
                   r->TermészetesSzemélyekNHList().size() == PersonHandlers(doc, true).size() &&
                   r->NemTermészetesSzemélyekNHList().size() == PersonHandlers(doc, false).size();
        };
        // Without this, two empty collections would count as a match and prove nothing.
        QVERIFY(!r->TermészetesSzemélyekNHList().isEmpty());
        QVERIFY(r->NemTermészetesSzemélyekNHList().contains(r->Adatlap->KérelmezőAdatai));
        QVERIFY(listsMatch());

        TRovat *members = r->CégformátólFüggőAdatok->Rovatok.first();
        TRovat *representatives = r->ÁltalánosAdatok->Rovat_13;
        for (TRovat *section : {members, representatives}) {
            // Sizes before the addition, to which the lists must return after one sub-entry has
            // been removed.
            const qsizetype natural = r->TermészetesSzemélyekNHList().size();
            const qsizetype legal = r->NemTermészetesSzemélyekNHList().size();
            section->Alrovatok().last()->ContinueAlrovat();
            TAlrovat *added = section->Alrovatok().last();
            TSzemélymutató *person = nullptr;
            TCégazonosító *firm = nullptr;
            // The two sections have sub-entries of different types, so the person and the firm are
            // reached by different casts. If neither fits, both stay null and the check below
            // fails.
            if (auto *m = dynamic_cast<TAlrovat_09_01 *>(added)) {
                person = m->TermészetesSzemély->Személymutató;
                firm = m->Cégmutató->CégAzonosító;
            } else if (auto *k = dynamic_cast<TAlrovat_13 *>(added)) {
                person = k->TermészetesSzemély->Személymutató;
                firm = k->Cégmutató->CégAzonosító;
            }
            QVERIFY(person && firm);
            QVERIFY(r->TermészetesSzemélyekNHList().contains(person));
            QVERIFY(r->NemTermészetesSzemélyekNHList().contains(firm));
            QVERIFY(listsMatch());

            // Removes the first sub-entry, not the one just added. One person and one firm go with
            // it, so the sizes return to the earlier values although the lists now hold other
            // handlers.
            First(section)->Discontinue();
            QCOMPARE(r->TermészetesSzemélyekNHList().size(), natural);
            QCOMPARE(r->NemTermészetesSzemélyekNHList().size(), legal);
            QVERIFY(listsMatch());
        }
    }
};

// Runs with a QCoreApplication and needs no display, as the input controls are fakes. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestUtv4Request)
#include "tst_Utv4Request.moc"
