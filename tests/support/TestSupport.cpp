#include "TestSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tv::test {

QString DataPath(const QString &relative)
{
    return qEnvironmentVariable("TV_TEST_DATA") + QLatin1Char('/') + relative;
}

void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace tv::test
