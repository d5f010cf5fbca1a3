// The person choice: the red frame around the radio line, the alternatives' panels made
// and freed as the choice changes, the question before entered data is cleared, and each
// kind's own errors and frames.

#include "tst_Utv4LO_CommonFixture.h"

#include "core/clients/ClientBase.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "core/model/UsrMessages.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LONTSzemelyPicker.h"
#include "founding/view/Utv4LO_CommonCegmutato.h"
#include "founding/view/Utv4LO_CommonSzemely.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include "TestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The full text of the warning, with its line breaks, because the test compares the recorded
// message exactly.
const QString SConfirmNatural =
    u"Figyelem!\r\n\r\nA természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;
// One text serves both faults, neither number given and both given, so the frame tests compare
// against it in either case.
const QString SEitherNumber =
    u"Vagy a nyilvántartási szám, vagy a cégjegyzékszám megadása kötelező. A két adat kizárja egymást."_s;

// The person of the Kft's first member: mandatory.
TSzemély *MemberPerson(TLODocument &D)
{
    // The cast is unchecked: it relies on the document having a first member and on the list
    // holding members of this type.
    return static_cast<TKFTTag *>(D.Kft->Tagok->Tag->Items(0))->SzemélyAdatok;
}

// Fills two fields of the address. The first is the same for every call, so addresses are told
// apart by the town.
void FillAddress(TTagoltCím *Address, const QString &Town)
{
    Address->TagoltCím->Irsz->SetLeafText(u"1011"_s);
    Address->TagoltCím->Hely->SetLeafText(Town);
}

// A firm whose only missing part is its numbers.
void FillFirmButNumbers(TCégmutató *F)
{
    // The seat and the representative's residence get different towns, Győr and Pécs, so that a
    // test can see which of them was kept, replaced or emptied.
    F->Elnevezés->SetLeafText(u"Minta Kft."_s);
    FillAddress(F->Székhely, u"Győr"_s);
    F->KépviseletreJogosult->Név->SetLeafText(u"Kovács Ilona"_s);
    FillAddress(F->KépviseletreJogosult->Lakcím, u"Pécs"_s);
}

// Records questions instead of showing them and gives the answers set by the test. The destructor
// takes the service out before the member is destroyed, so no pointer to it remains. Tests declare
// it first, so it outlives the panel that asks.
struct TMessages
{
    TMessages() { SetMessageService(&Service); }
    ~TMessages() { SetMessageService(nullptr); }
    TRecordingMessageService Service;
};

// Replaces the client base's document for the test's lifetime.
struct TClientBase
{
    // The present document is saved in the initializer, before the body replaces it; the
    // destructor puts it back even when a failed check leaves the test early.
    explicit TClientBase(const QString &Body) : Saved(ClientBaseDocument())
    {
        // The given records are wrapped in the root element, so a test passes just the entries it
        // needs.
        ClientBaseDocument() = IXMLDocument::LoadFromXML(u"<Ügyfelek>%1</Ügyfelek>"_s.arg(Body));
    }
    ~TClientBase() { ClientBaseDocument() = Saved; }
    IXMLDocument Saved;
};

} // namespace

