// The request side documents without their dialogs: the readers, the conditions and
// template choice, the fills, what every template holds, and the documents themselves.

#include "RtfReader.h"
#include "TestSupport.h"

#include "core/model/Startup.h"
#include "core/model/VerString.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tv;
using namespace tv::templates;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// A request of one section of entries.
IXMLDocument Request(const QString &Section, const QString &Entries, const QString &Extra = {},
                     const QString &Kind = u"CégbejegyzésiKérelem"_s)
{
    // All four values are replaced in one pass, so a "%1" inside Entries or Extra is left alone.
    // Extra lands before ÁltalánosAdatok, where the Adatlap belongs. The "r" prefix makes the
    // readers prove that they search by local name.
    return IXMLDocument::LoadFromXML(u"<Nyomtatvány xmlns:r=\"urn:r\"><r:%1>%4<r:ÁltalánosAdatok><r:%2>%3</r:%2>"
                                     u"</r:ÁltalánosAdatok></r:%1></Nyomtatvány>"_s.arg(Kind, Section, Entries, Extra));
}

// A person entry with its office texts and mandate.
QString Person(const QString &T, const QString &V, const QString &End = {}, const QString &Deleted = u"false"_s,
               const QString &Name = u"Kiss Péter"_s)
{
    // A null Deleted leaves the attribute out altogether, which differs from an empty or "true"
    // value; Gates relies on all these forms.
    const QString deleted = Deleted.isNull() ? QString() : u" Törölve=\"%1\""_s.arg(Deleted);
    // T and V fill the two office elements separately, because the readers look at both. An empty
    // End leaves Vége empty, which means an unlimited mandate. The street is filled and the
    // foreign address is empty, so the domestic residence is complete.
    return u"<r:Alrovat%1><r:Tisztség><r:Tisztségviselő>%2</r:Tisztségviselő><r:VezetőTisztségviselő>%3"
           u"</r:VezetőTisztségviselő></r:Tisztség><r:TermészetesSzemély><r:Személymutató><r:Név>%5</r:Név>"
           u"<r:SzületésiIdő>1970-01-01</r:SzületésiIdő><r:AnyjaNeve>Nagy Éva</r:AnyjaNeve><r:Lakóhely><r:TagoltCím>"
           u"<r:Ország/><r:Irsz>1011</r:Irsz><r:Hely>Budapest</r:Hely><r:Ker/><r:Terület>Fő</r:Terület>"
           u"<r:Jelleg>utca</r:Jelleg><r:Hsz>1</r:Hsz><r:Épület/><r:Lépcsőház/><r:Szint/><r:Ajtó/></r:TagoltCím>"
           u"</r:Lakóhely><r:KülföldiLakóhely><r:TagoltCím/></r:KülföldiLakóhely></r:Személymutató>"
           u"</r:TermészetesSzemély><r:Jogviszony><r:Kezdete>2024-01-02</r:Kezdete><r:Vége>%4</r:Vége>"
           u"</r:Jogviszony></r:Alrovat>"_s.arg(deleted, T, V, End, Name);
}

// Steps from ÁltalánosAdatok to its first section and on to that section's first entry. This works
// because Request writes no blanks between elements; a text node there would be returned instead
// of the entry.
IXMLNode FirstEntry(const IXMLDocument &Doc)
{
    return PathByLocalNames(RequestElement(Doc), u"ÁltalánosAdatok").FirstChild().FirstChild();
}

// Each address part has its own value, so a part that is swapped or lost shows in the printed
// office address.
TLawyer Lawyer()
{
    TLawyer l;
    l.Name = u"Dr. Ügyvéd Ilona"_s;
    l.KASZ = u"36061234"_s;
    l.Address.ZipNo = u"1052"_s;
    l.Address.City = u"Budapest"_s;
    l.Address.PublicPlaceName = u"Váci"_s;
    l.Address.PublicPlaceType = u"utca"_s;
    l.Address.HouseNo = u"10"_s;
    l.Address.Building = u"A"_s;
    l.Address.Staircase = u"1"_s;
    l.Address.Level = u"2"_s;
    l.Address.Door = u"3"_s;
    return l;
}

TProcurator Signatory()
{
    TProcurator p;
    p.Name = u"Zöld Ödön"_s;
    p.MothersName = u"Kék Ilona"_s;
    p.IDCardNo = u"AB123456"_s;
    p.Nationality = u"magyar"_s;
    p.AddressCardNo = u"123456CD"_s;
    p.Address.ZipNo = u"1055"_s;
    p.Address.City = u"Budapest"_s;
    p.Address.PublicPlaceName = u"Kossuth Lajos"_s;
    p.Address.PublicPlaceType = u"tér"_s;
    p.Address.HouseNo = u"1"_s;
    p.Address.Building = u"B"_s;
    p.Address.Staircase = u"2"_s;
    p.Address.Level = u"3"_s;
    p.Address.Door = u"12"_s;
    p.OfficeName = u"ügyvezető"_s;
    return p;
}

// Loads the file anew on each call, which lets a test compare a used document with an untouched
// one.
IXMLDocument Fixture()
{
    return IXMLDocument::LoadFromFile(DataPath(u"templates/kft-registration.xml"_s));
}

// The readable placeholders a text holds.
QSet<QString> PlaceholdersIn(const QString &Rtf)
{
    QSet<QString> found;
    // Accepts letters, digits, backslash and apostrophe, so it finds placeholders as they stand in
    // raw RTF, with accents written as escapes. A name with an unescaped accent would not be
    // found.
    static const QRegularExpression re(u"<{1,2}[A-Za-z0-9\\\\']+>{1,2}"_s);
    for (const QRegularExpressionMatch &m : re.globalMatch(Rtf))
        found.insert(m.captured());
    return found;
}

