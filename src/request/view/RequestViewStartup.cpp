#include "request/view/RequestViewStartup.h"

#include "request/view/Utv4AddressPicker.h"

namespace tv::request {

void StartUpRequestView()
{
    InstallAddressPicker();
}

} // namespace tv::request
