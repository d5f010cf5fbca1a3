#pragma once

// The office of a representative as one choice among fifteen boxes: seven leading
// offices, six others, and a named office of either kind. The choice is written into
// the two text elements of the office element through two hidden edits.

#include "core/editor/Utv4Stripe.h"

#include <QList>

namespace tv {

class TCRBase;
class TtvCheckBox;
class TtvEdit;
class TtvLabel;
class TtvRadioButton;
class TtvRadioButtonGroup;
class tvShape;

namespace request {

class TTisztség;

class TtvTisztseg : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTisztseg)

    explicit TtvTisztseg(QWidget *AOwner = nullptr);
    ~TtvTisztseg() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;

    TTisztség *Tisztség() const;

    TtvRadioButtonGroup *tvRadioButtonGroup1 = nullptr;
    tvShape *tvShape1 = nullptr;
    TtvLabel *tvLabel3 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;
    TtvCheckBox *tvCheckBox2 = nullptr;
    TtvCheckBox *tvCheckBox3 = nullptr;
    TtvCheckBox *tvCheckBox4 = nullptr;
    TtvCheckBox *tvCheckBox5 = nullptr;
    TtvCheckBox *tvCheckBox6 = nullptr;
    TtvCheckBox *tvCheckBox7 = nullptr;
    TtvCheckBox *tvCheckBox8 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvRadioButton *tvRadioButton1 = nullptr;
    TtvRadioButton *tvRadioButton2 = nullptr;
    TtvRadioButton *tvRadioButton3 = nullptr;
    TtvRadioButton *tvRadioButton4 = nullptr;
    TtvRadioButton *tvRadioButton5 = nullptr;
    TtvRadioButton *tvRadioButton6 = nullptr;
    TtvRadioButton *tvRadioButton7 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvEdit *tvEdtVezetőTisztségviselő = nullptr;
    TtvEdit *tvEdtTisztségviselő = nullptr;

private:
    void tvCheckBoxClick();
    void tvEditChange();
    void tvCheckBox8Click();
    void tvCheckBox8CheckChanged();
    void tvRadioButton7Click();
    void tvRadioButton7CheckChanged();
    // Any box changed its state, the keyboard's space included: one write once it settled.
    void BoxCheckChanged();

    void WriteValues();
    void EnableOtherEdits();
    void ShowOtherErrors();
    // Ticks the box of the stored value; an "other" value ticks Other and fills Edit.
    void ReadValue(const QString &Stored, const QList<TCRBase *> &Boxes, TCRBase *Other, TtvEdit *Edit);
    QString ChosenValue(const QList<TCRBase *> &Boxes, TCRBase *Other, TtvEdit *Edit) const;

    THandlerPointer<TTisztség> FTisztség;
    QList<TCRBase *> FVezetőTisztségviselőCbList;
    QList<TCRBase *> FTisztségviselőRbList;
    bool FLoading = false;
    // An "other" edit is being emptied because its box was unticked mid-switch.
    bool FAdjusting = false;
    bool FWritePending = false;
    // Counts the bindings, so that a write queued for one is dropped after the next.
    quint64 FBinding = 0;
};

} // namespace request
} // namespace tv
