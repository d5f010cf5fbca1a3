/*
 * Drives a request view's print choice dialog and checks both which bands print and what lands in
 * the PDF. A typical test opens an empty request, queues its dialog answers with ScriptPrint and
 * calls Print: the first answer ticks bands, records printed ones in FPrinted and presses the
 * print button, the second points the printer at FPdf. The PDF is then read with pdfinfo,
 * pdftotext and pdftoppm, which must be installed. A fresh view, dialog script and file name are
 * made for each test, while tvPrinter() is shared. Two tests skip the dialog and measure or print
 * frames directly.
 */
#include "core/editor/EditorStartup.h"
#include "core/editor/UPrinting.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4Section.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "request/view/PrintChoice.h"
#include "core/editor/UDialogService.h"
#include "request/view/UPanelClasses.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4CegfFamily.h"
#include "request/view/Utv4Fejlec.h"
#include "request/view/Utv4GeneralPanels13.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "request/view/Utv4TaxPages.h"

#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;

namespace {

// One band as the dialog's callback reports it: the class of its frame and whether it began a new
// page.
struct TPrinted
{
    QString ClassName;
    bool NewPage;
};

// Keeps the print order and any repeats, so a section with three continuations gives the same name
// four times.
QStringList ClassNames(const QList<TPrinted> &Printed)
{
    QStringList names;
    for (const TPrinted &p : Printed)
        names << p.ClassName;
    return names;
}

// Compares the whole caption in the first column and returns the first match; null when no line
// has that caption.
QTreeWidgetItem *FindItem(TfrmPrintPageChoice &Choice, const QString &Caption)
{
    for (QTreeWidgetItem *item : Choice.Items())
        if (item->text(0) == Caption)
            return item;
    return nullptr;
}

// Clears all ticks first, so the captions given are the only ones ticked. An unknown caption fails
// the test and ends this function, but the caller runs on.
void TickOnly(TfrmPrintPageChoice &Choice, const QStringList &Captions)
{
    Choice.BitBtn2Click();
    for (const QString &caption : Captions) {
        QTreeWidgetItem *item = FindItem(Choice, caption);
        QVERIFY2(item, qPrintable(caption));
        item->setCheckState(0, Qt::Checked);
    }
}

// Returns -1 when the tool can't be started, doesn't finish in time, reports an error or prints no
// page count, so a failed run can't be mistaken for a page number.
int PdfPages(const QString &File)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {File});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return -1;
    // The count follows a six-character label and padding: from "Pages:   2" the rest after the
    // label is trimmed and gives 2.
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// One string per page, or an empty list when the tool fails. The text is asked for in UTF-8,
// because the Hungarian captions are compared with it, and the closing dash sends it to standard
// output.
QStringList PdfTexts(const QString &File)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), File, QStringLiteral("-")});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty. One part alone is dropped: a blank last page before it still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The pages (from 0) whose text holds Text.
QList<int> PagesWith(const QStringList &Pages, const QString &Text)
{
    // Line breaks are turned into blanks on a copy of the page, so a phrase wrapped over two lines
    // is still found. A page is listed once however often it holds the text; a phrase split
    // between two pages is not found.
    QList<int> found;
    for (int i = 0; i < Pages.size(); ++i)
        if (QString(Pages.at(i)).replace(QLatin1Char('\n'), QLatin1Char(' ')).contains(Text))
            found << i;
    return found;
}

