/*
 * Checks how the program options behave in the enciphered settings file and in the menu switches
 * that show them. A test changes the settings document in memory or calls a shell function, then
 * deciphers the file again to see what was really written. That separates functions that save by
 * themselves from changes that need SaveStoredSettings first. The settings document, the launcher
 * pointer and the error flashing state are shared by the whole process, so init and cleanup reset
 * them around each test and each data row.
 */
#include "ShellFakes.h"

#include "core/editor/Utv4Flasher.h"
#include "core/model/Cipher.h"
#include "core/model/StoredSettings.h"
#include "platform/rtl/Resources.h"
#include "shell/UProgramOptions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

using namespace tv;
using namespace tv::shell;

namespace {

IXMLNode Options(const IXMLDocument &Doc)
{
    return Doc.DocumentElement().ChildNodes().FindNode(QStringLiteral("ProgramBeállításai"));
}

QString Stored(const QString &Name)
{
    const IXMLDocument doc = LoadEncipheredXML(SettingsFileName(), DataFileKey());
    const IXMLNode options = Options(doc);
    if (options.IsNull())
        return QStringLiteral("<none>");
    const IXMLNode node = options.ChildNodes().FindNode(Name);
    return node.IsNull() ? QStringLiteral("<none>") : node.Text();
}

// Changes the document in memory and creates the missing elements on the way. Nothing reaches the
// file until SaveStoredSettings runs, so a test that goes on to call Stored must save first.
void SetOption(const QString &Name, const QString &Value)
{
    SettingsDocument()
        .DocumentElement()
        .ChildNodes()
        .GetOrCreate(QStringLiteral("ProgramBeállításai"))
        .ChildNodes()
        .GetOrCreate(Name)
        .SetText(Value);
}

} // namespace

class TestProgramOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FHome.isValid());
        // Test mode puts the data folders under $HOME/.qttest: keep them in the temporary folder.
        qputenv("HOME", QFile::encodeName(FHome.path()));
        QStandardPaths::setTestModeEnabled(true);
        // Stops the run if the settings folder is not inside the temporary home, because init
        // deletes folders and the tests overwrite settings there.
        QVERIFY(ConfigFolder().startsWith(FHome.path() + QLatin1Char('/')));
    }
    void init()
    {
        // The old document is finalized before its folder is deleted, and the new one is loaded
        // after that, so no row starts with options left by the row before it.
        FinalizeStoredSettings();
        QDir(FHome.filePath(QStringLiteral(".qttest"))).removeRecursively();
        QVERIFY(FProgram.isValid());
        LoadStoredSettings(FProgram.path());
        SetShellLauncher(&FLauncher);
        FLauncher.Opened.clear();
        SetErrorFlashing(false);
    }
    void cleanup()
    {
        // The launcher is a member of this object, so the global pointer to it is taken back
        // before the object can go away.
        SetShellLauncher(nullptr);
        SetErrorFlashing(false);
    }
    void cleanupTestCase() { FinalizeStoredSettings(); }

    void Defaults()
    {
        QAction autoUpdate, flashing, teaor;
        for (QAction *a : {&autoUpdate, &flashing, &teaor})
            a->setCheckable(true);
        // With no entry stored, automatic update counts as on and the other two switches as off.
        ShowAutoUpdateSetting(&autoUpdate);
        ShowPrintTEAORSetting(&teaor);
        ShowFlashingSetting(&flashing);
        QVERIFY(autoUpdate.isChecked());
        QVERIFY(!teaor.isChecked());
        QVERIFY(!flashing.isChecked());
        QCOMPARE(Stored(QStringLiteral("AutomatikusFrissítés")), QStringLiteral("<none>"));
        // Reading a default writes nothing: the options stay missing until a switch is stored.
        SaveStoredSettings();
        QCOMPARE(Stored(QStringLiteral("AutomatikusFrissítés")), QStringLiteral("<none>"));
        QCOMPARE(Stored(QStringLiteral("VillogóHibajelzés")), QStringLiteral("<none>"));
        QCOMPARE(Stored(QStringLiteral("TEÁORNyomtatásaSzerződésmintára")), QStringLiteral("<none>"));
        // There is no SaveStoredSettings between this call and the check of the file, so storing
        // the switch has to write the file itself. The stored word is "Kikapcsolva" because the
        // action was left unchecked above.
        StoreFlashingSetting(&flashing);
        QCOMPARE(Stored(QStringLiteral("VillogóHibajelzés")), QStringLiteral("Kikapcsolva"));
    }

    // Every reader leaves a settings document without options exactly as it was.
    void ReadingCreatesNothing_data()
    {
        QTest::addColumn<QString>("reader");
        for (const char *r : {"AutoUpdateEnabled", "ShowAutoUpdateSetting", "ShowFlashingSetting", "ShowPrintTEAORSetting",
                              "WelcomeWindowEnabled", "DataProtectionNoticeEnabled", "ReadUpdatedVersion",
                              "ReadUpdaterFilePath", "ReadUpdaterFileHash", "PendingInstallerIfAutoUpdate"})
            QTest::newRow(r) << QString::fromLatin1(r);
    }
    // Compares the whole XML text before and after one reader, so an added element shows up even
    // if it is empty. The row name selects the reader from a table.
    void ReadingCreatesNothing()
    {
        QFETCH(QString, reader);
        const QString before = SettingsDocument().XML();
        QAction item;
        item.setCheckable(true);
        // PendingInstallerIfAutoUpdate returns an empty path for an unchecked action, as
        // UpdaterValues shows. The action is checked here so that the empty result comes from the
        // missing setting and not from the switch.
        item.setChecked(true);
        const QHash<QString, std::function<void()>> readers = {
            {QStringLiteral("AutoUpdateEnabled"), [] { QVERIFY(AutoUpdateEnabled()); }},
            {QStringLiteral("ShowAutoUpdateSetting"), [&] { ShowAutoUpdateSetting(&item); }},
            {QStringLiteral("ShowFlashingSetting"), [&] { ShowFlashingSetting(&item); }},
            {QStringLiteral("ShowPrintTEAORSetting"), [&] { ShowPrintTEAORSetting(&item); }},
            {QStringLiteral("WelcomeWindowEnabled"), [] { QVERIFY(WelcomeWindowEnabled()); }},
            {QStringLiteral("DataProtectionNoticeEnabled"), [] { QVERIFY(DataProtectionNoticeEnabled()); }},
            {QStringLiteral("ReadUpdatedVersion"), [] { QVERIFY(ReadUpdatedVersion().isEmpty()); }},
            {QStringLiteral("ReadUpdaterFilePath"), [] { QVERIFY(ReadUpdaterFilePath().isEmpty()); }},
            {QStringLiteral("ReadUpdaterFileHash"), [] { QVERIFY(ReadUpdaterFileHash().isEmpty()); }},
            {QStringLiteral("PendingInstallerIfAutoUpdate"), [&] { QVERIFY(PendingInstallerIfAutoUpdate(&item).isEmpty()); }},
        };
        // A row name without an entry in the table yields an empty std::function, and calling that
        // throws. A new row therefore needs its lambda above.
        readers.value(reader)();
        QCOMPARE(SettingsDocument().XML(), before);
        QVERIFY(Options(SettingsDocument()).IsNull());
    }

    // Each switch has one exact word that moves it away from its default, and other text counts as
    // the default. Automatic update is off for "Kikapcsolva" alone, so "kikapcsolva" reads as on
    // and is saved as "Bekapcsolva". Flashing is on for "Bekapcsolva" alone, so "bekapcsolva"
    // reads as off and is saved as "Kikapcsolva".
    void ExactComparison_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("auto off") << QStringLiteral("AutomatikusFrissítés") << QStringLiteral("Kikapcsolva") << false
                                  << QStringLiteral("Kikapcsolva");
        QTest::newRow("auto lower case") << QStringLiteral("AutomatikusFrissítés") << QStringLiteral("kikapcsolva") << true
                                         << QStringLiteral("Bekapcsolva");
        // The entry exists here but has no text. It is rewritten as "Bekapcsolva", whereas a
        // missing entry stays missing, as Defaults checks.
        QTest::newRow("auto empty") << QStringLiteral("AutomatikusFrissítés") << QString() << true << QStringLiteral("Bekapcsolva");
        QTest::newRow("flash on") << QStringLiteral("VillogóHibajelzés") << QStringLiteral("Bekapcsolva") << true
                                  << QStringLiteral("Bekapcsolva");
        QTest::newRow("flash lower case") << QStringLiteral("VillogóHibajelzés") << QStringLiteral("bekapcsolva") << false
                                          << QStringLiteral("Kikapcsolva");
        QTest::newRow("teáor on") << QStringLiteral("TEÁORNyomtatásaSzerződésmintára") << QStringLiteral("Bekapcsolva") << true
                                  << QStringLiteral("Bekapcsolva");
    }
    void ExactComparison()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, checked);
        QFETCH(QString, normalised);
        SetOption(name, value);
        QAction item;
        item.setCheckable(true);
        // Starting from the opposite state means the comparison can pass only if the reader really
        // sets the action.
        item.setChecked(!checked);
        if (name == QStringLiteral("AutomatikusFrissítés"))
            ShowAutoUpdateSetting(&item);
        else if (name == QStringLiteral("VillogóHibajelzés"))
            ShowFlashingSetting(&item);
        else
            ShowPrintTEAORSetting(&item);
        QCOMPARE(item.isChecked(), checked);
        SaveStoredSettings();
        QCOMPARE(Stored(name), normalised);
    }

    void HiddenMarks()
    {
        QVERIFY(WelcomeWindowEnabled());
        QVERIFY(DataProtectionNoticeEnabled());
        SaveStoredSettings();
        QCOMPARE(Stored(QStringLiteral("ÜdvözlőAblakRejtése")), QStringLiteral("<none>"));
        // Asks for more than the line above: not just the entry but the whole options element must
        // be missing from the saved file.
        QVERIFY(Options(LoadEncipheredXML(SettingsFileName(), DataFileKey())).IsNull());
        HideWelcomeWindow();
        QVERIFY(!WelcomeWindowEnabled());
        QVERIFY(DataProtectionNoticeEnabled());
        HideDataProtectionNotice();
        QVERIFY(!DataProtectionNoticeEnabled());
        SaveStoredSettings();
        QCOMPARE(Stored(QStringLiteral("ÜdvözlőAblakRejtése")), QString());
    }

    void FlashingClickSavesAndFlashes()
    {
        QAction item;
        item.setCheckable(true);
        ShowFlashingSetting(&item);
        SaveStoredSettings();
        // Qt toggles a checkable action before its handler runs, so the test sets the new state
        // first and then calls the handler.
        item.setChecked(true);
        FlashingSettingClicked(&item);
        // The last explicit save was before the click, so the handler must have written the file
        // itself.
        QCOMPARE(Stored(QStringLiteral("VillogóHibajelzés")), QStringLiteral("Bekapcsolva"));
        QVERIFY(Flasher()->FlashingEnabled());
    }

    void UpdaterValues()
    {
        StoreUpdaterSettings(QStringLiteral("4.27.0.0"), QStringLiteral("/u/Tarvello-4.27.exe"), QStringLiteral("ABCD"));
        QCOMPARE(Stored(QStringLiteral("FrissítőFájlHelye")), QStringLiteral("/u/Tarvello-4.27.exe"));
        QCOMPARE(ReadUpdatedVersion(), QStringLiteral("4.27.0.0"));
        QCOMPARE(ReadUpdaterFileHash(), QStringLiteral("ABCD"));
        QAction item;
        item.setCheckable(true);
        // The path is stored, but an unchecked switch holds it back. The same call returns it once
        // the action is checked, although the test creates no file at that path.
        QCOMPARE(PendingInstallerIfAutoUpdate(&item), QString());
        item.setChecked(true);
        QCOMPARE(PendingInstallerIfAutoUpdate(&item), QStringLiteral("/u/Tarvello-4.27.exe"));
    }

    void Manual()
    {
        const QString folder = ConfigFolder();
        const QString page = folder + QStringLiteral("Tarvello.html");
        {
            // The inner block closes the file before OpenUserManual has to delete it.
            QFile old(folder + QStringLiteral("Help.doc"));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        OpenUserManual();
        QVERIFY(!QFile::exists(folder + QStringLiteral("Help.doc")));
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), LoadResource(QStringLiteral("TARVELLO_HELP")));
        f.close();
        // The list must hold exactly one address, in fully encoded form, since the recorded text
        // is compared character by character.
        QCOMPARE(FLauncher.Opened, QStringList{QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)});
        // With the page gone, a second call has to write it again.
        QVERIFY(QFile::remove(page));
        OpenUserManual();
        QVERIFY(QFile::exists(page));
    }

private:
    QTemporaryDir FHome;
    QTemporaryDir FProgram;
    test::TRecordingLauncher FLauncher;
};

// The tests create QAction objects, which belong to the GUI classes, so a guiless application
// object would not do.
QTEST_MAIN(TestProgramOptions)
#include "tst_UProgramOptions.moc"
