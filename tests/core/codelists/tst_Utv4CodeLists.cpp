/*
 * Checks the code lists together: that one start-up call fills them, that start-up and shut-down
 * calls are counted, how raw bytes become lines, and what a damaged list does. The lists are
 * shared, global state, so initTestCase loads them once for the whole class and cleanupTestCase
 * drops them. Tests that change this state must leave the lists loaded for the tests that follow.
 * The damage test is driven by a table whose list name picks the loader to call.
 */
#include "core/codelists/Utv4CodeLists.h"

#include "core/codelists/CCSelector.h"
#include "core/codelists/Utv4IrszDB.h"
#include "core/codelists/Utv4TEAORList.h"
#include "core/codelists/Utv4XMLChecker.h"
#include "platform/rtl/ZStream.h"

#include <QTest>

using namespace tv;

namespace {

// Puts the UTF-8 byte-order mark in front of the text. Without it CodeListLines would read the
// bytes as Windows-1250 and accented letters would come out wrong.
QByteArray Utf8Bom(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

class TestUtv4CodeLists final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpCodeLists(); }
    void cleanupTestCase() { ShutDownCodeLists(); }

    void startUpLoadsEveryList()
    {
        // One look-up per list, so a failing line here shows which list did not load.
        QVERIFY(TEAORExists(QStringLiteral("0111")));
        QCOMPARE(TownsOfZipNo(QStringLiteral("1011")), QStringList{QStringLiteral("Budapest")});
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1011")), QStringLiteral("I."));
        QCOMPARE(CountryCodes().size(), 27);
        QCOMPARE(CurrencyName(QStringLiteral("HUF")), QStringLiteral("Forint"));
        QCOMPARE(StreetTypes().size(), 197);
    }

    void startUpRunsOnceUntilAsManyShutDowns()
    {
        // The count goes from 1 (initTestCase) to 2 and back to 1, so the lists must still be
        // there. The next shut-down brings it to 0 and empties them. The last start-up returns it
        // to 1, which cleanupTestCase and the later tests rely on.
        StartUpCodeLists();
        ShutDownCodeLists();
        QVERIFY(TEAORExists(QStringLiteral("0111")));
        ShutDownCodeLists();
        QVERIFY(!TEAORExists(QStringLiteral("0111")));
        QVERIFY(CountryCodes().isEmpty());
        StartUpCodeLists();
        QVERIFY(TEAORExists(QStringLiteral("0111")));
    }

    void languageList()
    {
        const QStringList &l = LanguageList();
        // The size and both ends are pinned, so a line lost or added anywhere in the list shows
        // up.
        QCOMPARE(l.size(), 184);
        QCOMPARE(l.first(), QStringLiteral("abház [ab]"));
        QCOMPARE(l.at(1), QStringLiteral("afar [aa]"));
        QCOMPARE(l.last(), QStringLiteral("zulu [zu]"));
        QVERIFY(l.contains(QStringLiteral("magyar [hu]")));
        // Hungarian order: cs is a letter after c, ö after o.
        QVERIFY(l.indexOf(QStringLiteral("cornwalli [kw]")) < l.indexOf(QStringLiteral("csamorro [ch]")));
        QVERIFY(l.indexOf(QStringLiteral("oszét [os]")) < l.indexOf(QStringLiteral("örmény [hy]")));
    }

