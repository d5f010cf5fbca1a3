// The element classes below "CégformátólFüggőAdatok".

#include "contract/Utv4SZM_XMLComplexTypes.h"

#include "contract/SZMBuild.h"

namespace tv::contract {

using namespace build;

// ---------------------------------------------------------------------------------------
// Members

TAlrovat_TagAdatai::TAlrovat_TagAdatai(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    // pos is the running child index inside this element. It starts at 0, passes through each
    // builder call in source order and ends in CheckNoMoreChildren. The order of the calls is
    // therefore the element order this class expects, and swapping two lines changes the layout.
    // Position is a different counter: it belongs to the parent and is only handed on to the base
    // class.
    int pos = 0;
    TermészetesSzemély = Child<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, pos);
    Cégmutató = Child<TCégmutató>(this, u"Cégmutató"_s, pos);
    // Stays last, because it judges the node by the final value of pos. A new child element has to
    // be built above this line, or it counts as left over.
    CheckNoMoreChildren(XMLNode(), pos);
}

// Has the same two children as TAlrovat_TagAdatai, with SzavazatiJogMértéke in front of them. The
// classes share no code for the common part, so a layout change to the member element must be made
// in both.
TAlrovat_KftTagokAdatai::TAlrovat_KftTagokAdatai(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    int pos = 0;
    SzavazatiJogMértéke = Input(this, u"SzavazatiJogMértéke"_s, pos);
    TermészetesSzemély = Child<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, pos);
    Cégmutató = Child<TCégmutató>(this, u"Cégmutató"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Takes a person reference and a company identifier side by side. Both handlers are built every
// time and neither is wrapped in Req, so this constructor sets no rule about which of them is
// filled in.
TAlrovat_TársaságÜgyvezetője::TAlrovat_TársaságÜgyvezetője(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
{
    int pos = 0;
    // The field is spelled with a capital M, the element name with a small one. The string is what
    // ties the handler to the XML, so renaming the field is harmless while changing the string is
    // not.
    SzemélyMutató = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    CégAzonosító = Child<TCégAzonosító>(this, u"CégAzonosító"_s, pos);
    // Req hands back the handler it is given, so the requirement can be added without a separate
    // statement. The same element is built without Req for board members and for the chief
    // executive; the message here applies to this class alone.
    MegbízásIdeje = Req(Child<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, pos), u"A megbízás idejének megadása kötelező."_s);
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TEcTagAdatai::TEcTagAdatai(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // The end of the constructor reaches through this pointer to Személymutató->AnyjaNeve, so the
    // child must be built first. The extra requirement is put on this one instance from outside,
    // which leaves other users of TTermészetesSzemély as they are.
    TermészetesSzemély = Child<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, pos);
    EgyéniVállalkozóiNyilvántartásiSzáma = Input(this, u"EgyéniVállalkozóiNyilvántartásiSzáma"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
    // The sole proprietor's mother's name is the only one a model contract asks for.
    Req(TermészetesSzemély->Személymutató->AnyjaNeve, SSzemélyAnyjaNeveKötelező);
}

TRészvényÁtruházás::TRészvényÁtruházás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Korlátozás = Plain(this, u"Korlátozás"_s, pos);
    MegtagadásOka = Plain(this, u"MegtagadásOka"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Meetings

TAlrovat_SzavazatMegosztása::TAlrovat_SzavazatMegosztása(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                         int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos), SNévKötelező);
    SzavazatSzám = Req(Input(this, u"SzavazatSzám"_s, pos), SSzavazatszámKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Wraps the list of votes in an element of its own, with Érték ahead of Felsorolás. TTagokGyűlése
// reaches into Felsorolás after building this child, so the field must be set by the time this
// constructor returns.
TSzavazatMegosztása::TSzavazatMegosztása(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // Req without a message relies on its default, unlike the list below, which brings its own
    // text.
    Érték = Req(Input(this, u"Érték"_s, pos));
    Felsorolás = Req(List<TAlrovat_SzavazatMegosztása>(this, u"Felsorolás"_s, pos),
                     u"A szavazatszámok megadása kötelező."_s);
    CheckNoMoreChildren(XMLNode(), pos);
}

TTagokGyűlése::TTagokGyűlése(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Gyakoriság = Input(this, u"Gyakoriság"_s, pos);
    Hónap = Input(this, u"Hónap"_s, pos);
    Helyszín = Input(this, u"Helyszín"_s, pos);
    TagoltCím = Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos);
    Határozatképesség = Input(this, u"Határozatképesség"_s, pos);
    HatározatképességSzázalék = Input(this, u"HatározatképességSzázalék"_s, pos);
    // Has to be built before the code at the end of the constructor, which follows this pointer to
    // the Felsorolás list.
    SzavazatMegosztása = Child<TSzavazatMegosztása>(this, u"SzavazatMegosztása"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
    // A members' meeting shares its votes between two members at least.
    TFelsorolás<TAlrovat_SzavazatMegosztása> *votes = SzavazatMegosztása->Felsorolás;
    // With a count of 1, ContinueAlrovat is called once on item 0, the only row there is, to bring
    // the list up to two. A document that already holds two or more rows is left alone. So is a
    // count of 0, where there would be no item 0 to continue from. The test runs after all
    // children are built, so it sees the rows as loaded.
    if (votes->AlrovatCount() == 1)
        votes->ContinueAlrovat(votes->GetAlrovat(0));
}

TKözgyűlés::TKözgyűlés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    KözgyűléstÖsszehívja = Child<TKözgyűléstÖsszehívja>(this, u"KözgyűléstÖsszehívja"_s, pos);
    KözgyűlésPeriódus = Child<TKözgyűlésPeriódus>(this, u"KözgyűlésPeriódus"_s, pos);
    KözgyűlésHelyszíne = Child<TKözgyűlésHelyszíne>(this, u"KözgyűlésHelyszíne"_s, pos);
    MeghívásMódja = Child<TMeghívásMódja>(this, u"MeghívásMódja"_s, pos);
    // The same THatározatMódja class is the first child in TTársaságTaggyűlése but the fifth here.
    // The order belongs to each parent element and can't be copied from one to the other.
    HatározatMódja = Child<THatározatMódja>(this, u"HatározatMódja"_s, pos);
    Megismételt = Input(this, u"Megismételt"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Board, chief executive, management and representation

TAlrovat_IgazgatóságTagok::TAlrovat_IgazgatóságTagok(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                     int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Személymutató = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    MegbízásIdeje = Child<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, pos);
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TIgazgatóság::TIgazgatóság(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Tagok = List<TAlrovat_IgazgatóságTagok>(this, u"Tagok"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Reads the same three children as one row of the board list, but as a single child handler
// instead of a list item, hence the different base class.
TVezérigazgató::TVezérigazgató(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Személymutató = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    MegbízásIdeje = Child<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, pos);
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Both the board and the chief executive are built whatever Érték holds; nothing in this
// constructor reads the value to pick one.
TIgazgatóságVezérigazgató::TIgazgatóságVezérigazgató(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                     int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    Igazgatóság = Child<TIgazgatóság>(this, u"Igazgatóság"_s, pos);
    // Only this branch carries Req; the board above is built without it.
    Vezérigazgató = Req(Child<TVezérigazgató>(this, u"Vezérigazgató"_s, pos));
    CheckNoMoreChildren(XMLNode(), pos);
}

TMindenTagKorlátozásNélkülJogosult::TMindenTagKorlátozásNélkülJogosult(ItvXMLHandlerComponent *Parent,
                                                                       const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // This requirement sits inside the child, while both parents that use the class also put Req
    // on the child as a whole. The two levels are set separately, so lifting one leaves the other
    // in force.
    JogviszonyKezdete = Req(Date(this, u"JogviszonyKezdete"_s, pos));
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_IdőbeliKorlátozásNélkülJogosultak::TAlrovat_IdőbeliKorlátozásNélkülJogosultak(
    ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos));
    // The field name differs from the element name: the data comes from Személymutató. The same
    // pairing returns in the two other classes that name an entitled person.
    KijelöltTermészetesSzemély = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    JogviszonyKezdete = Req(Date(this, u"JogviszonyKezdete"_s, pos));
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Differs from the unlimited variant by the end date, which stands between the start date and
// MegbízásMódja. The class also serves the general partnership, under another element name, so a
// change here affects both company forms.
TMindenBeltagHatározottIdeigJogosult::TMindenBeltagHatározottIdeigJogosult(ItvXMLHandlerComponent *Parent,
                                                                           const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    JogviszonyKezdete = Req(Date(this, u"JogviszonyKezdete"_s, pos));
    JogviszonyVége = Req(Date(this, u"JogviszonyVége"_s, pos));
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// The row form of the fixed-term entitlement: the elements of
// TAlrovat_IdőbeliKorlátozásNélkülJogosultak plus a required JogviszonyVége right after the start
// date.
TAlrovat_HatározottIdeigJogosultak::TAlrovat_HatározottIdeigJogosultak(ItvXMLHandlerComponent *Parent,
                                                                       const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos));
    KijelöltTermészetesSzemély = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    JogviszonyKezdete = Req(Date(this, u"JogviszonyKezdete"_s, pos));
    JogviszonyVége = Req(Date(this, u"JogviszonyVége"_s, pos));
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Repeats the four elements of TAlrovat_IdőbeliKorlátozásNélkülJogosultak for one person outside a
// list. It can't reuse that class directly, since rows derive from TSZMListItem, so the two
// layouts must be kept in step by hand.
TIdőbeliKorlátozásNélkülJogosultSzemély::TIdőbeliKorlátozásNélkülJogosultSzemély(ItvXMLHandlerComponent *Parent,
                                                                                 const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos));
    KijelöltTermészetesSzemély = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    JogviszonyKezdete = Req(Date(this, u"JogviszonyKezdete"_s, pos));
    MegbízásMódja = Input(this, u"MegbízásMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Érték comes first, followed by five alternatives that are all built on every run. Code that uses
// this class can therefore find a handler behind each field, whichever alternative the document is
// about.
TBetétiTársaságÜzletvezetésKépviselet::TBetétiTársaságÜzletvezetésKépviselet(ItvXMLHandlerComponent *Parent,
                                                                             const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    MindenTagKorlátozásNélkülJogosult =
        Req(Child<TMindenTagKorlátozásNélkülJogosult>(this, u"MindenTagKorlátozásNélkülJogosult"_s, pos));
    IdőbeliKorlátozásNélkülJogosultak =
        List<TAlrovat_IdőbeliKorlátozásNélkülJogosultak>(this, u"IdőbeliKorlátozásNélkülJogosultak"_s, pos);
    MindenBeltagHatározottIdeigJogosult =
        Child<TMindenBeltagHatározottIdeigJogosult>(this, u"MindenBeltagHatározottIdeigJogosult"_s, pos);
    HatározottIdeigJogosultak = List<TAlrovat_HatározottIdeigJogosultak>(this, u"HatározottIdeigJogosultak"_s, pos);
    IdőbeliKorlátozásNélkülJogosultSzemély =
        Child<TIdőbeliKorlátozásNélkülJogosultSzemély>(this, u"IdőbeliKorlátozásNélkülJogosultSzemély"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Like the limited partnership version but with four alternatives: the single-person child at the
// end is absent, and pos would be off if it were added anywhere but in its place in the element
// order.
TKözkeresetiTársaságÜzletvezetésKépviselet::TKözkeresetiTársaságÜzletvezetésKépviselet(
    ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    MindenTagKorlátozásNélkülJogosult =
        Req(Child<TMindenTagKorlátozásNélkülJogosult>(this, u"MindenTagKorlátozásNélkülJogosult"_s, pos));
    IdőbeliKorlátozásNélkülJogosultak =
        List<TAlrovat_IdőbeliKorlátozásNélkülJogosultak>(this, u"IdőbeliKorlátozásNélkülJogosultak"_s, pos);
    // The element is named after all members, yet its handler is the class written for the limited
    // partnership's version. Only the string differs, as the content is the same two dates and
    // MegbízásMódja.
    MindenTagHatározottIdeigJogosult =
        Child<TMindenBeltagHatározottIdeigJogosult>(this, u"MindenTagHatározottIdeigJogosult"_s, pos);
    HatározottIdeigJogosultak = List<TAlrovat_HatározottIdeigJogosultak>(this, u"HatározottIdeigJogosultak"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// The vote row with a third required value, Arány, after the name and the vote count. It is a
// separate class because TAlrovat_SzavazatMegosztása calls CheckNoMoreChildren after two children
// and leaves no room for a third.
TAlrovat_SzavazatMegosztása2::TAlrovat_SzavazatMegosztása2(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                           int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Név = Req(Input(this, u"Név"_s, pos), SNévKötelező);
    SzavazatSzám = Req(Input(this, u"SzavazatSzám"_s, pos), SSzavazatszámKötelező);
    Arány = Req(Input(this, u"Arány"_s, pos), u"Az arány megadása kötelező."_s);
    CheckNoMoreChildren(XMLNode(), pos);
}

TTársaságTaggyűlése::TTársaságTaggyűlése(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    HatározatMódja = Child<THatározatMódja>(this, u"HatározatMódja"_s, pos);
    Gyakoriság = Input(this, u"Gyakoriság"_s, pos);
    Hónap = Input(this, u"Hónap"_s, pos);
    Helyszín = Input(this, u"Helyszín"_s, pos);
    TagoltCím = Child<TSZM_TagoltCím>(this, u"TagoltCím"_s, pos);
    // Here the element is the list itself. In TTagokGyűlése the element of the same name is a
    // wrapper holding Érték and a Felsorolás list, so the two fields have different types and
    // can't be handled by the same code.
    SzavazatMegosztása = List<TAlrovat_SzavazatMegosztása2>(this, u"SzavazatMegosztása"_s, pos);
    Megismételt = Input(this, u"Megismételt"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Contributions, supplementary payments, business shares, supervisory board

TTörzsbetétekHatárideje::TTörzsbetétekHatárideje(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    PénzbeliHozzájárulás = Input(this, u"PénzbeliHozzájárulás"_s, pos);
    BefizetésMódja = Plain(this, u"BefizetésMódja"_s, pos);
    NemPénzbeliHozzájárulás = Input(this, u"NemPénzbeliHozzájárulás"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// The amount is held in three separate inputs: Összeg, Szövegesen and Pénznem. Nothing in this
// constructor derives one from another.
TPótbefizetés::TPótbefizetés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    VeszteségFedezet = Child<TVeszteségFedezet>(this, u"VeszteségFedezet"_s, pos);
    Összeg = Input(this, u"Összeg"_s, pos);
    Szövegesen = Input(this, u"Szövegesen"_s, pos);
    Pénznem = Input(this, u"Pénznem"_s, pos);
    TeljesítésMódja = Child<TTeljesítésMódja>(this, u"TeljesítésMódja"_s, pos);
    Gyakoriság = Child<TGyakoriság>(this, u"Gyakoriság"_s, pos);
    Ütemezés = Child<TÜtemezés>(this, u"Ütemezés"_s, pos);
    VisszafizetésMódja = Child<TVisszafizetésMódja>(this, u"VisszafizetésMódja"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_FixÜzletrész::TAlrovat_FixÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Százalék = Req(Input(this, u"Százalék"_s, pos));
    Név = Req(Input(this, u"Név"_s, pos), SNévKötelező);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_Üzletrészek::TAlrovat_Üzletrészek(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    // NoMessage() is passed explicitly, where the fixed share's Százalék leaves the argument out
    // and gets the default.
    Százalék = Req(Input(this, u"Százalék"_s, pos), NoMessage());
    Tulajdonosok = List<TAlrovat_Név>(this, u"Tulajdonosok"_s, pos);
    KözösKépviselő = Child<TNévTagoltCím>(this, u"KözösKépviselő"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TÜzletrész::TÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Érték = Req(Input(this, u"Érték"_s, pos));
    // The field is plural but the element is the singular FixÜzletrész. This list and the next one
    // must both exist before the callback is attached and the first numbering runs, since
    // UpdateÜzletrészekSorszám uses both pointers.
    FixÜzletrészek = List<TAlrovat_FixÜzletrész>(this, u"FixÜzletrész"_s, pos);
    Üzletrészek = List<TAlrovat_Üzletrészek>(this, u"Üzletrészek"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
    // Both lists are children of this handler and go before it or with the document, so
    // the link never outlives what it points at.
    FixÜzletrészek->SetAfterSorszámUpdate([this](TtvNodeHandler *Sender) { UpdateÜzletrészekSorszám(Sender); });
    // The callback covers only later renumberings of the fixed shares. This direct call sets the
    // starting number for the rows that were already there when the constructor read them.
    UpdateÜzletrészekSorszám(FixÜzletrészek);
}

// Keeps one continuous numbering across two lists: the second list starts where the fixed shares
// end. The sender is ignored because the counts come straight from the fields. The callback is
// attached to the fixed list only, so renumbering the second one does not come back here through
// it.
void TÜzletrész::UpdateÜzletrészekSorszám(TtvNodeHandler *)
{
    // With three fixed shares the second list starts at 3 + 1 = 4; with none it starts at 1. The
    // start must be set before SorszámUpdate(), or the rows would be renumbered from the old
    // value.
    Üzletrészek->SetSorszámKezdete(FixÜzletrészek->AlrovatCount() + 1);
    Üzletrészek->SorszámUpdate();
}

// Has the same three children as TAlrovat_Üzletrészek, but as a single child of one share and not
// as a row.
TKftKözösÜzletrész::TKftKözösÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Százalék = Req(Input(this, u"Százalék"_s, pos));
    Tulajdonosok = List<TAlrovat_Név>(this, u"Tulajdonosok"_s, pos);
    KözösKépviselő = Child<TNévTagoltCím>(this, u"KözösKépviselő"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TAlrovat_KftÜzletrészek::TAlrovat_KftÜzletrészek(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                 int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Százalék = Req(Input(this, u"Százalék"_s, pos));
    Név = Req(Input(this, u"Név"_s, pos), SNévKötelező);
    // Each share row gets its own joint-ownership child, with its own percentage and owner list,
    // next to the row's Százalék and Név. The two Százalék fields are separate handlers.
    KözösÜzletrész = Child<TKftKözösÜzletrész>(this, u"KözösÜzletrész"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TKftÜzletrész::TKftÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    Üzletrészek = List<TAlrovat_KftÜzletrészek>(this, u"Üzletrészek"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TÜzletrészÁtruházás::TÜzletrészÁtruházás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    ElővásárlásiJog = Child<TElővásárlásiJog>(this, u"ElővásárlásiJog"_s, pos);
    SzemélyreÁtruházás = Child<TSzemélyreÁtruházás>(this, u"SzemélyreÁtruházás"_s, pos);
    AdásvételKívüliJogcím = Child<TAdásvételKívüliJogcím>(this, u"AdásvételKívüliJogcím"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// Offers a person or a company identifier, like TAlrovat_TársaságÜgyvezetője, but MegbízásIdeje is
// not required here and there is no MegbízásMódja.
TAlrovat_FelügyelőBizottságiTag::TAlrovat_FelügyelőBizottságiTag(ItvXMLHandlerComponent *Parent,
                                                                 const QString &Name, int &Position)
    : TSZMListItem(Parent, Name, Position)
{
    int pos = 0;
    Személymutató = Child<TSzemélymutató>(this, u"Személymutató"_s, pos);
    CégAzonosító = Child<TCégAzonosító>(this, u"CégAzonosító"_s, pos);
    MegbízásIdeje = Child<TMegbízásIdeje>(this, u"MegbízásIdeje"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

TFelügyelőBizottság::TFelügyelőBizottság(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    int pos = 0;
    // The only required part of the supervisory board; the member list after it is built without
    // Req.
    Választás = Req(Child<TVálasztás>(this, u"Választás"_s, pos));
    Tagok = List<TAlrovat_FelügyelőBizottságiTag>(this, u"Tagok"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

} // namespace tv::contract
