#!/usr/bin/env bash
# The menu, every menu popup and the first course worked with a pad only (SDL's virtual
# controller through the driver's `pad` command), then with the keyboard only: the focus
# starts on the main button, moves, opens each popup, comes back to what opened it when the
# back key closes the popup; in the course the pad moves and jumps the player, the course bot
# plays to the finish, and the end screens lead into course 2 by pad or keys alone.
set -u
source "$(dirname "$0")/road_lib.sh"
# check FILE PYTHON-EXPRESSION over the dump `d`, its focus `f` and its popups `p`
check() {
    check_json 'f = (d.get("focus") or {}).get("element"); p = d.get("popups")' \
        'print("  scene:", d["scene"], "popups:", p, "focus:", d.get("focus"), "ad:", d.get("ads", {}).get("on_screen"))' "$@"
}

# One device's words for the moves: left up right down press back.
declare -A pad=([left]="pad dpleft" [up]="pad dpup" [right]="pad dpright" [down]="pad dpdown" [press]="pad a" [back]="pad b")
declare -A keys=([left]="key Left" [up]="key Up" [right]="key Right" [down]="key Down" [press]="key Return" [back]="key Escape")

# The walk through the menu: a move, then the element the focus must be on, and the popup that
# pressing it opens ("-": not pressed).
walk=(
    "left  Canvas/OnClickChallenges   PopupChallenges"
    "up    Canvas/OnClickLeaderboard  PopupLeaderboard"
    "up    Canvas/OnClickAnimal       PopupAnimal"
    "up    Canvas/OnClickSkin         PopupSkin"
    "up    Canvas/OnClickMap          PopupMap"
    "up    Canvas/OnClickSetting      PopupSettings"
    "right Canvas/UI_ButtonMode       -"
    "right Canvas/OnClickGift         PopupRewardStart"
    "down  Canvas/OnClickDailyReward  PopupDailyReward"
    "down  Canvas/UI_ButtonElderDragon PopupConfirm"
    "down  Canvas/Play/UI_ButtonStart -"
)

# road NAME DEVICE: writes the script and runs it, then checks every dump.
road() {
    local name="$1" dev="$2" n=0 dir="$work/$1"
    mkdir -p "$dir"
    local -n words="$dev"
    act() { printf '%s down\nwait 0.1\n%s up\nwait 0.4\n' "${words[$1]}" "${words[$1]}"; }
    {
        echo "wait 7"
        echo "expect scene MenuScene"
        echo "dump $dir/start.json"
        # The first key shows where the focus is, and moves nothing.
        act left
        echo "dump $dir/shown.json"
        for row in "${walk[@]}"; do
            read -r move element popup <<<"$row"
            n=$((n + 1))
            act "$move"
            echo "dump $dir/$n-focus.json"
            [ "$popup" = "-" ] && continue
            act press
            echo "wait 0.3"
            echo "expect popup $popup"
            echo "dump $dir/$n-open.json"
            act back
            echo "wait 0.3"
            echo "dump $dir/$n-closed.json"
        done
        act press
        echo "wait 4"
        echo "expect scene GameScene"
        echo "dump $dir/course.json"
        if [ "$dev" = pad ]; then
            # The pad steers the player: a second forward on the stick, then A jumps.
            echo "pad left 0 1"
            echo "wait 1"
            echo "pad left 0 0"
            echo "dump $dir/walked.json"
            echo "pad a down"
            echo "wait 0.15"
            echo "pad a up"
            echo "dump $dir/jumped.json"
            echo "wait 1"
        fi
        # The pause by the back key, its main button resumes.
        act back
        echo "expect popup PopupPause"
        echo "dump $dir/paused.json"
        act press
        echo "wait 0.5"
        echo "dump $dir/resumed.json"
        echo "autoplay on"
        echo "wait 45"
        echo "autoplay off"
        echo "expect popup PopupWin"
        # An ad may cover the win: the back key closes it first, never the win under it.
        act back
        echo "wait 0.5"
        echo "expect popup PopupWin"
        echo "dump $dir/win.json"
        act press
        echo "wait 5"
        echo "expect scene GameScene"
        echo "dump $dir/next.json"
    } >"$dir/script.txt"
    run "$name: the menu, its popups and course 1 to course 2" --headless --dev-reset --seed 5 \
        --data-dir "$dir/data" --drive "$dir/script.txt"
    check "$dir/start.json" 'f == "Canvas/Play/UI_ButtonStart" and not d["focus"]["shown"]'
    check "$dir/shown.json" 'f == "Canvas/Play/UI_ButtonStart" and d["focus"]["shown"]'
    n=0
    for row in "${walk[@]}"; do
        read -r move element popup <<<"$row"
        n=$((n + 1))
        check "$dir/$n-focus.json" "f == '$element' and p == []"
        [ "$popup" = "-" ] && continue
        check "$dir/$n-open.json" "p == ['$popup'] and f.startswith('$popup/')"
        check "$dir/$n-closed.json" "p == [] and f == '$element'"
    done
    # The map starts on the course to play next; the daily calendar on the day to take.
    check "$dir/5-open.json" 'f.endswith("/LevelSlot_1")'
    check "$dir/9-open.json" 'f.endswith("/Day_1")'
    check "$dir/course.json" 'd["hud"]["level"] == 1 and f is None'
    if [ "$dev" = pad ]; then
        check "$dir/walked.json" 'd["player"]["position"][2] > 3.0'
        check "$dir/jumped.json" 'd["player"]["position"][1] > 0.3'
    fi
    check "$dir/paused.json" 'f == "PopupPause/PanelMain/OnClickResume"'
    check "$dir/resumed.json" 'p == [] and not d["player"]["dead"]'
    check "$dir/win.json" 'f == "PopupWin/PanelMain/Buttons/OnClickNext" and not d.get("ads", {}).get("on_screen")'
    check "$dir/next.json" 'd["hud"]["level"] == 2'
}

