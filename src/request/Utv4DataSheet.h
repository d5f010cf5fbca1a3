#pragma once

// The data sheet ("Adatlap") of each request kind: who files the request (applicant and
// legal representative), fees, procedure data, attachments and, for a registration, the
// VAT declaration; the change request's sheet names the company it changes, the name
// reservation's the company whose name is reserved. Also the list of reserved names.
//
// A derived sheet first lets its base build the base's children, then places its own ones
// relative to them, so the element order always comes out as the registry's schema has it.

#include "core/model/Utv4Records.h"
#include "core/model/Utv4XMLGenerator.h"

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

class TTagoltCím;
class TCégjegyzékszám2;
class TCégbíróságiHatározatSzáma;
class TEmailCím;
class TÁFANyilatkozat;

// ---------------------------------------------------------------------------------------
// Legal representative and applicant

class TJogiKépviselőAdatai : public TtvParentedNodeHandler
{
public:
    TJogiKépviselőAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TtvParentedNodeHandler *MunkáltatóNeve = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TEmailCím *E_mail = nullptr;
    TtvParentedNodeHandler *Telefon = nullptr;
    TtvParentedNodeHandler *KamaraiAzonosítóSzám = nullptr;
};

// The applicant of a registration: a legal person with name and seat. In a registration
// request it is one of the request's legal persons.
class TKérelmezőAdatai : public TtvParentedNodeHandler, public INTSzemély
{
public:
    TKérelmezőAdatai(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void GetNTSzemély(TNTSzemély &Szervezet) override;
    void SetNTSzemély(const TNTSzemély &Szervezet) override;

    TtvParentedNodeHandler *Név = nullptr;
    TTagoltCím *Tagoltcím = nullptr;
};

// ---------------------------------------------------------------------------------------
// Procedure data ("EljárásAdatai")

// The flags below default to "nem": a flag left at "nem" counts as unchanged.
class TEljárásAdataiBase : public TtvParentedNodeHandler
{
public:
    TEljárásAdataiBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TCégbíróságiHatározatSzáma *NévfoglalásiHatározat = nullptr;
    TtvParentedNodeHandler *ÁtalakulásNapja = nullptr;
    TtvParentedNodeHandler *OnlineEljárás = nullptr;
};

class TEljárásAdataiBejegyzés : public TEljárásAdataiBase
{
public:
    TEljárásAdataiBejegyzés(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // "igen" when the simplified procedure with the model contract is chosen.
    TtvParentedNodeHandler *Szerződésminta = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
};

// Building it turns on the missing-change-date warnings of all open requests.
class TEljárásAdataiVáltozás : public TEljárásAdataiBase
{
public:
    TEljárásAdataiVáltozás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *IsmételtBenyújtás = nullptr;
    TtvParentedNodeHandler *RtTőzsdeiBevezetésCsakTőkeemelés = nullptr;
    TtvParentedNodeHandler *KftJegyzettTőke = nullptr;
    TtvParentedNodeHandler *RtTőzsdeiBevezetés = nullptr;
    TtvParentedNodeHandler *RtTőzsdeiBevezetésIgazolása = nullptr;
};

// ---------------------------------------------------------------------------------------
// Attachments ("Mellékletek")

class TMellékletBase : public TtvParentedNodeHandler
{
public:
    TMellékletBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Megnevezés = nullptr;
};

// One attachment ("Melléklet"); the attachment panel creates further ones directly.
// A new one holds the language "magyar", which counts as unchanged.
class TMellékletNyelv : public TMellékletBase
{
public:
    TMellékletNyelv(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Nyelv = nullptr;
};

// The attachment list: the count, the loaded attachments and always one empty entry
// after them for the next attachment.
class TMellékletek : public TtvParentedNodeHandler
{
public:
    TMellékletek(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Whether an attachment's name mentions a capital reduction ("leszállítás"); kept
    // up to date on every change below the list.
    bool ReferencesLowering() const { return FReferencesLowering; }
    void InvalidateState() override;

    TtvParentedNodeHandler *MellékletekSzáma = nullptr;

private:
    bool FReferencesLowering = false;
};

// ---------------------------------------------------------------------------------------
// Data sheets ("Adatlap")

class TAdatlapBase : public TtvParentedNodeHandler
{
public:
    TAdatlapBase(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *IlletékÖsszeg = nullptr;
    TJogiKépviselőAdatai *JogiKépviselőAdatai = nullptr;
};

// The part that registration and change sheets share.
class TAdatlapBaseBV : public TAdatlapBase
{
public:
    TAdatlapBaseBV(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *KöltségtérítésÖsszeg = nullptr;
    TMellékletek *Mellékletek = nullptr;
};

class TAdatlapBejegyzés : public TAdatlapBaseBV
{
public:
    TAdatlapBejegyzés(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TKérelmezőAdatai *KérelmezőAdatai = nullptr;
    TEljárásAdataiBejegyzés *EljárásAdatai = nullptr;
    TÁFANyilatkozat *ÁFANyilatkozat = nullptr; // element "ÁfaNyilatkozat"
};

class TAdatlapVáltozás : public TAdatlapBaseBV
{
public:
    TAdatlapVáltozás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Mirrors the request's "cégjegyzékszám" attribute.
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TtvParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TEljárásAdataiVáltozás *EljárásAdatai = nullptr;
};

class TAdatlapNévfoglalás : public TAdatlapBase
{
public:
    TAdatlapNévfoglalás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TtvParentedNodeHandler *Elnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
};

// ---------------------------------------------------------------------------------------
// Reserved names ("Névfoglalások")

class TNévfoglalás : public TtvParentedNodeHandler
{
public:
    TNévfoglalás(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TtvParentedNodeHandler *RövidNév = nullptr;
};

// The loaded reserved names, topped up with empty entries to at least five.
class TNévfoglalások : public TtvParentedNodeHandler
{
public:
    TNévfoglalások(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

} // namespace tv::request

#endif // Q_MOC_RUN
