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
    void ExportSzmDocumentRtf(contract::TSzerződésminta *Root, int Type) override;
};

// The installed services (not owned); the real ones until a test installs others.
TTemplateServices *TemplateServices();
// Null puts the real ones back.
void SetTemplateServices(TTemplateServices *Services);

} // namespace tv::templates
