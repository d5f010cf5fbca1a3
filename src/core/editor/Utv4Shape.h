#pragma once

// A printable shape (frame, line, ellipse) of the forms: clear brush, pen inside the frame.

#include "core/editor/Utv4ComponentPrinter.h"

#include <QBrush>
#include <QPen>
#include <QWidget>

namespace tv {

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class tvShape : public QWidget, public IPrintable
{
    Q_OBJECT

public:
    explicit tvShape(QWidget *Parent = nullptr);

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType Value);
    const QPen &Pen() const { return FPen; }
    void SetPen(const QPen &Value);
    const QBrush &Brush() const { return FBrush; }
    void SetBrush(const QBrush &Value);

    TPrintable *PrintSettings() const { return FPrintSettings; }
    void PrintTo(QPainter *DC, int X, int Y) override { FPrintSettings->PrintTo(DC, X, Y); }
    bool Printable() const override { return FPrintSettings->Printable(); }
    void SetPrintable(bool Value) override { FPrintSettings->SetPrintable(Value); }
    TPrintMethod PrintMethod() const override { return FPrintSettings->PrintMethod(); }
    void SetPrintMethod(TPrintMethod Value) override { FPrintSettings->SetPrintMethod(std::move(Value)); }
    bool MightBreakBefore() const override { return FPrintSettings->MightBreakBefore(); }
    void SetMightBreakBefore(bool Value) override { FPrintSettings->SetMightBreakBefore(Value); }
    bool MightBreakAfter() const override { return FPrintSettings->MightBreakAfter(); }
    void SetMightBreakAfter(bool Value) override { FPrintSettings->SetMightBreakAfter(Value); }
    bool PrintOnNewPage() const override { return FPrintSettings->PrintOnNewPage(); }
    void SetPrintOnNewPage(bool Value) override { FPrintSettings->SetPrintOnNewPage(Value); }
    // Paints the shape at (X, Y); a one-pixel high shape prints two pixels high, so that
    // a hairline still shows on paper.
    void DoPrintTo(QPainter *DC, int X, int Y);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    void PaintShape(QPainter &Painter, const QSize &Size) const;

    TShapeType FShape = stRectangle;
    QPen FPen;
    QBrush FBrush;
    TPrintable *FPrintSettings = nullptr;
};

} // namespace tv
