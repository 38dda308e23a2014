#!/usr/bin/env python3
"""The track shapes of the main levels, and the geometry that keeps them in sight.

A shape is one or more tracks drawn as corner points in a unit box (x and y from -1 to 1, y up);
the corners are rounded off (corner cutting), the curve is cut into pieces of about PIECE units
and written as cubic pieces through those points. The unit box is laid over the part of the
screen that the level HUD's bars leave open, less a hole's radius, so the balls, both holes and
the danger stretch before the end hole are all in sight.

    tools/track_shapes.py --show        the shapes, their track lengths and where each is used
    tools/track_shapes.py --sheet PATH  draws every main level's tracks and shooter into a PPM picture
"""
import argparse
import math

STORED = 50  # level positions are stored times 50

# The part of the 1080 x 1920 design frame (y up, centre 0) the shapes are laid in: the HUD's top
# bar with its target and move boxes reaches down to y 660, the bottom bar with its props up to
# y -700; the shapes keep 100 and 130 units more room from them, so the shooter's aim line and the
# danger stretch read clearly. A track keeps a ball's radius (41) from these lines and from the
# screen's sides, a hole a hole's (64).
OPEN_TOP, OPEN_BOTTOM, OPEN_SIDE = 560, -570, 540
BALL_RADIUS, HOLE_RADIUS = 41, 64
BOX_X = OPEN_SIDE - HOLE_RADIUS - 8                              # 468
BOX_TOP, BOX_BOTTOM = OPEN_TOP - HOLE_RADIUS - 8, OPEN_BOTTOM + HOLE_RADIUS + 8  # 488, -498
PIECE = 140  # length of a cubic piece along the track


def unit_to_frame(p):
    x, y = p
    return (x * BOX_X, BOX_BOTTOM + (y + 1) / 2 * (BOX_TOP - BOX_BOTTOM))


def rounded(corners, passes=4):
    """Corner cutting: each pass replaces every inner corner by two points a quarter of the way
    along its sides; the ends stay where they are."""
    pts = list(corners)
    for _ in range(passes):
        out = [pts[0]]
        for a, b in zip(pts, pts[1:]):
            out.append((0.75 * a[0] + 0.25 * b[0], 0.75 * a[1] + 0.25 * b[1]))
            out.append((0.25 * a[0] + 0.75 * b[0], 0.25 * a[1] + 0.75 * b[1]))
        out.append(pts[-1])
        pts = out
    return pts


def arc(cx, cy, rx, ry, a0, a1, steps=90):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def spiral(cx, cy, r0, r1, a0, turns, aspect=1.0, steps=240):
    out = []
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(a0 + 360 * turns * t)
        r = r0 + (r1 - r0) * t
        out.append((cx + r * math.cos(a), cy + r * aspect * math.sin(a)))
    return out


def wavy_ring(cx, cy, r, amp, lobes, a0, sweep, steps=300):
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + sweep * i / steps)
        rr = r + amp * math.sin(lobes * a)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def mirrored(tracks):
    return [[(-x, y) for x, y in t] for t in tracks]


def flipped(tracks):
    return [[(x, -y) for x, y in t] for t in tracks]


def reversed_tracks(tracks):
    return [list(reversed(t)) for t in tracks]


