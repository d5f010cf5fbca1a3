/*
 * Drives the section band, the two headers, the address strip and the address pickers as live
 * widgets and compares what they show with the XML behind them. A binding test builds a request
 * with NewRequest, takes a handler from it with FindHandler, binds a widget with SetNodeHandler,
 * types or picks, then reads the XML node back and unassigns. Dialogs run under a
 * TScriptedDialogService, so the answer has to be queued before the action that opens the dialog.
 * The second picker document and the picker launch hook are shared by the whole process; a test
 * that sets them leaves them cleared when it passes.
 */
#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Rovat.h"
#include "platform/rtl/Exception.h"
#include "request/RequestStartup.h"
#include "request/Utv4ElementTypes.h"
#include "core/editor/UDialogService.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4AddressPicker.h"
#include "request/view/Utv4BSection.h"
#include "request/view/Utv4Fejlec.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The form's id is its index in CompanyFormTable, found by the "09 " prefix of the entry. The scan
// starts at 1 because 0 is kept as the answer for "no such form".
TFirmTypeID KftForm()
{
    const QStringList &table = CompanyFormTable();
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(u"09 "_s))
            return TFirmTypeID(id);
    return 0;
}

// The first handler below Root (document order) of the class T whose element is named
// Name (any name when empty).
template<class T>
T *FindHandler(TtvNodeHandler *Root, const IXMLNode &Node, const QString &Name = QString())
{
    // Walks depth first: a child is tested before its own descendants, and those before its next
    // sibling, which gives document order. The handler is looked up through Root at each depth, so
    // Root must be the one that knows the whole subtree. A node whose handler is of another class
    // is still searched below.
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (Name.isEmpty() || c.NodeName() == Name)
            if (auto *h = dynamic_cast<T *>(Root->GetHandler(c)))
                return h;
        if (T *h = FindHandler<T>(Root, c, Name))
            return h;
    }
    // Null means no match in this subtree; the recursive caller then goes on with the next
    // sibling, and the tests check the final result with QVERIFY before using it.
    return nullptr;
}

// Starts below the request's own node, so the request element itself is never a candidate.
template<class T>
T *FindHandler(TRequestFile &File, const QString &Name = QString())
{
    return FindHandler<T>(File.Request, File.Request->XMLNode(), Name);
}

// Looks at direct children alone. The marker text for an absent element keeps it apart from an
// element that is present but empty, which gives an empty string; the save test depends on that
// difference.
QString ChildTextOf(const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling())
        if (c.NodeName() == Name)
            return c.Text();
    return u"<missing>"_s;
}

// A null Country or Place still leaves its element in place, just empty. The postal code is fixed
// at 7621, which the picker tests expect back. The three values go in with one arg call, so a
// percent sign inside a value would not be taken for a placeholder.
QString Addr(const QString &Country, const QString &Place, const QString &Street = u"Fő"_s)
{
    return u"<TagoltCím><Ország>%1</Ország><Irsz>7621</Irsz><Hely>%2</Hely><Terület>%3</Terület></TagoltCím>"_s.arg(
        Country, Place, Street);
}

// A picker over the document, shown through a script that hands it to Check.
void RunPicker(TtvAddressPicker &Picker, const QString &Xml, TAddressTypeSet Types,
               const std::function<void(TtvAddressPicker &)> &Check)
{
    // The script must be in place before Exec: the guard puts dialogs behind DialogService(), and
    // the queued answer runs Check while the picker is being executed.
    TScriptedDialogService dialogs;
    TDialogServiceGuard guard(dialogs);
    Picker.SetAcceptedAddressTypes(Types);
    Picker.SetXML(IXMLDocument::LoadFromXML(Xml));
    // Check is captured by reference, which is sound because Exec returns before RunPicker does.
    // Rejected ends the dialog without accepting, as these tests look at the picker itself and not
    // at a copied result.
    dialogs.Answer([&](QDialog &) {
        Check(Picker);
        return int(QDialog::Rejected);
    });
    DialogService().Exec(Picker);
    // Fails when the queued answer was never used, so a picker that did not open cannot pass
    // unnoticed with its checks unrun. A failing QVERIFY leaves only the function it stands in;
    // the calling test goes on after RunPicker or after the Check lambda.
    QVERIFY(dialogs.Exhausted());
}

} // namespace

