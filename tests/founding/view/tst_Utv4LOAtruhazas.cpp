// Transfer of shares in the view: the three questions of a Kft with their red frames, and
// the Zrt's consent box, which the panel keeps as the opposite of whether reasons for
// refusing consent are given.

#include "tst_Utv4LOVezetesFixture.h"

#include "LayoutChecks.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLAtruhazas.h"
#include "founding/view/Utv4LOAtruhazas.h"

#include <QToolButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

const QString SBoth =
    u"Vagy a beleegyezés nem szükséges, vagy a megtagadás oka megadható. A két eset kizárja egymást."_s;

TtvLORSAtruhazasRAMegtagadasOka *ReasonRow(TtvLOAtruhazasReszvenyAtruhazas *Panel, int Index)
{
    return static_cast<TtvLORSAtruhazasRAMegtagadasOka *>(
        Panel->tvLORSCAtruhazasRAMegtagadasOka->RepeatStripes().at(Index));
}

QString NotNeeded(TRészvényÁtruházás *E)
{
    return E->KívülállóraÁtruházáshozBelegyezésNemSzükséges->NodeText();
}

} // namespace

class TestUtv4LOAtruhazas final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // Each question shows its frame until it is answered; the answers write "true" and
    // "false".
    void questionFrames_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("yes");
        QTest::newRow("megilleti") << 0 << true;
        QTest::newRow("nem illeti meg") << 0 << false;
        QTest::newRow("szükséges") << 1 << true;
        QTest::newRow("nem szükséges") << 1 << false;
        QTest::newRow("átruházható") << 2 << true;
        QTest::newRow("nem ruházható át") << 2 << false;
    }
    void questionFrames()
    {
        QFETCH(int, question);
        QFETCH(bool, yes);
        TLOView v(tlotKftTársaságiSzerződés);
        auto *panel = v.Panel<TtvLOAtruhazasUzletreszAtruhazas>();
        QVERIFY(panel);
        TÜzletrészÁtruházás *e = v.Root()->KftTársaságiSzerződés->ÜzletrészÁtruházás;
        QCOMPARE(panel->ÜzletrészÁtruházás(), e);
        const QList<tvShape *> frames{panel->shpElovasarlasiJogHiba, panel->shpKivulalloHiba, panel->shpNemPenzertHiba};
        const QList<TtvRadioButton *> answers{
            yes ? panel->tvrbElovasarlasiJogMegilleti : panel->tvrbElovasarlasiJogNemIlletiMeg,
            yes ? panel->tvrbKivulalloSzukseges : panel->tvrbKivulalloNemSzukseges,
            yes ? panel->tvrbNemPenzertAtruhazhato : panel->tvrbNemPenzertNemRuhazhatoAt};
        const QList<TLOXMLBoolean *> elements{e->ElővásárlásiJog, e->KívülállóraÁtruházáshozBelegyezésSzükséges,
                                              e->EgyébJogcímenÁtruházható};
        for (tvShape *frame : frames) {
            QVERIFY(Shown(frame));
            QCOMPARE(frame->Pen().width(), 2);
        }
        QTest::mouseClick(answers[question], Qt::LeftButton);
        v.Validate();
        QCOMPARE(elements[question]->NodeText(), yes ? u"true"_s : u"false"_s);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Shown(frames[i]), i != question);
        QCOMPARE(e->State(), tvsError);
    }

    // All three answered, the chapter is valid and no frame shows.
    void allAnswered()
    {
        TLOView v(tlotVégrehajtóiIrodaAlapítóOkirat);
        auto *panel = v.Panel<TtvLOAtruhazasUzletreszAtruhazas>();
        QTest::mouseClick(panel->tvrbElovasarlasiJogMegilleti, Qt::LeftButton);
        QTest::mouseClick(panel->tvrbKivulalloNemSzukseges, Qt::LeftButton);
        QTest::mouseClick(panel->tvrbNemPenzertNemRuhazhatoAt, Qt::LeftButton);
        v.Validate();
        TÜzletrészÁtruházás *e = v.Root()->VégrehajtóiIrodaAlapítóOkirat->ÜzletrészÁtruházás;
        QCOMPARE(e->State(), tvsOK);
        QVERIFY(!Shown(panel->shpElovasarlasiJogHiba));
        QVERIFY(!Shown(panel->shpKivulalloHiba));
        QVERIFY(!Shown(panel->shpNemPenzertHiba));
        QVERIFY(e->KívülállóraÁtruházáshozBelegyezésSzükséges->IsFalse());
    }

    // Without a reason the box is ticked and "true" stored; a reason unticks it and empties
    // the element, and taking the last reason away ticks it again. The label follows the
    // number of reasons.
    void consentFollowsTheReasons()
    {
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOAtruhazasReszvenyAtruhazas>();
        QVERIFY(panel);
        TRészvényÁtruházás *e = v.Root()->ZrtAlapszabály->RészvényÁtruházás;
        QCOMPARE(panel->RészvényÁtruházás(), e);
        QVERIFY(!panel->tvcbBeleegyezesNemKell->isEnabled());
        QCOMPARE(panel->tvcbBeleegyezesNemKell->toolTip(), u"Automatikusan kerül kitöltésre"_s);
        QVERIFY(panel->tvcbBeleegyezesNemKell->Checked());
        QCOMPARE(NotNeeded(e), u"true"_s);
        QCOMPARE(e->State(), tvsOK);
        QCOMPARE(panel->tvlblMegtagadasOka->text(), u"A társasági beleegyezés megtagadásának oka "_s);
        QVERIFY(!ReasonRow(panel, 0)->btnDelete()->isVisibleTo(ReasonRow(panel, 0)));

        TypeText(ReasonRow(panel, 0)->tvmemMegtagadasOka, u"Versenytárs"_s);
        v.Validate();
        QCOMPARE(e->MegtagadásOka->Items(0)->NodeText(), u"Versenytárs"_s);
        QVERIFY(!panel->tvcbBeleegyezesNemKell->Checked());
        QCOMPARE(NotNeeded(e), QString());
        QCOMPARE(e->State(), tvsOK);

        QTest::mouseClick(ReasonRow(panel, 0)->btnAdd(), Qt::LeftButton);
        v.Validate();
        QCOMPARE(panel->tvLORSCAtruhazasRAMegtagadasOka->RowCount(), 2);
        QCOMPARE(panel->tvlblMegtagadasOka->text(), u"A társasági beleegyezés megtagadásának okai "_s);
        QCOMPARE(ShownError(ReasonRow(panel, 1)->tvmemMegtagadasOka),
                 u"A megtagadás további okának megadása kötelező, vagy az elem törlendő."_s);
        TypeText(ReasonRow(panel, 1)->tvmemMegtagadasOka, u"Külföldi"_s);
        v.Validate();
        QCOMPARE(e->State(), tvsOK);
        QVERIFY(!panel->tvcbBeleegyezesNemKell->Checked());

        // The first reason goes (asked, as it holds data), then the text of the other.
        TLOMessages messages;
        messages.Service.SetNextAnswer(idYes);
        QTest::mouseClick(ReasonRow(panel, 0)->btnDelete(), Qt::LeftButton);
        QApplication::processEvents();
        v.Validate();
        QCOMPARE(messages.Texts(), QStringList{u"Figyelem!\r\n\r\nA megtagadás adatai törlésre kerülnek.\r\n"
                                               u"Biztosan tovább szeretne lépni?"_s});
        QCOMPARE(e->MegtagadásOka->Count(), 1);
        QCOMPARE(panel->tvlblMegtagadasOka->text(), u"A társasági beleegyezés megtagadásának oka "_s);
        QVERIFY(!panel->tvcbBeleegyezesNemKell->Checked());
        ReasonRow(panel, 0)->tvmemMegtagadasOka->setFocus();
        ReasonRow(panel, 0)->tvmemMegtagadasOka->selectAll();
        QTest::keyClick(ReasonRow(panel, 0)->tvmemMegtagadasOka, Qt::Key_Delete);
        v.Validate();
        QCOMPARE(e->MegtagadásOka->Items(0)->NodeText(), QString());
        QVERIFY(panel->tvcbBeleegyezesNemKell->Checked());
        QCOMPARE(NotNeeded(e), u"true"_s);
        QCOMPARE(e->State(), tvsOK);
    }

    // An empty second reason is a reason too: the box is unticked until that row goes.
    void anEmptySecondReasonUnticks()
    {
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOAtruhazasReszvenyAtruhazas>();
        TRészvényÁtruházás *e = v.Root()->ZrtAlapszabály->RészvényÁtruházás;
        QTest::mouseClick(ReasonRow(panel, 0)->btnAdd(), Qt::LeftButton);
        v.Validate();
        QVERIFY(!panel->tvcbBeleegyezesNemKell->Checked());
        QCOMPARE(NotNeeded(e), QString());
        QCOMPARE(e->State(), tvsError);
        QTest::mouseClick(ReasonRow(panel, 1)->btnDelete(), Qt::LeftButton);
        QApplication::processEvents();
        v.Validate();
        QCOMPARE(e->MegtagadásOka->Count(), 1);
        QVERIFY(panel->tvcbBeleegyezesNemKell->Checked());
        QCOMPARE(NotNeeded(e), u"true"_s);
        QCOMPARE(e->State(), tvsOK);
    }

    // A file holding both, or neither, is brought in line while it binds, before the saved
    // state is taken: it opens unmodified, and the error of both goes at once.
    void loadedFilesAreBroughtInLine_data()
    {
        QTest::addColumn<bool>("notNeeded");
        QTest::addColumn<bool>("reason");
        QTest::addColumn<QString>("modelError");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("both") << true << true << SBoth << false;
        QTest::newRow("neither") << false << false << u"A részvényátruházás meghatározása kötelező."_s << true;
        QTest::newRow("consent not needed") << true << false << QString() << true;
        QTest::newRow("a reason") << false << true << QString() << false;
    }
    void loadedFilesAreBroughtInLine()
    {
        QFETCH(bool, notNeeded);
        QFETCH(bool, reason);
        QFETCH(QString, modelError);
        QFETCH(bool, ticked);
        const auto fill = [notNeeded, reason, modelError](TLétesítőOkirat *Root) {
            TRészvényÁtruházás *e = Root->ZrtAlapszabály->RészvényÁtruházás;
            if (notNeeded)
                e->KívülállóraÁtruházáshozBelegyezésNemSzükséges->SetLeafText(u"true"_s);
            if (reason)
                e->MegtagadásOka->Items(0)->SetLeafText(u"Versenytárs"_s);
            // In the model alone the pair is judged as it stands.
            Root->State();
            QCOMPARE(e->State(), modelError.isEmpty() ? tvsOK : tvsError);
            if (!modelError.isEmpty())
                QCOMPARE(e->StateString(), modelError);
        };
        TLOView v(tlotZrtAlapszabály, fill);
        auto *panel = v.Panel<TtvLOAtruhazasReszvenyAtruhazas>();
        TRészvényÁtruházás *e = v.Root()->ZrtAlapszabály->RészvényÁtruházás;
        QCOMPARE(panel->tvcbBeleegyezesNemKell->Checked(), ticked);
        QCOMPARE(NotNeeded(e), ticked ? u"true"_s : QString());
        QCOMPARE(e->MegtagadásOka->Items(0)->NodeText(), reason ? u"Versenytárs"_s : QString());
        QCOMPARE(e->State(), tvsOK);
        QVERIFY(e->StateString() != SBoth);
        QVERIFY(!v.View.IsModified());
    }

    // The box's write is a change like any other: it is reported up, so the states above and
    // the modified test see it at once.
    void theAutomaticWriteIsReported()
    {
        TLOView v(tlotZrtAlapszabály, [](TLétesítőOkirat *) {});
        auto *panel = v.Panel<TtvLOAtruhazasReszvenyAtruhazas>();
        TRészvényÁtruházás *e = v.Root()->ZrtAlapszabály->RészvényÁtruházás;
        QVERIFY(!v.View.IsModified());
        int changes = 0;
        v.View.tvDocument()->SetOnNodeTextChanged([&changes, &v](QObject *) {
            ++changes;
            v.Root()->State();
        });
        TypeText(ReasonRow(panel, 0)->tvmemMegtagadasOka, u"X"_s);
        QApplication::processEvents();
        QVERIFY(e->StateValid());
        QCOMPARE(NotNeeded(e), QString());
        QCOMPARE(e->State(), tvsOK);
        QVERIFY(changes >= 2);
        QVERIFY(v.View.IsModified());
    }

    // The correction waits for the end of the state computation; a panel freed before then
    // is passed over, and nothing is written (meant for the address sanitizer too).
    void aPanelFreedBeforeItsCorrectionRuns()
    {
        auto file = NewFoundingDocument(tlotZrtAlapszabály);
        TZrtAlapszabály *zrt = file->LétesítőOkirat->ZrtAlapszabály;
        TRészvényÁtruházás *e = zrt->RészvényÁtruházás;
        auto *window = new QWidget;
        auto *panel = new TtvLOAtruhazasReszvenyAtruhazas(window);
        panel->SetNodeHandler(e);
        panel->AssignControls();
        QCOMPARE(NotNeeded(e), u"true"_s);
        file->LétesítőOkirat->State();
        // The chapter's owner is computed after the chapter, within the same computation.
        // The label shows that the chapter's hook ran, and so queued its correction, first.
        QString label;
        zrt->SetOnQueryState([&window, &label, panel](ItvXMLHandlerComponent *) {
            if (window) {
                label = panel->tvlblMegtagadasOka->text();
                delete window;
                window = nullptr;
            }
        });
        e->MegtagadásOka->AddNewItemAfter(e->MegtagadásOka->Items(0));
        file->LétesítőOkirat->State();
        zrt->SetOnQueryState(nullptr);
        QVERIFY(!window);
        QCOMPARE(label, u"A társasági beleegyezés megtagadásának okai "_s);
        QCOMPARE(NotNeeded(e), u"true"_s);
        // As the model judges it, with no panel to bring it in line: the two reasons are
        // required.
        QCOMPARE(e->State(), tvsError);
        QCOMPARE(e->StateString(), u"A megtagadás további okának megadása kötelező, vagy az elem törlendő."_s);
    }

    // No caption is clipped and no two inputs overlap; with TV_SHOT_DIR set, the panels'
    // pictures are saved there.
    void layout()
    {
        TLOView kft(tlotKftTársaságiSzerződés);
        TLOView zrt(tlotZrtAlapszabály);
        auto *transfer = kft.Panel<TtvLOAtruhazasUzletreszAtruhazas>();
        auto *shares = zrt.Panel<TtvLOAtruhazasReszvenyAtruhazas>();
        QCOMPARE(transfer->width(), 666);
        QCOMPARE(shares->width(), 666);
        QTest::mouseClick(ReasonRow(shares, 0)->btnAdd(), Qt::LeftButton);
        zrt.Validate();
        TypeText(ReasonRow(shares, 0)->tvmemMegtagadasOka, u"Versenytárs részvényes"_s);
        TypeText(ReasonRow(shares, 1)->tvmemMegtagadasOka, u"Külföldi személy"_s);
        zrt.Validate();
        QCOMPARE(shares->height(),
                 shares->tvLORSCAtruhazasRAMegtagadasOka->y() + shares->tvLORSCAtruhazasRAMegtagadasOka->height());
        QStringList faults = ClippedCaptions(transfer) + OverlappingControls(transfer) + ClippedCaptions(shares)
                             + OverlappingControls(shares) + OverlappingControls(ReasonRow(shares, 0));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR")) {
            const QString dir = qEnvironmentVariable("TV_SHOT_DIR");
            QVERIFY(transfer->grab().save(dir + u"/TtvLOAtruhazasUzletreszAtruhazas.png"_s));
            QVERIFY(shares->grab().save(dir + u"/TtvLOAtruhazasReszvenyAtruhazas.png"_s));
        }
    }

private:
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOAtruhazas)
#include "tst_Utv4LOAtruhazas.moc"
