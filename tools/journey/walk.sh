#!/usr/bin/env bash
# Walks the game in its real window the way a player does, with the mouse alone (a click is a
# tap, a drag is a swipe), and writes a screenshot at each step into OUT (numbered, named by
# step): a fresh start into the first level and its result, then on a later day with diamonds
# to spend every window reached from the song list.
#
#   tools/journey/walk.sh [BUILD_DIR [OUT_DIR]]    (defaults: build, BUILD_DIR/journey)
#
# It starts its own X server (Xvfb on JOURNEY_DISPLAY, default the first free one from :140)
# unless JOURNEY_USE_DISPLAY=1 keeps $DISPLAY, runs the game at a fixed window size with fresh
# persistent and cache folders, a music folder holding one generated song, and no address
# outside 127.0.0.1. The window's size is fixed, so the taps use fixed window coordinates; the
# steps wait on the game's log (the window-shown events) and on time, generously.
# JOURNEY_KEEP=1 keeps the work folder (logs, saved settings) and prints its path.
# Needs xdotool, xwd (x11-apps), netpbm, sqlite3 and python3.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="${2:-$build/journey}"
game="$build/apps/game/game"
[ -x "$game" ] || { echo "walk: no game at $game (build target game_executable)" >&2; exit 1; }
for tool in xdotool xwd xwdtopnm pnmcut pnmtopng sqlite3 python3; do
    command -v "$tool" >/dev/null || { echo "walk: $tool is missing" >&2; exit 1; }
done

