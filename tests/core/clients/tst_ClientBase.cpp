/*
 * Checks the client base, one document shared by the whole process, through its free functions for
 * loading, saving, importing and completeness. Each test begins with an emptied configuration
 * folder, from which loading creates a new base, and ends by clearing the base in memory. The
 * tests look at the entries in memory, and reload or read the file where they need to know what
 * reached the disk. Messages to the user go to a recorder, which also supplies the answer when a
 * question is asked. The temporary home must be in place before anything else, since the folder is
 * deleted before each test.
 */
#include "core/model/Cipher.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "core/clients/ClientBase.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;

namespace {

// Name and tax identifier are put into the markup as they are, so they must not contain characters
// such as < or &. Both go in with one arg call, so a percent sign and digit in the name would not
// be taken for the second placeholder. The birthplace and the empty NincsAdóazonosítóJel are there
// so that a test can see them dropped on saving.
IXMLNode Person(const QString &name, const QString &taxId = QStringLiteral("8123456789"))
{
    const IXMLDocument d = IXMLDocument::LoadFromXML(QStringLiteral(
        "<Személymutató><Név>%1</Név><SzületésiIdő>1980-01-02</SzületésiIdő><SzületésiHely>Pécs</SzületésiHely>"
        "<AnyjaNeve>Kiss Mária</AnyjaNeve><AdóazonosítóJel>%2</AdóazonosítóJel><NincsAdóazonosítóJel/>"
        "<Lakóhely><TagoltCím><Irsz>1051</Irsz><Hely>Budapest</Hely></TagoltCím></Lakóhely><KülföldiLakóhely/>"
        "</Személymutató>")
                                                          .arg(name, taxId));
    return d.DocumentElement();
}

// Reads the base in memory, in document order; an empty base gives an empty list. To learn what is
// on disk, call ReloadClientBase() first.
QStringList EntryNames()
{
    QStringList names;
    for (IXMLNode e = ClientBaseDocument().DocumentElement().FirstChild(); e; e = e.NextSibling())
        names << e.ChildNodes().FindNode(QStringLiteral("Név")).Text();
    return names;
}

} // namespace

