#include "core/editor/Utv4Label.h"

#include <QPainter>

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
