#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build under wine, on a virtual X display of its own: the cross-built tests, then the
# program against the Linux build's.
#
#   run_tests.sh WINDOWS_BUILD LINUX_BUILD
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
windows="$(cd "$1" && pwd)"
linux="$(cd "$2" && pwd)"
jobs="${JOBS:-$(nproc)}"
step() { echo "== $1 ($(date +%T))"; }

export GUSSET_WINDOWS_QT="$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1/p' "$windows/program/CMakeCache.txt")"
export WINEPREFIX="$windows/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# A display of the tests' own, for wine's windows and the program's.
display=$(( 300 + RANDOM % 300 ))
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

step "The wine folder"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Laid out as tests/windows/wine64 lays out the programs, and for the same reason.
  setarch --addr-no-randomize wineboot --init >/dev/null 2>&1
  wineserver -w
fi

step "The cross-built tests"
(cd "$windows/program" && ctest --output-on-failure -j "$jobs" --timeout 900)

for check in "$here"/check_*; do
  step "$(basename "$check")"
  "$check" "$windows" "$linux"
done
step "Done"
