/*
 * Lays out and paints one text at a time through a single QTextDocument, which Load empties and
 * refills on each call, marking the matches over the plain text. HeightNeeded keeps the width it
 * wrapped at and DrawTextToCanvasRect wraps at it again, so a list should measure its items before
 * painting them. Colours are read at every load, so a changed colour shows from the next draw on.
 */
#include "contract/view/Utv4RTFPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tv::contract::view {

namespace {

constexpr int cSideMargin = 6;
constexpr int cExtraHeight = 4;

} // namespace

TtvRTFPainter::TtvRTFPainter()
{
    // With no margin of its own the document's height is that of the text alone, which the height
    // and centring sums rely on.
    FDocument.setDocumentMargin(0);
    FDocument.setUndoRedoEnabled(false);
}

void TtvRTFPainter::SetFont(const QFont &Value)
{
    if (Value == FFont)
        return;
    FFont = Value;
    FDocument.setDefaultFont(FFont);
}

QList<QPair<int, int>> TtvRTFPainter::Matches(const QString &Text, const QString &SearchText)
{
    QList<QPair<int, int>> found;
    // An empty search text would be found at 0 and advance by 0, so the loop below would never
    // end.
    if (SearchText.isEmpty())
        return found;
    qsizetype at = Text.indexOf(SearchText, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        found.append({int(at), int(SearchText.size())});
        // Stepping over the whole match keeps matches apart: "aa" in "aaa" gives only {0, 2}.
        at = Text.indexOf(SearchText, at + SearchText.size(), Qt::CaseInsensitive);
    }
    return found;
}

void TtvRTFPainter::Load(const QString &Text, const QString &SearchText)
{
    FDocument.clear();
    FDocument.setDefaultFont(FFont);
    QTextCursor cursor(&FDocument);
    QTextCharFormat plain;
    plain.setFont(FFont);
    plain.setForeground(FTextColor);
    cursor.insertText(Text, plain);
    QTextCharFormat found;
    found.setFontWeight(QFont::Bold);
    found.setForeground(FFoundTextColor);
    found.setBackground(FFoundTextBackgroundColor);
    for (const auto &[start, length] : Matches(Text, SearchText)) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        // Merging changes just the weight and the two colours; family and size stay those of the
        // plain format.
        cursor.mergeCharFormat(found);
    }
}

int TtvRTFPainter::HeightNeeded(const QWidget *Control, const QString &Text, const QString &SearchText)
{
    FHeightMeasured = true;
    const int scrollBar = Control->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Control);
    // A contents width of 200 with a scroll bar of 17 gives 200 - 17 - 6 = 177; the lower bound of
    // 1 keeps a very narrow control from giving a zero or negative width.
    const int width = std::max(1, Control->contentsRect().width() - scrollBar - cSideMargin);
    FMeasuredWidth = width;
    Load(Text, SearchText);
    FDocument.setTextWidth(width);
    return int(std::ceil(FDocument.size().height())) + cExtraHeight;
}

void TtvRTFPainter::DrawTextToCanvasRect(QPainter &Canvas, const QString &Text, const QRect &Rect,
                                         const QString &SearchText)
{
    Load(Text, SearchText);
    // Laid out as wide as when measured, so the drawn lines are the measured ones.
    FDocument.setTextWidth(FHeightMeasured ? FMeasuredWidth : std::max(1, Rect.width()));
    QRect inner = Rect.adjusted(cSideMargin, 0, -cSideMargin, 0);
    int content = int(std::ceil(FDocument.size().height()));
    if (content == 0)
        content = Rect.height();
    Canvas.fillRect(Rect, FBackgroundColor);
    // Half the spare height goes above and half below: a height of 18 with content of 14 gives 2
    // each. Content taller than Rect makes this negative, so inner grows past both edges and the
    // text stays centred.
    const int shrink = (Rect.height() - content) / 2;
    inner.adjust(0, shrink, 0, -shrink);
    Canvas.save();
    Canvas.setClipRect(inner, Qt::IntersectClip);
    Canvas.translate(inner.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, inner.width(), inner.height());
    context.palette.setColor(QPalette::Text, FTextColor);
    FDocument.documentLayout()->draw(&Canvas, context);
    Canvas.restore();
}

} // namespace tv::contract::view
