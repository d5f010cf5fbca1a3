/*
 * Lets the user list a firm application's attachments, one row per attachment with a name and a
 * language, and keeps the XML count and the page height in step. Typing in a row's memo filters a
 * suggestion list read from resources, and choosing a line writes it back into the memo. Each
 * change travels from the row through its data-change callback to the section, which recounts,
 * appends an empty row once the last one is filled and removes a row through a queued call. The
 * section relies on its row list holding at least one row, the last one serving as the place for
 * the next attachment. Rows are bound to their node before their callbacks are hooked, so binding
 * a name does not pass as a user's change.
 */
#include "request/view/Utv4Attachments.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4MemoWithList.h"
#include "core/editor/Utv4Panel.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Resources.h"
#include "request/Utv4DataSheet.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace tv::request {

namespace {

// Shared by the delegate and the list's palette, so the area below the last suggestion has the
// same colour as the suggestions.
const QColor sListColor(255, 219, 159);
const QColor sSilver(192, 192, 192);

// The official languages of the Union besides Hungarian, in the order of the list.
const char *const sLanguages[] = {"angol",  "bolgár", "cseh",   "dán",     "észt",    "finn",    "francia", "görög",
                                  "holland", "horvát", "ír",     "lengyel", "lett",    "litván",  "máltai",  "német",
                                  "olasz",  "portugál", "román", "spanyol", "svéd",    "szlovák", "szlovén"};

// The company forms (by ID) with a suggestion list of their own.
bool HasFormList(TFirmTypeID Id)
{
    // IDs 6, 12, 13 and 21 fall in the gaps, and so does 0, which FirmTypeID() returns for a row
    // without a handler; these get the base list alone.
    return (Id >= 1 && Id <= 5) || (Id >= 7 && Id <= 11) || (Id >= 14 && Id <= 20) || Id == 22;
}

// Gives the non-blank lines of a UTF-8 resource, trimmed. An empty name or a resource that does
// not exist gives an empty list, so callers can append the result without checking.
QStringList ResourceLines(const QString &Name)
{
    if (Name.isEmpty() || !ResourceExists(Name))
        return {};
    QString text = QString::fromUtf8(LoadResource(Name));
    // A leading byte order mark would otherwise stay in the first line and end up in the memo when
    // that line is chosen.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        if (const QString l = line.trimmed(); !l.isEmpty())
            lines << l;
    return lines;
}

// Draws each suggestion from its cached rendering.
class TSuggestionDelegate : public QStyledItemDelegate
{
public:
    // The list is the parent and owns the delegate; the stripe is kept to reach its entries, where
    // entry i belongs to list row i.
    TSuggestionDelegate(TtvMellekletBase *Stripe, QObject *Parent) : QStyledItemDelegate(Parent), FStripe(Stripe) {}

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        auto *list = qobject_cast<const QListWidget *>(Option.widget);
        const bool current = list && list->currentRow() == Index.row();
        Painter->save();
        Painter->fillRect(Option.rect, current ? sSilver : sListColor);
        Painter->setPen(sSilver);
        Painter->drawLine(Option.rect.bottomLeft(), Option.rect.bottomRight());
        // The painter is moved to the entry's corner because the document draws itself from (0,
        // 0). The clip keeps a long text from running into the neighbouring rows.
        if (TListBoxEntry *entry = FStripe->Entry(Index.row())) {
            const QRect r = Option.rect.adjusted(3, 2, -3, -2).translated(0, 1);
            Painter->translate(r.topLeft());
            Painter->setClipRect(QRect(QPoint(0, 0), r.size()));
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, Qt::black);
            entry->Document().documentLayout()->draw(Painter, context);
        }
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // The 6 extra pixels are the room paint() takes around the text: an entry 17 high gives a
        // row of 23, of which 19 remain for the text after 2 are cut at the top and at the bottom.
        // Without an entry the height of one text line is used.
        TListBoxEntry *entry = FStripe->Entry(Index.row());
        return {Option.rect.width(), (entry ? entry->Height() : Option.fontMetrics.height()) + 6};
    }

