/*
 * Tests the numbered item lists of the contract model and some rules of the types built on them.
 * The first half drives one list of names over a tiny document: items are added, removed,
 * renumbered and checked for duplicate numbers, mandatory marks and foreign content. The second
 * half opens whole contracts, where one list's numbering can depend on another's, and checks when
 * a mother's name is demanded and how activities are taken out of a list. Adding an item renumbers
 * at once, while a removal shows in the numbers only after the next state read.
 */
#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"

#include "core/model/Startup.h"
#include "core/model/Utv4CleanCopy.h"

#include "SZMTestSupport.h"

#include <QHash>
#include <QStandardPaths>
#include <QTest>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::test;
using namespace Qt::StringLiterals;

namespace {

// A document "<R><L>…</L></R>" with a list of names over "L".
struct ListFixture
{
    // The inner text goes into the document as it is, so it must be well-formed XML. The root
    // needs a handler first, as it is the list's parent. An exception from the list's constructor
    // leaves this one too, and Doc, already built, is released on the way.
    explicit ListFixture(const QString &inner)
        : Doc(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(u"<R><L>"_s + inner + u"</L></R>"_s)))
    {
        TtvNodeHandler *root = Doc->RegisterNode(Doc->XMLDocument().DocumentElement());
        int pos = 0;
        List = new TFelsorolás<TAlrovat_Név>(root, pos, u"L"_s);
    }
    // The list as a repeat container sees it.
    TFelsorolásBase *Base() const { return List; }
    // Reads the numbers from the XML nodes, which does not trigger a renumbering: after a removal
    // the old numbers are still seen here until State() is called.
    QStringList Numbers() const
    {
        QStringList numbers;
        for (int i = 0; i < Base()->AlrovatCount(); ++i)
            numbers << Base()->GetAlrovat(i)->Sorszám()->XMLNode().Text();
        return numbers;
    }
    // Goes through the typed list, since the base's items have no Név.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < List->AlrovatCount(); ++i)
            names << List->GetAlrovat(i)->Név->XMLNode().Text();
        return names;
    }
    std::unique_ptr<TtvDocument> Doc;
    // A plain pointer this struct never deletes; it is used only while Doc lives.
    TFelsorolás<TAlrovat_Név> *List = nullptr;
};

// Numbers 5 and 9 give items named N5 and N9. The name keeps the stored number after the list has
// renumbered the item, so a test can tell which item ended up where.
QString Items(const QStringList &numbers)
{
    QString xml;
    for (const QString &n : numbers)
        xml += uR"(<Alrovat sorszám="%1"><Név>N%1</Név></Alrovat>)"_s.arg(n);
    return xml;
}

