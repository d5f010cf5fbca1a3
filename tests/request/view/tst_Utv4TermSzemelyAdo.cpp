/*
 * Checks the tax number filter, first as a plain function on strings, then installed on an edit.
 * The bound tests register a handler for one XML element, install the filter and bind the edit to
 * the handler last, so that typed or pasted text passes the filter on its way into the element.
 * The edit is unbound again at the end, while edit and document both still exist.
 */
#include "request/view/Utv4TermSzemelyAdo.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

using namespace tv;
using namespace Qt::Literals::StringLiterals;

class TestUtv4TermSzemelyAdo final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // The application counts as active whatever window the desktop has in front, so the focus
        // tests do not depend on it.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    void filterKeepsNumberCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("kept");
        // The text holds eleven digits. The person's limit keeps the first ten and drops the last
        // 1, the firm's keeps all eleven; letters and blanks do not count towards the limit.
        QTest::newRow("person") << u"ab 12 345 678 901 x"_s << cPersonTaxIdLength << u"1234567890"_s;
        QTest::newRow("firm") << u"ab 12 345 678 901 x"_s << cFirmTaxNumberLength << u"12345678901"_s;
        // Arabic-Indic digit (Nd), Roman numeral (Nl), superscript two (No); a letter is dropped.
        QTest::newRow("other numbers") << u"\u0663\u2163\u00B2q"_s << 10 << u"\u0663\u2163\u00B2"_s;
        QTest::newRow("empty") << QString() << 10 << QString();
    }
    void filterKeepsNumberCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, kept);
        QCOMPARE(FilterTaxNumberText(text, length), kept);
    }

    void pastingIntoABoundEditWritesOnlyTheNumbers_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("kept");
        QTest::newRow("person") << cPersonTaxIdLength << u"1234567890"_s;
        QTest::newRow("firm") << cFirmTaxNumberLength << u"12345678901"_s;
    }
    void pastingIntoABoundEditWritesOnlyTheNumbers()
    {
        QFETCH(int, length);
        QFETCH(QString, kept);
        auto doc = std::make_unique<TtvDocument>(
            IXMLDocument::LoadFromXML(u"<Személymutató><AdóazonosítóJel/></Személymutató>"_s));
        TtvNodeHandler *tax = doc->RegisterNode(doc->XMLDocument().DocumentElement().FirstChild());
        TtvEdit edit;
        InstallTaxNumberFilter(&edit, length);
        tax->SetXMLInputControl(&edit);
        edit.show();
        edit.setFocus();
        QApplication::clipboard()->setText(u"ab 12 345 678 901 x"_s);
        // A real key press is sent, so the text takes the edit's own paste route rather than
        // setText.
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), kept);
        // The element is looked up again from the document, which shows that the XML holds the
        // filtered text and not only the edit.
        QCOMPARE(doc->XMLDocument().DocumentElement().FirstChild().Text(), kept);
        tax->SetXMLInputControl(nullptr);
    }

    // A value from the file is shown as it stands and stays in its element; what the
    // user types next is filtered.
    void aBoundValueIsShownUnfiltered()
    {
        auto doc = std::make_unique<TtvDocument>(
            IXMLDocument::LoadFromXML(u"<Személymutató><AdóazonosítóJel>Példa 510</AdóazonosítóJel></Személymutató>"_s));
        TtvNodeHandler *tax = doc->RegisterNode(doc->XMLDocument().DocumentElement().FirstChild());
        TtvEdit edit;
        InstallTaxNumberFilter(&edit, cPersonTaxIdLength);
        tax->SetXMLInputControl(&edit);
        QCOMPARE(edit.text(), u"Példa 510"_s);
        QCOMPARE(tax->XMLNode().Text(), u"Példa 510"_s);
        edit.show();
        edit.setFocus();
        // Moves the cursor behind the stored text without selecting anything, otherwise the 7
        // could replace or split it.
        edit.end(false);
        test::TypeText(&edit, u"7"_s);
        // The keystroke filters the whole text, not just the new character: "Példa 5107" becomes
        // "5107", and the element follows.
        QCOMPARE(edit.text(), u"5107"_s);
        QCOMPARE(tax->XMLNode().Text(), u"5107"_s);
        tax->SetXMLInputControl(nullptr);
    }

    void typingLeavesTheCursorWhereTheUserTyped()
    {
        TtvEdit edit;
        InstallTaxNumberFilter(&edit, cPersonTaxIdLength);
        edit.show();
        edit.setFocus();
        test::TypeText(&edit, u"12a34"_s);
        QCOMPARE(edit.text(), u"1234"_s);
        QCOMPARE(edit.cursorPosition(), 4);
        // From 12|34 the x is dropped and the 9 goes in at the cursor, giving 129|34. The cursor
        // must end at 3, not jump to the end when the filter rewrites the text.
        edit.setCursorPosition(2);
        test::TypeText(&edit, u"x9"_s);
        QCOMPARE(edit.text(), u"12934"_s);
        QCOMPARE(edit.cursorPosition(), 3);
        // At the limit new digits push the tail out instead of being refused. Five nines fill the
        // ten places as 1299999934, the sixth pushes out the 4, the seventh the 3, and the eighth
        // falls off itself.
        test::TypeText(&edit, u"99999999"_s);
        QCOMPARE(edit.text(), u"1299999999"_s);
    }
};

QTEST_MAIN(TestUtv4TermSzemelyAdo)
#include "tst_Utv4TermSzemelyAdo.moc"
