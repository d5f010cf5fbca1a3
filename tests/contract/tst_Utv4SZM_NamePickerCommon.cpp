/*
 * Checks how a dictionary of person and firm names is filled from two sources, the client base and
 * a contract document, and what it then answers by name. The client base is one document shared by
 * the whole process, so a test that depends on it sets it before filling. A fill replaces the
 * former content, except when the document is no contract. The last test counts change events
 * around fills, with and without an outer update.
 */
#include "contract/Utv4SZM_NamePickerCommon.h"

#include "core/clients/ClientBase.h"
#include "core/model/Startup.h"

#include "SZMTestSupport.h"

#include <QStandardPaths>
#include <QTest>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::test;
using namespace Qt::StringLiterals;

namespace {

// name=type[:recommended], sorted by name.
QStringList Entries(const TLegalPersonDictionary &dict)
{
    // Tag Kft. with a recommended representative becomes "Tag Kft.=2:Második Képviselő"; with an
    // empty recommendation the colon part is left out.
    QStringList entries;
    for (const QString &name : dict.Keys()) {
        const TLegalPersonObject *o = dict.Find(name);
        QString e = name + u'=' + QString::number(int(o->PersonNameType()));
        if (!o->RecommendedName().isEmpty())
            e += u':' + o->RecommendedName();
        entries << e;
    }
    return entries;
}

// Kiss Anna has blanks around her name and is expected without them, merged with her namesake in
// kft.xml. The client with a blank name must give no entry. Tag Kft. has no representative here,
// so the one expected for it comes from the contract.
const QString SClients = uR"(<Ügyfelek><Ügyfél><Személymutató><Név> Kiss Anna </Név></Személymutató></Ügyfél>
    <Ügyfél><Személymutató><Név>Ügyfél Ödön</Név></Személymutató></Ügyfél>
    <Ügyfél><CégAzonosító><Név>Tag Kft.</Név></CégAzonosító></Ügyfél>
    <Ügyfél><CégAzonosító><Név>Másik Bt.</Név><KépviseletreJogosultak><KépviselőAdatai><Név>Bt Képviselő</Név>
    </KépviselőAdatai></KépviseletreJogosultak></CégAzonosító></Ügyfél>
    <Ügyfél><Személymutató><Név>   </Név></Személymutató></Ügyfél></Ügyfelek>)"_s;

} // namespace

