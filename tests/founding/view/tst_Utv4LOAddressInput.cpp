// The address line of the founding-document panels and its floating form: opening over
// the line, the focus that keeps or frees it, typing through the element to the line,
// Mégse, Törlés, the document's address list, the postal-code filling and the error
// border. The deferred open's lifetime cases are meant for the address sanitizer too.

#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/UDocUtils.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"

#include <QApplication>
#include <QCollator>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Sets the four parts these tests vary and leaves the other seven empty. The order is postal code,
// town, street, district, so the district can be left out.
TCím Cím(const QString &Zip, const QString &Town, const QString &Street = {}, const QString &District = {})
{
    TCím c;
    c.Irsz = Zip;
    c.Hely = Town;
    c.Terület = Street;
    c.Kerület = District;
    return c;
}

// A new Kft document on a shown window: an edit, then the seat's address line, then
// another edit, as on a panel.
struct THost
{
    // The document is declared before the window so that it is destroyed after it: the widgets are
    // bound to its elements and must go first.
    std::unique_ptr<TFoundingFile> File = NewFoundingDocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *Kft = File->LétesítőOkirat->KftTársaságiSzerződés;
    QWidget Window;
    // The three controls are created in the order Tab should visit them, since Qt's default tab
    // chain follows creation. The window owns them; a test that deletes Input itself takes it out
    // of the window's children, so it is not deleted twice.
    TtvEdit *Before = new TtvEdit(&Window);
    TtvLOAddressInput *Input = new TtvLOAddressInput(&Window);
    TtvEdit *After = new TtvEdit(&Window);

    // The default of 300 leaves room above the line for the form. A test passes 0 to take that
    // room away.
    explicit THost(int ScreenTop = 300)
    {
        Window.setGeometry(100, ScreenTop, 640, 120);
        Before->setGeometry(10, 10, 200, 21);
        Input->setGeometry(10, 40, 600, 27);
        After->setGeometry(10, 80, 200, 21);
    }
    // The seat's address is the element most tests bind to the line; it lives as long as File.
    TTCTagoltCím *Seat() const { return Kft->ÁltalánosAdatok->Székhely->TagoltCím; }
    // Waits until the window is active, because focus changes and the Tab key have no dependable
    // effect in an inactive one. False means that this did not happen in time.
    bool Show()
    {
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }
    // Tab from the edit before the line into the line, and the form that opens.
    TtvLOAddressEdit *TabIn()
    {
        // The focus arrives by a real Tab key, as from a user. The form opens later, from the
        // event loop, so the wait polls for up to two seconds and gives null if no form appeared.
        Before->setFocus();
        QTest::keyClick(Before, Qt::Key_Tab);
        if (!QTest::qWaitFor([this] { return Input->AddressEdit() != nullptr; }, 2000))
            return nullptr;
        return Input->AddressEdit();
    }
};

// Counts visible forms alone; one hidden by OK or Esc still exists but is not listed.
QList<TtvLOAddressEdit *> OpenForms()
{
    QList<TtvLOAddressEdit *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TtvLOAddressEdit *>(w); f && f->isVisible())
            forms << f;
    return forms;
}

