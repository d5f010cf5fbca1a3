/*
 * Drives the meeting panels of founding documents with clicks and keys, then checks what reaches
 * the document's elements and which error frames remain. THost makes a new document, finds its
 * meeting element, binds a panel to it with SetNodeHandler followed by AssignControls, and shows
 * the window. Edits are read back as the elements' XML text, and frames are read after a State()
 * query, which brings them up to date. Further tests cover captions, layout, unbinding and a
 * document destroyed ahead of its panel. The editor start-up and the message service are shared by
 * the whole process, so whatever sets them also takes them down.
 */
#include "FoundingTestFiles.h"
#include "LayoutChecks.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/UsrMessages.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4TCTagoltCim.h"
#include "founding/view/UVisualLODoc.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOGyules.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

// Lets TLOType serve as a test data column, which layout_data adds and layout fetches. The macro
// has to stand outside any namespace and ahead of that use.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// The meeting element has a different name in different company forms, so three names are tried in
// order under the document type element. The first that exists and casts to TTagokGyűlése wins.
// Null means that the form has no such chapter; the hosts' helpers dereference the result
// unchecked, so use them only with forms that have one.
TTagokGyűlése *MeetingOf(const TFoundingFile &File)
{
    for (const QString &name : {u"TagGyűlés"_s, u"TagokGyűlése"_s, u"Közgyűlés"_s})
        if (auto *m = dynamic_cast<TTagokGyűlése *>(HandlerAt(File.LétesítőOkirat->DocumentTypeElement(), name)))
            return m;
    return nullptr;
}

// A meeting panel on a window over a new document's meeting chapter.
template<typename TPanel>
struct THost
{
    explicit THost(TLOType Type) : File(NewFoundingDocument(Type)) {}
    TTagokGyűlése *Model() const { return MeetingOf(*File); }
    bool Show()
    {
        // The element has to be set first, because AssignControls hooks the controls to whatever
        // element the panel holds at that moment.
        Panel->SetNodeHandler(Model());
        Panel->AssignControls();
        Window.resize(700, 420);
        Window.show();
        Window.activateWindow();
        // Waiting for activation matters for the tests that call setFocus and type: a widget gets
        // keyboard focus only in an active window.
        return QTest::qWaitForWindowActive(&Window);
    }
    // The frames as the last state query left them.
    QStringList Frames() const
    {
        // Called for its side effect: computing the state is what shows or hides the frames.
        // Without it the list would describe the document before the latest edit.
        File->LétesítőOkirat->State();
        QStringList shown;
        // The search is recursive, so frames of embedded panels count too. isVisible is false
        // under a hidden ancestor, so before Show the list is empty whatever the state.
        for (QWidget *w : Panel->template findChildren<QWidget *>())
            if (w->objectName().startsWith(u"shp"_s) && w->isVisible())
                shown << w->objectName();
        // Sorted, so that a test can compare the whole list without depending on the order in
        // which the panel creates its children.
        shown.sort();
        return shown;
    }

    // Declared first and so destroyed last: the window takes the panel with it while the document
    // still exists. documentGoesFirst tests the opposite order.
    std::unique_ptr<TFoundingFile> File;
    QWidget Window;
    // Owned by Window through Qt's parent link; nothing else may delete it.
    TPanel *Panel = new TPanel(&Window);
};

// Short readers for the two pairs of mutually exclusive inputs, the yearly box against the month
// count and the seat against an address. They return the text in the XML, not what the control
// displays, so a test sees what would be saved.
struct TKftHost : THost<TtvLOGyulesTaggyules>
{
    TKftHost() : THost(tlotKftTársaságiSzerződés) {}
    QString Yearly() const { return Model()->Összehívás->ÉventeEgyszer->XMLNode().Text(); }
    QString Months() const { return Model()->Összehívás->GyakoriságÉvente->XMLNode().Text(); }
    QString Seat() const { return Model()->Helyszín->Székhely->XMLNode().Text(); }
    QString City() const { return Model()->Helyszín->Cím->TagoltCím->Hely->XMLNode().Text(); }
};

} // namespace

