#!/bin/sh
# Runs the game headless under a file-size limit far below what its settings file needs, in a
# fresh data folder: the writes fail and the run still ends with exit 0.
set -u
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/persistent" "$dir/cache"
(
  ulimit -f 1
  GAME_PERSISTENT_DIR="$dir/persistent" GAME_CACHE_DIR="$dir/cache" exec "$game" --headless --frames 30
)
