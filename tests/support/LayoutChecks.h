#pragma once

// Checks of a laid-out request paper that hold whatever font draws it: what a picture
// would show wrong, found without looking at the picture.

#include <QStringList>

class QWidget;

namespace tv {
class TtvPaper;
}

namespace tv::test {

// Captions that do not fit their place: a label's text wider than the label (a label
// that wraps: taller), a tick box's or radio button's caption wider than its label area.
// A pixel is granted for the glyphs' side bearings. Only what is shown below Root counts.
// One line each: object name, text, what it needs and what it has.
QStringList ClippedCaptions(QWidget *Root);
// Input controls of one parent that overlap each other: edits, memos, combo boxes, tick
// boxes and radio buttons (labels and frame lines may lie on other things).
QStringList OverlappingControls(QWidget *Root);
// The bands the paper shows in its view: no two overlap, and each frame stands where its
// reference puts it, as large as the reference says.
QStringList MisplacedFrames(TtvPaper *Paper);
// All three on the paper: fails the running test with every fault found.
void CheckPaper(TtvPaper *Paper);

} // namespace tv::test
