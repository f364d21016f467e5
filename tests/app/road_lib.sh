# What every end-to-end road script starts with; sourced, with the game binary as the
# script's first argument. Each run works in a fresh folder that goes when the script ends.
# Checks count as they go; a script ends with `[ "$failures" -eq 0 ]` to turn them into its
# exit code (scripts that stop at the first failure define their own `fail`).
zarn="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

fail() { echo "FAIL $1"; failures=$((failures + 1)); }
run() { # run NAME ARGS...: the game must exit 0
    local name="$1"
    shift
    checks=$((checks + 1))
    if "$zarn" "$@" >"$work/out" 2>"$work/err"; then echo "ok   $name"; else fail "$name: exit $?"; cat "$work/out" "$work/err"; fi
}
run_exit() { # run_exit NAME EXPECTED_EXIT ARGS...
    local name="$1" want="$2"
    shift 2
    checks=$((checks + 1))
    "$zarn" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" -eq "$want" ]; then echo "ok   $name"; else fail "$name: exit $got, wanted $want"; cat "$work/out" "$work/err"; fi
}
has() { # has FILE TEXT: FILE contains TEXT
    checks=$((checks + 1))
    grep -qF -- "$2" "$1" || { fail "$1 lacks $2"; cat "$1"; }
}
lacks() { # lacks FILE TEXT: FILE does not contain TEXT
    checks=$((checks + 1))
    ! grep -qF -- "$2" "$1" || fail "$1 has $2"
}
# check_json SETUP SHOW FILE EXPRESSION: the Python expression holds over the dump `d` of
# FILE and whatever the Python statements SETUP define from it; SHOW prints what helps when
# it does not.
check_json() {
    checks=$((checks + 1))
    python3 - "$3" "$4" "$1" "$2" <<'PY' || fail "$3: $4"
import json, sys
d = json.load(open(sys.argv[1]))
exec(sys.argv[3])
if not eval(sys.argv[2]):
    exec(sys.argv[4])
    sys.exit(1)
PY
}
