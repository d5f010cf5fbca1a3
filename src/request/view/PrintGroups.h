#pragma once

// The groups of the print dialog's list, in order. Apart from the dialog's header,
// which moc reads and whose parser takes no accented enumerators.

namespace tv::request::view {

enum TPrintGroup : int { grAdatlap = 0, grÁltalános = 1, grCégforma = 2, grNévfoglalás = 3 };

} // namespace tv::request::view
