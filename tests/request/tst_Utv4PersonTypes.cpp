/*
 * Checks the handlers for persons, firms, offices, delivery agents and shares, for the most part
 * by loading a small XML fragment and reading the resulting state and message. Person and Firm
 * produce fragments with the basic fields filled, into which a test inserts the children it is
 * about. Doc wraps the fragment in a root and sets the document type, and Make then builds the
 * wanted handler on the element of the given name. The later tests look at what construction and
 * the setters do to the XML and to nested handlers.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4PersonTypes.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;

namespace {

// 8, days since 1867-01-01 of 1980-05-15 (41407), 123, check digit.
const QString STaxId19800515 = QStringLiteral("8414071236");

// Gives Person a residence with a country other than Hungary. The seat below is the same address
// without the outer element, as Firm uses it.
const QString SForeignResidence =
    QStringLiteral("<KülföldiLakóhely><TagoltCím><Ország>DE</Ország><Hely>Berlin</Hely></TagoltCím>"
                   "</KülföldiLakóhely>");
const QString SForeignSeat = QStringLiteral("<TagoltCím><Ország>DE</Ország><Hely>Berlin</Hely></TagoltCím>");

struct Doc
{
    // The type is set before any handler exists, so a handler made later is constructed in a
    // document that already has it. Registration is the default; only the tax id rows choose a
    // change request.
    explicit Doc(const QString &body, TDocumentType type = dtRegistration)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R>") + body
                                                                    + QStringLiteral("</R>"))))
    {
        D->SetDocumentType(type);
    }
    // T is built on the child of the root called name if the body has one. For a name that the
    // body lacks, such as F in the record test, the handler starts on a fresh element. Callers do
    // not delete the result and use it only while the Doc lives.
    template<typename T>
    T *Make(const QString &name)
    {
        int pos = 0;
        return new T(D->DocumentElementHandler(), name, pos);
    }
    // Starts at the root element, so expected texts have to include the surrounding R.
    QString XML() const { return D->XMLDocument().DocumentElement().XML(); }
    std::unique_ptr<TtvDocument> D;
};

// Name, mother's name and residence are always there, so what differs between two rows comes from
// extra alone.
QString Person(const QString &extra)
{
    return QStringLiteral("<Személymutató><Név>Kiss Anna</Név><AnyjaNeve>Nagy Éva</AnyjaNeve>") + extra
         + SForeignResidence + QStringLiteral("</Személymutató>");
}

// No register number and no EUID or mark for its absence is included; a row has to bring these
// itself in extra.
QString Firm(const QString &extra)
{
    return QStringLiteral("<CégAzonosító>") + extra + QStringLiteral("<Név>Példa Kft.</Név>") + SForeignSeat
         + QStringLiteral("</CégAzonosító>");
}

} // namespace

class TestUtv4PersonTypes final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void personIndexTaxIdRules_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("needed");
        QTest::addColumn<int>("docType");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("hint");
        const QString exclusive =
            QStringLiteral("Adóazonosító jelből egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető.");
        const QString mandatory = QStringLiteral("Az adóazonosító jel kitöltése kötelező.");
        const QString mismatch = QStringLiteral(
            "A megadott azonosító jel ezzel a születési idővel nem felel meg a képzési szabályoknak.");
        const QString idAnd =
            QStringLiteral("<AdóazonosítóJel>") + STaxId19800515 + QStringLiteral("</AdóazonosítóJel>");
        const int reg = dtRegistration, chg = dtChange;

        // Rows with verify off still expect this error and the next one: contradictory or
        // incomplete tax data is reported whether or not the id is to be verified.
        QTest::newRow("mark and absence flag")
            << idAnd + QStringLiteral("<NincsAdóazonosítóJel>true</NincsAdóazonosítóJel>") << false << false << reg
            << int(tvsError) << exclusive;
        QTest::newRow("foreign id without country")
            << QStringLiteral("<KülföldiAdóazonosítóJel>X1</KülföldiAdóazonosítóJel>") << false << false << reg
            << int(tvsError) << QStringLiteral("A külföldi közteherviselés adatok együttes megadása kötelező.");
        // needed has no effect while verify is off. The same empty data becomes an error in the
        // next row, where both are on.
        QTest::newRow("none, not checked") << QString() << false << true << reg << -1 << QString();
        QTest::newRow("none, needed") << QString() << true << true << reg << int(tvsError) << mandatory;
        // With the id optional, its absence is a warning in a change request, while the
        // registration row below expects no complaint for the same data.
        QTest::newRow("none, optional, change request")
            << QString() << true << false << chg << int(tvsWarning)
            << QStringLiteral("Adóazonosító jel hiányában a kérelmet elutasíthatják.");
        QTest::newRow("none, optional, registration") << QString() << true << false << reg << -1 << QString();
        QTest::newRow("birth date matches")
            << QStringLiteral("<SzületésiIdő>1980-05-15</SzületésiIdő>") + idAnd << true << true << reg << -1
            << QString();
        // The id encodes day 41407, which is 15 May 1980. The 16th would be day 41408, so the two
        // contradict each other. The row after this one has the same data with verify off and
        // passes.
        QTest::newRow("birth date differs")
            << QStringLiteral("<SzületésiIdő>1980-05-16</SzületésiIdő>") + idAnd << true << true << reg
            << int(tvsError) << mismatch;
        QTest::newRow("birth date differs, not verified")
            << QStringLiteral("<SzületésiIdő>1980-05-16</SzületésiIdő>") + idAnd << false << false << reg << -1
            << QString();
    }
    // state -1: anything but an error or a warning.
    void personIndexTaxIdRules()
    {
        QFETCH(QString, children);
        QFETCH(bool, verify);
        QFETCH(bool, needed);
        QFETCH(int, docType);
        QFETCH(int, state);
        QFETCH(QString, hint);
        Doc d(Person(children), TDocumentType(docType));
        auto *p = d.Make<TSzemélymutató>(QStringLiteral("Személymutató"));
        p->SetVerifyTaxID(verify);
        p->SetTaxIDNeeded(needed);
        // The flags influence the result, so the state is invalidated after both are set and the
        // next State() works with them.
        p->InvalidateState();
        // Rows with -1 pass on tvsOK alone. Their hint column is not compared; the message is used
        // just to explain a failure.
        if (state < 0) {
            QVERIFY2(p->State() == tvsOK, qPrintable(p->StateString()));
        } else {
            QCOMPARE(int(p->State()), state);
            QCOMPARE(p->StateString(), hint);
        }
    }

    void firmIdentifierRules_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("hint");
        // Marks the EUID as absent. Rows about the other numbers add it so that the EUID rule is
        // met and its message cannot take the place of the expected one.
        const QString euid = QStringLiteral("<NincsEUID>true</NincsEUID>");
        QTest::newRow("registration number and register number")
            << QStringLiteral("<Cégjegyzékszám>0109123456</Cégjegyzékszám><NyilvántartásiSzám>123</NyilvántartásiSzám>")
                   + euid
            << QStringLiteral("Csak az alábbi kitöltési módok helyesek:\r\n"
                              "- vagy csak a cégjegyzékszám\r\n"
                              "- vagy csak a nyilvántartási szám\r\n"
                              "- vagy a külföldi nyilvántartási szám és\r\n"
                              "  a külföldi hatóság megnevezése együttesen");
        // A foreign number counts only together with the name of the foreign authority, which this
        // row leaves out.
        QTest::newRow("foreign number alone")
            << QStringLiteral("<KülföldiNyilvántartásiSzám>A1</KülföldiNyilvántartásiSzám>") + euid
            << QStringLiteral("A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
                              "megnevezését együttesen kell megadni.");
        // Exactly one of the EUID and the mark for its absence has to be given. This row has
        // neither, the next has both, and the two get the same message.
        QTest::newRow("no EUID nor its absence")
            << QString() << QStringLiteral("Az EUID megadása kötelező vagy annak hiánya jelölendő.");
        QTest::newRow("EUID and its absence")
            << QStringLiteral("<EUID>HUOCCSZ.01-23-456789</EUID>") + euid
            << QStringLiteral("Az EUID megadása kötelező vagy annak hiánya jelölendő.");
        // The EUID is enough by itself, without a company register number or any other number.
        QTest::newRow("EUID only") << QStringLiteral("<EUID>HUOCCSZ.01-23-456789</EUID>") << QString();
    }
    void firmIdentifierRules()
    {
        QFETCH(QString, children);
        QFETCH(QString, hint);
        Doc d(Firm(children));
        auto *f = d.Make<TCégazonosító>(QStringLiteral("CégAzonosító"));
        // An empty hint means that the row is expected to be in order. The state is then checked
        // with the message as explanation, which shows the rule that fired if it fails.
        if (hint.isEmpty()) {
            QVERIFY2(f->State() == tvsOK, qPrintable(f->StateString()));
        } else {
            QCOMPARE(f->State(), tvsError);
            QCOMPARE(f->StateString(), hint);
        }
    }

    void officeOtherChoices_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<bool>("otherError");
        QTest::addColumn<bool>("leadingOtherError");
        QTest::addColumn<QString>("hint");
        // The other choice is named only after a colon: egyéb x counts as unnamed although text
        // follows, while egyéb: tag in the next row is complete.
        QTest::newRow("other office unnamed") << QStringLiteral("<Tisztségviselő>egyéb x</Tisztségviselő>") << true
                                              << false << QStringLiteral("Az egyéb tisztség megnevezése kötelező.");
        QTest::newRow("other office named") << QStringLiteral("<Tisztségviselő>egyéb: tag</Tisztségviselő>") << false
                                            << false << QString();
        QTest::newRow("capital E is not the other choice")
            << QStringLiteral("<Tisztségviselő>Egyéb</Tisztségviselő>") << false << false << QString();
        QTest::newRow("other leading office unnamed")
            << QStringLiteral("<VezetőTisztségviselő>egyéb</VezetőTisztségviselő>") << false << true
            << QStringLiteral("Az egyéb vezető tisztség megnevezése kötelező.");
        // Two offices at once are an error of the whole element, but neither of the two flags for
        // an unnamed other office is set.
        QTest::newRow("two offices")
            << QStringLiteral("<VezetőTisztségviselő>elnök</VezetőTisztségviselő><Tisztség>tag</Tisztség>") << false
            << false << QStringLiteral("A tisztség megjelölése kötelező.");
    }
    void officeOtherChoices()
    {
        QFETCH(QString, children);
        QFETCH(bool, otherError);
        QFETCH(bool, leadingOtherError);
        QFETCH(QString, hint);
        Doc d(QStringLiteral("<T>") + children + QStringLiteral("</T>"));
        auto *t = d.Make<TTisztség>(QStringLiteral("T"));
        QCOMPARE(t->TisztségOtherError(), otherError);
        QCOMPARE(t->VezetőTisztségOtherError(), leadingOtherError);
        QCOMPARE(t->State(), hint.isEmpty() ? tvsOK : tvsError);
        QCOMPARE(t->StateString(), hint);
    }

    void loadedDeliveryAgentMustBeFilled()
    {
        const QString empty = QStringLiteral("A megbízott adatai nincsenek kitöltve.");
        // The agent element is present but empty in the loaded XML, and that is an error. In the
        // fresh case below the element is missing from the input, and the agent that the
        // constructor provides is merely irrelevant.
        Doc loaded(QStringLiteral("<C><KézbesítésiMegbízott/></C>"));
        auto *c = loaded.Make<TCégmutató>(QStringLiteral("C"));
        QCOMPARE(c->KézbesítésiMegbízott->State(), tvsError);
        QCOMPARE(c->KézbesítésiMegbízott->StateString(), empty);

        Doc fresh(QStringLiteral("<C/>"));
        auto *n = fresh.Make<TCégmutató>(QStringLiteral("C"));
        QCOMPARE(n->KézbesítésiMegbízott->State(), tvsIrrelevant);
        // Filled with both a person and a firm it is in error.
        Doc both(QStringLiteral("<C><KézbesítésiMegbízott>")
                 + Person(QStringLiteral("<NincsAdóazonosítóJel>true</NincsAdóazonosítóJel>"))
                 + Firm(QStringLiteral("<NincsEUID>true</NincsEUID>")) + QStringLiteral("</KézbesítésiMegbízott></C>"));
        auto *b = both.Make<TCégmutató>(QStringLiteral("C"));
        QCOMPARE(b->KézbesítésiMegbízott->State(), tvsError);
        QCOMPARE(b->KézbesítésiMegbízott->StateString(),
                 QStringLiteral("Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező."));
    }

    void naturalPersonFlagsReachTheDeliveryAgents()
    {
        Doc d(QStringLiteral("<P><Személymutató><NincsAdóazonosítóJel>1</NincsAdóazonosítóJel></Személymutató></P>"));
        auto *p = d.Make<TTermészetesSzemély>(QStringLiteral("P"));
        // Absence flags of older files read as "true".
        QCOMPARE(p->Személymutató->NincsAdóazonosítóJel->XMLNode().Text(), QStringLiteral("true"));
        TSzemélymutató *agent = p->KézbesítésiMegbízott->Személymutató;
        // Lies several levels deeper, below the representative of a minor. It shows that the flags
        // are passed on to nested agents and not just to the person's own.
        TSzemélymutató *minorsAgent = p->KiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató;
        QVERIFY(agent->TaxIDNeeded() && agent->VerifyTaxID());
        // Switching on first makes the following call a real change from true to false, whatever
        // the flag was at the start. Both agents must then follow the person's index.
        p->Személymutató->SetVerifyTaxID(true);
        p->Személymutató->SetVerifyTaxID(false);
        p->Személymutató->SetTaxIDNeeded(true);
        QVERIFY(!agent->VerifyTaxID() && !minorsAgent->VerifyTaxID());
        QVERIFY(agent->TaxIDNeeded() && minorsAgent->TaxIDNeeded());
    }

    // Records are written into fresh elements too: the pickers fill new persons and firms.
    void recordsGoIntoFreshElements()
    {
        Doc d(QStringLiteral("<P/>"));
        auto *p = d.Make<TSzemélymutató>(QStringLiteral("P"));
        TTSzemély in;
        in.Név = QStringLiteral("Kovács Béla");
        // The country is left unset, and the expected order below shows that such an address is
        // treated as the Hungarian one.
        TCím hu;
        hu.Irsz = QStringLiteral("1011");
        hu.Hely = QStringLiteral("Budapest");
        TCím at;
        at.Ország = QStringLiteral("AT");
        at.Hely = QStringLiteral("Wien");
        // The foreign address is added first on purpose: reading back must give Budapest before
        // Wien, so the order comes from the handler and not from the input.
        in.AddCím(at);
        in.AddCím(hu);
        p->SetTSzemély(in);
        TTSzemély out;
        p->GetTSzemély(out);
        QCOMPARE(out.Név, in.Név);
        QCOMPARE(out.Címek.size(), 2);
        QCOMPARE(out.Címek[0].Hely, QStringLiteral("Budapest")); // the Hungarian residence first
        QCOMPARE(out.Címek[1].Ország, QStringLiteral("AT"));

        // The body has only P, so this element is created by the handler and filled through the
        // record alone.
        auto *f = d.Make<TCégazonosító>(QStringLiteral("F"));
        TNTSzemély firm;
        firm.Elnevezés = QStringLiteral("Példa Kft.");
        firm.Cégjegyzékszám = QStringLiteral("0109123456");
        firm.Székhely = hu;
        f->SetNTSzemély(firm);
        TNTSzemély back;
        f->GetNTSzemély(back);
        QCOMPARE(back.Elnevezés, firm.Elnevezés);
        QCOMPARE(back.Cégjegyzékszám, firm.Cégjegyzékszám);
        QCOMPARE(back.Székhely.Hely, hu.Hely);
    }

    void sharesComeIntoSchemaOrder()
    {
        Doc d(QStringLiteral("<S><Darab>10</Darab><Részvényfajta>törzs</Részvényfajta><Név>A</Név></S>"));
        // The result is not needed, because construction itself rearranges the XML. Darab,
        // Részvényfajta and Név come in that order and leave in schema order with their texts
        // kept, and the missing children are added empty between them.
        d.Make<TRészvényX>(QStringLiteral("S"));
        QCOMPARE(d.XML(), QStringLiteral("<R><S><Részvényfajta>törzs</Részvényfajta><Részvényosztály/><Sorozatszám/>"
                                         "<Darab>10</Darab><Névérték/><Pénznem/><Szövegesen/><Név>A</Név></S></R>"));
        Doc extra(QStringLiteral("<S><Darab>1</Darab><Név>A</Név></S>"));
        // TRészvényX takes a Név as its last child, whereas TRészvény refuses this input while it
        // is being constructed.
        QVERIFY_THROWS_EXCEPTION(tv::Exception, extra.Make<TRészvény>(QStringLiteral("S")));
    }
};

QTEST_GUILESS_MAIN(TestUtv4PersonTypes)
#include "tst_Utv4PersonTypes.moc"
