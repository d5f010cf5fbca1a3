#pragma once

// The data-protection notice about the client base, shown at start-up until the user
// unticks its box; the main window reads CheckBox1 after the run.

#include <QDialog>

class QCheckBox;
class QLabel;

namespace tv {

class TfrmClientBaseWarning : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmClientBaseWarning(QWidget *Parent = nullptr);

    QLabel *Image1 = nullptr; // header picture
    QLabel *Image2 = nullptr; // close picture
    QLabel *Image3 = nullptr; // footer picture
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QCheckBox *CheckBox1 = nullptr;

    void Image2Click();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};

} // namespace tv
