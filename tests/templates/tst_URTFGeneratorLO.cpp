/*
 * Builds small founding documents as XML strings, opens them as typed trees with
 * OpenFoundingInner, and checks the RTF generated from them. The string helpers nest: addresses go
 * into persons, persons and deposits into members, and members into a whole Kft body. Wording is
 * checked on PlainText, which reads the RTF back and drops the formatting, while escapes, unfilled
 * placeholders and bold type are checked on the RTF or its runs. The program version and the clock
 * are fixed once for all slots. Each slot opens its own files, and the manager and member pointers
 * lead into those trees.
 */
#include "templates/URTFGeneratorLO.h"

#include "FoundingTestFiles.h"
#include "RtfReader.h"

#include "core/model/VerString.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "templates/URTFGeneratorTV.h"

#include <QTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::templates;
using namespace Qt::StringLiterals;

namespace {

const QString Nbsp = QString(QChar(0xa0));

// The parts are fixed except the town and country, so the town shows which address a document
// used: Szeged for a natural person, Győr for a company's seat, Pécs for its representative. The
// country element is left out when empty.
QString Address(const QString &Town, const QString &Country = QString())
{
    return u"<tc:TagoltCím>"_s + (Country.isEmpty() ? QString() : u"<tc:Ország>"_s + Country + u"</tc:Ország>"_s) +
           u"<tc:Irsz>6720</tc:Irsz><tc:Hely>"_s + Town +
           u"</tc:Hely><tc:Ker>IV</tc:Ker><tc:Terület>Fő</tc:Terület><tc:Jelleg>utca</tc:Jelleg><tc:Hsz>1.</tc:Hsz>"
           u"<tc:Lépcsőház>B</tc:Lépcsőház><tc:Szint>2</tc:Szint><tc:Ajtó>3</tc:Ajtó></tc:TagoltCím>"_s;
}

QString Natural(const QString &Name)
{
    return u"<TermészetesSzemély><Név>"_s + Name + u"</Név><Lakcím>"_s + Address(u"Szeged"_s) +
           u"</Lakcím></TermészetesSzemély>"_s;
}

QString Firm(const QString &Name, const QString &Representative = u"Kiss Péter"_s)
{
    return u"<Cégmutató><Elnevezés>"_s + Name + u"</Elnevezés><Székhely>"_s + Address(u"Győr"_s) +
           u"</Székhely><KépviseletreJogosult><Név>"_s + Representative + u"</Név><Lakcím>"_s + Address(u"Pécs"_s) +
           u"</Lakcím></KépviseletreJogosult></Cégmutató>"_s;
}

// Words does not follow Amount: it stays "egymillió" unless given, so a test can tell that the
// generator copies the words from the deed and does not work them out. The four-argument arg()
// fills all markers in one pass, both %1 included, so a "%" in a value is not expanded again.
QString Money(const QString &Element, const QString &Amount, const QString &Words = u"egymillió"_s,
              const QString &Currency = u"HUF"_s)
{
    return u"<%1><Számmal>%2</Számmal><Betűvel>%3</Betűvel><pn:Pénznem>%4</pn:Pénznem></%1>"_s.arg(Element, Amount,
                                                                                                       Words, Currency);
}

// A Kft member: person parts, deposit inner elements, share, votes.
QString Member(const QString &Person, const QString &Deposit, const QString &Share = QString(),
               const QString &Votes = u"1"_s)
{
    // Without a share the whole Üzletrész element is absent, not merely empty. Person may hold a
    // natural person, a company, both one after the other, or nothing; the tests use all four.
    return u"<Tag><SzemélyAdatok>"_s + Person + u"</SzemélyAdatok><TörzsBetét>"_s + Deposit + u"</TörzsBetét>"_s +
           (Share.isEmpty() ? QString() : u"<Üzletrész><ÜzletrészMértéke>"_s + Share + u"</ÜzletrészMértéke></Üzletrész>"_s) +
           u"<Szavazat><SzavazatSzám>"_s + Votes + u"</SzavazatSzám></Szavazat></Tag>"_s;
}

// Place is a code from the form, such as PénzforgalmiSzámla or HáziPénztár, which the deposit
// statement turns into words.
QString Cash(const QString &Amount, const QString &Place)
{
    return u"<PénzbeliVagyoniBetét>"_s + Money(u"Összeg"_s, Amount) + u"<BefizetésHelye>"_s + Place +
           u"</BefizetésHelye></PénzbeliVagyoniBetét>"_s;
}

QString InKind(const QString &What, const QString &Value)
{
    return u"<NemPénzbeliVagyoniHozzájárulás><Megnevezés>"_s + What + u"</Megnevezés>"_s + Money(u"Érték"_s, Value) +
           u"</NemPénzbeliVagyoniHozzájárulás>"_s;
}

// Tail lands between the capital and the management, the place for optional chapters such as
// additional payments and share transfer. With empty Members the text holds exactly
// "<Tagok></Tagok>", which the one-member tests replace by a founder; if that spelling changes
// here, their replace() finds nothing.
QString Kft(const QString &Members, const QString &Tail = QString(), const QString &Managers = Natural(u"Vezető Vera"_s))
{
    return u"<ÁltalánosAdatok><Cégnév>Alfa Kereskedelmi Kft.</Cégnév><Székhely>"_s + Address(u"Szeged"_s) +
           u"</Székhely><CégRövidNeve>Alfa Kft.</CégRövidNeve></ÁltalánosAdatok><Tagok>"_s + Members +
           u"</Tagok><TevékenységiKörök><Főtevékenység>Egyéb kiskereskedelem</Főtevékenység></TevékenységiKörök>"
           u"<Törzstőke>"_s + Money(u"Összeg"_s, u"3000000"_s, u"hárommillió"_s) + u"</Törzstőke>"_s + Tail +
           u"<ÜgyvezetésKépviselet><Ügyvezető>"_s + Managers +
           u"</Ügyvezető></ÜgyvezetésKépviselet><Kelt><Hely>Budapest</Hely><Dátum>2024-03-05</Dátum></Kelt>"_s;
}

// The document's paragraphs, blanks collapsed, joined by line ends.
QString PlainText(const QString &Rtf)
{
    QStringList out;
    for (const QString &t : test::ReadRtf(Rtf.toLatin1()).Texts())
        out.append(test::CollapseBlanks(t));
    return out.join(u'\n');
}

// Serves both kinds of Kft deed. The file must hold one of the two, because the second pointer is
// used without a check. The result points into the tree of F, so F has to outlive it.
const TKFTÜgyvezető *Manager(const TFoundingFile &F, int Index = 0)
{
    const TKFTÜgyvezetés *m = F.LétesítőOkirat->KftTársaságiSzerződés
                                  ? F.LétesítőOkirat->KftTársaságiSzerződés->ÜgyvezetésKépviselet
                                  : F.LétesítőOkirat->ESzKftAlapítóOkirat->ÜgyvezetésKépviselet;
    return dynamic_cast<const TKFTÜgyvezető *>((*m->Ügyvezető)[Index]);
}

// Index counts from 0 in deed order. Works only for a deed with several members; a one-member deed
// keeps its founder elsewhere.
const TKFTTag *KftMember(const TFoundingFile &F, int Index)
{
    return dynamic_cast<const TKFTTag *>((*F.LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag)[Index]);
}

} // namespace

