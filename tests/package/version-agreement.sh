#!/bin/sh
# One version: every file that names the program's version names the project's, as CMake
# gives it. The changelog, the release history of the metadata and the README are written
# by hand and must agree; the manual page, the metadata and, in the Windows build, the
# manifest, the version resource and the installer are made from it by the build, which is
# checked too.
#
# usage: version-agreement.sh <version> <source dir> <build dir> linux|windows

set -u
if [ $# -ne 4 ]; then
  echo "usage: $0 <version> <source dir> <build dir> linux|windows" >&2
  exit 2
fi
VERSION=$1
SOURCE=$2
BUILD=$3
KIND=$4
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/../ui/session.sh"

# said <what> <found>: passes when the version found is the project's.
said() {
  check "$1 says $VERSION (it says '${2:-nothing}')" [ "$2" = "$VERSION" ]
}

# The version padded to the four numbers of a Windows version: 1.1 is 1.1.0.0.
windows_version() {
  echo "$1.0.0.0" | cut -d. -f1-4
}

if [ "$KIND" = linux ]; then
  said "the Debian changelog's newest entry" \
    "$(sed -n '1s/^zelmo (\([^)]*\)).*/\1/p' "$SOURCE/packaging/changelog")"
  said "the metadata's newest release" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$SOURCE/data/zelmo.metainfo.xml.in" |
      head -n 1)"
  for metainfo in "$BUILD"/data/*.metainfo.xml; do
    said "the built metadata's newest release" \
      "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
  done
  said "the built manual page's header" \
    "$(sed -n '1s/^\.TH .* "Zelmo \([^"]*\)".*/\1/p' "$BUILD/data/zelmo.1")"
  # Every package the README names is the one the build makes.
  named=$(grep -o 'zelmo_[^_ `]*_[a-z0-9]*\.deb' "$SOURCE/README.md" | sed 's/^zelmo_\([^_]*\)_.*/\1/' |
    sort -u)
  said "every package name in the README" "$named"
  # And every installer the README names.
  installers=$(grep -o 'Zelmo-[0-9][0-9.]*[0-9]\.msi' "$SOURCE/README.md" |
    sed 's/^Zelmo-\(.*\)\.msi$/\1/' | sort -u)
  said "every installer name in the README" "$installers"
  # No version is typed by hand where the build gives it.
  for file in scripts/package.sh scripts/start.sh cmake/Package.cmake data/zelmo.1.in \
    cmake/WindowsInstaller.cmake packaging/windows/Zelmo.wxs packaging/windows/msi.sh; do
    check "$file names no version of its own" \
      sh -c "! grep -n 'zelmo[_ ]$VERSION\\|Zelmo $VERSION' '$SOURCE/$file'"
  done
else
  # The installer: its name and the product version it installs.
  for msi in "$BUILD"/Zelmo-*.msi; do
    said "the installer's name" "$(basename "$msi" .msi | sed 's/^Zelmo-//')"
    said "the installer's ProductVersion" \
      "$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')"
  done
  expected=$(windows_version "$VERSION")
  # The manifest linked into the program: its own assembly's version.
  manifests=$(find "$BUILD" "$SOURCE/platform/win32" -name '*.manifest')
  while IFS= read -r manifest; do
    [ -n "$manifest" ] || continue
    found=$(tr '\n' ' ' <"$manifest" | grep -o '<assemblyIdentity[^>]*name="Zelmo"[^>]*>' |
      sed -n 's/.*version="\([^"]*\)".*/\1/p')
    [ -z "$found" ] && continue
    check "the manifest $(basename "$manifest") says $expected (it says '$found')" \
      [ "$found" = "$expected" ]
  done <<EOF
$manifests
EOF
  # The version resource of the program, where the build makes one.
  resources=$(find "$BUILD" -name '*.rc' 2>/dev/null)
  while IFS= read -r rc; do
    [ -n "$rc" ] || continue
    grep -q VERSIONINFO "$rc" || continue
    numbers=$(echo "$expected" | tr . ,)
    for key in FILEVERSION PRODUCTVERSION; do
      found=$(sed -n "s/^ *$key *\\([0-9, ]*\\).*/\\1/p" "$rc" | tr -d ' ' | head -n 1)
      check "$(basename "$rc")'s $key is $numbers (it is '$found')" [ "$found" = "$numbers" ]
    done
    for key in FileVersion ProductVersion; do
      found=$(sed -n "s/.*\"$key\", *\"\\([^\"\\\\]*\\).*/\\1/p" "$rc" | head -n 1)
      check "$(basename "$rc")'s $key string begins with $VERSION (it is '$found')" \
        sh -c "case '$found' in '$VERSION'*) exit 0 ;; *) exit 1 ;; esac"
    done
  done <<EOF
$resources
EOF
fi
finish
