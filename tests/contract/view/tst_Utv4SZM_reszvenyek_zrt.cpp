/*
 * Drives the share chapters of a Zrt contract and checks numbering, row limits and what lands in
 * the XML. All tests but the last start from FView->NewEmptyDocument(), find their chapter panel
 * by its class and press, click or type in it; the last one binds a panel of its own to the loaded
 * SContract. Rows and model entries share one order, so row n of the container is compared with
 * entry n of TagokTörzsbetétje. The view and the scripted dialogs are opened in init() and closed
 * in cleanup(), so they are not carried from one test to the next.
 */
#include "contract/view/Utv4SZM_reszvenyek_zrt.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/UVisualSZMDoc.h"
#include "contract/view/Utv4SZMFirmPicker.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/editor/Utv4PickLines.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"

#include "SZMViewTest.h"
#include "TestSupport.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::test;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// A Zrt of one shareholder still empty and a firm named in a further entry.
const QString SContract = uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><ÁltalánosAdatok>
    <CégTípus>Zártkörűen működő részvénytársaság</CégTípus><TagokTörzsbetétje>
    <Alrovat sorszám="1"><TermészetesSzemély><Személymutató><Név/><Lakóhely><TagoltCím/></Lakóhely></Személymutató></TermészetesSzemély>
      <Cégmutató><CégAzonosító><Név/><TagoltCím/></CégAzonosító></Cégmutató></Alrovat>
    </TagokTörzsbetétje></ÁltalánosAdatok>
    <CégformátólFüggőAdatok><KftTagokAdatai><Alrovat sorszám="1"><Cégmutató><CégAzonosító><Cégjegyzékszám>0110047777</Cégjegyzékszám>
      <Név>Részes Zrt.</Név><TagoltCím><Irsz>6720</Irsz><Hely>Szeged</Hely><Terület>Kárász</Terület><Jelleg>utca</Jelleg><Hsz>5</Hsz></TagoltCím>
      </CégAzonosító></Cégmutató></Alrovat></KftTagokAdatai></CégformátólFüggőAdatok></SzerződésMinta>)"_s;

// Matches by prefix: the result is the first line that starts with Name, or an empty string if
// there is none.
QString LineOf(const TtvPickLines &Lines, const QString &Name)
{
    for (const QString &line : Lines.Texts())
        if (line.startsWith(Name))
            return line;
    return QString();
}

} // namespace

// The share chapters of a Zrt in the view: the shareholders' numbers, the clause after
// them, a picked firm, and the values the alternatives write.
class TestUtv4SZM_reszvenyek_zrt final : public QObject, private TSZMViewTest
{
    Q_OBJECT

    TRecordingMessageService FMessages;

    // Looks a chapter up by its class, since dynamic_cast yields nullptr for panels of other
    // types. The first match is returned; with none it is nullptr, which the tests check before
    // they go on.
    template<class T>
    T *Panel() const
    {
        for (TtvStripe *panel : FView->ChapterPanels())
            if (auto *p = dynamic_cast<T *>(panel))
                return p;
        return nullptr;
    }
    // Reads the number label of each row in container order, so a wrong number and a wrong order
    // both show in one comparison.
    static QStringList Numbers(TtvRepeatStripeContainer *Rows)
    {
        QStringList numbers;
        for (TtvRepeatRowBase *row : Rows->RepeatStripes())
            numbers << Child<TtvLabel>(row, "tvLabel22")->text();
        return numbers;
    }

private slots:
    void initTestCase()
    {
        StartUpSZMViewTest(&FMessages);
    }
    void cleanupTestCase()
    {
        ShutDownSZMViewTest();
    }
    void init()
    {
        FMessages.Clear();
        OpenSZMTestView(FDialogs, FView, QSize(1300, 800), true);
    }
    void cleanup()
    {
        CloseSZMTestView(FDialogs, FView);
    }

    void shareholdersAndThePaymentClauseAreNumbered()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        auto *panel = Panel<TtvSZM_reszvenyek_megoszlasa_zrt>();
        QVERIFY(panel);
        TtvRepeatStripeContainer *rows = panel->Shareholders();
        auto *clause = Child<TtvLabel>(panel, "tvLabel3");
        // A new Zrt document already has two shareholder rows, and the clause takes the next
        // number after them: 6.1 and 6.2 for the rows, 6.3 for the clause.
        QCOMPARE(rows->RowCount(), 2);
        QCOMPARE(Numbers(rows), (QStringList{u"6.1."_s, u"6.2."_s}));
        QCOMPARE(clause->text(), u"6.3."_s);
        QCOMPARE(FView->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().size(), 2);
        // The clause stays below the rows.
        QVERIFY(clause->y() >= rows->geometry().bottom());

