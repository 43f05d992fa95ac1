#!/bin/sh
# The Debian package as a user installs it: its name, the dependencies found from the
# shared libraries it links with the font the window is drawn with, and lintian's verdict:
# no error and no warning. Its notes are shown (a test build is not hardened as the
# package's own build is).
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
for package in fonts-dejavu-core qt6-translations-l10n libqt6widgets6 libqt6gui6 libasound2 libpulse0 libc6; do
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
# The package's program is in /usr/bin, on every session's PATH: its entry names it so.
entry=$(dpkg-deb --fsys-tarfile "$DEB" | tar -xOf - --wildcards './usr/share/applications/*.desktop')
check "the package's launcher entry says Exec=zelmo and TryExec=zelmo" \
  sh -c "echo '$entry' | grep -qx 'Exec=zelmo' && echo '$entry' | grep -qx 'TryExec=zelmo'"
if lintian --pedantic --fail-on error,warning --display-info "$DEB" >"$RUN/lintian.log" 2>&1; then
  pass "lintian --pedantic finds no error and no warning"
else
  fail "lintian --pedantic finds no error and no warning"
fi
grep -v 'running with root privileges' "$RUN/lintian.log" | sed 's/^/      /'
finish
