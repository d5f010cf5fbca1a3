/*
 * Drives a row of one-character boxes through XML values, keys, mouse, clipboard, error state and
 * printing, and compares the outcome box by box. Where an element is bound, TDocFixture holds the
 * document and counts propagations, so a case can check both the stored text and how often it was
 * written. Cases that depend on focus or painting put the boxes into a shown Window, which also
 * has a second widget to move the focus to. The model is started once before the first case and
 * shut down after the last.
 */
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4FramedBoxes.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace tv;
using tv::test::TDocFixture;

namespace {

// The boxes' characters, "_" for an empty box.
QString Shown(const TFramedBoxes &b)
{
    // A blank in an XML value leaves its box null, so it comes out as "_" as well: "1 3 " reads
    // "1_3_".
    QString s;
    for (int i = 0; i < b.ColCount(); ++i)
        s += b.Value(i).isNull() ? QChar(u'_') : b.Value(i);
    return s;
}

// "12-34": five boxes, the middle one a dash that the XML value leaves out.
void MakeDashed(TFramedBoxes &b, QChar XMLChar = QChar())
{
    // Thirteen pixels per box plus one closing border pixel make 66. XMLChar decides what box 2
    // adds to the XML value: null gives "1234" for "12-34", a dash gives "12-34".
    b.SetColCount(5);
    b.SetCellToFixedValue(2, u'-', XMLChar);
    b.resize(5 * 13 + 1, 26);
}

// Boxes and Other are children of W and are destroyed with it, so nothing is deleted by hand. W is
// a member by value and exists before the constructor body uses it as parent.
struct Window
{
    Window()
    {
        auto *l = new QVBoxLayout(&W);
        Boxes = new TFramedBoxes(&W);
        Other = new QWidget(&W);
        Other->setFocusPolicy(Qt::StrongFocus);
        l->addWidget(Boxes);
        l->addWidget(Other);
    }
    QWidget W;
    TFramedBoxes *Boxes;
    QWidget *Other;
};

// Counts pixels with a grey level below 100. Black lines and text count; the on-screen border grey
// of 128 and the pale edges of smoothed glyphs do not.
int DarkPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                ++n;
    return n;
}

} // namespace

