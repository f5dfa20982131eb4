#!/bin/sh
# Plays a note table twice with --autoplay: both runs exit 0 and print the same result line.
set -e
game="$1"
table="$2"
first=$("$game" --autoplay "$table" 2>/dev/null | grep '^autoplay ')
second=$("$game" --autoplay "$table" 2>/dev/null | grep '^autoplay ')
echo "$first"
[ -n "$first" ] || { echo "no result line"; exit 1; }
[ "$first" = "$second" ] || { echo "second run differs: $second"; exit 1; }
