/*
 * Binds the person, firm, office, share and pledge elements of a request to handler objects and
 * checks how they are filled in. Constructors create the child handlers in element order, passing
 * one running position by reference, and CheckNoMoreChildren then looks at what follows the last
 * known child. The DoQueryState overrides run checks across several fields, guarded by OKOrWarning
 * so that the first error stays, and end with the inherited version. Tax ID flags travel from the
 * person index of a TTermészetesSzemély to its delivery agents through callbacks. The Get and Set
 * methods exchange names and addresses with TTSzemély and TNTSzemély records.
 */
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"

#include "core/model/UDocUtils.h"


namespace tv::request {

namespace {

// Element names
const QString SNév = QStringLiteral("Név");
const QString SSzületésiIdő = QStringLiteral("SzületésiIdő");
const QString SAnyjaNeve = QStringLiteral("AnyjaNeve");
const QString SAdóazonosítóJel = QStringLiteral("AdóazonosítóJel");
const QString SKülföldiAdóazonosítóJel = QStringLiteral("KülföldiAdóazonosítóJel");
const QString SOrszág = QStringLiteral("Ország");
const QString SNincsAdóazonosítóJel = QStringLiteral("NincsAdóazonosítóJel");
const QString SLakóhely = QStringLiteral("Lakóhely");
const QString SKülföldiLakóhely = QStringLiteral("KülföldiLakóhely");
const QString SCégjegyzékszám = QStringLiteral("Cégjegyzékszám");
const QString SNyilvántartásiSzám = QStringLiteral("NyilvántartásiSzám");
const QString SKülföldiNyilvántartásiSzám = QStringLiteral("KülföldiNyilvántartásiSzám");
const QString SKülföldiNyilvántartóHatóságNeve = QStringLiteral("KülföldiNyilvántartóHatóságNeve");
const QString SEUID = QStringLiteral("EUID");
const QString SNincsEUID = QStringLiteral("NincsEUID");
const QString STagoltCím = QStringLiteral("TagoltCím");
const QString SAdószám = QStringLiteral("Adószám");
const QString SKülföldiAdószám = QStringLiteral("KülföldiAdószám");
const QString SNincsAdószám = QStringLiteral("NincsAdószám");
const QString SKézbesítésiMegbízott = QStringLiteral("KézbesítésiMegbízott");
const QString SSzemélymutató = QStringLiteral("Személymutató");
const QString SCégAzonosító = QStringLiteral("CégAzonosító");
const QString SKépviselőAdatai = QStringLiteral("KépviselőAdatai");
const QString SAláíróTanúsítvány = QStringLiteral("AláíróTanúsítvány");
const QString SKiskorúKépviselője = QStringLiteral("KiskorúKépviselője");
const QString SVezetőTisztségviselő = QStringLiteral("VezetőTisztségviselő");
const QString STisztségviselő = QStringLiteral("Tisztségviselő");
const QString STisztség = QStringLiteral("Tisztség");
const QString SKezdete = QStringLiteral("Kezdete");
const QString SVége = QStringLiteral("Vége");
const QString SDarab = QStringLiteral("Darab");
const QString SNévérték = QStringLiteral("Névérték");
const QString SPénznem = QStringLiteral("Pénznem");
const QString SSzövegesen = QStringLiteral("Szövegesen");
const QString SRészvényfajta = QStringLiteral("Részvényfajta");
const QString SRészvényosztály = QStringLiteral("Részvényosztály");
const QString SSorozatszám = QStringLiteral("Sorozatszám");
const QString SCégjegyzékAlrovatszám = QStringLiteral("CégjegyzékAlrovatszám");
const QString STermészetesSzemély = QStringLiteral("TermészetesSzemély");
const QString SCégmutató = QStringLiteral("Cégmutató");
const QString SZálogjogosultVagyBizományos = QStringLiteral("ZálogjogosultVagyBizományos");
const QString SJelzőSzám = QStringLiteral("JelzőSzám");
const QString SBíróságNeve = QStringLiteral("BíróságNeve");
const QString SIlletékességKiterjesztése = QStringLiteral("IlletékességKiterjesztése");
const QString SSzavazatiJogTerjedelme = QStringLiteral("SzavazatiJogTerjedelme");

// Mandatory messages
const QString SSzemélyNévKötelező = QStringLiteral("A személy nevének magadása kötelező.");
const QString SSzemélyAnyjaNeveKötelező = QStringLiteral("A személy anyja nevének magadása kötelező.");
const QString SCégNévKötelező = QStringLiteral("A cég nevének megadása kötelező.");
const QString SCégCímKötelező = QStringLiteral("A cég címének megadása kötelező.");
const QString SKépviselőNévKötelező = QStringLiteral("A törvényes képviselő nevének megadása kötelező.");
const QString SKépviselőAnyjaNeveKötelező =
    QStringLiteral("A törvényes képviselő anyja nevének megadása kötelező.");
const QString SKépviselőAdataiKötelező = QStringLiteral("A törvényes képviselő adatainak megadása kötelező.");
// Shared by TKézbesítésiMegbízott and TKiskorúKépviselője, which become mandatory with this text
// only if their element was found in the XML.
const QString SMegbízottKitöltetlen = QStringLiteral("A megbízott adatai nincsenek kitöltve.");
const QString STermészetesSzemélyKötelező = QStringLiteral("A természetes személy adatainak megadása kötelező.");
const QString SNemTermészetesSzemélyKötelező =
    QStringLiteral("A nem természetes személy adatainak megadása kötelező.");
const QString SRészvényDarabKötelező = QStringLiteral("A részvények darabszámát kötelező megadni.");
const QString SRészvényNévértékKötelező = QStringLiteral("A részvények névértékét kötelező megadni.");
const QString SRészvényPénznemKötelező = QStringLiteral("A részvények pénznemét kötelező megadni.");
const QString SRészvénySzövegesenKötelező = QStringLiteral("A részvények összértékét kötelező szövegesen megadni.");
const QString SRészvényfajtaKötelező = QStringLiteral("A részvényfajta megadása kötelező.");
const QString SKötvényDarabKötelező = QStringLiteral("A kötvények darabszámát kötelező megadni.");
const QString SKötvényNévértékKötelező = QStringLiteral("A kötvények névértékét kötelező megadni.");
const QString SKötvényPénznemKötelező = QStringLiteral("A kötvények pénznemét kötelező megadni.");
const QString SKötvénySzövegesenKötelező = QStringLiteral("A kötvények összértékét kötelező szövegesen megadni.");
const QString SJelzőszámKötelező = QStringLiteral("A bíróság jelzőszámának megadása kötelező.");
const QString SBíróságNeveKötelező = QStringLiteral("A bíróság nevének megadása kötelező.");
const QString SBíróságCímeKötelező = QStringLiteral("A bíróság címének megadása kötelező.");
const QString SSzavazatiJogKötelező = QStringLiteral("A szavazati jog terjedelmének megadása kötelező.");
const QString SCímKötelező = QStringLiteral("A cím kitöltése kötelező.");

// Check messages
const QString SLakóhelyKötelező =
    QStringLiteral("A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező.");
const QString SSzületésiIdőKötelező = QStringLiteral("A születési idő megadása kötelező.");
const QString SAdóazonosítóEgyféle =
    QStringLiteral("Adóazonosító jelből egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető.");
// Used for persons and firms alike: a foreign tax number and its country are accepted only as a
// pair.
const QString SKülföldiKözteherviselés =
    QStringLiteral("A külföldi közteherviselés adatok együttes megadása kötelező.");
const QString SAdóazonosítóKötelező = QStringLiteral("Az adóazonosító jel kitöltése kötelező.");
const QString SAdóazonosítóSzületésiIdő = QStringLiteral(
    "A megadott azonosító jel ezzel a születési idővel nem felel meg a képzési szabályoknak.");
// The warning texts are the mild counterparts of the mandatory errors: DoCheckWarning uses them
// when a value is checked but not needed, while DoQueryState raises the error when it is needed.
const QString SAdóazonosítóHiányaWarning =
    QStringLiteral("Adóazonosító jel hiányában a kérelmet elutasíthatják.");
const QString SSzületésiIdőHiányaWarning = QStringLiteral("Születési idő hiányában a kérelmet elutasíthatják.");
const QString SCégAzonosításMódja =
    QStringLiteral("Csak az alábbi kitöltési módok helyesek:\r\n"
                   "- vagy csak a cégjegyzékszám\r\n"
                   "- vagy csak a nyilvántartási szám\r\n"
                   "- vagy a külföldi nyilvántartási szám és\r\n"
                   "  a külföldi hatóság megnevezése együttesen");
const QString SKülföldiNyilvántartásEgyütt =
    QStringLiteral("A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
                   "megnevezését együttesen kell megadni.");
const QString SEUIDKötelező = QStringLiteral("Az EUID megadása kötelező vagy annak hiánya jelölendő.");
const QString SAdószámEgyféle =
    QStringLiteral("Adószámból egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető.");
const QString SAdószámKötelező = QStringLiteral("Az adószám kitöltése kötelező.");
const QString SAdószámHiányaWarning = QStringLiteral("Adószám hiányában a kérelmet elutasíthatják.");
const QString SSzemélyVagyCég =
    QStringLiteral("Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező.");
const QString SKépviselőLakóhely =
    QStringLiteral("A lakóhely vagy a külföldi lakóhely megadása kötelező; csak az egyik adható meg.");
const QString STisztségKötelező = QStringLiteral("A tisztség megjelölése kötelező.");
const QString SEgyébTisztség = QStringLiteral("Az egyéb tisztség megnevezése kötelező.");
const QString SEgyébVezetőTisztség = QStringLiteral("Az egyéb vezető tisztség megnevezése kötelező.");
const QString SZálogjogosultKötelező = QStringLiteral("A zálogjogosult vagy bizományos kiválasztása kötelező.");

// Prefix by which IsOtherWithoutName recognises the "other" choice. The comparison is case
// sensitive, so the text in the XML must start with exactly this lower-case form.
const QString SEgyéb = QStringLiteral("egyéb");

// Creates an optional element without any check of its own. Position is passed by reference, so a
// constructor has to call this in the order in which the elements stand in the XML.
TtvParentedNodeHandler *Leaf(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
{
    return new TtvParentedNodeHandler(Parent, Name, Position);
}

// Same as Leaf, but Message is handed over as the text for a missing value.
TtvParentedNodeHandler *MandatoryLeaf(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position,
                                      const QString &Message)
{
    return CreateAsMandatory<TtvParentedNodeHandler>(Parent, Name, Position, Message);
}

// The checks of a compound element go on only while nothing is wrong yet but warnings.
bool OKOrWarning(TtvNodeHandler *Handler)
{
    // A warning lets the checks continue, so a later error can replace it. An error stops them,
    // and therefore the order of the checks decides which message the user sees when several rules
    // are broken.
    const TtvState s = Handler->State();
    return s == tvsOK || s == tvsWarning;
}

// State and hint are replaced together, so that a hint left by an earlier warning can't stay
// beside a new error.
void SetStateAndHint(TtvNodeHandler *Handler, TtvState State, const QString &Hint)
{
    Handler->SetState(State);
    Handler->SetStateString(Hint);
}

// Older versions wrote "1" into the absence flags; the registry takes "true".
void UpgradeLegacyFlag(TtvNodeHandler *Flag)
{
    IXMLNode node = Flag->XMLNode();
    // Only the exact text "1" is replaced; "true" or any other content stays as it was loaded.
    if (node.IsTextElement() && node.Text() == QLatin1String("1"))
        node.SetText(QStringLiteral("true"));
}

// Whether Parent's element holds a child element Name at or after Position, i.e. the
// handler about to be built there finds it in the loaded file.
bool HasChildFrom(ItvXMLHandlerComponent *Parent, const QString &Name, int Position)
{
    const IXMLNode parent = Parent->XMLNode();
    // Without a parent element, or with a negative position, nothing can be found, so the element
    // counts as absent.
    if (!parent || Position < 0)
        return false;
    const IXMLNodeList children = parent.ChildNodes();
    const int count = children.Count();
    // The search starts at Position because elements of the same name in front of it belong to
    // handlers built earlier. With two KépviselőAdatai at 0 and 1, a search from 1 sees just the
    // second.
    for (int i = Position; i < count; ++i) {
        const IXMLNode n = children.Get(i);
        // Text and comment nodes take up an index but never match. The local name is compared, so
        // a namespace prefix makes no difference.
        if (n.NodeType() == ntElement && n.LocalName() == Name)
            return true;
    }
    return false;
}

// Tells whether "egyéb" was chosen without saying what it is. The word has 5 characters, and up to
// 2 more are taken as mere separators: "egyéb: " has 7 and is still unnamed, while "egyéb: x" has
// 8 and passes. An empty text doesn't start with the prefix and gives false.
bool IsOtherWithoutName(TtvNodeHandler *Handler)
{
    const QString text = Handler->XMLNode().Text();
    return text.startsWith(SEgyéb) && text.size() < 8;
}

// The natural person or the legal person, exactly one of them.
void CheckPersonOrFirm(TtvNodeHandler *Self, TtvNodeHandler *Person, TtvNodeHandler *Firm)
{
    // Changed() on the two children stands for "filled in". Neither filled is as wrong as both
    // filled, and both cases get the same message.
    if (OKOrWarning(Self) && !IsSingleChoice(true, {Person->Changed(), Firm->Changed()}))
        SetStateAndHint(Self, tvsError, SSzemélyVagyCég);
}

// Adds the filled addresses to Személy, the Lakóhely one first. Empty ones are skipped, so the
// person ends up with zero, one or two addresses. The function only appends, which is why the
// callers clear Személy beforehand.
void ReadResidences(TLakóhelyType *Lakóhely, TLakóhelyType *KülföldiLakóhely, TTSzemély &Személy)
{
    for (TLakóhelyType *residence : {Lakóhely, KülföldiLakóhely}) {
        TCím cím;
        residence->TagoltCím->GetCím(cím);
        if (!cím.IsEmpty())
            Személy.AddCím(cím);
    }
}

// Distributes the addresses by country. Both targets are cleared first, since otherwise a person
// with only a Hungarian address would keep the foreign one from before. Two Hungarian addresses
// both go to Lakóhely, one after the other.
void WriteResidences(TLakóhelyType *Lakóhely, TLakóhelyType *KülföldiLakóhely, const TTSzemély &Személy)
{
    Lakóhely->TagoltCím->Clear();
    KülföldiLakóhely->TagoltCím->Clear();
    for (const TCím &cím : Személy.Címek)
        (cím.IsHungarian() ? Lakóhely : KülföldiLakóhely)->TagoltCím->SetCím(cím);
}

// Same type as the domestic residence, but with Hungary excluded and the Hungarian address checks
// switched off. This matches WriteResidences, which sends only non-Hungarian addresses here.
TLakóhelyType *ForeignResidence(ItvXMLHandlerComponent *Parent, int &Position)
{
    auto *residence = new TLakóhelyType(Parent, SKülföldiLakóhely, Position);
    residence->TagoltCím->SetHUAllowed(false);
    residence->TagoltCím->SetHungarianAddressChecksAllowed(false);
    return residence;
}

} // namespace

// ---------------------------------------------------------------------------------------
// TSzemélymutató

TSzemélymutató::TSzemélymutató(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // The single pos runs through all children, so the order of these statements is the order of
    // the elements in the XML. Moving a line changes where its element is looked for.
    int pos = 0;
    Név = MandatoryLeaf(this, SNév, pos, SSzemélyNévKötelező);
    SzületésiIdő = new TDátum(this, SSzületésiIdő, pos);
    AnyjaNeve = MandatoryLeaf(this, SAnyjaNeve, pos, SSzemélyAnyjaNeveKötelező);
    AdóazonosítóJel = new TAdóazonosítóJel(this, SAdóazonosítóJel, pos);
    KülföldiAdóazonosítóJel = new TKülföldiAdóazonosítóJel(this, SKülföldiAdóazonosítóJel, pos);
    Ország = new TOrszág(this, SOrszág, pos);
    // The country belongs to the foreign tax ID, so Hungary is no valid choice; a Hungarian ID has
    // its own field.
    Ország->SetHUAllowed(false);
    NincsAdóazonosítóJel = Leaf(this, SNincsAdóazonosítóJel, pos);
    // Done straight after the leaf is built, so that the checks and later saving see the new
    // value.
    UpgradeLegacyFlag(NincsAdóazonosítóJel);
    Lakóhely = new TLakóhelyType(this, SLakóhely, pos);
    KülföldiLakóhely = ForeignResidence(this, pos);
    // Must stay behind the last child, because only then does pos point past the known elements.
    CheckNoMoreChildren(XMLNode(), pos);
    // Handlers for natural persons register with true, TCégazonosító with false.
    RegisterRequestPerson(this, true);
}

TSzemélymutató::~TSzemélymutató()
{
    // This body runs before the base class is torn down. With the callbacks empty, a flag set
    // during destruction reaches nobody, as the setters test the callback before calling it.
    FAfterTaxIDNeededChanged = nullptr;
    FAfterVerifyTaxIDChanged = nullptr;
}

void TSzemélymutató::SetTaxIDNeeded(bool Value)
{
    if (Value == FTaxIDNeeded)
        return;
    // The flag is stored before the callback runs because the listener reads it back through
    // TaxIDNeeded(); the other way round it would forward the old value. Setting an equal value
    // returns early and notifies nobody.
    FTaxIDNeeded = Value;
    if (FAfterTaxIDNeededChanged)
        FAfterTaxIDNeededChanged(this);
}

void TSzemélymutató::SetVerifyTaxID(bool Value)
{
    if (Value == FVerifyTaxID)
        return;
    // Same order as in SetTaxIDNeeded: the listener fetches the new value through VerifyTaxID().
    FVerifyTaxID = Value;
    if (FAfterVerifyTaxIDChanged)
        FAfterVerifyTaxIDChanged(this);
}

// Fills Személy with the name and the residences only. Clear() removes its earlier content,
// including addresses, which ReadResidences would otherwise extend.
void TSzemélymutató::GetTSzemély(TTSzemély &Személy)
{
    Személy.Clear();
    Személy.Név = Név->XMLNode().Text();
    ReadResidences(Lakóhely, KülföldiLakóhely, Személy);
}

// Overwrites the name and both residences. Birth date, mother's name and the tax ID fields are not
// touched, so when a different person is written they still hold the previous values.
void TSzemélymutató::SetTSzemély(const TTSzemély &Személy)
{
    Név->SetLeafText(Személy.Név);
    WriteResidences(Lakóhely, KülföldiLakóhely, Személy);
}

void TSzemélymutató::DoQueryState()
{
    // At least one residence is required. Having both filled passes here, unlike in
    // TKépviselőAdatai, which demands exactly one.
    if (OKOrWarning(this) && !Lakóhely->Changed() && !KülföldiLakóhely->Changed())
        SetStateAndHint(this, tvsError, SLakóhelyKötelező);
    // FVerifyBirthDate turns the check on and FBirthDateNeeded sets its strength: when needed, a
    // missing date is an error here, otherwise it is at most a warning in DoCheckWarning.
    if (OKOrWarning(this) && FVerifyBirthDate && FBirthDateNeeded && !SzületésiIdő->Changed())
        SetStateAndHint(this, tvsError, SSzületésiIdőKötelező);

    // Read once up front, because the three tax ID checks below share these values.
    const bool hungarian = AdóazonosítóJel->Changed();
    const bool foreignId = KülföldiAdóazonosítóJel->Changed();
    const bool country = Ország->Changed();
    const bool none = NincsAdóazonosítóJel->Changed();
    if (OKOrWarning(this)) {
        // Foreign ID and country count as one choice, next to the Hungarian ID and the absence
        // flag. Hungarian ID plus country gives 1 + 1 + 0 = 2 and fails as more than one kind. A
        // country alone gives 1, passes this test and fails in the next branch, because its ID is
        // missing. Nothing filled gives 0 and passes both.
        if (int(hungarian) + int(foreignId || country) + int(none) >= 2)
            SetStateAndHint(this, tvsError, SAdóazonosítóEgyféle);
        else if (foreignId != country)
            SetStateAndHint(this, tvsError, SKülföldiKözteherviselés);
    }
    // The country needn't be tested here: if the state is still good, the pair check above has
    // made sure that it is filled exactly when the foreign ID is.
    if (OKOrWarning(this) && FVerifyTaxID && FTaxIDNeeded && !hungarian && !foreignId && !none)
        SetStateAndHint(this, tvsError, SAdóazonosítóKötelező);
    // The ID can be compared with the birth date only if both are present, so a missing one is
    // left to the checks above.
    if (OKOrWarning(this) && FVerifyTaxID && SzületésiIdő->Changed() && hungarian
        && !AdóazonosítóJel->CheckAgainstDátum(SzületésiIdő))
        SetStateAndHint(this, tvsError, SAdóazonosítóSzületésiIdő);
    // The inherited part runs last, when the state set by the checks of this class is already in
    // place.
    TtvParentedNodeHandler::DoQueryState();
}

void TSzemélymutató::DoCheckWarning()
{
    // Missing data gets a warning only in change documents, and only if something in the element
    // was filled in; an untouched element stays quiet.
    if (Changed() && DocumentType() == dtChange) {
        // FTaxIDNeeded is tested the opposite way from DoQueryState, so a missing ID leads either
        // to the error or to this warning, not to both.
        if (FVerifyTaxID && !FTaxIDNeeded && !AdóazonosítóJel->Changed() && !KülföldiAdóazonosítóJel->Changed()
            && !NincsAdóazonosítóJel->Changed())
            SetStateAndHint(this, tvsWarning, SAdóazonosítóHiányaWarning);
        // The state is read again after the tax ID check. If that one has just set a warning, the
        // birth date warning is held back, so its hint isn't overwritten.
        const TtvState s = State();
        if ((s == tvsIrrelevant || s == tvsOK) && FVerifyBirthDate && !FBirthDateNeeded && !SzületésiIdő->Changed())
            SetStateAndHint(this, tvsWarning, SSzületésiIdőHiányaWarning);
    }
    TtvParentedNodeHandler::DoCheckWarning();
}

// ---------------------------------------------------------------------------------------
// TCégazonosító

TCégazonosító::TCégazonosító(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Registration data come first, then EUID, name and seat, then tax data. As with the person,
    // the sequence has to follow the XML because pos is shared.
    int pos = 0;
    Cégjegyzékszám = new TCégjegyzékszám2(this, SCégjegyzékszám, pos);
    NyilvántartásiSzám = Leaf(this, SNyilvántartásiSzám, pos);
    KülföldiNyilvántartásiSzám = Leaf(this, SKülföldiNyilvántartásiSzám, pos);
    KülföldiNyilvántartóHatóságNeve = Leaf(this, SKülföldiNyilvántartóHatóságNeve, pos);
    EUID = new TEUID(this, SEUID, pos);
    NincsEUID = Leaf(this, SNincsEUID, pos);
    Név = MandatoryLeaf(this, SNév, pos, SCégNévKötelező);
    TagoltCím = CreateAsMandatory<request::TTagoltCím>(this, STagoltCím, pos, SCégCímKötelező);
    TagoltCím->SetHUAllowed(true);
    Adószám = new TAdószám(this, SAdószám, pos);
    KülföldiAdószám = new TKülföldiAdószám(this, SKülföldiAdószám, pos);
    Ország = new TOrszág(this, SOrszág, pos);
    // Hungary is excluded because this country goes with KülföldiAdószám; a Hungarian tax number
    // stands in Adószám without a country.
    Ország->SetHUAllowed(false);
    NincsAdószám = Leaf(this, SNincsAdószám, pos);
    UpgradeLegacyFlag(NincsAdószám);
    CheckNoMoreChildren(XMLNode(), pos);
    RegisterRequestPerson(this, false);
}

// Copies name, registration numbers and seat, with surrounding blanks removed from the texts. The
// foreign registration, the EUID and the tax numbers are not carried over, and the list of
// representatives is left empty.
void TCégazonosító::GetNTSzemély(TNTSzemély &Szervezet)
{
    Szervezet.Clear();
    Szervezet.Elnevezés = Név->XMLNode().Text().trimmed();
    Szervezet.NyilvántartásiSzám = NyilvántartásiSzám->XMLNode().Text().trimmed();
    Szervezet.Cégjegyzékszám = Cégjegyzékszám->XMLNode().Text().trimmed();
    TagoltCím->GetCím(Szervezet.Székhely);
    Szervezet.KépviseletreJogosult.Clear();
}

// Writes the fields that TNTSzemély supplies and clears the others. Otherwise the EUID, tax number
// or foreign registration of the previous firm would stay beside the new name. The absence flags
// are cleared too, so the user has to state them again for the new firm.
void TCégazonosító::SetNTSzemély(const TNTSzemély &Szervezet)
{
    Cégjegyzékszám->SetLeafText(Szervezet.Cégjegyzékszám);
    NyilvántartásiSzám->SetLeafText(Szervezet.NyilvántartásiSzám);
    KülföldiNyilvántartásiSzám->Clear();
    KülföldiNyilvántartóHatóságNeve->Clear();
    EUID->Clear();
    NincsEUID->Clear();
    Név->SetLeafText(Szervezet.Elnevezés);
    TagoltCím->SetCím(Szervezet.Székhely);
    Adószám->Clear();
    KülföldiAdószám->Clear();
    Ország->Clear();
    NincsAdószám->Clear();
}

void TCégazonosító::DoQueryState()
{
    if (OKOrWarning(this)) {
        const bool foreignNo = KülföldiNyilvántartásiSzám->Changed();
        const bool foreignAuthority = KülföldiNyilvántartóHatóságNeve->Changed();
        // The foreign number and the foreign authority form one choice. A company number together
        // with a foreign authority makes two choices and gets the first message. A foreign number
        // alone is a single choice, but its authority is missing, so it gets the second.
        if (!IsSingleChoice(false, {Cégjegyzékszám->Changed(), NyilvántartásiSzám->Changed(),
                                    foreignNo || foreignAuthority}))
            SetStateAndHint(this, tvsError, SCégAzonosításMódja);
        else if (foreignNo != foreignAuthority)
            SetStateAndHint(this, tvsError, SKülföldiNyilvántartásEgyütt);
    }
    // Either the EUID or the flag for its absence has to be given. Leaving both empty is an error,
    // and so is filling both.
    if (OKOrWarning(this) && !IsSingleChoice(true, {EUID->Changed(), NincsEUID->Changed()}))
        SetStateAndHint(this, tvsError, SEUIDKötelező);

    const bool hungarian = Adószám->Changed();
    const bool foreignNo = KülföldiAdószám->Changed();
    const bool country = Ország->Changed();
    const bool none = NincsAdószám->Changed();
    if (OKOrWarning(this)) {
        // Counts kinds of tax number the way TSzemélymutató counts tax IDs. Foreign number with
        // country gives 0 + 1 + 0 = 1 and is accepted; adding the absence flag makes it 2 and
        // fails.
        if (int(hungarian) + int(foreignNo || country) + int(none) >= 2)
            SetStateAndHint(this, tvsError, SAdószámEgyféle);
        else if (foreignNo != country)
            SetStateAndHint(this, tvsError, SKülföldiKözteherviselés);
    }
    // Reports a completely missing tax number, and only while both flags are on. With FTaxIDNeeded
    // off, DoCheckWarning takes over.
    if (OKOrWarning(this) && FVerifyTaxID && FTaxIDNeeded && !hungarian && !foreignNo && !none)
        SetStateAndHint(this, tvsError, SAdószámKötelező);
    TtvParentedNodeHandler::DoQueryState();
}

void TCégazonosító::DoCheckWarning()
{
    // Applies to change documents with some data in the element. Since FTaxIDNeeded must be off
    // here and on for the error in DoQueryState, one missing number can't trigger both.
    if (Changed() && DocumentType() == dtChange && FVerifyTaxID && !FTaxIDNeeded && !Adószám->Changed()
        && !KülföldiAdószám->Changed() && !NincsAdószám->Changed())
        SetStateAndHint(this, tvsWarning, SAdószámHiányaWarning);
    TtvParentedNodeHandler::DoCheckWarning();
}

// ---------------------------------------------------------------------------------------
// TKépviselőAdatai

TKépviselőAdatai::TKépviselőAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Representatives have no foreign tax ID and no country, but may have a delivery agent of
    // their own.
    int pos = 0;
    Név = MandatoryLeaf(this, SNév, pos, SKépviselőNévKötelező);
    AnyjaNeve = MandatoryLeaf(this, SAnyjaNeve, pos, SKépviselőAnyjaNeveKötelező);
    AdóAzonosítóJel = new TAdóazonosítóJel(this, SAdóazonosítóJel, pos);
    NincsAdóazonosítóJel = Leaf(this, SNincsAdóazonosítóJel, pos);
    UpgradeLegacyFlag(NincsAdóazonosítóJel);
    Lakóhely = new TLakóhelyType(this, SLakóhely, pos);
    KülföldiLakóhely = ForeignResidence(this, pos);
    KézbesítésiMegbízott = new TKézbesítésiMegbízott(this, SKézbesítésiMegbízott, pos);
    CheckNoMoreChildren(XMLNode(), pos);
    RegisterRequestPerson(this, true);
}

void TKépviselőAdatai::GetTSzemély(TTSzemély &Személy)
{
    Személy.Clear();
    Személy.Név = Név->XMLNode().Text();
    ReadResidences(Lakóhely, KülföldiLakóhely, Személy);
}

// Only the name and the two residences are replaced; mother's name, tax ID data and the delivery
// agent keep their contents.
void TKépviselőAdatai::SetTSzemély(const TTSzemély &Személy)
{
    Név->SetLeafText(Személy.Név);
    WriteResidences(Lakóhely, KülföldiLakóhely, Személy);
}

void TKépviselőAdatai::DoQueryState()
{
    // Unlike in TSzemélymutató, no flag can switch this off: a representative needs a tax ID or
    // the mark of its absence in all cases.
    if (OKOrWarning(this) && !AdóAzonosítóJel->Changed() && !NincsAdóazonosítóJel->Changed())
        SetStateAndHint(this, tvsError, SAdóazonosítóKötelező);
    // Exactly one residence is allowed, so filling both is rejected as well as filling none.
    if (OKOrWarning(this) && !IsSingleChoice(true, {Lakóhely->Changed(), KülföldiLakóhely->Changed()}))
        SetStateAndHint(this, tvsError, SKépviselőLakóhely);
    TtvParentedNodeHandler::DoQueryState();
}

// ---------------------------------------------------------------------------------------
// TKézbesítésiMegbízott, TKiskorúKépviselője

TKézbesítésiMegbízott::TKézbesítésiMegbízott(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position)
    : TKézbesítésiMegbízott(ParentHandler, NodeName, Position, HasChildFrom(ParentHandler, NodeName, Position))
{
}

// The public constructor delegates here so that HasChildFrom runs before the base constructor gets
// Position and the element. Asked later, the search would start from a position that may have
// moved on.
TKézbesítésiMegbízott::TKézbesítésiMegbízott(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position, bool Present)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    Személymutató = new TSzemélymutató(this, SSzemélymutató, pos);
    // Start values for the agent's person: tax ID checked and required. No callback is installed
    // yet, so the calls notify nobody. Inside a TTermészetesSzemély the values are later replaced
    // by those of the represented person.
    Személymutató->SetTaxIDNeeded(true);
    Személymutató->SetVerifyTaxID(true);
    CégAzonosító = new TCégazonosító(this, SCégAzonosító, pos);
    CheckNoMoreChildren(XMLNode(), pos);
    // The handler is built even if the element is absent, so it must not demand data in general.
    // Only an element found in the XML has to be filled in.
    if (Present)
        MakeMandatory(SMegbízottKitöltetlen);
}

