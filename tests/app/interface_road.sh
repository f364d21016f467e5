#!/usr/bin/env bash
# Drives the interface through the real game binary: the message box opens and closes by
# tapped names, `expect popup` passes and fails as it should, and the dump carries the shown
# popups and the HUD values; then the HUD of a real course start.
set -u
source "$(dirname "$0")/road_lib.sh"
run() { run_exit "$@"; } # run NAME EXPECTED_EXIT ARGS...

cat >"$work/demo.txt" <<SCRIPT
wait 0.5
tap OnClickDeath
tap OnClickGold
tap OnClickConfirm
wait 0.5
expect popup PopupConfirm
dump $work/open.json
tap PopupConfirm/OnClickNo
wait 1
dump $work/closed.json
tap OnClickNotice
wait 0.5
tap PopupConfirm/OnClickYes
wait 1
expect popup PopupConfirm
SCRIPT
run "message box opens and closes by name" 3 --headless --dev-scene UiDemoScene --data-dir "$work/data" \
    --drive "$work/demo.txt"
has "$work/err" "popup PopupConfirm is not shown (shown: none)"
has "$work/open.json" '"PopupConfirm"'
has "$work/open.json" '"hearts": 9'
has "$work/open.json" '"gold": 50'
has "$work/closed.json" '"popups": []'

# A notice has no No button to tap.
printf 'wait 0.5\ntap OnClickNotice\nwait 0.5\ntap PopupConfirm/OnClickNo\n' >"$work/notice.txt"
run "a notice has no No button" 3 --headless --dev-scene UiDemoScene --data-dir "$work/data" --drive "$work/notice.txt"
has "$work/err" "no active element named 'PopupConfirm/OnClickNo'"

run "an unknown expectation is a bad script" 2 --headless --dev-scene UiDemoScene --data-dir "$work/data" \
    --drive <(printf 'expect window X\n')
run "an unknown scene is refused" 2 --headless --dev-scene NoSuchScene --data-dir "$work/data" --seconds 1

# The course HUD after the real road into a course.
cat >"$work/road.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 2.5
expect scene GameScene
dump $work/game.json
SCRIPT
run "course HUD" 0 --headless --data-dir "$work/course" --drive "$work/road.txt"
has "$work/game.json" '"hearts": 10'
has "$work/game.json" '"gold": 0'
has "$work/game.json" '"level": 1'

echo "$checks checks, $failures failures"
[ "$failures" -eq 0 ]
