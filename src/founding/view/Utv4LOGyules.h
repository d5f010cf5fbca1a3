#pragma once

// The decision-making body's chapter: the partners' meeting, the members' meeting of a Kft
// and of a bailiff's office, and the general meeting of a Zrt. Each rule that spans
// several elements has its red frame, shown while the meeting shows its status. Also a
// member's votes: their number and their ratio in percent.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLGyules.h"

namespace tv {
class TtvCheckBox;
class TtvInfo;
class TtvLabel;
class TtvNumEdit;
class TtvRadioButton;
class TtvRadioButtonGroup;
} // namespace tv

namespace tv::founding {
class TtvLOAddressInput;
class TtvLOCommonMoneyType;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLOGyulesTagokGyulese : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOGyulesTagokGyulese)

    explicit TtvLOGyulesTagokGyulese(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOGyulesTagokGyulese() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The meeting's OnQueryState hook: each heir adds its own frames.
    virtual void UpdateErrorFrames(ItvXMLHandlerComponent *Sender);
    TTagokGyűlése *TagokGyűlése() const { return FTagokGyűlése.data(); }

    TtvLabel *tvlblDonteshozatal = nullptr;
    TtvRadioButtonGroup *tvrgDonteshozatalModja = nullptr;
    TtvRadioButton *tvrbDonteshozatalModjaIrasbeli = nullptr;
    TtvRadioButton *tvrbDonteshozatalModjaTaggyules = nullptr;
    TtvInfo *tvInfoDonteshozatal = nullptr;
    QWidget *shpDonteshozatalHiba = nullptr;
    TtvLabel *tvlblOsszehivas = nullptr;
    TtvCheckBox *tvcbOsszehivasLegalabbEgy = nullptr;
    TtvNumEdit *tvneOsszehivasGyakorisagEvente = nullptr;
    TtvLabel *tvlblOsszehivasGyakorisag = nullptr;
    TtvInfo *tvInfoOsszehivas = nullptr;
    QWidget *shpOsszehivasHiba = nullptr;
    TtvLabel *tvlblHelyszin = nullptr;
    TtvCheckBox *tvcbHelyszinSzekhely = nullptr;
    TtvLabel *tvlblHelyszinCim = nullptr;
    TtvLOAddressInput *tvloaiHelyszinCim = nullptr;
    TtvInfo *tvInfoHelyszin = nullptr;
    QWidget *shpHelyszinHiba = nullptr;

protected:
    // Whether the meeting's frames may show: bound and showing its status.
    bool FramesShown() const;
    // The three lines' captions, naming the body.
    void SetCaptions(const QString &Decision, const QString &Convening, const QString &Place);
    // Adds the rows of an heir below the base's and grows the panel by Height.
    void AddRows(TtvPanelTable Rows, int Height);

    bool FHooked = false;

private:
    THandlerPointer<TTagokGyűlése> FTagokGyűlése;
};

class TtvLOGyulesTaggyules : public TtvLOGyulesTagokGyulese
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOGyulesTaggyules)

    explicit TtvLOGyulesTaggyules(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateErrorFrames(ItvXMLHandlerComponent *Sender) override;

    TtvLabel *tvlblMegismetelt = nullptr;
    TtvRadioButtonGroup *tvrgMegismetelt = nullptr;
    TtvRadioButton *tvrbTaggyulesNapja = nullptr;
    TtvRadioButton *tvrbEredeti15 = nullptr;
    TtvRadioButton *tvrbEredeti315 = nullptr;
    TtvInfo *tvInfoMegismetelt = nullptr;
    QWidget *shpMegismeteltTaggyulesHiba = nullptr;

private:
    THandlerPointer<TTaggyűlés> FTaggyűlés;
};

class TtvLOGyulesVHITaggyules : public TtvLOGyulesTagokGyulese
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOGyulesVHITaggyules)

    explicit TtvLOGyulesVHITaggyules(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateErrorFrames(ItvXMLHandlerComponent *Sender) override;

    TtvLabel *tvlblMegismetelt = nullptr;
    TtvRadioButtonGroup *tvrgMegismetelt = nullptr;
    TtvRadioButton *tvrbTaggyulesNapja = nullptr;
    TtvRadioButton *tvrbEredeti15 = nullptr;
    TtvRadioButton *tvrbEredeti315 = nullptr;
    TtvInfo *tvInfoMegismetelt = nullptr;
    QWidget *shpMegismeteltTaggyulesHiba = nullptr;
    TtvLabel *tvlblErtekhatar = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypeErtekhatar = nullptr;
    TtvInfo *tvInfoErtekhatar = nullptr;

private:
    THandlerPointer<TVHITaggyűlés> FVHITaggyűlés;
};

class TtvLOGyulesKozGyules : public TtvLOGyulesTagokGyulese
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOGyulesKozGyules)

    explicit TtvLOGyulesKozGyules(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateErrorFrames(ItvXMLHandlerComponent *Sender) override;

    TtvLabel *tvlblMegismetelt = nullptr;
    TtvRadioButtonGroup *tvrgMegismetelt = nullptr;
    TtvRadioButton *tvrbTaggyulesNapja = nullptr;
    TtvRadioButton *tvrbEredeti21 = nullptr;
    TtvRadioButton *tvrbEredeti321 = nullptr;
    TtvInfo *tvInfoMegismetelt = nullptr;
    QWidget *shpMegismeteltKozgyulesHiba = nullptr;
    TtvLabel *tvlblElektronikusMeghivo = nullptr;
    TtvRadioButtonGroup *tvrgElektronikusMeghivo = nullptr;
    TtvRadioButton *tvrbElektronikusUtonIs = nullptr;
    TtvRadioButton *tvrbPostaiUton = nullptr;
    TtvInfo *tvInfoElektronikusMeghivo = nullptr;
    QWidget *shpElektronikusMeghivoHiba = nullptr;

private:
    THandlerPointer<TKözgyűlés> FKözgyűlés;
};

// A member's votes at the members' meeting.
class TtvLOGyulesSzavazat : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOGyulesSzavazat)

    explicit TtvLOGyulesSzavazat(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TSzavazat *Szavazat() const { return FSzavazat.data(); }

    TtvLabel *tvlblSzavazatszam = nullptr;
    TtvNumEdit *tvneSzavazatszam = nullptr;
    TtvLabel *tvlblSzavazatiArany = nullptr;
    TtvNumEdit *tvneSzavazatiArany = nullptr;
    TtvLabel *tvlblSzavazatiAranySzazalek = nullptr;

private:
    THandlerPointer<TSzavazat> FSzavazat;
};

} // namespace tv::founding::view
