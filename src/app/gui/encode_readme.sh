#!/bin/sh
# Writes the help text in the form the program reads: code page 932 with CR LF line ends.
# Usage: encode_readme.sh SOURCE_UTF8 TARGET
set -e
iconv -f UTF-8 -t CP932 "$1" | sed 's/\r*$/\r/' > "$2.tmp"
mv "$2.tmp" "$2"
