// The "E&xportálás" menu: side documents from the request, the model contract or the
// founding document, the founding document as editable RTF and its PDF. Which action is
// enabled when, what each one tests before its dialog opens, and which dialog gets which
// model and which generator runs after it; the documents themselves are the template
// and founding-export services'.

#include "shell/UMainWindow.h"

#include "contract/Utv4SZM_XMLGenerator.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding_export/UFoundingExport.h"
#include "request/Utv4Request.h"
#include "shell/ULawyerHandling.h"
#include "shell/UVisualDocument.h"
#include "templates/view/UTemplateServicesView.h"

#include <QAction>
#include <QLineEdit>

namespace tv::shell {

using namespace tv::templates;

namespace {

// The documents of the window as the exports see them.
struct TOpenDocuments
{
    // Borrowed views, not owned: the struct never deletes them, so it must not outlive the frame's
    // documents. Null means that no document of that kind is open.
    TtvDocumentView *Request = nullptr;
    TtvDocumentView *SZM = nullptr;
    TtvDocumentView *LO = nullptr;

    // Takes a snapshot of the frame's three views at this moment. Without a frame the pointers
    // stay null, and the queries below answer with their "nothing open" values.
    explicit TOpenDocuments(const TtvVisualDocument *Frame)
    {
        if (Frame) {
            Request = Frame->tvVisualFirmDoc();
            SZM = Frame->tvVisualSZMDoc();
            LO = Frame->tvVisualLODoc();
        }
    }
    // Without an open request this is an empty document reference, which callers pass on without
    // testing it.
    IXMLDocument RequestXML() const { return Request ? Request->XMLDocument() : IXMLDocument(); }
    // Asks the view to fill a TDocumentInformation and picks the request's kind from it. dtNone
    // stands for no request, so callers can compare the result without testing Request first.
    TDocumentType RequestKind() const
    {
        if (!Request)
            return dtNone;
        TDocumentInformation info;
        Request->DocumentInformation(info);
        return info.TVDocumentType;
    }
    // Read from the view on each call and not cached in the struct, so a later call sees the type
    // as it is then. The undefined value lets PartnershipSZM compare without a null test.
    TtvSZMType SZMType() const
    {
        if (!SZM)
            return tvSZMUndefined;
        TDocumentInformation info;
        SZM->DocumentInformation(info);
        return info.SZMDocumentType;
    }
    TLOType LOType() const
    {
        if (!LO)
            return tlotUnknown;
        TDocumentInformation info;
        LO->DocumentInformation(info);
        return info.LODocumentType;
    }
    // Null in two cases: no contract is open, or the view's root is of another class. The dialogs
    // receive the pointer as it is.
    contract::TSzerződésminta *Szerződésminta() const
    {
        return SZM ? dynamic_cast<contract::TSzerződésminta *>(SZM->ModelRoot()) : nullptr;
    }
    founding::TLétesítőOkirat *LétesítőOkirat() const
    {
        return LO ? dynamic_cast<founding::TLétesítőOkirat *>(LO->ModelRoot()) : nullptr;
    }

