#!/bin/bash
# Racing one's best through the real game: the bot wins course 1, which leaves a ghost; a
# second run of course 1 (chosen on the map) races it and sees a split at each checkpoint.
source "$(dirname "$0")/road_lib.sh"
fail() { echo "FAIL $*"; exit 1; }

cat >"$work/first.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
dump $work/first_start.json
autoplay on
wait 60
dump $work/first_end.json
SCRIPT
"$zarn" --headless --dev-reset --data-dir "$work/data" --drive "$work/first.txt" >"$work/out" 2>"$work/err" ||
    { cat "$work/err"; fail "first run: exit $?"; }

cat >"$work/second.txt" <<SCRIPT
wait 4
tap OnClickMap
wait 1
tap LevelSlot_1
# The map's interstitial holds the game under it until it is closed.
close-ad
wait 3
dump $work/second_start.json
autoplay on
wait 60
dump $work/second_end.json
SCRIPT
"$zarn" --headless --data-dir "$work/data" --drive "$work/second.txt" >"$work/out" 2>"$work/err" ||
    { cat "$work/err"; fail "second run: exit $?"; }

python3 - "$work" <<'PY' || exit 1
import json, sys
w = sys.argv[1]
load = lambda n: json.load(open(f"{w}/{n}.json"))
first_start, first_end = load("first_start"), load("first_end")
second_start, second_end = load("second_start"), load("second_end")
if not first_start["ghost"]["recording"] or first_start["ghost"]["running"]:
    sys.exit(f"FAIL the first run should record with no ghost: {first_start['ghost']}")
if "PopupWin" not in first_end["popups"]:
    sys.exit(f"FAIL the bot did not win course 1: {first_end['popups']}")
if "ghost_1" not in first_end["prefs"]:
    sys.exit("FAIL the win left no ghost of course 1")
if "ghost" in json.dumps(json.loads(first_end["prefs"]["zarnConfig"])):
    sys.exit("FAIL the ghost leaked into the save document")
if second_start["hud"]["level"] != 1 or not second_start["ghost"]["running"]:
    sys.exit(f"FAIL the second run of course 1 races no ghost: {second_start.get('ghost')}")
lead = second_end["ghost"]["lead"]
if lead is None or abs(lead) > 5:
    sys.exit(f"FAIL the second run saw no split against the ghost (lead {lead})")
print(f"ok   ghost raced: lead {lead:+.2f} s at the end")
PY
