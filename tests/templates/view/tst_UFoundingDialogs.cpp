// The dialogs of a company's founding documents: whom each list offers from a model
// contract or a founding document, when the dialog is skipped, what keys and buttons do,
// and who ends up in the document.

#include "FoundingTestFiles.h"
#include "TemplateViewFixture.h"

#include "contract/SZMFiles.h"
#include "core/codelists/Utv4CodeLists.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/view/Utv4Apport_Kft.h"
#include "templates/view/Utv4FoundingDecisions_Bt.h"
#include "templates/view/Utv4FoundingDecisions_Kft.h"
#include "templates/view/Utv4FoundingDecisions_Kkt.h"
#include "templates/view/Utv4FoundingWarrant.h"
#include "templates/view/Utv4MembersList_Kft.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tv;
using namespace tv::templates;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Name goes in unescaped, so it must hold no markup characters. Inside this unnamed namespace a
// call to Person(n) finds this function and not the one from RequestBuilder.h, because lookup
// stops at the nearest scope that has the name.
QString Person(const QString &Name)
{
    return u"<Alrovat><TermészetesSzemély><Személymutató><Név>"_s + Name +
           u"</Név></Személymutató></TermészetesSzemély></Alrovat>"_s;
}

// A model contract of the type with the member sections given (section name, names),
// written into Dir and opened as the program opens one.
std::unique_ptr<contract::TSZMFile> Contract(const QTemporaryDir &Dir, TtvSZMType Type,
                                            const QList<std::pair<QString, QStringList>> &Sections,
                                            const QString &Votes = u"minden tagnak azonos mértékű szavazata van."_s)
{
    // The new contract serves only as a source of text: the sections are patched into its
    // serialised form as a string, not through the document's nodes.
    IXMLDocument doc = IXMLDocument::LoadFromXML(contract::NewSZMFile(Type)->Document->XMLDocument().XML());
    QString inner;
    // Sections and names keep the order given, and an empty name still makes a member, one with an
    // empty Név.
    for (const auto &[section, names] : Sections) {
        inner += u'<' + section + u'>';
        for (const QString &n : names)
            inner += Person(n);
        inner += u"</"_s + section + u'>';
    }
    QString xml = doc.XML();
    // The search text leaves out the closing bracket, so an opening tag with attributes is found
    // too.
    const qsizetype from = xml.indexOf(u"<CégformátólFüggőAdatok"_s);
    const qsizetype to = xml.indexOf(u"</CégformátólFüggőAdatok>"_s);
    const QString dependent = u"<CégformátólFüggőAdatok>"_s + inner +
                              u"<TagokGyűlése><SzavazatMegosztása><Érték>"_s + Votes +
                              u"</Érték></SzavazatMegosztása></TagokGyűlése></CégformátólFüggőAdatok>"_s;
    // The old block is replaced up to and including its closing tag. std::size counts the
    // literal's terminating null, hence the minus 1: the tag has 25 characters, so with from 100
    // and to 300 the length is 300 + 26 - 1 - 100 = 225. A contract without the block gets it just
    // before the end of SzerződésMinta.
    if (from >= 0 && to > from)
        xml.replace(from, to + qsizetype(std::size(u"</CégformátólFüggőAdatok>")) - 1 - from, dependent);
    else
        xml.replace(u"</SzerződésMinta>"_s, dependent + u"</SzerződésMinta>"_s);
    const QString path = Dir.filePath(u"contract.xml"_s);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0)
        return nullptr;
    // Closing flushes the buffered text, which has to be on disk before the file is read back by
    // its path.
    f.close();
    TDocumentInformation info;
    GetDocumentInformation(IXMLDocument::LoadFromFile(path), info);
    return contract::OpenSZMFile(path, info, [](IXMLDocument &) { return false; });
}

// Blank items are kept, so a comparison checks the order and the unnamed entries as well.
QStringList Items(const QComboBox *Box)
{
    QStringList items;
    for (int i = 0; i < Box->count(); ++i)
        items << Box->itemText(i);
    return items;
}

