/*
 * Keeps the fixed Hungarian sentences in one constant table and hands them out by key. LoClause
 * walks that table from the top and turns the text of the first matching row into a QString, while
 * LoClauses lends out the whole table as a view for code that wants to go through all the rows.
 * Both read the same array, which is built at compile time and never changes, so no set-up call or
 * order of calls is needed. The key is the only tie between a row and its users: renaming one here
 * still compiles, and a caller with the old key then gets an empty string.
 */
#include "founding_export/ULORtfClauses.h"

namespace tv::founding_export {

namespace {

// The compiler joins adjacent literals with nothing between them, so each piece that breaks inside
// a sentence keeps its trailing space; drop it and two words run together in the document. Some
// texts name chapters by number: bt-profit-agreed-ratio points to X. 3 and kkt-profit-agreed-ratio
// to IX. 3, bt-meeting-votes to XI. 9 and kkt-meeting-votes to X. 9. Renumbering a chapter means
// editing these too. Many rows are variants of one rule: the unpaid-rest deadline stands in the
// kft, ekft, vhi and evhi rows, plural for several members and singular for one, so a change of
// wording touches all four.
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
    // The type chapters: liability of the partners, the business share, its transfer, the
    // single-member company and office.
    {u"bt-liability-general", u"A beltag a társaság vagyonával nem fedezett hitelezői követelések kiegyenlítéséért "
                              u"korlátlanul és a többi beltaggal egyetemlegesen felel."},
    {u"bt-liability-limited", u"A kültag csak a társasági szerződésben vállalt vagyoni betét szolgáltatására köteles, "
                              u"és a társaság kötelezettségeiért - a törvényben meghatározott kivételekkel - nem felel."},
    {u"bt-liability-became-limited",
     u"Ha a társaság beltagja kültaggá válik, a kültaggá válása előtt keletkezett társasági kötelezettségekért "
     u"a kültaggá válásától számított öt évig beltagként felel."},
    {u"bt-liability-no-general",
     u"Ha a társaságnak nem marad beltagja, a kültag a beltag nélküli működés időszakában keletkezett társasági "
     u"kötelezettségekért beltagként felel mindaddig, amíg a társaság helyreállítja a működési feltételeit, vagy "
     u"az átalakulásáról, egyesüléséről vagy jogutód nélküli megszűnéséről nem határoz."},
    {u"bt-liability-all-left",
     u"Ha valamennyi beltag vagy valamennyi kültag tagsági jogviszonya megszűnik, a társaság hat hónapon belül "
     u"köteles a cégbíróságnak bejelenteni a működési feltételek helyreállítását, közkereseti társasággá "
     u"alakulását, vagy átalakulásáról, egyesüléséről, illetve jogutód nélküli megszűnéséről hozott döntését."},
    {u"kkt-liability", u"A tagok a társaság vagyonával nem fedezett hitelezői követelések kiegyenlítéséért saját "
                       u"vagyonukkal korlátlanul és a többi taggal egyetemlegesen felelnek."},
    {u"ekft-operation-new-members",
     u"Ha az egyszemélyes társaság az üzletrész felosztása vagy a törzstőke felemelése folytán új taggal bővül, "
     u"a tagok kötelesek az alapító okiratot társasági szerződéssé alakítani."},
    {u"evhi-operation-new-members",
     u"Ha az egyszemélyes végrehajtói iroda az üzletrész felosztása vagy a törzstőke felemelése folytán új taggal "
     u"bővül, a tagok kötelesek az alapító okiratot ennek megfelelően módosítani."},
    {u"single-member-founder-decision",
     u"A taggyűlés hatáskörébe tartozó kérdésekben a tag írásban határoz, és a döntés az ügyvezetéssel való "
     u"közléssel válik hatályossá."},
    {u"ekft-dissolution-founder", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után "
                                  u"fennmaradó vagyon az alapítót illeti meg."},
    {u"kft-share-definition",
     u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a társaság "
     u"bejegyzésével keletkezik. Egy üzletrésznek több jogosultja is lehet, akik a társasággal szemben egy tagnak "
     u"minősülnek, jogaikat közös képviselőjük útján gyakorolják, és a tagot terhelő kötelezettségekért "
     u"egyetemlegesen felelnek. A közös képviselőt a jogosultak az üzletrészből őket megillető hányad arányában "
     u"gyakorolt szavazással választják meg."},
    {u"vhi-share-definition",
     u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a végrehajtói "
     u"iroda bejegyzésével keletkezik. Egy üzletrésznek több jogosultja is lehet, akik a végrehajtói irodával "
     u"szemben egy tagnak minősülnek, jogaikat közös képviselőjük útján gyakorolják, és a tagot terhelő "
     u"kötelezettségekért egyetemlegesen felelnek. A közös képviselőt a jogosultak az üzletrészből őket megillető "
     u"hányad arányában gyakorolt szavazással választják meg; ha az alapító okirat másként nem rendelkezik, a "
     u"közös képviselő megbízatása határozatlan időre szól."},
    {u"kft-transfer-outsider",
     u"Üzletrészt kívülálló személyre csak akkor lehet átruházni, ha a tag a törzsbetétjét teljes egészében "
     u"befizette, kivéve, ha a tagsági jogviszony a vagyoni hozzájárulás vagy a pótbefizetés teljesítésének "
     u"elmulasztása vagy a tag kizárása miatt szűnt meg. A tagot, a társaságot vagy a taggyűlés által kijelölt "
     u"személyt - ebben a sorrendben - elővásárlási jog illeti meg a pénzszolgáltatás ellenében átruházni kívánt "
     u"üzletrész megszerzésére"},
    {u"vhi-transfer-outsider",
     u"Üzletrészt kívülálló végrehajtóra csak akkor lehet átruházni, ha a tag a törzsbetétjét teljes egészében "
     u"befizette, kivéve, ha a tagsági jogviszony a vagyoni hozzájárulás vagy a pótbefizetés teljesítésének "
     u"elmulasztása vagy a tag kizárása miatt szűnt meg. A tagot, a végrehajtói irodát vagy a taggyűlés által "
     u"kijelölt végrehajtót - ebben a sorrendben - elővásárlási jog illeti meg a pénzszolgáltatás ellenében "
     u"átruházni kívánt üzletrész megszerzésére"},
    {u"zrt-transfer-consent",
     u"a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló 2013. évi V. törvény 3:220. "
     u"§-ában meghatározott módon, a jelen alapszabályban megjelölt megtagadási okok figyelembevételével."},
    // The profit-distribution chapters.
    {u"kft-profit-payments",
     u"A társaság saját tőkéjéből a tagok javára, azok tagsági jogviszonyára figyelemmel kifizetést az előző "
     u"üzleti év adózott eredményéből és szabad eredménytartalékából lehet teljesíteni, ha a társaság helyesbített "
     u"saját tőkéje ezáltal nem csökken a jegyzett tőke alá, és a kifizetés nem veszélyezteti a társaság "
     u"fizetőképességét."},
    {u"kft-profit-entitlement",
     u"A tagot a társaságnak a tag javára történő kifizetések céljából felosztható és a taggyűlés által "
     u"felosztani rendelt saját tőkéjéből a taggyűlés határozatában megállapított összeg illeti meg."},
    {u"zrt-profit-payments",
     u"A részvénytársaság saját tőkéjéből a részvényes javára, annak tagsági jogviszonyára figyelemmel a Ptk.-ban "
     u"meghatározott esetekben és az előző üzleti év adózott eredményéből, valamint szabad eredménytartalékából "
     u"lehet kifizetést teljesíteni."},
    {u"zrt-profit-entitlement",
     u"A részvényest a részvénytársaságnak a felosztható és a közgyűlés által felosztani rendelt eredményéből a "
     u"részvényei névértékére jutó osztalék illeti meg."},
    {u"vhi-profit-payments",
     u"A végrehajtói iroda saját tőkéjéből a tagok javára, azok tagsági jogviszonyára figyelemmel kifizetést az "
     u"előző üzleti év adózott eredményéből és szabad eredménytartalékából lehet teljesíteni, ha a végrehajtói "
     u"iroda helyesbített saját tőkéje ezáltal nem csökken a jegyzett tőke alá, és a kifizetés nem veszélyezteti "
     u"a végrehajtói iroda fizetőképességét."},
    {u"vhi-profit-entitlement",
     u"A tagot a végrehajtói irodának a tag javára történő kifizetések céljából felosztható és a taggyűlés által "
     u"felosztani rendelt saját tőkéjéből a taggyűlés határozatában megállapított összeg illeti meg."},
    {u"ekft-profit-payments",
     u"A társaság saját tőkéjéből a tag javára, annak tagsági jogviszonyára figyelemmel kifizetést az előző üzleti "
     u"év adózott eredményéből és szabad eredménytartalékából lehet teljesíteni, ha a társaság helyesbített saját "
     u"tőkéje ezáltal nem csökken a jegyzett tőke alá, és a kifizetés nem veszélyezteti a társaság "
     u"fizetőképességét."},
    {u"evhi-profit-payments",
     u"A végrehajtói iroda saját tőkéjéből a tag javára, annak tagsági jogviszonyára figyelemmel kifizetést az "
     u"előző üzleti év adózott eredményéből és szabad eredménytartalékából lehet teljesíteni, ha a végrehajtói "
     u"iroda helyesbített saját tőkéje ezáltal nem csökken a jegyzett tőke alá, és a kifizetés nem veszélyezteti "
     u"a végrehajtói iroda fizetőképességét."},
    {u"ezrt-profit-payments",
     u"A részvénytársaság saját tőkéjéből a részvényes javára, annak tagsági jogviszonyára figyelemmel a Polgári "
     u"Törvénykönyvről szóló 2013. évi V. törvényben meghatározott esetekben és az előző üzleti év adózott "
     u"eredményéből, valamint szabad eredménytartalékából lehet kifizetést teljesíteni."},
    {u"ec-profit-payments",
     u"Az egyéni cég saját tőkéjéből a tag javára, annak tagsági jogviszonyára figyelemmel kifizetést az előző "
     u"üzleti év adózott eredményéből és szabad eredménytartalékából lehet teljesíteni, ha az egyéni cég saját "
     u"tőkéje ezáltal nem csökken a jegyzett tőke alá, és a kifizetés nem veszélyezteti az egyéni cég "
     u"fizetőképességét."},
    {u"partnership-profit-no-refund",
     u"Egyik tag sem köteles vagyoni hozzájárulását a társasági szerződésben vállalt mértéken felül kiegészíteni "
     u"vagy a veszteség miatt csökkent vagyoni hozzájárulását pótolni, és a társaság fennállása, valamint tagsági "
     u"jogviszonya alatt vagyoni hozzájárulását nem követelheti vissza."},
    {u"bt-profit-agreed-ratio",
     u"A nyereség és a veszteség a tagok között a X. pont 3. alpontjában meghatározott arányban oszlik meg, azzal, "
     u"hogy egyik tag sem zárható ki a nyereségből, illetve a veszteség viseléséből."},
    {u"kkt-profit-agreed-ratio",
     u"A nyereség és a veszteség a tagok között a IX. pont 3. alpontjában meghatározott arányban oszlik meg, azzal, "
     u"hogy egyik tag sem zárható ki a nyereségből, illetve a veszteség viseléséből."},
    // The meetings chapters.
    {u"partnership-meeting-quorum",
     u"A tagok gyűlése határozatképes, ha azon a leadható szavazatok több mint felét képviselő tagok jelen vannak."},
    {u"partnership-meeting-majority",
     u"A határozathozatal egyszerű szótöbbséggel történik, kivéve, ha a Polgári Törvénykönyvről szóló 2013. évi V. "
     u"törvény vagy a jelen társasági szerződés ennél nagyobb szótöbbséget vagy egyhangúságot ír elő."},
    {u"partnership-meeting-competence",
     u"A tagok gyűlése legalább háromnegyedes szótöbbséggel meghozott határozattal bármely kérdést a hatáskörébe "
     u"vonhat, amelyet a törvény vagy a társasági szerződés nem utal más szerv kizárólagos hatáskörébe."},
    {u"bt-meeting-votes",
     u"A döntések meghozatalakor a tagok a XI. pont 9. alpontban meghatározott számú szavazattal rendelkeznek, "
     u"azzal, hogy minden tagnak legalább egy szavazata van."},
    {u"kkt-meeting-votes",
     u"A döntések meghozatalakor a tagok a X. pont 9. alpontban meghatározott számú szavazattal rendelkeznek, "
     u"azzal, hogy minden tagnak legalább egy szavazata van."},
    {u"kft-meeting-quorum",
     u"A taggyűlés akkor határozatképes, ha azon a leadható szavazatok több mint felét képviselő tagok jelen "
     u"vannak; a határozatképtelenség miatt megismételt taggyűlés a jelenlévők által képviselt szavazatok "
     u"számától függetlenül határozatképes."},
    {u"kft-meeting-majority",
     u"A taggyűlés határozatait, ha a törvény másként nem rendelkezik, a jelen lévő tagok szavazatainak egyszerű "
     u"többségével hozza."},
    {u"vhi-meeting-written",
     u"a Polgári Törvénykönyvről szóló 2013. évi V. törvény 3:20. § szabályai szerint lefolytatandó, taggyűlés "
     u"tartása nélküli (írásbeli) döntéshozatallal is határozhat."},
    {u"zrt-meeting-invitation",
     u"A közgyűlést a közgyűlés kezdő napját legalább 15 nappal megelőzően a részvényeseknek küldött meghívó útján "
     u"az ügyvezetés hívja össze."},
    {u"zrt-meeting-electronic",
     u"A meghívót tartalmazó dokumentumot - az ügyvezetés minősített elektronikus aláírásával ellátva - a "
     u"részvényes által megadott elektronikus levélcímre kell megküldeni, és a megküldést igazoló adatokat a "
     u"társaság megőrzi."},
    {u"zrt-meeting-attendance",
     u"A közgyűlésen az a részvényes, illetve részvényesi meghatalmazott vehet részt, akit a közgyűlés kezdő napját "
     u"megelőzően a részvénykönyvbe bejegyeztek; a részvényest a részvényei névértékével arányos szavazat illeti "
     u"meg."},
    {u"zrt-meeting-quorum",
     u"A közgyűlés határozatképes, ha azon a szavazásra jogosító részvények által megtestesített szavazatok több "
     u"mint felét képviselő részvényes jelen van."},
    // The other provisions: the declarations and the law that applies.
    {u"bt-declarations",
     u"A természetes személy tagok kijelentik, hogy nagykorúak, továbbá a beltag(ok) kijelenti(k), hogy nem "
     u"korlátlanul felelős tagjai más gazdasági társaságnak, nem egyéni vállalkozók, és egyik tag sem áll a "
     u"társaság tagjává válását kizáró eltiltás hatálya alatt."},
    {u"kkt-declarations",
     u"A természetes személy tagok kijelentik, hogy nagykorúak, továbbá nem tagjai olyan más gazdasági "
     u"társaságnak, amelyben korlátlanul felelnek, nem egyéni vállalkozók, és nem állnak a társaság tagjává "
     u"válását kizáró eltiltás hatálya alatt."},
    {u"partnership-officer-declarations",
     u"Az ügyvezetésre és a képviseletre jogosult tagok kijelentik, hogy velük szemben vezető tisztségviselővé "
     u"válását kizáró ok nem áll fenn, és nem állnak a vezető tisztségviselői tevékenységtől eltiltás hatálya "
     u"alatt."},
    {u"kft-becomes-single-member",
     u"Egyszemélyes társaság jön létre, ha egy többszemélyes korlátolt felelősségű társaság valamennyi üzletrészét "
     u"ugyanaz a tag szerzi meg. Ettől kezdve az egyszemélyes társaságra vonatkozó szabályokat kell alkalmazni, és "
     u"ha egy éven belül új tag belépését nem jelentik be a cégbíróságnak, a társasági szerződés helyébe alapító "
     u"okirat lép."},
    {u"ec-liability",
     u"Az egyéni cég kötelezettségeiért elsősorban az egyéni cég felel vagyonával. Ha az egyéni cég vagyona a "
     u"hitelezők követelését nem fedezi, a tag saját vagyonával korlátlanul felel."},
    {u"ec-applicable-law",
     u"A jelen alapító okiratban nem szabályozott kérdésekben az egyéni vállalkozóról és az egyéni cégről szóló "
     u"2009. évi CXV. törvény, az abban nem szabályozott vagyoni és személyi kérdésekben a Polgári "
     u"Törvénykönyvről szóló 2013. évi V. törvény rendelkezéseit kell alkalmazni."},
    {u"vhi-becomes-single-member",
     u"Egyszemélyes végrehajtói iroda jön létre, ha egy többszemélyes végrehajtói iroda valamennyi üzletrészét "
     u"ugyanaz a tag szerzi meg. Ettől kezdve az egyszemélyes végrehajtói irodára vonatkozó szabályokat kell "
     u"alkalmazni."},
    {u"vhi-applicable-law",
     u"A jelen alapítói okiratban nem szabályozott kérdésekben a Polgári Törvénykönyvről szóló 2013. évi V. "
     u"törvénynek a korlátolt felelősségű társaságra vonatkozó rendelkezéseit és a bírósági végrehajtásról szóló "
     u"1994. évi LIII. törvénynek a végrehajtói irodára vonatkozó szabályait kell alkalmazni."},
    {u"evhi-applicable-law",
     u"A jelen alapító okiratban nem szabályozott kérdésekben a Polgári Törvénykönyvről szóló 2013. évi V. "
     u"törvénynek a korlátolt felelősségű társaságra vonatkozó rendelkezéseit és a bírósági végrehajtásról szóló "
     u"1994. évi LIII. törvénynek a végrehajtói irodára vonatkozó szabályait kell alkalmazni."},
};

} // namespace

