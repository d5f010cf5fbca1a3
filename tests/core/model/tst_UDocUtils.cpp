/*
 * Checks the helpers that inspect, describe and adjust company documents: child lookups, input
 * checks, one-line texts for addresses, persons and firms, and the recognition of a document's
 * kind and company form. Most cases build a small XML document in place, and a few read fixture
 * files. Company forms are handled as positions in a table, where 0 stands for none, and many
 * expectations translate between such a position, its code and its name. Two groups carry the main
 * rules: lookups leave a document as it was, and CompanyFormsMatch accepts only the pairs listed
 * in its table. The tests keep nothing between them, apart from a message service that is
 * installed and removed within one test.
 */
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace Qt::StringLiterals;

namespace {

// The path is resolved by Qt Test from the place of this source file, among others, so the
// fixtures are found whatever the working directory is.
QString Fixture(const char *name)
{
    return QFINDTESTDATA(QStringLiteral("../../data/docinfo/") + QLatin1String(name));
}

// Turns an expected error into a text that can be compared. When nothing is raised, the fixed text
// at the end makes the comparison fail, and exceptions not derived from Exception pass through and
// fail the test.
QString RaisedMessage(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.Message();
    }
    return u"(nothing raised)"_s;
}

// Builds the smallest request document: one root with one request element. Without a code the
// attribute is still there, only empty, which is a different case from a missing attribute.
IXMLDocument Request(const QString &requestElement, const QString &cégforma)
{
    return IXMLDocument::LoadFromXML(u"<Nyomtatvány><%1 Cégforma=\"%2\"/></Nyomtatvány>"_s.arg(requestElement, cégforma));
}

} // namespace

class TestUDocUtils final : public QObject
{
    Q_OBJECT

private slots:
    // --- lookups and the strict child check

    void findChildElementMatchesLocalNameAndNeverCreates()
    {
        auto doc = IXMLDocument::LoadFromXML(
            u"<A xmlns:p=\"urn:p\"><!--Név--><p:Név>x</p:Név><Név>y</Név></A>"_s);
        const IXMLNode a = doc.DocumentElement();
        // The comment holding the same word is passed over, and the prefixed element comes before
        // the plain one, so its x is the answer.
        QCOMPARE(FindChildElement(a, u"Név"_s).Text(), u"x"_s);
        QVERIFY(FindChildElement(a, u"Cím"_s).IsNull());
        QVERIFY(FindChildElement(IXMLNode(), u"Név"_s).IsNull());
        // The comment and the two elements are still the only children: the lookup of Cím, which
        // found nothing, has added nothing.
        QCOMPARE(a.ChildNodes().Count(), 3);
    }

    void checkNoMoreChildren()
    {
        auto doc = IXMLDocument::LoadFromXML(
            u"<R><Cég><Név/><Székhely/></Cég><Cég><Név/><!--a--><!--b--></Cég><Cég><Név/>szöveg</Cég></R>"_s);
        const IXMLNodeList cégek = doc.DocumentElement().ChildNodes();
        // The index is that of the first child not yet dealt with. With Név done, counting goes on
        // at 1, and the first element left over is named in the message.
        QCOMPARE(RaisedMessage([&] { CheckNoMoreChildren(cégek[0], 1); }), u"Hibás XML elem: <Székhely>"_s);
        // Trailing comments are not elements; past the end nothing is left either.
        CheckNoMoreChildren(cégek[1], 1);
        // An index far beyond the three children is allowed, so callers need not compare it with
        // the count first.
        CheckNoMoreChildren(cégek[1], 9);
        QVERIFY(!HasMoreChildren(cégek[1], 1));
        // Text left over is an error just as an element is, but it has no name to put into the
        // message.
        QCOMPARE(RaisedMessage([&] { CheckNoMoreChildren(cégek[2], 1); }), u"Hibás XML elem"_s);
        // The error is one of ours, catchable as such.
        QVERIFY_THROWS_EXCEPTION(EInvalidXMLElement, CheckNoMoreChildren(cégek[0], 0));
        // Only an element has children that count.
        QVERIFY(!HasMoreChildren(doc.Node(), 0));
    }

    // --- input checks

