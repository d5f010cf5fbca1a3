/*
 * Drives the meeting chapter of a contract as a user would, by typing, clicking and pressing row
 * buttons, and checks after each step that the controls and the XML model agree. A test starts
 * from the view opened by init(), makes or reopens a document in it, takes the panel from Panel()
 * and reads the model through Element(). Tests that run for several company types take their
 * control names from AddTypes(), because the same alternative has another number in the Kft panel.
 * Tests that save write to a temporary directory, close, reopen and fetch the panel again, since
 * the earlier one belonged to the closed document.
 */
#include "contract/view/Utv4SZM_tagok_gyulese.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMClauseTexts.h"
#include "contract/view/UVisualSZMDoc.h"
#include "contract/view/Utv4SZM_Address.h"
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

#include "SZMViewTest.h"
#include "TestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::test;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

// The members' meeting chapters in the view: the alternatives with their values, the vote
// rows and what they leave in the model.
class TestUtv4SZM_tagok_gyulese final : public QObject, private TSZMViewTest
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    // QTemporaryDir deletes the directory with its content when the test object goes, so a run
    // does not meet the saved contracts of an earlier one.
    QTemporaryDir FDir;

    // Finds the panel by its dynamic type, so the tests do not depend on where the chapter stands
    // among the others. It returns the first match, or null when the open document has no meeting
    // chapter.
    TtvSZMMeetingBase *Panel() const
    {
        for (TtvStripe *panel : FView->ChapterPanels())
            if (auto *p = dynamic_cast<TtvSZMMeetingBase *>(panel))
                return p;
        return nullptr;
    }
    // Looks the panel up again at each call, so a path resolves against the current document even
    // after a close and reopen. A document with a meeting chapter must be open, because the panel
    // is dereferenced at once.
    TtvNodeHandler *Element(const QString &Path) const { return HandlerAt(Panel()->Element(), Path); }

    // The alternatives of each panel: months a), b); place a), b).
    static void AddTypes()
    {
        // The type travels as an int, which QtTest can store without a metatype declaration for
        // the enum; the tests turn it back with TtvSZMType(type).
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("once");
        QTest::addColumn<QString>("periodic");
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("seatValue");
        QTest::newRow("Bt") << int(tvSZMBt) << u"tvCheckText1"_s << u"tvCheckText2"_s << u"tvCheckText3"_s
                            << u"tvCheckText4"_s << u"székhelyére vagy telephelyére."_s;
        QTest::newRow("Kkt") << int(tvSZMKkt) << u"tvCheckText1"_s << u"tvCheckText2"_s << u"tvCheckText3"_s
                             << u"tvCheckText4"_s << u"székhelyére vagy telephelyére."_s;
        // The Kft's alternatives start two numbers later than those of the partnerships:
        // tvCheckText3 and 4 are the months, 5 and 6 the place. tvCheckText2 is a separate choice
        // there, used in savedMeetingReopens().
        QTest::newRow("Kft") << int(tvSZMKft) << u"tvCheckText3"_s << u"tvCheckText4"_s << u"tvCheckText5"_s
                             << u"tvCheckText6"_s << u"székhelyére vagy telephelyére."_s;
    }

