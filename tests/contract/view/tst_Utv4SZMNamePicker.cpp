/*
 * Types names into the simple and complex name pickers and checks which names are offered, when OK
 * is enabled and what ResultText returns. TPicker loads a contract and fills a complex picker from
 * it; the client base, which init sets anew before each test, supplies one further person. The
 * last test follows the whole path: a button on the signing row opens the picker, a scripted
 * dialog service answers it, and the result must reach both the memo and the XML. The picker hook
 * and the main window are shared by the whole process, so cleanup resets them after each test.
 */
#include "contract/view/Utv4SZMNamePicker.h"

#include "contract/view/USZMCegjegyzes.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "core/clients/ClientBase.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// A contract of the given type whose members are a firm with two representatives and a
// natural person; the client base names one more person.
QString Contract(const QString &Type, const QString &MemberSection)
{
    // The two-argument arg() fills the places in a single pass and replaces each occurrence, so %2
    // both opens and closes the member section.
    return uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><CégformátólFüggőAdatok><%2>
        <Alrovat sorszám="1"><Cégmutató><CégAzonosító><Név>Minta Kft.</Név><TagoltCím><Hely>Győr</Hely></TagoltCím>
        <KépviseletreJogosultak><KépviselőAdatai><Név>Nagy Ottó</Név></KépviselőAdatai>
        <KépviselőAdatai><Név>Kiss Péter</Név></KépviselőAdatai></KépviseletreJogosultak></CégAzonosító></Cégmutató></Alrovat>
        <Alrovat sorszám="2"><TermészetesSzemély><Személymutató><Név>Kiss Anna</Név></Személymutató></TermészetesSzemély></Alrovat>
        </%2></CégformátólFüggőAdatok><ÁltalánosAdatok><CégTípus>%1</CégTípus></ÁltalánosAdatok></SzerződésMinta>)"_s
        .arg(Type, MemberSection);
}

QString BtContract()
{
    return Contract(u"Betéti társaság"_s, u"BetétiTársaságBeltagja"_s);
}

QStringList Listed(const TfmeNameSelector *Selector)
{
    // Names are taken in list order, so comparing the result checks the sorting as well. Hidden
    // rows would be included, because count() does not skip them.
    QStringList names;
    for (int i = 0; i < Selector->lbxResults->count(); ++i)
        names << Selector->lbxResults->item(i)->text();
    return names;
}

// Replaces the search text as the user would: select all, type.
void Retype(TfmeNameSelector *Selector, const QString &Text)
{
    // Delete removes the selected text, so the edit is empty for a moment between the old name and
    // the new one.
    Selector->edtSearch->selectAll();
    QTest::keyClick(Selector->edtSearch, Qt::Key_Delete);
    test::TypeText(Selector->edtSearch, Text);
}

struct TPicker
{
    // The document is declared before the picker, so it is loaded first and destroyed last.
    explicit TPicker(const QString &Xml) : Document(IXMLDocument::LoadFromXML(Xml))
    {
        FillComplexNamePicker(Picker, Document);
        Picker.show();
    }
    IXMLDocument Document;
    TtvComplexNamePicker Picker;
};

} // namespace

