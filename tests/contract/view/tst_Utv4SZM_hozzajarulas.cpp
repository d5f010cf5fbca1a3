/*
 * Drives the contribution chapter through a whole document view: each test opens an empty contract
 * of some type, types or clicks in the rows, and compares the widgets with the entries of the data
 * model, in two cases also by way of a saved file. Rows and entries are matched by index, so row 0
 * on the panel must write to entry 0. The view is opened before each test and closed after it, and
 * the start-up services last for the whole run. Rows must be fetched again after a deletion or a
 * new document, since the old pointers may be gone.
 */
#include "contract/view/Utv4SZM_hozzajarulas.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/UVisualSZMDoc.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"

#include "SZMViewTest.h"
#include "TestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::test;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// The first element named Name at or below Node.
IXMLNode Find(const IXMLNode &Node, const QString &Name)
{
    if (Node.LocalName() == Name)
        return Node;
    for (IXMLNode child = Node.FirstChild(); !child.IsNull(); child = child.NextSibling())
        if (IXMLNode found = Find(child, Name); !found.IsNull())
            return found;
    return {};
}

} // namespace

// The members' contribution chapters in the view: amounts and their words, the payment
// choices, the non-cash items and their letters, and the rows of every type.
class TestUtv4SZM_hozzajarulas final : public QObject, private TSZMViewTest
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    // Saved files go here and disappear with the test object. Each saving test uses its own file
    // name, so one can't read what another left.
    QTemporaryDir FDir;

    // Looks through the chapter panels of the open document and returns the first contribution
    // panel, or null if there is none. It searches on each call, so a test that opens another
    // document gets the panel of that one.
    TtvSZMContributionsPanel *Panel() const
    {
        for (TtvStripe *panel : FView->ChapterPanels())
            if (auto *p = dynamic_cast<TtvSZMContributionsPanel *>(panel))
                return p;
        return nullptr;
    }
    // Serves the Kft. and the single-member Kft., whose rows share this class. A missing index or
    // a row of another class gives null; the partnership tests therefore work with the base row
    // and child names.
    TtvSZMKftContributionRow *KftRow(int Index = 0) const
    {
        return qobject_cast<TtvSZMKftContributionRow *>(Panel()->Members()->RepeatStripes().value(Index));
    }
    // The model's counterpart of a member row, with the same index. An index past the end gives
    // null instead of an assertion.
    TAlrovat_TagokTörzsbetétje *Entry(int Index) const
    {
        return dynamic_cast<TAlrovat_TagokTörzsbetétje *>(
            FView->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().value(Index));
    }
    // The letters of each non-cash row's three captions.
    static QStringList Captions(TtvRepeatStripeContainer *Rows)
    {
        QStringList l;
        for (TtvRepeatRowBase *row : Rows->RepeatStripes()) {
            QString s;
            for (const QString &name : {u"tvLabel1"_s, u"tvLabel2"_s, u"tvLabel3"_s})
                if (auto *label = Child<TtvLabel>(row, name))
                    s += label->text().section(u' ', 0, 0);
            l << s;
        }
        return l;
    }

