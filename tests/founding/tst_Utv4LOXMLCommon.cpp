/*
 * Checks the handlers common to the founding deeds: exclusive choices, percentages, enumerated
 * texts, repeated elements, mandatory messages, the person lists held at the root and the copying
 * of a person record. A test builds a fresh Kft document through TTree, appends a handler under
 * its document element, writes leaf texts and compares the resulting state and message. Most
 * expectations are read one or more levels above the leaf that was written, so they also cover how
 * a parent judges its children. Documents are not shared between tests; only the set-up made
 * before the first test is.
 */
#include "FoundingTestFiles.h"

#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLAltalanosInternal.h"
#include "founding/Utv4LOXMLCommon.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

// Test data columns and QFETCH carry values by their meta type, so the state enum has to be known
// to Qt before percentages_data() uses it.
Q_DECLARE_METATYPE(tv::TtvState)

namespace {

// A test tree: handlers appended under the document element of a new Kft document.
struct TTree
{
    // Owns the whole document, so handlers obtained from the tree must not be used after it. It
    // has to stay declared before Parent, whose initialiser reads it.
    std::unique_ptr<TFoundingFile> File = NewFoundingDocument(tlotKftTársaságiSzerződés);
    TLOParentedNodeHandler *Parent = File->LétesítőOkirat->DocumentTypeElement();

    template<typename T>
    T *Add(const QString &Name)
    {
        // The child count is the position just past the last child, so the new element is
        // appended. Create takes the index as a variable because it moves it on past the element.
        int index = Parent->XMLNode().ChildNodes().Count();
        return Create<T>(Parent, Name, index);
    }
};

// A name and a town are enough to make a natural person valid; the other address fields stay
// empty.
void FillPerson(TTermészetesSzemély *P, const QString &Name)
{
    P->Név->SetLeafText(Name);
    P->Lakcím->TagoltCím->Hely->SetLeafText(u"Budapest"_s);
}

// Fills one valid firm with only the second of its two exclusive numbers. Writing
// NyilvántartásiSzám as well turns it into an error, which exclusivePairs() relies on.
void FillFirm(TCégmutató *F)
{
    F->Elnevezés->SetLeafText(u"Minta Kft."_s);
    F->Cégjegyzékszám->SetLeafText(u"0109123456"_s);
    F->Székhely->TagoltCím->Hely->SetLeafText(u"Győr"_s);
    FillPerson(F->KépviseletreJogosult, u"Kovács Ilona"_s);
}

} // namespace

