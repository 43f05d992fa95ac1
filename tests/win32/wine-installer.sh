#!/bin/sh
# The Windows installer as a user meets it, under wine: the package's tables, version,
# publisher, upgrade code and per-user form (msiinfo); "msiexec /i /qn" puts the program,
# the melody base, the licence, the notices and the README in %LOCALAPPDATA%\Programs\Zelmo
# and the shortcut "Zelmo" in the Start menu; the program started as the shortcut starts it
# rings, writes its Run value and keeps its settings beside itself; the package installed
# over an older version leaves one copy; "msiexec /x /qn" takes the files, the shortcut, the
# entry among the installed programs and this copy's Run value away, and leaves the user's
# settings and another copy's Run value.
#
# usage: wine-installer.sh <Zelmo-<version>.msi> <msi.sh> <Zelmo.exe> <Speaker.txt> <LICENSE>
#                          <texts folder> <icon> <zelmo-driver.exe> <wine-run.sh> <version>
#
# The run has a wine prefix, a display and a sound capture of its own, as the account nobody
# when started as root; the older version is made by msi.sh from the same files. Every wait polls up to a bound and the whole run is
# bounded. Exit 0 when every check passed, 77 when Xvfb, wine, wixl, msiinfo or faketime is
# missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/win32/wine-session.sh
. "$(dirname "$0")/wine-session.sh"
take_arguments "MSI MSI_SH EXE MELODIES LICENSE TEXTS ICON DRIVER WINE_RUN VERSION" "$@"
require_tools Xvfb wine wixl msiinfo faketime
# Installed as a user without any rights of the system's: started as root, the run goes on
# as the account nobody, with a home of its own.
if [ "$(id -u)" = 0 ] && [ -z "${ZELMO_INSTALLER_USER:-}" ] && command -v setpriv >/dev/null &&
  id nobody >/dev/null 2>&1; then
  home=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-installer-home.XXXXXX") || exit 1
  chown nobody "$home"
  ZELMO_INSTALLER_USER=nobody HOME="$home" XDG_CACHE_HOME="$home/.cache" TMPDIR="$home" \
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups sh "$0" "$@"
  status=$?
  rm -rf "$home"
  exit $status
fi
bound_run 240 "$@"

