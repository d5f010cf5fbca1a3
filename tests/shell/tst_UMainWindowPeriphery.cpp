/*
 * Drives the save reminder of the top info panel through its two callbacks: SaveReminderDue
 * supplies the state that decides whether a Refresh shows the panel, and OnSaveWarningClick runs
 * on a click. The window is shown first because isVisible() is true only while the ancestors are
 * visible too.
 */
#include "shell/UMainWindowPeriphery.h"

#include <QTest>
#include <QVBoxLayout>

using namespace tv::shell;

class TestInfoPanel : public QObject
{
    Q_OBJECT

private slots:
    void Reminder()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *panel = new TTopInfoPanel(&window);
        layout->addWidget(panel);
        layout->addStretch();
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // No request open.
        panel->Refresh();
        QVERIFY(!panel->isVisible());

        bool due = false;
        int clicks = 0;
        panel->SaveReminderDue = [&] { return due; };
        // Clearing due matters: after the click the panel must be hidden although the test calls
        // no further Refresh.
        panel->OnSaveWarningClick = [&] {
            ++clicks;
            due = false;
        };
        panel->Refresh();
        QVERIFY(!panel->isVisible());

        due = true;
        panel->Refresh();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->height(), 22);
        QCOMPARE(panel->text(), QStringLiteral("Javasolt a készülő dokumentum rendszeres mentése."));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 251, 211));
        QVERIFY(panel->font().bold());
        QCOMPARE(panel->cursor().shape(), Qt::ArrowCursor);

        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(!panel->isVisible());
    }
};

QTEST_MAIN(TestInfoPanel)
#include "tst_UMainWindowPeriphery.moc"
