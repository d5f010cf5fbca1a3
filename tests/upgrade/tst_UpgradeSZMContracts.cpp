/*
 * Opens model contracts stamped with older release numbers, lets the upgrade chain rewrite them
 * and checks the outcome in the XML tree, in the history and in the typed model. The helper Open
 * passes the chain to OpenSZMFile as a callback and reports what it returned, so a test can tell
 * an upgraded file from one that needed nothing. Start-up must come first, and the recording
 * message service stays in place for the whole run. It is cleared before a test function, which
 * then checks whether the user would have seen a message. Files written on the way go into one
 * shared temporary folder.
 */
#include "TestSupport.h"

#include "contract/SZMFiles.h"
#include "core/model/Startup.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "upgrade/UpgradeSZMDoc.h"
#include "upgrade/UpgradeTVTerms.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::contract;
using namespace tv::upgrade;
using namespace Qt::StringLiterals;

namespace {

QString FixturePath(const QString &Name)
{
    return test::DataPath(u"upgrade/szm/"_s + Name);
}

// Opens a file as the contract view does, through the model-contract chain; Upgraded
// receives what the chain returned.
std::unique_ptr<TSZMFile> Open(const QString &FileName, bool &Upgraded)
{
    TDocumentInformation info;
    GetFileDocumentInformation(FileName, info);
    // Callers use the same variable for a second open, so an earlier true must not survive if the
    // callback is not reached.
    Upgraded = false;
    // The lambda stores the chain's answer for the test and also returns it, so the opener still
    // learns whether the document changed.
    return OpenSZMFile(FileName, info, [&Upgraded](IXMLDocument &Doc) { return Upgraded = UpgradeSZMDocument(Doc); });
}

// Counts entries by their text wherever it stands in the line, because the line does not begin
// with it.
int UpdateLines(const QStringList &History)
{
    int n = 0;
    for (const QString &line : History)
        n += line.contains(u"Dokumentum frissítve: "_s) ? 1 : 0;
    return n;
}

// Gives one text per item. An item with no text at the path yields an empty string and keeps its
// place, so lists read from the same items can be compared position by position. The parameter's
// underscore keeps it from hiding the function Path.
QStringList ItemTexts(const IXMLNode &List, std::initializer_list<QString> Path_)
{
    QStringList texts;
    ForEachSubSectionByLocalName(List, [&](const IXMLNode &i) { texts << TextOf(Path(i, Path_)); });
    return texts;
}

} // namespace

class TestUpgradeSZMContracts final : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    // Removed with its contents when the test object is destroyed. The test functions share it, so
    // the file names they choose must not collide.
    QTemporaryDir FDir;

