/*
 * Draws a line of text that can be checked, joins such texts into groups where one choice excludes
 * the others, and builds panel rows from them. A click or the space key ends in SetChecked, which
 * has the group uncheck the siblings and then tells the callback, the group's subscribers and the
 * Qt signal. A group acts as one XML control: its value is that of its checked member, or the
 * unchecked value. The mark held in FVáltozott runs between member and group beside the check. Row
 * makers find their partners by name among the frame's direct children, so those must exist
 * already.
 */
#include "contract/view/UCheckText.h"

#include "contract/view/USZMFont.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Highlighter.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace tv::contract::view {

namespace {

// Shared by CaptionHeight and PaintCaption. If measuring and drawing wrapped differently, the
// automatic height would cut the caption or leave a gap.
constexpr int TextFlags = Qt::TextWordWrap;

} // namespace

// --- TtvCheckText

TtvCheckText::TtvCheckText(QWidget *AOwner) : QWidget(AOwner)
{
    // The font is set before it is copied into FNumberingFont. From then on the two are separate:
    // the underline of a checked text goes to the caption only, and SetVáltozott has to make both
    // bold.
    setFont(SZMFont());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    FNumberingFont = font();
    FNumberingFont.setItalic(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { PaintForPrint(DC, X, Y); });
    resize(200, 20);
    RecalculateRects();
}

TtvCheckText::~TtvCheckText()
{
    // The subscribers are dropped first, so leaving the group cannot reach them through this
    // object. The highlighter's actions call SetVáltozott on this object, so it is freed here and
    // not left to the parent's clean-up.
    FDestroying = true;
    FTextChangeNotificationList.Clear();
    if (FGroup)
        FGroup->Unsubscribe(this);
    delete FHighlighter;
    FHighlighter = nullptr;
}

void TtvCheckText::SetCaption(const QString &Value)
{
    FCaption = Value;
    if (FAutoHeight)
        UpdateAutoHeight();
    update();
}

void TtvCheckText::SetAlignment(Qt::Alignment Value)
{
    FAlignment = Value;
    update();
}

void TtvCheckText::ApplyCheckedLook()
{
    QFont f = font();
    f.setUnderline(FChecked);
    setFont(f);
}

// Moving the choice from A to B notifies the group's subscribers at least twice: first while no
// member is checked and the group yields its unchecked value, then with B's value. Handlers must
// bear that state in between.
void TtvCheckText::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    // This must come before FChecked changes. Unchecking a sibling makes it call UncheckSiblings
    // in turn, which reaches this text again; as FChecked is still false then, that call returns
    // at once. With FChecked already true the two would go on unchecking each other without end.
    // It also relies on at most one member being checked beforehand.
    if (FGroup)
        FGroup->UncheckSiblings(this);
    FChecked = Value;
    ApplyCheckedLook();
    // A group marked while none of its members was checked hands its mark to the one now chosen.
    // An unchecked text carries no mark, so unchecking clears it.
    if (Value) {
        if (FGroup && FGroup->Változott())
            SetVáltozott(true);
    } else
        SetVáltozott(false);
    if (FOnCheckChanged)
        FOnCheckChanged(this);
    if (FGroup)
        FGroup->CheckTextChanged();
    update();
    emit CheckedChanged();
}

// Does the same as SetChecked but leaves this text's underline and mark as they are. The siblings
// are still unchecked through SetChecked, so the one that was checked loses both.
void TtvCheckText::SetCheckedNQ(bool Value)
{
    if (Value == FChecked)
        return;
    if (FGroup)
        FGroup->UncheckSiblings(this);
    FChecked = Value;
    if (FOnCheckChanged)
        FOnCheckChanged(this);
    if (FGroup)
        FGroup->CheckTextChanged();
    update();
    emit CheckedChanged();
}

