/*
 * Checks the panels that are built from descriptor tables, so that a single test body can walk the
 * rows of any panel and compare controls, XML elements and layout with what the table says. A
 * descriptor gives the class name, from which MakeFrame creates the frame and FindSubEntry finds
 * the matching sub-entry in a new request. SetNodeHandler followed by AssignControls then binds
 * the two and drops what the request kind does not need. Sizes and positions from before the
 * binding must be read before that call. The remaining tests pin down what the tables alone do not
 * show, such as list contents, the address picker and continuation on the paper.
 */
#include "GeneralPanelsFixture.h"
#include "TestSupport.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FramedBoxes.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatokJogutod.h"
#include "request/view/UPanelClasses.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4GeneralPanels13.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Whether the request view lists the panel in a Kft request of the kind.
bool Listed(const TtvAltDesc &Desc, TDocumentType Kind)
{
    // These four panels belong to change requests alone. Listed() is false for "TtvAlt22" in a
    // registration and true in a change request, while "TtvAlt16" is listed in both.
    static const QList<QByteArray> changeOnly{"TtvAlt22", "TtvAlt25", "TtvAlt26", "TtvAlt64"};
    return Kind == dtChange || !changeOnly.contains(QByteArray(Desc.ClassName));
}

// The result is null when the created stripe is not a TtvAltPanel. When a Parent is given, the
// returned pointer still owns the frame, so it must be destroyed before the parent. A caller gets
// this by declaring the parent first; otherwise the frame would be deleted twice.
std::unique_ptr<TtvAltPanel> MakeFrame(const TtvAltDesc &Desc, QWidget *Parent = nullptr)
{
    TtvStripeClass c = view::PanelClass(QString::fromLatin1(Desc.ClassName));
    auto *frame = dynamic_cast<TtvAltPanel *>(c->Create(Parent));
    return std::unique_ptr<TtvAltPanel>(frame);
}

// A missing handler gives the marker "<no handler>" instead of an empty string, so a wrong path
// cannot pass for an element that is merely empty, and the marker shows up in the failed
// comparison.
QString Text(TtvNodeHandler *Sub, const char *Path)
{
    TtvNodeHandler *h = HandlerAt(Sub, QString::fromUtf8(Path));
    return h ? h->XMLNode().Text() : u"<no handler>"_s;
}

// What a user types into an edit of the element.
QString TypedValue(const QString &Path)
{
    // The value has to suit the element, since a test compares the node's text with exactly what
    // was typed. The first test matches a part of the path and the next ones the whole path. Other
    // paths get a text with accented letters, which must come through the keys and the XML
    // unchanged.
    if (Path.contains(u"Cím"_s) || Path == u"E-mail"_s)
        return u"iroda@pelda.hu"_s;
    if (Path == u"Honlap"_s)
        return u"www.pelda.hu"_s;
    if (Path == u"EUID"_s)
        return u"HUOCCSZ.01-09-123456"_s;
    return u"Próba Ödön és Társa"_s;
}

// The list is not scrolled, so Row must be among the lines visible when it opens. The wait is
// needed because the popup may not be on screen as soon as the combo box exists.
void ChooseLine(QComboBox *cb, int Row)
{
    QAbstractItemView *view = cb->view();
    QTRY_VERIFY(view->isVisible());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cb->model()->index(Row, 0)).center());
}

// Returns false when the window does not become active in time; without an active window no child
// could take the keyboard focus. The size set here replaces an earlier one, so a caller that needs
// another size sets it again afterwards.
bool ShowActive(QWidget &Window)
{
    Window.resize(700, 800);
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

// Selecting the whole content makes the next typed text replace it, so the result does not depend
// on what the control held before.
void FocusAndSelectAll(QWidget *W)
{
    QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
    QTRY_VERIFY(W->hasFocus());
    QTest::keyClick(W, Qt::Key_A, Qt::ControlModifier);
}

} // namespace

