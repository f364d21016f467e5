#!/usr/bin/env python3
"""Do a course's hazards still read without colour?

    hazard_contrast.py COURSE.json SHOT.png DUMP.json [--keep DIR] [--need lava,tnt,...]

Takes a screenshot of the real game and the dump written on the same frame (its `camera`),
finds in the picture where the course's hazards and the route beside them are (their faces
projected through the dump's camera, kept only where nothing of the course, the player or an
enemy stands in front, and only faces big enough on screen to show their tile's pattern),
passes the picture through a deuteranopia and a protanopia simulation (Machado, Oliveira and
Fernandes 2009, severity 1, on linear RGB) and measures, per hazard and per simulation, against
each material of the route within a fifth of the screen of it:

- the luminance contrast, (brighter + 0.05) / (darker + 0.05) as WCAG counts it;
- the pattern energy: the spread (standard deviation) of luminance inside each face, averaged
  over the faces; a flat field has none, stripes, waves and printed marks have much;
- how far apart the two luminance distributions lie (the Kolmogorov-Smirnov distance): a
  light field with dark stripes and a mid-grey one of the same mean still differ in it.

A hazard reads when it carries a pattern of its own (energy >= MIN_PATTERN) and differs from
every route material beside it in luminance (contrast >= MIN_CONTRAST), in pattern (one's
energy PATTERN_RATIO times the other's) or in its make-up of light and dark (distance >=
MIN_KS). A death area is judged by the surface that shows it, the lava under it; one over the
void has none. Prints one line per hazard and simulation, with the closest route material;
exits 1 when a hazard named by --need is missing from the picture or does not read. Plain
Python: no package beyond the standard library.
"""
import argparse
import json
import math
import os
import struct
import sys
import zlib

MIN_CONTRAST = 1.5
MIN_PATTERN = 0.035
PATTERN_RATIO = 1.8
MIN_KS = 0.5
MIN_FACE_PIXELS = 10  # the shorter side of a block's face on screen, from which it is judged
MIN_FACES = 4  # a route material is judged beside a hazard from this many faces on

# Machado et al. 2009, severity 1.0, linear RGB in and out.
SIMULATIONS = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
}
# Block materials that are hazards; every other block is route.
HAZARD_MATERIALS = {"lava", "water"}


# --- PNG in and out -------------------------------------------------------------------------