// Null means there is no menu of its own to show: it takes both a checked text and FExtendedPopup.
QMenu *TtvCheckText::PopupMenu() const
{
    if (!FChecked || !FExtendedPopup)
        return nullptr;
    // Made when first wanted: a contract has hundreds of these and few menus are opened.
    if (!FHighlighter) {
        auto *self = const_cast<TtvCheckText *>(this);
        FHighlighter = new TdmHighlighter(self);
        GuardedConnect(FHighlighter->miHighlight, &QAction::triggered, self, [self] { self->SetVáltozott(true); });
        GuardedConnect(FHighlighter->miNoHighlight, &QAction::triggered, self, [self] { self->SetVáltozott(false); });
        // SetVáltozott updates the highlighter only if it exists, so a new one has to be given the
        // present mark here.
        FHighlighter->SetHighlighted(FVáltozott);
    }
    return FHighlighter->pmHighlighter();
}

void TtvCheckText::SetTxtChecked(const QString &Value)
{
    if (Value == FTxtChecked)
        return;
    // Raises when the value is taken, before FTxtChecked is touched, so the old value stays. The
    // early return above keeps the text from clashing with its own present value.
    if (FGroup)
        FGroup->ValidateCheckvalue(Value, FForcedEmpty);
    FTxtChecked = Value;
}

void TtvCheckText::SetCheckTextGroup(TtvCheckTextGroup *Value)
{
    if (Value == FGroup)
        return;
    if (FGroup)
        FGroup->Unsubscribe(this);
    // Cleared before joining because Subscribe raises when the value is already taken; the text
    // then stands without a group and does not point to one that lacks it. Renumbering comes after
    // FGroup is set, since SetNumberingValue goes through it.
    FGroup = nullptr;
    if (Value) {
        Value->Subscribe(this);
        FGroup = Value;
        Value->Renumber();
        Value->RecalculateMaxNumberingWidth();
    }
    RecalculateRects();
}

void TtvCheckText::SetAutoHeight(bool Value)
{
    if (Value == FAutoHeight)
        return;
    FAutoHeight = Value;
    if (Value)
        UpdateAutoHeight();
    update();
}

void TtvCheckText::SetNumberingFont(const QFont &Value)
{
    FNumberingFont = Value;
    update();
}

void TtvCheckText::SetNumbered(bool Value)
{
    if (Value == FNumbered)
        return;
    FNumbered = Value;
    if (Value && FGroup)
        FGroup->RecalculateMaxNumberingWidth();
    RecalculateRects();
    update();
}

void TtvCheckText::SetNumberingValue(const QString &Value)
{
    if (Value == FNumberingValue)
        return;
    FNumberingValue = Value;
    // In a group a longer label can widen the column of all members, and the group recalculates
    // this text along with the rest. A text on its own has only itself to update.
    if (FGroup)
        FGroup->RecalculateMaxNumberingWidth();
    else
        RecalculateRects();
    update();
}

void TtvCheckText::SetLeftBorder(int Value)
{
    if (Value == FLeftBorder)
        return;
    FLeftBorder = Value;
    if (FGroup)
        FGroup->RecalculateMaxNumberingWidth();
    RecalculateRects();
}

void TtvCheckText::SetNumberingBorder(int Value)
{
    if (Value == FNumberingBorder)
        return;
    FNumberingBorder = Value;
    if (FGroup)
        FGroup->RecalculateMaxNumberingWidth();
    RecalculateRects();
}

int TtvCheckText::OwnNumberingWidth() const
{
    return QFontMetrics(FNumberingFont).horizontalAdvance(FNumberingValue);
}

// In a group the widest label counts, so the captions of members with equal borders start at the
// same x.
int TtvCheckText::NumberingWidth() const
{
    return FGroup ? FGroup->GetMaxNumberingWidth() : OwnNumberingWidth();
}

QRect TtvCheckText::NumberingRect() const
{
    return FNumbered ? QRect(FLeftBorder, 0, NumberingWidth(), height()) : QRect();
}

QRect TtvCheckText::CaptionRect() const
{
    if (!FNumbered)
        return rect();
    const QRect numbering = NumberingRect();
    // With a left border of 4, a numbering width of 12 and a numbering border of 6 the caption
    // starts at 4 + 12 + 6 + 1 = 23, which leaves 177 of a width of 200. A widget narrower than
    // that gets a width of zero, not a negative one.
    const int left = numbering.x() + numbering.width() + FNumberingBorder + 1;
    return QRect(left, 0, std::max(0, width() - left), height());
}

