// SPDX-License-Identifier: MIT
// What a description's properties become in Qt: the values that hold where a description sets
// none, the desktop scheme's colours, the faces and their substitutes, and the units.
#pragma once

#include "window_model.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QRectF>

#include <array>
#include <functional>
#include <span>
#include <string_view>

namespace gusset {

Colour backColorOf(const ControlDescription& c);
Colour foreColorOf(const ControlDescription& c);
Colour borderColorOf(const ControlDescription& c);
int borderStyleOf(const ControlDescription& c);
int backStyleOf(const ControlDescription& c);

Qt::Alignment horizontalAlignment(Alignment alignment);

QRectF twipsToPixelsF(int left, int top, int width, int height);
QRect controlRect(const ControlDescription& c);

// Text boxes, lists, buttons and picture boxes are widgets that take the focus; labels, images,
// lines and rectangles are painted.
bool takesFocus(ControlKind kind);
bool isPainted(ControlKind kind);

// A face that the windows name, and the installed faces that stand in for it where it is not
// installed, in the order Qt tries them.
struct FaceStandIns {
    std::string_view face;
    std::array<std::string_view, 2> standIns; // empty ones unused
};
std::span<const FaceStandIns> faceStandIns();

// Makes Qt use the stand-ins.
void installFontSubstitutions();

// Whether a palette is a dark one: its window colour darker than its window text.
bool isDarkPalette(const QPalette& palette);

// The scheme that a window's system colours come from, given the desktop's palette: the desktop's
// own where it is light; Qt's standard light palette where it is dark, since the windows pair
// fixed light colours (pale-yellow lists, green buttons, white fields) with the scheme's text.
QPalette schemePalette(const QPalette& desktop);

// `font` where `fits` takes it; otherwise the largest smaller pixel size that `fits` takes, down
// to half the size, or that half where none does. `fits` is last asked about the font returned.
QFont shrunkToFit(const QFont& font, const std::function<bool(const QFont&)>& fits);

// Whether one line of text shows whole in a line edit whose text line is `lineWidth` pixels
// wide, as QLineEdit decides it: its advance, rounded, and a pixel for the cursor.
bool fitsTextLine(const QFont& font, const QString& text, int lineWidth);

} // namespace gusset
