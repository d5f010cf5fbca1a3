#include "core/editor/Utv4Edit.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Flasher.h"
#include "core/editor/Utv4Highlighter.h"
#include "core/model/UDocUtilsPacking.h"
#include "core/model/Utv4NodeHandler.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tv {

namespace {

// Leading and trailing blanks and control characters off.
QString TrimBlanksAndControls(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= u' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= u' ')
        --e;
    return s.mid(b, e - b);
}

} // namespace

TtvEdit::TtvEdit(QWidget *AOwner) : QLineEdit(AOwner)
{
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
    // The style's frame would only be painted over by the border.
    UsePaintStyle(this);
    resize(width(), 26);
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(16);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    ApplyBackground(FColor);
    // Typing, pasting and undo; text set from code is reported by SetText.
    GuardedConnect(this, &QLineEdit::textEdited, this, [this] { TextEdited(); });
}

void TtvEdit::TextEdited()
{
    if (FInputFilter) {
        const QString typed = text();
        const QString kept = FInputFilter(typed);
        if (kept != typed) {
            // The caret stays after what the user typed, as far as the filter kept it.
            const int cursor = int(FInputFilter(typed.left(cursorPosition())).size());
            setText(kept);
            setCursorPosition(std::min(cursor, int(kept.size())));
        }
    }
    if (!FLoading)
        NotifyTextChanged();
}

TtvEdit::~TtvEdit()
{
    FDestroying = true;
    FTextChangeNotificationList.Clear();
    delete FHighlighter;
    FHighlighter = nullptr;
}

// ---------------------------------------------------------------------------------
// Binding

void TtvEdit::TextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Subscribe(Handler);
}

void TtvEdit::RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Unsubscribe(Handler);
}

void TtvEdit::ShowXMLError(bool Show, const QString &Text)
{
    if (ShowControlXMLError(this, Show, Text, FXMLError, FHintNoXMLError, FCurrentColorBorder, FColorBorderNormal,
                            FColorBorderError))
        BorderChanged();
}

QString TtvEdit::GetXMLValue()
{
    return FTrimXMLText ? TrimBlanksAndControls(text()) : text();
}

void TtvEdit::SetXMLValue(const QString &Value)
{
    // A text longer than the edit may hold is not cut to size: the node keeps it whole.
    FXMLValueRefused = Value.size() > maxLength();
    FSettingXMLValue = true;
    const auto done = qScopeGuard([this] { FSettingXMLValue = false; });
    SetText(FXMLValueRefused ? QString() : Value);
}

void TtvEdit::SetText(const QString &Value)
{
    // Setting the text it already has, with no edit to forget (undo steps, selection,
    // caret away from the end, modified mark), would only redo its layout: a pooled frame
    // rebinding its edits, most of them empty, does that hundreds of times.
    const bool unchanged = Value == text() && !isReadOnly() && !hasFocus() && !isModified() && !isUndoAvailable() &&
                           !isRedoAvailable() && !hasSelectedText() && cursorPosition() == Value.size();
    if (!unchanged)
        setText(Value);
    NotifyTextChanged();
}

void TtvEdit::PasteFromClipboard()
{
    paste();
}

// ---------------------------------------------------------------------------------
// Look

void TtvEdit::ApplyBackground(const QColor &Value)
{
    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Base, Value);
    setPalette(pal);
}

QColor TtvEdit::CurrentBackground() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void TtvEdit::SetSelType(TSelType NewType)
{
    if (!ApplicationIsActive() || NewType == FSelType || FFreezeSelType)
        return;
    FSelType = NewType;
    switch (NewType) {
    case stNormal: ApplyBackground(FColor); break;
    case stDisabled: ApplyBackground(FColorDisabled); break;
    case stHotTrack: ApplyBackground(FColorHotTrack); break;
    case stFocused: ApplyBackground(FColorFocused); break;
    }
    update();
}

void TtvEdit::SetDefaultLook(bool Value)
{
    if (Value == FDefaultLook)
        return;
    FDefaultLook = Value;
    update();
}

void TtvEdit::SetColorFocused(const QColor &Value)
{
    FColorFocused = Value;
    update();
}

void TtvEdit::SetColorHotTrack(const QColor &Value)
{
    FColorHotTrack = Value;
    update();
}

void TtvEdit::SetColorDisabled(const QColor &Value)
{
    FColorDisabled = Value;
    update();
}

void TtvEdit::SetColor(const QColor &Value)
{
    FColor = Value;
    ApplyBackground(Value);
    update();
}

void TtvEdit::UpdateFlashingBorder()
{
    if (!FXMLError)
        return;
    FCurrentColorBorder = FlashBlendColor(FColorBorderNormal, FColorBorderError);
    BorderChanged();
}

void TtvEdit::focusInEvent(QFocusEvent *e)
{
    SetSelType(stFocused);
    BorderChanged();
    QLineEdit::focusInEvent(e);
}

void TtvEdit::focusOutEvent(QFocusEvent *e)
{
    SetSelType(underMouse() ? stHotTrack : stNormal);
    BorderChanged();
    QLineEdit::focusOutEvent(e);
}

void TtvEdit::enterEvent(QEnterEvent *e)
{
    if (!hasFocus())
        SetSelType(stHotTrack);
    BorderChanged();
    QLineEdit::enterEvent(e);
}

