// The auditor in the view: the choice of its kind, the firm's panel with its responsible
// auditor, the legal-person picker, and the question before entered data goes.

#include "tst_Utv4LOVezetesFixture.h"

#include "core/clients/ClientBase.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOKonyvvizsgalo.h"
#include "founding/view/Utv4LONTSzemelyPicker.h"

#include <QPushButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Compared as a whole with the message shown, so the line breaks have to match exactly, including
// the carriage returns.
const QString SConfirmNatural =
    u"Figyelem!\r\n\r\nA természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s;

// Replaces the client base's document for the test's lifetime.
struct TClientBase
{
    // Saves the current document in the initializer list, before the body replaces it. Body holds
    // the records only; the root element is put around them here.
    explicit TClientBase(const QString &Body) : Saved(ClientBaseDocument())
    {
        ClientBaseDocument() = IXMLDocument::LoadFromXML(u"<Ügyfelek>%1</Ügyfelek>"_s.arg(Body));
    }
    // Restoring in the destructor also covers a failed check, which returns from the test function
    // at once, so the next data row or test finds the earlier client base.
    ~TClientBase() { ClientBaseDocument() = Saved; }
    IXMLDocument Saved;
};

// A Kft whose member is a firm with a representative.
void FirmMember(TLétesítőOkirat *Root)
{
    auto *member = static_cast<TKFTTag *>(Root->KftTársaságiSzerződés->Tagok->Tag->Items(0));
    // The kind is set first, then the branch belonging to it is filled. The seat is in Győr and
    // the representative lives in Sopron, so the checks can tell the two addresses apart.
    member->SzemélyAdatok->SetSzemélyTípus(sztCégmutató);
    TCégmutató *firm = member->SzemélyAdatok->Cégmutató;
    firm->Elnevezés->SetLeafText(u"Audit Partner Kft."_s);
    firm->Cégjegyzékszám->SetLeafText(u"0109123456"_s);
    firm->Székhely->TagoltCím->Hely->SetLeafText(u"Győr"_s);
    firm->KépviseletreJogosult->Név->SetLeafText(u"Bíró Éva"_s);
    firm->KépviseletreJogosult->Lakcím->TagoltCím->Hely->SetLeafText(u"Sopron"_s);
}

// Picks the line of the list that contains Text.
void PickLine(TtvEditWithList *List, const QString &Text)
{
    // Without a match the list keeps its text; with several matches the last one stays. The texts
    // passed in should therefore occur in one line only.
    for (const QString &line : List->Lines())
        if (line.contains(Text))
            List->SetText(line);
}

} // namespace

