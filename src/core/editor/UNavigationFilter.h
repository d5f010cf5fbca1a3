#pragma once

// The keyboard and wheel navigation of an editor's view, filtered from the whole
// application while the view is the current page: the page keys act on release and
// scroll the paper, Ctrl+Home and Ctrl+End go to its ends, a typed character brings the
// focused control into view, and the wheel scrolls what lies under the mouse (the paper,
// or the chapter list).

#include <QObject>

#include <functional>

class QAbstractScrollArea;
class QEvent;
class QTreeWidget;
class QWidget;

namespace tv {

class TtvNavigationFilter final : public QObject
{
public:
    using TScrollInView = std::function<void(QWidget *Control)>;

    // A wheel notch (120 units of angle) scrolls the paper by -delta * WheelNumerator /
    // WheelDenominator pixels. ScrollInView brings a control of the paper into view.
    TtvNavigationFilter(QWidget *View, QAbstractScrollArea *Paper, QTreeWidget *List, int WheelNumerator,
                        int WheelDenominator, TScrollInView ScrollInView);
    ~TtvNavigationFilter() override;

    // Installs the filter on the application, or takes it away.
    void SetAttached(bool Attach);
    bool Attached() const { return FAttached; }
    // Whether the view's main window is the active one; without a query the view asks
    // whether its main window (or its own window) is active.
    void SetMainWindowActiveQuery(std::function<bool()> Query) { FMainWindowActive = std::move(Query); }
    // True while keys and the wheel are not the view's: a combo box or a memo that keeps
    // its keys (Tag 255) has the focus, or another window is active.
    bool EventsIgnored() const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool HandleWheel(QObject *Watched, QEvent *Event);
    bool HandleKeyRelease(QEvent *Event);
    void VertScrollBy(int Delta) const;
    void HorzScrollBy(int Delta) const;

    QWidget *FView;
    QAbstractScrollArea *FPaper;
    QTreeWidget *FList;
    int FWheelNumerator;
    int FWheelDenominator;
    TScrollInView FScrollInView;
    std::function<bool()> FMainWindowActive;
    bool FAttached = false;
};

} // namespace tv
