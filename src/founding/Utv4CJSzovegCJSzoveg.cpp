/*
 * Checks free text on top of the inherited state: first its characters, then its length.
 */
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
    if (!HasOnlyAllowedChars(text))
        SetValueError(u"Érvénytelen karakter a beviteli mezőben. ("_s + XMLNode().LocalName() + u')');
    else
        SetErrorSource(false);
    // A state already at error keeps its message. With a limit of 50, 50 characters pass and 51
    // fail.
    if (State() < tvsError && FMaxLength >= 1 && text.length() > FMaxLength)
        SetValueError(u"A bevitt adat túl hosszú. ("_s + XMLNode().LocalName() + u')');
    SetDisplaysStatus(true);
}

} // namespace tv::founding