private slots:
    void initTestCase()
    {
        // A failure here in initTestCase() keeps QtTest from running the test functions, which is
        // better than a failing save in each of them later.
        QVERIFY(FDir.isValid());
        StartUpSZMViewTest(&FMessages);
    }
    void cleanupTestCase()
    {
        ShutDownSZMViewTest();
    }
    void init()
    {
        // The message service lives as long as the test object, while init() runs before every
        // test function and every data row, so it is emptied here each time.
        FMessages.Clear();
        OpenSZMTestView(FDialogs, FView, QSize(1300, 800), true);
    }
    void cleanup()
    {
        CloseSZMTestView(FDialogs, FView);
        // The picker set by voteNameComesFromTheMemberPicker() holds a reference to a local
        // variable of that test. QtTest calls cleanup() even after a failed check, so the picker
        // is gone before another test could reach it.
        SetSZMNamePicker(nullptr);
    }

    void monthsChooseTheirAlternative_data() { AddTypes(); }
    void monthsChooseTheirAlternative()
    {
        QFETCH(int, type);
        QFETCH(QString, once);
        QFETCH(QString, periodic);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvSZMMeetingBase *panel = Panel();
        QVERIFY(panel);
        auto *months = Child<TtvEdit>(panel, u"tvNumEdit1"_s);
        auto *underline = Child<QWidget>(panel, u"tvShape1"_s);
        // The underline belongs to the figure: hidden in a new document, visible once "6" is
        // typed, hidden again when the other alternative removes the figure.
        QVERIFY(!underline->isVisible());
        // Blanks choose nothing.
        Type(months, u" "_s);
        QVERIFY(!Child<TtvCheckText>(panel, periodic)->Checked());
        // No click is made on the periodic alternative; the typed figure alone has to choose it.
        // The model then holds the wording and the number in two elements, Gyakoriság and Hónap.
        Type(months, u"6"_s);
        QVERIFY(Child<TtvCheckText>(panel, periodic)->Checked());
        QCOMPARE(Text(Element(u"Gyakoriság"_s)), u"hónapi gyakorisággal"_s);
        // Blanks around the stored number do not matter, so it is trimmed before the comparison.
        QCOMPARE(Text(Element(u"Hónap"_s)).trimmed(), u"6"_s);
        QVERIFY(underline->isVisible());
        // The way back: choosing "once" must change the wording and also drop the 6 from both the
        // field and Hónap. Otherwise the contract would say "legalább egyszer" and still carry a
        // number of months.
        Click(Child<TtvCheckText>(panel, once));
        QCOMPARE(Text(Element(u"Gyakoriság"_s)), u"legalább egyszer"_s);
        QCOMPARE(months->text(), QString());
        QCOMPARE(Text(Element(u"Hónap"_s)), QString());
        QVERIFY(!underline->isVisible());
    }

    void addressChoosesItsAlternative_data() { AddTypes(); }
    void addressChoosesItsAlternative()
    {
        QFETCH(int, type);
        QFETCH(QString, seat);
        QFETCH(QString, given);
        QFETCH(QString, seatValue);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvSZMMeetingBase *panel = Panel();
        QVERIFY(panel);
        auto *address = panel->Address();
        // The concrete class is needed to reach Hely. The cast gives null if the element is absent
        // or of another class, which the next check catches.
        auto *cím = dynamic_cast<TSZM_TagoltCím *>(Element(u"TagoltCím"_s));
        QVERIFY(address && cím);
        auto *underline = Child<QWidget>(panel, u"tvShape2"_s);
        // What the address form leaves: the parts, then the line.
        cím->Hely->SetLeafText(u"Szeged"_s);
        // The part is written straight into the model, so UpdateMemo() has to come after it. The
        // checks below expect this call to choose the given address, as nothing is clicked.
        address->UpdateMemo();
        QVERIFY(Child<TtvCheckText>(panel, given)->Checked());
        QCOMPARE(Text(Element(u"Helyszín"_s)), u"címre."_s);
        // isHidden() looks at the widget's own flag, whereas isVisible() is also false when a
        // parent is not shown. The check therefore speaks about the underline alone.
        QVERIFY(!underline->isHidden());
        // Choosing the seat empties the address at both ends: "Szeged" leaves Hely in the model
        // and the line leaves the memo, so the document cannot name two places.
        Click(Child<TtvCheckText>(panel, seat));
        QCOMPARE(Text(Element(u"Helyszín"_s)), seatValue);
        QCOMPARE(Text(cím->Hely), QString());
        QCOMPARE(address->Memo()->toPlainText(), QString());
        QVERIFY(!Child<TtvCheckText>(panel, given)->Checked());
        QVERIFY(underline->isHidden());
    }

    // The quorum follows the same pattern as the months: a typed percentage chooses tvCheckText6,
    // and a click on tvCheckText5, "more than half", takes the figure away from the field and the
    // model.
    void percentageChoosesItsAlternative()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        TtvSZMMeetingBase *panel = Panel();
        auto *percent = Child<TtvEdit>(panel, u"tvNumEdit2"_s);
        Type(percent, u"60"_s);
        QVERIFY(Child<TtvCheckText>(panel, u"tvCheckText6"_s)->Checked());
        // The wording starts with the per-cent sign because the number is kept apart from it, in
        // HatározatképességSzázalék. Put together they read "60%-át képviselő szavazásra jogosult
        // tag".
        QCOMPARE(Text(Element(u"Határozatképesség"_s)), u"%-át képviselő szavazásra jogosult tag"_s);
        QCOMPARE(Text(Element(u"HatározatképességSzázalék"_s)), u"60"_s);
        QVERIFY(Child<QWidget>(panel, u"tvShape3"_s)->isVisible());
        Click(Child<TtvCheckText>(panel, u"tvCheckText5"_s));
        QCOMPARE(Text(Element(u"Határozatképesség"_s)), u"több mint felét képviselő szavazásra jogosult tag"_s);
        QCOMPARE(percent->text(), QString());
        QCOMPARE(Text(Element(u"HatározatképességSzázalék"_s)), QString());
        QVERIFY(!Child<QWidget>(panel, u"tvShape3"_s)->isVisible());
        // The clause numbers are the Bt's.
        QCOMPARE(Child<TtvLabel>(panel, u"tvlblClause6"_s)->text(), u"11.6."_s);
    }

    // The meeting is chapter 11 in a Bt and chapter 10 in a Kkt, so the expected clause number
    // comes with the type.
    void partnershipsShowTwoVoteRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("clause");
        QTest::newRow("Bt") << int(tvSZMBt) << u"11.1."_s;
        QTest::newRow("Kkt") << int(tvSZMKkt) << u"10.1."_s;
    }
    void partnershipsShowTwoVoteRows()
    {
        QFETCH(int, type);
        QFETCH(QString, clause);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvSZMMeetingBase *panel = Panel();
        QCOMPARE(Child<TtvLabel>(panel, u"tvlblClause1"_s)->text(), clause);
        TtvRepeatStripeContainer *rows = panel->Votes();
        // A new document opens with two vote rows. While there are just two, no row offers its
        // delete button; with a third, all of them do.
        QCOMPARE(rows->RowCount(), 2);
        for (TtvRepeatRowBase *row : rows->RepeatStripes())
            QVERIFY(row->btnDelete()->isHidden());
        Press(rows->RepeatStripes().at(1)->btnAdd());
        // The count is polled, so the test also holds if the row is added only when the event loop
        // runs after the press.
        QTRY_COMPARE(rows->RowCount(), 3);
        for (TtvRepeatRowBase *row : rows->RepeatStripes())
            QVERIFY(!row->btnDelete()->isHidden());
        // Votes typed reach their item.
        Type(Child<TtvEdit>(rows->RepeatStripes().at(2), u"tvEdit1"_s), u"3"_s);
        // In a partnership the items hang under Felsorolás, one level deeper than in the Kft. Rows
        // and items share their order, so the third row, index 2, is matched by GetAlrovat(2).
        auto *votes = dynamic_cast<TTagokGyűlése *>(panel->Element())->SzavazatMegosztása->Felsorolás;
        QCOMPARE(votes->AlrovatCount(), 3);
        QCOMPARE(Text(votes->GetAlrovat(2)->SzavazatSzám), u"3"_s);
    }

    void kftVoteRowsAreNumberedAndPrintTheirSign()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvSZMMeetingBase *panel = Panel();
        TtvRepeatStripeContainer *rows = panel->Votes();
        // Reads the rows afresh at every call, so the list is right after a row has been added or
        // deleted. The sign lambda below looks its label up anew for the same reason.
        const auto headings = [rows] {
            QStringList l;
            for (TtvRepeatRowBase *row : rows->RepeatStripes())
                l << Child<TtvLabel>(row, u"tvLabel1"_s)->text();
            return l;
        };
        const auto sign = [rows](int Index) { return Child<TtvLabel>(rows->RepeatStripes().at(Index), u"tvLabel5"_s); };
        QCOMPARE(headings(), (QStringList{u"5.1. A tag szavazata "_s, u"5.2. A tag szavazata "_s}));
        // No ratio, no sign, in the first row as in the others.
        QVERIFY(!sign(0)->Printable());
        QVERIFY(!sign(1)->Printable());
        // "60" makes the sign of the first row printable, while the blank typed in the second row
        // counts as no ratio and leaves its sign out of print.
        Type(Child<TtvEdit>(rows->RepeatStripes().at(0), u"tvEdit2"_s), u"60"_s);
        QVERIFY(sign(0)->Printable());
        Type(Child<TtvEdit>(rows->RepeatStripes().at(1), u"tvEdit2"_s), u" "_s);
        QVERIFY(!sign(1)->Printable());
        Press(rows->RepeatStripes().at(0)->btnAdd());
        QTRY_COMPARE(rows->RowCount(), 3);
        QCOMPARE(headings(), (QStringList{u"5.1. A tag szavazata "_s, u"5.2. A tag szavazata "_s,
                                          u"5.3. A tag szavazata "_s}));
        QVERIFY(!sign(1)->Printable());
        // The first row is the one holding 60. After its deletion the others are numbered from 5.1
        // again, and the first item left in the model has an empty Arány, which shows that the
        // item of the deleted row went and not the last one.
        Press(rows->RepeatStripes().at(0)->btnDelete());
        QTRY_COMPARE(rows->RowCount(), 2);
        QCOMPARE(headings(), (QStringList{u"5.1. A tag szavazata "_s, u"5.2. A tag szavazata "_s}));
        auto *votes = dynamic_cast<TTársaságTaggyűlése *>(panel->Element())->SzavazatMegosztása;
        QCOMPARE(votes->AlrovatCount(), 2);
        QCOMPARE(Text(votes->GetAlrovat(0)->Arány), QString());
    }

    void voteNameComesFromTheMemberPicker_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Kkt") << int(tvSZMKkt);
        QTest::newRow("Kft") << int(tvSZMKft);
    }
    void voteNameComesFromTheMemberPicker()
    {
        QFETCH(int, type);
        int asked = 0;
        // Takes the place of the picking dialog: it notes which kind of name is asked for, fills
        // in a name and returns true for a choice made.
        SetSZMNamePicker([&asked](QWidget *, int Kind, QString &Name) {
            asked = Kind;
            Name = u"Kiss Anna"_s;
            return true;
        });
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        // The second row is used, so a name that landed in the first row or its item would be
        // noticed.
        TtvRepeatRowBase *row = Panel()->Votes()->RepeatStripes().at(1);
        auto *button = Child<QPushButton>(row, u"Button1"_s);
        Show(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(asked, int(pkSimpleMemberName));
        QCOMPARE(Child<TtvMemo>(row, u"tvMemo1"_s)->toPlainText(), u"Kiss Anna"_s);
        // The item is reached through TtvRepeatStripe, hence the cast. The name must stand in this
        // row's item as well as in the memo.
        auto *item = dynamic_cast<TtvRepeatStripe *>(row)->AlrovatNode();
        QCOMPARE(Text(HandlerAt(item, u"Név"_s)), u"Kiss Anna"_s);
    }

    // A meeting saved with its values opens as it was, and unmodified.
    void savedMeetingReopens()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        TtvSZMMeetingBase *panel = Panel();
        // The figure and, below, the address choose tvCheckText4 and tvCheckText6 by themselves;
        // only tvCheckText2 is clicked. All three must be found checked after reopening.
        Type(Child<TtvEdit>(panel, u"tvNumEdit1"_s), u"3"_s);
        auto *cím = dynamic_cast<TSZM_TagoltCím *>(Element(u"TagoltCím"_s));
        cím->Hely->SetLeafText(u"Pécs"_s);
        panel->Address()->UpdateMemo();
        Click(Child<TtvCheckText>(panel, u"tvCheckText2"_s));
        const QString file = FDir.filePath(u"kft-meeting.xml"_s);
        // The file name is queued first, because the document is new and SaveFile() has to ask for
        // one.
        FDialogs->AnswerFile(file);
        QVERIFY(FView->SaveFile());
        QVERIFY(FView->CloseDocument());
        QVERIFY(FView->OpenFile(file));
        // Checked straight after opening: filling the controls from the file must not pass for
        // typing and mark the document as changed.
        QVERIFY(!FView->IsModified());
        panel = Panel();
        QVERIFY(Child<TtvCheckText>(panel, u"tvCheckText4"_s)->Checked());
        QVERIFY(Child<TtvCheckText>(panel, u"tvCheckText6"_s)->Checked());
        QVERIFY(Child<TtvCheckText>(panel, u"tvCheckText2"_s)->Checked());
        QCOMPARE(Child<TtvEdit>(panel, u"tvNumEdit1"_s)->text(), u"3"_s);
        QVERIFY(panel->Address()->Memo()->toPlainText().contains(u"Pécs"_s));
        QVERIFY(!Child<QWidget>(panel, u"tvShape1"_s)->isHidden());
        QVERIFY(!Child<QWidget>(panel, u"tvShape2"_s)->isHidden());
    }

    // Opening only shows: an address beside the chosen seat, as another program may leave
    // it, neither chooses "címre." nor is emptied.
    void shownAddressChoosesNothing_data() { AddTypes(); }
    void shownAddressChoosesNothing()
    {
        QFETCH(int, type);
        QFETCH(QString, seat);
        QFETCH(QString, given);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        Click(Child<TtvCheckText>(Panel(), seat));
        // The address is written after the click on the seat, which would have emptied it, and
        // without UpdateMemo(), which would have chosen the given address. Only this order leaves
        // both in the file.
        dynamic_cast<TSZM_TagoltCím *>(Element(u"TagoltCím"_s))->Hely->SetLeafText(u"Győr"_s);
        // The type number in the name gives each data row its own file.
        const QString file = FDir.filePath(u"seat-and-address-%1.xml"_s.arg(type));
        FDialogs->AnswerFile(file);
        QVERIFY(FView->SaveFile());
        QVERIFY(FView->CloseDocument());
        QVERIFY(FView->OpenFile(file));
        QVERIFY(!FView->IsModified());
        TtvSZMMeetingBase *panel = Panel();
        QVERIFY(Child<TtvCheckText>(panel, seat)->Checked());
        QVERIFY(!Child<TtvCheckText>(panel, given)->Checked());
        QVERIFY(panel->Address()->Memo()->toPlainText().contains(u"Győr"_s));
        QCOMPARE(Text(dynamic_cast<TSZM_TagoltCím *>(Element(u"TagoltCím"_s))->Hely), u"Győr"_s);
    }

    // The clauses of our own wording stand in the panels, each from the one table.
    void ownWordingComesFromTheTable()
    {
        int index = 0;
        for (const TSZMOwnText &t : SZMOwnTexts()) {
            // The table must be in the order of its Ids without gaps or duplicates: the first
            // entry has Id 0, the second 1, and so on.
            QCOMPARE(int(t.Id), index++);
            QVERIFY(t.Text && *t.Text);
            QVERIFY(t.Place && *t.Place);
            QCOMPARE(SZMOwnText(t.Id), t.Text);
        }
        // After the loop index is the number of entries, one more than the last Id, so this shows
        // that the table reaches at least KftMeetingMajority.
        QVERIFY(index > int(TSZMOwnWording::KftMeetingMajority));
        QVERIFY(FView->NewEmptyDocument(tvSZMKkt));
        TtvSZMMeetingBase *panel = Panel();
        QCOMPARE(Child<TtvLabel>(panel, u"tvLabel5"_s)->text(),
                 QString::fromUtf8(SZMOwnText(TSZMOwnWording::PartnersMeetingConvening)));
        QCOMPARE(Child<TtvLabel>(panel, u"tvLabel7"_s)->text(),
                 QString::fromUtf8(SZMOwnText(TSZMOwnWording::PartnersMeetingMinutes)));
        // The Kkt panel goes with its document; panel is used again only after it has been set to
        // the Kft's.
        QVERIFY(FView->CloseDocument());
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        panel = Panel();
        QCOMPARE(Child<TtvLabel>(panel, u"tvLabel8"_s)->text(),
                 QString::fromUtf8(SZMOwnText(TSZMOwnWording::KftMeetingQuorum)));
        QCOMPARE(Child<TtvLabel>(panel, u"tvLabel10"_s)->text(),
                 QString::fromUtf8(SZMOwnText(TSZMOwnWording::KftMeetingMajority)));
        // The wrapped clauses push what follows down.
        QVERIFY(Child<QWidget>(panel, u"tvlblClause9"_s)->y() > Child<QWidget>(panel, u"tvLabel10"_s)->geometry().bottom());
    }

    // Pictures of the panels for a look by eye, when asked for.
    void pictures()
    {
        // An unset and an empty variable both skip the test. The directory must exist already,
        // since saving a pixmap does not create it.
        const QString dir = qEnvironmentVariable("TV_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TV_SHOT_DIR not set");
        for (TtvSZMType type : {tvSZMKft, tvSZMBt}) {
            // The second round replaces a document that is still open, so a "no" is kept ready for
            // a question about it.
            FMessages.SetNextAnswer(idNo);
            QVERIFY(FView->NewEmptyDocument(type));
            QVERIFY(Panel()->grab().save(u"%1/meeting-%2.png"_s.arg(dir).arg(int(type))));
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(TestUtv4SZM_tagok_gyulese)
#include "tst_Utv4SZM_tagok_gyulese.moc"
