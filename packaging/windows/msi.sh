#!/bin/sh
# Makes the Windows installer Zelmo-<version>.msi with wixl from Zelmo.wxs beside this
# script: the files as stage.sh lays them out, the program's icon, and the version. The
# same sources make the same bytes: the files and the package carry the time of the
# sources' last change, and the product and package codes are made from the version and
# the files rather than drawn at random.
#
# usage: msi.sh <msi> <version> <Zelmo.exe> <Speaker.txt> <LICENSE> <texts folder> <icon>
#   SOURCE_DATE_EPOCH   the time of the files and the package (default: the last commit's)
set -eu
[ $# -eq 7 ] || {
  echo "usage: $0 <msi> <version> <Zelmo.exe> <Speaker.txt> <LICENSE> <texts> <icon>" >&2
  exit 2
}
msi=$1
version=$2
texts=$6
icon=$7
here=$(cd "$(dirname "$0")" && pwd)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct 2>/dev/null || echo 1767052800)}
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$here/stage.sh" "$work/Zelmo" "$3" "$4" "$5" "$texts"
cp "$icon" "$work/zelmo.ico"
cp "$here/forget-autostart.js" "$work/"
touch -d "@$SOURCE_DATE_EPOCH" "$work/zelmo.ico" "$work/forget-autostart.js"

# uuid <text>: a GUID made from the text (the first 128 bits of its SHA-256, marked as a
# name-based UUID).
uuid() {
  printf '%s' "$1" | sha256sum | cut -c1-32 | tr a-f A-F |
    sed 's/^\(.\{8\}\)\(.\{4\}\).\(.\{3\}\)\(.\{4\}\)\(.\{12\}\)$/\1-\2-5\3-\4-\5/' |
    sed 's/-\([0-9A-F]\)\([0-9A-F]\{3\}-[0-9A-F]\{12\}\)$/-8\2/'
}
# The product: one code for each version. The package: one for each set of bytes in it.
product=$(uuid "Zelmo $version")
contents=$(cd "$work" && sha256sum Zelmo/* zelmo.ico forget-autostart.js "$here/Zelmo.wxs" | cut -c1-64)
package=$(uuid "Zelmo $version $contents")

# wixl takes the package's times from the clock and draws its package code: the clock is
# set to the sources' time for it, and the code drawn is replaced by the one made above.
(cd "$work" && TZ=UTC faketime -f "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
  wixl -a x64 -D Version="$version" -D ProductCode="$product" -D Folder=Zelmo \
    -D Icon=zelmo.ico -D Scripts=. -o zelmo.msi "$here/Zelmo.wxs")
drawn=$(msiinfo suminfo "$work/zelmo.msi" | sed -n 's/^Revision number (UUID): \({[0-9A-F-]*}\)$/\1/p')
[ -n "$drawn" ] || { echo "$0: no package code in the package" >&2; exit 1; }
DRAWN=$drawn PACKAGE="{$package}" perl -0777 -pi -e 's/\Q$ENV{DRAWN}\E/$ENV{PACKAGE}/g' "$work/zelmo.msi"
msiinfo suminfo "$work/zelmo.msi" | grep -q "^Revision number (UUID): {$package}$" || {
  echo "$0: the package code was not set" >&2
  exit 1
}
touch -d "@$SOURCE_DATE_EPOCH" "$work/zelmo.msi"
mv "$work/zelmo.msi" "$msi"
