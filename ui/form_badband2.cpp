// SPDX-License-Identifier: MIT
// The beam-column calculator: a gusset plate in the corner between a column face and a beam's top
// flange, drawn in elevation with its welds, dimensions and the member's two section sketches.
#include "calculator.h"
#include "forms.h"
#include "version.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace gusset {

namespace {

constexpr Colour Red = 0x000000FF;
constexpr Colour DarkerRed = 0x000000C0;
constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;

constexpr FontDescription unicodeFont(float points) {
    return {"@Arial Unicode MS", points, true};
}
constexpr FontDescription mehrFont(float points) {
    return {"B Mehr", points, true};
}

// Accessible names of the fields, worded as in the other calculator windows.
constexpr std::string_view AngleName = "\u0632\u0627\u0648\u064a\u0647 \u0645\u062d\u0648\u0631 "
                                       "\u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0627 "
                                       "\u0645\u062d\u0648\u0631 \u0642\u0627\u064a\u0645";
constexpr std::string_view SectionName =
    "\u0627\u0646\u062a\u062e\u0627\u0628 \u067e\u0631\u0648\u0641\u064a\u0644 "
    "\u0628\u0627\u062f\u0628\u0646\u062f";
constexpr std::string_view PlateThicknessName = "\u0636\u062e\u0627\u0645\u062a \u0648\u0631\u0642";
constexpr std::string_view ColumnWeldLengthName =
    "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 "
    "\u0633\u062a\u0648\u0646";
constexpr std::string_view BeamWeldLengthName =
    "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u062a\u064a\u0631";
constexpr std::string_view ColumnWeldSizeName =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 "
    "\u0633\u062a\u0648\u0646";
constexpr std::string_view BeamWeldSizeName =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u062a\u064a\u0631";
constexpr std::string_view MemberWeldLengthName =
    "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 "
    "\u0648\u0631\u0642";
constexpr std::string_view MemberWeldSizeName =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 "
    "\u0648\u0631\u0642";
constexpr std::string_view ClearanceName =
    "\u0641\u0627\u0635\u0644\u0647 \u0627\u0646\u062a\u0647\u0627\u064a "
    "\u0628\u0627\u062f\u0628\u0646\u062f \u062a\u0627 \u062e\u0637 \u0622\u0632\u0627\u062f "
    "\u062e\u0645\u0634";

void load(Window& window) {
    loadAngleField(window);
}

void runCommand1(Window& window) {
    const std::optional<AngleBand> band = readAngleField(window);
    if (!band)
        return;
    const BeamColumnGusset gusset(selectedSection(window), *band);
    writeResults(window, {
                             {u"Text2", formatResult(gusset.columnWeldLength, LengthUnit)},
                             {u"Text3", formatResult(gusset.plateWeldSize, ThicknessUnit)},
                             {u"Text5", formatResult(gusset.plateWeldSize, ThicknessUnit)},
                             {u"Text7", formatResult(gusset.memberWeldLength, LengthUnit)},
                             {u"Text4", formatResult(gusset.memberWeldSize, ThicknessUnit)},
                             {u"Text8", formatPlateThickness(gusset.plateThickness)},
                             {u"Text6", formatResult(gusset.beamWeldLength, LengthUnit)},
                             {u"Text9", formatResult(2 * gusset.plateThickness, ThicknessUnit)},
                         });
}

// Buttons, fields and the list, then the window's labels and frames, front to back.
constexpr std::array Widgets{
    ControlDescription{
        .kind = ControlKind::CommandButton,
        .name = "command1",
        .left = 9360,
        .top = 7320,
        .width = 3375,
        .height = 540,
        .caption =
            "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
            "\u062a\u064a\u0631 \u0648\u0633\u062a\u0648\u0646 ",
        .toolTipText = "\u0627\u062c\u0631\u0627\u0621  \u0628\u0631\u0646\u0627\u0645\u0647   ",
        .font = mehrFont(11.25f),
        .backColor = 0x0000FF00,
        .style = 1,
        .tabIndex = 19,
        .click = runCommand1,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text9",
        .left = 4080,
        .top = 6240,
        .width = 615,
        .height = 270,
        .accessibleName = ClearanceName,
        .font = unicodeFont(9.75f),
        .backColor = ScrollBarColour,
        .borderStyle = 0,
        .alignment = Alignment::Centre,
        .tabIndex = 15,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text6",
        .left = 3840,
        .top = 7230,
        .width = 855,
        .height = 240,
        .accessibleName = BeamWeldLengthName,
        .font = unicodeFont(9.0f),
        .borderStyle = 0,
        .alignment = Alignment::Centre,
        .tabIndex = 12,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text8",
        .left = 3960,
        .top = 3600,
        .width = 1815,
        .height = 270,
        .accessibleName = PlateThicknessName,
        .font = unicodeFont(9.75f),
        .backColor = ScrollBarColour,
        .borderStyle = 0,
        .alignment = Alignment::Centre,
        .tabIndex = 11,
    },
    ControlDescription{
        .kind = ControlKind::ListBox,
        .name = "List1",
        .left = 9480,
        .top = 4200,
        .width = 3135,
        .height = 2760,
        .accessibleName = SectionName,
        .font = unicodeFont(11.25f),
        .backColor = 0x00C0FFFF,
        .list = BracingSectionList,
        .tabIndex = 10,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text7",
        .left = 4320,
        .top = 4560,
        .width = 615,
        .height = 375,
        .accessibleName = MemberWeldLengthName,
        .font = unicodeFont(9.75f),
        .backColor = ScrollBarColour,
        .foreColor = Black,
        .borderStyle = 0,
        .alignment = Alignment::Centre,
        .tabIndex = 8,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text5",
        .left = 6240,
        .top = 6120,
        .width = 735,
        .height = 270,
        .accessibleName = BeamWeldSizeName,
        .font = unicodeFont(9.75f),
        .backColor = ScrollBarColour,
        .borderStyle = 0,
        .alignment = Alignment::Centre,
        .tabIndex = 7,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text4",
        .left = 6960,
        .top = 5160,
        .width = 615,
        .height = 270,
        .accessibleName = MemberWeldSizeName,
        .font = unicodeFont(9.75f),
        .backColor = ScrollBarColour,
        .borderStyle = 0,
        .alignment = Alignment::Centre,
        .tabIndex = 6,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text3",
        .left = 4560,
        .top = 2760,
        .width = 735,
        .height = 270,
        .accessibleName = ColumnWeldSizeName,
        .font = unicodeFont(9.75f),
        .backColor = ScrollBarColour,
        .borderStyle = 0,
        .alignment = Alignment::Centre,
        .tabIndex = 5,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text2",
        .left = 2400,
        .top = 5640,
        .width = 735,
        .height = 375,
        .accessibleName = ColumnWeldLengthName,
        .font = unicodeFont(9.75f),
        .backColor = HighlightTextColour,
        .borderStyle = 0,
        .alignment = Alignment::Right,
        .tabIndex = 3,
    },
    ControlDescription{
        .kind = ControlKind::TextBox,
        .name = "Text1",
        .left = 7320,
        .top = 1080,
        .width = 735,
        .height = 465,
        .accessibleName = AngleName,
        .font = unicodeFont(11.25f),
        .backColor = 0x00E0E0E0,
        .foreColor = 0x00000017,
        .alignment = Alignment::Centre,
        .tabIndex = 1,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label1",
        .index = 5,
        .left = 2520,
        .top = 240,
        .width = 6375,
        .height = 495,
        .caption =
            "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
            "\u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 \u062a\u064a\u0631 \u0648 "
            "\u0633\u062a\u0648\u0646",
        .font = mehrFont(15.75f),
        .backColor = Black,
        .foreColor = White,
        .alignment = Alignment::Centre,
        .tabIndex = 20,
    },
    ControlDescription{
        .kind = ControlKind::Image,
        .name = "Image1",
        .left = 10440,
        .top = 720,
        .width = 1515,
        .height = 1500,
        .picture = ":/logo.svg",
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label1",
        .index = 4,
        .left = 10080,
        .top = 2280,
        .width = 2295,
        .height = 375,
        .caption = WebAddressText,
        .font = FontDescription{"Arial", 14.25f, false},
        .foreColor = White,
        .backStyle = 0,
        .tabIndex = 18,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label1",
        .index = 1,
        .left = 10200,
        .top = 2640,
        .width = 3135,
        .height = 375,
        .caption = CreditText,
        .font = FontDescription{"Arial Narrow", 9.75f, true, WesternCharset},
        .foreColor = 0x0000FFFF,
        .backStyle = 0,
        .tabIndex = 17,
    },
    // Narrow on purpose: the name of the free bending line stands one word to a line.
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label4",
        .index = 1,
        .left = 1200,
        .top = 2880,
        .width = 495,
        .height = 975,
        .caption = "\u062e\u0637 \u0622\u0632\u0627\u062f \u062e\u0645\u0634",
        .font = unicodeFont(8.25f),
        .backStyle = 0,
        .alignment = Alignment::Right,
        .tabIndex = 16,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label4",
        .index = 3,
        .left = 6120,
        .top = 4800,
        .width = 495,
        .height = 375,
        .caption = ">30",
        .font = unicodeFont(9.75f),
        .backStyle = 0,
        .alignment = Alignment::Right,
        .tabIndex = 14,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label4",
        .index = 2,
        .left = 4800,
        .top = 4320,
        .width = 495,
        .height = 375,
        .caption = ">30",
        .font = unicodeFont(9.75f),
        .backStyle = 0,
        .alignment = Alignment::Right,
        .tabIndex = 13,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label4",
        .index = 0,
        .left = 4440,
        .top = 2400,
        .width = 255,
        .height = 375,
        .backStyle = 0,
        .tabIndex = 4,
    },
    ControlDescription{
        .kind = ControlKind::Image,
        .name = "Image3",
        .left = 9360,
        .top = 3600,
        .width = 3375,
        .height = 3615,
        .borderStyle = 1,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label1",
        .index = 2,
        .left = 9480,
        .top = 3720,
        .width = 3135,
        .height = 495,
        .caption = "  \u0627\u0646\u062a\u062e\u0627\u0628 \u067e\u0631\u0648\u0641\u064a\u0644 "
                   "\u0628\u0627\u062f\u0628\u0646\u062f",
        .font = mehrFont(12.0f),
        .backColor = Black,
        .foreColor = White,
        .alignment = Alignment::Centre,
        .tabIndex = 9,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label4",
        .index = 13,
        .left = 3360,
        .top = 5880,
        .width = 255,
        .height = 375,
        .caption = "a",
        .font = unicodeFont(12.0f),
        .backStyle = 0,
        .alignment = Alignment::Right,
        .tabIndex = 2,
    },
    ControlDescription{
        .kind = ControlKind::Label,
        .name = "Label1",
        .index = 0,
        .left = 1800,
        .top = 1080,
        .width = 5535,
        .height = 465,
        .caption = " \u0632\u0627\u0648\u064a\u0647  \u0645\u062d\u0648\u0631 "
                   "\u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0627 \u0645\u062d\u0648\u0631 "
                   "\u0642\u0627\u064a\u0645   - a ",
        .font = mehrFont(12.0f),
        .backColor = Black,
        .foreColor = White,
        .borderStyle = 1,
        .alignment = Alignment::Centre,
        .tabIndex = 0,
    },
    // The marker where the plate-thickness leader starts, in front of the lines.
    ControlDescription{
        .kind = ControlKind::Shape,
        .name = "Shape2",
        .left = 3720,
        .top = 4920,
        .width = 135,
        .height = 135,
        .backColor = Red,
        .borderColor = MenuColour,
        .backStyle = 1,
    },
};

