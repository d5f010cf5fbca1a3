#pragma once

// The owner-drawn check box whose state is an XML value: TxtChecked, TxtUnchecked, or
// (with AllowGrayed) TxtGrayed for the third state.

#include "core/editor/Utv4CRBase.h"

namespace tv {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TtvCheckBox : public TCRBase, public ItvXMLInputControl
{
    Q_OBJECT

public:
    explicit TtvCheckBox(QWidget *Parent = nullptr);
    ~TtvCheckBox() override;

    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    const QString &TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &Value) { FTxtUnchecked = Value; }
    const QString &TxtGrayed() const { return FTxtGrayed; }
    void SetTxtGrayed(const QString &Value) { FTxtGrayed = Value; }

    // What a click and the space key do: unchecked → (grayed →) checked → unchecked;
    // the subscribers hear of every step that happened.
    virtual void Toggle();

    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    // A check box shows no error border.
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;
    bool XMLValueRefused() const override { return FXMLValueRefused; }

protected:
    void SetCheckedNQ(bool Value) override;
    void PaintBackground(QPainter &Painter) override;
    void RenderGlyph() override;
    void Click() override;
    void KeyToggle() override;

private:
    QString FTxtUnchecked;
    QString FTxtGrayed;
    TTextChangeNotificationList FTextChangeNotificationList;
    bool FAllowGrayed = false;
    bool FXMLValueRefused = false;
    TCheckBoxState FState = cbUnchecked;
};

// Draws the check box glyph (face, frame, cross) for a state and look into a Size × Size
// picture.
void PaintCheckBoxOnCanvas(QPainter &Painter, int Size, TCheckBoxState State, const QColor &Face);

} // namespace tv
