// The member panels in the view: the rows each company form opens with, adding and
// deleting a member, what the state icons of a row follow, the percentage and vote boxes,
// and the single founders' and the owner's panels.

#include "tst_Utv4LOVezetesFixture.h"

#include "LayoutChecks.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOFelosztas.h"
#include "founding/view/Utv4LOHozzajarulas.h"
#include "founding/view/Utv4LOGyules.h"
#include "founding/view/Utv4LOTagsag.h"
#include "founding/view/Utv4LO_CommonSzemely.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include <QPointer>
#include <QToolButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

// Registers the document type with Qt's meta-type system, through which the test tables carry
// their type column from the _data slots to QFETCH.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// Builds the exact confirmation text expected before a deletion. Only its subject changes: "A tag"
// gives "A tag adatai törlésre kerülnek." between the warning and the closing question. Tests
// compare the whole string, so the CRLF pairs count as well.
QString DeleteQuestion(const QString &Naming)
{
    return u"Figyelem!\r\n\r\n"_s + Naming + u" adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;
}

// The member lists of the paper, in paper order.
QList<TtvLOSequencePanel *> MemberLists(const TLOView &V)
{
    // Collects the stripes that are one of the five member list classes and keeps the order of
    // Stripes(). A Bt yields two lists. A form with a single founder yields none, and callers take
    // the empty result as the sign to look for the founder's own panel.
    QList<TtvLOSequencePanel *> lists;
    for (TtvStripe *s : V.View.Stripes())
        if (dynamic_cast<TtvLOTagsagBTTagok *>(s) || dynamic_cast<TtvLOTagsagKFTTagok *>(s)
            || dynamic_cast<TtvLOTagsagKKTTagok *>(s) || dynamic_cast<TtvLOTagsagZRTTagok *>(s)
            || dynamic_cast<TtvLOTagsagVHITagok *>(s))
            lists.append(static_cast<TtvLOSequencePanel *>(s));
    return lists;
}

// Gives the row at a zero-based index as its concrete class. The cast returns null for a row of
// another class, and callers use the result unchecked, so TRow must match the company form under
// test. The index must lie below RowCount().
template<typename TRow>
TRow *Row(TtvLOSequencePanel *List, int Index)
{
    return qobject_cast<TRow *>(List->Container()->RepeatStripes().at(Index));
}

// Presses a button the way a user would and lets the consequences run. Scrolling comes first so
// that the click lands on a visible part of the paper. Pending events are handled last, because a
// row is removed only after the click itself, and tests check the result as soon as this returns.
void Click(TLOView &V, QWidget *Button)
{
    V.View.ScrollInView(Button);
    QTest::mouseClick(Button, Qt::LeftButton);
    QApplication::processEvents();
}

// Fills just enough for a valid natural person: the kind of person, a name and a town.
// firstIconFollows() relies on this minimum giving the person data the state tvsOK, so a new
// mandatory field there has to be filled here too.
void FillNatural(TSzemély *Person, const QString &Name)
{
    Person->SetSzemélyTípus(sztTermészetesSzemély);
    Person->TermészetesSzemély->Név->SetLeafText(Name);
    Person->TermészetesSzemély->Lakcím->TagoltCím->Hely->SetLeafText(u"Budapest"_s);
}

} // namespace

