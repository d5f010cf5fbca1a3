#pragma once

// The choice of the entries a request converted from a registry extract keeps: a tree
// of its general-data and company-form sections with one tickable line per entry.
// Entries left unticked at OK are deleted from the request, and sections left without
// entries go with them; the data sheet is not offered and stays as converted.

#include "platform/xml/XMLDoc.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tv::request::view {

class TFrmConvertGUI : public QDialog
{
    Q_OBJECT

public:
    // The tick state of an entry line: the state image's index.
    enum TEntryState { esNone = 0, esUnticked = 1, esTicked = 2 };

    // Request: the converted "VáltozásbejegyzésiKérelem" element.
    TFrmConvertGUI(QWidget *AOwner, const IXMLNode &Request);

    // The entries the user ticked, in the order ticked, each once.
    const QList<IXMLNode> &NodesToKeep() const { return FNodesToKeep; }
    // The element an entry line stands for; null for group and section lines.
    IXMLNode EntryOf(const QTreeWidgetItem *Item) const;
    static TEntryState StateOf(const QTreeWidgetItem *Item);
    // What OK does to the request once the dialog has closed with it: every entry not
    // kept is removed, and every section left without entries (the data sheet aside).
    void DeleteUnkept();

    // Toggles an entry line; other lines are left alone.
    void ToggleEntry(QTreeWidgetItem *Item);
    // The buttons: tick all, untick all, expand all.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    QTreeWidget *TVDoc;
    QPushButton *BtnOK;
    QPushButton *BtnCancel;
    QToolButton *BitBtn1;
    QToolButton *BitBtn2;
    QToolButton *BitBtn3;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void BuildTree();
    void SetEntryState(QTreeWidgetItem *Item, TEntryState State);
    void UpdateSectionFont(QTreeWidgetItem *Section);
    void UpdateOK();
    bool Kept(const IXMLNode &Entry) const;

    IXMLNode FRootNode;
    QList<IXMLNode> FNodesToKeep;
    QHash<const QTreeWidgetItem *, IXMLNode> FEntries;
};

} // namespace tv::request::view
