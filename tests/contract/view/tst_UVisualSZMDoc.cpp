/*
 * Drives the contract view as a user would, making, opening, changing, saving, printing and
 * scrolling contracts, and checks the chapter list, the paper, the history and the message boxes.
 * Around each test init and cleanup renew the view and the scripted dialogs, while one message
 * recorder and one temporary directory serve the whole run. An answer to a box or dialog has to be
 * set before the call that raises it. Recorded messages are counted afterwards, and an empty
 * record proves that no box appeared. Printouts go to PDF files and are read back as text.
 */
#include "contract/view/UVisualSZMDoc.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMChapterTables.h"
#include "contract/view/USZMOpening.h"
#include "contract/view/USZMPanelClasses.h"
#include "contract/view/Utv4SZM_Tevekenysegi_kor.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UNavigationFilter.h"
#include "core/editor/UPrinting.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/model/Startup.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"

#include "SZMViewTest.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::test;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// Sends one wheel event straight to Widget, with At in its own coordinates. Delta is in eighths of
// a degree, so 120 is one notch of a usual wheel and a negative value scrolls down. The pixel
// delta stays empty, which leaves the angle alone to count. sendEvent returns after delivery, so
// scroll bars can be read right away.
void Wheel(QWidget *Widget, const QPoint &At, int Delta, Qt::KeyboardModifiers Modifiers = {})
{
    QWheelEvent event(QPointF(At), QPointF(Widget->mapToGlobal(At)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Widget, &event);
}

// Extracts the text of a PDF with the external pdftotext, one string per page. A tool that cannot
// start, does not finish in time or fails gives an empty list, which the page counts of the
// callers then catch.
QStringList PdfPages(const QString &File)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, File, u"-"_s});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    // A form feed ends each page, the last one too: "a\fb\f" splits into "a", "b" and an empty
    // rest, which is dropped to leave two pages.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    // A phrase may be broken over two lines on the page; with blanks for the line ends a search
    // still finds it.
    for (QString &page : pages)
        page.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return pages;
}

// The page number in the bottom margin, as pdftotext gives it (with or without the blanks).
QRegularExpression PageNumber(int Page)
{
    return QRegularExpression(u"–\\s*%1\\s*–"_s.arg(Page));
}

// Writes a copy of From to To with each occurrence of Before replaced, and returns To, or an empty
// string if To cannot be opened. Where Before does not occur the copy equals the source, so a
// caller that depends on the change should look for it. The file is closed on return and can be
// opened at once.
QString Rewritten(const QString &From, const QString &To, const QString &Before, const QString &After)
{
    QString text = QString::fromUtf8(tv::test::ReadFile(From));
    text.replace(Before, After);
    QFile f(To);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text.toUtf8());
    return To;
}

} // namespace