class TestUtv4LOGyules final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The founding test environment comes up before the editor, and cleanupTestCase takes them
        // down in reverse.
        test::StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        ShutDownEditor();
        test::ShutDownFoundingTest();
    }

    // In the view, a new Kft's meeting chapter shows its four frames; "lehetséges"
    // writes "true" and takes the decision's frame away.
    void newKftInTheView()
    {
        TRecordingMessageService messages;
        SetMessageService(&messages);
        // Locals go in reverse order: first the view, then this guard clears the service, then the
        // recorder dies. So the view can still ask questions while it is destroyed, and no pointer
        // to a dead recorder stays installed, even when a check returns early.
        const auto restore = qScopeGuard([] { SetMessageService(nullptr); });
        TtvVisualLODoc view;
        view.resize(1100, 800);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QVERIFY(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
        TtvLOGyulesTaggyules *panel = nullptr;
        for (TtvStripe *stripe : view.Stripes())
            if (auto *p = dynamic_cast<TtvLOGyulesTaggyules *>(stripe))
                panel = p;
        QVERIFY(panel);
        // The click below is sent to a position on the widget, so the button is scrolled into the
        // visible part first.
        view.ScrollInView(panel->tvrbDonteshozatalModjaIrasbeli);
        // isVisibleTo asks whether the frame would show if the panel did, which leaves out the
        // state of the widgets around the panel.
        for (QWidget *frame : {panel->shpDonteshozatalHiba, panel->shpOsszehivasHiba, panel->shpHelyszinHiba,
                               panel->shpMegismeteltTaggyulesHiba})
            QVERIFY2(frame->isVisibleTo(panel), qPrintable(frame->objectName()));
        QTest::mouseClick(panel->tvrbDonteshozatalModjaIrasbeli, Qt::LeftButton);
        TTagokGyűlése *model = panel->TagokGyűlése();
        QCOMPARE(model->DöntéshozatalGyűlésenKivülIs->XMLNode().Text(), u"true"_s);
        // The local name is checked as well, to show that the text went into the element of that
        // name.
        QCOMPARE(model->DöntéshozatalGyűlésenKivülIs->XMLNode().LocalName(), u"DöntéshozatalGyűlésenKivülIs"_s);
        // The test makes no state query of its own here, so it polls until the view has recomputed
        // and hidden the frame.
        QTRY_VERIFY(!panel->shpDonteshozatalHiba->isVisibleTo(panel));
        QVERIFY(panel->shpOsszehivasHiba->isVisibleTo(panel));
        // The answer is queued before closing because the click changed the document. Answering no
        // to saving must still let the close succeed.
        messages.SetNextAnswer(idNo);
        QVERIFY(view.CloseDocument());
    }

    // Every month count unticks the yearly box; ticking it empties the number.
    void conveningPair()
    {
        TKftHost h;
        QVERIFY(h.Show());
        QTest::mouseClick(h.Panel->tvcbOsszehivasLegalabbEgy, Qt::LeftButton);
        QCOMPARE(h.Yearly(), u"true"_s);
        QVERIFY(!h.Frames().contains(u"shpOsszehivasHiba"_s));
        h.Panel->tvneOsszehivasGyakorisagEvente->setFocus();
        // The tick goes out as an empty text, not as "false": after typing 6 the month count holds
        // "6" and the yearly element holds nothing.
        test::TypeText(h.Panel->tvneOsszehivasGyakorisagEvente, u"6"_s);
        QCOMPARE(h.Months(), u"6"_s);
        QCOMPARE(h.Yearly(), QString());
        QVERIFY(!h.Panel->tvcbOsszehivasLegalabbEgy->GetChecked());
        QVERIFY(!h.Frames().contains(u"shpOsszehivasHiba"_s));
        // The same rule the other way round: yearly becomes "true", and "6" disappears from both
        // the element and the edit box.
        QTest::mouseClick(h.Panel->tvcbOsszehivasLegalabbEgy, Qt::LeftButton);
        QCOMPARE(h.Yearly(), u"true"_s);
        QCOMPARE(h.Months(), QString());
        QCOMPARE(h.Panel->tvneOsszehivasGyakorisagEvente->text(), QString());
        QVERIFY(h.Panel->tvcbOsszehivasLegalabbEgy->GetChecked());
    }

    // An address for the place unticks the seat; ticking the seat empties the address.
    void placePair()
    {
        TKftHost h;
        QVERIFY(h.Show());
        QTest::mouseClick(h.Panel->tvcbHelyszinSzekhely, Qt::LeftButton);
        QCOMPARE(h.Seat(), u"true"_s);
        QVERIFY(!h.Frames().contains(u"shpHelyszinHiba"_s));
        // The city is written straight into the element, past the controls. UpdateMemo then has
        // the address input take it up, and after that call the seat is expected to be empty.
        h.Model()->Helyszín->Cím->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        h.Panel->tvloaiHelyszinCim->UpdateMemo();
        QCOMPARE(h.Seat(), QString());
        QVERIFY(!h.Panel->tvcbHelyszinSzekhely->GetChecked());
        QVERIFY(!h.Frames().contains(u"shpHelyszinHiba"_s));
        QTest::mouseClick(h.Panel->tvcbHelyszinSzekhely, Qt::LeftButton);
        QCOMPARE(h.Seat(), u"true"_s);
        QCOMPARE(h.City(), QString());
        // The displayed address has to go along with the element's text, or the panel would show
        // an address the document no longer holds.
        QCOMPARE(h.Panel->tvloaiHelyszinCim->tvmemAddress->toPlainText(), QString());
        QVERIFY(!h.Frames().contains(u"shpHelyszinHiba"_s));
        QCOMPARE(h.Model()->Helyszín->State(), tvsOK);
    }

    // Both set in a file: both stay, and the frames say so.
    void bothInAFile()
    {
        TKftHost h;
        // Written before Show, so that binding meets a contradiction it did not cause. Exclusion
        // belongs to user edits; merely opening such a document must not drop either value.
        h.Model()->Összehívás->ÉventeEgyszer->SetLeafText(u"true"_s);
        h.Model()->Összehívás->GyakoriságÉvente->SetLeafText(u"6"_s);
        h.Model()->Helyszín->Székhely->SetLeafText(u"true"_s);
        h.Model()->Helyszín->Cím->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        QVERIFY(h.Show());
        QVERIFY(h.Frames().contains(u"shpOsszehivasHiba"_s));
        QVERIFY(h.Frames().contains(u"shpHelyszinHiba"_s));
        // Read after the frame queries above, which shows that computing the state does not
        // resolve the conflict either.
        QCOMPARE(h.Yearly(), u"true"_s);
        QCOMPARE(h.Months(), u"6"_s);
        QCOMPARE(h.Seat(), u"true"_s);
        QCOMPARE(h.City(), u"Szeged"_s);
    }

    // The repeated meeting's choice fills its element and takes its frame away.
    void repeatedMeeting()
    {
        TKftHost h;
        QVERIFY(h.Show());
        QVERIFY(h.Frames().contains(u"shpMegismeteltTaggyulesHiba"_s));
        QTest::mouseClick(h.Panel->tvrbEredeti315, Qt::LeftButton);
        // Model() returns the common base class; the day of the repeated meeting is a member of
        // the Kft's own class.
        auto *kft = dynamic_cast<TTaggyűlés *>(h.Model());
        QVERIFY(kft);
        QCOMPARE(kft->MegismételtTaggyűlésNapja->XMLNode().Text(), u"Min3Max15NappalKésőbb"_s);
        QVERIFY(kft->MegismételtTaggyűlésNapja->IsMin3Max15NappalKésőbb());
        QVERIFY(!h.Frames().contains(u"shpMegismeteltTaggyulesHiba"_s));
    }

    // The Zrt's invitations: "kizárólag postai úton" writes "false".
    void zrtInvitations()
    {
        THost<TtvLOGyulesKozGyules> h(tlotZrtAlapszabály);
        QVERIFY(h.Show());
        // The whole list is compared, so a sixth frame would fail the test as surely as a missing
        // one. The names stand in the alphabetical order that Frames() gives.
        QCOMPARE(h.Frames(), (QStringList{u"shpDonteshozatalHiba"_s, u"shpElektronikusMeghivoHiba"_s,
                                          u"shpHelyszinHiba"_s, u"shpMegismeteltKozgyulesHiba"_s,
                                          u"shpOsszehivasHiba"_s}));
        QTest::mouseClick(h.Panel->tvrbPostaiUton, Qt::LeftButton);
        auto *zrt = dynamic_cast<TKözgyűlés *>(h.Model());
        QVERIFY(zrt);
        // Here "false" is a real answer and differs from an empty element: it is enough to take
        // the frame away.
        QCOMPARE(zrt->ElektronikusMeghívó->XMLNode().Text(), u"false"_s);
        QVERIFY(!h.Frames().contains(u"shpElektronikusMeghivoHiba"_s));
        QTest::mouseClick(h.Panel->tvrbEredeti21, Qt::LeftButton);
        QCOMPARE(zrt->MegismételtKözgyűlésNapja->XMLNode().Text(), u"Max21NappalKésőbb"_s);
        QVERIFY(!h.Frames().contains(u"shpMegismeteltKozgyulesHiba"_s));
    }

    // The bailiff's office binds its value limit to the money panel.
    void bailiffsValueLimit()
    {
        THost<TtvLOGyulesVHITaggyules> h(tlotVégrehajtóiIrodaAlapítóOkirat);
        QVERIFY(h.Show());
        auto *office = dynamic_cast<TVHITaggyűlés *>(h.Model());
        QVERIFY(office);
        // Compares pointers: the money panel has to hold the office's own element, so that typing
        // into it changes this document.
        QCOMPARE(h.Panel->tvLOMoneyTypeErtekhatar->MoneyType(), office->Értékhatár);
        h.Panel->tvLOMoneyTypeErtekhatar->tvnedtOsszeg->setFocus();
        test::TypeText(h.Panel->tvLOMoneyTypeErtekhatar->tvnedtOsszeg, u"500000"_s);
        QCOMPARE(office->Értékhatár->Számmal->XMLNode().Text(), u"500000"_s);
        QTest::mouseClick(h.Panel->tvrbTaggyulesNapja, Qt::LeftButton);
        QCOMPARE(office->MegismételtTaggyűlésNapja->XMLNode().Text(), u"Aznap"_s);
    }

    // Each body's captions name it.
    void captions()
    {
        // None of these panels is given an element, so the captions must already be right once the
        // constructor has run.
        TtvLOGyulesTagokGyulese partners;
        TtvLOGyulesTaggyules kft;
        TtvLOGyulesVHITaggyules office;
        TtvLOGyulesKozGyules zrt;
        // Taking the base class by reference works for each of the four, since the other three
        // panels derive from the partners' one. The trailing spaces in the expected texts are part
        // of the captions.
        const auto lines = [](const TtvLOGyulesTagokGyulese &p) {
            return QStringList{p.tvlblDonteshozatal->text(), p.tvlblOsszehivas->text(), p.tvlblHelyszin->text()};
        };
        const QStringList base{u"Döntéshozatal gyűlésen kívül "_s, u"A gyűlést évente "_s, u"A gyűlés helyszíne "_s};
        QCOMPARE(lines(partners), base);
        QCOMPARE(lines(office), base);
        QCOMPARE(lines(kft), (QStringList{u"Döntéshozatal taggyűlésen kívül "_s, u"A taggyűlést évente "_s,
                                          u"A taggyűlés helyszíne "_s}));
        QCOMPARE(lines(zrt), (QStringList{u"Döntéshozatal közgyűlésen kívül "_s, u"A közgyűlést évente "_s,
                                         u"A közgyűlés helyszíne "_s}));
        QCOMPARE(zrt.tvrbTaggyulesNapja->Caption(), u"a közgyűlés napjára is összehívható"_s);
        QCOMPARE(kft.tvrbTaggyulesNapja->Caption(), u"a taggyűlés napjára is összehívható"_s);
    }

    // The document may go before its panels: the panel neither unhooks nor reads a freed
    // element (for the sanitizer build).
    void documentGoesFirst()
    {
        auto file = NewFoundingDocument(tlotZrtAlapszabály);
        auto panel = std::make_unique<TtvLOGyulesKozGyules>();
        panel->SetNodeHandler(MeetingOf(*file));
        panel->AssignControls();
        QVERIFY(panel->TagokGyűlése());
        // Frees the elements while the panel is still assigned. From here on the panel must report
        // no element, and the click must not try to write to one.
        file.reset();
        QVERIFY(!panel->TagokGyűlése());
        QTest::mouseClick(panel->tvcbOsszehivasLegalabbEgy, Qt::LeftButton);
        panel.reset();
    }

    // Unbound, the pairs write nothing.
    void unboundWritesNothing()
    {
        TKftHost h;
        QVERIFY(h.Show());
        h.Model()->Összehívás->ÉventeEgyszer->SetLeafText(u"true"_s);
        // With the controls bound, typing 6 would clear the yearly "true" and store the count.
        // After unbinding both elements keep their content, and the frames are gone although the
        // place is still missing.
        h.Panel->UnassignControls();
        QVERIFY(h.Frames().isEmpty());
        h.Panel->tvneOsszehivasGyakorisagEvente->setFocus();
        test::TypeText(h.Panel->tvneOsszehivasGyakorisagEvente, u"6"_s);
        QCOMPARE(h.Yearly(), u"true"_s);
        QCOMPARE(h.Months(), QString());
    }

    // No caption is clipped and no two inputs overlap, in the panel and in its embedded
    // panels; with TV_SHOT_DIR set, the panel's picture is saved there.
    void layout_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::newRow("Bt") << tlotBtTársaságiSzerződés;
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés;
        QTest::newRow("bailiff's office") << tlotVégrehajtóiIrodaAlapítóOkirat;
        QTest::newRow("Zrt") << tlotZrtAlapszabály;
    }
    void layout()
    {
        QFETCH(TLOType, type);
        auto file = NewFoundingDocument(type);
        QWidget window;
        // Any type not named in the chain gets the office's panel, so a new data row for another
        // form needs its own arm. The casts give the arms a common type, as sibling classes'
        // pointers do not convert to each other.
        TtvStripe *stripe = type == tlotBtTársaságiSzerződés       ? new TtvLOGyulesTagokGyulese(&window)
                             : type == tlotKftTársaságiSzerződés ? static_cast<TtvStripe *>(new TtvLOGyulesTaggyules(&window))
                             : type == tlotZrtAlapszabály        ? static_cast<TtvStripe *>(new TtvLOGyulesKozGyules(&window))
                                                                 : new TtvLOGyulesVHITaggyules(&window);
        stripe->SetNodeHandler(MeetingOf(*file));
        stripe->AssignControls();
        // Sized only after binding, so the window fits the stripe as it stands with its element.
        window.resize(stripe->width(), stripe->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(stripe->width(), 666);
        // Faults are gathered before the check, so one run reports them together. Overlaps are
        // then looked for inside each embedded stripe separately.
        QStringList faults = test::ClippedCaptions(stripe) + test::OverlappingControls(stripe);
        for (QWidget *child : stripe->findChildren<QWidget *>())
            if (auto *inner = dynamic_cast<TtvStripe *>(child))
                faults += test::OverlappingControls(inner);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The file is named after the class without its namespaces: the part after the last colon
        // of tv::founding::view::TtvLOGyulesKozGyules gives TtvLOGyulesKozGyules.png. A picture
        // that cannot be saved fails the test.
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(window.grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u'/' + QString::fromLatin1(stripe->metaObject()->className()).section(u':', -1) + u".png"_s));
    }

    // A member's votes: the count takes whole numbers, the ratio two decimals; both are
    // written into the member's element, and unbinding lets go of both.
    void memberVotes()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        auto *member = static_cast<TKFTTag *>(file->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag->Items(0));
        QWidget window;
        auto *panel = new TtvLOGyulesSzavazat(&window);
        panel->SetNodeHandler(member->Szavazat);
        panel->AssignControls();
        window.show();
        QCOMPARE(panel->Szavazat(), member->Szavazat);
        // The count drops the comma, so "3,5" becomes 35. The ratio holds five characters, so
        // "12,345" stops at "12,34", which is stored with a decimal point as 12.34.
        QTest::keyClicks(panel->tvneSzavazatszam, u"3,5"_s);
        QTest::keyClicks(panel->tvneSzavazatiArany, u"12,345"_s);
        QCOMPARE(member->Szavazat->SzavazatSzám->XMLNode().Text(), u"35"_s);
        QCOMPARE(member->Szavazat->SzavazatiArány->XMLNode().Text(), u"12.34"_s);
        QCOMPARE(panel->tvneSzavazatiArany->maxLength(), 5);
        panel->UnassignControls();
        QVERIFY(!panel->Szavazat());
        // Checked from the element's side: a control pointer left here would outlive the binding.
        QVERIFY(member->Szavazat->SzavazatSzám->XMLInputControl() == nullptr);
        QVERIFY(member->Szavazat->SzavazatiArány->XMLInputControl() == nullptr);
    }
};

QTEST_MAIN(TestUtv4LOGyules)
#include "tst_Utv4LOGyules.moc"
