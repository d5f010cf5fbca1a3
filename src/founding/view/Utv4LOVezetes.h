#pragma once

// The management panels: the line of the right of representation, the partner's, the
// managing director's and the chief executive's panels, the office heads of a bailiff's
// office, and the panel of one repeated part that every list of persons here uses.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LO_CommonStripe.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

namespace tv {
class TtvDateSimple;
class TtvInfo;
class TtvLabel;
class TtvRadioButton;
class TtvRadioButtonGroup;
class tvShape;
} // namespace tv

namespace tv::founding {
class TtvLOAddressInput;
class TtvLOCommonMegbizatas;
class TtvLOCommonMegbizatasIdeje;
class TtvLOCommonMegbizott;
} // namespace tv::founding

namespace tv::founding::view {

// A panel showing one named sequence of its element as a column of rows: the container
// with its first row, the sequence handed over when the element is bound.
class TtvLOSequencePanel : public TtvStripe
{
    Q_OBJECT

public:
    bool Unassignable() const override { return true; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TtvLORepeatStripeContainer *Container() const { return FContainer; }
    TtvLORepeatStripe *FirstRow() const { return FFirstRow; }
    // The bound element, when it is of the panel's class.
    TLOParentedNodeHandler *Element() const { return FElement.data(); }

protected:
    // The container (named ContainerName) fills the panel; its first row is a RowClass
    // named RowName. Naming names a row's data in the delete question.
    TtvLOSequencePanel(QWidget *AOwner, const QSize &Size, const char *ContainerName, TtvStripeClass RowClass,
                       const char *RowName, const QString &Naming);
    // The element's sequence, or null when the handler is not of the panel's class.
    virtual TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const = 0;

private:
    TtvLORepeatStripeContainer *FContainer = nullptr;
    TtvLORepeatStripe *FFirstRow = nullptr;
    THandlerPointer<TLOParentedNodeHandler> FElement;
};

// The right of representation: "önálló" or "együttes".
class TtvLOVezetesKepviseletiJog : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesKepviseletiJog)

    explicit TtvLOVezetesKepviseletiJog(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOVezetesKepviseletiJog() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The element's OnQueryState hook while the controls are assigned.
    virtual void HandleQueryState(ItvXMLHandlerComponent *Sender);
    // The frame: a mandatory right that shows its status and was not answered.
    void UpdateHiba();
    TKépviseletiJog *KépviseletiJog() const { return FKépviseletiJog.data(); }

    tvShape *shpKepviseletiJogHiba = nullptr;
    TtvLabel *tvlblKepviseletiJog = nullptr;
    TtvInfo *tvInfoKepviseletiJog = nullptr;
    TtvRadioButton *tvrbOnallo = nullptr;
    TtvRadioButton *tvrbEgyuttes = nullptr;
    TtvRadioButtonGroup *tvrgKepviseletiJog = nullptr;

private:
    THandlerPointer<TKépviseletiJog> FKépviseletiJog;
    bool FHooked = false;
};

// A partner's management of a Bt (and, as the heir, of a Kkt): the mandate and the right
// of representation, under one display rule for the whole element.
class TtvLOVezetesBTUgyvezetes : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesBTUgyvezetes)

    explicit TtvLOVezetesBTUgyvezetes(QWidget *AOwner = nullptr);
    ~TtvLOVezetesBTUgyvezetes() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TBTÜgyvezetés *BTÜgyvezetés() const { return FBTÜgyvezetés.data(); }

    TtvLOCommonMegbizatas *tvLOCommonMegbizatas = nullptr;
    TtvLOVezetesKepviseletiJog *tvLOVezetesKepviseletiJog = nullptr;

protected:
    // Whether the handler is of the panel's class.
    virtual bool Accepts(TBTÜgyvezetés *Handler) const;

private:
    void HandleQueryState(ItvXMLHandlerComponent *Sender);

    THandlerPointer<TBTÜgyvezetés> FBTÜgyvezetés;
};

class TtvLOVezetesKKTUgyvezetes : public TtvLOVezetesBTUgyvezetes
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesKKTUgyvezetes)

    explicit TtvLOVezetesKKTUgyvezetes(QWidget *AOwner = nullptr);
    TKKTÜgyvezetés *KKTÜgyvezetés() const { return static_cast<TKKTÜgyvezetés *>(BTÜgyvezetés()); }

protected:
    bool Accepts(TBTÜgyvezetés *Handler) const override;
};

// A managing director: the mandated person above the right of representation. Its hook
// takes the place of the person panel's on the element.
class TtvLOVezetesMegbizottKepviselet : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    ~TtvLOVezetesMegbizottKepviselet() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TMegbízott *Megbízott() const { return FMegbízott.data(); }

    TtvLOCommonMegbizott *tvLOCommonMegbizott = nullptr;
    TtvLOVezetesKepviseletiJog *tvLOVezetesKepviseletiJog = nullptr;

protected:
    explicit TtvLOVezetesMegbizottKepviselet(QWidget *AOwner);
    // The right of representation of the element, when it is of the panel's class.
    virtual TKépviseletiJog *KépviseletiJogOf(TMegbízott *Handler) const = 0;

private:
    THandlerPointer<TMegbízott> FMegbízott;
};

// A managing director of a Kft (its right of representation optional).
class TtvLOVezetesKFTUgyvezeto : public TtvLOVezetesMegbizottKepviselet
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesKFTUgyvezeto)

    explicit TtvLOVezetesKFTUgyvezeto(QWidget *AOwner = nullptr);
    TKFTÜgyvezető *KFTÜgyvezető() const { return dynamic_cast<TKFTÜgyvezető *>(Megbízott()); }

