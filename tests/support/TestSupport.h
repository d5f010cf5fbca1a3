#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;
class QWidget;

namespace tv::test {

// Path of a fixture under tests/data.
QString DataPath(const QString &relative);
// Types text into a widget with key events carrying the text; QTest::keyClicks
// cannot send accented lower-case letters.
void TypeText(QWidget *widget, const QString &text);
// Points $HOME at the folder and turns on the test mode of QStandardPaths, so the data
// folders of the program land under the folder instead of the user's own; false when
// the folder is not valid. Call before anything asks for a data folder.
bool UseTemporaryHome(const QTemporaryDir &home);
// The bytes of a file; empty when it cannot be read.
QByteArray ReadFile(const QString &name);
// Shows Window (600 x 200) and waits until it is the active window.
bool ShowActiveWindow(QWidget &Window);

} // namespace tv::test