// PlaceholderKey turns each readable name into the form it has in the RTF. Only then can these
// sets be compared with what PlaceholdersIn collects from a template.
QSet<QString> Keys(std::initializer_list<QStringView> Names)
{
    QSet<QString> keys;
    for (const QStringView n : Names)
        keys.insert(PlaceholderKey(n));
    return keys;
}

const QSet<QString> &Residence()
{
    static const QSet<QString> keys = Keys({u"<cjLakóhelyIrsz>", u"<cjLakóhelyVáros>", u"<cjLakóhelyKözterületNeve>",
                                            u"<cjLakóhelyKözterületJellege>", u"<cjLakóhelyHázszám>",
                                            u"<cjLakóhelyÉpület>", u"<cjLakóhelyLépcsőház>", u"<cjLakóhelyEmelet>",
                                            u"<cjLakóhelyAjtó>"});
    return keys;
}

const QSet<QString> &LawyerKeys()
{
    static const QSet<QString> keys = Keys({u"<jkNeve>", u"<jkKASZ>", u"<jkLakóhelyIrsz>", u"<jkLakóhelyVáros>",
                                            u"<jkLakóhelyKözterületNeve>", u"<jkLakóhelyKözterületJellege>",
                                            u"<jkLakóhelyHázszám>", u"<jkLakóhelyÉpület>", u"<jkLakóhelyLépcsőház>",
                                            u"<jkLakóhelyEmelet>", u"<jkLakóhelyAjtó>"});
    return keys;
}

// What each template must hold, by its name.
QSet<QString> ExpectedPlaceholders(const QString &Name)
{
    const QSet<QString> place = Keys({u"<Kelt>", u"<Dátum>", u"<CégTeljesNeve>"});
    // Signature specimens need 6 own keys, 9 of the residence, 11 of the lawyer and 3 of place and
    // date, 29 in total; TemplateContract checks the same number.
    if (Name.startsWith(u"aminta"_s))
        return Keys({u"<cjNeve>", u"<cjAnyjaNeve>", u"<cjÁllampolgársága>", u"<cjSzig>", u"<cjLckártya>",
                     u"<TisztségMegnevezése>"})
               | Residence() | LawyerKeys() | place;
    // The property declaration names a company and a property but no private residence, so it
    // returns before the common part: 6 + 11 + 3 = 20 keys.
    if (Name == u"ingatlanhasznalati_nyilatkozat"_s)
        return Keys({u"<Cégjegyzékszám>", u"<KépviseletreJogosultNeve>", u"<CégCíme>", u"<IngatlanCíme>",
                     u"<IngatlanTípusa>", u"<CégRövidNeve>"})
               | LawyerKeys() | place;
    QSet<QString> keys = Residence() | LawyerKeys() | place;
    // Supervisory board templates use their own name placeholders but share the residence ones.
    // "Elfogadnyil-FBH" thus expects 9 + 11 + 3 keys, two names and two dates, 27 in all.
    if (Name.contains(u"FB"_s))
        keys |= Keys({u"<FBtagNeve>", u"<FBtagAnyjaNeve>"});
    else
        keys |= Keys({u"<cjNeve>", u"<cjAnyjaNeve>"});
    if (Name.contains(u"Elfogadnyil"_s))
        keys |= Keys({u"<JogviszonyKezdeteDátum>"});
    // Only the limited mandates' variants name the end ("ElfogadnyilC" has none).
    if (Name.contains(u"Elfogadnyil"_s) && Name.endsWith(u'H'))
        keys |= Keys({u"<JogviszonyVégeDátum>"});
    return keys;
}

// Fails on anything above 0x7E, so accented letters may occur in a template or in finished RTF
// only as escapes.
bool IsAscii(const QString &Text)
{
    for (const QChar c : Text)
        if (c.unicode() > 0x7E && c != u'\r' && c != u'\n')
            return false;
    return true;
}

// Keeps the blanks of the document; callers collapse them before they search for whole phrases,
// since templates may hold more than one blank between words.
QString PlainText(const QString &Rtf)
{
    const TRtfDocument doc = ReadRtf(Rtf.toLatin1());
    return doc.Texts().join(u'\n');
}

} // namespace

