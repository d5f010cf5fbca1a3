/*
 * Tests the attachment list of a registration's data sheet, where one empty row stands behind the
 * filled ones. Filling the last row adds a row and an XML element at once, while deletions are
 * queued and take effect when the event loop runs. The rows on the page and the elements in the
 * request must stay in step, and the written count covers the filled ones alone. TAttachmentPage
 * gives most tests a bound page in a window; the tests on binding and reopening build their page
 * by hand to control what the request holds beforehand. The suggestion lists and the language
 * choices are checked as well.
 */
#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4MemoWithList.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/model/Startup.h"
#include "request/RequestStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4Request.h"
#include "request/view/Utv4Attachments.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The list section of a new registration, shown in a window of its own.
struct TAttachmentPage
{
    // Makes the request, then binds the page, then shows it. The constructor only asks for
    // activation, so a test that needs the keyboard waits for the active window itself.
    explicit TAttachmentPage(TFirmTypeID Form)
    {
        File = NewRequest(dtRegistration, Form);
        Sheet = static_cast<TCégbejegyzésiKérelem *>(File->Request)->Adatlap;
        // Host owns the page through Qt's parent link, so Page is a plain pointer and is not freed
        // here.
        Page = new TtvAdatlap6(&Host);
        Page->SetNodeHandler(Sheet);
        Page->AssignControls();
        Page->show();
        Host.resize(700, 600);
        Host.show();
        Host.activateWindow();
    }

    // Counts the elements directly below the list, the empty last one included. Count below reads
    // the written number of filled ones, so after one name is typed Elements gives 2 and Count
    // gives "1".
    int Elements() const
    {
        int n = 0;
        for (IXMLNode c = Sheet->Mellékletek->XMLNode().FirstChild(); !c.IsNull(); c = c.NextSibling())
            n += c.NodeName() == u"Melléklet"_s;
        return n;
    }
    QString Count() const { return Sheet->Mellékletek->MellékletekSzáma->XMLNode().Text(); }
    TtvMellekletNyelv *Row(int I) const { return Page->MellékletLista().at(I); }
    void Type(int I, const QString &Text)
    {
        Row(I)->tvMemoWithList1->setFocus();
        TypeText(Row(I)->tvMemoWithList1, Text);
    }
    // Empties the name the way a user does, with one key on the selected text, so the row goes
    // from filled to empty in a single change.
    void Clear(int I)
    {
        TtvMemoWithList *memo = Row(I)->tvMemoWithList1;
        memo->setFocus();
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
    }

    // Members are destroyed in reverse order, so Host and the page in it go before the request
    // whose elements the page is bound to. Moving File below Host would turn that round.
    std::unique_ptr<TRequestFile> File;
    TAdatlapBejegyzés *Sheet = nullptr;
    QWidget Host;
    TtvAdatlap6 *Page = nullptr;
};

QStringList Items(const QListWidget *List)
{
    QStringList lines;
    for (int i = 0; i < List->count(); ++i)
        lines << List->item(i)->text();
    return lines;
}

} // namespace

