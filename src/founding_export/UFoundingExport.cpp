/*
 * Sends each service call on to the free function of the same name, behind a replaceable pointer
 * that falls back to a built-in object.
 */
#include "founding_export/UFoundingExport.h"

#include "founding_export/ULORtfExport.h"
#include "founding_export/UploadWait.h"

namespace tv::founding_export {

namespace {
TFoundingExportServices *GServices = nullptr;
}

void TFoundingExportServices::ExportLoDocumentRtf(founding::TLétesítőOkirat *Root)
{
    // Without the qualifier the call would find this member itself and recurse endlessly.
    founding_export::ExportLoDocumentRtf(Root);
}

void TFoundingExportServices::GenerateLoPdf(const QString &FileName)
{
    founding_export::GenerateLoPdf(FileName);
}

TFoundingExportServices *FoundingExportServices()
{
    static TFoundingExportServices real;
    return GServices ? GServices : &real;
}

void SetFoundingExportServices(TFoundingExportServices *Services)
{
    // Null brings the real object back.
    GServices = Services;
}

} // namespace tv::founding_export
