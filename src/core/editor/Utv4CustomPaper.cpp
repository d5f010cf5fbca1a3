#include "core/editor/Utv4CustomPaper.h"

#include "core/editor/UPaintStyle.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tv {

TtvCustomPaper::TtvCustomPaper(QWidget *AOwner) : QAbstractScrollArea(AOwner)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One wheel notch moves three steps: 60 pixels.
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    // Every scroll repaints the bars; their grooves are copied, not painted anew.
    UsePaintStyle(verticalScrollBar());
    UsePaintStyle(horizontalScrollBar());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    // The paper paints every pixel of the view itself, so a scroll can move its pixels.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    FPaperClearance.FOnChange = [this](QObject *) {
        UpdateScrollRanges();
        PlacePaper();
        viewport()->update();
    };
    if (qApp)
        FFocusChangeNotification = connect(qApp, &QApplication::focusChanged, this, &TtvCustomPaper::FocusChanged);
    InitDisplay();
}

TtvCustomPaper::~TtvCustomPaper()
{
    BeginDestroy();
}

void TtvCustomPaper::BeginDestroy()
{
    FDestroying = true;
    disconnect(FFocusChangeNotification);
    FPaperClearance.FOnChange = nullptr;
}

// ---------------------------------------------------------------------------------
// Update lock

void TtvCustomPaper::DisableUpdate()
{
    if (FUpdateCount == 0)
        setUpdatesEnabled(false);
    ++FUpdateCount;
}

void TtvCustomPaper::EnableUpdate()
{
    if (FUpdateCount <= 0)
        return;
    --FUpdateCount;
    if (FUpdateCount > 0)
        return;
    UpdateDisplay();
    setUpdatesEnabled(true);
    viewport()->update();
}

void TtvCustomPaper::InitDisplay()
{
    TPaperUpdateLock lock(*this);
    UpdateScrollRanges();
    SizePaperShape();
    PlacePaper();
}

// ---------------------------------------------------------------------------------
// Geometry

QColor TtvCustomPaper::Color() const
{
    return palette().color(QPalette::Window);
}

void TtvCustomPaper::SetPaperColor(const QColor &Value)
{
    FPaperColor = Value;
    viewport()->update();
}

int TtvCustomPaper::ShadowFactor(int Index, int Count)
{
    if (Count <= 0)
        return 0;
    const double q = std::sqrt(double(Index) / double(Count));
    if (Index <= Count / 2)
        return int(std::trunc(q * 127)) + 128;
    return (int(std::trunc(q * 63)) + 192) % 256;
}

QColor TtvCustomPaper::ShadowColor(int Index) const
{
    const int f = ShadowFactor(Index, FShadowDepth);
    const QColor c = Color();
    return QColor(c.red() * f / 256, c.green() * f / 256, c.blue() * f / 256);
}

QRect TtvCustomPaper::ShadowRect(int Index) const
{
    return FPaperRect.translated(Index + 1, Index + 1);
}

int TtvCustomPaper::VScrollPosition() const
{
    const QScrollBar *bar = verticalScrollBar();
    return bar->maximum() > bar->minimum() ? bar->value() : 0;
}

int TtvCustomPaper::HScrollPosition() const
{
    const QScrollBar *bar = horizontalScrollBar();
    return bar->maximum() > bar->minimum() ? bar->value() : 0;
}

void TtvCustomPaper::SizePaperShape()
{
    const int sd = FShadowDepth;
    const QSize client = viewport()->size();
    int h = FPaperHeight >= sd + 2 ? FPaperHeight + 2 : sd + 2;
    h = std::min(h, client.height() + sd + 2);
    const int w = std::min(std::max(sd + 1, FPaperWidth), client.width() + sd + 1);
    FPaperRect.setSize(QSize(w, h));
}

namespace {

// One axis of the paper shape: its edge in view, or the shape covering the view.
int ShapeStart(int Clearance, int PaperSize, int ShadowDepth, int Client, int Position, bool BarVisible)
{
    const int a = Clearance + ShadowDepth;
    const int b = Clearance + PaperSize - Client;
    if (a > Position)
        return Clearance - Position;
    if (b <= Position)
        return b - ShadowDepth - (BarVisible ? Position : 0);
    return -ShadowDepth;
}

} // namespace

void TtvCustomPaper::PlacePaper()
{
    SizePaperShape();
    const QSize client = viewport()->size();
    const int top = ShapeStart(FPaperClearance.Top(), FPaperHeight, FShadowDepth, client.height(), VScrollPosition(),
                               verticalScrollBar()->maximum() > 0);
    const int left = ShapeStart(FPaperClearance.Left(), FPaperWidth, FShadowDepth, client.width(),
                                HScrollPosition(), horizontalScrollBar()->maximum() > 0);
    if (FPaperRect.topLeft() != QPoint(left, top)) {
        FPaperRect.moveTo(left, top);
        // A scroll moves the painted paper with the pixels; anything else repaints it.
        if (!FScrolling)
            viewport()->update();
    }
}

void TtvCustomPaper::UpdateScrollRanges()
{
    const QSize client = viewport()->size();
    QScrollBar *v = verticalScrollBar();
    const int vExtent = FPaperClearance.Top() + FPaperHeight + FShadowDepth + FPaperClearance.Bottom();
    v->setPageStep(client.height());
    v->setRange(0, vExtent <= client.height() ? 0 : vExtent - client.height());
    QScrollBar *h = horizontalScrollBar();
    const int hExtent = FPaperClearance.Left() + FPaperWidth + FShadowDepth + FPaperClearance.Right();
    h->setPageStep(client.width());
    h->setRange(0, hExtent <= client.width() ? 0 : hExtent - client.width());
}

