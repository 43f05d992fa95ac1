#!/bin/sh
# Packs the Windows program for users: a zip of one folder Zelmo/ with Zelmo.exe, the melody
# base Speaker.txt, the licence LICENSE.txt, the notices of the runtime linked into the
# program and a short README.txt in Russian. The texts get CR LF line ends and the README a
# UTF-8 byte order mark, so that every Notepad shows them right.
#
# usage: pack.sh <zip> <Zelmo.exe> <Speaker.txt> <LICENSE> <folder of README.txt and NOTICES.txt>
set -eu
[ $# -eq 5 ] || { echo "usage: $0 <zip> <Zelmo.exe> <Speaker.txt> <LICENSE> <texts>" >&2; exit 2; }
zip_file=$1
exe=$2
melodies=$3
license=$4
texts=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/Zelmo"
mkdir "$folder"

crlf() { sed 's/\r$//; s/$/\r/' "$1"; }

cp "$exe" "$folder/Zelmo.exe"
cp "$melodies" "$folder/Speaker.txt"
crlf "$license" >"$folder/LICENSE.txt"
crlf "$texts/NOTICES.txt" >"$folder/NOTICES.txt"
{
  printf '\357\273\277'
  crlf "$texts/README.txt"
} >"$folder/README.txt"

# The same bytes for the same files: no extra attributes, the files' times set once.
touch -t 202601010000 "$folder" "$folder"/*
rm -f "$zip_file"
(cd "$work" && zip -q -X -r - Zelmo) >"$zip_file.tmp"
mv "$zip_file.tmp" "$zip_file"
