#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under wine, silent as an administrator's script runs it: it puts the zip's
# files into C:\Program Files\Gusset with the uninstaller beside them, a Start-menu entry for
# every user and the entry of Windows' installed programs; the installed gusset.com answers as
# the zip's (and the Linux program) do; the silent uninstaller then takes all of it away again,
# the user's settings with it.
#
#   check_installer.sh WINDOWS_BUILD [LINUX_BUILD]
#
# Runs in WINEPREFIX. wine mirrors no shortcut into the desktop's menus here.
set -uo pipefail
windows="$(cd "$1" && pwd)"
linux="${2:+$(cd "$2" && pwd)}"
wine64="$(cd "$(dirname "$0")" && pwd)/wine64"  # the installer is a 32-bit program, the rest not
: "${WINEPREFIX:?WINEPREFIX names no wine folder}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM

failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
ok() { echo "ok: $*"; }
# ok_since N MESSAGE: MESSAGE, where no check failed since there were N failures.
ok_since() { if [ "$failed" = "$1" ]; then shift; ok "$*"; fi; }
# Guards against a hang; no step takes long.
bounded() { timeout 120 "$@"; }
# wine's server ends once every process of the folder has ended: the uninstaller, which runs
# from a copy of itself and returns at once, among them.
settle() { bounded wineserver -w || fail "processes of $WINEPREFIX still ran after 120 s"; }

shopt -s nullglob
setups=("$windows"/gusset-*-win64-setup.exe)
zips=("$windows"/gusset-*-win64.zip)
shopt -u nullglob
if [ "${#setups[@]}" != 1 ] || [ "${#zips[@]}" != 1 ]; then
  echo "FAIL: expected one gusset-*-win64-setup.exe and one gusset-*-win64.zip in $windows," \
       "found ${#setups[@]} and ${#zips[@]}" >&2
  exit 1
fi
setup="${setups[0]}"
zip="${zips[0]}"
version="$(basename "$setup")"
version="${version#gusset-}"
version="${version%-win64-setup.exe}"
project_version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows/program/CMakeCache.txt")"
[ "$version" = "$project_version" ] ||
  fail "the installer's name says version $version, the build $project_version"

folder_windows='C:\Program Files\Gusset'
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gusset'
settings='HKCU\Software\gusset'
folder="$(winepath -u "$folder_windows" 2>/dev/null)"
folder="${folder%/}"
start_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
shortcut="$(winepath -u "$start_menu\\Gusset.lnk" 2>/dev/null)"
if [ -z "$folder" ] || [ -z "$shortcut" ]; then
  echo "FAIL: winepath does not answer" >&2
  exit 1
fi

scratch="$(mktemp -d)"
uninstall_leftover() {
  if [ -f "$folder/uninstall.exe" ]; then
    bounded wine "$folder_windows\\uninstall.exe" /S >/dev/null 2>&1
    bounded wineserver -w
  fi
}
cleanup() {
  # What a failed run installed goes, so that the next run meets the folder as this one did.
  uninstall_leftover
  rm -rf "$scratch"
}
trap cleanup EXIT