private:
    TtvMellekletBase *FStripe;
};

} // namespace

// Marks each occurrence of the typed text. The search ignores case, as the filter does, so a line
// kept by the filter shows why it was kept.
void HighlightMatches(QTextDocument &Document, const QString &Text)
{
    if (Text.isEmpty())
        return;
    QTextCharFormat mark;
    mark.setFontWeight(QFont::Bold);
    mark.setForeground(QColor(255, 128, 64));
    mark.setBackground(QColor(255, 239, 213));
    QTextCursor found(&Document);
    while (true) {
        // Searching from a cursor with a selection goes on behind that selection, so each round
        // moves past the last match and the loop ends with a null cursor.
        found = Document.find(Text, found);
        if (found.isNull())
            break;
        found.mergeCharFormat(mark);
    }
}

// Keeps the lines that contain the text, whatever the case, and puts those where it occurs earlier
// first. With "ir", "Iratjegyzék" (position 0) comes before "Alapító okirat" (position 10). An
// empty text leaves the list whole and in its order.
void FilterAndSortSuggestions(QStringList &Lines, const QString &Text)
{
    if (Text.isEmpty())
        return;
    // Running backwards keeps the indexes still to be visited valid after a removal.
    for (qsizetype i = Lines.size() - 1; i >= 0; --i)
        if (!Lines.at(i).contains(Text, Qt::CaseInsensitive))
            Lines.removeAt(i);
    const QString upper = Text.toUpper();
    // The stable sort leaves lines with the match at the same position in their resource order,
    // the base list before the form's own lines.
    std::stable_sort(Lines.begin(), Lines.end(), [&upper](const QString &A, const QString &B) {
        return A.toUpper().indexOf(upper) < B.toUpper().indexOf(upper);
    });
}

// The ID is padded to two digits: 7 gives "att_07" and 22 gives "att_22". A form without its own
// list, such as 6, gives an empty name, which ResourceLines() turns into no lines.
QString FormListResourceName(TFirmTypeID FirmTypeID)
{
    if (!HasFormList(FirmTypeID))
        return {};
    return QStringLiteral("att_%1").arg(int(FirmTypeID), 2, 10, QLatin1Char('0'));
}

// --- TtvMellekletBase

