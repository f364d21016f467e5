#!/bin/bash
# Instructions per headless frame in a course, counted by callgrind: a count of executed
# instructions does not move with the machine's load the way a time does.
#   bash bench/frame_cost.sh [--build DIR] [--blocks N]... [COURSE...]
# COURSE is a course number (default: every course). --blocks N also measures course 4 with
# N extra static blocks laid out beside the route (a generated large course). Each figure is
# the cost of 120 frames of play (a run of 5 s less a run of 3 s in the course, so loading
# and the menu cancel out) divided by 120, counted in the frame step only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/big_course.sh"
build="$root/build/release"
courses=()
blocks=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --blocks) blocks+=("$2"); shift 2 ;;
        *) courses+=("$1"); shift ;;
    esac
done
zarn="$build/app/zarn"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
if [ ${#courses[@]} -eq 0 ] && [ ${#blocks[@]} -eq 0 ]; then
    for f in "$build"/assets/courses/Level_*.json; do n=${f##*Level_}; courses+=("${n%.json}"); done
    IFS=$'\n' courses=($(sort -n <<<"${courses[*]}")); unset IFS
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions counted inside the frame step of one headless run that plays course $1 for
# $2 seconds; $3 is the asset folder.
count() {
    local level=$1 seconds=$2 assets=$3 tag="$work/$1-$2-$RANDOM"
    printf 'wait 4\ntap UI_ButtonStart\nwait 3\nautoplay on\nwait %s\nquit\n' "$seconds" >"$tag.txt"
    ZARN_ASSETS="$assets" valgrind --tool=callgrind --callgrind-out-file="$tag.out" --collect-atstart=no \
        --toggle-collect='engine::platform::Engine::Step(*)' \
        "$zarn" --headless --ads-off --dev-reset --dev-level "$level" --data-dir "$tag.data" --drive "$tag.txt" \
        >"$tag.log" 2>&1 || { cat "$tag.log" >&2; echo "run of course $level failed" >&2; exit 1; }
    awk '/^(summary|totals):/ {print $2; exit}' "$tag.out"
}

# Prints the instructions per frame of course $1 (label $2) from the asset folder $3.
measure() {
    local short long
    short=$(count "$1" 3 "$3") long=$(count "$1" 5 "$3")
    printf '%-28s %10d instructions per frame\n' "$2" $(((long - short) / 120))
}

# A few runs at a time: each is one valgrind process.
measure_all "${FRAME_COST_JOBS:-4}"
