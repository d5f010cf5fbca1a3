/*
 * Builds panels from tables of rows, binds them to an XML document and checks the outcome.
 * BuildPanel turns the rows into controls on a frame, AssignPanel links those controls to the
 * elements named by the rows' paths, and UnassignPanel undoes that with the same frame, table and
 * root handler. Rows and objects are matched by object name. Most of the checks share the table
 * sRows and look at the frame's children, at the element handlers and at what typed keys leave in
 * the document.
 */
#include "core/editor/Utv4PanelBuilder.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QtTest>

using namespace tv;
using namespace tv::test;

namespace {

using K = TtvPanelControl;

// A non-visual input: what a check-text group is to the builder.
class TChoice : public QObject, public ItvXMLInputControl
{
public:
    using QObject::QObject;
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override { Subscribed << Handler; }
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override { Subscribed.removeAll(Handler); }
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override { return Value; }
    // Binding delivers the element's text here, and the test reads it back from Value.
    void SetXMLValue(const QString &V) override { Value = V; }
    QString Value;
    QList<ItvXMLHandlerComponent *> Subscribed;
};

class TCountingStripe : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TCountingStripe)
    explicit TCountingStripe(QWidget *AOwner = nullptr) : TtvStripe(AOwner) { resize(300, 70); }
    // The base class is not called, so the counter shows just that the stripe was asked to bind
    // its controls.
    void AssignControls() override { ++Assigned; }
    int Assigned = 0;
};

// The result is null because there is no widget to place. That is why the name is set here:
// without it neither PanelRowObject nor findChild could find the object. The frame owns it as its
// parent.
QWidget *MakeChoice(QWidget *Frame, const TtvPanelRow &Row)
{
    auto *choice = new TChoice(Frame);
    choice->setObjectName(QString::fromLatin1(Row.ObjectName));
    return nullptr;
}

// The name is left to the builder, which gives the returned widget the row's ObjectName and moves
// it to the row's corner.
QWidget *MakeTallStripe(QWidget *Frame, const TtvPanelRow &)
{
    return new TCountingStripe(Frame);
}

// The count runs on through the whole program, so a test that reads it has to set it to 0 before
// AssignPanel.
int Bound = 0;
void CountBinding(QObject *, const TtvPanelRow &, TtvNodeHandler *)
{
    ++Bound;
}

// tvEdit1 and tvEdit3 share the path Név; the Bind function of the second keeps it from taking the
// element over from the first. tvItem1 has no TxtChecked, so its caption is used as the checked
// text.
const TtvPanelRow sRows[] = {
    {.Kind = K::Label, .ObjectName = "lblTop", .Caption = "Felül", .Geometry = QRect(10, 10, 100, 18)},
    {.Kind = K::CheckTextGroup, .ObjectName = "grpChoice", .Geometry = QRect(), .Path = "Mód", .Factory = &MakeChoice},
    // Designed in a band of 40: the stripe of 70 moves what lies below by 30.
    {.Kind = K::Stripe, .ObjectName = "tvStripe1", .Geometry = QRect(10, 30, 200, 40), .Path = "Személy",
     .Factory = &MakeTallStripe, .Flags = rfOwnSize | rfBand},
    {.Kind = K::Edit, .ObjectName = "tvEdit1", .Geometry = QRect(10, 80, 120, 22), .Path = "Név",
     .Flags = rfUpperCase},
    {.Kind = K::Edit, .ObjectName = "tvEdit2", .Geometry = QRect(140, 80, 120, 22), .Path = "Szám",
     .Flags = rfDigitsOnly},
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(10, 110, 200, 40), .Path = "Megjegyzés",
     .Flags = rfReadOnly | rfBreakBefore},
    {.Kind = K::RadioGroup, .ObjectName = "tvGroup1", .Geometry = QRect(), .Path = "Fajta"},
    {.Kind = K::CheckItem, .ObjectName = "tvItem1", .Caption = "Első", .Geometry = QRect(10, 160, 100, 20),
     .Group = "tvGroup1", .Flags = rfRightJustify},
    {.Kind = K::RadioButton, .ObjectName = "tvItem2", .Caption = "Második", .Geometry = QRect(120, 160, 100, 20),
     .TxtChecked = "2", .Group = "tvGroup1"},
    {.Kind = K::Edit, .ObjectName = "tvEdit3", .Geometry = QRect(10, 190, 120, 22), .Path = "Név",
     .Flags = rfDisabled, .Bind = &CountBinding},
};

