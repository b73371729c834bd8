#!/bin/bash
# SPDX-License-Identifier: MIT
# The manual page formats without a single warning from man and groff, and names every
# subcommand and option that the program's help lists.
#   check_man_page.sh PROGRAM PAGE
set -u
program=$1 page=$2
export LC_ALL=C.UTF-8 MANWIDTH=80
status=0

warnings=$(man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$warnings"
    status=1
fi

page_text=$(man -E UTF-8 -l "$page" 2>/dev/null)
help=$("$program" --help) || { echo "FAIL: $program --help"; exit 1; }
subcommands=$(sed -n '/^Subcommands:/,/^$/s/^  \([a-z-]*\) .*/\1/p' <<<"$help")
[ -n "$subcommands" ] || { echo "FAIL: no subcommands in the help"; status=1; }
for word in $subcommands $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    grep -qw -- "$word" <<<"$page_text" || { echo "FAIL: the manual page lacks $word"; status=1; }
done
[ $status = 0 ] && echo "PASS: the manual page formats cleanly and names every subcommand and option"
exit $status
