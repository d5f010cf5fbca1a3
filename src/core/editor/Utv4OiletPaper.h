#pragma once

// The paper of the model-contract and founding-document views: every band is a real,
// permanently bound stripe, stacked top to bottom; only the bands far off screen are
// hidden, which keeps painting and layout cheap.

#include "core/editor/Utv4Stripe.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QScrollArea>

namespace tv {

class TOiletPaper;

// A plain rectangle: the visible paper and the invisible border around it.
class TOiletPaperShape : public QWidget
{
public:
    TOiletPaperShape(QWidget *Parent, bool Visible);

    bool Outlined() const { return FVisible; }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    bool FVisible;
};

// Each stripe remembers its unscrolled paper top in its "Tag" property once aligned
// (0: never aligned).
class TOiletPaper : public QScrollArea, public IRealStripePaper
{
    Q_OBJECT

public:
    explicit TOiletPaper(QWidget *AOwner = nullptr);
    ~TOiletPaper() override;

    // Stripes are children of this surface (the scroll area's viewport).
    QWidget *Surface() const;

    void AddStripe(TtvStripe *Stripe);
    void AddStripeAfter(TtvStripe *Stripe, TtvStripe *After);
    void ExtractStripe(TtvStripe *Stripe);
    void AlignPaper() override;
    void DisableAlignment() { FAlignmentEnabled = false; }
    void EnableAlignment() { FAlignmentEnabled = true; }
    void RepairStripePosition();
    void ForceRepairStripePosition() override;
    void SetVScrollPos(int Position);
    // Visibility is RepairStripePosition's alone.
    void MakeAllStripesVisible() {}

    const QList<TtvStripe *> &Stripes() const { return FStripes; }
    int BorderAroundPaper() const { return FBorderAroundPaper; }
    virtual void SetBorderAroundPaper(int Value);
    virtual int GetPaperWidth() const;
    virtual void SetPaperWidth(int Value);
    int PaperWidth() const { return GetPaperWidth(); }
    bool AlignmentEnabled() const { return FAlignmentEnabled; }
    int MaxStripeHeight() const { return FMaxStripeHeight; }
    const QMargins &Padding() const { return FPadding; }
    TOiletPaperShape *Border() const { return FBorder; }
    TOiletPaperShape *Paper() const { return FPaper; }
    // Vertical scroll position as the bar reports it: 0 while there is nothing to scroll.
    int VScrollPosition() const;

protected:
    virtual void SizeBorder();
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *Event) override;

private slots:
    void StripeDestroyed(QObject *Stripe);

private:
    void TakeStripe(TtvStripe *Stripe);
    void UpdateScrollRanges();
    int ScreenHeight() const;

    QList<TtvStripe *> FStripes;
    // The object of each stripe taken, as the stripe was while it lived: the destroyed()
    // signal hands over an object already torn down to QObject, which must not be cast.
    QHash<const QObject *, TtvStripe *> FStripeObjects;
    int FBorderAroundPaper = 4;
    bool FAlignmentEnabled = true;
    int FMaxStripeHeight = 2000;
    TOiletPaperShape *FBorder = nullptr;
    int FPreviousVScrollPosition = -1;
    TOiletPaperShape *FPaper = nullptr;
    QMargins FPadding{60, 60, 60, 60};
};

} // namespace tv
