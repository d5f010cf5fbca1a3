/*
 * Checks that a repeat container keeps its rows, the list items behind them, their numbers, the
 * layout and the focus in step while rows are added and deleted. TFixture builds a contract with a
 * chosen number of items, places a container in a chapter on a paper and binds it to the list. The
 * tests then click the buttons of the rows and compare both sides: the widgets through Row, the
 * contract through Names and Numbers. Deletion is carried out from the event loop, so a test has
 * to wait or process events before it counts rows.
 */
#include "contract/view/USZMRepeat.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"

#include <QApplication>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;

namespace {

// A row showing a name item of a numbered list.
class TNameRow : public TtvRepeatStripe
{
public:
    TV_STRIPE_CLASS(TNameRow)

    explicit TNameRow(QWidget *AOwner = nullptr) : TtvRepeatStripe(AOwner)
    {
        Memo = new TtvMemo(this);
        Memo->setGeometry(40, 4, 500, 26);
    }
    void AssignControls() override
    {
        // A row without a node, or with a node of another kind, gives null here and leaves the
        // memo unconnected.
        if (auto *item = dynamic_cast<TAlrovat_Név *>(AlrovatNode()))
            item->Név->SetXMLInputControl(Memo);
    }
    TtvMemo *Memo = nullptr;
};

// The persons entitled to sign alone of a new Bt, shown by a container in a chapter on a
// paper, with a band below the chapter.
struct TFixture
{
    explicit TFixture(int Items, int Minimum = 1)
    {
        File = NewSZMFile(tvSZMBt);
        List = File->Root->ÁltalánosAdatok->Cégjegyzés->Önálló;
        // Each new item continues the last one, so the list must already hold an item; starting
        // from one, Items = 5 takes four continuations.
        while (List->AlrovatCount() < Items)
            List->ContinueAlrovat(List->GetAlrovat(List->AlrovatCount() - 1));
        // The texts n0, n1, ... give each item an identity, so a test can tell which one went and
        // which ones moved up.
        for (int i = 0; i < Items; ++i)
            Name(i)->XMLNode().SetText(QStringLiteral("n%1").arg(i));
        Window.resize(900, 700);
        Paper = new TOiletPaper(&Window);
        Paper->setGeometry(0, 0, 880, 680);
        Chapter = new TtvStripe;
        Chapter->resize(666, 100);
        Container = new TtvRepeatStripeContainer(Chapter);
        // The container starts one row high and ends at y = 54, just above Below at 60; rows added
        // later have to push Below down.
        Container->setGeometry(20, 20, 616, 34);
        Container->SetMinimumStripeCount(Minimum);
        Below = new TtvLabel(Chapter);
        Below->setGeometry(20, 60, 200, 20);
        Container->SetFirstChild(new TNameRow);
        Paper->AddStripe(Chapter);
        Next = new TtvStripe;
        Next->resize(666, 50);
        Paper->AddStripe(Next);
        Paper->AlignPaper();
        // Bound last, once the items have their texts and the container has its minimum and its
        // sample row.
        Container->SetFelsorolás(List);
        Container->AssignControls();
        Window.show();
        // Without an active window there is no focus widget, and the focus checks could not pass.
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
    }
    ~TFixture()
    {
        // This body runs before the members are destroyed, so the stripes, with the container and
        // rows inside, go while the contract they show still exists.
        delete Chapter;
        delete Next;
    }
    TtvParentedInputNH *Name(int i) const { return static_cast<TAlrovat_Név *>(List->GetAlrovat(i))->Név; }
    // The cast relies on further rows being of the class handed to SetFirstChild.
    TNameRow *Row(int i) const { return static_cast<TNameRow *>(Container->RepeatStripes().at(i)); }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < List->AlrovatCount(); ++i)
            names << Name(i)->XMLNode().Text();
        return names;
    }
    QStringList Numbers() const
    {
        QStringList numbers;
        for (int i = 0; i < List->AlrovatCount(); ++i)
            numbers << List->GetAlrovat(i)->Sorszám()->XMLNode().Text();
        return numbers;
    }
    bool Focused(int i) const
    {
        QWidget *f = QApplication::focusWidget();
        return f && Row(i)->isAncestorOf(f);
    }

    // Declared before Window and so destroyed after it. List points into this tree and owns
    // nothing.
    std::unique_ptr<TSZMFile> File;
    TFelsorolás<TAlrovat_Név> *List = nullptr;
    QWidget Window;
    TOiletPaper *Paper = nullptr;
    TtvStripe *Chapter = nullptr;
    TtvRepeatStripeContainer *Container = nullptr;
    TtvLabel *Below = nullptr;
    TtvStripe *Next = nullptr;
};

} // namespace

