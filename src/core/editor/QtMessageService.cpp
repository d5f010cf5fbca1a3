#include "core/editor/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace tv {

namespace {

QMessageBox::Icon BoxIcon(TMessageIcon icon)
{
    switch (icon) {
    case miError: return QMessageBox::Critical;
    case miQuestion: return QMessageBox::Question;
    case miInformation: return QMessageBox::Information;
    case miWarning: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(TMessageButtons buttons)
{
    switch (buttons) {
    case mbOK: return QMessageBox::Ok;
    case mbYesNo: return QMessageBox::Yes | QMessageBox::No;
    case mbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case mbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ToStandard(int button)
{
    switch (button) {
    case idOK: return QMessageBox::Ok;
    case idCancel: return QMessageBox::Cancel;
    case idYes: return QMessageBox::Yes;
    case idNo: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

int FromStandard(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return idOK;
    case QMessageBox::Cancel: return idCancel;
    case QMessageBox::Yes: return idYes;
    case QMessageBox::No: return idNo;
    default: return 0;
    }
}

} // namespace

int TQtMessageService::ShowMessageBox(const QString &caption, const QString &text, TMessageIcon icon,
                                      TMessageButtons buttons, int defaultButton)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(BoxIcon(icon), caption, shown, BoxButtons(buttons), QApplication::activeWindow());
    // The texts carry names and file names typed by users: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const QMessageBox::StandardButton def = ToStandard(defaultButton);
    if (box.button(def))
        box.setDefaultButton(def);
    // Escape answers Cancel where there is one, No on a Yes/No box, OK on an OK box.
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    const int result = clicked ? FromStandard(box.standardButton(clicked)) : 0;
    if (result != 0)
        return result;
    // Closed without an answer: the way out the box offers.
    return buttons == mbOK ? idOK : buttons == mbYesNo ? idNo : idCancel;
}

} // namespace tv
