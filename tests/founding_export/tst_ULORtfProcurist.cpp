// The procurist and joint-representation chapters of every type.

#include "LORtfChapterTestSupport.h"
#include "TestSupport.h"

#include "core/model/VerString.h"
#include "rtf/Utv4LORTFCommon.h"

#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace tv::test::lortf;

namespace {

// The blank at the end separates the last RTF code from the text. In the joint chapter the number
// follows it directly, as in "1.\par", with no tab and no title.
const QString Point = u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj "_s;
const QString SubPoint = u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj "_s;

QString Esc(const QString &Text)
{
    return rtf::EscapeRtf(Text);
}

// What differs between the deed types in these two chapters. The texts are plain char16_t pointers
// because a QString member would rule out the constexpr table below; they are turned into QString
// where they are used.
struct TTypeChapters
{
    TLOType Type;
    const char16_t *Procurist;
    const char16_t *Joint; // none for the single-member office
    const char16_t *Subject;
    // True when the procurist chapter ends with point 3 on general representation, which adds
    // three entries.
    bool PointThree;
};

// Chapter numbers shift with the deed: XIII and XIV in most rows, but XI and XII in the
// single-member Zrt, XII and XIII in the Kkt, X and XI in the sole proprietorship. The first entry
// is also what TypeOf falls back on.
constexpr TTypeChapters Types[] = {
    {tlotBtTársaságiSzerződés, u"XIII. Cégvezető", u"XIV. Együttes képviselet", u"A társaságnál", false},
    {tlotKftTársaságiSzerződés, u"XIII. Cégvezető", u"XIV. Együttes képviselet", u"A társaságnál", true},
    {tlotEgyszemélyesKftAlapítóOkirat, u"XIII. Cégvezető", u"XIV. Együttes képviselet", u"A társaságnál", true},
    {tlotZrtAlapszabály, u"XIII. Cégvezető", u"XIV. Együttes képviselet", u"A társaságnál", true},
    {tlotEgyszemélyesZrtAlapszabály, u"XI. Cégvezető", u"XII. Együttes képviselet", u"A társaságnál", true},
    {tlotKKTTársaságiSzerződés, u"XII. Cégvezető", u"XIII. Együttes képviselet", u"A társaságnál", false},
    {tlotEgyéniCégAlapítóOkirat, u"X. Cégvezető", u"XI. Együttes képviselet", u"Az egyéni cégnél", false},
    {tlotVégrehajtóiIrodaAlapítóOkirat, u"XIII. Cégvezető", u"XIV. Együttes képviselet", u"A végrehajtói irodánál",
     false},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"XIII. Cégvezető", nullptr, u"A végrehajtói irodánál", false},
};

// The calling _data function must have added its int column before this. The type is stored as int
// because test columns need a type known to Qt's meta-type system, and the test casts it back.
void AddTypeRows(const char *Case)
{
    for (const TTypeChapters &t : Types)
        QTest::addRow("%s, %s", Case, qPrintable(LOTypeElementName(t.Type))) << int(t.Type);
}

// Finds the table entry for the int held in a test row. The reference stays valid because the
// table has static storage. A type missing from the table gets the Bt entry, so its test would
// compare against Bt headings.
const TTypeChapters &TypeOf(int Type)
{
    for (const TTypeChapters &t : Types)
        if (int(t.Type) == Type)
            return t;
    return Types[0];
}

// With an empty Date the appointment element is left out, not written empty. The name is pasted in
// unescaped, so it must not contain "<" or "&".
QString Procurist(const QString &Name, const QString &Date)
{
    return u"<Cégvezető><Név>"_s + Name + u"</Név><Lakcím>"_s + Address(u"Pécs"_s) + u"</Lakcím>"_s +
           (Date.isEmpty() ? QString() : u"<KinevezésIdőpontja>"_s + Date + u"</KinevezésIdőpontja>"_s) +
           u"</Cégvezető>"_s;
}

// Each name becomes its own <Név>, and an empty string gives an empty element that still counts as
// a member of the group. TwoGroups depends on this.
QString Group(const QStringList &Names)
{
    QString s = u"<Együttes>"_s;
    for (const QString &n : Names)
        s += u"<Név>"_s + n + u"</Név>"_s;
    return s + u"</Együttes>"_s;
}

