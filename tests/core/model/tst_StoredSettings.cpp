/*
 * Exercises the life of the enciphered settings file: first creation, loading, upgrading, saving,
 * and setting aside a file that cannot be used. The settings are held in state shared by the whole
 * process, so init() drops that state and empties the folders before a test or data row starts.
 * All paths lie under a temporary home folder, which initTestCase() has to put in place before the
 * first folder is asked for. Tests prepare a file on disk, call LoadStoredSettings, then compare
 * the document in memory with what ReadSettingsFile finds on disk.
 */
#include "core/model/StoredSettings.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace tv;
using tv::test::ReadFile;

namespace {

void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Put together here rather than taken from SettingsFileName(), so that firstStartCreatesSettings
// can compare the two.
QString SettingsFile()
{
    return ConfigFolder() + QStringLiteral("Tarvello.dat");
}

// Deciphers the file itself and leaves the document in memory alone, so a test can tell what was
// saved from what was only changed.
IXMLDocument ReadSettingsFile(const QString &name = SettingsFile())
{
    return LoadEncipheredXML(name, DataFileKey());
}

// A settings file written with this installation's key, its root marked with Origin.
void WriteSettings(const QString &name, const QString &origin)
{
    IXMLDocument doc = IXMLDocument::Create();
    doc.AddChild(QStringLiteral("Tarvello")).SetAttribute(QStringLiteral("Eredet"), origin);
    SaveEncipheredXML(doc, name, DataFileKey());
}

// Looks among direct children only. A name that is not there gives a null node, which the tests
// ask about with IsNull().
IXMLNode Child(const IXMLNode &parent, const QString &name)
{
    return parent.ChildNodes().FindNode(name);
}

} // namespace

