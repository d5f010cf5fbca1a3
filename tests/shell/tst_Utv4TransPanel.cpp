/*
 * Tests printing a panel through its PrintTo into a QPicture or a white QImage. One test compares
 * the recorded size of a hidden and a shown panel, and another finds the box of non-white pixels
 * and holds it against the child label's rectangle moved by the print offset. The last reads the
 * flags that keep the panel's background unpainted.
 */
#include "shell/Utv4TransPanel.h"

#include "core/editor/Utv4Label.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>
#include <QToolBar>

using namespace tv;
using namespace tv::shell;

namespace {

// The box around everything drawn, or an empty one.
QRect Inked(const QImage &Page)
{
    // A null QRect united with a pixel's rectangle gives that rectangle, so the first hit starts
    // the box. Pixels (3,4) and (7,6) give x 3 to 7 and y 4 to 6.
    QRect box;
    for (int y = 0; y < Page.height(); ++y)
        for (int x = 0; x < Page.width(); ++x)
            if (Page.pixelColor(x, y) != Qt::white)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestTransPanel : public QObject
{
    Q_OBJECT

private slots:
    void HiddenPrintsNothing()
    {
        TtvTransPanel panel;
        auto *label = new TtvLabel(&panel);
        label->setText(QStringLiteral("XXXX"));
        label->setGeometry(5, 5, 60, 20);
        panel.hide();
        QPicture picture;
        {
            QPainter p(&picture);
            panel.PrintTo(&p, 10, 10);
        }
        // A painter opened and closed without drawing gives the size of an empty recording, the
        // baseline for both comparisons.
        QPicture nothing;
        {
            QPainter p(&nothing);
        }
        QCOMPARE(picture.size(), nothing.size());
        // The same panel shown does draw.
        panel.show();
        QPicture shown;
        {
            QPainter p(&shown);
            panel.PrintTo(&p, 10, 10);
        }
        QVERIFY(shown.size() > nothing.size());
    }

    void ChildrenAtTheirPlace_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("origin") << QPoint(0, 0);
        QTest::newRow("moved") << QPoint(40, 25);
    }
    void ChildrenAtTheirPlace()
    {
        QFETCH(QPoint, at);
        QToolBar bar;
        auto *panel = new TtvTransPanel(&bar);
        panel->setGeometry(0, 0, 120, 40);
        auto *label = new TtvLabel(panel);
        label->setText(QStringLiteral("XXXX"));
        label->setGeometry(30, 10, 60, 20);
        // Showing the bar also shows the panel and its label, which matters because a hidden panel
        // prints nothing.
        bar.show();
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            panel->PrintTo(&p, at.x(), at.y());
        }
        const QRect ink = Inked(page);
        // Checked first, so that drawing nothing fails apart from drawing in the wrong place.
        QVERIFY(!ink.isEmpty());
        // For the offset (40,25) the label's corner lands at (70,35), so ink must lie within x 70
        // to 129 and y 35 to 54.
        QVERIFY2(QRect(at + QPoint(30, 10), QSize(60, 20)).contains(ink), qPrintable(QStringLiteral("%1,%2").arg(ink.x()).arg(ink.y())));
    }

    void FillsNoBackground()
    {
        TtvTransPanel panel;
        QVERIFY(!panel.autoFillBackground());
        QVERIFY(panel.testAttribute(Qt::WA_NoSystemBackground));
    }
};

QTEST_MAIN(TestTransPanel)
#include "tst_Utv4TransPanel.moc"
