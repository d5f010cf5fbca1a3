// The chapters only some types have: the business share with its own and jointly held
// shares, the share transfer, the Zrt's transfer restriction and the fixed-text chapters.

#include "LoChapterTests.h"
#include "TestSupport.h"

#include "core/model/VerString.h"
#include "rtf/Utv4LORTFCommon.h"

#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace tv::test::lochapter;

namespace {

// A test passes one of these headings to ExportChapter to name the chapter it wants. VIII serves
// the Kft, the office and both single-member types, while IX is a different chapter from type to
// type, so Transfer and Restriction share a numeral.
const QString Share = u"VIII. Üzletrész"_s;
const QString Transfer = u"IX. Az üzletrészek átruházása, felosztása"_s;
const QString Restriction = u"IX. A részvény átruházásának korlátozása"_s;

// Percent goes into the XML as given, with a decimal point: 33.5 goes in here and Numbering
// expects 33,5% in the chapter. The fragment belongs inside a Tag, after the member's personal or
// company data.
QString OwnShare(const QString &Percent)
{
    return u"<Üzletrész><ÜzletrészMértéke>"_s + Percent + u"</ÜzletrészMértéke></Üzletrész>"_s;
}

QString Joint(const QString &Percent, const QStringList &Holders, const QString &Representative = QString())
{
    // Percent, holders and representative are joined into the XML unescaped, so a name with an
    // ampersand or an angle bracket must be escaped by the caller, as HolderNamesEscaped does.
    QString s = u"<Üzletrész><ÜzletrészMértéke>"_s + Percent + u"</ÜzletrészMértéke><Jogosultak>"_s +
                Items(u"TagNév"_s, Holders) + u"</Jogosultak>"_s;
    // Without a representative the whole element is left out rather than written with an empty
    // name. With one, the address is fixed to Eger, which is the value Numbering looks for under
    // bd).
    if (!Representative.isEmpty())
        s += u"<KözösKépviselő><Név>"_s + Representative + u"</Név><Lakcím>"_s + Address(u"Eger"_s) +
             u"</Lakcím></KözösKépviselő>"_s;
    return s + u"</Üzletrész>"_s;
}

// The eight labels of one sub-point without values.
QStringList EmptyBlock(const QString &Number, bool Office = false)
{
    // Nine paragraphs come back: the numbered line and its eight labels. The office wording
    // differs only at ab) and bb), where "(elnevezése)" is dropped.
    return {Number + u"\tA tag üzletrésze"_s,
            u"a)\tÖnálló üzletrész esetén:"_s,
            u"aa)\tüzletrész mértéke"_s,
            Office ? u"ab)\ta tag neve"_s : u"ab)\ta tag neve (elnevezése)"_s,
            u"b)\tKözös üzletrész esetén:"_s,
            u"ba)\tüzletrész mértéke"_s,
            Office ? u"bb)\tüzletrész jogosultjainak neve"_s : u"bb)\tüzletrész jogosultjainak neve (elnevezése)"_s,
            u"bc)\tközös képviselő neve"_s,
            u"bd)\tközös képviselő lakcíme."_s};
}

// The sub-point labels of a chapter, in order.
QStringList SubPoints(const QStringList &Texts)
{
    QStringList out;
    // The opening line "3. A üzletrészek megoszlása:" also starts with "3.", so the prefix alone
    // would count it as a sub-point; the second condition keeps it out. What is collected is the
    // part before the tab, for example "3.1.".
    for (const QString &t : Texts)
        if (t.startsWith(u"3."_s) && t.contains(u"A tag üzletrésze"_s))
            out.append(t.section(u'\t', 0, 0));
    return out;
}

} // namespace

