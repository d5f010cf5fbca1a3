/*
 * Checks the request's element types mostly by tables: a row gives some XML text, and the test
 * compares the state and the exact message of the handler built over it. The address rows also
 * switch the optional checks on and off, and further tests cover copying, bound controls,
 * tax-number normalising and the change-date mode that is kept for a document. The code lists must
 * be started after the model and shut down before it, because the address, country and currency
 * checks look values up in them. Handlers live with their document, so resetting a Doc ends the
 * use of the pointers taken from it.
 */
#include "request/Utv4ElementTypes.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/codelists/Utv4XMLChecker.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"

#include "FakeControls.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;

using TFactory = TtvNodeHandler *(*)(TtvNodeHandler *Parent);
// Makes the function pointer usable as a test data column. The macro has to stand outside any
// namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(TFactory)

namespace {

// These expected texts are compared character by character with StateString, so the line breaks
// have to match as well.
const QString SIrszMandatory = QStringLiteral("Az irányítószám kitöltése kötelező.");
const QString SHszFormat = QStringLiteral(
    "Elfogadott karakterek: betűk, számok, kötőjel, perjel, pont (csak a legvégén), szóköz.\r\n"
    "Nem kezdődhet kötőjellel, perjellel, ponttal, szóközzel.\r\n"
    "Nem végződhet kötőjelre, perjelre, szóközre.");
const QString SDotted = QStringLiteral("Elfogadott karakterek: betűk, számok, pont. Nem kezdődhet ponttal.");
const QString SAjtóNAV = QStringLiteral("A NAV nem fogadja el a 6 karakternél hosszabb ajtószámot.");
// The space before the second line break is part of the expected text; trimming it would make the
// comparison fail.
const QString SJellegMissing = QStringLiteral(
    "Nem töltötte ki a jelleg mezőt. Amennyiben a cím helyrajzi számmal adható meg,\r\n"
    "akkor a hrsz. jelölést javasolt a jelleg mezőbe írni, ennek hiányában \r\n"
    "a kérelmet elutasíthatják.");
const QString SZipNotListed = QStringLiteral(
    "A megadott irányítószám és település együttesen nem szerepel\r\n"
    "a postai címnyilvántartásban, ellenőrizze az adatokat!");
const QString SAdóazonosítóBad = QStringLiteral(
    "Hiányosan vagy hibásan van kitöltve az adóazonosító jel mező.\r\n"
    "A megadott azonosító jel nem felel meg a képzési szabályoknak.\r\n"
    "Kérem ellenőrizze a bevitt adatok helyességét!");
const QString SAdószámBad = QStringLiteral(
    "Hiányosan vagy hibásan van kitöltve az adószám mező.\r\n"
    "A megadott szám nem felel meg a képzési szabályoknak.\r\n"
    "Kérem ellenőrizze a bevitt adatok helyességét!");
const QString SVáltozásMissing = QStringLiteral("A változás időpontjának hiánya elutasításhoz vezethet.");
const QString SVáltozásGiven = QStringLiteral(
    "Az időpont megadása ellentmondhat az átalakulás, egyesülés és szétválás bejegyzése során alkalmazott "
    "gyakorlatnak.");

// A request document over the given XML; the root element's handler is the parent.
struct Doc
{
    Doc(const QString &xml, TDocumentType type = dtRegistration)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml)))
    {
        // Set before the tests build any handler under Root, so constructors already find the
        // final type.
        D->SetDocumentType(type);
    }
    TtvNodeHandler *Root() const { return D->DocumentElementHandler(); }
    std::unique_ptr<TtvDocument> D;
};

// "<R><TagoltCím><Ország>DE</Ország>…</TagoltCím></R>" from "Ország=DE;Hsz=12".
QString AddressXML(const QString &parts)
{
    QString inner;
    // Empty pieces are skipped, so an empty string gives an address element without children. The
    // other pieces must contain an equals sign.
    for (const QString &part : parts.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString name = part.left(eq);
        // Both values are filled in by one call, so a percent sign in the text is not taken for
        // another placeholder. The text is not escaped, so rows must not use XML's special
        // characters.
        inner += QStringLiteral("<%1>%2</%1>").arg(name, part.mid(eq + 1));
    }
    return QStringLiteral("<R><TagoltCím>%1</TagoltCím></R>").arg(inner);
}

