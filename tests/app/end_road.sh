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
dump $work/before.json
wait 1000
SCRIPT
play_and_kill before "$work/before" "$work/before.txt"
check "$work/before.prefs.json" "g['MaxLevel'] == 6 and g['Money'] == 0 and g['Leaderboards'] == []"

echo "$checks checks, $failures failed"
[ "$failures" -eq 0 ]
