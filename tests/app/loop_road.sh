#!/usr/bin/env bash
# Plays the game's loop through the real binary with the driver and the course bot: a fresh
# install wins course 1 and triples its gold, lives run out and the course starts over or is
# bought back with an ad, settings changed in the pause popup reach the running course, and
# the rating prompt comes before the win screen at course 4.
set -u
source "$(dirname "$0")/road_lib.sh"
# check FILE PYTHON-EXPRESSION: the expression holds over the dump `d` (and its stored game `g`)
check() {
    check_json 'g = json.loads(d["prefs"].get("zarnConfig", "{}")).get("GameData", {})' \
        'print("  dump:", json.dumps({k: d.get(k) for k in ("scene", "popups", "player", "hud", "controls")}), "game:", g)' "$@"
}
game=(--headless --controls mobile --seed 7)
start='wait 4
tap UI_ButtonStart
wait 3'
# A death and the tap on the death popup's respawn button.
death='die
wait 0.5
tap PopupDied/OnClickReSpawn
wait 0.5'

# A fresh install wins course 1 with the bot, triples the run's gold and goes on to course 2.
cat >"$work/win.txt" <<SCRIPT
$start
autoplay on
wait 50
autoplay off
expect popup PopupWin
dump $work/won.json
# Holding the stick through the finish moves the player no more.
stick left 0 1
wait 2
stick left 0 0
dump $work/held.json
# The win screen's interstitial first.
close-ad
tap PopupWin/OnClickX3Gold
# A rewarded ad pays only once it has played to its end.
wait 10.5
close-ad
wait 0.5
dump $work/tripled.json
tap PopupWin/OnClickNext
wait 3
expect scene GameScene
dump $work/next.json
SCRIPT
run "a fresh install wins course 1 and triples its gold" "${game[@]}" --data-dir "$work/win" --drive "$work/win.txt"
check "$work/won.json" 'g["MaxLevel"] == 2 and g["Money"] == d["hud"]["gold"] > 0'
check "$work/won.json" '[r["Level"] for r in g["Leaderboards"]] == [1] and g["Leaderboards"][0]["BestTime"] > 0'
check "$work/held.json" '(lambda w: d["player"]["position"] == w["player"]["position"] and d["hud"]["hearts"] == w["hud"]["hearts"])(json.load(open(sys.argv[1].replace("held", "won")))) and d["popups"] == ["PopupWin"] and not d["player"]["dead"]'
check "$work/tripled.json" 'g["Money"] == 3 * d["hud"]["gold"]'
check "$work/next.json" 'd["hud"]["level"] == 2 and d["prefs"]["current_level"] == 2 and d["popups"] == []'

# Ten deaths: nine death popups, then the rebirth offer, whose countdown restarts the course.
# Nine deaths answered by the respawn button; the second one's interstitial is closed.
nine_deaths() {
    echo "$start"
    echo "$death"
    echo "die"
    echo "wait 0.5"
    echo "close-ad"
    echo "tap PopupDied/OnClickReSpawn"
    for _ in 3 4 5 6 7 8 9; do echo "$death"; done
}
{
    nine_deaths
    echo "die"
    echo "wait 0.5"
    echo "expect popup PopupReborn"
    echo "dump $work/reborn.json"
    echo "wait 5.8"
    echo "expect scene LoadingScene"
    echo "wait 2.5"
    echo "expect scene GameScene"
    echo "dump $work/restarted.json"
} >"$work/deaths.txt"
run "ten deaths, the countdown restarts the course" "${game[@]}" --data-dir "$work/deaths" --drive "$work/deaths.txt"
check "$work/reborn.json" 'd["hud"]["hearts"] == 0 and d["popups"] == ["PopupReborn"]'
check "$work/restarted.json" 'd["hud"]["hearts"] == 10 and d["popups"] == [] and not d["player"]["dead"]'

