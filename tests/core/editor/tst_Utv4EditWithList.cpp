/*
 * Checks an edit that offers a list of lines behind a drop-down button. Opening the list, by
 * button, down arrow or a click on a read-only edit, creates a combo box that lives until the list
 * closes; a choice then goes into the edit and on to the bound node. The look is frozen while the
 * list is open. Since opening, closing and mouse moves need the event loop, those checks wait with
 * QTRY_VERIFY.
 */
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

using namespace tv;
using tv::test::TDocFixture;

namespace {

// A real window is needed for focus and popups. Both edits are children of W and go with it, so
// the pointers must not outlive the Window.
struct Window
{
    Window()
    {
        auto *l = new QVBoxLayout(&W);
        Edit = new TtvEditWithList(&W);
        Other = new TtvEdit(&W);
        l->addWidget(Edit);
        l->addWidget(Other);
    }
    QWidget W;
    TtvEditWithList *Edit;
    TtvEdit *Other;
};

// Clicks line Row of the open list.
void ChooseLine(QComboBox *cb, int Row)
{
    QAbstractItemView *view = cb->view();
    // A failing QVERIFY returns from this helper only, so the calling test goes on and meets its
    // own checks next.
    QVERIFY(view->isVisible());
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // view.
    const QRect r = view->visualRect(cb->model()->index(Row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class TestUtv4EditWithList final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    // With fewer than two lines there is nothing to choose, so the button is hidden and takes no
    // room. Once visible, it reserves a right margin that keeps the text from running under it.
    void buttonNeedsTwoLines()
    {
        TtvEditWithList e;
        QVERIFY(!e.ButtonVisible());
        QVERIFY(e.ButtonWidth() > 0);
        e.SetLines({QStringLiteral("Budapest")});
        QVERIFY(!e.ButtonVisible());
        QCOMPARE(e.textMargins().right(), 0);
        e.AddLine(QStringLiteral("Szeged"));
        QVERIFY(e.ButtonVisible());
        QVERIFY(e.textMargins().right() >= e.ButtonWidth());
        QCOMPARE(e.textMargins().left(), 0);
        const int margin = e.textMargins().right();
        e.ChangeScale(2, 1);
        // ButtonWidth is read after scaling. If it went from 16 to 32, the margin must grow by 32
        // / 2 = 16, so only the button's share of the margin scales.
        QCOMPARE(e.textMargins().right(), margin + e.ButtonWidth() / 2);
        e.ClearLines();
        QVERIFY(!e.ButtonVisible());
        QCOMPARE(e.textMargins().right(), 0);
    }

    // The list width follows the edit until it is set explicitly; from then on 300 stays although
    // the edit shrinks to 100.
    void dropDownWidthFollowsTheEdit()
    {
        TtvEditWithList e;
        e.resize(120, 26);
        QCOMPARE(e.DropDownWidth(), 120);
        e.resize(150, 26);
        QCOMPARE(e.DropDownWidth(), 150);
        e.SetDropDownWidth(300);
        e.resize(100, 26);
        QCOMPARE(e.DropDownWidth(), 300);
    }

    void choosingFromTheList_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::newRow("value line") << 0 << "u.";
        QTest::newRow("beyond the value lines") << 2 << "köz";
    }
    void choosingFromTheList()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        TDocFixture d(QStringLiteral("<A><B/></A>"));
        Window w;
        w.Edit->SetLines({QStringLiteral("utca"), QStringLiteral("tér"), QStringLiteral("köz")});
        w.Edit->SetValueLines({QStringLiteral("u."), QStringLiteral("tér")});
        d.H(QStringLiteral("B"))->SetXMLInputControl(w.Edit);
        QVERIFY(tv::test::ShowActive(w.W));
        int dropDowns = 0;
        w.Edit->SetBeforeDropDown([&](QObject *s) { QCOMPARE(s, w.Edit); ++dropDowns; });
        // The count is taken after binding and showing, so the difference covers the choice alone,
        // which must write the node exactly once.
        const int before = d.Propagations;

        QTest::mouseClick(w.Edit, Qt::LeftButton, {}, w.Edit->ButtonRect().center());
        QCOMPARE(dropDowns, 1);
        QComboBox *cb = w.Edit->ComboBox();
        QVERIFY(cb);
        QVERIFY(w.Edit->CBButtonDown());
        // The open list takes the keyboard, and without the freeze the edit would lose its focused
        // look.
        QVERIFY(w.Edit->FreezeSelType());
        QCOMPARE(w.Edit->SelType(), stFocused);
        QCOMPARE(cb->count(), 3);
        QCOMPARE(cb->width(), w.Edit->DropDownWidth());
        QTRY_VERIFY(cb->view()->isVisible());
        // The list opens right under the edit.
        QVERIFY(cb->view()->mapToGlobal(QPoint(0, 0)).y() >= w.Edit->mapToGlobal(QPoint(0, 0)).y());

        ChooseLine(cb, row);
        QCOMPARE(w.Edit->text(), value);
        QCOMPARE(w.Edit->selectedText(), value);
        QCOMPARE(d.Text(QStringLiteral("B")), value);
        QCOMPARE(d.Propagations - before, 1);
        QVERIFY(w.Edit->hasFocus());
        QVERIFY(!w.Edit->CBButtonDown());
        // The button is released at once, but the combo box goes away later through the event
        // loop, so cb must not be used from here on.
        QTRY_VERIFY(!w.Edit->ComboBox());
        QVERIFY(!w.Edit->FreezeSelType());
    }

    void downArrowOpensAndEscapeCloses()
    {
        Window w;
        w.Edit->SetLines({QStringLiteral("a"), QStringLiteral("b")});
        QVERIFY(tv::test::ShowActive(w.W));
        w.Edit->setFocus();
        w.Edit->SetText(QStringLiteral("x"));
        QTest::keyClick(w.Edit, Qt::Key_Down);
        QVERIFY(w.Edit->ComboBox());
        QTRY_VERIFY(w.Edit->ComboBox()->view()->isVisible());
        // Escape is sent to the list, which has the keyboard while it is open.
        QTest::keyClick(w.Edit->ComboBox()->view(), Qt::Key_Escape);
        // Closed without a choice: the text stays and the look is free again.
        QTRY_VERIFY(!w.Edit->ComboBox());
        QCOMPARE(w.Edit->text(), QStringLiteral("x"));
        QVERIFY(!w.Edit->FreezeSelType());
        QVERIFY(!w.Edit->CBButtonDown());
    }

    // Five pixels from the left is outside the button. In an editable edit such a click just sets
    // the focus; in a read-only one the whole area opens the list, and the arrow cursor shows it.
    void clickOutsideTheButtonEditsUnlessReadOnly()
    {
        Window w;
        w.Edit->SetLines({QStringLiteral("a"), QStringLiteral("b")});
        QVERIFY(tv::test::ShowActive(w.W));
        QTest::mouseClick(w.Edit, Qt::LeftButton, {}, QPoint(5, w.Edit->height() / 2));
        QVERIFY(!w.Edit->ComboBox());
        QVERIFY(w.Edit->hasFocus());

        w.Edit->SetReadOnly(true);
        QCOMPARE(w.Edit->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(w.Edit, Qt::LeftButton, {}, QPoint(5, w.Edit->height() / 2));
        QVERIFY(w.Edit->ComboBox());
        QTRY_VERIFY(w.Edit->ComboBox()->view()->isVisible());
        ChooseLine(w.Edit->ComboBox(), 1);
        QCOMPARE(w.Edit->text(), QStringLiteral("b"));
        QCOMPARE(w.Edit->selectedText(), QString()); // read-only: nothing selected
        w.Edit->SetReadOnly(false);
        QCOMPARE(w.Edit->cursor().shape(), Qt::IBeamCursor);
    }

    // The cursor has to change inside one widget: an arrow over the button, a text beam over the
    // text.
    void hoverOverTheButton()
    {
        Window w;
        w.Edit->SetLines({QStringLiteral("a"), QStringLiteral("b")});
        QVERIFY(tv::test::ShowActive(w.W));
        QTest::mouseMove(w.Edit, w.Edit->ButtonRect().center());
        QTRY_VERIFY(w.Edit->InCBButton());
        QCOMPARE(w.Edit->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(w.Edit, QPoint(5, 5));
        QTRY_VERIFY(!w.Edit->InCBButton());
        QCOMPARE(w.Edit->cursor().shape(), Qt::IBeamCursor);
    }
};

QTEST_MAIN(TestUtv4EditWithList)
#include "tst_Utv4EditWithList.moc"
