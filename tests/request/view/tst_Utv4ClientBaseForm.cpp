/*
 * Drives the client dialogs through adding, editing and deleting, and compares the client base in
 * memory with the enciphered file on disk. The earlier tests hand the dialogs small panels of
 * their own, which read and write entries through the same interface as the real ones; the later
 * tests let the dialogs build their own panels. Memory and disk are separate states: entries put
 * straight into the document reach the file through SaveClientBase or an accepted dialog. The base
 * and the message recorder are shared, and both are reset before each test.
 */
#include "request/view/Utv4ClientBaseForm.h"
#include "request/view/Utv4ClientBaseNTForm.h"

#include "core/clients/ClientBase.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4TermSzemely.h"
#include "core/model/Cipher.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tv;
using namespace Qt::Literals::StringLiterals;

namespace {

// Looking up a child here also creates it when it is missing. WriteEntry relies on this to build
// an entry from an empty element, and ReadEntry may likewise add empty elements to an entry that
// lacks them.
IXMLNode Child(const IXMLNode &e, const QString &name)
{
    return e.ChildNodes().GetOrCreate(name);
}

// A stand-in for the natural-person stripe: name, mother's name and residence town.
class TFakePersonPanel final : public QWidget, public ItvClientEntryPanel
{
public:
    TFakePersonPanel()
    {
        resize(605, 360);
        // The loop runs over the addresses of the members, so each pass both fills the pointer and
        // knows which field it is at. The comparisons give the rows y = 10 for the name, 50 for
        // the mother and 90 for the town.
        for (TtvEdit **e : {&Name, &Mother, &Town}) {
            *e = new TtvEdit(this);
            (*e)->setGeometry(10, 10 + 40 * int(e == &Mother) + 80 * int(e == &Town), 400, 24);
        }
    }
    QWidget *EntryWidget() override { return this; }
    void ReadEntry(const IXMLNode &Entry) override
    {
        Name->setText(Child(Entry, u"Név"_s).Text());
        Mother->setText(Child(Entry, u"AnyjaNeve"_s).Text());
        Town->setText(Child(Child(Child(Entry, u"Lakóhely"_s), u"TagoltCím"_s), u"Hely"_s).Text());
    }
    void WriteEntry(const IXMLNode &Entry) override
    {
        Child(Entry, u"Név"_s).SetText(Name->text());
        // Called for its side effect: the birth date is left empty but its element exists, as does
        // the foreign address at the end. Structure matters, since an entry with nothing but a
        // name is left out of the chooser, as a test below shows.
        Child(Entry, u"SzületésiIdő"_s);
        Child(Entry, u"AnyjaNeve"_s).SetText(Mother->text());
        Child(Child(Child(Entry, u"Lakóhely"_s), u"TagoltCím"_s), u"Hely"_s).SetText(Town->text());
        Child(Child(Entry, u"KülföldiLakóhely"_s), u"TagoltCím"_s);
    }
    // The completeness rule is the program's own. The last argument is empty, so the three typed
    // fields have to satisfy it by themselves.
    bool IsEntryComplete() override { return IsPersonDataComplete(Name->text(), Mother->text(), Town->text(), {}); }
    QWidget *FirstInput() override { return Name; }

