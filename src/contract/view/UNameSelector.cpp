/*
 * Narrows a list of names as the user types and reports the outcome through one callback. Edits,
 * clicks and keyboard focus entering the list all pass through ChooseSelected, which copies a
 * selected name to the edit, refreshes the status and then calls the handler. The typed text is
 * kept in FSearchString apart from the edit's text, and drives both filtering and marking. Code
 * that changes the selection itself raises FFilling first, so that the selection signal does not
 * start a second choice.
 */
#include "contract/view/UNameSelector.h"

#include "core/editor/Utv4PickLines.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tv::contract::view {

// Changes letters one for one, so a position found in the result is also valid in the original.
// Accented letters stay as they are: "Ádám" becomes "ÁDáM".
QString UpperCaseAZ(const QString &Text)
{
    QString result = Text;
    for (QChar &c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return result;
}

QStringList FilterAndSortNames(const QStringList &Names, const QString &SearchText)
{
    struct TEntry
    {
        QString Name;
        qsizetype Position;
    };
    const QString upperSearch = UpperCaseAZ(SearchText);
    std::vector<TEntry> entries;
    // With an empty search every position is 0, which leaves the order to the collator alone.
    // Searching "an" puts "Anna" (position 0) before "Kovács Anna" (position 7).
    for (const QString &name : Names)
        if (SearchText.isEmpty() || name.contains(SearchText, Qt::CaseInsensitive))
            entries.push_back({name, SearchText.isEmpty() ? 0 : UpperCaseAZ(name).indexOf(upperSearch)});
    const QCollator &collator = HungarianCollator();
    std::stable_sort(entries.begin(), entries.end(), [&collator](const TEntry &A, const TEntry &B) {
        if (A.Position != B.Position)
            return A.Position < B.Position;
        return collator.compare(A.Name, B.Name) < 0;
    });
    QStringList result;
    for (const TEntry &e : entries)
        result.append(e.Name);
    return result;
}

// ---------------------------------------------------------------------------------------
// TNameSelectorDelegate

TNameSelectorDelegate::TNameSelectorDelegate(TfmeNameSelector *Selector) : QStyledItemDelegate(Selector),
                                                                            FSelector(Selector)
{
}

// Measured with the same marked text that paint draws, so that the row height fits what is drawn.
QSize TNameSelectorDelegate::sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    const QString text = Index.data().toString();
    const int height = FSelector->RTFPainter().HeightNeeded(FSelector->lbxResults, text, FSelector->TextToMark(text));
    return {Option.rect.width(), height};
}

void TNameSelectorDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option,
                                  const QModelIndex &Index) const
{
    const QString text = Index.data().toString();
    const QPalette &palette = FSelector->lbxResults->palette();
    // The selected row and the row under the mouse look alike. The painter is shared by all rows,
    // so its background is set before each draw.
    const bool marked = (Option.state & QStyle::State_Selected) || Index.row() == FSelector->HighlightedIndex();
    TtvRTFPainter &painter = FSelector->RTFPainter();
    painter.SetBackgroundColor(palette.color(marked ? QPalette::Highlight : QPalette::Base));
    painter.DrawTextToCanvasRect(*Painter, text, Option.rect, FSelector->TextToMark(text));
}

// ---------------------------------------------------------------------------------------
// TfmeNameSelector

