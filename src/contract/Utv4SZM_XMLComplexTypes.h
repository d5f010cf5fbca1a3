/*
 * Gives the parts of a contract typed handlers, so that code reaches a value through member
 * pointers instead of searching the XML. A constructor hands each child a running position, which
 * ties the order of construction to the order of the elements. Repeated elements go through
 * TFelsorolásBase, which numbers its items and keeps that result until an item reports a change;
 * the next state read then renumbers and checks for duplicates. Rules that span several fields sit
 * in DoQueryState overrides of the owning element. Classes shared by several owners leave it to
 * the owner whether they are mandatory.
 */
#pragma once

// The element classes of a model contract below its two top-level sections: the numbered
// list, the shared building blocks (persons, firms, addresses, auditors, one-value
// choices), the general data and the company-type-dependent data. Each constructor finds
// or creates its element, builds its children in schema order and refuses elements it
// does not know.

#include "core/model/Utv4Records.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"

#include <QList>
#include <QString>

#include <typeinfo>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::contract {

// The item element name a TFelsorolás uses when its constructor is given none.
const QString &AlrovatElementName();

// The class reference of an item or sub-entry class, for lists and sections.
template<typename A>
TAlrovatClass SZMAlrovatClass()
{
    // The type name serves as a key for the class. Its text depends on the compiler, so it must
    // not be written to a file or compared with a fixed string.
    return AlrovatClassOf<A>(typeid(A).name());
}

// ---------------------------------------------------------------------------------------
// Numbered list

// A repeatable list of like items, each a TAlrovat heir numbered by its position. The
// operations do not depend on the item class, so that a repeat container can drive any
// list through this base; TFelsorolás<T> adds typed access.
// There is deliberately no (parent, name, position) constructor: a list is made
// mandatory afterwards with MakeMandatory, never through CreateAsMandatory.
class TFelsorolásBase : public TtvParentedNodeHandler
{
public:
    // Loads the items right away, so AlrovatCount() is at least 1 afterwards, also for an element
    // without items. Raises when another element stands among the items.
    TFelsorolásBase(ItvXMLHandlerComponent *Parent, int &Position, const QString &AlrovatNodeName,
                    TAlrovatClass AlrovatClass, const QString &Name);
    ~TFelsorolásBase() override;

    const QString &AlrovatNodeName() const { return FAlrovatNodeName; }
    // The class every item of this list is created from; TFelsorolás<T> passes that of T and bases
    // its casts on it.
    TAlrovatClass AlrovatClass() const { return FAlrovatClass; }
    int SorszámKezdete() const { return FSorszámKezdete; }
    // Only stores the start. The next SorszámUpdate notices the difference and renumbers: with
    // start 4 three items at element indexes 0 to 2 change from 1, 2, 3 to 4, 5, 6.
    void SetSorszámKezdete(int Value) { FSorszámKezdete = Value; }
    const THandlerNotifyEvent &AfterSorszámUpdate() const { return FAfterSorszámUpdate; }
    // There is room for one handler, and setting another replaces it. It is called at the end of
    // each SorszámUpdate, whether or not a number changed.
    void SetAfterSorszámUpdate(THandlerNotifyEvent Value) { FAfterSorszámUpdate = std::move(Value); }

    // Raises EListError outside 0..AlrovatCount()-1.
    TAlrovat *GetAlrovat(int Index) const;
    int AlrovatCount() const { return int(FAlrovatok.size()); }
    // Gives -1 for an item that is not in the list, which ContinueAlrovat and Discontinue build
    // on.
    int IndexOf(const TAlrovat *Alrovat) const;
    // A new item at list position Index (0..AlrovatCount()).
    TAlrovat *AddAlrovat(int Index);
    // A new item right after Alrovat; an item not in the list gives position 0.
    TAlrovat *ContinueAlrovat(TAlrovat *Alrovat);
    // Removes the item with its element; the numbers follow at the next state read.
    void RemoveAlrovat(TAlrovat *Alrovat);
    // Removes every item after Alrovat.
    void Discontinue(TAlrovat *Alrovat);
    // Public so that an owner can renumber at once after setting a new start, without waiting for
    // a state read. Cheap to repeat, as the walk over the items is skipped while the numbers are
    // in place.
    void SorszámUpdate();
    // An item's element or one of its attributes changed (its number, its mark).
    void ItemNodeChanged();

protected:
    // Brings numbers and duplicate marks up to date before the state is worked out.
    void UpdateState() override;
    // Items added, removed or moved.
    void OwnNodeChanged() override;

private:
    // True while the last walk still holds: no item change since, the same start and the same
    // element.
    bool NumbersInPlace() const;
    void LoadAlrovatok();
    TAlrovat *CreateItem(int &ChildIndex);
    // Does nothing until ItemNodeChanged has dropped the last result.
    void UpdateDuplicateFlags();

