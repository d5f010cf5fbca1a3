/*
 * Supplies the program's side-document dialogs and the model contract's RTF export through one
 * interface. Each Create method builds a new dialog on every call, gives it MainWindow() as parent
 * and hands ownership to the caller, so nothing chosen in one dialog carries over to the next.
 * Callers reach the services through TemplateServices(), which prefers whatever
 * SetTemplateServices() installed and otherwise falls back to one built-in instance.
 */
#include "templates/view/UTemplateServicesView.h"

#include "core/editor/UMainWindowRef.h"
#include "templates/view/USZMRtfExportView.h"
#include "templates/view/Utv4Apport_Kft.h"
#include "templates/view/Utv4Deposit_Kft.h"
#include "templates/view/Utv4FoundingDecisions_Bt.h"
#include "templates/view/Utv4FoundingDecisions_Kft.h"
#include "templates/view/Utv4FoundingDecisions_Kkt.h"
#include "templates/view/Utv4FoundingDecisions_eKft.h"
#include "templates/view/Utv4FoundingWarrant.h"
#include "templates/view/Utv4FoundingWarrant_LO.h"
#include "templates/view/Utv4MembersList_Kft.h"
#include "templates/view/Utv4PersonCheckList.h"
#include "templates/view/Utv4PropertyUsage.h"
#include "templates/view/Utv4SubscriberPicker.h"

namespace tv::templates {

std::unique_ptr<TtvSubscriberPickerIntf> TtvTemplateServices::CreateSubscriberPicker()
{
    return std::make_unique<TtvSubscriberPicker>(MainWindow());
}

std::unique_ptr<TtvPersonCheckListIntf> TtvTemplateServices::CreatePersonCheckList()
{
    return std::make_unique<TtvPersonCheckList>(MainWindow());
}

std::unique_ptr<TtvPropertyUsageIntf> TtvTemplateServices::CreatePropertyUsage()
{
    return std::make_unique<TtvPropertyUsage>(MainWindow());
}

// Type arrives as a plain int and is cast without a range check, so the callee sees whatever
// number the caller passed. The path of the saved file is dropped here.
void TtvTemplateServices::ExportSzmDocumentRtf(contract::TSzerződésminta *Root, int Type)
{
    // The qualifier is needed: inside this member the bare name would find the member itself, not
    // the free function in the namespace.
    templates::ExportSzmDocumentRtf(Root, static_cast<TtvSZMType>(Type));
}

std::unique_ptr<TtvFoundingDecisions_BtIntf> TtvTemplateServices::CreateFoundingDecisions_Bt()
{
    return std::make_unique<TtvFoundingDecisions_Bt>(MainWindow());
}

std::unique_ptr<TtvFoundingDecisions_KKTIntf> TtvTemplateServices::CreateFoundingDecisions_KKT()
{
    return std::make_unique<TtvFoundingDecisions_KKT>(MainWindow());
}

std::unique_ptr<TtvFoundingDecisions_KftIntf> TtvTemplateServices::CreateFoundingDecisions_Kft()
{
    return std::make_unique<TtvFoundingDecisions_Kft>(MainWindow());
}

std::unique_ptr<TtvFoundingDecisions_eKftIntf> TtvTemplateServices::CreateFoundingDecisions_eKft()
{
    return std::make_unique<TtvFoundingDecisions_eKft>(MainWindow());
}

std::unique_ptr<TtvDeposit_KftIntf> TtvTemplateServices::CreateDeposit_Kft()
{
    return std::make_unique<TtvDeposit_Kft>(MainWindow());
}

std::unique_ptr<TtvMembersList_KftIntf> TtvTemplateServices::CreateMembersList_Kft()
{
    return std::make_unique<TtvMembersList_Kft>(MainWindow());
}

std::unique_ptr<TtvApport_KftIntf> TtvTemplateServices::CreateApport_Kft()
{
    return std::make_unique<TtvApport_Kft>(MainWindow());
}

std::unique_ptr<TtvFoundingWarrantIntf> TtvTemplateServices::CreateFoundingWarrant()
{
    return std::make_unique<TtvFoundingWarrant>(MainWindow());
}

std::unique_ptr<TtvFoundingWarrant_LOIntf> TtvTemplateServices::CreateFoundingWarrant_LO()
{
    return std::make_unique<TtvFoundingWarrant_LO>(MainWindow());
}

namespace {
// Null means that no replacement is installed.
TTemplateServices *GServices = nullptr;
}

TTemplateServices *TemplateServices()
{
    // Built on the first call and kept until the program ends, even if a replacement is the one
    // returned.
    static TtvTemplateServices real;
    return GServices ? GServices : &real;
}

void SetTemplateServices(TTemplateServices *Services)
{
    // Only the pointer is stored, so Services must stay alive until another pointer or null is
    // set.
    GServices = Services;
}

} // namespace tv::templates
