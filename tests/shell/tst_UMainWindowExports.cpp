// The export menu of the main window: which action is enabled for which open document,
// the tests before a dialog opens, and which dialog and generator run, with recording
// side-document services.

#include "PlainDocumentView.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UShellLauncher.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "founding_export/UFoundingExport.h"
#include "request/RequestStartup.h"
#include "request/Utv4Request.h"
#include "shell/ULawyerHandling.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/UVisualDocument.h"
#include "templates/view/UTemplateServicesView.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::shell;
using namespace tv::templates;
using namespace tv::test;

namespace {

// What the fakes were asked, in order, and how they answer.
struct TScript
{
    // Entries read "Dialog.Method" or the name of an export routine, in the order the calls came.
    // Tests compare the whole list, so an extra, missing or swapped call fails them.
    QStringList Calls;
    // What ChoicesAvailable answers. With false the window is expected to generate at once; with
    // true it must call ShowModal first.
    bool Choices = false;
    int Answer = mrOk;
    // Names of the Has... checks that are to answer false. An empty list lets them all pass, which
    // is the state each test starts in.
    QStringList FailingGates;
    // A copy of the data the last dialog held. The window owns the dialogs through unique_ptr, so
    // a test cannot count on one still being there when it looks.
    TLawyer Lawyer;
    // Set by the property-usage fake: true if at least one of the two request models was there
    // when InitForm ran.
    bool PropertyUsageModel = false;
};
// The fakes are created deep inside the services with no reference to the test object, so they
// reach the script through this pointer. initTestCase points it at FScript, and it must be set
// before a fake is used, since none of them checks it for null.
TScript *S = nullptr;

// Common part of the fakes for dialogs that are initialised, asked whether there is anything to
// choose, and shown only if there is. The generators differ by interface, so the derived fakes add
// them and report through Log. Members inherited from TBase need this->, because TBase is a
// template parameter.
template<class TBase>
class TChoiceFake : public TBase
{
public:
    explicit TChoiceFake(const QString &Name) : FName(Name) {}
    void InitForm() override
    {
        // Taken at this moment, so a caller that fills in the lawyer after InitForm would leave an
        // empty copy here and fail LawyerData.
        S->Lawyer = this->Lawyer;
        S->Calls << FName + u".InitForm"_qs;
    }
    bool ChoicesAvailable() override
    {
        S->Calls << FName + u".ChoicesAvailable"_qs;
        return S->Choices;
    }
    int ShowModal() override
    {
        S->Calls << FName + u".ShowModal"_qs;
        // The scripted answer is stored as well as returned, so a caller may read either the
        // return value or ModalResult.
        this->ModalResult = S->Answer;
        return this->ModalResult;
    }

protected:
    // Joins dialog and generator with a dot: "TtvDeposit_Kft" and GenerateDepositKft give
    // "TtvDeposit_Kft.GenerateDepositKft", the form FoundingDrivers builds for its expected lists.
    void Log(const char16_t *Generator) { S->Calls << FName + u"."_qs + QString::fromUtf16(Generator); }
    QString FName;
};

// Adds to the common fake a check that a request model is assigned before InitForm; PropertyUsage
// relies on it through PropertyUsageModel.
class TFakePropertyUsage final : public TChoiceFake<TtvPropertyUsageIntf>
{
public:
    TFakePropertyUsage() : TChoiceFake(u"TtvPropertyUsage"_qs) {}
    void InitForm() override
    {
        S->PropertyUsageModel = CégbejegyzésiKérelem || VáltozásbejegyzésiKérelem;
        TChoiceFake::InitForm();
    }
    void GeneratePropertyUsage() override { Log(u"GeneratePropertyUsage"); }
};

// One template serves the four decision dialogs, as their generator has the same name in each
// interface. Only the name given to the constructor tells them apart in Calls, so it has to match
// the interface used as TBase.
template<class TBase>
class TDecisionFake final : public TChoiceFake<TBase>
{
public:
    using TChoiceFake<TBase>::TChoiceFake;
    void GenerateFoundingDecision() override { this->Log(u"GenerateFoundingDecision"); }
};

// The same arrangement for the two warrant dialogs, whose shared generator is
// GenerateFoundingWarrant.
template<class TBase>
class TWarrantFake final : public TChoiceFake<TBase>
{
public:
    using TChoiceFake<TBase>::TChoiceFake;
    void GenerateFoundingWarrant() override { this->Log(u"GenerateFoundingWarrant"); }
};

// One dialog with two generators whose names differ by a single "e". Each logs its own name, so
// picking the Kft generator for an eKft document, or the other way round, shows up in Calls.
class TFakeDeposit final : public TChoiceFake<TtvDeposit_KftIntf>
{
public:
    TFakeDeposit() : TChoiceFake(u"TtvDeposit_Kft"_qs) {}
    void GenerateDepositKft() override { Log(u"GenerateDepositKft"); }
    void GenerateDepositeKft() override { Log(u"GenerateDepositeKft"); }
};

class TFakeMembers final : public TChoiceFake<TtvMembersList_KftIntf>
{
public:
    TFakeMembers() : TChoiceFake(u"TtvMembersList_Kft"_qs) {}
    void GenerateMembersListKft() override { Log(u"GenerateMembersListKft"); }
    void GenerateMembersListeKft() override { Log(u"GenerateMembersListeKft"); }
};

class TFakeApport final : public TChoiceFake<TtvApport_KftIntf>
{
public:
    TFakeApport() : TChoiceFake(u"TtvApport_Kft"_qs) {}
    void GenerateApportKft() override { Log(u"GenerateApportKft"); }
    void GenerateApporteKft() override { Log(u"GenerateApporteKft"); }
};

// This dialog has no InitForm, choice question or separate generator in the fake, so it does not
// use TChoiceFake. ShowModal is the one call it records, and the lawyer is copied there instead.
class TFakeSubscriberPicker final : public TtvSubscriberPickerIntf
{
public:
    void SetXML(const IXMLDocument &Value) override { XML = Value; }
    int ShowModal() override
    {
        S->Lawyer = Lawyer;
        // A missing document changes the entry itself, so the exact comparison in RequestGates
        // fails if the window shows the picker without handing over the XML.
        S->Calls << (XML ? u"TtvSubscriberPicker.ShowModal"_qs : u"TtvSubscriberPicker.ShowModal without XML"_qs);
        return ModalResult = S->Answer;
    }
    IXMLDocument XML;
};

// One check list serves three declarations. The window fills it for one of them, shows it and,
// unless cancelled, calls the generator of the same declaration; separate entries for each method
// reveal a mismatched pair.
class TFakePersonCheckList final : public TtvPersonCheckListIntf
{
public:
    void SetXML(const IXMLDocument &Value) override
    {
        // Only a null document leaves an entry, so the expected lists in RequestGates need none
        // for the normal case.
        if (!Value)
            S->Calls << u"TtvPersonCheckList without XML"_qs;
    }
    void FillChecklistForGt23() override { S->Calls << u"TtvPersonCheckList.FillChecklistForGt23"_qs; }
    void FillChecklistForElected() override { S->Calls << u"TtvPersonCheckList.FillChecklistForElected"_qs; }
    void FillChecklistForSupervisor() override { S->Calls << u"TtvPersonCheckList.FillChecklistForSupervisor"_qs; }
    void GenerateGt23() override { S->Calls << u"TtvPersonCheckList.GenerateGt23"_qs; }
    void GenerateElected() override { S->Calls << u"TtvPersonCheckList.GenerateElected"_qs; }
    void GenerateSupervisor() override { S->Calls << u"TtvPersonCheckList.GenerateSupervisor"_qs; }
    int ShowModal() override
    {
        S->Calls << u"TtvPersonCheckList.ShowModal"_qs;
        return ModalResult = S->Answer;
    }
};

// Hands the window a new fake for each dialog it asks for and passes ownership along. The fakes
// share nothing but the script. The Has... checks answer from FailingGates without looking at the
// document.
class TRecordingTemplates final : public TTemplateServices
{
public:
    std::unique_ptr<TtvSubscriberPickerIntf> CreateSubscriberPicker() override
    {
        return std::make_unique<TFakeSubscriberPicker>();
    }
    std::unique_ptr<TtvPersonCheckListIntf> CreatePersonCheckList() override
    {
        return std::make_unique<TFakePersonCheckList>();
    }
    std::unique_ptr<TtvPropertyUsageIntf> CreatePropertyUsage() override
    {
        return std::make_unique<TFakePropertyUsage>();
    }
    std::unique_ptr<TtvFoundingDecisions_BtIntf> CreateFoundingDecisions_Bt() override
    {
        return std::make_unique<TDecisionFake<TtvFoundingDecisions_BtIntf>>(u"TtvFoundingDecisions_Bt"_qs);
    }
    std::unique_ptr<TtvFoundingDecisions_KKTIntf> CreateFoundingDecisions_KKT() override
    {
        return std::make_unique<TDecisionFake<TtvFoundingDecisions_KKTIntf>>(u"TtvFoundingDecisions_KKT"_qs);
    }
    std::unique_ptr<TtvFoundingDecisions_KftIntf> CreateFoundingDecisions_Kft() override
    {
        return std::make_unique<TDecisionFake<TtvFoundingDecisions_KftIntf>>(u"TtvFoundingDecisions_Kft"_qs);
    }
    std::unique_ptr<TtvFoundingDecisions_eKftIntf> CreateFoundingDecisions_eKft() override
    {
        return std::make_unique<TDecisionFake<TtvFoundingDecisions_eKftIntf>>(u"TtvFoundingDecisions_eKft"_qs);
    }
    std::unique_ptr<TtvDeposit_KftIntf> CreateDeposit_Kft() override { return std::make_unique<TFakeDeposit>(); }
    std::unique_ptr<TtvMembersList_KftIntf> CreateMembersList_Kft() override { return std::make_unique<TFakeMembers>(); }
    std::unique_ptr<TtvApport_KftIntf> CreateApport_Kft() override { return std::make_unique<TFakeApport>(); }
    std::unique_ptr<TtvFoundingWarrantIntf> CreateFoundingWarrant() override
    {
        return std::make_unique<TWarrantFake<TtvFoundingWarrantIntf>>(u"TtvFoundingWarrant"_qs);
    }
    std::unique_ptr<TtvFoundingWarrant_LOIntf> CreateFoundingWarrant_LO() override
    {
        return std::make_unique<TWarrantFake<TtvFoundingWarrant_LOIntf>>(u"TtvFoundingWarrant_LO"_qs);
    }