    TtvEdit *Name = nullptr;
    TtvEdit *Mother = nullptr;
    TtvEdit *Town = nullptr;
};

// The firm panel's stand-in: the name in a "CégAzonosító" and the seat town.
class TFakeFirmPanel final : public QWidget, public ItvClientEntryPanel
{
public:
    TFakeFirmPanel()
    {
        // The panel is 605 by 460, and the firm dialog built around it is expected to be 16 wider
        // and 78 higher.
        resize(605, 460);
        Name = new TtvEdit(this);
        Name->setGeometry(10, 10, 400, 24);
    }
    QWidget *EntryWidget() override { return this; }
    void ReadEntry(const IXMLNode &Entry) override { Name->setText(Child(Child(Entry, u"CégAzonosító"_s), u"Név"_s).Text()); }
    // Seat town and tax number are constants, so two firms written by this panel differ in their
    // names alone. Typing the same name twice is therefore enough to make a duplicate.
    void WriteEntry(const IXMLNode &Entry) override
    {
        const IXMLNode id = Child(Entry, u"CégAzonosító"_s);
        // The four registration elements are created empty, to give the entry its structure.
        for (const QString &n : {u"Cégjegyzékszám"_s, u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s,
                                 u"KülföldiNyilvántartóHatóságNeve"_s})
            Child(id, n);
        Child(id, u"Név"_s).SetText(Name->text());
        Child(Child(id, u"TagoltCím"_s), u"Hely"_s).SetText(u"Győr"_s);
        Child(id, u"Adószám"_s).SetText(u"12345678-1-08"_s);
    }
    // Town and tax number are passed as fixed, filled values, so the name is the one thing that
    // can make this panel incomplete.
    bool IsEntryComplete() override { return IsFirmDataComplete(Name->text(), u"Győr"_s, u"1"_s, {}, {}); }
    QWidget *FirstInput() override { return Name; }

    TtvEdit *Name = nullptr;
};

// Reads the file afresh, so it shows what was really saved and not what the document in memory
// holds. Names come in stored order. Only a direct child is looked at: a firm keeps its name
// inside "CégAzonosító" and so gives an empty string.
QStringList StoredNames()
{
    QStringList names;
    const IXMLDocument onDisk = LoadEncipheredXML(ClientBaseFileName(), DataFileKey());
    for (IXMLNode e = onDisk.DocumentElement().FirstChild(); e; e = e.NextSibling())
        names << e.ChildNodes().FindNode(u"Név"_s).Text();
    return names;
}

// Takes the common base so that it serves both dialogs. What the click does depends on the mode:
// Button1 adds, unlocks, saves or asks about deleting.
void ClickOK(TtvClientBaseFormBase &form)
{
    QTest::mouseClick(form.Button1, Qt::LeftButton);
}

} // namespace

