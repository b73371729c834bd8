// SPDX-License-Identifier: MIT
// The program's four windows.
#pragma once

#include "window_model.h"

namespace gusset {

extern const WindowDescription Form_main;     // the launcher
extern const WindowDescription Form_BADBAND;  // gusset on a column face at the column foot
extern const WindowDescription Form_BADBAND2; // gusset in a beam-column corner
extern const WindowDescription Form_BADBAND3; // middle gusset where two braces cross

} // namespace gusset
