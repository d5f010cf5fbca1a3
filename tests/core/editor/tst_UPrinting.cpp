/*
 * Prints stripes to a PDF in a temporary directory and reads the sheets back with pdftotext, so
 * that page breaks, numbers and positions are checked on the real output as well as on the
 * printer's counters. Target() must point a printer at the file before StartPrinting(), and the
 * file is read only after FinishPrinting() has closed it. Heights are in page units: a sheet is
 * 800 x 1122, and 972 of its height is usable between the margins, 1122 - 60 - 90. The arithmetic
 * in the tests rests on these numbers.
 */
#include "core/editor/UPrinting.h"

#include "core/editor/UStripeReferenceList.h"
#include "core/editor/Utv4Label.h"
#include "platform/rtl/Exception.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tv;

namespace {

// Top and Height are in the stripe's own units, counted from its upper edge.
struct TRow
{
    int Top;
    int Height;
    QString Text;
};

// A stripe of labelled rows, cut only below each row (and at its own height).
std::unique_ptr<TtvStripe> MakeStripe(int Height, const QList<TRow> &Rows, bool RowBreaks = true)
{
    // The stripe is the parent of its labels and deletes them with itself.
    auto stripe = std::make_unique<TtvStripe>();
    stripe->resize(600, Height);
    for (const TRow &row : Rows) {
        auto *label = new TtvLabel(stripe.get());
        label->setGeometry(0, row.Top, 500, row.Height);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(row.Text);
        // With RowBreaks false no row offers a cut, so the stripe can be divided nowhere above its
        // own end.
        label->SetMightBreakAfter(RowBreaks);
    }
    return stripe;
}

// YMin is already scaled to page units and counts from the top of the sheet, not from the margin.
struct TWord
{
    QString Text;
    double YMin;
};

} // namespace

class TestPrinting final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cutsAtBreakpointsBelowTheHeader();
    void printsOnlyTheRangeWithTrueNumbers_data();
    void printsOnlyTheRangeWithTrueNumbers();
    void overflowingStripePrintsWhole();
    void scalesToThePrintableArea_data();
    void scalesToThePrintableArea();
    void oneProgramPrinter();
    void deviceFailureReachesTheCaller();

private:
    void Target(TtvPrinter &Printer);
    // Text of each printed sheet.
    QStringList Pages();
    // Words of one sheet with their tops, in page units (the sheet is 800 units wide).
    QList<TWord> Words(int Page);

    std::unique_ptr<QTemporaryDir> FDir;
    QString FFile;
};

void TestPrinting::init()
{
    // Runs before each test function and data row. Replacing the pointer deletes the previous
    // directory, so no test can read a PDF left by an earlier one.
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FFile = FDir->filePath(QStringLiteral("out.pdf"));
}

void TestPrinting::Target(TtvPrinter &Printer)
{
    QPrinter *printer = Printer.Printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(FFile);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // Puts the origin at the corner of the paper instead of the printable area, so that the whole
    // sheet counts as 800 x 1122 units.
    printer->setFullPage(true);
}

QStringList TestPrinting::Pages()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), FFile, QStringLiteral("-")});
    // A failed run gives an empty list, which the page counts in the tests then refuse.
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. An empty page elsewhere is kept, since it is a printed sheet.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QList<TWord> TestPrinting::Words(int Page)
{
    QProcess p;
    const QString n = QString::number(Page);
    // First and last page are the same number, counted from 1.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                          FFile, QStringLiteral("-")});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The positions in this output are in points, so the page width gives the scale. On A4, about
    // 595 points wide, a top of 100 becomes 100 * 800 / 595, about 134 units.
    const double width = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\""))
                             .match(html).captured(1).toDouble();
    QList<TWord> words;
    static const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(2), m.captured(1).toDouble() * 800.0 / width});
    }
    return words;
}

