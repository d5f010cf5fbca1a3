/*
 * Checks the text of single XML elements against a format and turns a mismatch into an error state
 * with a Hungarian message. The check sits in each type's DoQueryState, which sets its own state
 * first and then hands over to TtvParentedNodeHandler::DoQueryState. Three of the types test only
 * a changed element, while TEUID goes by the state it already has.
 */
#include "request/Utv4ElementTypesExtra.h"

#include "core/codelists/Utv4XMLChecker.h"

namespace tv::request {

namespace {

const QString SHibásEmail = QStringLiteral("Hibás e-mail cím.");
const QString SHibásSzavazatiJog = QStringLiteral("A szavazati jog terjedelmének formátuma hibás.");
const QString SHibásEUID =
    QStringLiteral("A megadott EUID formátuma nem megfelelő.\r\nHelyesen pl.: HUOCCSZ.01-23-456789");
const QString SHibásEVNySz =
    QStringLiteral("Az egyéni vállalkozói nyilvántartási szám kitöltése nem megfelelő.");

} // namespace

TEmailCím::TEmailCím(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TEmailCím::DoQueryState()
{
    // An element that does not count as changed is not tested, so its text gets no format error
    // from here.
    if (Changed() && !IsEmailFormat(XMLNode().Text())) {
        SetState(tvsError);
        SetStateString(SHibásEmail);
    }
    TtvParentedNodeHandler::DoQueryState();
}

TSzavazatiJogTerjedelme::TSzavazatiJogTerjedelme(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                 int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TSzavazatiJogTerjedelme::DoQueryState()
{
    if (Changed() && !IsPercentFormat(XMLNode().Text())) {
        SetState(tvsError);
        SetErrorSource(true);
        SetStateString(SHibásSzavazatiJog);
        if (ItvXMLInputControl *control = XMLInputControl())
            control->ShowXMLError(true, SHibásSzavazatiJog);
        SetDisplaysStatus(true);
        TtvParentedNodeHandler::DoQueryState();
        return;
    }
    // Reached when the text passes or is unchanged: takes back a message that an earlier call put
    // on the control. As in the error branch, there may be no control.
    if (ItvXMLInputControl *control = XMLInputControl())
        control->ShowXMLError(false, QString());
    TtvParentedNodeHandler::DoQueryState();
}

void TEUID::DoQueryState()
{
    const TtvState state = State();
    // An error set earlier keeps its own message, because only OK and warning states get the
    // format test. The else branch marks this node as the source for tvsError and unmarks it for
    // other states.
    if (state == tvsOK || state == tvsWarning) {
        if (!IsEUIDFormat(XMLNode().Text())) {
            SetState(tvsError);
            SetStateString(SHibásEUID);
            SetErrorSource(true);
        }
    } else {
        SetErrorSource(state == tvsError);
    }
    TtvParentedNodeHandler::DoQueryState();
}

TEgyéniVállalkozóiNyilvántartásiSzám::TEgyéniVállalkozóiNyilvántartásiSzám(ItvXMLHandlerComponent *ParentHandler,
                                                                           const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TEgyéniVállalkozóiNyilvántartásiSzám::DoQueryState()
{
    if (Changed() && !IsSoleTraderRegNoFormat(XMLNode().Text())) {
        SetState(tvsError);
        SetStateString(SHibásEVNySz);
    }
    TtvParentedNodeHandler::DoQueryState();
}

} // namespace tv::request
