/*
 * Exercises a section handler that keeps a list of numbered sub-entries in step with the XML
 * elements below it. Most tests build a Section, which parses a small document, sets its type and
 * puts a TRovat on the element S; they then continue, insert, remove or retype sub-entries and
 * read back numbers, flags and states. The document type decides the numbering: a registration is
 * renumbered from 1, while a change request keeps the numbers it was given. CompareWithScratch
 * recounts duplicates from the XML and holds the handlers' own flags against that.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Rovat.h"
#include "platform/rtl/Exception.h"

#include "FakeControls.h"

#include <QHash>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

// A sub-entry with one field.
class TTestAlrovat : public TAlrovat
{
public:
    TTestAlrovat(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
    {
        // Children are counted from 0 within the sub-entry; Position belongs to the caller and
        // goes to the base class untouched.
        int pos = 0;
        Név = AutoChild(QStringLiteral("Név"), pos);
    }
    TtvNodeHandler *Név;
};

// A sub-entry whose constructor raises after it has built a child, while the switch is on.
bool GFailNextSubEntry = false;
class TFailingAlrovat : public TTestAlrovat
{
public:
    TFailingAlrovat(TRovat *Rovat, int &Position) : TTestAlrovat(Rovat, Position)
    {
        // By now the base constructors have run and the child Név exists, so the exception leaves
        // a partly built sub-entry to undo. The switch is read at each construction, which lets
        // the same class build normally while it is off.
        if (GFailNextSubEntry)
            throw Exception(QStringLiteral("Hibás XML elem"));
    }
};

struct Section
{
    Section(TDocumentType type, const QString &inner = QString(), bool mandatory = false)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R><S>%1</S></R>").arg(inner))))
    {
        // Has to come before the section is built: building it reads the stored sub-entries, and
        // the type decides whether they are renumbered or keep their numbers.
        D->SetDocumentType(type);
        int pos = 0;
        // The "5" ends up in the section's rovat attribute. The class reference tells the section
        // which sub-entry type to create, both for stored elements and for continuations.
        S = tvNew<TRovat>(D->DocumentElementHandler(), QStringLiteral("S"),
                          AlrovatClassOf<TTestAlrovat>("TTestAlrovat"), pos, QStringLiteral("5"), QString(), mandatory);
    }
    QStringList Numbers() const
    {
        QStringList n;
        // Read from the XML nodes in list order, so a number changed in a handler but not written
        // to the document would show.
        for (TAlrovat *a : S->Alrovatok())
            n << a->Sorszám()->XMLNode().Text();
        return n;
    }
    // The cast holds because the section was given TTestAlrovat as its sub-entry class. The index
    // must be in range.
    TTestAlrovat *At(int i) const { return static_cast<TTestAlrovat *>(S->Alrovatok().at(i)); }
    // Owns the document that S points into, so S must not be used after D is gone.
    std::unique_ptr<TtvDocument> D;
    TRovat *S;
};

// The stored sub-entries, numbered as given.
QString SubEntries(const QStringList &numbers)
{
    // The numbers go into the attribute unescaped, so they must not hold quotes, ampersands or
    // angle brackets. An empty string gives an empty sorszám.
    QString xml;
    for (const QString &n : numbers)
        xml += QStringLiteral("<Alrovat sorszám=\"%1\"><Név>x</Név></Alrovat>").arg(n);
    return xml;
}

// The duplicate flags and numbers the counted paths keep, against a count from scratch.
void CompareWithScratch(const Section &s, bool numbered)
{
    // Numbers are compared with case folded but not trimmed: "a" and "A" are duplicates, "3" and "
    // 3" are not, and two empty numbers are duplicates of each other.
    QHash<QString, int> counts;
    for (TAlrovat *a : s.S->Alrovatok())
        ++counts[a->Sorszám()->XMLNode().Text().toCaseFolded()];
    for (qsizetype i = 0; i < s.S->Alrovatok().size(); ++i) {
        TAlrovat *a = s.S->Alrovatok().at(i);
        const bool duplicate = counts.value(a->Sorszám()->XMLNode().Text().toCaseFolded()) > 1;
        // QFAIL and QCOMPARE return from this helper alone, so a caller that goes on afterwards
        // has to ask QTest::currentTestFailed().
        if (a->Duplikált() != duplicate)
            QFAIL(qPrintable(QStringLiteral("sub-entry %1 (%2): flag %3").arg(i).arg(a->Sorszám()->XMLNode().Text()).arg(a->Duplikált())));
        // Checked in one direction: a duplicate must be in error, but a sub-entry may be in error
        // for other reasons as well.
        if (duplicate)
            QCOMPARE(a->State(), tvsError);
    }
    // Index 0 holds "1", index 1 holds "2" and so on. Change requests are left out, since their
    // numbers are free.
    if (numbered && s.D->DocumentType() == dtRegistration)
        for (qsizetype i = 0; i < s.S->Alrovatok().size(); ++i)
            QCOMPARE(s.S->Alrovatok().at(i)->Sorszám()->XMLNode().Text(), QString::number(i + 1));
}

} // namespace

class TestUtv4Rovat final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so that the model is started before any document is made;
    // the counterpart runs after the last one.
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void newSectionAndContinuation()
    {
        Section s(dtRegistration);
        // The element S was empty, so the section has made its first sub-entry by itself.
        QCOMPARE(s.Numbers(), QStringList{QStringLiteral("1")});
        QCOMPARE(s.S->XMLNode().Attribute(QStringLiteral("rovat")), QStringLiteral("5"));
        QCOMPARE(s.At(0)->Törölve()->XMLNode().Text(), QStringLiteral("false"));
        QVERIFY(!s.S->Mandatory());
        // Optional and not filled in: there is nothing to judge, hence neither OK nor an error.
        QCOMPARE(s.S->State(), tvsIrrelevant);
        // Continuing makes the section and the sub-entry continued from mandatory. As the first
        // one is still empty, it turns into an error with its own message.
        s.At(0)->ContinueAlrovat();
        QCOMPARE(s.Numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QVERIFY(s.S->Mandatory());
        QVERIFY(s.At(0)->Mandatory());
        QCOMPARE(s.At(0)->State(), tvsError);
        QCOMPARE(s.At(0)->StateString(), QStringLiteral("Bejelölte \"Folytatás\"-t, de nem töltötte ki a rovatot."));
        // Drops the sub-entries after this one and takes back the mandatory flags that continuing
        // had set.
        s.At(0)->Discontinue();
        QCOMPARE(s.S->Alrovatok().size(), 1);
        QVERIFY(!s.S->Mandatory());
        QVERIFY(!s.At(0)->Mandatory());
        // The element of the dropped sub-entry must leave the XML too, not just the handler list.
        QCOMPARE(s.S->XMLNode().ChildNodes().Count(), 1);
    }

    void continuingInTheMiddleRenumbers()
    {
        Section s(dtRegistration);
        s.At(0)->ContinueAlrovat();
        s.At(1)->ContinueAlrovat();
        // Pointers are kept because the indexes shift: the insertion moves second from index 1 to
        // index 2.
        TAlrovat *first = s.At(0), *second = s.At(1);
        TAlrovat *inserted = s.S->ContinueAlrovat(first);
        QCOMPARE(s.S->Alrovatok().indexOf(inserted), 1);
        QCOMPARE(s.S->Alrovatok().indexOf(second), 2);
        // The new element must sit at the same place in the XML as in the list, or a reload would
        // give another order.
        QCOMPARE(inserted->IndexOfXMLNode(), 1);
        QCOMPARE(s.Numbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
        QCOMPARE(first->NextSibling(), inserted);
        // Counts the sub-entries after this one: four in all, the first at index 0, leaves 3.
        QCOMPARE(first->TovábbiAlrovatok(), 3);
        QVERIFY(s.At(3)->IsLast());
    }

    void discontinuingRestoresTheOriginalFlag()
    {
        Section s(dtRegistration, QString(), true);
        QVERIFY(s.S->Mandatory());
        s.At(0)->Discontinue(); // never continued: stays as built
        QVERIFY(s.S->Mandatory());
        s.At(0)->ContinueAlrovat();
        s.At(1)->ContinueAlrovat();
        // Both later sub-entries go in one call. The flag returns to the value the section was
        // built with, true here, rather than simply to false.
        s.At(0)->Discontinue();
        QCOMPARE(s.S->Alrovatok().size(), 1);
        QVERIFY(s.S->Mandatory());
        QCOMPARE(s.At(0)->State(), tvsError);
        // The ordinary message for a mandatory section, not the one about the continuation,
        // because nothing is continued any more.
        QCOMPARE(s.At(0)->StateString(), QStringLiteral("A rovat kitöltése kötelező."));
    }

    void loadedSubEntriesInDocumentOrder()
    {
        // The numbers are out of order and repeated on purpose: sorting or renumbering while
        // loading would change the list 7, 3, 3.
        Section s(dtChange, QStringLiteral("<Alrovat sorszám=\"7\"><Név>a</Név></Alrovat>"
                                           "<Alrovat sorszám=\"3\"><Név>b</Név></Alrovat>"
                                           "<Alrovat sorszám=\"3\" Törölve=\"true\"><Név>c</Név></Alrovat>"));
        QCOMPARE(s.S->Alrovatok().size(), 3);
        QCOMPARE(s.At(2)->Név->XMLNode().Text(), QStringLiteral("c"));
        QVERIFY(s.At(2)->IsDeleted());
        QCOMPARE(s.Numbers(), (QStringList{QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("3")})); // typed numbers stay in change requests
        QCOMPARE(s.S->State(), tvsError); // the section runs the duplicate check
        // The third sub-entry is marked deleted but its number still counts, so both holders of 3
        // are in error.
        QCOMPARE(s.At(1)->State(), tvsError);
        QCOMPARE(s.At(1)->StateString(), QStringLiteral("Az alrovat sorszám nem egyedi."));
        QCOMPARE(s.At(2)->State(), tvsError);
        tv::test::TFakeInputControl edit;
        s.At(2)->Sorszám()->SetXMLInputControl(&edit);
        // Typing into the last sub-entry makes the numbers 7, 3, 4. The one at index 1 was not
        // touched, yet its error has to go as well.
        edit.Type(QStringLiteral("4"));
        QCOMPARE(s.S->State(), tvsOK);
        QCOMPARE(s.At(1)->State(), tvsOK);
    }

    // Typing a number that another sub-entry has: the duplicate is found whichever state is
    // read first, and goes when the number changes again.
    void duplicateNumbersWhicheverStateIsReadFirst_data()
    {
        QTest::addColumn<int>("firstRead"); // -1: the section
        QTest::newRow("section first") << -1;
        QTest::newRow("typed sub-entry first") << 1;
        QTest::newRow("other sub-entry first") << 0;
    }
    void duplicateNumbersWhicheverStateIsReadFirst()
    {
        QFETCH(int, firstRead);
        Section s(dtChange, QStringLiteral("<Alrovat sorszám=\"3\"><Név>a</Név></Alrovat>"
                                           "<Alrovat sorszám=\"4\"><Név>b</Név></Alrovat>"));
        const auto read = [&](int i) { return i < 0 ? s.S->State() : s.At(i)->State(); };
        // Reads OK states before anything is typed, so the typing below has to overturn an answer
        // already given.
        QCOMPARE(read(firstRead), tvsOK);
        QCOMPARE(s.S->State(), tvsOK);
        tv::test::TFakeInputControl edit;
        s.At(1)->Sorszám()->SetXMLInputControl(&edit);
        // Makes the duplicate, resolves it and makes it again, because clearing the error and
        // raising it a second time are separate steps.
        for (const QString &typed : {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("3")}) {
            edit.Type(typed);
            const TtvState expected = typed == QLatin1String("3") ? tvsError : tvsOK;
            // The state chosen by the row is asked before the others, so it cannot profit from a
            // check that another read has set off.
            QCOMPARE(read(firstRead), expected);
            QCOMPARE(s.At(0)->State(), expected);
            QCOMPARE(s.At(1)->State(), expected);
            QCOMPARE(s.S->State(), expected);
            if (expected == tvsError)
                QCOMPARE(s.At(0)->StateString(), QStringLiteral("Az alrovat sorszám nem egyedi."));
        }
    }

    // Loading counts each number once and continuing counts only the new sub-entry:
    // after each step the flags are those of a count from scratch, and in a registration
    // the numbers run from 1 in list order.
    void countedNumbersEqualACountFromScratch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("steps");
        QStringList many;
        // Gives each of the numbers 0 to 999 three times; "0", for example, is at indexes 0, 1000
        // and 2000.
        for (int i = 0; i < 3000; ++i)
            many << QString::number(i % 1000);
        // Covers a plain duplicate, one differing in case, two empty numbers, and " 3", which must
        // not match "3".
        const QStringList mixed{QStringLiteral("3"), QStringLiteral("a"), QStringLiteral("A"), QString(),
                                QStringLiteral(" 3"), QString(), QStringLiteral("7"), QStringLiteral("3")};
        // Steps are parted by semicolons, each with a name, an index and a text as needed. Here
        // typing 7 at the new index 8 makes a duplicate of index 6, and typing x at 6 resolves it.
        QTest::newRow("change, mixed") << int(dtChange) << mixed
                                       << QStringLiteral("state;continue;type 8 7;type 6 x;remove 0;remove 7;"
                                                         "insert 2;type 2 a;discontinue 4;state");
        // Index 2999 held "999", so a pair of those remains. "new" is first unique and then
        // doubled at 3000; removing index 1000 takes one of three zeros, and the other two stay
        // duplicates.
        QTest::newRow("change, 3000 with threefold numbers")
            << int(dtChange) << many << QStringLiteral("state;type 2999 new;continue;type 3000 new;remove 1000");
        QTest::newRow("registration, mixed") << int(dtRegistration) << mixed
                                             << QStringLiteral("state;continue;continue;insert 3;remove 0;"
                                                               "continue;remove 8;continue;discontinue 2;continue");
        QTest::newRow("registration, 3000") << int(dtRegistration) << many
                                            << QStringLiteral("state;continue;remove 1500;continue;insert 0;state");
    }
    void countedNumbersEqualACountFromScratch()
    {
        QFETCH(int, type);
        QFETCH(QStringList, stored);
        QFETCH(QString, steps);
        Section s(TDocumentType(type), SubEntries(stored));
        QCOMPARE(s.S->Alrovatok().size(), stored.size());
        // Checks the result of loading before any step has run.
        CompareWithScratch(s, true);
        for (const QString &step : steps.split(QLatin1Char(';'))) {
            const QStringList parts = step.split(QLatin1Char(' '));
            // Steps without an index, such as "state", get 0 and do not use it.
            const int arg = parts.size() > 1 ? parts.at(1).toInt() : 0;
            if (parts.at(0) == QLatin1String("state"))
                s.S->State();
            else if (parts.at(0) == QLatin1String("continue"))
                s.S->Alrovatok().last()->ContinueAlrovat();
            else if (parts.at(0) == QLatin1String("insert"))
                s.S->ContinueAlrovat(s.At(arg));
            else if (parts.at(0) == QLatin1String("remove"))
                s.S->RemoveAlrovat(s.At(arg));
            else if (parts.at(0) == QLatin1String("discontinue"))
                s.At(arg)->Discontinue();
            else if (parts.at(0) == QLatin1String("type")) {
                // The fake control lives just for this step, so it is detached before the block
                // ends while the handler stays in use.
                tv::test::TFakeInputControl edit;
                s.At(arg)->Sorszám()->SetXMLInputControl(&edit);
                edit.Type(parts.at(2));
                s.At(arg)->Sorszám()->SetXMLInputControl(nullptr);
            }
            // A removal leaves the numbers as they are until the next addition.
            CompareWithScratch(s, parts.at(0) == QLatin1String("continue") || parts.at(0) == QLatin1String("insert"));
            // Ends the row at the first wrong step and names it; later steps would only repeat the
            // difference.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after ") + step));
        }
    }

    // A continuation whose sub-entry cannot be built leaves the open document as it was:
    // no handler of the failed sub-entry stays registered or points at it, no element
    // stays in the section, and the next continuation works.
    void failedContinuationLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::newRow("at the end") << false;
        QTest::newRow("in the middle") << true;
    }
    void failedContinuationLeavesNothingBehind()
    {
        QFETCH(bool, insert);
        auto d = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R><S/></R>")));
        d->SetDocumentType(dtRegistration);
        int pos = 0;
        // Built with the switch off, so the sub-entry the section makes for the empty S succeeds
        // and gives the test something to continue from.
        TRovat *s = tvNew<TRovat>(d->DocumentElementHandler(), QStringLiteral("S"),
                                  AlrovatClassOf<TFailingAlrovat>("TFailingAlrovat"), pos);
        // The text and the set of registered handlers are taken now, as they must be equal again
        // after the failure.
        const QString before = s->XMLNode().XML();
        const auto handlers = d->RegisteredNodes();
        TNodeHandlerList watched(d.get());
        GFailNextSubEntry = true;
        // The comma drops the result of ContinueLastAlrovat and yields a null pointer, so that
        // both branches of the conditional have a common type.
        QVERIFY_THROWS_EXCEPTION(Exception, insert ? s->ContinueAlrovat(s->Alrovatok().at(0)) : (s->ContinueLastAlrovat(), nullptr));
        GFailNextSubEntry = false;
        QCOMPARE(s->XMLNode().XML(), before);
        QCOMPARE(d->RegisteredNodes(), handlers);
        QCOMPARE(s->Alrovatok().size(), 1);
        // Changes below the section still reach it (no freed handler on the way).
        tv::test::TFakeInputControl edit;
        // The change has to climb from Név through the sub-entry to the section, whose state then
        // becomes OK.
        static_cast<TTestAlrovat *>(s->Alrovatok().at(0))->Név->SetXMLInputControl(&edit);
        edit.Type(QStringLiteral("x"));
        QCOMPARE(s->State(), tvsOK);
        s->ContinueLastAlrovat();
        QCOMPARE(s->Alrovatok().size(), 2);
        // The number is 2, so the failed attempt has not used one up.
        QCOMPARE(s->Alrovatok().at(1)->Sorszám()->XMLNode().Text(), QStringLiteral("2"));
    }

    void warningPassesUpFromAnUntouchedSection()
    {
        Section s(dtRegistration);
        // Puts the untouched sub-entry into the warning state whenever its state is worked out.
        s.At(0)->SetOnQueryState([](ItvXMLHandlerComponent *h) {
            h->SetState(tvsWarning);
            h->SetStateString(QStringLiteral("Figyelem"));
        });
        // Without the switch set below, an optional empty section stays irrelevant and the warning
        // of its sub-entry is not seen.
        QCOMPARE(s.S->State(), tvsIrrelevant);
        s.S->SetWarningTovábbításÜresen(true);
        // The section's state has been worked out already, so both handlers must be told to work
        // theirs out again before the new setting can show.
        s.At(0)->InvalidateState();
        s.S->InvalidateState();
        QCOMPARE(s.At(0)->State(), tvsWarning);
        QCOMPARE(s.S->State(), tvsWarning);
        QCOMPARE(s.S->StateString(), QStringLiteral("Figyelem"));
    }
};

QTEST_GUILESS_MAIN(TestUtv4Rovat)
#include "tst_Utv4Rovat.moc"
