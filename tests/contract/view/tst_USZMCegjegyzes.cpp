/*
 * Tests the panels in which a contract's signatories are listed, one group for those who sign
 * alone and one for those who sign jointly. TPanel builds a new contract, binds one panel to its
 * signing element and places it on a paper in a shown window. The tests then click the add, delete
 * and name buttons of the rows and check three things together: the rows on screen, the XML
 * entries behind them, and the layout that follows the row count. Row lists have a minimum, below
 * which the delete buttons are hidden, and lettered labels that are renewed when a row goes. The
 * last test repeats the basic checks inside a whole document view.
 */
#include "contract/view/USZMCegjegyzes.h"

#include "contract/view/USZMPanelClasses.h"
#include "contract/view/UVisualSZMDoc.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Utv4Common.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;

namespace {

// A new contract of a type with its signing panel bound, on a paper.
struct TPanel
{
    // The order matters for what follows: the contract is made first, since the panel is bound to
    // an element inside it. The panel is then created without a parent, put on the paper, given
    // its element and only after that has its controls assigned. Aligning comes last, when the
    // rows exist and the height is known.
    TPanel(TtvSZMType Type, TtvStripeClass Class)
    {
        File = NewSZMFile(Type);
        // A plain pointer into the tree that File owns, so it is valid only while File lives.
        Signing = File->Root->ÁltalánosAdatok->Cégjegyzés;
        Window.resize(900, 800);
        Paper = new TOiletPaper(&Window);
        Paper->setGeometry(0, 0, 880, 780);
        // The cast is unchecked: Class has to be one that creates a TtvSZMCegjegyzesBase.
        Panel = static_cast<TtvSZMCegjegyzesBase *>(Class->Create(nullptr));
        Paper->AddStripe(Panel);
        Panel->SetNodeHandler(Signing);
        Panel->AssignControls();
        Paper->AlignPaper();
        Window.show();
    }
    // The panel goes first, while its paper, window and contract still exist, because members are
    // destroyed after this body. A deleted Qt child leaves its parent, so the window does not
    // delete it again.
    ~TPanel() { delete Panel; }
    // Looks the row up anew at each call. After an add or a delete the same index can mean another
    // row, so tests that follow one row keep its pointer.
    TtvRepeatRowBase *Single(int i) const { return Panel->Önálló()->RepeatStripes().at(i); }
    TtvRepeatRowBase *Pair(int i) const { return Panel->Együttes()->RepeatStripes().at(i); }
    static QString LabelOf(QWidget *Row, const char *Name)
    {
        // The search stays with direct children, since rows nested inside a panel have labels of
        // the same name and a deep search could return one of theirs.
        auto *label = Row->findChild<TtvLabel *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
        // A label that is not found reads as "?", which makes the comparison fail with a readable
        // value instead of using a null pointer.
        return label ? label->text() : QStringLiteral("?");
    }
    static TtvMemo *MemoOf(QWidget *Row, const char *Name = "tvMemo1")
    {
        // Returns null when the row has no direct memo of that name. ButtonOf does the same for
        // buttons.
        return Row->findChild<TtvMemo *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    }
    static QPushButton *ButtonOf(QWidget *Row, const char *Name = "Button1")
    {
        return Row->findChild<QPushButton *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    }
    std::unique_ptr<TSZMFile> File;
    TCégjegyzés *Signing = nullptr;
    QWidget Window;
    TOiletPaper *Paper = nullptr;
    TtvSZMCegjegyzesBase *Panel = nullptr;
};

} // namespace

class TestUSZMCegjegyzes final : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and drops the picker it may have set. Such a picker can hold a
    // reference to a local variable of the test, which is gone by then.
    void cleanup() { SetSZMNamePicker(nullptr); }
    void numberToLetterLabel_data();
    void numberToLetterLabel();
    void panelsFromOneTable_data();
    void panelsFromOneTable();
    void newBtShowsTwoOfEachWithoutDelete();
    void deletingTheFirstOfThreePairsRelabels();
    void kftSignatoryLabelFollowsItsNumber();
    void kftJointGroupHoldsTwoNames();
    void nameButtonFillsTheMemoThroughThePicker();
    void registeredInPlaceOfTheStandIns();
    void newBtViewShowsTheSigningChapter();
};

void TestUSZMCegjegyzes::numberToLetterLabel_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");
    // The letters count like base 26 without a zero: 26 is "z", 27 = 1 * 26 + 1 is "aa", 52 = 1 *
    // 26 + 26 is "az" and 53 = 2 * 26 + 1 is "ba". Zero has no letter and gives an empty text.
    QTest::newRow("1") << 1 << "a";
    QTest::newRow("26") << 26 << "z";
    QTest::newRow("27") << 27 << "aa";
    QTest::newRow("52") << 52 << "az";
    QTest::newRow("53") << 53 << "ba";
    QTest::newRow("0") << 0 << "";
}

