#include "core/editor/ULaidText.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tv {
namespace {

// What the kept layouts leave to QPainter: these change the text itself or its shaping.
constexpr int Unsupported = Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextWrapAnywhere |
                            Qt::TextJustificationForced | Qt::TextForceRightToLeft | Qt::TextDontPrint |
                            Qt::TextLongestVariant | Qt::AlignJustify;
// The flags that shape a layout; the alignment only places it.
constexpr int Shaping = Qt::TextWordWrap | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextForceLeftToRight;

struct TKey
{
    QString Text;
    QFont Font;
    int Flags;
    int Width; // of the rect, for a wrapped text; -1 otherwise
    int Dpi;   // of the device, for a font sized in points; 0 otherwise
    Qt::LayoutDirection Direction;

    bool operator==(const TKey &Other) const
    {
        return Flags == Other.Flags && Width == Other.Width && Dpi == Other.Dpi && Direction == Other.Direction &&
               Text == Other.Text && Font == Other.Font;
    }
};

size_t qHash(const TKey &Key, size_t Seed = 0)
{
    return qHashMulti(Seed, Key.Text, Key.Font, Key.Flags, Key.Width, Key.Dpi, int(Key.Direction));
}

struct TLine
{
    qreal Bottom; // of the text down to this line's end
    qreal NaturalWidth;
};

struct TLaid
{
    bool Covered = false; // false: the text goes to QPainter
    QTextLayout Layout;
    std::vector<TLine> Lines;
};

bool Covers(const QString &Text, int Flags)
{
    for (const QChar c : Text) {
        if (c.unicode() == 0x9c || (c == u'\t' && (Flags & Qt::TextExpandTabs)))
            return false;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI: return false;
        default: break;
        }
    }
    return true;
}

// The layout QPainter::drawText makes: lines placed on whole pixels one leading apart,
// a wrapped text broken at word boundaries within the rect's width.
void LayOut(TLaid &Laid, const TKey &Key)
{
    QString shown = Key.Text;
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = Key.Flags & Qt::TextSingleLine ? QChar(u' ') : QChar(QChar::LineSeparator);
    }
    Laid.Layout.setText(shown);
    Laid.Layout.setFont(Key.Font);
    QTextOption option;
    option.setTextDirection(Key.Direction);
    option.setAlignment(Qt::AlignLeft);
    Laid.Layout.setTextOption(option);
    Laid.Layout.setCacheEnabled(true);
    const qreal lineWidth = Key.Width >= 0 ? qreal(Key.Width) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(Key.Font).leading();
    qreal height = -leading;
    Laid.Layout.beginLayout();
    for (;;) {
        QTextLine line = Laid.Layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        Laid.Lines.push_back({height, line.naturalTextWidth()});
    }
    Laid.Layout.endLayout();
    Laid.Covered = !Laid.Lines.empty();
}

const TLaid *Laid(QPainter &Painter, const QRect &Rect, int Flags, const QString &Text)
{
    if (Flags & Unsupported)
        return nullptr;
    const QPaintDevice *device = Painter.device();
    if (!device || device->devType() != QInternal::Widget)
        return nullptr;
    const QFont &font = Painter.font();
    if (font.underline() || font.overline() || font.strikeOut())
        return nullptr;
    const Qt::LayoutDirection direction =
        Flags & Qt::TextForceLeftToRight ? Qt::LeftToRight : Painter.layoutDirection();
    if (direction == Qt::RightToLeft)
        return nullptr;
    const bool wrap = Flags & Qt::TextWordWrap;
    TKey key{Text, font, Flags & Shaping, wrap ? std::max(0, Rect.width()) : -1,
             font.pixelSize() > 0 ? 0 : device->logicalDpiY(), direction};
    // A paper's captions, boxes and date labels; the bound only keeps a stray caller small.
    static QCache<TKey, TLaid> Kept(4000);
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The layouts hold font engines, which must go before the application's fonts.
        qAddPostRoutine([] {
            Kept.clear();
            registered = false;
        });
    }
    if (const TLaid *kept = Kept.object(key))
        return kept->Covered ? kept : nullptr;
    auto laid = std::make_unique<TLaid>();
    if (Covers(Text, Flags))
        LayOut(*laid, key);
    TLaid *made = laid.release();
    Kept.insert(key, made);
    return made->Covered ? made : nullptr;
}

// Where drawText places the layout in Rect: the lines it draws, their size and offset.
struct TPlacement
{
    size_t Count;
    qreal Y; // the offset of the first line from the rect's top
    QRectF Bounds;
};

TPlacement Place(const TLaid &Laid, const QRectF &Rect, int Flags, bool AllLines)
{
    size_t count = Laid.Lines.size();
    // Drawing stops laying out once the lines reach the rect's bottom.
    if (!AllLines && !(Flags & Qt::TextDontClip))
        for (size_t i = 0; i < count; ++i)
            if (Laid.Lines[i].Bottom >= Rect.height()) {
                count = i + 1;
                break;
            }
    qreal width = 0;
    for (size_t i = 0; i < count; ++i)
        width = std::max(width, Laid.Lines[i].NaturalWidth);
    const qreal height = Laid.Lines[count - 1].Bottom;
    int align = Flags;
    if (!(align & Qt::AlignHorizontal_Mask))
        align |= Qt::AlignLeft;
    qreal x = 0;
    qreal y = 0;
    if (align & Qt::AlignBottom)
        y = Rect.height() - height;
    else if (align & Qt::AlignVCenter)
        y = (Rect.height() - height) / 2;
    if (align & Qt::AlignRight)
        x = Rect.width() - width;
    else if (align & Qt::AlignHCenter)
        x = (Rect.width() - width) / 2;
    return {count, y, QRectF(Rect.x() + x, Rect.y() + y, width, height)};
}

} // namespace

void DrawLaidText(QPainter &Painter, const QRect &Rect, int Flags, const QString &Text)
{
    if (Text.isEmpty() || Painter.pen().style() == Qt::NoPen)
        return;
    const TLaid *laid = Laid(Painter, Rect, Flags, Text);
    if (!laid) {
        Painter.drawText(Rect, Flags, Text);
        return;
    }
    const QRectF r(Rect);
    const TPlacement placed = Place(*laid, r, Flags, false);
    const bool clip = !(Flags & Qt::TextDontClip) && !r.contains(placed.Bounds);
    if (clip) {
        Painter.save();
        Painter.setClipRect(r, Qt::IntersectClip);
    }
    for (size_t i = 0; i < placed.Count; ++i) {
        const QTextLine line = laid->Layout.lineAt(int(i));
        qreal x = 0;
        if (Flags & Qt::AlignRight)
            x = r.width() - line.horizontalAdvance();
        else if (Flags & Qt::AlignHCenter)
            x = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(&Painter, QPointF(r.x() + x, r.y() + placed.Y));
    }
    if (clip)
        Painter.restore();
}

QRect LaidTextBoundingRect(QPainter &Painter, const QRect &Rect, int Flags, const QString &Text)
{
    const TLaid *laid = Text.isEmpty() || Painter.pen().style() == Qt::NoPen ? nullptr
                                                                            : Laid(Painter, Rect, Flags, Text);
    if (!laid)
        return Painter.boundingRect(Rect, Flags, Text);
    return Place(*laid, QRectF(Rect), Flags, true).Bounds.toAlignedRect();
}

} // namespace tv
