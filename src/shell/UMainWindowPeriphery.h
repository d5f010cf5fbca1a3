#pragma once

// Pieces of the main window kept apart from it: the information panel under the tool
// bar, which shows the save reminder of an open request.

#include <QLabel>

#include <functional>

namespace tv::shell {

// The main window's pnlTopInfoPanel: hidden unless the reminder is due; shown and
// hidden at once.
class TTopInfoPanel : public QLabel
{
    Q_OBJECT

public:
    explicit TTopInfoPanel(QWidget *Parent = nullptr);

    // Whether a request view is open and its reminder is in its shown state.
    std::function<bool()> SaveReminderDue;
    // The click while the reminder shows (the request view puts it off).
    std::function<void()> OnSaveWarningClick;

    // RefreshInfoPanel: shows or hides the reminder.
    void Refresh();
    void ShowSaveReminderPanel();

    static QColor ReminderColour() { return QColor(255, 251, 211); }

protected:
    void mouseReleaseEvent(QMouseEvent *Event) override;
};

} // namespace tv::shell
