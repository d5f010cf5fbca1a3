/*
 * Builds the company managers and links each of them to the natural persons of the document. A
 * manager enters the root's person list after construction and exchanges name and address through
 * a TTSzemély record. The list classes derive from the entered data, inside Changed, whether
 * managers display their errors and how many are required. The resulting writes are handed to
 * AfterLOStateComputation rather than made while states are being computed.
 */
#include "founding/Utv4LOXMLVezeto.h"

#include "founding/Utv4LOXMLSzerzodesMinta.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

constexpr TLOChildRow CégvezetőRows[] = {
    LOMandatory<&TCégvezető::Név>(u"Név", u"A cégvezető nevének megadása kötelező."),
    LOMandatory<&TCégvezető::Lakcím>(u"Lakcím", u"A cégvezető lakcímének megadása kötelező."),
    LOMandatory<&TCégvezető::KinevezésIdőpontja>(u"KinevezésIdőpontja", u"A cégvezető kinevezésének időpontja kötelező."),
};

constexpr TLOChildRow CégvezetőkRows[] = {
    LORun<&TCégvezetők::Cégvezető, TCégvezető>(u"Cégvezető", 0, LOUnbounded,
                                              u"A további cégvezető adatainak megadása kötelező, vagy az elem törlendő."),
};

constexpr TLOChildRow JogMegadhatóRows[] = {
    LOOptional<&TCégvezetőkKépviseletiJogMegadható::ÁltalánosKépviseletiJogBiztosítható>(
        u"ÁltalánosKépviseletiJogBiztosítható"),
};

} // namespace

TLOChildTable TCégvezető::ChildTable() const
{
    return CégvezetőRows;
}

void TCégvezető::AfterConstruction()
{
    // Without a TLétesítőOkirat root the manager is simply not listed.
    if (TLétesítőOkirat *root = RootOf(this))
        root->TermészetesSzemélyekNHList().append(this);
}

// Fills the record from scratch: the name is trimmed and exactly one address is added, even when
// its parts are empty. The date of appointment is not part of the exchange.
void TCégvezető::GetTSzemély(TTSzemély &Személy)
{
    Személy.Clear();
    Személy.Név = Név->NodeText().trimmed();
    TCím cím;
    Lakcím->TagoltCím->GetCím(cím);
    Személy.AddCím(cím);
}

void TCégvezető::SetTSzemély(const TTSzemély &Személy)
{
    Név->SetLeafText(Személy.Név);
    // Cleared first, so a person without an address does not keep the previous one. Of several
    // addresses only the first is taken over.
    Lakcím->TagoltCím->Clear();
    if (!Személy.Címek.isEmpty())
        Lakcím->TagoltCím->SetCím(Személy.Címek.first());
}

TLOChildTable TCégvezetők::ChildTable() const
{
    return CégvezetőkRows;
}

bool TCégvezetők::Changed()
{
    // One untouched manager does not count as a change, but two do even when both are blank.
    const bool changed = TLOParentedNodeHandler::Changed() || (Cégvezető && Cégvezető->Count() >= 2);
    if (TNamedSequence *managers = Cégvezető)
        AfterLOStateComputation(this, [this, managers, changed] {
            // Only items whose flag differs are written, and the notification follows only if one
            // did; a settled list therefore raises no further change.
            bool any = false;
            for (TLOParentedNodeHandler *item : *managers)
                if (item->StatusDisplayEnabled() != changed) {
                    item->SetStatusDisplayEnabled(changed);
                    any = true;
                }
            if (any)
                ChildNodeChanged();
        });
    return changed;
}

bool TCégvezetők::HasData() const
{
    return TLOParentedNodeHandler::HasData() || (Cégvezető && Cégvezető->Count() >= 2);
}

void TCégvezetőkKépviseletiJogMegadható::CreateChildNodes()
{
    TCégvezetők::CreateChildNodes();
    BuildChildren(JogMegadhatóRows);
}

bool TCégvezetőkKépviseletiJogMegadható::Changed()
{
    if (TNamedSequence *managers = Cégvezető) {
        // Minimum 1 once the flag is answered, otherwise 0. The comparison below avoids scheduling
        // a write when the bound already fits.
        const int minimum = ÁltalánosKépviseletiJogBiztosítható && ÁltalánosKépviseletiJogBiztosítható->Changed() ? 1 : 0;
        if (managers->MinOccurrences() != minimum)
            AfterLOStateComputation(this, [managers, minimum] { managers->SetMinOccurrences(minimum); });
    }
    return TCégvezetők::Changed();
}

void TCégvezetőkKépviseletiJogMegadható::DoQueryState()
{
    // The base query comes first, so the error is set on top of the state it has worked out.
    TCégvezetők::DoQueryState();
    if (Cégvezető && Cégvezető->Changed() && !ÁltalánosKépviseletiJogBiztosítható->Changed())
        SetValueError(u"Cégvezető megadása esetén a képviseleti jog meghatározása kötelező."_s);
}

} // namespace tv::founding
