// SPDX-License-Identifier: MIT
// The widgets that stand in front of a window's drawing: text boxes, lists, buttons and picture
// boxes, each made from its description.
#pragma once

#include "window_model.h"

namespace gusset {

// Makes the widget of a focus-taking control as a child of `window`; nullptr for a painted kind.
QWidget* createWidget(const ControlDescription& c, Window& window);

// The window whose immediate repaint waits for the next pass of the event loop: a released
// button's look goes into the frame that shows what its click wrote.
extern QWidget* windowDeferringRepaint;

} // namespace gusset
