/*
 * Checks the recent-files list in memory, in an ini file, in a plain text file and in a real
 * QMenu. Qt Test runs a table-driven slot once per row of its matching _data slot. Tests that
 * store a list do so in a QTemporaryDir that goes when the test function returns, and the ini
 * tests compare raw bytes, so line ends and section spelling count. Every test builds its own
 * TMRUFiles, so no state passes from one to the next.
 */
#include "shell/MRUfiles.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tv::shell;

namespace {

// Flattens a menu into strings so that one comparison covers order, separators and captions. The
// text is taken raw, with its & mnemonics.
QStringList Captions(const QMenu &Menu)
{
    QStringList out;
    for (const QAction *a : Menu.actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Opened without QIODevice::Text, so \r\n comes back untouched. A file that cannot be opened reads
// as empty.
QByteArray ReadAll(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file closes as f leaves scope, so the bytes are on disk before the caller hands the path to
// a loader.
void Write(const QString &Path, const QByteArray &Bytes)
{
    QFile f(Path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

} // namespace

class TestMRUFiles : public QObject
{
    Q_OBJECT

private slots:
    void List_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("files");
        const QString a = QStringLiteral("/d/a.xml"), b = QStringLiteral("/d/b.xml"), c = QStringLiteral("/d/c.xml");
        // After a, b, c the list is c, b, a; the second a is moved, not doubled, giving a, c, b.
        QTest::newRow("re-added moves to the top") << QStringList{a, b, c, a} << QStringList{a, c, b};
        // Names are compared case-sensitively, so both stay, newest first.
        QTest::newRow("case makes two files")
            << QStringList{QStringLiteral("/d/Kft.xml"), QStringLiteral("/d/kft.xml")}
            << QStringList{QStringLiteral("/d/kft.xml"), QStringLiteral("/d/Kft.xml")};
        QTest::newRow("empty name adds nothing") << QStringList{a, QString()} << QStringList{a};
        QStringList ten, kept;
        // /d/1.xml to /d/10.xml go in, in that order; nine places leave 10 down to 2, and 1 falls
        // off the end.
        for (int i = 1; i <= 10; ++i)
            ten.append(QStringLiteral("/d/%1.xml").arg(i));
        for (int i = 10; i >= 2; --i)
            kept.append(QStringLiteral("/d/%1.xml").arg(i));
        QTest::newRow("a tenth drops the oldest") << ten << kept;
    }
    void List()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, files);
        TMRUFiles mru;
        for (const QString &name : added)
            mru.Add(name);
        QCOMPARE(mru.Files(), files);
    }

    void RenameAndRemove()
    {
        TMRUFiles mru;
        mru.Add(QStringLiteral("/d/a.xml"));
        mru.Add(QStringLiteral("/d/b.xml"));
        // The old name differs in case, so nothing matches: the list stays as it was and the new
        // name is not added.
        mru.Rename(QStringLiteral("/d/A.xml"), QStringLiteral("/d/x.xml"));
        QCOMPARE(mru.Files(), (QStringList{QStringLiteral("/d/b.xml"), QStringLiteral("/d/a.xml")}));
        // A rename keeps the place of the entry: x.xml stands second, where a.xml was, instead of
        // moving to the top.
        mru.Rename(QStringLiteral("/d/a.xml"), QStringLiteral("/d/x.xml"));
        QCOMPARE(mru.Files(), (QStringList{QStringLiteral("/d/b.xml"), QStringLiteral("/d/x.xml")}));
        mru.Remove(QStringLiteral("/d/b.xml"));
        QCOMPARE(mru.Files(), QStringList{QStringLiteral("/d/x.xml")});
    }

    void IniFile_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QByteArray>("written");
        // Reading stops at the missing File3, so File4 is not loaded, and the save then drops its
        // line.
        QTest::newRow("gap ends the list")
            << QByteArray("[MRU]\r\nFile1=/d/1.xml\r\nFile2=/d/2.xml\r\nFile4=/d/4.xml\r\n")
            << QStringList{QStringLiteral("/d/1.xml"), QStringLiteral("/d/2.xml")}
            << QByteArray("[MRU]\r\nFile1=/d/1.xml\r\nFile2=/d/2.xml\r\n");
        // Lines that belong to no section survive the save; only their ends become \r\n, and an
        // empty [MRU] section is appended.
        QTest::newRow("garbage") << QByteArray("\x01\x02zz\n=\n[[") << QStringList{} << QByteArray("\x01\x02zz\r\n=\r\n[[\r\n[MRU]\r\n");
        // The section is found as [mru] but written back as [MRU], the spelling passed to
        // SaveToIni(), and it keeps its place between the two others.
        QTest::newRow("other sections kept, accents in UTF-8")
            << QByteArray("[Egyéb]\nx=1\n[mru]\nFile1=/d/\xc5\x91.xml\n[Más]\ny=2\n")
            << QStringList{QStringLiteral("/d/ő.xml")}
            << QByteArray("[Egyéb]\r\nx=1\r\n[MRU]\r\nFile1=/d/\xc5\x91.xml\r\n[Más]\r\ny=2\r\n");
    }
    void IniFile()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, loaded);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TarvelloMRU.ini"));
        Write(path, stored);
        TMRUFiles mru;
        mru.LoadFromIni(path, QStringLiteral("MRU"));
        QCOMPARE(mru.Files(), loaded);
        // Saved over the file it was loaded from, since SaveToIni() has to merge its section into
        // what is already there.
        mru.SaveToIni(path, QStringLiteral("MRU"));
        QCOMPARE(ReadAll(path), written);
    }

    void TenthKeepsNineKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TarvelloMRU.ini"));
        TMRUFiles mru;
        for (int i = 1; i <= 10; ++i)
            mru.Add(QStringLiteral("/d/%1.xml").arg(i));
        mru.SaveToIni(path, QStringLiteral("MRU"));
        TMRUFiles back;
        back.LoadFromIni(path, QStringLiteral("MRU"));
        QCOMPARE(back.Files().size(), 9);
        QCOMPARE(back.Files().last(), QStringLiteral("/d/2.xml"));
        // The path /d/10.xml is in the file, so the search is for the key name and not for the
        // bare number.
        QVERIFY(!ReadAll(path).contains("File10"));
    }

    void MissingFile()
    {
        TMRUFiles mru;
        // The entry added first shows that loading from a missing file empties the list rather
        // than leaving it alone.
        mru.Add(QStringLiteral("/d/a.xml"));
        mru.LoadFromIni(QStringLiteral("/nonexistent/TarvelloMRU.ini"), QStringLiteral("MRU"));
        QVERIFY(mru.Files().isEmpty());
    }

    void PlainText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        TMRUFiles mru;
        mru.Add(QStringLiteral("/d/a.xml"));
        mru.Add(QStringLiteral("/d/ő.xml"));
        mru.SaveToFile(path);
        TMRUFiles back;
        // The old entry must be gone after the load: LoadFromFile() replaces the list and does not
        // append to it.
        back.Add(QStringLiteral("/d/old.xml"));
        back.LoadFromFile(path);
        QCOMPARE(back.Files(), mru.Files());
    }

    void Menu()
    {
        QMenu file;
        QAction *before = file.addAction(QStringLiteral("Megnyitás"));
        QMenu *reopen = file.addMenu(QStringLiteral("Újranyitás..."));
        QAction *n7 = reopen->addSeparator();
        TMRUFiles mru;
        // n7 is the anchor: the file entries are placed after it, and while the list is empty
        // nothing is added.
        mru.SetMenuItem(reopen, n7);
        QCOMPARE(Captions(*reopen), QStringList{QStringLiteral("-")});
        mru.Add(QStringLiteral("/d/a&b.xml"));
        mru.Add(QStringLiteral("/d/Kft.xml"));
        mru.Add(QStringLiteral("/d/kft.xml"));
        // The first "-" is n7 and the second comes with the entries, so entry 1 is at index 2. An
        // & in a name is doubled to be shown as itself, while the one before the number marks the
        // shortcut key.
        QCOMPARE(Captions(*reopen), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("&1 /d/kft.xml"),
                                                 QStringLiteral("&2 /d/Kft.xml"), QStringLiteral("&3 /d/a&&b.xml")}));
        QCOMPARE(reopen->actions().at(4)->statusTip(), QStringLiteral("/d/a&b.xml megnyitása"));
        // Changing the caption style rewrites the entries already in the menu; nothing has to be
        // added again.
        mru.SetFullPath(false);
        QCOMPARE(reopen->actions().at(2)->text(), QStringLiteral("&1 kft.xml"));
        mru.SetNumbered(false);
        QCOMPARE(reopen->actions().at(2)->text(), QStringLiteral("kft.xml"));

        QStringList opened;
        mru.OnClick = [&](TMRUFiles *, const QString &name) { opened.append(name); };
        // Index 3 is the second entry. Its caption is only the file name by now, yet OnClick still
        // receives the full path.
        reopen->actions().at(3)->trigger();
        QCOMPARE(opened, QStringList{QStringLiteral("/d/Kft.xml")});

        // An emptied list takes its entries and its own separator out of the menu and leaves the
        // anchor.
        mru.LoadFromIni(QStringLiteral("/nonexistent"), QStringLiteral("MRU"));
        QCOMPARE(reopen->actions(), QList<QAction *>{n7});
        QCOMPARE(file.actions().first(), before);
    }
};

QTEST_MAIN(TestMRUFiles)
#include "tst_MRUfiles.moc"
