/*
 * Builds the children of the sub-entries in the company-form sections. Four templates each hold
 * one layout of children, and every constructor but the last only picks a template, so a change in
 * a template reaches all the classes that use it. The templates reach the fields through the class
 * they are given, which lets classes related only by TAlrovat share them as long as their members
 * have the same names. Requirements are set on single children, not on the sub-entry, because the
 * builder always gets an empty message here.
 */
#include "request/Utv4AlrovatokEgyeb.h"

namespace tv::request {

namespace {

// Element names and hints of these sub-entries.
const QString sVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");
// Some element names are also defined in other source files; the unnamed namespace keeps each copy
// local, so they don't clash when linked.
const QString sForma = QStringLiteral("Forma");
const QString sKorlátozás = QStringLiteral("Korlátozás");
const QString sKötvény = QStringLiteral("Kötvény");
const QString sKözzétételMódja = QStringLiteral("KözzétételMódja");
const QString sRtÜgyvezetésTípusa = QStringLiteral("RtÜgyvezetésTípusa");
const QString sRészvény = QStringLiteral("Részvény");
const QString sRészvényAdatok = QStringLiteral("RészvényAdatok");
const QString sTípus = QStringLiteral("Típus");
const QString sVállalatTípus = QStringLiteral("VállalatTípus");
const QString sVízgazdálkodásiTársulatTípus = QStringLiteral("VízgazdálkodásiTársulatTípus");
const QString sCégmutató = QStringLiteral("Cégmutató");
const QString sKülföldiCégforma = QStringLiteral("KülföldiCégforma");
const QString sNyilvántartóHatóság = QStringLiteral("NyilvántartóHatóság");
const QString sNév = QStringLiteral("Név");
const QString sTagoltCím = QStringLiteral("TagoltCím");
const QString sSportfióktelepMegjelölés = QStringLiteral("SportfióktelepMegjelölés");

// Several messages are shared: the one for shares serves four classes and the one for management
// three, so rewording one changes it in all of them.
const QString sVállalatTípusKötelező = QStringLiteral("A vállalat típusának megadása kötelező.");
const QString sFormaKötelező = QStringLiteral("A vállalatirányítási forma megadása kötelező.");
const QString sKorlátozásKötelező = QStringLiteral("A korlátozás megjelölése kötelező.");
const QString sRészvényekKötelező = QStringLiteral("A részvények adatainak megadása kötelező.");
const QString sKötvényekKötelező = QStringLiteral("A kötvények adatainak megadása kötelező.");
const QString sKözzétételKötelező = QStringLiteral("A közzététel módjának megadása kötelező.");
const QString sÜgyvezetésKötelező = QStringLiteral("Az ügyvezetés típusának megadása kötelező.");
const QString sTársulatTípusKötelező = QStringLiteral("A társulat típusának megadása kötelező.");
const QString sCégKötelező = QStringLiteral("A cég adatainak megadása kötelező.");
const QString sCímKötelező = QStringLiteral("A cím kitöltése kötelező.");

// A sub-entry of one mandatory value child followed by the change date.
template<auto ValueField, class C>
void BuildValueAlrovat(C *Owner, const QString &Name, const QString &MandatoryMessage)
{
    // The type of each field decides which handler is created, so the same call builds a plain
    // value, a TRészvény or a TKötvény. Both fields must be declared in C itself: a pointer to an
    // inherited member has the base class as its owner, and the table entry would no longer fit a
    // table for C.
    BuildAlrovatChildren(Owner, QString(),
                         {
                             TAlrovatField<ValueField>(Name, MandatoryMessage),
                             TAlrovatField<&C::VáltozásIdőpontja>(sVáltozásIdőpontja),
                         });
}

// A foreign firm: the firm, its company form (when the class has one), its registering
// authority and the change date.
template<class C>
void BuildForeignFirmAlrovat(C *Owner)
{
    // The choice is made at compile time by whether C has the member. The unused branch is not
    // instantiated, so TAlrovat_22_01, which lacks the field, still compiles. TAlrovat_12_01 and
    // TAlrovat_17_01 get four children, TAlrovat_22_01 three. Renaming the member in a class would
    // not stop the build; it would silently select the shorter list, and an element
    // KülföldiCégforma would then be rejected as left over.
    if constexpr (requires(C *x) { x->KülföldiCégforma; })
        BuildAlrovatChildren(Owner, QString(),
                             {
                                 TAlrovatField<&C::Cégmutató>(sCégmutató, sCégKötelező),
                                 TAlrovatField<&C::KülföldiCégforma>(sKülföldiCégforma),
                                 TAlrovatField<&C::NyilvántartóHatóság>(sNyilvántartóHatóság),
                                 TAlrovatField<&C::VáltozásIdőpontja>(sVáltozásIdőpontja),
                             });
    else
        BuildAlrovatChildren(Owner, QString(),
                             {
                                 TAlrovatField<&C::Cégmutató>(sCégmutató, sCégKötelező),
                                 TAlrovatField<&C::NyilvántartóHatóság>(sNyilvántartóHatóság),
                                 TAlrovatField<&C::VáltozásIdőpontja>(sVáltozásIdőpontja),
                             });
}

// A registering authority: its name, its address and the change date.
template<class C>
void BuildAuthorityAlrovat(C *Owner)
{
    // The name is optional while the address is mandatory. The name is a direct child here, not
    // part of a TNyilvántartóHatóság as in the other layouts.
    BuildAlrovatChildren(Owner, QString(),
                         {
                             TAlrovatField<&C::Név>(sNév),
                             TAlrovatField<&C::TagoltCím>(sTagoltCím, sCímKötelező),
                             TAlrovatField<&C::VáltozásIdőpontja>(sVáltozásIdőpontja),
                         });
}

// A previous seat: its address, the authority that registered it and the change date.
template<class C>
void BuildPreviousSeatAlrovat(C *Owner)
{
    // The address comes first and is the only mandatory part. The authority is one compound child,
    // built by its own handler type.
    BuildAlrovatChildren(Owner, QString(),
                         {
                             TAlrovatField<&C::TagoltCím>(sTagoltCím, sCímKötelező),
                             TAlrovatField<&C::NyilvántartóHatóság>(sNyilvántartóHatóság),
                             TAlrovatField<&C::VáltozásIdőpontja>(sVáltozásIdőpontja),
                         });
}

} // namespace

// ---------------------------------------------------------------------------------------
// One mandatory value followed by the change date

TAlrovat_01_01::TAlrovat_01_01(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The field is given as a template argument and the class is deduced from this, so a field of
    // another class would not compile.
    BuildValueAlrovat<&TAlrovat_01_01::VállalatTípus>(this, sVállalatTípus, sVállalatTípusKötelező);
}

TAlrovat_01_02::TAlrovat_01_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The element is the short "Forma"; only the message says which form is meant.
    BuildValueAlrovat<&TAlrovat_01_02::Forma>(this, sForma, sFormaKötelező);
}

