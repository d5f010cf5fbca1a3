/*
 * Drives the capital, share and expert valuation panels by clicks and typing, then compares the
 * XML elements behind them with what the panels show. Several tests open a whole document in a
 * TLOView, some after a function has filled it, and call Validate() before they read states. Two
 * tests place a single panel in a bare window instead and bind it by hand, SetNodeHandler() first
 * and AssignControls() second. ValuationOf() and ValuationPanel() hide where the two Zrt forms
 * keep their valuation. Answers to questions and dialogs must be set before the click that raises
 * them.
 */
#include "tst_Utv4LOVezetesFixture.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "core/model/Utv4XMLGenerator.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLToke.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOHozzajarulas.h"
#include "founding/view/Utv4LOSzakerto.h"
#include "founding/view/Utv4LOToke.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"
#include "founding/view/Utv4LO_CommonNumber.h"

#include <QPushButton>
#include <QToolButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

// Lets ZrtTypes() keep the document type in a column of a test table.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

const QString SConfirmNatural =
    u"Figyelem!\r\n\r\nA természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;
// The state text expected of a valuation in which the expert person and the expert firm are both
// filled.
const QString SEither = u"Vagy a természetes, vagy a nem természetes személy választandó."_s;

// The valuation of a Zrt's or a single-member Zrt's non-cash contributions.
TNemPénzbeliVagyoniHozzájárulásÉrtékelése *ValuationOf(TLétesítőOkirat *Root)
{
    // The document element that exists decides. A Zrt keeps the valuation under its non-cash
    // contribution, a single-member Zrt directly under its capital. Any other root falls through
    // to the second case, so call this only for these two forms.
    if (Root->ZrtAlapszabály)
        return Root->ZrtAlapszabály->AlapTőke->NemPénzbeliVagyoniHozzájárulás->Értékelése;
    return Root->EgyszemélyesZrtAlapszabály->AlapTőke->Értékelés;
}

// The counterpart of ValuationOf() on the view's side: it reaches the same valuation panel through
// the capital panel of either form. Returns null for a document that has neither.
TtvLOTokeNemPenzbeliVagyoniHozzajarulasE *ValuationPanel(TLOView &View)
{
    if (auto *p = View.Panel<TtvLOTokeAlaptoke>())
        return p->tvLOTokeZrtNemPenzbeliVagyoniHozzajarulas->tvLOTokeNemPenzbeliVagyoniHozzajarulasE;
    if (auto *p = View.Panel<TtvLOTokeEZRTAlaptoke>())
        return p->tvLOTokeNemPenzbeliVagyoniHozzajarulasE;
    return nullptr;
}

// A valid address of a structured address element.
void FillAddress(TTagoltCím *Address, const QString &Place)
{
    // The fields sit on the inner structured address, one level below the element passed in. Only
    // the place varies, so tests can tell addresses apart by it.
    TTCTagoltCím *a = Address->TagoltCím;
    a->Irsz->SetLeafText(u"9400"_s);
    a->Hely->SetLeafText(Place);
    a->Terület->SetLeafText(u"Fő"_s);
    a->Jelleg->SetLeafText(u"utca"_s);
    a->Hsz->SetLeafText(u"1"_s);
}

// An expert person and an expert firm, each complete.
void FillBothExperts(TLétesítőOkirat *Root)
{
    // Both halves must be complete, because valuationWithBoth() expects each to be tvsOK and the
    // only complaint to be that there are two of them. The function is handed to TLOView as it
    // stands, so its signature has to fit there.
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *e = ValuationOf(Root);
    e->TermészetesSzemély->Név->SetLeafText(u"Szakértő Sára"_s);
    FillAddress(e->TermészetesSzemély->Lakcím, u"Sopron"_s);
    e->Cégmutató->Elnevezés->SetLeafText(u"Érték Kft."_s);
    e->Cégmutató->Cégjegyzékszám->SetLeafText(u"0809123456"_s);
    FillAddress(e->Cégmutató->Székhely, u"Győr"_s);
    e->Cégmutató->FelelősSzemély->Név->SetLeafText(u"Bíró Éva"_s);
    e->Cégmutató->FelelősSzemély->KamaraiNyilvántartásiSzám->SetLeafText(u"K-7"_s);
    FillAddress(e->Cégmutató->FelelősSzemély->Lakcím, u"Győr"_s);
}

