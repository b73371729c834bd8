#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch root under /usr and checks that the program, its desktop
# entry, its icons and its metainfo are where desktops and software centres look for them, and
# its copyright and changelog where Debian keeps them.
#   check_install.sh BUILD_DIR SCRATCH_ROOT APP_ID ICON_SIZE...
set -u
build=$1 root=$2 id=$3
shift 3
sizes=("$@")
here=$(dirname "$0")

rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null || exit 1

status=0
expected=(usr/bin/gusset "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
          usr/share/icons/hicolor/scalable/apps/gusset.svg
          usr/share/doc/gusset/copyright usr/share/doc/gusset/changelog.gz)
[ ${#sizes[@]} -gt 0 ] || { echo "no icon sizes given"; exit 1; }
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/gusset.png")
done
for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || { echo "missing: /$file"; status=1; }
done
[ -x "$root/usr/bin/gusset" ] || { echo "not executable: /usr/bin/gusset"; status=1; }

gzip -t "$root/usr/share/doc/gusset/changelog.gz" || status=1

bash "$here/validate_desktop_file.sh" "$root/usr/share/applications/$id.desktop" || status=1
appstreamcli validate-tree --pedantic --no-net "$root" || status=1
exit $status
