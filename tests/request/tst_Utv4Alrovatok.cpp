/*
 * Checks the states and hints of several kinds of sub-entry, how they bind to loaded XML, and the
 * company form section that has no sub-entries. The tests build a Doc from an optional XML
 * fragment, create a section or sub-entry on its root, write field values with Set() and then read
 * State() before StateString(). The capital test also switches the global CapitalLoweringPending,
 * which is shared by the whole process and has to be put back.
 */
#include "ModelSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4RequestGlobals.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using tv::test::Set;
using tv::test::ChildNames;

namespace {

// A document of the given kind whose root holds Inner, for sections and sub-entries.
struct Doc
{
    // Inner goes into the root element as it stands, so it must be well-formed XML; left out, the
    // root is empty.
    explicit Doc(TDocumentType type, const QString &inner = QString())
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R>%1</R>").arg(inner))))
    {
        // Set before a section can be created, so sub-entries already see the kind of request
        // while they are constructed.
        D->SetDocumentType(type);
    }
    // A and className must denote the same class, since First() casts by A. If the fragment
    // already holds an element of this name, the section takes over its content; otherwise it
    // starts from nothing.
    template<class A>
    TRovat *Section(const char *className, const QString &name)
    {
        int pos = 0;
        return tvNew<TRovat>(D->DocumentElementHandler(), name, AlrovatClassOf<A>(className), pos);
    }
    template<class A>
    A *First(const char *className, const QString &name)
    {
        // Needs a section with at least one sub-entry; the tests that use it get one both from an
        // empty root and from a loaded Alrovat element.
        return static_cast<A *>(Section<A>(className, name)->Alrovatok().at(0));
    }
    std::unique_ptr<TtvDocument> D;
};

} // namespace