class TestUtv4Attachments final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    void init() { StartUpRequest(); }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void LanguageLines()
    {
        const QStringList lines = TtvMellekletNyelv::LanguageLines();
        // 24 single languages take the places 0 to 23. Behind them come the pairs of Hungarian
        // with each of the other 23, at 24 to 46, which makes 47.
        QCOMPARE(lines.size(), 47);
        QCOMPARE(lines.first(), u"magyar"_s);
        QCOMPARE(lines.at(1), u"angol"_s);
        QCOMPARE(lines.at(23), u"szlovén"_s);
        QCOMPARE(lines.at(24), u"magyar, angol"_s);
        QCOMPARE(lines.last(), u"magyar, szlovén"_s);
    }

    // The name is "att_" and the form number padded to two digits, so form 5 gives att_05. A form
    // without a list of its own gives an empty name.
    void FormLists_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("resource");
        QTest::newRow("1") << 1 << u"att_01"_s;
        QTest::newRow("5") << 5 << u"att_05"_s;
        QTest::newRow("6 has none") << 6 << QString();
        QTest::newRow("7") << 7 << u"att_07"_s;
        QTest::newRow("12 has none") << 12 << QString();
        QTest::newRow("13 has none") << 13 << QString();
        QTest::newRow("20") << 20 << u"att_20"_s;
        QTest::newRow("21 has none") << 21 << QString();
        QTest::newRow("22") << 22 << u"att_22"_s;
    }
    void FormLists()
    {
        QFETCH(int, form);
        QFETCH(QString, resource);
        QCOMPARE(FormListResourceName(TFirmTypeID(form)), resource);
    }

    void SuggestionsForTypedText()
    {
        TAttachmentPage page(7);
        QVERIFY(QTest::qWaitForWindowActive(&page.Host));
        page.Type(0, u"okirat"_s);
        QListWidget *list = page.Row(0)->ListBox1;
        QVERIFY(list->isVisible());
        // The typed text is looked for anywhere in a name, not just at its start: in the three
        // hits it stands as the second or third word.
        QCOMPARE(Items(list), QStringList({u"Létesítő okirat"_s, u"Létesítő okirat módosítása"_s,
                                           u"A létesítő okirat - változásokkal egybefoglalt - hatályosított szövege"_s}));
        // Every occurrence is drawn bold and orange on light orange.
        for (int i = 0; i < list->count(); ++i) {
            QTextDocument &doc = page.Row(0)->Entry(i)->Document();
            QVERIFY(page.Row(0)->Entry(i)->Height() > 0);
            const int at = doc.toPlainText().indexOf(u"okirat"_s);
            QTextCursor c(&doc);
            // A cursor's charFormat describes the character before its position, so at + 1 reads
            // the first letter of the match.
            c.setPosition(at + 1);
            QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
            QCOMPARE(c.charFormat().foreground().color(), QColor(255, 128, 64));
            QCOMPARE(c.charFormat().background().color(), QColor(255, 239, 213));
            // Reads a character outside the match, which must not be bold. In "Létesítő okirat"
            // the match starts at 9, and position 9 reads the space before it. For a match at 0
            // nothing stands before it, so at + 8 reads the second character behind the six-letter
            // word.
            c.setPosition(at > 0 ? at : at + 8);
            QVERIFY(c.charFormat().fontWeight() != int(QFont::Bold));
        }
        // A click on a suggestion puts it into the name.
        const QRect second = list->visualItemRect(list->item(1));
        // The click goes to the viewport, because visualItemRect gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(!list->isVisible());
        QCOMPARE(page.Row(0)->tvMemoWithList1->toPlainText(), u"Létesítő okirat módosítása"_s);
        // The text is 26 characters long, so the cursor stands at its end and typing can go on
        // from there.
        QCOMPARE(page.Row(0)->tvMemoWithList1->textCursor().position(), 26);
    }

    void FormWithoutListShowsTheCommonOne()
    {
        TAttachmentPage page(6);
        QVERIFY(QTest::qWaitForWindowActive(&page.Host));
        page.Row(0)->SpeedButton2->click();
        QListWidget *list = page.Row(0)->ListBox1;
        QVERIFY(list->isVisible());
        // Form 6 has no list of its own, as FormLists shows, and the button then offers four
        // common names without any text being typed.
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), u"Létesítő okirat"_s);
        QCOMPARE(list->item(3)->text(), u"Hatósági alapítási engedély"_s);
        // The key goes to the memo, which keeps the keyboard while the list is open, and has to
        // close the list from there.
        QTest::keyClick(page.Row(0)->tvMemoWithList1, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
    }

    void LastRowGrowsAndShrinksTheList()
    {
        TAttachmentPage page(7);
        QVERIFY(QTest::qWaitForWindowActive(&page.Host));
        QCOMPARE(page.Page->MellékletLista().size(), 1);
        QCOMPARE(page.Elements(), 1);
        const int height = page.Page->height();
        // One row of 32 between the fixed 82 above and 40 below: 82 + 32 + 40 = 154.
        QCOMPARE(height, 154);

        page.Type(0, u"Aláírási címpéldány"_s);
        QCOMPARE(page.Page->MellékletLista().size(), 2);
        // The second element belongs to the new empty row. It is not counted as an attachment, so
        // the label and the count below show 1.
        QCOMPARE(page.Elements(), 2);
        QCOMPARE(page.Page->tvXMLLabel1->text(), u"1"_s);
        QCOMPARE(page.Count(), u"1"_s);
        QVERIFY(page.Row(0)->SpeedButton1->isEnabled());
        // The empty last row cannot be deleted by hand, since the list needs one row to type the
        // next attachment into.
        QVERIFY(!page.Row(1)->SpeedButton1->isEnabled());
        QVERIFY(page.Row(0)->tvMemoWithList1->hasFocus());
        QCOMPARE(page.Row(0)->height(), 32);
        QCOMPARE(page.Page->height(), height + page.Row(1)->height());

        page.Clear(0);
        QCOMPARE(page.Page->MellékletLista().size(), 2); // the deletion waits for the event loop
        QTRY_COMPARE(page.Page->MellékletLista().size(), 1);
        QCOMPARE(page.Elements(), 1);
        // The page is back where it started, but the count now says "0".
        QCOMPARE(page.Count(), u"0"_s);
        QCOMPARE(page.Page->height(), height);
    }

    void DeletingAMiddleRowFocusesTheNext()
    {
        TAttachmentPage page(7);
        QVERIFY(QTest::qWaitForWindowActive(&page.Host));
        page.Type(0, u"Első"_s);
        page.Type(1, u"Második"_s);
        page.Type(2, u"Harmadik"_s);
        QCOMPARE(page.Page->MellékletLista().size(), 4);
        QCOMPARE(page.Count(), u"3"_s);
        // Remembered as a widget, so that the check below can tell a row that moved up from one
        // that was built anew.
        TtvMellekletNyelv *third = page.Row(2);
        QTest::mouseClick(page.Row(1)->SpeedButton1, Qt::LeftButton);
        QTRY_COMPARE(page.Page->MellékletLista().size(), 3);
        QCOMPARE(page.Row(1), third);
        QVERIFY(third->tvMemoWithList1->hasFocus());
        QCOMPARE(page.Count(), u"2"_s);
        QCOMPARE(page.Elements(), 3);
        // The rows close up without a gap after the deletion.
        QVERIFY(page.Row(1)->y() == page.Row(0)->geometry().bottom() + 1);
    }

    void LanguageCountsAsFilled()
    {
        TAttachmentPage page(7);
        QVERIFY(QTest::qWaitForWindowActive(&page.Host));
        // Sets the language and leaves the name empty: a language alone makes the row count as
        // filled and brings up a new empty row.
        page.Row(0)->tvEditWithList1->SetText(u"angol"_s);
        QTRY_COMPARE(page.Page->MellékletLista().size(), 2);
        QCOMPARE(page.Count(), u"1"_s);
    }

    void BindingShowsEveryAttachment()
    {
        auto file = NewRequest(dtRegistration, 7);
        auto *sheet = static_cast<TCégbejegyzésiKérelem *>(file->Request)->Adatlap;
        // Two filled attachments before the empty one, as a loaded request has them.
        TtvNodeHandler *list = sheet->Mellékletek;
        int pos = 0;
        auto *first = dynamic_cast<TMellékletNyelv *>(list->GetChild(u"Melléklet"_s, pos));
        QVERIFY(first);
        // With -1 the new element goes behind those already there; below, the second row shows
        // this one's language. The variable is set again before the next element for the same
        // reason.
        pos = -1;
        auto *second = new TMellékletNyelv(list, u"Melléklet"_s, pos);
        pos = -1;
        new TMellékletNyelv(list, u"Melléklet"_s, pos);
        first->Megnevezés->SetLeafText(u"Létesítő okirat"_s);
        // The second attachment gets a language and no name, so the count of 2 below also covers
        // this way of being filled.
        second->Nyelv->SetXMLNodeText(u"angol"_s);
        QWidget host;
        TtvAdatlap6 page(&host);
        page.SetNodeHandler(sheet);
        page.AssignControls();
        const QList<TtvMellekletNyelv *> &rows = page.MellékletLista();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(page.CountAttachments(), 2);
        QCOMPARE(page.tvXMLLabel1->text(), u"2"_s);
        // Binding shows the count and writes nothing; a change of an attachment writes it.
        QCOMPARE(sheet->Mellékletek->MellékletekSzáma->XMLNode().Text(), QString());
        QCOMPARE(rows.at(0)->NodeHandler(), static_cast<TtvNodeHandler *>(first));
        QCOMPARE(rows.at(0)->tvMemoWithList1->toPlainText(), u"Létesítő okirat"_s);
        QCOMPARE(rows.at(1)->tvEditWithList1->text(), u"angol"_s);
        // Filled attachments are mandatory, and the empty one at the end is not.
        QVERIFY(rows.at(0)->NodeHandler()->Mandatory());
        QVERIFY(!rows.at(2)->NodeHandler()->Mandatory());
        QVERIFY(rows.at(0)->SpeedButton1->isEnabled());
        QVERIFY(rows.at(1)->SpeedButton1->isEnabled());
        QVERIFY(!rows.at(2)->SpeedButton1->isEnabled());
        page.show();
        host.resize(700, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Three rows of 32 between the fixed parts: 82 + 96 + 40 = 218.
        QCOMPARE(page.height(), 82 + 3 * 32 + 40);
        QCOMPARE(page.SectionNodeHandler(), sheet->Mellékletek);
    }

    // A saved request opened again (its elements carry their schema prefixes): the rows are
    // bound to its attachments, and a name typed into the empty row is saved.
    void ReopenedRequestKeepsItsAttachments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(u"mellekletek.xml"_s);
        {
            // The inner block ends the first page and its request before the saved file is opened,
            // so what is found later comes from the file alone.
            TAttachmentPage page(7);
            QVERIFY(QTest::qWaitForWindowExposed(&page.Host));
            page.Type(0, u"Létesítő okirat"_s);
            QCOMPARE(page.Elements(), 2);
            SaveRequest(*page.File, name);
        }
        auto file = OpenRequest(name);
        auto *sheet = static_cast<TCégbejegyzésiKérelem *>(file->Request)->Adatlap;
        QWidget host;
        TtvAdatlap6 page(&host);
        page.SetNodeHandler(sheet);
        page.AssignControls();
        host.resize(700, 600);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QList<TtvMellekletNyelv *> &rows = page.MellékletLista();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->tvMemoWithList1->toPlainText(), u"Létesítő okirat"_s);
        // The empty row shows "magyar" and yet the count stays at 1, so this preset language does
        // not make a row count as filled.
        QCOMPARE(rows.at(1)->tvEditWithList1->text(), u"magyar"_s);
        QCOMPARE(page.tvXMLLabel1->text(), u"1"_s);
        // A name shown from the file is no typing: no suggestions open over the paper.
        QVERIFY(!rows.at(0)->ListBox1->isVisible());

        rows.at(1)->tvMemoWithList1->setFocus();
        TypeText(rows.at(1)->tvMemoWithList1, u"Aláírási címpéldány"_s);
        // rows is a reference to the page's own list, so it shows the row added by the typing
        // without being fetched again.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(sheet->Mellékletek->MellékletekSzáma->XMLNode().Text(), u"2"_s);
        SaveRequest(*file, name);
        QVERIFY(QString::fromUtf8(ReadFile(name)).contains(u"Aláírási címpéldány"_s));
    }

    void TwoDeletionsOfOneRowDeleteItOnce()
    {
        TAttachmentPage page(7);
        QVERIFY(QTest::qWaitForWindowActive(&page.Host));
        page.Type(0, u"Első"_s);
        page.Type(1, u"Második"_s);
        QCOMPARE(page.Page->MellékletLista().size(), 3);
        // The user's click and the automatic one, both queued before the loop runs.
        page.Row(0)->SpeedButton1->click();
        // A second request for the same row while the first is still waiting. The call below adds
        // a third, and together they may remove just one row.
        page.Row(0)->SpeedButton1->click();
        page.Page->PostDeleteAttachment(page.Row(0));
        QCOMPARE(page.Page->MellékletLista().size(), 3);
        QApplication::processEvents();
        // A second pass, so that anything queued while the first one ran is handled too before the
        // rows are counted.
        QApplication::processEvents();
        QCOMPARE(page.Page->MellékletLista().size(), 2);
        QCOMPARE(page.Row(0)->tvMemoWithList1->toPlainText(), u"Második"_s);
        QCOMPARE(page.Elements(), 2);
        // The empty last row is never deleted.
        page.Page->PostDeleteAttachment(page.Row(1));
        QApplication::processEvents();
        QCOMPARE(page.Page->MellékletLista().size(), 2);
        // A deletion whose row is gone with its section before its turn comes is dropped.
        page.Page->PostDeleteAttachment(page.Row(0));
        // The page goes while a deletion is still queued. Page.Page must not be used from here on.
        delete page.Page;
        QApplication::processEvents();
        // Elements reads the request and not the page, so it can still be asked. Two elements mean
        // that the dropped deletion did not touch the model.
        QCOMPARE(page.Elements(), 2);
    }
};

QTEST_MAIN(TestUtv4Attachments)
#include "tst_Utv4Attachments.moc"
