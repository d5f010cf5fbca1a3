// The model contract as editable RTF without the save dialog: what every template holds,
// the common clauses, each company form's clauses, and contracts with little or hostile
// data.

#include "RtfReader.h"
#include "TestSupport.h"

#include "contract/SZMFiles.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UDocUtilsPacking.h"
#include "core/model/VerString.h"
#include "platform/rtl/CodePage.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/USZMRtfExport.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tv;
using namespace tv::templates;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Default namespace of the contracts built in memory. CounterSignature writes the same name out in
// full in its file, so a change here has to be made there too.
const QString Ns = u"Tarvello_4.26.2"_s;

// A contract of the two sections' inner XML.
IXMLDocument Contract(const QString &A, const QString &F = {})
{
    // A fills ÁltalánosAdatok and F fills CégformátólFüggőAdatok, although F stands first in the
    // XML. The three values go in with one arg call, which replaces in a single pass, so a percent
    // sign inside A or F is not taken for a further place marker. Both must be well-formed XML, as
    // nothing is escaped here.
    return IXMLDocument::LoadFromXML(u"<SzerződésMinta xmlns=\"%3\"><CégformátólFüggőAdatok>%2</CégformátólFüggőAdatok>"
                                     u"<ÁltalánosAdatok>%1</ÁltalánosAdatok></SzerződésMinta>"_s.arg(A, F, Ns));
}

// Wraps the root element for the generator and leaves the second member of TSzmContract empty.
// CounterSignature uses the other overload, which takes the root object of an opened contract
// file.
TSzmContract Of(const IXMLDocument &Doc)
{
    return TSzmContract{Doc.DocumentElement(), {}};
}

QString Export(TtvSZMType Type, const IXMLDocument &Doc)
{
    return GenerateSzmRtf(Of(Doc), Type);
}

// ReadRtf works on bytes, so the text is first encoded as Windows-1250. The checks thus see what a
// reader of the encoded document would see, with escapes resolved.
TRtfDocument Read(const QString &Rtf)
{
    return ReadRtf(ToWindows1250(Rtf));
}

// Every paragraph's text, blanks collapsed.
QStringList Texts(const QString &Rtf)
{
    // Collapsing blanks lets the tests compare wording without caring about tabs or double spaces.
    // A test that must tell a tab from nothing looks at the raw RTF instead.
    QStringList texts;
    for (const TRtfParagraph &p : Read(Rtf).Paragraphs)
        texts << CollapseBlanks(p.Text());
    return texts;
}

// Looks inside one paragraph at a time, so a text that runs over a paragraph end is not found.
// Text has to be given with its blanks already collapsed.
bool HasText(const QString &Rtf, const QString &Text)
{
    for (const QString &t : Texts(Rtf))
        if (t.contains(Text))
            return true;
    return false;
}

// The underlined stretches of the document, each collapsed.
QStringList Underlined(const QString &Rtf)
{
    // Neighbouring underlined runs are joined, because one chosen alternative may be split by
    // other formatting, as in "b) " followed by non-italic words. The list follows document order,
    // which the expected lists rely on.
    QStringList runs;
    for (const TRtfParagraph &p : Read(Rtf).Paragraphs) {
        QString current;
        for (const TRtfRun &r : p.Runs) {
            if (r.Underline) {
                current += r.Text;
            } else if (!current.isEmpty()) {
                // A run without underline closes the stretch, so two choices in one paragraph give
                // two entries.
                runs << CollapseBlanks(current);
                current.clear();
            }
        }
        // A stretch that reaches the end of the paragraph has no following run to close it.
        // Without this step it would be lost, and stretches never join across paragraphs.
        if (!current.isEmpty())
            runs << CollapseBlanks(current);
    }
    return runs;
}

// The paragraphs from the one holding From up to the one before the one holding To.
QStringList Between(const QString &Rtf, const QString &From, const QString &To)
{
    // The paragraph that holds From is taken without being tested against To, so both may occur in
    // it. If From is missing the result is empty; if To is missing it runs to the end of the
    // document, so a wrong To shows up as extra paragraphs.
    const QStringList all = Texts(Rtf);
    QStringList part;
    bool in = false;
    for (const QString &t : all) {
        if (!in && t.contains(From))
            in = true;
        else if (in && t.contains(To))
            break;
        if (in)
            part << t;
    }
    return part;
}

// The kind of street and the house number are fixed. The arguments go into the XML as they are, so
// a caller who wants angle brackets in a value passes them as entities, as Seat does.
QString Address(const QString &Zip, const QString &Town, const QString &Street = u"Fő"_s)
{
    return u"<TagoltCím><Irsz>%1</Irsz><Hely>%2</Hely><Terület>%3</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz>"
           u"</TagoltCím>"_s.arg(Zip, Town, Street);
}

// AddressXml is markup, not text: it takes the result of Address and may be empty, which leaves an
// empty Lakóhely.
QString Person(const QString &Name, const QString &AddressXml = {})
{
    return u"<Személymutató><Név>%1</Név><Lakóhely>%2</Lakóhely></Személymutató>"_s.arg(Name, AddressXml);
}

// An entry with its stored number. TermészetesSzemély is written even when Person is empty, so a
// firm's entry carries an empty natural person beside its Cégmutató. Inside this function Person
// means the parameter and not the helper above.
QString Member(const QString &Number, const QString &Person, const QString &Firm = {})
{
    const QString firm = Firm.isEmpty() ? QString() : u"<Cégmutató><CégAzonosító><Név>%1</Név></CégAzonosító></Cégmutató>"_s.arg(Firm);
    return u"<Alrovat sorszám=\"%1\"><TermészetesSzemély>%2</TermészetesSzemély>%3</Alrovat>"_s.arg(Number, Person, firm);
}

QString FixturePath(const QString &Name)
{
    return DataPath(u"contract/rtf/"_s + Name);
}

IXMLDocument Fixture(const QString &Name)
{
    return IXMLDocument::LoadFromFile(FixturePath(Name));
}

// Changes the settings document shared by the whole run, creating the nodes if they are missing.
// It needs the settings loaded by initTestCase, and init sets the value back to empty before the
// next test.
void SetTeaorPrinting(const QString &Value)
{
    IXMLNode options = SettingsDocument().DocumentElement().ChildNodes().GetOrCreate(u"ProgramBeállításai"_s);
    options.ChildNodes().GetOrCreate(u"TEÁORNyomtatásaSzerződésmintára"_s).SetText(Value);
}