int TtvCheckText::CaptionHeight() const
{
    // The rectangle is at least 1 wide and 1048576 high, so that the width decides the wrapping
    // and the height sets practically no limit.
    return QFontMetrics(font())
        .boundingRect(QRect(0, 0, std::max(1, CaptionRect().width()), 1 << 20), TextFlags, FCaption)
        .height();
}

void TtvCheckText::UpdateAutoHeight()
{
    // The width is kept, which is what lets resizeEvent tell this resize from one that needs a new
    // measurement. A measured height of zero leaves the size alone.
    const int h = CaptionHeight();
    if (h > 0)
        resize(width(), h);
}

void TtvCheckText::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    // The wrapping depends on the width alone. Reacting to a change of height too would answer the
    // resize that UpdateAutoHeight itself makes.
    if (FAutoHeight && Event->size().width() != Event->oldSize().width())
        UpdateAutoHeight();
}

void TtvCheckText::Click()
{
    if (FClicksDisabled)
        return;
    SetChecked(!FChecked);
}

// Tells whether the text has the focus after the press. Moving the focus can run handlers of the
// control that loses it, so Click is switched off meanwhile; the former value comes back on
// leaving, by a raise too.
bool TtvCheckText::TakeFocusFromPress()
{
    if (hasFocus())
        return true;
    const QScopedValueRollback<bool> disabled(FClicksDisabled, true);
    setFocus(Qt::MouseFocusReason);
    return hasFocus();
}

void TtvCheckText::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    // If the focus could not be taken, the press is not remembered and the release will not toggle
    // the text.
    FPressed = TakeFocusFromPress();
    Event->accept();
}

void TtvCheckText::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // The second press of a double click counts as a press of its own.
    mousePressEvent(Event);
}

void TtvCheckText::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton || !FPressed) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    FPressed = false;
    // Letting go outside the text cancels the click, yet the press is used up either way.
    if (rect().contains(Event->position().toPoint()))
        Click();
    Event->accept();
}

void TtvCheckText::keyPressEvent(QKeyEvent *Event)
{
    // Auto-repeat is left out, otherwise a held space key would switch the text on and off. The
    // key calls SetChecked directly and so does not depend on FClicksDisabled.
    if (Event->key() == Qt::Key_Space && !Event->isAutoRepeat()) {
        SetChecked(!FChecked);
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TtvCheckText::SetSelType(TSelType Value)
{
    // While the application is inactive the state is not recorded either, so the look stays as it
    // was until a later event asks for a change.
    if (!ApplicationIsActive() || Value == FSelType)
        return;
    FSelType = Value;
    switch (Value) {
    case stNormal: FBackgroundColor = FColor; break;
    case stHotTrack: FBackgroundColor = FColorHotTrack; break;
    case stFocused: FBackgroundColor = FColorFocused; break;
    case stDisabled: FBackgroundColor = FColorDisabled; break;
    }
    update();
}

void TtvCheckText::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    SetSelType(stFocused);
}

void TtvCheckText::focusOutEvent(QFocusEvent *Event)
{
    QWidget::focusOutEvent(Event);
    // The hover look returns when the pointer is still over the text. While the text has the
    // focus, entering and leaving do not change its look.
    SetSelType(underMouse() ? stHotTrack : stNormal);
}

void TtvCheckText::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    if (!hasFocus())
        SetSelType(stHotTrack);
}

void TtvCheckText::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    if (!hasFocus())
        SetSelType(stNormal);
}

void TtvCheckText::contextMenuEvent(QContextMenuEvent *Event)
{
    // PopupMenu must be called first: it makes FHighlighter, which the next line uses. A null menu
    // passes the event to the base class.
    if (QMenu *menu = PopupMenu()) {
        FHighlighter->pmHighlighterPopup();
        menu->exec(Event->globalPos());
        return;
    }
    QWidget::contextMenuEvent(Event);
}

void TtvCheckText::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    // Bold or underline set by SetVáltozott and ApplyCheckedLook arrives here as a font change. A
    // bold caption may wrap into more lines, so the height is measured again.
    if (Event->type() == QEvent::FontChange && FAutoHeight)
        UpdateAutoHeight();
}

void TtvCheckText::PaintBackground(QPainter &Painter)
{
    Painter.fillRect(rect(), FBackgroundColor);
}