TtvMellekletBase::TtvMellekletBase(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(680, 32);
    tvMemoWithList1 = new TtvMemoWithList(this);
    tvMemoWithList1->setObjectName(QStringLiteral("tvMemoWithList1"));
    tvMemoWithList1->setGeometry(0, 3, 632, 26);
    tvMemoWithList1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvMemoWithList1->SetAutoHeight(true);
    tvMemoWithList1->SetPrintable(true);
    // The row passes the memo's growth on, so that the section can move the rows below it.
    tvMemoWithList1->SetOnHeightChanged([this](QObject *, int Delta) { HeightChanged(Delta); });
    tvMemoWithList1->installEventFilter(this);
    connect(tvMemoWithList1, &QPlainTextEdit::textChanged, this, &TtvMellekletBase::MemoChanged);

    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::DownArrow);
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    SpeedButton2->setGeometry(632, 3, 16, 26);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        tvMemoWithList1->setFocus();
        // MemoChanged() opens the list only for a modified document, so the button sets the flag
        // to open it without any typing. The text already in the memo still filters the list.
        tvMemoWithList1->document()->setModified(true);
        MemoChanged();
    });

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Melléklet törlése a listából"));
    SpeedButton1->setText(QStringLiteral("✕"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setGeometry(654, 3, 26, 26);
    // Deleting stays disabled until another row follows this one; AddAttachmentRow() then enables
    // it.
    SpeedButton1->setEnabled(false);

    FListBox = ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(0, 29, 632, 128);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->setMouseTracking(true);
    ListBox1->setUniformItemSizes(false);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = ListBox1->palette();
    palette.setColor(QPalette::Base, sListColor);
    ListBox1->setPalette(palette);
    ListBox1->setItemDelegate(new TSuggestionDelegate(this, ListBox1));
    FListViewport = ListBox1->viewport();
    // Mouse events of a scroll area arrive at its viewport, so hovering and choosing are handled
    // by a filter there and not on the list itself.
    FListViewport->installEventFilter(this);
    ListBox1->hide();
}

TtvMellekletBase::~TtvMellekletBase()
{
    // The memo is a child widget and outlives this destructor's body. Cutting the signal and the
    // filters here keeps its own destruction from calling into a row that is already half gone.
    disconnect(tvMemoWithList1, &QPlainTextEdit::textChanged, this, &TtvMellekletBase::MemoChanged);
    tvMemoWithList1->removeEventFilter(this);
    if (FListViewport)
        FListViewport->removeEventFilter(this);
    // Shown, the list lives on the window: it goes with the row all the same.
    if (FListBox && FListBox->parent() != this)
        delete FListBox.data();
}

TListBoxEntry *TtvMellekletBase::Entry(int Index) const
{
    return Index >= 0 && size_t(Index) < FListBoxEntries.size() ? FListBoxEntries[size_t(Index)].get() : nullptr;
}

TFirmTypeID TtvMellekletBase::FirmTypeID() const
{
    // Read from the document at each call, so the suggestions follow the firm type the document
    // has at that moment.
    if (!NodeHandler())
        return 0;
    TDocumentInformation info;
    GetDocumentInformation(NodeHandler()->XMLNode().OwnerDocument(), info);
    return info.FirmTypeID;
}

void TtvMellekletBase::LoadBaseList(QStringList &List)
{
    List << ResourceLines(FBaseListResourceName);
}

void TtvMellekletBase::AddFormSpecificItems(QStringList &, TFirmTypeID) {}

void TtvMellekletBase::MemoChanged()
{
    // Only typing opens the suggestions: a name the row is shown with is none (the memo's
    // document reads as modified while its text is replaced).
    if (tvMemoWithList1->document()->isModified() && !FApplying && !tvMemoWithList1->SettingXMLValue()) {
        QStringList lines;
        LoadBaseList(lines);
        if (NodeHandler())
            AddFormSpecificItems(lines, FirmTypeID());
        const QString text = tvMemoWithList1->toPlainText();
        FilterAndSortSuggestions(lines, text);
        // The entries must be ready before the list is filled, because the delegate takes the row
        // heights from them.
        BuildListBoxEntries(lines, text);
        ListBox1->clear();
        ListBox1->addItems(lines);
        // Clearing the flag makes the next opening depend on a new edit or on the arrow button.
        tvMemoWithList1->document()->setModified(false);
        if (ListBox1->count() == 0)
            HideSuggestionList();
        else
            ShowSuggestionList();
    }
    // Reported for every text change, including a name loaded from the file or taken from the
    // list; the section decides which of them leads to writing the count.
    FireDataChange();
}

void TtvMellekletBase::FireDataChange()
{
    if (FOnDataChange)
        FOnDataChange(this);
}

// Lays out one document per line and marks the matches in it. Entries are reused and the pool does
// not shrink: after 40 lines, a filter that leaves 5 rewrites the first 5, and the others stay
// unused because the list has no rows for them.
void TtvMellekletBase::BuildListBoxEntries(const QStringList &Lines, const QString &Text)
{
    // The width leaves room for the scroll bar and for the 3 pixels the delegate cuts on each
    // side, so the text wraps here as it will be drawn.
    const int width = tvMemoWithList1->viewport()->width() - ListBox1->verticalScrollBar()->sizeHint().width() - 6;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (size_t(i) >= FListBoxEntries.size())
            FListBoxEntries.push_back(std::make_unique<TListBoxEntry>());
        TListBoxEntry &entry = *FListBoxEntries[size_t(i)];
        QTextDocument &doc = entry.Document();
        doc.clear();
        doc.setDefaultFont(ListBox1->font());
        doc.setDocumentMargin(0);
        doc.setTextWidth(std::max(width, 40));
        doc.setPlainText(Lines.at(i));
        HighlightMatches(doc, Text);
        const int height = int(doc.size().height());
        if (height > 0)
            entry.SetHeight(height);
    }
}

