#pragma once

// Natural and legal persons of a request and the element types built on them: person
// index, firm identifier, minor's representatives, delivery agent, offices, shares, bonds,
// pledges, registration authority, court office and notary-office members.
//
// Sections decide per sub-entry whether a tax identifier or a birth date is needed and set
// the flags of the person index and of the firm identifier after construction.

#include "core/model/Utv4Records.h"
#include "core/model/Utv4XMLGenerator.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"

#include <QList>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

class TKézbesítésiMegbízott;

// ---------------------------------------------------------------------------------------
// Person index ("Személymutató")

class TSzemélymutató : public TtvParentedNodeHandler, public ITSzemély
{
public:
    TSzemélymutató(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    ~TSzemélymutató() override;

    // A tax identifier, a foreign one or the absence flag must be given.
    bool TaxIDNeeded() const { return FTaxIDNeeded; }
    void SetTaxIDNeeded(bool Value);
    // Switches the tax-identifier rules on.
    bool VerifyTaxID() const { return FVerifyTaxID; }
    void SetVerifyTaxID(bool Value);
    // The birth date must be given.
    bool BirthDateNeeded() const { return FBirthDateNeeded; }
    void SetBirthDateNeeded(bool Value) { FBirthDateNeeded = Value; }
    // Switches the birth-date rules on.
    bool VerifyBirthDate() const { return FVerifyBirthDate; }
    void SetVerifyBirthDate(bool Value) { FVerifyBirthDate = Value; }

    // Fired with the person index as sender after the flag took a new value.
    const THandlerNotifyEvent &AfterTaxIDNeededChanged() const { return FAfterTaxIDNeededChanged; }
    void SetAfterTaxIDNeededChanged(THandlerNotifyEvent Value) { FAfterTaxIDNeededChanged = std::move(Value); }
    const THandlerNotifyEvent &AfterVerifyTaxIDChanged() const { return FAfterVerifyTaxIDChanged; }
    void SetAfterVerifyTaxIDChanged(THandlerNotifyEvent Value) { FAfterVerifyTaxIDChanged = std::move(Value); }

    void GetTSzemély(TTSzemély &Személy) override;
    void SetTSzemély(const TTSzemély &Személy) override;

    TtvParentedNodeHandler *Név = nullptr;
    TDátum *SzületésiIdő = nullptr;
    TtvParentedNodeHandler *AnyjaNeve = nullptr;
    TAdóazonosítóJel *AdóazonosítóJel = nullptr;
    TKülföldiAdóazonosítóJel *KülföldiAdóazonosítóJel = nullptr;
    // Country of the foreign tax identifier.
    TOrszág *Ország = nullptr;
    // "true": the person has no tax identification mark.
    TtvParentedNodeHandler *NincsAdóazonosítóJel = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    TLakóhelyType *KülföldiLakóhely = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FTaxIDNeeded = false;
    bool FVerifyTaxID = false;
    bool FBirthDateNeeded = false;
    bool FVerifyBirthDate = false;
    THandlerNotifyEvent FAfterTaxIDNeededChanged;
    THandlerNotifyEvent FAfterVerifyTaxIDChanged;
};

// ---------------------------------------------------------------------------------------
// Firm identifier ("CégAzonosító")

class TCégazonosító : public TtvParentedNodeHandler, public INTSzemély
{
public:
    TCégazonosító(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // A tax number, a foreign one or the absence flag must be given.
    bool TaxIDNeeded() const { return FTaxIDNeeded; }
    void SetTaxIDNeeded(bool Value) { FTaxIDNeeded = Value; }
    // Switches the tax-number rules on.
    bool VerifyTaxID() const { return FVerifyTaxID; }
    void SetVerifyTaxID(bool Value) { FVerifyTaxID = Value; }

    void GetNTSzemély(TNTSzemély &Szervezet) override;
    void SetNTSzemély(const TNTSzemély &Szervezet) override;

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TtvParentedNodeHandler *NyilvántartásiSzám = nullptr;
    TtvParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TtvParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TEUID *EUID = nullptr;
    TtvParentedNodeHandler *NincsEUID = nullptr;
    TtvParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TAdószám *Adószám = nullptr;
    TKülföldiAdószám *KülföldiAdószám = nullptr;
    TOrszág *Ország = nullptr;
    TtvParentedNodeHandler *NincsAdószám = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FTaxIDNeeded = false;
    bool FVerifyTaxID = false;
};

// ---------------------------------------------------------------------------------------
// Minor's legal representative, delivery agent

// One legal representative of a minor ("KépviselőAdatai").
class TKépviselőAdatai : public TtvParentedNodeHandler, public ITSzemély
{
public:
    TKépviselőAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void GetTSzemély(TTSzemély &Személy) override;
    void SetTSzemély(const TTSzemély &Személy) override;