class TestUtv4GeneralPanels13 final : public QObject
{
    Q_OBJECT

private slots:
    // The panel clock is left alone here, as these tests type their dates instead of ticking a box
    // that fills in today.
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    void init() { StartUpRequest(); }
    // A bound frame may have registered a date of its own request as the global date handler, so
    // it is cleared before the next test or data row starts.
    void cleanup() { SetGlobalDateHandler(nullptr); }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void panelsAreRegisteredByName()
    {
        for (const TtvAltDesc *desc : AltDescs()) {
            TtvStripeClass c = view::PanelClass(QString::fromLatin1(desc->ClassName));
            QVERIFY2(!view::IsStandInClass(c), desc->ClassName);
            QCOMPARE(QByteArray(c->Name), QByteArray(desc->ClassName));
            auto frame = MakeFrame(*desc);
            QVERIFY(frame);
            QCOMPARE(frame->tvLabel1->text(), QString::fromLatin1(desc->Number));
            // Only the representatives' frames are pooled.
            QCOMPARE(frame->Unassignable(), qstrcmp(desc->ClassName, "TtvAlt13") == 0);
        }
    }

    // Every row's element exists under the sub-entry with a handler, in every request kind
    // that lists the panel.
    void everyPathHasItsHandler_data()
    {
        QTest::addColumn<QByteArray>("panel");
        QTest::addColumn<int>("kind");
        // Makes one data row per panel and kind, such as "TtvAlt16 registration" and "TtvAlt16
        // change". A change-only panel gets just the second, because a registration has no
        // sub-entry for it to find.
        for (const TtvAltDesc *desc : AltDescs())
            for (TDocumentType kind : {dtRegistration, dtChange})
                if (Listed(*desc, kind))
                    QTest::addRow("%s %s", desc->ClassName, kind == dtChange ? "change" : "registration")
                        << QByteArray(desc->ClassName) << int(kind);
    }
    void everyPathHasItsHandler()
    {
        QFETCH(QByteArray, panel);
        QFETCH(int, kind);
        const TtvAltDesc *desc = AltDescOf(QString::fromLatin1(panel));
        auto file = NewRequest(TDocumentType(kind), KftFormID());
        TAlrovat *sub = FindSubEntry(*file, desc->ClassName);
        QVERIFY(sub);
        // Rows with an empty path are controls without an XML element and are skipped.
        for (const TtvPanelRow &row : desc->Rows)
            if (*row.Path)
                QVERIFY2(HandlerAt(sub, QString::fromUtf8(row.Path)), row.Path);
        if (desc->Flags & afChangeDate && kind == dtChange)
            QVERIFY(HandlerAt(sub, u"VáltozásIdőpontja"_s));
        // ChangeOnlyPath is null for a panel without such an element, so the pointer is tested
        // before it is converted.
        if (desc->ChangeOnlyPath && kind == dtChange)
            QVERIFY(HandlerAt(sub, QString::fromUtf8(desc->ChangeOnlyPath)));
        // And every row with an element is a control that takes it.
        auto frame = MakeFrame(*desc);
        for (const TtvPanelRow &row : desc->Rows)
            if (*row.Path) {
                QObject *o = frame->findChild<QObject *>(QString::fromLatin1(row.ObjectName));
                QVERIFY2(o, row.ObjectName);
                // The frame is not bound here; just the type of the control is tested. An element
                // is taken either by an input control or by a stripe, which passes it on to inputs
                // of its own. The dynamic casts start from QObject because the input interface is
                // a separate base class.
                QVERIFY2(dynamic_cast<ItvXMLInputControl *>(o) || dynamic_cast<TtvStripe *>(o), row.ObjectName);
            }
    }

