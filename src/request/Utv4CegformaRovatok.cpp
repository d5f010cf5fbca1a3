/*
 * Builds the part of a registration or change request that varies with the company form, driven by
 * one static table. The constructor reads the request kind from the document, walks the table once
 * and creates a section for each row whose form and kind both match, handing a single running
 * child position from one section to the next. Table order therefore becomes the order of the
 * sections. The created sections are collected in Rovatok, and some are also stored in a named
 * member through a pointer to member held in the row. A form without matching rows takes the same
 * path and creates nothing.
 */
#include "request/Utv4CegformaRovatok.h"

#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatokEgyeb.h"
#include "request/Utv4AlrovatokTag.h"

#include <vector>

namespace tv::request {

using namespace Qt::Literals::StringLiterals;

namespace {

// Which request kind a section belongs to; in the other kind it is not created at all.
enum TCsak : std::uint8_t { csMindkettő, csBejegyzés, csVáltozás };

// One row describes one section of one company form. A section number may occur in two forms with
// different rules: 5(10) is limited to change requests for form 8 but present in both kinds for
// form 9, so a row is identified by Cégforma and Rovatszám together.
struct TCégformaRovat
{
    // Compared for equality with the constructor's FirmTypeID; several rows share a value.
    TFirmTypeID Cégforma;
    // Cannot be derived from Cégforma: form 4 uses 1(06), and form 9 uses numbers ending in (10),
    // just as form 8 does.
    QString Rovatszám;
    QString Fejléc;
    // Name of the XML element the section is bound to. Changing it changes the document format,
    // whereas Fejléc is the title text.
    QString Elem;
    TAlrovatClass AlrovatClass;
    // Has an effect only if the row is also created in a registration request; on a csVáltozás row
    // it would do nothing. The rows that set it are all csMindkettő.
    bool KötelezőBejegyzésben; // mandatory in a registration request, optional in a change
    TCsak Csak;
    // The named member that also receives the section, or null when Rovatok alone holds it. Rows
    // that stop after Csak get null from this initializer, so it has to stay the last field.
    TRovat *TCégformátólFüggőAdatok::*Mező = nullptr;
};

// Passes the class both as a type and, through #T, as its spelling, so the two cannot drift apart.
// Renaming a TAlrovat class therefore changes the string as well.
#define ALROVAT(T) AlrovatClassOf<T>(#T)

// Every company form's sections in schema order; a form's rows are contiguous.
const std::vector<TCégformaRovat> &CégformaRovatok()
{
    // Built on the first call and shared by all later ones. The constructor filters every row, so
    // what matters is the relative order of rows within one form: moving 2(06) above 1(06) would
    // create the sections of form 4 the other way round.
    static const std::vector<TCégformaRovat> table{
        {1, u"1(01)"_s, u"A vállalat típusa"_s,
         u"VállalatTípusa"_s, ALROVAT(TAlrovat_01_01), false, csVáltozás},
        {1, u"2(01)"_s, u"A vállalat irányítási formája"_s,
         u"VállalatIrányításiForma"_s, ALROVAT(TAlrovat_01_02), false, csVáltozás},
        {3, u"1(03)"_s, u"A tag(ok) adatai"_s,
         u"KözkeresetiTársaságTagjai"_s, ALROVAT(TAlrovat_03_01), true,
         csMindkettő, &TCégformátólFüggőAdatok::KözkeresetiTársaságTagjai},
        {4, u"1(06)"_s, u"A beltag(ok) adatai"_s,
         u"BetétiTársaságBeltagja"_s, ALROVAT(TAlrovat_06_01), true,
         csMindkettő, &TCégformátólFüggőAdatok::BetétiTársaságBeltagja},
        {4, u"2(06)"_s, u"A kültag(ok) adatai"_s,
         u"BetétiTársaságKültagja"_s, ALROVAT(TAlrovat_06_02), true,
         csMindkettő, &TCégformátólFüggőAdatok::BetétiTársaságKültagja},
        {5, u"1(07)"_s, u"A tag(ok) adatai"_s,
         u"EgyesülésTagjai"_s, ALROVAT(TAlrovat_07_01), true, csMindkettő},
        {6, u"1(08)"_s, u"A tag(ok) adatai"_s,
         u"KözösVállalatTagjai"_s, ALROVAT(TAlrovat_08_01), false, csVáltozás},
        {7, u"1(09)"_s, u"A tag(ok) adatai"_s,
         u"KftTagokAdatai"_s, ALROVAT(TAlrovat_09_01), true, csMindkettő},
        {7, u"2(09)"_s, u"Az üzletrészen alapított zálogjog adatai"_s,
         u"ÜzletrészenJelzálog"_s, ALROVAT(TAlrovat_09_02), false, csMindkettő},
        {7, u"3(09)"_s, u"Közös tulajdonú üzletrész esetén a tulajdonosok adatai"_s,
         u"KftKözösTulajdonúÜzletrészTulajdonosai"_s, ALROVAT(TAlrovat_09_03), false, csMindkettő},
        {7, u"4(09)"_s, u"Az üzletrészen alapított zálogjog alzálogjogának adatai"_s,
         u"ÜzletrészenAlzálog"_s, ALROVAT(TAlrovat_09_04), false, csMindkettő},
        {8, u"1(10)"_s, u"A részvényes(ek) adatai"_s,
         u"RészvényesekAdatai"_s, ALROVAT(TAlrovat_10_01), false, csMindkettő},
        {8, u"3(10)"_s, u"A részvény átruházását az alapszabály korlátozza"_s,
         u"Részvényátruházás"_s, ALROVAT(TAlrovat_10_03), false, csMindkettő},
        {8, u"5(10)"_s, u"Névre szóló részvények"_s,
         u"NévreSzólóRészvények"_s, ALROVAT(TAlrovat_10_05), false, csVáltozás},
        {8, u"6(10)"_s, u"A kibocsátott átváltoztatható kötvények száma és névértéke"_s,
         u"ÁtváltoztathatóKötvények"_s, ALROVAT(TAlrovat_10_06), false, csMindkettő},
        {8, u"7(10)"_s, u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke"_s,
         u"JegyzésiJogotBiztosítóKötvények"_s, ALROVAT(TAlrovat_10_07), false, csMindkettő},
        {8, u"9(10)"_s, u"Az ügyvezetés típusa"_s,
         u"ÜgyvezetésTípusa"_s, ALROVAT(TAlrovat_10_09), false, csMindkettő},
        {8, u"10(10)"_s, u"A részvények száma és névértéke"_s,
         u"RészvényekSzámaNévértéke"_s, ALROVAT(TAlrovat_10_10), false, csMindkettő},
        {9, u"4(10)"_s, u"Bemutatóra szóló részvények"_s,
         u"BemutatóraSzólóRészvények"_s, ALROVAT(TAlrovat_10_04), false, csMindkettő},
        {9, u"5(10)"_s, u"Névre szóló részvények"_s,
         u"NévreSzólóRészvények"_s, ALROVAT(TAlrovat_10_05), false, csMindkettő},
        {9, u"6(10)"_s, u"A kibocsátott átváltoztatható kötvények száma és névértéke"_s,
         u"ÁtváltoztathatóKötvények"_s, ALROVAT(TAlrovat_10_06), false, csMindkettő},
        {9, u"7(10)"_s, u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke"_s,
         u"JegyzésiJogotBiztosítóKötvények"_s, ALROVAT(TAlrovat_10_07), false, csMindkettő},
        {9, u"8(10)"_s, u"A részvénytársasági hirdetmények közzétételének módja és helye"_s,
         u"HirdetményekKözzététele"_s, ALROVAT(TAlrovat_10_08), false, csVáltozás},
        {9, u"9(10)"_s, u"Az ügyvezetés típusa"_s,
         u"ÜgyvezetésTípusa"_s, ALROVAT(TAlrovat_10_09), false, csMindkettő},
        {9, u"10(10)"_s, u"A részvények száma és névértéke"_s,
         u"RészvényekSzámaNévértéke"_s, ALROVAT(TAlrovat_10_10), false, csMindkettő},
        {10, u"1(11)"_s, u"Az egyéni cég tagjának adatai"_s,
         u"Cégtulajdonos"_s, ALROVAT(TAlrovat_11_01), true,
         csMindkettő, &TCégformátólFüggőAdatok::Cégtulajdonos},
        {11, u"1(12)"_s, u"A külföldi vállalkozás adatai"_s,
         u"KülföldiVállalkozásAdatai"_s, ALROVAT(TAlrovat_12_01), false, csMindkettő},
        {11, u"2(12)"_s, u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság illetve hatóság adatai"_s,
         u"KülföldiVállalkozástNyilvántartóHatóság"_s, ALROVAT(TAlrovat_12_02), false, csMindkettő},
        {11, u"3(12)"_s, u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"_s,
         u"KülföldiVállalkozásKépviselője"_s, ALROVAT(TAlrovat_12_03), false, csMindkettő},
        {15, u"1(16)"_s, u"A társulat típusa"_s,
         u"VízgazdálkodásiTársulatTípusa"_s, ALROVAT(TAlrovat_16_01), false, csMindkettő},
        {15, u"2(16)"_s, u"Az ellenőrző bizottsági tag(ok) adatai"_s,
         u"VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai"_s, ALROVAT(TAlrovat_16_02), false, csMindkettő},
        {16, u"1(17)"_s, u"A külföldi vállalkozás adatai"_s,
         u"KülföldiVállalkozásFióktelepeAdatai"_s, ALROVAT(TAlrovat_17_01), false, csMindkettő},
        {16, u"2(17)"_s, u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság illetve hatóság adatai"_s,
         u"KülföldiVállalkozásFióktelepétNyilvántartóHatóság"_s, ALROVAT(TAlrovat_17_02), false, csMindkettő},
        {16, u"3(17)"_s, u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"_s,
         u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s, ALROVAT(TAlrovat_17_03), false, csMindkettő},
        {16, u"4(17)"_s, u"Sportfióktelep megjelölés"_s,
         u"KülföldiVállalkozásFióktelepSportfióktelepMegjelölés"_s, ALROVAT(TAlrovat_17_04), false, csBejegyzés},
        {17, u"1(18)"_s, u"A végrehajtói iroda tagjának/tagjainak adatai"_s,
         u"VégrehajtóIrodaTagjai"_s, ALROVAT(TAlrovat_18_01), false, csVáltozás},
        {17, u"2(18)"_s, u"A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai"_s,
         u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai"_s, ALROVAT(TAlrovat_18_02), false, csMindkettő},
        {18, u"1(19)"_s, u"A tag(ok) adatai"_s,
         u"EuGazdaságiEgyesülésTagjai"_s, ALROVAT(TAlrovat_19_01), true, csMindkettő},
        {18, u"2(19)"_s, u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"_s,
         u"EuGazdaságiEgyesülésElőzőSzékhelyAdatai"_s, ALROVAT(TAlrovat_19_02), false, csBejegyzés},
        {19, u"1(20)"_s, u"A részvényes(ek) adatai"_s,
         u"EuRtRészvényesekAdatai"_s, ALROVAT(TAlrovat_20_01), true, csMindkettő},
        {19, u"3(20)"_s, u"A részvények száma és névértéke"_s,
         u"EuRtRészvény"_s, ALROVAT(TAlrovat_20_03), false, csMindkettő},
        {19, u"4(20)"_s, u"A kibocsátott átváltoztatható kötvények száma és névértéke"_s,
         u"EuRtÁtváltoztathatóKötvény"_s, ALROVAT(TAlrovat_20_04), false, csMindkettő},
        {19, u"5(20)"_s, u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke"_s,
         u"EuRtJegyzésiKötvény"_s, ALROVAT(TAlrovat_20_05), false, csMindkettő},
        {19, u"6(20)"_s, u"A részvénytársasági hirdetmények közzétételének módja és helye"_s,
         u"EuRtHirdetményekKözzététele"_s, ALROVAT(TAlrovat_20_06), false, csMindkettő},
        {19, u"7(20)"_s, u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"_s,
         u"EuRtElőzőSzékhelySzerintiAdatok"_s, ALROVAT(TAlrovat_20_07), false, csBejegyzés},
        {19, u"8(20)"_s, u"Az ügyvezetés típusa"_s,
         u"EuRtÜgyvezetésTípusa"_s, ALROVAT(TAlrovat_20_08), false, csMindkettő},
        {19, u"10(20)"_s, u"A részvény átruházását az alapszabály korlátozza"_s,
         u"RészvényÁtruházás"_s, ALROVAT(TAlrovat_20_10), false, csMindkettő},
        {20, u"1(21)"_s, u"A közjegyzői iroda tagjainak adatai"_s,
         u"KözjegyzőiIrodaTagjai"_s, ALROVAT(TAlrovat_21_01), true, csMindkettő},
        {21, u"1(22)"_s, u"A külföldi székhelyű európai gazdasági egyesülés adatai"_s,
         u"KülföldiSzékhelyűEuGazdaságiEgyesülés"_s, ALROVAT(TAlrovat_22_01), false, csMindkettő},
        {21, u"2(22)"_s, u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"_s,
         u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s, ALROVAT(TAlrovat_22_02), false, csMindkettő},
        {22, u"1(23)"_s, u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"_s,
         u"EuSzövSzékhelyÁthelyezés"_s, ALROVAT(TAlrovat_23_01), false, csBejegyzés},
        {22, u"2(23)"_s, u"Az ügyvezetés típusa"_s,
         u"EuSzövÜgyvezetésTípusa"_s, ALROVAT(TAlrovat_23_02), false, csMindkettő},
    };
    // A reference to the static table, valid until program exit, so callers need no copy.
    return table;
}

#undef ALROVAT

// Tells whether a row applies to the given request kind. For a kind other than dtRegistration and
// dtChange, only csMindkettő rows pass.
bool InRequestKind(TCsak Csak, TDocumentType Kind)
{
    // There is no default branch, so compilers that warn about unhandled enumerators can point
    // here when TCsak grows. Until such a value gets its own case it would fall through to true
    // and appear in both kinds.
    switch (Csak) {
    case csBejegyzés:
        return Kind == dtRegistration;
    case csVáltozás:
        return Kind == dtChange;
    case csMindkettő:
        break;
    }
    // Reached by csMindkettő, which leaves the switch through break.
    return true;
}

} // namespace

// Example for form 17: a change request gets 1(18) and 2(18), while a registration gets 2(18)
// alone, because 1(18) is csVáltozás. For form 1 a registration gets no section at all, since both
// of its rows are csVáltozás.
TCégformátólFüggőAdatok::TCégformátólFüggőAdatok(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                 int &Position, TFirmTypeID FirmTypeID)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Read once, because it decides both which rows are used and which sections are mandatory.
    const TDocumentType kind = DocumentType();
    // Shared by all sections of the loop; resetting it for each row would make every section start
    // looking from the first child again.
    int pos = 0;
    for (const TCégformaRovat &r : CégformaRovatok()) {
        // Skipped rows do not touch pos, so the sections that are created follow each other
        // without gaps.
        if (r.Cégforma != FirmTypeID || !InRequestKind(r.Csak, kind))
            continue;
        // The last argument makes a section mandatory only when the row asks for it and the
        // request is a registration. The members of form 7, 1(09), are thus mandatory in a
        // registration and optional in a change, while 2(09) is optional in both.
        TRovat *rovat = tvNew<TRovat>(this, r.Elem, r.AlrovatClass, pos, r.Rovatszám, r.Fejléc,
                                      r.KötelezőBejegyzésben && kind == dtRegistration);
        // Done for every created section, including those that also have a named member, so code
        // walking Rovatok misses none.
        Rovatok.append(rovat);
        // Testing first is required, as most rows hold a null pointer to member and writing
        // through it would be undefined. For form 4 the two rows fill BetétiTársaságBeltagja and
        // BetétiTársaságKültagja; the other named members stay null.
        if (r.Mező)
            this->*r.Mező = rovat;
    }
    // Has to follow the loop, when pos stands behind the last section. If no row matched, pos is
    // still 0 and the check covers the whole element.
    CheckNoMoreChildren(XMLNode(), pos);
}

// Destroying the list frees its pointers' storage but not the sections they point to, which
// matches their ownership by the document.
TCégformátólFüggőAdatok::~TCégformátólFüggőAdatok() = default;

} // namespace tv::request
