/*
 * Paints short texts through TtvRTFPainter into an in-memory image and checks the outcome from two
 * sides: the pixels of that image and the character formats in the painter's own document. Draw
 * fills the image with gray first, so a pixel the painter leaves alone can't pass for its white
 * background. BoldFlags reads Document() after a Draw, so its answer belongs to the text drawn
 * last. Matching and height are tested without painting, through the static Matches and through
 * HeightNeeded with a list widget.
 */
#include "contract/view/Utv4RTFPainter.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTextBlock>
#include <QtTest>

using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// The bounding box of the pixels that differ from Background.
QRect InkBox(const QImage &Image, const QColor &Background)
{
    // The null rectangle is the neutral start: united with the first 1x1 pixel it becomes that
    // pixel. If no pixel differs, it is returned as it is and isValid() is false.
    QRect box;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixelColor(x, y) != Background)
                box |= QRect(x, y, 1, 1);
    return box;
}

int CountPixels(const QImage &Image, const QColor &Colour)
{
    // Only exact equality counts, so pixels blended at the smoothed edge of a glyph are left out.
    // Checks on the result should therefore use a lower bound or zero, not an exact area.
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            n += Image.pixelColor(x, y) == Colour;
    return n;
}

// Whether the characters [From, To) of the laid-out text are bold.
QList<bool> BoldFlags(const QTextDocument &Document)
{
    QList<bool> flags;
    for (QTextBlock b = Document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of characters with one format, so its flag is repeated for its
            // length to give one entry per character. "Kovács Anna" with the last word marked
            // gives seven false and four true.
            const QTextFragment f = it.fragment();
            for (int i = 0; i < f.length(); ++i)
                flags << (f.charFormat().fontWeight() >= QFont::Bold);
        }
    return flags;
}

QImage Draw(TtvRTFPainter &Painter, const QString &Text, const QString &Search, QSize Size)
{
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter p(&image);
    Painter.DrawTextToCanvasRect(p, Text, QRect(QPoint(0, 0), Size), Search);
    return image;
}

} // namespace

class TestUtv4RTFPainter final : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("found");
        QTest::newRow("case") << u"Anna Kiss"_s << u"anna"_s << u"0+4"_s;
        QTest::newRow("two") << u"Anna Annabella"_s << u"ANNA"_s << u"0+4 5+4"_s;
        // The search goes on behind the previous match: after 0+2 it resumes at 2, so the
        // overlapping match at 1 is not reported.
        QTest::newRow("after the previous") << u"aaaa"_s << u"aa"_s << u"0+2 2+2"_s;
        // Ignoring case must work for accented letters too. The second word starts at 6: five
        // letters and a space.
        QTest::newRow("accented") << u"ÁRPÁD árpád"_s << u"árpád"_s << u"0+5 6+5"_s;
        // An empty search text matches nothing, rather than matching at each position.
        QTest::newRow("empty") << u"Anna"_s << QString() << QString();
        QTest::newRow("none") << u"Anna"_s << u"Béla"_s << QString();
    }
    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, found);
        QStringList got;
        for (const auto &[start, length] : TtvRTFPainter::Matches(text, search))
            got << u"%1+%2"_s.arg(start).arg(length);
        // An empty result joins to an empty string, which is what the last two rows expect.
        QCOMPARE(got.join(u' '), found);
    }

    void marksEveryMatchBoldInTheFoundColours()
    {
        TtvRTFPainter painter;
        QFont font;
        // A size in pixels keeps the text height independent of the screen's resolution.
        font.setPixelSize(14);
        painter.SetFont(font);
        painter.SetBackgroundColor(Qt::white);
        painter.SetFoundTextColor(Qt::white);
        painter.SetFoundTextBackgroundColor(QColor(0, 0, 200));
        const QImage image = Draw(painter, u"Kovács Anna"_s, u"anna"_s, QSize(200, 24));
        QCOMPARE(BoldFlags(painter.Document()),
                 (QList<bool>{false, false, false, false, false, false, false, true, true, true, true}));
        // The found background lies right of the unmarked part only.
        QVERIFY(CountPixels(image, QColor(0, 0, 200)) > 20);
        // The text begins behind the 6 pixel side margin, so the advance of the unmarked part
        // leads to the match. The copied strip ends two pixels earlier to leave room for rounding.
        const int matchStart = 6 + QFontMetrics(font).horizontalAdvance(u"Kovács "_s);
        QCOMPARE(CountPixels(image.copy(0, 0, matchStart - 2, 24), QColor(0, 0, 200)), 0);

        // Nothing to mark: no bold, no found colour.
        const QImage plain = Draw(painter, u"Kovács Anna"_s, QString(), QSize(200, 24));
        // The same painter is used again, so this also shows that the marks of the previous
        // drawing are not carried over.
        QVERIFY(!BoldFlags(painter.Document()).contains(true));
        QCOMPARE(CountPixels(plain, QColor(0, 0, 200)), 0);
    }

    void heightIsTheContentPlusFour()
    {
        QListWidget list;
        QFont font;
        font.setPixelSize(11);
        list.setFont(font);
        list.resize(273, 69);
        TtvRTFPainter painter;
        painter.SetFont(font);
        QVERIFY(!painter.HeightMeasured());
        const int one = painter.HeightNeeded(&list, u"Anna"_s, QString());
        QVERIFY(painter.HeightMeasured());
        const QFontMetrics fm(font);
        // One line takes at least the font's height plus 4; the upper limit has one pixel more
        // than line spacing plus 4, for rounding up.
        QVERIFY2(one >= fm.height() + 4 && one <= fm.lineSpacing() + 5, qPrintable(QString::number(one)));
        // A name too long for one line takes whole lines more.
        const QString longName = QString(u"Hosszú Név "_s).repeated(12);
        const int more = painter.HeightNeeded(&list, longName, QString());
        // Without the fixed 4 pixels only the text height is left, which must be a whole multiple
        // of a single line's.
        QVERIFY(more - 4 >= 2 * (one - 4));
        QCOMPARE((more - 4) % (one - 4), 0);
    }

    void drawsCentredWithSideMargins()
    {
        TtvRTFPainter painter;
        QFont font;
        font.setPixelSize(12);
        painter.SetFont(font);
        painter.SetBackgroundColor(Qt::white);
        painter.SetTextColor(Qt::black);
        const QSize size(60, 40);
        const QImage image = Draw(painter, u"WWWWWWWWWWWWWWWWWWWW"_s, QString(), size);
        // The whole rectangle takes the background.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(59, 39), QColor(Qt::white));
        const QRect ink = InkBox(image, Qt::white);
        QVERIFY(ink.isValid());
        // Columns 0 to 5 and 54 to 59 must stay free of ink: six pixels on each side of the 60.
        QVERIFY2(ink.left() >= 6 && ink.right() <= size.width() - 7,
                 qPrintable(u"%1..%2"_s.arg(ink.left()).arg(ink.right())));
        const int middle = (ink.top() + ink.bottom()) / 2;
        // The middle of the ink may lie between 17 and 23 in the 40 pixel height, since the
        // letters do not fill their line evenly.
        QVERIFY2(qAbs(middle - size.height() / 2) <= 3, qPrintable(QString::number(middle)));
    }
};

QTEST_MAIN(TestUtv4RTFPainter)
#include "tst_Utv4RTFPainter.moc"
