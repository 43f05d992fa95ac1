#!/bin/sh
# What a user of the Windows zip gets, checked under wine: the zip holds one folder Zelmo/
# with the program, the melody base, the licence, the runtime's notices and a Russian
# README; the program's version resource reads back the project's version and its texts;
# the manifest names the supported Windows versions and per-monitor dots per inch; the
# largest icon is kept in PNG. The program unpacked from the zip is on top after start and
# after "Поверх всех окон" is cleared and ticked again; at 192 dpi its window, its
# controls and its fonts are twice their 96 dpi size (screenshots of both are left in the
# artefact directory).
#
# usage: wine-release.sh <Zelmo-windows.zip> <zelmo-driver.exe> <wine-run.sh> <version>
#                        <artefact dir>
#
# The run has a wine prefix of its own, as the screen's resolution is the prefix's. Every
# wait polls up to a bound and the whole run is bounded. Exit 0 when every check passed,
# 77 when Xvfb, wine, unzip or wrestool is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u

# shellcheck source=tests/win32/wine-session.sh
. "$(dirname "$0")/wine-session.sh"
take_arguments "ZIP DRIVER WINE_RUN VERSION OUT" "$@"
require_tools Xvfb wine unzip wrestool import
bound_run 120 "$@"

TITLE="zelmob V1.1"

ZELMO_PID=""
RUN=""
end_at_exit ZELMO_PID
# The prefix's wine server goes before the display.
end_wine() {
  stop_process "$ZELMO_PID"
  if [ -n "$RUN" ]; then WINEPREFIX="$RUN/prefix" wineserver -k 2>/dev/null; fi
  end_run
}
trap end_wine EXIT

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-release.XXXXXX") || exit 1
mkdir -p "$OUT"
export WINEPREFIX="$RUN/prefix"

# --- The zip ------------------------------------------------------------------------------------

expected="Zelmo/
Zelmo/LICENSE.txt
Zelmo/NOTICES.txt
Zelmo/README.txt
Zelmo/Speaker.txt
Zelmo/Zelmo.exe"
listed=$(unzip -Z1 "$ZIP" | sort)
if [ "$listed" = "$expected" ]; then
  pass "the zip holds one folder Zelmo/ with the program, the melodies, the licences and the README"
else
  fail "the zip holds the folder Zelmo/ and its six files; it holds: $(echo "$listed" | tr '\n' ' ')"
fi
unzip -q "$ZIP" -d "$RUN" || fail "the zip unpacks"
APP="$RUN/Zelmo"
check "LICENSE.txt is the MIT licence of the Zelmo authors" \
  sh -c "grep -q '^MIT License' '$APP/LICENSE.txt' && grep -q 'Copyright (c) 2026 the Zelmo authors' '$APP/LICENSE.txt'"
check "the runtime's notices name winpthreads of mingw-w64 and pass its licence on" \
  sh -c "grep -q 'Copyright (c) 2011-2016 mingw-w64 project' '$APP/NOTICES.txt' && grep -q 'Lockless Inc' '$APP/NOTICES.txt'"
readme_form() {
  head -c 3 "$APP/README.txt" | od -An -tx1 | grep -q 'ef bb bf' &&
    awk '!/\r$/ { bad = 1 } END { exit bad }' "$APP/README.txt"
}
check "README.txt is UTF-8 with a byte order mark and CR LF line ends" readme_form
check "README.txt tells where the settings go and how autostart is removed" \
  sh -c "grep -q 'zelmo.ft' '$APP/README.txt' && grep -q 'Автозагрузка будильника' '$APP/README.txt' && grep -q 'reg delete' '$APP/README.txt'"
check "Speaker.txt is the shipped melody base" cmp -s "$APP/Speaker.txt" "$(dirname "$0")/../../data/Speaker.txt"

# --- The resources --------------------------------------------------------------------------------

