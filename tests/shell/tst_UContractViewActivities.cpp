/*
 * Drives the activity chapters of a model contract through the real main window, with only
 * messages and dialogs answered by scripted services. init() builds a new window for each test;
 * cleanup() destroys it and then checks that no scripted dialog answer is left unused. Where a
 * test needs a company request, it opens that first and the contract beside it, then moves the
 * focus into an activity panel with Enter(), which is what can bring up the copy bar. View(),
 * Chapter() and Contract() look their objects up again at every call and need an open contract to
 * be of use.
 */
#include "ShellFakes.h"
#include "TestSupport.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UVisualSZMDoc.h"
#include "contract/view/Utv4SZM_Tevekenysegi_kor.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/editor/Utv4TEAORPicker.h"
#include "core/editor/Utv4TEAORToolbar.h"
#include "core/model/UsrMessages.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "shell/UContractView.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace tv::shell;
using namespace tv::test;
using namespace Qt::StringLiterals;

// The activity chapters of a model contract in the real frame: the copy bar beside a
// new-company registration, the picker's offer, the letters and the printed codes.
class TestUContractViewActivities : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    // Registered from initTestCase() to cleanupTestCase(). A test queues its answer before the
    // step that opens the dialog.
    TScriptedDialogService FDialogs;
    QTemporaryDir FHome;
    std::unique_ptr<TForm1> FWindow;

    // Null while there is no frame or no contract page in it. Chapter() and Contract() use the
    // result unchecked, so they may be called only with a contract open.
    TtvVisualSZMDoc *View() const
    {
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        auto *page = frame ? qobject_cast<TtvContractView *>(frame->tvVisualSZMDoc()) : nullptr;
        return page ? page->tvVisualSZMDoc() : nullptr;
    }
    // Finds the chapter by its base class, so the same lookup works for every contract type tested
    // here. The first match wins.
    TtvSZMTevekenysegiKorBase *Chapter() const
    {
        for (TtvStripe *panel : View()->ChapterPanels())
            if (auto *chapter = dynamic_cast<TtvSZMTevekenysegiKorBase *>(panel))
                return chapter;
        return nullptr;
    }
    TSzerződésminta *Contract() const { return View()->Szerződésminta(); }
    // Puts the focus into the panel's name field, as a user entering the panel would, and reports
    // whether it arrived there.
    bool Enter(TtvSZM_Tevekenysegi_kor_panel *Panel)
    {
        // The paper places its bands itself: it is scrolled, not asked to show a widget.
        QWidget *port = View()->Paper()->viewport();
        QScrollBar *scroll = View()->Paper()->verticalScrollBar();
        // The field's top edge measured from the top of the visible area: negative when it lies
        // above, past the port's height when below.
        const int y = Panel->tvMemo1->mapTo(port, QPoint(0, 0)).y();
        // Scrolls only when the field is not wholly in view, and then brings its top to the
        // middle. With a port 600 high, the bar at 0 and y at 1000, the new value is 0 + 1000 -
        // 300 = 700, which leaves the field at 300.
        if (y < 0 || y + Panel->tvMemo1->height() > port->height())
            scroll->setValue(scroll->value() + y - port->height() / 2);
        Panel->tvMemo1->setFocus();
        // Events run during the wait, so the focus change and what it sets off can take place.
        return QTest::qWaitFor([Panel] { return Panel->tvMemo1->hasFocus(); });
    }
    // Opens a registration and fills its activities from two parallel lists: index 0 is the main
    // activity, the others are further ones. Names needs an entry for each further code, as at(i)
    // is used on both.
    void NewRegistrationWith(const QStringList &Codes, const QStringList &Names)
    {
        FWindow->ÚjBejegyzés(7);
        auto *registration = dynamic_cast<request::TCégbejegyzésiKérelem *>(
            FWindow->tvVisualDocument()->tvVisualFirmDoc()->ModelRoot());
        QVERIFY(registration);
        request::TRovat_09 *section = registration->ÁltalánosAdatok->Rovat_09;
        // The main activity, then the further ones.
        section->Alrovat1->TEÁOR25->SetLeafText(Codes.value(0));
        section->Alrovat1->TevékenységiKörMegnevezés->SetLeafText(Names.value(0));
        // The section is extended until it has one item for every code but the first: four codes
        // need three items, and code i goes into item i - 1.
        while (section->Alrovatok().size() < Codes.size() - 1)
            section->ContinueLastAlrovat();
        for (int i = 1; i < Codes.size(); ++i) {
            auto *item = dynamic_cast<request::TAlrovat_09 *>(section->Alrovatok().at(i - 1));
            QVERIFY(item);
            item->TEÁOR25->SetLeafText(Codes.at(i));
            item->TevékenységiKörMegnevezés->SetLeafText(Names.at(i));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpMainWindowTest(&FMessages);
        StartUpCodeLists();
        // Set once the startup is done and taken back first in cleanupTestCase(), so the shutdown
        // runs in the reverse order.
        SetDialogService(&FDialogs);
    }
    void cleanupTestCase()
    {
        SetDialogService(nullptr);
        ShutDownCodeLists();
        ShutDownMainWindowTest();
    }
    void init()
    {
        FMessages.Clear();
        FWindow = std::make_unique<TForm1>();
        FWindow->resize(1200, 900);
        FWindow->show();
        FWindow->activateWindow();
        // A widget has keyboard focus only in the active window, so Enter() would fail without
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    }
    void cleanup()
    {
        // Any of the three views may be missing, depending on what the test opened.
        if (TtvVisualDocument *frame = FWindow->tvVisualDocument())
            for (TtvDocumentView *v : {frame->tvVisualFirmDoc(), frame->tvVisualSZMDoc(), frame->tvVisualLODoc()})
                if (v)
                    v->StoreCurrentXML();
        // The window goes before the check, so that a dialog raised while it closes is counted as
        // well.
        FWindow.reset();
        QVERIFY(FDialogs.Exhausted());
    }

    void pickerOffersWhatTheContractLacks()
    {
        // 4120 is entered twice on purpose: the offer has to list it once.
        NewRegistrationWith({u"6201"_s, u"6202"_s, u"4120"_s, u"4120"_s},
                            {u"Számítógépes programozás"_s, u"Információtechnológiai szaktanácsadás"_s,
                             u"Lakó- és nem lakó épület építése"_s, u"Lakó- és nem lakó épület építése"_s});
        FWindow->ÚjSzerződésminta(tvSZMKft);
        QVERIFY(View());
        TCégTevékenységiKöre *activities = Contract()->ÁltalánosAdatok->CégTevékenységiKöre;
        // The main activity equals the first; the second is held under another name.
        activities->Főtevékenység->TEÁOR_08->SetLeafText(u"6201"_s);
        activities->Főtevékenység->TevékenységiKörMegnevezés->SetLeafText(u"Számítógépes programozás"_s);
        auto *further = dynamic_cast<TAlrovat_CégTevékenységiKöre *>(activities->Felsorolás->GetAlrovat(0));
        further->TEÁOR_08->SetLeafText(u"6202"_s);
        further->TevékenységiKörMegnevezés->SetLeafText(u"Tanácsadás"_s);

        TtvSZMTevekenysegiKorBase *chapter = Chapter();
        QVERIFY(chapter);
        auto *row = qobject_cast<TtvSZMRS_tevekenysegi_kor *>(chapter->Container()->RepeatStripes().value(0));
        QVERIFY(row);
        // The bar is asked for only after the panel has been entered, since entering is what
        // creates it.
        QVERIFY(Enter(row->Panel()));
        TtvTEAORToolbar *bar = row->Panel()->TEAORToolbar();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        // With TV_SHOT_DIR set, a picture of the window is saved into that folder, and a failed
        // save fails the test.
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(FWindow->grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u"/kft-contract-activity-toolbar.png"_s));
        // The bar stands on the panel's top edge.
        QCOMPARE(bar->mapToGlobal(QPoint(0, bar->height())).y(), row->Panel()->mapToGlobal(QPoint(0, 0)).y());

        QStringList offered;
        // Both flags start at the opposite of what is expected, so the checks fail if the callback
        // never runs.
        bool okBefore = true;
        bool okAfter = false;
        FDialogs.Answer([&](QDialog &d) {
            auto &picker = dynamic_cast<TtvTEAORPicker &>(d);
            offered = picker.tvEditWithList1->Lines();
            okBefore = picker.Button1->isEnabled();
            picker.tvEditWithList1->SetText(offered.value(1));
            okAfter = picker.Button1->isEnabled();
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(bar->sbtnLaunchTEAORPicker, Qt::LeftButton);
        QTRY_VERIFY(FDialogs.Exhausted());
        // 6201 is missing because the contract has the same code and name. 6202 is offered because
        // its name there differs, and 4120 because it is absent. The order follows the codes, not
        // the request, where 6202 comes first.
        QCOMPARE(offered, (QStringList{u"4120 Lakó- és nem lakó épület építése"_s,
                                       u"6202 Információtechnológiai szaktanácsadás"_s}));
        QVERIFY(!okBefore);
        QVERIFY(okAfter);
        // The copy went into the row that was entered, code and name.
        QCOMPARE(further->TEÁOR_08->XMLNode().Text(), u"6202"_s);
        // The row had 6202 under the name Tanácsadás; the copy overwrites that name in the XML,
        // and the field on the paper shows it too.
        QCOMPARE(further->TevékenységiKörMegnevezés->XMLNode().Text(), u"Információtechnológiai szaktanácsadás"_s);
        QCOMPARE(row->Panel()->tvMemo1->toPlainText(), u"Információtechnológiai szaktanácsadás"_s);
    }

    void barFollowsThePaperAndGoesOnExit()
    {
        NewRegistrationWith({u"6201"_s}, {u"Számítógépes programozás"_s});
        // The paper of a Zrt is long enough to scroll the chapter out of sight.
        FWindow->ÚjSzerződésminta(tvSZMZrt);
        TtvSZMTevekenysegiKorBase *chapter = Chapter();
        QVERIFY(chapter);
        TtvSZM_Tevekenysegi_kor_panel *main = chapter->MainPanel();
        QVERIFY(Enter(main));
        // A QPointer turns null when its object is deleted, which lets the test tell a hidden bar
        // from a destroyed one.
        QPointer<TtvTEAORToolbar> bar = main->TEAORToolbar();
        QVERIFY(bar);
        QScrollBar *scroll = View()->Paper()->verticalScrollBar();
        const int top = bar->y();
        const int before = scroll->value();
        scroll->setValue(before + 20);
        // Makes sure the scroll range did not cut the step short; otherwise the comparison of
        // positions below would mean nothing.
        QCOMPARE(scroll->value(), before + 20);
        QCOMPARE(bar->y(), top - 20);
        QVERIFY(bar->isVisible());
        // Scrolled out of sight, the bar hides; back, it shows again.
        const int below = scroll->value() + main->mapTo(View()->Paper()->viewport(), QPoint(0, main->height())).y();
        // below is the scroll value at which the panel's bottom edge meets the top of the
        // viewport. With the bar at 100 and that edge at 250 it is 350, and 355 puts the edge 5
        // pixels above the visible area.
        scroll->setValue(below + 5);
        QCOMPARE(scroll->value(), below + 5);
        // Out of sight the bar is hidden but still exists, so that it can return to the same
        // place.
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        scroll->setValue(before);
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->y(), top);
        // The close box hides it until the next entry.
        QTest::mouseClick(bar->btnClose, Qt::LeftButton);
        QVERIFY(!bar->isVisible());
        // Scrolling shows again a bar that was only out of sight, so this small step checks that a
        // closed one stays closed.
        scroll->setValue(scroll->value() + 1);
        QVERIFY(!bar->isVisible());
        // Leaving the panel takes it away.
        auto *row = qobject_cast<TtvSZMRS_tevekenysegi_kor *>(chapter->Container()->RepeatStripes().value(0));
        QVERIFY(row);
        QVERIFY(Enter(row->Panel()));
        // The old bar may be deleted only after events have run, hence the wait. The panel entered
        // now has a bar of its own.
        QTRY_VERIFY(!bar);
        QVERIFY(row->Panel()->TEAORToolbar());
        QVERIFY(row->Panel()->TEAORToolbar()->isVisible());
    }

    // The same steps as with a registration, but beside a change request no bar is created at all.
    void noBarBesideAChangeRequest()
    {
        FWindow->ÚjVáltozás(7);
        FWindow->ÚjSzerződésminta(tvSZMZrt);
        QVERIFY(Enter(Chapter()->MainPanel()));
        QCOMPARE(Chapter()->MainPanel()->TEAORToolbar(), nullptr);
    }

    // The request closes while the bar stands: the click reads nothing of it.
    void requestClosedWhileTheBarStands()
    {
        NewRegistrationWith({u"6201"_s}, {u"Számítógépes programozás"_s});
        FWindow->ÚjSzerződésminta(tvSZM1szKft);
        TtvSZM_Tevekenysegi_kor_panel *main = Chapter()->MainPanel();
        QVERIFY(Enter(main));
        TtvTEAORToolbar *bar = main->TEAORToolbar();
        QVERIFY(bar);
        // Not saved.
        FMessages.SetNextAnswer(idNo);
        // Closing asks about the unsaved request, and the answer queued above is no. The contract
        // beside it stays open.
        QVERIFY(FWindow->tvVisualDocument()->CloseTVDocument());
        QVERIFY(!FWindow->tvVisualDocument()->IsTVDocumentOpen());
        // Called directly instead of by a click on the bar. No dialog answer is queued, because no
        // picker should open: the bar hides and the contract's code stays empty.
        main->LaunchTEAORPicker();
        QVERIFY(FDialogs.Exhausted());
        QVERIFY(!bar->isVisible());
        QCOMPARE(Contract()->ÁltalánosAdatok->CégTevékenységiKöre->Főtevékenység->TEÁOR_08->XMLNode().Text(),
                 QString());
    }

    void kftRowsAreLetteredFromTwoOn()
    {
        FWindow->ÚjSzerződésminta(tvSZMKft);
        TtvSZMTevekenysegiKorBase *chapter = Chapter();
        QVERIFY(chapter);
        TtvRepeatStripeContainer *rows = chapter->Container();
        // Gives the letter a row shows, or an empty string if its label is hidden or absent.
        // isVisibleTo() looks only at the label within its panel, so the answer does not depend on
        // where the paper is scrolled.
        const auto letter = [rows](int Index) {
            auto *row = qobject_cast<TtvSZMRS_tevekenysegi_kor *>(rows->RepeatStripes().value(Index));
            auto *panel = row ? qobject_cast<TtvSZM_Tevekenysegi_kor_panel_numbered *>(row->Panel()) : nullptr;
            return panel && panel->tvlblNumbering->isVisibleTo(panel) ? panel->tvlblNumbering->text() : QString();
        };
        QCOMPARE(rows->RepeatStripes().size(), 1);
        QCOMPARE(letter(0), QString());
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        // The row appears, and goes again further down, only after events have run, so the count
        // is polled before the letters are read.
        QTRY_COMPARE(rows->RepeatStripes().size(), 2);
        QCOMPARE(letter(0), u"a)"_s);
        QCOMPARE(letter(1), u"b)"_s);
        // The name starts right after its letter.
        auto *second = qobject_cast<TtvSZMRS_tevekenysegi_kor *>(rows->RepeatStripes().at(1));
        auto *panel = qobject_cast<TtvSZM_Tevekenysegi_kor_panel_numbered *>(second->Panel());
        // The field begins 3 pixels after the label's right edge: a label at x 10 and 12 wide puts
        // it at 25.
        QCOMPARE(panel->tvMemo1->x(), panel->tvlblNumbering->x() + panel->tvlblNumbering->width() + 3);
        // The first row is deleted, so the one left is the former b), and alone it carries no
        // letter.
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnDelete(), Qt::LeftButton);
        QTRY_COMPARE(rows->RepeatStripes().size(), 1);
        QCOMPARE(letter(0), QString());
    }

    void codesPrintOnlyOutsideTheKftTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("prints");
        QTest::newRow("Bt") << int(tvSZMBt) << true;
        QTest::newRow("Kkt") << int(tvSZMKkt) << true;
        QTest::newRow("Zrt") << int(tvSZMZrt) << true;
        QTest::newRow("1szZrt") << int(tvSZM1szZrt) << true;
        QTest::newRow("Ec") << int(tvSZMEc) << true;
        QTest::newRow("Kft") << int(tvSZMKft) << false;
        QTest::newRow("1szKft") << int(tvSZM1szKft) << false;
    }
    void codesPrintOnlyOutsideTheKftTypes()
    {
        QFETCH(int, type);
        QFETCH(bool, prints);
        FWindow->ÚjSzerződésminta(type);
        TtvSZMTevekenysegiKorBase *chapter = Chapter();
        QVERIFY(chapter);
        // The hint exists just in the contract types whose codes can print, so its presence has to
        // match the column.
        QWidget *hint = chapter->findChild<QWidget *>(u"Label1"_s);
        QCOMPARE(hint != nullptr, prints);
        // Switching printing on affects the main panel and the rows alike, but in the two Kft
        // types the codes stay unprintable.
        FWindow->tvVisualDocument()->SZMSetPrintTEAOR(true);
        QCOMPARE(chapter->MainPanel()->tvTEAOR1->Printable(), prints);
        auto *row = qobject_cast<TtvSZMRS_tevekenysegi_kor *>(chapter->Container()->RepeatStripes().value(0));
        QVERIFY(row);
        QCOMPARE(row->Panel()->tvTEAOR1->Printable(), prints);
        // The hint shows only while printing is off. isHidden() asks about the hint itself and not
        // its parents, so the scroll position does not matter.
        if (hint)
            QVERIFY(hint->isHidden());
        FWindow->tvVisualDocument()->SZMSetPrintTEAOR(false);
        QVERIFY(!chapter->MainPanel()->tvTEAOR1->Printable());
        if (hint)
            QVERIFY(!hint->isHidden());
    }
};

QTEST_MAIN(TestUContractViewActivities)
#include "tst_UContractViewActivities.moc"