        // Adding a row gives 6.1 to 6.3 and pushes the clause to 6.4. The row count is polled
        // because the new row need not exist as soon as the press returns.
        Press(rows->RepeatStripes().at(1)->btnAdd());
        QTRY_COMPARE(rows->RowCount(), 3);
        QCOMPARE(Numbers(rows), (QStringList{u"6.1."_s, u"6.2."_s, u"6.3."_s}));
        QCOMPARE(clause->text(), u"6.4."_s);
        QVERIFY(clause->y() >= rows->geometry().bottom());

        // Deleting the first row, not the last, shows that the remaining rows are renumbered from
        // 6.1 and that the clause falls back to 6.3.
        Press(rows->RepeatStripes().at(0)->btnDelete());
        QTRY_COMPARE(rows->RowCount(), 2);
        QCOMPARE(Numbers(rows), (QStringList{u"6.1."_s, u"6.2."_s}));
        QCOMPARE(clause->text(), u"6.3."_s);
        // Two shareholders at least.
        for (TtvRepeatRowBase *row : rows->RepeatStripes())
            QVERIFY(row->btnDelete()->isHidden());
    }

    void aShareholderTypedAndItsDeadline()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        auto *panel = Panel<TtvSZM_reszvenyek_megoszlasa_zrt>();
        QVERIFY(panel);
        auto *row = qobject_cast<TtvSZMRS_reszvenyek_megoszlasa_zrt *>(panel->Shareholders()->RepeatStripes().at(1));
        QVERIFY(row);
        // Waits for the focus before typing. QVERIFY returns from this lambda only, so a control
        // that gets no focus is recorded as a failure and left untyped.
        const auto type = [this](QWidget *Control, const QString &Value) {
            Show(Control);
            Control->setFocus();
            QVERIFY(QTest::qWaitFor([Control] { return Control->hasFocus(); }));
            tv::test::TypeText(Control, Value);
        };
        type(row->Person()->tvEdit1, u"Részvényes Éva"_s);
        type(Child<TtvEdit>(row, "tvNumEdit2"), u"1000000"_s);
        TtvRepeatStripeContainer *nonCash = row->NonCash();
        QVERIFY(nonCash);
        // A non-cash item is a row of its own nested in the shareholder's row, and its two values
        // land in the first entry below NemPénzbeliHozzájárulás.
        type(Child<TtvMemo>(nonCash->RepeatStripes().at(0), "tvMemo1"), u"Gép"_s);
        type(Child<TtvEdit>(nonCash->RepeatStripes().at(0), "tvNumEdit1"), u"200000"_s);
        type(Child<TtvEdit>(row, "tvNumEdit5"), u"12"_s);
        // This field belongs to the panel and not to a row: the date is stored once, below
        // CégformátólFüggőAdatok, and not in a shareholder's entry.
        type(Child<TtvEdit>(panel, "tvEdit1"), u"2031.01.31"_s);
        // Entry 1 belongs to row 1, the one typed into. Had the row written to entry 0 instead,
        // the texts read here would not match.
        auto *entry = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(
            FView->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().at(1));
        QVERIFY(entry);
        QCOMPARE(Text(entry->TermészetesSzemély->Személymutató->Név), u"Részvényes Éva"_s);
        QCOMPARE(Text(entry->Készpénz->Összeg), u"1000000"_s);
        auto *item = dynamic_cast<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *>(
            entry->NemPénzbeliHozzájárulás->GetAlrovat(0));
        QVERIFY(item);
        QCOMPARE(Text(item->Megnevezés), u"Gép"_s);
        QCOMPARE(Text(item->Érték), u"200000"_s);
        QCOMPARE(Text(entry->RészvényekSzáma->Összesen), u"12"_s);
        QCOMPARE(Text(FView->Szerződésminta()->CégformátólFüggőAdatok->TörzsbetétekHatárideje->PénzbeliHozzájárulás),
                 u"2031.01.31"_s);
    }

    void theProvisionStoresItsValue_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("value");
        QTest::newRow("at founding") << u"tvCheckText1"_s << u"alapításkor"_s;
        QTest::newRow("after registration") << u"tvCheckText2"_s << u"cégbejegyzést követően"_s;
    }
    void theProvisionStoresItsValue()
    {
        QFETCH(QString, choice);
        QFETCH(QString, value);
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        auto *panel = Panel<TtvSZM_reszvenyek_megoszlasa_zrt>();
        QVERIFY(panel);
        TtvRepeatRowBase *row = panel->Shareholders()->RepeatStripes().at(0);
        auto *text = row->findChild<TtvCheckText *>(choice, Qt::FindDirectChildrenOnly);
        QVERIFY(text);
        QVERIFY(!text->Numbered());
        Click(text);
        QVERIFY(text->Checked());
        auto *entry = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(
            FView->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().at(0));
        QCOMPARE(Text(entry->RendelkezésreBocsátásMódja), value);
    }

    void theTransferWritesNoYesOrNothing()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        auto *panel = Panel<TtvSZM_reszveny_atruhazasanak_korlatozasa>();
        QVERIFY(panel);
        QCOMPARE(panel->size(), QSize(650, 141));
        TRészvényÁtruházás *transfer = FView->Szerződésminta()->CégformátólFüggőAdatok->RészvényÁtruházás;
        auto *no = Child<TtvCheckText>(panel, "tvCheckText1");
        auto *yes = Child<TtvCheckText>(panel, "tvCheckText2");
        QCOMPARE(no->NumberingValue(), u"a)"_s);
        QCOMPARE(yes->NumberingValue(), u"b)"_s);
        // Three states must be told apart in the XML: nem, igen and nothing chosen. A null QString
        // equals an empty one in this comparison.
        QCOMPARE(Text(transfer->Korlátozás), QString());
        Click(no);
        QCOMPARE(Text(transfer->Korlátozás), u"nem"_s);
        // The alternatives exclude each other: choosing yes clears no, and the text changes from
        // nem to igen.
        Click(yes);
        QVERIFY(!no->Checked());
        QCOMPARE(Text(transfer->Korlátozás), u"igen"_s);
        // Unchosen again: nothing.
        Click(yes);
        QVERIFY(!yes->Checked());
        QCOMPARE(Text(transfer->Korlátozás), QString());
        // The reason is typed while neither alternative is chosen, so storing it must not depend
        // on what Korlátozás holds.
        auto *reason = Child<TtvMemo>(panel, "tvMemo1");
        Show(reason);
        reason->setFocus();
        QVERIFY(QTest::qWaitFor([reason] { return reason->hasFocus(); }));
        tv::test::TypeText(reason, u"Versenytárs"_s);
        QCOMPARE(Text(transfer->MegtagadásOka), u"Versenytárs"_s);
    }

    // Straight on a loaded contract: a lone entry is continued, a picked firm fills the row.
    void aLoneShareholderIsContinuedAndAPickedFirmFillsTheRow()
    {
        // Declared before window, so the document is destroyed after the panel that is bound to
        // it.
        TtvDocument document(IXMLDocument::LoadFromXML(SContract));
        TSzerződésminta *root = OpenSZMModel(&document);
        QVERIFY(root);
        QWidget window;
        window.resize(700, 800);
        auto *panel = new TtvSZM_reszvenyek_megoszlasa_zrt(&window);
        // The panel gets the root and not a single chapter, because its fields are stored below
        // both ÁltalánosAdatok and CégformátólFüggőAdatok.
        panel->SetNodeHandler(root);
        panel->AssignControls();
        // SContract has one shareholder; binding the panel adds the second entry to the model
        // itself, not just an empty row on screen.
        QCOMPARE(root->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().size(), 2);
        QCOMPARE(panel->Shareholders()->RowCount(), 2);
        QCOMPARE(Child<TtvLabel>(panel, "tvLabel3")->text(), u"6.3."_s);

        auto *row = qobject_cast<TtvSZMRS_reszvenyek_megoszlasa_zrt *>(panel->Shareholders()->RepeatStripes().at(0));
        FDialogs->Answer([](QDialog &Dialog) {
            auto *picker = qobject_cast<TtvSZMFirmPicker *>(&Dialog);
            if (!picker)
                return int(QDialog::Rejected);
            // Részes Zrt. stands under KftTagokAdatai, so the picker has to offer firms from
            // outside the shareholder list that is being edited.
            picker->tvEditWithList1->SetText(LineOf(picker->RequestList().Lines, u"Részes Zrt."_s));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(Child<QPushButton>(row, "Button1"), Qt::LeftButton);
        QVERIFY(FDialogs->Exhausted());
        auto *entry = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(root->ÁltalánosAdatok->TagokTörzsbetétje->Alrovatok().at(0));
        TCégAzonosító *firm = entry->Cégmutató->CégAzonosító;
        QCOMPARE(Text(firm->Név), u"Részes Zrt."_s);
        QCOMPARE(Text(firm->Cégjegyzékszám), u"0110047777"_s);
        QCOMPARE(Text(firm->TagoltCím->Hely), u"Szeged"_s);
        // The control is checked as well as the XML, since the take-over has to reach both.
        QCOMPARE(Child<TtvEdit>(row, "tvEdit1")->text(), u"Részes Zrt."_s);
        panel->UnassignControls();
    }
};

QTEST_MAIN(TestUtv4SZM_reszvenyek_zrt)
#include "tst_Utv4SZM_reszvenyek_zrt.moc"
