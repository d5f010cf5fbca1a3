#pragma once

// The section lists' state images and the binding of an icon handler to a row of a
// QTreeWidget or QListWidget. A binding tracks its row through the widget's model, so
// a row deleted before its icon handler is simply no longer drawn on.

#include "core/model/UVisualDocCommon.h"

#include <QIcon>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace tv {

// The OK, warning and error images (16 × 16), at the image indexes an icon handler
// sets. Drawn once, on first use; needs a QGuiApplication.
QList<QIcon> StateImageList();

// A tree row (already in its widget) whose icon in Column shows the state.
class TtvTreeWidgetListItem final : public ItvListItem
{
public:
    explicit TtvTreeWidgetListItem(QTreeWidgetItem *Item, int Column = 0, QList<QIcon> Images = StateImageList());
    // The row, or nullptr once it has been deleted.
    QTreeWidgetItem *Item() const;
    void SetImageIndex(int Index) override;
    int ImageIndex() const override { return FImageIndex; }

private:
    QPointer<QTreeWidget> FWidget;
    QPersistentModelIndex FIndex;
    int FColumn;
    QList<QIcon> FImages;
    int FImageIndex = -1;
};

// A list row (already in its widget) whose icon shows the state.
class TtvListWidgetListItem final : public ItvListItem
{
public:
    explicit TtvListWidgetListItem(QListWidgetItem *Item, QList<QIcon> Images = StateImageList());
    QListWidgetItem *Item() const;
    void SetImageIndex(int Index) override;
    int ImageIndex() const override { return FImageIndex; }

private:
    QPointer<QListWidget> FWidget;
    QPersistentModelIndex FIndex;
    QList<QIcon> FImages;
    int FImageIndex = -1;
};

} // namespace tv
