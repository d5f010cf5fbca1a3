/*
 * Exercises the profit distribution chapter at three levels: a panel bound directly to a new
 * document, a whole document view, and bare panels for layout and member shares. Input goes in as
 * mouse and key events, and the outcome is read from the XML text of the model's elements, from
 * the chapter's state and from the controls. Two rules run through the tests: a user's choice
 * empties the element that excludes it, whereas binding leaves contradictory elements as they are
 * and only reports them. A panel gets its node handler first and its controls are assigned
 * afterwards.
 */
#include "FoundingTestFiles.h"
#include "LayoutChecks.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateMonthDay.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/UVisualLODoc.h"
#include "founding/view/Utv4LOFelosztas.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

// Lets the document type be a column of a test data table and be read back with QFETCH.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// Compared letter for letter with both the chapter's state text and the hint in the view's list.
const QString sExclusive = u"Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés határozat "
                           u"meghatározható. A két eset kizárja egymást."_s;

// Searches below the element of whichever document type the file holds, so one helper serves all
// the types used here. The result is null if the chapter is missing or has another handler type.
TLOParentedNodeHandler *ProfitOf(const TFoundingFile &File)
{
    return dynamic_cast<TLOParentedNodeHandler *>(
        HandlerAt(File.LétesítőOkirat->DocumentTypeElement(), u"NyereségFelosztás"_s));
}

// A panel on a window over a new document's profit chapter.
template<typename TPanel>
struct THost
{
    explicit THost(TLOType Type) : File(NewFoundingDocument(Type)) {}
    // The handler must be set before the controls are assigned, since it tells the panel which
    // chapter to bind. Waiting for an active window matters because the tests set focus and type;
    // the result is false if activation times out, so callers verify it.
    bool Show()
    {
        Panel->SetNodeHandler(ProfitOf(*File));
        Panel->AssignControls();
        Window.resize(700, 120);
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }

    // Members are destroyed in reverse order: the window goes first and deletes its child panel,
    // then the document goes. The panel therefore never outlives its model here. The window must
    // also stay declared before the panel, whose initializer takes its address.
    std::unique_ptr<TFoundingFile> File;
    QWidget Window;
    TPanel *Panel = new TPanel(&Window);
};

// The dividend entitlement of a new Kft.
struct TKftHost : THost<TtvLOFelosztasNyeresegFelosztas>
{
    TKftHost() : THost(tlotKftTársaságiSzerződés) {}
    TOsztalékraJogosult *Entitled() const { return Model()->OsztalékraJogosult; }
    TNyereségFelosztás *Model() const { return File->LétesítőOkirat->KftTársaságiSzerződés->NyereségFelosztás; }
    QString AtDecision() const { return Entitled()->DöntéskorTagságiJog->XMLNode().Text(); }
    QString UpToDay() const { return Entitled()->DátumigTagságiJog->XMLNode().Text(); }
    bool FrameShown() const
    {
        // The state is evaluated for its side effect on the frame and its result is dropped;
        // reading the visibility alone could give the picture from before the last change.
        // Visibility also requires the host window to be shown.
        File->LétesítőOkirat->State();
        return Panel->shpOsztalekraJogosultHiba->isVisible();
    }
};

// The sole proprietorship's interim dividend.
struct TECHost : THost<TtvLOFelosztasECNyeresegFelosztas>
{
    TECHost() : THost(tlotEgyéniCégAlapítóOkirat) {}
    TECNyereségFelosztás *Model() const { return File->LétesítőOkirat->EgyéniCégAlapítóOkirat->NyereségFelosztás; }
    // The raw text keeps three cases apart: "true", "false", and empty for no answer.
    QString NotGiven() const { return Model()->OsztalékelőlegNemAdható->XMLNode().Text(); }
    QString ManagementDecides() const { return Model()->OsztalékelőlegrőlÜgyvezetésHatározhat->XMLNode().Text(); }
};

// Returns the first stripe that is a T or derives from it, or null when the view has none.
template<typename T>
T *PanelOf(const TtvVisualLODoc &View)
{
    for (TtvStripe *stripe : View.Stripes())
        if (auto *p = dynamic_cast<T *>(stripe))
            return p;
    return nullptr;
}

} // namespace

