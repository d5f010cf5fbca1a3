// The full fixtures under tests/data/request/full are what the generator makes now, byte
// for byte, so that they follow the model instead of rotting. After a change to the model
// that is meant to change them, write them again: TV_WRITE_FULL=<tests/data/request/full>
// ./test_fullfixtures (the test then writes and passes).
#include "FullRequests.h"
#include "TestSupport.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "platform/rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::test;
using namespace Qt::StringLiterals;

// Generates the requests anew, saves them and compares the bytes with the stored fixtures. FDir
// receives the output unless TV_WRITE_FULL names another directory.
class TestFullFixtures final : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    void initTestCase()
    {
        // Set before StartUp, so that standard paths looked up from there on lead to Qt's test
        // locations.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
        LoadAllCodeLists();
    }
    void cleanupTestCase() { ShutDown(); }

    void sameFixtures_data()
    {
        QTest::addColumn<int>("index");
        const QList<TFullRequestKind> kinds = FullRequestKinds();
        // Pins the number of kinds: adding or dropping one fails here until the count is changed
        // as well. The rows carry only the index, and sameFixtures fetches the kind again from the
        // same list.
        QCOMPARE(kinds.size(), 45);
        for (int i = 0; i < kinds.size(); ++i)
            QTest::newRow(qPrintable(kinds[i].Name)) << i;
    }
    void sameFixtures()
    {
        QFETCH(int, index);
        const TFullRequestKind kind = FullRequestKinds()[index];
        const QString out = qEnvironmentVariable("TV_WRITE_FULL");
        const QString path = (out.isEmpty() ? FDir.path() : out) + u'/' + kind.Name + u".xml"_s;
        QDir().mkpath(QFileInfo(path).path());
        QStringList open;
        try {
            auto f = FullRequest(kind);
            SaveFullRequest(*f, path);
            // Reopens the file just saved and lists its open states. The lines are only printed
            // and do not affect the comparison, but an exception while reopening fails the row.
            if (qEnvironmentVariableIsSet("TV_FULL_STATES"))
                open = OpenStates(*OpenRequest(path));
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
        if (qEnvironmentVariableIsSet("TV_FULL_STATES"))
            for (const QString &line : std::as_const(open))
                qInfo("%s", qPrintable(line));
        // In write mode the saved file is itself the new fixture, so there is nothing to compare.
        if (!out.isEmpty())
            return;
        const QByteArray made = ReadFile(path);
        const QByteArray kept = ReadFile(DataPath(u"request/full/"_s + kind.Name + u".xml"_s));
        // Checked first, so that an absent or empty fixture is reported as missing and not as a
        // difference in bytes.
        QVERIFY2(!kept.isEmpty(), "the fixture is missing");
        QVERIFY(made == kept);
    }

    // Follows the same steps as sameFixtures, including both environment variables, for a single
    // request that RepresentativesRequest builds instead of a listed kind.
    void sameRepresentatives()
    {
        const QString out = qEnvironmentVariable("TV_WRITE_FULL");
        const QString path = (out.isEmpty() ? FDir.path() : out) + u"/change-07-representatives.xml"_s;
        try {
            auto f = RepresentativesRequest();
            SaveFullRequest(*f, path);
            if (qEnvironmentVariableIsSet("TV_FULL_STATES"))
                for (const QString &line : OpenStates(*OpenRequest(path)))
                    qInfo("%s", qPrintable(line));
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
        if (!out.isEmpty())
            return;
        const QByteArray kept = ReadFile(DataPath(u"request/full/change-07-representatives.xml"_s));
        QVERIFY2(!kept.isEmpty(), "the fixture is missing");
        QVERIFY(ReadFile(path) == kept);
    }
};

QTEST_GUILESS_MAIN(TestFullFixtures)
#include "tst_FullFixtures.moc"
