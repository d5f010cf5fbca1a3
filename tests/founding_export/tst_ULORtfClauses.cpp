// The fixed clauses of the founding-document RTF, checked as one table: each opens with
// its topic's words, ends where its ending is fixed, is a whole sentence and carries no
// formatting slot.

#include "founding_export/ULORtfClauses.h"

#include <QSet>
#include <QtTest>

using namespace tv::founding_export;
using namespace Qt::Literals::StringLiterals;

namespace {

// One row of expectations for a clause. The pointers refer to string literals, which last as long
// as the program, so a row owns nothing and the table can be constexpr. Rows are filled by
// position, so the order of the fields must stay key, opening, ending.
struct TExpected
{
    // Handed to LoClause and compared with the keys of LoClauses(), so it has to match them
    // character for character. It also serves as the name of the test row, which is how a failure
    // tells which clause is meant.
    const char16_t *Key;
    // Compared as a prefix. Two keys may share an opening, as "dissolution-kft" and
    // "dissolution-zrt" do; only the key has to be unique. An opening that ends in a full stop,
    // like that of "ec-member-powers", may be the entire clause.
    const char16_t *Opening;
    // Null, which a row with two values gets, asks for a closing full stop instead.
    // "kkt-liability" is such a row, while "kft-transfer-outsider" gives a third value and is held
    // to those words.
    const char16_t *Ending = nullptr; // when the wording's end is fixed
};

// Every clause the chapters write. A clause that runs on into its lettered alternatives
// ends without a full stop; its ending is given.
constexpr TExpected Expected[] = {
    {u"membership-end", u"A tagsági jogviszony a Polgári Törvénykönyvről szóló 2013. évi V. törvényben"},
    {u"dissolution-partnership", u"A társaság jogutód nélküli megszűnése esetén a tartozások kiegyenlítése után"},
    {u"dissolution-kft", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után"},
    {u"dissolution-zrt", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után"},
    {u"dissolution-ezrt", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után",
     u"a részvényest illeti meg."},
    {u"dissolution-ec", u"Az egyéni cég jogutód nélküli megszűnése esetében", u"a tagot illeti meg."},
    {u"dissolution-vhi", u"A végrehajtói iroda jogutód nélküli megszűnése esetében"},
    {u"dissolution-evhi", u"A végrehajtói iroda jogutód nélküli megszűnése esetében", u"az alapítót illeti meg."},
    {u"ezrt-founder-powers", u"A közgyűlés hatáskörét az alapító gyakorolja."},
    {u"ezrt-founder-decision", u"A közgyűlés hatáskörébe tartozó kérdésekben az alapító írásban határoz"},
    {u"ec-member-decision", u"A legfőbb szerv hatáskörébe tartozó kérdésekben a tag írásban határoz"},
    {u"ec-member-powers", u"A legfőbb szerv hatáskörét a tag gyakorolja."},
    {u"kft-capital-cash-from-profit", u"Ha a pénzbeli vagyoni hozzájárulás szolgáltatása körében a VI. pont szerint"},
    {u"kft-capital-unpaid-rest", u"Ha a társaság a nyilvántartásba vételétől számított második teljes"},
    {u"kft-capital-noncash-half", u"Ha alapításkor a nem pénzbeli vagyoni hozzájárulás értéke"},
    {u"ekft-capital-unpaid-rest", u"Ha a társaság a nyilvántartásba vételétől számított második teljes"},
    {u"ekft-capital-noncash", u"Az alapító köteles a nem pénzbeli vagyoni hozzájárulást"},
    {u"vhi-capital-cash-from-profit", u"Ha a pénzbeli vagyoni hozzájárulás szolgáltatása körében a VI. pont szerint"},
    {u"vhi-capital-unpaid-rest", u"Ha a végrehajtói iroda a nyilvántartásba vételétől"},
    {u"vhi-capital-noncash-half", u"Ha alapításkor a nem pénzbeli vagyoni hozzájárulás értéke"},
    {u"evhi-capital-unpaid-rest", u"Ha a végrehajtói iroda a nyilvántartásba vételétől"},
    {u"evhi-capital-noncash", u"Az alapító köteles a nem pénzbeli vagyoni hozzájárulást",
     u"a végrehajtó iroda rendelkezésére bocsátani."},
    {u"ec-capital-contributions", u"A tag köteles a pénzbeli vagyoni hozzájárulást és a nem pénzbeli"},
    {u"zrt-capital-cash-quarter", u"Az alapításkor a pénzbeli hozzájárulás teljesítését vállaló alapítók vállalják,"},
    {u"zrt-capital-noncash",
     u"Az alapításkor a nem pénzbeli vagyoni hozzájárulás teljesítését vállaló alapítók vállalják,"},
    {u"ezrt-capital-cash-quarter",
     u"Az alapító részvényes vállalja, hogy a pénzbeli hozzájárulás teljesítéséért járó részvény"},
    {u"ezrt-capital-noncash", u"Az alapító részvényes a nem pénzbeli vagyoni hozzájárulást"},
    {u"evhi-noncash-before-registration", u"A bejegyzési kérelem cégbírósághoz történő benyújtásáig"},
    // The management of a Bt.
    {u"bt-no-officer-left", u"Ha a társaságnak nem maradt vezető tisztségviselője,"},
    // The type chapters.
    {u"bt-liability-general", u"A beltag a társaság vagyonával nem fedezett hitelezői követelések"},
    {u"bt-liability-limited", u"A kültag csak a társasági szerződésben vállalt vagyoni betét"},
    {u"bt-liability-became-limited", u"Ha a társaság beltagja kültaggá válik,"},
    {u"bt-liability-no-general", u"Ha a társaságnak nem marad beltagja,"},
    {u"bt-liability-all-left", u"Ha valamennyi beltag vagy valamennyi kültag tagsági jogviszonya megszűnik,"},
    {u"kkt-liability", u"A tagok a társaság vagyonával nem fedezett hitelezői követelések"},
    {u"ekft-operation-new-members", u"Ha az egyszemélyes társaság az üzletrész felosztása vagy a törzstőke felemelése "
                                    u"folytán"},
    {u"evhi-operation-new-members", u"Ha az egyszemélyes végrehajtói iroda az üzletrész felosztása vagy a törzstőke "
                                    u"felemelése folytán"},
    {u"single-member-founder-decision", u"A taggyűlés hatáskörébe tartozó kérdésekben a tag írásban határoz"},
    {u"ekft-dissolution-founder", u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után",
     u"az alapítót illeti meg."},
    {u"kft-share-definition", u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész,"},
    {u"vhi-share-definition", u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész,"},
    {u"kft-transfer-outsider", u"Üzletrészt kívülálló személyre", u"átruházni kívánt üzletrész megszerzésére"},
    {u"vhi-transfer-outsider", u"Üzletrészt kívülálló végrehajtóra", u"átruházni kívánt üzletrész megszerzésére"},
    {u"zrt-transfer-consent", u"a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló"},
    // Profit.
    {u"kft-profit-payments", u"A társaság saját tőkéjéből a tagok javára, azok tagsági jogviszonyára figyelemmel"},
    {u"kft-profit-entitlement", u"A tagot a társaságnak a tag javára történő kifizetések céljából"},
    {u"zrt-profit-payments",
     u"A részvénytársaság saját tőkéjéből a részvényes javára, annak tagsági jogviszonyára figyelemmel"},
    {u"zrt-profit-entitlement", u"A részvényest a részvénytársaságnak a felosztható és a közgyűlés által"},
    {u"vhi-profit-payments", u"A végrehajtói iroda saját tőkéjéből a tagok javára,"},
    {u"vhi-profit-entitlement", u"A tagot a végrehajtói irodának a tag javára"},
    {u"ekft-profit-payments", u"A társaság saját tőkéjéből a tag javára, annak tagsági jogviszonyára figyelemmel"},
    {u"evhi-profit-payments", u"A végrehajtói iroda saját tőkéjéből a tag javára,"},
    {u"ezrt-profit-payments",
     u"A részvénytársaság saját tőkéjéből a részvényes javára, annak tagsági jogviszonyára figyelemmel"},
    {u"ec-profit-payments", u"Az egyéni cég saját tőkéjéből a tag javára,"},
    {u"partnership-profit-no-refund", u"Egyik tag sem köteles vagyoni hozzájárulását"},
    {u"bt-profit-agreed-ratio", u"A nyereség és a veszteség a tagok között a X. pont 3. alpontjában meghatározott "
                                u"arányban"},
    {u"kkt-profit-agreed-ratio", u"A nyereség és a veszteség a tagok között a IX. pont 3. alpontjában meghatározott "
                                 u"arányban"},
    // Meetings.
    {u"partnership-meeting-quorum", u"A tagok gyűlése határozatképes, ha azon a leadható szavazatok"},
    {u"partnership-meeting-majority", u"A határozathozatal egyszerű szótöbbséggel történik, kivéve"},
    {u"partnership-meeting-competence", u"A tagok gyűlése legalább háromnegyedes szótöbbséggel meghozott határozattal"},
    {u"bt-meeting-votes", u"A döntések meghozatalakor a tagok a XI. pont 9. alpontban",
     u"azzal, hogy minden tagnak legalább egy szavazata van."},
    {u"kkt-meeting-votes", u"A döntések meghozatalakor a tagok a X. pont 9. alpontban",
     u"azzal, hogy minden tagnak legalább egy szavazata van."},
    {u"kft-meeting-quorum", u"A taggyűlés akkor határozatképes, ha azon a leadható szavazatok"},
    {u"kft-meeting-majority", u"A taggyűlés határozatait, ha a törvény másként nem rendelkezik,"},
    {u"vhi-meeting-written", u"a Polgári Törvénykönyvről szóló 2013. évi V. törvény 3:20. § szabályai szerint "
                             u"lefolytatandó,"},
    {u"zrt-meeting-invitation", u"A közgyűlést a közgyűlés kezdő napját legalább 15 nappal megelőzően"},
    {u"zrt-meeting-electronic", u"A meghívót tartalmazó dokumentumot - az ügyvezetés"},
    {u"zrt-meeting-attendance", u"A közgyűlésen az a részvényes, illetve részvényesi meghatalmazott vehet részt,"},
    {u"zrt-meeting-quorum", u"A közgyűlés határozatképes, ha azon a szavazásra jogosító részvények"},
    // Other provisions.
    {u"bt-declarations",
     u"A természetes személy tagok kijelentik, hogy nagykorúak, továbbá a beltag(ok) kijelenti(k),"},
    {u"kkt-declarations", u"A természetes személy tagok kijelentik, hogy nagykorúak, továbbá nem tagjai olyan más "
                          u"gazdasági társaságnak,"},
    {u"partnership-officer-declarations", u"Az ügyvezetésre és a képviseletre jogosult tagok kijelentik,"},
    {u"kft-becomes-single-member", u"Egyszemélyes társaság jön létre, ha egy többszemélyes korlátolt felelősségű "
                                   u"társaság valamennyi üzletrészét ugyanaz a tag szerzi meg."},
    {u"ec-liability", u"Az egyéni cég kötelezettségeiért elsősorban az egyéni cég felel vagyonával."},
    {u"ec-applicable-law", u"A jelen alapító okiratban nem szabályozott kérdésekben az egyéni vállalkozóról és az "
                           u"egyéni cégről szóló 2009. évi CXV. törvény,"},
    {u"vhi-becomes-single-member", u"Egyszemélyes végrehajtói iroda jön létre, ha egy többszemélyes végrehajtói iroda "
                                   u"valamennyi üzletrészét ugyanaz a tag szerzi meg."},
    {u"vhi-applicable-law",
     u"A jelen alapítói okiratban nem szabályozott kérdésekben a Polgári Törvénykönyvről szóló 2013. évi V. törvénynek"},
    {u"evhi-applicable-law",
     u"A jelen alapító okiratban nem szabályozott kérdésekben a Polgári Törvénykönyvről szóló 2013. évi V. törvénynek"},
};

} // namespace

// Two checks that need each other: Clause tests the wording of each row in Expected, and
// TableComplete tests that Expected and LoClauses() hold the same keys. Without the second, a
// newly added clause would go untested and nobody would notice. Clauses are looked up by key
// alone, with no document involved, so there is no start-up or shutdown step here.
class TestULORtfClauses : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this function by its _data suffix and runs Clause once for each row it adds. A
    // clause that fails therefore does not keep the rows after it from being checked.
    void Clause_data()
    {
        // QFETCH looks columns up by name, so these three names must equal the variable names in
        // Clause. The values streamed into a row below must follow the same order and be QStrings,
        // as declared here.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("ending");
        // newRow wants a narrow string, hence the conversion to UTF-8; the temporary byte array
        // lives until the end of the statement, which is long enough for the call. A null Ending
        // becomes an empty string here, and that is what Clause tests for.
        for (const TExpected &e : Expected)
            QTest::newRow(QString::fromUtf16(e.Key).toUtf8().constData())
                << QString::fromUtf16(e.Key) << QString::fromUtf16(e.Opening)
                << (e.Ending ? QString::fromUtf16(e.Ending) : QString());
    }
    void Clause()
    {
        QFETCH(QString, key);
        QFETCH(QString, opening);
        QFETCH(QString, ending);
        // An unknown key gives an empty text, as TableComplete confirms. No opening in the table
        // is empty, so such a key fails at the very next check.
        const QString text = LoClause(key);
        // The actual text is the failure message, so the log shows the wording that was found
        // under the name of its row.
        QVERIFY2(text.startsWith(opening), qPrintable(text));
        // A given ending replaces the full-stop check rather than adding to it.
        // "kft-transfer-outsider" has to end with "megszerzésére", without a stop, and would fail
        // the other branch; "dissolution-ec" carries its stop inside the ending.
        if (!ending.isEmpty())
            QVERIFY2(text.endsWith(ending), qPrintable(text));
        else
            QVERIFY2(text.endsWith(u'.'), qPrintable(text));
        // More than the opening: a whole sentence on its topic.
        QVERIFY(text.size() > opening.size() || opening.endsWith(u'.'));
        // A percent sign would point to a placeholder such as %1. The clauses are used as fixed
        // text, so it would end up in the contract as it stands.
        QVERIFY(!text.contains(u'%'));
        // Catches a slip that is easy to make when a long literal is split over several source
        // lines: "egy " followed by " tag" joins into a text with two blanks at the seam.
        QVERIFY(!text.contains(u"  "_s));
        // trimmed() removes tabs and line breaks as well as blanks, so equality rules out white
        // space of each of these kinds at both ends.
        QCOMPARE(text, text.trimmed());
    }

    // Every clause of the table is checked above, and every key is unique.
    void TableComplete()
    {
        // Collected as a set because the order of the rows has no meaning: Expected is grouped by
        // topic and need not follow the order of LoClauses().
        QSet<QString> expected;
        for (const TExpected &e : Expected)
            expected.insert(QString::fromUtf16(e.Key));
        // Holds the keys met so far, and after the loop all keys of the real clause table.
        QSet<QString> keys;
        for (const TLoClause &c : LoClauses()) {
            const QString key = QString::fromUtf16(c.Key);
            // Has to come before the insert, since afterwards the set would contain the key in any
            // case. With the keys a, b, a the third round finds a already present and fails with
            // its name. A repeated key would leave it open which of two texts a lookup means.
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
        }
        // What remains here are clauses that exist but have no row in Expected. Whoever adds a
        // clause must add a row too, or this line fails. Taking the two differences separately
        // lets the failure show in which direction the tables disagree.
        QCOMPARE(keys - expected, QSet<QString>{});
        // What remains here are rows whose clause does not exist. If a key were renamed from x to
        // y in the clause table alone, y would already stop the check before this one; if the
        // clause were removed altogether, its old key would be caught here.
        QCOMPARE(expected - keys, QSet<QString>{});
        // The empty result for an unknown key is part of what LoClause promises, and the opening
        // check in Clause builds on it.
        QVERIFY(LoClause(u"no-such-clause").isEmpty());
    }
};

// Supplies main() for this test program. The .moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestULORtfClauses)
#include "tst_ULORtfClauses.moc"
