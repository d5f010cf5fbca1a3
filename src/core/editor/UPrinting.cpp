/*
 * Runs a print job: stripes are stacked on a virtual page, which a transform on the printer's
 * canvas scales to the sheet. StartPrinting comes first, as it makes the canvas and opens page
 * one; FinishPrinting draws the last footer and ends the job. FUsedHeight, shared by the steps
 * between, says where the next piece goes and when a page is full. FVirtualPagesCounter also
 * counts pages that get no sheet, and with the range decides what is drawn. CountPages does
 * similar cutting without painting.
 */
#include "core/editor/UPrinting.h"

#include "core/editor/UStripeReferenceList.h"
#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QRect>

namespace tv {

namespace {

// Rounded a * b / c, as the page scaling needs it.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const qint64 p = static_cast<qint64>(a) * b;
    // Half of c is added away from zero before the truncating division: 1122 * 700 / 800 is 981.75
    // and gives 982.
    const qint64 q = p >= 0 ? (p + c / 2) / c : (p - c / 2) / c;
    return static_cast<int>(q);
}

} // namespace

TtvPrinter::TtvPrinter() = default;

TtvPrinter::~TtvPrinter()
{
    // The painter has to go before the printer it paints on; FPrinter is destroyed after this
    // body.
    FCurrentCanvas = nullptr;
    FPrinterCanvas.reset();
}

QPrinter *TtvPrinter::Printer()
{
    // At screen resolution the controls' fonts keep their screen size relative to the
    // virtual page, whose units are screen pixels; the page is then scaled to the sheet.
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    return FPrinter.get();
}

bool TtvPrinter::RangeSet() const
{
    // The cleared range 0 to 0 fails this test, and so does a reversed one such as 5 to 3; both
    // count as no range.
    return 1 <= FPrintFromPage && FPrintFromPage <= FPrintToPage;
}

bool TtvPrinter::PageDrawn() const
{
    return !RangeSet() || (FPrintFromPage <= FVirtualPagesCounter && FVirtualPagesCounter <= FPrintToPage);
}

bool TtvPrinter::RealNewPageNeeded() const
{
    // Asks about the step to the next page. With the range 2 to 3, leaving page 1 takes no new
    // sheet, because the one opened at the start has no stripe on it yet and serves page 2;
    // leaving page 2 takes one, and leaving page 3 does not.
    return !RangeSet() || (FPrintFromPage <= FVirtualPagesCounter && FVirtualPagesCounter <= FPrintToPage - 1);
}

void TtvPrinter::CountPageNumber()
{
    // Past the range the number stands still: the last sheet stays open until the job ends, and
    // its footer is drawn from this number.
    if (!(RangeSet() && FVirtualPagesCounter > FPrintToPage))
        ++FActualPageNumber;
}

void TtvPrinter::StartPrinting()
{
    // The range is cleared with the counters, so it has to be set after this call; the header is
    // printed below, so it has to be set before.
    FPrintToPage = 0;
    FPrintFromPage = 0;
    FVirtualPagesCounter = 0;
    FActualPageNumber = 0;
    QPrinter *printer = Printer();
    printer->setDocName(QStringLiteral("Tarvello - Dokumentum"));
    auto canvas = std::make_unique<QPainter>();
    if (!canvas->begin(printer))
        throw Exception(QStringLiteral("A nyomtatás nem indítható el."));
    FPrinterCanvas = std::move(canvas);
    FPrinterCanvas->save();
    // Beginning the painter has already opened the first sheet, so OpenPage must not ask for
    // another.
    FFirstPage = true;
    OpenPage();
    PrintHeader();
}

void TtvPrinter::OpenPage()
{
    ++FVirtualPagesCounter;
    CountPageNumber();
    // The page is drawn straight onto its sheet, through a transform that maps the
    // virtual page onto the printable area.
    if (!FFirstPage)
        FPrinter->newPage();
    QPainter *canvas = FPrinterCanvas.get();
    const QSize printable(canvas->device()->width(), canvas->device()->height());
    const QSize page(FPageSize.x(), FPageSize.y());
    const QSize scaled = ScaledPageSize(page, printable);
    // Returning to the state saved in StartPrinting drops the previous page's scale; otherwise the
    // scales would multiply from page to page.
    canvas->restore();
    canvas->save();
    canvas->setClipping(false);
    canvas->scale(static_cast<qreal>(scaled.width()) / page.width(),
                  static_cast<qreal>(scaled.height()) / page.height());
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    canvas->setFont(font);
    canvas->setPen(Qt::black);
    FCurrentCanvas = canvas;
    FUsedHeight = 0;
    FPageEmpty = true;
}

void TtvPrinter::ClosePage()
{
    if (!FCurrentCanvas)
        return;
    if (FPageNumbering) {
        const QRect footer(0, FPageSize.y() - FPageMargins.Bottom, FPageSize.x(), FPageMargins.Bottom);
        FCurrentCanvas->drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                                 QStringLiteral("\u2013 %1 \u2013").arg(FActualPageNumber));
    }
    FCurrentCanvas = nullptr;
    FFirstPage = false;
}