// No test builds on what another left behind, because init empties the folder and reloads the base
// before each function and each data row.
class TestUtv4ClientBaseForm final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before StartUp and above all before init, which removes the configuration
        // folder with all its contents. If the temporary home cannot be set up, the failure here
        // keeps QtTest from running the tests, and so from deleting a real folder.
        QVERIFY(test::UseTemporaryHome(FHome));
        StartUp();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }
    void init()
    {
        // The folder goes first and the base is loaded afterwards, so loading finds no file from
        // the test before and starts with no entries.
        QDir(ConfigFolder()).removeRecursively();
        FMessages.Clear();
        LoadClientBase();
    }
    void cleanup() { ClearClientBase(); }

    // Add mode works on a real entry in the document from the start, so cancelling has something
    // to undo.
    void addingAndCancellingLeavesNoEntry()
    {
        auto *panel = new TFakePersonPanel;
        TtvClientBaseForm form(panel);
        form.SetAddMode();
        form.show();
        QCOMPARE(form.windowTitle(), u"Ügyféladatok - új ügyfél felvétele"_s);
        QVERIFY(form.Panel1->isHidden());
        QVERIFY(panel->isEnabled());
        QCOMPARE(panel->Name->palette().color(QPalette::Base), QColor(0xEE, 0xEE, 0xEE));
        test::TypeText(panel->Name, u"Őri Ádám"_s);
        // The new entry is already counted while the dialog is open, before OK was pressed.
        QCOMPARE(ClientBaseDocument().DocumentElement().ChildNodes().Count(), 1);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        // Cancel has taken the pending entry out again, and the check after it shows that nothing
        // of it was written to disk.
        QCOMPARE(ClientBaseDocument().DocumentElement().ChildNodes().Count(), 0);
        QVERIFY(StoredNames().isEmpty());
    }

    // The first dialog is refused once for a missing mother's name and then accepted; the second
    // one enters the same person again. The inner block destroys the first dialog before the
    // second opens.
    void addingChecksCompletenessAndDuplicatesThenSaves()
    {
        {
            auto *panel = new TFakePersonPanel;
            TtvClientBaseForm form(panel);
            form.SetAddMode();
            form.show();
            test::TypeText(panel->Name, u"Őri Ádám"_s);
            test::TypeText(panel->Town, u"Pécs"_s);
            ClickOK(form);
            QVERIFY(form.isVisible());
            QCOMPARE(FMessages.Messages().last().Text, u"A személy nevének, anyja nevének és címének kitöltése kötelező."_s);
            // A refusal must leave the typed text alone, so that the user can add what is missing
            // and press OK again.
            QCOMPARE(panel->Name->text(), u"Őri Ádám"_s);
            test::TypeText(panel->Mother, u"Éles Éva"_s);
            ClickOK(form);
            QVERIFY(!form.isVisible());
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        QCOMPARE(StoredNames(), QStringList{u"Őri Ádám"_s});
        FMessages.Clear();
        auto *panel = new TFakePersonPanel;
        TtvClientBaseForm form(panel);
        form.SetAddMode();
        form.show();
        test::TypeText(panel->Name, u"Őri Ádám"_s);
        test::TypeText(panel->Mother, u"Éles Éva"_s);
        test::TypeText(panel->Town, u"Pécs"_s);
        // Name, mother and town all equal the stored entry, so this complete person is refused as
        // a duplicate and the dialog stays open.
        ClickOK(form);
        QVERIFY(form.isVisible());
        QCOMPARE(FMessages.Messages().last().Text, u"Ez a személy már szerepel az adatbázisban."_s);
    }

    // Editing has two steps on the same button: the first press unlocks the chosen entry, the
    // second checks and saves it.
    void editingUnlocksFirstThenSavesAndRefusesADuplicate()
    {
        for (const auto &[name, town] : {std::pair{u"Zala Zoé"_s, u"Eger"_s}, std::pair{u"Ács Béla"_s, u"Pápa"_s}}) {
            auto *p = new TFakePersonPanel;
            p->Name->setText(name);
            p->Mother->setText(u"Anya"_s);
            p->Town->setText(town);
            const IXMLNode e = ClientBaseDocument().DocumentElement().AddChild(u"Személymutató"_s);
            p->WriteEntry(e);
            // These panels serve just to write the entries and are not given to a dialog, so the
            // test deletes them itself.
            delete p;
        }
        SaveClientBase();
        auto *panel = new TFakePersonPanel;
        TtvClientBaseForm form(panel);
        form.SetEditModeChoice();
        form.show();
        QCOMPARE(form.windowTitle(), u"Ügyféladatok - adatok szerkesztése"_s);
        QCOMPARE(form.Button1->text(), u"Szerkesztés"_s);
        // Nothing is chosen yet, so there is nothing to unlock. Setting the chooser's text to one
        // of its lines below counts as a choice: it enables the button and fills the panel, which
        // stays locked.
        QVERIFY(!form.Button1->isEnabled());
        QCOMPARE(form.tvEditWithList1->Lines().size(), 2);
        QVERIFY(form.tvEditWithList1->Lines().at(0).startsWith(u"Ács Béla"_s));
        form.tvEditWithList1->setText(form.tvEditWithList1->Lines().at(1));
        QVERIFY(form.Button1->isEnabled());
        QCOMPARE(panel->Name->text(), u"Zala Zoé"_s);
        QVERIFY(!panel->isEnabled());
        ClickOK(form);
        QVERIFY(form.isVisible());
        QCOMPARE(form.Mode(), bfmEditEdit);
        QCOMPARE(form.Button1->text(), u"OK"_s);
        QVERIFY(panel->isEnabled());
        // The chooser is locked once editing has begun, so the entry cannot be exchanged for
        // another under the changed fields.
        QVERIFY(!form.tvEditWithList1->isEnabled());
        // The other entry's display text is refused, the entry's own accepted.
        panel->Name->clear();
        test::TypeText(panel->Name, u"Ács Béla"_s);
        // Both entries have "Anya" as the mother, so taking over name and town makes this one
        // equal to the other.
        panel->Town->setText(u"Pápa"_s);
        ClickOK(form);
        QVERIFY(form.isVisible());
        QCOMPARE(FMessages.Messages().last().Text, u"Ez a személy már szerepel az adatbázisban."_s);
        panel->Name->setText(u"Zala Zoé"_s);
        panel->Town->setText(u"Eger"_s);
        ClickOK(form);
        QVERIFY(!form.isVisible());
        // The order in the file is still that of the seeds: the edited entry was saved in its own
        // place and not appended.
        QCOMPARE(StoredNames(), (QStringList{u"Zala Zoé"_s, u"Ács Béla"_s}));
    }

    // Three entries go in and one line comes out. The first two differ only in the case of the
    // name, Béla and BÉLA, and share a line; the third has a name but none of the other elements
    // and gets no line.
    void theChooserListsEachDisplayTextOnceAndSkipsMalformedEntries()
    {
        const IXMLNode root = ClientBaseDocument().DocumentElement();
        for (int i = 0; i < 2; ++i) {
            auto *p = new TFakePersonPanel;
            p->Name->setText(i == 0 ? u"Béla"_s : u"BÉLA"_s);
            p->Mother->setText(u"Anya"_s);
            p->Town->setText(u"Tata"_s);
            p->WriteEntry(root.AddChild(u"Személymutató"_s));
            delete p;
        }
        root.AddChild(u"Személymutató"_s).AddChild(u"Név"_s).SetText(u"Csonka"_s);
        auto *panel = new TFakePersonPanel;
        TtvClientBaseForm form(panel);
        form.SetDeleteMode();
        form.show();
        QCOMPARE(form.tvEditWithList1->Lines().size(), 1);
        // ChooserLines links each line with its entry. Where several entries share a line, the
        // earlier one in the document stands behind it.
        QCOMPARE(form.ChooserLines().Element(0), root.FirstChild());
    }

    void deletingAsksFirst()
    {
        auto *seed = new TFakePersonPanel;
        seed->Name->setText(u"Kiss Kata"_s);
        seed->Mother->setText(u"Anya"_s);
        seed->Town->setText(u"Tata"_s);
        seed->WriteEntry(ClientBaseDocument().DocumentElement().AddChild(u"Személymutató"_s));
        delete seed;
        SaveClientBase();
        auto *panel = new TFakePersonPanel;
        TtvClientBaseForm form(panel);
        form.SetDeleteMode();
        form.show();
        QCOMPARE(form.windowTitle(), u"Ügyféladatok - törlés"_s);
        form.tvEditWithList1->setText(form.tvEditWithList1->Lines().at(0));
        // The question is asked and answered within the click, so the answer has to be laid ready
        // before it. With "no" the dialog stays open, and the same choice can be confirmed by the
        // next click.
        FMessages.SetNextAnswer(idNo);
        ClickOK(form);
        QVERIFY(form.isVisible());
        QCOMPARE(FMessages.Messages().last().Text, u"A kiválasztott ügyfél véglegesen törlődik!\r\nBiztos benne?"_s);
        FMessages.SetNextAnswer(idYes);
        ClickOK(form);
        QVERIFY(!form.isVisible());
        // After "yes" the entry must be gone from the file as well as from the document, so
        // deletion saves by itself.
        QVERIFY(StoredNames().isEmpty());
        QCOMPARE(ClientBaseDocument().DocumentElement().ChildNodes().Count(), 0);
    }

    // The seeded person has the same name and town as the firm. The first run must still be
    // accepted, and the second is refused because of the firm stored by the first.
    void firmsHaveTheirOwnDuplicateMessageAndDoNotClashWithPersons()
    {
        auto *seed = new TFakePersonPanel;
        seed->Name->setText(u"Alfa"_s);
        seed->Mother->setText(u"Anya"_s);
        seed->Town->setText(u"Győr"_s);
        seed->WriteEntry(ClientBaseDocument().DocumentElement().AddChild(u"Személymutató"_s));
        delete seed;
        for (int run = 0; run < 2; ++run) {
            auto *panel = new TFakeFirmPanel;
            TtvClientBaseNTForm form(panel);
            QCOMPARE(form.size(), QSize(621, 538));
            form.SetAddMode();
            form.show();
            test::TypeText(panel->Name, u"Alfa"_s);
            ClickOK(form);
            QCOMPARE(form.isVisible(), run == 1);
        }
        // The recorder is not cleared between the runs, so a count of one also proves that the
        // first run gave no message.
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().last().Text, u"Ez a nem természetes személy már szerepel az adatbázisban."_s);
        // The person's name, then the empty string of the one stored firm. A third element would
        // mean that the refused firm had been saved too.
        QCOMPARE(StoredNames(), (QStringList{u"Alfa"_s, QString()}));
    }

    // The dialogs with their own panels: the natural-person and the firm stripe.
    void thePersonDialogWithItsStripe()
    {
        // Built without a panel argument, the dialog makes its own, and the cast below checks that
        // it is of the expected class.
        TtvClientBaseForm form;
        form.SetAddMode();
        form.show();
        auto *panel = dynamic_cast<request::TtvTermSzemelyXSzuletesiIdoAdo *>(form.EntryPanel());
        QVERIFY(panel);
        QCOMPARE(form.size(), QSize(621, 443));
        QVERIFY(!panel->tvEdit5->isHidden() && panel->tvEdit5->isEnabled());
        QVERIFY(!panel->tvLabel7->isHidden());
        QVERIFY(panel->tvAddress1->IsHungarianLayout());
        QCOMPARE(panel->tvAddress2->AddressType(), request::atForeign);
        QCOMPARE(panel->tvEdit3->Color(), QColor(0xEE, 0xEE, 0xEE));
        QCOMPARE(panel->tvAddress1->tvEditWithList2->Color(), QColor(0xEE, 0xEE, 0xEE));
        test::TypeText(panel->tvEdit1, u"Őri Ádám"_s);
        // The town alone is enough for the address here: once the mother's name is added, the same
        // entry is accepted without street or postcode.
        test::TypeText(panel->tvAddress1->tvEditWithList2, u"Pécs"_s);
        ClickOK(form);
        QVERIFY(form.isVisible());
        QCOMPARE(FMessages.Messages().last().Text, u"A személy nevének, anyja nevének és címének kitöltése kötelező."_s);
        QCOMPARE(panel->tvEdit1->text(), u"Őri Ádám"_s);
        test::TypeText(panel->tvEdit2, u"Éles Éva"_s);
        test::TypeText(panel->tvEdit5, u"Szeged"_s);
        // The letter is dropped from the input: 81234x56789 is stored as the ten digits
        // 8123456789, checked below.
        test::TypeText(panel->tvEdit3, u"81234x56789"_s);
        ClickOK(form);
        QVERIFY(!form.isVisible());
        QCOMPARE(StoredNames(), QStringList{u"Őri Ádám"_s});
        const IXMLNode entry = ClientBaseDocument().DocumentElement().FirstChild();
        QCOMPARE(entry.ChildNodes().FindNode(u"SzületésiHely"_s).Text(), u"Szeged"_s);
        QCOMPARE(entry.ChildNodes().FindNode(u"AdóazonosítóJel"_s).Text(), u"8123456789"_s);
        QCOMPARE(entry.ChildNodes().FindNode(u"Lakóhely"_s).ChildNodes().FindNode(u"TagoltCím"_s)
                     .ChildNodes().FindNode(u"Hely"_s).Text(),
                 u"Pécs"_s);

        // A second dialog reads the saved entry back, which shows that the birthplace and the
        // address town travel both ways between panel and entry.
        TtvClientBaseForm edit;
        edit.SetEditModeChoice();
        edit.show();
        auto *shown = dynamic_cast<request::TtvTermSzemelyXSzuletesiIdoAdo *>(edit.EntryPanel());
        QCOMPARE(edit.Button1->text(), u"Szerkesztés"_s);
        edit.tvEditWithList1->setText(edit.tvEditWithList1->Lines().at(0));
        QCOMPARE(shown->tvEdit5->text(), u"Szeged"_s);
        QCOMPARE(shown->tvAddress1->tvEditWithList2->text(), u"Pécs"_s);
        ClickOK(edit);
        QCOMPARE(edit.Mode(), bfmEditEdit);
        // This asks for the focus child within the dialog, which Qt keeps even for a window that
        // is not active, so the check does not depend on the window system. Unlocking has put the
        // cursor in the first field.
        QCOMPARE(edit.focusWidget(), shown->tvEdit1);
        QTest::mouseClick(edit.Button2, Qt::LeftButton);
    }

    void theFirmDialogWithItsStripe()
    {
        TtvClientBaseNTForm form;
        form.SetAddMode();
        form.show();
        auto *panel = dynamic_cast<request::TtvNemTermSzemelyXAdo *>(form.EntryPanel());
        QVERIFY(panel);
        QCOMPARE(form.size(), QSize(621, 538));
        QVERIFY(panel->tvAddress1->IsHungarianLayout());
        // In add mode the focus is in the panel's first field at once, here the registration
        // number.
        QCOMPARE(form.focusWidget(), panel->tvFirmRegNo1);
        test::TypeText(panel->tvFirmRegNo1, u"0109123456"_s);
        panel->tvMemo2->setFocus();
        test::TypeText(panel->tvMemo2, u"Alfa Kft."_s);
        test::TypeText(panel->tvAddress1->tvEditWithList2, u"Győr"_s);
        // Registration number, name and seat are filled, but no tax number, Hungarian or foreign,
        // so the entry is refused.
        ClickOK(form);
        QVERIFY(form.isVisible());
        QCOMPARE(FMessages.Messages().last().Text,
                 u"A nem természetes személy nevének, címének és adószámának\r\n"
                 "(vagy külföldi adószámának és országának) kitöltése kötelező."_s);
        // The field drops the hyphens: 12345678-2-08 becomes 12345678208. The second dialog below
        // types the bare digits and arrives at the same value.
        test::TypeText(panel->tvEdit3, u"12345678-2-08"_s);
        QCOMPARE(panel->tvEdit3->text(), u"12345678208"_s);
        ClickOK(form);
        QVERIFY(!form.isVisible());
        const IXMLNode id = ClientBaseDocument().DocumentElement().FirstChild().ChildNodes().FindNode(u"CégAzonosító"_s);
        QCOMPARE(id.ChildNodes().FindNode(u"Cégjegyzékszám"_s).Text(), u"0109123456"_s);
        QCOMPARE(id.ChildNodes().FindNode(u"Név"_s).Text(), u"Alfa Kft."_s);

        // Cleared so that the last message read below can only come from the second dialog.
        FMessages.Clear();
        TtvClientBaseNTForm again;
        again.SetAddMode();
        again.show();
        auto *second = dynamic_cast<request::TtvNemTermSzemelyXAdo *>(again.EntryPanel());
        test::TypeText(second->tvFirmRegNo1, u"0109123456"_s);
        second->tvMemo2->setFocus();
        test::TypeText(second->tvMemo2, u"Alfa Kft."_s);
        test::TypeText(second->tvAddress1->tvEditWithList2, u"Győr"_s);
        test::TypeText(second->tvEdit3, u"12345678208"_s);
        ClickOK(again);
        QVERIFY(again.isVisible());
        QCOMPARE(FMessages.Messages().last().Text, u"Ez a nem természetes személy már szerepel az adatbázisban."_s);
        QTest::mouseClick(again.Button2, Qt::LeftButton);
        // Cancelling the refused dialog removed its pending entry, so the firm saved by the first
        // dialog is the one left.
        QCOMPARE(ClientBaseDocument().DocumentElement().ChildNodes().Count(), 1);
    }

    // An entry with a residence or seat abroad, opened for editing and accepted twice
    // unchanged, is stored as it was: the Hungarian layout keeps the foreign fields.
    void aForeignAddressSurvivesAnUnchangedEdit_data()
    {
        QTest::addColumn<bool>("firm");
        QTest::newRow("person") << false;
        QTest::newRow("firm") << true;
    }
    void aForeignAddressSurvivesAnUnchangedEdit()
    {
        QFETCH(bool, firm);
        // Five fields carry text and the others are empty. The same address is put into both
        // entries through %1: directly under "CégAzonosító" for the firm, under "Lakóhely" for the
        // person.
        const QString address = u"<TagoltCím><Ország>FR</Ország><Irsz>75008</Irsz><Hely>Paris</Hely><Ker/>"
                                "<Terület>Faubourg</Terület><Jelleg/><Hsz>12</Hsz><Épület/><Lépcsőház/><Szint/>"
                                "<Ajtó/></TagoltCím>"_s;
        const QString entry =
            firm ? u"<Cégmutató><CégAzonosító><Cégjegyzékszám/><NyilvántartásiSzám/><KülföldiNyilvántartásiSzám/>"
                   "<KülföldiNyilvántartóHatóságNeve/><EUID/><NincsEUID/><Név>Külhoni SARL</Név>%1"
                   "<Adószám/><KülföldiAdószám>FR9</KülföldiAdószám><Ország>FR</Ország><NincsAdószám/>"
                   "</CégAzonosító></Cégmutató>"_s.arg(address)
                 : u"<Személymutató><Név>Külhoni Kata</Név><SzületésiIdő>1980-01-02</SzületésiIdő>"
                   "<SzületésiHely>Lyon</SzületésiHely><AnyjaNeve>Anya</AnyjaNeve><AdóazonosítóJel/>"
                   "<KülföldiAdóazonosítóJel/><Ország/><Lakóhely>%1</Lakóhely><KülföldiLakóhely><TagoltCím><Ország/>"
                   "<Irsz/><Hely/><Ker/><Terület/><Jelleg/><Hsz/><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"
                   "</KülföldiLakóhely></Személymutató>"_s.arg(address);
        const IXMLDocument seed = IXMLDocument::LoadFromXML(entry);
        // The parsed node belongs to its own document, so a deep copy is imported into the client
        // base before it is added there.
        ClientBaseDocument().DocumentElement().ChildNodes().Add(
            ClientBaseDocument().ImportNode(seed.DocumentElement(), true));
        SaveClientBase();
        // The class is chosen at run time, so the dialog is held through the common base and both
        // rows run the same steps.
        std::unique_ptr<TtvClientBaseFormBase> form;
        if (firm)
            form = std::make_unique<TtvClientBaseNTForm>();
        else
            form = std::make_unique<TtvClientBaseForm>();
        form->SetEditModeChoice();
        form->show();
        form->tvEditWithList1->setText(form->tvEditWithList1->Lines().at(0));
        ClickOK(*form);
        QCOMPARE(form->Mode(), bfmEditEdit);
        // The first click only unlocked the entry. This one writes the untouched panel back over
        // it, which is where a field unknown to the panel would be lost.
        ClickOK(*form);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        const IXMLDocument onDisk = LoadEncipheredXML(ClientBaseFileName(), DataFileKey());
        IXMLNode stored = onDisk.DocumentElement().FirstChild();
        // Steps to the element that holds the address, which differs between the two kinds, so
        // that the checks after it can be shared.
        stored = firm ? stored.ChildNodes().FindNode(u"CégAzonosító"_s)
                      : stored.ChildNodes().FindNode(u"Lakóhely"_s);
        stored = stored.ChildNodes().FindNode(u"TagoltCím"_s);
        QCOMPARE(stored.ChildNodes().FindNode(u"Ország"_s).Text(), u"FR"_s);
        QCOMPARE(stored.ChildNodes().FindNode(u"Irsz"_s).Text(), u"75008"_s);
        QCOMPARE(stored.ChildNodes().FindNode(u"Hely"_s).Text(), u"Paris"_s);
        QCOMPARE(stored.ChildNodes().FindNode(u"Terület"_s).Text(), u"Faubourg"_s);
        QCOMPARE(stored.ChildNodes().FindNode(u"Hsz"_s).Text(), u"12"_s);
    }

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("no screenshot folder");
        TtvClientBaseForm form;
        form.SetAddMode();
        form.show();
        auto *panel = dynamic_cast<request::TtvTermSzemelyXSzuletesiIdoAdo *>(form.EntryPanel());
        test::TypeText(panel->tvEdit1, u"Őri Ádám"_s);
        // The window must be on screen before it is grabbed; the wait fails the test if it is not
        // exposed in time.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.grab().save(folder + u"/person_dialog_add.png"_s));
        // Cancel takes the pending entry back out of the document.
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    }

private:
    // Owns the temporary home and deletes it with the test object, so it outlives every test that
    // reads or writes the base.
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4ClientBaseForm)
#include "tst_Utv4ClientBaseForm.moc"
