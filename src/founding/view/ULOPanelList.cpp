#include "founding/view/ULOPanelRegistry.h"
#include "founding/view/ULOStripes.h"
#include "founding/view/Utv4LOAltalanos.h"
#include "founding/view/Utv4LOIdo.h"
#include "founding/view/Utv4LOTEAOR.h"

namespace tv::founding::view {

// One line per built class; the stand-in serves every other name of the chapter tables.
std::vector<std::pair<const char *, TtvStripeClass>> BuiltLOPanelClasses()
{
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
    };
}

} // namespace tv::founding::view
