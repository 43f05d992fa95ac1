#!/bin/sh
# Builds Zelmo into build/ (or the directory given), with the options given after it.
set -eu
cd "$(dirname "$0")/.."
dir=${1:-build}
[ $# -gt 0 ] && shift
# The defaults are given explicitly, so that a directory configured otherwise before gets them.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMO_QT=ON -DZELMO_BENCH=ON \
  -DZELMO_SANITIZE= "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
