/*
 * Drives a repeating list of rows, bound to the sub-entries of an XML section, through real
 * clicks, key presses and direct calls, and checks rows, model and surrounding layout together.
 * Most tests build a fixture that parses a small document, puts a container inside a chapter on a
 * paper and binds the two, so a row edit, its item and the XML text are three views of one value.
 * Adding a row takes effect inside the click, whereas deleting is only queued there and happens
 * when the event loop runs. Tests that delete must therefore process events before they look at
 * the result.
 */
#include "core/editor/URepeatStripes.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Rovat.h"

#include <QApplication>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tv;

namespace {

// One sub-entry with a single text child, Név, which is what the row's edit is bound to and what
// the tests read back to tell items apart.
class TTestItem : public TAlrovat
{
public:
    TTestItem(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
    {
        // A separate counter for the item's own children; Position belongs to the item's place in
        // its section.
        int pos = 0;
        Név = AutoChild(QStringLiteral("Név"), pos);
    }
    TtvNodeHandler *Név;
};

class TTestRow : public TtvRepeatRowBase
{
public:
    TV_STRIPE_CLASS(TTestRow)

    explicit TTestRow(QWidget *AOwner = nullptr) : TtvRepeatRowBase(AOwner)
    {
        Edit = new TtvEdit(this);
        Edit->setGeometry(10, 5, 300, 24);
    }
    void AssignControls() override
    {
        // The cast gives null when the row has no handler or one of another kind, and the edit is
        // then left unbound.
        if (auto *item = dynamic_cast<TTestItem *>(NodeHandler()))
            item->Név->SetXMLInputControl(Edit);
    }
    // Counts the calls instead of showing a number, so a test can tell one renumbering from
    // several.
    void UpdateSorszám() override { ++Renumbered; }

    TtvEdit *Edit = nullptr;
    int Renumbered = 0;
};

// A container over a section's sub-entries, as the editors' own containers are over
// their lists.
class TTestContainer : public TtvRepeatContainerBase
{
public:
    using TtvRepeatContainerBase::TtvRepeatContainerBase;

