#!/usr/bin/env bash
# What a player sees of a course, through the real game binary: each theme's sky under the
# course, and the sky button's other time of day.
source "$(dirname "$0")/road_lib.sh"

# sky_colour PNG: the mean colour of the top rows of a screenshot (the sky above the HUD's row).
sky_colour() {
    python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat, width, height = 8, b"", 0, 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        width, height = struct.unpack(">II", body[:8])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw, stride, prev, total, count = zlib.decompress(idat), width * 4, bytearray(width * 4), [0, 0, 0], 0
for row in range(4):  # PNG rows unfilter from the top; four are enough for the sky
    f, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 4] if i >= 4 else 0
        b, c = prev[i], prev[i - 4] if i >= 4 else 0
        p = a + b - c
        pred = [0, a, b, (a + b) // 2, a if abs(p - a) <= min(abs(p - b), abs(p - c)) else b if abs(p - b) <= abs(p - c) else c][f]
        line[i] = (line[i] + pred) & 255
    prev = line
    for x in range(width * 2 // 5, width * 3 // 5):  # between the hearts and the buttons
        for k in range(3):
            total[k] += line[x * 4 + k]
        count += 1
print(" ".join(str(t // count) for t in total))
PY
}

# shoot COURSE: screenshots of the course as it starts and once the sky button was pressed.
shoot() {
    cat >"$work/sky$1.txt" <<SCRIPT
wait 4
tap UI_ButtonStart
wait 3.5
screenshot $work/sky$1.png
tap UI_ButtonMode
wait 0.3
screenshot $work/sky$1-other.png
tap UI_ButtonMode
wait 0.3
screenshot $work/sky$1-again.png
SCRIPT
    run "course $1 with its sky button" --headless --ads-off --dev-reset --dev-level "$1" --data-dir "$work/data$1" \
        --drive "$work/sky$1.txt"
}
shoot 1
shoot 27
shoot 32
# differ A B WHY: the sky colours of screenshots A and B are far apart.
differ() {
    checks=$((checks + 1))
    python3 -c "
import sys
a, b = [list(map(int, s.split())) for s in sys.argv[1:3]]
sys.exit(0 if sum(abs(x - y) for x, y in zip(a, b)) > 60 else 1)" "$(sky_colour "$1")" "$(sky_colour "$2")" &&
        echo "ok   $3" || fail "$3: $(sky_colour "$1") against $(sky_colour "$2")"
}
differ "$work/sky27.png" "$work/sky1.png" "the night course's sky is not the first course's"
differ "$work/sky32.png" "$work/sky1.png" "the lava course's sky is not the first course's"
differ "$work/sky32.png" "$work/sky27.png" "the lava course's sky is not the night course's"
for n in 1 27 32; do
    differ "$work/sky$n-other.png" "$work/sky$n.png" "the sky button turns course $n to its other time of day"
done
checks=$((checks + 1))
[ "$(sky_colour "$work/sky27-again.png")" = "$(sky_colour "$work/sky27.png")" ] &&
    echo "ok   pressed twice, the sky button gives the course its own sky back" || fail "the second press"
# Night is darker than the day it turns to.
checks=$((checks + 1))
python3 -c "
import sys
night, dawn = [sum(map(int, s.split())) for s in sys.argv[1:3]]
sys.exit(0 if night < dawn else 1)" "$(sky_colour "$work/sky27.png")" "$(sky_colour "$work/sky27-other.png")" &&
    echo "ok   the night course starts at night" || fail "the night course is lighter than its dawn"

# The dump names the phone controls on screen: none with the keyboard, the D-pad (the first
# run's choice) with the phone's.
for scheme in keyboard mobile; do
    printf 'wait 4\ntap UI_ButtonStart\nwait 3.5\ndump %s\n' "$work/controls-$scheme.json" >"$work/controls.txt"
    run "a course with the $scheme controls" --headless --ads-off --dev-reset --controls "$scheme" \
        --data-dir "$work/data-$scheme" --drive "$work/controls.txt"
done
check_json "" "print(d.get('controls'))" "$work/controls-keyboard.json" \
    "d['controls'] == {'dpad': False, 'joystick': False}"
check_json "" "print(d.get('controls'))" "$work/controls-mobile.json" \
    "d['controls'] == {'dpad': True, 'joystick': False}"

[ "$failures" -eq 0 ]
