// SPDX-License-Identifier: MIT
#include "fonts.h"

#include "units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

namespace gusset {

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

namespace {

// Windows has none of the stand-ins: the program carries them, in the folder "fonts" beside it.
void addCarriedFonts() {
#ifdef Q_OS_WIN
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file :
         folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
#endif
}

} // namespace

// Mapped faces stay behind the real ones: Qt tries a family's substitutes only when the family
// itself is missing.
void installFontSubstitutions() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    addCarriedFonts();
    for (const FaceStandIns& row : faceStandIns()) {
        QStringList standIns;
        for (std::string_view standIn : row.standIns) {
            if (!standIn.empty())
                standIns << toQString(standIn);
        }
        QFont::insertSubstitutions(toQString(row.face), standIns);
    }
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

QFont makeFont(const FontDescription& font) {
    installFontSubstitutions();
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
#ifdef Q_OS_WIN
            // Windows has Arial, and may have the others: the faces the program carries stand in
            // all the same, so that the windows and the sheets are those of every other system.
            const bool installed = false;
#else
            // Installed families only: hasFamily would also ask fontconfig to resolve the face
            // as an alias, a slow match for every face the windows name and no system has.
            const bool installed = QFontDatabase::families().contains(face, Qt::CaseInsensitive);
#endif
            if (families.isEmpty() || installed)
                families.prepend(face);
#ifdef Q_OS_WIN
            // Then the carried sans faces for what the named ones lack (the Latin letters of
            // an Arabic face), as fontconfig falls back on Linux, not on whatever Windows has.
            for (const QString& fallback :
                 {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")}) {
                if (!families.contains(fallback, Qt::CaseInsensitive))
                    families.append(fallback);
            }
#endif
            it = familiesOf.insert(face, families);
        }
        result.setFamilies(*it);
    }
    result.setPixelSize(pointsToPixels(font.points));
    result.setBold(font.bold);
#ifdef Q_OS_WIN
    // Windows' hinting rounds each glyph's advance to a whole pixel, which sets Persian letters
    // apart on a sheet and in a window of twice the density; unhinted, they join as on Linux.
    result.setHintingPreference(QFont::PreferNoHinting);
#endif
    return result;
}

} // namespace gusset
