/*
 * Checks the recurring fields of the request form and reports faults in them as states with a hint
 * text. A handler reads its node through TextOf, sets an error in DoQueryState or a milder warning
 * in DoCheckWarning, and then hands over to its base class. Address parts call back into the
 * address that owns them, because their rules depend on the country and on sibling parts. Change
 * dates share two process-wide tables, the list of live handlers and the warning mode per
 * document, and a new mode re-evaluates the handlers of that document. The tax checks depend on
 * their text alone, while the copy helpers write into the XML node first and refresh control and
 * state afterwards.
 */
#include "request/Utv4ElementTypes.h"

#include "core/codelists/Utv4CountryCodesUtils.h"
#include "core/codelists/Utv4IrszDB.h"
#include "core/codelists/Utv4XMLChecker.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Common.h"

#include <QHash>
#include <QRegularExpression>

#include <array>

namespace tv::request {

namespace {

// Element names.
const QString NOrszág = QStringLiteral("Ország");
const QString NIrsz = QStringLiteral("Irsz");
const QString NHely = QStringLiteral("Hely");
const QString NKer = QStringLiteral("Ker");
const QString NTerület = QStringLiteral("Terület");
const QString NJelleg = QStringLiteral("Jelleg");
const QString NHsz = QStringLiteral("Hsz");
const QString NÉpület = QStringLiteral("Épület");
const QString NLépcsőház = QStringLiteral("Lépcsőház");
const QString NSzint = QStringLiteral("Szint");
const QString NAjtó = QStringLiteral("Ajtó");
const QString NTagoltCím = QStringLiteral("TagoltCím");
const QString NNév = QStringLiteral("Név");
const QString NNyelv = QStringLiteral("Nyelv");
const QString NVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");

// Validation hints.
const QString SOrszágFormat = QStringLiteral(
    "Az országkód nem megfelelő. Kérem használjon egy érvényes kétbetűs országkódot, mint pl \"GB\".");
const QString SOrszágHU = QStringLiteral("Ezen a helyen nem indokolt a \"HU\" országkód használata.");
const QString SOrszágUnknown = QStringLiteral("A megadott országkód ismeretlen, kérjük, ellenőrizze!");
const QString SHelyMandatory = QStringLiteral("A helységnév kitöltése kötelező.");
const QString SIrszBad = QStringLiteral("Az irányítószám kitöltése nem megfelelő.");
const QString SIrszMandatory = QStringLiteral("Az irányítószám kitöltése kötelező.");
const QString SHszFormat = QStringLiteral(
    "Elfogadott karakterek: betűk, számok, kötőjel, perjel, pont (csak a legvégén), szóköz.\r\n"
    "Nem kezdődhet kötőjellel, perjellel, ponttal, szóközzel.\r\n"
    "Nem végződhet kötőjelre, perjelre, szóközre.");
const QString SLettersDigits = QStringLiteral("Elfogadott karakterek: betűk, számok.");
const QString SLettersDigitsDot = QStringLiteral("Elfogadott karakterek: betűk, számok, pont. Nem kezdődhet ponttal.");
const QString SAjtóTooLong = QStringLiteral("A NAV nem fogadja el a 6 karakternél hosszabb ajtószámot.");
const QString SHelySpace = QStringLiteral("A helységnév előtt vagy mögött szóköz található.");
const QString SJellegMissing = QStringLiteral(
    "Nem töltötte ki a jelleg mezőt. Amennyiben a cím helyrajzi számmal adható meg,\r\n"
    "akkor a hrsz. jelölést javasolt a jelleg mezőbe írni, ennek hiányában \r\n"
    "a kérelmet elutasíthatják.");
const QString SZipNotListed = QStringLiteral(
    "A megadott irányítószám és település együttesen nem szerepel\r\n"
    "a postai címnyilvántartásban, ellenőrizze az adatokat!");
const QString SCímMandatory = QStringLiteral("A cím kitöltése kötelező.");
const QString SDátumBad = QStringLiteral("A dátum kitöltése nem megfelelő.");
const QString SVáltozásGiven = QStringLiteral(
    "Az időpont megadása ellentmondhat az átalakulás, egyesülés és szétválás bejegyzése során alkalmazott "
    "gyakorlatnak.");
const QString SVáltozásMissing = QStringLiteral("A változás időpontjának hiánya elutasításhoz vezethet.");
const QString SHatározatszámBad = QStringLiteral("A cégbírósági határozat számának kitöltése nem megfelelő.");
const QString SCégjegyzékszámBad = QStringLiteral("A cégjegyzékszám kitöltése nem megfelelő.");
const QString SJelzőszámBad = QStringLiteral("A bírósági jelzőszám kitöltése nem megfelelő.");
const QString SAdóazonosítóBad = QStringLiteral(
    "Hiányosan vagy hibásan van kitöltve az adóazonosító jel mező.\r\n"
    "A megadott azonosító jel nem felel meg a képzési szabályoknak.\r\n"
    "Kérem ellenőrizze a bevitt adatok helyességét!");
const QString SAdószámBad = QStringLiteral(
    "Hiányosan vagy hibásan van kitöltve az adószám mező.\r\n"
    "A megadott szám nem felel meg a képzési szabályoknak.\r\n"
    "Kérem ellenőrizze a bevitt adatok helyességét!");
const QString SPénznemNotISO = QStringLiteral(
    "A megadott pénznem nem szerepel az ISO 4217 szabványban, ami a kérelem elutasításához vezethet.");
const QString SPénznemFormat = QStringLiteral(
    "A megadott pénznem formátuma nem megfelelő.\r\n"
    "Kérjük használja az ISO 4217 szabványnak megfelelő hárombetűs rövidítést, pl. HUF");
const QString SNévMandatory = QStringLiteral("A megnevezés megadása kötelező.");
const QString SNyelvMandatory = QStringLiteral("A nyelv megadása kötelező.");
const QString SNyelvFormat = QStringLiteral(
    "A nyelvkód nem megfelelő. Kérem használjon egy érvényes kétbetűs nyelvkódot, mint pl \"en\".");

// The text of a handler's node; "" for anything that holds more than text, so that a
// check never raises on a malformed document.
QString TextOf(const TtvNodeHandler *Handler)
{
    // A missing handler reads like an empty one, so callers may pass a pointer without testing it.
    if (!Handler)
        return {};
    const IXMLNode &node = Handler->XMLNode();
    return IsTextValueNode(node) ? node.Text() : QString();
}

// An element holding nothing or only text.
bool IsLeafElement(const IXMLNode &Node)
{
    // Attribute nodes fail the ntElement test, so CopyNodeText leaves a handler that sits on an
    // attribute alone.
    return Node && Node.NodeType() == ntElement && (!Node.HasChildNodes() || Node.IsTextElement());
}

// QChar::isDigit would also accept digits of other scripts, for which DigitValue gives no value
// from 0 to 9.
bool IsAsciiDigit(QChar C)
{
    return C >= QLatin1Char('0') && C <= QLatin1Char('9');
}

// Valid only for characters that passed IsAsciiDigit; the tax checks test all the digits they use
// before they add any up.
int DigitValue(QChar C)
{
    return C.unicode() - u'0';
}

// An error that a part's own control shows.
void SetPartError(ItvXMLHandlerComponent *Part, const QString &Message)
{
    Part->SetState(tvsError);
    Part->SetStateString(Message);
    Part->SetErrorSource(true);
    Part->SetDisplaysStatus(true);
}

void SetWarning(TtvNodeHandler *Handler, const QString &Message)
{
    Handler->SetState(tvsWarning);
    Handler->SetStateString(Message);
}

// Unlike SetPartError this leaves the error-source and status-display flags as they are; TPénznem
// sets the first of them itself.
void SetError(TtvNodeHandler *Handler, const QString &Message)
{
    Handler->SetState(tvsError);
    Handler->SetStateString(Message);
}

// The change-date registry.
QList<TVáltozásIdőpontja *> &Registry()
{
    // Built on first use, so it exists before the first handler registers. It holds bare pointers:
    // a handler adds itself in its constructor and takes itself out in its destructor.
    static QList<TVáltozásIdőpontja *> list;
    return list;
}
// The change-date mode of each open document that set one; a document that goes takes
// its entry with it, so a later document at the same address starts at 0.
QHash<const TtvDocument *, std::uint8_t> &Modes()
{
    // Never freed: a document may go after the statics at program end.
    static auto *modes = new QHash<const TtvDocument *, std::uint8_t>;
    return *modes;
}

} // namespace

// ---------------------------------------------------------------------------------------
// TOrszág

TOrszág::TOrszág(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
}

// An unchanged value returns early and so costs no re-evaluation.
void TOrszág::SetHUAllowed(bool Value)
{
    if (Value == FHUAllowed)
        return;
    FHUAllowed = Value;
    InvalidateState();
}

bool TOrszág::IsHungary()
{
    // An untouched country counts as Hungary, so a fresh address falls under the Hungarian rules
    // before anything is typed.
    return !Changed() || TextOf(this) == QLatin1String("HU");
}

bool TOrszág::IsListed()
{
    // The code is first read the way this place understands it. Where HU is not allowed, "HU"
    // becomes empty and so unlisted; where it is allowed, an empty text becomes "HU" and is looked
    // up as such.
    QString code = TextOf(this);
    if (!FHUAllowed && code == QLatin1String("HU"))
        code.clear();
    else if (FHUAllowed && code.isEmpty())
        code = QStringLiteral("HU");
    return !code.isEmpty() && IsKnownCountryCode(code);
}

// Only the shape is an error: "gb" fails for its small letters. A well-formed code that is in no
// list is left to DoCheckWarning.
void TOrszág::DoQueryState()
{
    if (Changed()) {
        const QString text = TextOf(this);
        const auto capital = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
        if (text.size() < 2 || !capital(text[0]) || !capital(text[1]))
            SetError(this, SOrszágFormat);
    }
    TtvParentedNodeHandler::DoQueryState();
}

void TOrszág::DoCheckWarning()
{
    // IsListed is false both for a questioned "HU" and for an unknown code, so the text is
    // compared once more to pick the right hint.
    if (Changed() && !IsListed())
        SetWarning(this, !FHUAllowed && TextOf(this) == QLatin1String("HU") ? SOrszágHU : SOrszágUnknown);
    TtvParentedNodeHandler::DoCheckWarning();
}

// ---------------------------------------------------------------------------------------
// TCímRész, TTagoltCím

TCímRész::TCímRész(TTagoltCím *Address, const QString &NodeName, int &Position, TCheck Check)
    : TtvParentedNodeHandler(Address, NodeName, Position), FAddress(Address), FCheck(Check)
{
}

// The check runs before the base, and it may set the state of another part: evaluating Hely can
// put an error on Irsz. It reaches the parts through the address's pointers, so no part may be
// evaluated before the address's constructor has set them.
void TCímRész::DoQueryState()
{
    FCheck(*FAddress, *this);
    TtvParentedNodeHandler::DoQueryState();
}

TTagoltCím::TTagoltCím(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // All eleven parts draw their place from this one counter, so the order of the lines below is
    // the element order and must not be changed. The lambdas capture nothing, which is what lets
    // them convert to the plain function pointer TCheck.
    int pos = 0;
    Ország = new TOrszág(this, NOrszág, pos);
    Irsz = new TCímRész(this, NIrsz, pos, [](TTagoltCím &a, TCímRész &) { a.CheckIrsz(); });
    // Evaluating the town refreshes the postal code's error too.
    Hely = new TCímRész(this, NHely, pos, [](TTagoltCím &a, TCímRész &) { a.CheckIrsz(); });
    Hely->MakeMandatory(SHelyMandatory);
    Kerület = new TtvParentedNodeHandler(this, NKer, pos);
    Terület = new TtvParentedNodeHandler(this, NTerület, pos);
    Jelleg = new TCímRész(this, NJelleg, pos, [](TTagoltCím &a, TCímRész &) { a.CheckJelleg(); });
    Hsz = new TCímRész(this, NHsz, pos,
                       [](TTagoltCím &a, TCímRész &p) { a.CheckFormat(&p, IsHouseNumberFormat, SHszFormat); });
    Épület = new TCímRész(this, NÉpület, pos,
                          [](TTagoltCím &a, TCímRész &p) { a.CheckFormat(&p, IsBuildingFormat, SLettersDigits); });
    Lépcsőház = new TCímRész(this, NLépcsőház, pos,
                             [](TTagoltCím &a, TCímRész &p) { a.CheckFormat(&p, IsStaircaseFormat, SLettersDigits); });
    Szint = new TCímRész(this, NSzint, pos,
                         [](TTagoltCím &a, TCímRész &p) { a.CheckFormat(&p, IsFloorFormat, SLettersDigitsDot); });
    Ajtó = new TCímRész(this, NAjtó, pos, [](TTagoltCím &a, TCímRész &) { a.CheckAjtó(); });
    CheckNoMoreChildren(XMLNode(), pos);
}

bool TTagoltCím::HUAllowed() const
{
    // The flag is kept in the country part alone, so the address and its country cannot disagree
    // about it.
    return Ország->HUAllowed();
}

void TTagoltCím::SetHUAllowed(bool Value)
{
    Ország->SetHUAllowed(Value);
    UpdateState();
}

void TTagoltCím::SetNoCountryCodeAllowed(bool Value)
{
    // Only recorded: the country code is kept, so switching the address kind back loses nothing.
    FNoCountryCodeAllowed = Value;
}

bool TTagoltCím::IsHungarian()
{
    // Both conditions are needed for the postal code, street type and postal register rules. With
    // checks allowed, an empty country or "HU" gives true and "GB" gives false.
    return FHungarianAddressChecksAllowed && Ország->IsHungary();
}

// With an empty country and an empty postal code the result is the "mandatory" error; with the
// country "GB" nothing is checked. Whether the code exists and belongs to the town is a warning,
// decided in DoCheckWarning.
void TTagoltCím::CheckIrsz()
{
    if (!IsHungarian())
        return;
    if (TextOf(Irsz).contains(QLatin1Char(' ')))
        SetPartError(Irsz, SIrszBad);
    else if (!Irsz->Changed())
        SetPartError(Irsz, SIrszMandatory);
}

void TTagoltCím::CheckJelleg()
{
    // An empty street type is no error here; DoCheckWarning questions it when code and town are
    // listed.
    if (!Jelleg->Changed() || !IsHungarian())
        return;
    bool valid = true;
    QString message;
    CheckStreetType(TextOf(Jelleg), valid, message);
    if (!valid)
        SetPartError(Jelleg, message);
}

// Depends on the flag alone, not on the country: house number, building, staircase and floor are
// held to these patterns in a foreign address too, unless SetHungarianAddressChecksAllowed(false)
// was called.
void TTagoltCím::CheckFormat(ItvXMLHandlerComponent *Part, bool (*Valid)(const QString &), const QString &Message)
{
    if (Part->Changed() && FHungarianAddressChecksAllowed && !Valid(TextOf(Part)))
        SetPartError(Part, Message);
}

void TTagoltCím::CheckAjtó()
{
    if (!Ajtó->Changed() || !FHungarianAddressChecksAllowed)
        return;
    const QString text = TextOf(Ajtó);
    // Length goes first, so that a long text gets the more exact hint: "1234567" is reported as
    // too long, while "123456" goes on to the pattern check. As in CheckFormat, the country plays
    // no role.
    if (text.size() >= 7)
        SetPartError(Ajtó, SAjtóTooLong);
    else if (!IsDoorFormat(text))
        SetPartError(Ajtó, SLettersDigitsDot);
}

void TTagoltCím::InvalidateDependentParts()
{
    // Their checks depend on the country and on each other.
    Irsz->InvalidateState();
    Hely->InvalidateState();
    Jelleg->InvalidateState();
}

// Both this and DoQueryState drop the dependent states before the base runs. Otherwise a postal
// code judged under the previous country would keep its old verdict after the country changed.
void TTagoltCím::UpdateState()
{
    InvalidateDependentParts();
    TtvParentedNodeHandler::UpdateState();
}

void TTagoltCím::DoQueryState()
{
    InvalidateDependentParts();
    TtvParentedNodeHandler::DoQueryState();
}

void TTagoltCím::DoCheckWarning()
{
    // An address with nothing filled in gets no warning from here, even though its empty country
    // counts as Hungary.
    if (Changed()) {
        const QString hely = TextOf(Hely);
        if (hely != hely.trimmed())
            SetWarning(this, SHelySpace);
        if (IsHungarian()) {
            if (IsKnownZipNo(TextOf(Irsz), hely)) {
                // The street type is questioned only once postal code and town are found together;
                // until then the hint about the unlisted pair is the one to show.
                if (!Jelleg->Changed() && FJellegNeeded)
                    SetWarning(this, SJellegMissing);
            } else {
                SetWarning(this, SZipNotListed);
            }
        }
    }
    TtvParentedNodeHandler::DoCheckWarning();
}

bool TTagoltCím::Clear()
{
    bool cleared = false;
    // Each part is cleared even after one has reported a change; joining the calls with || would
    // stop at the first. The array size has to match the list: a larger number would leave null
    // pointers that the loop then calls.
    for (TtvNodeHandler *part : std::array<TtvNodeHandler *, 11>{Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz,
                                                                 Épület, Lépcsőház, Szint, Ajtó})
        if (part->Clear())
            cleared = true;
    return cleared;
}

void TTagoltCím::GetCím(TCím &Cím)
{
    // A part that is empty or holds more than text arrives as "", so the record is filled
    // completely and keeps nothing from an earlier use.
    Cím.Ország = TextOf(Ország);
    Cím.Irsz = TextOf(Irsz);
    Cím.Hely = TextOf(Hely);
    Cím.Kerület = TextOf(Kerület);
    Cím.Terület = TextOf(Terület);
    Cím.Jelleg = TextOf(Jelleg);
    Cím.Hsz = TextOf(Hsz);
    Cím.Épület = TextOf(Épület);
    Cím.Lépcsőház = TextOf(Lépcsőház);
    Cím.Szint = TextOf(Szint);
    Cím.Ajtó = TextOf(Ajtó);
}

void TTagoltCím::SetCím(const TCím &Cím)
{
    // All eleven fields are passed on, the empty ones too, so the caller has to supply a complete
    // address and not just the parts that changed.
    Ország->SetLeafText(Cím.Ország);
    Irsz->SetLeafText(Cím.Irsz);
    Hely->SetLeafText(Cím.Hely);
    Kerület->SetLeafText(Cím.Kerület);
    Terület->SetLeafText(Cím.Terület);
    Jelleg->SetLeafText(Cím.Jelleg);
    Hsz->SetLeafText(Cím.Hsz);
    Épület->SetLeafText(Cím.Épület);
    Lépcsőház->SetLeafText(Cím.Lépcsőház);
    Szint->SetLeafText(Cím.Szint);
    Ajtó->SetLeafText(Cím.Ajtó);
}

// ---------------------------------------------------------------------------------------
// TLakóhelyType

TLakóhelyType::TLakóhelyType(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // The handler's own place in its parent was settled by the base constructor; its children are
    // counted afresh from 0.
    int pos = 0;
    TagoltCím = CreateAsMandatory<TTagoltCím>(this, NTagoltCím, pos, SCímMandatory);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Dates

TDátum::TDátum(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

bool TDátum::TryGetDate(QDate &Date)
{
    const QString text = TextOf(this);
    if (text.contains(QLatin1Char(' ')))
        return false;
    // Month and day may have one digit, so "2024-3-5" is accepted as 5 March 2024. The static
    // pattern is compiled once and shared by all dates.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return false;
    int year = m.captured(1).toInt();
    // The number of digits decides, not the value: "75" is completed to a full year, while "0075"
    // stays the year 75.
    if (m.capturedLength(1) <= 2) {
        // A two-digit year falls in the 100 years around today, the last 50 before it.
        const int centuryBase = QDate::currentDate().year() - 50;
        // Takes the century of the window's first year and moves on by one if the result falls
        // before it. If today is in 2025, the window starts at 1975: 75 becomes 1975, while 74
        // first becomes 1974 and then 2074.
        year += centuryBase / 100 * 100;
        if (year < centuryBase)
            year += 100;
    }
    // The pattern lets impossible days through, such as "2023-02-30"; QDate finds them invalid.
    const QDate date(year, m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return false;
    // Written only on success, so the caller's date is untouched whenever the result is false.
    Date = date;
    return true;
}

void TDátum::DoQueryState()
{
    QDate date;
    if (Changed() && !TryGetDate(date))
        SetError(this, SDátumBad);
    TtvParentedNodeHandler::DoQueryState();
}

TVáltozásIdőpontja::TVáltozásIdőpontja(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TDátum(ParentHandler, NodeName, Position)
{
    // From here on SetVáltozásIdőpontjaMode can reach this handler.
    Registry().append(this);
}

TVáltozásIdőpontja::~TVáltozásIdőpontja()
{
    Registry().removeOne(this);
}

void TVáltozásIdőpontja::DoQueryState()
{
    // The base goes first, because the mode rule below needs to know whether the date could be
    // read.
    TDátum::DoQueryState();
    const std::uint8_t mode = VáltozásIdőpontjaMode(OwnerDocument());
    if (Changed()) {
        // Only a date without complaint gets the mode 2 warning; a malformed one keeps its error.
        // Mode 0 adds nothing in either branch.
        if (State() == tvsOK && mode == 2)
            SetWarning(this, SVáltozásGiven);
    } else if (mode == 1) {
        SetWarning(this, SVáltozásMissing);
    }
}

std::uint8_t VáltozásIdőpontjaMode(const TtvDocument *Document)
{
    // A document without an entry reads as 0, the same as no document at all.
    return Document ? Modes().value(Document, 0) : 0;
}

void SetVáltozásIdőpontjaMode(TtvDocument *Document, std::uint8_t Value)
{
    // An unchanged value stops here, so setting 0 on a document that never had a mode stores no
    // entry and makes no connection.
    if (!Document || Value == VáltozásIdőpontjaMode(Document))
        return;
    QHash<const TtvDocument *, std::uint8_t> &modes = Modes();
    // Connected with the first entry only, so repeated mode changes do not pile up connections.
    // The lambda uses the pointer purely as a key: when destroyed is emitted, the derived part of
    // the document is already gone and must not be touched.
    if (!modes.contains(Document))
        QObject::connect(Document, &QObject::destroyed, [Document] { Modes().remove(Document); });
    // The new mode must be stored before the loop, since a handler re-evaluated there reads it
    // back through VáltozásIdőpontjaMode.
    modes.insert(Document, Value);
    // By index: a refresh further up may free handlers, which leave the list themselves.
    QList<TVáltozásIdőpontja *> &list = Registry();
    for (qsizetype i = 0; i < list.size(); ++i) {
        TVáltozásIdőpontja *h = list.at(i);
        // The registry holds the change dates of all open documents; those of the others keep
        // their state.
        if (h->OwnerDocument() != Document)
            continue;
        // The handler drops its own state before its parent is told, so that a parent asking for
        // it at once gets the verdict under the new mode.
        h->InvalidateState();
        if (ItvXMLHandlerComponent *parent = h->ParentNode())
            parent->ChildNodeChanged();
    }
}

const QList<TVáltozásIdőpontja *> &VáltozásIdőpontjaList()
{
    // This is the live list, not a snapshot: creating or deleting a change date alters it, so an
    // iterator must not be held across either.
    return Registry();
}

void InitVáltozásIdőpontjai()
{
    // Clears the modes without re-evaluating any handler, and leaves the handler registry alone.
    // It therefore belongs before any document is open.
    Modes().clear();
}

// ---------------------------------------------------------------------------------------
// Identifiers

TCégbíróságiHatározatSzáma::TCégbíróságiHatározatSzáma(ItvXMLHandlerComponent *ParentHandler,
                                                       const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

// The identifier checks here share one form: an untouched field is never a format error, the
// handler's own check comes first and the base completes the evaluation.
void TCégbíróságiHatározatSzáma::DoQueryState()
{
    if (Changed() && !IsCourtDecisionNoFormat(TextOf(this)))
        SetError(this, SHatározatszámBad);
    TtvParentedNodeHandler::DoQueryState();
}

TCégjegyzékszám2::TCégjegyzékszám2(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

// An attribute has no place among the child elements, so this form takes no Position.
TCégjegyzékszám2::TCégjegyzékszám2(Attributed, ItvXMLHandlerComponent *OwnerHandler, const QString &NodeName)
    : TtvParentedNodeHandler(Attributed{}, OwnerHandler, NodeName)
{
    SetXMLInput(true);
}

void TCégjegyzékszám2::DoQueryState()
{
    if (Changed() && !IsCompanyRegNoFormat(TextOf(this)))
        SetError(this, SCégjegyzékszámBad);
    TtvParentedNodeHandler::DoQueryState();
}

TJelzőszám::TJelzőszám(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TJelzőszám::DoQueryState()
{
    // A space is the one thing that makes a court code wrong here; length and characters are not
    // examined.
    if (Changed() && TextOf(this).contains(QLatin1Char(' ')))
        SetError(this, SJelzőszámBad);
    TtvParentedNodeHandler::DoQueryState();
}

bool IsValidTaxId(const QString &Text, bool Checksum)
{
    if (!IsPersonalTaxIdFormat(Text))
        return false;
    // Without the checksum the pattern alone decides, so a mistyped digit can pass.
    if (!Checksum)
        return true;
    const QString t = Text.trimmed();
    // The length is tested before any character is read by index, here and in the loops below.
    if (t.size() != 10 || t[0] != QLatin1Char('8'))
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        if (!IsAsciiDigit(t[i]))
            return false;
    // Each of the first nine digits is multiplied by its place, 1 to 9, and the sum modulo 11 must
    // equal the tenth. For 812345678 the sum is 8+2+6+12+20+30+42+56+72 = 248, and 248 % 11 = 6,
    // so 8123456786 is valid.
    for (int i = 0; i < 9; ++i)
        sum += DigitValue(t[i]) * (i + 1);
    // A remainder of 10 matches no digit: such numbers are never issued.
    return sum % 11 == DigitValue(t[9]);
}

bool IsValidTaxNumber(const QString &Text)
{
    static constexpr std::array<int, 7> weights{9, 7, 3, 1, 9, 7, 3};
    const QString t = Text.trimmed();
    // The number is expected without separators: written with two hyphens it has 13 characters and
    // fails.
    if (t.size() != 11)
        return false;
    int sum = 0;
    // Only the first eight characters have to be digits; the last three count towards the length
    // but are not examined.
    for (int i = 0; i < 8; ++i)
        if (!IsAsciiDigit(t[i]))
            return false;
    for (int i = 0; i < 7; ++i)
        sum += DigitValue(t[i]) * weights[size_t(i)];
    // The check digit fills the weighted sum up to the next multiple of ten. For 1234567 the sum
    // is 9+14+9+4+45+42+21 = 144, so the eighth digit must be 6. The outer % 10 turns 10 into 0
    // when the sum already ends in 0.
    return DigitValue(t[7]) == (10 - sum % 10) % 10;
}

// Characters two to six are read as a count of days after 1867-01-01: "8123456786" gives 12345
// days, which is 1900-10-20. The text is not validated here, so run IsValidTaxId first if the date
// matters. The base date is returned for unreadable digits and for a count of 0 alike.
QDate TaxIdBirthDate(const QString &Text)
{
    static const QDate base(1867, 1, 1);
    bool ok = false;
    const int days = Text.trimmed().mid(1, 5).toInt(&ok, 10);
    return ok ? base.addDays(days) : base;
}

TAdóazonosítóJel::TAdóazonosítóJel(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

// Not part of the handler's own evaluation: a caller has to ask for it. A false result does not
// tell an unreadable date from a real mismatch, and the two check flags have no influence.
bool TAdóazonosítóJel::CheckAgainstDátum(TDátum *Dátum)
{
    QDate date;
    if (!Dátum || !Dátum->TryGetDate(date))
        return false;
    return TaxIdBirthDate(TextOf(this)) == date;
}

void TAdóazonosítóJel::DoQueryState()
{
    // The first flag switches the whole check off; the second reduces it to the pattern.
    if (FCheckEnabled && Changed() && !IsValidTaxId(TextOf(this), FChecksumCheck))
        SetError(this, SAdóazonosítóBad);
    TtvParentedNodeHandler::DoQueryState();
}

// Foreign marks follow no common pattern, so no format check is added; the same goes for
// TKülföldiAdószám.
TKülföldiAdóazonosítóJel::TKülföldiAdóazonosítóJel(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                   int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

TAdószám::TAdószám(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TAdószám::DoQueryState()
{
    if (Changed() && !IsValidTaxNumber(TextOf(this)))
        SetError(this, SAdószámBad);
    TtvParentedNodeHandler::DoQueryState();
}

TKülföldiAdószám::TKülföldiAdószám(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TPénznem::DoQueryState()
{
    // Works from the state reached so far and, unlike the identifiers, does not ask Changed(), so
    // an untouched currency is put to the format check too. A state other than OK or warning is
    // not judged again: only the error-source flag is brought into line with it, on for an error
    // and off otherwise.
    const TtvState state = State();
    if (state == tvsOK || state == tvsWarning) {
        if (!IsCurrencyCodeFormat(TextOf(this))) {
            SetError(this, SPénznemFormat);
            SetErrorSource(true);
        }
    } else {
        SetErrorSource(state == tvsError);
    }
    TtvParentedNodeHandler::DoQueryState();
}

void TPénznem::DoCheckWarning()
{
    // A code of the right shape that is missing from the standard's list is only a warning,
    // because the text can still be a deliberate entry.
    if (Changed() && !IsISO4217Currency(TextOf(this)))
        SetWarning(this, SPénznemNotISO);
    TtvParentedNodeHandler::DoCheckWarning();
}

// ---------------------------------------------------------------------------------------
// Sub-entry bases

TAlrovat_NévVáltozásidőpontja::TAlrovat_NévVáltozásidőpontja(TRovat *ParentRovat, int &Position)
    : TAlrovat(ParentRovat, Position)
{
    int pos = 0;
    Név = CreateAsMandatory(this, NNév, pos, SNévMandatory);
    // Creating the change date also enters it in the registry, so this sub-entry is among the
    // parents notified when the document's mode changes.
    VáltozásIdőpontja = new TVáltozásIdőpontja(this, NVáltozásIdőpontja, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_NévNyelvVáltozásidőpontja::TAlrovat_NévNyelvVáltozásidőpontja(TRovat *ParentRovat, int &Position)
    : TAlrovat(ParentRovat, Position)
{
    int pos = 0;
    Név = CreateAsMandatory(this, NNév, pos, SNévMandatory);
    Nyelv = CreateAsMandatory(this, NNyelv, pos, SNyelvMandatory);
    VáltozásIdőpontja = new TVáltozásIdőpontja(this, NVáltozásIdőpontja, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

void TAlrovat_NévNyelvVáltozásidőpontja::DoQueryState()
{
    // The base runs first here, the reverse of the single fields. The language format is judged
    // only if nothing worse was found, so an error such as a missing name is not overwritten. The
    // error goes on the sub-entry, not on Nyelv.
    TAlrovat::DoQueryState();
    const TtvState state = State();
    if ((state == tvsOK || state == tvsWarning) && Nyelv->Changed() && !IsLanguageCodeFormat(TextOf(Nyelv)))
        SetError(this, SNyelvFormat);
}

TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja(TRovat *ParentRovat, int &Position)
    : TAlrovat(ParentRovat, Position)
{
    int pos = 0;
    Cím = CreateAsMandatory<TTagoltCím>(this, NTagoltCím, pos, SCímMandatory);
    VáltozásIdőpontja = new TVáltozásIdőpontja(this, NVáltozásIdőpontja, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Copy and normalising helpers

void CopyNodeText(TtvNodeHandler *Source, TtvNodeHandler *Target)
{
    if (!Source || !Target)
        return;
    const IXMLNode source = Source->XMLNode();
    IXMLNode target = Target->XMLNode();
    // Leaf elements, empty ones included: a freshly created target must take the text too.
    if (!IsLeafElement(source) || !IsLeafElement(target))
        return;
    // An empty source is copied as well, so the target loses its old text and does not keep a mix
    // of both.
    target.SetText(source.Text());
    // The text went straight into the XML node, past the control, which would otherwise go on
    // showing the old value.
    if (Target->XMLInputControl())
        Target->SetControlValueFromXML();
    Target->InvalidateState();
}

void CopyTagoltCím(TTagoltCím *Source, TTagoltCím *Target)
{
    // Only texts are copied. Settings such as HUAllowed, JellegNeeded and
    // HungarianAddressChecksAllowed stay the target's own, so the same address can be judged
    // differently in its new place.
    if (!Source || !Target)
        return;
    CopyNodeText(Source->Ország, Target->Ország);
    CopyNodeText(Source->Irsz, Target->Irsz);
    CopyNodeText(Source->Hely, Target->Hely);
    CopyNodeText(Source->Kerület, Target->Kerület);
    CopyNodeText(Source->Terület, Target->Terület);
    CopyNodeText(Source->Jelleg, Target->Jelleg);
    CopyNodeText(Source->Hsz, Target->Hsz);
    CopyNodeText(Source->Épület, Target->Épület);
    CopyNodeText(Source->Lépcsőház, Target->Lépcsőház);
    CopyNodeText(Source->Szint, Target->Szint);
    CopyNodeText(Source->Ajtó, Target->Ajtó);
    // The address's own warnings weigh several parts against each other, postal code against town
    // for instance, so they are dropped once all the parts are in place.
    Target->InvalidateState();
}

} // namespace tv::request
