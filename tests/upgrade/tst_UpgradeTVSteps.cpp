/*
 * Applies single steps of the request upgrade chain to small documents and compares the resulting
 * XML and the flag that reports a change. Fixture pairs cover the rewriting steps through the
 * chain's own table, where RewriteOf looks a step up by version. The other tests build a request
 * in memory and call one step directly, for edge cases such as blanks, missing elements and
 * company forms. The code lists must be loaded beforehand, because one step takes activity names
 * from them.
 */
#include "TestSupport.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/codelists/Utv4TEAORList.h"
#include "platform/rtl/ZStream.h"
#include "upgrade/UpgradeTVDoc.h"
#include "upgrade/UpgradeTVSteps.h"
#include "upgrade/UpgradeTVTerms.h"

#include <QTest>

using namespace tv;
using namespace tv::upgrade;
using namespace Qt::StringLiterals;

namespace {

// Request declares it as the default namespace of the root, so the elements in a test's body
// belong to it without a prefix.
const QString NS = u"urn:tarvello:teszt"_s;

// Gives null for a version that is not in the chain and also for a listed step without a rewrite,
// so callers must check the result before calling it.
TUpgradeRewrite RewriteOf(const QString &Version)
{
    for (const TChainStep &step : RequestChainSteps())
        if (step.Version == Version)
            return step.Rewrite;
    return nullptr;
}

IXMLDocument Fixture(const QString &Name)
{
    return IXMLDocument::LoadFromFile(test::DataPath(u"upgrade/steps/"_s + Name));
}

// Both values go into one call of arg, which fills the places in a single pass; a "%1" inside Body
// would stay as it is. An empty Body gives a root without children.
IXMLDocument Request(const QString &Body)
{
    return IXMLDocument::LoadFromXML(u"<Nyomtatvány xmlns=\"%1\">%2</Nyomtatvány>"_s.arg(NS, Body));
}

// The root's content as compact text, without the namespace declaration.
QString Content(const IXMLDocument &Doc)
{
    // Joins the children in document order. The root's own tag is left out, so the expected texts
    // can start at the request element.
    QString text;
    for (IXMLNode c = Doc.DocumentElement().FirstChild(); c; c = c.NextSibling())
        text += c.XML();
    return text;
}

} // namespace

