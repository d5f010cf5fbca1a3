/*
 * Gives tests their surroundings: fixture paths, file bytes, a home folder of their own, and
 * windows and key events for widgets. The functions keep no state of their own, but
 * UseTemporaryHome changes the environment of the whole process.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace tv::test {

QString DataPath(const QString &relative)
{
    return qEnvironmentVariable("TV_TEST_DATA") + QLatin1Char('/') + relative;
}

void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // The key code is 0, so a widget has only the text to go by. sendEvent delivers at once,
        // which is why the events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

bool UseTemporaryHome(const QTemporaryDir &home)
{
    if (!home.isValid())
        return false;
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    // Asks Qt where the data would really go, so the result is true only if the change took
    // effect.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(home.path());
}

QByteArray ReadFile(const QString &name)
{
    QFile f(name);
    // An empty file and an unreadable one give the same result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ShowActiveWindow(QWidget &Window)
{
    Window.resize(600, 200);
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

} // namespace tv::test
