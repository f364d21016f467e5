#!/bin/bash
# The windowed game's start: when the window was shown and its first frame presented, the
# longest frame in the first second of the splash, the menu and a course, and the longest gap
# between two presents timed from outside the game, over several runs with a warm shader
# cache and as many with none (MESA_SHADER_CACHE_DISABLE=true: a first start after an install
# or a driver update).
#   bash bench/start_up.sh [--build DIR] [--runs N] [--window WxH]
# Each run waits 6 s in the splash and menu, taps start and waits 5 s in the course (the
# loading screen, then play), under Xvfb with --stats. bench/present_log.cpp, preloaded, logs
# every present (the window's swap or partial copy) and the presenting thread's processor
# time; bench/present_gaps.py reads the log: the longest gap in the first 2 s, the longest from
# the start button on, and how many presents came later than one 60 Hz frame. Wall times move
# with the machine's load (printed before and after); the processor figures are the main
# thread's own. The summary gives the median and the maximum over the runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
runs=5 window=1280x720
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --window) window="$2"; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
zarn="$build/app/zarn"
shim="$build/bench/libzarn_present_log.so"
# An older build without the present log is measured with this tree's.
[ -f "$shim" ] || shim="$root/build/release/bench/libzarn_present_log.so"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
[ -f "$shim" ] || { echo "no present log at $shim: cmake --build --preset release" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: $1 names it (warm-N or cold-N); the rest is the environment it runs in.
run() {
    local name=$1
    shift
    # The dump just before the tap marks, by its file's time, where the start button's figures begin.
    printf 'wait 6\ndump %s\nwait 0.1\ntap UI_ButtonStart\nwait 5\nquit\n' "$work/mark-$name.json" >"$work/start-$name.txt"
    env "$@" ZARN_PRESENT_LOG="$work/presents-$name" LD_PRELOAD="$shim" \
        xvfb-run -a -s "-screen 0 ${window}x24" "$zarn" --window "$window" --stats --dev-reset --ads-off \
        --data-dir "$work/data-$name" --drive "$work/start-$name.txt" >"$work/log-$name" 2>&1 ||
        { cat "$work/log-$name" >&2; echo "run $name failed" >&2; exit 1; }
    sed -n -E 's/^zarn start: (.*)$/'"$name"': \1/p' "$work/log-$name"
    sed -n -E 's/^zarn scene (SplashScene|MenuScene|LoadingScene|GameScene): [0-9]+ frames, .*longest in its first second ([0-9.]+ ms); processor: .*in its first second ([0-9.]+ ms); presents: .*in its first second ([0-9.]+ ms)$/    \1 first second: longest \2 (processor \3, gap \4)/p' "$work/log-$name"
    local gaps
    gaps=$(python3 "$root/bench/present_gaps.py" "$work/presents-$name" --mark "$work/mark-$name.json")
    echo "    presents: $gaps"
    echo "$name $gaps" >>"$work/gaps"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
    run "warm-$i"
    run "cold-$i" MESA_SHADER_CACHE_DISABLE=true
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# Median and maximum of each figure over the runs of each cache.
for cache in warm cold; do
    grep "^$cache-" "$work/gaps" | awk -v cache="$cache" '
        { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1], NR] = kv[2]; keys[kv[1]] = 1 } n = NR }
        function report(key, label,   a, i, j, t, m) {
            for (i = 1; i <= n; ++i) a[i] = v[key, i] + 0
            for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            m = n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
            printf "  %-44s median %7.2f  max %7.2f\n", label, m, a[n]
        }
        END {
            printf "%s cache, %d runs:\n", cache, n
            report("first", "longest present gap in the first 2 s (ms)")
            report("first_cpu", "  main thread, longest frame there (ms)")
            report("mark", "longest gap from the start button on (ms)")
            report("mark_cpu", "  main thread, longest frame there (ms)")
            report("late", "presents later than one 60 Hz frame")
        }'
done
