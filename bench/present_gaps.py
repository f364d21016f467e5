#!/usr/bin/env python3
"""The gaps between the presents of one run, from the log bench/present_log.cpp writes.

    present_gaps.py LOG [--mark FILE] [--first SECONDS]

Prints one line of figures, "key=value" separated by spaces:
  frames      presents in the log
  first       the longest gap (ms) in the first SECONDS (2) after the first present
  first_cpu   the presenting thread's longest processor time (ms) between two presents there
  mark        the longest gap from FILE's modification time to the end of the log (the script
              writes FILE just before it taps the start button): the tap, the loading screen and
              the course; mark_at says when it came (s after the mark)
  mark_cpu    the longest processor time between two presents there
  late        presents that came later than one 60 Hz frame (16.7 ms, with 1 ms of slack)
              after the one before, over the whole run
  worst       the three longest gaps of the run, each as MS@SECONDS after the first present
The first present is the start-up itself: gaps are counted from it on.
A frame that changed nothing copies nothing; where the log has "frame" lines (the game asks the
window's size once a frame as it presents, changed or not), gaps are counted between those, so
such a frame is counted on time; "frames" then counts frames and "copies" the presents.
"""
import os
import sys

LATE_MS = 1000.0 / 60.0 + 1.0


def main(argv):
    args = argv[1:]
    mark_file, first_seconds, log = None, 2.0, None
    while args:
        a = args.pop(0)
        if a == "--mark":
            mark_file = args.pop(0)
        elif a == "--first":
            first_seconds = float(args.pop(0))
        elif log is None:
            log = a
        else:
            sys.exit("present_gaps.py: unexpected " + a)
    if log is None:
        sys.exit(__doc__)
    offset, presents, frames = None, [], []  # offset: realtime - monotonic, in ns
    with open(log) as f:
        for line in f:
            part = line.split()
            if part and part[0] == "clock":
                offset = int(part[1]) - int(part[2])
            elif part and part[0] in ("swap", "copy"):
                presents.append((int(part[1]), int(part[2])))
            elif part and part[0] == "frame":
                frames.append((int(part[1]), int(part[2])))
    if len(presents) < 2:
        sys.exit("present_gaps.py: %s: fewer than two presents" % log)
    copies = len(presents)
    if len(frames) >= 2:
        presents = frames
    gaps = []  # (at, gap ms, processor ms), each present after the first
    for (t0, c0), (t1, c1) in zip(presents, presents[1:]):
        gaps.append((t1, (t1 - t0) / 1e6, (c1 - c0) / 1e6))
    start = presents[0][0]
    first = [g for g in gaps if g[0] - start <= first_seconds * 1e9]
    figures = {"frames": len(presents), "copies": copies}
    figures["first"] = max(g[1] for g in first)
    figures["first_cpu"] = max(g[2] for g in first)
    if mark_file:
        if offset is None:
            sys.exit("present_gaps.py: %s: no clock line" % log)
        mark = os.stat(mark_file).st_mtime_ns - offset
        # Gaps between two presents both after the mark: the frame that wrote it is not the tap's.
        after = [g for i, g in enumerate(gaps) if presents[i][0] >= mark]
        if not after:
            sys.exit("present_gaps.py: %s: no present after the mark" % log)
        worst = max(after, key=lambda g: g[1])
        figures["mark"] = worst[1]
        figures["mark_at"] = (worst[0] - mark) / 1e9
        figures["mark_cpu"] = max(g[2] for g in after)
    figures["late"] = sum(1 for g in gaps if g[1] > LATE_MS)
    worst = sorted(gaps, key=lambda g: -g[1])[:3]
    figures["worst"] = ",".join("%.1f@%.2f" % (g[1], (g[0] - start) / 1e9) for g in worst)
    print(" ".join("%s=%s" % (k, ("%.2f" % v) if isinstance(v, float) else v) for k, v in figures.items()))


if __name__ == "__main__":
    main(sys.argv)
