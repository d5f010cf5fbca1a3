/*
 * Binds the management elements of the founding documents to typed child members through constexpr
 * row tables, and adds the behaviour a table cannot express. A class either returns its rows from
 * ChildTable or, when it extends a base with children of its own, calls the base CreateChildNodes
 * and then passes its rows to BuildChildren. Two classes also keep a branch choice in memory;
 * Changed and HasData count that choice as content, and a new choice is reported through
 * ChoiceChanged.
 */
#include "founding/Utv4LOXMLVezetes.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

// Both texts are shared, so a missing mandate or right of representation reads the same in every
// table that uses them.
constexpr const char16_t *MandateDetails = u"A megbízatás részleteinek megadása kötelező.";
constexpr const char16_t *Representation = u"A képviseleti jog meghatározása kötelező.";

constexpr TLOChildRow BTÜgyvezetésRows[] = {
    LOMandatory<&TBTÜgyvezetés::Megbízatás>(u"Megbízatás", MandateDetails),
    LOMandatory<&TBTÜgyvezetés::Képviselet>(u"Képviselet", Representation),
};

constexpr TLOChildRow ÜgyvezetőRows[] = {
    LOMandatory<&TÜgyvezető::KépviseletiJog>(u"KépviseletiJog", Representation),
};

constexpr TLOChildRow KFTÜgyvezetőRows[] = {
    LOOptional<&TKFTÜgyvezető::KépviseletiJog>(u"KépviseletiJog"),
};

// Lists only what a chief executive adds to a natural person; the personal data comes from the
// rows of TTermészetesSzemély.
constexpr TLOChildRow VezérigazgatóRows[] = {
    LOMandatory<&TVezérigazgató::Megbízatás>(u"Megbízatás", MandateDetails),
};

constexpr TLOChildRow IrodavezetőRows[] = {
    LOMandatory<&TIrodavezető::HivataliHelyiség>(u"HivataliHelyiség", u"A hivatali helyisgég címének megadása kötelező."),
    LOMandatory<&TIrodavezető::MegbízatásIdeje>(u"MegbízatásIdeje", u"A megbízatás időtartamának megadása kötelező."),
    LOMandatory<&TIrodavezető::KépviseletiJog>(u"KépviseletiJog", Representation),
};

// The lower bound is 1 here because managing directors are the only branch. The Zrt and Ec tables
// below use 0, since there the run is one of two alternatives and may stay empty.
constexpr TLOChildRow KFTÜgyvezetésRows[] = {
    LORun<&TKFTÜgyvezetés::Ügyvezető, TKFTÜgyvezető>(u"Ügyvezető", 1, LOUnbounded,
                                                    u"A további ügyvezető adatainak megadása kötelező, vagy az elem törlendő."),
};

constexpr TLOChildRow ZRTÜgyvezetésRows[] = {
    LORun<&TZRTÜgyvezetés::Ügyvezető, TÜgyvezető>(u"Ügyvezető", 0, LOUnbounded,
                                                 u"A további ügyvezető adatainak megadása kötelező, vagy az elem törlendő."),
    LOOptional<&TZRTÜgyvezetés::Vezérigazgató>(u"Vezérigazgató"),
};

constexpr TLOChildRow ECÜgyvezetésRows[] = {
    LOOptional<&TECÜgyvezetés::Megbízatás>(u"Megbízatás"),
    LORun<&TECÜgyvezetés::Ügyvezető, TÜgyvezető>(u"Ügyvezető", 0, LOUnbounded, u""),
};

constexpr TLOChildRow VHIÜgyvezetésRows[] = {
    LORun<&TVHIÜgyvezetés::Irodavezető, TIrodavezető>(u"Irodavezető", 1, LOUnbounded,
                                                      u"A további irodavezető adatainak megadása kötelező, vagy az elem törlendő."),
};

constexpr TLOChildRow eVHIÜgyvezetésRows[] = {
    LOMandatory<&TeVHIÜgyvezetés::MegbízatásKezdete>(u"MegbízatásKezdete", u"A megbízatás kezdetének megadása kötelező."),
};

// Does not stop at the first success: each non-null handler is cleared, and the result only tells
// whether at least one of them reported a change. Null entries are skipped.
bool ClearAll(std::initializer_list<TtvNodeHandler *> Handlers)
{
    bool cleared = false;
    for (TtvNodeHandler *h : Handlers)
        if (h && h->Clear())
            cleared = true;
    return cleared;
}

} // namespace