    // A Bt or Kkt model contract.
    bool PartnershipSZM() const { return SZMType() == tvSZMBt || SZMType() == tvSZMKkt; }
    // A model contract of a form that has an editable RTF template.
    bool SZMWithTemplate() const
    {
        // Not the same set as PartnershipSZM: a Bt contract belongs to both, while a Kkt contract
        // is a partnership but has no template here, so its editable RTF action stays off.
        const TtvSZMType t = SZMType();
        return SZM && (t == tvSZMKft || t == tvSZM1szKft || t == tvSZMBt || t == tvSZMZrt);
    }
    // A Kft or single-member Kft founding document.
    bool KftLO() const { return LOType() == tlotKftTársaságiSzerződés || LOType() == tlotEgyszemélyesKftAlapítóOkirat; }
    bool SingleMemberKft() const { return LOType() == tlotEgyszemélyesKftAlapítóOkirat; }
};

// The common run of the dialogs that prepare themselves: without choices the dialog is
// not shown and counts as confirmed.
bool RunChoiceDialog(TtvChoiceDialogIntf &Dialog, const TLawyer &Lawyer)
{
    // The callers have set the dialog's model before this point, so with the representative added
    // here InitForm can rely on both. ChoicesAvailable is asked after InitForm has prepared the
    // dialog.
    Dialog.Lawyer = Lawyer;
    Dialog.InitForm();
    if (Dialog.ChoicesAvailable())
        Dialog.ShowModal();
    else
        Dialog.ModalResult = mrOk;
    // A dialog that was skipped and one that was confirmed look the same from here on, so the
    // generator runs in both cases. Closing it with another result drops the export.
    return Dialog.ModalResult == mrOk;
}

// Owns the dialog for the whole run: the generator is a method of the dialog and reads what was
// chosen in it, so the object must live until Generate returns.
template<class TDialog>
void RunSZMDialog(std::unique_ptr<TDialog> Dialog, const TOpenDocuments &Docs, const TLawyer &Lawyer,
                  void (TDialog::*Generate)())
{
    Dialog->FSzerződésminta = Docs.Szerződésminta();
    if (RunChoiceDialog(*Dialog, Lawyer))
        ((*Dialog).*Generate)();
}

// Kft and single-member Kft generators; the type is read again after the dialog closed.
template<class TDialog>
void RunLODialog(std::unique_ptr<TDialog> Dialog, const TOpenDocuments &Docs, const TLawyer &Lawyer,
                 void (TDialog::*Kft)(), void (TDialog::*SingleMember)())
{
    // The model has to be in place before RunChoiceDialog, which calls InitForm at once.
    Dialog->FLétesítőOkirat = Docs.LétesítőOkirat();
    if (RunChoiceDialog(*Dialog, Lawyer))
        ((*Dialog).*(Docs.SingleMemberKft() ? SingleMember : Kft))();
}

// Selects a matching pair in RunPersonCheckList, one method that fills the list and one that
// generates from it. A new value needs a case in both switches there.
enum class TPersonList { Gt23, Elected, Supervisor };

// Unlike RunChoiceDialog, this shows the dialog without asking whether there are choices, and
// fills it through a method for the kind instead of InitForm. The callers have already checked
// that the request has a suitable person.
void RunPersonCheckList(const TOpenDocuments &Docs, const TLawyer &Lawyer, TPersonList Kind)
{
    const std::unique_ptr<TtvPersonCheckListIntf> dialog = TemplateServices()->CreatePersonCheckList();
    // The request goes in before the list is filled, since the fill methods take no argument and
    // have just the dialog's own state to work from.
    dialog->SetXML(Docs.RequestXML());
    dialog->Lawyer = Lawyer;
    switch (Kind) {
    case TPersonList::Gt23: dialog->FillChecklistForGt23(); break;
    case TPersonList::Elected: dialog->FillChecklistForElected(); break;
    case TPersonList::Supervisor: dialog->FillChecklistForSupervisor(); break;
    }
    if (dialog->ShowModal() != mrOk)
        return;
    switch (Kind) {
    case TPersonList::Gt23: dialog->GenerateGt23(); break;
    case TPersonList::Elected: dialog->GenerateElected(); break;
    case TPersonList::Supervisor: dialog->GenerateSupervisor(); break;
    }
}

// --- the drivers, one per dialog

void ExportSignatureSpecimen(const TOpenDocuments &Docs, const TLawyer &Lawyer)
{
    const std::unique_ptr<TtvSubscriberPickerIntf> dialog = TemplateServices()->CreateSubscriberPicker();
    dialog->SetXML(Docs.RequestXML());
    dialog->Lawyer = Lawyer;
    // It writes the document itself when it closes.
    dialog->ShowModal();
}

void ExportPropertyUsage(const TOpenDocuments &Docs, const TLawyer &Lawyer)
{
    const std::unique_ptr<TtvPropertyUsageIntf> dialog = TemplateServices()->CreatePropertyUsage();
    // With no request the root is null, and a dynamic_cast of null gives null, so both fields
    // below end up null and the function leaves before any dialog is shown.
    TtvNodeHandler *root = Docs.Request ? Docs.Request->ModelRoot() : nullptr;
    // The casts sort the root by its class: a registration request fills the first field, a change
    // request the second, and the field that does not fit becomes null.
    dialog->CégbejegyzésiKérelem = dynamic_cast<request::TCégbejegyzésiKérelem *>(root);
    dialog->VáltozásbejegyzésiKérelem = dynamic_cast<request::TVáltozásbejegyzésiKérelem *>(root);
    if (!dialog->CégbejegyzésiKérelem && !dialog->VáltozásbejegyzésiKérelem)
        return;
    if (RunChoiceDialog(*dialog, Lawyer))
        dialog->GeneratePropertyUsage();
}

void ExportFoundingDecision(const TOpenDocuments &Docs, const TLawyer &Lawyer)
{
    TTemplateServices *t = TemplateServices();
    // The two switches are independent. With a Bt contract open the first one runs its dialog,
    // then LOType gives tlotUnknown for the missing founding document and the second falls to its
    // default.
    switch (Docs.SZMType()) {
    case tvSZMBt:
        RunSZMDialog(t->CreateFoundingDecisions_Bt(), Docs, Lawyer, &TtvFoundingDecisions_BtIntf::GenerateFoundingDecision);
        break;
    case tvSZMKkt:
        RunSZMDialog(t->CreateFoundingDecisions_KKT(), Docs, Lawyer,
                     &TtvFoundingDecisions_KKTIntf::GenerateFoundingDecision);
        break;
    default: break;
    }
    switch (Docs.LOType()) {
    case tlotKftTársaságiSzerződés:
        // The same generator is passed twice because the choice between the Kft and the
        // single-member form was already made by creating a different dialog class. RunLODialog's
        // own choice then makes no difference.
        RunLODialog(t->CreateFoundingDecisions_Kft(), Docs, Lawyer, &TtvFoundingDecisions_KftIntf::GenerateFoundingDecision,
                    &TtvFoundingDecisions_KftIntf::GenerateFoundingDecision);
        break;
    case tlotEgyszemélyesKftAlapítóOkirat:
        RunLODialog(t->CreateFoundingDecisions_eKft(), Docs, Lawyer,
                    &TtvFoundingDecisions_eKftIntf::GenerateFoundingDecision,
                    &TtvFoundingDecisions_eKftIntf::GenerateFoundingDecision);
        break;
    default: break;
    }
}

void ExportAuthorization(const TOpenDocuments &Docs, const TLawyer &Lawyer)
{
    TTemplateServices *t = TemplateServices();
    // One warrant dialog serves both partnership forms, and another both Kft forms, so the exact
    // type is not needed here as it is for the founding decision.
    if (Docs.PartnershipSZM())
        RunSZMDialog(t->CreateFoundingWarrant(), Docs, Lawyer, &TtvFoundingWarrantIntf::GenerateFoundingWarrant);
    if (Docs.KftLO())
        RunLODialog(t->CreateFoundingWarrant_LO(), Docs, Lawyer, &TtvFoundingWarrant_LOIntf::GenerateFoundingWarrant,
                    &TtvFoundingWarrant_LOIntf::GenerateFoundingWarrant);
}

// When each export action is enabled, and what it runs once its test passed.
enum class TExportRule {
    RegistrationOrChange, // a registration or a change request
    PropertyUsage,        // CanExportPropertyUsage, silently
    PartnershipSZMOrKftLO,
    KftLO,
    EditableRtf,          // a founding document of a type 1 to 9, or a model contract of a
                          // form with a template
    LO,                   // any founding document
};

// The handlers, each named after its action.
class TForm1Exports
{
public:
    static void ActExportGenerateSignatureTemplateExecute(TForm1 &W)
    {
        // A fresh snapshot for every click: the documents may have changed since the action was
        // last enabled.
        const TOpenDocuments docs(W.tvVisualDocument());
        // Tested before the dialog is created, so that the user gets a message instead of a list
        // with nobody to choose.
        if (!TemplateServices()->HasSignatureSpecimenPerson(docs.RequestXML())) {
            ShowNoRepresentativeForExport();
            return;
        }
        ExportSignatureSpecimen(docs, W.Lawyer());
    }
    static void ActExportGenerateGt23Execute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        const IXMLDocument xml = docs.RequestXML();
        // The company form is read from the same request document, because who must make this
        // declaration is judged together with the form.
        if (!TemplateServices()->HasGt23DeclarationPerson(xml, GetCompanyForm(xml))) {
            ShowNoRepresentativeForExport();
            return;
        }
        RunPersonCheckList(docs, W.Lawyer(), TPersonList::Gt23);
    }
    static void ActExportAcceptanceExecute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        const IXMLDocument xml = docs.RequestXML();
        if (!TemplateServices()->HasAcceptanceDeclarationPerson(xml, GetCompanyForm(xml))) {
            ShowNoRepresentativeForExport();
            return;
        }
        RunPersonCheckList(docs, W.Lawyer(), TPersonList::Elected);
    }
    static void ActExportSupervisorExecute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        const IXMLDocument xml = docs.RequestXML();
        if (!TemplateServices()->HasSupervisoryBoardAcceptancePerson(xml, GetCompanyForm(xml))) {
            ShowNoSupervisorForExport();
            return;
        }
        RunPersonCheckList(docs, W.Lawyer(), TPersonList::Supervisor);
    }
    static void ActExportPropertyUsageExecute(TForm1 &W)
    {
        // With true the test itself tells the user what is missing, so nothing more is shown here
        // when it fails. UpdateExportActionStates asks the same question silently.
        if (W.CanExportPropertyUsage(true))
            ExportPropertyUsage(TOpenDocuments(W.tvVisualDocument()), W.Lawyer());
    }
    static void ActExportFoundingDecisionExecute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        // The same condition as the PartnershipSZMOrKftLO rule of the action. It is repeated
        // because the enabled state is no fresher than the last update; if it no longer holds,
        // nothing happens.
        if (docs.PartnershipSZM() || docs.KftLO())
            ExportFoundingDecision(docs, W.Lawyer());
    }
    static void ActExportDepositPaymentExecute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        // Here the two generators differ, by a single "e" in the name: GenerateDepositKft for the
        // Kft contract, GenerateDepositeKft for the single-member deed. Both pointers have the
        // same type, so the compiler does not notice swapped arguments.
        if (docs.KftLO())
            RunLODialog(TemplateServices()->CreateDeposit_Kft(), docs, W.Lawyer(), &TtvDeposit_KftIntf::GenerateDepositKft,
                        &TtvDeposit_KftIntf::GenerateDepositeKft);
    }
    static void ActExportMembersListExecute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        // The pair is again ordered Kft first, single-member second, the latter with the extra
        // "e": GenerateMembersListeKft.
        if (docs.KftLO())
            RunLODialog(TemplateServices()->CreateMembersList_Kft(), docs, W.Lawyer(),
                        &TtvMembersList_KftIntf::GenerateMembersListKft, &TtvMembersList_KftIntf::GenerateMembersListeKft);
    }
    static void ActExportAuthorizationExecute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        if (docs.PartnershipSZM() || docs.KftLO())
            ExportAuthorization(docs, W.Lawyer());
    }
    static void ActExportApportPaymentExecute(TForm1 &W)
    {
        const TOpenDocuments docs(W.tvVisualDocument());
        if (docs.KftLO())
            RunLODialog(TemplateServices()->CreateApport_Kft(), docs, W.Lawyer(), &TtvApport_KftIntf::GenerateApportKft,
                        &TtvApport_KftIntf::GenerateApporteKft);
    }
    static void ActExportSZMRtfExecute(TForm1 &W)
    {
        // At most one document is open: a founding document goes to its own export, a
        // model contract of a form with a template to the model-contract export.
        const TOpenDocuments docs(W.tvVisualDocument());
        // The return below belongs to the founding document as a whole: refusing the question also
        // ends the command and does not fall through to the model contract.
        if (docs.LO) {
            if (ConfirmFormatNotForFounding())
                founding_export::FoundingExportServices()->ExportLoDocumentRtf(docs.LétesítőOkirat());
            return;
        }
        // The template test comes first, so the question is not put to the user when there would
        // be nothing to export.
        if (docs.SZMWithTemplate() && ConfirmFormatNotForFounding())
            TemplateServices()->ExportSzmDocumentRtf(docs.Szerződésminta(), docs.SZMType());
    }
    static void ActExportGeneratePDFExecute(TForm1 &W)
    {
        if (!W.CanGenerateFoundingPdf()) {
            ShowSaveBeforePdfUpload();
            return;
        }
        W.GenerateFoundingPdf();
    }
};