// Each test builds its own TLOView, so no member, row or answer carries over from one test to the
// next. Shared are only the temporary home and what initTestCase() starts.
class TestUtv4LOTagsag final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is switched before the founding start-up, so that start-up already runs under
        // the temporary folder. A failure here ends initTestCase(), and Qt Test then runs none of
        // the tests.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        // The answer is fixed at true for the whole run, so nothing that asks this query depends
        // on which window the desktop has activated.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void newDocumentsOpenAtTheRunMinimum_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QList<int>>("rows");
        // One number per member list, in paper order: {1, 1} means two lists of one row each,
        // while {2} means a single list of two rows.
        QTest::addRow("Bt") << tlotBtTársaságiSzerződés << QList<int>{1, 1};
        QTest::addRow("Kft") << tlotKftTársaságiSzerződés << QList<int>{2};
        QTest::addRow("Kkt") << tlotKKTTársaságiSzerződés << QList<int>{2};
        QTest::addRow("Zrt") << tlotZrtAlapszabály << QList<int>{2};
        QTest::addRow("bailiffs") << tlotVégrehajtóiIrodaAlapítóOkirat << QList<int>{2};
    }
    // Each row is bound to its member; at the run minimum no row can be deleted.
    void newDocumentsOpenAtTheRunMinimum()
    {
        QFETCH(TLOType, type);
        QFETCH(QList<int>, rows);
        TLOView v(type);
        const QList<TtvLOSequencePanel *> lists = MemberLists(v);
        // Compared before the loop because a failed QCOMPARE leaves the test; past this line the
        // same index is valid in both lists.
        QCOMPARE(lists.size(), rows.size());
        for (int l = 0; l < lists.size(); ++l) {
            TtvLOSequencePanel *list = lists.at(l);
            TNamedSequence *members = list->Container()->NamedSequence();
            QVERIFY(members);
            QCOMPARE(members->Count(), rows.at(l));
            // The element count and the row count are checked separately, since the document and
            // the view each hold their own sequence and could drift apart.
            QCOMPARE(list->Container()->RowCount(), rows.at(l));
            for (int i = 0; i < rows.at(l); ++i) {
                auto *row = qobject_cast<TtvLORSTagsagTag *>(list->Container()->RepeatStripes().at(i));
                QVERIFY(row);
                // Compares addresses, not contents: row i must hold the very element at position
                // i. Two empty members would look alike by content.
                QCOMPARE(row->Member(), members->Items(i));
                // isHidden() reads the button's own flag, so the result does not depend on whether
                // the row is scrolled into view or its window is on screen.
                QVERIFY(row->btnDelete()->isHidden());
                QVERIFY(!row->btnAdd()->isHidden());
            }
        }
        // The Bt's two lists are its two chapters.
        if (type == tlotBtTársaságiSzerződés) {
            // General partners come first and limited partners second; swapped lists would still
            // pass the count check above, since both hold one member.
            QCOMPARE(lists.at(0)->Element(), v.Root()->BtTársaságiSzerződés->Beltagok);
            QCOMPARE(lists.at(1)->Element(), v.Root()->BtTársaságiSzerződés->Kültagok);
        }
    }

    // The new member's mandatory children are empty: its icons show errors at once, and
    // with three rows each may be deleted.
    void addingAMemberShowsItsErrors()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        TtvLOSequencePanel *list = MemberLists(v).at(0);
        TNamedSequence *members = v.Root()->KftTársaságiSzerződés->Tagok->Tag;
        // Pressed on the last row, index 1, so the new member is expected behind it at index 2.
        Click(v, Row<TtvLORSTagsagKFTTag>(list, 1)->btnAdd());
        QCOMPARE(members->Count(), 3);
        QCOMPARE(list->Container()->RowCount(), 3);
        auto *row = Row<TtvLORSTagsagKFTTag>(list, 2);
        QCOMPARE(row->Member(), members->Items(2));
        // The states are read straight after the click, with no Validate() in between: the row has
        // to show its errors by itself.
        QCOMPARE(row->tvstTag->TVState(), tvsError);
        QCOMPARE(row->tvstTorzsBetet->TVState(), tvsError);
        QCOMPARE(row->tvstSzavazat->TVState(), tvsError);
        // The optional business share and profit share are irrelevant while empty.
        QCOMPARE(row->tvstUzletresz->TVState(), tvsIrrelevant);
        QCOMPARE(row->tvstReszesedes->TVState(), tvsIrrelevant);
        // All three rows are checked, not just the new one. The first two were opened with a
        // hidden delete button, so adding a row must also refresh the rows that were already
        // there.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Row<TtvLORSTagsagKFTTag>(list, i)->btnDelete()->isHidden());
    }

    void deletingAFilledMemberAsks_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("naming");
        // The subject of the question depends on the form: a Kft speaks of a member, a Zrt of a
        // shareholder.
        QTest::addRow("Kft") << tlotKftTársaságiSzerződés << u"A tag"_s;
        QTest::addRow("Zrt") << tlotZrtAlapszabály << u"A részvényes"_s;
    }
    // No keeps the member; Yes removes the row and the member after the click.
    void deletingAFilledMemberAsks()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, naming);
        // Declared before the view, so it is destroyed after it and the view never outlives the
        // message service.
        TLOMessages m;
        TLOView v(type);
        TtvLOSequencePanel *list = MemberLists(v).at(0);
        TNamedSequence *members = list->Container()->NamedSequence();
        // The run minimum is two, so a third member has to be added before any row offers
        // deletion.
        Click(v, list->Container()->RepeatStripes().at(1)->btnAdd());
        QCOMPARE(members->Count(), 3);
        // The person data is looked up by element name because the member's class differs between
        // the two forms. Filling it matters: an untouched member is deleted without a question, as
        // deletingAnUntouchedMemberGoesUnasked() shows.
        FillNatural(static_cast<TSzemély *>(HandlerAt(members->Items(2), u"SzemélyAdatok"_s)), u"Harmadik Tag"_s);
        v.Validate();
        // A QPointer turns null when its widget is destroyed, which lets the test see below
        // whether the row is really gone. A plain pointer would dangle there.
        QPointer<TtvRepeatRowBase> third = list->Container()->RepeatStripes().at(2);

        // The answer has to be set before the click, because the question is asked and answered
        // while Click() is still running.
        m.Service.SetNextAnswer(idNo);
        Click(v, third->btnDelete());
        QCOMPARE(m.Texts(), QStringList{DeleteQuestion(naming)});
        QCOMPARE(members->Count(), 3);
        // The same row widget survives a refusal, so it can be clicked again below without being
        // looked up.
        QVERIFY(third);

        m.Service.SetNextAnswer(idYes);
        Click(v, third->btnDelete());
        // The texts add up over the test: the refused question is at index 0 and the accepted one
        // at index 1.
        QCOMPARE(m.Texts().size(), 2);
        QCOMPARE(m.Texts().at(1), DeleteQuestion(naming));
        QCOMPARE(members->Count(), 2);
        QCOMPARE(list->Container()->RowCount(), 2);
        // The row must be destroyed by the time Click() returns, not merely hidden or taken out of
        // the container.
        QVERIFY(!third);
        v.Validate();
        QVERIFY(!v.XML().contains(u"Harmadik Tag"_s));
        // Back at two rows the run minimum applies again, so the remaining rows must hide the
        // delete buttons they showed while there were three.
        for (int i = 0; i < 2; ++i)
            QVERIFY(list->Container()->RepeatStripes().at(i)->btnDelete()->isHidden());
    }

    // A third member nobody touched goes unasked.
    void deletingAnUntouchedMemberGoesUnasked()
    {
        TLOMessages m;
        TLOView v(tlotKftTársaságiSzerződés);
        TtvLOSequencePanel *list = MemberLists(v).at(0);
        // No answer is set in this test, since none should be needed. The new member keeps its
        // opening state up to the deletion.
        Click(v, list->Container()->RepeatStripes().at(1)->btnAdd());
        Click(v, list->Container()->RepeatStripes().at(2)->btnDelete());
        QVERIFY(m.Texts().isEmpty());
        QCOMPARE(list->Container()->RowCount(), 2);
        QCOMPARE(v.Root()->KftTársaságiSzerződés->Tagok->Tag->Count(), 2);
    }

    void firstIconFollows_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<bool>("wholeMember");
        // True means that the row's first icon is tvstTag and follows the whole member; false
        // means that it is tvstSzemelyAdatok and follows the person data alone.
        QTest::addRow("Kft") << tlotKftTársaságiSzerződés << true;
        QTest::addRow("Bt") << tlotBtTársaságiSzerződés << false;
        QTest::addRow("Kkt") << tlotKKTTársaságiSzerződés << false;
    }
    // A member whose person data is complete and whose contribution is missing: the Kft
    // row's first icon shows the member's error, a partner's the person data's OK.
    void firstIconFollows()
    {
        QFETCH(TLOType, type);
        QFETCH(bool, wholeMember);
        TLOView v(type);
        TtvLOSequencePanel *list = MemberLists(v).at(0);
        auto *member = list->Container()->NamedSequence()->Items(0);
        auto *person = static_cast<TSzemély *>(HandlerAt(member, u"SzemélyAdatok"_s));
        FillNatural(person, u"Első Tag"_s);
        v.Validate();
        // These two checks secure the setup. Only while the person is OK and the member is in
        // error do the two candidates differ, so that the icon's state tells which of them it
        // follows.
        QCOMPARE(person->State(), tvsOK);
        QCOMPARE(member->State(), tvsError);
        // Only direct children of the row are searched, so an icon of the same name inside a
        // nested panel cannot be picked up by mistake.
        TtvStatusThumbnail *first = list->Container()->RepeatStripes().at(0)->findChild<TtvStatusThumbnail *>(
            wholeMember ? u"tvstTag"_s : u"tvstSzemelyAdatok"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(first);
        QCOMPARE(first->TVState(), wholeMember ? tvsError : tvsOK);
    }

    // The member's shares: at most five characters with two decimal digits; the vote
    // count takes whole numbers only.
    void numberBoxes_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        const TLOType kft = tlotKftTársaságiSzerződés, bt = tlotBtTársaságiSzerződés;
        // The third decimal is refused as it is typed: "12,345" stays "12,34". The box shows a
        // decimal comma, while the element stores a point, "12.34".
        QTest::addRow("share, third decimal") << kft << u"tvneReszesedes"_s << u"12,345"_s << u"12,34"_s << u"12.34"_s;
        // Without a comma only the length limit applies, so the sixth digit of "123456" is dropped
        // and "12345" remains.
        QTest::addRow("share, sixth character") << kft << u"tvneReszesedes"_s << u"123456"_s << u"12345"_s
                                                << u"12345"_s;
        QTest::addRow("vote ratio") << kft << u"tvneSzavazatiArany"_s << u"33,333"_s << u"33,33"_s << u"33.33"_s;
        // The comma is refused but the digits around it are kept, so "1,5" becomes 15 and not 1.
        QTest::addRow("vote count") << kft << u"tvneSzavazatszam"_s << u"1,5"_s << u"15"_s << u"15"_s;
        QTest::addRow("profit") << bt << u"tvneNyeresegArany"_s << u"50,5"_s << u"50,5"_s << u"50.5"_s;
        // Surplus decimals are cut off, not rounded: "0,125" ends as "0,12".
        QTest::addRow("loss") << bt << u"tvneVesztesegArany"_s << u"0,125"_s << u"0,12"_s << u"0.12"_s;
        QTest::addRow("partner's votes") << bt << u"tvneSzavazatszam"_s << u"2,0"_s << u"20"_s << u"20"_s;
    }
    void numberBoxes()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TLOView v(type);
        TtvRepeatRowBase *row = MemberLists(v).at(0)->Container()->RepeatStripes().at(0);
        // The search goes through the nested panels as well, since the box is found by object name
        // wherever it sits in the row.
        auto *edit = row->findChild<TtvNumEdit *>(box);
        QVERIFY(edit);
        QCOMPARE(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        v.View.ScrollInView(edit);
        edit->setFocus();
        // The keys arrive one by one, so the limits act on each keystroke as they do for a user.
        // Setting the text in one go would not test that.
        QTest::keyClicks(edit, typed);
        QApplication::processEvents();
        QCOMPARE(edit->text(), shown);
        TtvNodeHandler *bound = nullptr;
        // Finds the element from the control's side: it goes through the registered nodes and
        // takes the one whose input control is this box. The table therefore needs no element
        // name.
        for (TtvNodeHandler *h : v.View.tvDocument()->RegisteredNodes())
            if (h->XMLInputControl() == edit)
                bound = h;
        QVERIFY(bound);
        // Read without Validate() or leaving the box first, so typing itself must have written the
        // value into the XML.
        QCOMPARE(bound->XMLNode().Text(), stored);
    }

    // The same share panel names the shareholder in a Zrt row and the member in a Kft row.
    void shareCaption_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("caption");
        QTest::addRow("Zrt") << tlotZrtAlapszabály << u"A részvényes részesedésének mértéke: "_s;
        QTest::addRow("Kft") << tlotKftTársaságiSzerződés << u"A tag részesedésének mértéke: "_s;
    }
    void shareCaption()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, caption);
        TLOView v(type);
        // Every row is checked, because each one has its own share panel and must set the caption
        // for itself. The trailing space belongs to the expected text.
        for (TtvRepeatRowBase *row : MemberLists(v).at(0)->Container()->RepeatStripes()) {
            auto *share = row->findChild<TtvLOFelosztasReszesedes *>(u"tvLOFelosztasReszesedes"_s);
            QVERIFY(share);
            QCOMPARE(share->tvlblReszesedes->text(), caption);
        }
    }

    // Typing into a share writes the member's element; the row stacks its sections
    // again when the person panel grows.
    void rowGrowsWithItsPersonPanel()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        TtvLOSequencePanel *list = MemberLists(v).at(0);
        auto *row = Row<TtvLORSTagsagKFTTag>(list, 0);
        // Both measures are taken before a person type is chosen, so that the growth can be
        // compared to the pixel afterwards.
        const int height = row->height();
        const int below = row->tvstTorzsBetet->y();
        Click(v, row->tvLOCommonSzemely->tvrbTermeszetesSzemely);
        QVERIFY(row->tvLOCommonSzemely->TermeszetesSzemelyStripe());
        // The row should grow by exactly the height of the new panel. With a 200 pixel panel, for
        // example, the row becomes 200 higher, the section below starts 200 lower, and the next
        // row follows directly under this one.
        const int grown = row->tvLOCommonSzemely->TermeszetesSzemelyStripe()->height();
        QCOMPARE(row->height(), height + grown);
        QCOMPARE(row->tvstTorzsBetet->y(), below + grown);
        QCOMPARE(Row<TtvLORSTagsagKFTTag>(list, 1)->y(), row->y() + row->height());
    }

    void contributionPanels_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("panel");
        // The class is compared with ClassType()->Name, and the panel column holds the object name
        // to search for. The two vary independently: both single-member forms use
        // TtvLOHozzajarulasETorzsBetet, but under different object names.
        QTest::addColumn<QString>("className");
        QTest::addRow("Bt") << tlotBtTársaságiSzerződés << u"tvLOHozzajarulasVagyoniHozzajarulas"_s
                            << u"TtvLOHozzajarulasVagyoniHozzajarulas"_s;
        QTest::addRow("Kkt") << tlotKKTTársaságiSzerződés << u"tvLOHozzajarulasVagyoniHozzajarulas"_s
                             << u"TtvLOHozzajarulasVagyoniHozzajarulas"_s;
        QTest::addRow("Kft") << tlotKftTársaságiSzerződés << u"tvLOHozzajarulasTorzsBetet"_s
                             << u"TtvLOHozzajarulasTorzsBetet"_s;
        QTest::addRow("bailiffs") << tlotVégrehajtóiIrodaAlapítóOkirat << u"tvLOHozzajarulasTorzsBetet"_s
                                  << u"TtvLOHozzajarulasTorzsBetet"_s;
        QTest::addRow("Zrt") << tlotZrtAlapszabály << u"tvLOHJZVHTorzsBetet"_s
                             << u"TtvLOHozzajarulasZrtVagyoniHozzajarulas"_s;
        QTest::addRow("single-member Kft") << tlotEgyszemélyesKftAlapítóOkirat << u"tvLOHozzajarulasETorzsBetet"_s
                                           << u"TtvLOHozzajarulasETorzsBetet"_s;
        QTest::addRow("single bailiff") << tlotEszVégrehajtóiIrodaAlapítóOkirat << u"tvLOETorzsBetet"_s
                                        << u"TtvLOHozzajarulasETorzsBetet"_s;
    }
    // Every member's contribution is shown by the contribution panel of its company form,
    // bound to the member's "TörzsBetét", and the section's icon follows that element.
    void contributionPanels()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, panel);
        QFETCH(QString, className);
        TLOView v(type);
        QList<QWidget *> members;
        // Brings both kinds of form into one list of widgets: the rows of the first member list,
        // or the single founder's panel where there is no list. For a Bt only the first chapter is
        // looked at.
        if (const QList<TtvLOSequencePanel *> lists = MemberLists(v); !lists.isEmpty())
            for (TtvRepeatRowBase *row : lists.at(0)->Container()->RepeatStripes())
                members.append(row);
        else
            members.append(v.Panel<TtvLOTagsagTagPanel>());
        // Without this check an empty list would skip the loop and the test would pass with
        // nothing compared.
        QVERIFY(!members.isEmpty());
        for (QWidget *member : members) {
            auto *contribution = member->findChild<TtvLOHozzajarulasBase *>(panel, Qt::FindDirectChildrenOnly);
            QVERIFY(contribution);
            QCOMPARE(QString::fromLatin1(contribution->ClassType()->Name), className);
            // The list holds only member rows and founder panels, so a widget that is not a row
            // can be cast to the founder panel without another test.
            TLOParentedNodeHandler *element = dynamic_cast<TtvLORSTagsagTag *>(member)
                                                  ? static_cast<TtvLORSTagsagTag *>(member)->Member()
                                                  : static_cast<TtvLOTagsagTagPanel *>(member)->Member();
            QCOMPARE(contribution->Contribution(), HandlerAt(element, u"TörzsBetét"_s));
            auto *icon = member->findChild<TtvStatusThumbnail *>(u"tvstTorzsBetet"_s, Qt::FindDirectChildrenOnly);
            QVERIFY(icon);
            // Compares with the element's present state instead of a fixed one, so the check does
            // not depend on how a new document of each form is judged.
            QCOMPARE(icon->TVState(), contribution->Contribution()->State());
            // The section below starts under the panel, at whatever height it came.
            for (QWidget *w : member->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w != contribution && w->y() > contribution->y() && w->y() < contribution->y() + contribution->height())
                    QFAIL(qPrintable(w->objectName() + u" lies under the contribution panel"_s));
        }
    }

    // A second non-cash item in a member's contribution grows the row: the sections below
    // move down, the next member follows; deleting a filled item asks with the contribution
    // panel's wording.
    void nonCashItemInAMemberRow()
    {
        TLOMessages m;
        TLOView v(tlotKftTársaságiSzerződés);
        TtvLOSequencePanel *list = MemberLists(v).at(0);
        auto *row = Row<TtvLORSTagsagKFTTag>(list, 0);
        // contributionPanels() checks that a Kft row holds exactly this class, which is what makes
        // the cast valid.
        auto *contribution = static_cast<TtvLOHozzajarulasTorzsBetet *>(row->tvLOHozzajarulasTorzsBetet);
        TtvLORepeatStripeContainer *items = contribution->NemPenzbeliContainer();
        QCOMPARE(items->RowCount(), 1);
        // Measured with one non-cash item in place. These three values serve twice: for the growth
        // after adding and for the return after deleting.
        const int rowHeight = row->height();
        const int voteTop = row->tvstSzavazat->y();
        const int listHeight = list->height();
        Click(v, items->RepeatStripes().at(0)->btnAdd());
        QCOMPARE(items->RowCount(), 2);
        const int grown = items->RepeatStripes().at(1)->height();
        QCOMPARE(row->height(), rowHeight + grown);
        QCOMPARE(row->tvstSzavazat->y(), voteTop + grown);
        // The vote panel must keep its distance of 22 pixels from its icon, so both have to move
        // by the same amount.
        QCOMPARE(row->tvLOGyulesSzavazat->y(), row->tvstSzavazat->y() + 22);
        // The first row starts at the top of the container, so its height alone gives the position
        // of the second.
        QCOMPARE(Row<TtvLORSTagsagKFTTag>(list, 1)->y(), row->height());
        QCOMPARE(list->height(), listHeight + grown);

        TNamedSequence *nonCash = row->KFTTag()->TörzsBetét->NemPénzbeliVagyoniHozzájárulás;
        QCOMPARE(nonCash->Count(), 2);
        // Giving the item a name makes it worth asking about; the confirmation checked below
        // depends on it.
        static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(nonCash->Items(1))
            ->Megnevezés->SetLeafText(u"Gépkocsi"_s);
        v.Validate();
        m.Service.SetNextAnswer(idYes);
        Click(v, items->RepeatStripes().at(1)->btnDelete());
        QCOMPARE(m.Texts(), QStringList{DeleteQuestion(u"A nem pénzbeli vagyoni hozzájárulás"_s)});
        QCOMPARE(nonCash->Count(), 1);
        // Height and position must come back to the values measured at the start, so adding and
        // then deleting leaves no gap in the row.
        QCOMPARE(row->height(), rowHeight);
        QCOMPARE(row->tvstSzavazat->y(), voteTop);
    }

    void foundersAndOwner_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addRow("single-member Kft") << tlotEgyszemélyesKftAlapítóOkirat;
        QTest::addRow("single-member Zrt") << tlotEgyszemélyesZrtAlapszabály;
        QTest::addRow("single bailiff") << tlotEszVégrehajtóiIrodaAlapítóOkirat;
        QTest::addRow("sole proprietorship") << tlotEgyéniCégAlapítóOkirat;
    }
    // Each single founder's panel is bound to the founder element, and its first icon
    // shows the founder's state.
    void foundersAndOwner()
    {
        QFETCH(TLOType, type);
        TLOView v(type);
        // Found through the base class that the founder panels of all four forms share, so one
        // test serves them all.
        TtvLOTagsagTagPanel *panel = v.Panel<TtvLOTagsagTagPanel>();
        QVERIFY(panel);
        // The founder's element is named differently by form: Tag for the sole proprietorship,
        // Részvényes for the single-member Zrt, and Alapító for the other two.
        TtvNodeHandler *founder = HandlerAt(v.Root()->DocumentTypeElement(),
                                            type == tlotEgyéniCégAlapítóOkirat       ? u"Tag"_s
                                            : type == tlotEgyszemélyesZrtAlapszabály ? u"Részvényes"_s
                                                                                     : u"Alapító"_s);
        QVERIFY(founder);
        QCOMPARE(panel->Member(), founder);
        auto *icon = panel->findChild<TtvStatusThumbnail *>(u"tvstTag"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(icon);
        QCOMPARE(icon->TVState(), founder->State());
        // The line above would also pass if both were OK. This one pins the state: the founder of
        // a new document is incomplete.
        QCOMPARE(icon->TVState(), tvsError);
    }

    // The owner's mother's name and registration number, and the bailiff's post and
    // office address, are bound to their elements.
    void ownerAndBailiffControls()
    {
        {
            // Each view lives in its own block, so the first document is closed before the second
            // one opens.
            TLOView v(tlotEgyéniCégAlapítóOkirat);
            auto *panel = v.Panel<TtvLOTagsagECTag>();
            QVERIFY(panel);
            TSzemélyAdatok *data = v.Root()->EgyéniCégAlapítóOkirat->Tag->SzemélyAdatok;
            // The binding is read from the element's side: the element must name this very control
            // as its input.
            QVERIFY(data->AnyjaNeve->XMLInputControl() == panel->tvmemAnyjaNeve);
            QVERIFY(data->NyilvántartásiSzám->XMLInputControl() == panel->tvedtNyilvantartasiSzam);
            QCOMPARE(panel->tvLOCommonTermeszetesSzemely->TermészetesSzemély(), data->TermészetesSzemély);
            v.View.ScrollInView(panel->tvedtNyilvantartasiSzam);
            panel->tvedtNyilvantartasiSzam->setFocus();
            QTest::keyClicks(panel->tvedtNyilvantartasiSzam, u"12345"_s);
            QCOMPARE(data->NyilvántartásiSzám->XMLNode().Text(), u"12345"_s);
        }
        {
            TLOView v(tlotEszVégrehajtóiIrodaAlapítóOkirat);
            auto *panel = v.Panel<TtvloTagsagEVHITag>();
            QVERIFY(panel);
            TVHISzemélyAdatok *data = v.Root()->EszVégrehajtóiIrodaAlapítóOkirat->Alapító->SzemélyAdatok;
            TtvLOTagsagVHISzemelyAdatok *person = panel->tvLOTagsagVHISzemelyAdatok;
            QCOMPARE(person->VHISzemélyAdatok(), data);
            QVERIFY(data->SzolgálatiHely->XMLInputControl() == person->tvmemSzolgalatiHely);
            QVERIFY(data->Kiterjesztés->XMLInputControl() == person->tvmemKiterjesztes);
            // The address input is bound to the structured address inside the office address, not
            // to the outer element.
            QVERIFY(person->tvloaiHivatalCime->NodeHandler() == data->HivatalCíme->TagoltCím);
            QCOMPARE(person->tvLOCommonTermeszetesSzemely->TermészetesSzemély(), data->TermészetesSzemély);
        }
    }

    // An unbound row lets go of every element: its icons no longer follow, and the
    // member can go without the row hearing of it (meant for the sanitizer).
    void unboundRowLetsGo()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        TtvLOSequencePanel *list = MemberLists(v).at(0);
        auto *row = Row<TtvLORSTagsagKFTTag>(list, 0);
        // The element is remembered before the row is unbound, because Member() returns null
        // afterwards.
        TLOParentedNodeHandler *member = row->Member();
        QCOMPARE(row->tvstTag->TVState(), tvsError);
        row->UnassignControls();
        QVERIFY(!row->Member());
        QVERIFY(!row->tvLOCommonSzemely->NodeHandler());
        QVERIFY(!row->tvLOGyulesSzavazat->NodeHandler());
        // Filling the person and the vote changes element states the row used to follow. With one
        // vote and a ratio of 50 the vote becomes valid.
        FillNatural(static_cast<TKFTTag *>(member)->SzemélyAdatok, u"Első Tag"_s);
        auto *vote = static_cast<TKFTTag *>(member)->Szavazat;
        vote->SzavazatSzám->SetLeafText(u"1"_s);
        vote->SzavazatiArány->SetLeafText(u"50"_s);
        v.Validate();
        QCOMPARE(vote->State(), tvsOK);
        // The icon keeps the error from before the unbinding although the vote is now OK. Had it
        // stayed connected, it would have changed as well.
        QCOMPARE(row->tvstSzavazat->TVState(), tvsError);
        QVERIFY(vote->SzavazatSzám->XMLInputControl() == nullptr);
        // The element's state hook must be empty too, or the element could still call into a row
        // that has let go of it.
        QVERIFY(static_cast<TKFTTag *>(member)->SzemélyAdatok->OnQueryState() == nullptr);
    }

    void layout_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addRow("Bt") << tlotBtTársaságiSzerződés;
        QTest::addRow("Kft") << tlotKftTársaságiSzerződés;
        QTest::addRow("Kkt") << tlotKKTTársaságiSzerződés;
        QTest::addRow("Zrt") << tlotZrtAlapszabály;
        QTest::addRow("bailiffs") << tlotVégrehajtóiIrodaAlapítóOkirat;
        QTest::addRow("single-member Kft") << tlotEgyszemélyesKftAlapítóOkirat;
        QTest::addRow("single-member Zrt") << tlotEgyszemélyesZrtAlapszabály;
        QTest::addRow("single bailiff") << tlotEszVégrehajtóiIrodaAlapítóOkirat;
        QTest::addRow("sole proprietorship") << tlotEgyéniCégAlapítóOkirat;
    }
    // No caption is cut off and no two controls overlap, in the member panel and in every
    // panel it holds; the members' natural persons are shown, the tallest alternative.
    void layout()
    {
        QFETCH(TLOType, type);
        TLOView v(type);
        QWidget *member = nullptr;
        if (const QList<TtvLOSequencePanel *> lists = MemberLists(v); !lists.isEmpty())
            member = lists.at(0)->Container()->RepeatStripes().at(0);
        else
            member = v.Panel<TtvLOTagsagTagPanel>();
        QVERIFY(member);
        // Clicking goes through the real radio button, so the panel is built and the row laid out
        // as in use. Forms without such a panel skip the loop.
        for (auto *person : member->findChildren<TtvLOCommonSzemely *>())
            Click(v, person->tvrbTermeszetesSzemely);
        // The contribution, business-share and management panels are checked by their own
        // tests; only what is shown counts.
        for (QWidget *w : member->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            for (const char *foreign : {"tvLOHozzajarulas", "tvLOHJZVH", "tvLOETorzsBetet", "tvLOUzletresz", "tvLOVezetes"})
                if (w->objectName().startsWith(QLatin1String(foreign)))
                    w->hide();
        // Runs after the panels tested elsewhere have been hidden, since they would otherwise be
        // counted here.
        QStringList faults = test::ClippedCaptions(member) + test::OverlappingControls(member);
        for (auto *inner : member->findChildren<TtvStripe *>())
            faults += test::OverlappingControls(inner);
        // The faults of all panels are gathered first and reported in one message, so a failing
        // form shows its whole list at once.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private:
    // The folder is removed together with the test object, thus after cleanupTestCase() has run.
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOTagsag)
#include "tst_Utv4LOTagsag.moc"
