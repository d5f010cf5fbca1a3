/*
 * Checks the message routines against the real box on screen. A routine returns only when its box
 * is closed, so boxes() first arms AnswerNextBox, whose timer fires inside the box's own event
 * loop, copies what the box shows into a TBoxSeen and closes it with a key or a click. The table
 * in boxes_data() picks the routine by number and gives the icon, buttons, default button and
 * result to expect. The routines take just the text, so the service they use is registered before
 * the first row and taken away after the last.
 */
#include "core/editor/QtMessageService.h"

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tv;

namespace {

enum TPress { pressDefault, pressEscape, pressNo };

struct TBoxSeen
{
    // Stays false when no box was answered, which tells that case from a box that showed nothing.
    bool Shown = false;
    QString Title, Text;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    bool Modal = false;
};

// Waits for the box, notes what it shows and answers it as a user would.
void AnswerNextBox(TPress press, TBoxSeen &seen)
{
    // On the heap, because this function returns before the box opens; the timer deletes itself
    // after its answer.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // The lambda keeps a reference to seen, so the caller's struct must live until the box is
    // answered.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, press, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box is not up yet: the next tick, 10 ms later, looks again.
        if (!box || !box->isVisible())
            return;
        // Stopped before the press, so one call answers one box.
        timer->stop();
        timer->deleteLater();
        seen.Shown = true;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Format = box->textFormat();
        seen.Icon = box->icon();
        seen.Buttons = box->standardButtons();
        seen.Default = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen.Modal = box->windowModality() == Qt::ApplicationModal;
        // Return presses whichever button is the default, so the result also proves the default.
        // No is clicked directly, as Yes is the default in the row that needs it.
        switch (press) {
        case pressDefault: QTest::keyClick(box, Qt::Key_Return); break;
        case pressEscape: QTest::keyClick(box, Qt::Key_Escape); break;
        case pressNo: box->button(QMessageBox::No)->click(); break;
        }
    });
    timer->start();
}

} // namespace

class TestQtMessageService final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetMessageService(&FService); }
    void cleanupTestCase() { SetMessageService(nullptr); }

    void boxes_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("result");
        // Plain ints, so that the button sets can be or-ed and stored in int columns.
        const int Y = QMessageBox::Yes, N = QMessageBox::No, O = QMessageBox::Ok, C = QMessageBox::Cancel;
        QTest::newRow("ShowError") << 0 << int(pressDefault) << int(QMessageBox::Critical) << O << O << int(idOK);
        QTest::newRow("AskErrorYesNo") << 1 << int(pressDefault) << int(QMessageBox::Critical) << (Y | N) << N << int(idNo);
        QTest::newRow("AskQuestionYesNo") << 2 << int(pressDefault) << int(QMessageBox::Question) << (Y | N) << Y
                                          << int(idYes);
        QTest::newRow("AskQuestionYesNoDefNo")
            << 3 << int(pressDefault) << int(QMessageBox::Question) << (Y | N) << N << int(idNo);
        QTest::newRow("ShowInformation") << 4 << int(pressDefault) << int(QMessageBox::Information) << O << O << int(idOK);
        QTest::newRow("ShowWarning") << 5 << int(pressDefault) << int(QMessageBox::Warning) << O << O << int(idOK);
        QTest::newRow("AskWarningYesNo") << 6 << int(pressDefault) << int(QMessageBox::Warning) << (Y | N) << N
                                         << int(idNo);
        QTest::newRow("AskWarningOKCancel") << 7 << int(pressDefault) << int(QMessageBox::Warning) << (O | C) << O
                                            << int(idOK);
        QTest::newRow("AskWarningYesNoCancel")
            << 8 << int(pressDefault) << int(QMessageBox::Warning) << (Y | N | C) << Y << int(idYes);
        QTest::newRow("YesNoCancel, No pressed")
            << 8 << int(pressNo) << int(QMessageBox::Warning) << (Y | N | C) << Y << int(idNo);
        // With a Cancel button Escape means Cancel; in the next row, with just Yes and No, it
        // means No.
        QTest::newRow("YesNoCancel, Escape") << 8 << int(pressEscape) << int(QMessageBox::Warning) << (Y | N | C) << Y
                                             << int(idCancel);
        QTest::newRow("YesNo, Escape") << 2 << int(pressEscape) << int(QMessageBox::Question) << (Y | N) << Y << int(idNo);
    }

    void boxes()
    {
        QFETCH(int, routine);
        QFETCH(int, press);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, result);
        // The text carries a CR LF, markup and a format sign: the box must show a single LF and
        // leave the tags and %s as typed.
        const QString text = QStringLiteral("Első sor\r\n<b>%s</b> második");
        // The order must follow the routine numbers in boxes_data(), 0 to 8. Routines without an
        // answer return idOK here, so that one comparison serves them all.
        const std::function<int()> routines[] = {
            [&] { ShowError(text); return int(idOK); },
            [&] { return AskErrorYesNo(text); },
            [&] { return AskQuestionYesNo(text); },
            [&] { return AskQuestionYesNoDefNo(text); },
            [&] { ShowInformation(text); return int(idOK); },
            [&] { ShowWarning(text); return int(idOK); },
            [&] { return AskWarningYesNo(text); },
            [&] { return AskWarningOKCancel(text); },
            [&] { return AskWarningYesNoCancel(text); },
        };
        TBoxSeen seen;
        // Must come before the call, which blocks until somebody answers.
        AnswerNextBox(TPress(press), seen);
        QCOMPARE(routines[routine](), result);
        QVERIFY(seen.Shown);
        QCOMPARE(seen.Title, QStringLiteral("Tarvello"));
        QCOMPARE(seen.Text, QStringLiteral("Első sor\n<b>%s</b> második"));
        QCOMPARE(seen.Format, Qt::PlainText);
        QVERIFY(seen.Modal);
        QCOMPARE(int(seen.Icon), icon);
        QCOMPARE(int(seen.Buttons), buttons);
        QCOMPARE(int(seen.Default), defaultButton);
    }

private:
    TQtMessageService FService;
};

QTEST_MAIN(TestQtMessageService)
#include "tst_QtMessageService.moc"
