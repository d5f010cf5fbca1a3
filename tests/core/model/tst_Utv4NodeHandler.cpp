/*
 * Checks how node handlers tie XML elements and attributes to input controls and to a computed
 * state. Text typed into a fake control goes into the XML node, and the change is reported upwards
 * to the document, which makes the states on that path invalid. The report itself recomputes
 * nothing: a later State() read runs the checks, folds the children's states and hints into the
 * parent's and tells the state subscribers. That is why the tests read State() before they look at
 * StateString() or at an error border. Other tests cover building, moving, removing and freeing
 * handlers.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "core/model/Utv4XMLGenerator.h"
#include "platform/rtl/Exception.h"

#include "FakeControls.h"
#include "ModelSupport.h"

#include <QTest>

#include <memory>

using namespace tv;
using tv::test::TFakeInputControl;
using tv::test::TFakeStateHandler;

namespace {

// A document over a text, with a plain handler registered for every element.
struct Fixture
{
    // Since the elements already have handlers here, a test that wants AutoChild or a model class
    // to bind an element must first unregister it; a second handler for the same node raises
    // EListError.
    explicit Fixture(const QString &xml) : Doc(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml)))
    {
        tv::test::RegisterAll(Doc.get(), Doc->XMLDocument().DocumentElement());
    }
    // The path starts below the root and leaves out the root's name. An empty path has no parts
    // after the split and so gives the root's handler, while "S/M" steps from the root to S and
    // then to M. Where an element may be missing, the caller has to test the result for null.
    TtvNodeHandler *H(const QString &path) const
    {
        IXMLNode n = Doc->XMLDocument().DocumentElement();
        for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            n = n.ChildNodes().FindNode(part);
        return Doc->GetHandler(n);
    }
    QString XML() const { return Doc->XMLDocument().DocumentElement().XML(); }
    std::unique_ptr<TtvDocument> Doc;
};

// A model class whose constructor raises after it has built a child and an attribute.
class TRaisingHandler : public TtvParentedNodeHandler
{
public:
    // The raise comes when the base class is complete but this constructor isn't. C++ then runs
    // the base destructor and releases the memory, but doesn't run this class's destructor, so the
    // child and the attribute must be undone without its help.
    TRaisingHandler(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
        : TtvParentedNodeHandler(Parent, Name, Position)
    {
        int pos = 0;
        AutoChild(QStringLiteral("C"), pos);
        CreateAttributed(this, QStringLiteral("a"));
        throw Exception(QStringLiteral("Hibás XML elem"));
    }
};

} // namespace

class TestUtv4NodeHandler final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void typingPropagatesToTheDocumentThenSubscribersTopDown()
    {
        Fixture f(QStringLiteral("<A><B/><C x=\"1\"/></A>"));
        f.Doc->StoreCurrentXML();
        QStringList calls;
        f.Doc->SetOnNodeTextChanged([&](QObject *) { calls << QStringLiteral("doc"); });
        f.H(QStringLiteral(""))->SubscribeToOnChange([&](TtvNodeHandler *s) {
            calls << s->XMLNode().NodeName();
        });
        f.H(QStringLiteral("B"))->SubscribeToOnChange([&](TtvNodeHandler *s) {
            calls << s->XMLNode().NodeName();
        });
        TFakeInputControl edit;
        f.H(QStringLiteral("B"))->SetXMLInputControl(&edit);
        // Binding a control isn't a change: neither the document nor a subscriber is told.
        QVERIFY(calls.isEmpty());
        edit.Type(QStringLiteral("abc"));
        QCOMPARE(f.H(QStringLiteral("B"))->XMLNode().Text(), QStringLiteral("abc"));
        // B was edited, yet the document hears first, then the root A, and B's own subscriber
        // last.
        QCOMPARE(calls, (QStringList{QStringLiteral("doc"), QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(f.H(QStringLiteral(""))->Changed());
        QVERIFY(f.Doc->IsDocumentModified());
        // Emptying the control brings the XML back to the stored snapshot, so both the document
        // and the root stop counting as changed.
        edit.Type(QString());
        QVERIFY(!f.Doc->IsDocumentModified());
        QVERIFY(!f.H(QStringLiteral(""))->Changed());
    }

    void bindingCopiesNodeToControlAndBack()
    {
        Fixture f(QStringLiteral("<A><B>x</B><E/></A>"));
        TFakeInputControl edit;
        f.H(QStringLiteral("B"))->SetXMLInputControl(&edit);
        QCOMPARE(edit.Value, QStringLiteral("x")); // and the echo of SetXMLValue did not write back
        QCOMPARE(edit.HandlerCount(), 1);
        // A control that reports a value at binding time writes it into an empty element.
        TFakeInputControl filled;
        filled.Value = QStringLiteral("v");
        int changes = 0;
        f.H(QStringLiteral(""))->SubscribeToOnChange([&](TtvNodeHandler *) { ++changes; });
        TtvNodeHandler *e = f.H(QStringLiteral("E"));
        e->SetXMLNode(e->XMLNode()); // same node: nothing
        filled.SetXMLValue(QStringLiteral("v"));
        e->SetXMLInputControl(&filled);
        QCOMPARE(filled.Value, QString()); // node to control first ...
        e->SetXMLInputControl(nullptr);
        filled.Value = QStringLiteral("v");
        struct Normalising : TFakeInputControl
        {
            void SetXMLValue(const QString &) override { Value = QStringLiteral("norm"); }
        } norm;
        // ... and nothing back: what the control would make of the value is not stored.
        const QString before = e->XMLNode().Text();
        e->SetXMLInputControl(&norm);
        QCOMPARE(norm.Value, QStringLiteral("norm"));
        QCOMPARE(e->XMLNode().Text(), before);
        QCOMPARE(changes, 0);
        // A change in the control is the user's: it is stored.
        e->XMLInputChanged();
        QCOMPARE(e->XMLNode().Text(), QStringLiteral("norm"));
        QCOMPARE(changes, 1);
        // XMLInput stays on while a control is bound; unbinding hides the border.
        e->SetXMLInput(false);
        QVERIFY(e->XMLInput());
        norm.ErrorShown = true;
        e->SetXMLInputControl(nullptr);
        QVERIFY(!norm.ErrorShown);
        QCOMPARE(norm.HandlerCount(), 0);
        // A freed control is simply dropped.
        auto *gone = new TFakeInputControl;
        e->SetXMLInputControl(gone);
        delete gone;
        QVERIFY(!e->XMLInputControl());
    }

    void attributeChangesReachTheOwnerElement()
    {
        Fixture f(QStringLiteral("<A><B/></A>"));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        TtvNodeHandler *attr = b->AddAttribute(QStringLiteral("sorszám"), false, QString(), QString(), true);
        // As in the DOM, an attribute has no parent node. Its change can't climb through the XML
        // tree and has to go by way of the handler that added it.
        QVERIFY(attr->XMLNode().ParentNode().IsNull());
        (void)b->State();
        (void)f.H(QStringLiteral(""))->State();
        TFakeInputControl edit;
        attr->SetXMLInputControl(&edit);
        edit.Type(QStringLiteral("3"));
        // Both states were read just before the control was bound. The attribute's report must
        // invalidate its owner element and go on to the root, or their next reads would answer
        // with old states.
        QVERIFY(!b->StateValid());
        QVERIFY(!f.H(QStringLiteral(""))->StateValid());
        QCOMPARE(b->State(), tvsOK);
        QVERIFY(!attr->Clear() || attr->XMLNode().NodeType() != ntAttribute);
    }

    void textSettersAndClear()
    {
        Fixture f(QStringLiteral("<A><B/><C>1</C></A>"));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        b->SetXMLNodeText(QStringLiteral("x"));
        QVERIFY(!b->XMLNode().HasChildNodes()); // an empty element is left alone
        TtvNodeHandler *c = f.H(QStringLiteral("C"));
        // Whether a handler counts as changed is measured against its default. Text "1" with
        // default "1" is unchanged, "2" is changed, and Clear() puts "1" back. Clear() returns
        // true only if it altered something, so the second call gives false.
        c->SetDefaultValue(QStringLiteral("1"));
        QVERIFY(!c->Changed());
        QVERIFY(!f.H(QStringLiteral(""))->Changed());
        c->SetXMLNodeText(QStringLiteral("2"));
        QVERIFY(c->Changed());
        QVERIFY(f.H(QStringLiteral(""))->Changed());
        QVERIFY(c->Clear());
        QCOMPARE(c->XMLNode().Text(), QStringLiteral("1"));
        QVERIFY(!c->Clear());
        TtvNodeHandler *attr = c->AddAttribute(QStringLiteral("a"), false, QString(), QStringLiteral("v"), false);
        QVERIFY(!attr->Clear());
        // While the loading flag is on, setting a text doesn't make the handler count as changed.
        c->SetLoading(true);
        c->SetXMLNodeText(QStringLiteral("3"));
        QVERIFY(!c->Changed());
    }

    void raisingSubscriberIsDropped()
    {
        Fixture f(QStringLiteral("<A><B>1</B></A>"));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        int bad = 0, good = 0;
        b->SubscribeToOnChange([&](TtvNodeHandler *) {
            ++bad;
            throw Exception(QStringLiteral("x"));
        });
        b->SubscribeToOnChange([&](TtvNodeHandler *) { ++good; });
        // The first change runs both subscribers. The one that raises is dropped, and its
        // exception reaches neither this caller nor the other subscriber. The second change runs
        // only the good one, which gives bad = 1 and good = 2.
        b->SetXMLNodeText(QStringLiteral("2"));
        b->SetXMLNodeText(QStringLiteral("3"));
        QCOMPARE(bad, 1);
        QCOMPARE(good, 2);
        const int token = b->SubscribeToOnChange([&](TtvNodeHandler *) { ++bad; });
        b->UnsubscribeFromOnChange(token);
        b->SetXMLNodeText(QStringLiteral("4"));
        QCOMPARE(bad, 1);
    }

    void mandatoryEmptyInputAndTheErrorBorder()
    {
        Fixture f(QStringLiteral("<A><B/></A>"));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        b->SetMandatory(true);
        b->SetMandatoryMessage(QStringLiteral("Kötelező."));
        TFakeInputControl edit;
        b->SetXMLInputControl(&edit);
        QCOMPARE(b->State(), tvsError);
        QCOMPARE(b->StateString(), QStringLiteral("Kötelező."));
        QVERIFY(b->ErrorSource());
        QVERIFY(!edit.ErrorShown); // not while the document hides input errors
        f.Doc->SetXMLInputErrorsDisplayed(true);
        // The state was computed while errors were hidden. Invalidating it makes the next State()
        // read compute again, and that read puts up the border.
        b->InvalidateState();
        QCOMPARE(b->State(), tvsError);
        QVERIFY(edit.ErrorShown);
        QCOMPARE(edit.ErrorText, QStringLiteral("Kötelező."));
        QCOMPARE(f.H(QStringLiteral(""))->State(), tvsIrrelevant); // untouched optional parent
        // One typed character changes both levels: B is no longer empty, so its error, error
        // source and border go, and the root now has content and turns from irrelevant to OK.
        edit.Type(QStringLiteral("x"));
        QCOMPARE(b->State(), tvsOK);
        QVERIFY(!edit.ErrorShown);
        QVERIFY(!b->ErrorSource());
        QCOMPARE(f.H(QStringLiteral(""))->State(), tvsOK);
    }

    // A display pass from the root shows every border that is due, also where an earlier
    // pass ran while the document still hid input errors.
    void displayPassFromTheRootShowsEveryBorder_data()
    {
        QTest::addColumn<bool>("readFirst"); // the states were read before errors were shown
        QTest::newRow("states read before") << true;
        QTest::newRow("states not read") << false;
    }
    void displayPassFromTheRootShowsEveryBorder()
    {
        QFETCH(bool, readFirst);
        Fixture f(QStringLiteral("<A><S><M/></S><N/></A>"));
        TtvNodeHandler *root = f.H(QStringLiteral(""));
        TFakeInputControl mEdit, nEdit;
        for (const auto &[path, edit] : {std::pair{"S/M", &mEdit}, std::pair{"N", &nEdit}}) {
            TtvNodeHandler *h = f.H(QString::fromLatin1(path));
            h->SetMandatory(true);
            h->SetMandatoryMessage(QStringLiteral("Kötelező."));
            h->SetXMLInputControl(edit);
        }
        // If S stayed optional it would be an untouched optional section, and those keep the
        // borders below them hidden. Being mandatory, it lets the pass get down to M.
        f.H(QStringLiteral("S"))->SetMandatory(true);
        if (readFirst) {
            QCOMPARE(root->State(), tvsIrrelevant);
            root->SetDisplaysStatus(true);
            QVERIFY(!mEdit.ErrorShown);
        }
        f.Doc->SetXMLInputErrorsDisplayed(true);
        // In the first row a pass has already run with errors hidden, and no text or flag of a
        // handler has changed since. This pass must still put up both borders, at one and at two
        // levels below the root, and must not skip handlers because their states are already
        // known.
        root->SetDisplaysStatus(true);
        QVERIFY(mEdit.ErrorShown);
        QVERIFY(nEdit.ErrorShown);
        root->SetDisplaysStatus(false);
        QVERIFY(!mEdit.ErrorShown);
        QVERIFY(!nEdit.ErrorShown);
    }

    void untouchedOptionalSectionShowsNothingBelow()
    {
        Fixture f(QStringLiteral("<A><S><M/></S></A>"));
        f.Doc->SetXMLInputErrorsDisplayed(true);
        TtvNodeHandler *m = f.H(QStringLiteral("S/M"));
        m->SetMandatory(true);
        m->SetMandatoryMessage(QStringLiteral("M kell."));
        TFakeInputControl edit;
        m->SetXMLInputControl(&edit);
        TtvNodeHandler *s = f.H(QStringLiteral("S"));
        // M is mandatory and empty, but its section is optional and untouched. The section
        // therefore answers irrelevant, takes over no message and leaves M's border off.
        QCOMPARE(s->State(), tvsIrrelevant);
        QCOMPARE(s->StateString(), QString());
        QVERIFY(!edit.ErrorShown);
        // A mandatory empty parent keeps its own message over a child's error.
        s->SetMandatory(true);
        s->SetMandatoryMessage(QStringLiteral("S kell."));
        s->InvalidateState();
        QCOMPARE(s->State(), tvsError);
        QCOMPARE(s->StateString(), QStringLiteral("S kell."));
        QVERIFY(edit.ErrorShown); // below an error, handlers in error display
    }

    void hintsRollUp()
    {
        Fixture f(QStringLiteral("<A><K1>x</K1><K2>x</K2><K3>x</K3><K4>x</K4><K5>x</K5></A>"));
        // Builds a check that sets a warning with the given hint on the handler it is called for.
        const auto warn = [](const QString &hint) {
            return [hint](ItvXMLHandlerComponent *h) {
                h->SetState(tvsWarning);
                h->SetStateString(hint);
            };
        };
        f.H(QStringLiteral("K1"))->SetOnCheckWarning(warn(QStringLiteral("A")));
        f.H(QStringLiteral("K2"))->SetOnCheckWarning(warn(QStringLiteral("B")));
        f.H(QStringLiteral("K3"))->SetOnCheckWarning(warn(QStringLiteral("A")));
        TtvNodeHandler *root = f.H(QStringLiteral(""));
        QCOMPARE(root->State(), tvsWarning);
        // Hints are joined in child order with CR LF, and a text that is already there isn't added
        // again: A, B, A gives "A" and "B".
        QCOMPARE(root->StateString(), QStringLiteral("A\r\nB"));
        // An error replaces the warnings; a warning after it changes nothing.
        f.H(QStringLiteral("K4"))->SetOnQueryState([](ItvXMLHandlerComponent *h) {
            h->SetState(tvsError);
            h->SetStateString(QStringLiteral("Hiba"));
        });
        f.H(QStringLiteral("K5"))->SetOnCheckWarning(warn(QStringLiteral("C")));
        // These two got their checks after the root's first read, so their states from that read
        // have to be thrown away before the checks can count.
        for (const char *k : {"K4", "K5"})
            f.H(QString::fromLatin1(k))->InvalidateState();
        root->InvalidateState();
        QCOMPARE(root->State(), tvsError);
        QCOMPARE(root->StateString(), QStringLiteral("Hiba"));
        // The hint is only recomputed through State.
        f.H(QStringLiteral("K4"))->SetOnQueryState({});
        // With its check removed, K4 reports a change, which invalidates the root but leaves its
        // old hint in place. The next State() read finds no error any more, so the warnings it had
        // replaced come back, now with K5's "C" as the third.
        f.H(QStringLiteral("K4"))->ChildNodeChanged();
        QCOMPARE(root->StateString(), QStringLiteral("Hiba"));
        QCOMPARE(root->State(), tvsWarning);
        QCOMPARE(root->StateString(), QStringLiteral("A\r\nB\r\nC"));
    }

    // A handler with many children folds them once and then only the one that changed;
    // what a full computation would give must come out after every kind of change.
    void foldOfManyChildrenFollowsEveryChange()
    {
        QString xml = QStringLiteral("<A>");
        for (int i = 1; i <= 12; ++i)
            xml += QStringLiteral("<K%1>x</K%1>").arg(i);
        Fixture f(xml + QStringLiteral("</A>"));
        TtvNodeHandler *root = f.H(QStringLiteral(""));
        const auto k = [&f](int i) { return f.H(QStringLiteral("K%1").arg(i)); };
        // Writes the text straight into the XML and then reports it by hand, so that exactly one
        // child is known to have changed at the root's next read.
        const auto type = [](TtvNodeHandler *h, const QString &text) {
            h->XMLNode().SetText(text);
            h->ChildNodeChanged();
        };
        k(3)->SetOnCheckWarning([](ItvXMLHandlerComponent *h) {
            h->SetState(tvsWarning);
            h->SetStateString(QStringLiteral("W"));
        });
        // This check sets something only for the text "rossz". With other text it leaves the
        // handler's own result alone, so K7 can be switched between error and OK by typing.
        k(7)->SetOnQueryState([](ItvXMLHandlerComponent *h) {
            if (h->GetComponent()->XMLNode().Text() == QLatin1String("rossz")) {
                h->SetState(tvsError);
                h->SetStateString(QStringLiteral("Hiba"));
            }
        });
        QCOMPARE(root->State(), tvsWarning);
        type(k(10), QStringLiteral("y"));
        QCOMPARE(root->State(), tvsWarning);
        QCOMPARE(root->StateString(), QStringLiteral("W"));
        type(k(7), QStringLiteral("rossz"));
        QCOMPARE(root->State(), tvsError);
        // Only K10 changes here. The error that came from K7 must survive although K7 isn't
        // computed again.
        type(k(10), QStringLiteral("z"));
        QCOMPARE(root->State(), tvsError);
        QCOMPARE(root->StateString(), QStringLiteral("Hiba"));
        // K7 recovers, and K3's warning has to show again although K3 itself hasn't changed since
        // the first read.
        type(k(7), QStringLiteral("x"));
        QCOMPARE(root->State(), tvsWarning);

        // A state set by another handler's check is folded at the next computation.
        TtvNodeHandler *two = k(2);
        // The check on K11 changes the state of K2, a sibling that comes earlier in child order
        // and that reported no change of its own. The read after typing into K11 runs the check;
        // the one after typing into K10 must then include K2's error.
        k(11)->SetOnQueryState([two](ItvXMLHandlerComponent *) {
            two->SetState(tvsError);
            two->SetStateString(QStringLiteral("Kívül"));
        });
        type(k(11), QStringLiteral("y"));
        root->State();
        type(k(10), QStringLiteral("y"));
        QCOMPARE(root->State(), tvsError);
        QCOMPARE(root->StateString(), QStringLiteral("Kívül"));
        k(11)->SetOnQueryState({});

        // A child whose handler leaves takes its state along.
        type(k(7), QStringLiteral("rossz"));
        // Typing into K2 makes it compute its own state again, which drops the error set from
        // outside. K7 is then the only child in error, and its hint "Hiba" is the one expected.
        type(k(2), QStringLiteral("y"));
        QCOMPARE(root->State(), tvsError);
        QCOMPARE(root->StateString(), QStringLiteral("Hiba"));
        f.Doc->UnregisterNode(k(7)->XMLNode());
        // A change in another child starts the next computation. K7's error must not linger from
        // the earlier fold, so K3's warning decides again.
        type(k(10), QStringLiteral("x"));
        QCOMPARE(root->State(), tvsWarning);
        QCOMPARE(root->StateString(), QStringLiteral("W"));
    }

    void checkMayForceOkOnAnEmptyMandatoryNode()
    {
        Fixture f(QStringLiteral("<A><B/></A>"));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        b->SetMandatory(true);
        b->SetMandatoryMessage(QStringLiteral("x"));
        b->SetXMLInput(true);
        // An empty mandatory node with input would be an error by itself. The check has the last
        // word: what it sets replaces both state and message, and no error source remains.
        b->SetOnQueryState([](ItvXMLHandlerComponent *h) {
            h->SetState(tvsOK);
            h->SetStateString(QString());
        });
        QCOMPARE(b->State(), tvsOK);
        QCOMPARE(b->StateString(), QString());
        QVERIFY(!b->ErrorSource());
    }

    void stateSubscribers()
    {
        Fixture f(QStringLiteral("<A>1</A>"));
        TtvNodeHandler *a = f.H(QStringLiteral(""));
        TFakeStateHandler icon;
        auto *freed = new TFakeStateHandler;
        a->StateChangeNotification(&icon);
        // Subscribing the same object twice still brings one notification per computation, as the
        // single entry in States shows.
        a->StateChangeNotification(&icon);
        a->StateChangeNotification(freed);
        (void)a->State();
        QCOMPARE(icon.States, QList<TtvState>{tvsOK});
        a->InvalidateState(); // invalidation alone tells nobody
        QCOMPARE(icon.States.size(), 1);
        // Deleted while still subscribed: the next State() read must pass over it and still reach
        // the other subscriber. That one is told again, although the XML hasn't changed.
        delete freed;
        (void)a->State();
        QCOMPARE(icon.States.size(), 2);
        a->RemoveStateChangeNotification(&icon);
        a->InvalidateState();
        (void)a->State();
        QCOMPARE(icon.States.size(), 2);
    }

    void childrenBuiltInSchemaOrder()
    {
        Fixture f(QStringLiteral("<P><C/><!--c--><A/><X/></P>"));
        TtvNodeHandler *p = f.Doc->GetHandler(f.Doc->XMLDocument().DocumentElement());
        // Takes the fixture's handlers off the children so that AutoChild can bind its own; the
        // XML nodes stay. For the comment, which has no handler, the call does nothing.
        for (IXMLNode c = p->XMLNode().FirstChild(); c; c = c.NextSibling())
            f.Doc->UnregisterNode(c);
        int pos = 0;
        // Starting from C, comment, A, X, the element A is moved to 0, B is missing and is created
        // at 1, and C has by then been pushed to 2, where it belongs. Each call leaves pos just
        // behind its element, so it ends at 3, and the comment and X stay behind the schema's
        // children.
        TtvNodeHandler *a = p->AutoChild(QStringLiteral("A"), pos);
        p->AutoChild(QStringLiteral("B"), pos);
        p->AutoChild(QStringLiteral("C"), pos);
        QCOMPARE(pos, 3);
        QCOMPARE(f.XML(), QStringLiteral("<P><A/><B/><C/><!--c--><X/></P>"));
        QCOMPARE(a->ParentNode(), p);
        // Past the end: appended, and the position is the new count.
        pos = 99;
        // The parent has five children, so D becomes the sixth and pos is set to 6.
        p->AutoChild(QStringLiteral("D"), pos);
        QCOMPARE(pos, 6);
        // A comment at the running position is stepped over and keeps its place.
        Fixture g(QStringLiteral("<P><!--c--><A/></P>"));
        TtvNodeHandler *gp = g.H(QStringLiteral(""));
        g.Doc->UnregisterNode(g.H(QStringLiteral("A"))->XMLNode());
        pos = 0;
        gp->AutoChild(QStringLiteral("A"), pos);
        QCOMPARE(pos, 2);
        QCOMPARE(g.XML(), QStringLiteral("<P><!--c--><A/></P>"));
        // Appending twice from -1.
        pos = -1;
        // The parent holds the comment and A, so Z is appended at index 2 and pos becomes 3.
        // Asking for Z at index 2 again finds an element that already has a handler, hence the
        // EListError below.
        gp->AutoChild(QStringLiteral("Z"), pos);
        QCOMPARE(pos, 3);
        QVERIFY_THROWS_EXCEPTION(EListError, gp->AddOrMoveChild(QStringLiteral("Z"), 2, false, {}, {}, false));
    }

    void addOrMoveChildValuesAndAttributes()
    {
        Fixture f(QStringLiteral("<P a=\"x\"/>"));
        TtvNodeHandler *p = f.H(QStringLiteral(""));
        // The third argument makes the child mandatory, the fourth is its default and the fifth
        // its value. A value equal to the default isn't written, so E stays empty, while "w"
        // against default "d" is stored as text.
        TtvNodeHandler *e = p->AddOrMoveChild(QStringLiteral("E"), -1, true, QStringLiteral("d"), QStringLiteral("d"), false);
        QVERIFY(!e->XMLNode().HasChildNodes());
        QVERIFY(e->Mandatory());
        TtvNodeHandler *v = p->AddOrMoveChild(QStringLiteral("V"), -1, false, QStringLiteral("d"), QStringLiteral("w"), false);
        QCOMPARE(v->XMLNode().Text(), QStringLiteral("w"));
        QCOMPARE(p->AddAttribute(QStringLiteral("a"), false, {}, {}, false)->XMLNode().Text(), QStringLiteral("x"));
        // The attribute needs to lose its handler before it can be added again. With an empty
        // value AddAttribute kept the loaded "x"; a given value, here "y", overwrites it.
        f.Doc->UnregisterNode(p->XMLNode().AttributeNodes()[0]);
        QCOMPARE(p->AddAttribute(QStringLiteral("a"), false, {}, QStringLiteral("y"), false)->XMLNode().Text(),
                 QStringLiteral("y"));
        QCOMPARE(p->GetAttribute(QStringLiteral("a"))->XMLNode().Text(), QStringLiteral("y"));
        QVERIFY(!p->GetAttribute(QStringLiteral("none")));
        TtvNodeHandler *attr = p->GetAttribute(QStringLiteral("a"));
        try {
            attr->AddOrMoveChild(QStringLiteral("X"), 0, false, {}, {}, false);
            QFAIL("no exception");
        } catch (const Exception &ex) {
            QCOMPARE(ex.Message(), QStringLiteral("Hibás XML node típus hozzáadáskor!"));
        }
    }

    void getChildWalksRepeatedElements()
    {
        Fixture f(QStringLiteral("<P><R>1</R><Q/><R>2</R></P>"));
        TtvNodeHandler *p = f.H(QStringLiteral(""));
        int pos = 0;
        // The search starts at pos and leaves it just behind the match. The first R is at 0,
        // giving 1; the next call steps over Q and finds the second R at 2, giving 3. With no
        // match left the result is null and pos stays at 3.
        QCOMPARE(p->GetChild(QStringLiteral("R"), pos)->XMLNode().Text(), QStringLiteral("1"));
        QCOMPARE(pos, 1);
        QCOMPARE(p->GetChild(QStringLiteral("R"), pos)->XMLNode().Text(), QStringLiteral("2"));
        QCOMPARE(pos, 3);
        QVERIFY(!p->GetChild(QStringLiteral("R"), pos));
        QCOMPARE(pos, 3);
    }

    // The handlers that report to a freed handler forget it: their changes go to the
    // document instead of freed memory.
    void freedOwnerIsForgottenByItsChildrenAndAttributes()
    {
        Fixture f(QStringLiteral("<A><B/></A>"));
        TtvNodeHandler *a = f.H(QStringLiteral(""));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        TtvNodeHandler *attr = b->AddAttribute(QStringLiteral("x"), false, QString(), QString(), true);
        int pos = 0;
        TtvNodeHandler *c = b->AutoChild(QStringLiteral("C"), pos);
        QCOMPARE(attr->ReportToNode(), b);
        QCOMPARE(c->ReportToNode(), b);
        int documentChanges = 0;
        f.Doc->SetOnNodeTextChanged([&](QObject *) { ++documentChanges; });
        // Only B's handler goes; the handlers of its attribute and of its child C live on and must
        // drop their pointer to it. The edit below then reaches the document exactly once.
        delete b;
        QVERIFY(!attr->ReportToNode());
        QVERIFY(!c->ReportToNode());
        TFakeInputControl edit;
        attr->SetXMLInputControl(&edit);
        edit.Type(QStringLiteral("1"));
        QCOMPARE(documentChanges, 1);
        a->InvalidateState();
        QCOMPARE(a->State(), tvsIrrelevant);
    }

    // A constructor that raises inside an open document: what it built goes with it, and
    // what it created in the XML too; found elements stay.
    void constructorThatRaisesLeavesTheDocumentAsItWas_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("new element") << QStringLiteral("<A><B>1</B></A>");
        QTest::newRow("loaded element") << QStringLiteral("<A><X a=\"v\"><C>2</C></X><B>1</B></A>");
    }
    void constructorThatRaisesLeavesTheDocumentAsItWas()
    {
        QFETCH(QString, xml);
        Fixture f(xml);
        // The raising class has to find X and C without handlers, or it would fail on registration
        // before its own raise. In the row without X there is nothing to take off.
        f.Doc->UnregisterNode(f.Doc->XMLDocument().DocumentElement().ChildNodes().FindNode(QStringLiteral("X")));
        if (TtvNodeHandler *c = f.H(QStringLiteral("X/C")))
            f.Doc->UnregisterNode(c->XMLNode());
        TtvNodeHandler *a = f.H(QStringLiteral(""));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        const auto handlers = f.Doc->RegisteredNodes();
        TNodeHandlerList watched(f.Doc.get());
        int pos = 0;
        // In the first row X, C and the attribute are created and must vanish again. In the second
        // all three are found in the loaded XML, so their handlers go but the nodes and their
        // values stay.
        QVERIFY_THROWS_EXCEPTION(Exception, new TRaisingHandler(a, QStringLiteral("X"), pos));
        QCOMPARE(f.XML(), xml);
        QCOMPARE(f.Doc->RegisteredNodes(), handlers);
        // The model goes on: a change below the root reaches the document.
        int documentChanges = 0;
        f.Doc->SetOnNodeTextChanged([&](QObject *) { ++documentChanges; });
        TFakeInputControl edit;
        b->SetXMLInputControl(&edit);
        edit.Type(QStringLiteral("2"));
        QCOMPARE(documentChanges, 1);
        QCOMPARE(a->State(), tvsOK);
    }

    void removingChildren()
    {
        Fixture f(QStringLiteral("<P><S><G/></S><!--c--><U/>t</P>"));
        TtvNodeHandler *p = f.H(QStringLiteral(""));
        TtvNodeHandler *g = f.H(QStringLiteral("S/G"));
        TNodeHandlerList watched(f.Doc.get());
        watched << g << f.H(QStringLiteral("S"));
        try {
            // G is a grandchild of P, not a direct child, so P refuses to remove it.
            p->RemoveChild(g);
            QFAIL("no exception");
        } catch (const Exception &ex) {
            QCOMPARE(ex.Message(), QStringLiteral("Child remove error"));
        }
        // U now has no handler, so RemoveAllChildren also has to clear an element, a comment and a
        // text that no handler stands for. The handlers of S and G are freed on the way, which
        // empties the watched list and leaves one registered node.
        f.Doc->UnregisterNode(f.H(QStringLiteral("U"))->XMLNode());
        p->RemoveAllChildren();
        QCOMPARE(f.XML(), QStringLiteral("<P/>"));
        QVERIFY(watched.isEmpty());
        QCOMPARE(int(f.Doc->RegisteredNodes().size()), 1);
    }

    // A check that switches a child's mandatory flag hands the report to the document:
    // it runs after the outermost state read, and that read already answers with the
    // child's new state.
    void flagChangedByACheckIsReportedAfterTheComputation()
    {
        Fixture f(QStringLiteral("<A><B/><C/><D>1</D></A>"));
        TtvNodeHandler *a = f.H(QStringLiteral(""));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        TtvNodeHandler *c = f.H(QStringLiteral("C"));
        TtvDocument *doc = f.Doc.get();
        a->SetMandatory(true);
        // The early return ends the cycle. Queuing a report leads to another read of A, which runs
        // this check again; once B's flag matches C, nothing more is queued. Without that test
        // each read would queue the next.
        a->SetOnQueryState([=](ItvXMLHandlerComponent *) {
            const bool needed = c->Changed();
            if (b->Mandatory() == needed)
                return;
            b->SetMandatory(needed);
            b->SetMandatoryMessage(needed ? QStringLiteral("B kell") : QString());
            doc->AfterStateComputation([b] { b->ChildNodeChanged(); });
        });
        QList<int> depths;
        QList<TtvState> seen;
        doc->SetOnNodeTextChanged([&](QObject *) {
            depths << doc->StateComputationDepth();
            seen << a->State(); // what a view's icons do
        });
        int ran = 0;
        doc->AfterStateComputation([&] { ++ran; });
        QCOMPARE(ran, 1); // no computation running: at once

        QCOMPARE(a->State(), tvsOK);
        IXMLNode cn = c->XMLNode();
        cn.SetText(QStringLiteral("x")); // typed
        // The first report makes the document's callback read A. The check finds C changed, makes
        // B mandatory and queues B's report, which calls the callback a second time. Both calls
        // run at depth 0, outside a computation.
        c->ChildNodeChanged();
        // The view's read computes, then B's report comes, and the view reads again;
        // neither read sees the state from before the flag.
        QCOMPARE(depths, (QList<int>{0, 0}));
        QCOMPARE(seen, (QList<TtvState>{tvsError, tvsError}));
        QCOMPARE(a->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("B kell"));
        QVERIFY(b->Mandatory());
        QCOMPARE(doc->StateComputationDepth(), 0);

        // The way back: C is empty again, so the check lifts B's flag and queues another report.
        // Afterwards A is OK, and B's state is already valid without a further read.
        c->SetXMLNodeText(QString());
        QCOMPARE(a->State(), tvsOK);
        QVERIFY(!b->Mandatory());
        QVERIFY(b->StateValid());
    }
};

QTEST_GUILESS_MAIN(TestUtv4NodeHandler)
#include "tst_Utv4NodeHandler.moc"