QSize TtvPrinter::ScaledPageSize(const QSize &PageSize, const QSize &PrintableArea)
{
    // For a page of 800 x 1122, an upright area of 700 x 1000 gives 700 x 982 and a landscape one
    // of 1000 x 700 gives 499 x 700.
    if (PrintableArea.height() >= PrintableArea.width())
        return {PrintableArea.width(), MulDiv(PageSize.height(), PrintableArea.width(), PageSize.width())};
    return {MulDiv(PageSize.width(), PrintableArea.height(), PageSize.height()), PrintableArea.height()};
}

void TtvPrinter::AddHeaderHeight()
{
    if (!FFejléc)
        return;
    FUsedHeight += FFejléc->height();
    if (FFejléc->AlignWithMargins())
        FUsedHeight += FFejléc->Margins().bottom();
}

void TtvPrinter::PrintHeader()
{
    if (!FFejléc)
        return;
    if (FCurrentCanvas)
        FFejléc->DrawFromTo(FCurrentCanvas, FPageMargins.Left, FPageMargins.Top, 0, FFejléc->height());
    AddHeaderHeight();
}

void TtvPrinter::NewPage()
{
    ClosePage();
    OpenPage();
    PrintHeader();
}

int TtvPrinter::PageSpace() const
{
    return FPageSize.y() - FPageMargins.Top - FPageMargins.Bottom;
}

int TtvPrinter::GetAvailableHSpace() const
{
    return PageSpace() - FUsedHeight;
}

void TtvPrinter::PrintStripe(TtvStripe *Stripe)
{
    if (!Stripe)
        return;
    FPageEmpty = false;
    Stripe->FillBreakpointsList();
    int from = 0;
    int b = 0;
    do {
        // Both from and b are positions inside the stripe, and 0 means that no breakpoint fits. If
        // a stripe 1500 high can be cut at 950, the first piece is 0 to 950 and the next starts at
        // 951.
        b = Stripe->NextBreakpoint(from, GetAvailableHSpace());
        if (b == 0) {
            if (RealNewPageNeeded())
                NewPage();
            else {
                // A page outside the range: counted, not drawn.
                ++FVirtualPagesCounter;
                CountPageNumber();
                // The header's height is charged here too, so pages without a sheet break where
                // drawn ones would.
                FUsedHeight = 0;
                AddHeaderHeight();
            }
            b = Stripe->NextBreakpoint(from, GetAvailableHSpace());
            // Nothing fits even on an empty page: the rest goes in one piece.
            if (b == 0)
                b = Stripe->height();
        }
        int y = FPageMargins.Top + FUsedHeight;
        if (Stripe->AlignWithMargins())
            y += Stripe->Margins().top();
        if (PageDrawn() && FCurrentCanvas)
            Stripe->DrawFromTo(FCurrentCanvas, FPageMargins.Left, y, from, b);
        FUsedHeight += b - from;
        from = b + 1;
    } while (b < Stripe->height());
    if (Stripe->AlignWithMargins())
        FUsedHeight += Stripe->Margins().top() + Stripe->Margins().bottom();
}

void TtvPrinter::PrintStripeOnNewPage(TtvStripe *Stripe)
{
    // A page that has only its header is used as it stands, which avoids a blank sheet.
    if (!FPageEmpty)
        NewPage();
    PrintStripe(Stripe);
}

void TtvPrinter::FinishPrinting()
{
    ClosePage();
    // The header is forgotten, not deleted; the printer device stays for the next job.
    FFejléc = nullptr;
    if (FPrinterCanvas) {
        FPrinterCanvas->restore();
        FPrinterCanvas->end();
        FPrinterCanvas.reset();
    }
}

int TtvPrinter::CountPages(const QList<TtvStripe *> &Stripes) const
{
    // Counting starts at one, so an empty list still gives one page.
    int pages = 1;
    int used = 0;
    const int space = PageSpace();
    for (TtvStripe *stripe : Stripes) {
        if (!stripe)
            continue;
        stripe->FillBreakpointsList();
        int from = 0;
        int b = 0;
        do {
            b = stripe->NextBreakpoint(from, space - used);
            if (b == 0) {
                ++pages;
                used = 0;
                b = stripe->NextBreakpoint(from, space);
                if (b == 0)
                    b = stripe->height();
            }
            used += b - from;
            from = b + 1;
        } while (b < stripe->height());
        if (stripe->AlignWithMargins())
            used += stripe->Margins().top() + stripe->Margins().bottom();
    }
    return pages;
}

int TtvPrinter::GetNumberOfPages(const QList<TtvStripe *> &Stripes) const
{
    return CountPages(Stripes);
}

int TtvPrinter::GetNumberOfPages(const TStripeReferenceObjectList &References) const
{
    QList<TtvStripe *> stripes;
    for (int i = 0; i < References.Count(); ++i)
        if (TStripeReference *reference = References.Items(i))
            stripes.append(reference->Stripe());
    return CountPages(stripes);
}

void TtvPrinter::ReleasePrinter()
{
    FCurrentCanvas = nullptr;
    FPrinterCanvas.reset();
    FPrinter.reset();
}

// The second static is initialised on the first call, so the clean-up is registered once however
// often this is called.
TtvPrinter &tvPrinter()
{
    static TtvPrinter printer;
    // The printer device must not outlive the application object.
    static const bool released = (qAddPostRoutine([] { tvPrinter().ReleasePrinter(); }), true);
    Q_UNUSED(released);
    return printer;
}

} // namespace tv
