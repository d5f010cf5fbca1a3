// Who manages a company and how its business shares stand, in a model contract: the
// managing directors' rows, the Bt's business management, the business shares with their
// joint owners, and the fixed chapters of a single-member Kft.

#include "contract/view/Utv4SZM_ugyvezeto.h"
#include "contract/view/Utv4SZM_uzletresz.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/Utv4SZM_nev.h"
#include "core/editor/URepeatStripes.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Rovat.h"

#include "TestSupport.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// The tests read fixed facts from this contract: two director rows, a first share of 60, a second
// share with an empty percentage and a joint block holding one owner row. Change a row or a value
// here and the counts, indexes and headings expected below must change with it.
const QString SKft = uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><CégformátólFüggőAdatok>
    <KftTagokAdatai><Alrovat sorszám="1"><TermészetesSzemély><Személymutató><Név>Első Ernő</Név></Személymutató></TermészetesSzemély></Alrovat>
      <Alrovat sorszám="2"><Cégmutató><CégAzonosító><Név>Tag Kft.</Név></CégAzonosító></Cégmutató></Alrovat></KftTagokAdatai>
    <KftÜzletrész><Üzletrészek><Alrovat sorszám="1"><Százalék>60</Százalék><Név>Első Ernő</Név></Alrovat>
      <Alrovat sorszám="2"><Százalék/><Név>Tag Kft.</Név><KözösÜzletrész><Százalék/><Tulajdonosok><Alrovat sorszám="1"><Név/></Alrovat></Tulajdonosok>
      <KözösKépviselő><Név/><TagoltCím/></KözösKépviselő></KözösÜzletrész></Alrovat></Üzletrészek></KftÜzletrész>
    <TársaságÜgyvezetője><Alrovat sorszám="1"><Személymutató><Név>Egy Elek</Név></Személymutató><MegbízásIdeje><Érték/></MegbízásIdeje><MegbízásMódja/></Alrovat>
      <Alrovat sorszám="2"><Személymutató><Név>Kettő Kató</Név></Személymutató><MegbízásIdeje><Érték/></MegbízásIdeje></Alrovat></TársaságÜgyvezetője>
    </CégformátólFüggőAdatok><ÁltalánosAdatok><CégTípus>Korlátolt felelősségű társaság</CégTípus></ÁltalánosAdatok></SzerződésMinta>)"_s;

// Searches the whole tree below Panel, not only its direct children, and gives null when nothing
// bears the name.
QWidget *Chosen(QWidget *Panel, const char *Name)
{
    return Panel->findChild<QWidget *>(QString::fromLatin1(Name));
}

// A failed check returns from this helper only. The calling test is marked failed but runs on with
// its next line.
void Click(QWidget *Panel, const char *CheckText)
{
    auto *box = qobject_cast<TtvCheckText *>(Chosen(Panel, CheckText));
    QVERIFY2(box, CheckText);
    // The click is placed 4 pixels inside the left edge of the caption. Without a position QTest
    // clicks the middle of the widget, which need not lie on the caption at all.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->CaptionRect().left() + 4, 8));
}

// Collects the heading of each row in list order. The search stops at direct children, because a
// row may hold further panels or rows with a tvLabel1 of their own. A row without such a label
// would be a null dereference, so this suits only lists whose rows have one.
QStringList Headings(TtvRepeatStripeContainer *List)
{
    QStringList out;
    for (TtvRepeatRowBase *row : List->RepeatStripes())
        out << row->findChild<TtvLabel *>(u"tvLabel1"_s, Qt::FindDirectChildrenOnly)->text();
    return out;
}

} // namespace

class TestUtv4SZM_ugyvezeto final : public QObject
{
    Q_OBJECT