void ZrtTypes()
{
    QTest::addColumn<TLOType>("type");
    QTest::newRow("Zrt") << tlotZrtAlapszabály;
    QTest::newRow("single-member Zrt") << tlotEgyszemélyesZrtAlapszabály;
}

// Gives the box the focus before typing. It does not clear the box, so a test that types into one
// twice calls clear() in between.
void Type(QWidget *Edit, const QString &Text)
{
    Edit->setFocus();
    TypeText(Edit, Text);
}

QString NodeText(TtvNodeHandler *Element)
{
    return Element->XMLNode().Text();
}

} // namespace

class TestUtv4LOToke final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        // Shuts down in the reverse order of initTestCase(): the editor was started last and goes
        // first.
        ShutDownEditor();
        ShutDownFoundingTest();
    }

    // Choosing how the shares are produced writes its value and takes the frame away.
    void shareProduction_data() { ZrtTypes(); }
    void shareProduction()
    {
        QFETCH(TLOType, type);
        TLOView v(type);
        // Serves both forms, since the single-member Zrt's share panel derives from this class, as
        // the cast further down shows.
        auto *panel = v.Panel<TtvLOTokeReszveny>();
        QVERIFY(panel);
        QCOMPARE(panel->tvrbNyomdaiUton->Caption(), u"nyomdai úton történik"_s);
        // A new document has no production chosen yet, so the error frame has to be there before
        // the first click.
        QVERIFY(Shown(panel->shpEloallitasaHiba));
        QTest::mouseClick(panel->tvrbNyomdaiUton, Qt::LeftButton);
        v.Validate();
        TRészvény *shares = panel->Részvény();
        QCOMPARE(NodeText(shares->Előállítása), u"Nyomdai"_s);
        QVERIFY(!Shown(panel->shpEloallitasaHiba));
        // The second choice must replace the first value in the same element, and the frame must
        // stay away.
        QTest::mouseClick(panel->tvrbDematerializaltModon, Qt::LeftButton);
        v.Validate();
        QCOMPARE(NodeText(shares->Előállítása), u"Dematerializált"_s);
        QVERIFY(!Shown(panel->shpEloallitasaHiba));
        Type(panel->tvLOCNumDarabszam->tvnedtSzammal, u"100"_s);
        QCOMPARE(NodeText(shares->Darabszám->Számmal), u"100"_s);
        // Only the single-member Zrt's panel has this extra count; for the Zrt the cast gives null
        // and the block is skipped.
        if (auto *single = dynamic_cast<TtvLOTokeEZRTReszveny *>(panel)) {
            Type(single->tvLOCNumNemPenzbeliVagyoniHjUtan->tvnedtSzammal, u"40"_s);
            QCOMPARE(NodeText(single->EZRTRészvény()->NemPénzbeliVagyoniHozzájárulásUtán->Számmal), u"40"_s);
        }
    }

    // A loaded production outside the two values shows the frame.
    void wrongProduction()
    {
        // The value is set before the view binds to the document, as if it came from a file.
        // "Nyomtatott" is neither "Nyomdai" nor "Dematerializált", so no radio button may claim
        // it.
        TLOView v(tlotZrtAlapszabály,
                  [](TLétesítőOkirat *Root) { Root->ZrtAlapszabály->Részvény->Előállítása->SetLeafText(u"Nyomtatott"_s); });
        auto *panel = v.Panel<TtvLOTokeReszveny>();
        QVERIFY(Shown(panel->shpEloallitasaHiba));
        QVERIFY(!panel->tvrbNyomdaiUton->Checked() && !panel->tvrbDematerializaltModon->Checked());
        QCOMPARE(panel->Részvény()->Előállítása->StateString(), u"Hibás XML érték. Node: Előállítása"_s);
    }

    // The registered capital: the non-cash part's element is handed over with the
    // panel's, the amounts' when it binds.
    void registeredCapital()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TTörzsTőke *capital = file->LétesítőOkirat->KftTársaságiSzerződés->TörzsTőke;
        QWidget window;
        // The window owns the panel through Qt's parent relation, so nothing has to delete it.
        auto *panel = new TtvLOTokeTorzstoke(&window);
        panel->SetNodeHandler(capital);
        QCOMPARE(panel->tvLOTokeNemPenzbeliVagyoniHozzajarulas->NodeHandler(), capital->NemPénzbeliVagyoniHozzájárulás);
        // Still null between the two binding steps: SetNodeHandler() hands on the non-cash element
        // only, and the amounts wait for AssignControls().
        QVERIFY(!panel->tvLOMoneyTypeTorzstoke->MoneyType());
        panel->AssignControls();
        QCOMPARE(panel->tvLOMoneyTypeTorzstoke->MoneyType(), capital->Összeg);
        QCOMPARE(panel->tvLOMoneyTypePenzbeliVagyoniBetet->MoneyType(), capital->PénzbeliVagyoniBetétÖsszege);
        QCOMPARE(panel->tvLOTokeNemPenzbeliVagyoniHozzajarulas->tvLOMoneyTypeOsszege->MoneyType(),
                 capital->NemPénzbeliVagyoniHozzájárulás->Összege);
        window.resize(700, panel->height());
        // Typing needs an active window, and this test has no TLOView to provide one.
        QVERIFY(ShowActiveWindow(window));

        Type(panel->tvLOMoneyTypeTorzstoke->tvnedtOsszeg, u"3000000"_s);
        Type(panel->tvLOMoneyTypeTorzstoke->tvedtPenznem, u"HUF"_s);
        // Called for its effect, with the result ignored: the document is evaluated anew so that
        // StateString() reflects what was just typed.
        file->LétesítőOkirat->State();
        // Expected while only the total of 3000000 HUF is given, because the total has to be
        // backed by a cash or a non-cash part.
        const QString missing = u"A pénzbeli vagyoni betét vagy a nem pénzbeli vagyoni hozzájárulás megadása kötelező."_s;
        QCOMPARE(capital->StateString(), missing);
        Type(panel->tvLOMoneyTypePenzbeliVagyoniBetet->tvnedtOsszeg, u"3000000"_s);
        file->LétesítőOkirat->State();
        // Checks only that this complaint is gone. The cash amount has no currency yet, so the
        // capital need not be valid.
        QVERIFY(capital->StateString() != missing);

        // The percentage takes a decimal comma, at most two decimals and five characters.
        TtvNumEdit *share = panel->tvLOTokeNemPenzbeliVagyoniHozzajarulas->tvneAranya;
        Type(share, u"12,345"_s);
        QCOMPARE(share->text(), u"12,34"_s);
        QCOMPARE(NodeText(capital->NemPénzbeliVagyoniHozzájárulás->Aránya), u"12.34"_s);
        // Starts the length check from an empty box: of "123456" the first five characters stay
        // and the sixth is refused.
        share->clear();
        Type(share, u"123456"_s);
        QCOMPARE(share->text(), u"12345"_s);

        panel->UnassignControls();
        QVERIFY(!panel->tvLOMoneyTypeTorzstoke->MoneyType());
        QVERIFY(!panel->tvLOTokeNemPenzbeliVagyoniHozzajarulas->NemPénzbeliVagyoniHozzájárulás());
        // The release has to work on both sides: the panel forgets the amount, and the amount's
        // element no longer names an input control.
        QVERIFY(!capital->Összeg->Számmal->XMLInputControl());
    }

    // The assets of a Bt and the sole proprietorship's capital with its non-cash items.
    void assetsAndSoleCapital()
    {
        TLOView bt(tlotBtTársaságiSzerződés);
        auto *assets = bt.Panel<TtvLOTokeVagyon>();
        QVERIFY(assets);
        Type(assets->tvLOCMTNemPenzbeliVagyoniHozzajarulas->tvnedtOsszeg, u"250000"_s);
        QCOMPARE(NodeText(assets->Vagyon()->NemPénzbeliVagyoniHozzájárulás->Számmal), u"250000"_s);

        TLOView ec(tlotEgyéniCégAlapítóOkirat);
        auto *capital = ec.Panel<TtvLOTokeECToke>();
        QVERIFY(capital);
        TtvLORepeatStripeContainer *container = capital->tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas;
        QCOMPARE(container->RSWarningNaming(), u"A nem pénzbeli vagyoni hozzájárulás"_s);
        // The first non-cash item uses the row the panel already has as a member; further rows
        // come from the container.
        QCOMPARE(container->FirstChild(), capital->tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas);
        Type(capital->tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas->tvmemTorzsbetetNemPenzbeliMegnevezes,
             u"Műhely"_s);
        QTest::mouseClick(container->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        ec.Validate();
        TECTőke *e = capital->ECTőke();
        QCOMPARE(e->NemPénzbeliVagyoniHozzájárulás->Count(), 2);
        // The typed name must still be in item 0 after adding, so the new item goes behind the
        // first one.
        QCOMPARE(NodeText(static_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(
                              e->NemPénzbeliVagyoniHozzájárulás->Items(0))->Megnevezés),
                 u"Műhely"_s);
        // The capital panel must reach at least to the container's lower edge, or the second item
        // would be cut off.
        QVERIFY(capital->height() >= container->y() + container->height());
    }

    // A file whose valuation holds an expert person shows that panel, chosen.
    void valuationWithPerson_data() { ZrtTypes(); }
    void valuationWithPerson()
    {
        QFETCH(TLOType, type);
        TLOView v(type, [](TLétesítőOkirat *Root) {
            ValuationOf(Root)->TermészetesSzemély->Név->SetLeafText(u"Szakértő Sára"_s);
        });
        TtvLOTokeNemPenzbeliVagyoniHozzajarulasE *panel = ValuationPanel(v);
        QVERIFY(panel);
        QCOMPARE(panel->tvlblErtekeles->text(), u"A nem pénzbeli vagyoni hozzájárulás értékelése "_s);
        TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely *person = panel->TermeszetesSzemelyStripe();
        QVERIFY(Shown(person));
        QVERIFY(!panel->CegmutatoStripe());
        QVERIFY(panel->tvrbTermeszetesSzemely->Checked());
        QVERIFY(!panel->tvrbCeg->Checked());
        QVERIFY(!Shown(panel->shpSzemelyTipusHiba));
        QCOMPARE(person->tvmemNev->toPlainText(), u"Szakértő Sára"_s);
        // The kind of person follows from the content: the function above filled in a name and set
        // no type.
        QCOMPARE(ValuationOf(v.Root())->SzemélyTípus(), sztTermészetesSzemély);
        // Below the radio line, and the panel holds it.
        QCOMPARE(person->y(), panel->pnlSzemelyTipus->y() + panel->pnlSzemelyTipus->height());
        QCOMPARE(panel->height(), person->y() + person->height());
        // The single-member Zrt's cash part keeps its own height, and nothing lies under it.
        if (auto *capital = v.Panel<TtvLOTokeEZRTAlaptoke>()) {
            // A fresh panel without a parent serves as a ruler for the designed height, so the
            // test holds no pixel count that would go stale with the design.
            TtvLOHozzajarulasPenzbeliVagyoniBetet designed;
            QCOMPARE(capital->tvLOPenzbeliVagyoniHozzajarulas->height(), designed.height());
            // The caption of the non-cash part starts 4 pixels below the cash panel.
            QCOMPARE(capital->tvlblNemPenzbeli->y(),
                     capital->tvLOPenzbeliVagyoniHozzajarulas->y() + capital->tvLOPenzbeliVagyoniHozzajarulas->height() + 4);
            v.View.ScrollInView(person->tvedtKamaraiNyilvantartasiSzam);
        }
        Type(person->tvedtKamaraiNyilvantartasiSzam, u"SZ-12"_s);
        QCOMPARE(NodeText(ValuationOf(v.Root())->TermészetesSzemély->KamaraiNyilvántartásiSzám), u"SZ-12"_s);
    }

    // With both an expert person and a firm, both panels show and neither is chosen.
    void valuationWithBoth()
    {
        TLOView v(tlotEgyszemélyesZrtAlapszabály, FillBothExperts);
        TtvLOTokeNemPenzbeliVagyoniHozzajarulasE *panel = ValuationPanel(v);
        // Each expert must be valid by itself; otherwise the frame below could come from an
        // incomplete address and not from having two experts.
        QCOMPARE(ValuationOf(v.Root())->TermészetesSzemély->State(), tvsOK);
        QCOMPARE(ValuationOf(v.Root())->Cégmutató->State(), tvsOK);
        QVERIFY(Shown(panel->TermeszetesSzemelyStripe()));
        QVERIFY(Shown(panel->CegmutatoStripe()));
        QVERIFY(!panel->tvrbTermeszetesSzemely->Checked() && !panel->tvrbCeg->Checked());
        QVERIFY(Shown(panel->shpSzemelyTipusHiba));
        QCOMPARE(ValuationOf(v.Root())->StateString(), SEither);
        // With both panels shown, the firm's starts exactly where the person's ends.
        QCOMPARE(panel->CegmutatoStripe()->y(),
                 panel->TermeszetesSzemelyStripe()->y() + panel->TermeszetesSzemelyStripe()->height());
        TtvLOKonyvvizsgaloSzakertoCegmutato *firm = panel->CegmutatoStripe();
        TSzakértőCégmutató *e = ValuationOf(v.Root())->Cégmutató;
        QCOMPARE(firm->tvmemElnevezes->toPlainText(), u"Érték Kft."_s);
        QCOMPARE(firm->tvLOAISzekhely->NodeHandler(), e->Székhely->TagoltCím);
        QCOMPARE(firm->tvLOAIFelelosSzemelyCime->NodeHandler(), e->FelelősSzemély->Lakcím->TagoltCím);
        QVERIFY(firm->tvLOAISzekhely->tvmemAddress->toPlainText().contains(u"Győr"_s));
        QCOMPARE(firm->tvedtKamaraiNyilvantartasiSzam->text(), u"K-7"_s);
        // Unbinding the firm's panel has to release the two address inputs nested in it as well.
        firm->UnassignControls();
        QVERIFY(!firm->tvLOAISzekhely->NodeHandler());
        QVERIFY(!firm->tvLOAIFelelosSzemelyCime->NodeHandler());
    }

    // Leaving a filled person for the firm asks first; an empty person goes unasked.
    void leavingThePerson()
    {
        TLOMessages m;
        TLOView v(tlotEgyszemélyesZrtAlapszabály, [](TLétesítőOkirat *Root) {
            ValuationOf(Root)->TermészetesSzemély->Név->SetLeafText(u"Szakértő Sára"_s);
        });
        TtvLOTokeNemPenzbeliVagyoniHozzajarulasE *panel = ValuationPanel(v);
        TtvLOTokeEZRTAlaptoke *capital = v.Panel<TtvLOTokeEZRTAlaptoke>();
        TNemPénzbeliVagyoniHozzájárulásÉrtékelése *e = ValuationOf(v.Root());
        // Taken while the person's panel is shown, for the height comparison after the switch.
        const int height = capital->height();
        const int personHeight = panel->TermeszetesSzemelyStripe()->height();

        m.Service.SetNextAnswer(idNo);
        QTest::mouseClick(panel->tvrbCeg, Qt::LeftButton);
        v.Validate();
        QCOMPARE(m.Texts(), QStringList{SConfirmNatural});
        QVERIFY(panel->TermeszetesSzemelyStripe() && !panel->CegmutatoStripe());
        // The click on the firm's button must be undone after No: the person is chosen again and
        // its name is kept.
        QVERIFY(panel->tvrbTermeszetesSzemely->Checked() && !panel->tvrbCeg->Checked());
        QCOMPARE(NodeText(e->TermészetesSzemély->Név), u"Szakértő Sára"_s);

        m.Service.SetNextAnswer(idYes);
        QTest::mouseClick(panel->tvrbCeg, Qt::LeftButton);
        v.Validate();
        QCOMPARE(m.Texts().size(), 2);
        // Yes empties the person's element in the XML too; removing the panel alone would leave
        // the name in the document.
        QCOMPARE(NodeText(e->TermészetesSzemély->Név), QString());
        QVERIFY(!panel->TermeszetesSzemelyStripe());
        TtvLOKonyvvizsgaloSzakertoCegmutato *firm = panel->CegmutatoStripe();
        QVERIFY(Shown(firm));
        QCOMPARE(firm->tvmemElnevezes->toPlainText(), QString());
        QCOMPARE(e->SzemélyTípus(), sztCégmutató);
        QVERIFY(panel->tvrbCeg->Checked());
        // The chapter took the firm's height in place of the person's.
        QCOMPARE(capital->height(), height - personHeight + firm->height());

        // Back to an empty person: nothing to lose, nothing asked.
        m.Service.Clear();
        QTest::mouseClick(panel->tvrbTermeszetesSzemely, Qt::LeftButton);
        v.Validate();
        QVERIFY(m.Texts().isEmpty());
        QVERIFY(panel->TermeszetesSzemelyStripe() && !panel->CegmutatoStripe());
        QTest::mouseClick(panel->tvrbCeg, Qt::LeftButton);
        v.Validate();
        QVERIFY(m.Texts().isEmpty());
        QVERIFY(!panel->TermeszetesSzemelyStripe() && panel->CegmutatoStripe());
    }

    // The firm's pickers look for the document: outside one, the buttons do nothing.
    void firmPickerOutsideADocument()
    {
        // A bare XML document with a foreign root stands in for the surroundings: the firm element
        // is real, but no founding document lies above it for the pickers to find.
        IXMLDocument xml = IXMLDocument::Create(u"1.0"_s);
        ActivateXMLDocument(xml);
        TtvDocument document(xml);
        TtvNodeHandler *root = document.RegisterNode(xml.AddChild(u"Idegen"_s));
        int index = 0;
        auto *firm = Create<TSzakértőCégmutató>(root, u"Cégmutató"_s, index);
        QWidget window;
        auto *panel = new TtvLOKonyvvizsgaloSzakertoCegmutato(&window);
        panel->SetNodeHandler(firm);
        panel->AssignControls();
        QVERIFY(ShowActiveWindow(window));
        // A dialog run would find no answer and raise.
        TScriptedDialogService dialogs;
        // The scripted service is in place for the rest of the test, and no answer is prepared, so
        // an opened dialog cannot pass unnoticed.
        TDialogServiceGuard guard(dialogs);
        QTest::mouseClick(panel->btnNev, Qt::LeftButton);
        QTest::mouseClick(panel->btnFelelosSzemelyNeve, Qt::LeftButton);
        QVERIFY(dialogs.Shown.isEmpty());
        QCOMPARE(NodeText(firm->Elnevezés), QString());
        panel->UnassignControls();
        QVERIFY(!panel->SzakértőCégmutató());
    }

    // Inside a document the firm picker copies the chosen firm into the expert firm.
    void firmPickerInADocument()
    {
        // Naming the firm is enough to make the valuation panel open with the firm's stripe, which
        // the test then takes from it.
        TLOView v(tlotEgyszemélyesZrtAlapszabály, [](TLétesítőOkirat *Root) {
            ValuationOf(Root)->Cégmutató->Elnevezés->SetLeafText(u"Érték Kft."_s);
        });
        TtvLOKonyvvizsgaloSzakertoCegmutato *firm = ValuationPanel(v)->CegmutatoStripe();
        QVERIFY(firm);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        // The dialog is cancelled, so the firm's name has to stay as it was loaded.
        dialogs.Answer([](QDialog &) { return int(QDialog::Rejected); });
        QTest::mouseClick(firm->btnNev, Qt::LeftButton);
        // The prepared answer must be used up, which proves that the button did open a dialog; the
        // next line allows no second one.
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(dialogs.Shown.size(), 1);
        QCOMPARE(NodeText(ValuationOf(v.Root())->Cégmutató->Elnevezés), u"Érték Kft."_s);
    }

private:
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOToke)
#include "tst_Utv4LOToke.moc"
