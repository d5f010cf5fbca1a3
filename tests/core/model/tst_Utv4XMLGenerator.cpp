/*
 * Builds small XML documents in memory, hangs node handlers on their elements, and checks what
 * this did to the tree and which states the handlers report. A handler constructor gets its
 * parent, an element name and a running position by reference; it finds or creates the element
 * there and moves the position on, so the order of construction is the order in the schema. The
 * tests run between StartUp and ShutDown, and each document is owned by a Doc, which is why
 * handlers are made with plain new and not deleted. User edits are played through a fake input
 * control bound to a handler.
 */
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4XMLGenerator.h"

#include "FakeControls.h"

#include <QTest>

#include <memory>

using namespace tv;
using tv::test::TFakeInputControl;

namespace {

// A model class of the usual shape: children in schema order, nothing else admitted.
class TP : public TtvParentedNodeHandler
{
public:
    TP(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
        : TtvParentedNodeHandler(Parent, Name, Position)
    {
        // Children are counted from zero inside P, apart from Position, which runs over P's own
        // siblings.
        int pos = 0;
        A = new TtvParentedNodeHandler(this, QStringLiteral("A"), pos);
        B = new TtvParentedNodeHandler(this, QStringLiteral("B"), pos);
        C = new TtvParentedNodeHandler(this, QStringLiteral("C"), pos);
        // Kept for the tests: it counts the child nodes passed, comments included, so it is 3 for
        // A, B, C and 4 when a comment stands before A.
        Position_ = pos;
        // Must come last, when pos stands behind C: an element still left there raises, while a
        // comment left there passes, as the first test shows.
        CheckNoMoreChildren(XMLNode(), pos);
    }
    TtvParentedNodeHandler *A, *B, *C;
    int Position_;
};

// Keeps one document alive for the length of a test; handlers hung under Root() must not be used
// after it is gone.
struct Doc
{
    explicit Doc(const QString &xml, TDocumentType type = dtNone)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml)))
    {
        // The type is in place before a test hangs handlers under the root; with dtNone the call
        // is skipped and the document keeps the type it was constructed with.
        if (type != dtNone)
            D->SetDocumentType(type);
    }
    TtvNodeHandler *Root() { return D->DocumentElementHandler(); }
    // Serialised from the document element, so the expected strings need no XML declaration.
    QString XML() const { return D->XMLDocument().DocumentElement().XML(); }
    std::unique_ptr<TtvDocument> D;
};

} // namespace

