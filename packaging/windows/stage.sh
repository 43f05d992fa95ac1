#!/bin/sh
# Lays out the files that the Windows zip and the installer give users, in one folder: the
# program, the melody base, the licence, the runtime's notices and the Russian README. The
# texts get CR LF line ends and the README a UTF-8 byte order mark, so that every Notepad
# shows them right; every file gets the time of the sources' last change, so that the same
# sources give the same archive.
#
# usage: stage.sh <folder> <Zelmo.exe> <Speaker.txt> <LICENSE> <folder of README.txt and NOTICES.txt>
#   SOURCE_DATE_EPOCH   the files' time (default: the last commit's, else 2026-12-30)
set -eu
[ $# -eq 5 ] || { echo "usage: $0 <folder> <Zelmo.exe> <Speaker.txt> <LICENSE> <texts>" >&2; exit 2; }
folder=$1
exe=$2
melodies=$3
license=$4
texts=$5

crlf() { sed 's/\r$//; s/$/\r/' "$1"; }

mkdir -p "$folder"
cp "$exe" "$folder/Zelmo.exe"
cp "$melodies" "$folder/Speaker.txt"
crlf "$license" >"$folder/LICENSE.txt"
crlf "$texts/NOTICES.txt" >"$folder/NOTICES.txt"
{
  printf '\357\273\277'
  crlf "$texts/README.txt"
} >"$folder/README.txt"

# Modes and times of their own, whatever the umask and the clock of the build.
chmod 755 "$folder" "$folder/Zelmo.exe"
chmod 644 "$folder/Speaker.txt" "$folder/LICENSE.txt" "$folder/NOTICES.txt" "$folder/README.txt"
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$texts" log -1 --format=%ct 2>/dev/null || echo 1767052800)}
touch -d "@$epoch" "$folder" "$folder"/*