// Each test builds the chapter's XML, exports that one chapter and checks it at two levels: the
// raw RTF pieces where indents, letters and escapes matter, and the readable text where wording
// matters. Marked lists the filled-in values and Chosen the alternatives picked out of a printed
// pair, so a test can tell an empty form from a completed one.
class TestULORtfTypeSpecific : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void NoSharesOneEmptyBlock_data()
    {
        // The document type travels through the data table as an int and is cast back to TLOType
        // before the export.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("inner");
        QTest::newRow("Kft, nothing") << int(tlotKftTársaságiSzerződés) << QString();
        // A member without a share and an empty joint-share element must give the same result as
        // no data at all: one empty block, not zero and not two.
        QTest::newRow("Kft, members without shares")
            << int(tlotKftTársaságiSzerződés)
            << u"<Tagok><Tag>"_s + Person(u"Kiss Anna"_s) + u"</Tag></Tagok><KözösÜzletrész/>"_s;
        QTest::newRow("office, nothing") << int(tlotVégrehajtóiIrodaAlapítóOkirat) << QString();
    }
    void NoSharesOneEmptyBlock()
    {
        QFETCH(int, type);
        QFETCH(QString, inner);
        const bool office = type == tlotVégrehajtóiIrodaAlapítóOkirat;
        const QStringList c = ExportChapter(TLOType(type), inner, Share);
        const QStringList t = Texts(c);
        // Three opening paragraphs and the nine of one empty block make 12. The check also guards
        // the indexing below it, because a failed QCOMPARE leaves the function.
        QCOMPARE(t.size(), 12);
        QVERIFY(t[0].startsWith(u"1.\tA törzsbetéthez kapcsolódó tagsági jogok"_s));
        QCOMPARE(t[1], u"2.\tAz üzletrész mértéke a tagok törzsbetétjéhez igazodik."_s);
        QCOMPARE(t[2], u"3.\tA üzletrészek megoszlása:"_s);
        QCOMPARE(t.mid(3), EmptyBlock(u"3.1."_s, office));
        // Values are what Marked picks out, so an empty form must yield none.
        QVERIFY(Marked(c).isEmpty());
        // The raw form pins the layout, which the text comparison cannot see. The indents are in
        // twips: the first line hangs 520 to the left of 880, so the number starts at 360.
        // Accented letters are written as hex escapes.
        QCOMPARE(c[3], u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab A tag \\'fczletr\\'e9sze\\par"_s);
    }

    void Numbering()
    {
        // Three members, of whom the middle one has no share, and one joint share. Kiss Anna gets
        // 3.1., Alfa Kft. 3.2. and the joint share 3.3., so joint shares continue the members'
        // numbering instead of starting their own.
        const QString members = u"<Tagok><Tag>"_s + Person(u"Kiss Anna"_s) + OwnShare(u"40"_s) + u"</Tag><Tag>"_s +
                                Person(u"Nagy Béla"_s) + u"</Tag><Tag>"_s + Firm(u"Alfa Kft."_s) + OwnShare(u"33.5"_s) +
                                u"</Tag></Tagok>"_s;
        const QString joint = u"<KözösÜzletrész>"_s + Joint(u"26.5"_s, {u"Tóth Ede"_s, u"Tóth Éva"_s}, u"Tóth Ede"_s) +
                              u"</KözösÜzletrész>"_s;
        const QStringList c = ExportChapter(tlotKftTársaságiSzerződés, members + joint, Share);
        const QStringList t = Texts(c);
        // The member without a share of its own takes no number.
        QCOMPARE(SubPoints(t), (QStringList{u"3.1."_s, u"3.2."_s, u"3.3."_s}));
        // The order is that of the printed block: percentage before name, then for the joint share
        // the holders, the representative and the address. Tóth Ede stands twice because he is
        // both a holder and the representative.
        QCOMPARE(Marked(c), (QStringList{u"40%"_s, u"Kiss Anna"_s, u"33,5%"_s, u"Alfa Kft."_s, u"26,5%"_s,
                                         u"Tóth Ede"_s, u"Tóth Éva"_s, u"Tóth Ede"_s, u"Eger"_s}));
        // The legal person is named by its Elnevezés under ab).
        QVERIFY(t.contains(u"ab)\ta tag neve (elnevezése)\nAlfa Kft."_s));
        // The joint holders, lettered under bb).
        QVERIFY(c.contains(u"\\pard\\widctlpar\\fi-600\\li2320\\sl405\\slmult0\\qj"_s));
        QVERIFY(c.contains(u"\\i bba)\\i0\\tab\\b\\cf1 T\\'f3th Ede\\cf0\\b0\\par"_s));
        QVERIFY(c.contains(u"\\i bbb)\\i0\\tab\\b\\cf1 T\\'f3th \\'c9va\\cf0\\b0\\par"_s));
        QVERIFY(t.contains(u"bd)\tközös képviselő lakcíme.\nEger"_s));
    }

    void OfficeMemberNaturalNameOnly()
    {
        // The personal data is written out by hand with nothing but a name, so the test shows that
        // the name alone is enough to fill ab).
        const QString members = u"<Tagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>Dr. Vég Ede</Név>"
                                u"</TermészetesSzemély></SzemélyAdatok>"_s +
                                OwnShare(u"100"_s) + u"</Tag></Tagok>"_s;
        const QStringList t = Texts(ExportChapter(tlotVégrehajtóiIrodaAlapítóOkirat, members, Share));
        // The office label has no "(elnevezése)", and the value follows the label after a line
        // break within the same paragraph text.
        QVERIFY(t.contains(u"ab)\ta tag neve\nDr. Vég Ede"_s));
        QVERIFY(t[0].contains(u"végrehajtói iroda"_s));
    }

    void TwentySevenHolders()
    {
        QStringList holders;
        // One more holder than there are letters: the 26th gets z and the 27th goes on with aa.
        // After the bb prefix that reads bbz) and then bbaa), which the two checks below look for.
        for (int k = 1; k <= 27; ++k)
            holders.append(u"Jogosult %1"_s.arg(k));
        const QString joint = u"<KözösÜzletrész>"_s + Joint(u"10"_s, holders) + u"</KözösÜzletrész>"_s;
        const QStringList c = ExportChapter(tlotKftTársaságiSzerződés, joint, Share);
        QVERIFY(c.contains(u"\\i bbz)\\i0\\tab\\b\\cf1 Jogosult 26\\cf0\\b0\\par"_s));
        QVERIFY(c.contains(u"\\i bbaa)\\i0\\tab\\b\\cf1 Jogosult 27\\cf0\\b0\\par"_s));
        // The only block is the joint share's.
        QCOMPARE(SubPoints(Texts(c)), QStringList{u"3.1."_s});
    }

    void HolderNamesEscaped()
    {
        // The name carries a special character for each format it passes through: the ampersand
        // has to be escaped for the XML and the braces for RTF, where they delimit groups. The
        // representative's name has no XML markup and goes in as it is.
        const QString name = u"Kovács {Bt} & Társa"_s;
        const QString joint =
            u"<KözösÜzletrész>"_s + Joint(u"10"_s, {name.toHtmlEscaped()}, u"Ő {x}"_s) + u"</KözösÜzletrész>"_s;
        const QStringList c = ExportChapter(tlotKftTársaságiSzerződés, joint, Share);
        // The expected text is built with EscapeRtf itself, so this shows that the holder's name
        // goes through it. That the escaping can be undone is shown by the comparisons on Marked
        // below.
        QVERIFY(c.contains(u"\\i bba)\\i0\\tab\\b\\cf1 "_s + rtf::EscapeRtf(name) + u"\\cf0\\b0\\par"_s));
        // The reader gets the names back as typed.
        QVERIFY(Marked(c).contains(name));
        QVERIFY(Marked(c).contains(u"Ő {x}"_s));
        const QList<TRtfParagraph> p = Read(c);
        QVERIFY(!p.isEmpty());
    }

    void KftTransfer_data()
    {
        // Each flag has three states. Unset is not the same as false: false picks the negative
        // wording, whereas an unset flag leaves both alternatives unpicked. The last row sets a
        // single flag to show that the three are independent.
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("unset") << QString() << QStringList{};
        QTest::newRow("all true") << u"<ElővásárlásiJog>true</ElővásárlásiJog><KívülállóraÁtruházáshozBelegyezésSzükséges>"
                                     u"true</KívülállóraÁtruházáshozBelegyezésSzükséges><EgyébJogcímenÁtruházható>true"
                                     u"</EgyébJogcímenÁtruházható>"_s
                                  << QStringList{u"jogosultság a fenti sorrendben illeti meg."_s,
                                                 u"a taggyűlés (a társaság) beleegyezése szükséges."_s,
                                                 u"az üzletrész átruházható."_s};
        QTest::newRow("all false")
            << u"<ElővásárlásiJog>false</ElővásárlásiJog><KívülállóraÁtruházáshozBelegyezésSzükséges>false"
               u"</KívülállóraÁtruházáshozBelegyezésSzükséges><EgyébJogcímenÁtruházható>false</EgyébJogcímenÁtruházható>"_s
            << QStringList{u"jogosultság nem illeti meg."_s, u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s,
                           u"az üzletrész nem ruházható át."_s};
        QTest::newRow("one set") << u"<EgyébJogcímenÁtruházható>false</EgyébJogcímenÁtruházható>"_s
                                 << QStringList{u"az üzletrész nem ruházható át."_s};
    }
    void KftTransfer()
    {
        QFETCH(QString, flags);
        QFETCH(QStringList, chosen);
        const QStringList c =
            ExportChapter(tlotKftTársaságiSzerződés, u"<ÜzletrészÁtruházás>"_s + flags + u"</ÜzletrészÁtruházás>"_s, Transfer);
        // Five numbered points, of which 2, 3 and 4 each have an a) and a b): 5 + 3 * 2 = 11. Both
        // alternatives are printed whatever the flags say, so the count is the same in every row.
        QCOMPARE(c.size(), 11);
        QCOMPARE(Chosen(c), chosen);
        QCOMPARE(c[0], P + u"1.\\tab Az \\'fczletr\\'e9sz a t\\'e1rsas\\'e1g tagjaira szabadon \\'e1truh\\'e1zhat\\'f3.\\par"_s);
        QVERIFY(c[1].startsWith(u"2.\\tab "_s));
        QVERIFY(c[1].endsWith(u"megszerz\\'e9s\\'e9re\\par"_s));
        // Only a) carries the paragraph settings. The b) that follows starts straight with its
        // letter and inherits them, since RTF keeps paragraph formatting until it is reset.
        QVERIFY(c[2].startsWith(u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab"_s));
        QVERIFY(c[3].startsWith(u"\\i b)\\i0\\tab"_s));
        QCOMPARE(c[10], P + u"5.\\tab Az \\'fczletr\\'e9sz feloszt\\'e1s\\'e1hoz a taggy\\'fbl\\'e9s hozz\\'e1j\\'e1rul\\'e1sa "
                            u"sz\\'fcks\\'e9ges.\\par"_s);
        // The choice is shown by underlining, so with no flag set there may be no underline
        // control word anywhere in the chapter.
        if (chosen.isEmpty())
            QVERIFY(!c.join(QString()).contains(u"\\ul"_s));
    }

    void OfficeTransferWording()
    {
        const QStringList t = Texts(ExportChapter(
            tlotVégrehajtóiIrodaAlapítóOkirat,
            u"<ÜzletrészÁtruházás><KívülállóraÁtruházáshozBelegyezésSzükséges>true"
            u"</KívülállóraÁtruházáshozBelegyezésSzükséges></ÜzletrészÁtruházás>"_s,
            Transfer));
        // The office uses the same points as the Kft with its own words put in. value() yields an
        // empty string past the end, so a chapter that is too short fails the comparison instead
        // of going out of range.
        QCOMPARE(t.value(0), u"1.\tAz üzletrész a végrehajtói iroda tagjaira szabadon átruházható."_s);
        QVERIFY(t.value(1).contains(u"kívülálló végrehajtóra"_s));
        QVERIFY(t.value(1).contains(u"a végrehajtói irodát"_s));
        QCOMPARE(t.value(4), u"3.\tAz üzletrész kívülálló végrehajtóra történő átruházásához"_s);
        QCOMPARE(t.value(5), u"a)\ta taggyűlés (a végrehajtói iroda) beleegyezése szükséges."_s);
        QCOMPARE(t.value(6), u"b)\ta taggyűlés (a végrehajtói iroda) beleegyezése nem szükséges."_s);
    }

    void ZrtRestriction_data()
    {
        // This flag is worded in the negative: true means that no consent is needed. Left out, it
        // counts as false and the wording that requires consent is chosen, unlike the Kft's flags,
        // which leave the choice open when unset.
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("free");
        QTest::addColumn<QStringList>("reasons");
        // The model holds one reason item even when none is given: it is written empty.
        const QStringList none = {u"\\i a)\\i0\\tab \\par"_s};
        QTest::newRow("nothing") << QString() << false << none;
        QTest::newRow("free") << u"<KívülállóraÁtruházáshozBelegyezésNemSzükséges>true"
                                 u"</KívülállóraÁtruházáshozBelegyezésNemSzükséges>"_s
                              << true << none;
        QTest::newRow("reasons") << u"<MegtagadásOka>Versenytárs</MegtagadásOka><MegtagadásOka>Külföldi</MegtagadásOka>"_s
                                 << false << QStringList{u"\\i a)\\i0\\tab Versenyt\\'e1rs\\par"_s,
                                                         u"\\i b)\\i0\\tab K\\'fclf\\'f6ldi\\par"_s};
    }
    void ZrtRestriction()
    {
        QFETCH(QString, inner);
        QFETCH(bool, free);
        QFETCH(QStringList, reasons);
        const QStringList c = ExportChapter(tlotZrtAlapszabály,
                                            u"<RészvényÁtruházás>"_s + inner + u"</RészvényÁtruházás>"_s, Restriction);
        const QStringList chosen = Chosen(c);
        // Exactly one alternative is chosen in every row, including the one without data. The
        // check must come before chosen[0] is read.
        QCOMPARE(chosen.size(), 1);
        // Compared with the flag in both directions: the free wording has to be chosen when free
        // is true and must not be when it is false.
        QCOMPARE(chosen[0] == u"a részvénytársaság beleegyezésére nincs szükség."_s, free);
        if (!free)
            QVERIFY(chosen[0].startsWith(u"a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről"_s));
        QCOMPARE(c.value(3), P + u"2.\\tab A t\\'e1rsas\\'e1gi beleegyez\\'e9s megtagad\\'e1s\\'e1nak oka(i):\\par"_s);
        QCOMPARE(c.value(4), u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj"_s);
        // The reasons start at index 5, after point 2 and the settings line of the list. Comparing
        // everything up to the end also proves that nothing follows the last reason.
        QCOMPARE(c.mid(5), reasons);
    }

    void FixedTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("heading");
        // Only the opening words of each paragraph are held here, and the number of openings is
        // also the expected number of paragraphs. The office rows repeat the Kft's texts with
        // "végrehajtói iroda" in place of "társaság".
        QTest::addColumn<QStringList>("openings");
        QTest::newRow("Bt liability")
            << int(tlotBtTársaságiSzerződés) << u"VI. A tagok felelőssége"_s
            << QStringList{u"1.\tA beltag a társaság vagyonával nem fedezett hitelezői követelések"_s,
                           u"2.\tA kültag csak a társasági szerződésben vállalt vagyoni betét"_s,
                           u"3.\tHa a társaság beltagja kültaggá válik,"_s, u"4.\tHa a társaságnak nem marad beltagja,"_s,
                           u"5.\tHa valamennyi beltag vagy valamennyi kültag tagsági jogviszonya megszűnik,"_s};
        QTest::newRow("Kkt liability") << int(tlotKKTTársaságiSzerződés) << u"V. A tagok felelőssége"_s
                                       << QStringList{u"A tagok a társaság vagyonával nem fedezett hitelezői követelések"_s};
        // The heading is the same one that gives numbered sub-points for a Kft with several
        // members; for the single-member type it must yield one unnumbered paragraph.
        QTest::newRow("single-member Kft share")
            << int(tlotEgyszemélyesKftAlapítóOkirat) << Share
            << QStringList{u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a "
                           u"társaság bejegyzésével keletkezik."_s};
        QTest::newRow("single-member office share")
            << int(tlotEszVégrehajtóiIrodaAlapítóOkirat) << Share
            << QStringList{u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a "
                           u"végrehajtói iroda bejegyzésével keletkezik."_s};
        QTest::newRow("single-member Kft operation")
            << int(tlotEgyszemélyesKftAlapítóOkirat) << u"IX. Az egyszemélyes társaság működése"_s
            << QStringList{u"1.\tAz egyszemélyes társaság a saját üzletrészét nem szerezheti meg."_s,
                           u"2.\tHa az egyszemélyes társaság az üzletrész felosztása vagy a törzstőke felemelése folytán"_s};
        QTest::newRow("single-member office operation")
            << int(tlotEszVégrehajtóiIrodaAlapítóOkirat) << u"IX. Az iroda működése"_s
            << QStringList{u"1.\tAz egyszemélyes végrehajtói iroda a saját üzletrészét nem szerezheti meg."_s,
                           u"2.\tHa az egyszemélyes végrehajtói iroda az üzletrész felosztása vagy a törzstőke "
                           u"felemelése folytán"_s};
        QTest::newRow("single-member Kft decision")
            << int(tlotEgyszemélyesKftAlapítóOkirat) << u"XI. Az alapítói határozat"_s
            << QStringList{u"1.\tA taggyűlés hatáskörébe tartozó kérdésekben a tag írásban határoz"_s,
                           u"2.\tA legfőbb szerv hatáskörét a tag gyakorolja."_s};
        QTest::newRow("single-member Kft dissolution")
            << int(tlotEgyszemélyesKftAlapítóOkirat) << u"XVII. A társaság megszűnése"_s
            << QStringList{u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után"_s};
    }
    void FixedTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, heading);
        QFETCH(QStringList, openings);
        const QStringList t = Texts(ExportChapter(TLOType(type), QString(), heading));
        // The sizes are compared first so that openings[i] stays in range in the loop. An
        // additional or a lost paragraph fails here even if the openings still match.
        QCOMPARE(t.size(), openings.size());
        for (qsizetype i = 0; i < t.size(); ++i)
            QVERIFY2(t[i].startsWith(openings[i]), qPrintable(t[i]));
    }

    void SingleMemberDissolutionEnds()
    {
        // FixedTexts sees only how this paragraph starts. Its ending names the founder as the one
        // entitled to what remains, so it is checked separately.
        const QStringList t = Texts(ExportChapter(tlotEgyszemélyesKftAlapítóOkirat, QString(), u"XVII. A társaság megszűnése"_s));
        QVERIFY(t.value(0).endsWith(u"az alapítót illeti meg."_s));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// below; without it the meta-object would be undefined at link time.
QTEST_MAIN(TestULORtfTypeSpecific)
#include "tst_ULORtfTypeSpecific.moc"
