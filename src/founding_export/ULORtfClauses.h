#pragma once

// The fixed legal clauses of the founding-document RTF, as data: each a key and its
// complete Hungarian text (plain text; the writers escape it).

#include <QString>
#include <QStringView>

#include <span>

namespace tv::founding_export {

struct TLoClause
{
    const char16_t *Key;
    const char16_t *Text;
};

// Every clause, in no particular order; keys are unique.
std::span<const TLoClause> LoClauses();
// The text of a clause; empty for a key that is not in the table.
QString LoClause(QStringView Key);

} // namespace tv::founding_export