// processEvents does not carry out deleteLater requests made at the same loop level, so they are
// sent explicitly. Without this an object released with deleteLater would still exist when a test
// looks.
void DeleteReleased()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestUtv4LOAddressInput final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        // Makes the application count as active for the whole run, whatever window the desktop has
        // in front.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDownFoundingTest();
    }
    void cleanup()
    {
        // The test's own host is gone by now, so a form still visible here has outlived its line.
        DeleteReleased();
        QVERIFY(OpenForms().isEmpty());
    }

    void tabOpensTheFormAboveTheLine()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), u"Címszerkesztés..."_s);
        QCOMPARE(form->size(), QSize(601, 173));
        QCOMPARE(form->TCTagoltCím(), h.Seat());
        // Positions are compared on the screen, since the form is a window of its own. With the
        // line at y 340 the frame has to end at 337. Adding y and height avoids QRect::bottom(),
        // which is one less than that sum.
        const QPoint origin = h.Input->mapToGlobal(QPoint(0, 0));
        const QRect frame = form->frameGeometry();
        QCOMPARE(frame.y() + frame.height(), origin.y() - 3);
        QCOMPARE(frame.x(), origin.x());
    }

    void withoutRoomAboveTheFormGoesBelow()
    {
        // With the window at the top of the screen the line lies at about y 40, too little for a
        // form 173 pixels high. It must then open below: 40 + 27 + 3 = 70.
        THost h(0);
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        const QPoint origin = h.Input->mapToGlobal(QPoint(0, 0));
        const QRect frame = form->frameGeometry();
        QCOMPARE(frame.y(), origin.y() + h.Input->height() + 3);
        QVERIFY(form->screen()->availableGeometry().contains(frame));
    }

    void eachKeyReachesTheLine()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        form->tvedtwlHelysegnev->setFocus();
        const QString town = u"Győr"_s;
        // Types one letter at a time and compares after each: "G", "Gy", "Győ", "Győr". Both the
        // element and the line must follow at every step, not just when the field is left.
        for (qsizetype i = 0; i < town.size(); ++i) {
            TypeText(form->tvedtwlHelysegnev, town.mid(i, 1));
            QCOMPARE(h.Seat()->Hely->NodeText(), town.left(i + 1));
            QCOMPARE(h.Input->tvmemAddress->toPlainText(), FormatAddressNode(h.Seat()->XMLNode()));
        }
        QVERIFY(h.Input->tvmemAddress->toPlainText().contains(town));
    }

    void theFormTakingTheFocusKeepsIt_anotherControlFreesIt()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        // QPointer turns null when the form is destroyed, which is how the end of this test sees
        // that it was really freed.
        QPointer<TtvLOAddressEdit> form = h.TabIn();
        QVERIFY(form);
        // Shown, the form is the active window: the line lost the focus to it.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(!h.Input->tvmemAddress->hasFocus());
        form->tvedtKozterulet->setFocus();
        // Gives a release that was wrongly requested the chance to happen, so that the checks
        // after it would notice.
        QApplication::processEvents();
        DeleteReleased();
        QCOMPARE(h.Input->AddressEdit(), form.data());
        QVERIFY(form->isVisible());
        // Back to the panel, on another of its controls.
        h.Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.Window));
        QTest::mouseClick(h.After, Qt::LeftButton);
        QTRY_VERIFY(h.After->hasFocus());
        // The line lets go of the form as soon as the other control has the focus; the object
        // itself is destroyed later, once the deferred deletions run.
        QVERIFY(!h.Input->AddressEdit());
        DeleteReleased();
        QVERIFY(form.isNull());
    }

    void okHides_aKeyOrDoubleClickOnTheLineShowsAgain_escHides()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        QPointer<TtvLOAddressEdit> form = h.TabIn();
        QVERIFY(form);
        // OK hides the form without freeing it, so the line keeps the same object and can show it
        // again with its fields still bound.
        QTest::mouseClick(form->btnOK, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        h.Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.Window));
        h.Input->tvmemAddress->setFocus();
        QApplication::processEvents();
        // Still the one form, hidden until asked for.
        QCOMPARE(h.Input->AddressEdit(), form.data());
        QVERIFY(!form->isVisible());
        // A key pressed in the line brings the hidden form back, while merely returning the focus
        // to the line does not.
        QTest::keyClick(h.Input->tvmemAddress, Qt::Key_A);
        QVERIFY(form->isVisible());
        h.Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.Window));
        h.Input->tvmemAddress->setFocus();
        QTest::keyClick(h.Input->tvmemAddress, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        // A text editor receives mouse events on its viewport, so the double click is sent there.
        QTest::mouseDClick(h.Input->tvmemAddress->viewport(), Qt::LeftButton);
        QVERIFY(form->isVisible());
        QCOMPARE(OpenForms().size(), 1);
    }

    void cancelRestoresEveryFieldAndTheElement()
    {
        THost h;
        h.Seat()->SetCím(Cím(u"9021"_s, u"Győr"_s, u"Baross"_s));
        // The element's whole XML is kept, so a restored value in the wrong place or a leftover
        // node would show as well as a wrong text.
        const QString before = h.Seat()->XMLNode().XML();
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        const std::array<QString, 11> shown = form->ShownTexts();
        QCOMPARE(shown[2], u"Győr"_s);
        for (TtvEdit *field : form->Fields()) {
            field->setFocus();
            // Selecting everything first makes the typed X replace the old text, so every field
            // differs from what the form showed on opening.
            field->selectAll();
            TypeText(field, u"X"_s);
        }
        // Confirms that the typing reached the element. Without that, the comparison after Cancel
        // would succeed with nothing restored.
        QVERIFY(h.Seat()->XMLNode().XML() != before);
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        const std::array<TtvEdit *, 11> fields = form->Fields();
        for (size_t i = 0; i < fields.size(); ++i)
            QCOMPARE(fields[i]->text(), shown[i]);
        QCOMPARE(h.Seat()->XMLNode().XML(), before);
        QCOMPARE(h.Input->tvmemAddress->toPlainText(), FormatAddressNode(h.Seat()->XMLNode()));
    }

    void cancelOnAnEmptyAddressLeavesItAsCreated()
    {
        THost h;
        // Cancel must bring back the XML of an address that was never filled, without keeping
        // nodes for the two parts typed in between.
        const QString before = h.Seat()->XMLNode().XML();
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        form->tvedtKerulet->setFocus();
        TypeText(form->tvedtKerulet, u"V."_s);
        form->tvedtwlHelysegnev->setFocus();
        TypeText(form->tvedtwlHelysegnev, u"Pécs"_s);
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
        QCOMPARE(h.Seat()->XMLNode().XML(), before);
    }

    void clearEmptiesElevenPartsAndTheLine()
    {
        THost h;
        // All eleven parts are filled, in the order the struct declares them, so a part that
        // Törlés left behind cannot hide as one that was empty before.
        TCím full{u"HU"_s, u"7621"_s, u"Pécs"_s, u"II."_s, u"Király"_s, u"utca"_s,
                  u"5"_s,  u"A"_s,    u"2"_s,    u"3"_s,  u"12"_s};
        h.Seat()->SetCím(full);
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(!h.Input->tvmemAddress->toPlainText().isEmpty());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        QTest::mouseClick(form->btnClear, Qt::LeftButton);
        TCím after;
        h.Seat()->GetCím(after);
        for (const QString &part : {after.Ország, after.Irsz, after.Hely, after.Kerület, after.Terület, after.Jelleg,
                                    after.Hsz, after.Épület, after.Lépcsőház, after.Szint, after.Ajtó})
            QVERIFY2(part.isEmpty(), qPrintable(part));
        QCOMPARE(h.Input->tvmemAddress->toPlainText(), QString());
        // Törlés also hides the form, and its fields must be empty too, not just the element
        // behind them.
        QVERIFY(!form->isVisible());
        for (TtvEdit *field : form->Fields())
            QCOMPARE(field->text(), QString());
    }

    void addressListOffersEachAddressOnceSortedAndCopiesAllParts()
    {
        THost h;
        TÁltalánosAdatok *general = h.Kft->ÁltalánosAdatok;
        TNamedSequence *sites = general->CégTelephelyek->Telephely;
        auto *site1 = static_cast<TTagoltCím *>(sites->Items(0));
        auto *site2 = static_cast<TTagoltCím *>(sites->AddNewItemAfter(site1));
        auto *site3 = static_cast<TTagoltCím *>(sites->AddNewItemAfter(site2));
        sites->AddNewItemAfter(site3); // stays empty
        // The lower-case town is deliberate: under a case-sensitive order it would land elsewhere
        // than the Hungarian comparison below expects.
        site1->TagoltCím->SetCím(Cím(u"9021"_s, u"győr"_s, u"Baross"_s));
        site2->TagoltCím->SetCím(Cím(u"1011"_s, u"Budapest"_s, u"Fő"_s, u"I."_s));
        // Repeats the second site's address exactly. Five addresses are filled, three sites, one
        // member and the seat, so with this pair offered once the list has four lines; the empty
        // fourth site adds none.
        site3->TagoltCím->SetCím(Cím(u"1011"_s, u"Budapest"_s, u"Fő"_s, u"I."_s));
        auto *member = static_cast<TKFTTag *>(h.Kft->Tagok->Tag->Items(0));
        member->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím->SetCím(Cím({}, u"Ács"_s));
        // The seat starts with a country and a district that the copied site lacks, so parts left
        // over from the old address would be visible after the copy.
        h.Seat()->SetCím(Cím(u"7621"_s, u"Pécs"_s, u"Király"_s, u"IX."_s));
        h.Seat()->Ország->SetLeafText(u"HU"_s);

        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        const QStringList expected{FormatAddressNode(site2->TagoltCím->XMLNode()),
                                   FormatAddressNode(site1->TagoltCím->XMLNode()),
                                   FormatAddressNode(h.Seat()->XMLNode()),
                                   FormatAddressNode(member->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím->XMLNode())};
        const QStringList lines = form->tvedtwlCimek->Lines();
        QCOMPARE(lines.size(), 4);
        // Compared as sets, because the expected lines are not written in sorted order; the loop
        // below checks the order by itself.
        QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()), QSet<QString>(expected.cbegin(), expected.cend()));
        QCollator hungarian{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        hungarian.setCaseSensitivity(Qt::CaseInsensitive);
        // Each line must come strictly after the one before it, so two equal lines would fail here
        // as well.
        for (qsizetype i = 1; i < lines.size(); ++i)
            QVERIFY2(hungarian.compare(lines[i - 1], lines[i]) < 0, qPrintable(lines[i]));
        QVERIFY(form->tvedtwlCimek->ButtonVisible());

        // The site in Győr has no country and no district: both go empty.
        form->tvedtwlCimek->setText(FormatAddressNode(site1->TagoltCím->XMLNode()));
        // Choosing a line must copy every part from the source element instead of taking the
        // displayed text apart. The part-by-part checks name the ones that had to be emptied or
        // keep their lower case.
        TCím copied;
        h.Seat()->GetCím(copied);
        TCím source;
        site1->TagoltCím->GetCím(source);
        QCOMPARE(copied.AsString(), source.AsString());
        QCOMPARE(copied.Ország, QString());
        QCOMPARE(copied.Kerület, QString());
        QCOMPARE(copied.Hely, u"győr"_s);
        QCOMPARE(h.Input->tvmemAddress->toPlainText(), FormatAddressNode(h.Seat()->XMLNode()));
    }

    void postalCodeFillsDomesticTownOnly_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("district");
        QTest::addColumn<bool>("movesOn");
        // Without a country the address counts as domestic: 1011 gives Budapest and district I.,
        // and the focus moves on to the street field. With AT the same digits fill nothing and the
        // focus stays.
        QTest::newRow("no country") << QString() << u"Budapest"_s << u"I."_s << true;
        QTest::newRow("AT") << u"AT"_s << QString() << QString() << false;
    }
    void postalCodeFillsDomesticTownOnly()
    {
        QFETCH(QString, country);
        QFETCH(QString, town);
        QFETCH(QString, district);
        QFETCH(bool, movesOn);
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        TtvLOAddressEdit *form = h.TabIn();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        if (!country.isEmpty()) {
            form->tvedtwlOrszagkod->setFocus();
            // Typed in lower case on purpose: the element must receive the code in capitals, so
            // "at" becomes "AT".
            QTest::keyClicks(form->tvedtwlOrszagkod, country.toLower());
            QCOMPARE(h.Seat()->Ország->NodeText(), country);
        }
        form->tvedtIrsz->setFocus();
        // Sent as single key presses to the active form, because the move of the focus after the
        // last digit is part of what is tested.
        QTest::keyClicks(form->tvedtIrsz, u"1011"_s);
        QCOMPARE(h.Seat()->Irsz->NodeText(), u"1011"_s);
        QCOMPARE(h.Seat()->Hely->NodeText(), town);
        QCOMPARE(h.Seat()->Kerület->NodeText(), district);
        QCOMPARE(form->tvedtKozterulet->hasFocus(), movesOn);
        QCOMPARE(h.Input->tvmemAddress->toPlainText(), FormatAddressNode(h.Seat()->XMLNode()));
    }

    void emptyAddressShowsNothingAndFiresNoMemoFilled()
    {
        THost h;
        int filled = 0;
        // Counts the calls: none when an empty address is bound, then exactly one after the
        // address is filled and the line updated.
        h.Input->SetOnMemoFilled([&filled](QObject *) { ++filled; });
        h.Input->SetNodeHandler(h.Seat());
        QCOMPARE(h.Input->tvmemAddress->toPlainText(), QString());
        QCOMPARE(filled, 0);
        h.Seat()->SetCím(Cím(u"7621"_s, u"Pécs"_s));
        h.Input->UpdateMemo();
        QCOMPARE(filled, 1);
        QCOMPARE(h.Input->tvmemAddress->toPlainText(), FormatAddressNode(h.Seat()->XMLNode()));
    }

    void errorBorderFollowsStatusDisplay()
    {
        THost h;
        // The first site is optional and untouched: its status display is off.
        auto *site = static_cast<TTagoltCím *>(h.Kft->ÁltalánosAdatok->CégTelephelyek->Telephely->Items(0));
        h.Input->SetNodeHandler(site->TagoltCím);
        QVERIFY(!h.Input->tvmemAddress->XMLError());
        // The seat is mandatory; without a town it is in error.
        h.Seat()->SetCím(Cím(u"7621"_s, {}, u"Király"_s));
        // Switched on explicitly, so that the error the element reports is allowed to show at the
        // line.
        h.Seat()->SetStatusDisplayEnabled(true);
        QCOMPARE(h.Seat()->State(), tvsError);
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Input->tvmemAddress->XMLError());
        QCOMPARE(h.Input->tvmemAddress->toolTip(), h.Seat()->StateString());
        QVERIFY(!h.Seat()->StateString().isEmpty());
        // The element's state is unchanged by this switch being off, yet the line must drop its
        // border when the same state and hint are handed to it again.
        h.Seat()->SetStatusDisplayEnabled(false);
        h.Input->SetTVStateAndHint(h.Seat()->State(), h.Seat()->StateString());
        QVERIFY(!h.Input->tvmemAddress->XMLError());
    }

    // --- the deferred open

    void focusGoneBeforeTheOpenLeavesNoForm()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        // Nothing processes events between the two focus changes, so the open is still waiting
        // when the line has already lost the focus. It must then come to nothing.
        h.Input->tvmemAddress->setFocus();
        h.After->setFocus();
        QApplication::processEvents();
        QVERIFY(!h.Input->AddressEdit());
        QVERIFY(OpenForms().isEmpty());
    }

    void enteringTwiceOpensOneForm()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        // The line is entered, left and entered again before any event runs, which may leave more
        // than one open waiting; one form must come of it.
        h.Input->tvmemAddress->setFocus();
        h.After->setFocus();
        h.Input->tvmemAddress->setFocus();
        QApplication::processEvents();
        QVERIFY(h.Input->AddressEdit());
        QCOMPARE(OpenForms().size(), 1);
    }

    void inputFreedBeforeTheOpenIsNotReached()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        h.Input->tvmemAddress->setFocus();
        QVERIFY(h.Input->tvmemAddress->hasFocus());
        // The line is destroyed while its open is still waiting. Running the events afterwards
        // would reach a dead object if the waiting call were not tied to the line's lifetime.
        delete h.Input;
        QApplication::processEvents();
        QVERIFY(OpenForms().isEmpty());
    }

    void inputFreedWithItsFormOpen()
    {
        THost h;
        h.Input->SetNodeHandler(h.Seat());
        QVERIFY(h.Show());
        QPointer<TtvLOAddressEdit> form = h.TabIn();
        QVERIFY(form);
        delete h.Input;
        // The form goes together with the line, at once and not through a deferred deletion, so no
        // pending events have to run first.
        QVERIFY(form.isNull());
        // The fields the form bound let go with it: typing into the element is safe.
        h.Seat()->Hely->SetLeafText(u"Pécs"_s);
        QCOMPARE(h.Seat()->Hely->NodeText(), u"Pécs"_s);
    }
};

QTEST_MAIN(TestUtv4LOAddressInput)
#include "tst_Utv4LOAddressInput.moc"