    void Bind(TRovat *Value)
    {
        // Set before anything else, because the item overrides below read Rovat.
        Rovat = Value;
        SetNodeHandler(Value);
        BindRows();
    }
    int Removed = 0;

protected:
    // Zero until Bind has supplied a section. ItemAt has no null check of its own and relies on an
    // index below this count.
    int ItemCount() const override { return Rovat ? int(Rovat->Alrovatok().size()) : 0; }
    ItvXMLHandlerComponent *ItemAt(int Index) const override { return Rovat->Alrovatok().at(Index); }
    ItvXMLHandlerComponent *NewItemAfter(ItvXMLHandlerComponent *Item) override
    {
        // Without an item, or with one of another kind, the cast passes null on as the item to
        // continue after.
        return Rovat ? Rovat->ContinueAlrovat(dynamic_cast<TAlrovat *>(Item)) : nullptr;
    }
    void RemoveItem(ItvXMLHandlerComponent *Item) override
    {
        // Counts only removals that reach the model through the container; a row taken away by
        // other means leaves it unchanged.
        ++Removed;
        Rovat->RemoveAlrovat(dynamic_cast<TAlrovat *>(Item));
        Rovat->SorszámUpdate();
    }

private:
    TRovat *Rovat = nullptr;
};

// A chapter with a container of test rows and a label below it, on a paper with a band
// below the chapter.
struct TFixture
{
    // Builds document, widgets and binding in that order. Items = 2 gives a section with the names
    // n0 and n1, and later tests identify rows by these names. Minimum is set before the rows are
    // bound.
    explicit TFixture(int Items, int Minimum = 1)
    {
        QString inner;
        for (int i = 0; i < Items; ++i)
            inner += QStringLiteral("<Alrovat><Név>n%1</Név></Alrovat>").arg(i);
        Doc = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R><S>%1</S></R>").arg(inner)));
        int pos = 0;
        Rovat = tvNew<TRovat>(Doc->DocumentElementHandler(), QStringLiteral("S"),
                              AlrovatClassOf<TTestItem>("TTestItem"), pos, QStringLiteral("5"));
        Window.resize(900, 700);
        Paper = new TOiletPaper(&Window);
        Paper->setGeometry(0, 0, 880, 680);
        Chapter = new TtvStripe;
        Chapter->resize(666, 100);
        Container = new TTestContainer(Chapter);
        Container->setGeometry(10, 20, 600, 34);
        Container->SetMinimumStripeCount(Minimum);
        Below = new TtvLabel(Chapter);
        // Placed for a container one row high. Each further row pushes it down by 34, so three
        // rows put it at 60 + 2 * 34 = 128.
        Below->setGeometry(10, 60, 200, 20);
        // Only this one row is handed over; the container supplies the others as the list needs
        // them.
        Container->SetFirstChild(new TTestRow);
        Paper->AddStripe(Chapter);
        Next = new TtvStripe;
        Next->resize(666, 50);
        Paper->AddStripe(Next);
        Paper->AlignPaper();
        Container->Bind(Rovat);
        // Comes after Bind, when the rows have their items, so that each edit can be connected to
        // its Név.
        Container->AssignControls();
        Window.show();
        Window.activateWindow();
        // QApplication::focusWidget() reports a widget only while the application has the focus,
        // so the tests that follow the focus need an active window.
        QVERIFY(QTest::qWaitForWindowActive(&Window));
    }
    // The stripes go first, while the document they are bound to still exists. Chapter may already
    // be null when a test has deleted it, which delete accepts.
    ~TFixture()
    {
        delete Chapter;
        delete Next;
    }
    // Looks the row up by its present place, so the same index can mean another row after an add
    // or a delete. The cast relies on the container making its further rows of the same class as
    // the first.
    TTestRow *Row(int i) const { return static_cast<TTestRow *>(Container->RepeatStripes().at(i)); }
    // Reads the XML nodes and not the edits, so it shows what reached the document. A new item
    // without text appears as an empty string.
    QStringList Names() const
    {
        QStringList names;
        for (TAlrovat *a : Rovat->Alrovatok())
            names << a->XMLNode().ChildNodes().FindNode(QStringLiteral("Név")).Text();
        return names;
    }
    bool Focused(int i) const
    {
        QWidget *f = QApplication::focusWidget();
        // Focus on the row itself counts as well as focus on a control inside it.
        return f && (f == Row(i) || Row(i)->isAncestorOf(f));
    }

