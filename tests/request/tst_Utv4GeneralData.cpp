/*
 * Checks the general data block of a request in its two forms, registration and change: which
 * sections it creates, in what order, and how filled sections affect each other. Doc builds the
 * block under a plain root, either from nothing or from given XML, and the tests then reach the
 * sections through the members of G. Values go in through Set, after which states, lists and
 * conflict flags are read back. The conflict flags are not part of the document, so they are
 * shared state that outlives a single Doc.
 */
#include "ModelSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"
#include "request/RequestStartup.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4AlrovatokJogutod.h"
#include "request/Utv4AlrovatokKapcsolat.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4RequestGlobals.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace Qt::StringLiterals;
using tv::test::Set;
using tv::test::ChildNames;

namespace {

// Doc passes this name to the block's constructor, so XML handed in as inner must use the same
// element name to be picked up as the loaded block.
const QString sÁltalánosAdatok = QStringLiteral("ÁltalánosAdatok");

QString Attr(const IXMLNode &node, const QString &name)
{
    return node.Attribute(name);
}

// The general data of one request kind under a plain root u"<R>Inner</R>"_s.
template<class TG>
struct Doc
{
    // The type is set before G is built, so the block's constructor already runs in a document of
    // the right kind. With inner left empty the root has no children and the block starts fresh.
    explicit Doc(TDocumentType type, const QString &inner = QString())
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R>%1</R>").arg(inner))))
    {
        D->SetDocumentType(type);
        int pos = 0;
        G = new TG(D->DocumentElementHandler(), sÁltalánosAdatok, pos);
    }
    std::unique_ptr<TtvDocument> D;
    TG *G = nullptr;
};

// The exact child order of a fresh registration block. Compared with the change list below, it has
// Cégforma and CégTevékenységiKöre in addition, but none of the successor, termination or
// liquidation sections.
const QStringList sRegistrationSections{
    u"Cégforma"_s, u"Cégnév"_s, u"CégRövidNeve"_s, u"CégIdegenNeve"_s, u"CégSzékhelye"_s, u"CégTelephelye"_s, u"CégFióktelepe"_s,
    u"AlapítóOkiratKelte"_s, u"CégTevékenységiKöre"_s, u"MűködésBefejezése"_s, u"JegyzettTőke"_s, u"KépviseletreJogosultak"_s,
    u"Könyvvizsgálók"_s, u"FelügyelőbizottságiTagok"_s, u"Jogelőd"_s, u"KamaraiTagság"_s, u"ElektronikusElérhetőség"_s,
    u"VállalatcsoportiTagság"_s, u"VállalatcsoportCégei"_s, u"KözhasznúságiFokozat"_s, u"KözpontiÜgyintézésHelye"_s,
    u"ÖsszevontBeszámolóAdatai"_s, u"ÖsszevontBeszámolóCégei"_s, u"Mérlegfordulónap"_s, u"TulajdonosiJoggyakorló"_s,
    u"CégiratokFordítása"_s, u"TőkeegyesítőJogelőd"_s};

// The exact child order of a change block. It serves for fresh and for loaded blocks alike, so a
// new section has to be entered here at its proper place.
const QStringList sChangeSections{
    u"Cégnév"_s, u"CégRövidNeve"_s, u"CégIdegenNeve"_s, u"CégSzékhelye"_s, u"CégTelephelye"_s, u"CégFióktelepe"_s,
    u"AlapítóOkiratKelte"_s, u"MűködésBefejezése"_s, u"JegyzettTőke"_s, u"KépviseletreJogosultak"_s, u"Könyvvizsgálók"_s,
    u"FelügyelőbizottságiTagok"_s, u"Jogelőd"_s, u"KamaraiTagság"_s, u"Jogutód"_s, u"JogutódNélküliMegszűnés"_s, u"Végelszámolás"_s,
    u"ElektronikusElérhetőség"_s, u"VállalatcsoportiTagság"_s, u"VállalatcsoportCégei"_s, u"KözhasznúságiFokozat"_s,
    u"KözpontiÜgyintézésHelye"_s, u"ÖsszevontBeszámolóAdatai"_s, u"ÖsszevontBeszámolóCégei"_s, u"Mérlegfordulónap"_s,
    u"TulajdonosiJoggyakorló"_s, u"CégiratokFordítása"_s, u"TőkeegyesítőJogelőd"_s, u"TőkeegyesítőJogutód"_s};

} // namespace