private slots:
    void initTestCase()
    {
        // Has to come before StartUp, so that standard locations already point to the test folders
        // when the program's own start-up runs.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
        QVERIFY(FDir.isValid());
        SetMessageService(&FMessages);
    }
    void init() { FMessages.Clear(); }
    void cleanupTestCase()
    {
        // The service is a member of this object, so the global pointer is withdrawn before the
        // object can go away.
        SetMessageService(nullptr);
        ShutDown();
    }

    void wholeChainFrom_4_1_0_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("type");
        QTest::newRow("Kft") << u"chain-kft-4.1.0.xml"_s << int(tvSZMKft);
        QTest::newRow("1szKft") << u"chain-1szkft-4.1.0.xml"_s << int(tvSZM1szKft);
        QTest::newRow("Bt") << u"chain-bt-4.1.0.xml"_s << int(tvSZMBt);
        QTest::newRow("Kkt") << u"chain-kkt-4.1.0.xml"_s << int(tvSZMKkt);
        QTest::newRow("Ec") << u"chain-ec-4.1.0.xml"_s << int(tvSZMEc);
        QTest::newRow("Zrt") << u"chain-zrt-4.1.0.xml"_s << int(tvSZMZrt);
        QTest::newRow("1szZrt") << u"chain-1szzrt-4.1.0.xml"_s << int(tvSZM1szZrt);
    }
    void wholeChainFrom_4_1_0()
    {
        QFETCH(QString, fixture);
        QFETCH(int, type);
        bool upgraded = false;
        std::unique_ptr<TSZMFile> f;
        try {
            f = Open(FixturePath(fixture), upgraded);
        } catch (const Exception &e) {
            // Turns a raised Exception into a failure that shows its message along with the data
            // row.
            QFAIL(qPrintable(e.Message()));
        }
        QVERIFY(upgraded);
        QCOMPARE(int(f->Type), type);
        // The whole chain leaves a single history line from the first version to the last, not one
        // line per step.
        QCOMPARE(UpdateLines(f->History), 1);
        QVERIFY(f->History.last().endsWith(u" Dokumentum frissítve: 4.1.0.0 -> 4.26.2.0"_s));
        QVERIFY(f->Document->IsDocumentModified());
        QVERIFY(FMessages.Messages().isEmpty());

        // Saved and opened again: this release's own file, nothing to do.
        const QString saved = FDir.filePath(fixture);
        SaveSZMFile(*f, saved);
        // The first document is let go before its saved copy is opened.
        f.reset();
        f = Open(saved, upgraded);
        QVERIFY(!upgraded);
        QCOMPARE(GetDocumentVersion3(f->Document->XMLDocument()), u"4.26.2"_s);
        // The line was saved with the file, and the second open adds none.
        QCOMPARE(UpdateLines(f->History), 1);
        QVERIFY(!f->Document->IsDocumentModified());
    }

    void whatCrossedSeveralStepsStandsWhereTheModelWantsIt()
    {
        bool upgraded = false;
        const std::unique_ptr<TSZMFile> f = Open(FixturePath(u"chain-kft-4.1.0.xml"_s), upgraded);
        const IXMLNode root = f->Document->XMLDocument().DocumentElement();
        const IXMLNode g = Child(root, u"ÁltalánosAdatok"_s);
        const IXMLNode member = Path(g, {u"TagokTörzsbetétje"_s, u"Alrovat"_s});
        // 4.10.0 wrote the mode from the company-wide terms, 4.10.1 gave it its name.
        QCOMPARE(TextOf(Path(member, {u"Készpénz"_s, u"SzolgáltatásMódja1"_s})), u"számla"_s);
        // The old name must be gone; a copy under the new name would not be enough.
        QVERIFY(!Path(member, {u"Készpénz"_s, u"SzolgáltatásMódja"_s}));
        // 4.10.0 took the item's date up to the member, 4.23.5 took it down again.
        QCOMPARE(ItemTexts(Child(member, u"NemPénzbeliHozzájárulás"_s), {u"RendelkezésreBocsátásIdeje"_s}),
                 QStringList{u"2011-03-01"_s});
        QCOMPARE(ItemTexts(Child(member, u"NemPénzbeliHozzájárulás"_s), {u"RendelkezésreBocsátásMódja"_s}),
                 QStringList{u"átadás-átvételi jegyzőkönyvvel"_s});

        const IXMLNode activities = Child(g, u"CégTevékenységiKöre"_s);
        QCOMPARE(TextOf(Path(activities, {u"Főtevékenység"_s, u"TevékenységiKörMegnevezés"_s})),
                 u"Számítógépes programozás"_s);
        QCOMPARE(ItemTexts(Child(activities, u"Felsorolás"_s), {u"TevékenységiKörMegnevezés"_s}),
                 QStringList{u"Információtechnológiai szaktanácsadás"_s});

        const IXMLNode form = Child(root, u"CégformátólFüggőAdatok"_s);
        const IXMLNode shares = Child(form, u"KftÜzletrész"_s);
        QVERIFY(!Child(shares, u"Érték"_s));
        const IXMLNode list = Child(shares, u"Üzletrészek"_s);
        // The third share is jointly owned: it has no name or percentage of its own, and its 10
        // stands under KözösÜzletrész. With 60 and 30 from the first two, the shares add up to
        // 100.
        QCOMPARE(ItemTexts(list, {u"Név"_s}), (QStringList{u"Kiss Anna"_s, u"Nagy Béla"_s, QString()}));
        QCOMPARE(ItemTexts(list, {u"Százalék"_s}), (QStringList{u"60"_s, u"30"_s, QString()}));
        QCOMPARE(ItemTexts(list, {u"KözösÜzletrész"_s, u"Százalék"_s}), (QStringList{QString(), QString(), u"10"_s}));

        const IXMLNode joint = Path(g, {u"Cégjegyzés"_s, u"Együttes"_s, u"Alrovat"_s});
        QCOMPARE(ItemTexts(Child(joint, u"EgyüttJegyzők"_s), {u"Név"_s}), (QStringList{u"Kiss Anna"_s, u"Nagy Béla"_s}));
        QCOMPARE(TextOf(Child(joint, u"EgyikJegyző"_s)), QString());

        // Read through the typed model, not the tree: the name and the KASZ number appear together
        // here, and the old separate KASZ element must have no text left.
        QCOMPARE(f->Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->DisplayText(),
                 u"Dr. Kovács Éva\r\nKASZ: 36012345"_s);
        QCOMPARE(TextOf(Path(g, {u"ZáróRendelkezések"_s, u"KASZ"_s})), QString());
    }

    void everyListedVersionOpens()
    {
        QStringList versions;
        for (const TChainStep &step : ModelContractChainSteps())
            versions << step.Version.toString();
        // Walks the types by number, so the enumerators from tvSZMKft to tvSZM1szZrt must stay
        // consecutive.
        for (int type = tvSZMKft; type <= tvSZM1szZrt; ++type) {
            const QString fresh = FDir.filePath(u"new-%1.xml"_s.arg(type));
            SaveSZMFile(*NewSZMFile(TtvSZMType(type)), fresh);
            QFile in(fresh);
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QByteArray bytes = in.readAll();
            // The replacement below does nothing when the text is not found, and the stamped files
            // would then all carry the current version. This line catches that.
            QVERIFY(bytes.contains("Generated by Tarvello 4.26.2.0"));
            // Tells whether opening is expected to change the file. It is switched off only after
            // 4.24.1 has been checked, so that version still expects true and the next one false.
            // This relies on the chain listing its versions in rising order.
            bool changing = true;
            for (const QString &version : versions) {
                const QString name = FDir.filePath(u"stamped-%1-%2.xml"_s.arg(type).arg(version));
                QFile out(name);
                QVERIFY(out.open(QIODevice::WriteOnly));
                const QByteArray stamp = QByteArray("Generated by Tarvello ") + version.toLatin1() + ".0";
                // QByteArray::replace works in place, so it gets a copy; the untouched bytes are
                // needed for the next version.
                out.write(QByteArray(bytes).replace("Generated by Tarvello 4.26.2.0", stamp));
                // Closing writes out the buffered bytes before Open reads the file.
                out.close();
                bool upgraded = false;
                try {
                    const std::unique_ptr<TSZMFile> f = Open(name, upgraded);
                    QCOMPARE(int(f->Type), type);
                } catch (const Exception &e) {
                    QFAIL(qPrintable(u"%1 %2: %3"_s.arg(type).arg(version, e.Message())));
                }
                QVERIFY2(upgraded == changing, qPrintable(version));
                if (version == u"4.24.1"_s)
                    changing = false;
            }
        }
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void theOpenerTakesTheChainUnlessToldOtherwise()
    {
        TDocumentInformation info;
        GetFileDocumentInformation(FixturePath(u"chain-bt-4.1.0.xml"_s), info);
        // No callback is passed, and the history line below shows that the opener runs the chain
        // by default.
        const std::unique_ptr<TSZMFile> f = OpenSZMFile(FixturePath(u"chain-bt-4.1.0.xml"_s), info);
        QVERIFY(f->History.last().endsWith(u" Dokumentum frissítve: 4.1.0.0 -> 4.26.2.0"_s));

        QFile in(FixturePath(u"chain-bt-4.1.0.xml"_s));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QString name = FDir.filePath(u"bt-4.0.2.xml"_s);
        QFile out(name);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // 4.0.2 is too old to be upgraded: the open must raise, and here the user does get one
        // message.
        out.write(in.readAll().replace("Generated by Tarvello 4.1.0.0", "Generated by Tarvello 4.0.2.0"));
        out.close();
        QVERIFY_THROWS_EXCEPTION(EInvalidDocumentVersion, OpenSZMFile(name, info));
        QCOMPARE(FMessages.Messages().size(), 1);
    }

    void aStepThatRaisesEndsTheOpen()
    {
        // The count is compared after the exception, so a half-upgraded document left in the list
        // would be noticed.
        const int open = DocumentList().Count();
        bool upgraded = false;
        QVERIFY_THROWS_EXCEPTION(EXMLDocError, Open(FixturePath(u"4_10_0-raising.xml"_s), upgraded));
        QCOMPARE(DocumentList().Count(), open);
        QVERIFY(FMessages.Messages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUpgradeSZMContracts)
#include "tst_UpgradeSZMContracts.moc"
