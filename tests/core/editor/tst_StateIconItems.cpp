/*
 * Follows a state from TtvIconHandler through a list item adapter to the icon of a real tree or
 * list row. The handler owns the adapter, while the row belongs to its widget and may be deleted
 * first; the adapter must then report a null row and ignore later states.
 */
#include "core/editor/StateIconItems.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace tv;

class TestStateIconItems final : public QObject
{
    Q_OBJECT

private slots:
    void stateImagesAreDistinct()
    {
        const QList<QIcon> images = StateImageList();
        QCOMPARE(images.size(), 3);
        QList<QImage> drawn;
        for (const QIcon &icon : images) {
            QVERIFY(!icon.isNull());
            drawn.append(icon.pixmap(16, 16).toImage());
        }
        // Compared as drawn pixels, since QIcon has no equality of its own.
        QVERIFY(drawn[0] != drawn[1] && drawn[1] != drawn[2] && drawn[0] != drawn[2]);
    }

    void treeRowShowsTheState()
    {
        QTreeWidget tree;
        tree.setColumnCount(2);
        auto *group = new QTreeWidgetItem(&tree, {QStringLiteral("Csoport")});
        auto *row = new QTreeWidgetItem(group, {QStringLiteral("1. rovat"), QStringLiteral("x")});
        TtvIconHandler icon;
        // Column 1 gets the icon; column 0 must stay bare.
        icon.SetLVListItem(std::make_unique<TtvTreeWidgetListItem>(row, 1));
        icon.SetTVStateAndHint(tvsError, QStringLiteral("Hiba"));
        QCOMPARE(icon.LVListItem()->ImageIndex(), 2);
        QVERIFY(!row->icon(1).isNull());
        QVERIFY(row->icon(0).isNull());
        // The irrelevant state has no picture, so it removes the error icon set before.
        icon.SetTVStateAndHint(tvsIrrelevant, QString());
        QVERIFY(row->icon(1).isNull());

        // A row deleted before its handler is no longer drawn on.
        delete row;
        icon.SetTVStateAndHint(tvsOK, QString());
        QCOMPARE(static_cast<TtvTreeWidgetListItem *>(icon.LVListItem())->Item(), nullptr);
    }

    void listRowShowsTheState()
    {
        auto *list = new QListWidget;
        auto *row = new QListWidgetItem(QStringLiteral("Adatlap"), list);
        TtvIconHandler icon;
        icon.SetLVListItem(std::make_unique<TtvListWidgetListItem>(row));
        icon.SetTVStateAndHint(tvsWarning, QStringLiteral("Figyelem"));
        // A warning is picture 1 of the list, as an error is picture 2 in the tree.
        QCOMPARE(row->icon().pixmap(16, 16).toImage(), StateImageList().at(1).pixmap(16, 16).toImage());
        // Deleting the widget deletes its rows too, so the adapter loses its row indirectly.
        delete list;
        icon.SetTVStateAndHint(tvsError, QString());
        QCOMPARE(static_cast<TtvListWidgetListItem *>(icon.LVListItem())->Item(), nullptr);
    }
};

QTEST_MAIN(TestStateIconItems)
#include "tst_StateIconItems.moc"
