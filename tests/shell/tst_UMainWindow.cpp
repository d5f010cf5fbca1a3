/*
 * Tests the main window as a whole: its menus, tool bar, start page and start-up, and the way it
 * opens, saves and closes requests, model contracts and founding documents. Documents live in a
 * frame that is created when first needed and is gone once the last one is closed, so tests ask
 * tvVisualDocument() again after such steps. Message boxes and dialogs are answered from queues,
 * filled before the command that raises them. Where a view would get in the way, SetViewCreator()
 * puts a stub in its place. init() removes the stored profiles before it builds a new window, so
 * no representative is chosen at the start.
 */
#include "PlainDocumentView.h"
#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/clients/ClientBase.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/StoredSettings.h"
#include "core/model/Startup.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "request/RequestStartup.h"
#include "request/view/RequestViewStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"
#include "core/editor/UDialogService.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4AddressPicker.h"
#include "core/editor/Utv4PickLines.h"
#include "request/view/Utv4ClientBaseForm.h"
#include "request/view/Utv4ClientBaseNTForm.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Stripe.h"
#include "contract/SZMFiles.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/view/UVisualLODoc.h"
#include "shell/MRUfiles.h"
#include "contract/view/UVisualSZMDoc.h"
#include "shell/UContractView.h"
#include "net/UTVHost.h"
#include "shell/UFoundingView.h"
#include "shell/UDelayedPoster.h"
#include "shell/ULawyerHandling.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/URequestView.h"
#include "shell/UVisualDocument.h"
#include "shell/UWizard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

using namespace tv;
using namespace tv::shell;
using namespace tv::net;
using namespace tv::test;

Q_DECLARE_METATYPE(tv::TDocumentType)

namespace {

// A document of the given kind written into the folder.
QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &xml)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A test macro cannot be used in a function that returns a value, so a file that cannot be
    // written ends the whole run.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The file is flushed and closed when f goes out of scope, so the caller finds it complete.
    f.write(xml);
    return path;
}

// Changes the document as an edit would.
void Touch(TtvDocumentView *View)
{
    // A founding document is changed by an attribute on the element of its type. The other views
    // are changed through the representative's telephone number, so they must have that data
    // block, which is used unchecked.
    if (auto *lo = dynamic_cast<founding::TLétesítőOkirat *>(View->ModelRoot())) {
        lo->DocumentTypeElement()->XMLNode().SetAttribute(u"megjegyzés"_qs, u"1"_qs);
        return;
    }
    View->JogiKépviselőAdatai()->Telefon->XMLNode().SetText(u"+36 1 234 5678"_qs);
}

// Stores a complete profile under the settings' "Ügyvédek".
IXMLNode AddProfile(const QString &Name)
{
    const IXMLNode lawyer = LawyersNode().AddChild(u"Ügyvéd"_qs);
    lawyer.AddChild(u"Neve"_qs).SetText(Name);
    lawyer.AddChild(u"MunkáltatóNeve"_qs).SetText(u"Minta Ügyvédi Iroda"_qs);
    const IXMLNode office = lawyer.AddChild(u"IrodaCíme"_qs);
    office.AddChild(u"Irányítószám"_qs).SetText(u"1055"_qs);
    office.AddChild(u"Város"_qs).SetText(u"Budapest"_qs);
    office.AddChild(u"Utca"_qs).SetText(u"Kossuth Lajos tér"_qs);
    office.AddChild(u"Házszám"_qs).SetText(u"1"_qs);
    // Building and door are filled so that NewRequestWithRepresentative() can show that they do
    // not get into the request.
    office.AddChild(u"Épület"_qs).SetText(u"B"_qs);
    office.AddChild(u"Ajtó"_qs).SetText(u"12"_qs);
    const IXMLNode contact = lawyer.AddChild(u"Kapcsolat"_qs);
    contact.AddChild(u"Email"_qs).SetText(u"anna@example.hu"_qs);
    contact.AddChild(u"Telefon"_qs).SetText(u"+36 1 111 2222"_qs);
    lawyer.AddChild(u"KamaraiAzonosítóSzám"_qs).SetText(u"36061234"_qs);
    return lawyer;
}

void RemoveProfiles()
{
    LawyersNode().ChildNodes().Clear();
}

// ActionStates() walks through this list and not through a row's expectations, so an action is
// checked only if it is named here. One that is missing from the row must be disabled.
const QStringList AllStates = {
    u"ActFileNewCégnévfoglalás"_qs, u"ActFileNewSzerződésminta"_qs, u"ActFileSave"_qs, u"ActFileSaveAs"_qs,
    u"ActFileOpen"_qs, u"ActFileImport"_qs, u"ActFileDoImport"_qs, u"ActFileBeforePrint"_qs,
    u"ActFilePrintAPEH"_qs, u"ActFileClose"_qs, u"ActFileExit"_qs, u"ActLawyerLoad"_qs, u"ActOnlineDownload"_qs,
    u"ActOnlineNew"_qs, u"ActOnlineSaveAs"_qs, u"ActLawyerSelect"_qs, u"ActClientsSave"_qs, u"ActFileWebPreview"_qs,
};

// A page whose open refuses the file's version, as the version chains do once they have
// told the user.
class TRefusingView final : public tv::test::TPlainDocumentView
{
public:
    // Passes the request kind to its base whatever kind it is registered for; the tests need
    // nothing from it but the exception.
    explicit TRefusingView(QWidget *Parent) : TPlainDocumentView(TViewKind::Request, Parent) {}
    bool OpenFile(const QString &) override { throw EInvalidDocumentVersion(); }
};

// A request page that only records the extracts it is asked to convert.
class TImportRecordingView final : public TtvDocumentView
{
public:
    using TtvDocumentView::TtvDocumentView;
    // Creating and plain opening report failure, so a document can get into this page only by way
    // of the conversion below.
    bool NewEmptyDocument(int, TFirmTypeID) override { return false; }
    bool OpenFile(const QString &) override { return false; }
    // Success makes the frame count the page as an open request, which OpenExtract() checks
    // afterwards.
    bool OpenAndConvertFile(const QString &FileName) override
    {
        Converted.append(FileName);
        return true;
    }
    bool SaveFile() override { return false; }
    bool SaveFileAs() override { return false; }
    // Together with never being modified, this lets the page go without a question.
    bool CloseDocument() override { return true; }
    void Print() override {}
    void HandleEvents(bool) override {}
    IXMLDocument XMLDocument() const override { return IXMLDocument(); }
    QString FileName() const override { return QString(); }
    bool IsDocumentModified() const override { return false; }
    void StoreCurrentXML() override {}
    // Static because the window creates the view itself and the test has no hand on it. The list
    // outlives the views and has to be cleared before use.
    static inline QStringList Converted;
};

} // namespace

class TestUMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // The temporary home has to be in place before the start-up; if it fails, QVERIFY leaves here
    // and nothing is started.
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpMainWindowTest(&FMessages);
    }
    void cleanupTestCase()
    {
        ShutDownMainWindowTest();
    }
    // The profiles go before the window is built, since it would otherwise start with the
    // representatives of the previous test in its box.
    void init()
    {
        FMessages.Clear();
        RemoveProfiles();
        FWindow = std::make_unique<TForm1>();
    }
    void cleanup()
    {
        // Nothing is left to ask about when the window goes.
        if (TtvVisualDocument *frame = FWindow->tvVisualDocument()) {
            for (TtvDocumentView *v : {frame->tvVisualFirmDoc(), frame->tvVisualSZMDoc(), frame->tvVisualLODoc()})
                if (v)
                    v->StoreCurrentXML();
        }
        FWindow.reset();
    }

    void Layout()
    {
        // The first check ties the panel to the program's version, the second pins the number
        // itself. A new version therefore means changing the texts here, and the "4.26" of the
        // start page if its first two parts change.
        QCOMPARE(FWindow->VersionPanel()->text(), u"Verzió: "_qs + ProgramFileVersion());
        QCOMPARE(FWindow->VersionPanel()->text(), u"Verzió: 4.26.2.0"_qs);
        QCOMPARE(FWindow->fmeWizard1()->Label1()->text(), u"Tarvello 4.26"_qs);
        QCOMPARE(FWindow->fmeWizard1()->size(), QSize(627, 458));
        QVERIFY(FWindow->minimumSize().width() >= 1024 && FWindow->minimumSize().height() >= 768);
        QCOMPARE(FWindow->Action(u"ActFileSave"_qs)->shortcut(), QKeySequence(u"Ctrl+S"_qs));
        QCOMPARE(FWindow->Action(u"ActFileClose"_qs)->shortcut(), QKeySequence(u"Ctrl+F4"_qs));
        QCOMPARE(FWindow->Action(u"ActFileOpen"_qs)->statusTip(), u"Megnyitás"_qs);
        QCOMPARE(FWindow->Action(u"ActOnlineDownload"_qs)->text(), u"&Cégbizonyítvány letöltése"_qs);
        QCOMPARE(FWindow->Action(u"ActOnlineDownload"_qs)->statusTip(), u"Cégbizonyítvány letöltése és mentése"_qs);
        // Registration offers no Tag 1, 6, 9 or 13; neither submenu has a Tag 12.
        for (int tag : {1, 6, 9, 12, 13})
            QVERIFY(!FWindow->CompanyFormItem(true, tag));
        QVERIFY(!FWindow->CompanyFormItem(false, 12));
        QCOMPARE(FWindow->CompanyFormItem(true, 7)->text(), u"Korlátolt felelősségű társaság"_qs);
        QCOMPARE(FWindow->CompanyFormItem(false, 16)->text(), u"Külföldi vállalkozás magyarországi fióktelepe"_qs);
        QCOMPARE(FWindow->Menu(u"Szerződésminta"_qs)->actions().size(), 9);
        // The menu items carry the type of the document as their data; the first stands for type
        // 2.
        QCOMPARE(FWindow->Menu(u"Szerződésminta"_qs)->actions().first()->data().toInt(), 2);
        // Only the three option switches of "Egyéb..." carry a check mark.
        QStringList checkable;
        for (const QAction *a : FWindow->Menu(u"&Egyéb..."_qs)->actions())
            if (a->isCheckable())
                checkable.append(a->text());
        QCOMPARE(checkable, QStringList({u"&Automatikus programfrissítés"_qs, u"&TEÁOR nyomtatása szerződésmintára"_qs,
                                         u"&Villogó hibajelzés"_qs}));
    }

    // Which actions are enabled for each set of open documents, with and without a
    // chosen representative.
    void ActionStates_data()
    {
        // A row adds up the named sets. "registration, lawyer", for one, is 3 standing actions, 4
        // for an open frame, 3 for a request, 2 for a representative, the tax declaration and the
        // loading of the representative: 14 of the 18 checked actions, which leaves the name
        // reservation, both import actions and the online import disabled.
        QTest::addColumn<QString>("documents");
        QTest::addColumn<bool>("lawyer");
        QTest::addColumn<QStringList>("enabled");
        const QStringList always = {u"ActFileExit"_qs, u"ActLawyerSelect"_qs, u"ActClientsSave"_qs};
        const QStringList noFrame = always + QStringList{u"ActFileNewCégnévfoglalás"_qs, u"ActFileNewSzerződésminta"_qs,
                                                         u"ActFileOpen"_qs, u"ActFileImport"_qs, u"ActFileDoImport"_qs};
        const QStringList frame = {u"ActFileSave"_qs, u"ActFileSaveAs"_qs, u"ActFileBeforePrint"_qs, u"ActFileClose"_qs};
        // Holds what a chosen representative enables in any set of documents. ActOnlineNew is
        // added per row because it also needs the place of the request to be free, and
        // ActLawyerLoad because it needs an open request to write into.
        const QStringList lawyer = {u"ActOnlineDownload"_qs, u"ActOnlineSaveAs"_qs};
        const QStringList request =
            always + frame + QStringList{u"ActFileNewSzerződésminta"_qs, u"ActFileOpen"_qs, u"ActFileWebPreview"_qs};
        const QStringList founding = always + frame + QStringList{u"ActFileNewCégnévfoglalás"_qs, u"ActFileOpen"_qs,
                                                                  u"ActFileImport"_qs, u"ActFileDoImport"_qs};
        // With a request beside a second document no place is left, so creating, opening and
        // importing are all off.
        const QStringList both = always + frame;
        QTest::newRow("nothing") << u""_qs << false << noFrame;
        QTest::newRow("nothing, lawyer") << u""_qs << true << noFrame + lawyer + QStringList{u"ActOnlineNew"_qs};
        QTest::newRow("registration") << u"reg"_qs << false << request + QStringList{u"ActFilePrintAPEH"_qs};
        QTest::newRow("registration, lawyer")
            << u"reg"_qs << true << request + lawyer + QStringList{u"ActFilePrintAPEH"_qs, u"ActLawyerLoad"_qs};
        QTest::newRow("change") << u"chg"_qs << false << request;
        QTest::newRow("change, lawyer") << u"chg"_qs << true << request + lawyer + QStringList{u"ActLawyerLoad"_qs};
        QTest::newRow("reservation") << u"res"_qs << false << request;
        QTest::newRow("founding") << u"lo"_qs << false << founding;
        QTest::newRow("founding, lawyer") << u"lo"_qs << true << founding + lawyer + QStringList{u"ActOnlineNew"_qs};
        // The founding document was opened last, so its page is active: no tax declaration.
        QTest::newRow("registration and founding") << u"reg+lo"_qs << false << both;
        QTest::newRow("registration and founding, request tab")
            << u"reg+lo+reqtab"_qs << false << both + QStringList{u"ActFilePrintAPEH"_qs, u"ActFileWebPreview"_qs};
        QTest::newRow("registration and founding, lawyer")
            << u"reg+lo"_qs << true << both + lawyer + QStringList{u"ActLawyerLoad"_qs};
        QTest::newRow("registration and contract") << u"reg+szm"_qs << false << both;
        QTest::newRow("registration and contract, lawyer")
            << u"reg+szm"_qs << true << both + lawyer + QStringList{u"ActLawyerLoad"_qs};
        QTest::newRow("reservation, lawyer") << u"res"_qs << true << request + lawyer + QStringList{u"ActLawyerLoad"_qs};
    }
    void ActionStates()
    {
        QFETCH(QString, documents);
        QFETCH(bool, lawyer);
        QFETCH(QStringList, enabled);
        // The profile comes after the window was built, so the box is filled again. Being the only
        // one, the profile becomes the current one by itself, and UpdateActions() then brings the
        // actions up to date.
        if (lawyer) {
            AddProfile(u"Dr. Minta Anna"_qs);
            FWindow->RefreshLawyerCombo();
            FWindow->UpdateActions();
            QVERIFY(!FWindow->LawyerNode().IsNull());
        }
        // Skipping empty parts makes "" mean no step at all instead of one unknown step. The order
        // counts: the document opened last has the active page, and "reqtab" needs the frame that
        // the earlier steps created.
        const QStringList parts = documents.split(u'+', Qt::SkipEmptyParts);
        for (const QString &p : parts) {
            if (p == u"reg"_qs)
                FWindow->ÚjBejegyzés(7);
            else if (p == u"chg"_qs)
                FWindow->ÚjVáltozás(7);
            else if (p == u"res"_qs)
                FWindow->ÚjCégnévfoglalás();
            else if (p == u"lo"_qs)
                FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
            else if (p == u"szm"_qs) {
                // PrepareForModelContract() makes sure that there is a frame. The contract is then
                // opened on the frame directly, past the main window, so the actions are updated
                // by hand.
                FWindow->PrepareForModelContract();
                QVERIFY(FWindow->tvVisualDocument()->OpenEmptySZMDocument(tvSZMKft));
                FWindow->UpdateActions();
            } else if (p == u"reqtab"_qs)
                FWindow->tvVisualDocument()->tvPageControl1()->setCurrentWidget(FWindow->tvVisualDocument()->TabSheet1());
        }
        for (const QString &name : AllStates)
            QVERIFY2(FWindow->Action(name)->isEnabled() == enabled.contains(name), qPrintable(name));
        // The reopen item and the registration menu have no row of their own; they have to follow
        // the open and the new reservation actions.
        QCOMPARE(FWindow->ReopenItem()->isEnabled(), FWindow->Action(u"ActFileOpen"_qs)->isEnabled());
        QCOMPARE(FWindow->Menu(u"Cégbejegyzési kérelem"_qs)->menuAction()->isEnabled(),
                 FWindow->Action(u"ActFileNewCégnévfoglalás"_qs)->isEnabled());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void NewRequestIsNotModified()
    {
        FWindow->CompanyFormItem(true, 7)->trigger();
        TtvDocumentView *view = FWindow->tvVisualDocument()->tvVisualFirmDoc();
        QVERIFY(view);
        QVERIFY(view->IsRegRequest());
        QCOMPARE(GetCompanyForm(view->XMLDocument()), TFirmTypeID(7));
        QVERIFY(!view->IsDocumentModified());
        QVERIFY(qobject_cast<TtvRequestView *>(view));
        // A child of a hidden window does not count as visible, so the window is shown before the
        // visibility is checked.
        FWindow->show();
        QVERIFY(FWindow->tvVisualDocument()->isVisible());
        QVERIFY(view->isVisible());
    }

    // A new request takes the chosen representative's data and is still not modified.
    void NewRequestWithRepresentative()
    {
        AddProfile(u"Dr. Minta Anna"_qs);
        // The sole profile is chosen by the refresh, so the request created next finds a
        // representative.
        FWindow->RefreshLawyerCombo();
        FWindow->CompanyFormItem(true, 7)->trigger();
        TtvDocumentView *view = FWindow->tvVisualDocument()->tvVisualFirmDoc();
        request::TJogiKépviselőAdatai *jk = view->JogiKépviselőAdatai();
        QVERIFY(jk);
        QCOMPARE(jk->Név->XMLNode().Text(), u"Dr. Minta Anna"_qs);
        QCOMPARE(jk->MunkáltatóNeve->XMLNode().Text(), u"Minta Ügyvédi Iroda"_qs);
        QCOMPARE(jk->TagoltCím->Irsz->XMLNode().Text(), u"1055"_qs);
        QCOMPARE(jk->TagoltCím->Hely->XMLNode().Text(), u"Budapest"_qs);
        QCOMPARE(jk->TagoltCím->Terület->XMLNode().Text(), u"Kossuth Lajos tér"_qs);
        QCOMPARE(jk->TagoltCím->Hsz->XMLNode().Text(), u"1"_qs);
        // Building and door serve the signature specimens only.
        QVERIFY(jk->TagoltCím->Épület->XMLNode().Text().isEmpty());
        QVERIFY(jk->TagoltCím->Ajtó->XMLNode().Text().isEmpty());
        QCOMPARE(jk->E_mail->XMLNode().Text(), u"anna@example.hu"_qs);
        QCOMPARE(jk->Telefon->XMLNode().Text(), u"+36 1 111 2222"_qs);
        QCOMPARE(jk->KamaraiAzonosítóSzám->XMLNode().Text(), u"36061234"_qs);
        // Data that the program fills in by itself must not count as an edit, or closing an
        // untouched request would ask about saving.
        QVERIFY(!view->IsDocumentModified());
    }

    // Keyboard only: the section list, Enter into a section, typing, Tab to the next input.
    void KeyboardRoad()
    {
        const QString caption = u"A cég elnevezése"_qs;
        TtvRequestView *view = nullptr;
        EnterSectionOfNewKft(caption, view);
        // A failed check in the helper leaves only the helper, so the test has to stop here
        // itself; view may still be null.
        if (QTest::currentTestFailed())
            return;
        QTreeWidget *list = view->tvVisualFirmDoc()->ListView();
        QWidget *input = QApplication::focusWidget();
        // The focus must have moved from the list into a field on the paper, which is where the
        // keystrokes are sent.
        QVERIFY(input && input != list && view->tvVisualFirmDoc()->Paper()->isAncestorOf(input));
        QTest::keyClicks(input, u"Minta Kft"_qs);
        // Typing reaches the XML while the focus is still in the field, before Tab is pressed.
        QVERIFY(view->XMLDocument().XML().contains(u"Minta Kft"_qs));
        QVERIFY(view->IsDocumentModified());
        QTest::keyClick(input, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next && next != input && view->tvVisualFirmDoc()->Paper()->isAncestorOf(next));

        // Saved and opened again, the name is back in its field.
        QTemporaryDir dir;
        tv::TScriptedDialogService dialogs;
        // Declared after the service and therefore destroyed before it, so the guard finishes
        // while the service it was given still exists.
        const tv::TDialogServiceGuard guard(dialogs);
        dialogs.AnswerFile(dir.filePath(u"minta.xml"_qs));
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FWindow->tvVisualDocument()->SaveFile());
        FWindow->Action(u"ActFileClose"_qs)->trigger();
        FWindow->ActFileOpenAccept(dir.filePath(u"minta.xml"_qs));
        // The old page went with the close, so page and list are both looked up again before they
        // are used.
        view = qobject_cast<TtvRequestView *>(FWindow->tvVisualDocument()->tvVisualFirmDoc());
        QVERIFY(view);
        QTRY_COMPARE(QApplication::focusWidget(), view->tvVisualFirmDoc()->ListView());
        list = view->tvVisualFirmDoc()->ListView();
        // The limit ends the search if the caption is not in the list; the check of the memo then
        // fails instead of the loop running on.
        for (int i = 0; i < 30 && list->currentItem()->text(0) != caption; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        auto *memo = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
        QVERIFY(memo);
        QCOMPARE(memo->toPlainText(), u"Minta Kft"_qs);
    }

    // Ctrl+F4 closes the request from a field of a person stripe as from anywhere else:
    // at once while nothing changed, after the question once the name was typed.
    void CloseKeyFromPersonStripe_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("typed") << true;
    }
    void CloseKeyFromPersonStripe()
    {
        QFETCH(bool, typed);
        TtvRequestView *view = nullptr;
        EnterSectionOfNewKft(u"1 - A tag(ok) adatai"_qs, view);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        // The person stripe nested in the member section, and its first edit.
        TtvEdit *name = nullptr;
        // The stripe is recognised by its class name, so its type need not be known here. Hidden
        // stripes may be on the paper as well, so both the stripe and its first edit have to be
        // visible, and the first match is kept.
        for (auto *p : view->tvVisualFirmDoc()->Paper()->findChildren<TtvStripe *>())
            if (!name && p->isVisible() && QByteArray(p->metaObject()->className()).contains("TermSzemely"))
                if (TtvEdit *edit = p->findChild<TtvEdit *>(); edit && edit->isVisible())
                    name = edit;
        QVERIFY(name);
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        if (typed)
            QTest::keyClicks(name, u"Kiss Anna"_qs);
        // Queued in both rows. In the unchanged one no box may appear at all, which the count of 0
        // shows; in the typed one the No lets the request close without saving.
        FMessages.SetNextAnswer(idNo);
        QTest::keyClick(name, Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(FMessages.Messages().size(), typed ? 1 : 0);
        // The frame may be gone with its last document, so either no frame or a frame without a
        // request will do.
        QVERIFY(!FWindow->tvVisualDocument() || !FWindow->tvVisualDocument()->IsTVDocumentOpen());
    }

    // Cancel has to leave everything as it was: the same view object, still of form 7 and still
    // modified, while the request of form 4 is not created.
    void NewWhileModifiedCancelled()
    {
        FWindow->ÚjBejegyzés(7);
        TtvDocumentView *view = FWindow->tvVisualDocument()->tvVisualFirmDoc();
        Touch(view);
        FMessages.SetNextAnswer(idCancel);
        FWindow->ÚjBejegyzés(4);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FWindow->tvVisualDocument()->tvVisualFirmDoc(), view);
        QCOMPARE(GetCompanyForm(view->XMLDocument()), TFirmTypeID(7));
        QVERIFY(view->IsDocumentModified());
    }

    void OpenUnknownFile()
    {
        QTemporaryDir dir;
        const QString path = Write(dir, u"x.xml"_qs, "<?xml version=\"1.0\"?><Valami/>");
        FWindow->ActFileOpenAccept(path);
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(u"sérült"_qs)
                || FMessages.Messages().first().Icon == miError);
        QVERIFY(!FWindow->tvVisualDocument());
    }

    // A contract written by a newer version: the chain's one box, and no view or frame left.
    void OpenNewerContract()
    {
        QTemporaryDir dir;
        QByteArray xml = ReadFile(DataPath(u"contract/kft.xml"_qs));
        // Replacing a text that is not there changes nothing, and the test would then open an
        // ordinary contract. This check makes sure that the version is really raised.
        QVERIFY(xml.contains("Generated by Tarvello 4.26.2.0"));
        xml.replace("Generated by Tarvello 4.26.2.0", "Generated by Tarvello 4.27.0.0");
        const QString path = Write(dir, u"újabb.xml"_qs, xml);
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        dialogs.AnswerFile(path);
        FWindow->Action(u"ActFileOpen"_qs)->trigger();
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text,
                 u"A megnyitni kívánt fájl csak a Tarvello\r\n4.27.0 verziójával vagy újabbal nyitható meg!\r\n\r\n"
                 u"Kérjük, frissítse a programot!"_qs);
        QVERIFY(!FWindow->tvVisualDocument());
    }

    // A view that raises a refused version (after its own box): the open says nothing more,
    // whatever the kind, and leaves no frame.
    void OpenRefusedVersion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("request") << int(TViewKind::Request) << ReadFile(DataPath(u"request/full/registration-07.xml"_qs));
        QTest::newRow("model contract") << int(TViewKind::ModelContract) << ReadFile(DataPath(u"contract/kft.xml"_qs));
        // An almost empty document is enough here, as the root and the version comment let its
        // kind be told and the refusing view does not read the rest.
        QTest::newRow("founding document")
            << int(TViewKind::FoundingDocument)
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--Generated by Tarvello 4.26.2.0-->"
                          "<LétesítőOkirat><NyomtatványkitöltőAdatok/></LétesítőOkirat>");
    }
    void OpenRefusedVersion()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, xml);
        QVERIFY(!xml.isEmpty());
        QTemporaryDir dir;
        const QString path = Write(dir, u"x.xml"_qs, xml);
        TDocumentInformation info;
        GetFileDocumentInformation(path, info);
        // A file of unknown kind would be turned down before any view is made, and the refusal
        // under test would not be reached.
        QVERIFY(info.DocumentKind != dkUnknown);
        SetViewCreator(TViewKind(kind), [](QWidget *Parent) { return new TRefusingView(Parent); });
        // Takes the stub out again even when a check below leaves the test early; otherwise later
        // tests would get the refusing view too.
        const auto reset = qScopeGuard([kind] { SetViewCreator(TViewKind(kind), {}); });
        FWindow->ActFileOpenAccept(path);
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(!FWindow->tvVisualDocument());
    }

    // A new model contract: no menu item runs it; countersigned by the chosen representative
    // with the date alone, unmodified, on its page.
    void NewModelContract()
    {
        AddProfile(u"Dr. Minta Anna"_qs);
        FWindow->RefreshLawyerCombo();
        FWindow->ÚjSzerződésminta(tvSZMKft);
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        QVERIFY(frame && frame->IsSZMDocumentOpen());
        // In a hidden window the frame cannot be visible, so its visibility is required only if
        // the window is shown.
        QVERIFY(frame->isVisible() || !FWindow->isVisible());
        QCOMPARE(frame->tvPageControl1()->currentWidget(), frame->TabSheet2());
        auto *view = qobject_cast<TtvContractView *>(frame->tvVisualSZMDoc());
        QVERIFY(view);
        QCOMPARE(view->File()->Type, tvSZMKft);
        QCOMPARE(view->tvVisualSZMDoc()->ListView()->topLevelItemCount(), 19);
        QVERIFY(!view->IsDocumentModified());
        const QString text = view->File()->Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->DisplayText();
        // The line break right after the date is part of the pattern, so a time behind the date
        // would make the match fail.
        const QRegularExpression dated(u"\r\nEllenjegyzés dátuma: (\\d{4}\\. \\d{2}\\. \\d{2}\\.)\r\n"_qs);
        const QRegularExpressionMatch m = dated.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1), CountersignDateText(QDateTime::currentDateTime(), true));
        QVERIFY(FMessages.Messages().isEmpty());
        // The menu of model contracts stays the founding documents' (a Kft founding document).
        QAction *item = FWindow->Menu(u"Szerződésminta"_qs)->actions().first();
        // The founding document takes the place of the model contract: both are the second
        // document beside a request, and only one of them can be open.
        item->trigger();
        QVERIFY(FWindow->tvVisualDocument()->IsLODocumentOpen());
        QVERIFY(!FWindow->tvVisualDocument()->IsSZMDocumentOpen());
    }

    // The counter-signature dates read the same under any host locale.
    void CountersignDates()
    {
        // A default-constructed QLocale is a copy of the current default. That default holds for
        // the whole process, so the guard puts it back even if a comparison fails.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([saved] { QLocale::setDefault(saved); });
        const QDateTime at(QDate(2026, 1, 5), QTime(9, 5, 7));
        // The hour has no leading zero, while month, day, minute and second have two digits:
        // 9:05:07 on 2026. 01. 05. The second argument leaves the time out.
        QCOMPARE(CountersignDateText(at, false), u"2026. 01. 05. 9:05:07"_qs);
        QCOMPARE(CountersignDateText(at, true), u"2026. 01. 05."_qs);
        QCOMPARE(CountersignDateText(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 0)), false),
                 u"2026. 12. 28. 23:59:00"_qs);
    }

    // A file that is gone (a recent-files entry, say) is told as missing, not as damaged.
    void OpenMissingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"eltűnt.xml"_qs);
        FWindow->ActFileOpenAccept(path);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, path + u" fájl nem létezik."_qs);
        QVERIFY(!FWindow->tvVisualDocument());
    }

    // A new request saved through the dialog, closed, and opened again.
    void SaveAndReopen()
    {
        QTemporaryDir dir;
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        FWindow->ÚjBejegyzés(7);
        const QString path = dir.filePath(u"kérelem.xml"_qs);
        dialogs.AnswerFile(path);
        FMessages.SetNextAnswer(idOK); // the request is not complete yet
        FWindow->Action(u"ActFileSave"_qs)->trigger();
        QVERIFY(QFile::exists(path));
        FWindow->Action(u"ActFileClose"_qs)->trigger();
        QVERIFY(!FWindow->tvVisualDocument());
        // Drops the box about the incomplete request, so the last check counts the messages of the
        // reopening alone.
        FMessages.Clear();
        FWindow->ActFileOpenAccept(path);
        QVERIFY(FWindow->tvVisualDocument() && FWindow->tvVisualDocument()->IsTVDocumentOpen());
        TtvDocumentView *view = FWindow->tvVisualDocument()->tvVisualFirmDoc();
        QCOMPARE(view->FileName(), path);
        QVERIFY(view->IsRegRequest());
        QVERIFY(!view->IsDocumentModified());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // An extract given to the open command is announced and imported.
    void OpenExtract()
    {
        // The list is static and may hold names from an earlier use.
        TImportRecordingView::Converted.clear();
        SetViewCreator(TViewKind::Request, [](QWidget *Parent) { return new TImportRecordingView(Parent); });
        const QString extract = DataPath(u"extract/kft.xml"_qs);
        FWindow->ActFileOpenAccept(extract);
        // The stub is taken out before the first check, because a failed check returns at once and
        // would leave it registered for the following tests. The page already created stays in
        // use.
        SetViewCreator(TViewKind::Request, {});
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text,
                 u"A megnyitni kívánt fájl egy cégkiadmány,\r\nezért importálásra lesz megnyitva."_qs);
        // The path arrives unchanged and through the conversion; the plain open of the stub would
        // have reported failure.
        QCOMPARE(TImportRecordingView::Converted, QStringList{extract});
        QVERIFY(FWindow->tvVisualDocument() && FWindow->tvVisualDocument()->IsTVDocumentOpen());
    }

    // Through the request view: the extract becomes a new change request of its company.
    void ImportExtract()
    {
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        dialogs.Answer([](QDialog &) { return int(QDialog::Accepted); }); // keep every entry
        FWindow->ActFileDoImport(DataPath(u"extract/kft.xml"_qs));
        QVERIFY(FWindow->tvVisualDocument() && FWindow->tvVisualDocument()->IsTVDocumentOpen());
        TtvDocumentView *view = FWindow->tvVisualDocument()->tvVisualFirmDoc();
        QCOMPARE(GetRequestKind(view->XMLDocument()), dtChange);
        QCOMPARE(GetCompanyForm(view->XMLDocument()), TFirmTypeID(7));
        // The extract's path must not become the name of the request, or a save would write over
        // the extract.
        QVERIFY(view->FileName().isEmpty());
        // The request now takes the place that an import needs.
        QVERIFY(!FWindow->Action(u"ActFileImport"_qs)->isEnabled());
        view->StoreCurrentXML();
    }

    void Tabs()
    {
        FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        QTabWidget *pc = frame->tvPageControl1();
        // With a single document no tab is shown, although its page is the current one. Tabs
        // appear once there are two documents to choose between, and the empty place between them
        // stays hidden.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!frame->IsTabShown(i));
        QCOMPARE(pc->currentWidget(), frame->TabSheet3());
        FWindow->ÚjBejegyzés(7);
        QVERIFY(frame->IsTabShown(0));
        QVERIFY(!frame->IsTabShown(1));
        QVERIFY(frame->IsTabShown(2));
        QCOMPARE(pc->tabText(0), u"Kérelem"_qs);
        QCOMPARE(pc->tabText(2), u"Alapító okirat"_qs);
        QCOMPARE(pc->currentWidget(), frame->TabSheet1());
        QVERIFY(FMessages.Messages().isEmpty()); // Kft and Kft agree
        // Beside a request the pickers for persons and firms also draw on the second document, so
        // they have to be given the founding document that is open.
        QCOMPARE(tv::PersonPickerSecondDocument(), frame->tvVisualLODoc()->XMLDocument());
        QCOMPARE(tv::FirmPickerSecondDocument(), frame->tvVisualLODoc()->XMLDocument());

        // The request's page is active: closing takes the request, and the founding
        // document's page takes over the wheel and the keys.
        QVERIFY(frame->CloseActiveDocument());
        QVERIFY(!frame->IsTVDocumentOpen());
        QVERIFY(frame->IsLODocumentOpen());
        QCOMPARE(pc->currentWidget(), frame->TabSheet3());
        QVERIFY(qobject_cast<TtvFoundingView *>(frame->tvVisualLODoc())->tvVisualLODoc()->HandlingEvents());
        QVERIFY(!frame->IsTabShown(2));
        QVERIFY(frame->CloseActiveDocument());
        // Once both documents are closed the pickers must have let go of them, or they would offer
        // data of a document that is gone.
        QVERIFY(!request::AddressPickerSecondXML());
        QVERIFY(tv::PersonPickerSecondDocument().IsNull());
        QVERIFY(tv::FirmPickerSecondDocument().IsNull());
    }

    void CompanyForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("warnings");
        // The last column is the number of warnings when the request and the second document are
        // opened together: a Kft request with a Bt contract gives one, with a Kft founding
        // document none. Form 17 also agrees with the founding document of the single-member
        // office.
        QTest::newRow("Kft with Bt contract") << 7 << u"szm"_qs << int(tvSZMBt) << 1;
        QTest::newRow("Kft with Kft founding") << 7 << u"lo"_qs << int(tlotKftTársaságiSzerződés) << 0;
        QTest::newRow("office with single-member office") << 17 << u"lo"_qs
                                                          << int(tlotEszVégrehajtóiIrodaAlapítóOkirat) << 0;
        QTest::newRow("Bt with Kft founding") << 4 << u"lo"_qs << int(tlotKftTársaságiSzerződés) << 1;
    }
    void CompanyForms()
    {
        QFETCH(int, form);
        QFETCH(QString, second);
        QFETCH(int, type);
        QFETCH(int, warnings);
        FWindow->ÚjBejegyzés(form);
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        // Both calls go to the frame directly, so the comparison of the company forms has to
        // happen there and not in the main window's commands.
        if (second == u"szm"_qs)
            frame->OpenEmptySZMDocument(TtvSZMType(type));
        else
            frame->OpenEmptyLODocument(TLOType(type));
        QCOMPARE(FMessages.Messages().size(), warnings);
    }

    void CloseQuery()
    {
        FWindow->ÚjBejegyzés(7);
        FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        Touch(frame->tvVisualFirmDoc());
        Touch(frame->tvVisualLODoc());
        // The founding document's page is active: Cancel keeps it and nothing else is asked.
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!FWindow->close());
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(frame->IsLODocumentOpen() && frame->IsTVDocumentOpen());
        // The first closed, the second kept.
        FMessages.Clear();
        // Answers are used in the order they were queued: No closes the founding document without
        // saving, Cancel then keeps the request. The window stays open with the same frame,
        // although one of its documents is already gone.
        FMessages.SetNextAnswer(idNo);
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!FWindow->close());
        QCOMPARE(FMessages.Messages().size(), 2);
        QVERIFY(!frame->IsLODocumentOpen());
        QVERIFY(frame->IsTVDocumentOpen());
        QCOMPARE(FWindow->tvVisualDocument(), frame);
    }

    // Started with a path the document opens through the normal open path and nothing
    // greets the user; a plain start queues the welcome window and the notice.
    void StartWithPath()
    {
        QTemporaryDir dir;
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        {
            // A first window makes the file to start with. It lives in a block of its own so that
            // it is gone before the second window is built.
            TForm1 first;
            first.ÚjBejegyzés(7);
            dialogs.AnswerFile(dir.filePath(u"kérelem.xml"_qs));
            FMessages.SetNextAnswer(idOK);
            QVERIFY(first.tvVisualDocument()->SaveFile());
        }
        FMessages.Clear();
        // The save dialog of the first window is in this list, and the check at the end is about
        // the second window alone.
        dialogs.Shown.clear();
        TForm1 window({dir.filePath(u"kérelem.xml"_qs)});
        window.show();
        // Right after the show the start page is still visible, because the document is opened
        // later from the event loop; the check of the document therefore waits.
        QVERIFY(!window.WelcomePosted());
        QCOMPARE(window.DelayedPoster()->Count(), 0);
        QVERIFY(window.fmeWizard1()->isVisible());
        QTRY_VERIFY(window.tvVisualDocument() && window.tvVisualDocument()->IsTVDocumentOpen());
        QCOMPARE(window.tvVisualDocument()->tvVisualFirmDoc()->FileName(), dir.filePath(u"kérelem.xml"_qs));
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(dialogs.Shown.isEmpty());
    }
    // A relative path is taken against the folder the program started in, and the document
    // and the recent-files list keep it absolute, whatever folder the process is in later.
    void StartWithRelativePath()
    {
        QTemporaryDir dir;
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        const QString path = dir.filePath(u"kérelem.xml"_qs);
        {
            TForm1 first;
            first.ÚjBejegyzés(7);
            dialogs.AnswerFile(path);
            FMessages.SetNextAnswer(idOK);
            QVERIFY(first.tvVisualDocument()->SaveFile());
        }
        FMessages.Clear();
        const QString previous = QDir::currentPath();
        // The folder is changed just for the building of the window and set back before the
        // document is opened. The relative path can lead to the file only if it was made absolute
        // in the constructor.
        QVERIFY(QDir::setCurrent(dir.path()));
        TForm1 window({u"./kérelem.xml"_qs});
        QVERIFY(QDir::setCurrent(previous));
        window.show();
        QTRY_VERIFY(window.tvVisualDocument() && window.tvVisualDocument()->IsTVDocumentOpen());
        QCOMPARE(window.tvVisualDocument()->tvVisualFirmDoc()->FileName(), path);
        QCOMPARE(window.MRUFiles1()->Files().value(0), path);
        QVERIFY(FMessages.Messages().isEmpty());
    }
    void StartWithoutPath()
    {
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        FWindow->show();
        QVERIFY(FWindow->WelcomePosted());
        // Only the queue is looked at; the test ends without waiting for what is queued to run.
        QCOMPARE(FWindow->DelayedPoster()->Count(), 1);
        QVERIFY(FWindow->DelayedPoster()->Enabled());
        QVERIFY(!FWindow->tvVisualDocument());
    }

    // Choosing in the tool bar's box is choosing in the dialog and pressing OK.
    void RepresentativeBox()
    {
        // Added in the opposite order of the alphabet, so index 0 shows that the box is sorted.
        // With two profiles none is chosen by itself, and the download stays disabled until one
        // is.
        AddProfile(u"Dr. Próba Péter"_qs);
        const IXMLNode anna = AddProfile(u"Dr. Minta Anna"_qs);
        FWindow->RefreshLawyerCombo();
        QComboBox *box = FWindow->CbLawyers();
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), u"Dr. Minta Anna"_qs);
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!FWindow->Action(u"ActOnlineDownload"_qs)->isEnabled());
        FWindow->CbLawyersChange(0);
        QCOMPARE(FWindow->LawyerNode(), anna);
        QVERIFY(FWindow->Action(u"ActOnlineDownload"_qs)->isEnabled());
        QCOMPARE(FWindow->FrmLawyerHandling()->LawyerName(), u"Dr. Minta Anna"_qs);
        // Writing into the request asks for nothing when one is chosen.
        FWindow->ÚjVáltozás(7);
        QCOMPARE(FWindow->tvVisualDocument()->tvVisualFirmDoc()->JogiKépviselőAdatai()->Név->XMLNode().Text(),
                 u"Dr. Minta Anna"_qs);
        FMessages.Clear();
        // The command takes what stands in the dialog's fields, so the number typed here arrives
        // in the request although the stored profile still has "+36 1 111 2222".
        FWindow->FrmLawyerHandling()->Field(u"Telefon"_qs)->setText(u"+36 30 123 4567"_qs);
        FWindow->Action(u"ActLawyerLoad"_qs)->trigger();
        QCOMPARE(FWindow->tvVisualDocument()->tvVisualFirmDoc()->JogiKépviselőAdatai()->Telefon->XMLNode().Text(),
                 u"+36 30 123 4567"_qs);
    }

    // A model contract opened with a chosen representative is countersigned by them.
    void ModelContractCountersigned()
    {
        QTemporaryDir dir;
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        const QString path = dir.filePath(u"szerződés.xml"_qs);
        // The contract is saved while no representative exists. The profile is added after it was
        // closed, so the countersignature found later can come only from the reopening.
        FWindow->PrepareForModelContract();
        QVERIFY(FWindow->tvVisualDocument()->OpenEmptySZMDocument(tvSZMKft));
        dialogs.AnswerFile(path);
        QVERIFY(FWindow->tvVisualDocument()->SaveFile());
        FWindow->ActFileCloseExecute();
        QVERIFY(!FWindow->tvVisualDocument());

        AddProfile(u"Dr. Minta Anna"_qs);
        FWindow->RefreshLawyerCombo();
        FWindow->ActFileOpenAccept(path);
        auto *view = qobject_cast<TtvContractView *>(FWindow->tvVisualDocument()->tvVisualSZMDoc());
        QVERIFY(view);
        // The profile's address without building and door gives the seat, and its town alone gives
        // the place of signing. Unlike a newly created contract, an opened one gets the time as
        // well as the date.
        const QString text = view->File()->Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->DisplayText();
        QVERIFY2(text.startsWith(u"Ellenjegyezte: Dr. Minta Anna\r\nSzékhelye: 1055 Budapest Kossuth Lajos tér 1\r\n"
                                 u"Ellenjegyzés helye: Budapest\r\nEllenjegyzés dátuma: "_qs),
                 qPrintable(text));
        QVERIFY(text.endsWith(u"\r\nKASZ: 36061234"_qs));
        // Dated with the time, in the Hungarian formats.
        QVERIFY2(QRegularExpression(u"\r\nEllenjegyzés dátuma: \\d{4}\\. \\d{2}\\. \\d{2}\\. \\d{1,2}:\\d{2}:\\d{2}\r\n"_qs)
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
        // The address picker offers the contract's addresses too.
        QCOMPARE(request::AddressPickerSecondXML(), view->tvDocument());
        // The one box: the notice that the format is the program's older own one.
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Icon, miWarning);
        QVERIFY(FMessages.Messages().first().Text.contains(u"régebbi, saját formátumában"_qs));
        view->StoreCurrentXML();
    }

    // A download cancelled at its first dialog saves nothing, and nothing is imported.
    void OnlineNewCancelled()
    {
        AddProfile(u"Dr. Minta Anna"_qs);
        FWindow->RefreshLawyerCombo();
        FWindow->UpdateActions();
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        dialogs.Answer([](QDialog &) { return int(QDialog::Accepted); }); // the save warning
        // The company-number dialog of the order is cancelled.
        QTimer cancel;
        // A modal dialog runs its own event loop inside trigger(), so the test cannot go on until
        // it is closed. The timer fires within that loop every 10 ms and rejects the dialog; a
        // count of 1 shows that no second dialog followed the cancelled one.
        int cancelled = 0;
        QObject::connect(&cancel, &QTimer::timeout, [&cancelled] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible() && d->isModal()) {
                    ++cancelled;
                    d->reject();
                }
        });
        cancel.start(10);
        FWindow->Action(u"ActOnlineNew"_qs)->trigger();
        cancel.stop();
        QCOMPARE(cancelled, 1);
        QVERIFY(dialogs.Exhausted());
        QVERIFY(FWindow->OnlineSaveFileName().isEmpty());
        QVERIFY(!FWindow->tvVisualDocument());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // The client base is copied out as it is stored; a target that cannot be written is told.
    void ClientsSave()
    {
        // Loading and saving puts the client base on disk, so there is a file to copy and to
        // compare with.
        LoadClientBase();
        SaveClientBase();
        QTemporaryDir dir;
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        // Typed without an ending; ".dat" is added, as the file read below shows. The second
        // target lies in a folder that does not exist, so writing it fails and one box is shown.
        dialogs.AnswerFile(dir.filePath(u"ügyfelek"_qs));
        FWindow->Action(u"ActClientsSave"_qs)->trigger();
        QCOMPARE(ReadFile(dir.filePath(u"ügyfelek.dat"_qs)), ReadFile(ClientBaseFileName()));
        QVERIFY(FMessages.Messages().isEmpty());
        dialogs.AnswerFile(dir.filePath(u"nincs/ügyfelek.dat"_qs));
        FWindow->Action(u"ActClientsSave"_qs)->trigger();
        QCOMPARE(FMessages.Messages().size(), 1);
    }

    // Every save dialog asks about the file it will write: "Minta" typed while "Minta.xml"
    // exists is a question, No leaves the file alone, Yes replaces it.
    void SaveAsAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("request") << u"request"_qs << u"xml"_qs;
        QTest::newRow("model contract") << u"contract"_qs << u"xml"_qs;
        QTest::newRow("online download") << u"online"_qs << u"xml"_qs;
        QTest::newRow("client base") << u"clients"_qs << u"dat"_qs;
    }
    void SaveAsAsksBeforeReplacing()
    {
        QFETCH(QString, caller);
        QFETCH(QString, suffix);
        LoadClientBase();
        SaveClientBase();
        QTemporaryDir dir;
        // The user types "Minta", the file to be written is "Minta.xml" or "Minta.dat". The
        // question has to be about the second name, because the first does not exist and would
        // raise none.
        const QString typed = dir.filePath(u"Minta"_qs);
        const QString target = typed + u'.' + suffix;
        Write(dir, QFileInfo(target).fileName(), "régi");
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        if (caller == u"request"_qs) {
            FWindow->ÚjBejegyzés(7);
        } else if (caller == u"contract"_qs) {
            FWindow->PrepareForModelContract();
            QVERIFY(FWindow->tvVisualDocument()->OpenEmptySZMDocument(tvSZMKft));
        }
        // Brings the four callers to one form. Triggering an action gives no result, so the client
        // base reports true in any case and its outcome is judged by the file alone.
        const auto save = [&] {
            if (caller == u"online"_qs)
                return FWindow->ActOnlineSaveAsExecute();
            if (caller == u"clients"_qs) {
                FWindow->Action(u"ActClientsSave"_qs)->trigger();
                return true;
            }
            FMessages.SetNextAnswer(idOK); // an incomplete request may be saved
            return FWindow->tvVisualDocument()->SaveFileAs();
        };
        // No goes back to the dialog, which is then cancelled.
        dialogs.AnswerFile(typed);
        dialogs.AnswerOverwrite(false);
        dialogs.AnswerFile(QString());
        save();
        QCOMPARE(dialogs.OverwriteAsked, QStringList{target});
        QCOMPARE(ReadFile(target), QByteArray("régi"));
        QVERIFY(dialogs.Exhausted());
        if (caller == u"online"_qs)
            QVERIFY(FWindow->OnlineSaveFileName().isEmpty());

        dialogs.AnswerFile(typed);
        dialogs.AnswerOverwrite(true);
        QVERIFY(save());
        // The list keeps the question of the first round, so the same target stands in it twice.
        QCOMPARE(dialogs.OverwriteAsked, QStringList({target, target}));
        QVERIFY(dialogs.Exhausted());
        // The online command merely remembers the name for a later download and writes nothing, so
        // its file still has the old contents. The other callers must have replaced theirs.
        if (caller == u"online"_qs) {
            QCOMPARE(FWindow->OnlineSaveFileName(), target);
        } else {
            QVERIFY(ReadFile(target) != QByteArray("régi"));
            if (caller == u"clients"_qs)
                QCOMPARE(ReadFile(target), ReadFile(ClientBaseFileName()));
            else
                QCOMPARE((caller == u"request"_qs ? FWindow->tvVisualDocument()->tvVisualFirmDoc()
                                                  : FWindow->tvVisualDocument()->tvVisualSZMDoc())
                             ->FileName(),
                         target);
        }
    }

    // A Save As that fails keeps the document under the name it had.
    void FailedSaveAsKeepsTheName_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::newRow("request") << u"request"_qs;
        QTest::newRow("model contract") << u"contract"_qs;
    }
    void FailedSaveAsKeepsTheName()
    {
        QFETCH(QString, caller);
        QTemporaryDir dir;
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        if (caller == u"request"_qs) {
            FWindow->ÚjBejegyzés(7);
        } else {
            FWindow->PrepareForModelContract();
            QVERIFY(FWindow->tvVisualDocument()->OpenEmptySZMDocument(tvSZMKft));
        }
        TtvDocumentView *view = caller == u"request"_qs ? FWindow->tvVisualDocument()->tvVisualFirmDoc()
                                                        : FWindow->tvVisualDocument()->tvVisualSZMDoc();
        // A successful save first gives the document a name, so there is one to fall back on.
        const QString first = dir.filePath(u"első.xml"_qs);
        dialogs.AnswerFile(first);
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FWindow->tvVisualDocument()->SaveFileAs());
        QCOMPARE(view->FileName(), first);
        FMessages.Clear();
        // The folder is missing, so the write fails after the name was chosen. Two OKs are queued,
        // since the failure is told in addition to the box about an incomplete document.
        dialogs.AnswerFile(dir.filePath(u"nincs/második.xml"_qs));
        FMessages.SetNextAnswer(idOK);
        FMessages.SetNextAnswer(idOK);
        QVERIFY(!FWindow->tvVisualDocument()->SaveFileAs());
        QVERIFY(!FMessages.Messages().isEmpty()); // the save failure is told
        QCOMPARE(view->FileName(), first);
    }

    // Each client-base command runs the dialog of its kind in its mode.
    void ClientDialogs_data()
    {
        // The mode is passed as an int, so the enumeration needs no registration with the
        // meta-type system. "natural" tells which of the two form classes has to come up.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("natural");
        QTest::addColumn<int>("mode");
        QTest::newRow("new person") << u"ActClientsNewTSz"_qs << true << int(bfmAdd);
        QTest::newRow("edit person") << u"ActClientsEditTsz"_qs << true << int(bfmEditChoice);
        QTest::newRow("delete person") << u"ActClientsDeleteTSz"_qs << true << int(bfmDelete);
        QTest::newRow("new firm") << u"ActClientsNewNTSz"_qs << false << int(bfmAdd);
        QTest::newRow("edit firm") << u"ActClientsEditNTsz"_qs << false << int(bfmEditChoice);
        QTest::newRow("delete firm") << u"ActClientsDeleteNTSz"_qs << false << int(bfmDelete);
    }
    void ClientDialogs()
    {
        QFETCH(QString, action);
        QFETCH(bool, natural);
        QFETCH(int, mode);
        LoadClientBase();
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        bool seen = false;
        // The flag turns true only if the dialog belongs to the client base, is of the expected
        // class and is in the expected mode. It stays false if no dialog opens at all. Rejecting
        // leaves the client base as it is.
        dialogs.Answer([&](QDialog &Dialog) {
            auto *form = qobject_cast<TtvClientBaseFormBase *>(&Dialog);
            seen = form && (qobject_cast<TtvClientBaseForm *>(form) != nullptr) == natural && form->Mode() == mode;
            return int(QDialog::Rejected);
        });
        FWindow->Action(action)->trigger();
        QVERIFY(seen);
        QVERIFY(dialogs.Exhausted());
    }

    void StartPageShapes()
    {
        // No representative is chosen, so the download tile has to stop at the request to choose
        // one. The fifth tile needs none and starts a request of form 4; it is clicked as a
        // widget, so the way from the click to the command is tested too.
        FWindow->ShapeClicked(2);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, u"A letöltéshez kérjük válasszon jogi képviselőt!"_qs);
        QTest::mouseClick(FWindow->fmeWizard1()->Shape(5), Qt::LeftButton);
        QVERIFY(FWindow->tvVisualDocument());
        QCOMPARE(GetCompanyForm(FWindow->tvVisualDocument()->tvVisualFirmDoc()->XMLDocument()), TFirmTypeID(4));
    }

    // The tenth tile opens the maker's site on the host of the installation.
    void WebsiteTile()
    {
        TRecordingLauncher launcher;
        SetShellLauncher(&launcher);
        FWindow->show();
        QTest::mouseClick(FWindow->fmeWizard1()->Shape(10), Qt::LeftButton);
        // The launcher is a local object, so it is taken out before the comparison; a failed one
        // would return at once and leave a pointer to it behind.
        SetShellLauncher(nullptr);
        QCOMPARE(launcher.Opened, QStringList{u"https://"_qs + ServerHostName() + u"/"_qs});
    }

    // Each tile draws an icon of its own: no two of the ten look alike.
    void StartTilesTellTheirCommandsApart()
    {
        TfmeWizard *page = FWindow->fmeWizard1();
        const QImage picture = page->grab().toImage();
        QList<QImage> icons;
        for (int n = 1; n <= 10; ++n)
            icons.append(picture.copy(page->IconRect(n)));
        // Starting at a + 1 compares each pair once, 45 pairs for ten tiles. Tiles are counted
        // from 1, the list from 0, hence the + 1 in the message.
        for (int a = 0; a < icons.size(); ++a)
            for (int b = a + 1; b < icons.size(); ++b)
                QVERIFY2(icons[a] != icons[b], qPrintable(u"tiles %1 and %2"_qs.arg(a + 1).arg(b + 1)));
    }

    // The tool bar's commands show the icons compiled into the program, each its own.
    void ToolBarIcons()
    {
        QList<QImage> compiled;
        const QDir icons(u":/icons/16"_qs);
        // Both sides are brought to one pixel format, because images of different formats do not
        // compare equal even when they look the same.
        for (const QString &name : icons.entryList(QDir::Files))
            compiled.append(QImage(icons.filePath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(compiled.size() >= 10);
        auto *bar = FWindow->findChild<QToolBar *>(u"ToolBar1"_qs);
        QVERIFY(bar);
        QList<QImage> shown;
        for (QAction *a : bar->actions()) {
            // Separators and embedded widgets, such as the box of representatives, have no icon of
            // their own to compare.
            if (a->isSeparator() || qobject_cast<QWidgetAction *>(a))
                continue;
            const QImage image = a->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(compiled.contains(image), qPrintable(a->objectName()));
            QVERIFY2(!shown.contains(image), qPrintable(a->objectName()));
            shown.append(image);
        }
        // Guards against a loop that passes because it skipped too much: nine commands must have
        // been compared.
        QCOMPARE(shown.size(), 9);
    }

    // The button after the representative's commands opens the legend of the state icons.
    void StateIconLegend()
    {
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
        auto *button = FWindow->findChild<QToolButton *>(u"BitBtn1"_qs);
        QVERIFY(button && button->isVisible());
        auto *bar = FWindow->findChild<QToolBar *>(u"ToolBar1"_qs);
        const int lawyerLoad = int(bar->actions().indexOf(FWindow->Action(u"ActLawyerLoad"_qs)));
        // The button is found by its place, directly behind the command that loads the
        // representative; value() gives null past the end, where the index operator would fail.
        QCOMPARE(bar->widgetForAction(bar->actions().value(lawyerLoad + 1)), button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(FWindow->PopupMenu1()->isVisible());
        auto *picture = FWindow->PopupMenu1()->findChild<QLabel *>(u"miIconExplanation"_qs);
        QVERIFY(picture && picture->isVisible());
        // The legend has to be tall enough for at least three icons of 16 pixels, that is 48.
        QVERIFY(picture->pixmap().height() >= 3 * 16);
        // Closed here so that the menu is not still open when cleanup() destroys the window.
        FWindow->PopupMenu1()->close();
    }

private:
    // A new Kft registration in the shown window, entered by keyboard at the section
    // Caption of its list.
    void EnterSectionOfNewKft(const QString &Caption, TtvRequestView *&View)
    {
        FWindow->show();
        // Key events and focus need an active window. If a check fails from here on, View may be
        // left null, so callers look at currentTestFailed() before using it.
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
        FWindow->CompanyFormItem(true, 7)->trigger();
        View = qobject_cast<TtvRequestView *>(FWindow->tvVisualDocument()->tvVisualFirmDoc());
        QVERIFY(View);
        QTreeWidget *list = View->tvVisualFirmDoc()->ListView();
        // The list gets the focus from the event loop after the request has opened. Keys sent
        // earlier would depend on a widget that is not ready yet.
        QTRY_COMPARE(QApplication::focusWidget(), list);
        // Goes down one item at a time, as a user would, and gives up after 80 steps. The
        // comparison below then shows where the search ended, and Return enters the section that
        // was found.
        for (int i = 0; i < 80 && list->currentItem()->text(0) != Caption; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem()->text(0), Caption);
        QTest::keyClick(list, Qt::Key_Return);
    }

    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
    std::unique_ptr<TForm1> FWindow;
};

QTEST_MAIN(TestUMainWindow)
#include "tst_UMainWindow.moc"
