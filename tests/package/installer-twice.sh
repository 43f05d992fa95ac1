#!/bin/sh
# The installer made again from the same files is the same to the byte: under other umasks,
# in other temporary folders, at other times, as the one the build made.
#
# usage: installer-twice.sh <the build's .msi> <msi.sh> <version> <Zelmo.exe> <Speaker.txt>
#                           <LICENSE> <texts folder> <icon>
#
# Exit 0 when every copy is the same, 77 when wixl, msiinfo or faketime is missing.
set -u
if [ $# -ne 8 ]; then
  echo "usage: $0 <msi> <msi.sh> <version> <Zelmo.exe> <Speaker.txt> <LICENSE> <texts> <icon>" >&2
  exit 2
fi
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/../ui/session.sh"
require_tools wixl msiinfo faketime
BUILT=$1
MSI_SH=$2
shift 2
RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-installer-twice.XXXXXX") || exit 1
trap 'rm -rf "$RUN"' EXIT

for mask in 022 077 002 027; do
  mkdir "$RUN/$mask"
  if ! (umask "$mask" && TMPDIR="$RUN/$mask" sh "$MSI_SH" "$RUN/$mask.msi" "$@") >"$RUN/log" 2>&1; then
    fail "msi.sh makes the installer under umask $mask"
    cat "$RUN/log"
    continue
  fi
  check "the installer made again under umask $mask is the build's, byte for byte" \
    cmp -s "$RUN/$mask.msi" "$BUILT"
  sleep 1
done
finish