class TestUtv4FramedBoxes final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // The query answers true at once, so the cases do not depend on whether the desktop has
        // made the test program the active application.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    void defaults()
    {
        TFramedBoxes b;
        QCOMPARE(b.ColCount(), 4);
        QCOMPARE(b.width(), 4 * 13 + 1);
        QCOMPARE(b.height(), 26);
        // The last box carries the closing border pixel: 3 * 13 + 14 = 53, the full width.
        QCOMPARE(b.ColWidth(3), 14);
        QCOMPARE(b.ValidValues(0), QStringLiteral("0123456789"));
        QCOMPARE(b.GetXMLValue(), QString());
        QCOMPARE(b.CurrentColorBorder(), QColor(128, 128, 128));
        b.resize(103, 26);
        b.Loaded();
        // (103 - 1) / 4 is 25 in whole pixels. Four such boxes and the border fill 101, so the two
        // pixels left over must be spread among the boxes for the sum below to reach 103.
        QCOMPARE(b.DefaultColWidth(), 25);
        int total = 0;
        for (int i = 0; i < 4; ++i)
            total += b.ColWidth(i);
        QCOMPARE(total, 103);

        // Twice the size: twice the row and two-pixel frames.
        b.ChangeScale(2, 1);
        QCOMPARE(b.DefaultRowHeight(), 52);
        QCOMPARE(b.BorderLineWidth(), 2);
        QCOMPARE(b.height(), 52);
        QCOMPARE(b.ColWidth(0) + b.ColWidth(1) + b.ColWidth(2) + b.ColWidth(3), 206);
    }

    void typingFillsOneBoxPerKeySkippingSeparators()
    {
        TDocFixture d(QStringLiteral("<A><B/></A>"));
        Window w;
        // The layout is set before the binding, so the element's value is laid out over the final
        // five boxes.
        MakeDashed(*w.Boxes);
        d.H(QStringLiteral("B"))->SetXMLInputControl(w.Boxes);
        QVERIFY(tv::test::ShowActive(w.W));
        w.Boxes->setFocus();
        // Taken after binding and focusing, so that the difference below counts the typed keys
        // alone.
        const int before = d.Propagations;

        tv::test::TypeText(w.Boxes, QStringLiteral("1234"));
        QCOMPARE(Shown(*w.Boxes), QStringLiteral("12-34"));
        // Four keys give four propagations: stepping over the dash after "2" does not write
        // anything of its own.
        QCOMPARE(d.Propagations - before, 4);
        QCOMPARE(d.Text(QStringLiteral("B")), QStringLiteral("1234"));
        // A fifth digit replaces the last box: there is no box after it.
        QCOMPARE(w.Boxes->Col(), 4);

        // A letter is not valid in a digit box: nothing changes.
        QTest::keyClick(w.Boxes, Qt::Key_Left);
        // The first Left went from box 4 to 3; this one goes from 3 to 1.
        QTest::keyClick(w.Boxes, Qt::Key_Left);
        QCOMPARE(w.Boxes->Col(), 1); // the dash is skipped
        const int beforeLetter = d.Propagations;
        QTest::keyClicks(w.Boxes, QStringLiteral("x"));
        QCOMPARE(Shown(*w.Boxes), QStringLiteral("12-34"));
        QCOMPARE(d.Propagations, beforeLetter);
        QTest::keyClicks(w.Boxes, QStringLiteral("9"));
        QCOMPARE(Shown(*w.Boxes), QStringLiteral("19-34"));
        // Typing in box 1 moves on to box 3, since box 2 is fixed.
        QCOMPARE(w.Boxes->Col(), 3);

        // Backspace empties the current box and moves back over the dash.
        QTest::keyClick(w.Boxes, Qt::Key_Right);
        // Right moved to box 4, so this empties the "4" and steps back to box 3.
        QTest::keyClick(w.Boxes, Qt::Key_Backspace);
        QCOMPARE(Shown(*w.Boxes), QStringLiteral("19-3_"));
        QCOMPARE(w.Boxes->Col(), 3);
        QTest::keyClick(w.Boxes, Qt::Key_Backspace);
        QCOMPARE(w.Boxes->Col(), 1);
        // Emptied boxes are written as blanks so that the remaining digits keep their places: "1",
        // "9" and two blanks. The dash adds nothing.
        QCOMPARE(d.Text(QStringLiteral("B")), QStringLiteral("19  "));
    }

    void arrowsBackspaceAndDeleteAtTheEnds()
    {
        Window w;
        QVERIFY(tv::test::ShowActive(w.W));
        TFramedBoxes &b = *w.Boxes;
        b.setFocus();
        // Setting a value leaves box 0 current, which the key presses below count from.
        b.SetXMLValue(QStringLiteral("1234"));
        QCOMPARE(b.Col(), 0);
        // Backspace in box 0 clears the selection but stays.
        QTest::keyClick(&b, Qt::Key_Backspace);
        QCOMPARE(Shown(b), QStringLiteral("_234"));
        QCOMPARE(b.Col(), 0);
        // Right on the last box keeps it current.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&b, Qt::Key_Right);
        // Three presses reach box 3; the other two have nowhere to go.
        QCOMPARE(b.Col(), 3);
        // Shift+Left selects back from there; typing replaces the selection.
        QTest::keyClick(&b, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(&b, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(b.SelectionLeft(), 1);
        QCOMPARE(b.SelectionRight(), 3);
        // The digit goes into the leftmost selected box, 1, and boxes 2 and 3 are emptied. The
        // current box is then 2, the one after the digit.
        QTest::keyClicks(&b, QStringLiteral("7"));
        QCOMPARE(Shown(b), QStringLiteral("_7__"));
        QCOMPARE(b.Col(), 2);
        // Delete empties the current box and keeps it.
        QTest::keyClick(&b, Qt::Key_Left);
        QTest::keyClick(&b, Qt::Key_Delete);
        QCOMPARE(Shown(b), QStringLiteral("____"));
        QCOMPARE(b.Col(), 1);
        // With all boxes empty the value is an empty string, not four blanks.
        QCOMPARE(b.GetXMLValue(), QString());
    }

    void xmlValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("dashed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("xml");
        // A value the boxes cannot give back as it stands is not shown in part: too short,
        // a letter, too long.
        QTest::newRow("short refused") << "12" << false << "____" << "";
        QTest::newRow("blanks kept") << "1 3 " << false << "1_3_" << "1 3 ";
        QTest::newRow("letters refused") << "12ab" << false << "____" << "";
        QTest::newRow("exact") << "1234" << false << "1234" << "1234";
        QTest::newRow("too long") << "123456" << false << "____" << "";
        QTest::newRow("empty") << "" << false << "____" << "";
        // Four characters fit five boxes because the fixed one takes none from the value.
        QTest::newRow("without dash") << "1234" << true << "12-34" << "1234";
        // A refusal clears the editable boxes but leaves the fixed dash standing.
        QTest::newRow("dashed, short refused") << "12" << true << "__-__" << "";
    }
    void xmlValue()
    {
        QFETCH(QString, value);
        QFETCH(bool, dashed);
        QFETCH(QString, shown);
        QFETCH(QString, xml);
        TFramedBoxes b;
        if (dashed)
            MakeDashed(b);
        b.SetXMLValue(value);
        QCOMPARE(Shown(b), shown);
        QCOMPARE(b.GetXMLValue(), xml);
        // The expected refusal is read from the row's name, so renaming a row or adding one
        // changes what is checked. "empty" also shows nothing but does not count as refused.
        QCOMPARE(b.XMLValueRefused(), QByteArray(QTest::currentDataTag()).contains("refused")
                                          || QByteArray(QTest::currentDataTag()) == "too long");
    }

    void fixedBoxesAloneGiveNoValue()
    {
        TFramedBoxes b;
        // The dash now has an XML character of its own, yet it does not make a value while the
        // editable boxes are empty.
        MakeDashed(b, u'-');
        QCOMPARE(b.GetXMLValue(), QString());
        // Stored with its dash, the value fits the boxes as it is.
        b.SetXMLValue(QStringLiteral("12-34"));
        QCOMPARE(Shown(b), QStringLiteral("12-34"));
        QCOMPARE(b.GetXMLValue(), QStringLiteral("12-34"));
    }

    void bindingShowsTheNodeAndSettingReportsOnce()
    {
        TDocFixture d(QStringLiteral("<A><B>56 8</B></A>"));
        TFramedBoxes b;
        int changes = 0;
        b.SetOnChange([&](QObject *s) { QCOMPARE(s, &b); ++changes; });
        d.H(QStringLiteral("B"))->SetXMLInputControl(&b);
        QCOMPARE(Shown(b), QStringLiteral("56_8"));
        QCOMPARE(b.SubscriberCount(), 1);
        // Binding may already have reported a change; the count restarts so that it covers the
        // next call alone.
        changes = 0;
        b.SetXMLValue(QStringLiteral("1234"));
        // Four boxes change but the handler runs once, for the value as a whole.
        QCOMPARE(changes, 1);
        QCOMPARE(d.Text(QStringLiteral("B")), QStringLiteral("1234"));
    }

    void copyAndPasteKeepEveryBox()
    {
        Window w;
        MakeDashed(*w.Boxes);
        QVERIFY(tv::test::ShowActive(w.W));
        TFramedBoxes &b = *w.Boxes;
        b.setFocus();
        b.SetXMLValue(QStringLiteral("1 34"));
        QCOMPARE(Shown(b), QStringLiteral("1_-34"));
        QTest::keyClick(&b, Qt::Key_C, Qt::ControlModifier);
        // The copied text has one character per box, five in all. Box 1 is empty and the dash has
        // no XML character, so both turn into blanks, and the text can be laid back by position.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1  34"));
        // Emptied first, so that the boxes seen after the paste can have come from the clipboard
        // alone.
        b.SetXMLValue(QString());
        int changes = 0;
        b.SetOnChange([&](QObject *) { ++changes; });
        QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Shown(b), QStringLiteral("1_-34"));
        QCOMPARE(changes, 1);

        // A longer text fills the boxes from its start; the rest is dropped.
        QApplication::clipboard()->setText(QStringLiteral("98765432"));
        QTest::keyClick(&b, Qt::Key_Insert, Qt::ShiftModifier);
        // The digits pass over the dash: 9 and 8 go to boxes 0 and 1, 7 and 6 to boxes 3 and 4,
        // and "5432" is dropped.
        QCOMPARE(Shown(b), QStringLiteral("98-76"));
        QCOMPARE(b.Col(), 0);

        // BeforePaste may rewrite the text.
        b.SetBeforePaste([](QString &s) { s.remove(u'/'); });
        QApplication::clipboard()->setText(QStringLiteral("1/2/3/4"));
        b.PasteFromClipboard();
        QCOMPARE(Shown(b), QStringLiteral("12-34"));
    }

    void mouseSelectsEditableBoxes()
    {
        Window w;
        MakeDashed(*w.Boxes);
        QVERIFY(tv::test::ShowActive(w.W));
        TFramedBoxes &b = *w.Boxes;
        b.SetXMLValue(QStringLiteral("1234"));
        const QPoint box1 = b.CellRect(1).center();
        const QPoint box4 = b.CellRect(4).center();
        QTest::mousePress(&b, Qt::LeftButton, {}, box1);
        QVERIFY(b.hasFocus());
        QTest::mouseMove(&b, box4);
        // A drag is a move with the left button held. The event is built by hand to state that: no
        // button changed, the left one down.
        QMouseEvent move(QEvent::MouseMove, box4, b.mapToGlobal(box4), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&b, &move);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, box4);
        // The selection runs from box 1 to box 4 and includes the dash, which survives the typing
        // that follows.
        QCOMPARE(b.SelectionLeft(), 1);
        QCOMPARE(b.SelectionRight(), 4);
        QTest::keyClicks(&b, QStringLiteral("5"));
        QCOMPARE(Shown(b), QStringLiteral("15-__"));
        QCOMPARE(b.Col(), 3);

        // A click on the dash selects nothing.
        QTest::mouseClick(&b, Qt::LeftButton, {}, b.CellRect(2).center());
        QCOMPARE(b.Col(), 3);

        // Leaving goes back to the first box with everything typed selected.
        w.Other->setFocus();
        QCOMPARE(b.Col(), 0);
        // Boxes 0 and 1 hold "15" and the rest are empty, so the selection ends at box 1.
        QCOMPARE(b.SelectionRight(), 1);
    }

    void lookAndErrorBorder()
    {
        Window w;
        QVERIFY(tv::test::ShowActive(w.W));
        TFramedBoxes &b = *w.Boxes;
        b.Loaded();
        QCOMPARE(b.CurrentBackground(), QColor(238, 238, 238));
        b.setFocus();
        // QTRY_COMPARE keeps processing events until the colour matches or time runs out, so a
        // focus change that arrives late does not fail the case.
        QTRY_COMPARE(b.CurrentBackground(), QColor(255, 219, 159));
        b.SetColorFocused(Qt::cyan);
        QTRY_COMPARE(b.CurrentBackground(), QColor(Qt::cyan));
        b.setEnabled(false);
        // Being disabled wins over the focus colour set just before.
        QTRY_COMPARE(b.CurrentBackground(), QColor(255, 255, 255));

        // The control's own tool tip has to come back once the error is lifted, so it is set
        // before the error text replaces it.
        b.setToolTip(QStringLiteral("Irányítószám"));
        b.ShowXMLError(true, QStringLiteral("Hibás"));
        QCOMPARE(b.CurrentColorBorder(), QColor(255, 0, 0));
        QCOMPARE(b.toolTip(), QStringLiteral("Hibás"));
        b.ShowXMLError(false, QString());
        QCOMPARE(b.CurrentColorBorder(), QColor(128, 128, 128));
        QCOMPARE(b.toolTip(), QStringLiteral("Irányítószám"));
    }

    void printsFramesAndCharacters()
    {
        Window w;
        QVERIFY(tv::test::ShowActive(w.W));
        TFramedBoxes &b = *w.Boxes;
        QImage empty(80, 40, QImage::Format_RGB32), full(80, 40, QImage::Format_RGB32);
        empty.fill(Qt::white);
        full.fill(Qt::white);
        {
            QPainter p(&empty);
            b.PrintTo(&p, 5, 5);
        }
        b.SetXMLValue(QStringLiteral("1234"));
        {
            QPainter p(&full);
            b.PrintTo(&p, 5, 5);
        }
        // The limit is 160 dark pixels, which the frames must reach without any characters in the
        // boxes.
        QVERIFY(DarkPixels(empty) > 4 * 40);
        QVERIFY(DarkPixels(full) > DarkPixels(empty));
        // Printed frames are black, unlike the grey on screen. The two pixels pin the offset: the
        // frame starts exactly at (5, 5) and does not touch (4, 4).
        QCOMPARE(empty.pixelColor(5, 5), QColor(Qt::black));
        QCOMPARE(empty.pixelColor(4, 4), QColor(Qt::white));
    }
};

QTEST_MAIN(TestUtv4FramedBoxes)
#include "tst_Utv4FramedBoxes.moc"
