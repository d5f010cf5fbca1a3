/*
 * Checks the rules of sub-entries 45, 46, 53 and 54: e-mail, delivery address and website, group
 * membership, balance sheet date, and the exchange with a legal-person record. The Fixture builds
 * one section of the wanted class and returns its first sub-entry, after which a test types values
 * and compares state and hint with exact texts. The kind of request matters, because a change
 * request gets a sub-entry number and treats the delivery address differently. The procedure flag
 * is a handler of its own that reaches sub-entry 45 through a subscription.
 */
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatokKapcsolat.h"
#include "request/Utv4ElementTypesExtra.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;

namespace {

// Serves twice: as the sub-entry's state hint and as the field's own mandatory message.
const QString SÉrtesítésiCím = QStringLiteral("Az elektronikus értesítési cím megadása kötelező");
const QString SSéma = QStringLiteral("A Céginformációs Szolgálat 2026 októberétől csak (kisbetűs) http:// vagy https:// "
                                     "kezdetű honlapcímet fogad el.\r\nHelyesen pl.: https://www.cegnev.hu");

// Text first, then the report, so that anything computed in response already finds the new text.
void Type(TtvNodeHandler *h, const QString &text)
{
    IXMLNode n = h->XMLNode();
    n.SetText(text);
    h->ChildNodeChanged();
}

// One section of a request of the given kind, with a procedure flag beside it.
struct Fixture
{
    explicit Fixture(TDocumentType kind)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R/>"))))
    {
        D->SetDocumentType(kind);
    }
    // Builds the section and keeps it in Rovat, which is null until then. A second call would
    // replace that pointer, so each test makes one section. The name serves as both element and
    // class name.
    template<class T>
    T *Make(const char *name)
    {
        int pos = 0;
        Rovat = tvNew<TRovat>(D->DocumentElementHandler(), QString::fromUtf8(name), AlrovatClassOf<T>(name), pos);
        auto *a = static_cast<T *>(Rovat->Alrovatok().first());
        // A change request gets its sub-entry number here, so its sub-entry is no longer blank
        // when the test starts; in a registration nothing is typed.
        if (D->DocumentType() == dtChange)
            Type(a->Sorszám(), QStringLiteral("1"));
        return a;
    }
    std::unique_ptr<TtvDocument> D;
    TRovat *Rovat = nullptr;
};

} // namespace

