/*
 * Checks when queued messages reach a window, with a fake clock in place of real time. A test
 * posts to TReceiver through a TDelayedPoster, moves FClock forward and looks at what the window
 * took or refused, so no test has to sleep through the delay. init() installs the clock before
 * each test, because FClock.Advance() is what makes the deliveries happen. One queue entry is
 * handled per 1000 ms, and a refused one stays queued for a later tick.
 */
#include "ShellFakes.h"

#include "shell/UDelayedPoster.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace tv::shell;

namespace {

// A window that records the messages it is sent and takes them only while active.
class TReceiver : public QWidget
{
public:
    bool OnlyWhileActive = true;
    QList<int> Accepted;
    int Refused = 0;
    std::function<void(int)> OnAccepted;

protected:
    bool event(QEvent *Event) override
    {
        // Events from QEvent::User upwards are cast unchecked to TShellMessage, so nothing else in
        // that range may be sent to this window. A refusal returns true as well, since the event
        // was handled; the sender learns of it from the message's Result.
        if (Event->type() < QEvent::User)
            return QWidget::event(Event);
        auto &message = static_cast<TShellMessage &>(*Event);
        if (OnlyWhileActive && !AcceptWhileActive(this, message)) {
            ++Refused;
            return true;
        }
        Accepted.append(message.Msg());
        if (OnAccepted)
            OnAccepted(message.Msg());
        return true;
    }
};

} // namespace

class TestDelayedPoster : public QObject
{
    Q_OBJECT

private slots:
    void init() { SetShellClock(&FClock); }
    void cleanup() { SetShellClock(nullptr); }

    void WaitsUntilEnabled()
    {
        TDelayedPoster poster;
        TReceiver window;
        window.OnlyWhileActive = false;
        poster.PostMessage(&window, WMShowDataProtectionNotice);
        // Time spent disabled does not count towards the delay: after these 5000 ms and
        // SetEnabled(true), 999 ms still deliver nothing and one more delivers the message.
        FClock.Advance(5000);
        QVERIFY(window.Accepted.isEmpty());
        poster.SetEnabled(true);
        FClock.Advance(999);
        QVERIFY(window.Accepted.isEmpty());
        FClock.Advance(1);
        QCOMPARE(window.Accepted, QList<int>{WMShowDataProtectionNotice});
        QCOMPARE(poster.Count(), 0);
    }

    void OneEntryATickInOrder()
    {
        TDelayedPoster poster;
        poster.SetEnabled(true);
        TReceiver window;
        window.OnlyWhileActive = false;
        poster.PostMessage(&window, WMUpdateReady);
        poster.PostMessage(&window, WMShowDataProtectionNotice);
        FClock.Advance(1000);
        QCOMPARE(window.Accepted, QList<int>{WMUpdateReady});
        FClock.Advance(1000);
        QCOMPARE(window.Accepted, (QList<int>{WMUpdateReady, WMShowDataProtectionNotice}));
    }

    void DeadReceiverIsDropped()
    {
        TDelayedPoster poster;
        poster.SetEnabled(true);
        auto *gone = new TReceiver;
        TReceiver window;
        window.OnlyWhileActive = false;
        poster.PostMessage(gone, WMUpdateReady);
        poster.PostMessage(&window, WMShowDataProtectionNotice);
        // Destroyed while its entry is still queued. That entry uses up the first tick, so Count()
        // falls from 2 to 1 and the live window is served at 2000 ms.
        delete gone;
        FClock.Advance(1000);
        QCOMPARE(poster.Count(), 1);
        QVERIFY(window.Accepted.isEmpty());
        FClock.Advance(1000);
        QCOMPARE(window.Accepted, QList<int>{WMShowDataProtectionNotice});
    }

    void RefusedWhileADialogIsOpen()
    {
        TDelayedPoster poster;
        poster.SetEnabled(true);
        TReceiver window;
        window.show();
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QDialog dialog(&window);
        int refusedWhileOpen = 0;
        // exec() blocks, so the checks run from a timer inside the dialog's event loop. A failing
        // QTRY_COMPARE returns from the lambda alone; refusedWhileOpen then stays 0 and the
        // comparison after exec() fails.
        QTimer::singleShot(0, &dialog, [&] {
            // Whatever is checked here, the dialog closes.
            const auto close = qScopeGuard([&] { dialog.reject(); });
            dialog.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            poster.PostMessage(&window, WMUpdateReady);
            // A welcome message sent directly while the dialog is up is skipped.
            TShellMessage welcome(WMShowFirstRunAbout);
            QCoreApplication::sendEvent(&window, &welcome);
            QCOMPARE(welcome.Result, MessageNotAccepted);
            FClock.Advance(3000);
            refusedWhileOpen = window.Refused;
        });
        dialog.exec();
        // One refusal of the message sent directly, plus three of the posted one at 1000, 2000 and
        // 3000 ms.
        QCOMPARE(refusedWhileOpen, 4);
        QVERIFY(window.Accepted.isEmpty());
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        FClock.Advance(1000);
        QCOMPARE(window.Accepted, QList<int>{WMUpdateReady});
        QCOMPARE(poster.Count(), 0);
    }

    void PostedDuringASendWaits()
    {
        TDelayedPoster poster;
        poster.SetEnabled(true);
        TReceiver window;
        window.OnlyWhileActive = false;
        // Posts from inside a delivery. The new entry must not go out in the same tick: at 1000 ms
        // one message has arrived, at 2000 ms both.
        window.OnAccepted = [&](int Msg) {
            if (Msg == WMUpdateReady) {
                poster.PostMessage(&window, WMShowDataProtectionNotice);
            }
        };
        poster.PostMessage(&window, WMUpdateReady);
        FClock.Advance(1000);
        QCOMPARE(window.Accepted, QList<int>{WMUpdateReady});
        FClock.Advance(1000);
        QCOMPARE(window.Accepted, (QList<int>{WMUpdateReady, WMShowDataProtectionNotice}));
    }

private:
    tv::test::TFakeClock FClock;
};

QTEST_MAIN(TestDelayedPoster)
#include "tst_UDelayedPoster.moc"
