#pragma once

// The side documents the main window's export menu produces from the open documents:
// the dialogs that prepare them, the tests that decide whether an export has anything
// to write, and the representative data each dialog takes.
//
// The main window drives the dialogs through the abstract bases here and reaches them
// only through TemplateServices() (templates/view), so that its tests install fakes.
// The request's five documents are real: their dialogs live in templates/view and the
// tests below are those of URTFGeneratorTV. The model-contract and founding documents
// are not written yet: their dialogs do nothing, offer no choice and write nothing.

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

// The stand-in of the documents not written yet: never shown, nothing to choose.
class TtvChoiceDialog : public TtvChoiceDialogIntf
{
public:
    int ShowModal() override
    {
        ModalResult = mrCancel;
        return ModalResult;
    }
    void InitForm() override {}
    bool ChoicesAvailable() override { return false; }
};

// Dialogs over a model contract.
class TtvSZMDialog : public TtvChoiceDialog
{
public:
    contract::TSzerződésminta *Szerződésminta = nullptr;
};

// Dialogs over a founding document.
class TtvLODialog : public TtvChoiceDialog
{
public:
    founding::TLétesítőOkirat *LétesítőOkirat = nullptr;
};

class TtvFoundingDecisions_Bt : public TtvSZMDialog
{
public:
    virtual void GenerateFoundingDecision() {}
};

class TtvFoundingDecisions_KKT : public TtvSZMDialog
{
public:
    virtual void GenerateFoundingDecision() {}
};

class TtvFoundingDecisions_Kft : public TtvLODialog
{
public:
    virtual void GenerateFoundingDecision() {}
};

class TtvFoundingDecisions_eKft : public TtvLODialog
{
public:
    virtual void GenerateFoundingDecision() {}
};

// Kft and single-member Kft ("e") generators.
class TtvDeposit_Kft : public TtvLODialog
{
public:
    virtual void GenerateDepositKft() {}
    virtual void GenerateDepositeKft() {}
};

class TtvMembersList_Kft : public TtvLODialog
{
public:
    virtual void GenerateMembersListKft() {}
    virtual void GenerateMembersListeKft() {}
};

class TtvApport_Kft : public TtvLODialog
{
public:
    virtual void GenerateApportKft() {}
    virtual void GenerateApporteKft() {}
};

class TtvFoundingWarrant : public TtvSZMDialog
{
public:
    virtual void GenerateFoundingWarrant() {}
};

class TtvFoundingWarrant_LO : public TtvLODialog
{
public:
    virtual void GenerateFoundingWarrant() {}
};

// The dialogs' creators, the export tests and the model-contract RTF export.
class TTemplateServices
{
public:
    virtual ~TTemplateServices() = default;

    virtual std::unique_ptr<TtvSubscriberPickerIntf> CreateSubscriberPicker() = 0;
    virtual std::unique_ptr<TtvPersonCheckListIntf> CreatePersonCheckList() = 0;
    virtual std::unique_ptr<TtvPropertyUsageIntf> CreatePropertyUsage() = 0;
    virtual std::unique_ptr<TtvFoundingDecisions_Bt> CreateFoundingDecisions_Bt();
    virtual std::unique_ptr<TtvFoundingDecisions_KKT> CreateFoundingDecisions_KKT();
    virtual std::unique_ptr<TtvFoundingDecisions_Kft> CreateFoundingDecisions_Kft();
    virtual std::unique_ptr<TtvFoundingDecisions_eKft> CreateFoundingDecisions_eKft();
    virtual std::unique_ptr<TtvDeposit_Kft> CreateDeposit_Kft();
    virtual std::unique_ptr<TtvMembersList_Kft> CreateMembersList_Kft();
    virtual std::unique_ptr<TtvApport_Kft> CreateApport_Kft();
    virtual std::unique_ptr<TtvFoundingWarrant> CreateFoundingWarrant();
    virtual std::unique_ptr<TtvFoundingWarrant_LO> CreateFoundingWarrant_LO();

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