class TestUtv4AlrovatokKapcsolat final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    // The model-contract procedure of a registration request admits no e-mail address;
    // switching it off clears the error at once.
    void simplifiedProcedureForbidsEmail()
    {
        Fixture f(dtRegistration);
        int pos = 0;
        // The flag is a sibling of the section and knows nothing of it; the subscription below is
        // the link between them.
        auto *flag = new TtvParentedNodeHandler(f.D->DocumentElementHandler(), QStringLiteral("Szerződésminta"), pos);
        TAlrovat_45 *a = f.Make<TAlrovat_45>("ElektronikusElérhetőség");
        // Passes the sender on, because the sub-entry decides by it whether the change concerns
        // the procedure.
        flag->SubscribeToOnChange([a](TtvNodeHandler *Sender) { a->OnSimplifiedChange(Sender); });
        Type(a->ElektronikusKézbesítésiCím, QStringLiteral("ugyved@iroda.hu"));
        Type(a->EMail, QStringLiteral("info@ceg.hu"));
        // With the flag still empty, an e-mail address beside the delivery address is accepted.
        QCOMPARE(a->State(), tvsOK);

        Type(flag, QStringLiteral("igen"));
        // The section is read before the sub-entry, so it must not answer with the state from
        // before the switch.
        QCOMPARE(f.Rovat->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("E-mail cím egyszerűsített cégeljárás esetén nem adható meg."));
        TtvNodeHandler other;
        // The error must stay: treating a foreign sender as a flag switched off would clear it.
        a->OnSimplifiedChange(&other); // not a flag: ignored
        QCOMPARE(a->State(), tvsError);

        Type(flag, QStringLiteral("nem"));
        QCOMPARE(f.Rovat->State(), tvsOK);
        // The e-mail address is still there; switching the flag is enough to clear the error.
        QCOMPARE(a->State(), tvsOK);
    }

    void deliveryAddressRequired_data()
    {
        // Kind and state travel as int and are cast where they are used.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("elementMandatory");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("hint");
        QTest::newRow("registration") << int(dtRegistration) << false << true << int(tvsError) << SÉrtesítésiCím;
        // In a change the element itself is optional, yet the sub-entry still demands the address;
        // marking the entry as deleted lifts that demand, as the next row shows.
        QTest::newRow("change") << int(dtChange) << false << false << int(tvsError) << SÉrtesítésiCím;
        QTest::newRow("change, deleted") << int(dtChange) << true << false << int(tvsOK) << QString();
    }
    void deliveryAddressRequired()
    {
        QFETCH(int, kind);
        QFETCH(bool, deleted);
        QFETCH(bool, elementMandatory);
        QFETCH(int, state);
        QFETCH(QString, hint);
        // The braces matter: with round brackets this line would declare a function named f that
        // takes a parameter called kind.
        Fixture f{TDocumentType(kind)};
        TAlrovat_45 *a = f.Make<TAlrovat_45>("ElektronikusElérhetőség");
        QCOMPARE(a->ElektronikusKézbesítésiCím->Mandatory(), elementMandatory);
        // The message is set even where the field is optional, so it is checked for all rows.
        QCOMPARE(a->ElektronikusKézbesítésiCím->MandatoryMessage(), SÉrtesítésiCím);
        // The website gives the sub-entry content to judge while the delivery address stays empty.
        Type(a->Honlap, QStringLiteral("https://www.ceg.hu"));
        if (deleted)
            Type(a->Törölve(), QStringLiteral("true"));
        QCOMPARE(int(a->State()), state);
        QCOMPARE(a->StateString(), hint);
    }

    void website_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("hint");
        QTest::newRow("usual") << QStringLiteral("https://www.ceg.hu") << int(tvsOK) << QString();
        // The scheme is matched with its case, so the same address in capitals gets the hint about
        // lower-case schemes.
        QTest::newRow("capital scheme") << QStringLiteral("HTTPS://www.ceg.hu") << int(tvsError) << SSéma;
        QTest::newRow("no scheme") << QStringLiteral("www.ceg.hu") << int(tvsError) << SSéma;
        // The scheme passes here, so the blank is caught by the later format check, which has its
        // own text.
        QTest::newRow("blank in host")
            << QStringLiteral("https://ce g.hu") << int(tvsError) << QStringLiteral("A megadott honlap formátuma nem megfelelő.");
        // Well formed but merely unusual, hence a warning and not an error.
        QTest::newRow("unusual") << QStringLiteral("https://ceg.de") << int(tvsWarning)
                                 << QStringLiteral("A megadott honlap nem szokványos, ami a kérelem elutasításához "
                                                   "vezethet.\r\nKérem ellenőrizze a bevitt adatok helyességét!");
    }
    void website()
    {
        QFETCH(QString, address);
        QFETCH(int, state);
        QFETCH(QString, hint);
        Fixture f(dtRegistration);
        TAlrovat_45 *a = f.Make<TAlrovat_45>("ElektronikusElérhetőség");
        // Filled first, so that a missing delivery address cannot hide the verdict on the website.
        Type(a->ElektronikusKézbesítésiCím, QStringLiteral("ugyved@iroda.hu"));
        Type(a->Honlap, address);
        QCOMPARE(int(a->State()), state);
        QCOMPARE(a->StateString(), hint);
    }

    void balanceSheetDate_data()
    {
        // Month and day are kept as text, since "02", "+2" and " 2" would lose what they test if
        // they were numbers.
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hint"); // empty: OK
        const QString month = QStringLiteral("A hónap kitöltése hibás.");
        const QString day = QStringLiteral("A hónap napjának kitöltése hibás.");
        const QString pair = QStringLiteral("A megadott hónap-nap páros nem megfelelő.");
        QTest::newRow("13") << QStringLiteral("13") << QStringLiteral("1") << month;
        // The blank already fails the check of the month alone, whereas "+2" and "0" pass that one
        // and fail as a pair.
        QTest::newRow("leading blank") << QStringLiteral(" 2") << QStringLiteral("28") << month;
        QTest::newRow("day 32") << QStringLiteral("1") << QStringLiteral("32") << day;
        // No year is given, so February ends at 28: 2-29 is refused and 02-28 accepted.
        QTest::newRow("2-29") << QStringLiteral("2") << QStringLiteral("29") << pair;
        QTest::newRow("month 0") << QStringLiteral("0") << QStringLiteral("10") << pair;
        QTest::newRow("signed month") << QStringLiteral("+2") << QStringLiteral("28") << pair;
        QTest::newRow("signed day") << QStringLiteral("2") << QStringLiteral("+8") << pair;
        QTest::newRow("minus zero") << QStringLiteral("-0") << QStringLiteral("28") << pair;
        QTest::newRow("02-28") << QStringLiteral("02") << QStringLiteral("28") << QString();
        QTest::newRow("12-31") << QStringLiteral("12") << QStringLiteral("31") << QString();
    }
    void balanceSheetDate()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, hint);
        Fixture f(dtRegistration);
        auto *a = f.Make<TAlrovat_53>("Mérlegfordulónap");
        Type(a->MérlegfordulónapHónap, month);
        Type(a->MérlegfordulónapNap, day);
        // The state is read after both fields are typed; month faults, day faults and bad pairs
        // are told apart by the hint alone.
        QCOMPARE(a->State(), hint.isEmpty() ? tvsOK : tvsError);
        QCOMPARE(a->StateString(), hint);
    }

    void groupQualityDefaultCountsAsMissing()
    {
        Fixture f(dtRegistration);
        auto *a = f.Make<TAlrovat_46>("VállalatcsoportiTagság");
        // This text is the default value, so typing it must count as no choice; with the date
        // given the sub-entry is evaluated and reports the quality as missing.
        Type(a->Minőség, QStringLiteral("nem uralkodó tag"));
        Type(a->VáltozásIdőpontja, QStringLiteral("2024-01-31"));
        QCOMPARE(a->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("A vállalatcsoporti tagság minőségének megadása kötelező."));
    }

    // Section 54 as a legal person: name and seat, no registry numbers; written into a new,
    // empty entry the name arrives too.
    void ownershipExerciserAsLegalPerson()
    {
        Fixture f(dtRegistration);
        auto *a = f.Make<TAlrovat_54>("TulajdonosiJoggyakorló");
        TNTSzemély in;
        in.Elnevezés = QStringLiteral("Magyar Nemzeti Vagyonkezelő Zrt.");
        // Given on purpose although the section has no place for it: the record read back must not
        // contain it.
        in.Cégjegyzékszám = QStringLiteral("0110045403");
        in.Székhely.Irsz = QStringLiteral("1133");
        in.Székhely.Hely = QStringLiteral("Budapest");
        a->SetNTSzemély(in);
        QCOMPARE(a->Név->XMLNode().Text(), in.Elnevezés);
        // Writing the record has to count as a change, just as typing does.
        QVERIFY(a->Changed());

        TNTSzemély out;
        // An old value in the receiving record shows that reading clears the registry numbers
        // instead of leaving them as they were.
        out.NyilvántartásiSzám = QStringLiteral("régi");
        a->GetNTSzemély(out);
        QCOMPARE(out.Elnevezés, in.Elnevezés);
        QCOMPARE(out.Székhely.Hely, QStringLiteral("Budapest"));
        QCOMPARE(out.Székhely.Irsz, QStringLiteral("1133"));
        QVERIFY(out.Cégjegyzékszám.isEmpty() && out.NyilvántartásiSzám.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUtv4AlrovatokKapcsolat)
#include "tst_Utv4AlrovatokKapcsolat.moc"
