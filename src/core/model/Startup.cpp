#include "core/model/Startup.h"

namespace tv {

void StartUp()
{
}

void ShutDown()
{
}

} // namespace tv
