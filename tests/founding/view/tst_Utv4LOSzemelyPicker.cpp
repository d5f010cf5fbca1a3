// The natural-person and legal-person pickers of the founding document: what they offer
// from the document and from the client base, how a choice shows, and that they write
// into neither.

#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/clients/ClientBase.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezeto.h"
#include "founding/view/Utv4LONTSzemelyPicker.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Country defaults to empty, which is how the tests write a domestic address; Town("1010", "Wien",
// "AT") makes a foreign one. Parts of the address not set here keep their defaults.
TCím Town(const QString &Zip, const QString &Name, const QString &Country = {})
{
    TCím c;
    c.Ország = Country;
    c.Irsz = Zip;
    c.Hely = Name;
    return c;
}

// Without Homes the person has an empty address list, as "Második Mária" has in the picking test.
TTSzemély Person(const QString &Name, const QList<TCím> &Homes = {})
{
    TTSzemély p;
    p.Név = Name;
    p.Címek = Homes;
    return p;
}

QString AddressXML(const TCím &C)
{
    // Writes the same three parts Town() sets and leaves the other elements empty, so one TCím can
    // feed both the client base and the expected line. The three-argument arg() replaces its
    // places in a single pass. The values go in unescaped, so they must not hold XML special
    // characters.
    return u"<TagoltCím><Ország>%1</Ország><Irsz>%2</Irsz><Hely>%3</Hely><Ker/><Terület/><Jelleg/><Hsz/><Épület/>"
           "<Lépcsőház/><Szint/><Ajtó/></TagoltCím>"_s.arg(C.Ország, C.Irsz, C.Hely);
}

// A Kft document whose members are natural persons.
struct TDocument
{
    // File must stay declared before Kft: members are initialised in declaration order, and Kft is
    // read through File. File owns the document, so Kft and the pointers AddMember() returns are
    // valid as long as this struct lives.
    std::unique_ptr<TFoundingFile> File = NewFoundingDocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *Kft = File->LétesítőOkirat->KftTársaságiSzerződés;

    // Fills the document's next member and returns its natural-person part, which the document
    // keeps. A new document already has one member item, so the first call uses Items(0) and later
    // calls append after the last item. Two calls therefore leave two members, with no empty one
    // in front.
    TTermészetesSzemély *AddMember(const TTSzemély &P)
    {
        TNamedSequence *tags = Kft->Tagok->Tag;
        auto *tag = static_cast<TKFTTag *>(FFirstUsed ? tags->AddNewItemAfter(tags->Items(tags->Count() - 1))
                                                      : tags->Items(0));
        FFirstUsed = true;
        tag->SzemélyAdatok->SetSzemélyTípus(sztTermészetesSzemély);
        tag->SzemélyAdatok->TermészetesSzemély->SetTSzemély(P);
        return tag->SzemélyAdatok->TermészetesSzemély;
    }
    // The picking test takes this number before the dialog and compares it afterwards, so that a
    // write to the document shows up even outside the one element whose XML it compares.
    quint64 Generation() const { return File->Document->XMLDocument().ModificationGeneration(); }
    TLétesítőOkirat *Root() const { return File->LétesítőOkirat; }

private:
    bool FFirstUsed = false;
};

// Replaces the client base's document for the test's lifetime.
struct TClientBase
{
    // Body becomes the content of the root element; base({}) therefore means a client base without
    // entries. Saved takes the former document in the initialiser list, before the body of the
    // constructor replaces it. The tests create this object before the picker, so that the picker
    // is built over the replaced base.
    explicit TClientBase(const QString &Body)
        : Saved(ClientBaseDocument())
    {
        ClientBaseDocument() = IXMLDocument::LoadFromXML(u"<Ügyfelek>%1</Ügyfelek>"_s.arg(Body));
    }
    // Puts the former document back even when a failed check returns early from the test.
    ~TClientBase() { ClientBaseDocument() = Saved; }
    IXMLDocument Saved;
};

