// SPDX-License-Identifier: MIT
#include "startup_fonts.h"

#include "properties.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <future>
#include <set>
#include <string_view>

namespace gusset {

namespace {

const FcChar8* fc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Every family that the configuration's rules put in a request for `requested`, in the default
// language and in Arabic, the language Qt asks fallbacks for when it draws Persian.
std::set<std::string> familiesRequestedFor(FcConfig* config,
                                           const std::vector<std::string>& requested) {
    std::set<std::string> families;
    for (const char* language : {static_cast<const char*>(nullptr), "ar"}) {
        FcPattern* pattern = FcPatternCreate();
        for (const std::string& family : requested)
            FcPatternAddString(pattern, FC_FAMILY, fc(family));
        if (language)
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcChar8* value = nullptr;
        for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
            families.insert(reinterpret_cast<const char*>(value));
        FcPatternDestroy(pattern);
    }
    return families;
}

// Whether the configuration's fonts hold a face of one of `families`.
bool hasAnyOf(FcConfig* config, const std::vector<std::string_view>& families) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* value = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &value) == FcResultMatch;
             ++k) {
            const std::string family(reinterpret_cast<const char*>(value));
            for (std::string_view wanted : families) {
                if (FcStrCmpIgnoreCase(fc(family), fc(std::string(wanted))) == 0)
                    return true;
            }
        }
    }
    return false;
}

// The narrowed configuration, nullptr where it is not to be used. Fontconfig alone: runs on any
// thread, before the application object exists.
FcConfig* buildNarrowedSet() {
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_SYSROOT"))
        return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    // The system's configuration as fontconfig itself would load it, the user's file included.
    bool built = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (built) {
        // Fonts of a kept family are accepted before any font is rejected.
        std::string rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
        for (const std::string& family : familiesRequestedFor(config, keptFontFamilies()))
            rules += "<pattern><patelt name=\"family\"><string>" + xmlEscaped(family) +
                     "</string></patelt></pattern>";
        rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
        built =
            FcConfigParseAndLoadFromMemory(config, fc(rules), FcTrue) && FcConfigBuildFonts(config);
    }
    // A face that would be left without itself and without a stand-in keeps the whole set, so
    // that its texts are drawn in whatever fontconfig finds for them.
    for (const FaceStandIns& row : faceStandIns()) {
        std::vector<std::string_view> faces{row.face};
        for (std::string_view standIn : row.standIns) {
            if (!standIn.empty())
                faces.push_back(standIn);
        }
        built = built && hasAnyOf(config, faces);
    }
    if (!built) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

std::future<FcConfig*>& preparedSet() {
    static std::future<FcConfig*> prepared;
    return prepared;
}

} // namespace

std::vector<std::string> keptFontFamilies() {
    std::vector<std::string> families;
    for (const FaceStandIns& row : faceStandIns()) {
        families.emplace_back(row.face);
        for (std::string_view standIn : row.standIns) {
            if (!standIn.empty())
                families.emplace_back(standIn);
        }
    }
    families.emplace_back("sans-serif");
    return families;
}

void prepareFontSet() {
    static bool started = false;
    if (started)
        return;
    started = true;
    preparedSet() = std::async(std::launch::async, buildNarrowedSet);
}

bool narrowFontSet() {
    static bool tried = false;
    static bool narrowed = false;
    if (tried)
        return narrowed;
    tried = true;
    std::future<FcConfig*>& prepared = preparedSet();
    FcConfig* config = prepared.valid() ? prepared.get() : buildNarrowedSet();
    if (!config)
        return false;
    // The current configuration holds a reference of its own.
    narrowed = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return narrowed;
}

} // namespace gusset