W=529
H=942
work="$(mktemp -d)"
mkdir -p "$out" "$work/p" "$work/c" "$work/music"
rm -f "$out"/*.png
xvfb=""
gamepid=""
cleanup() {
    [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    if [ "${JOURNEY_KEEP:-0}" = 1 ]; then echo "walk: work folder $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

if [ "${JOURNEY_USE_DISPLAY:-0}" != 1 ]; then
    n="${JOURNEY_DISPLAY:-}"
    if [ -z "$n" ]; then
        n=140
        while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    fi
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
export LIBGL_ALWAYS_SOFTWARE=1 GAME_NET_LOCAL_ONLY=1 GAME_COUNTRY_URL=http://127.0.0.1:1/country
export GAME_RESOURCE_URL=http://127.0.0.1:1/ GAME_PERSISTENT_DIR="$work/p" GAME_CACHE_DIR="$work/c"
export GAME_MEDIA_AUDIO_FOLDER="$work/music"

# A song of one's own: 40 s at 120 beats a minute, a low thump on every beat over a chord.
python3 - "$work/music/Own Beat.wav" <<'EOF'
import math, struct, sys, wave
rate, seconds = 22050, 40
frames = bytearray()
for i in range(rate * seconds):
    t = i / rate
    beat = t % 0.5
    v = 0.6 * math.exp(-beat * 18) * math.sin(2 * math.pi * 70 * beat)
    v += 0.12 * sum(math.sin(2 * math.pi * f * t) for f in (220, 277.2, 329.6))
    frames += struct.pack('<h', int(max(-1, min(1, v)) * 32000))
with wave.open(sys.argv[1], 'wb') as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate); w.writeframes(bytes(frames))
EOF

step=0
log="$work/game.log"
X0=0
Y0=0
start_game() {
    : >"$log"
    "$game" --size "${W}x${H}" >"$log" 2>&1 &
    gamepid=$!
    local win=""
    for _ in $(seq 100); do
        win="$(xdotool search --sync --onlyvisible --pid "$gamepid" 2>/dev/null | head -n1)"
        [ -n "$win" ] && break
        sleep 0.2
    done
    [ -n "$win" ] || { echo "walk: the game's window did not appear" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$win")"
    X0=$X
    Y0=$Y
    # The pointer enters the window first: a press that arrives with the enter is lost.
    xdotool mousemove $((X0 + W / 2)) $((Y0 + 20)) sleep 0.3 mousemove $((X0 + W / 2 + 4)) $((Y0 + 24))
}
stop_game() {
    kill "$gamepid" 2>/dev/null
    wait "$gamepid" 2>/dev/null
    gamepid=""
}
# shot NAME: the window's picture as OUT/NN-NAME.png.
shot() {
    step=$((step + 1))
    local file
    file="$(printf '%s/%02d-%s.png' "$out" "$step" "$1")"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$X0" -top "$Y0" -width "$W" -height "$H" |
        pnmtopng >"$file" 2>/dev/null
    echo "walk: $(basename "$file")"
}
tap() {
    xdotool mousemove $((X0 + $1)) $((Y0 + $2)) click 1
    sleep "${3:-1.5}"
}
# drag X1 Y1 X2 Y2 [STEPS]: a swipe from one point to the other.
drag() {
    local n="${5:-12}" i
    xdotool mousemove $((X0 + $1)) $((Y0 + $2)) mousedown 1
    for i in $(seq 1 "$n"); do
        xdotool mousemove $((X0 + $1 + ($3 - $1) * i / n)) $((Y0 + $2 + ($4 - $2) * i / n))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 1
}
# steer SECONDS: swipes left and right along the bottom of the window.
steer() {
    local end=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$end" ]; do
        drag 150 700 380 700 8
        drag 380 700 150 700 8
    done
}
# shown WINDOW [TIMEOUT]: waits until the game reports WINDOW shown more often than before.
declare -A seen
shown() {
    local name="$1" timeout="${2:-30}" before="${seen[$1]:-0}" count=0 end=$((SECONDS + ${2:-30}))
    while [ "$SECONDS" -lt "$end" ]; do
        # The window-shown event, or the opening's own line where analytics are not ready yet.
        local shows opens
        shows="$(grep -c "event wnd_${name}: " "$log")"
        opens="$(grep -c "open Prefabs/UI/${name}: took" "$log")"
        count=$((shows > opens ? shows : opens))
        if [ "$count" -gt "$before" ]; then
            seen[$name]=$count
            sleep 1.5
            return 0
        fi
        sleep 0.5
    done
    echo "walk: $name did not open within ${timeout} s" >&2
    return 1
}
prefs() { sqlite3 "$work/p/prefs.sqlite" "$1"; }

# ---- A fresh folder: straight into the first level ---------------------------------------------
start_game
shown PrepareWnd 60; sleep 2; shot startup
tap 264 500 6; shot first-level
shown ReviveWnd 90; shot first-revive
tap 264 706; shown SettlementWnd 30; sleep 3; shot first-result
tap 460 158 3                                   # skip the reveal
tap 76 895; shown SongListWnd 30; sleep 2; shot song-list
stop_game
seen=()

# ---- A later day, with diamonds to spend ---------------------------------------------------------
yesterday=$(( $(date -u +%Y) * 1000 + 10#$(date -u +%j) - 1 ))
prefs "update prefs set value=$yesterday where key='gs.GameDayofYear';
       insert or replace into prefs values('player.gem', 5000);
       insert or replace into prefs values('gs.DebugLevel', 1);"
start_game
shown SongListWnd 60; sleep 3; shot song-list-later-day
drag 264 800 264 450; sleep 1; shot song-list-scrolled
tap 70 640 3; shot song-preview
# A song bought with diamonds, found by its name: the first entry of the search.
tap 485 103 3; tap 250 137 1; xdotool type --delay 120 "Velvet"; sleep 2; shot search-velvet
tap 460 267; shown PrepareWnd 40; sleep 2; shot prepare-unlocked-with-diamonds
tap 362 808 1; shot prepare-expert-locked
tap 318 897 2; shot prepare-skin
tap 264 500 3; shot level
tap 484 50 2; shot pause                       # at full health
tap 264 440 4; shot continue
steer 4; shot level-steering
shown ReviveWnd 120; shot revive
tap 264 632 2; shot revive-advert
sleep 50; shot revive-advert-paid
shown SettlementWnd 150 || { tap 264 706; shown SettlementWnd 30; }
sleep 3; shot result
# The result's reveal waits for the interstitial advert, which the desktop stand-in "shows" for
# about 45 s with nothing drawn; its buttons answer once the reveal has run.
sleep 50; tap 460 158 3; shot result-chain
tap 76 895; shown SongListWnd 30; sleep 2; shot back-to-song-list

# The shop: buy a sword with diamonds and equip it; the chests behind the last tab.
tap 330 903; shown ShopWnd 20; shot shop
tap 197 380 2; tap 264 500 2; shot shop-sword-chosen
tap 264 825 3; shot shop-sword-bought
tap 135 825 2; shot shop-sword-equipped
tap 463 380 2; shot shop-more
tap 463 903; shown IAPWnd 20; shot items

# Challenges and the level-up rewards (the player's head on the resource bar).
tap 197 903 3; shot challenges
tap 33 37 3; shot level-up-rewards
tap 264 880 3; shot level-up-claimed            # the songs the new level brings
tap 264 863 3; tap 64 903; shown SongListWnd 20 || { tap 64 903; shown SongListWnd 20; }

# Search and the categories.
tap 485 103 3; shot search
tap 250 137 1; xdotool type --delay 120 "lan"; sleep 2; shot search-typed
tap 464 137 2; shot search-cleared
tap 33 137 2
for x in 98 165 231 298 364 431; do tap "$x" 382 1.5; done
shot category-hard

# Settings: volume, language, the audio delay by tapping.
tap 43 103; shown SettingWnd 20; shot settings
drag 188 308 330 308; shot settings-changed
tap 162 630 3; shot language
tap 264 430 3; shot language-chosen              # Spanish
tap 162 556 3; shot audio-delay
drag 229 678 330 678; sleep 2; shot audio-delay-moved
tap 123 745 3; shot audio-delay-saved
tap 456 185 3

# ---- A song of one's own from the music folder ----------------------------------------------
# Its button asks for a rewarded advert (the stand-in pays after 45 s, when no other advert is
# showing); the developer setting's advert-free rewards (a developer build) keep the walk short.
stop_game
seen=()
prefs "insert or replace into prefs values('developer.mode', 1);
       insert or replace into prefs values('tuning.removeAD', 1);"
start_game
shown SongListWnd 60; sleep 3
tap 497 382 3; shot own-songs
tap 456 460 3; tap 456 460 3; shot own-song-files
tap 264 240; shown PrepareWnd 60; sleep 2; shot own-song-prepared
tap 264 500 3; steer 8; shot own-song-playing
shown SettlementWnd 120; sleep 3; shot own-song-result

stop_game
echo "walk: $step pictures in $out"
