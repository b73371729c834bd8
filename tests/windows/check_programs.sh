#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The two Windows programs as Windows sees them: gusset.exe a windowed program, which opens no
# console, gusset.com a console program, which the shells wait for; both with the icon, the
# version resource and the loader's protections.
#
#   check_programs.sh WINDOWS_BUILD [LINUX_BUILD]
set -euo pipefail
folder="$1/stage/gusset"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/program/CMakeCache.txt")"
failed=0
fail() { echo "$1"; failed=1; }

check() {
  local program="$1" subsystem="$2" headers strings
  headers="$(x86_64-w64-mingw32-objdump -p "$folder/$program")"
  grep -q "^Subsystem.*($subsystem)" <<<"$headers" || fail "$program is not a $subsystem program"
  for protection in DYNAMIC_BASE NX_COMPAT HIGH_ENTROPY_VA; do
    grep -qw "$protection" <<<"$headers" || fail "$program lacks $protection"
  done
  wrestool -l "$folder/$program" | grep -q "type=group_icon" || fail "$program carries no icon"
  strings="$(wrestool -x --raw -t16 "$folder/$program" | strings -el)"
  for field in "ProductName=Gusset" "ProductVersion=$version" "FileVersion=$version" \
               "OriginalFilename=$program" "FileDescription=Gusset plate"; do
    name="${field%%=*}"
    value="${field#*=}"
    grep -A1 -x "$name" <<<"$strings" | tail -n 1 | grep -q "^$value" ||
      fail "$program's version resource lacks $name \"$value\""
  done
}

check gusset.exe "Windows GUI"
check gusset.com "Windows CUI"
[ "$failed" = 0 ] && echo "gusset.exe and gusset.com: subsystems, protections, icon and version as meant"
exit "$failed"
