#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a cross-built program under wine with the Qt it was built against: the build's
# CMAKE_CROSSCOMPILING_EMULATOR. WINEPREFIX, when set, names the wine folder to use; otherwise
# one beside the build's tests.
set -euo pipefail
program="$1"
shift
qt="${GUSSET_WINDOWS_QT:?the cross-built Qt\'s folder}"
export WINEPREFIX="${WINEPREFIX:-$HOME/.cache/gusset/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine shows the machine's root as drive Z:.
windows_path() { local path="${1//\//\\}"; echo "Z:$path"; }
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime")"
export WINEPATH="$WINEPATH;$(windows_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(windows_path "$qt/plugins")"
exec "$(dirname "$0")/wine64" "$program" "$@"
