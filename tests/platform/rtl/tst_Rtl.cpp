#include "platform/rtl/Exception.h"
#include "platform/rtl/Resources.h"
#include "platform/rtl/ZStream.h"

#include <QTest>

using namespace tv;

class TestRtl final : public QObject
{
    Q_OBJECT

private slots:
    void zlibRoundTripAndDamage()
    {
        const QByteArray text = QStringLiteral("Őrsi Ágnes ").repeated(100).toUtf8();
        const QByteArray packed = ZCompress(text);
        QCOMPARE(quint8(packed.at(0)), quint8(0x78));
        QCOMPARE(ZDecompress(packed), text);
        QVERIFY_THROWS_EXCEPTION(Exception, ZDecompress("not zlib at all"));
        QVERIFY_THROWS_EXCEPTION(Exception, ZDecompress(packed.left(packed.size() / 2)));
    }

    void resourcesAreFoundWithoutRegardToCase()
    {
        QVERIFY(ResourceExists(QStringLiteral("TARVELLO.TXT")));
        QCOMPARE(LoadResource(QStringLiteral("Tarvello.txt")).trimmed(), QByteArray("Tarvello"));
        QVERIFY_THROWS_EXCEPTION(Exception, LoadResource(QStringLiteral("nincs-ilyen")));
    }
};

QTEST_GUILESS_MAIN(TestRtl)
#include "tst_Rtl.moc"
