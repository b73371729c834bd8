// SPDX-License-Identifier: MIT
// What the windows' descriptions have in common: the fixed colours and faces, the controls that
// stand beside every calculator's drawing, each in its own place, and the geometry of the section
// sketches drawn on a member's axis.
#pragma once

#include "calculator.h"
#include "texts.h"
#include "version.h"
#include "window_model.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace gusset {

inline constexpr Colour Black = 0x00000000;
inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour Grey = 0x00808080;
inline constexpr Colour LightGrey = 0x00E0E0E0;
inline constexpr Colour Red = 0x000000FF;
inline constexpr Colour DarkerRed = 0x000000C0;
inline constexpr Colour DarkRed = 0x00000080;
inline constexpr Colour NearBlackRed = 0x00000017;
inline constexpr Colour LightRed = 0x008080FF;
inline constexpr Colour Orange = 0x000080FF;
inline constexpr Colour Brown = 0x00004080;
inline constexpr Colour Yellow = 0x0000FFFF;
inline constexpr Colour LightYellow = 0x0080FFFF;
inline constexpr Colour PaleYellow = 0x00C0FFFF;
inline constexpr Colour Green = 0x0000FF00;
inline constexpr Colour Cyan = 0x00FFFF00;
inline constexpr Colour DarkTeal = 0x00404000;
inline constexpr Colour VeryDarkBlue = 0x00400000;

constexpr FontDescription mehr(float points) {
    return {.face = "B Mehr", .points = points, .bold = true};
}
constexpr FontDescription arialUnicode(float points) {
    return {.face = "@Arial Unicode MS", .points = points, .bold = true};
}

inline constexpr std::string_view RunToolTip = texts::RunToolTip;
inline constexpr std::string_view ListHeadingText = texts::ListHeading;
inline constexpr std::string_view SectionListName = ListHeadingText.substr(2);
inline constexpr std::string_view AngleFieldName = texts::AngleField;
inline constexpr std::string_view AnglePromptText = texts::AnglePrompt;

// How a result field differs from the usual centred text on the panel's grey.
struct ResultLook {
    float points = 9.75f;
    Alignment alignment = Alignment::Centre;
    std::optional<Colour> backColor = ScrollBarColour;
    std::optional<Colour> foreColor = std::nullopt;
};

// A borderless result field standing on the drawing.
constexpr ControlDescription resultField(std::string_view name, int left, int top, int width,
                                         int height, std::string_view accessibleName, int tabIndex,
                                         ResultLook look = {}) {
    return {.kind = ControlKind::TextBox,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .accessibleName = accessibleName,
            .font = arialUnicode(look.points),
            .backColor = look.backColor,
            .foreColor = look.foreColor,
            .borderStyle = 0,
            .alignment = look.alignment,
            .tabIndex = tabIndex};
}

// The sunken field where the angle is typed, Text1.
constexpr ControlDescription angleField(int left, int top, int tabIndex) {
    return {.kind = ControlKind::TextBox,
            .name = "Text1",
            .left = left,
            .top = top,
            .width = 735,
            .height = 465,
            .accessibleName = AngleFieldName,
            .font = arialUnicode(11.25f),
            .backColor = LightGrey,
            .foreColor = NearBlackRed,
            .borderStyle = 1,
            .alignment = Alignment::Centre,
            .tabIndex = tabIndex};
}

// The prompt beside the angle field, Label1(0).
constexpr ControlDescription anglePrompt(int left, int top, float points, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = "Label1",
            .index = 0,
            .left = left,
            .top = top,
            .width = 5535,
            .height = 465,
            .caption = AnglePromptText,
            .font = mehr(points),
            .backColor = Black,
            .foreColor = White,
            .borderStyle = 1,
            .alignment = Alignment::Centre,
            .tabIndex = tabIndex};
}

// The letter a beside the angle's arc in the drawing, Label4(13).
constexpr ControlDescription angleLetter(int left, int top, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = "Label4",
            .index = 13,
            .left = left,
            .top = top,
            .width = 255,
            .height = 375,
            .caption = "a",
            .font = arialUnicode(12.0f),
            .backStyle = 0,
            .alignment = Alignment::Right,
            .tabIndex = tabIndex};
}

