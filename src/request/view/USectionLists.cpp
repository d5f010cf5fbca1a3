/*
 * Supplies the request view's section tables as static data, built on the first call and handed
 * out by const reference or pointer. The view walks a table from top to bottom, so the order of
 * rows is the order of the bands on the paper and of their entries in the list. It skips rows
 * whose form or kind condition does not hold for the request, and binds the others to the model
 * through the row's binding, section number or position. A row therefore has to agree with the
 * model as well as with the panel class it names.
 */
#include "request/view/USectionLists.h"

namespace tv::request::view {

namespace {

using B = TDataSheetBinding;
using G = TGeneralBinding;
using K = TKindCondition;

// Holds answers true for any form here because All is tested first. No below has All false and an
// empty list, so it holds for no form.
const TFormCondition Yes{true, {}};
const TFormCondition No{false, {}};
// Limits a band to the listed forms: Forms({2, 7}) holds for 2 and 7 and fails for 8.
TFormCondition Forms(QList<TFirmTypeID> List) { return {false, std::move(List)}; }

// Reads up to the literal's terminating zero and makes a QString at run time, so a text with a
// zero character inside it would be cut there.
QString S(const char16_t *Text) { return QString::fromUtf16(Text); }

} // namespace

QString DataSheetGroupHeader() { return QStringLiteral("Adatlap"); }
QString GeneralGroupHeader() { return QStringLiteral("Általános adatok"); }
QString FormGroupHeader() { return QStringLiteral("Cégformától függő adatok"); }

const QList<TDataSheetBand> &RegDataSheetBands()
{
    // Built once, on the first call, and alive until the program ends, so callers may keep the
    // reference. The rows here must all bind to Adatlap: for a registration the view leaves the
    // pointers behind the other bindings null, and following one of the procedure bindings would
    // dereference null.
    static const QList<TDataSheetBand> bands{
        {S(u"Eljárás adatai"), S(u"TtvAdatlap1B"), B::Adatlap},
        {S(u"A cég elnevezése"), S(u"TtvAdatlap2"), B::Adatlap},
        {S(u"A cég székhelye"), S(u"TtvAdatlap3"), B::Adatlap},
        {S(u"Költségtérítés, illeték"), S(u"TtvAdatlap5B"), B::Adatlap},
        {S(u"Mellékletek"), S(u"TtvAdatlap6"), B::Adatlap},
        {S(u"ÁFA nyilatkozat"), S(u"TtvAdatlap8"), B::Adatlap},
        {QString(), S(u"TtvAdatlap8C"), B::Adatlap},
        {QString(), S(u"TtvAdatlap8T"), B::Adatlap},
        {S(u"Jogi képviselő adatai"), S(u"TtvAdatlap9"), B::Adatlap},
    };
    return bands;
}

const QList<TDataSheetBand> &ChangeDataSheetBands()
{
    // The bindings other than Adatlap name parts that the view takes from the change request. The
    // five rows after "Eljárás adatai" have no caption, so that run of six bands shows one list
    // entry, which leads to the first of them. The numbers in the class names do not set the
    // order: TtvAdatlap1V3 stands after TtvAdatlap1V5 because its row does.
    static const QList<TDataSheetBand> bands{
        {S(u"Cégjegyzékszám"), S(u"TtvAdatlap1V1"), B::ACégjegyzékszám},
        {S(u"Eljárás adatai"), S(u"TtvAdatlap1V2"), B::NévfoglalásiHatározat},
        {QString(), S(u"TtvAdatlap1V4"), B::IsmételtBenyújtás},
        {QString(), S(u"TtvAdatlap1V5"), B::ÁtalakulásNapja},
        {QString(), S(u"TtvAdatlap1V3"), B::RtTőzsdeiBevezetésCsakTőkeemelés},
        {QString(), S(u"TtvAdatlap1V6"), B::KftJegyzettTőke},
        {QString(), S(u"TtvAdatlap1V7"), B::EljárásAdatai},
        {S(u"A cég elnevezése"), S(u"TtvAdatlap2"), B::Adatlap},
        {S(u"A cég székhelye"), S(u"TtvAdatlap3"), B::Adatlap},
        {S(u"Költségtérítés, illeték"), S(u"TtvAdatlap5V"), B::Adatlap},
        {S(u"Mellékletek"), S(u"TtvAdatlap6"), B::Adatlap},
        {S(u"Jogi képviselő adatai"), S(u"TtvAdatlap9"), B::Adatlap},
    };
    return bands;
}

const QList<TGeneralBand> &GeneralBands()
{
    // The last two columns are the conditions for a registration and for a change, in that order.
    // Rows bound by Handler or FirstAlrovat9 must keep No for a change, as the view reads them
    // from the registration object, which is null then. Sections 22, 25, 26 and 64 exist in the
    // model of a change request alone, hence their No for a registration. Example: form 9 shows
    // neither 63 nor 64 in a registration and both in a change.
    static const QList<TGeneralBand> bands{
        {S(u"1 - Cégforma"), S(u"TtvAlt1"), 1, G::Handler, Yes, No},
        {S(u"2 - Cégnév"), S(u"TtvAlt2"), 2, G::Rovat, Yes, Yes},
        {S(u"3 - Rövid név"), S(u"TtvAlt3"), 3, G::Rovat, Yes, Yes},
        {S(u"4 - Idegen név"), S(u"TtvAlt4"), 4, G::Rovat, Yes, Yes},
        {S(u"5 - Székhely"), S(u"TtvAlt5"), 5, G::Rovat, Yes, Yes},
        {S(u"6 - Telephely"), S(u"TtvAlt6"), 6, G::Rovat, Yes, Yes},
        {S(u"7 - Fióktelep"), S(u"TtvAlt7"), 7, G::Rovat, Yes, Yes},
        {S(u"8 - Létesítő okirat kelte"), S(u"TtvAlt8"), 8, G::Rovat, Yes, Yes},
        {S(u"9 - Tevékenység"), S(u"TtvAlt9Fixed"), 9, G::FirstAlrovat9, Yes, No},
        {QString(), S(u"TtvAlt9"), 9, G::Rovat, Yes, No},
        {S(u"10 - Működés befejezése"), S(u"TtvAlt10"), 10, G::Rovat, Yes, Yes},
        {S(u"11 - Jegyzett tőke"), S(u"TtvAlt11"), 11, G::Rovat, Yes, Yes},
        {S(u"13 - Képviseletre jogosultak"), S(u"TtvAlt13"), 13, G::Rovat, Yes, Yes},
        {S(u"14 - Könyvvizsgálók"), S(u"TtvAlt14"), 14, G::Rovat, Yes, Yes},
        {S(u"15 - Felügyelőbizottsági tagok"), S(u"TtvAlt15"), 15, G::Rovat, Yes, Yes},
        {S(u"16 - Jogelőd"), S(u"TtvAlt16"), 16, G::Rovat, Yes, Yes},
        {S(u"18 - Kamarai tagság"), S(u"TtvAlt18"), 18, G::Rovat, Yes, Yes},
        {S(u"22 - Jogutód"), S(u"TtvAlt22"), 22, G::Rovat, No, Yes},
        {S(u"25 - Jogutód nélküli megszűnés"), S(u"TtvAlt25"), 25, G::Rovat, No, Yes},
        {S(u"26 - Végelszámolás"), S(u"TtvAlt26"), 26, G::Rovat, No, Yes},
        {S(u"45 - Elektronikus elérhetőség"), S(u"TtvAlt45"), 45, G::Rovat, Yes, Yes},
        {S(u"46 - Vállalatcsoporti tagság"), S(u"TtvAlt46"), 46, G::Rovat, Yes, Yes},
        {S(u"47 - Vállalatcsoport cégei"), S(u"TtvAlt47"), 47, G::Rovat, Yes, Yes},
        {S(u"48 - Közhasznúsági fokozat"), S(u"TtvAlt48"), 48, G::Rovat, Yes, Yes},
        {S(u"50 - Központi ügyintézés"), S(u"TtvAlt50"), 50, G::Rovat, Yes, Yes},
        {S(u"51 - Összevont beszámoló adatai"), S(u"TtvAlt51"), 51, G::Rovat, Yes, Yes},
        {S(u"52 - Összevont beszámoló cégei"), S(u"TtvAlt52"), 52, G::Rovat, Yes, Yes},
        {S(u"53 - Mérleg fordulónap"), S(u"TtvAlt53"), 53, G::Rovat, Yes, Yes},
        {S(u"54 - Tulajdonosi joggyakorló"), S(u"TtvAlt54"), 54, G::Rovat, Yes, Yes},
        {S(u"56 - Cégiratok fordítása"), S(u"TtvAlt56"), 56, G::Rovat, Yes, Yes},
        {S(u"63 - Tőkeegyesítő jogelőd"), S(u"TtvAlt63"), 63, G::Rovat, Forms({2, 7, 8, 19, 22}),
         Forms({2, 7, 8, 9, 19, 22})},
        {S(u"64 - Tőkeegyesítő jogutód"), S(u"TtvAlt64"), 64, G::Rovat, No, Forms({2, 7, 8, 9, 19, 22})},
    };
    return bands;
}

const TFormBands *FormBandsOf(TFirmTypeID Form)
{
    // These captions are shared by several forms or by several rows of one form. They are plain
    // locals, made again on each call, while the table that copies them is filled on the first
    // call alone.
    const QString tagok = S(u"1 - A tag(ok) adatai");
    const QString kulf1 = S(u"1 - A külföldi vállalkozás / nemzetközi sportszervezet adatai");
    // Adjacent literals are joined by the compiler into one string, so the blank before the
    // closing quote is the one between the two words.
    const QString kulf2 = S(u"2 - A külföldi vállalkozás / nemzetközi sportszervezet cégjegyzékét (nyilvántartását) "
                            u"vezető bíróság, illetve hatóság adatai");
    const QString kulf3 = S(u"3 - A külföldi vállalkozás / nemzetközi sportszervezet képviseletére jogosult személy "
                            u"vagy szerv adatai");
    const QString rt5 = S(u"5 - A névre szóló részvények száma és névértéke részvényfajták (részvényosztályok) szerint");
    const QString rt6 = S(u"6 - A kibocsátott átváltoztatható kötvények száma és névértéke");
    const QString rt7 = S(u"7 - A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke");
    const QString rt9 = S(u"9 - Az ügyvezetés típusa");
    const QString rt10 = S(u"10 - A részvények száma és névértéke");
    // Has no number because the section is numbered differently by form: the rows put "2 - "
    // before it for form 18, "7 - " for form 19 and "1 - " for form 22.
    const QString elozo = S(u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok");
    // The third value of a band is an index into the model's list of form-dependent sections, and
    // that index can differ between the two request kinds. In form 8 a change has the registered
    // shares at 2, which pushes the convertible bonds to 3, while in a registration the bonds
    // stand at 2; hence two rows for one panel class. Within one kind no position may occur twice,
    // and a wrong one inside the list would bind the panel to another section without any error.
    // Form 6 has a header for changes alone, so its registration shows an empty group.
    static const QList<TFormBands> table{
        {1, S(u"A vállalat adatai"), K::Both,
         {{S(u"1 - A vállalat típusa"), S(u"TtvCegf01_1"), 0, K::Both},
          {S(u"2 - A vállalat irányítási formája"), S(u"TtvCegf01_2"), 1, K::Both}}},
        {3, S(u"A közkereseti társaság adatai"), K::Both, {{tagok, S(u"TtvCegf03_1"), 0, K::Both}}},
        {4, S(u"A betéti társaság adatai"), K::Both,
         {{S(u"1 - A beltag(ok) adatai"), S(u"TtvCegf06_1"), 0, K::Both},
          {S(u"2 - A kültag(ok) adatai"), S(u"TtvCegf06_2"), 1, K::Both}}},
        {5, S(u"Az egyesülés adatai"), K::Both, {{tagok, S(u"TtvCegf07_1"), 0, K::Both}}},
        {6, S(u"A közös vállalat adatai"), K::Change, {{tagok, S(u"TtvCegf08_1"), 0, K::Change}}},
        {7, S(u"A korlátolt felelősségű társaság adatai"), K::Both,
         {{tagok, S(u"TtvCegf09_1"), 0, K::Both},
          {S(u"2 - Az üzletrészen alapított jelzálog adatai"), S(u"TtvCegf09_2"), 1, K::Both},
          {S(u"3 - Közös tulajdonú üzletrész esetén a tulajdonosok adatai"), S(u"TtvCegf09_3"), 2, K::Both},
          {S(u"4 - Az üzletrészen alapított zálogjog alzálogjogának adatai"), S(u"TtvCegf09_4"), 3, K::Both}}},
        {8, S(u"A zártkörűen működő részvénytársaság adatai"), K::Both,
         {{S(u"1 - A részvényes adatai"), S(u"TtvCegf10z_1"), 0, K::Both},
          {S(u"3 - A részvény átruházását az alapszabály korlátozza"), S(u"TtvCegf10z_3"), 1, K::Both},
          {rt5, S(u"TtvCegf10z_5"), 2, K::Change},
          {rt6, S(u"TtvCegf10z_6"), 2, K::Registration},
          {rt7, S(u"TtvCegf10z_7"), 3, K::Registration},
          {rt9, S(u"TtvCegf10z_9"), 4, K::Registration},
          {rt10, S(u"TtvCegf10z_10"), 5, K::Registration},
          {rt6, S(u"TtvCegf10z_6"), 3, K::Change},
          {rt7, S(u"TtvCegf10z_7"), 4, K::Change},
          {rt9, S(u"TtvCegf10z_9"), 5, K::Change},
          {rt10, S(u"TtvCegf10z_10"), 6, K::Change}}},
        {9, S(u"A nyilvánosan működő részvénytársaság adatai"), K::Both,
         {{S(u"4 - A bemutatóra szóló részvények száma és névértéke részvényfajták (részvényosztályok) szerint"),
           S(u"TtvCegf10ny_4"), 0, K::Change},
          {rt5, S(u"TtvCegf10ny_5"), 1, K::Change},
          {rt6, S(u"TtvCegf10ny_6"), 2, K::Both},
          {rt7, S(u"TtvCegf10ny_7"), 3, K::Both},
          {S(u"8 - A részvénytársasági hirdetmények közzétételének módja és helye"), S(u"TtvCegf10ny_8"), 4,
           K::Both},
          {rt9, S(u"TtvCegf10ny_9"), 5, K::Both},
          {rt10, S(u"TtvCegf10ny_10"), 6, K::Both}}},
        {10, S(u"Az egyéni cég adatai"), K::Both,
         {{S(u"1 - Az egyéni cég tagjának adatai"), S(u"TtvCegf11_1"), 0, K::Both}}},
        {11, S(u"A külföldiek magyarországi közvetlen kereskedelmi képviselete adatai"), K::Both,
         {{kulf1, S(u"TtvCegf12_1"), 0, K::Both},
          {kulf2, S(u"TtvCegf12_2"), 1, K::Both},
          {kulf3, S(u"TtvCegf12_3"), 2, K::Both}}},
        {15, S(u"Vízgazdálkodási társulat adatai"), K::Both,
         {{S(u"1 - A társulat típusa"), S(u"TtvCegf16_1"), 0, K::Both},
          {S(u"2 - Az ellenőrző bizottsági tag(ok) adatai"), S(u"TtvCegf16_2"), 1, K::Both}}},
        {16, S(u"A külföldi vállalkozás / nemzetközi sportszervezet magyarországi fióktelepe adatai"), K::Both,
         {{kulf1, S(u"TtvCegf17_1"), 0, K::Both},
          {kulf2, S(u"TtvCegf17_2"), 1, K::Both},
          {kulf3, S(u"TtvCegf17_3"), 2, K::Both},
          {S(u"4 - Sportfióktelep megjelölés"), S(u"TtvCegf17_4"), 3, K::Registration}}},
        {17, S(u"A végrehajtói iroda adatai"), K::Both,
         {{S(u"2 - A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai"), S(u"TtvCegf18_2"), 0,
           K::Registration},
          {S(u"1 - A végrehajtói iroda tagjának/tagjainak adatai"), S(u"TtvCegf18_1"), 0, K::Change},
          {S(u"2 - A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai"), S(u"TtvCegf18_2"), 1,
           K::Change}}},
        {18, S(u"Az európai gazdasági egyesülés adatai"), K::Both,
         {{tagok, S(u"TtvCegf19_1"), 0, K::Both},
          {S(u"2 - ") + elozo, S(u"TtvCegf19_2"), 1, K::Registration}}},
        {19, S(u"Az európai részvénytársaság adatai"), K::Both,
         {{S(u"1 - A részvényes adatai"), S(u"TtvCegf20_1"), 0, K::Both},
          {S(u"3 - A részvények száma és névértéke"), S(u"TtvCegf20_3"), 1, K::Both},
          {S(u"4 - A kibocsátott átváltoztatható kötvények száma és névértéke"), S(u"TtvCegf20_4"), 2, K::Both},
          {S(u"5 - A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke"), S(u"TtvCegf20_5"), 3,
           K::Both},
          {S(u"6 - A részvénytársasági hirdetmények közzétételének módja és helye"), S(u"TtvCegf20_6"), 4, K::Both},
          {S(u"7 - ") + elozo, S(u"TtvCegf20_7"), 5, K::Registration},
          {S(u"8 - Az ügyvezetés típusa"), S(u"TtvCegf20_8"), 6, K::Registration},
          {S(u"10 - A részvény átruházását az alapszabály korlátozza"), S(u"TtvCegf20_10"), 7, K::Registration},
          {S(u"8 - Az ügyvezetés típusa"), S(u"TtvCegf20_8"), 5, K::Change},
          {S(u"10 - A részvény átruházását az alapszabály korlátozza"), S(u"TtvCegf20_10"), 6, K::Change}}},
        {20, S(u"A közjegyzői iroda adatai"), K::Both,
         {{S(u"1 - A közjegyzői iroda tagjainak adatai"), S(u"TtvCegf21_1"), 0, K::Both}}},
        {21, S(u"A külföldi székhelyű európai gazdasági egyesülés magyarországi telephelyének adatai"), K::Both,
         {{S(u"1 - A külföldi székhelyű európai gazdasági egyesülés adatai"), S(u"TtvCegf22_1"), 0, K::Both},
          {S(u"2 - A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"), S(u"TtvCegf22_2b"), 1,
           K::Registration},
          {S(u"2 - A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"), S(u"TtvCegf22_2v"), 1,
           K::Change}}},
        {22, S(u"Az európai szövetkezet adatai"), K::Both,
         {{S(u"1 - ") + elozo, S(u"TtvCegf23_1"), 0, K::Registration},
          {S(u"2 - Az ügyvezetés típusa"), S(u"TtvCegf23_2"), 1, K::Registration},
          {S(u"2 - Az ügyvezetés típusa"), S(u"TtvCegf23_2"), 0, K::Change}}},
    };
    // Iterates by reference because the address of the row is returned; a copy would be gone when
    // the function ends. The pointer leads into the static table and stays valid.
    for (const TFormBands &f : table)
        if (f.Form == Form)
            return &f;
    // Reached for a form without a row, such as 2. The view then shows the group caption with
    // nothing under it.
    return nullptr;
}

const QList<TNameResBand> &NameResBands()
{
    // The view pairs these rows by index with a list of seven handlers that it builds itself, so a
    // row added, removed or moved here needs the same change there. The first row, the header, is
    // paired with a null handler. Captions go straight to the top level of the list, without
    // groups.
    static const QList<TNameResBand> bands{
        {S(u"Névfoglalási kérelem"), S(u"TtvFejlec")},
        {S(u"Cégjegyzékszám"), S(u"TtvAdatlap1V1")},
        {S(u"Elnevezés"), S(u"TtvAdatlap2")},
        {S(u"A cég (leendő) székhelye"), S(u"TtvAdatlap3")},
        {S(u"Illeték"), S(u"TtvAdatlap4N")},
        {S(u"A (leendő) cég lefoglalni kívánt elnevezése"), S(u"TtvNevfogl1")},
        {S(u"Jogi képviselő adatai"), S(u"TtvAdatlap9")},
    };
    return bands;
}

} // namespace tv::request::view
