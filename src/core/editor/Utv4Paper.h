#pragma once

// The request paper: one reference for every band of the request, and live frames from
// its own pool only for the bands within a screen above and below the view, plus the
// focused band and its two neighbours. A request of hundreds of sections stays
// responsive because the rest exists only as references.

#include "core/editor/UStripePool.h"
#include "core/editor/UStripeReferenceList.h"
#include "core/editor/Utv4CustomPaper.h"

#include <QList>
#include <QMargins>
#include <QPointer>

namespace tv {

class TtvPaper : public TtvCustomPaper
{
    Q_OBJECT

public:
    // What the display updates did since the counters were last reset.
    struct TDisplayCounters
    {
        int Visited = 0;    // references looked at
        int FramesBound = 0; // frames taken for a band and bound
    };

    // A reference that has no place on a paper.
    static constexpr int NoPosition = -2147483646;

    explicit TtvPaper(QWidget *AOwner = nullptr);
    ~TtvPaper() override;

    TStripeReference *AppendStripeReferenceOfClass(TtvStripeClass StripeClass, ItvXMLHandlerComponent *NodeHandler,
                                                   bool Undisplay);
    TStripeReference *InsertStripeReferenceOfClassAfter(TtvStripeClass StripeClass, TStripeReference *After,
                                                        ItvXMLHandlerComponent *NodeHandler, bool Undisplay);
    TtvStripe *AppendStripeOfClass(TtvStripeClass StripeClass, ItvXMLHandlerComponent *NodeHandler, bool Undisplay);
    int AppendStripe(TtvStripe *Stripe, bool Undisplay);
    TtvStripe *InsertStripeOfClassAfter(TtvStripeClass StripeClass, TStripeReference *After,
                                        ItvXMLHandlerComponent *NodeHandler, bool Undisplay);
    TtvStripe *InsertStripeOfClassAfter(TtvStripeClass StripeClass, TtvStripe *After,
                                        ItvXMLHandlerComponent *NodeHandler);
    // The caller frees or returns a frame still attached to the reference first.
    void RemoveStripeReference(TStripeReference *Reference);
    void Clear();
    void AutoAdjustPaperSize();
    int TotalStripeHeight() const;

    int DisplayedTopPositionOf(const TStripeReference *Reference) const;
    int DisplayedBottomPositionOf(const TStripeReference *Reference) const;
    int DisplayedLeftPositionOf(const TStripeReference *Reference) const;
    int DisplayedRightPositionOf(const TStripeReference *Reference) const;

    void UpdateDisplay() override;

    const QMargins &Padding() const { return FPadding; }
    void SetPadding(const QMargins &Value) { FPadding = Value; }

    TFocusedStripeReferences &FocusedStripeReferences() { return FFocusedStripeReferences; }
    TStripeReferenceList &StripeReferenceList() { return FStripeReferenceList; }
    TStripePool &StripePool() { return FStripePool; }
    const QList<TStripeReference *> &DisplayedStripeReferences() const { return FDisplayed; }

    const TDisplayCounters &DisplayCounters() const { return FCounters; }
    void ResetDisplayCounters() { FCounters = TDisplayCounters(); }

    // The index of the reference itself (not merely of one at the same top), or -1.
    int IndexOfReference(const TStripeReference *Reference) const;
    // Frames the pool keeps shown out of sight for the next bands of their classes.
    int SpareFrameCount() const { return int(FSpare.size()); }
    // The frames in the tab order the paper last linked, top to bottom.
    QList<TtvStripe *> TabOrder() const;

protected:
    // Tab and Backtab see no spare frame.
    bool focusNextPrevChild(bool Next) override;

private:
    TtvStripe *TakeStripe(TtvStripeClass StripeClass, ItvXMLHandlerComponent *NodeHandler);
    TStripeReference *NewReference(TtvStripe *Stripe);
    // HideLater: the frame stays shown until the end of the display update (FLeaving).
    void Undisplay(TStripeReference *Reference, bool HideLater = false);
    int FirstOfDisplayWindow();
    void StripeReceivedFocus(QObject *Sender);
    void StripeLostFocus(QObject *Sender);
    void StripeAlignment(QObject *Sender);
    // A frame no band took: kept shown out of sight, or hidden.
    void Spare(TtvStripe *Stripe);
    void HideSpareFrames();
    // One pass of the display update.
    void DisplayPass();
    // Re-stacks the bands below a displayed band whose height changed unreported.
    void RestackChangedBands(const QList<TStripeReference *> &Displayed);

    // A frame that changes its height at every pass (it should not) stops the passes here.
    static constexpr int MaxDisplayPasses = 8;

    TFocusedStripeReferences FFocusedStripeReferences;
    TStripeReferenceList FStripeReferenceList;
    TStripePool FStripePool;
    QList<TStripeReference *> FDisplayed;
    // Frames the pool frees read as none.
    QList<QPointer<TtvStripe>> FTabOrder;
    QList<QPointer<TtvStripe>> FLeaving;
    QList<QPointer<TtvStripe>> FSpare;
    QMargins FPadding{0, 0, 0, 0};
    TDisplayCounters FCounters;
    bool FInDisplayUpdate = false;
    bool FDisplayAgain = false;
};

} // namespace tv
