#!/usr/bin/env bash
# Every course played by the bot, with its report; the tool prints what it means: its
# results and table, and no log line of a game part it runs without (a missing template, a
# course it did not ask for, a scene it does not have). Arguments: the bot, then its options.
set -uo pipefail
bot="$1"
shift
out=$("$bot" "$@" 2>&1)
rc=$?
echo "$out"
[ "$rc" -eq 0 ] || exit "$rc"
if grep -n '^\[' <<<"$out"; then
    echo "FAIL the bot's report holds log lines (above)"
    exit 1
fi
