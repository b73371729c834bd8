// SPDX-License-Identifier: MIT
// The fonts that the program's windows can use, offered to Qt alone. Qt reads every installed
// font file into its font database when a window first draws text, and every new face or size
// then searches all of them again; the windows name a handful of faces.
#pragma once

#include <string>
#include <vector>

namespace gusset {

// What fontconfig is asked to keep: the faces the windows name and their stand-ins, and
// "sans-serif". Kept are these and every family that the configuration's rules put in a request
// for them, which brings in Qt's default face and the fallbacks for characters the others lack.
std::vector<std::string> keptFontFamilies();

// Starts reading the system's font configuration and building the narrowed set on a thread of
// its own, for narrowFontSet() to take: the program calls it before it makes its application
// object, which takes about as long. Does nothing after the first call.
void prepareFontSet();

// Replaces fontconfig's configuration by the system's own, the same rules and folders, restricted
// to the kept families; builds it here unless prepareFontSet() did. Must run before Qt first looks
// up a font; only the first call acts. Does nothing where the user names a configuration of their
// own (FONTCONFIG_FILE), and where one of the windows' faces would be left without itself and
// without a stand-in. True once it took effect.
bool narrowFontSet();

} // namespace gusset
