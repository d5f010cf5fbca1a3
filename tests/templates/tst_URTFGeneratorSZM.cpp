/*
 * Checks how contract XML becomes a member list and then founding minutes or a power of attorney
 * in RTF. Contracts come from Kkt, which builds small XML texts, or from XML files in the test
 * data. ReadMemberLists joins members with their contributions and votes and asks about mismatches
 * through the message service; the minutes generators take the resulting list. Finished RTF is
 * checked as raw text for escapes and blanks, and as the paragraphs an RTF reader gets out of it.
 * The tests share a recording message service and a fixed clock, set before and removed after each
 * run.
 */
#include "templates/URTFGeneratorSZM.h"

#include "core/model/UsrMessages.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"
#include "RtfReader.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace tv;
using namespace tv::templates;
using namespace Qt::StringLiterals;

namespace {

// A Kkt contract with the members, contributions and votes given ("name=value").
IXMLDocument Kkt(const QStringList &Members, const QStringList &Contributions, const QStringList &Votes,
                 const QString &VoteMode = QString())
{
    // Values are inserted without XML escaping, so arguments must not contain "&" or "<".
    QString xml = u"<SzerződésMinta><ÁltalánosAdatok><CégTípus>Közkereseti társaság</CégTípus><TagokTörzsbetétje>"_s;
    // The second section() takes everything after the first "=". " =50" gives a blank name with
    // the amount 50, and "A=1 000 000" keeps its inner blanks.
    for (const QString &c : Contributions)
        xml += u"<Alrovat><Név>%1</Név><Összeg>%2</Összeg></Alrovat>"_s.arg(c.section(u'=', 0, 0), c.section(u'=', 1));
    xml += u"</TagokTörzsbetétje></ÁltalánosAdatok><CégformátólFüggőAdatok><KözkeresetiTársaságTagjai>"_s;
    // The prefix "firm:" puts a member into the company branch, with its five characters cut off;
    // any other text becomes a natural person.
    for (const QString &m : Members)
        xml += m.startsWith(u"firm:")
                   ? u"<Alrovat><Cégmutató><CégAzonosító><Név>%1</Név></CégAzonosító></Cégmutató></Alrovat>"_s.arg(m.mid(5))
                   : u"<Alrovat><TermészetesSzemély><Személymutató><Név>%1</Név></Személymutató></TermészetesSzemély></Alrovat>"_s.arg(m);
    xml += u"</KözkeresetiTársaságTagjai><TagokGyűlése><SzavazatMegosztása><Érték>%1</Érték><Felsorolás>"_s.arg(VoteMode);
    for (const QString &v : Votes)
        xml += u"<Alrovat><Név>%1</Név><SzavazatSzám>%2</SzavazatSzám></Alrovat>"_s.arg(v.section(u'=', 0, 0), v.section(u'=', 1));
    xml += u"</Felsorolás></SzavazatMegosztása></TagokGyűlése></CégformátólFüggőAdatok></SzerződésMinta>"_s;
    return IXMLDocument::LoadFromXML(xml);
}

IXMLDocument Load(const QString &Name)
{
    return IXMLDocument::LoadFromFile(test::DataPath(u"templates/"_s + Name));
}

// The document's paragraphs as plain text, blanks collapsed.
QStringList Texts(const QString &Rtf)
{
    // Latin-1 has no "ř" or "Č", so such letters reach the reader intact only if the generator
    // wrote them as RTF escapes.
    const test::TRtfDocument d = test::ReadRtf(Rtf.toLatin1());
    QStringList out;
    for (const QString &t : d.Texts())
        out.append(test::CollapseBlanks(t));
    return out;
}

// Placeholders no step filled.
QStringList LeftPlaceholders(const QString &Rtf)
{
    // Blanks and braces end a candidate, so a lone "<" in running text is not taken for a
    // placeholder, while escapes such as \'e9 inside the name are accepted.
    static const QRegularExpression placeholder(u"<{1,2}[^<>\\s{}]+>{1,2}"_s);
    QStringList out;
    for (const QRegularExpressionMatch &m : placeholder.globalMatch(Rtf))
        out.append(m.captured());
    return out;
}

// Counts element children only: the && skips i++ for text nodes, so Index 0 is the first entry
// even if the file has line breaks before it. Past the last entry the result is an empty node.
IXMLNode Person(const IXMLDocument &Doc, const QString &Section, int Index)
{
    int i = 0;
    const IXMLNode list = PathByLocalNames(Doc.DocumentElement(), QString(u"CégformátólFüggőAdatok/"_s + Section));
    for (IXMLNode e = list.FirstChild(); e; e = e.NextSibling())
        if (e.NodeType() == ntElement && i++ == Index)
            return PathByLocalNames(e, u"TermészetesSzemély/Személymutató");
    return {};
}

} // namespace

