/*
 * Checks how data files and XML are enciphered and read back, along with the digests, Base64 and
 * key file that go with them. Where a key is generated, the enciphered bytes differ from run to
 * run, so those tests compare sizes and round trips; exact bytes are checked against stored data
 * with a fixed key and header. Enciphered files are mostly read back through Decrypt, which also
 * checks where the stream is left. The tests share one temporary folder but use different file
 * names, so their order does not matter.
 */
#include "core/model/Cipher.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using tv::test::ReadFile;

namespace {

void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A stream left anywhere but at its start gives a text that matches no expected plaintext, so a
// comparison made through here also checks the rewind.
QByteArray Decrypt(const QString &name, const TDataFileKey &key)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    DecryptFileToStream(name, stream, key);
    return stream.pos() == 0 ? stream.data() : QByteArray("stream not rewound");
}

// key=..., header=..., plaintext=..., file=... (hex), computed with openssl.
QHash<QString, QByteArray> KnownAnswer()
{
    QHash<QString, QByteArray> values;
    const QList<QByteArray> lines = ReadFile(test::DataPath(QStringLiteral("cipher/known-answer.txt"))).split('\n');
    for (const QByteArray &line : lines) {
        // Only the first equals sign divides a line, and it needs a name before it, so blank lines
        // are skipped as comments are.
        const qsizetype eq = line.indexOf('=');
        if (!line.startsWith('#') && eq > 0)
            values.insert(QString::fromLatin1(line.left(eq)), QByteArray::fromHex(line.mid(eq + 1)));
    }
    return values;
}

} // namespace

