/*
 * Installs the address picker at start; at shutdown releases the pickers' second documents, then
 * clears the second XML.
 */
#include "request/view/RequestViewStartup.h"

#include "request/view/Utv4AddressPicker.h"
#include "core/editor/Utv4PickLines.h"

namespace tv::request {

void StartUpRequestView()
{
    InstallAddressPicker();
}

void ShutDownRequestView()
{
    ReleasePickerSecondDocuments();
    SetAddressPickerSecondXML(nullptr);
}

} // namespace tv::request
