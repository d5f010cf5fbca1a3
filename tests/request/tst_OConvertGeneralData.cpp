/*
 * Checks how ConvertGeneralData turns the company-form-independent sections of a register extract
 * into the ÁltalánosAdatok of a change request. A Conversion runs the converter in its constructor
 * and keeps both documents with the resulting nodes, so a test only inspects the outcome. Its
 * input is either the stored extract, used for the section list, the section contents and the
 * model check, or a small fragment passed to Of for single rules. Results are compared as
 * flattened trees, in which order matters.
 */
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "platform/xml/XMLDoc.h"
#include "request/OConvertGeneralData.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4GeneralData.h"
#include "ModelSupport.h"
#include "TestSupport.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace Qt::StringLiterals;
using tv::test::Tree;
using tv::test::ChildNames;

namespace {

// A compact form of a subtree: Name[attr=value,...]=text or Name(child;child), comments
// as #comment:text.
// An extract and the change request converted from it; the request element is the
// document element, so a model can be built over it directly.
struct Conversion
{
    // The whole conversion happens here. General is looked up afterwards, since the converter
    // itself creates ÁltalánosAdatok under Request.
    explicit Conversion(const IXMLDocument &ExtractDoc) : Extract(ExtractDoc)
    {
        Target = IXMLDocument::Create();
        Request = Target.AddChild(u"VáltozásbejegyzésiKérelem"_s);
        const IXMLNode kiadmány = Extract.DocumentElement().ChildNodes().FindNode(u"Kiadmány"_s);
        ConvertGeneralData(kiadmány, Request);
        General = Request.ChildNodes().FindNode(u"ÁltalánosAdatok"_s);
    }
    // An extract whose company-form-independent data is Sections.
    static Conversion Of(const QString &Sections)
    {
        // Sections is inserted as raw XML and must be well formed; an empty string leaves the
        // independent data present but without children.
        return Conversion(IXMLDocument::LoadFromXML(
            u"<Cégjegyzék><Kiadmány><CégformátólFüggetlenAdatok>%1</CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>"_s
                .arg(Sections)));
    }
    // A section that is missing gives an empty string, which differs from any expected tree and so
    // fails the comparison instead of reading a null node.
    QString Section(const QString &name) const
    {
        const IXMLNode s = General.ChildNodes().FindNode(name);
        return s ? Tree(s) : QString();
    }
    IXMLDocument Extract, Target;
    IXMLNode Request, General;
};

Conversion FixtureConversion()
{
    return Conversion(IXMLDocument::LoadFromFile(test::DataPath(u"extract/general/kiadmany.xml"_s)));
}

} // namespace

