#!/bin/sh
# Builds the Debian package zelmo_<version>_<architecture>.deb (the project's version, as
# CMake gives it) into the top directory: a build of the program alone in build-package/,
# with the compiler and linker flags Debian's own packages are hardened with, then
# "cpack -G DEB". Its dependencies come from the shared libraries the
# program links (dpkg-shlibdeps), with the font the window is drawn with. Built twice from
# one commit, in any directory, it is the same to the byte.
#   JOBS   parallel compiler runs (default: one a processor)
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
dir=build-package
# The same package from the same commit: every time in it is the last commit's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 1767052800)}
export SOURCE_DATE_EPOCH
# cpack gives the archive's members the modes of its temporary files: the usual ones, whatever
# the umask of the user who builds.
umask 022
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DZELMO_QT=ON -DZELMO_TESTS=OFF -DZELMO_BENCH=OFF -DZELMO_SANITIZE= >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}"
(cd "$dir" && cpack -G DEB -B "$PWD/package" >/dev/null)
cp "$dir"/package/zelmo_*.deb .
ls zelmo_*.deb
