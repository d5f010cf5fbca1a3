// The model contract's address field and its floating form: opening above the field, the
// focus that keeps or releases it, the postal-code filling, the blinking street-type mark,
// Mégse, Törlés, the document's address list and the changed mark. The deferred open's
// lifetime cases are meant for the address sanitizer too.

#include "contract/view/Utv4SZM_Address.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Highlighter.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"

#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Gives the address of the contract's seat. The result is null if the section has no entry, since
// value(0) of an empty list is null and the cast keeps it so, or if the entry is of another type.
TSZM_TagoltCím *SeatOf(TSZMFile &File)
{
    auto *seat = dynamic_cast<TAlrovat_Székhely *>(File.Root->ÁltalánosAdatok->CégSzékhelye->Alrovatok().value(0));
    return seat ? seat->TagoltCím : nullptr;
}

// Writes straight into the model, past the form. An omitted type or number is overwritten with an
// empty text, while parts not named here, such as the building, keep their value. Tests that
// compare the memo afterwards call UpdateMemo first.
void SetParts(TSZM_TagoltCím *Cím, const QString &Zip, const QString &Town, const QString &Street,
              const QString &Type = {}, const QString &Number = {})
{
    Cím->Irsz->SetLeafText(Zip);
    Cím->Hely->SetLeafText(Town);
    Cím->Terület->SetLeafText(Street);
    Cím->Jelleg->SetLeafText(Type);
    Cím->Hsz->SetLeafText(Number);
}

// A new Kft contract on a shown window: an edit, the seat's address field, another edit.
struct THost
{
    // The model is declared first and so destroyed last. The window owns the three widgets below
    // as their parent and deletes them while the nodes behind the field still exist.
    std::unique_ptr<TSZMFile> File = NewSZMFile(tvSZMKft);
    QWidget Window;
    TtvEdit *Before = new TtvEdit(&Window);
    TtvSZM_Address_field *Field = new TtvSZM_Address_field(&Window);
    TtvEdit *After = new TtvEdit(&Window);

    THost()
    {
        // The window stands low enough for a form above the field. The field's top is at 300 + 40
        // = 340, so with the 3 pixel gap the form's frame ends at 337, and its 173 pixels of
        // height still fit on the screen.
        Window.setGeometry(100, 300, 640, 120);
        Before->setGeometry(10, 10, 200, 21);
        Field->setGeometry(10, 40, 600, 27);
        After->setGeometry(10, 80, 200, 21);
        Field->SetNodeHandler(Seat());
    }
    TSZM_TagoltCím *Seat() const { return SeatOf(*File); }
    // Focus changes reach the widgets only in an active window, so a test has to stop if this
    // returns false.
    bool Show()
    {
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }
    // Enters the field as a user would. Tab goes from Before to the field because the tab order
    // follows the order of creation. The form does not open within the key press but a little
    // later, hence the wait; null means that none came within two seconds.
    TtvSZM_Address *TabIn()
    {
        Before->setFocus();
        QTest::keyClick(Before, Qt::Key_Tab);
        if (!QTest::qWaitFor([this] { return Field->SZM_Address() != nullptr; }, 2000))
            return nullptr;
        return Field->SZM_Address();
    }
};

// Top-level widgets include hidden ones, so a form closed with Esc or Mégse is counted too, as is
// one released but not yet deleted.
QList<TtvSZM_Address *> OpenForms()
{
    QList<TtvSZM_Address *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TtvSZM_Address *>(w))
            forms << f;
    return forms;
}