void TestPrinting::cutsAtBreakpointsBelowTheHeader()
{
    auto header = MakeStripe(40, {{0, 40, QStringLiteral("FEJLEC")}});
    // Cut at 300 and 500 only.
    auto stripe = MakeStripe(500, {{0, 300, QStringLiteral("ALFA")}, {320, 100, QStringLiteral("BETA")}});
    // Takes away the cut below the second row, at 320 + 100 = 420.
    stripe->findChildren<TtvLabel *>().last()->SetMightBreakAfter(false);
    auto filler = MakeStripe(532, {{0, 30, QStringLiteral("KITOLTO")}});

    TtvPrinter printer;
    Target(printer);
    printer.StartPrinting();
    // The whole usable height, as nothing is printed yet and no header is set.
    QCOMPARE(printer.GetAvailableHSpace(), 972);
    printer.SetFejléc(header.get());
    // Something is printed already: the header arrives with the new page.
    printer.PrintStripe(MakeStripe(10, {}).get());
    // The second page now holds the header and the filler, 40 + 532 = 572 of 972, which leaves
    // 400.
    printer.PrintStripeOnNewPage(filler.get());
    QCOMPARE(printer.VirtualPagesCounter(), 2);
    QCOMPARE(printer.GetAvailableHSpace(), 400);
    // Of the 500 units only 400 fit, so the stripe is cut at 300, the last break that does, and
    // the rest goes to a third page.
    printer.PrintStripe(stripe.get());
    QCOMPARE(printer.VirtualPagesCounter(), 3);
    // The rest starts with row 301, one below the cut, so it is 500 - 301 = 199 high under the
    // header of 40.
    QCOMPARE(printer.UsedHeight(), 40 + 199);
    printer.FinishPrinting();
    // Finishing lets go of the header, so the next print does not inherit it.
    QCOMPARE(printer.Fejléc(), nullptr);

    QStringList pages = Pages();
    QCOMPARE(pages.size(), 3);
    // The first sheet has only the empty stripe of 10. After this pages[0] is sheet 2, while
    // Words() still counts from sheet 1.
    pages.removeFirst();
    QVERIFY(pages[0].contains(QStringLiteral("FEJLEC")));
    QVERIFY(pages[0].contains(QStringLiteral("ALFA")));
    QVERIFY(pages[1].contains(QStringLiteral("FEJLEC")));
    QVERIFY(pages[1].contains(QStringLiteral("BETA")));
    QVERIFY(!pages[1].contains(QStringLiteral("ALFA")));

    // Row 320 of the stripe lands 19 rows below the header of the second page.
    double header2 = -1, beta = -1, alfa = -1;
    for (const TWord &w : Words(3)) {
        if (w.Text == QLatin1String("FEJLEC"))
            header2 = w.YMin;
        if (w.Text == QLatin1String("BETA"))
            beta = w.YMin;
    }
    for (const TWord &w : Words(2)) {
        if (w.Text == QLatin1String("ALFA"))
            alfa = w.YMin;
        // The text extraction ignores clipping: the rest of the stripe lies below the cut.
        if (w.Text == QLatin1String("BETA"))
            QVERIFY(w.YMin > 60 + 40 + 532 + 300);
    }
    // A word not found leaves its value at -1 and fails here, before the differences are used.
    QVERIFY(header2 > 0 && beta > 0 && alfa > 0);
    QVERIFY2(qAbs(beta - header2 - (40 + 19)) < 3, qPrintable(QString::number(beta - header2)));
    // ALFA and this header are on different sheets, but the header sits at the same height on
    // both, so the difference still gives the place below header and filler. The 3 units allow for
    // rounding and for the space above the letters.
    QVERIFY2(qAbs(alfa - header2 - (40 + 532)) < 3, qPrintable(QString::number(alfa - header2)));
}

void TestPrinting::printsOnlyTheRangeWithTrueNumbers_data()
{
    QTest::addColumn<bool>("rangeBeforeStart");
    QTest::addColumn<QStringList>("numbers");
    // The sheets keep the numbers they have in the whole print, 3 and 4, and are not counted again
    // from 1.
    QTest::newRow("range 3 to 4") << false << QStringList{QStringLiteral("3"), QStringLiteral("4")};
    QTest::newRow("range cleared by start")
        << true << QString(QStringLiteral("1 2 3 4 5 6")).split(QLatin1Char(' '));
}

void TestPrinting::printsOnlyTheRangeWithTrueNumbers()
{
    QFETCH(bool, rangeBeforeStart);
    QFETCH(QStringList, numbers);
    TtvPrinter printer;
    Target(printer);
    // Owns the stripes; the list beside it holds bare pointers and must not outlive it.
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    QList<TtvStripe *> list;
    for (int i = 1; i <= 6; ++i) {
        // 900 of the 972 units are taken, so a second stripe never fits and each gets its own
        // page, even with the header of 20.
        stripes.push_back(MakeStripe(900, {{10, 30, QStringLiteral("OLDAL%1").arg(i)}}, false));
        list.append(stripes.back().get());
    }
    auto header = MakeStripe(20, {{0, 20, QStringLiteral("FEJLEC")}});
    // Counted without printing, before StartPrinting() and before the header is set.
    QCOMPARE(printer.GetNumberOfPages(list), 6);

    printer.SetPageNumbering(true);
    printer.SetFejléc(header.get());
    if (rangeBeforeStart) {
        printer.SetPrintFromPage(3);
        printer.SetPrintToPage(4);
    }
    printer.StartPrinting();
    // StartPrinting() resets the range, so one set earlier has no effect and all six pages come
    // out. A range has to be set after the start.
    if (rangeBeforeStart)
        QCOMPARE(printer.PrintFromPage(), 0);
    else {
        printer.SetPrintFromPage(3);
        printer.SetPrintToPage(4);
    }
    for (TtvStripe *stripe : list)
        printer.PrintStripe(stripe);
    // Pages outside the range are counted too, though no sheet is made for them; this is what
    // keeps the numbers true.
    QCOMPARE(printer.VirtualPagesCounter(), 6);
    printer.FinishPrinting();

    const QStringList pages = Pages();
    QCOMPARE(pages.size(), numbers.size());
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(pages[i].contains(QStringLiteral("OLDAL") + numbers[i]), qPrintable(pages[i]));
        // The extraction drops the spaces around the number.
        QVERIFY2(QString(pages[i]).remove(QLatin1Char(' ')).contains(QStringLiteral("\u2013%1\u2013").arg(numbers[i])),
                 qPrintable(pages[i]));
        QVERIFY(pages[i].contains(QStringLiteral("FEJLEC")));
        QCOMPARE(pages[i].count(QStringLiteral("OLDAL")), 1);
    }
    // The footer sits in the bottom margin.
    for (const TWord &w : Words(1))
        if (w.Text == numbers[0])
            QVERIFY(w.YMin > 1122 - 90);
}