class TestStoredSettings final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FHome.isValid());
        // Test mode puts the data folders under $HOME/.qttest: keep them in the temporary folder.
        qputenv("HOME", QFile::encodeName(FHome.path()));
        QStandardPaths::setTestModeEnabled(true);
        // When this fails, Qt Test runs none of the test functions, so neither init() nor a test
        // can delete or write anything in the user's real folders.
        QVERIFY(ConfigFolder().startsWith(FHome.path() + QLatin1Char('/')));
    }

    // Runs before each test function and again before each data row. The program folder lies
    // outside .qttest, so it is removed separately and then made anew, empty, because tests write
    // into it or hand it to LoadStoredSettings.
    void init()
    {
        FinalizeStoredSettings();
        QDir(FHome.filePath(QStringLiteral(".qttest"))).removeRecursively();
        QDir(ProgramFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(ProgramFolder()));
    }

    void cleanupTestCase() { FinalizeStoredSettings(); }

    void folders()
    {
        const QString common = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/');
        QCOMPARE(CommonAppDataFolder(), common);
        QCOMPARE(ConfigFolder(), common + QStringLiteral("VEXA/Tarvello/4.0/"));
        // The version is part of the configuration path but not of the update path. The folders
        // end in a slash, so file names are appended to them directly.
        QCOMPARE(UpdateFolder(), common + QStringLiteral("VEXA/Tarvello/Update/"));
        QVERIFY(QFileInfo(UpdateFolder()).isDir());
        QCOMPARE(MRUFileName(), ConfigFolder() + QStringLiteral("TarvelloMRU.ini"));
    }

    void folderFailures_data()
    {
        // An empty blocker puts the file in place of the common data folder itself. The number in
        // the next column picks the function to call: 0 common, 1 configuration, 2 update.
        QTest::addColumn<QString>("blocker"); // a file where a folder has to be
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("common") << QString() << 0 << QStringLiteral("Az alkalmazások közös adatkönyvtára elérhetetlen.");
        QTest::newRow("config") << QStringLiteral("VEXA") << 1
                                << QStringLiteral("Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni.");
        QTest::newRow("update") << QStringLiteral("VEXA/Tarvello/Update") << 2
                                << QStringLiteral("Az alkalmazás frissítési könyvtárát nem lehet létrehozni.");
    }
    void folderFailures()
    {
        QFETCH(QString, blocker);
        QFETCH(int, folder);
        QFETCH(QString, message);
        const QString common = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString path = blocker.isEmpty() ? common : common + QLatin1Char('/') + blocker;
        // Only the parent of the blocked path is made. For "VEXA/Tarvello/Update" the first two
        // folders exist and Update is a plain file, so creating the folder of that name has to
        // fail.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        WriteFile(path, "x");
        try {
            folder == 0 ? CommonAppDataFolder() : folder == 1 ? ConfigFolder() : UpdateFolder();
            QFAIL("no error");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), message);
        }
    }

    void firstStartCreatesSettings()
    {
        const TSettingsLoadResult result = LoadStoredSettings(ProgramFolder());
        QVERIFY(result.MovedAsideTo.isEmpty());
        QCOMPARE(SettingsFileName(), SettingsFile());
        QCOMPARE(ReadFile(DataFileKeyFileName()).size(), 16);

        const IXMLDocument file = ReadSettingsFile();
        const IXMLNode root = file.DocumentElement();
        QCOMPARE(root.NodeName(), QStringLiteral("Tarvello"));
        QCOMPARE(root.Attribute(QStringLiteral("Verzió")), QStringLiteral(TARVELLO_PROGRAM_VERSION));
        // New settings carry the upgrade record from the start, so the upgrade of 2018 is not
        // applied to them later.
        QVERIFY(!Child(Child(root, QStringLiteral("SettingsUpgrades")), QStringLiteral("Upgrade20180905")).IsNull());
        QVERIFY(!SettingsChanged());
    }

    void savesOnlyWhenChanged()
    {
        LoadStoredSettings(ProgramFolder());
        const QByteArray created = ReadFile(SettingsFile());
        SaveStoredSettings();
        SaveStoredSettings();
        QCOMPARE(ReadFile(SettingsFile()), created); // a write would bring a fresh header block

        // The change is made through the node alone, without telling the settings about it;
        // SettingsChanged() has to notice it by itself.
        SettingsDocument().DocumentElement().AddChild(QStringLiteral("ProgramBeállításai"));
        QVERIFY(SettingsChanged());
        SaveStoredSettings();
        const QByteArray changed = ReadFile(SettingsFile());
        QVERIFY(changed != created);
        SaveStoredSettings();
        QCOMPARE(ReadFile(SettingsFile()), changed);
    }

    void personNameSurvivesSaveAndReload()
    {
        const QString name = QStringLiteral("Őrsi Ágnes Škoda Łukasz");
        LoadStoredSettings(ProgramFolder());
        SettingsDocument().DocumentElement().ChildNodes().GetOrCreate(QStringLiteral("Ügyvédek")).AddChild(QStringLiteral("Ügyvéd"))
            .AddChild(QStringLiteral("Név")).SetText(name);
        SaveStoredSettings();
        // The document in memory is dropped before the second load, so the name can only come back
        // from the file.
        ReleaseStoredSettings();

        QVERIFY(LoadStoredSettings(ProgramFolder()).MovedAsideTo.isEmpty());
        const IXMLNode profile = Child(Child(SettingsDocument().DocumentElement(), QStringLiteral("Ügyvédek")),
                                       QStringLiteral("Ügyvéd"));
        QCOMPARE(Child(profile, QStringLiteral("Név")).Text(), name);
    }

    void oldFileBesideProgram_data()
    {
        QTest::addColumn<bool>("inConfigFolder");
        QTest::addColumn<bool>("readOnlyProgramFolder");
        QTest::addColumn<QString>("used");
        QTest::addColumn<bool>("oldStays");
        // A file in the configuration folder wins, and the old one is then left alone. Otherwise
        // the old file is taken over and removed, or just copied when its folder cannot be
        // written.
        QTest::newRow("only beside the program") << false << false << QStringLiteral("program") << false;
        QTest::newRow("both") << true << false << QStringLiteral("config") << true;
        QTest::newRow("read-only program folder") << false << true << QStringLiteral("program") << true;
    }
    void oldFileBesideProgram()
    {
        QFETCH(bool, inConfigFolder);
        QFETCH(bool, readOnlyProgramFolder);
        QFETCH(QString, used);
        QFETCH(bool, oldStays);
        if (readOnlyProgramFolder && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        const QString old = QDir(ProgramFolder()).filePath(QStringLiteral("Tarvello.dat"));
        WriteSettings(old, QStringLiteral("program"));
        if (inConfigFolder)
            WriteSettings(SettingsFile(), QStringLiteral("config"));
        if (readOnlyProgramFolder)
            QFile::setPermissions(ProgramFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

        LoadStoredSettings(ProgramFolder());
        // Write permission comes back before the first check: a failed check returns at once, and
        // init() could not empty a read-only folder for the next test.
        QFile::setPermissions(ProgramFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(SettingsDocument().DocumentElement().Attribute(QStringLiteral("Eredet")), used);
        // The settings taken over must also be on disk in the configuration folder by now, without
        // a call to SaveStoredSettings().
        QCOMPARE(ReadSettingsFile().DocumentElement().Attribute(QStringLiteral("Eredet")), used);
        QCOMPARE(QFileInfo::exists(old), oldStays);
    }

    void profileOf2018IsUpgraded()
    {
        // Written by an earlier version: declared ISO-8859-2, bytes in Windows-1250.
        QVERIFY(QFile::copy(test::DataPath(QStringLiteral("settings/test.key")), DataFileKeyFileName()));
        // QFile::copy does not overwrite, so it relies on the folder emptied by init(). Key and
        // settings both have to be there before the load, as the file opens only with the key it
        // was written with.
        QVERIFY(QFile::copy(test::DataPath(QStringLiteral("settings/tarvello-2018.dat")), SettingsFile()));
        QVERIFY(LoadStoredSettings(ProgramFolder()).MovedAsideTo.isEmpty());

        const IXMLNode root = SettingsDocument().DocumentElement();
        IXMLNode profile = Child(Child(root, QStringLiteral("Ügyvédek")), QStringLiteral("Ügyvéd"));
        QCOMPARE(Child(profile, QStringLiteral("Név")).Text(), QStringLiteral("Dr. Őrsi Ágnes Škoda Łukasz"));
        // The upgrade drops Kamara and Belépés and leaves the number 1234 in KamaraiAzonosítóSzám,
        // which has to be the last child of the profile.
        QCOMPARE(profile.ChildNodes().Last().NodeName(), QStringLiteral("KamaraiAzonosítóSzám"));
        QCOMPARE(profile.ChildNodes().Last().Text(), QStringLiteral("1234"));
        QVERIFY(Child(profile, QStringLiteral("Kamara")).IsNull());
        QVERIFY(Child(profile, QStringLiteral("Belépés")).IsNull());
        QVERIFY(!Child(Child(root, QStringLiteral("SettingsUpgrades")), QStringLiteral("Upgrade20180905")).IsNull());

        // Once saved, the upgrade is recorded and does not run again.
        profile.AddChild(QStringLiteral("Kamara"));
        SaveStoredSettings();
        ReleaseStoredSettings();
        LoadStoredSettings(ProgramFolder());
        profile = Child(Child(SettingsDocument().DocumentElement(), QStringLiteral("Ügyvédek")), QStringLiteral("Ügyvéd"));
        // The element added back serves as a probe: a second run of the upgrade would remove it,
        // as the first run did.
        QVERIFY(!Child(profile, QStringLiteral("Kamara")).IsNull());
        QCOMPARE(Child(profile, QStringLiteral("KamaraiAzonosítóSzám")).Text(), QStringLiteral("1234"));
    }

    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("another key") << 0;
        QTest::newRow("damaged") << 1;
        QTest::newRow("not settings") << 2;
    }
    void unreadableFileIsSetAside()
    {
        QFETCH(int, kind);
        IXMLDocument doc = IXMLDocument::Create();
        doc.AddChild(kind == 2 ? QStringLiteral("Ügyfelek") : QStringLiteral("Tarvello"));
        // Kind 0 is a proper file under a foreign key, and kind 2 opens with the right key but has
        // another root element. Kind 1 starts out correct and is cut short afterwards.
        SaveEncipheredXML(doc, SettingsFile(), kind == 0 ? TDataFileKey::Generate() : DataFileKey());
        // Twenty bytes hold the 16-byte header and four more, less than one full block.
        if (kind == 1)
            WriteFile(SettingsFile(), ReadFile(SettingsFile()).left(20));
        // Read after the damage is done, because the file set aside must have exactly these bytes.
        const QByteArray original = ReadFile(SettingsFile());

        const TSettingsLoadResult result = LoadStoredSettings(ProgramFolder());
        QVERIFY(!result.MovedAsideTo.isEmpty());
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(QFileInfo(result.MovedAsideTo).absolutePath() + QLatin1Char('/'), ConfigFolder());
        QCOMPARE(ReadFile(result.MovedAsideTo), original);
        QCOMPARE(ReadSettingsFile().DocumentElement().NodeName(), QStringLiteral("Tarvello"));
        QCOMPARE(SettingsDocument().DocumentElement().NodeName(), QStringLiteral("Tarvello"));
        QCOMPARE(QDir(ConfigFolder()).entryList(QDir::Files).size(), 3); // settings, key, the one set aside

        // A second unreadable file does not take the first one's name.
        WriteFile(SettingsFile(), original);
        // The contents are the same as the first time, so only the choice of a free name keeps the
        // earlier file from being overwritten.
        const QString second = LoadStoredSettings(ProgramFolder()).MovedAsideTo;
        QVERIFY(!second.isEmpty() && second != result.MovedAsideTo);
        QCOMPARE(ReadFile(result.MovedAsideTo), original);
    }

    // An entry its reader cannot take (an element where a value belongs, text beside
    // elements) makes the file unreadable: it is set aside at load, as a damaged file is,
    // instead of stopping the program when the entry is read. A value split by a comment
    // is a value.
    void unreadableEntryIsSetAside_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("setAside");
        // With the upgrade already recorded, the rows test the reading of entries alone and the
        // upgrade does not touch them.
        const QString upgraded = QStringLiteral("<SettingsUpgrades><Upgrade20180905/></SettingsUpgrades>");
        QTest::newRow("name holds an element")
            << upgraded + QStringLiteral("<Ügyvédek><Ügyvéd><Neve>Dr. Kiss<b/></Neve></Ügyvéd></Ügyvédek>") << true;
        QTest::newRow("name is an element only")
            << upgraded + QStringLiteral("<Ügyvédek><Ügyvéd><Neve><b/></Neve></Ügyvéd></Ügyvédek>") << true;
        QTest::newRow("office field holds an element")
            << upgraded
                   + QStringLiteral("<Ügyvédek><Ügyvéd><IrodaCíme><Város><x/></Város></IrodaCíme></Ügyvéd></Ügyvédek>")
            << true;
        QTest::newRow("text beside elements") << upgraded + QStringLiteral("szöveg<Ügyvédek/>") << true;
        QTest::newRow("name with a comment")
            << upgraded + QStringLiteral("<Ügyvédek><Ügyvéd><Neve>Dr.<!--m--> Kiss</Neve></Ügyvéd></Ügyvédek>")
            << false;
    }
    void unreadableEntryIsSetAside()
    {
        QFETCH(QString, root);
        QFETCH(bool, setAside);
        const IXMLDocument doc =
            IXMLDocument::LoadFromXML(QStringLiteral("<Tarvello>") + root + QStringLiteral("</Tarvello>"));
        SaveEncipheredXML(doc, SettingsFile(), DataFileKey());
        const TSettingsLoadResult result = LoadStoredSettings(ProgramFolder());
        QCOMPARE(!result.MovedAsideTo.isEmpty(), setAside);
        const IXMLNode lawyers = SettingsDocument().DocumentElement().ChildNodes().FindNode(QStringLiteral("Ügyvédek"));
        if (setAside) {
            QVERIFY(result.Reason.contains(QStringLiteral("nem olvasható")));
            // New settings may lack the element or have it empty; either way nothing of the
            // unreadable entry has come across.
            QVERIFY(!lawyers || !lawyers.HasChildNodes());
        } else {
            // The first child of the first lawyer is Neve. Its text joins the parts on both sides
            // of the comment, "Dr." and " Kiss".
            QCOMPARE(lawyers.FirstChild().FirstChild().Text(), QStringLiteral("Dr. Kiss"));
        }
    }

    void failedSaveKeepsPreviousFile()
    {
        LoadStoredSettings(ProgramFolder());
        const QByteArray before = ReadFile(SettingsFile());
        SettingsDocument().DocumentElement().AddChild(QStringLiteral("ProgramBeállításai"));

        // Writes beyond 16 bytes fail, as on a full disk.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Crossing the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error instead, and the save can report it.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered: an ordinary process may raise it again up to the hard
        // limit, but could not restore a lowered hard limit.
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The outcome is just noted here and checked later, because a check failing at this point
        // would return with the limit still in force for the whole process.
        bool failed = false;
        try {
            SaveStoredSettings();
        } catch (const Exception &) {
            failed = true;
        }
        // The limit goes back first, while the signal is still ignored; in the other order a write
        // in between could end the process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(failed);
        QCOMPARE(ReadFile(SettingsFile()), before);
        QCOMPARE(QDir(ConfigFolder()).entryList(QDir::Files).size(), 2); // no temporary left behind
        // A failed save must not count as done, or the next call would find nothing to write and
        // the change would be lost.
        QVERIFY(SettingsChanged());
        SaveStoredSettings();
        QVERIFY(!Child(ReadSettingsFile().DocumentElement(), QStringLiteral("ProgramBeállításai")).IsNull());
    }

private:
    // Lies beside .qttest, not inside it, so the old settings file and the current one are kept
    // apart.
    QString ProgramFolder() const { return FHome.filePath(QStringLiteral("program")); }

    QTemporaryDir FHome;
};

QTEST_GUILESS_MAIN(TestStoredSettings)
#include "tst_StoredSettings.moc"
