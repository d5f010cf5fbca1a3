/*
 * Checks the controls built on TFramedBoxes: dates, registration numbers, two-box fields and
 * activity codes. The table-driven cases carry a factory in each row, so one body creates the
 * control, gives it a value directly or through a bound element, and compares the boxes shown with
 * the value read back. The remaining cases cover what single controls add: the date's check box
 * and the date it copies from a global handler, and the activity code that fills in a name field.
 * The model, the code lists and the editor are started in that order and shut down in reverse.
 */
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/editor/Utv4TwoBoxes.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

using namespace tv;
using tv::test::TDocFixture;

namespace {

using TMaker = std::function<TFramedBoxes *(QWidget *)>;

// Test rows hold values, not types, so the type is wrapped in a function that creates it. The
// widget passed in becomes the parent and owns the new control.
template<typename T>
TMaker Make()
{
    return [](QWidget *p) -> TFramedBoxes * { return new T(p); };
}

// The boxes as shown, "." for an empty box.
QString Shown(const TFramedBoxes *Boxes)
{
    // A "." here can be an empty box or a box that holds a full stop; the result does not tell
    // them apart.
    QString s;
    for (int i = 0; i < Boxes->ColCount(); ++i)
        s += Boxes->Value(i).isNull() ? QChar(u'.') : Boxes->Value(i);
    return s;
}

} // namespace

// QTest columns and QFETCH store TMaker in a QVariant, which needs this registration. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TMaker)