// An empty name stands for the address itself. A name that is not in the list, such as Kerület,
// gives null, and the caller uses the result unchecked, so a row for another part needs an entry
// here first.
TtvNodeHandler *PartOf(TTagoltCím *a, const QString &name)
{
    if (name.isEmpty())
        return a;
    const QList<std::pair<QString, TtvNodeHandler *>> parts{
        {QStringLiteral("Ország"), a->Ország}, {QStringLiteral("Irsz"), a->Irsz},
        {QStringLiteral("Hely"), a->Hely},     {QStringLiteral("Jelleg"), a->Jelleg},
        {QStringLiteral("Hsz"), a->Hsz},       {QStringLiteral("Épület"), a->Épület},
        {QStringLiteral("Lépcsőház"), a->Lépcsőház}, {QStringLiteral("Szint"), a->Szint},
        {QStringLiteral("Ajtó"), a->Ajtó}};
    for (const auto &[n, h] : parts)
        if (n == name)
            return h;
    return nullptr;
}

// Takes the expected message from the same check that the element type is compared with, so the
// row does not depend on the wording or on the list of street types. The valid flag is required by
// the call and not used.
QString StreetTypeMessage(const QString &typed)
{
    bool valid = true;
    QString message;
    CheckStreetType(typed, valid, message);
    return message;
}

// A plain function, so its address fits TFactory. The element name is fixed to X, which is what
// the leaf test puts into its document.
template<typename T>
TtvNodeHandler *Make(TtvNodeHandler *parent)
{
    int pos = 0;
    return new T(parent, QStringLiteral("X"), pos);
}

TtvNodeHandler *MakeForeignCountry(TtvNodeHandler *parent)
{
    int pos = 0;
    auto *h = new TOrszág(parent, QStringLiteral("X"), pos);
    // Switched off before anyone asks for the state, so the first evaluation already applies the
    // restriction.
    h->SetHUAllowed(false);
    return h;
}

TtvNodeHandler *MakeTaxIdWithoutChecksum(TtvNodeHandler *parent)
{
    int pos = 0;
    auto *h = new TAdóazonosítóJel(parent, QStringLiteral("X"), pos);
    // Leaves the other format rules in force, as the row with a leading 7 shows.
    h->SetChecksumCheck(false);
    return h;
}

} // namespace

