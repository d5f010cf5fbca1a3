#pragma once

#include "core/editor/Utv4EditorIntf.h"

#include <QObject>

namespace tv {

// The printing settings a printable control owns (object name "Printsettings") and
// exposes as IPrintable.
class TPrintable : public QObject, public IPrintable
{
public:
    TPrintable(QObject *AOwner, TPrintMethod APrintMethod);

    // Calls the print method when one is set and the control prints.
    void PrintTo(QPainter *DC, int X, int Y) override;
    bool Printable() const override { return FPrintable; }
    void SetPrintable(bool Value) override { FPrintable = Value; }
    TPrintMethod PrintMethod() const override { return FPrintMethod; }
    void SetPrintMethod(TPrintMethod Value) override { FPrintMethod = std::move(Value); }
    bool MightBreakBefore() const override { return FMightBreakBefore; }
    void SetMightBreakBefore(bool Value) override { FMightBreakBefore = Value; }
    bool MightBreakAfter() const override { return FMightBreakAfter; }
    void SetMightBreakAfter(bool Value) override { FMightBreakAfter = Value; }
    bool PrintOnNewPage() const override { return FPrintOnNewPage; }
    void SetPrintOnNewPage(bool Value) override { FPrintOnNewPage = Value; }

private:
    bool FPrintable = true;
    TPrintMethod FPrintMethod;
    bool FMightBreakBefore = false;
    bool FMightBreakAfter = false;
    bool FPrintOnNewPage = false;
};

} // namespace tv
