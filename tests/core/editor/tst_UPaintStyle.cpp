// The paint style must paint exactly the pixels of the application's style: scroll bars
// in every state and place of the slider (a kept groove included), and edits whose own
// border covers the frame left out.

#include "core/editor/UPaintStyle.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

using namespace tv;

namespace {

// A ground of known colour under the bar: any pixel a style leaves unpainted is then the same in
// both pictures instead of being chance memory.
QImage Ground(const QSize &Size)
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    // The paper's grey ground, as behind the paper's bars.
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    return image;
}

// Calls the style directly, without a paint event, so that states and active parts can be set
// freely in the option. The two styles get the same option and widget and differ only in Style.
QImage DrawBar(QStyle *Style, const QStyleOptionSlider &Option, const QWidget *Bar)
{
    QImage image = Ground(Option.rect.size());
    QPainter p(&image);
    Style->drawComplexControl(QStyle::CC_ScrollBar, &Option, &p, Bar);
    return image;
}

// Goes through the widget's own paint event, unlike DrawBar, and so uses whichever style the
// widget has.
QImage Grab(QWidget &Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestUPaintStyle final : public QObject
{
    Q_OBJECT

private slots:
    void ScrollBars_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("active");
        // The horizontal flag is missing from these sets; ScrollBars() adds it according to the
        // orientation.
        const QList<std::pair<const char *, int>> states{
            {"plain", int(QStyle::State_Enabled)},
            {"disabled", int(QStyle::State_None)},
            {"hover", int(QStyle::State_Enabled | QStyle::State_MouseOver)},
            {"sunken", int(QStyle::State_Enabled | QStyle::State_Sunken)},
            {"inactive", int(QStyle::State_Enabled | QStyle::State_Active)},
        };
        // The part under the mouse or pressed. It is combined with each state, even where the two
        // would not meet in use, which gives 5 x 4 x 3 = 60 rows.
        const QList<std::pair<const char *, int>> parts{
            {"none", int(QStyle::SC_None)},
            {"slider", int(QStyle::SC_ScrollBarSlider)},
            {"subline", int(QStyle::SC_ScrollBarSubLine)},
            {"addpage", int(QStyle::SC_ScrollBarAddPage)},
        };
        for (const auto &[stateName, state] : states)
            for (const auto &[partName, part] : parts) {
                // The slider's share of the groove is page / (maximum + page): here 896 of 336896,
                // under 0.3 percent, as in a very long paper. The short bar has 60 of 160, the
                // horizontal one 700 of 1100.
                QTest::addRow("vertical long %s %s", stateName, partName)
                    << int(Qt::Vertical) << QSize(16, 896) << 336000 << 896 << state << part;
                QTest::addRow("vertical short %s %s", stateName, partName)
                    << int(Qt::Vertical) << QSize(16, 120) << 100 << 60 << state << part;
                QTest::addRow("horizontal %s %s", stateName, partName)
                    << int(Qt::Horizontal) << QSize(700, 16) << 400 << 700 << state << part;
            }
    }
    void ScrollBars()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(int, maximum);
        QFETCH(int, page);
        QFETCH(int, state);
        QFETCH(int, active);
        QScrollBar bar{Qt::Orientation(orientation)};
        bar.resize(size);
        QStyleOptionSlider option;
        // Must come first: it fills the rectangle, state and palette from the bar, and the lines
        // below overwrite the rectangle and state with those of the row.
        option.initFrom(&bar);
        option.rect = QRect(QPoint(0, 0), size);
        option.orientation = Qt::Orientation(orientation);
        // Styles read the direction from the state as well as from the orientation field, so the
        // two have to agree.
        option.state = QStyle::State(state) | (orientation == Qt::Horizontal ? QStyle::State_Horizontal
                                                                              : QStyle::State_None);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SubControl(active);
        option.minimum = 0;
        option.maximum = maximum;
        option.pageStep = page;
        option.singleStep = 20;
        // Every place of the slider twice over: the second round paints from kept grooves.
        for (int round = 0; round < 2; ++round)
            for (int value : {0, 1, maximum / 3, maximum / 2, maximum - 1, maximum}) {
                // Position and value move together, as on a bar that is not being dragged. For a
                // maximum of 100 the places are 0, 1, 33, 50, 99 and 100, both ends and their
                // neighbours included.
                option.sliderPosition = value;
                option.sliderValue = value;
                // The expected picture is drawn anew in each round, so a groove kept wrongly in
                // the first round shows in the second.
                const QImage expected = DrawBar(QApplication::style(), option, &bar);
                const QImage painted = DrawBar(PaintStyle(), option, &bar);
                QVERIFY2(painted == expected, qPrintable(QStringLiteral("value %1, round %2").arg(value).arg(round)));
            }
    }

    void PaperBars()
    {
        // A real bar, through its own paint event, as the papers' bars are painted.
        QScrollBar plain(Qt::Vertical);
        QScrollBar styled(Qt::Vertical);
        // Only this bar gets the paint style; the other stays on the application's.
        UsePaintStyle(&styled);
        for (QScrollBar *bar : {&plain, &styled}) {
            bar->resize(16, 600);
            bar->setRange(0, 50000);
            bar->setPageStep(600);
        }
        // Both ends, the middle and one place near the top, where the slider has hardly moved.
        for (int value : {0, 675, 25000, 50000}) {
            plain.setValue(value);
            styled.setValue(value);
            QCOMPARE(Grab(styled), Grab(plain));
        }
        // The bars still stand at 50000, so the disabled look is compared with the slider at the
        // bottom.
        styled.setEnabled(false);
        plain.setEnabled(false);
        QCOMPARE(Grab(styled), Grab(plain));
    }

    void Edits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("defaultLook");
        QTest::addColumn<bool>("changed");
        QTest::newRow("empty") << QString() << false << true << false << false;
        QTest::newRow("text") << QStringLiteral("Tag Tódor 100") << false << true << false << false;
        QTest::newRow("error") << QStringLiteral("hibás") << true << true << false << false;
        QTest::newRow("disabled") << QStringLiteral("Tag Tódor") << false << false << false << false;
        QTest::newRow("default look") << QStringLiteral("Tag Tódor") << false << true << true << false;
        QTest::newRow("changed") << QStringLiteral("Tag Tódor") << false << true << false << true;
    }
    void Edits()
    {
        QFETCH(QString, text);
        QFETCH(bool, error);
        QFETCH(bool, enabled);
        QFETCH(bool, defaultLook);
        QFETCH(bool, changed);
        // One edit on the application's own style, one as every edit is made.
        TtvEdit plain;
        // Set explicitly, because an edit may have been given another style when it was made.
        plain.setStyle(QApplication::style());
        TtvEdit styled;
        QVERIFY(styled.style() != plain.style() || styled.style() == QApplication::style());
        // The same calls in the same order on both edits, so that the style is the one thing that
        // differs between them.
        for (TtvEdit *edit : {&plain, &styled}) {
            edit->resize(320, 26);
            edit->SetText(text);
            edit->ShowXMLError(error, QStringLiteral("Hiba"));
            edit->setEnabled(enabled);
            edit->SetDefaultLook(defaultLook);
            edit->SetVáltozott(changed);
        }
        QCOMPARE(Grab(styled), Grab(plain));
        // Taller edits keep their frame under the border as well.
        plain.resize(320, 52);
        // The text, error, enabled and changed settings stay as they were; only the height
        // doubles, from 26 to 52.
        styled.resize(320, 52);
        QCOMPARE(Grab(styled), Grab(plain));
    }

    void FocusedEdit()
    {
        // A steady caret, so that both pictures have it.
        QApplication::setCursorFlashTime(0);
        // Answers true at all times, so the focused look does not hang on what the desktop
        // reports.
        SetApplicationActiveQuery([] { return true; });
        QWidget window;
        window.resize(400, 100);
        TtvEdit plain(&window);
        plain.setStyle(QApplication::style());
        TtvEdit styled(&window);
        // Same width and height, and only the place in the window differs, which a grab of the
        // edit itself does not show.
        plain.setGeometry(10, 10, 300, 26);
        styled.setGeometry(10, 50, 300, 26);
        plain.SetText(QStringLiteral("Anyja Neve"));
        styled.SetText(QStringLiteral("Anyja Neve"));
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard focus is given only in an active window, so the test waits for it before asking
        // for focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        plain.setFocus();
        QTRY_VERIFY(plain.hasFocus());
        // Taken before the focus moves on: one widget has it at a time, so the two focused
        // pictures cannot be made together.
        const QImage plainFocused = Grab(plain);
        styled.setFocus();
        QTRY_VERIFY(styled.hasFocus());
        QCOMPARE(Grab(styled), plainFocused);
    }
};

QTEST_MAIN(TestUPaintStyle)
#include "tst_UPaintStyle.moc"