# The shapes by name: each a list of tracks, each track a list of points in the unit box, from the
# start hole to the end hole. The comment says what a player sees.
def _shapes():
    s = {}
    # Chapter 1: one track, wide bends, the shooter in a large open pocket.
    s["hook"] = [rounded([(-1, 0.95), (0.95, 0.95), (0.95, -0.95), (-0.95, -0.95), (-0.95, -0.2)])]
    s["valley"] = [rounded([(-1, 0.2), (-0.7, 0.95), (-0.35, -0.95), (0.35, -0.95), (0.7, 0.95), (1, 0.2)], 5)]
    s["horseshoe"] = [rounded([(-0.45, -0.95), (-0.95, -0.95), (-0.95, 0.95), (0.95, 0.95), (0.95, -0.95),
                               (0.45, -0.95)])]
    s["ring"] = [arc(0, 0, 0.93, 0.93, 250, -65)]
    s["snail"] = [spiral(0, 0, 0.96, 0.5, 90, 1.55)]
    s["serpentine3"] = [rounded([(-1, 0.95), (0.95, 0.95), (0.95, 0.5), (-0.95, 0.5), (-0.95, 0.05),
                                 (0.6, 0.05)])]
    s["pillar"] = [rounded([(-1, -0.95), (-0.95, 0.95), (-0.35, 0.95), (-0.35, -0.6), (0.35, -0.6),
                            (0.35, 0.95), (0.95, 0.95), (0.95, -0.95), (0.5, -0.95)])]
    s["heart"] = [rounded([(0, -0.95), (-0.95, 0.2), (-0.95, 0.8), (-0.5, 0.98), (0, 0.6), (0.5, 0.98),
                           (0.95, 0.8), (0.95, 0.2), (0.2, -0.6)], 5)]
    s["stairs"] = [rounded([(-1, 0.95), (-0.4, 0.95), (-0.4, 0.45), (0.2, 0.45), (0.2, -0.05), (0.95, -0.05),
                            (0.95, -0.95), (-0.95, -0.95), (-0.95, 0.2)])]
    s["egg"] = [arc(0, 0.05, 0.95, 0.92, 200, -120)]
    s["comb"] = [rounded([(-0.95, 0.98), (-0.95, -0.95), (-0.55, -0.95), (-0.55, 0.55), (-0.15, 0.55),
                          (-0.15, -0.95), (0.25, -0.95), (0.25, 0.1)])]
    s["twin_columns"] = [rounded([(-0.92, 0.98), (-0.92, -0.95), (-0.52, -0.95), (-0.52, 0.55)]),
                      rounded([(0.92, -0.98), (0.92, 0.95), (0.52, 0.95), (0.52, -0.55)])]
    s["bowl"] = [rounded([(-1, 0.95), (-0.95, -0.95), (0.95, -0.95), (0.95, 0.95), (0.5, 0.95), (0.5, -0.5),
                          (-0.5, -0.5), (-0.5, 0.5)])]
    s["wave"] = [rounded([(-1, 0.95)] + [(-0.95 + 1.9 * k / 8, 0.95 if k % 2 else 0.35) for k in range(9)] +
                         [(0.95, -0.95), (-0.95, -0.95), (-0.95, -0.4)], 5)]
    s["kidney"] = [rounded([(-0.2, 0.95), (-0.95, 0.95), (-0.95, -0.95), (0.95, -0.95), (0.95, 0.95),
                            (0.45, 0.95), (0.45, 0.3), (0.15, 0.3)])]
    # Chapter 2: two tracks, tighter bends, spirals and loops.
    s["twin_u"] = [rounded([(-1, 0.95), (-0.95, -0.95), (-0.2, -0.95), (-0.2, 0.3)]),
                   rounded([(1, 0.95), (0.95, -0.95), (0.2, -0.95), (0.2, 0.3)])]
    s["spiral2"] = [spiral(0, 0, 0.97, 0.42, 180, 1.8)]
    s["square_spiral"] = [rounded([(-1, 0.97), (0.97, 0.97), (0.97, -0.97), (-0.97, -0.97), (-0.97, 0.55),
                                   (0.55, 0.55), (0.55, -0.55), (-0.4, -0.55)], 3)]
    s["flower"] = [wavy_ring(0, 0, 0.82, 0.13, 6, 255, -320)]
    s["serpentine_cols"] = [rounded([(-0.95, -0.98)] + [p for k in range(5) for p in (
        (-0.95 + 0.475 * k, 0.95 if k % 2 == 0 else -0.95), (-0.95 + 0.475 * (k + 1), 0.95 if k % 2 == 0 else -0.95))
    ][:-2] + [(0.95, -0.4)], 3)]
    s["crossroads"] = [rounded([(-1, 0.9), (-0.3, 0.9), (-0.3, 0.45), (-0.95, 0.45), (-0.95, -0.95), (-0.3, -0.95),
                                (-0.3, -0.45)]),
                       rounded([(1, -0.9), (0.3, -0.9), (0.3, -0.45), (0.95, -0.45), (0.95, 0.95), (0.3, 0.95),
                                (0.3, 0.45)])]
    s["teardrop"] = [rounded([(0, 0.98), (-0.95, -0.2), (-0.7, -0.95), (0.7, -0.95), (0.95, -0.2), (0.25, 0.5)], 5)]
    s["double_spiral"] = [spiral(-0.44, 0.42, 0.55, 0.12, 180, 1.45), spiral(0.44, -0.42, 0.55, 0.12, 0, 1.45)]
    s["zigzag"] = [rounded([(-1, 0.95), (0.95, 0.6), (-0.95, 0.2), (0.95, -0.2), (-0.95, -0.6), (0.95, -0.95)], 3)]
    s["keyhole"] = [rounded([(-0.3, -0.97), (-0.95, -0.97), (-0.4, 0.1), (-0.95, 0.6), (-0.6, 0.97), (0.6, 0.97),
                             (0.95, 0.6), (0.4, 0.1), (0.95, -0.97), (0.3, -0.97)], 4)]
    s["lanes"] = [rounded([(-1, 0.95), (0.95, 0.95), (0.95, 0.5), (-0.4, 0.5)]),
                  rounded([(1, -0.95), (-0.95, -0.95), (-0.95, -0.5), (0.4, -0.5)])]
    s["omega"] = [rounded([(-1, -0.95), (-0.4, -0.95), (-0.9, -0.2), (-0.9, 0.7), (-0.5, 0.97), (0.5, 0.97),
                           (0.9, 0.7), (0.9, -0.2), (0.4, -0.95), (0.95, -0.95)], 4)]
    s["tower"] = [rounded([(-0.95, -0.98), (-0.95, 0.97), (0.95, 0.97), (0.95, -0.6), (-0.55, -0.6), (-0.55, 0.6),
                           (0.55, 0.6), (0.55, -0.2), (-0.15, -0.2)], 3)]
    s["ellipse_spiral"] = [spiral(0, 0, 0.97, 0.45, 270, 1.8, 1.0)]
    s["bat"] = [rounded([(-1, 0.3), (-0.6, 0.95), (-0.3, 0.5), (0, 0.95), (0.3, 0.5), (0.6, 0.95), (0.95, 0.3),
                         (0.95, -0.95), (0.3, -0.95), (0, -0.5), (-0.3, -0.95), (-0.95, -0.95), (-0.95, -0.4)], 4)]
    # Chapter 3: three tracks or long winding ones, the shooter's pocket smaller.
    s["fork"] = [rounded([(-0.95, 0.98), (-0.95, -0.95), (-0.55, -0.95), (-0.55, 0.55)]),
                 rounded([(0.95, 0.98), (0.95, -0.95), (0.55, -0.95), (0.55, 0.55)])]
    s["maze"] = [rounded([(-1, 0.97), (0.97, 0.97), (0.97, 0.55), (-0.6, 0.55), (-0.6, 0.15), (0.97, 0.15),
                          (0.97, -0.97), (-0.97, -0.97), (-0.97, -0.3), (0.3, -0.3)], 3)]
    s["spiral_out"] = [list(reversed(spiral(0, 0, 0.97, 0.5, 100, 1.5)))]
    s["rings"] = [arc(0, 0, 0.96, 0.96, 250, -70), arc(0, 0, 0.6, 0.6, 70, 390)]
    s["castle"] = [rounded([(-1, -0.95)] + [(-0.95 + 0.38 * k + d, 0.95 if k % 2 == 0 else 0.55)
                                            for k in range(6) for d in (0, 0.3)][:-1] +
                           [(0.95, -0.95), (0.3, -0.95)], 2)]
    s["pretzel"] = [rounded([(-0.95, 0.98), (-0.95, -0.1), (-0.35, -0.1), (-0.35, 0.55), (0.35, 0.55), (0.35, -0.1),
                             (0.95, -0.1), (0.95, -0.97), (-0.6, -0.97)], 4)]
    s["diamond"] = [rounded([(0, 0.98), (-0.95, 0), (0, -0.95), (0.95, 0), (0.2, 0.75)], 5)]
    s["twin_spiral"] = [spiral(0, 0, 0.97, 0.45, 90, 0.8), spiral(0, 0, 0.97, 0.45, 270, 0.8)]
    s["lightning"] = [rounded([(-0.6, 0.98), (0.95, 0.98), (-0.1, 0.2), (0.95, 0.2), (-0.95, -0.95), (0.5, -0.95)], 3)]
    s["clover"] = [wavy_ring(0, 0, 0.78, 0.18, 4, 200, -310)]
    s["ladder"] = [rounded([(-0.95, 0.98), (-0.95, -0.95), (-0.65, -0.95), (-0.65, 0.95), (-0.35, 0.95),
                            (-0.35, 0.0)], 3),
                   rounded([(0.95, -0.98), (0.95, 0.95), (0.65, 0.95), (0.65, -0.95), (0.35, -0.95),
                            (0.35, 0.0)], 3)]
    s["anchor"] = [rounded([(0, 0.98), (0, 0.6), (-0.95, 0.2), (-0.95, -0.95), (0.95, -0.95), (0.95, 0.2),
                            (0.35, 0.45)], 4)]
    s["long_serpentine"] = [rounded([(-1, 0.97), (0.95, 0.97), (0.95, 0.5), (-0.95, 0.5), (-0.95, 0.03),
                                     (0.95, 0.03), (0.95, -0.44), (-0.95, -0.44), (-0.95, -0.95), (-0.3, -0.95)], 3)]
    s["sun"] = [wavy_ring(0, 0, 0.8, 0.15, 8, 90, 330)]
    return s


