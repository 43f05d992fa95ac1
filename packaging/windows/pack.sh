#!/bin/sh
# Packs the Windows program for users: a zip of one folder Zelmo/ with Zelmo.exe, the melody
# base Speaker.txt, the licence LICENSE.txt, the notices of the runtime linked into the
# program and a short README.txt in Russian, as stage.sh lays them out.
#
# usage: pack.sh <zip> <Zelmo.exe> <Speaker.txt> <LICENSE> <folder of README.txt and NOTICES.txt>
set -eu
[ $# -eq 5 ] || { echo "usage: $0 <zip> <Zelmo.exe> <Speaker.txt> <LICENSE> <texts>" >&2; exit 2; }
zip_file=$1
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$(dirname "$0")/stage.sh" "$work/Zelmo" "$@"

# The same bytes for the same files: no extra attributes, the entries in a fixed order, the
# times as the zip keeps them (local time) taken in UTC.
rm -f "$zip_file"
(cd "$work" && TZ=UTC zip -q -X - Zelmo/ Zelmo/LICENSE.txt Zelmo/NOTICES.txt Zelmo/README.txt \
  Zelmo/Speaker.txt Zelmo/Zelmo.exe) >"$zip_file.tmp"
mv "$zip_file.tmp" "$zip_file"