class TestUtv4ElementTypes final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The order matters: the model first, then the code lists. The cleanup below takes them
        // down in reverse.
        StartUp();
        StartUpCodeLists();
        InitVáltozásIdőpontjai();
    }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void addressChecks_data()
    {
        QTest::addColumn<QString>("parts");
        // Two switches of the address: whether the checks for Hungarian addresses run at all, and
        // whether a missing street type is worth a warning.
        QTest::addColumn<bool>("hungarianChecks");
        QTest::addColumn<bool>("jellegNeeded");
        QTest::addColumn<QString>("checked"); // "" = the address itself
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        // A town and a street type without a postal code, so that rows built on it differ by the
        // one part they add.
        const QString some = QStringLiteral("Hely=Budapest;Jelleg=utca");
        // An address without a country is treated as Hungarian, which makes the postal code
        // mandatory. The error is looked for on the postal code and not on the address.
        QTest::newRow("empty country, no postal code") << some << true << true << "Irsz" << int(tvsError)
                                                       << SIrszMandatory;
        // A value that is present but malformed gets a different message from a missing one.
        QTest::newRow("postal code with a space")
            << QString(some + QStringLiteral(";Irsz=10 11")) << true << true << "Irsz" << int(tvsError)
            << QStringLiteral("Az irányítószám kitöltése nem megfelelő.");
        // Naming a foreign country is enough to turn the same missing postal code from an error
        // into nothing to report.
        QTest::newRow("foreign: no postal code needed")
            << QString(QStringLiteral("Ország=DE;") + some) << true << true << "Irsz"
                                                        << int(tvsIrrelevant) << QString();
        // There is no street type here either, and the address is still fine although the switch
        // asks for one: abroad, neither the postal list nor the street type reminder applies.
        QTest::newRow("foreign: unlisted town is fine")
            << "Ország=DE;Irsz=10115;Hely=Berlin" << true << true << "" << int(tvsOK) << QString();
        // The same word is accepted here and refused in the next row, where the country is empty
        // and the street type has to come from the list.
        QTest::newRow("foreign: any street type") << "Ország=DE;Hely=Berlin;Jelleg=Straße" << true << true
                                                  << "Jelleg" << int(tvsOK) << QString();
        QTest::newRow("Hungarian: unlisted street type")
            << "Irsz=1011;Hely=Budapest;Jelleg=Straße" << true << true << "Jelleg" << int(tvsError)
            << StreetTypeMessage(QStringLiteral("Straße"));
        // From here the rows show that the character rules for the parts after the street type
        // stay in force abroad. This one breaks the rule by starting with a hyphen.
        QTest::newRow("foreign: house number format") << "Ország=DE;Hely=Berlin;Hsz=-12" << true << true << "Hsz"
                                                      << int(tvsError) << SHszFormat;
        QTest::newRow("foreign: building") << "Ország=DE;Hely=Berlin;Épület=A-1" << true << true << "Épület"
                                           << int(tvsError) << QStringLiteral("Elfogadott karakterek: betűk, számok.");
        QTest::newRow("foreign: staircase") << "Ország=DE;Hely=Berlin;Lépcsőház=B/2" << true << true << "Lépcsőház"
                                            << int(tvsError) << QStringLiteral("Elfogadott karakterek: betűk, számok.");
        // Dots are allowed in a floor but not as its first character, unlike the building and
        // staircase above, which accept letters and digits alone.
        QTest::newRow("foreign: floor") << "Ország=DE;Hely=Berlin;Szint=.1" << true << true << "Szint"
                                        << int(tvsError) << SDotted;
        // Seven characters is the first length refused; the next row has six and passes.
        QTest::newRow("foreign: 7-character door")
            << "Ország=DE;Hely=Berlin;Ajtó=1234567" << true << true << "Ajtó" << int(tvsError) << SAjtóNAV;
        QTest::newRow("6-character door")
            << QString(some + QStringLiteral(";Ajtó=123456")) << true << true << "Ajtó" << int(tvsOK)
                                          << QString();
        QTest::newRow("door format")
            << QString(some + QStringLiteral(";Ajtó=.3")) << true << true << "Ajtó" << int(tvsError) << SDotted;
        // The very value refused above passes once the checks are off, so the switch covers the
        // character rules too.
        QTest::newRow("checks off: any house number")
            << "Ország=DE;Hely=Berlin;Hsz=-12" << false << true << "Hsz" << int(tvsOK) << QString();
        // Neither a country nor a postal code is given, which would be an error with the checks
        // on.
        QTest::newRow("checks off: no postal code needed")
            << some << false << true << "Irsz" << int(tvsIrrelevant) << QString();
        // The space survives because AddressXML does not trim values. The result is a warning on
        // the whole address, not an error on the town.
        QTest::newRow("town with a leading space")
            << "Ország=DE;Hely= Berlin" << true << true << "" << int(tvsWarning)
            << QStringLiteral("A helységnév előtt vagy mögött szóköz található.");
        // The postal code and town do belong together, so the missing street type is the one thing
        // left to warn of. The next row has the same address with the switch off and is fine.
        QTest::newRow("listed pair without street type")
            << "Irsz=1011;Hely=Budapest" << true << true << "" << int(tvsWarning) << SJellegMissing;
        QTest::newRow("street type not needed")
            << "Irsz=1011;Hely=Budapest" << true << false << "" << int(tvsOK) << QString();
        // Both values are valid by themselves; the warning is about the combination, so it belongs
        // to the address and not to either part.
        QTest::newRow("pair not in the postal list")
            << "Irsz=1011;Hely=Debrecen;Jelleg=utca" << true << true << "" << int(tvsWarning) << SZipNotListed;
        QTest::newRow("missing town") << "Irsz=1011" << true << true << "Hely" << int(tvsError)
                                      << QStringLiteral("A helységnév kitöltése kötelező.");
    }

    void addressChecks()
    {
        QFETCH(QString, parts);
        QFETCH(bool, hungarianChecks);
        QFETCH(bool, jellegNeeded);
        QFETCH(QString, checked);
        QFETCH(int, state);
        QFETCH(QString, message);
        Doc d(AddressXML(parts));
        int pos = 0;
        auto *a = new TTagoltCím(d.Root(), QStringLiteral("TagoltCím"), pos);
        // Both switches are set before the first State call, so no result worked out under other
        // settings is involved.
        a->SetHungarianAddressChecksAllowed(hungarianChecks);
        a->SetJellegNeeded(jellegNeeded);
        a->State(); // as a view would, before looking at the part
        TtvNodeHandler *h = PartOf(a, checked);
        // The states are compared as int because the table holds them so.
        QCOMPARE(int(h->State()), state);
        QCOMPARE(h->StateString(), message);
        // Rows that end in a warning or without a complaint skip this, and so do errors on the
        // address itself or on the town.
        if (state == tvsError && h != a && h != a->Hely)
            QVERIFY(h->ErrorSource()); // the part's own control shows the check's error
    }

    void addressConstructionOrderAndStrictness()
    {
        // Loaded parts out of order are put into schema order; unknown elements stop the load.
        Doc d(QStringLiteral("<R><TagoltCím><Hsz>1</Hsz><Ország>DE</Ország></TagoltCím></R>"));
        int pos = 0;
        auto *a = new TTagoltCím(d.Root(), QStringLiteral("TagoltCím"), pos);
        // Two children were loaded, so the constructor has added the other nine. Hsz was the first
        // child and has moved to index 6.
        QCOMPARE(a->XMLNode().ChildNodes().Count(), 11);
        QCOMPARE(a->XMLNode().FirstChild().LocalName(), QStringLiteral("Ország"));
        QCOMPARE(a->Hsz->IndexOfXMLNode(), 6);
        Doc bad(QStringLiteral("<R><TagoltCím><Hsz>1</Hsz><Emelet/></TagoltCím></R>"));
        // The constructor above took pos by reference and may have advanced it. The second
        // document needs a start from the beginning.
        pos = 0;
        QVERIFY_THROWS_EXCEPTION(EInvalidXMLElement, new TTagoltCím(bad.Root(), QStringLiteral("TagoltCím"), pos));
    }

    void addressRecordCopyAndClear()
    {
        Doc d(QStringLiteral("<R/>"));
        int pos = 0;
        auto *a = new TTagoltCím(d.Root(), QStringLiteral("A"), pos);
        // Shares pos with the first address, so B goes on from where A's constructor left it.
        auto *b = new TTagoltCím(d.Root(), QStringLiteral("B"), pos);
        test::TFakeInputControl edit;
        // Bound before the copy, so the test can see that copying updates the control as well as
        // the XML.
        b->Hely->SetXMLInputControl(&edit);
        TCím c;
        c.Irsz = QStringLiteral("1011");
        c.Hely = QStringLiteral("Budapest");
        c.Kerület = QStringLiteral("I.");
        c.Ajtó = QStringLiteral("3");
        a->SetCím(c); // into freshly created, empty parts
        TCím back;
        a->GetCím(back);
        QCOMPARE(back.AsString(), c.AsString());
        // The member and its element have different names, so looking for the XML element under
        // the member's name would not find it.
        QCOMPARE(a->Kerület->XMLNode().LocalName(), QStringLiteral("Ker"));
        CopyTagoltCím(a, b);
        QCOMPARE(b->Hely->XMLNode().Text(), QStringLiteral("Budapest"));
        QCOMPARE(edit.Value, QStringLiteral("Budapest"));
        QCOMPARE(b->Ajtó->XMLNode().Text(), QStringLiteral("3"));
        // Clear reports whether there was anything to remove: true for the filled address, then
        // false when it is repeated on the empty one.
        QVERIFY(a->Clear());
        QVERIFY(!a->Changed());
        QVERIFY(!a->Clear());
        CopyTagoltCím(a, b); // an emptied source empties the target
        QVERIFY(!b->Changed());
    }

    void countryHUAllowedSwitch()
    {
        Doc d(AddressXML(QStringLiteral("Ország=HU;Irsz=1011;Hely=Budapest;Jelleg=utca")));
        int pos = 0;
        auto *a = new TTagoltCím(d.Root(), QStringLiteral("TagoltCím"), pos);
        // The state is read once before the switch changes. The later warning therefore shows that
        // changing the setting renews a result that was already worked out.
        QCOMPARE(a->State(), tvsOK);
        QVERIFY(a->Ország->IsHungary());
        a->SetHUAllowed(false);
        // The country's warning is visible on the address that contains it.
        QCOMPARE(a->State(), tvsWarning);
        QCOMPARE(a->StateString(), QStringLiteral("Ezen a helyen nem indokolt a \"HU\" országkód használata."));
    }

    void leafTypes_data()
    {
        QTest::addColumn<TFactory>("make");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        const QString country = QStringLiteral(
            "Az országkód nem megfelelő. Kérem használjon egy érvényes kétbetűs országkódot, mint pl \"GB\".");
        const QString badDate = QStringLiteral("A dátum kitöltése nem megfelelő.");
        QTest::newRow("country DE") << &Make<TOrszág> << "DE" << int(tvsOK) << QString();
        // The form is tested before the list: lower case or a single letter is an error, while
        // three capitals pass the form and get just a warning for being unknown.
        QTest::newRow("country lower case") << &Make<TOrszág> << "hu" << int(tvsError) << country;
        QTest::newRow("country one letter") << &Make<TOrszág> << "D" << int(tvsError) << country;
        QTest::newRow("country three capitals")
            << &Make<TOrszág> << "XYZ" << int(tvsWarning)
            << QStringLiteral("A megadott országkód ismeretlen, kérjük, ellenőrizze!");
        QTest::newRow("country HU not allowed")
            << &MakeForeignCountry << "HU" << int(tvsWarning)
            << QStringLiteral("Ezen a helyen nem indokolt a \"HU\" országkód használata.");
        // 2024 is a leap year and 2023 is not, so the same day and month are valid here and
        // refused in the "no such day" row.
        QTest::newRow("date") << &Make<tv::request::TDátum> << "2024-02-29" << int(tvsOK) << QString();
        QTest::newRow("date short parts") << &Make<tv::request::TDátum> << "2024-2-9" << int(tvsOK) << QString();
        QTest::newRow("date no such day") << &Make<tv::request::TDátum> << "2023-02-29" << int(tvsError) << badDate;
        // Months and days may be short, but surrounding spaces are not trimmed away.
        QTest::newRow("date with a space") << &Make<tv::request::TDátum> << "2024-02-29 " << int(tvsError) << badDate;
        QTest::newRow("date dotted") << &Make<tv::request::TDátum> << "2024.02.29" << int(tvsError) << badDate;
        // The bad value below differs in its fourth digit alone, and the same digits are accepted
        // as a company registration number further down.
        QTest::newRow("court decision") << &Make<TCégbíróságiHatározatSzáma> << "0100123456" << int(tvsOK)
                                        << QString();
        QTest::newRow("court decision bad")
            << &Make<TCégbíróságiHatározatSzáma> << "0109123456" << int(tvsError)
            << QStringLiteral("A cégbírósági határozat számának kitöltése nem megfelelő.");
        QTest::newRow("company reg no") << &Make<TCégjegyzékszám2> << "0109123456" << int(tvsOK) << QString();
        // The element wants bare digits; the hyphenated form in everyday use is refused.
        QTest::newRow("company reg no hyphens") << &Make<TCégjegyzékszám2> << "01-09-123456" << int(tvsError)
                                                << QStringLiteral("A cégjegyzékszám kitöltése nem megfelelő.");
        QTest::newRow("court code") << &Make<TJelzőszám> << "F" << int(tvsOK) << QString();
        QTest::newRow("court code space") << &Make<TJelzőszám> << "F 1" << int(tvsError)
                                          << QStringLiteral("A bírósági jelzőszám kitöltése nem megfelelő.");
        // The first nine digits are weighted 1 to 9, and the sum modulo 11 must equal the tenth:
        // for 812345678 the sum is 248, which leaves 6. For 812345676 it is 230, which leaves 10,
        // and no single digit can equal that.
        QTest::newRow("tax id valid") << &Make<TAdóazonosítóJel> << "8123456786" << int(tvsOK) << QString();
        QTest::newRow("tax id check digit") << &Make<TAdóazonosítóJel> << "8123456787" << int(tvsError)
                                            << SAdóazonosítóBad;
        // The weighted sum of 812345676 leaves 10: no check digit can match.
        for (const char *last : {"0", "9"})
            QTest::addRow("tax id remainder 10, %s", last)
                << &Make<TAdóazonosítóJel> << QStringLiteral("812345676") + QLatin1String(last) << int(tvsError)
                << SAdóazonosítóBad;
        // With the checksum on, this number is one of the two refused just above.
        QTest::newRow("tax id without checksum")
            << &MakeTaxIdWithoutChecksum << "8123456760" << int(tvsOK) << QString();
        QTest::newRow("tax id starting with 7") << &MakeTaxIdWithoutChecksum << "7123456786" << int(tvsError)
                                                << SAdóazonosítóBad;
        // The element does not drop spaces itself; NormalizeTaxId does that for typed input.
        QTest::newRow("tax id spaced") << &Make<TAdóazonosítóJel> << "8123 456786" << int(tvsError)
                                       << SAdóazonosítóBad;
        // The first seven digits are weighted 9, 7, 3, 1, 9, 7, 3. For 1234567 the sum is 144, and
        // 6 brings it to a multiple of ten, so the eighth digit must be 6. The check digit row has
        // a 5 there.
        QTest::newRow("tax number") << &Make<TAdószám> << "12345676241" << int(tvsOK) << QString();
        QTest::newRow("tax number with hyphens")
            << &Make<TAdószám> << "12345676-2-41" << int(tvsError) << SAdószámBad;
        QTest::newRow("tax number check digit") << &Make<TAdószám> << "12345675241" << int(tvsError)
                                                << SAdószámBad;
        QTest::newRow("tax number short") << &Make<TAdószám> << "1234567624" << int(tvsError) << SAdószámBad;
        // Foreign numbers may contain letters, hyphens and spaces, which the domestic type
        // refuses.
        QTest::newRow("foreign tax number") << &Make<TKülföldiAdószám> << "DE-12 3" << int(tvsOK) << QString();
        QTest::newRow("currency") << &Make<TPénznem> << "EUR" << int(tvsOK) << QString();
        QTest::newRow("currency lower case")
            << &Make<TPénznem> << "eur" << int(tvsError)
            << QStringLiteral("A megadott pénznem formátuma nem megfelelő.\r\n"
                              "Kérjük használja az ISO 4217 szabványnak megfelelő hárombetűs rövidítést, pl. HUF");
        // Three capitals satisfy the form, so an unlisted code is a warning, whereas the
        // lower-case one above is an error.
        QTest::newRow("currency unlisted")
            << &Make<TPénznem> << "ABC" << int(tvsWarning)
            << QStringLiteral("A megadott pénznem nem szerepel az ISO 4217 szabványban, ami a kérelem "
                              "elutasításához vezethet.");
    }

    void leafTypes()
    {
        QFETCH(TFactory, make);
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QString, message);
        // The row's text goes into the element unescaped and must not contain XML markup.
        Doc d(QStringLiteral("<R><X>%1</X></R>").arg(text));
        TtvNodeHandler *h = make(d.Root());
        QCOMPARE(int(h->State()), state);
        QCOMPARE(h->StateString(), message);
        IXMLNode node = h->XMLNode();
        // This writes to the node without telling the handler, so the state has to be invalidated
        // by hand. Otherwise the handler could go on reporting the result of the earlier check.
        node.SetText(QString());
        h->InvalidateState();
        QCOMPARE(h->State(), tvsIrrelevant); // an empty optional value is never checked
    }

    void currencyErrorShowsOnItsControl()
    {
        Doc d(QStringLiteral("<R><X>eur</X></R>"));
        // Controls show errors only when the document allows it, so this comes before the control
        // is bound and the state is read.
        d.D->SetXMLInputErrorsDisplayed(true);
        int pos = 0;
        auto *h = new TPénznem(d.Root(), QStringLiteral("X"), pos);
        test::TFakeInputControl edit;
        h->SetXMLInputControl(&edit);
        QCOMPARE(h->State(), tvsError);
        QVERIFY(edit.ErrorShown);
        // Typing goes through the control, and no explicit invalidation is needed: the handler
        // must notice the new text and withdraw the error from the control.
        edit.Type(QStringLiteral("EUR"));
        QCOMPARE(h->State(), tvsOK);
        QVERIFY(!edit.ErrorShown);
    }

    void taxIdBirthDate_data()
    {
        QTest::addColumn<QString>("taxId");
        QTest::addColumn<QDate>("birth");
        // The five digits after the leading 8 count days from 1 January 1867, so 00000 is that
        // day. 12053 is 33 years of 365 days plus 8 leap days, which gives 1 January 1900.
        QTest::newRow("00000") << "8000001234" << QDate(1867, 1, 1);
        QTest::newRow("12053") << "8120531234" << QDate(1900, 1, 1);
        // Digits that cannot be read count as zero days, so the result is the start date and not
        // an invalid one.
        QTest::newRow("not a number") << "8ABCDE1234" << QDate(1867, 1, 1);
        QTest::newRow("trimmed first") << " 8120531234 " << QDate(1900, 1, 1);
    }

    void taxIdBirthDate()
    {
        QFETCH(QString, taxId);
        QFETCH(QDate, birth);
        QCOMPARE(TaxIdBirthDate(taxId), birth);
        Doc d(QStringLiteral("<R><Jel>%1</Jel><Dátum>%2</Dátum></R>").arg(taxId, birth.toString(Qt::ISODate)));
        // One pos serves both siblings, which are built in the order they have in the XML.
        int pos = 0;
        auto *jel = new TAdóazonosítóJel(d.Root(), QStringLiteral("Jel"), pos);
        auto *dátum = new tv::request::TDátum(d.Root(), QStringLiteral("Dátum"), pos);
        QVERIFY(jel->CheckAgainstDátum(dátum));
        // A single day's difference is enough for a mismatch, and so is the unreadable date tried
        // after it.
        dátum->SetXMLNodeText(birth.addDays(1).toString(Qt::ISODate));
        QVERIFY(!jel->CheckAgainstDátum(dátum));
        dátum->SetXMLNodeText(QStringLiteral("x"));
        QVERIFY(!jel->CheckAgainstDátum(dátum));
    }

    void normalizers_data()
    {
        // The functions change their argument in place. In the refused rows the output equals the
        // input, so a caller can go on showing what the user typed.
        QTest::addColumn<bool>("taxId"); // NormalizeTaxId, otherwise NormalizeTaxNumber
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("output");
        QTest::newRow("id spaced") << true << "8123 456 786" << true << "8123456786";
        QTest::newRow("id starting with 7") << true << "7123456786" << false << "7123456786";
        QTest::newRow("id too long") << true << "81234567861" << false << "81234567861";
        // The last character is a digit in Unicode but not in ASCII. A general digit test would
        // let it through.
        QTest::newRow("id non-ASCII digits") << true << "812345678٦" << false << "812345678٦";
        QTest::newRow("number hyphens") << false << "12345676-2-41" << true << "12345676241";
        // One digit is missing before the first hyphen. The hyphens are still there afterwards, so
        // a refusal does not leave a half-cleaned value.
        QTest::newRow("number short") << false << "1234567-2-41" << false << "1234567-2-41";
    }

    void normalizers()
    {
        QFETCH(bool, taxId);
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        QFETCH(QString, output);
        QString s = input;
        QCOMPARE(taxId ? NormalizeTaxId(s) : NormalizeTaxNumber(s), accepted);
        QCOMPARE(s, output);
        // The accepted tax number row has hyphens, so its raw input must fail the strict check and
        // its cleaned form must pass it.
        if (!taxId && accepted) {
            // What the tax-number element refused before, it accepts normalised.
            QVERIFY(!IsValidTaxNumber(input));
            QVERIFY(IsValidTaxNumber(s));
        }
    }

    void changeDateMode()
    {
        // Two filled sub-entries, one without and one with a change date, and a section
        // left empty.
        Doc d(QStringLiteral("<R><S><Alrovat sorszám=\"1\"><Név>A</Név></Alrovat>"
                             "<Alrovat sorszám=\"2\"><Név>B</Név><VáltozásIdőpontja>2024-05-01</VáltozásIdőpontja>"
                             "</Alrovat></S><E/></R>"),
              dtChange);
        // Tells the sections below which kind of sub-entry to build for their Alrovat elements.
        const TAlrovatClass cls = AlrovatClassOf<TAlrovat_NévVáltozásidőpontja>("TAlrovat_NévVáltozásidőpontja");
        int pos = 0;
        auto *s = tvNew<TRovat>(d.Root(), QStringLiteral("S"), cls, pos);
        auto *e = tvNew<TRovat>(d.Root(), QStringLiteral("E"), cls, pos);
        // Two entries come from S and one from E, which gets an empty sub-entry although none was
        // loaded. The list is shared by all open documents, as the count of 4 further down shows.
        QCOMPARE(VáltozásIdőpontjaList().size(), 3);
        TAlrovat *missing = s->Alrovatok().at(0);
        TAlrovat *given = s->Alrovatok().at(1);
        // Reads the states afresh at each call, in the order missing date, given date, empty
        // section, filled section.
        const auto states = [&] {
            return QList<int>{int(missing->State()), int(given->State()), int(e->State()), int(s->State())};
        };
        QCOMPARE(states(), (QList<int>{tvsOK, tvsOK, tvsIrrelevant, tvsOK}));
        // Another open document of the same shape, which keeps its own mode.
        Doc other(QStringLiteral("<R><S><Alrovat sorszám=\"1\"><Név>A</Név></Alrovat></S></R>"), dtRegistration);
        // Another document needs its own position, starting from 0.
        int otherPos = 0;
        auto *otherS = tvNew<TRovat>(other.Root(), QStringLiteral("S"), cls, otherPos);
        QCOMPARE(VáltozásIdőpontjaList().size(), 4);

        SetVáltozásIdőpontjaMode(d.D.get(), 1);
        // In mode 1 the entry without a date warns and its section takes the warning over. The
        // empty section stays out of it, as it has no filled entry that could lack a date.
        QCOMPARE(states(), (QList<int>{tvsWarning, tvsOK, tvsIrrelevant, tvsWarning}));
        QCOMPARE(missing->StateString(), SVáltozásMissing);
        QCOMPARE(int(VáltozásIdőpontjaMode(d.D.get())), 1);
        // The mode belongs to one document: the other stays at 0, and its undated entry is still
        // fine.
        QCOMPARE(int(VáltozásIdőpontjaMode(other.D.get())), 0);
        QCOMPARE(otherS->State(), tvsOK);
        QCOMPARE(otherS->Alrovatok().at(0)->State(), tvsOK);
        // Destroying a document takes its entries off the shared list, so the list holds no
        // pointers to dead handlers. otherS must not be used after this.
        other.D.reset();
        QCOMPARE(VáltozásIdőpontjaList().size(), 3);

        SetVáltozásIdőpontjaMode(d.D.get(), 2);
        // Mode 2 is the reverse: now the given date is the one that draws the warning.
        QCOMPARE(states(), (QList<int>{tvsOK, tvsWarning, tvsIrrelevant, tvsWarning}));
        QCOMPARE(given->StateString(), SVáltozásGiven);

        // A given date that is wrong stays an error, not the mode's warning.
        auto *date = static_cast<TAlrovat_NévVáltozásidőpontja *>(given)->VáltozásIdőpontja;
        // There is no month 13. In mode 2 any given date would already warn, so this shows that
        // the more serious state wins.
        date->SetXMLNodeText(QStringLiteral("2024-13-01"));
        QCOMPARE(date->State(), tvsError);

        SetVáltozásIdőpontjaMode(d.D.get(), 0);
        // Back in mode 0 the missing date is no longer reported, so a warning from an earlier mode
        // does not stick.
        QCOMPARE(missing->State(), tvsOK);
        // After this the section and entry pointers above are dead, so the test looks at nothing
        // but the list.
        d.D.reset();
        QVERIFY(VáltozásIdőpontjaList().isEmpty());
    }

    void languageOfNamedSubEntry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("state");
        // Language codes must be in lower case, the opposite of country codes, where "hu" is
        // refused and "DE" accepted.
        QTest::newRow("en") << "en" << int(tvsOK);
        QTest::newRow("EN") << "EN" << int(tvsError);
    }

    void languageOfNamedSubEntry()
    {
        QFETCH(QString, language);
        QFETCH(int, state);
        // The name is filled in, so the sub-entry is in use and the language is the only thing
        // that can put it in error.
        Doc d(QStringLiteral("<R><S><Alrovat sorszám=\"1\"><Név>Alfa Ltd.</Név><Nyelv>%1</Nyelv></Alrovat></S></R>")
                  .arg(language),
              dtChange);
        int pos = 0;
        const TAlrovatClass cls =
            AlrovatClassOf<TAlrovat_NévNyelvVáltozásidőpontja>("TAlrovat_NévNyelvVáltozásidőpontja");
        auto *s = tvNew<TRovat>(d.Root(), QStringLiteral("S"), cls, pos);
        TAlrovat *a = s->Alrovatok().at(0);
        // Asked of the sub-entry and not of its language child, so a wrong code has to pass
        // upwards.
        QCOMPARE(int(a->State()), state);
        if (state == tvsError)
            QCOMPARE(a->StateString(), QStringLiteral("A nyelvkód nem megfelelő. Kérem használjon egy érvényes "
                                                      "kétbetűs nyelvkódot, mint pl \"en\"."));
    }
};

// No GUI application is created: the control in these tests is a fake that just records its value
// and whether an error is shown.
QTEST_GUILESS_MAIN(TestUtv4ElementTypes)
#include "tst_Utv4ElementTypes.moc"
