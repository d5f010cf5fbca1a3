/*
 * Builds the numbered sections of a request's general data from one static table and keeps the
 * conflict flags between paired sections current. The base constructor creates the shared rows
 * first; each derived constructor then calls BuildOwnRovatok, which fits its own rows between them
 * and closes the element list. Each row carries two functions, generated from a pointer to member,
 * that create a section into its field and read it back. Later changes arrive through
 * InvalidateState, which recomputes the flags before the inherited call. TRovat_09 puts a fixed
 * main activity ahead of the further ones and can copy them into an activity list.
 */
#include "request/Utv4GeneralData.h"

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4AlrovatokJogutod.h"
#include "request/Utv4AlrovatokKapcsolat.h"

#include <vector>

namespace tv::request {

namespace {

const QString sAlrovat1 = QStringLiteral("Alrovat1");
const QString sElsőSorszám = QStringLiteral("1");
const QString sIgen = QStringLiteral("igen");

enum class TRovatMandatory {
    No,
    Yes,
    Registration, // mandatory in a registration request only
};

// One row of the section table: the section's number, element, title, when it is
// mandatory, the class of its sub-entries and the field that keeps its handler.
struct TRovatRow
{
    QString Szám;
    QString Elem;
    QString Fejléc;
    TRovatMandatory Kötelező = TRovatMandatory::No;
    TRovatKind In = TRovatKind::Both;
    // Null for section 1, whose row names no sub-entry class.
    TAlrovatClass AlrovatClass = nullptr;
    // The first sub-entry's warning shows on the section even while it is empty.
    bool WarningTovábbításÜresen = false;
    // Creates the section (through tvNew) into its field.
    TRovat *(*Create)(TÁltalánosAdatokBase *Owner, const TRovatRow &Row, int &Position, bool Mandatory) = nullptr;
    // The section's field.
    TRovat *(*Get)(const TÁltalánosAdatokBase *Owner) = nullptr;
};

// Declared without a body, so Row<> compiles only for a pointer to a data member that is itself a
// pointer.
template<class M>
struct FieldOf;
// Splits a member pointer into its class and the pointed-to type: &B::Rovat_02 gives
// TÁltalánosAdatokBase and TRovat, &R::Rovat_09 gives TÁltalánosAdatokBejegyzés and TRovat_09. The
// declared type of the field thus decides which section class is constructed.
template<class C, class T>
struct FieldOf<T *C::*>
{
    using Owner = C;
    using Type = T;
};

// A row whose section is kept in Field; the section's class is the field's type.
template<auto Field>
TRovatRow Row(const char16_t *Szám, const char16_t *Elem, const char16_t *Fejléc, TRovatMandatory Kötelező,
              TRovatKind In, TAlrovatClass AlrovatClass, bool WarningTovábbításÜresen = false)
{
    using C = typename FieldOf<decltype(Field)>::Owner;
    using T = typename FieldOf<decltype(Field)>::Type;
    TRovatRow row;
    row.Szám = QString::fromUtf16(Szám);
    row.Elem = QString::fromUtf16(Elem);
    row.Fejléc = QString::fromUtf16(Fejléc);
    row.Kötelező = Kötelező;
    row.In = In;
    row.AlrovatClass = AlrovatClass;
    row.WarningTovábbításÜresen = WarningTovábbításÜresen;
    // Captures nothing, as a lambda must to convert to a plain function pointer. Field is a
    // template argument and needs no capture; the row's texts come in through R instead.
    row.Create = [](TÁltalánosAdatokBase *Owner, const TRovatRow &R, int &Position, bool Mandatory) -> TRovat * {
        T *rovat = tvNew<T>(Owner, R.Elem, R.AlrovatClass, Position, R.Szám, R.Fejléc, Mandatory);
        // The field stays null until tvNew has returned. BothChanged and UpdateConflict accept a
        // null section, so the flags can be computed before it is set.
        static_cast<C *>(Owner)->*Field = rovat;
        return rovat;
    };
    // The downcast holds only if Owner really is a C. BuildOwnRovatok therefore calls Get just for
    // shared rows, where C is the base class itself.
    row.Get = [](const TÁltalánosAdatokBase *Owner) -> TRovat * { return static_cast<const C *>(Owner)->*Field; };
    return row;
}

// The sections of the general data in the registry's element order.
const std::vector<TRovatRow> &RovatTábla()
{
    using B = TÁltalánosAdatokBase;
    using R = TÁltalánosAdatokBejegyzés;
    using V = TÁltalánosAdatokVáltozás;
    constexpr auto No = TRovatMandatory::No;
    constexpr auto Reg = TRovatMandatory::Registration;
    constexpr auto Both = TRovatKind::Both;
    // Row order is both build order and element order, so a new section belongs at its place in
    // the sequence, not at the end. The field's class must agree with the kind: B with Both, R
    // with Registration, V with Change. A shared row that pointed into R or V would make the base
    // constructor write to a derived part that does not exist yet. The table is filled once, on
    // the first call.
    static const std::vector<TRovatRow> table{
        Row<&R::Rovat_01>(u"1", u"Cégforma", u"A választott cégforma", TRovatMandatory::Yes,
                          TRovatKind::Registration, nullptr),
        Row<&B::Rovat_02>(u"2", u"Cégnév", u"A cég elnevezése", Reg, Both,
                          AlrovatClassOf<TAlrovat_02>("TAlrovat_02")),
        Row<&B::Rovat_03>(u"3", u"CégRövidNeve", u"A cég rövidített elnevezése", No, Both,
                          AlrovatClassOf<TAlrovat_03>("TAlrovat_03")),
        Row<&B::Rovat_04>(u"4", u"CégIdegenNeve",
                          u"A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i)", No, Both,
                          AlrovatClassOf<TAlrovat_04>("TAlrovat_04")),
        Row<&B::Rovat_05>(u"5", u"CégSzékhelye", u"A cég székhelye", Reg, Both,
                          AlrovatClassOf<TAlrovat_05>("TAlrovat_05")),
        Row<&B::Rovat_06>(u"6", u"CégTelephelye", u"A cég telephelye(i)", No, Both,
                          AlrovatClassOf<TAlrovat_06>("TAlrovat_06")),
        Row<&B::Rovat_07>(u"7", u"CégFióktelepe", u"A cég fióktelepe(i)", No, Both,
                          AlrovatClassOf<TAlrovat_07>("TAlrovat_07")),
        Row<&B::Rovat_08>(u"8", u"AlapítóOkiratKelte", u"A létesítő okirat kelte", Reg, Both,
                          AlrovatClassOf<TAlrovat_08>("TAlrovat_08")),
        Row<&R::Rovat_09>(u"9", u"CégTevékenységiKöre", u"A cég tevékenysége", No, TRovatKind::Registration,
                          AlrovatClassOf<TAlrovat_09>("TAlrovat_09")),
        Row<&B::Rovat_10>(u"10", u"MűködésBefejezése",
                          u"A meghatározott időtartamra alapított cég esetén a meghatározott idő lejártának napja", No,
                          Both, AlrovatClassOf<TAlrovat_10>("TAlrovat_10")),
        Row<&B::Rovat_11>(u"11", u"JegyzettTőke", u"A cég jegyzett tőkéje", Reg, Both,
                          AlrovatClassOf<TAlrovat_11>("TAlrovat_11")),
        Row<&B::Rovat_13>(u"13", u"KépviseletreJogosultak", u"A képviseletre jogosult(ak) adatai", Reg, Both,
                          AlrovatClassOf<TAlrovat_13>("TAlrovat_13")),
        Row<&B::Rovat_14>(u"14", u"Könyvvizsgálók", u"A könyvvizsgáló(k) adatai", No, Both,
                          AlrovatClassOf<TAlrovat_14>("TAlrovat_14")),
        Row<&B::Rovat_15>(u"15", u"FelügyelőbizottságiTagok", u"A felügyelőbizottsági tagok adatai", No, Both,
                          AlrovatClassOf<TAlrovat_15>("TAlrovat_15")),
        Row<&B::Rovat_16>(u"16", u"Jogelőd", u"Átalakulás folytán létrejött cég esetében a jogelőd cég(ek) adatai",
                          No, Both, AlrovatClassOf<TAlrovat_16>("TAlrovat_16")),
        Row<&B::Rovat_18>(u"18", u"KamaraiTagság", u"Annak a kamarának a megnevezése, melynek a cég tagja", No,
                          Both, AlrovatClassOf<TAlrovat_18>("TAlrovat_18")),
        Row<&V::Rovat_22>(u"22", u"Jogutód", u"Átalakulás folytán megszűnt cég esetében a jogutód cég(ek) adatai",
                          No, TRovatKind::Change, AlrovatClassOf<TAlrovat_22>("TAlrovat_22")),
        Row<&V::Rovat_25>(u"25", u"JogutódNélküliMegszűnés", u"A jogutód nélküli megszűnés elhatározásának időpontja",
                          No, TRovatKind::Change, AlrovatClassOf<TAlrovat_25>("TAlrovat_25")),
        Row<&V::Rovat_26>(u"26", u"Végelszámolás", u"A végelszámolás kezdete és befejezése", No, TRovatKind::Change,
                          AlrovatClassOf<TAlrovat_26>("TAlrovat_26")),
        Row<&B::Rovat_45>(u"45", u"ElektronikusElérhetőség", u"A cég elektronikus elérhetősége", Reg, Both,
                          AlrovatClassOf<TAlrovat_45>("TAlrovat_45"), true),
        Row<&B::Rovat_46>(u"46", u"VállalatcsoportiTagság", u"Az elismert vállalatcsoportban való tagság adatai", No,
                          Both, AlrovatClassOf<TAlrovat_46>("TAlrovat_46")),
        Row<&B::Rovat_47>(u"47", u"VállalatcsoportCégei", u"Az elismert vállalatcsoporthoz tartozó többi cég adatai",
                          No, Both, AlrovatClassOf<TAlrovat_47>("TAlrovat_47")),
        Row<&B::Rovat_48>(u"48", u"KözhasznúságiFokozat", u"A közhasznú jogállás adatai", No, Both,
                          AlrovatClassOf<TAlrovat_48>("TAlrovat_48")),
        Row<&B::Rovat_50>(u"50", u"KözpontiÜgyintézésHelye", u"A cég központi ügyintézésének helye", No, Both,
                          AlrovatClassOf<TAlrovat_50>("TAlrovat_50")),
        Row<&B::Rovat_51>(u"51", u"ÖsszevontBeszámolóAdatai",
                          u"Az összevont (konszolidált) éves beszámoló készítésére vonatkozó adatok", No, Both,
                          AlrovatClassOf<TAlrovat_51>("TAlrovat_51")),
        Row<&B::Rovat_52>(u"52", u"ÖsszevontBeszámolóCégei",
                          u"Az összevont (konszolidált) éves beszámoló készítésébe bevont többi cég adatai", No, Both,
                          AlrovatClassOf<TAlrovat_52>("TAlrovat_52")),
        Row<&B::Rovat_53>(u"53", u"Mérlegfordulónap", u"A cég üzleti évének mérlegfordulónapja", No, Both,
                          AlrovatClassOf<TAlrovat_53>("TAlrovat_53")),
        Row<&B::Rovat_54>(u"54", u"TulajdonosiJoggyakorló",
                          u"Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló", No, Both,
                          AlrovatClassOf<TAlrovat_54>("TAlrovat_54")),
        Row<&B::Rovat_56>(u"56", u"CégiratokFordítása",
                          u"A cégiratok fordítása az Európai Unió melyik hivatalos nyelvén szerepel a "
                          u"cégnyilvántartásban",
                          No, Both, AlrovatClassOf<TAlrovat_56>("TAlrovat_56")),
        Row<&B::Rovat_63>(u"63", u"TőkeegyesítőJogelőd",
                          u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a "
                          u"jogelőd tőkeegyesítő társaság(ok) adatai",
                          No, Both, AlrovatClassOf<TAlrovat_63>("TAlrovat_63")),
        Row<&V::Rovat_64>(u"64", u"TőkeegyesítőJogutód",
                          u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a "
                          u"jogutód tőkeegyesítő társaság(ok) adatai",
                          No, TRovatKind::Change, AlrovatClassOf<TAlrovat_64>("TAlrovat_64")),
    };
    return table;
}

TRovat *BuildRovat(TÁltalánosAdatokBase *Owner, const TRovatRow &Row, int &Position)
{
    // Section 2 (Registration) is mandatory in a registration request and optional in a change
    // request; section 3 (No) is optional in both. Owner is still inside its constructor here, so
    // DocumentType() has to give the right answer before the derived parts are complete.
    const bool mandatory = Row.Kötelező == TRovatMandatory::Yes
                           || (Row.Kötelező == TRovatMandatory::Registration && Owner->DocumentType() == dtRegistration);
    TRovat *rovat = Row.Create(Owner, Row, Position, mandatory);
    if (Row.WarningTovábbításÜresen)
        rovat->SetWarningTovábbításÜresen(true);
    return rovat;
}

// Keeps Flag equal to Both; on a change the filled sub-entries of Rovat (those of class
// A, which read the flag) check again and the section reports the change.
template<class A>
void UpdateConflict(bool &Flag, bool Both, TRovat *Rovat)
{
    // Without a change of the flag nothing is checked again, which keeps the frequent
    // InvalidateState calls cheap and ends a nested call that arrives with the same value.
    if (Both == Flag)
        return;
    // Stored before the sub-entries are invalidated, so that their new check reads the new value.
    // It is stored even when there is no section to notify.
    Flag = Both;
    if (!Rovat)
        return;
    // Sub-entries of another class or without changes are passed over; the section itself is
    // notified in either case.
    for (TAlrovat *a : Rovat->Alrovatok())
        if (dynamic_cast<A *>(a) && a->Changed())
            a->InvalidateState();
    Rovat->ChildNodeChanged();
}

bool BothChanged(TRovat *Domestic, TRovat *CrossBorder)
{
    // A section that has not been built counts as unchanged, so a conflict needs two existing
    // sections that both have changes.
    return Domestic && Domestic->Changed() && CrossBorder && CrossBorder->Changed();
}

} // namespace

// ---------------------------------------------------------------------------------------
// TRovat_09

TRovat_09::TRovat_09(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, TAlrovatClass AlrovatClass,
                     int &Position, const QString &Rovatszám, const QString &Leírás, bool AMandatory)
    : TRovat(ParentHandler, NodeName, AlrovatClass, Position, Rovatszám, Leírás, AMandatory)
{
    // Counts within this section's own node, unlike Position, which belongs to the parent's
    // children.
    int pos = 0;
    Alrovat1 = tvNew<TAlrovat_09>(this, sAlrovat1, pos);
    // The main activity's number is fixed at 1, so the numbering of the further entries cannot
    // take it over.
    Alrovat1->Sorszám()->MakeConstant(sElsőSorszám);
    IXMLNode főtevékenység = Alrovat1->Főtevékenység->XMLNode();
    // Written on every construction, so the first entry is marked as the main activity whatever
    // the element held before.
    főtevékenység.SetText(sIgen);
    // The further activities follow the main one and are numbered from 2.
    StartingNodeNumber = pos;
}

void TRovat_09::AfterConstruction()
{
    TRovat::AfterConstruction();
}

// Works on the caller's list without clearing it, so repeated calls with the same list gather
// activities from several sources.
void TRovat_09::AddToTevékenységiKörList(TTevékenységiKörList &TevékenységiKörList)
{
    const auto add = [&TevékenységiKörList](TAlrovat_09 *Alrovat) {
        TRTevékenységiKör kör;
        // Trimming comes before the Contains test, so "6201 " and "6201" reach the comparison as
        // the same text. Blank texts are not filtered out here.
        kör.TEÁOR = Alrovat->TEÁOR25->XMLNode().Text().trimmed();
        kör.Megnevezés = Alrovat->TevékenységiKörMegnevezés->XMLNode().Text().trimmed();
        if (!TevékenységiKörList.Contains(kör))
            TevékenységiKörList.Add(kör);
    };
    // The main activity goes first, so in a list that starts empty it takes the first place.
    add(Alrovat1);
    for (TAlrovat *a : Alrovatok())
        if (auto *tevékenység = dynamic_cast<TAlrovat_09 *>(a))
            add(tevékenység);
}

// ---------------------------------------------------------------------------------------
// TÁltalánosAdatokBase

TÁltalánosAdatokBase::TÁltalánosAdatokBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // One position is passed by reference from row to row. Rows of a single request kind are
    // skipped, as their fields live in a derived class whose constructor has not started.
    int pos = 0;
    for (const TRovatRow &row : RovatTábla())
        if (row.In == TRovatKind::Both)
            BuildRovat(this, row, pos);
}