class TestClientBase final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come first: init() deletes ConfigFolder() with all its contents, and that folder
        // has to lie in the temporary home.
        QVERIFY(test::UseTemporaryHome(FHome));
        SetMessageService(&FMessages);
    }
    void init()
    {
        QDir(ConfigFolder()).removeRecursively();
        // Cleared before loading, so messages from the load itself stay recorded. The first test
        // relies on this when it expects none.
        FMessages.Clear();
        LoadClientBase();
    }
    void cleanup() { ClearClientBase(); }

    void firstStartCreatesTheFile()
    {
        QVERIFY(QFile::exists(ClientBaseFileName()));
        // Read back from the disk with the data file key, not taken from memory, to show that
        // loading has written a real, empty base.
        const IXMLDocument onDisk = LoadEncipheredXML(ClientBaseFileName(), DataFileKey());
        QCOMPARE(onDisk.DocumentElement().NodeName(), QStringLiteral("Ügyféladatbázis"));
        QVERIFY(!onDisk.DocumentElement().HasChildNodes());
        QCOMPARE(onDisk.DocumentElement().AttributeNodes().Count(), 1);
        QVERIFY(onDisk.XML().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void savingAPersonTwice()
    {
        const IXMLNode p = Person(QStringLiteral("Őrsi Ágnes Škoda Łukasz"));
        SaveEntryToClientBase(p);
        // The same person again: the second save only tells the user and adds nothing.
        SaveEntryToClientBase(p);
        QCOMPARE(FMessages.Messages().size(), 2);
        QCOMPARE(FMessages.Messages().at(0).Text, QStringLiteral("Személy mentve az adatbázisba."));
        QCOMPARE(FMessages.Messages().at(1).Text, QStringLiteral("Ez a személy már szerepel az adatbázisban."));
        // Drops what is in memory, so the single name below comes from the file. Its letters from
        // several alphabets also show that the text survives enciphering and reading back.
        ReloadClientBase();
        QCOMPARE(EntryNames(), QStringList{QStringLiteral("Őrsi Ágnes Škoda Łukasz")});
        const IXMLNode stored = ClientBaseDocument().DocumentElement().FirstChild();
        // Both elements were in the person handed over, the birthplace even with a value, yet
        // neither is stored.
        QVERIFY(!stored.ChildNodes().FindNode(QStringLiteral("SzületésiHely")));
        QVERIFY(!stored.ChildNodes().FindNode(QStringLiteral("NincsAdóazonosítóJel")));
        QCOMPARE(stored.ChildNodes()[0].NodeName(), QStringLiteral("Név"));
        QCOMPARE(stored.ChildNodes().FindNode(QStringLiteral("Lakóhely")).ChildNodes()[0].ChildNodes().FindNode(
                     QStringLiteral("Hely")).Text(),
                 QStringLiteral("Budapest"));
        // Another tax identifier is another person (the one-line text holds it).
        SaveEntryToClientBase(Person(QStringLiteral("Őrsi Ágnes Škoda Łukasz"), QStringLiteral("8000000000")));
        // Same name, but 8000000000 instead of 8123456789, so a second entry is added instead of
        // the message about a known person.
        QCOMPARE(EntryNames().size(), 2);
    }

    void overwritingADifferingForeignTaxId()
    {
        // The two foreign persons differ only in where the text is split. Country then identifier
        // gives "DE 12 3" for "DE" with "12 3", and again for "DE 12" with "3".
        const auto foreign = [](const QString &id, const QString &country) {
            return IXMLDocument::LoadFromXML(QStringLiteral("<Személymutató><Név>N</Név><SzületésiIdő/><AnyjaNeve>A</AnyjaNeve>"
                                                            "<KülföldiAdóazonosítóJel>%1</KülföldiAdóazonosítóJel>"
                                                            "<Ország>%2</Ország><Lakóhely/><KülföldiLakóhely/></Személymutató>")
                                                 .arg(id, country))
                .DocumentElement();
        };
        // An entry ahead of the one to be replaced makes its place visible: a replacement put
        // elsewhere would change the order of names.
        SaveEntryToClientBase(Person(QStringLiteral("Első")));
        SaveEntryToClientBase(foreign(QStringLiteral("12 3"), QStringLiteral("DE")));
        // Same one-line text, other tax text: asked, and Yes replaces in place.
        FMessages.Clear();
        // The answer has to be ready before the save, because the question is asked inside it.
        FMessages.SetNextAnswer(idYes);
        SaveEntryToClientBase(foreign(QStringLiteral("3"), QStringLiteral("DE 12")));
        // The question is the only message; no notice of saving follows the Yes.
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY2(FMessages.Messages().at(0).Text.contains(QStringLiteral("Régi adóazonosító: 12 3 (DE)")), qPrintable(FMessages.Messages().at(0).Text));
        ReloadClientBase();
        QCOMPARE(EntryNames(), (QStringList{QStringLiteral("Első"), QStringLiteral("N")}));
        QCOMPARE(ClientBaseDocument().DocumentElement().LastChild().ChildNodes().FindNode(QStringLiteral("Ország")).Text(),
                 QStringLiteral("DE 12"));
    }

    void importing()
    {
        SaveEntryToClientBase(Person(QStringLiteral("A")));
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("masolat.dat"));
        // A copy of the base itself, so importing it meets only a known person and the list stays
        // as it was.
        QVERIFY(QFile::copy(ClientBaseFileName(), copy));
        FMessages.Clear();
        ImportClientBase(copy);
        QCOMPARE(EntryNames(), QStringList{QStringLiteral("A")});
        QCOMPARE(FMessages.Messages().last().Text, QStringLiteral("A betöltés sikeresen befejeződött."));
        // Two equal persons in the file arrive once.
        IXMLDocument other = IXMLDocument::LoadFromXML(QStringLiteral("<Ügyféladatbázis/>"));
        // The person belongs to another document, so it is imported, with its children, before it
        // is added. The loop puts in two equal copies.
        for (int i = 0; i < 2; ++i)
            other.DocumentElement().ChildNodes().Add(other.ImportNode(Person(QStringLiteral("B")), true));
        const QString otherFile = dir.filePath(QStringLiteral("masik.dat"));
        SaveEncipheredXML(other, otherFile, DataFileKey());
        ImportClientBase(otherFile);
        QCOMPARE(EntryNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // A text file: the damaged-file message, the base as on disk, the file untouched.
        const QString text = dir.filePath(QStringLiteral("szoveg.txt"));
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("nem adatbázis");
        t.close();
        // The bytes are read inside a lambda so that the file is closed again before the import
        // starts. They are taken before the unsaved entry is appended.
        const QByteArray before = [&] {
            QFile f(ClientBaseFileName());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // Added to memory only. After the failed import it must be gone, which shows that the base
        // was read again from the disk.
        AppendClientEntry(Person(QStringLiteral("Mentetlen")));
        FMessages.Clear();
        ImportClientBase(text);
        QVERIFY(FMessages.Messages().last().Text.startsWith(QStringLiteral("A megnyitni kívánt fájl sérült")));
        QCOMPARE(EntryNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QFile after(ClientBaseFileName());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        // The refused file stays where it is, unlike the base's own file, which is put aside when
        // it cannot be read.
        QVERIFY(QFile::exists(text));
    }

    // A file that deciphers but is no client base is refused as loading refuses it: the
    // damaged-file message, nothing merged, the base file unchanged.
    void importRefusesAForeignRoot_data()
    {
        QTest::addColumn<QString>("xml");
        // Both rows hold a well-formed person under the wrong root, so an import that looked only
        // at the children would take in "Idegen".
        QTest::newRow("foreign root") << QStringLiteral("<Foo><Személymutató><Név>Idegen</Név></Személymutató></Foo>");
        QTest::newRow("settings file") << QStringLiteral("<Tarvello><Személymutató><Név>Idegen</Név></Személymutató></Tarvello>");
    }
    void importRefusesAForeignRoot()
    {
        QFETCH(QString, xml);
        SaveEntryToClientBase(Person(QStringLiteral("A")));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("idegen.dat"));
        // Enciphered with the right key, so the refusal can come only from the root element and
        // not from failed deciphering.
        SaveEncipheredXML(IXMLDocument::LoadFromXML(xml), file, DataFileKey());
        const QByteArray before = [&] {
            QFile f(ClientBaseFileName());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        FMessages.Clear();
        ImportClientBase(file);
        // Exactly one message, so no report of success follows the refusal.
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().last().Text.startsWith(QStringLiteral("A megnyitni kívánt fájl sérült")));
        QCOMPARE(EntryNames(), QStringList{QStringLiteral("A")});
        QFile after(ClientBaseFileName());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }

    void unreadableFileIsPutAsideAndReported_data()
    {
        QTest::addColumn<QByteArray>("content"); // raw bytes, or enciphered XML after "xml:"
        // Written to the file as it stands, since it lacks the "xml:" prefix. The other two rows
        // are enciphered properly and fail by their root.
        QTest::newRow("damaged") << QByteArray(64, 'x');
        QTest::newRow("foreign root") << QByteArray("xml:<Foo><Személymutató/></Foo>");
        QTest::newRow("settings file") << QByteArray("xml:<Tarvello/>");
    }
    void unreadableFileIsPutAsideAndReported()
    {
        QFETCH(QByteArray, content);
        // There is a person in the base first, so the empty list after reloading shows that the
        // file was refused and a new base begun.
        SaveEntryToClientBase(Person(QStringLiteral("A")));
        const QString file = ClientBaseFileName();
        // mid(4) cuts off the four characters of "xml:", leaving the markup.
        if (content.startsWith("xml:")) {
            SaveEncipheredXML(IXMLDocument::LoadFromXML(QString::fromUtf8(content.mid(4))), file, DataFileKey());
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QFile original(file);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Read after the overwriting, so these are the unreadable bytes that the file put aside
        // must hold unchanged.
        const QByteArray bytes = original.readAll();
        original.close();
        FMessages.Clear();
        ReloadClientBase();
        QVERIFY(EntryNames().isEmpty());
        QCOMPARE(ClientBaseDocument().DocumentElement().NodeName(), QStringLiteral("Ügyféladatbázis"));
        QCOMPARE(FMessages.Messages().size(), 1);
        // Only the beginning of the name is fixed, so the file is found by pattern. One match is
        // expected, and the message must give its full name.
        const QStringList aside = QDir(ConfigFolder()).entryList({QStringLiteral("Cb-olvashatatlan-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(FMessages.Messages().at(0).Text.contains(aside.at(0)));
        QFile kept(QDir(ConfigFolder()).filePath(aside.at(0)));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
    }

    void completeness()
    {
        // The third value is empty and the fourth filled, and that is enough. In the next line a
        // single space in second place counts as missing, although the third is filled.
        QVERIFY(IsPersonDataComplete(QStringLiteral("N"), QStringLiteral("A"), QString(), QStringLiteral("Wien")));
        QVERIFY(!IsPersonDataComplete(QStringLiteral("N"), QStringLiteral(" "), QStringLiteral("Pécs"), QString()));
        // With the third value empty, "1" is enough only together with "AT"; the same call without
        // the last value is incomplete.
        QVERIFY(IsFirmDataComplete(QStringLiteral("F"), QStringLiteral("C"), QString(), QStringLiteral("1"), QStringLiteral("AT")));
        QVERIFY(!IsFirmDataComplete(QStringLiteral("F"), QStringLiteral("C"), QString(), QStringLiteral("1"), QString()));
    }

private:
    // Deletes its folder when the test object goes, so it has to live as long as all the tests.
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
};

// No widgets are used here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestClientBase)
#include "tst_ClientBase.moc"