TfmeNameSelector::TfmeNameSelector(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(u"fmeNameSelector"_s);
    // Edit and list are still null here; a hidden widget receives its resize event only when it is
    // shown, and by then resizeEvent can use both.
    resize(329, 96);
    lblSearch = new QLabel(this);
    lblSearch->setObjectName(u"lblSearch"_s);
    lblSearch->move(0, 3);
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(u"edtSearch"_s);
    edtSearch->setGeometry(56, 0, 273, 21);
    lblResults = new QLabel(u"Nevek:"_s, this);
    lblResults->setObjectName(u"lblResults"_s);
    lblResults->move(0, 30);
    lbxResults = new QListWidget(this);
    lbxResults->setObjectName(u"lbxResults"_s);
    lbxResults->setGeometry(56, 27, 273, 69);
    lbxResults->setSelectionMode(QAbstractItemView::SingleSelection);
    lbxResults->setMouseTracking(true);
    QFont listFont(u"Tahoma"_s);
    listFont.setPixelSize(11);
    lbxResults->setFont(listFont);
    lbxResults->setItemDelegate(new TNameSelectorDelegate(this));
    // Focus events arrive at the list itself but mouse events at its viewport, hence two filters.
    lbxResults->installEventFilter(this);
    lbxResults->viewport()->installEventFilter(this);
    setTabOrder(edtSearch, lbxResults);

    FAllItems.SetOnChange([this](auto &) { FilterList(); });
    FSearchCaptionSearching = u"Keresés:"_s;
    FSearchCaptionSelect = u"Név:"_s;
    lblSearch->setText(FSearchCaptionSearching);

    // textEdited reports the user's typing only, so the setText in ChooseSelected does not filter
    // the list again.
    connect(edtSearch, &QLineEdit::textEdited, this, &TfmeNameSelector::SearchEdited);
    // A click or a key that selects another item chooses it; the program's own changes do not.
    connect(lbxResults, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FFilling)
            ListClicked();
    });

    // Found text in the palette's highlighted text on its link colour.
    FRTFPainter.SetFont(lbxResults->font());
    FRTFPainter.SetTextColor(lbxResults->palette().color(QPalette::Text));
    FRTFPainter.SetFoundTextColor(palette().color(QPalette::HighlightedText));
    FRTFPainter.SetFoundTextBackgroundColor(palette().color(QPalette::Link));
    SetSearchStatus(ssSearching);
}

TfmeNameSelector::~TfmeNameSelector()
{
    // The child widgets are deleted later, by the base class destructor. Callback and filters are
    // detached first, so that nothing calls into a partly destroyed selector.
    FAllItems.SetOnChange(nullptr);
    lbxResults->removeEventFilter(this);
    lbxResults->viewport()->removeEventFilter(this);
}

void TfmeNameSelector::resizeEvent(QResizeEvent *Event)
{
    QFrame::resizeEvent(Event);
    edtSearch->resize(width() - edtSearch->x(), edtSearch->height());
    lbxResults->resize(width() - lbxResults->x(), height() - lbxResults->y());
}

void TfmeNameSelector::SetSearchCaptionSearching(const QString &Value)
{
    FSearchCaptionSearching = Value;
    if (FSearchStatus == ssSearching)
        lblSearch->setText(Value);
}

void TfmeNameSelector::SetSearchCaptionSelect(const QString &Value)
{
    FSearchCaptionSelect = Value;
    if (FSearchStatus == ssFoundOnList || FSearchStatus == ssNewData)
        lblSearch->setText(Value);
}

// Refilling drops the selection, and FFilling is false on return whatever it was before. A caller
// that then selects a row must raise the flag again after this call.
void TfmeNameSelector::FilterList()
{
    FFilling = true;
    lbxResults->setUpdatesEnabled(false);
    lbxResults->clear();
    lbxResults->addItems(FilterAndSortNames(FAllItems.Keys(), FSearchString));
    lbxResults->setUpdatesEnabled(true);
    FFilling = false;
}

QString TfmeNameSelector::TextToMark(const QString &Item) const
{
    return Item == FSearchString ? QString() : FSearchString;
}

void TfmeNameSelector::SearchEdited(const QString &Text)
{
    FSearchString = Text;
    FilterList();
    // Typing selects a name only when it is the sole match and equal in case too. With "Nagy" and
    // "Nagyné" listed, typing "Nagy" leaves both unselected and the status at ssSearching.
    if (lbxResults->count() == 1 && lbxResults->item(0)->text() == FSearchString) {
        FFilling = true;
        lbxResults->setCurrentRow(0);
        FFilling = false;
    }
    ChooseSelected();
}

// Goes by the selection, not the current row, since a list can have a current item that is not
// selected.
int TfmeNameSelector::SelectedIndex() const
{
    const QList<QListWidgetItem *> selected = lbxResults->selectedItems();
    return selected.isEmpty() ? -1 : lbxResults->row(selected.first());
}

// Searches only the rows the present filter lets through. Neither the edit, the status nor the
// handler is touched; UpdateSearchStatus brings the status up to date.
void TfmeNameSelector::SelectName(const QString &Name)
{
    FFilling = true;
    const QList<QListWidgetItem *> found = lbxResults->findItems(Name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        lbxResults->clearSelection();
        lbxResults->setCurrentRow(-1);
    } else {
        lbxResults->setCurrentItem(found.first());
    }
    FFilling = false;
}

