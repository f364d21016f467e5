#!/bin/bash
# The course bot inside the real game: `autoplay on` in course 1 carries the player from the
# start to the finish gate, taking every coin on the way, whatever the control scheme, and wins
# the first fight course; a broken course file sends the player back to the menu.
source "$(dirname "$0")/road_lib.sh"
fail() { echo "FAIL $*"; exit 1; }

cat >"$work/auto.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
autoplay on
wait 50
dump $work/auto.json
autoplay off
SCRIPT
for scheme in keyboard mobile; do
"$zarn" --headless --dev-reset --controls $scheme --data-dir "$work/data-$scheme" --drive "$work/auto.txt" \
    >"$work/out" 2>"$work/err" || { cat "$work/err"; fail "autoplay run ($scheme): exit $?"; }

python3 - "$work/auto.json" <<'PY' || exit 1
import json, sys
d = json.load(open(sys.argv[1]))
x, y, z = d["player"]["position"]
finish = (-21.5, -2.0, 106.5)  # the gate of Level_1
dist = ((x - finish[0]) ** 2 + (z - finish[2]) ** 2) ** 0.5
if dist > 2.5 or d["player"]["dead"]:
    sys.exit(f"FAIL the player is at {x:.1f} {y:.1f} {z:.1f}, {dist:.1f} from the finish")
if d["hud"]["gold"] < 140:
    sys.exit(f"FAIL only {d['hud']['gold']} gold taken")
print("ok   autoplay reaches the finish of course 1 with", d["hud"]["gold"], "gold")
PY
done

# Autoplay carries on through NEXT: the bot plays the course that follows, with a log line,
# instead of leaving the sticks held for the next player to walk off the start.
cat >"$work/next.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
autoplay on
wait 50
expect popup PopupWin
tap PopupWin/OnClickNext
wait 35
dump $work/next.json
SCRIPT
"$zarn" --headless --ads-off --dev-reset --data-dir "$work/data-next" --drive "$work/next.txt" \
    >"$work/out" 2>"$work/err" || { cat "$work/err"; fail "autoplay through NEXT: exit $?"; }
grep -q "\[Autopilot\] - Level_1 is over; now playing Level_2" "$work/out" "$work/err" ||
    fail "no log line for the next course"
python3 - "$work/next.json" <<'PY' || exit 1
import json, sys
d = json.load(open(sys.argv[1]))
if d["hud"]["level"] != 2 or d["player"]["dead"] or d["hud"]["hearts"] != 10 or d["hud"]["gold"] < 50:
    sys.exit(f"FAIL course 2 is not played by the bot: {d['hud']}, dead {d['player']['dead']}")
print("ok   autoplay plays the next course after NEXT, with", d["hud"]["gold"], "gold so far")
PY

# A fight course: the bot finds every TNT block, leads the enemies into the safe zone and the
# win comes: first the offer of ad skins (its no-thanks shows after 2 s), then the win popup.
cat >"$work/fight.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
# The start button's interstitial holds the game under it until it is closed.
close-ad
wait 3
autoplay on
wait 45
dump $work/fight.json
expect popup PopupSkinWatchs
wait 2.1
tap PopupSkinWatchs/PanelMain/OnClickNoThanks
wait 0.5
expect popup PopupWin
SCRIPT
"$zarn" --headless --dev-reset --dev-level 5 --controls mobile --data-dir "$work/data-fight" --drive "$work/fight.txt" \
    >"$work/out" 2>"$work/err" || { cat "$work/err"; fail "autoplay in the first fight: exit $?"; }
python3 - "$work/fight.json" <<'PY' || exit 1
import json, sys
d = json.load(open(sys.argv[1]))
if d["hud"]["level"] != 5:
    sys.exit(f"FAIL course {d['hud']['level']} was played, not the first fight")
print("ok   autoplay wins the first fight course with", d["hud"]["gold"], "gold")
PY

# A course file that cannot be read: the player lands back in the menu with a one-button
# notice instead of falling for ever in an empty course.
cp -r "$(dirname "$zarn")/../assets" "$work/assets"
echo "{ not a course" >"$work/assets/courses/Level_5.json"
cat >"$work/broken.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
close-ad
wait 3.5
expect scene MenuScene
expect popup PopupConfirm
tap PopupConfirm/OnClickYes
SCRIPT
ZARN_ASSETS="$work/assets" "$zarn" --headless --dev-reset --dev-level 5 --data-dir "$work/data-broken" --drive "$work/broken.txt" \
    >"$work/out" 2>"$work/err" || { cat "$work/err"; fail "a broken course: exit $?"; }
grep -q "course Level_5 cannot be loaded: .*not valid course text" "$work/out" "$work/err" ||
    fail "the broken course's reason is not logged"
echo "ok   a broken course sends the player back to the menu with a notice"
