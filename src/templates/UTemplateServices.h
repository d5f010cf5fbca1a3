#pragma once

// The side documents the main window's export menu produces from the open documents:
// the dialogs that prepare them, the tests that decide whether an export has anything
// to write, and the representative data each dialog takes.
//
// The main window drives the dialogs through the abstract bases here and reaches them
// only through TemplateServices() (templates/view), so that its tests install fakes.
// The dialogs themselves live in templates/view; the tests below are those of
// URTFGeneratorTV.

#include "platform/xml/XMLDoc.h"
#include "templates/UTemplateRecords.h"

#include <QString>

#include <memory>

namespace tv::request {
class TCégbejegyzésiKérelem;
class TVáltozásbejegyzésiKérelem;
} // namespace tv::request
namespace tv::contract {
class TSzerződésminta;
}
namespace tv::founding {
class TLétesítőOkirat;
}

namespace tv::templates {

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// What the main window drives of every side-document dialog.
class TtvTemplateDialogIntf
{
public:
    virtual ~TtvTemplateDialogIntf() = default;
    TLawyer Lawyer;
    // Shows the dialog modally; keeps the result in ModalResult and returns it.
    virtual int ShowModal() = 0;
    int ModalResult = mrNone;
};

// A dialog that prepares itself from its model and says whether the user has anything
// to choose; without choices it is not shown and counts as confirmed.
class TtvChoiceDialogIntf : public TtvTemplateDialogIntf
{
public:
    virtual void InitForm() = 0;
    virtual bool ChoicesAvailable() = 0;
};

// The signature specimen: the dialog writes the document itself when it closes with OK.
class TtvSubscriberPickerIntf : public TtvTemplateDialogIntf
{
public:
    // The request whose representatives are offered.
    virtual void SetXML(const IXMLDocument &Value) = 0;
};

// The declarations of the request's persons, ticked in a list.
class TtvPersonCheckListIntf : public TtvTemplateDialogIntf
{
public:
    // The request; its company form chooses the templates.
    virtual void SetXML(const IXMLDocument &Value) = 0;
    virtual void FillChecklistForGt23() = 0;
    virtual void FillChecklistForElected() = 0;
    virtual void FillChecklistForSupervisor() = 0;
    virtual void GenerateGt23() = 0;
    virtual void GenerateElected() = 0;
    virtual void GenerateSupervisor() = 0;
};

// The property-usage declaration.
class TtvPropertyUsageIntf : public TtvChoiceDialogIntf
{
public:
    // One of the two is set.
    request::TCégbejegyzésiKérelem *CégbejegyzésiKérelem = nullptr;
    request::TVáltozásbejegyzésiKérelem *VáltozásbejegyzésiKérelem = nullptr;
    virtual void GeneratePropertyUsage() = 0;
};

// Dialogs over a model contract: the root is set before InitForm.
class TtvSZMDialogIntf : public TtvChoiceDialogIntf
{
public:
    contract::TSzerződésminta *FSzerződésminta = nullptr;
};

// Dialogs over a founding document.
class TtvLODialogIntf : public TtvChoiceDialogIntf
{
public:
    founding::TLétesítőOkirat *FLétesítőOkirat = nullptr;
};

// The founding side documents' dialogs, by what the main window calls on each.
class TtvFoundingDecisions_BtIntf : public TtvSZMDialogIntf
{
public:
    virtual void GenerateFoundingDecision() = 0;
};

class TtvFoundingDecisions_KKTIntf : public TtvSZMDialogIntf
{
public:
    virtual void GenerateFoundingDecision() = 0;
};

class TtvFoundingDecisions_KftIntf : public TtvLODialogIntf
{
public:
    virtual void GenerateFoundingDecision() = 0;
};

class TtvFoundingDecisions_eKftIntf : public TtvLODialogIntf
{
public:
    virtual void GenerateFoundingDecision() = 0;
};

// Kft and single-member Kft ("e") generators.
class TtvDeposit_KftIntf : public TtvLODialogIntf
{
public:
    virtual void GenerateDepositKft() = 0;
    virtual void GenerateDepositeKft() = 0;
};

class TtvMembersList_KftIntf : public TtvLODialogIntf
{
public:
    virtual void GenerateMembersListKft() = 0;
    virtual void GenerateMembersListeKft() = 0;
};

class TtvApport_KftIntf : public TtvLODialogIntf
{
public:
    virtual void GenerateApportKft() = 0;
    virtual void GenerateApporteKft() = 0;
};

class TtvFoundingWarrantIntf : public TtvSZMDialogIntf
{
public:
    virtual void GenerateFoundingWarrant() = 0;
};

class TtvFoundingWarrant_LOIntf : public TtvLODialogIntf
{
public:
    virtual void GenerateFoundingWarrant() = 0;
};

// The dialogs' creators, the export tests and the model-contract RTF export.
class TTemplateServices
{
public:
    virtual ~TTemplateServices() = default;

    virtual std::unique_ptr<TtvSubscriberPickerIntf> CreateSubscriberPicker() = 0;
    virtual std::unique_ptr<TtvPersonCheckListIntf> CreatePersonCheckList() = 0;
    virtual std::unique_ptr<TtvPropertyUsageIntf> CreatePropertyUsage() = 0;
    virtual std::unique_ptr<TtvFoundingDecisions_BtIntf> CreateFoundingDecisions_Bt() = 0;
    virtual std::unique_ptr<TtvFoundingDecisions_KKTIntf> CreateFoundingDecisions_KKT() = 0;
    virtual std::unique_ptr<TtvFoundingDecisions_KftIntf> CreateFoundingDecisions_Kft() = 0;
    virtual std::unique_ptr<TtvFoundingDecisions_eKftIntf> CreateFoundingDecisions_eKft() = 0;
    virtual std::unique_ptr<TtvDeposit_KftIntf> CreateDeposit_Kft() = 0;
    virtual std::unique_ptr<TtvMembersList_KftIntf> CreateMembersList_Kft() = 0;
    virtual std::unique_ptr<TtvApport_KftIntf> CreateApport_Kft() = 0;
    virtual std::unique_ptr<TtvFoundingWarrantIntf> CreateFoundingWarrant() = 0;
    virtual std::unique_ptr<TtvFoundingWarrant_LOIntf> CreateFoundingWarrant_LO() = 0;

    // Whether the request names a person the document is for (CompanyForm: the
    // request's company form); the request's own answers unless a test says otherwise.
    virtual bool HasSignatureSpecimenPerson(const IXMLDocument &Doc);
    virtual bool HasGt23DeclarationPerson(const IXMLDocument &Doc, int CompanyForm);
    virtual bool HasAcceptanceDeclarationPerson(const IXMLDocument &Doc, int CompanyForm);
    virtual bool HasSupervisoryBoardAcceptancePerson(const IXMLDocument &Doc, int CompanyForm);
    virtual bool HasNamedRepresentative(const IXMLDocument &Doc);
    virtual bool IsChangeRequest(const IXMLDocument &Doc);
    virtual bool HasSeatOrSiteAddress(const IXMLDocument &Doc);

    // Writes the model contract as editable RTF and asks where to save it.
    virtual void ExportSzmDocumentRtf(contract::TSzerződésminta *, int /*TtvSZMType*/) {}
};

} // namespace tv::templates
