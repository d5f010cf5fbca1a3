// The declarations' dialog driven by the mouse: which persons it lists for each kind,
// ticking and unticking, and the one document it writes for the ticked persons.

#include "LayoutChecks.h"
#include "TemplateViewFixture.h"

#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/view/Utv4PersonCheckList.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tv;
using namespace tv::templates;
using namespace tv::test;

namespace {

QStringList Lines(const TtvPersonCheckList &D)
{
    QStringList lines;
    for (int i = 0; i < D.CheckListBox1->count(); ++i)
        lines << D.CheckListBox1->item(i)->text().section(u';', 0, 0);
    return lines;
}

QList<bool> Ticks(const TtvPersonCheckList &D)
{
    QList<bool> ticks;
    for (int i = 0; i < D.CheckListBox1->count(); ++i)
        ticks << (D.CheckListBox1->item(i)->checkState() == Qt::Checked);
    return ticks;
}

// Clicks the tick box of a line as the user does.
void ClickTick(TtvPersonCheckList &D, int Row)
{
    QListWidget *list = D.CheckListBox1;
    const QRect r = list->visualItemRect(list->item(Row));
    // The box sits at the line's start.
    const QPoint box(r.left() + r.height() / 2 + 2, r.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
}

// Two Kft managing directors (the first named later in the alphabet, the second with an
// end date), a procurist and a deleted director.
TRequestSpec TwoDirectors()
{
    TRequestSpec spec;
    spec.DeedDate = u"2023-11-05"_qs;
    spec.Seats << Domestic(u"Király"_qs, u"5"_qs);
    TPersonSpec zold = Person(u"Zöld Ödön"_qs);
    zold.Start = u"2023-11-06"_qs;
    TPersonSpec agnes = Person(u"Ács Ágnes"_qs);
    agnes.End = u"2028-11-05"_qs;
    TPersonSpec procurist = Person(u"Barna Béla"_qs, QString());
    procurist.Tisztségviselő = u"cégvezető"_qs;
    TPersonSpec deleted = Person(u"Fekete Ferenc"_qs);
    deleted.Deleted = u"true"_qs;
    spec.Representatives << zold << agnes << procurist << deleted;
    return spec;
}

} // namespace

class TestUtv4PersonCheckList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpForDialogs(); }
    void init() { FEnv = std::make_unique<TDialogTestEnv>(); }
    void cleanup() { FEnv.reset(); }

    void Looks()
    {
        TtvPersonCheckList dialog;
        QCOMPARE(dialog.windowTitle(), u"Személyek kiválasztása"_qs);
        QCOMPARE(dialog.size(), QSize(621, 351));
        QCOMPARE(dialog.CheckListBox1->palette().color(QPalette::Base), QColor(238, 238, 238));
        QCOMPARE(dialog.BitBtn1->toolTip(), u"Az összeset kijelöli"_qs);
        QCOMPARE(dialog.BitBtn2->toolTip(), u"Összes kijelölés megszüntetése"_qs);
        QVERIFY(!dialog.BitBtn1->icon().isNull());
        QVERIFY(!dialog.Button1->isEnabled());
        dialog.show();
        QCOMPARE(ClippedCaptions(&dialog), QStringList());
        QCOMPARE(OverlappingControls(&dialog), QStringList());
    }

    // Each kind lists the persons its templates are for, sorted, all ticked.
    void Lists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Gt. 23") << int(TDeclarationKind::Gt23)
                                << QStringList{u"Ács Ágnes"_qs, u"Barna Béla"_qs, u"Zöld Ödön"_qs};
        QTest::newRow("acceptance") << int(TDeclarationKind::Acceptance)
                                    << QStringList{u"Ács Ágnes"_qs, u"Barna Béla"_qs, u"Zöld Ödön"_qs};
        QTest::newRow("supervisory board") << int(TDeclarationKind::Supervisory) << QStringList{u"Huber Franz"_qs};
    }
    void Lists()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        TRequestSpec spec = TwoDirectors();
        spec.Supervisors << Person(u"Huber Franz"_qs, QString());
        TtvPersonCheckList dialog;
        dialog.SetXML(RequestDocument(spec));
        QCOMPARE(int(dialog.Cégforma()), 7);
        switch (TDeclarationKind(kind)) {
        case TDeclarationKind::Gt23: dialog.FillChecklistForGt23(); break;
        case TDeclarationKind::Acceptance: dialog.FillChecklistForElected(); break;
        case TDeclarationKind::Supervisory: dialog.FillChecklistForSupervisor(); break;
        }
        QCOMPARE(Lines(dialog), lines);
        QCOMPARE(Ticks(dialog), QList<bool>(lines.size(), true));
        QVERIFY(dialog.Button1->isEnabled());
    }

    // A cooperative's procurist has a Gt. 23 § template but no acceptance.
    void ProcuristOfACooperative()
    {
        TRequestSpec spec;
        spec.Cégforma = u"02"_qs;
        TPersonSpec procurist = Person(u"Barna Béla"_qs, QString());
        procurist.Tisztségviselő = u"cégvezető"_qs;
        spec.Representatives << procurist;
        TtvPersonCheckList dialog;
        dialog.SetXML(RequestDocument(spec));
        dialog.FillChecklistForGt23();
        QCOMPARE(Lines(dialog), QStringList{u"Barna Béla"_qs});
        dialog.FillChecklistForElected();
        QVERIFY(Lines(dialog).isEmpty());
        QVERIFY(!dialog.Button1->isEnabled());
    }

    // The buttons and the boxes: OK is enabled exactly while a line is ticked.
    void Ticking()
    {
        TtvPersonCheckList dialog;
        dialog.SetXML(RequestDocument(TwoDirectors()));
        dialog.FillChecklistForElected();
        QList<QList<bool>> ticks;
        QList<bool> ok;
        FEnv->Dialogs.Answer([&](QDialog &) {
            QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            ticks << Ticks(dialog);
            ok << dialog.Button1->isEnabled();
            ClickTick(dialog, 1);
            ticks << Ticks(dialog);
            ok << dialog.Button1->isEnabled();
            ClickTick(dialog, 1);
            ticks << Ticks(dialog);
            ok << dialog.Button1->isEnabled();
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
            ticks << Ticks(dialog);
            ok << dialog.Button1->isEnabled();
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
            return dialog.result();
        });
        QCOMPARE(dialog.ShowModal(), int(mrCancel));
        QCOMPARE(ticks, (QList<QList<bool>>{
                            {false, false, false}, {false, true, false}, {false, false, false}, {true, true, true}}));
        QCOMPARE(ok, (QList<bool>{false, true, false, true}));
    }

    // The two directors' acceptances: one document, the copies in the summaries' order
    // (the one with the end date first here), one page break; the start date missing
    // takes the deed date.
    void TwoAcceptancesJoined()
    {
        const IXMLDocument doc = RequestDocument(TwoDirectors());
        TtvPersonCheckList dialog;
        dialog.SetXML(doc);
        dialog.Lawyer = SampleLawyer();
        dialog.FillChecklistForElected();
        FEnv->Dialogs.Answer([&](QDialog &) {
            ClickTick(dialog, 1); // not the procurist
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            return dialog.result();
        });
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"elfogadas"_qs));
        QCOMPARE(dialog.ShowModal(), int(mrOk));
        dialog.GenerateElected();
        const QList<IXMLNode> entries = dialog.TickedEntries();
        QCOMPARE(entries.size(), 2);
        const QString first = GenerateAcceptanceDeclaration(entries[0], 7, SampleLawyer());
        const QString second = GenerateAcceptanceDeclaration(entries[1], 7, SampleLawyer());
        QCOMPARE(FEnv->SavedFile(), FileBytesOf(JoinRtfPages(first, second)));
        const QString text = FEnv->SavedText();
        QCOMPARE(text.count(u"\\page"_qs), 1);
        // Ács Ágnes: limited mandate, no start date: the deed's date starts it.
        QVERIFY(text.indexOf(TextToRtf(u"Ács Ágnes"_qs)) < text.indexOf(TextToRtf(u"Zöld Ödön"_qs)));
        QVERIFY(text.contains(u"2028.11.05"_qs));
        QVERIFY(text.contains(u"2023.11.06"_qs));
        QVERIFY(first.contains(u"2023.11.05"_qs));
        QCOMPARE(FEnv->Launcher.Opened.size(), 1);
    }

    // One ticked person: one copy, no page break.
    void OneTicked()
    {
        TtvPersonCheckList dialog;
        dialog.SetXML(RequestDocument(TwoDirectors()));
        dialog.FillChecklistForGt23();
        FEnv->Dialogs.Answer([&](QDialog &) {
            QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            ClickTick(dialog, 2);
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            return dialog.result();
        });
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"gt23"_qs));
        QCOMPARE(dialog.ShowModal(), int(mrOk));
        dialog.GenerateGt23();
        const QString text = FEnv->SavedText();
        QVERIFY(!text.contains(u"\\page"_qs));
        QVERIFY(text.contains(TextToRtf(u"Zöld Ödön"_qs)));
        QVERIFY(!text.contains(TextToRtf(u"Ács Ágnes"_qs)));
    }

private:
    std::unique_ptr<TDialogTestEnv> FEnv;
};

QTEST_MAIN(TestUtv4PersonCheckList)
#include "tst_Utv4PersonCheckList.moc"
