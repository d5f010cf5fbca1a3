/*
 * Checks which tax number and birth date demands the sub-entries of sections 13, 14 and 15 place
 * on their person and firm. The tests build an Entry, which makes a small document of a given kind
 * with one section and takes its first sub-entry. They read the flags straight after construction,
 * or set the deletion flag and call an adjusting function before reading them, since the demands
 * are recomputed there. The model is started before the code lists and shut down after them.
 */
#include "ModelSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4PersonTypes.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using tv::test::Set;

namespace {

// One sub-entry of section 13, 14 or 15 in a new document of the given kind.
struct Entry
{
    Entry(int section, TDocumentType type)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R/>"))))
    {
        // The kind must be set before the section is made, because the sub-entry chooses flags by
        // it while being constructed: in section 13 the birth date is mandatory for a registration
        // but not for a change.
        D->SetDocumentType(type);
        TtvNodeHandler *root = D->DocumentElementHandler();
        int pos = 0;
        const QString name = QStringLiteral("S");
        switch (section) {
        case 13: {
            auto *s = tvNew<TRovat>(root, name, AlrovatClassOf<TAlrovat_13>("TAlrovat_13"), pos);
            // The cast holds because the section was given this very class for its sub-entries.
            // at(0) relies on the section creating a first sub-entry although the root is empty.
            A13 = static_cast<TAlrovat_13 *>(s->Alrovatok().at(0));
            A = A13;
            Person = A13->TermészetesSzemély;
            Firm = A13->Cégmutató;
            break;
        }
        case 14: {
            auto *s = tvNew<TRovat>(root, name, AlrovatClassOf<TAlrovat_14>("TAlrovat_14"), pos);
            A14 = static_cast<TAlrovat_14 *>(s->Alrovatok().at(0));
            A = A14;
            Person = A14->TermészetesSzemély;
            Firm = A14->Cégmutató;
            break;
        }
        // Stands for section 15; any number other than 13 and 14 ends up here too.
        default: {
            auto *s = tvNew<TRovat>(root, name, AlrovatClassOf<TAlrovat_15>("TAlrovat_15"), pos);
            A15 = static_cast<TAlrovat_15 *>(s->Alrovatok().at(0));
            A = A15;
            Person = A15->TermészetesSzemély;
            Firm = A15->Cégmutató;
            break;
        }
        }
    }
    void AdjustTaxIdNeeded(bool notify)
    {
        // The constructor sets exactly one of the three typed pointers, so the last branch needs
        // no test of its own.
        if (A13)
            A13->AdjustTaxIdNeeded(notify);
        else if (A14)
            A14->AdjustTaxIdNeeded(notify);
        else
            A15->AdjustTaxIdNeeded(notify);
    }
    // Writes the flag as typing would, text first and then the notification. The tests follow it
    // with an adjusting call before they look at the demands.
    void SetDeleted(bool deleted)
    {
        IXMLNode n = A->Törölve()->XMLNode();
        n.SetText(deleted ? QStringLiteral("true") : QStringLiteral("false"));
        A->Törölve()->ChildNodeChanged();
    }
    TSzemélymutató *P() const { return Person->Személymutató; }
    TCégazonosító *F() const { return Firm->CégAzonosító; }

    // The one owning member. The pointers below are borrowed from its tree, and the typed ones for
    // the two sections not chosen stay null.
    std::unique_ptr<TtvDocument> D;
    TAlrovat *A = nullptr;
    TAlrovat_13 *A13 = nullptr;
    TAlrovat_14 *A14 = nullptr;
    TAlrovat_15 *A15 = nullptr;
    TTermészetesSzemély *Person = nullptr;
    TCégmutató *Firm = nullptr;
};

} // namespace