// The window's title in white on black, Label1(5).
constexpr ControlDescription titleLabel(std::string_view caption, int left, int top, int width,
                                        int height, float points, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = "Label1",
            .index = 5,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .font = mehr(points),
            .backColor = Black,
            .foreColor = White,
            .backStyle = 1,
            .alignment = Alignment::Centre,
            .tabIndex = tabIndex};
}

// The program's logo at its natural size.
constexpr ControlDescription logoImage(std::string_view name, int left, int top) {
    return {.kind = ControlKind::Image,
            .name = name,
            .left = left,
            .top = top,
            .width = 1515,
            .height = 1500,
            .borderStyle = 0,
            .picture = ":/logo.svg"};
}

// The web address under the logo, Label1(4).
constexpr ControlDescription webAddressLabel(int left, int top, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = "Label1",
            .index = 4,
            .left = left,
            .top = top,
            .width = 2295,
            .height = 375,
            .caption = WebAddressText,
            .font = FontDescription{.face = "Arial", .points = 14.25f},
            .foreColor = White,
            .backStyle = 0,
            .tabIndex = tabIndex};
}

// The credit line under the web address, Label1(1).
constexpr ControlDescription creditLabel(int left, int top, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = "Label1",
            .index = 1,
            .left = left,
            .top = top,
            .width = 3135,
            .height = 375,
            .caption = CreditText,
            .font = FontDescription{.face = "Arial Narrow", .points = 9.75f, .bold = true},
            .foreColor = Yellow,
            .backStyle = 0,
            .tabIndex = tabIndex};
}

// An empty picture with a border, Image3, framing the list or the launcher's buttons.
constexpr ControlDescription frameImage(int left, int top, int width, int height) {
    return {.kind = ControlKind::Image,
            .name = "Image3",
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .borderStyle = 1};
}

// The heading over the section list, Label1(2).
constexpr ControlDescription listHeading(int left, int top, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = "Label1",
            .index = 2,
            .left = left,
            .top = top,
            .width = 3135,
            .height = 495,
            .caption = ListHeadingText,
            .font = mehr(12.0f),
            .backColor = Black,
            .foreColor = White,
            .alignment = Alignment::Centre,
            .tabIndex = tabIndex};
}

// The list of bracing sections, List1.
constexpr ControlDescription sectionList(int left, int top, int tabIndex) {
    return {.kind = ControlKind::ListBox,
            .name = "List1",
            .left = left,
            .top = top,
            .width = 3135,
            .height = 2760,
            .accessibleName = SectionListName,
            .font = arialUnicode(11.25f),
            .backColor = PaleYellow,
            .list = BracingSectionList,
            .tabIndex = tabIndex};
}

// The green button under the list that runs the calculation.
constexpr ControlDescription runButton(std::string_view name, std::string_view caption, int left,
                                       int top, int tabIndex, Handler click) {
    return {.kind = ControlKind::CommandButton,
            .name = name,
            .left = left,
            .top = top,
            .width = 3375,
            .height = 540,
            .caption = caption,
            .toolTipText = RunToolTip,
            .font = mehr(11.25f),
            .backColor = Green,
            .style = 1,
            .tabIndex = tabIndex,
            .click = click};
}

// The red square where the plate-thickness leader starts, Shape2.
constexpr ControlDescription leaderMarker(int left, int top) {
    return {.kind = ControlKind::Shape,
            .name = "Shape2",
            .left = left,
            .top = top,
            .width = 135,
            .height = 135,
            .backColor = Red,
            .borderColor = MenuColour,
            .backStyle = 1};
}

// The empty label Label4(0), taking a place in the tab order.
constexpr ControlDescription emptyLabel(int left, int top, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = "Label4",
            .index = 0,
            .left = left,
            .top = top,
            .width = 255,
            .height = 375,
            .backStyle = 0,
            .tabIndex = tabIndex};
}

// The filled panel under a drawing, Shape1, with its 9-pixel border.
constexpr ControlDescription drawingPanel(int left, int top, int width, int height, Colour back,
                                          Colour border) {
    return {.kind = ControlKind::Shape,
            .name = "Shape1",
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .backColor = back,
            .borderColor = border,
            .borderWidth = 9,
            .backStyle = 1};
}

