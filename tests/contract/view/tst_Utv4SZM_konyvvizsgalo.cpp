/*
 * Opens a small Kft contract from an XML string for each test, binds one view stripe to a node of
 * it and drives the stripe with key and mouse events. Values that are typed or picked are read
 * back from the nodes of the model, so they must have passed through the binding; captions and
 * positions are checked on the widgets. Both tests go through SetNodeHandler(), AssignControls(),
 * showing the window, input, comparison and UnassignControls() in that order. A scripted dialog
 * service answers the firm picker instead of a user.
 */
#include "contract/view/Utv4SZM_konyvvizsgalo.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/Utv4SZMFirmPicker.h"
#include "contract/view/Utv4SZM_Address.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4PickLines.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// A Kft whose first member is still empty, its second a firm with a representative, and
// an audit firm named elsewhere.
const QString SContract = uR"(<SzerződésMinta xmlns="Tarvello_4.26.2"><CégformátólFüggőAdatok><KftTagokAdatai>
    <Alrovat sorszám="1"><TermészetesSzemély><Személymutató><Név/><Lakóhely><TagoltCím/></Lakóhely></Személymutató></TermészetesSzemély>
      <Cégmutató><CégAzonosító><Név/><TagoltCím/><KépviseletreJogosultak><KépviselőAdatai><Név>Marad Mária</Név><TagoltCím/>
      </KépviselőAdatai></KépviseletreJogosultak></CégAzonosító></Cégmutató></Alrovat>
    <Alrovat sorszám="2"><Cégmutató><CégAzonosító><Cégjegyzékszám>0809000001</Cégjegyzékszám><Név>Tag Kft.</Név>
      <TagoltCím><Irsz>9021</Irsz><Hely>Győr</Hely><Terület>Baross</Terület><Jelleg>út</Jelleg><Hsz>2</Hsz></TagoltCím></CégAzonosító></Cégmutató></Alrovat>
    </KftTagokAdatai></CégformátólFüggőAdatok>
    <ÁltalánosAdatok><CégTípus>Korlátolt felelősségű társaság</CégTípus><Könyvvizsgáló><SzemélyiFelelős><Személymutató><Név/>
      <Lakóhely><TagoltCím/></Lakóhely></Személymutató><KamaraiNyilvántartásiSzám/></SzemélyiFelelős></Könyvvizsgáló></ÁltalánosAdatok></SzerződésMinta>)"_s;

// Matches by prefix, so a caller needs only the name and not the rest of the pick line. The first
// match wins, and with no match the result is an empty string.
QString LineOf(const TtvPickLines &Lines, const QString &Name)
{
    for (const QString &line : Lines.Texts())
        if (line.startsWith(Name))
            return line;
    return QString();
}

} // namespace

class TestUtv4SZM_konyvvizsgalo final : public QObject
{
    Q_OBJECT

    std::unique_ptr<TtvDocument> FDocument;
    // Not owned: it comes from OpenSZMModel() on FDocument and is set anew by init() for each
    // test.
    TSzerződésminta *FRoot = nullptr;