// Puts the list under the memo, or above it where the window has no room below. The list is 128
// high and the row starts at 32, so as a child of the row it would be clipped; it moves to the
// row's grandparent, or to the window if there is none.
void TtvMellekletBase::ShowSuggestionList()
{
    QWidget *host = window();
    if (parentWidget() && parentWidget()->parentWidget())
        host = parentWidget()->parentWidget();
    if (ListBox1->parentWidget() != host)
        ListBox1->setParent(host);
    ListBox1->resize(tvMemoWithList1->width(), 128);
    QPoint below = tvMemoWithList1->mapTo(window(), QPoint(0, tvMemoWithList1->height()));
    // With a window 600 high and a memo from 474 to 500, the list would end at 628, so it goes up
    // to 346 and ends at the memo's top edge.
    if (below.y() + ListBox1->height() > window()->height())
        below = tvMemoWithList1->mapTo(window(), QPoint(0, -ListBox1->height()));
    ListBox1->move(host == window() ? below : host->mapFrom(window(), below));
    ListBox1->setCurrentRow(-1);
    // Changing the parent hides a widget, so the list has to be shown again after the move, and
    // raised above the widgets already there.
    ListBox1->show();
    ListBox1->raise();
    ListBox1->viewport()->update();
}

void TtvMellekletBase::HideSuggestionList()
{
    ListBox1->hide();
}

// Takes a suggestion over into the memo. FApplying keeps MemoChanged() from opening the list again
// for the new text, while the data change is still reported. An index outside the list, such as
// -1, changes nothing.
void TtvMellekletBase::ApplyChosenSuggestion(int Index)
{
    if (Index < 0 || Index >= ListBox1->count())
        return;
    const QString line = ListBox1->item(Index)->text();
    HideSuggestionList();
    FApplying = true;
    tvMemoWithList1->setPlainText(line);
    tvMemoWithList1->document()->setModified(false);
    FApplying = false;
    tvMemoWithList1->moveCursor(QTextCursor::End);
    tvMemoWithList1->setFocus();
}

void TtvMellekletBase::HeightChanged(int)
{
    // The memo has grown the stripe already.
    if (FOnHeightChange)
        FOnHeightChange(this);
}

void TtvMellekletBase::showEvent(QShowEvent *Event)
{
    TtvStripe::showEvent(Event);
    // A name set while the row was hidden was measured against a memo not yet laid out.
    tvMemoWithList1->SetAutoHeight(false);
    tvMemoWithList1->SetAutoHeight(true);
}

bool TtvMellekletBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == tvMemoWithList1) {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
            if (ListBox1->isVisible())
                HideSuggestionList();
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape)
                HideSuggestionList();
            break;
        case QEvent::FocusOut:
            // The list takes no focus, so losing it means leaving the row's name.
            HideSuggestionList();
            break;
        default:
            break;
        }
    } else if (FListViewport && Watched == FListViewport.data()) {
        switch (Event->type()) {
        case QEvent::MouseMove: {
            const int row = ListBox1->indexAt(static_cast<QMouseEvent *>(Event)->position().toPoint()).row();
            // The delegate paints the current row silver, so making the hovered row current is
            // what highlights it.
            if (row >= 0 && row != ListBox1->currentRow()) {
                ListBox1->setCurrentRow(row);
                ListBox1->viewport()->update();
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            const int row = ListBox1->indexAt(static_cast<QMouseEvent *>(Event)->position().toPoint()).row();
            if (row >= 0)
                ApplyChosenSuggestion(row);
            // The press is used up even below the last suggestion, so the list does not start a
            // selection of its own.
            return true;
        }
        default:
            break;
        }
    }
    return TtvStripe::eventFilter(Watched, Event);
}