# The value of NAME in the 64-bit view of registry key KEY; empty where there is none.
reg_value() {
  bounded wine reg query "$1" /v "$2" /reg:64 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
has_key() { bounded wine reg query "$1" /reg:64 >/dev/null 2>&1; }

# The files of a folder, relative to it, one per line, sorted.
files_of() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

# --- Before: nothing of an earlier run is left.
uninstall_leftover
[ -e "$folder" ] && fail "$folder is there before the installer ran"
[ -e "$shortcut" ] && fail "$shortcut is there before the installer ran"
has_key "$key" && fail "$key is there before the installer ran"
[ "$failed" = 0 ] || exit 1

# --- The zip, as the reference of what the installer puts in place.
mkdir -p "$scratch/zip"
python3 -m zipfile -e "$zip" "$scratch/zip" || { echo "FAIL: cannot unpack $zip" >&2; exit 1; }
zipped="$scratch/zip/gusset"
[ -f "$zipped/gusset.exe" ] || { echo "FAIL: $zip holds no gusset/gusset.exe" >&2; exit 1; }

# --- Installing.
bounded wine "$setup" /S >"$scratch/setup.log" 2>&1
code=$?
settle
[ "$code" = 0 ] ||
  fail "the silent installer ended with exit code $code: $(cat "$scratch/setup.log")"

start=$failed
if [ -d "$folder" ]; then
  { files_of "$zipped"; echo uninstall.exe; } | LC_ALL=C sort >"$scratch/expected"
  files_of "$folder" >"$scratch/installed"
  if ! diff -u "$scratch/expected" "$scratch/installed" >"$scratch/files.diff"; then
    fail "the installed files are not the zip's and uninstall.exe (- zip, + installed):
$(tail -n +3 "$scratch/files.diff")"
  fi
  different=""
  while IFS= read -r file; do
    [ -f "$folder/$file" ] && ! cmp -s "$zipped/$file" "$folder/$file" && different+=" $file"
  done < <(files_of "$zipped")
  [ -z "$different" ] || fail "installed files differ from the zip's:$different"
  ok_since "$start" "$folder_windows holds the zip's $(files_of "$zipped" | wc -l) files," \
    "byte for byte, and uninstall.exe"
else
  fail "the installer made no $folder_windows"
fi

if [ -f "$shortcut" ]; then
  # The shortcut names its target in its link information, in the ANSI code page.
  if grep -aqF "$folder_windows\\gusset.exe" "$shortcut"; then
    ok "Gusset.lnk in every user's Start menu opens $folder_windows\\gusset.exe"
  else
    fail "$shortcut does not name $folder_windows\\gusset.exe"
  fi
else
  fail "no Gusset.lnk in every user's Start-menu programs ($shortcut)"
fi

start=$failed
if has_key "$key"; then
  name="$(reg_value "$key" DisplayName)"
  shown_version="$(reg_value "$key" DisplayVersion)"
  publisher="$(reg_value "$key" Publisher)"
  location="$(reg_value "$key" InstallLocation)"
  uninstall="$(reg_value "$key" UninstallString)"
  [ "$name" = Gusset ] || fail "$key\\DisplayName is \"$name\", not \"Gusset\""
  [ "$shown_version" = "$version" ] ||
    fail "$key\\DisplayVersion is \"$shown_version\", not \"$version\""
  [ -n "$publisher" ] || fail "$key has no Publisher"
  [ "$location" = "$folder_windows" ] ||
    fail "$key\\InstallLocation is \"$location\", not \"$folder_windows\""
  [ "$uninstall" = "\"$folder_windows\\uninstall.exe\"" ] ||
    fail "$key\\UninstallString is '$uninstall'"
  ok_since "$start" "$key: DisplayName \"$name\", DisplayVersion \"$shown_version\"," \
    "Publisher \"$publisher\""
else
  fail "no $key in the registry's 64-bit view"
fi

# --- The installed program answers as the zip's does, and as the Linux program.
command=(size column-face 2UNP100)
installed_says="$(bounded "$wine64" "$folder_windows\\gusset.com" "${command[@]}" 2>&1)"
installed_code=$?
zipped_says="$(bounded "$wine64" "$zipped/gusset.com" "${command[@]}" 2>&1)"
zipped_code=$?
if [ "$installed_code" != 0 ] || [ -z "$installed_says" ]; then
  fail "the installed gusset.com ${command[*]} ended with exit code $installed_code:" \
    "$installed_says"
elif [ "$installed_says" != "$zipped_says" ] || [ "$zipped_code" != 0 ]; then
  fail "the installed gusset.com ${command[*]} says
$installed_says
the zip's (exit code $zipped_code)
$zipped_says"
else
  ok "the installed gusset.com ${command[*]} prints what the zip's prints" \
    "($(wc -l <<<"$installed_says") lines)"
fi
if [ -n "$linux" ] && [ -x "$linux/ui/app/gusset" ]; then
  linux_says="$(QT_QPA_PLATFORM=offscreen bounded "$linux/ui/app/gusset" "${command[@]}" 2>&1)"
  if [ "$(tr -d '\r' <<<"$installed_says")" = "$linux_says" ]; then
    ok "and the Linux program prints the same"
  else
    fail "the Linux program's ${command[*]} says
$linux_says"
  fi
fi

# --- Uninstalling, with settings of the user's to take away.
bounded wine reg add "$settings\\gusset" /v probe /d installer-check /f >/dev/null 2>&1 ||
  fail "cannot write $settings"
if [ -f "$folder/uninstall.exe" ]; then
  bounded wine "$folder_windows\\uninstall.exe" /S >"$scratch/uninstall.log" 2>&1
  code=$?
  settle
  [ "$code" = 0 ] ||
    fail "the silent uninstaller ended with exit code $code: $(cat "$scratch/uninstall.log")"
else
  fail "no uninstall.exe to run"
fi
start=$failed
[ -e "$folder" ] && fail "after uninstalling, $folder_windows is still there, holding:" \
  "$(cd "$folder" && find . -mindepth 1 | head -n 20 | tr '\n' ' ')"
[ -e "$shortcut" ] && fail "after uninstalling, $shortcut is still there"
has_key "$key" && fail "after uninstalling, $key is still there"
has_key "$settings" && fail "after uninstalling, $settings is still there"
ok_since "$start" "the silent uninstaller left no folder, no shortcut, no $key and no $settings"

[ "$failed" = 0 ]