// The drawing's fixed lines: outlines, axes, leaders, weld symbols and dimensions.
constexpr std::array NamedLines{
    // Weld symbol on the column face: leader, reference line and a fillet triangle on it.
    line("Line1", -1, 3360, 5280, 4080, 3120, Red),
    line("Line19", -1, 4080, 3120, 5160, 3120, Red),
    line("Line20", -1, 4320, 2880, 4320, 3360, Red),
    line("Line21", -1, 4320, 2880, 4560, 3120, Red),
    line("Line22", -1, 4320, 3360, 4560, 3120, Red),
    // Gusset plate; its edge under the member is hidden.
    line("Line15", -1, 3360, 4800, 5760, 4080),
    line("Line46", -1, 5760, 4080, 6360, 4680, std::nullopt, Dotted),
    line("Line2", -1, 5520, 7080, 6240, 4560),
    // Length on the column face.
    line("Line4", -1, 3000, 4440, 3000, 7320, Red),
    line("Line7", -1, 2880, 4680, 3120, 4680, Red),
    line("Line8", -1, 2880, 6960, 3120, 6960, Red),
    line("Line31", -1, 3120, 4560, 2880, 4800, Red),
    line("Line32", -1, 3120, 6840, 2880, 7080, Red),
    // The bracing member, cut off where its section is taken.
    line("Line12", -1, 4260, 5595, 6045, 3810),
    line("Line10", -1, 4320, 5640, 6120, 3840),
    line("Line14", -1, 4680, 6000, 6480, 4200),
    line("Line13", 0, 4725, 6090, 6525, 4245),
    line("Line17", -1, 4800, 6120, 4200, 5520),
    line("Line11", -1, 6045, 3810, 6525, 4245),
    line("Line24", -1, 5880, 3720, 6600, 4320, Red),
    // Column axis, beam axis and member axis.
    line("Line26", -1, 2760, 2520, 2760, 8760, Red, DashDot),
    line("Line91", -1, 1680, 7560, 8400, 7560, Red, DashDot),
    line("Line25", -1, 2520, 7800, 8280, 2040, Red, DashDot),
    // Hooks from the ">30" notes to the upper ends of the member welds.
    line("Line27", -1, 5280, 4200, 5280, 4320),
    line("Line28", -1, 5280, 4320, 5400, 4440),
    line("Line29", -1, 6120, 5040, 6000, 5040),
    line("Line30", -1, 6000, 5040, 5880, 4920),
    // Weld symbol of the member welds.
    line("Line36", -1, 5160, 5640, 6360, 5520, Red),
    line("Line37", -1, 6360, 5520, 7320, 5520, Red),
    line("Line38", -1, 6720, 5280, 6720, 5760, Red),
    line("Line39", -1, 6720, 5280, 6960, 5520, Red),
    line("Line40", -1, 6720, 5760, 6960, 5520, Red),
    // Weld symbol on the beam.
    line("Line41", -1, 4080, 7080, 5280, 6480, Red),
    line("Line42", -1, 5280, 6480, 6720, 6480, Red),
    line("Line43", -1, 6000, 6240, 6000, 6720, Red),
    line("Line44", -1, 6000, 6240, 6240, 6480, Red),
    line("Line45", -1, 6000, 6720, 6240, 6480, Red),
    // Length of the member welds.
    line("Line47", -1, 5640, 3960, 4080, 5400, Red),
    line("Line67", -1, 5520, 3840, 5760, 4080, Red),
    line("Line64", -1, 3960, 5280, 4200, 5520, Red),
    line("Line48", -1, 5640, 3840, 5640, 4080, Red),
    line("Line49", -1, 4080, 5280, 4080, 5520, Red),
    // Length on the beam.
    line("Line62", -1, 3120, 7320, 5760, 7320, Red),
    line("Line92", -1, 3480, 7200, 3240, 7440, Red),
    line("Line18", -1, 5520, 7080, 5520, 7440, Red),
    line("Line61", -1, 5640, 7200, 5400, 7440, Red),
    // Plate-thickness leader.
    line("Line65", -1, 3720, 5040, 4320, 3960, Red),
    line("Line66", -1, 4320, 3960, 5160, 3960, Red),
    // Clearance from the member's end to the free bending line.
    line("Line88", -1, 5040, 6120, 4680, 6480, Red),
    line("Line83", -1, 4800, 6120, 5040, 6360, Red),
    line("Line90", -1, 4920, 6120, 4920, 6360, Red),
    line("Line89", -1, 4800, 6240, 4800, 6480, Red),
    line("Line87", -1, 6240, 7800, 1800, 3240, DesktopColour, DashDot),
    // The angle a from the column axis to the member axis, with an arrowhead at each end.
    line("Line33", -1, 2760, 6240, 3120, 6120, Black),
    line("Line34", -1, 3120, 6120, 3480, 6240, Black),
    line("Line35", -1, 3480, 6240, 3720, 6600, Black),
    line("Line84", -1, 2760, 6240, 2880, 6120, Red),
    line("Line85", -1, 2760, 6240, 3000, 6240, Red),
    line("Line86", -1, 3720, 6600, 3720, 6480, DarkerRed),
    line("Line63", -1, 3720, 6600, 3600, 6600, Red),
};

