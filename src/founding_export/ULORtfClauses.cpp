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
    // The capital chapters: the cash paid from profit, the unpaid rest, the non-cash
    // contributions before registration.
    {u"kft-capital-cash-from-profit",
     u"Ha a pénzbeli vagyoni hozzájárulás szolgáltatása körében a VI. pont szerint a tag a cégbejegyzési kérelem "
     u"benyújtásáig nem köteles a teljes pénzbeli vagyoni hozzájárulást befizetni, a még nem teljesített vagyoni "
     u"hozzájárulást a társaság osztalékra jogosító, szabad eredménytartalékából is teljesítheti, és amíg a tag a "
     u"vagyoni hozzájárulását nem teljesíti teljes egészében, osztalékot nem kaphat."},
    {u"kft-capital-unpaid-rest",
     u"Ha a társaság a nyilvántartásba vételétől számított második teljes üzleti év számviteli törvény szerinti "
     u"beszámolójának elfogadásáig a tagok nem teljesítik teljes egészében a pénzbeli vagyoni hozzájárulást, a még "
     u"hiányzó részt a beszámoló elfogadásától számított három hónapon belül kötelesek befizetni, és a társaság "
     u"kötelezettségeiért a tagok a még nem teljesített vagyoni hozzájárulásuk erejéig felelnek."},
    {u"kft-capital-noncash-half",
     u"Ha alapításkor a nem pénzbeli vagyoni hozzájárulás értéke eléri vagy meghaladja a törzstőke felét, a nem "
     u"pénzbeli vagyoni hozzájárulást a tagok a cégbejegyzési kérelem benyújtásáig teljes egészében a társaság "
     u"rendelkezésére bocsátják."},
    {u"ekft-capital-unpaid-rest",
     u"Ha a társaság a nyilvántartásba vételétől számított második teljes üzleti év számviteli törvény szerinti "
     u"beszámolójának elfogadásáig a tag nem teljesíti teljes egészében a pénzbeli vagyoni hozzájárulást, a még "
     u"hiányzó részt a beszámoló elfogadásától számított három hónapon belül köteles befizetni, és a társaság "
     u"kötelezettségeiért a tag a még nem teljesített vagyoni hozzájárulása erejéig felel."},
    {u"ekft-capital-noncash",
     u"Az alapító köteles a nem pénzbeli vagyoni hozzájárulást a cégbejegyzési kérelem benyújtásáig teljes "
     u"egészében a társaság rendelkezésére bocsátani."},
    {u"vhi-capital-cash-from-profit",
     u"Ha a pénzbeli vagyoni hozzájárulás szolgáltatása körében a VI. pont szerint a tag a cégbejegyzési kérelem "
     u"benyújtásáig nem köteles a teljes pénzbeli vagyoni hozzájárulást befizetni, a még nem teljesített vagyoni "
     u"hozzájárulást a végrehajtói iroda osztalékra jogosító, szabad eredménytartalékából is teljesítheti, és amíg "
     u"a tag a vagyoni hozzájárulását nem teljesíti teljes egészében, osztalékot nem kaphat."},
    {u"vhi-capital-unpaid-rest",
     u"Ha a végrehajtói iroda a nyilvántartásba vételétől számított második teljes üzleti év számviteli törvény "
     u"szerinti beszámolójának elfogadásáig a tagok nem teljesítik teljes egészében a pénzbeli vagyoni "
     u"hozzájárulást, a még hiányzó részt a beszámoló elfogadásától számított három hónapon belül kötelesek "
     u"befizetni, és a végrehajtói iroda kötelezettségeiért a tagok a még nem teljesített vagyoni hozzájárulásuk "
     u"erejéig felelnek."},
    {u"vhi-capital-noncash-half",
     u"Ha alapításkor a nem pénzbeli vagyoni hozzájárulás értéke eléri vagy meghaladja a törzstőke felét, a nem "
     u"pénzbeli vagyoni hozzájárulást a tagok a cégbejegyzési kérelem benyújtásáig teljes egészében a végrehajtói "
     u"iroda rendelkezésére bocsátják."},
    {u"evhi-capital-unpaid-rest",
     u"Ha a végrehajtói iroda a nyilvántartásba vételétől számított második teljes üzleti év számviteli törvény "
     u"szerinti beszámolójának elfogadásáig a tag nem teljesíti teljes egészében a pénzbeli vagyoni hozzájárulást, "
     u"a még hiányzó részt a beszámoló elfogadásától számított három hónapon belül köteles befizetni, és a "
     u"végrehajtói iroda kötelezettségeiért a tag a még nem teljesített vagyoni hozzájárulása erejéig felel."},
    {u"evhi-capital-noncash",
     u"Az alapító köteles a nem pénzbeli vagyoni hozzájárulást a cégbejegyzési kérelem benyújtásáig teljes "
     u"egészében a végrehajtó iroda rendelkezésére bocsátani."},
    {u"ec-capital-contributions",
     u"A tag köteles a pénzbeli vagyoni hozzájárulást és a nem pénzbeli vagyoni hozzájárulást a cégbejegyzési "
     u"kérelem benyújtásáig teljes egészében az egyéni cég rendelkezésére bocsátani."},
    {u"zrt-capital-cash-quarter",
     u"Az alapításkor a pénzbeli hozzájárulás teljesítését vállaló alapítók vállalják, hogy a VII. pont szerint "
     u"általuk átvett részvények névértékének vagy kibocsátási értékének legalább huszonöt százalékát a "
     u"nyilvántartásba-vételi kérelem benyújtásáig a társaság pénzforgalmi számlájára befizetik."},
    {u"zrt-capital-noncash",
     u"Az alapításkor a nem pénzbeli vagyoni hozzájárulás teljesítését vállaló alapítók vállalják, hogy a nem "
     u"pénzbeli vagyoni hozzájárulást a nyilvántartásba-vételi kérelem benyújtásáig teljes egészében a társaság "
     u"rendelkezésére bocsátják, kivéve, ha annak értéke az alaptőke huszonöt százalékát nem éri el."},
    {u"ezrt-capital-cash-quarter",
     u"Az alapító részvényes vállalja, hogy a pénzbeli hozzájárulás teljesítéséért járó részvény névértékének vagy "
     u"kibocsátási értékének legalább huszonöt százalékát a nyilvántartásba-vételi kérelem benyújtásáig a "
     u"társaság pénzforgalmi számlájára befizeti."},
    {u"ezrt-capital-noncash",
     u"Az alapító részvényes a nem pénzbeli vagyoni hozzájárulást a nyilvántartásba-vételi kérelem benyújtásáig "
     u"teljes egészében a társaság rendelkezésére bocsátja."},
    // The management chapter of the Bt: who acts when no officer is left.
    {u"bt-no-officer-left",
     u"Ha a társaságnak nem maradt vezető tisztségviselője, a beltagok közül az, akit a tagok gyűlése erre "
     u"kijelöl, ennek hiányában valamennyi beltag vezető tisztségviselőnek minősül; ha a társaságnak beltagja sem "
     u"maradt, a tagok gyűlése a kültagot is megválaszthatja vezető tisztségviselővé."},
    // The single-member office's contribution chapter.
    {u"evhi-noncash-before-registration",
     u"A bejegyzési kérelem cégbírósághoz történő benyújtásáig a nem pénzbeli vagyoni hozzájárulást teljes "
     u"egészében a végrehajtói iroda rendelkezésére kell bocsátani."},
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
