// The numbered list and the shared building blocks.

#include "contract/Utv4SZM_XMLComplexTypes.h"

#include "contract/SZMBuild.h"
#include "core/model/Utv4Document.h"

namespace tv::contract {

using namespace build;

namespace {
const QString SRovatKötelező = u"A rovat kitöltése kötelező."_s;
} // namespace

// A function-local static is built at the first call, so initialisers in other source files can
// use the name whatever order they run in.
const QString &AlrovatElementName()
{
    static const QString name = u"Alrovat"_s;
    return name;
}

// ---------------------------------------------------------------------------------------
// TFelsorolásBase

TFelsorolásBase::TFelsorolásBase(ItvXMLHandlerComponent *Parent, int &Position, const QString &AlrovatNodeName,
                                 TAlrovatClass AlrovatClass, const QString &Name)
    : TtvParentedNodeHandler(Parent, Name, Position), FAlrovatNodeName(AlrovatNodeName), FAlrovatClass(AlrovatClass)
{
    WatchOwnNode();
    // Comes last because CreateItem needs the item name and the class reference stored above.
    LoadAlrovatok();
}

TFelsorolásBase::~TFelsorolásBase()
{
    FAfterSorszámUpdate = nullptr;
    FAlrovatClass = nullptr;
}

// The class reference lets this untyped base build the item class of any TFelsorolás<T>.
// ChildIndex is passed on by reference, and LoadAlrovatok relies on it standing behind the item's
// element afterwards.
TAlrovat *TFelsorolásBase::CreateItem(int &ChildIndex)
{
    return FAlrovatClass->CreateParented(this, FAlrovatNodeName, ChildIndex);
}

// Creates an item first and looks ahead afterwards, so a list without item elements still gets one
// item. With three item elements the first two become mandatory and the third stays optional,
// because nothing follows it.
void TFelsorolásBase::LoadAlrovatok()
{
    int childIndex = 0;
    bool more = true;
    while (more) {
        TAlrovat *item = CreateItem(childIndex);
        QString next;
        more = FindNextChildName(XMLNode(), childIndex, next);
        // Anything but another item (a foreign element, a text) would be skipped over by
        // every further item and never consumed.
        if (more && next != FAlrovatNodeName)
            RaiseInvalidXMLElement(next);
        // The list itself is made mandatory only after loading, so the last item stays optional.
        if (more)
            item->MakeMandatory(SRovatKötelező);
        FAlrovatok.append(item);
    }
    // Runs once over the complete list. No handler can be set yet during construction, so this
    // first numbering calls nobody.
    SorszámUpdate();
}

TAlrovat *TFelsorolásBase::GetAlrovat(int Index) const
{
    if (Index < 0 || Index >= FAlrovatok.size())
        throw EListError(u"List index out of bounds (%1)"_s.arg(Index));
    return FAlrovatok.at(Index);
}

// The cast only fits the stored pointer type, the item is not changed. The result is -1 for an
// item of another list.
int TFelsorolásBase::IndexOf(const TAlrovat *Alrovat) const
{
    return int(FAlrovatok.indexOf(const_cast<TAlrovat *>(Alrovat)));
}

// The element is created before its handler, and the handler is in the list before the
// renumbering, so that the new item gets its number in the same pass.
TAlrovat *TFelsorolásBase::AddAlrovat(int Index)
{
    const int count = AlrovatCount();
    // Positions outside the list are clamped, not refused: with 3 items -1 becomes 0 and 10
    // becomes 3, which appends.
    Index = qBound(0, Index, count);
    // The element goes beside its list neighbours, so that comments among the items
    // never put the list order and the element order apart.
    int childIndex;
    // Taking the index of the item now at this position puts the new element in front of it.
    // Appending goes right behind the last item, and an emptied list adds behind whatever children
    // are left.
    if (Index < count)
        childIndex = FAlrovatok.at(Index)->IndexOfXMLNode();
    else if (count > 0)
        childIndex = FAlrovatok.last()->IndexOfXMLNode() + 1;
    else
        childIndex = XMLNode().ChildNodes().Count();
    XMLNode().AddChild(FAlrovatNodeName, childIndex);
    TAlrovat *item = CreateItem(childIndex);
    FAlrovatok.insert(Index, item);
    // Must precede SorszámUpdate, which skips its walk for as long as the numbers count as being
    // in place.
    ItemNodeChanged();
    SorszámUpdate();
    ChildNodeChanged();
    return item;
}

TAlrovat *TFelsorolásBase::ContinueAlrovat(TAlrovat *Alrovat)
{
    return AddAlrovat(IndexOf(Alrovat) + 1);
}

void TFelsorolásBase::RemoveAlrovat(TAlrovat *Alrovat)
{
    // The item leaves the list before its element is removed, so a renumbering set off by the
    // removal no longer reaches it. An item of another list is left alone, together with the
    // document.
    if (!FAlrovatok.removeOne(Alrovat))
        return;
    ItemNodeChanged();
    RemoveChild(Alrovat);
    ChildNodeChanged();
}

void TFelsorolásBase::Discontinue(TAlrovat *Alrovat)
{
    // The index of the first item to go: with 5 items and the second one given it is 2, and the
    // items at 4, 3 and 2 are removed. An unknown item gives 0 and must return here, or the whole
    // list would be emptied. Walking backwards keeps the remaining indexes valid while the list
    // shrinks.
    const int p = IndexOf(Alrovat) + 1;
    if (p <= 0)
        return;
    for (int i = AlrovatCount() - 1; i >= p; --i)
        RemoveAlrovat(FAlrovatok.at(i));
}

// The flag alone is not enough: SetSorszámKezdete stores a new start without clearing it, and the
// numbers belong to the element they were written under. Both are therefore compared with what the
// last walk noted.
bool TFelsorolásBase::NumbersInPlace() const
{
    return FNumbersInPlace && FNumberedFrom == FSorszámKezdete && FNumberedNode == XMLNode().Raw();
}

// Both results fall together, because a changed number can also create or end a duplicate. Nothing
// is recomputed here; the next SorszámUpdate and UpdateDuplicateFlags do that.
void TFelsorolásBase::ItemNodeChanged()
{
    FNumbersInPlace = false;
    FDuplicatesFlagged = false;
}

void TFelsorolásBase::OwnNodeChanged()
{
    ItemNodeChanged();
}

void TFelsorolásBase::SorszámUpdate()
{
    // With the numbers in place every item's number is its default and mandatory
    // already, so the walk would write nothing.
    if (!NumbersInPlace()) {
        for (TAlrovat *item : std::as_const(FAlrovatok)) {
            TtvParentedNodeHandler *sorszám = item->Sorszám();
            // The number is the element's index plus the start: index 2 gives "3" with start 1 and
            // "6" with start 4.
            const QString number = QString::number(item->IndexOfXMLNode() + FSorszámKezdete);
            // Written only when the position moved: a state read renumbers, and rewriting an
            // unchanged number would only disturb what others wrote over it (joint signatories).
            if (sorszám->DefaultValue() != number || !sorszám->Mandatory()) {
                sorszám->MakeConstant(number);
                // An input control already bound to the number would otherwise go on showing the
                // old one.
                if (sorszám->XMLInputControl())
                    sorszám->SetControlValueFromXML();
            }
        }
        // The writes above told of themselves; what the handler below writes tells again.
        FNumbersInPlace = true;
        FNumberedFrom = FSorszámKezdete;
        FNumberedNode = XMLNode().Raw();
    }
    // Called even when the walk was skipped, so a handler must expect calls without any changed
    // number.
    if (FAfterSorszámUpdate)
        FAfterSorszámUpdate(this);
}

// Compares the texts in the document instead of the computed defaults, since others may have
// written over them. For "1", "2", "2", "3" the second and third items are flagged; two empty
// texts count as equal too.
void TFelsorolásBase::UpdateDuplicateFlags()
{
    if (FDuplicatesFlagged)
        return;
    // An item is a duplicate when another holds the same number text.
    QList<QString> numbers;
    numbers.reserve(FAlrovatok.size());
    QHash<QString, int> counts;
    counts.reserve(FAlrovatok.size());
    for (const TAlrovat *item : std::as_const(FAlrovatok)) {
        numbers.append(item->Sorszám()->XMLNode().Text());
        ++counts[numbers.last()];
    }
    // The texts were collected in list order, so position i in numbers belongs to item i.
    for (qsizetype i = 0; i < FAlrovatok.size(); ++i)
        FAlrovatok.at(i)->SetDuplikált(counts.value(numbers.at(i)) > 1);
    // Set after the loop, because writing a mark can report an item change, which clears this flag
    // again.
    FDuplicatesFlagged = true;
}

// The parent need not be a list, hence the checked cast; an item elsewhere only does what its base
// class does.
void TSZMListItem::OwnNodeChanged()
{
    TAlrovat::OwnNodeChanged();
    if (auto *list = dynamic_cast<TFelsorolásBase *>(ParentNode()))
        list->ItemNodeChanged();
}

// The numbers come first because the duplicate check compares them. The base class runs last and
// so finds both numbers and marks up to date.
void TFelsorolásBase::UpdateState()
{
    SorszámUpdate();
    UpdateDuplicateFlags();
    TtvParentedNodeHandler::UpdateState();
}

// ---------------------------------------------------------------------------------------
// Shared building blocks

TSZM_TagoltCím::TSZM_TagoltCím(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    // Here pos runs over this element's own children, while Position is this element's place in
    // its parent. Each call takes its child at pos and moves pos on, so the order of the lines is
    // the element order and must not be changed. The constructors below work the same way.
    int pos = 0;
    Ország = Input(this, u"Ország"_s, pos);
    Irsz = Input(this, u"Irsz"_s, pos);
    Hely = Input(this, u"Hely"_s, pos);
    // The element is called "Ker", shorter than the member, so a search in the XML must use that
    // name.
    Kerület = Input(this, u"Ker"_s, pos);
    Terület = Input(this, u"Terület"_s, pos);
    Jelleg = Input(this, u"Jelleg"_s, pos);
    Hsz = Input(this, u"Hsz"_s, pos);
    Épület = Input(this, u"Épület"_s, pos);
    Lépcsőház = Input(this, u"Lépcsőház"_s, pos);
    Szint = Input(this, u"Szint"_s, pos);
    Ajtó = Input(this, u"Ajtó"_s, pos);
    // Whatever is left behind pos was consumed by no child above, and is refused instead of being
    // silently kept.
    CheckNoMoreChildren(XMLNode(), pos);
}

TLakóhelyType::TLakóhelyType(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    TagoltCím = Req(Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos), SCímKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TSzemélymutató::TSzemélymutató(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // Only the name is mandatory here. That one of the two residences is needed cannot be
    // expressed on a single child, so DoQueryState checks it.
    Név = Req(Input(this, u"Név"_s, pos), SSzemélyNévKötelező);
    SzületésiHely = Input(this, u"SzületésiHely"_s, pos);
    SzületésiIdő = Date(this, u"SzületésiIdő"_s, pos);
    // Only the sole proprietor's person asks for it (TEcTagAdatai): no other panel can enter it.
    AnyjaNeve = Input(this, u"AnyjaNeve"_s, pos);
    Lakóhely = Child<TLakóhelyType>(this, u"Lakóhely"_s, pos);
    KülföldiLakóhely = Child<TLakóhelyType>(this, u"KülföldiLakóhely"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

namespace {
// The cross-field checks run only in these two states, so they do not replace the hint of a
// problem found earlier.
bool OKOrWarning(TtvNodeHandler *Handler)
{
    const TtvState s = Handler->State();
    return s == tvsOK || s == tvsWarning;
}

void SetError(TtvNodeHandler *Handler, const QString &Hint)
{
    Handler->SetState(tvsError);
    Handler->SetStateString(Hint);
}
} // namespace

// One residence is enough and both together are accepted; only leaving both untouched is an error.
// The error is set before the base class is called.
void TSzemélymutató::DoQueryState()
{
    if (OKOrWarning(this) && !Lakóhely->Changed() && !KülföldiLakóhely->Changed())
        SetError(this, u"A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező."_s);
    TtvParentedNodeHandler::DoQueryState();
}

TTermészetesSzemély::TTermészetesSzemély(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Személymutató = Req(Child<TSzemélymutató>(this, u"Személymutató"_s, pos), STermészetesSzemélyKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TCégjegyzékszám::TCégjegyzékszám(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedInputNH(Parent, Name, Position)
{
    SetXMLInput(true);
}

void TCégjegyzékszám::DoQueryState()
{
    // An untouched field is no error here. Once changed, a single space anywhere in the text is
    // enough to refuse it.
    if (Changed() && XMLNode().Text().contains(u' '))
        SetError(this, u"A cégjegyzékszám kitöltése nem megfelelő."_s);
    TtvParentedInputNH::DoQueryState();
}

TKépviselőAdatai::TKépviselőAdatai(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos), SSzemélyNévKötelező);
    // A representative's mother's name can be entered nowhere: it is kept, never asked for.
    AnyjaNeve = Input(this, u"AnyjaNeve"_s, pos);
    TagoltCím = Req(Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos), SCímKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TCégAzonosító::TCégAzonosító(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Cégjegyzékszám = Child<TCégjegyzékszám>(this, u"Cégjegyzékszám"_s, pos);
    NyilvántartásiSzám = Input(this, u"NyilvántartásiSzám"_s, pos);
    KülföldiNyilvántartásiSzám = Input(this, u"KülföldiNyilvántartásiSzám"_s, pos);
    KülföldiNyilvántartóHatóságNeve = Input(this, u"KülföldiNyilvántartóHatóságNeve"_s, pos);
    Név = Req(Input(this, u"Név"_s, pos), u"A cég nevének megadása kötelező."_s);
    TagoltCím = Req(Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos), u"A cég címének megadása kötelező."_s);
    // As every list, this one holds at least one item even when the firm names no representative.
    KépviseletreJogosultak = List<TKépviselőAdatai>(this, u"KépviseletreJogosultak"_s, pos, u"KépviselőAdatai"_s);
    CheckNoMoreChildren(XMLNode(), pos);
}

void TCégAzonosító::DoQueryState()
{
    if (OKOrWarning(this)) {
        // Three ways of identifying the firm exclude each other, and the two foreign fields count
        // as one way. Number and authority together give a sum of 1 and match, so they pass. The
        // foreign number alone also gives 1 but fails the pairing test below. A company number
        // plus a foreign authority gives 2 and gets the first message. With all four empty no
        // error is set here.
        const bool a = Cégjegyzékszám->Changed();
        const bool b = NyilvántartásiSzám->Changed();
        const bool foreignNumber = KülföldiNyilvántartásiSzám->Changed();
        const bool foreignAuthority = KülföldiNyilvántartóHatóságNeve->Changed();
        const bool c = foreignNumber || foreignAuthority;
        if (int(a) + int(b) + int(c) > 1)
            SetError(this, u"Csak az alábbi kitöltési módok helyesek:\r\n"
                           "- vagy csak a cégjegyzékszám\r\n"
                           "- vagy csak a nyilvántartási szám\r\n"
                           "- vagy a külföldi nyilvántartási szám és\r\n"
                           "  a külföldi hatóság megnevezése együttesen"_s);
        else if (foreignNumber != foreignAuthority)
            SetError(this, u"A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
                           "megnevezését együttesen kell megadni."_s);
    }
    TtvParentedNodeHandler::DoQueryState();
}

TCégmutató::TCégmutató(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    CégAzonosító = Req(Child<TCégAzonosító>(this, u"CégAzonosító"_s, pos),
                       u"A nem természetes személy adatainak megadása kötelező."_s);
    CheckNoMoreChildren(XMLNode(), pos);
}

TSzemélyiFelelős::TSzemélyiFelelős(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // Both children are optional, in contrast to THelyettes below, where the person is mandatory.
    Személymutató = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    KamaraiNyilvántartásiSzám = Input(this, u"KamaraiNyilvántartásiSzám"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

THelyettes::THelyettes(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Személymutató = Req(Child<TSzemélymutató>(this, u"Személymutató"_s, pos), STermészetesSzemélyKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TKönyvvizsgáló::TKönyvvizsgáló(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // The auditor may be a person or a firm, so neither is mandatory by itself; of the direct
    // children only Helyettes is.
    ÁllandóKönyvvizsgáló = Input(this, u"ÁllandóKönyvvizsgáló"_s, pos);
    Személymutató = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    KamaraiNyilvántartásiSzám = Input(this, u"KamaraiNyilvántartásiSzám"_s, pos);
    Cégmutató = Child<TCégmutató>(this, u"Cégmutató"_s, pos);
    SzemélyiFelelős = Child<TSzemélyiFelelős>(this, u"SzemélyiFelelős"_s, pos);
    Helyettes = Req(Child<THelyettes>(this, u"Helyettes"_s, pos), u"A helyettes megadása kötelező."_s);
    MegbízásKezdete = Date(this, u"MegbízásKezdete"_s, pos);
    MegbízásVége = Date(this, u"MegbízásVége"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TMegbízásIdeje::TMegbízásIdeje(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // Only the value is mandatory; the two dates may stay empty, and this class does not compare
    // them.
    Érték = Req(Input(this, u"Érték"_s, pos));
    Kezdete = Date(this, u"Kezdete"_s, pos);
    Vége = Date(this, u"Vége"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_Név::TAlrovat_Név(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos), SNévKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TNévTagoltCím::TNévTagoltCím(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos), SNévKötelező);
    TagoltCím = Req(Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos), SCímKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TÉrtékVálasztás::TÉrtékVálasztás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    CheckNoMoreChildren(XMLNode(), pos);
}

TGyakoriság::TGyakoriság(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    // Optional, so a choice that needs no further detail is complete with Érték alone.
    Alkalom = Input(this, u"Alkalom"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TÜtemezés::TÜtemezés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    Hónap = Input(this, u"Hónap"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TKözgyűlésPeriódus::TKözgyűlésPeriódus(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    Hónapok = Input(this, u"Hónapok"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TKözgyűlésHelyszíne::TKözgyűlésHelyszíne(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    // The address itself is optional, but TLakóhelyType and TNévTagoltCím make the same class
    // mandatory; the demand sits in the owner, not in TSZM_TagoltCím.
    TagoltCím = Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TÜgyintézésHelye::TÜgyintézésHelye(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos), NoMessage());
    TagoltCím = Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

} // namespace tv::contract
