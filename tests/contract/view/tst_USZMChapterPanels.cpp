/*
 * Drives the chapter panels of a contract view as a user would and checks the XML they leave.
 * Before each test init() opens a view, and the test creates a document of one company type, finds
 * a panel by its class and its controls by name, then types or clicks. A check usually covers both
 * sides of a coupling: the control that changed by itself and the element text stored for it.
 * Dialogs, file names and message answers are queued in advance, because the calls that need them
 * block until they are answered. Two tests also save, close and reopen a document to show that the
 * panels restore what they wrote without marking it modified.
 */
#include "contract/view/UVisualSZMDoc.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMChapterTables.h"
#include "contract/view/USZMPanelClasses.h"
#include "contract/view/Utv4SZMNamePicker.h"
#include "contract/view/Utv4SZM_cegvezeto.h"
#include "contract/view/Utv4SZM_egyeb_rendelkezesek_kft.h"
#include "contract/view/Utv4SZM_felugyelobizottsag.h"
#include "contract/view/Utv4SZM_kozgyules_zrt.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "contract/view/Utv4SZM_mukodes_idotartama.h"
#include "contract/view/Utv4SZM_nyereseg_felosztasa.h"
#include "contract/view/Utv4SZM_potbefizetes.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"

#include "SZMViewTest.h"
#include "TestSupport.h"

#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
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

