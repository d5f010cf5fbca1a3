/*
 * Drives the natural-person panel against a document node. Each test adds a TTermészetesSzemély to
 * a fresh TLODocument, hosts the panel over it and compares the node with what the widgets show.
 * Data runs both ways: leaf text set before hosting must appear in the panel, and a person chosen
 * in the picker must reach the node and the widgets together. The picker is a modal step in the
 * click handler, so its answer has to be queued in the scripted dialog service before the button
 * is clicked.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include "TestSupport.h"

#include <QPushButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Chooses the document person whose line starts with Name.
TScriptedDialogService::TDialogAnswer ChooseDocumentPerson(const QString &Name)
{
    // Name is captured by value because the answer runs later, when a click opens the dialog and
    // this function has long returned. The reference cast throws if some other dialog comes up, so
    // a wrong dialog cannot pass for the picker.
    return [Name](QDialog &Dialog) {
        auto &picker = dynamic_cast<TtvLOTSzemelyPicker &>(Dialog);
        // The whole line goes into the picker, not just the name. Without a match the text stays
        // as it was and the dialog is still accepted; with several matches the last one wins.
        for (const QString &line : picker.tvewlOkiratSzemelyek->Lines())
            if (line.startsWith(Name))
                picker.tvewlOkiratSzemelyek->setText(line);
        return int(QDialog::Accepted);
    };
}

} // namespace

class TestUtv4LO_CommonTermeszetesSzemely final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void showsNameAndResidence()
    {
        TLODocument d;
        auto *person = d.Add<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        person->Név->SetLeafText(u"Szabó Béla"_s);
        person->Lakcím->TagoltCím->Irsz->SetLeafText(u"7621"_s);
        person->Lakcím->TagoltCím->Hely->SetLeafText(u"Pécs"_s);
        // Stored after the leaves are set, so the later IsDocumentModified check covers only what
        // hosting the panel does: showing a person must not change the document.
        d.File->Document->StoreCurrentXML();
        THostedPanel<TtvLOCommonTermeszetesSzemely> h(person);
        QCOMPARE(h.Panel->size(), QSize(666, 89));
        QCOMPARE(h.Panel->tvmemNev->toPlainText(), u"Szabó Béla"_s);
        QVERIFY(h.Panel->tvLOAILakcim->tvmemAddress->toPlainText().contains(u"Pécs"_s));
        QCOMPARE(h.Panel->tvlblDescription->text(), u"A természetes személy adatai: "_s);
        QCOMPARE(h.Panel->btnNev->text(), u"Név:"_s);
        QVERIFY(!d.File->Document->IsDocumentModified());
        // Unassigning has to cut the link on both sides: the name node forgets its input control,
        // and the address line forgets its node.
        h.Panel->UnassignControls();
        QVERIFY(!person->Név->XMLInputControl());
        QVERIFY(!h.Panel->tvLOAILakcim->TCTagoltCím());
    }

    // The picked record replaces the person; one without an address empties the residence.
    void pickedPersonReplacesNameAndResidence_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("town");
        QTest::newRow("with an address") << u"Kiss Anna"_s << u"Szeged"_s;
        QTest::newRow("without an address") << u"Nagy Péter"_s << QString();
    }
    void pickedPersonReplacesNameAndResidence()
    {
        QFETCH(QString, picked);
        QFETCH(QString, town);
        TLODocument d;
        auto *tag = static_cast<TKFTTag *>(d.Kft->Tagok->Tag->Items(0));
        tag->SzemélyAdatok->SetSzemélyTípus(sztTermészetesSzemély);
        TTSzemély other;
        other.Név = picked;
        // For "Nagy Péter" the list of addresses stays empty, rather than holding one blank
        // address.
        if (!town.isEmpty()) {
            TCím c;
            c.Irsz = u"6720"_s;
            c.Hely = town;
            other.Címek.append(c);
        }
        tag->SzemélyAdatok->TermészetesSzemély->SetTSzemély(other);
        auto *person = d.Add<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        // The old name and town differ from both picked persons, so a field that was not replaced
        // shows up in the comparisons.
        person->Név->SetLeafText(u"Régi Név"_s);
        person->Lakcím->TagoltCím->Hely->SetLeafText(u"Pécs"_s);
        THostedPanel<TtvLOCommonTermeszetesSzemely> h(person);

        TScriptedDialogService dialogs;
        // Declared after the service and therefore destroyed before it, so the guard ends while
        // the service still exists.
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer(ChooseDocumentPerson(picked));
        QTest::mouseClick(h.Panel->btnNev, Qt::LeftButton);
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(dialogs.Shown, QStringList{u"Természetes személy kiválasztása"_s});
        QCOMPARE(person->Név->NodeText(), picked);
        QCOMPARE(person->Lakcím->TagoltCím->Hely->NodeText(), town);
        QCOMPARE(h.Panel->tvmemNev->toPlainText(), picked);
        QCOMPARE(h.Panel->tvLOAILakcim->tvmemAddress->toPlainText().contains(u"Pécs"_s), false);
        QCOMPARE(h.Panel->tvLOAILakcim->tvmemAddress->toPlainText().isEmpty(), town.isEmpty());
    }

    void cancelledPickerLeavesThePerson()
    {
        TLODocument d;
        auto *person = d.Add<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        person->Név->SetLeafText(u"Régi Név"_s);
        d.File->Document->StoreCurrentXML();
        // Taken before the panel is hosted, so the comparison covers opening the panel as well as
        // the cancelled dialog.
        const QString before = d.XML();
        THostedPanel<TtvLOCommonTermeszetesSzemely> h(person);
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer([](QDialog &) { return int(QDialog::Rejected); });
        QTest::mouseClick(h.Panel->btnNev, Qt::LeftButton);
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(d.XML(), before);
    }

    // The name memo grows with its lines, and the residence line moves down with it.
    void longNameGrowsThePanel()
    {
        TLODocument d;
        auto *person = d.Add<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        THostedPanel<TtvLOCommonTermeszetesSzemely> h(person);
        const int lineTop = h.Panel->tvLOAILakcim->y();
        TypeText(h.Panel->tvmemNev, QString(60, u'á') + u" "_s + QString(60, u'é'));
        QApplication::processEvents();
        // 89 is the height showsNameAndResidence expects for a short name, so this is the extra
        // height alone. A panel grown to 107 gives 18, and the address line must then stand
        // exactly 18 lower.
        const int grown = h.Panel->height() - 89;
        QVERIFY(grown > 0);
        QCOMPARE(h.Panel->tvLOAILakcim->y(), lineTop + grown);
    }
};

QTEST_MAIN(TestUtv4LO_CommonTermeszetesSzemely)
#include "tst_Utv4LO_CommonTermeszetesSzemely.moc"
