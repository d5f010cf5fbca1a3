// Text drawn from a kept layout must be QPainter::drawText's pixel for pixel, and its
// bounding rect drawText's, for every alignment, wrapping and clipping a caption uses;
// and a label must look as a QLabel of the same settings does.

#include "core/editor/ULaidText.h"
#include "core/editor/Utv4Label.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <functional>

using namespace tv;

namespace {

// A widget that paints one text in its paint event, as the controls do.
class TCanvas : public QWidget
{
public:
    // Must be set before the first grab: paintEvent calls it unchecked, and an empty std::function
    // throws.
    std::function<void(QPainter &)> Paint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        Paint(p);
    }
};

// Renders the widget through its paint event without showing it. The fixed format makes two
// pictures comparable pixel by pixel.
QImage Grab(QWidget &Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Sized in pixels, so the text is equally large whatever the screen's resolution.
QFont Font(const char *Family, int PixelSize, bool Bold = false)
{
    QFont font(QString::fromLatin1(Family));
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    return font;
}

} // namespace

class TestULaidText final : public QObject
{
    Q_OBJECT

private slots:
    void SameAsDrawText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QFont>("font");
        // Among the captions are outer spaces, a line feed, a tab, a carriage return, long
        // accented letters and a sentence too long for the narrow rectangles.
        const QStringList texts{
            QStringLiteral("Folytatás:"),
            QStringLiteral("A zálogjogosulti bizományos adatai:"),
            QStringLiteral("x"),
            QStringLiteral("  szóköz előtte és utána  "),
            QStringLiteral("két\nsor"),
            QStringLiteral("tab\tköz és\rkocsi"),
            QStringLiteral("ŐŰ őű 0123456789 év hó nap"),
            QStringLiteral("Egy hosszabb felirat, amely több sorba tördelődik, ha keskeny a hely."),
        };
        // Each entry is a flag set handed unchanged to both ways of drawing; 0 leaves the
        // alignment to drawText's own default.
        const QList<std::pair<const char *, int>> flags{
            {"left", Qt::AlignLeft | Qt::AlignVCenter},
            {"right", Qt::AlignRight | Qt::AlignVCenter},
            {"centre", Qt::AlignCenter | Qt::TextSingleLine},
            {"top", Qt::AlignLeft | Qt::AlignTop},
            {"no alignment", 0},
            {"wrapped", Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},
            {"wrapped bottom", Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap},
            {"wrapped unclipped", Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip},
            {"label", Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight},
            {"mnemonic", Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic},
        };
        // Most corners lie off the origin, so a forgotten offset shows. The 60 and 90 wide ones
        // force wrapping or cutting, the 16 and 17 high ones cut off wrapped lines.
        const QList<QRect> rects{QRect(2, 1, 200, 17), QRect(0, 0, 60, 16), QRect(5, 3, 300, 40),
                                 QRect(1, 0, 90, 70)};
        // The last font is sized in points, unlike the others, so its pixel size depends on the
        // device it is painted on.
        const QList<std::pair<const char *, QFont>> fonts{
            {"Arial 16", Font("Arial", 16)},
            {"Arial 13 bold", Font("Arial", 13, true)},
            {"Times 15", Font("Times New Roman", 15)},
            {"points", QFont(QStringLiteral("Arial"), 10)},
        };
        // Row names carry the text's index instead of the text, which may hold line breaks: 4
        // stands for the two-line one. 8 texts, 10 flag sets, 4 rectangles and 4 fonts give 1280
        // rows.
        int t = 0;
        for (const QString &text : texts) {
            for (const auto &[flagName, flag] : flags)
                for (const QRect &rect : rects)
                    for (const auto &[fontName, font] : fonts)
                        QTest::addRow("%d %s %dx%d %s", t, flagName, rect.width(), rect.height(), fontName)
                            << text << flag << rect << font;
            ++t;
        }
    }

    void SameAsDrawText()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QRect, rect);
        QFETCH(QFont, font);
        TCanvas canvas;
        // Holds the largest rectangles: 5 + 300 = 305 across and 70 down.
        canvas.resize(320, 80);
        QRect expectedBounds;
        QRect laidBounds;
        // The bounds are taken inside the paint event, with the same painter and font as the
        // drawing, because text metrics depend on the device.
        canvas.Paint = [&](QPainter &p) {
            p.setFont(font);
            expectedBounds = p.boundingRect(rect, flags, text);
            p.drawText(rect, flags, text);
        };
        const QImage expected = Grab(canvas);
        // Replaces the drawing but keeps the canvas, so the two pictures differ in nothing else.
        canvas.Paint = [&](QPainter &p) {
            p.setFont(font);
            laidBounds = LaidTextBoundingRect(p, rect, flags, text);
            DrawLaidText(p, rect, flags, text);
        };
        // Two grabs of the same text: the first may have to build the layout, the second can draw
        // from the kept one. Both must match, or a layout would be good for one use only.
        const QImage first = Grab(canvas);
        const QImage kept = Grab(canvas);
        QCOMPARE(laidBounds, expectedBounds);
        QVERIFY(first == expected);
        QVERIFY(kept == expected);
    }

    void NothingWithoutTextOrPen()
    {
        TCanvas canvas;
        canvas.resize(100, 30);
        // Paints nothing beyond the white ground, which gives the picture to compare with.
        canvas.Paint = [](QPainter &) {};
        const QImage blank = Grab(canvas);
        QRect bounds;
        canvas.Paint = [&](QPainter &p) {
            // An empty text still has a place: the corner of its rectangle, with no width or
            // height, so (3, 4, 50, 20) becomes (3, 4, 0, 0).
            bounds = LaidTextBoundingRect(p, QRect(3, 4, 50, 20), Qt::AlignLeft, QString());
            DrawLaidText(p, QRect(0, 0, 100, 30), Qt::AlignLeft, QString());
            // From here on there is text but no pen to draw it with, and the ground must stay
            // white.
            p.setPen(Qt::NoPen);
            DrawLaidText(p, QRect(0, 0, 100, 30), Qt::AlignLeft, QStringLiteral("Nem látszik"));
        };
        QVERIFY(Grab(canvas) == blank);
        QCOMPARE(bounds, QRect(3, 4, 0, 0));
    }

    // A label draws its text itself; it must look as Qt's own label does, in every state
    // a form puts it in.
    void LabelAsQLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QSize>("size");
        QTest::newRow("caption") << QStringLiteral("Cégjegyzékszám:") << int(Qt::AlignLeft | Qt::AlignVCenter)
                                 << false << true << QSize(150, 17);
        // A box narrower and lower than its caption, so that the clipping is compared as well.
        QTest::newRow("cut") << QStringLiteral("Szavazati jog terjedelme:") << int(Qt::AlignLeft | Qt::AlignVCenter)
                             << false << true << QSize(90, 14);
        QTest::newRow("right") << QStringLiteral("Ft") << int(Qt::AlignRight | Qt::AlignTop) << false << true
                               << QSize(40, 20);
        QTest::newRow("wrapped") << QStringLiteral("A nem természetes személy zálogjogosulti bizományos adatai:")
                                 << int(Qt::AlignLeft | Qt::AlignTop) << true << true << QSize(180, 60);
        QTest::newRow("two lines") << QStringLiteral("Első sor\nmásodik\tsor") << int(Qt::AlignHCenter | Qt::AlignVCenter)
                                   << false << true << QSize(160, 40);
        // A disabled label takes its colours from another group of the palette.
        QTest::newRow("disabled") << QStringLiteral("Törölve:") << int(Qt::AlignLeft | Qt::AlignVCenter) << false
                                  << false << QSize(80, 17);
        QTest::newRow("empty") << QString() << int(Qt::AlignLeft | Qt::AlignVCenter) << false << true << QSize(80, 17);
    }

    void LabelAsQLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(bool, wrap);
        QFETCH(bool, enabled);
        QFETCH(QSize, size);
        TtvLabel label;
        QLabel reference;
        // Font and palette come from the label under test, so a difference in the pictures can
        // come only from the drawing, not from the label's own defaults.
        reference.setFont(label.font());
        reference.setPalette(label.palette());
        // Keeps the reference from guessing at rich text.
        reference.setTextFormat(Qt::PlainText);
        // The cast gives both entries one type, which the braced list needs. Both labels then go
        // through the same calls in the same order.
        for (QLabel *l : {static_cast<QLabel *>(&label), &reference}) {
            l->setText(text);
            l->setAlignment(Qt::Alignment(alignment));
            l->setWordWrap(wrap);
            l->setEnabled(enabled);
            l->resize(size);
        }
        const QImage expected = Grab(reference);
        QVERIFY(Grab(label) == expected);
        // Painted again without a change, so that a text kept from the first paint is compared
        // too.
        QVERIFY(Grab(label) == expected);
    }
};

QTEST_MAIN(TestULaidText)
#include "tst_ULaidText.moc"
