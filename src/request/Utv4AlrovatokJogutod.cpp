/*
 * Ties the sub-entries' child handlers to their element names and adds the checks that one element
 * cannot decide alone. Constructors fill the child pointers through one field list, where a
 * message goes with a required element. Sections 16, 22, 63 and 64 also override two hooks:
 * DoQueryState turns an otherwise good entry into an error when its identifiers do not fit
 * together, and DoCheckWarning adds a warning when a conflict flag is set. Sections 22 and 64
 * first adjust mandatory flags from what is filled in, so their base query has to come after that
 * step.
 */
#include "request/Utv4AlrovatokJogutod.h"

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"
#include "request/Utv4RequestGlobals.h"


namespace tv::request {

namespace {

// Element names.
const QString nJogutódlásTípus = QStringLiteral("JogutódlásTípus");
// Sections 63 and 64 use this type element where sections 16 and 22 use the plain one above.
const QString nTőkeegyesítőJogutódlásTípus = QStringLiteral("TőkeegyesítőJogutódlásTípus");
const QString nCégjegyzékszám = QStringLiteral("Cégjegyzékszám");
const QString nEUID = QStringLiteral("EUID");
const QString nNincsEUID = QStringLiteral("NincsEUID");
const QString nJogelődElnevezése = QStringLiteral("JogelődElnevezése");
const QString nJogutódElnevezése = QStringLiteral("JogutódElnevezése");
const QString nKülföldiNyilvántartásiSzám = QStringLiteral("KülföldiNyilvántartásiSzám");
const QString nKülföldiNyilvántartóHatóságNeve = QStringLiteral("KülföldiNyilvántartóHatóságNeve");
const QString nTársaságElnevezése = QStringLiteral("TársaságElnevezése");
const QString nTársaságiForma = QStringLiteral("TársaságiForma");
const QString nTagoltCím = QStringLiteral("TagoltCím");
const QString nÁtalakulásDátuma = QStringLiteral("ÁtalakulásDátuma");
const QString nNév = QStringLiteral("Név");
const QString nSzámjel = QStringLiteral("Számjel");
const QString nElhatározásDátuma = QStringLiteral("ElhatározásDátuma");
const QString nVégelszámolásKezdete = QStringLiteral("VégelszámolásKezdete");
const QString nVégelszámolásVége = QStringLiteral("VégelszámolásVége");
const QString nTovábbiakbanNemEgyszerűsített = QStringLiteral("TovábbiakbanNemEgyszerűsített");
const QString nFennmarad = QStringLiteral("Fennmarad");

// Messages.
const QString mJogutódlásTípus = QStringLiteral("A jogutódlás típusának megadása kötelező.");
const QString mTőkeegyesítőJogutódlásTípus = QStringLiteral("A tőkeegyesítő jogutódlás típusának megadása kötelező.");
const QString mCégjegyzékszám = QStringLiteral("A cégjegyzékszám kitöltése kötelező.");
const QString mCím = QStringLiteral("A cím kitöltése kötelező.");
const QString mKülföldiSzám = QStringLiteral("A külföldi nyilvántartási szám kitöltése kötelező.");
const QString mKülföldiHatóság = QStringLiteral("A külföldi nyilvántartási hatóság megnevezése kötelező.");
const QString mTársaságElnevezése = QStringLiteral("A társaság elnevezésének megadása kötelező.");
const QString mTársaságiForma = QStringLiteral("A társaság formájának megadása kötelező.");
// One text serves both ways the choice can fail: neither the EUID nor the absence mark is given,
// or both are.
const QString mEUID = QStringLiteral("Az EUID megadása kötelező vagy annak hiánya jelölendő.");
const QString mKülföldiEgyütt =
    QStringLiteral("A külföldi nyilvántartási számot és a külföldi hatóság\r\nmegnevezését együttesen kell megadni.");
// Sections 16 and 63 show this same text, each from its own flag, so the user meets the conflict
// on whichever side is open. The successor text below does the same for 22 and 64.
const QString mJogelődConflict = QStringLiteral(
    "A kérelem egyszerre tartalmaz belföldi jogelőd (16. rovat) és külföldi jogelőd (63. rovat) adatokat.");
const QString mJogutódConflict = QStringLiteral(
    "A kérelem egyszerre tartalmaz belföldi jogutód (22. rovat) és külföldi jogutód (64. rovat) adatokat.");

// Exactly one of the EUID and the mark that there is none is given.
bool SingleEUIDChoice(TtvNodeHandler *EUID, TtvNodeHandler *NincsEUID)
{
    // With only the EUID filled the pair is (true, false) and passes; (true, true) and (false,
    // false) both fail.
    return IsSingleChoice(true, {EUID->Changed(), NincsEUID->Changed()});
}

// Sets a child's mandatory flag and message from a check. Its new state must reach the
// sub-entry and the view, but not while states are being computed: the report waits for
// the running computation, whose outermost read then computes again.
void SetMandatoryFromCheck(TtvNodeHandler *Child, bool Needed, const QString &Message)
{
    // The message is set before the flag is compared, so it follows the check even when the flag
    // stays as it was. A check that no longer applies clears it.
    Child->SetMandatoryMessage(Needed ? Message : QString());
    // Without this early return every state query would report a change, and each report would ask
    // for another computation.
    if (Child->Mandatory() == Needed)
        return;
    Child->SetMandatory(Needed);
    TtvDocument *doc = Child->OwnerDocument();
    // Without a document there is no computation to wait for, so the change is reported at once.
    if (!doc) {
        Child->ChildNodeChanged();
        return;
    }
    // The call may run after the child has been destroyed, so it holds a guarded pointer and tests
    // it instead of keeping the raw one.
    doc->AfterStateComputation([child = THandlerPointer<TtvNodeHandler>(Child)] {
        if (child)
            child->ChildNodeChanged();
    });
}

// The warning of a sub-entry whose section and its cross-border (or domestic) counterpart
// are both filled.
void CheckConflict(TAlrovat *Alrovat, bool Conflict, const QString &Message)
{
    // Only an entry that is still OK is changed, so an error or a warning already set keeps its
    // own, more specific text.
    if (Conflict && Alrovat->State() == tvsOK) {
        Alrovat->SetState(tvsWarning);
        Alrovat->SetStateString(Message);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// Section 16

TAlrovat_16::TAlrovat_16(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_16;
    // The registration number is required from the start here, while section 22 leaves it to a
    // check. The EUID and its absence mark carry no message of their own because either one may be
    // empty; DoQueryState judges them as a pair.
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::JogutódlásTípus>(nJogutódlásTípus, mJogutódlásTípus),
            TAlrovatField<&C::Cégjegyzékszám>(nCégjegyzékszám, mCégjegyzékszám),
            TAlrovatField<&C::EUID>(nEUID),
            TAlrovatField<&C::NincsEUID>(nNincsEUID),
            TAlrovatField<&C::JogelődElnevezése>(nJogelődElnevezése,
                                                 QStringLiteral("A jogelőd elnevezésének kitöltése kötelező.")),
            TAlrovatField<&C::TagoltCím>(nTagoltCím, mCím),
            TAlrovatField<&C::ÁtalakulásDátuma>(nÁtalakulásDátuma),
        });
}

// The base query comes first and the EUID pair is judged only if it leaves the entry OK, so a
// missing required element is reported ahead of the pair.
void TAlrovat_16::DoQueryState()
{
    TAlrovat::DoQueryState();
    if (State() == tvsOK && !SingleEUIDChoice(EUID, NincsEUID)) {
        SetState(tvsError);
        SetStateString(mEUID);
    }
}

// The conflict test follows the base check because it yields to any state that check has set.
void TAlrovat_16::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    CheckConflict(this, JogelődConflict16, mJogelődConflict);
}

// ---------------------------------------------------------------------------------------
// Section 18

TAlrovat_18::TAlrovat_18(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_18;
    // Both elements are required and do not depend on each other, so this section needs no check
    // beyond its field list.
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::Név>(nNév, QStringLiteral("A megnevezés megadása kötelező.")),
                                TAlrovatField<&C::Számjel>(nSzámjel,
                                                           QStringLiteral("A kamarai számjel megadása kötelező.")),
                            });
}