void TtvCheckText::PaintNumbering(QPainter &Painter)
{
    if (!FNumbered)
        return;
    Painter.setFont(FNumberingFont);
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(NumberingRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FNumberingValue);
}

void TtvCheckText::PaintCaption(QPainter &Painter)
{
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(CaptionRect(), int(FAlignment) | Qt::AlignTop | TextFlags, FCaption);
}

void TtvCheckText::Paint(QPainter &Painter)
{
    // Printing leaves out the background, so the hover and focus colours stay off the paper.
    if (!FPrinting)
        PaintBackground(Painter);
    PaintNumbering(Painter);
    PaintCaption(Painter);
}

void TtvCheckText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

void TtvCheckText::PaintForPrint(QPainter *DC, int X, int Y)
{
    // The flag lasts for this one drawing and is put back even after a raise. The painter belongs
    // to the caller, hence the save and restore around the shift and the changes of font and pen.
    const QScopedValueRollback<bool> printing(FPrinting, true);
    DC->save();
    DC->translate(X, Y);
    Paint(*DC);
    DC->restore();
}

void TtvCheckText::TextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Subscribe(Handler);
}

void TtvCheckText::RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Unsubscribe(Handler);
}

void TtvCheckText::ShowXMLError(bool, const QString &) {}

QString TtvCheckText::GetXMLValue()
{
    return FChecked ? FTxtChecked : FTxtUnchecked;
}

// A value other than FTxtChecked unchecks the text. The subscribers hear of it only if the state
// really changed, so setting the same value again is silent.
void TtvCheckText::SetXMLValue(const QString &Value)
{
    const bool was = FChecked;
    SetChecked(Value == FTxtChecked);
    if (was != FChecked)
        FTextChangeNotificationList.TextChanged();
}

// Reaches just the list of this text; the group is not involved. SetVáltozott calls it when there
// is no group.
void TtvCheckText::NotifyGroupOrSubscribers()
{
    FTextChangeNotificationList.TextChanged();
}

void TtvCheckText::SetVáltozott(bool Value)
{
    if (Value == FVáltozott)
        return;
    FVáltozott = Value;
    if (!FGroup)
        NotifyGroupOrSubscribers();
    else if (!FSettingVáltozott) {
        // The group passes the mark on to its members, this one included. The guard keeps such a
        // nested call from going to the group again.
        const QScopedValueRollback<bool> guard(FSettingVáltozott, true);
        FGroup->SetVáltozott(Value);
    }
    QFont f = font();
    f.setBold(Value);
    setFont(f);
    FNumberingFont.setBold(Value);
    if (FHighlighter)
        FHighlighter->SetHighlighted(Value);
    if (FAfterVáltozott)
        FAfterVáltozott(this);
    update();
    emit MarkChanged();
}

void TtvCheckText::SetExtendedPopup(bool Value)
{
    if (Value == FExtendedPopup)
        return;
    FExtendedPopup = Value;
    // Freeing the highlighter takes its menu along; PopupMenu makes a new one when the extended
    // popup is allowed again.
    if (!Value) {
        delete FHighlighter;
        FHighlighter = nullptr;
    }
}

// FBackgroundColor is a copy made by SetSelType, so a text that already has the focus takes the
// new colour at its next change to stFocused.
void TtvCheckText::SetColorFocused(const QColor &Value)
{
    FColorFocused = Value;
    update();
}

void TtvCheckText::SetColorHotTrack(const QColor &Value)
{
    FColorHotTrack = Value;
    update();
}

void TtvCheckText::SetColorDisabled(const QColor &Value)
{
    FColorDisabled = Value;
    update();
}

void TtvCheckText::SetColor(const QColor &Value)
{
    FColor = Value;
    // The plain colour is copied over at once while the text is in the normal state; in the other
    // states it waits for the return to stNormal.
    if (FSelType == stNormal)
        FBackgroundColor = Value;
    update();
}

// --- TtvCheckTextGroup

TtvCheckTextGroup::TtvCheckTextGroup(QObject *AOwner) : QObject(AOwner) {}