// Fillet weld on the column face, one stroke every 120 twips down the plate's edge.
constexpr auto columnFaceWeld() {
    std::array<ControlDescription, 18> strokes{};
    for (int i = 0; i < int(strokes.size()); ++i) {
        const int y = 4680 + 120 * i;
        strokes[std::size_t(i)] = line("Line3", i, 3360, y + 120, 3480, y, Red);
    }
    return strokes;
}

// Fillet weld on the beam's top flange; the stroke at the plate's corner is twice as long.
constexpr auto beamWeld() {
    std::array<ControlDescription, 17> strokes{};
    for (int i = 0; i < int(strokes.size()); ++i) {
        const int x = 3600 + 120 * i;
        const int reach = i + 1 < int(strokes.size()) ? 120 : 240;
        strokes[std::size_t(i)] = line("Line5", i, x, 7080, x - reach, 7080 - reach, Red);
    }
    return strokes;
}

// Fillet welds along the member's upper and lower edges.
constexpr auto upperMemberWeld() {
    std::array<ControlDescription, 10> strokes{};
    for (int i = 0; i < int(strokes.size()); ++i) {
        const int x = 4320 + 120 * i;
        strokes[std::size_t(i)] = line("Line6", i, x, 9840 - x, x + 120, 9600 - x, Red);
    }
    return strokes;
}

