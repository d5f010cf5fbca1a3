#pragma once

// Sub-entries of the general-data sections 45 to 56: electronic contacts, company-group
// membership, public-benefit status, central administration, consolidated accounts,
// balance-sheet date, the exerciser of the State's ownership rights and the language of
// the translated company documents.

#include "core/model/Utv4Records.h"
#include "core/model/Utv4Rovat.h"
#include "request/Utv4ElementTypes.h"

class QObject;

#ifndef Q_MOC_RUN

namespace tv::request {

class TEmailCím;
class TCégmutató;

// Section 45, "ElektronikusElérhetőség": website, electronic delivery address and e-mail.
class TAlrovat_45 : public TAlrovat
{
public:
    TAlrovat_45(TRovat *Rovat, int &Position);

    // Told of the registration request's model-contract procedure flag ("Szerződésminta"):
    // in the simplified procedure no e-mail address may be given. Other senders are ignored.
    void OnSimplifiedChange(TtvNodeHandler *Sender);

    TtvParentedNodeHandler *Honlap = nullptr;
    TtvParentedNodeHandler *KözvetlenKözleményAHonlapon = nullptr;
    TEmailCím *ElektronikusKézbesítésiCím = nullptr;
    TEmailCím *EMail = nullptr; // element "E-mail"
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FSimplifiedChange = false;
};

// Section 46, "VállalatcsoportiTagság": membership in a recognised company group.
class TAlrovat_46 : public TAlrovat
{
public:
    TAlrovat_46(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *Minőség = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// Section 47, "VállalatcsoportCégei": another member of the company group.
class TAlrovat_47 : public TAlrovat
{
public:
    TAlrovat_47(TRovat *Rovat, int &Position);

    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// Section 48, "KözhasznúságiFokozat": public-benefit status.
class TAlrovat_48 : public TAlrovat
{
public:
    TAlrovat_48(TRovat *Rovat, int &Position);

    TDátum *MegszerzésDátuma = nullptr;
    TDátum *TörlésDátuma = nullptr;
};

// Section 50, "KözpontiÜgyintézésHelye": the place of the central administration.
class TAlrovat_50 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

// Section 51, "ÖsszevontBeszámolóAdatai": consolidated accounts.
class TAlrovat_51 : public TAlrovat
{
public:
    TAlrovat_51(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *Anyavállalat = nullptr;
    TtvParentedNodeHandler *Leányvállalat = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// Section 52, "ÖsszevontBeszámolóCégei": another company of the consolidated accounts.
class TAlrovat_52 : public TAlrovat
{
public:
    TAlrovat_52(TRovat *Rovat, int &Position);

    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// Section 53, "Mérlegfordulónap": month and day of the balance-sheet date.
class TAlrovat_53 : public TAlrovat
{
public:
    TAlrovat_53(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *MérlegfordulónapHónap = nullptr;
    TtvParentedNodeHandler *MérlegfordulónapNap = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoQueryState() override;
};

// Section 54, "TulajdonosiJoggyakorló": who exercises the Hungarian State's ownership
// rights; offered to the firm pickers as a legal person.
class TAlrovat_54 : public TAlrovat, public INTSzemély
{
public:
    TAlrovat_54(TRovat *Rovat, int &Position);

    void GetNTSzemély(TNTSzemély &Személy) override;
    void SetNTSzemély(const TNTSzemély &Személy) override;

    TtvParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// Section 56, "CégiratokFordítása": the EU language of the translated company documents.
class TAlrovat_56 : public TAlrovat
{
public:
    TAlrovat_56(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *CégiratNyelve = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

} // namespace tv::request

#endif // Q_MOC_RUN
