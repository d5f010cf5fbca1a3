/*
 * Paints three small state icons by hand and puts them on rows of a tree or a list. The painted
 * images are made once and turned into new icons at each request, and a row binding is given such
 * a list when it is built. Later each new index goes through the binding, which remembers it,
 * looks the row up through a persistent model index and sets the icon if the row is still there.
 */
#include "core/editor/StateIconItems.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTreeWidget>

namespace tv {

namespace {

constexpr int ImageSize = 16;

QImage NewImage()
{
    QImage image(ImageSize, ImageSize, QImage::Format_ARGB32_Premultiplied);
    // A QImage built from a size starts with undefined pixels, so without this fill the corners
    // around each shape would show garbage.
    image.fill(Qt::transparent);
    return image;
}

QPen MarkPen()
{
    QPen pen(Qt::white, 2.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A green disc with a tick.
QImage DrawOK()
{
    QImage image = NewImage();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x1e, 0x7b, 0x34));
    p.setBrush(QColor(0x2e, 0xa0, 0x48));
    // The half-pixel inset keeps the one-pixel outline whole: its centre runs from 0.5 to 15.5, so
    // the stroke covers 0 to 16.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(MarkPen());
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
    return image;
}

// An amber triangle with an exclamation mark.
QImage DrawWarning()
{
    QImage image = NewImage();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(8, 0.5);
    triangle.lineTo(15.5, 15);
    triangle.lineTo(0.5, 15);
    triangle.closeSubpath();
    p.setPen(QColor(0xa0, 0x70, 0x00));
    p.setBrush(QColor(0xf5, 0xb8, 0x00));
    p.drawPath(triangle);
    // White would hardly show on amber, so the colour changes; the round cap stays and makes the
    // single point below a round dot.
    QPen pen = MarkPen();
    pen.setColor(Qt::black);
    p.setPen(pen);
    p.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 12.5));
    return image;
}

// A red disc with a cross.
QImage DrawError()
{
    QImage image = NewImage();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x9b, 0x1c, 0x1c));
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(MarkPen());
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return image;
}

// An index outside the list, such as -1, gives a null icon, which clears the one on the row.
QIcon ImageAt(const QList<QIcon> &images, int index)
{
    return index >= 0 && index < images.size() ? images.at(index) : QIcon();
}

} // namespace

QList<QIcon> StateImageList()
{
    // Images, not pixmaps, are kept: they may outlive the application object.
    static const QList<QImage> images{DrawOK(), DrawWarning(), DrawError()};
    // The order fixes the indexes: 0 is OK, 1 warning, 2 error.
    QList<QIcon> icons;
    for (const QImage &image : images)
        icons.append(QIcon(QPixmap::fromImage(image)));
    return icons;
}

TtvTreeWidgetListItem::TtvTreeWidgetListItem(QTreeWidgetItem *Item, int Column, QList<QIcon> Images)
    : FColumn(Column), FImages(std::move(Images))
{
    // With a null item, or one not yet in a widget, both references stay empty: Item() then
    // returns nullptr from the start and an index is only remembered.
    if (Item && Item->treeWidget()) {
        FWidget = Item->treeWidget();
        FIndex = FWidget->indexFromItem(Item, Column);
    }
}

QTreeWidgetItem *TtvTreeWidgetListItem::Item() const
{
    return FWidget && FIndex.isValid() ? FWidget->itemFromIndex(FIndex) : nullptr;
}

void TtvTreeWidgetListItem::SetImageIndex(int Index)
{
    // Icons do not compare equal, so setting the same one again would repaint the tree.
    if (Index == FImageIndex)
        return;
    // Stored before the row is looked up, so ImageIndex() reports the last index even when the row
    // is gone.
    FImageIndex = Index;
    if (QTreeWidgetItem *item = Item())
        item->setIcon(FColumn, ImageAt(FImages, Index));
}

TtvListWidgetListItem::TtvListWidgetListItem(QListWidgetItem *Item, QList<QIcon> Images) : FImages(std::move(Images))
{
    if (Item && Item->listWidget()) {
        FWidget = Item->listWidget();
        FIndex = FWidget->indexFromItem(Item);
    }
}

QListWidgetItem *TtvListWidgetListItem::Item() const
{
    return FWidget && FIndex.isValid() ? FWidget->itemFromIndex(FIndex) : nullptr;
}

void TtvListWidgetListItem::SetImageIndex(int Index)
{
    // FImageIndex starts at -1, so a first call with -1 returns here and leaves an icon the row
    // already has.
    if (Index == FImageIndex)
        return;
    FImageIndex = Index;
    if (QListWidgetItem *item = Item())
        item->setIcon(ImageAt(FImages, Index));
}

} // namespace tv
