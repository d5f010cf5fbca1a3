#include "founding_export/ULORtfClauses.h"

namespace tv::founding_export {

namespace {

constexpr TLoClause Clauses[] = {
    // The fixed chapters of the assemblers.
    {u"membership-end", u"A tagsági jogviszony a Polgári Törvénykönyvről szóló 2013. évi V. törvényben meghatározott "
                        u"esetekben és módon szűnik meg."},
    {u"dissolution-partnership", u"A társaság jogutód nélküli megszűnése esetén a tartozások kiegyenlítése után "
                                 u"fennmaradó vagyont a tagok között vagyoni hozzájárulásaik arányában kell felosztani."},
    {u"dissolution-kft", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                         u"vagyont a tagok között a vagyoni hozzájárulásuk arányában kell felosztani."},
    {u"dissolution-zrt", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                         u"vagyont a részvényesek között a vagyoni hozzájárulásuk arányában kell felosztani."},
    {u"dissolution-ezrt", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                          u"vagyon a részvényest illeti meg."},
    {u"dissolution-ec", u"Az egyéni cég jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                        u"vagyon a tagot illeti meg."},
    {u"dissolution-vhi", u"A végrehajtói iroda jogutód nélküli megszűnése esetében a hitelezők kielégítése után "
                         u"fennmaradó vagyont a tagok között a vagyoni hozzájárulásuk arányában kell felosztani."},
    {u"dissolution-evhi", u"A végrehajtói iroda jogutód nélküli megszűnése esetében a hitelezők kielégítése után "
                          u"fennmaradó vagyon az alapítót illeti meg."},
    {u"ezrt-founder-powers", u"A közgyűlés hatáskörét az alapító gyakorolja."},
    {u"ezrt-founder-decision", u"A közgyűlés hatáskörébe tartozó kérdésekben az alapító írásban határoz, és a döntés "
                               u"az ügyvezetéssel való közléssel válik hatályossá."},
    {u"ec-member-decision", u"A legfőbb szerv hatáskörébe tartozó kérdésekben a tag írásban határoz, és a döntés az "
                            u"ügyvezetéssel való közléssel válik hatályossá."},
    {u"ec-member-powers", u"A legfőbb szerv hatáskörét a tag gyakorolja."},
};

} // namespace

std::span<const TLoClause> LoClauses()
{
    return Clauses;
}

QString LoClause(QStringView Key)
{
    for (const TLoClause &c : Clauses)
        if (QStringView(c.Key) == Key)
            return QString::fromUtf16(c.Text);
    return {};
}

} // namespace tv::founding_export
