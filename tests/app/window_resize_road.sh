#!/usr/bin/env bash
# A window that grows, shrinks and goes fullscreen and back on a screen larger than itself,
# driven from outside as a window manager or a player would (xdotool), in a real X server: the
# game must live through it, and the window must show a whole frame at each new size.
# The game binary is the first argument. The script starts its own X server: the server
# picks a free display and says which (-displayfd), where xvfb-run -a, racing other tests for
# a number, could hand this test another test's smaller screen.
set -uo pipefail
zarn="$1"
work=$(mktemp -d)
pid= server=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL $1"; cat "$work/out" 2>/dev/null | grep -v ALSA | tail -20; exit 1; }

Xvfb -displayfd 3 -screen 0 2400x1536x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb"; fail "no X server"; }
export DISPLAY=":$(head -1 "$work/display")"

"$zarn" --window 1280x720 --data-dir "$work/data" --dev-reset >"$work/out" 2>&1 &
pid=$!
# The game's window, waited for while the game lives (a game that died has none to wait for).
window=
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || fail "the game died before its window showed"
    window=$(xdotool search --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no window"

# painted W H: waits (up to a minute, polling) until the window is W x H on the server and every
# corner of it shows the game's frame rather than the server's unpainted background.
painted() {
    local want="$1x$2"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || fail "the game died at $want"
        if xwd -silent -id "$window" >"$work/shot.xwd" 2>/dev/null &&
            python3 - "$work/shot.xwd" "$1" "$2" <<'PY'; then
import struct, sys
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
size, width, height, bpp, line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
if (width, height) != (int(sys.argv[2]), int(sys.argv[3])) or bpp != 32:
    sys.exit(1)
pixels = data[size + 12 * ncolors:]
def at(x, y):
    o = y * line + x * 4
    return pixels[o:o + 3]
# Unpainted, a window shows a black (or black-and-white) background; the game's frame has its
# sky or interface in every corner. A few pixels in from each corner, three samples each.
for cx, cy in ((4, 4), (width - 8, 4), (4, height - 8), (width - 8, height - 8)):
    for dx, dy in ((0, 0), (1, 0), (0, 1)):
        p = at(cx + dx, cy + dy)
        if p in (b"\0\0\0", b"\xff\xff\xff"):
            sys.exit(1)
PY
            echo "ok   whole frame at $want"
            return 0
        fi
        sleep 0.2
    done
    fail "no whole frame at $want"
}

painted 1280 720
# At the screen's corner, so that the window is wholly on the screen at every size tried.
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 1600 900
painted 1600 900
# Fullscreen is the window manager's to give; without one (as here) SDL takes the screen's size
# for the window while the server keeps it as it was. Either way a whole frame at the size the
# window really has.
server_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }
# The pauses give the game frames between the keys, which it would otherwise read as one press.
xdotool key --window "$window" F11
sleep 1
painted $(server_size)
xdotool key --window "$window" F11
sleep 1
painted $(server_size)
xdotool windowsize "$window" 2400 1536
painted 2400 1536
xdotool windowsize "$window" 800 600
painted 800 600
kill -TERM "$pid"
wait "$pid"
rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit $rc"
! grep -q "X Error" "$work/out" || fail "an X error"
echo "ok   the game ended cleanly"
