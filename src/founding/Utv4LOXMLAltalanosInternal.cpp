/*
 * Builds the place of central administration, the premises and the branches from child tables, and
 * adds the behaviour a table cannot express. Changed may also switch status displays, so it has a
 * side effect; HasData answers without one. The containers combine the inherited answer with that
 * of their sequence.
 */
#include "founding/Utv4LOXMLAltalanosInternal.h"

#include "core/model/Utv4Document.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

constexpr TLOChildRow KözpontiÜgyintézésHelyeRows[] = {
    LOOptional<&TKözpontiÜgyintézésHelye::MegegyezikASzekhellyel>(u"MegegyezikASzekhellyel"),
    LOOptional<&TKözpontiÜgyintézésHelye::Cím>(u"Cím"),
};

constexpr TLOChildRow FióktelepRows[] = {
    LOOptional<&TFióktelep::Név>(u"Név"),
    LOMandatory<&TFióktelep::Cím>(u"Cím", u"A fióktelep címe nem hagyható üresen."),
};

constexpr TLOChildRow CégTelephelyekRows[] = {
    LODisplayedRun<&TCégTelephelyek::Telephely, TTagoltCím>(u"Telephely", 0, LOUnbounded,
                                                   u"A további telephely megadása kötelező, vagy az elem törlendő."),
};

constexpr TLOChildRow CégFióktelepekRows[] = {
    LODisplayedRun<&TCégFióktelepek::Fióktelep, TFióktelep>(u"Fióktelep", 0, LOUnbounded,
                                                   u"A további fióktelep megadása kötelező, vagy az elem törlendő."),
};

} // namespace

TLOChildTable TKözpontiÜgyintézésHelye::ChildTable() const
{
    return KözpontiÜgyintézésHelyeRows;
}

// The answer is computed before the display is touched, and the display follows whether the
// address itself carries data. The switch is handed to AfterLOStateComputation because Changed can
// be called while states are being computed.
bool TKözpontiÜgyintézésHelye::Changed()
{
    const bool changed = TLOParentedNodeHandler::Changed();
    if (TTagoltCím *cím = Cím) {
        const bool show = cím->Changed();
        if (cím->StatusDisplayEnabled() != show)
            AfterLOStateComputation(this, [this, cím, show] {
                // Tested again because the action may run later, when an earlier queued one has
                // already made the switch.
                if (cím->StatusDisplayEnabled() != show) {
                    cím->SetStatusDisplayEnabled(show);
                    ChildNodeChanged();
                }
            });
    }
    return changed;
}

void TKözpontiÜgyintézésHelye::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Equality catches two cases: flag and address both given (true == true), and neither given
    // (false == false). Exactly one of them passes.
    if (ValueTestDue() && MegegyezikASzekhellyel->Changed() == Cím->Changed())
        SetValueError(u"A központi ügyintézés helye vagy megegyezhet a székhellyel, vagy a cím megadandó. "
                      u"A két adat kizárja egymást."_s);
}

TLOChildTable TFióktelep::ChildTable() const
{
    return FióktelepRows;
}

TLOChildTable TCégTelephelyek::ChildTable() const
{
    return CégTelephelyekRows;
}

bool TCégTelephelyek::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Telephely);
}

bool TCégTelephelyek::HasData() const
{
    // The sequence pointer is null until the table row has filled it, hence the test.
    return TLOParentedNodeHandler::HasData() || (Telephely && Telephely->HasData());
}

TLOChildTable TCégFióktelepek::ChildTable() const
{
    return CégFióktelepekRows;
}

bool TCégFióktelepek::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Fióktelep);
}

bool TCégFióktelepek::HasData() const
{
    return TLOParentedNodeHandler::HasData() || (Fióktelep && Fióktelep->HasData());
}

} // namespace tv::founding
