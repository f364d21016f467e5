#!/bin/bash
# Peak memory of the game in play, as a player runs it: a release build in a 1280x720 window
# under Xvfb (Mesa's software renderer), through the menu, the skins shop and a course played
# by the course bot.
#   bash bench/memory.sh [--build DIR] [--course N] [--seconds S] [--runs N] [--heap]
# Prints the peak resident set (VmHWM at exit, from /usr/bin/time) of each run and their
# median; --heap also runs once under heaptrack and prints the peak of the heap (every
# allocation of the process, the GL driver's included) and its largest holders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
course=4
seconds=20
runs=3
heap=0
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --course) course="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --heap) heap=1; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
zarn="$build/app/zarn"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed (bash scripts/setup)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (bash scripts/setup)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/play.txt" <<SCRIPT
wait 4
tap OnClickSkin
wait 1
expect popup PopupSkin
tap PopupSkin/OnClickExit
wait 0.5
tap UI_ButtonStart
wait 3
expect scene GameScene
autoplay on
wait $seconds
quit
SCRIPT
window=(xvfb-run -a -s "-screen 0 1280x720x24")
game=(--window 1280x720 --dev-reset --dev-level "$course" --ads-off --drive "$work/play.txt")

peaks=()
for i in $(seq 1 "$runs"); do
    "${window[@]}" /usr/bin/time -f '%M' -o "$work/peak" "$zarn" "${game[@]}" --data-dir "$work/data-$i" \
        >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "run $i failed" >&2; exit 1; }
    peaks+=("$(cat "$work/peak")")
    printf 'run %d: peak RSS %6.1f MB\n' "$i" "$(echo "${peaks[-1]} / 1024" | bc -l)"
done
median=$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
printf 'peak RSS (median of %d): %.1f MB (course %s, %s s of autoplay, 1280x720)\n' "$runs" \
    "$(echo "$median / 1024" | bc -l)" "$course" "$seconds"

if [ "$heap" = 1 ]; then
    command -v heaptrack >/dev/null || { echo "heaptrack is not installed (bash scripts/setup)" >&2; exit 2; }
    "${window[@]}" heaptrack -o "$work/heap" "$zarn" "${game[@]}" --data-dir "$work/data-heap" \
        >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "heaptrack run failed" >&2; exit 1; }
    heaptrack_print -f "$work"/heap.* -p 1 -a 0 -T 0 -l 0 -n 12 -s 0 2>/dev/null >"$work/heap.txt"
    grep -E '^peak heap memory consumption' "$work/heap.txt"
    echo "largest holders at the peak:"
    # A symbol of our code, or the library an unnamed address lies in (the GL driver's).
    awk '/^PEAK MEMORY CONSUMERS/ {on = 1; next}
         on && /peak memory consumed/ {size = $1; getline; where = $0; getline
             if (where ~ /^0x/) where = $0
             sub(/^ +/, "", where); sub(/\(.*/, "", where); printf "  %9s  %s\n", size, where}' \
        "$work/heap.txt" | head -12
fi