    // Kept in the order of the item elements; AddAlrovat places the new element next to its list
    // neighbours for that reason.
    QList<TAlrovat *> FAlrovatok; // registered with the document, which owns them
    QString FAlrovatNodeName;
    TAlrovatClass FAlrovatClass = nullptr;
    // The number of an item whose element index is 0.
    int FSorszámKezdete = 1;
    THandlerNotifyEvent FAfterSorszámUpdate;
    // What the last renumbering and the last duplicate check left stands while no item
    // was added, removed or moved, no item's element or attributes changed and the start
    // is the same: a state read then touches no item (a keystroke in the last of
    // thousands costs what one in a short list does).
    const void *FNumberedNode = nullptr;
    // The start used by the last walk. SetSorszámKezdete does not clear FNumbersInPlace, so this
    // comparison is what detects a new start.
    int FNumberedFrom = 0;
    // Set only after the walk has written its numbers, because those writes themselves report item
    // changes.
    bool FNumbersInPlace = false;
    // Kept apart from FNumbersInPlace because the marks depend on the number texts, which others
    // can overwrite without moving an item.
    bool FDuplicatesFlagged = false;
};

// Adds types but no state. The functions below hide those of the base without overriding them, so
// a call through TFelsorolásBase does the same work and returns a plain TAlrovat.
template<typename T>
class TFelsorolás : public TFelsorolásBase
{
public:
    // For lists whose items have an element name of their own, such as the representatives of a
    // firm.
    TFelsorolás(ItvXMLHandlerComponent *Parent, int &Position, const QString &AlrovatNodeName, const QString &Name)
        : TFelsorolásBase(Parent, Position, AlrovatNodeName, SZMAlrovatClass<T>(), Name)
    {
    }
    // For lists whose items use the common name from AlrovatElementName().
    TFelsorolás(ItvXMLHandlerComponent *Parent, int &Position, const QString &Name)
        : TFelsorolás(Parent, Position, AlrovatElementName(), Name)
    {
    }
    // The cast holds because items enter the list only through CreateItem, which uses the class
    // reference of T.
    T *GetAlrovat(int Index) const { return static_cast<T *>(TFelsorolásBase::GetAlrovat(Index)); }
    T *AddAlrovat(int Index) { return static_cast<T *>(TFelsorolásBase::AddAlrovat(Index)); }
    // Takes any TAlrovat, so a caller can pass an item it knows only by its base class.
    T *ContinueAlrovat(TAlrovat *Alrovat) { return static_cast<T *>(TFelsorolásBase::ContinueAlrovat(Alrovat)); }
};

// A list item: the TAlrovat of a list, in the parented form.
class TSZMListItem : public TAlrovat
{
public:
    // Has the (parent, name, position) form that a list needs to create its items. A class meant
    // for TFelsorolás derives from here; with plain TAlrovat as its base, changes to an item would
    // not reach the list.
    TSZMListItem(ItvXMLHandlerComponent *Parent, const QString &NodeName, int &Position)
        : TAlrovat(Parent, NodeName, Position)
    {
    }

protected:
    // Its list renumbers and checks again.
    void OwnNodeChanged() override;
};

// ---------------------------------------------------------------------------------------
// Shared building blocks