class TestUpgradeTVSteps final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpCodeLists();
        // The activity list of these tests: only what step 4.24.5 looks up.
        LoadTEAORZData(ZCompress("\xEF\xBB\xBF"
                                               "3515=Villamos energia kereskedelme\r\n"
                                               "9531=Gépjárműjavítás, -karbantartás\r\n"_ba),
                                     RTEAOR);
    }
    void cleanupTestCase() { ShutDownCodeLists(); }

    void eachStepRewritesItsFixture_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("sets");
        // A version may appear with several fixtures, one per situation. 4.10.15 has no fixture of
        // its own and uses the pair of 4.10.8, so the two steps must give the same result on it.
        const char *const rows[][2] = {
            {"3.1.0", "3_1_0"},
            {"4.0.0", "4_0_0"},
            {"4.1.1", "4_1_1"},
            {"4.1.1", "4_1_1-noheader"},
            {"4.1.3", "4_1_3"},
            {"4.2.1", "4_2_1"},
            {"4.2.1", "4_2_1-statement"},
            {"4.2.1", "4_2_1-nomode"},
            {"4.2.1", "4_2_1-reservation"},
            {"4.4.0", "4_4_0"},
            {"4.5.0", "4_5_0"},
            {"4.5.1", "4_5_1"},
            {"4.5.1", "4_5_1-change"},
            {"4.7.0", "4_7_0"},
            {"4.10.0", "4_10_0"},
            {"4.10.0", "4_10_0-change"},
            {"4.10.5", "4_10_5"},
            {"4.10.6", "4_10_6"},
            {"4.10.8", "4_10_8"},
            {"4.10.9", "4_10_9"},
            {"4.10.9", "4_10_9-first"},
            {"4.10.9", "4_10_9-empty"},
            {"4.10.12", "4_10_12"},
            {"4.10.13", "4_10_13"},
            {"4.10.13", "4_10_13-change"},
            {"4.10.13", "4_10_13-reservation"},
            {"4.10.14", "4_10_14"},
            {"4.10.15", "4_10_8"},
            {"4.10.16", "4_10_16"},
            {"4.10.18", "4_10_18"},
            {"4.10.19", "4_10_19"},
            {"4.10.19", "4_10_19-change"},
            {"4.10.21", "4_10_21"},
            {"4.10.21", "4_10_21-change"},
            {"4.23.1", "4_23_1"},
            {"4.23.2", "4_23_2"},
            {"4.23.3", "4_23_3"},
            {"4.23.5", "4_23_5"},
            {"4.24.1", "4_24_1"},
            {"4.24.5", "4_24_5"},
            {"4.25.3", "4_25_3"},
        };
        for (const auto &row : rows) {
            const QString version = QString::fromLatin1(row[0]);
            // Only these three steps report a change. The others rewrite the document and leave
            // the flag as it was, so a new step that sets it has to be added here.
            const bool sets = version == u"4.24.1"_s || version == u"4.24.5"_s || version == u"4.25.3"_s;
            // The row name carries version and fixture, since the version alone would not be
            // unique.
            QTest::addRow("%s %s", row[0], row[1]) << version << QString::fromLatin1(row[1]) << sets;
        }
    }
    void eachStepRewritesItsFixture()
    {
        QFETCH(QString, version);
        QFETCH(QString, fixture);
        QFETCH(bool, sets);
        const TUpgradeRewrite rewrite = RewriteOf(version);
        // Stops the row here if the version has no rewrite; calling an empty one would crash the
        // whole run.
        QVERIFY(rewrite);
        const IXMLDocument doc = Fixture(fixture + u".xml"_s);
        bool changed = false;
        // The document is passed as const but is a handle to a shared tree, so the step's edits
        // are visible through doc.
        rewrite(doc, changed);
        QCOMPARE(doc.NormalizedXML(), Fixture(fixture + u".expected.xml"_s).NormalizedXML());
        QCOMPARE(changed, sets);
        // A step never clears the flag.
        const IXMLDocument again = Fixture(fixture + u".xml"_s);
        // Uses a fresh copy, because the first one has already been rewritten. The flag gathers
        // the answers of a whole chain, so a true from an earlier step must survive.
        changed = true;
        rewrite(again, changed);
        QVERIFY(changed);
    }

    void everyRewritingStepHasAFixtureRow()
    {
        // 28 rewriting steps and 4.24.1, which only sets the flag.
        int rewrites = 0;
        // Counts the entries that have a function. The rows above name 29 different versions; a
        // new rewriting step breaks this number and so calls for a row of its own.
        for (const TChainStep &step : RequestChainSteps())
            rewrites += step.Rewrite != nullptr;
        QCOMPARE(rewrites, 29);
    }

    void aPointOfTheVATDeclaration_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // An x of either case becomes "1", but only as the whole text: with a blank before or
        // after it, it is left alone.
        QTest::newRow("small x") << u"x"_s << u"1"_s;
        QTest::newRow("capital X") << u"X"_s << u"1"_s;
        QTest::newRow("one") << u"1"_s << u"1"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blank before") << u" X"_s << u" X"_s;
        QTest::newRow("blank after") << u"X "_s << u"X "_s;
    }
    void aPointOfTheVATDeclaration()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        const IXMLDocument doc = Request(u"<CégbejegyzésiKérelem><Adatlap><ÁfaNyilatkozat><a-pont/></ÁfaNyilatkozat>"
                                         u"</Adatlap></CégbejegyzésiKérelem>"_s);
        const IXMLNode a = Path(RegistrationRequest(doc), {u"Adatlap"_s, u"ÁfaNyilatkozat"_s, u"a-pont"_s});
        // Set on the node after parsing, so the blanks reach the step exactly as the row gives
        // them.
        a.SetText(text);
        bool changed = false;
        UpgradeTVFrom_4_10_5(doc, changed);
        QCOMPARE(a.Text(), result);
    }

    void mergerSectionsByCompanyForm_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("keepsPredecessors");
        QTest::addColumn<bool>("keepsSuccessors");
        // In a registration the successor sections stay for every form listed here. The
        // predecessor sections stay only for some forms: "10/Z" keeps them, while "10/Ny" and a
        // bare "10" lose them.
        const QString reg = u"CégbejegyzésiKérelem"_s;
        const QString chg = u"VáltozásbejegyzésiKérelem"_s;
        QTest::newRow("registration Kft") << reg << u"09"_s << true << true;
        QTest::newRow("registration Bt") << reg << u"06"_s << false << true;
        QTest::newRow("registration cooperative") << reg << u"02"_s << true << true;
        QTest::newRow("registration closed Rt") << reg << u"10/Z"_s << true << true;
        QTest::newRow("registration public Rt") << reg << u"10/Ny"_s << false << true;
        QTest::newRow("registration bare 10") << reg << u"10"_s << false << true;
        QTest::newRow("registration European company") << reg << u"20"_s << true << true;
        QTest::newRow("registration European cooperative") << reg << u"23"_s << true << true;
        QTest::newRow("registration no form") << reg << QString() << false << true;
        // In a change request both kinds stay or go together, and the forms are judged
        // differently: "10/Ny" loses its predecessors in a registration but keeps both kinds here.
        QTest::newRow("change Kft") << chg << u"09"_s << true << true;
        QTest::newRow("change Bt") << chg << u"06"_s << false << false;
        QTest::newRow("change public Rt") << chg << u"10/Ny"_s << true << true;
        QTest::newRow("change bare 10") << chg << u"10"_s << false << false;
        QTest::newRow("change **") << chg << u"**"_s << false << false;
        // The form 06 loses sections in the other two kinds of request, so this row shows that a
        // name reservation is not touched at all.
        QTest::newRow("name reservation") << u"NévfoglalásiKérelem"_s << u"06"_s << true << true;
    }
    void mergerSectionsByCompanyForm()
    {
        QFETCH(QString, request);
        QFETCH(QString, form);
        QFETCH(bool, keepsPredecessors);
        QFETCH(bool, keepsSuccessors);
        // The predecessor element stands twice, on either side of the successor. A step that
        // removed only the first would leave one behind, and the check for its absence would fail.
        const IXMLDocument doc = Request(u"<%1 Cégforma=\"%2\"><ÁltalánosAdatok><TőkeegyesítőJogelőd/><TőkeegyesítőJogutód/>"
                                         u"<TőkeegyesítőJogelőd/></ÁltalánosAdatok></%1>"_s.arg(request, form));
        bool changed = false;
        UpgradeTVFrom_4_23_1(doc, changed);
        // Takes the root's first child, because the name of the request element differs from row
        // to row.
        const IXMLNode g = Child(doc.DocumentElement().FirstChild(), u"ÁltalánosAdatok"_s);
        QCOMPARE(bool(Child(g, u"TőkeegyesítőJogelőd"_s)), keepsPredecessors);
        QCOMPARE(bool(Child(g, u"TőkeegyesítőJogutód"_s)), keepsSuccessors);
        // The form "**" is also replaced by "14", in the same step that drops the sections.
        if (form == u"**"_s)
            QCOMPARE(doc.DocumentElement().FirstChild().Attribute(u"Cégforma"_s), u"14"_s);
        // Removing sections does not count as a reported change in this step.
        QVERIFY(!changed);
    }

    void rootWithoutRequestLosesNothingIn_4_23_1()
    {
        // The section would be a candidate for removal, but it stands under an element that is no
        // known request, so nothing may be removed.
        const IXMLDocument doc = Request(u"<Egyéb><ÁltalánosAdatok><TőkeegyesítőJogelőd/></ÁltalánosAdatok></Egyéb>"_s);
        const QString before = doc.NormalizedXML();
        bool changed = false;
        UpgradeTVFrom_4_23_1(doc, changed);
        QCOMPARE(doc.NormalizedXML(), before);
    }

    void blankCountryIsForeignAndWrappingHappensOnce()
    {
        const IXMLDocument doc = Request(u"<CégbejegyzésiKérelem><KépviselőAdatai><TagoltCím><Ország/></TagoltCím>"
                                         u"</KépviselőAdatai><KépviselőAdatai><TagoltCím/></KépviselőAdatai>"
                                         u"</CégbejegyzésiKérelem>"_s);
        // Set on the node, so the three blanks do not depend on how the parser treats text made of
        // blanks alone.
        Path(RegistrationRequest(doc), {u"KépviselőAdatai"_s, u"TagoltCím"_s, u"Ország"_s}).SetText(u"   "_s);
        bool changed = false;
        UpgradeTVFrom_4_23_3(doc, changed);
        const QString once = Content(doc);
        // The presence of Ország decides, not its content: the first address has one with only
        // blanks and moves into KülföldiLakóhely, the second has none and moves into Lakóhely.
        QCOMPARE(once, u"<CégbejegyzésiKérelem><KépviselőAdatai><KülföldiLakóhely><TagoltCím><Ország>   </Ország>"
                       u"</TagoltCím></KülföldiLakóhely></KépviselőAdatai><KépviselőAdatai><Lakóhely><TagoltCím/>"
                       u"</Lakóhely></KépviselőAdatai></CégbejegyzésiKérelem>"_s);
        // An address that is already wrapped must not get a second wrapper.
        UpgradeTVFrom_4_23_3(doc, changed);
        QCOMPARE(Content(doc), once);
    }

    void activityNames_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("converted");
        // The old code 3514 becomes 3515, which is in the loaded list, so the list's name replaces
        // the typed "régi". This item is an Alrovat1 and the next one an Alrovat; both must be
        // found.
        QTest::newRow("listed code names the activity")
            << u"<Alrovat1><TEÁOR08>3514</TEÁOR08><TevékenységiKörMegnevezés>régi</TevékenységiKörMegnevezés></Alrovat1>"_s
            << u"<Alrovat1><TEÁOR25>3515</TEÁOR25><TevékenységiKörMegnevezés>Villamos energia kereskedelme"
               u"</TevékenységiKörMegnevezés></Alrovat1>"_s
            << true;
        // 6201 keeps its number and changes only the element's name. The loaded list does not have
        // it, so the typed name must not be lost.
        QTest::newRow("unlisted code keeps the typed name")
            << u"<Alrovat><TEÁOR08>6201</TEÁOR08><TevékenységiKörMegnevezés>Számítógépes programozás"
               u"</TevékenységiKörMegnevezés></Alrovat>"_s
            << u"<Alrovat><TEÁOR25>6201</TEÁOR25><TevékenységiKörMegnevezés>Számítógépes programozás"
               u"</TevékenységiKörMegnevezés></Alrovat>"_s
            << true;
        // The item already has the new element and no old one. The document stays as it is and,
        // unlike in the two rows above, the flag stays false.
        QTest::newRow("no code, no conversion")
            << u"<Alrovat><TEÁOR25>6201</TEÁOR25></Alrovat>"_s << u"<Alrovat><TEÁOR25>6201</TEÁOR25></Alrovat>"_s
            << false;
    }
    void activityNames()
    {
        QFETCH(QString, item);
        QFETCH(QString, result);
        QFETCH(bool, converted);
        // Wraps input and expected result alike, so the two texts can differ only in the item.
        const auto wrap = [](const QString &s) {
            return u"<CégbejegyzésiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>%1</CégTevékenységiKöre>"
                   u"</ÁltalánosAdatok></CégbejegyzésiKérelem>"_s.arg(s);
        };
        const IXMLDocument doc = Request(wrap(item));
        bool changed = false;
        UpgradeTVFrom_4_24_5(doc, changed);
        QCOMPARE(Content(doc), wrap(result));
        QCOMPARE(changed, converted);
    }

    void companyFormName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // A text that starts with 17 is replaced as a whole, whatever follows the number.
        QTest::newRow("17 and anything") << u"17 Fióktelep"_s
                                         << u"17 Külföldi vállalkozás magyarországi fióktelepe / Sportfióktelep"_s;
        QTest::newRow("two blanks twice") << u"09  Korlátolt  felelősségű társaság"_s
                                          << u"09 Korlátolt felelősségű társaság"_s;
        // Pairs of blanks are reduced to one in a single pass, without starting over: three blanks
        // are a pair and one more, giving two; four are two pairs, also giving two.
        QTest::newRow("three blanks") << u"09   Kft"_s << u"09  Kft"_s;
        QTest::newRow("four blanks") << u"09    Kft"_s << u"09  Kft"_s;
        // The number must be at the very start; with a blank before it the text stays as it was.
        QTest::newRow("blank before 17") << u" 17 x"_s << u" 17 x"_s;
    }
    void companyFormName()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        const IXMLDocument doc = Request(u"<CégbejegyzésiKérelem><ÁltalánosAdatok><Cégforma><CégformaMegnevezés/>"
                                         u"</Cégforma></ÁltalánosAdatok></CégbejegyzésiKérelem>"_s);
        const IXMLNode m =
            Path(RegistrationRequest(doc), {u"ÁltalánosAdatok"_s, u"Cégforma"_s, u"CégformaMegnevezés"_s});
        m.SetText(text);
        bool changed = false;
        UpgradeTVFrom_4_25_3(doc, changed);
        QCOMPARE(m.Text(), result);
        // Holds for the row whose text is unchanged too: this step reports a change in any case.
        QVERIFY(changed);
    }

    void flagIsSetEvenWithoutThePath()
    {
        // The first body is a change request without the form's name, the second leaves the root
        // empty, so not even a request is found.
        for (const QString &body : {u"<VáltozásbejegyzésiKérelem/>"_s, QString()}) {
            const IXMLDocument doc = Request(body);
            bool changed = false;
            UpgradeTVFrom_4_25_3(doc, changed);
            QVERIFY(changed);
        }
    }
};

// Nothing here needs a window, so the guiless main, with only a QCoreApplication, is enough.
QTEST_GUILESS_MAIN(TestUpgradeTVSteps)
#include "tst_UpgradeTVSteps.moc"