// QtTest calls init and cleanup around each test function and each data row, so queued answers and
// recorded messages do not pass from one row to the next.
class tst_URTFGeneratorSZM : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SetMessageService(&FMessages);
        SetTemplateClock([] { return QDate(2026, 12, 24); });
    }
    void cleanup()
    {
        // The service and the clock are global; the pointer to FMessages has to be withdrawn
        // before this object goes away.
        SetMessageService(nullptr);
        SetTemplateClock(nullptr);
        FMessages.Clear();
    }
    void matching_data();
    void matching();
    void questionsStop();
    void btMinutes();
    void kktMinutesEscapesValues();
    void powerOfAttorney();

private:
    TRecordingMessageService FMessages;
};

void tst_URTFGeneratorSZM::matching_data()
{
    QTest::addColumn<IXMLDocument>("doc");
    QTest::addColumn<QStringList>("expected"); // name/contribution/votes per member
    QTest::addColumn<QStringList>("questions"); // second lines of the questions asked

    const QString dup = u"A tagok listáján többször szerepel azonos név."_s;
    const QString contrib = u"A felsorolt személyek nem egyeznek meg a törzsbetétek és a tagok esetén."_s;
    const QString votes = u"A felsorolt személyek nem egyeznek meg a szavazatmegosztás és a tagok esetén."_s;
    // This vote mode gives each member 1 vote without a votes list, so rows that use it raise no
    // votes question.
    const QString equal = u"minden tagnak azonos mértékű szavazata van."_s;

    // Trimming lets the first member find 100. The second has two inner blanks, so neither the
    // single-blank entry nor the lower-case one matches, and its contribution stays empty.
    QTest::newRow("trimmed ends only")
        << Kkt({u" Kiss Péter "_s, u"Nagy  Ödön"_s}, {u"Kiss Péter=100"_s, u"Nagy Ödön=200"_s, u"nagy  ödön=5"_s}, {},
               equal)
        << QStringList{u"Kiss Péter/100/1"_s, u"Nagy  Ödön//1"_s} << QStringList{contrib};
    // Equal names take the contributions in order, 100 for the first and 200 for the second.
    // Nothing is left over, so only the duplicate is asked about.
    QTest::newRow("one name twice, 100 then 200")
        << Kkt({u"Kiss Péter"_s, u"Kiss Péter"_s}, {u"Kiss Péter=100"_s, u"Kiss Péter=200"_s}, {}, equal)
        << QStringList{u"Kiss Péter/100/1"_s, u"Kiss Péter/200/1"_s} << QStringList{dup};
    QTest::newRow("third entry overwrites the second")
        << Kkt({u"Kiss Péter"_s, u"Kiss Péter"_s}, {u"Kiss Péter=100"_s, u"Kiss Péter=200"_s, u"Kiss Péter=300"_s},
               {}, equal)
        << QStringList{u"Kiss Péter/100/1"_s, u"Kiss Péter/300/1"_s} << QStringList{dup};
    // The blank member and the blank contribution both drop out before the comparison; the firm
    // with 7 remains and no question is asked.
    QTest::newRow("blank member and blank contribution skipped")
        << Kkt({u"  "_s, u"firm:Minta Kft."_s}, {u" =50"_s, u"Minta Kft.=7"_s}, {}, equal)
        << QStringList{u"Minta Kft./7/1"_s} << QStringList{};
    QTest::newRow("a non-member's contribution")
        << Kkt({u"Kiss Péter"_s}, {u"Kiss Péter=1"_s, u"Idegen=2"_s}, {}, equal)
        << QStringList{u"Kiss Péter/1/1"_s} << QStringList{contrib};
    // Without a vote mode the votes come from the list. Amounts need not be numbers, and " 2 " is
    // read as "2".
    QTest::newRow("votes matched, amounts as text")
        << Kkt({u"A"_s, u"B"_s}, {u"A=1 000 000"_s, u"B=sok"_s}, {u"A=3"_s, u"B= 2 "_s})
        << QStringList{u"A/1 000 000/3"_s, u"B/sok/2"_s} << QStringList{};
    QTest::newRow("a member without votes")
        << Kkt({u"A"_s, u"B"_s}, {u"A=1"_s, u"B=2"_s}, {u"A=3"_s})
        << QStringList{u"A/1/3"_s, u"B/2/"_s} << QStringList{votes};
}

