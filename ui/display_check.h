// SPDX-License-Identifier: MIT
// Whether the windows have a display to open on, asked before Qt is started, so that a missing
// display gives one plain line instead of Qt's abort.
#pragma once

#include <optional>
#include <string>

namespace gusset {

// Why no display can take the windows, as a phrase ("no display is set (neither DISPLAY nor
// WAYLAND_DISPLAY)", "the X display ':7' does not answer"); nullopt when the Wayland socket or
// the X server named by the environment accepts a connection, and when QT_QPA_PLATFORM names
// the platform itself.
std::optional<std::string> displayProblem();

} // namespace gusset
