/*
 * Checks the activity list in both directions, from code to name and from name to code. A miss is
 * an empty string, and the two Exists functions must agree with that. Names have to be unique for
 * the way back to work, which is why loading a list with a repeated name raises.
 */
#include "core/codelists/Utv4TEAORList.h"

#include "core/codelists/Utv4CodeLists.h"
#include "platform/rtl/ZStream.h"

#include <QTest>

using namespace tv;

class TestUtv4TEAORList final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpCodeLists(); }
    void cleanupTestCase() { ShutDownCodeLists(); }

    void lookUpsOfTheCompiledInList_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        // An empty text in this table means that the code is not listed. Codes are compared as
        // they stand, so a short code, a blank inside or a blank in front each give a miss.
        QTest::newRow("first line") << "0111" << "Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése";
        QTest::newRow("second line") << "0112" << "Rizstermesztés";
        QTest::newRow("last line") << "9900" << "Területen kívüli szervezet";
        QTest::newRow("three characters") << "011" << "";
        QTest::newRow("blank inside") << "01 1" << "";
        QTest::newRow("padded") << " 0111" << "";
        QTest::newRow("empty") << "" << "";
    }

    void lookUpsOfTheCompiledInList()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(TextFromTEAOR(code), text);
        // Ties the two functions together: a code exists exactly when its text is not empty.
        QCOMPARE(TEAORExists(code), !text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(TEAORFromText(text), code);
            QVERIFY(TEAORTextExists(text));
        }
    }

    void textLookUpIsCaseSensitive()
    {
        // The listed name is Rizstermesztés; another case or a missing accent is already a
        // different name.
        QCOMPARE(TEAORFromText(QStringLiteral("rizstermesztés")), QString());
        QCOMPARE(TEAORFromText(QStringLiteral("RIZSTERMESZTÉS")), QString());
        QVERIFY(!TEAORTextExists(QStringLiteral("Rizstermesztes")));
    }

    void repeatedNameRaises()
    {
        // Both directions are dictionaries: a name listed under two codes is as wrong as
        // a code listed twice.
        const QByteArray packed = ZCompress("\xEF\xBB\xBF" "0111=A\r\n0112=A\r\n");
        // The literal for the packed data is split after the byte-order mark, or the digits of
        // 0111 would be read as part of the last hex escape.
        QVERIFY_THROWS_EXCEPTION(ECodeListError, LoadTEAORZData(packed, RTEAOR));
        QVERIFY(TEAORExists(QStringLiteral("0111")));
        // This check tells the old list from a half-loaded one: 0111 is in both, but the name A is
        // only in the refused data.
        QVERIFY(!TEAORTextExists(QStringLiteral("A")));
    }
};

QTEST_GUILESS_MAIN(TestUtv4TEAORList)
#include "tst_Utv4TEAORList.moc"
