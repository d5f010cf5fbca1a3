#pragma once

// The name selector: a search edit over a list of the names a contract already holds.
// The list keeps the names that contain the typed text, the earliest match first, and
// draws the matching parts bold; a name on no list may be typed as a new one.

#include "contract/Utv4SZM_NamePickerCommon.h"
#include "contract/view/Utv4RTFPainter.h"

#include <QFrame>
#include <QStyledItemDelegate>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tv::contract::view {

enum TSearchStatus { ssNotSet, ssSearching, ssFoundOnList, ssNewData };

class TfmeNameSelector;

// Measures and draws the list's items through the selector's painter.
class TNameSelectorDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TNameSelectorDelegate(TfmeNameSelector *Selector);
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;

private:
    TfmeNameSelector *FSelector;
};

class TfmeNameSelector : public QFrame
{
    Q_OBJECT

public:
    explicit TfmeNameSelector(QWidget *Parent = nullptr);
    ~TfmeNameSelector() override;

    QLabel *lblSearch = nullptr;
    QLineEdit *edtSearch = nullptr;
    QLabel *lblResults = nullptr;
    QListWidget *lbxResults = nullptr;

    TLegalPersonDictionary &AllItems() { return FAllItems; }
    const TLegalPersonDictionary &AllItems() const { return FAllItems; }
    TSearchStatus SearchStatus() const { return FSearchStatus; }
    const QString &SearchCaptionSearching() const { return FSearchCaptionSearching; }
    void SetSearchCaptionSearching(const QString &Value);
    const QString &SearchCaptionSelect() const { return FSearchCaptionSelect; }
    void SetSearchCaptionSelect(const QString &Value);
    const QString &SearchString() const { return FSearchString; }
    int HighlightedIndex() const { return FHighlightedIndex; }
    TtvRTFPainter &RTFPainter() { return FRTFPainter; }

    // Fired with the list as Sender after every choice.
    void SetAfterItemChosen(std::function<void(QObject *Sender)> Value) { FAfterItemChosen = std::move(Value); }

    // Clears the search text, the selection and the mouse highlight; lists all names.
    void Reset();
    // The selected name; with none, the typed text when it is a new name, else empty.
    QString SelectedName() const;
    TLegalPersonNameType GetSelectedType() const;
    QString GetSelectedRecommendedPerson() const;
    void UpdateSearchStatus();
    // Selects the listed name Name (exactly), or nothing when it is not listed.
    void SelectName(const QString &Name);
    // The row selected in the list, -1 for none.
    int SelectedIndex() const;

    // The text to mark in an item: the search text, unless the item is that text.
    QString TextToMark(const QString &Item) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void FilterList();
    void SearchEdited(const QString &Text);
    void ChooseSelected();
    void ListEntered();
    void SetSearchStatus(TSearchStatus Value);
    void SetHighlightedIndex(int Value);
    void ListClicked();

    TtvRTFPainter FRTFPainter;
    QString FSearchCaptionSearching;
    QString FSearchCaptionSelect;
    int FHighlightedIndex = -1;
    TLegalPersonDictionary FAllItems;
    QString FSearchString;
    TSearchStatus FSearchStatus = ssNotSet;
    std::function<void(QObject *Sender)> FAfterItemChosen;
    // Set while the program changes the list, so that only the user's choices choose.
    bool FFilling = false;
};

// Upper-cases the letters A to Z only; the match position of the sort is taken over this.
QString UpperCaseAZ(const QString &Text);
// The names containing SearchText without regard to case (all with an empty one), the
// earliest match first, then in Hungarian order.
QStringList FilterAndSortNames(const QStringList &Names, const QString &SearchText);

} // namespace tv::contract::view