// Carries out pending deleteLater calls. They wait for the event loop, to which a running test
// function does not return, so the events are sent by hand.
void DeleteReleased()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How often the mark changes its visibility within Ms.
int MarkToggles(TtvSZM_Address *Form, int Ms)
{
    // Samples the mark every 20 ms and counts changes against its state on entry; the first sample
    // alone counts nothing. The form must be shown, because isVisible() is false for a child of a
    // hidden window.
    int toggles = 0;
    bool last = Form->shpFormatError->isVisible();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        // qWait also keeps events running, without which the form's timer could not fire.
        QTest::qWait(20);
        if (Form->shpFormatError->isVisible() != last) {
            last = !last;
            ++toggles;
        }
    }
    return toggles;
}

} // namespace

class TestUtv4SZM_Address final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        StartUp();
        StartUpCodeLists();
        StartUpEditor();
        // A fixed answer makes the tests independent of whether the desktop regards this program
        // as the active one.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDownCodeLists();
    }
    void cleanup()
    {
        // The released forms have to go first, or they would be counted as left over. The host of
        // the test is already destroyed here, so a form found now has outlived its field.
        DeleteReleased();
        QVERIFY(OpenForms().isEmpty());
    }

    void formDesign()
    {
        TtvSZM_Address form;
        QCOMPARE(form.windowTitle(), u"Címszerkesztés..."_s);
        QCOMPARE(form.size(), QSize(601, 173));
        QVERIFY(form.windowFlags() & Qt::Tool);
        const std::array<TtvEdit *, 11> fields = form.Fields();
        // The order of the fields is that of the address parts, and the numbers in the names do
        // not match it: tvEdit3, the street name, is at index 4 and tvEdit4, the street type, at
        // index 5. The hints and lengths below rely on this order.
        const std::array<TtvEdit *, 11> named{form.tvEditWithList1, form.tvEdit1, form.tvEditWithList2, form.tvEdit2,
                                              form.tvEdit3,         form.tvEdit4, form.tvEdit5,         form.tvEdit6,
                                              form.tvEdit7,         form.tvEdit8, form.tvEdit9};
        QCOMPARE(fields, named);
        const QStringList hints{u"Országkód"_s, u"Irányítószám"_s, u"Helységnév"_s, u"Kerület"_s,
                                u"Közterület neve"_s, u"Közterület jellege"_s, u"Házszám vagy helyrajzi szám"_s,
                                u"Épület"_s, u"Lépcsőház"_s, u"Emelet, szint"_s, u"Ajtó"_s};
        const QList<int> lengths{3, 20, 64, 64, 64, 32, 50, 16, 16, 16, 16};
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(fields[size_t(i)]->toolTip(), hints[i]);
            QCOMPARE(fields[size_t(i)]->maxLength(), lengths[i]);
        }
        QCOMPARE(form.Button1->text(), u"OK"_s);
        QCOMPARE(form.Button2->text(), u"Mégse"_s);
        QCOMPARE(form.Button3->text(), u"Törlés"_s);
        QCOMPARE(form.shpFormatError->geometry(), QRect(407, 71, 184, 30));
        QCOMPARE(form.shpFormatError->Pen().width(), 2);
        QCOMPARE(form.shpFormatError->Pen().color(), QColor(255, 119, 82));
        // The form itself is never shown here, so isVisible() would be false in any case;
        // isHidden() tells the mark's own state.
        QVERIFY(form.shpFormatError->isHidden());
        QCOMPARE(form.Timer1->interval(), 500);
        QVERIFY(!form.Timer1->isActive());
    }

    void enteringOpensTheFormAboveTheField()
    {
        THost h;
        QVERIFY(h.Show());
        TtvSZM_Address *form = h.TabIn();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->TagoltCím(), h.Seat());
        const QPoint origin = h.Field->mapToGlobal(QPoint(0, 0));
        const QRect frame = form->frameGeometry();
        QCOMPARE(frame.left(), origin.x());
        // QRect::bottom() is the last row inside the frame, so the first row below it is one more.
        // Three pixels stay free between the form and the field.
        QCOMPARE(frame.bottom() + 1, origin.y() - 3);
    }

    void clickingIntoTheFormKeepsItLeavingTheFieldReleasesIt()
    {
        THost h;
        QVERIFY(h.Show());
        // The QPointer becomes null when the form is deleted, so the end of the test can tell a
        // deleted form from one merely dropped by the field.
        QPointer<TtvSZM_Address> form = h.TabIn();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(form->tvEdit3, Qt::LeftButton);
        QVERIFY(form->tvEdit3->hasFocus());
        // The focus has left the memo for the form's own edit, and the field must not take that
        // for leaving the address.
        QCOMPARE(h.Field->SZM_Address(), form.data());
        QVERIFY(form->isVisible());
        // The host window has to be active again before the focus moves on, since setFocus in an
        // inactive window sends no focus event.
        h.Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.Window));
        h.After->setFocus();
        // The field lets go of the form at once, while the form itself lives until the deferred
        // deletion is carried out.
        QVERIFY(!h.Field->SZM_Address());
        DeleteReleased();
        QVERIFY(form.isNull());
    }

    // --- the deferred open

    void focusGoneBeforeTheOpenLeavesNoForm()
    {
        THost h;
        QVERIFY(h.Show());
        // Focus comes and goes with no event handled in between, so the open is still waiting when
        // the field loses the focus again. The call to processEvents then delivers it.
        h.Field->tvMemo1->setFocus();
        h.After->setFocus();
        QApplication::processEvents();
        QVERIFY(!h.Field->SZM_Address());
        QVERIFY(OpenForms().isEmpty());
    }

    void enteringTwiceOpensOneForm()
    {
        THost h;
        QVERIFY(h.Show());
        h.Field->tvMemo1->setFocus();
        h.After->setFocus();
        // The field is entered a second time before the first open has been handled. Two requests
        // may be waiting, and still just one form may come of them.
        h.Field->tvMemo1->setFocus();
        QApplication::processEvents();
        QVERIFY(h.Field->SZM_Address());
        QCOMPARE(OpenForms().size(), 1);
    }

    void fieldFreedBeforeTheOpenArrives()
    {
        THost h;
        QVERIFY(h.Show());
        h.Field->tvMemo1->setFocus();
        // The field is deleted while its open is still waiting, and the late call must not reach
        // the freed object. The window drops a deleted child from its list, so it is not deleted
        // twice, but h.Field must not be used from here on.
        delete h.Field;
        QApplication::processEvents();
        QVERIFY(OpenForms().isEmpty());
    }

    void fieldFreedWithItsFormOpen()
    {
        THost h;
        QVERIFY(h.Show());
        QPointer<TtvSZM_Address> form = h.TabIn();
        QVERIFY(form);
        // Fetched beforehand, though the address belongs to the model and not to the field, so it
        // stays valid after the deletion.
        TSZM_TagoltCím *seat = h.Seat();
        delete h.Field;
        // No DeleteReleased is needed here: the form goes together with its field, not at a later
        // event.
        QVERIFY(form.isNull());
        // A change in the model after both widgets are gone must not call back into either of
        // them, and the value must still reach the XML.
        seat->Irsz->SetLeafText(u"7621"_s);
        QCOMPARE(seat->Irsz->XMLNode().Text(), u"7621"_s);
    }

    // --- editing

    void escHidesAndAKeyOrDoubleClickShowsAgain()
    {
        THost h;
        QVERIFY(h.Show());
        QPointer<TtvSZM_Address> form = h.TabIn();
        QVERIFY(form);
        // Esc only hides the form. It stays the field's form, so the later steps bring back the
        // same object, as the comparison of the pointers confirms.
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        h.Window.activateWindow();
        h.Field->tvMemo1->setFocus();
        QTest::keyClick(h.Field->tvMemo1, Qt::Key_A);
        QVERIFY(form->isVisible());
        // Esc works from the memo as well, while the form is open and the focus is still in the
        // field.
        QTest::keyClick(h.Field->tvMemo1, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        // A scrolling text widget receives its mouse events on the viewport, so the double click
        // is sent there.
        QTest::mouseDClick(h.Field->tvMemo1->viewport(), Qt::LeftButton);
        QVERIFY(form->isVisible());
        QCOMPARE(h.Field->SZM_Address(), form.data());
        // Alt+F4 does not close it.
        QTest::keyClick(form, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(form->isVisible());
    }

    void budapestPostalCodeFillsTownAndDistrict()
    {
        THost h;
        QVERIFY(h.Show());
        TtvSZM_Address *form = h.TabIn();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->tvEdit1->setFocus();
        // The fourth digit completes the code. 1011 gives the town Budapest and district "I.", and
        // the focus jumps over these two filled fields to the street name.
        QTest::keyClicks(form->tvEdit1, u"1011"_s);
        QCOMPARE(h.Seat()->Irsz->XMLNode().Text(), u"1011"_s);
        QCOMPARE(h.Seat()->Hely->XMLNode().Text(), u"Budapest"_s);
        QCOMPARE(h.Seat()->Kerület->XMLNode().Text(), u"I."_s);
        QVERIFY(form->tvEdit3->hasFocus());
        // No UpdateMemo is called here, so the memo must have followed the changes in the model by
        // itself.
        QCOMPARE(h.Field->tvMemo1->toPlainText(), FormatAddressNode(h.Seat()->XMLNode()));
    }

    void unknownStreetTypeBlinksInTheSeatFieldOnly_data()
    {
        QTest::addColumn<bool>("check");
        QTest::newRow("seat") << true;
        QTest::newRow("site") << false;
    }
    void unknownStreetTypeBlinksInTheSeatFieldOnly()
    {
        QFETCH(bool, check);
        THost h;
        // Set before the form is opened, so the form knows from the start whether to check the
        // street type.
        h.Field->SetCheckJelleg(check);
        QVERIFY(h.Show());
        TtvSZM_Address *form = h.TabIn();
        QVERIFY(form);
        form->tvEdit4->setFocus();
        TypeText(form->tvEdit4, u"utcx"_s);
        // The unknown type is written to the contract whether or not it is checked; the check
        // decides only about the mark.
        QCOMPARE(h.Seat()->Jelleg->XMLNode().Text(), u"utcx"_s);
        QCOMPARE(form->FormatErrorShown(), check);
        const int toggles = MarkToggles(form, 1300);
        if (!check) {
            // Without the check the mark must not appear even for a moment, so it is watched for
            // the whole time and not just looked at once.
            QCOMPARE(toggles, 0);
            QVERIFY(form->shpFormatError->isHidden());
            return;
        }
        // Every 500 ms: two or three changes in 1.3 s.
        QVERIFY2(toggles >= 2 && toggles <= 3, qPrintable(QString::number(toggles)));
        QVERIFY(form->tvStatusThumbnail1->isVisible());
        QVERIFY(!form->tvStatusThumbnail1->toolTip().isEmpty());
        // Corrected, it stops at once.
        form->tvEdit4->SetText(u"utca"_s);
        QVERIFY(!form->FormatErrorShown());
        QVERIFY(form->shpFormatError->isHidden());
        QVERIFY(form->tvStatusThumbnail1->isHidden());
        QCOMPARE(form->tvStatusThumbnail1->toolTip(), QString());
        // Watching for 600 ms covers one full interval of 500, so a timer still running would be
        // noticed.
        QCOMPARE(MarkToggles(form, 600), 0);
        // An empty type never blinks.
        form->tvEdit4->SetText(QString());
        QVERIFY(!form->FormatErrorShown());
        QCOMPARE(MarkToggles(form, 600), 0);
    }

    void cancelRestoresThreeChanges()
    {
        THost h;
        // The address is written past the form, so the memo is refreshed before its text is kept
        // for the comparison at the end.
        SetParts(h.Seat(), u"7621"_s, u"Pécs"_s, u"Király"_s, u"utca"_s, u"5"_s);
        h.Field->UpdateMemo();
        const QString before = h.Field->tvMemo1->toPlainText();
        QVERIFY(!before.isEmpty());
        QVERIFY(h.Show());
        TtvSZM_Address *form = h.TabIn();
        QVERIFY(form);
        form->tvEdit3->SetText(u"Széchenyi"_s);
        form->tvEdit4->SetText(u"tér"_s);
        form->tvEdit5->SetText(u"12"_s);
        // Each edit reaches the contract and the memo at once, not only on OK. Mégse therefore has
        // to put the old values back instead of merely dropping the new ones.
        QCOMPARE(h.Seat()->Terület->XMLNode().Text(), u"Széchenyi"_s);
        QVERIFY(h.Field->tvMemo1->toPlainText().contains(u"Széchenyi"_s));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        // All three changed parts must return to what they were when the form was opened, not just
        // the one edited last.
        QCOMPARE(h.Seat()->Terület->XMLNode().Text(), u"Király"_s);
        QCOMPARE(h.Seat()->Jelleg->XMLNode().Text(), u"utca"_s);
        QCOMPARE(h.Seat()->Hsz->XMLNode().Text(), u"5"_s);
        QCOMPARE(h.Field->tvMemo1->toPlainText(), before);
    }

    void clearEmptiesAllElevenParts()
    {
        THost h;
        TSZM_TagoltCím *seat = h.Seat();
        // The parts have different tasks but share this base type, which is enough to write and
        // read them in one loop. The order is that of the form's fields.
        const QList<TtvParentedInputNH *> parts{seat->Ország, seat->Irsz,   seat->Hely,      seat->Kerület,
                                                seat->Terület, seat->Jelleg, seat->Hsz,       seat->Épület,
                                                seat->Lépcsőház, seat->Szint, seat->Ajtó};
        // Each part gets a text of its own, "HU" for the country and "x1" to "x10" for the rest,
        // so one missed by Törlés would show up.
        for (int i = 0; i < parts.size(); ++i)
            parts[i]->SetLeafText(i == 0 ? u"HU"_s : u"x%1"_s.arg(i));
        h.Field->UpdateMemo();
        QVERIFY(!h.Field->tvMemo1->toPlainText().isEmpty());
        QVERIFY(h.Show());
        TtvSZM_Address *form = h.TabIn();
        QVERIFY(form);
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        // Törlés closes the form as well, but only by hiding it, so its fields can still be read
        // below.
        QVERIFY(!form->isVisible());
        for (TtvParentedInputNH *part : parts)
            QCOMPARE(part->XMLNode().Text(), QString());
        for (TtvEdit *field : form->Fields())
            QCOMPARE(field->text(), QString());
        QCOMPARE(h.Field->tvMemo1->toPlainText(), QString());
    }

    void listOffersEachAddressOnceSortedAndCopiesIt()
    {
        THost h;
        auto &general = *h.File->Root->ÁltalánosAdatok;
        // Two sites with the same address, one with another; the seat stays empty.
        general.CégTelephelye->ContinueAlrovat(general.CégTelephelye->Alrovatok().value(0));
        // Each call adds one entry after the first, so the two calls turn one site into three.
        general.CégTelephelye->ContinueAlrovat(general.CégTelephelye->Alrovatok().value(0));
        const QList<TAlrovat *> sites = general.CégTelephelye->Alrovatok();
        QCOMPARE(sites.size(), 3);
        // The cast is unchecked and relies on the entries of this section being of this type. The
        // index must be from 0 to 2.
        auto site = [&](int i) { return static_cast<TAlrovat_Cím *>(sites[i])->TagoltCím; };
        SetParts(site(0), u"7621"_s, u"Pécs"_s, u"Király"_s, u"utca"_s, u"1"_s);
        SetParts(site(1), u"6720"_s, u"Szeged"_s, u"Kárász"_s, u"utca"_s, u"2"_s);
        SetParts(site(2), u"7621"_s, u"Pécs"_s, u"Király"_s, u"utca"_s, u"1"_s);
        // SetParts does not write the building, so it is set separately. Both equal sites get the
        // same one, or they would count as two different addresses.
        site(0)->Épület->SetLeafText(u"B"_s);
        site(2)->Épület->SetLeafText(u"B"_s);
        QVERIFY(h.Show());
        TtvSZM_Address *form = h.TabIn();
        QVERIFY(form);
        const QString pecs = FormatAddressNode(site(0)->XMLNode());
        const QString szeged = FormatAddressNode(site(1)->XMLNode());
        // Three sites give two lines, because the first and the third format to the same text.
        // Szeged comes first although it was entered second, so the order is sorted and not that
        // of the contract.
        QCOMPARE(form->tvEditWithList3->Lines(), (QStringList{szeged, pecs}));
        QVERIFY(form->tvEditWithList3->ButtonVisible());
        // Choosing a line has to fill the separate parts of the seat from the site, including the
        // building, and not just copy the formatted text.
        form->tvEditWithList3->setText(pecs);
        QCOMPARE(h.Seat()->Irsz->XMLNode().Text(), u"7621"_s);
        QCOMPARE(h.Seat()->Hely->XMLNode().Text(), u"Pécs"_s);
        QCOMPARE(h.Seat()->Terület->XMLNode().Text(), u"Király"_s);
        QCOMPARE(h.Seat()->Jelleg->XMLNode().Text(), u"utca"_s);
        QCOMPARE(h.Seat()->Hsz->XMLNode().Text(), u"1"_s);
        QCOMPARE(h.Seat()->Épület->XMLNode().Text(), u"B"_s);
        QCOMPARE(FormatAddressNode(h.Seat()->XMLNode()), pecs);
        QCOMPARE(h.Field->tvMemo1->toPlainText(), pecs);
    }

    void highlightMarksTheTownAndSurvivesReopening()
    {
        THost h;
        SetParts(h.Seat(), u"7621"_s, u"Pécs"_s, u"Király"_s, u"utca"_s, u"5"_s);
        h.Field->UpdateMemo();
        QVERIFY(h.Field->tvMemo1->Highlighter());
        // Triggers the menu action itself, as if it had been chosen from the menu.
        h.Field->tvMemo1->Highlighter()->miHighlight->trigger();
        QVERIFY(h.Field->tvMemo1->Változott());
        // The mark is kept on the town's node, not on the address as a whole, so this is where
        // code reading the contract has to look for it.
        QCOMPARE(h.Seat()->Hely->XMLNode().Attribute(u"Változott"_s), u"1"_s);

        const QString name = FDir.filePath(u"marked.szm"_s);
        SaveSZMFile(*h.File, name);
        TDocumentInformation info;
        // Opening needs the file's information, so it is read from the saved file first.
        GetFileDocumentInformation(name, info);
        std::unique_ptr<TSZMFile> reopened = OpenSZMFile(name, info);
        QVERIFY(reopened);
        // A new field without a window or a form: binding it to the node must be enough to read
        // the mark. It is declared after the reopened file and so destroyed before it.
        TtvSZM_Address_field field;
        field.SetNodeHandler(SeatOf(*reopened));
        QVERIFY(field.tvMemo1->Változott());
        // Unmarking empties the attribute.
        field.tvMemo1->Highlighter()->miNoHighlight->trigger();
        QCOMPARE(SeatOf(*reopened)->Hely->XMLNode().Attribute(u"Változott"_s), QString());
    }

private:
    // The directory and the file saved in it are removed when the test object is destroyed.
    QTemporaryDir FDir;
};

QTEST_MAIN(TestUtv4SZM_Address)
#include "tst_Utv4SZM_Address.moc"