# The same, bought back with a rewarded ad: hearts refilled, the course goes on.
{
    nine_deaths
    echo "die"
    echo "wait 0.5"
    echo "tap PopupReborn/OnClickAddMoreHearts"
    echo "wait 10.5"
    echo "close-ad"
    echo "wait 0.8"
    echo "dump $work/bought.json"
    echo "wait 6"
    echo "expect scene GameScene"
    echo "dump $work/later.json"
} >"$work/rebirth.txt"
run "a rewarded rebirth refills the hearts" "${game[@]}" --data-dir "$work/rebirth" --drive "$work/rebirth.txt"
check "$work/bought.json" 'd["hud"]["hearts"] == 10 and d["popups"] == [] and not d["player"]["dead"]'
check "$work/later.json" 'd["hud"]["hearts"] == 10 and d["popups"] == []'

# Settings changed in the pause popup switch the camera rig and the controls at once.
cat >"$work/settings.txt" <<SCRIPT
$start
dump $work/before.json
tap OnClickPause
wait 0.5
tap PopupPause/OnClickSetting
wait 0.5
expect popup PopupSettings
tap PopupSettings/SettingCameraView/OnClickNext
tap PopupSettings/SettingControl/OnClickNext
wait 0.5
dump $work/changed.json
tap PopupSettings/OnClickExit
wait 0.8
tap PopupPause/OnClickResume
wait 0.8
dump $work/resumed.json
SCRIPT
run "settings in the pause popup reach the course" "${game[@]}" --data-dir "$work/settings" --drive "$work/settings.txt"
check "$work/before.json" 'd["player"]["view"] == "ThirdPerson" and d["controls"] == {"dpad": True, "joystick": False}'
# Under the popups the controls are not on screen; the joystick shows once the course is back.
check "$work/changed.json" 'd["player"]["view"] == "FirstPerson" and d["controls"] == {"dpad": False, "joystick": False}'
check "$work/changed.json" 'd["prefs"]["setting_camera"] == 1 and d["prefs"]["setting_control"] == 1'
check "$work/resumed.json" 'd["popups"] == [] and d["controls"] == {"dpad": False, "joystick": True}'

# Winning course 4 as the frontier: the rating prompt first, the win screen after it.
cat >"$work/rate.txt" <<SCRIPT
$start
# Past course 1 the start button has its interstitial, which holds the loading under it.
close-ad
wait 2.5
autoplay on
wait 80
autoplay off
expect popup PopupRate
dump $work/prompt.json
# The rating waits: the run's clock stays at the finish.
wait 20
tap PopupRate/OnClickStar_5
wait 1
expect popup PopupWin
dump $work/after.json
SCRIPT
run "course 4 asks for a rating before the win screen" "${game[@]}" --dev-reset --dev-level 4 \
    --data-dir "$work/rate" --drive "$work/rate.txt"
checks=$((checks + 1))
grep -qF "[Review] - review flow shown for desktop-review-1" "$work/err" || fail "five stars did not show the review"
check "$work/prompt.json" 'd["popups"] == ["PopupRate"] and g["MaxLevel"] == 5 and "rating" not in d["prefs"]'
# The win is stored at the finish, before the prompt, with the time to the finish; the clock
# does not run on under the prompt.
check "$work/prompt.json" '[r["Level"] for r in g["Leaderboards"]] == [4] and g["Leaderboards"][0]["BestTime"] == d["run"]["totalTime"] and not d["ads"]["showing"]'
check "$work/after.json" 'd["popups"] == ["PopupWin"] and d["prefs"]["rating"] == 1 and not d["ads"]["showing"]'
check "$work/after.json" '[r["Level"] for r in g["Leaderboards"]] == [4] and g["MaxLevel"] == 5 and g["Leaderboards"][0]["BestTime"] == d["run"]["totalTime"]'

# A review service that cannot answer: the prompt still closes into the win screen.
run "a failing review still opens the win screen" "${game[@]}" --dev-reset --dev-level 4 --review-fail request \
    --data-dir "$work/rate-fail" --drive "$work/rate.txt"
check "$work/after.json" 'd["popups"] == ["PopupWin"] and d["prefs"]["rating"] == 1'
checks=$((checks + 1))
grep -qF "review ticket error" "$work/err" || fail "the failed ticket was not logged"

echo "$checks checks, $failures failures"
[ "$failures" -eq 0 ]
