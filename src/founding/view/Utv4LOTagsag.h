#pragma once

// The members' chapter: a list of member rows per company form, the panels of the single
// founders and of the sole proprietor, and the bailiff's person data. A member is shown in
// sections, each with a state icon following one element (the whole member or one of its
// children), a caption, a hint, and the panel or control of one child of the member.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LOVezetes.h"
#include "founding/view/Utv4LO_CommonStripe.h"

#include <utility>
#include <vector>

namespace tv {
class TtvEdit;
class TtvInfo;
class TtvLabel;
class TtvMemo;
class TtvNumEdit;
class TtvStatusThumbnail;
} // namespace tv

namespace tv::founding {
class TtvLOAddressInput;
class TtvLOCommonSzemely;
class TtvLOCommonTermeszetesSzemely;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLOFelosztasNyeresegVeszteseg;
class TtvLOFelosztasReszesedes;
class TtvLOGyulesSzavazat;
class TtvLOTagsagVHISzemelyAdatok;

// The sections of a member panel, over the panel's rows. A state-icon row (made by
// MakeLOStateIcon) follows the element at its path, the member itself when the path is
// empty; every other row with a path shows the element there: a sub-panel takes it with
// its own SetNodeHandler and binds with its own AssignControls, a control becomes its
// input control. Sections bind top to bottom and unbind in the reverse order.
class TLOMemberSections
{
public:
    TLOMemberSections(QWidget *Frame, TtvPanelTable Rows) : FFrame(Frame), FRows(Rows) {}

    // Hands each sub-panel its element.
    void SetMember(TtvNodeHandler *Member);
    void Assign();
    void Unassign();
    TtvNodeHandler *Member() const { return FMember.data(); }

private:
    QWidget *FFrame;
    TtvPanelTable FRows;
    THandlerPointer<TtvNodeHandler> FMember;
    // The icons registered, with the element each follows.
    std::vector<std::pair<TtvStatusThumbnail *, THandlerPointer<TtvNodeHandler>>> FSubscribed;
};

// The factory of the state-icon rows.
QWidget *MakeLOStateIcon(QWidget *Frame, const TtvPanelRow &Row);

// A member row of a list: its sections over the member element of its class.
class TtvLORSTagsagTag : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The bound member, when it is of the row's class.
    TLOParentedNodeHandler *Member() const { return FMember.data(); }

    template<typename T>
    T *Control(const char *Name) const
    {
        return findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    }

protected:
    TtvLORSTagsagTag(QWidget *AOwner, TtvPanelTable Rows, int Height);
    virtual bool Accepts(TtvNodeHandler *Handler) const = 0;

private:
    TLOMemberSections FSections;
    THandlerPointer<TLOParentedNodeHandler> FMember;
};

// The panel of a single founder or owner: its sections over the founder element.
class TtvLOTagsagTagPanel : public TtvStripe
{
    Q_OBJECT

public:
    bool Unassignable() const override { return true; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TLOParentedNodeHandler *Member() const { return FMember.data(); }

    template<typename T>
    T *Control(const char *Name) const
    {
        return findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    }

protected:
    TtvLOTagsagTagPanel(QWidget *AOwner, TtvPanelTable Rows, int Height);
    virtual bool Accepts(TtvNodeHandler *Handler) const = 0;

private:
    TLOMemberSections FSections;
    THandlerPointer<TLOParentedNodeHandler> FMember;
};

// --- member rows

// A partner of a Bt.
class TtvLORSTagsagBTTag : public TtvLORSTagsagTag
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSTagsagBTTag)

    explicit TtvLORSTagsagBTTag(QWidget *AOwner = nullptr);
    TBTTag *BTTag() const { return static_cast<TBTTag *>(Member()); }

    TtvStatusThumbnail *tvstSzemelyAdatok = nullptr;
    TtvLOCommonSzemely *tvLOCommonSzemely = nullptr;
    TtvStatusThumbnail *tvstTorzsBetet = nullptr;
    TtvStripe *tvLOHozzajarulasVagyoniHozzajarulas = nullptr;
    TtvStatusThumbnail *tvstSzavazatSzam = nullptr;
    TtvNumEdit *tvneSzavazatszam = nullptr;
    TtvStatusThumbnail *tvstReszesedes = nullptr;
    TtvLOFelosztasNyeresegVeszteseg *tvLOFelosztasNyeresegVeszteseg = nullptr;
    TtvStatusThumbnail *tvstUgyvezetes = nullptr;
    TtvLOVezetesBTUgyvezetes *tvLOVezetesBTUgyvezetes = nullptr;

