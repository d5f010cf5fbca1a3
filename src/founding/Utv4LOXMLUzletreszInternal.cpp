/*
 * Describes one joint share with its holders and their representative, all three parts being
 * mandatory. The share switches its own status display from Changed, once the state computation is
 * over.
 */
#include "founding/Utv4LOXMLUzletreszInternal.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

// At least one name is required, unlike the run of joint shares itself, which may be empty.
constexpr TLOChildRow JogosultakRows[] = {
    LODisplayedRun<&TJogosultak::TagNév, TCJSzovegCJSzöveg>(u"TagNév", 1, LOUnbounded,
                                                             u"A tag nevének megadása kötelező."),
};

constexpr TLOChildRow KözösRows[] = {
    LOMandatory<&TKözös::ÜzletrészMértéke>(u"ÜzletrészMértéke", u"Az üzletrész mértékének megadása kötelező."),
    LOMandatory<&TKözös::Jogosultak>(u"Jogosultak", u"A jogosultak megadása kötelező."),
    LOMandatory<&TKözös::KözösKépviselő>(u"KözösKépviselő", u"A közös képviselő adatainak megadása kötelező."),
};

} // namespace

TLOChildTable TJogosultak::ChildTable() const
{
    return JogosultakRows;
}

bool TJogosultak::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), TagNév);
}

bool TJogosultak::HasData() const
{
    return TLOParentedNodeHandler::HasData() || (TagNév && TagNév->HasData());
}

// The base call creates Név and Lakcím, so the role-specific messages can only be set after it.
void TKözösKépviselő::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    Név->SetMandatoryMessage(u"A közös képviselő nevének megadása kötelező."_s);
    Lakcím->SetMandatoryMessage(u"A közös képviselő lakcímének megadása kötelező."_s);
}

TLOChildTable TKözös::ChildTable() const
{
    return KözösRows;
}

bool TKözös::Changed()
{
    const bool changed = TLOParentedNodeHandler::Changed();
    // A required but untouched share gives changed false and show true: its errors appear, yet the
    // method still returns false.
    const bool show = changed || Mandatory();
    if (StatusDisplayEnabled() != show)
        AfterLOStateComputation(this, [this, show] {
            // Checked again at run time, so that a repeated request does not notify twice.
            if (StatusDisplayEnabled() != show) {
                SetStatusDisplayEnabled(show);
                ChildNodeChanged();
            }
        });
    return changed;
}

} // namespace tv::founding
