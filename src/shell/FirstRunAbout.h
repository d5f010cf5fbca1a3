#pragma once

// The welcome window shown at start: a frameless picture with the program's version,
// the service's address, a close picture and the box that keeps it coming.

#include <QDialog>

class QCheckBox;
class QLabel;

namespace tv::shell {

class TfrmFirstRunAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFirstRunAbout(QWidget *Owner = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    // While ticked the window is shown at every start.
    QCheckBox *CheckBox1 = nullptr;

    void Image2Click();
    void LinkClick(QObject *Sender);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FormCreate();
};

} // namespace tv::shell
