/*
 * Checks the section frames for persons (13, 14, 15, 47 and 52) against a real request model:
 * which controls a layout keeps, whether input reaches the bound element, and how the mandatory
 * errors follow a click on the deleted box. A test makes a request, finds a sub-entry in it, binds
 * a frame with Bind, drives it with mouse and keys, and reads the XML text or the model's state
 * back. A frame is released with UnassignControls before it is bound to another sub-entry. What
 * the panels queue runs when a test calls processEvents, so some tests look at the state on both
 * sides of that call. Requests are declared before windows and frames, so they outlive the
 * controls bound to them.
 */
#include "GeneralPanelsFixture.h"
#include "ModelSupport.h"
#include "TestSupport.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/UPanelClasses.h"
#include "request/view/Utv4AltPersons.h"
#include "request/view/Utv4DigitalSigningCertificate.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4TermSzemely.h"
#include "request/view/Utv4Tisztseg.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Keyboard focus in Qt needs an active window, so tests that type or tab wait here first. The
// result is false when the window does not become active in time, and the callers wrap it in
// QVERIFY to stop there.
bool ShowActive(QWidget &Window, int Height)
{
    Window.resize(720, Height);
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

// With a Parent the frame has two owners, so the returned pointer has to die before the parent. A
// child destroyed first takes itself off its parent's list; a parent destroyed first would delete
// the frame and leave the pointer to delete it a second time. The tests get this order by
// declaring the window before the frame.
template<class T>
std::unique_ptr<T> Frame(QWidget *Parent = nullptr)
{
    return std::make_unique<T>(Parent);
}

// The error the person index shows, empty when it shows none (warnings may remain).
QString PersonError(TTermészetesSzemély *Person)
{
    TSzemélymutató *p = Person->Személymutató;
    return p->State() == tvsError ? p->StateString() : QString();
}

// These two texts are compared whole with the model's state string, so a change of the wording
// there has to be repeated here.
const QString sTaxIdMandatory = u"Az adóazonosító jel kitöltése kötelező."_s;
const QString sBirthDateMandatory = u"A születési idő megadása kötelező."_s;

// A foreign resident without tax identifier (and without birth date unless given).
void FillForeignPerson(TTermészetesSzemély *Person, const QString &Name, const QString &BirthDate = QString())
{
    TSzemélymutató *p = Person->Személymutató;
    Set(p->Név, Name);
    // With an empty BirthDate the element is left untouched, and the person then reports the
    // missing birth date. With a date the missing tax identifier is what remains to be reported.
    if (!BirthDate.isEmpty())
        Set(p->SzületésiIdő, BirthDate);
    Set(p->AnyjaNeve, u"Nagy Éva"_s);
    Set(p->KülföldiLakóhely->TagoltCím->Ország, u"DE"_s);
    Set(p->KülföldiLakóhely->TagoltCím->Hely, u"Berlin"_s);
}

// A request whose section 13 has at least Count representatives, each of the first Count filled as
// a foreigner without tax identifier. The section and the sub-entries belong to File, so pointers
// taken from At or Person end with this object.
struct TRepresentatives
{
    explicit TRepresentatives(TDocumentType Kind, int Count = 2, const QString &BirthDate = QString())
        : File(NewRequest(Kind, KftFormID()))
    {
        TAlrovat *first = FindSubEntry(*File, "TtvAlt13");
        Rovat = first->Rovat();
        // The size is read again on each pass, so only the missing sub-entries are added: with one
        // present and Count 2, ContinueAlrovat is called once.
        while (Rovat->Alrovatok().size() < Count)
            Rovat->Alrovatok().last()->ContinueAlrovat();
        for (int i = 0; i < Count; ++i) {
            // Names count from 1 while At counts from 0, so At(1) is "Képviselő 2", the name the
            // pooling test expects in the edit.
            FillForeignPerson(At(i)->TermészetesSzemély, u"Képviselő %1"_s.arg(i + 1), BirthDate);
            // The states as an earlier binding left them.
            At(i)->AdjustTaxIdNeeded(true);
            At(i)->AdjustBirthdateNeeded(true);
        }
        // As the view does after every change: the states are read again.
        File->Root->State();
    }
    // The cast is unchecked. It holds because Rovat was taken from the sub-entry found for
    // TtvAlt13, and i has to be below the number of sub-entries.
    TAlrovat_13 *At(int i) const { return static_cast<TAlrovat_13 *>(Rovat->Alrovatok().at(i)); }
    TSzemélymutató *Person(int i) const { return At(i)->TermészetesSzemély->Személymutató; }

    // Declared before Rovat, which points into it.
    std::unique_ptr<TRequestFile> File;
    TRovat *Rovat = nullptr;
};

// Section frames start hidden until a paper shows them.
void Bind(TtvAltPanel *Frame, ItvXMLHandlerComponent *Sub)
{
    Frame->show();
    // The node comes first, because AssignControls takes no argument and finds the elements for
    // its controls through the handler set here.
    Frame->SetNodeHandler(Sub);
    Frame->AssignControls();
}

// Does what reuse of a pooled frame does: the same widget lets go of the old sub-entry's elements
// and is then tied to the new one's. Without the first step the old elements would still refer to
// controls that show another sub-entry.
void Rebind(TtvAltPanel *Frame, ItvXMLHandlerComponent *Sub)
{
    Frame->UnassignControls();
    Bind(Frame, Sub);
}

} // namespace