    void isSingleChoice()
    {
        // The first argument tells whether a choice has to be made: with true exactly one flag
        // must be set, with false none is fine as well. Two set flags fail in both cases.
        QVERIFY(!IsSingleChoice(true, {}));
        QVERIFY(IsSingleChoice(false, {}));
        QVERIFY(IsSingleChoice(true, {false, true, false}));
        QVERIFY(!IsSingleChoice(true, {true, true}));
        QVERIFY(IsSingleChoice(false, {false, false}));
        QVERIFY(!IsSingleChoice(false, {true, false, true}));
    }

    void isValidEmail_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        // The part before the at sign may hold many symbols that the domain may not: an underscore
        // passes in the first and fails in the second.
        QTest::newRow("plain") << u"kovacs.janos@ceg.hu"_s << true;
        QTest::newRow("user part symbols") << u"a!#$%&*+-/=?^_`{|}~@ceg.hu"_s << true;
        QTest::newRow("domain of five, two after dot") << u"a@abc.d"_s << false;
        // The shortest accepted domain here has five characters, with two after the dot. Its
        // neighbours fail: ab.cd passes, b.cd is one character shorter, and abcd.e is longer but
        // has a single character after the dot.
        QTest::newRow("domain of five, dot two from end") << u"a@ab.cd"_s << true;
        QTest::newRow("domain of four") << u"a@b.cd"_s << false;
        QTest::newRow("single char after first dot") << u"a@abcd.e"_s << false;
        QTest::newRow("double dot in user") << u"a..b@ceg.hu"_s << false;
        QTest::newRow("double dot in domain") << u"a@ceg..hu"_s << false;
        QTest::newRow("second at") << u"a@b@ceg.hu"_s << false;
        QTest::newRow("no at") << u"ceg.hu"_s << false;
        QTest::newRow("empty user") << u"@ceg.hu"_s << false;
        QTest::newRow("accented letter") << u"józsef@ceg.hu"_s << false;
        QTest::newRow("apostrophe in user") << u"o'brien@ceg.hu"_s << false;
        QTest::newRow("underscore in domain") << u"a@c_g.hu"_s << false;
    }
    void isValidEmail()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(IsValidEmail(address), valid);
    }

    void hasOnlyAllowedChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("empty") << QString() << true;
        // Blanks are refused only at the start; inside the text and at its end they are accepted.
        QTest::newRow("leading blank") << u" a"_s << false;
        QTest::newRow("trailing and inner blanks") << u"Kft. a "_s << true;
        // A list decides, not a range of codes: Ő (U+0150) is above 255 and accepted, Ł (U+0141)
        // is above it and refused, and ñ (U+00F1) is below it and refused too.
        QTest::newRow("Ő") << u"Ő"_s << true;
        QTest::newRow("all Hungarian accents") << u"ÁÉÍÓŐÖÚŰÜ áéíóőöúűü äÄß §"_s << true;
        QTest::newRow("punctuation") << u"!\"&'()*+-./,:;@?#$%=[]_{|}<>^~"_s << true;
        QTest::newRow("backslash") << u"a\\b"_s << false;
        QTest::newRow("backtick") << u"a`b"_s << false;
        QTest::newRow("tab") << u"a\tb"_s << false;
        QTest::newRow("line break") << u"a\r\nb"_s << false;
        QTest::newRow("other letter above 255") << u"Łódź"_s << false;
        QTest::newRow("Latin-1 not listed") << u"ñ"_s << false;
    }
    void hasOnlyAllowedChars()
    {
        QFETCH(QString, text);
        QFETCH(bool, allowed);
        QCOMPARE(HasOnlyAllowedChars(text), allowed);
    }

    // --- one-line texts

    void formatAddress()
    {
        // The arguments go by position, and the labels "ker.", "lph.", "em.", "ép." and "ajtó" are
        // added to the values. An empty value drops out together with its label, as the building
        // does here.
        QCOMPARE(FormatAddress({}, u"1051"_s, u"Budapest"_s, u"V."_s, u"Nádor"_s, u"utca"_s, u"7."_s, {}, u"A"_s,
                               u"2."_s, u"3"_s),
                 u"1051 Budapest V. ker. Nádor utca 7. A lph. 2. em. 3 ajtó"_s);
        // Values are trimmed, and the empty ones leave no blanks behind, so a lone town comes out
        // without anything around it.
        QCOMPARE(FormatAddress({}, {}, u" Eger "_s, {}, {}, {}, {}, {}, {}, {}, {}), u"Eger"_s);
        // The country is tied to the postal code with a hyphen, while the other parts are
        // separated by blanks.
        QCOMPARE(FormatAddress(u"AT"_s, u"1010"_s, u"Wien"_s, {}, u"Ring"_s, {}, u"1"_s, u"B"_s, {}, {}, {}),
                 u"AT-1010 Wien Ring 1 B ép."_s);
        QCOMPARE(FormatAddress({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}), QString());
    }

    void formatNaturalPersonNode()
    {
        auto doc = IXMLDocument::LoadFromXML(
            u"<R>"
            "<Személy><Név> Kiss Anna </Név><SzületésiIdő>1980-01-02</SzületésiIdő><AnyjaNeve>Nagy Éva</AnyjaNeve>"
            "<AdóazonosítóJel> </AdóazonosítóJel>"
            "<Lakóhely><TagoltCím><Irsz>1051</Irsz><Hely>Budapest</Hely></TagoltCím></Lakóhely>"
            "<KülföldiLakóhely><TagoltCím/></KülföldiLakóhely></Személy>"
            "<Személy><Név>Tóth Béla</Név><SzületésiIdő/><AnyjaNeve/><AdóazonosítóJel>8123456789</AdóazonosítóJel>"
            "<KülföldiAdóazonosítóJel>X1</KülföldiAdóazonosítóJel><Ország>AT</Ország>"
            "<Lakóhely/><KülföldiLakóhely><TagoltCím><Ország>AT</Ország><Hely>Wien</Hely></TagoltCím></KülföldiLakóhely>"
            "</Személy>"
            "<Személy><Név>Hiányos</Név><SzületésiIdő/><AnyjaNeve/><Lakóhely/></Személy>"
            "</R>"_s);
        const IXMLNodeList persons = doc.DocumentElement().ChildNodes();
        // The name is trimmed, and the tax number made of a blank and the empty foreign address
        // are left out together with their separators.
        QCOMPARE(FormatNaturalPersonNode(persons[0]), u"Kiss Anna; szül.: 1980-01-02; an.: Nagy Éva; 1051 Budapest"_s);
        // Addresses come before the tax numbers whatever the order of the elements. The foreign
        // number is preceded by its country, and an address with a country but no postal code
        // keeps the hyphen: "AT- Wien".
        QCOMPARE(FormatNaturalPersonNode(persons[1]), u"Tóth Béla; AT- Wien; aaj.: 8123456789; aaj.: AT X1"_s);
        // Without the foreign-residence element the element is malformed.
        QCOMPARE(FormatNaturalPersonNode(persons[2]), QString());
    }

    void formatCompanyNode()
    {
        auto doc = IXMLDocument::LoadFromXML(
            u"<R>"
            "<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><NyilvántartásiSzám/>"
            "<KülföldiNyilvántartásiSzám>HRB 1</KülföldiNyilvántartásiSzám>"
            "<KülföldiNyilvántartóHatóságNeve> Amtsgericht </KülföldiNyilvántartóHatóságNeve>"
            "<Név>Minta Kft.</Név><TagoltCím><Hely>Eger</Hely></TagoltCím><Adószám>12345678-2-10</Adószám>"
            "<Ország>DE</Ország></CégAzonosító></Cégmutató>"
            "<Cégmutató><CégAzonosító><Cégjegyzékszám/><NyilvántartásiSzám/><KülföldiNyilvántartásiSzám/>"
            "<KülföldiNyilvántartóHatóságNeve/><Név>Cím nélkül</Név></CégAzonosító></Cégmutató>"
            "</R>"_s);
        const IXMLNodeList firms = doc.DocumentElement().ChildNodes();
        // The registration number appears twice, once after the name and once among the numbers.
        // The country goes in brackets after the tax number, and the trimmed name of the foreign
        // authority after the foreign number.
        QCOMPARE(FormatCompanyNode(firms[0]), u"Minta Kft.; cj: 01-09-123456; Eger; asz.: 12345678-2-10 (DE); "
                                              "cjsz.: 01-09-123456; ny. sz.: HRB 1 (Amtsgericht)"_s);
        // The second firm ends after its name, without an address element, and gives an empty text
        // instead of a partial line.
        QCOMPARE(FormatCompanyNode(firms[1]), QString());
    }

    // --- company forms and document information

    void companyFormTexts()
    {
        // The positions run from 0 to 22. They are not the codes: position 7 has code 09, position
        // 8 has 10/Z and position 22 has 23.
        QCOMPARE(CompanyFormTable().size(), 23);
        // The full text is the code, a blank and the name; the two functions below return the
        // parts separately.
        QCOMPARE(CompanyFormText(7), u"09 Korlátolt felelősségű társaság"_s);
        QCOMPARE(CompanyFormName(7), u"Korlátolt felelősségű társaság"_s);
        QCOMPARE(CompanyFormCode(8), u"10/Z"_s);
        QCOMPARE(CompanyFormName(8), u"Zártkörűen működő részvénytársaság"_s);
        QCOMPARE(CompanyFormCode(9), u"10/Ny"_s);
        QCOMPARE(CompanyFormName(9), u"Nyilvánosan működő részvénytársaság"_s);
        QCOMPARE(CompanyFormCode(22), u"23"_s);
        // Position 0 means that no form is known. Its code and name are empty, so it can be shown
        // without a special case.
        QCOMPARE(CompanyFormCode(0), QString());
        QCOMPARE(CompanyFormName(0), QString());
        QCOMPARE(SZMTypeName(tvSZM1szKft), u"Egszemélyes korlátolt felelősségű társaság"_s);
        // Types are found by their exact text. The spelling in the line above is the one that
        // belongs to tvSZM1szKft, and one letter more already gives tvSZMUndefined, so these texts
        // cannot be retouched at will.
        QCOMPARE(SZMTypeOf(u"Egyszemélyes korlátolt felelősségű társaság"_s), tvSZMUndefined);
        QCOMPARE(SZMTypeOf(u"Egyszemélyes zártkörűen működő részvénytársaság"_s), tvSZM1szZrt);
        // Where a text occurs twice the last position is returned: b stands at 1 and 2, and the
        // answer is 2.
        QCOMPARE(IndexOfString(u"b"_s, {u"a"_s, u"b"_s, u"b"_s}), 2);
        QCOMPARE(IndexOfString(u"c"_s, {u"a"_s}), -1);
    }

    void fileDocumentInformation_data()
    {
        QTest::addColumn<QString>("xml");
        // The enumerations travel as int, a type that QFETCH and QCOMPARE handle and print without
        // further registration.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("requestKind");
        QTest::addColumn<int>("firmTypeID");
        QTest::addColumn<int>("loType");
        const auto request = [](const char *element, const char *code) {
            return u"<Nyomtatvány><%1 Cégforma=\"%2\"/></Nyomtatvány>"_s.arg(QString::fromUtf8(element),
                                                                          QString::fromUtf8(code));
        };
        QTest::newRow("09") << request("CégbejegyzésiKérelem", "09") << int(dkKérelem) << int(dtRegistration) << 7 << 0;
        QTest::newRow("only two characters decide") << request("CégbejegyzésiKérelem", "091") << int(dkKérelem)
                                                    << int(dtRegistration) << 7 << 0;
        QTest::newRow("10/Z") << request("VáltozásbejegyzésiKérelem", "10/Z") << int(dkKérelem) << int(dtChange) << 8 << 0;
        QTest::newRow("10/Ny") << request("CégbejegyzésiKérelem", "10/Ny") << int(dkKérelem) << int(dtRegistration) << 9
                               << 0;
        // Code 10 alone does not tell the two kinds of company limited by shares apart, and this
        // document has nothing else to go by, so the form stays 0. The kind of request is
        // recognised all the same.
        QTest::newRow("bare 10") << request("CégbejegyzésiKérelem", "10") << int(dkKérelem) << int(dtRegistration) << 0
                                 << 0;
        QTest::newRow("99") << request("CégbejegyzésiKérelem", "99") << int(dkKérelem) << int(dtRegistration) << 0 << 0;
        QTest::newRow("empty code") << request("CégbejegyzésiKérelem", "") << int(dkKérelem) << int(dtRegistration) << 0
                                    << 0;
        // Two asterisks stand for position 13 only in a change request; the same code in a
        // registration gives 0.
        QTest::newRow("** in a change request") << request("VáltozásbejegyzésiKérelem", "**") << int(dkKérelem)
                                                << int(dtChange) << 13 << 0;
        QTest::newRow("** in a registration") << request("CégbejegyzésiKérelem", "**") << int(dkKérelem)
                                              << int(dtRegistration) << 0 << 0;
        // The comment and the unknown element are passed over, and the name reservation decides.
        // The later registration with code 09 has no influence, so the form stays 0.
        QTest::newRow("first request element wins")
            << u"<Nyomtatvány><!--x--><Más/><NévfoglalásiKérelem/><CégbejegyzésiKérelem Cégforma=\"09\"/></Nyomtatvány>"_s
            << int(dkKérelem) << int(dtReservation) << 0 << 0;
        QTest::newRow("extract") << u"<Cégjegyzék/>"_s << int(dkKiadmány) << int(dtNone) << 0 << 0;
        // The line breaks inside the root are text nodes, which must not keep the founding
        // document from being recognised.
        QTest::newRow("founding document, older one-member Kft name")
            << u"<LétesítőOkirat>\n  <EgyszemélyesKftAlapítóOkirat/>\n</LétesítőOkirat>"_s << int(dkLétesítőOkirat)
            << int(dtNone) << 0 << int(tlotEgyszemélyesKftAlapítóOkirat);
        // A repeated type still counts as one type. Two different types in one document give
        // tlotUnknown, which fixtureFiles checks.
        QTest::newRow("founding document, same type twice")
            << u"<LétesítőOkirat><ZrtAlapszabály/><ZrtAlapszabály/></LétesítőOkirat>"_s << int(dkLétesítőOkirat)
            << int(dtNone) << 0 << int(tlotZrtAlapszabály);
        // A request root without any request element is not a request we can read.
        QTest::newRow("request root without request") << u"<Nyomtatvány><Más/></Nyomtatvány>"_s << int(dkUnknown)
                                                      << int(dtNone) << 0 << 0;
    }
    void fileDocumentInformation()
    {
        QFETCH(QString, xml);
        QFETCH(int, kind);
        QFETCH(int, requestKind);
        QFETCH(int, firmTypeID);
        QFETCH(int, loType);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fileName = dir.filePath(u"doc.xml"_s);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        // Closing writes out what is still buffered; without it the function could read an empty
        // or partial file.
        file.close();

        TDocumentInformation info;
        // The structure starts with an old value, to show that the call replaces what was there
        // before.
        info.FileName = u"stale"_s;
        GetFileDocumentInformation(fileName, info);
        QCOMPARE(int(info.DocumentKind), kind);
        QCOMPARE(int(info.TVDocumentType), requestKind);
        QCOMPARE(int(info.FirmTypeID), firmTypeID);
        QCOMPARE(int(info.LODocumentType), loType);
        // The three texts have to agree with the position that was found; for position 0 all of
        // them are empty.
        QCOMPARE(info.FirmIDString, CompanyFormText(info.FirmTypeID));
        QCOMPARE(info.ShortFirmIDString, CompanyFormCode(info.FirmTypeID));
        QCOMPARE(info.FirmDescriptorString, CompanyFormName(info.FirmTypeID));
        // Only a file that cannot be read loses its name.
        QCOMPARE(info.FileName, fileName);
    }

    void fixtureFiles()
    {
        // One structure serves for all the calls below, so each result also shows that nothing of
        // the previous file is left in the fields checked.
        TDocumentInformation info;
        GetFileDocumentInformation(Fixture("kft-request.xml"), info);
        QCOMPARE(info.DocumentKind, dkKérelem);
        QCOMPARE(info.TVDocumentType, dtRegistration);
        QCOMPARE(int(info.FirmTypeID), 7);
        QCOMPARE(info.FirmIDString, u"09 Korlátolt felelősségű társaság"_s);
        QCOMPARE(info.ShortFirmIDString, u"09"_s);
        QCOMPARE(info.FirmDescriptorString, u"Korlátolt felelősségű társaság"_s);
        QCOMPARE(info.FileName, Fixture("kft-request.xml"));

        GetFileDocumentInformation(Fixture("lo-two-types.xml"), info);
        QCOMPARE(info.DocumentKind, dkLétesítőOkirat);
        // The kind of the document is still known here; only its type is not, because the file
        // holds two different ones.
        QCOMPARE(info.LODocumentType, tlotUnknown);

        // Foreign or damaged files are reported as unknown, never as an error.
        GetFileDocumentInformation(Fixture("foreign-root.xml"), info);
        QCOMPARE(info.DocumentKind, dkUnknown);
        // This file could be read as XML and has just another root, so it keeps its name, unlike
        // the text file checked next.
        QCOMPARE(info.FileName, Fixture("foreign-root.xml"));
        GetFileDocumentInformation(Fixture("not-xml.txt"), info);
        QCOMPARE(info.DocumentKind, dkUnknown);
        QCOMPARE(info.FileName, QString());
        GetFileDocumentInformation(u"/nonexistent/none.xml"_s, info);
        QCOMPARE(info.DocumentKind, dkUnknown);
    }

    void unknownCompanyFormIsStoredAs14()
    {
        auto doc = Request(u"VáltozásbejegyzésiKérelem"_s, u"**"_s);
        TDocumentInformation info;
        GetDocumentInformation(doc, info);
        QCOMPARE(int(info.FirmTypeID), 13);
        // Here reading does write: the two asterisks in the request are replaced by 14. No row of
        // the next test has that code, so its rule is not in conflict with this one.
        QCOMPARE(doc.DocumentElement().ChildNodes()[0].Attribute(u"Cégforma"_s), u"14"_s);
    }

    // Looking at a document never changes it, whatever it lacks.
    void lookingLeavesTheDocumentByteIdentical_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("registration without company form")
            << u"<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>"_s;
        QTest::newRow("change request without company form, namespaced")
            << u"<Nyomtatvány xmlns=\"urn:x\"><VáltozásbejegyzésiKérelem/></Nyomtatvány>"_s;
        // Code 10 sends the lookup on to other parts of the request to find out which form is
        // meant. They are empty here, and the search must not create what it does not find.
        QTest::newRow("Rt code 10 with nothing that decides")
            << u"<!--a--><Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"10\"><Adatlap/>"
               "<CégformátólFüggőAdatok/></CégbejegyzésiKérelem></Nyomtatvány>"_s;
        QTest::newRow("change request code 10, company name missing")
            << u"<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"10\"><Adatlap><CégAzonosító/></Adatlap>"
               "</VáltozásbejegyzésiKérelem></Nyomtatvány>"_s;
        // This row and the next give the page list first without a version and then with an
        // incomplete one, so a reader of version numbers meets missing elements at two depths.
        QTest::newRow("old request, page list without version")
            << u"<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"10\"><LapLista><frmb09_01/></LapLista>"
               "</CégbejegyzésiKérelem></Nyomtatvány>"_s;
        QTest::newRow("old request, version without release")
            << u"<Nyomtatvány><CégbejegyzésiKérelem><LapLista><Version><Major>4</Major><Minor>1</Minor></Version>"
               "</LapLista></CégbejegyzésiKérelem></Nyomtatvány>"_s;
        QTest::newRow("name reservation") << u"<Nyomtatvány><NévfoglalásiKérelem/></Nyomtatvány>"_s;
        QTest::newRow("request root without request") << u"<Nyomtatvány><Más/></Nyomtatvány>"_s;
        QTest::newRow("empty request root") << u"<?xml version=\"1.0\"?><Nyomtatvány/>"_s;
        QTest::newRow("empty model contract") << u"<SzerződésMinta/>"_s;
        QTest::newRow("model contract without company type")
            << u"<SzerződésMinta><ÁltalánosAdatok/></SzerződésMinta>"_s;
        QTest::newRow("founding document") << u"<LétesítőOkirat><KftTársaságiSzerződés/></LétesítőOkirat>"_s;
        QTest::newRow("extract") << u"<Cégjegyzék/>"_s;
        // The declaration, comment and processing instruction before the root have to survive as
        // well, since the whole document is compared.
        QTest::newRow("foreign root with stamps")
            << u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--Generated by Tarvello 4.1.0.0--><?pi x?><Foo/>"_s;
    }
    void lookingLeavesTheDocumentByteIdentical()
    {
        QFETCH(QString, xml);
        const IXMLDocument doc = IXMLDocument::LoadFromXML(xml, true);
        // The saved form is compared with a second saved form, not with the source text, because
        // saving may write the same content differently.
        const QByteArray before = doc.SaveToBytes();
        // Only the calls wrapped in this may raise an Exception. The others have to cope with any
        // document in the table, and an exception from them fails the test.
        const auto quietly = [](const std::function<void()> &f) {
            try {
                f();
            } catch (const Exception &) {
                // Some documents are not of the kind asked about; only the document matters here.
            }
        };
        // Has to be in place before GetCompanyFormCodeAsking is called, which would otherwise have
        // no answer to go on.
        TRecordingMessageService answers; // the asking variant gets the default answer
        SetMessageService(&answers);
        TDocumentInformation info;
        GetDocumentInformation(doc, info);
        quietly([&] { (void)GetDocumentKind(doc); });
        (void)GetRequestKind(doc);
        quietly([&] { (void)GetCompanyForm(doc); });
        (void)GetSZMType(doc);
        (void)GetLOType(doc);
        (void)CompanyFormsMatch(doc, doc);
        (void)ListTopLevelComments(doc);
        (void)GeneratorCommentVersion(doc);
        (void)GetDocumentVersion(doc);
        (void)GetDocumentVersion3(doc);
        quietly([&] { (void)GetCompanyFormCode(doc); });
        quietly([&] { (void)GetCompanyFormCodeAsking(doc); });
        quietly([&] { (void)RtModeOfCompanyName(doc); });
        // Goes through all children of the root, so the functions also meet elements that are not
        // requests. A null node ends the loop, and an empty root gives no pass at all.
        for (IXMLNode request = doc.DocumentElement().FirstChild(); request; request = request.NextSibling()) {
            (void)RtModeOfPageList(request);
            (void)RtModeOfRegRequest(request);
            (void)RtModeOfChangeRequest(request);
        }
        // The service is a local object, so its pointer is taken back before the comparison, which
        // returns from the function when it fails.
        SetMessageService(nullptr);
        QCOMPARE(doc.SaveToBytes(), before);
    }

    void setCompanyForm()
    {
        auto registration = IXMLDocument::LoadFromFile(Fixture("kft-request.xml"));
        // A registration holds the form in two places. The attribute takes the exact code 10/Z,
        // while the name element takes the general text for code 10, which does not tell the two
        // kinds apart.
        SetCompanyForm(registration, 8);
        const IXMLNode request = registration.DocumentElement().ChildNodes()[0];
        QCOMPARE(request.Attribute(u"Cégforma"_s), u"10/Z"_s);
        QCOMPARE(FindChildElement(FindChildElement(FindChildElement(request, u"ÁltalánosAdatok"_s), u"Cégforma"_s),
                                  u"CégformaMegnevezés"_s)
                     .Text(),
                 u"10 Részvénytársaság"_s);
        // Reading the form back gives position 8 again, so what was written is enough to tell the
        // form apart.
        QCOMPARE(int(GetCompanyForm(registration)), 8);

        auto change = IXMLDocument::LoadFromXML(u"<Nyomtatvány><VáltozásbejegyzésiKérelem/></Nyomtatvány>"_s);
        SetCompanyForm(change, 4);
        // A change request gets the attribute alone. Comparing the whole XML also shows that no
        // other element was added; position 4 has code 06.
        QCOMPARE(change.DocumentElement().XML(),
                 u"<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"06\"/></Nyomtatvány>"_s);

        // A name reservation carries no company form, so setting one is an error even though the
        // element has the attribute.
        auto reservation = Request(u"NévfoglalásiKérelem"_s, {});
        QCOMPARE(RaisedMessage([&] { SetCompanyForm(reservation, 7); }),
                 u"Hibás dokumentum-típus cégtípus-beállításkor"_s);
        // A registration request without the name element cannot take a company form.
        auto bare = Request(u"CégbejegyzésiKérelem"_s, {});
        QCOMPARE(RaisedMessage([&] { SetCompanyForm(bare, 7); }), u"Hibás XML elem: <ÁltalánosAdatok>"_s);
    }

    void companyFormsMatch_data()
    {
        // The code is that of the registration request which comes first in the comparison, and
        // the second column describes the document held against it.
        QTest::addColumn<QString>("code");  // empty: the first document is a model contract
        QTest::addColumn<QString>("other"); // "SZM:<CégTípus text>", "LO:<element>" or a document
        QTest::addColumn<bool>("match");
        // There is nothing to compare when the first document is not a request, and that counts as
        // a match.
        QTest::newRow("first not a request") << QString() << u"<Cégjegyzék/>"_s << true;
        QTest::newRow("Kkt, model contract") << u"03"_s << u"SZM:Közkereseti társaság"_s << true;
        QTest::newRow("Kkt, founding document") << u"03"_s << u"LO:KKTTársaságiSzerződés"_s << true;
        QTest::newRow("Bt, model contract") << u"06"_s << u"SZM:Betéti társaság"_s << true;
        QTest::newRow("Bt, Kkt contract") << u"06"_s << u"SZM:Közkereseti társaság"_s << false;
        QTest::newRow("Bt, founding document") << u"06"_s << u"LO:BtTársaságiSzerződés"_s << true;
        QTest::newRow("Kft, Kft contract") << u"09"_s << u"SZM:Korlátolt felelősségű társaság"_s << true;
        // A limited liability company accepts the contract and founding document types for one
        // member as well as the general ones.
        QTest::newRow("Kft, one-member contract") << u"09"_s << u"SZM:Egszemélyes korlátolt felelősségű társaság"_s
                                                  << true;
        // The type text is not recognised, so it counts as undefined and matches no form, like the
        // empty type in the last row.
        QTest::newRow("Kft, misspelt one-member") << u"09"_s << u"SZM:Egyszemélyes korlátolt felelősségű társaság"_s
                                                  << false;
        QTest::newRow("Kft, Kft founding") << u"09"_s << u"LO:KftTársaságiSzerződés"_s << true;
        QTest::newRow("Kft, one-member founding") << u"09"_s << u"LO:ESzKftAlapítóOkirat"_s << true;
        QTest::newRow("Kft, Zrt founding") << u"09"_s << u"LO:ZrtAlapszabály"_s << false;
        QTest::newRow("Zrt, Zrt contract") << u"10/Z"_s << u"SZM:Zártkörűen működő részvénytársaság"_s << true;
        QTest::newRow("Zrt, one-member founding") << u"10/Z"_s << u"LO:EszZrtAlapszabály"_s << true;
        // The two kinds of company limited by shares are told apart here too: the contract of the
        // private kind does not suit 10/Ny.
        QTest::newRow("Nyrt, Zrt contract") << u"10/Ny"_s << u"SZM:Zártkörűen működő részvénytársaság"_s << false;
        QTest::newRow("Ec, contract") << u"11"_s << u"SZM:Egyéni cég"_s << true;
        QTest::newRow("Ec, founding") << u"11"_s << u"LO:EgyéniCégAlapítóOkirat"_s << true;
        QTest::newRow("bailiff, founding") << u"18"_s << u"LO:VégrehajtóiIrodaAlapítóOkirat"_s << true;
        QTest::newRow("bailiff, one-member founding") << u"18"_s << u"LO:EszVégrehajtóiIrodaAlapítóOkirat"_s << true;
        // This form is matched by founding documents only, with one member or several; the
        // contract type tried here is refused.
        QTest::newRow("bailiff, contract never") << u"18"_s << u"SZM:Egyéni cég"_s << false;
        // Code 01 is a valid request code in this table, yet the contract tried with it does not
        // fit.
        QTest::newRow("other form") << u"01"_s << u"SZM:Korlátolt felelősségű társaság"_s << false;
        QTest::newRow("Kft, extract") << u"09"_s << u"<Cégjegyzék/>"_s << false;
        QTest::newRow("Kft, undefined contract type") << u"09"_s << u"SZM:"_s << false;
    }
    void companyFormsMatch()
    {
        QFETCH(QString, code);
        QFETCH(QString, other);
        QFETCH(bool, match);
        const IXMLDocument first =
            code.isEmpty() ? IXMLDocument::LoadFromXML(
                                 u"<SzerződésMinta><ÁltalánosAdatok><CégTípus>Betéti társaság</CégTípus></ÁltalánosAdatok>"
                                 "</SzerződésMinta>"_s)
                           : Request(u"CégbejegyzésiKérelem"_s, code);
        // A short form is expanded after its prefix is cut off: "LO:ZrtAlapszabály" loses three
        // characters and becomes a founding document with that element. Anything without a prefix
        // is taken as complete XML.
        QString otherXml = other;
        if (other.startsWith(u"SZM:"_s))
            otherXml = u"<SzerződésMinta><ÁltalánosAdatok><CégTípus>%1</CégTípus></ÁltalánosAdatok></SzerződésMinta>"_s
                           .arg(other.mid(4));
        else if (other.startsWith(u"LO:"_s))
            otherXml = u"<LétesítőOkirat><%1/></LétesítőOkirat>"_s.arg(other.mid(3));
        QCOMPARE(CompanyFormsMatch(first, IXMLDocument::LoadFromXML(otherXml)), match);
    }
};

QTEST_GUILESS_MAIN(TestUDocUtils)
#include "tst_UDocUtils.moc"
