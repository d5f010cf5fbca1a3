#pragma once

// The activities: the editor of one activity (code boxes and name; only the name is
// stored, the code helps filling), the chapter of the main and further activities, its
// rows, and the main activity alone of the bailiff's offices.

#include "core/editor/Utv4Stripe.h"
#include "core/editor/Utv4TEAORToolbar.h"
#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLTEAOR.h"
#include "founding/view/ULORepeatStripes.h"

#include <QPointer>

namespace tv {
class TtvInfo;
class TtvLabel;
class TtvMemo;
class TtvTEAOR;
class TTEAORFiller;
class tvShape;
} // namespace tv

namespace tv::founding::view {

// Bound through SetNodeHandler to a TTevékenység, whose text its memo shows.
class TtvLOTEAORTevekenysegiKor : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTEAORTevekenysegiKor)

    explicit TtvLOTEAORTevekenysegiKor(QWidget *AOwner = nullptr);
    ~TtvLOTEAORTevekenysegiKor() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    // Shows the code of the memo's name, or none for a name the list does not hold.
    void FillTEAORFromText();
    // The copy bar while the editor has the focus, else null.
    TtvTEAORToolbar *TEAORToolbar() const { return FTEAORCopy->Toolbar(); }

    TtvTEAOR *tvTEAOR = nullptr;
    TtvMemo *tvmemTevekenysegiKorMegnevezes = nullptr;
    TTEAORFiller *TEAORFiller = nullptr;
    tvShape *shpTevekenysegiKorStatus = nullptr;

protected:
    void DoEnter() override;
    void DoExit() override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void FrameEnter();

    THandlerPointer<TTevékenység> FTevékenység;
    TTEAORCopy *FTEAORCopy = nullptr;
};

// One further activity.
class TtvLORSTEAORTevekenysegiKor : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSTEAORTevekenysegiKor)

    explicit TtvLORSTEAORTevekenysegiKor(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLOTEAORTevekenysegiKor *tvLOTevekenysegiKor = nullptr;

private:
    THandlerPointer<TTevékenység> FTovábbiTevékenység;
};

// The activities of every type but the bailiff's offices.
class TtvLOTEAORTevekenysegiKorok : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTEAORTevekenysegiKorok)

    explicit TtvLOTEAORTevekenysegiKorok(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TtvLabel *tvlblFotevekenyseg = nullptr;
    TtvInfo *tvInfoFotevekenyseg = nullptr;
    TtvLOTEAORTevekenysegiKor *tvLOTKFotevekenyseg = nullptr;
    TtvLabel *tvlblTovabbiTevekenyseg = nullptr;
    TtvLORepeatStripeContainer *tvLORSCTovabbiTevekenyseg = nullptr;
    TtvLORSTEAORTevekenysegiKor *tvLORSTKTovabbiTevekenyseg = nullptr;

private:
    void UpdateFurtherLabel();

    THandlerPointer<TTevékenységiKörök> FTevékenységiKörök;
};

class TtvLOTEAORFotevekenyseg : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTEAORFotevekenyseg)

    explicit TtvLOTEAORFotevekenyseg(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TtvLabel *tvlblFotevekenyseg = nullptr;
    TtvInfo *tvInfoFotevekenyseg = nullptr;
    TtvLOTEAORTevekenysegiKor *tvLOTKFotevekenyseg = nullptr;

private:
    THandlerPointer<TTevékenység> FTevékenység;
};

} // namespace tv::founding::view