    // Declared before Window, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<TtvDocument> Doc;
    TRovat *Rovat = nullptr;
    QWidget Window;
    TOiletPaper *Paper = nullptr;
    TtvStripe *Chapter = nullptr;
    TTestContainer *Container = nullptr;
    TtvLabel *Below = nullptr;
    TtvStripe *Next = nullptr;
};

} // namespace

class TestURepeatStripes final : public QObject
{
    Q_OBJECT

private slots:
    void rowLooksAsDesigned();
    void hoveringAButtonOutlinesTheRow();
    void listGivesOneRowPerItemInOrder();
    void addingAfterTheMiddleRow();
    void focusAfterDelete_data();
    void focusAfterDelete();
    void deleteButtonsFollowTheMinimum();
    void addButtonsFollowTheMaximum();
    void buttonsVisibleHidesAll();
    void oneRowDeletedTwiceGoesOnce();
    void twoRowsGoOneAfterTheOther();
    void deletionOfARowAlreadyGoneIsDropped();
    void pendingDeletionDiesWithItsContainer();
    void queuedDeletionsStopAtTheMinimum();
    void beforeDeleteMayKeepTheRow();
    void rowGrowingMovesTheRowsBelow();
    void bindingAListSettlesTheRowsOnce();
};

void TestURepeatStripes::rowLooksAsDesigned()
{
    TTestRow row;
    QCOMPARE(row.size(), QSize(600, 34));
    // The buttons end one pixel short of the right edge, 583 + 16 = 599 of 600, and the add button
    // one pixel short of the bottom, 17 + 16 = 33 of 34.
    QCOMPARE(row.btnAdd()->geometry(), QRect(583, 17, 16, 16));
    QCOMPARE(row.btnDelete()->geometry(), QRect(583, 1, 16, 16));
    QCOMPARE(row.btnAdd()->toolTip(), QStringLiteral("Hozzáadás"));
    QCOMPARE(row.btnDelete()->toolTip(), QStringLiteral("Törlés"));
    QVERIFY(row.btnAdd()->autoRaise());
    QVERIFY(row.shpFrame()->isHidden());
    // Anchored right: a wider row keeps them at its right edge.
    row.show();
    // Qt holds back the resize event of a hidden widget, hence the show before this. The expected
    // left edge is 666 - 1 - 16 = 649.
    row.resize(666, 34);
    QCOMPARE(row.btnAdd()->pos(), QPoint(649, 17));
    QCOMPARE(row.btnDelete()->pos(), QPoint(649, 1));
    QCOMPARE(row.shpFrame()->geometry(), QRect(0, 0, 666, 34));
}

void TestURepeatStripes::hoveringAButtonOutlinesTheRow()
{
    TFixture f(2);
    for (QToolButton *button : {f.Row(1)->btnAdd(), f.Row(1)->btnDelete()}) {
        QEvent enter(QEvent::Enter);
        // Sent straight to the button, so the result does not depend on where the real pointer is.
        QCoreApplication::sendEvent(button, &enter);
        QVERIFY(f.Row(1)->shpFrame()->isVisible());
        QVERIFY(f.Row(0)->shpFrame()->isHidden());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(f.Row(1)->shpFrame()->isHidden());
    }
}

void TestURepeatStripes::listGivesOneRowPerItemInOrder()
{
    TFixture f(5);
    QCOMPARE(f.Container->RowCount(), 5);
    QCOMPARE(f.Container->height(), 5 * 34);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(f.Row(i)->NodeHandler(), f.Rovat->Alrovatok().at(i));
        QCOMPARE(f.Row(i)->TabOrder(), i);
        QCOMPARE(f.Row(i)->y(), i * 34);
        QCOMPARE(f.Row(i)->Edit->text(), QStringLiteral("n%1").arg(i));
        QCOMPARE(f.Row(i)->parentWidget(), f.Container);
    }
    QCOMPARE(f.Container->FirstChild(), f.Row(0));
    QCOMPARE(f.Container->LastChild(), f.Row(4));
    // Tab walks the rows top to bottom.
    f.Row(0)->Edit->setFocus();
    for (int i = 1; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Row(i)->Edit);
    }
}

void TestURepeatStripes::addingAfterTheMiddleRow()
{
    TFixture f(3);
    int changed = 0;
    f.Container->SetOnStripesChanged([&changed](QObject *) { ++changed; });
    // The values up to the click are taken beforehand because the checks are about differences:
    // one more row must move everything below by exactly 34.
    const int chapterHeight = f.Chapter->height();
    const int belowTop = f.Below->y();
    const int nextTag = f.Next->property("Tag").toInt();
    TTestRow *middle = f.Row(1);
    const int renumbered = f.Row(0)->Renumbered;
    QTest::mouseClick(middle->btnAdd(), Qt::LeftButton);

    QCOMPARE(f.Container->RowCount(), 4);
    // The clicked row keeps its place and its object; the new one goes in at index 2 and the old
    // third row moves to index 3, from 68 to 102.
    QCOMPARE(f.Row(1), middle);
    QCOMPARE(f.Names(), (QStringList{QStringLiteral("n0"), QStringLiteral("n1"), QString(), QStringLiteral("n2")}));
    QCOMPARE(f.Row(2)->NodeHandler(), f.Rovat->Alrovatok().at(2));
    QCOMPARE(f.Row(2)->y(), 68);
    QCOMPARE(f.Row(3)->y(), 102);
    QCOMPARE(f.Row(3)->TabOrder(), 3);
    QCOMPARE(f.Container->height(), 4 * 34);
    QCOMPARE(f.Below->y(), belowTop + 34);
    QCOMPARE(f.Chapter->height(), chapterHeight + 34);
    QCOMPARE(f.Next->property("Tag").toInt(), nextTag + 34);
    // One click is one report, however many rows were moved by it.
    QCOMPARE(changed, 1);
    QCOMPARE(f.Row(0)->Renumbered, renumbered + 1);
    // The new row took the focus, which went on to its first control.
    QTRY_COMPARE(QApplication::focusWidget(), f.Row(2)->Edit);
    // It is bound: typing reaches its item.
    QTest::keyClicks(f.Row(2)->Edit, QStringLiteral("uj"));
    // The text is in the document after the key presses alone, without the edit losing the focus.
    QCOMPARE(f.Names().at(2), QStringLiteral("uj"));
}