class TestUtv4LOFelosztas final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        ShutDownEditor();
        test::ShutDownFoundingTest();
    }

    // Ticking "at the decision" empties the month-day; typing a month-day unticks it.
    void entitlementPair()
    {
        TKftHost h;
        QVERIFY(h.Show());
        // With neither choice made the entitlement is incomplete, but the frame may say so only if
        // the chapter already displays its status.
        QVERIFY(h.FrameShown() == h.Model()->DisplaysStatus());
        h.Panel->tvdmdOsztalekraJogosult->setFocus();
        QTest::keyClicks(h.Panel->tvdmdOsztalekraJogosult, u"0315"_s);
        // The four digits are month and day; the XML form has no year, so 0315 becomes --03-15.
        QCOMPARE(h.UpToDay(), u"--03-15"_s);
        QVERIFY(!h.FrameShown());

        QTest::mouseClick(h.Panel->tvcbOsztalekraJogosult, Qt::LeftButton);
        QCOMPARE(h.AtDecision(), u"true"_s);
        QCOMPARE(h.UpToDay(), QString());
        // The field is checked as well as the element, because a date left on screen would
        // contradict the emptied model.
        QCOMPARE(h.Panel->tvdmdOsztalekraJogosult->GetXMLValue(), QString());
        QVERIFY(h.Panel->tvcbOsztalekraJogosult->GetChecked());
        QVERIFY(!h.FrameShown());

        h.Panel->tvdmdOsztalekraJogosult->setFocus();
        // The reverse direction: 1231 goes into the field emptied above, giving --12-31, and the
        // "true" of the check box is removed from the model rather than turned into "false".
        QTest::keyClicks(h.Panel->tvdmdOsztalekraJogosult, u"1231"_s);
        QCOMPARE(h.UpToDay(), u"--12-31"_s);
        QCOMPARE(h.AtDecision(), QString());
        QVERIFY(!h.Panel->tvcbOsztalekraJogosult->GetChecked());
    }

    // Both or neither show the frame, once the chapter shows its status.
    void entitlementFrame_data()
    {
        QTest::addColumn<QString>("atDecision");
        QTest::addColumn<QString>("upToDay");
        QTest::addColumn<bool>("shown");
        // The frame is expected exactly when the two values are both empty or both filled; one
        // filled value is a valid answer.
        QTest::newRow("neither") << QString() << QString() << true;
        QTest::newRow("both") << u"true"_s << u"--03-15"_s << true;
        QTest::newRow("at the decision") << u"true"_s << QString() << false;
        QTest::newRow("up to a day") << QString() << u"--03-15"_s << false;
    }
    void entitlementFrame()
    {
        QFETCH(QString, atDecision);
        QFETCH(QString, upToDay);
        QFETCH(bool, shown);
        TKftHost h;
        h.Entitled()->DöntéskorTagságiJog->SetLeafText(atDecision);
        h.Entitled()->DátumigTagságiJog->SetLeafText(upToDay);
        // Without this the "neither" row could stay unframed, as a new chapter need not display
        // its status yet.
        h.Model()->SetStatusDisplayEnabled(true);
        QVERIFY(h.Show());
        QCOMPARE(h.Panel->shpOsztalekraJogosultHiba->isVisible(), shown);
        QCOMPARE(h.FrameShown(), shown);
        // Binding must not apply the either-or rule of user input: in the "both" row, true and
        // --03-15 both survive.
        QCOMPARE(h.AtDecision(), atDecision);
        QCOMPARE(h.UpToDay(), upToDay);
        h.Panel->UnassignControls();
        // Unbinding hides the frame even in the rows where it was shown, and a later state
        // evaluation must not bring it back.
        QVERIFY(!h.FrameShown());
    }

    // The single-member documents ask only whether the management may decide.
    void singleMemberAsksOnlyTheInterimDividend_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::newRow("single-member Kft") << tlotEgyszemélyesKftAlapítóOkirat;
        QTest::newRow("single-member Zrt") << tlotEgyszemélyesZrtAlapszabály;
        QTest::newRow("single-member bailiff's office") << tlotEszVégrehajtóiIrodaAlapítóOkirat;
    }
    void singleMemberAsksOnlyTheInterimDividend()
    {
        QFETCH(TLOType, type);
        TRecordingMessageService messages;
        SetMessageService(&messages);
        // Runs even when a failed check returns early. Locals are destroyed in reverse order, so
        // the view goes first, then the service is reset, and only then does the recording object
        // die.
        const auto restore = qScopeGuard([] { SetMessageService(nullptr); });
        TtvVisualLODoc view;
        view.resize(1100, 800);
        view.show();
        QVERIFY(view.NewEmptyDocument(type));
        auto *panel = PanelOf<TtvLOFelosztasEgyszemelyesNyeresegFelosztas>(view);
        QVERIFY(panel);
        // The cast succeeds for derived classes too, so this also rules out a panel that inherits
        // the entitlement part.
        QVERIFY(!dynamic_cast<TtvLOFelosztasNyeresegFelosztas *>(panel));
        QCOMPARE(panel->tvrbHatarozhat->Caption(), u"határozhat"_s);
        QCOMPARE(panel->tvrbNemHatarozhat->Caption(), u"nem határozhat"_s);
        QVERIFY(panel->findChildren<TtvCheckBox *>().isEmpty());
        QVERIFY(panel->findChildren<TtvDateMonthDay *>().isEmpty());
        // The chapter may lie outside the visible part of the view, and the click needs the button
        // to be reachable.
        view.ScrollInView(panel->tvrbNemHatarozhat);
        QTest::mouseClick(panel->tvrbNemHatarozhat, Qt::LeftButton);
        auto *model = dynamic_cast<TEgyszemélyesNyereségFelosztás *>(panel->NyereségFelosztás());
        QVERIFY(model);
        // Refusal is a stored answer, "false", not an empty element, which is why the state is OK
        // afterwards.
        QCOMPARE(model->OsztalékelőlegrőlÜgyvezetésHatározhat->XMLNode().Text(), u"false"_s);
        QCOMPARE(model->State(), tvsOK);
        // The click changed the document, so the answer to a question about it is queued before
        // closing.
        messages.SetNextAnswer(idNo);
        QVERIFY(view.CloseDocument());
    }

    // The document may go before its panels (for the sanitizer build).
    void documentGoesFirst()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        // No parent widget here: the panel's lifetime is held by this pointer alone, which lets
        // the document be destroyed first.
        auto panel = std::make_unique<TtvLOFelosztasNyeresegFelosztas>();
        panel->SetNodeHandler(ProfitOf(*file));
        panel->AssignControls();
        file.reset();
        // The panel must notice that its model is gone and return null, so that the click below
        // has no element to write to.
        QVERIFY(!panel->NyereségFelosztás());
        QTest::mouseClick(panel->tvcbOsztalekraJogosult, Qt::LeftButton);
        panel.reset();
    }

    // The three buttons write the two elements.
    void soleProprietorsButtons()
    {
        TECHost h;
        QVERIFY(h.Show());
        // A new document has neither element, and that counts as an error until a button is
        // pressed.
        QCOMPARE(h.Model()->StateString(), u"A nyereségfelosztás megadása kötelező."_s);
        QTest::mouseClick(h.Panel->tvrbNemAdhato, Qt::LeftButton);
        QCOMPARE(h.NotGiven(), u"true"_s);
        QCOMPARE(h.ManagementDecides(), QString());
        QCOMPARE(h.Model()->State(), tvsOK);
        // Each click has to write one element and empty the other. Going from "not given" to "may
        // decide" changes the pair from true and empty to empty and true; the last button only
        // turns the second into false.
        QTest::mouseClick(h.Panel->tvrbUgyvezetesHatarozhat, Qt::LeftButton);
        QCOMPARE(h.NotGiven(), QString());
        QCOMPARE(h.ManagementDecides(), u"true"_s);
        QCOMPARE(h.Model()->State(), tvsOK);
        QTest::mouseClick(h.Panel->tvrbUgyvezetesNemHatarozhat, Qt::LeftButton);
        QCOMPARE(h.NotGiven(), QString());
        QCOMPARE(h.ManagementDecides(), u"false"_s);
        QCOMPARE(h.Model()->State(), tvsOK);
    }

    // Binding shows the file as it is: with both elements, both stay and the pair's
    // error shows; with neither, the chapter's own mandatory message comes first.
    void soleProprietorsFileBindsAsItIs_data()
    {
        QTest::addColumn<QString>("notGiven");
        QTest::addColumn<QString>("decides");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("message");
        // When both elements are present, the management's element decides which button is
        // checked: true selects "may", false selects "may not". The message is the same for both
        // rows.
        QTest::newRow("both") << u"true"_s << u"true"_s << u"tvrbUgyvezetesHatarozhat"_s << sExclusive;
        QTest::newRow("both, management may not")
            << u"true"_s << u"false"_s << u"tvrbUgyvezetesNemHatarozhat"_s << sExclusive;
        QTest::newRow("not given") << u"true"_s << QString() << u"tvrbNemAdhato"_s << QString();
        QTest::newRow("management decides") << QString() << u"true"_s << u"tvrbUgyvezetesHatarozhat"_s << QString();
        QTest::newRow("neither") << QString() << QString() << QString()
                                 << u"A nyereségfelosztás megadása kötelező."_s;
    }
    void soleProprietorsFileBindsAsItIs()
    {
        QFETCH(QString, notGiven);
        QFETCH(QString, decides);
        QFETCH(QString, checked);
        QFETCH(QString, message);
        TECHost h;
        h.Model()->OsztalékelőlegNemAdható->SetLeafText(notGiven);
        h.Model()->OsztalékelőlegrőlÜgyvezetésHatározhat->SetLeafText(decides);
        QVERIFY(h.Show());
        for (TtvRadioButton *b :
             {h.Panel->tvrbNemAdhato, h.Panel->tvrbUgyvezetesHatarozhat, h.Panel->tvrbUgyvezetesNemHatarozhat})
            QCOMPARE(b->GetChecked(), b->objectName() == checked);
        QCOMPARE(h.NotGiven(), notGiven);
        QCOMPARE(h.ManagementDecides(), decides);
        // An empty expected message doubles as the sign that the state is OK.
        QCOMPARE(h.Model()->State(), message.isEmpty() ? tvsOK : tvsError);
        QCOMPARE(h.Model()->StateString(), message);
    }

    // In the view: a saved sole proprietorship holding both elements opens with both,
    // unmodified, and its chapter shows the pair's error.
    void soleProprietorsFileInTheView()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"ec.xml"_s);
        {
            // The writing document lives only in this block, so the view below has nothing but the
            // saved file to read from.
            auto file = NewFoundingDocument(tlotEgyéniCégAlapítóOkirat);
            TECNyereségFelosztás *profit = file->LétesítőOkirat->EgyéniCégAlapítóOkirat->NyereségFelosztás;
            profit->OsztalékelőlegNemAdható->SetLeafText(u"true"_s);
            profit->OsztalékelőlegrőlÜgyvezetésHatározhat->SetLeafText(u"true"_s);
            WriteFoundingFile(*file, path, QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc()));
        }
        TRecordingMessageService messages;
        SetMessageService(&messages);
        const auto restore = qScopeGuard([] { SetMessageService(nullptr); });
        TtvVisualLODoc view;
        view.resize(1100, 800);
        view.show();
        QVERIFY(view.OpenFile(path));
        auto *panel = PanelOf<TtvLOFelosztasECNyeresegFelosztas>(view);
        QVERIFY(panel);
        TECNyereségFelosztás *model = panel->ECNyereségFelosztás();
        QVERIFY(model);
        QCOMPARE(model->OsztalékelőlegNemAdható->XMLNode().Text(), u"true"_s);
        QCOMPARE(model->OsztalékelőlegrőlÜgyvezetésHatározhat->XMLNode().Text(), u"true"_s);
        QVERIFY(panel->tvrbUgyvezetesHatarozhat->GetChecked());
        // Opening a contradictory file must neither repair it nor mark it as changed.
        QVERIFY(!view.IsModified());
        // Without the recursive flag the search covers top-level items only, so the chapter has to
        // be one of them. The size check also protects the call to first() below, which needs a
        // non-empty list.
        const QList<QTreeWidgetItem *> items = view.ListView()->findItems(u"Nyereségfelosztás"_s, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // Retries while events are processed, because the hint need not be set by the time the
        // file has opened.
        QTRY_COMPARE(view.IconHandlerOf(items.first())->Hint(), sExclusive);
        QVERIFY(view.CloseDocument());
    }

    // No caption is clipped and no two inputs overlap, in the panel and in its embedded
    // panels; with TV_SHOT_DIR set, the panel's picture is saved there.
    void layout_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés;
        QTest::newRow("single-member Kft") << tlotEgyszemélyesKftAlapítóOkirat;
        QTest::newRow("sole proprietorship") << tlotEgyéniCégAlapítóOkirat;
    }
    void layout()
    {
        QFETCH(TLOType, type);
        auto file = NewFoundingDocument(type);
        QWidget window;
        // The branches create unrelated pointer types; the cast to the common base gives the
        // conditional expression a single type.
        TtvStripe *stripe = type == tlotKftTársaságiSzerződés ? new TtvLOFelosztasNyeresegFelosztas(&window)
                             : type == tlotEgyéniCégAlapítóOkirat
                                 ? static_cast<TtvStripe *>(new TtvLOFelosztasECNyeresegFelosztas(&window))
                                 : new TtvLOFelosztasEgyszemelyesNyeresegFelosztas(&window);
        stripe->SetNodeHandler(ProfitOf(*file));
        stripe->AssignControls();
        // Fits the window to the panel, so the saved picture shows the panel without a margin.
        window.resize(stripe->width(), stripe->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(stripe->width(), 666);
        // Faults are collected from all checks before the verdict, so one failure lists them
        // together, one per line.
        QStringList faults = test::ClippedCaptions(stripe) + test::OverlappingControls(stripe);
        // Overlaps are looked for in each embedded stripe separately, in addition to the outer
        // panel.
        for (QWidget *child : stripe->findChildren<QWidget *>())
            if (auto *inner = dynamic_cast<TtvStripe *>(child))
                faults += test::OverlappingControls(inner);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The file name is the part of the class name after the last colon, without its
        // namespaces, so the three rows write three different pictures.
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(window.grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u'/' + QString::fromLatin1(stripe->metaObject()->className()).section(u':', -1) + u".png"_s));
    }

    // A member's shares of the profit (and of the loss): percentages of at most five
    // characters and two decimals, written into the member's element; unbinding lets go.
    void memberShares()
    {
        auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
        // The unchecked cast relies on the type of document: a new Kft already holds one member,
        // of the Kft kind. The Bt's general partner below follows the same pattern.
        auto *member = static_cast<TKFTTag *>(kft->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag->Items(0));
        auto bt = NewFoundingDocument(tlotBtTársaságiSzerződés);
        auto *partner = static_cast<TBTTag *>(bt->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag->Items(0));
        QWidget window;
        auto *share = new TtvLOFelosztasReszesedes(&window);
        auto *profitLoss = new TtvLOFelosztasNyeresegVeszteseg(&window);
        // Placed below the first panel, as both share one window.
        profitLoss->move(0, 40);
        share->SetNodeHandler(member->Részesedés);
        share->AssignControls();
        profitLoss->SetNodeHandler(partner->Részesedés);
        profitLoss->AssignControls();
        window.show();
        // Surplus characters are dropped, not rounded: 12,345 stops at 12,34, which is five
        // characters with two decimals, and 100000 stops at 10000. The typed decimal comma is
        // stored as a point, so 7,5 becomes 7.5.
        QTest::keyClicks(share->tvneReszesedes, u"12,345"_s);
        QTest::keyClicks(profitLoss->tvneNyeresegArany, u"100000"_s);
        QTest::keyClicks(profitLoss->tvneVesztesegArany, u"7,5"_s);
        QCOMPARE(member->Részesedés->Arány->XMLNode().Text(), u"12.34"_s);
        QCOMPARE(partner->Részesedés->NyereségArány->XMLNode().Text(), u"10000"_s);
        QCOMPARE(partner->Részesedés->VeszteségArány->XMLNode().Text(), u"7.5"_s);
        QCOMPARE(share->tvlblReszesedes->text(), u"A tag részesedésének mértéke: "_s);
        share->UnassignControls();
        profitLoss->UnassignControls();
        // Letting go works on both sides: the panels forget their model, and the elements no
        // longer point to an input control.
        QVERIFY(!share->Részesedés());
        QVERIFY(!profitLoss->NyereségVeszteség());
        QVERIFY(member->Részesedés->Arány->XMLInputControl() == nullptr);
        QVERIFY(partner->Részesedés->NyereségArány->XMLInputControl() == nullptr);
        QVERIFY(partner->Részesedés->VeszteségArány->XMLInputControl() == nullptr);
    }
};

QTEST_MAIN(TestUtv4LOFelosztas)
#include "tst_Utv4LOFelosztas.moc"
