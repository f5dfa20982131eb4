#!/bin/sh
# Walks the journey twice, each on a fresh persistent folder of its own: both runs exit 0 and
# print the same journey line. With a resource tool and a site folder, the site is served on
# 127.0.0.1 for the runs and the journey downloads an item from it.
set -e
game="$1"
tool="$2"
site="$3"
err=$(mktemp)
server=""
cleanup() {
  rm -f "$err" "$err.server"
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
}
trap cleanup EXIT
url=""
if [ -n "$tool" ]; then
  # A free port near one of this process's own: a port taken makes the server exit at once.
  port=$((20000 + $$ % 20000))
  for try in 1 2 3 4 5 6 7 8; do
    "$tool" serve "$site" "$port" >"$err.server" 2>&1 &
    server=$!
    sleep 0.5
    if kill -0 "$server" 2>/dev/null; then break; fi
    server=""
    port=$((port + 1))
  done
  [ -n "$server" ] || { echo "the resource server did not start"; cat "$err.server"; exit 1; }
  url="http://127.0.0.1:$port/{0}"
fi
walk() {
  if [ -n "$url" ]; then set -- --resource-url "$url"; fi
  out=$(env -u GAME_PERSISTENT_DIR -u GAME_CACHE_DIR -u GAME_RESOURCE_URL "$game" --headless --journey "$@" 2>"$err") ||
    { status=$?; grep 'journey\] failed' "$err" || tail -5 "$err"; echo "game exited with status $status"; return 1; }
  if [ -n "$url" ] && ! grep -q '\[journey\] downloaded ' "$err"; then echo "nothing downloaded"; return 1; fi
  printf '%s\n' "$out" | grep '^journey levels=[0-9]* score=[0-9]* diamonds=[0-9]* hash=[0-9a-f]*$' || true
}
first=$(walk) || { echo "$first"; exit 1; }
second=$(walk) || { echo "$second"; exit 1; }
echo "$first"
[ -n "$first" ] || { echo "no journey line"; exit 1; }
[ "$first" = "$second" ] || { echo "second run differs: $second"; exit 1; }