class TestUtv4SZMNamePicker final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This must come before StartUp, so that standard paths looked up there lead to the test
        // locations and not to the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
    }
    void init()
    {
        // ClientBaseDocument() returns a reference, so the assignment replaces the shared document
        // itself. Changes made by one test do not reach the next.
        ClientBaseDocument() =
            IXMLDocument::LoadFromXML(u"<Ügyfelek><Ügyfél><Személymutató><Név>Ügyfél Ödön</Név></Személymutató></Ügyfél></Ügyfelek>"_s);
    }
    void cleanup()
    {
        // QtTest also calls this after a failed check has left the test early. Without it the main
        // window would still point at a window that lived on the test's stack.
        SetSZMNamePicker(nullptr);
        SetMainWindow(nullptr);
    }
    void cleanupTestCase()
    {
        // The shared document is let go before ShutDown, not at some later point when the process
        // ends.
        ClientBaseDocument() = IXMLDocument();
        ShutDown();
    }

    void designedForms()
    {
        TtvSimpleNamePicker simple;
        QCOMPARE(simple.windowTitle(), u"Név kiválasztása"_s);
        QCOMPARE(simple.size(), QSize(400, 153));
        QVERIFY(!simple.btnOK->isEnabled());
        QCOMPARE(simple.btnOK->text(), u"OK"_s);
        QCOMPARE(simple.btnCancel->text(), u"Mégse"_s);
        // The selector is 384 wide with 8 on each side, which fills the form's width of 400.
        QCOMPARE(simple.fmeMixedNameSelector->geometry(), QRect(8, 8, 384, 96));

        TtvComplexNamePicker complex;
        QCOMPARE(complex.size(), QSize(400, 304));
        QCOMPARE(complex.pnlBottom->y(), 263);
        QCOMPARE(complex.gbxPersonSelector->title(),
                 u"A vezető tisztségviselői jogkör gyakorlására jogosult természetes személy"_s);
        QCOMPARE(complex.lblDelegatesRole->text(), u"Tisztség:"_s);
        QStringList roles;
        for (int i = 0; i < complex.cbxDelegatesRole->count(); ++i)
            roles << complex.cbxDelegatesRole->itemText(i);
        QCOMPARE(roles, (QStringList{QString(), u"ügyvezető"_s, u"üzletvezetésre jogosult tag"_s, u"vezérigazgató"_s,
                                     u"igazgató elnök"_s, u"igazgatósági tag"_s, u"igazgatótanácsi tag"_s,
                                     u"intézőbizottsági tag"_s, u"egyéb"_s}));
        // Entry 0 is the empty office, so the form starts on entry 1, "ügyvezető".
        QCOMPARE(complex.cbxDelegatesRole->currentIndex(), 1);
        QVERIFY(!complex.PersonPanelEnabled());
        QVERIFY(!complex.btnOK->isEnabled());
    }

    // Bt and Kkt offer their members only; the other types the client base and the
    // whole contract.
    void mixedNamesByType_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("mixed");
        const QStringList members{u"Kiss Anna"_s, u"Minta Kft."_s};
        // Beside the two members this has the firm's two representatives and the client base's
        // person.
        const QStringList all{u"Kiss Anna"_s, u"Kiss Péter"_s, u"Minta Kft."_s, u"Nagy Ottó"_s, u"Ügyfél Ödön"_s};
        QTest::newRow("Bt") << BtContract() << members;
        QTest::newRow("Kkt") << Contract(u"Közkereseti társaság"_s, u"KözkeresetiTársaságTagjai"_s) << members;
        QTest::newRow("Kft") << Contract(u"Korlátolt felelősségű társaság"_s, u"KftTagokAdatai"_s) << all;
    }
    void mixedNamesByType()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, mixed);
        TPicker p(xml);
        // The same two members stand in each of the three contracts; only the company type and the
        // section's element name differ, so the difference in the list comes from those.
        QCOMPARE(Listed(p.Picker.fmeMixedNameSelector), mixed);
        // The person list holds the natural persons, representatives included.
        QCOMPARE(Listed(p.Picker.fmePersonNameSelector),
                 (QStringList{u"Kiss Anna"_s, u"Kiss Péter"_s, u"Nagy Ottó"_s, u"Ügyfél Ödön"_s}));
    }

    void aNaturalPersonNeedsNoRepresentative()
    {
        TPicker p(BtContract());
        test::TypeText(p.Picker.fmeMixedNameSelector->edtSearch, u"Kiss Anna"_s);
        // Typing the full name is enough to count as found on the list; no row has to be clicked.
        QCOMPARE(p.Picker.fmeMixedNameSelector->SearchStatus(), ssFoundOnList);
        QVERIFY(!p.Picker.PersonPanelEnabled());
        QVERIFY(!p.Picker.gbxPersonSelector->isEnabled());
        QVERIFY(!p.Picker.cbxDelegatesRole->isEnabled());
        QVERIFY(p.Picker.btnOK->isEnabled());
        QCOMPARE(p.Picker.ResultText(), u"Kiss Anna"_s);
    }

    void aNewNameIsAccepted()
    {
        TPicker p(BtContract());
        test::TypeText(p.Picker.fmeMixedNameSelector->edtSearch, u"Tóth Ede"_s);
        // The name is neither in the contract nor in the client base. It is still a valid answer,
        // and like a natural person it needs no representative before OK is enabled.
        QCOMPARE(p.Picker.fmeMixedNameSelector->SearchStatus(), ssNewData);
        QVERIFY(p.Picker.btnOK->isEnabled());
        QCOMPARE(p.Picker.ResultText(), u"Tóth Ede"_s);
    }

    void aFirmAsksForItsRepresentative()
    {
        TPicker p(BtContract());
        TtvComplexNamePicker &picker = p.Picker;
        // The firm's name alone brings up a complete answer: the person is recommended and the
        // office keeps its default, so OK is enabled without any further input.
        test::TypeText(picker.fmeMixedNameSelector->edtSearch, u"Minta Kft."_s);
        QVERIFY(picker.PersonPanelEnabled());
        QVERIFY(picker.cbxDelegatesRole->isEnabled());
        // Of the two representatives the second is recommended.
        QCOMPARE(picker.fmePersonNameSelector->SelectedName(), u"Kiss Péter"_s);
        QCOMPARE(picker.fmePersonNameSelector->SearchStatus(), ssFoundOnList);
        QCOMPARE(picker.cbxDelegatesRole->currentText(), u"ügyvezető"_s);
        QVERIFY(picker.btnOK->isEnabled());
        QCOMPARE(picker.ResultText(), u"Minta Kft. ügyvezető képviseletében Kiss Péter"_s);

        // The empty office is no answer.
        picker.cbxDelegatesRole->setCurrentIndex(0);
        QVERIFY(!picker.btnOK->isEnabled());
        // Entry 3 of the offices is "vezérigazgató", and the result text has to follow the new
        // choice.
        picker.cbxDelegatesRole->setCurrentIndex(3);
        QVERIFY(picker.btnOK->isEnabled());
        QCOMPARE(picker.ResultText(), u"Minta Kft. vezérigazgató képviseletében Kiss Péter"_s);

        // Back to a natural person: the panel is reset.
        Retype(picker.fmeMixedNameSelector, u"Kiss Anna"_s);
        // Disabling the panel is not enough: a person or office left over from the firm would show
        // up again when the next firm is entered. The office must go from entry 3 back to the
        // default 1.
        QVERIFY(!picker.PersonPanelEnabled());
        QCOMPARE(picker.fmePersonNameSelector->SelectedIndex(), -1);
        QCOMPARE(picker.fmePersonNameSelector->edtSearch->text(), QString());
        QCOMPARE(picker.cbxDelegatesRole->currentIndex(), 1);
        QVERIFY(picker.btnOK->isEnabled());
        QCOMPARE(picker.ResultText(), u"Kiss Anna"_s);
    }

    void theSigningRowTakesTheResult_data()
    {
        QTest::addColumn<bool>("accept");
        // Both rows type the same firm and differ only in how the dialog is closed.
        QTest::newRow("OK") << true;
        QTest::newRow("Mégse") << false;
    }
    void theSigningRowTakesTheResult()
    {
        QFETCH(bool, accept);
        // Declared before the window, so the model outlives the widgets bound to its nodes.
        auto document = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(BtContract()));
        TSzerződésminta *root = OpenSZMModel(document.get());
        QWidget window;
        window.resize(900, 700);
        SetMainWindow(&window);
        auto *paper = new TOiletPaper(&window);
        paper->setGeometry(0, 0, 880, 680);
        auto *panel = new TtvSZM_cegjegyzes_bt();
        paper->AddStripe(panel);
        panel->SetNodeHandler(root->ÁltalánosAdatok->Cégjegyzés);
        panel->AssignControls();
        paper->AlignPaper();
        window.show();
        InstallSZMNamePickers();

        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        QPoint centre;
        // The script runs while the mouse click below is being handled, so the variables captured
        // by reference are still alive. Each return is cast to int because a lambda without a
        // stated return type needs the same type in all of them.
        dialogs.Answer([&](QDialog &Dialog) {
            auto *picker = qobject_cast<TtvComplexNamePicker *>(&Dialog);
            if (!picker)
                return int(QDialog::Rejected);
            // Taken while the dialog is open; the position is compared with the window's only
            // after the click has returned.
            centre = picker->geometry().center();
            test::TypeText(picker->fmeMixedNameSelector->edtSearch, u"Minta Kft."_s);
            // Accepting depends on the enabled OK button. If the picker refused the firm, the "OK"
            // row would end with an empty memo and fail.
            return int(accept && picker->btnOK->isEnabled() ? QDialog::Accepted : QDialog::Rejected);
        });
        TtvRepeatRowBase *row = panel->Önálló()->RepeatStripes().at(0);
        auto *memo = row->findChild<TtvMemo *>(u"tvMemo1"_s);
        QTest::mouseClick(row->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        // The single prepared answer has been used, and the list of titles shows that no second
        // dialog appeared.
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(dialogs.Shown, QStringList{u"Név kiválasztása"_s});
        // Horizontal and vertical distance together may reach 10 pixels, which leaves room for
        // rounding and the window frame.
        QVERIFY2((centre - window.frameGeometry().center()).manhattanLength() <= 10,
                 qPrintable(u"%1,%2"_s.arg(centre.x()).arg(centre.y())));
        // After Mégse both the memo and the node must still be empty, although the firm had been
        // typed into the picker.
        const QString expected = accept ? u"Minta Kft. ügyvezető képviseletében Kiss Péter"_s : QString();
        QCOMPARE(memo->toPlainText(), expected);
        TAlrovat_Név *first = root->ÁltalánosAdatok->Cégjegyzés->Önálló->GetAlrovat(0);
        // The XML is read as well, since a memo could show the text without having written it to
        // the contract.
        QCOMPARE(first->Név->XMLNode().Text(), expected);
        // The panel goes while the window and the contract it is bound to still exist.
        delete panel;
    }
};

QTEST_MAIN(TestUtv4SZMNamePicker)
#include "tst_Utv4SZMNamePicker.moc"
