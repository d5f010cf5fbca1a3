// Builds a new founding document of every type and prints each element path once, with
// the prefix the model gives it (empty for none), for scripts/gen-founding-paths.py.
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4XMLCleaner.h"
#include "founding/FoundingFiles.h"

#include <QSet>
#include <QTextStream>

using namespace tv;
using namespace tv::founding;

int main()
{
    StartUp();
    StartUpCodeLists();
    QTextStream out(stdout);
    QSet<QString> seen;
    for (int t = tlotBtTársaságiSzerződés; t <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++t) {
        auto file = NewFoundingDocument(TLOType(t));
        for (TtvNodeHandler *h : file->Document->RegisteredNodes()) {
            const IXMLNode node = h->XMLNode();
            if (!node || node.NodeType() != ntElement)
                continue;
            const QString path = TXMLCleaner::ElementPath(node);
            if (seen.contains(path))
                continue;
            seen.insert(path);
            out << path << '\t' << LOElementPrefix(h) << '\n';
        }
    }
    out.flush();
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
