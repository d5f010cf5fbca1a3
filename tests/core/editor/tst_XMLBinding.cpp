// Binding a control to a node: node to control, then control to node. A control never
// writes what it showed before into the node, and one that cannot take the node's text
// leaves the node as it was.

#include "core/editor/UStripePool.h"
#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FramedBoxes.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Stripe.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace tv;
using tv::test::TDocFixture;

namespace {

// A control on a window, as a factory makes it, and what it shows.
struct TBound
{
    // Owns the control. Control and the pointers captured by Shows lead into this window, so they
    // are valid only as long as this TBound lives.
    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
    ItvXMLInputControl *Control = nullptr;
    // Reads the widget and not the node, so a test can compare the two sides separately.
    std::function<QString()> Shows;
};
using TMaker = std::function<TBound()>;

// Starts with "7", as the other makers start with some value of their own: if binding failed to
// replace it, the old value would show. The default length is QLineEdit's own limit.
TBound Edit(int MaxLength = 32767)
{
    TBound b;
    auto *e = new TtvEdit(b.Window.get());
    e->setMaxLength(MaxLength);
    e->SetXMLValue(QStringLiteral("7"));
    b.Control = e;
    b.Shows = [e] { return e->text(); };
    return b;
}

// Decimals decides whether "1.5" is accepted: it shows as "1,5" when set and as nothing when not.
TBound NumEdit(bool Decimals)
{
    TBound b;
    auto *e = new TtvNumEdit(b.Window.get());
    e->SetDecimalPointAllowed(Decimals);
    e->SetXMLValue(QStringLiteral("7"));
    b.Control = e;
    b.Shows = [e] { return e->text(); };
    return b;
}

TBound Memo()
{
    TBound b;
    auto *m = new TtvMemo(b.Window.get());
    m->SetXMLValue(QStringLiteral("7"));
    b.Control = m;
    b.Shows = [m] { return m->toPlainText(); };
    return b;
}

// Fills the boxes before binding, so a refused text has old digits to remove. An empty box is
// written as an underscore, so four empty boxes read "____".
TBound Boxes()
{
    TBound b;
    auto *f = new TFramedBoxes(b.Window.get());
    f->SetXMLValue(QStringLiteral("7777"));
    b.Control = f;
    b.Shows = [f] {
        QString s;
        for (int i = 0; i < f->ColCount(); ++i)
            s += f->Value(i).isNull() ? QChar(u'_') : f->Value(i);
        return s;
    };
    return b;
}

// Shows the check mark together with the value: "[x]2024-03-15" for an accepted date, "[ ]" alone
// for a refused one.
TBound Date()
{
    TBound b;
    auto *d = new TtvDate(b.Window.get());
    d->SetXMLValue(QStringLiteral("2000-01-01"));
    b.Control = d;
    // The return type is spelled out so that the sum becomes a QString even where Qt's + builds a
    // temporary string builder.
    b.Shows = [d]() -> QString { return (d->IsChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]")) + d->GetXMLValue(); };
    return b;
}

// Starts ticked, so "unticked" in the data rows is a result of the binding and not the initial
// state.
TBound CheckBox()
{
    TBound b;
    auto *c = new TtvCheckBox(b.Window.get());
    c->SetTxtChecked(QStringLiteral("igen"));
    c->SetTxtUnchecked(QStringLiteral("nem"));
    c->SetXMLValue(QStringLiteral("igen"));
    b.Control = c;
    b.Shows = [c] { return c->Checked() ? QStringLiteral("ticked") : QStringLiteral("unticked"); };
    return b;
}

// Writes one character per button, its text if ticked and a dash if not: "-b" means that the
// second of two is on.
TBound Radio()
{
    TBound b;
    auto *g = new TtvRadioButtonGroup(b.Window.get());
    g->SetTxtUnchecked(QStringLiteral("0"));
    QList<TtvRadioButton *> buttons;
    for (const QString &t : {QStringLiteral("a"), QStringLiteral("b")}) {
        auto *r = new TtvRadioButton(b.Window.get());
        r->SetTxtChecked(t);
        r->SetRadioButtonGroup(g);
        buttons << r;
    }
    // Set when both buttons have joined the group, since the value selects one of them by its
    // text.
    g->SetXMLValue(QStringLiteral("a"));
    b.Control = g;
    // Captures a copy of the list, because the local one is gone by the time Shows runs.
    b.Shows = [buttons] {
        QString s;
        for (TtvRadioButton *r : buttons)
            s += r->Checked() ? r->TxtChecked() : QStringLiteral("-");
        return s;
    };
    return b;
}

// A frame of the pool whose numeric edit shows the "Szám" child of its band.
class TNumberBand : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TNumberBand)
    explicit TNumberBand(QWidget *AOwner = nullptr) : TtvStripe(AOwner) { Szám = new TtvNumEdit(this); }
    // The base part runs first, then the edit is bound to the child. A handler must have been set,
    // or Child() returns null and nothing is bound.
    void AssignControls() override
    {
        TtvStripe::AssignControls();
        if (TtvNodeHandler *h = Child())
            h->SetXMLInputControl(Szám);
    }
    // Reverse order: the edit is released while NodeHandler() is still set, because Child() finds
    // the node through it.
    void UnassignControls() override
    {
        if (TtvNodeHandler *h = Child())
            h->SetXMLInputControl(nullptr);
        TtvStripe::UnassignControls();
    }
    bool Unassignable() const override { return true; }
    // Looks the child up anew on each call, from position 0, so the result follows the handler the
    // frame has at the moment. Null when there is no handler.
    TtvNodeHandler *Child() const
    {
        int position = 0;
        return NodeHandler() ? NodeHandler()->GetChild(QStringLiteral("Szám"), position) : nullptr;
    }
    TtvNumEdit *Szám;
};

} // namespace

