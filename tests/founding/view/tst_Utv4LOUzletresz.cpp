// The jointly owned business shares in the view: one untouched share row that is neither in
// error nor saved, the holders' names with their picker, and a member's own share.

#include "tst_Utv4LOVezetesFixture.h"

#include "LayoutChecks.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLUzletresz.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"
#include "founding/view/Utv4LOUzletresz.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include <QPushButton>
#include <QToolButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

// The data table keeps TLOType values as meta-types for addColumn and QFETCH. The macro
// specialises a Qt template, so it stands at global scope and spells out the type's full name.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// The Kft pointer decides: when it is set, its chapter is returned, otherwise the bailiff's office
// is read without a check. Root must therefore be one of these two document types.
TKözösÜzletrész *SharesOf(TLétesítőOkirat *Root)
{
    return Root->KftTársaságiSzerződés ? Root->KftTársaságiSzerződés->KözösÜzletrész
                                       : Root->VégrehajtóiIrodaAlapítóOkirat->KözösÜzletrész;
}

// Index counts from 0 and must be below the container's row count. The cast is unchecked, so the
// container has to be the one for holders' names, as it is here.
TtvLORSUzletreszTagNev *NameRow(TtvLORSUzletreszKozos *Share, int Index)
{
    return static_cast<TtvLORSUzletreszTagNev *>(Share->tvLORSCUzletreszTagNev->RepeatStripes().at(Index));
}

// Runs the export into an empty document and returns its text, so a test can see what the export
// leaves out while the live model still holds it. An untouched share, for example, is Items(0) in
// the model, yet its element is absent here.
QString Saved(const TLOView &V)
{
    IXMLDocument clean;
    ExportFoundingXML(V.View.tvDocument(), clean);
    return clean.XML();
}

} // namespace

