#!/usr/bin/env bash
# The Elder Gate through the real binary: below the last course it only explains itself; with
# the last course open it leads into the boss course, where the course bot puts out every
# fire, reaches the egg and wins, even after a death; the victory is stored and the gate is gone from the menu.
set -u
source "$(dirname "$0")/road_lib.sh"
# check FILE PYTHON-EXPRESSION over the dump `d` and its stored game `g`
check() {
    check_json 'g = json.loads(d["prefs"].get("zarnConfig", "{}")).get("GameData", {})' \
        'print("  dump:", json.dumps({k: d.get(k) for k in ("scene", "popups", "player", "hud")}), "game:", g)' "$@"
}
game=(--headless --controls mobile --seed 5 --ads-off)

cat >"$work/locked.txt" <<SCRIPT
wait 4
tap UI_ButtonElderDragon
wait 1
expect popup PopupConfirm
expect scene MenuScene
SCRIPT
"$zarn" "${game[@]}" --dev-reset --dev-level 54 --data-dir "$work/d54" --drive "$work/locked.txt" >"$work/out" 2>"$work/err" \
    && echo "ok   at 54 the gate shows its notice" || { cat "$work/err"; fail "gate at 54: exit $?"; }

cat >"$work/boss.txt" <<SCRIPT
wait 4
tap UI_ButtonElderDragon
wait 3
expect scene GameScene
dump $work/start.json
autoplay on
wait 20
# A death on the way: the bot taps the death popup's respawn and starts again from the start.
die
wait 0.5
expect popup PopupDied
dump $work/died.json
wait 100
autoplay off
expect popup PopupElderDragon
dump $work/won.json
tap PopupElderDragon/OnClickMenu
wait 1
expect scene MenuScene
SCRIPT
if "$zarn" "${game[@]}" --dev-reset --dev-level 55 --data-dir "$work/d55" --drive "$work/boss.txt" >"$work/out" 2>"$work/err"; then
    echo "ok   at 55 the gate leads into the boss course and the bot beats the dragon"
    check "$work/start.json" 'd["scene"] == "GameScene" and not g.get("IsPassElderDragon")'
    check "$work/died.json" 'd["hud"]["hearts"] == 9 and d["player"]["dead"]'
    check "$work/won.json" 'g["IsPassElderDragon"] and g["Money"] == 0 and g["Leaderboards"] == [] and g["MaxLevel"] == 55'
    # The death cost the heart's star; the win's star is there, lit on the victory screen.
    check "$work/won.json" '(json.loads(d["prefs"]["course_stars"])["Level_ElderDragon"]["Stars"] & 3) == 1 and d["stars"]["win"]["earned"] >= 1'
else
    cat "$work/err"
    fail "boss course: exit $?"
fi

# Standing still at the start, the player is shot within 11 s; the death offers no skip.
cat >"$work/stand.txt" <<SCRIPT
wait 4
tap UI_ButtonElderDragon
wait 3
wait 12
expect popup PopupDied
dump $work/shot.json
tap PopupDied/OnClickPassThisLevel
SCRIPT
"$zarn" "${game[@]}" --dev-reset --dev-level 55 --data-dir "$work/dstand" --drive "$work/stand.txt" >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -ne 0 ] && grep -q "OnClickPassThisLevel" "$work/err" && [ -f "$work/shot.json" ]; then
    echo "ok   a fireball kills a player who stands still, and the death has no skip"
    check "$work/shot.json" 'd["player"]["dead"] and d["hud"]["hearts"] == 9'
else
    cat "$work/err"; fail "standing still: exit $code"
fi

# After the win the menu has no gate left to tap.
printf 'wait 4\ntap UI_ButtonElderDragon\n' >"$work/gone.txt"
"$zarn" "${game[@]}" --data-dir "$work/d55" --drive "$work/gone.txt" >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -ne 0 ] && grep -q "UI_ButtonElderDragon" "$work/err"; then echo "ok   the gate is gone after the win"; else
    cat "$work/err"; fail "the gate after the win: exit $code"; fi

[ "$failures" -eq 0 ] || exit 1