    void linesAndEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("UTF-8 with BOM, CR LF") << Utf8Bom(QStringLiteral("út\r\nutca\r\n"))
                                              << QStringList{QStringLiteral("út"), QStringLiteral("utca")};
        // Without a byte-order mark the text is Windows-1250 (0xF5 is ő), never the locale's.
        QTest::newRow("Windows-1250") << QByteArray("\xf5rh\xe1z\r\ntelep")
                                      << QStringList{QStringLiteral("őrház"), QStringLiteral("telep")};
        // LF, CR and CR LF each end a line, and CR LF counts as one end. A line end at the very
        // end of the data adds no empty line, so this gives three lines, not four.
        QTest::newRow("lone LF and CR end lines") << QByteArray("a\nb\rc\r\n")
                                                  << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // Only the end of the data is treated this way: an empty line between two others is kept
        // as an empty string.
        QTest::newRow("empty line inside kept") << QByteArray("a\r\n\r\nb")
                                                << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        // No bytes give no lines at all, not one empty line.
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }

    void linesAndEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(CodeListLines(bytes, QStringLiteral("x")), lines);
    }

    // A damaged list raises at loading, naming the list, and what was loaded before stays.
    void damagedListsRaiseAndKeepTheOldList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray goodTeaor = ZCompress(Utf8Bom(QStringLiteral("0111=Gabona\r\n")));
        QTest::newRow("TEAOR not zlib") << "TEAOR" << Utf8Bom(QStringLiteral("0111=Gabona\r\n"));
        // The compressed data starts well but stops three bytes early, so the loader must notice
        // an unfinished stream and not only a bad beginning.
        QTest::newRow("TEAOR cut short") << "TEAOR" << goodTeaor.left(goodTeaor.size() - 3);
        // C3 opens a two-byte UTF-8 character, but the bracket after it cannot continue one.
        QTest::newRow("TEAOR bad UTF-8") << "TEAOR" << ZCompress(QByteArray("\xEF\xBB\xBF" "0111=\xC3("));
        QTest::newRow("TEAOR bad line") << "TEAOR" << ZCompress(Utf8Bom(QStringLiteral("0111=Gabona\r\nszemét\r\n")));
        QTest::newRow("TEAOR repeated code") << "TEAOR" << ZCompress(Utf8Bom(QStringLiteral("0111=A\r\n0111=B\r\n")));
        QTest::newRow("TEAOR empty") << "TEAOR" << ZCompress(QByteArray());
        // Inflating succeeds here; it is the control characters in the result that must be
        // refused.
        QTest::newRow("IRSZ garbage inflated") << "IRSZ" << ZCompress(QByteArray("\x01\x02\x03garbage"));
        QTest::newRow("IRSZ not zlib") << "IRSZ" << QByteArray("1011=Budapest\r\n");
        QTest::newRow("KER three-digit code") << "KER" << ZCompress("101=I.\r\n");
        // The first line is good and the second is not, so one bad line must reject the whole
        // list.
        QTest::newRow("CountryCodes lower case") << "CountryCodes" << QByteArray("AT\r\nbe\r\n");
        QTest::newRow("ISO4217MoneyIDs no name") << "ISO4217MoneyIDs" << Utf8Bom(QStringLiteral("HUF=\r\n"));
        QTest::newRow("kozterulet binary") << "kozterulet" << QByteArray("utca\r\n\x01\x02\r\n");
        QTest::newRow("ISO639Languages no code") << "ISO639Languages" << Utf8Bom(QStringLiteral("magyar\r\n"));
    }

    void damagedListsRaiseAndKeepTheOldList()
    {
        QFETCH(QString, list);
        QFETCH(QByteArray, bytes);
        QString message;
        try {
            // Each loader gets the list name for its error message. Any name without a branch of
            // its own falls through to the language parser, so a new list in the table needs a new
            // branch here.
            if (list == u"TEAOR")
                LoadTEAORZData(bytes, list);
            else if (list == u"IRSZ")
                LoadZipNoData(bytes, list);
            else if (list == u"KER")
                LoadDistData(bytes, list);
            else if (list == u"CountryCodes")
                LoadCodesData(bytes, list);
            else if (list == u"ISO4217MoneyIDs")
                LoadCurrencyData(bytes, list);
            else if (list == u"kozterulet")
                LoadStreetTypeData(bytes, list);
            else
                ParseLanguageList(bytes, list);
        } catch (const ECodeListError &e) {
            message = e.Message();
        }
        // This also catches a loader that did not raise: message is then still empty and cannot
        // start with the prefix. The cause after the colon is not compared.
        QVERIFY2(message.startsWith(QStringLiteral("A(z) „%1” kódlista sérült: ").arg(list)), qPrintable(message));

        // Every row checks all these lists, not just the damaged one. The codes 9900 and 1239 do
        // not occur in the damaged data, so finding them means the old content is still in place.
        QCOMPARE(TextFromTEAOR(QStringLiteral("9900")), QStringLiteral("Területen kívüli szervezet"));
        QCOMPARE(TownsOfZipNo(QStringLiteral("1239")), QStringList{QStringLiteral("Budapest")});
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1239")), QStringLiteral("XXIII."));
        QCOMPARE(CountryCodes().size(), 27);
        QVERIFY(IsISO4217Currency(QStringLiteral("EUR")));
        QCOMPARE(StreetTypes().size(), 197);
    }
};

QTEST_GUILESS_MAIN(TestUtv4CodeLists)
#include "tst_Utv4CodeLists.moc"
