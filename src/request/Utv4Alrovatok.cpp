/*
 * Builds the handlers of section 1 and of the sub-entries of sections 2, 5 and 8 to 11, and adds
 * content checks to sections 2, 9 and 11. Each constructor runs its base constructor first; then,
 * except in section 5, whose children come from the base class, it hands a table of fields to the
 * shared builder, which fills the member pointers. The checks read those pointers without testing
 * them, so they rely on a finished constructor. They set a state and its message text as a pair
 * and do not replace a state other than OK or warning.
 */
#include "request/Utv4Alrovatok.h"

#include "core/codelists/Utv4TEAORList.h"
#include "request/Utv4RequestGlobals.h"

namespace tv::request {

namespace {

// Element names and hints of these sub-entries.
const QString sAlrovat = QStringLiteral("Alrovat");
// XML names are case-sensitive, so the spelling, accents and capitals here have to stay exactly as
// the schema has them.
const QString sCégformaMegnevezés = QStringLiteral("CégformaMegnevezés");
const QString sNév = QStringLiteral("Név");
const QString sKormányhatározatSzáma = QStringLiteral("KormányhatározatSzáma");
const QString sVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");
const QString sOkiratDátuma = QStringLiteral("OkiratDátuma");
const QString sTEÁOR25 = QStringLiteral("TEÁOR25");
const QString sTevékenységiKörMegnevezés = QStringLiteral("TevékenységiKörMegnevezés");
const QString sFőtevékenység = QStringLiteral("Főtevékenység");
const QString sBefejezésIdeje = QStringLiteral("BefejezésIdeje");
const QString sÖsszeg = QStringLiteral("Összeg");
const QString sPénznem = QStringLiteral("Pénznem");

const QString sRovatKötelező = QStringLiteral("A rovat kitöltése kötelező.");
const QString sMegnevezésKötelező = QStringLiteral("A megnevezés megadása kötelező.");
const QString sCégnévKötelező = QStringLiteral("A cégnév megadása kötelező.");
const QString sSzékhelyKötelező = QStringLiteral("A cég székhelyének megadása kötelező.");
const QString sOkiratKeltKötelező = QStringLiteral("Az alapító okirat keltének megadása kötelező.");
const QString sTevékenységKötelező = QStringLiteral("A cég tevékenységének megadása kötelező.");
const QString sTEÁORKötelező = QStringLiteral("A TEÁOR-szám megadása kötelező.");
const QString sBefejezésKötelező = QStringLiteral("A működés befejezésének időpontját kötelező megadni.");
const QString sÖsszegKötelező = QStringLiteral("Az összeg megadása kötelező.");
const QString sPénznemKötelező = QStringLiteral("A pénznem megadása kötelező.");

// Adjacent literals join into one text; the blank at the end of the first part keeps the words
// apart.
const QString sÁllamiNemzetiHint = QStringLiteral(
    "Ha a cégnévben az \"állami\" vagy \"nemzeti\" kifejezés szerepeltetése a Kormány határozatán alapul, "
    "a kormányhatározat száma kitöltendő");
const QString sTevékenységSzóköz = QStringLiteral("A tevékenység megnevezése szóközzel kezdődik vagy végződik.");
const QString sTevékenységIsmeretlen = QStringLiteral("A tevékenység a megadott megnevezéssel nem ismert.");
const QString sHibásTEÁOR = QStringLiteral("Hibás TEÁOR-szám.");
const QString sTőkeVáltozásIdőpontja = QStringLiteral(
    "A változás időpontját tőkeemelés esetén szükséges megadni, leszállítás során üresen kell hagyni. "
    "[Ctv. 30. § (4a) bek.]");

// An activity code of four blanks is the empty form of the code.
const QString sÜresTEÁOR = QStringLiteral("    ");

// Guards the checks below: they may replace OK or a warning, but any other state keeps its own
// message.
bool OKOrWarning(TtvState State)
{
    return State == tvsOK || State == tvsWarning;
}

} // namespace

// ---------------------------------------------------------------------------------------

TRovat_01::TRovat_01(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, TAlrovatClass AlrovatClass,
                     int &Position, const QString &Rovatszám, const QString &Leírás, bool AMandatory)
    : TRovat(ParentHandler, NodeName, AlrovatClass, Position, Rovatszám, Leírás, AMandatory)
{
    // Called whatever AMandatory says, so this section is mandatory even with the default argument
    // false.
    MakeMandatory(sRovatKötelező);
    int pos = 0;
    // The children are counted from 0 in their own variable, apart from Position, which belongs to
    // the parent's level. BuildChildren is used directly, so unlike in the sub-entries no check
    // for leftover elements follows.
    BuildChildren(this, {TAlrovatField<&TRovat_01::CégformaMegnevezés>(sCégformaMegnevezés, sMegnevezésKötelező)},
                  pos);
}

// ---------------------------------------------------------------------------------------

TAlrovat_02::TAlrovat_02(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Only the name has a message and is therefore mandatory; the decision number and the change
    // date stay optional. The order of the table is the order of the elements.
    BuildAlrovatChildren(this, sCégnévKötelező,
                         {
                             TAlrovatField<&TAlrovat_02::Név>(sNév, sMegnevezésKötelező),
                             TAlrovatField<&TAlrovat_02::KormányhatározatSzáma>(sKormányhatározatSzáma),
                             TAlrovatField<&TAlrovat_02::VáltozásIdőpontja>(sVáltozásIdőpontja),
                         });
}

void TAlrovat_02::DoQueryState()
{
    if (OKOrWarning(State())) {
        // A name that refers to the state or the nation needs the government decision.
        const QString név = Név->XMLNode().Text().toLower();
        // The text was lowercased, so capitals don't matter, and the words are found inside longer
        // ones: "Nemzetiségi" matches "nemzeti", while "Nemzetközi" does not. A decision number
        // made only of blanks counts as missing.
        if ((név.contains(u"állami") || név.contains(u"nemzeti"))
            && KormányhatározatSzáma->XMLNode().Text().trimmed().isEmpty()) {
            SetState(tvsWarning);
            SetStateString(sÁllamiNemzetiHint);
        }
    }
    // Runs on every path, after the warning has been set.
    TAlrovat::DoQueryState();
}

// ---------------------------------------------------------------------------------------

TAlrovat_05::TAlrovat_05(TRovat *ParentRovat, int &Position) : TAlrovat_CímVáltozásIdőpontja(ParentRovat, Position)
{
    // The base class has already built the address and the change date; only the message for a
    // missing seat is added.
    SetMandatoryMessage(sSzékhelyKötelező);
}

TAlrovat_08::TAlrovat_08(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // One text serves twice, as the message of the sub-entry and as that of its only child.
    BuildAlrovatChildren(this, sOkiratKeltKötelező,
                         {TAlrovatField<&TAlrovat_08::OkiratDátuma>(sOkiratDátuma, sOkiratKeltKötelező)});
}

// ---------------------------------------------------------------------------------------

TAlrovat_09::TAlrovat_09(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    // The four blanks are passed as the default value of the code. The builder tests defaults with
    // isEmpty, and a string of blanks is not empty, so the default does get set.
    BuildAlrovatChildren(
        this, sTevékenységKötelező,
        {
            TAlrovatField<&TAlrovat_09::TEÁOR25>(sTEÁOR25, sTEÁORKötelező, sÜresTEÁOR),
            TAlrovatField<&TAlrovat_09::TevékenységiKörMegnevezés>(sTevékenységiKörMegnevezés, sMegnevezésKötelező),
            TAlrovatField<&TAlrovat_09::Főtevékenység>(sFőtevékenység),
        });
}

TAlrovat_09::TAlrovat_09(TRovat *ParentRovat, int &Position) : TAlrovat_09(ParentRovat, sAlrovat, Position)
{
    // The constructor delegated to receives only a general parent handler, so the section has to
    // be recorded here.
    SetRovat(ParentRovat);
}

void TAlrovat_09::DoQueryState()
{
    // The tests form one chain, so at most one message is set: first blanks around the name, then
    // the code, then the name. With the name "Tervezés " the trailing blank gives a warning and
    // the code is not looked up.
    if (OKOrWarning(State())) {
        const QString t = TevékenységiKörMegnevezés->XMLNode().Text();
        if (t != t.trimmed()) {
            SetState(tvsWarning);
            SetStateString(sTevékenységSzóköz);
        } else if (TEAORExists(TEÁOR25->XMLNode().Text())) {
            // Reached only with a known code. An unknown name is just a warning, whereas an
            // unknown code below is an error.
            if (!TEAORTextExists(t)) {
                SetState(tvsWarning);
                SetStateString(sTevékenységIsmeretlen);
            }
        } else {
            SetState(tvsError);
            SetStateString(sHibásTEÁOR);
        }
    }
    TAlrovat::DoQueryState();
}

// ---------------------------------------------------------------------------------------

TAlrovat_10::TAlrovat_10(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // The empty first argument means that no message is set on the sub-entry itself; the
    // requirement sits on the date alone.
    BuildAlrovatChildren(this, QString(),
                         {TAlrovatField<&TAlrovat_10::BefejezésIdeje>(sBefejezésIdeje, sBefejezésKötelező)});
}

TAlrovat_11::TAlrovat_11(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position)
{
    // Amount and currency are each mandatory with their own message, so the missing one can be
    // named. The change date is optional here and is judged in DoCheckWarning.
    BuildAlrovatChildren(this, QString(),
                         {
                             TAlrovatField<&TAlrovat_11::Összeg>(sÖsszeg, sÖsszegKötelező),
                             TAlrovatField<&TAlrovat_11::Pénznem>(sPénznem, sPénznemKötelező),
                             TAlrovatField<&TAlrovat_11::VáltozásIdőpontja>(sVáltozásIdőpontja),
                         });
}

void TAlrovat_11::DoCheckWarning()
{
    // The base check goes first because the test below depends on the state it leaves.
    TAlrovat::DoCheckWarning();
    // Only a plain OK is turned into a warning, so the message of an earlier warning or error
    // survives. An untouched date raises nothing, even while a lowering is pending.
    if (CapitalLoweringPending && State() == tvsOK && VáltozásIdőpontja->Changed()) {
        SetState(tvsWarning);
        SetStateString(sTőkeVáltozásIdőpontja);
    }
}

} // namespace tv::request