class TestOConvertGeneralData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    // Qt Test calls init before each test function and again for each data row, so StartUpRequest
    // runs many times between one initTestCase and one cleanupTestCase.
    void init() { StartUpRequest(); }
    void cleanupTestCase()
    {
        // Shuts down in the reverse order of initTestCase.
        ShutDownCodeLists();
        ShutDown();
    }

    // Sections the request does not know, the extract's own general entry and emptied
    // sections are gone; the renamed ones stand where the extract had them.
    void sectionsOfFixture()
    {
        const Conversion c = FixtureConversion();
        QCOMPARE(c.General.AttributeNodes().Count(), 0);
        // The order is compared as well as the names. The extra parentheses keep the commas of the
        // braced list from being read as separate macro arguments.
        QCOMPARE(ChildNames(c.General),
                 (QStringList{u"Cégnév"_s, u"CégSzékhelye"_s, u"JegyzettTőke"_s, u"KépviseletreJogosultak"_s,
                              u"FelügyelőbizottságiTagok"_s, u"Jogelőd"_s, u"Jogutód"_s, u"Végelszámolás"_s,
                              u"ElektronikusElérhetőség"_s, u"KözpontiÜgyintézésHelye"_s, u"Mérlegfordulónap"_s,
                              u"TulajdonosiJoggyakorló"_s, u"CégiratokFordítása"_s}));
        QCOMPARE(c.Request.LastChild(), c.General);
    }

    void sectionContent_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("tree");
        QTest::newRow("current entries, kept elements and attributes")
            << u"Cégnév"_s
            << u"Cégnév[rovat=2,fejléc=A cég elnevezése](Alrovat[sorszám=2,AktuálisSorszám=1,attrib=x,"
               "VáltozásIdeje=2019-05-06](Név=Minta Kft;VáltozásIdőpontja=2019-05-06))"_s;
        // Only the postcode is split off: the rest, "Budapest, Fő utca 1.", goes into Hely as one
        // piece, street included.
        QTest::newRow("seat address structured")
            << u"CégSzékhelye"_s
            << u"CégSzékhelye[rovat=5](Alrovat[sorszám=1](TagoltCím(#comment:Konvertált ÖsszetettCím;Irsz=1052;"
               "Hely=Budapest, Fő utca 1.);VáltozásIdőpontja=2019-05-06))"_s;
        // The completed Pénznem is expected as an empty element after the amount, with no currency
        // filled in.
        QTest::newRow("currency completed")
            << u"JegyzettTőke"_s << u"JegyzettTőke[rovat=11](Alrovat(Összeg=3000000;Pénznem))"_s;
        // KépviseletMódja is expected as the first child of its entry, and the mode is not the
        // same throughout: the first and third entries are "önálló", the second "együttes".
        // acceptedByChangeModel relies on these same three entries.
        QTest::newRow("manner of representation, certificates dropped")
            << u"KépviseletreJogosultak"_s
            << u"KépviseletreJogosultak[rovat=13](Alrovat[sorszám=1](KépviseletMódja=önálló;"
               "Tisztség(VezetőTisztségviselő=ügyvezető);TermészetesSzemély(Személymutató(Név=Minta Anna)));"
               "Alrovat[sorszám=2](KépviseletMódja=együttes;TermészetesSzemély(Személymutató(Név=Minta Béla)));"
               "Alrovat[sorszám=3](KépviseletMódja=önálló;TermészetesSzemély(Személymutató(Név=Minta Csaba))))"_s;
        // The order of the two steps matters: the keep list goes by the new name, so filtering
        // before the renaming would lose MunkavállalóKüldött.
        QTest::newRow("employees' delegate renamed before the keep list")
            << u"FelügyelőbizottságiTagok"_s
            << u"FelügyelőbizottságiTagok[rovat=15](Alrovat(TermészetesSzemély(Személymutató(Név=Minta Dóra));"
               "MunkavállalóKüldött=igen))"_s;
        QTest::newRow("predecessor")
            << u"Jogelőd"_s
            << u"Jogelőd[rovat=16](Alrovat(Cégjegyzékszám=01-09-888888;JogelődElnevezése=Elődje Kft;"
               "ÁtalakulásDátuma=2018-12-31;JogutódlásTípus=beolvadás))"_s;
        // Mirrors the predecessor row: the name element differs, JogutódElnevezése against
        // JogelődElnevezése, while JogutódlásTípus is called the same in both sections.
        QTest::newRow("successor")
            << u"Jogutód"_s
            << u"Jogutód[rovat=22](Alrovat(Cégjegyzékszám=01-09-777777;JogutódElnevezése=Utódja Kft;"
               "ÁtalakulásDátuma=2024-01-31;JogutódlásTípus=egyesülés))"_s;
        // The second entry holds nothing but TovábbiakbanNemEgyszerűsített, here "nem"; the first
        // has "igen" beside its start date.
        QTest::newRow("liquidation")
            << u"Végelszámolás"_s
            << u"Végelszámolás[rovat=26](Alrovat(VégelszámolásKezdete=2024-02-01;TovábbiakbanNemEgyszerűsített=igen;"
               "Fennmarad=nem);Alrovat(TovábbiakbanNemEgyszerűsített=nem))"_s;
        QTest::newRow("e-mail")
            << u"ElektronikusElérhetőség"_s
            << u"ElektronikusElérhetőség[rovat=45](Alrovat(E-mail=iroda@minta.hu;VáltozásIdőpontja=2019-05-06))"_s;
        QTest::newRow("central administration renamed, address structured")
            << u"KözpontiÜgyintézésHelye"_s
            << u"KözpontiÜgyintézésHelye[rovat=50](Alrovat(TagoltCím(#comment:Konvertált ÖsszetettCím;Hely=Budapest)))"_s;
        QTest::newRow("balance-sheet date")
            << u"Mérlegfordulónap"_s
            << u"Mérlegfordulónap[rovat=53](Alrovat(MérlegfordulónapHónap=12;MérlegfordulónapNap=31))"_s;
        // Név and TagoltCím stand directly in the entry, after the date. This address has no
        // conversion comment node, unlike those made from free text.
        QTest::newRow("owner-rights holder flattened")
            << u"TulajdonosiJoggyakorló"_s
            << u"TulajdonosiJoggyakorló[rovat=54](Alrovat(VáltozásIdőpontja=2020-01-01;Név=Állami Vagyonkezelő;"
               "TagoltCím(Irsz=1133;Hely=Budapest)))"_s;
        QTest::newRow("language of the documents")
            << u"CégiratokFordítása"_s << u"CégiratokFordítása[rovat=56](Alrovat(CégiratNyelve=angol))"_s;
    }
    void sectionContent()
    {
        QFETCH(QString, section);
        QFETCH(QString, tree);
        // Static, so the fixture is parsed and converted once and shared by the rows, which only
        // read it.
        static const Conversion c = FixtureConversion();
        QCOMPARE(c.Section(section), tree);
    }

    // The converted general data is what the change request's model reads.
    void acceptedByChangeModel()
    {
        const Conversion c = FixtureConversion();
        TtvDocument doc(c.Target);
        // The type is set before the general data's handler is built, the same order
        // LoadRequestFile and BuildRequest follow.
        doc.SetDocumentType(dtChange);
        int pos = 0;
        TÁltalánosAdatokVáltozás *g = nullptr;
        try {
            // Building the handler is the real check: it reads the converted XML, and an element
            // that does not fit raises EInvalidXMLElement, reported here as a test failure.
            g = new TÁltalánosAdatokVáltozás(doc.DocumentElementHandler(), u"ÁltalánosAdatok"_s, pos);
        } catch (const EInvalidXMLElement &e) {
            QFAIL(qPrintable(e.Message()));
        }
        // The model must have taken over the converted element itself and not have made another
        // one.
        QCOMPARE(g->XMLNode(), c.General);
        QCOMPARE(g->Rovat_13->Alrovatok().size(), 3);
        // The entries are reached through a base type, so the cast comes first, and QVERIFY stops
        // the test before a null pointer could be used.
        auto *first = dynamic_cast<TAlrovat_13 *>(g->Rovat_13->Alrovatok().front());
        QVERIFY(first);
        QCOMPARE(first->KépviseletMódja->XMLNode().Text(), u"önálló"_s);
    }

    // The mode comes from the current entry of the manner section and reaches only the
    // representatives' section that follows it.
    void representationMode_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<QString>("tree");
        const QString manner = u"<KépviseletMódja><Alrovat><Meghatározás>%1</Meghatározás></Alrovat></KépviseletMódja>"_s;
        // The signing certificate is in the input of every row and in neither expected tree, so
        // its removal is checked along with the mode.
        const QString reps = u"<KépviseletreJogosultak><Alrovat><TermészetesSzemély><AláíróTanúsítvány/>"
                             "<Személymutató/></TermészetesSzemély></Alrovat></KépviseletreJogosultak>"_s;
        const QString withMode = u"KépviseletreJogosultak(Alrovat(KépviseletMódja=%1;TermészetesSzemély(Személymutató)))"_s;
        const QString noMode = u"KépviseletreJogosultak(Alrovat(TermészetesSzemély(Személymutató)))"_s;
        // "Együttes képviselet" is reduced to the single word "együttes".
        QTest::newRow("jointly") << manner.arg(u"Együttes képviselet"_s) + reps << withMode.arg(u"együttes"_s);
        // This wording is kept in full and only its first letter becomes lower case.
        QTest::newRow("not exercised")
            << manner.arg(u"A vezető tisztségviselő képviseleti jogot nem gyakorol"_s) + reps
            << withMode.arg(u"a vezető tisztségviselő képviseleti jogot nem gyakorol"_s);
        // A text that matches no known manner adds no KépviseletMódja at all, not even an empty
        // one.
        QTest::newRow("unknown text") << manner.arg(u"Egyéb"_s) + reps << noMode;
        // The sections are handled in the extract's order: when the representatives come first,
        // the manner is not yet known, and they are not revisited later.
        QTest::newRow("manner after representatives") << reps + manner.arg(u"Önálló"_s) << noMode;
        // The text alone would give "önálló", but its entry is Törölt and is ignored. The manner
        // entries of the other rows have no állapot attribute and count as current.
        QTest::newRow("only non-current manner")
            << u"<KépviseletMódja><Alrovat állapot=\"Törölt\"><Meghatározás>Önálló</Meghatározás></Alrovat>"
               "</KépviseletMódja>"_s + reps
            << noMode;
    }
    void representationMode()
    {
        QFETCH(QString, sections);
        QFETCH(QString, tree);
        const Conversion c = Conversion::Of(sections);
        // The manner section only supplies the mode; it must not appear in the request as a
        // section of its own, whichever side of the representatives it stands on.
        QCOMPARE(ChildNames(c.General), QStringList{u"KépviseletreJogosultak"_s});
        QCOMPARE(c.Section(u"KépviseletreJogosultak"_s), tree);
    }

    void edgeCases_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<QString>("general");
        // Törölt and Módosított both count as not current. A section left without entries is
        // removed, while ÁltalánosAdatok itself stays.
        QTest::newRow("only non-current sections")
            << u"<Cégnév><Alrovat állapot=\"Törölt\"><Név>A</Név></Alrovat></Cégnév>"
               "<Jogutód><Alrovat állapot=\"Módosított\"/></Jogutód>"_s
            << u"ÁltalánosAdatok"_s;
        QTest::newRow("no independent data at all") << QString() << u"ÁltalánosAdatok"_s;
        // An empty Cégmutató has nothing to flatten, so it vanishes without leaving an empty Név
        // or TagoltCím; the section is still renamed and the date kept.
        QTest::newRow("owner-rights holder without identifier")
            << u"<MagyarÁllamTulajdonosEseténATulajdonosiJoggyakorló><Alrovat><Cégmutató/>"
               "<VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja></Alrovat></MagyarÁllamTulajdonosEseténATulajdonosiJoggyakorló>"_s
            << u"ÁltalánosAdatok(TulajdonosiJoggyakorló(Alrovat(VáltozásIdőpontja=2020-01-01)))"_s;
        // The flag is added as "igen" after the end date even though the entry has no start date.
        QTest::newRow("liquidation end only")
            << u"<Végelszámolás><Alrovat><VégelszámolásVége>2024-06-30</VégelszámolásVége></Alrovat></Végelszámolás>"_s
            << u"ÁltalánosAdatok(Végelszámolás(Alrovat(VégelszámolásVége=2024-06-30;"
               "TovábbiakbanNemEgyszerűsített=igen)))"_s;
        // In this converter an address is structured only as the first child of its entry. Here
        // the date precedes it, so "1111 Budapest" stays an ÖsszetettCím and is not split into
        // Irsz and Hely.
        QTest::newRow("address not first stays free text")
            << u"<CégTelephelye><Alrovat><VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>"
               "<ÖsszetettCím>1111 Budapest</ÖsszetettCím></Alrovat></CégTelephelye>"_s
            << u"ÁltalánosAdatok(CégTelephelye(Alrovat(VáltozásIdőpontja=2020-01-01;ÖsszetettCím=1111 Budapest)))"_s;
    }
    void edgeCases()
    {
        QFETCH(QString, sections);
        QFETCH(QString, general);
        // Compares the whole of ÁltalánosAdatok, so a section that should have been dropped shows
        // up too, which the lookup of a single section in sectionContent would not notice.
        QCOMPARE(Tree(Conversion::Of(sections).General), general);
    }
};

QTEST_GUILESS_MAIN(TestOConvertGeneralData)
#include "tst_OConvertGeneralData.moc"