// Whether every sheet's bottom margin is blank: nothing of a stripe ran past its page
// (page numbering is off). The sheets are rendered, since the PDF keeps the text of
// clipped slices too.
void VerifyNoOverflow(const QString &File, const QString &Dir, int Pages)
{
    // Renders each page to a grey image of its own beside the PDF; the page count is compared with
    // the files found.
    const QString prefix = Dir + QStringLiteral("/sheet");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"), File, prefix});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 0);
    const TtvPrinter &printer = tvPrinter();
    // Held as a double so that the division below keeps its fraction. With a page 1000 units high,
    // a bottom margin of 100 and an image of 400 rows, the margin begins at row 360 and the check
    // at row 361.
    const double pageHeight = printer.PageSize().y();
    const QStringList sheets = QDir(Dir).entryList({QStringLiteral("sheet-*.pgm")}, QDir::Files, QDir::Name);
    QCOMPARE(sheets.size(), Pages);
    for (const QString &sheet : sheets) {
        const QImage image(Dir + QLatin1Char('/') + sheet);
        QVERIFY(!image.isNull());
        // A row of margin kept for the scaling's rounding.
        const int from = int(std::ceil(image.height() * (pageHeight - printer.PageMargins().Bottom) / pageHeight)) + 1;
        // Looks at every pixel from there to the bottom edge. Near-white greys count as blank, so
        // faint rendering noise is no ink.
        for (int y = from; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(qGray(image.pixel(x, y)) > 200,
                         qPrintable(QStringLiteral("%1: ink at (%2, %3) below row %4").arg(sheet).arg(x).arg(y).arg(from)));
        // The sheets of each call share one prefix in the same directory; one left behind would be
        // counted among the next call's pages.
        QFile::remove(Dir + QLatin1Char('/') + sheet);
    }
}

// A panel of 40 lines of boxes, taller than any page.
const TtvPanelRow sLongPanel[] = {
#define TV_LINE(N) {TtvPanelControl::CheckBox, "tvCheckBox" #N, "Sor " #N " vége", {37, 10 + 40 * (N), 600, 22}}
    TV_LINE(0),  TV_LINE(1),  TV_LINE(2),  TV_LINE(3),  TV_LINE(4),  TV_LINE(5),  TV_LINE(6),  TV_LINE(7),
    TV_LINE(8),  TV_LINE(9),  TV_LINE(10), TV_LINE(11), TV_LINE(12), TV_LINE(13), TV_LINE(14), TV_LINE(15),
    TV_LINE(16), TV_LINE(17), TV_LINE(18), TV_LINE(19), TV_LINE(20), TV_LINE(21), TV_LINE(22), TV_LINE(23),
    TV_LINE(24), TV_LINE(25), TV_LINE(26), TV_LINE(27), TV_LINE(28), TV_LINE(29), TV_LINE(30), TV_LINE(31),
    TV_LINE(32), TV_LINE(33), TV_LINE(34), TV_LINE(35), TV_LINE(36), TV_LINE(37), TV_LINE(38), TV_LINE(39),
#undef TV_LINE
};

} // namespace

