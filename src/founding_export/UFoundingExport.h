#pragma once

// The founding document as editable RTF, and its PDF from the registry portal's
// conversion service. The main window reaches them only through FoundingExportServices():
// the real ones unless a test installs its fakes.

#include <QString>

namespace tv::founding {
class TLétesítőOkirat;
}

namespace tv::founding_export {

class TFoundingExportServices
{
public:
    virtual ~TFoundingExportServices() = default;
    // Writes the founding document as RTF for its type and asks where to save it;
    // nothing for a type outside 1 to 9. Raises what the save raises.
    virtual void ExportLoDocumentRtf(founding::TLétesítőOkirat *Root);
    // Posts the saved founding-document file to the PDF service and asks where to save
    // the PDF; reports its failures itself.
    virtual void GenerateLoPdf(const QString &FileName);
};

// The installed services (not owned); the real ones until one is installed.
TFoundingExportServices *FoundingExportServices();
void SetFoundingExportServices(TFoundingExportServices *Services);

} // namespace tv::founding_export
