// The management panels in the view: the Zrt's and the sole proprietorship's choice of
// branch, the questions before a branch's data goes, the managers' rows, the chief
// executive, the right of representation, and a partner's management.

#include "tst_Utv4LOVezetesFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOVezetes.h"
#include "founding/view/Utv4LOVezetesUgyvezetes.h"
#include "founding/view/Utv4LO_CommonMegbizatas.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"
#include "founding/view/Utv4LO_CommonMegbizott.h"
#include "founding/view/Utv4LO_CommonSzemely.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include <QPointer>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The questions are compared whole, blank line and \r\n included, so a change of wording in the
// program has to be repeated in these constants.
const QString SAllManagers =
    u"Figyelem!\r\n\r\nAz összes ügyvezető adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;
const QString SChiefExecutive =
    u"Figyelem!\r\n\r\nA vezérigazgató adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;
const QString SMemberMandate =
    u"Figyelem!\r\n\r\nA tag megbízatásának adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;

// Appends after the last item until Count is reached and never shortens the list. The sequence
// must already hold an item, because with none the index would be -1. From one item to three, the
// loop runs twice.
void Grow(TNamedSequence *Sequence, int Count)
{
    while (Sequence->Count() < Count)
        Sequence->AddNewItemAfter(Sequence->Items(Sequence->Count() - 1));
}

// Count managing directors, each a natural person with a name.
void FillManagers(TNamedSequence *Managers, int Count)
{
    Grow(Managers, Count);
    for (int i = 0; i < Count; ++i) {
        auto *manager = static_cast<TMegbízott *>(Managers->Items(i));
        manager->SetSzemélyTípus(sztTermészetesSzemély);
        // Names count from 1, so item 0 becomes "Ügyvezető 1". A name is enough to make a manager
        // count as data, and so to bring up the question before it is removed.
        manager->TermészetesSzemély->Név->SetLeafText(u"Ügyvezető %1"_s.arg(i + 1));
    }
}

// Scrolls first, so that the button lies in the visible part when the click is sent, and validates
// afterwards, so that callers can read stripes, positions and frames at once. The click may free
// the stripe the button sits on, so Button is not touched again.
void Click(TLOView &V, QWidget *Button)
{
    V.View.ScrollInView(Button);
    QTest::mouseClick(Button, Qt::LeftButton);
    V.Validate();
}

} // namespace

