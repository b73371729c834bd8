#!/bin/bash
# SPDX-License-Identifier: MIT
# Starts the program on a virtual X display, waits until its 896 x 637 launcher is mapped,
# presses Enter (the exit button has the focus at start) and expects the program to end by itself
# with exit code 0.
#   start_under_xvfb.sh PROGRAM
set -u

if [ "${1:-}" != --inside ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$1"
fi
program=$2
export QT_QPA_PLATFORM=xcb

"$program" &
pid=$!

fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null
    exit 1
}

launcher=""
for window in $(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" = 896 ] && [ "$HEIGHT" = 637 ]; then
        launcher=$window
    fi
done
[ -n "$launcher" ] || fail "no 896 x 637 window was mapped within 30 s"

xdotool windowfocus --sync "$launcher" || fail "the launcher could not take the keyboard focus"
xdotool key Return

for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program was still running 10 s after Enter"
wait "$pid"
code=$?
[ "$code" = 0 ] || fail "the program ended with exit code $code"
echo "PASS: the launcher showed and Enter ended the program with exit code 0"
