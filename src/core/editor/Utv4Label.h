#pragma once

// A printable static label: Arial 16 pixels, black, shown as plain text.

#include "core/editor/Utv4ComponentPrinter.h"

#include <QLabel>

namespace tv {

class TtvLabel : public QLabel, public IPrintable
{
    Q_OBJECT

public:
    explicit TtvLabel(QWidget *Parent = nullptr);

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
    // Draws the label at (X, Y) as on screen, in black; a hidden label prints nothing.
    void DoPrintTo(QPainter *DC, int X, int Y);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TPrintable *FPrintSettings = nullptr;
};

} // namespace tv
