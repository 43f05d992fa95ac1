#!/bin/sh
# Installs what is missing, builds the program alone (a Release build, no tests and no
# benchmarks: the window comes as soon as it is compiled) into build-release/, and starts
# the alarm with the shipped melody base. The test command builds the rest.
#   JOBS   parallel compiler runs (default: one a processor)
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
dir=build-release
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZELMO_QT=ON -DZELMO_TESTS=OFF \
  -DZELMO_BENCH=OFF -DZELMO_SANITIZE= >/dev/null
cmake --build "$dir" --target zelmo -j"${JOBS:-$(nproc)}"
cd data
exec ../"$dir"/app/zelmo "$@"
