#!/bin/bash
# Instructions per rendered frame over every thread of the game, the GL driver's rasteriser
# threads included, counted by callgrind on frames drawn off screen (headless with --stats, each
# frame exactly 1/60 s of game time). Two runs differ only in how long they stay in the scene;
# the difference of their totals over the difference in frames cancels start-up, loading and
# shader compiles. Unlike wall-clock CPU use, the figure does not move with the machine's load:
# it is the work a frame asks of the processor, most of it the software rasteriser's pixels.
#   bash bench/fill_cost.sh [--build DIR] [--window WxH] [--course N] menu|play
# A run takes some minutes (valgrind runs the driver's compiled shaders too).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
window=1280x720 course=4 scene=""
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --window) window="$2"; shift 2 ;;
        --course) course="$2"; shift 2 ;;
        menu | play) scene="$1"; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[ -n "$scene" ] || { echo "say menu or play" >&2; exit 2; }
zarn="$build/app/zarn"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
short=1 long=3

# One run that stays $2 seconds of game time in the scene; prints its instruction total.
run() {
    local name=$1 seconds=$2
    if [ "$scene" = menu ]; then
        printf 'wait 6\nwait %s\nquit\n' "$seconds" >"$work/$name.txt"
    else
        printf 'wait 4\ntap UI_ButtonStart\nwait 3\nautoplay on\nwait 3\nwait %s\nquit\n' "$seconds" >"$work/$name.txt"
    fi
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$zarn" --headless --stats --window "$window" \
        --seed 1 --dev-reset --dev-level "$course" --ads-off --data-dir "$work/$name.data" \
        --drive "$work/$name.txt" >"$work/$name.log" 2>&1 || {
        cat "$work/$name.log" >&2
        echo "the $name run failed" >&2
        exit 1
    }
    sed -n 's/.*I *refs: *//p' "$work/$name.log" | tr -d , >"$work/$name.total"
}

run short "$short" &
run long "$long" &
wait -n && wait -n
awk -v a="$(cat "$work/short.total")" -v b="$(cat "$work/long.total")" -v f="$(((long - short) * 60))" \
    -v s="$scene" -v w="$window" \
    'BEGIN { printf "%s at %s: %.2f M instructions a frame, every thread (%d frames)\n", s, w, (b - a) / f / 1e6, f }'
