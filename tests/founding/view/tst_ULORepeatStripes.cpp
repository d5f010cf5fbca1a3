/*
 * Drives a repeat container with real mouse clicks and checks after each step that its rows and
 * the document's site sequence still agree. Each test starts from a new Kft document and a panel
 * of its own, built over the document's site list and shown. Adding a row takes effect within the
 * click, while a deletion is queued and carried out when events are processed. The tests therefore
 * call processEvents before they count rows after a deletion, and fetch the row list anew after
 * each change.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/model/UsrMessages.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/ULORepeatStripes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

namespace {

// A site row: one box, bound to the site's town.
class TSiteRow : public TtvLORepeatStripe
{
public:
    TV_STRIPE_CLASS(TSiteRow)
    explicit TSiteRow(QWidget *AOwner = nullptr) : TtvLORepeatStripe(AOwner)
    {
        Town = new QLineEdit(this);
        Town->setGeometry(10, 5, 300, 24);
    }
    QLineEdit *Town;
};

// The panel of a chapter's sites: a container with its first row, over the sequence.
class TSitesPanel : public TtvStripe
{
public:
    explicit TSitesPanel(QWidget *AOwner = nullptr) : TtvStripe(AOwner)
    {
        resize(666, 40);
        Container = new TtvLORepeatStripeContainer(this);
        Container->move(0, 6);
        Container->SetRSWarningNaming(u"A telephely"_s);
        Container->SetFirstChild(new TSiteRow);
    }
    // The container gets both the sequence its rows stand for and the handler itself. A null or
    // different handler fails the cast, and the sequence is then set to null instead of keeping
    // the previous document's.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override
    {
        TtvStripe::SetNodeHandler(Value);
        auto *sites = dynamic_cast<TCégTelephelyek *>(Value);
        Container->SetNamedSequence(sites ? sites->Telephely : nullptr);
        Container->SetNodeHandler(Value);
    }
    void AssignControls() override { Container->AssignControls(); }
    TtvLORepeatStripeContainer *Container;
};

// Null when the row's handler is not an address, or when the row has none.
TTCTagoltCím *Address(TtvLORepeatStripe *Row)
{
    auto *site = dynamic_cast<TTagoltCím *>(Row->ParentedNodeHandler());
    return site ? site->TagoltCím : nullptr;
}

// The whole text is compared, so the naming given to SetRSWarningNaming, "A telephely", has to
// reappear here as the start of the middle sentence.
QString DeleteQuestion()
{
    return u"Figyelem!\r\n\r\nA telephely adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;
}

} // namespace

class TestULORepeatStripes : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    // Declared before the panel, so that it is destroyed after it: the rows point to handlers this
    // document owns.
    std::unique_ptr<TFoundingFile> FFile;
    std::unique_ptr<TSitesPanel> FPanel;

    TCégTelephelyek *Sites() const
    {
        return FFile->LétesítőOkirat->KftTársaságiSzerződés->ÁltalánosAdatok->CégTelephelyek;
    }
    TtvLORepeatStripeContainer *Container() const { return FPanel->Container; }
    // A snapshot of the container's rows. A pointer taken from it is good only until that row's
    // deletion has been carried out.
    QList<TtvLORepeatStripe *> Rows() const
    {
        QList<TtvLORepeatStripe *> rows;
        for (TtvRepeatRowBase *row : Container()->RepeatStripes())
            rows.append(static_cast<TtvLORepeatStripe *>(row));
        return rows;
    }

    // mouseClick returns once the button's handlers have run, but work they queued is still
    // waiting then. A failed visibility check leaves only this helper, not the test that called
    // it.
    void Click(QToolButton *Button)
    {
        QVERIFY(Button->isVisible());
        QTest::mouseClick(Button, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        test::StartUpFoundingTest();
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        // The service is a member of this object, so it is withdrawn before the object goes.
        SetMessageService(nullptr);
        test::ShutDownFoundingTest();
    }
    void init()
    {
        FMessages.Clear();
        FFile = NewFoundingDocument(tlotKftTársaságiSzerződés);
        FPanel = std::make_unique<TSitesPanel>();
        FPanel->SetNodeHandler(Sites());
        FPanel->AssignControls();
        // Makes room for the rows the tests click on: three of them end at 6 + 3 * 34 = 108, well
        // below the initial height of 40.
        FPanel->resize(666, 400);
        FPanel->show();
        QVERIFY(QTest::qWaitForWindowExposed(FPanel.get()));
    }
    void cleanup()
    {
        // The panel goes first, while the handlers its rows refer to still exist. Both pointers
        // may already be null, which reset accepts.
        FPanel.reset();
        FFile.reset();
    }

    void newDocumentShowsOneRow()
    {
        QCOMPARE(Rows().size(), 1);
        QVERIFY(Rows().first()->btnAdd()->isVisible());
        QVERIFY(!Rows().first()->btnDelete()->isVisible());
        QCOMPARE(Rows().first()->btnDelete()->toolTip(), u"Törlés"_s);
        QCOMPARE(Rows().first()->btnAdd()->toolTip(), u"Hozzáadás"_s);
        QCOMPARE(Rows().first()->btnAdd()->size(), QSize(16, 16));
        QVERIFY(Rows().first()->btnDelete()->y() < Rows().first()->btnAdd()->y());
        QCOMPARE(Container()->height(), 34);

        Click(Rows().first()->btnAdd());
        QCOMPARE(Rows().size(), 2);
        QCOMPARE(Sites()->Telephely->Count(), 2);
        // With a second row present the first one can be deleted too, so its button, hidden until
        // now, appears.
        for (TtvLORepeatStripe *row : Rows()) {
            QVERIFY(row->btnAdd()->isVisible());
            QVERIFY(row->btnDelete()->isVisible());
        }
        // Stacked without gaps; the new row has the focus in its box.
        QCOMPARE(Rows().at(1)->y(), 34);
        QCOMPARE(Container()->height(), 68);
        QCOMPARE(QApplication::focusWidget(), static_cast<TSiteRow *>(Rows().at(1))->Town);
        QCOMPARE(Rows().at(1)->ParentedNodeHandler(), Sites()->Telephely->Items(1));
    }

    void deleteAsksForFilledRow()
    {
        Click(Rows().first()->btnAdd());
        // Written straight into the document, not typed into the box: content in the site's
        // address is enough to make the deletion ask.
        Address(Rows().at(0))->Hely->SetLeafText(u"Szeged"_s);
        // No keeps it.
        FMessages.SetNextAnswer(idNo);
        Click(Rows().at(0)->btnDelete());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, DeleteQuestion());
        // Lets a deletion that was queued despite the answer run, so that the count of 2 proves
        // none was.
        QApplication::processEvents();
        QCOMPARE(Rows().size(), 2);
        // The untouched row goes unasked.
        FMessages.Clear();
        // Kept to show by identity, not just by count, that the filled site is the one that
        // survives.
        TLOParentedNodeHandler *filled = Rows().at(0)->ParentedNodeHandler();
        Click(Rows().at(1)->btnDelete());
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(Rows().size(), 2); // carried out once the click has returned
        QApplication::processEvents();
        QCOMPARE(Rows().size(), 1);
        QCOMPARE(Sites()->Telephely->Count(), 1);
        QCOMPARE(Sites()->Telephely->Items(0), filled);
        QVERIFY(!Rows().first()->btnDelete()->isVisible());
    }

    void focusAfterDeletingTheLast()
    {
        Click(Rows().first()->btnAdd());
        Click(Rows().at(1)->btnAdd());
        QCOMPARE(Rows().size(), 3);
        // With the last of three rows gone there is no row after it, so the focus goes to the one
        // before, now at index 1.
        Click(Rows().at(2)->btnDelete());
        QApplication::processEvents();
        QCOMPARE(Rows().size(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<TSiteRow *>(Rows().at(1))->Town);
        // After deleting the first, the new first.
        Click(Rows().at(0)->btnDelete());
        QApplication::processEvents();
        QCOMPARE(Rows().size(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<TSiteRow *>(Rows().at(0))->Town);
    }

    void oneRowQueuedTwice()
    {
        // Two clicks before the queue runs: the row and its item go once.
        Click(Rows().first()->btnAdd());
        Click(Rows().first()->btnAdd());
        QCOMPARE(Rows().size(), 3);
        // The row is empty, so no question comes up, and the pointer stays good for both calls
        // because nothing is deleted before processEvents.
        TtvLORepeatStripe *row = Rows().at(1);
        Container()->DeleteButtonClick(row);
        Container()->DeleteButtonClick(row);
        QCOMPARE(Container()->PendingDeletes(), 1);
        QApplication::processEvents();
        QCOMPARE(Rows().size(), 2);
        QCOMPARE(Sites()->Telephely->Count(), 2);
        QCOMPARE(Container()->PendingDeletes(), 0);
    }

    void deletePendingWhileClosing()
    {
        // Meant for the address sanitizer: the queued deletion outlives its row, its
        // container and the document.
        Click(Rows().first()->btnAdd());
        Container()->DeleteButtonClick(Rows().at(1));
        QCOMPARE(Container()->PendingDeletes(), 1);
        // Closing in order: controls unassigned, panel destroyed, then the document. The events
        // processed afterwards must find nothing left to delete.
        FPanel->Container->UnassignControls();
        FPanel.reset();
        FFile.reset();
        QApplication::processEvents();
        QVERIFY(!FPanel);
    }

    void loadedSequence()
    {
        // Five sites: five rows in XML order, stacked.
        for (int i = 0; i < 4; ++i)
            Sites()->Telephely->AddNewItemAfter(Sites()->Telephely->Items(i));
        // A second panel, made after the sequence has grown from 1 to 5, so its rows come from
        // existing items and not from the add button.
        TSitesPanel panel;
        panel.SetNodeHandler(Sites());
        panel.AssignControls();
        QCOMPARE(panel.Container->RepeatStripes().size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(static_cast<TtvLORepeatStripe *>(panel.Container->RepeatStripes().at(i))->ParentedNodeHandler(),
                     Sites()->Telephely->Items(i));
            QCOMPARE(panel.Container->RepeatStripes().at(i)->y(), 34 * i);
        }
        // Rows start at 0, 34, 68, 102 and 136, so the container ends at 170.
        QCOMPARE(panel.Container->height(), 5 * 34);
        // This panel is never shown, so isVisible would be false in any case; isVisibleTo the row
        // tells whether the button itself was hidden.
        panel.Container->SetButtonsVisible(false);
        for (TtvRepeatRowBase *row : panel.Container->RepeatStripes())
            QVERIFY(!row->btnAdd()->isVisibleTo(row) && !row->btnDelete()->isVisibleTo(row));
    }
};

QTEST_MAIN(TestULORepeatStripes)
#include "tst_ULORepeatStripes.moc"
