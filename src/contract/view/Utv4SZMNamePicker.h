#pragma once

// The name pickers of the model-contract editor: modal tool windows that choose a name
// the contract already holds, or take a new one typed by the user. The complex picker
// also asks, for a firm, which natural person acts for it and in which office.

#include "contract/view/UNameSelector.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tv::contract::view {

class TtvNamePickerBase : public QDialog
{
    Q_OBJECT

public:
    explicit TtvNamePickerBase(QWidget *Parent = nullptr);

    QFrame *pnlTop = nullptr;
    TfmeNameSelector *fmeMixedNameSelector = nullptr;
    QFrame *pnlBottom = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    virtual bool CanAccept() const;
    // The text the calling field receives after OK.
    virtual QString ResultText() const;
    void UpdateOKButton();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    bool FCentred = false;
};

class TtvSimpleNamePicker : public TtvNamePickerBase
{
    Q_OBJECT

public:
    explicit TtvSimpleNamePicker(QWidget *Parent = nullptr);
};

class TtvComplexNamePicker : public TtvNamePickerBase
{
    Q_OBJECT

public:
    explicit TtvComplexNamePicker(QWidget *Parent = nullptr);

    QFrame *pnlPersonSelector = nullptr;
    QGroupBox *gbxPersonSelector = nullptr;
    QLabel *lblDelegatesRole = nullptr;
    QComboBox *cbxDelegatesRole = nullptr;
    TfmeNameSelector *fmePersonNameSelector = nullptr;

    // The offices a firm's representative may hold, after an empty first line.
    static const QStringList &DelegatesRoles();

    bool CanAccept() const override;
    // Firm + " " + office + " képviseletében " + person while the person panel is
    // enabled; the chosen name otherwise.
    QString ResultText() const override;
    bool PersonPanelEnabled() const;

private:
    void UpdatePersonPanel();
    void MixedChoice();
};

// Fills a complex picker for a field of Document: the mixed names (a Bt's or Kkt's
// members only, else the client base and the whole contract) and the natural persons.
void FillComplexNamePicker(TtvComplexNamePicker &Picker, const IXMLDocument &Document);
// Runs the complex picker for Memo's field through the dialog service; true and Name
// filled on OK.
bool PickComplexName(QWidget *Memo, QString &Name);
// Runs the simple picker over the contract's members for Memo's field; true and Name
// filled on OK.
bool PickSimpleMemberName(QWidget *Memo, QString &Name);
// Makes the "Név:" buttons open their pickers: the signing rows' the complex one, the
// share and vote rows' the simple one over the members.
void InstallSZMNamePickers();

} // namespace tv::contract::view
