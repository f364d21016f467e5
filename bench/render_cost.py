#!/usr/bin/env python3
"""Per-frame instructions of the game thread from two callgrind runs of the windowed game.

  render_cost.py SHORT.out LONG.out [--top N]

Both files come from runs that differ only in how long they stay in the measured scene, so
start-up, loading and shader compiles cancel out in the difference. The frame count is the
number of engine steps. The game thread's cost splits into what runs inside the GL driver
(calls from the game's code into GL's dispatch and the buffer swap) and the rest, the game's
own code with the C and C++ libraries, physics and SDL it calls.
"""
import collections
import re
import sys

GAME_OBJECT = re.compile(r"/app/zarn$")
# GL calls reach the driver through dispatch stubs generated at run time (no object file).
DRIVER_OBJECTS = re.compile(r"^\?\?\?$|swrast_dri|libGL|libEGL|libglapi|libgallium")
DRIVER_FUNCTIONS = re.compile(r"^SDL_GL_SwapWindow")


def parse(path):
    names = {"ob": {}, "fn": {}}

    def name(kind, rest):
        m = re.match(r"\((\d+)\)(?: (.*))?$", rest)
        if not m:
            return rest
        table = names[kind]
        if m.group(2) is not None:
            table[m.group(1)] = m.group(2)
        return table[m.group(1)]

    own = collections.Counter()  # self cost per (object, function)
    calls = collections.Counter()  # calls per callee
    driver = 0  # inclusive cost of the game's calls into the driver
    driver_by_caller = collections.Counter()
    libraries = collections.Counter()  # inclusive cost of the game's calls into other libraries
    ob = fn = cob = cfn = None
    in_call = False
    for line in open(path, errors="replace"):
        c = line[:1]
        if c.isdigit() or c in "+-*":
            parts = line.split()
            cost = int(parts[1]) if len(parts) > 1 else 0
            if in_call:
                if GAME_OBJECT.search(ob or "") and (
                    DRIVER_OBJECTS.search(cob or "") or DRIVER_FUNCTIONS.search(cfn or "")
                ):
                    driver += cost
                    driver_by_caller[fn] += cost
                elif GAME_OBJECT.search(ob or "") and not GAME_OBJECT.search(cob or ""):
                    libraries[cfn] += cost
                in_call = False
                cob = ob
            else:
                own[(ob, fn)] += cost
            continue
        line = line.rstrip("\n")
        if line.startswith("ob="):
            ob = cob = name("ob", line[3:])
        elif line.startswith("fn="):
            fn = name("fn", line[3:])
            cob = ob
        elif line.startswith("cob="):
            cob = name("ob", line[4:])
        elif line.startswith("cfn="):
            cfn = name("fn", line[4:])
        elif line.startswith("calls="):
            calls[cfn] += int(line[6:].split()[0])
            in_call = True
    total = sum(own.values())
    frames = sum(v for f, v in calls.items() if f.startswith("engine::platform::Engine::Step("))
    allocations = sum(v for f, v in calls.items() if f.startswith("operator new("))
    return {"total": total, "driver": driver, "frames": frames, "own": own, "allocations": allocations,
            "libraries": libraries, "driver_by_caller": driver_by_caller}


def main():
    args = sys.argv[1:]
    top = 25
    if "--top" in args:
        i = args.index("--top")
        top = int(args[i + 1])
        del args[i : i + 2]
    short, long = parse(args[0]), parse(args[1])
    frames = long["frames"] - short["frames"]
    if frames <= 0:
        sys.exit("the longer run has no more frames than the shorter one")

    def per(key):
        return (long[key] - short[key]) / frames

    total, driver = per("total"), per("driver")
    print(f"frames measured            {frames}")
    print(f"game thread, all           {total:12,.0f} instructions per frame")
    print(f"  inside the GL driver     {driver:12,.0f}")
    print(f"  the game's own           {total - driver:12,.0f}")
    print(f"  allocations (new)        {per('allocations'):12,.1f} per frame")
    print(f"top functions of the game's code (self, per frame):")
    diff = collections.Counter()
    for key, cost in long["own"].items():
        if GAME_OBJECT.search(key[0] or ""):
            diff[key[1]] += cost
    for key, cost in short["own"].items():
        if GAME_OBJECT.search(key[0] or ""):
            diff[key[1]] -= cost
    for fn, cost in diff.most_common(top):
        print(f"  {cost / frames:10,.0f}  {fn[:110]}")
    for title, key in (("calls from the game's code into other libraries", "libraries"),
                       ("the GL driver's share by the game's function that called it", "driver_by_caller")):
        print(f"{title} (inclusive, per frame):")
        out = long[key].copy()
        out.subtract(short[key])
        for fn, cost in out.most_common(top // 2):
            if fn.startswith("__libc_start_main"):
                continue
            print(f"  {cost / frames:10,.0f}  {fn[:110]}")


if __name__ == "__main__":
    main()