protected:
    TtvLORSTagsagBTTag(QWidget *AOwner, TtvPanelTable Rows);
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// A member of a Kkt: the partner's row with the Kkt's management.
class TtvLORSTagsagKKTTag : public TtvLORSTagsagBTTag
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSTagsagKKTTag)

    explicit TtvLORSTagsagKKTTag(QWidget *AOwner = nullptr);
    TKKTTag *KKTTag() const { return static_cast<TKKTTag *>(Member()); }

    TtvLOVezetesKKTUgyvezetes *tvLOVezetesKKTUgyvezetes = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// A member of a Kft.
class TtvLORSTagsagKFTTag : public TtvLORSTagsagTag
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSTagsagKFTTag)

    explicit TtvLORSTagsagKFTTag(QWidget *AOwner = nullptr);
    TKFTTag *KFTTag() const { return static_cast<TKFTTag *>(Member()); }

    TtvStatusThumbnail *tvstTag = nullptr;
    TtvLOCommonSzemely *tvLOCommonSzemely = nullptr;
    TtvStatusThumbnail *tvstTorzsBetet = nullptr;
    TtvStripe *tvLOHozzajarulasTorzsBetet = nullptr;
    TtvStatusThumbnail *tvstUzletresz = nullptr;
    TtvStripe *tvLOUzletreszOnallo = nullptr;
    TtvStatusThumbnail *tvstReszesedes = nullptr;
    TtvLOFelosztasReszesedes *tvLOFelosztasReszesedes = nullptr;
    TtvStatusThumbnail *tvstSzavazat = nullptr;
    TtvLOGyulesSzavazat *tvLOGyulesSzavazat = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// A member of a bailiff's office.
class TtvLORSTagsagVHITag : public TtvLORSTagsagTag
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSTagsagVHITag)

    explicit TtvLORSTagsagVHITag(QWidget *AOwner = nullptr);
    TVHITag *VHITag() const { return static_cast<TVHITag *>(Member()); }

    TtvStatusThumbnail *tvstTag = nullptr;
    TtvLOTagsagVHISzemelyAdatok *tvLOTagsagVHISzemelyAdatok = nullptr;
    TtvStatusThumbnail *tvstTorzsBetet = nullptr;
    TtvStripe *tvLOHozzajarulasTorzsBetet = nullptr;
    TtvStatusThumbnail *tvstSzavazat = nullptr;
    TtvLOGyulesSzavazat *tvLOGyulesSzavazat = nullptr;
    TtvStatusThumbnail *tvstUzletresz = nullptr;
    TtvStripe *tvLOUzletreszOnallo = nullptr;
    TtvStatusThumbnail *tvstReszesedes = nullptr;
    TtvLOFelosztasReszesedes *tvLOFelosztasReszesedes = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// A shareholder of a Zrt.
class TtvLORSTagsagZrtTag : public TtvLORSTagsagTag
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSTagsagZrtTag)

    explicit TtvLORSTagsagZrtTag(QWidget *AOwner = nullptr);
    TZRTTag *ZRTTag() const { return static_cast<TZRTTag *>(Member()); }

    TtvStatusThumbnail *tvstTag = nullptr;
    TtvLOCommonSzemely *tvLOCSZSzemelyAdatok = nullptr;
    TtvStatusThumbnail *tvstTorzsBetet = nullptr;
    TtvStripe *tvLOHJZVHTorzsBetet = nullptr;
    TtvStatusThumbnail *tvstReszesedes = nullptr;
    TtvLOFelosztasReszesedes *tvLOFelosztasReszesedes = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// --- single founders and the owner

class TtvLOTagsagEKFTTag : public TtvLOTagsagTagPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagEKFTTag)

    explicit TtvLOTagsagEKFTTag(QWidget *AOwner = nullptr);
    TEKFTTag *EKFTTag() const { return static_cast<TEKFTTag *>(Member()); }

    TtvStatusThumbnail *tvstTag = nullptr;
    TtvLOCommonSzemely *tvLOCommonSzemely = nullptr;
    TtvStatusThumbnail *tvstTorzsBetet = nullptr;
    TtvStripe *tvLOHozzajarulasETorzsBetet = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

class TtvLOTagsagEZRTTag : public TtvLOTagsagTagPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagEZRTTag)

    explicit TtvLOTagsagEZRTTag(QWidget *AOwner = nullptr);
    TEZRTTag *EZRTTag() const { return static_cast<TEZRTTag *>(Member()); }

    TtvStatusThumbnail *tvstTag = nullptr;
    TtvLOCommonSzemely *tvLOCommonSzemely = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// The founder of a single-member bailiff's office (the class name keeps its small "lo").