    // Registration shapes: Height -1 the former top of the date, -2 the bottom of the moved
    // continue box, -3 unchanged; Continue: whether "Folytatás:" stays and continues.
    void registrationShapes_data()
    {
        QTest::addColumn<QByteArray>("panel");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("continues");
        // Read with the key above: panel 16 keeps its height and its continue box, 45 shrinks to
        // where the date stood and loses the box, and 46 ends at a fixed height of 75.
        QTest::newRow("16") << "TtvAlt16"_ba << -3 << true;
        QTest::newRow("45") << "TtvAlt45"_ba << -1 << false;
        QTest::newRow("46") << "TtvAlt46"_ba << 75 << false;
        QTest::newRow("50") << "TtvAlt50"_ba << -1 << false;
        QTest::newRow("51") << "TtvAlt51"_ba << -1 << false;
        QTest::newRow("53") << "TtvAlt53"_ba << 75 << false;
        QTest::newRow("54") << "TtvAlt54"_ba << -1 << false;
        QTest::newRow("56") << "TtvAlt56"_ba << 75 << true;
        QTest::newRow("63") << "TtvAlt63"_ba << -3 << true;
    }
    // Binding to a registration removes the change date with its label and the deleted box, and
    // the frame closes the gap. The frame is never shown, so the last loop asks for visibility
    // relative to the frame; isVisible() would be false for all its children.
    void registrationShapes()
    {
        QFETCH(QByteArray, panel);
        QFETCH(int, height);
        QFETCH(bool, continues);
        const TtvAltDesc *desc = AltDescOf(QString::fromLatin1(panel));
        auto file = NewRequest(dtRegistration, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, desc->ClassName);
        auto frame = MakeFrame(*desc);
        // Both measures must be taken before AssignControls, which can delete the date and change
        // the height. Without a date dateTop is -1, a height no frame can have, so a row that
        // wrongly asks for the date's top fails.
        const int before = frame->height();
        const int dateTop = frame->Control("tvDate3") ? frame->Control("tvDate3")->y() : -1;
        frame->SetNodeHandler(sub);
        frame->AssignControls();
        if (desc->Flags & afChangeDate) {
            QVERIFY(!frame->Control("tvDate3"));
            QVERIFY(!frame->Control("tvLabel11"));
        }
        QVERIFY(!frame->DeletedBox());
        // Passes both for a panel without this handler and for one whose handler is there but has
        // no control bound to it.
        QVERIFY(!frame->Törölve || frame->Törölve->XMLInputControl() == nullptr);
        QCOMPARE(bool(frame->ContinueBox()), continues);
        QCOMPARE(frame->ContinueCheckbox(), frame->ContinueBox());
        switch (height) {
        case -1:
            QCOMPARE(frame->height(), dateTop);
            break;
        case -3:
            QCOMPARE(frame->height(), before);
            break;
        default:
            QCOMPARE(frame->height(), height);
        }
        // In this panel the continue box survives and moves up into the place of the date. It must
        // also end above 75, the height that the data row gives for the frame.
        if (panel == "TtvAlt56") {
            QCOMPARE(frame->ContinueBox()->y(), dateTop);
            QVERIFY(frame->ContinueBox()->geometry().bottom() < 75);
        }
        // Nothing left below the frame's bottom but what a registration keeps hidden.
        for (QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(frame.get()) && w->objectName() != u"tvShape1"_s && qobject_cast<TtvLabel *>(w) == nullptr)
                QVERIFY2(w->y() < frame->height(), qPrintable(w->objectName()));
        frame->UnassignControls();
    }

    // This panel ends 6 pixels below its edit in a registration. The two boxes are looked up by
    // name, and the remaining boxes are then searched by caption, so a deleted or continue box
    // under another object name would be noticed too.
    void kammerFrameEndsBelowItsEdit()
    {
        auto file = NewRequest(dtRegistration, KftFormID());
        auto frame = MakeFrame(*AltDescOf(u"TtvAlt18"_s));
        frame->SetNodeHandler(FindSubEntry(*file, "TtvAlt18"));
        frame->AssignControls();
        QCOMPARE(frame->height(), frame->Control("tvEdit1")->geometry().bottom() + 1 + 6);
        QVERIFY(!frame->Control("tvCheckBox8"));
        QVERIFY(!frame->Control("tvCheckBox9"));
        for (auto *box : frame->findChildren<TtvCheckBox *>())
            QVERIFY(box->Caption() != u"Törölve:"_s && box->Caption() != u"Folytatás:"_s);
        QVERIFY(!frame->ContinueCheckbox());
    }

