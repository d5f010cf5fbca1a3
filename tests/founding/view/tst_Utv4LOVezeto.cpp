// The company managers in the view: their rows, and in a Kft the question of the general
// right of representation with its red frame.

#include "tst_Utv4LOVezetesFixture.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezeto.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"
#include "founding/view/Utv4LOVezeto.h"

#include <QPushButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Compared in both directions: equal when the answer is missing, and unequal once it is given. The
// unequal checks leave room for other errors in the same element.
const QString SRightMissing = u"Cégvezető megadása esetén a képviseleti jog meghatározása kötelező."_s;

} // namespace

// Each case builds its own document, so none depends on what another typed. The checks go both
// ways through the binding: input in the panel is read back from the model, and the model's state
// is read from frames and tooltips.
class TestUtv4LOVezeto final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home directory is redirected before the start-up, so whatever the start-up looks up
        // there already finds the temporary one.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // A company manager without the answer: the frame and the model's error; answering
    // removes both.
    void managerWithoutTheRightShowsTheFrame_data()
    {
        QTest::addColumn<bool>("granted");
        // Both answers are tried because the rule asks for an answer, not for a yes: the stored
        // "false" must clear the error just as "true" does.
        QTest::newRow("biztosítható") << true;
        QTest::newRow("nem biztosítható") << false;
    }
    void managerWithoutTheRightShowsTheFrame()
    {
        QFETCH(bool, granted);
        TLOView v(tlotKftTársaságiSzerződés);
        auto *panel = v.Panel<TtvLOVezetoCegvezetokKepviseletiJogMegadhato>();
        QVERIFY(panel);
        // The question's line lies below the managers' rows.
        QCOMPARE(panel->width(), 666);
        QCOMPARE(panel->tvLORSCCegvezeto->height(), panel->tvLORSCegvezeto->height());
        // The panel is 150 - 121 = 29 pixels taller than the container of the rows. The same 29
        // must remain however many rows there are.
        QCOMPARE(panel->height(), panel->tvLORSCCegvezeto->height() + 150 - 121);
        QVERIFY(panel->shpKepviseletiJogHiba->y() >= panel->tvLORSCCegvezeto->height());
        TCégvezetőkKépviseletiJogMegadható *e = v.Root()->KftTársaságiSzerződés->Cégvezetők;
        QCOMPARE(panel->Cégvezetők(), e);
        QVERIFY(!Shown(panel->shpKepviseletiJogHiba));
        // Only this message is ruled out. An untouched manager row does not yet raise the
        // question.
        QVERIFY(e->StateString() != SRightMissing);

        TypeText(panel->tvLORSCegvezeto->tvmemNev, u"Kiss Ödön"_s);
        // Typing changes the data, but the frame and the message follow the computed state, so the
        // state has to be brought up to date before they are read.
        v.Validate();
        QCOMPARE(static_cast<TCégvezető *>(e->Cégvezető->Items(0))->Név->NodeText(), u"Kiss Ödön"_s);
        QVERIFY(Shown(panel->shpKepviseletiJogHiba));
        QCOMPARE(panel->shpKepviseletiJogHiba->Pen().width(), 2);
        QCOMPARE(e->State(), tvsError);
        QCOMPARE(e->StateString(), SRightMissing);

        // A real click on the radio button, so the value travels from the control to the element;
        // setting the model directly would leave that path untested.
        QTest::mouseClick(granted ? panel->tvrbBiztosithato : panel->tvrbNemBiztosithato, Qt::LeftButton);
        v.Validate();
        QCOMPARE(e->ÁltalánosKépviseletiJogBiztosítható->NodeText(), granted ? u"true"_s : u"false"_s);
        QVERIFY(!Shown(panel->shpKepviseletiJogHiba));
        QVERIFY(e->StateString() != SRightMissing);
        // Answered, the first manager is mandatory.
        QCOMPARE(e->Cégvezető->MinOccurrences(), 1);
    }

    // The line stays below the managers' rows as they grow.
    void theLineFollowsTheRows()
    {
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOVezetoCegvezetokKepviseletiJogMegadhato>();
        // Taken before the row is added, because adding it moves the line; the later check needs
        // the old position.
        const int lineY = panel->tvrbBiztosithato->y();
        // Calls the handler directly with the container's last child instead of clicking a button.
        panel->tvLORSCCegvezeto->AddButtonClick(panel->tvLORSCCegvezeto->LastChild());
        v.Validate();
        QCOMPARE(panel->tvLORSCCegvezeto->RowCount(), 2);
        const int rowHeight = panel->tvLORSCegvezeto->height();
        QCOMPARE(panel->tvLORSCCegvezeto->height(), 2 * rowHeight);
        // With two rows the panel is 2 * rowHeight + 29 high: only the part with the rows grows.
        QCOMPARE(panel->height(), 2 * rowHeight + 150 - 121);
        // One more row moves the line by exactly one row height, so it neither stays under the new
        // row nor drifts.
        QCOMPARE(panel->tvrbBiztosithato->y(), lineY + rowHeight);
        // Two managers are data: both show their errors, and the question is due.
        QVERIFY(Shown(panel->shpKepviseletiJogHiba));
        // Index 1 is the row just added. The cast is unchecked and relies on this container
        // holding manager rows only.
        auto *second = static_cast<TtvLORSVezetoCegvezeto *>(panel->tvLORSCCegvezeto->RepeatStripes()[1]);
        QCOMPARE(ShownError(second->tvmemNev), u"A cégvezető nevének megadása kötelező."_s);
    }

    // In a Bt the chapter has no question; the row binds name, residence and date.
    void partnershipManagerRow()
    {
        TLOView v(tlotBtTársaságiSzerződés);
        auto *panel = v.Panel<TtvLOVezetoCegvezetok>();
        QVERIFY(panel);
        // Panel() searches with dynamic_cast and would also return a panel derived from the
        // requested class, so finding one does not yet prove that the question is absent.
        QVERIFY(!dynamic_cast<TtvLOVezetoCegvezetokKepviseletiJogMegadhato *>(panel));
        QCOMPARE(panel->width(), 666);
        QCOMPARE(panel->height(), panel->tvLORSCegvezeto->height());
        // The date control must fit into the row: its top plus 23 pixels may not pass the panel's
        // bottom edge.
        QVERIFY(panel->height() >= panel->tvLORSCegvezeto->tvdsKinevezesIdopontja->y() + 23);
        TtvLORSVezetoCegvezeto *row = panel->tvLORSCegvezeto;
        auto *manager = static_cast<TCégvezető *>(v.Root()->BtTársaságiSzerződés->Cégvezetők->Cégvezető->Items(0));
        QCOMPARE(row->Cégvezető(), manager);
        // The address control is bound to the structured address inside the residence, not to the
        // residence element itself.
        QCOMPARE(row->tvLOAILakcim->NodeHandler(), manager->Lakcím->TagoltCím);
        row->tvdsKinevezesIdopontja->setFocus();
        // Only the digits are typed: 20260301 has to arrive in the element as 2026-03-01.
        QTest::keyClicks(row->tvdsKinevezesIdopontja, u"20260301"_s);
        v.Validate();
        QCOMPARE(manager->KinevezésIdőpontja->NodeText(), u"2026-03-01"_s);
        // The date alone makes the row count as filled in, so the name left empty is now reported.
        QCOMPARE(ShownError(row->tvmemNev), u"A cégvezető nevének megadása kötelező."_s);
    }

    // Picking a person writes name and residence; the date stays.
    void pickingAPersonFillsNameAndResidence()
    {
        // The lambda fills a document that is then exported, loaded again and opened. Pointers
        // taken inside it do not belong to the document in the view.
        TLOView v(tlotKftTársaságiSzerződés, [](TLétesítőOkirat *Root) {
            auto *member = static_cast<TKFTTag *>(Root->KftTársaságiSzerződés->Tagok->Tag->Items(0));
            // The member is made a natural person first, and the name and address are then written
            // into that branch; this is the person the picker should offer.
            member->SzemélyAdatok->SetSzemélyTípus(sztTermészetesSzemély);
            member->SzemélyAdatok->TermészetesSzemély->Név->SetLeafText(u"Tóth Géza"_s);
            member->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím->Hely->SetLeafText(u"Eger"_s);
            auto *manager = static_cast<TCégvezető *>(Root->KftTársaságiSzerződés->Cégvezetők->Cégvezető->Items(0));
            // The date is set beforehand and differs from anything the picker could supply, so an
            // overwritten or cleared date would show at the end.
            manager->KinevezésIdőpontja->SetLeafText(u"2026-02-01"_s);
        });
        auto *panel = v.Panel<TtvLOVezetoCegvezetokKepviseletiJogMegadhato>();
        TScriptedDialogService dialogs;
        // Declared after the service, so it is destroyed first and the service outlives its guard.
        TDialogServiceGuard guard(dialogs);
        // The answer has to be queued before the click, because the dialog is opened and answered
        // while the click is being handled.
        dialogs.Answer([](QDialog &Dialog) {
            // A cast to a reference throws when a different dialog opens, so the wrong dialog
            // cannot pass unnoticed.
            auto &picker = dynamic_cast<TtvLOTSzemelyPicker &>(Dialog);
            const QStringList lines = picker.tvewlOkiratSzemelyek->Lines();
            // Matches by content because a line may hold more than the name. With no match nothing
            // is chosen, the dialog is still accepted, and the name check below fails.
            for (const QString &line : lines)
                if (line.contains(u"Tóth Géza"_s))
                    picker.tvewlOkiratSzemelyek->SetText(line);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(panel->tvLORSCegvezeto->btnNev, Qt::LeftButton);
        // Shows that the queued answer was used, that is, that the button really opened a dialog.
        QVERIFY(dialogs.Exhausted());
        // Looked up again from the view's root, since the manager filled in above lives in the
        // document before the export.
        auto *manager = static_cast<TCégvezető *>(v.Root()->KftTársaságiSzerződés->Cégvezetők->Cégvezető->Items(0));
        QCOMPARE(manager->Név->NodeText(), u"Tóth Géza"_s);
        QCOMPARE(manager->Lakcím->TagoltCím->Hely->NodeText(), u"Eger"_s);
        QCOMPARE(manager->KinevezésIdőpontja->NodeText(), u"2026-02-01"_s);
        QVERIFY(panel->tvLORSCegvezeto->tvLOAILakcim->tvmemAddress->toPlainText().contains(u"Eger"_s));
    }

    // Freed while bound, the panel leaves no hook. For the sanitizer.
    void panelFreedWhileBoundLeavesNoHook()
    {
        // The document is created outside the block so that it outlives the panel; the reverse
        // order would not test the hook.
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TCégvezetőkKépviseletiJogMegadható *e = file->LétesítőOkirat->KftTársaságiSzerződés->Cégvezetők;
        {
            // Created without a parent, so the delete below is its only owner's release and no
            // widget frees it a second time.
            auto *panel = new TtvLOVezetoCegvezetokKepviseletiJogMegadhato;
            panel->SetNodeHandler(e);
            panel->AssignControls();
            // Proves that binding installed the hook; without this the check after the delete
            // could pass for nothing.
            QVERIFY(e->OnQueryState());
            delete panel;
        }
        QVERIFY(!e->OnQueryState());
        // Changes the element and computes the state again after the panel is gone. A hook left
        // behind would be called here and touch freed memory.
        e->ÁltalánosKépviseletiJogBiztosítható->SetLeafText(u"true"_s);
        file->LétesítőOkirat->State();
    }

private:
    // A member, so the directory exists until the test object is destroyed, after cleanupTestCase
    // has run.
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOVezeto)
#include "tst_Utv4LOVezeto.moc"