TITLE="zelmob V1.1"
# absolute <path>: the path from the root, as the program is started from another folder.
absolute() { case $1 in /*) printf '%s\n' "$1" ;; *) printf '%s/%s\n' "$PWD" "$1" ;; esac; }
WINE_RUN=$(absolute "$WINE_RUN")
DRIVER=$(absolute "$DRIVER")
# The code every version of the package shares, by which a newer one replaces an older one.
UPGRADE_CODE="{6D1B3A52-4C1E-4F0B-9A57-1C2D3E4F5A61}"
RUN_KEY='Software\Microsoft\Windows\CurrentVersion\Run'

ZELMO_PID=""
RUN=""
cleanup() {
  stop_process "$ZELMO_PID"
  [ -n "$RUN" ] && WINEPREFIX="$RUN/prefix" wineserver -k 2>/dev/null
  stop_process "$XVFB_PID"
  [ -n "$RUN" ] && rm -rf "$RUN"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-installer.XXXXXX") || exit 1
export WINEPREFIX="$RUN/prefix"
note "installing as $(id -un) (uid $(id -u))"

# --- The package ------------------------------------------------------------------------------

tables=$(msiinfo tables "$MSI" | sort | tr '\n' ' ')
note "tables: $tables"
missing=""
for table in Component Directory Feature File Icon Media Property Registry Shortcut Upgrade \
  CustomAction AppSearch RegLocator InstallExecuteSequence; do
  case " $tables " in *" $table "*) ;; *) missing="$missing $table" ;; esac
done
check "msiinfo lists the package's tables${missing:+ (missing:$missing)}" [ -z "$missing" ]
property() { msiinfo export "$MSI" Property | tr -d '\r' | awk -F'\t' -v p="$1" '$1 == p { print $2 }'; }
check "ProductVersion is $VERSION (it is $(property ProductVersion))" [ "$(property ProductVersion)" = "$VERSION" ]
check "Manufacturer, the publisher, is Dudazo-Zazoz" [ "$(property Manufacturer)" = Dudazo-Zazoz ]
check "UpgradeCode is $UPGRADE_CODE (it is $(property UpgradeCode))" [ "$(property UpgradeCode)" = "$UPGRADE_CODE" ]
check "the entry among the installed programs has the icon" [ "$(property ARPPRODUCTICON)" = zelmo.ico ]
# Word count 10: compressed files (2) and no administrator rights needed (8).
word_count=$(msiinfo suminfo "$MSI" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
check "the package asks for no administrator rights (word count $word_count)" [ "$word_count" = 10 ]
check "the package is for 64-bit Windows" sh -c "msiinfo suminfo '$MSI' | grep -q '^Template: x64;'"

# The older version, from the same files.
OLD=1.1
[ "$VERSION" = "$OLD" ] && OLD=1.0
if ! sh "$MSI_SH" "$RUN/Zelmo-$OLD.msi" "$OLD" "$EXE" "$MELODIES" "$LICENSE" "$TEXTS" "$ICON" \
  >"$RUN/old.log" 2>&1; then
  fail "msi.sh makes a package numbered $OLD"
  cat "$RUN/old.log"
  finish
fi

# --- Installed for the user alone -----------------------------------------------------------

start_wine "$WINE_RUN" "$RUN/sound.raw"
wine_path() { "$WINE_RUN" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_path() { "$WINE_RUN" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
echo_variable() { "$WINE_RUN" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
local_data=$(echo_variable LOCALAPPDATA)
start_menu="$(echo_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
PROGRAMS_WIN="$local_data\\Programs\\Zelmo"
PROGRAMS=$(wine_path "$PROGRAMS_WIN")
PROGRAMS=${PROGRAMS%/}
SHORTCUT=$(wine_path "$start_menu\\Zelmo.lnk")
printf '      the user'"'"'s programs folder: %s\n' "$PROGRAMS_WIN"

# msiexec <arguments...>: the installer, quiet, as the user; its exit code.
msiexec() { "$WINE_RUN" msiexec "$@" /qn >>"$RUN/msiexec.log" 2>&1; }
# installed_copies: the entries named Zelmo among the installed programs, by version.
installed_copies() {
  LANG=C "$WINE_RUN" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s \
    2>/dev/null | tr -d '\r' | awk '
      /^HKEY/ { name = ""; version = "" }
      $1 == "DisplayName" { name = $3 }
      $1 == "DisplayVersion" { version = $3; if (name == "Zelmo") print version }' | sort | tr '\n' ' '
}

msiexec /i "$(windows_path "$RUN/Zelmo-$OLD.msi")"
check "msiexec /i of the $OLD package exits 0" [ $? -eq 0 ]
check "the $OLD package is installed once" [ "$(installed_copies)" = "$OLD " ]

msiexec /i "$(windows_path "$MSI")"
check "msiexec /i of the $VERSION package over the $OLD one exits 0" [ $? -eq 0 ]
copies=$(installed_copies)
check "one copy is installed, version $VERSION (installed: $copies)" [ "$copies" = "$VERSION " ]
listed=$(cd "$PROGRAMS" 2>/dev/null && find . -mindepth 1 -maxdepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
check "the user's programs folder Zelmo holds the program, the melodies, the licences and the README ($listed)" \
  [ "$listed" = "LICENSE.txt NOTICES.txt README.txt Speaker.txt Zelmo.exe " ]
check "the installed Zelmo.exe is the built one" cmp -s "$PROGRAMS/Zelmo.exe" "$EXE"
check "the installed Speaker.txt is the shipped melody base" cmp -s "$PROGRAMS/Speaker.txt" "$MELODIES"
check "the Start menu holds the shortcut Zelmo" test -f "$SHORTCUT"
link=$("$WINE_RUN" "$DRIVER" shortcut "$(windows_path "$SHORTCUT")" 2>/dev/null | tr -d '\r')
# printf, not echo: the paths' backslashes stay as they are.
target=$(printf '%s\n' "$link" | sed -n 's/^target //p')
folder=$(printf '%s\n' "$link" | sed -n 's/^folder //p')
icon=$(printf '%s\n' "$link" | sed -n 's/^icon //p')
# The same file: the same device and inode (test -ef is not POSIX sh).
same_file() {
  [ "$(stat -L -c %d:%i "$(wine_path "$1")" 2>/dev/null)" = "$(stat -L -c %d:%i "$2" 2>/dev/null)" ]
}
check "the shortcut starts the installed Zelmo.exe" same_file "$target" "$PROGRAMS/Zelmo.exe"
check "the shortcut starts it in its folder" same_file "$folder" "$PROGRAMS"
check "the shortcut has the program's icon" sh -c "cmp -s '$(wine_path "$icon")' '$ICON'"

# --- The installed program, started as the shortcut starts it ---------------------------------

drive() { "$WINE_RUN" "$DRIVER" "$@" 2>/dev/null | tr -d '\r'; }
(cd "$(wine_path "$folder")" && exec "$WINE_RUN" "$target") >"$RUN/zelmo.log" 2>&1 &
ZELMO_PID=$!
shown() { [ -n "$(drive window "$TITLE")" ]; }
wait_for 30 shown
check "the program started from the shortcut shows its window" shown
count=$(drive find "$TITLE" "Мелодий")
check "it reads the installed melody base ($count)" sh -c "echo '$count' | grep -q '^Мелодий в базе - [1-9][0-9]* шт\.$'"
drive click "$TITLE" ">"
drive click "$TITLE" "V"
drive choose "$TITLE" 0
# The alarm an hour back: a moment gone by, which rings at once.
drive press "$TITLE" SysDateTimePick32 1 8 8
drive press "$TITLE" msctls_updown32 0 5 12
sleep 1
drive click "$TITLE" "СТАРТ"
size_of() { stat -c %s "$1" 2>/dev/null || echo 0; }
sound_enough() { [ "$(size_of "$RUN/sound.raw")" -ge $((48000 * 2 * 2)) ]; }
if wait_for 20 sound_enough; then
  pass "the installed program rings: 2 s of sound reached ALSA"
else
  fail "the installed program rings (got $(size_of "$RUN/sound.raw") bytes of sound)"
fi
drive click "$TITLE" "СТОП"

# Autostart of the installed program; and a Run value of another copy, under the other key.
drive click "$TITLE" "Автозагрузка будильника"
run_value() {
  LANG=C "$WINE_RUN" reg query "$1\\$RUN_KEY" /v Zelmob.exe 2>/dev/null | tr -d '\r' |
    awk '$1 == "Zelmob.exe" { sub(/^[^"]*Zelmob.exe[ \t]+REG_SZ[ \t]+/, ""); print }'
}
written() { [ -n "$(run_value HKLM)$(run_value HKCU)" ]; }
wait_for 10 written
printf '      the Run values: HKLM "%s", HKCU "%s"\n' "$(run_value HKLM)" "$(run_value HKCU)"
written_key=HKLM
[ -n "$(run_value HKLM)" ] || written_key=HKCU
other_key=HKCU
[ "$written_key" = HKCU ] && other_key=HKLM
names_installed() { run_value "$written_key" | grep -qiF 'Programs\Zelmo\Zelmo.exe'; }
check "the program's Run value names the installed program" names_installed
OTHER='C:\Portable\Zelmo\Zelmo.exe'
LANG=C "$WINE_RUN" reg add "$other_key\\$RUN_KEY" /v Zelmob.exe /d "$OTHER" /f >/dev/null 2>&1
drive close "$TITLE"
ended() { ! alive "$ZELMO_PID"; }
wait_for 20 ended
stop_process "$ZELMO_PID"
ZELMO_PID=""
check "the installed program keeps its settings beside itself, in its own folder" \
  test -s "$PROGRAMS/zelmo.ft"

# --- Removed -------------------------------------------------------------------------------------

msiexec /x "$(windows_path "$MSI")"
check "msiexec /x exits 0" [ $? -eq 0 ]
wineserver -w
left=$(cd "$PROGRAMS" 2>/dev/null && find . -mindepth 1 -maxdepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
check "the removal takes the program's files and leaves the user's settings (left: $left)" \
  [ "$left" = "zelmo.ft " ]
check "the removal takes the shortcut" test ! -e "$SHORTCUT"
check "the removal takes the entry among the installed programs ($(installed_copies))" \
  [ -z "$(installed_copies)" ]
check "the removal takes the Run value of the installed program" [ -z "$(run_value $written_key)" ]
check "the removal leaves another copy's Run value ($(run_value $other_key))" \
  [ "$(run_value $other_key)" = "$OTHER" ]

[ "$failures" -eq 0 ] || sed 's/^/      /' "$RUN/msiexec.log" | tail -20
finish
