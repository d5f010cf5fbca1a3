/*
 * Takes a document through classing, upgrade and binding in a fixed order, and pairs the start-up
 * of documents and code lists with a shutdown in reverse order.
 */
#include "FoundingTestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "upgrade/UpgradeLODoc.h"

namespace tv::test {

std::unique_ptr<founding::TFoundingFile> OpenFoundingXML(IXMLDocument Doc, bool *Upgraded)
{
    // Read before the upgrade rewrites Doc, so the binding gets the information as the document
    // was loaded.
    TDocumentInformation info;
    GetDocumentInformation(Doc, info);
    const bool upgraded = upgrade::UpgradeLODocument(Doc);
    if (Upgraded)
        *Upgraded = upgraded;
    return founding::BindFoundingDocument(Doc, info, upgraded);
}

std::unique_ptr<founding::TFoundingFile> OpenFoundingFile(const QString &FileName, bool *Upgraded)
{
    auto file = OpenFoundingXML(IXMLDocument::LoadFromFile(FileName), Upgraded);
    file->Filename = FileName;
    return file;
}

void StartUpFoundingTest()
{
    StartUp();
    StartUpCodeLists();
}

void ShutDownFoundingTest()
{
    ShutDownCodeLists();
    ShutDown();
}

} // namespace tv::test
