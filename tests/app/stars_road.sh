#!/bin/bash
# Stars through the real game: the bot wins course 1 cleanly and within par, the win screen
# lights three stars, and back in the menu the map's slot 1 shows them and the menu counts them.
# Replaying course 1 from the map opens nothing new and spends nothing.
source "$(dirname "$0")/road_lib.sh"
fail() { echo "FAIL $*"; exit 1; }

cat >"$work/win.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
autoplay on
wait 60
expect popup PopupWin
dump $work/win.json
tap PopupWin/OnClickMenu
wait 5
expect scene MenuScene
dump $work/menu.json
tap OnClickMap
wait 1
expect popup PopupMap
dump $work/map.json
SCRIPT
"$zarn" --headless --dev-reset --data-dir "$work/data" --drive "$work/win.txt" >"$work/out" 2>"$work/err" ||
    { cat "$work/err"; fail "first win: exit $?"; }

cat >"$work/again.txt" <<SCRIPT
wait 4
tap OnClickMap
wait 1
tap LevelSlot_1
wait 3
autoplay on
wait 60
# A replay's win offers the ad skins first; declining them leads to the win.
expect popup PopupSkinWatchs
wait 4
tap PopupSkinWatchs/PanelMain/OnClickNoThanks
wait 1
expect popup PopupWin
dump $work/again.json
SCRIPT
"$zarn" --headless --data-dir "$work/data" --drive "$work/again.txt" >"$work/out" 2>"$work/err" ||
    { cat "$work/err"; fail "replay: exit $?"; }

python3 - "$work" <<'PY' || exit 1
import json, sys
w = sys.argv[1]
load = lambda n: json.load(open(f"{w}/{n}.json"))
win, menu, themap, again = load("win"), load("menu"), load("map"), load("again")
stars = win["stars"]
if stars["courses"].get("Level_1") != 3 or stars["win"] != {"earned": 3, "lit": 3}:
    sys.exit(f"FAIL the bot's clean, quick win of course 1 should light three stars: {stars}")
if "stars" in win["prefs"]["zarnConfig"].lower():
    sys.exit("FAIL the stars leaked into the save document")
if json.loads(win["prefs"]["course_stars"])["Level_1"]["Stars"] != 7:
    sys.exit(f"FAIL the stored record: {win['prefs']['course_stars']}")
if menu["stars"].get("menu") != "3/168" or menu["stars"]["total"] != 3:
    sys.exit(f"FAIL the menu should count 3 stars of 168: {menu['stars']}")
if themap["stars"].get("map") != {"1": 3}:
    sys.exit(f"FAIL the map should show three stars on course 1 only: {themap['stars'].get('map')}")
save = lambda d: json.loads(d["prefs"]["zarnConfig"])["GameData"]
before, after = save(win), save(again)
if after["MaxLevel"] != before["MaxLevel"]:
    sys.exit(f"FAIL replaying course 1 opened a course: {before['MaxLevel']} -> {after['MaxLevel']}")
if after["Money"] < before["Money"]:
    sys.exit(f"FAIL replaying course 1 spent gold: {before['Money']} -> {after['Money']}")
if again["stars"]["courses"].get("Level_1") != 3:
    sys.exit(f"FAIL the replay lost stars: {again['stars']}")
print(f"ok   three stars on course 1, on the map and in the menu ({menu['stars']['menu']})")
PY
