/*
 * Binds the XML of a founding document to a tree of handlers, or starts a new tree when the XML
 * has no document element yet. Constant tables list, for each document class, its child elements,
 * the field behind each one and the message of the mandatory ones; the ChildTable overrides hand
 * them out. One more table maps a TLOType to its element name, and the TLétesítőOkirat constructor
 * uses it to create the single document handler below the root. Handlers deeper in the tree find
 * their way back with RootOf, even while that constructor is still running, so its order of steps
 * matters.
 */
#include "founding/Utv4LOXMLSzerzodesMinta.h"

#include "core/model/Utv4XMLCleaner.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

// The rows stand in schema order, so a new chapter goes in at its schema position and not simply
// at the end. In each row the pointer to member names the field, the string is the element name as
// it stands in the file, and a mandatory row adds its message. Renaming a field therefore leaves
// the file format alone, while changing a string alters it. ÜgyvezetésKépviselet is optional here,
// unlike in the Kft and Zrt tables.
constexpr TLOChildRow BtTársaságiSzerződésRows[] = {
    LOMandatory<&TBtTársaságiSzerződés::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TBtTársaságiSzerződés::Beltagok>(u"Beltagok", u"A beltagok adatainak megadása kötelező."),
    LOMandatory<&TBtTársaságiSzerződés::Kültagok>(u"Kültagok", u"A kültagok adatainak megadása kötelező."),
    LOMandatory<&TBtTársaságiSzerződés::TevékenységiKörök>(u"TevékenységiKörök", u"A tevékenységi körök megadása kötelező."),
    LOMandatory<&TBtTársaságiSzerződés::MűködésIdőtartama>(u"MűködésIdőtartama", u"A működés időtartamának megadása kötelező."),
    LOMandatory<&TBtTársaságiSzerződés::Vagyon>(u"Vagyon", u"A társaság vagyonának megadása kötelező."),
    LOOptional<&TBtTársaságiSzerződés::Pótbefizetés>(u"Pótbefizetés"),
    LOMandatory<&TBtTársaságiSzerződés::TagokGyűlése>(u"TagokGyűlése", u"A társasági tagok gyűlésének meghatározása kötelező."),
    LOOptional<&TBtTársaságiSzerződés::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet"),
    LOOptional<&TBtTársaságiSzerződés::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TBtTársaságiSzerződés::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TBtTársaságiSzerződés::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TBtTársaságiSzerződés::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TBtTársaságiSzerződés::KözleményHelye>(u"KözleményHelye", u"A közlemény helyének megadása kötelező."),
    LOMandatory<&TBtTársaságiSzerződés::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TBtTársaságiSzerződés::Ellenjegyzés>(u"Ellenjegyzés"),
};

