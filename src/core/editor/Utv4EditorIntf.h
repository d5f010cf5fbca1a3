#pragma once

// The interfaces of the bound controls that need the GUI: their look (colours and the
// flasher tick) and their printing settings.

#include <QColor>

#include <functional>

class QPainter;

namespace tv {

// The look of a bound control.
enum TSelType { stNormal, stDisabled, stHotTrack, stFocused };

// A control whose error border pulses with the flasher and whose colours can be set.
class ItvAppearance
{
public:
    virtual ~ItvAppearance() = default;
    // Called on every flasher tick while the control is subscribed.
    virtual void UpdateFlashingBorder() = 0;
    virtual QColor ColorFocused() const = 0;
    virtual void SetColorFocused(const QColor &Value) = 0;
    virtual QColor ColorHotTrack() const = 0;
    virtual void SetColorHotTrack(const QColor &Value) = 0;
    virtual QColor ColorDisabled() const = 0;
    virtual void SetColorDisabled(const QColor &Value) = 0;
    virtual QColor Color() const = 0;
    virtual void SetColor(const QColor &Value) = 0;
    virtual QColor ColorBorderNormal() const = 0;
    virtual void SetColorBorderNormal(const QColor &Value) = 0;
    virtual QColor ColorBorderWarning() const = 0;
    virtual void SetColorBorderWarning(const QColor &Value) = 0;
    virtual QColor ColorBorderError() const = 0;
    virtual void SetColorBorderError(const QColor &Value) = 0;
};

// Draws a control at (X, Y) of a page.
using TPrintMethod = std::function<void(QPainter *DC, int X, int Y)>;

// A control's printing settings, as the page printer and the stripe page breaks use them.
class IPrintable
{
public:
    virtual ~IPrintable() = default;
    virtual void PrintTo(QPainter *DC, int X, int Y) = 0;
    virtual bool Printable() const = 0;
    virtual void SetPrintable(bool Value) = 0;
    virtual TPrintMethod PrintMethod() const = 0;
    virtual void SetPrintMethod(TPrintMethod Value) = 0;
    virtual bool MightBreakBefore() const = 0;
    virtual void SetMightBreakBefore(bool Value) = 0;
    virtual bool MightBreakAfter() const = 0;
    virtual void SetMightBreakAfter(bool Value) = 0;
    virtual bool PrintOnNewPage() const = 0;
    virtual void SetPrintOnNewPage(bool Value) = 0;
};

} // namespace tv
