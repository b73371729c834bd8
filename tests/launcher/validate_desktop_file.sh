#!/bin/bash
# SPDX-License-Identifier: MIT
# desktop-file-validate on a desktop entry. Validators older than desktop-file-utils 0.27 take
# SingleMainWindow, a key of the 1.5 entry format, for an unknown one: where the validator at hand
# refuses a minimal entry with that key, the entry is checked without its SingleMainWindow line,
# a malformed value still failing.
#   validate_desktop_file.sh DESKTOP_FILE
set -u
file=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '[Desktop Entry]\nType=Application\nName=probe\nExec=probe\nSingleMainWindow=true\n' \
    >"$scratch/probe.desktop"
if ! desktop-file-validate "$scratch/probe.desktop" >/dev/null 2>&1; then
    grep -Ev '^SingleMainWindow=(true|false)$' "$file" >"$scratch/${file##*/}"
    file=$scratch/${file##*/}
fi
desktop-file-validate "$file"
