#!/bin/sh
# Builds the Debian package and the Windows files (Zelmo.exe, the zip, the installer) twice
# from one commit, in two fresh clones in different folders a minute apart, the second under
# a stricter umask, and compares their SHA-256 sums: the same sources must give the same
# bytes. Slow (two whole builds), so run by hand, not by ctest.
#
# usage: tests/package/reproducible.sh [<commit>]   (default: HEAD)
#   JOBS   parallel compiler runs of each build (default: one a processor)
set -eu
source=$(cd "$(dirname "$0")/../.." && pwd)
commit=$(git -C "$source" rev-parse "${1:-HEAD}")
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# build <folder>: a clone of the commit there, its package and its Windows files, and their sums.
build() {
  git clone -q "$source" "$1"
  git -C "$1" checkout -q "$commit"
  (
    cd "$1"
    ./scripts/package.sh >build.log 2>&1
    ./scripts/build-windows.sh build-windows -DZELMO_TESTS=OFF -DZELMO_BENCH=OFF >>build.log 2>&1
    sha256sum zelmo_*.deb build-windows/app/Zelmo.exe build-windows/Zelmo-windows.zip \
      build-windows/Zelmo-*.msi
  ) >"$1.sums" || { cat "$1/build.log" >&2; exit 1; }
}

build "$work/first/zelmo"
sleep 60
(umask 027 && build "$work/second/elsewhere/zelmo")
cat "$work/first/zelmo.sums"
if cmp -s "$work/first/zelmo.sums" "$work/second/elsewhere/zelmo.sums"; then
  echo "PASS: both builds of $commit are the same to the byte"
else
  echo "FAIL: the builds of $commit differ:"
  diff "$work/first/zelmo.sums" "$work/second/elsewhere/zelmo.sums"
  exit 1
fi
