#include "core/editor/Utv4OiletPaper.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace tv {

namespace {

// The scroll area's viewport: the stripes' parent, through which a stripe that changed
// height reaches the paper.
class TOiletPaperSurface : public QWidget, public IRealStripePaper
{
public:
    explicit TOiletPaperSurface(TOiletPaper *Paper) : QWidget(nullptr), FPaper(Paper) {}
    void AlignPaper() override { FPaper->AlignPaper(); }
    void ForceRepairStripePosition() override { FPaper->ForceRepairStripePosition(); }

private:
    TOiletPaper *FPaper;
};

} // namespace

TOiletPaperShape::TOiletPaperShape(QWidget *Parent, bool Visible) : QWidget(Parent), FVisible(Visible)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !Visible);
}

void TOiletPaperShape::paintEvent(QPaintEvent *)
{
    if (!FVisible)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TOiletPaper::TOiletPaper(QWidget *AOwner) : QScrollArea(AOwner)
{
    setViewport(new TOiletPaperSurface(this));
    setFrameShape(QFrame::NoFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    resize(width(), 200);

    FBorder = new TOiletPaperShape(viewport(), false);
    FBorder->setObjectName(QStringLiteral("FBorder"));
    FBorder->move(0, 0);
    FPaper = new TOiletPaperShape(viewport(), true);
    FPaper->setObjectName(QStringLiteral("FPaper"));
    FPaper->setGeometry(FBorderAroundPaper, FBorderAroundPaper, 800, height() - 2 * FBorderAroundPaper);
    SizeBorder();
}

TOiletPaper::~TOiletPaper()
{
    // The stripes belong to their views: let them go before the surface frees its children.
    const QList<TtvStripe *> stripes = FStripes;
    for (TtvStripe *stripe : stripes) {
        disconnect(stripe, &QObject::destroyed, this, &TOiletPaper::StripeDestroyed);
        if (stripe->parentWidget() == viewport())
            stripe->setParent(nullptr);
    }
}

QWidget *TOiletPaper::Surface() const
{
    return viewport();
}

void TOiletPaper::TakeStripe(TtvStripe *Stripe)
{
    if (Stripe->parentWidget() != viewport())
        Stripe->setParent(viewport());
    FMaxStripeHeight = std::max(FMaxStripeHeight, Stripe->height());
    // The views own and free the stripes; a freed one must not stay in the list.
    FStripeObjects.insert(Stripe, Stripe);
    connect(Stripe, &QObject::destroyed, this, &TOiletPaper::StripeDestroyed, Qt::UniqueConnection);
}

void TOiletPaper::StripeDestroyed(QObject *Stripe)
{
    if (TtvStripe *stripe = FStripeObjects.take(Stripe))
        FStripes.removeAll(stripe);
}

void TOiletPaper::AddStripe(TtvStripe *Stripe)
{
    if (!Stripe)
        return;
    FStripes.append(Stripe);
    TakeStripe(Stripe);
}

void TOiletPaper::AddStripeAfter(TtvStripe *Stripe, TtvStripe *After)
{
    if (!Stripe)
        return;
    const int index = FStripes.indexOf(After);
    if (After && index >= 0)
        FStripes.insert(index + 1, Stripe);
    else
        FStripes.append(Stripe);
    TakeStripe(Stripe);
}

void TOiletPaper::ExtractStripe(TtvStripe *Stripe)
{
    FStripes.removeOne(Stripe);
    if (Stripe && !FStripes.contains(Stripe)) {
        disconnect(Stripe, &QObject::destroyed, this, &TOiletPaper::StripeDestroyed);
        FStripeObjects.remove(Stripe);
    }
}

void TOiletPaper::AlignPaper()
{
    if (!FAlignmentEnabled)
        return;
    // Moving the stripes paints nothing before the event loop runs again, and Qt merges
    // what they uncover into one repaint: switching the viewport's updates off and on here
    // would walk every control of the paper twice and repaint all of it at each alignment.
    const int x = FPadding.left() + FBorderAroundPaper;
    int y = FPadding.top() + FBorderAroundPaper;
    for (int i = 0; i < FStripes.size(); ++i) {
        TtvStripe *stripe = FStripes.at(i);
        if (i > 0 && stripe->AlignWithMargins())
            y += stripe->Margins().top();
        // A stripe never aligned before goes straight to its place; the others are
        // placed by the visibility repair from their remembered top.
        if (stripe->property("Tag").toInt() == 0)
            stripe->move(stripe->x(), y);
        stripe->setProperty("Tag", y);
        stripe->move(x - horizontalScrollBar()->value(), stripe->y());
        y += stripe->height();
        if (stripe->AlignWithMargins())
            y += stripe->Margins().bottom();
        FMaxStripeHeight = std::max(FMaxStripeHeight, stripe->height());
    }
    RepairStripePosition();
    FPaper->resize(FPaper->width(), FPadding.bottom() + y);
    SizeBorder();
}

int TOiletPaper::VScrollPosition() const
{
    return verticalScrollBar()->maximum() > verticalScrollBar()->minimum() ? verticalScrollBar()->value() : 0;
}

int TOiletPaper::ScreenHeight() const
{
    const QScreen *s = screen();
    return s ? s->geometry().height() : 0;
}

void TOiletPaper::RepairStripePosition()
{
    const int s = VScrollPosition();
    if (s == FPreviousVScrollPosition)
        return;
    const int h = ScreenHeight();
    const int m = FMaxStripeHeight;
    for (TtvStripe *stripe : std::as_const(FStripes)) {
        const int newTop = stripe->property("Tag").toInt() - s;
        const int top = stripe->y();
        if ((-m < newTop && newTop < h + m) || (-m < top && top < h + m)) {
            stripe->move(stripe->x(), newTop);
            stripe->setVisible(true);
        } else
            stripe->setVisible(false);
    }
    FPreviousVScrollPosition = s;
}

void TOiletPaper::ForceRepairStripePosition()
{
    FPreviousVScrollPosition = -1;
    RepairStripePosition();
}

void TOiletPaper::SetVScrollPos(int Position)
{
    verticalScrollBar()->setValue(Position);
    RepairStripePosition();
}

void TOiletPaper::SizeBorder()
{
    FBorder->resize(FPaper->width() + 2 * FBorderAroundPaper, FPaper->height() + 2 * FBorderAroundPaper);
    UpdateScrollRanges();
}

int TOiletPaper::GetPaperWidth() const
{
    return FPaper->width();
}

void TOiletPaper::SetBorderAroundPaper(int Value)
{
    if (Value == FBorderAroundPaper)
        return;
    FBorderAroundPaper = Value;
    FPaper->move(Value - horizontalScrollBar()->value(), Value - verticalScrollBar()->value());
    SizeBorder();
}

void TOiletPaper::SetPaperWidth(int Value)
{
    if (Value == FPaper->width())
        return;
    FPaper->resize(Value, FPaper->height());
    SizeBorder();
}

void TOiletPaper::UpdateScrollRanges()
{
    const QSize view = viewport()->size();
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setRange(0, std::max(0, FBorder->height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setRange(0, std::max(0, FBorder->width() - view.width()));
}

void TOiletPaper::scrollContentsBy(int dx, int dy)
{
    // The shapes move with the contents; the stripes move sideways with them but take
    // their tops from the visibility repair, from their remembered paper tops.
    const QList<QWidget *> children = viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        auto *asStripe = qobject_cast<TtvStripe *>(child);
        const bool stripe = asStripe && FStripes.contains(asStripe);
        child->move(child->x() + dx, child->y() + (stripe ? 0 : dy));
    }
    if (dy != 0)
        RepairStripePosition();
    viewport()->update();
}

void TOiletPaper::resizeEvent(QResizeEvent *Event)
{
    QScrollArea::resizeEvent(Event);
    UpdateScrollRanges();
}

} // namespace tv
