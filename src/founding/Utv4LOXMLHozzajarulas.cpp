/*
 * Describes cash and non-cash contributions as row tables for several company forms. Simple parts
 * return a table from ChildTable, while extended variants build the inherited children first and
 * then add their own. The four contribution classes at the top hold a total, an optional cash part
 * and a run of non-cash items, and override Changed so that the run counts too.
 */
#include "founding/Utv4LOXMLHozzajarulas.h"

namespace tv::founding {

namespace {

using namespace Qt::StringLiterals;

// These texts are shared by several tables, so a change of wording here shows in each element that
// uses them.
constexpr const char16_t *NonCashItem = u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező.";
constexpr const char16_t *CashAmount = u"A pénzbeli vagyoni betét összegének megadása kötelező.";
constexpr const char16_t *PaymentPlace = u"A befizetés helyének megjelölése kötelező.";
constexpr const char16_t *HandOver = u"A rendelkezésre bocsátás időpontjának megadása kötelező.";

// Both ways of handing over are optional, so the rows alone accept either, both or neither.
constexpr TLOChildRow RendelkezésreBocsátásRows[] = {
    LOOptional<&TRendelkezésreBocsátás::Alapításkor>(u"Alapításkor"),
    LOOptional<&TRendelkezésreBocsátás::Dátumig>(u"Dátumig"),
};

using P = TPénzbeliVagyoniBetét;
// The deadline for the remainder is optional, whereas the amount due before registration has to be
// given.
constexpr TLOChildRow PénzbeliRows[] = {
    LOMandatory<&P::Összeg>(u"Összeg", CashAmount),
    LOMandatory<&P::BejegyzésigSzolgáltatandóÖsszeg>(u"BejegyzésigSzolgáltatandóÖsszeg",
                                                     u"A cégbejegyzésig szolgáltatandó összeg megadása kötelező."),
    LOOptional<&P::FennmaradóÖsszegBefizetésiHatáridő>(u"FennmaradóÖsszegBefizetésiHatáridő"),
};
// Only the addition to PénzbeliRows; CreateChildNodes joins the two tables.
constexpr TLOChildRow BefizetésHelyévelRows[] = {
    LOMandatory<&TPénzbeliVagyoniBetétBefizetésHelyével::BefizetésHelye>(u"BefizetésHelye", PaymentPlace),
};

using PR = TPénzbeliVagyoniBetétRendelkezésreBocsátással;
// A complete table, not an addition: it has the total but neither the part due before registration
// nor the deadline for the rest.
constexpr TLOChildRow PénzbeliRendelkezésreRows[] = {
    LOMandatory<&PR::Összeg>(u"Összeg", CashAmount),
    LOMandatory<&PR::BefizetésHelye>(u"BefizetésHelye", PaymentPlace),
    LOMandatory<&PR::RendelkezésreBocsátás>(u"RendelkezésreBocsátás", HandOver),
};

using N = Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás;
constexpr TLOChildRow NemPénzbeliRows[] = {
    LOMandatory<&N::Megnevezés>(u"Megnevezés", u"A nem pénzbeli vagyoni hozzájárulás megnevezésének megadása kötelező."),
    LOMandatory<&N::Érték>(u"Érték", u"A nem pénzbeli vagyoni hozzájárulás összegének megadása kötelező."),
};
// Adds the hand-over time to the name and value from NemPénzbeliRows.
constexpr TLOChildRow NemPénzbeliRendelkezésreRows[] = {
    LOMandatory<&TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással::RendelkezésreBocsátás>(u"RendelkezésreBocsátás",
                                                                                                   HandOver),
};
constexpr TLOChildRow TagNemPénzbeliRows[] = {
    LOMandatory<&TTagNemPénzbeliVagyoniHozzájárulás::RendelkezésreBocsátás>(u"RendelkezésreBocsátás", HandOver),
};

constexpr const char16_t *ContributionAmount = u"A törzsbetét összegének megadása kötelező.";

// The total is mandatory but the cash part is not, and the run starts at 0 items, so a
// contribution wholly in cash or wholly in kind satisfies the rows. An item that is present but
// left blank gets the NonCashItem message.
constexpr TLOChildRow TörzsBetétRows[] = {
    LOMandatory<&TTörzsBetét::Összeg>(u"Összeg", ContributionAmount),
    LOOptional<&TTörzsBetét::PénzbeliVagyoniBetét>(u"PénzbeliVagyoniBetét"),
    LODisplayedRun<&TTörzsBetét::NemPénzbeliVagyoniHozzájárulás, TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>(
        u"NemPénzbeliVagyoniHozzájárulás", 0, LOUnbounded, NonCashItem),
};

// Differs from TörzsBetétRows in the item type: these non-cash items have no hand-over time of
// their own.
constexpr TLOChildRow ETörzsBetétRows[] = {
    LOMandatory<&TETörzsBetét::Összeg>(u"Összeg", ContributionAmount),
    LOOptional<&TETörzsBetét::PénzbeliVagyoniBetét>(u"PénzbeliVagyoniBetét"),
    LODisplayedRun<&TETörzsBetét::NemPénzbeliVagyoniHozzájárulás, Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás>(
        u"NemPénzbeliVagyoniHozzájárulás", 0, LOUnbounded, NonCashItem),
};

// The total's element is "Összege" here and "Összeg" in the other contributions; the names must
// match the document, so they cannot be unified.
constexpr TLOChildRow VagyoniRows[] = {
    LOMandatory<&TVagyoniHozzájárulás::Összege>(u"Összege", u"A vagyoni hozzájárulás összegének megadása kötelező."),
    LOOptional<&TVagyoniHozzájárulás::PénzbeliVagyoniBetét>(u"PénzbeliVagyoniBetét"),
    LODisplayedRun<&TVagyoniHozzájárulás::NemPénzbeliVagyoniHozzájárulás, TTagNemPénzbeliVagyoniHozzájárulás>(
        u"NemPénzbeliVagyoniHozzájárulás", 0, LOUnbounded, NonCashItem),
};

// The only contribution table with a shares element, which is mandatory beside the total.
constexpr TLOChildRow ZrtVagyoniRows[] = {
    LOMandatory<&TZrtVagyoniHozzájárulás::Összeg>(u"Összeg", u"A vagyoni hozzájárulás összegének megadása kötelező."),
    LOOptional<&TZrtVagyoniHozzájárulás::PénzbeliVagyoniBetét>(u"PénzbeliVagyoniBetét"),
    LODisplayedRun<&TZrtVagyoniHozzájárulás::NemPénzbeliVagyoniHozzájárulás, TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>(
        u"NemPénzbeliVagyoniHozzájárulás", 0, LOUnbounded, NonCashItem),
    LOMandatory<&TZrtVagyoniHozzájárulás::Részvények>(u"Részvények", u"A részvények darabszámainak megadása kötelező."),
};

} // namespace

TLOChildTable TRendelkezésreBocsátás::ChildTable() const
{
    return RendelkezésreBocsátásRows;
}

// The comparison is exact, so an empty or differently spelt text makes both this and IsHáziPénztár
// false.
bool TBefizetésHelye::IsPénzforgalmiSzámla() const
{
    return NodeText() == u"PénzforgalmiSzámla"_s;
}

bool TBefizetésHelye::IsHáziPénztár() const
{
    return NodeText() == u"HáziPénztár"_s;
}

TLOChildTable TPénzbeliVagyoniBetét::ChildTable() const
{
    return PénzbeliRows;
}

// The inherited call creates the amounts and the deadline from PénzbeliRows; the place of payment
// is added after them.
void TPénzbeliVagyoniBetétBefizetésHelyével::CreateChildNodes()
{
    TPénzbeliVagyoniBetét::CreateChildNodes();
    BuildChildren(BefizetésHelyévelRows);
}

// Returning a table here gives the base class the whole list, so no CreateChildNodes override is
// needed.
TLOChildTable TPénzbeliVagyoniBetétRendelkezésreBocsátással::ChildTable() const
{
    return PénzbeliRendelkezésreRows;
}

TLOChildTable Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::ChildTable() const
{
    return NemPénzbeliRows;
}

// Name and value come from the inherited call, and skipping it would leave both fields null.
void TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással::CreateChildNodes()
{
    TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    BuildChildren(NemPénzbeliRendelkezésreRows);
}

// Same steps as the class above, but with a separate table, because the hand-over field belongs to
// this class.
void TTagNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    BuildChildren(TagNemPénzbeliRows);
}

TLOChildTable TTörzsBetét::ChildTable() const
{
    return TörzsBetétRows;
}

// The run is passed on beside the inherited answer, so that data in a non-cash item marks the
// whole contribution as filled in.
bool TTörzsBetét::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

TLOChildTable TETörzsBetét::ChildTable() const
{
    return ETörzsBetétRows;
}

bool TETörzsBetét::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

TLOChildTable TVagyoniHozzájárulás::ChildTable() const
{
    return VagyoniRows;
}

bool TVagyoniHozzájárulás::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

TLOChildTable TZrtVagyoniHozzájárulás::ChildTable() const
{
    return ZrtVagyoniRows;
}

// The shares are an ordinary child covered by the inherited answer; only the run needs passing
// separately.
bool TZrtVagyoniHozzájárulás::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

} // namespace tv::founding
