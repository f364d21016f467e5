#!/bin/bash
# The first fight course through the real game binary. Left alone, the player is caught and
# killed by the enemy (a heart lost, the death popup up, the enemy beside the body); with
# the course bot at the controls every TNT block is found, the enemy follows into the safe
# zone and the course is won. `dump` tells the fight's phase, TNT and enemies all along.
source "$(dirname "$0")/road_lib.sh"

# Dumps every quarter second from the start: the first that finds the player dead shows who
# killed it, before the enemy walks back to its post.
{
    echo "wait 4"
    echo "tap UI_ButtonStart"
    echo "wait 3"
    echo "dump $work/start.json"
    for i in $(seq 1 80); do
        echo "wait 0.25"
        echo "dump $work/idle_$i.json"
    done
} >"$work/idle.txt"
run "course 5 with nobody at the controls" --headless --dev-reset --dev-level 5 --controls mobile \
    --data-dir "$work/data-idle" --drive "$work/idle.txt"
check_json "f = d['fight']" "print(f)" "$work/start.json" \
    "f['phase'] == 'searching' and f['tnt'] == {'found': 0, 'total': 3} and len(f['enemies']) == 1 and f['enemies'][0]['alive'] and f['enemies'][0]['distance'] > 8"
first=""
for i in $(seq 1 80); do
    if python3 -c "import json,sys; sys.exit(0 if json.load(open('$work/idle_$i.json'))['player']['dead'] else 1)"; then
        first=$i
        break
    fi
done
checks=$((checks + 1))
if [ -z "$first" ]; then
    fail "an idle player in course 5 is still alive 20 s after the start"
else
    echo "ok   an idle player in course 5 dies $(python3 -c "print($first / 4)") s after the start"
    check_json "f = d['fight']; e = f['enemies'][0]; y = d['player']['position'][1]" \
        "print(d['player'], d['popups'], d['hud'], f)" "$work/idle_$first.json" \
        "'PopupDied' in d['popups'] and d['hud']['hearts'] == 9 and e['alive'] and e['distance'] < 2.0 and y > 0.5"
fi

cat >"$work/bot.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
autoplay on
wait 45
dump $work/bot.json
SCRIPT
run "course 5 with the course bot at the controls" --headless --dev-reset --dev-level 5 --controls mobile \
    --data-dir "$work/data-bot" --drive "$work/bot.txt"
check_json "f = d['fight']" "print(d['popups'], d['hud'], f)" "$work/bot.json" \
    "f['phase'] == 'won' and f['tnt'] == {'found': 3, 'total': 3} and not any(e['alive'] for e in f['enemies']) and d['hud']['level'] == 5 and d['popups']"

echo "$checks checks, $failures failures"
[ "$failures" -eq 0 ]
