#!/bin/bash
# Instructions of the game thread per rendered frame of the windowed game (under Xvfb), counted
# by callgrind, split into the GL driver's share and the game's own, with the game's costliest
# functions. Two runs differ only in how long they stay in the scene; their difference is
# divided by the difference in frames, so start-up, loading and shader compiles cancel out.
#   bash bench/render_cost.sh [--build DIR] [--window WxH] [--course N] [--top N] [--offscreen]
#                             [--keep DIR] menu|play
# A run takes some minutes: under valgrind a frame takes a tenth of a second or more, so a
# window's frames each step the game by 0.1 s (several physics steps). --offscreen draws the
# same frames headless, off screen, each exactly 1/60 s of game time (no buffer swap): the
# figures of a frame as the game runs it at 60 fps. --keep DIR keeps the callgrind files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
window=1280x720 course=4 top=25 scene="" offscreen="" keep=""
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --window) window="$2"; shift 2 ;;
        --course) course="$2"; shift 2 ;;
        --top) top="$2"; shift 2 ;;
        --offscreen) offscreen=1; shift ;;
        --keep) keep="$2"; shift 2 ;;
        menu | play) scene="$1"; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[ -n "$scene" ] || { echo "say menu or play" >&2; exit 2; }
zarn="$build/app/zarn"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run that stays $2 seconds of game time in the scene; writes $work/$1.out.
run() {
    local name=$1 seconds=$2
    if [ "$scene" = menu ]; then
        printf 'wait 6\nwait %s\nquit\n' "$seconds" >"$work/$name.txt"
    else
        printf 'wait 4\ntap UI_ButtonStart\nwait 3\nautoplay on\nwait 3\nwait %s\nquit\n' "$seconds" >"$work/$name.txt"
    fi
    local runner=(xvfb-run -a -s "-screen 0 ${window}x24") mode=(--window "$window")
    # Headless with the frame statistics still draws every frame, off screen.
    [ -n "$offscreen" ] && runner=() mode=(--headless --stats --window "$window")
    "${runner[@]}" valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$work/$name.cg" --collect-atstart=no \
        --toggle-collect='engine::platform::Engine::Step(*)' \
        --toggle-collect='engine::platform::Engine::EndFrame(*)' \
        --toggle-collect='engine::render::Renderer::Render(*)' \
        --toggle-collect='engine::platform::Shell::Present(*)' \
        --toggle-collect='engine::platform::Shell::PumpEvents(*)' \
        "$zarn" "${mode[@]}" --dev-reset --dev-level "$course" --ads-off --data-dir "$work/$name.data" \
        --drive "$work/$name.txt" >"$work/$name.log" 2>&1 || {
        cat "$work/$name.log" >&2
        echo "the $name run failed" >&2
        exit 1
    }
    # The game thread is the first thread.
    mv "$work/$name.cg-01" "$work/$name.out"
}

run short 2 &
run long 8 &
wait -n && wait -n
python3 "$root/bench/render_cost.py" --top "$top" "$work/short.out" "$work/long.out"
if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work/short.out" "$work/long.out" "$keep/"; fi