void TKézbesítésiMegbízott::DoQueryState()
{
    // The agent is either a person or a firm.
    CheckPersonOrFirm(this, Személymutató, CégAzonosító);
    TtvParentedNodeHandler::DoQueryState();
}

TKiskorúKépviselője::TKiskorúKépviselője(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position)
    : TKiskorúKépviselője(ParentHandler, NodeName, Position, HasChildFrom(ParentHandler, NodeName, Position))
{
}

// Present is worked out by the delegating constructor before this one starts, for the same reason
// as in TKézbesítésiMegbízott.
TKiskorúKépviselője::TKiskorúKépviselője(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position, bool Present)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    KépviselőAdatai1 = CreateAsMandatory<TKépviselőAdatai>(this, SKépviselőAdatai, pos, SKépviselőAdataiKötelező);
    // Both children have the same element name and differ only by position. The shared pos makes
    // the second handler look behind the first; starting both from 0 would bind them to the same
    // element.
    KépviselőAdatai2 = CreateAsMandatory<TKépviselőAdatai>(this, SKépviselőAdatai, pos, SKépviselőAdataiKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
    if (Present)
        MakeMandatory(SMegbízottKitöltetlen);
}

// ---------------------------------------------------------------------------------------
// TTermészetesSzemély, TCégmutató

