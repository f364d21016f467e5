#!/usr/bin/env bash
# Saves through the real binary with the test file layer under the store: a full disk during
# a win tells the player and keeps the run going, and the win is stored once writes work
# again; a second game on one data folder exits without writing; the command line and the
# driver refuse what they cannot do, clearly.
set -u
source "$(dirname "$0")/road_lib.sh"
# check FILE PYTHON-EXPRESSION: the expression holds over the dump `d`, the game it holds
# in memory `g` and the saving state `s`
check() {
    check_json 'g = d.get("save", {}).get("GameData", {}); s = d.get("saving", {})' \
        'print("  popups:", d.get("popups"), "saving:", d.get("saving"), "game:", g)' "$@"
}
stored_level() { "$zarn" --data-dir "$1" --dump-prefs | python3 -c 'import json, sys; print(json.loads(json.load(sys.stdin)["zarnConfig"])["GameData"]["MaxLevel"])'; }
game=(--headless --controls mobile --seed 7)

# The disk fills during course 1: the bot wins it all the same, the line tells the player, and
# the win reaches the file with the next write once there is room again.
cat >"$work/full.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
fault full-disk
autoplay on
wait 50
autoplay off
expect popup PopupWin
dump $work/full.json
fault none
close-ad
tap PopupWin/OnClickNext
wait 3
expect scene GameScene
dump $work/freed.json
SCRIPT
checks=$((checks + 1))
if ZARN_TEST_FAULT=none "$zarn" "${game[@]}" --data-dir "$work/data" --drive "$work/full.txt" >"$work/out" 2>"$work/err"; then
    echo "ok   a win on a full disk keeps the run going"
else
    fail "a win on a full disk: exit $?"
    cat "$work/err"
fi
check "$work/full.json" 'g["MaxLevel"] == 2 and not s["stored"] and s["pending"] > 0'
check "$work/full.json" '"the disk is full" in s["problem"] and d["popups"] == ["PopupWin"]'
check "$work/freed.json" 's["stored"] and s["pending"] == 0 and s["problem"] == "" and d["hud"]["level"] == 2'
has "$work/err" "[Prefs] - progress cannot be saved to $work/data/prefs.db: the disk is full"
has "$work/err" "[UI_SaveWarning] - progress cannot be saved right now: the disk is full"
has "$work/err" "[Prefs] - saving works again after"
lacks "$work/err" "no transaction is active"
checks=$((checks + 1))
[ "$(stored_level "$work/data")" = 2 ] || fail "the win is not on file once writes work again"

# Writes that fail from the start (a new day's calendar cannot be stored): the menu says so
# for as long as they fail; what was on file stays as it was.
cat >"$work/menu.txt" <<SCRIPT
wait 4
expect scene MenuScene
dump $work/menu.json
screenshot $work/menu.png
SCRIPT
checks=$((checks + 1))
if ZARN_TEST_FAULT=io-error "$zarn" "${game[@]}" --today 2031-06-02 --data-dir "$work/data" --drive "$work/menu.txt" >"$work/out" 2>"$work/err"; then
    echo "ok   failing writes in the menu"
else
    fail "failing writes in the menu: exit $?"
    cat "$work/err"
fi
check "$work/menu.json" 'not s["stored"] and s["notice"] and "could not write" in s["problem"]'
checks=$((checks + 1))
[ "$(stored_level "$work/data")" = 2 ] || fail "failing writes changed what was on file"
checks=$((checks + 1))
! ls "$work/data" | grep -q damaged || fail "failing writes moved the store aside"

# A second game on the same data folder: told, exit 1, nothing written (the folder is held
# here by flock(1), as a running game holds it).
before=$(cd "$work/data" && ls -l --time-style=+%s.%N prefs.db* | md5sum)
checks=$((checks + 1))
flock "$work/data" "$zarn" --headless --seconds 1 --data-dir "$work/data" >"$work/out" 2>"$work/err"
got=$?
if [ "$got" -eq 1 ]; then echo "ok   a second game on one data folder exits 1"; else fail "a second game: exit $got"; cat "$work/err"; fi
has "$work/err" "zarn: the game is already running with data folder $work/data"
after=$(cd "$work/data" && ls -l --time-style=+%s.%N prefs.db* | md5sum)
checks=$((checks + 1))
[ "$before" = "$after" ] || fail "the second game wrote to the data folder"
mkdir "$work/fresh"
flock "$work/fresh" "$zarn" --headless --seconds 1 --data-dir "$work/fresh" >/dev/null 2>&1
checks=$((checks + 1))
[ -z "$(ls -A "$work/fresh")" ] || fail "the second game created $(ls -A "$work/fresh")"
run "the folder is free again once the first game has gone" --headless --seconds 1 --data-dir "$work/data"

# A 16 MB setting written behind the game's back is left out at start, not read.
mkdir "$work/huge"
run "a fresh folder starts" --headless --seconds 1 --data-dir "$work/huge"
python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("INSERT OR REPLACE INTO prefs VALUES(?, 2, ?)", ("setting_camera", "x" * (16 << 20))); c.commit()' "$work/huge/prefs.db"
run "a store with a 16 MB setting starts" --headless --seconds 1 --data-dir "$work/huge"
has "$work/err" "[Prefs] - setting_camera is left out: 16777216 bytes stored, more than the 65536 it may hold"

# The command line and the driver.
printf 'wait 1\nscreenshot /dev/full\n' >"$work/full-shot.txt"
run_exit "a screenshot that cannot be written fails the run" 1 --headless --data-dir "$work/shot" --drive "$work/full-shot.txt"
has "$work/err" "cannot write /dev/full"
run_exit "--screenshot into a missing folder is refused before the run" 2 --headless --seconds 1 --data-dir "$work/early" --screenshot "$work/no/such/shot.png"
has "$work/err" "--screenshot"
checks=$((checks + 1))
[ ! -e "$work/early" ] || fail "the refused run created its data folder"
printf '\xEF\xBB\xBFwait 1\r\ndump %s\r\n' "$work/bom.json" >"$work/bom.txt"
run "a script with a byte-order mark and CR LF lines runs" --headless --data-dir "$work/bom" --drive "$work/bom.txt"
check "$work/bom.json" 'd["scene"] != ""'
for date in -001-01-01 10000-01-01; do
    run_exit "--today $date is refused" 2 --headless --seconds 1 --today "$date" --data-dir "$work/dates"
done
checks=$((checks + 1))
ZARN_TEST_FAULT=flood "$zarn" --headless --seconds 1 --data-dir "$work/faults" 2>"$work/err"
[ $? -eq 2 ] || fail "ZARN_TEST_FAULT=flood is not refused"
has "$work/err" "ZARN_TEST_FAULT: unknown fault 'flood'"

echo "$checks checks, $failures failed"
[ "$failures" -eq 0 ]
