#!/bin/bash
# CPU use of the windowed game, in the menu and in a course under autoplay, read from the
# game process's own clock ticks (/proc/PID/stat) over a fixed stretch of each run.
#   bash bench/cpu_use.sh [--build DIR] [--runs N] [--seconds S] [--window WxH] [--course N]
# Prints one line per run and scene: the process's CPU time over S seconds of wall time, in
# per cent of one core (200% = two cores busy). The machine's load average is printed first:
# on a shared machine a busy neighbour moves these figures, so compare runs taken together.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
runs=3 seconds=20 window=1280x720 course=4
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --window) window="$2"; shift 2 ;;
        --course) course="$2"; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
zarn="$build/app/zarn"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hz=$(getconf CLK_TCK)

# Clock ticks (user + system) the process $1 has used so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Runs the game with the driver script $2 and prints its CPU use between $3 seconds after the
# start and $3 + $seconds; $1 names the scene in the output.
measure() {
    local label=$1 script=$2 settle=$3
    local tag="$work/$label-$RANDOM"
    xvfb-run -a -s "-screen 0 ${window}x24" "$zarn" --window "$window" --dev-reset --dev-level "$course" \
        --ads-off --data-dir "$tag.data" --drive "$script" >"$tag.log" 2>&1 &
    local runner=$! pid=""
    for _ in $(seq 100); do
        pid=$(pgrep -P $runner -x zarn || true)
        [ -n "$pid" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] || { cat "$tag.log" >&2; echo "the game did not start" >&2; exit 1; }
    sleep "$settle"
    local t0 w0 t1 w1
    t0=$(ticks "$pid") w0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(ticks "$pid") w1=$(date +%s.%N)
    wait $runner || { cat "$tag.log" >&2; echo "the $label run failed" >&2; exit 1; }
    awk -v t="$((t1 - t0))" -v hz="$hz" -v w0="$w0" -v w1="$w1" -v l="$label" \
        'BEGIN { printf "%-6s %6.1f%% CPU\n", l, 100 * t / hz / (w1 - w0) }'
}

total=$((seconds + 12))
printf 'wait %s\nquit\n' "$total" >"$work/menu.txt"
printf 'wait 4\ntap UI_ButtonStart\nwait 3\nautoplay on\nwait %s\nquit\n' "$total" >"$work/play.txt"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq "$runs"); do
    measure menu "$work/menu.txt" 5
    measure play "$work/play.txt" 10
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
