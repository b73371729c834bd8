// SPDX-License-Identifier: MIT
// The launcher: the program's title and pictures, one button per calculator window and the exit
// button.
#include "forms.h"
#include "version.h"

#include <array>
#include <cstddef>

namespace gusset {

namespace {

constexpr FontDescription BMehr(float points) {
    return {.face = "B Mehr", .points = points, .bold = true};
}
constexpr FontDescription MsSansSerif{.face = "MS Sans Serif", .points = 8.25f};

constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Yellow = 0x0000FFFF;
constexpr Colour LightYellow = 0x0080FFFF;
constexpr Colour Green = 0x0000FF00;
constexpr Colour DarkRed = 0x00000080;
constexpr Colour Cyan = 0x00FFFF00;

// The title never shows, the window having no title bar; window lists and tools still read it.
constexpr std::string_view CaptionParts[] = {
    ProgramName, " ", ProgramVersion,
    " \u00b7 gusset plates and welds for double-channel and double-angle bracing"
    "                                        "};
constexpr std::size_t CaptionLength = [] {
    std::size_t length = 0;
    for (std::string_view part : CaptionParts)
        length += part.size();
    return length;
}();
constexpr std::array<char, CaptionLength> CaptionText = [] {
    std::array<char, CaptionLength> text{};
    std::size_t at = 0;
    for (std::string_view part : CaptionParts)
        for (char c : part)
            text[at++] = c;
    return text;
}();

void command17Click(Window&) {
    showModal(loadWindow(Form_BADBAND));
}
void command19Click(Window&) {
    showModal(loadWindow(Form_BADBAND2));
}
void command20Click(Window&) {
    showModal(loadWindow(Form_BADBAND3));
}
void command6Click(Window&) {
    endProgram();
}

constexpr ControlDescription Controls[] = {
    {.kind = ControlKind::CommandButton,
     .name = "Command20",
     .left = 8400,
     .top = 4920,
     .width = 3135,
     .height = 375,
     .caption = "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 "
                "\u0628\u0627\u062f\u0628\u0646\u062f\u064a \u0645\u064a\u0627\u0646\u064a",
     .font = BMehr(9.0f),
     .backColor = Green,
     .style = 1,
     .tabIndex = 6,
     .click = command20Click},
    {.kind = ControlKind::CommandButton,
     .name = "Command19",
     .left = 8400,
     .top = 4320,
     .width = 3135,
     .height = 495,
     .caption = "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 "
                "\u0628\u0627\u062f\u0628\u0646\u062f\u064a \u062f\u0631 \u0645\u062d\u0644 "
                "\u0627\u062a\u0635\u0627\u0644 \u062a\u064a\u0631 \u0628\u0647 "
                "\u0633\u062a\u0648\u0646",
     .font = BMehr(8.25f),
     .backColor = Green,
     .style = 1,
     .tabIndex = 5,
     .click = command19Click},
    {.kind = ControlKind::CommandButton,
     .name = "Command17",
     .left = 8400,
     .top = 3720,
     .width = 3135,
     .height = 495,
     .caption = "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 "
                "\u0628\u0627\u062f\u0628\u0646\u062f\u064a \u0631\u0648\u064a "
                "\u0635\u0641\u062d\u0647 \u0633\u062a\u0648\u0646",
     .font = BMehr(9.75f),
     .backColor = Green,
     .style = 1,
     .tabIndex = 4,
     .click = command17Click},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 1,
     .left = 360,
     .top = 3000,
     .width = 135,
     .height = 5775,
     .accessibleName = "\u0646\u0648\u0627\u0631 \u0632\u0631\u062f \u0686\u067e", // left bar
     .font = MsSansSerif,
     .backColor = LightYellow,
     .tabIndex = 3},
    {.kind = ControlKind::PictureBox,
     .name = "Picture1",
     .index = 0,
     .left = 7560,
     .top = 3000,
     .width = 135,
     .height = 5775,
     .accessibleName =
         "\u0646\u0648\u0627\u0631 \u0632\u0631\u062f \u0631\u0627\u0633\u062a", // right bar
     .font = MsSansSerif,
     .backColor = LightYellow,
     .tabIndex = 2},
    {.kind = ControlKind::CommandButton,
     .name = "Command6",
     .left = 10560,
     .top = 7560,
     .width = 1815,
     .height = 615,
     .caption = "\u062e\u0631\u0648\u062c \u0627\u0632 \u0628\u0631\u0646\u0627\u0645\u0647",
     .font = BMehr(12.0f),
     .style = 0,
     .tabIndex = 1,
     .click = command6Click},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .index = 5,
     .left = 3240,
     .top = 720,
     .width = 9015,
     .height = 1095,
     .caption = "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
                "\u0628\u0627\u062f\u0628\u0646\u062f  \u0628\u0631\u0627\u064a "
                "\u062f\u0648\u0628\u0644 \u0646\u0627\u0648\u062f\u0627\u0646\u064a "
                "\u064a\u0627 \u062f\u0648\u0628\u0644 \u0646\u0628\u0634\u064a",
     .font = BMehr(20.25f),
     .backColor = Black,
     .foreColor = White,
     .backStyle = 1,
     .alignment = Alignment::Centre,
     .tabIndex = 10},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .index = 3,
     .left = 960,
     .top = 8880,
     .width = 12495,
     .height = 375,
     .caption = "\u0627\u064a\u0646 \u0646\u0631\u0645 \u0627\u0641\u0632\u0627\u0631 "
                "\u0647\u062f\u064a\u0647  \u0627\u064a \u0627\u0633\u062a \u0628\u0647 "
                "\u0645\u0647\u0646\u062f\u0633\u064a\u0646 \u0639\u0632\u064a\u0632 \u060c "
                "\u0644\u0637\u0641\u0627 \u062f\u0631 \u0635\u0648\u0631\u062a "
                "\u0631\u0636\u0627\u064a\u062a \u0627\u0632 \u0646\u0631\u0645 "
                "\u0627\u0641\u0632\u0627\u0631 \u0647\u0631\u0645\u0628\u0644\u063a\u064a "
                "\u06a9\u0647 \u062e\u0648\u062f\u062a\u0627\u0646 \u062a\u0645\u0627\u064a\u0644 "
                "\u062f\u0627\u0631\u064a\u062f \u0628\u0647 \u062f\u0631\u0645\u0627\u0646 "
                "\u06a9\u0648\u062f\u06a9\u0627\u0646 \u0633\u0631\u0637\u0627\u0646\u064a "
                "\u06a9\u0634\u0648\u0631\u0645\u0627\u0646 \u06a9\u0645\u06a9 "
                "\u06a9\u0646\u064a\u062f",
     .font = BMehr(9.75f),
     .backColor = Cyan,
     .foreColor = White,
     .backStyle = 0,
     .tabIndex = 9},
    {.kind = ControlKind::Image,
     .name = "Image2",
     .left = 840,
     .top = 360,
     .width = 1515,
     .height = 1500,
     .borderStyle = 0,
     .picture = ":/logo.svg"},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .index = 4,
     .left = 480,
     .top = 1920,
     .width = 2295,
     .height = 375,
     .caption = WebAddressText,
     .font = FontDescription{.face = "Arial", .points = 14.25f},
     .foreColor = White,
     .backStyle = 0,
     .tabIndex = 8},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .index = 1,
     .left = 720,
     .top = 2280,
     .width = 3135,
     .height = 375,
     .caption = CreditText,
     .font =
         FontDescription{
             .face = "Arial Narrow", .points = 9.75f, .bold = true, .charset = WesternCharset},
     .foreColor = Yellow,
     .backStyle = 0,
     .tabIndex = 7},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .index = 0,
     .left = 8280,
     .top = 3600,
     .width = 3375,
     .height = 1815,
     .font = MsSansSerif,
     .backColor = DarkRed,
     .backStyle = 1,
     .tabIndex = 0},
    // A frame without a picture, 120 twips outside the dark red panel.
    {.kind = ControlKind::Image,
     .name = "Image3",
     .left = 8160,
     .top = 3480,
     .width = 3615,
     .height = 2055,
     .borderStyle = 1},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .left = 600,
     .top = 3120,
     .width = 6855,
     .height = 5535,
     .borderStyle = 1,
     .picture = ":/illustration.svg",
     .stretch = true,
     .dragMode = 1},
};

} // namespace

const WindowDescription Form_main{
    .name = "Form_main",
    .caption = std::string_view(CaptionText.data(), CaptionText.size()),
    .width = 13440,
    .height = 9555,
    .borderStyle = 0,
    .showInTaskbar = false,
    .backColor = Black,
    .font = {.face = "@Arial Unicode MS", .points = 14.25f, .bold = true},
    .controls = Controls,
};

} // namespace gusset
