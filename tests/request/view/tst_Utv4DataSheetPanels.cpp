/*
 * Binds the data sheet frames of the request view to freshly built requests and checks what passes
 * between the controls, the node handlers and the XML. A test builds a request of one document
 * type, takes the handler the frame expects, attaches the frame through Bind and then reads the
 * frame or types and clicks in it. Where the result depends on the kind of request, a _data method
 * supplies one row per kind. The basic start-up and the code lists run once for the whole class,
 * the request start-up again before each test function or row.
 */
#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FramedBoxes.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4Panel.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/model/Startup.h"
#include "request/RequestStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4Request.h"
#include "request/view/UPanelClasses.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4DataSheetPanels.h"

#include <QTest>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Finds the company form by the code at the start of its text and returns its index in the table,
// not the code. If the text starting with "09 " stood at index 7, the id would be 7. The search
// begins at 1, so entry 0 is never returned as a match, and 0 means that no text fitted.
TFirmTypeID KftForm()
{
    const QStringList &table = CompanyFormTable();
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(u"09 "_s))
            return TFirmTypeID(id);
    return 0;
}

// The data sheet of the request, whatever its kind.
TtvNodeHandler *DataSheet(TRequestFile &File)
{
    // The request is held through its base type, so the kind is found by trying the casts one
    // after the other. Each kind has its own sheet type, and all of them come back as a plain node
    // handler.
    TtvNodeHandler *request = File.Request;
    if (auto *r = dynamic_cast<TCégbejegyzésiKérelem *>(request))
        return r->Adatlap;
    if (auto *c = dynamic_cast<TVáltozásbejegyzésiKérelem *>(request))
        return c->Adatlap;
    if (auto *n = dynamic_cast<TNévfoglalásiKérelem *>(request))
        return n->Adatlap;
    // A request of another kind gives null, so a caller has to check the result or be sure of the
    // kind it asked for.
    return nullptr;
}

// The frame as the request view binds it.
template<class T>
void Bind(T &Frame, TtvNodeHandler *Handler)
{
    // The handler is set before the controls are assigned, because the assignment connects the
    // controls to the elements of the handler that is current. Tests that look at XMLInputControl
    // rely on both steps having run.
    Frame.SetNodeHandler(Handler);
    Frame.AssignControls();
}

} // namespace