// Qt Test calls initTestCase once, init before each test function and data row, and
// cleanupTestCase at the end. Slots ending in _data supply the rows for the function of the same
// name.
class TestUtv4Panels final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    // Runs again for each data row, so StartUpRequest has to bear repeated calls within one
    // StartUp.
    void init() { StartUpRequest(); }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void SequenceNumberControlFollowsRequestKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("registration") << int(dtRegistration);
        QTest::newRow("change") << int(dtChange);
    }
    // The band offers the sequence number either as a label or as a number field. A registration
    // must end up with the label bound to the number's handler, a change with the editable field,
    // and in both cases the pointer to the other control must be null.
    void SequenceNumberControlFollowsRequestKind()
    {
        QFETCH(int, kind);
        auto file = NewRequest(TDocumentType(kind), KftForm());
        auto *alrovat = FindHandler<TAlrovat>(*file);
        QVERIFY(alrovat);
        TtvBSection frame;
        frame.SetNodeHandler(alrovat);
        frame.AssignControls();
        QVERIFY(frame.DocumentTypeAdjusted());
        QCOMPARE(frame.Sorszám.data(), alrovat->Sorszám());
        if (kind == dtRegistration) {
            QVERIFY(!frame.tvNumEdit1);
            QVERIFY(frame.tvXMLLabel1);
            // A second look, through the widget tree: a number field that was merely hidden, or
            // still waiting for deferred deletion, would be found here although its pointer is
            // null.
            QCOMPARE(frame.findChildren<TtvNumEdit *>().size(), 0);
            // The cast turns the label pointer into the interface pointer the handler stores;
            // QCOMPARE needs both sides to be of one type.
            QCOMPARE(alrovat->Sorszám()->XMLInputControl(), static_cast<ItvXMLInputControl *>(frame.tvXMLLabel1));
            QCOMPARE(frame.tvXMLLabel1->text(), alrovat->Sorszám()->XMLNode().Text());
        } else {
            QVERIFY(frame.tvNumEdit1);
            QVERIFY(!frame.tvXMLLabel1);
            frame.show();
            // The field is shown, focused and fully selected first, so that the typed 7 replaces
            // whatever number stood there. Without the selection the digit would be added to the
            // old text and the node would not read exactly "7".
            frame.tvNumEdit1->setFocus();
            frame.tvNumEdit1->selectAll();
            QTest::keyClicks(frame.tvNumEdit1, u"7"_s);
            QCOMPARE(alrovat->Sorszám()->XMLNode().Text(), u"7"_s);
        }
        // Unassigning has to clear both directions, the band's reference to the handler and the
        // handler's reference to the control. A leftover on the handler's side would point at a
        // control of a frame that is about to be destroyed.
        frame.UnassignControls();
        QVERIFY(!frame.Sorszám);
        QCOMPARE(alrovat->Sorszám()->XMLInputControl(), nullptr);
    }

    // The icon rests at y 31 while the top of the band is in view. With the band at -100 the first
    // visible row is 100, and the icon sits one pixel lower, at 101. At -290 that rule would give
    // 291, too low for a 300 pixel band, so the icon stops one pixel above the bottom edge.
    void StateIconSticksToVisibleTop()
    {
        QWidget parent;
        parent.resize(700, 400);
        TtvBSection frame(&parent);
        frame.resize(680, 300);
        frame.tvStatusThumbnail1->SetTVState(tvsWarning);
        frame.show();
        // A child widget becomes visible only with its parent, so showing the frame alone would
        // not be enough.
        parent.show();
        frame.move(0, 10);
        QCOMPARE(frame.tvStatusThumbnail1->y(), 31);
        frame.move(0, -100);
        QCOMPARE(frame.tvStatusThumbnail1->y(), 101);
        frame.move(0, -290);
        const int w = 1;
        QCOMPARE(frame.tvStatusThumbnail1->y(), 300 - w - frame.tvStatusThumbnail1->height());
    }

    // The kind is stored as int and cast back in the test; the type named in addColumn and the one
    // in QFETCH must be the same, or the fetch fails at run time.
    void HeaderTitles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("registration") << int(dtRegistration) << u"Cégbejegyzési kérelem"_s;
        QTest::newRow("change") << int(dtChange) << u"Változásbejegyzési kérelem"_s;
        QTest::newRow("reservation") << int(dtReservation) << u"Névfoglalási kérelem"_s;
    }
    void HeaderTitles()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        TtvFejlecAlt header;
        header.SetDocumentType(TDocumentType(kind));
        QCOMPARE(header.tvLblTitle->text(), title);
        QCOMPARE(header.tvLblSubTitle->text(), u"Általános adatok"_s);
        // dtNone must empty the title again, which shows that SetDocumentType replaces the text
        // and does not keep the last known kind.
        header.SetDocumentType(dtNone);
        QVERIFY(header.tvLblTitle->text().isEmpty());
        QCOMPARE(header.size(), QSize(680, 91));
    }

    // The subtitle keeps its width of 586 and wraps, so a longer text makes the header taller, not
    // wider.
    void FormHeaderKeepsItsSubtitleWide()
    {
        TtvFejlecCegf header;
        QCOMPARE(header.tvLblSubTitle->width(), 586);
        const int oneLine = header.height();
        header.SetSubTitle(u"A korlátolt felelősségű társaság, a zártkörűen működő részvénytársaság és a "
                           u"nyilvánosan működő részvénytársaság cégformától függő adatai"_s);
        QCOMPARE(header.tvLblSubTitle->width(), 586);
        QVERIFY(header.height() > oneLine);
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the edge below
        // the label; the header ends 9 pixels under that edge. A subtitle with bottom 60, for
        // example, needs a header 70 high.
        QCOMPARE(header.height(), header.tvLblSubTitle->geometry().bottom() + 1 + 10 - 1);
        // An outside resize to 400 must not stick: the header returns to 680, and the wrap width,
        // on which the height depends, stays as it was.
        header.resize(400, header.height());
        QCOMPARE(header.width(), 680);
        QCOMPARE(header.tvLblSubTitle->width(), 586);
    }

    // An address has to be told its type, for instance with SetHungarian, before it can be bound.
    // The refusal must come before anything is linked, which is why both the address and the
    // handler are checked for leftovers afterwards.
    void AddressWithoutTypeBindsNothing()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *cím = FindHandler<TTagoltCím>(*file);
        QVERIFY(cím);
        TtvAddress address;
        QVERIFY_THROWS_EXCEPTION(Exception, address.SetNodeHandler(cím));
        // The second attempt is there to read the message; that the call throws at all is already
        // settled by the line above, so an empty try block needs no extra check.
        try {
            address.SetNodeHandler(cím);
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), u"Nincs beállítva a cím típusa!"_s);
        }
        QCOMPARE(address.NodeHandler(), nullptr);
        QCOMPARE(cím->Hely->XMLInputControl(), nullptr);
    }

    // Typed blanks around the value are removed when the field loses the focus, and the trimmed
    // text is what reaches the node: "  utca " ends as "utca" in both places. The second edit
    // exists to take the focus away.
    void AddressBindsAndTrimsJelleg()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *cím = FindHandler<TTagoltCím>(*file);
        QVERIFY(cím);
        QWidget host;
        auto *address = new TtvAddress(&host);
        auto *other = new TtvEdit(&host);
        other->move(0, 120);
        host.show();
        host.activateWindow();
        // Focus changes are delivered only in an active window; without this wait, setFocus on the
        // other field might not trigger the trimming.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        address->SetHungarian();
        address->SetNodeHandler(cím);
        // In the Hungarian layout the postal code is bound to the framed control, not to the free
        // text field.
        QCOMPARE(cím->Irsz->XMLInputControl(), static_cast<ItvXMLInputControl *>(address->tvZipNoHandler1));
        address->tvEdit4->setFocus();
        TypeText(address->tvEdit4, u"  utca "_s);
        other->setFocus();
        QCOMPARE(address->tvEdit4->text(), u"utca"_s);
        QCOMPARE(cím->Jelleg->XMLNode().Text(), u"utca"_s);
        TypeText(address->tvEdit3, u"Fő"_s);
        QCOMPARE(cím->Terület->XMLNode().Text(), u"Fő"_s);
        address->UnassignControls();
        // Unassigning also forgets the type, so a type must be set again before the next
        // SetNodeHandler.
        QVERIFY(!address->TypeIsSet());
        QCOMPARE(cím->Jelleg->XMLInputControl(), nullptr);
    }

    // The country code goes in as capitals, whatever case the keys give; a code the file
    // holds in lower case is shown as it stands and stays so until the user types.
    void CountryCodeTypedInCapitals()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *cím = FindHandler<TTagoltCím>(*file);
        QVERIFY(cím);
        // Written straight into the node before binding, so the lower case comes from the file and
        // not from the keyboard. Binding must neither change it on screen nor write capitals back.
        cím->Ország->XMLNode().SetText(u"at"_s);
        QWidget host;
        auto *address = new TtvAddress(&host);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        address->SetForeign();
        address->SetNodeHandler(cím);
        QCOMPARE(address->tvEditWithList1->text(), u"at"_s);
        QCOMPARE(cím->Ország->XMLNode().Text(), u"at"_s);
        address->tvEditWithList1->setFocus();
        address->tvEditWithList1->selectAll();
        QTest::keyClicks(address->tvEditWithList1, u"de"_s);
        QCOMPARE(address->tvEditWithList1->text(), u"DE"_s);
        QCOMPARE(cím->Ország->XMLNode().Text(), u"DE"_s);
        // The state of the whole document is asked for first, then the country's state string is
        // searched for the one message about a bad country code; other messages there do not
        // matter to this test.
        file->Root->State();
        QVERIFY2(!cím->Ország->StateString().contains(u"Az országkód nem megfelelő"_s),
                 qPrintable(cím->Ország->StateString()));
        // Typed in the middle, the caret stays after the typed letter.
        address->tvEditWithList1->setCursorPosition(1);
        // From "DE" with the caret at 1, Backspace leaves "E" with the caret at 0. The typed k
        // becomes K, giving "KE" with the caret at 1. Replacing the whole text to get the capital
        // would normally throw the caret to the end, at 2.
        QTest::keyClick(address->tvEditWithList1, Qt::Key_Backspace);
        QTest::keyClicks(address->tvEditWithList1, u"k"_s);
        QCOMPARE(address->tvEditWithList1->text(), u"KE"_s);
        QCOMPARE(address->tvEditWithList1->cursorPosition(), 1);
        QCOMPARE(cím->Ország->XMLNode().Text(), u"KE"_s);
        address->UnassignControls();
    }

    // Saving into an empty element creates the full set of children in a fixed order, including
    // those for fields that were never filled. The country is set to DE here, yet it is saved
    // empty, because the layout is Hungarian.
    void SaveToNewElementCreatesElevenChildren()
    {
        TtvAddress address;
        address.SetHungarian();
        address.tvEditWithList1->SetText(u"DE"_s);
        address.tvZipNoHandler1->SetXMLValue(u"1234"_s);
        address.tvEditWithList2->SetText(u"Pécs"_s);
        address.tvEdit9->SetText(u"3"_s);
        IXMLDocument doc = IXMLDocument::LoadFromXML(u"<R><TagoltCím/></R>"_s);
        IXMLNode element = doc.DocumentElement().FirstChild();
        address.SaveTo(element);
        QStringList names;
        for (IXMLNode c = element.FirstChild(); !c.IsNull(); c = c.NextSibling())
            names << c.NodeName();
        QCOMPARE(names, (QStringList{u"Ország"_s, u"Irsz"_s, u"Hely"_s, u"Ker"_s, u"Terület"_s, u"Jelleg"_s, u"Hsz"_s,
                                     u"Épület"_s, u"Lépcsőház"_s, u"Szint"_s, u"Ajtó"_s}));
        // An empty string proves that the element is there without text; a missing one would give
        // the marker from ChildTextOf.
        QCOMPARE(ChildTextOf(element, u"Ország"_s), QString());
        QCOMPARE(ChildTextOf(element, u"Irsz"_s), u"1234"_s);
        QCOMPARE(ChildTextOf(element, u"Hely"_s), u"Pécs"_s);
        QCOMPARE(ChildTextOf(element, u"Ajtó"_s), u"3"_s);
    }

    // Copying a foreign address into a Hungarian one takes the town but leaves the framed postal
    // code at 7621, since "A-1010" comes from the free field. The country ends empty and AT is not
    // carried over.
    void CopyFromForeignKeepsFramedPostalCode()
    {
        TtvAddress foreign;
        foreign.SetForeign();
        foreign.tvEditWithList1->SetText(u"AT"_s);
        foreign.tvEdit1->SetText(u"A-1010"_s);
        foreign.tvEditWithList2->SetText(u"Wien"_s);
        TtvAddress hungarian;
        hungarian.SetHungarian();
        hungarian.tvZipNoHandler1->SetXMLValue(u"7621"_s);
        hungarian.CopyFrom(&foreign);
        QCOMPARE(hungarian.tvZipNoHandler1->GetXMLValue(), u"7621"_s);
        QCOMPARE(hungarian.tvEditWithList2->text(), u"Wien"_s);
        QVERIFY(hungarian.tvEditWithList1->text().isEmpty());
    }

    // An address is foreign only when it names a country other than Hungary. A lower-case "hu", an
    // empty country element and a missing one all count as domestic.
    void ForeignAddressNode_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("hu") << u"<TagoltCím><Ország>hu</Ország></TagoltCím>"_s << false;
        QTest::newRow("empty") << u"<TagoltCím><Ország/></TagoltCím>"_s << false;
        QTest::newRow("missing") << u"<TagoltCím/>"_s << false;
        QTest::newRow("at") << u"<TagoltCím><Ország>at</Ország></TagoltCím>"_s << true;
    }
    void ForeignAddressNode()
    {
        QFETCH(QString, xml);
        QFETCH(bool, foreign);
        IXMLDocument doc = IXMLDocument::LoadFromXML(xml);
        QCOMPARE(IsForeignAddressNode(doc.DocumentElement()), foreign);
    }

    // The only address in the document belongs to the legal representative, so the list stays
    // empty. Typing a town that matches no line must not enable the button either: it follows a
    // real choice, not the presence of text.
    void PickerSkipsLegalRepresentative()
    {
        TtvAddressPicker picker;
        QCOMPARE(picker.windowTitle(), u"Cím kiválasztása"_s);
        QCOMPARE(picker.size(), QSize(601, 193));
        RunPicker(picker, u"<R><JogiKépviselőAdatai>%1</JogiKépviselőAdatai></R>"_s.arg(Addr(QString(), u"Pécs"_s)), atBoth,
                  [](TtvAddressPicker &p) {
                      QVERIFY(p.tvEditWithList1->Lines().isEmpty());
                      QVERIFY(!p.Button1->isEnabled());
                      p.tvEditWithList1->setText(u"Pécs"_s);
                      QVERIFY(!p.Button1->isEnabled());
                  });
    }

    // Three addresses give two lines, as "Pécs" and "PÉCS" differ in case alone. The lines come
    // sorted, with Pécs ahead of Szeged although Szeged stands first in the document, and the
    // spelling kept is that of the earlier entry.
    void PickerDropsRepeatsKeepingTheFirst()
    {
        TtvAddressPicker picker;
        const QString xml = u"<R><A>%1</A><B>%2</B><C>%3</C></R>"_s.arg(
            Addr(QString(), u"Szeged"_s), Addr(QString(), u"Pécs"_s), Addr(QString(), u"PÉCS"_s));
        RunPicker(picker, xml, atBoth, [](TtvAddressPicker &p) {
            const QStringList lines = p.tvEditWithList1->Lines();
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines.at(0).contains(u"Pécs"_s));
            QVERIFY(lines.at(1).contains(u"Szeged"_s));
            // Setting the text to a complete line counts as choosing it, which fills the address
            // below and enables the button.
            p.tvEditWithList1->setText(lines.at(0));
            QVERIFY(p.Button1->isEnabled());
            QCOMPARE(p.tvAddress1->tvEditWithList2->text(), u"Pécs"_s);
            QCOMPARE(p.tvAddress1->tvZipNoHandler1->GetXMLValue(), u"7621"_s);
        });
    }

    // The expected towns must be listed in sorted order, because the test sorts what it collects
    // before comparing.
    void PickerOffersAddressesOfTheAcceptedKind_data()
    {
        QTest::addColumn<int>("types");
        QTest::addColumn<QStringList>("places");
        QTest::newRow("hungarian") << int(atHungarian) << QStringList{u"Eger"_s, u"Győr"_s};
        QTest::newRow("foreign") << int(atForeign) << QStringList{u"Wien"_s};
        QTest::newRow("both") << int(atBoth) << QStringList{u"Eger"_s, u"Győr"_s, u"Wien"_s};
    }
    void PickerOffersAddressesOfTheAcceptedKind()
    {
        QFETCH(int, types);
        QFETCH(QStringList, places);
        TtvAddressPicker picker;
        const QString xml = u"<R>%1%2%3%4</R>"_s.arg(Addr(u"hu"_s, u"Győr"_s), Addr(QString(), u"Eger"_s),
                                                    Addr(u"AT"_s, u"Wien"_s), Addr(u"AT"_s, QString()));
        RunPicker(picker, xml, types, [&](TtvAddressPicker &p) {
            QStringList got;
            // Looks for known towns within each line and not for whole lines, so the test does not
            // depend on how a line is put together. The fourth address has no town and adds
            // nothing to the collected list.
            for (const QString &line : p.tvEditWithList1->Lines())
                for (const QString &place : {u"Eger"_s, u"Győr"_s, u"Wien"_s})
                    if (line.contains(place))
                        got << place;
            got.sort();
            QCOMPARE(got, places);
        });
    }

    // A saved request opened again names its elements with schema prefixes: its addresses
    // are offered all the same, the legal representative's still left out.
    void PickerReadsPrefixedElements()
    {
        TtvAddressPicker picker;
        QString xml = u"<R><A>%1</A><JogiKépviselőAdatai>%2</JogiKépviselőAdatai></R>"_s.arg(
            Addr(u"AT"_s, u"Wien"_s), Addr(QString(), u"Pécs"_s));
        // Turns closing tags into "</tc:A>" and opening ones into "<tc:A>"; the pattern for the
        // opening tags skips anything that starts with "</". The text has no XML declaration,
        // which the second replacement would spoil.
        xml.replace(u"</"_s, u"</tc:"_s).replace(QRegularExpression(u"<([^/])"_s), u"<tc:\\1"_s);
        // The prefix must be declared on the root or the text would not be well-formed with
        // namespaces. Only the opening tag matches, as the closing one has a slash after the
        // bracket.
        xml.replace(u"<tc:R>"_s, u"<tc:R xmlns:tc=\"urn:tc\">"_s);
        RunPicker(picker, xml, atBoth, [](TtvAddressPicker &p) {
            const QStringList lines = p.tvEditWithList1->Lines();
            QCOMPARE(lines.size(), 1);
            QVERIFY(lines.at(0).contains(u"Wien"_s));
            p.tvEditWithList1->setText(lines.at(0));
            QVERIFY(p.Button1->isEnabled());
            QCOMPARE(p.tvAddress1->tvEditWithList2->text(), u"Wien"_s);
            QCOMPARE(p.tvAddress1->tvEditWithList1->text(), u"AT"_s);
        });
    }

    void DualPickerCopiesIntoTheBoundBand_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    // A click on the strip's button opens the dual picker, the contract's address is chosen from
    // the second list, and the bound request nodes show whether it was copied. The cancel row
    // makes the same choice and must leave the nodes empty.
    void DualPickerCopiesIntoTheBoundBand()
    {
        QFETCH(bool, accept);
        auto file = NewRequest(dtRegistration, KftForm());
        auto *cím = FindHandler<TTagoltCím>(*file);
        QVERIFY(cím);
        TtvDocument contract(IXMLDocument::LoadFromXML(u"<Szerződés>%1</Szerződés>"_s.arg(Addr(QString(), u"Sopron"_s))));
        SetAddressPickerSecondXML(&contract);
        InstallAddressPicker();
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        TtvAddress address;
        address.SetHungarian();
        address.SetNodeHandler(cím);
        address.show();
        dialogs.Answer([&](QDialog &d) {
            // The lambda returns an int, so QVERIFY cannot be used inside it. A failed condition
            // answers Rejected instead, and the row that expects acceptance then fails on the
            // missing town.
            auto *p = qobject_cast<TtvAddressDualPicker *>(&d);
            if (!p)
                return int(QDialog::Rejected);
            if (p->Label1->text() != u"Kérelem címei:"_s || p->Label2->text() != u"Szerződésminta címei:"_s)
                return int(QDialog::Rejected);
            // value(0) yields an empty string for an empty list, where at(0) would assert; the
            // disabled button then shows that nothing was chosen.
            p->tvEditWithList2->setText(p->tvEditWithList2->Lines().value(0));
            if (!p->tvEditWithList1->text().isEmpty() || !p->Button1->isEnabled())
                return int(QDialog::Rejected);
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        QTest::mouseClick(address.Button1, Qt::LeftButton);
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(dialogs.Shown, QStringList{u"Cím kiválasztása"_s});
        QCOMPARE(cím->Hely->XMLNode().Text(), accept ? u"Sopron"_s : QString());
        QCOMPARE(cím->Irsz->XMLNode().Text(), accept ? u"7621"_s : QString());
        // After the picker has closed, the postal code filler must report that it changes the
        // focus, whether the choice was accepted or cancelled.
        QVERIFY(address.tvZipNoFiller1->ChangesFocus());
        address.UnassignControls();
        // Both settings outlive this function while the contract does not, so they are cleared
        // before the next test can open a picker.
        SetAddressPickerSecondXML(nullptr);
        TtvAddress::SetLaunchPicker(nullptr);
    }

    // The picked address arrives with its postal code as it stands, whatever its length,
    // in the framed and in the free postal code alike.
    void PickedPostalCodeArrivesWhole_data()
    {
        QTest::addColumn<bool>("hungarian");
        QTest::addColumn<QString>("zip");
        // Two layouts times three codes give six rows. The codes have four, three and five digits,
        // so a length check or a cut to four digits on the way would show.
        for (const bool hungarian : {true, false})
            for (const QString &zip : {u"7621"_s, u"762"_s, u"76211"_s})
                QTest::addRow("%s %s", hungarian ? "framed" : "free", qPrintable(zip)) << hungarian << zip;
    }
    void PickedPostalCodeArrivesWhole()
    {
        QFETCH(bool, hungarian);
        QFETCH(QString, zip);
        auto file = NewRequest(dtRegistration, KftForm());
        auto *cím = FindHandler<TTagoltCím>(*file);
        QVERIFY(cím);
        TtvDocument contract(IXMLDocument::LoadFromXML(
            u"<Szerződés><TagoltCím><Ország/><Irsz>%1</Irsz><Hely>Sopron</Hely><Terület>Fő</Terület></TagoltCím>"
            "</Szerződés>"_s.arg(zip)));
        SetAddressPickerSecondXML(&contract);
        InstallAddressPicker();
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        TtvAddress address;
        // The mixed layout is the one that takes its postal code in the free field; the Hungarian
        // one uses the framed control.
        if (hungarian)
            address.SetHungarian();
        else
            address.SetMixedForeignHungarian();
        address.SetNodeHandler(cím);
        address.show();
        dialogs.Answer([&](QDialog &d) {
            auto *p = qobject_cast<TtvAddressDualPicker *>(&d);
            if (!p)
                return int(QDialog::Rejected);
            p->tvEditWithList2->setText(p->tvEditWithList2->Lines().value(0));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(address.Button1, Qt::LeftButton);
        QVERIFY(dialogs.Exhausted());
        QCOMPARE(cím->Hely->XMLNode().Text(), u"Sopron"_s);
        // Compared in the node and not in the control: "762" must arrive unpadded and "76211"
        // uncut.
        QCOMPARE(cím->Irsz->XMLNode().Text(), zip);
        address.UnassignControls();
        SetAddressPickerSecondXML(nullptr);
        TtvAddress::SetLaunchPicker(nullptr);
    }

    // The picker module does not own the second document, but its reference turns null when the
    // document is deleted. The document is made on the heap so that the test can destroy it while
    // it is still set.
    void SecondDocumentReferenceIsGuarded()
    {
        auto *doc = new TtvDocument(IXMLDocument::LoadFromXML(u"<R/>"_s));
        SetAddressPickerSecondXML(doc);
        QCOMPARE(AddressPickerSecondXML(), doc);
        delete doc;
        QCOMPARE(AddressPickerSecondXML(), nullptr);
    }
};

QTEST_MAIN(TestUtv4Panels)
#include "tst_Utv4Panels.moc"