// Has to be called from the derived constructor's body. By then the base has built the shared
// sections, and the derived fields have had their null initialisers; sections built any earlier
// would have their pointers reset to null.
void TÁltalánosAdatokBase::BuildOwnRovatok(TRovatKind Kind)
{
    // Each own section goes right after the section before it in the table, so that
    // the shared sections in between keep their places.
    TRovat *previous = nullptr;
    int pos = 0;
    for (const TRovatRow &row : RovatTábla()) {
        if (row.In == TRovatKind::Both) {
            // Nothing is built for a shared row; it only becomes the anchor for the next own
            // section. Rows of the other kind leave the anchor alone, so in a change request 22
            // follows 18, 25 follows 22, 26 follows 25 and 64 follows 63.
            previous = row.Get(this);
        } else if (row.In == Kind) {
            // The index is asked for at this moment because own sections inserted earlier move the
            // later ones. Section 1 has no predecessor and starts at 0; if section 8 then stands
            // at index 7, section 9 is built at 8.
            pos = previous ? previous->IndexOfXMLNode() + 1 : 0;
            previous = BuildRovat(this, row, pos);
        }
    }
    // Computed again because pos still belongs to the last own section, while the last section of
    // all may be a shared one: in a registration request pos comes from section 9, but the end
    // lies after 63. The shared rows guarantee that previous is set.
    pos = previous->IndexOfXMLNode() + 1;
    CheckNoMoreChildren(XMLNode(), pos);
}

