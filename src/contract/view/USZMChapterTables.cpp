/*
 * Holds the fixed description of each contract type as constant tables and finds entries by type.
 * A chapter line joins a heading, the class name of the panel that edits it and the path of its
 * data in the contract, with a null path where the chapter names no section. The type table ties a
 * chapter list to the contract's title and opening panel, while the wiring table holds the
 * signatory settings and the flags for absent parts. The two are searched separately, so a new
 * type needs an entry in both. Panels are named by text, which must match the class names exactly.
 */
#include "contract/view/USZMChapterTables.h"

#include <array>

namespace tv::contract::view {

namespace {

// Kft
const TSZMChapter sKft[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TtvSZM_cegnev_szekhely_telephely_kft", u"ÁltalánosAdatok"},
    {u"II. A társaság tagjai", "TtvSZM_tagok_adatai_kft", u"CégformátólFüggőAdatok/KftTagokAdatai"},
    {u"III. A társaság tevékenységi köre(i)", "TtvSZM_tevekenysegi_kor_numbered", u"ÁltalánosAdatok/CégTevékenységiKöre"},
    {u"IV. A társaság működésének időtartama", "TtvSZM_mukodes_idotartama_kft", u"ÁltalánosAdatok/MűködésBefejezése"},
    {u"V. A társaság törzstőkéje", "TtvSZM_tarsasag_torzstokeje_kft", u"ÁltalánosAdatok/TársaságVagyona"},
    {u"VI. Az egyes tagok törzsbetétje", "TtvSZM_tag_torzsbetetje_kft", u"ÁltalánosAdatok/TagokTörzsbetétje"},
    {u"VII. Pótbefizetés", "TtvSZM_potbefizetes_kft", u"CégformátólFüggőAdatok/Pótbefizetés"},
    {u"VIII. Üzletrész", "TtvSZM_uzletresz_kft", u"CégformátólFüggőAdatok/KftÜzletrész"},
    {u"IX. Az üzletrészek átruházása, felosztása", "TtvSZM_uzletresz_atruhazas_kft", u"CégformátólFüggőAdatok/ÜzletrészÁtruházás"},
    {u"X. A nyereség felosztása", "TtvSZM_nyereseg_felosztasa_kft", u"ÁltalánosAdatok/NyereségFelosztása"},
    {u"XI. A társaság taggyűlése", "TtvSZM_tarsasag_taggyulese_kft", u"CégformátólFüggőAdatok/TársaságTaggyűlése"},
    {u"XII. Az ügyvezetés és képviselet", "TtvSZM_ugyvezeto_kft", u"CégformátólFüggőAdatok/TársaságÜgyvezetője"},
    {u"XIII. Cégvezető", "TtvSZM_cegvezeto_kft", u"ÁltalánosAdatok/Cégvezető"},
    {u"XIV. Cégjegyzés", "TtvSZM_cegjegyzes_kft", u"ÁltalánosAdatok/Cégjegyzés"},
    {u"XV. Felügyelőbizottság", "TtvSZM_felugyelobizottsag_kft", u"CégformátólFüggőAdatok/FelügyelőBizottság"},
    {u"XVI. Könyvvizsgáló", "TtvSZM_konyvvizsgalo_kft", u"ÁltalánosAdatok/Könyvvizsgáló"},
    {u"XVII. A társaság megszűnése", "TtvSZM_tarsasag_megszunese_kft", nullptr},
    {u"XVIII. Egyéb rendelkezések", "TtvSZM_egyeb_rendelkezesek_kft", u"ÁltalánosAdatok/ZáróRendelkezések"},
};

// Single-member Kft
const TSZMChapter sEgyszKft[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TtvSZM_cegnev_szekhely_telephely_egysz_kft", u"ÁltalánosAdatok"},
    {u"II. A társaság alapítója", "TtvSZM_tagok_adatai_egysz_kft", u"CégformátólFüggőAdatok/KftTagokAdatai"},
    {u"III. A társaság tevékenységi köre(i)", "TtvSZM_tevekenysegi_kor_numbered", u"ÁltalánosAdatok/CégTevékenységiKöre"},
    {u"IV. A társaság működésének időtartama", "TtvSZM_mukodes_idotartama_egysz_kft", u"ÁltalánosAdatok/MűködésBefejezése"},
    {u"V. A társaság törzstőkéje", "TtvSZM_tarsasag_torzstokeje_egysz_kft", u"ÁltalánosAdatok/TársaságVagyona"},
    {u"VI. A tag törzsbetétje", "TtvSZM_tag_torzsbetetje_egysz_kft", u"ÁltalánosAdatok/TagokTörzsbetétje"},
    {u"VII. A pótbefizetés", "TtvSZM_potbefizetes_egysz_kft", nullptr},
    {u"VIII. Üzletrész", "TtvSZM_uzletresz_egysz_kft", nullptr},
    {u"IX. Az egyszemélyes társaság működése", "TtvSZM_uzletresz_atruhazas_egysz_kft", nullptr},
    {u"X. A nyereség felosztása", "TtvSZM_nyereseg_felosztasa_egysz_kft", u"ÁltalánosAdatok/NyereségFelosztása"},
    {u"XI. Az alapítói határozat", "TtvSZM_alapitoi_hatarozat_egysz_kft", nullptr},
    {u"XII. Az ügyvezetés és képviselet", "TtvSZM_ugyvezeto_kft", u"CégformátólFüggőAdatok/TársaságÜgyvezetője"},
    {u"XIII. Cégvezető", "TtvSZM_cegvezeto_kft", u"ÁltalánosAdatok/Cégvezető"},
    {u"XIV. Cégjegyzés", "TtvSZM_cegjegyzes_kft", u"ÁltalánosAdatok/Cégjegyzés"},
    {u"XV. Felügyelőbizottság", "TtvSZM_felugyelobizottsag_egysz_kft", u"CégformátólFüggőAdatok/FelügyelőBizottság"},
    {u"XVI. Könyvvizsgáló", "TtvSZM_konyvvizsgalo_kft", u"ÁltalánosAdatok/Könyvvizsgáló"},
    {u"XVII. A társaság megszűnése", "TtvSZM_tarsasag_megszunese_egysz_kft", nullptr},
    {u"XVIII. Egyéb rendelkezések", "TtvSZM_egyeb_rendelkezesek_egysz_kft", u"ÁltalánosAdatok/ZáróRendelkezések"},
};

// Bt
const TSZMChapter sBt[] = {
    {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TtvSZM_cegnev_szekhely_telephely_bt", u"ÁltalánosAdatok"},
    {u"2. A társaság beltagja(i)", "TtvSZM_tarsasag_beltagja_bt", u"CégformátólFüggőAdatok/BetétiTársaságBeltagja"},
    {u"3. A társaság kültagja(i)", "TtvSZM_tarsasag_kultagja_bt", u"CégformátólFüggőAdatok/BetétiTársaságKültagja"},
    {u"4. A társaság tevékenységi köre(i)", "TtvSZM_tevekenysegi_kor", u"ÁltalánosAdatok/CégTevékenységiKöre", u"4"},
    {u"5. A társaság működésének időtartama", "TtvSZM_mukodes_idotartama", u"ÁltalánosAdatok/MűködésBefejezése"},
    {u"6. A tagok felelőssége", "TtvSZM_tagok_felelossege_bt", nullptr},
    {u"7. A társaság vagyona", "TtvSZM_tarsasag_vagyona_bt", u"ÁltalánosAdatok/TársaságVagyona"},
    {u"8. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje", "TtvSZM_tagok_vagyoni_hozzajarulasa_bt", u"ÁltalánosAdatok/TagokTörzsbetétje"},
    {u"9. Pótbefizetés", "TtvSZM_potbefizetes_bt", u"CégformátólFüggőAdatok/Pótbefizetés"},
    {u"10. A nyereség felosztása, a veszteség viselése", "TtvSZM_nyereseg_felosztasa_bt", u"ÁltalánosAdatok/NyereségFelosztása"},
    {u"11. A tagok gyűlése", "TtvSZM_tagok_gyulese_bt", u"CégformátólFüggőAdatok/TagokGyűlése"},
    {u"12. Az ügyvezetés és képviselet", "TtvSZM_uzletvezetes_kepviselet_bt", u"CégformátólFüggőAdatok/BetétiTársaságÜzletvezetésKépviselet"},
    {u"13. Cégvezető", "TtvSZM_cegvezeto_bt", u"ÁltalánosAdatok/Cégvezető"},
    {u"14. Cégjegyzés", "TtvSZM_cegjegyzes_bt", u"ÁltalánosAdatok/Cégjegyzés"},
    {u"15. Könyvvizsgáló", "TtvSZM_konyvvizsgalo", u"ÁltalánosAdatok/Könyvvizsgáló"},
    {u"16. A tagsági viszony megszűnése", "TtvSZM_jogviszony_megszunese", nullptr},
    {u"17. A társaság megszűnése", "TtvSZM_tarsasag_megszunese_bt_kkt", nullptr},
    {u"18. Vegyes és záró rendelkezések, nyilatkozatok", "TtvSZM_zaro_rendelkezesek_bt", u"ÁltalánosAdatok/ZáróRendelkezések"},
};

// Kkt
const TSZMChapter sKkt[] = {
    {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TtvSZM_cegnev_szekhely_telephely_kkt", u"ÁltalánosAdatok"},
    {u"2. A társaság tagjai", "TtvSZM_tagok_adatai_kkt", u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai"},
    {u"3. A társaság tevékenységi köre(i)", "TtvSZM_tevekenysegi_kor", u"ÁltalánosAdatok/CégTevékenységiKöre"},
    {u"4. A társaság működésének időtartama", "TtvSZM_mukodes_idotartama", u"ÁltalánosAdatok/MűködésBefejezése"},
    {u"5. A tagok felelőssége", "TtvSZM_tagok_felelossege_kkt", nullptr},
    {u"6. A társaság vagyona", "TtvSZM_tarsasag_vagyona_kkt", u"ÁltalánosAdatok/TársaságVagyona"},
    {u"7. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje", "TtvSZM_tagok_vagyoni_hozzajarulasa_kkt", u"ÁltalánosAdatok/TagokTörzsbetétje"},
    {u"8. Pótbefizetés", "TtvSZM_potbefizetes_kkt", u"CégformátólFüggőAdatok/Pótbefizetés"},
    {u"9. A nyereség felosztása, a veszteség viselése", "TtvSZM_nyereseg_felosztasa_kkt", u"ÁltalánosAdatok/NyereségFelosztása"},
    {u"10. A tagok gyűlése", "TtvSZM_tagok_gyulese_kkt", u"CégformátólFüggőAdatok/TagokGyűlése"},
    {u"11. Az ügyvezetés és képviselet", "TtvSZM_uzletvezetes_kepviselet_kkt", u"CégformátólFüggőAdatok/KözkeresetiTársaságÜzletvezetésKépviselet"},
    {u"12. Cégvezető", "TtvSZM_cegvezeto_kkt", u"ÁltalánosAdatok/Cégvezető"},
    {u"13. Cégjegyzés", "TtvSZM_cegjegyzes_kkt", u"ÁltalánosAdatok/Cégjegyzés"},
    {u"14. Könyvvizsgáló", "TtvSZM_konyvvizsgalo_kkt", u"ÁltalánosAdatok/Könyvvizsgáló"},
    {u"15. A tagsági viszony megszűnése", "TtvSZM_jogviszony_megszunese", nullptr},
    {u"16. A társaság megszűnése", "TtvSZM_tarsasag_megszunese_bt_kkt", nullptr},
    {u"17. Vegyes és záró rendelkezések, nyilatkozatok", "TtvSZM_zaro_rendelkezesek_kkt", u"ÁltalánosAdatok/ZáróRendelkezések"},
};

// Ec
const TSZMChapter sEc[] = {
    {u"1. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)", "TtvSZM_cegnev_szekhely_telephely_ec", u"ÁltalánosAdatok"},
    {u"2. Az egyéni cég tagja", "TtvSZM_tag_adatai_ec", u"CégformátólFüggőAdatok/EcTagAdatai"},
    {u"3. Az egyéni cég tevékenységi köre(i)", "TtvSZM_tevekenysegi_kor_ec", u"ÁltalánosAdatok/CégTevékenységiKöre"},
    {u"4. Az egyéni cég működésének időtartama", "TtvSZM_mukodes_idotartama_ec", u"ÁltalánosAdatok/MűködésBefejezése"},
    {u"5. Az egyéni cég jegyzett tőkéje", "TtvSZM_tarsasag_torzstokeje_ec", u"ÁltalánosAdatok/TársaságVagyona"},
    {u"6. Az ügyvezetés és képviselet", "TtvSZM_ugyvezeto_ec", u"CégformátólFüggőAdatok/TársaságÜgyvezetője"},
    {u"7. Cégvezető", "TtvSZM_cegvezeto_ec", u"ÁltalánosAdatok/Cégvezető"},
    {u"8. Cégjegyzés", "TtvSZM_cegjegyzes_ec", u"ÁltalánosAdatok/Cégjegyzés"},
    {u"9. Könyvvizsgáló", "TtvSZM_konyvvizsgalo", u"ÁltalánosAdatok/Könyvvizsgáló"},
    {u"10. Az egyéni cég megszűnése", "TtvSZM_tarsasag_megszunese_ec", nullptr},
    {u"11. Egyéb rendelkezések", "TtvSZM_egyeb_rendelkezesek_egysz_ec", u"ÁltalánosAdatok/ZáróRendelkezések"},
};

// Zrt
const TSZMChapter sZrt[] = {
    {u"1. A társaság neve, székhelye, telephelye(i), fióktelepe(i)", "TtvSZM_cegnev_szekhely_telephely_zrt", u"ÁltalánosAdatok"},
    {u"2. A társaság alapítói (részvényesei)", "TtvSZM_tagok_adatai_zrt", u"CégformátólFüggőAdatok/RészvényesekAdatai"},
    {u"3. A társaság tevékenységi köre(i)", "TtvSZM_tevekenysegi_kor", u"ÁltalánosAdatok/CégTevékenységiKöre"},
    {u"4. A társaság működésének időtartama", "TtvSZM_mukodes_idotartama_zrt", u"ÁltalánosAdatok/MűködésBefejezése"},
    {u"5. A társaság alaptőkéje", "TtvSZM_tarsasag_alaptokeje_zrt", u"ÁltalánosAdatok/TársaságVagyona"},
    {u"6. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti megoszlása", "TtvSZM_reszvenyek_megoszlasa_zrt", u""},
    {u"7. Pótbefizetés", "TtvSZM_potbefizetes_zrt", u"CégformátólFüggőAdatok/Pótbefizetés"},
    {u"8. A részvény átruházásának korlátozása", "TtvSZM_reszveny_atruhazasanak_korlatozasa", u"CégformátólFüggőAdatok/RészvényÁtruházás"},
    {u"9. A nyereség felosztása", "TtvSZM_nyereseg_felosztasa_zrt", u"ÁltalánosAdatok/NyereségFelosztása"},
    {u"10. A közgyűlés", "TtvSZM_kozgyules_zrt", u"CégformátólFüggőAdatok/Közgyűlés"},
    {u"11. Az igazgatóság, a vezérigazgató, a képviselet", "TtvSZM_igazgatosag_vezerigazgato_zrt", u"CégformátólFüggőAdatok/IgazgatóságVezérigazgató"},
    {u"12. Cégvezető", "TtvSZM_cegvezeto_zrt", u"ÁltalánosAdatok/Cégvezető"},
    {u"13. Cégjegyzés", "TtvSZM_cegjegyzes_zrt", u"ÁltalánosAdatok/Cégjegyzés"},
    {u"14. Felügyelőbizottság", "TtvSZM_felugyelobizottsag_zrt", u"CégformátólFüggőAdatok/FelügyelőBizottság"},
    {u"15. Könyvvizsgáló", "TtvSZM_konyvvizsgalo_zrt", u"ÁltalánosAdatok/Könyvvizsgáló"},
    {u"16. A társaság megszűnése", "TtvSZM_tarsasag_megszunese_zrt", nullptr},
    {u"17. Egyéb rendelkezések", "TtvSZM_zaro_rendelkezesek_zrt", u"ÁltalánosAdatok/ZáróRendelkezések"},
};

// Single-member Zrt
const TSZMChapter sEgyszZrt[] = {
    {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TtvSZM_cegnev_szekhely_telephely_zrt", u"ÁltalánosAdatok"},
    {u"2. A társaság részvényese", "TtvSZM_tagok_adatai_egysz_zrt", u"CégformátólFüggőAdatok/RészvényesekAdatai"},
    {u"3. A társaság tevékenységi köre(i)", "TtvSZM_tevekenysegi_kor", u"ÁltalánosAdatok/CégTevékenységiKöre"},
    {u"4. A társaság működésének időtartama", "TtvSZM_mukodes_idotartama_zrt", u"ÁltalánosAdatok/MűködésBefejezése"},
    {u"5. A társaság alaptőkéje", "TtvSZM_tarsasag_alaptokeje_egysz_zrt", u"ÁltalánosAdatok/TársaságVagyona"},
    {u"6. A pótbefizetés", "TtvSZM_potbefizetes_egysz_zrt", nullptr},
    {u"7. A nyereség felosztása", "TtvSZM_nyereseg_felosztasa_egysz_zrt", u"ÁltalánosAdatok/NyereségFelosztása"},
    {u"8. Az alapítói (részvényesi) határozat", "TtvSZM_alapitoi_hatarozat_egysz_zrt", nullptr},
    {u"9. Az igazgatóság, a vezérigazgató, a képviselet", "TtvSZM_igazgatosag_vezerigazgato_egysz_zrt", u"CégformátólFüggőAdatok/IgazgatóságVezérigazgató"},
    {u"10. Cégvezető", "TtvSZM_cegvezeto_egysz_zrt", u"ÁltalánosAdatok/Cégvezető"},
    {u"11. Cégjegyzés", "TtvSZM_cegjegyzes_egysz_zrt", u"ÁltalánosAdatok/Cégjegyzés"},
    {u"12. Felügyelőbizottság", "TtvSZM_felugyelobizottsag_egysz_zrt", u"CégformátólFüggőAdatok/FelügyelőBizottság"},
    {u"13. Könyvvizsgáló", "TtvSZM_konyvvizsgalo_egysz_zrt", u"ÁltalánosAdatok/Könyvvizsgáló"},
    {u"14. A társaság megszűnése", "TtvSZM_tarsasag_megszunese_egysz_zrt", nullptr},
    {u"15. Egyéb rendelkezések", "TtvSZM_zaro_rendelkezesek_egysz_zrt", u"ÁltalánosAdatok/ZáróRendelkezések"},
};

// Each entry names its chapter array without a separate count, so a chapter can be added or
// removed in the array alone. Chapters appear under headings with their numbers written out, so an
// insertion also means renumbering the headings after it, and the clause numbers inside panels
// that repeat them. The two Kft types have opening classes of their own and carry 0; the remaining
// types share one class name and differ in the number beside it, 3 to 7. That number must
// therefore stay distinct among them. The Type values must be unique too, because the lookup stops
// at the first match.
const TSZMTypeTable sTypes[] = {
    {tvSZMKft, "TtvSzerzodesmintaKezdeteKft", 0, u"Társasági szerződés", sKft},
    {tvSZM1szKft, "TtvSzerzodesmintaKezdeteEgyszKft", 0, u"Alapító okirat", sEgyszKft},
    {tvSZMBt, "TtvSSzerzodesmintaKezdete", 3, u"Társasági szerződés", sBt},
    {tvSZMKkt, "TtvSSzerzodesmintaKezdete", 4, u"Társasági szerződés", sKkt},
    {tvSZMEc, "TtvSSzerzodesmintaKezdete", 5, u"Alapító okirat", sEc},
    {tvSZMZrt, "TtvSSzerzodesmintaKezdete", 6, u"Alapszabály", sZrt},
    {tvSZM1szZrt, "TtvSSzerzodesmintaKezdete", 7, u"Alapító okirat", sEgyszZrt},
};

// The members' liability is a chapter of fixed words where there is one; the deputy auditor
// has a block only in the partnerships' auditor chapters; the Ec has no publication clause,
// and neither the Ec nor the single-member Zrt a contribution chapter.
constexpr unsigned nKft = nrLiability | nrDeputy;
// The bits name what a type lacks, so a shorter list means more parts are present. The
// partnerships set only the liability bit: their liability chapters, 6 in the Bt and 5 in the Kkt,
// have a null path and so no data behind them. The deputy bit is left out because their auditor
// chapters do have that block.
constexpr unsigned nPartnership = nrLiability;
// Follows from the Ec's chapter list: none of its eleven chapters has the path
// ÁltalánosAdatok/TagokTörzsbetétje, which the Kft, Bt and Kkt lists use for contributions, so
// that bit is set. If such a chapter were added, the bit would have to go. No deputy bit is set
// either; the Ec's auditor chapter uses the same panel class, TtvSZM_konyvvizsgalo, as the Bt's.
constexpr unsigned nEc = nrLiability | nrPublication | nrContributions;
// The Zrt types use a deputy bit of their own, nrZrtDeputy, where the Kft types use nrDeputy, so
// code that tests one of them does not see the other. The contributions bit is absent here because
// chapter 6 of this type deals with paying in the share capital and dividing the shares.
constexpr unsigned nZrt = nrLiability | nrZrtDeputy;
// Equals nZrt with the contributions bit added. The single-member list goes from the share capital
// in chapter 5 straight to the supplementary payment in chapter 6, with no chapter on
// contributions between them. A change to the bits shared by both Zrt types has to be made in both
// constants.
constexpr unsigned nEgyszZrt = nrLiability | nrZrtDeputy | nrContributions;

// For most types the wiring is of the Signatories kind: it gives a control name and starts from
// the section CégformátólFüggőAdatok. The Ec is the exception, with the MemberName kind, no
// control name and a path to EcTagAdatai, the same section its chapter 2 edits; code that reads
// the control name must therefore expect null. The two Kft types share one control name and the
// true flag, and differ from each other in the number after the path, 0 and 1. Both partnerships
// share nPartnership, but only the Bt has a second non-zero value in its pair.
const TSZMWiring sWirings[] = {
    {tvSZMKft, TSZMWiringKind::Signatories, true, "tvSZM_alairo_kft1", u"CégformátólFüggőAdatok", 0, {2, 0}, nKft},
    {tvSZM1szKft, TSZMWiringKind::Signatories, true, "tvSZM_alairo_kft1", u"CégformátólFüggőAdatok", 1, {2, 0}, nKft},
    {tvSZMBt, TSZMWiringKind::Signatories, false, "tvSZM_Alairo1", u"CégformátólFüggőAdatok", 0, {2, 3},
     nPartnership},
    {tvSZMKkt, TSZMWiringKind::Signatories, false, "tvSZM_Alairo1", u"CégformátólFüggőAdatok", 0, {2, 0},
     nPartnership},
    {tvSZMEc, TSZMWiringKind::MemberName, false, nullptr, u"CégformátólFüggőAdatok/EcTagAdatai", 0, {2, 0}, nEc},
    {tvSZMZrt, TSZMWiringKind::Signatories, false, "tvSZM_Alairo1", u"CégformátólFüggőAdatok", 0, {2, 0}, nZrt},
    {tvSZM1szZrt, TSZMWiringKind::Signatories, false, "tvSZM_Alairo1", u"CégformátólFüggőAdatok", 0, {2, 0},
     nEgyszZrt},
};

} // namespace

// Gives callers the whole table in its written order, from the Kft to the single-member Zrt, for
// when they need to go through the types and not look up one. Code that shows the types in this
// order will follow any reordering of the entries.
std::span<const TSZMTypeTable> SZMTypeTables()
{
    // The span only refers to the static array, so nothing is copied and it stays valid for as
    // long as the program runs.
    return sTypes;
}

// Finds the title, opening panel and chapters of one type. The result points into the static
// table, so the caller must not delete it and may keep it. For tvSZMBt the first two entries do
// not match and the third is returned, which leads to the eighteen chapters of sBt.
const TSZMTypeTable *SZMTypeTable(TtvSZMType Type)
{
    // The loop variable has to be a reference: the address of a copy would be invalid as soon as
    // the function returned. A linear search is enough for so few entries, and it does not depend
    // on the values or order of the enumeration.
    for (const TSZMTypeTable &t : sTypes)
        if (t.Type == Type)
            return &t;
    // A type without an entry gives null and no default table, so callers must test the result
    // before they use it.
    return nullptr;
}

// Finds the signatory settings and absence flags of one type, independently of SZMTypeTable. For
// tvSZMEc it returns the entry of the MemberName kind, whose control name is null; for tvSZM1szKft
// it returns the second entry, which shares nKft with the first. The pointer stays valid for the
// life of the program.
const TSZMWiring *SZMWiring(TtvSZMType Type)
{
    // Matching is by Type and not by position, so this table need not keep the same order as
    // sTypes.
    for (const TSZMWiring &w : sWirings)
        if (w.Type == Type)
            return &w;
    // Null here does not mean that SZMTypeTable would return null as well; a type entered in only
    // one table is found by only one of the lookups.
    return nullptr;
}

} // namespace tv::contract::view
