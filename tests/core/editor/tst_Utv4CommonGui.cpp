/*
 * Checks helpers for widgets that tell whether a font differs from the default, copy its
 * attributes, and shift the controls on a parent at or below a given line.
 */
#include "core/editor/Utv4CommonGui.h"

#include <QTest>
#include <QWidget>

using namespace tv;

class TestUtv4CommonGui final : public QObject
{
    Q_OBJECT

private slots:
    void defaultFontIsArial16BlackPlain()
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(16);
        QVERIFY(!IsNonDefaultFont(f));
        QVERIFY(IsNonDefaultFont(f, Qt::red));
        QFont bold = f;
        // Each variant changes one attribute of the default font, so the failing check shows which
        // attribute is not compared.
        bold.setBold(true);
        QVERIFY(IsNonDefaultFont(bold));
        QFont big = f;
        big.setPixelSize(18);
        QVERIFY(IsNonDefaultFont(big));
        QFont other = f;
        other.setFamily(QStringLiteral("DejaVu Sans"));
        QVERIFY(IsNonDefaultFont(other));
        QFont copy;
        CopyFontAttributes(bold, copy);
        QVERIFY(IsNonDefaultFont(copy));
        // Bold was the one difference, so clearing it must make the copy default again; this shows
        // that family and size were copied too.
        copy.setBold(false);
        QVERIFY(!IsNonDefaultFont(copy));
        QVERIFY(GetFontTextHeight(f) >= 16);
    }

    void shiftMovesOnlyTopAnchoredControlsAtOrBelowTheLine()
    {
        QWidget parent;
        auto *above = new QWidget(&parent);
        above->move(0, 10);
        auto *at = new QWidget(&parent);
        at->move(0, 50);
        auto *below = new QWidget(&parent);
        below->move(5, 80);
        auto *bottomOnly = new QWidget(&parent);
        bottomOnly->move(0, 90);
        SetAnchors(bottomOnly, akLeft | akBottom);
        auto *grandChild = new QWidget(below);
        grandChild->move(0, 60);
        // The line is 50 and the shift -20, so at goes from 50 to 30 and below from 80 to 60. The
        // grandChild stands at 60 within below, yet keeps its place because just the direct
        // children are moved.
        ShiftAnchoredControls(&parent, 50, -20);
        QCOMPARE(above->pos(), QPoint(0, 10));
        QCOMPARE(at->pos(), QPoint(0, 30));
        QCOMPARE(below->pos(), QPoint(5, 60));
        QCOMPARE(bottomOnly->pos(), QPoint(0, 90));
        QCOMPARE(grandChild->pos(), QPoint(0, 60));
        ShiftAnchoredControls(nullptr, 0, 10); // no parent: nothing
    }
};

QTEST_MAIN(TestUtv4CommonGui)
#include "tst_Utv4CommonGui.moc"
