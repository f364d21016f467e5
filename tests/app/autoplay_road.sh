#!/bin/bash
# The course bot inside the real game: `autoplay on` in course 1 with the mobile scheme
# carries the player from the start to the finish gate, taking every coin on the way.
zarn="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }

cat >"$work/auto.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3
autoplay on
wait 50
dump $work/auto.json
autoplay off
SCRIPT
"$zarn" --headless --dev-reset --controls mobile --data-dir "$work/data" --drive "$work/auto.txt" \
    >"$work/out" 2>"$work/err" || { cat "$work/err"; fail "autoplay run: exit $?"; }

# The keyboard scheme never reads the on-screen controls, so the bot says so.
printf 'wait 4\ntap UI_ButtonStart\nwait 3\nautoplay on\n' >"$work/keys.txt"
"$zarn" --headless --dev-reset --data-dir "$work/data2" --drive "$work/keys.txt" >/dev/null 2>"$work/err2" && fail "keyboard autoplay passed"
grep -qF -- "--controls mobile" "$work/err2" || fail "keyboard autoplay does not name --controls mobile"

python3 - "$work/auto.json" <<'PY' || exit 1
import json, sys
d = json.load(open(sys.argv[1]))
x, y, z = d["player"]["position"]
finish = (-21.5, -2.0, 106.5)  # the gate of Level_1
dist = ((x - finish[0]) ** 2 + (z - finish[2]) ** 2) ** 0.5
if dist > 2.5 or d["player"]["dead"]:
    sys.exit(f"FAIL the player is at {x:.1f} {y:.1f} {z:.1f}, {dist:.1f} from the finish")
if d["hud"]["gold"] < 140:
    sys.exit(f"FAIL only {d['hud']['gold']} gold taken")
print("ok   autoplay reaches the finish of course 1 with", d["hud"]["gold"], "gold")
PY
