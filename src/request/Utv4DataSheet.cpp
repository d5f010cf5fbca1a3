/*
 * Binds the data sheets of registration, change and name reservation requests to their XML
 * elements, together with the applicant, procedure, attachment and reserved name blocks below
 * them. Each constructor creates its children in document order, carrying a child position along.
 * Base classes create the children that several request kinds share; derived constructors then go
 * back and place their own between them, using After to find the spot. Only the most derived
 * constructor checks for leftover children, because only there is the set complete. The attachment
 * list also keeps a flag that is recomputed from the attachment names whenever its state is
 * invalidated.
 */
#include "request/Utv4DataSheet.h"
#include "request/Utv4Request.h"

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"
#include "request/Utv4VAT.h"

namespace tv::request {

namespace {

// Element names and messages of the data sheet.
namespace N {
// Spelling, accents and case are part of the document format. NextChildIs compares with ==, so
// altering Melléklet or Névfoglalás here would make it reject the elements of existing documents.
const QString KérelmezőAdatai = QStringLiteral("KérelmezőAdatai");
const QString KöltségtérítésÖsszeg = QStringLiteral("KöltségtérítésÖsszeg");
const QString IlletékÖsszeg = QStringLiteral("IlletékÖsszeg");
const QString EljárásAdatai = QStringLiteral("EljárásAdatai");
const QString Mellékletek = QStringLiteral("Mellékletek");
const QString ÁfaNyilatkozat = QStringLiteral("ÁfaNyilatkozat");
const QString JogiKépviselőAdatai = QStringLiteral("JogiKépviselőAdatai");
const QString Cégjegyzékszám = QStringLiteral("Cégjegyzékszám");
const QString Név = QStringLiteral("Név");
const QString TagoltCím = QStringLiteral("TagoltCím");
const QString Elnevezése = QStringLiteral("Elnevezése");
const QString MunkáltatóNeve = QStringLiteral("MunkáltatóNeve");
// The element name has a hyphen, which a C++ identifier cannot contain, hence the underscore in
// the constant.
const QString E_mail = QStringLiteral("E-mail");
const QString Telefon = QStringLiteral("Telefon");
const QString KamaraiAzonosítóSzám = QStringLiteral("KamaraiAzonosítóSzám");
const QString NévfoglalásiHatározat = QStringLiteral("NévfoglalásiHatározat");
const QString Szerződésminta = QStringLiteral("Szerződésminta");
const QString ÁtalakulásNapja = QStringLiteral("ÁtalakulásNapja");
const QString OnlineEljárás = QStringLiteral("OnlineEljárás");
const QString IsmételtBenyújtás = QStringLiteral("IsmételtBenyújtás");
const QString RtTőzsdeiBevezetésCsakTőkeemelés = QStringLiteral("RtTőzsdeiBevezetésCsakTőkeemelés");
const QString KftJegyzettTőke = QStringLiteral("KftJegyzettTőke");
const QString RtTőzsdeiBevezetés = QStringLiteral("RtTőzsdeiBevezetés");
const QString RtTőzsdeiBevezetésIgazolása = QStringLiteral("RtTőzsdeiBevezetésIgazolása");
const QString MellékletekSzáma = QStringLiteral("MellékletekSzáma");
const QString Melléklet = QStringLiteral("Melléklet");
const QString Megnevezés = QStringLiteral("Megnevezés");
const QString Nyelv = QStringLiteral("Nyelv");
const QString Névfoglalás = QStringLiteral("Névfoglalás");
const QString RövidNév = QStringLiteral("RövidNév");

// Values rather than element names from here on: defaults for leaves, and the word searched for in
// attachment names.
const QString Nem = QStringLiteral("nem");
const QString Magyar = QStringLiteral("magyar");
const QString Nulla = QStringLiteral("0");
// Matched as a case-sensitive part of a name, so it has to stay in lower case to be found inside
// compound words.
const QString Leszállítás = QStringLiteral("leszállítás");
} // namespace N

namespace M {
// Messages handed to CreateAsMandatory or MakeMandatory. The wording depends on the place of use:
// the address on a change sheet uses CégCíme, while a name reservation uses CégLeendőCíme because
// the company may not exist yet.
const QString JogiKépviselő = QStringLiteral("A jogi képviselő adatainak megadása kötelező.");
const QString Kérelmező = QStringLiteral("A kérelmező adatainak megadása kötelező.");
const QString ÁfaNyilatkozat = QStringLiteral("Az ÁFA nyilatkozat kitöltése kötelező.");
const QString Cégjegyzékszám = QStringLiteral("A cégjegyzékszám kitöltése kötelező.");
const QString CégNeve = QStringLiteral("A cég nevének megadása kötelező.");
const QString CégCíme = QStringLiteral("A cég címének megadása kötelező.");
const QString CégLeendőCíme = QStringLiteral("A cég (leendő) címének megadása kötelező.");
const QString Megnevezés = QStringLiteral("A megnevezés megadása kötelező.");
const QString Cím = QStringLiteral("A cím kitöltése kötelező.");
const QString Email = QStringLiteral("Az e-mail cím megadása kötelező.");
const QString KérelmezőNeve = QStringLiteral("A kérelmező nevének megadása kötelező.");
const QString KérelmezőSzékhelye = QStringLiteral("A kérelmező székhelyének megadása kötelező.");
const QString MellékletMegnevezése = QStringLiteral("A melléklet megnevezését kötelező megadni.");
const QString Elnevezés = QStringLiteral("Az elnevezés megadása kötelező.");
} // namespace M

// Every reservation request offers at least this many names.
constexpr int MinNévfoglalás = 5;

// Creates a plain child that is not marked mandatory. Position is passed by reference, so
// consecutive calls with the same variable place the leaves one after another.
TtvParentedNodeHandler *Leaf(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position,
                             const QString &Default = QString())
{
    auto *h = new TtvParentedNodeHandler(Parent, Name, Position);
    // Without a Default argument this passes a null string.
    h->SetDefaultValue(Default);
    return h;
}

// The position right after a child already in place.
int After(const TtvParentedNodeHandler *Child)
{
    // Asks for the index at the time of the call, so it stays right after earlier siblings have
    // been inserted. A position remembered from a base constructor would be stale by then.
    return Child->IndexOfXMLNode() + 1;
}

// The element at child position Position of Node, past comments, must be Name; true when
// it is, false when nothing but comments is left; anything else cannot be opened.
bool NextChildIs(const IXMLNode &Node, int &Position, const QString &Name)
{
    // Position belongs to the caller and is moved past comments. With a comment at 0 and the
    // wanted element at 1, the call returns true and leaves Position at 1, ready for the handler's
    // constructor.
    while (HasMoreChildren(Node, Position)) {
        const IXMLNode child = Node.ChildNodes().Get(Position);
        if (child.NodeType() == ntComment) {
            ++Position;
            continue;
        }
        // LocalName leaves out any namespace prefix, so a prefixed element matches too. Position
        // stays on the element; the handler created next has to move it on, otherwise the caller's
        // loop would not end.
        if (child.NodeType() == ntElement && child.LocalName() == Name)
            return true;
        // Position is not advanced on this path, so the loop relies on this call leaving by an
        // exception.
        RaiseInvalidXMLElement(QString());
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Legal representative and applicant

TJogiKépviselőAdatai::TJogiKépviselőAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Name, address and e-mail are mandatory; employer, telephone and chamber number are plain
    // leaves. The order of the calls is the order of the elements.
    int pos = 0;
    Név = CreateAsMandatory(this, N::Név, pos, M::Megnevezés);
    MunkáltatóNeve = Leaf(this, N::MunkáltatóNeve, pos);
    TagoltCím = CreateAsMandatory<request::TTagoltCím>(this, N::TagoltCím, pos, M::Cím);
    // Set for this address alone; the other addresses created in this source keep the setting they
    // are constructed with.
    TagoltCím->SetJellegNeeded(false);
    E_mail = CreateAsMandatory<TEmailCím>(this, N::E_mail, pos, M::Email);
    Telefon = Leaf(this, N::Telefon, pos);
    KamaraiAzonosítóSzám = Leaf(this, N::KamaraiAzonosítóSzám, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TKérelmezőAdatai::TKérelmezőAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    Név = CreateAsMandatory(this, N::Név, pos, M::KérelmezőNeve);
    Tagoltcím = CreateAsMandatory<TTagoltCím>(this, N::TagoltCím, pos, M::KérelmezőSzékhelye);
    CheckNoMoreChildren(XMLNode(), pos);
    // Comes last, when Név and Tagoltcím are both set: GetNTSzemély and SetNTSzemély use them
    // without a null test.
    RegisterRequestPerson(this, false);
}

void TKérelmezőAdatai::GetNTSzemély(TNTSzemély &Szervezet)
{
    // Only the name and the seat are filled below, so clearing first keeps data of a previously
    // held person out of the other fields.
    Szervezet.Clear();
    Szervezet.Elnevezés = Név->XMLNode().Text();
    Tagoltcím->GetCím(Szervezet.Székhely);
}

// The reverse of GetNTSzemély: stores the name and the seat, and ignores whatever else Szervezet
// carries.
void TKérelmezőAdatai::SetNTSzemély(const TNTSzemély &Szervezet)
{
    Név->SetLeafText(Szervezet.Elnevezés);
    Tagoltcím->SetCím(Szervezet.Székhely);
}

// ---------------------------------------------------------------------------------------
// Procedure data

TEljárásAdataiBase::TEljárásAdataiBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                       int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Creates the three children that registration and change have in common. There is no check
    // for leftovers here, since the derived constructors still have children to place between
    // these.
    int pos = 0;
    NévfoglalásiHatározat = new TCégbíróságiHatározatSzáma(this, N::NévfoglalásiHatározat, pos);
    ÁtalakulásNapja = Leaf(this, N::ÁtalakulásNapja, pos, N::Nem);
    OnlineEljárás = Leaf(this, N::OnlineEljárás, pos, N::Nem);
}

TEljárásAdataiBejegyzés::TEljárásAdataiBejegyzés(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                 int &Position)
    : TEljárásAdataiBase(ParentHandler, NodeName, Position)
{
    // In a new element the base left its children at 0, 1 and 2. The two created here go to 1 and
    // 2, which moves ÁtalakulásNapja to 3 and OnlineEljárás to 4.
    int pos = After(NévfoglalásiHatározat);
    Szerződésminta = Leaf(this, N::Szerződésminta, pos, N::Nem);
    Cégjegyzékszám = new TCégjegyzékszám2(this, N::Cégjegyzékszám, pos);
    // The check has to start behind the last child in document order, not behind the last one
    // created; continuing with the old pos would count ÁtalakulásNapja and OnlineEljárás as
    // leftovers.
    pos = After(OnlineEljárás);
    CheckNoMoreChildren(XMLNode(), pos);
}

TEljárásAdataiVáltozás::TEljárásAdataiVáltozás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                               int &Position)
    : TEljárásAdataiBase(ParentHandler, NodeName, Position)
{
    // A change request needs the date of every change it registers.
    SetVáltozásIdőpontjaMode(OwnerDocument(), 1);
    // In a new element IsmételtBenyújtás takes 1 and moves ÁtalakulásNapja to 2; the four leaves
    // after that take 3 to 6, and OnlineEljárás ends at 7, so the final check starts at 8.
    int pos = After(NévfoglalásiHatározat);
    IsmételtBenyújtás = Leaf(this, N::IsmételtBenyújtás, pos, N::Nem);
    pos = After(ÁtalakulásNapja);
    RtTőzsdeiBevezetésCsakTőkeemelés = Leaf(this, N::RtTőzsdeiBevezetésCsakTőkeemelés, pos, N::Nem);
    KftJegyzettTőke = Leaf(this, N::KftJegyzettTőke, pos, N::Nem);
    RtTőzsdeiBevezetés = Leaf(this, N::RtTőzsdeiBevezetés, pos, N::Nem);
    RtTőzsdeiBevezetésIgazolása = Leaf(this, N::RtTőzsdeiBevezetésIgazolása, pos, N::Nem);
    pos = After(OnlineEljárás);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Attachments

TMellékletBase::TMellékletBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Only the name is common to attachments; the derived class adds the rest and does the check.
    int pos = 0;
    Megnevezés = Leaf(this, N::Megnevezés, pos);
}

TMellékletNyelv::TMellékletNyelv(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TMellékletBase(ParentHandler, NodeName, Position)
{
    // The name is required of a filled attachment only; the attachment itself is optional.
    Megnevezés->MakeMandatory(M::MellékletMegnevezése);
    int pos = After(Megnevezés);
    Nyelv = Leaf(this, N::Nyelv, pos, N::Magyar);
    IXMLNode nyelv = Nyelv->XMLNode();
    // A missing or blank language is written into the document as text, in addition to the default
    // set on the leaf. A language already given is kept.
    if (nyelv.Text().trimmed().isEmpty())
        nyelv.SetText(N::Magyar);
    CheckNoMoreChildren(XMLNode(), pos);
}

TMellékletek::TMellékletek(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    MellékletekSzáma = Leaf(this, N::MellékletekSzáma, pos, N::Nulla);
    // Opens what the document holds, then one more entry is added: two stored attachments give
    // three handlers, an empty list gives one. The handlers are not kept in members;
    // InvalidateState finds them again through the document.
    while (NextChildIs(XMLNode(), pos, N::Melléklet))
        new TMellékletNyelv(this, N::Melléklet, pos);
    // The entry for the next attachment; left untouched it is not saved.
    new TMellékletNyelv(this, N::Melléklet, pos);
    CheckNoMoreChildren(XMLNode(), pos);
    // A loaded list must tell of a capital reduction before anything below it changes.
    InvalidateState();
}

// Recomputes FReferencesLowering from the current names on every call instead of adjusting it. The
// constructor calls it too, and there this class's version runs even if a derived object is being
// built.
void TMellékletek::InvalidateState()
{
    // Reset first, so that the flag drops again when the last matching name is changed, and stays
    // false without an owner document.
    FReferencesLowering = false;
    if (TtvDocument *doc = OwnerDocument()) {
        for (IXMLNode child = XMLNode().FirstChild(); child; child = child.NextSibling()) {
            // The list also contains MellékletekSzáma and may contain comments; the cast gives
            // null for anything that is not an attachment handler, and such nodes are skipped.
            auto *melléklet = dynamic_cast<TMellékletNyelv *>(doc->GetHandler(child));
            // A name containing "tőkeleszállítás" matches, one containing only "Leszállítás" with
            // a capital does not.
            if (melléklet && melléklet->Megnevezés
                && melléklet->Megnevezés->XMLNode().Text().contains(N::Leszállítás, Qt::CaseSensitive)) {
                FReferencesLowering = true;
                break;
            }
        }
    }
    // Called after the flag is settled, so anything the base class sets off from here reads the
    // new value.
    TtvParentedNodeHandler::InvalidateState();
}

// ---------------------------------------------------------------------------------------
// Data sheets

TAdatlapBase::TAdatlapBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Fee and legal representative are common to all three sheets. The representative remains the
    // last child in each of them, which is why the derived constructors start their final check
    // after it.
    int pos = 0;
    IlletékÖsszeg = Leaf(this, N::IlletékÖsszeg, pos);
    JogiKépviselőAdatai = CreateAsMandatory<TJogiKépviselőAdatai>(this, N::JogiKépviselőAdatai, pos,
                                                                   M::JogiKépviselő);
}

TAdatlapBaseBV::TAdatlapBaseBV(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAdatlapBase(ParentHandler, NodeName, Position)
{
    // Starts at 0 again to place the cost ahead of the fee the base has already created; the
    // attachments then go between the fee and the representative.
    int pos = 0;
    KöltségtérítésÖsszeg = Leaf(this, N::KöltségtérítésÖsszeg, pos);
    pos = After(IlletékÖsszeg);
    Mellékletek = new TMellékletek(this, N::Mellékletek, pos);
}

TAdatlapBejegyzés::TAdatlapBejegyzés(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAdatlapBaseBV(ParentHandler, NodeName, Position)
{
    // In a new sheet the result is applicant 0, cost 1, fee 2, procedure 3, attachments 4, VAT
    // statement 5 and representative 6, so the check starts at 7. Each After call is needed
    // because the insertion before it has shifted the later children.
    int pos = 0;
    KérelmezőAdatai = CreateAsMandatory<TKérelmezőAdatai>(this, N::KérelmezőAdatai, pos, M::Kérelmező);
    pos = After(IlletékÖsszeg);
    EljárásAdatai = new TEljárásAdataiBejegyzés(this, N::EljárásAdatai, pos);
    pos = After(Mellékletek);
    ÁFANyilatkozat = CreateAsMandatory<TÁFANyilatkozat>(this, N::ÁfaNyilatkozat, pos, M::ÁfaNyilatkozat);
    pos = After(JogiKépviselőAdatai);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAdatlapVáltozás::TAdatlapVáltozás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAdatlapBaseBV(ParentHandler, NodeName, Position)
{
    // Three company fields go in front of the cost, which moves the fee to 4 in a new sheet. The
    // procedure takes 5, attachments 6 and the representative 7.
    int pos = 0;
    Cégjegyzékszám = CreateAsMandatory<TCégjegyzékszám2>(this, N::Cégjegyzékszám, pos, M::Cégjegyzékszám);
    Név = CreateAsMandatory(this, N::Név, pos, M::CégNeve);
    TagoltCím = CreateAsMandatory<request::TTagoltCím>(this, N::TagoltCím, pos, M::CégCíme);
    pos = After(IlletékÖsszeg);
    EljárásAdatai = new TEljárásAdataiVáltozás(this, N::EljárásAdatai, pos);
    pos = After(JogiKépviselőAdatai);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAdatlapNévfoglalás::TAdatlapNévfoglalás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position)
    : TAdatlapBase(ParentHandler, NodeName, Position)
{
    // Derives directly from TAdatlapBase, so this sheet has neither cost nor attachments. Of the
    // three fields placed before the fee only the address is mandatory; registry number and
    // current name may stay empty.
    int pos = 0;
    Cégjegyzékszám = new TCégjegyzékszám2(this, N::Cégjegyzékszám, pos);
    Elnevezése = Leaf(this, N::Elnevezése, pos);
    TagoltCím = CreateAsMandatory<request::TTagoltCím>(this, N::TagoltCím, pos, M::CégLeendőCíme);
    pos = After(JogiKépviselőAdatai);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Reserved names

TNévfoglalás::TNévfoglalás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // The full name is mandatory within an entry, the short name is not.
    int pos = 0;
    Név = CreateAsMandatory(this, N::Név, pos, M::Elnevezés);
    RövidNév = Leaf(this, N::RövidNév, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TNévfoglalások::TNévfoglalások(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int pos = 0;
    int count = 0;
    // Counts the stored entries, and pos ends behind the last one, where the padding below
    // continues.
    while (NextChildIs(XMLNode(), pos, N::Névfoglalás)) {
        new TNévfoglalás(this, N::Névfoglalás, pos);
        ++count;
    }
    // Two stored names get three empty entries added; with five or more the loop does not run and
    // none is dropped. The entries themselves are not created as mandatory.
    for (; count < MinNévfoglalás; ++count)
        new TNévfoglalás(this, N::Névfoglalás, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

} // namespace tv::request
