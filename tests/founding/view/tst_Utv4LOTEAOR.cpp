/*
 * Checks how the activity editor of a founding document keeps a code and a name in step, although
 * the document stores the name alone, and how activities are copied in from a registration
 * request. Most tests make a document, bind a panel to one of its handlers with SetNodeHandler()
 * and AssignControls(), then act on the widgets and compare these with the stored text. Focus in
 * an editor brings up the toolbar if the view has a usable source, and its button opens the
 * picker. Focus needs an active window, so the window is activated first, and a dialog's answer is
 * queued before the click that opens it.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/editor/Utv4TEAORPicker.h"
#include "core/editor/Utv4TEAORToolbar.h"
#include "founding/FoundingFiles.h"
#include "founding/view/Utv4LOTEAOR.h"

#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

// Lets QTest columns and QFETCH carry the two types.
Q_DECLARE_METATYPE(tv::TLOType)
Q_DECLARE_METATYPE(tv::TtvState)

namespace {

// The tests pair this name with code 6920 and the next one with 6210. The third text is the state
// message expected for a name the list does not hold.
const QString sAccounting = u"Számviteli, könyvvizsgálói, adószakértői tevékenység"_s;
const QString sProgramming = u"Számítógépes programozás"_s;
const QString sUnknown = u"A tevékenység a megadott megnevezéssel nem ismert."_s;

// Returns null when the document type has no such chapter, as the cast of a null or differently
// typed handler gives null. TEditorHost relies on this to find the bailiff's office's main
// activity elsewhere.
TTevékenységiKörök *ActivitiesOf(const TFoundingFile &File)
{
    return dynamic_cast<TTevékenységiKörök *>(
        HandlerAt(File.LétesítőOkirat->DocumentTypeElement(), u"TevékenységiKörök"_s));
}

// The text held in the document, as against what a widget shows.
QString Text(TtvNodeHandler *Handler)
{
    return Handler->XMLNode().Text();
}

// Returns false if the window does not become active in time. The toolbar tests call it again
// after a dialog, because the dialog took the activation with it.
bool ShowActive(QWidget &Window)
{
    Window.resize(700, 300);
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

// A view with one activity editor on it, bound to the main activity of a new document.
struct TEditorHost
{
    // The widgets below are already built when this body runs, so the body can bind the editor.
    explicit TEditorHost(TLOType Type) : File(NewFoundingDocument(Type))
    {
        // Leaves room above the editor for the toolbar. The bar is placed in the same view, so
        // with the editor at (10, 60) the last pixel row of the bar is y = 59 and its left edge x
        // = 10.
        Editor->move(10, 60);
        // The main activity normally sits inside the activities chapter; where there is no
        // chapter, it is looked up directly under the document type's element.
        TtvNodeHandler *main = ActivitiesOf(*File)
                                   ? static_cast<TtvNodeHandler *>(ActivitiesOf(*File)->Főtevékenység)
                                   : HandlerAt(File->LétesítőOkirat->DocumentTypeElement(), u"Főtevékenység"_s);
        Editor->SetNodeHandler(main);
        Editor->AssignControls();
    }
    // Follows the editor's present handler, so after a rebinding it gives the newly bound
    // activity. The editor must be bound.
    TTevékenység *Main() const { return static_cast<TTevékenység *>(Editor->NodeHandler()->GetComponent()); }
    void Focus()
    {
        // The view has to be active already, or the wait runs out. A failed wait returns from this
        // helper, not from the calling test, though the test is still marked as failed.
        Editor->tvmemTevekenysegiKorMegnevezes->setFocus();
        QTRY_VERIFY(Editor->tvmemTevekenysegiKorMegnevezes->hasFocus());
    }

    // Declared first so that it is destroyed last, after the widgets bound to its handlers.
    std::unique_ptr<TFoundingFile> File;
    QWidget View;
    // A second place for the focus, used to leave the editor. As a later member it is destroyed
    // before View and takes itself off its parent, so View does not delete it again.
    QWidget Elsewhere{&View};
    // Owned by View; a test may delete it earlier, which also takes it out of View's children.
    TtvLOTEAORTevekenysegiKor *Editor = new TtvLOTEAORTevekenysegiKor(&View);
};

// Section 9 of a registration request beside the document, as the frame offers it.
TTEAORSource RequestActivities(bool Available = true)
{
    // Captured by value, because the parameter is gone by the time the source is asked.
    return {.Available = [Available] { return Available; },
            .AddToTevékenységiKörList = [](TTevékenységiKörList &List) {
                // Added in falling code order, 6920, 6210, 4120, so a picker that did not sort
                // would be noticed.
                List.Add({u"6920"_s, sAccounting});
                List.Add({u"6210"_s, sProgramming});
                List.Add({u"4120"_s, u"Lakó- és nem lakó épület építése"_s});
            }};
}

} // namespace

// Runs from the single editor through the chapter and the bailiff's panel to the toolbar and the
// picker. The tests share the started environment but no document or widget.
class TestUtv4LOTEAOR final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The editor part starts after the founding environment and is shut down before it.
        test::StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        ShutDownEditor();
        test::ShutDownFoundingTest();
    }

    // Typing a code fills the name, typing a name shows the code; only the name is stored.
    void codeAndNameFillEachOther()
    {
        TEditorHost h(tlotKftTársaságiSzerződés);
        QVERIFY(ShowActive(h.View));
        h.Editor->tvTEAOR->setFocus();
        QTRY_VERIFY(h.Editor->tvTEAOR->hasFocus());
        // The four digits arrive as single key presses; the name is expected once the code is
        // complete.
        QTest::keyClicks(h.Editor->tvTEAOR, u"6210"_s);
        QCOMPARE(h.Editor->tvmemTevekenysegiKorMegnevezes->toPlainText(), sProgramming);
        QCOMPARE(Text(h.Main()), sProgramming);
        QCOMPARE(h.Main()->State(), tvsOK);

        h.Focus();
        // Selecting first makes the typed text replace the former name instead of being added to
        // it.
        h.Editor->tvmemTevekenysegiKorMegnevezes->selectAll();
        test::TypeText(h.Editor->tvmemTevekenysegiKorMegnevezes, sAccounting);
        QCOMPARE(Text(h.Main()), sAccounting);
        QCOMPARE(h.Editor->tvTEAOR->GetXMLValue(), u"6920"_s);
        // The name as typed, with its trailing blank, is no name of the list.
        test::TypeText(h.Editor->tvmemTevekenysegiKorMegnevezes, u" "_s);
        // An empty code field reads as four blanks, not as an empty string; the later tests expect
        // the same value.
        QCOMPARE(h.Editor->tvTEAOR->GetXMLValue(), u"    "_s);
    }

    // A stored name with a trailing blank shows no code and is warned.
    void trailingBlankIsUnknown()
    {
        TEditorHost h(tlotKftTársaságiSzerződés);
        // Unbound while the text is set in the model, so the editor takes it up as a loaded value
        // when it is bound again.
        h.Editor->UnassignControls();
        ActivitiesOf(*h.File)->Főtevékenység->SetLeafText(sAccounting + u' ');
        h.Editor->SetNodeHandler(ActivitiesOf(*h.File)->Főtevékenység);
        h.Editor->AssignControls();
        // Asked for explicitly, since binding alone does not fill the code, as the test of the
        // bailiff's panel shows. Without this call the blanks below would prove nothing.
        h.Editor->FillTEAORFromText();
        QCOMPARE(h.Editor->tvTEAOR->GetXMLValue(), u"    "_s);
        QCOMPARE(h.Main()->State(), tvsWarning);
        QCOMPARE(h.Main()->StateString(), sUnknown);
    }

    void chapterShowsTheCodesOfKnownNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<TtvState>("state");
        // The rows differ by one trailing blank: the exact name gives 6920 and tvsOK, the other
        // four blanks and a warning.
        QTest::newRow("listed") << sAccounting << u"6920"_s << tvsOK;
        QTest::newRow("trailing blank") << sAccounting + u' ' << u"    "_s << tvsWarning;
    }
    // The chapter shows the code of a stored main or further activity; a name the list
    // does not hold exactly shows none and is warned.
    void chapterShowsTheCodesOfKnownNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(TtvState, state);
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TTevékenységiKörök *activities = ActivitiesOf(*file);
        // Both names are stored before the panel is bound, so the codes must come from loading and
        // not from an edit.
        activities->Főtevékenység->SetLeafText(name);
        activities->TovábbiTevékenység->Items(0)->SetLeafText(name);
        QWidget window;
        auto *panel = new TtvLOTEAORTevekenysegiKorok(&window);
        panel->SetNodeHandler(activities);
        panel->AssignControls();
        QCOMPARE(panel->tvLOTKFotevekenyseg->tvTEAOR->GetXMLValue(), code);
        // value(0) gives null when there is no row, which the check below turns into a failure
        // instead of a crash.
        auto *row = static_cast<TtvLORSTEAORTevekenysegiKor *>(panel->tvLORSCTovabbiTevekenyseg->RepeatStripes().value(0));
        QVERIFY(row);
        QCOMPARE(row->tvLOTevekenysegiKor->tvTEAOR->GetXMLValue(), code);
        QCOMPARE(activities->Főtevékenység->State(), state);
        if (state == tvsWarning)
            QCOMPARE(activities->Főtevékenység->StateString(), sUnknown);
    }

    // "További tevékenység" with one row, "További tevékenységek" from two; a code typed
    // into the new row fills its name.
    void furtherActivities()
    {
        // A new document already holds one further activity, so the panel starts with one row.
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TTevékenységiKörök *activities = ActivitiesOf(*file);
        QWidget window;
        auto *panel = new TtvLOTEAORTevekenysegiKorok(&window);
        panel->SetNodeHandler(activities);
        panel->AssignControls();
        QVERIFY(ShowActive(window));
        QCOMPARE(panel->tvlblTovabbiTevekenyseg->text(), u"További tevékenység"_s);
        auto *first = static_cast<TtvLORSTEAORTevekenysegiKor *>(panel->tvLORSCTovabbiTevekenyseg->RepeatStripes().value(0));
        // The row's own button adds the next one; the row count, the model's item count and the
        // caption must all follow.
        QTest::mouseClick(first->btnAdd(), Qt::LeftButton);
        QCOMPARE(panel->tvLORSCTovabbiTevekenyseg->RepeatStripes().size(), 2);
        QCOMPARE(activities->TovábbiTevékenység->Count(), 2);
        QCOMPARE(panel->tvlblTovabbiTevekenyseg->text(), u"További tevékenységek"_s);
        // Fetched after the click, because the row did not exist before it.
        auto *second = static_cast<TtvLORSTEAORTevekenysegiKor *>(panel->tvLORSCTovabbiTevekenyseg->RepeatStripes().value(1));
        TtvTEAOR *code = second->tvLOTevekenysegiKor->tvTEAOR;
        code->setFocus();
        QTRY_VERIFY(code->hasFocus());
        QTest::keyClicks(code, u"6210"_s);
        // The name lands in the second item while the first stays empty, so the new row is bound
        // to its own item.
        QCOMPARE(activities->TovábbiTevékenység->Items(1)->XMLNode().Text(), sProgramming);
        QCOMPARE(activities->TovábbiTevékenység->Items(0)->XMLNode().Text(), QString());
    }

    // The bailiff's office's main activity shows no code on loading, until its name is edited.
    void bailiffsMainActivityShowsItsCodeOnlyOnceEdited()
    {
        auto file = NewFoundingDocument(tlotVégrehajtóiIrodaAlapítóOkirat);
        TtvNodeHandler *main = HandlerAt(file->LétesítőOkirat->DocumentTypeElement(), u"Főtevékenység"_s);
        // Proves the class, since HandlerAt() is used here through the general handler type.
        QVERIFY(dynamic_cast<TTevékenység *>(main));
        main->SetLeafText(sAccounting);
        QWidget window;
        auto *panel = new TtvLOTEAORFotevekenyseg(&window);
        panel->SetNodeHandler(main);
        panel->AssignControls();
        QVERIFY(ShowActive(window));
        TtvMemo *memo = panel->tvLOTKFotevekenyseg->tvmemTevekenysegiKorMegnevezes;
        QCOMPARE(memo->toPlainText(), sAccounting);
        // The name is a listed one, yet loading leaves the code blank; the chapter panel above
        // shows 6920 for the same name.
        QCOMPARE(panel->tvLOTKFotevekenyseg->tvTEAOR->GetXMLValue(), u"    "_s);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        // Puts the blank behind the name. With it the name is unknown and the code stays empty;
        // removing it is an edit that leaves the exact name, and then 6920 appears.
        memo->moveCursor(QTextCursor::End);
        test::TypeText(memo, u" "_s);
        QCOMPARE(panel->tvLOTKFotevekenyseg->tvTEAOR->GetXMLValue(), u"    "_s);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(main->XMLNode().Text(), sAccounting);
        QCOMPARE(panel->tvLOTKFotevekenyseg->tvTEAOR->GetXMLValue(), u"6920"_s);
        // Another handler's class leaves the panel unbound.
        auto *other = new TtvLOTEAORFotevekenyseg(&window);
        other->SetNodeHandler(file->LétesítőOkirat->DocumentTypeElement());
        other->AssignControls();
        // The activity's input control is still the first panel's memo, so the second panel, given
        // a handler of the wrong class, took nothing over.
        QCOMPARE(main->XMLInputControl(), static_cast<ItvXMLInputControl *>(memo));
    }

    void toolbarOnlyBesideANewCompanyRequestInAKft_data()
    {
        // installed tells whether the view gets a source at all, available what that source
        // answers. The bar is expected when both are true and the document is one of the two Kft
        // types; each other row breaks one of these conditions.
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés << true << true << true;
        QTest::newRow("single-member Kft") << tlotEgyszemélyesKftAlapítóOkirat << true << true << true;
        QTest::newRow("Bt") << tlotBtTársaságiSzerződés << true << true << false;
        QTest::newRow("Zrt") << tlotZrtAlapszabály << true << true << false;
        QTest::newRow("bailiff's office") << tlotVégrehajtóiIrodaAlapítóOkirat << true << true << false;
        QTest::newRow("no request") << tlotKftTársaságiSzerződés << true << false << false;
        QTest::newRow("no frame") << tlotKftTársaságiSzerződés << false << true << false;
    }
    void toolbarOnlyBesideANewCompanyRequestInAKft()
    {
        QFETCH(TLOType, type);
        QFETCH(bool, installed);
        QFETCH(bool, available);
        QFETCH(bool, shown);
        TEditorHost h(type);
        // Installed before the editor gets the focus, since the focus decides whether the bar
        // appears.
        if (installed)
            InstallTEAORSource(&h.View, RequestActivities(available));
        QVERIFY(ShowActive(h.View));
        h.Focus();
        // Null stands for no bar, so the rows that expect none end after the next check.
        TtvTEAORToolbar *bar = h.Editor->TEAORToolbar();
        QCOMPARE(bar != nullptr, shown);
        if (!shown)
            return;
        // The bar is a child of the view and not of the editor, as it lies outside the editor's
        // rectangle.
        QCOMPARE(bar->parentWidget(), &h.View);
        QVERIFY(bar->isVisible());
        // Just above the editor, at its left edge.
        QCOMPARE(bar->geometry().bottomLeft() + QPoint(0, 1), h.Editor->pos());
        QCOMPARE(bar->sbtnLaunchTEAORPicker->text(), u"Tevékenységi kör bemásolása"_s);
        // Without this policy a click could take the focus from the memo, and losing the focus
        // removes the bar.
        QCOMPARE(bar->sbtnLaunchTEAORPicker->focusPolicy(), Qt::NoFocus);

        // A click leaves the focus in the editor; leaving it takes the bar away.
        const QPointer<TtvTEAORToolbar> guard(bar);
        TScriptedDialogService dialogs;
        TDialogServiceGuard installedDialogs(dialogs);
        // Queued before the click, and Cancel is enough here, as the test is about the focus.
        dialogs.Answer([](QDialog &) { return int(QDialog::Rejected); });
        QTest::mouseClick(bar->sbtnLaunchTEAORPicker, Qt::LeftButton);
        // Holds right after the click, because the picker is opened later from the event loop; the
        // next line waits for it.
        QVERIFY(h.Editor->tvmemTevekenysegiKorMegnevezes->hasFocus());
        QTRY_VERIFY(dialogs.Exhausted());
        QVERIFY(ShowActive(h.View));
        h.Elsewhere.setFocusPolicy(Qt::StrongFocus);
        h.Elsewhere.setFocus();
        // The editor lets go of the bar as soon as the focus has moved, whereas the object itself
        // may be deleted a little later, hence the waiting check on the guarded pointer.
        QTRY_VERIFY(h.Elsewhere.hasFocus());
        QCOMPARE(h.Editor->TEAORToolbar(), nullptr);
        QTRY_VERIFY(guard.isNull());
    }

    // The picker offers the request's activities that the document does not hold, in code
    // order; OK writes the chosen one, Cancel nothing.
    void pickerOmitsTheDocumentsOwn()
    {
        TEditorHost h(tlotKftTársaságiSzerződés);
        // Holds 6920 in the document, so that the request's entry with this name must be missing
        // from the offer.
        ActivitiesOf(*h.File)->Főtevékenység->SetLeafText(sAccounting);
        auto *second = static_cast<TTevékenység *>(ActivitiesOf(*h.File)->TovábbiTevékenység->Items(0));
        // Moves the editor from the main activity to the empty further one, which is where the
        // picker has to write.
        h.Editor->UnassignControls();
        h.Editor->SetNodeHandler(second);
        h.Editor->AssignControls();
        InstallTEAORSource(&h.View, RequestActivities());
        QVERIFY(ShowActive(h.View));
        h.Focus();
        QVERIFY(h.Editor->TEAORToolbar());

        TScriptedDialogService dialogs;
        TDialogServiceGuard installedDialogs(dialogs);
        QStringList offered;
        dialogs.Answer([&offered](QDialog &d) {
            auto &picker = dynamic_cast<TtvTEAORPicker &>(d);
            // Copied out, because the picker is gone when the test compares the lines. A line is
            // chosen before Cancel to show that a choice alone writes nothing.
            offered = picker.tvEditWithList1->Lines();
            picker.tvEditWithList1->SetText(offered.value(1));
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(h.Editor->TEAORToolbar()->sbtnLaunchTEAORPicker, Qt::LeftButton);
        QTRY_VERIFY(dialogs.Exhausted());
        // Of 6920, 6210 and 4120 the first is held by the document, and the other two come in
        // rising order.
        QCOMPARE(offered, QStringList({u"4120 Lakó- és nem lakó épület építése"_s, u"6210 "_s + sProgramming}));
        // Cancel changed nothing.
        QCOMPARE(Text(second), QString());
        QCOMPARE(h.Editor->tvTEAOR->GetXMLValue(), u"    "_s);

        // Back from the picker, the editor has the focus and its bar again.
        QVERIFY(ShowActive(h.View));
        QTRY_VERIFY(h.Editor->tvmemTevekenysegiKorMegnevezes->hasFocus());
        QTRY_VERIFY(h.Editor->TEAORToolbar());
        // The script returns the result without pressing the button, so it asks whether OK is
        // enabled and would otherwise cancel, which the checks below would notice.
        dialogs.Answer([](QDialog &d) {
            auto &picker = dynamic_cast<TtvTEAORPicker &>(d);
            picker.tvEditWithList1->SetText(picker.tvEditWithList1->Lines().value(1));
            return picker.Button1->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        QTest::mouseClick(h.Editor->TEAORToolbar()->sbtnLaunchTEAORPicker, Qt::LeftButton);
        QTRY_VERIFY(dialogs.Exhausted());
        // The name is what the document stores; the code and the memo are the editor's view of it.
        QCOMPARE(Text(second), sProgramming);
        QCOMPARE(h.Editor->tvTEAOR->GetXMLValue(), u"6210"_s);
        QCOMPARE(h.Editor->tvmemTevekenysegiKorMegnevezes->toPlainText(), sProgramming);
    }

    // The bar goes with its editor; a click still waiting when the editor goes runs no
    // picker. (Meant for the address sanitizer too.)
    void toolbarGoesWithItsEditor()
    {
        TEditorHost h(tlotKftTársaságiSzerződés);
        InstallTEAORSource(&h.View, RequestActivities());
        QVERIFY(ShowActive(h.View));
        h.Focus();
        const QPointer<TtvTEAORToolbar> bar(h.Editor->TEAORToolbar());
        QVERIFY(bar);
        TScriptedDialogService dialogs;
        TDialogServiceGuard installedDialogs(dialogs);
        // Leaves the opening of the picker waiting in the event queue, since no events are
        // processed before the editor is deleted.
        QTest::mouseClick(bar->sbtnLaunchTEAORPicker, Qt::LeftButton);
        delete h.Editor;
        // The bar is gone at once although its parent is the view, so the editor itself must
        // remove it.
        QVERIFY(bar.isNull());
        // Gives the waiting click its chance to run. Deferred deletions are then sent explicitly,
        // as processEvents() does not handle them in general.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // No answer was queued, and the list of shown dialogs proves that none was asked for.
        QVERIFY(dialogs.Shown.isEmpty());
    }

    // Lines sort by their codes; an identical line comes once; the choice splits at the
    // code's blank.
    void pickerLines()
    {
        // The picker is filled by hand, without a document or source, so the lines depend on this
        // list alone.
        TtvTEAORPicker picker;
        TTevékenységiKörList list;
        // The list is out of order, repeats 6210 and has an entry without a code, so four entries
        // give three lines.
        list.Add({u"6210"_s, sProgramming});
        list.Add({u"0111"_s, u"Gabona"_s});
        list.Add({u"6210"_s, sProgramming});
        list.Add({QString(), u"Kód nélkül"_s});
        picker.FillListFromTevékenységiKörList(list);
        // A line is the code, a blank and the name. An empty code therefore leaves a leading
        // blank, and that line sorts before 0111.
        QCOMPARE(picker.tvEditWithList1->Lines(),
                 QStringList({u" Kód nélkül"_s, u"0111 Gabona"_s, u"6210 "_s + sProgramming}));
        QVERIFY(picker.tvEditWithList1->ButtonVisible());
        QVERIFY(!picker.Button1->isEnabled());
        // Choosing a line enables OK; "0111 Gabona" splits into 0111 and Gabona.
        picker.tvEditWithList1->SetText(u"0111 Gabona"_s);
        QVERIFY(picker.Button1->isEnabled());
        QCOMPARE(picker.TEÁOR(), u"0111"_s);
        QCOMPARE(picker.Megnevezés(), u"Gabona"_s);
        // The first blank is at the very start, so the code is empty, and the later blank stays
        // inside the name.
        picker.tvEditWithList1->SetText(u" Kód nélkül"_s);
        QCOMPARE(picker.TEÁOR(), QString());
        QCOMPARE(picker.Megnevezés(), u"Kód nélkül"_s);
        // A text that matches no line disables OK and is not split at its blank: the whole text is
        // taken as the name and the code is empty.
        picker.tvEditWithList1->SetText(u"valami más"_s);
        QVERIFY(!picker.Button1->isEnabled());
        QCOMPARE(picker.TEÁOR(), QString());
        QCOMPARE(picker.Megnevezés(), u"valami más"_s);
        QCOMPARE(picker.windowTitle(), u"Tevékenység kiválasztása"_s);
    }
};

// Creates the application object the widgets need and runs the slots; the moc include after it
// belongs to the Q_OBJECT class above.
QTEST_MAIN(TestUtv4LOTEAOR)
#include "tst_Utv4LOTEAOR.moc"
