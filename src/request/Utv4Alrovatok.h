#pragma once

// Sub-entries of the numbered sections: the table-driven construction that every
// sub-entry class shares, section 1 of the general data and the sub-entries of sections
// 2 to 11.
//
// A sub-entry class lists its children in schema order in a table of TAlrovatChild
// entries; BuildAlrovatChildren creates them under the sub-entry's element (finding,
// moving into order or inserting each one), makes them mandatory, sets their defaults
// and rejects any element left over after them.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"
#include "request/Utv4ElementTypes.h"

#include <QString>

#include <initializer_list>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

// ---------------------------------------------------------------------------------------
// Table-driven children

// One child of a handler C in schema order. Create builds the child's handler into its
// field; Setup, when given, runs right after the creation and before the child is made
// mandatory (settings of the child's own parts that the class adds).
template<class C>
struct TAlrovatChild
{
    using TCreate = TtvParentedNodeHandler *(*)(C *Owner, const QString &Name, int &Position);
    using TSetup = void (*)(C *Owner);

    QString Name;
    TCreate Create = nullptr;
    QString MandatoryMessage; // empty: optional
    QString DefaultValue;     // the value that counts as unchanged
    bool MustKeep = false;    // written to the file even when unchanged
    TSetup Setup = nullptr;
};

namespace detail {
template<class M>
struct FieldOf;
template<class C, class T>
struct FieldOf<T *C::*>
{
    using Owner = C;
    using Type = T;
};
} // namespace detail

// The table entry of the field Field (a pointer-to-member of a handler class), whose
// handler class is the field's type: TAlrovatField<&TAlrovat_11::Összeg>(u"Összeg"_s, ...).
template<auto Field>
TAlrovatChild<typename detail::FieldOf<decltype(Field)>::Owner>
TAlrovatField(const QString &Name, const QString &MandatoryMessage = QString(), const QString &DefaultValue = QString(),
              typename TAlrovatChild<typename detail::FieldOf<decltype(Field)>::Owner>::TSetup Setup = nullptr,
              bool MustKeep = false)
{
    using C = typename detail::FieldOf<decltype(Field)>::Owner;
    using T = typename detail::FieldOf<decltype(Field)>::Type;
    TAlrovatChild<C> child;
    child.Name = Name;
    child.Create = [](C *Owner, const QString &N, int &P) -> TtvParentedNodeHandler * {
        T *h = new T(Owner, N, P);
        Owner->*Field = h;
        return h;
    };
    child.MandatoryMessage = MandatoryMessage;
    child.DefaultValue = DefaultValue;
    child.MustKeep = MustKeep;
    child.Setup = Setup;
    return child;
}

// Creates Table's children under Owner's element from Position on, in table order.
template<class C>
void BuildChildren(C *Owner, const std::initializer_list<TAlrovatChild<C>> &Table, int &Position)
{
    for (const TAlrovatChild<C> &child : Table) {
        TtvParentedNodeHandler *h = child.Create(Owner, child.Name, Position);
        if (child.Setup)
            child.Setup(Owner);
        if (!child.MandatoryMessage.isEmpty())
            h->MakeMandatory(child.MandatoryMessage);
        if (!child.DefaultValue.isEmpty())
            h->SetDefaultValue(child.DefaultValue);
        if (child.MustKeep)
            h->SetMustKeep(true);
    }
}

// The whole child list of a sub-entry: its message (when given), Table's children from
// the first child node on, then no further element may follow ("Hibás XML elem").
template<class C>
void BuildAlrovatChildren(C *Owner, const QString &MandatoryMessage,
                          const std::initializer_list<TAlrovatChild<C>> &Table)
{
    if (!MandatoryMessage.isEmpty())
        Owner->SetMandatoryMessage(MandatoryMessage);
    int pos = 0;
    BuildChildren(Owner, Table, pos);
    CheckNoMoreChildren(Owner->XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// Section 1 and the sub-entries of sections 2 to 11 of the general data

// Section 1, "Cégforma": the chosen company form, a section without sub-entries.
class TRovat_01 : public TRovat
{
public:
    TRovat_01(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, TAlrovatClass AlrovatClass,
              int &Position, const QString &Rovatszám = QString(), const QString &Leírás = QString(),
              bool AMandatory = false);

    TtvParentedNodeHandler *CégformaMegnevezés = nullptr;
};

// Section 2, "Cégnév": the company name.
class TAlrovat_02 : public TAlrovat
{
public:
    TAlrovat_02(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TtvParentedNodeHandler *KormányhatározatSzáma = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoQueryState() override;
};

// Section 3, "CégRövidNeve": the short name.
class TAlrovat_03 : public TAlrovat_NévVáltozásidőpontja
{
public:
    using TAlrovat_NévVáltozásidőpontja::TAlrovat_NévVáltozásidőpontja;
};

// Section 4, "CégIdegenNeve": the names in foreign languages.
class TAlrovat_04 : public TAlrovat_NévNyelvVáltozásidőpontja
{
public:
    using TAlrovat_NévNyelvVáltozásidőpontja::TAlrovat_NévNyelvVáltozásidőpontja;
};

// Section 5, "CégSzékhelye": the seat.
class TAlrovat_05 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    TAlrovat_05(TRovat *ParentRovat, int &Position);
};

// Section 6, "CégTelephelye": the premises.
class TAlrovat_06 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

// Section 7, "CégFióktelepe": the branches.
class TAlrovat_07 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

// Section 8, "AlapítóOkiratKelte": the date of the founding document.
class TAlrovat_08 : public TAlrovat
{
public:
    TAlrovat_08(TRovat *ParentRovat, int &Position);

    TDátum *OkiratDátuma = nullptr;
};

// Section 9, "CégTevékenységiKöre": one activity. The section's first entry is the
// element "Alrovat1" (the main activity), built through the element-name constructor;
// the others are "Alrovat" elements built through the section's class reference.
class TAlrovat_09 : public TAlrovat
{
public:
    TAlrovat_09(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    TAlrovat_09(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *TEÁOR25 = nullptr;
    TtvParentedNodeHandler *TevékenységiKörMegnevezés = nullptr;
    TtvParentedNodeHandler *Főtevékenység = nullptr;

protected:
    void DoQueryState() override;
};

// Section 10, "MűködésBefejezése": the end of a company founded for a fixed time.
class TAlrovat_10 : public TAlrovat
{
public:
    TAlrovat_10(TRovat *ParentRovat, int &Position);

    TDátum *BefejezésIdeje = nullptr;
};

// Section 11, "JegyzettTőke": the registered capital. While a lowering of the capital is
// pending (CapitalLoweringPending), a change date is questioned.
class TAlrovat_11 : public TAlrovat
{
public:
    TAlrovat_11(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Összeg = nullptr;
    TPénznem *Pénznem = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoCheckWarning() override;
};

} // namespace tv::request

#endif // Q_MOC_RUN