"$WINE_RUN" || { fail "the wine prefix is set up"; exit 1; }
major=${VERSION%%.*}
minor=${VERSION#*.}
minor=${minor%%.*}
expect_version="file $major.$minor.0.0 product $major.$minor.0.0
FileDescription=Zelmo — будильник
ProductName=Zelmo
FileVersion=$VERSION
ProductVersion=$VERSION
LegalCopyright=Copyright (c) 2026 the Zelmo authors. MIT License.
OriginalFilename=Zelmo.exe
CompanyName=the Zelmo authors"
program=$(printf 'Z:%s/Zelmo.exe' "$APP" | tr / "\\\\")
got=$("$WINE_RUN" "$DRIVER" version "$program" 2>/dev/null | tr -d '\r')
if [ "$got" = "$expect_version" ]; then
  pass "the version resource reads back $VERSION, the description, product and copyright"
else
  fail "the version resource reads back $VERSION and its texts; it reads: $got"
fi

manifest=$(wrestool -x --raw -t24 "$APP/Zelmo.exe" 2>/dev/null)
for os in 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
  4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 35138b9a-5d96-4fbd-8e2d-a2440225f93a; do
  echo "$manifest" | grep -q "supportedOS Id=\"{$os}\"" || fail "the manifest names the supported Windows $os"
done
manifest_settings() {
  echo "$manifest" | grep -q 'PerMonitorV2' &&
    echo "$manifest" | grep -q "name=\"Zelmo\" version=\"$major.$minor.0.0\""
}
check "the manifest names Windows 7 to 11, per-monitor dots per inch and the version $VERSION" \
  manifest_settings
largest=$(wrestool -l -t3 "$APP/Zelmo.exe" | awk '{ sub(/.*size=/, ""); sub(/\]/, ""); print }' | sort -n | tail -1)
name=$(wrestool -l -t3 "$APP/Zelmo.exe" | grep "size=$largest\]" | sed 's/.*--name=\([0-9]*\).*/\1/')
check "the largest icon ($largest bytes) is kept in PNG" \
  sh -c "wrestool -x --raw -t3 -n$name '$APP/Zelmo.exe' | head -c 4 | od -An -c | grep -q 'P   N   G'"

# --- The program at 96 and at 192 dpi ---------------------------------------------------------------

start_display
drive() { "$WINE_RUN" "$DRIVER" "$@" 2>/dev/null | tr -d '\r'; }

# run_at <dpi>: starts the unpacked program with the screen at that resolution.
run_at() {
  wineserver -k 2>/dev/null
  wineserver -w
  LANG=C "$WINE_RUN" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
  wineserver -w
  (cd "$APP" && exec "$WINE_RUN" "$APP/Zelmo.exe") >"$RUN/zelmo-$1.log" 2>&1 &
  ZELMO_PID=$!
  drive window "$TITLE" >/dev/null
}

# layout: the places and sizes of a few controls, one a line, and a screenshot of the
# window, widened and made taller.
layout() {
  drive click "$TITLE" ">"
  drive click "$TITLE" "V"
  grown() { [ "$(drive window "$TITLE" | cut -d' ' -f3)" -gt 300 ]; }
  wait_for 10 grown
  sleep 1
  # Left, top, width and height of the window, for the screenshot.
  # shellcheck disable=SC2046
  set -- $(drive window "$TITLE")
  for control in "Button 0" "Button 3" "Edit 0" "SysDateTimePick32 1" "ListBox 0"; do
    echo "$control: $(drive bounds "$TITLE" "${control% *}" "${control#* }")"
  done
  import -window root -crop "${3}x${4}+${1}+${2}" +repage "$OUT/wine-$DPI.png" 2>/dev/null
}

DPI=96
run_at 96
expect_output() {
  if [ "$2" = "$3" ]; then pass "$1"; else fail "$1 (got: $3)"; fi
}
expect_output "the window is drawn for 96 dpi" 96 "$(drive dpi "$TITLE")"
expect_output "\"Поверх всех окон\" is ticked at start and the window is topmost" \
  "topmost 1" "$(drive topmost "$TITLE")"
drive click "$TITLE" "Поверх всех окон"
not_topmost() { [ "$(drive topmost "$TITLE")" = "topmost 0" ]; }
wait_for 10 not_topmost
expect_output "cleared, the window is no longer topmost" "topmost 0" "$(drive topmost "$TITLE")"
drive click "$TITLE" "Поверх всех окон"
topmost() { [ "$(drive topmost "$TITLE")" = "topmost 1" ]; }
wait_for 10 topmost
expect_output "ticked again, the window is topmost again" "topmost 1" "$(drive topmost "$TITLE")"
layout >"$RUN/layout-96.txt"
drive place "$TITLE" "Мелодий" >"$RUN/count-96.txt"
size96=$(drive window "$TITLE" | cut -d' ' -f3-4)
drive close "$TITLE"
ended() { ! alive "$ZELMO_PID"; }
wait_for 20 ended
stop_process "$ZELMO_PID"
ZELMO_PID=""
# The run at 192 dpi starts from the same settings.
rm -f "$APP/zelmo.ft"

DPI=192
run_at 192
expect_output "the window is drawn for 192 dpi" 192 "$(drive dpi "$TITLE")"
layout >"$RUN/layout-192.txt"
# Each place and size at 192 dpi is twice that at 96 dpi.
doubled=$(awk -F': ' 'NR == FNR { split($2, a, " "); for (i in a) want[FNR, i] = 2 * a[i]; next }
  { split($2, b, " "); for (i in b) if (b[i] != want[FNR, i]) { print FNR ": " $0; exit } }' \
  "$RUN/layout-96.txt" "$RUN/layout-192.txt")
if [ -z "$doubled" ]; then
  pass "at 192 dpi every control's place and size is twice that at 96 dpi"
else
  fail "at 192 dpi every control's place and size is twice that at 96 dpi; not: $doubled"
  paste "$RUN/layout-96.txt" "$RUN/layout-192.txt"
fi
size192=$(drive window "$TITLE" | cut -d' ' -f3-4)
note "outer size $size96 at 96 dpi, $size192 at 192 dpi (the frame is the system's)"
# The melody count sizes itself to its text: 8 pt is 11 px at 96 dpi and 21 px at 192, so
# the text is 21/11 as wide and high, give or take the glyphs' rounding.
count96=$(cat "$RUN/count-96.txt")
count192=$(drive place "$TITLE" "Мелодий")
if awk -v a="$count96" -v b="$count192" 'BEGIN { split(a, x, " "); split(b, y, " ");
    w = x[3] * 21 / 11; h = x[4] * 21 / 11;
    exit !(y[3] >= w * 0.96 && y[3] <= w * 1.04 && y[4] >= h - 2 && y[4] <= h + 2) }'; then
  pass "the fonts grow with the dots per inch: the melody count takes $count192 for $count96"
else
  fail "the fonts grow with the dots per inch: the melody count takes $count192 for $count96"
fi
drive close "$TITLE"
wait_for 20 ended

finish