constexpr auto lowerMemberWeld() {
    std::array<ControlDescription, 11> strokes{};
    for (int i = 0; i < int(strokes.size()); ++i) {
        const int x = 5040 + 120 * i;
        strokes[std::size_t(i)] = line("Line9", i, x, 10920 - x, x - 240, 11040 - x, Red);
    }
    return strokes;
}

// A point of a section sketch: u across the member, v along its axis (towards its far end),
// both in twips from the sketch's centre on the member's axis, which rises at 45 degrees.
struct SketchPoint {
    int u, v;
};

constexpr int roundTwips(double value) {
    return int(value < 0 ? value - 0.5 : value + 0.5);
}

template <std::size_t N>
constexpr auto sketch(std::string_view name, int centreX, int centreY,
                      const std::array<std::array<SketchPoint, 2>, N>& edges) {
    constexpr double halfRoot2 = 0.70710678118654752;
    std::array<ControlDescription, N> lines{};
    for (std::size_t i = 0; i < N; ++i) {
        const SketchPoint a = edges[i][0];
        const SketchPoint b = edges[i][1];
        lines[i] = line(name, int(i), centreX + roundTwips((a.u + a.v) * halfRoot2),
                        centreY + roundTwips((a.u - a.v) * halfRoot2),
                        centreX + roundTwips((b.u + b.v) * halfRoot2),
                        centreY + roundTwips((b.u - b.v) * halfRoot2));
    }
    return lines;
}