// The view points straight at the static table, so it stays valid for the whole run and the caller
// owns and frees nothing. Its rows hold raw pointers to null-terminated UTF-16 literals, which may
// be kept as they are without copying. Going through the view is the way to check the table as a
// whole, for instance that no key occurs twice, because LoClause by itself cannot reveal a
// duplicate.
std::span<const TLoClause> LoClauses()
{
    // The array converts to a span that takes its length from the array type, so a row added to
    // the table is included without a count to update.
    return Clauses;
}

// The key has to match exactly, including case and hyphens: "kft-liability" does not find
// "kkt-liability", and no prefix or fallback is tried. The result is plain text with no RTF
// control words in it, so it has to be escaped before it goes into a line. Not each text is a
// whole sentence: zrt-transfer-consent and vhi-meeting-written begin in lower case and continue
// words that the caller puts before them, so they cannot be printed as a paragraph of their own.
QString LoClause(QStringView Key)
{
    // The scan stops at the first equal key, so a second row with the same key would never be
    // returned. Each comparison wraps the literal in a view, which measures it up to its
    // terminating null but allocates nothing; only the matching text is copied, into a QString
    // that the caller owns. The cost grows with the row's place in the table, which suits a lookup
    // made a few times per document rather than in a tight loop.
    for (const TLoClause &c : Clauses)
        if (QStringView(c.Key) == Key)
            return QString::fromUtf16(c.Text);
    // An unknown key gives a null QString, for which isEmpty() is true, and raises no error. A
    // caller that does not test for it carries on with empty text: WritePoints in the closing
    // chapters would still write the point's number with nothing after it. After adding or
    // renaming a key, check the written document or compare the keys with the table.
    return {};
}

} // namespace tv::founding_export
