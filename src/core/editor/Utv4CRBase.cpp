/*
 * Implements a checkable control that paints its own background, caption and glyph, and a group
 * that makes such controls exclusive and presents them as one XML value. Input ends in Click for
 * the mouse or KeyToggle for Space; SetChecked asks the event that may refuse the change, and
 * SetCheckedNQ carries it out. In a group, BeginSwitch and EndSwitch enclose the change, so
 * listeners hear of it once the whole switch is over. Group and button point at each other, and
 * each destructor undoes the link. Focus, hover, enabling, font and colours all reach the picture
 * through Restyle.
 */
#include "core/editor/Utv4CRBase.h"

#include "core/editor/ULaidText.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/model/Utv4NodeHandler.h"
#include "platform/rtl/Exception.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cstdlib>

namespace tv {

namespace {

// Colours of the design, given there as $00BBGGRR.
QColor FromBGR(unsigned BGR)
{
    // Red is in the lowest byte: 0x9FDBFF gives red 255, green 219, blue 159, and 0x0000FF is pure
    // red.
    return QColor(int(BGR & 0xFF), int((BGR >> 8) & 0xFF), int((BGR >> 16) & 0xFF));
}

// pixelSize() is -1 for a font set in points. The points are then converted at 96 dots per inch:
// 12 points give 16 pixels.
int AbsoluteFontHeight(const QFont &Font)
{
    if (Font.pixelSize() > 0)
        return Font.pixelSize();
    return qRound(Font.pointSizeF() * 96.0 / 72.0);
}

} // namespace

TCRBase::TCRBase(QWidget *Parent)
    : QWidget(Parent),
      FColor(FromBGR(0xFFFFFF)),
      FColorDisabled(FromBGR(0xFFFFFF)),
      FColorFocused(FromBGR(0x9FDBFF)),
      FColorHotTrack(FromBGR(0xD5EFFF)),
      FColorBorderNormal(FromBGR(0xFFFFFF)),
      FColorBorderWarning(FromBGR(0xEEEEEE)),
      FColorBorderError(FromBGR(0x0000FF)),
      FCurrentColorBorder(FromBGR(0xFFFFFF))
{
    // The control takes the focus itself on a press, so that a refused focus change
    // can drop the press; the tab key reaches it as usual.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    FBoxSize = AbsoluteFontHeight(font);
    // Printing goes through DoPrintTo and so shares the painting routines of the screen.
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
}

TCRBase::~TCRBase()
{
    // Leaving the group here also cuts its destroyed connection, while this object is still a
    // whole TCRBase.
    if (FRadioButtonGroup)
        FRadioButtonGroup->Unsubscribe(this);
}

// The event asked depends on the new state, and it can refuse by clearing allowChange. While
// FLoading is set no event is asked and the change goes ahead.
void TCRBase::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    bool allowChange = true;
    if (!FLoading) {
        const TCheckEvent &event = Value ? FOnCheckedTrue : FOnCheckedFalse;
        if (event)
            event(this, allowChange);
    }
    if (allowChange)
        SetCheckedNQ(Value);
}

void TCRBase::SetCheckedNQ(bool Value)
{
    if (Value == FChecked)
        return;
    // Held weakly, because the handlers called below may destroy the group.
    QPointer<TtvRadioButtonGroup> group = FRadioButtonGroup;
    if (group)
        group->BeginSwitch();
    // Closes the bracket on every way out, an exception from a handler included, as long as the
    // group still exists.
    struct EndSwitch
    {
        QPointer<TtvRadioButtonGroup> &Group;
        ~EndSwitch()
        {
            if (Group)
                Group->EndSwitch();
        }
    } endSwitch{group};
    if (group) {
        // A copy, since a handler may add or remove buttons during the loop. Each button is looked
        // up in the live list again before it is called.
        const QList<TCRBase *> others = group->Buttons();
        for (TCRBase *other : others)
            if (other != this && group && group->Buttons().contains(other))
                other->SetChecked(false);
    }
    // Assigned only after the others are off. Each of them runs this same loop and calls
    // SetChecked(false) on this button; as it is still unchecked, that call returns at once. Set
    // earlier, it would be switched off again.
    FChecked = Value;
    if (FOnCheckChanged)
        FOnCheckChanged(this);
    // Inside the bracket this only marks a change. Moving from one button to another marks it
    // twice, and the outermost EndSwitch notifies once.
    if (group)
        group->RadioButtonChanged();
}