class TestUtv4GeneralData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    // Qt Test calls init before each test function and again for each data row, while StartUp and
    // StartUpCodeLists run once for the whole class.
    void init() { StartUpRequest(); }
    void cleanupTestCase()
    {
        // Taken down in the reverse order of the start: code lists first, then the model.
        ShutDownCodeLists();
        ShutDown();
    }

    void registrationSections()
    {
        Doc<TÁltalánosAdatokBejegyzés> d(dtRegistration);
        const IXMLNode ga = d.G->XMLNode();
        QCOMPARE(ChildNames(ga), sRegistrationSections);

        const QStringList mandatory{u"Cégforma"_s,     u"Cégnév"_s,
                                    u"CégSzékhelye"_s, u"AlapítóOkiratKelte"_s,
                                    u"JegyzettTőke"_s, u"KépviseletreJogosultak"_s,
                                    u"ElektronikusElérhetőség"_s};
        // Checks both directions: a listed section must be mandatory, and a section outside the
        // list must not be. The node name is the failure message, as the loop would not otherwise
        // tell which section broke.
        for (IXMLNode c = ga.FirstChild(); c; c = c.NextSibling())
            QVERIFY2(d.D->GetHandler(c)->Mandatory() == mandatory.contains(c.NodeName()), qPrintable(c.NodeName()));

        QCOMPARE(Attr(d.G->Rovat_01->XMLNode(), u"rovat"_s), u"1"_s);
        QCOMPARE(Attr(d.G->Rovat_63->XMLNode(), u"rovat"_s), u"63"_s);
        QCOMPARE(Attr(d.G->Rovat_56->XMLNode(), u"fejléc"_s),
                 u"A cégiratok fordítása az Európai Unió melyik hivatalos nyelvén szerepel a cégnyilvántartásban"_s);
        QVERIFY(d.G->Rovat_45->WarningTovábbításÜresen());
        QVERIFY(!d.G->Rovat_46->WarningTovábbításÜresen());
    }

    void changeSections()
    {
        Doc<TÁltalánosAdatokVáltozás> d(dtChange);
        const IXMLNode ga = d.G->XMLNode();
        QCOMPARE(ChildNames(ga), sChangeSections);
        // No section is mandatory in a change request, not even those that a registration demands,
        // such as Cégnév.
        for (IXMLNode c = ga.FirstChild(); c; c = c.NextSibling())
            QVERIFY2(!d.D->GetHandler(c)->Mandatory(), qPrintable(c.NodeName()));
        QCOMPARE(Attr(d.G->Rovat_26->XMLNode(), u"fejléc"_s), u"A végelszámolás kezdete és befejezése"_s);
        QCOMPARE(d.G->Rovat_64->XMLNode(), ga.LastChild());
    }

    // A loaded request's sections are put into order; a section of the other kind is rejected.
    void loadedSections()
    {
        // Three sections come in the wrong order and the rest are absent. The constructor has to
        // sort them, add the missing ones and replace the wrong rovat value x of Cégnév with 2.
        Doc<TÁltalánosAdatokVáltozás> d(
            dtChange, u"<ÁltalánosAdatok><TőkeegyesítőJogutód/><Végelszámolás/><Cégnév rovat=\"x\"/></ÁltalánosAdatok>"_s);
        QCOMPARE(ChildNames(d.G->XMLNode()), sChangeSections);
        QCOMPARE(Attr(d.G->Rovat_02->XMLNode(), u"rovat"_s), u"2"_s);

        // Jogutód belongs to the change list only and Cégforma to the registration list only, so
        // each is refused by the other block while it is being constructed.
        QVERIFY_THROWS_EXCEPTION(EInvalidXMLElement, Doc<TÁltalánosAdatokBejegyzés>(
                                                         dtRegistration, u"<ÁltalánosAdatok><Jogutód/></ÁltalánosAdatok>"_s));
        QVERIFY_THROWS_EXCEPTION(EInvalidXMLElement,
                                 Doc<TÁltalánosAdatokVáltozás>(dtChange, u"<ÁltalánosAdatok><Cégforma/></ÁltalánosAdatok>"_s));
    }

    void activities()
    {
        Doc<TÁltalánosAdatokBejegyzés> d(dtRegistration);
        TRovat_09 *r = d.G->Rovat_09;
        const QStringList names = ChildNames(r->XMLNode());
        // The main activity has its own element and member, Alrovat1, and is not part of
        // Alrovatok(). That is why index 0 of the list carries number 2.
        QCOMPARE(names, (QStringList{u"Alrovat1"_s, u"Alrovat"_s}));
        QCOMPARE(r->Alrovat1->Sorszám()->XMLNode().Text(), u"1"_s);
        QCOMPARE(r->Alrovat1->Főtevékenység->XMLNode().Text(), u"igen"_s);
        QCOMPARE(r->Alrovatok().size(), 1);
        QCOMPARE(r->Alrovatok().at(0)->Sorszám()->XMLNode().Text(), u"2"_s);

        // Continuing numbers on and leaves every mandatory flag alone.
        r->Alrovatok().at(0)->ContinueAlrovat();
        QCOMPARE(r->Alrovatok().size(), 2);
        QCOMPARE(r->Alrovatok().at(1)->Sorszám()->XMLNode().Text(), u"3"_s);
        QVERIFY(!r->Mandatory());
        QVERIFY(!r->Alrovatok().at(0)->Mandatory());

        // Codes and names trimmed; the list compares names, so a repeated name adds nothing.
        auto *main = r->Alrovat1;
        Set(main->TEÁOR25, u" 62.01 "_s);
        Set(main->TevékenységiKörMegnevezés, u" Számítógépes programozás "_s);
        // Alrovatok() hands out the common base type, so the cast is needed to reach the fields of
        // this section's entries.
        auto *second = static_cast<TAlrovat_09 *>(r->Alrovatok().at(0));
        Set(second->TEÁOR25, u"62.02"_s);
        Set(second->TevékenységiKörMegnevezés, u"Számítógépes programozás"_s);
        TTevékenységiKörList list;
        // Three activities go in: the main one, a second with the same name but code 62.02, and
        // the empty one added by ContinueAlrovat. The second is dropped despite its different
        // code, leaving the trimmed main activity at index 0 and the empty one at index 1.
        r->AddToTevékenységiKörList(list);
        QCOMPARE(list.Count(), 2); // the empty third activity counts as one more
        QCOMPARE(list[0].TEÁOR, u"62.01"_s);
        QCOMPARE(list[0].Megnevezés, u"Számítógépes programozás"_s);
        QCOMPARE(list[1].Megnevezés, QString());
    }

    void balanceSheetDate_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hint");
        // The pair has no year, so 29 February is refused outright. The next row also shows that a
        // month with a leading zero, 02, is accepted.
        QTest::newRow("29 February") << u"2"_s << u"29"_s << u"A megadott hónap-nap páros nem megfelelő."_s;
        QTest::newRow("28 February") << u"02"_s << u"28"_s << u""_s;
    }
    void balanceSheetDate()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, hint);
        Doc<TÁltalánosAdatokBejegyzés> d(dtRegistration);
        // A fresh section already holds one entry, so index 0 exists without a call to
        // ContinueAlrovat.
        auto *a = static_cast<TAlrovat_53 *>(d.G->Rovat_53->Alrovatok().at(0));
        Set(a->MérlegfordulónapHónap, month);
        Set(a->MérlegfordulónapNap, day);
        QCOMPARE(a->State(), hint.isEmpty() ? tvsOK : tvsError);
        QCOMPARE(a->StateString(), hint);
    }

    // Domestic and cross-border predecessors (successors) both given: both flags are set,
    // the filled sub-entries check again; emptying one section clears them.
    void conflictFlags_data()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("predecessors") << false;
        QTest::newRow("successors") << true;
    }
    void conflictFlags()
    {
        QFETCH(bool, change);
        // Both rows use the change block, because it has the predecessor and the successor
        // sections; the registration list has no successors.
        Doc<TÁltalánosAdatokVáltozás> d(dtChange);
        TRovat *domestic = change ? d.G->Rovat_22 : d.G->Rovat_16;
        TRovat *crossBorder = change ? d.G->Rovat_64 : d.G->Rovat_63;
        // Reads the flags anew at each call. Only change is captured: the flags are not reached
        // through the document.
        const auto flags = [change] {
            return change ? QList<bool>{JogutódConflict22, JogutódConflict64}
                          : QList<bool>{JogelődConflict16, JogelődConflict63};
        };
        // Each entry type keeps its name under a different member, so the type is tested at run
        // time. The last cast is unchecked and relies on the four sections chosen above being the
        // only sources of entries.
        const auto name = [](TAlrovat *a) -> TtvNodeHandler * {
            if (auto *s = dynamic_cast<TAlrovat_16 *>(a))
                return s->JogelődElnevezése;
            if (auto *s = dynamic_cast<TAlrovat_22 *>(a))
                return s->JogutódElnevezése;
            if (auto *s = dynamic_cast<TAlrovat_63 *>(a))
                return s->TársaságElnevezése;
            return static_cast<TAlrovat_64 *>(a)->TársaságElnevezése;
        };
        TAlrovat *first = domestic->Alrovatok().at(0);
        TAlrovat *other = crossBorder->Alrovatok().at(0);

        Set(name(first), u"Első Kft."_s);
        QCOMPARE(flags(), (QList<bool>{false, false}));
        // Reading the state makes it valid. Without this call the later check that the other
        // section's change invalidated it would prove nothing.
        first->State();
        QVERIFY(first->StateValid());

        Set(name(other), u"Second Ltd."_s);
        QCOMPARE(flags(), (QList<bool>{true, true}));
        QVERIFY(!first->StateValid());

        // Computed again while the conflict stands, so that the final check sees an invalidation
        // caused by the conflict going away and not the one left over from before.
        first->State();
        Set(name(other), u""_s);
        QCOMPARE(flags(), (QList<bool>{false, false}));
        QVERIFY(!first->StateValid());
    }
};

QTEST_GUILESS_MAIN(TestUtv4GeneralData)
#include "tst_Utv4GeneralData.moc"