void tst_URTFGeneratorSZM::matching()
{
    QFETCH(IXMLDocument, doc);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, questions);
    // One Yes for each of the three question kinds, more than any row here uses up.
    for (int i = 0; i < 3; ++i)
        FMessages.SetNextAnswer(idYes);
    TTagLista<TKktTag> list;
    QVERIFY(ReadMemberLists(doc, list));
    QStringList got;
    for (const auto &t : list.Items)
        got.append(t->Név + u'/' + t->VagyoniHozzájárulás + u'/' + t->SzavazatSzám);
    QCOMPARE(got, expected);
    QStringList asked;
    // Splitting at line ends gives "Figyelem!", an empty part, then the sentence that names the
    // mismatch, so index 2 picks that sentence.
    for (const auto &m : FMessages.Messages())
        asked.append(m.Text.section(u"\r\n"_s, 2, 2));
    QCOMPARE(asked, questions);
    // A mismatch must be accepted on purpose, so the preselected button is No.
    for (const auto &m : FMessages.Messages())
        QCOMPARE(m.DefaultButton, int(idNo));
}

void tst_URTFGeneratorSZM::questionsStop()
{
    const IXMLDocument doc = Kkt({u"A"_s, u"A"_s}, {u"A=1"_s, u"A=2"_s}, {}, u"minden tagnak azonos mértékű szavazata van."_s);
    // Answering No makes ReadMemberLists return false, and the caller then has no list to generate
    // from.
    FMessages.SetNextAnswer(idNo);
    TTagLista<TKktTag> list;
    QVERIFY(!ReadMemberLists(doc, list));
    QCOMPARE(FMessages.Messages().size(), 1);
    QVERIFY(FMessages.Messages().first().Text.startsWith(u"Figyelem!\r\n\r\nA tagok listáján többször szerepel azonos név.\r\n"_s));
}

void tst_URTFGeneratorSZM::btMinutes()
{
    const IXMLDocument doc = Load(u"szm-bt.xml"_s);
    TTagLista<TBtTag> list;
    QVERIFY(ReadMemberLists(doc, list));
    QVERIFY(FMessages.Messages().isEmpty());
    const IXMLNode beltag = Person(doc, u"BetétiTársaságBeltagja"_s, 0);
    const QString rtf = GenerateBtFoundingMinutes(doc, beltag, beltag, list, TLawyer{});
    const test::TRtfDocument d = test::ReadRtf(rtf.toLatin1());
    QVERIFY2(d.Balanced, qPrintable(d.Error));
    const QStringList texts = Texts(rtf);
    const QString all = texts.join(u'\n');
    // The limited partner stands first in the contract, the general partner first here.
    const qsizetype bel = all.indexOf(u"Beltag Béla beltag 500 000 Ft vagyoni hozzájárulással, 1 db szavazattal"_s);
    const qsizetype kul = all.indexOf(u"Kültag Kati kültag 100 000 Ft vagyoni hozzájárulással, 1 db szavazattal"_s);
    // Since bel is at least 0, "kul > bel" also fails when the limited partner is not found at
    // all.
    QVERIFY2(bel >= 0 && kul > bel, qPrintable(all));
    // The raw RTF keeps two blanks before "db"; the collapsed text above shows one, so this has to
    // look at rtf.
    QVERIFY(rtf.contains(u"  db szavazattal"_s));
    QVERIFY(all.contains(u"A társaság cégneve: Minta Kereskedelmi Betéti Társaság"_s));
    QVERIFY(all.contains(u"A társaság rövidített cégneve: Minta Bt."_s));
    QVERIFY(all.contains(u"levezető elnökének Beltag Béla beltagot"_s)); // as stored, blanks collapsed here
    QVERIFY(rtf.contains(u"levezet\\'f5 eln\\'f6k\\'e9nek  Beltag B\\'e9la  beltagot"_s)); // untrimmed
    QVERIFY(all.contains(u"Kelt: Szeged, 2021.03.05"_s)); // the town trimmed, the date read from Kelt
    QVERIFY(all.contains(u"lakóhely: 6720 Szeged, Tisza Lajos körút 12. B II. 3. 7."_s)); // staircase kept
    QVERIFY(all.contains(u"Könyv-kiskereskedelem"_s) && all.contains(u"Papír-írószer-kiskereskedelem"_s));
    QCOMPARE(LeftPlaceholders(rtf), QStringList());
    QCOMPARE(rtf.count(u"\\par N\\'e9v: "_s), 2);
}