TTermészetesSzemély::TTermészetesSzemély(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    // The person index is the one mandatory child. The agent and the minor's representatives are
    // optional, but their handlers are created regardless, and AgentPersonIndexes relies on that.
    Személymutató = CreateAsMandatory<TSzemélymutató>(this, SSzemélymutató, pos, STermészetesSzemélyKötelező);
    AláíróTanúsítvány = Leaf(this, SAláíróTanúsítvány, pos);
    KézbesítésiMegbízott = new TKézbesítésiMegbízott(this, SKézbesítésiMegbízott, pos);
    KiskorúKépviselője = new TKiskorúKépviselője(this, SKiskorúKépviselője, pos);
    CheckNoMoreChildren(XMLNode(), pos);

    // The delivery agents of the person and of its representatives follow its flags. The
    // person index may outlive this handler while a document is freed.
    THandlerPointer<TTermészetesSzemély> self(this);
    // The setters fire only on a change, so installing this callback copies nothing by itself. The
    // first alignment is left to TaxIdCheckBehaviourChanged.
    Személymutató->SetAfterTaxIDNeededChanged([self](TtvNodeHandler *) {
        if (!self)
            return;
        for (TSzemélymutató *p : self->AgentPersonIndexes())
            p->SetTaxIDNeeded(self->Személymutató->TaxIDNeeded());
    });
    Személymutató->SetAfterVerifyTaxIDChanged([self](TtvNodeHandler *) {
        if (!self)
            return;
        for (TSzemélymutató *p : self->AgentPersonIndexes())
            p->SetVerifyTaxID(self->Személymutató->VerifyTaxID());
    });
}