    // A check is looked up under its own method name. The string here must equal the one a test
    // puts into FailingGates, or the test would fail nothing and see the check pass.
    bool HasSignatureSpecimenPerson(const IXMLDocument &) override { return Gate(u"HasSignatureSpecimenPerson"_qs); }
    bool HasGt23DeclarationPerson(const IXMLDocument &, int) override { return Gate(u"HasGt23DeclarationPerson"_qs); }
    bool HasAcceptanceDeclarationPerson(const IXMLDocument &, int) override
    {
        return Gate(u"HasAcceptanceDeclarationPerson"_qs);
    }
    bool HasSupervisoryBoardAcceptancePerson(const IXMLDocument &, int) override
    {
        return Gate(u"HasSupervisoryBoardAcceptancePerson"_qs);
    }
    bool HasNamedRepresentative(const IXMLDocument &) override { return Gate(u"HasNamedRepresentative"_qs); }
    bool HasSeatOrSiteAddress(const IXMLDocument &) override { return Gate(u"HasSeatOrSiteAddress"_qs); }
    void ExportSzmDocumentRtf(contract::TSzerződésminta *Root, int Type) override
    {
        // The type becomes part of the entry, and a null Root adds " without model". For type 5
        // with a model the entry is "ExportSzmDocumentRtf 5", for type 5 without one
        // "ExportSzmDocumentRtf 5 without model".
        S->Calls << u"ExportSzmDocumentRtf %1%2"_qs.arg(Type).arg(Root ? u""_qs : u" without model"_qs);
    }

private:
    // True unless the test listed the name, so a new check added to the services passes by
    // default.
    static bool Gate(const QString &Name) { return !S->FailingGates.contains(Name); }
};

// Stands in for the export of founding documents, so no file is written. The PDF entry carries the
// file name, which FoundingPdf compares with the path it opened.
class TRecordingFoundingExport final : public founding_export::TFoundingExportServices
{
public:
    void ExportLoDocumentRtf(founding::TLétesítőOkirat *) override { S->Calls << u"ExportLoDocumentRtf"_qs; }
    void GenerateLoPdf(const QString &FileName) override { S->Calls << u"GenerateLoPdf "_qs + FileName; }
};

// A founding-document view whose state at its last save the test sets.
TtvState GStoredState = tvsOK;
// The state is read from the global at each call and not kept in the view, so a test can change it
// after the document is open.
class TStatedLOView final : public tv::test::TPlainDocumentView
{
public:
    explicit TStatedLOView(QWidget *Parent) : TPlainDocumentView(TViewKind::FoundingDocument, Parent) {}
    TtvState StoredState() const override { return GStoredState; }
};

// The text a message routine shows.
QString MessageText(void (*Routine)())
{
    // The expected wording is taken from the message routine itself, so a changed text needs no
    // change here. The probe replaces the current service only while the routine runs, which keeps
    // the call out of the messages the test counts. A routine that shows nothing gives an empty
    // text, because value(0) returns a default entry for an empty list.
    TRecordingMessageService probe;
    TMessageService *before = MessageService();
    SetMessageService(&probe);
    Routine();
    SetMessageService(before);
    return probe.Messages().value(0).Text;
}

// The order carries meaning. The first five actions belong to requests and the remaining seven to
// contracts and founding documents, and Enabled_data cuts the list at index 5. Captions pairs it
// with its texts by index and also expects the menus to hold the actions in this order. A new
// action has to go in at its menu position, and those uses have to follow.
const QStringList ExportActions = {
    u"ActExportGenerateSignatureTemplate"_qs, u"ActExportGenerateGt23"_qs,  u"ActExportAcceptance"_qs,
    u"ActExportSupervisor"_qs,                u"ActExportPropertyUsage"_qs, u"ActExportFoundingDecision"_qs,
    u"ActExportDepositPayment"_qs,            u"ActExportMembersList"_qs,   u"ActExportAuthorization"_qs,
    u"ActExportApportPayment"_qs,             u"ActExportSZMRtf"_qs,        u"ActExportGeneratePDF"_qs,
};

} // namespace

