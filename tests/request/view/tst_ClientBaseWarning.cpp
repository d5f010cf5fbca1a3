/*
 * Checks the start-up notice window: its texts, sizes and version labels, the coloured frame, and
 * how it behaves when run modally. The program version is replaced for the whole run, so the
 * version labels do not depend on the build. Each test builds its own form, and only the modal and
 * screenshot tests show it.
 */
#include "request/view/ClientBaseWarning.h"

#include "core/model/VerString.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace tv;
using namespace Qt::Literals::StringLiterals;

class TestClientBaseWarning final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetProgramFileVersionForTests(u"4.26.3.1"_s); }
    void cleanupTestCase() { SetProgramFileVersionForTests({}); }

    void noticeShowsTheTextsAndTheVersion()
    {
        TfrmClientBaseWarning form;
        QCOMPARE(form.size(), QSize(622, 375));
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(form.Label1->text(), u"Tájékoztatás"_s);
        QVERIFY(form.Label2->text().endsWith(u"a Tarvellón keresztül lehessen megtekinteni."_s));
        QVERIFY(form.Label3->text().endsWith(u"a kimentett állományok védelme a Felhasználóra hárul."_s));
        QCOMPARE(form.Label4->text(), u"Tarvello 4.26"_s);
        QCOMPARE(form.Label5->text(), u"Tarvello 4.26"_s);
        QCOMPARE(form.CheckBox1->text(), u"Ez az üzenet minden induláskor jelenjen meg"_s);
        QVERIFY(form.CheckBox1->isChecked());
        QCOMPARE(form.Image1->size(), QSize(620, 75));
        QCOMPARE(form.Image3->height(), 50);
        QCOMPARE(form.Image2->cursor().shape(), Qt::PointingHandCursor);
    }

    void theFrameIsDrawnInItsColour()
    {
        TfrmClientBaseWarning form;
        // grab() renders the form without showing it. The form is 622 by 375, so x = 0, x = 621
        // and y = 374 are its outermost pixels, and y = 372 already lies inside the frame.
        const QImage picture = form.grab().toImage();
        QCOMPARE(QColor(picture.pixel(0, 200)), QColor(155, 27, 21));
        QCOMPARE(QColor(picture.pixel(621, 200)), QColor(155, 27, 21));
        QCOMPARE(QColor(picture.pixel(300, 374)), QColor(155, 27, 21));
        QCOMPARE(QColor(picture.pixel(300, 372)), QColor(Qt::white));
    }

    void theClosePictureClosesTheModalRunAndTheBoxCanBeUnticked()
    {
        QWidget main;
        main.setGeometry(100, 100, 1000, 800);
        main.show();
        TfrmClientBaseWarning form(&main);
        bool clicked = false;
        // exec() blocks, so the clicks are queued beforehand and run inside its event loop. The
        // click on Image2 is what ends that loop.
        QTimer::singleShot(0, &form, [&] {
            // The point near the left edge hits the tick box itself.
            QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(8, form.CheckBox1->height() / 2));
            QCOMPARE(form.geometry().center(), main.frameGeometry().center());
            QTest::mouseClick(form.Image2, Qt::LeftButton);
            // Set last, so it shows that the clicks and the position check were all reached.
            clicked = true;
        });
        form.exec();
        QVERIFY(clicked);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.CheckBox1->isChecked());
    }

    // A picture to look at: TV_SCREENSHOT_DIR=<folder>, run under a real display.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        // Without the variable the test is skipped, not failed. The folder must exist already, as
        // saving does not create it.
        if (folder.isEmpty())
            QSKIP("no screenshot folder");
        TfrmClientBaseWarning form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.grab().save(folder + u"/clientbasewarning.png"_s));
    }
};

QTEST_MAIN(TestClientBaseWarning)
#include "tst_ClientBaseWarning.moc"
