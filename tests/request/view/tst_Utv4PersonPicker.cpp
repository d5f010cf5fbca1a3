// The person and firm pickers: their lists, the choice between them, the dual lists of
// a second document, and what the stripes copy from them.

#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/clients/ClientBase.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4PersonTypes.h"
#include "core/editor/UDialogService.h"
#include "request/view/Utv4FirmPicker.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4PersonPicker.h"
#include "core/editor/Utv4PickLines.h"
#include "request/view/Utv4TermSzemely.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Writes a complete address: the fields without a parameter are present but empty, so a lookup by
// path finds an element in each case. Street goes into Terület.
QString Address(const QString &Country, const QString &Zip, const QString &Town, const QString &Street = {})
{
    return u"<TagoltCím><Ország>%1</Ország><Irsz>%2</Irsz><Hely>%3</Hely><Ker/><Terület>%4</Terület><Jelleg/>"
           "<Hsz/><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"_s.arg(Country, Zip, Town, Street);
}

// The birth date, the mother's name and the tax number are the same for everyone, so two persons
// with one name can differ just in birth place and addresses. An empty Home or ForeignHome is
// replaced by an address with empty fields, which keeps the TagoltCím element in place.
QString Person(const QString &Name, const QString &BirthPlace = {}, const QString &Home = {},
               const QString &ForeignHome = {})
{
    return u"<Személymutató><Név>%1</Név><SzületésiIdő>1980-01-02</SzületésiIdő><SzületésiHely>%2</SzületésiHely>"
           "<AnyjaNeve>Anya</AnyjaNeve><AdóazonosítóJel>8123456789</AdóazonosítóJel><KülföldiAdóazonosítóJel/>"
           "<Ország/><Lakóhely>%3</Lakóhely><KülföldiLakóhely>%4</KülföldiLakóhely></Személymutató>"_s.arg(
               Name, BirthPlace, Home.isEmpty() ? Address({}, {}, {}) : Home,
               ForeignHome.isEmpty() ? Address({}, {}, {}) : ForeignHome);
}

// The placeholder numbers follow the argument list, not the order in the text: %1 is the name
// although it comes after the registration numbers. One arg call fills them all, so the inserted
// address is not searched for placeholders again. Postal code, street and tax number are fixed.
QString Firm(const QString &Name, const QString &RegNo, const QString &RegisterNo, const QString &Town,
             const QString &NoEuid = {})
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>%2</Cégjegyzékszám><NyilvántartásiSzám>%3</NyilvántartásiSzám>"
           "<KülföldiNyilvántartásiSzám/><KülföldiNyilvántartóHatóságNeve/><EUID/><NincsEUID>%5</NincsEUID>"
           "<Név>%1</Név>%4<Adószám>12345678-2-08</Adószám><KülföldiAdószám/><Ország/><NincsAdószám/></CégAzonosító>"
           "</Cégmutató>"_s.arg(Name, RegNo, RegisterNo, Address({}, u"7621"_s, Town, u"Fő"_s), NoEuid);
}

// Appends an entry, given as XML text, to the client base.
void AddToClientBase(const QString &Xml)
{
    // The parsed entry belongs to its own document and cannot simply be hung into another one;
    // ImportNode makes a copy for the client base, and true takes the children along.
    const IXMLDocument entry = IXMLDocument::LoadFromXML(Xml);
    ClientBaseDocument().DocumentElement().ChildNodes().Add(
        ClientBaseDocument().ImportNode(entry.DocumentElement(), true));
}

// Puts Body one level below the root, inside Rész. At() for documents counts on this layer, as it
// starts from the root's first child. Root fills both the opening and the closing tag.
IXMLDocument Doc(const QString &Root, const QString &Body)
{
    return IXMLDocument::LoadFromXML(u"<%1><Rész>%2</Rész></%1>"_s.arg(Root, Body));
}

// Sets the text to a full line of the list, which the picker treats as a choice by the user. The
// line must exist, since at() asserts on an index outside the list.
void Choose(TtvEditWithList *List, int Line)
{
    List->setText(List->Lines().at(Line));
}

