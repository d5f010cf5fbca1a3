#include "templates/view/USZMRtfExportView.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/USZMRtfExport.h"

namespace tv::templates {

QString ExportSzmDocumentRtf(contract::TSzerződésminta *Root, TtvSZMType Type)
{
    // No template, no document: an empty file would only replace one the user picked.
    if (!Root || SzmTemplateName(Type).isEmpty())
        return {};
    return SaveGeneratedRtfText(GenerateSzmRtf(Root, Type));
}

} // namespace tv::templates
