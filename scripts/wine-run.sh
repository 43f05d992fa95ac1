#!/bin/sh
# Runs a Windows program under wine, in a prefix of Zelmo's own that is set up on first
# use: Russian locale (so the ANSI code page is 1251), no window manager's delays, the
# ALSA sound driver, and wine's fonts (so "MS Sans Serif" resolves).
#   WINEPREFIX            the prefix (default: ~/.cache/zelmo/wine-prefix)
#   ZELMO_WINE_TIMEOUT    seconds before the program is ended (default: 300)
# Without a DISPLAY the program gets a private Xvfb of its own for its windows.
set -eu

WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmo/wine-prefix}
export WINEPREFIX
export WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}" LC_ALL=ru_RU.UTF-8
# No Mono and no Gecko: none here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

prepare_prefix() {
  mkdir -p "$WINEPREFIX"
  timeout 120 wineboot -i >/dev/null 2>&1
  timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1
  cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/" \
    2>/dev/null || true
  timeout 60 wineserver -w
  touch "$WINEPREFIX/.zelmo-ready"
}

if [ ! -e "$WINEPREFIX/.zelmo-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  # Test programs start in parallel: one of them sets the prefix up, the others wait.
  (
    flock 9
    [ -e "$WINEPREFIX/.zelmo-ready" ] || prepare_prefix
  ) 9>"$WINEPREFIX.lock"
fi

[ $# -eq 0 ] && exit 0
if [ -n "${DISPLAY:-}" ] || ! command -v Xvfb >/dev/null 2>&1; then
  exec timeout "${ZELMO_WINE_TIMEOUT:-300}" wine "$@"
fi

display=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$display"' EXIT
tries=0
while [ ! -s "$display" ] && [ $tries -lt 100 ] && kill -0 $xvfb 2>/dev/null; do
  sleep 0.05
  tries=$((tries + 1))
done
status=0
DISPLAY=":$(cat "$display")" timeout "${ZELMO_WINE_TIMEOUT:-300}" wine "$@" || status=$?
exit $status