    std::unique_ptr<TtvDocument> FDocument;
    // Borrowed, not deleted here: it comes from opening FDocument and is cleared in cleanup()
    // before the document goes.
    TSzerződésminta *FRoot = nullptr;

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }
    // QtTest runs this before each test function, so the contract is parsed afresh and rows
    // deleted in directors() are back for the next test. If the check fails, QtTest skips the test
    // function.
    void init()
    {
        FDocument = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(SKft));
        FRoot = OpenSZMModel(FDocument.get());
        QVERIFY(FRoot);
    }
    void cleanup()
    {
        // btManagement() installs a picker that holds a reference to its local counter. Taking it
        // out here, which also happens after a failed test, keeps a later click from calling into
        // a stack frame that is gone.
        SetSZMNamePicker(nullptr);
        FRoot = nullptr;
        FDocument.reset();
    }

    // Numbered directors; the term and the relation store their words.
    void directors()
    {
        // The window owns the chapter created with new and deletes it at the end of the scope. The
        // chapter therefore has to be unassigned before the function ends, while the model is
        // still there.
        QWidget window;
        auto *chapter = new TtvSZM_ugyvezeto_kft(&window);
        // The node is set first, then the controls are assigned from it. The other tests keep the
        // same order.
        chapter->SetNodeHandler(FRoot->CégformátólFüggőAdatok->TársaságÜgyvezetője);
        chapter->AssignControls();
        QVERIFY(tv::test::ShowActiveWindow(window));
        auto *list = chapter->findChild<TtvRepeatStripeContainer *>(u"tvRepeatStripeContainer1"_s);
        QCOMPARE(FRoot->CégformátólFüggőAdatok->TársaságÜgyvezetője->Alrovatok().size(), 2);
        QCOMPARE(Headings(list), (QStringList{u"1. A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s,
                                              u"2. A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s}));
        QWidget *first = list->RepeatStripes().at(0);
        Click(first, "tvCheckBox1");
        Click(first, "tvCheckBox4");
        // The rows come back by their base type, hence the cast. Index 0 of the model is the row
        // shown first, the one clicked above.
        auto *item = dynamic_cast<TAlrovat_TársaságÜgyvezetője *>(
            FRoot->CégformátólFüggőAdatok->TársaságÜgyvezetője->Alrovatok().at(0));
        // The stored words include the trailing comma, so the comparison is with the text as it
        // runs on in the contract.
        QCOMPARE(item->MegbízásIdeje->Érték->XMLNode().Text(), u"határozott időre,"_s);
        QCOMPARE(item->MegbízásMódja->XMLNode().Text(), u"munkaviszonyban"_s);
        // The third director, added and the first deleted: the rest renumbered.
        QTest::mouseClick(list->RepeatStripes().at(1)->btnAdd(), Qt::LeftButton);
        // Adding is expected to show at once: two rows become three. The deletion below is polled
        // instead, with events running, until two rows are left.
        QCOMPARE(list->RepeatStripes().size(), 3);
        QTest::mouseClick(list->RepeatStripes().at(0)->btnDelete(), Qt::LeftButton);
        QTRY_COMPARE(list->RepeatStripes().size(), 2);
        // What stood second and third is now first and second, so the number in a heading has to
        // come from the row's position and not from its creation.
        QCOMPARE(Headings(list).value(0), u"1. A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s);
        QCOMPARE(Headings(list).value(1), u"2. A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s);
        chapter->UnassignControls();
    }

    // A Bt's e) stores the wording with "üzletvezetésre"; an entitled member's name button
    // offers the contract's members and fills the row's name.
    void btManagement()
    {
        // The shared fixture is a Kft, so this test makes its own Bt contract. The file is
        // declared before the window and thus outlives the panels that point into its model.
        auto file = NewSZMFile(tvSZMBt);
        TBetétiTársaságÜzletvezetésKépviselet *element = file->Root->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet;
        QVERIFY(element);
        QWidget window;
        auto *chapter = new TtvSZM_uzletvezetes_kepviselet_bt(&window);
        chapter->SetNodeHandler(element);
        chapter->AssignControls();
        QVERIFY(tv::test::ShowActiveWindow(window));
        Click(chapter, "tvCheckText5");
        QCOMPARE(element->Érték->XMLNode().Text(),
                 u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás nélkül jogosult:"_s);
        // Counts the calls, so that a button asking twice for one click would be noticed.
        int asked = 0;
        // A request of another kind is counted too but gets false and no name, so the comparison
        // of the row's name further down would fail.
        SetSZMNamePicker([&](QWidget *, int Kind, QString &Name) {
            ++asked;
            if (Kind != pkSimpleMemberName)
                return false;
            Name = u"Bel Béla"_s;
            return true;
        });
        auto *list = chapter->findChild<TtvRepeatStripeContainer *>(u"tvRepeatStripeContainer1"_s);
        auto *name = list->RepeatStripes().at(0)->findChild<TtvSZM_nev *>(u"tvSZM_nev1"_s);
        QTest::mouseClick(name->Button1, Qt::LeftButton);
        QCOMPARE(asked, 1);
        // The name is read as the first child of the row's node, so its place in the row is
        // checked along with its text.
        QCOMPARE(element->IdőbeliKorlátozásNélkülJogosultak->GetAlrovat(0)->XMLNode().FirstChild().Text(), u"Bel Béla"_s);
        // e)'s own name field writes below its element.
        auto *single = chapter->findChild<TtvSZM_nev *>(u"tvSZM_nev1"_s, Qt::FindDirectChildrenOnly);
        // The lookup above is limited to direct children because the rows of the list hold a field
        // with the same object name.
        single->tvEdit1->setFocus();
        tv::test::TypeText(single->tvEdit1, u"Kül Kati"_s);
        QCOMPARE(element->IdőbeliKorlátozásNélkülJogosultSzemély->Név->XMLNode().Text(), u"Kül Kati"_s);
        chapter->UnassignControls();
    }

    // Shares numbered 3.1., 3.2.; "% " only with a percentage; an owner added under bb).
    void businessShares()
    {
        QWidget window;
        auto *chapter = new TtvSZM_uzletresz_kft(&window);
        chapter->SetNodeHandler(FRoot->CégformátólFüggőAdatok->KftÜzletrész);
        chapter->AssignControls();
        QVERIFY(tv::test::ShowActiveWindow(window));
        auto *list = chapter->findChild<TtvRepeatStripeContainer *>(u"tvRepeatStripeContainer1"_s, Qt::FindDirectChildrenOnly);
        // The chapter number 3 is part of the heading; only the part after it counts the rows.
        QCOMPARE(Headings(list), (QStringList{u"3.1. A tag üzletrésze "_s, u"3.2. A tag üzletrésze "_s}));
        QWidget *second = list->RepeatStripes().at(1);
        // Asks whether the label counts as printable, which is not the same question as whether it
        // is visible on the screen.
        const auto sign = [](QWidget *Row, const char *Name) {
            return Row->findChild<TtvLabel *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly)->Printable();
        };
        // The first share has 60, so its sign is printable. In the second both the share's own
        // percentage and the joint one are empty, so neither sign may be.
        QVERIFY(sign(list->RepeatStripes().at(0), "tvLabel7"));
        QVERIFY(!sign(second, "tvLabel7"));
        QVERIFY(!sign(second, "tvLabel8"));
        auto *joint = second->findChild<TtvEdit *>(u"tvEdit2"_s, Qt::FindDirectChildrenOnly);
        joint->setFocus();
        QTest::keyClicks(joint, u"40"_s);
        // The sign follows the typing directly: the field has not been left yet.
        QVERIFY(sign(second, "tvLabel8"));
        // GetAlrovat counts from 0, so 1 is the row with sorszám 2.
        auto *share = dynamic_cast<TAlrovat_KftÜzletrészek *>(FRoot->CégformátólFüggőAdatok->KftÜzletrész->Üzletrészek->GetAlrovat(1));
        // The 40 belongs to the joint block inside the share, not to the share's own percentage.
        QCOMPARE(share->KözösÜzletrész->Százalék->XMLNode().Text(), u"40"_s);
        // The owners' list bears the same object name as the list of shares. Starting the search
        // from the row is what finds the inner one.
        auto *owners = second->findChild<TtvRepeatStripeContainer *>(u"tvRepeatStripeContainer1"_s);
        QCOMPARE(owners->RepeatStripes().size(), 1);
        // The owner's buttons are not under the owner's name.
        TtvRepeatRowBase *owner = owners->RepeatStripes().at(0);
        // childAt gives the topmost visible child at a point. If the name field covered a button,
        // the field would come back instead. Hidden buttons are left out, as childAt never returns
        // them.
        for (QToolButton *button : {owner->btnAdd(), owner->btnDelete()})
            if (button->isVisible())
                QCOMPARE(owner->childAt(button->geometry().center()), button);
        QTest::mouseClick(owners->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        QCOMPARE(owners->RepeatStripes().size(), 2);
        // Panel and model have to grow together, from one owner to two.
        QCOMPARE(share->KözösÜzletrész->Tulajdonosok->AlrovatCount(), 2);
        // The list has become taller by a row, so the representative's panel below it must have
        // moved down; otherwise the two would overlap.
        QVERIFY(owners->y() + owners->height() <= second->findChild<QWidget *>(u"tvSZM_nev_cim1"_s)->y());
        // Deleting the first share renumbers the second.
        QTest::mouseClick(list->RepeatStripes().at(1)->btnAdd(), Qt::LeftButton);
        // One share added and one deleted: two, three, then two again.
        QTest::mouseClick(list->RepeatStripes().at(0)->btnDelete(), Qt::LeftButton);
        QTRY_COMPARE(list->RepeatStripes().size(), 2);
        QCOMPARE(Headings(list).value(0), u"3.1. A tag üzletrésze "_s);
        chapter->UnassignControls();
    }

    // The single-member Kft's chapters show words alone and write nothing.
    void singleMemberChaptersWriteNothing()
    {
        auto file = NewSZMFile(tvSZM1szKft);
        // Taken before the panels exist. Comparing the whole document as bytes also catches an
        // empty element added in passing.
        const QByteArray before = file->Document->XMLDocument().SaveToBytes();
        QWidget window;
        auto *share = new TtvSZM_uzletresz_egysz_kft(&window);
        auto *transfer = new TtvSZM_uzletresz_atruhazas_egysz_kft(&window);
        transfer->move(0, 60);
        // The casts give the two panels one common type, which a braced list in a range-for needs.
        for (TtvStripe *s : {static_cast<TtvStripe *>(share), static_cast<TtvStripe *>(transfer)}) {
            s->SetNodeHandler(file->Root);
            s->AssignControls();
        }
        QVERIFY(tv::test::ShowActiveWindow(window));
        QVERIFY(share->findChild<TtvLabel *>(u"tvLabel1"_s)->text().startsWith(
            u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész"_s));
        QCOMPARE(transfer->findChild<TtvLabel *>(u"tvLabel2"_s)->text(),
                 u"Az egyszemélyes társaság a saját üzletrészét nem szerezheti meg. "_s);
        // Unassigning comes before the last comparison, so anything written while the panels let
        // go of the document would be caught too.
        share->UnassignControls();
        transfer->UnassignControls();
        QCOMPARE(file->Document->XMLDocument().SaveToBytes(), before);
    }
};

// These tests show widgets, so they need the full application object this macro creates. The moc
// file is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestUtv4SZM_ugyvezeto)
#include "tst_Utv4SZM_ugyvezeto.moc"
