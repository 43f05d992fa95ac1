#!/bin/sh
# The Debian package as a user installs it: its name, the dependencies found from the
# shared libraries it links with the font the window is drawn with, and lintian's verdict:
# no error. Lintian's warnings and notes are shown.
#
# usage: package-check.sh <package> <the project's version>

set -u
if [ $# -ne 2 ]; then
  echo "usage: $0 <package> <version>" >&2
  exit 2
fi
DEB=$1
VERSION=$2
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/../ui/session.sh"

ARCH=$(dpkg --print-architecture)
check "the package is zelmo_${VERSION}_$ARCH.deb (it is $(basename "$DEB"))" \
  [ "$(basename "$DEB")" = "zelmo_${VERSION}_$ARCH.deb" ]
depends=$(dpkg-deb -f "$DEB" Depends)
note "Depends: $depends"
for package in fonts-dejavu-core libqt6widgets6 libqt6gui6 libasound2 libpulse0 libc6; do
  case ", $depends," in
    *", $package "* | *", $package,"*) pass "depends on $package" ;;
    *) fail "depends on $package" ;;
  esac
done
# On a Wayland desktop without XWayland the program needs the toolkit's Wayland plugin.
check "recommends qt6-wayland" [ "$(dpkg-deb -f "$DEB" Recommends)" = qt6-wayland ]
check "version $VERSION" [ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ]

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-lintian.XXXXXX") || exit 1
trap 'rm -rf "$RUN"' EXIT
if lintian --fail-on error --display-info "$DEB" >"$RUN/lintian.log" 2>&1; then
  pass "lintian finds no error"
else
  fail "lintian finds no error"
fi
grep -v 'running with root privileges' "$RUN/lintian.log" | sed 's/^/      /'
finish