const char *const cXml = "<R><Mód>b</Mód><Személy/><Név>x</Név><Szám>1</Szám><Megjegyzés>m</Megjegyzés>"
                         "<Fajta>2</Fajta></R>";

} // namespace

class TestUtv4PanelBuilder final : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreMadeInOrderWithTheirOptions();
    void aTallerBandMovesTheRowsBelow();
    void rowsBindByWhatTheirObjectIs();
    void unbindingLetsGoOfEverything();
    void numberingFollowsTheItem_data();
    void numberingFollowsTheItem();
    void hiddenUnderlineStartsHidden();
};

void TestUtv4PanelBuilder::rowsAreMadeInOrderWithTheirOptions()
{
    TtvStripe frame;
    frame.resize(400, 220);
    BuildPanel(&frame, sRows);
    QVERIFY(frame.findChild<TChoice *>(QStringLiteral("grpChoice")));
    auto *stripe = frame.findChild<TCountingStripe *>(QStringLiteral("tvStripe1"));
    QVERIFY(stripe);
    // rfOwnSize keeps the stripe's own 300 × 70, and the row's 200 × 40 is not applied; the corner
    // still comes from the row.
    QCOMPARE(stripe->geometry(), QRect(10, 30, 300, 70));
    auto *memo = frame.findChild<TtvMemo *>(QStringLiteral("tvMemo1"));
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->MightBreakBefore());
    QVERIFY(!frame.findChild<TtvEdit *>(QStringLiteral("tvEdit3"))->isEnabled());
    auto *item = frame.findChild<TtvCheckBox *>(QStringLiteral("tvItem1"));
    QVERIFY(item);
    QCOMPARE(item->Alignment(), taRightJustify);
    QCOMPARE(item->TxtChecked(), QStringLiteral("Első"));
    auto *group = frame.findChild<TtvRadioButtonGroup *>(QStringLiteral("tvGroup1"));
    // The check item and the radio button both joined through the Group name in their rows.
    QCOMPARE(group->Buttons().size(), 2);
    QCOMPARE(PanelRowObject(&frame, sRows[1]), frame.findChild<TChoice *>(QStringLiteral("grpChoice")));
}

void TestUtv4PanelBuilder::aTallerBandMovesTheRowsBelow()
{
    TtvStripe frame;
    frame.resize(400, 220);
    BuildPanel(&frame, sRows);
    QCOMPARE(frame.findChild<QWidget *>(QStringLiteral("lblTop"))->y(), 10);
    QCOMPARE(frame.findChild<QWidget *>(QStringLiteral("tvEdit1"))->y(), 80 + 30);
    QCOMPARE(frame.findChild<QWidget *>(QStringLiteral("tvItem2"))->y(), 160 + 30);
    // The frame grows by the same 30. At its old height of 220 it would cut off the lowest row,
    // which now ends at 190 + 30 + 22 = 242.
    QCOMPARE(frame.height(), 220 + 30);
}

void TestUtv4PanelBuilder::rowsBindByWhatTheirObjectIs()
{
    TDocFixture f(QString::fromUtf8(cXml));
    QWidget window;
    auto *frame = new TtvStripe(&window);
    frame->resize(400, 220);
    BuildPanel(frame, sRows);
    // Typed keys need a focused control, and focus needs an active window.
    QVERIFY(ShowActive(window));
    Bound = 0;
    TtvNodeHandler *root = f.Doc->DocumentElementHandler();
    AssignPanel(frame, sRows, root);
    // The non-visual input is its element's input control.
    auto *choice = frame->findChild<TChoice *>(QStringLiteral("grpChoice"));
    QCOMPARE(f.H(QStringLiteral("Mód"))->XMLInputControl(), static_cast<ItvXMLInputControl *>(choice));
    QCOMPARE(choice->Value, QStringLiteral("b"));
    // The stripe gets its handler and binds its controls.
    auto *stripe = frame->findChild<TCountingStripe *>(QStringLiteral("tvStripe1"));
    QCOMPARE(stripe->NodeHandler(), f.H(QStringLiteral("Személy")));
    QCOMPARE(stripe->Assigned, 1);
    // A row's binder binds it instead.
    QCOMPARE(Bound, 1);
    QVERIFY(f.H(QStringLiteral("Név"))->XMLInputControl() != dynamic_cast<ItvXMLInputControl *>(
                                                                 frame->findChild<TtvEdit *>(QStringLiteral("tvEdit3"))));
    // Typed letters come out in capitals, digits only where asked.
    auto *name = frame->findChild<TtvEdit *>(QStringLiteral("tvEdit1"));
    name->setFocus();
    // Selecting first lets the typed letters replace the old x instead of joining it.
    name->selectAll();
    TypeText(name, QStringLiteral("ab"));
    QCOMPARE(f.Text(QStringLiteral("Név")), QStringLiteral("AB"));
    auto *number = frame->findChild<TtvEdit *>(QStringLiteral("tvEdit2"));
    number->setFocus();
    number->selectAll();
    // The letter is dropped and the digit replaces the selected 1, which leaves 7 alone.
    QTest::keyClicks(number, QStringLiteral("a7"));
    QCOMPARE(f.Text(QStringLiteral("Szám")), QStringLiteral("7"));
    // Fajta holds 2, which is this button's TxtChecked.
    QVERIFY(frame->findChild<TtvRadioButton *>(QStringLiteral("tvItem2"))->Checked());
    UnassignPanel(frame, sRows, root);
}