TAlrovat_10_03::TAlrovat_10_03(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Shares its element name and message with TAlrovat_20_10, so the two accept the same
    // children.
    BuildValueAlrovat<&TAlrovat_10_03::Korlátozás>(this, sKorlátozás, sKorlátozásKötelező);
}

TAlrovat_10_04::TAlrovat_10_04(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The field is a TRészvény, which makes the child a compound handler instead of a plain value.
    // The mandatory message applies to that child as a whole.
    BuildValueAlrovat<&TAlrovat_10_04::Részvény>(this, sRészvény, sRészvényekKötelező);
}

TAlrovat_10_05::TAlrovat_10_05(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Same layout as TAlrovat_10_04; the two kinds of shares are told apart by the class, not by
    // the child element.
    BuildValueAlrovat<&TAlrovat_10_05::Részvény>(this, sRészvény, sRészvényekKötelező);
}

TAlrovat_10_06::TAlrovat_10_06(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Convertible bonds and bonds with subscription rights use the same "Kötvény" child and the
    // same message, here and in section 20.
    BuildValueAlrovat<&TAlrovat_10_06::Kötvény>(this, sKötvény, sKötvényekKötelező);
}

TAlrovat_10_07::TAlrovat_10_07(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildValueAlrovat<&TAlrovat_10_07::Kötvény>(this, sKötvény, sKötvényekKötelező);
}

TAlrovat_10_08::TAlrovat_10_08(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // A plain value child, so the way of publication is held as the text of one element.
    BuildValueAlrovat<&TAlrovat_10_08::KözzétételMódja>(this, sKözzétételMódja, sKözzétételKötelező);
}

