#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program, cross-built on Debian: Qt (from the cache build_qt.sh keeps), dxflib and
# GoogleTest from Debian's sources, then the program and its tests, then the portable zip and the
# installer.
#
#   build.sh BUILD_FOLDER
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
project="$(cd "$here/../.." && pwd)"
build="$(mkdir -p "$1" && cd "$1" && pwd)"
jobs="${JOBS:-$(nproc)}"
triple=x86_64-w64-mingw32
toolchain="$here/mingw-w64.cmake"
step() { echo "== $1 ($(date +%T))"; }

step "Qt for Windows"
qt="$(bash "$here/build_qt.sh" "$build/qt" | tail -n 1)"

# dxflib: Debian's source, its two files made into a static library with the pkg-config file the
# program's build asks for.
deps="$build/deps"
if [ ! -f "$deps/lib/libdxflib.a" ]; then
  step "dxflib"
  bash "$here/debian_source.sh" "$build/qt" dxflib dxflib
  cd "$build/qt/src"
  mkdir -p "$deps/lib/pkgconfig" "$deps/include/dxflib" "$build/dxflib"
  for file in dl_dxf dl_writer_ascii; do
    $triple-g++-posix -O2 -std=c++17 -c dxflib/src/$file.cpp -o "$build/dxflib/$file.o"
  done
  $triple-ar rcs "$deps/lib/libdxflib.a" "$build/dxflib"/*.o
  cp dxflib/src/*.h "$deps/include/dxflib/"
  version="$(sed -n 's/^Version: \([0-9.]*\).*/\1/p' download-dxflib/dxflib_*.dsc | head -n 1)"
  mkdir -p "$deps/licences" && cp dxflib/debian/copyright "$deps/licences/dxflib.txt"
  printf '%s\n' "prefix=$deps" 'libdir=${prefix}/lib' 'includedir=${prefix}/include/dxflib' '' \
    'Name: dxflib' 'Description: Library for reading and writing DXF files' "Version: $version" \
    'Libs: -L${libdir} -ldxflib' 'Cflags: -I${includedir}' > "$deps/lib/pkgconfig/dxflib.pc"
fi

# GoogleTest from Debian's googletest package, which ships its source.
if [ ! -f "$deps/lib/libgtest.a" ]; then
  step "GoogleTest"
  cmake -S /usr/src/googletest -B "$build/googletest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$build/googletest" -j "$jobs" >/dev/null
  cmake --install "$build/googletest" >/dev/null
fi

step "The program and its tests"
PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" cmake -S "$project" -B "$build/program" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$qt;$deps" -DCMAKE_FIND_ROOT_PATH="$qt;$deps" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="env;GUSSET_WINDOWS_QT=$qt;$project/tests/windows/wine_run.sh" \
  -DGUSSET_WINDOWS_LICENCES="$qt/licences;$deps/licences"
cmake --build "$build/program" -j "$jobs" --target gusset gusset_console

step "The zip and the installer"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/program/CMakeCache.txt")"
stage="$build/stage"
rm -rf "$stage"
cmake --install "$build/program" --prefix "$stage/gusset" --strip
# The libraries as they ship: without their symbol tables, which only a debugger reads.
find "$stage/gusset" -name '*.dll' -exec $triple-strip --strip-unneeded {} +
rm -f "$build"/gusset-*-win64.zip "$build"/gusset-*-win64-setup.exe
(cd "$stage" && cmake -E tar cf "$build/gusset-$version-win64.zip" --format=zip gusset)
cp "$build/program/ui/app/gusset.ico" "$stage/"
# The uninstaller's list: each file, then each folder, the deepest first.
(cd "$stage/gusset" &&
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|' &&
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') \
  > "$stage/files.nsh"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage/gusset" -DICON="$stage/gusset.ico" \
  -DFILES="$stage/files.nsh" \
  -DOUTFILE="$build/gusset-$version-win64-setup.exe" "$here/installer.nsi"
ls -l "$build"/gusset-*-win64*

step "The tests"
cmake --build "$build/program" -j "$jobs"
step "Done"