// ---------------------------------------------------------------------------------------
// Section 22

TAlrovat_22::TAlrovat_22(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_22;
    // Unlike in section 16, a successor can be entered by name and address alone, without any
    // registration data.
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::JogutódlásTípus>(nJogutódlásTípus, mJogutódlásTípus),
            TAlrovatField<&C::Cégjegyzékszám>(nCégjegyzékszám), // mandatory by the check
            TAlrovatField<&C::EUID>(nEUID),
            TAlrovatField<&C::NincsEUID>(nNincsEUID),
            TAlrovatField<&C::JogutódElnevezése>(nJogutódElnevezése,
                                                 QStringLiteral("A jogutód elnevezésének kitöltése kötelező.")),
            TAlrovatField<&C::TagoltCím>(nTagoltCím, mCím),
            TAlrovatField<&C::ÁtalakulásDátuma>(nÁtalakulásDátuma),
        });
}

void TAlrovat_22::DoQueryState()
{
    // A successor named by its EUID (or by the mark that it has none) is a Hungarian
    // company: its registration number must be given too.
    SetMandatoryFromCheck(Cégjegyzékszám, EUID->Changed() || NincsEUID->Changed(), mCégjegyzékszám);
    // The base query must run after the mandatory flag is settled, or it would judge the
    // registration number by the flag of the previous query.
    TAlrovat::DoQueryState();
    // This is the other half of the rule above: an EUID or its mark calls for the number, and the
    // number calls for exactly one of the two. A number alone therefore ends with the EUID
    // message, while an entry with none of the three passes.
    if (State() == tvsOK && Cégjegyzékszám->Changed() && !SingleEUIDChoice(EUID, NincsEUID)) {
        SetState(tvsError);
        SetStateString(mEUID);
    }
}