    TtvParentedNodeHandler *Név = nullptr;
    TtvParentedNodeHandler *AnyjaNeve = nullptr;
    TAdóazonosítóJel *AdóAzonosítóJel = nullptr; // "AdóazonosítóJel"
    TtvParentedNodeHandler *NincsAdóazonosítóJel = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    TLakóhelyType *KülföldiLakóhely = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;

protected:
    void DoQueryState() override;
};

// A delivery agent: a natural or a legal person. One found in a loaded file must be filled;
// a new one is optional.
class TKézbesítésiMegbízott : public TtvParentedNodeHandler
{
public:
    TKézbesítésiMegbízott(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TSzemélymutató *Személymutató = nullptr;
    TCégazonosító *CégAzonosító = nullptr;

protected:
    void DoQueryState() override;

private:
    TKézbesítésiMegbízott(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                          bool Present);
};

// The two legal representatives of a minor. Present in a loaded file, it must be filled.
class TKiskorúKépviselője : public TtvParentedNodeHandler
{
public:
    TKiskorúKépviselője(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TKépviselőAdatai *KépviselőAdatai1 = nullptr;
    TKépviselőAdatai *KépviselőAdatai2 = nullptr;

private:
    TKiskorúKépviselője(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                        bool Present);
};

// ---------------------------------------------------------------------------------------
// Natural and legal person

class TTermészetesSzemély : public TtvParentedNodeHandler
{
public:
    TTermészetesSzemély(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Re-evaluates every person index below after the sections changed their flags.
    void TaxIdCheckBehaviourChanged();

    TSzemélymutató *Személymutató = nullptr;
    TtvParentedNodeHandler *AláíróTanúsítvány = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;
    TKiskorúKépviselője *KiskorúKépviselője = nullptr;

private:
    // The person indexes of the delivery agents below, which follow the person's flags.
    QList<TSzemélymutató *> AgentPersonIndexes() const;
};

class TCégmutató : public TtvParentedNodeHandler
{
public:
    TCégmutató(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TCégazonosító *CégAzonosító = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;
};

// ---------------------------------------------------------------------------------------
// Office, legal relation

// Exactly one of the three offices; the "other" choices must name the office.
class TTisztség : public TtvParentedNodeHandler
{
public:
    TTisztség(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // "Other office" chosen without naming it: the text starts with "egyéb" and is shorter
    // than eight characters.
    bool TisztségOtherError();
    bool VezetőTisztségOtherError();

    TtvParentedNodeHandler *VezetőTisztségviselő = nullptr;
    TtvParentedNodeHandler *Tisztségviselő = nullptr;
    TtvParentedNodeHandler *Tisztség = nullptr;

protected:
    void DoQueryState() override;
};

class TJogviszony : public TtvParentedNodeHandler
{
public:
    TJogviszony(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TDátum *Kezdete = nullptr;
    TDátum *Vége = nullptr;
};

// ---------------------------------------------------------------------------------------
// Shares and bonds

// Count, face value, currency and worded total of shares. Leaves the check for further
// children to its heirs, which may add their own around these.
class TRészvényBase : public TtvParentedNodeHandler
{
public:
    TRészvényBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Darab = nullptr;
    TtvParentedNodeHandler *Névérték = nullptr;
    TPénznem *Pénznem = nullptr;
    TtvParentedNodeHandler *Szövegesen = nullptr;
};

class TRészvény : public TRészvényBase
{
public:
    TRészvény(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

// Shares with kind, class and serial number in front and a name at the end.
class TRészvényX : public TRészvényBase
{
public:
    TRészvényX(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Részvényfajta = nullptr;
    TtvParentedNodeHandler *Részvényosztály = nullptr;
    TtvParentedNodeHandler *Sorozatszám = nullptr;
    TtvParentedNodeHandler *Név = nullptr;
};

class TKötvény : public TtvParentedNodeHandler
{
public:
    TKötvény(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Darab = nullptr;
    TtvParentedNodeHandler *Névérték = nullptr;
    TPénznem *Pénznem = nullptr;
    TtvParentedNodeHandler *Szövegesen = nullptr;
};

// ---------------------------------------------------------------------------------------
// Pledges

// The pledgor: a natural or a legal person.
class TZálogkötelezett : public TtvParentedNodeHandler
{
public:
    TZálogkötelezett(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *CégjegyzékAlrovatszám = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void DoQueryState() override;
};

// The pledgee or its commission agent: a natural or a legal person.
class TZálogjogosult : public TtvParentedNodeHandler
{
public:
    TZálogjogosult(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // State check of "ZálogjogosultVagyBizományos": the choice is required.
    void CheckZálogjogosult(ItvXMLHandlerComponent *Sender);

    TtvParentedNodeHandler *ZálogjogosultVagyBizományos = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void DoQueryState() override;
};

// ---------------------------------------------------------------------------------------
// Authorities, court office, notary-office members

class TNyilvántartóHatóság : public TtvParentedNodeHandler
{
public:
    TNyilvántartóHatóság(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TtvParentedNodeHandler *NyilvántartásiSzám = nullptr;
};

class TSzolgálatiHely : public TtvParentedNodeHandler
{
public:
    TSzolgálatiHely(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TJelzőszám *JelzőSzám = nullptr;
    TtvParentedNodeHandler *BíróságNeve = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TtvParentedNodeHandler *IlletékességKiterjesztése = nullptr;
};

class TKözjegyzőTagokAdatai : public TtvParentedNodeHandler
{
public:
    TKözjegyzőTagokAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TSzavazatiJogTerjedelme *SzavazatiJogTerjedelme = nullptr;
    TTagoltCím *TagoltCím = nullptr;
};

} // namespace tv::request

#endif // Q_MOC_RUN