// Groups the tests by stage: choosing a template, reading the request, listing candidates,
// filling, and whole documents. The tests pass nothing to each other; what they share is the
// started program, the version text and the clock, all set once before the first test.
class TestURTFGeneratorTV : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // The generator tag carries this version, and two tests compare the finished tag with it,
        // so it must be set before any document is generated.
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
        SetTemplateClock([] { return QDate(2026, 12, 24); });
    }
    void cleanupTestCase()
    {
        SetTemplateClock(nullptr);
        ShutDown();
    }

    // ---------------------------------------------------------------------------------
    // Conditions

    void TemplateChoice_data()
    {
        // The form is the numeric company type, 7 for a Kft. An empty expected name means that no
        // such declaration exists for this office and form.
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("gt23");
        QTest::addColumn<QString>("acceptance");
        QTest::addColumn<QString>("supervisory");
        QTest::newRow("Kft managing director") << 7 << QString() << u"ügyvezető"_s << QString() << u"09_Gt23nyil"_s
                                               << u"09_Elfogadnyil"_s << u"Elfogadnyil-FB"_s;
        // An end date selects the variant with "H" for both acceptances; the Gt23 declaration
        // ignores it.
        QTest::newRow("Kft, end date") << 7 << QString() << u"ügyvezető"_s << u"2028-01-01"_s << u"09_Gt23nyil"_s
                                       << u"09_ElfogadnyilH"_s << u"Elfogadnyil-FBH"_s;
        // The supervisory name depends on the form and the end date but not on the office, so a
        // procurist's entry still gives one. The acceptance is missing because a cooperative has
        // none for this office.
        QTest::newRow("cooperative procurist") << 2 << u"cégvezető"_s << QString() << QString() << u"Gt23nyilC"_s
                                               << QString() << u"02_ElfogadnyilFB"_s;
        // The procurist's acceptance has no "H" variant, so the end date changes only the
        // supervisory name.
        QTest::newRow("Kft procurist, end date") << 7 << u"cégvezető"_s << QString() << u"2028-01-01"_s
                                                 << u"Gt23nyilC"_s << u"ElfogadnyilC"_s << u"Elfogadnyil-FBH"_s;
        QTest::newRow("public company board") << 9 << QString() << u"igazgatótanácsi tag"_s << QString() << QString()
                                              << u"10c_Elfogadnyil"_s << QString();
        QTest::newRow("closed company CEO") << 8 << QString() << u"vezérigazgató"_s << QString() << u"10b_Gt23nyil"_s
                                            << u"10b_Elfogadnyil"_s << u"Elfogadnyil-FB"_s;
        QTest::newRow("sole proprietorship liquidator")
            << 10 << u"végelszámoló"_s << QString() << QString() << QString() << QString() << QString();
        // The name is built up from the common stem, "V" for the liquidator and "H" for the end
        // date. No Gt23 declaration exists for this office.
        QTest::newRow("Kft liquidator, end date") << 7 << u"végelszámoló"_s << QString() << u"2028-01-01"_s
                                                  << QString() << u"ElfogadnyilVH"_s << u"Elfogadnyil-FBH"_s;
        QTest::newRow("Kkt any office") << 3 << QString() << u"tag"_s << QString() << u"03_Gt23nyil"_s << QString()
                                        << u"Elfogadnyil-FB"_s;
        QTest::newRow("cooperative chairman") << 2 << QString() << u"igazgató elnök"_s << QString()
                                              << u"02_Gt23nyilE"_s << u"02_ElfogadnyilE"_s << u"02_ElfogadnyilFB"_s;
        // Offices are compared with exact case, so the capital letter leaves both office-dependent
        // names empty.
        QTest::newRow("office with other case") << 7 << QString() << u"Ügyvezető"_s << QString() << QString()
                                                << QString() << u"Elfogadnyil-FB"_s;
        QTest::newRow("no form") << 0 << QString() << u"ügyvezető"_s << QString() << QString() << QString()
                                 << QString();
    }
    void TemplateChoice()
    {
        QFETCH(int, form);
        QFETCH(QString, t);
        QFETCH(QString, v);
        QFETCH(QString, end);
        const IXMLDocument doc = Request(u"KépviseletreJogosultak"_s, Person(t, v, end));
        const IXMLNode entry = FirstEntry(doc);
        const TFirmTypeID f = TFirmTypeID(form);
        QTEST(Gt23TemplateName(entry, f), "gt23");
        QTEST(AcceptanceTemplateName(entry, f), "acceptance");
        QTEST(SupervisoryAcceptanceTemplateName(entry, f), "supervisory");
        QFETCH(QString, gt23);
        QFETCH(QString, acceptance);
        // With a single entry in the request, the gate must be open exactly when a template name
        // came back. If the two disagreed, a command could be offered that has nothing to
        // generate.
        QCOMPARE(HasGt23DeclarationPerson(doc, f), !gt23.isEmpty());
        QCOMPARE(HasAcceptanceDeclarationPerson(doc, f), !acceptance.isEmpty());
        // Also guards against a misspelt name: what the choice returns must be in the list of
        // existing templates.
        for (const QString &name : {gt23, acceptance})
            if (!name.isEmpty())
                QVERIFY2(RequestTemplateNames().contains(name), qPrintable(name));
    }

    void SpecimenTemplate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("registration") << u"CégbejegyzésiKérelem"_s << u"nem"_s << u"aminta"_s;
        QTest::newRow("registration, model") << u"CégbejegyzésiKérelem"_s << u"igen"_s << u"aminta-szminta_alapitas"_s;
        // Only the exact text "igen" counts as a model contract; the capital letter falls back to
        // the ordinary specimen.
        QTest::newRow("registration, Igen") << u"CégbejegyzésiKérelem"_s << u"Igen"_s << u"aminta"_s;
        QTest::newRow("change") << u"VáltozásbejegyzésiKérelem"_s << QString() << u"aminta_modositas"_s;
        QTest::newRow("change, model") << u"VáltozásbejegyzésiKérelem"_s << u"igen"_s << u"aminta-szminta_modositas"_s;
    }
    void SpecimenTemplate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, model);
        const IXMLDocument doc =
            Request(u"Cégnév"_s, QString(),
                    u"<r:Adatlap><r:EljárásAdatai><r:Szerződésminta>%1</r:Szerződésminta></r:EljárásAdatai></r:Adatlap>"_s
                        .arg(model),
                    kind);
        QTEST(SignatureSpecimenTemplateName(doc), "name");
        // The two request kinds exclude each other, and the first letter of the element name is
        // enough to tell them apart here.
        QCOMPARE(IsChangeRequest(doc), kind.startsWith(u'V'));
        QCOMPARE(IsRegistrationRequest(doc), !kind.startsWith(u'V'));
    }

    void Gates()
    {
        // Only a present entry counts: "Törölve" exactly "false".
        for (const QString &deleted : {QString(), u"true"_s, u"False"_s}) {
            // The office is one that opens these gates when the entry is present, as the second
            // half of the test shows, so the attribute alone must close them.
            const IXMLDocument doc = Request(u"KépviseletreJogosultak"_s, Person({}, u"ügyvezető"_s, {}, deleted));
            QVERIFY(!HasSignatureSpecimenPerson(doc));
            QVERIFY(!HasNamedRepresentative(doc));
            QVERIFY(!HasGt23DeclarationPerson(doc, 7));
            QVERIFY(SignatureSpecimenCandidates(doc).isEmpty());
        }
        const IXMLDocument doc = Request(u"KépviseletreJogosultak"_s, Person({}, u"ügyvezető"_s));
        QVERIFY(HasSignatureSpecimenPerson(doc));
        QVERIFY(HasNamedRepresentative(doc));
        // No seat: no property-usage declaration.
        QVERIFY(!HasSeatOrSiteAddress(doc));
        // The representative exists in this request; the missing seat alone is enough to refuse
        // the declaration.
        QVERIFY(!CanDeclarePropertyUsage(doc));
        // An empty registration has nothing to declare.
        const IXMLDocument empty = IXMLDocument::LoadFromXML(u"<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>"_s);
        QVERIFY(!HasSignatureSpecimenPerson(empty));
        QVERIFY(!CanDeclarePropertyUsage(empty));
        QVERIFY(!HasSupervisoryBoardAcceptancePerson(empty, 7));
    }

    void GatesOfTheFixture()
    {
        const IXMLDocument doc = Fixture();
        QVERIFY(HasSignatureSpecimenPerson(doc));
        QVERIFY(CanDeclarePropertyUsage(doc));
        // The board member is the same in both checks. Form 7 has a supervisory template and form
        // 9 has none, so only the first gate opens.
        QVERIFY(HasSupervisoryBoardAcceptancePerson(doc, 7));
        QVERIFY(!HasSupervisoryBoardAcceptancePerson(doc, 9));
        // Looking never changes the request.
        QCOMPARE(doc.XML(), Fixture().XML());
    }

    void PropertyGateFallsBackToSites()
    {
        // A town of blanks counts as no address, although the entry is present.
        const QString noTown = u"<r:Alrovat Törölve=\"false\"><r:TagoltCím><r:Hely> </r:Hely></r:TagoltCím></r:Alrovat>"_s;
        const QString town = u"<r:Alrovat Törölve=\"false\"><r:TagoltCím><r:Hely>Győr</r:Hely></r:TagoltCím></r:Alrovat>"_s;
        QVERIFY(!HasSeatOrSiteAddress(Request(u"CégSzékhelye"_s, noTown)));
        QVERIFY(HasSeatOrSiteAddress(Request(u"CégTelephelye"_s, town)));
        QVERIFY(HasSeatOrSiteAddress(Request(u"CégFióktelepe"_s, town)));
        // A change request needs no named representative.
        QVERIFY(CanDeclarePropertyUsage(Request(u"CégSzékhelye"_s, town, {}, u"VáltozásbejegyzésiKérelem"_s)));
        // The same seat was accepted for a change request one line above; a registration also
        // needs someone named who can sign.
        QVERIFY(!CanDeclarePropertyUsage(Request(u"CégSzékhelye"_s, town)));
    }

    // ---------------------------------------------------------------------------------
    // Readers

    void SeatTownAndDeedDate()
    {
        const auto seat = [](const QString &Town, const QString &Deleted = u"false"_s) {
            return u"<r:Alrovat Törölve=\"%2\"><r:TagoltCím><r:Hely>%1</r:Hely></r:TagoltCím></r:Alrovat>"_s.arg(Town,
                                                                                                              Deleted);
        };
        // Entries are read to the end and the last present one decides, so the second town
        // replaces the first. In the next check the second is deleted and the first stays.
        QCOMPARE(ReadSeatTown(Request(u"CégSzékhelye"_s, seat(u"Pécs"_s) + seat(u"Győr"_s))), u"Győr"_s);
        QCOMPARE(ReadSeatTown(Request(u"CégSzékhelye"_s, seat(u"Pécs"_s) + seat(u"Győr"_s, u"true"_s))), u"Pécs"_s);
        // The last present entry wins even with an empty town.
        QCOMPARE(ReadSeatTown(Request(u"CégSzékhelye"_s, seat(u"Pécs"_s) + seat(u" "_s))), QString());

        const QString deed = u"<r:Alrovat Törölve=\"false\"><r:OkiratDátuma>2023-11-05</r:OkiratDátuma></r:Alrovat>"_s;
        QCOMPARE(ReadDeedDate(Request(u"AlapítóOkiratKelte"_s, deed)), u"2023.11.05"_s);
        // Without a deed date the reader falls back to the template clock, which is why the result
        // equals TodayDateText.
        QCOMPARE(ReadDeedDate(Request(u"AlapítóOkiratKelte"_s, QString())), u"2026.12.24"_s);
        QCOMPARE(TodayDateText(), u"2026.12.24"_s);
    }

    void RegistrationNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("ten digits") << u"0109123456"_s << u"01-09-123456"_s;
        // A dash is written only when digits follow it: two digits stay as they are, four become
        // 2-2, ten become 2-2-6. A number that already has dashes is not divided again.
        QTest::newRow("two") << u"01"_s << u"01"_s;
        QTest::newRow("four") << u"0109"_s << u"01-09"_s;
        QTest::newRow("padded") << u" 0109123456 "_s << u"01-09-123456"_s;
        QTest::newRow("dashed already") << u"01-09-123456"_s << u"01-09-123456"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void RegistrationNumber()
    {
        QFETCH(QString, stored);
        const IXMLDocument registration = Request(
            u"Cégnév"_s, QString(),
            u"<r:Adatlap><r:EljárásAdatai><r:Cégjegyzékszám>%1</r:Cégjegyzékszám></r:EljárásAdatai></r:Adatlap>"_s.arg(
                stored));
        QTEST(ReadRegistrationNumber(registration), "read");
        // A change request keeps its number in an attribute of the request element, a registration
        // in an element of the Adatlap. Both have to come out in the same format.
        const IXMLDocument change = IXMLDocument::LoadFromXML(
            u"<Nyomtatvány><VáltozásbejegyzésiKérelem cégjegyzékszám=\"%1\"/></Nyomtatvány>"_s.arg(stored));
        QTEST(ReadRegistrationNumber(change), "read");
    }

    void Names()
    {
        // Without a name or seat section, a change request takes name, short name and town from
        // its Adatlap, which describes the company as registered.
        const IXMLDocument change = IXMLDocument::LoadFromXML(
            u"<Nyomtatvány><VáltozásbejegyzésiKérelem><Adatlap><Név>Régi Kft.</Név><TagoltCím><Hely>Eger</Hely>"
            u"</TagoltCím></Adatlap><ÁltalánosAdatok/></VáltozásbejegyzésiKérelem></Nyomtatvány>"_s);
        QCOMPARE(ReadCompanyName(change), u"Régi Kft."_s);
        QCOMPARE(ReadShortCompanyName(change), u"Régi Kft."_s);
        QCOMPARE(ReadSeatTown(change), u"Eger"_s);
        // A registration must not use that fallback: its Adatlap name is ignored and the result is
        // empty.
        const IXMLDocument registration = Request(u"Cégnév"_s, QString(), u"<r:Adatlap><r:Név>X</r:Név></r:Adatlap>"_s);
        QCOMPARE(ReadCompanyName(registration), QString());
        const IXMLDocument doc = Fixture();
        // The fixture's company name is made of RTF syntax and a placeholder, so each document
        // that prints it also tests the escaping.
        QCOMPARE(ReadCompanyName(doc), u"{\\rtf1 <Cégnév>} Kereskedelmi Kft."_s);
        QCOMPARE(ReadShortCompanyName(doc), u"Minta Kft."_s);
        QCOMPARE(ReadCompanyAddress(doc), u"7621 Pécs Király utca 5"_s);
    }

    void OfficeHolders()
    {
        const IXMLDocument doc = Fixture();
        const QList<IXMLNode> board = PresentEntries(doc, u"FelügyelőbizottságiTagok");
        QCOMPARE(board.size(), 1);
        const TOfficeHolder h = ReadOfficeHolder(board[0]);
        QCOMPARE(h.Procurator.Name, u"Huber Franz"_s);
        QCOMPARE(h.Procurator.Address.Country, u"Ausztria"_s);
        QCOMPARE(h.Procurator.Address.ZipNo, u"1010"_s);
        QCOMPARE(h.Procurator.Address.Staircase, u"C"_s);
        QCOMPARE(h.StartDate, u"2023.11.06"_s);
        // A town and a postal code alone are no domestic residence.
        const IXMLDocument bare = IXMLDocument::LoadFromXML(
            u"<Alrovat><TermészetesSzemély><Személymutató><Név>A</Név><AnyjaNeve>B</AnyjaNeve><Lakóhely><TagoltCím>"
            u"<Irsz>1011</Irsz><Hely>Budapest</Hely></TagoltCím></Lakóhely></Személymutató></TermészetesSzemély>"
            u"</Alrovat>"_s);
        // The street is missing from this address. The person therefore counts as incomplete, even
        // though name, mother's name, postal code and town are given.
        const IXMLNode person = PathByLocalNames(bare.DocumentElement(), u"TermészetesSzemély/Személymutató");
        QVERIFY(!HasDomesticResidence(person));
        QVERIFY(!IsCompleteNaturalPerson(bare.DocumentElement()));
        // With neither residence the domestic address is read.
        QCOMPARE(ReadOfficeHolder(bare.DocumentElement()).Procurator.Address.City, u"Budapest"_s);
    }

    void PropertyKinds()
    {
        const IXMLDocument doc = Fixture();
        const QList<TNamedChoice> properties = PropertyUsageProperties(doc);
        // The deleted Budapest seat is not offered; seats come first.
        QCOMPARE(properties.size(), 2);
        QVERIFY(properties[0].Text.startsWith(u"Székhely: 9021 Győr"_s));
        QVERIFY(properties[1].Text.startsWith(u"Telephely: 9200 Mosonmagyaróvár"_s));
        // The node handed over is the address inside the entry. It looks alike for seat, site and
        // branch, so the kind can be told only from the section around it.
        QCOMPARE(PropertyKindText(properties[0].Node), u"székhely"_s);
        QCOMPARE(PropertyKindText(properties[1].Node), u"telephely"_s);
        const QString branch = u"<r:Alrovat Törölve=\"false\"><r:TagoltCím><r:Hely>Győr</r:Hely></r:TagoltCím></r:Alrovat>"_s;
        const IXMLDocument branches = Request(u"CégFióktelepe"_s, branch);
        // FirstEntry gives the Alrovat and its first child is the address, the same level of node
        // that PropertyUsageProperties returns.
        QCOMPARE(PropertyKindText(FirstEntry(branches).FirstChild()), u"fióktelep"_s);
        const QList<TNamedChoice> names = PropertyUsageRepresentatives(doc);
        QCOMPARE(names.size(), 3);
        QCOMPARE(names[0].Text, u"Zöld Ödön"_s);
    }

    // ---------------------------------------------------------------------------------
    // Candidates

    void Candidates()
    {
        const IXMLDocument doc = Fixture();
        const QList<TPersonCandidate> specimen = SignatureSpecimenCandidates(doc);
        QCOMPARE(specimen.size(), 3);
        // Neighbours in the sorted list must differ under the locale comparison, so no duplicate
        // is left.
        for (qsizetype i = 1; i < specimen.size(); ++i)
            QVERIFY(QString::localeAwareCompare(specimen[i - 1].Summary, specimen[i].Summary) != 0);
        // Barna, then Zöld (Hungarian order: "Z" after "B"); the "<Kelt>" name sorts first.
        QVERIFY(specimen[0].Summary.startsWith(u"<Kelt> Ágnes"_s));
        QVERIFY(specimen[1].Summary.startsWith(u"Barna Béla"_s));
        QVERIFY(specimen[2].Summary.startsWith(u"Zöld Ödön; szül.: 1970-01-02; an.: Kék Ilona"_s));

        const QList<TPersonCandidate> acceptance = DeclarationCandidates(doc, TDeclarationKind::Acceptance, 7);
        QCOMPARE(acceptance.size(), 3); // the procurist of a Kft too
        // The managing directors hold no cooperative office and the procurist has no acceptance
        // there, so nobody remains. The Gt23 template for procurists exists for form 2 too, hence
        // the single candidate below.
        const QList<TPersonCandidate> coop = DeclarationCandidates(doc, TDeclarationKind::Acceptance, 2);
        QCOMPARE(coop.size(), 0);
        QCOMPARE(DeclarationCandidates(doc, TDeclarationKind::Gt23, 2).size(), 1); // only the procurist
        QCOMPARE(DeclarationCandidates(doc, TDeclarationKind::Supervisory, 7).size(), 1);

        // Equal summaries once.
        const IXMLDocument twins =
            Request(u"KépviseletreJogosultak"_s, Person({}, u"ügyvezető"_s) + Person({}, u"ügyvezető"_s));
        // Both entries have the same name, birth date and mother's name, so their summaries are
        // equal and the user sees one line.
        QCOMPARE(SignatureSpecimenCandidates(twins).size(), 1);
    }

    // Hungarian order, not the code points' ("Á" after "Z" there); equal texts once.
    void HungarianOrder()
    {
        QList<TPersonCandidate> list;
        for (const QString &name : {u"Zoltán"_s, u"Ödön"_s, u"Ábel"_s, u"Ottó"_s, u"Béla"_s, u"Ábel"_s, u"Csaba"_s,
                                    u"Cecil"_s})
            list.append({name, {}, {}});
        // Sorts and removes duplicates in one step, going by Summary; the empty nodes in the list
        // play no part. Eight names go in and seven come out.
        SortCandidates(list);
        QStringList names;
        for (const TPersonCandidate &c : list)
            names.append(c.Summary);
        // In Hungarian "Ö" is a letter of its own after "O", so "Ottó" precedes "Ödön", although
        // "d" comes before "t". "Á" sorts with "A" and opens the list.
        QCOMPARE(names, QStringList({u"Ábel"_s, u"Béla"_s, u"Cecil"_s, u"Csaba"_s, u"Ottó"_s, u"Ödön"_s, u"Zoltán"_s}));
    }

    void SpecimenPerson()
    {
        const IXMLDocument doc = Fixture();
        const QList<TPersonCandidate> people = SignatureSpecimenCandidates(doc);
        // Index 2 relies on the sort order that Candidates checks. A new representative in the
        // fixture could shift it.
        const TSpecimenPerson zöld = ReadSpecimenPerson(people[2].NaturalPerson);
        QCOMPARE(zöld.Office, u"ügyvezető"_s); // empty Tisztségviselő: the VezetőTisztségviselő
        QCOMPARE(zöld.DomesticDistrict, u"V."_s);
        QVERIFY(!zöld.UseForeign);
        QCOMPARE(ReadSpecimenPerson(people[1].NaturalPerson).Office, u"cégvezető"_s);
        const IXMLDocument other = Request(u"KépviseletreJogosultak"_s, Person(u"tag"_s, u"ügyvezető"_s));
        // The first office element holds "tag", so the second is not consulted, and "tag" itself
        // gives no office for a specimen. The node passed is the sibling after Tisztség, the
        // natural person.
        QCOMPARE(OfficeOfPerson(FirstEntry(other).FirstChild().NextSibling()), QString());
    }

    // ---------------------------------------------------------------------------------
    // Fills

    void FillTableIsComplete()
    {
        QCOMPARE(PlaceholderFills().size(), 72);
        QSet<QString> names;
        for (const TPlaceholderFill &row : PlaceholderFills())
            names.insert(QString::fromUtf16(row.Name));
        // As many distinct names as rows means that no placeholder is listed twice. Whoever adds a
        // row has to raise both numbers.
        QCOMPARE(names.size(), 72);
    }

    void ProcuratorDefaults()
    {
        const QString all = u" <cjNeve> <cjAnyjaNeve> <cjLakóhelyIrsz> <cjLakóhelyVáros> <cjLakóhelyKözterületJellege>"
                            u" <TisztségMegnevezése> <jkKASZ> <jkLakóhelyKözterületJellege>."_s;
        // Converts the whole sentence, not just one name, so it looks like template text with its
        // accents escaped.
        QString rtf = PlaceholderKey(all);
        TProcurator p;
        p.Name = u"A"_s;
        p.MothersName = u"   "_s;
        p.Address.Country = u" Ausztria "_s;
        p.Address.ZipNo = u"1010"_s;
        p.Address.City = u"Wien"_s;
        FillProcuratorPlaceholders(p, rtf);
        FillLawyerPlaceholders(TLawyer(), rtf);
        // The blank mother's name, the missing office and the missing KASZ become dotted lines,
        // and the country is trimmed and put before the postal code. An empty street type vanishes
        // together with the blank before it. The very last dot is the full stop of the sentence.
        QCOMPARE(rtf, u" A ........................................................ Ausztria 1010 Wien"
                      u" Tiszts\\'e9g:.............................. ..............................."_s);
        // Without a country, the postal code alone.
        QString zip = PlaceholderKey(u"x <cjLakóhelyIrsz>");
        p.Address.Country = u" "_s;
        FillProcuratorPlaceholders(p, zip);
        QCOMPARE(zip, u"x 1010"_s);
    }

    // ---------------------------------------------------------------------------------
    // What every template holds

    void TemplateContract()
    {
        // A new template changes this count, and its name must also fit the rules in
        // ExpectedPlaceholders.
        QCOMPARE(RequestTemplateNames().size(), 39);
        int specimens = 0;
        for (const QString &name : RequestTemplateNames()) {
            const QString text = LoadRtfTemplate(name);
            QVERIFY2(IsAscii(text), qPrintable(name));
            // Templates carry the tag without a version; InsertGeneratorTag adds it later and
            // needs exactly one place to do so.
            QCOMPARE(text.count(u"{\\*\\generator Tarvello}"_s), 1);
            // The first \pard is used below as the start of the body. If it stood before the
            // footer, the footer would be searched for placeholders as well.
            QVERIFY2(text.indexOf(u"\\pard"_s) > text.indexOf(u"{\\footer"_s), qPrintable(name));
            // Escapes in lower case, placeholders included.
            static const QRegularExpression upper(u"\\\\'[0-9a-f]?[A-F]"_s);
            // Fills look for the lower-case key. A placeholder written with \'E9 instead of \'e9
            // would be a different text and would stay unfilled.
            QVERIFY2(!upper.match(text).hasMatch(), qPrintable(name));
            const QString body = text.mid(text.indexOf(u"\\pard"_s));
            const QSet<QString> found = PlaceholdersIn(body);
            const QSet<QString> expected = ExpectedPlaceholders(name);
            // Compares the sets in both directions and names the surplus and the missing
            // placeholders, so a failure shows which one was changed in the template.
            QVERIFY2(found == expected, qPrintable(name + u": "_s + QStringList((found - expected).values()).join(u' ')
                                                   + u" / missing "_s
                                                   + QStringList((expected - found).values()).join(u' ')));
            if (name.startsWith(u"aminta"_s)) {
                QCOMPARE(found.size(), 29);
                ++specimens;
            }
            if (name.startsWith(u"ingatlan"_s))
                QCOMPARE(found.size(), 20);
            const TRtfDocument doc = ReadRtf(text.toLatin1());
            QVERIFY2(doc.Balanced, qPrintable(name + u": "_s + doc.Error));
        }
        QCOMPARE(specimens, 4);
    }

    // Every template filled from the fixture: nothing left to fill, the tag once, balanced.
    void EveryTemplateFills()
    {
        const IXMLDocument doc = Fixture();
        const IXMLNode member = PresentEntries(doc, u"FelügyelőbizottságiTagok")[0];
        for (const QString &name : RequestTemplateNames()) {
            QString rtf = InsertGeneratorTag(LoadRtfTemplate(name), ProgramFileVersion());
            // The generators' own steps, on each template.
            TProcurator p = Signatory();
            FillProcuratorPlaceholders(p, rtf);
            // The residence placeholders are already filled by the call above, so on a supervisory
            // template this one has the two board member names left to fill.
            FillPersonPlaceholders(ReadOfficeHolder(member).Procurator, rtf, u"<FBtagNeve>", u"<FBtagAnyjaNeve>");
            for (const char16_t *key : {u"<CégTeljesNeve>", u"<Cégjegyzékszám>", u"<CégCíme>", u"<IngatlanCíme>",
                                        u"<IngatlanTípusa>", u"<CégRövidNeve>", u"<KépviseletreJogosultNeve>",
                                        u"<JogviszonyKezdeteDátum>", u"<JogviszonyVégeDátum>", u"<Kelt>", u"<Dátum>"})
                FillPlaceholder(rtf, key, u"x"_s);
            FillLawyerPlaceholders(Lawyer(), rtf);
            // One surviving placeholder means that a template holds a name which none of these
            // steps handles.
            QVERIFY2(PlaceholdersIn(rtf).isEmpty(), qPrintable(name));
            const TRtfDocument read = ReadRtf(rtf.toLatin1());
            QVERIFY2(read.Balanced, qPrintable(name + u": "_s + read.Error));
            QCOMPARE(read.Generator, u"Tarvello 4.26.2.0"_s);
            // The signatory's name has accents, so this holds only if inserted values are escaped
            // too.
            QVERIFY(IsAscii(rtf));
        }
    }

    // Every value empty: the blanks go with their placeholders and the RTF stays whole.
    void EmptyValuesKeepTheRtfWhole()
    {
        for (const QString &name : RequestTemplateNames()) {
            QString rtf = LoadRtfTemplate(name);
            // Runs through the whole table, whether or not the template has the placeholder; a
            // fill without a match must leave the text as it was.
            for (const TPlaceholderFill &row : PlaceholderFills())
                FillPlaceholder(rtf, row.Name, QString());
            QVERIFY2(PlaceholdersIn(rtf).isEmpty(), qPrintable(name));
            const TRtfDocument read = ReadRtf(rtf.toLatin1());
            QVERIFY2(read.Balanced, qPrintable(name + u": "_s + read.Error));
        }
    }

    // ---------------------------------------------------------------------------------
    // The documents

    void SignatureSpecimen()
    {
        const IXMLDocument doc = Fixture();
        const TSpecimenPerson person = ReadSpecimenPerson(SignatureSpecimenCandidates(doc)[2].NaturalPerson);
        // The identity card, nationality and address card are not in the request, so they are
        // passed in here as a user would enter them.
        const QString rtf = GenerateSignatureSpecimen(
            doc, SpecimenSignatory(person, u"AB123"_s, u"magyar"_s, u"CD456"_s), Lawyer());
        const QString text = CollapseBlanks(PlainText(rtf));
        QVERIFY(text.contains(u"lakóhely: 1055 Budapest, Kossuth Lajos tér 1 B 2 3 12"_s));
        QVERIFY(text.contains(u"személyi azonosító igazolvány száma: AB123"_s));
        // Town and date come from the request: the seat that is not deleted and the date of the
        // deed.
        QVERIFY(text.contains(u"Győr, 2023.11.05"_s));
        QVERIFY(text.contains(u"KASZ: 36061234"_s));
        QVERIFY(text.contains(u"Iroda: 1052 Budapest, Váci utca 10 A 1 2 3"_s));
        QCOMPARE(rtf.count(u"\\page"_s), 0);
        QVERIFY(PlaceholdersIn(rtf).isEmpty());

        // An office to be filled in by hand, and a foreign residence.
        TProcurator abroad = Signatory();
        abroad.OfficeName.clear();
        // Borrows the board member's foreign address, so the country has to be printed before the
        // postal code. The building is empty there, and the staircase must follow the house number
        // without a gap.
        abroad.Address = ReadOfficeHolder(PresentEntries(doc, u"FelügyelőbizottságiTagok")[0]).Procurator.Address;
        const QString manual = CollapseBlanks(PlainText(GenerateSignatureSpecimen(doc, abroad, TLawyer())));
        QVERIFY(manual.contains(u"Tisztség:.............................."_s));
        QVERIFY(manual.contains(u"lakóhely: Ausztria 1010 Wien, Graben 7 C 1 3"_s));
        QVERIFY(manual.contains(u"KASZ: .............................."_s));
    }

    void JoinedAcceptances()
    {
        const IXMLDocument doc = Fixture();
        const QList<TPersonCandidate> people = DeclarationCandidates(doc, TDeclarationKind::Acceptance, 7);
        // Leaves out the procurist, so two directors remain. Their order is that of the
        // candidates, and the joined document has to keep it.
        QList<IXMLNode> directors;
        for (const TPersonCandidate &c : people)
            if (!c.Summary.startsWith(u"Barna"_s))
                directors.append(c.Entry);
        const QString rtf = GenerateDeclarations(TDeclarationKind::Acceptance, directors, 7, Lawyer());
        // Page breaks stand between declarations and not after the last one: two people give one
        // break, and one person gives none.
        QCOMPARE(rtf.count(u"\\page"_s), 1);
        // Each declaration starts from a template with its own tag, yet the joined document may
        // keep only one.
        QCOMPARE(rtf.count(u"{\\*\\generator Tarvello 4.26.2.0}"_s), 1);
        const TRtfDocument read = ReadRtf(rtf.toLatin1());
        QVERIFY2(read.Balanced, qPrintable(read.Error));
        const QString text = CollapseBlanks(read.Texts().join(u' '));
        // "<Kelt> Ágnes" first (its summary sorts first), with her end date; her missing
        // start takes the deed date.
        const qsizetype first = text.indexOf(u"Alulírott <Kelt> Ágnes"_s);
        const qsizetype second = text.indexOf(u"Alulírott Zöld Ödön"_s);
        QVERIFY(first >= 0 && second > first);
        // One entry has an end date and the other has none, so two different templates are joined
        // in one document.
        QVERIFY(text.contains(u"tisztségét 2023.11.05 napjától 2028.11.05 napjáig terjedő határozott időre"_s));
        QVERIFY(text.contains(u"tisztségét 2023.11.06 napjától határozatlan időre"_s));
        QCOMPARE(GenerateDeclarations(TDeclarationKind::Acceptance, {directors[0]}, 7, Lawyer()).count(u"\\page"_s), 0);
        // With no entries the result is an empty string and not an RTF document without pages.
        QVERIFY(GenerateDeclarations(TDeclarationKind::Acceptance, {}, 7, Lawyer()).isEmpty());
    }

    void SupervisoryAcceptance()
    {
        const IXMLDocument doc = Fixture();
        // The board member lives abroad, so this also covers the residence placeholders that both
        // kinds of template share.
        const QString rtf = GenerateSupervisoryAcceptance(PresentEntries(doc, u"FelügyelőbizottságiTagok")[0], 7, Lawyer());
        const QString text = CollapseBlanks(PlainText(rtf));
        QVERIFY(text.contains(u"Alulírott Huber Franz"_s));
        QVERIFY(text.contains(u"anyja neve: Maria Huber"_s));
        QVERIFY(text.contains(u"lakóhely: Ausztria 1010 Wien, Graben 7 C 1 3"_s));
    }

    void PropertyUsage()
    {
        const IXMLDocument doc = Fixture();
        const QList<TNamedChoice> properties = PropertyUsageProperties(doc);
        // The name is given with blanks around it. The comma right after it in the text below
        // shows that it was trimmed.
        const QString rtf = GeneratePropertyUsageDeclaration(doc, u"  Zöld Ödön "_s, properties[1].Node, Lawyer());
        const QString text = CollapseBlanks(PlainText(rtf));
        QVERIFY(text.contains(u"Alulírott Zöld Ödön, mint"_s));
        QVERIFY(text.contains(u"cégjegyzékszám: 01-09-123456"_s));
        // The chosen property is the site, so the sentence must use the word for a site. The
        // template joins the suffix to the kind that was filled in.
        QVERIFY(text.contains(u"9200 Mosonmagyaróvár Ipar utca 3 alatti ingatlant telephelyként"_s));
        QVERIFY(text.contains(u"rövidített név: Minta Kft."_s));
        QVERIFY(PlaceholdersIn(rtf).isEmpty());
    }

    // User text is text: a company name of RTF and a placeholder, and a person named
    // "<Kelt>", come out as written; no later fill reaches into them.
    void UserTextStaysText()
    {
        const IXMLDocument doc = Fixture();
        const IXMLNode kelt = PresentEntries(doc, u"KépviseletreJogosultak")[1];
        const QString rtf = GenerateGt23Declaration(kelt, 7, Lawyer());
        const TRtfDocument read = ReadRtf(rtf.toLatin1());
        QVERIFY2(read.Balanced, qPrintable(read.Error));
        const QString text = CollapseBlanks(read.Texts().join(u' '));
        QVERIFY2(text.contains(u"Alulírott <Kelt> Ágnes"_s), qPrintable(text));
        QVERIFY(text.contains(u"a(z) {\\rtf1 <Cégnév>} Kereskedelmi Kft. (korlátolt"_s));
        // "<Kelt>" is also the placeholder for place and date. Were the name inserted as it
        // stands, the later fill would turn it into the seat's town, "Győr".
        QVERIFY(!text.contains(u"Győr Ágnes"_s));
        // The one match is the header of the document itself. The company name also holds these
        // characters, but escaped, so it opens no second RTF group.
        QCOMPARE(rtf.count(u"{\\rtf1"_s), 1);
    }
};

// Creates the application object before the first slot runs, so StartUp in initTestCase already
// has one.
QTEST_MAIN(TestURTFGeneratorTV)
#include "tst_URTFGeneratorTV.moc"
