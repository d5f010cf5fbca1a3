/*
 * A one-line label that appears when the SaveReminderDue callback says so and hides otherwise,
 * passing left clicks to the window.
 */
#include "shell/UMainWindowPeriphery.h"

#include <QMouseEvent>

namespace tv::shell {

TTopInfoPanel::TTopInfoPanel(QWidget *Parent) : QLabel(Parent)
{
    setObjectName(QStringLiteral("pnlTopInfoPanel"));
    setFixedHeight(22);
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // Without this the palette colour set for the reminder would not be painted behind the text.
    setAutoFillBackground(true);
    hide();
}

void TTopInfoPanel::Refresh()
{
    if (SaveReminderDue && SaveReminderDue())
        ShowSaveReminderPanel();
    else
        hide();
}

void TTopInfoPanel::ShowSaveReminderPanel()
{
    setText(QStringLiteral("Javasolt a készülő dokumentum rendszeres mentése."));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ReminderColour());
    setPalette(pal);
    setCursor(Qt::ArrowCursor);
    show();
}

void TTopInfoPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    QLabel::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && isVisible() && OnSaveWarningClick) {
        OnSaveWarningClick();
        // Asks again at once, because the click may have put the reminder off.
        Refresh();
    }
}

} // namespace tv::shell