// One object runs all the tests in turn, so its members carry over between them unless init resets
// them.
class TestPrintChoice final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        SetMessageService(nullptr);
        // The printer is shared by the program and outlives each test; it is released here, while
        // the application object still exists.
        tvPrinter().ReleasePrinter();
    }
    // Runs before each test and each data row. The scripted service is installed before the view
    // is made, so a dialog asked for at any point after that meets the script.
    void init()
    {
        FMessages.Clear();
        FDialogs = std::make_unique<TScriptedDialogService>();
        SetDialogService(FDialogs.get());
        FView = std::make_unique<TtvVisualFirmDoc>();
        FView->resize(1400, 800);
        FView->SetMainWindowActiveQuery([] { return true; });
        FPrinted.clear();
        // A new name each time, starting with p1.pdf, so a PDF left by an earlier test can't pass
        // for this one's output.
        FPdf = FDir.filePath(QStringLiteral("p%1.pdf").arg(++FPdfCount));
    }
    void cleanup()
    {
        // The view goes first, while the dialog service is still in place; then the program drops
        // its pointer, and only then is the service destroyed.
        FView.reset();
        SetDialogService(nullptr);
        FDialogs.reset();
    }

    void printNeedsATick()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        // Set as the last act of the scripted checks, so a dialog that never opened fails the test
        // too.
        bool checked = false;
        FDialogs->Answer([&](QDialog &Dialog) {
            auto &choice = static_cast<TfrmPrintPageChoice &>(Dialog);
            // The checks return without a value when they fail, which a function returning int
            // doesn't allow. The inner function takes that return, and the dialog is still
            // answered as rejected.
            [&] {
                QCOMPARE(choice.windowTitle(), QStringLiteral("Rovatok kiválasztása"));
                QCOMPARE(choice.Button3->text(), QStringLiteral("&Nyomtatás..."));
                QCOMPARE(choice.width(), 384);
                // The new request's sections have states: all start ticked.
                QVERIFY(choice.Button3->isEnabled());
                QVERIFY(choice.BitBtn3->isVisible());
                // With no tick left there is nothing to print and the print button is disabled; a
                // single tick enables it again.
                choice.BitBtn2Click();
                QVERIFY(!choice.Button3->isEnabled());
                QCOMPARE(choice.BandsToPrint(), 0);
                FindItem(choice, QStringLiteral("A cég székhelye"))->setCheckState(0, Qt::Checked);
                QVERIFY(choice.Button3->isEnabled());
                // The wheel over the buttons scrolls the list, and at the list's end it stops.
                const auto wheel = [&](int Delta) {
                    const QPoint at = choice.Button1->rect().center();
                    QWheelEvent event(QPointF(at), QPointF(choice.Button1->mapToGlobal(at)), QPoint(),
                                      QPoint(0, Delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(choice.Button1, &event);
                };
                // One notch must already move the list. Fifty more are then enough to reach its
                // end, where the position has to stay at the maximum.
                wheel(-120);
                QVERIFY(choice.ListView1->verticalScrollBar()->value() > 0);
                for (int i = 0; i < 50; ++i)
                    wheel(-120);
                QCOMPARE(choice.ListView1->verticalScrollBar()->value(), choice.ListView1->verticalScrollBar()->maximum());
                // Replaces the ticks and does not add to them: the seat ticked above must be gone
                // and the VAT declaration alone remain.
                choice.BitBtn3Click();
                QStringList ticked;
                for (QTreeWidgetItem *item : choice.Items())
                    if (item->checkState(0) == Qt::Checked)
                        ticked << item->text(0);
                QCOMPARE(ticked, QStringList{QStringLiteral("ÁFA nyilatkozat")});
                checked = true;
            }();
            return int(QDialog::Rejected);
        });
        FView->Print();
        QVERIFY(checked);
        QCOMPARE(FDialogs->Shown, QStringList{QStringLiteral("Rovatok kiválasztása")});
        // Must hold after Print returns even though the dialog was rejected.
        QVERIFY(FView->HandlingEvents());
        QVERIFY(!QFile::exists(FPdf));
    }

    // The second column lists the frame classes in print order. A Kft has one part of the
    // declaration more than an Egyesülés, TtvAdatlap8C.
    void declarationStartsASheet_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("bands");
        QTest::addRow("Kft") << 7
                             << QStringList{QStringLiteral("TtvAdatlap1B"), QStringLiteral("TtvAdatlap8"),
                                            QStringLiteral("TtvAdatlap8C"), QStringLiteral("TtvAdatlap8T")};
        QTest::addRow("Egyesülés") << 5
                                   << QStringList{QStringLiteral("TtvAdatlap1B"), QStringLiteral("TtvAdatlap8"),
                                                  QStringLiteral("TtvAdatlap8T")};
    }
    // Two ticks print four bands for the Kft and three for the Egyesülés, since the declaration's
    // one line in the dialog stands for its parts as well. The second band is the declaration's
    // first part and must report a new page.
    void declarationStartsASheet()
    {
        QFETCH(int, form);
        QFETCH(QStringList, bands);
        FView->OpenEmptyRegDocument(form);
        FView->StoreCurrentXML();
        ScriptPrint([](TfrmPrintPageChoice &Choice) {
            TickOnly(Choice, {QStringLiteral("Eljárás adatai"), QStringLiteral("ÁFA nyilatkozat")});
        });
        FView->Print();
        QCOMPARE(ClassNames(FPrinted), bands);
        QVERIFY(!FPrinted.at(0).NewPage);
        QVERIFY(FPrinted.at(1).NewPage);
        const QStringList pages = PdfTexts(FPdf);
        // Two tools count the pages independently. If both failed, an empty list would give 0
        // against -1, so missing tools fail here too.
        QCOMPARE(pages.size(), PdfPages(FPdf));
        QVERIFY(pages.size() >= 2);
        QVERIFY(pages.at(0).contains(QStringLiteral("Cégbejegyzési kérelem")));
        // The procedure data on the first sheet, the declaration on a later one, the
        // points after it.
        QCOMPARE(PagesWith(pages, QStringLiteral("névfoglalással élt")), QList<int>{0});
        const QList<int> declaration = PagesWith(pages, QStringLiteral("Nyilatkozat a NAV számára"));
        QCOMPARE(declaration.size(), 1);
        QVERIFY(declaration.first() > 0);
        const QList<int> kiva = PagesWith(pages, QStringLiteral("kisvállalati adó"));
        // The small business tax text belongs to the part that only the Kft row has: for form 7
        // the text must be found, for form 5 it must not.
        QCOMPARE(kiva.isEmpty(), form != 7);
        if (!kiva.isEmpty())
            QVERIFY(kiva.first() >= declaration.first());
        const QList<int> currency = PagesWith(pages, QStringLiteral("amerikai dollárban"));
        QCOMPARE(currency.size(), 1);
        QVERIFY(currency.first() >= declaration.first());
        QVERIFY(!FView->IsModified());
    }

    // The declaration is far taller than a sheet: it is cut between its points over
    // several sheets, and its last statement is printed, inside the page.
    void declarationSpreadsOverSheets()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        ScriptPrint([](TfrmPrintPageChoice &Choice) { TickOnly(Choice, {QStringLiteral("ÁFA nyilatkozat")}); });
        FView->Print();
        // With nothing printed before it the declaration begins on the first sheet, unlike in the
        // test above, where the procedure data comes first.
        QCOMPARE(ClassNames(FPrinted).first(), QStringLiteral("TtvAdatlap8"));
        const QStringList pages = PdfTexts(FPdf);
        QCOMPARE(pages.size(), PdfPages(FPdf));
        // The printer's own count of pages must agree with what is in the file.
        QCOMPARE(pages.size(), tvPrinter().VirtualPagesCounter());
        QVERIFY(pages.size() >= 3);
        QCOMPARE(PagesWith(pages, QStringLiteral("Nyilatkozat a NAV számára")), QList<int>{0});
        // The last statement and the foreign-currency point after it.
        const QList<int> last = PagesWith(pages, QStringLiteral("feltételek esetünkben fennállnak"));
        QCOMPARE(last.size(), 1);
        QVERIFY(last.first() > 0);
        // The currency point must be on the last sheet and on no other.
        QCOMPARE(PagesWith(pages, QStringLiteral("amerikai dollárban")), QList<int>{int(pages.size()) - 1});
        // Every sheet under the data sheet's header.
        for (const QString &page : pages)
            QVERIFY(page.contains(QStringLiteral("Cégbejegyzési kérelem")));
        VerifyNoOverflow(FPdf, FDir.path(), int(pages.size()));
    }

    // Every registered panel taller than a sheet can be cut into slices that fit under
    // the tallest header, at rows that no control crosses.
    void tallPanelsFitThePage()
    {
        // The declaration's first part is added by hand to the two lists of registered classes, so
        // all three sources go through the same loop.
        QList<QPair<QString, TtvStripeClass>> classes{{QStringLiteral("TtvAdatlap8"), TtvAdatlap8::StaticStripeClass()}};
        for (const auto &[name, stripeClass] : CegfPanelClasses())
            classes.append({QString::fromLatin1(name), stripeClass});
        classes.append(GeneralPanelClasses13());
        const TtvPrinter &printer = tvPrinter();
        // The height between the margins. What remains after taking PrintedPageSpace() off is the
        // room for a header: with 1000 between the margins and 850 for the bands, a header may be
        // at most 150 high.
        const int pageSpace = printer.PageSize().y() - printer.PageMargins().Top - printer.PageMargins().Bottom;
        const int space = PrintedPageSpace();
        // As the print dialog shows its frames: inside a window, before they print.
        QWidget window;
        // Each frame made below is owned by a pointer inside its loop and so is destroyed before
        // this parent window.
        window.resize(900, 600);
        window.show();
        for (TtvStripeClass header : {TtvFejlec::StaticStripeClass(), TtvFejlecAlt::StaticStripeClass(),
                                      TtvFejlecCegf::StaticStripeClass()}) {
            std::unique_ptr<TtvStripe> frame(header->Create(&window));
            // This header grows with its subtitle, so it is given a two-line one before it is
            // measured; for the other two classes the cast gives null.
            if (auto *cegf = qobject_cast<TtvFejlecCegf *>(frame.get()))
                cegf->tvLblSubTitle->setText(QStringLiteral("Korlátolt felelősségű társaság cégformától függő adatai, "
                                                            "két sorban, ahogy a leghosszabb cégforma címe"));
            frame->show();
            QVERIFY2(frame->GetPrintHeight() <= pageSpace - space, header->Name);
        }
        // Counts the frames that really needed cutting. If none did, the loop would check nothing,
        // and the last line of the test would fail.
        int tall = 0;
        for (const auto &[name, stripeClass] : classes) {
            std::unique_ptr<TtvStripe> frame(stripeClass->Create(&window));
            frame->show();
            // A frame that fits into the space prints in one piece and needs no cut.
            if (frame->height() <= space)
                continue;
            ++tall;
            // The list of breakpoints has to be filled before NextBreakpoint is asked for a cut.
            frame->FillBreakpointsList();
            // No cut can fall inside an empty band, so one taller than a page overflows it.
            QList<QPair<int, int>> spans;
            // The rows covered by each control. Shapes are left out, since a box drawn around
            // several rows would hide the gaps between them.
            for (const QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden() && !qobject_cast<const tvShape *>(w))
                    spans.append({w->y(), w->y() + w->height()});
            // Sorting by the top edge lets one pass find the gaps.
            std::sort(spans.begin(), spans.end());
            int reached = 0;
            int widestGap = 0;
            // Reached is the lowest bottom edge so far, so overlapping controls open no gap. Spans
            // 10-32, 20-100, 50-60 and 140-162 give 10, -12, -50 and 40, and the widest gap is 40.
            for (const auto &[top, bottom] : spans) {
                widestGap = std::max(widestGap, top - reached);
                reached = std::max(reached, bottom);
            }
            QVERIFY2(widestGap <= space, qPrintable(QStringLiteral("%1 has an empty band of %2 rows").arg(name).arg(widestGap)));
            // Walks the frame slice by slice as a printout would cut it; the step is taken at the
            // end of the body.
            for (int from = 0; from < frame->height();) {
                const int b = frame->NextBreakpoint(from, space);
                QVERIFY2(b > 0, qPrintable(QStringLiteral("%1 has no cut within %2 of row %3").arg(name).arg(space).arg(from)));
                // A cut at the frame's full height is its end and crosses nothing. For any other,
                // a control at row 50 that is 22 high allows cuts up to row 49 or from row 72.
                if (b < frame->height())
                    for (const QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                        // A nested stripe is cut at its own breakpoints, a box around rows anywhere.
                        QVERIFY2(w->isHidden() || qobject_cast<const TtvStripe *>(w) || qobject_cast<const tvShape *>(w) || b < w->y() || b >= w->y() + w->height(),
                                 qPrintable(QStringLiteral("%1 cut at %2 through %3").arg(name).arg(b).arg(w->objectName())));
                // The next slice begins on the row after the cut. This also moves the loop past
                // the end once the cut is the frame's height.
                from = b + 1;
            }
        }
        QVERIFY(tall >= 1);
    }

    // A panel built from a table taller than a sheet prints on two sheets, cut between its
    // lines; the same table on a short frame keeps its one piece.
    void builtPanelCutBetweenRows()
    {
        // The window is declared before its child frame, so the frame is destroyed first and isn't
        // deleted a second time by its parent.
        QWidget window;
        TtvSection frame(&window);
        frame.resize(680, 1620);
        BuildPanel(&frame, sLongPanel);
        window.show();
        frame.show();
        frame.FillBreakpointsList();
        QVERIFY(frame.BreakpointsList().size() > 30);
        // The first line covers rows 10 to 32: a cut is wanted at its lower edge, 32, and refused
        // at 21, in its middle.
        QVERIFY(frame.BreakpointsList().contains(10 + 22));
        // Never inside a line.
        QVERIFY(!frame.BreakpointsList().contains(10 + 11));
        TtvPrinter &printer = tvPrinter();
        // No printer dialog runs here, so the file name is set directly. It must be set before
        // printing starts, as QPrinter takes no new name while it is active.
        printer.Printer()->setOutputFileName(FPdf);
        printer.StartPrinting();
        printer.PrintStripe(&frame);
        printer.FinishPrinting();
        const QStringList pages = PdfTexts(FPdf);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(PagesWith(pages, QStringLiteral("Sor 0 vége")), QList<int>{0});
        QCOMPARE(PagesWith(pages, QStringLiteral("Sor 39 vége")), QList<int>{1});
        VerifyNoOverflow(FPdf, FDir.path(), 2);

        // Shrunk to fit a page, the frame drops those cuts again.
        frame.resize(680, 700);
        // The list belongs to the height it was filled for, so it is filled again after the
        // resize; what is left is the frame's own end.
        frame.FillBreakpointsList();
        QCOMPARE(frame.BreakpointsList(), QList<int>{700});
    }

    // A single tick on the activity counts as two bands, the fixed main activity and the further
    // activities, and both fit on one sheet.
    void mainActivityBringsFurtherActivities()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        int bands = 0;
        ScriptPrint([&](TfrmPrintPageChoice &Choice) {
            TickOnly(Choice, {QStringLiteral("9 - Tevékenység")});
            bands = Choice.BandsToPrint();
        });
        FView->Print();
        QCOMPARE(bands, 2);
        QCOMPARE(ClassNames(FPrinted), (QStringList{QStringLiteral("TtvAlt9Fixed"), QStringLiteral("TtvAlt9")}));
        QCOMPARE(PdfPages(FPdf), 1);
    }

    void continuationBandsPrintWithTheirSection()
    {
        FView->OpenEmptyChangeDocument(7);
        TRovat *r13 = FView->VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13;
        // Three continuation bands, as the user's ticks make them.
        for (int i = 0; i < 3; ++i) {
            // The line is looked up anew in each round and recursively, as it stands below its
            // group in the tree. The first match is the section the continuations hang on.
            auto *first = dynamic_cast<TSectionReference *>(TtvVisualFirmDoc::ReferenceOf(
                FView->ListView()->findItems(QStringLiteral("13 - Képviseletre jogosultak"),
                                             Qt::MatchExactly | Qt::MatchRecursive)
                    .first()));
            QVERIFY(first);
            // Follows the chain to its last section, so that each new band is added at the end: no
            // step in the first round, one in the second, two in the third.
            TSectionReference *last = first;
            while (last->NextSection())
                last = last->NextSection();
            // The model's entry is continued before the band that shows it; both are extended in
            // each round, so the three rounds leave four entries and four bands.
            r13->ContinueAlrovat(r13->Alrovatok().last());
            last->ContinueSection();
        }
        QCOMPARE(r13->Alrovatok().size(), 4);
        // Stored after the bands have been added, so the check at the end concerns the printing
        // and not this preparation.
        FView->StoreCurrentXML();
        int bands = 0;
        int progress = 0;
        int maximum = 0;
        ScriptPrint(
            [&](TfrmPrintPageChoice &Choice) {
                TickOnly(Choice, {QStringLiteral("13 - Képviseletre jogosultak")});
                bands = Choice.BandsToPrint();
            },
            [&](TfrmPrintPageChoice &Choice) {
                // Read after the click on the print button has returned, when printing is over;
                // the bar must then stand at its maximum, one step for each of the four bands.
                progress = Choice.ProgressBar1->value();
                maximum = Choice.ProgressBar1->maximum();
            });
        FView->Print();
        QCOMPARE(bands, 4);
        QCOMPARE(progress, 4);
        QCOMPARE(maximum, 4);
        QCOMPARE(ClassNames(FPrinted), QStringList(4, QStringLiteral("TtvAlt13")));
        QVERIFY(!FView->IsModified());
    }

    // FPrinted holds just the two ticked sections, although the page begins with the request's
    // title: the sheet's header is printed without being reported as a band.
    void generalHeaderTopsTheFirstSheet()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        ScriptPrint([](TfrmPrintPageChoice &Choice) {
            TickOnly(Choice, {QStringLiteral("2 - Cégnév"), QStringLiteral("5 - Székhely")});
        });
        FView->Print();
        QCOMPARE(ClassNames(FPrinted), (QStringList{QStringLiteral("TtvAlt2"), QStringLiteral("TtvAlt5")}));
        QCOMPARE(PdfPages(FPdf), 1);
        const QStringList pages = PdfTexts(FPdf);
        QCOMPARE(pages.size(), 1);
        // Blank lines before the first text are trimmed off, so the comparison starts at the title
        // itself.
        const QString page = pages.first().trimmed();
        QVERIFY2(page.startsWith(QStringLiteral("Cégbejegyzési kérelem")), qPrintable(page.left(80)));
        QVERIFY(page.contains(QStringLiteral("Általános adatok")));
    }

    // The name reservation's title band prints its title, and the names' panel follows.
    void nameReservationPrintsItsTitle()
    {
        FView->OpenEmptyNameResDocument();
        FView->StoreCurrentXML();
        // Here the title is a line of its own in the dialog and is reported as a band, the first
        // in FPrinted.
        ScriptPrint([](TfrmPrintPageChoice &Choice) {
            TickOnly(Choice, {QStringLiteral("Névfoglalási kérelem"), QStringLiteral("Cégjegyzékszám"),
                              QStringLiteral("A (leendő) cég lefoglalni kívánt elnevezése")});
        });
        FView->Print();
        // With TV_SHOT_DIR set, a copy of the PDF is kept for viewing, since the original goes
        // with the temporary directory. An existing copy is not overwritten.
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QFile::copy(FPdf, qEnvironmentVariable("TV_SHOT_DIR") + QStringLiteral("/namereservation.pdf"));
        QCOMPARE(ClassNames(FPrinted).first(), QStringLiteral("TtvFejlec"));
        QVERIFY(ClassNames(FPrinted).contains(QStringLiteral("TtvNevfogl1")));
        const QStringList pages = PdfTexts(FPdf);
        QVERIFY(!pages.isEmpty());
        const QString first = pages.first().trimmed();
        QVERIFY2(first.startsWith(QStringLiteral("Névfoglalási kérelem")), qPrintable(first.left(80)));
        QCOMPARE(PagesWith(pages, QStringLiteral("Első helyen megjelölt elnevezés")).size(), 1);
    }

    // The activity's code prints, as the frame shows it.
    void activityCodePrints()
    {
        FView->OpenEmptyRegDocument(7);
        TAlrovat_09 *activity = nullptr;
        // Takes the first activity among the registered nodes; once one is found, the rest of the
        // loop tests nothing more.
        for (TtvNodeHandler *h : FView->tvDocument()->RegisteredNodes())
            if (!activity)
                activity = dynamic_cast<TAlrovat_09 *>(h);
        QVERIFY(activity);
        // The element is still empty: opening wrote nothing into it.
        activity->TEÁOR25->SetLeafText(QStringLiteral("0111"));
        FView->StoreCurrentXML();
        ScriptPrint([](TfrmPrintPageChoice &Choice) { TickOnly(Choice, {QStringLiteral("9 - Tevékenység")}); });
        FView->Print();
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QFile::copy(FPdf, qEnvironmentVariable("TV_SHOT_DIR") + QStringLiteral("/activity.pdf"));
        const QStringList pages = PdfTexts(FPdf);
        QCOMPARE(pages.size(), 1);
        QString page = pages.first();
        // The extracted text may put blanks or line breaks between digits, so all white space is
        // removed before the code is looked for. The frame adds '25 to the value, and 0111 prints
        // as 0111'25.
        page.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(page.contains(QStringLiteral("0111'25")), qPrintable(page));
    }

    void declarationPrintShowsOnlyThePrinterDialog()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        QStringList ticked;
        // Starts as true, so the test also fails when the choice dialog is not found behind the
        // printer dialog.
        bool listShown = true;
        // One answer is enough here, because the choice dialog is not shown. It is reached as the
        // parent of the printer dialog, and its ticks are read from there.
        FDialogs->Answer([&](QDialog &Dialog) {
            auto *choice = qobject_cast<TfrmPrintPageChoice *>(Dialog.parentWidget());
            if (choice) {
                listShown = choice->isVisible();
                for (QTreeWidgetItem *item : choice->Items())
                    if (item->checkState(0) == Qt::Checked)
                        ticked << item->text(0);
                // The callback is attached while the printer dialog is open, which is in time, as
                // the bands print after that dialog is accepted.
                choice->SetOnBandPrinted([this](TStripeReference *Reference, bool NewPage) {
                    FPrinted.append({QString::fromLatin1(Reference->StripeClass()->Name), NewPage});
                });
            }
            tvPrinter().Printer()->setOutputFileName(FPdf);
            return int(QDialog::Accepted);
        });
        FView->PrintApeh();
        QCOMPARE(FDialogs->Shown.size(), 1);
        QVERIFY(!listShown);
        QCOMPARE(ticked, QStringList{QStringLiteral("ÁFA nyilatkozat")});
        QCOMPARE(ClassNames(FPrinted), (QStringList{QStringLiteral("TtvAdatlap8"), QStringLiteral("TtvAdatlap8C"),
                                                    QStringLiteral("TtvAdatlap8T")}));
        const QStringList pages = PdfTexts(FPdf);
        QCOMPARE(PagesWith(pages, QStringLiteral("Nyilatkozat a NAV számára")).size(), 1);
        // The procedure data isn't ticked and must not appear, while the declaration's other parts
        // must.
        QVERIFY(PagesWith(pages, QStringLiteral("névfoglalással élt")).isEmpty());
        QVERIFY(!PagesWith(pages, QStringLiteral("kisvállalati adó")).isEmpty());
        QVERIFY(FView->HandlingEvents());
    }

    // Prints the same band twice, first while it has no frame on the paper and then while it has
    // one, and expects the same text from both.
    void undisplayedBandPrintsAsDisplayed()
    {
        FView->OpenEmptyChangeDocument(7);
        FView->StoreCurrentXML();
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        // A band whose frame goes back to the pool when it leaves the view.
        QScrollBar *bar = FView->Paper()->verticalScrollBar();
        // The distance left to the maximum takes the paper to its end, so bands near the top leave
        // the view.
        FView->Paper()->VertScrollBy(bar->maximum() - bar->value());
        QApplication::processEvents();
        QTreeWidgetItem *item = nullptr;
        QTreeWidgetItem *general = FView->ListView()->topLevelItem(1);
        // Takes the first band of this group that has no frame at present.
        for (int i = 0; i < general->childCount() && !item; ++i)
            if (!TtvVisualFirmDoc::ReferenceOf(general->child(i))->Stripe())
                item = general->child(i);
        QVERIFY(item);
        TStripeReference *ref = TtvVisualFirmDoc::ReferenceOf(item);
        // Prints the one band and returns its text. The PDF is read before FPdf gets its next
        // name, and the script uses the name current when the printer dialog is answered, so the
        // two printouts go to different files.
        const auto print = [&] {
            ScriptPrint([&](TfrmPrintPageChoice &Choice) { TickOnly(Choice, {item->text(0)}); });
            FView->Print();
            const QStringList pages = PdfTexts(FPdf);
            FPdf = FDir.filePath(QStringLiteral("p%1.pdf").arg(++FPdfCount));
            return pages;
        };
        const QStringList undisplayed = print();
        // Printing must not leave a frame behind on a band that is out of view.
        QVERIFY(!ref->Stripe());
        FView->ScrollToItem(item);
        QApplication::processEvents();
        QVERIFY(ref->Stripe());
        const QStringList displayed = print();
        // Without this, two failed extractions would compare as equal empty lists.
        QVERIFY(!displayed.isEmpty());
        QCOMPARE(undisplayed, displayed);
        QVERIFY(!FView->IsModified());
    }

    // With TV_SHOT_DIR set, saves a picture of the dialog on a Kft change request.
    void picture()
    {
        if (qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QSKIP("TV_SHOT_DIR not set");
        FView->OpenEmptyChangeDocument(7);
        FView->StoreCurrentXML();
        FDialogs->Answer([](QDialog &Dialog) {
            // Gives the dialog time to be laid out and painted before the picture is taken.
            QTest::qWait(200);
            Dialog.grab().save(qEnvironmentVariable("TV_SHOT_DIR") + QStringLiteral("/print.png"));
            // Rejecting the dialog ends Print before a printer dialog, for which no answer is
            // queued here.
            return int(QDialog::Rejected);
        });
        FView->Print();
    }

private:
    // The choice dialog's answer: Choose ticks, then the print button is pressed and the
    // printer dialog answered with the PDF file; After looks at the dialog afterwards.
    void ScriptPrint(std::function<void(TfrmPrintPageChoice &)> Choose,
                     std::function<void(TfrmPrintPageChoice &)> After = {})
    {
        // The answers are queued in the order in which the dialogs appear, so this must be called
        // before Print. Both functions are captured by value, because the answer runs after
        // ScriptPrint has returned; locals that they refer to must live until Print is done.
        FDialogs->Answer([this, Choose, After](QDialog &Dialog) {
            auto &choice = static_cast<TfrmPrintPageChoice &>(Dialog);
            choice.SetOnBandPrinted([this](TStripeReference *Reference, bool NewPage) {
                FPrinted.append({QString::fromLatin1(Reference->StripeClass()->Name), NewPage});
            });
            Choose(choice);
            // The click runs the whole printing before it returns, including the printer dialog
            // and its queued answer, so After sees the finished state.
            QTest::mouseClick(choice.Button3, Qt::LeftButton);
            if (After)
                After(choice);
            // Hands back the result the dialog set itself when its button was pressed, and doesn't
            // force one.
            return choice.result();
        });
        FDialogs->Answer([this](QDialog &) {
            // The output name is set before the dialog is accepted, so the printing that follows
            // goes to the file and not to a device.
            tvPrinter().Printer()->setOutputFileName(FPdf);
            return int(QDialog::Accepted);
        });
    }

    TRecordingMessageService FMessages;
    std::unique_ptr<TScriptedDialogService> FDialogs;
    std::unique_ptr<TtvVisualFirmDoc> FView;
    // Appended to by the callback during printing and emptied in init; a test that prints twice
    // collects both runs here.
    QList<TPrinted> FPrinted;
    QTemporaryDir FDir;
    QString FPdf;
    // Never reset, so names stay unique across all tests that share the directory.
    int FPdfCount = 0;
};

// Supplies main with a QApplication, which the widgets and the rendering of their text need.
QTEST_MAIN(TestPrintChoice)
#include "tst_PrintChoice.moc"
