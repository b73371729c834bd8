#!/bin/bash
# SPDX-License-Identifier: MIT
# On a virtual X display, with no platform named, the display check lets the program through
# and its window maps.
#   start_without_platform.sh PROGRAM
set -u
if [ "${1:-}" != --inside ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$1"
fi
program=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

"$program" 2>"$errors" &
pid=$!
for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "FAIL: the program ended with status $? before showing a window:"
        cat "$errors"
        exit 1
    fi
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
        kill "$pid"
        wait "$pid" 2>/dev/null
        echo "PASS: the window mapped on $DISPLAY"
        exit 0
    fi
    sleep 0.1
done
kill "$pid"
echo "FAIL: no window mapped within 30 s"
exit 1
