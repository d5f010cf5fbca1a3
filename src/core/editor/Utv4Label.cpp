#include "core/editor/Utv4Label.h"

#include "core/editor/ULaidText.h"

#include <QPainter>
#include <QStyleOption>

namespace tv {

TtvLabel::TtvLabel(QWidget *Parent) : QLabel(Parent)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // No accelerator characters, no rich text: the caption is shown as it is.
    setTextFormat(Qt::PlainText);
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
}

void TtvLabel::paintEvent(QPaintEvent *Event)
{
    // A plain caption draws what QLabel draws, from a kept layout; anything QLabel draws
    // otherwise (frames, margins, mnemonics, selectable or styled text) is left to it.
    const QString shown = text();
    if (shown.isEmpty() || !isEnabled() || textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 ||
        indent() > 0 || buddy() || focusPolicy() != Qt::NoFocus || testAttribute(Qt::WA_StyleSheet) ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) ||
        shown.isRightToLeft()) {
        QLabel::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    int flags = int(alignment()) | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    DrawLaidText(painter, contentsRect(), flags, shown);
}

void TtvLabel::DoPrintTo(QPainter *DC, int X, int Y)
{
    // Only a control hidden on purpose stays off the page; a stripe being printed
    // need not be on screen.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    DC->save();
    DC->translate(X, Y);
    DC->setFont(font());
    DC->setPen(Qt::black);
    int flags = int(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    DC->drawText(contentsRect(), flags, text());
    DC->restore();
}

} // namespace tv