class TSZM_TagoltCím : public TtvParentedNodeHandler
{
public:
    TSZM_TagoltCím(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    // All parts are optional. An owner that needs an address makes the whole element mandatory,
    // and no single part is asked for by this class.
    TtvParentedInputNH *Ország{}, *Irsz{}, *Hely{}, *Kerület{}, *Terület{}, *Jelleg{}, *Hsz{}, *Épület{}, *Lépcsőház{}, *Szint{},
        *Ajtó{};
};

// Puts the address one level deeper than its other users do, and makes it mandatory there.
// TSzemélymutató uses it for both of its residences.
class TLakóhelyType : public TtvParentedNodeHandler
{
public:
    TLakóhelyType(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSZM_TagoltCím *TagoltCím{};
};

// Shared by members, managers, auditors and board members, so a rule added here applies to all of
// them.
class TSzemélymutató : public TtvParentedNodeHandler
{
public:
    TSzemélymutató(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{}, *SzületésiHely{};
    TDátum *SzületésiIdő{};
    // Optional in this class; TEcTagAdatai is the one that asks for it.
    TtvParentedInputNH *AnyjaNeve{};
    TLakóhelyType *Lakóhely{}, *KülföldiLakóhely{};

protected:
    // Demands at least one of the two residences, and accepts both.
    void DoQueryState() override;
};

// Wraps a mandatory person in one more element, so a name is reached through Személymutató->Név.
class TTermészetesSzemély : public TtvParentedNodeHandler
{
public:
    TTermészetesSzemély(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSzemélymutató *Személymutató{};
};

// A plain input apart from its own check, which refuses a changed text that contains a space.
class TCégjegyzékszám : public TtvParentedInputNH
{
public:
    TCégjegyzékszám(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);

protected:
    void DoQueryState() override;
};

// One representative of a firm, with mandatory name and address. The name pickers read the same
// elements directly from the XML by name, so a renamed element has to be changed there as well.
class TKépviselőAdatai : public TSZMListItem
{
public:
    TKépviselőAdatai(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{}, *AnyjaNeve{};
    TSZM_TagoltCím *TagoltCím{};
};

// Identifies a firm in one of three exclusive ways: by company number, by registration number, or
// by foreign number and foreign authority together. The fields are independent inputs; only
// DoQueryState ties them to each other.
class TCégAzonosító : public TtvParentedNodeHandler
{
public:
    TCégAzonosító(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TCégjegyzékszám *Cégjegyzékszám{};
    TtvParentedInputNH *NyilvántartásiSzám{}, *KülföldiNyilvántartásiSzám{}, *KülföldiNyilvántartóHatóságNeve{}, *Név{};
    TSZM_TagoltCím *TagoltCím{};
    // Numbered by position like any list. The name pickers suggest the last of these
    // representatives for the firm.
    TFelsorolás<TKépviselőAdatai> *KépviseletreJogosultak{};

protected:
    void DoQueryState() override;
};

// A wrapper around a mandatory firm. Some owners below hold TCégAzonosító directly instead, so the
// path to the firm's name differs: Cégmutató->CégAzonosító->Név there and CégAzonosító->Név here
// and elsewhere without the wrapper.
class TCégmutató : public TtvParentedNodeHandler
{
public:
    TCégmutató(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TCégAzonosító *CégAzonosító{};
};

// The person is optional here, in contrast to THelyettes.
class TSzemélyiFelelős : public TtvParentedNodeHandler
{
public:
    TSzemélyiFelelős(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSzemélymutató *Személymutató{};
    TtvParentedInputNH *KamaraiNyilvántartásiSzám{};
};

// The person is mandatory here, and so is the element itself within TKönyvvizsgáló.
class THelyettes : public TtvParentedNodeHandler
{
public:
    THelyettes(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSzemélymutató *Személymutató{};
};

// Covers a person and a firm as auditor in one class, with both optional. A caller has to look at
// which one is filled, as no check here demands or excludes either.
class TKönyvvizsgáló : public TtvParentedNodeHandler
{
public:
    TKönyvvizsgáló(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *ÁllandóKönyvvizsgáló{};
    TSzemélymutató *Személymutató{};
    TtvParentedInputNH *KamaraiNyilvántartásiSzám{};
    TCégmutató *Cégmutató{};
    TSzemélyiFelelős *SzemélyiFelelős{};
    THelyettes *Helyettes{};
    TDátum *MegbízásKezdete{}, *MegbízásVége{};
};

// The value is mandatory and the dates are optional, so a term without an end can be expressed.
class TMegbízásIdeje : public TtvParentedNodeHandler
{
public:
    TMegbízásIdeje(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TDátum *Kezdete{}, *Vége{};
};

// The simplest list item, a single mandatory name. The lists of signatories and of share owners
// use it.
class TAlrovat_Név : public TSZMListItem
{
public:
    TAlrovat_Név(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{};
};

// Name and address are both mandatory once the element is filled in, as for the joint
// representative of a shared business share.
class TNévTagoltCím : public TtvParentedNodeHandler
{
public:
    TNévTagoltCím(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{};
    TSZM_TagoltCím *TagoltCím{};
};

// The one-value choices: the chosen option of a clause in "Érték".
class TÉrtékVálasztás : public TtvParentedNodeHandler
{
public:
    TÉrtékVálasztás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
};

// Each use yields a distinct type that behaves exactly like its base and inherits the constructor.
// A member can then state which choice it holds, and a new choice needs one line here and no
// constructor body.
#define TV_SZM_CHOICE(Class)                                                                                    \
    class Class : public TÉrtékVálasztás                                                                        \
    {                                                                                                           \
    public:                                                                                                     \
        using TÉrtékVálasztás::TÉrtékVálasztás;                                                                 \
    };
TV_SZM_CHOICE(TNomenklatúraMódosítás)
TV_SZM_CHOICE(TTagokFelelőssége)
TV_SZM_CHOICE(TOsztalékelőleg)
TV_SZM_CHOICE(TKözzétételMódja)
TV_SZM_CHOICE(THatározatMódja)
TV_SZM_CHOICE(TVeszteségFedezet)
TV_SZM_CHOICE(TTeljesítésMódja)
TV_SZM_CHOICE(TVisszafizetésMódja)
TV_SZM_CHOICE(TElővásárlásiJog)
TV_SZM_CHOICE(TSzemélyreÁtruházás)
TV_SZM_CHOICE(TAdásvételKívüliJogcím)
TV_SZM_CHOICE(TVálasztás)
TV_SZM_CHOICE(TKözgyűléstÖsszehívja)
TV_SZM_CHOICE(TMeghívásMódja)
#undef TV_SZM_CHOICE

// The two-value choices.
class TGyakoriság : public TtvParentedNodeHandler
{
public:
    TGyakoriság(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    // Érték is mandatory and Alkalom optional; nothing here makes the second depend on the first.
    TtvParentedInputNH *Érték{}, *Alkalom{};
};

// Built like TGyakoriság, but with an element of another name for the second value, so the two
// cannot replace each other.
class TÜtemezés : public TtvParentedNodeHandler
{
public:
    TÜtemezés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{}, *Hónap{};
};

class TKözgyűlésPeriódus : public TtvParentedNodeHandler
{
public:
    TKözgyűlésPeriódus(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{}, *Hónapok{};
};

// An address that goes with the chosen value. It stays optional because the class cannot tell
// which values need one.
class TKözgyűlésHelyszíne : public TtvParentedNodeHandler
{
public:
    TKözgyűlésHelyszíne(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TSZM_TagoltCím *TagoltCím{};
};

// The same shape as TKözgyűlésHelyszíne; the two differ in the message that goes with the
// mandatory value.
class TÜgyintézésHelye : public TtvParentedNodeHandler
{
public:
    TÜgyintézésHelye(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TSZM_TagoltCím *TagoltCím{};
};

// ---------------------------------------------------------------------------------------
// General data

class TCégNeveÉsRövidNeve : public TtvParentedNodeHandler
{
public:
    TCégNeveÉsRövidNeve(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Cégnév{}, *RövidNév{};
};

// Takes a TRovat instead of a parent and a name: an entry of a section, not an item of a
// TFelsorolás. The other classes here with this constructor form derive from TAlrovat directly
// too, so the list's numbering and duplicate check do not apply to them.
class TAlrovat_CégIdegenNeveÉsRövidNeve : public TAlrovat
{
public:
    TAlrovat_CégIdegenNeveÉsRövidNeve(TRovat *Rovat, int &Position);
    TtvParentedInputNH *Cégnév{}, *RövidNév{};
};

class TAlrovat_Székhely : public TAlrovat
{
public:
    TAlrovat_Székhely(TRovat *Rovat, int &Position);
    TSZM_TagoltCím *TagoltCím{};
    TÜgyintézésHelye *ÜgyintézésHelye{};
};

class TAlrovat_Cím : public TAlrovat
{
public:
    TAlrovat_Cím(TRovat *Rovat, int &Position);
    TSZM_TagoltCím *TagoltCím{};
};

// The main activity has a class of its own because there is one of it, while the further ones are
// numbered list items.
class TFőtevékenység : public TtvParentedNodeHandler
{
public:
    TFőtevékenység(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    // Declared as a plain node handler, so it offers none of the functions that belong to
    // TtvParentedInputNH.
    TtvParentedNodeHandler *TEÁOR_08{};
    TtvParentedInputNH *TevékenységiKörMegnevezés{};
};

class TAlrovat_CégTevékenységiKöre : public TSZMListItem
{
public:
    TAlrovat_CégTevékenységiKöre(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    // Replaces the message of the base class for this kind of item.
    QString GetMandatoryMessage() const override;
    TtvParentedNodeHandler *TEÁOR_08{};
    TtvParentedInputNH *TevékenységiKörMegnevezés{};
    TtvParentedNodeHandler *Közhasznú{};
};

class TCégTevékenységiKöre : public TtvParentedNodeHandler
{
public:
    TCégTevékenységiKöre(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    // Takes the contract's own activities (main and further) out of List.
    void RemoveFromTevékenységiKörList(TTevékenységiKörList &List) const;
    // Main and further activities are stored separately, so code that needs all activities of the
    // contract has to read both members.
    TFőtevékenység *Főtevékenység{};
    TFelsorolás<TAlrovat_CégTevékenységiKöre> *Felsorolás{};
};

class TAlrovat_MűködésBefejezése : public TAlrovat
{
public:
    TAlrovat_MűködésBefejezése(TRovat *Rovat, int &Position);
    TtvParentedInputNH *Érték{};
    TDátum *BefejezésIdeje{};
};

class TAlrovat_Hozzájárulás : public TSZMListItem
{
public:
    TAlrovat_Hozzájárulás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Megnevezés{}, *Érték{}, *AdandóRészvényekSzáma{};
};

// Used for both the cash and the non-cash part of TTársaságVagyona. A child added or made
// mandatory here therefore affects two elements.
class TTársaságVagyonaHozzájárulás : public TtvParentedNodeHandler
{
public:
    TTársaságVagyonaHozzájárulás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Összeg{}, *Szövegesen{}, *Pénznem{}, *TörzstőkeSzázalék{};
    TtvParentedNodeHandler *BefizetésMódja{};
    TtvParentedInputNH *AlapításkorBefizetettÖsszeg{}, *AlapításkorBefizetettSzázalék{};
    TFelsorolás<TAlrovat_Hozzájárulás> *Felsorolás{};
    TtvParentedInputNH *RészvényÉrtékTípus{}, *RészvényekSzámaHozzájárulásUtán{};
};

class TRészvények : public TtvParentedNodeHandler
{
public:
    TRészvények(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *TörzsrészvényekSzáma{}, *TörzsrészvényekNévértéke{}, *ElőállításánakMódja{}, *KibocsátásiÉrtéke{},
        *KibocsátásiÉrtékeÖsszeg{}, *KibocsátásiÉrtékeSzövegesen{};
};

// The payment method is a plain node handler, as in TTársaságVagyonaHozzájárulás, while the values
// around it are inputs.
class TElőreBefizetés : public TtvParentedNodeHandler
{
public:
    TElőreBefizetés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TtvParentedNodeHandler *BefizetésMódja{};
    TtvParentedInputNH *Százalék{};
};

// Groups amounts, the auditor and the share data in one element. Összeg, Szövegesen and Pénznem
// recur inside the two contribution members, so the level has to be watched when an amount is
// read.
class TTársaságVagyona : public TtvParentedNodeHandler
{
public:
    TTársaságVagyona(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Összeg{}, *Szövegesen{}, *Pénznem{};
    TTársaságVagyonaHozzájárulás *Készpénz{}, *NemPénzbeliHozzájárulás{};
    TtvParentedInputNH *KönyvvizsgálóIgénybevétel{};
    TKönyvvizsgáló *Könyvvizsgáló{};
    TRészvények *Részvények{};
    TElőreBefizetés *ElőreBefizetés{};
    TtvParentedInputNH *FennmaradóBefizetésHatáridő{};
    TOsztalékelőleg *Osztalékelőleg{};
};

// Carries two sets of amount, text and currency. Those with the longer names are separate elements
// and do not follow the first three by themselves.
class TTagokTörzsbetétjeKészpénz : public TtvParentedNodeHandler
{
public:
    TTagokTörzsbetétjeKészpénz(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Összeg{}, *Szövegesen{}, *Pénznem{}, *CégbejegyzésigSzolgáltatandóÖsszeg{},
        *CégbejegyzésigSzolgáltatandóSzövegesen{}, *CégbejegyzésigSzolgáltatandóPénznem{}, *SzolgáltatásMódja1{},
        *SzolgáltatásMódja2{};
    TDátum *RendelkezésreBocsátásIdeje{};
};

// An item with its own amount, currency and date, so contributions in one list can differ in each
// of them.
class TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás : public TSZMListItem
{
public:
    TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás(ItvXMLHandlerComponent *Parent, const QString &Name,
                                                        int &Position);
    TtvParentedInputNH *Megnevezés{}, *Érték{}, *Szövegesen{}, *Pénznem{}, *RendelkezésreBocsátásMódja{};
    TDátum *RendelkezésreBocsátásIdeje{};
};

class TRészvényekSzáma : public TtvParentedNodeHandler
{
public:
    TRészvényekSzáma(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *PénzbeliHozzájárulásUtán{}, *NemPénzbeliHozzájárulásUtán{}, *Összesen{};
};

// One member's contribution. It has a place for a person and for a firm, next to a separate name
// input. The RendelkezésreBocsátás members here belong to the entry as a whole; the items of the
// non-cash list have their own under the same names.
class TAlrovat_TagokTörzsbetétje : public TAlrovat
{
public:
    TAlrovat_TagokTörzsbetétje(TRovat *Rovat, int &Position);
    TtvParentedInputNH *Név{};
    TTermészetesSzemély *TermészetesSzemély{};
    TCégmutató *Cégmutató{};
    TtvParentedInputNH *Összeg{}, *Szövegesen{}, *Pénznem{};
    TTagokTörzsbetétjeKészpénz *Készpénz{};
    TFelsorolás<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás> *NemPénzbeliHozzájárulás{};
    TtvParentedInputNH *RendelkezésreBocsátásMódja{};
    TDátum *RendelkezésreBocsátásIdeje{};
    TRészvényekSzáma *RészvényekSzáma{};
};

// Profit and loss shares are two inputs, so one can differ from the other for the same name.
class TAlrovat_NyereségFelosztása : public TSZMListItem
{
public:
    TAlrovat_NyereségFelosztása(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{}, *Arány{}, *VeszteségArány{};
};

class TOsztalékraJogosultTag : public TtvParentedNodeHandler
{
public:
    TOsztalékraJogosultTag(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{}, *Hónap{}, *Nap{};
};

// The list holds the shares by name and Érttek is the choice beside it; both are members at the
// same time, so a filled list does not by itself tell which option is chosen.
class TNyereségFelosztása : public TtvParentedNodeHandler
{
public:
    TNyereségFelosztása(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TFelsorolás<TAlrovat_NyereségFelosztása> *Felsorolás{};
    TOsztalékraJogosultTag *OsztalékraJogosultTag{};
    TtvParentedInputNH *OsztalékelőlegHatározat{};
};

class TAlrovat_Cégvezető : public TSZMListItem
{
public:
    TAlrovat_Cégvezető(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSzemélymutató *Személymutató{};
    TtvParentedInputNH *KinevezésIdőpontja{};
};

// Keeps the choice, the list of persons and the further option side by side as separate elements.
class TCégvezető : public TtvParentedNodeHandler
{
public:
    TCégvezető(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TFelsorolás<TAlrovat_Cégvezető> *KinevezettMunkavállaló{};
    TtvParentedInputNH *ÁltalánosKépviseletiJog{};
};

// A group of joint signatories.
class TAlrovat_Együttes : public TSZMListItem
{
public:
    TAlrovat_Együttes(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    ~TAlrovat_Együttes() override;
    // Numbers the further joint signatories from N on; N ends past the last.
    void RenumberStartingAt(int &N);
    const THandlerNotifyEvent &OnNumberingChanged() const { return FOnNumberingChanged; }
    void SetOnNumberingChanged(THandlerNotifyEvent Value) { FOnNumberingChanged = std::move(Value); }

    // The first two signatories are fixed inputs and only further ones are list items. When
    // RenumberStartingAt is called with N = 3 and there are two further signatories, they get 3
    // and 4, and N is 5 afterwards.
    TtvParentedInputNH *EgyikJegyző{}, *MásikJegyző{};
    TFelsorolás<TAlrovat_Név> *EgyüttJegyzők{};

private:
    // Empty until an owner sets it, so it has to be tested before it is called.
    THandlerNotifyEvent FOnNumberingChanged;
};

class TCégjegyzés : public TtvParentedNodeHandler
{
public:
    TCégjegyzés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    // N is passed by reference here too, so numbering can carry on from one group to the next.
    void RenumberStartingAt(int &N);