private slots:
    // The message service is handed over by address and must live until the shutdown; as a member
    // of the test object it does. Without a usable temporary directory the run stops here, before
    // a saving test can fail for an unrelated reason.
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        StartUpSZMViewTest(&FMessages);
    }
    void cleanupTestCase()
    {
        ShutDownSZMViewTest();
    }
    // Runs before each data row too, so no row sees messages or a document left by the one before.
    void init()
    {
        FMessages.Clear();
        OpenSZMTestView(FDialogs, FView, QSize(1300, 800), true);
    }
    // Also runs after a failed test. The picker must be taken away here, because the one that
    // memberNameComesFromThePicker installs refers to a local variable of that test.
    void cleanup()
    {
        CloseSZMTestView(FDialogs, FView);
        SetSZMNamePicker(nullptr);
    }

    // The figures and words columns hold the object names of the two edits in the row. The element
    // column is a path below the member's entry, with a slash between levels, so
    // "Készpénz/Szövegesen" is the text of the cash part and not of the whole contribution.
    void amountsFillTheirWords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("element");
        QTest::newRow("contribution") << int(tvSZMKft) << u"tvEdit1"_s << u"tvEdit2"_s << u"Szövegesen"_s;
        QTest::newRow("cash") << int(tvSZMKft) << u"tvEdit4"_s << u"tvEdit5"_s << u"Készpénz/Szövegesen"_s;
        QTest::newRow("before registration") << int(tvSZMKft) << u"tvEdit7"_s << u"tvEdit8"_s
                                             << u"Készpénz/CégbejegyzésigSzolgáltatandóSzövegesen"_s;
        QTest::newRow("single member") << int(tvSZM1szKft) << u"tvEdit1"_s << u"tvEdit2"_s << u"Szövegesen"_s;
    }
    void amountsFillTheirWords()
    {
        QFETCH(int, type);
        QFETCH(QString, figures);
        QFETCH(QString, words);
        QFETCH(QString, element);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvSZMKftContributionRow *row = KftRow();
        QVERIFY(row);
        // Typing 3000000 must show "hárommillió" beside it and store the same words in the entry.
        // Emptying the amount must empty both, or the contract would keep words for a sum that is
        // no longer there.
        auto *amount = Child<TtvEdit>(row, figures);
        Type(amount, u"3000000"_s);
        QCOMPARE(Child<TtvEdit>(row, words)->text(), u"hárommillió"_s);
        QCOMPARE(Text(HandlerAt(Entry(0), element)), u"hárommillió"_s);
        Clear(amount);
        QCOMPARE(Child<TtvEdit>(row, words)->text(), QString());
        QCOMPARE(Text(HandlerAt(Entry(0), element)), QString());
    }

    void nonCashValueFillsItsWords()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvRepeatRowBase *item = KftRow()->NonCash()->RepeatStripes().at(0);
        Type(Child<TtvEdit>(item, u"tvEdit1"_s), u"1500"_s);
        QCOMPARE(Child<TtvEdit>(item, u"tvEdit2"_s)->text(), u"egyezerötszáz"_s);
        // A non-cash item has its own value and words, kept in its sub-entry and apart from the
        // member's total.
        auto *first = Entry(0)->NemPénzbeliHozzájárulás->GetAlrovat(0);
        QCOMPARE(Text(first->Érték), u"1500"_s);
        QCOMPARE(Text(first->Szövegesen), u"egyezerötszáz"_s);
    }

    // The two places are stored in separate elements, SzolgáltatásMódja1 for the account and
    // SzolgáltatásMódja2 for the till. Choosing one must therefore also empty the element of the
    // other, which unchecking the box alone would not show.
    void oneMemberPaymentPlaceExcludesTheOther()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvSZMKftContributionRow *row = KftRow();
        auto *account = Child<TtvCheckText>(row, u"tvCheckText1"_s);
        auto *till = Child<TtvCheckText>(row, u"tvCheckText2"_s);
        Click(account);
        QVERIFY(account->Checked());
        QCOMPARE(Text(Entry(0)->Készpénz->SzolgáltatásMódja1), u"számla"_s);
        Click(till);
        QVERIFY(till->Checked());
        QVERIFY(!account->Checked());
        const QString file = FDir.filePath(u"payment.xml"_s);
        // The answer for the file dialog has to be ready before SaveFile asks for it.
        FDialogs->AnswerFile(file);
        QVERIFY(FView->SaveFile());
        IXMLDocument saved = IXMLDocument::LoadFromFile(file);
        // The search narrows to the contributions first, so that the cash element is taken from
        // there and not from an earlier place in the document with the same name.
        IXMLNode cash = Find(Find(saved.DocumentElement(), u"TagokTörzsbetétje"_s), u"Készpénz"_s);
        QVERIFY(!cash.IsNull());
        QCOMPARE(Find(cash, u"SzolgáltatásMódja2"_s).Text(), u"házipénztár"_s);
        QCOMPARE(Find(cash, u"SzolgáltatásMódja1"_s).Text(), QString());
        // And back: the account unchooses the till.
        Click(account);
        QVERIFY(!till->Checked());
        QCOMPARE(Text(Entry(0)->Készpénz->SzolgáltatásMódja2), QString());
    }

    // Letters run on through the items instead of starting again. A Kft. item uses three, so the
    // second starts at index 1 * 3 = 3, which is bd); a single-member item uses two, so its second
    // starts at index 2, which is bc).
    void nonCashItemsAreLettered_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("two");
        QTest::addColumn<QString>("one");
        QTest::newRow("Kft") << int(tvSZMKft) << QStringList{u"ba)bb)bc)"_s, u"bd)be)bf)"_s} << u"ba)bb)bc)"_s;
        QTest::newRow("1szKft") << int(tvSZM1szKft) << QStringList{u"ba)bb)"_s, u"bc)bd)"_s} << u"ba)bb)"_s;
    }
    void nonCashItemsAreLettered()
    {
        QFETCH(int, type);
        QFETCH(QStringList, two);
        QFETCH(QString, one);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvRepeatStripeContainer *items = KftRow()->NonCash();
        QCOMPARE(Captions(items), QStringList{one});
        Press(items->RepeatStripes().at(0)->btnAdd());
        QTRY_COMPARE(items->RowCount(), 2);
        QCOMPARE(Captions(items), two);
        // The text marks the second item. After the first is deleted, it shows that the right one
        // stayed and was lettered again from ba), not that a fresh row took its place.
        Type(Child<TtvMemo>(items->RepeatStripes().at(1), u"tvMemo1"_s), u"Gépjármű"_s);
        Press(items->RepeatStripes().at(0)->btnDelete());
        QTRY_COMPARE(items->RowCount(), 1);
        QCOMPARE(Captions(items), QStringList{one});
        QCOMPARE(Child<TtvMemo>(items->RepeatStripes().at(0), u"tvMemo1"_s)->toPlainText(), u"Gépjármű"_s);
        // The glyph of a caption follows it.
        if (auto *info = Child<QWidget>(items->RepeatStripes().at(0), u"tvInfo1"_s)) {
            auto *caption = Child<QWidget>(items->RepeatStripes().at(0), u"tvLabel3"_s);
            // right() is the last pixel inside the caption, so + 4 leaves three free pixels. A
            // caption at x = 10 and 50 wide has right() = 59, and the glyph stands at 63. Rows
            // without this glyph skip the check.
            QCOMPARE(info->x(), caption->geometry().right() + 4);
        }
    }

    // Date and choice depend on each other both ways: a date selects "after registration", and
    // choosing "at founding" removes the date from the edit and from the entry.
    void nonCashDateMeansAfterRegistration()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvRepeatRowBase *item = KftRow()->NonCash()->RepeatStripes().at(0);
        auto *date = Child<TtvEdit>(item, u"tvEdit4"_s);
        auto *founding = Child<TtvCheckText>(item, u"tvCheckText1"_s);
        auto *after = Child<TtvCheckText>(item, u"tvCheckText2"_s);
        // A blank alone must not count as a date, so the choice stays unmade until real text
        // arrives.
        Type(date, u" "_s);
        QVERIFY(!after->Checked());
        Type(date, u"2027.06.30"_s);
        QVERIFY(after->Checked());
        auto *first = Entry(0)->NemPénzbeliHozzájárulás->GetAlrovat(0);
        QCOMPARE(Text(first->RendelkezésreBocsátásMódja), u"cégbejegyzést követően"_s);
        Click(founding);
        QCOMPARE(Text(first->RendelkezésreBocsátásMódja), u"alapításkor"_s);
        QCOMPARE(date->text(), QString());
        QCOMPARE(Text(first->RendelkezésreBocsátásIdeje), QString());
    }

    void kftMemberRowsAreNumbered()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvRepeatStripeContainer *rows = Panel()->Members();
        QCOMPARE(rows->RowCount(), 1);
        Press(rows->RepeatStripes().at(0)->btnAdd());
        QTRY_COMPARE(rows->RowCount(), 2);
        // The row number leads the numbers inside the row: the second member has "2. ", and its
        // parts "2.1. " and "2.2. ".
        TtvRepeatRowBase *second = rows->RepeatStripes().at(1);
        QCOMPARE(Child<TtvLabel>(second, u"tvLabel1"_s)->text(), u"2. "_s);
        QCOMPARE(Child<TtvLabel>(second, u"tvLabel4"_s)->text(), u"2.1. "_s);
        QCOMPARE(Child<TtvLabel>(second, u"tvLabel6"_s)->text(), u"2.2. "_s);
        // The name starts after the number, " tag" after the name.
        auto *memo = Child<QWidget>(second, u"tvMemo1"_s);
        QCOMPARE(memo->x(), Child<QWidget>(second, u"tvLabel1"_s)->geometry().right() + 1);
        // Here right() + 1 means that the neighbours touch. The number's width decides where the
        // name starts, and the name's right edge where the button starts, so a wider number moves
        // the whole line.
        QCOMPARE(Child<QWidget>(second, u"Button1"_s)->x(), memo->geometry().right() + 1);
        QCOMPARE(Child<QWidget>(second, u"tvLabel3"_s)->x(), memo->x());
        QCOMPARE(Child<QWidget>(second, u"tvLabel5"_s)->x(), Child<QWidget>(second, u"tvLabel4"_s)->geometry().right() + 1);
        QCOMPARE(FView->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().size(), 2);
    }

    // A member row goes with its non-cash rows and the words they fill; the row that
    // stays is numbered 1. and keeps filling its own (meant for the sanitizer: nothing
    // may reach the freed rows).
    void deletedMemberTakesItsItemsAlong()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvRepeatStripeContainer *rows = Panel()->Members();
        Press(rows->RepeatStripes().at(0)->btnAdd());
        QTRY_COMPARE(rows->RowCount(), 2);
        TtvRepeatStripeContainer *items = KftRow(0)->NonCash();
        Press(items->RepeatStripes().at(0)->btnAdd());
        QTRY_COMPARE(items->RowCount(), 2);
        Type(Child<TtvEdit>(items->RepeatStripes().at(1), u"tvEdit1"_s), u"7"_s);
        Press(rows->RepeatStripes().at(0)->btnDelete());
        QTRY_COMPARE(rows->RowCount(), 1);
        QCOMPARE(FView->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().size(), 1);
        // Fetched only after the deletion: index 0 is now the former second member. Its single
        // non-cash row shows that the two items went with the other member.
        TtvSZMKftContributionRow *row = KftRow(0);
        QCOMPARE(Child<TtvLabel>(row, u"tvLabel1"_s)->text(), u"1. "_s);
        QCOMPARE(row->NonCash()->RowCount(), 1);
        // Typing 20 proves that the remaining row still fills its own words, and that they land in
        // entry 0 after the indexes have moved.
        Type(Child<TtvEdit>(row, u"tvEdit4"_s), u"20"_s);
        QCOMPARE(Child<TtvEdit>(row, u"tvEdit5"_s)->text(), u"húsz"_s);
        QCOMPARE(Text(Entry(0)->Készpénz->Szövegesen), u"húsz"_s);
    }

    // With a fixed single member there is nothing to count, so the row has no number label and its
    // parts are "1. " and "2. " where a Kft. row has two-level numbers.
    void singleMemberKftHasOneRowWithoutButtons()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZM1szKft));
        TtvRepeatStripeContainer *rows = Panel()->Members();
        QCOMPARE(rows->RowCount(), 1);
        QVERIFY(rows->RepeatStripes().at(0)->btnAdd()->isHidden());
        QVERIFY(rows->RepeatStripes().at(0)->btnDelete()->isHidden());
        TtvRepeatRowBase *row = rows->RepeatStripes().at(0);
        QVERIFY(!Child<QWidget>(row, u"tvLabel1"_s));
        QCOMPARE(Child<TtvLabel>(row, u"tvLabel4"_s)->text(), u"1. "_s);
        QCOMPARE(Child<TtvLabel>(row, u"tvLabel6"_s)->text(), u"2. "_s);
        QCOMPARE(Child<TtvCheckText>(row, u"tvCheckText1"_s)->Caption(), u"a társaság pénzforgalmi számlájára. "_s);
        // Its name reaches the entry.
        Type(Child<TtvMemo>(row, u"tvMemo1"_s), u"Egyed Ede"_s);
        QCOMPARE(Text(Entry(0)->Név), u"Egyed Ede"_s);
    }

    // The chapter number is the prefix of each row number: "8." and "1." give "8.1." for a Bt.,
    // while the Kkt. rows start at "7.1.".
    void partnershipRowsAreNumbered_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("chapter");
        QTest::newRow("Bt") << int(tvSZMBt) << u"8."_s;
        QTest::newRow("Kkt") << int(tvSZMKkt) << u"7."_s;
    }
    void partnershipRowsAreNumbered()
    {
        QFETCH(int, type);
        QFETCH(QString, chapter);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvRepeatStripeContainer *rows = Panel()->Members();
        // Reads the labels afresh on each call, so the same check serves before an addition, after
        // it and after a deletion.
        const auto numbers = [rows] {
            QStringList l;
            for (TtvRepeatRowBase *row : rows->RepeatStripes())
                l << Child<TtvLabel>(row, u"tvLabel15"_s)->text();
            return l;
        };
        // A partnership starts with two members, and that is also the minimum: both delete buttons
        // are hidden until a third row exists.
        QCOMPARE(numbers(), (QStringList{chapter + u"1."_s, chapter + u"2."_s}));
        QCOMPARE(FView->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().size(), 2);
        for (TtvRepeatRowBase *row : rows->RepeatStripes())
            QVERIFY(row->btnDelete()->isHidden());
        Press(rows->RepeatStripes().at(1)->btnAdd());
        QTRY_COMPARE(rows->RowCount(), 3);
        QCOMPARE(numbers(), (QStringList{chapter + u"1."_s, chapter + u"2."_s, chapter + u"3."_s}));
        // The amount, the cash payment and the first non-cash item reach the entry.
        TtvRepeatRowBase *third = rows->RepeatStripes().at(2);
        Type(Child<TtvEdit>(third, u"tvNumEdit1"_s), u"500000"_s);
        Click(Child<TtvCheckText>(third, u"tvCheckText2"_s));
        Type(Child<TtvMemo>(third, u"tvMemo2"_s), u"Számítógép"_s);
        TAlrovat_TagokTörzsbetétje *entry = Entry(2);
        QCOMPARE(Text(entry->Összeg), u"500000"_s);
        // In a partnership row the second check text writes "házipénztár" to SzolgáltatásMódja1,
        // whereas a Kft. row keeps the till in SzolgáltatásMódja2. The two row kinds can't share
        // this expectation.
        QCOMPARE(Text(entry->Készpénz->SzolgáltatásMódja1), u"házipénztár"_s);
        // Checked first, because the next line takes item 0 for granted.
        QVERIFY(entry->NemPénzbeliHozzájárulás->AlrovatCount() >= 1);
        QCOMPARE(Text(entry->NemPénzbeliHozzájárulás->GetAlrovat(0)->Megnevezés), u"Számítógép"_s);
        Press(rows->RepeatStripes().at(0)->btnDelete());
        QTRY_COMPARE(rows->RowCount(), 2);
        // Deleting the first of three rows moves the others up, and their numbers must close the
        // gap.
        QCOMPARE(numbers(), (QStringList{chapter + u"1."_s, chapter + u"2."_s}));
    }

    // The picker stands in for the dialog: it notes which kind of name was asked for, fills in
    // Name and returns true to accept it. The name must then reach the entry without any typing in
    // the memo.
    void memberNameComesFromThePicker()
    {
        int asked = 0;
        SetSZMNamePicker([&asked](QWidget *, int Kind, QString &Name) {
            asked = Kind;
            Name = u"Minta Kft."_s;
            return true;
        });
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        auto *button = Child<QPushButton>(KftRow(), u"Button1"_s);
        Show(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(asked, int(pkSimpleMemberName));
        QCOMPARE(Text(Entry(0)->Név), u"Minta Kft."_s);
    }

    // A contribution saved opens as it was, and unmodified.
    void savedContributionReopens()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        Type(Child<TtvEdit>(Panel()->Members()->RepeatStripes().at(0), u"tvNumEdit1"_s), u"100000"_s);
        const QString file = FDir.filePath(u"bt.xml"_s);
        FDialogs->AnswerFile(file);
        QVERIFY(FView->SaveFile());
        QVERIFY(FView->CloseDocument());
        QVERIFY(FView->OpenFile(file));
        QVERIFY(!FView->IsModified());
        QCOMPARE(Panel()->Members()->RowCount(), 2);
        QCOMPARE(Child<TtvEdit>(Panel()->Members()->RepeatStripes().at(0), u"tvNumEdit1"_s)->text(), u"100000"_s);
    }

    // Pictures for a look by eye, when asked for: a Kft member with two non-cash items.
    void pictures()
    {
        const QString dir = qEnvironmentVariable("TV_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TV_SHOT_DIR not set");
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvRepeatStripeContainer *items = KftRow()->NonCash();
        Press(items->RepeatStripes().at(0)->btnAdd());
        QTRY_COMPARE(items->RowCount(), 2);
        QVERIFY(Panel()->grab().save(u"%1/contribution-kft.png"_s.arg(dir)));
        // The view as it stands on the screen, the second item in sight.
        QTreeWidgetItem *chapter = nullptr;
        // The tree is searched for the item that belongs to the contribution panel, because
        // ScrollToItem takes a tree item and not a panel.
        for (QTreeWidgetItemIterator it(FView->ListView()); *it; ++it)
            if (FView->PanelOf(*it) == Panel())
                chapter = *it;
        QVERIFY(chapter);
        FView->ScrollToItem(chapter);
        // Gives the scrolling and repainting time to finish before the view is grabbed.
        QTest::qWait(300);
        QVERIFY(FView->grab().save(u"%1/contribution-kft-view.png"_s.arg(dir)));
        // The added item has changed the Kft. document. The No is set beforehand so that a
        // question about saving doesn't hold up opening the next one.
        FMessages.SetNextAnswer(idNo);
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        QVERIFY(Panel()->grab().save(u"%1/contribution-bt.png"_s.arg(dir)));
    }
};

QTEST_MAIN(TestUtv4SZM_hozzajarulas)
#include "tst_Utv4SZM_hozzajarulas.moc"