class TestUtv4LOXMLCommon final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    // Three elements each hold two alternatives that exclude each other. Neither and both give the
    // same message, so the tests drive an element through both sides of the rule.
    void exclusivePairs()
    {
        TTree t;
        const QString eitherPerson = u"Vagy a természetes, vagy a nem természetes személy választandó."_s;
        auto *person = t.Add<TSzemély>(u"Személy"_s);
        QCOMPARE(person->State(), tvsIrrelevant);
        QVERIFY(!t.Parent->Changed());
        person->SetSzemélyTípus(sztTermészetesSzemély); // chosen, nothing entered
        // The choice is no XML, yet the element and those above it count as filled in.
        QVERIFY(t.Parent->Changed());
        // A type was chosen but no person entered: the element is no longer irrelevant, and with
        // neither alternative filled it is an error.
        QCOMPARE(person->State(), tvsError);
        QCOMPARE(person->StateString(), eitherPerson);
        FillPerson(person->TermészetesSzemély, u"Szabó Béla"_s);
        QCOMPARE(person->State(), tvsOK);
        // The firm is valid by itself, so the error that follows can come only from both
        // alternatives being filled at once.
        FillFirm(person->Cégmutató);
        QCOMPARE(person->Cégmutató->State(), tvsOK);
        QCOMPARE(person->State(), tvsError);
        QCOMPARE(person->StateString(), eitherPerson);
        QVERIFY(person->ErrorSource());
        // Clearing has to drop the chosen type along with the texts. If the choice survived, the
        // parent would still count as changed and the state would not return to irrelevant.
        QVERIFY(person->Clear());
        QCOMPARE(person->SzemélyTípus(), sztNone);
        QVERIFY(!t.Parent->Changed());
        QCOMPARE(person->State(), tvsIrrelevant);

        const QString eitherNumber = u"Vagy a nyilvántartási szám, vagy a cégjegyzékszám megadása kötelező. "
                                     u"A két adat kizárja egymást."_s;
        auto *firm = t.Add<TCégmutató>(u"Cégmutató"_s);
        FillFirm(firm);
        QCOMPARE(firm->State(), tvsOK);
        firm->NyilvántartásiSzám->SetLeafText(u"12345"_s);
        QCOMPARE(firm->State(), tvsError);
        QCOMPARE(firm->StateString(), eitherNumber);
        // With both numbers gone the firm still has a name, a seat and a representative, so the
        // missing number is an error rather than an empty optional element.
        firm->NyilvántartásiSzám->Clear();
        firm->Cégjegyzékszám->Clear();
        QCOMPARE(firm->State(), tvsError);
        QCOMPARE(firm->StateString(), eitherNumber);

        auto *central = t.Add<TKözpontiÜgyintézésHelye>(u"KözpontiÜgyintézésHelye"_s);
        // Made mandatory first, then satisfied by the flag alone: "true" stands in for the
        // address, and a town added beside it breaks the exclusion.
        MakeMandatory(central, QString());
        const QString eitherPlace = u"A központi ügyintézés helye vagy megegyezhet a székhellyel, vagy a cím "
                                    u"megadandó. A két adat kizárja egymást."_s;
        central->MegegyezikASzekhellyel->SetLeafText(u"true"_s);
        QCOMPARE(central->State(), tvsOK);
        central->Cím->TagoltCím->Hely->SetLeafText(u"Eger"_s);
        QCOMPARE(central->State(), tvsError);
        QCOMPARE(central->StateString(), eitherPlace);
    }

    // A start date needs either an end date or the open-ended flag. The steps go from neither
    // (error), to the flag (valid), to flag and end date together (error with a different
    // message).
    void mandateDuration()
    {
        TTree t;
        auto *term = t.Add<TMegbízatásIdeje>(u"MegbízatásIdeje"_s);
        term->MegbízatásKezdete->SetLeafText(u"2026-01-01"_s);
        QCOMPARE(term->State(), tvsError);
        QCOMPARE(term->StateString(), u"A megbízatás lejártának megadása kötelező."_s);
        term->Határozatlan->SetLeafText(u"true"_s);
        QCOMPARE(term->State(), tvsOK);
        term->MegbízatásLejárta->SetLeafText(u"2030-12-31"_s);
        QCOMPARE(term->State(), tvsError);
        QCOMPARE(term->StateString(), u"A megbízatás lejárta vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s);
    }

    // The bounds 0 and 100 are both valid. The form counts as well as the value: 100 passes but
    // 100.00 does not, and 12.5 passes while 12.345 has too many decimals.
    void percentages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TtvState>("state");
        QTest::addColumn<QString>("message");
        const QString wrong = u"A megadott százalék érték hibás."_s;
        QTest::newRow("100") << u"100"_s << tvsOK << QString();
        QTest::newRow("12.5") << u"12.5"_s << tvsOK << QString();
        QTest::newRow("0") << u"0"_s << tvsOK << QString();
        QTest::newRow("100.00") << u"100.00"_s << tvsError << wrong;
        QTest::newRow("12.345") << u"12.345"_s << tvsError << wrong;
        QTest::newRow("-1") << u"-1"_s << tvsError << wrong;
        QTest::newRow("100.5") << u"100.5"_s << tvsError << wrong;
        // A decimal comma fails as a number before it can fail as a percentage, hence the other
        // message; -1 and 100.5 are proper numbers and get the percentage message.
        QTest::newRow("12,5") << u"12,5"_s << tvsError << u"A megadott szám formátuma hibás."_s;
    }

    void percentages()
    {
        QFETCH(QString, text);
        QFETCH(TtvState, state);
        QFETCH(QString, message);
        TTree t;
        auto *p = t.Add<TPercent>(u"Arány"_s);
        p->SetLeafText(text);
        QCOMPARE(p->State(), state);
        QCOMPARE(p->StateString(), message);
    }

    void enumerations()
    {
        TTree t;
        auto *place = t.Add<TKözleményHelye>(u"KözleményHelye"_s);
        place->SetLeafText(u"Cégközlöny"_s);
        QCOMPARE(place->State(), tvsOK);
        QVERIFY(place->IsCégközlöny());
        // Enumerated texts are matched with their case: only the first letter differs here, yet
        // the state is an error and the query answers false. The message names the node, not the
        // text.
        place->SetXMLNodeText(u"cégközlöny"_s);
        QCOMPARE(place->State(), tvsError);
        QCOMPARE(place->StateString(), u"Hibás XML érték. Node: KözleményHelye"_s);
        QVERIFY(!place->IsCégközlöny());
    }

    // A firm counts as a legal person and its representative as a natural one, so one added or
    // removed firm must change both root lists by one.
    void personsEnterTheRootsLists()
    {
        TTree t;
        TLétesítőOkirat *root = t.File->LétesítőOkirat;
        // Sizes are compared with those of the new document, so the test does not depend on what
        // its built-in chapters have already registered.
        const qsizetype legal = root->NemTermészetesSzemélyekNHList().size();
        const qsizetype natural = root->TermészetesSzemélyekNHList().size();
        int index = t.Parent->XMLNode().ChildNodes().Count();
        // Although the minimum is 0, the sequence starts with one firm, so both lists grow at
        // once. The index is passed by reference and moved past that firm.
        TNamedSequence firms(t.Parent, u"Cégmutató"_s, index, LOClassOf<TCégmutató>(), 0, LOUnbounded);
        QCOMPARE(root->NemTermészetesSzemélyekNHList().size(), legal + 1);
        QCOMPARE(root->TermészetesSzemélyekNHList().size(), natural + 1); // the representative
        // The cast holds because the sequence was given TCégmutató as its item class.
        auto *second = static_cast<TCégmutató *>(firms.AddNewItemAfter(firms[0]));
        QCOMPARE(root->NemTermészetesSzemélyekNHList().size(), legal + 2);
        QCOMPARE(root->TermészetesSzemélyekNHList().size(), natural + 2);
        QVERIFY(root->TermészetesSzemélyekNHList().contains(second->KépviseletreJogosult));
        // Removal has to withdraw the nested representative too, not only the firm, or the root
        // would keep an entry for a person no longer in the tree.
        firms.Remove(second);
        QCOMPARE(root->NemTermészetesSzemélyekNHList().size(), legal + 1);
        QCOMPARE(root->TermészetesSzemélyekNHList().size(), natural + 1);
        QCOMPARE(t.Parent->XMLNode().ChildNodes().FindNode(u"Cégmutató"_s), firms[0]->XMLNode());
        // The index now stands one past the first firm: starting from n children it became n + 1,
        // so the remaining firm must be found at n.
        QCOMPARE(t.Parent->XMLNode().ChildNodes().IndexOf(u"Cégmutató"_s), index - 1);
    }

    void optionalSequence()
    {
        TTree t;
        auto *premises = t.Add<TCégTelephelyek>(u"CégTelephelyek"_s);
        TNamedSequence *seq = premises->Telephely;
        // An optional sequence never shows up empty here: it keeps one optional blank item that
        // cannot be deleted, and that blank leaves the whole chapter irrelevant.
        QCOMPARE(seq->Count(), 1);
        QVERIFY(!seq->CanDelete());
        QVERIFY(seq->CanAdd());
        QVERIFY(!seq->Items(0)->Mandatory());
        QCOMPARE(premises->State(), tvsIrrelevant);
        int updates = 0;
        // Counts notifications; the handler holds the counter by reference.
        seq->SetOnListUpdated([&updates](TNamedSequence *) { ++updates; });
        TLOParentedNodeHandler *added = seq->AddNewItemAfter(seq->Items(0));
        QCOMPARE(updates, 1);
        QCOMPARE(seq->Count(), 2);
        QVERIFY(seq->CanDelete());
        // An item added by hand reports the same creation method as one bound from existing XML.
        QCOMPARE(added->CreationMethod(), xcmLoaded);
        // A further item is a commitment: it must be filled in or removed, so blank it is an
        // error, and that error reaches the chapter.
        QVERIFY(added->Mandatory());
        QCOMPARE(added->State(), tvsError);
        QCOMPARE(added->StateString(), u"A további telephely megadása kötelező, vagy az elem törlendő."_s);
        QVERIFY(premises->Changed());
        QCOMPARE(premises->State(), tvsError);
        // List order follows XML order.
        TLOParentedNodeHandler *first = seq->InsertNewItemBefore(seq->Items(0));
        // Inserting before the original blank item shifts it from 0 to 1 and the earlier addition
        // from 1 to 2, in the list and in the XML alike.
        QCOMPARE(seq->IndexOf(first), 0);
        QCOMPARE(first->IndexOfXMLNode(), 0);
        QCOMPARE(seq->Items(1)->IndexOfXMLNode(), 1);
        QCOMPARE(added->IndexOfXMLNode(), 2);
        seq->Remove(first);
        seq->Remove(added);
        // One addition, one insertion and two removals make four notifications.
        QCOMPARE(updates, 4);
        QCOMPARE(seq->Count(), 1);
        // Back to a single item, which is optional, with one element left in the XML and the
        // chapter irrelevant as at the start.
        QVERIFY(!seq->Items(0)->Mandatory());
        QCOMPARE(premises->XMLNode().ChildNodes().Count(), 1);
        QCOMPARE(premises->State(), tvsIrrelevant);
    }

    // Here the XML exists before the handlers, as with an opened file. Passing the index of an
    // existing element makes Create bind to it instead of adding a new one.
    void loadedSequence()
    {
        TTree t;
        const IXMLNode premises = t.Parent->XMLNode().AddChild(u"CégTelephelyek"_s);
        for (const QString &town : {u"Pécs"_s, u"Eger"_s, u"Vác"_s})
            premises.AddChild(u"Telephely"_s).AddChild(u"TagoltCím"_s).AddChild(u"Hely"_s).SetText(town);
        int index = t.Parent->XMLNode().ChildNodes().IndexOf(premises);
        auto *h = Create<TCégTelephelyek>(t.Parent, u"CégTelephelyek"_s, index);
        QCOMPARE(h->Telephely->Count(), 3);
        // With more than one item present, none of them may be blank, so all are mandatory; each
        // has its town, which keeps the chapter valid.
        for (TLOParentedNodeHandler *item : *h->Telephely)
            QVERIFY(item->Mandatory());
        QCOMPARE(h->State(), tvsOK);
        // Another element between two of them ends the run: the third is left unclaimed.
        const IXMLNode broken = t.Parent->XMLNode().AddChild(u"CégTelephelyek"_s);
        broken.AddChild(u"Telephely"_s);
        broken.AddChild(u"Más"_s);
        broken.AddChild(u"Telephely"_s);
        index = t.Parent->XMLNode().ChildNodes().IndexOf(broken);
        try {
            Create<TCégTelephelyek>(t.Parent, u"CégTelephelyek"_s, index);
            QFAIL("bound");
        } catch (const Exception &e) {
            // The exception names the element that stopped the run, not the Telephely behind it.
            QCOMPARE(e.Message(), u"Hibás XML elem: <Más>"_s);
        }
    }

    // The mandatory message of an address wrapper is its inner address's.
    void addressWrapper()
    {
        TTree t;
        int index = t.Parent->XMLNode().ChildNodes().Count();
        auto *seat = CreateAsMandatory<TTagoltCím>(t.Parent, u"Székhely"_s, index, u"A székhely megadása kötelező."_s);
        QCOMPARE(seat->TagoltCím->MandatoryMessage(), u"A székhely megadása kötelező."_s);
        QCOMPARE(seat->State(), tvsError);
        QCOMPARE(seat->StateString(), u"A székhely megadása kötelező."_s);
        // A postcode alone makes the address started but incomplete, so the message changes from
        // the missing seat to the missing town.
        seat->TagoltCím->Irsz->SetLeafText(u"1011"_s);
        QCOMPARE(seat->State(), tvsError);
        QCOMPARE(seat->StateString(), u"A helységnév megadása kötelező."_s);
        // The index already points past the seat, so this element follows it. Having no message of
        // its own, it reports the general one.
        auto *plain = Create<TLOParentedNodeHandler>(t.Parent, u"Más"_s, index);
        MakeMandatory(plain, QString());
        QCOMPARE(plain->MandatoryMessage(), u"Az érték megadása kötelező."_s);
    }

    // Copies a person out to a plain record and from a record into another handler.
    void personCopy()
    {
        TTree t;
        auto *from = t.Add<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        FillPerson(from, u" Szabó Béla "_s);
        TTSzemély record;
        from->GetTSzemély(record);
        // The blanks around the entered name do not reach the record.
        QCOMPARE(record.Név, u"Szabó Béla"_s);
        QCOMPARE(record.Címek.size(), 1);
        QCOMPARE(record.Címek.first().Hely, u"Budapest"_s);
        auto *to = t.Add<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        TTSzemély noAddress;
        noAddress.Név = u"Kiss Anna"_s;
        // A record without an address must set the name and leave the address element untouched;
        // writing blanks there would mark it as changed.
        to->SetTSzemély(noAddress);
        QCOMPARE(to->Név->NodeText(), u"Kiss Anna"_s);
        QVERIFY(!to->Lakcím->TagoltCím->Changed());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUtv4LOXMLCommon)
#include "tst_Utv4LOXMLCommon.moc"