void TtvCustomPaper::SetPaperHeight(int Value)
{
    if (Value == FPaperHeight)
        return;
    FPaperHeight = Value;
    UpdateScrollRanges();
    PlacePaper();
    viewport()->update();
}

void TtvCustomPaper::SetPaperWidth(int Value)
{
    if (Value == FPaperWidth)
        return;
    FPaperWidth = Value;
    UpdateScrollRanges();
    PlacePaper();
    viewport()->update();
}

// ---------------------------------------------------------------------------------
// Scrolling

void TtvCustomPaper::ScrollInView(QWidget *Control)
{
    if (!Control || !viewport()->isAncestorOf(Control))
        return;
    TPaperUpdateLock lock(*this);
    const QRect r(Control->mapTo(viewport(), QPoint(0, 0)), Control->size());
    const QSize client = viewport()->size();
    int dx = 0;
    if (r.left() < 0)
        dx = r.left() - client.width() / 2;
    else if (r.right() + 1 > client.width()) {
        const int right = r.width() > client.width() ? r.left() + client.width() : r.right() + 1;
        dx = right - client.width() / 2;
    }
    int dy = 0;
    if (r.top() < 0)
        dy = r.top() - client.height() / 2;
    else if (r.bottom() + 1 > client.height()) {
        const int bottom = r.height() > client.height() ? r.top() + client.height() : r.bottom() + 1;
        dy = bottom - client.height() / 2;
    }
    if (dx != 0 && !FKeepHorizontalPosition)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (dy != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    PlacePaper();
}

void TtvCustomPaper::AutoScrollInView(QWidget *Control)
{
    if (!Control || FInScrollInView || FDestroying)
        return;
    FInScrollInView = true;
    {
        TPaperUpdateLock lock(*this);
        ScrollInView(Control);
        PlacePaper();
    }
    FInScrollInView = false;
    if (FOnAutoScrollInView)
        FOnAutoScrollInView(this);
}

void TtvCustomPaper::FocusChanged(QWidget *Old, QWidget *Now)
{
    if (!Now || Now == viewport() || !viewport()->isAncestorOf(Now))
        return;
    // A control taken with the mouse lies where the user pointed, so it is in view at least
    // in part, and one that gets the focus back when a dialog closes was in view when it
    // lost it: scrolling either sideways would only move the paper under the user's eyes.
    const bool pointed = QApplication::mouseButtons().testFlag(Qt::LeftButton) && Now->underMouse();
    const bool returned = !Old || Old->window() != Now->window();
    const QScopedValueRollback keep(FKeepHorizontalPosition, pointed || returned);
    AutoScrollInView(Now);
}

void TtvCustomPaper::VertScrollBy(int Delta)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + Delta);
}

void TtvCustomPaper::HorzScrollBy(int Delta)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + Delta);
}

void TtvCustomPaper::scrollContentsBy(int dx, int dy)
{
    // The viewport's pixels and children move together and only the uncovered strip is
    // painted: the paper shape moves with the view, or covers it with a picture that is
    // the same in every row and column it spans.
    const QSize client = viewport()->size();
    const bool repaintAll = std::abs(dx) >= client.width() || std::abs(dy) >= client.height() || !updatesEnabled();
    if (repaintAll) {
        const QList<QWidget *> children = viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children)
            child->move(child->x() + dx, child->y() + dy);
        viewport()->update();
    } else
        viewport()->scroll(dx, dy);
    FScrolling = true;
    PlacePaper();
    FScrolling = false;
    UpdateDisplay();
    if (dx != 0 && FOnHScroll)
        FOnHScroll(this);
    if (dy != 0 && FOnVScroll)
        FOnVScroll(this);
}

void TtvCustomPaper::resizeEvent(QResizeEvent *Event)
{
    UpdateScrollRanges();
    PlacePaper();
    UpdateDisplay();
    QAbstractScrollArea::resizeEvent(Event);
}

// ---------------------------------------------------------------------------------
// Painting: the grey ground, the shadows from the lowest up, the paper on top.

void TtvCustomPaper::paintEvent(QPaintEvent *Event)
{
    QPainter p(viewport());
    // An opaque paper covers whatever lies under it: the ground and the shadows are
    // painted only around it, the shadows as the strips right of and below it.
    const bool opaque = FPaperColor.alpha() == 255;
    if (opaque) {
        for (const QRect &r : QRegion(Event->rect()).subtracted(QRegion(FPaperRect)))
            p.fillRect(r, Color());
    } else
        p.fillRect(Event->rect(), Color());
    for (int i = FShadowDepth - 1; i >= 0; --i) {
        const QColor c = ShadowColor(i);
        const QRect shadow = ShadowRect(i);
        if (opaque) {
            p.fillRect(QRect(FPaperRect.right() + 1, shadow.top(), i + 1, shadow.height()), c);
            p.fillRect(QRect(shadow.left(), FPaperRect.bottom() + 1, shadow.width(), i + 1), c);
        } else
            p.fillRect(shadow, c);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(FPaperColor);
    p.drawRect(FPaperRect.adjusted(0, 0, -1, -1));
}

} // namespace tv
