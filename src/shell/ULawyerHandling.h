#pragma once

// The legal-representative profiles: kept under "Ügyvédek" of the settings document and
// added, edited, deleted and chosen in one dialog. One dialog lives for the whole run; it
// also holds the current representative, whose data its fields show after every use.

#include "platform/xml/XMLDoc.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tv::request {
class TJogiKépviselőAdatai;
}

namespace tv::shell {

enum TFrmMode : int { fmEdit, fmAdd, fmDelete, fmApply };

class TFrmLawyerHandling : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmLawyerHandling(QWidget *PopupParent = nullptr);
    ~TFrmLawyerHandling() override;

    // Sets the mode and shows the dialog modally; the dialog's result.
    int ShowModalInMode(TFrmMode Mode);
    // What showing the dialog does before it runs (tests drive an unmodal dialog after it).
    void PrepareShow();

    TFrmMode Mode() const { return FMode; }
    void SetMode(TFrmMode Mode);

    // Rebuilds the list from the settings; a sole stored profile becomes current.
    void RefreshCbLawyers();
    // The entry's caption: "Neve", numbered when another profile has the same name.
    static QString LawyerCaption(const IXMLNode &Lawyer);
    bool RequiredFieldsFilled() const;

    // The current profile's element; null when none is current.
    IXMLNode XMLNode() const { return FXMLNode; }
    QString LawyerName() const;
    QString KASZ() const;
    QString Town() const;
    // Postal code, town, street and house number, one blank between those that are there.
    QString Address() const;

    // The current owner's "EgyéniBeállítások" (of "ÜresÜgyvéd" while none is current).
    IXMLNode PersonalSettingsNode();
    bool DontShowInspectionWarning();
    void SetDontShowInspectionWarning(bool Value);

    // Copies the fields into a request's representative; nothing happens without one.
    void WriteLawyerToDocumentsNode(request::TJogiKépviselőAdatai *Handler) const;

    // A choice in the main window's own list: select mode, that entry, OK, and the close
    // handler only (the checks of the dialog's own OK are not run).
    void ApplyFromList(int Index);

    QComboBox *CbLawyers() const { return FCbLawyers; }
    QPushButton *BtnOK() const { return FBtnOK; }
    QPushButton *BtnCancel() const { return FBtnCancel; }
    QGroupBox *GbData() const { return FGbData; }
    // The text fields by their element: "Neve", "MunkáltatóNeve", "Irányítószám", "Város",
    // "Utca", "Házszám", "Épület", "Lépcsőház", "Emelet", "Ajtó", "Email", "Telefon",
    // "KamaraiAzonosítóSzám".
    QLineEdit *Field(const QString &Element) const;

public Q_SLOTS:
    void done(int Result) override;

private:
    void BuildLayout();
    void CbLawyersChange();
    void SetFieldsReadOnly(bool ReadOnly);
    void ClearFields();
    void LoadFields(const IXMLNode &Lawyer);
    void StoreFields(const IXMLNode &Lawyer) const;
    IXMLNode ChosenLawyer() const;
    // The checks of OK; false keeps the dialog open. In add mode also appends the profile.
    bool CheckAndAdd();
    // The close handler: false keeps the dialog open (a refused deletion).
    bool CloseHandler(bool Ok);

    TFrmMode FMode = fmEdit;
    IXMLNode FXMLNode;
    bool FEditUnlocked = false;
    QComboBox *FCbLawyers = nullptr;
    QGroupBox *FGbData = nullptr;
    QPushButton *FBtnOK = nullptr;
    QPushButton *FBtnCancel = nullptr;
    QList<std::pair<QString, QLineEdit *>> FFields;
    QList<IXMLNode> FEntries; // the element of each list entry, in list order
};

// The "Ügyvédek" element of the settings, found or created; null without settings.
IXMLNode LawyersNode();

} // namespace tv::shell