    TFelsorolás<TAlrovat_Név> *Önálló{};
    TFelsorolás<TAlrovat_Együttes> *Együttes{};

private:
    void NumberingHandler(TtvNodeHandler *Sender);
    // A list calls its handler at each SorszámUpdate, even without a change, so a handler that
    // renumbers lists can be entered again from its own work. This marks a run in progress.
    bool FRenumberingRunning = false;
};

// ---------------------------------------------------------------------------------------
// Company-type-dependent data: members

class TAlrovat_TagAdatai : public TAlrovat
{
public:
    // A member is either a person or a firm. Both members exist as pointers, so the type of a
    // member follows from which element is filled.
    TAlrovat_TagAdatai(TRovat *Rovat, int &Position);
    TTermészetesSzemély *TermészetesSzemély{};
    TCégmutató *Cégmutató{};
};

// The classes made here differ only in type and inherit the section-entry constructor, so a change
// to TAlrovat_TagAdatai reaches all three.
#define TV_SZM_MEMBER(Class)                                                                                    \
    class Class : public TAlrovat_TagAdatai                                                                     \
    {                                                                                                           \
    public:                                                                                                     \
        using TAlrovat_TagAdatai::TAlrovat_TagAdatai;                                                           \
    };
TV_SZM_MEMBER(TAlrovat_KözkeresetiTársaságTagjai)
TV_SZM_MEMBER(TAlrovat_BetétiTársaságBeltagja)
TV_SZM_MEMBER(TAlrovat_BetétiTársaságKültagja)
#undef TV_SZM_MEMBER

class TAlrovat_KftTagokAdatai : public TAlrovat
{
public:
    // Not derived from TAlrovat_TagAdatai although it also holds a person and a firm; code that
    // handles members through that class does not cover this one.
    TAlrovat_KftTagokAdatai(TRovat *Rovat, int &Position);
    TtvParentedInputNH *SzavazatiJogMértéke{};
    TTermészetesSzemély *TermészetesSzemély{};
    TCégmutató *Cégmutató{};
};

// Adds nothing but a type of its own, so shareholders follow each change made to the base class.
class TAlrovat_RészvényesekAdatai : public TAlrovat_KftTagokAdatai
{
public:
    using TAlrovat_KftTagokAdatai::TAlrovat_KftTagokAdatai;
};

class TAlrovat_TársaságÜgyvezetője : public TAlrovat
{
public:
    TAlrovat_TársaságÜgyvezetője(TRovat *Rovat, int &Position);
    // Spelled with a capital M, unlike the Személymutató members elsewhere.
    TSzemélymutató *SzemélyMutató{};
    // Holds the firm directly, without the TCégmutató wrapper the member classes use.
    TCégAzonosító *CégAzonosító{};
    TMegbízásIdeje *MegbízásIdeje{};
    TtvParentedInputNH *MegbízásMódja{};
};

// Here the person is asked for the mother's name, which TSzemélymutató itself leaves optional.
class TEcTagAdatai : public TtvParentedNodeHandler
{
public:
    TEcTagAdatai(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TTermészetesSzemély *TermészetesSzemély{};
    TtvParentedInputNH *EgyéniVállalkozóiNyilvántartásiSzáma{};
};

class TRészvényÁtruházás : public TtvParentedNodeHandler
{
public:
    TRészvényÁtruházás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedNodeHandler *Korlátozás{}, *MegtagadásOka{};
};

// ---------------------------------------------------------------------------------------
// Meetings, boards and managers

class TAlrovat_SzavazatMegosztása : public TSZMListItem
{
public:
    TAlrovat_SzavazatMegosztása(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{}, *SzavazatSzám{};
};

// The choice and the list of votes share one element. TTársaságTaggyűlése has a member of the same
// name that is the bare list.
class TSzavazatMegosztása : public TtvParentedNodeHandler
{
public:
    TSzavazatMegosztása(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TFelsorolás<TAlrovat_SzavazatMegosztása> *Felsorolás{};
};

// Place and address are separate members here, while TKözgyűlés bundles them in
// TKözgyűlésHelyszíne.
class TTagokGyűlése : public TtvParentedNodeHandler
{
public:
    TTagokGyűlése(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Gyakoriság{}, *Hónap{}, *Helyszín{};
    TSZM_TagoltCím *TagoltCím{};
    TtvParentedInputNH *Határozatképesség{}, *HatározatképességSzázalék{};
    TSzavazatMegosztása *SzavazatMegosztása{};
};

class TKözgyűlés : public TtvParentedNodeHandler
{
public:
    TKözgyűlés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TKözgyűléstÖsszehívja *KözgyűléstÖsszehívja{};
    TKözgyűlésPeriódus *KözgyűlésPeriódus{};
    TKözgyűlésHelyszíne *KözgyűlésHelyszíne{};
    TMeghívásMódja *MeghívásMódja{};
    THatározatMódja *HatározatMódja{};
    TtvParentedInputNH *Megismételt{};
};

// The list form of a board member. TVezérigazgató holds the same children as a single element, so
// a change to one usually concerns the other.
class TAlrovat_IgazgatóságTagok : public TSZMListItem
{
public:
    TAlrovat_IgazgatóságTagok(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSzemélymutató *Személymutató{};
    TMegbízásIdeje *MegbízásIdeje{};
    TtvParentedInputNH *MegbízásMódja{};
};

class TIgazgatóság : public TtvParentedNodeHandler
{
public:
    TIgazgatóság(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TFelsorolás<TAlrovat_IgazgatóságTagok> *Tagok{};
};

class TVezérigazgató : public TtvParentedNodeHandler
{
public:
    TVezérigazgató(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSzemélymutató *Személymutató{};
    TMegbízásIdeje *MegbízásIdeje{};
    TtvParentedInputNH *MegbízásMódja{};
};

// Has a member for each of the two alternatives, with the choice in Érték beside them.
class TIgazgatóságVezérigazgató : public TtvParentedNodeHandler
{
public:
    TIgazgatóságVezérigazgató(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TIgazgatóság *Igazgatóság{};
    TVezérigazgató *Vezérigazgató{};
};

// One start date for all members together, without an end date: the form for an unlimited term.
class TMindenTagKorlátozásNélkülJogosult : public TtvParentedNodeHandler
{
public:
    TMindenTagKorlátozásNélkülJogosult(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TDátum *JogviszonyKezdete{};
    TtvParentedInputNH *MegbízásMódja{};
};

// Names the entitled persons one by one. Name and person are separate members, so the name can be
// given without the person's details.
class TAlrovat_IdőbeliKorlátozásNélkülJogosultak : public TSZMListItem
{
public:
    TAlrovat_IdőbeliKorlátozásNélkülJogosultak(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{};
    TSzemélymutató *KijelöltTermészetesSzemély{};
    TDátum *JogviszonyKezdete{};
    TtvParentedInputNH *MegbízásMódja{};
};

// Differs from TMindenTagKorlátozásNélkülJogosult by the end date.
class TMindenBeltagHatározottIdeigJogosult : public TtvParentedNodeHandler
{
public:
    TMindenBeltagHatározottIdeigJogosult(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TDátum *JogviszonyKezdete{}, *JogviszonyVége{};
    TtvParentedInputNH *MegbízásMódja{};
};

// Differs from TAlrovat_IdőbeliKorlátozásNélkülJogosultak by the end date, which each item has for
// itself.
class TAlrovat_HatározottIdeigJogosultak : public TSZMListItem
{
public:
    TAlrovat_HatározottIdeigJogosultak(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{};
    TSzemélymutató *KijelöltTermészetesSzemély{};
    TDátum *JogviszonyKezdete{}, *JogviszonyVége{};
    TtvParentedInputNH *MegbízásMódja{};
};

// The same children as the list item for an unlimited term, but for one person in an element of
// its own, without a number.
class TIdőbeliKorlátozásNélkülJogosultSzemély : public TtvParentedNodeHandler
{
public:
    TIdőbeliKorlátozásNélkülJogosultSzemély(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{};
    TSzemélymutató *KijelöltTermészetesSzemély{};
    TDátum *JogviszonyKezdete{};
    TtvParentedInputNH *MegbízásMódja{};
};

// Offers the alternatives side by side: all or named persons, each with unlimited or fixed term,
// and one single person. Érték holds the choice.
class TBetétiTársaságÜzletvezetésKépviselet : public TtvParentedNodeHandler
{
public:
    TBetétiTársaságÜzletvezetésKépviselet(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TMindenTagKorlátozásNélkülJogosult *MindenTagKorlátozásNélkülJogosult{};
    TFelsorolás<TAlrovat_IdőbeliKorlátozásNélkülJogosultak> *IdőbeliKorlátozásNélkülJogosultak{};
    TMindenBeltagHatározottIdeigJogosult *MindenBeltagHatározottIdeigJogosult{};
    TFelsorolás<TAlrovat_HatározottIdeigJogosultak> *HatározottIdeigJogosultak{};
    TIdőbeliKorlátozásNélkülJogosultSzemély *IdőbeliKorlátozásNélkülJogosultSzemély{};
};

class TKözkeresetiTársaságÜzletvezetésKépviselet : public TtvParentedNodeHandler
{
public:
    TKözkeresetiTársaságÜzletvezetésKépviselet(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Érték{};
    TMindenTagKorlátozásNélkülJogosult *MindenTagKorlátozásNélkülJogosult{};
    TFelsorolás<TAlrovat_IdőbeliKorlátozásNélkülJogosultak> *IdőbeliKorlátozásNélkülJogosultak{};
    // Uses the class that also serves the limited partnership, despite its different name, so a
    // change to that class affects both company types.
    TMindenBeltagHatározottIdeigJogosult *MindenTagHatározottIdeigJogosult{};
    TFelsorolás<TAlrovat_HatározottIdeigJogosultak> *HatározottIdeigJogosultak{};
};

// Has a ratio in addition to the votes, so it cannot stand in for the items of
// TSzavazatMegosztása.
class TAlrovat_SzavazatMegosztása2 : public TSZMListItem
{
public:
    TAlrovat_SzavazatMegosztása2(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Név{}, *SzavazatSzám{}, *Arány{};
};

class TTársaságTaggyűlése : public TtvParentedNodeHandler
{
public:
    TTársaságTaggyűlése(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    THatározatMódja *HatározatMódja{};
    TtvParentedInputNH *Gyakoriság{}, *Hónap{}, *Helyszín{};
    TSZM_TagoltCím *TagoltCím{};
    // A bare list without a choice of its own, in contrast to the member of the same name in
    // TTagokGyűlése.
    TFelsorolás<TAlrovat_SzavazatMegosztása2> *SzavazatMegosztása{};
    TtvParentedInputNH *Megismételt{};
};

// ---------------------------------------------------------------------------------------
// Contributions, supplementary payments, business shares, supervisory board

class TTörzsbetétekHatárideje : public TtvParentedNodeHandler
{
public:
    TTörzsbetétekHatárideje(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *PénzbeliHozzájárulás{};
    TtvParentedNodeHandler *BefizetésMódja{};
    TtvParentedInputNH *NemPénzbeliHozzájárulás{};
};

// Combines amounts with four separate choice elements, each of its own type, so they cannot be
// mixed up when assigned.
class TPótbefizetés : public TtvParentedNodeHandler
{
public:
    TPótbefizetés(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TVeszteségFedezet *VeszteségFedezet{};
    TtvParentedInputNH *Összeg{}, *Szövegesen{}, *Pénznem{};
    TTeljesítésMódja *TeljesítésMódja{};
    TGyakoriság *Gyakoriság{};
    TÜtemezés *Ütemezés{};
    TVisszafizetésMódja *VisszafizetésMódja{};
};

class TAlrovat_FixÜzletrész : public TSZMListItem
{
public:
    TAlrovat_FixÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Százalék{}, *Név{};
};

// A share with several owners and one joint representative. The owners are a list inside a list
// item and are numbered on their own.
class TAlrovat_Üzletrészek : public TSZMListItem
{
public:
    TAlrovat_Üzletrészek(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Százalék{};
    TFelsorolás<TAlrovat_Név> *Tulajdonosok{};
    TNévTagoltCím *KözösKépviselő{};
};

class TÜzletrész : public TtvParentedNodeHandler
{
public:
    TÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    // The other business shares continue the numbers of the fixed ones.
    void UpdateÜzletrészekSorszám(TtvNodeHandler *Sender);

