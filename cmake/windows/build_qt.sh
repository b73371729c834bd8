#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows with mingw-w64 from Debian's own source of the Qt that the Linux
# build links (qtbase, and qtsvg from ../shared/third_party where the archive lacks its tarball),
# into a cache folder named by the version and the options, so that a later build reuses it.
#
#   build_qt.sh WORK_FOLDER   prints the installed prefix on its last line
#
# QTSVG_TARBALL names the Qt SVG release source to fall back on; GUSSET_CACHE the cache folder.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
work="$(mkdir -p "$1" && cd "$1" && pwd)"
qt_version=6.4.2
qtsvg_sha256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
jobs="${JOBS:-$(nproc)}"

# What the program uses, and nothing Windows lacks or the program does not need: no SQL, D-Bus,
# OpenGL, Vulkan, ICU (Windows' own collation serves), glib, TLS. Debian's trimmed tarball drops
# wintab, so no tablet events. Direct2D stays on: qwindows.dll does not link without it.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_glib=OFF
  -DFEATURE_openssl=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_direct2d=ON
  -DFEATURE_zstd=OFF
)

compiler="$(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
key="$( { echo "$qt_version"; echo "$compiler"; printf '%s\n' "${qt_options[@]}";
          cat "$here/mingw-w64.cmake"; } | sha256sum | cut -c 1-12)"
cache="${GUSSET_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gusset}"
prefix="$cache/qt-$qt_version-mingw64-$key"
if [ -f "$prefix/.complete" ]; then
  echo "Qt $qt_version for Windows: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

src="$work/src"
if [ ! -d "$src/qtbase" ]; then
  bash "$here/debian_source.sh" "$work" qt6-base qtbase
fi
if [ ! -d "$src/qtsvg" ] && ! bash "$here/debian_source.sh" "$work" qt6-svg qtsvg 2>/dev/null; then
  # The project's sources of that kind lie in shared/third_party beside the project, or beside
  # one of the folders that hold it.
  tarball="${QTSVG_TARBALL:-}"
  folder="$(cd "$here/../.." && pwd)"
  while [ -z "$tarball" ] && [ "$folder" != / ]; do
    folder="$(dirname "$folder")"
    candidate="$folder/shared/third_party/qtsvg-everywhere-src-$qt_version.tar.xz"
    [ -f "$candidate" ] && tarball="$candidate"
  done
  if [ -z "$tarball" ]; then
    echo "the Qt SVG $qt_version source is not in the archive: set QTSVG_TARBALL to its tarball" >&2
    exit 1
  fi
  echo "$qtsvg_sha256  $tarball" | sha256sum --check --quiet
  rm -rf "$src/qtsvg" && mkdir -p "$src/qtsvg"
  tar -xJf "$tarball" -C "$src/qtsvg" --strip-components=1
fi
cd "$src"

rm -rf "$prefix"
common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DQT_HOST_PATH=/usr
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_INSTALL_PREFIX="$prefix")
cmake -S qtbase -B "$work/qtbase-build" "${common[@]}" "${qt_options[@]}"
cmake --build "$work/qtbase-build" -j "$jobs"
cmake --install "$work/qtbase-build"
"$prefix/bin/qt-cmake" -S qtsvg -B "$work/qtsvg-build" -G Ninja \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build "$work/qtsvg-build" -j "$jobs"
cmake --install "$work/qtsvg-build"
# The licences the program's package carries along with Qt's libraries.
mkdir -p "$prefix/licences"
cp qtbase/debian/copyright "$prefix/licences/qt6-base.txt"
cp qtbase/LICENSES/LGPL-3.0-only.txt "$prefix/licences/Qt-LGPL-3.0-only.txt"
cp qtbase/LICENSES/GPL-3.0-only.txt "$prefix/licences/Qt-GPL-3.0-only.txt"
touch "$prefix/.complete"
echo "$prefix"
