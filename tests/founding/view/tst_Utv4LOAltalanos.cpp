/*
 * Checks that the general-data panels and their XML document keep each other in step, and that
 * several founding panels are laid out soundly. THost pairs a new document with a panel on a plain
 * window; one test drives the complete view instead. A panel gets its handler through
 * SetNodeHandler, then AssignControls ties the inputs to the XML elements. From there keys and
 * clicks go into widgets, and results are read back from the XML text, the handlers' State and
 * StateString, and the red frame. The founding and editor start-up must have run before a panel is
 * built.
 */
#include "FoundingTestFiles.h"
#include "LayoutChecks.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4Shape.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4TCTagoltCim.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOAltalanos.h"
#include "founding/view/Utv4LOIdo.h"
#include "founding/view/Utv4LOTEAOR.h"
#include "founding/view/UVisualLODoc.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"

#include <QTreeWidget>

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

// Lets a TLOType be stored in the QVariant behind addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// Finds the chapter by its element name below the document type element. The cast gives null when
// the handler there is of another class, and callers use the result without a test, so File must
// be of a type that has this chapter.
TVHIÁltalánosAdatok *GeneralData(const TFoundingFile &File)
{
    return dynamic_cast<TVHIÁltalánosAdatok *>(HandlerAt(File.LétesítőOkirat->DocumentTypeElement(), u"ÁltalánosAdatok"_s));
}

// The next widget after Widget that the tab key stops at, outside Widget itself.
QWidget *NextTabStop(QWidget *Widget)
{
    // The focus chain is a ring, so the walk ends at Widget itself when there is no other stop.
    // Testing the TabFocus bit accepts StrongFocus too, which contains it, and passes over
    // ClickFocus. Focusable children of Widget are skipped because they belong to the same input.
    QWidget *next = Widget->nextInFocusChain();
    while (next != Widget && (!(next->focusPolicy() & Qt::TabFocus) || Widget->isAncestorOf(next)))
        next = next->nextInFocusChain();
    return next;
}

// The general-data panel of the type's class on a window, over a new document's chapter.
struct THost
{
    // Only builds the panel; it stays unbound until Show, or until a test binds it by hand. That
    // gap lets a test fill the model first. The window is the panel's parent and deletes it.
    explicit THost(TLOType Type = tlotKftTársaságiSzerződés) : File(NewFoundingDocument(Type))
    {
        if (Type == tlotVégrehajtóiIrodaAlapítóOkirat || Type == tlotEszVégrehajtóiIrodaAlapítóOkirat)
            Panel = new TtvLOAltalanosVHIAltalanosAdatok(&Window);
        else
            Panel = new TtvLOAltalanosAltalanosAdatok(&Window);
    }
    TVHIÁltalánosAdatok *Model() const { return GeneralData(*File); }
    // Read from the XML, not from the address memo, so a comparison proves what the document would
    // hold.
    QString CentralPlace() const { return Model()->KözpontiÜgyintézésHelye->Cím->TagoltCím->Hely->XMLNode().Text(); }
    QString SameAsSeat() const { return Model()->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel->XMLNode().Text(); }
    bool Show()
    {
        // The handler must be set before AssignControls, which binds the inputs to it. Activation
        // matters as well: a widget reports hasFocus only in the active window, and the typing
        // tests wait for that.
        Panel->SetNodeHandler(Model());
        Panel->AssignControls();
        Window.resize(700, 400);
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }

    // Declared before Window and therefore destroyed after it: the panel goes while the handlers
    // it is bound to still exist.
    std::unique_ptr<TFoundingFile> File;
    QWidget Window;
    TtvLOAltalanosVHIAltalanosAdatok *Panel = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test, and calls a slot ending in _data first to supply the
// rows. The tests build their own document and panel, so none depends on what another one typed.
class TestUtv4LOAltalanos final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        // Taken down in the reverse order of the start-up, the editor before the founding part it
        // was started on.
        ShutDownEditor();
        test::ShutDownFoundingTest();
    }

    // The chapter's hint follows each key typed into the name.
    void typingTheNameMovesTheChaptersHint()
    {
        THost h;
        QVERIFY(h.Show());
        QCOMPARE(h.Model()->State(), tvsError);
        QCOMPARE(h.Model()->StateString(), u"Az általános adatok kitöltése kötelező."_s);
        h.Panel->tvmemName->setFocus();
        QTRY_VERIFY(h.Panel->tvmemName->hasFocus());
        const QString name = u"Minta Kft."_s;
        for (int i = 0; i < name.size(); ++i) {
            test::TypeText(h.Panel->tvmemName, name.mid(i, 1));
            // The stored text is trimmed while the memo keeps the space. After the sixth key the
            // memo holds "Minta " and the element "Minta"; with the seventh the element becomes
            // "Minta K", the inner space included.
            QCOMPARE(h.Model()->Cégnév->XMLNode().Text(), name.left(i + 1).trimmed());
            QCOMPARE(h.Model()->State(), tvsError);
            // One letter is enough to count as begun: from the first key on the chapter asks for
            // the seat instead of for the general data as a whole. It remains in error either way.
            QCOMPARE(h.Model()->StateString(), u"A társaság székhelyének megadása kötelező."_s);
        }
        // Emptied again, the chapter is untouched once more.
        for (int i = 0; i < name.size(); ++i)
            QTest::keyClick(h.Panel->tvmemName, Qt::Key_Backspace);
        QCOMPARE(h.Model()->StateString(), u"Az általános adatok kitöltése kötelező."_s);
    }

    // In the view: the chapter's list icon follows each key typed into the name.
    void inTheViewTheIconFollowsEachKey()
    {
        TRecordingMessageService messages;
        SetMessageService(&messages);
        // Resets the service even when a failed check returns early. Its place between messages
        // and view is deliberate in effect: the view is destroyed first, with the service still
        // set, then the pointer is cleared, and only then does the recorder go.
        const auto restore = qScopeGuard([] { SetMessageService(nullptr); });
        TtvVisualLODoc view;
        view.resize(1100, 800);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QVERIFY(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
        const QList<QTreeWidgetItem *> items = view.ListView()->findItems(u"Általános adatok"_s, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        TtvIconHandler *icon = view.IconHandlerOf(items.first());
        QVERIFY(icon);
        QCOMPARE(icon->Hint(), u"Az általános adatok kitöltése kötelező."_s);
        TtvLOAltalanosAltalanosAdatok *panel = nullptr;
        for (TtvStripe *stripe : view.Stripes())
            if (auto *p = dynamic_cast<TtvLOAltalanosAltalanosAdatok *>(stripe))
                panel = p;
        QVERIFY(panel);
        view.ScrollInView(panel->tvmemName);
        panel->tvmemName->setFocus();
        QTRY_VERIFY(panel->tvmemName->hasFocus());
        const QString name = u"Minta Kft."_s;
        for (int i = 0; i < name.size(); ++i) {
            test::TypeText(panel->tvmemName, name.mid(i, 1));
            // Nothing here calls State; the view has to recompute by itself. The retrying compare
            // runs the event loop, so an update that comes after the key event is still seen.
            QTRY_COMPARE(icon->Hint(), u"A társaság székhelyének megadása kötelező."_s);
        }
        // Clears the name in a single edit, where the panel test above takes it away letter by
        // letter.
        QTest::keyClick(panel->tvmemName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(panel->tvmemName, Qt::Key_Delete);
        QTRY_COMPARE(icon->Hint(), u"Az általános adatok kitöltése kötelező."_s);
        // The answer has to be in place beforehand, because a question asked while closing is
        // answered inside the CloseDocument call.
        messages.SetNextAnswer(idNo);
        QVERIFY(view.CloseDocument());
    }

    // The seat or an address, never both; the red frame shows while neither is given.
    void seatOrAddress()
    {
        THost h;
        QVERIFY(h.Show());
        QVERIFY(h.Panel->shpKozpontiUgyintezesHiba->isVisible());

        // An address given through the form unticks the box.
        QTest::mouseClick(h.Panel->tvcbHelyeMegegyezikASzekhellyel, Qt::LeftButton);
        QCOMPARE(h.SameAsSeat(), u"true"_s);
        // Called for its effect, with the result dropped: the frame is read only after the state
        // has been computed again.
        h.Model()->State();
        QVERIFY(!h.Panel->shpKozpontiUgyintezesHiba->isVisible());
        // Stands in for the address form: the place goes straight into the model, and UpdateMemo
        // then makes the panel take up the new address.
        h.Model()->KözpontiÜgyintézésHelye->Cím->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        h.Panel->tvloaiAKozpontiUgyintezesCime->UpdateMemo();
        // An unticked box leaves the element empty; it does not store "false".
        QCOMPARE(h.SameAsSeat(), QString());
        QVERIFY(!h.Panel->tvcbHelyeMegegyezikASzekhellyel->GetChecked());

        // Ticking empties the address.
        QTest::mouseClick(h.Panel->tvcbHelyeMegegyezikASzekhellyel, Qt::LeftButton);
        QCOMPARE(h.SameAsSeat(), u"true"_s);
        // The address must vanish from both sides, the XML here and the memo's text in the next
        // check.
        QCOMPARE(h.CentralPlace(), QString());
        QCOMPARE(h.Panel->tvloaiAKozpontiUgyintezesCime->tvmemAddress->toPlainText(), QString());
        h.Model()->State();
        QVERIFY(!h.Panel->shpKozpontiUgyintezesHiba->isVisible());
        QCOMPARE(h.Model()->KözpontiÜgyintézésHelye->State(), tvsOK);

        // Unticked with no address, the frame is back.
        QTest::mouseClick(h.Panel->tvcbHelyeMegegyezikASzekhellyel, Qt::LeftButton);
        h.Model()->State();
        QVERIFY(h.Panel->shpKozpontiUgyintezesHiba->isVisible());
    }

    // A file holding both keeps both, and the place is in error.
    void bothInAFile()
    {
        THost h;
        // Both values are written before Show, so the panel binds to a document that already
        // contradicts itself. Binding must not settle the conflict by dropping one of them, as a
        // click or an entered address would.
        h.Model()->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel->SetLeafText(u"true"_s);
        h.Model()->KözpontiÜgyintézésHelye->Cím->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        QVERIFY(h.Show());
        QVERIFY(h.Panel->tvcbHelyeMegegyezikASzekhellyel->GetChecked());
        QCOMPARE(h.CentralPlace(), u"Szeged"_s);
        QCOMPARE(h.SameAsSeat(), u"true"_s);
        QCOMPARE(h.Model()->KözpontiÜgyintézésHelye->State(), tvsError);
        QCOMPARE(h.Model()->KözpontiÜgyintézésHelye->StateString(),
                 u"A központi ügyintézés helye vagy megegyezhet a székhellyel, vagy a cím megadandó. A két adat "
                 u"kizárja egymást."_s);
        // The frame stands for "neither given" only. With both given the place is in error, yet
        // the frame stays hidden.
        QVERIFY(!h.Panel->shpKozpontiUgyintezesHiba->isVisible());
    }

    void linesOfTheTypes_data()
    {
        QTest::addColumn<TLOType>("type");
        // Tells whether the type's panel has the two short-name inputs; the test also uses it to
        // check which panel class was built.
        QTest::addColumn<bool>("shortNames");
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés << true;
        QTest::newRow("Zrt") << tlotZrtAlapszabály << true;
        QTest::newRow("bailiff's office") << tlotVégrehajtóiIrodaAlapítóOkirat << false;
        QTest::newRow("single-member bailiff's office") << tlotEszVégrehajtóiIrodaAlapítóOkirat << false;
    }
    // The short names only where the chapter has them; one site and one branch row; the
    // short names follow the names they shorten in the tab order.
    void linesOfTheTypes()
    {
        QFETCH(TLOType, type);
        QFETCH(bool, shortNames);
        THost h(type);
        QVERIFY(h.Show());
        // Panel is declared with the bailiff's-office class, from which the general class derives.
        // The cast succeeds just for the general class, the one with the short names.
        auto *full = dynamic_cast<TtvLOAltalanosAltalanosAdatok *>(h.Panel);
        QCOMPARE(full != nullptr, shortNames);
        QCOMPARE(h.Panel->tvLORSCTelephely->RepeatStripes().size(), 1);
        QCOMPARE(h.Panel->tvLORSCFioktelep->RepeatStripes().size(), 1);
        QVERIFY(h.Panel->tvLORSTelephely->tvLOAddressInput->TCTagoltCím());
        QVERIFY(h.Panel->tvLORSFioktelep->tvLOAddressInput->TCTagoltCím());
        // The memo is a widget and an input control at once, so it is cast to the interface to
        // compare pointers of the same type.
        QCOMPARE(h.Model()->Cégnév->XMLInputControl(), static_cast<ItvXMLInputControl *>(h.Panel->tvmemName));
        QVERIFY(h.Panel->tvloaiSzekhely->TCTagoltCím());
        if (!full)
            return;
        // The bailiff's-office rows have returned by now, so the chapter is taken as the class
        // that has the short names.
        auto *model = static_cast<TÁltalánosAdatok *>(h.Model());
        QCOMPARE(model->CégRövidNeve->XMLInputControl(), static_cast<ItvXMLInputControl *>(full->tvmemShortName));
        QCOMPARE(model->CégIdegenRövidNeve->XMLInputControl(),
                 static_cast<ItvXMLInputControl *>(full->tvmemForeignShortName));
        QCOMPARE(NextTabStop(full->tvmemName), full->tvmemShortName);
        QCOMPARE(NextTabStop(full->tvmemShortName), full->tvmemForeignName);
        QCOMPARE(NextTabStop(full->tvmemForeignName), full->tvmemForeignShortName);
        // Lines do not overlap: each lies below the one before.
        QVERIFY(full->tvmemShortName->y() >= full->tvmemName->geometry().bottom());
        QVERIFY(full->tvmemForeignName->y() >= full->tvmemShortName->geometry().bottom());
        QVERIFY(full->tvmemForeignShortName->y() >= full->tvmemForeignName->geometry().bottom());
        QVERIFY(full->tvloaiSzekhely->y() >= full->tvmemForeignShortName->geometry().bottom());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("panel");
        // The class name serves three times: as the row's tag, as the value that selects the panel
        // in the test, and as the file name of the picture.
        for (const char *name : {"TtvLOAltalanosAltalanosAdatok", "TtvLOAltalanosVHIAltalanosAdatok",
                                 "TtvLOTEAORTevekenysegiKorok", "TtvLOTEAORFotevekenyseg", "TtvLOIdoMukodesIdotartama"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // No caption is clipped, no two inputs overlap; with TV_SHOT_DIR set, the panel's
    // picture is saved there.
    void layout()
    {
        QFETCH(QString, panel);
        // Picks a document type that contains the panel's chapter. The main activity panel is
        // tried on a bailiff's office, the activities and duration panels on a Kft.
        const bool bailiff = panel == u"TtvLOAltalanosVHIAltalanosAdatok"_s || panel == u"TtvLOTEAORFotevekenyseg"_s;
        auto file = NewFoundingDocument(bailiff ? tlotVégrehajtóiIrodaAlapítóOkirat : tlotKftTársaságiSzerződés);
        TLOParentedNodeHandler *type = file->LétesítőOkirat->DocumentTypeElement();
        QWidget window;
        TtvStripe *stripe = nullptr;
        TtvNodeHandler *handler = nullptr;
        if (panel == u"TtvLOAltalanosAltalanosAdatok"_s || panel == u"TtvLOAltalanosVHIAltalanosAdatok"_s) {
            stripe = bailiff ? new TtvLOAltalanosVHIAltalanosAdatok(&window) : new TtvLOAltalanosAltalanosAdatok(&window);
            handler = HandlerAt(type, u"ÁltalánosAdatok"_s);
        } else if (panel == u"TtvLOTEAORTevekenysegiKorok"_s) {
            stripe = new TtvLOTEAORTevekenysegiKorok(&window);
            handler = HandlerAt(type, u"TevékenységiKörök"_s);
        } else if (panel == u"TtvLOTEAORFotevekenyseg"_s) {
            stripe = new TtvLOTEAORFotevekenyseg(&window);
            handler = HandlerAt(type, u"Főtevékenység"_s);
        } else {
            // Takes whatever name is left, at present only TtvLOIdoMukodesIdotartama. A new row in
            // layout_data needs a branch of its own above, or it would test this panel again.
            stripe = new TtvLOIdoMukodesIdotartama(&window);
            handler = HandlerAt(type, u"MűködésIdőtartama"_s);
        }
        QVERIFY(handler);
        stripe->SetNodeHandler(handler);
        stripe->AssignControls();
        // Sized after AssignControls, so the window fits the stripe as it stands once bound.
        window.resize(stripe->width(), stripe->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(stripe->width(), 666);
        // Faults are collected rather than checked one at a time, so a failure lists them all.
        // Stripes nested in the panel, such as repeated rows, get an overlap check of their own in
        // the loop below.
        QStringList faults = test::ClippedCaptions(stripe) + test::OverlappingControls(stripe);
        for (QWidget *child : stripe->findChildren<QWidget *>())
            if (auto *inner = dynamic_cast<TtvStripe *>(child))
                faults += test::OverlappingControls(inner);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(window.grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u'/' + panel + u".png"_s));
    }

    // A branch row shows its state at once; its name is bound.
    void branchRow()
    {
        THost h;
        QVERIFY(h.Show());
        // A new document already has one branch item, so index 0 exists without adding a row.
        auto *branch = static_cast<TFióktelep *>(h.Model()->CégFióktelepek->Fióktelep->Items(0));
        QCOMPARE(branch->Név->XMLInputControl(),
                 static_cast<ItvXMLInputControl *>(h.Panel->tvLORSFioktelep->tvmemFioktelepNeve));
        h.Panel->tvLORSFioktelep->tvmemFioktelepNeve->setFocus();
        QTRY_VERIFY(h.Panel->tvLORSFioktelep->tvmemFioktelepNeve->hasFocus());
        test::TypeText(h.Panel->tvLORSFioktelep->tvmemFioktelepNeve, u"Győri fióktelep"_s);
        QCOMPARE(branch->Név->XMLNode().Text(), u"Győri fióktelep"_s);
        // The name alone does not complete a branch: once it is typed, the error names the missing
        // address.
        QCOMPARE(branch->State(), tvsError);
        QCOMPARE(branch->StateString(), u"A fióktelep címe nem hagyható üresen."_s);
    }

    // Another class leaves the panel unbound.
    void anotherClassIsNotBound()
    {
        THost h;
        // The document type element is a valid handler, but not the chapter this panel works on.
        // The panel must accept it without binding, and a later click on the box must write
        // nothing to the chapter.
        h.Panel->SetNodeHandler(h.File->LétesítőOkirat->DocumentTypeElement());
        h.Panel->AssignControls();
        QCOMPARE(h.Model()->Cégnév->XMLInputControl(), nullptr);
        QVERIFY(!h.Panel->shpKozpontiUgyintezesHiba->isVisible());
        QTest::mouseClick(h.Panel->tvcbHelyeMegegyezikASzekhellyel, Qt::LeftButton);
        QCOMPARE(h.SameAsSeat(), QString());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestUtv4LOAltalanos)
#include "tst_Utv4LOAltalanos.moc"
