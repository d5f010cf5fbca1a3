/*
 * Checks how single values are validated: lengths, numbers, dates, registration numbers, currency
 * and country codes, and booleans. A large table pairs a text with the state and message it must
 * give, and a map from the kind in a row to a maker function supplies the right handler in a fresh
 * Kft document. Separate tests cover reading a month and day back, and the stricter path where a
 * handler is bound to XML that already has content. On that path unreadable content raises an
 * exception instead of giving an error state.
 */
#include "FoundingTestFiles.h"

#include "core/model/UDocUtils.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLCommon.h"

#include <QTest>

#include <functional>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

// Lets the expected state be stored in a table row and fetched back by type.
Q_DECLARE_METATYPE(tv::TtvState)

namespace {

// Appends a handler of the class under the document element of a new Kft document.
using TMaker = std::function<TtvNodeHandler *(TLOParentedNodeHandler *Parent, int &Index)>;

// Returns a maker for a handler that stands directly under the parent. The name is captured by
// value, because the makers live in a static map long after the argument is gone.
template<typename T>
TMaker Leaf(const QString &Name)
{
    return [Name](TLOParentedNodeHandler *Parent, int &Index) -> TtvNodeHandler * {
        return Create<T>(Parent, Name, Index);
    };
}

// Address fields are tested inside a real address: the maker creates the whole TagoltCím and then
// looks up the handler of the named child. The name must be one of the children that the address
// creates itself.
TMaker AddressPart(const QString &Name)
{
    return [Name](TLOParentedNodeHandler *Parent, int &Index) -> TtvNodeHandler * {
        TTCTagoltCím *address = Create<TTCTagoltCím>(Parent, u"TagoltCím"_s, Index);
        return address->OwnerDocument()->GetHandler(address->XMLNode().ChildNodes().FindNode(Name));
    };
}

} // namespace

