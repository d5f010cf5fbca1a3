/*
 * Lets the user pick entries of a request and can then strip the request down to them. The
 * constructor builds a tree of groups, sections and entries from the XML, and only the entries
 * carry a tick. A tick is held both on the tree item and in the list of nodes to keep, and one
 * setter changes the two together. Section fonts and the OK button are derived from these and have
 * to be refreshed after each change. The buttons only close the dialog; the removal is a separate
 * call that works from the list.
 */
#include "request/view/OConvertGUI.h"

#include "request/OConvertRelevant.h"
#include "request/view/TickBoxImages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tv::request::view {

namespace {

constexpr int StateRole = Qt::UserRole + 1;

// Returns a list of its own, skipping text and comment nodes, so callers can remove nodes while
// they walk it.
QList<IXMLNode> ElementChildren(const IXMLNode &Node)
{
    QList<IXMLNode> children;
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            children.append(c);
    return children;
}

QToolButton *ToolButton(QWidget *Parent, const char *Name, const QString &Text, const QString &Hint)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(Text);
    b->setToolTip(Hint);
    b->setFixedSize(34, 26);
    return b;
}

} // namespace

TFrmConvertGUI::TFrmConvertGUI(QWidget *AOwner, const IXMLNode &Request) : QDialog(AOwner), FRootNode(Request)
{
    setObjectName(QStringLiteral("FrmConvertGUI"));
    setWindowTitle(QStringLiteral("Tarvello - változás kiválasztása"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(11);
    setFont(font);
    setFixedSize(634, 448);

    TVDoc = new QTreeWidget(this);
    TVDoc->setObjectName(QStringLiteral("TVDoc"));
    TVDoc->setColumnCount(1);
    TVDoc->setHeaderHidden(true);
    TVDoc->setIndentation(19);
    TVDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVDoc->setIconSize(QSize(16, 16));
    // Key presses arrive at the tree itself but mouse presses at its viewport, so both need the
    // filter.
    TVDoc->installEventFilter(this);
    TVDoc->viewport()->installEventFilter(this);

    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    // Nothing is ticked at the start; UpdateOK() enables the button with the first tick.
    BtnOK->setEnabled(false);
    BtnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BitBtn1 = ToolButton(this, "BitBtn1", QStringLiteral("✔"), QStringLiteral("Az összeset kijelöli"));
    BitBtn2 = ToolButton(this, "BitBtn2", QStringLiteral("✘"), QStringLiteral("Összes kijelölés megszüntetése"));
    BitBtn3 = ToolButton(this, "BitBtn3", QStringLiteral("+"), QStringLiteral("Minden ág kinyitása"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(TVDoc, 1);
    layout->addLayout(buttons);

    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { BitBtn3Click(); });
    // A parent without a grandparent marks the section level. Selecting the child raises this
    // signal again, but an entry does have a grandparent, so the second call does nothing.
    connect(TVDoc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *Current) {
        // A collapsed section's selection goes on to its first entry.
        if (Current && Current->parent() && !Current->parent()->parent() && !Current->isExpanded() &&
            Current->childCount() > 0) {
            Current->setExpanded(true);
            TVDoc->setCurrentItem(Current->child(0));
        }
    });
    connect(TVDoc, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *Item) {
        QTreeWidgetItem *current = TVDoc->currentItem();
        if (current && current->parent() == Item && Item->parent())
            TVDoc->setCurrentItem(Item);
    });

    BuildTree();
    // The user first sees the two groups open with their sections closed.
    TVDoc->collapseAll();
    for (int i = 0; i < TVDoc->topLevelItemCount(); ++i)
        TVDoc->topLevelItem(i)->setExpanded(true);
    if (TVDoc->topLevelItemCount() > 0)
        TVDoc->scrollToItem(TVDoc->topLevelItem(0));
}

// Fills the tree from the second and third parts of the request. Both headings are created in any
// case, so a request with only two parts shows the second heading with nothing under it.
void TFrmConvertGUI::BuildTree()
{
    QFont bold = font();
    bold.setBold(true);
    const QList<IXMLNode> parts = ElementChildren(FRootNode);
    const QString headers[] = {QStringLiteral("Általános adatok"), QStringLiteral("Cégformától függő adatok")};
    for (int g = 0; g < 2; ++g) {
        auto *group = new QTreeWidgetItem(TVDoc, {headers[g]});
        group->setFont(0, bold);
        group->setFlags(Qt::ItemIsEnabled);
        // The data sheet, the request's first part, is not offered.
        if (g + 1 >= parts.size())
            continue;
        for (const IXMLNode &section : ElementChildren(parts.at(g + 1))) {
            auto *sectionItem = new QTreeWidgetItem(
                group, {section.Attribute(QStringLiteral("rovat")) + QStringLiteral(". ") +
                        section.Attribute(QStringLiteral("fejléc"))});
            for (const IXMLNode &entry : ElementChildren(section)) {
                // An entry numbered 3 reads "/3. " followed by its description.
                auto *entryItem = new QTreeWidgetItem(
                    sectionItem, {QStringLiteral("/") + entry.Attribute(QStringLiteral("sorszám")) +
                                  QStringLiteral(". ") + DescribeExtractEntry(entry)});
                // Has to come before SetEntryState(), which looks the node up through this map.
                FEntries.insert(entryItem, entry);
                SetEntryState(entryItem, esUnticked);
            }
        }
    }
}

IXMLNode TFrmConvertGUI::EntryOf(const QTreeWidgetItem *Item) const { return FEntries.value(Item); }

TFrmConvertGUI::TEntryState TFrmConvertGUI::StateOf(const QTreeWidgetItem *Item)
{
    // Only entries are given a StateRole value. For groups and sections the empty variant reads as
    // 0, and a null item gives esNone, so callers can pass the current item untested.
    return Item ? static_cast<TEntryState>(Item->data(0, StateRole).toInt()) : esNone;
}

bool TFrmConvertGUI::Kept(const IXMLNode &Entry) const { return FNodesToKeep.contains(Entry); }

// The one place where an entry's state changes: stored value, icon and FNodesToKeep move together.
// Section font and OK button are not touched, so the caller has to follow up with
// UpdateSectionFont() and UpdateOK().
void TFrmConvertGUI::SetEntryState(QTreeWidgetItem *Item, TEntryState State)
{
    Item->setData(0, StateRole, int(State));
    Item->setIcon(0, TickBoxImage(State == esTicked));
    const IXMLNode entry = EntryOf(Item);
    if (State == esTicked) {
        // Ticking everything also reaches entries that are already ticked; the test keeps each
        // node in the list once.
        if (!Kept(entry))
            FNodesToKeep.append(entry);
    } else {
        FNodesToKeep.removeAll(entry);
    }
}

// Bold shows that a section holds at least one ticked entry, which can be seen even while it is
// collapsed. The loop ends at the first one found.
void TFrmConvertGUI::UpdateSectionFont(QTreeWidgetItem *Section)
{
    if (!Section)
        return;
    bool ticked = false;
    for (int i = 0; i < Section->childCount() && !ticked; ++i)
        ticked = StateOf(Section->child(i)) == esTicked;
    QFont f = font();
    f.setBold(ticked);
    Section->setFont(0, f);
}

void TFrmConvertGUI::UpdateOK() { BtnOK->setEnabled(!FNodesToKeep.isEmpty()); }

// Flips one entry and refreshes what depends on it. Items without a tick are ignored, so a space
// pressed on a heading changes nothing.
void TFrmConvertGUI::ToggleEntry(QTreeWidgetItem *Item)
{
    const TEntryState state = StateOf(Item);
    if (state == esNone)
        return;
    SetEntryState(Item, state == esTicked ? esUnticked : esTicked);
    UpdateSectionFont(Item->parent());
    UpdateOK();
}

void TFrmConvertGUI::BitBtn1Click()
{
    TVDoc->expandAll();
    // The map holds its keys as const pointers, hence the cast. SetEntryState() only reads the
    // map, so the iteration stays valid.
    for (auto it = FEntries.cbegin(); it != FEntries.cend(); ++it)
        SetEntryState(const_cast<QTreeWidgetItem *>(it.key()), esTicked);
    // Done once per section after all entries are set, rather than once per entry.
    for (int g = 0; g < TVDoc->topLevelItemCount(); ++g)
        for (int s = 0; s < TVDoc->topLevelItem(g)->childCount(); ++s)
            UpdateSectionFont(TVDoc->topLevelItem(g)->child(s));
    UpdateOK();
}

void TFrmConvertGUI::BitBtn2Click()
{
    TVDoc->expandAll();
    for (auto it = FEntries.cbegin(); it != FEntries.cend(); ++it)
        SetEntryState(const_cast<QTreeWidgetItem *>(it.key()), esUnticked);
    for (int g = 0; g < TVDoc->topLevelItemCount(); ++g)
        for (int s = 0; s < TVDoc->topLevelItem(g)->childCount(); ++s)
            UpdateSectionFont(TVDoc->topLevelItem(g)->child(s));
    UpdateOK();
}

void TFrmConvertGUI::BitBtn3Click() { TVDoc->expandAll(); }

bool TFrmConvertGUI::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == TVDoc && Event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(Event);
        if (key->key() == Qt::Key_Space) {
            ToggleEntry(TVDoc->currentItem());
            // The key is consumed, so the tree does not act on the space as well.
            return true;
        }
    }
    if (Watched == TVDoc->viewport() && Event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(Event);
        const QPoint pos = mouse->position().toPoint();
        QTreeWidgetItem *item = TVDoc->itemAt(pos);
        if (item && StateOf(item) != esNone) {
            // The rectangle is in viewport coordinates, like the mouse position. With 16-pixel
            // icons the sensitive strip is 22 wide: for a left edge of 57 it takes x from 57 to
            // 78. The press is then passed on, so the tree can still select the row.
            const QRect rect = TVDoc->visualItemRect(item);
            // The state image sits at the start of the line.
            if (pos.x() >= rect.left() && pos.x() < rect.left() + TVDoc->iconSize().width() + 6)
                ToggleEntry(item);
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

// Removes the entries that are not ticked from the request given to the constructor. The loop
// starts at 1, so the data sheet stays whole. Of a section with three entries and only the second
// ticked, the first and third go and the section remains.
void TFrmConvertGUI::DeleteUnkept()
{
    const QList<IXMLNode> parts = ElementChildren(FRootNode);
    for (int p = 1; p < parts.size(); ++p) {
        for (const IXMLNode &section : ElementChildren(parts.at(p))) {
            // Collected first, so that removing one does not skip its neighbour.
            for (const IXMLNode &entry : ElementChildren(section))
                if (!Kept(entry))
                    section.ChildNodes().Remove(entry);
            // Counts the elements afresh after the removals. A section that had no entries to
            // begin with goes as well, while the parts themselves stay even when emptied.
            if (ElementChildren(section).isEmpty())
                parts.at(p).ChildNodes().Remove(section);
        }
    }
}

} // namespace tv::request::view
