#include "templates/view/UTemplateServicesView.h"

#include "core/editor/UMainWindowRef.h"
#include "templates/view/USZMRtfExportView.h"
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

void TtvTemplateServices::ExportSzmDocumentRtf(contract::TSzerződésminta *Root, int Type)
{
    templates::ExportSzmDocumentRtf(Root, static_cast<TtvSZMType>(Type));
}

namespace {
TTemplateServices *GServices = nullptr;
}

TTemplateServices *TemplateServices()
{
    static TtvTemplateServices real;
    return GServices ? GServices : &real;
}

void SetTemplateServices(TTemplateServices *Services)
{
    GServices = Services;
}

} // namespace tv::templates
