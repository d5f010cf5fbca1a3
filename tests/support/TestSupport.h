#pragma once

#include <QString>

class QWidget;

namespace tv::test {

// Path of a fixture under tests/data.
QString DataPath(const QString &relative);
// Types text into a widget with key events carrying the text; QTest::keyClicks
// cannot send accented lower-case letters.
void TypeText(QWidget *widget, const QString &text);

} // namespace tv::test
