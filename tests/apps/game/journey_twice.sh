#!/bin/sh
# Walks the journey twice, each on a fresh persistent folder of its own: both runs exit 0 and
# print the same journey line.
set -e
game="$1"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
walk() {
  out=$(env -u GAME_PERSISTENT_DIR -u GAME_CACHE_DIR "$game" --headless --journey 2>"$err") ||
    { status=$?; grep 'journey\] failed' "$err" || tail -5 "$err"; echo "game exited with status $status"; return 1; }
  printf '%s\n' "$out" | grep '^journey levels=[0-9]* score=[0-9]* diamonds=[0-9]* hash=[0-9a-f]*$' || true
}
first=$(walk) || { echo "$first"; exit 1; }
second=$(walk) || { echo "$second"; exit 1; }
echo "$first"
[ -n "$first" ] || { echo "no journey line"; exit 1; }
[ "$first" = "$second" ] || { echo "second run differs: $second"; exit 1; }