class TestUSZMRepeat final : public QObject
{
    Q_OBJECT

private slots:
    void rowLooksAsDesigned();
    void fiveItemsGiveFiveRowsInOrder();
    void addingAfterTheMiddleOfThree();
    void focusAfterDelete_data();
    void focusAfterDelete();
    void deleteButtonsAppearWithTheThirdRow();
    void buttonsVisibleHidesThemAll();
    void oneRowDeletedTwiceGoesOnce();
    void twoRowsGoOneAfterTheOther();
    void sectionSubEntriesToo();
};

void TestUSZMRepeat::rowLooksAsDesigned()
{
    TtvRepeatStripe row;
    row.show();
    QCOMPARE(row.size(), QSize(600, 34));
    QCOMPARE(row.btnAdd()->geometry(), QRect(583, 17, 16, 16));
    // The buttons are stacked: delete covers y 1 to 16 and add 17 to 32, which leaves one pixel
    // above and below in a row of 34.
    QCOMPARE(row.btnDelete()->geometry(), QRect(583, 1, 16, 16));
    QCOMPARE(row.btnAdd()->toolTip(), QStringLiteral("Hozzáadás"));
    QCOMPARE(row.btnDelete()->toolTip(), QStringLiteral("Törlés"));
    QCOMPARE(TtvRepeatStripeContainer().MinimumStripeCount(), 1);
    // The largest 32-bit int, in effect no upper limit.
    QCOMPARE(TtvRepeatStripeContainer().MaximumStripeCount(), 2147483647);
    QVERIFY(TtvRepeatStripeContainer().ButtonsVisible());
}

void TestUSZMRepeat::fiveItemsGiveFiveRowsInOrder()
{
    TFixture f(5);
    QCOMPARE(f.Container->RowCount(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(f.Row(i)->AlrovatNode(), f.List->GetAlrovat(i));
        QCOMPARE(f.Row(i)->TabOrder(), i);
        // Rows follow each other without a gap: row 4 starts at 136 and the container ends at 170.
        QCOMPARE(f.Row(i)->y(), 34 * i);
        QCOMPARE(f.Row(i)->Memo->toPlainText(), QStringLiteral("n%1").arg(i));
    }
    QCOMPARE(f.Container->height(), 5 * 34);
}

void TestUSZMRepeat::addingAfterTheMiddleOfThree()
{
    TFixture f(3);
    // Taken before the click, since only the shift of 34, the height of one row, matters and not
    // where the layout first put things.
    const int chapter = f.Chapter->height();
    const int below = f.Below->y();
    const int next = f.Next->property("Tag").toInt();
    QTest::mouseClick(f.Row(1)->btnAdd(), Qt::LeftButton);
    QCOMPARE(f.Container->RowCount(), 4);
    // The new item is empty and lands at index 2, right after the clicked row, so n2 moves on to
    // index 3.
    QCOMPARE(f.Names(), (QStringList{QStringLiteral("n0"), QStringLiteral("n1"), QString(), QStringLiteral("n2")}));
    QCOMPARE(f.Row(2)->AlrovatNode(), f.List->GetAlrovat(2));
    QCOMPARE(f.Numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    QCOMPARE(f.Row(3)->y(), 102);
    QCOMPARE(f.Below->y(), below + 34);
    QCOMPARE(f.Chapter->height(), chapter + 34);
    QCOMPARE(f.Next->property("Tag").toInt(), next + 34);
    QTRY_COMPARE(QApplication::focusWidget(), f.Row(2)->Memo);
}

void TestUSZMRepeat::focusAfterDelete_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("focused");
    // With the last row gone the focus falls back to the new last one; with the first gone it goes
    // to the row that moved into index 0.
    QTest::newRow("last of four") << 3 << 2;
    QTest::newRow("first of four") << 0 << 0;
}

void TestUSZMRepeat::focusAfterDelete()
{
    QFETCH(int, deleted);
    QFETCH(int, focused);
    TFixture f(4);
    QTest::mouseClick(f.Row(deleted)->btnDelete(), Qt::LeftButton);
    // The click only starts the deletion, so the count is polled; once it is 3 the rest can be
    // compared directly.
    QTRY_COMPARE(f.Container->RowCount(), 3);
    QCOMPARE(f.List->AlrovatCount(), 3);
    QVERIFY(!f.Names().contains(QStringLiteral("n%1").arg(deleted)));
    QCOMPARE(f.Numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QVERIFY(f.Focused(focused));
}

void TestUSZMRepeat::deleteButtonsAppearWithTheThirdRow()
{
    // Two rows with a minimum of two: neither may go. The third row exceeds the minimum, and then
    // all three offer deletion.
    TFixture f(2, 2);
    QVERIFY(f.Row(0)->btnDelete()->isHidden());
    QVERIFY(f.Row(1)->btnDelete()->isHidden());
    QTest::mouseClick(f.Row(1)->btnAdd(), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.Row(i)->btnDelete()->isHidden());
}

void TestUSZMRepeat::buttonsVisibleHidesThemAll()
{
    // Three rows over a minimum of one, so the delete buttons are hidden by the switch alone.
    TFixture f(3);
    f.Container->SetButtonsVisible(false);
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.Row(i)->btnAdd()->isHidden() && f.Row(i)->btnDelete()->isHidden());
    f.Container->SetButtonsVisible(true);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.Row(i)->btnAdd()->isHidden() && !f.Row(i)->btnDelete()->isHidden());
}