// Group and members may be freed in either order: here the group makes its members forget it, and
// a member that goes first leaves through Unsubscribe.
TtvCheckTextGroup::~TtvCheckTextGroup()
{
    FDestroying = true;
    FTextChangeNotificationList.Clear();
    // The members outlive the group, which they then no longer name.
    const QList<QPointer<TtvCheckText>> members = FMembers;
    FMembers.clear();
    for (const QPointer<TtvCheckText> &m : members)
        if (m)
            m->FGroup = nullptr;
}

// Returns a new list of the members still alive, in the order they joined. Loops run over this
// copy, so a handler that changes the membership does not disturb the iteration.
QList<TtvCheckText *> TtvCheckTextGroup::Members() const
{
    QList<TtvCheckText *> result;
    for (const QPointer<TtvCheckText> &m : FMembers)
        if (m)
            result.append(m);
    return result;
}

QString TtvCheckTextGroup::CheckTextNames() const
{
    QStringList names;
    for (TtvCheckText *m : Members())
        names << m->objectName();
    return names.join(QStringLiteral(", "));
}

void TtvCheckTextGroup::SetTxtUnchecked(const QString &Value)
{
    if (Value == FTxtUnchecked)
        return;
    // Raises before anything changes if a member already uses the value as its checked one; the
    // group's XML value could not tell the two states apart.
    ValidateCheckvalue(Value, true);
    for (TtvCheckText *m : Members())
        m->SetForcedEmpty(m->TxtChecked() == Value);
    FTxtUnchecked = Value;
}

// The labels already made keep their text: the new prefix enters them at the next Renumber, which
// each joining text sets off. The postfix works alike.
void TtvCheckTextGroup::SetNumberingPreFix(const QString &Value)
{
    if (Value == FNumberingPreFix)
        return;
    FNumberingPreFix = Value;
    RecalculateMaxNumberingWidth();
}

void TtvCheckTextGroup::SetNumberingPostFix(const QString &Value)
{
    if (Value == FNumberingPostFix)
        return;
    FNumberingPostFix = Value;
    RecalculateMaxNumberingWidth();
}

void TtvCheckTextGroup::Subscribe(TtvCheckText *CheckText)
{
    // The check runs before the text is added, or it would meet its own value and refuse itself.
    // The order of joining gives the order of the numbering.
    ValidateCheckvalue(CheckText->TxtChecked(), CheckText->ForcedEmpty());
    FMembers.append(CheckText);
}

void TtvCheckTextGroup::Unsubscribe(TtvCheckText *CheckText)
{
    if (FDestroying)
        return;
    // By identity: a member being freed is no longer a TtvCheckText to its guard.
    FMembers.removeIf([CheckText](const QPointer<TtvCheckText> &m) { return !m || m.data() == CheckText; });
    // The widest label may just have left. The remaining members keep their letters: when the
    // second of three leaves, the third is not moved up until the next Renumber.
    RecalculateMaxNumberingWidth();
}

void TtvCheckTextGroup::Renumber()
{
    const QList<TtvCheckText *> members = Members();
    for (int i = 0; i < members.size(); ++i)
        members.at(i)->SetNumberingValue(FNumberingPreFix + IntToLetters(i) + FNumberingPostFix);
}

void TtvCheckTextGroup::RecalculateMaxNumberingWidth()
{
    int widest = 0;
    const QList<TtvCheckText *> members = Members();
    // Members with their numbering switched off count as well, since OwnNumberingWidth does not
    // look at FNumbered.
    for (TtvCheckText *m : members)
        widest = std::max(widest, m->OwnNumberingWidth());
    FStoredNumberingWidth = widest;
    for (TtvCheckText *m : members)
        m->RecalculateRects();
}

// Each member's value must be unique in the group, because SetXMLValue finds the member by it.
// IgnoreUnchecked leaves out the comparison with the unchecked value but not the one with the
// members.
void TtvCheckTextGroup::ValidateCheckvalue(const QString &Value, bool IgnoreUnchecked) const
{
    bool taken = !IgnoreUnchecked && Value == FTxtUnchecked;
    for (TtvCheckText *m : Members())
        if (m->TxtChecked() == Value)
            taken = true;
    if (taken)
        throw Exception(QStringLiteral("\"%1\" XML-érték már szerepel a csoportban").arg(Value));
}