SHAPES = _shapes()

# The shape of each main level (None: the level keeps its tracks, fitted into the open part: the
# boss levels and their three lanes). A trailing "~" mirrors the shape left to right, "^" turns it
# upside down, "<" runs its tracks the other way.
PLAN = {
    1: "ring", 2: "valley", 3: None, 4: "hook", 5: "snail", 6: "serpentine3", 7: "pillar",
    8: "heart", 9: "stairs", 10: None, 11: "egg", 12: "twin_columns", 13: None, 14: "egg^", 15: "wave",
    16: "kidney", 17: "snail~", 18: "hook^", 19: "pillar~", 20: None,
    21: "twin_u", 22: "spiral2", 23: "square_spiral", 24: "flower", 25: "serpentine_cols", 26: "crossroads",
    27: "teardrop", 28: "double_spiral", 29: "zigzag", 30: None, 31: "keyhole", 32: "lanes", 33: "omega",
    34: "tower", 35: "ellipse_spiral", 36: "bat", 37: "flower~", 38: "square_spiral~", 39: "zigzag^", 40: None,
    41: "fork", 42: "maze", 43: "spiral_out", 44: "rings", 45: None, 46: "pretzel", 47: "diamond",
    48: "twin_spiral", 49: "lightning", 50: None, 51: "clover", 52: "ladder", 53: "anchor",
    54: "long_serpentine", 55: "sun", 56: "maze~", 57: "keyhole^", 58: "spiral2~", 59: "castle<", 60: None,
}


