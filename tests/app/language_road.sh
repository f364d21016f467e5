#!/usr/bin/env bash
# The player's language through the real game binary: the first start follows the system's
# locale (Spanish here), the settings switch to German at once, and the choice outlives the
# system's, stored under its own key.
set -u
source "$(dirname "$0")/road_lib.sh"
# Only LANG speaks for the system in these runs.
unset LC_ALL LC_MESSAGES LANGUAGE

cat >"$work/switch.txt" <<SCRIPT
wait 4
expect scene MenuScene
tap OnClickSetting
wait 0.5
expect popup PopupSettings
screenshot $work/es.png
# Spanish, then Portuguese, French and German: each choice builds the menu again.
tap SettingLanguage/OnClickNext
wait 1
tap SettingLanguage/OnClickNext
wait 1
tap SettingLanguage/OnClickNext
wait 1
expect scene MenuScene
expect popup PopupSettings
screenshot $work/de.png
quit
SCRIPT

LANG=es_ES.UTF-8 run "starts in Spanish, switches to German" --headless --data-dir "$work/d" --drive "$work/switch.txt"
cat "$work/out" "$work/err" >"$work/log1"
has "$work/log1" "[Localization] - texts in es"
has "$work/log1" "[Localization] - texts in pt-BR"
has "$work/log1" "[Localization] - texts in de"
[ -s "$work/es.png" ] && [ -s "$work/de.png" ] || fail "screenshots missing"
checks=$((checks + 1))
cmp -s "$work/es.png" "$work/de.png" && fail "the settings look the same in Spanish and German"

"$zarn" --data-dir "$work/d" --dump-prefs >"$work/prefs.json"
check_json "" "print(d.get('setting_language'))" "$work/prefs.json" "d['setting_language'] == 'de'"
check_json "" "print(d['zarnConfig'][:200])" "$work/prefs.json" "'setting_language' not in d['zarnConfig'] and '\"de\"' not in d['zarnConfig']"

# The stored choice beats the system's language at the next start.
printf 'wait 4\nexpect scene MenuScene\nquit\n' >"$work/menu.txt"
LANG=es_ES.UTF-8 run "the choice stays German" --headless --data-dir "$work/d" --drive "$work/menu.txt"
cat "$work/out" "$work/err" >"$work/log2"
has "$work/log2" "[Localization] - texts in de"
lacks "$work/log2" "[Localization] - texts in es"

# A fresh start in Brazil, and one whose language the game does not ship.
LANG=pt_BR.UTF-8 run "Brazilian start" --headless --data-dir "$work/p" --drive "$work/menu.txt"
cat "$work/out" "$work/err" >"$work/log3"
has "$work/log3" "[Localization] - texts in pt-BR"
LANG=ja_JP.UTF-8 run "unknown language is English" --headless --data-dir "$work/j" --drive "$work/menu.txt"
cat "$work/out" "$work/err" >"$work/log4"
lacks "$work/log4" "[Localization] - texts in"

echo "$checks checks, $failures failed"
[ "$failures" -eq 0 ]