void TestUSZMCegjegyzes::numberToLetterLabel()
{
    QFETCH(int, number);
    QFETCH(QString, label);
    QCOMPARE(NumberToLetterLabel(number), label);
}

void TestUSZMCegjegyzes::panelsFromOneTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("clause1");
    QTest::addColumn<QString>("clause2");
    QTest::addColumn<int>("singles");
    QTest::addColumn<int>("pairs");
    // The second number is the position in SZMSigningClasses(), so these rows also fix the order
    // of the first six classes there.
    QTest::newRow("bt") << int(tvSZMBt) << 0 << "14.1." << "14.2." << 2 << 2;
    QTest::newRow("kkt") << int(tvSZMKkt) << 1 << "13.1." << "13.2." << 2 << 2;
    QTest::newRow("zrt") << int(tvSZMZrt) << 2 << "13.1." << "13.2." << 2 << 2;
    QTest::newRow("egysz zrt") << int(tvSZM1szZrt) << 3 << "11.1." << "11.2." << 2 << 2;
    // Minimums differ by type: this one starts with two single signatories but one pair, and the
    // Kft below with one of each.
    QTest::newRow("ec") << int(tvSZMEc) << 4 << "8.1." << "8.2." << 2 << 1;
    QTest::newRow("kft") << int(tvSZMKft) << 5 << "1. Az önálló cégjegyzésre jogosultak "
                         << "2. Az együttes cégjegyzési joggal rendelkezők " << 1 << 1;
}

void TestUSZMCegjegyzes::panelsFromOneTable()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QString, clause1);
    QFETCH(QString, clause2);
    QFETCH(int, singles);
    QFETCH(int, pairs);
    TPanel p(TtvSZMType(type), SZMSigningClasses().at(index));
    QCOMPARE(p.Panel->objectName(), QLatin1String(SZMSigningClasses().at(index)->Name));
    QCOMPARE(TPanel::LabelOf(p.Panel, "tvLabel1"), clause1);
    // The Kft panel holds number and wording together in tvLabel1 and tvLabel2. The others put the
    // numbers in tvLabel1 and tvLabel3 and the wording in tvLabel2 and tvLabel4.
    const bool kft = type == tvSZMKft;
    QCOMPARE(TPanel::LabelOf(p.Panel, kft ? "tvLabel2" : "tvLabel3"), clause2);
    if (!kft) {
        QCOMPARE(TPanel::LabelOf(p.Panel, "tvLabel2"), QStringLiteral("Az önálló cégjegyzésre jogosultak:"));
        QCOMPARE(TPanel::LabelOf(p.Panel, "tvLabel4"), QStringLiteral("Az együttes cégjegyzési joggal rendelkezők:"));
    }
    QCOMPARE(p.Panel->Önálló()->RowCount(), singles);
    QCOMPARE(p.Panel->Együttes()->RowCount(), pairs);
    // Binding the panel to a new contract also brings the XML lists to the starting counts, so
    // rows and entries match one to one.
    QCOMPARE(p.Signing->Önálló->AlrovatCount(), singles);
    QCOMPARE(p.Signing->Együttes->AlrovatCount(), pairs);
    // The panel's height follows its rows.
    const int bottom = p.Panel->Együttes()->y() + p.Panel->Együttes()->height();
    // The panel must end at or below the last list, with at most 10 pixels to spare.
    QVERIFY(p.Panel->height() >= bottom);
    QVERIFY(p.Panel->height() <= bottom + 10);
}

void TestUSZMCegjegyzes::newBtShowsTwoOfEachWithoutDelete()
{
    TPanel p(tvSZMBt, TtvSZM_cegjegyzes_bt::StaticStripeClass());
    QCOMPARE(p.Panel->Önálló()->RowCount(), 2);
    QCOMPARE(p.Panel->Együttes()->RowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // isHidden asks for the button's own state. Unlike isVisible it does not depend on whether
        // the parents are shown.
        QVERIFY(p.Single(i)->btnDelete()->isHidden());
        QVERIFY(p.Pair(i)->btnDelete()->isHidden());
        QVERIFY(!p.Single(i)->btnAdd()->isHidden());
    }
    QCOMPARE(TPanel::ButtonOf(p.Single(0))->text(), QStringLiteral("Név:"));
    const int height = p.Panel->height();
    QTest::mouseClick(p.Single(1)->btnAdd(), Qt::LeftButton);
    QCOMPARE(p.Panel->Önálló()->RowCount(), 3);
    QCOMPARE(p.Signing->Önálló->AlrovatCount(), 3);
    // Above the minimum of two all rows may go, the first two included, so the delete buttons
    // appear on each of them. The pairs still number two and keep theirs hidden.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!p.Single(i)->btnDelete()->isHidden());
    QVERIFY(p.Pair(0)->btnDelete()->isHidden());
    // One more single row makes the whole panel 34 pixels taller.
    QCOMPARE(p.Panel->height(), height + 34);
    // The names are bound: typing reaches the element.
    TtvMemo *memo = TPanel::MemoOf(p.Single(2));
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Kiss Anna"));
    QCOMPARE(static_cast<TAlrovat_Név *>(p.Signing->Önálló->GetAlrovat(2))->Név->XMLNode().Text(),
             QStringLiteral("Kiss Anna"));
}

