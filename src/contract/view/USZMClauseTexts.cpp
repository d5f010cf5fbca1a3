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
};

// The ids index the table.
constexpr bool InOrder()
{
    for (int i = 0; i < int(std::size(sTexts)); ++i)
        if (int(sTexts[i].Id) != i)
            return false;
    return true;
}
static_assert(InOrder());

} // namespace

std::span<const TSZMOwnText> SZMOwnTexts()
{
    return sTexts;
}

const char *SZMOwnText(TSZMOwnWording Id)
{
    return sTexts[static_cast<size_t>(Id)].Text;
}

} // namespace tv::contract::view