// One row ties an action's name to its enabling rule and its handler. BindExportActions and
// UpdateExportActionStates both walk the table, so a new export needs a row here and no change in
// either loop, unless it brings a new rule.
struct TExportRow
{
    const char16_t *Action;
    TExportRule Rule;
    void (*Execute)(TForm1 &);
};

// Every name must be registered among the window's actions before the table is used: Action gives
// null for an unknown name, and UpdateExportActionStates calls setEnabled on the result directly.
const TExportRow ExportRows[] = {
    {u"ActExportGenerateSignatureTemplate", TExportRule::RegistrationOrChange,
     &TForm1Exports::ActExportGenerateSignatureTemplateExecute},
    {u"ActExportGenerateGt23", TExportRule::RegistrationOrChange, &TForm1Exports::ActExportGenerateGt23Execute},
    {u"ActExportAcceptance", TExportRule::RegistrationOrChange, &TForm1Exports::ActExportAcceptanceExecute},
    {u"ActExportSupervisor", TExportRule::RegistrationOrChange, &TForm1Exports::ActExportSupervisorExecute},
    {u"ActExportPropertyUsage", TExportRule::PropertyUsage, &TForm1Exports::ActExportPropertyUsageExecute},
    {u"ActExportFoundingDecision", TExportRule::PartnershipSZMOrKftLO,
     &TForm1Exports::ActExportFoundingDecisionExecute},
    {u"ActExportDepositPayment", TExportRule::KftLO, &TForm1Exports::ActExportDepositPaymentExecute},
    {u"ActExportMembersList", TExportRule::KftLO, &TForm1Exports::ActExportMembersListExecute},
    {u"ActExportAuthorization", TExportRule::PartnershipSZMOrKftLO, &TForm1Exports::ActExportAuthorizationExecute},
    {u"ActExportApportPayment", TExportRule::KftLO, &TForm1Exports::ActExportApportPaymentExecute},
    {u"ActExportSZMRtf", TExportRule::EditableRtf, &TForm1Exports::ActExportSZMRtfExecute},
    {u"ActExportGeneratePDF", TExportRule::LO, &TForm1Exports::ActExportGeneratePDFExecute},
};

} // namespace

