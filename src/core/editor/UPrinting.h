#pragma once

// The program printer: lays stripes out on virtual pages of 800 x 1122 units, cut only
// at the stripes' breakpoints, with an optional header stripe on every page and an
// optional page number in the bottom margin, and hands each page to the printer scaled
// to the paper. A page range prints only some pages while counting all of them.

#include "core/editor/Utv4Stripe.h"

#include <QList>
#include <QPoint>
#include <QSize>

#include <memory>

class QPainter;
class QPrinter;

namespace tv {

class TStripeReferenceObjectList;

struct TPageMargins
{
    qint32 Top = 60;
    qint32 Bottom = 90;
    qint32 Left = 60;
    qint32 Right = 60;
};

class TtvPrinter
{
public:
    TtvPrinter();
    ~TtvPrinter();
    TtvPrinter(const TtvPrinter &) = delete;
    TtvPrinter &operator=(const TtvPrinter &) = delete;

    // The printer device, made on first use; callers choose the printer or output file here.
    QPrinter *Printer();
    // Lets go of the printer device (the program printer does so as the application ends).
    void ReleasePrinter();

    void StartPrinting();
    void PrintStripe(TtvStripe *Stripe);
    void PrintStripeOnNewPage(TtvStripe *Stripe);
    void NewPage();
    void PrintHeader();
    int GetAvailableHSpace() const;
    int GetNumberOfPages(const QList<TtvStripe *> &Stripes) const;
    int GetNumberOfPages(const TStripeReferenceObjectList &References) const;
    void FinishPrinting();

    // The size a page of PageSize takes on a printable area: the full width on an upright
    // area, the full height on a landscape one.
    static QSize ScaledPageSize(const QSize &PageSize, const QSize &PrintableArea);

    TtvStripe *Fejléc() const { return FFejléc; }
    void SetFejléc(TtvStripe *Value) { FFejléc = Value; }
    const TPageMargins &PageMargins() const { return FPageMargins; }
    void SetPageMargins(const TPageMargins &Value) { FPageMargins = Value; }
    const QPoint &PageSize() const { return FPageSize; }
    void SetPageSize(const QPoint &Value) { FPageSize = Value; }
    int PrintFromPage() const { return FPrintFromPage; }
    void SetPrintFromPage(int Value) { FPrintFromPage = Value; }
    int PrintToPage() const { return FPrintToPage; }
    void SetPrintToPage(int Value) { FPrintToPage = Value; }
    bool PageNumbering() const { return FPageNumbering; }
    void SetPageNumbering(bool Value) { FPageNumbering = Value; }
    int VirtualPagesCounter() const { return FVirtualPagesCounter; }
    int ActualPageNumber() const { return FActualPageNumber; }
    int UsedHeight() const { return FUsedHeight; }

private:
    bool RangeSet() const;
    bool PageDrawn() const;
    bool RealNewPageNeeded() const;
    void CountPageNumber();
    void OpenPage();
    void ClosePage();
    void AddHeaderHeight();
    int PageSpace() const;
    int CountPages(const QList<TtvStripe *> &Stripes) const;

    TtvStripe *FFejléc = nullptr;
    TPageMargins FPageMargins;
    // The sheet's canvas while a page is open.
    QPainter *FCurrentCanvas = nullptr;
    QPoint FPageSize{800, 1122};
    int FUsedHeight = 0;
    bool FFirstPage = true;
    bool FPageEmpty = true;
    int FPrintToPage = 0;
    int FPrintFromPage = 0;
    int FVirtualPagesCounter = 0;
    bool FPageNumbering = false;
    int FActualPageNumber = 0;

    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QPainter> FPrinterCanvas;
};

// The one printer of the program, made on first use and freed when the program ends.
TtvPrinter &tvPrinter();

} // namespace tv
