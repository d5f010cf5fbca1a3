/*
 * Opens a founding document beside a registration, beside a change request and alone, and looks at
 * the tool bar that the main activity's editor offers. In the first case the bar has to be there
 * and copy the registration's activity into the founding document; in the others it has to be
 * null. The tests move the focus into the editor with EnterMainActivity() before they read the
 * bar, and that takes the shown and active window which init() provides.
 */
#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4TEAORPicker.h"
#include "core/editor/Utv4TEAORToolbar.h"
#include "core/model/UsrMessages.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/view/UVisualLODoc.h"
#include "founding/view/Utv4LOTEAOR.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "shell/UFoundingView.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;
using namespace Qt::StringLiterals;

// The activity copy bar in the real frame: offered beside a new-company registration
// with its activity section, and only in the two Kft types.
class TestUFoundingViewActivities : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    TScriptedDialogService FDialogs;
    QTemporaryDir FHome;
    std::unique_ptr<TForm1> FWindow;

    // Null without a frame or without a founding document. The two helpers below use the result
    // unchecked, so they may be called only once such a document is open.
    founding::view::TtvVisualLODoc *View() const
    {
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        auto *page = frame ? qobject_cast<TtvFoundingView *>(frame->tvVisualLODoc()) : nullptr;
        return page ? page->tvVisualLODoc() : nullptr;
    }
    // The main activity's editor of the founding document.
    founding::view::TtvLOTEAORTevekenysegiKor *MainActivityEditor() const
    {
        // The chapter is found by its type among the stripes, not by position, so the same search
        // serves document types with different sections. Null means that no stripe is of that
        // type.
        for (TtvStripe *stripe : View()->Stripes())
            if (auto *chapter = dynamic_cast<founding::view::TtvLOTEAORTevekenysegiKorok *>(stripe))
                return chapter->tvLOTKFotevekenyseg;
        return nullptr;
    }
    // Focus arrives through the event loop, so it is waited for rather than read straight after
    // setFocus(). False means that the editor is missing or that the wait timed out; the scroll
    // comes first to bring the editor into view.
    bool EnterMainActivity()
    {
        founding::view::TtvLOTEAORTevekenysegiKor *editor = MainActivityEditor();
        if (!editor)
            return false;
        View()->ScrollInView(editor);
        editor->tvmemTevekenysegiKorMegnevezes->setFocus();
        return QTest::qWaitFor([editor] { return editor->tvmemTevekenysegiKorMegnevezes->hasFocus(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpMainWindowTest(&FMessages);
        StartUpCodeLists();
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
        // Without an active window no widget gets the keyboard focus, and EnterMainActivity()
        // would time out.
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    }
    void cleanup()
    {
        if (TtvVisualDocument *frame = FWindow->tvVisualDocument())
            for (TtvDocumentView *v : {frame->tvVisualFirmDoc(), frame->tvVisualSZMDoc(), frame->tvVisualLODoc()})
                if (v)
                    v->StoreCurrentXML();
        FWindow.reset();
        QVERIFY(FDialogs.Exhausted());
    }

    void besideANewCompanyRegistration()
    {
        FWindow->ÚjBejegyzés(7);
        auto *registration = dynamic_cast<request::TCégbejegyzésiKérelem *>(
            FWindow->tvVisualDocument()->tvVisualFirmDoc()->ModelRoot());
        QVERIFY(registration);
        // Code and name are stored in separate elements here; the picker later offers them joined
        // by a blank, as "6210 Számítógépes programozás".
        request::TAlrovat_09 *main = registration->ÁltalánosAdatok->Rovat_09->Alrovat1;
        main->TEÁOR25->SetLeafText(u"6210"_s);
        main->TevékenységiKörMegnevezés->SetLeafText(u"Számítógépes programozás"_s);
        FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
        QVERIFY(View());
        founding::TKftTársaságiSzerződés *filled = View()->LétesítőOkirat()->KftTársaságiSzerződés;
        filled->ÁltalánosAdatok->Cégnév->SetLeafText(u"Minta Kft."_s);
        filled->TevékenységiKörök->TovábbiTevékenység->Items(0)->SetLeafText(u"Lakó- és nem lakó épület építése"_s);
        filled->MűködésIdőtartama->Határozatlan->SetLeafText(u"true"_s);
        QVERIFY(EnterMainActivity());
        TtvTEAORToolbar *bar = MainActivityEditor()->TEAORToolbar();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->parentWidget(), static_cast<QWidget *>(View()));
        // A picture is taken only when the variable is set and not empty. The folder has to exist
        // already, since saving an image does not create it.
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(FWindow->grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u"/kft-activity-toolbar.png"_s));

        QStringList offered;
        // Runs when the picker opens: it copies the offered lines out, enters the first and
        // accepts. With an empty list value(0) gives an empty string instead of failing, so the
        // comparison below reports the real contents. The cast to a reference throws if some other
        // dialog turns up.
        FDialogs.Answer([&offered](QDialog &d) {
            auto &picker = dynamic_cast<TtvTEAORPicker &>(d);
            offered = picker.tvEditWithList1->Lines();
            picker.tvEditWithList1->SetText(offered.value(0));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(bar->sbtnLaunchTEAORPicker, Qt::LeftButton);
        // Waits for the answer to be used, so the test also holds if the picker opens after the
        // click has returned.
        QTRY_VERIFY(FDialogs.Exhausted());
        QCOMPARE(offered, QStringList{u"6210 Számítógépes programozás"_s});
        founding::TKftTársaságiSzerződés *kft = View()->LétesítőOkirat()->KftTársaságiSzerződés;
        // The name alone reaches the document: of "6210 Számítógépes programozás" the code is
        // dropped.
        QCOMPARE(kft->TevékenységiKörök->Főtevékenység->XMLNode().Text(), u"Számítógépes programozás"_s);
    }

    void notBesideAChangeRequest()
    {
        FWindow->ÚjVáltozás(7);
        FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
        QVERIFY(EnterMainActivity());
        QCOMPARE(MainActivityEditor()->TEAORToolbar(), nullptr);
    }

    // The single-member type is one of the two Kft types, so here it is the absent request that
    // rules the bar out.
    void notWithoutARequest()
    {
        FWindow->ÚjLétesítőOkirat(tlotEgyszemélyesKftAlapítóOkirat);
        QVERIFY(EnterMainActivity());
        QCOMPARE(MainActivityEditor()->TEAORToolbar(), nullptr);
    }

    // The request comes from the same call as in besideANewCompanyRegistration(), but the founding
    // document is of another type. Entering the activity has to succeed first, so the null bar is
    // not the result of a missing editor.
    void notInAZrt()
    {
        FWindow->ÚjBejegyzés(7);
        FWindow->ÚjLétesítőOkirat(tlotZrtAlapszabály);
        QVERIFY(EnterMainActivity());
        QCOMPARE(MainActivityEditor()->TEAORToolbar(), nullptr);
    }
};

QTEST_MAIN(TestUFoundingViewActivities)
#include "tst_UFoundingViewActivities.moc"
