/*
 * Builds one popup menu for an edit widget and carries out its edit commands. SetCustomEdit binds
 * the widget, SetShortMenu shows or hides the edit commands, and SetHighlighted leaves enabled
 * just the mark command that would change something. When the menu is about to open,
 * pmHighlighterPopup matches the enabled states to the bound edit; a chosen command then casts the
 * edit to its widget class and calls it. The two mark commands are not connected here: the owner
 * connects them, as TtvMemo does.
 */
#include "core/editor/Utv4Highlighter.h"

#include "core/editor/Utv4Edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace tv {

TdmHighlighter::TdmHighlighter(QObject *AOwner) : QObject(AOwner)
{
    // A QMenu takes only a widget as its parent and this object is a plain QObject, so the menu
    // has none and the destructor deletes it, its actions included.
    FMenu = new QMenu;
    FMenu->setObjectName(QStringLiteral("pmHighlighter"));
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = FMenu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    auto separator = [this] {
        // Separators count as edit items so that the short menu hides them as well and is left
        // with the two mark commands alone.
        QAction *a = FMenu->addSeparator();
        FEditItems.append(a);
    };
    miUndo = item("miUndo", QStringLiteral("Visszavonás"));
    FEditItems.append(miUndo);
    separator();
    miCut = item("miCut", QStringLiteral("Kivágás"));
    miCopy = item("miCopy", QStringLiteral("Másolás"));
    miPaste = item("miPaste", QStringLiteral("Beillesztés"));
    miDelete = item("miDelete", QStringLiteral("Törlés"));
    FEditItems << miCut << miCopy << miPaste << miDelete;
    separator();
    miSelectAll = item("miSelectAll", QStringLiteral("Az összes kijelölése"));
    FEditItems.append(miSelectAll);
    separator();
    miHighlight = item("miHighlight", QStringLiteral("Kiemelés"));
    miNoHighlight = item("miNoHighlight", QStringLiteral("Kiemelés megszüntetése"));

    connect(miUndo, &QAction::triggered, this, &TdmHighlighter::Undo);
    connect(miCut, &QAction::triggered, this, &TdmHighlighter::Cut);
    connect(miCopy, &QAction::triggered, this, &TdmHighlighter::Copy);
    connect(miPaste, &QAction::triggered, this, &TdmHighlighter::Paste);
    connect(miDelete, &QAction::triggered, this, &TdmHighlighter::Delete);
    connect(miSelectAll, &QAction::triggered, this, &TdmHighlighter::SelectAll);
    connect(FMenu, &QMenu::aboutToShow, this, &TdmHighlighter::pmHighlighterPopup);

    // FShortMenu starts false and FHighlighted true, the opposite of these arguments, so both
    // calls get past the setters' equality checks and really set up the actions.
    SetShortMenu(true);
    SetHighlighted(false);
}

TdmHighlighter::~TdmHighlighter()
{
    delete FMenu;
}

void TdmHighlighter::SetCustomEdit(QWidget *Value)
{
    FCustomEdit = Value;
    // Binding resets the menu's length, so a caller that wants a short menu for a bound edit calls
    // SetShortMenu afterwards, as TtvMemo::Highlighter does.
    SetShortMenu(Value == nullptr);
}

void TdmHighlighter::SetShortMenu(bool Value)
{
    if (Value == FShortMenu)
        return;
    FShortMenu = Value;
    for (QAction *a : std::as_const(FEditItems))
        a->setVisible(!Value);
}

void TdmHighlighter::SetHighlighted(bool Value)
{
    if (Value == FHighlighted)
        return;
    FHighlighted = Value;
    miHighlight->setEnabled(!Value);
    miNoHighlight->setEnabled(Value);
}

void TdmHighlighter::pmHighlighterPopup()
{
    // FCustomEdit is a QPointer and turns null when the edit is destroyed, while FShortMenu stays
    // false; the check covers both, here and in the command handlers.
    if (!EditCommandsActive())
        return;
    const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    if (auto *e = qobject_cast<QLineEdit *>(FCustomEdit)) {
        const int sel = int(e->selectedText().size());
        miUndo->setEnabled(e->isUndoAvailable());
        miCut->setEnabled(sel >= 1);
        miCopy->setEnabled(sel >= 1);
        miDelete->setEnabled(sel >= 1);
        miPaste->setEnabled(clipboardHasText);
        // Enabled only while something is left to select: of 5 characters, a selection of 2
        // enables it and a selection of 5 disables it.
        miSelectAll->setEnabled(!e->text().isEmpty() && e->text().size() > sel);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(FCustomEdit)) {
        const QString text = m->toPlainText();
        // selectedText has one U+2029 character for a paragraph break where toPlainText has one
        // line feed, so the two lengths can be compared directly.
        const int sel = int(m->textCursor().selectedText().size());
        miUndo->setEnabled(m->document()->isUndoAvailable());
        miCut->setEnabled(sel >= 1);
        miCopy->setEnabled(sel >= 1);
        miDelete->setEnabled(sel >= 1);
        miPaste->setEnabled(clipboardHasText);
        miSelectAll->setEnabled(!text.isEmpty() && text.size() > sel);
    }
}

void TdmHighlighter::Undo()
{
    if (!EditCommandsActive())
        return;
    if (auto *e = qobject_cast<QLineEdit *>(FCustomEdit))
        e->undo();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(FCustomEdit))
        m->undo();
}

void TdmHighlighter::Cut()
{
    if (!EditCommandsActive())
        return;
    if (auto *e = qobject_cast<QLineEdit *>(FCustomEdit))
        e->cut();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(FCustomEdit))
        m->cut();
}

void TdmHighlighter::Copy()
{
    if (!EditCommandsActive())
        return;
    if (auto *e = qobject_cast<QLineEdit *>(FCustomEdit))
        e->copy();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(FCustomEdit))
        m->copy();
}

void TdmHighlighter::Paste()
{
    if (!EditCommandsActive())
        return;
    // A bound edit may filter what is pasted (the numeric edit does).
    if (auto *t = qobject_cast<TtvEdit *>(FCustomEdit))
        t->PasteFromClipboard();
    else if (auto *e = qobject_cast<QLineEdit *>(FCustomEdit))
        e->paste();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(FCustomEdit))
        m->paste();
}

void TdmHighlighter::Delete()
{
    if (!EditCommandsActive())
        return;
    if (auto *e = qobject_cast<QLineEdit *>(FCustomEdit)) {
        // With no selection, del would remove the character to the right of the caret.
        if (e->hasSelectedText())
            e->del();
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(FCustomEdit)) {
        // textCursor returns a copy: the removal changes the document through it, and
        // setTextCursor then makes it the edit's own cursor.
        QTextCursor c = m->textCursor();
        if (c.hasSelection()) {
            c.removeSelectedText();
            m->setTextCursor(c);
        }
    }
}

void TdmHighlighter::SelectAll()
{
    if (!EditCommandsActive())
        return;
    if (auto *e = qobject_cast<QLineEdit *>(FCustomEdit))
        e->selectAll();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(FCustomEdit))
        m->selectAll();
}

} // namespace tv
