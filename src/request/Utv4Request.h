#pragma once

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"


#include <memory>
#include <vector>

namespace tv::request {

class TAdatlapBejegyzés;
class TAdatlapVáltozás;
class TAdatlapNévfoglalás;
class TNévfoglalások;
class TÁltalánosAdatokBejegyzés;
class TÁltalánosAdatokVáltozás;
class TCégformátólFüggőAdatok;
class TCégjegyzékszám2;

// The registry's company-form schema: default namespace of "Nyomtatvány".
QString FormNamespaceURI();
QString FormSchemaLocation();
QString FormStylesheetLocation();
QString XSINamespaceURI();

// Prepares an empty document for a new request of the kind and returns the handler of
// its "Nyomtatvány" element.
void CreateFormDocument(TtvDocument *Document, TDocumentType DocumentType, ItvXMLHandlerComponent *&Root);
void CreateRootElement(IXMLDocument &XMLDocument, IXMLNode &Root);
// The handler of a loaded request's "Nyomtatvány"; raises when there is none.
void GetFormRoot(TtvDocument *Document, ItvXMLHandlerComponent *&Root);
// The clean registry XML of the request, stamped with the generator comment.
bool ExportRegistryXML(TtvDocument *Source, IXMLDocument &Target, const QString &StylesheetHref);
// What a loaded request file holds that Save will not write back, one sentence each:
// request elements after the first (the model is built on the first only) and a form
// version other than the current one (Save writes the current one). Empty when nothing.
QStringList NotKeptOnSave(const IXMLDocument &Document);
// Tells the user of it in one warning, when there is anything; to be called when the file
// is opened, before anything can be saved.
void WarnNotKeptOnSave(const IXMLDocument &Document);

class TCégbejegyzésiKérelem;
TCégbejegyzésiKérelem *FindRegistrationRoot(TtvNodeHandler *Handler);

class TCégbejegyzésiKérelem : public TtvParentedNodeHandler
{
public:
    TCégbejegyzésiKérelem(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                          TFirmTypeID FirmTypeID);
    ~TCégbejegyzésiKérelem() override;

    TFirmTypeID FirmTypeID() const { return FFirmTypeID; }
    TNodeHandlerList &TermészetesSzemélyekNHList() { return *FTermészetesSzemélyekNHList; }
    TNodeHandlerList &NemTermészetesSzemélyekNHList() { return *FNemTermészetesSzemélyekNHList; }

    TtvParentedNodeHandler *ACégforma = nullptr;
    TAdatlapBejegyzés *Adatlap = nullptr;
    TÁltalánosAdatokBejegyzés *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

private:
    void Link();
    void NotifySimplified();
    template<typename F>
    void Cloning(F &&copy);

    bool FCloning = false;
    TFirmTypeID FFirmTypeID;
    std::unique_ptr<TNodeHandlerList> FTermészetesSzemélyekNHList;
    std::unique_ptr<TNodeHandlerList> FNemTermészetesSzemélyekNHList;
    // The links, undone when the root goes before the handlers it listens to.
    struct TLink
    {
        THandlerPointer<TtvNodeHandler> Handler;
        int Token;
    };
    std::vector<TLink> FLinks;
    THandlerPointer<TRovat> FRovat45;
};

// A person or firm element created inside a registration request joins its root's list.
void RegisterRequestPerson(TtvNodeHandler *Handler, bool NaturalPerson);

class TVáltozásbejegyzésiKérelem : public TtvParentedNodeHandler
{
public:
    TVáltozásbejegyzésiKérelem(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                               TFirmTypeID FirmTypeID);
    ~TVáltozásbejegyzésiKérelem() override;
    void InvalidateState() override;
    // Mirrors the "cégjegyzékszám" attribute into the data sheet.
    void Syncher();

    TtvParentedNodeHandler *ACégforma = nullptr;
    TCégjegyzékszám2 *ACégjegyzékszám = nullptr;
    TAdatlapVáltozás *Adatlap = nullptr;
    TÁltalánosAdatokVáltozás *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

private:
    void CheckCapitalLowering();
    bool FBuilt = false;
};

class TNévfoglalásiKérelem : public TtvParentedNodeHandler
{
public:
    TNévfoglalásiKérelem(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TAdatlapNévfoglalás *Adatlap = nullptr;
    TNévfoglalások *Névfoglalások = nullptr;
};

} // namespace tv::request
