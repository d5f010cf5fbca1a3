/*
 * Binds a firm element to its panel and checks that every part reaches its control, the nested
 * address and representative panels included. The element is filled and stored first, then the
 * panel is bound, so that binding itself can be shown to change nothing. A second registration
 * number then provokes the error frame, and unbinding must cut both directions: the element
 * forgets its control and the panel no longer follows the element's state. The last case repeats
 * this with a panel deleted while still bound.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Shape.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LO_CommonCegmutato.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include "TestSupport.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LO_CommonCegmutato final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void bindsEveryPart()
    {
        TLODocument d;
        auto *firm = d.Add<TCégmutató>(u"Cégmutató"_s);
        firm->Elnevezés->SetLeafText(u"Minta Kft."_s);
        firm->Cégjegyzékszám->SetLeafText(u"0109123456"_s);
        firm->Székhely->TagoltCím->Hely->SetLeafText(u"Győr"_s);
        firm->KépviseletreJogosult->Név->SetLeafText(u"Kovács Ilona"_s);
        // Sets the baseline for IsDocumentModified: without it the values written above would
        // count as changes, and the check after binding could not tell who made them.
        d.File->Document->StoreCurrentXML();
        // Declared after the document and so destroyed before it, which lets its destructor unbind
        // while the element still exists.
        THostedPanel<TtvLOCommonCegmutato> h(firm);
        QCOMPARE(h.Panel->size(), QSize(666, 246));
        QCOMPARE(h.Panel->tvmemElnevezes->toPlainText(), u"Minta Kft."_s);
        QCOMPARE(h.Panel->tvfrnCegjegyzekszam->GetXMLValue(), u"0109123456"_s);
        QVERIFY(h.Panel->tvLOAISzekhely->tvmemAddress->toPlainText().contains(u"Győr"_s));
        QCOMPARE(h.Panel->tvLOCommonTermeszetesSzemely->tvmemNev->toPlainText(), u"Kovács Ilona"_s);
        QVERIFY(!d.File->Document->IsDocumentModified());
        // Typing a registration number as well makes both lines red.
        TypeText(h.Panel->tvedtNyilvantartasiSzam, u"12345"_s);
        // The frame follows the firm's computed state, so the state is computed before the frame
        // is read.
        d.Validate();
        QVERIFY(Shown(h.Panel->shpNyilvantartasiCegjegyzekSzamHiba));
        // Unbound, the frame is gone and the firm's state reaches the panel no more.
        h.Panel->UnassignControls();
        QVERIFY(!Shown(h.Panel->shpNyilvantartasiCegjegyzekSzamHiba));
        // Both numbers are emptied so that the firm's state is worked out anew from changed data
        // while the panel is unbound.
        firm->NyilvántartásiSzám->Clear();
        firm->Cégjegyzékszám->Clear();
        d.Validate();
        QVERIFY(!Shown(h.Panel->shpNyilvantartasiCegjegyzekSzamHiba));
        // The link is gone from the element's side too: it no longer names an input control.
        QVERIFY(!firm->Elnevezés->XMLInputControl());
    }

    // A firm panel freed while bound is no longer told the firm's state. For the sanitizer.
    void panelFreedWhileBoundReceivesNoState()
    {
        TLODocument d;
        auto *firm = d.Add<TCégmutató>(u"Cégmutató"_s);
        {
            auto *panel = new TtvLOCommonCegmutato;
            panel->SetNodeHandler(firm);
            panel->AssignControls();
            delete panel;
        }
        firm->Elnevezés->SetLeafText(u"Minta Kft."_s);
        d.Validate();
        // With only the name given the firm is still in error, so there was a state to report
        // after the panel had been freed.
        QCOMPARE(firm->State(), tvsError);
    }
};

QTEST_MAIN(TestUtv4LO_CommonCegmutato)
#include "tst_Utv4LO_CommonCegmutato.moc"
