#pragma once

// The face of a model contract's wording: Times New Roman, 16 pixels high.

#include <QFont>

class QWidget;

namespace tv::contract::view {

QFont SZMFont();
// Gives Frame's own labels and memos the face; a memo shows no scroll bar, as it grows
// with its text or holds one line.
void ApplySZMFont(QWidget *Frame);

} // namespace tv::contract::view