// The forms the tests expect to have a full template. NoTemplateNoText covers four types that have
// none, so a form that gains a template has to move from there to here.
const TtvSZMType AllForms[] = {tvSZMBt, tvSZMKft, tvSZM1szKft, tvSZMZrt};

// A placeholder left in the text; values cannot make one, as "<" goes in as "\'3c".
QString LeftPlaceholder(const QString &Rtf)
{
    // Backslash and apostrophe belong to the name because accented letters stand in it as escapes
    // such as \'e9. The result is the first match, or an empty string when nothing is left, which
    // lets the callers print it in the failure message.
    static const QRegularExpression placeholder(u"<<?[A-Za-z0-9\\\\']+>>?"_s);
    return placeholder.match(Rtf).captured();
}

} // namespace

// QtTest runs initTestCase once, then init before each test function and data row, and
// cleanupTestCase at the end. The tests share the stored settings and the program version; each
// builds its own contract, so they don't depend on one another's order.
class TestUSZMRtfExport : public QObject
{
    Q_OBJECT

private slots:
    // If a check fails here QtTest runs none of the test functions, so they may rely on the
    // settings being loaded.
    void initTestCase()
    {
        QVERIFY(FHome.isValid());
        // HOME and the test mode of QStandardPaths are set before StartUp, so that paths looked up
        // from then on lead to the temporary directory and not to the user's own data.
        qputenv("HOME", QFile::encodeName(FHome.path()));
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
        // FilledFixtures compares the generator tag with this version. Fixing it keeps the
        // expected text independent of the version being built.
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
        QVERIFY(FProgram.isValid());
        // The directory is new and empty, so the run doesn't depend on settings left on the
        // machine.
        LoadStoredSettings(FProgram.path());
    }
    // Closes in the reverse order of initTestCase: the settings first, then what StartUp set up.
    void cleanupTestCase()
    {
        FinalizeStoredSettings();
        ShutDown();
    }
    // Clears the value that an earlier Activities row may have left. It also creates the node, so
    // TeaorSettingNeverCreated has something to delete.
    void init() { SetTeaorPrinting(QString()); }

    // ------------------------------------------------------------------------------
    // What every template holds

    void TemplateContract()
    {
        // The generator publishes the strings it searches for in each template. Checking them
        // against the templates catches an edited template whose text a filler would no longer
        // find.
        const QList<TSzmTemplateStrings> all = SzmTemplateStrings();
        QStringList names;
        for (const TSzmTemplateStrings &s : all) {
            // One entry per template, since a second one would split its placeholders over two
            // lists and upset the reverse check below.
            QVERIFY2(!names.contains(s.Template), qPrintable(s.Template));
            names << s.Template;
            const QString t = LoadRtfTemplate(s.Template);
            for (const QString &p : s.Placeholders)
                QVERIFY2(t.contains(p), qPrintable(s.Template + u": "_s + p));
            for (const QString &l : s.Lines)
                QVERIFY2(t.contains(l), qPrintable(s.Template + u": "_s + l));
            // An alternative has to occur exactly once: with none there is nothing to underline,
            // and with two the text alone doesn't tell which one is meant.
            for (const QString &a : s.Alternatives)
                QVERIFY2(t.count(a) == 1, qPrintable(s.Template + u": "_s + a));
            for (const QString &x : s.Sentences)
                QVERIFY2(t.count(x) == 1, qPrintable(s.Template + u": "_s + x));
            // Nothing in the template that no filler fills.
            static const QRegularExpression placeholder(u"<<?[^<>\\s]+>>?"_s);
            // The reverse direction: each bracketed word in the template has to be part of some
            // listed placeholder or line. The pattern takes any characters but blanks and angle
            // brackets, so it also catches names that LeftPlaceholder would not match.
            for (const QRegularExpressionMatch &m : placeholder.globalMatch(t)) {
                bool filled = false;
                for (const QString &p : s.Placeholders + s.Lines)
                    filled = filled || p.contains(m.captured());
                QVERIFY2(filled, qPrintable(s.Template + u": no filler for "_s + m.captured()));
            }
            // A full template is a document; an item template only its paragraphs.
            const bool full = s.Template.endsWith(u"_szm_rtfexport"_s) && !SzmTemplateName(tvSZMBt).isEmpty()
                              && (s.Template == SzmTemplateName(tvSZMBt) || s.Template == SzmTemplateName(tvSZMKft)
                                  || s.Template == SzmTemplateName(tvSZM1szKft) || s.Template == SzmTemplateName(tvSZMZrt));
            // An item template is put into a full one, so a header or generator group of its own
            // would nest a second document inside the first.
            QCOMPARE(t.startsWith(u"{\\rtf1"_s), full);
            QCOMPARE(t.count(u"{\\*\\generator Tarvello}"_s), full ? 1 : 0);
            QVERIFY(t.contains(u"\\pard"_s));
        }
        // Full and item templates together. Adding or removing a template means changing this
        // number, which keeps one from dropping out of the list unnoticed.
        QCOMPARE(names.size(), 21);
        // What only some forms print.
        const QString provided = uR"(<T\'f6rzsT\'f5keNemp\'e9nzbeliRendelkez\'e9sreBocs\'e1tottSz\'e1zal\'e9k>)"_s;
        // The searched texts are raw RTF source, because the templates are read here unfilled and
        // undecoded: \'fb is the letter ű in Windows-1250.
        const QString auditor = uR"(a) \i0 m\'fbk\'f6dik.)"_s;
        const QString representation = uR"(a) \i0 biztos\'edthat.)"_s;
        for (TtvSZMType type : AllForms) {
            // The first text must be in none of the four templates, the auditor clause in the Zrt
            // alone and the representation clause in the Kft alone. QCOMPARE with the type test
            // checks presence and absence in one step.
            const QString t = LoadRtfTemplate(SzmTemplateName(type));
            QVERIFY(!t.contains(provided));
            QCOMPARE(t.contains(auditor), type == tvSZMZrt);
            QCOMPARE(t.contains(representation), type == tvSZMKft);
        }
    }

