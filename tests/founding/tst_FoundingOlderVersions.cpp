/*
 * Opens stored founding documents of several program versions and checks what the upgrade chain
 * makes of them. The data function turns each XML file in the fixture folder into a row holding
 * its path, whether a rewrite is expected and the expected findings. The test then opens the file,
 * compares flags, state and findings, saves it to a temporary folder and opens it again, where the
 * chain must have nothing left to change.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/model/Utv4Document.h"
#include "core/model/Utv4XMLCleaner.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

namespace {

// The innermost handlers in error or warning, by element path, with their messages.
QStringList Findings(TtvDocument *Doc)
{
    QList<TtvNodeHandler *> found;
    for (TtvNodeHandler *h : Doc->RegisteredNodes())
        if (h->XMLNode() && h->DisplaysStatus() && h->State() != tvsOK)
            found << h;
    QStringList innermost;
    for (TtvNodeHandler *h : found) {
        const QString path = TXMLCleaner::ElementPath(h->XMLNode());
        bool inner = true;
        // The added slash limits the match to real descendants: with /A/B in hand, /A/B/C hides
        // it, while a sibling /A/BC does not.
        for (TtvNodeHandler *other : found)
            if (other != h && TXMLCleaner::ElementPath(other->XMLNode()).startsWith(path + u'/'))
                inner = false;
        if (inner)
            innermost << u"%1 %2 %3"_s.arg(path).arg(int(h->State())).arg(h->StateString());
    }
    return innermost;
}

const QString OtherDecision = u"A döntéshozatal módjának meghatározása kötelező."_s;

} // namespace

class TestFoundingOlderVersions final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    void olderFileOpens_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QStringList>("findings");
        const QDir dir(test::DataPath(u"upgrade/founding/realistic"_s));
        // A missing or empty folder gives an empty list, so the count below fails instead of
        // leaving a test without rows.
        const QStringList files = dir.entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
        // Nine types of seven versions, and the decision mode the chain cannot read.
        QCOMPARE(files.size(), 9 * 7 + 1);
        // Up to 4.25.1 the chain always rewrites; 4.25.2 files drop the board members'
        // mandate type; later ones are current.
        const QStringList rewritten{u"4.24.3"_s, u"4.24.4"_s, u"4.24.5"_s, u"4.25.1"_s, u"4.25.2"_s};
        for (const QString &f : files) {
            // The version is the part after the first hyphen. With a single hyphen, as in
            // kft-4.24.3.xml, that part still ends in .xml, so four characters go; in
            // kft-4.24.3-other-decision.xml it is already bare.
            const QString version = f.section(u'-', 1, 1).chopped(f.count(u'-') == 1 ? 4 : 0);
            QStringList findings;
            if (f.contains(u"other-decision"_s))
                findings << u"/LétesítőOkirat/KftTársaságiSzerződés/TagGyűlés/DöntéshozatalGyűlésenKivülIs 3 "_s
                                + OtherDecision;
            QTest::newRow(qPrintable(f)) << dir.filePath(f) << rewritten.contains(version) << findings;
        }
    }

    // A filled file of an older version binds, counts as modified exactly when the chain
    // rewrote it, is valid, and after a save opens unchanged in the same state.
    void olderFileOpens()
    {
        QFETCH(QString, file);
        QFETCH(bool, upgraded);
        QFETCH(QStringList, findings);
        // Starts as the opposite of the expected value, so the comparison fails if opening never
        // sets it.
        bool chainChanged = !upgraded;
        auto opened = test::OpenFoundingFile(file, &chainChanged);
        QCOMPARE(chainChanged, upgraded);
        QCOMPARE(opened->Document->IsDocumentModified(), upgraded);
        const TtvState state = opened->LétesítőOkirat->State();
        QCOMPARE(Findings(opened->Document.get()).join(u'\n'), findings.join(u'\n'));
        QCOMPARE(state, findings.isEmpty() ? tvsOK : tvsError);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString saved = dir.filePath(u"saved.xml"_s);
        // A fixed UTC time keeps the save independent of the clock and time zone.
        WriteFoundingFile(*opened, saved, QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0), Qt::UTC));
        QVERIFY(!opened->Document->IsDocumentModified());
        // Preset to true for the same reason: only a reopening that reports no change clears it.
        bool again = true;
        auto reopened = test::OpenFoundingFile(saved, &again);
        QVERIFY(!again);
        QVERIFY(!reopened->Document->IsDocumentModified());
        QCOMPARE(reopened->LétesítőOkirat->State(), state);
        QCOMPARE(Findings(reopened->Document.get()).join(u'\n'), findings.join(u'\n'));
        QCOMPARE(reopened->LOType, opened->LOType);
    }
};

QTEST_GUILESS_MAIN(TestFoundingOlderVersions)
#include "tst_FoundingOlderVersions.moc"
