#pragma once

// The program's main window, for the views and dialogs that need a parent or the window
// they belong to; null before the window exists and after it went.

class QWidget;

namespace tv {

QWidget *MainWindow();
void SetMainWindow(QWidget *Window);

} // namespace tv