// The tests build their own documents and widgets, so only the temporary home and the start-up
// done once in initTestCase are shared. A typical test sends real key and mouse events, calls
// Validate so that rows, errors and positions catch up, and then compares three things: the
// widgets, the model's nodes and the exported text.
class TestUtv4LOUzletresz final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is redirected before the start-up runs. If that fails, the macro returns here,
        // and Qt Test runs none of the test functions after a failed initTestCase.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        // Code that asks whether the application is active is told yes, so the results do not hang
        // on which window the desktop has in front.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // A new document shows one empty share row without errors; the chapter is not saved while
    // nobody touched it. Typing the size makes it data: its errors show and it is saved.
    void newDocumentShowsOneUntouchedShare_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés;
        QTest::newRow("bailiff's office") << tlotVégrehajtóiIrodaAlapítóOkirat;
    }
    void newDocumentShowsOneUntouchedShare()
    {
        QFETCH(TLOType, type);
        TLOView v(type);
        auto *panel = v.Panel<TtvLOUzletreszKozosUzletresz>();
        QVERIFY(panel);
        TKözösÜzletrész *shares = SharesOf(v.Root());
        QCOMPARE(panel->KözösÜzletrész(), shares);
        // The row is not just decoration for an empty list: the model already holds one share, and
        // the row is bound to it.
        QCOMPARE(panel->tvLORSCKozosUzletresz->RowCount(), 1);
        TtvLORSUzletreszKozos *row = panel->tvLORSKozosUzletresz;
        QCOMPARE(row->Közös(), shares->Üzletrész->Items(0));
        // The panel adds a fixed 28 pixels to the height of its rows; secondShare checks the same
        // sum with two rows.
        QCOMPARE(panel->height(), 28 + row->height());
        // The lone row of the optional run keeps its place: no delete button.
        QVERIFY(!row->btnDelete()->isVisibleTo(row));
        // isVisibleTo tells whether the button would show if its row did, so the answer does not
        // depend on the window being on screen.
        QVERIFY(row->btnAdd()->isVisibleTo(row));
        QCOMPARE(ShownError(row->tvneUzletreszMerteke), QString());
        QCOMPARE(ShownError(NameRow(row, 0)->tvmemNev), QString());
        QCOMPARE(ShownError(row->tvLOCommonTermeszetesSzemelyKozosKepviselo->tvmemNev), QString());
        QCOMPARE(row->tvLOCommonTermeszetesSzemelyKozosKepviselo->tvlblDescription->text(), u"Közös képviselő: "_s);
        QVERIFY(shares->State() != tvsError);
        QVERIFY(!Saved(v).contains(u"KözösÜzletrész"_s));

        row->tvneUzletreszMerteke->setFocus();
        QTest::keyClicks(row->tvneUzletreszMerteke, u"25,5"_s);
        v.Validate();
        // The comma typed in the box becomes a full stop in the model: 25,5 is stored as 25.5.
        QCOMPARE(static_cast<TKözös *>(shares->Üzletrész->Items(0))->ÜzletrészMértéke->NodeText(), u"25.5"_s);
        // The size is filled in by now, so the error comes from the parts still empty: the
        // holder's and the representative's names, checked next.
        QCOMPARE(shares->State(), tvsError);
        QCOMPARE(ShownError(NameRow(row, 0)->tvmemNev), u"A tag nevének megadása kötelező."_s);
        QCOMPARE(ShownError(row->tvLOCommonTermeszetesSzemelyKozosKepviselo->tvmemNev),
                 u"A közös képviselő nevének megadása kötelező."_s);
        // The chapter is exported although it is in error: having data is what counts, not being
        // valid.
        QVERIFY(Saved(v).contains(u"KözösÜzletrész"_s));
    }

    // A share needs one holder at least: a single name has no delete button, a second name
    // brings both back, and the representative's panel moves down by the new row.
    void holderNames()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        TtvLORSUzletreszKozos *row = v.Panel<TtvLOUzletreszKozosUzletresz>()->tvLORSKozosUzletresz;
        TtvLORepeatStripeContainer *names = row->tvLORSCUzletreszTagNev;
        QCOMPARE(names->RowCount(), 1);
        QVERIFY(!NameRow(row, 0)->btnDelete()->isVisibleTo(NameRow(row, 0)));
        // These values are the baseline: the second name must shift them by one row, and deleting
        // it must bring the position back exactly.
        const int personY = row->tvLOCommonTermeszetesSzemelyKozosKepviselo->y();
        const int rowHeight = row->height();
        QVERIFY(personY >= names->y() + names->height());

        TypeText(NameRow(row, 0)->tvmemNev, u"Kovács Éva"_s);
        QTest::mouseClick(NameRow(row, 0)->btnAdd(), Qt::LeftButton);
        v.Validate();
        QCOMPARE(names->RowCount(), 2);
        // The first row's height stands for the growth, so the two sums below hold as long as both
        // name rows are equally high.
        const int nameHeight = NameRow(row, 0)->height();
        QCOMPARE(row->tvLOCommonTermeszetesSzemelyKozosKepviselo->y(), personY + nameHeight);
        QCOMPARE(row->height(), rowHeight + nameHeight);
        QVERIFY(NameRow(row, 0)->btnDelete()->isVisibleTo(NameRow(row, 0)));
        TypeText(NameRow(row, 1)->tvmemNev, u"Szűts Ödön"_s);
        v.Validate();
        // Deleting a name later shortens the list inside this share and leaves the share itself in
        // place, so the pointer can still be used after the deletion.
        auto *share = static_cast<TKözös *>(SharesOf(v.Root())->Üzletrész->Items(0));
        QCOMPARE(share->Jogosultak->TagNév->Count(), 2);
        QCOMPARE(share->Jogosultak->TagNév->Items(0)->NodeText(), u"Kovács Éva"_s);
        QCOMPARE(share->Jogosultak->TagNév->Items(1)->NodeText(), u"Szűts Ödön"_s);

        // Deleting a filled name asks, naming the holder.
        TLOMessages messages;
        // The answer has to be waiting before the click, because the question comes up while the
        // click is being handled.
        messages.Service.SetNextAnswer(idYes);
        QTest::mouseClick(NameRow(row, 1)->btnDelete(), Qt::LeftButton);
        // Pending events run first and the view is validated after them, so the counts and
        // positions below are read when the removal is complete.
        QApplication::processEvents();
        v.Validate();
        QCOMPARE(messages.Texts(), QStringList{u"Figyelem!\r\n\r\nA közös üzletrész jogosultjának adatai törlésre "
                                               u"kerülnek.\r\nBiztosan tovább szeretne lépni?"_s});
        QCOMPARE(names->RowCount(), 1);
        QCOMPARE(share->Jogosultak->TagNév->Count(), 1);
        QVERIFY(!NameRow(row, 0)->btnDelete()->isVisibleTo(NameRow(row, 0)));
        QCOMPARE(row->tvLOCommonTermeszetesSzemelyKozosKepviselo->y(), personY);
    }

    // The name button picks a person of the document and writes the name only.
    void pickingAHolderWritesOnlyTheName()
    {
        // The lambda gives the document's first member a name and a place, so the picker has a
        // person to offer.
        TLOView v(tlotKftTársaságiSzerződés, [](TLétesítőOkirat *Root) {
            auto *member = static_cast<TKFTTag *>(Root->KftTársaságiSzerződés->Tagok->Tag->Items(0));
            member->SzemélyAdatok->SetSzemélyTípus(sztTermészetesSzemély);
            member->SzemélyAdatok->TermészetesSzemély->Név->SetLeafText(u"Varga Júlia"_s);
            // The place is there for a later check: if more than the name were copied, Pécs would
            // turn up in the share.
            member->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím->Hely->SetLeafText(u"Pécs"_s);
        });
        TtvLORSUzletreszKozos *row = v.Panel<TtvLOUzletreszKozosUzletresz>()->tvLORSKozosUzletresz;
        TKözös *share = row->Közös();
        TScriptedDialogService dialogs;
        // The service is declared before its guard, so the guard is destroyed first and does not
        // outlast the service it was given.
        TDialogServiceGuard guard(dialogs);
        // This runs when the click below opens the dialog. The cast to a reference throws if
        // another kind of dialog appears, so a wrong dialog cannot pass unnoticed.
        dialogs.Answer([](QDialog &Dialog) {
            auto &picker = dynamic_cast<TtvLOTSzemelyPicker &>(Dialog);
            // The line is found by the name it contains, which keeps the test free of the rest of
            // the line's wording. Without a match nothing is selected and the name checks below
            // fail.
            for (const QString &line : picker.tvewlOkiratSzemelyek->Lines())
                if (line.contains(u"Varga Júlia"_s))
                    picker.tvewlOkiratSzemelyek->SetText(line);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(NameRow(row, 0)->btnNev, Qt::LeftButton);
        // The scripted answer has been used, which proves that the click did open the picker.
        QVERIFY(dialogs.Exhausted());
        v.Validate();
        QCOMPARE(share->Jogosultak->TagNév->Items(0)->NodeText(), u"Varga Júlia"_s);
        QCOMPARE(NameRow(row, 0)->tvmemNev->toPlainText(), u"Varga Júlia"_s);
        // The share's own XML is searched, not the document's, since the member rightly keeps Pécs
        // in its address.
        QVERIFY(!share->XMLNode().XML().contains(u"Pécs"_s));
        QCOMPARE(share->KözösKépviselő->Név->NodeText(), QString());
        // Now data, the share shows its missing parts.
        QCOMPARE(ShownError(row->tvneUzletreszMerteke), u"Az üzletrész mértékének megadása kötelező."_s);
    }

    // A second share is appended below the clicked one; deleting an untouched one asks
    // nothing, a filled one names the share.
    void secondShare()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        auto *panel = v.Panel<TtvLOUzletreszKozosUzletresz>();
        TtvLORepeatStripeContainer *container = panel->tvLORSCKozosUzletresz;
        // The first share gets a size before the second is added, so one row holds data and the
        // other is untouched when the delete buttons are tried.
        TypeText(panel->tvLORSKozosUzletresz->tvneUzletreszMerteke, u"10"_s);
        QTest::mouseClick(panel->tvLORSKozosUzletresz->btnAdd(), Qt::LeftButton);
        v.Validate();
        QCOMPARE(container->RowCount(), 2);
        QCOMPARE(panel->height(), 28 + container->height());
        auto *second = static_cast<TtvLORSUzletreszKozos *>(container->RepeatStripes().at(1));
        TKözösÜzletrész *shares = SharesOf(v.Root());
        QCOMPARE(second->Közös(), shares->Üzletrész->Items(1));
        // Two shares are both required.
        QCOMPARE(ShownError(second->tvneUzletreszMerteke), u"Az üzletrész mértékének megadása kötelező."_s);
        TLOMessages messages;
        // With No, the click on the filled row must leave both rows, which also keeps the pointer
        // to the second row usable for the next click.
        messages.Service.SetNextAnswer(idNo);
        QTest::mouseClick(panel->tvLORSKozosUzletresz->btnDelete(), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(messages.Texts(), QStringList{u"Figyelem!\r\n\r\nA közös üzletrész adatai törlésre kerülnek.\r\n"
                                               u"Biztosan tovább szeretne lépni?"_s});
        QCOMPARE(container->RowCount(), 2);
        // This click removes the row that second points to, so the pointer must not be used after
        // it.
        QTest::mouseClick(second->btnDelete(), Qt::LeftButton);
        QApplication::processEvents();
        v.Validate();
        // The count is still 1 from the earlier question, so removing the untouched share raised
        // no message of its own.
        QCOMPARE(messages.Texts().size(), 1);
        QCOMPARE(container->RowCount(), 1);
        QCOMPARE(shares->Üzletrész->Count(), 1);
    }

    // A member's own share: a percentage box of at most five characters and two decimal
    // digits, written with a full stop.
    void ownShareTakesAPercentage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // The box keeps the comma and the model gets a full stop: 12,34 on screen, 12.34 stored.
        QTest::newRow("two decimals") << u"12,34"_s << u"12,34"_s << u"12.34"_s;
        QTest::newRow("a third decimal is refused") << u"12,345"_s << u"12,34"_s << u"12.34"_s;
        QTest::newRow("a sixth character is refused") << u"123456"_s << u"12345"_s << u"12345"_s;
        // A refused letter is dropped by itself and typing goes on after it: 5, then x ignored,
        // then 0, gives 50.
        QTest::newRow("letters are refused") << u"5x0"_s << u"50"_s << u"50"_s;
    }
    void ownShareTakesAPercentage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        // The document is declared before the window, so the window and the panel bound to the
        // document's node are destroyed first.
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        auto *member = static_cast<TKFTTag *>(file->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag->Items(0));
        QWidget window;
        auto *panel = new TtvLOUzletreszOnallo(&window);
        // No view binds this panel, so the test does it by hand: the node first, then the controls
        // that edit its fields.
        panel->SetNodeHandler(member->Üzletrész);
        panel->AssignControls();
        window.resize(panel->size());
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window, so the test waits for it before setting the focus
        // and typing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(panel->Önálló(), member->Üzletrész);
        QCOMPARE(panel->tvneOnalloUzletresz->alignment(), Qt::AlignCenter);
        QCOMPARE(panel->tvneOnalloUzletresz->toolTip(), u"Százalékos adattal megadva"_s);
        panel->tvneOnalloUzletresz->setFocus();
        QTest::keyClicks(panel->tvneOnalloUzletresz, typed);
        QCOMPARE(panel->tvneOnalloUzletresz->text(), shown);
        // The model is read straight after the keys, without Validate: the box writes while it is
        // being typed in.
        QCOMPARE(member->Üzletrész->ÜzletrészMértéke->NodeText(), stored);
        // Unbound, the box writes nothing.
        panel->UnassignControls();
        QTest::keyClicks(panel->tvneOnalloUzletresz, u"1"_s);
        QCOMPARE(member->Üzletrész->ÜzletrészMértéke->NodeText(), stored);
    }

    // No caption is clipped and no two inputs overlap; with TV_SHOT_DIR set, the chapter's
    // picture is saved there.
    void layout()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        auto *panel = v.Panel<TtvLOUzletreszKozosUzletresz>();
        QCOMPARE(panel->width(), 666);
        // The three lists are joined before the check, so one failing run reports the clipped
        // captions and the overlaps together.
        QStringList faults = ClippedCaptions(panel) + OverlappingControls(panel->tvLORSKozosUzletresz)
                             + OverlappingControls(panel->tvLORSKozosUzletresz->tvLORSUzletreszTagNev);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Without the variable no picture is made. With it, saving is part of the test: an
        // unwritable or missing directory makes save return false and the test fail.
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(panel->grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u"/TtvLOUzletreszKozosUzletresz.png"_s));
    }

private:
    // The directory lives as long as the test object, so it is removed after cleanupTestCase has
    // run.
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOUzletresz)
#include "tst_Utv4LOUzletresz.moc"
