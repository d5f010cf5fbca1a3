#pragma once

// The application's style with two costs of the papers taken off, pixel for pixel the
// same pictures:
// - a scroll bar's groove, which Fusion fills with a gradient over the whole length at
//   every value change (a paper scrolls hundreds of times over a large request), is
//   painted once per size and look and then copied;
// - under an edit that draws its own two-pixel border over the outer ring, the frame the
//   style strokes there is left out, only the panel's base is filled.

#include <QHash>
#include <QImage>
#include <QProxyStyle>
#include <QString>

class QWidget;

namespace tv {

// An edit whose border covers the two outer rows and columns of its panel, at this moment.
class IOwnPanelBorder
{
public:
    virtual ~IOwnPanelBorder() = default;
    virtual bool CoversPanelFrame() const = 0;
};

class TPaintStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over a fresh instance of the application's style, which it owns.
    TPaintStyle();
    ~TPaintStyle() override;

    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex *Option, QPainter *Painter,
                            const QWidget *Widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement Element, const QStyleOption *Option, QPainter *Painter,
                       const QWidget *Widget = nullptr) const override;

private:
    bool DrawCachedGroove(const QStyleOptionComplex *Option, QPainter *Painter, const QWidget *Widget) const;

    bool FFusion = false;
    mutable QHash<QString, QImage> FGrooves;
};

// The one instance for the current application (made on first use, freed with it).
TPaintStyle *PaintStyle();
// Gives Widget the paint style; nothing happens while the application has a style sheet
// or a style other than the one the paint style stands over.
void UsePaintStyle(QWidget *Widget);

} // namespace tv
