/*
 * Checks the panels for members' contributions: cash parts, non-cash items, hand-over dates and
 * share counts. Two hosts set the scene: THost puts a cash panel over the first member's cash
 * part, and TContributionHost makes a whole contribution panel through the registry and binds it
 * to an element the test supplies. Each test then types or clicks, has the document recompute its
 * state, and compares element texts, messages and error frames. Binding comes before editing, and
 * several tests unbind at the end to see that nothing stays connected. The last test repeats the
 * main steps inside the full document view.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"
#include "tst_Utv4LOVezetesFixture.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/UsrMessages.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/ULOPanelRegistry.h"
#include "founding/view/Utv4LOHozzajarulas.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"
#include "founding/view/Utv4LO_CommonNumber.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <utility>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

namespace {

// A cash-part panel on a window, over the first member's cash part of a new document.
template<typename TPanel>
struct THost
{
    // The document is declared ahead of the window and so outlives it, together with the panel
    // that the window owns.
    std::unique_ptr<TFoundingFile> File;
    QWidget Window;
    TPanel *Panel = new TPanel(&Window);
    // The type is taken from the panel's own Model(), so one host serves panels whose cash
    // elements are of different classes.
    decltype(std::declval<TPanel>().Model()) Cash = nullptr;

    // Cash is filled in the body because it points into the document that the initializer list has
    // just made. Any type other than the Kft's is read as a Bt, so other forms cannot use this
    // host.
    explicit THost(TLOType Type)
        : File(NewFoundingDocument(Type))
    {
        if (Type == tlotKftTársaságiSzerződés)
            Cash = Pick(static_cast<TKFTTag *>(File->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag->Items(0))
                       ->TörzsBetét->PénzbeliVagyoniBetét);
        else
            Cash = Pick(static_cast<TBTTag *>(File->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag->Items(0))
                       ->TörzsBetét->PénzbeliVagyoniBetét);
    }
    template<typename T>
    static auto Pick(T *Element)
    {
        // The member may declare its cash part with a more general class than the panel works on.
        // The cast checks the real class and gives null when it does not fit.
        return dynamic_cast<decltype(std::declval<TPanel>().Model())>(static_cast<TtvNodeHandler *>(Element));
    }
    static QString Text(TtvNodeHandler *Element) { return Element->XMLNode().Text(); }
    // The frame as the last state query of the document left it.
    bool FrameShown() const
    {
        // The query is needed for its effect, since computing the state is what switches the
        // frame. The frame also counts as hidden until the window has been shown.
        File->LétesítőOkirat->State();
        return Panel->shpBefizetesHelyeHiba->isVisible();
    }
    bool Show()
    {
        // Element first, then the controls, and the window last, so that it appears with the panel
        // already bound.
        Panel->SetNodeHandler(Cash);
        Panel->AssignControls();
        Window.resize(900, 140);
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }
    void Type(QWidget *Edit, const QString &Text)
    {
        // Focus takes effect only in an active window, which is why Show waits for activation
        // before any typing starts.
        Edit->setFocus();
        test::TypeText(Edit, Text);
    }
};

// A contribution panel made by its class name, as a member row makes it, over Element.
template<typename TPanel>
struct TContributionHost
{
    std::unique_ptr<TFoundingFile> File;
    QWidget Window;
    // Stays null until the constructor body has got the panel from the registry; a host that
    // finished constructing has one.
    TPanel *Panel = nullptr;

    explicit TContributionHost(TLOType Type) : File(NewFoundingDocument(Type))
    {
        // The registry knows panels by bare class name, while Qt reports the namespaces too:
        // tv::founding::view::TtvLOHozzajarulasTorzsBetet is cut after the last "::" to
        // TtvLOHozzajarulasTorzsBetet.
        const QString name = QString::fromLatin1(TPanel::staticMetaObject.className()).section(u"::"_s, -1);
        TtvStripe *made = CreateLOPanel(name);
        Panel = dynamic_cast<TPanel *>(made);
        // Catches both an unknown name and a panel of another class. A constructor cannot report a
        // failed check to Qt Test, so the run is ended here.
        if (!Panel)
            qFatal("the registry does not make the panel");
        // The panel arrives without a parent; from here the window owns it and deletes it before
        // the document goes.
        Panel->setParent(&Window);
    }
    TLétesítőOkirat *Root() const { return File->LétesítőOkirat; }
    bool Show(TtvNodeHandler *Element)
    {
        Panel->SetNodeHandler(Element);
        Panel->AssignControls();
        // The height follows the panel as it is after binding, with 40 pixels to spare.
        Window.resize(700, Panel->height() + 40);
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }
    void Validate()
    {
        // Computing the state can itself invalidate it again, so the query is repeated until the
        // state holds. Eight rounds are the limit, so a state that never settles ends the loop and
        // shows up in the test's own checks.
        for (int i = 0; i < 8 && !Root()->StateValid(); ++i)
            Root()->State();
        // Lets posted events, such as pending layout or repaint work, run before a test looks at
        // the widgets.
        QApplication::processEvents();
    }
    // Static, so that inAKftMemberRow can type into a panel that a real view made, without
    // building a host.
    static void Type(QWidget *Edit, const QString &Text)
    {
        Edit->setFocus();
        test::TypeText(Edit, Text);
    }
};

// Root must belong to a Kft's document, and Index must be an existing member. The static cast
// relies on that form's members being TKFTTag objects.
TKFTTag *KftMember(TLétesítőOkirat *Root, int Index = 0)
{
    return static_cast<TKFTTag *>(Root->KftTársaságiSzerződés->Tagok->Tag->Items(Index));
}

// The first general partner of a Bt's document; as with KftMember, the caller answers for the
// document type, because nothing is checked here.
TBTTag *BtPartner(TLétesítőOkirat *Root)
{
    return static_cast<TBTTag *>(Root->BtTársaságiSzerződés->Beltagok->Tag->Items(0));
}

// The first shareholder of a Zrt's document, under the same condition on the document type.
TZRTTag *Shareholder(TLétesítőOkirat *Root)
{
    return static_cast<TZRTTag *>(Root->ZrtAlapszabály->Részvényesek->Részvényes->Items(0));
}

QString NodeText(TtvNodeHandler *Element)
{
    return Element->XMLNode().Text();
}

// Both messages are compared with StateString() as a whole, so a change in the rule's wording,
// even of one character, has to be made here too.
const QString sExclusive =
    u"A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A két eset kizárja egymást."_s;
// Expected when an item is filled in but has neither the founding tick nor a date.
const QString sWhenMissing = u"A rendelkezésre bocsátás időpontjának megadása kötelező."_s;

} // namespace

class TestUtv4LOHozzajarulas final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary home has to be in place before either start-up, so that anything they look
        // up or write under the home directory lands there. When it fails, Qt Test runs none of
        // the test functions.
        QVERIFY(test::UseTemporaryHome(FHome));
        test::StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        ShutDownEditor();
        test::ShutDownFoundingTest();
    }

    // A Kft member's cash part: an amount without a place shows the frame; the bank
    // account writes its value and hides it.
    void placeOfPayment()
    {
        THost<TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel> h(tlotKftTársaságiSzerződés);
        QVERIFY(h.Show());
        // Nothing is entered yet, so the missing place is no error; the frame depends on there
        // being an amount.
        QVERIFY(!h.FrameShown());
        QCOMPARE(h.Panel->tvrbPenzforgalmiSzamla->Caption(), u"Pénzforgalmi számla "_s);
        h.Type(h.Panel->tvLOMoneyTypePenzbeliVagyoniBetet->tvnedtOsszeg, u"500000"_s);
        QCOMPARE(h.Text(h.Cash->Összeg->Számmal), u"500000"_s);
        QVERIFY(h.FrameShown());

        QTest::mouseClick(h.Panel->tvrbPenzforgalmiSzamla, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), u"PénzforgalmiSzámla"_s);
        QVERIFY(!h.FrameShown());
        // The second button replaces the first one's value in the same element, so the place holds
        // one answer at a time.
        QTest::mouseClick(h.Panel->tvrbHaziPenztar, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), u"HáziPénztár"_s);

        // Unbound, the frame stays hidden and the buttons write nothing.
        h.Cash->BefizetésHelye->SetLeafText(QString());
        h.Panel->UnassignControls();
        QVERIFY(!h.FrameShown());
        QTest::mouseClick(h.Panel->tvrbPenzforgalmiSzamla, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), QString());
    }

    // A Bt partner's cash part binds its amount, place and hand-over date.
    void partnerCashPart()
    {
        THost<TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal> h(tlotBtTársaságiSzerződés);
        QVERIFY(h.Show());
        QVERIFY(!h.FrameShown());
        h.Type(h.Panel->tvLOMoneyTypeOsszeg->tvnedtOsszeg, u"300000"_s);
        QVERIFY(h.FrameShown());
        // The same place rule as for the Kft, on a different panel class: 300000 alone brings the
        // frame, and choosing the house cash desk hides it.
        QTest::mouseClick(h.Panel->tvrbHaziPenztar, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), u"HáziPénztár"_s);
        QVERIFY(!h.FrameShown());
        // The keys are digits only, and the element gets the date with hyphens: 20250430 is stored
        // as 2025-04-30.
        h.Type(h.Panel->tvdsRendelkezesreBocsatas, u"20250430"_s);
        QCOMPARE(h.Text(h.Cash->RendelkezésreBocsátás), u"2025-04-30"_s);
    }

    // A Zrt shareholder's cash part: the amount due by registration and the deadline.
    void shareholderCashPart()
    {
        // Set up by hand, because THost knows only the Kft's and the Bt's member lists. The
        // document is again declared before the window, so that it outlives the panel.
        auto file = NewFoundingDocument(tlotZrtAlapszabály);
        TPénzbeliVagyoniBetét *cash =
            static_cast<TZRTTag *>(file->LétesítőOkirat->ZrtAlapszabály->Részvényesek->Részvényes->Items(0))
                ->TörzsBetét->PénzbeliVagyoniBetét;
        QWidget window;
        auto *panel = new TtvLOHozzajarulasPenzbeliVagyoniBetet(&window);
        panel->SetNodeHandler(cash);
        QCOMPARE(panel->PénzbeliVagyoniBetét(), cash);
        panel->AssignControls();
        window.resize(900, 110);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // This amount is the part due by registration, a separate element from the whole cash
        // amount. The date typed later is the deadline for the remainder.
        panel->tvLOMoneyTypeBejegyzesigSzolgaltatando->tvnedtOsszeg->setFocus();
        test::TypeText(panel->tvLOMoneyTypeBejegyzesigSzolgaltatando->tvnedtOsszeg, u"250000"_s);
        QCOMPARE(cash->BejegyzésigSzolgáltatandóÖsszeg->Számmal->XMLNode().Text(), u"250000"_s);
        panel->tvdatesBefizetesHatarideje->setFocus();
        test::TypeText(panel->tvdatesBefizetesHatarideje, u"20251231"_s);
        QCOMPARE(cash->FennmaradóÖsszegBefizetésiHatáridő->XMLNode().Text(), u"2025-12-31"_s);
        panel->UnassignControls();
        // Unassigning also lets go of the element, so the accessor returns null and not the former
        // cash part.
        QVERIFY(!panel->PénzbeliVagyoniBetét());
    }

    // Each contribution panel is made by its class name and takes only its own class.
    void panelsByName()
    {
        TContributionHost<TtvLOHozzajarulasTorzsBetet> kft(tlotKftTársaságiSzerződés);
        TTörzsBetét *own = KftMember(kft.Root())->TörzsBetét;
        // The Bt document is a temporary that is destroyed at the end of this statement. The panel
        // must have refused its contribution, or it would now hold a freed element.
        kft.Panel->SetNodeHandler(BtPartner(NewFoundingDocument(tlotBtTársaságiSzerződés)->LétesítőOkirat)->TörzsBetét);
        QVERIFY(!kft.Panel->TörzsBetét());
        // A refused element must leave the panel usable: it now takes a contribution of its own
        // class.
        QVERIFY(kft.Show(own));
        QCOMPARE(kft.Panel->TörzsBetét(), own);
        QCOMPARE(kft.Panel->tvlblOsszeg->text(), u"A tag törzsbetétjének mértéke "_s);
        QCOMPARE(kft.Panel->tvLOCommonMoneyTypeTorzsbetet->MoneyType(), own->Összeg);
        QCOMPARE(kft.Panel->tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel->Model(), own->PénzbeliVagyoniBetét);
        // The container's name for its items; addingAndDeletingItems expects the same words in the
        // question asked before a filled item is deleted.
        QCOMPARE(kft.Panel->tvLORSCTorzsbetetNemPenzbeli->RSWarningNaming(), u"A nem pénzbeli vagyoni hozzájárulás"_s);
        QCOMPARE(kft.Panel->tvLORSCTorzsbetetNemPenzbeli->FirstChild(),
                 kft.Panel->tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal);
        // A new contribution already has one non-cash item, and the designed row is bound to it,
        // with no row having to be added first.
        QCOMPARE(kft.Panel->tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal->NodeHandler(),
                 own->NemPénzbeliVagyoniHozzájárulás->Items(0));
        QCOMPARE(kft.Panel->tvlblNemPenzbeli->text(), u"Nem pénzbeli vagyoni hozzájárulás "_s);
        // Everything lies on the paper's width, the rows leave room for their buttons.
        for (QWidget *w : kft.Panel->findChildren<QWidget *>())
            if (w->isVisible() && w->parentWidget() == kft.Panel)
                QVERIFY2(w->geometry().right() < 666, qPrintable(w->objectName()));

        // Unbound, nothing below stays bound.
        kft.Panel->UnassignControls();
        // One call on the outer panel has to reach the money box, the cash part and the row in the
        // container. The last check looks from the element's side, where no control may stay
        // registered.
        QVERIFY(!kft.Panel->tvLOCommonMoneyTypeTorzsbetet->MoneyType());
        QVERIFY(!kft.Panel->tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel->Model());
        QVERIFY(!kft.Panel->tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal->NodeHandler());
        QVERIFY(!own->Összeg->Számmal->XMLInputControl());
    }

    // The place of payment through a Kft member's contribution.
    void placeOfPaymentInContribution()
    {
        TContributionHost<TtvLOHozzajarulasTorzsBetet> h(tlotKftTársaságiSzerződés);
        TTörzsBetét *e = KftMember(h.Root())->TörzsBetét;
        QVERIFY(h.Show(e));
        TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *cash =
            h.Panel->tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel;
        // The starting point: an untouched cash part has no frame, so the one seen after typing
        // comes from the amount.
        h.Validate();
        QVERIFY(!cash->shpBefizetesHelyeHiba->isVisible());
        h.Type(cash->tvLOMoneyTypePenzbeliVagyoniBetet->tvnedtOsszeg, u"300000"_s);
        h.Validate();
        QVERIFY(cash->shpBefizetesHelyeHiba->isVisible());
        // Choosing the bank account fills the place, and the next round of state queries takes the
        // frame away. Here the state travels through the whole contribution, not a cash panel
        // standing alone.
        QTest::mouseClick(cash->tvrbPenzforgalmiSzamla, Qt::LeftButton);
        h.Validate();
        QCOMPARE(NodeText(e->PénzbeliVagyoniBetét->BefizetésHelye), u"PénzforgalmiSzámla"_s);
        QVERIFY(!cash->shpBefizetesHelyeHiba->isVisible());
    }

    // A Kft member with only the amount lacks the cash part or a non-cash item; a cash
    // amount settles that.
    void amountAlone()
    {
        TContributionHost<TtvLOHozzajarulasTorzsBetet> h(tlotKftTársaságiSzerződés);
        TTörzsBetét *e = KftMember(h.Root())->TörzsBetét;
        QVERIFY(h.Show(e));
        // The figure and the currency are both typed, so the amount is complete in itself. The
        // message that follows can therefore only concern the missing cash part or item.
        h.Type(h.Panel->tvLOCommonMoneyTypeTorzsbetet->tvnedtOsszeg, u"1500000"_s);
        h.Type(h.Panel->tvLOCommonMoneyTypeTorzsbetet->tvedtPenznem, u"HUF"_s);
        h.Validate();
        QCOMPARE(e->Összeg->State(), tvsOK);
        QCOMPARE(NodeText(e->Összeg->Számmal), u"1500000"_s);
        const QString missing =
            u"A pénzbeli vagyoni betét vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező."_s;
        // Reported on the contribution, while its amount is tvsOK: the rule joins two optional
        // parts, neither of which is wrong alone.
        QCOMPARE(e->StateString(), missing);
        h.Type(h.Panel->tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel->tvLOMoneyTypePenzbeliVagyoniBetet
                   ->tvnedtOsszeg,
               u"1500000"_s);
        h.Validate();
        // Checks only that this message is gone. The cash part still has no place of payment, so
        // the contribution may well report something else.
        QVERIFY(e->StateString() != missing);
    }

    // A Kft member's item: ticking "alapításkor" empties the date, typing a date unticks
    // it; both, and neither, show the frame.
    void handOverChoice()
    {
        TContributionHost<TtvLOHozzajarulasTorzsBetet> h(tlotKftTársaságiSzerződés);
        TTörzsBetét *e = KftMember(h.Root())->TörzsBetét;
        QVERIFY(h.Show(e));
        TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *row =
            h.Panel->tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal;
        // The list hands out items by a general type; a Kft's items are of the class that has the
        // hand-over choice.
        auto *item = static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(
            e->NemPénzbeliVagyoniHozzájárulás->Items(0));
        TRendelkezésreBocsátás *when = item->RendelkezésreBocsátás;
        QCOMPARE(row->tvlblRendelkezesreBocsatas->text(), u"Rendelkezésre bocsátás időpontja: "_s);
        QCOMPARE(row->tvcbAlapitaskor->Caption(), u"alapításkor"_s);
        // An untouched item of an optional run shows nothing.
        h.Validate();
        QVERIFY(!row->shpRendelkezesreBocsatasHiba->isVisible());

        // Naming the item makes it count as filled in, and from then on a hand-over time is
        // required.
        h.Type(row->tvmemTorzsbetetNemPenzbeliMegnevezes, u"Számítógép"_s);
        h.Validate();
        QCOMPARE(NodeText(item->Megnevezés), u"Számítógép"_s);
        // Neither: the frame, and the missing date is reported first.
        QVERIFY(row->shpRendelkezesreBocsatasHiba->isVisible());
        QCOMPARE(when->StateString(), sWhenMissing);

        h.Type(row->tvdsDatumig, u"20250630"_s);
        h.Validate();
        QCOMPARE(NodeText(when->Dátumig), u"2025-06-30"_s);
        QVERIFY(!row->shpRendelkezesreBocsatasHiba->isVisible());

        // Starts from a stored date of 2025-06-30. The tick writes "true" and empties the date in
        // the element and in the date box alike, so no contradiction arises.
        QTest::mouseClick(row->tvcbAlapitaskor, Qt::LeftButton);
        h.Validate();
        QCOMPARE(NodeText(when->Alapításkor), u"true"_s);
        QCOMPARE(NodeText(when->Dátumig), QString());
        QCOMPARE(row->tvdsDatumig->GetXMLValue(), QString());
        QVERIFY(!row->shpRendelkezesreBocsatasHiba->isVisible());

        // The reverse: the new date stays and the tick goes, leaving an empty element and not
        // "false".
        h.Type(row->tvdsDatumig, u"20251231"_s);
        h.Validate();
        QCOMPARE(NodeText(when->Dátumig), u"2025-12-31"_s);
        QCOMPARE(NodeText(when->Alapításkor), QString());
        QVERIFY(!row->tvcbAlapitaskor->GetChecked());

        // Both, as a loaded file may hold them: the frame and the rule's message.
        when->Alapításkor->SetLeafText(u"true"_s);
        h.Validate();
        QVERIFY(row->shpRendelkezesreBocsatasHiba->isVisible());
        QCOMPARE(when->StateString(), sExclusive);

        // Unbound, the frame goes and neither control writes.
        row->UnassignControls();
        // Hidden at once, although both values are still set. The second check shows that a later
        // state computation does not bring the frame back to an unbound row.
        QVERIFY(!row->shpRendelkezesreBocsatasHiba->isVisible());
        h.Validate();
        QVERIFY(!row->shpRendelkezesreBocsatasHiba->isVisible());
    }

    // The hand-over date by company form: a plain date for a Bt partner, none for a single
    // founder.
    void handOverByForm()
    {
        // Compares two forms whose rows look alike but differ in the hand-over inputs, each in a
        // host of its own with its own document.
        TContributionHost<TtvLOHozzajarulasVagyoniHozzajarulas> bt(tlotBtTársaságiSzerződés);
        TVagyoniHozzájárulás *partner = BtPartner(bt.Root())->TörzsBetét;
        QVERIFY(bt.Show(partner));
        TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas *row =
            bt.Panel->tvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas;
        QCOMPARE(bt.Panel->tvlblOsszeg->text(), u"A vagyoni hozzájárulás összege "_s);
        QCOMPARE(row->tvlblRendelkezesreBocsatas->text(), u"A rendelkezésre bocsátás ideje "_s);
        // A partner's row offers no founding tick, so its date has nothing to exclude and is
        // stored directly in the item.
        QVERIFY(!row->findChild<TtvCheckBox *>());
        bt.Type(row->tvdsRendelkezesreBocsatas, u"20250301"_s);
        auto *item = static_cast<TTagNemPénzbeliVagyoniHozzájárulás *>(partner->NemPénzbeliVagyoniHozzájárulás->Items(0));
        QCOMPARE(NodeText(item->RendelkezésreBocsátás), u"2025-03-01"_s);
        QCOMPARE(bt.Panel->tvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal->Model(),
                 partner->PénzbeliVagyoniBetét);

        TContributionHost<TtvLOHozzajarulasETorzsBetet> founder(tlotEgyszemélyesKftAlapítóOkirat);
        TETörzsBetét *own = founder.Root()->ESzKftAlapítóOkirat->Alapító->TörzsBetét;
        QVERIFY(founder.Show(own));
        QCOMPARE(founder.Panel->tvlblOsszeg->text(), u"A törzsbetét összege "_s);
        TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas *plain =
            founder.Panel->tvLORSLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas;
        // Compares the exact stripe class, so a derived row that brought further inputs along
        // would not pass.
        QCOMPARE(plain->ClassType(), TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::StaticStripeClass());
        // Looks for the controls by type: a date box or tick left in this row would have no
        // element to write to in a single founder's item.
        QVERIFY(!plain->findChild<TtvDateSimple *>());
        QVERIFY(!plain->findChild<TtvCheckBox *>());
        founder.Type(plain->tvLOMoneyTorzsbetetNemPenzbeliOsszeg->tvnedtOsszeg, u"200000"_s);
        QCOMPARE(NodeText(static_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(
                              own->NemPénzbeliVagyoniHozzájárulás->Items(0))
                              ->Érték->Számmal),
                 u"200000"_s);
    }

    // A new item comes below the clicked row; a lone row has no delete button; a filled
    // item is deleted only after the question naming it.
    void addingAndDeletingItems()
    {
        TRecordingMessageService messages;
        // The recorder answers the container's questions and keeps their text, so deletion can be
        // tested without a dialog waiting for a user.
        SetMessageService(&messages);
        TContributionHost<TtvLOHozzajarulasTorzsBetet> h(tlotKftTársaságiSzerződés);
        TTörzsBetét *e = KftMember(h.Root())->TörzsBetét;
        QVERIFY(h.Show(e));
        TtvLORepeatStripeContainer *container = h.Panel->tvLORSCTorzsbetetNemPenzbeli;
        TtvRepeatRowBase *first = container->RepeatStripes().at(0);
        // The delete button is missing on a lone row, so the container keeps at least one row to
        // type into.
        QVERIFY(!first->btnDelete()->isVisible());
        QVERIFY(first->btnAdd()->isVisible());
        // The height with a single row, used below to see the panel grow by one row and shrink
        // back exactly.
        const int height = h.Panel->height();

        // Filling the first item decides the outcome of the two deletions: the empty second one
        // goes unasked, this one needs an answer.
        h.Type(h.Panel->tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal->tvmemTorzsbetetNemPenzbeliMegnevezes,
               u"Gépkocsi"_s);
        QTest::mouseClick(first->btnAdd(), Qt::LeftButton);
        QCOMPARE(container->RowCount(), 2);
        // Rows and elements must change together: the click adds an item to the document as well
        // as a row, and the new row is bound to item 1.
        QCOMPARE(e->NemPénzbeliVagyoniHozzájárulás->Count(), 2);
        TtvRepeatRowBase *added = container->RepeatStripes().at(1);
        QCOMPARE(added->NodeHandler(), e->NemPénzbeliVagyoniHozzájárulás->Items(1));
        QCOMPARE(added->y(), first->y() + first->height());
        // Growth has to pass from the container up to the panel, or the added row would be cut off
        // at the bottom.
        QCOMPARE(h.Panel->height(), height + added->height());
        QVERIFY(first->btnDelete()->isVisible() && added->btnDelete()->isVisible());

        // The empty new item goes unasked.
        QTest::mouseClick(added->btnDelete(), Qt::LeftButton);
        // Lets pending events finish before the rows are counted and the heights compared.
        QApplication::processEvents();
        QCOMPARE(container->RowCount(), 1);
        QVERIFY(messages.Messages().isEmpty());
        QCOMPARE(h.Panel->height(), height);
        QVERIFY(!first->btnDelete()->isVisible());

        // A filled item, when it is not the last one.
        QTest::mouseClick(first->btnAdd(), Qt::LeftButton);
        // The answer is queued before the click, since the question is asked while the click is
        // handled. With no, both rows stay, and exactly one message has been recorded.
        messages.SetNextAnswer(idNo);
        QTest::mouseClick(first->btnDelete(), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(container->RowCount(), 2);
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY(messages.Messages().at(0).Text.contains(u"A nem pénzbeli vagyoni hozzájárulás"_s));
        // Uninstalls the recorder before it goes out of scope, as the service keeps only a pointer
        // to it.
        SetMessageService(nullptr);
    }

    // A Zrt shareholder's contribution: the plain cash part and the three share counts.
    void shareholderContribution()
    {
        TContributionHost<TtvLOHozzajarulasZrtVagyoniHozzajarulas> h(tlotZrtAlapszabály);
        TZrtVagyoniHozzájárulás *e = Shareholder(h.Root())->TörzsBetét;
        QVERIFY(h.Show(e));
        TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek *shares = h.Panel->tvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek;
        QCOMPARE(shares->Részvények(), e->Részvények);
        QCOMPARE(shares->tvlblReszvenyek->text(), u"A részvényest megillető részvények darabszáma "_s);
        // A shareholder gets the plain cash part with its registration amount and deadline, not
        // the variants with a place of payment.
        QCOMPARE(h.Panel->tvLOHozzajarulasPenzbeliVagyoniBetet->PénzbeliVagyoniBetét(), e->PénzbeliVagyoniBetét);
        QCOMPARE(h.Panel->tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal->NodeHandler(),
                 e->NemPénzbeliVagyoniHozzájárulás->Items(0));
        // The shares lie below the container and follow it when it grows.
        TtvLORepeatStripeContainer *container = h.Panel->tvLORSCNemPenzbeli;
        QCOMPARE(shares->y(), container->y() + container->height());
        QTest::mouseClick(container->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        // Compared right after the click without processing events: the shares must already have
        // moved when the click returns.
        QCOMPARE(shares->y(), container->y() + container->height());

        h.Type(shares->tvLOCNumPenzbeliVagyoniHjUtan->tvnedtSzammal, u"10"_s);
        h.Type(shares->tvLOCNumNemPenzbeliVagyoniHjUtan->tvnedtSzammal, u"5"_s);
        // 10 and 5 would make 15; 16 is typed on purpose, to show that the total is stored as
        // entered and neither corrected nor overwritten.
        h.Type(shares->tvLOCNumOsszesen->tvnedtSzammal, u"16"_s);
        QCOMPARE(NodeText(e->Részvények->PénzbeliVagyoniHozzájárulásUtán->Számmal), u"10"_s);
        QCOMPARE(NodeText(e->Részvények->NemPénzbeliVagyoniHozzájárulásUtán->Számmal), u"5"_s);
        // The counts are not summed.
        QCOMPARE(NodeText(e->Részvények->Összesen->Számmal), u"16"_s);

        h.Panel->UnassignControls();
        // Unbinding has to reach two levels down: the share panel first, then each of its three
        // number boxes.
        QVERIFY(!shares->Részvények());
        for (TtvLOCommonNumber *n :
             {shares->tvLOCNumPenzbeliVagyoniHjUtan, shares->tvLOCNumNemPenzbeliVagyoniHjUtan, shares->tvLOCNumOsszesen})
            QVERIFY(!n->Number());
        QVERIFY(!e->Részvények->Összesen->Számmal->XMLInputControl());
    }

    // A row freed while bound takes its hook along: a later state computation does not
    // reach it (under the sanitizer, a use after free).
    void rowFreedWhileBound()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TTörzsBetét *e = KftMember(file->LétesítőOkirat)->TörzsBetét;
        {
            // Made without a parent, so that the test alone decides when it dies.
            auto *row = new TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal;
            row->SetNodeHandler(e->NemPénzbeliVagyoniHozzájárulás->Items(0));
            row->AssignControls();
            // Makes sure that the row is really bound; otherwise deleting it would prove nothing.
            QVERIFY(row->ControlsAssigned());
            // Deleted without UnassignControls, so the destructor has to remove the hook from the
            // element by itself.
            delete row;
        }
        // Marks the item as changed, so that the next query has to compute its state again and
        // would call a hook left behind. A stored result would hide the mistake.
        e->NemPénzbeliVagyoniHozzájárulás->Items(0)->ChildNodeChanged();
        file->LétesítőOkirat->State();
        QVERIFY(file->LétesítőOkirat->StateValid());
    }

    // Placed narrower than designed, as a member row places it, or with its amounts in
    // the input column, every box stays inside its panel and every hint on the page.
    void fitsItsPlace_data()
    {
        QTest::addColumn<int>("width");
        // 666 is the width panelsByName also checks against; 648 is the narrower place inside a
        // member row.
        QTest::newRow("the paper's width") << 666;
        QTest::newRow("a member row's width") << 648;
    }
    void fitsItsPlace()
    {
        QFETCH(int, width);
        TContributionHost<TtvLOHozzajarulasTorzsBetet> h(tlotKftTársaságiSzerződés);
        // Narrowed before binding, so that the rows and money boxes are laid out for this width
        // from the start.
        h.Panel->resize(width, h.Panel->height());
        QVERIFY(h.Show(KftMember(h.Root())->TörzsBetét));
        // Adds a second row, so that the checks below also cover a row made at run time, which has
        // to take over the current width.
        QTest::mouseClick(h.Panel->tvLORSCTorzsbetetNemPenzbeli->RepeatStripes().at(0)->btnAdd(), Qt::LeftButton);
        QCOMPARE(h.Panel->width(), width);
        // Each control lies inside the panel holding it, down to the amounts' boxes.
        const QList<QWidget *> all = h.Panel->findChildren<QWidget *>();
        for (QWidget *w : all) {
            // Controls hidden on purpose are skipped, since their place does not matter.
            if (w->isHidden() || !w->parentWidget())
                continue;
            // right() is the last pixel inside a widget, so ending flush with the edge is allowed:
            // at x 548 with a width of 100 it is 647, still below 648.
            QVERIFY2(w->geometry().right() < w->parentWidget()->width(),
                     qPrintable(w->objectName() + u" in "_s + w->parentWidget()->objectName()));
        }
        for (TtvLOCommonMoneyType *money : h.Panel->findChildren<TtvLOCommonMoneyType *>()) {
            QVERIFY(money->tvedtPenznem->isVisibleTo(h.Panel));
            // The amount in words must end before the currency box begins, because the two share a
            // line and get closer as the panel narrows.
            QVERIFY(money->tvedtBetuvel->geometry().right() < money->tvedtPenznem->x());
        }
        for (TtvRepeatRowBase *row : h.Panel->tvLORSCTorzsbetetNemPenzbeli->RepeatStripes()) {
            QCOMPARE(row->width(), width);
            QVERIFY(row->btnAdd()->geometry().right() < width);
            // From left to right: the hint, then the add button, then the row's edge. None may
            // cover the next.
            QVERIFY(row->findChild<TtvInfo *>()->geometry().right() < row->btnAdd()->x());
        }
    }

    // In the view, inside a Kft member's row: the place of payment and the hand-over
    // choice of a non-cash item, typed and clicked.
    void inAKftMemberRow()
    {
        // The panel here is made by the view's own member row, not by a host, so this covers the
        // path from the document down to the row.
        test::TLOView v(tlotKftTársaságiSzerződés);
        const QList<TtvLOHozzajarulasTorzsBetet *> panels = v.View.findChildren<TtvLOHozzajarulasTorzsBetet *>();
        QCOMPARE(panels.size(), 2);
        TtvLOHozzajarulasTorzsBetet *panel = panels.at(0);
        TTörzsBetét *e = KftMember(v.Root())->TörzsBetét;
        // The order of the panels found is not taken for granted; the one bound to the first
        // member is chosen, as its element is compared below.
        QVERIFY(panel->TörzsBetét() == e || panels.at(1)->TörzsBetét() == e);
        if (panel->TörzsBetét() != e)
            panel = panels.at(1);

        TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *cash =
            panel->tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel;
        // Inside the long document a control may lie outside the visible part, so each one is
        // scrolled into view before it gets keys or clicks.
        v.View.ScrollInView(cash->tvLOMoneyTypePenzbeliVagyoniBetet->tvnedtOsszeg);
        TContributionHost<TtvLOHozzajarulasTorzsBetet>::Type(cash->tvLOMoneyTypePenzbeliVagyoniBetet->tvnedtOsszeg,
                                                            u"400000"_s);
        v.Validate();
        // The same sequence as in placeOfPaymentInContribution: an amount alone shows the frame,
        // and a place removes it.
        QVERIFY(cash->shpBefizetesHelyeHiba->isVisible());
        v.View.ScrollInView(cash->tvrbPenzforgalmiSzamla);
        QTest::mouseClick(cash->tvrbPenzforgalmiSzamla, Qt::LeftButton);
        v.Validate();
        QCOMPARE(NodeText(e->PénzbeliVagyoniBetét->BefizetésHelye), u"PénzforgalmiSzámla"_s);
        QVERIFY(!cash->shpBefizetesHelyeHiba->isVisible());

        TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *row =
            panel->tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal;
        TRendelkezésreBocsátás *when = static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(
                                           e->NemPénzbeliVagyoniHozzájárulás->Items(0))
                                           ->RendelkezésreBocsátás;
        v.View.ScrollInView(row->tvmemTorzsbetetNemPenzbeliMegnevezes);
        TContributionHost<TtvLOHozzajarulasTorzsBetet>::Type(row->tvmemTorzsbetetNemPenzbeliMegnevezes, u"Szerszámgép"_s);
        v.Validate();
        QVERIFY(row->shpRendelkezesreBocsatasHiba->isVisible());
        // Named, but with neither tick nor date, the item reports the missing time, with the same
        // text as outside the view.
        QCOMPARE(when->StateString(), sWhenMissing);
        v.View.ScrollInView(row->tvdsDatumig);
        TContributionHost<TtvLOHozzajarulasTorzsBetet>::Type(row->tvdsDatumig, u"20250915"_s);
        v.Validate();
        QCOMPARE(NodeText(when->Dátumig), u"2025-09-15"_s);
        QVERIFY(!row->shpRendelkezesreBocsatasHiba->isVisible());
        v.View.ScrollInView(row->tvcbAlapitaskor);
        // Ticking has to empty the date 2025-09-15 typed just before, through the view's own
        // bindings.
        QTest::mouseClick(row->tvcbAlapitaskor, Qt::LeftButton);
        v.Validate();
        QCOMPARE(NodeText(when->Alapításkor), u"true"_s);
        QCOMPARE(NodeText(when->Dátumig), QString());
        QVERIFY(!row->shpRendelkezesreBocsatasHiba->isVisible());
        // Both, as a loaded file may hold them.
        v.View.ScrollInView(row->tvdsDatumig);
        TContributionHost<TtvLOHozzajarulasTorzsBetet>::Type(row->tvdsDatumig, u"20251001"_s);
        // The order matters: typing the date clears the tick, so "true" has to be written
        // afterwards, directly into the element. The other way round only the date would remain.
        when->Alapításkor->SetLeafText(u"true"_s);
        v.Validate();
        QVERIFY(row->shpRendelkezesreBocsatasHiba->isVisible());
        QCOMPARE(when->StateString(), sExclusive);
    }

private:
    // A member and not a local of initTestCase, so the directory exists for the whole run; it is
    // removed along with the test object.
    QTemporaryDir FHome;
};

// Supplies main with a QApplication, which the widgets need. The .moc file included below holds
// the meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestUtv4LOHozzajarulas)
#include "tst_Utv4LOHozzajarulas.moc"
