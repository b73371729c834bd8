#!/bin/bash
# SPDX-License-Identifier: MIT
# desktop-file-validate on a desktop entry. Validators that know the Desktop Entry specification
# only up to version 1.4 (desktop-file-utils before 0.27) take SingleMainWindow, a key of 1.5, for
# an unknown one: they check the entry without that line, a malformed value still failing.
#   validate_desktop_file.sh DESKTOP_FILE
set -u
file=$1

if desktop-file-validate --help 2>&1 | grep -q 'specification 1\.[0-4]\b'; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    grep -Ev '^SingleMainWindow=(true|false)$' "$file" >"$scratch/${file##*/}"
    file=$scratch/${file##*/}
fi
desktop-file-validate "$file"
