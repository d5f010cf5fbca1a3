#pragma once

// What the side-document dialogs share: a white tool window of a fixed client size in
// Tahoma, centred on the main window when it shows, run through the dialog service.

#include <QDialog>
#include <QFont>

class QPushButton;

namespace tv::templates {

class TtvTemplateForm : public QDialog
{
    Q_OBJECT

public:
    TtvTemplateForm(QWidget *Parent, const QString &Caption, int ClientWidth, int ClientHeight);

    QPushButton *Button1 = nullptr; // "OK", default, disabled at start
    QPushButton *Button2 = nullptr; // "Mégse"

protected:
    // Runs the dialog through the dialog service: mrOk when it was accepted, else mrCancel.
    int RunModal();
    void showEvent(QShowEvent *Event) override;
    // Called once, when the dialog first shows (after it was centred).
    virtual void FormShow() {}
    // OK's click; accepts unless overridden.
    virtual void Button1Click();

    // The captions' font: Arial, 16 pixels, italic.
    static QFont CaptionFont();

private:
    bool FShown = false;
};

} // namespace tv::templates