void TestUtv4PanelBuilder::unbindingLetsGoOfEverything()
{
    TDocFixture f(QString::fromUtf8(cXml));
    TtvStripe frame;
    frame.resize(400, 220);
    BuildPanel(&frame, sRows);
    TtvNodeHandler *root = f.Doc->DocumentElementHandler();
    AssignPanel(&frame, sRows, root);
    UnassignPanel(&frame, sRows, root);
    // Név is named by two rows. Its control came from tvEdit1, and the later row with its own
    // binder must not keep it from being cleared.
    for (const char *path : {"Mód", "Név", "Szám", "Megjegyzés", "Fajta"})
        QVERIFY2(!f.H(QString::fromUtf8(path))->XMLInputControl(), path);
    QVERIFY(!frame.findChild<TCountingStripe *>(QStringLiteral("tvStripe1"))->NodeHandler());
}

void TestUtv4PanelBuilder::numberingFollowsTheItem_data()
{
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    // Streamed values must have the exact type of their column, hence 0u here and the casts of the
    // flags to unsigned below.
    QTest::newRow("serial") << 0u << 3 << "2.28. Cégvezető " << true;
    // Serial number 28 runs past the 26 letters: 27 is aa and 28 is ab.
    QTest::newRow("serial letters") << unsigned(rfSerialLetters) << 3 << "2.ab. Cégvezető " << true;
    // The index counts from 0, so 4 gives e.
    QTest::newRow("index letters") << unsigned(rfIndexLetters) << 3 << "2.e. Cégvezető " << true;
    QTest::newRow("only with more, more") << unsigned(rfOnlyWithMore) << 2 << "2.28. Cégvezető " << true;
    // A single item hides the label, yet its text is still filled in.
    QTest::newRow("only with more, one") << unsigned(rfOnlyWithMore) << 1 << "2.28. Cégvezető " << false;
}

void TestUtv4PanelBuilder::numberingFollowsTheItem()
{
    QFETCH(unsigned, flags);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    const TtvPanelRow rows[] = {{.Kind = K::Numbering, .ObjectName = "tvLabel1", .Caption = "2.sorszám. Cégvezető ",
                                 .Geometry = QRect(0, 0, 200, 18), .Flags = flags}};
    QWidget frame;
    BuildPanel(&frame, rows);
    // A child of a window that is not shown reports isVisible as false, so without this the
    // visible rows of the data could not pass.
    frame.show();
    FillNumbering(&frame, rows, 28, 4, count);
    auto *label = frame.findChild<TtvLabel *>(QStringLiteral("tvLabel1"));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->isVisible(), visible);
}

void TestUtv4PanelBuilder::hiddenUnderlineStartsHidden()
{
    const TtvPanelRow rows[] = {{.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(40, 20, 37, 1)}};
    QWidget frame;
    BuildPanel(&frame, rows);
    frame.show();
    auto *line = frame.findChild<QWidget *>(QStringLiteral("tvShape1"));
    QVERIFY(line);
    QCOMPARE(line->geometry(), QRect(40, 20, 37, 1));
    // The line was hidden explicitly when it was made, so showing the frame does not bring it up.
    // It still answers that it is printable, so being hidden on screen does not decide that.
    QVERIFY(!line->isVisible());
    QVERIFY(dynamic_cast<IPrintable *>(line)->Printable());
}

QTEST_MAIN(TestUtv4PanelBuilder)
#include "tst_Utv4PanelBuilder.moc"