class TestUtv4XMLGenerator final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void childrenComeIntoSchemaOrder()
    {
        // C stands before A, and B is missing: A moves to index 0, B is created at 1, C ends at 2,
        // and the comment is pushed behind them to 3.
        Doc d(QStringLiteral("<R><P><C/><!--k--><A/></P></R>"));
        int pos = 0;
        auto *p = new TP(d.Root(), QStringLiteral("P"), pos);
        QCOMPARE(d.XML(), QStringLiteral("<R><P><A/><B/><C/><!--k--></P></R>"));
        QCOMPARE(p->Position_, 3);
        // The creation method tells a found element from one made for the handler; of these two
        // only B was absent from the text.
        QCOMPARE(p->A->CreationMethod(), xcmLoaded);
        QCOMPARE(p->B->CreationMethod(), xcmCreated);
        // The outer counter moves by one for P itself, however many children P took.
        QCOMPARE(pos, 1);
        QCOMPARE(p->C->IndexOfXMLNode(), 2);
        // A comment at the running position keeps its place.
        Doc c(QStringLiteral("<R><P><!--k--><A/><B/><C/></P></R>"));
        // The counter still holds 1 from the first half, and the search in the second document has
        // to begin at its first child.
        pos = 0;
        auto *q = new TP(c.Root(), QStringLiteral("P"), pos);
        // The comment takes index 0, so A, B and C sit at 1, 2 and 3 and the counter ends at 4;
        // nothing in the tree moves.
        QCOMPARE(q->Position_, 4);
        QCOMPARE(c.XML(), QStringLiteral("<R><P><!--k--><A/><B/><C/></P></R>"));
    }

    void unknownTrailingElementStopsTheLoad()
    {
        // B and C are created after A, so X is what remains behind them when CheckNoMoreChildren
        // looks.
        Doc d(QStringLiteral("<R><P><A/><X/></P></R>"));
        int pos = 0;
        try {
            // The exception leaves the constructor, so the language destroys the finished base
            // part of TP and frees its memory; A, B and C are separate allocations and stay with
            // the document.
            new TP(d.Root(), QStringLiteral("P"), pos);
            QFAIL("no exception");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), QStringLiteral("Hibás XML elem: <X>"));
        }
        // The half-built handler left its document; the document frees the rest.
        QVERIFY(!d.D->GetHandler(d.D->XMLDocument().DocumentElement().ChildNodes()[0]));
    }

    void attributeHandlersReportToTheirOwner()
    {
        Doc d(QStringLiteral("<R><P/></R>"));
        int pos = 0;
        auto *p = new TtvParentedNodeHandler(d.Root(), QStringLiteral("P"), pos);
        // The attribute is written into the tree at once with an empty value, before anything is
        // typed.
        TtvParentedNodeHandler *attr = CreateAttributed(p, QStringLiteral("jel"));
        QCOMPARE(d.XML(), QStringLiteral("<R><P jel=\"\"/></R>"));
        QCOMPARE(attr->CreationMethod(), xcmUnknown);
        (void)d.Root()->State();
        // The State call above computes the states first; otherwise p could be invalid from the
        // start and the StateValid check below would prove nothing.
        int rootChanges = 0;
        d.Root()->SubscribeToOnChange([&](TtvNodeHandler *) { ++rootChanges; });
        TFakeInputControl edit;
        attr->SetXMLInputControl(&edit);
        // One edit goes from the control to the attribute handler, on to its owner p and up to the
        // root, which notifies its subscriber once and not once per level.
        edit.Type(QStringLiteral("x"));
        QVERIFY(!p->StateValid());
        QCOMPARE(rootChanges, 1);
        // Asking the root computes the invalidated states again; nothing else has to be called
        // after an edit.
        QCOMPARE(d.Root()->State(), tvsOK);
    }

    void mandatoryAndConstant()
    {
        Doc d(QStringLiteral("<R><K>1</K></R>"));
        int pos = 0;
        // M is absent from the text, so it is created empty, and being mandatory it is in error
        // before anyone touches it.
        auto *m = CreateAsMandatory(d.Root(), QStringLiteral("M"), pos, QString());
        QCOMPARE(m->State(), tvsError);
        QCOMPARE(m->StateString(), QStringLiteral("Az érték megadása kötelező."));
        // The counter already stands behind M, so it is set back; K is found by its name although
        // M was put in as well.
        pos = 0;
        auto *k = new TtvParentedNodeHandler(d.Root(), QStringLiteral("K"), pos);
        // The loaded 1 is overwritten with 2 in the tree, yet a constant counts as unchanged, so
        // it does not look like data the user entered.
        k->MakeConstant(QStringLiteral("2"));
        QCOMPARE(k->XMLNode().Text(), QStringLiteral("2"));
        QVERIFY(k->Mandatory());
        QVERIFY(!k->Changed());
        QCOMPARE(k->State(), tvsOK);
    }

    void characterCheckOnlyInRequestsWithABoundControl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("error");
        // Document types cross the table as int and are cast back in the test, which spares
        // registering the enum as a meta type.
        QTest::newRow("request, bound") << int(dtRegistration) << true << true;
        QTest::newRow("request, unbound") << int(dtRegistration) << false << false;
        QTest::newRow("model contract, bound") << int(dtNone) << true << false;
    }
    void characterCheckOnlyInRequestsWithABoundControl()
    {
        QFETCH(int, type);
        QFETCH(bool, bound);
        QFETCH(bool, error);
        // The C++ literal stands for the text a\b, and the backslash is the character the check
        // refuses.
        Doc d(QStringLiteral("<R><Név>a\\b</Név></R>"), TDocumentType(type));
        // Switched on in all three rows, so a row without an error owes that to its document type
        // or its missing control and not to this flag.
        d.D->SetXMLInputErrorsDisplayed(true);
        int pos = 0;
        auto *n = new TtvParentedNodeHandler(d.Root(), QStringLiteral("Név"), pos);
        TFakeInputControl edit;
        if (bound)
            n->SetXMLInputControl(&edit);
        QCOMPARE(n->State() == tvsError, error);
        if (error) {
            QCOMPARE(n->StateString(), QStringLiteral("Érvénytelen karakter a beviteli mezőben. (Név)"));
            QVERIFY(edit.ErrorShown);
        }
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("valid") << "2024-02-03" << int(tvsOK);
        // The form is right but February 2024 had 29 days, so the check must look at the calendar
        // and not only at the pattern. The rows below show that other separators and a trailing
        // space are refused too, while an empty text is no error.
        QTest::newRow("no such day") << "2024-02-30" << int(tvsError);
        QTest::newRow("dotted") << "2024.02.03" << int(tvsError);
        QTest::newRow("trailing space") << "2024-02-03 " << int(tvsError);
        QTest::newRow("empty") << "" << int(tvsIrrelevant);
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        Doc d(QStringLiteral("<R><D>%1</D></R>").arg(text));
        int pos = 0;
        auto *date = new TDátum(d.Root(), QStringLiteral("D"), pos);
        QVERIFY(date->XMLInput());
        QCOMPARE(int(date->State()), state);
        if (state == tvsError)
            QCOMPARE(date->StateString(), QStringLiteral("A dátum kitöltése nem megfelelő."));
    }

    void changedMarkFollowsTheAttribute()
    {
        // One object plays the input control and two further interfaces, so binding it lets the
        // handler reach the changed mark and the popup setting as well.
        struct Tracking : TFakeInputControl, IChangeTracker, IPopupExtendable
        {
            bool Változott() const override { return Mark; }
            void SetVáltozott(bool Value) override { Mark = Value; }
            bool ExtendedPopup() const override { return Popup; }
            void SetExtendedPopup(bool Value) override { Popup = Value; }
            bool Mark = false, Popup = false;
        } edit;
        Doc d(QStringLiteral("<R><E Változott=\"1\">x</E></R>"));
        int pos = 0;
        auto *e = new TtvParentedInputNH(d.Root(), QStringLiteral("E"), pos);
        // Binding carries the attribute's 1 over to the control: both the mark and the popup
        // setting come on without any typing.
        e->SetXMLInputControl(&edit);
        QVERIFY(edit.Mark);
        QVERIFY(edit.Popup);
        edit.Mark = false;
        edit.Type(QStringLiteral("y"));
        // Typing takes the control's cleared mark back to the attribute, whose text becomes empty
        // and not 0.
        QCOMPARE(e->Változott->XMLNode().Text(), QString());
    }

    void positionsAppendFromMinusOne()
    {
        Doc d(QStringLiteral("<R><X/></R>"));
        // From -1 the elements are appended: X keeps index 0, A lands on 1, B on 2, and the
        // counter ends at 3, one past the last child.
        int pos = -1;
        new TtvParentedNodeHandler(d.Root(), QStringLiteral("A"), pos);
        new TtvParentedNodeHandler(d.Root(), QStringLiteral("B"), pos);
        QCOMPARE(pos, 3);
        QCOMPARE(d.XML(), QStringLiteral("<R><X/><A/><B/></R>"));
        // The leading, the inner and the trailing space all count.
        QCOMPARE(CountSpaces(QStringLiteral(" a b ")), 3);
    }
};

QTEST_GUILESS_MAIN(TestUtv4XMLGenerator)
#include "tst_Utv4XMLGenerator.moc"
