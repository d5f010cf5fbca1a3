#include "core/editor/Utv4Memo.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Flasher.h"
#include "core/editor/Utv4Highlighter.h"
#include "core/editor/Utv4Stripe.h"
#include "core/model/Utv4NodeHandler.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextDocument>

#include <climits>

namespace tv {

namespace {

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

TtvMemo::TtvMemo(QWidget *AOwner) : QPlainTextEdit(AOwner)
{
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(16);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    // The two-pixel border is drawn over the viewport's edge; the document margin keeps
    // the text clear of it.
    setFrameShape(QFrame::NoFrame);
    // Tab walks the paper's inputs; a value never holds a tab character.
    setTabChangesFocus(true);
    // Four times the font's size in points (12 for 16 pixels).
    resize(width(), 4 * 12);
    ApplyBackground(FColor);
    connect(this, &QPlainTextEdit::textChanged, this, &TtvMemo::Changed);
}

TtvMemo::~TtvMemo()
{
    FDestroying = true;
    disconnect(this, &QPlainTextEdit::textChanged, this, &TtvMemo::Changed);
    FTextChangeNotificationList.Clear();
    delete FHighlighter;
    FHighlighter = nullptr;
}

// --- binding

void TtvMemo::TextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Subscribe(Handler);
}

void TtvMemo::RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Unsubscribe(Handler);
}

void TtvMemo::ShowXMLError(bool Show, const QString &Text)
{
    if (ShowControlXMLError(this, Show, Text, FXMLError, FHintNoXMLError, FCurrentColorBorder, FColorBorderNormal,
                            FColorBorderError))
        viewport()->update();
}

QString TtvMemo::GetXMLValue()
{
    return FTrimXMLText ? TrimBlanksAndControls(toPlainText()) : toPlainText();
}

void TtvMemo::SetXMLValue(const QString &Value)
{
    // Line breaks of any form become the memo's lines.
    QString text = Value;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    FSettingXMLValue = true;
    const auto done = qScopeGuard([this] { FSettingXMLValue = false; });
    // The text it already has, with no edit to forget (undo steps, selection, caret or view
    // moved, modified mark): rebuilding the document would change nothing but the time a
    // pooled frame takes to rebind. The change is still signalled, as setPlainText does.
    const QTextDocument *doc = document();
    const QTextCursor cursor = textCursor();
    if (text == toPlainText() && !isReadOnly() && !hasFocus() && !doc->isModified() && !doc->isUndoAvailable() &&
        !doc->isRedoAvailable() && cursor.position() == 0 && !cursor.hasSelection() &&
        verticalScrollBar()->value() == 0 && horizontalScrollBar()->value() == 0) {
        emit textChanged();
        return;
    }
    setPlainText(text);
}

void TtvMemo::Changed()
{
    if (!FLoading)
        FTextChangeNotificationList.TextChanged();
    if (FAutoHeight && !FDestroying)
        AdjustHeight();
}

// --- look

void TtvMemo::ApplyBackground(const QColor &Value)
{
    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Base, Value);
    setPalette(pal);
}

QColor TtvMemo::CurrentBackground() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void TtvMemo::SetSelType(TSelType NewType)
{
    if (!ApplicationIsActive() || NewType == FSelType)
        return;
    FSelType = NewType;
    switch (NewType) {
    case stNormal: ApplyBackground(FColor); break;
    case stDisabled: ApplyBackground(FColorDisabled); break;
    case stHotTrack: ApplyBackground(FColorHotTrack); break;
    case stFocused: ApplyBackground(FColorFocused); break;
    }
    viewport()->update();
}

void TtvMemo::SetColorFocused(const QColor &Value)
{
    FColorFocused = Value;
    viewport()->update();
}

void TtvMemo::SetColorHotTrack(const QColor &Value)
{
    FColorHotTrack = Value;
    viewport()->update();
}

void TtvMemo::SetColorDisabled(const QColor &Value)
{
    FColorDisabled = Value;
    viewport()->update();
}