// Managing directors have an element of their own and no Alrovat around them, unlike the members
// Person() writes. Names go in unescaped here too.
QString KftManagers(const QStringList &Names)
{
    QString out;
    for (const QString &n : Names)
        out += u"<Ügyvezető><TermészetesSzemély><Név>"_s + n + u"</Név></TermészetesSzemély></Ügyvezető>"_s;
    return u"<ÜgyvezetésKépviselet>"_s + out + u"</ÜgyvezetésKépviselet>"_s;
}

} // namespace

// Each test opens a contract or founding document, hands its node to a dialog and calls
// InitForm(), after which the lists can be checked. Answers for message boxes and dialogs are set
// before the call that asks for them. The contract or document is declared before the dialogs that
// use it, so it is destroyed after them.
class tst_UFoundingDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpForDialogs();
        StartUpCodeLists();
    }
    void init()
    {
        FEnv = std::make_unique<TDialogTestEnv>();
        SetTemplateClock([] { return FixedToday; });
    }
    // Qt Test runs this after a failed test function too, so the services are unhooked before the
    // next one starts.
    void cleanup()
    {
        SetTemplateClock(nullptr);
        FEnv.reset();
    }

    // One member: both lists hold it, nothing to choose, and the minutes name it twice.
    void KktOneMemberSkips()
    {
        auto file = Contract(FContracts, tvSZMKkt, {{u"KözkeresetiTársaságTagjai"_s, {u"Kiss Anna"_s}}});
        TtvFoundingDecisions_KKT dialog;
        dialog.FSzerződésminta = file->Root;
        dialog.InitForm();
        QCOMPARE(Items(dialog.Combos[0]), QStringList{u"Kiss Anna"_s});
        QCOMPARE(Items(dialog.Combos[1]), QStringList{u"Kiss Anna"_s});
        QVERIFY(!dialog.ChoicesAvailable());
        // The contract lists no contributions: asked, and Yes goes on.
        FEnv->Messages.SetNextAnswer(idYes);
        // The path has no extension; SavedText() reads whatever single file the folder holds, so
        // the final name does not matter.
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"jegyzokonyv"_s));
        dialog.GenerateFoundingDecision();
        QCOMPARE(FEnv->Messages.Messages().size(), 1);
        QVERIFY(FEnv->Messages.Messages()[0].Text.contains(u"törzsbetétek és a tagok"_s));
        const QString text = FEnv->SavedText();
        // The saved file is RTF, where accented letters stand as windows-1250 bytes in hex: f5 is
        // ő, f6 is ö and e9 is é. On failure the last 3000 characters are printed.
        QVERIFY2(text.contains(u"levezet\\'f5 eln\\'f6k\\'e9nek Kiss Anna tagot"_s), qPrintable(text.right(3000)));
        QVERIFY(text.contains(u"n\\'e9v: \\b Kiss Anna"_s));
        QCOMPARE(FEnv->Launcher.Opened.size(), 1);
    }

    // Two members, one unnamed: one chairman, two managing directors; the dialog shows,
    // its layout as every founding dialog has it.
    void KktTwoMembersShows()
    {
        auto file = Contract(FContracts, tvSZMKkt, {{u"KözkeresetiTársaságTagjai"_s, {u"Kiss Anna"_s, QString()}}});
        TtvFoundingDecisions_KKT dialog;
        dialog.FSzerződésminta = file->Root;
        dialog.InitForm();
        // The unnamed member is left out of the first list but kept as a blank in the second,
        // which therefore offers two items.
        QCOMPARE(Items(dialog.Combos[0]), QStringList{u"Kiss Anna"_s});
        QCOMPARE(Items(dialog.Combos[1]), (QStringList{u"Kiss Anna"_s, QString()}));
        QVERIFY(dialog.ChoicesAvailable());
        QCOMPARE(dialog.size(), QSize(438, 99));
        QCOMPARE(dialog.Combos[1]->geometry(), QRect(128, 37, 300, 21));
        // Widgets are looked up by object name, and findChild gives null for a name it does not
        // find, so renaming a widget means changing the tests.
        QCOMPARE(dialog.findChild<QLabel *>(u"Label2"_s)->text(), u"Ügyvezető:"_s);
        QCOMPARE(dialog.windowTitle(), u"Tagok kiválasztása"_s);
        QVERIFY(dialog.findChild<QPushButton *>(u"Button1"_s)->isEnabled());
        QVERIFY(!dialog.Combos[0]->isEditable());
    }

    // A Bt's limited partners are never offered; one general partner skips the dialog.
    void BtOffersGeneralPartners()
    {
        // Three members in all, but only one of them a Beltag, so each list checked below has a
        // single name.
        auto file = Contract(FContracts, tvSZMBt, {{u"BetétiTársaságBeltagja"_s, {u"Bel Béla"_s}},
                                       {u"BetétiTársaságKültagja"_s, {u"Kül Kati"_s, u"Kül Károly"_s}}});
        TtvFoundingDecisions_Bt decisions;
        decisions.FSzerződésminta = file->Root;
        decisions.InitForm();
        QCOMPARE(Items(decisions.Combos[0]), QStringList{u"Bel Béla"_s});
        QCOMPARE(Items(decisions.Combos[1]), QStringList{u"Bel Béla"_s});
        QVERIFY(!decisions.ChoicesAvailable());
        TtvFoundingWarrant warrant;
        warrant.FSzerződésminta = file->Root;
        warrant.InitForm();
        QCOMPARE(Items(warrant.Combos[0]), QStringList{u"Bel Béla"_s});
        QCOMPARE(warrant.size(), QSize(438, 70));
    }

    // The duplicate-name question answered No: no save dialog, nothing written.
    void NoToAQuestionWritesNothing()
    {
        auto file = Contract(FContracts, tvSZMKkt, {{u"KözkeresetiTársaságTagjai"_s, {u"Kiss Anna"_s, u"Kiss Anna"_s}}});
        TtvFoundingDecisions_KKT dialog;
        dialog.FSzerződésminta = file->Root;
        dialog.InitForm();
        FEnv->Messages.SetNextAnswer(idNo);
        dialog.GenerateFoundingDecision();
        QCOMPARE(FEnv->Messages.Messages().size(), 1);
        // No dialog was shown at all, so the question comes before the save dialog and No ends the
        // generation there.
        QVERIFY(FEnv->Dialogs.Shown.isEmpty());
        QVERIFY(FEnv->Files().isEmpty());
    }

    // A Kft whose only member is a company: nobody to chair, OK disabled; Esc ends it.
    void KftWithoutNaturalMember()
    {
        // The adjacent literals are joined before the suffix applies, so the managers' markup is
        // appended to one complete Tagok element.
        auto file = OpenFoundingInner(
            tlotKftTársaságiSzerződés,
            u"<Tagok><Tag><SzemélyAdatok><Cégmutató><Elnevezés>Béta Zrt.</Elnevezés></Cégmutató></SzemélyAdatok></Tag>"
            u"</Tagok>"_s + KftManagers({u"Vezető Vera"_s}));
        TtvFoundingDecisions_Kft dialog;
        dialog.FLétesítőOkirat = file->LétesítőOkirat;
        dialog.InitForm();
        QVERIFY(Items(dialog.Combos[0]).isEmpty());
        QCOMPARE(Items(dialog.Combos[1]), QStringList{u"Vezető Vera"_s});
        // No list has more than one item here, yet the dialog is still wanted, because the first
        // list is empty.
        QVERIFY(dialog.ChoicesAvailable());
        QVERIFY(!dialog.findChild<QPushButton *>(u"btnOK"_s)->isEnabled());
        FEnv->Dialogs.Answer([&](QDialog &) {
            dialog.Combos[1]->setFocus();
            QTest::keyClick(dialog.Combos[1], Qt::Key_Down);
            // The key press in the second list must not enable OK while the first list has nothing
            // to choose.
            const bool stillDisabled = !dialog.findChild<QPushButton *>(u"btnOK"_s)->isEnabled();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            // QVERIFY cannot be used in a lambda that returns a value, so a wrongly enabled button
            // is reported as Accepted, which makes the comparison with mrCancel fail.
            return stillDisabled ? dialog.result() : int(QDialog::Accepted);
        });
        QCOMPARE(dialog.ShowModal(), int(mrCancel));
        QVERIFY(FEnv->Files().isEmpty());
    }

    // Two managing directors of a single-member Kft: the second, picked by keys, signs
    // the members list.
    void SecondManagerSigns()
    {
        auto file = OpenFoundingInner(
            tlotEgyszemélyesKftAlapítóOkirat,
            u"<Alapító><SzemélyAdatok><TermészetesSzemély><Név>Alapító Aladár</Név></TermészetesSzemély>"
            u"</SzemélyAdatok></Alapító>"_s + KftManagers({u"Első Ernő"_s, u"Második Mária"_s}));
        TtvMembersList_Kft dialog;
        dialog.FLétesítőOkirat = file->LétesítőOkirat;
        dialog.InitForm();
        QVERIFY(dialog.ChoicesAvailable());
        // Down moves the list from Első Ernő to Második Mária, and Return is sent to the dialog
        // itself to accept it. The lambda holds the dialog by reference and is used by the
        // ShowModal() call right below.
        FEnv->Dialogs.Answer([&](QDialog &) {
            dialog.Combos[0]->setFocus();
            QTest::keyClick(dialog.Combos[0], Qt::Key_Down);
            QTest::keyClick(&dialog, Qt::Key_Return);
            return dialog.result();
        });
        QCOMPARE(dialog.ShowModal(), int(mrOk));
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"tagjegyzek"_s));
        dialog.GenerateMembersListeKft();
        const QString text = FEnv->SavedText();
        // The expected names pass through TextToRtf so that their accents are compared in encoded
        // form. The first manager must be missing, while the founder is still listed as the
        // member.
        QVERIFY(text.contains(TextToRtf(u"Második Mária"_s)));
        QVERIFY(!text.contains(TextToRtf(u"Első Ernő"_s)));
        QVERIFY(text.contains(TextToRtf(u"Alapító Aladár"_s)));
    }

    // "Mégse" writes nothing.
    void CancelWritesNothing()
    {
        auto file = OpenFoundingInner(tlotKftTársaságiSzerződés, KftManagers({u"Egy Elek"_s, u"Kettő Kató"_s}));
        TtvApport_Kft dialog;
        dialog.FLétesítőOkirat = file->LétesítőOkirat;
        dialog.InitForm();
        FEnv->Dialogs.Answer([&](QDialog &) {
            QTest::mouseClick(dialog.findChild<QPushButton *>(u"BtnCancel"_s), Qt::LeftButton);
            return dialog.result();
        });
        QCOMPARE(dialog.ShowModal(), int(mrCancel));
        // The single dialog shown is the selection itself, so cancelling brought up no save
        // dialog. Generation is not called here: the test covers what closing the dialog does by
        // itself.
        QVERIFY(FEnv->Dialogs.Shown.size() == 1 && FEnv->Files().isEmpty());
    }

private:
    // Made anew for each test function, so recorded messages, shown dialogs and saved files start
    // out empty.
    std::unique_ptr<TDialogTestEnv> FEnv;
    // Kept apart from the environment's folder, because contract.xml there would be counted by
    // Files() and SavedFile(). It is shared by the tests, and each Contract() call overwrites the
    // file.
    QTemporaryDir FContracts;
};

QTEST_MAIN(tst_UFoundingDialogs)
#include "tst_UFoundingDialogs.moc"
