/*
 * Builds the sub-entries that list members, owners and pledges in the company-form sections and
 * applies the rules that span several of their children. A member constructor calls
 * BuildTagChildren of its base, which calls CreateTagChild for each child the class declares; that
 * function picks the type, name and default from the TagChildren table. The sole-proprietorship
 * owner, the independent bailiff and the two pledge classes pass their own field lists to
 * BuildAlrovatChildren instead. Once the children exist, the Adjust methods set tax-identifier and
 * birth-date requirements on the persons and firms, and the state checks turn an OK or warning
 * state into an error when a combination or format is wrong.
 */
#include "request/Utv4AlrovatokTag.h"

#include "core/model/UDocUtils.h"

#include <QRegularExpression>

namespace tv::request {

namespace {

// Element names and hints of these sub-entries.
const QString sCsatlakozásIdőpontja = QStringLiteral("CsatlakozásIdőpontja");
const QString sFelelősségKorlátozása = QStringLiteral("FelelősségKorlátozása");
const QString sSzavazatiJogMértéke = QStringLiteral("SzavazatiJogMértéke");
const QString sTermészetesSzemély = QStringLiteral("TermészetesSzemély");
const QString sKözjegyzőTagokAdatai = QStringLiteral("KözjegyzőTagokAdatai");
const QString sCégmutató = QStringLiteral("Cégmutató");
const QString sKözösKépviselő = QStringLiteral("KözösKépviselő");
const QString sJogviszony = QStringLiteral("Jogviszony");
const QString sVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");
const QString sBizalmiVagyonkezelő = QStringLiteral("BizalmiVagyonkezelő");
const QString sEgyéniVállalkozóiNyilvántartásiSzám = QStringLiteral("EgyéniVállalkozóiNyilvántartásiSzám");
const QString sSzemélymutató = QStringLiteral("Személymutató");
const QString sKézbesítésiMegbízott = QStringLiteral("KézbesítésiMegbízott");
const QString sEgyéniCégTagja = QStringLiteral("EgyéniCégTagja");
const QString sSzavazatiJogTerjedelme = QStringLiteral("SzavazatiJogTerjedelme");
const QString sSzolgálatiHely = QStringLiteral("SzolgálatiHely");
const QString sZálogkötelezett = QStringLiteral("Zálogkötelezett");
const QString sZálogjogosult = QStringLiteral("Zálogjogosult");
const QString sÖsszeg = QStringLiteral("Összeg");
const QString sPénznem = QStringLiteral("Pénznem");
const QString sÜzletrésztTerhelőTilalomTípus = QStringLiteral("ÜzletrésztTerhelőTilalomTípus");

// Hungarian for "no", the default of KözösKépviselő and BizalmiVagyonkezelő. The child table
// stores its address, so it has to stay an object with static lifetime.
const QString sNem = QStringLiteral("nem");

const QString sTermészetesSzemélyKötelező = QStringLiteral("A természetes személy adatainak megadása kötelező.");
const QString sSzületésiIdőKötelező = QStringLiteral("A születési idő megadása kötelező.");
const QString sEgyéniCégTagjaKötelező = QStringLiteral("Az egyéni cég tagjának kiválasztása kötelező.");
const QString sSzavazatiJogTerjedelmeKötelező = QStringLiteral("A szavazati jog terjedelmének megadása kötelező.");
const QString sSzolgálatiHelyKötelező = QStringLiteral("A szolgálati hely megadása kötelező.");
const QString sZálogkötelezettKötelező = QStringLiteral("A zálogkötelezett adatainak kitöltése kötelező.");
const QString sZálogjogosultKötelező = QStringLiteral("A zálogjogosult adatainak kitöltése kötelező.");

const QString sSzemélyVagyCég =
    QStringLiteral("Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező.");
const QString sÖsszegPénznemEgyütt = QStringLiteral("Az összeg és a pénznem csak együttesen adható meg.");
const QString sSzavazatiJogTerjedelmeHibás = QStringLiteral("A szavazati jog terjedelmének formátuma hibás.");

// Guards the checks below: they may replace only these two states, so an error found earlier keeps
// its own hint.
bool OKOrWarning(TtvState State)
{
    return State == tvsOK || State == tvsWarning;
}

// Overwrites both state and hint without looking at the old ones, so callers test OKOrWarning
// first.
void SetError(TtvNodeHandler *Handler, const QString &Hint)
{
    Handler->SetState(tvsError);
    Handler->SetStateString(Hint);
}

// A registration needs the birth date of the person made mandatory with its element.
void MakeBirthDateMandatoryInRegistration(TAlrovat *Owner, TSzemélymutató *PersonIndex)
{
    // The document type is read while the children are being built. For other document types the
    // birth date is left as its constructor set it.
    if (Owner->DocumentType() == dtRegistration)
        PersonIndex->SzületésiIdő->MakeMandatory(sSzületésiIdőKötelező);
}

// A whole per cent from 0 to 100, digits only.
bool IsWholePercent(const QString &Text)
{
    // With at most three digits the conversion to int cannot overflow. "100" passes and "007"
    // counts as 7; "101" fits the pattern but fails the comparison; an empty text, "-5" and "12.5"
    // fail the pattern. The expression is static, so it is built once, on the first call.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    return digits.match(Text).hasMatch() && Text.toInt() <= 100;
}

// One child of the member set: its element name, its handler and its default.
struct TTagChildRow
{
    // Name is a reference and DefaultValue a pointer to the strings above, not copies. A null
    // DefaultValue means that no default is set on the new child.
    const QString &Name;
    TtvParentedNodeHandler *(*Create)(TAlrovat *Owner, const QString &Name, int &Position);
    const QString *DefaultValue;
};

// Gives constructors of different handler types one function signature, so that they fit in the
// table. Position is passed on by reference, so successive children work on the caller's one
// counter.
template<class T>
TtvParentedNodeHandler *CreateAs(TAlrovat *Owner, const QString &Name, int &Position)
{
    return new T(Owner, Name, Position);
}

// Indexed by TTagChild.
const TTagChildRow TagChildren[] = {
    {sCsatlakozásIdőpontja, CreateAs<TDátum>, nullptr},
    {sFelelősségKorlátozása, CreateAs<TtvParentedNodeHandler>, nullptr},
    {sSzavazatiJogMértéke, CreateAs<TtvParentedNodeHandler>, nullptr},
    {sTermészetesSzemély, CreateAs<TTermészetesSzemély>, nullptr},
    {sKözjegyzőTagokAdatai, CreateAs<TKözjegyzőTagokAdatai>, nullptr},
    {sCégmutató, CreateAs<TCégmutató>, nullptr},
    {sKözösKépviselő, CreateAs<TtvParentedNodeHandler>, &sNem},
    {sJogviszony, CreateAs<TJogviszony>, nullptr},
    {sVáltozásIdőpontja, CreateAs<TVáltozásIdőpontja>, nullptr},
    {sBizalmiVagyonkezelő, CreateAs<TtvParentedNodeHandler>, &sNem},
    {sEgyéniVállalkozóiNyilvántartásiSzám, CreateAs<TEgyéniVállalkozóiNyilvántartásiSzám>, nullptr},
};
// The last enumerator has the value 10, so the table must have 11 rows. This catches a missing or
// surplus row, but not two swapped ones, and it works only while that enumerator stays last.
static_assert(std::size(TagChildren) == size_t(TTagChild::EgyéniVállalkozóiNyilvántartásiSzám) + 1);

// Tax-identifier and birth-date rules of a pledge: the pledgor's, then the pledgee's.
void AdjustPledgeTaxIdNeeded(TAlrovat *Owner, TZálogkötelezett *Pledgor, TZálogjogosult *Pledgee, bool ANotify)
{
    // The flags of both parties are set before anything is notified, so a handler that
    // re-evaluates on the first notification already finds the new values at the pledgor and the
    // pledgee.
    SetPersonTaxIdFlags(Owner, TNeededRule::Registration, Pledgor->TermészetesSzemély, Pledgor->Cégmutató);
    SetPersonTaxIdFlags(Owner, TNeededRule::Registration, Pledgee->TermészetesSzemély, Pledgee->Cégmutató);
    if (ANotify) {
        NotifyPersonTaxIdFlags(Pledgor->TermészetesSzemély, Pledgor->Cégmutató);
        NotifyPersonTaxIdFlags(Pledgee->TermészetesSzemély, Pledgee->Cégmutató);
    }
}

void AdjustPledgeBirthdateNeeded(TAlrovat *Owner, TZálogkötelezett *Pledgor, TZálogjogosult *Pledgee, bool ANotify)
{
    // Here ANotify is handed on to each call, so the pledgor is dealt with before the pledgee is
    // touched.
    AdjustPersonIndexBirthdateNeeded(Owner, TNeededRule::Registration, Pledgor->TermészetesSzemély->Személymutató,
                                     ANotify);
    AdjustPersonIndexBirthdateNeeded(Owner, TNeededRule::Registration, Pledgee->TermészetesSzemély->Személymutató,
                                     ANotify);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Member sub-entries

namespace detail {

// The enumerator is the row index: KözösKépviselő is 6 and yields a plain handler with the default
// "nem". The caller, TTagAlrovat::Build, casts the result to the type of the declared field with
// an unchecked static_cast, so the type in a row must match that field in every class that
// declares it.
TtvParentedNodeHandler *CreateTagChild(TAlrovat *Owner, TTagChild Child, int &Position, unsigned Flags)
{
    const TTagChildRow &row = TagChildren[size_t(Child)];
    TtvParentedNodeHandler *h = row.Create(Owner, row.Name, Position);
    if (row.DefaultValue)
        h->SetDefaultValue(*row.DefaultValue);
    // Flags matter for this child alone. The cast holds because the table row of
    // TermészetesSzemély creates exactly that type.
    if (Child == TTagChild::TermészetesSzemély) {
        auto *person = static_cast<TTermészetesSzemély *>(h);
        if ((Flags & tfBirthDateInRegistration) != 0)
            MakeBirthDateMandatoryInRegistration(Owner, person->Személymutató);
        // Unlike the birth date, this does not depend on the document type.
        if ((Flags & tfPersonMandatory) != 0)
            person->MakeMandatory(sTermészetesSzemélyKötelező);
    }
    return h;
}

// A child counts as given when it reports Changed(). Giving only the person or only the firm is
// accepted; both or neither is the error case. The shared base calls this before
// TAlrovat::DoQueryState, so the state tested here is the one from before the base class's own
// evaluation.
void CheckPersonOrFirm(TAlrovat *Owner, TTermészetesSzemély *Person, TCégmutató *Firm)
{
    if (OKOrWarning(Owner->State()) && !IsSingleChoice(true, {Person->Changed(), Firm->Changed()}))
        SetError(Owner, sSzemélyVagyCég);
}

} // namespace detail

TAlrovat_03_01::TAlrovat_03_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    // This has to run in the body of the member class's constructor, not in the base constructor:
    // the "= nullptr" initialisers of the fields run after the base is constructed and would wipe
    // the pointers. The same holds for the member constructors that follow.
    BuildTagChildren();
}

TAlrovat_06_01::TAlrovat_06_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_06_02::TAlrovat_06_02(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_07_01::TAlrovat_07_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_08_01::TAlrovat_08_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_09_01::TAlrovat_09_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    // An example of the selection: this class declares eight of the eleven children, so the rows
    // 2, 3, 5, 6, 7, 8, 9 and 10 are created in that order, whatever the order of the field
    // declarations.
    BuildTagChildren();
}

TAlrovat_09_03::TAlrovat_09_03(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_10_01::TAlrovat_10_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_12_03::TAlrovat_12_03(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_16_02::TAlrovat_16_02(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    // The class has no Cégmutató field, so the base skips that child, and AdjustTaxIdNeeded passes
    // a null firm. The flags tfPersonOrFirm and tfTaxIdFirm both need the field and cannot be used
    // here.
    BuildTagChildren();
}

TAlrovat_17_03::TAlrovat_17_03(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_18_01::TAlrovat_18_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_19_01::TAlrovat_19_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_20_01::TAlrovat_20_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_21_01::TAlrovat_21_01(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

TAlrovat_22_02::TAlrovat_22_02(TRovat *ParentRovat, int &Position) : TTagAlrovat(ParentRovat, Position)
{
    BuildTagChildren();
}

// ---------------------------------------------------------------------------------------
// TAlrovat_11_01

TAlrovat_11_01::TAlrovat_11_01(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildAlrovatChildren(
        this, QString(),
        {
            TAlrovatField<&TAlrovat_11_01::Személymutató>(
                sSzemélymutató, sTermészetesSzemélyKötelező, QString(),
                [](TAlrovat_11_01 *A) {
                    // This setup uses the Személymutató field, so the field must be assigned
                    // before it runs.
                    MakeBirthDateMandatoryInRegistration(A, A->Személymutató);
                    // The person index may outlive this sub-entry while a document is freed.
                    THandlerPointer<TAlrovat_11_01> self(A);
                    A->Személymutató->SetAfterTaxIDNeededChanged([self](TtvNodeHandler *) {
                        if (self)
                            self->OwnerTaxIDNeededChanged();
                    });
                    A->Személymutató->SetAfterVerifyTaxIDChanged([self](TtvNodeHandler *) {
                        if (self)
                            self->OwnerVerifyTaxIDChanged();
                    });
                }),
            TAlrovatField<&TAlrovat_11_01::KézbesítésiMegbízott>(sKézbesítésiMegbízott),
            TAlrovatField<&TAlrovat_11_01::EgyéniCégTagja>(sEgyéniCégTagja, sEgyéniCégTagjaKötelező),
            TAlrovatField<&TAlrovat_11_01::EgyéniVállalkozóiNyilvántartásiSzám>(sEgyéniVállalkozóiNyilvántartásiSzám),
            TAlrovatField<&TAlrovat_11_01::VáltozásIdőpontja>(sVáltozásIdőpontja),
        });
}

void TAlrovat_11_01::OwnerTaxIDNeededChanged()
{
    // The delivery agent comes after the person index in the child list, so its field can still be
    // null when the owner's flag changes during building.
    if (KézbesítésiMegbízott)
        KézbesítésiMegbízott->Személymutató->SetTaxIDNeeded(Személymutató->TaxIDNeeded());
}

void TAlrovat_11_01::OwnerVerifyTaxIDChanged()
{
    if (KézbesítésiMegbízott)
        KézbesítésiMegbízott->Személymutató->SetVerifyTaxID(Személymutató->VerifyTaxID());
}

void TAlrovat_11_01::AdjustTaxIdNeeded(bool ANotify)
{
    // The owner's flags must be settled first, because the two calls below copy them to the
    // delivery agent.
    AdjustPersonIndexTaxIdNeeded(this, TNeededRule::Registration, Személymutató, ANotify);
    // The owner's setters report only a new value, and the agent starts out needing its
    // tax identifier while the owner does not: copy both flags so the agent follows even
    // when the owner's flags kept their values.
    OwnerTaxIDNeededChanged();
    OwnerVerifyTaxIDChanged();
    // The adjustment above was given the owner's person index only, so the agent is told to
    // re-evaluate here, after both of its flags are in place.
    if (ANotify)
        KézbesítésiMegbízott->Személymutató->ChildNodeChanged();
}

void TAlrovat_11_01::AdjustBirthdateNeeded(bool ANotify)
{
    // Only the owner is adjusted; the delivery agent follows the owner in the tax flags, not in
    // the birth date.
    AdjustPersonIndexBirthdateNeeded(this, TNeededRule::Registration, Személymutató, ANotify);
}

// ---------------------------------------------------------------------------------------
// TAlrovat_18_02

TAlrovat_18_02::TAlrovat_18_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildAlrovatChildren(
        this, QString(),
        {
            TAlrovatField<&TAlrovat_18_02::Személymutató>(sSzemélymutató, sTermészetesSzemélyKötelező),
            TAlrovatField<&TAlrovat_18_02::SzavazatiJogTerjedelme>(sSzavazatiJogTerjedelme,
                                                                  sSzavazatiJogTerjedelmeKötelező),
            TAlrovatField<&TAlrovat_18_02::SzolgálatiHely>(sSzolgálatiHely, sSzolgálatiHelyKötelező),
            TAlrovatField<&TAlrovat_18_02::Jogviszony>(sJogviszony),
            TAlrovatField<&TAlrovat_18_02::VáltozásIdőpontja>(sVáltozásIdőpontja),
        });
}

void TAlrovat_18_02::AdjustTaxIdNeeded(bool ANotify)
{
    AdjustPersonIndexTaxIdNeeded(this, TNeededRule::Registration, Személymutató, ANotify);
}

void TAlrovat_18_02::DoQueryState()
{
    // The base evaluation runs first, so a more basic error keeps its hint. The format is tested
    // only on a changed value, so an untouched field is not reported as malformed: "45" passes,
    // while "45%" gets the format error.
    TAlrovat::DoQueryState();
    if (OKOrWarning(State()) && SzavazatiJogTerjedelme->Changed()
        && !IsWholePercent(SzavazatiJogTerjedelme->XMLNode().Text()))
        SetError(this, sSzavazatiJogTerjedelmeHibás);
}

// ---------------------------------------------------------------------------------------
// Pledges

TAlrovat_09_02::TAlrovat_09_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildAlrovatChildren(
        this, QString(),
        {
            TAlrovatField<&TAlrovat_09_02::Zálogkötelezett>(sZálogkötelezett, sZálogkötelezettKötelező),
            TAlrovatField<&TAlrovat_09_02::Zálogjogosult>(sZálogjogosult, sZálogjogosultKötelező),
            TAlrovatField<&TAlrovat_09_02::Összeg>(sÖsszeg),
            TAlrovatField<&TAlrovat_09_02::Pénznem>(sPénznem),
            TAlrovatField<&TAlrovat_09_02::ÜzletrésztTerhelőTilalomTípus>(sÜzletrésztTerhelőTilalomTípus),
            TAlrovatField<&TAlrovat_09_02::VáltozásIdőpontja>(sVáltozásIdőpontja),
        });
}

void TAlrovat_09_02::AdjustTaxIdNeeded(bool ANotify)
{
    // Reaches the persons and firms through both pointers, so it may be called only after the
    // constructor has built the children.
    AdjustPledgeTaxIdNeeded(this, Zálogkötelezett, Zálogjogosult, ANotify);
}

void TAlrovat_09_02::AdjustBirthdateNeeded(bool ANotify)
{
    AdjustPledgeBirthdateNeeded(this, Zálogkötelezett, Zálogjogosult, ANotify);
}

void TAlrovat_09_02::DoQueryState()
{
    // The inequality is true when just one of the two is given: an amount of 500 without a
    // currency is an error, while both or neither pass. In contrast to TAlrovat_18_02, this check
    // comes before the base evaluation.
    if (OKOrWarning(State()) && Összeg->Changed() != Pénznem->Changed())
        SetError(this, sÖsszegPénznemEgyütt);
    TAlrovat::DoQueryState();
}

TAlrovat_09_04::TAlrovat_09_04(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // There is no amount or currency here, so the class needs no state check of its own for the
    // pair.
    BuildAlrovatChildren(
        this, QString(),
        {
            TAlrovatField<&TAlrovat_09_04::Zálogkötelezett>(sZálogkötelezett, sZálogkötelezettKötelező),
            TAlrovatField<&TAlrovat_09_04::Zálogjogosult>(sZálogjogosult, sZálogjogosultKötelező),
            TAlrovatField<&TAlrovat_09_04::ÜzletrésztTerhelőTilalomTípus>(sÜzletrésztTerhelőTilalomTípus),
            TAlrovatField<&TAlrovat_09_04::VáltozásIdőpontja>(sVáltozásIdőpontja),
        });
}

void TAlrovat_09_04::AdjustTaxIdNeeded(bool ANotify)
{
    // Uses the same helper as TAlrovat_09_02, so a change to the pledge rules there affects both
    // kinds of pledge.
    AdjustPledgeTaxIdNeeded(this, Zálogkötelezett, Zálogjogosult, ANotify);
}

void TAlrovat_09_04::AdjustBirthdateNeeded(bool ANotify)
{
    AdjustPledgeBirthdateNeeded(this, Zálogkötelezett, Zálogjogosult, ANotify);
}

} // namespace tv::request
