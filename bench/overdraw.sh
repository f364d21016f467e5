#!/bin/bash
# Fragments drawn per screen pixel, pass by pass (sky, opaque course, characters, transparent
# surfaces, interface), in the menu, a popup over it and in play: the game runs headless with
# --overdraw, which counts in the stencil buffer every fragment that passes the depth test
# (what a GPU with an early depth test shades) and, beside it, the driver's own count of
# fragment shader runs (Mesa's software rasteriser shades whole 4x4 blocks, hidden pixels too).
#   bash bench/overdraw.sh [--build DIR] [--window WxH] [--seconds S]
# Each row is the mean over the frames of one scene (and the popup on top of it), after the
# scene has settled; "> 2x" is the share of the screen's pixels that pass drew more than twice.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
window=1280x720 seconds=8
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --window) window="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
zarn="$build/app/zarn"
[ -x "$zarn" ] || { echo "no game at $zarn: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One headless run of the driver script $3 with courses up to $2 open; keeps the figures of the
# groups matching $4 (an awk pattern), labelled $1.
run() {
    local label=$1 level=$2 script=$3 groups=$4
    printf "$script" >"$work/$label.txt"
    "$zarn" --headless --overdraw --seed 1 --window "$window" --dev-reset --dev-level "$level" --ads-off \
        --data-dir "$work/$label.data" --drive "$work/$label.txt" >"$work/$label.log" 2>&1 || {
        tail -5 "$work/$label.log" >&2
        echo "the $label run failed" >&2
        exit 1
    }
    sed -n 's/^zarn overdraw: //p' "$work/$label.log" | awk -F' [|] ' -v l="$label" -v g="$groups" '$1 ~ g { print l " | " $0 }' >"$work/$label.out"
}

play="wait 4\ntap UI_ButtonStart\nwait 3\nautoplay on\nwait $seconds\nquit\n"
run menu 4 "wait 6\nwait $seconds\nquit\n" '^MenuScene$' &
run settings 4 "wait 6\ntap OnClickSetting\nwait $seconds\nquit\n" '^MenuScene [+] ' &
run course4 4 "$play" '^GameScene$' &
run pause4 4 "wait 4\ntap UI_ButtonStart\nwait 3\ntap OnClickPause\nwait $seconds\nquit\n" '^GameScene [+] PopupPause' &
run course55 55 "$play" '^GameScene$' &
run boss 55 "wait 4\ntap UI_ButtonElderDragon\nwait 4\nautoplay on\nwait $seconds\nquit\n" '^GameScene$' &
for _ in 1 2 3 4 5 6; do wait -n; done

# Lines: label | group | N frames | pass: F fragments/px, S% above 2x, D% drawn[, R shader runs/px]
table() {
    local what=$1
    printf '%-9s %-26s %6s' run scene frames
    for pass in sky course characters transparent interface total; do printf ' %-19s' "$pass"; done
    echo
    for label in menu settings course4 pause4 course55 boss; do
        awk -F' [|] ' -v what="$what" '
            {
                split($3, n, " "); frames = n[1]
                split($4, p, ": "); split(p[2], v, "[ ,%]+")
                per = v[6] > 0 ? v[1] / (v[6] / 100) : 0
                if (what == "runs") cell[p[1]] = v[8] == "" ? "-" : sprintf("%.2f", v[8])
                else cell[p[1]] = sprintf("%.2f x%.2f %4.1f%%", v[1], per, v[3])
                scene = $2; label = $1
            }
            END {
                printf "%-9s %-26s %6d", label, scene, frames
                split("sky course characters transparent interface total", order, " ")
                for (i = 1; i <= 6; ++i) printf " %-19s", cell[order[i]]
                printf "\n"
            }' "$work/$label.out"
    done
}
echo "fragments drawn per screen pixel at $window: mean over the screen, x mean over the pixels the pass"
echo "draws (its overdraw), share of the screen drawn more than twice"
table fragments
echo
echo "the driver's fragment shader runs per screen pixel (whole 4x4 blocks, depth-rejected ones too)"
table runs
