#pragma once

// The attachment list of the data sheet: one row per attachment, its name typed with a
// list of suggested names (filtered and highlighted as the user types) and its language;
// the list keeps one empty row at its end and counts the filled ones.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Section.h"
#include "core/editor/Utv4Stripe.h"
#include "core/model/UDocUtils.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTextDocument>

#include <memory>
#include <vector>

class QListWidget;
class QToolButton;

namespace tv {
class TtvEditWithList;
class TtvLabel;
class TtvMemoWithList;
class TtvPanel;
class TtvStatusThumbnail;
class TtvXMLLabel;
} // namespace tv

namespace tv::request {

// One suggestion as drawn: its text with the typed text highlighted, and its height.
class TListBoxEntry
{
public:
    QTextDocument &Document() { return FDocument; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }

private:
    QTextDocument FDocument;
    int FHeight = 0;
};

// Marks every case-insensitive occurrence of Text in Document bold and orange.
void HighlightMatches(QTextDocument &Document, const QString &Text);
// Keeps the lines that contain Text (case-insensitive), those where it occurs earlier
// first; an empty Text keeps them all in their order.
void FilterAndSortSuggestions(QStringList &Lines, const QString &Text);
// The resource with the company form's own suggestions, empty when the form has none.
QString FormListResourceName(TFirmTypeID FirmTypeID);

class TtvMellekletBase : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvMellekletBase)

    explicit TtvMellekletBase(QWidget *AOwner = nullptr);
    ~TtvMellekletBase() override;

    const TNotifyEvent &OnDataChange() const { return FOnDataChange; }
    void SetOnDataChange(TNotifyEvent Value) { FOnDataChange = std::move(Value); }
    const TNotifyEvent &OnHeightChange() const { return FOnHeightChange; }
    void SetOnHeightChange(TNotifyEvent Value) { FOnHeightChange = std::move(Value); }
    const QString &BaseListResourceName() const { return FBaseListResourceName; }
    void SetBaseListResourceName(const QString &Value) { FBaseListResourceName = Value; }

    virtual void ShowSuggestionList();
    virtual void HideSuggestionList();
    virtual void AddFormSpecificItems(QStringList &List, TFirmTypeID FirmTypeID);
    virtual void LoadBaseList(QStringList &List);

    // The memo's change: the suggestions for its text, then OnDataChange.
    void MemoChanged();
    // Puts the suggestion at Index into the memo, the caret after it.
    void ApplyChosenSuggestion(int Index);
    // The cached rendering of list item Index.
    TListBoxEntry *Entry(int Index) const;
    // The request's company form, none when unbound.
    TFirmTypeID FirmTypeID() const;

    TtvMemoWithList *tvMemoWithList1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QListWidget *ListBox1 = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void FireDataChange();

private:
    void BuildListBoxEntries(const QStringList &Lines, const QString &Text);
    void HeightChanged(int Delta);

    TNotifyEvent FOnDataChange;
    TNotifyEvent FOnHeightChange;
    std::vector<std::unique_ptr<TListBoxEntry>> FListBoxEntries;
    QString FBaseListResourceName;
    bool FApplying = false; // a chosen suggestion goes in: no new list for it
    // The list is moved onto the window while it is shown, so it is held apart.
    QPointer<QListWidget> FListBox;
    QPointer<QWidget> FListViewport;
};

class TtvMellekletNyelv : public TtvMellekletBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvMellekletNyelv)

    explicit TtvMellekletNyelv(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AddFormSpecificItems(QStringList &List, TFirmTypeID FirmTypeID) override;

    // The languages offered: Hungarian, the other official languages of the Union, and
    // Hungarian together with each of them.
    static QStringList LanguageLines();

    TtvEditWithList *tvEditWithList1 = nullptr;
};

class TtvAdatlap6 : public TtvSection
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvAdatlap6)

    explicit TtvAdatlap6(QWidget *AOwner = nullptr);
    ~TtvAdatlap6() override;

    void AssignControls() override;
    void MellekletChange(TtvMellekletBase *Sender);
    // Asks for the row's deletion once the current event is done; a row already asked
    // for, or gone, is not deleted again.
    void PostDeleteAttachment(TtvMellekletNyelv *Row);
    // The number of filled attachments.
    int CountAttachments() const;

    const QList<TtvMellekletNyelv *> &MellékletLista() const { return FMellékletLista; }

    TtvPanel *tvPanel1 = nullptr;
    TtvPanel *tvPanel2 = nullptr;
    TtvXMLLabel *tvXMLLabel1 = nullptr;
    TtvStatusThumbnail *tvStatusThumbnail1 = nullptr;
    TtvMellekletNyelv *tvMellekletNyelv1 = nullptr;

private:
    void WMDeleteAttachment(const QPointer<TtvMellekletNyelv> &Row);
    void RemoveAttachmentRow(TtvMellekletNyelv *Row);
    TtvMellekletNyelv *AddAttachmentRow(ItvXMLHandlerComponent *Handler);
    void HookRow(TtvMellekletNyelv *Row);
    void RecalcAttachmentsHeight();

    QList<TtvMellekletNyelv *> FMellékletLista;
    QList<QPointer<TtvMellekletNyelv>> FPendingDeletions;
    THandlerPointer<TtvNodeHandler> FMellékletek;
    THandlerPointer<TtvNodeHandler> MellékletekSzáma;
};

} // namespace tv::request