// Exact, case-sensitive comparison without trimming. Empty or other text makes both this and
// IsEgyüttes false, so a false result here does not mean joint representation.
bool TKépviseletiJog::IsÖnálló() const
{
    return NodeText() == u"Önálló"_s;
}

bool TKépviseletiJog::IsEgyüttes() const
{
    return NodeText() == u"Együttes"_s;
}

TLOChildTable TBTÜgyvezetés::ChildTable() const
{
    return BTÜgyvezetésRows;
}

// The inherited children are built first, then the single row of this class. Dropping the base
// call would leave the members of TMegbízott unbuilt, and Clear uses two of them.
void TÜgyvezető::CreateChildNodes()
{
    TMegbízott::CreateChildNodes();
    BuildChildren(ÜgyvezetőRows);
}

bool TÜgyvezető::Clear()
{
    // The base result is stored first, and ClearAll stands on the left of the || below, so it runs
    // even when cleared is already true. Swapped, the short circuit would skip it.
    bool cleared = TMegbízott::Clear();
    // Both alternatives once more, as the inherited clearing may have chosen one again.
    cleared = ClearAll({TermészetesSzemély, Cégmutató, KépviseletiJog}) || cleared;
    return cleared;
}

void TKFTÜgyvezető::CreateChildNodes()
{
    TMegbízott::CreateChildNodes();
    BuildChildren(KFTÜgyvezetőRows);
}

void TVezérigazgató::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    BuildChildren(VezérigazgatóRows);
}

bool TVezérigazgató::Clear()
{
    const bool cleared = TTermészetesSzemély::Clear();
    // ClearAll comes first for the same reason as in TÜgyvezető::Clear: with cleared on the left,
    // a true value would leave Megbízatás filled.
    return ClearAll({Megbízatás}) || cleared;
}

void TIrodavezető::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    BuildChildren(IrodavezetőRows);
}

TLOChildTable TKFTÜgyvezetés::ChildTable() const
{
    return KFTÜgyvezetésRows;
}

TLOChildTable TZRTÜgyvezetés::ChildTable() const
{
    return ZRTÜgyvezetésRows;
}

void TZRTÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The pointer is null until the base call has built the children, so this must come second.
    // The optional row carries no text, hence the message is supplied here.
    Vezérigazgató->SetMandatoryMessage(u"A vezérigazgató adatainak megadása kötelező."_s);
}

void TZRTÜgyvezetés::SetÜgyvezetőTípus(TÜgyvezetőTípus Value)
{
    if (Value == FÜgyvezetőTípus)
        return;
    // Stored before ChoiceChanged, so code reached from that call already sees the new choice.
    // Selecting the current value again returns above and notifies nobody.
    FÜgyvezetőTípus = Value;
    ChoiceChanged();
}

// A choice alone counts as a change: with utVezérigazgató selected and all children still empty,
// the result is true.
bool TZRTÜgyvezetés::Changed()
{
    return TLOParentedNodeHandler::Changed() || FÜgyvezetőTípus != utNone;
}

// Uses the same extra condition as Changed; the two have to stay in step when a further in-memory
// field is added.
bool TZRTÜgyvezetés::HasData() const
{
    return TLOParentedNodeHandler::HasData() || FÜgyvezetőTípus != utNone;
}

TLOChildTable TECÜgyvezetés::ChildTable() const
{
    return ECÜgyvezetésRows;
}

void TECÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // As with the Zrt, the optional row has no message, and the child exists only after the base
    // call.
    Megbízatás->SetMandatoryMessage(u"A megbízatás időtartamának megadása kötelező."_s);
}

// Follows the setter of TZRTÜgyvezetés, but with its own enum: the alternative to managing
// directors is ecutTag here.
void TECÜgyvezetés::SetÜgyvezetőTípus(TECÜgyvezetőTípus Value)
{
    if (Value == FÜgyvezetőTípus)
        return;
    FÜgyvezetőTípus = Value;
    ChoiceChanged();
}

bool TECÜgyvezetés::Changed()
{
    return TLOParentedNodeHandler::Changed() || FÜgyvezetőTípus != ecutNone;
}

// ecutTag or ecutÜgyvezető makes the element count as filled before a single child has data; only
// ecutNone leaves the answer to the children.
bool TECÜgyvezetés::HasData() const
{
    return TLOParentedNodeHandler::HasData() || FÜgyvezetőTípus != ecutNone;
}

TLOChildTable TVHIÜgyvezetés::ChildTable() const
{
    return VHIÜgyvezetésRows;
}

TLOChildTable TeVHIÜgyvezetés::ChildTable() const
{
    return eVHIÜgyvezetésRows;
}

} // namespace tv::founding