road pad pad
road keyboard keys

# Keys of the player's own, by the keyboard alone: the settings' KEYS screen binds J to jump
# (and refuses W, taken by forward); the next start of the game jumps with J, not with Space.
key() { printf 'key %s down\nwait 0.1\nkey %s up\nwait 0.4\n' "$1" "$1"; }
{
    echo "wait 7"
    key Left      # shows the focus on LEVEL
    key Left      # GOALS
    for _ in 1 2 3 4 5; do key Up; done
    key Return    # SETTINGS
    # From its close button, in reading order: VIEW's two arrows, CONTROLS' two, then KEYS.
    for _ in 1 2 3 4 5; do key Tab; done
    echo "dump $work/tabbed.json"
    key Return
    echo "expect popup PopupKeys"
    echo "dump $work/keys.json"
    for _ in 1 2 3 4; do key Down; done
    key Return    # jump's key: waits for one
    key J
    key Up
    key Return    # left's key
    key W
    echo "dump $work/bound.json"
    key Escape
    key Escape
    echo "dump $work/closed.json"
} >"$work/remap.txt"
run "a key bound on the KEYS screen" --headless --dev-reset --seed 5 --data-dir "$work/remap" --drive "$work/remap.txt"
check "$work/tabbed.json" 'f == "PopupSettings/PanelMain/List/OnClickKeys"'
check "$work/keys.json" 'f == "PopupKeys/PanelMain/Key_forward"'
check "$work/bound.json" 'json.loads(d["prefs"]["key_bindings"])["jump"]["key"] == "J" and json.loads(d["prefs"]["key_bindings"])["left"]["key"] == "A"'
check "$work/bound.json" 'f == "PopupKeys/PanelMain/Key_right" or f == "PopupKeys/PanelMain/Key_left"'
check "$work/closed.json" 'p == []'
# The first Return shows the focus on LEVEL, the second presses it.
cat >"$work/restart.txt" <<SCRIPT
wait 7
key Return down
wait 0.1
key Return up
wait 0.3
key Return down
wait 0.1
key Return up
wait 4
expect scene GameScene
key Space down
wait 0.15
key Space up
dump $work/space.json
wait 1
key J down
wait 0.15
key J up
dump $work/j.json
SCRIPT
run "the bound key after a restart" --headless --seed 5 --data-dir "$work/remap" --drive "$work/restart.txt"
check "$work/space.json" 'd["player"]["position"][1] < 0.1'
check "$work/j.json" 'd["player"]["position"][1] > 0.3'
echo "$checks checks, $failures failed"
[ "$failures" -eq 0 ]
