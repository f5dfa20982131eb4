#!/bin/sh
# Plays a note table twice with --autoplay: both runs exit 0 and print the same result line.
set -e
game="$1"
table="$2"
play() {
  out=$("$game" --autoplay "$table" 2>/dev/null) || { echo "game exited with status $?"; return 1; }
  printf '%s\n' "$out" | grep '^autoplay ' || true
}
first=$(play) || { echo "$first"; exit 1; }
second=$(play) || { echo "$second"; exit 1; }
echo "$first"
[ -n "$first" ] || { echo "no result line"; exit 1; }
[ "$first" = "$second" ] || { echo "second run differs: $second"; exit 1; }