    TtvParentedInputNH *Érték{};
    // Numbered first. With three fixed shares numbered 1 to 3, the first of Üzletrészek gets 4, so
    // adding or removing a fixed share moves the numbers of the other list.
    TFelsorolás<TAlrovat_FixÜzletrész> *FixÜzletrészek{};
    TFelsorolás<TAlrovat_Üzletrészek> *Üzletrészek{};
};

// The same children as TAlrovat_Üzletrészek, but as a single element without a number.
class TKftKözösÜzletrész : public TtvParentedNodeHandler
{
public:
    TKftKözösÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Százalék{};
    TFelsorolás<TAlrovat_Név> *Tulajdonosok{};
    TNévTagoltCím *KözösKépviselő{};
};

// Has a name for one owner and KözösÜzletrész for shared ownership. The percentage exists here and
// again inside the shared part, as two separate elements.
class TAlrovat_KftÜzletrészek : public TSZMListItem
{
public:
    TAlrovat_KftÜzletrészek(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TtvParentedInputNH *Százalék{}, *Név{};
    TKftKözösÜzletrész *KözösÜzletrész{};
};

class TKftÜzletrész : public TtvParentedNodeHandler
{
public:
    TKftÜzletrész(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TFelsorolás<TAlrovat_KftÜzletrészek> *Üzletrészek{};
};

// Three choices of different types, each in its own element and each read through its own Érték.
class TÜzletrészÁtruházás : public TtvParentedNodeHandler
{
public:
    TÜzletrészÁtruházás(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TElővásárlásiJog *ElővásárlásiJog{};
    TSzemélyreÁtruházás *SzemélyreÁtruházás{};
    TAdásvételKívüliJogcím *AdásvételKívüliJogcím{};
};

// Holds a person and a firm side by side, the firm directly without the TCégmutató wrapper.
class TAlrovat_FelügyelőBizottságiTag : public TSZMListItem
{
public:
    TAlrovat_FelügyelőBizottságiTag(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TSzemélymutató *Személymutató{};
    TCégAzonosító *CégAzonosító{};
    TMegbízásIdeje *MegbízásIdeje{};
};

// The choice and the members are separate elements, and the list has an item even when no member
// was entered.
class TFelügyelőBizottság : public TtvParentedNodeHandler
{
public:
    TFelügyelőBizottság(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    TVálasztás *Választás{};
    TFelsorolás<TAlrovat_FelügyelőBizottságiTag> *Tagok{};
};

} // namespace tv::contract

#endif // Q_MOC_RUN