protected:
    TKépviseletiJog *KépviseletiJogOf(TMegbízott *Handler) const override;
};

// A managing director of a Zrt or a sole proprietorship (its right of representation
// mandatory).
class TtvLOVezetesUgyvezeto : public TtvLOVezetesMegbizottKepviselet
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesUgyvezeto)

    explicit TtvLOVezetesUgyvezeto(QWidget *AOwner = nullptr);
    TÜgyvezető *Ügyvezető() const { return dynamic_cast<TÜgyvezető *>(Megbízott()); }

protected:
    TKépviseletiJog *KépviseletiJogOf(TMegbízott *Handler) const override;
};

// The chief executive: a natural person with a mandate.
class TtvLOVezetesVezerigazgato : public TtvLOCommonTermeszetesSzemely
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesVezerigazgato)

    explicit TtvLOVezetesVezerigazgato(QWidget *AOwner = nullptr);
    ~TtvLOVezetesVezerigazgato() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TVezérigazgató *Vezérigazgató() const { return FVezérigazgató.data(); }

    TtvLOCommonMegbizatas *tvLOCommonMegbizatas = nullptr;

private:
    THandlerPointer<TVezérigazgató> FVezérigazgató;
};

// The sole proprietor managing himself: the duration of his mandate.
class TtvLOVezetesECUgyvezetesTag : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesECUgyvezetesTag)

    explicit TtvLOVezetesECUgyvezetesTag(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TMegbízatásIdeje *MegbízatásIdeje() const { return FMegbízatásIdeje.data(); }

    TtvLOCommonMegbizatasIdeje *tvLOCommonMegbizatasIdeje = nullptr;

private:
    THandlerPointer<TMegbízatásIdeje> FMegbízatásIdeje;
};

// The one-member bailiff's office: the start of the office head's mandate.
class TtvLOVezeteseVHIUgyvezetes : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezeteseVHIUgyvezetes)

    explicit TtvLOVezeteseVHIUgyvezetes(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblMegbizatasKezdete = nullptr;
    TtvDateSimple *tvdsMegbizatasKezdete = nullptr;
    TtvInfo *tvInfoMegbizatasKezdete = nullptr;

private:
    THandlerPointer<TeVHIÜgyvezetés> FeVHIÜgyvezetés;
};

// --- rows

class TtvLORSVezetesKFTUgyvezeto : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSVezetesKFTUgyvezeto)

    explicit TtvLORSVezetesKFTUgyvezeto(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLOVezetesKFTUgyvezeto *tvLOVezetesKFTUgyvezeto = nullptr;

private:
    THandlerPointer<TKFTÜgyvezető> FKFTÜgyvezető;
};

class TtvLORSVezetesUgyvezeto : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSVezetesUgyvezeto)

    explicit TtvLORSVezetesUgyvezeto(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLOVezetesUgyvezeto *tvLOVezetesUgyvezeto = nullptr;

private:
    THandlerPointer<TÜgyvezető> FÜgyvezető;
};

// An office head: the person, the office's address, the mandate's duration and the right
// of representation.
class TtvLORSVezetesIrodavezeto : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSVezetesIrodavezeto)

    explicit TtvLORSVezetesIrodavezeto(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLOCommonTermeszetesSzemely *tvLOCommonTermeszetesSzemely = nullptr;
    TtvLabel *tvlblDescription = nullptr;
    TtvLOAddressInput *tvloaiHivataliHelyiseg = nullptr;
    TtvInfo *tvInfoHivataliHelyiseg = nullptr;
    TtvLOCommonMegbizatasIdeje *tvLOCommonMegbizatasIdeje = nullptr;
    TtvLOVezetesKepviseletiJog *tvLOVezetesKepviseletiJog = nullptr;

private:
    THandlerPointer<TIrodavezető> FIrodavezető;
};

// --- repeat panels

class TtvLOVezetesKFTUgyvezetes : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesKFTUgyvezetes)

    explicit TtvLOVezetesKFTUgyvezetes(QWidget *AOwner = nullptr);

    TtvLORepeatStripeContainer *tvLORSCUgyvezeto = nullptr;
    TtvLORSVezetesKFTUgyvezeto *tvLORSVezetesKFTUgyvezeto = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

class TtvLOVezetesZrtUgyvezetesUgyvezeto : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesZrtUgyvezetesUgyvezeto)

    explicit TtvLOVezetesZrtUgyvezetesUgyvezeto(QWidget *AOwner = nullptr);

    TtvLORepeatStripeContainer *tvLORSCVezetesUgyvezeto = nullptr;
    TtvLORSVezetesUgyvezeto *tvLORSVezetesUgyvezeto = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

class TtvLOVezetesECUgyvezetesUgyvezeto : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesECUgyvezetesUgyvezeto)

    explicit TtvLOVezetesECUgyvezetesUgyvezeto(QWidget *AOwner = nullptr);

    TtvLORepeatStripeContainer *tvLORSCVezetesUgyvezeto = nullptr;
    TtvLORSVezetesUgyvezeto *tvLORSVezetesUgyvezeto = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

// The office heads of a bailiff's office (the class name keeps its small "lo").
class TtvloVezetesVHIUgyvezetes : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvloVezetesVHIUgyvezetes)

    explicit TtvloVezetesVHIUgyvezetes(QWidget *AOwner = nullptr);

    TtvLORepeatStripeContainer *tvLORSCIrodavezeto = nullptr;
    TtvLORSVezetesIrodavezeto *tvLORSIrodavezeto = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

} // namespace tv::founding::view
