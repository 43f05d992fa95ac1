# What every run of the Windows program under wine shares, sourced by the scripts beside
# it; it brings session.sh with it (counted checks, polling waits, processes ended by their
# ids, the private display).

# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/../ui/session.sh"

# start_wine <wine-run.sh> [<sound file>]: the private display, the sound of ALSA's default
# device (which wine's driver plays on) into the file as raw samples, and the wine prefix
# set up before any timing starts. $RUN is the run's directory.
start_wine() {
  start_display
  if [ -n "${2:-}" ]; then
    cat >"$RUN/asound.conf" <<CONF
pcm.!default { type file slave.pcm "nulldev" file "$2" format "raw" }
pcm.nulldev { type null }
CONF
    export ALSA_CONFIG_PATH="$RUN/asound.conf"
  fi
  "$1" || {
    fail "the wine prefix is set up"
    exit 1
  }
}