// A sketch's outline mirrored across the member's axis.
template <std::size_t N>
constexpr auto mirrored(const std::array<std::array<SketchPoint, 2>, N>& half) {
    std::array<std::array<SketchPoint, 2>, 2 * N> both{};
    for (std::size_t i = 0; i < N; ++i) {
        both[i] = half[i];
        both[N + i] = {SketchPoint{-half[i][0].u, half[i][0].v},
                       SketchPoint{-half[i][1].u, half[i][1].v}};
    }
    return both;
}

// Two channels side by side on the plate, flanges toward each other and a gap between the
// flange tips; their lower flanges rest on the plate's face, drawn as one line under both.
constexpr auto channelSketch() {
    constexpr int back = 375, tip = 60, web = 60, flange = 75, depth = 315;
    constexpr std::array<std::array<SketchPoint, 2>, 7> channel{{
        {{{-tip, -depth}, {-tip, -depth + flange}}},
        {{{-tip, -depth + flange}, {-back + web, -depth + flange}}},
        {{{-back + web, -depth + flange}, {-back + web, depth - flange}}},
        {{{-back + web, depth - flange}, {-tip, depth - flange}}},
        {{{-tip, depth - flange}, {-tip, depth}}},
        {{{-tip, depth}, {-back, depth}}},
        {{{-back, depth}, {-back, -depth}}},
    }};
    const auto both = mirrored(channel);
    std::array<std::array<SketchPoint, 2>, 15> edges{};
    for (std::size_t i = 0; i < both.size(); ++i)
        edges[i] = both[i];
    edges[14] = {SketchPoint{-back - 45, -depth}, SketchPoint{back + 45, -depth}};
    return sketch("Line50", 6780, 3540, edges);
}

