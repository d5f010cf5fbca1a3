/*
 * Builds the sub-entries for contact data, company links, the balance-sheet date, a named party
 * with an address and the document language, and checks those whose rules go beyond required
 * elements. Section 45 depends on the kind of request and on a flag that OnSimplifiedChange stores
 * for later state queries. Section 53 reads month and day as text and tests them together as a
 * date. Section 54 registers itself as a person of the request and exchanges its name and address
 * through a TNTSzemély record. The other sections consist of their field lists alone.
 */
#include "request/Utv4AlrovatokKapcsolat.h"
#include "request/Utv4Request.h"

#include "core/codelists/Utv4XMLChecker.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4ElementTypesExtra.h"
#include "request/Utv4PersonTypes.h"

#include <QDate>

#include <algorithm>

namespace tv::request {

namespace {

// Element names.
const QString nHonlap = QStringLiteral("Honlap");
const QString nKözvetlenKözleményAHonlapon = QStringLiteral("KözvetlenKözleményAHonlapon");
const QString nElektronikusKézbesítésiCím = QStringLiteral("ElektronikusKézbesítésiCím");
// The element name has a hyphen, which a C++ name cannot have, so the member is called EMail.
const QString nEMail = QStringLiteral("E-mail");
const QString nVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");
const QString nMinőség = QStringLiteral("Minőség");
const QString nCégmutató = QStringLiteral("Cégmutató");
const QString nMegszerzésDátuma = QStringLiteral("MegszerzésDátuma");
const QString nTörlésDátuma = QStringLiteral("TörlésDátuma");
const QString nAnyavállalat = QStringLiteral("Anyavállalat");
const QString nLeányvállalat = QStringLiteral("Leányvállalat");
const QString nMérlegfordulónapHónap = QStringLiteral("MérlegfordulónapHónap");
const QString nMérlegfordulónapNap = QStringLiteral("MérlegfordulónapNap");
const QString nNév = QStringLiteral("Név");
const QString nTagoltCím = QStringLiteral("TagoltCím");
const QString nCégiratNyelve = QStringLiteral("CégiratNyelve");

// Messages.
const QString mÉrtesítésiCím = QStringLiteral("Az elektronikus értesítési cím megadása kötelező");
// Sections 47 and 52 share this text.
const QString mCégmutató = QStringLiteral("A nem természetes személy adatainak megadása kötelező.");

// The comparison with this text is exact, so a capitalised or padded variant does not count as
// yes.
const QString &Igen()
{
    static const QString s = QStringLiteral("igen");
    return s;
}

// Replaces whatever state and hint are present. Callers therefore make sure first that no error
// stands, so the earliest one found is kept.
void SetError(TtvNodeHandler *Handler, const QString &Hint)
{
    Handler->SetState(tvsError);
    Handler->SetStateString(Hint);
}

// A month or day as the balance-sheet date takes it: an integer from 0 to Max, without
// any blank.
bool ReadDatePart(const QString &Text, int Max, int &Value)
{
    // QString::toInt ignores blanks around a number, so " 5" would be read as 5; the blank has to
    // be refused before the conversion.
    if (Text.contains(QLatin1Char(' ')))
        return false;
    bool ok = false;
    // An empty, non-numeric or overflowing text leaves ok false and sets Value to 0, so Value
    // means something only when the function returns true.
    Value = Text.toInt(&ok);
    // Zero passes this range and is refused later by the date test. For a month, Max is 12: "12"
    // passes and "13" does not.
    return ok && Value >= 0 && Value <= Max;
}

// Sets an element's text, also when it is still empty, and reports the change.
void SetElementText(TtvNodeHandler *Handler, const QString &Value)
{
    IXMLNode node = Handler->XMLNode();
    // Writing the same text again would report a change where there is none.
    if (node.Text() == Value)
        return;
    node.SetText(Value);
    // The control is refreshed before the change is reported, so whoever reacts to the report
    // finds the node and the control in agreement.
    if (Handler->XMLInput())
        Handler->SetControlValueFromXML();
    Handler->ChildNodeChanged();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Section 45

TAlrovat_45::TAlrovat_45(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_45;
    // The publication mark starts as "nem". No element takes a message in this list, because which
    // ones are needed depends on the kind of request.
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::Honlap>(nHonlap),
                                TAlrovatField<&C::KözvetlenKözleményAHonlapon>(nKözvetlenKözleményAHonlapon,
                                                                                QString(), QStringLiteral("nem")),
                                TAlrovatField<&C::ElektronikusKézbesítésiCím>(nElektronikusKézbesítésiCím),
                                TAlrovatField<&C::EMail>(nEMail),
                                TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
                            });
    // Only a registration request must name the delivery address by the element itself;
    // a change request asks for it through the check, and only for a filled entry.
    ElektronikusKézbesítésiCím->SetMandatoryMessage(mÉrtesítésiCím);
    // This must follow the field list, which fills the pointer. The message is set for every kind
    // of request, but the flag only for a registration.
    ElektronikusKézbesítésiCím->SetMandatory(DocumentType() == dtRegistration);
}

// Takes the simplified-procedure answer from the sending handler and keeps it in
// FSimplifiedChange. A sender of another type is ignored and leaves the flag alone; any text but
// "igen", an empty one included, clears it. The closing report makes the entry's state be looked
// at again, since the e-mail rule depends on the flag.
void TAlrovat_45::OnSimplifiedChange(TtvNodeHandler *Sender)
{
    auto *flag = dynamic_cast<TtvParentedNodeHandler *>(Sender);
    if (!flag)
        return;
    FSimplifiedChange = flag->XMLNode().Text() == Igen();
    ChildNodeChanged();
}

// Each test below asks for a state under tvsError, so an error from the base query or from an
// earlier test is not overwritten. This relies on the milder states having lower values in the
// enum.
void TAlrovat_45::DoQueryState()
{
    TAlrovat::DoQueryState();
    const TDocumentType kind = DocumentType();
    if (kind == dtRegistration) {
        // A filled e-mail address is an error only while the simplified flag is set; the same
        // entry passes once the answer changes.
        if (State() < tvsError && FSimplifiedChange && EMail->Changed())
            SetError(this, QStringLiteral("E-mail cím egyszerűsített cégeljárás esetén nem adható meg."));
    } else if (kind == dtChange) {
        // An untouched entry and one marked as deleted need no delivery address. An entry where
        // only the website was filled does.
        if (Changed() && State() < tvsError && !IsDeleted() && !ElektronikusKézbesítésiCím->Changed())
            SetError(this, mÉrtesítésiCím);
    }
    // The website is tested for every kind of request, but only if it is filled.
    if (State() < tvsError && Honlap->Changed()) {
        const QString address = Honlap->XMLNode().Text();
        if (!HasWebScheme(address))
            SetError(this, QStringLiteral("A Céginformációs Szolgálat 2026 októberétől csak (kisbetűs) http:// vagy "
                                          "https:// kezdetű honlapcímet fogad el.\r\nHelyesen pl.: https://www.cegnev.hu"));
        // The second test is skipped when the scheme has failed, so the user sees the message
        // about the beginning of the address and not the general one.
        if (State() < tvsError && !IsValidWebAddress(address))
            SetError(this, QStringLiteral("A megadott honlap formátuma nem megfelelő."));
    }
}

void TAlrovat_45::DoCheckWarning()
{
    // An address can pass both error tests and still be of an unusual form; that gives a warning,
    // which leaves the entry usable. The base check runs afterwards, with this warning already in
    // place.
    if (Honlap->Changed() && !IsCommonWebAddressFormat(Honlap->XMLNode().Text())) {
        SetState(tvsWarning);
        SetStateString(QStringLiteral("A megadott honlap nem szokványos, ami a kérelem elutasításához vezethet.\r\n"
                                      "Kérem ellenőrizze a bevitt adatok helyességét!"));
    }
    TAlrovat::DoCheckWarning();
}

// ---------------------------------------------------------------------------------------
// Sections 46 to 52

TAlrovat_46::TAlrovat_46(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_46;
    // The default quality counts as not given, so a filled entry must name another one.
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::Minőség>(nMinőség,
                                      QStringLiteral("A vállalatcsoporti tagság minőségének megadása kötelező."),
                                      QStringLiteral("nem uralkodó tag")),
            TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
        });
}