void TestUSZMCegjegyzes::deletingTheFirstOfThreePairsRelabels()
{
    TPanel p(tvSZMBt, TtvSZM_cegjegyzes_bt::StaticStripeClass());
    QCOMPARE(TPanel::LabelOf(p.Pair(0), "tvLabel5"), QStringLiteral("a)"));
    QCOMPARE(TPanel::LabelOf(p.Pair(1), "tvLabel5"), QStringLiteral("b)"));
    QTest::mouseClick(p.Pair(1)->btnAdd(), Qt::LeftButton);
    QCOMPARE(TPanel::LabelOf(p.Pair(2), "tvLabel5"), QStringLiteral("c)"));
    // Kept to recognise the row later: after the first pair is deleted this same memo must belong
    // to pair 0, which shows that the surviving rows move up and are not built again.
    TtvMemo *second = TPanel::MemoOf(p.Pair(1), "tvMemo2");
    QTest::mouseClick(p.Pair(0)->btnDelete(), Qt::LeftButton);
    // Waits with the event loop running, because the row is removed through a click on its own
    // button and need not be gone when the click returns.
    QTRY_COMPARE(p.Panel->Együttes()->RowCount(), 2);
    QCOMPARE(p.Signing->Együttes->AlrovatCount(), 2);
    QCOMPARE(TPanel::LabelOf(p.Pair(0), "tvLabel5"), QStringLiteral("a)"));
    QCOMPARE(TPanel::LabelOf(p.Pair(1), "tvLabel5"), QStringLiteral("b)"));
    QCOMPARE(TPanel::MemoOf(p.Pair(0), "tvMemo2"), second);
}

void TestUSZMCegjegyzes::kftSignatoryLabelFollowsItsNumber()
{
    TPanel p(tvSZMKft, TtvSZM_cegjegyzes_kft::StaticStripeClass());
    QCOMPARE(p.Panel->Önálló()->RowCount(), 1);
    QCOMPARE(TPanel::LabelOf(p.Single(0), "tvLabel1"), QStringLiteral("a) Név (Elnevezés) "));
    QTest::mouseClick(p.Single(0)->btnAdd(), Qt::LeftButton);
    QCOMPARE(p.Panel->Önálló()->RowCount(), 2);
    QCOMPARE(TPanel::LabelOf(p.Single(1), "tvLabel1"), QStringLiteral("b) Név (Elnevezés) "));
    QPushButton *button = TPanel::ButtonOf(p.Single(1));
    // The button has the label's text without the blank at its end, and both must take the new
    // letter.
    QCOMPARE(button->text(), QStringLiteral("b) Név (Elnevezés)"));
    auto *label = p.Single(1)->findChild<TtvLabel *>(QStringLiteral("tvLabel1"));
    // The row is laid out from the label's width: the button is 3 pixels narrower, the memo starts
    // where the label ends and reaches to one pixel before the add button. A longer label
    // therefore narrows the memo.
    QCOMPARE(button->width(), label->width() - 3);
    TtvMemo *memo = TPanel::MemoOf(p.Single(1));
    QCOMPARE(memo->x(), label->x() + label->width());
    QCOMPARE(memo->x() + memo->width(), p.Single(1)->btnAdd()->x() - 1);
    // The second becomes the first.
    TtvRepeatRowBase *second = p.Single(1);
    QTest::mouseClick(p.Single(0)->btnDelete(), Qt::LeftButton);
    QTRY_COMPARE(p.Panel->Önálló()->RowCount(), 1);
    // The remaining row is the same object as before, now with the letter "a" in place of "b" on
    // both label and button.
    QCOMPARE(p.Single(0), second);
    QCOMPARE(TPanel::LabelOf(p.Single(0), "tvLabel1"), QStringLiteral("a) Név (Elnevezés) "));
    QCOMPARE(TPanel::ButtonOf(p.Single(0))->text(), QStringLiteral("a) Név (Elnevezés)"));
}