void TForm1::BindExportActions()
{
    for (const TExportRow &row : ExportRows) {
        void (*execute)(TForm1 &) = row.Execute;
        GuardedConnect(Action(QString::fromUtf16(row.Action)), &QAction::triggered, this, [this, execute] {
            // The refresh follows even when the handler returned early, after a message or a
            // cancelled dialog, so the enabled states match the documents once the command is
            // over.
            execute(*this);
            UpdateActions();
        });
    }
}

void TForm1::UpdateExportActionStates()
{
    // The answers that do not depend on the row are worked out once before the loop; four rows
    // share the request test alone. The property usage test searches the request's XML, so it is
    // not repeated either.
    const TOpenDocuments docs(FtvVisualDocument);
    const bool request = IsRegistrationOrChangeRequestOpen();
    const bool propertyUsage = CanExportPropertyUsage(false);
    const TLOType lo = docs.LOType();
    for (const TExportRow &row : ExportRows) {
        bool on = false;
        switch (row.Rule) {
        case TExportRule::RegistrationOrChange: on = request; break;
        case TExportRule::PropertyUsage: on = propertyUsage; break;
        case TExportRule::PartnershipSZMOrKftLO: on = docs.PartnershipSZM() || docs.KftLO(); break;
        case TExportRule::KftLO: on = docs.KftLO(); break;
        case TExportRule::EditableRtf:
            // A range test on the enumerators, which relies on their order: a type inserted
            // between the two ends would be enabled too. The handler does not repeat this range,
            // so for founding documents the limit is kept here.
            on = (docs.LO && lo >= tlotBtTársaságiSzerződés && lo <= tlotEszVégrehajtóiIrodaAlapítóOkirat)
                 || docs.SZMWithTemplate();
            break;
        case TExportRule::LO: on = docs.LO != nullptr; break;
        }
        Action(QString::fromUtf16(row.Action))->setEnabled(on);
    }
}

