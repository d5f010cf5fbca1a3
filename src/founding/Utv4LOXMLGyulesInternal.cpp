/*
 * Binds how often and where a meeting is held and tests the texts for the day of a repeated one.
 * THelyszín also keeps the address's status display in step with its data, by a change put off
 * until the state computation is over.
 */
#include "founding/Utv4LOXMLGyulesInternal.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

constexpr TLOChildRow ÖsszehívásRows[] = {
    LOOptional<&TÖsszehívás::ÉventeEgyszer>(u"ÉventeEgyszer"),
    LOOptional<&TÖsszehívás::GyakoriságÉvente>(u"GyakoriságÉvente"),
};

constexpr TLOChildRow HelyszínRows[] = {
    LOOptional<&THelyszín::Székhely>(u"Székhely"),
    LOOptional<&THelyszín::Cím>(u"Cím"),
};

} // namespace

TLOChildTable TÖsszehívás::ChildTable() const
{
    return ÖsszehívásRows;
}

TLOChildTable THelyszín::ChildTable() const
{
    return HelyszínRows;
}

bool THelyszín::Changed()
{
    const bool changed = TLOParentedNodeHandler::Changed();
    if (TTagoltCím *cím = Cím) {
        const bool show = cím->Changed();
        // Nothing is scheduled while display and data agree, so a settled address causes no
        // further work.
        if (cím->StatusDisplayEnabled() != show)
            AfterLOStateComputation(this, [this, cím, show] {
                // Compared again because several Changed calls may each have queued this step; the
                // first one switches the display and the rest do nothing.
                if (cím->StatusDisplayEnabled() != show) {
                    cím->SetStatusDisplayEnabled(show);
                    ChildNodeChanged();
                }
            });
    }
    // The answer was taken before the display was looked at, so the scheduling does not affect it.
    return changed;
}

bool TMegismételtTaggyűlésNapja::IsAznap() const
{
    return NodeText() == u"Aznap"_s;
}

bool TMegismételtTaggyűlésNapja::IsMax15NappalKésőbb() const
{
    return NodeText() == u"Max15NappalKésőbb"_s;
}

bool TMegismételtTaggyűlésNapja::IsMin3Max15NappalKésőbb() const
{
    return NodeText() == u"Min3Max15NappalKésőbb"_s;
}

bool TMegismételtKözgyűlésNapja::IsAznap() const
{
    return NodeText() == u"Aznap"_s;
}

bool TMegismételtKözgyűlésNapja::IsMax21NappalKésőbb() const
{
    return NodeText() == u"Max21NappalKésőbb"_s;
}

bool TMegismételtKözgyűlésNapja::IsMin3Max21NappalKésőbb() const
{
    return NodeText() == u"Min3Max21NappalKésőbb"_s;
}

} // namespace tv::founding