void TCRBase::SetCaption(const QString &Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    update();
}

void TCRBase::SetAlignment(TLeftRight Value)
{
    FAlignment = Value;
    update();
}

void TCRBase::SetMaxLabelWidth(int Value)
{
    FMaxLabelWidth = Value;
    update();
}

void TCRBase::SetWordWrap(bool Value)
{
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    update();
}

void TCRBase::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    update();
}

void TCRBase::SetTxtChecked(const QString &Value)
{
    FTxtChecked = Value;
}

void TCRBase::SetRadioButtonGroup(TtvRadioButtonGroup *Value)
{
    if (Value == FRadioButtonGroup)
        return;
    if (FRadioButtonGroup) {
        FRadioButtonGroup->Unsubscribe(this);
        FRadioButtonGroup = nullptr;
    }
    // Subscribe comes before the assignment. If it throws, the button has left its old group and
    // belongs to none, so the pointer never names a group that does not list it.
    if (Value) {
        Value->Subscribe(this); // raises when the button's value is taken in that group
        FRadioButtonGroup = Value;
    }
}

// While the application is not active the look is frozen, so focus and hover events arriving then
// do not alter it.
void TCRBase::SetSelType(TSelType Value)
{
    if (!ApplicationIsActive() || Value == FSelType)
        return;
    FSelType = Value;
    Restyle();
}

// The glyph picture is made anew only while FRendering is set; the repaint is requested in either
// case.
void TCRBase::Restyle()
{
    if (FRendering)
        RenderGlyph();
    update();
}

void TCRBase::SetColor(const QColor &Value)
{
    FColor = Value;
    Restyle();
}

void TCRBase::SetColorDisabled(const QColor &Value)
{
    FColorDisabled = Value;
    Restyle();
}

void TCRBase::SetColorFocused(const QColor &Value)
{
    FColorFocused = Value;
    Restyle();
}

void TCRBase::SetColorHotTrack(const QColor &Value)
{
    FColorHotTrack = Value;
    Restyle();
}

// The glyph's strip is 7/4 of the box size, so a 16 pixel box gets 28. With taLeftJustify the
// caption is on the left and the strip on the right: in a control 200 wide it covers columns 172
// to 199.
QRect TCRBase::GlyphArea() const
{
    const QRect c = rect();
    const int g = FBoxSize * 7 / 4;
    if (FAlignment == taLeftJustify)
        return QRect(QPoint(c.right() + 1 - g, c.top()), QPoint(c.right(), c.bottom()));
    return QRect(c.left(), c.top(), g, c.height());
}

// Tells by how many pixels the wrapped caption is too high: 36 needed in an area of 25 gives 11,
// and zero or less means it fits. The height of 1 << 20 is in effect no limit, and the width is
// kept at 1 or more. It measures with wrapping even when FWordWrap is off.
int TCRBase::CaptionOverflow() const
{
    // The caption is drawn a pixel inside its area.
    const QRect area = LabelArea().adjusted(1, 1, -1, -1);
    const int needed = fontMetrics()
                           .boundingRect(QRect(0, 0, std::max(1, area.width()), 1 << 20), Qt::TextWordWrap, FCaption)
                           .height();
    return needed - area.height();
}

// One column stays free between caption and glyph: with the glyph at 172, the label ends at 170.
// FMaxLabelWidth narrows the label from the glyph's side, so it keeps its outer edge. With the
// glyph on the left, a control 200 wide and a maximum of 100, the label covers 100 to 199.
QRect TCRBase::LabelArea() const
{
    const QRect c = rect();
    const QRect glyph = GlyphArea();
    QRect label;
    if (FAlignment == taLeftJustify) {
        label = QRect(QPoint(c.left(), c.top()), QPoint(glyph.left() - 2, c.bottom()));
        if (FMaxLabelWidth > 0 && FMaxLabelWidth < label.width())
            label.setWidth(FMaxLabelWidth);
    } else {
        label = QRect(QPoint(glyph.right() + 2, c.top()), QPoint(c.right(), c.bottom()));
        if (FMaxLabelWidth > 0 && FMaxLabelWidth < label.width())
            label.setLeft(label.right() + 1 - FMaxLabelWidth);
    }
    return label;
}