// Lets QTest store a TMaker in a data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(TMaker)

class TestXMLBinding final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    void bindingNeverWritesTheOldText_data()
    {
        // The control is made inside the test from this function, so a row gets a fresh control
        // with its old value still in place.
        QTest::addColumn<TMaker>("make");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("nodeAfter");
        QTest::addColumn<QString>("shows");
        // Binding only shows: the node keeps its text, whatever form the control gives it.

        QTest::newRow("edit") << TMaker([] { return Edit(); }) << "abc" << "abc" << "abc";
        QTest::newRow("edit, blanks trimmed") << TMaker([] { return Edit(); }) << " abc " << " abc " << " abc ";
        // Over-long text is not cut to "abc"; the edit turns empty, since showing a part would
        // pass for the real value.
        QTest::newRow("edit, longer than the maximum") << TMaker([] { return Edit(3); }) << "abcd" << "abcd" << "";
        QTest::newRow("edit, empty") << TMaker([] { return Edit(); }) << "" << "" << "";
        QTest::newRow("number") << TMaker([] { return NumEdit(false); }) << "12" << "12" << "12";
        // The minus makes the number edit refuse the text. It shows nothing, not the old 7 and not
        // a bare 5.
        QTest::newRow("number, minus") << TMaker([] { return NumEdit(false); }) << "-5" << "-5" << "";
        QTest::newRow("number, letter") << TMaker([] { return NumEdit(false); }) << "5a" << "5a" << "";
        QTest::newRow("number, point without decimals") << TMaker([] { return NumEdit(false); }) << "1.5" << "1.5"
                                                        << "";
        // The node keeps the decimal point, while the edit shows a comma.
        QTest::newRow("amount") << TMaker([] { return NumEdit(true); }) << "1.5" << "1.5" << "1,5";
        // Blanks are dropped from what is shown, yet the node keeps them.
        QTest::newRow("amount, blanks trimmed") << TMaker([] { return NumEdit(true); }) << " 1.5 " << " 1.5 "
                                                << "1,5";
        QTest::newRow("amount, empty") << TMaker([] { return NumEdit(true); }) << "" << "" << "";
        QTest::newRow("memo") << TMaker(Memo) << "egy\nkettő" << "egy\nkettő" << "egy\nkettő";
        QTest::newRow("boxes") << TMaker(Boxes) << "1234" << "1234" << "1234";
        // The two valid digits are not kept either: a text is taken as a whole or not at all.
        QTest::newRow("boxes, letters") << TMaker(Boxes) << "12ab" << "12ab" << "____";
        QTest::newRow("boxes, too long") << TMaker(Boxes) << "123456" << "123456" << "____";
        QTest::newRow("date") << TMaker(Date) << "2024-03-15" << "2024-03-15" << "[x]2024-03-15";
        // Not taken as a date although its parts are the same as in the row before; the node keeps
        // its dots.
        QTest::newRow("date, dotted") << TMaker(Date) << "2024.03.15" << "2024.03.15" << "[ ]";
        QTest::newRow("check box") << TMaker(CheckBox) << "nem" << "nem" << "unticked";
        QTest::newRow("check box, empty") << TMaker(CheckBox) << "" << "" << "unticked";
        // Neither of the two known texts, so the box is unticked, but the node is not rewritten to
        // "nem".
        QTest::newRow("check box, unknown") << TMaker(CheckBox) << "talán" << "talán" << "unticked";
        QTest::newRow("radio") << TMaker(Radio) << "b" << "b" << "-b";
        QTest::newRow("radio, empty") << TMaker(Radio) << "" << "" << "--";
        // No button carries this text, so both go off, including "a", which was on before.
        QTest::newRow("radio, unknown") << TMaker(Radio) << "c" << "c" << "--";
    }
    void bindingNeverWritesTheOldText()
    {
        QFETCH(TMaker, make);
        QFETCH(QString, node);
        QFETCH(QString, nodeAfter);
        QFETCH(QString, shows);
        TDocFixture f(QStringLiteral("<A><V/></A>"));
        TtvNodeHandler *h = f.H(QStringLiteral("V"));
        // Skipped for an empty row, so that the node stays the bare element from the document. The
        // text goes in before the control is bound.
        if (!node.isEmpty())
            h->XMLNode().SetText(node);
        // Declared after the document, so the window and its control are destroyed first.
        TBound b = make();
        h->SetXMLInputControl(b.Control);
        // Checks both directions: the node is untouched by the binding, and the control shows the
        // new text or nothing, but not its old value.
        QCOMPARE(f.Text(QStringLiteral("V")), nodeAfter);
        QCOMPARE(b.Shows(), shows);
    }

    void pooledFrameKeepsEachBandsNumber()
    {
        TDocFixture f(QStringLiteral("<A><B><Szám>7</Szám></B><B><Szám>-5</Szám></B></A>"));
        // Both bands have the same element name, so the handlers are fetched by position in the
        // document.
        TtvNodeHandler *first = f.Doc->GetHandler(f.Doc->XMLDocument().DocumentElement().FirstChild());
        TtvNodeHandler *second = f.Doc->GetHandler(f.Doc->XMLDocument().DocumentElement().LastChild());
        TStripePool pool;
        auto *frame = static_cast<TNumberBand *>(pool.GetStripe(TNumberBand::StaticStripeClass()));
        frame->SetNodeHandler(first);
        frame->AssignControls();
        QCOMPARE(frame->Szám->text(), QStringLiteral("7"));
        // Released before the frame goes back, otherwise the first band would stay bound to an
        // edit that the next band uses.
        frame->UnassignControls();
        pool.ReturnStripe(frame);

        // The pool must return the same frame, since the test is about an edit that showed 7 a
        // moment ago.
        QCOMPARE(pool.GetStripe(TNumberBand::StaticStripeClass()), frame);
        frame->SetNodeHandler(second);
        frame->AssignControls();
        // "-5" is refused, so the edit is empty. A leftover 7 here could be taken for the second
        // band's number, and neither node may change.
        QCOMPARE(frame->Szám->text(), QString());
        QCOMPARE(first->XMLNode().FirstChild().Text(), QStringLiteral("7"));
        QCOMPARE(second->XMLNode().FirstChild().Text(), QStringLiteral("-5"));

        // Typing replaces the refused value.
        frame->Szám->setText(QString());
        frame->Szám->SetText(QStringLiteral("3"));
        // The refused text blocks nothing: an acceptable value entered afterwards reaches the
        // second band's node.
        QCOMPARE(second->XMLNode().FirstChild().Text(), QStringLiteral("3"));
        // The second round ends like the first, so the frame is unbound and back in the pool
        // before the pool is destroyed.
        frame->UnassignControls();
        pool.ReturnStripe(frame);
    }
};

QTEST_MAIN(TestXMLBinding)
#include "tst_XMLBinding.moc"