class TestUtv4LOKonyvvizsgalo final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void firmShowsItsPanel()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        auto *panel = v.Panel<TtvLOKonyvvizsgaloKonyvvizsgalo>();
        QVERIFY(panel);
        QCOMPARE(panel->size(), QSize(666, 55));
        TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *choice = panel->tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus;
        TKönyvvizsgáló *e = v.Root()->KftTársaságiSzerződés->Könyvvizsgáló;
        // Untouched: no errors shown.
        QVERIFY(!Shown(choice->shpSzemelyTipusHiba));
        QCOMPARE(ShownError(panel->tvdsMegbizatasKezdete), QString());
        // Remembered before the choice, so the shift of the date fields can be measured against
        // it.
        const int datesY = panel->tvdsMegbizatasKezdete->y();
        QTest::mouseClick(choice->tvrbCeg, Qt::LeftButton);
        v.Validate();
        TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato *firm = choice->CegmutatoStripe();
        QVERIFY(Shown(firm));
        QCOMPARE(firm->size(), QSize(666, 221));
        // The firm's stripe opens at 25, inside the panel, and pushes what is below it down by its
        // own height: the panel grows from 55 to 55 + 221 = 276, and the date fields move by the
        // same 221.
        QCOMPARE(firm->y(), 25);
        QCOMPARE(panel->height(), 55 + 221);
        QCOMPARE(panel->tvdsMegbizatasKezdete->y(), datesY + 221);
        QCOMPARE(e->SzemélyTípus(), sztCégmutató);
        // Choosing a kind makes the chapter started, so its required fields now report errors. The
        // start date, which showed none before the click, reports one too although it lies outside
        // the firm's stripe.
        QCOMPARE(ShownError(firm->tvmemElnevezes), u"A nem természetes személy elnevezésének megadása kötelező."_s);
        QCOMPARE(ShownError(firm->tvedtKamaraiNyilvantartasiSzam),
                 u"A felelős személy kamarai nyilvántartási számának megadása kötelező."_s);
        QCOMPARE(ShownError(panel->tvdsMegbizatasKezdete), u"A megbízatás kezdetének megadása kötelező."_s);
        TypeText(firm->tvedtKamaraiNyilvantartasiSzam, u"K-123"_s);
        QCOMPARE(e->Cégmutató->FelelősSzemély->KamaraiNyilvántartásiSzám->NodeText(), u"K-123"_s);
    }

    // Picked from the document, the firm brings its representative as the responsible
    // person; picked from the client base, it empties the responsible person.
    void pickingAFirm_data()
    {
        // Both rows run the same test body; the flag selects the list to pick from and the values
        // expected afterwards.
        QTest::addColumn<bool>("fromDocument");
        QTest::newRow("from the document") << true;
        QTest::newRow("from the client base") << false;
    }
    void pickingAFirm()
    {
        QFETCH(bool, fromDocument);
        // The client base is filled for both rows, so each picker has both sources. Its record has
        // a firm and a seat but no representative, which is why the responsible person ends up
        // empty in that case.
        TClientBase base(u"<CégAzonosító><Név>Könyv Zrt.</Név><Cégjegyzékszám>0110041234</Cégjegyzékszám>"
                         "<TagoltCím><Ország/><Irsz>9021</Irsz><Hely>Győr</Hely><Ker/><Terület>Fő</Terület>"
                         "<Jelleg>utca</Jelleg><Hsz>1</Hsz><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"
                         "</CégAzonosító>"_s);
        TLOView v(tlotKftTársaságiSzerződés, [](TLétesítőOkirat *Root) {
            FirmMember(Root);
            TKönyvvizsgálóCégmutató *firm = Root->KftTársaságiSzerződés->Könyvvizsgáló->Cégmutató;
            // Old values are put in beforehand, so that a name left behind would be seen, and so
            // that the chamber number has something to keep.
            firm->FelelősSzemély->Név->SetLeafText(u"Régi Név"_s);
            firm->FelelősSzemély->KamaraiNyilvántartásiSzám->SetLeafText(u"K-7"_s);
        });
        auto *panel = v.Panel<TtvLOKonyvvizsgaloKonyvvizsgalo>();
        // No radio button is clicked here: the firm's stripe must already be there because the
        // document holds firm data.
        TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato *firmPanel = panel->tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus->CegmutatoStripe();
        QVERIFY(firmPanel);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        // The flag is captured by value, and the picker is asked for one list or the other. From
        // the document the line is found by the member firm's name, from the client base by the
        // record's name.
        dialogs.Answer([fromDocument](QDialog &Dialog) {
            auto &picker = dynamic_cast<TtvLONTSzemelyPicker &>(Dialog);
            if (fromDocument)
                PickLine(picker.tvewlOkiratSzemelyek, u"Audit Partner Kft."_s);
            else
                PickLine(picker.tvewlAdatbazis, u"Könyv Zrt."_s);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(firmPanel->btnNev, Qt::LeftButton);
        QVERIFY(dialogs.Exhausted());
        v.Validate();
        TKönyvvizsgálóCégmutató *firm = v.Root()->KftTársaságiSzerződés->Könyvvizsgáló->Cégmutató;
        QCOMPARE(firm->Elnevezés->NodeText(), fromDocument ? u"Audit Partner Kft."_s : u"Könyv Zrt."_s);
        QCOMPARE(firm->Cégjegyzékszám->NodeText(), fromDocument ? u"0109123456"_s : u"0110041234"_s);
        // Both firms have their seat in Győr, so this holds for either source; the name and the
        // register number above are what tell them apart.
        QCOMPARE(firm->Székhely->TagoltCím->Hely->NodeText(), u"Győr"_s);
        QCOMPARE(firm->FelelősSzemély->Név->NodeText(), fromDocument ? u"Bíró Éva"_s : QString());
        QCOMPARE(firm->FelelősSzemély->Lakcím->TagoltCím->Hely->NodeText(), fromDocument ? u"Sopron"_s : QString());
        // The chamber number is not a part of the record.
        QCOMPARE(firm->FelelősSzemély->KamaraiNyilvántartásiSzám->NodeText(), u"K-7"_s);
        // The checks above read the model; these read the controls, which must follow the pick as
        // well. Sopron is expected in the responsible person's address exactly when the firm came
        // from the document.
        QCOMPARE(firmPanel->tvmemFelelosSzemelyNeve->toPlainText(), fromDocument ? u"Bíró Éva"_s : QString());
        QCOMPARE(firmPanel->tvLOAIFelelosSzemelyCime->tvmemAddress->toPlainText().contains(u"Sopron"_s), fromDocument);
        QVERIFY(firmPanel->tvLOAISzekhely->tvmemAddress->toPlainText().contains(u"Győr"_s));
    }

    // Leaving a filled-in natural person asks first.
    void leavingAFilledPersonAsks()
    {
        TLOMessages m;
        TLOView v(tlotZrtAlapszabály, [](TLétesítőOkirat *Root) {
            // The chamber number alone is filled in, and that one value is enough for the question
            // to be asked.
            Root->ZrtAlapszabály->Könyvvizsgáló->TermészetesSzemély->KamaraiNyilvántartásiSzám->SetLeafText(u"K-9"_s);
        });
        auto *panel = v.Panel<TtvLOKonyvvizsgaloKonyvvizsgalo>();
        TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *choice = panel->tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus;
        QVERIFY(choice->tvrbTermeszetesSzemely->Checked());
        TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely *person = choice->TermeszetesSzemelyStripe();
        // Compared by order, not by fixed numbers: the chamber number lies below the address
        // whatever height that has, and the stripe is tall enough to hold it.
        QVERIFY(person->tvedtKamaraiNyilvantartasiSzam->y() >= person->tvLOAILakcim->y() + person->tvLOAILakcim->height());
        QVERIFY(person->height() >= person->tvedtKamaraiNyilvantartasiSzam->y() + person->tvedtKamaraiNyilvantartasiSzam->height());
        QCOMPARE(person->tvedtKamaraiNyilvantartasiSzam->text(), u"K-9"_s);
        // The answer must be set before the click, because the question is asked while the click
        // is handled.
        m.Service.SetNextAnswer(idNo);
        QTest::mouseClick(choice->tvrbCeg, Qt::LeftButton);
        QCOMPARE(m.Texts(), QStringList{SConfirmNatural});
        // After a No the natural person's stripe is still there and no firm's stripe was made,
        // even though the firm's button was clicked.
        QVERIFY(choice->TermeszetesSzemelyStripe() && !choice->CegmutatoStripe());
        m.Service.SetNextAnswer(idYes);
        QTest::mouseClick(choice->tvrbCeg, Qt::LeftButton);
        v.Validate();
        TKönyvvizsgáló *e = v.Root()->ZrtAlapszabály->Könyvvizsgáló;
        // After a Yes the data of the kind left behind is emptied in the model, not merely hidden,
        // and the stripes change places: the accessor of the kind not chosen returns null.
        QCOMPARE(e->TermészetesSzemély->KamaraiNyilvántartásiSzám->NodeText(), QString());
        QVERIFY(!choice->TermeszetesSzemelyStripe() && choice->CegmutatoStripe());
        QCOMPARE(e->SzemélyTípus(), sztCégmutató);
    }

private:
    // A member of the test object, so the directory lasts through every test and the shutdown, and
    // is removed when the object is destroyed.
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOKonyvvizsgalo)
#include "tst_Utv4LOKonyvvizsgalo.moc"
