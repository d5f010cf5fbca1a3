/*
 * Describes, for each company form, which children a member node has and which of them must be
 * filled in, through constant tables that the ChildTable overrides hand to the base class. The
 * member lists hold a run of such nodes with a lower limit. Each list pairs its displayed run with
 * a Changed override that passes the base result and the run to ChangedWithSequence. A new child
 * needs both a pointer in the class and a row in the table.
 */
#include "founding/Utv4LOXMLTagsag.h"

namespace tv::founding {

namespace {

// Only the person and the contribution are required here; votes, profit share and management may
// stay empty.
constexpr TLOChildRow BTTagRows[] = {
    LOMandatory<&TBTTag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
    LOMandatory<&TBTTag::TörzsBetét>(u"TörzsBetét", u"A törzsbetét megadása kötelező."),
    LOOptional<&TBTTag::SzavazatSzám>(u"SzavazatSzám"),
    LOOptional<&TBTTag::Részesedés>(u"Részesedés"),
    LOOptional<&TBTTag::Ügyvezetés>(u"Ügyvezetés"),
};

// Same shape as the Bt table, but a missing contribution is reported as missing company assets, so
// the two tables can't be merged without changing a message.
constexpr TLOChildRow KKTTagRows[] = {
    LOMandatory<&TKKTTag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
    LOMandatory<&TKKTTag::TörzsBetét>(u"TörzsBetét", u"A társaság vagyonának megadása kötelező."),
    LOOptional<&TKKTTag::SzavazatSzám>(u"SzavazatSzám"),
    LOOptional<&TKKTTag::Részesedés>(u"Részesedés"),
    LOOptional<&TKKTTag::Ügyvezetés>(u"Ügyvezetés"),
};

// Unlike the Bt and Kkt tables, the vote is mandatory here and there is no management child.
constexpr TLOChildRow KFTTagRows[] = {
    LOMandatory<&TKFTTag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
    LOMandatory<&TKFTTag::TörzsBetét>(u"TörzsBetét", u"A törzsbetét megadása kötelező."),
    LOOptional<&TKFTTag::Üzletrész>(u"Üzletrész"),
    LOOptional<&TKFTTag::Részesedés>(u"Részesedés"),
    LOMandatory<&TKFTTag::Szavazat>(u"Szavazat", u"A szavazat megadása kötelező."),
};

// Holds the same five names as the Kft table, with the vote moved ahead of the business share.
// Keep the two tables separate, as the rows differ in order and in the person type.
constexpr TLOChildRow VHITagRows[] = {
    LOMandatory<&TVHITag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
    LOMandatory<&TVHITag::TörzsBetét>(u"TörzsBetét", u"A törzsbetét megadása kötelező."),
    LOMandatory<&TVHITag::Szavazat>(u"Szavazat", u"A szavazat megadása kötelező."),
    LOOptional<&TVHITag::Üzletrész>(u"Üzletrész"),
    LOOptional<&TVHITag::Részesedés>(u"Részesedés"),
};

constexpr TLOChildRow ZRTTagRows[] = {
    LOMandatory<&TZRTTag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
    LOMandatory<&TZRTTag::TörzsBetét>(u"TörzsBetét", u"A társaság vagyonának megadása kötelező."),
    LOOptional<&TZRTTag::Részesedés>(u"Részesedés"),
};

constexpr TLOChildRow EKFTTagRows[] = {
    LOMandatory<&TEKFTTag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
    LOMandatory<&TEKFTTag::TörzsBetét>(u"TörzsBetét", u"A törzsbetét megadása kötelező."),
};

// The person is the sole child: no contribution is recorded on this founder.
constexpr TLOChildRow EZRTTagRows[] = {
    LOMandatory<&TEZRTTag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
};

constexpr TLOChildRow EVHITagRows[] = {
    LOMandatory<&TEVHITag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
    LOMandatory<&TEVHITag::TörzsBetét>(u"TörzsBetét", u"A törzsbetét megadása kötelező."),
};

constexpr TLOChildRow ECTagRows[] = {
    LOMandatory<&TECTag::SzemélyAdatok>(u"SzemélyAdatok", u"A személy adatainak megadása kötelező."),
};

// The lower limit is 1, against 2 in the four lists below: a list with one "Tag" meets this limit
// but not theirs.
constexpr TLOChildRow BTTagokRows[] = {
    LODisplayedRun<&TBTTagok::Tag, TBTTag>(u"Tag", 1, LOUnbounded, u"A tag adatainak megadása kötelező."),
};

constexpr TLOChildRow KFTTagokRows[] = {
    LODisplayedRun<&TKFTTagok::Tag, TKFTTag>(u"Tag", 2, LOUnbounded, u"A tag adatainak megadása kötelező."),
};

constexpr TLOChildRow KKTTagokRows[] = {
    LODisplayedRun<&TKKTTagok::Tag, TKKTTag>(u"Tag", 2, LOUnbounded, u"A tag adatainak megadása kötelező."),
};

constexpr TLOChildRow VHITagokRows[] = {
    LODisplayedRun<&TVHITagok::Tag, TVHITag>(u"Tag", 2, LOUnbounded, u"A tag adatainak megadása kötelező."),
};

// The run is called "Részvényes" here, so its Changed override must pass that pointer instead of
// Tag.
constexpr TLOChildRow ZRTTagokRows[] = {
    LODisplayedRun<&TZRTTagok::Részvényes, TZRTTag>(u"Részvényes", 2, LOUnbounded, u"A részvényes adatainak megadása kötelező."),
};

} // namespace

TLOChildTable TBTTag::ChildTable() const
{
    return BTTagRows;
}

TLOChildTable TKKTTag::ChildTable() const
{
    return KKTTagRows;
}

TLOChildTable TKFTTag::ChildTable() const
{
    return KFTTagRows;
}

TLOChildTable TVHITag::ChildTable() const
{
    return VHITagRows;
}

TLOChildTable TZRTTag::ChildTable() const
{
    return ZRTTagRows;
}

TLOChildTable TEKFTTag::ChildTable() const
{
    return EKFTTagRows;
}

TLOChildTable TEZRTTag::ChildTable() const
{
    return EZRTTagRows;
}

TLOChildTable TEVHITag::ChildTable() const
{
    return EVHITagRows;
}

TLOChildTable TECTag::ChildTable() const
{
    return ECTagRows;
}

TLOChildTable TBTTagok::ChildTable() const
{
    return BTTagokRows;
}

// The base result is computed first and handed over with the run. The other four lists follow the
// same pattern, each with its own sequence; a list whose row is a displayed run needs this
// override too.
bool TBTTagok::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Tag);
}

TLOChildTable TKFTTagok::ChildTable() const
{
    return KFTTagokRows;
}

bool TKFTTagok::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Tag);
}

TLOChildTable TKKTTagok::ChildTable() const
{
    return KKTTagokRows;
}

bool TKKTTagok::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Tag);
}

TLOChildTable TVHITagok::ChildTable() const
{
    return VHITagokRows;
}

bool TVHITagok::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Tag);
}

TLOChildTable TZRTTagok::ChildTable() const
{
    return ZRTTagokRows;
}

bool TZRTTagok::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Részvényes);
}

} // namespace tv::founding
