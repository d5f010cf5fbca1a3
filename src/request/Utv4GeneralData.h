#pragma once

// The general data ("ÁltalánosAdatok") of registration and change requests: the numbered
// sections that every company form has, built from one section table in the registry's
// element order, and section 9 with the request's activities.
//
// The shared sections are built by TÁltalánosAdatokBase; each request kind's class adds
// the sections only that kind has, each right after the section that precedes it in the
// table, and then admits no further element ("Hibás XML elem").

#include "core/model/Utv4Records.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"
#include "request/Utv4RequestGlobals.h"

#include <QString>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

class TRovat_01;
class TAlrovat_09;

// Which request kinds have a section.
enum class TRovatKind { Both, Registration, Change };

// Section 9, "CégTevékenységiKöre": the first entry is the main activity, the element
// "Alrovat1" numbered 1; the further activities ("Alrovat") are numbered from 2. Adding
// or removing activities never changes a mandatory flag of the section or its entries.
class TRovat_09 : public TRovat
{
public:
    TRovat_09(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, TAlrovatClass AlrovatClass,
              int &Position, const QString &Rovatszám = QString(), const QString &Leírás = QString(),
              bool AMandatory = false);
    void AfterConstruction() override;
    void MakeContinuedMandatory() override {}
    void RestoreOriginalMandatory() override {}

    // Appends the main activity and then every further activity, codes and names
    // trimmed, skipping those the list already holds (its own comparison decides).
    void AddToTevékenységiKörList(TTevékenységiKörList &TevékenységiKörList);

    TAlrovat_09 *Alrovat1 = nullptr;
};

// The sections shared by registration and change requests. Keeps the predecessor
// conflict flags (JogelődConflict16/63) up to date on every change below it.
class TÁltalánosAdatokBase : public TtvParentedNodeHandler
{
public:
    TÁltalánosAdatokBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    void InvalidateState() override;

    TRovat *Rovat_02 = nullptr;
    TRovat *Rovat_03 = nullptr;
    TRovat *Rovat_04 = nullptr;
    TRovat *Rovat_05 = nullptr;
    TRovat *Rovat_06 = nullptr;
    TRovat *Rovat_07 = nullptr;
    TRovat *Rovat_08 = nullptr;
    TRovat *Rovat_10 = nullptr;
    TRovat *Rovat_11 = nullptr;
    TRovat *Rovat_13 = nullptr;
    TRovat *Rovat_14 = nullptr;
    TRovat *Rovat_15 = nullptr;
    TRovat *Rovat_16 = nullptr;
    TRovat *Rovat_18 = nullptr;
    TRovat *Rovat_45 = nullptr;
    TRovat *Rovat_46 = nullptr;
    TRovat *Rovat_47 = nullptr;
    TRovat *Rovat_48 = nullptr;
    TRovat *Rovat_50 = nullptr;
    TRovat *Rovat_51 = nullptr;
    TRovat *Rovat_52 = nullptr;
    TRovat *Rovat_53 = nullptr;
    TRovat *Rovat_54 = nullptr;
    TRovat *Rovat_56 = nullptr;
    TRovat *Rovat_63 = nullptr;

protected:
    // Builds the sections that only Kind has, each after its predecessor in the section
    // table, then rejects any element after the last section.
    void BuildOwnRovatok(TRovatKind Kind);
};

// The general data of a registration request: adds sections 1 and 9.
class TÁltalánosAdatokBejegyzés : public TÁltalánosAdatokBase
{
public:
    TÁltalánosAdatokBejegyzés(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TRovat_01 *Rovat_01 = nullptr;
    TRovat_09 *Rovat_09 = nullptr;
};

// The general data of a change request: adds the successor, dissolution and
// liquidation sections (22, 25, 26) and the cross-border successors (64). Keeps the
// successor conflict flags (JogutódConflict22/64) up to date.
class TÁltalánosAdatokVáltozás : public TÁltalánosAdatokBase
{
public:
    TÁltalánosAdatokVáltozás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    void InvalidateState() override;

    TRovat *Rovat_22 = nullptr;
    TRovat *Rovat_25 = nullptr;
    TRovat *Rovat_26 = nullptr;
    TRovat *Rovat_64 = nullptr;
};

} // namespace tv::request

#endif // Q_MOC_RUN
