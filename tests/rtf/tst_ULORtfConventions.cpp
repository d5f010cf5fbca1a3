/*
 * Compares the RTF building helpers with literal RTF text, from paragraph openings through whole
 * lines to a template filler. The line functions take an opening, append the escaped text, mark up
 * a filled value or a chosen alternative and close with \par. The last test sets elements of a new
 * founding document and checks the texts made from them. Those texts travel as TLoValue, whose
 * Filled flag tells a given value from a missing one.
 */
#include "FoundingTestFiles.h"
#include "ModelSupport.h"
#include "founding/FoundingFiles.h"
#include "rtf/ULORtfConventions.h"

#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::rtf;

class TestULORtfConventions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    void Openings_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("rtf");
        // The blank at the end matters: in RTF it closes the control word and is not printed. An
        // opening without it, such as the centred one, needs a blank or another control word next,
        // or the text would run into its name.
        QTest::newRow("plain") << lo::Plain() << u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_qs;
        QTest::newRow("centred") << lo::Centred() << u"\\pard\\widctlpar\\sl405\\slmult0\\qc"_qs;
        QTest::newRow("indented") << lo::Indented() << u"\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj "_qs;
        QTest::newRow("lettered list") << lo::LetteredList() << u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj"_qs;
        // The first line starts at \li plus \fi, here 360 - 360 = 0, so the number stands at the
        // margin and the tab leads to the text. The units are twips, twentieths of a point.
        QTest::newRow("P(1)") << lo::P(1) << u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab "_qs;
        QTest::newRow("P(12)") << lo::P(u"12") << u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 12.\\tab "_qs;
        // There is no \pard in this text, so in RTF the new paragraph keeps the settings of the
        // one before it.
        QTest::newRow("C(2)") << lo::C(2) << u"2.\\tab "_qs;
        QTest::newRow("L(a)") << lo::L(u"a") << u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab "_qs;
        QTest::newRow("CL(b)") << lo::CL(u"b") << u"\\i b)\\i0\\tab "_qs;
        // Ends without a blank because the start of a choice may follow, which begins with a
        // control word. The Choice test covers both continuations.
        QTest::newRow("LC(a)") << lo::LC(u"a") << u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab"_qs;
        QTest::newRow("CLC(b)") << lo::CLC(u"b") << u"\\i b)\\i0\\tab"_qs;
        QTest::newRow("M(c)") << lo::M(u"c") << u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i c)\\i0\\tab "_qs;
        // The deeper levels work out the same way: -480 + 1200 starts the first line at 720, and
        // -520 + 880 below starts it at 360.
        QTest::newRow("LL(aa)") << lo::LL(u"aa") << u"\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i aa)\\i0\\tab"_qs;
        QTest::newRow("CLL(ab)") << lo::CLL(u"ab") << u"\\i ab)\\i0\\tab"_qs;
        QTest::newRow("D(3.1)") << lo::D(u"3.1") << u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab"_qs;
    }
    void Openings()
    {
        QFETCH(QString, opening);
        QFETCH(QString, rtf);
        QCOMPARE(opening, rtf);
    }

    void Lines()
    {
        // Letters outside ASCII become one-byte hex escapes. The byte for ő is f5 as in code page
        // 1250, where á is e1.
        QCOMPARE(LoTextLine(lo::C(2), u"Fő szabály"_qs), u"2.\\tab F\\'f5 szab\\'e1ly\\par"_qs);
        // The value goes on its own line within the same paragraph, through \line, and its colour
        // and bold are switched off in the reverse order of switching on.
        QCOMPARE(LoValueLine(lo::P(1), u"A társaság cégneve"_qs, LoGivenValue(u"Alfa Kft."_qs)),
                 u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab A t\\'e1rsas\\'e1g c\\'e9gneve"
                 u"\\line\\b\\cf1 Alfa Kft.\\cf0\\b0\\par"_qs);
        // A missing value leaves the label alone.
        QCOMPARE(LoValueLine(lo::C(2), u"Rövid név"_qs, TLoValue()), u"2.\\tab R\\'f6vid n\\'e9v\\par"_qs);
        // Braces open and close groups in RTF, so a typed brace has to be escaped or it would
        // upset the structure of the document.
        QCOMPARE(LoValueMark(u"{x}"_qs), u"\\b\\cf1 \\{x\\}\\cf0\\b0"_qs);
    }

    void Choice()
    {
        // A chosen alternative is underlined, bold and coloured, and its control words follow \tab
        // directly. In the unchosen one below a single blank takes their place to end \tab.
        QCOMPARE(LoChoiceLine(lo::LC(u"a"), u"határozatlan időre"_qs, true),
                 u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab\\ul\\b\\cf1 hat\\'e1rozatlan "
                 u"id\\'f5re\\cf0\\b0\\ul0\\par"_qs);
        QCOMPARE(LoChoiceLine(lo::CLC(u"b"), u"határozott időre"_qs, false),
                 u"\\i b)\\i0\\tab hat\\'e1rozott id\\'f5re\\par"_qs);
        // For an alternative not chosen both marks are empty texts, so they can fill template
        // slots without leaving a trace.
        QCOMPARE(LoChoiceStart(false), QString());
        QCOMPARE(LoChoiceEnd(false), QString());
    }

    void Filler_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("filled");
        // The slots are filled from left to right, each by the next argument, with nothing added
        // around it.
        QTest::newRow("choice slots") << u"1.\\tab%s text%s\\par"_qs << QStringList{u"\\ul\\b\\cf1"_qs, u"\\cf0\\b0\\ul0"_qs}
                                      << u"1.\\tab\\ul\\b\\cf1 text\\cf0\\b0\\ul0\\par"_qs;
        QTest::newRow("empty slots") << u"%s x%s"_qs << QStringList{QString(), QString()} << u" x"_qs;
        // What a user typed into a name is never read as a slot.
        QTest::newRow("slot in an argument") << u"Név: %s, %s."_qs << QStringList{u"A %s B"_qs, u"C"_qs}
                                             << u"Név: A %s B, C."_qs;
        QTest::newRow("numbered marker in an argument") << u"%s és %s"_qs << QStringList{u"%1"_qs, u"%2%"_qs}
                                                        << u"%1 és %2%"_qs;
        // A doubled percent sign gives one, while a percent sign followed by anything but s or
        // another percent sign stays as it is: the one after 10 is kept and the %s behind it is
        // filled.
        QTest::newRow("percent sign") << u"50%% és 10% %s"_qs << QStringList{u"x"_qs} << u"50% és 10% x"_qs;
        // Slots left without an argument vanish: the 1 fills the first of three and the rest of
        // the text closes up to "a1bc".
        QTest::newRow("missing argument") << u"a%sb%sc"_qs << QStringList{u"1"_qs} << u"a1bc"_qs;
        // A percent sign at the very end has no next character to look at and is kept.
        QTest::newRow("trailing percent") << u"a%"_qs << QStringList() << u"a%"_qs;
    }
    void Filler()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, args);
        QFETCH(QString, filled);
        QString result;
        // The arguments are passed as a braced list, whose length is fixed when the code is
        // compiled, so each count needs a call of its own. A row with more than two arguments
        // would have only its first two passed on.
        switch (args.size()) {
        case 0: result = FillLoTemplate(pattern, {}); break;
        case 1: result = FillLoTemplate(pattern, {args[0]}); break;
        default: result = FillLoTemplate(pattern, {args[0], args[1]}); break;
        }
        QCOMPARE(result, filled);
    }

    // The value texts by kind, each filled only when its element reports Changed.
    void ValueKinds()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TKftTársaságiSzerződés *kft = file->LétesítőOkirat->KftTársaságiSzerződés;
        // A new document already has one member in its list. The cast is checked before use, as a
        // null result would crash the lines below.
        auto *member = dynamic_cast<TKFTTag *>(kft->Tagok->Tag->Items(0));
        QVERIFY(member);
        const QString nbsp(QChar(0x00a0));

        QVERIFY(!LoMoneyValue(kft->TörzsTőke->Összeg).Filled);
        // The digits are grouped in threes from the right with no-break spaces, which keep the
        // number on one line: 3000000 becomes 3 000 000. An ordinary blank stands before the
        // currency.
        test::Set(kft->TörzsTőke->Összeg->Számmal, u"3000000"_qs);
        test::Set(kft->TörzsTőke->Összeg->Pénznem, u"HUF"_qs);
        const TLoValue money = LoMoneyValue(kft->TörzsTőke->Összeg);
        QVERIFY(money.Filled);
        QCOMPARE(money.Text, u"3"_qs + nbsp + u"000"_qs + nbsp + u"000 HUF"_qs);

        QVERIFY(!LoPercentValue(member->Üzletrész->ÜzletrészMértéke).Filled);
        // The element stores a decimal point, the text shows a decimal comma: 12.5 becomes 12,5%.
        test::Set(member->Üzletrész->ÜzletrészMértéke, u"12.5"_qs);
        QCOMPARE(LoPercentValue(member->Üzletrész->ÜzletrészMértéke).Text, u"12,5%"_qs);

        QVERIFY(!LoDateValue(kft->Kelt->Dátum).Filled);
        // The date is stored as year-month-day and shown with a full stop after each part, the
        // parts being held together by no-break spaces.
        test::Set(kft->Kelt->Dátum, u"2026-02-27"_qs);
        QCOMPARE(LoDateValue(kft->Kelt->Dátum).Text, u"2026."_qs + nbsp + u"02."_qs + nbsp + u"27."_qs);

        TTermészetesSzemély *person = member->SzemélyAdatok->TermészetesSzemély;
        QVERIFY(!LoTextValue(person->Név).Filled);
        test::Set(person->Név, u"Kiss Péter"_qs);
        QCOMPARE(LoTextValue(person->Név).Text, u"Kiss Péter"_qs);

        QVERIFY(!LoAddressValue(person->Lakcím).Filled);
        // Only postcode and town are set. The parts still empty must leave no stray blanks or
        // commas behind.
        test::Set(person->Lakcím->TagoltCím->Irsz, u"6720"_qs);
        test::Set(person->Lakcím->TagoltCím->Hely, u"Szeged"_qs);
        const TLoValue address = LoAddressValue(person->Lakcím);
        QVERIFY(address.Filled);
        QCOMPARE(address.Text, u"6720 Szeged"_qs);

        TCégmutató *firm = member->SzemélyAdatok->Cégmutató;
        QVERIFY(!LoRegistrationNumber(firm).Filled);
        test::Set(firm->Cégjegyzékszám, u"0110123456"_qs);
        QCOMPARE(LoRegistrationNumber(firm).Text, u"0110123456"_qs);
        // With both numbers present the NyilvántartásiSzám is taken before the Cégjegyzékszám, so
        // the text changes from 0110123456 to 987.
        test::Set(firm->NyilvántartásiSzám, u"987"_qs);
        QCOMPARE(LoRegistrationNumber(firm).Text, u"987"_qs);

        // A null element and an empty text both count as not filled, so a caller may pass an
        // element that does not exist.
        QVERIFY(!LoTextValue(nullptr).Filled);
        QVERIFY(!LoMoneyValue(nullptr).Filled);
        QVERIFY(!LoGivenValue(QString()).Filled);
    }
};

QTEST_MAIN(TestULORtfConventions)
#include "tst_ULORtfConventions.moc"
