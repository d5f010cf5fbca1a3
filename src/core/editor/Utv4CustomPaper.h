#pragma once

// A scroll area that draws one long white paper with a soft shadow on a grey ground and
// scrolls over it itself: the ranges come from the paper's logical size, never from a
// widget as tall as the paper, and only the visible part of the paper is painted.

#include "core/model/Utv4Intf.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QMetaObject>
#include <QRect>

namespace tv {

// The free space around the paper inside the scroll area; a change is announced.
class TClearance
{
public:
    TNotifyEvent FOnChange;

    int Right() const { return FRight; }
    int Bottom() const { return FBottom; }
    int Top() const { return FTop; }
    int Left() const { return FLeft; }
    void SetRight(int Value) { Set(FRight, Value); }
    void SetBottom(int Value) { Set(FBottom, Value); }
    void SetTop(int Value) { Set(FTop, Value); }
    void SetLeft(int Value) { Set(FLeft, Value); }

private:
    void Set(int &Field, int Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        if (FOnChange)
            FOnChange(nullptr);
    }

    int FRight = 4;
    int FBottom = 4;
    int FTop = 4;
    int FLeft = 4;
};

class TtvCustomPaper : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TtvCustomPaper(QWidget *AOwner = nullptr);
    ~TtvCustomPaper() override;

    // --- the nested update lock: painting is off while it is held; releasing the last
    // lock runs the display update and repaints once.
    void DisableUpdate();
    void EnableUpdate();
    bool UpdateEnabled() const { return FUpdateCount < 1; }
    int UpdateCount() const { return FUpdateCount; }

    void InitDisplay();
    // Scrolls so that an edge of the control that is out of view lands in the middle.
    virtual void ScrollInView(QWidget *Control);
    // Run when a control inside the paper takes the focus; a control taken with the
    // mouse, or given the focus back from another window, is not scrolled sideways.
    virtual void AutoScrollInView(QWidget *Control);
    void VertScrollBy(int Delta);
    void HorzScrollBy(int Delta);
    // The display update; nothing here, the request paper places its frames.
    virtual void UpdateDisplay() {}

    TClearance &PaperClearance() { return FPaperClearance; }
    const TClearance &PaperClearance() const { return FPaperClearance; }
    int PaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(int Value);
    int PaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(int Value);
    int ShadowDepth() const { return FShadowDepth; }
    QColor PaperColor() const { return FPaperColor; }
    void SetPaperColor(const QColor &Value);
    // The box's own colour, of which the shadows are shades.
    QColor Color() const;

    // Scroll positions as the bars report them (0 while a bar is hidden).
    int VScrollPosition() const;
    int HScrollPosition() const;
    // Where the paper shape and shadow i are painted, in viewport coordinates.
    QRect PaperShapeRect() const { return FPaperRect; }
    QRect ShadowRect(int Index) const;
    QColor ShadowColor(int Index) const;
    // The shade of shadow i of n: darkest next to the paper.
    static int ShadowFactor(int Index, int Count);

    const TNotifyEvent &OnVScroll() const { return FOnVScroll; }
    void SetOnVScroll(TNotifyEvent Value) { FOnVScroll = std::move(Value); }
    const TNotifyEvent &OnHScroll() const { return FOnHScroll; }
    void SetOnHScroll(TNotifyEvent Value) { FOnHScroll = std::move(Value); }
    const TNotifyEvent &OnAutoScrollInView() const { return FOnAutoScrollInView; }
    void SetOnAutoScrollInView(TNotifyEvent Value) { FOnAutoScrollInView = std::move(Value); }

protected:
    // Called first by a destructor: from then on the paper neither follows the focus nor
    // updates its display, whatever the frames going away do.
    void BeginDestroy();
    bool Destroying() const { return FDestroying; }
    void SizePaperShape();
    void PlacePaper();
    void UpdateScrollRanges();
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void FocusChanged(QWidget *Old, QWidget *Now);

    TNotifyEvent FOnVScroll;
    TNotifyEvent FOnHScroll;
    TNotifyEvent FOnAutoScrollInView;
    int FShadowDepth = 5;
    QColor FPaperColor{255, 255, 255};
    TClearance FPaperClearance;
    int FPaperHeight = 5;
    int FPaperWidth = 817;
    int FUpdateCount = 0;
    QRect FPaperRect{4, 4, 0, 0};
    bool FInScrollInView = false;
    bool FScrolling = false;
    bool FDestroying = false;
    bool FKeepHorizontalPosition = false;
    QMetaObject::Connection FFocusChangeNotification;
};

// Holds the update lock of a paper for a scope.
class TPaperUpdateLock
{
public:
    explicit TPaperUpdateLock(TtvCustomPaper &Paper) : FPaper(Paper) { FPaper.DisableUpdate(); }
    ~TPaperUpdateLock() { FPaper.EnableUpdate(); }
    TPaperUpdateLock(const TPaperUpdateLock &) = delete;
    TPaperUpdateLock &operator=(const TPaperUpdateLock &) = delete;

private:
    TtvCustomPaper &FPaper;
};

} // namespace tv
