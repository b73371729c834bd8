// SPDX-License-Identifier: MIT
#include "properties.h"

#include "startup_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <array>
#include <cmath>
#include <memory>

namespace gusset {

namespace {

// What holds where a description sets nothing, one row per ControlKind.
struct KindDefaults {
    Colour backColor;
    Colour foreColor;
    Colour borderColor;
    int borderStyle;
    int backStyle;
};

constexpr std::array<KindDefaults, 8> Defaults = {{
    // CommandButton: captions always in the button-text colour
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 0, 1},
    // TextBox: sunken border
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, 1, 1},
    // ListBox
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, 1, 1},
    // Label: opaque, no border
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 0, 1},
    // Image: no border
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 0, 0},
    // PictureBox
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 1, 1},
    // Line: solid
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, Solid, 0},
    // Shape: transparent inside
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, 0, 0},
}};

const KindDefaults& defaultsOf(ControlKind kind) {
    return Defaults[std::size_t(kind)];
}

// The desktop scheme's colours by their index; a group other than Active only where the scheme
// colour names an inactive state.
struct SchemeColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr std::array<SchemeColour, 21> Scheme = {{
    {QPalette::Active, QPalette::Midlight},        // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Inactive, QPalette::Mid},           // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 active title text
    {QPalette::Active, QPalette::Mid},             // 10 active border
    {QPalette::Inactive, QPalette::Mid},           // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive title text
    {QPalette::Active, QPalette::Light},           // 20 3D highlight
}};

} // namespace

Colour backColorOf(const ControlDescription& c) {
    return c.backColor.value_or(defaultsOf(c.kind).backColor);
}
Colour foreColorOf(const ControlDescription& c) {
    return c.foreColor.value_or(defaultsOf(c.kind).foreColor);
}
Colour borderColorOf(const ControlDescription& c) {
    return c.borderColor.value_or(defaultsOf(c.kind).borderColor);
}
int borderStyleOf(const ControlDescription& c) {
    return c.borderStyle.value_or(defaultsOf(c.kind).borderStyle);
}
int backStyleOf(const ControlDescription& c) {
    return c.backStyle.value_or(defaultsOf(c.kind).backStyle);
}

Qt::Alignment horizontalAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QRectF twipsToPixelsF(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QRect controlRect(const ControlDescription& c) {
    return twipsToPixels(c.left, c.top, c.width, c.height);
}

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ListBox ||
           kind == ControlKind::CommandButton || kind == ControlKind::PictureBox;
}

bool isPainted(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line ||
           kind == ControlKind::Shape;
}

std::span<const FaceStandIns> faceStandIns() {
    // Noto Sans first for "@Arial Unicode MS": the first installed substitute draws every
    // character it has, and the Latin letters and digits should come from Noto Sans, the Arabic
    // script from Noto Sans Arabic.
    static constexpr FaceStandIns Table[] = {
        {"B Mehr", {"Noto Naskh Arabic"}},
        {"@Arial Unicode MS", {"Noto Sans", "Noto Sans Arabic"}},
        {"Arial", {"Liberation Sans", "Noto Sans Arabic"}},
        {"Arial Narrow", {"Liberation Sans Narrow"}},
        {"MS Sans Serif", {"DejaVu Sans"}},
    };
    return Table;
}

// Mapped faces stay behind the real ones: Qt tries a family's substitutes only when the family
// itself is missing.
void installFontSubstitutions() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const FaceStandIns& row : faceStandIns()) {
        QStringList standIns;
        for (std::string_view standIn : row.standIns) {
            if (!standIn.empty())
                standIns << toQString(standIn);
        }
        QFont::insertSubstitutions(toQString(row.face), standIns);
    }
}

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QPalette schemePalette(const QPalette& desktop) {
    if (!isDarkPalette(desktop))
        return desktop;
    // Fusion's standard palette is the one Qt falls back on where no desktop gives a palette,
    // offscreen and on a bare X server alike: a dark desktop sees what every other one without
    // a scheme of its own sees. Should a later Qt make it follow a dark desktop too, a palette
    // made from Fusion's light button grey stands in.
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette standard = fusion ? fusion->standardPalette() : QPalette();
        return isDarkPalette(standard) ? QPalette(QColor(0xef, 0xef, 0xef)) : standard;
    }();
    return light;
}

QFont shrunkToFit(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    // Every font the windows use has a pixel size; one in points is left as it is.
    const int size = font.pixelSize();
    if (fits(font) || size <= 1)
        return font;
    QFont smaller = font;
    const int floor = (size + 1) / 2;
    for (int pixels = size - 1; pixels >= floor; --pixels) {
        smaller.setPixelSize(pixels);
        if (fits(smaller) || pixels == floor)
            break;
    }
    return smaller;
}

bool fitsTextLine(const QFont& font, const QString& text, int lineWidth) {
    return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 <= lineWidth;
}

QRect twipsToPixels(int left, int top, int width, int height) {
    // Edges are rounded, not sizes, so that controls that meet in twips meet in pixels.
    const int x = int(std::lround(twipsToPixels(left)));
    const int y = int(std::lround(twipsToPixels(top)));
    const int right = int(std::lround(twipsToPixels(left + width)));
    const int bottom = int(std::lround(twipsToPixels(top + height)));
    return {x, y, right - x, bottom - y};
}

int pointsToPixels(float points) {
    return int(std::lround(double(points) * 96.0 / 72.0));
}

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString controlName(const ControlDescription& control) {
    const QString name = toQString(control.name);
    return control.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(control.index);
}

QColor resolveColour(Colour colour, const QPalette& palette) {
    if ((colour >> 24) == 0x80) {
        const std::uint32_t index = colour & 0xFFFFFF;
        // An index outside the scheme reads as window text, never as an invisible colour.
        const SchemeColour entry =
            index < Scheme.size() ? Scheme[index] : SchemeColour{QPalette::Active, QPalette::Text};
        return palette.color(entry.group, entry.role);
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QFont makeFont(const FontDescription& font) {
    installFontSubstitutions();
    // Before Qt's font database is first read, which the lookup below does.
    narrowFontSet();
    QFont result;
    if (!font.face.empty()) {
        // Listing the substitutes makes Qt take the later ones as the fallbacks for what the first
        // cannot draw, rather than whatever fontconfig would pick. A face that is not installed
        // is left out, which spares every new font a futile search on first use.
        const QString face = toQString(font.face);
        static QHash<QString, QStringList> familiesOf;
        auto it = familiesOf.find(face);
        if (it == familiesOf.end()) {
            QStringList families = QFont::substitutes(face);
            // Installed families only: hasFamily would also ask fontconfig to resolve the face
            // as an alias, a slow match for every face the windows name and no system has.
            if (families.isEmpty() || QFontDatabase::families().contains(face, Qt::CaseInsensitive))
                families.prepend(face);
            it = familiesOf.insert(face, families);
        }
        result.setFamilies(*it);
    }
    result.setPixelSize(pointsToPixels(font.points));
    result.setBold(font.bold);
    return result;
}

} // namespace gusset