// Lists the person indexes of three delivery agents: that of the person and those of both
// representatives. The pointers are followed without null checks, so it may be called only after
// the constructor has created these children.
QList<TSzemélymutató *> TTermészetesSzemély::AgentPersonIndexes() const
{
    return {KézbesítésiMegbízott->Személymutató,
            KiskorúKépviselője->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató,
            KiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató};
}

void TTermészetesSzemély::TaxIdCheckBehaviourChanged()
{
    // The agents follow the person even when a section's rule left its flags unchanged
    // (their own start values differ from the person's).
    for (TSzemélymutató *p : AgentPersonIndexes()) {
        // Without this explicit copy an agent could keep its own start value. If the person's flag
        // is already false and is set to false again, the setter returns early, no callback runs
        // and the agent would stay at true.
        p->SetTaxIDNeeded(Személymutató->TaxIDNeeded());
        p->SetVerifyTaxID(Személymutató->VerifyTaxID());
    }
    // Changes are announced only after all flags have been copied, so that a recalculation started
    // by one of these calls can't meet a mix of old and new flags.
    Személymutató->ChildNodeChanged();
    for (TSzemélymutató *p : AgentPersonIndexes())
        p->ChildNodeChanged();
}

TCégmutató::TCégmutató(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    // The firm's data are mandatory within this element, while its delivery agent is optional.
    CégAzonosító = CreateAsMandatory<TCégazonosító>(this, SCégAzonosító, pos, SNemTermészetesSzemélyKötelező);
    // No callbacks are installed here, so this agent's person doesn't follow the tax flags of the
    // firm.
    KézbesítésiMegbízott = new TKézbesítésiMegbízott(this, SKézbesítésiMegbízott, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// TTisztség, TJogviszony

TTisztség::TTisztség(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    // All three leaves are optional on their own; DoQueryState requires that exactly one of them
    // is filled.
    VezetőTisztségviselő = Leaf(this, SVezetőTisztségviselő, pos);
    Tisztségviselő = Leaf(this, STisztségviselő, pos);
    Tisztség = Leaf(this, STisztség, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

bool TTisztség::TisztségOtherError()
{
    return IsOtherWithoutName(Tisztségviselő);
}

bool TTisztség::VezetőTisztségOtherError()
{
    return IsOtherWithoutName(VezetőTisztségviselő);
}

void TTisztség::DoQueryState()
{
    // This has to come first. Once exactly one of the three fields is known to be filled, at most
    // one of the two checks for an unnamed "egyéb" below can apply.
    if (OKOrWarning(this)
        && !IsSingleChoice(true, {VezetőTisztségviselő->Changed(), Tisztségviselő->Changed(), Tisztség->Changed()}))
        SetStateAndHint(this, tvsError, STisztségKötelező);
    // Choosing "egyéb" counts as filled in the check above, so a missing name of the office needs
    // its own test.
    if (OKOrWarning(this) && TisztségOtherError())
        SetStateAndHint(this, tvsError, SEgyébTisztség);
    if (OKOrWarning(this) && VezetőTisztségOtherError())
        SetStateAndHint(this, tvsError, SEgyébVezetőTisztség);
    TtvParentedNodeHandler::DoQueryState();
}

TJogviszony::TJogviszony(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    // Neither date is created as mandatory, so the element may hold just one of them.
    Kezdete = new TDátum(this, SKezdete, pos);
    Vége = new TDátum(this, SVége, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Shares and bonds

TRészvényBase::TRészvényBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // These four elements are common to both share types. The check for further children is left
    // to the derived classes, since TRészvényX expects a name after them.
    int pos = 0;
    Darab = MandatoryLeaf(this, SDarab, pos, SRészvényDarabKötelező);
    Névérték = MandatoryLeaf(this, SNévérték, pos, SRészvényNévértékKötelező);
    Pénznem = CreateAsMandatory<TPénznem>(this, SPénznem, pos, SRészvényPénznemKötelező);
    Szövegesen = MandatoryLeaf(this, SSzövegesen, pos, SRészvénySzövegesenKötelező);
}

TRészvény::TRészvény(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TRészvényBase(ParentHandler, NodeName, Position)
{
    // The base constructor's pos was a local variable and is gone, so the position is taken from
    // the last base element. With Darab, Névérték, Pénznem and Szövegesen at 0 to 3, the check
    // starts at 4.
    CheckNoMoreChildren(XMLNode(), Szövegesen->IndexOfXMLNode() + 1);
}

TRészvényX::TRészvényX(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TRészvényBase(ParentHandler, NodeName, Position)
{
    // In front of the base's children, then the name behind them.
    int pos = 0;
    // Starting again from 0 puts these three in front of the base's elements, although their
    // handlers are created later.
    Részvényfajta = MandatoryLeaf(this, SRészvényfajta, pos, SRészvényfajtaKötelező);
    Részvényosztály = Leaf(this, SRészvényosztály, pos);
    Sorozatszám = Leaf(this, SSorozatszám, pos);
    // The index may be read only after the three leading children exist, because they shift the
    // base's elements. With all seven present Szövegesen stands at 6, so Név is looked for from 7;
    // read earlier in a new element, the index could be too low.
    pos = Szövegesen->IndexOfXMLNode() + 1;
    Név = Leaf(this, SNév, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TKötvény::TKötvény(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Has the same four elements as a share, but is a class of its own because the messages speak
    // of bonds.
    int pos = 0;
    Darab = MandatoryLeaf(this, SDarab, pos, SKötvényDarabKötelező);
    Névérték = MandatoryLeaf(this, SNévérték, pos, SKötvényNévértékKötelező);
    Pénznem = CreateAsMandatory<TPénznem>(this, SPénznem, pos, SKötvényPénznemKötelező);
    Szövegesen = MandatoryLeaf(this, SSzövegesen, pos, SKötvénySzövegesenKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Pledges

TZálogkötelezett::TZálogkötelezett(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    // The reference to the register entry is optional and doesn't replace the party: DoQueryState
    // still asks for a person or a firm.
    CégjegyzékAlrovatszám = Leaf(this, SCégjegyzékAlrovatszám, pos);
    TermészetesSzemély = new TTermészetesSzemély(this, STermészetesSzemély, pos);
    Cégmutató = new TCégmutató(this, SCégmutató, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

void TZálogkötelezett::DoQueryState()
{
    CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató);
    TtvParentedNodeHandler::DoQueryState();
}

TZálogjogosult::TZálogjogosult(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    ZálogjogosultVagyBizományos = Leaf(this, SZálogjogosultVagyBizományos, pos);
    // The check hangs on the leaf itself, so a missing choice is reported at that field and not at
    // the whole pledgee element.
    ZálogjogosultVagyBizományos->SetOnQueryState(
        [this](ItvXMLHandlerComponent *Sender) { CheckZálogjogosult(Sender); });
    TermészetesSzemély = new TTermészetesSzemély(this, STermészetesSzemély, pos);
    Cégmutató = new TCégmutató(this, SCégmutató, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

void TZálogjogosult::CheckZálogjogosult(ItvXMLHandlerComponent *Sender)
{
    // Blanks alone count as no choice. If there is text, the state is left as it is, since this
    // check only ever adds an error.
    if (!Sender->XMLNode().Text().trimmed().isEmpty())
        return;
    SetStateAndHint(Sender, tvsError, SZálogjogosultKötelező);
    // Marks the leaf as the origin of the error and lets it show the status, which setting the
    // state and hint alone doesn't ask for.
    Sender->SetErrorSource(true);
    Sender->SetDisplaysStatus(true);
}

void TZálogjogosult::DoQueryState()
{
    // Covers only the person or firm choice; the kind of pledgee is checked separately by
    // CheckZálogjogosult.
    CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató);
    TtvParentedNodeHandler::DoQueryState();
}

// ---------------------------------------------------------------------------------------
// Authorities, court office, notary-office members

TNyilvántartóHatóság::TNyilvántartóHatóság(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Both parts are optional and have no check here, so a name without a number is accepted, and
    // the reverse too.
    int pos = 0;
    Név = Leaf(this, SNév, pos);
    NyilvántartásiSzám = Leaf(this, SNyilvántartásiSzám, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TSzolgálatiHely::TSzolgálatiHely(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    JelzőSzám = CreateAsMandatory<TJelzőszám>(this, SJelzőSzám, pos, SJelzőszámKötelező);
    BíróságNeve = MandatoryLeaf(this, SBíróságNeve, pos, SBíróságNeveKötelező);
    TagoltCím = CreateAsMandatory<request::TTagoltCím>(this, STagoltCím, pos, SBíróságCímeKötelező);
    // The only optional part of the office: code number, court name and address each have their
    // own message when missing.
    IlletékességKiterjesztése = Leaf(this, SIlletékességKiterjesztése, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TKözjegyzőTagokAdatai::TKözjegyzőTagokAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    // The extent of the voting right and the address are both mandatory, each with its own
    // message, and must be built in this order because they share pos.
    SzavazatiJogTerjedelme =
        CreateAsMandatory<request::TSzavazatiJogTerjedelme>(this, SSzavazatiJogTerjedelme, pos, SSzavazatiJogKötelező);
    TagoltCím = CreateAsMandatory<request::TTagoltCím>(this, STagoltCím, pos, SCímKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

} // namespace tv::request