void TestUSZMCegjegyzes::kftJointGroupHoldsTwoNames()
{
    TPanel p(tvSZMKft, TtvSZM_cegjegyzes_kft::StaticStripeClass());
    // A Kft pair is a group with a list of names inside, so there are two levels of rows. The cast
    // gives null if the row is of another class.
    auto *group = qobject_cast<TtvSZMRS_cegjegyzes_egyuttes_kft *>(p.Pair(0));
    QVERIFY(group);
    TtvRepeatStripeContainer *names = group->Names();
    QCOMPARE(names->RowCount(), 2);
    QCOMPARE(static_cast<TAlrovat_Együttes *>(p.Signing->Együttes->GetAlrovat(0))->EgyüttJegyzők->AlrovatCount(), 2);
    QVERIFY(names->RepeatStripes().at(0)->btnDelete()->isHidden());
    // The group grew with its second name, and the panel with it.
    QCOMPARE(group->height(), 62 + 34);
    QCOMPARE(p.Panel->Együttes()->height(), group->height());
    QCOMPARE(TPanel::LabelOf(names->RepeatStripes().at(1), "tvLabel1").left(3), QStringLiteral("b) "));
}

void TestUSZMCegjegyzes::nameButtonFillsTheMemoThroughThePicker()
{
    TPanel p(tvSZMBt, TtvSZM_cegjegyzes_bt::StaticStripeClass());
    TtvRepeatRowBase *pair = p.Pair(0);
    // The stand-in chooses nothing.
    QTest::mouseClick(TPanel::ButtonOf(pair, "Button2"), Qt::LeftButton);
    QCOMPARE(TPanel::MemoOf(pair, "tvMemo2")->toPlainText(), QString());
    QList<int> kinds;
    // A picker reports its choice through Name and returns true. Kind tells it what sort of name
    // is wanted.
    SetSZMNamePicker([&kinds](QWidget *, int Kind, QString &Name) {
        kinds << Kind;
        Name = QStringLiteral("Példa Kft. ügyvezető képviseletében Kovács Béla");
        return true;
    });
    QTest::mouseClick(TPanel::ButtonOf(pair, "Button2"), Qt::LeftButton);
    // Comparing the whole list shows that one click asked exactly once, and for a complex name.
    QCOMPARE(kinds, (QList<int>{pkComplexName}));
    QCOMPARE(TPanel::MemoOf(pair, "tvMemo2")->toPlainText(),
             QStringLiteral("Példa Kft. ügyvezető képviseletében Kovács Béla"));
    auto *item = static_cast<TAlrovat_Együttes *>(p.Signing->Együttes->GetAlrovat(0));
    // Button2 belongs to the second signatory of the pair, so the first one's element has to stay
    // empty.
    QCOMPARE(item->MásikJegyző->XMLNode().Text(), QStringLiteral("Példa Kft. ügyvezető képviseletében Kovács Béla"));
    QCOMPARE(item->EgyikJegyző->XMLNode().Text(), QString());
}

void TestUSZMCegjegyzes::registeredInPlaceOfTheStandIns()
{
    for (TtvStripeClass c : SZMSigningClasses()) {
        // Looking a class up by its own name must give that very class back, so no other panel is
        // registered under the name.
        QCOMPARE(SZMPanelClass(QLatin1String(c->Name)), c);
    }
    QCOMPARE(SZMSigningClasses().size(), size_t(10));
}

void TestUSZMCegjegyzes::newBtViewShowsTheSigningChapter()
{
    TtvVisualSZMDoc view;
    view.resize(1000, 700);
    QVERIFY(view.NewEmptyDocument(tvSZMBt));
    TtvSZM_cegjegyzes_bt *panel = nullptr;
    // Chapters of many kinds share the list, so the signing panel is found by its dynamic type.
    for (TtvStripe *s : view.ChapterPanels())
        if (auto *p = dynamic_cast<TtvSZM_cegjegyzes_bt *>(s))
            panel = p;
    QVERIFY(panel);
    QCOMPARE(panel->Önálló()->RowCount(), 2);
    QCOMPARE(panel->Együttes()->RowCount(), 2);
    QVERIFY(panel->Önálló()->RepeatStripes().at(0)->btnDelete()->isHidden());
    // A new contract whose lists the panel continued to two items is not a changed one.
    QVERIFY(!view.IsModified());
    // Its chapter grows with a third row, and what follows moves down.
    TtvStripe *chapter = qobject_cast<TtvStripe *>(panel->parentWidget());
    QVERIFY(chapter);
    const int height = chapter->height();
    QTest::mouseClick(panel->Önálló()->RepeatStripes().at(1)->btnAdd(), Qt::LeftButton);
    // The same 34 pixels as for the panel on its own paper, now passed on to the chapter. The
    // click also marks the contract as modified, which building the starting rows did not.
    QCOMPARE(chapter->height(), height + 34);
    QVERIFY(view.IsModified());
}

QTEST_MAIN(TestUSZMCegjegyzes)
#include "tst_USZMCegjegyzes.moc"
