#!/bin/bash
# The windowed game's start: when the window was shown and its first frame presented, and the
# longest frame in the first second of the splash, the menu and a course, over several runs.
#   bash bench/start_up.sh [--build DIR] [--runs N] [--window WxH]
# Each run waits 6 s in the splash and menu, taps start and waits 5 s in the course, under
# Xvfb with --stats. Wall times move with the machine's load (printed before and after);
# the processor figures are the main thread's own.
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
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 6\ntap UI_ButtonStart\nwait 5\nquit\n' >"$work/start.txt"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
    xvfb-run -a -s "-screen 0 ${window}x24" "$zarn" --window "$window" --stats --dev-reset --ads-off \
        --data-dir "$work/data-$run" --drive "$work/start.txt" >"$work/log-$run" 2>&1 ||
        { cat "$work/log-$run" >&2; echo "run $run failed" >&2; exit 1; }
    sed -n -E 's/^zarn start: (.*)$/run '"$run"': \1/p' "$work/log-$run"
    sed -n -E 's/^zarn scene (SplashScene|MenuScene|GameScene): [0-9]+ frames, .*longest in its first second ([0-9.]+ ms); processor: .*in its first second ([0-9.]+ ms)$/    \1 first second: longest \2 (processor \3)/p' "$work/log-$run"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