// Meant for the sanitizers too: the second click must not reach the freed row.
void TestUSZMRepeat::oneRowDeletedTwiceGoesOnce()
{
    TFixture f(3);
    // Fetched once, so both clicks hit the same button while its row still waits to be removed.
    QToolButton *button = f.Row(1)->btnDelete();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(f.Container->RowCount(), 2);
    QCOMPARE(f.List->AlrovatCount(), 2);
    QCOMPARE(f.Names(), (QStringList{QStringLiteral("n0"), QStringLiteral("n2")}));
}

void TestUSZMRepeat::twoRowsGoOneAfterTheOther()
{
    TFixture f(4);
    QTest::mouseClick(f.Row(0)->btnDelete(), Qt::LeftButton);
    // The first row is still there at this click, so Row(2) is n2 and n1 and n3 remain. Had n0
    // gone at once, Row(2) would be n3 and n1 and n2 would remain.
    QTest::mouseClick(f.Row(2)->btnDelete(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(f.Container->RowCount(), 2);
    QCOMPARE(f.Names(), (QStringList{QStringLiteral("n1"), QStringLiteral("n3")}));
    QCOMPARE(f.Numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

void TestUSZMRepeat::sectionSubEntriesToo()
{
    // A container bound to a section shows its sub-entries.
    auto file = NewSZMFile(tvSZMKft);
    TRovat *sites = file->Root->ÁltalánosAdatok->CégTelephelye;
    QVERIFY(sites);
    // Declared after file, so the chapter and the container inside it are destroyed before the
    // contract.
    TtvStripe chapter;
    auto *container = new TtvRepeatStripeContainer(&chapter);
    container->SetFirstChild(new TtvRepeatStripe);
    container->SetNodeHandler(sites);
    QCOMPARE(container->Rovat(), sites);
    QCOMPARE(container->RowCount(), int(sites->Alrovatok().size()));
    // Counted after binding, so that entries added by the binding itself are not taken for the
    // click's.
    const int before = int(sites->Alrovatok().size());
    QTest::mouseClick(container->LastChild()->btnAdd(), Qt::LeftButton);
    QCOMPARE(int(sites->Alrovatok().size()), before + 1);
    QCOMPARE(container->RowCount(), before + 1);
}

QTEST_MAIN(TestUSZMRepeat)
#include "tst_USZMRepeat.moc"
