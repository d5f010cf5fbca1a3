#include "founding/view/ULOPanelRegistry.h"
#include "founding/view/ULOStripes.h"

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
    };
}

} // namespace tv::founding::view
