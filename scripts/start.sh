#!/bin/sh
# Installs what is missing, builds, and starts the alarm with the shipped melody base.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh build
cd data
exec ../build/app/zelmo "$@"
