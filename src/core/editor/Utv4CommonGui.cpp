/*
 * Shared widget helpers for fonts, anchors, application activity and borders. Anchors are kept as
 * a dynamic property on the widget itself, so any QWidget can carry them without a special base
 * class, and ShiftAnchoredControls reads them to decide what moves. The activity check asks an
 * installed query first and falls back to Qt's own application state.
 */
#include "core/editor/Utv4CommonGui.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace tv {

namespace {

const char *const AnchorsProperty = "tvAnchors";

// The function-local static is built on first use, so a query can be installed even during static
// initialisation.
std::function<bool()> &ActiveQuery()
{
    static std::function<bool()> query;
    return query;
}

} // namespace

bool IsNonDefaultFont(const QFont &Font, const QColor &Color)
{
    // QFont reports a pixel size of -1 when its size was set in points, so such a font counts as
    // non-default whatever its size.
    return Font.family() != QLatin1String("Arial") || Font.pixelSize() != 16 || Color != QColor(Qt::black)
        || Font.bold() || Font.italic() || Font.underline() || Font.strikeOut();
}

void CopyFontAttributes(const QFont &Source, QFont &Target)
{
    // A font holds its size either in pixels or in points, and the unused one reads as -1, so the
    // copy uses the unit that Source was set in.
    if (Source.pixelSize() > 0)
        Target.setPixelSize(Source.pixelSize());
    else
        Target.setPointSizeF(Source.pointSizeF());
    Target.setFamily(Source.family());
    Target.setFixedPitch(Source.fixedPitch());
    Target.setStyleHint(Source.styleHint());
    Target.setBold(Source.bold());
    Target.setItalic(Source.italic());
    Target.setUnderline(Source.underline());
    Target.setStrikeOut(Source.strikeOut());
}

void CopyFontAttributes(const QWidget *Source, QWidget *Target)
{
    if (!Source || !Target)
        return;
    QPalette pal = Target->palette();
    // Setting a colour without naming a group writes it to the active, inactive and disabled
    // groups alike.
    pal.setColor(QPalette::WindowText, Source->palette().color(QPalette::WindowText));
    pal.setColor(QPalette::Text, Source->palette().color(QPalette::Text));
    Target->setPalette(pal);
    QFont f = Target->font();
    CopyFontAttributes(Source->font(), f);
    Target->setFont(f);
}

int GetFontTextHeight(const QFont &Font)
{
    return QFontMetrics(Font).height();
}

TAnchors Anchors(const QWidget *Control)
{
    const QVariant v = Control->property(AnchorsProperty);
    // A widget that never had anchors set counts as anchored left and top, so it moves in
    // ShiftAnchoredControls.
    return v.isValid() ? TAnchors(v.toInt()) : TAnchors(akLeft | akTop);
}

void SetAnchors(QWidget *Control, TAnchors Value)
{
    Control->setProperty(AnchorsProperty, int(Value));
}

void ShiftAnchoredControls(QWidget *Parent, int FromTop, int Delta)
{
    if (!Parent)
        return;
    // Collected first: moving a control must not change which ones move.
    QList<QWidget *> moving;
    for (QObject *o : Parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Only direct children are considered, and the limit is inclusive: with FromTop 100 and
        // Delta 20, a control at y 100 goes to 120 while one at 99 stays.
        if (w && !w->isWindow() && w->y() >= FromTop && Anchors(w).testFlag(akTop))
            moving.append(w);
    }
    for (QWidget *w : moving)
        w->move(w->x(), w->y() + Delta);
}

bool ApplicationIsActive()
{
    if (ActiveQuery())
        return ActiveQuery()();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void SetApplicationActiveQuery(std::function<bool()> Query)
{
    // Passing an empty function removes the query and brings back Qt's application state.
    ActiveQuery() = std::move(Query);
}

} // namespace tv

namespace tv {

void DrawTwoPixelBorder(QPainter &Painter, const QRect &Rect, const QColor &Color)
{
    const int w = Rect.width();
    const int h = Rect.height();
    // Below 4 pixels the side bars would get a negative height or overlap, and a scaled or rotated
    // painter would also transform the pen, so those cases take the outlines.
    if (Color.alpha() == 255 && w >= 4 && h >= 4 && Painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
        Painter.transform().type() <= QTransform::TxTranslate) {
        // The same pixels as the two outlines, filled: a stroked rectangle costs the raster
        // engine many times as much, and every shown edit has one.
        Painter.fillRect(QRect(Rect.left(), Rect.top(), w, 2), Color);
        Painter.fillRect(QRect(Rect.left(), Rect.bottom() - 1, w, 2), Color);
        // The sides leave out the rows already filled: in a 10 by 8 rectangle at the origin, top
        // and bottom take rows 0-1 and 6-7, the sides rows 2-5.
        Painter.fillRect(QRect(Rect.left(), Rect.top() + 2, 2, h - 4), Color);
        Painter.fillRect(QRect(Rect.right() - 1, Rect.top() + 2, 2, h - 4), Color);
        return;
    }
    Painter.setPen(QPen(Color, 1));
    Painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // extra -1 on the right and bottom.
    Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    Painter.drawRect(Rect.adjusted(1, 1, -2, -2));
}

} // namespace tv
