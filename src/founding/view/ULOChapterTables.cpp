/*
 * Describes the data-entry screens of the founding documents as constant tables. Each document
 * type has an array of chapters, pairing a title with the name of a panel class, and Layouts joins
 * that array with the type, its opening stripe and its caption. LOLayouts hands out the whole
 * table and LOLayoutOf finds one entry by type. Panels are referred to by string only, so this
 * code depends on no panel header, and the spelling of a name is not checked at compile time.
 */
#include "founding/view/ULOChapterTables.h"

namespace tv::founding::view {

namespace {

// General and limited partners are two chapters served by the same panel class, so a class name
// does not identify a chapter; title or position has to tell the two apart. Joint representation
// stands before the company managers here and in the Kkt table, but after them in the other tables
// that have both.
const TLOChapterRow BtChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosAltalanosAdatok"},
    {u"Beltagok", "TtvLOTagsagBTTagok"},
    {u"Kültagok", "TtvLOTagsagBTTagok"},
    {u"Tevékenységi körök", "TtvLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", "TtvLOIdoMukodesIdotartama"},
    {u"Vagyon", "TtvLOTokeVagyon"},
    {u"Pótbefizetés", "TtvLOPotbefizetesPotbefizetes"},
    {u"Tagok gyűlése", "TtvLOGyulesTagokGyulese"},
    {u"Ügyvezetés és képviselet", "TtvLOCommonMegbizatas"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Cégvezető", "TtvLOVezetoCegvezetok"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", "TtvLOCommonKozlemenyHelye"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// The company manager chapter uses the panel variant with KepviseletiJogMegadhato in its name, as
// do the single-member Kft and both Zrt tables. The remaining types name the plain
// TtvLOVezetoCegvezetok.
const TLOChapterRow KftChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosAltalanosAdatok"},
    {u"Tagok", "TtvLOTagsagKFTTagok"},
    {u"Tevékenységi körök", "TtvLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", "TtvLOIdoMukodesIdotartama"},
    {u"Törzstőke", "TtvLOTokeTorzstoke"},
    {u"Pótbefizetés", "TtvLOPotbefizetesPotbefizetes"},
    {u"Üzletrész", "TtvLOUzletreszKozosUzletresz"},
    {u"Üzletrész átruházás", "TtvLOAtruhazasUzletreszAtruhazas"},
    {u"Nyereségfelosztás", "TtvLOFelosztasNyeresegFelosztas"},
    {u"Taggyűlés", "TtvLOGyulesTaggyules"},
    {u"Ügyvezetés és képviselet", "TtvLOVezetesKFTUgyvezetes"},
    {u"Cégvezető", "TtvLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", "TtvLOCommonKozlemenyHelye"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// The Kft table for a single founder: additional payments, shares, transfer of shares and the
// members' meeting are left out, which takes the 18 chapters down to 14. Profit distribution
// switches to the single-member panel, while capital and management keep the Kft panels.
const TLOChapterRow EKftChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosAltalanosAdatok"},
    {u"Alapító", "TtvLOTagsagEKFTTag"},
    {u"Tevékenységi körök", "TtvLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", "TtvLOIdoMukodesIdotartama"},
    {u"Törzstőke", "TtvLOTokeTorzstoke"},
    {u"Nyereségfelosztás", "TtvLOFelosztasEgyszemelyesNyeresegFelosztas"},
    {u"Ügyvezetés és képviselet", "TtvLOVezetesKFTUgyvezetes"},
    {u"Cégvezető", "TtvLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", "TtvLOCommonKozlemenyHelye"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// Has share capital and shares where the Kft has its Törzstőke, and a general meeting in place of
// the members' meeting. The shares follow directly after the capital, so this table also comes to
// 18 chapters.
const TLOChapterRow ZrtChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosAltalanosAdatok"},
    {u"Részvényesek", "TtvLOTagsagZRTTagok"},
    {u"Tevékenységi körök", "TtvLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", "TtvLOIdoMukodesIdotartama"},
    {u"Alaptőke", "TtvLOTokeAlaptoke"},
    {u"Részvények", "TtvLOTokeReszveny"},
    {u"Pótbefizetés", "TtvLOPotbefizetesPotbefizetes"},
    {u"Részvényátruházás", "TtvLOAtruhazasReszvenyAtruhazas"},
    {u"Nyereségfelosztás", "TtvLOFelosztasNyeresegFelosztas"},
    {u"Közgyűlés", "TtvLOGyulesKozGyules"},
    {u"Ügyvezetés és képviselet", "TtvLOVezetesZrtUgyvezetes"},
    {u"Cégvezető", "TtvLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", "TtvLOCommonKozlemenyHelye"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// Drops additional payments, share transfer and the general meeting from the Zrt table, leaving 15
// chapters. Capital and shares have panels of their own here, but management shares its panel with
// the Zrt.
const TLOChapterRow EZrtChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosAltalanosAdatok"},
    {u"Részvényes", "TtvLOTagsagEZRTTag"},
    {u"Tevékenységi körök", "TtvLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", "TtvLOIdoMukodesIdotartama"},
    {u"Alaptőke", "TtvLOTokeEZRTAlaptoke"},
    {u"Részvények", "TtvLOTokeEZRTReszveny"},
    {u"Nyereségfelosztás", "TtvLOFelosztasEgyszemelyesNyeresegFelosztas"},
    {u"Ügyvezetés és képviselet", "TtvLOVezetesZrtUgyvezetes"},
    {u"Cégvezető", "TtvLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", "TtvLOCommonKozlemenyHelye"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// Runs parallel to the Bt table with one members' chapter instead of two, hence 15 chapters
// against 16. A change to a common chapter usually concerns both tables.
const TLOChapterRow KktChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosAltalanosAdatok"},
    {u"Tagok", "TtvLOTagsagKKTTagok"},
    {u"Tevékenységi körök", "TtvLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", "TtvLOIdoMukodesIdotartama"},
    {u"Vagyon", "TtvLOTokeVagyon"},
    {u"Pótbefizetés", "TtvLOPotbefizetesPotbefizetes"},
    {u"Tagok gyűlése", "TtvLOGyulesTagokGyulese"},
    {u"Ügyvezetés és képviselet", "TtvLOCommonMegbizatas"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Cégvezető", "TtvLOVezetoCegvezetok"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", "TtvLOCommonKozlemenyHelye"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// The same sequence as the single-member Kft without the place of publication. The member,
// capital, profit and management chapters each have a panel made for this type, and the company
// managers use the plain one.
const TLOChapterRow EcChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosAltalanosAdatok"},
    {u"Tag", "TtvLOTagsagECTag"},
    {u"Tevékenységi körök", "TtvLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", "TtvLOIdoMukodesIdotartama"},
    {u"Tőke", "TtvLOTokeECToke"},
    {u"Nyereségfelosztás", "TtvLOFelosztasECNyeresegFelosztas"},
    {u"Ügyvezetés és képviselet", "TtvLOVezetesECUgyvezetes"},
    {u"Cégvezető", "TtvLOVezetoCegvezetok"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// Follows the Kft table without the duration and the place of publication, and with a main
// activity in place of the list of activities. The office head panel is spelled with a lower-case
// "lo" in its prefix; the panel list registers it in exactly that form.
const TLOChapterRow VhiChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosVHIAltalanosAdatok"},
    {u"Tagok", "TtvLOTagsagVHITagok"},
    {u"Főtevékenység", "TtvLOTEAORFotevekenyseg"},
    {u"Törzstőke", "TtvLOTokeTorzstoke"},
    {u"Pótbefizetés", "TtvLOPotbefizetesPotbefizetes"},
    {u"Üzletrész", "TtvLOUzletreszKozosUzletresz"},
    {u"Üzletrész átruházás", "TtvLOAtruhazasUzletreszAtruhazas"},
    {u"Nyereségfelosztás", "TtvLOFelosztasNyeresegFelosztas"},
    {u"Taggyűlés", "TtvLOGyulesVHITaggyules"},
    {u"Irodavezető", "TtvloVezetesVHIUgyvezetes"},
    {u"Cégvezető", "TtvLOVezetoCegvezetok"},
    {u"Együttes képviselet", "TtvLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};
// The shortest table with 11 chapters, and the only one without joint representation. The prefixes
// differ within it: the founder's panel has a lower-case "lo", the office head's panel an
// upper-case one, both as registered in the panel list.
const TLOChapterRow EvhiChapters[] = {
    {u"Általános adatok", "TtvLOAltalanosVHIAltalanosAdatok"},
    {u"Alapító", "TtvloTagsagEVHITag"},
    {u"Főtevékenység", "TtvLOTEAORFotevekenyseg"},
    {u"Törzstőke", "TtvLOTokeTorzstoke"},
    {u"Nyereségfelosztás", "TtvLOFelosztasEgyszemelyesNyeresegFelosztas"},
    {u"Irodavezető", "TtvLOVezeteseVHIUgyvezetes"},
    {u"Cégvezető", "TtvLOVezetoCegvezetok"},
    {u"Felügyelőbizottság", "TtvLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", "TtvLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Kelt", "TtvLOCommonKelt"},
    {u"Ellenjegyzés", "TtvLOEllenjegyzes"},
};

// Each entry carries its own type, so a lookup does not depend on the position, but whoever walks
// the list sees this order. The chapter spans only refer to the arrays above, which works because
// those arrays live as long as the program. Captions repeat, for example between Bt, Kft and Kkt,
// and cannot serve as a key. The opening stripes of the single-member Kft and Zrt have no "LO" in
// their names.
const TLOLayout Layouts[] = {
    {tlotBtTársaságiSzerződés, "TtvLOTarsasagiSzerzodesKezdeteBt", u"Társasági szerződés - adatbevitel", BtChapters},
    {tlotKftTársaságiSzerződés, "TtvLOTarsasagiSzerzodesKezdeteKft", u"Társasági szerződés - adatbevitel",
     KftChapters},
    {tlotEgyszemélyesKftAlapítóOkirat, "TtvAlapitoOkiratKezdeteEgyszKft", u"Alapító okirat - adatbevitel",
     EKftChapters},
    {tlotZrtAlapszabály, "TtvLOAlapszabalyKezdeteZrt", u"Alapszabály - adatbevitel", ZrtChapters},
    {tlotEgyszemélyesZrtAlapszabály, "TtvAlapszabalyKezdeteEgyszZrt", u"Alapszabály - adatbevitel", EZrtChapters},
    {tlotKKTTársaságiSzerződés, "TtvLOTarsasagiSzerzodesKezdeteKkt", u"Társasági szerződés - adatbevitel",
     KktChapters},
    {tlotEgyéniCégAlapítóOkirat, "TtvLOAlapitoOkiratKezdeteEc", u"Alapító okirat - adatbevitel", EcChapters},
    {tlotVégrehajtóiIrodaAlapítóOkirat, "TtvLOAlapitoOkiratKezdeteVhi", u"Alapító okirat - adatbevitel",
     VhiChapters},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, "TtvLOAlapitoOkiratKezdeteEvhi", u"Alapító okirat - adatbevitel",
     EvhiChapters},
};

} // namespace

// A view of the static table, not a copy; it stays valid for the whole run and the caller frees
// nothing.
std::span<const TLOLayout> LOLayouts()
{
    return Layouts;
}

// Scans from the front and returns the address of the first match inside the static table, so the
// pointer may be kept and must not be deleted. For tlotZrtAlapszabály the fourth entry matches,
// and its span covers 18 chapters. A type added to the enum without an entry above yields null.
const TLOLayout *LOLayoutOf(TLOType Type)
{
    for (const TLOLayout &layout : Layouts)
        if (layout.Type == Type)
            return &layout;
    return nullptr;
}

} // namespace tv::founding::view
