/*
 * Draws a radio button from plain shapes and keeps its picture in step with its state. RenderGlyph
 * picks a face colour from the selection state and has the picture made under a key of checked
 * state and colour. SetChecked renders again after each change, and Click goes through it.
 */
#include "core/editor/Utv4RadioButton.h"

#include <QPainter>

namespace tv {

void PaintRadioButtonOnCanvas(QPainter &Painter, int Size, bool Checked, const QColor &Face)
{
    // Shapes are laid out on a 16-unit grid; at Size 128 a unit is 8 pixels and the ring spans 16
    // to 112.
    const qreal unit = Size / 16.0;
    const QRectF ring(2 * unit, 2 * unit, 12 * unit, 12 * unit);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Face);
    Painter.drawEllipse(ring);
    Painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.25 * unit));
    Painter.setBrush(Qt::NoBrush);
    // Inset by half the pen width, so the stroke's outer edge meets the disc's edge.
    Painter.drawEllipse(ring.adjusted(0.625 * unit, 0.625 * unit, -0.625 * unit, -0.625 * unit));
    Painter.setPen(Qt::NoPen);
    // Unchecked, the dot takes the face colour and disappears into it.
    Painter.setBrush(Checked ? QColor(Qt::black) : Face);
    Painter.drawEllipse(QPointF(8 * unit, 8 * unit), 2.5 * unit, 2.5 * unit);
}

TtvRadioButton::TtvRadioButton(QWidget *Parent) : TCRBase(Parent)
{
    resize(width(), 26);
    StartRendering();
}

void TtvRadioButton::SetChecked(bool Value)
{
    TCRBase::SetChecked(Value);
    RenderGlyph();
    update();
}

void TtvRadioButton::SetTxtChecked(const QString &Value)
{
    // Runs before the base call, while TxtChecked still returns the old text to compare with.
    if (Value != TxtChecked() && RadioButtonGroup())
        RadioButtonGroup()->ValidateTxtChecked(this, Value, ForcedEmpty());
    TCRBase::SetTxtChecked(Value);
}

void TtvRadioButton::RenderGlyph()
{
    QColor face;
    switch (FSelType) {
    case stNormal:
        face = FColor;
        break;
    case stDisabled:
        face = QColor(0xFF, 0xFF, 0xFF);
        break;
    case stHotTrack:
        face = QColor(0xFF, 0xEF, 0xD5);
        break;
    case stFocused:
        face = QColor(0xFF, 0xDB, 0x9F);
        break;
    }
    const bool checked = FChecked;
    SetGlyph(RenderScaled(128, QStringLiteral("radio/%1/%2").arg(int(checked)).arg(quint64(face.rgba64())),
                          [&](QPainter &p) { PaintRadioButtonOnCanvas(p, 128, checked, face); }));
}

void TtvRadioButton::Click()
{
    SetChecked(!Checked());
    TCRBase::Click();
}

} // namespace tv