// Works as in section 16, with the successor flag and text; section 64 is the opposite side.
void TAlrovat_22::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    CheckConflict(this, JogutódConflict22, mJogutódConflict);
}

// ---------------------------------------------------------------------------------------
// Sections 25 and 26

TAlrovat_25::TAlrovat_25(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_25;
    // The date of the decision is the only element, and it is required.
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::ElhatározásDátuma>(
                nElhatározásDátuma, QStringLiteral("A megszűnés elhatározásának keltét kötelező kitölteni.")),
        });
}

// The start date is required, but the end date is optional, so a liquidation still in progress can
// be entered.
TAlrovat_26::TAlrovat_26(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_26;
    // Default text of the two yes-or-no elements below. They take no message, since they begin
    // with an answer.
    const QString nem = QStringLiteral("nem");
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::VégelszámolásKezdete>(nVégelszámolásKezdete,
                                                    QStringLiteral("A végelszámolás kezdetének megadása kötelező.")),
            TAlrovatField<&C::VégelszámolásVége>(nVégelszámolásVége),
            TAlrovatField<&C::TovábbiakbanNemEgyszerűsített>(nTovábbiakbanNemEgyszerűsített, QString(), nem),
            TAlrovatField<&C::Fennmarad>(nFennmarad, QString(), nem),
        });
}

// ---------------------------------------------------------------------------------------
// Section 63

TAlrovat_63::TAlrovat_63(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_63;
    // The registration number and the two foreign registry elements have no message here and are
    // never made mandatory by a check, unlike in section 64. The foreign pair is only tested for
    // being complete.
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::TőkeegyesítőJogutódlásTípus>(nTőkeegyesítőJogutódlásTípus, mTőkeegyesítőJogutódlásTípus),
            TAlrovatField<&C::Cégjegyzékszám>(nCégjegyzékszám),
            TAlrovatField<&C::EUID>(nEUID),
            TAlrovatField<&C::NincsEUID>(nNincsEUID),
            TAlrovatField<&C::KülföldiNyilvántartásiSzám>(nKülföldiNyilvántartásiSzám),
            TAlrovatField<&C::KülföldiNyilvántartóHatóságNeve>(nKülföldiNyilvántartóHatóságNeve),
            TAlrovatField<&C::TársaságElnevezése>(nTársaságElnevezése, mTársaságElnevezése),
            TAlrovatField<&C::TagoltCím>(nTagoltCím, mCím),
            TAlrovatField<&C::TársaságiForma>(nTársaságiForma, mTársaságiForma),
            TAlrovatField<&C::ÁtalakulásDátuma>(nÁtalakulásDátuma),
        });
}