// The Zrt and sole proprietorship panels have a 25 pixel line of radio buttons with the chosen
// branch's stripe below. The stripe getters return null while their branch is not shown, so the
// tests read the choice from three places: the buttons, these pointers and the model. Views are
// built per test, some with a lambda that fills the model to stand for a loaded document; the
// temporary home and the start-up are shared.
class TestUtv4LOVezetes final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This test program has its own temporary home, set before the start-up; a failure here
        // stops the run before any test function.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // Nothing chosen: the frame round the two buttons, once the chapter shows its status.
    void zrtWithNothingChosenShowsTheFrame()
    {
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOVezetesZrtUgyvezetes>();
        QVERIFY(panel);
        TZRTÜgyvezetés *e = v.Root()->ZrtAlapszabály->ÜgyvezetésKépviselet;
        QCOMPARE(panel->ZrtÜgyvezetés(), e);
        // With no branch chosen the panel is just the line of buttons.
        QCOMPARE(panel->height(), 25);
        // Whether the frame shows at first is not fixed here; it only has to agree with the node's
        // own flag.
        QCOMPARE(Shown(panel->shpUgyvezetesTipusHiba), e->StatusDisplayEnabled());
        // The flag is set directly on the node, so the node is then told of a change by hand, and
        // Validate carries it through to the panel.
        e->SetStatusDisplayEnabled(true);
        e->ChildNodeChanged();
        v.Validate();
        QVERIFY(Shown(panel->shpUgyvezetesTipusHiba));
        QCOMPARE(panel->shpUgyvezetesTipusHiba->Pen().color(), QColor(Qt::red));
        QCOMPARE(e->State(), tvsError);
        Click(v, panel->tvrbUgyvezeto);
        QVERIFY(!Shown(panel->shpUgyvezetesTipusHiba));
        QCOMPARE(e->ÜgyvezetőTípus(), utÜgyvezető);
        QVERIFY(panel->UgyvezetoStripe());
        QCOMPARE(panel->UgyvezetoStripe()->y(), 25);
        // Choosing the managers' branch makes one manager required. The opposite choice lowers
        // this minimum to 0, as switchingFromThreeManagersAsks shows.
        QCOMPARE(e->Ügyvezető->MinOccurrences(), 1);
    }

    // Three filled-in managers: choosing the chief executive asks once; No keeps all, Yes
    // leaves one empty, optional manager and shows the chief executive's panel.
    void switchingFromThreeManagersAsks()
    {
        // The message service is declared before the view, so it is still there while the view is
        // being destroyed.
        TLOMessages m;
        TLOView v(tlotZrtAlapszabály, [](TLétesítőOkirat *Root) {
            FillManagers(Root->ZrtAlapszabály->ÜgyvezetésKépviselet->Ügyvezető, 3);
        });
        auto *panel = v.Panel<TtvLOVezetesZrtUgyvezetes>();
        TZRTÜgyvezetés *e = v.Root()->ZrtAlapszabály->ÜgyvezetésKépviselet;
        // Nobody has clicked yet: the managers found in the document are enough to select the
        // branch and build its three rows.
        QVERIFY(panel->UgyvezetoStripe());
        QVERIFY(panel->tvrbUgyvezeto->Checked());
        QCOMPARE(panel->UgyvezetoStripe()->Container()->RowCount(), 3);
        // A copy of the whole text is kept, so that answering No can be shown to change nothing
        // anywhere in the document.
        const QString before = v.XML();

        m.Service.SetNextAnswer(idNo);
        Click(v, panel->tvrbVezerigazgato);
        QCOMPARE(m.Texts(), QStringList{SAllManagers});
        QCOMPARE(m.Service.Messages()[0].Icon, miWarning);
        // No is the default button, so confirming without reading keeps the data.
        QCOMPARE(m.Service.Messages()[0].DefaultButton, int(idNo));
        QCOMPARE(v.XML(), before);
        QCOMPARE(e->Ügyvezető->Count(), 3);
        // A click on a radio button checks it by itself, so after No the panel has to move the
        // mark back to the managers.
        QVERIFY(panel->tvrbUgyvezeto->Checked());
        QVERIFY(!panel->tvrbVezerigazgato->Checked());
        QVERIFY(!panel->VezerigazgatoStripe());
        QCOMPARE(e->ÜgyvezetőTípus(), utÜgyvezető);

        m.Service.SetNextAnswer(idYes);
        Click(v, panel->tvrbVezerigazgato);
        // One question for each of the two attempts: three managers do not lead to three
        // questions.
        QCOMPARE(m.Texts().size(), 2);
        // A minimum of 0 does not mean an empty list. The count goes from 3 to 1, and the item
        // that stays is neither changed nor mandatory.
        QCOMPARE(e->Ügyvezető->Count(), 1);
        QCOMPARE(e->Ügyvezető->MinOccurrences(), 0);
        QVERIFY(!e->Ügyvezető->Items(0)->Changed());
        QVERIFY(!e->Ügyvezető->Items(0)->Mandatory());
        QVERIFY(!panel->UgyvezetoStripe());
        QVERIFY(panel->VezerigazgatoStripe());
        // The new stripe takes the place of the old one, right under the buttons, instead of being
        // stacked below it.
        QCOMPARE(panel->VezerigazgatoStripe()->y(), 25);
        QCOMPARE(panel->height(), 25 + panel->VezerigazgatoStripe()->height());
        QVERIFY(panel->tvrbVezerigazgato->Checked());
        QCOMPARE(e->ÜgyvezetőTípus(), utVezérigazgató);
        QVERIFY(e->Vezérigazgató->Mandatory());
        // Nothing has been typed for the chief executive, yet the missing name is reported at
        // once, because choosing the branch made the node mandatory.
        QCOMPARE(ShownError(panel->VezerigazgatoStripe()->tvmemNev), u"A természetes személy nevének megadása kötelező."_s);
    }

    void leavingABranchWithDataAsks_data()
    {
        // The flag selects a whole scenario rather than a value, since the two documents have
        // different panels and model types.
        QTest::addColumn<bool>("soleProprietorship");
        QTest::newRow("the chief executive") << false;
        QTest::newRow("the sole proprietor's mandate") << true;
    }
    void leavingABranchWithDataAsks()
    {
        QFETCH(bool, soleProprietorship);
        TLOMessages m;
        m.Service.SetNextAnswer(idNo);
        if (!soleProprietorship) {
            TLOView v(tlotZrtAlapszabály, [](TLétesítőOkirat *Root) {
                // The name makes this branch hold data, so the panel opens with the chief
                // executive chosen and leaving it has something to lose.
                Root->ZrtAlapszabály->ÜgyvezetésKépviselet->Vezérigazgató->Név->SetLeafText(u"Nagy Éva"_s);
            });
            auto *panel = v.Panel<TtvLOVezetesZrtUgyvezetes>();
            QVERIFY(panel->tvrbVezerigazgato->Checked());
            Click(v, panel->tvrbUgyvezeto);
            QCOMPARE(m.Texts(), QStringList{SChiefExecutive});
            // The refused switch leaves the old stripe in place and builds no new one, so the two
            // pointers are checked together.
            QVERIFY(panel->VezerigazgatoStripe() && !panel->UgyvezetoStripe());
            QCOMPARE(v.Root()->ZrtAlapszabály->ÜgyvezetésKépviselet->Vezérigazgató->Név->NodeText(), u"Nagy Éva"_s);
        } else {
            TLOView v(tlotEgyéniCégAlapítóOkirat, [](TLétesítőOkirat *Root) {
                Root->EgyéniCégAlapítóOkirat->ÜgyvezetésKépviselet->Megbízatás->MegbízatásKezdete->SetLeafText(
                    u"2026-01-01"_s);
            });
            auto *panel = v.Panel<TtvLOVezetesECUgyvezetes>();
            QVERIFY(panel->tvrbTag->Checked());
            Click(v, panel->tvrbUgyvezeto);
            QCOMPARE(m.Texts(), QStringList{SMemberMandate});
            QVERIFY(panel->TagStripe() && !panel->UgyvezetoStripe());
            // The same click is repeated on the same panel with the other answer, which shows that
            // a refusal does not block a later switch.
            m.Service.SetNextAnswer(idYes);
            Click(v, panel->tvrbUgyvezeto);
            QVERIFY(!panel->TagStripe() && panel->UgyvezetoStripe());
            TECÜgyvezetés *e = v.Root()->EgyéniCégAlapítóOkirat->ÜgyvezetésKépviselet;
            // The mandate's node stays in the model after the switch; what goes is its content.
            QVERIFY(!e->Megbízatás->Changed());
            QCOMPARE(e->ÜgyvezetőTípus(), ecutÜgyvezető);
        }
    }

    // Loaded with both branches: both panels, the managers right below the member's, no
    // button chosen, and the model's error.
    void soleProprietorshipWithBothBranchesShowsBoth()
    {
        // Clicking does not lead here, because leaving a branch empties it. The state has to come
        // from the document, so the lambda fills both branches.
        TLOView v(tlotEgyéniCégAlapítóOkirat, [](TLétesítőOkirat *Root) {
            TECÜgyvezetés *e = Root->EgyéniCégAlapítóOkirat->ÜgyvezetésKépviselet;
            e->Megbízatás->MegbízatásKezdete->SetLeafText(u"2026-01-01"_s);
            FillManagers(e->Ügyvezető, 1);
        });
        auto *panel = v.Panel<TtvLOVezetesECUgyvezetes>();
        QVERIFY(panel->TagStripe() && panel->UgyvezetoStripe());
        QCOMPARE(panel->TagStripe()->y(), 25);
        // The stripes are stacked: the second begins where the first ends, and the panel's height
        // is the 25 pixel line plus both.
        QCOMPARE(panel->UgyvezetoStripe()->y(), panel->TagStripe()->y() + panel->TagStripe()->height());
        QCOMPARE(panel->height(), 25 + panel->TagStripe()->height() + panel->UgyvezetoStripe()->height());
        // With data in both branches neither button can stand for the document, so the choice is
        // left to the user.
        QVERIFY(!panel->tvrbTag->Checked() && !panel->tvrbUgyvezeto->Checked());
        TECÜgyvezetés *e = v.Root()->EgyéniCégAlapítóOkirat->ÜgyvezetésKépviselet;
        QCOMPARE(e->State(), tvsError);
        // Showing the conflict must not resolve it by dropping data: the date is still there.
        QCOMPARE(e->Megbízatás->MegbízatásKezdete->NodeText(), u"2026-01-01"_s);
    }

    // A Kft manager's right of representation is optional: no frame; a Zrt manager's is
    // mandatory: the frame, once the manager shows its status.
    void representationFrameFollowsWhetherTheRightIsMandatory()
    {
        {
            // The inner block ends the Kft view before the Zrt view is made, and lets both halves
            // use the same variable names.
            TLOView v(tlotKftTársaságiSzerződés);
            auto *panel = v.Panel<TtvLOVezetesKFTUgyvezetes>();
            QVERIFY(panel);
            // This panel has no line of branch buttons, so its height is that of a single
            // manager's row, 144.
            QCOMPARE(panel->height(), 144);
            TtvLOVezetesKFTUgyvezeto *director = panel->tvLORSVezetesKFTUgyvezeto->tvLOVezetesKFTUgyvezeto;
            QVERIFY(director->KFTÜgyvezető());
            // The manager does show its status, so the frame missing below is due to the right
            // being optional and not to a status kept quiet.
            QVERIFY(director->Megbízott()->StatusDisplayEnabled());
            QVERIFY(!director->tvLOVezetesKepviseletiJog->KépviseletiJog()->Mandatory());
            QVERIFY(!Shown(director->tvLOVezetesKepviseletiJog->shpKepviseletiJogHiba));
            // Choosing the natural person opens further fields and adds 89 pixels: the right's
            // line moves from 117 to 206, and the panel grows from 144 to 233.
            Click(v, director->tvLOCommonMegbizott->tvLOCommonSzemely->tvrbTermeszetesSzemely);
            QVERIFY(!Shown(director->tvLOVezetesKepviseletiJog->shpKepviseletiJogHiba));
            // The line moved below the grown person panel.
            QCOMPARE(director->tvLOVezetesKepviseletiJog->y(), 117 + 89);
            QCOMPARE(panel->height(), 144 + 89);
        }
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOVezetesZrtUgyvezetes>();
        // The managers' stripe does not exist until its branch is chosen, so this click must come
        // before the row is looked up.
        Click(v, panel->tvrbUgyvezeto);
        TtvLOVezetesUgyvezeto *director = panel->UgyvezetoStripe()->tvLORSVezetesUgyvezeto->tvLOVezetesUgyvezeto;
        TtvLOVezetesKepviseletiJog *line = director->tvLOVezetesKepviseletiJog;
        QVERIFY(line->KépviseletiJog()->Mandatory());
        QVERIFY(director->Ügyvezető()->StatusDisplayEnabled());
        QVERIFY(Shown(line->shpKepviseletiJogHiba));
        Click(v, line->tvrbEgyuttes);
        // The button writes its choice as text into the node, and with the node filled the frame
        // has nothing left to report.
        QCOMPARE(director->Ügyvezető()->KépviseletiJog->NodeText(), u"Együttes"_s);
        QVERIFY(!Shown(line->shpKepviseletiJogHiba));
    }

    // The managers' rows grow with the list; the composite's hook replaced the person's.
    void managersRowsFollowTheList()
    {
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOVezetesZrtUgyvezetes>();
        Click(v, panel->tvrbUgyvezeto);
        TtvLORepeatStripeContainer *rows = panel->UgyvezetoStripe()->tvLORSCVezetesUgyvezeto;
        QCOMPARE(rows->RowCount(), 1);
        // The container's handler is called directly, with the last row given as the one whose
        // button was pressed, so the new row lands at the end.
        rows->AddButtonClick(rows->LastChild());
        v.Validate();
        TZRTÜgyvezetés *e = v.Root()->ZrtAlapszabály->ÜgyvezetésKépviselet;
        QCOMPARE(e->Ügyvezető->Count(), 2);
        QCOMPARE(rows->RowCount(), 2);
        // The line of buttons and two rows: 25 + 2 * 144 = 313.
        QCOMPARE(panel->height(), 25 + 2 * 144);
        auto *second = static_cast<TtvLORSVezetesUgyvezeto *>(rows->RepeatStripes()[1]);
        QCOMPARE(second->tvLOVezetesUgyvezeto->Ügyvezető(), e->Ügyvezető->Items(1));
        // A row added later sets its hook just as the first one does. The next test checks the
        // other half, that the hook goes with the row.
        QVERIFY(second->tvLOVezetesUgyvezeto->Ügyvezető()->OnQueryState());
    }

    // Leaving the managers' branch frees its rows before any manager goes; the freed rows
    // keep no hook on the managers that remain. For the sanitizer.
    void leavingTheManagersFreesTheirRowsFirst()
    {
        TLOMessages m;
        m.Service.SetNextAnswer(idYes);
        TLOView v(tlotZrtAlapszabály, [](TLétesítőOkirat *Root) {
            FillManagers(Root->ZrtAlapszabály->ÜgyvezetésKépviselet->Ügyvezető, 2);
        });
        auto *panel = v.Panel<TtvLOVezetesZrtUgyvezetes>();
        // A QPointer turns null when its object is destroyed, so it can be tested after the click,
        // where a plain pointer would dangle.
        QPointer<TtvStripe> rows = panel->UgyvezetoStripe();
        Click(v, panel->tvrbVezerigazgato);
        QVERIFY(!rows);
        TZRTÜgyvezetés *e = v.Root()->ZrtAlapszabály->ÜgyvezetésKépviselet;
        // One manager outlives the rows. A hook left on it would lead into a freed row the next
        // time its state is asked.
        QVERIFY(!e->Ügyvezető->Items(0)->OnQueryState());
        // Changing the remaining manager and validating makes the model ask for states again,
        // which is the moment a leftover hook would be called.
        static_cast<TMegbízott *>(e->Ügyvezető->Items(0))->Megbízatás->MegbízatásTípusa->SetLeafText(u"Munkaviszony"_s);
        v.Validate();
    }

    // The chief executive: name, residence and the mandate under one display rule.
    void chiefExecutiveShowsPersonAndMandate()
    {
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOVezetesZrtUgyvezetes>();
        Click(v, panel->tvrbVezerigazgato);
        TtvLOVezetesVezerigazgato *ceo = panel->VezerigazgatoStripe();
        QCOMPARE(ceo->width(), 666);
        // The mandate lies below the person's lines, and the panel ends with it.
        QVERIFY(ceo->tvLOCommonMegbizatas->y() >= ceo->tvLOAILakcim->y() + ceo->tvLOAILakcim->height());
        // The height is compared with the mandate's lower edge, so neither a gap nor a cut-off
        // line can remain at the bottom.
        QCOMPARE(ceo->height(), ceo->tvLOCommonMegbizatas->y() + ceo->tvLOCommonMegbizatas->height());
        TypeText(ceo->tvmemNev, u"Szőke Álmos"_s);
        v.Validate();
        QCOMPARE(v.Root()->ZrtAlapszabály->ÜgyvezetésKépviselet->Vezérigazgató->Név->NodeText(), u"Szőke Álmos"_s);
        // Only the name was typed, yet the mandate's missing start date is framed: the mandate
        // does not wait for input of its own.
        QVERIFY(Shown(ceo->tvLOCommonMegbizatas->tvLOCommonMegbizatasIdeje->shpMegbizatasKezdeteHiba));
    }

    // A partner's management: the mandate and the right, shown by the partner's rule.
    void partnerManagementShowsMandateAndRight()
    {
        TLOView v(tlotBtTársaságiSzerződés);
        auto *member = static_cast<TBTTag *>(v.Root()->BtTársaságiSzerződés->Beltagok->Tag->Items(0));
        // The panel is placed in a plain host instead of the view. The host is declared after v,
        // so the panel is destroyed while the document still exists.
        QWidget host;
        host.resize(700, 200);
        auto *panel = new TtvLOVezetesBTUgyvezetes(&host);
        // The node is set before the controls are assigned, since the controls are bound to that
        // node's fields.
        panel->SetNodeHandler(member->Ügyvezetés);
        panel->AssignControls();
        host.show();
        // A single pass of events is enough, as this test sends mouse clicks and needs no keyboard
        // focus or active window.
        QApplication::processEvents();
        QCOMPARE(panel->size(), QSize(648, 112));
        // The right's line starts at 87 and the panel ends at 112, which leaves it the last 25
        // pixels.
        QCOMPARE(panel->tvLOVezetesKepviseletiJog->y(), 87);
        QCOMPARE(panel->BTÜgyvezetés(), member->Ügyvezetés);
        // The mandate does not decide by itself when to show its status; it follows the management
        // node, whose rule is checked next.
        QVERIFY(!panel->tvLOCommonMegbizatas->OwnStatusDisplay());
        QCOMPARE(member->Ügyvezetés->StatusDisplayEnabled(),
                 member->Ügyvezetés->Mandatory() || member->Ügyvezetés->Changed());
        // The test clicks directly, because the helper would scroll the view and this button is
        // not in it.
        QTest::mouseClick(panel->tvLOVezetesKepviseletiJog->tvrbOnallo, Qt::LeftButton);
        v.Validate();
        QCOMPARE(member->Ügyvezetés->Képviselet->NodeText(), u"Önálló"_s);
        // The click changed the node, so by the rule checked above the status must now be on,
        // whether or not the management is mandatory.
        QVERIFY(member->Ügyvezetés->StatusDisplayEnabled());
        // The frame appears on the mandate although the click went to the right of representation:
        // one change turns on the status for both parts.
        QVERIFY(Shown(panel->tvLOCommonMegbizatas->tvLOCommonMegbizatasIdeje->shpMegbizatasKezdeteHiba));
        // A Kkt panel takes only a Kkt member's management.
        TtvLOVezetesKKTUgyvezetes kkt;
        // A node of the wrong type is not cast blindly: the getter returns null, and a caller has
        // to expect that.
        kkt.SetNodeHandler(member->Ügyvezetés);
        QVERIFY(!kkt.KKTÜgyvezetés());
        panel->UnassignControls();
        // The management node and its child are both checked, because each had to be released:
        // they belong to the document and live on after the panel.
        QVERIFY(!member->Ügyvezetés->OnQueryState());
        QVERIFY(!member->Ügyvezetés->Képviselet->OnQueryState());
    }

private:
    // Removed together with the test object, once the shut-down in cleanupTestCase is over.
    QTemporaryDir FHome;
};

// The macro supplies main. The include below it is needed because a class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestUtv4LOVezetes)
#include "tst_Utv4LOVezetes.moc"
