#pragma once

// Sub-entries of the representatives, auditors and supervisory-board members (sections
// 13 to 15 of the general data), and the rules by which every sub-entry that holds a
// person or a firm switches their tax-identifier and birth-date checks from the request
// kind and from its own "Törölve" mark.

#include "request/Utv4Alrovatok.h"

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

class TTermészetesSzemély;
class TCégmutató;
class TSzemélymutató;
class TTisztség;
class TJogviszony;

// ---------------------------------------------------------------------------------------
// Needed-rules of the tax identifier and the birth date

enum class TNeededRule {
    // Needed while the sub-entry is not deleted, whatever the request kind.
    NotDeleted,
    // Needed in a registration request, and in a change request while not deleted;
    // never in other documents.
    Registration,
};

// Whether Alrovat's persons and firms need their tax identifier (or birth date) by Rule.
// A sub-entry is deleted when its "Törölve" mark is exactly "true".
bool IsNeeded(TAlrovat *Alrovat, TNeededRule Rule);

// Switches on the tax-identifier checks of a natural person (and of a firm, when given)
// and sets whether the identifiers are needed; does not re-evaluate.
void SetPersonTaxIdFlags(TAlrovat *Alrovat, TNeededRule Rule, TTermészetesSzemély *Person,
                         TCégmutató *Firm = nullptr);
// Re-evaluates a person (and its delivery agents' person indexes) and a firm after their
// flags changed. Either may be null.
void NotifyPersonTaxIdFlags(TTermészetesSzemély *Person, TCégmutató *Firm = nullptr);
// Both of the above; notifies only when ANotify.
void AdjustPersonTaxIdNeeded(TAlrovat *Alrovat, TNeededRule Rule, TTermészetesSzemély *Person, TCégmutató *Firm,
                             bool ANotify);
// For a sub-entry whose person is a person index of its own.
void AdjustPersonIndexTaxIdNeeded(TAlrovat *Alrovat, TNeededRule Rule, TSzemélymutató *PersonIndex, bool ANotify);
// Switches on the birth-date checks of a person index and sets whether the date is needed.
void AdjustPersonIndexBirthdateNeeded(TAlrovat *Alrovat, TNeededRule Rule, TSzemélymutató *PersonIndex,
                                      bool ANotify);

// ---------------------------------------------------------------------------------------
// Sections 13 to 15 of the general data

// Section 13, "KépviseletreJogosultak": a person or firm entitled to represent the company.
class TAlrovat_13 : public TAlrovat
{
public:
    TAlrovat_13(TRovat *ParentRovat, int &Position);

    // Called by the section panel when it binds the sub-entry (ANotify false) and after
    // the "Törölve" mark changed (ANotify true: the persons re-evaluate at once).
    void AdjustTaxIdNeeded(bool ANotify);
    void AdjustBirthdateNeeded(bool ANotify);

    TtvParentedNodeHandler *KépviseletMódja = nullptr;
    TtvParentedNodeHandler *MeghatározóAláíró = nullptr;
    TtvParentedNodeHandler *MásikAláíróNeve = nullptr;
    TTisztség *Tisztség = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TtvParentedNodeHandler *CímpéldányCsatolva = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// Section 14, "Könyvvizsgálók": an auditor.
class TAlrovat_14 : public TAlrovat
{
public:
    TAlrovat_14(TRovat *ParentRovat, int &Position);

    void AdjustTaxIdNeeded(bool ANotify);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// Section 15, "FelügyelőbizottságiTagok": a supervisory-board member. The firm comes
// before the person here.
class TAlrovat_15 : public TAlrovat
{
public:
    TAlrovat_15(TRovat *ParentRovat, int &Position);

    void AdjustTaxIdNeeded(bool ANotify);

    TCégmutató *Cégmutató = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TtvParentedNodeHandler *MunkavállalóiKüldött = nullptr; // "MunkavállalóKüldött"
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

} // namespace tv::request

#endif // Q_MOC_RUN