// The other company's data is required and the date of change is optional.
TAlrovat_47::TAlrovat_47(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_47;
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::Cégmutató>(nCégmutató, mCégmutató),
                                TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
                            });
}

// Neither date has a message, so the list requires neither of them.
TAlrovat_48::TAlrovat_48(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_48;
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::MegszerzésDátuma>(nMegszerzésDátuma),
                                TAlrovatField<&C::TörlésDátuma>(nTörlésDátuma),
                            });
}

// The parent and the subsidiary are separate optional elements, and no message makes either one
// required.
TAlrovat_51::TAlrovat_51(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_51;
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::Anyavállalat>(nAnyavállalat),
                                TAlrovatField<&C::Leányvállalat>(nLeányvállalat),
                                TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
                            });
}

// Has the same two elements and message as section 47, but fills the pointers of its own class.
TAlrovat_52::TAlrovat_52(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_52;
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::Cégmutató>(nCégmutató, mCégmutató),
                                TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
                            });
}

// ---------------------------------------------------------------------------------------
// Section 53

TAlrovat_53::TAlrovat_53(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_53;
    // Month and day are separate text elements, both required. Whether they form a real date is
    // decided in DoQueryState.
    BuildAlrovatChildren<C>(
        this, QString(),
        {
            TAlrovatField<&C::MérlegfordulónapHónap>(nMérlegfordulónapHónap,
                                                    QStringLiteral("A mérlegforduló hónapjának megadása kötelező.")),
            TAlrovatField<&C::MérlegfordulónapNap>(nMérlegfordulónapNap,
                                                  QStringLiteral("A mérlegforduló napjának megadása kötelező.")),
            TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
        });
}