void TCRBase::PaintBackground(QPainter &Painter)
{
    Painter.fillRect(rect(), FColor);
}

void TCRBase::PaintCaption(QPainter &Painter)
{
    const QRect area = LabelArea().adjusted(1, 1, -1, -1);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (FWordWrap)
        flags |= Qt::TextWordWrap;
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::WindowText));
    const QRect measured = LaidTextBoundingRect(Painter, area, flags, FCaption);
    // Centres the text vertically: 18 pixels of text in an area of 25 start 3 below its top.
    QRect drawn(area.left(), area.top() + (area.height() - measured.height()) / 2, measured.width(),
                measured.height());
    // Drawn in the full area width, the width it was measured with, so the lines break at the same
    // places.
    DrawLaidText(Painter, QRect(drawn.left(), drawn.top(), area.width(), drawn.height()), flags, FCaption);
    // The device test keeps the focus frame off the paper when the control is printed while
    // focused.
    if (hasFocus() && !FCaption.isEmpty() && Painter.device() == this) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        Painter.save();
        Painter.setPen(pen);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(drawn.adjusted(-1, -1, 0, 0));
        Painter.restore();
    }
}

void TCRBase::PaintGlyph(QPainter &Painter)
{
    const QRect g = GlyphArea();
    const QPoint centre(g.left() + g.width() / 2, g.top() + g.height() / 2);
    // The offset assumes a picture FBoxSize wide and high, which is the size RenderScaled returns.
    Painter.drawImage(QPoint(centre.x() - FBoxSize / 2, centre.y() - FBoxSize / 2), FGlyph);
}

void TCRBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintBackground(p);
    PaintCaption(p);
    PaintGlyph(p);
}

// Moves the origin to X, Y, so the routines can go on using the control's own coordinates. The
// caller's painter gets its state back.
void TCRBase::DoPrintTo(QPainter *DC, int X, int Y)
{
    DC->save();
    DC->translate(X, Y);
    PaintBackground(*DC);
    PaintCaption(*DC);
    PaintGlyph(*DC);
    DC->restore();
}

// Draws at Size and shrinks to the box for smooth edges. The cache is shared by all controls, and
// Draw is not called on a hit, so Key must name everything the drawing depends on beyond Size and
// the box size, or a control gets another one's picture.
QImage TCRBase::RenderScaled(int Size, const QString &Key, const std::function<void(QPainter &)> &Draw) const
{
    // A handful of looks in practice; the bound only guards against an unforeseen caller.
    static QHash<QString, QImage> Pictures;
    const int box = qMax(1, FBoxSize);
    const QString key = QStringLiteral("%1/%2/%3").arg(Size).arg(box).arg(Key);
    if (const auto found = Pictures.constFind(key); found != Pictures.cend())
        return *found;
    QImage large(Size, Size, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read for scaling.
        QPainter p(&large);
        p.setRenderHint(QPainter::Antialiasing);
        Draw(p);
    }
    QImage scaled = large.scaled(box, box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (Pictures.size() >= 256)
        Pictures.clear();
    Pictures.insert(key, scaled);
    return scaled;
}

void TCRBase::Pressed(QMouseEvent *Event)
{
    FPressAccepted = false;
    FPressShift = QPoint();
    if (Event->button() != Qt::LeftButton)
        return;
    if (!hasFocus()) {
        const QPoint before = mapToGlobal(QPoint(0, 0));
        // Moving the focus runs other controls' handlers; a release delivered meanwhile must not
        // count as a click.
        FClicksDisabled = true;
        setFocus(Qt::MouseFocusReason);
        FClicksDisabled = false;
        // Taking the focus may make the paper scroll this control. If it moves up by 40, the shift
        // is (0, -40): a press at height 10 is then released at height 50, and 50 - 40 = 10 still
        // lies on the box.
        FPressShift = mapToGlobal(QPoint(0, 0)) - before;
        // In a window not active yet (it becomes active after the press) the focus is the
        // window's focus widget; the press is dropped only when another control kept it.
        if (!hasFocus() && window()->focusWidget() != this)
            return; // the focused control kept the focus: the press is dropped
    }
    FPressAccepted = true;
}

void TCRBase::mousePressEvent(QMouseEvent *Event)
{
    Pressed(Event);
    Event->accept();
}

void TCRBase::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // The second press of a double click is a press like the first.
    Pressed(Event);
    Event->accept();
}

