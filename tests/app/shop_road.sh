#!/usr/bin/env bash
# The skins and pets shops through the real binary: a fresh install unlocks a skin with a
# rewarded ad and wears it, the pets carousel closes on a pet it cannot pay for, and the pause
# popup's skins button brings the player back to the menu with the skins open.
set -u
source "$(dirname "$0")/road_lib.sh"
# check FILE PYTHON-EXPRESSION: the expression holds over the dump `d` and its stored skins
# `s` and pets `p`
check() {
    check_json 'c = json.loads(d["prefs"].get("zarnConfig", "{}")); s, p = c.get("SkinData", {}), c.get("AnimalData", {})' \
        'print("  popups:", d.get("popups"), "skins:", s, "pets:", p)' "$@"
}
game=(--headless --seed 5 --ad-latency 0.5)

cat >"$work/shop.txt" <<SCRIPT
wait 4
tap OnClickSkin
wait 0.5
expect popup PopupSkin
dump $work/first.json
tap PopupSkin/SkinSlot_1/OnClickWatchAds
# A rewarded ad pays only once it has played to its end.
wait 10.5
close-ad
wait 0.5
dump $work/unlocked.json
tap PopupSkin/SkinSlot_1/OnClickEquip
wait 0.2
dump $work/worn.json
tap PopupSkin/OnClickExit
wait 0.5
tap OnClickAnimal
wait 0.5
expect popup PopupAnimal
tap PopupAnimal/OnClickNext
tap PopupAnimal/AnimalSlot_1/OnClickBuy
wait 0.5
dump $work/pets.json
SCRIPT
run "the shops of a fresh install" "${game[@]}" --data-dir "$work/shop" --drive "$work/shop.txt"
check "$work/first.json" 's["EquipId"] == 0 and s["Owners"] == [{"Id": 0, "NumberWatchAds": 0, "IsClaim": True}]'
check "$work/first.json" 'p == {"EquipId": 0, "Owners": [0]}'
check "$work/unlocked.json" 's["EquipId"] == 0 and {"Id": 1, "NumberWatchAds": 1, "IsClaim": True} in s["Owners"]'
check "$work/worn.json" 's["EquipId"] == 1 and len(s["Owners"]) == 2'
check "$work/pets.json" '"PopupAnimal" not in d["popups"] and p["Owners"] == [0]'

cat >"$work/pause.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
expect scene GameScene
tap OnClickPause
wait 0.5
tap PopupPause/OnClickMarketPlace
wait 0.2
close-ad
wait 0.5
expect scene MenuScene
expect popup PopupSkin
SCRIPT
run "the pause popup's skins open the menu's skins" "${game[@]}" --data-dir "$work/pause" --drive "$work/pause.txt"

echo "$checks checks, $failures failures"
[ "$failures" -eq 0 ]
