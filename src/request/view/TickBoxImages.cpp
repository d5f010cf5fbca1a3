#include "request/view/TickBoxImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tv::request::view {

namespace {

QPixmap Draw(bool Ticked)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    if (Ticked) {
        QPainterPath tick;
        tick.moveTo(4, 8.5);
        tick.lineTo(7, 11.5);
        tick.lineTo(12, 4.5);
        p.setPen(QPen(QColor(0x10, 0x70, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return pixmap;
}

} // namespace

QIcon TickBoxImage(bool Ticked)
{
    // Made on each call: an icon kept past the application's end would outlive its pixmaps' system.
    return QIcon(Draw(Ticked));
}

} // namespace tv::request::view
