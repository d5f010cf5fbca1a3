/*
 * Builds the child handlers of three kinds of sub-entry and controls the tax-identifier and
 * birth-date checks of the persons and firms in them. Each constructor passes a table of fields to
 * BuildAlrovatChildren and only then touches the members, which are null until that call has
 * filled them. Later the Adjust methods ask IsNeeded for a yes or no and store it as flags on the
 * person index or firm identifier. Storing flags and re-evaluating are separate steps, so a caller
 * can set the flags without starting a check.
 */
#include "request/Utv4AlrovatKepviselo.h"

#include "request/Utv4PersonTypes.h"

namespace tv::request {

namespace {

// Element names and hints of these sub-entries.
const QString sKépviseletMódja = QStringLiteral("KépviseletMódja");
const QString sMeghatározóAláíró = QStringLiteral("MeghatározóAláíró");
const QString sMásikAláíróNeve = QStringLiteral("MásikAláíróNeve");
const QString sTisztség = QStringLiteral("Tisztség");
const QString sTermészetesSzemély = QStringLiteral("TermészetesSzemély");
const QString sCégmutató = QStringLiteral("Cégmutató");
const QString sCímpéldányCsatolva = QStringLiteral("CímpéldányCsatolva");
const QString sJogviszony = QStringLiteral("Jogviszony");
const QString sVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");
// The element name has no "i" before "Küldött", unlike the member MunkavállalóiKüldött bound to
// it; the XML depends on this spelling.
const QString sMunkavállalóKüldött = QStringLiteral("MunkavállalóKüldött");

const QString sNem = QStringLiteral("nem");

const QString sKépviseletreJogosultakKötelező = QStringLiteral("A képviseletre jogosultak adatainak megadása kötelező.");
const QString sKépviseletMódjaKötelező = QStringLiteral("A képviselet módjának megadása kötelező.");
const QString sTisztségKötelező = QStringLiteral("A tisztség megjelölése kötelező.");
const QString sTermészetesSzemélyKötelező = QStringLiteral("A természetes személy adatainak megadása kötelező.");
const QString sSzületésiIdőKötelező = QStringLiteral("A születési idő megadása kötelező.");

// Passes a null person on as a null index, so that callers need a single test for both cases.
TSzemélymutató *PersonIndexOf(TTermészetesSzemély *Person)
{
    return Person ? Person->Személymutató : nullptr;
}

TCégazonosító *FirmIdOf(TCégmutató *Firm)
{
    return Firm ? Firm->CégAzonosító : nullptr;
}

// "HU" in the address of an auditor's or board member's firm is questioned.
void QuestionHUInFirmAddress(TCégmutató *Firm)
{
    // There are no null tests here, so the firm, its identifier and the address must already
    // exist. The tables therefore call this from the hook of the firm's own field.
    Firm->CégAzonosító->TagoltCím->SetHUAllowed(false);
}

} // namespace

// ---------------------------------------------------------------------------------------

bool IsNeeded(TAlrovat *Alrovat, TNeededRule Rule)
{
    // The two rules differ for a deleted sub-entry in a registration: NotDeleted gives false,
    // Registration gives true. In a change request both give false for it. In other documents an
    // undeleted sub-entry is needed under NotDeleted but not under Registration.
    const bool deleted = Alrovat->IsDeleted();
    switch (Rule) {
    case TNeededRule::NotDeleted:
        return !deleted;
    case TNeededRule::Registration:
        switch (Alrovat->DocumentType()) {
        case dtRegistration:
            return true;
        case dtChange:
            return !deleted;
        default:
            return false;
        }
    }
    // Reached only by a value outside the enumeration, since both rules return above.
    return false;
}

// Verification is switched on whatever the rule says; only the needed flag follows the rule. A
// null person or firm is skipped, and when both are given they get the same answer.
void SetPersonTaxIdFlags(TAlrovat *Alrovat, TNeededRule Rule, TTermészetesSzemély *Person, TCégmutató *Firm)
{
    if (TSzemélymutató *p = PersonIndexOf(Person)) {
        p->SetVerifyTaxID(true);
        p->SetTaxIDNeeded(IsNeeded(Alrovat, Rule));
    }
    if (TCégazonosító *f = FirmIdOf(Firm)) {
        f->SetVerifyTaxID(true);
        f->SetTaxIDNeeded(IsNeeded(Alrovat, Rule));
    }
}

void NotifyPersonTaxIdFlags(TTermészetesSzemély *Person, TCégmutató *Firm)
{
    // The person is told directly, not through its index, because its delivery agents have person
    // indexes to re-evaluate too. The firm is told through its identifier.
    if (Person)
        Person->TaxIdCheckBehaviourChanged();
    if (TCégazonosító *f = FirmIdOf(Firm))
        f->ChildNodeChanged();
}

void AdjustPersonTaxIdNeeded(TAlrovat *Alrovat, TNeededRule Rule, TTermészetesSzemély *Person, TCégmutató *Firm,
                             bool ANotify)
{
    // The flags have to be stored before the notification, otherwise the handlers would
    // re-evaluate with the previous values.
    SetPersonTaxIdFlags(Alrovat, Rule, Person, Firm);
    if (ANotify)
        NotifyPersonTaxIdFlags(Person, Firm);
}

void AdjustPersonIndexTaxIdNeeded(TAlrovat *Alrovat, TNeededRule Rule, TSzemélymutató *PersonIndex, bool ANotify)
{
    // Unlike the person and firm variant, this one does not accept null: PersonIndex is used
    // without a test.
    PersonIndex->SetVerifyTaxID(true);
    PersonIndex->SetTaxIDNeeded(IsNeeded(Alrovat, Rule));
    if (ANotify)
        PersonIndex->ChildNodeChanged();
}

void AdjustPersonIndexBirthdateNeeded(TAlrovat *Alrovat, TNeededRule Rule, TSzemélymutató *PersonIndex,
                                      bool ANotify)
{
    PersonIndex->SetVerifyBirthDate(true);
    PersonIndex->SetBirthDateNeeded(IsNeeded(Alrovat, Rule));
    if (ANotify)
        PersonIndex->ChildNodeChanged();
}

// ---------------------------------------------------------------------------------------

TAlrovat_13::TAlrovat_13(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Each row ties a member to its element name, followed by the message for a mandatory field, a
    // preset value and a hook where the field has them. The hook reads members through its
    // argument, so it relies on its own field having been created.
    BuildAlrovatChildren(
        this, sKépviseletreJogosultakKötelező,
        {
            TAlrovatField<&TAlrovat_13::KépviseletMódja>(sKépviseletMódja, sKépviseletMódjaKötelező),
            TAlrovatField<&TAlrovat_13::MeghatározóAláíró>(sMeghatározóAláíró, QString(), sNem),
            TAlrovatField<&TAlrovat_13::MásikAláíróNeve>(sMásikAláíróNeve),
            TAlrovatField<&TAlrovat_13::Tisztség>(sTisztség, sTisztségKötelező),
            TAlrovatField<&TAlrovat_13::TermészetesSzemély>(
                sTermészetesSzemély, sTermészetesSzemélyKötelező, QString(),
                [](TAlrovat_13 *A) {
                    // A registration needs every representative's birth date.
                    if (A->DocumentType() == dtRegistration)
                        A->TermészetesSzemély->Személymutató->SzületésiIdő->MakeMandatory(sSzületésiIdőKötelező);
                }),
            TAlrovatField<&TAlrovat_13::Cégmutató>(sCégmutató),
            // Written even when left at "nem".
            TAlrovatField<&TAlrovat_13::CímpéldányCsatolva>(sCímpéldányCsatolva, QString(), sNem, nullptr, true),
            TAlrovatField<&TAlrovat_13::Jogviszony>(sJogviszony),
            TAlrovatField<&TAlrovat_13::VáltozásIdőpontja>(sVáltozásIdőpontja),
        });
    // Only verification is switched on here; whether the identifiers are needed is left to
    // AdjustTaxIdNeeded, which depends on the deletion mark.
    TermészetesSzemély->Személymutató->SetVerifyTaxID(true);
    Cégmutató->CégAzonosító->SetVerifyTaxID(true);
}

void TAlrovat_13::AdjustTaxIdNeeded(bool ANotify)
{
    // Person and firm are switched together. For example, once the mark reads "true", IsNeeded
    // gives false, both identifiers stop being needed, and with ANotify both are re-evaluated at
    // once.
    AdjustPersonTaxIdNeeded(this, TNeededRule::NotDeleted, TermészetesSzemély, Cégmutató, ANotify);
}

// Follows the deletion mark and can be called again when it changes, whereas the constructor's
// mandatory birth date is decided once, from the document type at construction.
void TAlrovat_13::AdjustBirthdateNeeded(bool ANotify)
{
    AdjustPersonIndexBirthdateNeeded(this, TNeededRule::NotDeleted, TermészetesSzemély->Személymutató, ANotify);
}

// ---------------------------------------------------------------------------------------

TAlrovat_14::TAlrovat_14(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildAlrovatChildren(this, QString(),
                         {
                             TAlrovatField<&TAlrovat_14::TermészetesSzemély>(sTermészetesSzemély,
                                                                            sTermészetesSzemélyKötelező),
                             TAlrovatField<&TAlrovat_14::Cégmutató>(
                                 sCégmutató, QString(), QString(),
                                 [](TAlrovat_14 *A) { QuestionHUInFirmAddress(A->Cégmutató); }),
                             TAlrovatField<&TAlrovat_14::Jogviszony>(sJogviszony),
                             TAlrovatField<&TAlrovat_14::VáltozásIdőpontja>(sVáltozásIdőpontja),
                         });
    TermészetesSzemély->Személymutató->SetTaxIDNeeded(true);
}

void TAlrovat_14::AdjustTaxIdNeeded(bool ANotify)
{
    // The firm is passed as null, so the tax-identifier flags of an auditor's firm are left
    // untouched by this call.
    AdjustPersonTaxIdNeeded(this, TNeededRule::NotDeleted, TermészetesSzemély, nullptr, ANotify);
}

// ---------------------------------------------------------------------------------------

TAlrovat_15::TAlrovat_15(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    BuildAlrovatChildren(this, QString(),
                         {
                             TAlrovatField<&TAlrovat_15::Cégmutató>(
                                 sCégmutató, QString(), QString(),
                                 [](TAlrovat_15 *A) { QuestionHUInFirmAddress(A->Cégmutató); }),
                             TAlrovatField<&TAlrovat_15::TermészetesSzemély>(sTermészetesSzemély,
                                                                            sTermészetesSzemélyKötelező),
                             TAlrovatField<&TAlrovat_15::MunkavállalóiKüldött>(sMunkavállalóKüldött, QString(), sNem),
                             TAlrovatField<&TAlrovat_15::Jogviszony>(sJogviszony),
                             TAlrovatField<&TAlrovat_15::VáltozásIdőpontja>(sVáltozásIdőpontja),
                         });
    // Has to follow the build call, which creates the person and its index.
    TermészetesSzemély->Személymutató->SetVerifyTaxID(true);
}

void TAlrovat_15::AdjustTaxIdNeeded(bool ANotify)
{
    // As with auditors, only the person is adjusted; the member's firm keeps its flags.
    AdjustPersonTaxIdNeeded(this, TNeededRule::NotDeleted, TermészetesSzemély, nullptr, ANotify);
}

} // namespace tv::request