// The second column is an index after the removal. Deleting row 3 of four leaves 0 to 2, so the
// focus falls back to 2; otherwise the index stays and now means the row that followed, so
// deleting n1 focuses n2.
void TestURepeatStripes::focusAfterDelete_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("focused");
    QTest::newRow("last of four") << 3 << 2;
    QTest::newRow("first of four") << 0 << 0;
    QTest::newRow("second of four") << 1 << 1;
}

void TestURepeatStripes::focusAfterDelete()
{
    QFETCH(int, deleted);
    QFETCH(int, focused);
    TFixture f(4);
    // The focus starts inside the row that is to go, so it has to be handed to another one.
    f.Row(deleted)->Edit->setFocus();
    QTest::mouseClick(f.Row(deleted)->btnDelete(), Qt::LeftButton);
    // Nothing happens inside the click.
    QCOMPARE(f.Container->RowCount(), 4);
    QTRY_COMPARE(f.Container->RowCount(), 3);
    QCOMPARE(f.Rovat->Alrovatok().size(), 3);
    QVERIFY(!f.Names().contains(QStringLiteral("n%1").arg(deleted)));
    QVERIFY(f.Focused(focused));
    QCOMPARE(QApplication::focusWidget(), f.Row(focused)->Edit);
    QCOMPARE(f.Container->height(), 3 * 34);
}

void TestURepeatStripes::deleteButtonsFollowTheMinimum()
{
    // Two rows with a minimum of two: none may be deleted, but adding stays possible.
    TFixture f(2, 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(f.Row(i)->btnDelete()->isHidden());
        QVERIFY(!f.Row(i)->btnAdd()->isHidden());
    }
    // The third row lifts the list above the minimum, which must bring back the delete button on
    // the old rows too, not just on the new one.
    QTest::mouseClick(f.Row(1)->btnAdd(), Qt::LeftButton);
    QCOMPARE(f.Container->RowCount(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.Row(i)->btnDelete()->isHidden());
    QTest::mouseClick(f.Row(0)->btnDelete(), Qt::LeftButton);
    QTRY_COMPARE(f.Container->RowCount(), 2);
    for (int i = 0; i < 2; ++i)
        QVERIFY(f.Row(i)->btnDelete()->isHidden());
}

void TestURepeatStripes::addButtonsFollowTheMaximum()
{
    TFixture f(1);
    QVERIFY(f.Row(0)->btnDelete()->isHidden());
    // A limit equal to the present count takes the add button away at once, and raising it to 2
    // brings the button back for the click below.
    f.Container->SetMaximumStripeCount(1);
    QVERIFY(f.Row(0)->btnAdd()->isHidden());
    f.Container->SetMaximumStripeCount(2);
    QTest::mouseClick(f.Row(0)->btnAdd(), Qt::LeftButton);
    QCOMPARE(f.Container->RowCount(), 2);
    QVERIFY(f.Row(0)->btnAdd()->isHidden());
    QVERIFY(f.Row(1)->btnAdd()->isHidden());
    QVERIFY(!f.Row(1)->btnDelete()->isHidden());
}

void TestURepeatStripes::buttonsVisibleHidesAll()
{
    // Three rows are above the minimum of one and no maximum is set, so both buttons have reason
    // to return when the switch goes back on.
    TFixture f(3);
    f.Container->SetButtonsVisible(false);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.Row(i)->btnAdd()->isHidden());
        QVERIFY(f.Row(i)->btnDelete()->isHidden());
    }
    f.Container->SetButtonsVisible(true);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!f.Row(i)->btnAdd()->isHidden());
        QVERIFY(!f.Row(i)->btnDelete()->isHidden());
    }
}