// The duration, profit-distribution and additional-payment chapters in the view: typed
// keys, clicked alternatives and the XML they leave.
class TestUSZMChapterPanels final : public QObject, private TSZMViewTest
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    // Holds the saved contracts and is removed together with the test object.
    QTemporaryDir FDir;

    // Gives the first chapter whose dynamic type is T or derived from it, or null. A base class as
    // T therefore finds the panel of whichever company type is open. The pointer belongs to the
    // current document, so tests ask again after reopening one.
    template<class T>
    T *Panel() const
    {
        for (TtvStripe *panel : FView->ChapterPanels())
            if (auto *p = dynamic_cast<T *>(panel))
                return p;
        return nullptr;
    }
    // Scrolls the paper to Panel's chapter: the paper shows only the stripes in view.
    void ScrollTo(TtvStripe *Panel) const
    {
        // Goes the opposite way to PanelOf: it tries each top-level entry of the list until one
        // leads to Panel. If none does, nothing is scrolled.
        for (int i = 0; i < FView->ListView()->topLevelItemCount(); ++i)
            if (FView->PanelOf(FView->ListView()->topLevelItem(i)) == Panel)
                FView->ScrollToItem(FView->ListView()->topLevelItem(i));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        StartUpSZMViewTest(&FMessages);
    }
    void cleanupTestCase()
    {
        ShutDownSZMViewTest();
    }
    void init()
    {
        FMessages.Clear();
        // Each test, and each data row of a test, gets a view of its own, so documents and choices
        // do not carry over.
        OpenSZMTestView(FDialogs, FView, QSize(1300, 800), true);
    }
    void cleanup()
    {
        CloseSZMTestView(FDialogs, FView);
        // Pickers set by a test can refer to its local variables, so none may stay installed when
        // the test has ended.
        SetSZMNamePicker(nullptr);
    }

    // --- duration

    void btDateChoosesTheFixedTerm()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        auto *panel = Panel<TtvSZM_mukodes_idotartama>();
        QVERIFY(panel);
        // value(0) gives null for an empty list and the cast gives null for another type, so the
        // check that follows catches both.
        auto *entry = dynamic_cast<TAlrovat_MűködésBefejezése *>(
            FView->Szerződésminta()->ÁltalánosAdatok->MűködésBefejezése->Alrovatok().value(0));
        QVERIFY(entry);
        auto *date = Child<TtvEdit>(panel, "tvEdit1");
        auto *fixed = Child<TtvCheckText>(panel, "tvCheckBox2");
        auto *indefinite = Child<TtvCheckText>(panel, "tvCheckBox1");
        auto *underline = Child<QWidget>(panel, "tvShape1");
        QVERIFY(!underline->isVisible());
        // The date is typed with neither term chosen first. The input itself must check b), store
        // its wording and show the line under the date.
        Type(date, u"2030.12.31"_s);
        QVERIFY(fixed->Checked());
        QCOMPARE(Text(entry->Érték), u"határozott"_s);
        QCOMPARE(Text(entry->BefejezésIdeje), u"2030.12.31"_s);
        QVERIFY(underline->isVisible());
        // Choosing the indefinite term empties the date in the field and in the XML, so no end
        // date stays beside a term that has none.
        Click(indefinite);
        QVERIFY(indefinite->Checked());
        QCOMPARE(Text(entry->Érték), u"határozatlan"_s);
        QCOMPARE(date->text(), QString());
        QCOMPARE(Text(entry->BefejezésIdeje), QString());
        QVERIFY(!underline->isVisible());
        // A click into the date chooses the fixed term again.
        Show(date);
        QTest::mouseClick(date, Qt::LeftButton);
        // The click alone makes the choice: the date was emptied above and nothing is typed.
        QVERIFY(fixed->Checked());
    }

    void dateChoosesNothingOnTheEcAndZrtPanels_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Ec") << int(tvSZMEc);
        QTest::newRow("Zrt") << int(tvSZMZrt);
        QTest::newRow("1szZrt") << int(tvSZM1szZrt);
    }
    void dateChoosesNothingOnTheEcAndZrtPanels()
    {
        QFETCH(int, type);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        // The three company types are looked up through the shared base class, so one test body
        // serves them all.
        TtvSZMMukodesIdotartamaBase *panel = Panel<TtvSZMMukodesIdotartamaBase>();
        QVERIFY(panel);
        // On the Bt panel the same date chooses b). Here both boxes must stay unchecked until one
        // is clicked, although the date is filled in.
        Type(Child<TtvEdit>(panel, "tvEdit1"), u"2030.12.31"_s);
        QVERIFY(!Child<TtvCheckText>(panel, "tvCheckBox1")->Checked());
        QVERIFY(!Child<TtvCheckText>(panel, "tvCheckBox2")->Checked());
        // Choosing b) still shows its underline.
        Click(Child<TtvCheckText>(panel, "tvCheckBox2"));
        QVERIFY(Child<QWidget>(panel, "tvShape1")->isVisible());
    }

    void kftBlanksDoNotChooseButAMonthBlankDoes()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        auto *duration = Panel<TtvSZM_mukodes_idotartama_kft>();
        QVERIFY(duration);
        // Three blanks count as no input in the duration chapter, whereas "2030" chooses b).
        Type(Child<TtvEdit>(duration, "tvEdit1"), u"   "_s);
        QVERIFY(!Child<TtvCheckText>(duration, "tvCheckBox2")->Checked());
        Type(Child<TtvEdit>(duration, "tvEdit1"), u"2030"_s);
        QVERIFY(Child<TtvCheckText>(duration, "tvCheckBox2")->Checked());

        auto *profit = Panel<TtvSZM_nyereseg_felosztasa_kft>();
        QVERIFY(profit);
        auto *dated = Child<TtvCheckText>(profit, "tvCheckText2");
        // The profit chapter has a different rule from the duration above: a single blank in the
        // month field is enough to choose b).
        Type(Child<TtvEdit>(profit, "tvEdit1"), u" "_s);
        QVERIFY(dated->Checked());
        // QVERIFY2 reports the name of the shape that fails, which a plain check inside a loop
        // would not show.
        for (const char *shape : {"tvShape1", "tvShape2", "tvShape3"})
            QVERIFY2(Child<QWidget>(profit, shape)->isVisible(), shape);
        TNyereségFelosztása *element = FView->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása;
        QCOMPARE(Text(element->OsztalékraJogosultTag->Érték), u"a tárgyév"_s);
        Type(Child<TtvEdit>(profit, "tvNumEdit1"), u"15"_s);
        QCOMPARE(Text(element->OsztalékraJogosultTag->Nap), u"15"_s);
        // a) empties month and day.
        Click(Child<TtvCheckText>(profit, "tvCheckText1"));
        QCOMPARE(Text(element->OsztalékraJogosultTag->Érték),
                 u"az osztalékfizetésről szóló döntés meghozatalának időpontjában"_s);
        // The day is emptied in the XML as well as the month in its field, so a) leaves no part of
        // the date behind.
        QCOMPARE(Text(element->OsztalékraJogosultTag->Nap), QString());
        QCOMPARE(Child<TtvEdit>(profit, "tvEdit1")->text(), QString());
        QVERIFY(!Child<QWidget>(profit, "tvShape2")->isVisible());
    }

    // --- profit

    void newBtHasTwoUndeletableShares()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        auto *panel = Panel<TtvSZM_nyereseg_felosztasa_bt>();
        QVERIFY(panel);
        auto *rows = Child<TtvRepeatStripeContainer>(panel, "tvRepeatStripeContainer1");
        // A new Bt starts with two shares, on screen and in the XML. Two is also the minimum, so
        // neither can be deleted yet.
        QCOMPARE(rows->RepeatStripes().size(), 2);
        QCOMPARE(FView->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása->Felsorolás->AlrovatCount(), 2);
        for (TtvRepeatRowBase *row : rows->RepeatStripes())
            QVERIFY(row->btnDelete()->isHidden());
        Show(rows->RepeatStripes().at(1)->btnAdd());
        QTest::mouseClick(rows->RepeatStripes().at(1)->btnAdd(), Qt::LeftButton);
        QTRY_COMPARE(rows->RepeatStripes().size(), 3);
        // With a third share the list is above its minimum and all three rows become deletable,
        // not just the new one.
        for (TtvRepeatRowBase *row : rows->RepeatStripes())
            QVERIFY(!row->btnDelete()->isHidden());
        // Shares typed reach their entry.
        Type(Child<TtvEdit>(rows->RepeatStripes().at(2), "tvEdit1"), u"40"_s);
        // GetAlrovat counts from zero like the rows, so entry 2 belongs to the row that was just
        // added.
        auto *third = dynamic_cast<TAlrovat_NyereségFelosztása *>(
            FView->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása->Felsorolás->GetAlrovat(2));
        QCOMPARE(Text(third->Arány), u"40"_s);
    }

    void shareNameComesFromTheMemberPicker()
    {
        int asked = 0;
        // The lambda keeps a reference to the local asked, which is why cleanup() has to drop it.
        SetSZMNamePicker([&asked](QWidget *, int Kind, QString &Name) {
            asked = Kind;
            Name = u"Kiss Anna"_s;
            return true;
        });
        QVERIFY(FView->NewEmptyDocument(tvSZMKkt));
        auto *panel = Panel<TtvSZM_nyereseg_felosztasa_kkt>();
        auto *row = Child<TtvRepeatStripeContainer>(panel, "tvRepeatStripeContainer1")->RepeatStripes().at(0);
        auto *button = Child<QPushButton>(row, "Button1");
        Show(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The button must ask for a member's name, a different kind from the complex name used for
        // joint signatories.
        QCOMPARE(asked, int(pkSimpleMemberName));
        auto *first = dynamic_cast<TAlrovat_NyereségFelosztása *>(
            FView->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása->Felsorolás->GetAlrovat(0));
        QCOMPARE(Text(first->Név), u"Kiss Anna"_s);
    }

    // The installed picker offers the contract's members only.
    void shareNamePickerOffersTheMembers()
    {
        InstallSZMNamePickers();
        QVERIFY(FView->NewEmptyDocument(tvSZMKkt));
        // Walks down to the name of the first member and writes it straight into the XML, without
        // a member panel. The picker opened later has to find it there.
        IXMLNode members =
            FView->Szerződésminta()->CégformátólFüggőAdatok->XMLNode().ChildNodes().FindNode(u"KözkeresetiTársaságTagjai"_s);
        IXMLNode name = members.ChildNodes().FindNode(u"Alrovat"_s).ChildNodes().FindNode(u"TermészetesSzemély"_s)
                            .ChildNodes().FindNode(u"Személymutató"_s).ChildNodes().FindNode(u"Név"_s);
        QVERIFY(name);
        name.SetText(u"Kovács Béla"_s);
        QStringList offered;
        // The answer is queued before the click because the dialog opens during the click and
        // blocks it. The lambda then runs inside the dialog and reports what it saw through
        // offered.
        FDialogs->Answer([&offered](QDialog &d) {
            // A cast to a reference throws if some other dialog appears, so the code below works
            // on a name picker or not at all.
            auto &picker = dynamic_cast<TtvSimpleNamePicker &>(d);
            for (int i = 0; i < picker.fmeMixedNameSelector->lbxResults->count(); ++i)
                offered << picker.fmeMixedNameSelector->lbxResults->item(i)->text();
            // Typing the complete name selects it, because the selector picks a single match that
            // equals the text.
            tv::test::TypeText(picker.fmeMixedNameSelector->edtSearch, u"Kovács Béla"_s);
            return int(QDialog::Accepted);
        });
        auto *panel = Panel<TtvSZM_nyereseg_felosztasa_kkt>();
        auto *row = Child<TtvRepeatStripeContainer>(panel, "tvRepeatStripeContainer1")->RepeatStripes().at(1);
        auto *button = Child<QPushButton>(row, "Button1");
        Show(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // Shows that the queued answer was used, so the dialog really opened. The list seen in it
        // is compared only after this.
        QVERIFY(FDialogs->Exhausted());
        QCOMPARE(offered, QStringList{u"Kovács Béla"_s});
        QCOMPARE(Child<TtvMemo>(row, "tvMemo1")->toPlainText(), u"Kovács Béla"_s);
    }

    void kftSharesAreNumberedAndPrintTheirSign()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        auto *panel = Panel<TtvSZM_nyereseg_felosztasa_kft>();
        auto *rows = Child<TtvRepeatStripeContainer>(panel, "tvRepeatStripeContainer1");
        // A Kft starts with one share, where a Bt starts with two.
        QCOMPARE(rows->RepeatStripes().size(), 1);
        // Reads the row at the index each time it is called, so it stays right when rows are added
        // or removed.
        const auto heading = [rows](int Index) {
            return Child<TtvLabel>(rows->RepeatStripes().at(Index), "tvLabel1")->text();
        };
        QCOMPARE(heading(0), u"4.1. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
        Show(rows->RepeatStripes().at(0)->btnAdd());
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        QTRY_COMPARE(rows->RepeatStripes().size(), 2);
        // The number is made of the chapter's 4 and the place of the row, so the second row reads
        // 4.2.
        QCOMPARE(heading(1), u"4.2. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
        // An empty share prints without "% "; a share makes it print.
        TtvRepeatRowBase *second = rows->RepeatStripes().at(1);
        auto *sign = Child<TtvLabel>(second, "tvLabel4");
        // Printable concerns the printout. The sign is held back from it while the share is empty
        // and released as soon as "30" is typed.
        QVERIFY(!sign->Printable());
        Type(Child<TtvEdit>(second, "tvEdit1"), u"30"_s);
        QVERIFY(sign->Printable());
        Show(rows->RepeatStripes().at(0)->btnDelete());
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnDelete(), Qt::LeftButton);
        QTRY_COMPARE(rows->RepeatStripes().size(), 1);
        QCOMPARE(heading(0), u"4.1. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
        // The row with "30" has moved up to the first place: it takes the number 4.1 and keeps its
        // share, so its sign still prints.
        QVERIFY(Child<TtvLabel>(rows->RepeatStripes().at(0), "tvLabel4")->Printable());
    }

    // --- additional payment

    void kktFirstFrequencyStoresItsOwnWording_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("stored");
        // The same box stores different words by company type: "éves beszámolót" and "taggyűlésen"
        // for a Kkt, "beszámolót" and "tagok gyűlésén" for a Bt. A shared text would fail one of
        // the two rows.
        QTest::newRow("Kkt") << int(tvSZMKkt)
                             << u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
                                "jóváhagyó taggyűlésen"_s;
        QTest::newRow("Bt") << int(tvSZMBt)
                            << u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót "
                               "jóváhagyó tagok gyűlésén"_s;
    }
    void kktFirstFrequencyStoresItsOwnWording()
    {
        QFETCH(int, type);
        QFETCH(QString, stored);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvSZMPotbefizetesBase *panel = Panel<TtvSZMPotbefizetesBase>();
        QVERIFY(panel);
        // The chapter is brought into view before its boxes are clicked.
        ScrollTo(panel);
        Click(Child<TtvCheckText>(panel, "tvCheckBox5"));
        // The element is taken from the panel itself, so the test checks what this panel is bound
        // to, whatever the company type.
        auto *payment = dynamic_cast<TPótbefizetés *>(panel->Element());
        QVERIFY(payment);
        QCOMPARE(Text(payment->Gyakoriság->Érték), stored);
        // b) shows its underline.
        Click(Child<TtvCheckText>(panel, "tvCheckBox6"));
        QCOMPARE(Text(payment->Gyakoriság->Érték), u"üzleti évenként"_s);
        QVERIFY(Child<QWidget>(panel, "tvShape1")->isVisible());
    }

    void kftAmountInWords()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        auto *panel = Panel<TtvSZM_potbefizetes_kft>();
        QVERIFY(panel);
        auto *payment = dynamic_cast<TPótbefizetés *>(panel->Element());
        auto *amount = Child<TtvEdit>(panel, "tvEdit1");
        // The amount is also written out in words: 1500 is "egyezer" and "ötszáz" joined together.
        // The words go to the second field and to their own element, while the digits are stored
        // as typed.
        Type(amount, u"1500"_s);
        QCOMPARE(Child<TtvEdit>(panel, "tvEdit2")->text(), u"egyezerötszáz"_s);
        QCOMPARE(Text(payment->Szövegesen), u"egyezerötszáz"_s);
        QCOMPARE(Text(payment->Összeg), u"1500"_s);
        // Selecting all first makes one Delete empty the field. The words must vanish with it from
        // both the field and the XML, or they would state an amount that is no longer there.
        amount->selectAll();
        QTest::keyClick(amount, Qt::Key_Delete);
        QCOMPARE(Child<TtvEdit>(panel, "tvEdit2")->text(), QString());
        QCOMPARE(Text(payment->Szövegesen), QString());
        // A frequency typed chooses b); a) empties it.
        Type(Child<TtvEdit>(panel, "tvEdit4"), u"2"_s);
        // The "2" is typed without a click on b), so the choice and the number of occasions both
        // come from the typing.
        QCOMPARE(Text(payment->Gyakoriság->Érték), u"üzleti évenként"_s);
        QCOMPARE(Text(payment->Gyakoriság->Alkalom), u"2"_s);
        Click(Child<TtvCheckText>(panel, "tvCheckBox3"));
        QCOMPARE(Text(payment->Gyakoriság->Alkalom), QString());
    }

    // What the panels wrote comes back from the file.
    void savedChoicesReopen()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKkt));
        // Three chapters are changed, each in a different way: by a typed date, by a payment box
        // and by a profit box.
        Type(Child<TtvEdit>(Panel<TtvSZM_mukodes_idotartama>(), "tvEdit1"), u"2031.01.01"_s);
        Click(Child<TtvCheckText>(Panel<TtvSZM_potbefizetes_kkt>(), "tvCheckBox2"));
        Click(Child<TtvCheckText>(Panel<TtvSZM_nyereseg_felosztasa_kkt>(), "tvCheckText1"));
        const QString file = FDir.filePath(u"kkt.xml"_s);
        // The file name is queued first, as a new document has none and saving asks for it.
        FDialogs->AnswerFile(file);
        QVERIFY(FView->SaveFile());
        // Closing before opening makes sure that the values checked below come from the file.
        QVERIFY(FView->CloseDocument());
        QVERIFY(FView->OpenFile(file));
        // Loading fills the same controls that mark the document when a user changes them, but
        // reopening must not count as a change.
        QVERIFY(!FView->IsModified());
        // The panels are asked for again, since those used before saving belonged to the closed
        // document.
        QVERIFY(Child<TtvCheckText>(Panel<TtvSZM_mukodes_idotartama>(), "tvCheckBox2")->Checked());
        QCOMPARE(Child<TtvEdit>(Panel<TtvSZM_mukodes_idotartama>(), "tvEdit1")->text(), u"2031.01.01"_s);
        QVERIFY(Child<TtvCheckText>(Panel<TtvSZM_potbefizetes_kkt>(), "tvCheckBox2")->Checked());
        QVERIFY(Child<TtvCheckText>(Panel<TtvSZM_nyereseg_felosztasa_kkt>(), "tvCheckText1")->Checked());
    }

    // --- company managers

    void managersStayWhenNoneMayBeAppointed()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMBt));
        auto *panel = Panel<TtvSZM_cegvezeto_bt>();
        QVERIFY(panel);
        TtvRepeatRowBase *row = panel->Managers()->RepeatStripes().at(0);
        // The name field is part of a person block inside the manager's row, so it is reached
        // through Person() and not among the row's own controls.
        auto *person = qobject_cast<TtvSZMCegvezetoRowBase *>(row)->Person();
        Type(person->tvEdit1, u"Kiss Péter"_s);
        auto *manager = dynamic_cast<TAlrovat_Cégvezető *>(
            FView->Szerződésminta()->ÁltalánosAdatok->Cégvezető->KinevezettMunkavállaló->GetAlrovat(0));
        QCOMPARE(Text(manager->Személymutató->Név), u"Kiss Péter"_s);
        // Unlike the choices above that empty their fields, this one leaves the row, its text and
        // the manager's XML as they were and changes only the stored decision.
        Click(Child<TtvCheckText>(panel, "tvCheckBox2"));
        QCOMPARE(Text(FView->Szerződésminta()->ÁltalánosAdatok->Cégvezető->Érték), u"nem kerülhet sor."_s);
        QCOMPARE(panel->Managers()->RowCount(), 1);
        QCOMPARE(person->tvEdit1->text(), u"Kiss Péter"_s);
        QCOMPARE(Text(manager->Személymutató->Név), u"Kiss Péter"_s);
    }

    void kftManagersAreNumbered()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        auto *panel = Panel<TtvSZM_cegvezeto_kft>();
        QVERIFY(panel);
        TtvRepeatStripeContainer *rows = panel->Managers();
        const auto heading = [rows](int Index) {
            return Child<TtvLabel>(rows->RepeatStripes().at(Index), "tvLabel1")->text();
        };
        QCOMPARE(heading(0), u"2.1. Cégvezető "_s);
        auto *person = qobject_cast<TtvSZMCegvezetoRowBase *>(rows->RepeatStripes().at(0))->Person();
        QCOMPARE(person->tvLabel1->text(), u"a) Név "_s);
        // The button has the label's wording without the final blank, as in the other name rows.
        QCOMPARE(person->Button1->text(), u"a) Név"_s);
        QCOMPARE(person->tvLabel2->text(), u"b) Lakcím "_s);
        Show(rows->RepeatStripes().at(0)->btnAdd());
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        QTRY_COMPARE(rows->RowCount(), 2);
        QCOMPARE(heading(1), u"2.2. Cégvezető "_s);
        // Names the second manager so that the row left after deleting the first can be recognised
        // by its content.
        Type(qobject_cast<TtvSZMCegvezetoRowBase *>(rows->RepeatStripes().at(1))->Person()->tvEdit1, u"Nagy Éva"_s);
        Show(rows->RepeatStripes().at(0)->btnDelete());
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnDelete(), Qt::LeftButton);
        QTRY_COMPARE(rows->RowCount(), 1);
        // The survivor changes its number from 2.2 to 2.1 but keeps its person, so renumbering
        // does not touch the data.
        QCOMPARE(heading(0), u"2.1. Cégvezető "_s);
        QCOMPARE(qobject_cast<TtvSZMCegvezetoRowBase *>(rows->RepeatStripes().at(0))->Person()->tvEdit1->text(),
                 u"Nagy Éva"_s);
        // The general right of representation stores its words without the blank.
        Click(Child<TtvCheckText>(panel, "tvCheckText2"));
        QCOMPARE(Text(FView->Szerződésminta()->ÁltalánosAdatok->Cégvezető->ÁltalánosKépviseletiJog),
                 u"nem biztosíthat."_s);
    }

    // --- boards

    void zrtBoardsKeepThreeMembers()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        // The panels have different classes, so both are cast to the shared base to fit into one
        // list. A panel that was not found stays null through the cast and fails the check in the
        // loop.
        for (TtvSZMMembersPanel *panel :
             {static_cast<TtvSZMMembersPanel *>(Panel<TtvSZM_felugyelobizottsag_zrt>()),
              static_cast<TtvSZMMembersPanel *>(Panel<TtvSZM_igazgatosag_vezerigazgato_zrt>())}) {
            QVERIFY(panel);
            TtvRepeatStripeContainer *rows = panel->Members();
            QCOMPARE(rows->RowCount(), 3);
            // Three members is the minimum of both boards: the delete buttons are hidden at three
            // and shown on all rows at four.
            for (TtvRepeatRowBase *row : rows->RepeatStripes())
                QVERIFY(row->btnDelete()->isHidden());
            Show(rows->RepeatStripes().at(2)->btnAdd());
            QTest::mouseClick(rows->RepeatStripes().at(2)->btnAdd(), Qt::LeftButton);
            QTRY_COMPARE(rows->RowCount(), 4);
            for (TtvRepeatRowBase *row : rows->RepeatStripes())
                QVERIFY(!row->btnDelete()->isHidden());
        }
        // The added supervisory member also has its own entry in the XML, so the count there is
        // four as well.
        QCOMPARE(FView->Szerződésminta()->CégformátólFüggőAdatok->FelügyelőBizottság->Tagok->AlrovatCount(), 4);
        // A board member's name and term reach the member.
        auto *board = Panel<TtvSZM_igazgatosag_vezerigazgato_zrt>();
        // On this board a row is a TtvSZMPersonRow, which holds the person block beside the boxes
        // for the term and the kind of engagement.
        auto *first = qobject_cast<TtvSZMPersonRow *>(board->Members()->RepeatStripes().at(0));
        Type(first->Person()->tvEdit1, u"Igaz Gábor"_s);
        Click(Child<TtvCheckText>(first, "tvCheckBox1"));
        auto *member = dynamic_cast<TAlrovat_IgazgatóságTagok *>(
            FView->Szerződésminta()->CégformátólFüggőAdatok->IgazgatóságVezérigazgató->Igazgatóság->Tagok->GetAlrovat(0));
        QCOMPARE(Text(member->Személymutató->Név), u"Igaz Gábor"_s);
        // The stored text includes the comma, so the comparison has to include it too.
        QCOMPARE(Text(member->MegbízásIdeje->Érték), u"határozott időre,"_s);
        Click(Child<TtvCheckText>(first, "tvCheckText2"));
        QCOMPARE(Text(member->MegbízásMódja), u"munkaviszonyban"_s);
    }

    void kftSupervisoryRowsAreNumbered_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("heading");
        // The headings of the two types are not the same string, and they are compared exactly,
        // blanks included. The number is left out here and put in front by the test.
        QTest::newRow("Kft") << int(tvSZMKft) << u". A fel ügyelőbizottsági tag adatai "_s;
        QTest::newRow("1szKft") << int(tvSZM1szKft) << u". A felügyelőbizottsági tag adatai "_s;
    }
    void kftSupervisoryRowsAreNumbered()
    {
        QFETCH(int, type);
        QFETCH(QString, heading);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        // The two panel classes are unrelated as pointers, so one side is cast to the shared base
        // and the other converts to it.
        TtvSZMMembersPanel *panel = type == tvSZMKft ? static_cast<TtvSZMMembersPanel *>(Panel<TtvSZM_felugyelobizottsag_kft>())
                                                     : Panel<TtvSZM_felugyelobizottsag_egysz_kft>();
        QVERIFY(panel);
        TtvRepeatStripeContainer *rows = panel->Members();
        const auto text = [rows](int Index) { return Child<TtvLabel>(rows->RepeatStripes().at(Index), "tvLabel15")->text(); };
        // The row number goes before the shared part: "3.1" and ". A ..." give the first heading,
        // and "3.2" the second.
        QCOMPARE(text(0), u"3.1"_s + heading);
        Show(rows->RepeatStripes().at(0)->btnAdd());
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        QTRY_COMPARE(rows->RowCount(), 2);
        QCOMPARE(text(1), u"3.2"_s + heading);
        Show(rows->RepeatStripes().at(0)->btnDelete());
        QTest::mouseClick(rows->RepeatStripes().at(0)->btnDelete(), Qt::LeftButton);
        QTRY_COMPARE(rows->RowCount(), 1);
        // Deleting the first row renumbers the second from 3.2 to 3.1.
        QCOMPARE(text(0), u"3.1"_s + heading);
        // The term is lettered ca) and cb).
        QCOMPARE(Child<TtvCheckText>(rows->RepeatStripes().at(0), "tvCheckBox2")->NumberingValue(), u"cb)"_s);
    }

    // --- Zrt general meeting

    void generalMeetingCouplings()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        auto *panel = Panel<TtvSZM_kozgyules_zrt>();
        QVERIFY(panel);
        auto *meeting = dynamic_cast<TKözgyűlés *>(panel->Element());
        QVERIFY(meeting);
        auto *months = Child<TtvEdit>(panel, "tvNumEdit1");
        auto *periodic = Child<TtvCheckText>(panel, "tvCheckText11");
        auto *once = Child<TtvCheckText>(panel, "tvCheckText3");
        QCOMPARE(periodic->NumberingValue(), u"a)"_s);
        QCOMPARE(once->NumberingValue(), u"b)"_s);
        // Letters do not follow the order on the panel: the box numbered b) stands above the one
        // numbered a). Anyone who moves or renumbers them has to keep both facts.
        QVERIFY(once->y() < periodic->y());
        // The number of months is enough to choose the periodic meeting, store its wording and
        // show the line under the number.
        Type(months, u"6"_s);
        QVERIFY(periodic->Checked());
        QCOMPARE(Text(meeting->KözgyűlésPeriódus->Érték), u"hónapi gyakorisággal"_s);
        QCOMPARE(Text(meeting->KözgyűlésPeriódus->Hónapok), u"6"_s);
        QVERIFY(Child<QWidget>(panel, "tvShape1")->isVisible());
        // The other choice takes the months away again, in the field and in the XML, and hides the
        // line.
        Click(once);
        QCOMPARE(months->text(), QString());
        QCOMPARE(Text(meeting->KözgyűlésPeriódus->Hónapok), QString());
        QCOMPARE(Text(meeting->KözgyűlésPeriódus->Érték), u"legalább egyszer"_s);
        QVERIFY(!Child<QWidget>(panel, "tvShape1")->isVisible());

        // An address given unchooses the seat; choosing the seat clears the address.
        auto *seat = Child<TtvCheckText>(panel, "tvCheckText4");
        Click(seat);
        QCOMPARE(Text(meeting->KözgyűlésHelyszíne->Érték), u"székhelyére vagy telephelyére"_s);
        // Writes the town straight into the element, which the panel does not see by itself.
        // UpdateMemo on the address block is what passes the change on, so it has to follow.
        meeting->KözgyűlésHelyszíne->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        panel->Address()->UpdateMemo();
        QVERIFY(!seat->Checked());
        // With an address present the place of the meeting is stored as "megadott címre", so the
        // seat can't stay chosen beside it.
        QCOMPARE(Text(meeting->KözgyűlésHelyszíne->Érték), u"megadott címre"_s);
        Click(seat);
        // The seat wins when it is clicked last: the town is removed from the XML and the box
        // stays checked.
        QCOMPARE(Text(meeting->KözgyűlésHelyszíne->TagoltCím->Hely), QString());
        QVERIFY(seat->Checked());
        // The caller of the meeting writes its article.
        Click(Child<TtvCheckText>(panel, "tvCheckText2"));
        QCOMPARE(Text(meeting->KözgyűléstÖsszehívja->Érték), u"az igazgatóság"_s);
    }

    // --- Kft closing provisions

    void signatoryLines_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QStringList>("lines");
        // The blanks around this name are deliberate input: the expected line is "Kiss Anna"
        // without them.
        const QString person = u"<Alrovat><TermészetesSzemély><Személymutató><Név> Kiss Anna </Név>"
                               "</Személymutató></TermészetesSzemély></Alrovat>"_s;
        // A firm with a named representative gives one line made of both names, "Minta Kft.
        // képviseletében Nagy Béla".
        const QString firmWithRep = u"<Alrovat><Cégmutató><CégAzonosító><Név>Minta Kft.</Név><KépviseletreJogosultak>"
                                    "<KépviselőAdatai><Név>Nagy Béla</Név></KépviselőAdatai></KépviseletreJogosultak>"
                                    "</CégAzonosító></Cégmutató></Alrovat>"_s;
        // The representative's name is a single blank and counts as none, so the line is just the
        // firm's name.
        const QString firmWithBlankRep = u"<Alrovat><Cégmutató><CégAzonosító><Név>Próba Bt.</Név>"
                                         "<KépviseletreJogosultak><KépviselőAdatai><Név> </Név></KépviselőAdatai>"
                                         "</KépviseletreJogosultak></CégAzonosító></Cégmutató></Alrovat>"_s;
        const QString unnamed = u"<Alrovat><TermészetesSzemély><Személymutató><Név/></Személymutató>"
                                "</TermészetesSzemély></Alrovat>"_s;
        QTest::newRow("three kinds") << person + firmWithRep + firmWithBlankRep
                                     << QStringList{u"Kiss Anna"_s, u"Minta Kft. képviseletében Nagy Béla"_s,
                                                    u"Próba Bt."_s};
        // A member without a name still takes a line of its own, which is empty and keeps its
        // place before the next one.
        QTest::newRow("unnamed counts") << unnamed + person << QStringList{QString(), u"Kiss Anna"_s};
        QTest::newRow("none") << QString() << QStringList{};
    }
    void signatoryLines()
    {
        QFETCH(QString, members);
        QFETCH(QStringList, lines);
        // The members are placed after a Rovatszám element, which must not be taken for a member:
        // with no members the result is an empty list.
        IXMLDocument doc = IXMLDocument::LoadFromXML(u"<KftTagokAdatai><Rovatszám/>"_s + members + u"</KftTagokAdatai>"_s);
        QCOMPARE(SZMSignatoryLines(doc.DocumentElement()), lines);
    }

    void kftClosingChapter()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMKft));
        auto *panel = Panel<TtvSZM_egyeb_rendelkezesek_kft>();
        QVERIFY(panel);
        // The signatures stand between the date and the counter-signature.
        const int signaturesTop = panel->Signatories()->y();
        // Checks the order from top to bottom: tvLabel21 has to end above the signatures and
        // tvLabel22 may start only where they finish. The signature block changes height with its
        // lines, so fixed positions would not do.
        QVERIFY(Child<QWidget>(panel, "tvLabel21")->geometry().bottom() < signaturesTop);
        QVERIFY(Child<QWidget>(panel, "tvLabel22")->y() >= signaturesTop + panel->Signatories()->height());
        // One unnamed member: two empty lines.
        QCOMPARE(panel->Signatories()->Lines(), (QStringList{QString(), QString()}));
        auto *closing = FView->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések;
        Click(Child<TtvCheckText>(panel, "tvCheckBox2"));
        // The box stores its own wording as the way of publication.
        QCOMPARE(Text(closing->KözzétételMódja->Érték), u"a társaság honlapján"_s);
        Type(Child<TtvEdit>(panel, "tvEdit7"), u"Budapest, 2026. december 28."_s);
        QCOMPARE(Text(closing->Kelt), u"Budapest, 2026. december 28."_s);
        Type(Child<TtvMemo>(panel, "tvMemo1"), u"Dr. Kovács Éva"_s);
        // Kept in the Kft's encoded form, shown as text.
        QVERIFY(Text(closing->Ellenjegyezte) != u"Dr. Kovács Éva"_s);
        // The counter-signature is read in two ways: the raw text differs from what was typed, and
        // DisplayText turns it back. Code that needs readable words must use the latter.
        QCOMPARE(closing->Ellenjegyezte->DisplayText(), u"Dr. Kovács Éva"_s);

        // Members named in the file sign on reopening.
        auto *data = FView->Szerződésminta()->CégformátólFüggőAdatok;
        // The member's name is set directly in the XML, so it is the reopened document whose
        // signatures have to show it.
        IXMLNode member = data->XMLNode().ChildNodes().FindNode(u"KftTagokAdatai"_s).ChildNodes().FindNode(u"Alrovat"_s);
        QVERIFY(member);
        member.ChildNodes().FindNode(u"TermészetesSzemély"_s).ChildNodes().FindNode(u"Személymutató"_s)
            .ChildNodes().FindNode(u"Név"_s).SetText(u"Kiss Anna"_s);
        const QString file = FDir.filePath(u"kft.xml"_s);
        FDialogs->AnswerFile(file);
        QVERIFY(FView->SaveFile());
        QVERIFY(FView->CloseDocument());
        QVERIFY(FView->OpenFile(file));
        // The old pointer belonged to the document that was closed, so the panel is fetched again
        // before use.
        panel = Panel<TtvSZM_egyeb_rendelkezesek_kft>();
        // One member still gives two lines: the name comes first and the second stays empty.
        QCOMPARE(panel->Signatories()->Lines(), (QStringList{u"Kiss Anna"_s, QString()}));
        QCOMPARE(Child<TtvMemo>(panel, "tvMemo1")->toPlainText(), u"Dr. Kovács Éva"_s);
        QVERIFY(Child<TtvCheckText>(panel, "tvCheckBox2")->Checked());
        // Filling the signature lines and controls from the file must not mark the contract as
        // modified.
        QVERIFY(!FView->IsModified());
    }

    // Pictures of the panels for a look by eye, when asked for.
    void pictures()
    {
        const QString dir = qEnvironmentVariable("TV_SHOT_DIR");
        // Without the variable the test is reported as skipped, not passed. The folder it names
        // has to exist, because saving a picture does not create it.
        if (dir.isEmpty())
            QSKIP("TV_SHOT_DIR not set");
        for (TtvSZMType type : {tvSZMKft, tvSZMBt, tvSZMZrt}) {
            // The answer is queued anew before each document is created, so a question raised
            // while the former one is replaced is answered with No.
            FMessages.SetNextAnswer(idNo);
            QVERIFY(FView->NewEmptyDocument(type));
            // Only table panels and activity chapters are drawn. The file name joins the number of
            // the company type and the panel's class name, so pictures of different types do not
            // overwrite each other.
            for (TtvStripe *panel : FView->ChapterPanels())
                if (dynamic_cast<TtvSZMTablePanel *>(panel) || dynamic_cast<ISZMActivityChapter *>(panel))
                    QVERIFY(panel->grab().save(u"%1/szm-%2-%3.png"_s.arg(dir).arg(int(type)).arg(SZMPanelClassName(panel))));
        }
    }
};

// Builds the program's main function with a widget application, and the include after it brings in
// the generated code for the test class declared here.
QTEST_MAIN(TestUSZMChapterPanels)
#include "tst_USZMChapterPanels.moc"