class TestUVisualSZMDoc final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        StartUpSZMViewTest(&FMessages);
    }
    void cleanupTestCase()
    {
        ShutDownSZMViewTest();
    }
    void init()
    {
        // Start-up or the previous test may have left messages, and the tests count from zero.
        FMessages.Clear();
        OpenSZMTestView(FDialogs, FView, QSize(1300, 700), false);
    }
    void cleanup()
    {
        // Qt Test calls cleanup after a failed test too, so a document left open or changed is
        // dealt with here.
        CloseSZMTestView(FDialogs, FView);
    }

    // --- Lists

    void lists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("chapters");
        // Numbers of the chapters bound to no part of the contract, counted from 1. They serve as
        // list indexes as well, because entry 0 is the opening.
        QTest::addColumn<QList<int>>("noIcon");
        QTest::newRow("Kft") << int(tvSZMKft) << u"Társasági szerződés"_s << 18 << QList<int>{17};
        QTest::newRow("1szKft") << int(tvSZM1szKft) << u"Alapító okirat"_s << 18 << QList<int>{7, 8, 9, 11, 17};
        QTest::newRow("Bt") << int(tvSZMBt) << u"Társasági szerződés"_s << 18 << QList<int>{6, 16, 17};
        QTest::newRow("Kkt") << int(tvSZMKkt) << u"Társasági szerződés"_s << 17 << QList<int>{5, 15, 16};
        QTest::newRow("Ec") << int(tvSZMEc) << u"Alapító okirat"_s << 11 << QList<int>{10};
        QTest::newRow("Zrt") << int(tvSZMZrt) << u"Alapszabály"_s << 17 << QList<int>{16};
        QTest::newRow("1szZrt") << int(tvSZM1szZrt) << u"Alapító okirat"_s << 15 << QList<int>{6, 8, 14};
    }
    void lists()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(int, chapters);
        QFETCH(QList<int>, noIcon);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        QTreeWidget *list = FView->ListView();
        // One entry more than chapters, for the opening: 19 for a Kft, 12 for an Ec.
        QCOMPARE(list->topLevelItemCount(), chapters + 1);
        QCOMPARE(list->topLevelItem(0)->text(0), caption);
        QCOMPARE(list->font().family(), u"Arial"_s);
        QCOMPARE(list->font().pixelSize(), 15);
        QCOMPARE(list->iconSize(), QSize(18, 18));
        QCOMPARE(list->maximumWidth(), 450);
        QCOMPARE(FView->Paper()->Padding(), QMargins(60, 60, 60, 60));
        QVERIFY(list->topLevelItem(0)->icon(0).isNull());
        const TSZMTypeTable *table = SZMTypeTable(TtvSZMType(type));
        QVERIFY(table);
        QCOMPARE(int(table->Chapters.size()), chapters);
        int icons = 0;
        for (int i = 1; i <= chapters; ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            // The table has no entry for the opening, so list index i belongs to table index i -
            // 1.
            const TSZMChapter &chapter = table->Chapters[size_t(i - 1)];
            QCOMPARE(item->text(0), QString::fromUtf16(chapter.Title));
            TtvStripe *panel = FView->PanelOf(item);
            QVERIFY(panel);
            // A chapter without an icon has to be unbound on both sides, in the table and in the
            // panel built from it.
            if (noIcon.contains(i)) {
                QVERIFY(!chapter.BoundTo);
                QVERIFY(!panel->NodeHandler());
                QVERIFY2(item->icon(0).isNull(), qPrintable(item->text(0)));
                continue;
            }
            // Bound, and its icon follows the state at once: a part still empty (a
            // members' list no panel has continued yet) is irrelevant and shows none.
            auto *handler = static_cast<TtvNodeHandler *>(panel->NodeHandler());
            QVERIFY2(handler, qPrintable(item->text(0)));
            QCOMPARE(item->icon(0).isNull(), handler->State() == tvsIrrelevant);
            icons += !item->icon(0).isNull();
        }
        // The loop compares icon and state only, so it would also pass with each bound chapter
        // irrelevant; at least one must really show an icon.
        QVERIFY(icons > 0);
        // The paper holds the opening stripe and a header per chapter, its panel inside.
        const QList<TtvStripe *> stripes = FView->Paper()->Stripes();
        QCOMPARE(stripes.size(), chapters + 1);
        QCOMPARE(FView->PanelOf(list->topLevelItem(0)), stripes.first());
        QCOMPARE(FView->ChapterPanels().size(), chapters);
        for (int i = 1; i <= chapters; ++i) {
            // Stripe i and list entry i belong together, the opening being first in both.
            auto *header = qobject_cast<TtvSZM_Fejezet *>(stripes.at(i));
            QVERIFY(header);
            QCOMPARE(header->tvLabel1->text(), list->topLevelItem(i)->text(0));
            QCOMPARE(header->Panel(), FView->PanelOf(list->topLevelItem(i)));
            QCOMPARE(SZMPanelClassName(header->Panel()),
                     QString::fromLatin1(table->Chapters[size_t(i - 1)].PanelClass));
            // The title takes the top 50 pixels and the panel follows directly below, so a panel
            // of 200 makes a header of 250.
            QCOMPARE(header->height(), 50 + header->Panel()->height());
            QCOMPARE(header->width(), 666);
            QCOMPARE(header->Panel()->pos(), QPoint(0, 50));
            // 8 + 650 leaves 8 on the right of a header 666 wide, the same margin as on the left.
            QCOMPARE(header->tvLabel1->geometry(), QRect(8, 0, 650, 50));
            QCOMPARE(header->tvLabel1->font().family(), u"Times New Roman"_s);
            QCOMPARE(header->tvLabel1->font().pixelSize(), 16);
            QVERIFY(header->tvLabel1->font().bold() && header->tvLabel1->wordWrap());
        }
        // New and built: nothing to save.
        QVERIFY(!FView->IsModified());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void listsOfAnUnknownType()
    {
        // Written by a Kft, then given a company type of none of the seven (with the y).
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        const QString name = FDir.filePath(u"kft.xml"_s);
        FDialogs->AnswerFile(name);
        QVERIFY(FView->SaveFile());
        QVERIFY(FView->CloseDocument());
        const QString odd = Rewritten(name, FDir.filePath(u"odd.xml"_s),
                                      u"<CégTípus>Korlátolt felelősségű társaság</CégTípus>"_s,
                                      u"<CégTípus>Egyszemélyes korlátolt felelősségű társaság</CégTípus>"_s);
        // Makes sure the replacement took place; otherwise the view would open an ordinary Kft.
        QVERIFY(QString::fromUtf8(tv::test::ReadFile(odd)).contains(u"Egyszemélyes korlátolt"_s));
        FMessages.Clear();
        // An unknown type is no refusal: the file opens, but with no chapters to list and no
        // stripes to lay out.
        QVERIFY(FView->OpenFile(odd));
        QCOMPARE(FView->ListView()->topLevelItemCount(), 0);
        QVERIFY(FView->Paper()->Stripes().isEmpty());
        QCOMPARE(FMessages.Messages().size(), 1); // the old-format notice
    }

    // --- Life cycle

    void newIsUnmodifiedAndClosesWithoutAsking()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        QVERIFY(!FView->IsModified());
        QVERIFY(FView->Filename().isEmpty());
        QVERIFY(FView->History().isEmpty());
        // No answer is prepared: a close that did ask would leave a message for the next check to
        // find.
        QVERIFY(FView->CloseDocument());
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(!FView->tvDocument());
        QVERIFY(FView->Paper()->Stripes().isEmpty());
    }

    void closeAsksOnceChanged()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        // A keystroke in the first signatory's name (chapter XIV).
        auto *signing = qobject_cast<TtvSZMCegjegyzesBase *>(FView->ChapterPanels().at(13));
        QVERIFY(signing);
        auto *memo = signing->Önálló()->RepeatStripes().first()->findChild<TtvMemo *>(u"tvMemo1"_s);
        QVERIFY(memo);
        // Stripes far below the view are hidden, and a hidden memo cannot take the focus; hence
        // the scroll before setFocus.
        FView->ScrollToItem(FView->ListView()->topLevelItem(14));
        memo->setFocus();
        QTest::keyClicks(memo, u"K"_s);
        // The key reaches the contract at once, without the memo losing the focus.
        QCOMPARE(FView->Szerződésminta()->ÁltalánosAdatok->Cégjegyzés->Önálló->GetAlrovat(0)->Név->XMLNode().Text(),
                 u"K"_s);
        QVERIFY(FView->IsModified());
        // Cancel refuses the close and leaves all as it was: the document, and the 19 entries of
        // the list.
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!FView->CloseDocument());
        QCOMPARE(FMessages.Messages().size(), 1);
        // Without a file name the question uses a default title in its place.
        QCOMPARE(FMessages.Messages().first().Text, u"Kívánja menteni 'Új szerződésminta' módosításait?"_s);
        QVERIFY(FView->tvDocument());
        QCOMPARE(FView->ListView()->topLevelItemCount(), 19);

        // A cancelled save dialog is no save, and the close is refused with it.
        FMessages.SetNextAnswer(idYes);
        FDialogs->AnswerFile(QString());
        QVERIFY(!FView->CloseDocument());
        QVERIFY(FView->tvDocument());
        QVERIFY(FView->Filename().isEmpty());
        // With no file name yet, SaveFile needs the dialog just as SaveFileAs does, so each call
        // gets its own empty answer, which stands for a cancelled dialog.
        FDialogs->AnswerFile(QString());
        QVERIFY(!FView->SaveFileAs());
        FDialogs->AnswerFile(QString());
        QVERIFY(!FView->SaveFile());
        QVERIFY(FView->IsModified());
    }

    void saveTwiceAndReopen()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        Type(u"Próba Bt."_s);
        const QString name = FDir.filePath(u"bt-twice.xml"_s);
        // One answer for two saves: the second SaveFile has the name already and must not ask
        // again.
        FDialogs->AnswerFile(name);
        QVERIFY(FView->SaveFile());
        QVERIFY(FView->SaveFile());
        QVERIFY(!FView->IsModified());
        const QString saved = u"Mentés: "_s + ProgramFileVersion();
        // Each save adds a line to the history, even when nothing has changed since the last one.
        QCOMPARE(FView->History().size(), 2);
        // Only the end of a line is compared, as what comes before it is not fixed by this test.
        for (const QString &line : FView->History())
            QVERIFY2(line.endsWith(saved), qPrintable(line));
        QVERIFY(FView->CloseDocument());
        QVERIFY(FMessages.Messages().isEmpty());

        // The second round proves that opening and closing leave the file as it was: the history
        // still has two lines, not three.
        for (int round = 0; round < 2; ++round) {
            FMessages.Clear();
            QVERIFY(FView->OpenFile(name));
            QVERIFY(!FView->IsModified());
            QCOMPARE(FView->History().size(), 2);
            QCOMPARE(FView->Filename(), name);
            QCOMPARE(FView->ListView()->topLevelItemCount(), 19);
            // The only box is the warning about the older format, shown again at each opening.
            QCOMPARE(FMessages.Messages().size(), 1);
            QCOMPARE(FMessages.Messages().first().Icon, miWarning);
            QVERIFY(FMessages.Messages().first().Text.contains(u"régebbi, saját formátumában"_s));
            QVERIFY(FView->CloseDocument());
        }
    }

    // Every type's contract opens unmodified with its chapters; what the view saves of it
    // opens unmodified again and saves the same. (Binding may continue a list that must hold
    // two items: that is no change of the user's, and it is saved with the next save.)
    void fixturesOpenUnchanged_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("chapters");
        QTest::newRow("Kft") << u"kft.xml"_s << int(tvSZMKft) << 18;
        QTest::newRow("1szKft") << u"egysz_kft.xml"_s << int(tvSZM1szKft) << 18;
        QTest::newRow("Bt") << u"bt.xml"_s << int(tvSZMBt) << 18;
        QTest::newRow("Kkt") << u"kkt.xml"_s << int(tvSZMKkt) << 17;
        QTest::newRow("Ec") << u"ec.xml"_s << int(tvSZMEc) << 11;
        QTest::newRow("Zrt") << u"zrt.xml"_s << int(tvSZMZrt) << 17;
        QTest::newRow("1szZrt") << u"egysz_zrt.xml"_s << int(tvSZM1szZrt) << 15;
    }
    void fixturesOpenUnchanged()
    {
        QFETCH(QString, fixture);
        QFETCH(int, type);
        QFETCH(int, chapters);
        // Changes with each round: round 0 opens the fixture and saves copy0, round 1 opens copy0
        // and saves copy1. The fixture itself is never written to.
        QString name = tv::test::DataPath(u"contract/"_s + fixture);
        QStringList bodies;
        for (int round = 0; round < 2; ++round) {
            FMessages.Clear();
            QVERIFY(FView->OpenFile(name));
            QCOMPARE(int(FView->Type()), type);
            QVERIFY(!FView->IsModified());
            QCOMPARE(FView->ListView()->topLevelItemCount(), chapters + 1);
            QCOMPARE(FMessages.Messages().size(), 1);
            name = FDir.filePath(u"copy%1-"_s.arg(round) + fixture);
            FDialogs->AnswerFile(name);
            QVERIFY(FView->SaveFileAs());
            QVERIFY(FView->CloseDocument());
            // The document, the file-information block aside.
            const QString text = QString::fromUtf8(tv::test::ReadFile(name));
            // Cutting at the last comment instead of the first keeps earlier comments in the
            // comparison.
            bodies.append(text.left(text.lastIndexOf(u"<!--"_s)));
        }
        // The first save is the reference and not the fixture, because binding may add list items
        // before it.
        QCOMPARE(bodies.at(1), bodies.at(0));
    }

    void upgradedOpensModified()
    {
        const QString name = tv::test::DataPath(u"upgrade/szm/chain-kft-4.1.0.xml"_s);
        QVERIFY(FView->OpenFile(name));
        // The upgrade changed the content in memory while the file still holds the old one, so
        // there is something to save.
        QVERIFY(FView->IsModified());
        QCOMPARE(FView->Type(), tvSZMKft);
        QCOMPARE(FView->ListView()->topLevelItemCount(), 19);
        QVERIFY(!FView->History().isEmpty());
        // The upgrade is logged as the newest line, with the old version on the left and the
        // running program's on the right.
        QVERIFY2(FView->History().last().endsWith(u"Dokumentum frissítve: 4.1.0.0 -> "_s + ProgramFileVersion()),
                 qPrintable(FView->History().last()));
        // Opening may have left messages of its own; they must not count as the save question.
        FMessages.Clear();
        // With No the close goes on without writing, so the shared test file keeps its old
        // version.
        FMessages.SetNextAnswer(idNo);
        QVERIFY(FView->CloseDocument());
        QCOMPARE(FMessages.Messages().size(), 1); // the save question
    }

    void openRefusals()
    {
        // All the refused variants below come from this one good file, so each refusal is due to
        // the single change made to it.
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        const QString name = FDir.filePath(u"refusals.xml"_s);
        FDialogs->AnswerFile(name);
        QVERIFY(FView->SaveFile());
        QVERIFY(FView->CloseDocument());

        // A newer version: the chain's one box, nothing left.
        const QString newer = Rewritten(name, FDir.filePath(u"newer.xml"_s), u"Tarvello 4.26.2.0"_s,
                                        u"Tarvello 4.27.0.0"_s);
        FMessages.Clear();
        // The first of three refusals with the same outcome: OpenFile returns false and no
        // document stays open. They differ in what the user is told.
        QVERIFY(!FView->OpenFile(newer));
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(u"verziójával vagy újabbal nyitható meg"_s));
        QVERIFY(!FView->tvDocument());
        QCOMPARE(FView->ListView()->topLevelItemCount(), 0);
        QVERIFY(FView->Paper()->Stripes().isEmpty());

        // The chain's refusal alone: no box at all.
        FMessages.Clear();
        // Replaces the version chain with one that refuses whatever it is given, so that even the
        // good file fails. The exception must not leave OpenFile, which turns it into a false
        // result.
        FView->SetUpgradeService([](IXMLDocument &) -> bool { throw EInvalidDocumentVersion(); });
        QVERIFY(!FView->OpenFile(name));
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(!FView->tvDocument());
        // The real chain has to be back before the next case, or the damaged file would be refused
        // for its version and without a box.
        FView->SetUpgradeService(SZMVersionChain);

        // Damaged content: the damaged box, nothing left.
        const QString damaged = Rewritten(name, FDir.filePath(u"damaged.xml"_s), u"<ÁltalánosAdatok>"_s,
                                          u"<ÁltalánosAdatok><Idegen/>"_s);
        FMessages.Clear();
        QVERIFY(!FView->OpenFile(damaged));
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(u"sérült"_s));
        QVERIFY(!FView->tvDocument());
        QVERIFY(FView->Paper()->Stripes().isEmpty());

        // A request is not this view's: no box.
        FMessages.Clear();
        // The file exists and is of another document kind, so the view declines it silently and
        // leaves the message to its caller.
        QVERIFY(!FView->OpenFile(tv::test::DataPath(u"request/full/registration-07.xml"_s)));
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void reusedViewStartsEmpty()
    {
        const QString name = tv::test::DataPath(u"upgrade/szm/chain-kft-4.1.0.xml"_s);
        QVERIFY(FView->OpenFile(name));
        QVERIFY(!FView->History().isEmpty());
        // The upgraded contract counts as modified, so making a new one asks first; No lets it be
        // replaced.
        FMessages.SetNextAnswer(idNo);
        QVERIFY(FView->NewEmptyDocument(tvSZMEc));
        // The history belongs to the document: nothing of the upgraded file may pass into the new
        // one.
        QVERIFY(FView->History().isEmpty());
        // Eleven chapters of an Ec and the opening make 12, in the list and on the paper alike. A
        // larger number would mean leftovers of the Kft.
        QCOMPARE(FView->ListView()->topLevelItemCount(), 12);
        QCOMPARE(FView->Paper()->Stripes().size(), 12);
    }

    // Freed with a changed document open: no question, and nothing is left to reach the
    // freed panels (meant for the sanitizer).
    void freedWithADocumentOpen()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        FView->show();
        Type(u"Próba Bt."_s);
        // A QPointer turns null when its object is destroyed, which shows that the panels went
        // with the view.
        QPointer<TtvStripe> panel = FView->ChapterPanels().first();
        FView.reset();
        QVERIFY(!panel);
        QVERIFY(FMessages.Messages().isEmpty());
        // cleanup works on FView, so it needs a view again.
        FView = std::make_unique<TtvVisualSZMDoc>();
    }

    // --- Print

    void printRange()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        const QString pdf = FDir.filePath(u"range.pdf"_s);
        // The function runs in place of the user when the print dialog comes up. It sends the
        // output to a file and accepts; its captures stay valid because Print is called from this
        // same scope.
        FDialogs->Answer([&](QDialog &Dialog) {
            QPrinter *printer = static_cast<QPrintDialog &>(Dialog).printer();
            printer->setOutputFileName(pdf);
            printer->setPrintRange(QPrinter::PageRange);
            // Pages 2 and 3 of the contract become the first and second page of the PDF, yet keep
            // their own numbers in the margin.
            printer->setFromTo(2, 3);
            return int(QDialog::Accepted);
        });
        FView->Print();
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 2);
        // Numbered as the pages of the whole contract.
        QVERIFY2(pages.at(0).contains(PageNumber(2)), qPrintable(pages.at(0)));
        QVERIFY2(pages.at(1).contains(PageNumber(3)), qPrintable(pages.at(1)));
    }

    void printAll()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        // The last stripes lie far below the view: hidden until scrolled to.
        QVERIFY(FView->Paper()->Stripes().last()->isHidden());
        const QString pdf = FDir.filePath(u"all.pdf"_s);
        FDialogs->Answer([&](QDialog &Dialog) {
            static_cast<QPrintDialog &>(Dialog).printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        // The view has to print stripes that are hidden on the screen, so it must show them for
        // the time of printing.
        FView->Print();
        const QStringList pages = PdfPages(pdf);
        QVERIFY(pages.size() >= 2);
        // The title of the last chapter proves that the printout reaches the end of the contract
        // and not just the part scrolled into view.
        QVERIFY(pages.join(u' ').contains(u"XVIII. Egyéb rendelkezések"_s));
        QVERIFY(pages.first().contains(u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s));
        // Page i of the PDF, counted from 0, carries the number i + 1.
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pages.at(i).contains(PageNumber(i + 1)), qPrintable(pages.at(i)));
        // Given back their visibility.
        QVERIFY(FView->Paper()->Stripes().last()->isHidden());
    }

    void printTEAOR()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        // Index 3 is the fourth chapter, which the check of Fejezet confirms.
        auto *bt = dynamic_cast<TtvSZM_tevekenysegi_kor *>(FView->ChapterPanels().at(3));
        QVERIFY(bt);
        QCOMPARE(bt->Fejezet(), u"4"_s);
        auto *hint = bt->findChild<QLabel *>(u"Label1"_s);
        QVERIFY(hint);
        QVERIFY(!bt->MainPanel()->tvTEAOR1->Printable());
        FView->SetPrintTEAOR(true);
        QVERIFY(bt->MainPanel()->tvTEAOR1->Printable());
        // The hint and the printable code list exclude each other, and switching back restores the
        // hint. isHidden reads the label's own state, so the result does not depend on the view
        // being on the screen.
        QVERIFY(hint->isHidden());
        FView->SetPrintTEAOR(false);
        QVERIFY(!bt->MainPanel()->tvTEAOR1->Printable());
        QVERIFY(!hint->isHidden());

        // Should replacing the Bt raise the save question, No lets the new document come.
        FMessages.SetNextAnswer(idNo);
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        FView->SetPrintTEAOR(true);
        // The numbered activities panel does not follow the switch: its code list stays out of the
        // printout even when printing it is turned on.
        for (TtvStripe *panel : FView->ChapterPanels())
            if (auto *activities = dynamic_cast<TtvSZM_tevekenysegi_kor_numbered *>(panel))
                QVERIFY(!activities->MainPanel()->tvTEAOR1->Printable());
    }

    // --- Navigation

    void listClickPutsTheChapterAtTheTopMargin()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        QTreeWidget *list = FView->ListView();
        QTreeWidgetItem *item = list->topLevelItem(9);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        TtvStripe *panel = FView->PanelOf(item);
        QVERIFY(FView->Paper()->verticalScrollBar()->value() > 0);
        QVERIFY(panel->isVisible());
        // It is the panel and not its header that lands at the margin of 60; the title sits in the
        // 50 pixels above it, from y = 10.
        QCOMPARE(panel->mapTo(FView->Paper()->viewport(), QPoint(0, 0)).y(), FView->Paper()->Padding().top());
    }

    void pageKeysAndTheWheel()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        FView->activateWindow();
        TOiletPaper *paper = FView->Paper();
        QScrollBar *vertical = paper->verticalScrollBar();
        QScrollBar *horizontal = paper->horizontalScrollBar();
        // Keys go to the paper, and processing the events lets focus and layout settle before the
        // first position is read.
        paper->setFocus();
        QApplication::processEvents();
        QCOMPARE(vertical->value(), 0);

        // Page Down acts on release, by three quarters of the frame.
        QTest::keyPress(paper, Qt::Key_PageDown);
        // Pressing alone must not scroll; the position changes with the release.
        QCOMPARE(vertical->value(), 0);
        QTest::keyRelease(paper, Qt::Key_PageDown);
        // Whole-number arithmetic: a viewport 601 high gives 1803 / 4 = 450.
        const int page = paper->viewport()->height() * 3 / 4;
        QCOMPARE(vertical->value(), page);
        QTest::keyClick(paper, Qt::Key_PageUp);
        QCOMPARE(vertical->value(), 0);
        QTest::keyClick(paper, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(vertical->value(), vertical->maximum());
        // Scrolling to the end also brings back the last stripe, which is hidden while far from
        // the view.
        QVERIFY(FView->Paper()->Stripes().last()->isVisible());
        QTest::keyClick(paper, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(vertical->value(), 0);

        // A notch over the paper: 240 pixels, sideways with Shift.
        const QPoint onPaper = paper->viewport()->rect().center();
        Wheel(paper->viewport(), onPaper, -120);
        QCOMPARE(vertical->value(), 240);
        // At 1300 the whole width may fit; a narrower window gives the horizontal bar a range to
        // move in.
        FView->resize(700, 700);
        QApplication::processEvents();
        QVERIFY(horizontal->maximum() > 0);
        Wheel(paper->viewport(), paper->viewport()->rect().center(), -120, Qt::ShiftModifier);
        // The range may be shorter than a full step, and the bar then stops at its maximum. The
        // vertical position has to stay at 240.
        QCOMPARE(horizontal->value(), std::min(240, horizontal->maximum()));
        QCOMPARE(vertical->value(), 240);
        // A height of 300 is too low for the 19 entries, so the list gets a scroll bar of its own.
        FView->resize(1300, 300);
        QApplication::processEvents();

        // Over the list, the list scrolls.
        QTreeWidget *list = FView->ListView();
        QScrollBar *listBar = list->verticalScrollBar();
        QVERIFY(listBar->maximum() > 0);
        // Read after the resize, which may itself have moved the paper.
        const int before = vertical->value();
        Wheel(list->viewport(), list->viewport()->rect().center(), -120);
        QVERIFY(listBar->value() > 0);
        QCOMPARE(vertical->value(), before);

        // With a combo box focused, nothing.
        auto *combo = new QComboBox(paper->viewport());
        combo->addItems({u"a"_s, u"b"_s, u"c"_s});
        combo->setGeometry(onPaper.x(), 10, 100, 24);
        combo->show();
        combo->setFocus();
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), combo);
        Wheel(combo, QPoint(10, 10), -120);
        QCOMPARE(vertical->value(), before);
        // The notch goes to the combo box instead, which steps from its first entry to the second.
        QCOMPARE(combo->currentIndex(), 1);
        QTest::keyClick(combo, Qt::Key_PageDown);
        QCOMPARE(vertical->value(), before);
        // Removed here, as it is a guest on the paper and no part of the view being closed in
        // cleanup.
        delete combo;
    }

    // With TV_SHOT_DIR set, pictures of a new Bt.
    void picture()
    {
        // Set but empty counts as not set, and the test is skipped.
        if (qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QSKIP("TV_SHOT_DIR not set");
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        const QString dir = qEnvironmentVariable("TV_SHOT_DIR");
        // The directory has to exist: save creates none and would return false.
        QVERIFY(FView->grab().save(dir + u"/contract-bt.png"_s));
        // The signing chapter.
        FView->ScrollToItem(FView->ListView()->topLevelItem(14));
        // The scroll has to take effect before the window is grabbed.
        QApplication::processEvents();
        QVERIFY(FView->grab().save(dir + u"/contract-bt-signing.png"_s));
        const QString pdf = dir + u"/contract-bt.pdf"_s;
        FDialogs->Answer([&](QDialog &Dialog) {
            static_cast<QPrintDialog &>(Dialog).printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        FView->Print();
        QVERIFY(PdfPages(pdf).size() >= 2);
    }

private:
    // A change the user could have made: the firm's name.
    void Type(const QString &Text)
    {
        TtvNodeHandler *name = FView->Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve->Cégnév;
        // The text goes straight into the XML node, so the handler has to be told of it. This
        // order lets whoever is notified find the new text.
        name->XMLNode().SetText(Text);
        name->ChildNodeChanged();
    }

    // Its address is given to start-up for the whole run, so it is declared first and outlives the
    // dialogs and the view.
    TRecordingMessageService FMessages;
    std::unique_ptr<TScriptedDialogService> FDialogs;
    std::unique_ptr<TtvVisualSZMDoc> FView;
    // Removed with its contents at the end. The tests share it, so each uses file names of its
    // own.
    QTemporaryDir FDir;
};

QTEST_MAIN(TestUVisualSZMDoc)
#include "tst_UVisualSZMDoc.moc"
