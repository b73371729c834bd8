// SPDX-License-Identifier: MIT
// The fonts that the program's windows can use, offered to Qt alone. Qt reads every installed
// font file into its font database when a window first draws text, and every new face or size
// then searches all of them again; the windows name a handful of faces.
#pragma once

#include <QStringList>

namespace gusset {

// Families that fontconfig keeps for the program: the faces the windows name, their stand-ins,
// and the faces the system's configuration prefers for sans-serif text, Qt's default face and the
// fallback for characters that the others lack. Reads the face substitutions that Qt holds, so
// call it after installFontSubstitutions.
QStringList keptFontFamilies();

// Replaces fontconfig's configuration by the system's own, the same rules and folders, restricted
// to keptFontFamilies(). Must run before Qt first looks up a font; only the first call acts. Does
// nothing where the user names a configuration of their own (FONTCONFIG_FILE) and where the
// restricted set would lack every face for one of the windows' faces. True once it took effect.
bool narrowFontSet();

} // namespace gusset
