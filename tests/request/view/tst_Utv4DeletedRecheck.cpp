/*
 * Checks that PostDeletedChanged puts off the recheck of a ticked sub-entry until the event loop
 * runs, and that it works on the sub-entry given at the time of the call. A test builds a small
 * document, writes the "Törölve" element through Tick, posts the recheck and lets processEvents
 * carry it out. Between the last two steps it may look at the old state, bind a frame to another
 * sub-entry or free the target.
 */
#include "ModelSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4DeletedRecheck.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using tv::test::Set;

namespace {

// Two representatives of section 13 in a change request, each a foreign resident without
// tax identifier.
struct Section13
{
    // The new section already holds its first sub-entry and ContinueLastAlrovat adds the second,
    // so indexes 0 and 1 exist when A and B are read.
    Section13() : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R/>"))))
    {
        D->SetDocumentType(dtChange);
        int pos = 0;
        S = tvNew<TRovat>(D->DocumentElementHandler(), QStringLiteral("S"),
                          AlrovatClassOf<TAlrovat_13>("TAlrovat_13"), pos);
        S->ContinueLastAlrovat();
        A = static_cast<TAlrovat_13 *>(S->Alrovatok().at(0));
        B = static_cast<TAlrovat_13 *>(S->Alrovatok().at(1));
        // Both persons get the same data and no tax identifier. With the identifier needed, that
        // gap puts them in the error state from which the tests start.
        for (TAlrovat_13 *a : {A, B}) {
            TSzemélymutató *p = a->TermészetesSzemély->Személymutató;
            Set(p->Név, QStringLiteral("Kiss Anna"));
            Set(p->AnyjaNeve, QStringLiteral("Nagy Éva"));
            Set(p->SzületésiIdő, QStringLiteral("1980-05-06"));
            Set(p->KülföldiLakóhely->TagoltCím->Ország, QStringLiteral("DE"));
            Set(p->KülföldiLakóhely->TagoltCím->Hely, QStringLiteral("Berlin"));
            a->AdjustTaxIdNeeded(true);
            a->AdjustBirthdateNeeded(true);
        }
    }
    static TSzemélymutató *P(TAlrovat_13 *a) { return a->TermészetesSzemély->Személymutató; }
    // What the "Törölve:" box writes when clicked.
    static void Tick(TAlrovat *a, bool deleted)
    {
        // Writes the element and nothing more. The recheck starts with the separate
        // PostDeletedChanged call, so a test can act between the two.
        Set(a->Törölve(), deleted ? QStringLiteral("true") : QStringLiteral("false"));
    }

    // The document owns the tree. S, A and B are plain pointers into it and are invalid once it is
    // destroyed, A also once it has been removed from the section.
    std::unique_ptr<TtvDocument> D;
    TRovat *S = nullptr;
    TAlrovat_13 *A = nullptr;
    TAlrovat_13 *B = nullptr;
};

// A frame that shows one sub-entry at a time and posts for whichever it shows.
struct Frame : QObject
{
    THandlerPointer<TAlrovat_13> Shown;
    // Reads Shown when the call is posted and hands over the sub-entry, not the frame. A later
    // change of Shown therefore cannot redirect a call that is already waiting.
    void DeletedChanged() { PostDeletedChanged(Shown.data(), TDeletedRecheck::TaxIdAndBirthdate); }
};

} // namespace