def shape_tracks(name):
    """The unit-box tracks of a plan entry."""
    base = name.rstrip("~^<")
    tracks = [list(t) for t in SHAPES[base]]
    if "~" in name:
        tracks = mirrored(tracks)
    if "^" in name:
        tracks = flipped(tracks)
    if "<" in name:
        tracks = reversed_tracks(tracks)
    return tracks


def resample(points, step):
    """Points every `step` units along a polyline, both ends included."""
    out = [points[0]]
    carry = 0.0
    for a, b in zip(points, points[1:]):
        seg = math.dist(a, b)
        pos = step - carry
        while pos <= seg:
            t = pos / seg
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            pos += step
        carry = (carry + seg) % step
    if math.dist(out[-1], points[-1]) > step * 0.3:
        out.append(points[-1])
    else:
        out[-1] = points[-1]
    return out


def cubic_nodes(frame_points):
    """Control points (3 per piece after the first) of a smooth curve through the points: each
    piece's inner points follow the neighbours' direction (Catmull-Rom, as cubic pieces)."""
    p = frame_points
    nodes = [p[0]]
    for i in range(len(p) - 1):
        a = p[i - 1] if i > 0 else p[i]
        b, c = p[i], p[i + 1]
        d = p[i + 2] if i + 2 < len(p) else c
        nodes.append((b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6))
        nodes.append((c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6))
        nodes.append(c)
    return nodes


def curve(nodes, steps=16):
    """Points along cubic pieces given by their control points."""
    out = []
    for i in range(0, len(nodes) - 3, 3):
        a, b, c, d = nodes[i:i + 4]
        for k in range(steps + (1 if i + 4 >= len(nodes) else 0)):
            t = k / steps
            u = 1 - t
            out.append((u * u * u * a[0] + 3 * u * u * t * b[0] + 3 * u * t * t * c[0] + t * t * t * d[0],
                        u * u * u * a[1] + 3 * u * u * t * b[1] + 3 * u * t * t * c[1] + t * t * t * d[1]))
    return out


def frame_tracks(name):
    """Control points, in the level frame (1080 x 1920, origin at the centre), of every track of a plan entry."""
    out = []
    for t in shape_tracks(name):
        dense = resample([unit_to_frame(q) for q in t], 4)
        out.append(cubic_nodes(resample(dense, PIECE)))
    return out