    // Two dates look alike here but behave differently: tvDate2, the deletion date, goes in a
    // registration, while tvDate3 stays, because in this panel it holds the date of acquisition
    // and not a change date. The frame then ends right at the bottom of tvDate3.
    void publicBenefitFrameHasNoDeletionDateInRegistration()
    {
        auto file = NewRequest(dtRegistration, KftFormID());
        auto frame = MakeFrame(*AltDescOf(u"TtvAlt48"_s));
        TAlrovat *sub = FindSubEntry(*file, "TtvAlt48");
        frame->SetNodeHandler(sub);
        frame->AssignControls();
        QVERIFY(!frame->Control("tvDate2"));
        QVERIFY(frame->Control("tvDate3"));
        QCOMPARE(frame->height(), frame->Control("tvDate3")->geometry().bottom() + 1);
        QCOMPARE(HandlerAt(sub, u"MegszerzésDátuma"_s)->XMLInputControl(),
                 dynamic_cast<ItvXMLInputControl *>(frame->Control("tvDate3")));
        QVERIFY(!frame->ContinueCheckbox());
    }

    // In a change request: the change date (48: the deletion date), the deleted box and the
    // continue box are bound.
    void changeRequestBindings_data()
    {
        QTest::addColumn<QByteArray>("panel");
        for (const TtvAltDesc *desc : AltDescs())
            QTest::newRow(desc->ClassName) << QByteArray(desc->ClassName);
    }
    void changeRequestBindings()
    {
        QFETCH(QByteArray, panel);
        const TtvAltDesc *desc = AltDescOf(QString::fromLatin1(panel));
        auto file = NewRequest(dtChange, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, desc->ClassName);
        QVERIFY(sub);
        auto frame = MakeFrame(*desc);
        const int before = frame->height();
        frame->SetNodeHandler(sub);
        frame->AssignControls();
        QCOMPARE(frame->height(), before);
        // The cast gives null for a control that is missing or is not an input.
        const auto input = [&](const char *Name) { return dynamic_cast<ItvXMLInputControl *>(frame->Control(Name)); };
        if (desc->Flags & afChangeDate) {
            // Checked before the comparison, since two null pointers would compare equal and hide
            // a date that is missing and therefore unbound.
            QVERIFY(input("tvDate3"));
            QCOMPARE(HandlerAt(sub, u"VáltozásIdőpontja"_s)->XMLInputControl(), input("tvDate3"));
            QCOMPARE(frame->findChild<TtvLabel *>(u"tvLabel11"_s)->text(), u"A változás időpontja:"_s);
        }
        if (panel == "TtvAlt48")
            QCOMPARE(HandlerAt(sub, u"TörlésDátuma"_s)->XMLInputControl(), input("tvDate2"));
        // Panels 16, 63 and 64 have no deleted box even in a change request. The continue box is
        // missing in a different set, 25 and 46, so the two are tested separately.
        const bool deleted = !QList<QByteArray>{"TtvAlt16", "TtvAlt63", "TtvAlt64"}.contains(panel);
        QCOMPARE(bool(frame->DeletedBox()), deleted);
        if (deleted) {
            QCOMPARE(frame->DeletedBox()->Caption(), u"Törölve:"_s);
            QCOMPARE(sub->Törölve()->XMLInputControl(), static_cast<ItvXMLInputControl *>(frame->DeletedBox()));
        }
        const bool continues = !QList<QByteArray>{"TtvAlt25", "TtvAlt46"}.contains(panel);
        QCOMPARE(bool(frame->ContinueBox()), continues);
        QCOMPARE(frame->ContinueCheckbox(), frame->ContinueBox());
        if (continues)
            QCOMPARE(frame->ContinueBox()->Caption(), u"Folytatás:"_s);
        // After the release no element may still point at a control of the frame, which is about
        // to be destroyed. Rows held by a stripe are left out, because a stripe takes the node as
        // its handler and is not the element's input control.
        frame->UnassignControls();
        QVERIFY(!sub->Törölve()->XMLInputControl());
        for (const TtvPanelRow &row : desc->Rows)
            if (*row.Path && !dynamic_cast<TtvStripe *>(frame->Control(row.ObjectName)))
                QVERIFY2(!HandlerAt(sub, QString::fromUtf8(row.Path))->XMLInputControl(), row.Path);
        if (desc->Flags & afChangeDate)
            QVERIFY(!HandlerAt(sub, u"VáltozásIdőpontja"_s)->XMLInputControl());
    }