def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(path + ": only 8-bit RGB or RGBA pictures are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + n
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif f == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif f == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def write_png(path, width, height, rgb_rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rgb_rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


# --- colour ---------------------------------------------------------------------------------

TO_LINEAR = [((c / 255) / 12.92) if c / 255 <= 0.04045 else (((c / 255) + 0.055) / 1.055) ** 2.4
             for c in range(256)]


def to_srgb_byte(v):
    v = min(max(v, 0.0), 1.0)
    s = v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055
    return int(s * 255 + 0.5)


class Picture:
    """A screenshot seen through one simulation: luminance per pixel, computed on demand."""

    def __init__(self, width, height, channels, rows, matrix):
        self.width, self.height, self.channels, self.rows, self.m = width, height, channels, rows, matrix
        self.cache = {}

    def simulated(self, x, y):
        row, i = self.rows[y], x * self.channels
        r, g, b = TO_LINEAR[row[i]], TO_LINEAR[row[i + 1]], TO_LINEAR[row[i + 2]]
        if self.m is None:
            return r, g, b
        return tuple(min(max(m[0] * r + m[1] * g + m[2] * b, 0.0), 1.0) for m in self.m)

    def luminance(self, x, y):
        key = y * self.width + x
        v = self.cache.get(key)
        if v is None:
            r, g, b = self.simulated(x, y)
            v = self.cache[key] = 0.2126 * r + 0.7152 * g + 0.0722 * b
        return v

    def save(self, path):
        out = []
        for y in range(self.height):
            line = bytearray(self.width * 3)
            for x in range(self.width):
                r, g, b = self.simulated(x, y)
                line[x * 3], line[x * 3 + 1], line[x * 3 + 2] = to_srgb_byte(r), to_srgb_byte(g), to_srgb_byte(b)
            out.append(line)
        write_png(path, self.width, self.height, out)


# --- where things land on screen ------------------------------------------------------------

def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


class View:
    def __init__(self, camera, width, height):
        self.pos = camera["position"]
        self.right, self.up, self.forward = camera["right"], camera["up"], camera["forward"]
        self.near = camera.get("near", 0.1)
        self.width, self.height = width, height
        aspect = width / height
        fov, widest = camera["fieldOfView"], camera.get("widestAspect", 0.0)
        if 0 < aspect < widest:
            half = math.tan(math.radians(fov) / 2) * widest
            fov = math.degrees(2 * math.atan(half / aspect))
        self.f = 1 / math.tan(math.radians(fov) / 2)
        self.aspect = aspect

    def project(self, p):
        d = sub(p, self.pos)
        z = dot(d, self.forward)
        if z <= self.near:
            return None
        x = dot(d, self.right) * self.f / self.aspect / z
        y = dot(d, self.up) * self.f / z
        return ((x * 0.5 + 0.5) * self.width, (0.5 - y * 0.5) * self.height, z)


def ray_hits_box(origin, inverse, lo, hi, far):
    t0, t1 = 0.0, far
    for k in range(3):
        a, b = (lo[k] - origin[k]) * inverse[k], (hi[k] - origin[k]) * inverse[k]
        if a > b:
            a, b = b, a
        if a > t0:
            t0 = a
        if b < t1:
            t1 = b
        if t0 > t1:
            return False
    return True


class Occluders:
    """The boxes that may stand between the eye and the points asked about."""

    def __init__(self, boxes):
        self.boxes = boxes

    def near(self, eye, lo, hi, own):
        """Those in the box spanning the eye and a face: no ray to the face leaves it."""
        a = [min(eye[k], lo[k]) for k in range(3)]
        b = [max(eye[k], hi[k]) for k in range(3)]
        return [box for i, box in enumerate(self.boxes) if i != own and all(
            box[0][k] <= b[k] and box[1][k] >= a[k] for k in range(3))]

    @staticmethod
    def visible(eye, point, boxes):
        d = sub(point, eye)
        length = math.sqrt(dot(d, d))
        inverse = tuple(length / c if abs(c) > 1e-9 else 1e12 for c in d)
        far = length - 0.02
        return not any(ray_hits_box(eye, inverse, lo, hi, far) for lo, hi in boxes)


# A face of a box: its centre, normal and two axes across it (each half the face's extent).
def faces(lo, hi):
    c = [(lo[k] + hi[k]) / 2 for k in range(3)]
    h = [(hi[k] - lo[k]) / 2 for k in range(3)]
    out = []
    for axis in range(3):
        for sign in (-1, 1):
            centre = list(c)
            centre[axis] += sign * h[axis]
            n = [0, 0, 0]
            n[axis] = sign
            u, v = [k for k in range(3) if k != axis]
            out.append((tuple(centre), tuple(n), u, v, h[u], h[v]))
    return out


def unit_tops(lo, hi):
    """A box's top cut into block-sized pieces, as the game tiles its textures."""
    out = []
    for centre, n, u, v, hu, hv in faces(lo, hi):
        if n[1] != 1:
            continue
        nu, nv = max(1, round(2 * hu)), max(1, round(2 * hv))
        for i in range(nu):
            for j in range(nv):
                c = list(centre)
                c[u] += -hu + (i + 0.5) * 2 * hu / nu
                c[v] += -hv + (j + 0.5) * 2 * hv / nv
                out.append((tuple(c), n, u, v, hu / nu, hv / nv))
    return out


class Region:
    def __init__(self, name):
        self.name = name
        self.faces = []  # per face: list of pixels
        self.points = []  # screen positions of the face centres

    def add(self, pixels, at):
        if len(pixels) >= 6:
            self.faces.append(pixels)
            self.points.append(at)


def sample_face(view, occluders, own, face, grid=4):
    """The pixels of a face the camera sees, on a grid inset from its edges; empty if it turns
    away, lies off screen or is mostly hidden. The screenshots are taken with the interface
    hidden (the H key), so nothing of it lies over the course."""
    centre, n, u, v, hu, hv = face
    if dot(sub(view.pos, centre), n) <= 0:
        return [], None
    at = view.project(centre)
    if at is None:
        return [], None
    lo, hi = list(centre), list(centre)
    lo[u], hi[u], lo[v], hi[v] = centre[u] - hu, centre[u] + hu, centre[v] - hv, centre[v] + hv
    boxes = occluders.near(view.pos, lo, hi, own)
    # A face too small on screen to hold its tile's pattern tells nothing of it.
    corners = [view.project(tuple(centre[k] + (su * hu if k == u else sv * hv if k == v else 0) for k in range(3)))
               for su, sv in ((-1, -1), (1, -1), (-1, 1))]
    if None in corners or min(math.dist(corners[0][:2], corners[1][:2]),
                              math.dist(corners[0][:2], corners[2][:2])) < MIN_FACE_PIXELS:
        return [], None
    pixels, seen, tried = [], set(), 0
    for i in range(grid):
        for j in range(grid):
            p = list(centre)
            p[u] += (-0.8 + 1.6 * (i + 0.5) / grid) * hu
            p[v] += (-0.8 + 1.6 * (j + 0.5) / grid) * hv
            p = tuple(p[k] + n[k] * 0.01 for k in range(3))
            s = view.project(p)
            tried += 1
            if s is None:
                continue
            x, y = int(s[0]), int(s[1])
            if not (0 <= x < view.width and 0 <= y < view.height) or (x, y) in seen:
                continue
            if not occluders.visible(view.pos, p, boxes):
                continue
            seen.add((x, y))
            pixels.append((x, y))
    if len(pixels) < tried * 0.6:
        return [], None
    return pixels, at


def stats(picture, region):
    values = [[picture.luminance(x, y) for x, y in face] for face in region.faces]
    flat = [v for face in values for v in face]
    mean = sum(flat) / len(flat)
    energy = 0.0
    for face in values:
        m = sum(face) / len(face)
        energy += math.sqrt(sum((v - m) ** 2 for v in face) / len(face))
    return mean, energy / len(values)


def ks_distance(picture, a, b):
    """The largest gap between the two regions' luminance distributions (Kolmogorov-Smirnov):
    0 for the same make-up of light and dark, 1 for none in common."""
    xs = sorted(picture.luminance(x, y) for face in a.faces for x, y in face)
    ys = sorted(picture.luminance(x, y) for face in b.faces for x, y in face)
    i = j = 0
    gap = 0.0
    while i < len(xs) and j < len(ys):
        if xs[i] <= ys[j]:
            i += 1
        else:
            j += 1
        gap = max(gap, abs(i / len(xs) - j / len(ys)))
    return gap


def near(route, hazard, reach):
    """The faces of a route material within `reach` pixels of any of the hazard's on screen."""
    out = Region(route.name)
    for pixels, at in zip(route.faces, route.points):
        if any((at[0] - h[0]) ** 2 + (at[1] - h[1]) ** 2 <= reach * reach for h in hazard.points):
            out.add(pixels, at)
    return out


def regions(course, dump, width, height):
    view = View(dump["camera"], width, height)
    blocks = course.get("blocks", [])
    boxes = [(tuple(b["at"]), tuple(b["at"][k] + b["size"][k] for k in range(3))) for b in blocks]
    kinds = [b["material"] for b in blocks]
    fight = course.get("fight")
    extra = []
    if fight:
        for t in fight["tnt"]:
            a = t["at"]
            extra.append(("tnt", (a[0] - 0.5, a[1], a[2] - 0.5), (a[0] + 0.5, a[1] + 1, a[2] + 0.5)))
        if dump.get("fight", {}).get("phase") != "searching":
            lo = tuple(fight["safeZoneAt"])
            size = fight["safeZoneSize"]
            extra.append(("safe zone", lo, (lo[0] + size[0], lo[1] + 0.06, lo[2] + size[2])))
    # Found TNT is gone from the course, and the dump counts it without naming it: the TNT is
    # measured only while none is found.
    tnt_standing = dump.get("fight", {}).get("tnt", {}).get("found", 0) == 0
    # Figures stand in front of what they cover: the player and the enemies, as boxes.
    figures = []
    for p in [dump.get("player", {}).get("position")] + [e["position"] for e in dump.get("fight", {}).get(
            "enemies", []) if e.get("alive")]:
        if p:
            figures.append(((p[0] - 0.5, p[1], p[2] - 0.5), (p[0] + 0.5, p[1] + 2.0, p[2] + 0.5)))
    all_boxes = boxes + [(lo, hi) for _, lo, hi in extra] + figures
    occluders = Occluders(all_boxes)
    out = {}
    route = {}
    areas = [(a["at"], [a["at"][k] + a["size"][k] for k in range(3)]) for a in course.get("deathAreas", [])]
    for i, kind in enumerate(kinds):
        lo, hi = boxes[i]
        hazard = kind in HAZARD_MATERIALS
        region = out.setdefault(kind, Region(kind)) if hazard else route.setdefault(kind, Region(kind))
        # A death area shows as the surface it lies on (the lava under it); one over nothing
        # but the void has no surface and is left out.
        shows = hazard and any(a[1] - 1.5 <= hi[1] <= b[1] + 0.01 and hi[0] > a[0] and lo[0] < b[0] and
                               hi[2] > a[2] and lo[2] < b[2] for a, b in areas)
        # Blocks are judged by their tops: lava's and water's sides mostly face one another,
        # and the route is what the player stands on.
        for face in unit_tops(lo, hi):
            pixels, at = sample_face(view, occluders, i, face)
            if pixels:
                region.add(pixels, at)
                if shows:
                    out.setdefault("death area", Region("death area")).add(pixels, at)
    for k, (kind, lo, hi) in enumerate(extra):
        if kind == "tnt" and not tnt_standing:
            continue
        region = out.setdefault(kind, Region(kind))
        own = len(boxes) + k
        for face in unit_tops(lo, hi) if kind == "safe zone" else faces(lo, hi):
            pixels, at = sample_face(view, occluders, own, face, grid=6)
            if pixels:
                region.add(pixels, at)
    return {k: r for k, r in out.items() if r.faces}, {k: r for k, r in route.items() if r.faces}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[1])
    parser.add_argument("course")
    parser.add_argument("shot")
    parser.add_argument("dump")
    parser.add_argument("--keep", help="write the simulated pictures into this folder")
    parser.add_argument("--need", default="", help="hazards that must be in the picture, comma-separated")
    parser.add_argument("--label", default="", help="names the pictures written with --keep")
    args = parser.parse_args()
    course = json.load(open(args.course))
    dump = json.load(open(args.dump))
    if "camera" not in dump:
        print(args.dump + ": no camera in the dump")
        return 1
    width, height, channels, rows = read_png(args.shot)
    hazards, route = regions(course, dump, width, height)
    failures = 0
    for name in [n for n in args.need.split(",") if n]:
        if name not in hazards:
            print("FAIL %s: %s is not in the picture" % (args.shot, name))
            failures += 1
    if not route:
        print("FAIL %s: no route in the picture" % args.shot)
        return 1
    reach = height * 0.2
    for sim, matrix in SIMULATIONS.items():
        picture = Picture(width, height, channels, rows, matrix)
        if args.keep:
            label = args.label or os.path.splitext(os.path.basename(args.shot))[0]
            picture.save(os.path.join(args.keep, "%s-%s.png" % (label, sim)))
        for name, region in sorted(hazards.items()):
            lh, eh = stats(picture, region)
            # Each material of the route beside the hazard on its own: an average of a dark
            # one and a bright one would hide that the hazard looks like either.
            beside = [b for b in (near(r, region, reach) for r in route.values()) if len(b.faces) >= MIN_FACES]
            if not beside:
                beside = [max(route.values(), key=lambda r: len(r.faces))]
            worst = None
            for b in beside:
                lr, er = stats(picture, b)
                contrast = (max(lh, lr) + 0.05) / (min(lh, lr) + 0.05)
                pattern = max(eh, er) / max(min(eh, er), 1e-4)
                ks = ks_distance(picture, region, b)
                margin = max(contrast / MIN_CONTRAST, pattern / PATTERN_RATIO, ks / MIN_KS)
                if worst is None or margin < worst[0]:
                    worst = (margin, b, lr, er, contrast, ks)
            margin, b, lr, er, contrast, ks = worst
            reads = eh >= MIN_PATTERN and margin >= 1.0
            print("%-4s %-12s %-10s %s: luminance %.3f, pattern %.3f (%d faces); closest of %d route "
                  "materials beside it, %s: luminance %.3f (contrast %.2f), pattern %.3f, distributions %.2f apart "
                  "(%d faces)" %
                  ("ok" if reads else "FAIL", sim, name, os.path.basename(args.shot), lh, eh, len(region.faces),
                   len(beside), b.name, lr, contrast, er, ks, len(b.faces)))
            if not reads and name in args.need.split(","):
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