class TestUtv4DeletedRecheck final : public QObject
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

    void waitsForTheEventLoop()
    {
        Section13 s;
        QVERIFY(s.P(s.A)->TaxIDNeeded());
        Section13::Tick(s.A, true);
        PostDeletedChanged(s.A, TDeletedRecheck::TaxIdAndBirthdate);
        // Posting alone changes nothing: the identifier is still needed and the error remains
        // until processEvents has run.
        QVERIFY(s.P(s.A)->TaxIDNeeded());
        QCOMPARE(s.P(s.A)->State(), tvsError);
        QCoreApplication::processEvents();
        QVERIFY(!s.P(s.A)->TaxIDNeeded());
        QVERIFY(!s.P(s.A)->BirthDateNeeded());
        // The sub-entry also has a company part with an identifier of its own, and the recheck
        // must release that one too.
        QVERIFY(!s.A->Cégmutató->CégAzonosító->TaxIDNeeded());
        QVERIFY(s.P(s.A)->State() != tvsError);

        // Clearing the mark goes the same way and must bring both requirements and the error back.
        Section13::Tick(s.A, false);
        PostDeletedChanged(s.A, TDeletedRecheck::TaxIdAndBirthdate);
        QCoreApplication::processEvents();
        QVERIFY(s.P(s.A)->TaxIDNeeded());
        QVERIFY(s.P(s.A)->BirthDateNeeded());
        QCOMPARE(s.P(s.A)->State(), tvsError);
    }

    // The frame is bound to the next representative before the queue runs.
    void reachesTheTickedSubEntryAfterARebinding()
    {
        Section13 s;
        Frame frame;
        frame.Shown = s.A;
        Section13::Tick(s.A, true);
        frame.DeletedChanged();
        frame.Shown = s.B;
        QCoreApplication::processEvents();
        QVERIFY(!s.P(s.A)->TaxIDNeeded());
        QVERIFY(!s.P(s.A)->BirthDateNeeded());
        QVERIFY(s.P(s.A)->State() != tvsError);
        // B was shown when the queue ran but was never ticked, so its requirements and its error
        // must be untouched.
        QVERIFY(s.P(s.B)->TaxIDNeeded());
        QVERIFY(s.P(s.B)->BirthDateNeeded());
        QCOMPARE(s.P(s.B)->State(), tvsError);
        QCOMPARE(s.P(s.B)->StateString(), QStringLiteral("Az adóazonosító jel kitöltése kötelező."));
    }

    void taxIdOnlyLeavesTheBirthDate()
    {
        Section13 s;
        Section13::Tick(s.A, true);
        // Without a second argument the recheck covers the tax identifier alone, so the birth date
        // stays needed although the sub-entry is marked as deleted.
        PostDeletedChanged(s.A);
        QCoreApplication::processEvents();
        QVERIFY(!s.P(s.A)->TaxIDNeeded());
        QVERIFY(s.P(s.A)->BirthDateNeeded());
    }

    void aFreedSubEntryDropsTheCall()
    {
        Section13 s;
        Section13::Tick(s.A, true);
        PostDeletedChanged(s.A, TDeletedRecheck::TaxIdAndBirthdate);
        // The target disappears while the call is waiting. The call must be dropped, and B, still
        // in the section, keeps its requirement.
        s.S->RemoveAlrovat(s.A);
        QCoreApplication::processEvents();
        QVERIFY(s.P(s.B)->TaxIDNeeded());

        // And a freed document with a call still waiting.
        auto t = std::make_unique<Section13>();
        Section13::Tick(t->B, true);
        PostDeletedChanged(t->B);
        // Here the whole document goes, not one sub-entry. Nothing can be compared afterwards; the
        // test passes if the event loop runs through without touching freed memory.
        t.reset();
        QCoreApplication::processEvents();
        // The type is written out because it cannot be deduced from nullptr. A null sub-entry has
        // to be accepted.
        PostDeletedChanged<TAlrovat_13>(nullptr);
        QCoreApplication::processEvents();
    }

    // Section 14 has no birth-date rule: asking for it adjusts the tax identifier only.
    void aClassWithoutBirthDateRule()
    {
        auto d = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R/>")));
        d->SetDocumentType(dtChange);
        int pos = 0;
        auto *s = tvNew<TRovat>(d->DocumentElementHandler(), QStringLiteral("S"),
                                AlrovatClassOf<TAlrovat_14>("TAlrovat_14"), pos);
        auto *a = static_cast<TAlrovat_14 *>(s->Alrovatok().at(0));
        // The argument is not the resulting flag: after false the identifier is still needed, as
        // the next line verifies.
        a->AdjustTaxIdNeeded(false);
        QVERIFY(a->TermészetesSzemély->Személymutató->TaxIDNeeded());
        Section13::Tick(a, true);
        // Asks for both rechecks on purpose. The request must compile and run for a class that has
        // just one of the two rules.
        PostDeletedChanged(a, TDeletedRecheck::TaxIdAndBirthdate);
        QCoreApplication::processEvents();
        QVERIFY(!a->TermészetesSzemély->Személymutató->TaxIDNeeded());
    }
};

// No widgets are used, so a core application without a display is enough; it still provides the
// event loop that the posted calls need.
QTEST_GUILESS_MAIN(TestUtv4DeletedRecheck)
#include "tst_Utv4DeletedRecheck.moc"