void TestPrinting::overflowingStripePrintsWhole()
{
    TtvPrinter printer;
    Target(printer);
    auto small = MakeStripe(100, {{0, 30, QStringLiteral("KICSI")}});
    // 1500 is more than a page can hold and has no break. The second row, at 1000, begins beyond
    // the usable 972.
    auto tall = MakeStripe(1500, {{10, 30, QStringLiteral("ELEJE")}, {1000, 30, QStringLiteral("TULLOG")}});
    for (TtvLabel *label : tall->findChildren<TtvLabel *>())
        label->SetMightBreakAfter(false);
    auto next = MakeStripe(100, {{0, 30, QStringLiteral("KOVETKEZO")}});
    // The tall stripe does not fit under the small one and starts page 2. It is not divided there
    // but runs over the end, and the next stripe has to start page 3.
    QCOMPARE(printer.GetNumberOfPages(QList<TtvStripe *>{small.get(), tall.get(), next.get()}), 3);

    // The same count through stripe references and their live frames.
    TStripeReferenceList references;
    for (TtvStripe *stripe : {small.get(), tall.get(), next.get()}) {
        auto *reference = new TStripeReference(&references);
        reference->SetStripe(stripe);
        references.Append(reference);
    }
    QCOMPARE(printer.GetNumberOfPages(references), 3);

    printer.StartPrinting();
    printer.PrintStripe(small.get());
    printer.PrintStripe(tall.get());
    printer.PrintStripe(next.get());
    printer.FinishPrinting();
    const QStringList pages = Pages();
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages[0].contains(QStringLiteral("KICSI")));
    QVERIFY(pages[1].contains(QStringLiteral("ELEJE")));
    QVERIFY(pages[1].contains(QStringLiteral("TULLOG")));
    QVERIFY(pages[2].contains(QStringLiteral("KOVETKEZO")));
}

void TestPrinting::scalesToThePrintableArea_data()
{
    QTest::addColumn<QSize>("printable");
    QTest::addColumn<QSize>("scaled");
    // Scaled by the width: 600 * 1122 / 800 = 841.5, rounded to 842, which fits in 1000.
    QTest::newRow("upright") << QSize(600, 1000) << QSize(600, 842);
    // A square area also goes by the width, so the size stays unchanged and is taller than the
    // area.
    QTest::newRow("square") << QSize(800, 800) << QSize(800, 1122);
    // Scaled by the height: 500 * 800 / 1122 = 356.5, rounded to 357.
    QTest::newRow("landscape") << QSize(1000, 500) << QSize(357, 500);
}

void TestPrinting::scalesToThePrintableArea()
{
    QFETCH(QSize, printable);
    QFETCH(QSize, scaled);
    QCOMPARE(TtvPrinter::ScaledPageSize(QSize(800, 1122), printable), scaled);
}

void TestPrinting::oneProgramPrinter()
{
    // Two calls must give the same object, not equal copies, so the addresses are compared.
    QCOMPARE(&tvPrinter(), &tvPrinter());
    QCOMPARE(tvPrinter().PageSize(), QPoint(800, 1122));
    QCOMPARE(tvPrinter().PageMargins().Bottom, 90);
}

void TestPrinting::deviceFailureReachesTheCaller()
{
    TtvPrinter printer;
    Target(printer);
    // The directories in this path do not exist, so the file cannot be opened.
    printer.Printer()->setOutputFileName(FDir->filePath(QStringLiteral("nincs/ilyen/out.pdf")));
    // Expects a warning from Qt as the device fails; the test also fails if no such message comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY_THROWS_EXCEPTION(Exception, printer.StartPrinting());
    // Nothing is open: finishing does no harm.
    printer.FinishPrinting();
}

QTEST_MAIN(TestPrinting)
#include "tst_UPrinting.moc"
