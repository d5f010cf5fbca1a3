#pragma once

// Font and layout helpers of the bound controls and stripes.

#include <QColor>
#include <QFlags>
#include <QFont>

#include <functional>

class QPainter;
class QRect;
class QWidget;

namespace tv {

// Whether a font differs from the controls' default: Arial, 16 pixels, black, no style.
bool IsNonDefaultFont(const QFont &Font, const QColor &Color = Qt::black);
// Copies family, pixel height, pitch and style from one font to another.
void CopyFontAttributes(const QFont &Source, QFont &Target);
// The same between two widgets, text colour included.
void CopyFontAttributes(const QWidget *Source, QWidget *Target);
// Height of the font's text in screen pixels.
int GetFontTextHeight(const QFont &Font);

// The edges a control keeps its distance to when its parent resizes; Qt layouts have
// no such notion, so stripes keep it on the widget. A widget without it counts as
// anchored left and top.
enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)
TAnchors Anchors(const QWidget *Control);
void SetAnchors(QWidget *Control, TAnchors Value);

// Moves by Delta every direct child of Parent whose top is at FromTop or below and
// which is anchored to the top.
void ShiftAnchoredControls(QWidget *Parent, int FromTop, int Delta);

// Whether this program is the active application: the controls change their look only
// then. Tests replace the query; an empty function restores the real one.
bool ApplicationIsActive();
void SetApplicationActiveQuery(std::function<bool()> Query);

// The bound controls' two-pixel border: the outline of Rect and the one inside it, in a
// one-pixel pen of Color.
void DrawTwoPixelBorder(QPainter &Painter, const QRect &Rect, const QColor &Color);

} // namespace tv
