#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks Debian's source of a package, with Debian's patches, from the archive the machine's apt
# reads, through an index of this build's own: the machine's apt set-up stays as it is.
#
#   debian_source.sh WORK_FOLDER PACKAGE FOLDER   unpacks into WORK_FOLDER/src/FOLDER
set -euo pipefail
work="$1"
package="$2"
folder="$3"
apt_dir="$work/apt"
if [ ! -f "$apt_dir/updated" ]; then
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources"
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -e "$list" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$list" > "$apt_dir/sources/$(basename "$list")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources/main.list"
  fi
fi
options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
         -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root)
if [ ! -f "$apt_dir/updated" ]; then
  apt-get "${options[@]}" update -q >&2
  touch "$apt_dir/updated"
fi
mkdir -p "$work/src/download-$package"
cd "$work/src/download-$package"
apt-get "${options[@]}" source --download-only "$package" >&2
rm -rf "$work/src/$folder"
dpkg-source --no-check -x "$package"_*.dsc "$work/src/$folder" >&2