// Returns the message of the exception thrown while the list is built, or an empty text when it
// loads. Exceptions of types not derived from Exception pass through.
QString LoadError(const QString &inner)
{
    try {
        ListFixture f(inner);
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

// Acts like typing into a field: the node gets its text first, then the handler is told, so that
// it finds the new text when it looks.
void SetText(TtvNodeHandler *h, const QString &text)
{
    IXMLNode n = h->XMLNode();
    n.SetText(text);
    h->ChildNodeChanged();
}

} // namespace

// Each test builds its own documents, so none depends on what another left; StartUp and ShutDown
// are shared by all of them.
class TestUtv4SZM_XMLComplexTypes final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Has to precede StartUp, so that standard paths asked for there are already the test
        // ones.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
    }
    void cleanupTestCase() { ShutDown(); }

    // Each row runs one operation through the item-independent base.
    void lists_data()
    {
        QTest::addColumn<QString>("inner");
        // Steps separated by semicolons, each a word and, where needed, a number: an item index,
        // or for "start" the first number.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("names");
        // An empty list element gets one item on its own, numbered 1 and with no name.
        QTest::newRow("new") << QString() << QString() << QStringList{u"1"_s} << QStringList{QString()};
        // Stored numbers do not survive a state read: 5, 5, 9 become 1, 2, 3 in the stored order,
        // which also ends the duplicate.
        QTest::newRow("stored 5, 5, 9") << Items({u"5"_s, u"5"_s, u"9"_s}) << u"state"_s
                                        << QStringList{u"1"_s, u"2"_s, u"3"_s}
                                        << QStringList{u"N5"_s, u"N5"_s, u"N9"_s};
        // The new item lands right behind the given one, and the items after it move up to 3 and 4
        // without a state read.
        QTest::newRow("continue first") << Items({u"1"_s, u"2"_s, u"3"_s}) << u"continue 0"_s
                                        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}
                                        << QStringList{u"N1"_s, QString(), u"N2"_s, u"N3"_s};
        QTest::newRow("continue last") << Items({u"1"_s, u"2"_s}) << u"continue 1"_s
                                       << QStringList{u"1"_s, u"2"_s, u"3"_s}
                                       << QStringList{u"N1"_s, u"N2"_s, QString()};
        // The remaining items still carry 2 and 3; the next row adds the state read that turns
        // these into 1 and 2.
        QTest::newRow("remove") << Items({u"1"_s, u"2"_s, u"3"_s}) << u"remove 0"_s
                                << QStringList{u"2"_s, u"3"_s} << QStringList{u"N2"_s, u"N3"_s};
        QTest::newRow("remove, state") << Items({u"1"_s, u"2"_s, u"3"_s}) << u"remove 0;state"_s
                                       << QStringList{u"1"_s, u"2"_s} << QStringList{u"N2"_s, u"N3"_s};
        QTest::newRow("discontinue last") << Items({u"1"_s, u"2"_s}) << u"discontinue 1"_s
                                          << QStringList{u"1"_s, u"2"_s} << QStringList{u"N1"_s, u"N2"_s};
        // Discontinuing at an item keeps that item and drops all behind it, so at the last item,
        // as in the row above, nothing changes.
        QTest::newRow("discontinue first") << Items({u"1"_s, u"2"_s, u"3"_s}) << u"discontinue 0"_s
                                           << QStringList{u"1"_s} << QStringList{u"N1"_s};
        QTest::newRow("starting at 4") << Items({u"1"_s, u"2"_s, u"3"_s}) << u"start 4"_s
                                       << QStringList{u"4"_s, u"5"_s, u"6"_s}
                                       << QStringList{u"N1"_s, u"N2"_s, u"N3"_s};
        // Numbers follow the position among all child nodes, not the item index: the comment takes
        // the first place, so the items get 2 and 3.
        QTest::newRow("comment before") << u"<!--x-->"_s + Items({u"1"_s, u"2"_s}) << u"state"_s
                                        << QStringList{u"2"_s, u"3"_s} << QStringList{u"N1"_s, u"N2"_s};
        QTest::newRow("comment, continue first") << u"<!--x-->"_s + Items({u"1"_s, u"2"_s}) << u"continue 0"_s
                                                 << QStringList{u"2"_s, u"3"_s, u"4"_s}
                                                 << QStringList{u"N1"_s, QString(), u"N2"_s};
    }
    void lists()
    {
        QFETCH(QString, inner);
        QFETCH(QString, operation);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, names);
        ListFixture f(inner);
        TFelsorolásBase *list = f.Base();
        // Skipping empty parts lets the empty operation of the first row run no step at all.
        for (const QString &step : operation.split(u';', Qt::SkipEmptyParts)) {
            const QStringList parts = step.split(u' ');
            const int arg = parts.size() > 1 ? parts.at(1).toInt() : 0;
            if (parts.at(0) == u"state"_s)
                list->State();
            else if (parts.at(0) == u"continue"_s)
                list->ContinueAlrovat(list->GetAlrovat(arg));
            else if (parts.at(0) == u"remove"_s)
                list->RemoveAlrovat(list->GetAlrovat(arg));
            else if (parts.at(0) == u"discontinue"_s)
                list->Discontinue(list->GetAlrovat(arg));
            else if (parts.at(0) == u"start"_s) {
                // The start value is set first, then the update numbers from it: three items
                // starting at 4 become 4, 5, 6, with no state read in between.
                list->SetSorszámKezdete(arg);
                list->SorszámUpdate();
            }
        }
        QCOMPARE(f.Numbers(), numbers);
        QCOMPARE(f.Names(), names);
        // The elements stand in list order.
        IXMLNode n = list->XMLNode().FirstChild();
        for (int i = 0; i < list->AlrovatCount(); ++i) {
            // A comment is no item and has no handler in the list, so it is stepped over before
            // the comparison.
            while (n.NodeType() == ntComment)
                n = n.NextSibling();
            QCOMPARE(n, list->GetAlrovat(i)->XMLNode());
            n = n.NextSibling();
        }
        // Nothing may follow the last item, which proves that removed items have left the tree
        // too. Comments are skipped only in front of an item, so a row with a trailing comment
        // would fail here.
        QVERIFY(!n);
        for (int i = 0; i < list->AlrovatCount(); ++i)
            QVERIFY(!list->GetAlrovat(i)->Duplikált());
    }

    // A long list keeps what its last renumbering and duplicate check left until an item
    // is added, removed or moved, or an item's number is written: after each step the
    // numbers and flags are those a walk over every item gives.
    void longListRenumbering()
    {
        constexpr int count = 8000;
        // All 8000 items are stored with number 5, so the list starts with nothing but duplicates.
        ListFixture f(Items(QStringList(count, u"5"_s)));
        TFelsorolásBase *list = f.Base();
        // Compares the list with numbers counted up from first, where typed replaces the number at
        // an index. It recomputes the duplicates from those numbers instead of asking the list. It
        // returns a bool because a QVERIFY in here would leave only the lambda, not the test.
        const auto expect = [&](int first, const QHash<int, QString> &typed = {}) {
            QStringList numbers;
            for (int i = 0; i < list->AlrovatCount(); ++i)
                numbers << typed.value(i, QString::number(first + i));
            if (f.Numbers() != numbers)
                return false;
            // With 3 typed into the last item, "3" counts twice, so index 2 and index 7999 must
            // both be flagged and the rest not.
            QHash<QString, int> counts;
            for (const QString &n : numbers)
                ++counts[n];
            for (int i = 0; i < list->AlrovatCount(); ++i) {
                TAlrovat *item = list->GetAlrovat(i);
                const bool duplicate = counts.value(numbers.at(i)) > 1;
                if (item->Duplikált() != duplicate)
                    return false;
                // A duplicate must also explain itself in its hint; the hints of other items are
                // not compared.
                if (duplicate && item->StateString() != u"Az alrovat sorszám nem egyedi."_s)
                    return false;
            }
            return true;
        };
        list->State();
        QVERIFY(expect(1));
        list->ContinueAlrovat(list->GetAlrovat(3999));
        // The new item has its number before any state read: index 4000 holds 4001.
        QCOMPARE(list->GetAlrovat(4000)->Sorszám()->XMLNode().Text(), u"4001"_s);
        list->State();
        QVERIFY(expect(1));
        // One item was added and one goes, so the list is back at 8000 and count - 1 is the last
        // index again. The numbers left are 2 to 8001.
        list->RemoveAlrovat(list->GetAlrovat(0));
        QVERIFY(expect(2)); // removing renumbers nothing until the next state read
        list->State();
        QVERIFY(expect(1));
        // A number written over the renumbering's: it stays, and both holders are duplicates.
        TtvNodeHandler *last = list->GetAlrovat(count - 1)->Sorszám();
        IXMLNode number = last->XMLNode();
        number.SetText(u"3"_s);
        // Writing the attribute's node alone is not enough; this call reports the change to the
        // handler.
        last->ChildNodeChanged();
        list->State();
        QVERIFY(expect(1, {{count - 1, u"3"_s}}));
        // The duplicate is not just a mark on two items: it makes the state of the whole list an
        // error.
        QCOMPARE(list->State(), tvsError);
        // Writing the right number back must also clear the flag of index 2, an item that was not
        // touched itself.
        number.SetText(QString::number(count));
        last->ChildNodeChanged();
        list->State();
        QVERIFY(expect(1));
        // A keystroke in an item changes no number.
        SetText(f.List->GetAlrovat(count - 1)->Név, u"új név"_s);
        list->State();
        QVERIFY(expect(1));
        QCOMPARE(f.Names().last(), u"új név"_s);
        // No state is read after this, so the update alone has to carry the new start through, to
        // 4 up to 8003.
        list->SetSorszámKezdete(4);
        list->SorszámUpdate();
        QVERIFY(expect(4));
    }

    void loadedMandatoryMarks()
    {
        ListFixture f(Items({u"1"_s, u"2"_s, u"3"_s}));
        // Of three loaded items the first two are mandatory and the third is not.
        const QList<bool> expected{true, true, false};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.List->GetAlrovat(i)->Mandatory(), expected.at(i));
            // Emptying the name shows what the mark means: an empty mandatory item is an error, an
            // empty optional one is irrelevant.
            SetText(f.List->GetAlrovat(i)->Név, QString());
        }
        QCOMPARE(f.List->GetAlrovat(0)->MandatoryMessage(), u"A rovat kitöltése kötelező."_s);
        QCOMPARE(f.List->GetAlrovat(0)->State(), tvsError);
        QCOMPARE(f.List->GetAlrovat(0)->StateString(), u"A rovat kitöltése kötelező."_s);
        QCOMPARE(f.List->GetAlrovat(2)->State(), tvsIrrelevant);
        // New items are not made mandatory.
        QVERIFY(!f.List->ContinueAlrovat(f.List->GetAlrovat(2))->Mandatory());
        // This item is no longer the last one, but gets no mandatory mark for that: adding an item
        // does not set the marks anew.
        QVERIFY(!f.List->GetAlrovat(2)->Mandatory());
    }

    void outOfRange()
    {
        // Braces are needed: with round brackets, C++ would read this line as the declaration of a
        // function. The empty list holds one item, so index 1 is the first one out of range.
        ListFixture f{QString()};
        QVERIFY_THROWS_EXCEPTION(EListError, f.List->GetAlrovat(1));
        QVERIFY_THROWS_EXCEPTION(EListError, f.Base()->GetAlrovat(-1));
        // Continuing after no item puts the new one at the front, where the next line finds it.
        TAlrovat_Név *added = f.List->ContinueAlrovat(nullptr);
        QCOMPARE(f.List->GetAlrovat(0), added);
    }

    void foreignChildren_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("error");
        QTest::newRow("element") << u"<Idegen/>"_s << u"Hibás XML elem: <Idegen>"_s;
        // Text has no element name to show, so the message ends without one.
        QTest::newRow("text") << u"szöveg"_s << u"Hibás XML elem"_s;
        // Items read without trouble do not save the list: a foreign element behind them still
        // makes loading fail.
        QTest::newRow("after two items") << Items({u"1"_s, u"2"_s}) + u"<Idegen/>"_s << u"Hibás XML elem: <Idegen>"_s;
        // Here the list's own children are fine, and the error comes from the content of an item.
        QTest::newRow("inside an item") << uR"(<Alrovat><Név/><Idegen/></Alrovat>)"_s << u"Hibás XML elem: <Idegen>"_s;
        // An empty expected error means that the list loads; comments are tolerated.
        QTest::newRow("comments only") << u"<!--a--><!--b-->"_s << QString();
    }
    void foreignChildren()
    {
        QFETCH(QString, inner);
        QFETCH(QString, error);
        QCOMPARE(LoadError(inner), error);
    }

    void votes()
    {
        auto file = NewSZMFile(tvSZMBt);
        TFelsorolás<TAlrovat_SzavazatMegosztása> *votes =
            file->Root->CégformátólFüggőAdatok->TagokGyűlése->SzavazatMegosztása->Felsorolás;
        // A new Bt contract starts this list with two items, where a plain list starts with one.
        QCOMPARE(votes->AlrovatCount(), 2);
        QCOMPARE(votes->GetAlrovat(0)->Sorszám()->XMLNode().Text(), u"1"_s);
        QCOMPARE(votes->GetAlrovat(1)->Sorszám()->XMLNode().Text(), u"2"_s);
        QVERIFY(votes->Mandatory());
        QCOMPARE(votes->MandatoryMessage(), u"A szavazatszámok megadása kötelező."_s);

        const QString xml = uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><CégformátólFüggőAdatok><TagokGyűlése>
            <SzavazatMegosztása><Felsorolás><Alrovat/><Alrovat/><Alrovat/></Felsorolás></SzavazatMegosztása>
            </TagokGyűlése></CégformátólFüggőAdatok></SzerződésMinta>)"_s;
        auto doc = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml));
        // Two is just the starting count: a file with three items gives exactly three.
        QCOMPARE(OpenSZMModel(doc.get())->CégformátólFüggőAdatok->TagokGyűlése->SzavazatMegosztása->Felsorolás
                     ->AlrovatCount(),
                 3);
    }

    void businessShares()
    {
        auto file = NewSZMFile(tvSZMKft);
        TÜzletrész *shares = file->Root->CégformátólFüggőAdatok->Üzletrész;
        QCOMPARE(shares->FixÜzletrészek->AlrovatCount(), 1);
        // The second list goes on where the fixed shares end: one fixed share has number 1, so
        // numbering starts at 2 here.
        QCOMPARE(shares->Üzletrészek->GetAlrovat(0)->Sorszám()->XMLNode().Text(), u"2"_s);
        shares->FixÜzletrészek->ContinueAlrovat(shares->FixÜzletrészek->GetAlrovat(0));
        // Adding to the first list shifts the second at once, with no state read: two fixed shares
        // now stand before this item.
        QCOMPARE(shares->Üzletrészek->GetAlrovat(0)->Sorszám()->XMLNode().Text(), u"3"_s);
        shares->Üzletrészek->ContinueAlrovat(shares->Üzletrészek->GetAlrovat(0));
        // Two fixed shares and one item before it in its own list make this one number 4.
        QCOMPARE(shares->Üzletrészek->GetAlrovat(1)->Sorszám()->XMLNode().Text(), u"4"_s);
    }

    void jointSignatories()
    {
        auto file = NewSZMFile(tvSZMKft);
        TCégjegyzés *signing = file->Root->ÁltalánosAdatok->Cégjegyzés;
        TFelsorolás<TAlrovat_Együttes> *groups = signing->Együttes;
        groups->ContinueAlrovat(groups->GetAlrovat(0));
        TFelsorolás<TAlrovat_Név> *first = groups->GetAlrovat(0)->EgyüttJegyzők;
        TFelsorolás<TAlrovat_Név> *second = groups->GetAlrovat(1)->EgyüttJegyzők;
        first->ContinueAlrovat(first->GetAlrovat(0));
        second->ContinueAlrovat(second->GetAlrovat(0));
        second->ContinueAlrovat(second->GetAlrovat(1));
        // Captures first and second by reference, so the same lambda reads the loaded contract
        // once they are pointed at its lists further down.
        const auto numbers = [&] {
            QStringList n;
            for (TFelsorolás<TAlrovat_Név> *list : {first, second})
                for (int i = 0; i < list->AlrovatCount(); ++i)
                    n << list->GetAlrovat(i)->Sorszám()->XMLNode().Text();
            return n;
        };
        // The count runs on across the groups: the two signatories of the first have 1 and 2, the
        // three of the second 3, 4 and 5.
        QCOMPARE(numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
        // The groups keep their positional numbers.
        QCOMPARE(groups->GetAlrovat(1)->Sorszám()->XMLNode().Text(), u"2"_s);
        // A removal is renumbered by the next state read.
        first->RemoveAlrovat(first->GetAlrovat(0));
        // The state is read from the root, and the gap closes in the other group too: one
        // signatory is left in the first, and the second goes from 3, 4, 5 to 2, 3, 4.
        file->Root->State();
        QCOMPARE(numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));

        // The same numbering comes from a loaded file.
        const QString xml = uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><ÁltalánosAdatok><Cégjegyzés><Együttes>
            <Alrovat><EgyüttJegyzők><Alrovat/><Alrovat/></EgyüttJegyzők></Alrovat>
            <Alrovat><EgyüttJegyzők><Alrovat/><Alrovat/><Alrovat/></EgyüttJegyzők></Alrovat>
            </Együttes></Cégjegyzés></ÁltalánosAdatok></SzerződésMinta>)"_s;
        auto doc = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml));
        TSzerződésminta *root = OpenSZMModel(doc.get());
        // The items in this file have no stored numbers; the state is read before the numbers are
        // compared.
        root->State();
        first = root->ÁltalánosAdatok->Cégjegyzés->Együttes->GetAlrovat(0)->EgyüttJegyzők;
        second = root->ÁltalánosAdatok->Cégjegyzés->Együttes->GetAlrovat(1)->EgyüttJegyzők;
        QCOMPARE(numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    }

    // Only the sole proprietor's panel can enter a mother's name; nobody else is asked for one.
    void mothersNameOnlyForTheSoleProprietor()
    {
        const QString SSzemélyAnyjaNeveKötelező = u"A személy anyja nevének magadása kötelező."_s;
        QString kft = ReadText(Fixture(u"kft.xml"_s));
        kft.replace(u"<AnyjaNeve>Nagy Éva</AnyjaNeve>"_s, QString());
        kft.replace(u"<Név>Első Képviselő</Név>"_s, u"<Név>Első Képviselő</Név><TagoltCím><Hely>Pécs</Hely></TagoltCím>"_s);
        // Replacing a text that is not there does nothing and reports nothing, so this makes sure
        // the fixture has really lost its mothers' names.
        QVERIFY(!kft.contains(u"<AnyjaNeve>"_s));
        auto doc = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(kft));
        TSzerződésminta *root = OpenSZMModel(doc.get());
        const QList<TAlrovat *> &members = root->CégformátólFüggőAdatok->KftTagokAdatai->Alrovatok();
        QVERIFY(members.size() >= 2);
        auto *natural = dynamic_cast<TAlrovat_KftTagokAdatai *>(members.at(0));
        auto *firm = dynamic_cast<TAlrovat_KftTagokAdatai *>(members.at(1));
        // The list hands out items of the base type, and a cast to the wrong type gives null, so
        // both are checked before use.
        QVERIFY(natural && firm);
        TSzemélymutató *person = natural->TermészetesSzemély->Személymutató;
        QCOMPARE(person->State(), tvsOK);
        QVERIFY(!person->AnyjaNeve->Mandatory());
        TKépviselőAdatai *representative =
            firm->Cégmutató->CégAzonosító->KépviseletreJogosultak->GetAlrovat(0);
        // Any state but an error will do, as the representative may be incomplete in other ways;
        // the next line likewise excludes just this one message.
        QCOMPARE(representative->AnyjaNeve->State() == tvsError, false);
        QVERIFY(representative->StateString() != SSzemélyAnyjaNeveKötelező);
        QVERIFY(!representative->AnyjaNeve->Mandatory());
        // An empty one is not written.
        IXMLDocument copy = IXMLDocument::Create();
        QVERIFY(CleanCopyDocument(doc.get(), copy, SZMNamespaceURI(), QString(), QString(), QString()));
        QVERIFY(!copy.XML(TXMLIndent::Indented).contains(u"AnyjaNeve"_s));

        // The opposite case: the same element is taken out for the sole proprietor, and now its
        // absence must be an error with the message above.
        QString ec = ReadText(Fixture(u"ec.xml"_s));
        ec.replace(u"<AnyjaNeve>Anya Vál</AnyjaNeve>"_s, QString());
        auto ecDoc = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(ec));
        TSzerződésminta *ecRoot = OpenSZMModel(ecDoc.get());
        TSzemélymutató *owner = ecRoot->CégformátólFüggőAdatok->EcTagAdatai->TermészetesSzemély->Személymutató;
        QCOMPARE(owner->AnyjaNeve->State(), tvsError);
        QCOMPARE(owner->AnyjaNeve->StateString(), SSzemélyAnyjaNeveKötelező);

        // A mother's name stays where a file has one.
        auto loaded = std::make_unique<TtvDocument>(IXMLDocument::LoadFromFile(Fixture(u"kft.xml"_s)));
        TSzerződésminta *loadedRoot = OpenSZMModel(loaded.get());
        auto *first = dynamic_cast<TAlrovat_KftTagokAdatai *>(loadedRoot->CégformátólFüggőAdatok->KftTagokAdatai->Alrovatok().at(0));
        QCOMPARE(first->TermészetesSzemély->Személymutató->AnyjaNeve->XMLNode().Text(), u"Nagy Éva"_s);
    }

    void removingActivities()
    {
        auto file = NewSZMFile(tvSZMKft);
        TCégTevékenységiKöre *a = file->Root->ÁltalánosAdatok->CégTevékenységiKöre;
        SetText(a->Főtevékenység->TEÁOR_08, u"6201"_s);
        // The blanks around this name are deliberate: the list below has it without them and must
        // still match.
        SetText(a->Főtevékenység->TevékenységiKörMegnevezés, u" Számítógépes programozás "_s);
        SetText(a->Felsorolás->GetAlrovat(0)->TEÁOR_08, u"6202"_s);
        SetText(a->Felsorolás->GetAlrovat(0)->TevékenységiKörMegnevezés, u"Tanácsadás"_s);
        TTevékenységiKörList list;
        list.Add({u"6201"_s, u"Számítógépes programozás"_s});
        // Shares only its name with the contract's 6202 item. Since it must stay, code and name
        // have to agree for a removal.
        list.Add({u"6209"_s, u"Tanácsadás"_s});
        list.Add({u"6202"_s, u"Tanácsadás"_s});
        list.Add({u"4791"_s, u"Csomagküldés"_s});
        // Takes out what the contract already has, both the main activity (6201) and the listed
        // one (6202); the two entries left keep their order.
        a->RemoveFromTevékenységiKörList(list);
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list[0].TEÁOR, u"6209"_s);
        QCOMPARE(list[1].TEÁOR, u"4791"_s);
    }
};

QTEST_GUILESS_MAIN(TestUtv4SZM_XMLComplexTypes)
#include "tst_Utv4SZM_XMLComplexTypes.moc"