    // Sections 22, 25 and 26 bind their deleted box in a registration too.
    void deletedBoxBoundInEveryKind_data()
    {
        QTest::addColumn<QByteArray>("panel");
        QTest::newRow("22") << "TtvAlt22"_ba;
        QTest::newRow("25") << "TtvAlt25"_ba;
        QTest::newRow("26") << "TtvAlt26"_ba;
    }
    void deletedBoxBoundInEveryKind()
    {
        QFETCH(QByteArray, panel);
        // A normal registration does not list these panels, so a bare document is made into one:
        // it gets the registration type, then a section under its root, whose first sub-entry is
        // bound. The type is set before the binding because the frame's shape depends on it.
        auto doc = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(u"<R/>"_s));
        doc->SetDocumentType(dtRegistration);
        int pos = 0;
        TAlrovatClass subClass = panel == "TtvAlt22"   ? AlrovatClassOf<TAlrovat_22>("TAlrovat_22")
                                 : panel == "TtvAlt25" ? AlrovatClassOf<TAlrovat_25>("TAlrovat_25")
                                                       : AlrovatClassOf<TAlrovat_26>("TAlrovat_26");
        auto *rovat = tvNew<TRovat>(doc->DocumentElementHandler(), u"S"_s, subClass, pos);
        TAlrovat *sub = rovat->Alrovatok().first();
        auto frame = MakeFrame(*AltDescOf(QString::fromLatin1(panel)));
        const int before = frame->height();
        frame->SetNodeHandler(sub);
        frame->AssignControls();
        QVERIFY(frame->DeletedBox());
        QCOMPARE(sub->Törölve()->XMLInputControl(), static_cast<ItvXMLInputControl *>(frame->DeletedBox()));
        // Although the document is a registration, nothing is dropped from these panels, so the
        // height stays as built.
        QCOMPARE(frame->height(), before);
        QCOMPARE(frame->ContinueCheckbox(), frame->ContinueBox());
        frame->UnassignControls();
    }

    // Typing into or clicking each control writes its row's element.
    void controlsWriteTheirElements_data()
    {
        QTest::addColumn<QByteArray>("panel");
        for (const TtvAltDesc *desc : AltDescs())
            QTest::newRow(desc->ClassName) << QByteArray(desc->ClassName);
    }
    // Drives the controls of a panel as a user would and reads the element after each step. It
    // uses a change request because all the panels are listed there. The window is declared before
    // the frame and so outlives it, as MakeFrame's ownership needs.
    void controlsWriteTheirElements()
    {
        QFETCH(QByteArray, panel);
        const TtvAltDesc *desc = AltDescOf(QString::fromLatin1(panel));
        auto file = NewRequest(dtChange, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, desc->ClassName);
        QWidget window;
        auto frame = MakeFrame(*desc, &window);
        frame->SetNodeHandler(sub);
        frame->AssignControls();
        QVERIFY(ShowActive(window));
        // ShowActive has set 700 by 800, so the window is fitted to the frame afterwards.
        window.resize(frame->width(), frame->height());
        // Counts the rows that were really driven, so that a panel whose rows all lack a path
        // cannot pass without testing anything.
        int checked = 0;
        for (const TtvPanelRow &row : desc->Rows) {
            if (!*row.Path)
                continue;
            const QString path = QString::fromUtf8(row.Path);
            QWidget *w = frame->Control(row.ObjectName);
            switch (row.Kind) {
            case TtvPanelControl::Edit:
            case TtvPanelControl::Memo: {
                FocusAndSelectAll(w);
                TypeText(w, TypedValue(path));
                QCOMPARE(Text(sub, row.Path), TypedValue(path));
                break;
            }
            case TtvPanelControl::EditWithList: {
                auto *list = static_cast<TtvEditWithList *>(w);
                QTest::mouseClick(list, Qt::LeftButton, {}, list->ButtonRect().center());
                QVERIFY(list->ComboBox());
                ChooseLine(list->ComboBox(), 2);
                QCOMPARE(Text(sub, row.Path), list->Lines().at(2));
                QVERIFY(!list->Lines().at(2).isEmpty());
                QVERIFY(list->Lines().at(0).isEmpty());
                break;
            }
            case TtvPanelControl::CheckBox: {
                auto *box = static_cast<TtvCheckBox *>(w);
                QTest::mouseClick(box, Qt::LeftButton);
                // The two texts come from the table row and need not be "true" and "false", so the
                // second click must write the row's own unchecked text.
                QCOMPARE(Text(sub, row.Path), QString::fromUtf8(row.TxtChecked));
                QTest::mouseClick(box, Qt::LeftButton);
                QCOMPARE(Text(sub, row.Path), QString::fromUtf8(row.TxtUnchecked));
                break;
            }
            case TtvPanelControl::RadioGroup: {
                // Each button of the group writes its value, and only one is ticked.
                QList<TtvRadioButton *> buttons;
                // The group row carries the element's path, while its buttons are rows of their
                // own that name the group. For a group "G" the buttons are the RadioButton rows
                // whose Group is "G". They have no path themselves, so the outer loop passes over
                // them.
                for (const TtvPanelRow &b : desc->Rows)
                    if (b.Kind == TtvPanelControl::RadioButton && qstrcmp(b.Group, row.ObjectName) == 0)
                        buttons << frame->ControlAs<TtvRadioButton>(b.ObjectName);
                // At least three buttons are needed, which also keeps the access to index 2 below
                // within the list.
                QVERIFY(buttons.size() >= 3);
                for (TtvRadioButton *b : buttons) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    QCOMPARE(Text(sub, row.Path), b->TxtChecked());
                    // The whole group is compared after each click, so with three buttons nine
                    // states are checked, and a button that stays ticked after another was clicked
                    // is found.
                    for (TtvRadioButton *other : buttons)
                        QCOMPARE(other->Checked(), other == b);
                }
                if (panel == "TtvAlt63" || panel == "TtvAlt64")
                    QCOMPARE(buttons.at(2)->TxtChecked(), u"Társaság egyedüli tagjába történő beolvadás, vagy azonos "
                                                          u"részesedési aránnyal tulajdonolt társaságok egyesülése"_s);
                break;
            }
            case TtvPanelControl::Stripe: {
                auto *stripe = dynamic_cast<TtvStripe *>(w);
                // A stripe is bound by receiving the element's handler itself, so this is compared
                // instead of an input control.
                QCOMPARE(stripe->NodeHandler(), static_cast<ItvXMLHandlerComponent *>(HandlerAt(sub, path)));
                auto *address = dynamic_cast<TtvAddress *>(w);
                // The person and firm stripes' own inputs are the stripes' tests.
                if (!address)
                    break;
                QCOMPARE(address->AddressType(), atBoth);
                FocusAndSelectAll(address->tvEdit3);
                TypeText(address->tvEdit3, u"Fő"_s);
                // The edit writes to a child of the row's element: for the path "TagoltCím" the
                // text is expected in "TagoltCím/Terület".
                QCOMPARE(Text(sub, (path + u"/Terület"_s).toUtf8().constData()), u"Fő"_s);
                break;
            }
            case TtvPanelControl::Date: {
                w->setFocus();
                QTRY_VERIFY(w->hasFocus());
                // Just the digits are typed, and the control supplies the separators of the stored
                // form: "20260309" becomes "2026-03-09".
                QTest::keyClicks(w, u"20260309"_s);
                QCOMPARE(Text(sub, row.Path), u"2026-03-09"_s);
                break;
            }
            case TtvPanelControl::FirmRegNo: {
                w->setFocus();
                QTRY_VERIFY(w->hasFocus());
                QTest::keyClicks(w, u"0109123456"_s);
                // The element must hold the control's own XML value, whatever separators that has.
                // With the non-digits removed it must equal the typed digits, so "01-09-123456"
                // would pass as "0109123456".
                QCOMPARE(Text(sub, row.Path), static_cast<TFramedBoxes *>(w)->GetXMLValue());
                QCOMPARE(Text(sub, row.Path).remove(QRegularExpression(u"\\D"_s)), u"0109123456"_s);
                break;
            }
            case TtvPanelControl::TwoBoxes: {
                w->setFocus();
                QTRY_VERIFY(w->hasFocus());
                QTest::keyClicks(w, u"12"_s);
                QCOMPARE(Text(sub, row.Path), u"12"_s);
                break;
            }
            default:
                // A control kind without a case fails here under its object name, so a new kind
                // with an element has to be given its own input steps above.
                QFAIL(row.ObjectName);
            }
            ++checked;
        }
        QVERIFY(checked > 0);
        // The deleted box writes the sub-entry's mark.
        if (TtvCheckBox *box = frame->DeletedBox()) {
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(sub->Törölve()->XMLNode().Text(), u"true"_s);
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(sub->Törölve()->XMLNode().Text(), u"false"_s);
        }
        frame->UnassignControls();
    }

    // Reads texts that the panels carry from their creation, so no request is made and no frame is
    // bound.
    void listsAndTexts()
    {
        auto alt16 = MakeFrame(*AltDescOf(u"TtvAlt16"_s));
        auto alt22 = MakeFrame(*AltDescOf(u"TtvAlt22"_s));
        auto alt56 = MakeFrame(*AltDescOf(u"TtvAlt56"_s));
        for (auto *f : {alt16.get(), alt22.get()}) {
            const QStringList lines = f->ControlAs<TtvEditWithList>("tvEditWithList1")->Lines();
            // The ten lines are the blank first one, which stands for no choice, and nine kinds of
            // transformation. The edit is read-only, so the value can come from the list alone.
            QCOMPARE(lines.size(), 10);
            QCOMPARE(lines.first(), QString());
            QCOMPARE(lines.at(3), u"Cég egyedüli tagjába történő beolvadás"_s);
            QCOMPARE(lines.last(), u"Beolvadásos különválás"_s);
            QVERIFY(f->ControlAs<TtvEditWithList>("tvEditWithList1")->isReadOnly());
            // Of the two panels, 16 has no deleted box and 22 has one, so the two sides must agree
            // for both: true for 16, false for 22.
            QVERIFY(!f->DeletedBox() == (f == alt16.get()));
        }
        QCOMPARE(alt16->ControlAs<TtvInfo>("tvInfo1")->FormattedHint().last(),
                 u"átalakulás időpontját a cég kifejezetten meghatározza."_s);
        QCOMPARE(alt22->ControlAs<TtvInfo>("tvInfo1")->FormattedHint().last(),
                 u"átalakulásidőpontját a cég kifejezetten meghatározza."_s);
        const QStringList languages = alt56->ControlAs<TtvEditWithList>("tvEditWithList1")->Lines();
        // One blank line and 24 languages. This list holds plain names, without the code in
        // brackets.
        QCOMPARE(languages.size(), 25);
        QCOMPARE(languages.first(), QString());
        QCOMPARE(languages.at(1), u"angol"_s);
        QCOMPARE(languages.last(), u"szlovén"_s);
        for (const char *name : {"TtvAlt63", "TtvAlt64"}) {
            auto f = MakeFrame(*AltDescOf(QString::fromLatin1(name)));
            const QList<TtvRadioButton *> buttons = f->findChildren<TtvRadioButton *>();
            QCOMPARE(buttons.size(), 9);
            auto *third = f->findChild<TtvRadioButton *>(u"tvRadioButton3"_s);
            QVERIFY(third->Caption().startsWith(u"Az előző pontba nem tartozó olyan beolvadás"_s));
            QVERIFY(third->Caption().endsWith(u"azonos arányban rendelkeznek részesedéssel"_s));
            QCOMPARE(f->findChild<TtvRadioButton *>(u"tvRadioButton1"_s)->TxtChecked(), u"Átalakulás"_s);
        }
        auto alt53 = MakeFrame(*AltDescOf(u"TtvAlt53"_s));
        // The hint is set although the info mark is hidden, so both are checked.
        QVERIFY(!alt53->Control("tvInfo1")->isVisibleTo(alt53.get()));
        QCOMPARE(alt53->ControlAs<TtvInfo>("tvInfo1")->Hint(), u"Amennyiben az üzleti év eltér a naptári évtől."_s);
    }

    // In this panel the title is itself the button for copying in an address, and the address
    // band's own label and button are hidden. A click must reach the picker with the band as its
    // sender, and what the picker fills in must arrive in the sub-entry's nodes.
    void centralAdministrationTitleButtonOpensThePicker()
    {
        auto file = NewRequest(dtRegistration, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, "TtvAlt50");
        auto frame = MakeFrame(*AltDescOf(u"TtvAlt50"_s));
        frame->SetNodeHandler(sub);
        frame->AssignControls();
        auto *address = frame->ControlAs<TtvAddress>("tvAddress1");
        auto *button = frame->ControlAs<QPushButton>("Button1");
        QCOMPARE(button->text(), u"A cég központi ügyintézésének helye:"_s);
        QCOMPARE(button->toolTip(), u"Cím bemásolása..."_s);
        QVERIFY(!address->tvLabel1->isVisibleTo(address));
        QVERIFY(!address->Button1->isVisibleTo(address));
        TtvAddress *asked = nullptr;
        // The callback takes the place of the picker dialog and holds a reference to the local
        // variable asked, so it must be removed before this test returns. It is cleared right
        // after the click that needs it.
        TtvAddress::SetLaunchPicker([&](TtvAddress *Sender) {
            asked = Sender;
            // What the picker does on OK: the picked address fills the band.
            IXMLDocument picked = IXMLDocument::LoadFromXML(
                u"<TagoltCím><Ország>HU</Ország><Irsz>1055</Irsz><Hely>Budapest</Hely><Terület>Kossuth Lajos</Terület>"
                u"<Jelleg>tér</Jelleg><Hsz>1</Hsz></TagoltCím>"_s);
            Sender->FillFromXMLNode(picked.DocumentElement());
        });
        QTest::mouseClick(button, Qt::LeftButton);
        TtvAddress::SetLaunchPicker(nullptr);
        QCOMPARE(asked, address);
        QCOMPARE(Text(sub, "TagoltCím/Hely"), u"Budapest"_s);
        QCOMPARE(Text(sub, "TagoltCím/Terület"), u"Kossuth Lajos"_s);
        frame->UnassignControls();
    }

    // On the paper: "Folytatás:" of a registration frame adds a band below.
    void continuingAddsABand()
    {
        auto file = NewRequest(dtRegistration, KftFormID());
        TAlrovat *sub = FindSubEntry(*file, "TtvAlt16");
        QWidget window;
        window.resize(900, 700);
        QVERIFY(ShowActive(window));
        // ShowActive resized the window to 700 by 800, so the width that the paper needs is set
        // again.
        window.resize(900, 700);
        auto *paper = new TtvPaper(&window);
        paper->setGeometry(0, 0, 880, 680);
        paper->show();
        auto *first = static_cast<TSectionReference *>(
            paper->AppendStripeReferenceOfClass(view::PanelClass(u"TtvAlt16"_s), sub, true));
        HookSectionReference(*paper, first);
        paper->AutoAdjustPaperSize();
        // Pending layout and paint events are handled before the box is clicked, and again after
        // the click, before the sections are counted.
        QCoreApplication::processEvents();
        auto *frame = dynamic_cast<TtvAlt16 *>(first->Stripe());
        QVERIFY(frame);
        // The paper starts with one section, so the second one below can be put down to the click.
        // The section's list of sub-entries must grow to two as well, which shows that the model
        // was extended and not just the view.
        QCOMPARE(paper->StripeReferenceList().Count(), 1);
        QTest::mouseClick(frame->ContinueBox(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(paper->StripeReferenceList().Count(), 2);
        QCOMPARE(sub->Rovat()->Alrovatok().size(), 2);
        // The paper goes while the window and the request still exist. Deleting it also removes it
        // from the window's children, so the window does not delete it again; if a check fails
        // earlier, the window cleans it up.
        delete paper;
    }
};

QTEST_MAIN(TestUtv4GeneralPanels13)
#include "tst_Utv4GeneralPanels13.moc"
