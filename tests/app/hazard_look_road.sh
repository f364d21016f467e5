#!/usr/bin/env bash
# The hazards read without their colours: screenshots of course 32 (lava under the route, the
# death area on it) and of the first fight (its TNT, then its safe zone) through the real game,
# each passed through a deuteranopia and a protanopia simulation by hazard_contrast.py, which
# finds the hazards and the route beside them through the camera the dump reports.
#   hazard_look_road.sh ZARN
# HAZARD_SIZES="1280x720 2400x1080 2048x1536" shoots at each size (default 1280x720);
# HAZARD_KEEP=DIR keeps the screenshots and their simulations there; HAZARD_XVFB=1 runs the
# game in a window under Xvfb instead of headless.
source "$(dirname "$0")/road_lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
courses="$here/../../content/courses"
keep="${HAZARD_KEEP:-}"
[ -n "$keep" ] && mkdir -p "$keep"

# play SIZE NAME LEVEL SCRIPT: runs the game on a driver script at a size.
play() {
    local size=$1 name=$2 level=$3 script=$4
    local args=(--window "$size" --ads-off --seed 1 --dev-reset --dev-level "$level"
        --data-dir "$work/data-$level-$size" --drive "$script")
    if [ "${HAZARD_XVFB:-0}" = 1 ]; then
        checks=$((checks + 1))
        if xvfb-run -a -s "-screen 0 ${size}x24" "$zarn" "${args[@]}" >"$work/out" 2>"$work/err"; then
            echo "ok   $name at $size in a window"
        else
            fail "$name at $size in a window: exit $?"
            cat "$work/out" "$work/err"
        fi
    else
        run "$name at $size" --headless "${args[@]}"
    fi
}

# judge LEVEL SHOT NEED: the hazards of the shot read under both simulations, NEED among them.
judge() {
    checks=$((checks + 1))
    local base
    base=$(basename "$2" .png)
    if python3 "$here/hazard_contrast.py" "$courses/Level_$1.json" "$2" "${2%.png}.json" --need "$3" \
        ${keep:+--keep "$keep" --label "$base"} >"$work/judged" 2>&1; then
        echo "ok   course $1's $3 read without colour in $base"
    else
        fail "course $1's $3 in $base"
    fi
    sed 's/^/     /' "$work/judged"
    [ -n "$keep" ] && cp "$2" "${2%.png}.json" "$keep/" || true
}

# The interface is hidden (H) so that all of the picture is the course.
start() {
    printf 'wait 4\ntap UI_ButtonStart\nwait 3.5\nkey h down\nwait 0.1\nkey h up\nwait 0.1\n'
}

for size in ${HAZARD_SIZES:-1280x720}; do
    # Course 32 on the way with the bot, looking down on the lava the jumps cross. (From the
    # start it is a far strip under the fog, a few pixels high, where no pattern survives.)
    {
        start
        echo "autoplay on"
        for t in 8 16 24; do
            echo "wait 8"
            echo "screenshot $work/c32-${t}s-$size.png"
            echo "dump $work/c32-${t}s-$size.json"
        done
    } >"$work/c32.txt"
    play "$size" "course 32" 32 "$work/c32.txt"
    for t in 8 16 24; do judge 32 "$work/c32-${t}s-$size.png" "lava,death area"; done

    # The first fight: its TNT from the start; then the bot finds it all and the safe zone
    # opens, shot every half second until the enemy walks in.
    {
        start
        echo "screenshot $work/f5-start-$size.png"
        echo "dump $work/f5-start-$size.json"
        echo "autoplay on"
        for i in $(seq 1 24); do
            echo "wait 0.5"
            echo "screenshot $work/f5-$i-$size.png"
            echo "dump $work/f5-$i-$size.json"
        done
    } >"$work/f5.txt"
    play "$size" "course 5" 5 "$work/f5.txt"
    judge 5 "$work/f5-start-$size.png" "tnt"
    luring=""
    for i in $(seq 1 24); do
        if python3 -c "import json,sys; sys.exit(json.load(open(sys.argv[1]))['fight']['phase'] != 'luring')" \
            "$work/f5-$i-$size.json" 2>/dev/null; then
            luring=$i
            break
        fi
    done
    checks=$((checks + 1))
    if [ -z "$luring" ]; then
        fail "the bot never opened course 5's safe zone at $size"
    else
        judge 5 "$work/f5-$luring-$size.png" "safe zone"
    fi
done

echo "$checks checks, $failures failures"
[ "$failures" -eq 0 ]