// Two fields are spelled differently from their elements: TörzsTőke goes with "Törzstőke" and
// Taggyűlés with "TagGyűlés". XML names are case-sensitive, so the strings must not be adjusted to
// the fields. Cégvezetők comes before EgyüttesKépviselet here, the reverse of the Bt and KKT
// tables, so the tail of one table cannot be pasted into another.
constexpr TLOChildRow KftTársaságiSzerződésRows[] = {
    LOMandatory<&TKftTársaságiSzerződés::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::Tagok>(u"Tagok", u"A tagok adatainak megadása kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::TevékenységiKörök>(u"TevékenységiKörök", u"A tevékenységi körök megadása kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::MűködésIdőtartama>(u"MűködésIdőtartama", u"A működés időtartamának megadása kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::TörzsTőke>(u"Törzstőke", u"A társaság törzstőkéjének megadása kötelező."),
    LOOptional<&TKftTársaságiSzerződés::Pótbefizetés>(u"Pótbefizetés"),
    LOOptional<&TKftTársaságiSzerződés::KözösÜzletrész>(u"KözösÜzletrész"),
    LOMandatory<&TKftTársaságiSzerződés::ÜzletrészÁtruházás>(u"ÜzletrészÁtruházás", u"Az üzletrészek átruházásának, felosztásának meghatározása kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::NyereségFelosztás>(u"NyereségFelosztás", u"A nyereségfelosztás megadása kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::Taggyűlés>(u"TagGyűlés", u"A társaság taggyűlésének meghatározása kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet", u"Az ügyvezetés és képviselet megadása kötelező."),
    LOOptional<&TKftTársaságiSzerződés::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TKftTársaságiSzerződés::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TKftTársaságiSzerződés::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TKftTársaságiSzerződés::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TKftTársaságiSzerződés::KözleményHelye>(u"KözleményHelye", u"A közlemény helyének megadása kötelező."),
    LOMandatory<&TKftTársaságiSzerződés::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TKftTársaságiSzerződés::Ellenjegyzés>(u"Ellenjegyzés"),
};

// The same sequence as the Kft table, with Alapító in place of Tagok and without Pótbefizetés,
// KözösÜzletrész, ÜzletrészÁtruházás and Taggyűlés: 18 rows less 4 gives the 14 here. A change to
// a chapter the two share has to be made in both tables.
constexpr TLOChildRow EgyszemélyesKftAlapítóOkiratRows[] = {
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::Alapító>(u"Alapító", u"Az alapító adatainak megadása kötelező."),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::TevékenységiKörök>(u"TevékenységiKörök", u"A tevékenységi körök megadása kötelező."),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::MűködésIdőtartama>(u"MűködésIdőtartama", u"A működés időtartamának megadása kötelező."),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::TörzsTőke>(u"Törzstőke", u"A társaság törzstőkéjének megadása kötelező."),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::NyereségFelosztás>(u"NyereségFelosztás", u"A nyereségfelosztás megadása kötelező."),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet", u"Az ügyvezetés és képviselet megadása kötelező."),
    LOOptional<&TEgyszemélyesKftAlapítóOkirat::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TEgyszemélyesKftAlapítóOkirat::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TEgyszemélyesKftAlapítóOkirat::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TEgyszemélyesKftAlapítóOkirat::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::KözleményHelye>(u"KözleményHelye", u"A közlemény helyének megadása kötelező."),
    LOMandatory<&TEgyszemélyesKftAlapítóOkirat::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TEgyszemélyesKftAlapítóOkirat::Ellenjegyzés>(u"Ellenjegyzés"),
};

// Here the element is "AlapTőke" with a capital T, unlike the "Törzstőke" of the Kft tables; the
// spelling has to be kept row by row.
constexpr TLOChildRow ZrtAlapszabályRows[] = {
    LOMandatory<&TZrtAlapszabály::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TZrtAlapszabály::Részvényesek>(u"Részvényesek", u"A részvényesek adatainak megadása kötelező."),
    LOMandatory<&TZrtAlapszabály::TevékenységiKörök>(u"TevékenységiKörök", u"A tevékenységi körök megadása kötelező."),
    LOMandatory<&TZrtAlapszabály::MűködésIdőtartama>(u"MűködésIdőtartama", u"A működés időtartamának megadása kötelező."),
    LOMandatory<&TZrtAlapszabály::AlapTőke>(u"AlapTőke", u"A társaság alaptőkéjének megadása kötelező."),
    LOMandatory<&TZrtAlapszabály::Részvény>(u"Részvény", u"A kibocsátott részvények megadása kötelező."),
    LOOptional<&TZrtAlapszabály::Pótbefizetés>(u"Pótbefizetés"),
    LOMandatory<&TZrtAlapszabály::RészvényÁtruházás>(u"RészvényÁtruházás", u"A részvényátruházás meghatározása kötelező."),
    LOMandatory<&TZrtAlapszabály::NyereségFelosztás>(u"NyereségFelosztás", u"A nyereségfelosztás megadása kötelező."),
    LOMandatory<&TZrtAlapszabály::Közgyűlés>(u"Közgyűlés", u"A társaság közgyűlésének meghatározása kötelező."),
    LOMandatory<&TZrtAlapszabály::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet", u"Az ügyvezetés és képviselet megadása kötelező."),
    LOOptional<&TZrtAlapszabály::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TZrtAlapszabály::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TZrtAlapszabály::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TZrtAlapszabály::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TZrtAlapszabály::KözleményHelye>(u"KözleményHelye", u"A közlemény helyének megadása kötelező."),
    LOMandatory<&TZrtAlapszabály::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TZrtAlapszabály::Ellenjegyzés>(u"Ellenjegyzés"),
};

// Follows the Zrt table with a single Részvényes instead of Részvényesek, and without
// Pótbefizetés, RészvényÁtruházás and Közgyűlés, so 15 rows remain of 18.
constexpr TLOChildRow EgyszemélyesZrtAlapszabályRows[] = {
    LOMandatory<&TEgyszemélyesZrtAlapszabály::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::Részvényes>(u"Részvényes", u"A részvényes adatainak megadása kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::TevékenységiKörök>(u"TevékenységiKörök", u"A tevékenységi körök megadása kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::MűködésIdőtartama>(u"MűködésIdőtartama", u"A működés időtartamának megadása kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::AlapTőke>(u"AlapTőke", u"A társaság alaptőkéjének megadása kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::Részvény>(u"Részvény", u"A kibocsátott részvények megadása kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::NyereségFelosztás>(u"NyereségFelosztás", u"A nyereségfelosztás megadása kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet", u"Az ügyvezetés és képviselet megadása kötelező."),
    LOOptional<&TEgyszemélyesZrtAlapszabály::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TEgyszemélyesZrtAlapszabály::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TEgyszemélyesZrtAlapszabály::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TEgyszemélyesZrtAlapszabály::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::KözleményHelye>(u"KözleményHelye", u"A közlemény helyének megadása kötelező."),
    LOMandatory<&TEgyszemélyesZrtAlapszabály::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TEgyszemélyesZrtAlapszabály::Ellenjegyzés>(u"Ellenjegyzés"),
};

// Matches the Bt table except that one Tagok row replaces Beltagok and Kültagok, which makes 15
// rows instead of 16. As there, ÜgyvezetésKépviselet is optional and EgyüttesKépviselet precedes
// Cégvezetők.
constexpr TLOChildRow KKTTársaságiSzerződésRows[] = {
    LOMandatory<&TKKTTársaságiSzerződés::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TKKTTársaságiSzerződés::Tagok>(u"Tagok", u"A tagok adatainak megadása kötelező."),
    LOMandatory<&TKKTTársaságiSzerződés::TevékenységiKörök>(u"TevékenységiKörök", u"A tevékenységi körök megadása kötelező."),
    LOMandatory<&TKKTTársaságiSzerződés::MűködésIdőtartama>(u"MűködésIdőtartama", u"A működés időtartamának megadása kötelező."),
    LOMandatory<&TKKTTársaságiSzerződés::Vagyon>(u"Vagyon", u"A társaság vagyonának megadása kötelező."),
    LOOptional<&TKKTTársaságiSzerződés::Pótbefizetés>(u"Pótbefizetés"),
    LOMandatory<&TKKTTársaságiSzerződés::TagokGyűlése>(u"TagokGyűlése", u"A társasági tagok gyűlésének meghatározása kötelező."),
    LOOptional<&TKKTTársaságiSzerződés::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet"),
    LOOptional<&TKKTTársaságiSzerződés::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TKKTTársaságiSzerződés::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TKKTTársaságiSzerződés::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TKKTTársaságiSzerződés::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TKKTTársaságiSzerződés::KözleményHelye>(u"KözleményHelye", u"A közlemény helyének megadása kötelező."),
    LOMandatory<&TKKTTársaságiSzerződés::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TKKTTársaságiSzerződés::Ellenjegyzés>(u"Ellenjegyzés"),
};

// Has no KözleményHelye row, unlike the company tables above, so Könyvvizsgáló is followed
// directly by Kelt. The capital is a plain "Tőke" element.
constexpr TLOChildRow EgyéniCégAlapítóOkiratRows[] = {
    LOMandatory<&TEgyéniCégAlapítóOkirat::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TEgyéniCégAlapítóOkirat::Tag>(u"Tag", u"A tag adatainak megadása kötelező."),
    LOMandatory<&TEgyéniCégAlapítóOkirat::TevékenységiKörök>(u"TevékenységiKörök", u"A tevékenységi körök megadása kötelező."),
    LOMandatory<&TEgyéniCégAlapítóOkirat::MűködésIdőtartama>(u"MűködésIdőtartama", u"A működés időtartamának megadása kötelező."),
    LOMandatory<&TEgyéniCégAlapítóOkirat::Tőke>(u"Tőke", u"A társaság tőkéjének megadása kötelező."),
    LOMandatory<&TEgyéniCégAlapítóOkirat::NyereségFelosztás>(u"NyereségFelosztás", u"A nyereségfelosztás megadása kötelező."),
    LOMandatory<&TEgyéniCégAlapítóOkirat::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet", u"Az ügyvezetés és képviselet megadása kötelező."),
    LOOptional<&TEgyéniCégAlapítóOkirat::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TEgyéniCégAlapítóOkirat::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TEgyéniCégAlapítóOkirat::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TEgyéniCégAlapítóOkirat::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TEgyéniCégAlapítóOkirat::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TEgyéniCégAlapítóOkirat::Ellenjegyzés>(u"Ellenjegyzés"),
};

// Built like the Kft table, but the single Főtevékenység takes the place of TevékenységiKörök, and
// MűködésIdőtartama and KözleményHelye do not occur: 16 rows instead of 18. Fields and element
// names are spelled alike here, Törzstőke and TagGyűlés included, so these rows cannot be swapped
// with the Kft ones by changing the class name alone.
constexpr TLOChildRow VégrehajtóiIrodaAlapítóOkiratRows[] = {
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::Tagok>(u"Tagok", u"A tagok adatainak megadása kötelező."),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::Főtevékenység>(u"Főtevékenység", u"A főtevékenység megadása kötelező."),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::Törzstőke>(u"Törzstőke", u"A társaság törzstőkéjének megadása kötelező."),
    LOOptional<&TVégrehajtóiIrodaAlapítóOkirat::Pótbefizetés>(u"Pótbefizetés"),
    LOOptional<&TVégrehajtóiIrodaAlapítóOkirat::KözösÜzletrész>(u"KözösÜzletrész"),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::ÜzletrészÁtruházás>(u"ÜzletrészÁtruházás", u"Az üzletrészek átruházásának, felosztásának meghatározása kötelező."),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::NyereségFelosztás>(u"NyereségFelosztás", u"A nyereségfelosztás megadása kötelező."),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::TagGyűlés>(u"TagGyűlés", u"A társaság taggyűlésének meghatározása kötelező."),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet", u"Az ügyvezetés és képviselet megadása kötelező."),
    LOOptional<&TVégrehajtóiIrodaAlapítóOkirat::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TVégrehajtóiIrodaAlapítóOkirat::EgyüttesKépviselet>(u"EgyüttesKépviselet"),
    LOOptional<&TVégrehajtóiIrodaAlapítóOkirat::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TVégrehajtóiIrodaAlapítóOkirat::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TVégrehajtóiIrodaAlapítóOkirat::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TVégrehajtóiIrodaAlapítóOkirat::Ellenjegyzés>(u"Ellenjegyzés"),
};

// The shortest table, with 11 rows. Compared with the previous one, Alapító replaces Tagok, and
// Pótbefizetés, KözösÜzletrész, ÜzletrészÁtruházás, TagGyűlés and EgyüttesKépviselet have no row.
constexpr TLOChildRow EszVégrehajtóiIrodaAlapítóOkiratRows[] = {
    LOMandatory<&TEszVégrehajtóiIrodaAlapítóOkirat::ÁltalánosAdatok>(u"ÁltalánosAdatok", u"Az általános adatok kitöltése kötelező."),
    LOMandatory<&TEszVégrehajtóiIrodaAlapítóOkirat::Alapító>(u"Alapító", u"Az alapító adatainak megadása kötelező."),
    LOMandatory<&TEszVégrehajtóiIrodaAlapítóOkirat::Főtevékenység>(u"Főtevékenység", u"A főtevékenység megadása kötelező."),
    LOMandatory<&TEszVégrehajtóiIrodaAlapítóOkirat::Törzstőke>(u"Törzstőke", u"A társaság törzstőkéjének megadása kötelező."),
    LOMandatory<&TEszVégrehajtóiIrodaAlapítóOkirat::NyereségFelosztás>(u"NyereségFelosztás", u"A nyereségfelosztás megadása kötelező."),
    LOMandatory<&TEszVégrehajtóiIrodaAlapítóOkirat::ÜgyvezetésKépviselet>(u"ÜgyvezetésKépviselet", u"Az ügyvezetés és képviselet megadása kötelező."),
    LOOptional<&TEszVégrehajtóiIrodaAlapítóOkirat::Cégvezetők>(u"Cégvezetők"),
    LOOptional<&TEszVégrehajtóiIrodaAlapítóOkirat::FelügyelőBizottság>(u"FelügyelőBizottság"),
    LOOptional<&TEszVégrehajtóiIrodaAlapítóOkirat::Könyvvizsgáló>(u"Könyvvizsgáló"),
    LOMandatory<&TEszVégrehajtóiIrodaAlapítóOkirat::Kelt>(u"Kelt", u"A dokumentum keltezése kötelező."),
    LOOptional<&TEszVégrehajtóiIrodaAlapítóOkirat::Ellenjegyzés>(u"Ellenjegyzés"),
};

} // namespace

// Each override returns the table written for its own class. The tables are all arrays of the same
// TLOChildRow, so the compiler does not notice when a class returns the table of another one;
// check the pairing by eye when adding a class. The arrays have static storage, so what is
// returned stays valid for the whole run of the program.
TLOChildTable TBtTársaságiSzerződés::ChildTable() const
{
    return BtTársaságiSzerződésRows;
}

TLOChildTable TKftTársaságiSzerződés::ChildTable() const
{
    return KftTársaságiSzerződésRows;
}

TLOChildTable TEgyszemélyesKftAlapítóOkirat::ChildTable() const
{
    return EgyszemélyesKftAlapítóOkiratRows;
}

TLOChildTable TZrtAlapszabály::ChildTable() const
{
    return ZrtAlapszabályRows;
}

TLOChildTable TEgyszemélyesZrtAlapszabály::ChildTable() const
{
    return EgyszemélyesZrtAlapszabályRows;
}

TLOChildTable TKKTTársaságiSzerződés::ChildTable() const
{
    return KKTTársaságiSzerződésRows;
}

TLOChildTable TEgyéniCégAlapítóOkirat::ChildTable() const
{
    return EgyéniCégAlapítóOkiratRows;
}

TLOChildTable TVégrehajtóiIrodaAlapítóOkirat::ChildTable() const
{
    return VégrehajtóiIrodaAlapítóOkiratRows;
}

TLOChildTable TEszVégrehajtóiIrodaAlapítóOkirat::ChildTable() const
{
    return EszVégrehajtóiIrodaAlapítóOkiratRows;
}
// ---------------------------------------------------------------------------------------

namespace {

// The one spelling of the root's local name, without prefix. It serves both for checking a loaded
// file and for naming the root of a new one, so the two cannot drift apart.
const QString &RootName()
{
    // Built on the first call and kept, which is why a reference can be returned.
    static const QString n = u"LétesítőOkirat"_s;
    return n;
}

// The part that the namespace and the schema location have in common, without a scheme. Both are
// derived from it, so moving to another schema edition changes them together.
QString SchemaBase()
{
    return u"schema.e-cegjegyzek.hu/schema/szerzodes_minta/szerzodes_minta-20250301"_s;
}

// Ties a type to its element. The strings are plain char16_t pointers because the table is
// constexpr, which a QString member would not allow here; they become QStrings only where they are
// used.
struct TTypeElement
{
    TLOType Type;
    // Local name of the document element, exactly as in the file. It need not resemble the class
    // name: TEgyszemélyesKftAlapítóOkirat is "ESzKftAlapítóOkirat".
    const char16_t *Name;
    // Handed to CreateAsMandatory together with the name.
    const char16_t *Message;
};

// One row for each of the nine document types and none for tlotUnknown, which is what makes a
// lookup of the unknown type fail. Lookup goes by the Type value, so the order of the rows carries
// no meaning. A new type needs a row here as well as a case in the constructor's switch; with only
// one of the two, the constructor ends without a document element and raises.
constexpr TTypeElement TypeElements[] = {
    {tlotBtTársaságiSzerződés, u"BtTársaságiSzerződés", u"A társasági szerződés üres."},
    {tlotKftTársaságiSzerződés, u"KftTársaságiSzerződés", u"A társasági szerződés üres."},
    {tlotEgyszemélyesKftAlapítóOkirat, u"ESzKftAlapítóOkirat", u"Az alapító okirat üres."},
    {tlotZrtAlapszabály, u"ZrtAlapszabály", u"Az alapszabály üres."},
    {tlotEgyszemélyesZrtAlapszabály, u"EszZrtAlapszabály", u"Az alapszabály üres."},
    {tlotKKTTársaságiSzerződés, u"KKTTársaságiSzerződés", u"A társasági szerződés üres."},
    {tlotEgyéniCégAlapítóOkirat, u"EgyéniCégAlapítóOkirat", u"Az alapító okirat üres."},
    {tlotVégrehajtóiIrodaAlapítóOkirat, u"VégrehajtóiIrodaAlapítóOkirat", u"Az alapító okirat üres."},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"EszVégrehajtóiIrodaAlapítóOkirat", u"Az alapító okirat üres."},
};

// Finds the row of a type. The result points into the constant table, so nobody frees it and it
// remains valid; it is null for a type without a row, and callers have to test for that.
const TTypeElement *TypeElementOf(TLOType Type)
{
    for (const TTypeElement &e : TypeElements)
        if (e.Type == Type)
            return &e;
    // Reached for tlotUnknown, and for a type added to the enumeration but not to the table.
    return nullptr;
}

// Creates the document element's handler from a table row. Name and message come from the same row
// and cannot be mismatched; T is chosen by the caller and must be the class belonging to E.Type,
// which nothing checks here.
template<typename T>
T *CreateTypeElement(TtvNodeHandler *Root, const TTypeElement &E, int &Index)
{
    // Index is passed on by reference, so the constructor continues from the position this call
    // leaves behind.
    return CreateAsMandatory<T>(Root, QStringView(E.Name).toString(), Index, QStringView(E.Message).toString());
}

} // namespace

// A namespace is an identifier compared character by character, not an address to open. The "http"
// scheme and the closing '#' are therefore part of its value, and changing either would put the
// elements into a different namespace.
QString LONamespaceURI()
{
    return u"http://"_s + SchemaBase() + u'#';
}

// Unlike the namespace, this names a real document, hence the "https" scheme and the ".xsd" ending
// on the same base.
QString LOSchemaLocation()
{
    return u"https://"_s + SchemaBase() + u".xsd"_s;
}

// For example, tlotEgyszemélyesZrtAlapszabály gives "EszZrtAlapszabály". The name has no prefix,
// so it is to be compared with a local name.
QString LOTypeElementName(TLOType Type)
{
    const TTypeElement *e = TypeElementOf(Type);
    return e ? QStringView(e->Name).toString() : QString();
}

// Decides between loading and creating by whether the XML already has a document element. The
// order is strict: person lists first, then type and root element, then registration, and only
// then the children, because the handlers created below may already call RootOf and use what they
// find there. An exception at any point means that no TLétesítőOkirat comes into being.
TLétesítőOkirat::TLétesítőOkirat(TtvDocument *ADocument, TLOType ALOType) : TtvNodeHandler()
{
    SetOwnerDocument(ADocument);
    // Both lists have to exist before the first child is created: persons look up the root while
    // they are being built, and the accessors dereference these pointers without a test.
    FTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(ADocument);
    FNemTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(ADocument);
    IXMLDocument xml = ADocument->XMLDocument();
    IXMLNode root = xml.DocumentElement();
    // A document without a document element is taken as new, not as an error.
    const bool loaded = bool(root);
    if (loaded) {
        // Only the local name is compared, so a file may use a prefix other than "lo".
        if (root.LocalName() != RootName())
            RaiseInvalidXMLElement(root.LocalName());
        // For a loaded file the content decides and ALOType is ignored. Should the result be
        // tlotUnknown, no row is found further down and no document handler is created.
        FLOType = GetLOType(xml);
    } else {
        FLOType = ALOType;
        // Tested before anything is added, so a refused call leaves the XML without a root
        // element.
        if (FLOType == tlotUnknown)
            throw Exception(u"Hibás dokumentum típus."_s);
        // The root is written as "lo:LétesítőOkirat", with the prefix bound to the
        // founding-document namespace.
        root = xml.AddChild(u"lo:"_s + RootName(), LONamespaceURI());
        // Declares the xsi prefix that the next attribute uses.
        root.SetAttribute(u"xmlns:xsi"_s, XsiNamespaceURI());
        // By the XML Schema standard, schemaLocation holds pairs separated by white space, a
        // namespace followed by the place of its schema; hence the single space between the two
        // parts.
        root.SetAttribute(u"xsi:schemaLocation"_s, LONamespaceURI() + u' ' + LOSchemaLocation());
    }
    // From here on the root element leads back to this handler, which is what RootOf relies on.
    // Moving it below the creation of the children would leave them unable to find their root
    // while being built.
    ADocument->RegisterNode(root, this);
    SetMandatory(true);

    // Position among the root's children. The creating calls receive it by reference one after the
    // other, so their order in the code must be the order of the elements in the file: first the
    // form-filler data, then the document element.
    int index = 0;
    NyomtatványkitöltőAdatok =
        Create<TNyomtatványkitöltőAdatok>(this, u"NyomtatványkitöltőAdatok"_s, index);
    NyomtatványkitöltőAdatok->SetMustKeep(true);

    // Does nothing for a type without a row; the null test at the end of the constructor deals
    // with that case.
    if (const TTypeElement *e = TypeElementOf(FLOType)) {
        // The handler class is a template argument and must be known at compile time, so the type
        // has to be spelled out case by case. Each case stores the new handler twice, in the field
        // of its own class and in FDocumentTypeElement. Both are assigned only after
        // CreateTypeElement returns, so code running inside that call still sees null in them,
        // while LOType() is already right.
        switch (FLOType) {
        case tlotBtTársaságiSzerződés: FDocumentTypeElement = BtTársaságiSzerződés = CreateTypeElement<TBtTársaságiSzerződés>(this, *e, index); break;
        case tlotKftTársaságiSzerződés: FDocumentTypeElement = KftTársaságiSzerződés = CreateTypeElement<TKftTársaságiSzerződés>(this, *e, index); break;
        // Field and element share the name ESzKftAlapítóOkirat, while the class is
        // TEgyszemélyesKftAlapítóOkirat.
        case tlotEgyszemélyesKftAlapítóOkirat: FDocumentTypeElement = ESzKftAlapítóOkirat = CreateTypeElement<TEgyszemélyesKftAlapítóOkirat>(this, *e, index); break;
        case tlotZrtAlapszabály: FDocumentTypeElement = ZrtAlapszabály = CreateTypeElement<TZrtAlapszabály>(this, *e, index); break;
        // Here the field follows the class name, and the element is "EszZrtAlapszabály".
        case tlotEgyszemélyesZrtAlapszabály: FDocumentTypeElement = EgyszemélyesZrtAlapszabály = CreateTypeElement<TEgyszemélyesZrtAlapszabály>(this, *e, index); break;
        case tlotKKTTársaságiSzerződés: FDocumentTypeElement = KKTTársaságiSzerződés = CreateTypeElement<TKKTTársaságiSzerződés>(this, *e, index); break;
        case tlotEgyéniCégAlapítóOkirat: FDocumentTypeElement = EgyéniCégAlapítóOkirat = CreateTypeElement<TEgyéniCégAlapítóOkirat>(this, *e, index); break;
        case tlotVégrehajtóiIrodaAlapítóOkirat: FDocumentTypeElement = VégrehajtóiIrodaAlapítóOkirat = CreateTypeElement<TVégrehajtóiIrodaAlapítóOkirat>(this, *e, index); break;
        case tlotEszVégrehajtóiIrodaAlapítóOkirat: FDocumentTypeElement = EszVégrehajtóiIrodaAlapítóOkirat = CreateTypeElement<TEszVégrehajtóiIrodaAlapítóOkirat>(this, *e, index); break;
        // Not reached, since tlotUnknown has no row in TypeElements; the case keeps the switch
        // complete over the types.
        case tlotUnknown: break;
        }
    }
    // Whatever stands in the root after the two claimed elements is refused here, such as a second
    // document element.
    CheckNoMoreChildren(root, index);
    // A file whose root holds no type element at all would otherwise open with no
    // chapter: it does not open.
    if (!FDocumentTypeElement)
        RaiseInvalidXMLElement(root.LocalName());
}

// Defaulted because the unique_ptr members release the two lists by themselves. The handlers held
// as plain pointers are not deleted here. As the language prescribes, the lists are gone before
// the base class destructor runs, so nothing called from there may reach for them.
TLétesítőOkirat::~TLétesítőOkirat() = default;

TLétesítőOkirat *RootOf(TtvNodeHandler *Handler)
{
    // Only the document element has a root handler: one class test at the top instead of
    // one at every level.
    const void *raw = Handler ? Handler->XMLNode().Raw() : nullptr;
    // The highest handler found so far. It stays null when Handler is null, has no node, or has a
    // parent without a handler.
    TtvNodeHandler *top = nullptr;
    // Starts at the parent, so the handler passed in is not itself a candidate. For an
    // ÁltalánosAdatok element of a Kft contract, top becomes first the handler of
    // KftTársaságiSzerződés, then that of LétesítőOkirat.
    for (const void *p = raw ? XMLRaw::Parent(raw) : nullptr; p; p = XMLRaw::Parent(p)) {
        TtvNodeHandler *h = TtvDocument::HandlerOfRaw(p);
        // The chain of handlers ends here, above the root or at an element that has no handler;
        // ancestors beyond such a gap are not looked at.
        if (!h)
            break;
        top = h;
    }
    // Gives null when the topmost handler is of another class, for instance in a branch not
    // attached to the root, and also when top is null. It works during the root's construction
    // too: inside the constructor body the object already counts as a TLétesítőOkirat.
    return dynamic_cast<TLétesítőOkirat *>(top);
}

} // namespace tv::founding