class tst_URTFGeneratorLO : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
        // A day that differs from the 2024-03-05 in the deeds, so a date taken from the clock
        // cannot pass for the date of signing.
        SetTemplateClock([] { return QDate(2026, 12, 24); });
    }
    void cleanupTestCase()
    {
        // The clock is set for the whole program, so the fixed day must not stay behind after this
        // class.
        SetTemplateClock(nullptr);
        test::ShutDownFoundingTest();
    }

    void readers()
    {
        QCOMPARE(LoFoundingDateText(u"2024-03-05"_s), u"2024.03.05"_s);
        // A deed without a date falls back to the template clock, fixed in initTestCase().
        QCOMPARE(LoFoundingDateText(QString()), u"2026.12.24"_s);
        auto file = test::OpenFoundingInner(tlotKftTársaságiSzerződés,
                                            Kft(Member(Natural(u"Kiss Anna"_s) + Firm(u"Béta Zrt."_s), QString()) +
                                                Member(Firm(u"Gamma Bt."_s), QString())));
        const TKFTTag *both = KftMember(*file, 0);
        // When a member has both kinds of person data, the natural person's name is taken; a
        // company's name is used only when it stands alone.
        QCOMPARE(LoPersonName(both->SzemélyAdatok), u"Kiss Anna"_s);
        QCOMPARE(LoPersonName(KftMember(*file, 1)->SzemélyAdatok), u"Gamma Bt."_s);
        // No staircase or district in the one-line address; the country first.
        QCOMPARE(FormatLoAddressLine(both->SzemélyAdatok->Cégmutató->Székhely), u"6720 Győr Fő utca 1. 2 3"_s);
        const TProcurator p = ReadLoOfficerAsProcurator(Manager(*file));
        QCOMPARE(p.Name, u"Vezető Vera"_s);
        // The procurator record keeps the staircase that the one-line address leaves out, so the
        // two readings of an address are not interchangeable.
        QCOMPARE(p.Address.Staircase, u"B"_s);
        // The XML has no mother's name. It stays empty here and is printed as a dotted line in the
        // documents.
        QVERIFY(p.MothersName.isEmpty());
    }

    void minutes()
    {
        auto file = test::OpenFoundingInner(
            tlotKftTársaságiSzerződés,
            Kft(Member(Natural(u"Kiss Anna"_s), Money(u"Összeg"_s, u"3000000"_s), u"50"_s) +
                Member(Firm(u"Béta Zrt."_s), Money(u"Összeg"_s, u"100000.5"_s))));
        // The member passed third is the one named as chair of the meeting, here Kiss Anna.
        const QString rtf = GenerateKftFoundingMinutes(file->LétesítőOkirat->KftTársaságiSzerződés, Manager(*file),
                                                       KftMember(*file, 0), TLawyer{});
        QVERIFY(test::ReadRtf(rtf.toLatin1()).Balanced);
        // Looked up in the RTF itself to see that digit groups are parted by no-break spaces,
        // written \'a0, which keep an amount on one line.
        QVERIFY(rtf.contains(u"50%-os \\'fczletr\\'e9sszel, 3\\'a0000\\'a0000 Ft t\\'f6rzsbet\\'e9ttel"_s));
        const QString text = PlainText(rtf);
        QVERIFY2(text.contains(u"Jelen vannak: Kiss Anna\nBéta Zrt."_s), qPrintable(text));
        // The decimal point of the XML becomes a comma. This member has no share element, so the
        // amount follows the name directly, with no percentage phrase.
        QVERIFY(text.contains(u"Béta Zrt. 100 000,5 Ft törzsbetéttel"_s));
        QVERIFY(text.contains(u"levezető elnökének Kiss Anna tagot"_s));
        QVERIFY(text.contains(u"Név: Kiss Anna"_s) && text.contains(u"Név: Béta Zrt."_s));
        // Missing personal data leaves 56 dots to be filled in by hand.
        QVERIFY(text.contains(u"anyja neve: " + QString(56, u'.')));
        // The place and day come from the deed's Kelt element, not from the seat in Szeged or the
        // clock.
        QVERIFY(text.contains(u"Kelt: Budapest, 2024.03.05"_s));

        // A one-member deed: the empty member list is swapped for a founder, and the file is
        // opened under the matching deed type, so that Manager() takes its second branch.
        auto single = test::OpenFoundingInner(
            tlotEgyszemélyesKftAlapítóOkirat,
            QString(Kft(QString()).replace(u"<Tagok></Tagok>"_s,
                                           u"<Alapító><SzemélyAdatok>"_s + Firm(u"Delta Zrt."_s) + u"</SzemélyAdatok></Alapító>"_s)));
        const QString decision = PlainText(
            GenerateEKftFoundingDecision(single->LétesítőOkirat->ESzKftAlapítóOkirat, Manager(*single)));
        QVERIFY2(decision.contains(u"Alulírott Delta Zrt., mint a(z) Alfa Kereskedelmi Kft."_s), qPrintable(decision));
        QVERIFY(decision.contains(u"Név: Delta Zrt."_s));
    }

    void membersList()
    {
        // Each of the three flags picks one sentence of the list: pre-emption granted, no consent
        // needed for a transfer to an outsider, and no transfer by other titles than sale.
        const QString transfer = u"<ÜzletrészÁtruházás><ElővásárlásiJog>true</ElővásárlásiJog>"
                                 u"<KívülállóraÁtruházáshozBelegyezésSzükséges>false</KívülállóraÁtruházáshozBelegyezésSzükséges>"
                                 u"<EgyébJogcímenÁtruházható>false</EgyébJogcímenÁtruházható></ÜzletrészÁtruházás>"_s;
        // The presence of this element allows additional payments; the number inside only fills in
        // how often, here twice per business year.
        const QString payment = u"<Pótbefizetés><Gyakoriság><ÜzletiÉvenként>2</ÜzletiÉvenként></Gyakoriság></Pótbefizetés>"_s;
        // Three kinds of member: a natural person with share and votes, a company without a share,
        // and one with no person data at all.
        auto file = test::OpenFoundingInner(
            tlotKftTársaságiSzerződés,
            Kft(Member(Natural(u"Kiss Anna"_s), Money(u"Összeg"_s, u"1000000"_s), u"33.25"_s, u"3"_s) +
                    Member(Firm(u"Béta Zrt."_s), Money(u"Összeg"_s, u"1000000"_s)) +
                    Member(QString(), Money(u"Összeg"_s, u"1000000"_s)),
                payment + transfer));
        const QString rtf = GenerateKftMembersList(file->LétesítőOkirat->KftTársaságiSzerződés, Manager(*file), TLawyer{});
        const QString text = PlainText(rtf);
        // Numbers follow the deed order, and the member without person data still takes its own,
        // 2.3.
        for (const QString &n : {u"2.1."_s, u"2.2."_s, u"2.3."_s})
            QVERIFY2(text.contains(n + u" A tag neve:"_s), qPrintable(n));
        QVERIFY(text.contains(u"üzletrészének mértéke: 33,25%"_s));
        QVERIFY(text.contains(u"A tag neve: Béta Zrt.\nlakóhelye (székhelye): 6720 Győr"_s));
        // Two, not three: the natural person and the company get dots, while the third member
        // keeps its placeholder.
        QCOMPARE(text.count(u"anyja neve: " + QString(56, u'.')), 2);
        // The member without person data shows the gap.
        QVERIFY(rtf.contains(u"<TagNeve>"_s) && rtf.contains(u"<TagLakc\\'edme>"_s) && rtf.contains(u"<TagAnyjaNeve>"_s));
        QVERIFY(text.contains(u"elővásárlási jogosultság a fenti sorrendben illeti meg."_s));
        QVERIFY(text.contains(u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s));
        QVERIFY(text.contains(u"Adásvételen kívüli jogcímen az üzletrész nem ruházható át."_s));
        QVERIFY(text.contains(u"üzleti évenként 2 alkalommal írható elő (pótbefizetés gyakorisága)."_s));
        QVERIFY(text.contains(u"részére pótbefizetést előírhat."_s));
        QVERIFY(text.contains(u"törzstőkéje: 3 000 000 Ft, azaz hárommillió forint."_s));

        // Nothing said of additional payments: none may be required, as the founding
        // document's own chapter says.
        auto none = test::OpenFoundingInner(tlotKftTársaságiSzerződés,
                                            Kft(Member(Natural(u"Kiss Anna"_s), Money(u"Összeg"_s, u"1"_s))));
        // Without the element the sentence turns negative, and the number of times stays as three
        // dots.
        const QString noneText = PlainText(
            GenerateKftMembersList(none->LétesítőOkirat->KftTársaságiSzerződés, Manager(*none), TLawyer{}));
        QVERIFY2(noneText.contains(u"részére pótbefizetést nem írhat elő."_s), qPrintable(noneText));
        QVERIFY(noneText.contains(u"üzleti évenként ... alkalommal"_s));
    }

    void statements()
    {
        // The deposits differ on purpose: Vezető Vera gives cash and two things, the second member
        // only cash, Nagy Ödön only a thing. Vera also has the name of the managing director,
        // which decides where she signs.
        auto file = test::OpenFoundingInner(
            tlotKftTársaságiSzerződés,
            Kft(Member(Natural(u"Vezető Vera"_s), Money(u"Összeg"_s, u"1"_s) + Cash(u"500000"_s, u"PénzforgalmiSzámla"_s) +
                                                      InKind(u"Laptop"_s, u"200000"_s) + InKind(u"Asztal"_s, u"30000"_s)) +
                Member(Natural(u"Kiss Anna"_s) + Firm(u"Béta Zrt."_s),
                       Money(u"Összeg"_s, u"1"_s) + Cash(u"100000"_s, u"HáziPénztár"_s)) +
                Member(Natural(u"Nagy Ödön"_s), Money(u"Összeg"_s, u"1"_s) + InKind(u"Autó"_s, u"1500000"_s))));
        const TKftTársaságiSzerződés *kft = file->LétesítőOkirat->KftTársaságiSzerződés;
        const QString deposit = PlainText(GenerateKftDepositStatement(kft, Manager(*file), TLawyer{}));
        // The amount in words is copied from the deed, so 500 000 stands beside the "egymillió"
        // that Money() puts there by default.
        QVERIFY2(deposit.contains(u"Vezető Vera tag befizetett a társaság pénzforgalmi számlájára 500 000 Ft azaz egymillió "
                                  u"forint összeget."_s),
                 qPrintable(deposit));
        // The deposit statement names the natural person of a member that has both kinds of data,
        // whereas the apport statement below accepts it as the company.
        QVERIFY(deposit.contains(u"Kiss Anna tag befizetett a társaság házipénztárába 100 000 Ft"_s));
        // A member without a cash deposit gets no sentence.
        QVERIFY(!deposit.contains(u"Nagy Ödön"_s));
        // The lawyer is empty, so the number after KASZ is a line of 30 dots.
        QCOMPARE(deposit.count(u"KASZ: " + QString(30, u'.')), 1);

        const QString apportRtf = GenerateKftApportStatement(kft, Manager(*file), TLawyer{});
        const test::TRtfDocument apport = test::ReadRtf(apportRtf.toLatin1());
        QVERIFY(apport.Balanced);
        const QString text = PlainText(apportRtf);
        // The things form one list across members: a semicolon follows Laptop and Asztal, and the
        // full stop comes only after Autó, the last item of the last contributor.
        QVERIFY2(text.contains(u"Laptop megnevezésű nem pénzbeli vagyoni hozzájárulását 200 000 Ft értékben;"_s), qPrintable(text));
        QVERIFY(text.contains(u"Asztal megnevezésű nem pénzbeli vagyoni hozzájárulását 30 000 Ft értékben;"_s));
        QVERIFY(text.contains(u"Autó megnevezésű nem pénzbeli vagyoni hozzájárulását 1 500 000 Ft értékben."_s));
        // PlainText loses the formatting, so bold type is gathered from the runs. They are trimmed
        // because a run may carry the blanks around a name.
        QStringList bold;
        for (const test::TRtfParagraph &p : apport.Paragraphs)
            for (const test::TRtfRun &r : p.Runs)
                if (r.Bold)
                    bold << r.Text.trimmed();
        QVERIFY(bold.contains(u"Vezető Vera"_s) && bold.contains(u"Nagy Ödön"_s));
        // The member that is both is accepted as the company, through its representative.
        QVERIFY(text.contains(u"Béta Zrt. 6720 Győr Fő utca 1. 2 3 szám alatti tag képviseletében Kiss Péter 6720 Pécs"_s));
        // The managing director signs above; the other two below.
        const QString signatures = text.mid(text.lastIndexOf(u"A tagok aláírása:"_s));
        // The member and the manager are separate nodes holding the same person, so the generator
        // has to match them by their data, not by pointer.
        QVERIFY(!signatures.contains(u"Vezető Vera"_s));
        QVERIFY(signatures.contains(u"Kiss Anna"_s) && signatures.contains(u"Nagy Ödön"_s));

        auto single = test::OpenFoundingInner(
            tlotEgyszemélyesKftAlapítóOkirat,
            QString(Kft(QString()).replace(u"<Tagok></Tagok>"_s, u"<Alapító><SzemélyAdatok>"_s + Natural(u"Kiss Anna"_s) +
                                                                     u"</SzemélyAdatok><TörzsBetét>"_s +
                                                                     Money(u"Összeg"_s, u"1"_s) + Cash(u"5"_s, u"HáziPénztár"_s) +
                                                                     u"</TörzsBetét></Alapító>"_s)));
        const QString eDeposit = PlainText(
            GenerateEKftDepositStatement(single->LétesítőOkirat->ESzKftAlapítóOkirat, Manager(*single), TLawyer{}));
        // The founder does have a cash deposit of 5, but the one-member statement speaks of the
        // founder's contribution in its own wording and lists no payments by member.
        QVERIFY(!eDeposit.contains(u"befizetett"_s));
        QVERIFY(eDeposit.contains(u"alapítója a pénzbeli vagyoni hozzájárulását"_s));
    }

    void powerOfAttorney()
    {
        auto file = test::OpenFoundingInner(tlotKftTársaságiSzerződés, Kft(Member(Natural(u"Kiss Anna"_s), QString())));
        const TTermészetesSzemély *signatory = KftMember(*file, 0)->SzemélyAdatok->TermészetesSzemély;
        TLawyer lawyer;
        lawyer.Name = u"Dr. Jogász Judit"_s;
        const QString text = PlainText(GenerateLoPowerOfAttorney(file->LétesítőOkirat, signatory, lawyer));
        QVERIFY2(text.contains(u"Alfa Kereskedelmi Kft. (rövidített cégneve: Alfa Kft.)"_s), qPrintable(text));
        QCOMPARE(text.count(u"Kelt: Budapest, 2024.03.05"_s), 2); // the place of signing, not the seat
        // Only the lawyer's name is set, so the number is dotted in both places where it is asked
        // for.
        QCOMPARE(text.count(u"KASZ: " + QString(30, u'.')), 2);
        // A deed that is not a Kft's gives an empty text, not an exception, so the caller has to
        // check for it.
        auto zrt = test::OpenFoundingInner(tlotZrtAlapszabály, QString());
        QVERIFY(GenerateLoPowerOfAttorney(zrt->LétesítőOkirat, nullptr, lawyer).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_URTFGeneratorLO)
#include "tst_URTFGeneratorLO.moc"
