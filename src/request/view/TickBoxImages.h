#pragma once

// The tick boxes the request view's dialogs draw themselves: an empty box and a ticked one.

#include <QIcon>

namespace tv::request::view {

QIcon TickBoxImage(bool Ticked);

} // namespace tv::request::view