void TCRBase::mouseReleaseEvent(QMouseEvent *Event)
{
    // Released over the box, or where the box was pressed before the paper moved it.
    const QPoint at = Event->position().toPoint();
    const bool over = rect().contains(at) || rect().contains(at + FPressShift);
    // The result is kept and the press state reset before Click runs, so a handler that brings in
    // new mouse events starts from a clean state. Click comes last, with no member touched after
    // it.
    const bool click = FPressAccepted && Event->button() == Qt::LeftButton && over;
    FPressAccepted = false;
    FPressShift = QPoint();
    Event->accept();
    if (click && !FClicksDisabled)
        Click();
}

// Does not change the checked state itself; it only tells FOnClick.
void TCRBase::Click()
{
    if (FOnClick)
        FOnClick(this);
}

// Goes through SetChecked, so the event that may refuse a change is asked for the keyboard too.
void TCRBase::KeyToggle()
{
    SetChecked(!Checked());
}

void TCRBase::keyPressEvent(QKeyEvent *Event)
{
    // Shift+Space toggles as well; with Ctrl or Alt the key is left to QWidget.
    if (Event->key() == Qt::Key_Space && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        KeyToggle();
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TCRBase::focusInEvent(QFocusEvent *Event)
{
    SetSelType(stFocused);
    QWidget::focusInEvent(Event);
}

void TCRBase::focusOutEvent(QFocusEvent *Event)
{
    // With the mouse still over the control the hover look follows, as no new enter event will
    // come to set it.
    SetSelType(underMouse() ? stHotTrack : stNormal);
    QWidget::focusOutEvent(Event);
}

void TCRBase::enterEvent(QEnterEvent *Event)
{
    // The focused look takes precedence over the hover look, here and in leaveEvent.
    if (!hasFocus())
        SetSelType(stHotTrack);
    QWidget::enterEvent(Event);
}

void TCRBase::leaveEvent(QEvent *Event)
{
    if (!hasFocus())
        SetSelType(stNormal);
    QWidget::leaveEvent(Event);
}

void TCRBase::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        SetSelType(isEnabled() ? stNormal : stDisabled);
    else if (Event->type() == QEvent::FontChange)
        FontChanged();
}

void TCRBase::FontChanged()
{
    // The box grows and shrinks with the text, so a new font needs a new glyph as well.
    FBoxSize = AbsoluteFontHeight(font());
    Restyle();
}

// --- TtvRadioButtonGroup

TtvRadioButtonGroup::TtvRadioButtonGroup(QObject *Owner) : QObject(Owner) {}

TtvRadioButtonGroup::~TtvRadioButtonGroup()
{
    // The connections go first, as their handlers use the lists being destroyed. The buttons then
    // lose their pointer, so their own destructors do not call a group that is gone.
    for (const QMetaObject::Connection &c : FButtonFreeNotifications)
        disconnect(c);
    for (TCRBase *button : std::as_const(FTCRBases))
        button->FRadioButtonGroup = nullptr;
}

// GetXMLValue and SetXMLValue tell buttons apart by value alone, so no two members may share one,
// nor may a member use the group's unchecked value. ForcedEmpty lifts only the second ban. Button
// itself is left out of the comparison, so a member can be checked too.
void TtvRadioButtonGroup::ValidateTxtChecked(TCRBase *Button, const QString &Value, bool ForcedEmpty) const
{
    bool taken = !ForcedEmpty && Value == FTxtUnchecked;
    for (TCRBase *member : FTCRBases)
        if (member != Button && member->TxtChecked() == Value)
            taken = true;
    if (taken)
        throw Exception(QStringLiteral("\"%1\" XML-érték már szerepel a csoportban").arg(Value));
}

void TtvRadioButtonGroup::Subscribe(TCRBase *Button)
{
    if (!Button || FTCRBases.contains(Button))
        return;
    // Checked before anything is stored, so a refused button leaves the group unchanged.
    ValidateTxtChecked(Button, Button->TxtChecked(), Button->ForcedEmpty());
    FTCRBases.append(Button);
    // Entry i here belongs to button i, so both lists must be changed together. At destroyed the
    // TCRBase part is already gone, so the pointer is only compared, not followed.
    FButtonFreeNotifications.push_back(connect(Button, &QObject::destroyed, this, [this, Button] {
        const qsizetype i = FTCRBases.indexOf(Button);
        if (i >= 0) {
            FTCRBases.removeAt(i);
            FButtonFreeNotifications.erase(FButtonFreeNotifications.begin() + i);
        }
    }));
}

void TtvRadioButtonGroup::Unsubscribe(TCRBase *Button)
{
    const qsizetype i = FTCRBases.indexOf(Button);
    if (i < 0)
        return;
    disconnect(FButtonFreeNotifications[size_t(i)]);
    FButtonFreeNotifications.erase(FButtonFreeNotifications.begin() + i);
    FTCRBases.removeAt(i);
}

QString TtvRadioButtonGroup::ButtonNames() const
{
    QStringList names;
    for (TCRBase *button : FTCRBases)
        names << button->objectName();
    return names.join(QStringLiteral(", "));
}

void TtvRadioButtonGroup::SetTxtUnchecked(const QString &Value)
{
    if (Value == FTxtUnchecked)
        return;
    // The whole group is checked before anything is assigned, so a clash leaves the old value in
    // force.
    for (TCRBase *member : std::as_const(FTCRBases))
        if (member->TxtChecked() == Value)
            throw Exception(QStringLiteral("\"%1\" XML-érték már szerepel a csoportban").arg(Value));
    for (TCRBase *member : std::as_const(FTCRBases))
        member->SetForcedEmpty(member->TxtChecked() == Value);
    FTxtUnchecked = Value;
}

void TtvRadioButtonGroup::RadioButtonChanged()
{
    if (FSwitching > 0) {
        FSwitchChanged = true;
        return;
    }
    FTextChangeNotificationList.TextChanged();
}

// Only the outermost call notifies, and only if a button has changed. The mark is cleared first,
// so a listener that switches buttons again starts a new round.
void TtvRadioButtonGroup::EndSwitch()
{
    if (--FSwitching > 0 || !FSwitchChanged)
        return;
    FSwitchChanged = false;
    FTextChangeNotificationList.TextChanged();
}

void TtvRadioButtonGroup::TextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Subscribe(Handler);
}

