#pragma once

// The model of a model contract: the root "SzerződésMinta" with its two sections, the
// closing provisions with the counter-signature, and the routines that create a model,
// check a loaded document and export the copy that is saved.

#include "contract/Utv4SZM_XMLComplexTypes.h"

#include "core/model/Utv4Document.h"

#ifndef Q_MOC_RUN

namespace tv::contract {

// The counter-signing lawyer, from the active legal-representative profile.
struct TCounterSigner
{
    QString LawyerName;
    QString LawyerLocation;
    QString CountersignLocation;
    QString CountersignDate;
    QString LawyerID;
};

const QString &SZMRootName(); // "SzerződésMinta"
const QString &XSINamespaceURI();

// The counter-signature. With Base64EncodeText (the Kft views) the element holds the
// Base64 of the Windows-1250 bytes of the text the control shows; otherwise plain text.
class TEllenjegyezte : public TtvParentedNodeHandler
{
public:
    using TtvParentedNodeHandler::TtvParentedNodeHandler;
    bool Base64EncodeText() const { return FBase64EncodeText; }
    void SetBase64EncodeText(bool Value) { FBase64EncodeText = Value; }
    void SetXMLValueFromControl() override;
    void SetControlValueFromXML() override;
    void FillCounterSigner(const TCounterSigner &CounterSigner);
    // The text shown for the element: decoded, or as it stands when it is not Base64.
    QString DisplayText() const;

private:
    bool HoldsText() const;
    bool FBase64EncodeText = false;
    bool FSettingDecodedValue = false;
};

class TZáróRendelkezések : public TtvParentedNodeHandler
{
public:
    TZáróRendelkezések(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);
    void FillCounterSigner(const TCounterSigner &CounterSigner);

    TKözzétételMódja *KözzétételMódja{};
    TtvParentedNodeHandler *Kelt{};
    TEllenjegyezte *Ellenjegyezte{};
    TtvParentedNodeHandler *KASZ{};
};

class TÁltalánosAdatok : public TtvParentedNodeHandler
{
public:
    TÁltalánosAdatok(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);

    TtvParentedInputNH *CégTípus{};
    TCégNeveÉsRövidNeve *CégNeveÉsRövidNeve{};
    TRovat *CégIdegenNeveÉsRövidNeve{};
    TRovat *CégSzékhelye{};
    TRovat *CégTelephelye{};
    TRovat *CégFióktelepe{};
    TCégTevékenységiKöre *CégTevékenységiKöre{};
    TNomenklatúraMódosítás *NomenklatúraMódosítás{};
    TRovat *MűködésBefejezése{};
    TTagokFelelőssége *TagokFelelőssége{};
    TKönyvvizsgáló *Könyvvizsgáló{};
    TTársaságVagyona *TársaságVagyona{};
    TRovat *TagokTörzsbetétje{};
    TNyereségFelosztása *NyereségFelosztása{};
    TCégvezető *Cégvezető{};
    TCégjegyzés *Cégjegyzés{};
    TZáróRendelkezések *ZáróRendelkezések{};
    // No element is made for it.
    TtvNodeHandler *ElektronikusElérhetőség{};
};

class TCégformátólFüggőAdatok : public TtvParentedNodeHandler
{
public:
    TCégformátólFüggőAdatok(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position);

    TRovat *KözkeresetiTársaságTagjai{};
    TRovat *BetétiTársaságBeltagja{};
    TRovat *BetétiTársaságKültagja{};
    TRovat *KftTagokAdatai{};
    TEcTagAdatai *EcTagAdatai{};
    TRovat *RészvényesekAdatai{};
    TRészvényÁtruházás *RészvényÁtruházás{};
    TTagokGyűlése *TagokGyűlése{};
    TKözgyűlés *Közgyűlés{};
    TIgazgatóságVezérigazgató *IgazgatóságVezérigazgató{};
    TBetétiTársaságÜzletvezetésKépviselet *BetétiTársaságÜzletvezetésKépviselet{};
    TKözkeresetiTársaságÜzletvezetésKépviselet *KözkeresetiTársaságÜzletvezetésKépviselet{};
    TRovat *TársaságÜgyvezetője{};
    TTársaságTaggyűlése *TársaságTaggyűlése{};
    TTörzsbetétekHatárideje *TörzsbetétekHatárideje{};
    TPótbefizetés *Pótbefizetés{};
    TÜzletrész *Üzletrész{};
    TKftÜzletrész *KftÜzletrész{};
    TÜzletrészÁtruházás *ÜzletrészÁtruházás{};
    TFelügyelőBizottság *FelügyelőBizottság{};
};

// The root. Like every handler of the tree it belongs to the document.
class TSzerződésminta : public TtvNodeHandler
{
public:
    explicit TSzerződésminta(TtvDocument *Document);
    void FillCounterSigner(const TCounterSigner &CounterSigner);

    TÁltalánosAdatok *ÁltalánosAdatok{};
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok{};
};

// The model of a new, empty document of the type named by TypeName.
TSzerződésminta *NewSZMModel(TtvDocument *Document, const QString &TypeName);
// The model over a loaded document; raises for a missing or foreign root and for
// elements the model does not know.
TSzerződésminta *OpenSZMModel(TtvDocument *Document);
// Fills the empty Target with the copy that is saved, stamped; false when anything raised.
bool CreateSZMXMLDocument(TtvDocument *Source, IXMLDocument Target);

} // namespace tv::contract

#endif // Q_MOC_RUN