void TtvMemo::SetColor(const QColor &Value)
{
    FColor = Value;
    ApplyBackground(Value);
    viewport()->update();
}

void TtvMemo::UpdateFlashingBorder()
{
    if (!FXMLError)
        return;
    FCurrentColorBorder = FlashBlendColor(FColorBorderNormal, FColorBorderError);
    viewport()->update();
}

void TtvMemo::focusInEvent(QFocusEvent *e)
{
    SetSelType(stFocused);
    QPlainTextEdit::focusInEvent(e);
}

void TtvMemo::focusOutEvent(QFocusEvent *e)
{
    SetSelType(underMouse() ? stHotTrack : stNormal);
    QPlainTextEdit::focusOutEvent(e);
}

void TtvMemo::enterEvent(QEnterEvent *e)
{
    if (!hasFocus())
        SetSelType(stHotTrack);
    QPlainTextEdit::enterEvent(e);
}

void TtvMemo::leaveEvent(QEvent *e)
{
    if (!hasFocus())
        SetSelType(stNormal);
    QPlainTextEdit::leaveEvent(e);
}

void TtvMemo::changeEvent(QEvent *e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        SetSelType(isEnabled() ? stNormal : stDisabled);
}

bool TtvMemo::viewportEvent(QEvent *e)
{
    // The mouse enters and leaves through the viewport.
    if (e->type() == QEvent::Enter && !hasFocus())
        SetSelType(stHotTrack);
    else if (e->type() == QEvent::Leave && !hasFocus())
        SetSelType(stNormal);
    return QPlainTextEdit::viewportEvent(e);
}