bool TForm1::IsRegistrationOrChangeRequestOpen() const
{
    // Without a frame or a request the kind is dtNone, which makes the answer false.
    const TDocumentType kind = TOpenDocuments(FtvVisualDocument).RequestKind();
    return kind == dtRegistration || kind == dtChange;
}

bool TForm1::CanExportPropertyUsage(bool ShowMessage) const
{
    const TOpenDocuments docs(FtvVisualDocument);
    bool ok = false;
    if (docs.Request) {
        TTemplateServices *t = TemplateServices();
        const IXMLDocument xml = docs.RequestXML();
        // The address is required in both cases, the named representative just for requests other
        // than changes. A change request with a seat address but no representative passes; a
        // registration with a representative but no address fails.
        ok = (t->HasNamedRepresentative(xml) || t->IsChangeRequest(xml)) && t->HasSeatOrSiteAddress(xml);
    }
    if (!ok && ShowMessage)
        ShowPropertyUseDataMissing();
    return ok;
}

bool TForm1::CanGenerateFoundingPdf() const
{
    const TOpenDocuments docs(FtvVisualDocument);
    // The document must be open and saved, because the PDF is made from its file name and not from
    // the model in memory.
    return docs.LO && docs.LO->DocumentSaved();
}

void TForm1::GenerateFoundingPdf()
{
    const TOpenDocuments docs(FtvVisualDocument);
    // Repeats the test of CanGenerateFoundingPdf, since this method is public and can be called
    // without it. Here a failure is silent; the message comes from the menu handler.
    if (!docs.LO || !docs.LO->DocumentSaved())
        return;
    // Warnings and errors each put their own question, and a refusal ends the run before anything
    // is generated. Any other stored state goes on without asking.
    switch (docs.LO->StoredState()) {
    case tvsWarning:
        if (!ConfirmGenerateWithWarnings())
            return;
        break;
    case tvsError:
        if (!ConfirmGenerateWithErrors())
            return;
        break;
    default: break;
    }
    founding_export::FoundingExportServices()->GenerateLoPdf(docs.LO->FileName());
}

// Returns a copy by value, so an export keeps the data it started with even if the profile form
// changes while its dialog is open.
TLawyer TForm1::Lawyer() const
{
    // The profile form's fields, as the current profile filled them.
    TLawyer l;
    // Without the profile form the result is a default TLawyer, which the dialogs receive like any
    // other.
    const TFrmLawyerHandling *form = FrmLawyerHandling();
    if (!form)
        return l;
    // Looks a field up by its element name in the profile form. A name the form does not have
    // gives an empty text, so a misspelt name shows up as a blank part of the address and not as
    // an error.
    auto text = [form](const char16_t *Element) {
        const QLineEdit *field = form->Field(QString::fromUtf16(Element));
        return field ? field->text() : QString();
    };
    l.Name = form->LawyerName();
    l.KASZ = form->KASZ();
    l.Address.ZipNo = text(u"Irányítószám");
    l.Address.City = text(u"Város");
    l.Address.PublicPlaceName = text(u"Utca");
    l.Address.HouseNo = text(u"Házszám");
    l.Address.Building = text(u"Épület");
    l.Address.Staircase = text(u"Lépcsőház");
    l.Address.Level = text(u"Emelet");
    l.Address.Door = text(u"Ajtó");
    return l;
}

} // namespace tv::shell