void TÁltalánosAdatokBase::InvalidateState()
{
    // Each section of the pair has its own flag although both get the same value. With one common
    // flag the second UpdateConflict would find nothing changed and return before its sub-entries
    // were checked again.
    const bool both = BothChanged(Rovat_16, Rovat_63);
    UpdateConflict<TAlrovat_16>(JogelődConflict16, both, Rovat_16);
    UpdateConflict<TAlrovat_63>(JogelődConflict63, both, Rovat_63);
    // Comes last, so the inherited invalidation already works with current flags.
    TtvParentedNodeHandler::InvalidateState();
}

// ---------------------------------------------------------------------------------------
// TÁltalánosAdatokBejegyzés

TÁltalánosAdatokBejegyzés::TÁltalánosAdatokBejegyzés(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                     int &Position)
    : TÁltalánosAdatokBase(ParentHandler, NodeName, Position)
{
    // Adds sections 1 and 9; section 1 lands in front of all the shared ones.
    BuildOwnRovatok(TRovatKind::Registration);
}

// ---------------------------------------------------------------------------------------
// TÁltalánosAdatokVáltozás

TÁltalánosAdatokVáltozás::TÁltalánosAdatokVáltozás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                   int &Position)
    : TÁltalánosAdatokBase(ParentHandler, NodeName, Position)
{
    BuildOwnRovatok(TRovatKind::Change);
}

// Handles the successor pair 22 and 64 first; the base call then does the same for the predecessor
// pair 16 and 63 and passes the invalidation on. Leaving out that call would freeze the
// predecessor flags in change requests.
void TÁltalánosAdatokVáltozás::InvalidateState()
{
    const bool both = BothChanged(Rovat_22, Rovat_64);
    UpdateConflict<TAlrovat_22>(JogutódConflict22, both, Rovat_22);
    UpdateConflict<TAlrovat_64>(JogutódConflict64, both, Rovat_64);
    TÁltalánosAdatokBase::InvalidateState();
}

} // namespace tv::request
