#!/bin/sh
# The autostart entry as the desktops read it, for a plain program folder, for folders
# named directly in double quotes (a blank, punctuation), and for folders whose names only
# the shell form carries: a blank and Cyrillic letters, a percent sign (also before a letter
# of a field code), a backslash, quotes, a backquote and a dollar, an apostrophe, a trailing
# blank, and bytes that are no UTF-8; and programs started in a folder other than their own.
# Each entry passes desktop-file-validate, starts a stand-in program in its folder through
# GLib's launcher ("gio launch"), and through systemd's autostart generator: the generator
# makes a unit of it, and a real systemd user manager, in a mount namespace of its own,
# starts that unit. The stand-in writes where it was started from and in which directory.
#
# usage: autostart-launchers.sh <zelmo-autostart-entry>

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
if [ $# -ne 1 ]; then
  echo "usage: $0 <zelmo-autostart-entry>" >&2
  exit 2
fi
WRITE_ENTRY=$1
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
GENERATOR=/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator
[ -x "$GENERATOR" ] || GENERATOR=/lib/systemd/user-generators/systemd-xdg-autostart-generator
require_tools gio desktop-file-validate awk unshare dbus-daemon systemctl
if ! [ -x "$GENERATOR" ] || ! [ -x /lib/systemd/systemd ]; then
  echo "SKIP: systemd's user manager or its autostart generator is not installed"
  exit 77
fi
bound_run 120 "$@"

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-launchers.XXXXXX") || exit 1
trap 'rm -rf "$RUN"' EXIT
mkdir -p "$RUN/home" "$RUN/runtime" "$RUN/started"
chmod 700 "$RUN/runtime"
isolate_user "$RUN/home"
export XDG_RUNTIME_DIR="$RUN/runtime"
unset XDG_CONFIG_DIRS

# shellcheck disable=SC2016 # a dollar in a folder's name, never expanded
# Folder names, one a line, an entry's program in each; the octal escapes are bytes that are
# no UTF-8. Then, as further entries, programs in the first folders started in these ones.
printf '%s\n' zelmo-1.2_plain 'my alarm' '(x86) & <more>; #|~*?[]{}!^+,:=@' 'Мой будильник' \
  '100%' 'a%f b%%c' 'back\slash' 'q"uo`te$HOME' "it's (x86) & <more>" 'trailing ' \
  "$(printf 'cp1251 \362\345\361\362')" >"$RUN/folders"
FOLDERS=$(wc -l <"$RUN/folders")
printf '%s\n' 'Мой будильник' zelmo-1.2_plain >"$RUN/starts"

while IFS= read -r folder; do mkdir -p "$RUN/$folder"; done <"$RUN/folders"
# folder_of <n>, start_of <n>: the folder of entry n's program and the folder it starts in.
folder_of() {
  line=$1
  [ "$line" -gt "$FOLDERS" ] && line=$((line - FOLDERS))
  sed -n "${line}p" "$RUN/folders"
}
start_of() {
  if [ "$1" -le "$FOLDERS" ]; then
    folder_of "$1"
  else
    sed -n "$(($1 - FOLDERS))p" "$RUN/starts"
  fi
}
COUNT=$((FOLDERS + $(wc -l <"$RUN/starts")))
n=0
while [ "$n" -lt "$COUNT" ]; do
  n=$((n + 1))
  folder=$(folder_of "$n")
  # The stand-in, named zelmo: writes the path it was started by and its directory into a
  # file named by the entry's number, which the entry's name carries too. A program started
  # elsewhere lies in a folder of its own beneath one of the first ones.
  if [ "$n" -gt "$FOLDERS" ]; then
    folder="$folder/$n"
    mkdir -p "$RUN/$folder"
  fi
  # shellcheck disable=SC2016 # the stand-in's own words, expanded when it runs
  printf '#!/bin/sh\nprintf "%%s\\n%%s\\n" "$0" "$(pwd)" > "%s/started/%s"\n' "$RUN" "$n" \
    >"$RUN/$folder/zelmo"
  chmod 755 "$RUN/$folder/zelmo"
  echo "$folder" >>"$RUN/programs"
  if [ "$n" -gt "$FOLDERS" ]; then
    "$WRITE_ENTRY" "Zelmob$n.exe" "$RUN/$folder" "$RUN/$(start_of "$n")"
  else
    "$WRITE_ENTRY" "Zelmob$n.exe" "$RUN/$folder"
  fi || fail "entry $n is written"
done
ENTRIES="$XDG_CONFIG_HOME/autostart"

# started <n>: the stand-in of entry n ran from its folder, in the folder it starts in.
started() {
  printf '%s\n%s\n' "$RUN/$(sed -n "$1p" "$RUN/programs")/zelmo" "$RUN/$(start_of "$1")" \
    >"$RUN/expected"
  cmp -s "$RUN/expected" "$RUN/started/$1"
}

# A folder with a blank is named directly: the program in quotes, the folder in Path.
entry2="$ENTRIES/zelmob2.desktop"
if grep -qx "Exec=\"$RUN/my alarm/zelmo\"" "$entry2" && grep -qx "Path=$RUN/my alarm" "$entry2"; then
  pass "a folder with a blank: the program in quotes in Exec=, the folder in Path="
else
  fail "a folder with a blank: the program in quotes in Exec=, the folder in Path=:"
  cat "$entry2"
fi

n=0
while [ "$n" -lt "$COUNT" ]; do
  n=$((n + 1))
  entry="$ENTRIES/zelmob$n.desktop"
  if desktop-file-validate "$entry" >"$RUN/validate.log" 2>&1 && ! [ -s "$RUN/validate.log" ]; then
    pass "entry $n: desktop-file-validate accepts it"
  else
    fail "entry $n: desktop-file-validate accepts it:"
    cat "$RUN/validate.log" "$entry"
  fi
  (cd / && gio launch "$entry") >"$RUN/gio.log" 2>&1
  if wait_for 5 started "$n"; then
    pass "entry $n: gio launch starts the program in the folder of its entry"
  else
    fail "entry $n: gio launch starts the program in the folder of its entry:"
    cat "$RUN/gio.log" "$entry" "$RUN/started/$n" 2>/dev/null
  fi
done
rm -f "$RUN"/started/*

# systemd's generator, then its user manager. The manager runs only where /run/systemd/system
# exists, as on a system booted with systemd: a private /run provides it.
cat >"$RUN/manager.sh" <<'INNER'
set -u
mount -t tmpfs tmpfs /run || exit 3
mkdir -p /run/systemd/system
bus=$(dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --fork --nopidfile \
  --print-pid) || exit 3
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
/lib/systemd/systemd --user >"$XDG_RUNTIME_DIR/manager.log" 2>&1 &
manager=$!
i=0
until systemctl --user is-system-running >/dev/null 2>&1 ||
  [ "$(systemctl --user is-system-running 2>/dev/null)" = degraded ]; do
  i=$((i + 1))
  [ "$i" -gt 100 ] && { kill "$manager" "$bus"; exit 3; }
  sleep 0.1
done
n=0
while [ "$n" -lt "$COUNT" ]; do
  n=$((n + 1))
  systemctl --user start "app-zelmob$n@autostart.service" 2>>"$XDG_RUNTIME_DIR/start.log"
done
sleep 1
systemctl --user cat 'app-zelmob*@autostart.service' >"$XDG_RUNTIME_DIR/units.txt" 2>&1
kill "$manager"
wait "$manager"
kill "$bus"
exit 0
INNER
COUNT=$COUNT unshare --mount --propagation private sh "$RUN/manager.sh"
status=$?
if [ "$status" -eq 3 ]; then
  fail "a systemd user manager runs in a mount namespace of its own"
  cat "$XDG_RUNTIME_DIR/manager.log" 2>/dev/null
fi
n=0
while [ "$n" -lt "$COUNT" ]; do
  n=$((n + 1))
  if started "$n"; then
    pass "entry $n: systemd's generator and user manager start the program in the folder of its entry"
  else
    fail "entry $n: systemd's generator and user manager start the program in the folder of its entry:"
    sed -n "/app-zelmob$n@/,/^# /{/ExecStart\|WorkingDirectory/p}" "$XDG_RUNTIME_DIR/units.txt"
    cat "$RUN/started/$n" 2>/dev/null
  fi
done
[ -s "$XDG_RUNTIME_DIR/start.log" ] && sed 's/^/      /' "$XDG_RUNTIME_DIR/start.log"
finish
