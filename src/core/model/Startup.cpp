#include "core/model/Startup.h"

#include "core/model/Utv4Document.h"

namespace tv {

void StartUp()
{
    InitDocumentList();
}

void ShutDown()
{
    DoneDocumentList();
}

} // namespace tv
