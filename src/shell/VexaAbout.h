#pragma once

// The about box: the version (a double click toggles the build time as its tooltip),
// the maker's notice, links to the service's site and error-report page, and the
// licence terms beside the program when they are there. Links go to the launcher.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace tv::shell {

class TfrmVexaAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVexaAbout(QWidget *Owner = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *Button1 = nullptr;

    void Label1DblClick();
    void Label3LinkClick(const QString &Link);
    void Label5LinkClick(const QString &Link);
    void Label7LinkClick(const QString &Link);

    // "Build " and the program file's time stamp; empty when it cannot be read.
    QString BuildHint() const { return FBuildHint; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FormCreate();
    QString FBuildHint;
    bool FShowHint = false;
};

// The main window's "&Névjegy": the about box, modal, with the program's version.
void ShowAboutBox(QWidget *MainWindow);

} // namespace tv::shell