// --- TtvMellekletNyelv

TtvMellekletNyelv::TtvMellekletNyelv(QWidget *AOwner) : TtvMellekletBase(AOwner)
{
    // The narrower memo makes room for the language box: the arrow button ends at 474, the box
    // runs from 478 to 648, and the delete button stays at 654.
    tvMemoWithList1->resize(458, tvMemoWithList1->height());
    ListBox1->resize(458, ListBox1->height());
    SpeedButton2->move(458, SpeedButton2->y());
    tvEditWithList1 = new TtvEditWithList(this);
    tvEditWithList1->setObjectName(QStringLiteral("tvEditWithList1"));
    tvEditWithList1->setGeometry(478, 3, 170, 26);
    tvEditWithList1->SetLines(LanguageLines());
    tvEditWithList1->SetReadOnly(true);
    tvEditWithList1->SetButtonVisible(true);
    // The box tells its handler after its text signal: the row reports once the value is in.
    // A language shown from the file is no change of the row.
    connect(tvEditWithList1, &QLineEdit::textChanged, this, [this] {
        if (!tvEditWithList1->SettingXMLValue())
            QMetaObject::invokeMethod(this, [this] { FireDataChange(); }, Qt::QueuedConnection);
    });
    SetBaseListResourceName(QStringLiteral("att_com"));
}

// Offers Hungarian, then each of the 23 other languages, then each of them paired with Hungarian
// as "magyar, angol", for documents that hold both texts side by side: 47 lines in all.
QStringList TtvMellekletNyelv::LanguageLines()
{
    const QString magyar = QStringLiteral("magyar");
    QStringList lines{magyar};
    for (const char *language : sLanguages)
        lines << QString::fromUtf8(language);
    for (const char *language : sLanguages)
        lines << magyar + QStringLiteral(", ") + QString::fromUtf8(language);
    return lines;
}

// Binds the name and the language to their child nodes. A null handler is passed to the base class
// and nothing is bound; a child that is not found leaves its control unbound.
void TtvMellekletNyelv::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvMellekletBase::SetNodeHandler(Value);
    if (!Value)
        return;
    int pos = 0;
    if (ItvXMLHandlerComponent *name = Value->GetChild(QStringLiteral("Megnevezés"), pos))
        name->SetXMLInputControl(tvMemoWithList1);
    // The position is set back so that the search for the language starts where the search for the
    // name did.
    pos = 0;
    if (ItvXMLHandlerComponent *language = Value->GetChild(QStringLiteral("Nyelv"), pos))
        language->SetXMLInputControl(tvEditWithList1);
}

void TtvMellekletNyelv::AddFormSpecificItems(QStringList &List, TFirmTypeID FirmTypeID)
{
    List << ResourceLines(FormListResourceName(FirmTypeID));
}

// --- TtvAdatlap6