class TestUtv4AltPersons final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole executable, while init below runs before every test function and
    // every data row.
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    void init() { StartUpRequest(); }
    // Runs after a failed test too, so the process-wide date handler is not carried over into the
    // next test's request.
    void cleanup() { SetGlobalDateHandler(nullptr); }
    // Takes things down in the reverse order of initTestCase: the code lists first, then the base
    // they were started on.
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void registeredAndPooled()
    {
        for (const char *name : {"TtvAlt13", "TtvAlt14", "TtvAlt15", "TtvAlt47", "TtvAlt52"}) {
            TtvStripeClass c = view::PanelClass(QString::fromLatin1(name));
            QVERIFY2(!view::IsStandInClass(c), name);
            std::unique_ptr<TtvStripe> f(c->Create(nullptr));
            // qstrcmp gives 0 on equal strings, so the expected value is true for TtvAlt13 and
            // false for the other four.
            QCOMPARE(f->Unassignable(), qstrcmp(name, "TtvAlt13") == 0);
        }
        TtvAlt13 f;
        // This frame was never bound, so its height is that of the full layout, before a
        // registration takes the change block out.
        QCOMPARE(f.height(), 1581);
    }

    // Registration: the change block is freed, "Folytatás:" moves up where the date was
    // and continues the section; the frame ends with it.
    void registrationKeepsContinuing_data()
    {
        QTest::addColumn<QByteArray>("panel");
        for (const char *name : {"TtvAlt13", "TtvAlt14", "TtvAlt15", "TtvAlt47", "TtvAlt52"})
            QTest::newRow(name) << QByteArray(name);
    }
    void registrationKeepsContinuing()
    {
        QFETCH(QByteArray, panel);
        auto file = NewRequest(dtRegistration, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, panel.constData());
        QVERIFY(sub);
        std::unique_ptr<TtvAltPanel> frame(
            dynamic_cast<TtvAltPanel *>(view::PanelClass(QString::fromLatin1(panel))->Create(nullptr)));
        // Read before binding, because binding to a registration removes the date control. The
        // "Folytatás:" box has to land on exactly this y.
        const int dateTop = frame->Control("tvDate3")->y();
        Bind(frame.get(), sub);
        // Control gives null for a control that was freed, so these checks tell a removed control
        // from one that is merely hidden.
        QVERIFY(!frame->Control("tvDate3"));
        QVERIFY(!frame->Control("tvLabel11"));
        QVERIFY(!frame->DeletedBox());
        QVERIFY(frame->ContinueBox());
        QCOMPARE(frame->ContinueBox()->Caption(), u"Folytatás:"_s);
        QCOMPARE(frame->ContinueBox()->y(), dateTop);
        // QRect's bottom is top + height - 1, hence the 1 added. A box at y 100 with height 24 has
        // its bottom at 123, and the frame must then be 124 high.
        QCOMPARE(frame->height(), frame->ContinueBox()->geometry().bottom() + 1);
        QCOMPARE(frame->ContinueCheckbox(), frame->ContinueBox());
        frame->UnassignControls();
    }

    void everyStripeIsBoundToItsElement_data()
    {
        QTest::addColumn<QByteArray>("panel");
        QTest::addColumn<int>("kind");
        // Five panels in two kinds of request give ten rows. The kind travels as an int and is
        // cast back to TDocumentType in the test.
        for (const char *name : {"TtvAlt13", "TtvAlt14", "TtvAlt15", "TtvAlt47", "TtvAlt52"})
            for (TDocumentType kind : {dtRegistration, dtChange})
                QTest::addRow("%s %d", name, int(kind)) << QByteArray(name) << int(kind);
    }
    // Walks the frame's own description instead of a list kept here, so a stripe added to a layout
    // is checked without a change to the loop. For each stripe row the control is found by object
    // name and the element by path, and the two must belong together.
    void everyStripeIsBoundToItsElement()
    {
        QFETCH(QByteArray, panel);
        QFETCH(int, kind);
        auto file = NewRequest(TDocumentType(kind), KftFormID());
        TAlrovat *sub = FindSubEntry(*file, panel.constData());
        QWidget window;
        std::unique_ptr<TtvAltPanel> frame(
            dynamic_cast<TtvAltPanel *>(view::PanelClass(QString::fromLatin1(panel))->Create(&window)));
        Bind(frame.get(), sub);
        QVERIFY(ShowActive(window, 900));
        int stripes = 0;
        for (const TtvPanelRow &row : frame->Desc().Rows) {
            if (row.Kind != TtvPanelControl::Stripe)
                continue;
            ++stripes;
            auto *stripe = dynamic_cast<TtvStripe *>(frame->Control(row.ObjectName));
            QVERIFY2(stripe, row.ObjectName);
            TtvNodeHandler *h = HandlerAt(sub, QString::fromUtf8(row.Path));
            QVERIFY2(h, row.Path);
            // QCOMPARE wants the same type on both sides, hence the cast of the element to the
            // interface that the stripe returns.
            QCOMPARE(stripe->NodeHandler(), static_cast<ItvXMLHandlerComponent *>(h));
            // One edit of each stripe typed into reaches its element.
            QWidget *edit = nullptr;
            QString path;
            // The name lies at a different depth for each type of stripe: under Személymutató for
            // a person, under CégAzonosító for TtvNemTermSzemelyX, and directly below the row's
            // element for TtvNemTermSzemely. A row with path P thus gives P/Személymutató/Név in
            // the first case. A stripe of another type leaves edit null and fails the check after
            // the chain.
            if (auto *p = dynamic_cast<TtvTermSzemelyX *>(stripe)) {
                edit = p->tvEdit1;
                path = QString::fromUtf8(row.Path) + u"/Személymutató/Név"_s;
            } else if (auto *x = dynamic_cast<TtvNemTermSzemelyX *>(stripe)) {
                edit = x->tvMemo2;
                path = QString::fromUtf8(row.Path) + u"/CégAzonosító/Név"_s;
            } else if (auto *n = dynamic_cast<TtvNemTermSzemely *>(stripe)) {
                edit = n->tvMemo1;
                path = QString::fromUtf8(row.Path) + u"/Név"_s;
            }
            QVERIFY(edit);
            edit->setFocus();
            // The focus may arrive with a later event, so the check is repeated until it holds or
            // times out.
            QTRY_VERIFY(edit->hasFocus());
            TypeText(edit, u"Példa Ödön"_s);
            QCOMPARE(HandlerAt(sub, path)->XMLNode().Text(), u"Példa Ödön"_s);
        }
        // Without this a description with no stripe rows would pass, as the loop would have
        // checked nothing.
        QVERIFY(stripes > 0);
        frame->UnassignControls();
        // A second walk after the release: each stripe must have dropped its element. The cast
        // result is used directly because the first walk already proved that these controls are
        // stripes.
        for (const TtvPanelRow &row : frame->Desc().Rows)
            if (row.Kind == TtvPanelControl::Stripe)
                QVERIFY(!dynamic_cast<TtvStripe *>(frame->Control(row.ObjectName))->NodeHandler());
    }

    void representativeControlsWriteTheirElements()
    {
        TRepresentatives r(dtChange, 1);
        QWidget window;
        auto frame = Frame<TtvAlt13>(&window);
        Bind(frame.get(), r.At(0));
        QVERIFY(ShowActive(window, 900));
        TAlrovat_13 *a = r.At(0);
        // Two choices of one group in turn show that the second text replaces the first in the
        // same element.
        QTest::mouseClick(frame->ControlAs<TtvRadioButton>("tvRadioButton2"), Qt::LeftButton);
        QCOMPARE(a->KépviseletMódja->XMLNode().Text(), u"együttes"_s);
        QTest::mouseClick(frame->ControlAs<TtvRadioButton>("tvRadioButton3"), Qt::LeftButton);
        QCOMPARE(a->KépviseletMódja->XMLNode().Text(), u"a vezető tisztségviselő képviseleti jogot nem gyakorol"_s);
        QTest::mouseClick(frame->ControlAs<TtvCheckBox>("tvCheckBox1"), Qt::LeftButton);
        QCOMPARE(a->MeghatározóAláíró->XMLNode().Text(), u"igen"_s);
        auto *other = frame->ControlAs<TtvEdit>("tvEdit1");
        QCOMPARE(other->maxLength(), 512);
        other->setFocus();
        TypeText(other, u"Kovács Örs"_s);
        QCOMPARE(a->MásikAláíróNeve->XMLNode().Text(), u"Kovács Örs"_s);
        QTest::mouseClick(frame->ControlAs<TtvCheckBox>("tvCheckBox2"), Qt::LeftButton);
        QCOMPARE(a->CímpéldányCsatolva->XMLNode().Text(), u"igen"_s);
        QTest::mouseClick(frame->tvTisztseg->tvRadioButton2, Qt::LeftButton);
        // The choice inside the office stripe is compared after the queue has run, unlike the
        // controls before it, which are compared straight after the input.
        QCoreApplication::processEvents();
        QCOMPARE(a->Tisztség->Tisztségviselő->XMLNode().Text(), u"tag"_s);
        frame->ControlAs<TtvDate>("tvDate1")->setFocus();
        // The digits are typed without separators and the element gets the ISO form: 20240102
        // becomes 2024-01-02.
        QTest::keyClicks(frame->Control("tvDate1"), u"20240102"_s);
        QCOMPARE(HandlerAt(a, u"Jogviszony/Kezdete"_s)->XMLNode().Text(), u"2024-01-02"_s);
        frame->ControlAs<TtvDate>("tvDate3")->setFocus();
        QTest::keyClicks(frame->Control("tvDate3"), u"20260309"_s);
        QCOMPARE(a->VáltozásIdőpontja->XMLNode().Text(), u"2026-03-09"_s);
        frame->UnassignControls();
        // The request lives on after the frame, so no element may keep a reference to one of its
        // controls. The elements checked include ones inside nested stripes, which shows that the
        // release goes down to them.
        QVERIFY(!a->Tisztség->Tisztségviselő->XMLInputControl());
        QVERIFY(!a->Tisztség->VezetőTisztségviselő->XMLInputControl());
        QVERIFY(!a->KépviseletMódja->XMLInputControl());
        QVERIFY(!HandlerAt(a, u"TermészetesSzemély/AláíróTanúsítvány"_s)->XMLInputControl());
        QVERIFY(!frame->tvDigitalSigningCertificate1->NodeHandler());
    }

    // The certificate stripe sits in the person stripe, at its place, just before the
    // agent box in tab order.
    void certificateInsideThePersonStripe()
    {
        TRepresentatives r(dtChange, 1);
        QWidget window;
        auto frame = Frame<TtvAlt13>(&window);
        auto *person = frame->tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
        auto *certificate = frame->tvDigitalSigningCertificate1;
        QCOMPARE(certificate->parentWidget(), static_cast<QWidget *>(person));
        // Together with the next check this fixes the vertical order inside the person stripe:
        // second address, certificate, agent box.
        QVERIFY(certificate->geometry().bottom() < person->tvCheckBox1->y());
        QVERIFY(certificate->y() > person->tvAddress2->geometry().bottom());
        Bind(frame.get(), r.At(0));
        QCOMPARE(certificate->NodeHandler(),
                 static_cast<ItvXMLHandlerComponent *>(HandlerAt(r.At(0), u"TermészetesSzemély/AláíróTanúsítvány"_s)));
        QVERIFY(ShowActive(window, 900));
        // The certificate comes after the person's inputs (the addresses, then the stripe's
        // own no-identifier box), just before the agent box.
        person->tvCheckBox2->setFocus();
        QTRY_VERIFY(person->tvCheckBox2->hasFocus());
        // Tab is sent to whatever widget really has the focus, not to a named one, so the test
        // follows the chain as a user would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(certificate->Button1));
        // The remove button is disabled while there is no certificate.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(person->tvCheckBox1));
        frame->UnassignControls();
    }

    // Without a birth date the person shows that error first; with one, the tax identifier's.
    void deletedRepresentativeNeedsNoTaxIdOrBirthDate_data()
    {
        QTest::addColumn<QString>("birthDate");
        QTest::addColumn<QString>("error");
        QTest::newRow("no birth date") << QString() << sBirthDateMandatory;
        QTest::newRow("no tax identifier") << u"1980-05-06"_s << sTaxIdMandatory;
    }
    // Goes there and back: the error is shown, the deleted box takes it away, and a second click
    // brings the same error back. Both rows start with a representative in error, so a re-check
    // that did nothing would be noticed.
    void deletedRepresentativeNeedsNoTaxIdOrBirthDate()
    {
        QFETCH(QString, birthDate);
        QFETCH(QString, error);
        TRepresentatives r(dtChange, 1, birthDate);
        QWidget window;
        auto frame = Frame<TtvAlt13>(&window);
        Bind(frame.get(), r.At(0));
        QVERIFY(ShowActive(window, 900));
        TTermészetesSzemély *person = r.At(0)->TermészetesSzemély;
        QCOMPARE(PersonError(person), error);
        // The thumbnail on the frame has to agree with the model's state, here and again after the
        // deletion is undone.
        QCOMPARE(frame->tvStatusThumbnail1->TVState(), tvsError);

        QTest::mouseClick(frame->DeletedBox(), Qt::LeftButton);
        // The mark itself is written at once by the click. The person's error is compared only
        // after processEvents, because the re-check is queued.
        QCOMPARE(r.At(0)->Törölve()->XMLNode().Text(), u"true"_s);
        QCoreApplication::processEvents();
        QCOMPARE(PersonError(person), QString());
        QVERIFY(!r.Person(0)->TaxIDNeeded());
        QVERIFY(!r.Person(0)->BirthDateNeeded());
        // The representative's firm identifier has a flag of its own for the tax number, and the
        // deletion has to clear that as well.
        QVERIFY(!r.At(0)->Cégmutató->CégAzonosító->TaxIDNeeded());
        // What may stay is a warning.
        QVERIFY(r.Person(0)->State() != tvsError);

        QTest::mouseClick(frame->DeletedBox(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(PersonError(person), error);
        QCOMPARE(frame->tvStatusThumbnail1->TVState(), tvsError);
        frame->UnassignControls();
    }

    // The re-check reaches the sub-entry whose box was clicked, though the pooled frame
    // shows the next one by the time the queue runs.
    void deletedRecheckSurvivesARebinding()
    {
        // Both representatives have a birth date, so the one error each of them shows is the
        // missing tax identifier.
        TRepresentatives r(dtChange, 2, u"1980-05-06"_s);
        QWidget window;
        auto frame = Frame<TtvAlt13>(&window);
        Bind(frame.get(), r.At(0));
        QVERIFY(ShowActive(window, 900));
        QCOMPARE(PersonError(r.At(0)->TermészetesSzemély), sTaxIdMandatory);
        QTest::mouseClick(frame->DeletedBox(), Qt::LeftButton);
        QCOMPARE(r.At(0)->Törölve()->XMLNode().Text(), u"true"_s);
        Rebind(frame.get(), r.At(1));
        QCoreApplication::processEvents();
        QCOMPARE(PersonError(r.At(0)->TermészetesSzemély), QString());
        QVERIFY(!r.Person(0)->TaxIDNeeded());
        // The second representative was not deleted, so its error and both of its flags must stay.
        // A re-check that asked the frame for its present sub-entry would have changed this one
        // instead of the first.
        QCOMPARE(PersonError(r.At(1)->TermészetesSzemély), sTaxIdMandatory);
        QVERIFY(r.Person(1)->TaxIDNeeded());
        QVERIFY(r.Person(1)->BirthDateNeeded());
        frame->UnassignControls();
    }

    void auditorsAndBoardMembersRecheckTheTaxIdOnly_data()
    {
        QTest::addColumn<QByteArray>("panel");
        QTest::newRow("14") << "TtvAlt14"_ba;
        QTest::newRow("15") << "TtvAlt15"_ba;
    }
    // Sections 14 and 15 share one test because their person sits under the same path. A deletion
    // must clear the demand for the tax identifier and leave the demand for the birth date as it
    // was.
    void auditorsAndBoardMembersRecheckTheTaxIdOnly()
    {
        QFETCH(QByteArray, panel);
        auto file = NewRequest(dtChange, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, panel.constData());
        auto *person = dynamic_cast<TTermészetesSzemély *>(HandlerAt(sub, u"TermészetesSzemély"_s));
        FillForeignPerson(person, u"Ellenőr Elek"_s, u"1970-01-02"_s);
        // The call goes through the concrete types. The data has just the panels of sections 14
        // and 15, so what is not a TAlrovat_14 is taken as a TAlrovat_15.
        if (auto *a14 = dynamic_cast<TAlrovat_14 *>(sub))
            a14->AdjustTaxIdNeeded(true);
        else
            dynamic_cast<TAlrovat_15 *>(sub)->AdjustTaxIdNeeded(true);
        QWidget window;
        std::unique_ptr<TtvAltPanel> frame(
            dynamic_cast<TtvAltPanel *>(view::PanelClass(QString::fromLatin1(panel))->Create(&window)));
        Bind(frame.get(), sub);
        QVERIFY(ShowActive(window, 1000));
        // Kept as found instead of being expected true or false: the test claims only that the
        // deletion does not change it.
        const bool birthDate = person->Személymutató->BirthDateNeeded();
        QVERIFY(person->Személymutató->TaxIDNeeded());
        QCOMPARE(PersonError(person), sTaxIdMandatory);
        QTest::mouseClick(frame->DeletedBox(), Qt::LeftButton);
        // Nothing before the queue runs.
        QVERIFY(person->Személymutató->TaxIDNeeded());
        QCoreApplication::processEvents();
        QVERIFY(!person->Személymutató->TaxIDNeeded());
        QCOMPARE(PersonError(person), QString());
        QCOMPARE(person->Személymutató->BirthDateNeeded(), birthDate);
        QTest::mouseClick(frame->DeletedBox(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Undoing the deletion restores the demand, so the same error text is back.
        QCOMPARE(PersonError(person), sTaxIdMandatory);
        frame->UnassignControls();
    }

    // A pooled frame bound to the next representative keeps its change layout, shows
    // the new values and writes into the new sub-entry only.
    void pooledRepresentativeFrame()
    {
        TRepresentatives r(dtChange, 2);
        Set(r.At(0)->MásikAláíróNeve, u"Első Ede"_s);
        Set(r.At(1)->MásikAláíróNeve, u"Második Mária"_s);
        // The text is split on binding: the "egyéb: " prefix ticks tvCheckBox8, and the rest,
        // "Cégvezető-helyettes", goes into the edit beside it.
        Set(r.At(1)->Tisztség->VezetőTisztségviselő, u"egyéb: Cégvezető-helyettes"_s);
        QWidget window;
        auto frame = Frame<TtvAlt13>(&window);
        Bind(frame.get(), r.At(0));
        QVERIFY(ShowActive(window, 900));
        // Taken after the first binding, when the frame already has its change layout. The second
        // binding must not alter the height again.
        const int height = frame->height();
        QVERIFY(frame->Control("tvDate3"));
        QVERIFY(frame->DeletedBox());
        auto *other = frame->ControlAs<TtvEdit>("tvEdit1");
        QCOMPARE(other->text(), u"Első Ede"_s);
        // The Set calls above may already have marked the document as modified, so the flag is
        // remembered and compared, not expected to be false. Showing another sub-entry must not
        // count as an edit.
        const bool modified = r.File->Document->IsDocumentModified();

        Rebind(frame.get(), r.At(1));
        QCOMPARE(frame->height(), height);
        QVERIFY(frame->Control("tvDate3"));
        QVERIFY(frame->DeletedBox());
        QCOMPARE(frame->ContinueCheckbox(), frame->ContinueBox());
        QCOMPARE(other->text(), u"Második Mária"_s);
        QCOMPARE(frame->tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->tvEdit1->text(), u"Képviselő 2"_s);
        QVERIFY(frame->tvTisztseg->tvCheckBox8->Checked());
        QCOMPARE(frame->tvTisztseg->tvEdit1->text(), u"Cégvezető-helyettes"_s);
        QCOMPARE(r.File->Document->IsDocumentModified(), modified);

        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Moves the cursor behind the text that binding put there, so that the typed words are
        // appended to it.
        QTest::keyClick(other, Qt::Key_End);
        TypeText(other, u" és Társa"_s);
        QCOMPARE(r.At(1)->MásikAláíróNeve->XMLNode().Text(), u"Második Mária és Társa"_s);
        // Guards against a control still tied to the earlier sub-entry, which would write the
        // typed text into both or into the wrong one.
        QCOMPARE(r.At(0)->MásikAláíróNeve->XMLNode().Text(), u"Első Ede"_s);
        frame->UnassignControls();
    }

    // Section 15: the employee-delegate box lives in the person stripe, before its agent
    // box, and moves with it when the firm above opens its agent sheet.
    void boardMemberDelegateBox()
    {
        auto file = NewRequest(dtChange, KftFormID());
        auto *sub = dynamic_cast<TAlrovat_15 *>(FindSubEntry(*file, "TtvAlt15"));
        QWidget window;
        auto frame = Frame<TtvAlt15>(&window);
        Bind(frame.get(), sub);
        QVERIFY(ShowActive(window, 1000));
        auto *person = frame->tvTermSzemelyXAdoNincsKulfoldiAzonosito1;
        TtvCheckBox *box = frame->tvCheckBox1;
        QCOMPARE(box->parentWidget(), static_cast<QWidget *>(person));
        QVERIFY(box->geometry().bottom() < person->tvCheckBox1->y());
        // Checks Qt's own focus chain, which is independent of the position on screen: the
        // delegate box must come directly before the agent box.
        QCOMPARE(box->nextInFocusChain(), static_cast<QWidget *>(person->tvCheckBox1));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(sub->MunkavállalóiKüldött->XMLNode().Text(), u"igen"_s);
        QTest::mouseClick(box, Qt::LeftButton);
        // Clearing the box writes "nem" and does not empty the element, so a box once used leaves
        // an explicit answer.
        QCOMPARE(sub->MunkavállalóiKüldött->XMLNode().Text(), u"nem"_s);

        // Measured in the frame's coordinates. The box's own y is relative to the person stripe
        // and would stay the same while that whole stripe moves down.
        const int boxTop = box->mapTo(frame.get(), QPoint()).y();
        const int frameHeight = frame->height();
        QTest::mouseClick(frame->tvNemTermSzemelyX1->tvCheckBox1, Qt::LeftButton);
        QCoreApplication::processEvents();
        const int grown = frame->height() - frameHeight;
        // Makes sure that the agent sheet did open; with no growth the next comparison would hold
        // without anything having moved.
        QVERIFY(grown > 0);
        // The box moves by exactly what the frame gained: from 700 to 900 if the frame grew by
        // 200.
        QCOMPARE(box->mapTo(frame.get(), QPoint()).y(), boxTop + grown);
        QCOMPARE(box->parentWidget(), static_cast<QWidget *>(person));
        frame->UnassignControls();
        QVERIFY(!sub->MunkavállalóiKüldött->XMLInputControl());
    }

    // On the paper: "Folytatás:" of a registration's auditor adds a second band.
    void continuingAnAuditorAddsABand()
    {
        auto file = NewRequest(dtRegistration, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, "TtvAlt14");
        QWidget window;
        QVERIFY(ShowActive(window, 1100));
        auto *paper = new TtvPaper(&window);
        paper->setGeometry(0, 0, 900, 1080);
        paper->show();
        auto *first = static_cast<TSectionReference *>(
            paper->AppendStripeReferenceOfClass(view::PanelClass(u"TtvAlt14"_s), sub, true));
        // The reference is hooked to the paper before the box is clicked, so that the paper can
        // answer the continuation with a new band.
        HookSectionReference(*paper, first);
        paper->AutoAdjustPaperSize();
        QCoreApplication::processEvents();
        // The stripe is fetched after the paper was sized and the queue has run, and a null or
        // foreign stripe stops the test on the next line.
        auto *frame = dynamic_cast<TtvAlt14 *>(first->Stripe());
        QVERIFY(frame);
        QCOMPARE(paper->StripeReferenceList().Count(), 1);
        QTest::mouseClick(frame->ContinueBox(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(paper->StripeReferenceList().Count(), 2);
        // The model must have grown together with the paper: two bands and two sub-entries.
        QCOMPARE(sub->Rovat()->Alrovatok().size(), 2);
        // Frees the paper while the window and the request still exist. As a child it leaves the
        // window's list, so the window does not delete it again.
        delete paper;
    }
};

// The test class is declared in this .cpp, so the moc output has to be included below it; without
// that its meta-object would be undefined at link time.
QTEST_MAIN(TestUtv4AltPersons)
#include "tst_Utv4AltPersons.moc"
