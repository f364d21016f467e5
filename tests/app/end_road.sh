#!/usr/bin/env bash
# The course's end killed as a phone kills an app: the bot wins course 6 and the ad skins'
# offer is on screen when the process gets SIGKILL. After a restart the win is kept (course 7
# open, the time and the run's gold stored); a kill before the finish keeps nothing.
set -u
source "$(dirname "$0")/road_lib.sh"
check() {
    check_json 'g = json.loads(d.get("zarnConfig", "{}")).get("GameData", {})' 'print("  game:", g)' "$@"
}
game=(--headless --controls mobile --seed 7)

# play_and_kill NAME DATA SCRIPT: runs SCRIPT, which ends by dumping to $work/NAME.json and
# then waiting; the process is killed once the dump exists.
play_and_kill() {
    local name="$1" data="$2" script="$3"
    "$zarn" "${game[@]}" --dev-reset --dev-level 6 --data-dir "$data" --drive "$script" >"$work/out" 2>"$work/err" &
    local pid=$!
    for _ in $(seq 1 600); do
        [ -s "$work/$name.json" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    checks=$((checks + 1))
    [ -s "$work/$name.json" ] || { fail "$name: no dump before the kill"; cat "$work/err"; }
    "$zarn" --dump-prefs --data-dir "$data" >"$work/$name.prefs.json"
}

cat >"$work/offer.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
close-ad
wait 2.5
autoplay on
wait 80
autoplay off
expect popup PopupSkinWatchs
dump $work/offer.json
wait 1000
SCRIPT
play_and_kill offer "$work/offer" "$work/offer.txt"
check_json 'pass' 'print("  dump:", d.get("popups"), d.get("run"), d.get("hud"))' "$work/offer.json" \
    'd["popups"] == ["PopupSkinWatchs"] and d["run"]["totalTime"] > 0'
# The stored time is the run's time at the finish; the gold is the run's.
gold=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["hud"]["gold"])' "$work/offer.json")
time=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["run"]["totalTime"])' "$work/offer.json")
echo "  at the offer: run time ${time} s, gold ${gold}"
check "$work/offer.prefs.json" "g['MaxLevel'] == 7 and g['Money'] == $gold and [(r['Level'], r['BestTime']) for r in g['Leaderboards']] == [(6, $time)]"

# Killed in the middle of the course: nothing of a win.
cat >"$work/before.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
close-ad
wait 2.5
autoplay on
wait 10
# The player stops mid-course, so a fast build cannot reach the finish before the kill lands.
autoplay off
dump $work/before.json
wait 1000
SCRIPT
play_and_kill before "$work/before" "$work/before.txt"
check "$work/before.prefs.json" "g['MaxLevel'] == 6 and g['Money'] == 0 and g['Leaderboards'] == []"

# Under the start button's interstitial the game holds: the loading does not go on.
cat >"$work/held.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 5
expect scene LoadingScene
dump $work/held.json
close-ad
wait 2.5
expect scene GameScene
SCRIPT
run "the game holds under a full-screen ad" "${game[@]}" --dev-reset --dev-level 6 --data-dir "$work/held" --drive "$work/held.txt"
check_json 'pass' 'print("  ads:", d.get("ads"))' "$work/held.json" 'd["ads"]["on_screen"]["kind"] == "interstitial"'
# The menu under the start button's interstitial takes no tap: the driver says so clearly.
printf 'wait 4\ntap UI_ButtonStart\ntap OnClickMap\n' >"$work/under.txt"
run_exit "a tap under a full-screen ad fails" 3 "${game[@]}" --dev-reset --dev-level 6 --data-dir "$work/under" --drive "$work/under.txt"
has "$work/err" "under.txt:3: tap: 'OnClickMap' is under a full-screen ad; close-ad first"

echo "$checks checks, $failures failed"
[ "$failures" -eq 0 ]