// Two rules are tested in turn and only the first failure is shown. The EUID choice applies to
// every entry that passes the base query, whether or not a registration number is given.
void TAlrovat_63::DoQueryState()
{
    TAlrovat::DoQueryState();
    if (State() != tvsOK)
        return;
    if (!SingleEUIDChoice(EUID, NincsEUID)) {
        SetState(tvsError);
        SetStateString(mEUID);
    } else if (KülföldiNyilvántartásiSzám->Changed() != KülföldiNyilvántartóHatóságNeve->Changed()) {
        // The two foreign elements must be both filled or both empty. A number without an
        // authority compares true with false and fails; two empty ones are equal and pass.
        SetState(tvsError);
        SetStateString(mKülföldiEgyütt);
    }
}

// Counterpart of the warning in section 16, driven by this section's own flag.
void TAlrovat_63::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    CheckConflict(this, JogelődConflict63, mJogelődConflict);
}

// ---------------------------------------------------------------------------------------
// Section 64

TAlrovat_64::TAlrovat_64(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_64;
    // The foreign registry elements stand before the EUID in this list, whereas section 63 has
    // them after it.
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::TőkeegyesítőJogutódlásTípus>(nTőkeegyesítőJogutódlásTípus, mTőkeegyesítőJogutódlásTípus),
            // The next three are mandatory by the check.
            TAlrovatField<&C::Cégjegyzékszám>(nCégjegyzékszám),
            TAlrovatField<&C::KülföldiNyilvántartásiSzám>(nKülföldiNyilvántartásiSzám),
            TAlrovatField<&C::KülföldiNyilvántartóHatóságNeve>(nKülföldiNyilvántartóHatóságNeve),
            TAlrovatField<&C::EUID>(nEUID),
            TAlrovatField<&C::NincsEUID>(nNincsEUID),
            TAlrovatField<&C::TársaságElnevezése>(nTársaságElnevezése, mTársaságElnevezése),
            TAlrovatField<&C::TagoltCím>(nTagoltCím, mCím),
            TAlrovatField<&C::TársaságiForma>(nTársaságiForma, mTársaságiForma),
            TAlrovatField<&C::ÁtalakulásDátuma>(nÁtalakulásDátuma),
        });
}

void TAlrovat_64::DoQueryState()
{
    // Four elements can start the requirement. The registration number is not among them: given
    // alone, it makes nothing else mandatory and leads only to the EUID test at the end.
    const bool needed = KülföldiNyilvántartásiSzám->Changed() || KülföldiNyilvántartóHatóságNeve->Changed()
                     || EUID->Changed() || NincsEUID->Changed();
    if (needed) {
        // One trigger makes all three mandatory, each with its own message. If only the EUID is
        // filled, the registration number, the foreign number and the authority are all asked for.
        SetMandatoryFromCheck(Cégjegyzékszám, true, mCégjegyzékszám);
        SetMandatoryFromCheck(KülföldiNyilvántartásiSzám, true, mKülföldiSzám);
        SetMandatoryFromCheck(KülföldiNyilvántartóHatóságNeve, true, mKülföldiHatóság);
    } else {
        // Once the last trigger is emptied the three flags and messages are withdrawn, so the
        // entry is not held to data it no longer needs.
        SetMandatoryFromCheck(KülföldiNyilvántartóHatóságNeve, false, QString());
        SetMandatoryFromCheck(KülföldiNyilvántartásiSzám, false, QString());
        SetMandatoryFromCheck(Cégjegyzékszám, false, QString());
    }
    // Runs on the flags just set, as in section 22.
    TAlrovat::DoQueryState();
    // A foreign number and authority with a registration number still need the EUID or its mark.
    // If the number is missing, this test is skipped and the base query's result stands.
    if (State() == tvsOK && Cégjegyzékszám->Changed() && !SingleEUIDChoice(EUID, NincsEUID)) {
        SetState(tvsError);
        SetStateString(mEUID);
    }
}

// Counterpart of the warning in section 22, driven by this section's own flag.
void TAlrovat_64::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    CheckConflict(this, JogutódConflict64, mJogutódConflict);
}

} // namespace tv::request