// Several tables of controls as one, in the order given: the front-to-back list of a window.
template <std::size_t... N> constexpr auto join(const std::array<ControlDescription, N>&... parts) {
    std::array<ControlDescription, (N + ...)> all{};
    auto out = all.begin();
    ((out = std::copy(parts.begin(), parts.end(), out)), ...);
    return all;
}

// A point of the drawing, in twips.
struct Point {
    int x = 0, y = 0;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

// Rounds half away from zero: computed points of the drawing land on whole twips.
constexpr int nearestTwip(double t) {
    return int(t < 0 ? t - 0.5 : t + 0.5);
}

// A point of a section sketch in the member's own frame, in twips from the sketch's centre on the
// member's axis: `along` the axis towards its upper right end, `across` it towards the lower right.
struct Local {
    double along = 0, across = 0;
};

// Revolves a sketch's point onto the drawing, the member's axis rising at 45 degrees.
constexpr Point onMemberAxis(Point centre, Local p) {
    constexpr double HalfRoot2 = 0.70710678118654752440;
    return {nearestTwip(centre.x + (p.along + p.across) * HalfRoot2),
            nearestTwip(centre.y + (p.across - p.along) * HalfRoot2)};
}

template <std::size_t N>
constexpr std::array<Point, N> onMemberAxis(Point centre, const std::array<Local, N>& points) {
    std::array<Point, N> revolved{};
    for (std::size_t i = 0; i < N; ++i)
        revolved[i] = onMemberAxis(centre, points[i]);
    return revolved;
}

// One edge of a section sketch, drawn as one line.
struct Edge {
    Point from, to;
};

// A closed outline's edges: from each vertex to the next, the last back to the first.
template <std::size_t N>
constexpr std::array<Edge, N> closed(const std::array<Point, N>& vertices) {
    std::array<Edge, N> edges{};
    for (std::size_t i = 0; i < N; ++i)
        edges[i] = {vertices[i], vertices[(i + 1) % N]};
    return edges;
}

// A section sketch: its edges as the lines of one control array, numbered from firstIndex.
template <std::size_t N>
constexpr std::array<ControlDescription, N> sectionOutline(std::string_view name, int firstIndex,
                                                           const std::array<Edge, N>& edges,
                                                           std::optional<Colour> colour = Black) {
    std::array<ControlDescription, N> lines{};
    for (std::size_t i = 0; i < N; ++i) {
        const Edge& e = edges[i];
        lines[i] = line(name, firstIndex + int(i), e.from.x, e.from.y, e.to.x, e.to.y, colour);
    }
    return lines;
}

// A weld's hatching: Count red strokes of one control array numbered from firstIndex, the i-th
// starting at first + i * step and ending where `end` puts it.
template <std::size_t Count, typename End>
constexpr std::array<ControlDescription, Count> hatching(std::string_view name, int firstIndex,
                                                         Point first, Point step, End end) {
    std::array<ControlDescription, Count> strokes{};
    for (int i = 0; i < int(Count); ++i) {
        const Point start{first.x + i * step.x, first.y + i * step.y};
        const Point stop = end(start);
        strokes[std::size_t(i)] = line(name, firstIndex + i, start.x, start.y, stop.x, stop.y, Red);
    }
    return strokes;
}

// Strokes of one slant: each ends `reach` from its start.
constexpr auto reaching(Point reach) {
    return [reach](Point start) { return start + reach; };
}

// The names of a weld symbol's five lines.
struct WeldSymbolNames {
    std::string_view leader, reference, upright, upper, lower;
};

// A fillet-weld symbol: the red leader from the weld at `arrow` to the reference line's start,
// the reference line `length` long to the right, and the fillet's triangle on it, its upright
// `at` from the line's start and its point 240 twips further along.
constexpr std::array<ControlDescription, 5> weldSymbol(const WeldSymbolNames& names, Point arrow,
                                                       Point start, int length, int at) {
    constexpr int Half = 240;
    const int x = start.x + at, y = start.y;
    return {{
        line(names.leader, -1, arrow.x, arrow.y, start.x, start.y, Red),
        line(names.reference, -1, start.x, y, start.x + length, y, Red),
        line(names.upright, -1, x, y - Half, x, y + Half, Red),
        line(names.upper, -1, x, y - Half, x + Half, y, Red),
        line(names.lower, -1, x, y + Half, x + Half, y, Red),
    }};
}

} // namespace gusset
