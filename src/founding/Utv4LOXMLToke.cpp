/*
 * Describes the capital nodes of the company forms as tables of mandatory, optional and repeated
 * children, and adds behaviour where a table is not enough. The valuation node keeps a choice
 * between two kinds of expert in memory; setting it announces the change, and Changed and HasData
 * then count it as content. Changed also decides whether the node shows its state, but leaves the
 * switch until the state computation is over. The single-member share node extends its base class
 * by building a second table after the first.
 */
#include "founding/Utv4LOXMLToke.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

// The texts in this group are each used by two tables, so that the same omission reads alike in
// both.
constexpr const char16_t *NonCashAmount = u"A nem pénzbeli vagyoni hozzájárulás összegének megadása kötelező.";
constexpr const char16_t *NonCashShare = u"A nem pénzbeli vagyoni hozzájárulás arányának megadása kötelező.";
constexpr const char16_t *CapitalAmount = u"Az alaptőke összegének megadása kötelező.";

using N = Toke::TNemPénzbeliVagyoniHozzájárulás;
constexpr TLOChildRow NemPénzbeliRows[] = {
    LOMandatory<&N::Összege>(u"Összege", NonCashAmount),
    LOMandatory<&N::Aránya>(u"Aránya", NonCashShare),
};

using E = TNemPénzbeliVagyoniHozzájárulásÉrtékelése;
// Both experts are optional because the choice decides between them. Optional rows take no
// message, so CreateChildNodes sets the messages afterwards.
constexpr TLOChildRow ÉrtékelésRows[] = {
    LOOptional<&E::TermészetesSzemély>(u"TermészetesSzemély"),
    LOOptional<&E::Cégmutató>(u"Cégmutató"),
};

using Z = TZrtNemPénzbeliVagyoniHozzájárulás;
constexpr TLOChildRow ZrtNemPénzbeliRows[] = {
    LOMandatory<&Z::Összege>(u"Összege", NonCashAmount),
    LOMandatory<&Z::Aránya>(u"Aránya", NonCashShare),
    LOOptional<&Z::Értékelése>(u"Értékelése"),
};

constexpr TLOChildRow TörzsTőkeRows[] = {
    LOMandatory<&TTörzsTőke::Összeg>(u"Összeg", u"A törzstőke összegének megadása kötelező."),
    LOOptional<&TTörzsTőke::PénzbeliVagyoniBetétÖsszege>(u"PénzbeliVagyoniBetétÖsszege"),
    LOOptional<&TTörzsTőke::NemPénzbeliVagyoniHozzájárulás>(u"NemPénzbeliVagyoniHozzájárulás"),
};

constexpr TLOChildRow VagyonRows[] = {
    LOMandatory<&TVagyon::Összeg>(u"Összeg", u"A társasági vagyon összegének megadása kötelező."),
    LOOptional<&TVagyon::PénzbeliVagyoniBetétÖsszege>(u"PénzbeliVagyoniBetétÖsszege"),
    LOOptional<&TVagyon::NemPénzbeliVagyoniHozzájárulás>(u"NemPénzbeliVagyoniHozzájárulás"),
};

constexpr TLOChildRow AlapTőkeRows[] = {
    LOMandatory<&TAlapTőke::Összeg>(u"Összeg", CapitalAmount),
    LOOptional<&TAlapTőke::PénzbeliVagyoniBetétÖsszege>(u"PénzbeliVagyoniBetétÖsszege"),
    LOOptional<&TAlapTőke::NemPénzbeliVagyoniHozzájárulás>(u"NemPénzbeliVagyoniHozzájárulás"),
};

