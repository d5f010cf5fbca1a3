#pragma once

// The delivery agent's supplement sheet: the agent as a natural person, or as a firm or
// a professional acting as agent. Bound to a "KézbesítésiMegbízott".

#include "core/editor/Utv4Stripe.h"


namespace tv {
class TtvLabel;
class tvShape;
} // namespace tv

namespace tv::request {

class TKézbesítésiMegbízott;
class TtvTermSzemelyAdoNincsAdoazonosito;
class TtvNemTermSzemelyKezbesitesiMegbizott;

// The four one-pixel silver lines that frame a sheet.
struct TtvSheetFrame
{
    tvShape *tvShape1 = nullptr; // top
    tvShape *tvShape2 = nullptr; // left
    tvShape *tvShape3 = nullptr; // right
    tvShape *tvShape4 = nullptr; // bottom
    void Build(QWidget *Sheet);
    // Keeps the lines on the sheet's edges.
    void Fit(QWidget *Sheet);
};

class TtvPotlapKezbesitesi : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvPotlapKezbesitesi)

    explicit TtvPotlapKezbesitesi(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    TKézbesítésiMegbízott *KézbesítésiMegbízott() const;

    TtvSheetFrame Frame;
    TtvLabel *tvLabel3 = nullptr;
    TtvTermSzemelyAdoNincsAdoazonosito *tvTermSzemelyAdoNincsAdoazonosito1 = nullptr;
    TtvLabel *tvLabel4 = nullptr;
    TtvNemTermSzemelyKezbesitesiMegbizott *tvNemTermSzemelyKezbesitesiMegbizott1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    THandlerPointer<TtvNodeHandler> FKézbesítésiMegbízott;
};

} // namespace tv::request
