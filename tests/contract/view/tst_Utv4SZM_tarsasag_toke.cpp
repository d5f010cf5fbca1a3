/*
 * Checks that what is typed or clicked in a capital chapter reaches the TTársaságVagyona element
 * and that the fields depending on it follow. Most tests work in the view opened by init(), taking
 * the panel from Capital() and the model from Element(). Two load a contract from XML and build
 * the panel by hand; there the order is SetNodeHandler(), AssignControls(), the checks, then
 * UnassignControls(). In the share capital panels the coupling runs both ways: an amount changes
 * which alternative is chosen, and choosing an alternative can empty the amount.
 */
#include "contract/view/Utv4SZM_tarsasag_toke.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/UVisualSZMDoc.h"
#include "contract/view/Utv4SZMFirmPicker.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4PickLines.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"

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

// A partnership whose non-cash list holds one item.
QString OneItemContract(const QString &CompanyType)
{
    // The company type is put in place of %1. The list holds a single item, "Gép" worth 100000,
    // one fewer than the panel shows, and the test looks for both values again in the first row.
    return uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><ÁltalánosAdatok><CégTípus>%1</CégTípus>
        <TársaságVagyona><Összeg/><Szövegesen/><Pénznem/><NemPénzbeliHozzájárulás><Pénznem/><Felsorolás>
        <Alrovat sorszám="1"><Megnevezés>Gép</Megnevezés><Érték>100000</Érték></Alrovat></Felsorolás>
        </NemPénzbeliHozzájárulás></TársaságVagyona></ÁltalánosAdatok></SzerződésMinta>)"_s.arg(CompanyType);
}

// A Zrt whose auditor's firm is still empty, and a firm named elsewhere.
const QString SAuditedZrt = uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><ÁltalánosAdatok>
    <CégTípus>Zártkörűen működő részvénytársaság</CégTípus><TársaságVagyona><Összeg/><Szövegesen/><Pénznem/>
    <Könyvvizsgáló><Cégmutató><CégAzonosító><Név/><TagoltCím/></CégAzonosító></Cégmutató></Könyvvizsgáló>
    </TársaságVagyona></ÁltalánosAdatok>
    <CégformátólFüggőAdatok><KftTagokAdatai><Alrovat sorszám="1"><Cégmutató><CégAzonosító><Cégjegyzékszám>1309111111</Cégjegyzékszám>
      <Név>Számvevő Kft.</Név><TagoltCím><Irsz>2000</Irsz><Hely>Szentendre</Hely><Terület>Fő</Terület><Jelleg>tér</Jelleg><Hsz>1</Hsz></TagoltCím>
      </CégAzonosító></Cégmutató></Alrovat></KftTagokAdatai></CégformátólFüggőAdatok></SzerződésMinta>)"_s;

// Finds a firm's whole pick line by the start of its text, so the test need not know what follows
// the name in it. The first match wins; without one the result is an empty string.
QString LineOf(const TtvPickLines &Lines, const QString &Name)
{
    for (const QString &line : Lines.Texts())
        if (line.startsWith(Name))
            return line;
    return QString();
}

} // namespace

// The capital chapters in the view: words that follow the figures, the per-cent sign, the
// non-cash items of a partnership and the couplings of a Zrt's share capital.
class TestUtv4SZM_tarsasag_toke final : public QObject, private TSZMViewTest
{
    Q_OBJECT

    TRecordingMessageService FMessages;

    // Works for each company type because their panels share the base class TtvSZMCapitalPanel. It
    // returns null when the open document has no such chapter.
    TtvSZMCapitalPanel *Capital() const
    {
        for (TtvStripe *panel : FView->ChapterPanels())
            if (auto *p = dynamic_cast<TtvSZMCapitalPanel *>(panel))
                return p;
        return nullptr;
    }
    // Goes down from the root at every call, so it follows whichever document is open; one must be
    // open, as no step is checked for null.
    TTársaságVagyona *Element() const { return FView->Szerződésminta()->ÁltalánosAdatok->TársaságVagyona; }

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

