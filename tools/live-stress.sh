#!/usr/bin/env bash
# A stress run of `orvane live` with its editor: a JACK server of its own
# (dummy driver, 48 kHz, PERIOD frames), an Xvfb display, a click track from
# jack_metro into the inputs, the eight outputs to the server's playback
# ports, and for SECONDS the editor's knobs, gain faders and crossover
# markers dragged with injected X input (xdotool). Prints orvane's line of
# figures at exit: cycles, xruns, silent cycles, worst callback time against
# the period's budget, allocations in the callback.
#
#   bash tools/live-stress.sh [ORVANE] [SECONDS] [PERIOD]
# ORVANE defaults to the shipped build (build/i386-release/host/orvane).
# JACK_REALTIME=1 runs the server (and so the callback) with real-time
# scheduling.
set -euo pipefail
cd "$(dirname "$0")/.."
orvane=${1:-build/i386-release/host/orvane}
seconds=${2:-60}
period=${3:-256}
# One name for every run: a server that died leaves its entry in JACK's table
# of eight, which only a server of the same name takes back.
server=trivo-stress
export JACK_DEFAULT_SERVER=$server

realtime=(--no-realtime)
[ "${JACK_REALTIME:-0}" = 1 ] && realtime=(-R)
work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] && echo "live-stress: files in $work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")

jackd "${realtime[@]}" -n "$server" -d dummy -r 48000 -p "$period" -C 2 -P 8 >/dev/null 2>&1 &
pids+=($!)
jack_wait -w -t 10 >/dev/null 2>&1
jack_metro -b 240 -f 880 -n metro >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do jack_lsp 2>/dev/null | grep -q '^metro:' && break; sleep 0.1; done

outs=system:playback_1
for n in 2 3 4 5 6 7 8; do outs=$outs,system:playback_$n; done
"$orvane" live --connect-in metro:240_bpm,metro:240_bpm --connect-out "$outs" >"$work/out" 2>"$work/err" &
orvane_pid=$!
pids+=($orvane_pid)
for _ in $(seq 200); do xwininfo -root -tree 2>/dev/null | grep -q '513x385+80+60' && break; sleep 0.1; done
sleep 1

# The editor's top-left corner on the screen (orvane puts it at 80, 60); the
# places below are in the window (the caption's 20 rows included).
ox=80
oy=60
at() { echo $((ox + $1)) $((oy + $2)); }
# Show the crossover markers.
xdotool mousemove $(at 448 193) click 1
knobs=("37 232" "101 232" "162 232" "226 232" "287 232" "351 232" "411 232" "474 232" "400 355")
faders=("70 226" "194 226" "319 226" "442 226")
markers=("250 133" "274 133" "369 133" "399 133" "434 133" "463 133")
drag() {  # x y dx dy: press, eight steps of (dx, dy), eight back, release
  local there back
  there=() back=()
  for _ in 1 2 3 4 5 6 7 8; do
    there+=(mousemove_relative -- "$3" "$4" sleep 0.03)
    back+=(mousemove_relative -- $((-$3)) $((-$4)) sleep 0.03)
  done
  xdotool mousemove "$1" "$2" mousedown 1 "${there[@]}" "${back[@]}" mouseup 1
}
end=$((SECONDS + seconds))
drags=0
while [ $SECONDS -lt $end ]; do
  for k in "${knobs[@]}"; do set -- $k; drag $(at "$1" "$2") 0 -6; drags=$((drags + 1)); done
  for f in "${faders[@]}"; do set -- $f; drag $(at "$1" "$2") 0 3; drags=$((drags + 1)); done
  for m in "${markers[@]}"; do set -- $m; drag $(at "$1" "$2") 3 0; drags=$((drags + 1)); done
done
kill -INT "$orvane_pid"
wait "$orvane_pid" || true
echo "live-stress: $seconds s, period $period, ${realtime[*]}, $drags drags with the editor open"
cat "$work/out"
grep -v '^$' "$work/err" | grep -v 'BDB' | head -5 || true
