#include "founding_export/UFoundingExport.h"

#include "founding_export/ULORtfExport.h"

namespace tv::founding_export {

namespace {
TFoundingExportServices *GServices = nullptr;
}

void TFoundingExportServices::ExportLoDocumentRtf(founding::TLétesítőOkirat *Root)
{
    founding_export::ExportLoDocumentRtf(Root);
}

TFoundingExportServices *FoundingExportServices()
{
    static TFoundingExportServices real;
    return GServices ? GServices : &real;
}

void SetFoundingExportServices(TFoundingExportServices *Services)
{
    GServices = Services;
}

} // namespace tv::founding_export
