/*
 * Sets up the shared window and its two buttons and controls how it opens and closes. The first
 * showEvent centres the window and calls FormShow; a click on OK reaches the virtual Button1Click,
 * and RunModal turns the dialog's result into mrOk or mrCancel. A derived dialog has to enable
 * Button1 itself.
 */
#include "templates/view/Utv4TemplateForm.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "request/view/Utv4PersonPicker.h"
#include "templates/UTemplateServices.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::templates {

TtvTemplateForm::TtvTemplateForm(QWidget *Parent, const QString &Caption, int ClientWidth, int ClientHeight)
    : QDialog(Parent, Qt::Tool)
{
    setWindowTitle(Caption);
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f(u"Tahoma"_s);
    f.setPixelSize(11);
    setFont(f);
    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    // In a 621 by 500 window OK starts at 455 and Mégse at 538, both at height 469, with 8 pixels
    // between them.
    Button1->setGeometry(ClientWidth - 2 * 83, ClientHeight - 31, 75, 25);
    Button2 = new QPushButton(u"Mégse"_s, this);
    Button2->setObjectName(u"Button2"_s);
    Button2->setGeometry(ClientWidth - 83, ClientHeight - 31, 75, 25);
    GuardedConnect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

QFont TtvTemplateForm::CaptionFont()
{
    QFont f(u"Arial"_s);
    f.setPixelSize(16);
    f.setItalic(true);
    return f;
}

int TtvTemplateForm::RunModal()
{
    return DialogService().Exec(*this) == QDialog::Accepted ? mrOk : mrCancel;
}

void TtvTemplateForm::showEvent(QShowEvent *Event)
{
    if (!FShown) {
        // Set before FormShow runs, so a FormShow that throws is not repeated at the next show.
        FShown = true;
        request::CentreOnMainWindow(this);
        // An exception must not escape into Qt's event handling; it is reported here and the
        // dialog still opens.
        try {
            FormShow();
        } catch (...) {
            ReportCurrentException();
        }
    }
    QDialog::showEvent(Event);
}

void TtvTemplateForm::Button1Click()
{
    accept();
}

} // namespace tv::templates