// The services are installed once for the whole class, while the window, script and messages are
// renewed around each test function and each data row. A test opens a document with Open, sets up
// FScript, triggers an action and compares what was recorded.
class TestUMainWindowExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes before the startup calls, so that they and the loading of the settings already see
        // the temporary home.
        QVERIFY(UseTemporaryHome(FHome));
        StartUp();
        request::StartUpRequest();
        StartUpEditor();
        LoadStoredSettings();
        SetMessageService(&FMessages);
        // The three factories return nothing, so that creating a main window starts no update
        // thread and brings up no welcome or data protection window during the tests.
        SetUpdateThreadFactory([](QObject *) { return nullptr; });
        SetWelcomeWindowFactory([](QWidget *) { return TStartWindow(); });
        SetDataProtectionNoticeFactory([](QWidget *) { return TStartWindow(); });
        // The services are installed by address and belong to this object, so cleanupTestCase has
        // to take them out again before the object is destroyed.
        SetTemplateServices(&FTemplates);
        founding_export::SetFoundingExportServices(&FFoundingExport);
        S = &FScript;
    }
    void cleanupTestCase()
    {
        // Undoes the setup: first the pointers into this object and the factories are withdrawn,
        // then the settings are released, and the editor is shut down before the base it was
        // started on.
        S = nullptr;
        founding_export::SetFoundingExportServices(nullptr);
        SetTemplateServices(nullptr);
        SetUpdateThreadFactory({});
        SetWelcomeWindowFactory({});
        SetDataProtectionNoticeFactory({});
        SetMessageService(nullptr);
        SetViewCreator(TViewKind::FoundingDocument, {});
        ReleaseStoredSettings();
        ShutDownEditor();
        ShutDown();
    }
    void init()
    {
        // Assigned in place, so S keeps pointing at the same object while its contents go back to
        // the defaults: no calls, no choices, mrOk, all checks passing.
        FScript = TScript();
        FMessages.Clear();
        GStoredState = tvsOK;
        // Created last, so whatever the window asks or shows while it is being built meets the
        // fresh script and the emptied message list.
        FWindow = std::make_unique<TForm1>();
    }
    void cleanup()
    {
        // There is no frame if the test opened nothing, and a frame need not have all three views,
        // hence both null checks. The views are reached through the window, so this has to come
        // before it is released.
        if (TtvVisualDocument *frame = FWindow->tvVisualDocument())
            for (TtvDocumentView *v : {frame->tvVisualFirmDoc(), frame->tvVisualSZMDoc(), frame->tvVisualLODoc()})
                if (v)
                    v->StoreCurrentXML();
        FWindow.reset();
        // The lawyers' node is shared by the whole run. Without this the profile entered by
        // LawyerData would still be there for the tests after it.
        LawyersNode().ChildNodes().Clear();
        // FoundingPdf installs its own view for founding documents; an empty creator withdraws it,
        // also when that test stopped early at a failed check.
        SetViewCreator(TViewKind::FoundingDocument, {});
    }

    void Captions()
    {
        // Paired by index with ExportActions. The ampersands mark the menu shortcuts and are part
        // of the compared text.
        const QStringList captions = {
            u"&Aláírás-minta generálása"_qs, u"&Nyilatkozat eltiltásról"_qs,
            u"&Megválasztást elfogadó nyilatkozatok"_qs, u"&Felügyelőbizottsági tag nyilatkozata"_qs,
            u"&Ingatlanhasználati nyilatkozat"_qs, u"A&lapításkori határozatok"_qs, u"&Befizetési nyilatkozat"_qs,
            u"&Tagjegyzék"_qs, u"M&eghatalmazás"_qs, u"A&pport nyilatkozat"_qs, u"Sz&erkeszthető szerződés"_qs,
            u"&PDF szerződésminta előállítása"_qs};
        for (int i = 0; i < ExportActions.size(); ++i)
            QCOMPARE(FWindow->Action(ExportActions[i])->text(), captions[i]);
        // Collects the export actions of the three menus one after another and skips anything else
        // they contain. Equality with ExportActions then proves that each action is there exactly
        // once, in the right menu order.
        QStringList inMenus;
        for (const QString &menu : {u"&Kérelemből"_qs, u"&Szerződésmintából"_qs, u"E&xportálás"_qs})
            for (const QAction *a : FWindow->Menu(menu)->actions())
                if (ExportActions.contains(a->objectName()))
                    inMenus << a->objectName();
        QCOMPARE(inMenus, ExportActions);
    }

    void Enabled_data()
    {
        // The document column holds the short codes Open understands. The type is passed on
        // unchanged, and its meaning depends on the code: a TtvSZMType for "szm", a plain number
        // for the others.
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("enabled");
        const QStringList request = ExportActions.mid(0, 5);
        // Lists of enabled actions must follow the order of ExportActions, because Enabled
        // collects them in that order. That is why the editable RTF can simply be appended to this
        // one.
        const QStringList partnership = {u"ActExportFoundingDecision"_qs, u"ActExportAuthorization"_qs};
        const QStringList founding = {u"ActExportSZMRtf"_qs, u"ActExportGeneratePDF"_qs};
        // Everything from index 5 on: seven actions, from the founding decision to the PDF.
        const QStringList kft = ExportActions.mid(5);
        // An empty code makes Open do nothing, so this row checks the window as it stands without
        // a document.
        QTest::newRow("nothing") << u""_qs << 0 << QStringList();
        // The property-usage gate asks the request, not its kind; the fakes answer yes.
        QTest::newRow("name reservation") << u"res"_qs << 0 << QStringList{u"ActExportPropertyUsage"_qs};
        QTest::newRow("registration") << u"reg"_qs << 7 << request;
        QTest::newRow("change") << u"chg"_qs << 7 << request;
        // A model contract of a form with a template has its editable RTF too.
        const QStringList editable = {u"ActExportSZMRtf"_qs};
        QTest::newRow("Bt contract") << u"szm"_qs << int(tvSZMBt) << partnership + editable;
        // Unlike the Bt row above, this one leaves the editable RTF out: the Kkt contract has
        // decisions and an authorization only.
        QTest::newRow("Kkt contract") << u"szm"_qs << int(tvSZMKkt) << partnership;
        QTest::newRow("Kft contract") << u"szm"_qs << int(tvSZMKft) << editable;
        QTest::newRow("single-member Kft contract") << u"szm"_qs << int(tvSZM1szKft) << editable;
        QTest::newRow("Zrt contract") << u"szm"_qs << int(tvSZMZrt) << editable;
        QTest::newRow("sole proprietorship contract") << u"szm"_qs << int(tvSZMEc) << QStringList();
        QTest::newRow("single-member Zrt contract") << u"szm"_qs << int(tvSZM1szZrt) << QStringList();
        // Founding documents of type 2 and 3 get all seven actions; the other types from 1 to 9
        // get only the editable contract and the PDF.
        for (int t = 1; t <= 9; ++t)
            QTest::newRow(qPrintable(u"founding %1"_qs.arg(t)))
                << u"lo"_qs << t << (t == 2 || t == 3 ? kft : founding);
    }
    void Enabled()
    {
        QFETCH(QString, document);
        QFETCH(int, type);
        QFETCH(QStringList, enabled);
        Open(document, type);
        QStringList on;
        for (const QString &a : ExportActions)
            if (FWindow->Action(a)->isEnabled())
                on << a;
        QCOMPARE(on, enabled);
        // Enabling runs no dialog and shows nothing.
        QVERIFY(FScript.Calls.isEmpty());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // "&Kérelemből" is evaluated again when it opens.
    void RequestMenuReevaluates()
    {
        Open(u"reg"_qs, 7);
        QVERIFY(FWindow->Action(u"ActExportPropertyUsage"_qs)->isEnabled());
        // The check starts to fail only after the document is open, so the action is still enabled
        // from before and has to be evaluated again to change.
        FScript.FailingGates = QStringList{u"HasSeatOrSiteAddress"_qs};
        // Emitting the signal runs what is connected to the opening of the menu without popping it
        // up, which would wait for input.
        emit FWindow->Menu(u"&Kérelemből"_qs)->aboutToShow();
        QVERIFY(!FWindow->Action(u"ActExportPropertyUsage"_qs)->isEnabled());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void RequestGates_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("gate");
        // Chooses the expected refusal: true for the message about a missing supervisor, false for
        // the one about a missing representative.
        QTest::addColumn<bool>("supervisor");
        QTest::addColumn<QStringList>("calls");
        // The only row with a single call, because the picker fake logs no generator of its own.
        // The others have three: fill, show, generate.
        QTest::newRow("signature") << u"ActExportGenerateSignatureTemplate"_qs << u"HasSignatureSpecimenPerson"_qs
                                   << false << QStringList{u"TtvSubscriberPicker.ShowModal"_qs};
        QTest::newRow("Gt23") << u"ActExportGenerateGt23"_qs << u"HasGt23DeclarationPerson"_qs << false
                              << QStringList{u"TtvPersonCheckList.FillChecklistForGt23"_qs,
                                             u"TtvPersonCheckList.ShowModal"_qs, u"TtvPersonCheckList.GenerateGt23"_qs};
        QTest::newRow("acceptance") << u"ActExportAcceptance"_qs << u"HasAcceptanceDeclarationPerson"_qs << false
                                    << QStringList{u"TtvPersonCheckList.FillChecklistForElected"_qs,
                                                   u"TtvPersonCheckList.ShowModal"_qs,
                                                   u"TtvPersonCheckList.GenerateElected"_qs};
        QTest::newRow("supervisor") << u"ActExportSupervisor"_qs << u"HasSupervisoryBoardAcceptancePerson"_qs << true
                                    << QStringList{u"TtvPersonCheckList.FillChecklistForSupervisor"_qs,
                                                   u"TtvPersonCheckList.ShowModal"_qs,
                                                   u"TtvPersonCheckList.GenerateSupervisor"_qs};
    }
    void RequestGates()
    {
        QFETCH(QString, action);
        QFETCH(QString, gate);
        QFETCH(bool, supervisor);
        QFETCH(QStringList, calls);
        Open(u"reg"_qs, 7);
        // Set after Open, so what is tested is the refusal when the action runs: exactly one
        // message, and no dialog touched.
        FScript.FailingGates = QStringList{gate};
        FWindow->Action(action)->trigger();
        QVERIFY(FScript.Calls.isEmpty());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text,
                 MessageText(supervisor ? &ShowNoSupervisorForExport : &ShowNoRepresentativeForExport));
        // Passed, the dialog runs; Cancel generates nothing.
        FScript.FailingGates.clear();
        // The refusal's message has to go, as the last check of this test expects that neither the
        // accepted nor the cancelled run shows one.
        FMessages.Clear();
        FWindow->Action(action)->trigger();
        QCOMPARE(FScript.Calls, calls);
        FScript.Calls.clear();
        FScript.Answer = mrCancel;
        FWindow->Action(action)->trigger();
        // On Cancel the generator must be missing. Of three expected calls the first two remain,
        // fill and show; the picker's single call stays, as showing it is all it logs.
        QCOMPARE(FScript.Calls, calls.mid(0, calls.size() == 1 ? 1 : 2));
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void PropertyUsage()
    {
        Open(u"chg"_qs, 7);
        // A change request needs no named representative.
        FScript.FailingGates = QStringList{u"HasNamedRepresentative"_qs};
        // Changing the script alone does not touch the actions. They have to be evaluated again
        // for the failing check to count.
        FWindow->UpdateActions();
        QVERIFY(FWindow->Action(u"ActExportPropertyUsage"_qs)->isEnabled());
        FWindow->Action(u"ActExportPropertyUsage"_qs)->trigger();
        // Choices is false by default, so the dialog is prepared and generates without being
        // shown.
        QCOMPARE(FScript.Calls, (QStringList{u"TtvPropertyUsage.InitForm"_qs, u"TtvPropertyUsage.ChoicesAvailable"_qs,
                                             u"TtvPropertyUsage.GeneratePropertyUsage"_qs}));
        QVERIFY(FScript.PropertyUsageModel);
        // Without a seat the message comes on execute only.
        FScript.Calls.clear();
        FScript.FailingGates = QStringList{u"HasSeatOrSiteAddress"_qs};
        FWindow->UpdateActions();
        QVERIFY(!FWindow->Action(u"ActExportPropertyUsage"_qs)->isEnabled());
        QVERIFY(FMessages.Messages().isEmpty());
        // A disabled action cannot be triggered, so the check is called directly. With true it
        // reports the missing seat; the evaluation by UpdateActions just before had to stay
        // silent.
        QVERIFY(!FWindow->CanExportPropertyUsage(true));
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, MessageText(&ShowPropertyUseDataMissing));
        QVERIFY(FScript.Calls.isEmpty());
    }

    // A name reservation has neither request model: the dialog is released unfilled.
    void PropertyUsageOfAReservation()
    {
        Open(u"res"_qs, 0);
        QVERIFY(FWindow->Action(u"ActExportPropertyUsage"_qs)->isEnabled());
        FWindow->Action(u"ActExportPropertyUsage"_qs)->trigger();
        // An empty list means that InitForm was not reached. Creating the dialog leaves no entry,
        // so this does not say whether one was created.
        QVERIFY(FScript.Calls.isEmpty());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void FoundingDrivers_data()
    {
        // Dialog and generator are the two halves of the entries a fake logs, kept apart so the
        // test can also build the InitForm, ChoicesAvailable and ShowModal entries from the dialog
        // name.
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("generator");
        QTest::newRow("Bt decisions") << u"szm"_qs << int(tvSZMBt) << u"ActExportFoundingDecision"_qs
                                      << u"TtvFoundingDecisions_Bt"_qs << u"GenerateFoundingDecision"_qs;
        QTest::newRow("Kkt decisions") << u"szm"_qs << int(tvSZMKkt) << u"ActExportFoundingDecision"_qs
                                       << u"TtvFoundingDecisions_KKT"_qs << u"GenerateFoundingDecision"_qs;
        QTest::newRow("Kft decisions") << u"lo"_qs << 2 << u"ActExportFoundingDecision"_qs
                                       << u"TtvFoundingDecisions_Kft"_qs << u"GenerateFoundingDecision"_qs;
        // For decisions the eKft has a dialog of its own. For deposit, members' list and apport it
        // shares the Kft dialog, and only the generator tells the two apart.
        QTest::newRow("eKft decision") << u"lo"_qs << 3 << u"ActExportFoundingDecision"_qs
                                       << u"TtvFoundingDecisions_eKft"_qs << u"GenerateFoundingDecision"_qs;
        QTest::newRow("Kft deposit") << u"lo"_qs << 2 << u"ActExportDepositPayment"_qs << u"TtvDeposit_Kft"_qs
                                     << u"GenerateDepositKft"_qs;
        QTest::newRow("eKft deposit") << u"lo"_qs << 3 << u"ActExportDepositPayment"_qs << u"TtvDeposit_Kft"_qs
                                      << u"GenerateDepositeKft"_qs;
        QTest::newRow("Kft members") << u"lo"_qs << 2 << u"ActExportMembersList"_qs << u"TtvMembersList_Kft"_qs
                                     << u"GenerateMembersListKft"_qs;
        QTest::newRow("eKft members") << u"lo"_qs << 3 << u"ActExportMembersList"_qs << u"TtvMembersList_Kft"_qs
                                      << u"GenerateMembersListeKft"_qs;
        QTest::newRow("Kft apport") << u"lo"_qs << 2 << u"ActExportApportPayment"_qs << u"TtvApport_Kft"_qs
                                    << u"GenerateApportKft"_qs;
        QTest::newRow("eKft apport") << u"lo"_qs << 3 << u"ActExportApportPayment"_qs << u"TtvApport_Kft"_qs
                                     << u"GenerateApporteKft"_qs;
        QTest::newRow("Bt warrant") << u"szm"_qs << int(tvSZMBt) << u"ActExportAuthorization"_qs
                                    << u"TtvFoundingWarrant"_qs << u"GenerateFoundingWarrant"_qs;
        // The warrant depends on the kind of document: a founding document uses the _LO dialog, a
        // model contract the one without the suffix, with the same generator name in both.
        QTest::newRow("Kft warrant") << u"lo"_qs << 2 << u"ActExportAuthorization"_qs << u"TtvFoundingWarrant_LO"_qs
                                     << u"GenerateFoundingWarrant"_qs;
    }
    void FoundingDrivers()
    {
        QFETCH(QString, document);
        QFETCH(int, type);
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        QFETCH(QString, generator);
        Open(document, type);
        // No choices: generated without showing.
        FWindow->Action(action)->trigger();
        QCOMPARE(FScript.Calls, (QStringList{dialog + u".InitForm"_qs, dialog + u".ChoicesAvailable"_qs,
                                             dialog + u"."_qs + generator}));
        // Choices: shown; Cancel generates nothing.
        FScript = TScript();
        FScript.Choices = true;
        FScript.Answer = mrCancel;
        FWindow->Action(action)->trigger();
        QCOMPARE(FScript.Calls, (QStringList{dialog + u".InitForm"_qs, dialog + u".ChoicesAvailable"_qs,
                                             dialog + u".ShowModal"_qs}));
        FScript.Calls.clear();
        FScript.Answer = mrOk;
        FWindow->Action(action)->trigger();
        // Only the last entry matters here, since the calls leading to it were compared in full
        // above. It shows that OK goes on to the generator.
        QCOMPARE(FScript.Calls.last(), dialog + u"."_qs + generator);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // The representative's data as the profile gives them.
    void LawyerData()
    {
        // Builds a profile in the shared lawyers' node. Employer, e-mail and telephone are present
        // but empty, so the test also covers a profile that is only partly filled in.
        const IXMLNode lawyer = LawyersNode().AddChild(u"Ügyvéd"_qs);
        lawyer.AddChild(u"Neve"_qs).SetText(u"Dr. Minta Anna"_qs);
        lawyer.AddChild(u"MunkáltatóNeve"_qs);
        const IXMLNode office = lawyer.AddChild(u"IrodaCíme"_qs);
        const QStringList values = {u"1055"_qs, u"Budapest"_qs, u"Kossuth Lajos tér"_qs, u"1"_qs,
                                    u"B"_qs,    u"II"_qs,       u"3"_qs,                 u"12"_qs};
        // Paired by index with values, and in the same order as the address fields compared below,
        // so one list serves as both input and expectation.
        const QStringList names = {u"Irányítószám"_qs, u"Város"_qs, u"Utca"_qs,   u"Házszám"_qs,
                                   u"Épület"_qs,       u"Lépcsőház"_qs, u"Emelet"_qs, u"Ajtó"_qs};
        for (int i = 0; i < names.size(); ++i)
            office.AddChild(names[i]).SetText(values[i]);
        const IXMLNode contact = lawyer.AddChild(u"Kapcsolat"_qs);
        contact.AddChild(u"Email"_qs);
        contact.AddChild(u"Telefon"_qs);
        lawyer.AddChild(u"KamaraiAzonosítóSzám"_qs).SetText(u"36061234"_qs);
        // init created the window before the profile existed, so the list has to be refreshed.
        // Afterwards a lawyer must be selected, or the dialog would receive no data.
        FWindow->RefreshLawyerCombo();
        QVERIFY(!FWindow->LawyerNode().IsNull());
        Open(u"lo"_qs, 2);
        // The members' list serves as the example: its fake copies the lawyer in InitForm, where
        // the test can read it after the dialog is gone.
        FWindow->Action(u"ActExportMembersList"_qs)->trigger();
        const TLawyer &l = FScript.Lawyer;
        QCOMPARE(l.Name, u"Dr. Minta Anna"_qs);
        QCOMPARE(l.KASZ, u"36061234"_qs);
        // The street arrives whole: "Kossuth Lajos tér" is the name, and the type of public place
        // stays empty instead of being split off. The country is empty too, as the profile here
        // has no node for it.
        QCOMPARE((QStringList{l.Address.ZipNo, l.Address.City, l.Address.PublicPlaceName, l.Address.HouseNo,
                              l.Address.Building, l.Address.Staircase, l.Address.Level, l.Address.Door}),
                 values);
        QVERIFY(l.Address.Country.isEmpty());
        QVERIFY(l.Address.PublicPlaceType.isEmpty());
    }

    void EditableContract()
    {
        Open(u"lo"_qs, 2);
        // The answer has to be in place before the trigger, because the question is asked while
        // the action runs. No must end it with one message and no export.
        FMessages.SetNextAnswer(idNo);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FScript.Calls.isEmpty());
        FMessages.SetNextAnswer(idYes);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        QCOMPARE(FScript.Calls, QStringList{u"ExportLoDocumentRtf"_qs});
    }

    // A model contract goes to its own export, with its type, after the same question.
    void EditableModelContract_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Kft") << int(tvSZMKft);
        QTest::newRow("single-member Kft") << int(tvSZM1szKft);
        QTest::newRow("Bt") << int(tvSZMBt);
        QTest::newRow("Zrt") << int(tvSZMZrt);
    }
    void EditableModelContract()
    {
        QFETCH(int, type);
        Open(u"szm"_qs, type);
        FMessages.SetNextAnswer(idNo);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        QCOMPARE(FMessages.Messages().size(), 1);
        // The lambda gives the routine the plain void() form that MessageText takes.
        QCOMPARE(FMessages.Messages().first().Text, MessageText([] { ConfirmFormatNotForFounding(); }));
        QVERIFY(FScript.Calls.isEmpty());
        FMessages.SetNextAnswer(idYes);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        // Exact equality also proves that a model was passed, as the entry would otherwise end in
        // " without model".
        QCOMPARE(FScript.Calls, QStringList{u"ExportSzmDocumentRtf %1"_qs.arg(type)});
    }

    // With the real services: Yes asks where to save the contract, writes it and opens it.
    void EditableModelContractSaved()
    {
        // Takes the place of the system's launcher, so the saved contract is noted and not opened
        // in another program. Returning true reports success to the caller.
        struct TLauncher final : TShellLauncher
        {
            bool OpenURL(const QString &URL) override
            {
                Opened << URL;
                return true;
            }
            QStringList Opened;
        } launcher;
        Open(u"szm"_qs, int(tvSZMKft));
        QTemporaryDir dir;
        const QString target = dir.filePath(u"szerzodes.rtf"_qs);
        TScriptedDialogService dialogs;
        // Queues the path the save dialog will return, so the file ends up in the temporary
        // directory without anyone being asked.
        dialogs.AnswerFile(target);
        TDialogServiceGuard guard(dialogs);
        // Withdraws the recording services for this one trigger, so that the real export runs and
        // a file is written.
        SetTemplateServices(nullptr);
        SetShellLauncher(&launcher);
        FMessages.SetNextAnswer(idYes);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        // Both are put back before the first comparison. A failed QCOMPARE leaves the function at
        // once, and the launcher would then still point at a local object that no longer exists,
        // with the recording services missing in the tests that follow.
        SetShellLauncher(nullptr);
        SetTemplateServices(&FTemplates);
        QCOMPARE(dialogs.Shown, QStringList{u"Generált dokumentum mentése..."_qs});
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("{\\rtf1"));
        // RTF writes accented letters as a backslash, an apostrophe and the hexadecimal code: c1
        // is Á, c9 is É, d5 is Ő and db is Ű in the Central European code page. The title thus
        // also shows that the Hungarian double acute letters survive the export.
        QVERIFY(bytes.contains("KORL\\'c1TOLT FELEL\\'d5SS\\'c9G\\'db T\\'c1RSAS\\'c1G T\\'c1RSAS\\'c1GI SZERZ\\'d5D\\'c9SE"));
        QCOMPARE(launcher.Opened.size(), 1);
        // Only the end is compared, so the test does not depend on how the path is written as a
        // URL.
        QVERIFY(launcher.Opened.first().endsWith(u"szerzodes.rtf"_qs));
    }

    void FoundingPdf_data()
    {
        QTest::addColumn<int>("state");
        // 0 means that no question is expected. Only the rows with a warning or an error carry an
        // answer.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("generated");
        QTest::newRow("ok") << int(tvsOK) << 0 << true;
        QTest::newRow("warning, yes") << int(tvsWarning) << int(idYes) << true;
        QTest::newRow("warning, no") << int(tvsWarning) << int(idNo) << false;
        QTest::newRow("error, yes") << int(tvsError) << int(idYes) << true;
        QTest::newRow("error, no") << int(tvsError) << int(idNo) << false;
    }
    void FoundingPdf()
    {
        QFETCH(int, state);
        QFETCH(int, answer);
        QFETCH(bool, generated);
        // Has to come before the document is opened, since the view is created then. The
        // replacement lets the test decide the stored state.
        SetViewCreator(TViewKind::FoundingDocument, [](QWidget *Parent) { return new TStatedLOView(Parent); });
        // Unsaved: the message and nothing else.
        Open(u"lo"_qs, 2);
        FWindow->Action(u"ActExportGeneratePDF"_qs)->trigger();
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, MessageText(&ShowSaveBeforePdfUpload));
        QVERIFY(FScript.Calls.isEmpty());
        // Closes the unsaved document, so the second half starts from a file on disk.
        FWindow->ActFileCloseExecute();
        // Saved.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"kft.xml"_qs);
        {
            // The inner block ends the life of the QFile, which closes it and writes out its
            // buffer before the window opens the same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LétesítőOkirat><KftTársaságiSzerződés/></LétesítőOkirat>\n");
        }
        FWindow->ActFileOpenAccept(path);
        QVERIFY(FWindow->tvVisualDocument() && FWindow->tvVisualDocument()->tvVisualLODoc());
        // Set after opening, as the view reads it only when asked. Clearing the messages next
        // leaves just those of the export to be counted.
        GStoredState = TtvState(state);
        FMessages.Clear();
        if (answer)
            FMessages.SetNextAnswer(answer);
        FWindow->Action(u"ActExportGeneratePDF"_qs)->trigger();
        // A good state asks nothing; a warning or an error asks exactly one Yes/No question, and
        // only Yes lets the PDF be made.
        QCOMPARE(FMessages.Messages().size(), answer ? 1 : 0);
        if (answer)
            QCOMPARE(FMessages.Messages().first().Buttons, mbYesNo);
        // The generator must receive the path of the opened file. The list needs no clearing
        // first, as the unsaved attempt was shown to record nothing.
        QCOMPARE(FScript.Calls, generated ? QStringList{u"GenerateLoPdf "_qs + path} : QStringList());
    }

