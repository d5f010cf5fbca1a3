#include "core/editor/Utv4Shape.h"

#include <QPainter>

namespace tv {

namespace {

constexpr qreal cMaxCornerRadius = 12;

} // namespace

tvShape::tvShape(QWidget *Parent) : QWidget(Parent), FPen(Qt::black, 1), FBrush(Qt::NoBrush)
{
    resize(65, 65);
    FPen.setJoinStyle(Qt::MiterJoin);
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
}

void tvShape::SetShape(TShapeType Value)
{
    FShape = Value;
    update();
}

void tvShape::SetPen(const QPen &Value)
{
    FPen = Value;
    update();
}

void tvShape::SetBrush(const QBrush &Value)
{
    FBrush = Value;
    update();
}

void tvShape::PaintShape(QPainter &Painter, const QSize &Size) const
{
    // The pen stays inside the frame: the outline is inset by half its width.
    const qreal w = qMax<qreal>(1.0, FPen.widthF());
    QRectF r(w / 2, w / 2, qMax<qreal>(0, Size.width() - w), qMax<qreal>(0, Size.height() - w));
    if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
        const qreal side = qMin(r.width(), r.height());
        r = QRectF(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    Painter.save();
    Painter.setPen(FPen);
    Painter.setBrush(FBrush);
    switch (FShape) {
    case stRectangle:
    case stSquare:
        Painter.drawRect(r);
        break;
    case stRoundRect:
    case stRoundSquare: {
        // The corners grow with a small box but stop at a title band's, so that a tall
        // panel's box stays a rectangle and does not turn into an oval.
        const qreal radius = qMin(qMin(r.width(), r.height()) / 8, cMaxCornerRadius);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case stEllipse:
    case stCircle:
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.drawEllipse(r);
        break;
    }
    Painter.restore();
}

void tvShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintShape(p, size());
}

void tvShape::DoPrintTo(QPainter *DC, int X, int Y)
{
    // Only a control hidden on purpose stays off the page; a stripe being printed
    // need not be on screen.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    DC->save();
    DC->translate(X, Y);
    PaintShape(*DC, QSize(width(), height() == 1 ? 2 : height()));
    DC->restore();
}

} // namespace tv
