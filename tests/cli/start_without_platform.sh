#!/bin/bash
# SPDX-License-Identifier: MIT
# On a virtual X display, with no platform named, the display check lets the program through
# and its 896 x 637 launcher maps.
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
    for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        if [ "$WIDTH" = 896 ] && [ "$HEIGHT" = 637 ]; then
            kill "$pid"
            wait "$pid" 2>/dev/null
            echo "PASS: the launcher mapped on $DISPLAY"
            exit 0
        fi
    done
    sleep 0.1
done
kill "$pid"
echo "FAIL: no 896 x 637 window mapped within 30 s"
exit 1
