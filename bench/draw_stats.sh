#!/bin/bash
# Draw calls, triangles and frame times of windowed play, per course, from the game's --stats.
#   bash bench/draw_stats.sh [--build DIR] [--size WxH] [--seconds S] [--blocks N]... [--under N]...
#                            [COURSE...]
# Each run opens the menu, starts the course, lets the course bot play it for S seconds (default
# 20) and quits; the figures cover the whole run. COURSE is a course number (default: every
# course, unless only big courses are asked for); --blocks N also plays course 4 with N extra
# static blocks beside the route, --under N with N extra blocks under it (bench/big_course.sh).
# Runs go DRAW_STATS_JOBS at a time (default 3): frame times are only comparable at 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/big_course.sh"
build="$root/build/release"
size=1280x720
seconds=20
courses=()
blocks=()
under=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --size) size="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --blocks) blocks+=("$2"); shift 2 ;;
        --under) under+=("$2"); shift 2 ;;
        *) courses+=("$1"); shift ;;
    esac
done
zarn="$build/app/zarn"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 2; }
if [ ${#courses[@]} -eq 0 ] && [ ${#blocks[@]} -eq 0 ] && [ ${#under[@]} -eq 0 ]; then
    for f in "$build"/assets/courses/Level_*.json; do
        n=${f##*Level_}
        n=${n%.json}
        [[ $n =~ ^[0-9]+$ ]] && courses+=("$n")
    done
    IFS=$'\n' courses=($(sort -n <<<"${courses[*]}")); unset IFS
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 4\ntap UI_ButtonStart\nwait 3\nautoplay on\nwait %s\nquit\n' "$seconds" >"$work/play.txt"

# Plays course $1 (label $2) from the asset folder $3 and prints one line of figures.
measure() {
    local level=$1 label=$2 assets=$3 tag="$work/run-$RANDOM$RANDOM"
    ZARN_ASSETS="$assets" xvfb-run -a -s "-screen 0 ${size}x24" "$zarn" --window "$size" --stats --ads-off \
        --dev-reset --dev-level "$level" --data-dir "$tag.data" --drive "$work/play.txt" >"$tag.log" 2>&1 ||
        { cat "$tag.log" >&2; echo "run of $label failed" >&2; return 1; }
    python3 - "$label" "$tag.log" <<'PY'
import re, sys
label, log = sys.argv[1], open(sys.argv[2]).read()
m = re.search(r"frame ms p50 ([\d.]+) p90 [\d.]+ p99 ([\d.]+).*draw calls ([\d.]+) average \(max (\d+)\); "
              r"triangles (\d+) average \(max (\d+)\)", log)
if not m:
    sys.exit(f"no stats from {label}")
p50, p99, calls, calls_max, tris, tris_max = m.groups()
print(f"{label:<28} draw calls {float(calls):5.1f} avg {calls_max:>3} max   triangles {tris:>6} avg "
      f"{tris_max:>6} max   frame ms p50 {p50} p99 {p99}")
PY
}

measure_all "${DRAW_STATS_JOBS:-3}"