class TtvloTagsagEVHITag : public TtvLOTagsagTagPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvloTagsagEVHITag)

    explicit TtvloTagsagEVHITag(QWidget *AOwner = nullptr);
    TEVHITag *EVHITag() const { return static_cast<TEVHITag *>(Member()); }

    TtvStatusThumbnail *tvstTag = nullptr;
    TtvLOTagsagVHISzemelyAdatok *tvLOTagsagVHISzemelyAdatok = nullptr;
    TtvStatusThumbnail *tvstTorzsBetet = nullptr;
    TtvStripe *tvLOETorzsBetet = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// The owner of a sole proprietorship.
class TtvLOTagsagECTag : public TtvLOTagsagTagPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagECTag)

    explicit TtvLOTagsagECTag(QWidget *AOwner = nullptr);
    TECTag *ECTag() const { return static_cast<TECTag *>(Member()); }

    TtvStatusThumbnail *tvstTag = nullptr;
    TtvLOCommonTermeszetesSzemely *tvLOCommonTermeszetesSzemely = nullptr;
    TtvLabel *tvlblAnyjaNeve = nullptr;
    TtvMemo *tvmemAnyjaNeve = nullptr;
    TtvLabel *tvlblNyilvantartasiSzam = nullptr;
    TtvEdit *tvedtNyilvantartasiSzam = nullptr;

protected:
    bool Accepts(TtvNodeHandler *Handler) const override;
};

// A bailiff's person data: the natural person, the court of his post, the office's
// address and the extension of his district.
class TtvLOTagsagVHISzemelyAdatok : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagVHISzemelyAdatok)

    explicit TtvLOTagsagVHISzemelyAdatok(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TVHISzemélyAdatok *VHISzemélyAdatok() const { return FVHISzemélyAdatok.data(); }

    TtvLOCommonTermeszetesSzemely *tvLOCommonTermeszetesSzemely = nullptr;
    TtvLabel *tvlblSzolgalatiHely = nullptr;
    TtvMemo *tvmemSzolgalatiHely = nullptr;
    TtvInfo *tvInfoSzolgalatiHely = nullptr;
    TtvLabel *tvlblHivatalCime = nullptr;
    TtvLOAddressInput *tvloaiHivatalCime = nullptr;
    TtvInfo *tvInfoHivatalCime = nullptr;
    TtvLabel *tvlblKiterjesztes = nullptr;
    TtvMemo *tvmemKiterjesztes = nullptr;
    TtvInfo *tvInfoKiterjesztes = nullptr;

private:
    THandlerPointer<TVHISzemélyAdatok> FVHISzemélyAdatok;
};

// --- member lists

class TtvLOTagsagBTTagok : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagBTTagok)

    explicit TtvLOTagsagBTTagok(QWidget *AOwner = nullptr);
    TBTTagok *BTTagok() const { return static_cast<TBTTagok *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCTag = nullptr;
    TtvLORSTagsagBTTag *tvLORSTagsagBTTag = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

class TtvLOTagsagKFTTagok : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagKFTTagok)

    explicit TtvLOTagsagKFTTagok(QWidget *AOwner = nullptr);
    TKFTTagok *KftTagok() const { return static_cast<TKFTTagok *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCTag = nullptr;
    TtvLORSTagsagKFTTag *tvLORSTagsagKFTTag = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

class TtvLOTagsagKKTTagok : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagKKTTagok)

    explicit TtvLOTagsagKKTTagok(QWidget *AOwner = nullptr);
    TKKTTagok *KKTTagok() const { return static_cast<TKKTTagok *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCTag = nullptr;
    TtvLORSTagsagKKTTag *tvLORSTagsagKKTTag = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

class TtvLOTagsagZRTTagok : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagZRTTagok)

    explicit TtvLOTagsagZRTTagok(QWidget *AOwner = nullptr);
    TZRTTagok *ZRTTagok() const { return static_cast<TZRTTagok *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCZRTTagok = nullptr;
    TtvLORSTagsagZrtTag *tvLORSTagsagZrtTag = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

class TtvLOTagsagVHITagok : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTagsagVHITagok)

    explicit TtvLOTagsagVHITagok(QWidget *AOwner = nullptr);
    TVHITagok *VHITagok() const { return static_cast<TVHITagok *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCVHITag = nullptr;
    TtvLORSTagsagVHITag *tvLORSVHITag = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

} // namespace tv::founding::view
