#pragma once

// The right-click menu of the bound edits: the edit commands and the two commands
// that set and clear a field's changed mark.

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace tv {

class TdmHighlighter : public QObject
{
public:
    explicit TdmHighlighter(QObject *AOwner = nullptr);
    ~TdmHighlighter() override;

    QMenu *pmHighlighter() const { return FMenu; }
    QAction *miUndo = nullptr;
    QAction *miCut = nullptr;
    QAction *miCopy = nullptr;
    QAction *miPaste = nullptr;
    QAction *miDelete = nullptr;
    QAction *miSelectAll = nullptr;
    QAction *miHighlight = nullptr;
    QAction *miNoHighlight = nullptr;

    // The edit the commands act on (a QLineEdit or QPlainTextEdit, not owned); none
    // makes the menu short.
    QWidget *CustomEdit() const { return FCustomEdit; }
    void SetCustomEdit(QWidget *Value);
    bool ShortMenu() const { return FShortMenu; }
    void SetShortMenu(bool Value);
    bool Highlighted() const { return FHighlighted; }
    void SetHighlighted(bool Value);

    // Enables the edit commands for the edit's state; runs when the menu is about to show.
    void pmHighlighterPopup();

private:
    bool EditCommandsActive() const { return !FShortMenu && FCustomEdit; }
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();

    QMenu *FMenu = nullptr;
    QList<QAction *> FEditItems; // miUndo up to the third separator
    bool FShortMenu = false;
    QPointer<QWidget> FCustomEdit;
    bool FHighlighted = true;
};

} // namespace tv