// Builds a picker over a document root, without a parent, and shows it modelessly. The window has
// to be shown for the tests that ask isVisible() of a field, as a child of a hidden window is
// never visible.
template<typename TPicker>
struct TShown
{
    explicit TShown(TLétesítőOkirat *Root) : Picker(nullptr, Root)
    {
        Picker.show();
        Exposed = QTest::qWaitForWindowExposed(&Picker);
    }
    TPicker Picker;
    bool Exposed = false;
};

} // namespace

// Tests the pickers both directly, through TShown, and through the functions that run them as
// dialogs. Each test makes its own document, and those that open a picker install their own client
// base first, so their order does not matter.
class TestUtv4LOSzemelyPicker final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary home is set before the start-up, so that the start-up already runs with
        // it. If this fails, the macro returns and Qt Test skips the test functions.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        // Answers that the application is active whatever the desktop says, so the result does not
        // hang on which window has the focus during the run.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        // Undoes initTestCase() in reverse: the replaced query goes first, then the founding test
        // environment.
        SetApplicationActiveQuery({});
        ShutDownFoundingTest();
    }

    void documentPersonsCollapseOnlyWhenEqual()
    {
        // Five members give three lines. The two equal Kiss Péter entries become one, the two Nagy
        // Éva entries stay apart because their towns differ, and the nameless one adds nothing: 1
        // + 2 + 0 = 3.
        TDocument d;
        d.AddMember(Person(u"Kiss Péter"_s, {Town(u"6720"_s, u"Szeged"_s)}));
        d.AddMember(Person(u"Kiss Péter"_s, {Town(u"6720"_s, u"Szeged"_s)}));
        d.AddMember(Person(u"Nagy Éva"_s, {Town(u"9021"_s, u"Győr"_s)}));
        d.AddMember(Person(u"Nagy Éva"_s, {Town(u"7621"_s, u"Pécs"_s)}));
        d.AddMember(Person(QString(), {Town(u"7621"_s, u"Pécs"_s)})); // no name: left out
        TClientBase base({});
        TShown<TtvLOTSzemelyPicker> s(d.Root());
        const QStringList lines = s.Picker.tvewlOkiratSzemelyek->Lines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.count(Person(u"Kiss Péter"_s, {Town(u"6720"_s, u"Szeged"_s)}).AsString()), 1);
        QVERIFY(lines.contains(Person(u"Nagy Éva"_s, {Town(u"9021"_s, u"Győr"_s)}).AsString()));
        QVERIFY(lines.contains(Person(u"Nagy Éva"_s, {Town(u"7621"_s, u"Pécs"_s)}).AsString()));
        // The document's persons must not leak into the client base list, which has no entries
        // here.
        QVERIFY(s.Picker.tvewlAdatbazis->Lines().isEmpty());
    }

    void managersAndAuditorsAreOffered()
    {
        // No member is filled in here, so the lines come from the manager and the auditor firm
        // alone.
        TDocument d;
        auto *manager = static_cast<TCégvezető *>(d.Kft->Cégvezetők->Cégvezető->Items(0));
        manager->SetTSzemély(Person(u"Vezető Vera"_s, {Town(u"1011"_s, u"Budapest"_s)}));
        TKönyvvizsgálóCégmutató *audit = d.Kft->Könyvvizsgáló->Cégmutató;
        TNTSzemély firm;
        firm.Elnevezés = u"Audit Kft."_s;
        firm.Cégjegyzékszám = u"0109111111"_s;
        firm.Székhely = Town(u"4025"_s, u"Debrecen"_s);
        // One person reaches the document inside the firm's data; the natural-person picker has to
        // find it there, and the legal-person picker has to list the firm itself.
        firm.KépviseletreJogosult = Person(u"Felelős Ferenc"_s, {Town(u"4025"_s, u"Debrecen"_s)});
        audit->SetNTSzemély(firm);
        TClientBase base({});

        TShown<TtvLOTSzemelyPicker> natural(d.Root());
        const QStringList people = natural.Picker.tvewlOkiratSzemelyek->Lines();
        QVERIFY(people.contains(Person(u"Vezető Vera"_s, {Town(u"1011"_s, u"Budapest"_s)}).AsString()));
        // The responsible person by itself and through the firm: one line.
        QCOMPARE(people.count(firm.KépviseletreJogosult.AsString()), 1);
        // Vezető Vera and Felelős Ferenc. The document's own unfilled member has no name and so
        // adds no third line.
        QCOMPARE(people.size(), 2);

        TShown<TtvLONTSzemelyPicker> legal(d.Root());
        TNTSzemély listed;
        // Reads the firm back instead of comparing with the one set above, so the expected line is
        // made from what the document gives back.
        audit->GetNTSzemély(listed);
        QCOMPARE(legal.Picker.tvewlOkiratSzemelyek->Lines(), QStringList{listed.AsString()});
    }

    void clientBaseEntriesAtAnyDepthButNotInsideAnEntry()
    {
        TDocument d;
        const QString domestic = AddressXML(Town(u"6720"_s, u"Szeged"_s));
        const QString foreign = AddressXML(Town(u"1010"_s, u"Wien"_s, u"AT"_s));
        // Covers one case per entry: a name with blanks around it, an entry two levels down with
        // both addresses, one with a foreign address alone, one with none, one with another entry
        // inside it, and one whose name is a blank. The last is left out and so is the inner Belső
        // Béla; the other five are offered, the first with its name trimmed.
        TClientBase base(
            u"<Személymutató><Név> Első Ede </Név><Lakóhely>%1</Lakóhely></Személymutató>"
            "<Csoport><Alcsoport><Személymutató><Név>Mély Márta</Név><Lakóhely>%1</Lakóhely>"
            "<KülföldiLakóhely>%2</KülföldiLakóhely></Személymutató></Alcsoport></Csoport>"
            "<Személymutató><Név>Külföldi Kata</Név><KülföldiLakóhely>%2</KülföldiLakóhely></Személymutató>"
            "<Személymutató><Név>Hontalan Hugó</Név></Személymutató>"
            "<Személymutató><Név>Külső Károly</Név><Személymutató><Név>Belső Béla</Név></Személymutató>"
            "</Személymutató>"
            "<Személymutató><Név> </Név><Lakóhely>%1</Lakóhely></Személymutató>"_s.arg(domestic, foreign));
        TShown<TtvLOTSzemelyPicker> s(d.Root());
        const QStringList lines = s.Picker.tvewlAdatbazis->Lines();
        const TCím szeged = Town(u"6720"_s, u"Szeged"_s);
        const TCím wien = Town(u"1010"_s, u"Wien"_s, u"AT"_s);
        // Compared as sets, so the order of the lines is not fixed here. A set would hide a
        // repeated line, which is why the size is checked separately below.
        QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()),
                 (QSet<QString>{Person(u"Első Ede"_s, {szeged}).AsString(),
                                Person(u"Mély Márta"_s, {szeged, wien}).AsString(),
                                Person(u"Külföldi Kata"_s, {wien}).AsString(), u"Hontalan Hugó"_s,
                                u"Külső Károly"_s}));
        QCOMPARE(lines.size(), 5);
        // Spells out the form of a line once without AsString() of a person: the name, a semicolon
        // and a blank, then the address. A foreign address takes the first place when there is no
        // domestic one.
        QVERIFY(lines.contains(u"Külföldi Kata; "_s + wien.AsString()));

        // Setting the text of a list to one of its lines counts as choosing it. The details then
        // show the domestic address first and the foreign one on the next line.
        s.Picker.tvewlAdatbazis->setText(Person(u"Mély Márta"_s, {szeged, wien}).AsString());
        QCOMPARE(s.Picker.ledtNev->text(), u"Mély Márta"_s);
        QCOMPARE(s.Picker.memLakcim->toPlainText(), szeged.AsString() + u'\n' + wien.AsString());
        QCOMPARE(s.Picker.TSzemély().Címek.size(), 2);
    }

    void firmNumbersShowAsTheyAre_data()
    {
        QTest::addColumn<QString>("registrationNo");
        QTest::addColumn<QString>("companyNo");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("boxes");
        // An entry with no company number shows its registration number in the plain edit; the
        // second row has a company number and expects the boxed field instead.
        QTest::newRow("registration number only") << u"12345"_s << QString() << u"Nyilvántartási szám:"_s << false;
        QTest::newRow("company number") << QString() << u"0109123456"_s << u"Cégjegyzékszám:"_s << true;
    }
    void firmNumbersShowAsTheyAre()
    {
        QFETCH(QString, registrationNo);
        QFETCH(QString, companyNo);
        QFETCH(QString, caption);
        QFETCH(bool, boxes);
        TDocument d;
        // The company number goes to the first place and the registration number to the second,
        // the reverse of the column order. The number not given leaves an empty element rather
        // than a missing one.
        TClientBase base(u"<Cégmutató><CégAzonosító><Cégjegyzékszám>%1</Cégjegyzékszám>"
                         "<NyilvántartásiSzám>%2</NyilvántartásiSzám><Név>Alapítvány</Név>%3</CégAzonosító>"
                         "</Cégmutató>"_s.arg(companyNo, registrationNo, AddressXML(Town(u"7621"_s, u"Pécs"_s))));
        TShown<TtvLONTSzemelyPicker> s(d.Root());
        TtvLONTSzemelyPicker &p = s.Picker;
        QCOMPARE(p.tvewlAdatbazis->Lines().size(), 1);
        p.tvewlAdatbazis->setText(p.tvewlAdatbazis->Lines().first());
        QCOMPARE(p.ledtElnevezes->text(), u"Alapítvány"_s);
        QCOMPARE(p.lblCjNySzam->text(), caption);
        // The two number fields exclude each other: exactly one is visible, according to the boxes
        // column.
        QCOMPARE(p.edtNySzam->isVisible(), !boxes);
        QCOMPARE(p.tvfrnCegjegyzekszam->isVisible(), boxes);
        if (boxes)
            QCOMPARE(p.tvfrnCegjegyzekszam->GetXMLValue(), companyNo);
        else
            QCOMPARE(p.edtNySzam->text(), registrationNo);
        QCOMPARE(p.memSzekhely->toPlainText(), Town(u"7621"_s, u"Pécs"_s).AsString());
        // The entry names no representative, so both the field and the returned firm have an empty
        // name.
        QCOMPARE(p.ledtKepviseletreJogosultNev->text(), QString());
        QCOMPARE(p.NTSzemély().KépviseletreJogosult.Név, QString());
    }

    void aChoiceEmptiesTheOtherList()
    {
        TDocument d;
        d.AddMember(Person(u"Kiss Péter"_s, {Town(u"6720"_s, u"Szeged"_s)}));
        TClientBase base(u"<Személymutató><Név>Bázis Bea</Név></Személymutató>"_s);
        TShown<TtvLOTSzemelyPicker> s(d.Root());
        TtvLOTSzemelyPicker &p = s.Picker;
        QVERIFY(!p.btnOK->isEnabled());
        // A text that is no line chooses nothing.
        p.tvewlAdatbazis->setText(u"Senki"_s);
        QVERIFY(!p.btnOK->isEnabled());
        // The choice enables OK and leaves the other list without the unmatched text typed above.
        p.tvewlOkiratSzemelyek->setText(p.tvewlOkiratSzemelyek->Lines().first());
        QVERIFY(p.btnOK->isEnabled());
        QCOMPARE(p.tvewlAdatbazis->text(), QString());
        QCOMPARE(p.TSzemély().Név, u"Kiss Péter"_s);
        // The same in the other direction. This person has no address, so the memo must also lose
        // the address of Kiss Péter, chosen before.
        p.tvewlAdatbazis->setText(u"Bázis Bea"_s);
        QCOMPARE(p.tvewlOkiratSzemelyek->text(), QString());
        QCOMPARE(p.TSzemély().Név, u"Bázis Bea"_s);
        QCOMPARE(p.ledtNev->text(), u"Bázis Bea"_s);
        QCOMPARE(p.memLakcim->toPlainText(), QString());
        QVERIFY(p.btnOK->isEnabled());
    }

    void pickingWritesNothing_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Mégse") << false;
    }
    void pickingWritesNothing()
    {
        QFETCH(bool, accept);
        TDocument d;
        // Gives the document list a line to choose; the picker is opened for the second member,
        // whose element must stay as it is.
        TTermészetesSzemély *member = d.AddMember(Person(u"Kiss Péter"_s, {Town(u"6720"_s, u"Szeged"_s)}));
        auto *second = d.AddMember(Person(u"Második Mária"_s));
        TClientBase base(u"<Személymutató><Név>Bázis Bea</Név><Lakóhely>%1</Lakóhely></Személymutató>"_s.arg(
            AddressXML(Town(u"7621"_s, u"Pécs"_s))));
        // The content and the generation of both sides are noted after the setup and before the
        // dialog, so whatever differs later comes from picking.
        const QString clientBase = ClientBaseDocument().XML();
        const quint64 clientGeneration = ClientBaseDocument().ModificationGeneration();
        const quint64 generation = d.Generation();
        const QString element = second->XMLNode().XML();

        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        QString caption;
        // Runs in place of the user when the picker opens. The cast to a reference throws if
        // another dialog comes up. The first choice, from the client base, is replaced by the one
        // from the document, so OK has to return Kiss Péter and not Bázis Bea.
        dialogs.Answer([&](QDialog &Dialog) {
            auto &p = dynamic_cast<TtvLOTSzemelyPicker &>(Dialog);
            caption = p.windowTitle();
            p.tvewlAdatbazis->setText(p.tvewlAdatbazis->Lines().first());
            p.tvewlOkiratSzemelyek->setText(Person(u"Kiss Péter"_s, {Town(u"6720"_s, u"Szeged"_s)}).AsString());
            return accept ? QDialog::Accepted : QDialog::Rejected;
        });
        TTSzemély chosen;
        // The return value tells OK from Cancel; after Cancel the caller's variable is still
        // empty.
        QCOMPARE(PickTSzemély(second, chosen), accept);
        // Shows that the scripted answer was used, so the dialog really opened.
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(caption, u"Természetes személy kiválasztása"_s);
        if (accept) {
            QCOMPARE(chosen.Név, u"Kiss Péter"_s);
            QCOMPARE(chosen.Címek.size(), 1);
        } else {
            QCOMPARE(chosen.Név, QString());
        }
        QCOMPARE(d.Generation(), generation);
        QCOMPARE(second->XMLNode().XML(), element);
        QCOMPARE(ClientBaseDocument().XML(), clientBase);
        QCOMPARE(ClientBaseDocument().ModificationGeneration(), clientGeneration);
        Q_UNUSED(member);
    }

    void withoutARootNothingHappens()
    {
        // No answer is queued: with a null handler both functions must return false before they
        // show a dialog.
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        TTSzemély person;
        TNTSzemély firm;
        QVERIFY(!PickTSzemély(nullptr, person));
        QVERIFY(!PickNTSzemély(nullptr, firm));
        QVERIFY(dialogs.Shown.isEmpty());
    }

private:
    // A member, so the directory outlasts cleanupTestCase() and is removed with the test object.
    QTemporaryDir FHome;
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestUtv4LOSzemelyPicker)
#include "tst_Utv4LOSzemelyPicker.moc"
