/*
 * Pairs the names of the built panels with their stripe classes, which connects the chapter
 * tables, where a panel is just a string, to the real types. It is the one place that has to
 * include the panel headers, so the tables themselves stay free of them. A new panel needs its
 * header among the includes and a row in the returned list. The names cover the opening stripes
 * and chapter panels of all nine layouts, and also panels that no chapter table mentions, such as
 * those for contributions and valuation experts.
 */
#include "founding/view/ULOPanelRegistry.h"
#include "founding/view/ULOStripes.h"
#include "founding/view/Utv4LOAltalanos.h"
#include "founding/view/Utv4LOIdo.h"
#include "founding/view/Utv4LOTEAOR.h"
#include "founding/view/Utv4LOEllenjegyzes.h"
// Payments, profit and meetings.
#include "founding/view/Utv4LOFelosztas.h"
#include "founding/view/Utv4LOGyules.h"
#include "founding/view/Utv4LOPotbefizetes.h"
#include "founding/view/Utv4LO_CommonKelt.h"
#include "founding/view/Utv4LO_CommonKozlemenyHelye.h"
#include "founding/view/Utv4LO_CommonMegbizatas.h"
// management, company managers, joint representation, supervisory board, auditor
#include "founding/view/Utv4LOVezetes.h"
#include "founding/view/Utv4LOVezetesUgyvezetes.h"
#include "founding/view/Utv4LOVezeto.h"
#include "founding/view/Utv4LOKepviselet.h"
#include "founding/view/Utv4LOFelugyeloBizottsag.h"
#include "founding/view/Utv4LOKonyvvizsgalo.h"
// jointly owned shares and transfer of shares
#include "founding/view/Utv4LOAtruhazas.h"
#include "founding/view/Utv4LOUzletresz.h"
// members
#include "founding/view/Utv4LOTagsag.h"
// contributions, capital and valuation
#include "founding/view/Utv4LOHozzajarulas.h"
#include "founding/view/Utv4LOSzakerto.h"
#include "founding/view/Utv4LOToke.h"

