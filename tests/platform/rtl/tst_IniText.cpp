/*
 * Checks how TIniText looks up entries in INI text held in a string. Reads asks one small text for
 * a single value per row, while Lists checks section names, entry names and the default value.
 */
#include "platform/rtl/IniText.h"

#include <QTest>

using namespace tv;

class TestIniText : public QObject
{
    Q_OBJECT

private slots:
    // A value starts after the first =, so a later one stays in it. Of equal names the first wins:
    // abc, not def. Whatever is not found reads as an empty string.
    void Reads_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "CurrentVersions" << "Tarvello" << "4.27.0.0";
        QTest::newRow("names without case") << "currentversions" << "TARVELLO" << "4.27.0.0";
        QTest::newRow("value with =") << "DownloadURL" << "Tarvello" << "https://h/a?b=c";
        QTest::newRow("first of equal names") << "FileHash" << "Tarvello" << "abc";
        QTest::newRow("section met twice") << "CurrentVersions" << "Más" << "x y";
        QTest::newRow("missing entry") << "FileHash" << "Nincs" << "";
        QTest::newRow("missing section") << "Nincs" << "Tarvello" << "";
        QTest::newRow("comment skipped") << "FileHash" << ";Tarvello" << "";
        QTest::newRow("entry before any section") << "" << "elso" << "";
    }
    void Reads()
    {
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // The literal is split after the byte order mark because the e of elso would otherwise
        // count as a further hex digit. Line ends are mixed on purpose.
        const TIniText ini(QStringLiteral("\xFEFF" "elso=1\r\n[CurrentVersions]\r\nTarvello = 4.27.0.0 \r\n"
                                          "[DownloadURL]\nTarvello=https://h/a?b=c\n\n[FileHash]\n"
                                          ";Tarvello=comment\nTarvello=abc\ntarvello=def\nnot an entry\n"
                                          "[currentVERSIONS]\nMás= x y\n"));
        QCOMPARE(ini.ReadString(section, name), value);
    }
    void Lists()
    {
        // Names equal but for case count once, in the spelling met first, and [mru] adds File3 to
        // MRU.
        const TIniText ini(QStringLiteral("[MRU]\nFile1=a\nfile1=b\nFile2=c\n[mru]\nFile3=d\n"));
        QCOMPARE(ini.Sections(), QStringList{QStringLiteral("MRU")});
        QCOMPARE(ini.Names(QStringLiteral("mru")),
                 (QStringList{QStringLiteral("File1"), QStringLiteral("File2"), QStringLiteral("File3")}));
        QVERIFY(ini.SectionExists(QStringLiteral("Mru")));
        QCOMPARE(ini.ReadString(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("d")), QStringLiteral("d"));
    }
};

QTEST_GUILESS_MAIN(TestIniText)
#include "tst_IniText.moc"