namespace {

constexpr int sHeadHeight = 82;
constexpr int sFootHeight = 40;

// Builds the language line from the same table as the drop-down, so the hint and the choices
// cannot differ.
QString AttachmentHint()
{
    QStringList lines{
        QStringLiteral("Sorolja fel a cégbejegyzési kérelemhez benyújtott mellékleteket fajtánként részletezve!"),
        QStringLiteral("A mellékletek az Európai Unió bármely hivatalos nyelvére készült hiteles fordításban is"),
        QStringLiteral("csatolhatók. A melléklet nyelvét a magyar nyelvű okiratok kivételével jelölni kell."),
        QStringLiteral("A magyar szöveget és fordítását egymás mellett tartalmazó okirat egy mellékletnek számít;"),
        QStringLiteral("nyelveként mindkét nyelvet, vesszővel elválasztva kell megjelölni."),
        QStringLiteral("Az Európai Unió hivatalos nyelvei:")};
    QString languages = QStringLiteral("magyar");
    for (const char *language : sLanguages)
        languages += QStringLiteral(", ") + QString::fromUtf8(language);
    lines << languages;
    return lines.join(u'\n');
}

TtvLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Text, const QRect &Geometry, bool Bold = false)
{
    auto *l = new TtvLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setText(Text);
    l->setGeometry(Geometry);
    if (Bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

TtvAdatlap6::TtvAdatlap6(QWidget *AOwner) : TtvSection(AOwner)
{
    // The starting height is the head (82), one row (32) and the foot (40), together 154.
    resize(680, 154);
    tvPanel1 = new TtvPanel(this);
    tvPanel1->setObjectName(QStringLiteral("tvPanel1"));
    tvPanel1->setGeometry(0, 0, 680, sHeadHeight);
    MakeLabel(tvPanel1, "tvLabel1", QStringLiteral("A mellékletek száma fajtánként és nyelvenként részletezve"),
              {84, 6, 480, 18}, true);
    auto *info = new TtvInfo(tvPanel1);
    info->setObjectName(QStringLiteral("tvInfo1"));
    info->SetFormattedHint(AttachmentHint().split(u'\n'));
    info->Loaded();
    info->move(570, 7);
    MakeLabel(tvPanel1, "tvLabel2", QStringLiteral("A mellékletek száma összesen:"), {84, 32, 240, 18});
    tvXMLLabel1 = new TtvXMLLabel(tvPanel1);
    tvXMLLabel1->setObjectName(QStringLiteral("tvXMLLabel1"));
    tvXMLLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tvXMLLabel1->setGeometry(324, 32, 40, 18);
    MakeLabel(tvPanel1, "tvLabel3", QStringLiteral("db"), {370, 32, 30, 18});
    tvStatusThumbnail1 = new TtvStatusThumbnail(tvPanel1);
    tvStatusThumbnail1->setObjectName(QStringLiteral("tvStatusThumbnail1"));
    tvStatusThumbnail1->move(22, 31);
    MakeLabel(tvPanel1, "tvLabel4", QStringLiteral("A melléklet megnevezése"), {84, 60, 300, 18}, true);
    MakeLabel(tvPanel1, "tvLabel5", QStringLiteral("nyelv"), {84 + 478, 60, 100, 18}, true);

    tvMellekletNyelv1 = new TtvMellekletNyelv(this);
    tvMellekletNyelv1->setObjectName(QStringLiteral("tvMellekletNyelv1"));
    // The first row exists before any node is bound, so last() and first() on the list find a row.
    FMellékletLista << tvMellekletNyelv1;

    tvPanel2 = new TtvPanel(this);
    tvPanel2->setObjectName(QStringLiteral("tvPanel2"));
    auto *statement = MakeLabel(tvPanel2, "tvLabel6",
                                QStringLiteral("A jogi képviselő kijelenti, hogy a kérelemhez csatolt okiratok "
                                               "(mellékletek) törvényességi szempontú vizsgálatát elvégezte."),
                                {84, 4, 585, 34});
    statement->setWordWrap(true);
    statement->SetMightBreakAfter(true);
    RecalcAttachmentsHeight();
    tvMellekletNyelv1->show();
}

TtvAdatlap6::~TtvAdatlap6()
{
    // The rows go before the section's other children, with their handlers told nothing.
    for (TtvMellekletNyelv *row : std::as_const(FMellékletLista)) {
        row->SetOnDataChange(nullptr);
        row->SetOnHeightChange(nullptr);
    }
    qDeleteAll(FMellékletLista);
    FMellékletLista.clear();
}

// Connects a row to the section. It is called after the row has its node handler, so the values
// shown while binding do not reach MellekletChange().
void TtvAdatlap6::HookRow(TtvMellekletNyelv *Row)
{
    Row->SetOnDataChange([this](QObject *Sender) { MellekletChange(static_cast<TtvMellekletBase *>(Sender)); });
    Row->SetOnHeightChange([this](QObject *) { RecalcAttachmentsHeight(); });
    connect(Row->SpeedButton1, &QToolButton::clicked, this, [this, Row] { PostDeleteAttachment(Row); });
}

// Binds the section to the "Mellékletek" node: the first "Melléklet" child goes to the row made in
// the constructor, and each further one gets a new row. Without that node the section stays
// unbound, and CountAttachments() gives 0.
void TtvAdatlap6::AssignControls()
{
    TtvSection::AssignControls();
    TtvNodeHandler *list = HandlerAt(NodeHandler(), QStringLiteral("Mellékletek"));
    FMellékletek = list;
    if (!list)
        return;
    int pos = 0;
    MellékletekSzáma = list->GetChild(QStringLiteral("MellékletekSzáma"), pos);
    if (MellékletekSzáma)
        MellékletekSzáma->SetXMLInputControl(tvXMLLabel1);
    bool first = true;
    for (IXMLNode child = list->XMLNode().FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.LocalName() != QStringLiteral("Melléklet"))
            continue;
        TtvNodeHandler *handler = list->GetHandler(child);
        if (!handler)
            continue;
        if (first) {
            first = false;
            tvMellekletNyelv1->SetNodeHandler(handler);
            HookRow(tvMellekletNyelv1);
        } else {
            AddAttachmentRow(handler);
        }
    }
    // The count is written when the user changes an attachment, not when the rows bind.
    tvXMLLabel1->setText(QString::number(CountAttachments()));
    SetSectionNodeHandler(list);
    list->StateChangeNotification(tvStatusThumbnail1);
    RecalcAttachmentsHeight();
}

// Appends a row for the given node. The row that was last now has a successor, so its node becomes
// mandatory and its delete button is enabled; the new last row keeps its button disabled.
TtvMellekletNyelv *TtvAdatlap6::AddAttachmentRow(ItvXMLHandlerComponent *Handler)
{
    TtvMellekletNyelv *last = FMellékletLista.last();
    if (last->NodeHandler())
        last->NodeHandler()->SetMandatory(true);
    last->SpeedButton1->setEnabled(true);
    auto *row = new TtvMellekletNyelv(this);
    row->setObjectName(QStringLiteral("tvMellekletNyelv%1").arg(FMellékletLista.size() + 1));
    FMellékletLista << row;
    row->SetNodeHandler(Handler);
    HookRow(row);
    row->show();
    RecalcAttachmentsHeight();
    return row;
}

// Stacks the rows under the head and puts the statement panel below them. Rows of 32 and 58 put
// the panel at 82 + 32 + 58 = 172 and make the section 212 high. The page is aligned again only if
// the total has changed.
void TtvAdatlap6::RecalcAttachmentsHeight()
{
    int top = sHeadHeight;
    for (TtvMellekletNyelv *row : std::as_const(FMellékletLista)) {
        row->setGeometry(0, top, width(), row->height());
        top += row->height();
    }
    tvPanel2->setGeometry(0, top, width(), sFootHeight);
    const int height = top + sFootHeight;
    if (height != this->height()) {
        resize(width(), height);
        AlignPage();
    }
}

// Counts the "Melléklet" nodes whose handler reports a change, not the rows, so the empty row at
// the end adds nothing.
int TtvAdatlap6::CountAttachments() const
{
    if (!FMellékletek)
        return 0;
    int count = 0;
    for (IXMLNode child = FMellékletek->XMLNode().FirstChild(); !child.IsNull(); child = child.NextSibling())
        if (child.LocalName() == QStringLiteral("Melléklet"))
            if (TtvNodeHandler *handler = FMellékletek->GetHandler(child); handler && handler->Changed())
                ++count;
    return count;
}

// Recounts after a change and keeps one empty row at the end. A null sender asks for the recount
// alone, as after a row has been added or removed.
void TtvAdatlap6::MellekletChange(TtvMellekletBase *Sender)
{
    const int count = CountAttachments();
    // The label comes first, because it is the control the count's value is then taken from.
    tvXMLLabel1->setText(QString::number(count));
    // The count is written when the user changes an attachment, not when a row shows one;
    // no count is no attachment, so an empty count stays empty until there is one.
    const bool shown = Sender && Sender->tvMemoWithList1->SettingXMLValue();
    if (MellékletekSzáma && !shown && (count > 0 || !MellékletekSzáma->XMLNode().Text().isEmpty()))
        MellékletekSzáma->SetXMLValueFromControl();
    if (!Sender || !FMellékletek)
        return;
    const qsizetype index = FMellékletLista.indexOf(static_cast<TtvMellekletNyelv *>(Sender));
    if (index < 0)
        return;
    TtvNodeHandler *handler = Sender->NodeHandler();
    const bool filled = handler && handler->Changed();
    // A filled last row gets an empty successor. The focus is given back to the memo afterwards,
    // so the user can go on typing the name.
    if (index == FMellékletLista.size() - 1) {
        if (!filled)
            return;
        const bool focused = Sender->tvMemoWithList1->hasFocus();
        int pos = -1;
        auto *element = new TMellékletNyelv(FMellékletek, QStringLiteral("Melléklet"), pos);
        AddAttachmentRow(element);
        MellekletChange(nullptr);
        if (focused)
            Sender->tvMemoWithList1->setFocus();
    } else if (index == FMellékletLista.size() - 2 && !filled) {
        Sender->SpeedButton1->click();
    }
}

// Queues the deletion, because the request comes from the row's own button or data change, and the
// row must not be destroyed while its code is still running. A second request for a row already
// waiting is dropped.
void TtvAdatlap6::PostDeleteAttachment(TtvMellekletNyelv *Row)
{
    for (const QPointer<TtvMellekletNyelv> &pending : std::as_const(FPendingDeletions))
        if (pending == Row)
            return;
    const QPointer<TtvMellekletNyelv> row(Row);
    FPendingDeletions << row;
    QMetaObject::invokeMethod(this, [this, row] { WMDeleteAttachment(row); }, Qt::QueuedConnection);
}

void TtvAdatlap6::WMDeleteAttachment(const QPointer<TtvMellekletNyelv> &Row)
{
    // Done before the checks below, so a request that is turned down does not block a later one
    // for the same row.
    FPendingDeletions.removeIf([&Row](const QPointer<TtvMellekletNyelv> &p) { return !p || p == Row; });
    TtvMellekletNyelv *row = Row.data();
    // The empty last row always stays; a row gone meanwhile has nothing left to delete.
    if (!row || !FMellékletLista.contains(row) || row == FMellékletLista.last())
        return;
    RemoveAttachmentRow(row);
    MellekletChange(nullptr);
    if (FMellékletek)
        FMellékletek->ChildNodeChanged();
}

// Takes the row out of the list, destroys it and then removes its node. The caller has made sure
// that the row is in the list and is not the last, so at least one row remains for first().
void TtvAdatlap6::RemoveAttachmentRow(TtvMellekletNyelv *Row)
{
    const qsizetype index = FMellékletLista.indexOf(Row);
    Row->SetOnDataChange(nullptr);
    Row->SetOnHeightChange(nullptr);
    // The handler is held here because the row is gone by the time the node is removed; deleting
    // the row first means its controls no longer exist when that happens.
    THandlerPointer<TtvNodeHandler> handler = Row->NodeHandler();
    FMellékletLista.removeAt(index);
    if (Row == tvMellekletNyelv1)
        tvMellekletNyelv1 = FMellékletLista.first();
    delete Row;
    if (handler && FMellékletek)
        FMellékletek->RemoveChild(handler);
    RecalcAttachmentsHeight();
    // The row that moved up into the freed place gets the focus: after deleting the first of
    // three, that is the former second.
    if (index < FMellékletLista.size()) {
        TtvMemoWithList *memo = FMellékletLista.at(index)->tvMemoWithList1;
        if (memo->isEnabled() && memo->isVisible())
            memo->setFocus();
    }
}

} // namespace tv::request
