/*
 * Checks tick boxes and radio button groups as input controls of a document node. A click or the
 * space key changes the state, and the bound control writes the text of that state to its node;
 * text set on the node travels the other way and moves the control. Propagations counts the
 * changes the document reports, so the tests reset it after binding and then expect one per stored
 * change. Other tests cover refusals, through a veto, the focus or a value already taken, and the
 * geometry of box and label.
 */
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/Startup.h"
#include "platform/rtl/Exception.h"

#include "EditorFixture.h"

#include <QLineEdit>
#include <QTest>

using namespace tv;
using tv::test::TDocFixture;

namespace {

// An edit that takes the focus straight back whenever it loses it.
class TStubbornEdit final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        // Taking the focus back inside the event means that another control's attempt to get it
        // fails while it is still running.
        setFocus();
    }
};

// The two texts decide how node text is read and what a click writes, so they are set before the
// box is bound.
TtvCheckBox *NewYesNo(QWidget *Parent)
{
    auto *box = new TtvCheckBox(Parent);
    box->SetTxtChecked(QStringLiteral("igen"));
    box->SetTxtUnchecked(QStringLiteral("nem"));
    return box;
}

} // namespace

class TestUtv4CheckBox final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void clickingABoundBoxWritesItsValueOnce()
    {
        TDocFixture f(QStringLiteral("<A><B/></A>"));
        QWidget window;
        TtvCheckBox *box = NewYesNo(&window);
        QVERIFY(tv::test::ShowActive(window));
        f.H(QStringLiteral("B"))->SetXMLInputControl(box);
        // Binding shows the empty value unticked and stores nothing.
        QVERIFY(!box->Checked());
        QCOMPARE(f.Text(QStringLiteral("B")), QString());
        // Counting starts after binding, so that whatever binding reports is left out.
        f.Propagations = 0;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
        QCOMPARE(box->State(), cbChecked);
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("igen"));
        QCOMPARE(f.Propagations, 1);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->LabelArea().center());
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("nem"));
        QCOMPARE(f.Propagations, 2);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("igen"));
        QCOMPARE(f.Propagations, 3);
        // A value from the document moves the box and writes nothing back.
        f.H(QStringLiteral("B"))->SetXMLNodeText(QStringLiteral("nem"));
        // The count goes from 3 to 4 for the text set on the node; a box that wrote its new state
        // back would make it 5.
        QVERIFY(!box->Checked());
        QCOMPARE(f.Propagations, 4);
    }

    // The readBack column is what GetXMLValue gives after value was set, and it need not equal
    // value. Without the grayed state, the empty text and the unknown talán both fall to unticked
    // and read back as nem. With it, the empty text gives the grayed state and its own text.
    void xmlValueGivesState_data()
    {
        QTest::addColumn<bool>("allowGrayed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("igen") << false << "igen" << int(cbChecked) << "igen";
        QTest::newRow("nem") << false << "nem" << int(cbUnchecked) << "nem";
        QTest::newRow("empty") << false << "" << int(cbUnchecked) << "nem";
        QTest::newRow("other") << false << "talán" << int(cbUnchecked) << "nem";
        QTest::newRow("empty grayed") << true << "" << int(cbGrayed) << "?";
        QTest::newRow("nem grayed") << true << "nem" << int(cbUnchecked) << "nem";
    }
    void xmlValueGivesState()
    {
        QFETCH(bool, allowGrayed);
        QFETCH(QString, value);
        QFETCH(int, state);
        QFETCH(QString, readBack);
        TtvCheckBox box;
        box.SetTxtChecked(QStringLiteral("igen"));
        box.SetTxtUnchecked(QStringLiteral("nem"));
        box.SetTxtGrayed(QStringLiteral("?"));
        box.SetAllowGrayed(allowGrayed);
        // Ticked first, so that a SetXMLValue that ignored its argument could not pass as unticked
        // or grayed.
        box.SetXMLValue(QStringLiteral("igen"));
        box.SetXMLValue(value);
        QCOMPARE(int(box.State()), state);
        QCOMPARE(box.Checked(), state == cbChecked);
        QCOMPARE(box.GetXMLValue(), readBack);
    }

    // Starting from nem, three clicks go through grayed, ticked and unticked. Each stores its own
    // text, so no step is skipped on the way to the document.
    void grayedCycleTellsEveryStep()
    {
        TDocFixture f(QStringLiteral("<A><B>nem</B></A>"));
        QWidget window;
        TtvCheckBox *box = NewYesNo(&window);
        box->SetAllowGrayed(true);
        box->SetTxtGrayed(QStringLiteral("nemtudom"));
        QVERIFY(tv::test::ShowActive(window));
        f.H(QStringLiteral("B"))->SetXMLInputControl(box);
        f.Propagations = 0;
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
            seen << f.Text(QStringLiteral("B"));
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("nemtudom"), QStringLiteral("igen"), QStringLiteral("nem")}));
        QCOMPARE(f.Propagations, 3);
    }

    void vetoKeepsTheBoxAndTellsNobody()
    {
        TDocFixture f(QStringLiteral("<A><B>nem</B></A>"));
        QWidget window;
        TtvCheckBox *box = NewYesNo(&window);
        int changes = 0;
        // Clearing allow keeps the old state, so neither the change handler nor the document hears
        // of the click.
        box->SetOnCheckedTrue([](QObject *, bool &allow) { allow = false; });
        box->SetOnCheckChanged([&](QObject *) { ++changes; });
        QVERIFY(tv::test::ShowActive(window));
        f.H(QStringLiteral("B"))->SetXMLInputControl(box);
        f.Propagations = 0;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
        QVERIFY(!box->Checked());
        QCOMPARE(box->State(), cbUnchecked);
        QCOMPARE(changes, 0);
        QCOMPARE(f.Propagations, 0);
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("nem"));
    }

    // A click first has to win the focus for the box. The edit grabs it back at once, so the click
    // is dropped before it can change the state. A disabled edit cannot hold the focus, so the
    // second click goes through.
    void refusedFocusDropsTheClick()
    {
        QWidget window;
        auto *edit = new TStubbornEdit(&window);
        TtvCheckBox *box = NewYesNo(&window);
        box->move(0, 40);
        QVERIFY(tv::test::ShowActive(window));
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
        QVERIFY(edit->hasFocus());
        QVERIFY(!box->Checked());
        // Once it may take the focus, the same click ticks it.
        edit->setEnabled(false);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
        QVERIFY(box->Checked());
    }

    // A click on a box of a window that is not active (a message box has just closed, or
    // another program had the focus) ticks it: the window becomes active only after the press.
    void clickInInactiveWindowTicks()
    {
        QWidget window;
        TtvCheckBox *box = NewYesNo(&window);
        QVERIFY(tv::test::ShowActive(window));
        QWidget other;
        // Showing a second window takes the activation away from the first, which is the state
        // this test needs.
        QVERIFY(tv::test::ShowActive(other));
        QVERIFY(!window.isActiveWindow());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->GlyphArea().center());
        QVERIFY(box->Checked());
    }

    void radioGroupIsOneBoundChoice()
    {
        TDocFixture f(QStringLiteral("<A><B/></A>"));
        QWidget window;
        TtvRadioButtonGroup group(&window);
        QList<TtvRadioButton *> buttons;
        for (int i = 1; i <= 3; ++i) {
            auto *b = new TtvRadioButton(&window);
            b->setObjectName(QStringLiteral("rb%1").arg(i));
            // The value is set before the button joins, because the group refuses a value that is
            // taken and the empty text is its own.
            b->SetTxtChecked(QString::number(i));
            b->SetRadioButtonGroup(&group);
            b->setGeometry(0, 30 * i, 130, 26);
            buttons << b;
        }
        QCOMPARE(group.ButtonNames(), QStringLiteral("rb1, rb2, rb3"));
        QVERIFY(tv::test::ShowActive(window));
        f.H(QStringLiteral("B"))->SetXMLInputControl(&group);
        QCOMPARE(group.GetXMLValue(), QString());
        f.Propagations = 0;

        QTest::mouseClick(buttons[1], Qt::LeftButton, {}, buttons[1]->GlyphArea().center());
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("2"));
        QCOMPARE(f.Propagations, 1);
        // Switching to another member is one change, with no empty value in between.
        QStringList values;
        // Records the text at each change; a switch that first cleared the old choice would add an
        // empty entry before the 3.
        f.Doc->SetOnNodeTextChanged([&](QObject *) { values << f.Text(QStringLiteral("B")); });
        QTest::mouseClick(buttons[2], Qt::LeftButton, {}, buttons[2]->GlyphArea().center());
        QCOMPARE(values, QStringList{QStringLiteral("3")});
        QVERIFY(!buttons[1]->Checked());
        // Clicking the ticked one clears the choice.
        QTest::mouseClick(buttons[2], Qt::LeftButton, {}, buttons[2]->GlyphArea().center());
        QCOMPARE(values, (QStringList{QStringLiteral("3"), QString()}));
        QVERIFY(!buttons[2]->Checked());

        f.H(QStringLiteral("B"))->SetXMLNodeText(QStringLiteral("x")); // not a text element yet
        group.SetXMLValue(QStringLiteral("2"));
        QVERIFY(!buttons[0]->Checked() && buttons[1]->Checked() && !buttons[2]->Checked());
        // No member has the value 4, so all three are unticked and the group reads back as empty.
        group.SetXMLValue(QStringLiteral("4"));
        QVERIFY(!buttons[0]->Checked() && !buttons[1]->Checked() && !buttons[2]->Checked());
        QCOMPARE(group.GetXMLValue(), QString());

        // A freed member leaves the group.
        delete buttons[0];
        QCOMPARE(group.ButtonNames(), QStringLiteral("rb2, rb3"));
    }

    // A value may occur once in a group, and this is checked when a button joins and when the text
    // of a member or of the group changes. A refusal leaves things as they were: b first stays
    // outside the group, and later keeps its 1.
    void takenValuesAreRefused()
    {
        TtvRadioButtonGroup group;
        TtvRadioButton a, b, c;
        a.SetTxtChecked(QStringLiteral("határozatlan időre"));
        a.SetRadioButtonGroup(&group);
        b.SetTxtChecked(QStringLiteral("határozatlan időre"));
        try {
            b.SetRadioButtonGroup(&group);
            QFAIL("a taken value was accepted");
        } catch (const tv::Exception &e) {
            QCOMPARE(e.Message(), QStringLiteral("\"határozatlan időre\" XML-érték már szerepel a csoportban"));
        }
        QCOMPARE(b.RadioButtonGroup(), nullptr);
        b.SetTxtChecked(QStringLiteral("1"));
        b.SetRadioButtonGroup(&group);
        QVERIFY_THROWS_EXCEPTION(tv::Exception, b.SetTxtChecked(QStringLiteral("határozatlan időre")));
        QCOMPARE(b.TxtChecked(), QStringLiteral("1"));
        // The empty choice is the group's own value.
        QVERIFY_THROWS_EXCEPTION(tv::Exception, c.SetRadioButtonGroup(&group));
        QVERIFY_THROWS_EXCEPTION(tv::Exception, group.SetTxtUnchecked(QStringLiteral("1")));
        // A forced empty button may share the empty value that kept c out a moment ago.
        c.SetForcedEmpty(true);
        c.SetRadioButtonGroup(&group);
        c.SetChecked(true);
        QCOMPARE(group.GetXMLValue(), QString());
        group.SetXMLValue(QStringLiteral("1"));
        QVERIFY(b.Checked() && !c.Checked());
        // Without UseForcedEmpty the empty value only clears the others.
        group.SetXMLValue(QString());
        QVERIFY(!b.Checked() && !c.Checked());
        // From here on the empty value ticks c, where before it left the whole group unticked.
        group.SetUseForcedEmpty(true);
        group.SetXMLValue(QString());
        QVERIFY(c.Checked());
    }

    // The box takes the pixel size of the font, 20 here after 16 by default. The glyph area is
    // wider by three quarters: 20 gives 35, as 16 gives 28 in the layout test.
    void boxSizeFollowsTheFont()
    {
        TtvCheckBox box;
        QCOMPARE(box.BoxSize(), 16);
        QFont font = box.font();
        font.setPixelSize(20);
        box.setFont(font);
        QCOMPARE(box.BoxSize(), 20);
        QCOMPARE(box.GlyphImage().size(), QSize(20, 20));
        QCOMPARE(box.GlyphArea().width(), 35);
    }

    // Of a width of 130 the glyph takes 28 and the label begins one pixel further at 29, which
    // leaves 101. A limit of 50 moves the label to the right edge, 130 - 50 = 80. With
    // taLeftJustify the sides swap: the label starts at 0 and the glyph at 130 - 28 = 102.
    void layoutPutsTheLabelOnItsSide()
    {
        TtvCheckBox box;
        box.resize(130, 26);
        QCOMPARE(box.GlyphArea(), QRect(0, 0, 28, 26));
        QCOMPARE(box.LabelArea(), QRect(29, 0, 101, 26));
        box.SetMaxLabelWidth(50);
        QCOMPARE(box.LabelArea(), QRect(80, 0, 50, 26));
        box.SetAlignment(taLeftJustify);
        QCOMPARE(box.GlyphArea(), QRect(102, 0, 28, 26));
        QCOMPARE(box.LabelArea(), QRect(0, 0, 50, 26));
    }
};

QTEST_MAIN(TestUtv4CheckBox)
#include "tst_Utv4CheckBox.moc"
