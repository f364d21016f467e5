#!/bin/bash
# Sourced by the bench scripts, which play every course and big generated ones.
# big_course_assets BUILD DEST N [beside|under] writes to DEST an asset folder whose course 4
# has N extra static blocks, a field of separate unit blocks low enough never to be reached:
# beside the route (well away from it, the default) or under it (in view for most of the
# run). Prints the course's block count.
big_course_assets() {
    local build=$1 dest=$2 extra=$3 place=${4:-beside} d
    mkdir -p "$dest/courses"
    for d in "$build"/assets/*; do [ "$(basename "$d")" = courses ] || ln -s "$d" "$dest/"; done
    cp "$build"/assets/courses/*.json "$dest/courses/"
    python3 - "$dest/courses/Level_4.json" "$extra" "$place" <<'PY'
import json, sys
path, extra, place = sys.argv[1], int(sys.argv[2]), sys.argv[3]
course = json.load(open(path))
side = int(extra ** 0.5) + 1
# Beside: from x 200 on; under: centred on the middle of the route (37, 53).
x0, z0 = (200.0, 0.0) if place == "beside" else (37.0 - side, 53.0 - side)
for i in range(extra):
    x, z = i % side, i // side
    course["blocks"].append({"at": [x0 + 2 * x, -30.0, z0 + 2.0 * z], "size": [1.0, 1.0, 1.0], "material": "planks"})
json.dump(course, open(path, "w"))
print(len(course["blocks"]))
PY
}

# measure_all JOBS runs the caller's `measure COURSE LABEL ASSETS`, JOBS at a time, for each of
# its `courses` and for course 4 with each count of its `blocks` (beside the route) and of its
# `under` (under it), making the big courses' asset folders under its `work` from its `build`.
measure_all() {
    local jobs_max=$1 c n assets total
    throttle() { while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done; }
    for c in ${courses[@]+"${courses[@]}"}; do throttle; measure "$c" "course $c" "$build/assets" & done
    for n in ${blocks[@]+"${blocks[@]}"}; do
        assets="$work/assets-$n"
        total=$(big_course_assets "$build" "$assets" "$n")
        throttle
        measure 4 "course 4 with $total blocks" "$assets" &
    done
    for n in ${under[@]+"${under[@]}"}; do
        assets="$work/under-$n"
        total=$(big_course_assets "$build" "$assets" "$n" under)
        throttle
        measure 4 "course 4 with $total under" "$assets" &
    done
    wait
}