void TtvEdit::leaveEvent(QEvent *e)
{
    if (!hasFocus())
        SetSelType(stNormal);
    BorderChanged();
    QLineEdit::leaveEvent(e);
}

void TtvEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        SetSelType(isEnabled() ? stNormal : stDisabled);
        BorderChanged();
    }
}

void TtvEdit::Loaded()
{
    FLoading = false;
    ApplyBackground(FColor);
    setModified(false);
    FHintNoXMLError = toolTip();
}

QRect TtvEdit::FormattingRect() const
{
    // The line box QLineEdit lays the text out in: its contents rectangle less the
    // text margins and its own fixed margins, the line centred vertically.
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    r = r.marginsRemoved(textMargins());
    r.adjust(2, 1, -2, -1);
    const int lineHeight = fontMetrics().height();
    const int top = r.y() + (r.height() - lineHeight + 1) / 2;
    return QRect(r.x(), top, r.width(), lineHeight);
}

void TtvEdit::DrawBaseLine(QPainter &p, const QColor &Color, const QRect &Rect) const
{
    QPen pen(Color);
    pen.setWidth(qMax(1, height() / 26));
    p.setPen(pen);
    const int y = Rect.top() + GetFontTextHeight(font());
    p.drawLine(Rect.left(), y, Rect.right(), y);
}

void TtvEdit::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    if (FDefaultLook)
        return;
    QPainter p(this);
    // The base line darkens what is under it, as a mask pen does.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QColor lineColor(0x80, 0x80, 0x80);
    const QRect line = FormattingRect();
    if (height() / 26 <= 1) {
        // The same pixels as DrawBaseLine's one-pixel line: a raster-op line is blended a pixel at
        // a time and split across the thread pool, a one-row rectangle in a single span.
        p.fillRect(QRect(line.left(), line.top() + GetFontTextHeight(font()), line.width(), 1), lineColor);
    } else {
        DrawBaseLine(p, lineColor, line);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawTwoPixelBorder(p, rect(), FCurrentColorBorder);
}

// ---------------------------------------------------------------------------------
// Changed mark and pop-up

void TtvEdit::SetVáltozott(bool Value)
{
    if (Value == FVáltozott)
        return;
    FVáltozott = Value;
    NotifyTextChanged();
    QFont f = font();
    f.setBold(Value);
    setFont(f);
    if (FHighlighter)
        FHighlighter->SetHighlighted(Value);
    update();
}

void TtvEdit::SetExtendedPopup(bool Value)
{
    if (Value == FExtendedPopup)
        return;
    FExtendedPopup = Value;
    if (!Value) {
        delete FHighlighter;
        FHighlighter = nullptr;
    }
}

// A form has hundreds of edits and a menu of its own costs more than the edit: it is made
// only when the menu is wanted.
TdmHighlighter *TtvEdit::Highlighter() const
{
    if (!FExtendedPopup || FHighlighter)
        return FHighlighter;
    auto *self = const_cast<TtvEdit *>(this);
    FHighlighter = new TdmHighlighter(self);
    GuardedConnect(FHighlighter->miHighlight, &QAction::triggered, self, [self] { self->SetVáltozott(true); });
    GuardedConnect(FHighlighter->miNoHighlight, &QAction::triggered, self, [self] { self->SetVáltozott(false); });
    FHighlighter->SetHighlighted(FVáltozott);
    FHighlighter->SetCustomEdit(self);
    return FHighlighter;
}

void TtvEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (TdmHighlighter *highlighter = Highlighter()) {
        highlighter->pmHighlighter()->exec(e->globalPos());
        return;
    }
    // The standard menu, with its paste going the way this edit takes pasted text.
    QMenu *menu = createStandardContextMenu();
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &TtvEdit::PasteFromClipboard);
    }
    menu->exec(e->globalPos());
    delete menu;
}

// ---------------------------------------------------------------------------------
// Printing

void TtvEdit::DoPrintTo(QPainter *DC, int X, int Y)
{
    if (!DC || isHidden())
        return;
    DC->save();
    DC->setFont(font());
    DC->setPen(Qt::black);
    // The formatting rectangle is in widget coordinates, frame included.
    DC->translate(X, Y);
    const QRect r = FormattingRect();
    if (!FDefaultLook)
        DrawBaseLine(*DC, Qt::black, r);
    DC->setPen(Qt::black);
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    DC->drawText(r, int(h ? h : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine, text());
    DC->restore();
}

// ---------------------------------------------------------------------------------

namespace {

qint64 AmountOf(const QString &text, bool &ok)
{
    return text.trimmed().toLongLong(&ok);
}

} // namespace

QString AmountWordsOf(const QString &Figures)
{
    bool ok = false;
    const qint64 n = AmountOf(Figures, ok);
    if (Figures.isEmpty())
        return QString();
    return ok && n > 0 ? AmountInWords(n) : QStringLiteral("nulla");
}

void ShowAmountInWords(TtvEdit *Source, TtvEdit *Target)
{
    Target->SetText(AmountWordsOf(Source->text()));
}

void ShowForintAmountInWords(TtvEdit *Source, TtvEdit *Target)
{
    bool ok = false;
    qint64 n = AmountOf(Source->text(), ok);
    if (!ok)
        n = 0;
    Target->SetText(n > 0 ? AmountInWords(n) + QStringLiteral(" forint") : QString());
}

} // namespace tv
