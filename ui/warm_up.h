// SPDX-License-Identifier: MIT
// What the program prepares once its first window is on the screen, in the time the user takes
// to look at it: the program's icon, and what the first opening of each calculator window would
// otherwise do after the click (loading its fonts, shaping its texts, drawing its pictures).
#pragma once

class QWidget;

namespace gusset {

// Once `window` has painted its first frame, does the work in small pieces, one per pass of the
// event loop, each after the input that the pass brings; a click waits for one piece at most.
// Only the first call acts.
void warmUpAfterFirstFrame(QWidget* window);

// Whether pieces of the work remain.
bool warmingUp();

} // namespace gusset