namespace tv::founding::view {

// One line per built class; the stand-in serves every other name of the chapter tables.
std::vector<std::pair<const char *, TtvStripeClass>> BuiltLOPanelClasses()
{
    // In each row the string repeats the class name letter for letter, but the compiler checks
    // only the class; a misspelt string still builds and merely registers another name. Irregular
    // spellings such as "TtvloVezetesVHIUgyvezetes" and "TtvloTagsagEVHITag" must therefore stay
    // equal to those in the chapter tables. Names have to be compared by content, because equal
    // literals in two source files need not share an address. The vector is built anew on each
    // call and belongs to the caller, while the name pointers refer to literals and remain valid
    // after it is gone.
    return {
        {"TtvLOFejezetCim", TtvLOFejezetCim::StaticStripeClass()},
        {"TtvLOTarsasagiSzerzodesKezdeteBt", TtvLOTarsasagiSzerzodesKezdeteBt::StaticStripeClass()},
        {"TtvLOTarsasagiSzerzodesKezdeteKft", TtvLOTarsasagiSzerzodesKezdeteKft::StaticStripeClass()},
        {"TtvAlapitoOkiratKezdeteEgyszKft", TtvAlapitoOkiratKezdeteEgyszKft::StaticStripeClass()},
        {"TtvLOAlapszabalyKezdeteZrt", TtvLOAlapszabalyKezdeteZrt::StaticStripeClass()},
        {"TtvAlapszabalyKezdeteEgyszZrt", TtvAlapszabalyKezdeteEgyszZrt::StaticStripeClass()},
        {"TtvLOTarsasagiSzerzodesKezdeteKkt", TtvLOTarsasagiSzerzodesKezdeteKkt::StaticStripeClass()},
        {"TtvLOAlapitoOkiratKezdeteEc", TtvLOAlapitoOkiratKezdeteEc::StaticStripeClass()},
        {"TtvLOAlapitoOkiratKezdeteVhi", TtvLOAlapitoOkiratKezdeteVhi::StaticStripeClass()},
        {"TtvLOAlapitoOkiratKezdeteEvhi", TtvLOAlapitoOkiratKezdeteEvhi::StaticStripeClass()},
        {"TtvLOAltalanosVHIAltalanosAdatok", TtvLOAltalanosVHIAltalanosAdatok::StaticStripeClass()},
        {"TtvLOAltalanosAltalanosAdatok", TtvLOAltalanosAltalanosAdatok::StaticStripeClass()},
        {"TtvLOTEAORTevekenysegiKorok", TtvLOTEAORTevekenysegiKorok::StaticStripeClass()},
        {"TtvLOTEAORFotevekenyseg", TtvLOTEAORFotevekenyseg::StaticStripeClass()},
        {"TtvLOIdoMukodesIdotartama", TtvLOIdoMukodesIdotartama::StaticStripeClass()},
        {"TtvLOCommonMegbizatas", TtvLOCommonMegbizatas::StaticStripeClass()},
        {"TtvLOCommonKozlemenyHelye", TtvLOCommonKozlemenyHelye::StaticStripeClass()},
        {"TtvLOCommonKelt", TtvLOCommonKelt::StaticStripeClass()},
        {"TtvLOEllenjegyzes", TtvLOEllenjegyzes::StaticStripeClass()},
        // Payments, profit and meetings.
        {"TtvLOPotbefizetesPotbefizetes", TtvLOPotbefizetesPotbefizetes::StaticStripeClass()},
        {"TtvLOFelosztasEgyszemelyesNyeresegFelosztas", TtvLOFelosztasEgyszemelyesNyeresegFelosztas::StaticStripeClass()},
        {"TtvLOFelosztasNyeresegFelosztas", TtvLOFelosztasNyeresegFelosztas::StaticStripeClass()},
        {"TtvLOFelosztasECNyeresegFelosztas", TtvLOFelosztasECNyeresegFelosztas::StaticStripeClass()},
        {"TtvLOGyulesTagokGyulese", TtvLOGyulesTagokGyulese::StaticStripeClass()},
        {"TtvLOGyulesTaggyules", TtvLOGyulesTaggyules::StaticStripeClass()},
        {"TtvLOGyulesVHITaggyules", TtvLOGyulesVHITaggyules::StaticStripeClass()},
        {"TtvLOGyulesKozGyules", TtvLOGyulesKozGyules::StaticStripeClass()},
        // management, company managers, joint representation, supervisory board, auditor
        {"TtvLOVezetesKFTUgyvezetes", TtvLOVezetesKFTUgyvezetes::StaticStripeClass()},
        {"TtvLOVezetesZrtUgyvezetes", TtvLOVezetesZrtUgyvezetes::StaticStripeClass()},
        {"TtvLOVezetesECUgyvezetes", TtvLOVezetesECUgyvezetes::StaticStripeClass()},
        {"TtvloVezetesVHIUgyvezetes", TtvloVezetesVHIUgyvezetes::StaticStripeClass()},
        {"TtvLOVezeteseVHIUgyvezetes", TtvLOVezeteseVHIUgyvezetes::StaticStripeClass()},
        {"TtvLOVezetoCegvezetok", TtvLOVezetoCegvezetok::StaticStripeClass()},
        {"TtvLOVezetoCegvezetokKepviseletiJogMegadhato", TtvLOVezetoCegvezetokKepviseletiJogMegadhato::StaticStripeClass()},
        {"TtvLOKepviseletKepviselet", TtvLOKepviseletKepviselet::StaticStripeClass()},
        {"TtvLOFelugyeloBizottsagFelugyeloBizottsag", TtvLOFelugyeloBizottsagFelugyeloBizottsag::StaticStripeClass()},
        {"TtvLOKonyvvizsgaloKonyvvizsgalo", TtvLOKonyvvizsgaloKonyvvizsgalo::StaticStripeClass()},
        // end of management, company managers, joint representation, supervisory board, auditor
        // jointly owned shares and transfer of shares
        {"TtvLOUzletreszOnallo", TtvLOUzletreszOnallo::StaticStripeClass()},
        {"TtvLOUzletreszKozosUzletresz", TtvLOUzletreszKozosUzletresz::StaticStripeClass()},
        {"TtvLORSUzletreszKozos", TtvLORSUzletreszKozos::StaticStripeClass()},
        {"TtvLORSUzletreszTagNev", TtvLORSUzletreszTagNev::StaticStripeClass()},
        {"TtvLOAtruhazasUzletreszAtruhazas", TtvLOAtruhazasUzletreszAtruhazas::StaticStripeClass()},
        {"TtvLOAtruhazasReszvenyAtruhazas", TtvLOAtruhazasReszvenyAtruhazas::StaticStripeClass()},
        {"TtvLORSAtruhazasRAMegtagadasOka", TtvLORSAtruhazasRAMegtagadasOka::StaticStripeClass()},
        // end of jointly owned shares and transfer of shares
        // members
        {"TtvLOTagsagBTTagok", TtvLOTagsagBTTagok::StaticStripeClass()},
        {"TtvLOTagsagKFTTagok", TtvLOTagsagKFTTagok::StaticStripeClass()},
        {"TtvLOTagsagKKTTagok", TtvLOTagsagKKTTagok::StaticStripeClass()},
        {"TtvLOTagsagZRTTagok", TtvLOTagsagZRTTagok::StaticStripeClass()},
        {"TtvLOTagsagVHITagok", TtvLOTagsagVHITagok::StaticStripeClass()},
        {"TtvLOTagsagEKFTTag", TtvLOTagsagEKFTTag::StaticStripeClass()},
        {"TtvLOTagsagEZRTTag", TtvLOTagsagEZRTTag::StaticStripeClass()},
        {"TtvloTagsagEVHITag", TtvloTagsagEVHITag::StaticStripeClass()},
        {"TtvLOTagsagECTag", TtvLOTagsagECTag::StaticStripeClass()},
        // end of members
        // contributions, capital and valuation
        {"TtvLOHozzajarulasTorzsBetet", TtvLOHozzajarulasTorzsBetet::StaticStripeClass()},
        {"TtvLOHozzajarulasETorzsBetet", TtvLOHozzajarulasETorzsBetet::StaticStripeClass()},
        {"TtvLOHozzajarulasVagyoniHozzajarulas", TtvLOHozzajarulasVagyoniHozzajarulas::StaticStripeClass()},
        {"TtvLOHozzajarulasZrtVagyoniHozzajarulas", TtvLOHozzajarulasZrtVagyoniHozzajarulas::StaticStripeClass()},
        {"TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek",
         TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::StaticStripeClass()},
        {"TtvLOHozzajarulasPenzbeliVagyoniBetet", TtvLOHozzajarulasPenzbeliVagyoniBetet::StaticStripeClass()},
        {"TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel",
         TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::StaticStripeClass()},
        {"TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal",
         TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::StaticStripeClass()},
        {"TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas",
         TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::StaticStripeClass()},
        {"TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas",
         TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::StaticStripeClass()},
        {"TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal",
         TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::StaticStripeClass()},
        {"TtvLOTokeTorzstoke", TtvLOTokeTorzstoke::StaticStripeClass()},
        {"TtvLOTokeVagyon", TtvLOTokeVagyon::StaticStripeClass()},
        {"TtvLOTokeAlaptoke", TtvLOTokeAlaptoke::StaticStripeClass()},
        {"TtvLOTokeEZRTAlaptoke", TtvLOTokeEZRTAlaptoke::StaticStripeClass()},
        {"TtvLOTokeECToke", TtvLOTokeECToke::StaticStripeClass()},
        {"TtvLOTokeNemPenzbeliVagyoniHozzajarulas", TtvLOTokeNemPenzbeliVagyoniHozzajarulas::StaticStripeClass()},
        {"TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas", TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas::StaticStripeClass()},
        {"TtvLOTokeReszveny", TtvLOTokeReszveny::StaticStripeClass()},
        {"TtvLOTokeEZRTReszveny", TtvLOTokeEZRTReszveny::StaticStripeClass()},
        {"TtvLOTokeNemPenzbeliVagyoniHozzajarulasE", TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::StaticStripeClass()},
        {"TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely",
         TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely::StaticStripeClass()},
        {"TtvLOKonyvvizsgaloSzakertoCegmutato", TtvLOKonyvvizsgaloSzakertoCegmutato::StaticStripeClass()},
        // end of contributions, capital and valuation
    };
}

} // namespace tv::founding::view
