/*
 * Binds the supervisory board's run of members, which may be empty, and includes that run when
 * asked whether the board holds data.
 */
#include "founding/Utv4LOXMLFelugyeloBizottsag.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow Rows[] = {
    LODisplayedRun<&TFelügyelőBizottság::FelügyelőBizottságiTag, TMegbízott>(
        u"FelügyelőBizottságiTag", 0, LOUnbounded,
        u"A további felügyelőbizottsági tag adatainak megadása kötelező, vagy az elem törlendő."),
};

} // namespace

TLOChildTable TFelügyelőBizottság::ChildTable() const
{
    return Rows;
}

bool TFelügyelőBizottság::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), FelügyelőBizottságiTag);
}

// The run is asked only once it exists; before that the inherited answer stands.
bool TFelügyelőBizottság::HasData() const
{
    return TLOParentedNodeHandler::HasData() || (FelügyelőBizottságiTag && FelügyelőBizottságiTag->HasData());
}

} // namespace tv::founding
