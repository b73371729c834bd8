// SPDX-License-Identifier: MIT
#include "startup_fonts.h"

#include <QByteArray>
#include <QFont>
#include <QScopeGuard>
#include <QSet>

#include <fontconfig/fontconfig.h>

namespace gusset {

namespace {

QByteArray xmlEscaped(const QString& text) {
    return text.toUtf8()
        .replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('"', "&quot;");
}

// Every family that the configuration's rules put in a request for `requested`, in the default
// language and in Arabic, the language Qt asks fallbacks for when it draws Persian.
QSet<QString> familiesRequestedFor(FcConfig* config, const QStringList& requested) {
    QSet<QString> families;
    for (const char* language : {static_cast<const char*>(nullptr), "ar"}) {
        FcPattern* pattern = FcPatternCreate();
        for (const QString& family : requested)
            FcPatternAddString(pattern, FC_FAMILY,
                               reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        if (language)
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcChar8* value = nullptr;
        for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
            families.insert(QString::fromUtf8(reinterpret_cast<const char*>(value)));
        FcPatternDestroy(pattern);
    }
    return families;
}

// Whether the configuration's fonts hold a face of one of `families`.
bool hasAnyOf(FcConfig* config, const QStringList& families) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* value = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &value) == FcResultMatch;
             ++k) {
            if (families.contains(QString::fromUtf8(reinterpret_cast<const char*>(value)),
                                  Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

} // namespace

QStringList keptFontFamilies() {
    QStringList families;
    for (const QString& face : QFont::substitutions()) {
        families << face << QFont::substitutes(face);
    }
    families << QStringLiteral("sans-serif");
    families.removeDuplicates();
    return families;
}

bool narrowFontSet() {
    static bool tried = false;
    static bool narrowed = false;
    if (tried)
        return narrowed;
    tried = true;
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
        qEnvironmentVariableIsSet("FONTCONFIG_SYSROOT"))
        return false;

    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    const auto release = qScopeGuard([config] { FcConfigDestroy(config); });
    // The system's configuration as fontconfig itself would load it, the user's file included.
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue))
        return false;

    const QSet<QString> families = familiesRequestedFor(config, keptFontFamilies());
    // Fonts of a kept family are accepted before any font is rejected.
    QByteArray rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
    for (const QString& family : families)
        rules += "<pattern><patelt name=\"family\"><string>" + xmlEscaped(family) +
                 "</string></patelt></pattern>";
    rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()),
                                        FcTrue) ||
        !FcConfigBuildFonts(config))
        return false;

    // A face that would be left without itself and without a stand-in keeps the whole set, so
    // that its texts are drawn in whatever fontconfig finds for them.
    for (const QString& face : QFont::substitutions()) {
        if (!hasAnyOf(config, QStringList{face} + QFont::substitutes(face)))
            return false;
    }
    // The current configuration holds a reference of its own.
    narrowed = FcConfigSetCurrent(config);
    return narrowed;
}

} // namespace gusset
