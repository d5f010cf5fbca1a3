#include <QString>
#include <QTextStream>

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "request/RequestStartup.h"

int main(int argc, char *argv[])
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    tv::StartUp();
    tv::StartUpCodeLists();
    tv::request::StartUpRequest();
    QTextStream(stderr) << QStringLiteral(
        "Tarvello: a program ablaka még nem készült el; a dokumentummodell és a szolgáltatásai "
        "a tesztekből érhetők el (./test.sh).\n");
    tv::ShutDownCodeLists();
    tv::ShutDown();
    return 0;
}
