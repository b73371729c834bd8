#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch root under /usr and checks the manual page (gzip -9n, as
# Debian ships it) and the bash completion, where man and bash-completion look for them.
#   check_install.sh BUILD_DIR SCRATCH_ROOT
set -u
build=$1 root=$2
rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null || exit 1
status=0

page=$root/usr/share/man/man1/gusset.1.gz
if [ -s "$page" ] && gzip -t "$page"; then
    # No file name (flag byte 0) and no time stamp (four zero bytes): gzip -n.
    header=$(od -An -tx1 -j3 -N5 "$page" | tr -d ' \n')
    [ "$header" = 0000000000 ] || { echo "FAIL: the page's gzip header holds a name or a time: $header"; status=1; }
    cmp -s <(gzip -dc "$page") "$build/docs/gusset.1" || { echo "FAIL: the page differs"; status=1; }
    MANPATH=$root/usr/share/man man -w gusset >/dev/null 2>&1 || { echo "FAIL: man does not find the page"; status=1; }
else
    echo "FAIL: missing or broken: /usr/share/man/man1/gusset.1.gz"
    status=1
fi

completions=$(pkg-config --variable=completionsdir bash-completion 2>/dev/null)
completions=${completions:-/usr/share/bash-completion/completions}
completion=$root$completions/gusset
if [ -s "$completion" ]; then
    bash -c 'source "$1" && complete -p gusset' bash "$completion" >/dev/null ||
        { echo "FAIL: the completion does not load"; status=1; }
else
    echo "FAIL: missing: $completions/gusset"
    status=1
fi
[ $status = 0 ] && echo "PASS: the manual page and the completion are installed"
exit $status
