/*
 * Checks four kinds of text element handlers by writing a value into their XML node and comparing
 * the state and message they report. Each test builds its own Fixture, which owns a document with
 * an empty root, and Make hangs one handler under that root. The table test writes the node
 * directly and then has to call ChildNodeChanged itself; the last test types through a fake
 * control instead and also follows the error out to that control.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4ElementTypesExtra.h"

#include "FakeControls.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using tv::test::TFakeInputControl;

namespace {

enum Kind { kEmail, kEUID, kSoleTrader, kVoting };

// Compared character for character, including the \r\n between the two sentences.
const QString SEUID =
    QStringLiteral("A megadott EUID formátuma nem megfelelő.\r\nHelyesen pl.: HUOCCSZ.01-23-456789");

// The document lives as long as the fixture. Tests use the handler from Make only while their
// Fixture is in scope and do not delete it.
struct Fixture
{
    Fixture() : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R/>")))) {}
    // The handler starts on an element E that the empty root does not contain yet. A new Kind
    // needs its own case here, because h stays null for a value without one.
    TtvParentedNodeHandler *Make(Kind kind, bool mandatory = false)
    {
        TtvNodeHandler *root = D->DocumentElementHandler();
        const QString name = QStringLiteral("E");
        int pos = 0;
        TtvParentedNodeHandler *h = nullptr;
        switch (kind) {
        case kEmail: h = new TEmailCím(root, name, pos); break;
        case kEUID: h = new TEUID(root, name, pos); break;
        case kSoleTrader: h = new TEgyéniVállalkozóiNyilvántartásiSzám(root, name, pos); break;
        case kVoting: h = new TSzavazatiJogTerjedelme(root, name, pos); break;
        }
        if (mandatory)
            h->MakeMandatory(QStringLiteral("Kötelező."));
        return h;
    }
    std::unique_ptr<TtvDocument> D;
};

} // namespace

class TestUtv4ElementTypesExtra final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void formats_data()
    {
        // Kinds and states travel through the table as int; formats() casts the kind back and
        // compares the state as int.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("hint");
        const QString email = QStringLiteral("Hibás e-mail cím.");
        const QString sole = QStringLiteral("Az egyéni vállalkozói nyilvántartási szám kitöltése nem megfelelő.");
        QTest::newRow("e-mail default") << int(kEmail) << QString() << int(tvsIrrelevant) << QString();
        QTest::newRow("e-mail ok") << int(kEmail) << QStringLiteral("kis.anna@iroda.hu") << int(tvsOK) << QString();
        QTest::newRow("e-mail no dot") << int(kEmail) << QStringLiteral("kis.anna@iroda") << int(tvsError) << email;
        QTest::newRow("EUID ok") << int(kEUID) << QStringLiteral("HUOCCSZ.01-23-456789") << int(tvsOK) << QString();
        // Case matters: the same characters in capitals pass in the row above. The next row shows
        // that a blank inside the value is not skipped either.
        QTest::newRow("EUID lower") << int(kEUID) << QStringLiteral("huoccsz.01-23-456789") << int(tvsError) << SEUID;
        QTest::newRow("EUID blank") << int(kEUID) << QStringLiteral("HU OCCSZ.01-23-456789") << int(tvsError) << SEUID;
        QTest::newRow("EUID unchanged") << int(kEUID) << QString() << int(tvsIrrelevant) << QString();
        QTest::newRow("19 digits") << int(kSoleTrader) << QStringLiteral("1234567890123456789") << int(tvsOK) << QString();
        // One digit more than the accepted 19 is enough for the error, so these two rows fix the
        // upper length.
        QTest::newRow("20 digits") << int(kSoleTrader) << QStringLiteral("12345678901234567890") << int(tvsError) << sole;
        QTest::newRow("letter") << int(kSoleTrader) << QStringLiteral("12a4") << int(tvsError) << sole;
        QTest::newRow("100") << int(kVoting) << QStringLiteral("100") << int(tvsOK) << QString();
        QTest::newRow("33.5") << int(kVoting) << QStringLiteral("33.5") << int(tvsOK) << QString();
        // The limit is 100 inclusive and fractions are allowed below it: 33.5 and 100 pass, 100.5
        // does not, and the excess is reported as a format error.
        QTest::newRow("100.5") << int(kVoting) << QStringLiteral("100.5") << int(tvsError)
                               << QStringLiteral("A szavazati jog terjedelmének formátuma hibás.");
    }

    void formats()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QString, hint);
        Fixture f;
        TtvParentedNodeHandler *h = f.Make(Kind(kind));
        IXMLNode n = h->XMLNode();
        n.SetText(text);
        // SetText changes only the XML node, so the handler is told about it before its state is
        // read.
        h->ChildNodeChanged();
        QCOMPARE(int(h->State()), state);
        QCOMPARE(h->StateString(), hint);
    }

    void euidInErrorKeepsItsOwnMessage()
    {
        Fixture f;
        // Mandatory and still empty, the element reports the text given to MakeMandatory. Once it
        // holds the malformed hu.x, the format message has to take its place, with the handler
        // remaining an error source in both phases.
        TtvParentedNodeHandler *h = f.Make(kEUID, true);
        QCOMPARE(h->State(), tvsError);
        QCOMPARE(h->StateString(), QStringLiteral("Kötelező."));
        QVERIFY(h->ErrorSource());
        IXMLNode n = h->XMLNode();
        n.SetText(QStringLiteral("hu.x"));
        h->ChildNodeChanged();
        QCOMPARE(h->State(), tvsError);
        QCOMPARE(h->StateString(), SEUID);
        QVERIFY(h->ErrorSource());
    }

    void votingExtentShowsItsErrorOnTheControl()
    {
        Fixture f;
        // Set before the control is attached and typed into, since the test expects the error to
        // show up on the control.
        f.D->SetXMLInputErrorsDisplayed(true);
        TtvParentedNodeHandler *h = f.Make(kVoting);
        TFakeInputControl edit;
        h->SetXMLInputControl(&edit);
        edit.Type(QStringLiteral("101"));
        QCOMPARE(h->State(), tvsError);
        QVERIFY(h->ErrorSource());
        QVERIFY(edit.ErrorShown);
        QCOMPARE(edit.ErrorText, QStringLiteral("A szavazati jog terjedelmének formátuma hibás."));
        // 101 is over the limit and 51 is within it. The correction has to clear both the shown
        // flag and the text on the control, not just the handler's state.
        edit.Type(QStringLiteral("51"));
        QCOMPARE(h->State(), tvsOK);
        QVERIFY(!edit.ErrorShown);
        QVERIFY(edit.ErrorText.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUtv4ElementTypesExtra)
#include "tst_Utv4ElementTypesExtra.moc"
