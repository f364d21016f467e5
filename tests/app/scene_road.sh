#!/usr/bin/env bash
# Plays the real game headless through its scenes by driver scripts and checks what a fresh
# install stores, what a second start leaves alone, and that damaged saves are survived.
set -u
source "$(dirname "$0")/road_lib.sh"

# A fresh install: the splash fills its bar for 3.1 s, then the menu.
printf 'wait 3\nexpect scene SplashScene\nwait 1\nexpect scene MenuScene\ndump %s/menu.json\n' "$work" >"$work/first.txt"
run "fresh install reaches the menu" --headless --data-dir "$work/data" --drive "$work/first.txt"
has "$work/menu.json" '"MaxLevel": 1,'
has "$work/menu.json" '"IsSecond": true'
"$zarn" --dump-prefs --data-dir "$work/data" >"$work/prefs1.json"
for pair in '"current_level":1' '"setting_sensitive":0.5' '"setting_control":0' '"music":1' '"sound":1' \
    '"zarnConfig":"{\"GameData\":{\"MaxLevel\":1,\"Money\":0,'; do
    has "$work/prefs1.json" "$pair"
done

# A second start changes nothing that was stored but the count of starts.
run "second start" --headless --data-dir "$work/data" --seconds 4
"$zarn" --dump-prefs --data-dir "$work/data" >"$work/prefs2.json"
checks=$((checks + 1))
python3 - "$work/prefs1.json" "$work/prefs2.json" <<'PY' || fail "the second start changed the store"
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:])
sessions = (first.pop("open_session", None), second.pop("open_session", None))
sys.exit(0 if first == second and sessions == (1, 2) else 1)
PY

# The road into a course: menu, start button, two seconds of loading, the game scene. On this
# third start the splash's interstitial covers the menu first, and holds it until closed.
cat >"$work/road.txt" <<SCRIPT
wait 4
close-ad
tap UI_ButtonStart
wait 0.1
expect scene LoadingScene
wait 1.8
expect scene LoadingScene
wait 0.2
expect scene GameScene
wait 3
dump $work/game.json
SCRIPT
run "menu to loading to game" --headless --data-dir "$work/data" --drive "$work/road.txt"
has "$work/game.json" '"scene": "GameScene"'
has "$work/game.json" '"totalTime": 3'
has "$work/game.json" '"gameType": 0'
lacks "$work/err" "no course template"  # the course files are templates now

# Development switches.
printf 'wait 0.5\ndump %s/dev.json\n' "$work" >"$work/dev.txt"
run "--dev-reset --dev-level 7" --headless --data-dir "$work/data" --dev-reset --dev-level 7 --drive "$work/dev.txt"
has "$work/dev.json" '"MaxLevel": 7,'
run "--dev-full" --headless --data-dir "$work/full" --dev-full --drive "$work/dev.txt"
has "$work/dev.json" '"MaxLevel": 55,'
has "$work/dev.json" '"EquipId": 19,'

# A damaged save (not JSON, with bytes that are not UTF-8): the game starts, keeps the text.
if command -v python3 >/dev/null; then
    python3 - "$work/data/prefs.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE prefs SET value = CAST(? AS TEXT) WHERE key = 'zarnConfig'", (b'{"GameData":\xff\xfe',))
db.commit()
PY
    run "damaged save" --headless --data-dir "$work/data" --drive "$work/first.txt"
    has "$work/err" "stored zarnConfig is not a save document"
    "$zarn" --dump-prefs --data-dir "$work/data" >"$work/prefs3.json"
    checks=$((checks + 1))
    [ $? -eq 0 ] || fail "--dump-prefs failed on a damaged text"
    has "$work/prefs3.json" '"zarn_config_backup":"{\"GameData\":'
    has "$work/menu.json" '"MaxLevel": 1,'
else
    echo "skip damaged save: no python3 to write the store"
fi

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