// Runs the handler even when nothing is selected, so it also hears of each edit. FSearchString
// keeps the typed text: after typing "kov" and clicking "Kovács Anna", the edit shows the full
// name while the list stays filtered by "kov".
void TfmeNameSelector::ChooseSelected()
{
    const int index = SelectedIndex();
    if (index >= 0) {
        edtSearch->setText(lbxResults->item(index)->text());
        edtSearch->selectAll();
    }
    UpdateSearchStatus();
    // Called last, so that a handler asking for SelectedName or SearchStatus gets the new state.
    if (FAfterItemChosen)
        FAfterItemChosen(lbxResults);
}

void TfmeNameSelector::ListClicked()
{
    SetHighlightedIndex(-1);
    ChooseSelected();
}

void TfmeNameSelector::ListEntered()
{
    SetHighlightedIndex(-1);
    // Entering by keyboard with nothing selected chooses the first row. After a mouse click the
    // clicked row is already selected when this queued call runs, so it is kept.
    if (SelectedIndex() < 0 && lbxResults->count() > 0) {
        FFilling = true;
        lbxResults->setCurrentRow(0);
        FFilling = false;
        ChooseSelected();
    } else {
        UpdateSearchStatus();
    }
}

bool TfmeNameSelector::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == lbxResults && Event->type() == QEvent::FocusIn) {
        // Chosen once the focus change is complete.
        QMetaObject::invokeMethod(this, &TfmeNameSelector::ListEntered, Qt::QueuedConnection);
    } else if (Watched == lbxResults->viewport()) {
        // Hovering highlights a row only while the user is in the edit. Over the empty space below
        // the rows the last highlight stays until the mouse leaves.
        if (Event->type() == QEvent::MouseMove && edtSearch->hasFocus()) {
            const auto *mouse = static_cast<QMouseEvent *>(Event);
            const QModelIndex index = lbxResults->indexAt(mouse->position().toPoint());
            if (index.isValid())
                SetHighlightedIndex(index.row());
        } else if (Event->type() == QEvent::Leave) {
            SetHighlightedIndex(-1);
        }
    }
    return QFrame::eventFilter(Watched, Event);
}

void TfmeNameSelector::SetHighlightedIndex(int Value)
{
    if (Value == FHighlightedIndex)
        return;
    FHighlightedIndex = Value;
    lbxResults->viewport()->update();
}

void TfmeNameSelector::Reset()
{
    // Clearing the edit does not emit textEdited, so the search text is emptied here, before
    // FilterList reads it.
    FSearchString.clear();
    edtSearch->clear();
    FilterList();
    FFilling = true;
    lbxResults->clearSelection();
    lbxResults->setCurrentRow(-1);
    FFilling = false;
    SetHighlightedIndex(-1);
}

QString TfmeNameSelector::SelectedName() const
{
    const int index = SelectedIndex();
    if (index >= 0)
        return lbxResults->item(index)->text();
    // Typed text counts as a name only when no listed name contains it; while matches remain but
    // none is selected, the result is empty.
    if (FSearchStatus == ssNewData)
        return edtSearch->text();
    return QString();
}

TLegalPersonNameType TfmeNameSelector::GetSelectedType() const
{
    const int index = SelectedIndex();
    return index < 0 ? lpntUnknown : FAllItems.GetTypeByName(lbxResults->item(index)->text());
}

QString TfmeNameSelector::GetSelectedRecommendedPerson() const
{
    const int index = SelectedIndex();
    return index < 0 ? QString() : FAllItems.GetRecommendedPersonByName(lbxResults->item(index)->text());
}

// An empty list is tested first: it means new data, even when the search text is empty because
// there are no names at all.
void TfmeNameSelector::UpdateSearchStatus()
{
    if (lbxResults->count() == 0)
        SetSearchStatus(ssNewData);
    else if (SelectedIndex() >= 0)
        SetSearchStatus(ssFoundOnList);
    else
        SetSearchStatus(ssSearching);
}

// ssFoundOnList and ssNewData share one caption. The first call, from the constructor, gets past
// the equality test because the status starts as ssNotSet.
void TfmeNameSelector::SetSearchStatus(TSearchStatus Value)
{
    if (Value == FSearchStatus)
        return;
    FSearchStatus = Value;
    lblSearch->setText(Value == ssSearching ? FSearchCaptionSearching : FSearchCaptionSelect);
    lblSearch->adjustSize();
}

} // namespace tv::contract::view
