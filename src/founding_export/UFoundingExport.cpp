#include "founding_export/UFoundingExport.h"

namespace tv::founding_export {

namespace {
TFoundingExportServices *GServices = nullptr;
}

TFoundingExportServices *FoundingExportServices()
{
    static TFoundingExportServices none;
    return GServices ? GServices : &none;
}

void SetFoundingExportServices(TFoundingExportServices *Services)
{
    GServices = Services;
}

} // namespace tv::founding_export