TAlrovat_10_09::TAlrovat_10_09(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The element is "RtÜgyvezetésTípusa" here and in TAlrovat_20_08, but "Típus" in
    // TAlrovat_23_02.
    BuildValueAlrovat<&TAlrovat_10_09::RtÜgyvezetésTípusa>(this, sRtÜgyvezetésTípusa, sÜgyvezetésKötelező);
}

TAlrovat_10_10::TAlrovat_10_10(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Uses the handler TRészvényX and the element "RészvényAdatok", unlike the "Részvény" child of
    // TAlrovat_10_04 and TAlrovat_10_05, though the message is the same.
    BuildValueAlrovat<&TAlrovat_10_10::RészvényAdatok>(this, sRészvényAdatok, sRészvényekKötelező);
}

TAlrovat_16_01::TAlrovat_16_01(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The one class that uses this element name and this message.
    BuildValueAlrovat<&TAlrovat_16_01::VízgazdálkodásiTársulatTípus>(this, sVízgazdálkodásiTársulatTípus, sTársulatTípusKötelező);
}

TAlrovat_20_03::TAlrovat_20_03(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Built like TAlrovat_10_10, with TRészvényX as the handler.
    BuildValueAlrovat<&TAlrovat_20_03::RészvényAdatok>(this, sRészvényAdatok, sRészvényekKötelező);
}

TAlrovat_20_04::TAlrovat_20_04(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildValueAlrovat<&TAlrovat_20_04::Kötvény>(this, sKötvény, sKötvényekKötelező);
}

TAlrovat_20_05::TAlrovat_20_05(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildValueAlrovat<&TAlrovat_20_05::Kötvény>(this, sKötvény, sKötvényekKötelező);
}

TAlrovat_20_06::TAlrovat_20_06(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Same element and message as TAlrovat_10_08, so a change to either constant affects both.
    BuildValueAlrovat<&TAlrovat_20_06::KözzétételMódja>(this, sKözzétételMódja, sKözzétételKötelező);
}

TAlrovat_20_08::TAlrovat_20_08(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildValueAlrovat<&TAlrovat_20_08::RtÜgyvezetésTípusa>(this, sRtÜgyvezetésTípusa, sÜgyvezetésKötelező);
}

TAlrovat_20_10::TAlrovat_20_10(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildValueAlrovat<&TAlrovat_20_10::Korlátozás>(this, sKorlátozás, sKorlátozásKötelező);
}

TAlrovat_23_02::TAlrovat_23_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The element name is general, so the message is borrowed from the other management types to
    // tell the user what is missing.
    BuildValueAlrovat<&TAlrovat_23_02::Típus>(this, sTípus, sÜgyvezetésKötelező);
}

// ---------------------------------------------------------------------------------------
// Foreign firm and its registering authority, previous seat

TAlrovat_12_01::TAlrovat_12_01(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // This class has the KülföldiCégforma field, so the list with the optional company form is
    // chosen.
    BuildForeignFirmAlrovat(this);
}

TAlrovat_17_01::TAlrovat_17_01(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildForeignFirmAlrovat(this);
}

TAlrovat_22_01::TAlrovat_22_01(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // There is no company form field here, so the shorter list is chosen and the authority follows
    // the firm directly.
    BuildForeignFirmAlrovat(this);
}

TAlrovat_12_02::TAlrovat_12_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The authority is the subject of this sub-entry, so its name and address are direct children.
    BuildAuthorityAlrovat(this);
}

TAlrovat_17_02::TAlrovat_17_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildAuthorityAlrovat(this);
}

TAlrovat_19_02::TAlrovat_19_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The three previous-seat classes have identical fields, which is what lets them share one
    // template.
    BuildPreviousSeatAlrovat(this);
}

TAlrovat_20_07::TAlrovat_20_07(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildPreviousSeatAlrovat(this);
}

TAlrovat_23_01::TAlrovat_23_01(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildPreviousSeatAlrovat(this);
}

// ---------------------------------------------------------------------------------------
// Sports branch

TAlrovat_17_04::TAlrovat_17_04(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The only child has no message and is therefore optional, so an empty sub-entry raises no
    // complaint about a missing child. No change date is in the table, so an element
    // VáltozásIdőpontja would be rejected as left over.
    BuildAlrovatChildren(this, QString(),
                         {TAlrovatField<&TAlrovat_17_04::SportfióktelepMegjelölés>(sSportfióktelepMegjelölés)});
}

} // namespace tv::request