class TestUtv4DataSheetPanels final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    // Qt Test calls this before each test function and, for a function with data, before each row,
    // so no row starts with request settings left by the one before.
    void init() { StartUpRequest(); }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void AnnexTitleFollowsRequestKind_data()
    {
        // QFETCH finds a column by this name and type, so a renamed or retyped column has to be
        // changed in the test body as well. The kind travels as int and is cast back to
        // TDocumentType there.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("registration") << int(dtRegistration) << u"2. számú melléklet"_s;
        QTest::newRow("change") << int(dtChange) << u"1. számú melléklet"_s;
        // An empty title is expected here: the label still exists after binding but carries no
        // text.
        QTest::newRow("name reservation") << int(dtReservation) << QString();
    }
    void AnnexTitleFollowsRequestKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        auto file = NewRequest(TDocumentType(kind), KftForm());
        // The checked cast covers both failures at once: a request without a sheet and a sheet
        // that is no TAdatlapBase give null, and the next line stops the test before the pointer
        // is used.
        auto *sheet = dynamic_cast<TAdatlapBase *>(DataSheet(*file));
        QVERIFY(sheet);
        TtvAdatlap9 frame;
        Bind(frame, sheet);
        QCOMPARE(frame.tvLabel1->text(), title);
        // The frame is bound to the whole sheet, yet it must name the representative's part as its
        // section.
        QCOMPARE(frame.SectionNodeHandler(), sheet->JogiKépviselőAdatai);
        // The boxes show what the profile wrote and cannot be typed into.
        sheet->JogiKépviselőAdatai->Név->SetLeafText(u"Dr. Minta Márta"_s);
        auto *name = frame.findChild<TtvEdit *>(u"tvEdit1"_s);
        QVERIFY(name);
        QCOMPARE(name->text(), u"Dr. Minta Márta"_s);
        // isEnabledTo looks at the widgets up to the frame and leaves the state of the frame
        // itself out, so the check holds although the frame is never shown.
        QVERIFY(!name->isEnabledTo(&frame));
        QVERIFY(!frame.findChild<TFramedBoxes *>(u"tvZipNoHandler1"_s)->isEnabledTo(&frame));
    }

    void RegistrationNumberFrame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("change") << int(dtChange);
        QTest::newRow("name reservation") << int(dtReservation);
    }
    // One frame class serves two places: a change request holds the number directly, a name
    // reservation holds it on its sheet. The frame is bound to the number itself, not to the
    // sheet.
    void RegistrationNumberFrame()
    {
        QFETCH(int, kind);
        auto file = NewRequest(TDocumentType(kind), KftForm());
        TtvNodeHandler *number = nullptr;
        if (kind == dtChange)
            number = static_cast<TVáltozásbejegyzésiKérelem *>(file->Request)->ACégjegyzékszám;
        else
            number = static_cast<TNévfoglalásiKérelem *>(file->Request)->Adatlap->Cégjegyzékszám;
        TtvAdatlap1V1 frame;
        Bind(frame, number);
        // Binding to a number must leave these three members null, so code that runs after binding
        // cannot use them unchecked.
        QVERIFY(!frame.tvLabel1);
        QVERIFY(!frame.tvXMLLabel1);
        QVERIFY(!frame.tvNumEdit1);
        // The input control is an interface of the widget, so the widget pointer is converted to
        // it first. That gives QCOMPARE two values of one type and the address of the right base.
        QCOMPARE(number->XMLInputControl(),
                 static_cast<ItvXMLInputControl *>(frame.findChild<TFramedBoxes *>(u"tvFirmRegNo1"_s)));
        QCOMPARE(frame.SectionNodeHandler(), number);
        // The display pass works the state out and tells the subscribers.
        number->InvalidateState();
        (void)number->State();
        // A change request keeps the info button, serves as icon source and shows a state. A name
        // reservation has none of these, and its thumbnail stays irrelevant even after the state
        // was worked out.
        if (kind == dtChange) {
            QVERIFY(frame.tvInfo1);
            QCOMPARE(frame.IconSource(), number);
            QVERIFY(frame.tvStatusThumbnail1->TVState() != tvsIrrelevant);
        } else {
            QVERIFY(!frame.tvInfo1);
            QCOMPARE(frame.IconSource(), nullptr);
            QCOMPARE(frame.tvStatusThumbnail1->TVState(), tvsIrrelevant);
        }
    }

    void NameFrame_data()
    {
        QTest::addColumn<int>("kind");
        // The path is relative to the sheet and is resolved by HandlerAt. In a registration the
        // name lies one level deeper than in the other two kinds.
        QTest::addColumn<QString>("element");
        QTest::newRow("registration") << int(dtRegistration) << u"KérelmezőAdatai/Név"_s;
        QTest::newRow("change") << int(dtChange) << u"Név"_s;
        QTest::newRow("name reservation") << int(dtReservation) << u"Elnevezése"_s;
    }
    void NameFrame()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        auto file = NewRequest(TDocumentType(kind), KftForm());
        TtvNodeHandler *sheet = DataSheet(*file);
        TtvAdatlap2 frame;
        // The position is read before Bind because tvLabel1 is null afterwards, as checked below.
        // The thumbnail is expected to sit at the height where the label was.
        const int labelTop = frame.tvLabel1->y();
        Bind(frame, sheet);
        TtvNodeHandler *name = HandlerAt(sheet, element);
        QVERIFY(name);
        QCOMPARE(name->XMLInputControl(), static_cast<ItvXMLInputControl *>(frame.tvMemo1));
        QCOMPARE(frame.IconSource(), name);
        QCOMPARE(frame.tvStatusThumbnail1->y(), labelTop);
        QCOMPARE(bool(frame.tvInfo1), kind == dtReservation);
        QVERIFY(!frame.tvLabel1);
        // Typing into the memo must reach the XML of the very element that the row names, which
        // proves the path from control to handler.
        TypeText(frame.tvMemo1, u"Minta Kft."_s);
        QCOMPARE(name->XMLNode().Text(), u"Minta Kft."_s);
    }

    void SeatFrame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("title");
        // Titles are compared exactly: the first two rows end in a space after the colon, the name
        // reservation row does not.
        QTest::newRow("registration") << int(dtRegistration) << u"KérelmezőAdatai/TagoltCím"_s
                                      << u"A cég székhelye: "_s;
        QTest::newRow("change") << int(dtChange) << u"TagoltCím"_s << u"A cég székhelye: "_s;
        QTest::newRow("name reservation") << int(dtReservation) << u"TagoltCím"_s
                                          << u"A cég (leendő) székhelye:"_s;
    }
    void SeatFrame()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        QFETCH(QString, title);
        auto file = NewRequest(TDocumentType(kind), KftForm());
        TtvNodeHandler *sheet = DataSheet(*file);
        TtvAdatlap3 frame;
        Bind(frame, sheet);
        QCOMPARE(frame.height(), 93);
        QCOMPARE(frame.tvAddress1->size(), QSize(585, 93));
        QCOMPARE(frame.tvAddress1->tvLabel1->text(), title);
        QVERIFY(frame.tvAddress1->IsHungarianLayout());
        // The frame receives the sheet but passes the address element on to the address control
        // and reports the same element as its section.
        QCOMPARE(frame.tvAddress1->NodeHandler(), HandlerAt(sheet, element));
        QCOMPARE(frame.SectionNodeHandler(), HandlerAt(sheet, element));
    }

    void ProcedureBoxesWriteYesOrNo()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *sheet = static_cast<TCégbejegyzésiKérelem *>(file->Request)->Adatlap;
        QWidget host;
        // The host window is the parent and deletes the frame. It is declared after the file, so
        // it is destroyed first and the frame goes while its handlers still exist.
        auto *frame = new TtvAdatlap1B(&host);
        Bind(*frame, sheet);
        QVERIFY(frame->height() >= 219);
        QCOMPARE(frame->IconSource(), sheet->EljárásAdatai);
        QCOMPARE(frame->SectionNodeHandler(), sheet->EljárásAdatai);
        // The clicks below need a window that is really on screen. Its height of 240 leaves room
        // for a frame of the 219 required above.
        host.resize(700, 240);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *model = frame->findChild<TtvCheckBox *>(u"tvCheckBox1"_s);
        // The click aims at the middle of the drawn box, not of the whole control. The first click
        // writes "igen" and the second writes "nem", so clearing the box stores an answer instead
        // of emptying the element.
        QTest::mouseClick(model, Qt::LeftButton, {}, model->GlyphArea().center());
        QCOMPARE(sheet->EljárásAdatai->Szerződésminta->XMLNode().Text(), u"igen"_s);
        QTest::mouseClick(model, Qt::LeftButton, {}, model->GlyphArea().center());
        QCOMPARE(sheet->EljárásAdatai->Szerződésminta->XMLNode().Text(), u"nem"_s);
        QCOMPARE(sheet->EljárásAdatai->OnlineEljárás->XMLInputControl(),
                 static_cast<ItvXMLInputControl *>(frame->findChild<TtvCheckBox *>(u"tvCheckBox4"_s)));
    }

    void TransformationDateSwitchesEveryChangeDate()
    {
        auto file = NewRequest(dtChange, KftForm());
        auto *change = static_cast<TVáltozásbejegyzésiKérelem *>(file->Request);
        QVERIFY(!VáltozásIdőpontjaList().isEmpty());
        // The first date stays empty and the last one gets a value, so the switch is seen on both
        // sorts. They must be two different handlers, or the comparison would mean nothing.
        TVáltozásIdőpontja *empty = VáltozásIdőpontjaList().first();
        TVáltozásIdőpontja *given = VáltozásIdőpontjaList().last();
        QVERIFY(empty != given);
        given->SetXMLNodeText(u"2026-01-15"_s);
        // Mode 1 is set before the two states are noted, since they are the baseline to which the
        // second click has to return.
        SetVáltozásIdőpontjaMode(file->Document.get(), 1);
        const TtvState emptyBefore = empty->State();
        const TtvState givenBefore = given->State();
        QWidget host;
        auto *frame = new TtvAdatlap1V5(&host);
        Bind(*frame, change->Adatlap->EljárásAdatai->ÁtalakulásNapja);
        host.resize(700, 80);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(frame->tvCheckBox1, Qt::LeftButton, {}, frame->tvCheckBox1->GlyphArea().center());
        QVERIFY(frame->tvCheckBox1->Checked());
        QCOMPARE(change->Adatlap->EljárásAdatai->ÁtalakulásNapja->XMLNode().Text(), u"igen"_s);
        // The click goes to one box, yet the mode of the document changes from 1 to 2 and both
        // dates, which nobody touched, must report another state. The second click has to restore
        // mode and states alike.
        QCOMPARE(int(VáltozásIdőpontjaMode(file->Document.get())), 2);
        QVERIFY(empty->State() != emptyBefore);
        QVERIFY(given->State() != givenBefore);
        QTest::mouseClick(frame->tvCheckBox1, Qt::LeftButton, {}, frame->tvCheckBox1->GlyphArea().center());
        QCOMPARE(int(VáltozásIdőpontjaMode(file->Document.get())), 1);
        QCOMPARE(empty->State(), emptyBefore);
        QCOMPARE(given->State(), givenBefore);
    }

    void ViewBuildsTheRealFrames_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"TtvAdatlap1B", "TtvAdatlap1V1", "TtvAdatlap1V5", "TtvAdatlap1V7", "TtvAdatlap2",
                                 "TtvAdatlap3", "TtvAdatlap5B", "TtvAdatlap5V", "TtvAdatlap6", "TtvAdatlap8",
                                 "TtvAdatlap8C", "TtvAdatlap8T", "TtvAdatlap9", "TtvAlt1", "TtvAlt5", "TtvAlt9Fixed",
                                 "TtvAlt11"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void ViewBuildsTheRealFrames()
    {
        QFETCH(QString, name);
        const TtvStripeClass c = view::PanelClass(name);
        QVERIFY(!view::IsStandInClass(c));
        QCOMPARE(QString::fromLatin1(c->Name), name);
        // Created without a parent, the frame has no widget to delete it, so the smart pointer
        // does.
        std::unique_ptr<TtvStripe> frame(c->Create(nullptr));
        QCOMPARE(frame->ClassType(), c);
        QCOMPARE(frame->width(), 680);
    }

    void FeesBindOnlyToADataSheet()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *sheet = static_cast<TCégbejegyzésiKérelem *>(file->Request)->Adatlap;
        TtvAdatlap5B fees;
        Bind(fees, sheet);
        QCOMPARE(fees.Adatlap(), static_cast<TAdatlapBaseBV *>(sheet));
        TypeText(fees.findChild<QWidget *>(u"tvNumEdit2"_s), u"50000"_s);
        QCOMPARE(sheet->IlletékÖsszeg->XMLNode().Text(), u"50000"_s);
        // Releases the elements first. Otherwise a control of this frame could still be attached
        // to the sheet when the last check expects none.
        fees.UnassignControls();

        TtvAdatlap5V other;
        // The procedure part is a handler but no data sheet, so the frame must take no sheet and
        // leave the fee element without a control.
        Bind(other, sheet->EljárásAdatai);
        QCOMPARE(other.Adatlap(), nullptr);
        QCOMPARE(sheet->KöltségtérítésÖsszeg->XMLInputControl(), nullptr);
    }
};

// The frames are widgets, so the test needs the main function that creates a full application
// object. The moc file is included below because the class with Q_OBJECT is defined in this source
// file.
QTEST_MAIN(TestUtv4DataSheetPanels)
#include "tst_Utv4DataSheetPanels.moc"