// The panel is tested at 25 high with no kind chosen; the natural person's panel adds 89 and the
// firm's 246. Most expected heights and positions below are sums of these. Tests that start from
// an untouched mandatory person use the Kft's first member, the others add an element of their own
// or fill that member before binding.
class TestUtv4LO_CommonSzemely final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary home is set before the start-up, so that whatever the start-up reads or
        // writes in the home directory stays away from the user's own files.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void mandatoryEmptyPersonShowsTheFrame()
    {
        TLODocument d;
        THostedPanel<TtvLOCommonSzemely> h(MemberPerson(d));
        d.Validate();
        QCOMPARE(h.Panel->size(), QSize(666, 25));
        QVERIFY(Shown(h.Panel->shpSzemelyTipusHiba));
        QCOMPARE(h.Panel->shpSzemelyTipusHiba->Pen().color(), QColor(Qt::red));
        QCOMPARE(h.Panel->shpSzemelyTipusHiba->Pen().width(), 2);
        // The alternatives' panels are made on demand, so an unchosen one is a null pointer and
        // not a hidden widget.
        QVERIFY(!h.Panel->TermeszetesSzemelyStripe());
        QVERIFY(!h.Panel->CegmutatoStripe());
    }

    // An optional person shows the frame only once something was entered (here a loaded
    // element holding both alternatives: both panels, no button, the frame).
    void optionalPersonShowsTheFrameAfterAnEntry()
    {
        TLODocument d;
        auto *person = d.Add<TSzemély>(u"Személy"_s);
        {
            // The inner block ends the first panel before the element is filled, so the second one
            // meets the data at binding and not as a change.
            THostedPanel<TtvLOCommonSzemely> h(person);
            d.Validate();
            QVERIFY(!Shown(h.Panel->shpSzemelyTipusHiba));
        }
        // Written straight into the model, since the radio buttons allow one kind at a time and
        // could not lead to this state.
        person->TermészetesSzemély->Név->SetLeafText(u"Szabó Béla"_s);
        person->Cégmutató->Elnevezés->SetLeafText(u"Minta Kft."_s);
        THostedPanel<TtvLOCommonSzemely> h(person);
        d.Validate();
        QVERIFY(h.Panel->TermeszetesSzemelyStripe() && h.Panel->CegmutatoStripe());
        QVERIFY(!h.Panel->tvrbTermeszetesSzemely->Checked() && !h.Panel->tvrbCeg->Checked());
        QVERIFY(Shown(h.Panel->shpSzemelyTipusHiba));
        // Both panels are stacked under the radio line, the natural person first: the firm starts
        // at 25 + 89 = 114 and the whole is 360 high.
        QCOMPARE(h.Panel->height(), 25 + 89 + 246);
        QCOMPARE(h.Panel->CegmutatoStripe()->y(), 25 + 89);
    }

    // The click alone makes the kind count as chosen, although nothing has been entered in it yet:
    // its panel appears, its element becomes mandatory and the missing name is reported in place
    // of the frame around the choice.
    void choosingAKindShowsItsErrors()
    {
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        THostedPanel<TtvLOCommonSzemely> h(person);
        QTest::mouseClick(h.Panel->tvrbTermeszetesSzemely, Qt::LeftButton);
        d.Validate();
        QCOMPARE(person->SzemélyTípus(), sztTermészetesSzemély);
        TtvLOCommonTermeszetesSzemely *natural = h.Panel->TermeszetesSzemelyStripe();
        QVERIFY(Shown(natural));
        // The panel begins right under the 25 high radio line and takes the full width; the total
        // is 114.
        QCOMPARE(natural->geometry(), QRect(0, 25, 666, 89));
        QCOMPARE(h.Panel->height(), 25 + 89);
        QCOMPARE(ShownError(natural->tvmemNev), u"A természetes személy nevének megadása kötelező."_s);
        QVERIFY(!Shown(h.Panel->shpSzemelyTipusHiba));
        QVERIFY(person->TermészetesSzemély->Mandatory());
    }

    void switchingAfterANameAsksFirst()
    {
        TMessages m;
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        THostedPanel<TtvLOCommonSzemely> h(person);
        QTest::mouseClick(h.Panel->tvrbTermeszetesSzemely, Qt::LeftButton);
        // This entry is what makes the switch below ask; an empty kind is left without a question.
        TypeText(h.Panel->TermeszetesSzemelyStripe()->tvmemNev, u"Szabó Béla"_s);
        QCOMPARE(person->TermészetesSzemély->Név->NodeText(), u"Szabó Béla"_s);
        const QString typed = d.XML();

        // The answer has to be set before the click, because the question is put and answered
        // while the click is handled.
        m.Service.SetNextAnswer(idNo);
        QTest::mouseClick(h.Panel->tvrbCeg, Qt::LeftButton);
        QCOMPARE(m.Service.Messages().size(), 1);
        QCOMPARE(m.Service.Messages()[0].Text, SConfirmNatural);
        QCOMPARE(m.Service.Messages()[0].Icon, miWarning);
        // No is the default, so confirming by habit keeps the data.
        QCOMPARE(m.Service.Messages()[0].DefaultButton, int(idNo));
        // After a No the whole document must equal the text taken before the click, and the
        // buttons must go back to the kind that still holds data.
        QCOMPARE(d.XML(), typed);
        QVERIFY(h.Panel->tvrbTermeszetesSzemely->Checked());
        QVERIFY(!h.Panel->tvrbCeg->Checked());
        QVERIFY(!h.Panel->CegmutatoStripe());
        QCOMPARE(person->SzemélyTípus(), sztTermészetesSzemély);

        m.Service.SetNextAnswer(idYes);
        QTest::mouseClick(h.Panel->tvrbCeg, Qt::LeftButton);
        // The list keeps the first question, so two in all means that this click asked exactly
        // once.
        QCOMPARE(m.Service.Messages().size(), 2);
        QCOMPARE(person->TermészetesSzemély->Név->NodeText(), QString());
        // The left kind has to lose its marks along with its text; if it stayed mandatory, its
        // missing name would be reported though the firm is chosen.
        QVERIFY(!person->TermészetesSzemély->Changed());
        QVERIFY(!person->TermészetesSzemély->Mandatory());
        QVERIFY(!h.Panel->TermeszetesSzemelyStripe());
        QVERIFY(h.Panel->CegmutatoStripe());
        // With the other panel gone the firm's moves up to take its place under the radio line: 25
        // and not 114, with a height of 271.
        QCOMPARE(h.Panel->CegmutatoStripe()->y(), 25);
        QCOMPARE(h.Panel->height(), 25 + 246);
        QVERIFY(h.Panel->tvrbCeg->Checked());
        QCOMPARE(person->SzemélyTípus(), sztCégmutató);
    }

    // Nothing entered: no question.
    void switchingAnEmptyKindAsksNothing()
    {
        TMessages m;
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        THostedPanel<TtvLOCommonSzemely> h(person);
        QTest::mouseClick(h.Panel->tvrbCeg, Qt::LeftButton);
        // Leaves the firm with nothing entered. Its panel is freed and replaced at once, and the
        // recorder has to stay empty.
        QTest::mouseClick(h.Panel->tvrbTermeszetesSzemely, Qt::LeftButton);
        QVERIFY(m.Service.Messages().isEmpty());
        QVERIFY(h.Panel->TermeszetesSzemelyStripe() && !h.Panel->CegmutatoStripe());
        QCOMPARE(h.Panel->height(), 25 + 89);
        QCOMPARE(person->SzemélyTípus(), sztTermészetesSzemély);
    }

    // The frame is about the pair of numbers: it shows when both or neither are given. The error
    // at the company number's boxes is about the form of that number alone, so the two columns
    // vary independently.
    void firmNumbersFrame_data()
    {
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("boxesError");
        QTest::newRow("both") << u"12345"_s << u"0109123456"_s << true << false;
        QTest::newRow("neither") << QString() << QString() << true << false;
        QTest::newRow("registration number") << u"12345"_s << QString() << false << false;
        QTest::newRow("company number") << QString() << u"0109123456"_s << false << false;
        // One number is present, so the pair is in order and the frame is off, but the number
        // itself is wrong and the boxes report it.
        QTest::newRow("malformed company number") << QString() << u"2113123456"_s << false << true;
    }
    void firmNumbersFrame()
    {
        QFETCH(QString, registration);
        QFETCH(QString, company);
        QFETCH(bool, frame);
        QFETCH(bool, boxesError);
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        // Everything else is filled in, so an error of the firm can come from the numbers alone.
        // It is done before binding, which makes the panel open with the firm chosen.
        FillFirmButNumbers(person->Cégmutató);
        THostedPanel<TtvLOCommonSzemely> h(person);
        QVERIFY(h.Panel->tvrbCeg->Checked());
        TtvLOCommonCegmutato *firm = h.Panel->CegmutatoStripe();
        // A row with an empty text types nothing, so the control stays as binding left it instead
        // of receiving an empty entry.
        if (!registration.isEmpty())
            TypeText(firm->tvedtNyilvantartasiSzam, registration);
        if (!company.isEmpty()) {
            firm->tvfrnCegjegyzekszam->setFocus();
            QTest::keyClicks(firm->tvfrnCegjegyzekszam, company);
        }
        d.Validate();
        QCOMPARE(Shown(firm->shpNyilvantartasiCegjegyzekSzamHiba), frame);
        // The text is compared just for the rows with a frame, as the other rows have different
        // states or none.
        if (frame)
            QCOMPARE(person->Cégmutató->StateString(), SEitherNumber);
        // Turns the shown text into a yes or no, which keeps the table free of the wording.
        QCOMPARE(!ShownError(firm->tvfrnCegjegyzekszam).isEmpty(), boxesError);
    }

    void pickingAClientBaseFirmReplacesTheRepresentative()
    {
        // One firm with a company number and no registration number. Its town equals that of the
        // old seat, so the street, Fő, which the old address lacked, is what proves the seat was
        // replaced.
        TClientBase base(u"<CégAzonosító><Név>Alfa Zrt.</Név><Cégjegyzékszám>0110041234</Cégjegyzékszám>"
                         "<TagoltCím><Ország/><Irsz>9021</Irsz><Hely>Győr</Hely><Ker/><Terület>Fő</Terület>"
                         "<Jelleg>utca</Jelleg><Hsz>1</Hsz><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"
                         "</CégAzonosító>"_s);
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        FillFirmButNumbers(person->Cégmutató);
        // Together with the picked company number this would break the rule that the two exclude
        // each other, so picking has to clear it.
        person->Cégmutató->NyilvántartásiSzám->SetLeafText(u"999"_s);
        THostedPanel<TtvLOCommonSzemely> h(person);
        TtvLOCommonCegmutato *firm = h.Panel->CegmutatoStripe();
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        // Runs in place of the user while the dialog is open. The cast to a reference throws if
        // another kind of dialog appears, so a wrong one cannot be accepted unnoticed.
        dialogs.Answer([](QDialog &Dialog) {
            auto &picker = dynamic_cast<TtvLONTSzemelyPicker &>(Dialog);
            // Takes the first entry offered, which is the one firm in the base.
            picker.tvewlAdatbazis->SetText(picker.tvewlAdatbazis->Lines().value(0));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(firm->btnElnevezes, Qt::LeftButton);
        // Shows that the scripted answer was used, which means the button did open the picker;
        // otherwise the comparisons below would fail without telling why.
        QVERIFY(dialogs.Exhausted());
        TCégmutató *f = person->Cégmutató;
        QCOMPARE(f->Elnevezés->NodeText(), u"Alfa Zrt."_s);
        QCOMPARE(f->Cégjegyzékszám->NodeText(), u"0110041234"_s);
        QCOMPARE(f->NyilvántartásiSzám->NodeText(), QString());
        QCOMPARE(f->Székhely->TagoltCím->Hely->NodeText(), u"Győr"_s);
        QCOMPARE(f->Székhely->TagoltCím->Terület->NodeText(), u"Fő"_s);
        // The base knows no representative for this firm, so the old name and residence are
        // emptied rather than left beside the new firm's data.
        QCOMPARE(f->KépviseletreJogosult->Név->NodeText(), QString());
        QCOMPARE(f->KépviseletreJogosult->Lakcím->TagoltCím->Hely->NodeText(), QString());
        // The bound controls and the address lines follow.
        QCOMPARE(firm->tvmemElnevezes->toPlainText(), u"Alfa Zrt."_s);
        QVERIFY(firm->tvLOAISzekhely->tvmemAddress->toPlainText().contains(u"Győr"_s));
        QCOMPARE(firm->tvLOCommonTermeszetesSzemely->tvLOAILakcim->tvmemAddress->toPlainText(), QString());
    }

    void firmShowsTheRepresentativeCaption()
    {
        TLODocument d;
        THostedPanel<TtvLOCommonSzemely> h(MemberPerson(d));
        // The same panel type serves for a natural person and for a firm's representative; the
        // caption tells which it is, so both captions are checked.
        QTest::mouseClick(h.Panel->tvrbCeg, Qt::LeftButton);
        TtvLOCommonCegmutato *firm = h.Panel->CegmutatoStripe();
        QCOMPARE(firm->size(), QSize(666, 246));
        QCOMPARE(firm->tvlblDescription->text(), u"A nem természetes személy adatai: "_s);
        QCOMPARE(firm->tvLOCommonTermeszetesSzemely->tvlblDescription->text(), u"A képviseletre jogosult adatai: "_s);
    }

    // The chosen kind's panel follows the radio line in the tab order.
    void tabGoesFromTheRadioLineIntoTheChosenPanel()
    {
        TLODocument d;
        QWidget after;
        THostedPanel<TtvLOCommonSzemely> h(MemberPerson(d));
        // Made before the kind is chosen. Qt puts new widgets at the end of the focus chain, so
        // the natural person's panel, made later, would come after this edit unless the choice
        // moves it forward.
        auto *next = new TtvEdit(&h.Host);
        next->setGeometry(0, 300, 100, 23);
        next->show();
        QTest::mouseClick(h.Panel->tvrbTermeszetesSzemely, Qt::LeftButton);
        TtvLOCommonTermeszetesSzemely *natural = h.Panel->TermeszetesSzemelyStripe();
        QWidget *w = h.Panel->tvrbCeg;
        // Walks from the last radio button to the first widget inside the panel. The limit of six
        // steps makes a wrong order fail instead of circling, as the focus chain is a ring.
        for (int i = 0; i < 6 && !natural->isAncestorOf(w); ++i)
            w = w->nextInFocusChain();
        QVERIFY(natural->isAncestorOf(w));
        // Past the panel the chain goes on to what followed the choice.
        QWidget *last = w;
        // Keeps the last widget inside the panel found before the walk reaches the following edit
        // or comes round to the radio line.
        for (QWidget *x = w; x != next && x != h.Panel->tvrbTermeszetesSzemely; x = x->nextInFocusChain())
            if (natural->isAncestorOf(x))
                last = x;
        QWidget *beyond = last->nextInFocusChain();
        // Widgets that do not take focus by Tab also stand in the chain and are passed over, as
        // the Tab key would do.
        while (beyond != next && !(beyond->focusPolicy() & Qt::TabFocus))
            beyond = beyond->nextInFocusChain();
        QCOMPARE(beyond, static_cast<QWidget *>(next));
    }

    // Leaving a kind frees its panel; what the panel had queued (the address form opening
    // on entering the residence line) must not reach it afterwards. For the sanitizer.
    void leavingAKindWhileItsAddressOpensFreesItSafely()
    {
        // Ready to take any question the switch might ask, so that no real message box can halt
        // the test.
        TMessages m;
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        THostedPanel<TtvLOCommonSzemely> h(person);
        h.Host.activateWindow();
        // Focus events need an active window; without this wait the later setFocus calls might not
        // count as entering the line.
        QVERIFY(QTest::qWaitForWindowActive(&h.Host));
        QTest::mouseClick(h.Panel->tvrbTermeszetesSzemely, Qt::LeftButton);
        // A guarded pointer: it turns null when the panel is deleted, which is how the end of the
        // test sees the freeing.
        QPointer<TtvLOCommonTermeszetesSzemely> natural = h.Panel->TermeszetesSzemelyStripe();
        // Entering the line opens its form once the events are processed...
        natural->tvLOAILakcim->tvmemAddress->setFocus();
        QApplication::processEvents();
        // Proves first that entering the line does open the form, so that its absence at the end
        // means something.
        QVERIFY(natural->tvLOAILakcim->AddressEdit());
        h.Host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.Host));
        natural->tvmemNev->setFocus();
        QApplication::processEvents();
        // The form has to be closed again here, so that entering the line a second time queues a
        // new opening.
        QVERIFY(!natural->tvLOAILakcim->AddressEdit());
        natural->tvLOAILakcim->tvmemAddress->setFocus();
        // ...and here the switch frees it before the queued open arrives.
        h.Panel->tvrbCeg->SetChecked(true);
        // Delivers what is still queued now that the switch has been made; a call aimed at the old
        // panel would show up here.
        QApplication::processEvents();
        QVERIFY(natural.isNull());
        QVERIFY(h.Panel->CegmutatoStripe());
        // Looks through the windows of the whole application, since a form opened late would be a
        // window of its own and not be found through the panel.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TtvLOAddressEdit *>(w) || !w->isVisible());
    }

    void unassignFreesThePanelsAndKeepsTheData()
    {
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        THostedPanel<TtvLOCommonSzemely> h(person);
        QTest::mouseClick(h.Panel->tvrbTermeszetesSzemely, Qt::LeftButton);
        TypeText(h.Panel->TermeszetesSzemelyStripe()->tvmemNev, u"Szabó Béla"_s);
        // Held through the base type and guarded, so that the check after unbinding can see
        // whether the panel was deleted.
        QPointer<TtvStripe> natural = h.Panel->TermeszetesSzemelyStripe();
        h.Panel->UnassignControls();
        QVERIFY(natural.isNull());
        QCOMPARE(h.Panel->height(), 25);
        // Unbinding removes the controls and the hook but is no change of kind: the name stays in
        // the element and no data is cleared.
        QVERIFY(!person->OnQueryState());
        QCOMPARE(person->TermészetesSzemély->Név->NodeText(), u"Szabó Béla"_s);
        // Bound again, the entered kind comes back with its panel.
        h.Panel->SetNodeHandler(person);
        // The handler is set again first, as the controls are assigned from it. The kind is then
        // found from the entered name alone.
        h.Panel->AssignControls();
        QVERIFY(h.Panel->tvrbTermeszetesSzemely->Checked());
        QCOMPARE(h.Panel->TermeszetesSzemelyStripe()->tvmemNev->toPlainText(), u"Szabó Béla"_s);
    }

    // A panel freed while bound (its view going first) leaves no hook on the element and no
    // state receiver behind: the next computation reaches no freed panel. For the sanitizer.
    void panelFreedWhileBoundLeavesNothingBehind()
    {
        TLODocument d;
        TSzemély *person = MemberPerson(d);
        FillFirmButNumbers(person->Cégmutató);
        // On the heap, so that the panel can be deleted before its host and the element can be
        // used in between.
        auto *host = new THostedPanel<TtvLOCommonSzemely>(person);
        QVERIFY(host->Panel->CegmutatoStripe());
        delete host->Panel;
        // Cleared at once, so that the host does not hold the address of a deleted panel when it
        // is destroyed itself.
        host->Panel = nullptr;
        QVERIFY(!person->OnQueryState());
        // Both numbers together break the exclusion rule, so the following validation has a new
        // error state to announce; a receiver left behind would be called then.
        person->Cégmutató->NyilvántartásiSzám->SetLeafText(u"12345"_s);
        person->Cégmutató->Cégjegyzékszám->SetLeafText(u"0109123456"_s);
        d.Validate();
        // The error is computed by the element itself and does not need a panel.
        QCOMPARE(person->Cégmutató->State(), tvsError);
        delete host;
    }

private:
    // A member, so the directory lasts for all tests and is removed when the test object is
    // destroyed.
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LO_CommonSzemely)
#include "tst_Utv4LO_CommonSzemely.moc"