void TtvCheckTextGroup::UncheckSiblings(TtvCheckText *CheckText)
{
    for (TtvCheckText *m : Members())
        if (m != CheckText)
            m->SetChecked(false);
}

void TtvCheckTextGroup::CheckTextChanged()
{
    FTextChangeNotificationList.TextChanged();
}

void TtvCheckTextGroup::TextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Subscribe(Handler);
}

void TtvCheckTextGroup::RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Unsubscribe(Handler);
}

QString TtvCheckTextGroup::GetXMLValue()
{
    for (TtvCheckText *m : Members())
        if (m->Checked())
            return m->TxtChecked();
    return FTxtUnchecked;
}

void TtvCheckTextGroup::SetXMLValue(const QString &Value)
{
    const QList<TtvCheckText *> members = Members();
    // The others are switched off before the match is switched on. If the matching member is
    // checked already, neither loop changes anything and no one is notified. A value that fits no
    // member leaves all unchecked, so GetXMLValue then gives FTxtUnchecked.
    for (TtvCheckText *m : members)
        if (m->TxtChecked() != Value)
            m->SetChecked(false);
    for (TtvCheckText *m : members)
        if (m->TxtChecked() == Value && !(m->ForcedEmpty() && !FUseForcedEmpty))
            m->SetChecked(true);
}

void TtvCheckTextGroup::SetVáltozott(bool Value)
{
    if (Value == FVáltozott)
        return;
    // Set before the members are called: a member whose mark changes calls back here, and the
    // equal value ends that call at once. The subscribers are told before the members have changed
    // their look.
    FVáltozott = Value;
    FTextChangeNotificationList.TextChanged();
    // Only the checked member shows the mark; the others are cleared even when the group is being
    // marked.
    for (TtvCheckText *m : Members())
        m->SetVáltozott(Value && m->Checked());
}

void TtvCheckTextGroup::SetExtendedPopup(bool Value)
{
    if (Value == FExtendedPopup)
        return;
    FExtendedPopup = Value;
    for (TtvCheckText *m : Members())
        m->SetExtendedPopup(Value);
}

// --- panel rows

QWidget *MakeCheckTextRow(QWidget *Frame, const TtvPanelRow &Row)
{
    // A group named by the row must already be a direct child of the frame; if it is not found,
    // the text stays on its own without a raise.
    auto *text = new TtvCheckText(Frame);
    text->SetCaption(QString::fromUtf8(Row.Caption));
    text->SetNumbered(!(Row.Flags & rfUnnumbered));
    if (Row.TxtChecked)
        text->SetTxtChecked(QString::fromUtf8(Row.TxtChecked));
    // Joining checks the value against the group's others.
    if (Row.Group)
        if (auto *group = Frame->findChild<TtvCheckTextGroup *>(QString::fromLatin1(Row.Group),
                                                              Qt::FindDirectChildrenOnly))
            text->SetCheckTextGroup(group);
    // Turned on after the joining, as the height depends on the caption's width and that on the
    // numbering width of the group.
    if (Row.Flags & rfWordWrap)
        text->SetAutoHeight(true);
    text->SetPrintable(Row.Printable);
    return text;
}

QWidget *MakeCheckTextGroupRow(QWidget *Frame, const TtvPanelRow &Row)
{
    // The row's Lines serve as the prefix of the numbering and its Caption as the postfix. The
    // result is null because a group has nothing to show; the frame owns it and later rows find it
    // by its object name.
    auto *group = new TtvCheckTextGroup(Frame);
    group->setObjectName(QString::fromLatin1(Row.ObjectName));
    if (Row.TxtUnchecked)
        group->SetTxtUnchecked(QString::fromUtf8(Row.TxtUnchecked));
    if (Row.Lines)
        group->SetNumberingPreFix(QString::fromUtf8(Row.Lines));
    if (Row.Caption && *Row.Caption)
        group->SetNumberingPostFix(QString::fromUtf8(Row.Caption));
    return nullptr;
}

