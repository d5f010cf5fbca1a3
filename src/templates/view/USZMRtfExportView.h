#pragma once

// The model contract's editable RTF: generated from the contract and saved where the
// user chooses, then opened.

#include "core/model/UDocUtils.h"

#include <QString>

namespace tv::contract {
class TSzerződésminta;
}

namespace tv::templates {

// Fills the type's template from the contract, asks where to save it, writes and opens
// it. A type without a template writes nothing and shows no dialog. The file written;
// empty when nothing was.
QString ExportSzmDocumentRtf(contract::TSzerződésminta *Root, TtvSZMType Type);

} // namespace tv::templates