    // Index counts from 0 while sorszám counts from 1, so Member(0) is the still empty member and
    // Member(1) would be Tag Kft. An entry of another type gives nullptr.
    TAlrovat_KftTagokAdatai *Member(int Index) const
    {
        return dynamic_cast<TAlrovat_KftTagokAdatai *>(FRoot->CégformátólFüggőAdatok->KftTagokAdatai->Alrovatok().at(Index));
    }

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }
    // Qt Test runs this before each test function, so what one test writes into the XML does not
    // reach the next.
    void init()
    {
        FDocument = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(SContract));
        FRoot = OpenSZMModel(FDocument.get());
        QVERIFY(FRoot);
    }
    void cleanup()
    {
        // The pointer is cleared first, so that it does not outlive the document it was taken
        // from.
        FRoot = nullptr;
        FDocument.reset();
    }

    void kftMemberRow()
    {
        QWidget window;
        auto *before = new QLineEdit(&window);
        auto *row = new TtvSZMRS_tag_kft(&window);
        row->move(0, 30);
        row->SetNodeHandler(Member(0));
        row->AssignControls();
        row->UpdateSorszám();
        QVERIFY(tv::test::ShowActiveWindow(window));
        auto *heading = row->findChild<TtvLabel *>(u"tvLabel1"_s);
        QCOMPARE(heading->text(), u"1.  A tag adatai "_s);
        // The expected place is worked out from the label's current width, so tvInfo1 must have
        // moved with the heading text, leaving 3 pixels between them.
        QCOMPARE(row->findChild<TtvInfo *>(u"tvInfo1"_s)->x(), heading->x() + heading->width() + 3);
        QCOMPARE(row->Person()->tvLabel1->text(), u"aa) Név "_s);

        // Tabbing into the row puts the caret into the natural person's name.
        before->setFocus();
        // Focus changes may need the event loop, so the check polls; a Tab sent before the focus
        // has settled would not start from this field.
        QTRY_VERIFY(before->hasFocus());
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(row->Person()->tvEdit1->hasFocus());

        // A picked firm fills name, number and seat; the representative stays.
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        // Runs while the picker is open. Any other dialog is rejected, in which case nothing is
        // picked and the comparisons below fail.
        dialogs.Answer([](QDialog &Dialog) {
            auto *picker = qobject_cast<TtvSZMFirmPicker *>(&Dialog);
            if (!picker)
                return int(QDialog::Rejected);
            picker->tvEditWithList1->SetText(LineOf(picker->RequestList().Lines, u"Tag Kft."_s));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(row->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        QVERIFY(dialogs.Exhausted());
        TCégAzonosító *firm = Member(0)->Cégmutató->CégAzonosító;
        QCOMPARE(firm->Név->XMLNode().Text(), u"Tag Kft."_s);
        QCOMPARE(firm->Cégjegyzékszám->XMLNode().Text(), u"0809000001"_s);
        QCOMPARE(firm->TagoltCím->Hely->XMLNode().Text(), u"Győr"_s);
        // The representative was in the loaded XML and the picked firm has none, so a take-over
        // that replaced the whole CégAzonosító would lose Marad Mária here.
        auto *representative = dynamic_cast<TKépviselőAdatai *>(firm->KépviseletreJogosultak->GetAlrovat(0));
        QVERIFY(representative);
        QCOMPARE(representative->Név->XMLNode().Text(), u"Marad Mária"_s);
        row->UnassignControls();
    }

    void responsiblePersonWithChamberNumber()
    {
        QWidget window;
        auto *panel = new TtvSZM_konyvvizsgalo_kft(&window);
        panel->SetNodeHandler(FRoot->ÁltalánosAdatok->Könyvvizsgáló);
        panel->AssignControls();
        QVERIFY(tv::test::ShowActiveWindow(window));
        auto *responsible = panel->findChild<TtvSZM_nev_kamara_cim *>(u"tvSZM_nev_kamara_cim1"_s);
        QVERIFY(responsible);
        QCOMPARE(responsible->tvLabel3->text(),
                 u"bf) A könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai nyilvántartási száma "_s);
        // Each caption stands above its input, the long one wrapped inside the stripe, and
        // the term below the stripe.
        QVERIFY(responsible->tvLabel3->geometry().bottom() < responsible->tvEdit3->y());
        QVERIFY(responsible->rect().contains(responsible->tvLabel3->geometry()));
        // Only the panel's own children are searched, so a label with the same object name inside
        // a nested stripe cannot be taken for it.
        auto *start = panel->findChild<TtvLabel *>(u"tvLabel8"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(start);
        QVERIFY(responsible->geometry().bottom() < start->y());
        QVERIFY(panel->rect().contains(panel->findChild<QLineEdit *>(u"tvEdit6"_s)->geometry()));
        responsible->tvEdit1->setFocus();
        tv::test::TypeText(responsible->tvEdit1, u"Felelős Ferenc"_s);
        responsible->tvEdit3->setFocus();
        // The leading zeros must survive, so the number has to be handled as text: 007123, not
        // 7123.
        tv::test::TypeText(responsible->tvEdit3, u"007123"_s);
        TSzemélyiFelelős *element = FRoot->ÁltalánosAdatok->Könyvvizsgáló->SzemélyiFelelős;
        QCOMPARE(element->Személymutató->Név->XMLNode().Text(), u"Felelős Ferenc"_s);
        QCOMPARE(element->KamaraiNyilvántartásiSzám->XMLNode().Text(), u"007123"_s);
        panel->UnassignControls();
    }
};

QTEST_MAIN(TestUtv4SZM_konyvvizsgalo)
#include "tst_Utv4SZM_konyvvizsgalo.moc"
