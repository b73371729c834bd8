#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of the build into a scratch folder and has lintian check it: any tag
# of severity error or warning fails.
#   check_package.sh CPACK BUILD_DIR SCRATCH_DIR
set -u
cpack=$1 build=$2 scratch=$3

# The package records its folders' modes as the staging install made them, under the umask.
umask 022
rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
packages=("$scratch"/*.deb)
[ -f "${packages[0]}" ] || { echo "cpack wrote no package"; exit 1; }

options=(--fail-on error,warning --display-info)
[ "$(id -u)" = 0 ] && options+=(--allow-root)
lintian "${options[@]}" "${packages[@]}"
