#include "request/view/Utv4NemTermSzemely.h"

#include "core/clients/ClientBase.h"

using namespace Qt::Literals::StringLiterals;

namespace tv {

IXMLNode FirmClientBaseEntry(const IXMLNode &FirmId)
{
    const IXMLNode parent = FirmId.ParentNode();
    if (!parent.IsNull() && parent.NodeType() == ntElement && parent.LocalName() == u"Cégmutató"_s)
        return parent;
    const IXMLNode entry = FirmId.OwnerDocument().CreateElement(u"Cégmutató"_s, FirmId.NamespaceURI());
    entry.ChildNodes().Add(FirmId.CloneNode(true));
    return entry;
}

void SaveFirmIdToClientBase(const IXMLNode &FirmId)
{
    SaveEntryToClientBase(FirmClientBaseEntry(FirmId));
}

} // namespace tv
