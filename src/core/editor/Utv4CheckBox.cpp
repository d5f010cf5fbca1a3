/*
 * Keeps a three-state box in step with the base class's two-state FChecked and maps both to XML
 * text. User input arrives through Click or KeyToggle and goes to Toggle, which lets handlers veto
 * changes of the checked state and then notifies the subscribers. Values from the document arrive
 * through SetXMLValue, which sets the state directly without asking those handlers. Both paths
 * meet in SetState, which updates FChecked and redraws the cached glyph.
 */
#include "core/editor/Utv4CheckBox.h"

#include "core/model/Utv4NodeHandler.h"

#include <QPainter>

namespace tv {

void PaintCheckBoxOnCanvas(QPainter &Painter, int Size, TCheckBoxState State, const QColor &Face)
{
    // The geometry is laid out on a 16-unit grid, so it scales with Size: at 16 the box spans 1.5
    // to 14.5 and the cross 5 to 11.
    const qreal unit = Size / 16.0;
    const QRectF box(1.5 * unit, 1.5 * unit, 13 * unit, 13 * unit);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Face);
    Painter.drawRect(box);
    // The two-tone frame, both tones grey.
    QPen frame(QColor(0x80, 0x80, 0x80), 1.25 * unit);
    frame.setJoinStyle(Qt::MiterJoin);
    Painter.setPen(frame);
    Painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so insetting by half the 1.25 pen width keeps the frame's
    // outer edge on the box edge.
    Painter.drawRect(box.adjusted(0.625 * unit, 0.625 * unit, -0.625 * unit, -0.625 * unit));
    if (State == cbChecked) {
        QPen cross(Qt::black, 2 * unit);
        cross.setCapStyle(Qt::FlatCap);
        Painter.setPen(cross);
        const QRectF mark = box.adjusted(3.5 * unit, 3.5 * unit, -3.5 * unit, -3.5 * unit);
        Painter.drawLine(mark.topLeft(), mark.bottomRight());
        Painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
}

TtvCheckBox::TtvCheckBox(QWidget *Parent) : TCRBase(Parent)
{
    resize(130, 26);
    StartRendering();
}

TtvCheckBox::~TtvCheckBox() = default;

void TtvCheckBox::SetState(TCheckBoxState Value)
{
    if (Value == FState)
        return;
    // Must be assigned before SetCheckedNQ, which calls back into SetState whenever FState and
    // FChecked disagree; with the new state in place the recursion ends.
    FState = Value;
    SetCheckedNQ(FState == cbChecked);
    RenderGlyph();
    update();
}

void TtvCheckBox::SetCheckedNQ(bool Value)
{
    TCRBase::SetCheckedNQ(Value);
    // A grayed box is not checked either: only a real change of Checked moves it.
    if (FChecked && FState != cbChecked)
        SetState(cbChecked);
    else if (!FChecked && FState == cbChecked)
        SetState(cbUnchecked);
    update();
}

void TtvCheckBox::Toggle()
{
    const TCheckBoxState old = FState;
    switch (FState) {
    case cbUnchecked:
        // Graying leaves the box unchecked, so this step does not go through SetChecked and no
        // handler can veto it.
        if (FAllowGrayed) {
            SetState(cbGrayed);
        } else {
            SetChecked(true);
            // A handler may have refused the change, so the result is read back instead of
            // assumed.
            if (Checked())
                SetState(cbChecked);
        }
        break;
    case cbChecked:
        SetChecked(false);
        if (!Checked())
            SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetChecked(true);
        if (Checked())
            SetState(cbChecked);
        break;
    }
    // A vetoed toggle leaves the state as it was, and then the subscribers hear nothing.
    if (FState != old) {
        FTextChangeNotificationList.TextChanged();
        update();
    }
}

void TtvCheckBox::Click()
{
    Toggle();
    TCRBase::Click();
}

void TtvCheckBox::KeyToggle()
{
    Toggle();
}

void TtvCheckBox::PaintBackground(QPainter &Painter)
{
    Painter.fillRect(FTransparent ? LabelArea() : rect(), FColor);
}

void TtvCheckBox::RenderGlyph()
{
    QColor face;
    if (FState == cbGrayed)
        face = QColor(0xC0, 0xC0, 0xC0);
    else if (FSelType == stHotTrack)
        face = FColorHotTrack;
    else if (FSelType == stFocused)
        face = FColorFocused;
    else
        face = FColorDisabled;
    // The key holds both the state and the face colour because the drawing depends on both;
    // leaving one out would bring back a wrong cached picture.
    const TCheckBoxState state = FState;
    SetGlyph(RenderScaled(127, QStringLiteral("check/%1/%2").arg(int(state)).arg(quint64(face.rgba64())),
                          [&](QPainter &p) { PaintCheckBoxOnCanvas(p, 127, state, face); }));
}

void TtvCheckBox::TextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Subscribe(Handler);
}

void TtvCheckBox::RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Unsubscribe(Handler);
}

QString TtvCheckBox::GetXMLValue()
{
    switch (FState) {
    case cbChecked:
        return TxtChecked();
    case cbGrayed:
        return FTxtGrayed;
    case cbUnchecked:
        break;
    }
    return FTxtUnchecked;
}

void TtvCheckBox::SetXMLValue(const QString &Value)
{
    // A value that none of the box's texts carries is shown as the box's default state,
    // but never written back over the node.
    FXMLValueRefused = !Value.isEmpty() && Value != TxtChecked() && Value != FTxtUnchecked
                    && !(FAllowGrayed && Value == FTxtGrayed);
    TCheckBoxState state;
    if (Value == TxtChecked())
        state = cbChecked;
    else if (Value == FTxtUnchecked)
        state = cbUnchecked;
    else
        state = FAllowGrayed ? cbGrayed : cbUnchecked;
    // The refused flag is already updated here, even when the visible state stays the same. With
    // texts "1" and "0" and no graying, "2" on an unchecked box sets the flag and returns without
    // notifying.
    if (state == FState)
        return;
    SetState(state);
    if (!Loading())
        FTextChangeNotificationList.TextChanged();
}

} // namespace tv