def in_sight(x, y, r):
    """Whether a circle of radius r at (x, y) is clear of the HUD's bars and inside the screen."""
    return abs(x) <= OPEN_SIDE - r and OPEN_BOTTOM + r <= y <= OPEN_TOP - r


def length(nodes):
    pts = curve(nodes)
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def best_spot(tracks, avoid=()):
    """The open place farthest from every track (and from `avoid`), nearest the centre when equal:
    where the shooter stands."""
    pts = [q for t in tracks for q in curve(t, 8)]
    best = None
    for gx in range(-400, 401, 20):
        for gy in range(BOX_BOTTOM + 80, BOX_TOP - 79, 20):
            c = min(math.dist((gx, gy), q) for q in pts)
            for a in avoid:
                c = min(c, math.dist((gx, gy), a) - 60)
            key = (min(round(c / 20), 9), -abs(gx) - abs(gy + 5))
            if best is None or key > best[0]:
                best = (key, (gx, gy), c)
    return best[1], best[2]


def crowding(tracks):
    """The least distance between two parts of the tracks that are not neighbours along a track:
    below two ball widths balls of two runs would touch."""
    pts = []
    for ti, t in enumerate(tracks):
        pts += [(ti, i, q) for i, q in enumerate(resample(curve(t, 16), 20))]
    least = 1e9
    for i in range(0, len(pts)):
        ti, ii, qi = pts[i]
        for j in range(i + 1, len(pts)):
            tj, ij, qj = pts[j]
            if ti == tj and abs(ii - ij) * 20 < 400:
                continue
            d = math.dist(qi, qj)
            if d < least:
                least = d
    return least


def write_ppm(path, levels):
    """A contact sheet: each level's tracks (grey), holes (red), bars (blue) and shooter (green),
    ten levels a row, each level drawn at a tenth of its size."""
    cell_w, cell_h, per_row = 108, 192, 10
    rows = (len(levels) + per_row - 1) // per_row
    w, h = cell_w * per_row, cell_h * rows
    img = bytearray([255] * (w * h * 3))

    def dot(px, py, col, r=1):
        for dx in range(-r, r + 1):
            for dy in range(-r, r + 1):
                x, y = px + dx, py + dy
                if 0 <= x < w and 0 <= y < h:
                    img[(y * w + x) * 3:(y * w + x) * 3 + 3] = bytes(col)

    for k, (number, level) in enumerate(levels):
        ox, oy = (k % per_row) * cell_w, (k // per_row) * cell_h

        def to(x, y):
            return ox + int((x + 540) / 10), oy + int((960 - y) / 10)

        for x in range(-540, 540, 5):
            for y in list(range(OPEN_TOP, 960, 10)) + list(range(-960, OPEN_BOTTOM, 10)):
                dot(*to(x, y), (200, 210, 240), 0)
        for p in level["pathInfos"]:
            nodes = [(n["x"] / STORED, n["y"] / STORED) for g in p["nodeGroups"] for n in g["nodeInfos"]]
            for q in curve(nodes, 24):
                dot(*to(*q), (90, 90, 90), 0)
            dot(*to(*nodes[0]), (230, 160, 0), 2)
            dot(*to(*nodes[-1]), (220, 0, 0), 2)
        for t in level.get("towerInfos", []):
            dot(*to(t["x"] / STORED, t["y"] / STORED), (0, 160, 0), 3)
        for d in range(10):
            dot(ox + d, oy, (0, 0, 0), 0)
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (w, h))
        f.write(bytes(img))


def main():
    import json
    import os
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--show", action="store_true")
    ap.add_argument("--sheet", metavar="PATH")
    a = ap.parse_args()
    if a.show:
        for name in SHAPES:
            tracks = frame_tracks(name)
            used = [n for n, s in PLAN.items() if s and s.rstrip("~^<") == name]
            spot, room = best_spot(tracks)
            print(f"{name:16s} tracks {len(tracks)} length {'+'.join('%.0f' % length(t) for t in tracks):>16s} "
                  f"crowding {crowding(tracks):4.0f} shooter {spot} room {room:.0f} levels {used}")
        print(f"{len(SHAPES)} shapes")
    if a.sheet:
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "levels", "Theme")
        levels = []
        for n in range(1, 61):
            with open(os.path.join(root, str((n - 1) // 20 + 1), f"{(n - 1) % 20 + 1}.json")) as f:
                levels.append((n, json.load(f)))
        write_ppm(a.sheet, levels)


if __name__ == "__main__":
    main()
