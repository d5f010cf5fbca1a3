/*
 * Opens the document list; at shutdown the settings are released before it.
 */
#include "core/model/Startup.h"

#include "core/model/StoredSettings.h"
#include "core/model/Utv4Document.h"

namespace tv {

void StartUp()
{
    InitDocumentList();
}

void ShutDown()
{
    FinalizeStoredSettings();
    DoneDocumentList();
}

} // namespace tv
