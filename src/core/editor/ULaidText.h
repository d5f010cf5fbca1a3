#pragma once

// Captions drawn from kept layouts. Laying out and shaping a caption costs more than
// drawing its glyphs, and a paper paints its hundreds of captions again at every scroll;
// QPainter::drawText lays the text out anew each time.

#include <QRect>
#include <QString>

class QPainter;

namespace tv {

// Draws what Painter.drawText(Rect, Flags, Text) draws, pixel for pixel, from a layout
// kept for the same text, font and flags. Flags or texts the kept layouts do not cover
// (mnemonics, expanded tabs, justification, right-to-left text, devices other than
// widgets) go to drawText itself.
void DrawLaidText(QPainter &Painter, const QRect &Rect, int Flags, const QString &Text);

// What Painter.boundingRect(Rect, Flags, Text) answers, from the same kept layout.
QRect LaidTextBoundingRect(QPainter &Painter, const QRect &Rect, int Flags, const QString &Text);

} // namespace tv