// The non-cash part is a run that may be empty, so the valuation sits beside it as one node for
// the whole run, whereas the Zrt table above nests it inside the single non-cash node.
constexpr TLOChildRow EZRTAlapTőkeRows[] = {
    LOMandatory<&TEZRTAlapTőke::Összeg>(u"Összeg", CapitalAmount),
    LOOptional<&TEZRTAlapTőke::PénzbeliVagyoniHozzájárulás>(u"PénzbeliVagyoniHozzájárulás"),
    LORun<&TEZRTAlapTőke::NemPénzbeliVagyoniHozzájárulás, Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás>(
        u"NemPénzbeliVagyoniHozzájárulás", 0, LOUnbounded,
        u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."),
    LOOptional<&TEZRTAlapTőke::Értékelés>(u"Értékelés"),
};

constexpr TLOChildRow ECTőkeRows[] = {
    LOMandatory<&TECTőke::Összeg>(u"Összeg", u"A tőke összegének megadása kötelező."),
    LOOptional<&TECTőke::PénzbeliVagyoniBetétÖsszege>(u"PénzbeliVagyoniBetétÖsszege"),
    LORun<&TECTőke::NemPénzbeliVagyoniHozzájárulás, Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás>(
        u"NemPénzbeliVagyoniHozzájárulás", 0, LOUnbounded,
        u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."),
};

constexpr TLOChildRow RészvényRows[] = {
    LOMandatory<&TRészvény::Darabszám>(u"Darabszám", u"A kibocsátott részvények darabszámának megadása kötelező."),
    LOMandatory<&TRészvény::Névérték>(u"Névérték", u"A kibocsátott részvények névértékének megadása kötelező."),
    LOMandatory<&TRészvény::KibocsátásiÉrték>(u"KibocsátásiÉrték",
                                              u"A kibocsátott részvények kibocsátási értékének megadása kötelező."),
    LOMandatory<&TRészvény::Előállítása>(u"Előállítása", u"A kibocsátott részvények előállítási módjának megadása kötelező."),
};

// Holds just the two extra counts; the four common rows come from the base class table.
constexpr TLOChildRow EZRTRészvényRows[] = {
    LOMandatory<&TEZRTRészvény::PénzbeliVagyoniHozzájárulásUtán>(
        u"PénzbeliVagyoniHozzájárulásUtán", u"A pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."),
    LOMandatory<&TEZRTRészvény::NemPénzbeliVagyoniHozzájárulásUtán>(
        u"NemPénzbeliVagyoniHozzájárulásUtán",
        u"A nem pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."),
};

} // namespace

TLOChildTable Toke::TNemPénzbeliVagyoniHozzájárulás::ChildTable() const
{
    return NemPénzbeliRows;
}

TLOChildTable TNemPénzbeliVagyoniHozzájárulásÉrtékelése::ChildTable() const
{
    return ÉrtékelésRows;
}

// The base call must come first: it creates the two children, and their pointers are null until
// then.
void TNemPénzbeliVagyoniHozzájárulásÉrtékelése::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    TermészetesSzemély->SetMandatoryMessage(u"A természetes személy adatainak megadása kötelező."_s);
    Cégmutató->SetMandatoryMessage(u"A nem természetes személy adatainak megadása kötelező."_s);
}

// Selecting the current kind again does nothing. Otherwise the value is stored before
// ChoiceChanged, so that code reached from there already reads the new kind.
void TNemPénzbeliVagyoniHozzájárulásÉrtékelése::SetSzemélyTípus(TSzemélyTípus Value)
{
    if (Value == FSzemélyTípus)
        return;
    FSzemélyTípus = Value;
    ChoiceChanged();
}

// Besides answering the question, this keeps the status display in step. With sztNone and two
// untouched experts, show is false and the node stays neutral; picking a kind makes it true even
// while both experts are empty. The null checks allow a call before the children exist.
bool TNemPénzbeliVagyoniHozzájárulásÉrtékelése::Changed()
{
    const bool chosen = FSzemélyTípus != sztNone;
    const bool show = chosen || (TermészetesSzemély && TermészetesSzemély->Changed()) || (Cégmutató && Cégmutató->Changed());
    if (StatusDisplayEnabled() != show)
        AfterLOStateComputation(this, [this, show] {
            // Tested again because the display may have been switched between queuing and running,
            // for example by an earlier callback from a repeated Changed call. Without this,
            // ChildNodeChanged would be raised for no change.
            if (StatusDisplayEnabled() != show) {
                SetStatusDisplayEnabled(show);
                ChildNodeChanged();
            }
        });
    // A choice alone counts as a change, although no child holds it.
    return TLOParentedNodeHandler::Changed() || chosen;
}

bool TNemPénzbeliVagyoniHozzájárulásÉrtékelése::HasData() const
{
    return TLOParentedNodeHandler::HasData() || FSzemélyTípus != sztNone;
}

TLOChildTable TZrtNemPénzbeliVagyoniHozzájárulás::ChildTable() const
{
    return ZrtNemPénzbeliRows;
}

TLOChildTable TTörzsTőke::ChildTable() const
{
    return TörzsTőkeRows;
}

TLOChildTable TVagyon::ChildTable() const
{
    return VagyonRows;
}

TLOChildTable TAlapTőke::ChildTable() const
{
    return AlapTőkeRows;
}

TLOChildTable TEZRTAlapTőke::ChildTable() const
{
    return EZRTAlapTőkeRows;
}

TLOChildTable TECTőke::ChildTable() const
{
    return ECTőkeRows;
}

// The text must match exactly, including case. For an empty or different text both this and
// IsDematerializált return false, so a false here does not imply the other kind.
bool TRészvényElőállítása::IsNyomdai() const
{
    return NodeText() == u"Nyomdai"_s;
}

bool TRészvényElőállítása::IsDematerializált() const
{
    return NodeText() == u"Dematerializált"_s;
}

TLOChildTable TRészvény::ChildTable() const
{
    return RészvényRows;
}

// ChildTable is not overridden, so the base call builds the four common children and the second
// call adds two more, six in all. Returning the extra rows from ChildTable instead would replace
// the common ones.
void TEZRTRészvény::CreateChildNodes()
{
    TRészvény::CreateChildNodes();
    BuildChildren(EZRTRészvényRows);
}

} // namespace tv::founding
