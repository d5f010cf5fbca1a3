/*
 * Checks the rules that the member classes place on the persons and firms inside them: which
 * children exist and in what order, when a tax identifier or birth date is needed, and which error
 * text is reported. Each test builds a small document of one type, takes the first sub-entry of a
 * new section, fills it and then reads flags or the state. The table-driven test reaches its
 * classes through a common probe structure, while the other tests name their classes directly. The
 * document type has to be set before the section is created, and the Adjust methods are called by
 * hand after the deleted flag has changed.
 */
#include "ModelSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatokTag.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace tv;
using namespace tv::request;
using tv::test::Set;
using tv::test::ChildNames;

namespace {

// A sub-entry with its number given is evaluated.
void Number(TAlrovat *a)
{
    Set(a->Sorszám(), QStringLiteral("1"));
}

// Writes "false" out instead of clearing the field, so a test can mark a member deleted and later
// take the mark back through the same call.
void SetDeleted(TAlrovat *a, bool deleted)
{
    Set(a->Törölve(), deleted ? QStringLiteral("true") : QStringLiteral("false"));
}

// A natural person that passes its own checks while its tax identifier is not asked for.
void FillPerson(TSzemélymutató *p, bool birthDate = true)
{
    Set(p->Név, QStringLiteral("Kiss Anna"));
    Set(p->AnyjaNeve, QStringLiteral("Nagy Éva"));
    // Tests of the birth-date rule pass false here, which leaves the birth date as the first thing
    // the person has to report.
    if (birthDate)
        Set(p->SzületésiIdő, QStringLiteral("1980-05-06"));
    Set(p->KülföldiLakóhely->TagoltCím->Ország, QStringLiteral("DE"));
    Set(p->KülföldiLakóhely->TagoltCím->Hely, QStringLiteral("Berlin"));
}

// A firm that passes its own checks while its tax number is not asked for.
void FillFirm(TCégazonosító *f)
{
    Set(f->NyilvántartásiSzám, QStringLiteral("12345"));
    // No EUID is filled in for this firm, so the field that says there is none has to be set.
    Set(f->NincsEUID, QStringLiteral("true"));
    Set(f->Név, QStringLiteral("Minta Kft"));
    Set(f->TagoltCím->Ország, QStringLiteral("DE"));
    Set(f->TagoltCím->Hely, QStringLiteral("Berlin"));
}

// The first sub-entry of a section of class A in a new document of the given kind.
struct Doc
{
    explicit Doc(TDocumentType type)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R/>"))))
    {
        // The type must be known before First() builds anything: memberTable reads the birth
        // date's mandatory flag straight after construction and expects it to differ between the
        // two document types.
        D->SetDocumentType(type);
    }
    // Builds a section whose sub-entry class is A and returns the sub-entry that the new section
    // already holds. The result points into the document, so the Doc must outlive each use of it.
    template<class A>
    A *First()
    {
        int pos = 0;
        auto *s = tvNew<TRovat>(D->DocumentElementHandler(), QStringLiteral("S"), AlrovatClassOf<A>("A"), pos);
        // The downcast holds because the section was given the class descriptor of A one step
        // earlier; at(0) relies on a new section having one sub-entry.
        return static_cast<A *>(s->Alrovatok().at(0));
    }
    std::unique_ptr<TtvDocument> D;
};

// What the rules of one member class reach, gathered from its fields.
struct Probe
{
    // Keeps the document alive for as long as the raw pointers and the captured lambdas below are
    // used. It also makes a Probe movable but not copyable.
    std::unique_ptr<Doc> Document;
    TAlrovat *A = nullptr;
    std::function<void(bool)> AdjustTaxIdNeeded;
    std::function<void(bool)> AdjustBirthdateNeeded; // empty: the class has none
    // The order matters to memberTable, which reads the birth-date flag from the first person
    // only.
    QList<TSzemélymutató *> Persons;
    QList<TCégazonosító *> Firms;
    TtvNodeHandler *MandatoryPerson = nullptr; // the handler made mandatory as the person
};

// Turns one member class into a Probe. The classes differ in their members, so each requires test
// asks at compile time whether A has a member and drops the branch if it does not. The lambdas
// capture the pointer a by value, and the Doc sits on the heap, so both stay valid when the Probe
// is returned.
template<class A>
Probe MakeProbe(TDocumentType type)
{
    Probe p;
    p.Document = std::make_unique<Doc>(type);
    A *a = p.Document->First<A>();
    p.A = a;
    p.AdjustTaxIdNeeded = [a](bool n) { a->AdjustTaxIdNeeded(n); };
    // If A has no such method the std::function stays empty, and memberTable compares exactly that
    // emptiness with its hasBirthdate column.
    if constexpr (requires { a->AdjustBirthdateNeeded(false); })
        p.AdjustBirthdateNeeded = [a](bool n) { a->AdjustBirthdateNeeded(n); };
    // Here the person sits one level down, and the wrapper around it is the handler whose
    // mandatory flag counts. In the next branch the person is a direct child and is itself that
    // handler.
    if constexpr (requires { a->TermészetesSzemély; }) {
        p.Persons << a->TermészetesSzemély->Személymutató;
        p.MandatoryPerson = a->TermészetesSzemély;
    }
    if constexpr (requires { a->Személymutató; }) {
        p.Persons << a->Személymutató;
        p.MandatoryPerson = a->Személymutató;
    }
    if constexpr (requires { a->Cégmutató; })
        p.Firms << a->Cégmutató->CégAzonosító;
    // Pledge classes have two sides, so two persons and two firms are gathered, with the
    // Zálogkötelezett side first. MandatoryPerson stays null for them, and memberTable then skips
    // the mandatory check.
    if constexpr (requires { a->Zálogkötelezett; }) {
        p.Persons << a->Zálogkötelezett->TermészetesSzemély->Személymutató
                  << a->Zálogjogosult->TermészetesSzemély->Személymutató;
        p.Firms << a->Zálogkötelezett->Cégmutató->CégAzonosító << a->Zálogjogosult->Cégmutató->CégAzonosító;
    }
    return p;
}

using TProbeFactory = Probe (*)(TDocumentType);

// Maps the class number used in the test rows to the instantiation of MakeProbe for that class.
// The table is built once, on the first call. A new row in memberTable_data needs an entry here as
// well.
const QHash<QString, TProbeFactory> &Probes()
{
    static const QHash<QString, TProbeFactory> probes{
        {QStringLiteral("03_01"), MakeProbe<TAlrovat_03_01>}, {QStringLiteral("06_01"), MakeProbe<TAlrovat_06_01>},
        {QStringLiteral("06_02"), MakeProbe<TAlrovat_06_02>}, {QStringLiteral("07_01"), MakeProbe<TAlrovat_07_01>},
        {QStringLiteral("08_01"), MakeProbe<TAlrovat_08_01>}, {QStringLiteral("09_01"), MakeProbe<TAlrovat_09_01>},
        {QStringLiteral("09_02"), MakeProbe<TAlrovat_09_02>}, {QStringLiteral("09_03"), MakeProbe<TAlrovat_09_03>},
        {QStringLiteral("09_04"), MakeProbe<TAlrovat_09_04>}, {QStringLiteral("10_01"), MakeProbe<TAlrovat_10_01>},
        {QStringLiteral("11_01"), MakeProbe<TAlrovat_11_01>}, {QStringLiteral("12_03"), MakeProbe<TAlrovat_12_03>},
        {QStringLiteral("16_02"), MakeProbe<TAlrovat_16_02>}, {QStringLiteral("17_03"), MakeProbe<TAlrovat_17_03>},
        {QStringLiteral("18_01"), MakeProbe<TAlrovat_18_01>}, {QStringLiteral("18_02"), MakeProbe<TAlrovat_18_02>},
        {QStringLiteral("19_01"), MakeProbe<TAlrovat_19_01>}, {QStringLiteral("20_01"), MakeProbe<TAlrovat_20_01>},
        {QStringLiteral("21_01"), MakeProbe<TAlrovat_21_01>}, {QStringLiteral("22_02"), MakeProbe<TAlrovat_22_02>},
    };
    return probes;
}

} // namespace

