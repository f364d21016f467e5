#!/usr/bin/env bash
# Walks the daily gold calendar over three calendar days through the real binary (one run
# per day, the date set with --today, the same data folder throughout), then opens the
# course map and the leaderboard from the menu.
set -u
source "$(dirname "$0")/road_lib.sh"
# check FILE PYTHON-EXPRESSION: the expression holds over the dump `d`, its stored game `g`
# and its calendar `c`
check() {
    check_json 'z = json.loads(d["prefs"].get("zarnConfig", "{}")); g = z.get("GameData", {}); c = z.get("DailyRewardData", {})' \
        'print("  popups:", d.get("popups"), "game:", g, "calendar:", c, "key:", d["prefs"].get("DailyRewardKey"))' "$@"
}
game=(--headless --controls mobile --seed 3 --data-dir "$work/data")
# Into the menu and the calendar; `take DAY` presses that day's slot.
open_calendar='wait 4
expect scene MenuScene
tap OnClickDailyReward
wait 0.5
expect popup PopupDailyReward'
# From the second start on, the splash's interstitial covers the menu and holds it until closed.
open_calendar_again="${open_calendar/wait 4/wait 4
close-ad}"
take() { printf 'tap PopupDailyReward/Day_%s\nwait 0.3\n' "$1"; }

# Day one, a fresh install: day 1 is open; a locked day gives nothing, day 1 gives 500.
{
    echo "$open_calendar"
    echo "dump $work/first.json"
    take 2
    take 1
    take 1
    echo "dump $work/taken.json"
} >"$work/day1.txt"
run "the first day opens day 1 and pays it once" "${game[@]}" --today 2026-05-01 --drive "$work/day1.txt"
check "$work/first.json" 'c["DayIndex"] == 1 and c["Owners"] == [] and d["prefs"]["DailyRewardKey"] == "2026-05-01"'
check "$work/first.json" 'd["popups"] == ["PopupDailyReward"]'
check "$work/taken.json" 'g["Money"] == 500 and c["Owners"] == [{"Day": 1, "IsClaim": True}]'

# The same day again: nothing moves on, nothing more to take.
{
    echo "$open_calendar_again"
    take 1
    take 2
    echo "dump $work/again.json"
} >"$work/again.txt"
run "the same day again changes nothing" "${game[@]}" --today 2026-05-01 --drive "$work/again.txt"
check "$work/again.json" 'c["DayIndex"] == 1 and g["Money"] == 500 and len(c["Owners"]) == 1'

# Day two: day 2 opens; the player looks and leaves it.
{
    echo "$open_calendar_again"
    echo "dump $work/second.json"
} >"$work/day2.txt"
run "the next day opens day 2" "${game[@]}" --today 2026-05-02 --drive "$work/day2.txt"
check "$work/second.json" 'c["DayIndex"] == 2 and g["Money"] == 500 and d["prefs"]["DailyRewardKey"] == "2026-05-02"'

# Two days later: one step on, not two; day 2 was lost and cannot be taken, day 3 pays.
{
    echo "$open_calendar_again"
    take 2
    take 3
    echo "screenshot $work/calendar.png"
    echo "dump $work/third.json"
} >"$work/day3.txt"
run "a day away moves one step and loses the untaken day" "${game[@]}" --today 2026-05-04 --drive "$work/day3.txt"
check "$work/third.json" 'c["DayIndex"] == 3 and g["Money"] == 2500'
check "$work/third.json" '[o["Day"] for o in c["Owners"]] == [1, 3] and d["prefs"]["DailyRewardKey"] == "2026-05-04"'

# The map: a locked course answers with a notice; course 1 starts. The leaderboard opens twice.
cat >"$work/map.txt" <<SCRIPT
wait 4
close-ad
tap OnClickLeaderboard
wait 0.5
expect popup PopupLeaderboard
tap PopupLeaderboard/OnClickExit
wait 0.6
tap OnClickLeaderboard
wait 0.5
dump $work/board.json
tap PopupLeaderboard/OnClickExit
wait 0.6
tap OnClickMap
wait 0.5
expect popup PopupMap
tap PopupMap/LevelSlot_5
wait 0.5
expect popup PopupConfirm
dump $work/notice.json
tap PopupConfirm/OnClickYes
wait 0.5
tap PopupMap/LevelSlot_1
wait 0.2
expect scene LoadingScene
wait 2.5
expect scene GameScene
dump $work/course.json
SCRIPT
run "the map and the leaderboard" "${game[@]}" --today 2026-05-04 --drive "$work/map.txt"
check "$work/board.json" 'd["popups"] == ["PopupLeaderboard"]'
check "$work/notice.json" '"PopupConfirm" in d["popups"] and "PopupMap" in d["popups"]'
check "$work/course.json" 'd["hud"]["level"] == 1 and d["prefs"]["current_level"] == 1'

# The challenges: closed on a fresh install; a course won with the bot and every heart
# counts for all three once course 5 is passed (past the free-skin offer that comes before the
# win popup), and the popup shows the cards.
cat >"$work/closed.txt" <<SCRIPT
wait 4
close-ad
tap OnClickChallenges
wait 0.5
expect popup PopupChallenges
SCRIPT
run "the challenges popup opens on a fresh install" "${game[@]}" --today 2026-05-04 --drive "$work/closed.txt"
cat >"$work/challenge.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
close-ad
wait 3
autoplay on
wait 80
autoplay off
expect popup PopupSkinWatchs
wait 2.1
tap PopupSkinWatchs/PanelMain/OnClickNoThanks
wait 0.5
expect popup PopupWin
dump $work/won6.json
# The win screen's interstitial first.
close-ad
tap PopupWin/OnClickMenu
wait 5
expect scene MenuScene
tap OnClickChallenges
wait 0.5
expect popup PopupChallenges
SCRIPT
run "a win of course 6 counts for the challenges" --headless --controls mobile --seed 7 --data-dir "$work/six" \
    --dev-reset --dev-level 6 --drive "$work/challenge.txt"
check "$work/won6.json" 'z["ChallengeData"]["OwnerOne"]["LevelPassList"] == [6] and z["ChallengeData"]["OwnerOne"]["TotalTime"] > 0'
check "$work/won6.json" 'z["ChallengeData"]["OwnerTwo"]["LevelPassList"] == [6] and d["hud"]["hearts"] == 10'
check "$work/won6.json" 'z["ChallengeData"]["OwnerThree"]["TotalLevel"] == 1'

# A date the calendar cannot read is refused with a message.
checks=$((checks + 1))
if "$zarn" --headless --today 2026-13-01 --seconds 0 >"$work/out" 2>&1; then
    fail "--today 2026-13-01 was accepted"
elif ! grep -q "today" "$work/out"; then
    fail "--today's refusal names no problem"
fi

echo "$((checks - failures))/$checks checks passed"
[ "$failures" -eq 0 ]
