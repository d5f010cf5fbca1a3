/*
 * Holds the clauses and hints as one compile-time table and hands them out singly by id or as a
 * whole. A row carries its id, a note of the place its text stands in, and the text itself. The
 * ids count up from 0 without gaps, so a row's id is also its position; a compile-time check
 * enforces this, and the lookup can index the table instead of searching it. A text can be
 * reworded in its row with no other change here, while adding, removing or moving an id means
 * changing the enum and the table together.
 */
#include "contract/view/USZMClauseTexts.h"

#include <iterator>

namespace tv::contract::view {

namespace {

using W = TSZMOwnWording;

// To be replaced with the official wording of the model contracts.
constexpr TSZMOwnText sTexts[] = {
    {W::PartnersMeetingConvening, "TtvSZM_tagok_gyulese_bt, _kkt: clause 3",
     "A tagok gyűlését az ügyvezető hívja össze. A meghívót a napirend közlésével, a tagok gyűlésének "
     "napját legalább tizenöt nappal megelőzően kell a tagoknak írásban megküldeni."},
    {W::PartnersMeetingResolutions, "TtvSZM_tagok_gyulese_bt, _kkt: clause 4",
     "A tagok gyűlése határozatait – ha a Polgári Törvénykönyv vagy a társasági szerződés eltérően nem "
     "rendelkezik – a leadott szavazatok többségével hozza."},
    {W::PartnersMeetingMinutes, "TtvSZM_tagok_gyulese_bt, _kkt: clause 5",
     "A tagok gyűléséről jegyzőkönyvet kell készíteni, amelyet a jegyzőkönyvvezető és a jelenlévő tagok "
     "aláírnak. A tagok ülés tartása nélkül, írásban is határozhatnak."},
    {W::KftMeetingQuorum, "TtvSZM_tarsasag_taggyulese_kft: clause 6",
     "A taggyűlés határozatképes, ha azon a szavazatok több mint felét képviselő szavazásra jogosult tagok "
     "jelen vannak. "},
    {W::KftMeetingMajority, "TtvSZM_tarsasag_taggyulese_kft: clause 8",
     "A taggyűlés határozatait – ha a Polgári Törvénykönyv vagy a társasági szerződés eltérően nem "
     "rendelkezik – a leadott szavazatok egyszerű többségével hozza. "},
    {W::KftCashDeadlineHint, "TtvSZMRS_tagok_torzsbeteje_kft: hint of ac)",
     "Akkor kell kitölteni, ha a tag a pénzbeli vagyoni betétnek \n"
     "a VI.1.1.2 a) aa) pont szerint csak egy részét \n"
     "szolgáltatja a cégbejegyzésig. A fennmaradó összeg \n"
     "befizetésének határideje nem lehet későbbi a törzstőke \n"
     "befizetésére a V.3. pontban meghatározott időpontnál. "},
    {W::EgyszKftCashDeadlineHint, "TtvSZMRS_tagok_torzsbeteje_egysz_kft: hint of ac)",
     "Akkor kell kitölteni, ha a tag a pénzbeli vagyoni betétnek \n"
     "a VI.2 a) aa) pont szerint csak egy részét \n"
     "szolgáltatja a cégbejegyzésig. A fennmaradó összeg \n"
     "befizetésének határideje nem lehet későbbi a törzstőke \n"
     "befizetésére a V.3. pontban meghatározott időpontnál. "},
    {W::BtMembersDeclaration, "TtvSZM_zaro_rendelkezesek_bt: clause 18.1.",
     "A beltagok és a kültagok kijelentik, hogy nagykorúak, cselekvőképességüket a vagyoni jogok tekintetében "
     "korlátozó gondnokság alatt nem állnak, más gazdasági társaságban nem korlátlanul felelős tagok, és velük "
     "szemben a társaság tagjává válását kizáró ok nem áll fenn."},
    {W::KktMembersDeclaration, "TtvSZM_zaro_rendelkezesek_kkt: clause 17.1.",
     "A tagok kijelentik, hogy nagykorúak, cselekvőképességüket a vagyoni jogok tekintetében korlátozó "
     "gondnokság alatt nem állnak, más gazdasági társaságban nem korlátlanul felelős tagok, és velük szemben a "
     "társaság tagjává válását kizáró ok nem áll fenn."},
    {W::BtGeneralPartnerLiability, "TtvSZM_tagok_felelossege_bt: clause 6.1.",
     "A beltag a társaság kötelezettségeiért – ha a társaság vagyona a követelések fedezésére nem elegendő – "
     "a többi beltaggal egyetemlegesen, korlátlanul felel."},
    {W::BtLimitedPartnerLiability, "TtvSZM_tagok_felelossege_bt: clause 6.2.",
     "A kültag a társaság kötelezettségeiért – a Polgári Törvénykönyvben meghatározott kivételekkel – nem "
     "felel; a kültag felelőssége a vagyoni hozzájárulása szolgáltatására terjed ki."},
    {W::KktMembersLiability, "TtvSZM_tagok_felelossege_kkt",
     "A tagok a társaság kötelezettségeiért – ha a társaság vagyona a követelések fedezésére nem elegendő – "
     "egyetemlegesen, korlátlanul felelnek."},
    {W::MembershipEnds, "TtvSZM_jogviszony_megszunese",
     "A tagsági jogviszony a Polgári Törvénykönyvben meghatározott esetekben szűnik meg. A tagsági jogviszony "
     "megszűnése esetén a társaság és a volt tag a Polgári Törvénykönyv szerint számol el egymással."},
    {W::PartnershipDissolution, "TtvSZM_tarsasag_megszunese_bt_kkt",
     "A társaság jogutód nélküli megszűnése esetén a hitelezők kielégítése után fennmaradó vagyont a tagok "
     "között vagyoni hozzájárulásuk arányában kell felosztani."},
    {W::KftDissolution, "TtvSZM_tarsasag_megszunese_kft",
     "A társaság jogutód nélküli megszűnése esetén a hitelezők kielégítése után fennmaradó vagyont a tagok "
     "között törzsbetéteik arányában kell felosztani."},
    {W::EgyszKftDissolution, "TtvSZM_tarsasag_megszunese_egysz_kft",
     "A társaság jogutód nélküli megszűnése esetén a hitelezők kielégítése után fennmaradó vagyon az alapítót "
     "illeti meg."},
    {W::EgyszZrtDissolution, "TtvSZM_tarsasag_megszunese_egysz_zrt",
     "A társaság jogutód nélküli megszűnése esetén a hitelezők kielégítése után fennmaradó vagyon a "
     "részvényest illeti meg."},
    {W::EcDissolution, "TtvSZM_tarsasag_megszunese_ec",
     "Az egyéni cég jogutód nélküli megszűnése esetén a hitelezők kielégítése után fennmaradó vagyon az egyéni "
     "cég tagját illeti meg."},
    {W::ZrtDissolution, "TtvSZM_tarsasag_megszunese_zrt",
     "A társaság jogutód nélküli megszűnése esetén a hitelezők kielégítése után fennmaradó vagyont a "
     "részvényesek között részvényeik névértékének arányában kell felosztani."},
    {W::KftBusinessShare, "TtvSZM_uzletresz_kft: clause 1.",
     "A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész. Egy tagnak "
     "csak egy üzletrésze lehet; egy üzletrésznek több tulajdonosa is lehet, akik a társasággal szemben "
     "a tagsági jogokat közös képviselőjük útján gyakorolják, és a tagot terhelő kötelezettségekért "
     "egyetemlegesen felelnek. "},
    {W::KftPreEmption, "TtvSZM_uzletresz_atruhazas_kft: clause 2., before its alternatives",
     "Az üzletrésznek kívülálló személyre pénzszolgáltatás ellenében történő átruházása esetén a tagokat, "
     "a társaságot, illetve a taggyűlés által kijelölt személyt elővásárlási "},
    {W::EgyszKftBusinessShare, "TtvSZM_uzletresz_egysz_kft",
     "A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész. Az alapítót "
     "egy üzletrész illeti meg, amelynek mértéke a törzsbetétjéhez igazodik. "},
    {W::EgyszKftNewMembers, "TtvSZM_uzletresz_atruhazas_egysz_kft: clause 2.",
     "A társaságba új tag az üzletrész vagy egy részének átruházásával, illetve a törzstőke felemelése "
     "során új törzsbetét vállalásával léphet be; ebben az esetben az alapító okiratot a tagok társasági "
     "szerződéssé módosítják. "},
    {W::EgyszKftFounderDecision, "TtvSZM_alapitoi_hatarozat_egysz_kft",
     "Az egyszemélyes társaságnál taggyűlés nincs; a taggyűlés hatáskörébe tartozó kérdésekben az alapító "
     "írásban dönt, és a döntés a vezető tisztségviselővel való közléssel válik hatályossá. Az alapító "
     "döntése előtt a társaság ügyvezetőjének és felügyelőbizottságának véleményét be kell szereznie."},
    {W::EgyszZrtFounderDecision, "TtvSZM_alapitoi_hatarozat_egysz_zrt",
     "Az egyszemélyes társaságnál közgyűlés nincs; a közgyűlés hatáskörébe tartozó kérdésekben a részvényes "
     "írásban dönt, és a döntés az igazgatósággal (a vezérigazgatóval) való közléssel válik hatályossá. A "
     "részvényes döntése előtt az igazgatóság (a vezérigazgató) véleményét be kell szereznie."},
};

// The ids index the table.
constexpr bool InOrder()
{
    // Compares each row's id with its position: row 3 must hold KftMeetingQuorum, the fourth
    // enumerator, whose value is 3. If the two deadline hints in rows 5 and 6 changed places, row
    // 5 would hold id 6 and the check would fail there. A repeated id fails as well, since one of
    // its two rows must be out of position.
    for (int i = 0; i < int(std::size(sTexts)); ++i)
        if (int(sTexts[i].Id) != i)
            return false;
    // The loop runs over the rows and not over the ids, so a new enumerator at the end of the enum
    // has to get its row in the same change.
    return true;
}
// Stops the build when a row is out of place. SZMOwnText relies on the position alone, so without
// this a shifted row would put another clause, perhaps one for a different company form, into a
// panel with no error at run time.
static_assert(InOrder());

} // namespace

// The position in the span equals the id's value, so a caller can go from an id to its entry and
// back without a search. The span is a view of the static table: nothing is copied, the entries
// are read-only and they stay valid as long as the program runs.
std::span<const TSZMOwnText> SZMOwnTexts()
{
    // The length comes from the array's type, so a new row is included with no count to update.
    return sTexts;
}

// Reads the text by position: BtMembersDeclaration has the value 7 and gets the eighth row. The
// pointer refers to static storage, so the caller must not free it and may keep it. The bytes have
// to be decoded as UTF-8; read as Latin-1, letters such as ő and ű would come out garbled. The
// text is returned exactly as it stands in the table, with its line breaks and closing spaces:
// KftPreEmption breaks off in mid-sentence after a space, because its alternatives continue the
// sentence.
const char *SZMOwnText(TSZMOwnWording Id)
{
    // A scoped enum does not convert to an index by itself, hence the cast. No range check
    // follows, so Id must be one of the enumerators that has a row.
    return sTexts[static_cast<size_t>(Id)].Text;
}

} // namespace tv::contract::view
