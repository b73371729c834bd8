#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every DLL that a program or library of the Windows folder loads is either in the folder or one
# of Windows' own: the zip runs on a Windows that has nothing else installed.
#
#   check_dependencies.sh WINDOWS_BUILD [LINUX_BUILD]
set -euo pipefail
folder="$1/stage/gusset"
# What every 64-bit Windows 10 has in System32 (Qt 6 runs on no older one), the C runtime among
# them.
system='^(winspool\.drv|(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|shcore|winhttp|'\
'imm32|winmm|ws2_32|version|uxtheme|dwmapi|shlwapi|netapi32|userenv|iphlpapi|dnsapi|'\
'crypt32|secur32|bcrypt|ncrypt|authz|mpr|setupapi|wtsapi32|d2d1|d3d9|d3d11|dxgi|dwrite|'\
'msvcrt|rpcrt4|comctl32|uiautomationcore|ntdll|api-ms-win-.*)\.dll)$'
missing=0
while IFS= read -r -d '' binary; do
  while read -r dll; do
    lower="${dll,,}"
    if [[ "$lower" =~ $system ]]; then continue; fi
    if [ -z "$(find "$folder" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
      echo "${binary#"$folder"/} needs $dll, which the folder lacks"
      missing=1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.com' -o -iname '*.dll' \) -print0)
[ "$missing" = 0 ] && echo "every DLL the folder's programs load is there or is Windows' own"
exit "$missing"
