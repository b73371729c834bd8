// SPDX-License-Identifier: MIT
// What the calculator windows' handlers do alike: the angle field, the section list and the
// writing of the result fields.
#pragma once

#include "sizing.h"
#include "window_model.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace gusset {

// Load: puts DefaultAngleText into the angle field and lets the next edit clear the message.
void loadAngleField(Window& window);

// Reads the angle field. Text that is not a number changes nothing but shows a short message
// beside the field, which takes the focus with its text selected; the result is then nullopt.
std::optional<AngleBand> readAngleField(Window& window);

// The selected entry of List1, NoSection while nothing is selected.
BracingSection selectedSection(const Window& window);

struct ResultText {
    const char16_t* field; // the result field's name
    std::string text;      // UTF-8
};

// Replaces each field's whole text, in the order given.
void writeResults(Window& window, std::initializer_list<ResultText> results);

// The message shown beside the angle field, nullptr while none shows.
QWidget* angleMessage(const Window& window);

} // namespace gusset