class TestUtv4SZM_NamePickerCommon final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode comes before StartUp, so that standard paths asked for from then on are Qt's
        // test locations and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
    }
    void cleanupTestCase()
    {
        ClientBaseDocument() = IXMLDocument();
        ShutDown();
    }

    void fills_data()
    {
        QTest::addColumn<bool>("clients");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("members");
        QTest::addColumn<bool>("firms");
        QTest::addColumn<QStringList>("entries");
        // These are the numeric values of the name type as Entries prints them, 1 for a person and
        // 2 for a firm, so renumbering that enum changes every expected list.
        const QString p = u"=1"_s, f = u"=2"_s;
        QTest::newRow("all, with client base")
            << true << u"kft.xml"_s << false << true
            << QStringList{u"Bt Képviselő"_s + p, u"Első Képviselő"_s + p, u"Kiss Anna"_s + p,
                           u"Másik Bt."_s + f + u":Bt Képviselő"_s, u"Második Képviselő"_s + p,
                           u"Tag Kft."_s + f + u":Második Képviselő"_s, u"Ügyfél Ödön"_s + p};
        // Leaving firms out drops Tag Kft. but not its representative, who is a person in his own
        // right.
        QTest::newRow("persons only, no client base")
            << false << u"kft.xml"_s << false << false
            << QStringList{u"Első Képviselő"_s + p, u"Kiss Anna"_s + p, u"Második Képviselő"_s + p};
        // With members only, clients and representatives get no entries of their own; Második
        // Képviselő appears just as the firm's recommended name.
        QTest::newRow("Kft members") << true << u"kft.xml"_s << true << true
                                     << QStringList{u"Kiss Anna"_s + p, u"Tag Kft."_s + f + u":Második Képviselő"_s};
        QTest::newRow("Kft members, persons") << true << u"kft.xml"_s << true << false
                                              << QStringList{u"Kiss Anna"_s + p};
        QTest::newRow("Bt members") << true << u"bt.xml"_s << true << true
                                    << QStringList{u"Bel Tag"_s + p, u"Kiss Anna"_s + p};
        QTest::newRow("Kkt members") << true << u"kkt.xml"_s << true << true
                                     << QStringList{u"Kiss Anna"_s + p, u"Tag Kft."_s + f + u":Második Képviselő"_s};
        QTest::newRow("Zrt members") << true << u"zrt.xml"_s << true << true << QStringList{};
    }
    void fills()
    {
        QFETCH(bool, clients);
        QFETCH(QString, fixture);
        QFETCH(bool, members);
        QFETCH(bool, firms);
        QFETCH(QStringList, entries);
        // Set for every row, because the client base would otherwise stay as the row before left
        // it.
        ClientBaseDocument() = clients ? IXMLDocument::LoadFromXML(SClients) : IXMLDocument();
        const IXMLDocument doc = IXMLDocument::LoadFromFile(Fixture(fixture));
        TLegalPersonDictionary dict;
        // No row expects this name, which shows that a fill drops earlier entries, even when it
        // finds nobody (Zrt).
        dict.AddPerson(u"Régi"_s, lpntPrivate, QString(), QString());
        const TLegalPersonNameTypes types{true, firms};
        if (members)
            FillMemberLegalPersons(dict, doc, types);
        else
            FillLegalPersons(dict, doc, types);
        QCOMPARE(Entries(dict), entries);
    }

    void firmNamedLikePerson()
    {
        // The same name is a person in the client base and a firm in kft.xml: the firm's type and
        // representative must win.
        ClientBaseDocument() = IXMLDocument::LoadFromXML(
            u"<B><Személymutató><Név>Tag Kft.</Név></Személymutató></B>"_s);
        TLegalPersonDictionary dict;
        FillLegalPersons(dict, IXMLDocument::LoadFromFile(Fixture(u"kft.xml"_s)), lpntPrivateAndFirm);
        QCOMPARE(dict.GetTypeByName(u"Tag Kft."_s), lpntFirm);
        QCOMPARE(dict.GetRecommendedPersonByName(u"Tag Kft."_s), u"Második Képviselő"_s);
        QCOMPARE(dict.GetTypeByName(u"Gépelt Név"_s), lpntUnknown);
        QCOMPARE(dict.GetRecommendedPersonByName(u"Gépelt Név"_s), QString());
        // Asking for the type or the recommended name of an unknown name must not add it.
        QVERIFY(!dict.ContainsKey(u"Gépelt Név"_s));
    }

    void notAContract()
    {
        TLegalPersonDictionary dict;
        // Unlike in fills(), the earlier entry stays, because the root element is not that of a
        // contract.
        dict.AddPerson(u"Marad"_s, lpntPrivate, QString(), QString());
        FillMemberLegalPersons(dict, IXMLDocument::LoadFromXML(u"<Nyomtatvány/>"_s), lpntPrivateAndFirm);
        QCOMPARE(dict.Count(), 1);
    }

    void changeEvents()
    {
        ClientBaseDocument() = IXMLDocument();
        TLegalPersonDictionary dict;
        int calls = 0;
        dict.SetOnChange([&](TDictionaryEx<QString, TLegalPersonObject> &) { ++calls; });
        const IXMLDocument empty = IXMLDocument::LoadFromXML(u"<SzerződésMinta/>"_s);
        FillLegalPersons(dict, empty, lpntPrivateAndFirm);
        QCOMPARE(calls, 0);
        QVERIFY(!dict.Changed());
        // The outer update holds the event back until its end, and the whole fill then counts as
        // one call.
        dict.BeginUpdate();
        FillLegalPersons(dict, IXMLDocument::LoadFromFile(Fixture(u"kft.xml"_s)), lpntPrivateAndFirm);
        QCOMPARE(calls, 0); // still inside the outer update
        dict.EndUpdate();
        QCOMPARE(calls, 1);
        FillLegalPersons(dict, empty, lpntPrivateAndFirm);
        QCOMPARE(calls, 2);
        QCOMPARE(dict.Count(), 0);
        // Dictionary and contract are both empty, as at the first fill, yet a call is expected
        // this time, so a call does not prove that the content changed.
        FillLegalPersons(dict, empty, lpntPrivateAndFirm);
        QCOMPARE(calls, 3);
    }
};

QTEST_GUILESS_MAIN(TestUtv4SZM_NamePickerCommon)
#include "tst_Utv4SZM_NamePickerCommon.moc"
