/*
 * Checks the stripes that hold a person's name and address, and the take-over of a picked person
 * or firm into a contract. The tests that need data build their own TContract, bind a stripe or
 * single controls to its first member, and let a scripted answer choose an entry before the picker
 * closes. The chosen data must then appear both in the controls and in the XML nodes, while a
 * cancelled dialog leaves both as they were. Persons come from two sources, the contract and the
 * client base filled by init(), so both lists of the person picker have content.
 */
#include "contract/view/Utv4SZM_nev_cim.h"

#include "contract/view/Utv4SZMFirmPicker.h"
#include "contract/view/Utv4SZMPersonPicker.h"
#include "contract/view/Utv4SZM_Address.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "core/clients/ClientBase.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/view/Utv4TermSzemely.h"

#include "TestSupport.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// A Kft whose first member is to be replaced by a person or firm named elsewhere in it.
const QString SContract = uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><CégformátólFüggőAdatok><KftTagokAdatai>
    <Alrovat sorszám="1"><TermészetesSzemély><Személymutató><Név>Régi Név</Név>
      <Lakóhely><TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely></TagoltCím></Lakóhely></Személymutató></TermészetesSzemély>
      <Cégmutató><CégAzonosító/></Cégmutató></Alrovat>
    <Alrovat sorszám="2"><TermészetesSzemély><Személymutató><Név>Nagy Béla</Név><SzületésiHely>Szeged</SzületésiHely>
      <AnyjaNeve>Kovács Mária</AnyjaNeve><Lakóhely><TagoltCím><Irsz>6720</Irsz><Hely>Szeged</Hely><Terület>Fő</Terület>
      <Jelleg>utca</Jelleg><Hsz>1</Hsz></TagoltCím></Lakóhely></Személymutató></TermészetesSzemély></Alrovat>
    <Alrovat sorszám="3"><TermészetesSzemély><Személymutató><Név>Hans Maier</Név>
      <Lakóhely><TagoltCím><Ország>AT</Ország><Hely>Wien</Hely><Terület>Ring</Terület></TagoltCím></Lakóhely></Személymutató></TermészetesSzemély></Alrovat>
    <Alrovat sorszám="4"><Cégmutató><CégAzonosító><Cégjegyzékszám>0809000001</Cégjegyzékszám><Név>Tag Kft.</Név>
      <TagoltCím><Irsz>9021</Irsz><Hely>Győr</Hely><Terület>Baross</Terület><Jelleg>út</Jelleg><Hsz>2</Hsz></TagoltCím></CégAzonosító></Cégmutató></Alrovat>
    </KftTagokAdatai></CégformátólFüggőAdatok>
    <ÁltalánosAdatok><CégTípus>Korlátolt felelősségű társaság</CégTípus></ÁltalánosAdatok></SzerződésMinta>)"_s;

// The line of a pick list that begins with Name.
QString LineOf(const TtvPickLines &Lines, const QString &Name)
{
    for (const QString &line : Lines.Texts())
        if (line.startsWith(Name))
            return line;
    return QString();
}

// Parses SContract anew for each instance, so edits stay within one test. Document has to live as
// long as Root and the nodes reached through it are in use.
struct TContract
{
    TContract() : Document(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(SContract)))
    {
        Root = OpenSZMModel(Document.get());
    }
    TAlrovat_KftTagokAdatai *Member(int Index) const
    {
        return dynamic_cast<TAlrovat_KftTagokAdatai *>(Root->CégformátólFüggőAdatok->KftTagokAdatai->Alrovatok().at(Index));
    }
    std::unique_ptr<TtvDocument> Document;
    TSzerződésminta *Root = nullptr;
};

// The pointer to member names the address part to read, so Part(home, &TSZM_TagoltCím::Hely)
// yields the text of the Hely node. It reads the XML and not a control, which makes it a check of
// what was stored.
QString Part(TSZM_TagoltCím *Address, TtvParentedInputNH *TSZM_TagoltCím::*Part)
{
    return (Address->*Part)->XMLNode().Text();
}

} // namespace