class TestUtv4LOXMLValues final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    // Each row gives a maker key, the text to enter and the exact state and message. A kind used
    // here must also be a key of the map in values().
    void values_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TtvState>("state");
        QTest::addColumn<QString>("message");
        const QString number = u"A megadott szám formátuma hibás."_s;
        const QString integer = u"A megadott szám nem megfelelő."_s;
        const QString date = u"A dátum kitöltése nem megfelelő."_s;
        const QString regNo = u"A cégjegyzékszám kitöltése nem megfelelő."_s;
        // A leading blank is an invalid character in an address field, not something that is
        // trimmed away.
        QTest::newRow("leading blank") << u"Hely"_s << u" Budapest"_s << tvsError
                                       << u"Érvénytelen karakter a beviteli mezőben. (Hely)"_s;
        // Fifty characters is the longest house number accepted; the pair of rows pins both sides
        // of the limit.
        QTest::newRow("50 characters") << u"Hsz"_s << QString(50, u'x') << tvsOK << QString();
        QTest::newRow("51 characters") << u"Hsz"_s << QString(51, u'x') << tvsError << u"A bevitt adat túl hosszú. (Hsz)"_s;
        QTest::newRow("decimal 1.5") << u"decimal"_s << u"1.5"_s << tvsOK << QString();
        QTest::newRow("decimal -.5") << u"decimal"_s << u"-.5"_s << tvsOK << QString();
        // Only plain digits with a point count as a decimal: comma, grouping blank, exponent, the
        // special floating-point names and a sign or point without digits are refused, whereas -.5
        // above is fine.
        for (const QString &bad : {u"1,5"_s, u"1 000"_s, u"1E3"_s, u"INF"_s, u"NaN"_s, u"1.2.3"_s, u"."_s, u"+"_s})
            QTest::addRow("decimal %s", qPrintable(bad)) << u"decimal"_s << bad << tvsError << number;
        QTest::newRow("positive +7") << u"positive"_s << u"+7"_s << tvsOK << QString();
        QTest::newRow("non-negative +7") << u"nonnegative"_s << u"+7"_s << tvsOK << QString();
        QTest::newRow("non-negative 0") << u"nonnegative"_s << u"0"_s << tvsOK << QString();
        // Zero separates the two integer kinds: valid as non-negative, an error as positive.
        QTest::newRow("positive 0") << u"positive"_s << u"0"_s << tvsError << integer;
        // Two kinds times six texts give twelve rows. Leading zeros, a double sign, minus zero,
        // hexadecimal and a fraction are refused for both, and 9223372036854775808 is one more
        // than a signed 64-bit integer can hold.
        for (const QString &kind : {u"positive"_s, u"nonnegative"_s})
            for (const QString &bad : {u"007"_s, u"++7"_s, u"-0"_s, u"0x10"_s, u"9223372036854775808"_s, u"1.0"_s})
                QTest::addRow("%s %s", qPrintable(kind), qPrintable(bad)) << kind << bad << tvsError << integer;
        // The largest signed 64-bit value, still accepted.
        QTest::newRow("positive 2^63-1") << u"positive"_s << u"9223372036854775807"_s << tvsOK << QString();
        // Both the calendar and the form are checked: 29 February exists in 2024, 30 February does
        // not in 2025, and months and days need two digits with no blank after them.
        QTest::newRow("date 2024-02-29") << u"date"_s << u"2024-02-29"_s << tvsOK << QString();
        QTest::newRow("date 2025-02-30") << u"date"_s << u"2025-02-30"_s << tvsError << date;
        QTest::newRow("date 2025-2-3") << u"date"_s << u"2025-2-3"_s << tvsError << date;
        QTest::newRow("date with a blank") << u"date"_s << u"2025-02-03 "_s << tvsError << date;
        // A day that exists only in leap years is possible but doubtful, so it gets a warning;
        // month 13 cannot exist and is an error.
        QTest::newRow("month-day --02-29") << u"monthday"_s << u"--02-29"_s << tvsWarning
                                           << u"A hónap és a nap csak szökőévekben elfogadható."_s;
        QTest::newRow("month-day --12-31") << u"monthday"_s << u"--12-31"_s << tvsOK << QString();
        QTest::newRow("month-day --13-01") << u"monthday"_s << u"--13-01"_s << tvsError
                                           << u"A hónap vagy annak napja nem megfelelő."_s;
        QTest::newRow("registration number") << u"regno"_s << u"0113123456"_s << tvsOK << QString();
        // The good number is ten digits without separators. These change its first pair to 21,
        // change its second pair to 24, add hyphens, and drop the last digit.
        for (const QString &bad : {u"2113123456"_s, u"0124123456"_s, u"01-13-123456"_s, u"011312345"_s})
            QTest::addRow("registration number %s", qPrintable(bad)) << u"regno"_s << bad << tvsError << regNo;
        QTest::newRow("currency HUF") << u"currency"_s << u"HUF"_s << tvsOK << QString();
        // Three capitals that are no listed currency only give a warning, whereas a wrong form
        // such as huf is an error.
        QTest::newRow("currency ABC") << u"currency"_s << u"ABC"_s << tvsWarning
                                      << u"A megadott pénznem nem szerepel az ISO 4217 szabványban."_s;
        QTest::newRow("currency huf") << u"currency"_s << u"huf"_s << tvsError
                                      << u"A megadott pénznem formátuma nem megfelelő.\r\nKérjük használja az ISO 4217 "
                                         u"szabványnak megfelelő hárombetűs rövidítést, pl. HUF"_s;
        QTest::newRow("country HU") << u"country"_s << u"HU"_s << tvsOK << QString();
        QTest::newRow("country hu") << u"country"_s << u"hu"_s << tvsError << u"Az ország kitöltése nem megfelelő."_s;
    }

    void values()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(TtvState, state);
        QFETCH(QString, message);
        // Built once and reused by later rows. It holds functions only, so no handler or document
        // is carried from one row to the next.
        static const QHash<QString, TMaker> makers{
            {u"Hely"_s, AddressPart(u"Hely"_s)},
            {u"Hsz"_s, AddressPart(u"Hsz"_s)},
            {u"decimal"_s, Leaf<TLOXMLDecimal>(u"Szám"_s)},
            {u"positive"_s, Leaf<TLOXMLPositiveInteger>(u"Darab"_s)},
            {u"nonnegative"_s, Leaf<TLOXMLNonNegativeInteger>(u"Darab"_s)},
            {u"date"_s, Leaf<TLOXMLDate>(u"Dátum"_s)},
            {u"monthday"_s, Leaf<TLOXMLGMonthDay>(u"Nap"_s)},
            {u"regno"_s, Leaf<TCGJSZCégjegyzékszám>(u"Cégjegyzékszám"_s)},
            {u"currency"_s, Leaf<TPNPénznem>(u"Pénznem"_s)},
            {u"country"_s, Leaf<TOrszagOrszág>(u"Ország"_s)},
        };
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TLOParentedNodeHandler *parent = file->LétesítőOkirat->DocumentTypeElement();
        int index = parent->XMLNode().ChildNodes().Count();
        // A kind without an entry would give an empty function, and calling that throws. The index
        // is a variable because creation moves it on.
        TtvNodeHandler *h = makers.value(kind)(parent, index);
        QVERIFY(h);
        // Before any text is entered, a mandatory leaf is already an error and an optional one
        // irrelevant. This shows that the state checked below comes from the text.
        QCOMPARE(h->State(), h->Mandatory() ? tvsError : tvsIrrelevant);
        h->SetLeafText(text);
        QCOMPARE(h->State(), state);
        QCOMPARE(h->StateString(), message);
        // Only an error makes the leaf an error source. For --02-29 the state is a warning, so
        // this must be false.
        QCOMPARE(h->ErrorSource(), state == tvsError);
    }

    void monthDay()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TLOParentedNodeHandler *parent = file->LétesítőOkirat->DocumentTypeElement();
        int index = parent->XMLNode().ChildNodes().Count();
        auto *h = Create<TLOXMLGMonthDay>(parent, u"Nap"_s, index);
        int month = 0, day = 0;
        // An empty element has no month or day to give, so the call reports failure.
        QVERIFY(!h->GetMonthDay(month, day));
        // Text that validates with a warning can still be read: --02-29 gives 2 and 29.
        h->SetLeafText(u"--02-29"_s);
        QVERIFY(h->GetMonthDay(month, day));
        QCOMPARE(month, 2);
        QCOMPARE(day, 29);
    }

    // Booleans are normalised while they bind; text they cannot read ends the binding.
    void booleansAtLoad_data()
    {
        QTest::addColumn<bool>("trueOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result"); // empty with raises
        QTest::addColumn<bool>("raises");
        QTest::newRow("1") << false << u"1"_s << u"true"_s << false;
        QTest::newRow("0") << false << u"0"_s << u"false"_s << false;
        QTest::newRow("false") << false << u"false"_s << u"false"_s << false;
        QTest::newRow("empty") << false << QString() << QString() << false;
        QTest::newRow("igen") << false << u"igen"_s << QString() << true;
        QTest::newRow("True") << false << u"True"_s << QString() << true;
        QTest::newRow("flag 1") << true << u"1"_s << u"true"_s << false;
        QTest::newRow("flag empty") << true << QString() << QString() << false;
        QTest::newRow("flag false") << true << u"false"_s << QString() << true;
        QTest::newRow("flag 0") << true << u"0"_s << QString() << true;
    }

    void booleansAtLoad()
    {
        QFETCH(bool, trueOnly);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(bool, raises);
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TLOParentedNodeHandler *parent = file->LétesítőOkirat->DocumentTypeElement();
        // The element and its text must be in place before the handler is created, since the
        // conversion takes place during binding.
        const IXMLNode node = parent->XMLNode().AddChild(u"Határozatlan"_s);
        node.SetText(text);
        int index = parent->XMLNode().ChildNodes().IndexOf(node);
        try {
            // The two handler classes are different pointer types, so one side is cast to their
            // common base to give the conditional expression a single type.
            TtvNodeHandler *h = trueOnly ? static_cast<TtvNodeHandler *>(Create<TTrueBoolean>(parent, u"Határozatlan"_s, index))
                                         : Create<TLOXMLBoolean>(parent, u"Határozatlan"_s, index);
            // Reached only if binding did not throw, so a row that expects an exception fails
            // here.
            QVERIFY(!raises);
            QCOMPARE(h->CreationMethod(), xcmLoaded);
            // An empty element has no text node to read, so it is compared as an empty string.
            QCOMPARE(node.IsTextElement() ? node.Text() : QString(), result);
        } catch (const EInvalidXMLElement &e) {
            // The same exception in a row that should bind is a failure, so the flag is checked on
            // this side too.
            QVERIFY(raises);
            QCOMPARE(e.Message(), u"Hibás XML elem: <Határozatlan>"_s);
        }
    }

    // An element inside a leaf is left unclaimed.
    void leafWithChildFails()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TLOParentedNodeHandler *parent = file->LétesítőOkirat->DocumentTypeElement();
        const IXMLNode node = parent->XMLNode().AddChild(u"Szám"_s);
        node.AddChild(u"Belső"_s);
        int index = parent->XMLNode().ChildNodes().IndexOf(node);
        // A decimal can hold text only. The nested element makes creation itself throw, so no
        // handler with an error state is left to ask.
        QVERIFY_THROWS_EXCEPTION(EInvalidXMLElement, Create<TLOXMLDecimal>(parent, u"Szám"_s, index));
    }
};

// A core application is enough for these tests, as they touch documents and handlers but no
// widgets.
QTEST_GUILESS_MAIN(TestUtv4LOXMLValues)
#include "tst_Utv4LOXMLValues.moc"