QString Joint(const QString &Groups)
{
    return u"<EgyüttesKépviselet>"_s + Groups + u"</EgyüttesKépviselet>"_s;
}

} // namespace

// The table drives the cases that apply to all types: each row stores a type, and the test looks
// up the heading and wording that belong to it. Expected lines are largely built as full RTF, so
// layout, markers and wording are compared together.
class TestULORtfProcurist : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void Procurists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("procurists");
        QTest::addColumn<bool>("appointed");
        QTest::addColumn<int>("items");
        // Nine types with four rows each. The UTF-8 name is kept in a local variable because the
        // rows use its raw pointer.
        for (const TTypeChapters &t : Types) {
            const QByteArray type = LOTypeElementName(t.Type).toUtf8();
            QTest::addRow("%s: none", type.constData()) << int(t.Type) << QString() << false << 0;
            QTest::addRow("%s: one filled", type.constData())
                << int(t.Type) << Procurist(u"Varga Ottó"_s, u"2024-04-01"_s) << true << 1;
            // An empty <Cégvezető/> is listed as an item but does not count as an appointment, so
            // "appointed" and "items" are separate columns.
            QTest::addRow("%s: one empty entry", type.constData()) << int(t.Type) << u"<Cégvezető/>"_s << false << 1;
            // The first procurist has no date. A filled name and address suffice for the
            // appointment to be marked as made.
            QTest::addRow("%s: two", type.constData())
                << int(t.Type) << Procurist(u"Varga Ottó"_s, {}) + Procurist(u"Lengyel Kata"_s, u"2024-04-01"_s)
                << true << 2;
        }
    }
    void Procurists()
    {
        QFETCH(int, type);
        QFETCH(QString, procurists);
        QFETCH(bool, appointed);
        QFETCH(int, items);
        const TTypeChapters &t = TypeOf(type);
        const QStringList c = ChapterOf(TLOType(type), u"<Cégvezetők>"_s + procurists + u"</Cégvezetők>"_s,
                                        QString::fromUtf16(t.Procurist));
        // value() gives an empty string past the end, so a chapter that is too short fails the
        // comparison instead of stopping on a bad index.
        QCOMPARE(c.value(0), Point + u"1.\\tab "_s + Esc(QString::fromUtf16(t.Subject) + u" cégvezető kinevezésére"_s) +
                                 u"\\par"_s);
        // The two markers are driven by opposite flags, so exactly one alternative is expected as
        // selected in each row.
        const QString a = rtf::LoChoiceStart(appointed) + u" sor ker\\'fclhet."_s + rtf::LoChoiceEnd(appointed);
        const QString b = rtf::LoChoiceStart(!appointed) + u" nem ker\\'fclhet sor."_s + rtf::LoChoiceEnd(!appointed);
        // Both alternatives share one entry, with a line break inside it. That is why point 2 is
        // found at index 2 and not at 3.
        QCOMPARE(c.value(1), u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab"_s + a +
                                 u"\\par\r\n\\i b)\\i0\\tab"_s + b + u"\\par"_s);
        QCOMPARE(c.value(2), Point + u"2.\\tab "_s + Esc(u"Cégvezetőnek kinevezett munkavállaló(k) adatai:"_s) +
                                 u"\\par"_s);
        for (int n = 1; n <= items; ++n) {
            // Three entries come before the items, and an item takes four: its title and a) to c).
            // Item 1 thus starts at 3 and item 2 at 7.
            const qsizetype at = 3 + 4 * (n - 1);
            QCOMPARE(c.value(at), SubPoint + u"2.%1.\\tab C\\'e9gvezet\\'f5\\par"_s.arg(n));
            const QStringList t3 = Texts(c.mid(at + 1, 3));
            // Only the label in front of the line break is compared, so the check holds for filled
            // and empty entries alike.
            QCOMPARE(t3.value(0).section(u'\n', 0, 0), u"a)\tNév"_s);
            QCOMPARE(t3.value(1).section(u'\n', 0, 0), u"b)\tLakcím"_s);
            QCOMPARE(t3.value(2).section(u'\n', 0, 0), u"c)\tKinevezés kezdő időpontja"_s);
        }
        // With no, one or two items the list ends at 3, 7 or 11. Types with point 3 have its title
        // and two alternatives from there on, the others must stop exactly here.
        const qsizetype after = 3 + 4 * items;
        if (t.PointThree) {
            QCOMPARE(c.size(), after + 3);
            QCOMPARE(c.value(after), Point + u"3.\\tab "_s +
                                         Esc(u"Az ügyvezetés a cégvezető számára általános képviseleti jogot"_s) +
                                         u"\\par"_s);
        } else {
            QCOMPARE(c.size(), after);
        }
    }

    void ProcuristValues()
    {
        const QStringList c = ChapterOf(tlotKftTársaságiSzerződés,
                                        u"<Cégvezetők>"_s + Procurist(u"Varga Ottó"_s, {}) +
                                            Procurist(u"Lengyel Kata"_s, u"2024-04-01"_s) + u"</Cégvezetők>"_s,
                                        u"XIII. Cégvezető"_s);
        // Values are returned in document order. The missing first date leaves no empty string
        // behind, so two procurists give five values instead of six.
        QCOMPARE(Values(c), (QStringList{u"Varga Ottó"_s, u"Pécs"_s, u"Lengyel Kata"_s, u"Pécs"_s,
                                         rtf::FormatLoDate(u"2024-04-01"_s)}));
        // Without its date the label stands alone.
        QCOMPARE(c.value(6), u"\\i c)\\i0\\tab Kinevez\\'e9s kezd\\'f5 id\\'f5pontja\\par"_s);
        // The first line of an item sets the layout; the label at index 6 has no \pard and takes
        // it over.
        QCOMPARE(c.value(4), u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab N\\'e9v\\line\\b\\cf1 "_s +
                                 Esc(u"Varga Ottó"_s) + u"\\cf0\\b0\\par"_s);
    }

    void GeneralRepresentation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QStringList>("chosen");
        // These are the types with PointThree set in the table; the others have no such
        // alternatives.
        for (TLOType type : {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat, tlotZrtAlapszabály,
                             tlotEgyszemélyesZrtAlapszabály}) {
            const QByteArray name = LOTypeElementName(type).toUtf8();
            // An empty flag means undecided: neither answer is selected. The selection that
            // remains, "nem kerülhet sor.", comes from point 1, since none of these rows names a
            // procurist.
            QTest::addRow("%s: empty", name.constData())
                << int(type) << u"<ÁltalánosKépviseletiJogBiztosítható/>"_s << QStringList{u"nem kerülhet sor."_s};
            QTest::addRow("%s: true", name.constData())
                << int(type) << u"<ÁltalánosKépviseletiJogBiztosítható>true</ÁltalánosKépviseletiJogBiztosítható>"_s
                << QStringList{u"nem kerülhet sor."_s, u"biztosíthat."_s};
            QTest::addRow("%s: false", name.constData())
                << int(type) << u"<ÁltalánosKépviseletiJogBiztosítható>false</ÁltalánosKépviseletiJogBiztosítható>"_s
                << QStringList{u"nem kerülhet sor."_s, u"nem biztosíthat."_s};
        }
    }
    void GeneralRepresentation()
    {
        QFETCH(int, type);
        QFETCH(QString, flag);
        QFETCH(QStringList, chosen);
        const QStringList c = ChapterOf(TLOType(type), u"<Cégvezetők>"_s + flag + u"</Cégvezetők>"_s,
                                        QString::fromUtf16(TypeOf(type).Procurist));
        QCOMPARE(Chosen(c), chosen);
        const QStringList t = Texts(c);
        // The two alternatives close the chapter whatever the flag says; the flag changes only
        // which one is marked.
        QCOMPARE(t.mid(t.size() - 2),
                 (QStringList{u"a)\tbiztosíthat."_s, u"b)\tnem biztosíthat."_s}));
    }

    void NoGroups_data()
    {
        QTest::addColumn<int>("type");
        AddTypeRows("no groups");
    }
    void NoGroups()
    {
        QFETCH(int, type);
        const TTypeChapters &t = TypeOf(type);
        // Has to come before the heading is converted, because there is no chapter to look for.
        // The macro leaves the function, so the row is reported as skipped and not as passed.
        if (!t.Joint)
            QSKIP("the single-member office has no joint-representation chapter");
        const QStringList c = ChapterOf(TLOType(type), Joint(QString()), QString::fromUtf16(t.Joint));
        // Without groups the introductory sentence is the whole chapter; no blank group is
        // written.
        QCOMPARE(c, (QStringList{u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_s +
                                 Esc(u"Az együttes képviseleti joggal rendelkezők:"_s) + u"\\par"_s}));
    }

    void TwoGroups_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        // Whether a group ends with the sentence "együttesen jogosultak képviseletre."; the Bt is
        // the one row without it.
        QTest::addColumn<bool>("closing");
        QTest::newRow("Kft") << int(tlotKftTársaságiSzerződés) << u"Név (Elnevezés)"_s << true;
        QTest::newRow("Bt") << int(tlotBtTársaságiSzerződés) << u"Név (Elnevezés)"_s << false;
        // The office deed labels the entry "Név", the other three "Név (Elnevezés)".
        QTest::newRow("office") << int(tlotVégrehajtóiIrodaAlapítóOkirat) << u"Név"_s << true;
        QTest::newRow("egyéni cég") << int(tlotEgyéniCégAlapítóOkirat) << u"Név (Elnevezés)"_s << true;
    }
    void TwoGroups()
    {
        QFETCH(int, type);
        QFETCH(QString, label);
        QFETCH(bool, closing);
        const QStringList c = ChapterOf(
            TLOType(type),
            Joint(Group({u"Kiss Anna"_s, u"Nagy {Béla}"_s}) + Group({u"Tóth Pál"_s, QString(), u"Delta Kft."_s})),
            QString::fromUtf16(TypeOf(type).Joint));
        QStringList expected{u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_s +
                             Esc(u"Az együttes képviseleti joggal rendelkezők:"_s) + u"\\par"_s};
        const QString closingLine = u"\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj "_s +
                                    Esc(u"együttesen jogosultak képviseletre."_s) + u"\\par"_s;
        // Builds one lettered entry. An empty value drops the line break and the bold colour codes
        // too, leaving the bare label.
        auto name = [&](const char *Letter, const QString &Value) -> QString {
            return u"\\i "_s + QLatin1StringView(Letter) + u")\\i0\\tab "_s + Esc(label) +
                   (Value.isEmpty() ? QString() : u"\\line\\b\\cf1 "_s + Esc(Value) + u"\\cf0\\b0"_s) + u"\\par"_s;
        };
        // The layout codes of the names form an entry of their own, so the name lines that follow
        // carry no \pard.
        expected << Point + u"1.\\par"_s << u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj "_s
                 << name("a", u"Kiss Anna"_s) << name("b", u"Nagy {Béla}"_s);
        if (closing)
            expected << closingLine;
        // Letters start again at a) in each group. The empty name still uses up b), so the third
        // one is c).
        expected << Point + u"2.\\par"_s << u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj "_s
                 << name("a", u"Tóth Pál"_s) << name("b", QString()) << name("c", u"Delta Kft."_s);
        if (closing)
            expected << closingLine;
        QCOMPARE(c, expected);
        // Five names went in and four come back, because the blank one prints no value.
        QCOMPARE(Values(c), (QStringList{u"Kiss Anna"_s, u"Nagy {Béla}"_s, u"Tóth Pál"_s, u"Delta Kft."_s}));
    }

    // Checks the step past the end of the alphabet: name 26 is z), 27 is aa) and 28 is ab).
    void TwentyEightNames()
    {
        QStringList names;
        for (int k = 1; k <= 28; ++k)
            names << u"Tag %1"_s.arg(k);
        const QStringList c =
            ChapterOf(tlotZrtAlapszabály, Joint(Group(names)), u"XIV. Együttes képviselet"_s);
        // The introduction, the group number with its layout line, 28 names and the closing
        // sentence make 32 entries. Name k is therefore at index k + 2, which puts z) at 28 and
        // Tag 28 at 30.
        QCOMPARE(c.size(), 1 + 2 + 28 + 1);
        QVERIFY(c[3].startsWith(u"\\i a)\\i0\\tab "_s));
        QVERIFY(c[28].startsWith(u"\\i z)\\i0\\tab "_s));
        QVERIFY(c[29].startsWith(u"\\i aa)\\i0\\tab "_s));
        QCOMPARE(c[30], u"\\i ab)\\i0\\tab N\\'e9v (Elnevez\\'e9s)\\line\\b\\cf1 Tag 28\\cf0\\b0\\par"_s);
    }
};

// Needs no window system, as the cases only compare exported text.
QTEST_GUILESS_MAIN(TestULORtfProcurist)
#include "tst_ULORtfProcurist.moc"