// Each slot builds its own documents, so the slots share nothing except the start-up done in
// initTestCase.
class TestUtv4AlrovatokTag final : public QObject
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
        // Shuts down in the reverse order of start-up, so the code lists go before the model they
        // were started after.
        ShutDownCodeLists();
        ShutDown();
    }

    // Children in element order, the person's mandatory flags, and the tax-identifier and
    // birth-date rules: needed in a registration, deleted or not, and in a change request
    // only while not deleted.
    void memberTable_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("children");
        QTest::addColumn<bool>("firmFollows");
        QTest::addColumn<bool>("hasBirthdate");
        QTest::addColumn<bool>("birthDateMandatory"); // in a registration
        QTest::addColumn<bool>("personMandatory");
        const QString pfjvb = QStringLiteral("TermészetesSzemély Cégmutató Jogviszony VáltozásIdőpontja BizalmiVagyonkezelő");
        const QString pfjv = QStringLiteral("TermészetesSzemély Cégmutató Jogviszony VáltozásIdőpontja");
        // This prefix and the pledge one end in a blank because they are put in front of other
        // names. Without it the last name and the next one would merge into a single child name.
        const QString cf = QStringLiteral("CsatlakozásIdőpontja FelelősségKorlátozása ");
        const QString pledge = QStringLiteral("Zálogkötelezett Zálogjogosult ");
        // The four flags are positional and all bool, so a swapped pair would still compile; their
        // order has to match the columns added above.
        auto row = [](const char *cls, const QString &children, bool firm, bool birth, bool birthMandatory,
                      bool personMandatory) {
            // The class number serves twice, as the row's name in the test output and as the key
            // looked up in Probes().
            QTest::newRow(cls) << QString::fromLatin1(cls) << children << firm << birth << birthMandatory
                               << personMandatory;
        };
        row("03_01", pfjvb, true, true, true, false);
        row("06_01", pfjvb, true, true, true, false);
        row("06_02", pfjvb, true, true, true, false);
        row("07_01", cf + pfjvb, true, false, false, false);
        // The class has the birth-date rule, yet its birth-date element is not mandatory, which is
        // why these are two separate columns.
        row("08_01", cf + pfjv, true, true, false, false);
        row("09_01",
            QStringLiteral("SzavazatiJogMértéke TermészetesSzemély Cégmutató KözösKépviselő Jogviszony "
                           "VáltozásIdőpontja BizalmiVagyonkezelő EgyéniVállalkozóiNyilvántartásiSzám"),
            true, true, true, false);
        row("09_02", pledge + QStringLiteral("Összeg Pénznem ÜzletrésztTerhelőTilalomTípus VáltozásIdőpontja"), true,
            true, false, false);
        // This class has a firm among its children, but its tax-identifier rule leaves the firm
        // alone, so firmFollows is false.
        row("09_03", pfjvb, false, true, true, false);
        row("09_04", pledge + QStringLiteral("ÜzletrésztTerhelőTilalomTípus VáltozásIdőpontja"), true, true, false,
            false);
        row("10_01", QStringLiteral("SzavazatiJogMértéke ") + pfjvb, true, true, true, false);
        row("11_01",
            QStringLiteral("Személymutató KézbesítésiMegbízott EgyéniCégTagja EgyéniVállalkozóiNyilvántartásiSzám "
                           "VáltozásIdőpontja"),
            false, true, true, true);
        row("12_03", pfjv, false, false, false, false);
        row("16_02", QStringLiteral("TermészetesSzemély Jogviszony VáltozásIdőpontja"), false, false, false, true);
        row("17_03", pfjv, false, false, false, false);
        row("18_01", QStringLiteral("TermészetesSzemély Cégmutató VáltozásIdőpontja BizalmiVagyonkezelő"), true, false,
            false, false);
        row("18_02",
            QStringLiteral("Személymutató SzavazatiJogTerjedelme SzolgálatiHely Jogviszony VáltozásIdőpontja"), false,
            false, false, true);
        row("19_01", cf + QStringLiteral("TermészetesSzemély Cégmutató VáltozásIdőpontja BizalmiVagyonkezelő"), true,
            false, false, false);
        row("20_01",
            QStringLiteral("SzavazatiJogMértéke TermészetesSzemély Cégmutató VáltozásIdőpontja BizalmiVagyonkezelő"),
            true, true, true, false);
        row("21_01", QStringLiteral("TermészetesSzemély KözjegyzőTagokAdatai VáltozásIdőpontja BizalmiVagyonkezelő"),
            false, false, false, true);
        row("22_02", pfjv, false, false, false, false);
    }
    void memberTable()
    {
        QFETCH(QString, cls);
        QFETCH(QString, children);
        QFETCH(bool, firmFollows);
        QFETCH(bool, hasBirthdate);
        QFETCH(bool, birthDateMandatory);
        QFETCH(bool, personMandatory);
        // A key that is not in the table gives a null function pointer, which the next check turns
        // into a failed row instead of a call through null.
        const TProbeFactory make = Probes().value(cls);
        QVERIFY(make);

        {
            Probe p = make(dtRegistration);
            // Compares the whole list, so an extra, a lacking or a misplaced child fails the row.
            QCOMPARE(ChildNames(p.A->XMLNode()), children.split(QLatin1Char(' ')));
            QCOMPARE(p.Persons.first()->SzületésiIdő->Mandatory(), birthDateMandatory);
            if (p.MandatoryPerson) {
                QCOMPARE(p.MandatoryPerson->Mandatory(), personMandatory);
                if (personMandatory)
                    QCOMPARE(p.MandatoryPerson->MandatoryMessage(),
                             QStringLiteral("A természetes személy adatainak megadása kötelező."));
            }
            QCOMPARE(bool(p.AdjustBirthdateNeeded), hasBirthdate);
        }
        // A change request never makes the birth date mandatory by its element.
        QVERIFY(!make(dtChange).Persons.first()->SzületésiIdő->Mandatory());

        // Only a deleted member in a change request is free of the requirement. For 08_01, for
        // example, that case expects BirthDateNeeded() to be false while VerifyBirthDate() stays
        // true; the other three cases expect both to be true.
        const struct
        {
            TDocumentType Type;
            bool Deleted;
            bool Needed;
        } cases[] = {{dtRegistration, false, true},
                     {dtRegistration, true, true},
                     {dtChange, false, true},
                     {dtChange, true, false}};
        for (const auto &c : cases) {
            const QByteArray what = QByteArray(c.Type == dtRegistration ? "registration" : "change")
                                    + (c.Deleted ? " deleted" : "");
            // A fresh document for each case keeps flags set by one case from reaching the next.
            Probe p = make(c.Type);
            SetDeleted(p.A, c.Deleted);
            // The argument is false in all four cases, although three of them expect the
            // identifier to be needed. The outcome thus has to come from the document type and the
            // deleted flag, not from the argument.
            p.AdjustTaxIdNeeded(false);
            if (p.AdjustBirthdateNeeded)
                p.AdjustBirthdateNeeded(false);
            for (TSzemélymutató *person : p.Persons) {
                // Verification stays on even where the identifier is not needed: a deleted member
                // may leave it out, but the checking itself is not switched off.
                QVERIFY2(person->VerifyTaxID(), what);
                QVERIFY2(person->TaxIDNeeded() == c.Needed, what);
                QVERIFY2(person->VerifyBirthDate() == hasBirthdate, what);
                QVERIFY2(person->BirthDateNeeded() == (hasBirthdate && c.Needed), what);
            }
            // Firms that the rule does not name keep their own values.
            for (TCégazonosító *firm : p.Firms) {
                // For 09_03, where firmFollows is false, both firm flags must be false in each of
                // the four cases.
                QVERIFY2(firm->VerifyTaxID() == firmFollows, what);
                QVERIFY2(firm->TaxIDNeeded() == (firmFollows && c.Needed), what);
            }
        }
    }

    // Marking a member deleted in a change request drops the tax-identifier and birth-date
    // requirements at once; unmarking brings them back.
    void deletedMemberInAChangeRequest()
    {
        Doc d(dtChange);
        auto *a = d.First<TAlrovat_09_01>();
        TSzemélymutató *p = a->TermészetesSzemély->Személymutató;
        FillPerson(p, false);
        // Passes true, the opposite of memberTable, so the deleted case further down shows that
        // deletion wins over the argument too.
        a->AdjustTaxIdNeeded(true);
        a->AdjustBirthdateNeeded(true);
        // Birth date and tax identifier are both absent now, and the birth date is the one
        // reported. Once it is filled in, the same person reports the tax identifier instead.
        QCOMPARE(p->State(), tvsError);
        QCOMPARE(p->StateString(), QStringLiteral("A születési idő megadása kötelező."));
        Set(p->SzületésiIdő, QStringLiteral("1980-05-06"));
        QCOMPARE(p->State(), tvsError);
        QCOMPARE(p->StateString(), QStringLiteral("Az adóazonosító jel kitöltése kötelező."));

        // Takes the birth date away again, so that both values are absent when the member is
        // marked deleted and neither may cause an error.
        p->SzületésiIdő->Clear();
        p->SzületésiIdő->ChildNodeChanged();
        SetDeleted(a, true);
        a->AdjustTaxIdNeeded(true);
        a->AdjustBirthdateNeeded(true);
        QVERIFY(p->State() != tvsError);

        SetDeleted(a, false);
        a->AdjustTaxIdNeeded(true);
        a->AdjustBirthdateNeeded(true);
        QCOMPARE(p->State(), tvsError);
        QCOMPARE(p->StateString(), QStringLiteral("A születési idő megadása kötelező."));
    }

    // In a registration the birth date is required through its mandatory element, so
    // even a deleted member reports it.
    void birthDateInARegistration()
    {
        Doc d(dtRegistration);
        auto *a = d.First<TAlrovat_09_01>();
        FillPerson(a->TermészetesSzemély->Személymutató, false);
        // Deleted would be enough to lift the requirement in a change request; here it must make
        // no difference.
        SetDeleted(a, true);
        a->AdjustBirthdateNeeded(true);
        // The state is read from the member and not from the person, so the person's error also
        // has to be passed up to the sub-entry with its text unchanged.
        QCOMPARE(a->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("A születési idő megadása kötelező."));
    }

    void personOrFirm_data()
    {
        QTest::addColumn<bool>("person");
        QTest::addColumn<bool>("firm");
        QTest::addColumn<bool>("votingShare");
        QTest::addColumn<int>("state");
        QTest::newRow("empty") << false << false << false << int(tvsIrrelevant);
        // A voting share alone already makes the sub-entry count as filled in, so the lack of a
        // person or firm becomes an error, where the empty row is merely irrelevant.
        QTest::newRow("voting share only") << false << false << true << int(tvsError);
        QTest::newRow("person") << true << false << true << int(tvsOK);
        QTest::newRow("firm") << false << true << false << int(tvsOK);
        QTest::newRow("both") << true << true << false << int(tvsError);
    }
    void personOrFirm()
    {
        QFETCH(bool, person);
        QFETCH(bool, firm);
        QFETCH(bool, votingShare);
        QFETCH(int, state);
        Doc d(dtChange);
        auto *a = d.First<TAlrovat_09_01>();
        if (person)
            FillPerson(a->TermészetesSzemély->Személymutató);
        if (firm)
            FillFirm(a->Cégmutató->CégAzonosító);
        if (votingShare)
            Set(a->SzavazatiJogMértéke, QStringLiteral("50"));
        // The empty row gets no number, since a numbered sub-entry would be evaluated and could
        // not be expected to stay irrelevant.
        if (person || firm || votingShare)
            Number(a);
        // No Adjust method has been called on this member, so the values from FillPerson and
        // FillFirm are enough for an OK state.
        QCOMPARE(int(a->State()), state);
        if (state == tvsError)
            QCOMPARE(a->StateString(),
                     QStringLiteral("Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező."));

        // A foreign firm's representative holds both without insisting on one.
        Doc d2(dtChange);
        auto *r = d2.First<TAlrovat_12_03>();
        // Numbered in every row, unlike the member above, so the rows without a person or firm
        // also test an evaluated sub-entry that holds neither.
        Number(r);
        if (person)
            FillPerson(r->TermészetesSzemély->Személymutató);
        if (firm)
            FillFirm(r->Cégmutató->CégAzonosító);
        QVERIFY(r->State() != tvsError);
    }

    // The sole proprietor's delivery agent follows the owner's tax-identifier requirement.
    void soleOwnerDeliveryAgentFollows()
    {
        Doc d(dtChange);
        auto *a = d.First<TAlrovat_11_01>();
        TSzemélymutató *agent = a->KézbesítésiMegbízott->Személymutató;
        SetDeleted(a, true);
        a->AdjustTaxIdNeeded(true);
        QVERIFY(!a->Személymutató->TaxIDNeeded());
        QVERIFY(!agent->TaxIDNeeded());
        // Deletion lifts only the need for the agent's identifier; its verification stays on.
        QVERIFY(agent->VerifyTaxID());
        SetDeleted(a, false);
        a->AdjustTaxIdNeeded(true);
        QVERIFY(agent->TaxIDNeeded());
        // This changes the owner's person directly and calls no Adjust method of the member, so
        // the agent has to follow the owner's own setter.
        a->Személymutató->SetVerifyTaxID(false);
        QVERIFY(!agent->VerifyTaxID());
    }

    void pledgeAmountAndCurrency_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("error");
        QTest::newRow("both") << "1000000" << "HUF" << false;
        QTest::newRow("neither") << "" << "" << false;
        QTest::newRow("amount only") << "1000000" << "" << true;
        QTest::newRow("currency only") << "" << "HUF" << true;
    }
    void pledgeAmountAndCurrency()
    {
        QFETCH(QString, amount);
        QFETCH(QString, currency);
        QFETCH(bool, error);
        Doc d(dtChange);
        auto *a = d.First<TAlrovat_09_02>();
        Number(a);
        // One side is given as a natural person and the other as a firm, each complete in itself,
        // so the amount and currency are the only possible source of an error.
        FillPerson(a->Zálogkötelezett->TermészetesSzemély->Személymutató);
        Set(a->Zálogjogosult->ZálogjogosultVagyBizományos, QStringLiteral("zálogjogosult"));
        FillFirm(a->Zálogjogosult->Cégmutató->CégAzonosító);
        Set(a->Összeg, amount);
        Set(a->Pénznem, currency);
        // Either value without the other is an error; both together or neither of them leave the
        // sub-entry OK.
        if (error) {
            QCOMPARE(a->State(), tvsError);
            QCOMPARE(a->StateString(), QStringLiteral("Az összeg és a pénznem csak együttesen adható meg."));
        } else {
            QCOMPARE(a->State(), tvsOK);
        }
    }

    void bailiffVotingExtent_data()
    {
        QTest::addColumn<QString>("extent");
        QTest::addColumn<bool>("valid");
        // The accepted values are whole numbers from 0 to 100 with both ends included. Fractions
        // are refused with a comma as well as with a point, and a leading blank is not trimmed
        // away.
        QTest::newRow("50") << "50" << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("100") << "100" << true;
        QTest::newRow("decimal comma") << "50,5" << false;
        QTest::newRow("decimal point") << "50.5" << false;
        QTest::newRow("101") << "101" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("blank inside") << " 50" << false;
    }
    void bailiffVotingExtent()
    {
        QFETCH(QString, extent);
        QFETCH(bool, valid);
        Doc d(dtChange);
        auto *a = d.First<TAlrovat_18_02>();
        Number(a);
        FillPerson(a->Személymutató);
        // The place of service has to be complete too, otherwise the valid rows could not reach
        // the OK state.
        Set(a->SzolgálatiHely->JelzőSzám, QStringLiteral("1234"));
        Set(a->SzolgálatiHely->BíróságNeve, QStringLiteral("Fővárosi Törvényszék"));
        Set(a->SzolgálatiHely->TagoltCím->Ország, QStringLiteral("DE"));
        Set(a->SzolgálatiHely->TagoltCím->Hely, QStringLiteral("Berlin"));
        Set(a->SzavazatiJogTerjedelme, extent);
        if (valid) {
            QCOMPARE(a->State(), tvsOK);
        } else {
            QCOMPARE(a->State(), tvsError);
            QCOMPARE(a->StateString(), QStringLiteral("A szavazati jog terjedelmének formátuma hibás."));
        }
    }
};

// Runs the tests without a GUI application. The moc file is included after it because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestUtv4AlrovatokTag)
#include "tst_Utv4AlrovatokTag.moc"