class TestUtv4FramedInputs final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // The activity name case looks names up in the code lists, so they are loaded before any
        // control is used.
        StartUpCodeLists();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDownEditor();
        ShutDownCodeLists();
        ShutDown();
    }
    // Qt Test calls this after each test function and each data row, also after a failure, so a
    // global date handler set by one row cannot reach the next.
    void cleanup() { SetGlobalDateHandler(nullptr); }

    void valuesLaidOutOverTheBoxes_data()
    {
        QTest::addColumn<TMaker>("make");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("readBack");
        // The en dash is for the screen: the simple date reads back with plain hyphens, the
        // registration number with no separators.
        const QString d = QStringLiteral("\u2013");
        // Twelve boxes: two empty ones at the front, where the check box lies, then 4 + 1 + 2 + 1
        // + 2 for the date.
        QTest::newRow("date") << Make<TtvDate>() << QStringLiteral("2024-03-15") << QStringLiteral("..2024.03.15")
                              << QStringLiteral("2024-03-15");
        QTest::newRow("date empty") << Make<TtvDate>() << QString() << QStringLiteral("............") << QString();
        // Eight bare digits are accepted and read back with the separators added.
        QTest::newRow("simple date, digits") << Make<TtvDateSimple>() << QStringLiteral("20240315")
                                             << QStringLiteral("2024") + d + QStringLiteral("03") + d + QStringLiteral("15") << QStringLiteral("2024-03-15");
        QTest::newRow("simple date") << Make<TtvDateSimple>() << QStringLiteral("2024-03-15")
                                     << QStringLiteral("2024") + d + QStringLiteral("03") + d + QStringLiteral("15") << QStringLiteral("2024-03-15");
        // Ten digits and two separators fill twelve boxes: 2 + 1 + 2 + 1 + 6.
        QTest::newRow("registration number") << Make<TtvFirmRegNo>() << QStringLiteral("0109123456")
                                             << QStringLiteral("01") + d + QStringLiteral("09") + d + QStringLiteral("123456") << QStringLiteral("0109123456");
        QTest::newRow("two boxes") << Make<TtvTwoBoxes>() << QStringLiteral("07") << QStringLiteral("07")
                                   << QStringLiteral("07");
        // The last three boxes show a fixed suffix that is not part of the XML value.
        QTest::newRow("activity code") << Make<TtvTEAOR>() << QStringLiteral("0111") << QStringLiteral("0111'25")
                                       << QStringLiteral("0111");
        // Unlike the date, an empty activity code reads back as four blanks, not as an empty
        // string.
        QTest::newRow("activity code empty") << Make<TtvTEAOR>() << QString() << QStringLiteral("....'25")
                                             << QStringLiteral("    ");
    }
    void valuesLaidOutOverTheBoxes()
    {
        QFETCH(TMaker, make);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, readBack);
        QWidget window;
        // The window owns the control and is declared first, so the pointer stays valid to the end
        // of the case.
        TFramedBoxes *boxes = make(&window);
        boxes->SetXMLValue(value);
        QCOMPARE(Shown(boxes), shown);
        QCOMPARE(boxes->GetXMLValue(), readBack);
        // The cast gives null for other controls, so the tick is checked in the date rows: set
        // with a value, clear without one.
        if (auto *date = qobject_cast<TtvDate *>(boxes))
            QCOMPARE(date->IsChecked(), !value.isEmpty());
    }

    // Bound to an element, the boxes show a value only when they give it back as it
    // stands (a date may lack the separators they add); any other stays in the element,
    // the boxes empty. Reading the boxes never writes the element.
    void boundValuesStayAsTheyAre_data()
    {
        QTest::addColumn<TMaker>("make");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack"); // empty: refused
        QTest::newRow("month short") << Make<TtvTwoBoxes>() << QStringLiteral("7") << QString();
        QTest::newRow("month full") << Make<TtvTwoBoxes>() << QStringLiteral("07") << QStringLiteral("07");
        QTest::newRow("month over-long") << Make<TtvTwoBoxes>() << QStringLiteral("123") << QString();
        // The blank fills the first box, so " 7" has the full length and is accepted where "7" is
        // not.
        QTest::newRow("month blanks") << Make<TtvTwoBoxes>() << QStringLiteral(" 7") << QStringLiteral(" 7");
        QTest::newRow("registration short") << Make<TtvFirmRegNo>() << QStringLiteral("010912345") << QString();
        QTest::newRow("registration full") << Make<TtvFirmRegNo>() << QStringLiteral("0109123456")
                                           << QStringLiteral("0109123456");
        // The separators match the ones on screen in number and place, but this control's XML
        // value has none, so the text is refused.
        QTest::newRow("registration with separators") << Make<TtvFirmRegNo>() << QStringLiteral("01-09-123456")
                                                      << QString();
        QTest::newRow("registration over-long") << Make<TtvFirmRegNo>() << QStringLiteral("01091234567") << QString();
        QTest::newRow("simple date short") << Make<TtvDateSimple>() << QStringLiteral("1980-05") << QString();
        QTest::newRow("simple date full") << Make<TtvDateSimple>() << QStringLiteral("1980-05-12")
                                          << QStringLiteral("1980-05-12");
        // The value read back differs from the text in the element: the boxes give "1980-05-12"
        // while the element keeps "19800512".
        QTest::newRow("simple date without separators") << Make<TtvDateSimple>() << QStringLiteral("19800512")
                                                        << QStringLiteral("1980-05-12");
        QTest::newRow("simple date separators misplaced") << Make<TtvDateSimple>() << QStringLiteral("1980-5-12")
                                                          << QString();
        QTest::newRow("simple date over-long") << Make<TtvDateSimple>() << QStringLiteral("1980-05-123") << QString();
        QTest::newRow("date short") << Make<TtvDate>() << QStringLiteral("1980-05") << QString();
        QTest::newRow("date full") << Make<TtvDate>() << QStringLiteral("1980-05-12") << QStringLiteral("1980-05-12");
        // The trailing blank makes eleven characters, one more than a date has.
        QTest::newRow("date over-long") << Make<TtvDate>() << QStringLiteral("1980-05-12 ") << QString();
        QTest::newRow("activity short") << Make<TtvTEAOR>() << QStringLiteral("011") << QString();
        QTest::newRow("activity full") << Make<TtvTEAOR>() << QStringLiteral("0111") << QStringLiteral("0111");
    }
    void boundValuesStayAsTheyAre()
    {
        QFETCH(TMaker, make);
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        // The value goes into the XML unescaped, so a row must not contain "<" or "&".
        TDocFixture f(QStringLiteral("<A><V>%1</V></A>").arg(value));
        QWidget window;
        TFramedBoxes *boxes = make(&window);
        f.H(QStringLiteral("V"))->SetXMLInputControl(boxes);
        QCOMPARE(boxes->XMLValueRefused(), readBack.isEmpty());
        // An empty activity code gives four blanks, which count as empty here. Other values are
        // compared untrimmed, or " 7" would lose its leading blank.
        QCOMPARE(boxes->GetXMLValue().trimmed().isEmpty() ? QString() : boxes->GetXMLValue(), readBack);
        if (readBack.isEmpty()) {
            // Fixed boxes keep their characters after a refusal, such as the activity code's
            // suffix, so they are left out.
            for (int i = 0; i < boxes->ColCount(); ++i)
                QVERIFY2(boxes->IsFixed(i) || boxes->Value(i).isNull(), qPrintable(Shown(boxes)));
        }
        QCOMPARE(f.Text(QStringLiteral("V")), value);
        // Letting go of the boxes writes nothing either.
        f.H(QStringLiteral("V"))->SetXMLInputControl(nullptr);
        QCOMPARE(f.Text(QStringLiteral("V")), value);
    }

    void dateLayout()
    {
        TtvDate date;
        QCOMPARE(date.ColCount(), 12);
        // The text under the boxes takes 14 pixels, which go again when it is switched off.
        QCOMPARE(date.height(), date.DefaultRowHeight() + 14);
        QCOMPARE(date.CheckBox()->width(), date.ColWidth(0) + date.ColWidth(1));
        // Without a focus policy the check box leaves the keyboard focus with the date when it is
        // clicked.
        QCOMPARE(date.CheckBox()->focusPolicy(), Qt::NoFocus);
        date.SetShowTextUnder(false);
        QCOMPARE(date.height(), date.DefaultRowHeight());
        date.SetXMLValue(QStringLiteral("2024-03-15"));
        // An empty value after a real one must clear both the digits and the tick.
        date.SetXMLValue(QString());
        QCOMPARE(Shown(&date), QStringLiteral("............"));
        QVERIFY(!date.IsChecked());
    }

    void dateTypingAndKeys()
    {
        TDocFixture f(QStringLiteral("<A><D/></A>"));
        QWidget window;
        QVERIFY(tv::test::ShowActive(window));
        auto *date = new TtvDate(&window);
        // The window is already visible, and a child added to a visible window stays hidden until
        // it is shown.
        date->show();
        f.H(QStringLiteral("D"))->SetXMLInputControl(date);
        date->setFocus();
        QTRY_VERIFY(date->hasFocus());
        QTest::keyClick(date, Qt::Key_Return);
        QVERIFY(date->IsChecked());
        // Return sets the tick, but with no global date handler there is nothing to copy and the
        // value stays empty.
        QCOMPARE(date->GetXMLValue(), QString());
        date->CheckBox()->SetChecked(false);
        QVERIFY(!date->IsChecked());
        QTest::keyClick(date, Qt::Key_Space);
        QVERIFY(date->IsChecked());
        // Unticked again, so that the tick checked after typing can come from the digits alone.
        date->CheckBox()->SetChecked(false);

        // The eight digits pass over the separator boxes, and the value comes back with its
        // hyphens.
        QTest::keyClicks(date, QStringLiteral("20240315"));
        QCOMPARE(date->GetXMLValue(), QStringLiteral("2024-03-15"));
        QCOMPARE(f.Text(QStringLiteral("D")), QStringLiteral("2024-03-15"));
        QVERIFY(date->IsChecked());
        // Unticking clears the date and its element.
        QTest::mouseClick(date->CheckBox(), Qt::LeftButton);
        QVERIFY(!date->IsChecked());
        QCOMPARE(f.Text(QStringLiteral("D")), QString());
        QVERIFY(date->hasFocus());
    }

    void tickingAnEmptyDateCopiesTheFirstDate_data()
    {
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("expected");
        QTest::newRow("another control's date") << QStringLiteral("D1") << QStringLiteral("2020-01-02");
        // The handler is the one the ticked control is bound to, so there is no other date to
        // copy.
        QTest::newRow("this control's handler") << QStringLiteral("D2") << QString();
        QTest::newRow("empty element") << QStringLiteral("D3") << QString();
        QTest::newRow("freed handler") << QStringLiteral("freed") << QString();
        QTest::newRow("none") << QString() << QString();
    }
    void tickingAnEmptyDateCopiesTheFirstDate()
    {
        QFETCH(QString, global);
        QFETCH(QString, expected);
        TDocFixture f(QStringLiteral("<A><D1>2020-01-02</D1><D2/><D3/></A>"));
        QWidget window;
        QVERIFY(tv::test::ShowActive(window));
        auto *first = new TtvDate(&window);
        auto *date = new TtvDate(&window);
        // Moved down so that the two dates do not overlap and the click lands on the second one's
        // check box.
        date->move(0, 60);
        first->show();
        date->show();
        f.H(QStringLiteral("D1"))->SetXMLInputControl(first);
        f.H(QStringLiteral("D2"))->SetXMLInputControl(date);
        if (global == QLatin1String("freed")) {
            // A second document gives a handler that can be freed on its own. Freeing it must also
            // clear the global pointer, so that the tick below finds no handler instead of a dead
            // one.
            auto other = std::make_unique<TDocFixture>(QStringLiteral("<B><D>1999-09-09</D></B>"));
            SetGlobalDateHandler(other->H(QStringLiteral("D")));
            QVERIFY(GlobalDateHandler());
            other.reset();
            QVERIFY(!GlobalDateHandler());
        } else if (!global.isEmpty())
            SetGlobalDateHandler(f.H(global));
        QTest::mouseClick(date->CheckBox(), Qt::LeftButton);
        // The tick is set in every row, whether or not a date was copied.
        QVERIFY(date->IsChecked());
        QCOMPARE(date->GetXMLValue(), expected);
        QCOMPARE(f.Text(QStringLiteral("D2")), expected);
    }

    void twoBoxesTakeTheirOwnWidth()
    {
        TtvTwoBoxes boxes;
        boxes.resize(80, 26);
        boxes.Loaded();
        // The width of 80 is given up for 2 * 13 + 1 = 27, just what two boxes need.
        QCOMPARE(boxes.width(), 27);
    }

    void activityCodeAndItsName()
    {
        TDocFixture f(QStringLiteral("<A><T/><N/></A>"));
        QWidget window;
        QVERIFY(tv::test::ShowActive(window));
        auto *code = new TtvTEAOR(&window);
        auto *name = new TtvEdit(&window);
        name->move(0, 40);
        code->show();
        name->show();
        // Declared after the window, so the filler is destroyed before the window and the two
        // controls it links.
        TTEAORFiller filler(&window);
        filler.SetTEAOR(code);
        filler.SetTextControl(name);
        f.H(QStringLiteral("T"))->SetXMLInputControl(code);
        f.H(QStringLiteral("N"))->SetXMLInputControl(name);
        QVERIFY(!code->Printable());
        QCOMPARE(code->GetXMLValue(), QStringLiteral("    "));

        code->setFocus();
        QTRY_VERIFY(code->hasFocus());
        QTest::keyClicks(code, QStringLiteral("011"));
        // Three digits are not yet a code, so the name stays empty until the fourth.
        QCOMPARE(name->text(), QString());
        QTest::keyClick(code, Qt::Key_1);
        QCOMPARE(code->GetXMLValue(), QStringLiteral("0111"));
        // The long form adds the two year digits of the fixed suffix to the four typed ones.
        QCOMPARE(code->GetLongTEAOR(), QStringLiteral("011125"));
        QCOMPARE(f.Text(QStringLiteral("T")), QStringLiteral("0111"));
        const QString activity = QStringLiteral("Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése");
        QCOMPARE(name->text(), activity);
        QCOMPARE(f.Text(QStringLiteral("N")), activity);
        // Box 3 is emptied and box 2 becomes current. The code is incomplete again, so the name
        // goes too.
        QTest::keyClick(code, Qt::Key_Backspace);
        QCOMPARE(name->text(), QString());
        // Back to box 3, where the same digit completes the code and brings the name back.
        QTest::keyClick(code, Qt::Key_Right);
        QTest::keyClick(code, Qt::Key_1);
        QCOMPARE(code->GetXMLValue(), QStringLiteral("0111"));
        QCOMPARE(name->text(), activity);

        // Without the focus the name is left alone.
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        code->SetXMLValue(QStringLiteral("9999"));
        QCOMPARE(name->text(), activity);
        // With the year no longer fixed, its boxes can be edited and the long form is just the
        // four digits.
        code->SetFixedYear(false);
        QCOMPARE(code->GetLongTEAOR(), QStringLiteral("9999"));
        QVERIFY(!code->IsFixed(5));
    }

    void tahomaHasAFace()
    {
        // QFont::substitute returns the name it was given when no substitute is registered, so
        // this holds only if one has been set for Tahoma.
        QCOMPARE(QFont::substitute(QStringLiteral("Tahoma")).toLower(), QStringLiteral("dejavu sans"));
    }
};

QTEST_MAIN(TestUtv4FramedInputs)
#include "tst_Utv4FramedInputs.moc"