class TestUtv4Alrovatok final : public QObject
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

    void companyNameOfTheState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("decision");
        QTest::addColumn<int>("state");
        // An empty decision means the field isn't written at all, as the test skips Set() for it.
        const QString noDecision;
        QTest::newRow("ÁLLAMI in capitals") << "ÁLLAMI Kft" << noDecision << int(tvsWarning);
        QTest::newRow("nemzeti mixed case") << "NeMzEtI Vagyonkezelő Zrt." << noDecision << int(tvsWarning);
        // Three blanks aren't empty, so they are written to the field, yet they must count as no
        // decision and leave the warning in place.
        QTest::newRow("decision of blanks") << "Állami Kft" << "   " << int(tvsWarning);
        QTest::newRow("decision given") << "Állami Kft" << "1234/2020. (XII. 1.) Korm." << int(tvsOK);
        QTest::newRow("plain name") << "Minta Kft" << noDecision << int(tvsOK);
    }
    void companyNameOfTheState()
    {
        QFETCH(QString, name);
        QFETCH(QString, decision);
        QFETCH(int, state);
        Doc d(dtRegistration);
        auto *a = d.First<TAlrovat_02>("TAlrovat_02", QStringLiteral("Cégnév"));
        QCOMPARE(a->MandatoryMessage(), QStringLiteral("A cégnév megadása kötelező."));
        Set(a->Név, name);
        if (!decision.isEmpty())
            Set(a->KormányhatározatSzáma, decision);
        // The column holds an int, so the state is compared as one, and a failure prints its
        // number.
        QCOMPARE(int(a->State()), state);
        if (state == tvsWarning)
            QCOMPARE(a->StateString(),
                     QStringLiteral("Ha a cégnévben az \"állami\" vagy \"nemzeti\" kifejezés szerepeltetése a Kormány "
                                    "határozatán alapul, a kormányhatározat száma kitöltendő"));
    }

    void activity_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("hint");
        QTest::newRow("listed") << "0112" << "Rizstermesztés" << int(tvsOK) << "";
        // The blank is reported by a hint of its own, ahead of the one for an unknown name,
        // although the name with its blank isn't the listed one either.
        QTest::newRow("leading blank, valid code")
            << "0112" << " Rizstermesztés" << int(tvsWarning)
            << "A tevékenység megnevezése szóközzel kezdődik vagy végződik.";
        QTest::newRow("unknown name") << "0112" << "Rizs" << int(tvsWarning)
                                      << "A tevékenység a megadott megnevezéssel nem ismert.";
        // A wrong code is an error, while a wrong name is a mere warning; the known name here
        // doesn't soften it.
        QTest::newRow("unlisted code") << "0000" << "Rizstermesztés" << int(tvsError) << "Hibás TEÁOR-szám.";
        // The code is compared as typed: "0112" is listed, but one trailing blank makes it wrong.
        QTest::newRow("code not trimmed") << "0112 " << "Rizstermesztés" << int(tvsError) << "Hibás TEÁOR-szám.";
        // Blanks alone count as a missing code, not a wrong one, so the hint differs from that of
        // the row above.
        QTest::newRow("four blanks") << "    " << "Rizstermesztés" << int(tvsError)
                                     << "A TEÁOR-szám megadása kötelező.";
    }
    void activity()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(int, state);
        QFETCH(QString, hint);
        // The main activity: the element-name constructor under any parent.
        Doc d(dtRegistration);
        int pos = 0;
        auto *a = new TAlrovat_09(d.D->DocumentElementHandler(), QStringLiteral("Alrovat1"), pos);
        // No section stands above this sub-entry to number it, so the test gives the number itself
        // before the state is read.
        a->Sorszám()->MakeConstant(QStringLiteral("1"));
        QCOMPARE(a->XMLNode().NodeName(), QStringLiteral("Alrovat1"));
        // The children are created in this order by the constructor, before any value is set.
        QCOMPARE(ChildNames(a->XMLNode()),
                 (QStringList{QStringLiteral("TEÁOR25"), QStringLiteral("TevékenységiKörMegnevezés"),
                              QStringLiteral("Főtevékenység")}));
        Set(a->TEÁOR25, code);
        Set(a->TevékenységiKörMegnevezés, name);
        QCOMPARE(int(a->State()), state);
        QCOMPARE(a->StateString(), hint);
    }

    void furtherActivitiesKnowTheirSection()
    {
        Doc d(dtRegistration, QStringLiteral("<S><Alrovat/><Alrovat/></S>"));
        TRovat *s = d.Section<TAlrovat_09>("TAlrovat_09", QStringLiteral("S"));
        // Two loaded elements give two sub-entries: the section takes them over and adds no
        // further one.
        QCOMPARE(s->Alrovatok().size(), 2);
        for (TAlrovat *a : s->Alrovatok()) {
            QCOMPARE(a->Rovat(), s);
            QCOMPARE(a->XMLNode().NodeName(), QStringLiteral("Alrovat"));
        }
    }

    void capitalChangeDateWhileLoweringPending()
    {
        Doc d(dtChange);
        auto *a = d.First<TAlrovat_11>("TAlrovat_11", QStringLiteral("JegyzettTőke"));
        Set(a->Sorszám(), QStringLiteral("1")); // typed by the user in a change request
        Set(a->Összeg, QStringLiteral("3000000"));
        Set(a->Pénznem, QStringLiteral("HUF"));
        Set(a->VáltozásIdőpontja, QStringLiteral("2024-03-01"));
        QCOMPARE(a->State(), tvsOK);

        // A plain global: assigning it notifies no handler. Without the InvalidateState() below,
        // the tvsOK read a moment ago could still be returned.
        CapitalLoweringPending = true;
        a->InvalidateState();
        QCOMPARE(a->State(), tvsWarning);
        QCOMPARE(a->StateString(), QStringLiteral("A változás időpontját tőkeemelés esetén szükséges megadni, "
                                                  "leszállítás során üresen kell hagyni. [Ctv. 30. § (4a) bek.]"));
        // Only an otherwise sound sub-entry, and only with a change date.
        Set(a->Összeg, QString());
        // With the amount missing, the error wins and the warning about the date isn't shown,
        // although the date is still filled in.
        QCOMPARE(a->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("Az összeg megadása kötelező."));
        Set(a->Összeg, QStringLiteral("3000000"));
        Set(a->VáltozásIdőpontja, QString());
        // The lowering is still pending here; without a change date there is nothing to warn
        // about.
        QCOMPARE(a->State(), tvsOK);

        // The value would otherwise carry over into the tests that run after this one.
        CapitalLoweringPending = false;
    }

    void loadedChildrenInAnotherOrderAreSorted()
    {
        // The date comes before the name in the loaded text and KormányhatározatSzáma is absent.
        // The sub-entry must move the first two into its own order and create the third between
        // them.
        Doc d(dtChange, QStringLiteral("<Cégnév><Alrovat sorszám=\"1\"><VáltozásIdőpontja>2024-01-02</VáltozásIdőpontja>"
                                       "<Név>Minta Kft</Név></Alrovat></Cégnév>"));
        auto *a = d.First<TAlrovat_02>("TAlrovat_02", QStringLiteral("Cégnév"));
        QCOMPARE(ChildNames(a->XMLNode()),
                 (QStringList{QStringLiteral("Név"), QStringLiteral("KormányhatározatSzáma"),
                              QStringLiteral("VáltozásIdőpontja")}));
        // Sorting must move the elements with their text: a field bound by position before the
        // move would show the date as the name.
        QCOMPARE(a->Név->XMLNode().Text(), QStringLiteral("Minta Kft"));
        QCOMPARE(a->VáltozásIdőpontja->XMLNode().Text(), QStringLiteral("2024-01-02"));
    }

    void loadedExtraElementIsRejected()
    {
        Doc d(dtChange, QStringLiteral("<Cégnév><Alrovat><Név>Minta Kft</Név><VáltozásIdőpontja/>"
                                       "<Idegen/></Alrovat></Cégnév>"));
        try {
            // The result isn't needed: the exception is expected while the sub-entry is
            // constructed over the loaded element.
            d.Section<TAlrovat_02>("TAlrovat_02", QStringLiteral("Cégnév"));
            QFAIL("no error");
        } catch (const EInvalidXMLElement &e) {
            QVERIFY2(e.Message().contains(QStringLiteral("Hibás XML elem")), qPrintable(e.Message()));
            // The message has to name the offending element, so that the user can find it in the
            // file.
            QVERIFY2(e.Message().contains(QStringLiteral("Idegen")), qPrintable(e.Message()));
        }
    }

    void companyFormSection()
    {
        Doc d(dtRegistration, QStringLiteral("<Cégforma/>"));
        int pos = 0;
        // A null sub-entry class makes a section without sub-entries, whose state rests on its own
        // CégformaMegnevezés field.
        auto *s = tvNew<TRovat_01>(d.D->DocumentElementHandler(), QStringLiteral("Cégforma"), nullptr, pos,
                                   QStringLiteral("1"), QStringLiteral("A választott cégforma"));
        QCOMPARE(s->XMLNode().FirstChild().NodeName(), QStringLiteral("CégformaMegnevezés"));
        QVERIFY(s->Alrovatok().isEmpty());
        // The element was loaded empty, so the section reports itself as unfilled until the name
        // of the form is set below.
        QCOMPARE(s->State(), tvsError);
        QCOMPARE(s->StateString(), QStringLiteral("A rovat kitöltése kötelező."));
        Set(s->CégformaMegnevezés, QStringLiteral("korlátolt felelősségű társaság"));
        QCOMPARE(s->State(), tvsOK);
    }
};

QTEST_GUILESS_MAIN(TestUtv4Alrovatok)
#include "tst_Utv4Alrovatok.moc"
