#pragma once

// The dialogs with which the user adds, edits and deletes the entries of the client
// base: natural persons (TtvClientBaseForm) and firms (TtvClientBaseNTForm). A run ends
// with the base saved (the OK paths that close) or reloaded from its file (any other
// close), so a cancelled run leaves nothing behind, an appended entry included.

#include "core/editor/Utv4PickLines.h"

#include "platform/xml/XMLDoc.h"

#include <QDialog>

class QPushButton;

namespace tv {

class TtvEditWithList;
class TtvPanel;

// The entry panel the dialog embeds: the natural-person or the firm stripe, which reads
// an entry into its controls and writes them back by the pairs of its kind.
class ItvClientEntryPanel
{
public:
    virtual ~ItvClientEntryPanel() = default;
    virtual QWidget *EntryWidget() = 0;
    virtual void ReadEntry(const IXMLNode &Entry) = 0;
    virtual void WriteEntry(const IXMLNode &Entry) = 0;
    // The completeness rule of the kind over the controls shown.
    virtual bool IsEntryComplete() = 0;
    // The control that takes the focus when the panel opens for input.
    virtual QWidget *FirstInput() = 0;
};

enum TtvClientBaseFormMode { bfmNone, bfmEditChoice, bfmEditEdit, bfmAdd, bfmDelete };

class TtvClientBaseFormBase : public QDialog
{
    Q_OBJECT

public:
    QWidget *Panel1 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;
    QWidget *Panel2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    IXMLNode XMLRoot() const { return FXMLRoot; }
    IXMLNode XMLNode() const { return FXMLNode; }
    TtvClientBaseFormMode Mode() const { return FMode; }
    ItvClientEntryPanel *EntryPanel() const { return FPanel; }
    const TtvPickLines &ChooserLines() const { return FLines; }

    void FillEditList();
    void SetAddMode();
    void SetEditModeChoice();
    void SetEditModeEdit();
    void SetDeleteMode();

    // The dialog's close query: false keeps it open.
    bool FormCloseQuery(int Result);
    void done(int Result) override;

protected:
    struct TKind
    {
        QString EntryName;
        int ClientHeight;
        int Panel2Height;
        void (*ShowDataRequired)();
        void (*ShowAlreadyInDatabase)();
    };
    TtvClientBaseFormBase(const TKind &Kind, ItvClientEntryPanel *Panel, QWidget *Parent);

    void showEvent(QShowEvent *Event) override;
    virtual void FormShow() {}
    void tvEditWithList1Change();

private:
    void OpenPanelForInput();
    void WritePanel();

    TKind FKind;
    ItvClientEntryPanel *FPanel;
    IXMLNode FXMLRoot;
    IXMLNode FXMLNode;
    TtvClientBaseFormMode FMode = bfmNone;
    TtvPickLines FLines;
};

// Natural persons, in the natural-person panel with its birth place shown.
class TtvClientBaseForm : public TtvClientBaseFormBase
{
    Q_OBJECT

public:
    // With the natural-person stripe as its panel, the upper address Hungarian-only and
    // the lower one foreign-only.
    // Without owner, as the main window creates it; centred on the main window.
    TtvClientBaseForm();
    explicit TtvClientBaseForm(ItvClientEntryPanel *Panel, QWidget *Parent = nullptr);

protected:
    void FormShow() override;
};

} // namespace tv
