#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a test program on Qt's Wayland platform under a headless Weston compositor of its own, in
# a private runtime folder, and fails when the program writes anything to stderr. Exits with 77
# (skipped) where Weston or Qt's Wayland platform plugin is missing or Weston cannot start.
#   run_under_weston.sh QT_PLATFORM_PLUGIN_FOLDER PROGRAM [ARGUMENTS...]
set -u
plugins=$1
shift

command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
compgen -G "$plugins/libqwayland-*.so" >/dev/null ||
    { echo "SKIP: Qt's Wayland platform plugin is not installed (qt6-wayland)"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=wayland-gusset-$$
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1280 --height=1024 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
finish() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap finish EXIT

for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "SKIP: weston did not start"
    cat "$runtime/weston.log"
    exit 77
fi

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket "$@" 2>"$runtime/stderr"
code=$?
if [ -s "$runtime/stderr" ]; then
    echo "FAIL: the program wrote to stderr:"
    cat "$runtime/stderr"
    exit 1
fi
exit "$code"