void tst_URTFGeneratorSZM::kktMinutesEscapesValues()
{
    const IXMLDocument doc = Load(u"szm-kkt.xml"_s);
    TTagLista<TKktTag> list;
    QVERIFY(ReadMemberLists(doc, list));
    QCOMPARE(list.Count(), 2);
    const IXMLNode first = Person(doc, u"KözkeresetiTársaságTagjai"_s, 0);
    const QString rtf = GenerateKktFoundingMinutes(doc, first, first, list, TLawyer{});
    const QStringList texts = Texts(rtf);
    const QString all = texts.join(u'\n');
    // The member's name consists of RTF syntax and a placeholder. It must print literally, which
    // requires escaped braces and backslash and no later fill of "<Cégnév>".
    QVERIFY(all.contains(u"{\\rtf1 <Cégnév>} 100000 Ft vagyoni hozzájárulással, 1 db szavazattal"_s));
    QVERIFY(all.contains(u"Név: {\\rtf1 <Cégnév>}"_s));
    QVERIFY(all.contains(u"Jiří Čapek és Társa Közkereseti Társaság"_s));
    QVERIFY(all.contains(u"Jelen vannak: Jiří Čapek"_s));
    // No date in Kelt: today's.
    QVERIFY(all.contains(u"Az ülés ideje: 2026.12.24"_s));
    // A one-line block has no second-line indent; two names have one.
    QCOMPARE(rtf.count(u"\\tab\\tab "_s), 1);
}

void tst_URTFGeneratorSZM::powerOfAttorney()
{
    // A sole proprietorship's contract adds no company-form words.
    const IXMLDocument ec = IXMLDocument::LoadFromXML(
        u"<SzerződésMinta><ÁltalánosAdatok><CégTípus>Egyéni cég</CégTípus><CégNeveÉsRövidNeve><Cégnév> Kiss Anna e.c. "
        u"</Cégnév><RövidNév>Kiss e.c.</RövidNév></CégNeveÉsRövidNeve></ÁltalánosAdatok></SzerződésMinta>"_s);
    QCOMPARE(ReadSzmFullCompanyName(ec), u"Kiss Anna e.c."_s);
    QCOMPARE(ReadSzmShortCompanyName(ec), u"Kiss e.c."_s);

    const IXMLDocument doc = Load(u"szm-bt.xml"_s);
    // KASZ stays empty here on purpose; a dotted line of 30 characters must take its place.
    TLawyer lawyer;
    lawyer.Name = u"Dr. Ügyvéd Ágnes"_s;
    lawyer.Address.City = u"Budapest"_s;
    const QString rtf = GenerateSzmPowerOfAttorney(doc, Person(doc, u"BetétiTársaságBeltagja"_s, 0), lawyer);
    const QString all = Texts(rtf).join(u'\n');
    QVERIFY(all.contains(u"Minta Kereskedelmi Betéti Társaság (rövidített cégneve: Minta Bt.)"_s));
    // The number line and the dated line each occur twice in the document, so both occurrences
    // must have been filled.
    QCOMPARE(all.count(u"KASZ: " + QString(30, u'.')), 2);
    QCOMPARE(all.count(u"Kelt: Szeged, 2021.03.05"_s), 2);
    QVERIFY(all.contains(u"Tisza Lajos körút 12. B II. 3. 7."_s));
    QVERIFY(all.contains(u"Dr. Ügyvéd Ágnes ügyvédet"_s));
    QCOMPARE(LeftPlaceholders(rtf), QStringList());
}

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(tst_URTFGeneratorSZM)
#include "tst_URTFGeneratorSZM.moc"
