#!/bin/sh
# What "cmake --install" puts in a fresh prefix: the program, stripped, its melody base, the
# launcher entry, the AppStream metadata, the icon at the usual sizes and scalable, and the
# manual page, which the uninstall target takes away again; the desktop's own validators
# accept the entry and the metadata, and the entry, the metadata and the window's class share
# the program's id.
#
# usage: installed-files.sh <build dir> <app id> <the project's version>

set -u
if [ $# -ne 3 ]; then
  echo "usage: $0 <build dir> <app id> <version>" >&2
  exit 2
fi
BUILD=$1
ID=$2
VERSION=$3
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/../ui/session.sh"

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-install.XXXXXX") || exit 1
trap 'rm -rf "$RUN"' EXIT
PREFIX="$RUN/usr"
if ! cmake --install "$BUILD" --prefix "$PREFIX" >"$RUN/install.log" 2>&1; then
  fail "cmake --install"
  cat "$RUN/install.log"
  finish
fi

ENTRY="$PREFIX/share/applications/$ID.desktop"
METAINFO="$PREFIX/share/metainfo/$ID.metainfo.xml"
for file in bin/zelmo share/zelmo/Speaker.txt "share/applications/$ID.desktop" \
  "share/metainfo/$ID.metainfo.xml" share/man/man1/zelmo.1.gz \
  share/icons/hicolor/scalable/apps/zelmo.svg; do
  if [ -f "$PREFIX/$file" ]; then pass "installed: $file"; else fail "installed: $file"; fi
done
[ -x "$PREFIX/bin/zelmo" ] || fail "bin/zelmo can be run"
# Installed stripped, whatever the build's type.
if file -L "$PREFIX/bin/zelmo" | grep -q ', stripped'; then
  pass "the installed program is stripped"
else
  fail "the installed program is stripped: $(file -L "$PREFIX/bin/zelmo")"
fi
cmp -s "$PREFIX/share/zelmo/Speaker.txt" "$(dirname "$0")/../../data/Speaker.txt" ||
  fail "the installed melody base is the shipped one"

# A PNG's width and height are the big-endian numbers at bytes 16 to 23.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for size in 16 22 24 32 48 64 128 256; do
  icon="$PREFIX/share/icons/hicolor/${size}x$size/apps/zelmo.png"
  if [ -f "$icon" ] && [ "$(png_size "$icon")" = "${size}x$size" ]; then
    pass "icon ${size}x$size"
  else
    fail "icon ${size}x$size is a PNG of that size"
  fi
done

if desktop-file-validate "$ENTRY" >"$RUN/desktop.log" 2>&1 && ! [ -s "$RUN/desktop.log" ]; then
  pass "desktop-file-validate accepts the launcher entry without a remark"
else
  fail "desktop-file-validate accepts the launcher entry:"
  cat "$RUN/desktop.log"
fi
if appstreamcli validate --pedantic --no-net "$METAINFO" >"$RUN/appstream.log" 2>&1; then
  pass "appstreamcli validate --pedantic --no-net accepts the metadata"
else
  fail "appstreamcli validate --pedantic --no-net accepts the metadata:"
fi
sed 's/^/      /' "$RUN/appstream.log"

key() { sed -n "s/^$1=//p" "$ENTRY"; }
check "StartupWMClass is the id $ID (it is $(key StartupWMClass))" \
  [ "$(key StartupWMClass)" = "$ID" ]
check "the entry starts the program where it is installed, $PREFIX/bin (Path=$(key Path))" \
  [ "$(key Path)" = "$PREFIX/bin" ]
# A prefix whose bin/ is on no session's PATH: the entry names the program by its path.
check "the entry's Exec= names $PREFIX/bin/zelmo (Exec=$(key Exec))" \
  [ "$(key Exec)" = "$PREFIX/bin/zelmo" ]
check "the entry's TryExec= names $PREFIX/bin/zelmo (TryExec=$(key TryExec))" \
  [ "$(key TryExec)" = "$PREFIX/bin/zelmo" ]
check "the entry tells GNOME the program sends notices" [ "$(key X-GNOME-UsesNotifications)" = true ]
check "the metadata's id is $ID" grep -q "<id>$ID</id>" "$METAINFO"
check "the metadata names the entry $ID.desktop" grep -q ">$ID.desktop</launchable>" "$METAINFO"
check "the metadata tells release $VERSION" grep -q "<release version=\"$VERSION\"" "$METAINFO"

if command -v man >/dev/null 2>&1; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$PREFIX/share/man/man1/zelmo.1.gz" 2>"$RUN/man.log" >/dev/null
  if ! [ -s "$RUN/man.log" ]; then
    pass "the manual page is set without a warning"
  else
    fail "the manual page is set without a warning:"
    cat "$RUN/man.log"
  fi
  for section in "MELODY BASE" FILES OPTIONS "EXIT STATUS" ENVIRONMENT "SEE ALSO" BUGS; do
    man -l "$PREFIX/share/man/man1/zelmo.1.gz" 2>/dev/null | grep -q "^$section" ||
      fail "the manual page has the section $section"
  done
fi

# The uninstall target takes away every file installed, and the program's own directories.
if cmake --build "$BUILD" --target uninstall >"$RUN/uninstall.log" 2>&1; then
  left=$(find "$PREFIX" -type f -o -type l)
  check "the uninstall target removes every installed file${left:+ (left: $left)}" [ -z "$left" ]
  check "the uninstall target removes share/zelmo" [ ! -e "$PREFIX/share/zelmo" ]
else
  fail "cmake --build --target uninstall"
  cat "$RUN/uninstall.log"
fi
finish