class TestCipher final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        QCOMPARE(KnownAnswer().size(), 4);
    }

    void fileSizeAndFreshHeader_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fileSize");
        // The sizes are a 16-byte header plus the text padded to the next multiple of 16, with at
        // least one byte added: 15 gives 16 + 16 = 32, 16 gives 16 + 32 = 48, and 100 gives 16 +
        // 112 = 128.
        QTest::newRow("empty") << 0 << 32;
        QTest::newRow("15 bytes") << 15 << 32;
        QTest::newRow("16 bytes") << 16 << 48;
        QTest::newRow("17 bytes") << 17 << 48;
        QTest::newRow("100 bytes") << 100 << 128;
    }
    void fileSizeAndFreshHeader()
    {
        QFETCH(int, length);
        QFETCH(int, fileSize);
        const TDataFileKey key = TDataFileKey::Generate();
        QByteArray text;
        // The text starts with a zero byte, passes 127 at i = 19 (133) and wraps from i = 37 on,
        // where 259 becomes 3.
        for (int i = 0; i < length; ++i)
            text += char(i * 7);
        const QString a = FDir.filePath(QStringLiteral("a.dat"));
        const QString b = FDir.filePath(QStringLiteral("b.dat"));
        EncryptStringToFile(text, a, key);
        EncryptStringToFile(text, b, key);
        QCOMPARE(ReadFile(a).size(), fileSize);
        QCOMPARE(ReadFile(b).size(), fileSize);
        // With the same text and key, only a header made afresh for each file can make the two
        // differ.
        QVERIFY(ReadFile(a) != ReadFile(b));
        QCOMPARE(Decrypt(a, key), text);
        QCOMPARE(Decrypt(b, key), text);
    }

    void knownAnswer()
    {
        const auto kat = KnownAnswer();
        const TDataFileKey key(kat.value(QStringLiteral("key")));
        const QByteArray plain = kat.value(QStringLiteral("plaintext"));
        const QByteArray file = kat.value(QStringLiteral("file"));
        QCOMPARE(EncipherBytes(plain, key, kat.value(QStringLiteral("header"))).toHex(), file.toHex());
        QCOMPARE(DecipherBytes(file, key), plain);
        // Bytes after the last full block are not read.
        QCOMPARE(DecipherBytes(file + "tail", key), plain);
    }

    void invalidFileFormat_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray file = KnownAnswer().value(QStringLiteral("file"));
        QTest::newRow("cut to 20 bytes") << file.left(20);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("final count 16") << ReadFile(test::DataPath(QStringLiteral("cipher/bad-count.dat")));
    }
    void invalidFileFormat()
    {
        QFETCH(QByteArray, content);
        const QString name = FDir.filePath(QStringLiteral("bad.dat"));
        WriteFile(name, content);
        const TDataFileKey key(KnownAnswer().value(QStringLiteral("key")));
        // The message is compared as well as the type, hence the explicit catch; QFAIL leaves the
        // function if Decrypt returns normally.
        try {
            Decrypt(name, key);
            QFAIL("no error");
        } catch (const ECipherError &e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid file format"));
        }
        QVERIFY_THROWS_EXCEPTION(Exception, Decrypt(FDir.filePath(QStringLiteral("missing.dat")), key));
    }

    void xmlIsStoredAsUtf8()
    {
        const TDataFileKey key = TDataFileKey::Generate();
        IXMLDocument doc = IXMLDocument::Create(QStringLiteral("1.0"), QStringLiteral("ISO-8859-2"));
        doc.AddChild(QStringLiteral("Tarvello")).AddChild(QStringLiteral("Név")).SetText(QStringLiteral("Őrsi Ágnes Škoda Łukasz"));
        const QString name = FDir.filePath(QStringLiteral("doc.dat"));
        SaveEncipheredXML(doc, name, key);
        const QByteArray plain = Decrypt(name, key);
        QVERIFY2(plain.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"), plain.constData());
        QVERIFY(plain.contains(QStringLiteral("Őrsi Ágnes Škoda Łukasz").toUtf8()));
        const IXMLDocument back = LoadEncipheredXML(name, key);
        QCOMPARE(back.DocumentElement().ChildNodes().FindNode(QStringLiteral("Név")).Text(),
                 QStringLiteral("Őrsi Ágnes Škoda Łukasz"));
        // Any Exception will do here, so the test does not fix which step notices the wrong key.
        QVERIFY_THROWS_EXCEPTION(Exception, LoadEncipheredXML(name, TDataFileKey::Generate()));
    }

    void storedXmlIsDecodedAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString name = QStringLiteral("Őrsi Ágnes Škoda Łukasz");
        const QByteArray ansi = QStringEncoder("windows-1250").encode(name);
        QVERIFY(ansi.contains('\x8A')); // Š, a control character in ISO-8859-2
        QTest::newRow("declared ISO-8859-2, written in Windows-1250")
            << R"(<?xml version="1.0" encoding="ISO-8859-2"?><a>)" + ansi + "</a>";
        // XML without a declaration is taken as UTF-8, which these bytes are not: D5 opens a
        // two-byte sequence, but the next byte is 72, the letter r.
        QTest::newRow("not UTF-8") << "<a>" + ansi + "</a>";
        QTest::newRow("UTF-8") << R"(<?xml version="1.0" encoding="UTF-8"?><a>)" + name.toUtf8() + "</a>";
    }
    void storedXmlIsDecodedAsWritten()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(DecodeStoredXML(bytes).contains(QStringLiteral("<a>Őrsi Ágnes Škoda Łukasz</a>")));
    }

    void digestsAndBase64()
    {
        const QString empty = FDir.filePath(QStringLiteral("empty"));
        WriteFile(empty, QByteArray());
        QCOMPARE(MD5HexOfFile(empty), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
        QBuffer abc;
        abc.setData("abc");
        abc.open(QIODevice::ReadOnly);
        // Moved to the last byte on purpose: the digest has to cover all of "abc" wherever the
        // stream stands, and the SHA-1 call has to do so again after MD5 has read it.
        abc.seek(2);
        QCOMPARE(MD5HexOfStream(abc), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
        QCOMPARE(SHA1HexOfStream(abc), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));

        // Windows-1250 bytes: Ő = D5, Š = 8A.
        QCOMPARE(Base64EncodeString(QStringLiteral("ŐŠ")), QStringLiteral("1Yo="));
        // D5 8A splits into the six-bit groups 53, 24 and 40, which are 1, Y and o, and one
        // padding sign completes the four characters.
        QCOMPARE(Base64DecodeString(QStringLiteral("1Yo=")), QStringLiteral("ŐŠ"));
        QVERIFY_THROWS_EXCEPTION(Exception, Base64DecodeString(QStringLiteral("nem Base64!")));
        QVERIFY_THROWS_EXCEPTION(Exception, Base64DecodeString(QStringLiteral("Q")));
        // The two bytes could be recovered from these three characters, yet the missing padding
        // sign counts as an error.
        QVERIFY_THROWS_EXCEPTION(Exception, Base64DecodeString(QStringLiteral("1Yo")));
        // Characters outside Windows-1250 become question marks, 3F 3F here. The emoji takes two
        // UTF-16 units but gives only one mark.
        QCOMPARE(Base64EncodeString(QStringLiteral("Ж😀")), QStringLiteral("Pz8="));
    }

    void keyFile()
    {
        const QString name = FDir.filePath(QStringLiteral("Tarvello.key"));
        const TDataFileKey key = ReadOrCreateKeyFile(name);
        QCOMPARE(ReadFile(name), key.Bytes());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(name) & others, QFileDevice::Permissions());
        QCOMPARE(ReadOrCreateKeyFile(name).Bytes(), key.Bytes());
        QVERIFY(TDataFileKey::Generate().Bytes() != key.Bytes());

        // A key file one byte short is an error and stays as it is. Replacing it with a new key
        // would leave files enciphered with the old one unreadable.
        WriteFile(name, key.Bytes().left(15));
        QVERIFY_THROWS_EXCEPTION(Exception, ReadOrCreateKeyFile(name));
        QCOMPARE(ReadFile(name), key.Bytes().left(15));
    }

private:
    QTemporaryDir FDir;
};

QTEST_GUILESS_MAIN(TestCipher)
#include "tst_Cipher.moc"