    // Every amount of every type: its words follow, "nulla" for 0, nothing when emptied.
    void wordsFollowTheFigures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("words");
        // Despite its name this column is not resolved as a path. It is a key that the test
        // compares with fixed names to find the element for the words.
        QTest::addColumn<QString>("path");
        // Ties each figure field to the element that receives its words. Five types have the same
        // three pairs, the Zrt has a fourth for the issue amount and the 1szZrt has three, which
        // gives 22 data rows.
        const struct
        {
            TtvSZMType Type;
            const char *Tag;
            std::initializer_list<std::pair<const char *, const char *>> Pairs;
        } types[] = {
            {tvSZMKft, "Kft", {{"tvEdit1", "Szövegesen"}, {"tvEdit3", "Készpénz"}, {"tvEdit5", "NemPénzbeliHozzájárulás"}}},
            {tvSZM1szKft, "1szKft", {{"tvEdit1", "Szövegesen"}, {"tvEdit3", "Készpénz"}, {"tvEdit5", "NemPénzbeliHozzájárulás"}}},
            {tvSZMEc, "Ec", {{"tvEdit1", "Szövegesen"}, {"tvEdit3", "Készpénz"}, {"tvEdit5", "NemPénzbeliHozzájárulás"}}},
            {tvSZMBt, "Bt", {{"tvEdit1", "Szövegesen"}, {"tvEdit3", "Készpénz"}, {"tvEdit5", "NemPénzbeliHozzájárulás"}}},
            {tvSZMKkt, "Kkt", {{"tvEdit1", "Szövegesen"}, {"tvEdit3", "Készpénz"}, {"tvEdit5", "NemPénzbeliHozzájárulás"}}},
            {tvSZMZrt, "Zrt", {{"tvNumEdit1", "Szövegesen"}, {"tvNumEdit2", "Készpénz"}, {"tvNumEdit4", "NemPénzbeliHozzájárulás"}, {"tvNumEdit8", "Részvények"}}},
            {tvSZM1szZrt, "1szZrt", {{"tvNumEdit1", "Szövegesen"}, {"tvNumEdit2", "Készpénz"}, {"tvNumEdit4", "NemPénzbeliHozzájárulás"}}},
        };
        // One map serves all types because their figure fields never share a name. tvEdit1 is a
        // figure in the Kft, with its words in tvEdit2, but in the Zrt it holds the words of
        // tvNumEdit1.
        const QHash<QString, QString> wordsOf{{u"tvEdit1"_s, u"tvEdit2"_s}, {u"tvEdit3"_s, u"tvEdit4"_s},
                                              {u"tvEdit5"_s, u"tvEdit6"_s}, {u"tvNumEdit1"_s, u"tvEdit1"_s},
                                              {u"tvNumEdit2"_s, u"tvEdit2"_s}, {u"tvNumEdit4"_s, u"tvEdit5"_s},
                                              {u"tvNumEdit8"_s, u"tvEdit9"_s}};
        for (const auto &t : types)
            for (const auto &[figures, part] : t.Pairs) {
                // Control names are plain ASCII, so Latin-1 will do; the element names have
                // accented letters and need fromUtf8() below.
                const QString f = QString::fromLatin1(figures);
                QTest::addRow("%s %s", t.Tag, figures) << int(t.Type) << f << wordsOf.value(f) << QString::fromUtf8(part);
            }
    }
    void wordsFollowTheFigures()
    {
        QFETCH(int, type);
        QFETCH(QString, figures);
        QFETCH(QString, words);
        QFETCH(QString, path);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvSZMCapitalPanel *panel = Capital();
        QVERIFY(panel);
        auto *number = Child<TtvEdit>(panel, figures);
        auto *text = Child<TtvEdit>(panel, words);
        QVERIFY(number && text);
        TTársaságVagyona *capital = Element();
        // The last branch takes every key not named before it, so a new kind of amount in the
        // table needs its own branch, or its words would be sought under NemPénzbeliHozzájárulás.
        TtvNodeHandler *element = path == u"Szövegesen"_s ? capital->Szövegesen
                                  : path == u"Készpénz"_s ? capital->Készpénz->Szövegesen
                                  : path == u"Részvények"_s ? capital->Részvények->KibocsátásiÉrtékeSzövegesen
                                                           : capital->NemPénzbeliHozzájárulás->Szövegesen;
        QVERIFY(element);
        // The words must arrive twice, in the field beside the figure and in the model: 3000000
        // gives "hárommillió" in both.
        Type(number, u"3000000"_s);
        QCOMPARE(text->text(), u"hárommillió"_s);
        QCOMPARE(Text(element), u"hárommillió"_s);
        // An emptied figure and a zero are different cases. Clearing leaves no words at all, while
        // the "0" typed next gives "nulla", so the conversion cannot treat empty text as the
        // number 0.
        Clear(number);
        QCOMPARE(text->text(), QString());
        QCOMPARE(Text(element), QString());
        Type(number, u"0"_s);
        QCOMPARE(text->text(), u"nulla"_s);
        QCOMPARE(Text(element), u"nulla"_s);
    }

    void theKftPercentSignPrintsOnlyWithAPercentage_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Kft") << int(tvSZMKft);
        QTest::newRow("1szKft") << int(tvSZM1szKft);
    }
    void theKftPercentSignPrintsOnlyWithAPercentage()
    {
        QFETCH(int, type);
        QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
        TtvSZMCapitalPanel *panel = Capital();
        QVERIFY(panel);
        auto *percentage = Child<TtvEdit>(panel, u"tvEdit10"_s);
        auto *sign = Child<TtvLabel>(panel, u"tvLabel1"_s);
        // The sign's text, with its trailing blank, is there from the start; what changes with the
        // percentage is only whether it prints. It turns on with "25" and off again when the field
        // is cleared.
        QCOMPARE(sign->text(), u"% "_s);
        QVERIFY(!sign->Printable());
        Type(percentage, u"25"_s);
        QVERIFY(sign->Printable());
        QCOMPARE(Text(Element()->NemPénzbeliHozzájárulás->TörzstőkeSzázalék), u"25"_s);
        Clear(percentage);
        QVERIFY(!sign->Printable());
    }

    void aPartnershipKeepsTwoNonCashItems_data()
    {
        QTest::addColumn<QString>("companyType");
        QTest::addColumn<bool>("bt");
        // The text goes into CégTípus of the loaded XML, and the flag chooses the matching panel
        // class.
        QTest::newRow("Bt") << u"Betéti társaság"_s << true;
        QTest::newRow("Kkt") << u"Közkereseti társaság"_s << false;
    }
    void aPartnershipKeepsTwoNonCashItems()
    {
        QFETCH(QString, companyType);
        QFETCH(bool, bt);
        // The document is declared before the window, so at the end of the test the window and its
        // panel are destroyed first, while the model still exists.
        TtvDocument document(IXMLDocument::LoadFromXML(OneItemContract(companyType)));
        TSzerződésminta *root = OpenSZMModel(&document);
        QVERIFY(root);
        TTársaságVagyona *capital = root->ÁltalánosAdatok->TársaságVagyona;
        QVERIFY(capital);
        // The count before the panel is attached. The same list has two items after
        // AssignControls(), so the missing one is added to the model itself and not merely drawn
        // as an empty row.
        QCOMPARE(capital->NemPénzbeliHozzájárulás->Felsorolás->AlrovatCount(), 1);
        QWidget window;
        // The two branches create different classes, so one is cast to the common base to give the
        // conditional expression a type. The window is the parent and deletes the panel.
        TtvSZMCapitalPanel *panel = bt ? static_cast<TtvSZMCapitalPanel *>(new TtvSZM_tarsasag_vagyona_bt(&window))
                                       : new TtvSZM_tarsasag_vagyona_kkt(&window);
        // The panel needs its element before AssignControls() connects the controls to it.
        panel->SetNodeHandler(capital);
        panel->AssignControls();
        QVERIFY(tv::test::ShowActiveWindow(window));
        QCOMPARE(capital->NemPénzbeliHozzájárulás->Felsorolás->AlrovatCount(), 2);
        TtvRepeatStripeContainer *items = panel->Items();
        QCOMPARE(items->RowCount(), 2);
        for (TtvRepeatRowBase *row : items->RepeatStripes())
            QVERIFY(row->btnDelete()->isHidden());
        // The loaded item keeps the first place, so the one added to make up the pair comes after
        // it.
        QCOMPARE(Child<TtvMemo>(items->RepeatStripes().at(0), u"tvMemo1"_s)->toPlainText(), u"Gép"_s);
        QCOMPARE(Child<TtvEdit>(items->RepeatStripes().at(0), u"tvNumEdit1"_s)->text(), u"100000"_s);
        // The cash part's closing words differ.
        QCOMPARE(Child<TtvLabel>(panel, u"tvLabel7"_s)->text(),
                 bt ? u"forint készpénzből áll,"_s : u"forint készpénzből,"_s);
        // A third item may come and go again.
        QTest::mouseClick(items->RepeatStripes().at(1)->btnAdd(), Qt::LeftButton);
        // Polled, as the new row may come only with the event loop. The click was on the second
        // row, whose add button works while its delete button is hidden.
        QTRY_COMPARE(items->RowCount(), 3);
        QVERIFY(!items->RepeatStripes().at(0)->btnDelete()->isHidden());
        // Deleting the third row brings the list back to two, and the model's list has to shrink
        // with it.
        QTest::mouseClick(items->RepeatStripes().at(2)->btnDelete(), Qt::LeftButton);
        QTRY_COMPARE(items->RowCount(), 2);
        QCOMPARE(capital->NemPénzbeliHozzájárulás->Felsorolás->AlrovatCount(), 2);
        // Detaches the controls while the panel and the model are both still alive; after this the
        // end of the function destroys them.
        panel->UnassignControls();
    }

    void aZrtIssueAmountChoosesB()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        TtvSZMCapitalPanel *panel = Capital();
        // Confirms that the view chose the panel class of this company type, since Capital() would
        // accept any capital panel.
        QVERIFY(qobject_cast<TtvSZM_tarsasag_alaptokeje_zrt *>(panel));
        TRészvények *shares = Element()->Részvények;
        auto *atNominal = Child<TtvCheckText>(panel, u"tvCheckText9"_s);
        auto *other = Child<TtvCheckText>(panel, u"tvCheckText10"_s);
        auto *amount = Child<TtvEdit>(panel, u"tvNumEdit8"_s);
        auto *words = Child<TtvEdit>(panel, u"tvEdit9"_s);
        auto *underline = Child<QWidget>(panel, u"tvShape1"_s);
        // The numbering is shown as "b)" but stored as "b", as the check of KibocsátásiÉrtéke
        // below shows.
        QCOMPARE(other->NumberingValue(), u"b)"_s);
        QVERIFY(!underline->isVisible());
        // The amount alone has to do all of this: choose b), store its mark, write "ötszáz" into
        // the words and show the underline.
        Type(amount, u"500"_s);
        QVERIFY(other->Checked());
        QCOMPARE(Text(shares->KibocsátásiÉrtéke), u"b"_s);
        QCOMPARE(words->text(), u"ötszáz"_s);
        QVERIFY(underline->isVisible());
        // The opposite direction: a) replaces the mark "b" with its full wording and empties the
        // amount and the words, in the fields and in the model. A leftover 500 would contradict an
        // issue at nominal value.
        Click(atNominal);
        QVERIFY(atNominal->Checked());
        QVERIFY(!other->Checked());
        QCOMPARE(amount->text(), QString());
        QCOMPARE(words->text(), QString());
        QCOMPARE(Text(shares->KibocsátásiÉrtéke), u"megegyezik a részvények névértékével."_s);
        QCOMPARE(Text(shares->KibocsátásiÉrtékeÖsszeg), QString());
        QCOMPARE(Text(shares->KibocsátásiÉrtékeSzövegesen), QString());
        QVERIFY(!underline->isVisible());
        // Words typed choose b) as well.
        Type(words, u"ezer"_s);
        // No figure is typed here, so the words field must be coupled to the choice by itself and
        // not just by way of the amount.
        QVERIFY(other->Checked());
        QVERIFY(underline->isVisible());
    }

    void theSingleMemberZrtKeepsItsStoredValues()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZM1szZrt));
        TtvSZMCapitalPanel *panel = Capital();
        QVERIFY(qobject_cast<TtvSZM_tarsasag_alaptokeje_egysz_zrt *>(panel));
        TTársaságVagyona *capital = Element();
        auto *atNominal = Child<TtvCheckText>(panel, u"tvCheckText9"_s);
        auto *amount = Child<TtvEdit>(panel, u"tvNumEdit8"_s);
        Click(atNominal);
        // The control name and the element are those of the Zrt panel, yet the stored text is
        // another, so the two panels cannot take their values from one common list.
        QCOMPARE(Text(capital->Részvények->KibocsátásiÉrtéke), u"nyomdai úton történik."_s);
        Click(Child<TtvCheckText>(panel, u"tvCheckText6"_s));
        QCOMPARE(Text(capital->KönyvvizsgálóIgénybevétel), u"igénybe vettek"_s);
        // Both alternatives write into KönyvvizsgálóIgénybevétel, so the second click must replace
        // "igénybe vettek" and not add to it.
        Click(Child<TtvCheckText>(panel, u"tvCheckText5"_s));
        QCOMPARE(Text(capital->KönyvvizsgálóIgénybevétel), u"jelen alapszabály melléklete,"_s);
        // An issue amount unchooses a); a) empties it.
        Type(amount, u"5000"_s);
        // Here the single-member panel differs from the Zrt's: an amount stores no "b" but leaves
        // KibocsátásiÉrtéke empty, and the 5000 stands alone in KibocsátásiÉrtékeÖsszeg.
        QVERIFY(!atNominal->Checked());
        QCOMPARE(Text(capital->Részvények->KibocsátásiÉrtéke), QString());
        QCOMPARE(Text(capital->Részvények->KibocsátásiÉrtékeÖsszeg), u"5000"_s);
        Click(atNominal);
        QCOMPARE(amount->text(), QString());
        QCOMPARE(Text(capital->Részvények->KibocsátásiÉrtékeÖsszeg), QString());
        // The non-cash items and the remaining payment's deadline.
        TtvRepeatStripeContainer *items = panel->Items();
        QVERIFY(items);
        Type(Child<TtvEdit>(items->RepeatStripes().at(0), u"tvEdit1"_s), u"Szabadalom"_s);
        // GetAlrovat() returns a more general type, so the cast is needed to reach Megnevezés. The
        // first row must write to the first item.
        QCOMPARE(Text(dynamic_cast<TAlrovat_Hozzájárulás *>(capital->NemPénzbeliHozzájárulás->Felsorolás->GetAlrovat(0))
                          ->Megnevezés),
                 u"Szabadalom"_s);
        Type(Child<TtvEdit>(panel, u"tvEdit7"_s), u"2031.06.30"_s);
        // The deadline is stored exactly as typed, with no change of date format.
        QCOMPARE(Text(capital->FennmaradóBefizetésHatáridő), u"2031.06.30"_s);
    }

    // "(i)" and "(ii)" of the cash part choose their alternative; those of the non-cash
    // part do not.
    void theCashNumberingIsClickable()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMZrt));
        TtvSZMCapitalPanel *panel = Capital();
        QVERIFY(panel);
        TTársaságVagyona *capital = Element();
        auto *first = Child<TtvLabel>(panel, u"tvLabel28"_s);
        auto *second = Child<TtvLabel>(panel, u"tvLabel29"_s);
        QCOMPARE(first->text(), u"(i)"_s);
        QCOMPARE(second->text(), u"(ii)"_s);
        // The label is brought into view first, as the click goes to the widget as a mouse event.
        Show(first);
        QTest::mouseClick(first, Qt::LeftButton);
        // The click lands on the number, yet the check text beside it must change and write its
        // value to the model.
        QVERIFY(Child<TtvCheckText>(panel, u"tvCheckText1"_s)->Checked());
        QCOMPARE(Text(capital->Készpénz->RészvényÉrtékTípus), u"névértékének"_s);
        // "(ii)" replaces the value of "(i)", as both write to the same element. The click after
        // this one hits "(ii)" again and takes the choice back, leaving the element empty.
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(Text(capital->Készpénz->RészvényÉrtékTípus), u"kibocsátási értékének."_s);
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(Text(capital->Készpénz->RészvényÉrtékTípus), QString());
        // The same click on a number of the non-cash part must leave both the check text and the
        // model untouched.
        auto *nonCash = Child<TtvLabel>(panel, u"tvLabel30"_s);
        Show(nonCash);
        QTest::mouseClick(nonCash, Qt::LeftButton);
        QVERIFY(!Child<TtvCheckText>(panel, u"tvCheckText3"_s)->Checked());
        QCOMPARE(Text(capital->NemPénzbeliHozzájárulás->RészvényÉrtékTípus), QString());
    }

    void aPickedFirmIsTheZrtAuditor()
    {
        TtvDocument document(IXMLDocument::LoadFromXML(SAuditedZrt));
        TSzerződésminta *root = OpenSZMModel(&document);
        QVERIFY(root);
        QWidget window;
        auto *panel = new TtvSZM_tarsasag_alaptokeje_zrt(&window);
        panel->SetNodeHandler(root->ÁltalánosAdatok->TársaságVagyona);
        panel->AssignControls();
        // The answer is queued before the click, because the dialog runs inside the click and must
        // find it ready. Any other dialog is rejected, so the checks after it would fail.
        FDialogs->Answer([](QDialog &Dialog) {
            auto *picker = qobject_cast<TtvSZMFirmPicker *>(&Dialog);
            if (!picker)
                return int(QDialog::Rejected);
            // The auditor's own name is empty in the XML, so the line found is that of the firm
            // listed under KftTagokAdatai.
            picker->tvEditWithList1->SetText(LineOf(picker->RequestList().Lines, u"Számvevő Kft."_s));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(Child<QPushButton>(panel, u"Button1"_s), Qt::LeftButton);
        // Proves that the dialog really opened and used up the answer, so a later mismatch points
        // to how the choice was taken over.
        QVERIFY(FDialogs->Exhausted());
        TCégAzonosító *firm = root->ÁltalánosAdatok->TársaságVagyona->Könyvvizsgáló->Cégmutató->CégAzonosító;
        QCOMPARE(Text(firm->Név), u"Számvevő Kft."_s);
        // The loaded auditor has no Cégjegyzékszám element at all, so picking must fill in more
        // than the name: the number and the parts of the address come along.
        QCOMPARE(Text(firm->Cégjegyzékszám), u"1309111111"_s);
        QCOMPARE(Text(firm->TagoltCím->Hely), u"Szentendre"_s);
        // The panel has to show the picked firm at once, without being attached again.
        QCOMPARE(Child<TtvMemo>(panel, u"tvMemo1"_s)->toPlainText(), u"Számvevő Kft."_s);
        QCOMPARE(Child<TtvEdit>(panel, u"tvEdit8"_s)->text(), u"1309111111"_s);
        panel->UnassignControls();
    }

    void theEcDividendAdvance()
    {
        QVERIFY(FView->NewEmptyDocument(tvSZMEc));
        TtvSZMCapitalPanel *panel = Capital();
        QVERIFY(panel);
        // Both alternatives write to Osztalékelőleg->Érték, so the second click has to overwrite
        // the text of the first.
        Click(Child<TtvCheckText>(panel, u"tvCheckText1"_s));
        QCOMPARE(Text(Element()->Osztalékelőleg->Érték), u"sor kerülhet"_s);
        Click(Child<TtvCheckText>(panel, u"tvCheckText2"_s));
        QCOMPARE(Text(Element()->Osztalékelőleg->Érték), u"nem kerülhet sor."_s);
    }

    // Pictures of the seven chapters for a look by eye, when asked for.
    void pictures()
    {
        const QString dir = qEnvironmentVariable("TV_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TV_SHOT_DIR not set");
        // Counts through the enum from tvSZMKft to tvSZM1szZrt, which needs consecutive values and
        // a capital chapter for every type between them.
        for (int type = tvSZMKft; type <= tvSZM1szZrt; ++type) {
            QVERIFY(FView->NewEmptyDocument(TtvSZMType(type)));
            TtvSZMCapitalPanel *panel = Capital();
            QVERIFY(panel);
            QVERIFY(panel->grab().save(u"%1/capital-%2.png"_s.arg(dir).arg(type)));
            // Each document is closed before the next is made, so a round starts with none open.
            QVERIFY(FView->CloseDocument());
        }
    }
};

QTEST_MAIN(TestUtv4SZM_tarsasag_toke)
#include "tst_Utv4SZM_tarsasag_toke.moc"
