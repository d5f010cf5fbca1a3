/*
 * Turns a table of rows into the child widgets of a frame, and later finds those widgets again by
 * object name to bind, renumber, resize or delete them. BuildPanel comes first: it makes the
 * controls in table order, moves rows below a band that came out taller or shorter, and leaves a
 * watcher on the frame. AssignPanel and UnassignPanel then follow each row's path down the XML
 * tree and connect or release the object of that row. No state is kept here between calls; it
 * lives on the frame as object names and dynamic properties, so names must be unique among its
 * direct children. AllowRowBreaks marks the page breaks it adds to a tall stripe and takes them
 * back before working them out afresh.
 */
#include "core/editor/Utv4PanelBuilder.h"

#include "core/editor/UPrinting.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4TwoBoxes.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/Utv4Common.h"

#include <QEvent>
#include <QLabel>
#include <QPen>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <QWidget>

#include <utility>
#include <vector>

namespace tv {

namespace {

QStringList LinesOf(const TtvPanelRow &Row)
{
    return Row.Lines ? QString::fromUtf8(Row.Lines).split(u'\n') : QStringList();
}

// Searches for a QObject, not a QWidget, so that non-visual radio groups are found too. Only
// direct children count, so a control of the same name inside an embedded stripe is not picked up.
// Answers null when there is none.
QObject *ChildNamed(QWidget *Frame, const char *Name)
{
    return Frame->findChild<QObject *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &Input, int &) const override
    {
        // QValidator lets the input be rewritten in place, which is how typed letters change. The
        // answer is Acceptable whatever the text, so this validator never refuses an entry.
        Input = Input.toUpper();
        return Acceptable;
    }
};

// Radio and check items of a group.
TCRBase *MakeGroupItem(QWidget *Frame, const TtvPanelRow &Row, const QString &Caption)
{
    TCRBase *item = Row.Kind == TtvPanelControl::CheckItem ? static_cast<TCRBase *>(new TtvCheckBox(Frame))
                                                           : new TtvRadioButton(Frame);
    item->SetCaption(Caption);
    if (Row.Flags & rfRightJustify)
        item->SetAlignment(taRightJustify);
    // Without a checked text of its own, the item uses its caption as that text.
    item->SetTxtChecked(Row.TxtChecked ? QString::fromUtf8(Row.TxtChecked) : Caption);
    // The group is looked up by name at this moment, so its row must stand above its items in the
    // table; otherwise the item is handed a null group.
    if (Row.Group)
        item->SetRadioButtonGroup(dynamic_cast<TtvRadioButtonGroup *>(ChildNamed(Frame, Row.Group)));
    return item;
}

void ApplyFlags(QWidget *W, const TtvPanelRow &Row)
{
    // A row without flags leaves the control's defaults alone. For a number edit this matters:
    // with some other flag set but not rfDecimal, the decimal point is switched off explicitly,
    // while with no flags at all its own default stands.
    if (!Row.Flags)
        return;
    if (auto *edit = qobject_cast<TtvEdit *>(W)) {
        if (Row.Flags & rfUpperCase)
            SetUpperCase(edit);
        // An edit holds one validator, so if a row has both flags, the digits validator replaces
        // the upper-case one.
        if (Row.Flags & rfDigitsOnly)
            SetDigitsOnly(edit);
        if (auto *num = qobject_cast<TtvNumEdit *>(edit))
            num->SetDecimalPointAllowed((Row.Flags & rfDecimal) != 0);
    }
    if (auto *label = qobject_cast<TtvLabel *>(W); label && (Row.Flags & rfWordWrap))
        label->setWordWrap(true);
    if (auto *memo = qobject_cast<TtvMemo *>(W); memo && (Row.Flags & rfReadOnly))
        memo->setReadOnly(true);
    if (Row.Flags & rfDisabled)
        W->setEnabled(false);
    if (Row.Flags & rfBreakBefore)
        if (auto *printable = dynamic_cast<IPrintable *>(W))
            printable->SetMightBreakBefore(true);
}

// The control of a row of one of the kinds the builder knows; null for a kind that
// needs a factory, and for non-visual objects.
QWidget *MakeOwnControl(QWidget *Frame, const TtvPanelRow &Row)
{
    const QString caption = QString::fromUtf8(Row.Caption);
    QWidget *w = nullptr;
    switch (Row.Kind) {
    case TtvPanelControl::Label:
    case TtvPanelControl::WrapLabel:
    case TtvPanelControl::BoldLabel: {
        auto *l = new TtvLabel(Frame);
        l->setText(caption);
        l->setWordWrap(Row.Kind == TtvPanelControl::WrapLabel);
        if (Row.Kind == TtvPanelControl::BoldLabel) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        w = l;
        break;
    }
    case TtvPanelControl::Edit:
    case TtvPanelControl::NumEdit: {
        TtvEdit *e = Row.Kind == TtvPanelControl::NumEdit ? new TtvNumEdit(Frame) : new TtvEdit(Frame);
        if (Row.MaxLength > 0)
            e->setMaxLength(Row.MaxLength);
        e->setToolTip(caption);
        w = e;
        break;
    }
    case TtvPanelControl::CheckBox: {
        auto *c = new TtvCheckBox(Frame);
        c->SetCaption(caption);
        if (Row.TxtChecked)
            c->SetTxtChecked(QString::fromUtf8(Row.TxtChecked));
        if (Row.TxtUnchecked)
            c->SetTxtUnchecked(QString::fromUtf8(Row.TxtUnchecked));
        c->SetPrintable(Row.Printable);
        w = c;
        break;
    }
    case TtvPanelControl::Memo: {
        auto *m = new TtvMemo(Frame);
        m->setToolTip(caption);
        w = m;
        break;
    }
    case TtvPanelControl::XMLLabel: {
        auto *l = new TtvXMLLabel(Frame);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        w = l;
        break;
    }
    case TtvPanelControl::Shape: {
        auto *s = new tvShape(Frame);
        s->SetBrush(Qt::NoBrush);
        w = s;
        break;
    }
    case TtvPanelControl::Date:
        w = new TtvDate(Frame);
        break;
    case TtvPanelControl::FirmRegNo:
    case TtvPanelControl::ZipNo: {
        TFramedBoxes *b = Row.Kind == TtvPanelControl::ZipNo ? static_cast<TFramedBoxes *>(new TtvZipNoHandler(Frame))
                                                              : new TtvFirmRegNo(Frame);
        b->setToolTip(caption);
        b->Loaded();
        w = b;
        break;
    }
    case TtvPanelControl::DateSimple: {
        auto *b = new TtvDateSimple(Frame);
        b->setToolTip(caption);
        w = b;
        break;
    }
    case TtvPanelControl::TwoBoxes: {
        auto *b = new TtvTwoBoxes(Frame);
        b->Loaded();
        w = b;
        break;
    }
    case TtvPanelControl::EditWithList: {
        auto *e = new TtvEditWithList(Frame);
        // Given a list, the edit is open to typing only if MaxLength is positive and rfReadOnly is
        // absent: MaxLength 0 means choosing from the list, MaxLength 30 allows typing up to 30
        // characters. Without a list, one of the two flags settles both properties, and with
        // neither the control keeps its defaults.
        if (Row.Lines) {
            e->SetLines(LinesOf(Row));
            e->SetButtonVisible(true);
            e->SetReadOnly(Row.MaxLength <= 0 || (Row.Flags & rfReadOnly));
        } else if (Row.Flags & (rfButton | rfReadOnly)) {
            e->SetButtonVisible((Row.Flags & rfButton) != 0);
            e->SetReadOnly((Row.Flags & rfReadOnly) != 0);
        }
        if (Row.MaxLength > 0)
            e->setMaxLength(Row.MaxLength);
        e->setToolTip(caption);
        w = e;
        break;
    }
    case TtvPanelControl::Info: {
        auto *i = new TtvInfo(Frame);
        i->SetFormattedHint(caption.split(u'\n'));
        i->Loaded();
        w = i;
        break;
    }
    case TtvPanelControl::RadioGroup: {
        auto *g = new TtvRadioButtonGroup(Frame);
        // The group is named here because the null answer makes MakeControl stop before it sets
        // names, geometry and flags. Its items find it by this name.
        g->setObjectName(QString::fromLatin1(Row.ObjectName));
        return nullptr;
    }
    case TtvPanelControl::RadioButton:
    case TtvPanelControl::CheckItem:
        w = MakeGroupItem(Frame, Row, caption);
        break;
    case TtvPanelControl::Button: {
        auto *b = new QPushButton(caption, Frame);
        if (Row.Lines)
            b->setToolTip(QString::fromUtf8(Row.Lines));
        w = b;
        break;
    }
    case TtvPanelControl::Stripe:
        // A Stripe row needs StripeClass unless it has a Factory, in which case this code is not
        // reached.
        Q_ASSERT(Row.StripeClass);
        w = Row.StripeClass->Create(Frame);
        break;
    case TtvPanelControl::HiddenUnderline: {
        auto *s = new tvShape(Frame);
        s->SetPen(QPen(Qt::black));
        s->SetBrush(QBrush(Qt::black));
        // An explicit hide, unlike the hidden state of a widget not shown yet, is what keeps
        // MakeControl from showing the line on a visible frame.
        s->hide();
        w = s;
        break;
    }
    case TtvPanelControl::Numbering: {
        auto *l = new TtvLabel(Frame);
        // The caption goes in with its placeholder; FillNumbering later writes the numbered text
        // from the row's caption.
        l->setText(caption);
        w = l;
        break;
    }
    case TtvPanelControl::Address:
    case TtvPanelControl::Reszveny:
    case TtvPanelControl::ReszvenyX:
    case TtvPanelControl::CheckText:
    case TtvPanelControl::CheckTextGroup:
    case TtvPanelControl::Container:
    case TtvPanelControl::NameButton:
    case TtvPanelControl::Alternative:
        break;
    }
    return w;
}

QWidget *MakeControl(QWidget *Frame, const TtvPanelRow &Row, const QRect &Geometry)
{
    // A factory takes precedence over Kind, even for kinds that can be made here.
    QWidget *w = Row.Factory ? Row.Factory(Frame, Row) : MakeOwnControl(Frame, Row);
    if (!w)
        return nullptr;
    if (Row.FontSize > 0) {
        QFont f = w->font();
        f.setPointSize(Row.FontSize);
        w->setFont(f);
    }
    w->setObjectName(QString::fromLatin1(Row.ObjectName));
    // With a width of 0 or rfOwnSize only the top left corner of Geometry is applied. BuildPanel
    // later compares the height the control kept with the designed one.
    if (Geometry.width() > 0 && !(Row.Flags & rfOwnSize))
        w->setGeometry(Geometry);
    else
        w->move(Geometry.topLeft());
    ApplyFlags(w, Row);
    // Qt does not show a child that is added to a frame already on screen, so it needs its own
    // show. On a frame not yet visible nothing is needed: the child appears together with it.
    if (Row.Hidden)
        w->hide();
    else if (Frame->isVisible() && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        w->show(); // unless its maker hid it on purpose
    return w;
}

// Marks the breaks AllowRowBreaks set, so that they can be taken back without touching
// the ones a panel's own code set.
constexpr char RowBreakProperty[] = "tvRowBreak";
// Set on a frame that has its TRowBreaksKeeper.
constexpr char RowBreaksKeptProperty[] = "tvRowBreaksKept";
// Set on a frame while some of its controls carry a break AllowRowBreaks set.
constexpr char RowBreaksSetProperty[] = "tvRowBreaksSet";

// Bits, kept as an integer in RowBreakProperty, so a heading's control can carry either break or
// both (3).
enum TRowBreak { rbNone = 0, rbAfter = 1, rbBefore = 2 };

// Re-applies the row breaks after every resize of the frame; its controls have their
// final places by then (captions fitted, repeated rows added).
class TRowBreaksKeeper : public QObject
{
public:
    // The frame is the parent, so the keeper is destroyed with it and needs no other owner.
    explicit TRowBreaksKeeper(QWidget *Frame) : QObject(Frame) { Frame->installEventFilter(this); }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // AllowRowBreaks changes only break settings and properties, not sizes, so it causes no
        // further resize. The property change it makes on the frame does come through this filter
        // as an event, and the type test ignores it.
        if ((Event->type() == QEvent::Resize || Event->type() == QEvent::Show) && Watched == parent())
            AllowRowBreaks(static_cast<QWidget *>(Watched));
        return false;
    }
};

// A widget that has never been shown also reports isHidden, so the explicit attribute is needed to
// tell it from one hidden on purpose. Without it, a frame not yet on screen would seem to have no
// controls to work with.
bool HiddenControl(const QWidget *Control)
{
    return Control->isHidden() && Control->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Goes by the current font and not by the row's kind, so any QLabel whose font is bold counts as a
// heading.
bool IsHeading(const QWidget *Control)
{
    const auto *label = qobject_cast<const QLabel *>(Control);
    return label && label->font().bold();
}

void TakeBackRowBreaks(QWidget *Frame)
{
    // Frames are re-broken on every resize; most never had a break to take back.
    if (!Frame->property(RowBreaksSetProperty).toBool())
        return;
    Frame->setProperty(RowBreaksSetProperty, false);
    for (QWidget *w : Frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const int set = w->property(RowBreakProperty).toInt();
        auto *printable = dynamic_cast<IPrintable *>(w);
        if (!set || !printable)
            continue;
        // Only breaks recorded in the mark are cleared. A break that a panel's own code had set
        // was never recorded, so it survives.
        if (set & rbAfter)
            printable->SetMightBreakAfter(false);
        if (set & rbBefore)
            printable->SetMightBreakBefore(false);
        w->setProperty(RowBreakProperty, rbNone);
    }
}

// Whether the stripe's breakpoints cut it into pieces of at most Space.
bool CutsFit(TtvStripe *Stripe, int Space)
{
    Stripe->FillBreakpointsList();
    for (int from = 0; from < Stripe->height();) {
        // The row at a breakpoint is left out, so the next piece starts one below it: a break at
        // 700 makes the next search start from 701. An answer of 0 is taken to mean that no break
        // lies within Space, and one such piece is enough to fail the whole stripe.
        const int b = Stripe->NextBreakpoint(from, Space);
        if (b == 0)
            return false;
        from = b + 1;
    }
    return true;
}

} // namespace

void SetUpperCase(TtvEdit *Edit)
{
    // The edit is the validator's parent and frees it, since setValidator does not take ownership.
    Edit->setValidator(new TUpperCaseValidator(Edit));
}

void SetDigitsOnly(TtvEdit *Edit)
{
    // The validator matches the whole text, so "12a" is refused while an empty field is accepted.
    // The expression is static and shared by all edits.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    Edit->setValidator(new QRegularExpressionValidator(digits, Edit));
}

void BuildPanel(QWidget *Frame, TtvPanelTable Rows)
{
    // Where a control of another height than its band ended in the layout, and by how
    // much the rows below it move.
    std::vector<std::pair<int, int>> shifts;
    // Adds up the differences of the bands that end at or above Top. Both sides are designed
    // coordinates, so earlier shifts do not disturb the comparison. With a band from 100 to 139
    // whose control came out 15 taller, the entry is (140, 15): a row designed at 140 lands at
    // 155, one at 120 stays.
    const auto shiftAt = [&shifts](int Top) {
        int delta = 0;
        for (const auto &[bottom, by] : shifts)
            if (Top >= bottom)
                delta += by;
        return delta;
    };
    int grown = 0;
    for (const TtvPanelRow &row : Rows) {
        // The shift is worked out from the bands made so far, so a band moves only rows that come
        // later in the table.
        QWidget *w = MakeControl(Frame, row, row.Geometry.translated(0, shiftAt(row.Geometry.top())));
        if (!w || !(row.Flags & rfBand) || row.Geometry.height() <= 0)
            continue;
        // Negative when the control is lower than its band; the rows below then move up and the
        // frame shrinks.
        const int delta = w->height() - row.Geometry.height();
        if (delta != 0) {
            shifts.emplace_back(row.Geometry.bottom() + 1, delta);
            grown += delta;
        }
    }
    if (grown != 0)
        Frame->resize(Frame->width(), Frame->height() + grown);
    // The property keeps a second BuildPanel on the same frame from installing another keeper,
    // which would repeat the work on every resize.
    if (!Frame->property(RowBreaksKeptProperty).toBool()) {
        Frame->setProperty(RowBreaksKeptProperty, true);
        new TRowBreaksKeeper(Frame);
    }
    AllowRowBreaks(Frame);
}

int PrintedPageSpace()
{
    // The tallest group header, the company-form one with a two-line title, and its margins.
    constexpr int HeaderAllowance = 200;
    const TtvPrinter &printer = tvPrinter();
    // For example, a page 1100 high with margins of 50 at top and bottom leaves 1100 - 50 - 50 -
    // 200 = 800.
    return printer.PageSize().y() - printer.PageMargins().Top - printer.PageMargins().Bottom - HeaderAllowance;
}

void AllowRowBreaks(QWidget *Frame)
{
    // This has to come before CutsFit. Breaks left from the previous run would otherwise count as
    // the panel's own, and a stripe that still needs them could pass as already divisible.
    TakeBackRowBreaks(Frame);
    auto *stripe = qobject_cast<TtvStripe *>(Frame);
    const int space = PrintedPageSpace();
    // The tests run from cheap to costly: the breakpoint list is refilled only for a stripe that
    // is too tall for one page.
    if (!stripe || Frame->height() <= space || CutsFit(stripe, space))
        return;
    std::vector<QWidget *> shown;
    for (QWidget *w : Frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!HiddenControl(w))
            shown.push_back(w);
    // A cut at row Y leaves that row out, so no control may cover it; a box drawn around
    // rows may be cut anywhere.
    const auto free = [&](int Y) {
        // The frame's first row and anything past its last are no place for a cut, so a control
        // ending at the frame's bottom gets no break after it.
        if (Y <= 0 || Y >= Frame->height())
            return false;
        for (const QWidget *w : shown)
            if (!qobject_cast<const tvShape *>(w) && w->y() <= Y && Y < w->y() + w->height())
                return false;
        return true;
    };
    // A heading stays on the page of the first line below it.
    const auto besideHeading = [&](const QWidget *Control) {
        // Tests whether the two overlap vertically. A heading overlaps itself, so it gets no break
        // below it, and neither does a control standing on the same line as a heading.
        for (const QWidget *w : shown)
            if (IsHeading(w) && w->y() < Control->y() + Control->height() && Control->y() < w->y() + w->height())
                return true;
        return false;
    };
    for (QWidget *w : shown) {
        auto *printable = dynamic_cast<IPrintable *>(w);
        // Embedded stripes get no break here, but they remain in the shown list and so still block
        // cuts that would run through them.
        if (!printable || qobject_cast<TtvStripe *>(w))
            continue;
        int set = rbNone;
        // The row just under the control must be uncovered. For a control at 100 with height 20
        // that is row 120: a neighbour starting at 121 leaves it free, one starting at 120 covers
        // it and prevents the break. A break already present is skipped, so it is not marked as
        // ours and not taken back later.
        if (!besideHeading(w) && !printable->MightBreakAfter() && free(w->y() + w->height())) {
            printable->SetMightBreakAfter(true);
            set |= rbAfter;
        }
        if (IsHeading(w) && !printable->MightBreakBefore() && free(w->y() - 1)) {
            printable->SetMightBreakBefore(true);
            set |= rbBefore;
        }
        // Written even when no break was set, so the mark always matches this run.
        w->setProperty(RowBreakProperty, set);
        if (set)
            Frame->setProperty(RowBreaksSetProperty, true);
    }
}

int FitWrappedCaptions(QWidget *Frame, TtvPanelTable Rows)
{
    struct TPlaced
    {
        QWidget *Control;
        // The geometry at the start of the call, not the row's, so shifts made by BuildPanel are
        // kept.
        QRect Designed;
        int Growth;
    };
    std::vector<TPlaced> placed;
    int total = 0;
    for (const TtvPanelRow &row : Rows) {
        // Rows whose object is missing or is not a widget, such as a radio group, take no part in
        // the layout.
        QWidget *w = Frame->findChild<QWidget *>(QString::fromLatin1(row.ObjectName), Qt::FindDirectChildrenOnly);
        if (!w)
            continue;
        int needed = 0;
        if (auto *box = qobject_cast<TCRBase *>(w); box && box->WordWrap()) {
            const QRect area = box->LabelArea();
            // The text is measured in a rectangle as wide as the label area and practically
            // unlimited in height, so only the width forces wrapping. A width of at least 1 keeps
            // the rectangle valid, and 4 pixels are added to the text's height.
            needed = box->fontMetrics()
                         .boundingRect(QRect(0, 0, std::max(1, area.width()), 1 << 20), Qt::TextWordWrap, box->Caption())
                         .height()
                     + 4;
        } else if (auto *label = qobject_cast<QLabel *>(w); label && label->wordWrap()) {
            needed = label->heightForWidth(label->width());
        }
        // Controls only grow: one already high enough for its text keeps its height.
        const int growth = std::max(0, needed - w->height());
        placed.push_back({w, w->geometry(), growth});
        total += growth;
    }
    if (total == 0)
        return 0;
    // A control moves down by the growth of every control that ends above it.
    for (const TPlaced &p : placed) {
        int shift = 0;
        for (const TPlaced &q : placed)
            if (q.Growth > 0 && q.Designed.bottom() < p.Designed.top())
                shift += q.Growth;
        p.Control->setGeometry(p.Designed.x(), p.Designed.y() + shift, p.Designed.width(),
                               p.Designed.height() + p.Growth);
    }
    return total;
}

void DropControlsNotIn(QWidget *Frame, TtvPanelTable Rows, TDocumentType Kind)
{
    for (const TtvPanelRow &row : Rows)
        if (row.OnlyIn != dtNone && row.OnlyIn != Kind)
            delete ChildNamed(Frame, row.ObjectName);
}

TtvNodeHandler *HandlerAt(TtvNodeHandler *Handler, const QString &Path)
{
    if (!Handler)
        return nullptr;
    // Descends one element per step, taking the first child whose local name matches, so prefixes
    // are ignored and of repeated elements only the first is reached. Empty steps are dropped:
    // "a//b" leads to the same place as "a/b".
    IXMLNode node = Handler->XMLNode();
    for (const QString &step : Path.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u".")
            continue;
        IXMLNode found;
        for (IXMLNode child = node.FirstChild(); !child.IsNull(); child = child.NextSibling())
            if (child.LocalName() == step) {
                found = child;
                break;
            }
        if (found.IsNull())
            return nullptr;
        node = found;
    }
    return Handler->GetHandler(node);
}