    // The filled fixtures leave no placeholder and write 7-bit RTF with the generator tag.
    void FilledFixtures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("Bt") << int(tvSZMBt) << u"bt.xml"_s;
        QTest::newRow("Kft") << int(tvSZMKft) << u"kft.xml"_s;
        QTest::newRow("single-member Kft") << int(tvSZM1szKft) << u"egysz_kft.xml"_s;
        QTest::newRow("Zrt") << int(tvSZMZrt) << u"zrt.xml"_s;
    }
    void FilledFixtures()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        // The fixtures are complete contracts, which is why no placeholder may remain and at least
        // one alternative must be underlined.
        const IXMLDocument doc = Fixture(file);
        QVERIFY(doc);
        // Taken before the export and compared at the end, so that a getter that creates missing
        // nodes would be noticed.
        const QString before = doc.XML();
        const QString rtf = Export(TtvSZMType(type), doc);
        QVERIFY2(LeftPlaceholder(rtf).isEmpty(), qPrintable(LeftPlaceholder(rtf)));
        // Letters beyond ASCII have to be written as escapes. The one exception is U+2026, the
        // ellipsis, which Windows-1250 holds as the single byte 0x85.
        for (const QChar c : rtf)
            QVERIFY(c.unicode() < 0x80 || c.unicode() == 0x2026);
        const TRtfDocument d = Read(rtf);
        QVERIFY2(d.Balanced, qPrintable(d.Error));
        QCOMPARE(d.Generator, u"Tarvello 4.26.2.0"_s);
        QVERIFY(!Underlined(rtf).isEmpty());
        // Reading changes nothing.
        QCOMPARE(doc.XML(), before);
    }

    // ------------------------------------------------------------------------------
    // Common clauses

    void Sites()
    {
        // Without sites the placeholder goes but the heading stays, so the clause numbers after it
        // don't shift.
        const QString none = Export(tvSZMKft, Contract({}));
        QVERIFY(!none.contains(uR"(Telephelyei)"_s));
        QCOMPARE(Between(none, u"telephelye(i):"_s, u"fióktelepe(i):"_s), QStringList{u"2.5. A társaság telephelye(i):"_s});
        const QString two = Export(tvSZMKft, Contract(u"<CégTelephelye><Alrovat>%1</Alrovat><Alrovat>%2</Alrovat>"
                                                      u"</CégTelephelye>"_s.arg(Address(u"6720"_s, u"Szeged"_s),
                                                                                Address(u"4025"_s, u"Debrecen"_s))));
        // The expected lines come from FormatAddressNode on the same address loaded by itself. The
        // test thus checks that each site has its own paragraph, in stored order, and doesn't
        // repeat the address format.
        const IXMLDocument a = IXMLDocument::LoadFromXML(Address(u"6720"_s, u"Szeged"_s));
        const IXMLDocument b = IXMLDocument::LoadFromXML(Address(u"4025"_s, u"Debrecen"_s));
        QCOMPARE(Between(two, u"telephelye(i):"_s, u"fióktelepe(i):"_s),
                 (QStringList{u"2.5. A társaság telephelye(i):"_s, FormatAddressNode(a.DocumentElement()),
                              FormatAddressNode(b.DocumentElement())}));
    }

    void Duration_data()
    {
        // The match is exact, including case: "Határozott" underlines neither alternative. For
        // "határozott" the end date belongs to the underlined stretch, giving "b) határozott,
        // 2030.12.31-ig".
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("underlined");
        QTest::newRow("határozott") << u"határozott"_s << QStringList{u"b) határozott, 2030.12.31-ig"_s};
        QTest::newRow("capital H") << u"Határozott"_s << QStringList();
        QTest::newRow("határozatlan") << u"határozatlan"_s << QStringList{u"a) határozatlan"_s};
        QTest::newRow("empty") << u""_s << QStringList();
    }
    void Duration()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, underlined);
        // The end date is present in every row, so the "határozatlan" row also shows that a stored
        // date alone doesn't select alternative b.
        const QString rtf = Export(tvSZMBt, Contract(u"<MűködésBefejezése><Alrovat><Érték>%1</Érték>"
                                                     u"<BefejezésIdeje>2030.12.31</BefejezésIdeje></Alrovat>"
                                                     u"</MűködésBefejezése>"_s.arg(value)));
        QCOMPARE(Underlined(rtf), underlined);
    }

    void Activities_data()
    {
        // The expected text is raw RTF, because an empty name prints a \tab that collapsed text
        // would hide. With printing on, code 6201 gives "6201'08 " before the name; with it off,
        // the code is left out and the name follows the label directly.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rtf");
        QTest::newRow("on") << u"Bekapcsolva"_s << u"Számítógépes programozás"_s
                            << uR"(f\'f5tev\'e9kenys\'e9ge: 6201'08 Sz\'e1m\'edt\'f3g\'e9pes programoz\'e1s\par)"_s;
        QTest::newRow("off") << u"Kikapcsolva"_s << u"Számítógépes programozás"_s
                             << uR"(f\'f5tev\'e9kenys\'e9ge: Sz\'e1m\'edt\'f3g\'e9pes programoz\'e1s\par)"_s;
        QTest::newRow("off, no name") << u""_s << u""_s << uR"(f\'f5tev\'e9kenys\'e9ge: \tab\par)"_s;
        QTest::newRow("on, no name") << u"Bekapcsolva"_s << u""_s << uR"(f\'f5tev\'e9kenys\'e9ge: 6201'08 \tab\par)"_s;
    }
    void Activities()
    {
        QFETCH(QString, setting);
        QFETCH(QString, name);
        QFETCH(QString, rtf);
        SetTeaorPrinting(setting);
        // The main activity comes from Főtevékenység and a second one from the list in Felsorolás,
        // as both have to obey the setting.
        const QString out = Export(tvSZMKft, Contract(u"<CégTevékenységiKöre><Főtevékenység><TEÁOR_08>6201</TEÁOR_08>"
                                                      u"<TevékenységiKörMegnevezés>%1</TevékenységiKörMegnevezés>"
                                                      u"</Főtevékenység><Felsorolás><Alrovat><TEÁOR_08>6202</TEÁOR_08>"
                                                      u"<TevékenységiKörMegnevezés>Tanácsadás</TevékenységiKörMegnevezés>"
                                                      u"</Alrovat></Felsorolás></CégTevékenységiKöre>"_s.arg(name)));
        QVERIFY2(out.contains(rtf), qPrintable(rtf));
        // The listed activity prints its code under the same condition as the main one, while its
        // name is printed in either case.
        QCOMPARE(HasText(out, u"6202'08 Tanácsadás"_s), setting == u"Bekapcsolva"_s);
        QVERIFY(HasText(out, u"Tanácsadás"_s));
    }

    // A missing setting reads as off and is not created.
    void TeaorSettingNeverCreated()
    {
        // init has just written this setting, so the parent node exists and the deletion leaves a
        // parent without the child. Reading the setting must then give off and add no node, or
        // merely exporting a contract would alter the user's settings.
        IXMLNode options = SettingsDocument().DocumentElement().ChildNodes().FindNode(u"ProgramBeállításai"_s);
        options.ChildNodes().Delete(u"TEÁORNyomtatásaSzerződésmintára"_s);
        QVERIFY(!IsTeaorPrintingOn());
        QVERIFY(options.ChildNodes().FindNode(u"TEÁORNyomtatásaSzerződésmintára"_s).IsNull());
    }

    void JointSignatories_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("lines");
        // Kft groups hold a list of any length in EgyüttJegyzők. The Bt rows use the two fixed
        // elements EgyikJegyző and MásikJegyző instead.
        const QString names = u"<Alrovat><EgyüttJegyzők><Alrovat><Név>%1</Név></Alrovat><Alrovat><Név>%2</Név></Alrovat>"
                              u"<Alrovat><Név>%3</Név></Alrovat></EgyüttJegyzők></Alrovat>"_s;
        // Each group becomes one paragraph, lettered a), b), c) in stored order, so three groups
        // show that the letter advances.
        QTest::newRow("Bt, three groups of two")
            << int(tvSZMBt)
            << u"<Alrovat><EgyikJegyző>Első Egy</EgyikJegyző><MásikJegyző>Első Kettő</MásikJegyző></Alrovat>"
               u"<Alrovat><EgyikJegyző>Második Egy</EgyikJegyző><MásikJegyző>Második Kettő</MásikJegyző></Alrovat>"
               u"<Alrovat><EgyikJegyző>Harmadik Egy</EgyikJegyző><MásikJegyző>Harmadik Kettő</MásikJegyző></Alrovat>"_s
            << QStringList{u"a) Első Egy, együttesen a következő személlyel (személyekkel): Első Kettő"_s,
                           u"b) Második Egy, együttesen a következő személlyel (személyekkel): Második Kettő"_s,
                           u"c) Harmadik Egy, együttesen a következő személlyel (személyekkel): Harmadik Kettő"_s};
        // The first name stands before the fixed phrase and the others follow it, joined by
        // commas: three names give one before and two after.
        QTest::newRow("Kft, a group of three names")
            << int(tvSZMKft) << names.arg(u"Kiss Anna"_s, u"Nagy Béla"_s, u"Tóth Cecília"_s)
            << QStringList{u"a) Kiss Anna, együttesen a következő személlyel (személyekkel): Nagy Béla, Tóth Cecília"_s};
        // A name of a single blank counts as empty, and its comma goes with it, so no ", ," is
        // left between the others.
        QTest::newRow("an empty name is left out")
            << int(tvSZMKft) << names.arg(u"Kiss Anna"_s, u" "_s, u"Tóth Cecília"_s)
            << QStringList{u"a) Kiss Anna, együttesen a következő személlyel (személyekkel): Tóth Cecília"_s};
    }
    void JointSignatories()
    {
        QFETCH(int, type);
        QFETCH(QString, groups);
        QFETCH(QStringList, lines);
        const QString rtf =
            Export(TtvSZMType(type), Contract(u"<Cégjegyzés><Együttes>%1</Együttes></Cégjegyzés>"_s.arg(groups)));
        // The first paragraph is the heading itself, so mid(1) leaves just the group lines.
        QCOMPARE(Between(rtf, u"együttesen jogosultak:"_s, u"A cégjegyzés akként"_s).mid(1), lines);
    }

    void Seat()
    {
        // No address: nothing, not even a tab.
        const QString empty = Export(tvSZMKft, Contract(u"<CégSzékhelye><Alrovat><ÜgyintézésHelye><Érték>b</Érték>"
                                                        u"</ÜgyintézésHelye></Alrovat></CégSzékhelye>"_s));
        // Checked in the raw RTF, since a stray tab would vanish when blanks are collapsed. Other
        // empty fields do print a \tab, which makes the seat an exception.
        QVERIFY(empty.contains(uR"(sz\'e9khelye: \par)"_s));
        // The stored letter "b" selects the alternative; the whole sentence behind that letter is
        // underlined.
        QCOMPARE(Underlined(empty), QStringList{u"b) nem azonos a központi ügyintézés helyével:"_s});
        // Braces, backslashes and letters outside the code page come out as written.
        const QString hostile =
            Export(tvSZMKft, Contract(u"<CégSzékhelye><Alrovat>%1</Alrovat></CégSzékhelye>"_s.arg(
                                          Address(u"1011"_s, u"&lt;Kelt&gt;"_s, u"{\\b Ž} ∑ \\par"_s))));
        // The same address by itself, for the expected text. The brackets are entities here
        // because Address puts its arguments into XML unescaped.
        const IXMLDocument a = IXMLDocument::LoadFromXML(Address(u"1011"_s, u"&lt;Kelt&gt;"_s, u"{\\b Ž} ∑ \\par"_s));
        // An unescaped brace from the street name would upset the nesting of groups, which
        // Balanced reports.
        QVERIFY(Read(hostile).Balanced);
        QVERIFY(HasText(hostile, u"2.4. A társaság székhelye: "_s + FormatAddressNode(a.DocumentElement())));
        // Makes sure the expected text still holds the hostile street name. If the formatter
        // dropped it, the comparison above could pass without testing the escapes.
        QVERIFY(FormatAddressNode(a.DocumentElement()).contains(u"{\\b Ž} ∑ \\par"_s));
    }

    // ------------------------------------------------------------------------------
    // Bt

    void BtPartners()
    {
        // The stored numbers 7, 8, 9 and 4 are deliberately out of step. A Bt numbers its partners
        // by position, separately for each kind, so the result is 1 to 3 for beltag and 1 for
        // kültag. The second partner is a firm and the third has a blank name.
        const QString rtf = Export(
            tvSZMBt,
            Contract({}, u"<BetétiTársaságBeltagja>%1%2%3</BetétiTársaságBeltagja><BetétiTársaságKültagja>%4"
                         u"</BetétiTársaságKültagja>"_s.arg(Member(u"7"_s, Person(u"Bel Egy"_s)),
                                                            Member(u"8"_s, {}, u"Bel Kettő Kft."_s),
                                                            Member(u"9"_s, Person(u" "_s)),
                                                            Member(u"4"_s, Person(u"Kül Egy"_s)))));
        const QStringList texts = Texts(rtf);
        QVERIFY(texts.contains(u"1. beltag"_s));
        QVERIFY(texts.contains(u"2. beltag"_s));
        QVERIFY(texts.contains(u"3. beltag"_s));
        QVERIFY(texts.contains(u"1. kültag"_s));
        QVERIFY(!texts.contains(u"4. beltag"_s));
        // The nameless partner is in its block, with tabs.
        const QStringList third = Between(rtf, u"3. beltag"_s, u"1.2."_s);
        // The paragraph after the heading. value gives an empty string if the block is too short,
        // so the comparison fails instead of reading past the end.
        QCOMPARE(third.value(1), u"Név:"_s);
        QVERIFY(rtf.contains(uR"(\tab N\'e9v: \tab\par)"_s));
        // The signatures: general partners first, the nameless one left out.
        QStringList signers;
        // The signature block lies between the date and the countersignature. mid(5) cuts off
        // "Név: ", which is five characters long, and leaves the name.
        for (const QString &t : Between(rtf, u"Kelt: "_s, u"Ellenjegyzés"_s))
            if (t.startsWith(u"Név: "_s))
                signers << t.mid(5);
        QCOMPARE(signers, (QStringList{u"Bel Egy"_s, u"Bel Kettő Kft."_s, u"Kül Egy"_s}));
    }

    void BtPaymentPlace()
    {
        // One contribution whose payment place is the second argument: "számla" selects the bank
        // account, "házipénztár" the cash desk, and an empty value selects nothing.
        const QString item = u"<Alrovat><Név>%1</Név><Készpénz><SzolgáltatásMódja1>%2</SzolgáltatásMódja1></Készpénz>"
                             u"</Alrovat>"_s;
        const QString rtf = Export(tvSZMBt, Contract(u"<TagokTörzsbetétje>%1%2</TagokTörzsbetétje>"_s.arg(
                                                         item.arg(u"Első"_s, u"számla"_s), item.arg(u"Második"_s, u""_s))));
        // Two contributions but one underlined place, so the first one's choice doesn't spill over
        // to the second, whose value is empty.
        QCOMPARE(Underlined(rtf), QStringList{u"a társaság pénzforgalmi számlájára"_s});
        const QStringList first = Between(rtf, u"1. Első tag"_s, u"2. Második tag"_s);
        QVERIFY(!first.isEmpty());
        QVERIFY(Read(rtf).Paragraphs.size() > 0);
        const QString cash = Export(tvSZMBt, Contract(u"<TagokTörzsbetétje>%1</TagokTörzsbetétje>"_s.arg(
                                                          item.arg(u"Első"_s, u"házipénztár"_s))));
        QCOMPARE(Underlined(cash), QStringList{u"a társaság házipénztárába"_s});
    }

    void BtManagement_data()
    {
        // The stored values differ from the printed sentences: "a" is stored with a comma and
        // printed with a full stop, and "e" is stored with üzletvezetésre and printed with
        // ügyvezetésre. A shortened value matches nothing, so the comparison isn't by beginning.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("underlined");
        QTest::newRow("unmatched") << u"minden beltag jogosult"_s << QStringList();
        QTest::newRow("a") << u"minden beltag időbeli korlátozás nélkül jogosult,"_s
                           << QStringList{u"a) minden beltag időbeli korlátozás nélkül jogosult."_s,
                                          u"megbízási jogviszonyban"_s};
        QTest::newRow("e") << u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás "
                              u"nélkül jogosult:"_s
                           << QStringList{u"megbízási jogviszonyban"_s,
                                          u"e) az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, időbeli "
                                          u"korlátozás nélkül jogosult:"_s};
    }
    void BtManagement()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, underlined);
        // MegbízásMódja is filled in the block of alternative a whichever alternative is chosen.
        // Its underlined words therefore come after a) but before e) in document order. The
        // "unmatched" row stores "más" there, so that nothing at all is underlined.
        const QString rtf = Export(
            tvSZMBt,
            Contract({}, u"<BetétiTársaságÜzletvezetésKépviselet><Érték>%1</Érték><MindenTagKorlátozásNélkülJogosult>"
                         u"<MegbízásMódja>%2</MegbízásMódja></MindenTagKorlátozásNélkülJogosult>"
                         u"<MindenBeltagHatározottIdeigJogosult><MegbízásMódja>munkaviszony</MegbízásMódja>"
                         u"</MindenBeltagHatározottIdeigJogosult></BetétiTársaságÜzletvezetésKépviselet>"_s.arg(
                             value, underlined.isEmpty() ? u"más"_s : u"megbízási jogviszonyban"_s)));
        QCOMPARE(Underlined(rtf), underlined);
        // The sentence stands three times in the finished document. The digits 1, 3 and 5 in front
        // of it are markers that must not be printed, while all three sentences have to stay.
        const QString sentence = uR"(A vezet\'f5 tiszts\'e9gvisel\'f5)"_s;
        for (const QString &marker : {u"1"_s, u"3"_s, u"5"_s})
            QVERIFY(!rtf.contains(marker + sentence));
        QCOMPARE(rtf.count(sentence), 3);
    }

    // ------------------------------------------------------------------------------
    // Kft

    void KftStoredNumbers()
    {
        // Unlike the Bt, a Kft prints the stored number of each member. The gap between 2 and 4
        // has to stay, so numbering by position would fail here.
        const QString rtf = Export(
            tvSZMKft, Contract({}, u"<KftTagokAdatai>%1%2%3</KftTagokAdatai>"_s.arg(Member(u"1"_s, Person(u"A"_s)),
                                                                                 Member(u"2"_s, Person(u"B"_s)),
                                                                                 Member(u"4"_s, Person(u"C"_s)))));
        QStringList numbers;
        // The headings are recognised by ending in ". tag", which leaves out other paragraphs that
        // merely mention a member.
        for (const QString &t : Texts(rtf))
            if (t.endsWith(u". tag"_s))
                numbers << t;
        QCOMPARE(numbers, (QStringList{u"1. tag"_s, u"2. tag"_s, u"4. tag"_s}));
    }

    void KftChoices_data()
    {
        // Column a goes into the common data and column f into the data of the company form, in
        // the order Contract takes them.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QStringList>("underlined");
        // The two payment places are independent fields, so both can be underlined at once. This
        // is not a choice of one.
        QTest::newRow("both payment places")
            << u"<TagokTörzsbetétje><Alrovat sorszám=\"1\"><Készpénz><SzolgáltatásMódja1>számla</SzolgáltatásMódja1>"
               u"<SzolgáltatásMódja2>házipénztár</SzolgáltatásMódja2></Készpénz></Alrovat></TagokTörzsbetétje>"_s
            << u""_s << QStringList{u"a társaság pénzforgalmi számlájára"_s, u"a társaság házipénztárába"_s};
        // The stored values are compared to the last character, and the full stop is not treated
        // alike everywhere: here the value with one matches nothing and the next row without one
        // does, whereas "sor kerül." of the supervisory board is stored with its full stop.
        QTest::newRow("transfer with a full stop")
            << u""_s
            << u"<ÜzletrészÁtruházás><AdásvételKívüliJogcím><Érték>az üzletrész átruházható.</Érték>"
               u"</AdásvételKívüliJogcím></ÜzletrészÁtruházás>"_s
            << QStringList();
        QTest::newRow("transfer") << u""_s
                                  << u"<ÜzletrészÁtruházás><AdásvételKívüliJogcím><Érték>az üzletrész átruházható</Érték>"
                                     u"</AdásvételKívüliJogcím></ÜzletrészÁtruházás>"_s
                                  << QStringList{u"a) az üzletrész átruházható."_s};
        QTest::newRow("board without members")
            << u""_s << u"<FelügyelőBizottság><Választás><Érték>sor kerül.</Érték></Választás></FelügyelőBizottság>"_s
            << QStringList{u"a) sor kerül."_s};
        QTest::newRow("interim dividend")
            << u"<NyereségFelosztása><OsztalékelőlegHatározat>nem jogosult</OsztalékelőlegHatározat>"
               u"</NyereségFelosztása>"_s
            << u""_s << QStringList{u"nem jogosult"_s};
    }
    void KftChoices()
    {
        QFETCH(QString, a);
        QFETCH(QString, f);
        QFETCH(QStringList, underlined);
        const QString rtf = Export(tvSZMKft, Contract(a, f));
        QCOMPARE(Underlined(rtf), underlined);
        // The board's members line goes with its list.
        QVERIFY(!rtf.contains(uR"(Bizotts\'e1gTagjai)"_s));
        // The heading of the members stays even when there are none; what goes is the placeholder
        // line below it.
        QVERIFY(HasText(rtf, u"14.2. A felügyelőbizottság tagjai:"_s));
    }

    void KftEmptyVoteCount()
    {
        // The entry has a name and a share but no vote count, so the count has to appear as a
        // dotted blank to be filled in by hand.
        const QString rtf = Export(tvSZMKft, Contract({}, u"<TársaságTaggyűlése><SzavazatMegosztása><Alrovat>"
                                                          u"<Név>Kiss Anna</Név><Arány>60</Arány></Alrovat>"
                                                          u"</SzavazatMegosztása></TársaságTaggyűlése>"_s));
        // Builds \'85, the Windows-1250 ellipsis, thirteen times: QString(13, u'x') makes thirteen
        // letters and replace turns each into the escape. The share of 60 follows in the same
        // paragraph with its percent sign.
        QVERIFY(rtf.contains(uR"(szavazatsz\'e1m: )"_s + QString(13, u'x').replace(u"x"_s, uR"(\'85)"_s)
                             + uR"(. ar\'e1ny: 60%\par)"_s));
    }

    // The countersignature as the contract's view shows it, decoded where it is kept as Base64.
    void CounterSignature_data()
    {
        // Both Kft forms keep the name as Base64, while the Bt and the Zrt keep it as plain text.
        // Decoding a plain name, or printing an encoded one, would fail in one half of the rows.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("base64");
        QTest::newRow("Kft") << int(tvSZMKft) << true;
        QTest::newRow("single-member Kft") << int(tvSZM1szKft) << true;
        QTest::newRow("Bt") << int(tvSZMBt) << false;
        QTest::newRow("Zrt") << int(tvSZMZrt) << false;
    }
    void CounterSignature()
    {
        QFETCH(int, type);
        QFETCH(bool, base64);
        const QString name = u"Dr. Kovács Éva"_s;
        const QString stored = base64 ? EncodeBase64Text(name, false) : name;
        // Indexed by the number of the type, so the order has to follow the values of TtvSZMType;
        // the empty strings fill places that no row uses. The comparison with SZMDocumentType
        // below would catch a shift.
        const char *typeName[] = {"", "Korlátolt felelősségű társaság", "Egszemélyes korlátolt felelősségű társaság",
                                  "Betéti társaság", "", "", "Zártkörűen működő részvénytársaság"};
        QTemporaryDir dir;
        const QString path = dir.filePath(u"szm.xml"_s);
        {
            // The braces around this end the life of the QFile before the contract is opened,
            // which writes out and closes the file. Otherwise the reader could meet an unfinished
            // one.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Generated by Tarvello 4.26.2.0-->\n"
                    u"<SzerződésMinta xmlns=\"Tarvello_4.26.2\"><ÁltalánosAdatok><CégTípus>%1</CégTípus>"
                    u"<ZáróRendelkezések><Ellenjegyezte>%2</Ellenjegyezte><KASZ>36012345</KASZ></ZáróRendelkezések>"
                    u"</ÁltalánosAdatok></SzerződésMinta>\n"_s.arg(QString::fromUtf8(typeName[type]), stored)
                        .toUtf8());
        }
        // The type has to be found from the file itself, as OpenSZMFile takes this information to
        // open the contract.
        TDocumentInformation info;
        GetFileDocumentInformation(path, info);
        QCOMPARE(int(info.SZMDocumentType), type);
        const std::unique_ptr<contract::TSZMFile> file = contract::OpenSZMFile(path, info);
        const QString before = file->Document->XMLDocument().XML();
        // Goes through the overload for an opened contract, not the Export helper. Root belongs to
        // file, which has to stay alive during the call.
        const QString rtf = GenerateSzmRtf(file->Root, TtvSZMType(type));
        QVERIFY(HasText(rtf, u"Ellenjegyezte: Dr. Kovács Éva ügyvéd"_s));
        QVERIFY(HasText(rtf, u"KASZ: 36012345"_s));
        if (base64)
            QVERIFY(!rtf.contains(stored));
        QCOMPARE(file->Document->XMLDocument().XML(), before);
    }

    // ------------------------------------------------------------------------------
    // Single-member Kft

    void EKftFirmFounder()
    {
        // The founder is a firm, so the natural person's fields have no data. Their labels still
        // have to be printed, followed by the firm's name, number and representative.
        const QString rtf = Export(
            tvSZM1szKft,
            Contract({}, u"<KftTagokAdatai><Alrovat sorszám=\"1\"><Cégmutató><CégAzonosító><Név>Alapító Kft.</Név>"
                         u"<Cégjegyzékszám>01-09-123456</Cégjegyzékszám><KépviseletreJogosultak><KépviselőAdatai>"
                         u"<Név>Képviselő Károly</Név></KépviselőAdatai></KépviseletreJogosultak></CégAzonosító>"
                         u"</Cégmutató></Alrovat></KftTagokAdatai>"_s));
        const QStringList founder = Between(rtf, u"1. A társaság alapítója"_s, u"2. A társaság cégneve"_s);
        // The whole block is compared, so an extra or missing paragraph fails too. Fields without
        // data, such as the seat, leave just their label once blanks are collapsed.
        QCOMPARE(founder, (QStringList{u"1. A társaság alapítója"_s, u"Név:"_s, u"Lakcím:"_s,
                                       u"vagy cégnév: Alapító Kft."_s, u"Cégjegyzékszám: 01-09-123456"_s,
                                       u"Székhely:"_s, u"Képviseletre jogosult neve: Képviselő Károly"_s,
                                       u"Képviseletre jogosult lakcíme:"_s}));
        QVERIFY(rtf.contains(uR"(\tab N\'e9v: \tab\par)"_s));
        const QStringList texts = Texts(rtf);
        // The dotted line is the place for the signature. The name below it has to be the firm's,
        // since the founder has no personal name; value again gives an empty string at the end of
        // the list.
        const qsizetype line = texts.indexOf(u"............................................."_s);
        QVERIFY(line > 0);
        QCOMPARE(texts.value(line + 1), u"Alapító Kft."_s);
    }

    void EKftDirectorTerm()
    {
        const QString rtf = Export(
            tvSZM1szKft,
            Contract({}, u"<TársaságÜgyvezetője><Alrovat sorszám=\"1\"><Személymutató><Név>Ügyvezető Ubul</Név>"
                         u"</Személymutató><MegbízásIdeje><Érték>határozatlan időre</Érték></MegbízásIdeje>"
                         u"<MegbízásMódja>munkaviszonyban</MegbízásMódja></Alrovat></TársaságÜgyvezetője>"_s));
        // The term and the kind of engagement are two separate choices, so each gives its own
        // stretch.
        QCOMPARE(Underlined(rtf), (QStringList{u"b) határozatlan időre"_s, u"munkaviszonyban"_s}));
        QVERIFY(rtf.contains(uR"(b) \i0 hat\'e1rozatlan id\'f5re\ulnone  sz\'f3l.)"_s));
        QVERIFY(HasText(rtf, u"b) határozatlan időre szól."_s));
        QVERIFY(HasText(rtf, u"Név: Ügyvezető Ubul"_s));
    }

    // ------------------------------------------------------------------------------
    // Zrt

    void ZrtShareValue()
    {
        // The value is stored for the cash contribution alone. The same pair of alternatives
        // stands twice in the document, so just one of the two may be underlined.
        const QString rtf = Export(tvSZMZrt, Contract(u"<TársaságVagyona><Készpénz><RészvényÉrtékTípus>névértékének"
                                                      u"</RészvényÉrtékTípus></Készpénz></TársaságVagyona>"_s));
        QCOMPARE(Underlined(rtf), QStringList{u"(i) névértékének."_s});
        // Markers such as (1i) and (2i) tell the two pairs apart. They have to be back to plain
        // (i) and (ii) in the finished text, and the counts of two below show that no alternative
        // was lost with them.
        for (const QString &marker : {u"(1i)"_s, u"(1ii)"_s, u"(2i)"_s, u"(2ii)"_s})
            QVERIFY(!rtf.contains(marker));
        QCOMPARE(rtf.count(uR"((i) \i0 n\'e9v\'e9rt\'e9k\'e9nek.)"_s), 2);
        QCOMPARE(rtf.count(uR"((ii) \i0 kibocs\'e1t\'e1si \'e9rt\'e9k\'e9nek.)"_s), 2);
    }

    void ZrtContributionNumbers_data()
    {
        // Each contribution takes a point of its own and the clause on the remaining part takes
        // the next one. Three contributions give 6.1 to 6.3 with the remainder at 6.4; none puts
        // the remainder at 6.1.
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("three") << 3 << QStringList{u"6.1."_s, u"6.2."_s, u"6.3."_s, u"6.4."_s};
        QTest::newRow("none") << 0 << QStringList{u"6.1."_s};
    }
    void ZrtContributionNumbers()
    {
        QFETCH(int, count);
        QFETCH(QStringList, points);
        QString entries;
        for (int i = 1; i <= count; ++i)
            entries += u"<Alrovat sorszám=\"%1\"><Összeg>%1000</Összeg></Alrovat>"_s.arg(i);
        const QString rtf = Export(tvSZMZrt, Contract(u"<TagokTörzsbetétje>%1</TagokTörzsbetétje>"_s.arg(entries)));
        QStringList found;
        // Anchored at the start of the paragraph, so references to a point inside a sentence are
        // not counted.
        static const QRegularExpression point(u"^6\\.\\d+\\."_s);
        for (const QString &t : Texts(rtf))
            if (const QRegularExpressionMatch m = point.match(t); m.hasMatch())
                found << m.captured();
        QCOMPARE(found, points);
        // Ties the last number to the clause on the remainder, as the list of numbers alone
        // doesn't show which clause carries it.
        QVERIFY(HasText(rtf, points.last() + u" A pénzbeli hozzájárulás fennmaradó részét"_s));
    }

    void ZrtIssueValue()
    {
        // The letter "b" selects the alternative, and the amount in figures and in words is filled
        // into it. The underline has to cover the filled values as well, up to the full stop.
        const QString rtf = Export(tvSZMZrt, Contract(u"<TársaságVagyona><Részvények><KibocsátásiÉrtéke>b"
                                                      u"</KibocsátásiÉrtéke><KibocsátásiÉrtékeÖsszeg>1500"
                                                      u"</KibocsátásiÉrtékeÖsszeg><KibocsátásiÉrtékeSzövegesen>"
                                                      u"ezerötszáz</KibocsátásiÉrtékeSzövegesen></Részvények>"
                                                      u"</TársaságVagyona>"_s));
        QCOMPARE(Underlined(rtf), QStringList{u"b) 1500 Ft, azaz ezerötszáz forint."_s});
    }

    void ZrtChiefExecutive()
    {
        // No board is appointed, so its member list is present but empty and the chief executive's
        // data is used instead.
        const QString rtf =
            Export(tvSZMZrt, Contract({}, u"<IgazgatóságVezérigazgató><Érték>igazgatóság kinevezésére nem kerül sor"
                                          u"</Érték><Igazgatóság><Tagok/></Igazgatóság><Vezérigazgató>%1"
                                          u"<MegbízásIdeje><Érték>határozott időre,</Érték><Vége>2029.05.31</Vége>"
                                          u"</MegbízásIdeje></Vezérigazgató></IgazgatóságVezérigazgató>"_s.arg(
                                              Person(u"Vezér Viktor"_s))));
        QVERIFY(!rtf.contains(uR"(Igazgat\'f3s\'e1gTagjai)"_s));
        // Size 1 means the heading of 11.2 stands alone, with no member lines below it.
        QCOMPARE(Between(rtf, u"11.2. Az igazgatóság tagjai:"_s, u"11.3."_s).size(), 1);
        const QStringList chief = Between(rtf, u"11.3. A vezérigazgató:"_s, u"12. Cégjegyzés"_s);
        QCOMPARE(chief.value(1), u"Név: Vezér Viktor"_s);
        QVERIFY(chief.contains(u"a) határozott időre, 2029.05.31 napjáig szól."_s));
        // One stretch is the choice that no board is appointed, the other the chief executive's
        // term. The term's underline ends at the comma, so the date 2029.05.31 stays outside it,
        // unlike the end date in Duration.
        QCOMPARE(Underlined(rtf).size(), 2);
        QCOMPARE(Underlined(rtf).first().left(3), u"b) "_s);
        QCOMPARE(Underlined(rtf).last(), u"a) határozott időre,"_s);
    }

    // ------------------------------------------------------------------------------
    // Little or hostile data

    void EmptyContract_data()
    {
        // One row for each form, named after its template. HostileValues_data uses the same rows.
        QTest::addColumn<int>("type");
        for (TtvSZMType t : AllForms)
            QTest::newRow(qPrintable(SzmTemplateName(t))) << int(t);
    }
    void EmptyContract()
    {
        QFETCH(int, type);
        // An element that is missing and one that is present but empty have to give the same kind
        // of result: no placeholder left, nothing underlined, and tabs where values would stand.
        for (const IXMLDocument &doc :
             {Contract({}), Contract(u"<CégSzékhelye/><MűködésBefejezése/><TagokTörzsbetétje/>"_s,
                                     u"<KftTagokAdatai/><RészvényesekAdatai/><BetétiTársaságBeltagja/>"_s)}) {
            const QString rtf = Export(TtvSZMType(type), doc);
            QVERIFY2(LeftPlaceholder(rtf).isEmpty(), qPrintable(LeftPlaceholder(rtf)));
            QVERIFY(rtf.contains(uR"(\tab)"_s));
            QVERIFY(Read(rtf).Balanced);
            QVERIFY(Underlined(rtf).isEmpty());
        }
    }

    void HostileValues_data() { EmptyContract_data(); }
    void HostileValues()
    {
        QFETCH(int, type);
        // The values hold braces, backslashes and names in angle brackets that look like
        // placeholders. If they went in unescaped, a later fill could replace them or the braces
        // could end a group early. They stand in the common data, which all four forms print.
        const IXMLDocument doc =
            Contract(u"<CégNeveÉsRövidNeve><Cégnév>{\\rtf1 &lt;Cégnév&gt;}</Cégnév></CégNeveÉsRövidNeve>"
                     u"<CégSzékhelye><Alrovat><TagoltCím><Hely>&lt;Kelt&gt;</Hely></TagoltCím></Alrovat></CégSzékhelye>"
                     u"<ZáróRendelkezések><Kelt>\\par }</Kelt></ZáróRendelkezések>"_s);
        const QString before = doc.XML();
        const QString rtf = Export(TtvSZMType(type), doc);
        const TRtfDocument d = Read(rtf);
        QVERIFY2(d.Balanced, qPrintable(d.Error));
        // After decoding, the control word and the brackets have to read as ordinary text, exactly
        // as they were stored.
        QVERIFY(HasText(rtf, u"cégneve: {\\rtf1 <Cégnév>}"_s));
        QVERIFY(HasText(rtf, u"székhelye: <Kelt>"_s));
        QVERIFY(HasText(rtf, u"Kelt: \\par }"_s));
        QCOMPARE(doc.XML(), before);
    }

    void NoTemplateNoText()
    {
        // For a type without a template the generator has to return empty text without needing a
        // contract, hence the null pointer. The cast picks the overload for contract objects, as a
        // bare nullptr doesn't name one.
        for (TtvSZMType t : {tvSZMUndefined, tvSZMKkt, tvSZMEc, tvSZM1szZrt}) {
            QVERIFY(SzmTemplateName(t).isEmpty());
            QVERIFY(GenerateSzmRtf(static_cast<contract::TSzerződésminta *>(nullptr), t).isEmpty());
        }
    }

private:
    // Both directories are removed with the test object, which outlives cleanupTestCase, so the
    // settings are closed while their directory still exists.
    QTemporaryDir FHome;
    QTemporaryDir FProgram;
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// here, after the definition, for the test to link.
QTEST_MAIN(TestUSZMRtfExport)
#include "tst_USZMRtfExport.moc"
