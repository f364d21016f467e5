#!/usr/bin/env bash
# Runs the real game binary headless and checks the command-line and driver contracts.
set -u
zarn="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # check NAME EXPECTED_CODE EXPECTED_STDERR_PART -- ARGS...
    local name="$1" code="$2" needle="$3"
    shift 4
    "$zarn" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" != "$code" ] || { [ -n "$needle" ] && ! grep -qF -- "$needle" "$work/err" "$work/out"; }; then
        echo "FAIL $name: exit $got (wanted $code), output:"; cat "$work/out" "$work/err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

printf 'wait 0.5\nexpect scene SplashScene\ndump %s/dump.json\nscreenshot %s/shot.png\nwait 0.1\nquit\n' "$work" "$work" >"$work/good.txt"
check "script runs" 0 "" -- --headless --data-dir "$work/data" --drive "$work/good.txt"
grep -q '"scene": "SplashScene"' "$work/dump.json" || { echo "FAIL dump lacks scene"; failures=$((failures + 1)); }
grep -q '"prefs"' "$work/dump.json" || { echo "FAIL dump lacks prefs"; failures=$((failures + 1)); }
grep -q '"ads"' "$work/dump.json" || { echo "FAIL dump lacks ads"; failures=$((failures + 1)); }
[ -s "$work/shot.png" ] || { echo "FAIL no screenshot"; failures=$((failures + 1)); }

check "--screenshot at exit" 0 "" -- --headless --data-dir "$work/data" --seconds 0.2 --screenshot "$work/last.png"
[ -s "$work/last.png" ] || { echo "FAIL no --screenshot file"; failures=$((failures + 1)); }

printf 'wait 0.1\nexpect scene MenuScene\n' >"$work/expect.txt"
check "failed expectation" 3 "expect.txt:2: expect: scene is" -- --headless --data-dir "$work/data" --drive "$work/expect.txt"
printf 'tap NoSuchButton\n' >"$work/tap.txt"
check "tap without element" 3 "tap.txt:1: tap: no active element named 'NoSuchButton'" -- --headless --data-dir "$work/data" --drive "$work/tap.txt"

printf 'wait 0.1\nclose-ad\n' >"$work/closead.txt"
check "close-ad without an ad" 3 "closead.txt:2: close-ad: no ad on screen" -- --headless --data-dir "$work/data" --drive "$work/closead.txt"
# The start button's interstitial (course 5 unlocked): shown over the game, closed once allowed.
printf 'wait 5\ntap UI_ButtonStart\nwait 0.1\ndump %s/ad_on.json\nclose-ad\ndump %s/ad_off.json\n' "$work" "$work" >"$work/ad.txt"
check "interstitial closed by close-ad" 0 "" -- --headless --dev-reset --dev-level 5 --data-dir "$work/ads" --drive "$work/ad.txt"
grep -q '"kind": "interstitial"' "$work/ad_on.json" && grep -q '"on_screen": null' "$work/ad_off.json" &&
    [ "$(grep -c '"name":"i_inter"' "$work/ads/analytics.jsonl")" = 2 ] ||
    { echo "FAIL the interstitial was not shown, closed and reported twice"; failures=$((failures + 1)); }
check "bad ad option" 2 "--ad-fill-rate needs a number from 0 to 1" -- --headless --ad-fill-rate 2

printf 'wait 1\nfly over\n' >"$work/bad.txt"
check "bad script" 2 "bad.txt:2: unknown command" -- --headless --data-dir "$work/fresh" --drive "$work/bad.txt"
[ ! -e "$work/fresh" ] || { echo "FAIL a bad script wrote to the data folder"; failures=$((failures + 1)); }
check "missing script" 2 "cannot read script" -- --headless --data-dir "$work/fresh" --drive "$work/none.txt"
check "unknown option" 2 "unknown option '--fly'" -- --fly
check "missing value" 2 "--seconds needs a value" -- --headless --seconds
[ ! -e "$work/fresh" ] || { echo "FAIL a bad run wrote to the data folder"; failures=$((failures + 1)); }
check "unknown scene" 2 "no scene named 'NoSuchScene'" -- --headless --data-dir "$work/fresh" --dev-scene NoSuchScene
check "script is a folder" 2 "not a regular file" -- --headless --data-dir "$work/fresh" --drive "$work"
check "seconds beyond reach" 2 "--seconds needs a number of seconds from 0 to 10000000" -- --headless --seconds 1e13
printf 'wait 1e13\n' >"$work/longwait.txt"
check "wait beyond reach" 2 "longwait.txt:1: '1e13' is not a number of seconds from 0 to 10000000" -- --headless --data-dir "$work/fresh" --drive "$work/longwait.txt"
head -c 200000 /dev/zero | tr '\0' 'x' >"$work/long.txt"
check "a long token is not echoed whole" 2 "unknown command 'xxxxxxxx" -- --headless --data-dir "$work/fresh" --drive "$work/long.txt"
[ "$(wc -c <"$work/err")" -lt 400 ] || { echo "FAIL the error echoed the whole token"; failures=$((failures + 1)); }
[ ! -e "$work/fresh" ] || { echo "FAIL a refused run wrote to the data folder"; failures=$((failures + 1)); }
# --stats: the start-up figures and each scene's longest frame.
check "stats" 0 "first frame presented at" -- --headless --stats --data-dir "$work/data" --seconds 0.5
grep -q "^zarn scene SplashScene: [0-9]* frames, longest [0-9.]* ms, longest in its first second" "$work/out" ||
    { echo "FAIL --stats gives no longest frame of the splash"; failures=$((failures + 1)); }
check "help" 0 "--drive FILE" -- --help
check "dump-prefs on empty folder" 0 "{}" -- --dump-prefs --data-dir "$work/empty"

# The player on the test course: stick, jump and die drive it, the dump describes it.
printf 'wait 0.5\nstick left 0 1\nwait 1\njump\nwait 0.2\ndump %s/air.json\nstick left 0 0\nwait 1\ndie\ndump %s/dead.json\n' "$work" "$work" >"$work/player.txt"
check "player driven" 0 "" -- --headless --test-course --data-dir "$work/data" --drive "$work/player.txt"
grep -q '"grounded": false' "$work/air.json" || { echo "FAIL jump left no player in the air"; failures=$((failures + 1)); }
grep -q '"dead": true' "$work/dead.json" || { echo "FAIL die left the player alive"; failures=$((failures + 1)); }

echo "$((18 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