namespace {

QList<QWidget *> Named(QWidget *Frame, const char *Names)
{
    QList<QWidget *> result;
    if (!Names)
        return result;
    // Spaces around the commas do not matter, so "a, b" looks for "a" and "b". A name not found is
    // passed over, so a mistyped one has no effect and raises nothing.
    for (const QString &name : QString::fromLatin1(Names).split(u',', Qt::SkipEmptyParts))
        if (auto *w = Frame->findChild<QWidget *>(name.trimmed(), Qt::FindDirectChildrenOnly))
            result.append(w);
    return result;
}

// Emptied as if typed: the element follows.
void Empty(QWidget *Control)
{
    // A control of some other kind is left as it is, so a new kind of editor named in Clears needs
    // a branch here.
    if (auto *edit = qobject_cast<TtvEdit *>(Control))
        edit->SetText(QString());
    else if (auto *line = qobject_cast<QLineEdit *>(Control))
        line->setText(QString());
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(Control))
        memo->setPlainText(QString());
}

} // namespace

// Ties a check text to other controls of the frame by signals and makes no widget. The controls
// are looked up once, now, so their rows have to come before this one.
QWidget *MakeAlternativeRow(QWidget *Frame, const TtvPanelRow &Row)
{
    auto *alternative = Row.Group ? Frame->findChild<TtvCheckText *>(QString::fromLatin1(Row.Group),
                                                                     Qt::FindDirectChildrenOnly)
                                  : nullptr;
    if (!alternative)
        return nullptr;
    const QList<QPointer<QWidget>> clears = [&] {
        QList<QPointer<QWidget>> l;
        for (QWidget *w : Named(Frame, Row.Clears))
            l.append(w);
        return l;
    }();
    const QList<QPointer<QWidget>> shows = [&] {
        QList<QPointer<QWidget>> l;
        for (QWidget *w : Named(Frame, Row.Shows))
            l.append(w);
        return l;
    }();
    const QList<QPointer<QWidget>> bolds = [&] {
        QList<QPointer<QWidget>> l;
        for (QWidget *w : Named(Frame, Row.Bolds))
            l.append(w);
        return l;
    }();
    // The lists hold guarded pointers because a control may be freed before the alternative.
    // Unchecking hides the controls in Shows but empties nothing; only checking empties those in
    // Clears.
    const auto follow = [alternative, clears, shows] {
        const bool checked = alternative->Checked();
        if (checked)
            for (const QPointer<QWidget> &w : clears)
                if (w)
                    Empty(w);
        for (const QPointer<QWidget> &w : shows)
            if (w)
                w->setVisible(checked);
    };
    QObject::connect(alternative, &TtvCheckText::CheckedChanged, alternative, follow);
    // Sets just the first visibility. Calling follow here instead would also empty the controls of
    // an alternative that is already checked.
    for (const QPointer<QWidget> &w : shows)
        w->setVisible(alternative->Checked());
    QObject::connect(alternative, &TtvCheckText::MarkChanged, alternative, [alternative, bolds] {
        for (const QPointer<QWidget> &w : bolds)
            if (w) {
                QFont f = w->font();
                f.setBold(alternative->Változott());
                w->setFont(f);
            }
    });
    // A value the user types chooses its alternative; a value shown on binding does not.
    const bool trim = Row.Flags & rfTrimValue;
    QPointer<TtvCheckText> guarded(alternative);
    const auto typed = [guarded, trim](const QString &Text) {
        // Empty text does not choose, so clearing a control cannot check its alternative. Two
        // spaces count as empty when rfTrimValue is set and as a value when it is not.
        if (guarded && !guarded->Checked() && !(trim ? Text.trimmed() : Text).isEmpty())
            guarded->SetChecked(true);
    };
    for (QWidget *target : Named(Frame, Row.Target)) {
        // Number edits put their keys in themselves, so an edit is told by its focus.
        if (auto *line = qobject_cast<QLineEdit *>(target))
            QObject::connect(line, &QLineEdit::textChanged, alternative, [line, typed](const QString &Text) {
                if (line->hasFocus())
                    typed(Text);
            });
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
            QObject::connect(memo, &QPlainTextEdit::textChanged, alternative, [memo, typed] {
                if (memo->hasFocus())
                    typed(memo->toPlainText());
            });
    }
    return nullptr;
}

} // namespace tv::contract::view
