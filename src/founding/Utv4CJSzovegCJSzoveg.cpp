#include "founding/Utv4CJSzovegCJSzoveg.h"

#include "core/model/UDocUtils.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

void TCJSzovegCJSzöveg::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (!ValueTestDue())
        return;
    const QString text = NodeText();
    const QString name = XMLNode().LocalName();
    if (!HasOnlyAllowedChars(text))
        SetValueError(u"Érvénytelen karakter a beviteli mezőben. ("_s + name + u')');
    else
        SetErrorSource(false);
    if (State() < tvsError && FMaxLength >= 1 && text.length() > FMaxLength)
        SetValueError(u"A bevitt adat túl hosszú. ("_s + name + u')');
    SetDisplaysStatus(true);
}

} // namespace tv::founding