void TtvMemo::keyPressEvent(QKeyEvent *e)
{
    // Return belongs to the form; Ctrl+Return starts a new line.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (e->modifiers() & Qt::ControlModifier)
            insertPlainText(QStringLiteral("\n"));
        else
            e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

QRect TtvMemo::FormattingRect() const
{
    const int margin = qRound(document()->documentMargin());
    QRect r = viewport()->geometry().adjusted(margin, margin, -margin, -margin);
    r.translate(0, qRound(contentOffset().y()));
    return r;
}

void TtvMemo::DrawRuledLines(QPainter &p, const QColor &Color, const QRect &R) const
{
    const int h = GetFontTextHeight(font());
    if (h <= 0)
        return;
    QPen pen(Color);
    pen.setWidth(qMax(1, h * 3 / 54));
    p.setPen(pen);
    for (int y = R.top() + h - 1; y <= R.bottom(); y += h)
        p.drawLine(R.left(), y, R.right(), y);
}

void TtvMemo::paintEvent(QPaintEvent *e)
{
    QPlainTextEdit::paintEvent(e);
    QPainter p(viewport());
    // Mask mode: the grey lines darken what is under them and never hide the text.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QColor lineColor(0x80, 0x80, 0x80);
    const QRect lines = FormattingRect().translated(-viewport()->geometry().topLeft());
    const int h = GetFontTextHeight(font());
    if (h > 0 && h * 3 / 54 <= 1) {
        // DrawRuledLines' one-pixel lines as one-row fills: the same pixels, but a raster-op line
        // is blended a pixel at a time and split across the thread pool.
        for (int y = lines.top() + h - 1; y <= lines.bottom(); y += h)
            p.fillRect(QRect(lines.left(), y, lines.width(), 1), lineColor);
    } else {
        DrawRuledLines(p, lineColor, lines);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawTwoPixelBorder(p, viewport()->rect(), FCurrentColorBorder);
}

void TtvMemo::contextMenuEvent(QContextMenuEvent *e)
{
    if (TdmHighlighter *highlighter = Highlighter()) {
        highlighter->pmHighlighter()->exec(e->globalPos());
        return;
    }
    QPlainTextEdit::contextMenuEvent(e);
}

// --- changed mark

void TtvMemo::SetVáltozott(bool Value)
{
    if (Value == FVáltozott)
        return;
    FVáltozott = Value;
    FTextChangeNotificationList.TextChanged();
    QFont f = font();
    f.setBold(Value);
    setFont(f);
    if (FHighlighter)
        FHighlighter->SetHighlighted(Value);
    viewport()->update();
    if (FAfterVáltozott)
        FAfterVáltozott(this);
}

void TtvMemo::SetExtendedPopup(bool Value)
{
    if (Value == FExtendedPopup)
        return;
    FExtendedPopup = Value;
    if (!Value) {
        FShortHighlighterMenu = false;
        delete FHighlighter;
        FHighlighter = nullptr;
    }
}

// A form has hundreds of edits and a menu of its own costs more than the edit: it is made
// only when the menu is wanted.
TdmHighlighter *TtvMemo::Highlighter() const
{
    if (!FExtendedPopup || FHighlighter)
        return FHighlighter;
    auto *self = const_cast<TtvMemo *>(this);
    FHighlighter = new TdmHighlighter(self);
    GuardedConnect(FHighlighter->miHighlight, &QAction::triggered, self, [self] { self->SetVáltozott(true); });
    GuardedConnect(FHighlighter->miNoHighlight, &QAction::triggered, self, [self] { self->SetVáltozott(false); });
    FHighlighter->SetHighlighted(FVáltozott);
    FHighlighter->SetCustomEdit(self);
    FHighlighter->SetShortMenu(FShortHighlighterMenu);
    return FHighlighter;
}

void TtvMemo::SetShortHighlighterMenu(bool Value)
{
    if (!FExtendedPopup)
        return;
    FShortHighlighterMenu = Value;
    if (FHighlighter)
        FHighlighter->SetShortMenu(Value);
}

// --- height

void TtvMemo::SetAutoHeight(bool Value)
{
    if (Value == FAutoHeight)
        return;
    FAutoHeight = Value;
    if (Value)
        AdjustHeight();
}

int TtvMemo::TextHeightIn(const QRect &R) const
{
    const QString text = toPlainText().isEmpty() ? QStringLiteral("A") : toPlainText();
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (lineWrapMode() != QPlainTextEdit::NoWrap)
        flags |= Qt::TextWordWrap;
    return fontMetrics().boundingRect(QRect(0, 0, qMax(1, R.width()), INT_MAX / 2), flags, text).height();
}

void TtvMemo::AdjustHeight()
{
    const int newHeight = TextHeightIn(FormattingRect()) + 8;
    const int d = newHeight - height();
    if (d == 0)
        return;
    const bool focused = hasFocus();
    if (QWidget *parent = parentWidget()) {
        ShiftAnchoredControls(parent, y() + height(), d);
        // A stripe grows through IncreaseHeightBy, which makes room among its own
        // neighbours and reaches the paper, so the bands below move too.
        if (auto *stripe = qobject_cast<TtvStripe *>(parent))
            stripe->IncreaseHeightBy(d);
        else
            parent->resize(parent->width(), parent->height() + d);
    }
    if (!(Anchors(this) & akBottom))
        resize(width(), height() + d);
    update();
    if (FOnHeightChanged)
        FOnHeightChanged(this, d);
    if (focused && !hasFocus() && isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
        setFocus();
}

// --- printing

void TtvMemo::DoPrintTo(QPainter *DC, int X, int Y)
{
    // Only a control hidden on purpose stays off the page; a stripe being printed
    // need not be on screen.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    DC->save();
    DC->translate(X + 2, Y + 2);
    const QRect r = FormattingRect();
    DrawRuledLines(*DC, Qt::black, r);
    DC->setFont(font());
    DC->setPen(Qt::black);
    int flags = int(document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask);
    if (!(flags & Qt::AlignHorizontal_Mask))
        flags |= Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (lineWrapMode() != QPlainTextEdit::NoWrap)
        flags |= Qt::TextWordWrap;
    DC->drawText(r, flags, toPlainText());
    DC->restore();
}

} // namespace tv