class TestUtv4SZM_nev_cim final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before StartUp(), so that standard paths queried from then on lead to test locations
        // and not to the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
    }
    void init()
    {
        // Replaces the client base with one person before each test function, and before each data
        // row too, so the database list has a known entry.
        ClientBaseDocument() = IXMLDocument::LoadFromXML(
            u"<Ügyfelek><Személymutató><Név>Ügyfél Ödön</Név><SzületésiIdő>1980-01-02</SzületésiIdő><SzületésiHely/>"
            "<AnyjaNeve>Anya</AnyjaNeve><Lakóhely><TagoltCím><Ország/><Irsz>7621</Irsz><Hely>Pécs</Hely><Ker/><Terület/>"
            "<Jelleg/><Hsz/><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím></Lakóhely><KülföldiLakóhely/></Személymutató>"
            "</Ügyfelek>"_s);
    }
    void cleanupTestCase()
    {
        ClientBaseDocument() = IXMLDocument();
        ShutDown();
    }

    void layout()
    {
        // Neither stripe is bound or shown here; the captions and the order from top to bottom
        // must be right after construction alone.
        TtvSZM_nev_cim plain;
        QCOMPARE(plain.Button1->text(), u"Név:"_s);
        QCOMPARE(plain.tvLabel2->text(), u"Lakcím:"_s);
        QVERIFY(plain.tvSZM_Address_field1->geometry().top() > plain.tvEdit1->geometry().bottom());
        QVERIFY(plain.height() > plain.tvSZM_Address_field1->geometry().bottom());
        TtvSZM_nev_an_cim withMother;
        QCOMPARE(withMother.tvLabel3->text(), u"Anyja születési neve:"_s);
        QVERIFY(withMother.tvEdit2->geometry().top() > withMother.tvEdit1->geometry().bottom());
        QVERIFY(withMother.tvSZM_Address_field1->geometry().top() > withMother.tvEdit2->geometry().bottom());
    }

    void bindsNameAndHome()
    {
        TContract c;
        TSzemélymutató *person = c.Member(0)->TermészetesSzemély->Személymutató;
        TtvSZM_nev_an_cim stripe;
        stripe.SetNodeHandler(person);
        stripe.AssignControls();
        QCOMPARE(stripe.tvEdit1->text(), u"Régi Név"_s);
        // The same node object is expected, not merely an equal address, so edits in the address
        // field go to this person.
        QCOMPARE(stripe.tvSZM_Address_field1->TagoltCím(), person->Lakóhely->TagoltCím);
        QVERIFY(stripe.tvSZM_Address_field1->tvMemo1->toPlainText().contains(u"Budapest"_s));
        test::TypeText(stripe.tvEdit2, u"Anya Neve"_s);
        QCOMPARE(person->AnyjaNeve->XMLNode().Text(), u"Anya Neve"_s);
        // From here on the field is detached: the x typed next changes only the control, and the
        // node keeps Régi Név.
        stripe.UnassignControls();
        test::TypeText(stripe.tvEdit1, u"x"_s);
        QCOMPARE(person->Név->XMLNode().Text(), u"Régi Név"_s);
    }

    // The picker shows the birth place; the picked person's name and first address reach
    // the stripe and the XML.
    void takesOverAPickedPerson_data()
    {
        QTest::addColumn<bool>("withMother");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("mother");
        // Kovács Mária is in the picked entry, yet the plain stripe has no field for the mother's
        // name and AnyjaNeve must stay empty; only the second row expects it. Nagy Béla's address
        // has no Ország, hence the empty country.
        QTest::newRow("name and home") << false << u"Nagy Béla"_s << QString() << u"Szeged"_s << u"Fő"_s << QString();
        QTest::newRow("with the mother's name")
            << true << u"Nagy Béla"_s << QString() << u"Szeged"_s << u"Fő"_s << u"Kovács Mária"_s;
        QTest::newRow("foreign home") << false << u"Hans Maier"_s << u"AT"_s << u"Wien"_s << u"Ring"_s << QString();
    }
    void takesOverAPickedPerson()
    {
        QFETCH(bool, withMother);
        QFETCH(QString, name);
        QFETCH(QString, country);
        QFETCH(QString, town);
        QFETCH(QString, street);
        QFETCH(QString, mother);
        TContract c;
        TSzemélymutató *person = c.Member(0)->TermészetesSzemély->Személymutató;
        // Both kinds are handled through the base class; withMother alone decides the real type,
        // which is what makes the static_cast further down valid.
        std::unique_ptr<TtvSZM_nev_cim> stripe(withMother ? new TtvSZM_nev_an_cim : new TtvSZM_nev_cim);
        stripe->SetNodeHandler(person);
        stripe->AssignControls();
        stripe->show();

        TScriptedDialogService dialogs;
        // Declared after dialogs and therefore destroyed before it, so the service is still alive
        // when the guard ends.
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer([&](QDialog &Dialog) {
            auto *picker = qobject_cast<TtvSZMPersonPicker *>(&Dialog);
            if (!picker)
                return int(QDialog::Rejected);
            // QCOMPARE and QVERIFY leave a function with a plain return, which does not fit the
            // outer lambda's int result. A failed check therefore ends only this inner lambda, and
            // the dialog still closes with a result.
            [&] {
                QCOMPARE(picker->lblEL1Description->text(), u"Szerződésminta személyek:"_s);
                request::TtvTermSzemelyXSzuletesiIdoAdo *block = picker->tvTermSzemelyXSzuletesiIdoAdo1;
                QCOMPARE(block->tvLabel7->text(), u"Születési hely:"_s);
                QVERIFY(!block->tvLabel7->isHidden());
                QVERIFY(!block->tvEdit5->isHidden());
                // Both documents' persons are offered.
                QVERIFY(!LineOf(picker->DatabaseList().Lines, u"Ügyfél Ödön"_s).isEmpty());
                // A client-base person is chosen first and a contract person after it. The later
                // choice has to win: the stripe must receive name, not Ügyfél Ödön, although both
                // fields are filled when the dialog is accepted.
                picker->tvEDBPersons->SetText(LineOf(picker->DatabaseList().Lines, u"Ügyfél Ödön"_s));
                const QString line = LineOf(picker->RequestList().Lines, name);
                QVERIFY(!line.isEmpty());
                picker->tvEditWithList1->SetText(line);
                QVERIFY(picker->Button1->isEnabled());
                // Hans Maier's entry has no birth place, so the comparison applies to Nagy Béla
                // only.
                if (name == u"Nagy Béla"_s)
                    QCOMPARE(block->tvEdit5->text(), u"Szeged"_s);
                // The client-base list keeps its choice.
                QVERIFY(!picker->tvEDBPersons->text().isEmpty());
            }();
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(stripe->Button1, Qt::LeftButton);
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(dialogs.Shown, QStringList{u"Természetes személy kiválasztása"_s});
        QCOMPARE(stripe->tvEdit1->text(), name);
        QCOMPARE(person->Név->XMLNode().Text(), name);
        TSZM_TagoltCím *home = person->Lakóhely->TagoltCím;
        QCOMPARE(Part(home, &TSZM_TagoltCím::Ország), country);
        QCOMPARE(Part(home, &TSZM_TagoltCím::Hely), town);
        QCOMPARE(Part(home, &TSZM_TagoltCím::Terület), street);
        QVERIFY(stripe->tvSZM_Address_field1->tvMemo1->toPlainText().contains(town));
        // Budapest belongs to the address of Régi Név; finding it here would mean that the old
        // address was mixed with the new one.
        QVERIFY(!stripe->tvSZM_Address_field1->tvMemo1->toPlainText().contains(u"Budapest"_s));
        QCOMPARE(person->AnyjaNeve->XMLNode().Text(), mother);
        if (withMother)
            QCOMPARE(static_cast<TtvSZM_nev_an_cim *>(stripe.get())->tvEdit2->text(), mother);
        stripe->UnassignControls();
    }

    void cancellingChangesNothing()
    {
        TContract c;
        TSzemélymutató *person = c.Member(0)->TermészetesSzemély->Személymutató;
        // The whole document is kept as text, so that a change at any node would show, not just at
        // the name.
        const QString before = c.Document->XMLDocument().XML();
        TtvSZM_nev_cim stripe;
        stripe.SetNodeHandler(person);
        stripe.AssignControls();
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        // A line is chosen before the dialog is rejected, since the point is that choosing alone
        // writes nothing to the contract.
        dialogs.Answer([&](QDialog &Dialog) {
            auto *picker = qobject_cast<TtvSZMPersonPicker *>(&Dialog);
            if (picker)
                picker->tvEditWithList1->SetText(LineOf(picker->RequestList().Lines, u"Nagy Béla"_s));
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(stripe.Button1, Qt::LeftButton);
        QCOMPARE(stripe.tvEdit1->text(), u"Régi Név"_s);
        QCOMPARE(c.Document->XMLDocument().XML(), before);
        stripe.UnassignControls();
    }

    // The one take-over every row that names a firm uses.
    void firmPicked()
    {
        TContract c;
        TCégAzonosító *firm = c.Member(0)->Cégmutató->CégAzonosító;
        TtvEdit name;
        TtvEdit number;
        // The two edits are bound one by one, while the address field binds through its node
        // handler. What FirmPicked() puts into them has to reach the XML through these bindings.
        firm->Név->SetXMLInputControl(&name);
        firm->Cégjegyzékszám->SetXMLInputControl(&number);
        TtvSZM_Address_field seat;
        seat.SetNodeHandler(firm->TagoltCím);
        seat.AssignControls();

        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer([&](QDialog &Dialog) {
            auto *picker = qobject_cast<TtvSZMFirmPicker *>(&Dialog);
            if (!picker)
                return int(QDialog::Rejected);
            [&] {
                QCOMPARE(picker->lblEL1Description->text(), u"Szerződésminta személyek:"_s);
                const QString line = LineOf(picker->RequestList().Lines, u"Tag Kft."_s);
                QVERIFY(!line.isEmpty());
                picker->tvEditWithList1->SetText(line);
            }();
            return int(QDialog::Accepted);
        });
        // Counts the callback's runs: one accepted dialog must give exactly one take-over, before
        // RunSZMFirmPicker() returns.
        int picked = 0;
        RunSZMFirmPicker(&seat, [&](TtvSZMFirmPicker &Picker) {
            ++picked;
            FirmPicked(Picker, &name, &number, &seat);
        });
        QCOMPARE(picked, 1);
        QCOMPARE(name.text(), u"Tag Kft."_s);
        QCOMPARE(firm->Név->XMLNode().Text(), u"Tag Kft."_s);
        QCOMPARE(firm->Cégjegyzékszám->XMLNode().Text(), u"0809000001"_s);
        QCOMPARE(Part(firm->TagoltCím, &TSZM_TagoltCím::Hely), u"Győr"_s);
        QCOMPARE(Part(firm->TagoltCím, &TSZM_TagoltCím::Jelleg), u"út"_s);
        QVERIFY(seat.tvMemo1->toPlainText().contains(u"Győr"_s));
        seat.UnassignControls();
        // The edits are destroyed before c, which is declared first. Setting nullptr keeps the
        // nodes from holding controls that no longer exist.
        firm->Név->SetXMLInputControl(nullptr);
        firm->Cégjegyzékszám->SetXMLInputControl(nullptr);
    }
};

QTEST_MAIN(TestUtv4SZM_nev_cim)
#include "tst_Utv4SZM_nev_cim.moc"