private:
    // Opens a new document by its short code. Type is ignored for "res", and an empty code opens
    // nothing, so only then may the frame be missing at the end.
    void Open(const QString &Document, int Type)
    {
        if (Document == u"reg"_qs)
            FWindow->ÚjBejegyzés(Type);
        else if (Document == u"chg"_qs)
            FWindow->ÚjVáltozás(Type);
        else if (Document == u"res"_qs)
            FWindow->ÚjCégnévfoglalás();
        else if (Document == u"lo"_qs)
            FWindow->ÚjLétesítőOkirat(Type);
        else if (Document == u"szm"_qs) {
            // A model contract is opened in two steps, preparing the window and then filling its
            // frame. The second step goes to the frame directly, so the actions are brought up to
            // date here by hand.
            QVERIFY(FWindow->PrepareForModelContract());
            QVERIFY(FWindow->tvVisualDocument()->OpenEmptySZMDocument(TtvSZMType(Type)));
            FWindow->UpdateActions();
        }
        if (!Document.isEmpty())
            QVERIFY(FWindow->tvVisualDocument());
    }

    // Members are destroyed in reverse order: the window goes first, while the services it uses
    // still exist, and the temporary home is removed last.
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
    TRecordingTemplates FTemplates;
    TRecordingFoundingExport FFoundingExport;
    // The target of S. It has to stay a member that is assigned to and never replaced, or the
    // pointer the fakes use would be left behind.
    TScript FScript;
    std::unique_ptr<TForm1> FWindow;
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestUMainWindowExports)
#include "tst_UMainWindowExports.moc"