// Two angles back to back with a narrow gap on the member's axis, each with its root.
constexpr auto angleSketch() {
    constexpr int gap = 30, toe = 390, leg = 60, root = 45, height = 180;
    constexpr std::array<std::array<SketchPoint, 2>, 7> angle{{
        {{{-gap, -height}, {-gap, height}}},
        {{{-gap, height}, {-gap - leg, height}}},
        {{{-gap - leg, height}, {-gap - leg, -height + leg + root}}},
        {{{-gap - leg, -height + leg + root}, {-gap - leg - root, -height + leg}}},
        {{{-gap - leg - root, -height + leg}, {-toe, -height + leg}}},
        {{{-toe, -height + leg}, {-toe, -height}}},
        {{{-toe, -height}, {-gap, -height}}},
    }};
    return sketch("Line60", 7620, 2700, mirrored(angle));
}

// The column and the beam, under every line: the beam's left end lies over the column's face.
constexpr std::array Members{
    ControlDescription{
        .kind = ControlKind::Shape,
        .name = "Shape6",
        .left = 3360,
        .top = 7200,
        .width = 4455,
        .height = 735,
        .backStyle = 1,
    },
    ControlDescription{
        .kind = ControlKind::Shape,
        .name = "Shape4",
        .left = 3360,
        .top = 7080,
        .width = 4455,
        .height = 975,
        .backColor = 0x00004080,
        .backStyle = 1,
    },
    ControlDescription{
        .kind = ControlKind::Shape,
        .name = "Shape5",
        .left = 2280,
        .top = 2880,
        .width = 975,
        .height = 5655,
        .backStyle = 1,
    },
    ControlDescription{
        .kind = ControlKind::Shape,
        .name = "Shape3",
        .left = 2160,
        .top = 2880,
        .width = 1215,
        .height = 5655,
        .backColor = 0x008080FF,
        .borderColor = Black,
        .backStyle = 1,
    },
    ControlDescription{
        .kind = ControlKind::Shape,
        .name = "Shape1",
        .left = 735,
        .top = 1905,
        .width = 8175,
        .height = 6990,
        .backColor = ScrollBarColour,
        .borderColor = 0x000080FF,
        .borderWidth = 9,
        .backStyle = 1,
    },
};

template <std::size_t... Sizes>
constexpr auto joined(const std::array<ControlDescription, Sizes>&... parts) {
    std::array<ControlDescription, (Sizes + ...)> all{};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + std::ptrdiff_t(next)),
      next += parts.size()),
     ...);
    return all;
}

constexpr auto Controls =
    joined(Widgets, NamedLines, columnFaceWeld(), beamWeld(), upperMemberWeld(), lowerMemberWeld(),
           channelSketch(), angleSketch(), Members);

} // namespace

const WindowDescription Form_BADBAND2{
    .name = "Form_BADBAND2",
    .width = 13095,
    .height = 9660,
    .borderStyle = 1,
    .backColor = Black,
    .picture = ":/green.svg",
    .font = unicodeFont(18.0f),
    .controls = Controls,
    .load = load,
};

} // namespace gusset