// The date is tested before the base query, unlike in section 45, and only while the entry is OK
// or has a warning. A bad month or day returns at once without the base query; a pair that is no
// date sets the error and goes on to it.
void TAlrovat_53::DoQueryState()
{
    if (State() == tvsOK || State() == tvsWarning) {
        int month = 0;
        int day = 0;
        // An empty month ends here as well, since it cannot be converted. The month is tested
        // first, so with both parts wrong only the month is reported.
        if (!ReadDatePart(MérlegfordulónapHónap->XMLNode().Text(), 12, month)) {
            SetError(this, QStringLiteral("A hónap kitöltése hibás."));
            return;
        }
        if (!ReadDatePart(MérlegfordulónapNap->XMLNode().Text(), 31, day)) {
            SetError(this, QStringLiteral("A hónap napjának kitöltése hibás."));
            return;
        }
        // A year that is not a leap year: 29 February is no balance-sheet date. The texts
        // stand in the date as typed, so a sign ("+2") makes no date.
        const auto digits = [](const QString &Text) {
            // An empty text would satisfy all_of, but ReadDatePart has already refused it. A
            // leading zero is accepted: "02" is all digits and reads as 2.
            return std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        };
        // Parts that are valid alone can still fail together: month 4 with day 31 passes both
        // ranges but is no date. A month or day of 0 is caught here too.
        if (!digits(MérlegfordulónapHónap->XMLNode().Text()) || !digits(MérlegfordulónapNap->XMLNode().Text())
            || !QDate::isValid(1999, month, day))
            SetError(this, QStringLiteral("A megadott hónap-nap páros nem megfelelő."));
    }
    TAlrovat::DoQueryState();
}

// ---------------------------------------------------------------------------------------
// Section 54

TAlrovat_54::TAlrovat_54(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_54;
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::Név>(nNév, QStringLiteral("A megnevezés megadása kötelező.")),
                                TAlrovatField<&C::TagoltCím>(nTagoltCím, QStringLiteral("A cím kitöltése kötelező.")),
                                TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
                            });
    // Registration comes after the children are built, because the two methods below use Név and
    // TagoltCím without testing them for null.
    RegisterRequestPerson(this, false);
}

// The record is cleared first, so fields this section does not have keep nothing from an earlier
// use. Only the name and the seat are filled.
void TAlrovat_54::GetNTSzemély(TNTSzemély &Személy)
{
    Személy.Clear();
    Személy.Elnevezés = Név->XMLNode().Text();
    TagoltCím->GetCím(Személy.Székhely);
}

// Takes over the name and the seat and ignores the rest of the record. An unchanged name is not
// written again and reports nothing.
void TAlrovat_54::SetNTSzemély(const TNTSzemély &Személy)
{
    SetElementText(Név, Személy.Elnevezés);
    TagoltCím->SetCím(Személy.Székhely);
}

// ---------------------------------------------------------------------------------------
// Section 56

TAlrovat_56::TAlrovat_56(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    using C = TAlrovat_56;
    // The language is required and the date of change optional, with no further check.
    BuildAlrovatChildren<C>(this, QString(),
                            {
                                TAlrovatField<&C::CégiratNyelve>(nCégiratNyelve,
                                                                 QStringLiteral("A nyelv megadása kötelező.")),
                                TAlrovatField<&C::VáltozásIdőpontja>(nVáltozásIdőpontja),
                            });
}

} // namespace tv::request
