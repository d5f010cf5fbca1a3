#pragma once

// The side documents the main window's export menu produces from the open documents:
// the dialogs that prepare them, the tests that decide whether an export has anything
// to write, and the representative data each dialog takes. Until the documents are
// written here, every dialog does nothing: the tests answer yes, no dialog offers a
// choice, and the generators write nothing. The main window reaches them only
// through TemplateServices(), so the real ones and tests' fakes install themselves.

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

// What every side-document dialog has.
class TtvTemplateDialog
{
public:
    virtual ~TtvTemplateDialog() = default;
    TLawyer Lawyer;
    // Shows the dialog modally; keeps and returns the result.
    virtual int ShowModal()
    {
        ModalResult = mrCancel;
        return ModalResult;
    }
    int ModalResult = mrNone;
};

// The signature specimen: the dialog writes the document itself when it closes.
class TtvSubscriberPicker : public TtvTemplateDialog
{
public:
    IXMLDocument XML; // the request's
};

// The declarations of the request's persons, ticked in a list.
class TtvPersonCheckList : public TtvTemplateDialog
{
public:
    IXMLDocument XML; // the request's
    virtual void FillChecklistForGt23() {}
    virtual void FillChecklistForElected() {}
    virtual void FillChecklistForSupervisor() {}
    virtual void GenerateGt23() {}
    virtual void GenerateElected() {}
    virtual void GenerateSupervisor() {}
};

// A dialog that prepares itself from its model and says whether the user has
// anything to choose; without choices it is not shown.
class TtvChoiceDialog : public TtvTemplateDialog
{
public:
    virtual void InitForm() {}
    virtual bool ChoicesAvailable() { return false; }
};

class TtvPropertyUsage : public TtvChoiceDialog
{
public:
    // One of the two is set.
    request::TCégbejegyzésiKérelem *CégbejegyzésiKérelem = nullptr;
    request::TVáltozásbejegyzésiKérelem *VáltozásbejegyzésiKérelem = nullptr;
    virtual void GeneratePropertyUsage() {}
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

    virtual std::unique_ptr<TtvSubscriberPicker> CreateSubscriberPicker();
    virtual std::unique_ptr<TtvPersonCheckList> CreatePersonCheckList();
    virtual std::unique_ptr<TtvPropertyUsage> CreatePropertyUsage();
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
    // request's company form).
    virtual bool HasSignatureSpecimenPerson(const IXMLDocument &) { return true; }
    virtual bool HasGt23DeclarationPerson(const IXMLDocument &, int /*CompanyForm*/) { return true; }
    virtual bool HasAcceptanceDeclarationPerson(const IXMLDocument &, int /*CompanyForm*/) { return true; }
    virtual bool HasSupervisoryBoardAcceptancePerson(const IXMLDocument &, int /*CompanyForm*/) { return true; }
    virtual bool HasNamedRepresentative(const IXMLDocument &) { return true; }
    virtual bool IsChangeRequest(const IXMLDocument &Doc);
    virtual bool HasSeatOrSiteAddress(const IXMLDocument &) { return true; }

    // Writes the model contract as editable RTF and asks where to save it.
    virtual void ExportSzmDocumentRtf(contract::TSzerződésminta *, int /*TtvSZMType*/) {}
};

// The installed services (not owned); the do-nothing ones until one is installed.
TTemplateServices *TemplateServices();
void SetTemplateServices(TTemplateServices *Services);

} // namespace tv::templates