// Meant for the sanitizers too: the second click must not reach a freed row.
void TestURepeatStripes::oneRowDeletedTwiceGoesOnce()
{
    TFixture f(3);
    TTestRow *row = f.Row(1);
    QTest::mouseClick(row->btnDelete(), Qt::LeftButton);
    QTest::mouseClick(row->btnDelete(), Qt::LeftButton);
    // The third request skips the button, so merging repeated requests cannot rest on the button's
    // own state.
    f.Container->DeleteButtonClick(row);
    QCOMPARE(f.Container->PendingDeletes(), 1);
    QCoreApplication::processEvents();
    // A second pass gives a leftover request the chance to run and show itself in the counts
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(f.Container->RowCount(), 2);
    QCOMPARE(f.Container->Removed, 1);
    QCOMPARE(f.Names(), (QStringList{QStringLiteral("n0"), QStringLiteral("n2")}));
    QCOMPARE(f.Container->PendingDeletes(), 0);
}

void TestURepeatStripes::twoRowsGoOneAfterTheOther()
{
    TFixture f(4);
    // Nothing is removed between these two calls, so both indices still refer to the original four
    // rows: n3 and n1 are asked for.
    f.Container->DeleteButtonClick(f.Row(3));
    f.Container->DeleteButtonClick(f.Row(1));
    QCOMPARE(f.Container->PendingDeletes(), 2);
    // One pass is enough for the whole queue.
    QCoreApplication::processEvents();
    QCOMPARE(f.Container->RowCount(), 2);
    QCOMPARE(f.Container->Removed, 2);
    QCOMPARE(f.Names(), (QStringList{QStringLiteral("n0"), QStringLiteral("n2")}));
    QCOMPARE(f.Row(0)->Edit->text(), QStringLiteral("n0"));
    QCOMPARE(f.Row(1)->Edit->text(), QStringLiteral("n2"));
    QCOMPARE(f.Container->height(), 68);
}

