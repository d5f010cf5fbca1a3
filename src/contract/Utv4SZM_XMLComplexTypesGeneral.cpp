// The element classes below "ÁltalánosAdatok".

#include "contract/Utv4SZM_XMLComplexTypes.h"

#include "contract/SZMBuild.h"
#include "core/model/Utv4Document.h"


namespace tv::contract {

using namespace build;

// Binds the XML elements that describe a company (names, seat, activities, capital, contributions,
// managers, signing rights) to trees of handler objects. Every constructor walks its element once:
// pos starts at 0 and goes from builder call to builder call, so the calls stand in the order of
// the child elements, and CheckNoMoreChildren, where it is called, gets the position reached to
// look for leftovers. Req marks what has to be filled in. Beyond this binding,
// TCégTevékenységiKöre can take its own activities out of a list, and TCégjegyzés keeps one
// running number across the names of its joint signing groups.
TCégNeveÉsRövidNeve::TCégNeveÉsRövidNeve(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Cégnév = Input(this, u"Cégnév"_s, pos);
    RövidNév = Input(this, u"RövidNév"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_CégIdegenNeveÉsRövidNeve::TAlrovat_CégIdegenNeveÉsRövidNeve(TRovat *Rovat, int &Position)
    : TAlrovat(Rovat, Position)
{
    int pos = 0;
    // The same two elements as in TCégNeveÉsRövidNeve, but here both names are required once the
    // entry exists.
    Cégnév = Req(Input(this, u"Cégnév"_s, pos));
    RövidNév = Req(Input(this, u"RövidNév"_s, pos));
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_Székhely::TAlrovat_Székhely(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    int pos = 0;
    TagoltCím = Req(Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos), SCímKötelező);
    // Required like the address above, but NoMessage() stands where the other calls pass a text of
    // their own.
    ÜgyintézésHelye = Req(Child<TÜgyintézésHelye>(this, u"ÜgyintézésHelye"_s, pos), NoMessage());
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_Cím::TAlrovat_Cím(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    int pos = 0;
    TagoltCím = Req(Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos), SCímKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TFőtevékenység::TFőtevékenység(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    TEÁOR_08 = Req(Plain(this, u"TEÁOR_08"_s, pos), NoMessage());
    TevékenységiKörMegnevezés = Req(Input(this, u"TevékenységiKörMegnevezés"_s, pos), SMegnevezésKötelező);
    TevékenységiKörMegnevezés->SetXMLInput(true);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_CégTevékenységiKöre::TAlrovat_CégTevékenységiKöre(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                           int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    // Req is held back until line-up of default and text is done below, so it is applied to an
    // element that already carries its four blanks; in TFőtevékenység, which has no such default,
    // Req wraps the creation directly.
    TEÁOR_08 = Plain(this, u"TEÁOR_08"_s, pos);
    // The code boxes write four blanks for no code; a new element starts so, unfilled, and
    // so does a saved one, whose blanks the parser drops.
    TEÁOR_08->SetDefaultValue(u"    "_s);
    // Only a truly empty element gets the blanks: a saved code stays as it is, and so does an
    // element that has child nodes although its text reads empty. The text is taken from
    // DefaultValue(), so text and default cannot drift apart and the item still counts as
    // unfilled.
    if (TEÁOR_08->XMLNode().Text().isEmpty() && !TEÁOR_08->XMLNode().HasChildNodes()) {
        IXMLNode node = TEÁOR_08->XMLNode();
        node.SetText(TEÁOR_08->DefaultValue());
    }
    Req(TEÁOR_08, NoMessage());
    TevékenységiKörMegnevezés = Req(Input(this, u"TevékenységiKörMegnevezés"_s, pos), SMegnevezésKötelező);
    TevékenységiKörMegnevezés->SetXMLInput(true);
    Közhasznú = Plain(this, u"Közhasznú"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

QString TAlrovat_CégTevékenységiKöre::GetMandatoryMessage() const
{
    return u"A cég tevékenységének megadása kötelező."_s;
}

TCégTevékenységiKöre::TCégTevékenységiKöre(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // The main activity is a single child, the further ones are list items of another class; code
    // that needs all activities has to read both, as RemoveFromTevékenységiKörList does.
    Főtevékenység = Child<TFőtevékenység>(this, u"Főtevékenység"_s, pos);
    Felsorolás = List<TAlrovat_CégTevékenységiKöre>(this, u"Felsorolás"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Takes the activities held by this element out of List and leaves the rest in their old order.
// Matching is one for one: if List holds A, A, B and this element holds A once, A and B remain.
// Own records without a counterpart in List have no effect.
void TCégTevékenységiKöre::RemoveFromTevékenységiKörList(TTevékenységiKörList &List) const
{
    QList<TRTevékenységiKör> own;
    // Trimming turns the four blanks of an unfilled code into an empty string. Only this side is
    // trimmed; the entries of List are compared as they stand, so a stray blank there prevents a
    // match. The main activity is added even when empty, and then matches only an entry whose code
    // and name are both empty.
    own.append({Főtevékenység->TEÁOR_08->XMLNode().Text().trimmed(),
                Főtevékenység->TevékenységiKörMegnevezés->XMLNode().Text().trimmed()});
    for (int i = 0; i < Felsorolás->AlrovatCount(); ++i) {
        const TAlrovat_CégTevékenységiKöre *item = Felsorolás->GetAlrovat(i);
        own.append({item->TEÁOR_08->XMLNode().Text().trimmed(),
                    item->TevékenységiKörMegnevezés->XMLNode().Text().trimmed()});
    }
    // Whole records are compared, code and name; the list's own search knows the name only.
    const auto isOwn = [&own](const TRTevékenységiKör &r) {
        // own is captured by reference and used up as matches are found, so the answer depends on
        // earlier calls: the lambda must run exactly once for each entry of List.
        for (TRTevékenységiKör &o : own)
            if (o.TEÁOR == r.TEÁOR && o.Megnevezés == r.Megnevezés) {
                // U+FFFF is a Unicode noncharacter that XML text cannot contain, so a spent record
                // no longer equals any real code. Overwriting it avoids removing an element from
                // own while the loop is walking over it.
                o.TEÁOR = QString(QChar(0xFFFF)); // each own record takes out one entry
                return true;
            }
        return false;
    };
    // The survivors are collected first because List is still being read; it can be cleared only
    // after the loop has finished.
    QList<TRTevékenységiKör> kept;
    for (const TRTevékenységiKör &r : List)
        if (!isOwn(r))
            kept.append(r);
    List.Clear();
    // as_const keeps the range loop from detaching the Qt container, which would copy it for
    // nothing.
    for (const TRTevékenységiKör &r : std::as_const(kept))
        List.Add(r);
}

TAlrovat_MűködésBefejezése::TAlrovat_MűködésBefejezése(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    int pos = 0;
    // The value is required, while the date below may stay empty.
    Érték = Req(Input(this, u"Érték"_s, pos));
    BefejezésIdeje = Date(this, u"BefejezésIdeje"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_Hozzájárulás::TAlrovat_Hozzájárulás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Megnevezés = Req(Input(this, u"Megnevezés"_s, pos), SMegnevezésKötelező);
    Érték = Req(Input(this, u"Érték"_s, pos));
    AdandóRészvényekSzáma = Input(this, u"AdandóRészvényekSzáma"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Serves both the cash and the non-cash part of TTársaságVagyona, so the fields that suit just one
// of them cannot be required here; of all the children only the currency is.
TTársaságVagyonaHozzájárulás::TTársaságVagyonaHozzájárulás(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                           int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Összeg = Input(this, u"Összeg"_s, pos);
    Szövegesen = Input(this, u"Szövegesen"_s, pos);
    Pénznem = Req(Input(this, u"Pénznem"_s, pos), SPénznemKötelező);
    TörzstőkeSzázalék = Input(this, u"TörzstőkeSzázalék"_s, pos);
    BefizetésMódja = Plain(this, u"BefizetésMódja"_s, pos);
    AlapításkorBefizetettÖsszeg = Input(this, u"AlapításkorBefizetettÖsszeg"_s, pos);
    AlapításkorBefizetettSzázalék = Input(this, u"AlapításkorBefizetettSzázalék"_s, pos);
    Felsorolás = List<TAlrovat_Hozzájárulás>(this, u"Felsorolás"_s, pos);
    RészvényÉrtékTípus = Input(this, u"RészvényÉrtékTípus"_s, pos);
    // The member is named differently from its element. The string is what is matched in the
    // document, so renaming the member is harmless, but changing the string would break the
    // reading of existing files.
    RészvényekSzámaHozzájárulásUtán = Input(this, u"RészvényekSzáma"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TRészvények::TRészvények(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    TörzsrészvényekSzáma = Input(this, u"TörzsrészvényekSzáma"_s, pos);
    TörzsrészvényekNévértéke = Input(this, u"TörzsrészvényekNévértéke"_s, pos);
    ElőállításánakMódja = Input(this, u"ElőállításánakMódja"_s, pos);
    KibocsátásiÉrtéke = Input(this, u"KibocsátásiÉrtéke"_s, pos);
    KibocsátásiÉrtékeÖsszeg = Input(this, u"KibocsátásiÉrtékeÖsszeg"_s, pos);
    KibocsátásiÉrtékeSzövegesen = Input(this, u"KibocsátásiÉrtékeSzövegesen"_s, pos);
    // Further elements here do not fail the load; having no handler, they are left out
    // of the saved copy.
}

TElőreBefizetés::TElőreBefizetés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    BefizetésMódja = Req(Plain(this, u"BefizetésMódja"_s, pos));
    Százalék = Req(Input(this, u"Százalék"_s, pos));
    CheckNoMoreChildren(XMLNode(), pos);
}

TTársaságVagyona::TTársaságVagyona(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Összeg = Req(Input(this, u"Összeg"_s, pos), SÖsszegKötelező);
    Szövegesen = Req(Input(this, u"Szövegesen"_s, pos), SSzövegesKötelező);
    Pénznem = Req(Input(this, u"Pénznem"_s, pos), SPénznemKötelező);
    // Both parts use one class and differ only in the element name, so a change to
    // TTársaságVagyonaHozzájárulás affects the two alike.
    Készpénz = Child<TTársaságVagyonaHozzájárulás>(this, u"Készpénz"_s, pos);
    NemPénzbeliHozzájárulás = Child<TTársaságVagyonaHozzájárulás>(this, u"NemPénzbeliHozzájárulás"_s, pos);
    KönyvvizsgálóIgénybevétel = Input(this, u"KönyvvizsgálóIgénybevétel"_s, pos);
    Könyvvizsgáló = Child<TKönyvvizsgáló>(this, u"Könyvvizsgáló"_s, pos);
    Részvények = Child<TRészvények>(this, u"Részvények"_s, pos);
    ElőreBefizetés = Child<TElőreBefizetés>(this, u"ElőreBefizetés"_s, pos);
    FennmaradóBefizetésHatáridő = Input(this, u"FennmaradóBefizetésHatáridő"_s, pos);
    Osztalékelőleg = Child<TOsztalékelőleg>(this, u"Osztalékelőleg"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TTagokTörzsbetétjeKészpénz::TTagokTörzsbetétjeKészpénz(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                       int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Összeg = Req(Input(this, u"Összeg"_s, pos), SÖsszegKötelező);
    Szövegesen = Req(Input(this, u"Szövegesen"_s, pos), SSzövegesKötelező);
    Pénznem = Req(Input(this, u"Pénznem"_s, pos), SPénznemKötelező);
    // The part due by registration repeats the triple of amount, words and currency, and it is
    // required just as the full amount above is.
    CégbejegyzésigSzolgáltatandóÖsszeg = Req(Input(this, u"CégbejegyzésigSzolgáltatandóÖsszeg"_s, pos), SÖsszegKötelező);
    CégbejegyzésigSzolgáltatandóSzövegesen =
        Req(Input(this, u"CégbejegyzésigSzolgáltatandóSzövegesen"_s, pos), SSzövegesKötelező);
    CégbejegyzésigSzolgáltatandóPénznem =
        Req(Input(this, u"CégbejegyzésigSzolgáltatandóPénznem"_s, pos), SPénznemKötelező);
    SzolgáltatásMódja1 = Input(this, u"SzolgáltatásMódja1"_s, pos);
    SzolgáltatásMódja2 = Input(this, u"SzolgáltatásMódja2"_s, pos);
    RendelkezésreBocsátásIdeje = Date(this, u"RendelkezésreBocsátásIdeje"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás::TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás(
    ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Megnevezés = Req(Input(this, u"Megnevezés"_s, pos));
    Érték = Req(Input(this, u"Érték"_s, pos));
    Szövegesen = Req(Input(this, u"Szövegesen"_s, pos), SSzövegesKötelező);
    Pénznem = Req(Input(this, u"Pénznem"_s, pos), SPénznemKötelező);
    RendelkezésreBocsátásMódja = Input(this, u"RendelkezésreBocsátásMódja"_s, pos);
    RendelkezésreBocsátásIdeje = Date(this, u"RendelkezésreBocsátásIdeje"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TRészvényekSzáma::TRészvényekSzáma(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    PénzbeliHozzájárulásUtán = Input(this, u"PénzbeliHozzájárulásUtán"_s, pos);
    NemPénzbeliHozzájárulásUtán = Input(this, u"NemPénzbeliHozzájárulásUtán"_s, pos);
    Összesen = Input(this, u"Összesen"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_TagokTörzsbetétje::TAlrovat_TagokTörzsbetétje(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    int pos = 0;
    // The member can be given by plain name, as a natural person or by a company reference; none
    // of the three is required at this level.
    Név = Input(this, u"Név"_s, pos);
    TermészetesSzemély = Child<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, pos);
    Cégmutató = Child<TCégmutató>(this, u"Cégmutató"_s, pos);
    Összeg = Input(this, u"Összeg"_s, pos);
    Szövegesen = Req(Input(this, u"Szövegesen"_s, pos), SSzövegesKötelező);
    Pénznem = Req(Input(this, u"Pénznem"_s, pos), SPénznemKötelező);
    Készpénz = Child<TTagokTörzsbetétjeKészpénz>(this, u"Készpénz"_s, pos);
    // Cash is one child element, but non-cash contributions are a list, each item with its own
    // value, currency and date.
    NemPénzbeliHozzájárulás =
        List<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(this, u"NemPénzbeliHozzájárulás"_s, pos);
    RendelkezésreBocsátásMódja = Input(this, u"RendelkezésreBocsátásMódja"_s, pos);
    RendelkezésreBocsátásIdeje = Date(this, u"RendelkezésreBocsátásIdeje"_s, pos);
    // A structured element with separate counts and a total, unlike the element of the same name
    // in TTársaságVagyonaHozzájárulás, which is a simple input.
    RészvényekSzáma = Child<TRészvényekSzáma>(this, u"RészvényekSzáma"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_NyereségFelosztása::TAlrovat_NyereségFelosztása(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                         int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Név = Input(this, u"Név"_s, pos);
    Arány = Input(this, u"Arány"_s, pos);
    VeszteségArány = Input(this, u"VeszteségArány"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TOsztalékraJogosultTag::TOsztalékraJogosultTag(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Input(this, u"Érték"_s, pos);
    Hónap = Input(this, u"Hónap"_s, pos);
    Nap = Input(this, u"Nap"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TNyereségFelosztása::TNyereségFelosztása(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Input(this, u"Érték"_s, pos);
    Felsorolás = List<TAlrovat_NyereségFelosztása>(this, u"Felsorolás"_s, pos);
    OsztalékraJogosultTag = Child<TOsztalékraJogosultTag>(this, u"OsztalékraJogosultTag"_s, pos);
    OsztalékelőlegHatározat = Input(this, u"OsztalékelőlegHatározat"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_Cégvezető::TAlrovat_Cégvezető(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Személymutató = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    KinevezésIdőpontja = Input(this, u"KinevezésIdőpontja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TCégvezető::TCégvezető(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    // The appointed employees form a list whose items each hold a person reference and an
    // appointment time; the required value above belongs to the whole element.
    KinevezettMunkavállaló = List<TAlrovat_Cégvezető>(this, u"KinevezettMunkavállaló"_s, pos);
    ÁltalánosKépviseletiJog = Input(this, u"ÁltalánosKépviseletiJog"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Company signing

TAlrovat_Együttes::TAlrovat_Együttes(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    EgyikJegyző = Input(this, u"EgyikJegyző"_s, pos);
    MásikJegyző = Input(this, u"MásikJegyző"_s, pos);
    // Further signatories beyond the two named above; these are the entries that
    // RenumberStartingAt numbers.
    EgyüttJegyzők = List<TAlrovat_Név>(this, u"EgyüttJegyzők"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_Együttes::~TAlrovat_Együttes()
{
    // Dropped before the base class is torn down, so nothing that runs during that teardown can
    // call back through it.
    FOnNumberingChanged = nullptr;
}

// Numbers this group's names from N on and leaves N at the next free number for the following
// group. With N = 1, a group of two names gets 1 and 2, a placeholder group then uses up 3 without
// being written, and the next name gets 4. An empty list leaves N untouched.
void TAlrovat_Együttes::RenumberStartingAt(int &N)
{
    // Where a group names only its two signatories, its list holds one empty placeholder:
    // renumbered, it would count as filled in and ask for a name no chapter shows. It keeps
    // its number and its place in the count.
    if (EgyüttJegyzők->AlrovatCount() == 1 && EgyüttJegyzők->GetAlrovat(0)->Név->XMLNode().Text().isEmpty()) {
        ++N;
        return;
    }
    bool changed = false;
    for (int i = 0; i < EgyüttJegyzők->AlrovatCount(); ++i) {
        TtvParentedNodeHandler *sorszám = EgyüttJegyzők->GetAlrovat(i)->Sorszám();
        // N advances before the comparison, so an item that already has the right number still
        // uses it up.
        const QString number = QString::number(N++);
        // Skipping equal numbers makes a repeated pass harmless: nothing is written and nothing is
        // reported.
        if (sorszám->XMLNode().Text() == number)
            continue;
        IXMLNode attr = sorszám->XMLNode();
        attr.SetText(number);
        changed = true;
        // The number is no longer the default, so the item's Changed and states move
        // with it; renumbering may run inside a state read, so the report waits for it.
        THandlerPointer<TtvNodeHandler> guard(sorszám);
        // The lambda may run after this loop has ended, so it holds its own copy of the guard, and
        // it tests it because the item may have been deleted by then.
        OwnerDocument()->AfterStateComputation([guard] {
            if (guard)
                guard->ChildNodeChanged();
        });
    }
    // Reported once per pass, after all numbers of the group are in place, however many of them
    // changed.
    if (changed && FOnNumberingChanged)
        FOnNumberingChanged(this);
}

TCégjegyzés::TCégjegyzés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Önálló = List<TAlrovat_Név>(this, u"Önálló"_s, pos);
    Együttes = List<TAlrovat_Együttes>(this, u"Együttes"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
    // The callback is set after both lists have been built, so it cannot have numbered the loaded
    // groups; the explicit pass below does that.
    Együttes->SetAfterSorszámUpdate([this](TtvNodeHandler *Sender) { NumberingHandler(Sender); });
    int n = 1;
    RenumberStartingAt(n);
}

void TCégjegyzés::RenumberStartingAt(int &N)
{
    // Writing numbers can lead back here through NumberingHandler. The inner call returns at once
    // and leaves its N unchanged, and the outer pass, already under way, finishes the numbering.
    if (FRenumberingRunning)
        return;
    FRenumberingRunning = true;
    for (int i = 0; i < Együttes->AlrovatCount(); ++i) {
        TAlrovat_Együttes *group = Együttes->GetAlrovat(i);
        // Hooked again on every pass, because a group added later arrives without the callback.
        // Its addition triggers a pass through the outer list, and from then on changes in its own
        // list of names are noticed too.
        group->EgyüttJegyzők->SetAfterSorszámUpdate([this](TtvNodeHandler *Sender) { NumberingHandler(Sender); });
        group->RenumberStartingAt(N);
    }
    FRenumberingRunning = false;
}

void TCégjegyzés::NumberingHandler(TtvNodeHandler *)
{
    // The sender does not matter: a name added to or removed from one group shifts the numbers in
    // all later groups, so counting starts again from 1 over the whole list.
    int n = 1;
    RenumberStartingAt(n);
}

} // namespace tv::contract
