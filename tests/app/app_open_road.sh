#!/usr/bin/env bash
# The app's trips to the background through the real binary: each start counts its session
# (the second one may open), a return to the app shows the app-open ad full screen until the
# player continues, and a return within its capping interval shows nothing. The backfill
# logs both states of each trip.
set -u
source "$(dirname "$0")/road_lib.sh"
check() { # check FILE PYTHON-EXPRESSION over the dump's ads section `a`
    check_json 'a = d["ads"]' 'print("  ads:", json.dumps(a))' "$@"
}
logged() {  # logged TEXT COUNT: the last run's output holds TEXT exactly COUNT times
    checks=$((checks + 1))
    local n
    n=$(grep -cF -- "$1" "$work/out" "$work/err" | awk -F: '{s += $NF} END {print s}')
    [ "$n" = "$2" ] || fail "'$1' logged $n times, not $2"
}
data="$work/data"
# Inter-open capping off, so the mediation interstitial shown by the splash does not hold
# the app-open ad's own path; the app-open capping is long enough to test.
mkdir -p "$data"
echo '{"inter_open_is_off":true,"app_open_capping_seconds":60}' >"$data/ads.json"
game=(--headless --seed 3 --data-dir "$data")

cat >"$work/first.txt" <<SCRIPT
wait 5
expect scene MenuScene
background
wait 2
foreground
wait 1
dump $work/first.json
SCRIPT
run "first start" "${game[@]}" --drive "$work/first.txt"
check "$work/first.json" 'a["app_open"]["session"] == 1 and not a["app_open"]["can_open"]'
check "$work/first.json" 'a["app_open"]["loaded"] and a["app_open"]["showing"]'
check "$work/first.json" 'a["on_screen"]["kind"] == "app_open" and a["background"] is False'
check "$work/first.json" 'a["app_open"]["inter"]["start_game_done"] and a["app_open"]["inter"]["off"]'
logged "App State is Background" 1
logged "App State is Foreground" 1
logged "Displayed app open ad" 1

cat >"$work/second.txt" <<SCRIPT
wait 5
background
foreground
wait 0.5
dump $work/shown.json
close-ad
wait 3
dump $work/closed.json
background
wait 1
foreground
wait 1
dump $work/capped.json
SCRIPT
run "second start" "${game[@]}" --drive "$work/second.txt"
check "$work/shown.json" 'a["app_open"]["session"] == 2 and a["app_open"]["can_open"]'
check "$work/shown.json" 'a["on_screen"]["kind"] == "app_open" and a["app_open"]["capping"]'
check "$work/closed.json" 'a["on_screen"] is None and not a["app_open"]["showing"] and a["app_open"]["loaded"]'
check "$work/capped.json" 'a["on_screen"] is None and a["app_open"]["capping"]'
logged "Closed app open ad" 1
logged "Displayed app open ad" 1

# With the default settings, the splash's hand-over to the menu is the start of a game: the
# first start shows nothing there, the second shows the mediation interstitial as an app-open ad.
fresh="$work/fresh"
printf 'wait 4\nexpect scene MenuScene\ndump %s/start.json\n' "$work" >"$work/start.txt"
run "fresh install, start of a game" --headless --seed 3 --data-dir "$fresh" --drive "$work/start.txt"
check "$work/start.json" 'a["on_screen"] is None and a["app_open"]["inter"]["start_game_done"]'
run "second start, start of a game" --headless --seed 3 --data-dir "$fresh" --drive "$work/start.txt"
check "$work/start.json" 'a["on_screen"]["kind"] == "interstitial" and a["app_open"]["inter"]["capping"]'

# A script that comes back without leaving is wrong, and says so.
printf 'wait 1\nforeground\n' >"$work/bad.txt"
checks=$((checks + 1))
"$zarn" "${game[@]}" --drive "$work/bad.txt" >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 3 ] || fail "foreground without background: exit $code, not 3"

echo "$((checks - failures))/$checks checks passed"
[ "$failures" = 0 ]
