/*
 * Shows one of four state pictures, scaled to the widget's size, together with a hint. The source
 * pictures are loaded once and shared by all thumbnails, while each widget keeps its own scaled
 * copies and renews them in paintEvent when its size has changed. The setters repaint and notify
 * only on a real change.
 */
#include "core/editor/Utv4StatusThumbnail.h"

#include "core/editor/StateIconItems.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tv {

namespace {

// The pictures of the four states; the irrelevant one is empty.
const std::array<QImage, 4> &StateSources()
{
    static const std::array<QImage, 4> sources = [] {
        std::array<QImage, 4> s;
        const QList<QIcon> icons = StateImageList();
        // Slot 0 is left null and icon i goes to slot i + 1. With a list of two icons, slots 1 and
        // 2 are filled and slot 3 stays null, which RenderIcon turns into a transparent picture.
        for (int i = 0; i < 3 && i < icons.size(); ++i) {
            const QIcon &icon = icons.at(i);
            const QList<QSize> sizes = icon.availableSizes();
            const QSize largest = sizes.isEmpty() ? QSize(16, 16) : sizes.last();
            s[size_t(i + 1)] = icon.pixmap(largest).toImage();
        }
        return s;
    }();
    return sources;
}

// Long enough to count as "until the mouse leaves".
constexpr int HintStaysMs = 24 * 60 * 60 * 1000;

} // namespace

QImage RenderIcon(const QImage &Source, const QSize &Size)
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (Source.isNull() || Size.isEmpty())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    // The source is stretched to Size in both directions, so one that is not square would be
    // distorted in a square widget.
    p.drawImage(QRect(QPoint(0, 0), Size), Source.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return image;
}

TtvStatusThumbnail::TtvStatusThumbnail(QWidget *Parent) : QWidget(Parent)
{
    resize(32, 32);
    setAttribute(Qt::WA_Hover);
}

void TtvStatusThumbnail::SetTVStateAndHint(TtvState State, const QString &Hint)
{
    bool changed = false;
    if (State != FTVState) {
        FTVState = State;
        update();
        changed = true;
    }
    if (Hint != toolTip()) {
        setToolTip(Hint);
        changed = true;
    }
    // Fires once even when both state and hint have changed, and after both are stored, so the
    // receiver sees the new pair.
    if (changed && FOnAfterStatusChange)
        FOnAfterStatusChange(this);
}

void TtvStatusThumbnail::SetTVState(TtvState Value)
{
    if (Value == FTVState)
        return;
    FTVState = Value;
    update();
    if (FOnAfterStatusChange)
        FOnAfterStatusChange(this);
}

void TtvStatusThumbnail::RenderBitmaps()
{
    const std::array<QImage, 4> &sources = StateSources();
    for (size_t i = 0; i < sources.size(); ++i)
        FRenderedBitmaps[i] = RenderIcon(sources[i], size());
    FRenderedSize = size();
}

void TtvStatusThumbnail::paintEvent(QPaintEvent *)
{
    // FRenderedSize starts as an invalid size, so the first paint always renders. The check stands
    // before the early return, which keeps the pictures current even while nothing is drawn.
    if (size() != FRenderedSize)
        RenderBitmaps();
    if (FTVState == tvsIrrelevant)
        return;
    QPainter p(this);
    p.drawImage(0, 0, FRenderedBitmaps[size_t(FTVState)]);
}

void TtvStatusThumbnail::enterEvent(QEnterEvent *Event)
{
    // The hint shows at once and stays until the mouse leaves.
    if (!toolTip().isEmpty())
        QToolTip::showText(Event->globalPosition().toPoint(), toolTip(), this, rect(), HintStaysMs);
    QWidget::enterEvent(Event);
}

void TtvStatusThumbnail::leaveEvent(QEvent *Event)
{
    // Needed because the hint was given a day to stay and would not time out by itself.
    QToolTip::hideText();
    QWidget::leaveEvent(Event);
}

bool TtvStatusThumbnail::event(QEvent *Event)
{
    if (Event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(Event);
        if (!toolTip().isEmpty())
            QToolTip::showText(help->globalPos(), toolTip(), this, rect(), HintStaysMs);
        // Reported as handled even without a hint, so that QWidget does not show the tip with its
        // own shorter duration.
        return true;
    }
    return QWidget::event(Event);
}

} // namespace tv
