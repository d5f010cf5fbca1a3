#pragma once

// The template services the main window drives: the real side-document dialogs of a
// request, the request's own tests and the model contract's RTF. Tests install others.

#include "templates/UTemplateServices.h"

namespace tv::templates {

class TtvTemplateServices : public TTemplateServices
{
public:
    std::unique_ptr<TtvSubscriberPickerIntf> CreateSubscriberPicker() override;
    std::unique_ptr<TtvPersonCheckListIntf> CreatePersonCheckList() override;
    std::unique_ptr<TtvPropertyUsageIntf> CreatePropertyUsage() override;
    std::unique_ptr<TtvFoundingDecisions_BtIntf> CreateFoundingDecisions_Bt() override;
    std::unique_ptr<TtvFoundingDecisions_KKTIntf> CreateFoundingDecisions_KKT() override;
    std::unique_ptr<TtvFoundingDecisions_KftIntf> CreateFoundingDecisions_Kft() override;
    std::unique_ptr<TtvFoundingDecisions_eKftIntf> CreateFoundingDecisions_eKft() override;
    std::unique_ptr<TtvDeposit_KftIntf> CreateDeposit_Kft() override;
    std::unique_ptr<TtvMembersList_KftIntf> CreateMembersList_Kft() override;
    std::unique_ptr<TtvApport_KftIntf> CreateApport_Kft() override;
    std::unique_ptr<TtvFoundingWarrantIntf> CreateFoundingWarrant() override;
    std::unique_ptr<TtvFoundingWarrant_LOIntf> CreateFoundingWarrant_LO() override;
    void ExportSzmDocumentRtf(contract::TSzerződésminta *Root, int Type) override;
};

// The installed services (not owned); the real ones until a test installs others.
TTemplateServices *TemplateServices();
// Null puts the real ones back.
void SetTemplateServices(TTemplateServices *Services);

} // namespace tv::templates