class TestUtv4AlrovatKepviselo final : public QObject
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
        // Reverse order of the start: the code lists go before the model they were started on.
        ShutDownCodeLists();
        ShutDown();
    }

    void flagsAfterConstruction_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("birthDateMandatory");
        QTest::addColumn<bool>("personVerify");
        QTest::addColumn<bool>("personNeeded");
        QTest::addColumn<bool>("firmVerify");
        QTest::addColumn<bool>("firmHUAllowed");
        QTest::newRow("13 registration") << 13 << int(dtRegistration) << true << true << false << true << true;
        QTest::newRow("13 change") << 13 << int(dtChange) << false << true << false << true << true;
        // Section 14 starts the other way round from 13 and 15: the person's tax number is needed
        // but not verified. The adjusting call later switches verification on, as the next test
        // shows.
        QTest::newRow("14 registration") << 14 << int(dtRegistration) << false << false << true << false << false;
        QTest::newRow("15 registration") << 15 << int(dtRegistration) << false << true << false << false << false;
    }
    void flagsAfterConstruction()
    {
        QFETCH(int, section);
        QFETCH(int, type);
        QFETCH(bool, birthDateMandatory);
        QFETCH(bool, personVerify);
        QFETCH(bool, personNeeded);
        QFETCH(bool, firmVerify);
        QFETCH(bool, firmHUAllowed);
        Entry e(section, TDocumentType(type));
        QCOMPARE(e.P()->SzületésiIdő->Mandatory(), birthDateMandatory);
        QCOMPARE(e.P()->VerifyTaxID(), personVerify);
        QCOMPARE(e.P()->TaxIDNeeded(), personNeeded);
        QCOMPARE(e.F()->VerifyTaxID(), firmVerify);
        // These expectations have no column because they are the same for the four rows.
        QVERIFY(!e.F()->TaxIDNeeded());
        QCOMPARE(e.F()->TagoltCím->HUAllowed(), firmHUAllowed);
        QVERIFY(e.Person->Mandatory());
        QCOMPARE(e.Person->MandatoryMessage(), QStringLiteral("A természetes személy adatainak megadása kötelező."));
    }

    void taxIdNeededIgnoresTheRequestKind_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("deleted");
        // Three sections, two kinds and two deletion states give 12 rows, with names such as "14
        // change deleted". The kind is varied to show that it makes no difference.
        for (int section : {13, 14, 15})
            for (int type : {int(dtRegistration), int(dtChange)})
                for (bool deleted : {false, true})
                    QTest::addRow("%d %s%s", section, type == dtRegistration ? "registration" : "change",
                                  deleted ? " deleted" : "")
                        << section << type << deleted;
    }
    void taxIdNeededIgnoresTheRequestKind()
    {
        QFETCH(int, section);
        QFETCH(int, type);
        QFETCH(bool, deleted);
        Entry e(section, TDocumentType(type));
        // The flag has to be written before the adjusting call, which derives the demand from it.
        e.SetDeleted(deleted);
        e.AdjustTaxIdNeeded(false);
        QVERIFY(e.P()->VerifyTaxID());
        // Deletion lifts the need but not the verification: a number that is given is still
        // checked, while a missing one is no longer demanded.
        QCOMPARE(e.P()->TaxIDNeeded(), !deleted);
        // Only the representative's firm has its tax number checked.
        QCOMPARE(e.F()->VerifyTaxID(), section == 13);
        // For section 14, not deleted, this expects false && true, so the firm's number isn't
        // demanded there even though the person's is.
        QCOMPARE(e.F()->TaxIDNeeded(), section == 13 && !deleted);
        if (e.A13) {
            e.A13->AdjustBirthdateNeeded(false);
            QVERIFY(e.P()->VerifyBirthDate());
            QCOMPARE(e.P()->BirthDateNeeded(), !deleted);
        }
    }

    void deletingARepresentativeReevaluatesAtOnce()
    {
        Entry e(13, dtRegistration);
        TSzemélymutató *p = e.P();
        // Name, mother's name, birth date and a foreign address are filled in so that the missing
        // tax number is the one error left. Once the need is lifted the state can therefore go
        // straight to tvsOK.
        Set(p->Név, QStringLiteral("Kiss Anna"));
        Set(p->AnyjaNeve, QStringLiteral("Nagy Éva"));
        Set(p->SzületésiIdő, QStringLiteral("1980-05-06"));
        Set(p->KülföldiLakóhely->TagoltCím->Ország, QStringLiteral("DE"));
        Set(p->KülföldiLakóhely->TagoltCím->Hely, QStringLiteral("Berlin"));
        e.AdjustTaxIdNeeded(true);
        QCOMPARE(p->State(), tvsError);
        QCOMPARE(p->StateString(), QStringLiteral("Az adóazonosító jel kitöltése kötelező."));

        e.SetDeleted(true);
        // No InvalidateState() follows, so the new state read below has to come from this call
        // with notify set to true.
        e.AdjustTaxIdNeeded(true);
        QVERIFY(!p->TaxIDNeeded());
        QVERIFY(!e.F()->TaxIDNeeded());
        QCOMPARE(p->State(), tvsOK);

        // The way back: clearing the flag must restore the demand and with it the error, with no
        // data typed in between.
        e.SetDeleted(false);
        e.AdjustTaxIdNeeded(true);
        QVERIFY(p->TaxIDNeeded());
        QCOMPARE(p->State(), tvsError);
    }

    void registrationRule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("needed");
        // Under this rule a registration demands the number even from a deleted sub-entry, a
        // change only from one that isn't deleted, and the other two kinds not at all.
        QTest::newRow("registration") << int(dtRegistration) << false << true;
        QTest::newRow("registration, deleted") << int(dtRegistration) << true << true;
        QTest::newRow("change") << int(dtChange) << false << true;
        QTest::newRow("change, deleted") << int(dtChange) << true << false;
        QTest::newRow("reservation") << int(dtReservation) << false << false;
        QTest::newRow("no request") << int(dtNone) << false << false;
    }
    void registrationRule()
    {
        QFETCH(int, type);
        QFETCH(bool, deleted);
        QFETCH(bool, needed);
        // Section 14 merely supplies a person and a firm. The rule is passed explicitly below, so
        // the section's own choice of rule plays no part.
        Entry e(14, TDocumentType(type));
        e.SetDeleted(deleted);
        QCOMPARE(IsNeeded(e.A, TNeededRule::Registration), needed);
        // Called directly, the function treats person and firm alike. The firm ends up verified in
        // every row, unlike after section 14's own AdjustTaxIdNeeded(), which leaves it
        // unverified.
        AdjustPersonTaxIdNeeded(e.A, TNeededRule::Registration, e.Person, e.Firm, false);
        QCOMPARE(e.P()->TaxIDNeeded(), needed);
        QCOMPARE(e.F()->TaxIDNeeded(), needed);
        QVERIFY(e.F()->VerifyTaxID());
    }
};

QTEST_GUILESS_MAIN(TestUtv4AlrovatKepviselo)
#include "tst_Utv4AlrovatKepviselo.moc"
