#!/usr/bin/env python3
"""Builds and tunes the 60 main levels (data/levels/Theme/1..3/1..20.json).

    tools/tune_levels.py fit                  fit every track into the design frame and make
                                              chapter 3 from chapter 2's shapes, mirrored
    tools/tune_levels.py visible              move every track whose start or end hole, or whose
                                              shooter, lies under the level's top or bottom bar
                                              into the part of the frame the bars leave open
    tools/tune_levels.py idle                 slow every level whose untouched chain runs out in
                                              less than 45 s (level 1: 92 s)
    tools/tune_levels.py tune [--rounds N] [--seeds S] [--levels 1-60]
                                              play the levels with tools/level_curve.py's bot at a
                                              person's pace and move each level's chain speed (then
                                              its danger crawl, then its ball count) toward the
                                              target curve; rewrites the files

The target curve: levels 1-5 won nearly always, then a slow fall to about half the runs by
level 60; a boss level (every 10th) sits a little below its neighbours. A level should last
40 s to 4 min: too short a won level gets more balls, too long a level fewer.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_curve  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LEVELS = os.path.join(ROOT, "data", "levels", "Theme")
STORED = 50                        # positions are stored times 50
HALF_W, HALF_H = 540 - 30, 960 - 30  # the design frame, less a margin
SPEED_MIN, SPEED_SOFT, SPEED_MAX = -88, -80, 60
NEAR_MIN = -60
UNTOUCHED_FIRST, UNTOUCHED_MIN = 4600, 2350  # logic frames of an untouched level (with a margin)


def path_of(number):
    return os.path.join(LEVELS, str((number - 1) // 20 + 1), f"{(number - 1) % 20 + 1}.json")


def load(number):
    with open(path_of(number), encoding="utf-8") as f:
        return json.load(f)


def save(number, level):
    os.makedirs(os.path.dirname(path_of(number)), exist_ok=True)
    with open(path_of(number), "w", encoding="utf-8") as f:
        f.write(json.dumps(level, separators=(",", ":"), ensure_ascii=False))


def target(number):
    t = 0.97 if number <= 5 else 0.93 - 0.43 * (number - 6) / 54
    return t - 0.12 if number % 10 == 0 else t


def points(level):
    for p in level["pathInfos"]:
        for g in p["nodeGroups"]:
            yield from g["nodeInfos"]


def fit(level):
    """Scales the tracks about the shooter until every control point lies inside the frame (a
    cubic piece never leaves its control points' hull). Returns the scale used."""
    tower = level["towerInfos"][0] if level["towerInfos"] else {"x": 0, "y": 0}
    tx, ty = tower["x"] / STORED, tower["y"] / STORED
    s = 1.0
    for n in points(level):
        x, y = n["x"] / STORED, n["y"] / STORED
        for v, c, half in ((x, tx, HALF_W), (y, ty, HALF_H)):
            if abs(v) > half:
                limit = (half if v > c else -half) - c
                s = min(s, limit / (v - c))
    if s < 1:
        for n in points(level):
            n["x"] = round((tx + s * (n["x"] / STORED - tx)) * STORED)
            n["y"] = round((ty + s * (n["y"] / STORED - ty)) * STORED)
    return s


def mirror(level):
    for n in points(level):
        n["x"] = -n["x"]
    for t in level["towerInfos"]:
        t["x"] = -t["x"]


# The levels of the two-serpentine shape: one track in each half, the shooter between them.
SERPENTINE_LEVELS = [7, 12, 17, 27, 32, 37, 47, 52, 57]


def node(x, y):
    return {"x": round(x * STORED), "y": round(y * STORED), "layer": 0, "type": 0, "cd": 0,
            "times": 0, "param1": 0, "param2": 0, "param3": 0, "param4": 0, "extraParams": []}


# The part of the design frame that the level's top bar (300 high) and bottom bar (260 high) leave
# open, less the radius of a hole: holes and shooters stay inside it.
VISIBLE_TOP, VISIBLE_BOTTOM = 960 - 300 - 40, -960 + 260 + 40
SERPENTINE_TOP, SERPENTINE_GAP = VISIBLE_TOP, 160


def serpentine(rows=4, top=SERPENTINE_TOP, gap=SERPENTINE_GAP, half=390, end_x=-200):
    """Control points of a track that runs in rows from the top-left, right and left again,
    turning in half circles (cubic pieces: 3 points each after the first)."""
    r = gap / 2
    pts = [(-HALF_W, top)]

    def line(a, b):
        pts.extend([(a[0] + (b[0] - a[0]) * k / 3, a[1] + (b[1] - a[1]) * k / 3) for k in (1, 2, 3)])

    y, x = top, -HALF_W
    for row in range(rows):
        right = row % 2 == 0
        to = half if right else -half
        if row == rows - 1:
            to = -end_x if right else end_x
        line((x, y), (to, y))
        x = to
        if row < rows - 1:
            b = 4 / 3 * r * (1 if right else -1)
            pts.extend([(x + b, y), (x + b, y - gap), (x, y - gap)])
            y -= gap
    return pts


def set_serpentines(level):
    first = serpentine()
    # The second track is the first turned half a turn about the shooter, which sits halfway
    # between the open part's top and bottom.
    cy = (VISIBLE_TOP + VISIBLE_BOTTOM) / 2
    tracks = [first, [(-x, 2 * cy - y) for x, y in first]]
    for p, pts in zip(level["pathInfos"], tracks):
        p["nodeGroups"] = [{"nodeInfos": [node(x, y) for x, y in pts]}]
    level["towerInfos"][0]["x"] = 0
    level["towerInfos"][0]["y"] = round(cy * STORED)


def hidden(level):
    """Whether a hole (a track's first or last point) or a shooter lies under a bar."""
    spots = []
    for p in level["pathInfos"]:
        nodes = [n for g in p["nodeGroups"] for n in g["nodeInfos"]]
        if nodes:
            spots += [nodes[0], nodes[-1]]
    spots += level.get("towerInfos", [])
    return any(not VISIBLE_BOTTOM <= s["y"] / STORED <= VISIBLE_TOP for s in spots)


def squeeze(level):
    """Moves the tracks and shooters up or down and squeezes them in height (one straight map,
    so the pieces stay smooth) until every point lies in the open part of the frame."""
    ys = [n["y"] / STORED for n in points(level)] + [t["y"] / STORED for t in level.get("towerInfos", [])]
    lo, hi = min(ys), max(ys)
    new_lo, new_hi = max(lo, VISIBLE_BOTTOM), min(hi, VISIBLE_TOP)
    if hi - lo > new_hi - new_lo:
        scale = (new_hi - new_lo) / (hi - lo)
    else:
        scale = 1.0
    shift = new_lo - lo * scale if lo < VISIBLE_BOTTOM or hi * scale > VISIBLE_TOP else 0
    if lo * scale + shift < VISIBLE_BOTTOM:
        shift = VISIBLE_BOTTOM - lo * scale
    for n in list(points(level)) + level.get("towerInfos", []):
        n["y"] = round((n["y"] / STORED * scale + shift) * STORED)
    return scale


def cmd_visible(_):
    for number in range(1, 61):
        level = load(number)
        if number in SERPENTINE_LEVELS:
            set_serpentines(level)
            save(number, level)
            print(f"level {number}: serpentines laid in the open part")
        elif hidden(level):
            scale = squeeze(level)
            save(number, level)
            print(f"level {number}: tracks squeezed to {scale:.3f} of their height")
    return 0


def cmd_fit(_):
    for number in SERPENTINE_LEVELS:
        if number <= 40:
            level = load(number)
            set_serpentines(level)
            save(number, level)
    for number in range(1, 41):
        level = load(number)
        s = fit(level)
        save(number, level)
        if s < 1:
            print(f"level {number}: tracks scaled by {s:.3f}")
    for index in range(1, 21):
        level = load(20 + index)
        if 40 + index not in SERPENTINE_LEVELS:
            mirror(level)
        level["levelIndex"] = index - 1
        level["mapStyle"] = 6 + (index - 1) % 3
        level["ballSpeed"] = min(SPEED_MAX, level["ballSpeed"] + 3)
        save(40 + index, level)
    print("chapter 3 written from chapter 2's shapes, mirrored")
    return 0


def colours(level):
    return sum(1 for b in level["pathInfos"][0]["ballInfos"] if 0 <= b["style"] < 100)


def ease(level, step):
    """Makes a level easier (step > 0) or harder (step < 0): first the chain speed down to a
    crawl, then one colour fewer (at least 3), then the danger crawl; the way back first gives the
    colour back. Returns False at the limit."""
    if step > 0:
        if level["ballSpeed"] > SPEED_SOFT:
            level["ballSpeed"] = max(SPEED_SOFT, level["ballSpeed"] - step)
            return True
        if colours(level) > 3:
            for p in level["pathInfos"]:
                gone = p["ballInfos"].pop()
                for b in p["ballInfos"]:
                    b["count"] += gone["count"] // len(p["ballInfos"])
            level["ballSpeed"] = min(SPEED_MAX, level["ballSpeed"] + 8)
            return True
        if level["ballSpeed"] > SPEED_MIN:
            level["ballSpeed"] = max(SPEED_MIN, level["ballSpeed"] - step)
            return True
        if level["nearSpeed"] > NEAR_MIN:
            level["nearSpeed"] = max(NEAR_MIN, level["nearSpeed"] - 2 * step)
            return True
        return False
    if level["ballSpeed"] < SPEED_MAX:
        level["ballSpeed"] = min(SPEED_MAX, level["ballSpeed"] - step)
        return True
    return False


def add_colour(level):
    for p in level["pathInfos"]:
        have = {b["style"] for b in p["ballInfos"]}
        free = [c for c in (3, 2, 4, 1, 5, 0) if c not in have]
        if not free or len(have) >= 6:
            return False
        per = max(4, sum(b["count"] for b in p["ballInfos"]) // (len(have) + 1))
        for b in p["ballInfos"]:
            b["count"] = per
        p["ballInfos"].append({"style": free[0], "count": per})
    return True


def resize(level, delta):
    for p in level["pathInfos"]:
        for b in p["ballInfos"]:
            b["count"] = max(4, b["count"] + delta)


def untouched(game, number):
    """Logic frames until a level with no shot fired is lost."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    p = subprocess.run([game, "--headless", "--level", str(number)], capture_output=True, text=True,
                       env=env, cwd=ROOT)
    lines = [ln for ln in p.stdout.splitlines() if ln.startswith("{")]
    return json.loads(lines[-1]).get("frames", 0) if lines else 0


def cmd_tune(a):
    levels = level_curve.parse_levels(a.levels)
    for rnd in range(1, a.rounds + 1):
        runs = measure(levels, a)
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            idle = dict(zip(levels, pool.map(lambda n: untouched(a.game, n), levels)))
        changed = 0
        for number in levels:
            rs = runs[number]
            rate = sum(r.get("result") == "win" for r in rs) / len(rs)
            mean = sum(r.get("frames", 0) for r in rs) * level_curve.FRAME / len(rs)
            err = rate - target(number)
            level = load(number)
            before = json.dumps(level)
            # Untouched, a level leaves time to play: level 1 90 s, every other level 45 s.
            short = idle[number] < (UNTOUCHED_FIRST if number == 1 else UNTOUCHED_MIN)
            if short:
                level["ballSpeed"] = max(SPEED_MIN, level["ballSpeed"] - 3)
                # Too easy and no faster chain allowed: one colour more instead.
                if err > a.band:
                    add_colour(level)
            elif abs(err) > a.band:
                step = max(1, min(15, round(abs(err) * 30)))
                ease(level, step if err < 0 else -step)
            if mean < 45 and rate >= target(number) - a.band:
                resize(level, 2)
            elif mean > 200:
                resize(level, -2)
            if json.dumps(level) != before:
                save(number, level)
                changed += 1
            print(f"round {rnd} level {number}: win {rate:.0%} (target {target(number):.0%}) "
                  f"time {mean:.0f}s idle {idle[number]} speed {level['ballSpeed']} near {level['nearSpeed']}")
        print(f"round {rnd}: {changed} levels changed")
        if not changed:
            break
    return 0


def measure(levels, a):
    runs = {n: [] for n in levels}
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futs = [pool.submit(level_curve.play, a.game, n, s, a.pace, a.noise)
                for n in levels for s in range(1, a.seeds + 1)]
        for f in concurrent.futures.as_completed(futs):
            n, _, summary = f.result()
            runs[n].append(summary)
    return runs


def cmd_idle(a):
    """Slows every level whose untouched chain would reach its end too soon."""
    for number in level_curve.parse_levels(a.levels):
        need = UNTOUCHED_FIRST if number == 1 else UNTOUCHED_MIN
        level = load(number)
        while untouched(a.game, number) < need and level["ballSpeed"] > SPEED_MIN:
            level["ballSpeed"] -= 2
            save(number, level)
        print(f"level {number}: untouched {untouched(a.game, number)} speed {level['ballSpeed']}")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    sub = ap.add_subparsers(dest="cmd", required=True)
    sub.add_parser("fit")
    sub.add_parser("visible")
    i = sub.add_parser("idle")
    i.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game"))
    i.add_argument("--levels", default="1-60")
    t = sub.add_parser("tune")
    t.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game"))
    t.add_argument("--levels", default="1-60")
    t.add_argument("--rounds", type=int, default=4)
    t.add_argument("--seeds", type=int, default=20)
    t.add_argument("--pace", type=float, default=0.5)
    t.add_argument("--noise", type=float, default=3.0)
    t.add_argument("--band", type=float, default=0.1)
    t.add_argument("--jobs", type=int, default=max(1, min(6, os.cpu_count() or 1)))
    a = ap.parse_args()
    return {"fit": cmd_fit, "visible": cmd_visible, "idle": cmd_idle, "tune": cmd_tune}[a.cmd](a)


if __name__ == "__main__":
    sys.exit(main())