// Depth first in document order: a node's own handler is tried before those below it, and null
// means that the subtree holds none of class T. Callers get the first sub-entry when a request has
// several.
template<class T> T *FindHandler(TtvNodeHandler *Root, const IXMLNode &Node)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (auto *h = dynamic_cast<T *>(Root->GetHandler(c)))
            return h;
        if (T *h = FindHandler<T>(Root, c))
            return h;
    }
    return nullptr;
}

// Takes the index of the first table entry that starts with "09 " as the form's id. Index 0 is
// left out because 0 is returned when nothing matches.
TFirmTypeID Kft()
{
    const QStringList &table = CompanyFormTable();
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(u"09 "_s))
            return TFirmTypeID(id);
    return 0;
}

// A heir that marks its own handling of the first list.
class TMarkingPicker final : public TtvPersonPicker
{
public:
    // Counts, then passes the call on, so the picker still behaves as its base class does and the
    // choice reaches the fields.
    void tvEditWithList1Change(QObject *Sender) override
    {
        ++Calls;
        TtvPersonPicker::tvEditWithList1Change(Sender);
    }
    int Calls = 0;
};

} // namespace

// Each test starts with a client base of exactly one person and one firm, set up in init, and
// tests that need more add their own. Second documents and the client base are global, so cleanup
// resets them after every test.
class TestUtv4PersonPicker final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is moved to the temporary folder before anything starts up, because init()
        // later deletes the whole ConfigFolder().
        QVERIFY(UseTemporaryHome(FHome));
        StartUp();
        StartUpCodeLists();
        // Answers "active" at all times, so code that asks whether the application is in front
        // does not depend on the desktop the test runs on.
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        // FMessages is a member of this object, so the service pointer is taken back before the
        // object goes away.
        SetMessageService(nullptr);
        SetApplicationActiveQuery({});
    }
    void init()
    {
        // Removing the folder before loading keeps entries stored by an earlier test out of the
        // client base. The two entries are added after the load, as they belong to the freshly
        // loaded document.
        QDir(ConfigFolder()).removeRecursively();
        LoadClientBase();
        AddToClientBase(Person(u"Bázis Béla"_s, u"Eger"_s));
        AddToClientBase(Firm(u"Bázis Kft."_s, u"0109999999"_s, {}, u"Eger"_s));
    }
    void cleanup()
    {
        // Qt Test calls cleanup even when a test has failed halfway, so a second document set
        // there cannot turn the next test's plain picker into a dual one.
        ReleasePickerSecondDocuments();
        ClearClientBase();
    }

    // Four persons go in and two lines come out. The blank name is left out, and the two entries
    // for Zala Zoé give the same line, since they differ in birth place alone and that is not part
    // of the text.
    void requestPersonsAreListedOnceByText()
    {
        const IXMLDocument doc = Doc(u"Nyomtatvány"_s, Person(u"Zala Zoé"_s, u"Pécs"_s) + Person(u"  "_s)
                                                           + Person(u"Ács Ádám"_s) + Person(u"Zala Zoé"_s, u"Győr"_s));
        TtvPersonPicker picker;
        picker.SetXML(doc);
        picker.show();
        QCOMPARE(picker.windowTitle(), u"Természetes személy kiválasztása"_s);
        QCOMPARE(picker.size(), QSize(621, 493));
        QVERIFY(picker.windowFlags().testFlag(Qt::Tool));
        const QStringList lines = picker.tvEditWithList1->Lines();
        QCOMPARE(lines.size(), 2);
        // Ács comes first although it stands later in the document. The order is not one of plain
        // character codes either, in which Á would follow Z.
        QVERIFY(lines[0].startsWith(u"Ács Ádám"_s));
        QVERIFY(lines[1].startsWith(u"Zala Zoé"_s));
        QCOMPARE(picker.lblEL1Description->text(), u"Kérelem személyek:"_s);
        QCOMPARE(picker.lblDBPersons->text(), u"Adatbázis személyek:"_s);
        QCOMPARE(picker.tvEDBPersons->Lines().size(), 1);
        // Until a line is chosen there is nothing to hand over, so both the button and the person
        // panel are disabled.
        QVERIFY(!picker.Button1->isEnabled());
        QVERIFY(!picker.tvTermSzemelyXSzuletesiIdoAdo1->isEnabled());
        Choose(picker.tvEditWithList1, 1);
        QVERIFY(picker.Button1->isEnabled());
        // The first in document order.
        QCOMPARE(picker.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit5->text(), u"Pécs"_s);
        QCOMPARE(picker.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit1->text(), u"Zala Zoé"_s);
        QCOMPARE(picker.tvTermSzemelyXSzuletesiIdoAdo1->tvDateSimple1->GetXMLValue(), u"1980-01-02"_s);
    }

    // The three lists act as one choice: picking in one clears the text of the one used before,
    // and the panel shows the latest pick. The test goes from request to contract, to client base,
    // and back to request, so a handler lost on the way would show in the last step.
    void aChoiceEmptiesTheOtherLists()
    {
        // Set before the dual picker is created, which takes its second list from this document;
        // the request itself is handed over separately with SetXML.
        SetPersonPickerSecondDocument(Doc(u"SzerződésMinta"_s, Person(u"Szerződő Szilvia"_s)));
        TtvPersonDualPicker picker;
        picker.SetXML(Doc(u"Nyomtatvány"_s, Person(u"Kérő Károly"_s)));
        picker.show();
        QCOMPARE(picker.size(), QSize(621, 532));
        QCOMPARE(picker.Label2->text(), u"Szerződésminta személyek:"_s);
        QCOMPARE(picker.tvEditWithList2->Lines().size(), 1);
        Choose(picker.tvEditWithList1, 0);
        Choose(picker.tvEditWithList2, 0);
        QCOMPARE(picker.tvEditWithList1->text(), QString());
        QCOMPARE(picker.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit1->text(), u"Szerződő Szilvia"_s);
        Choose(picker.tvEDBPersons, 0);
        QCOMPARE(picker.tvEditWithList2->text(), QString());
        QCOMPARE(picker.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit1->text(), u"Bázis Béla"_s);
        Choose(picker.tvEditWithList1, 0);
        QCOMPARE(picker.tvEDBPersons->text(), QString());
        QCOMPARE(picker.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit1->text(), u"Kérő Károly"_s);
    }

    // Differs from the person picker in one point: a choice from the client base clears the
    // request list but leaves the text of the contract list standing. Choosing from the request
    // list clears either of the other two.
    void theFirmDualPickerKeepsTheDualListOnAClientBaseChoice()
    {
        SetFirmPickerSecondDocument(Doc(u"SzerződésMinta"_s, Firm(u"Minta Kft."_s, u"0109111111"_s, {}, u"Pécs"_s)));
        TtvFirmDualPicker picker;
        picker.SetXML(Doc(u"Nyomtatvány"_s, Firm(u"Kérő Kft."_s, u"0109222222"_s, {}, u"Győr"_s)));
        picker.show();
        QCOMPARE(picker.windowTitle(), u"Nem természetes személy kiválasztása"_s);
        QCOMPARE(picker.size(), QSize(621, 620));
        Choose(picker.tvEditWithList2, 0);
        QCOMPARE(picker.tvNemTermSzemelyXAdo1->tvMemo2->toPlainText(), u"Minta Kft."_s);
        Choose(picker.tvEditWithList1, 0);
        QCOMPARE(picker.tvEditWithList2->text(), QString());
        // Chosen again because the step before emptied it; otherwise the later check for a text
        // that stays would have nothing to look at.
        Choose(picker.tvEditWithList2, 0);
        Choose(picker.tvEDBPersons, 0);
        QCOMPARE(picker.tvEditWithList1->text(), QString());
        QVERIFY(!picker.tvEditWithList2->text().isEmpty());
        Choose(picker.tvEditWithList1, 0);
        QCOMPARE(picker.tvEDBPersons->text(), QString());
    }

    // The contract stores the Vienna address as the ordinary residence, yet the panel shows it in
    // the lower, foreign address and leaves the upper one empty. No request document is set, so
    // the dual list must work without one.
    void aContractPersonAbroadLandsInTheLowerAddress()
    {
        SetPersonPickerSecondDocument(Doc(
            u"SzerződésMinta"_s, Person(u"Osztrák Olga"_s, {}, Address(u"AT"_s, u"1010"_s, u"Wien"_s))));
        TtvPersonDualPicker picker;
        picker.show();
        Choose(picker.tvEditWithList2, 0);
        TtvTermSzemelyXSzuletesiIdoAdo *p = picker.tvTermSzemelyXSzuletesiIdoAdo1;
        QCOMPARE(p->tvAddress2->tvEditWithList2->text(), u"Wien"_s);
        QCOMPARE(p->tvAddress2->tvEditWithList1->text(), u"AT"_s);
        QCOMPARE(p->tvAddress1->tvEditWithList2->text(), QString());
    }

    // A founding document uses other names than a request: TermészetesSzemély with Lakcím for
    // persons, Elnevezés and Székhely for firms. One document serves both pickers, and each must
    // list just its own kind, which is why each list has a single line.
    void foundingDocumentEntries()
    {
        const QString body =
            u"<TermészetesSzemély><Név>Alapító Anna</Név><Lakcím>%1</Lakcím></TermészetesSzemély>"
            "<Cégmutató><Elnevezés> Alapító Kft. </Elnevezés><NyilvántartásiSzám>NY-5</NyilvántartásiSzám>"
            "<Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Székhely>%2</Székhely></Cégmutató>"_s.arg(
                Address(u"DE"_s, u"80331"_s, u"München"_s), Address({}, u"7621"_s, u"Pécs"_s));
        const IXMLDocument founding = Doc(u"LétesítőOkirat"_s, body);
        SetPersonPickerSecondDocument(founding);
        SetFirmPickerSecondDocument(founding);
        {
            TtvPersonDualPicker picker;
            picker.show();
            QCOMPARE(picker.tvEditWithList2->Lines().size(), 1);
            QVERIFY(picker.tvEditWithList2->Lines()[0].startsWith(u"Alapító Anna; "_s));
            Choose(picker.tvEditWithList2, 0);
            TtvTermSzemelyXSzuletesiIdoAdo *p = picker.tvTermSzemelyXSzuletesiIdoAdo1;
            QCOMPARE(p->tvEdit1->text(), u"Alapító Anna"_s);
            QCOMPARE(p->tvAddress2->tvEditWithList2->text(), u"München"_s);
            QCOMPARE(p->tvAddress1->tvEditWithList2->text(), QString());
            // München went to the foreign address, so there is no local one to report.
            QVERIFY(!picker.HasLocalAddress());
        }
        TtvFirmDualPicker picker;
        picker.show();
        QCOMPARE(picker.tvEditWithList2->Lines().size(), 1);
        // The line is built from the name without its outer blanks, the register number, the
        // registration number and the formatted seat, parted by "; ". The address text is made by
        // FormatAddressNode from the same node, so this check covers the order and labels but not
        // the address format.
        QCOMPARE(picker.tvEditWithList2->Lines()[0],
                 u"Alapító Kft.; ny. sz.: NY-5; cjsz.: 01-09-123456; "_s
                     + FormatAddressNode(At(founding, u"Cégmutató/Székhely/TagoltCím"_s)));
        Choose(picker.tvEditWithList2, 0);
        QCOMPARE(picker.tvNemTermSzemelyXAdo1->tvEdit1->text(), u"NY-5"_s);
        QCOMPARE(picker.tvNemTermSzemelyXAdo1->tvAddress1->tvEditWithList2->text(), u"Pécs"_s);
    }

    // A choice from the client base empties the first list, and afterwards the first list must
    // still call the overridden handler. If the base class method were connected again by a
    // direct, non-virtual call, the count would stay the same while the fields were still filled.
    void anHeirsOverrideSurvivesTheReattachment()
    {
        TMarkingPicker picker;
        picker.SetXML(Doc(u"Nyomtatvány"_s, Person(u"Kérő Károly"_s)));
        picker.show();
        Choose(picker.tvEDBPersons, 0);
        // Read after the client base choice, so calls made while the first list was being emptied
        // do not count as the expected one.
        const int calls = picker.Calls;
        Choose(picker.tvEditWithList1, 0);
        QVERIFY(picker.Calls > calls);
        QCOMPARE(picker.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit1->text(), u"Kérő Károly"_s);
    }

    // The registration number wins when it is filled, even with a register number beside it.
    // Otherwise the register number is used without its outer blanks, " NY-1 " giving "NY-1", and
    // with neither the result is empty.
    void theRegisterNumberStandsInForTheRegistrationNumber_data()
    {
        QTest::addColumn<QString>("regNo");
        QTest::addColumn<QString>("registerNo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("registration number") << u"0109123456"_s << u"NY-1"_s << u"0109123456"_s;
        QTest::newRow("register number") << QString() << u" NY-1 "_s << u"NY-1"_s;
        QTest::newRow("none") << QString() << QString() << QString();
    }
    void theRegisterNumberStandsInForTheRegistrationNumber()
    {
        QFETCH(QString, regNo);
        QFETCH(QString, registerNo);
        QFETCH(QString, expected);
        TtvFirmPicker picker;
        picker.SetXML(Doc(u"Nyomtatvány"_s, Firm(u"Szám Kft."_s, regNo, registerNo, u"Pécs"_s)));
        picker.show();
        Choose(picker.tvEditWithList1, 0);
        QCOMPARE(picker.GetCjszOrNysz(), expected);
    }

    // A saved request, a model contract or a founding document names its elements with
    // prefixes: the pickers read them as they read the client base's plain names.
    void prefixedDocumentsFillTheFields()
    {
        // Handles opening and closing tags in one pass: "<Ker/>" becomes "<p:Ker/>" and "</Név>"
        // becomes "</p:Név>". Declarations and comments, which go on with ? or !, are left alone.
        // Xml is taken by value because replace changes it in place.
        const auto prefixed = [](QString Xml) {
            return Xml.replace(QRegularExpression(u"<(/?)([^/>!?])"_s), u"<\\1p:\\2"_s);
        };
        // The two outer elements carry their prefix in the literal, with the namespace declared on
        // the root; only the body goes through the helper.
        const auto doc = [&](const QString &Body) {
            return IXMLDocument::LoadFromXML(
                u"<p:Nyomtatvány xmlns:p=\"urn:tarvello:test\"><p:Rész>%1</p:Rész></p:Nyomtatvány>"_s.arg(prefixed(Body)));
        };
        TtvPersonPicker persons;
        persons.SetXML(doc(Person(u"Előtag Piroska"_s, u"Szeged"_s)));
        persons.show();
        QCOMPARE(persons.tvEditWithList1->Lines().size(), 1);
        Choose(persons.tvEditWithList1, 0);
        QCOMPARE(persons.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit1->text(), u"Előtag Piroska"_s);
        QCOMPARE(persons.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit5->text(), u"Szeged"_s);
        QCOMPARE(persons.tvTermSzemelyXSzuletesiIdoAdo1->tvDateSimple1->GetXMLValue(), u"1980-01-02"_s);

        TtvFirmPicker firms;
        firms.SetXML(doc(Firm(u"Előtag Kft."_s, u"0109123456"_s, {}, u"Pécs"_s)));
        firms.show();
        QCOMPARE(firms.tvEditWithList1->Lines().size(), 1);
        Choose(firms.tvEditWithList1, 0);
        QCOMPARE(firms.GetCjszOrNysz(), u"0109123456"_s);
        QCOMPARE(firms.tvNemTermSzemelyXAdo1->tvMemo2->GetXMLValue(), u"Előtag Kft."_s);
    }

    // The stripes run the pickers through the dialog service and copy on OK only.
    void theUpperRuleOfTheCopy_data()
    {
        QTest::addColumn<bool>("foreignUpper");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("zip");
        const QString pecs = Address({}, u"7621"_s, u"Pécs"_s);
        QTest::newRow("Hungarian residence, country emptied") << true << pecs << u"Pécs"_s << QString() << u"7621"_s;
        QTest::newRow("foreign only, into the residence") << true << QString() << u"Wien"_s << u"AT"_s << u"1010"_s;
        QTest::newRow("upper address only") << false << pecs << u"Pécs"_s << QString() << u"7621"_s;
        // The picker shows a residence abroad in its Hungarian layout; it arrives as stored.
        QTest::newRow("foreign residence kept") << true << Address(u"FR"_s, u"75008"_s, u"Paris"_s) << u"Paris"_s
                                                << u"FR"_s << u"75008"_s;
    }
    void theUpperRuleOfTheCopy()
    {
        QFETCH(bool, foreignUpper);
        QFETCH(QString, home);
        QFETCH(QString, town);
        QFETCH(QString, country);
        QFETCH(QString, zip);
        const QString foreign = Address(u"AT"_s, u"1010"_s, u"Wien"_s);
        AddToClientBase(Person(u"Címes Cecília"_s, {}, home, foreign));
        auto file = NewRequest(dtRegistration, Kft());
        auto *member = FindHandler<TAlrovat_09_01>(file->Request, file->Request->XMLNode());
        TtvTermSzemelyXAdo stripe;
        // One flag drives both settings: a strip that takes foreign addresses at the top drops its
        // lower address. They are made before the handler is bound.
        stripe.SetUpperAddressForeign(foreignUpper);
        stripe.SetDeleteLowerAddress(foreignUpper);
        stripe.SetNodeHandler(member->TermészetesSzemély);
        // An old country is put in first, so the rows that expect an empty country prove that the
        // copy clears it and does not merely skip it.
        stripe.tvAddress1->tvEditWithList1->SetText(u"DE"_s);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer([](QDialog &D) {
            // The cast to a reference throws when another kind of dialog turns up, so the test
            // cannot go on with the wrong picker.
            auto &picker = dynamic_cast<TtvPersonPicker &>(D);
            picker.tvEDBPersons->setText(picker.tvEDBPersons->Lines().at(1));
            return int(QDialog::Accepted);
        });
        stripe.LaunchPersonPicker();
        // The results are read from the request's XML and not from the strip's controls, so they
        // cover the whole way from the picker to the stored data.
        const IXMLNode residence = member->TermészetesSzemély->Személymutató->Lakóhely->TagoltCím->XMLNode();
        QCOMPARE(At(residence, u"Hely"_s).Text(), town);
        QCOMPARE(At(residence, u"Ország"_s).Text(), country);
        QCOMPARE(At(residence, u"Irsz"_s).Text(), zip);
        QCOMPARE(At(member->TermészetesSzemély->XMLNode(), u"Személymutató/AdóazonosítóJel"_s).Text(), u"8123456789"_s);
        // With the lower address dropped, nothing is copied into it.
        const IXMLNode lower = member->TermészetesSzemély->Személymutató->KülföldiLakóhely->TagoltCím->XMLNode();
        // Where the lower address is kept it holds Wien; where it is dropped its node must stay
        // empty, even in the row in which Wien was moved up.
        QCOMPARE(At(lower, u"Hely"_s).Text(), foreignUpper ? QString() : u"Wien"_s);
        stripe.UnassignControls();
    }

    // A firm seated abroad: the picker's Hungarian seat keeps its country and postal code.
    void aForeignSeatArrivesAsStored()
    {
        // The entry has no Hungarian registration number and a seat in Paris. Its country and
        // five-digit postal code must survive the trip through the picker, together with the town
        // and street.
        AddToClientBase(u"<Cégmutató><CégAzonosító><Cégjegyzékszám/><NyilvántartásiSzám/>"
                        "<KülföldiNyilvántartásiSzám>RCS 1</KülföldiNyilvántartásiSzám><KülföldiNyilvántartóHatóságNeve/>"
                        "<EUID/><NincsEUID/><Név>Külhoni SARL</Név>%1<Adószám/><KülföldiAdószám>FR9</KülföldiAdószám>"
                        "<Ország>FR</Ország><NincsAdószám/></CégAzonosító></Cégmutató>"_s.arg(
                            Address(u"FR"_s, u"75008"_s, u"Paris"_s, u"Faubourg"_s)));
        auto file = NewRequest(dtRegistration, Kft());
        auto *member = FindHandler<TAlrovat_09_01>(file->Request, file->Request->XMLNode());
        TtvNemTermSzemelyX stripe;
        stripe.SetNodeHandler(member->Cégmutató);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer([](QDialog &D) {
            auto &picker = dynamic_cast<TtvFirmPicker &>(D);
            // Searches by the start of the line, so the test does not depend on where the firm is
            // sorted among the others. If no line matched, nothing would be chosen and the checks
            // on the seat would fail.
            for (const QString &line : picker.tvEDBPersons->Lines())
                if (line.startsWith(u"Külhoni"_s))
                    picker.tvEDBPersons->setText(line);
            return int(QDialog::Accepted);
        });
        stripe.LaunchFirmPicker();
        const IXMLNode seat = At(member->Cégmutató->CégAzonosító->XMLNode(), u"TagoltCím"_s);
        QCOMPARE(At(seat, u"Hely"_s).Text(), u"Paris"_s);
        QCOMPARE(At(seat, u"Ország"_s).Text(), u"FR"_s);
        QCOMPARE(At(seat, u"Irsz"_s).Text(), u"75008"_s);
        QCOMPARE(At(seat, u"Terület"_s).Text(), u"Faubourg"_s);
        stripe.UnassignControls();
    }

    // The same firm is chosen twice, first with Cancel and then with OK. The first round must
    // leave the name empty even though the picker's fields were filled; the second copies it,
    // along with the "true" of the NincsEUID element.
    void cancelChangesNothingAndTheNoEuidBoxArrivesAsTrue()
    {
        AddToClientBase(Firm(u"Euid Nélkül Kft."_s, u"0109333333"_s, {}, u"Pécs"_s, u"true"_s));
        auto file = NewRequest(dtRegistration, Kft());
        auto *member = FindHandler<TAlrovat_09_01>(file->Request, file->Request->XMLNode());
        TtvNemTermSzemelyX stripe;
        stripe.SetNodeHandler(member->Cégmutató);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        // Shared by both answers so that the two rounds differ in nothing but the dialog's result.
        const auto choose = [](QDialog &D) {
            auto &picker = dynamic_cast<TtvFirmPicker &>(D);
            for (const QString &line : picker.tvEDBPersons->Lines())
                if (line.startsWith(u"Euid Nélkül"_s))
                    picker.tvEDBPersons->setText(line);
        };
        // One answer serves one dialog, so it is queued right before each launch.
        dialogs.Answer([&](QDialog &D) {
            choose(D);
            return int(QDialog::Rejected);
        });
        stripe.LaunchFirmPicker();
        // Taken once and read again after the second launch, which works because the copy fills
        // the existing element and does not put a new one in its place.
        const IXMLNode id = member->Cégmutató->CégAzonosító->XMLNode();
        QCOMPARE(At(id, u"Név"_s).Text(), QString());
        dialogs.Answer([&](QDialog &D) {
            choose(D);
            return int(QDialog::Accepted);
        });
        stripe.LaunchFirmPicker();
        QCOMPARE(At(id, u"Név"_s).Text(), u"Euid Nélkül Kft."_s);
        QCOMPARE(At(id, u"NincsEUID"_s).Text(), u"true"_s);
        QCOMPARE(At(id, u"Cégjegyzékszám"_s).Text(), u"0109333333"_s);
        QCOMPARE(At(id, u"TagoltCím/Hely"_s).Text(), u"Pécs"_s);
        stripe.UnassignControls();
    }

    // Which picker opens is decided at each launch, not when the strip is made: the same strip
    // opens the plain one first and the dual one after a second document is set.
    void theDualPickerOpensWhileASecondDocumentIsSet()
    {
        auto file = NewRequest(dtRegistration, Kft());
        auto *member = FindHandler<TAlrovat_09_01>(file->Request, file->Request->XMLNode());
        TtvTermSzemelyX stripe;
        stripe.SetNodeHandler(member->TermészetesSzemély);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        QStringList kinds;
        // Notes the class of the dialog and cancels it, so the request stays untouched between the
        // two launches.
        const auto record = [&kinds](QDialog &D) {
            kinds << (dynamic_cast<TtvPersonDualPicker *>(&D) ? u"dual"_s : u"plain"_s);
            return int(QDialog::Rejected);
        };
        dialogs.Answer(record);
        stripe.LaunchPersonPicker();
        // The body is empty, so the document has no persons to offer; that it is set is enough to
        // bring up the dual picker.
        SetPersonPickerSecondDocument(Doc(u"SzerződésMinta"_s, {}));
        dialogs.Answer(record);
        stripe.LaunchPersonPicker();
        ReleasePickerSecondDocuments();
        QVERIFY(PersonPickerSecondDocument().IsNull());
        QCOMPARE(kinds, (QStringList{u"plain"_s, u"dual"_s}));
        stripe.UnassignControls();
    }

    // The person has the foreign tax number AT-9 and the country AT. This strip passes on the
    // number but leaves the country element of the request empty, while the name, birth date and
    // residence arrive as usual.
    void theSoleProprietorTakesTheForeignIdButNotItsCountry()
    {
        AddToClientBase(u"<Személymutató><Név>Egyéni Elek</Név><SzületésiIdő>1970-05-06</SzületésiIdő><AnyjaNeve>Anya</AnyjaNeve>"
                        "<AdóazonosítóJel/><KülföldiAdóazonosítóJel>AT-9</KülföldiAdóazonosítóJel><Ország>AT</Ország>"
                        "<Lakóhely>%1</Lakóhely><KülföldiLakóhely>%2</KülföldiLakóhely></Személymutató>"_s.arg(
                            Address({}, u"7621"_s, u"Pécs"_s), Address({}, {}, {})));
        const QStringList &table = CompanyFormTable();
        TFirmTypeID sole = 0;
        // Finds the id of the form whose entry starts with "11 ", the one whose request contains
        // the sub-entry looked up below. There is no break, so the last match would count, and
        // sole stays 0 without one.
        for (int id = 1; id < table.size(); ++id)
            if (table.at(id).startsWith(u"11 "_s))
                sole = TFirmTypeID(id);
        auto file = NewRequest(dtRegistration, sole);
        auto *sub = FindHandler<TAlrovat_11_01>(file->Request, file->Request->XMLNode());
        TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito stripe;
        stripe.SetNodeHandler(sub->Személymutató);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer([](QDialog &D) {
            auto &picker = dynamic_cast<TtvPersonPicker &>(D);
            for (const QString &line : picker.tvEDBPersons->Lines())
                if (line.startsWith(u"Egyéni Elek"_s))
                    picker.tvEDBPersons->setText(line);
            return int(QDialog::Accepted);
        });
        stripe.LaunchPersonPicker();
        const IXMLNode person = sub->Személymutató->XMLNode();
        QCOMPARE(At(person, u"Név"_s).Text(), u"Egyéni Elek"_s);
        QCOMPARE(At(person, u"SzületésiIdő"_s).Text(), u"1970-05-06"_s);
        QCOMPARE(At(person, u"KülföldiAdóazonosítóJel"_s).Text(), u"AT-9"_s);
        QCOMPARE(At(person, u"Ország"_s).Text(), QString());
        QCOMPARE(At(person, u"Lakóhely/TagoltCím/Hely"_s).Text(), u"Pécs"_s);
        stripe.UnassignControls();
    }

    // Makes a picture only when TV_SCREENSHOT_DIR names a folder and is reported as skipped
    // otherwise. It checks that the picture was saved, not what it shows.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("no screenshot folder");
        SetPersonPickerSecondDocument(Doc(
            u"SzerződésMinta"_s, Person(u"Osztrák Olga"_s, {}, Address(u"AT"_s, u"1010"_s, u"Wien"_s, u"Ring"_s))));
        TtvPersonDualPicker picker;
        picker.SetXML(Doc(u"Nyomtatvány"_s, Person(u"Kérő Károly"_s, {}, Address({}, u"7621"_s, u"Pécs"_s, u"Király"_s))));
        picker.show();
        Choose(picker.tvEditWithList2, 0);
        // Waits until the window is really on screen, so that the picture is taken of a laid-out
        // dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(picker.grab().save(folder + u"/person_dual_picker.png"_s));
    }

private:
    // Follows a path such as "TagoltCím/Hely" one child at a time. Once a step finds nothing, the
    // null node is carried through the remaining steps without being asked for its children, so a
    // missing element gives a null node at the end.
    static IXMLNode At(const IXMLNode &Node, const QString &Path)
    {
        IXMLNode n = Node;
        for (const QString &step : Path.split(u'/'))
            n = n.IsNull() ? IXMLNode() : n.ChildNodes().FindNode(step);
        return n;
    }
    // Begins at the root's first child, which is Rész in documents made by Doc(). Paths therefore
    // start with the entry itself, as in "Cégmutató/Székhely/TagoltCím".
    static IXMLNode At(const IXMLDocument &Doc, const QString &Path)
    {
        return At(Doc.DocumentElement().FirstChild(), Path);
    }

    // Lives as long as the test object, since the redirected home must exist through all tests;
    // QTemporaryDir removes the folder when it is destroyed.
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4PersonPicker)
#include "tst_Utv4PersonPicker.moc"