void TtvRadioButtonGroup::RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Unsubscribe(Handler);
}

// The first checked member in order of subscription decides; with none checked the group has its
// unchecked value.
QString TtvRadioButtonGroup::GetXMLValue()
{
    for (TCRBase *member : std::as_const(FTCRBases))
        if (member->Checked())
            return member->TxtChecked();
    return FTxtUnchecked;
}

// With buttons "1" and "2" and the unchecked value "0", "2" checks the second, "0" switches both
// off, and "3" does the same but sets FXMLValueRefused. An empty value is not counted as refused.
void TtvRadioButtonGroup::SetXMLValue(const QString &Value)
{
    FXMLValueRefused = !Value.isEmpty() && Value != FTxtUnchecked;
    for (TCRBase *member : std::as_const(FTCRBases))
        if (member->TxtChecked() == Value)
            FXMLValueRefused = false;
    BeginSwitch();
    struct Guard
    {
        TtvRadioButtonGroup *G;
        ~Guard() { G->EndSwitch(); }
    } guard{this};
    // A copy again, as the check handlers may change the group while it is being walked.
    const QList<TCRBase *> members = FTCRBases;
    for (TCRBase *member : members) {
        if (!FTCRBases.contains(member))
            continue;
        // A ForcedEmpty button whose value matches is checked only when FUseForcedEmpty is set;
        // otherwise it keeps its state. The events may still refuse either change.
        if (member->TxtChecked() != Value)
            member->SetChecked(false);
        else if (!member->ForcedEmpty() || FUseForcedEmpty)
            member->SetChecked(true);
    }
}

} // namespace tv
