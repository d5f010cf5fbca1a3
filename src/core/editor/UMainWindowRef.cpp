/*
 * Keeps one QPointer for the whole process, which Qt clears by itself when the window is
 * destroyed.
 */
#include "core/editor/UMainWindowRef.h"

#include <QPointer>
#include <QWidget>

namespace tv {

namespace {
QPointer<QWidget> &Ref()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

QWidget *MainWindow()
{
    return Ref().data();
}

void SetMainWindow(QWidget *Window)
{
    Ref() = Window;
}

} // namespace tv