QObject *PanelRowObject(QWidget *Frame, const TtvPanelRow &Row)
{
    return ChildNamed(Frame, Row.ObjectName);
}

void AssignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler)
{
    for (const TtvPanelRow &row : Rows) {
        // An empty path marks an unbound row. The pointer is read without a null test, so a row
        // must keep the default "" and not set null.
        if (!*row.Path)
            continue;
        QObject *object = PanelRowObject(Frame, row);
        TtvNodeHandler *handler = HandlerAt(Handler, QString::fromUtf8(row.Path));
        if (!object || !handler)
            continue;
        // The row's own binder wins over the general rules. Otherwise a stripe must have its
        // handler before AssignControls, and other objects are bound only if they are input
        // controls.
        if (row.Bind)
            row.Bind(object, row, handler);
        else if (auto *stripe = qobject_cast<TtvStripe *>(object)) {
            stripe->SetNodeHandler(handler);
            stripe->AssignControls();
        } else if (auto *control = dynamic_cast<ItvXMLInputControl *>(object))
            handler->SetXMLInputControl(control);
    }
}

void UnassignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler)
{
    // In reverse, the way the bindings were made.
    for (auto it = Rows.rbegin(); it != Rows.rend(); ++it) {
        const TtvPanelRow &row = *it;
        if (!*row.Path)
            continue;
        QObject *object = PanelRowObject(Frame, row);
        if (!object)
            continue;
        // A stripe is released through the handler it holds itself, so this works even when the
        // element can no longer be reached from Handler.
        if (auto *stripe = qobject_cast<TtvStripe *>(object)) {
            if (stripe->NodeHandler())
                stripe->UnassignControls();
            continue;
        }
        TtvNodeHandler *handler = HandlerAt(Handler, QString::fromUtf8(row.Path));
        // The handler is cleared only while it still points at this object, so a different control
        // that has since taken its place stays bound.
        if (handler && handler->XMLInputControl() == dynamic_cast<ItvXMLInputControl *>(object))
            handler->SetXMLInputControl(nullptr);
    }
}

void FillNumbering(QWidget *Frame, TtvPanelTable Rows, int Serial, int Index, int Count)
{
    for (const TtvPanelRow &row : Rows) {
        if (row.Kind != TtvPanelControl::Numbering)
            continue;
        auto *label = qobject_cast<QLabel *>(PanelRowObject(Frame, row));
        if (!label)
            continue;
        QString number;
        // The flags are tried in this order, so serial letters win over index letters; with
        // neither, Serial is written in digits.
        if (row.Flags & rfSerialLetters)
            number = NumberToLetterLabel(Serial);
        else if (row.Flags & rfIndexLetters)
            number = IntToLetters(Index);
        else
            number = QString::number(Serial);
        // Starts from the row's caption each time, not from the label's text, so the placeholder
        // is still there when the item is renumbered. With Serial 3, "sorszám." becomes "3.".
        label->setText(QString::fromUtf8(row.Caption).replace(QStringLiteral("sorszám"), number));
        if (row.Flags & rfOnlyWithMore)
            label->setVisible(Count > 1);
    }
}

} // namespace tv