void TestURepeatStripes::deletionOfARowAlreadyGoneIsDropped()
{
    TFixture f(3);
    TTestRow *row = f.Row(2);
    f.Container->DeleteButtonClick(row);
    // A panel takes the row away itself before the queue runs.
    f.Container->RemoveSubStripe(row);
    QCOMPARE(f.Container->RowCount(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(f.Container->RowCount(), 2);
    QCOMPARE(f.Container->Removed, 0);
    // Taking a row out directly leaves its item in the section: two rows, but still three items.
    QCOMPARE(f.Rovat->Alrovatok().size(), 3);
}

void TestURepeatStripes::pendingDeletionDiesWithItsContainer()
{
    auto f = std::make_unique<TFixture>(3);
    f->Container->DeleteButtonClick(f->Row(0));
    // The section belongs to the document, which outlives the chapter, so it can still be read
    // after the widgets are gone.
    TRovat *rovat = f->Rovat;
    delete f->Chapter;
    // Cleared because the fixture's destructor deletes the chapter again.
    f->Chapter = nullptr;
    QCoreApplication::processEvents();
    QCOMPARE(rovat->Alrovatok().size(), 3);
}

// Both requests are made while three rows stand, above the minimum of two, so the limit has to
// hold when the queue runs. The first takes n0 and leaves two rows; the second is then dropped and
// n1 stays.
void TestURepeatStripes::queuedDeletionsStopAtTheMinimum()
{
    TFixture f(3, 2);
    f.Container->DeleteButtonClick(f.Row(0));
    f.Container->DeleteButtonClick(f.Row(1));
    QCoreApplication::processEvents();
    QCOMPARE(f.Container->RowCount(), 2);
    QCOMPARE(f.Rovat->Alrovatok().size(), 2);
    QCOMPARE(f.Names(), (QStringList{QStringLiteral("n1"), QStringLiteral("n2")}));
}

void TestURepeatStripes::beforeDeleteMayKeepTheRow()
{
    TFixture f(2);
    QList<TtvRepeatRowBase *> asked;
    // Captured by reference, so changing it later changes what the callback answers.
    bool answer = false;
    f.Container->SetBeforeDelete([&](TtvRepeatRowBase *Row) {
        asked << Row;
        return answer;
    });
    QTest::mouseClick(f.Row(1)->btnDelete(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The row is asked about exactly once, and the refusal ends that request.
    QCOMPARE(asked, (QList<TtvRepeatRowBase *>{f.Row(1)}));
    QCOMPARE(f.Container->RowCount(), 2);
    answer = true;
    // A refused row can be asked for again; it must not stay marked as pending.
    QTest::mouseClick(f.Row(1)->btnDelete(), Qt::LeftButton);
    QTRY_COMPARE(f.Container->RowCount(), 1);
}

void TestURepeatStripes::rowGrowingMovesTheRowsBelow()
{
    TFixture f(3);
    const int chapterHeight = f.Chapter->height();
    // Row 0 becomes 34 + 20 = 54 high, the next rows start at 54 and 54 + 34 = 88, and the
    // container ends at 88 + 34 = 122.
    f.Row(0)->IncreaseHeightBy(20);
    QCOMPARE(f.Row(0)->height(), 54);
    QCOMPARE(f.Row(1)->y(), 54);
    QCOMPARE(f.Row(2)->y(), 88);
    QCOMPARE(f.Container->height(), 122);
    QCOMPARE(f.Chapter->height(), chapterHeight + 20);
    // The designed 60, plus two rows beyond the first, plus the growth: 148.
    QCOMPARE(f.Below->y(), 60 + 34 * 2 + 20);
}


void TestURepeatStripes::bindingAListSettlesTheRowsOnce()
{
    TFixture f(1);
    QString inner;
    for (int i = 0; i < 6; ++i)
        inner += QStringLiteral("<Alrovat><Név>m%1</Név></Alrovat>").arg(i);
    TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<R><S>%1</S></R>").arg(inner)));
    int pos = 0;
    auto *rovat = tvNew<TRovat>(doc.DocumentElementHandler(), QStringLiteral("S"),
                                AlrovatClassOf<TTestItem>("TTestItem"), pos, QStringLiteral("5"));
    auto *container = new TTestContainer(f.Chapter);
    container->setGeometry(10, 100, 600, 34);
    // A child added to a parent that is already visible stays hidden until it is shown, and hidden
    // edits could not take the focus below.
    container->show();
    container->SetFirstChild(new TTestRow);
    int changed = 0;
    // Connected before Bind, so any report made during the binding is counted.
    container->SetOnStripesChanged([&changed](QObject *) { ++changed; });
    container->Bind(rovat);
    container->AssignControls();
    // Five rows added: one report, one renumbering of each row, and all placed.
    QCOMPARE(changed, 1);
    QCOMPARE(container->RowCount(), 6);
    QCOMPARE(container->height(), 6 * 34);
    for (int i = 0; i < 6; ++i) {
        auto *row = static_cast<TTestRow *>(container->RepeatStripes().at(i));
        // Holds for the first row as well, which was there before the list was bound.
        QCOMPARE(row->Renumbered, 1);
        QCOMPARE(row->y(), i * 34);
        QCOMPARE(row->TabOrder(), i);
        QCOMPARE(row->Edit->text(), QStringLiteral("m%1").arg(i));
    }
    // Finds the edit by the row's place at each call, so the Tab walk follows the list order.
    auto edit = [container](int i) { return static_cast<TTestRow *>(container->RepeatStripes().at(i))->Edit; };
    edit(0)->setFocus();
    for (int i = 1; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit(i));
    }
}

// Supplies the main function with the QApplication that the widgets need and runs the slots of the
// class.
QTEST_MAIN(TestURepeatStripes)
#include "tst_URepeatStripes.moc"
