#!/usr/bin/env python3
"""Builds and tunes the 60 main levels (data/levels/Theme/1..3/1..20.json).

    tools/tune_levels.py shapes [--levels 1-60]
                                              lay every level's track shape (tools/track_shapes.py)
                                              in the part of the screen the HUD leaves open, the
                                              shooter in its pocket; the boss levels keep their
                                              lanes, fitted into that part
    tools/tune_levels.py search --levels 10,20 [--speeds=-90:-60:5]
                                              play the levels at each chain speed of the range and
                                              keep the one nearest the target curve
    tools/tune_levels.py idle                 slow every level whose untouched chain runs out in
                                              less than 45 s (level 1: 92 s)
    tools/tune_levels.py tune [--rounds N] [--seeds S] [--levels 1-60]
                                              play the levels with tools/level_curve.py's bot at a
                                              person's pace and move each level's chain speed (then
                                              its danger crawl, then its ball count) toward the
                                              target curve; rewrites the files

The target curve, for a person's pace (a shot a second, 4 degrees of aim error): levels 1-5 won
nearly always, then a slow fall to about half the runs by level 60; a boss level (every 10th)
sits a step below its neighbours and a breather (reward, survival, collect) a step above. A level
should last 45 s to 150 s: too short a won level gets more balls, too long a level fewer.
After tuning, run tools/level_variety.py (the waves follow the ball counts),
tools/gen_level_modes.py, and tools/level_curve.py --labels --write docs/level-curve.md.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_curve  # noqa: E402
import track_shapes  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LEVELS = os.path.join(ROOT, "data", "levels", "Theme")
STORED = 50                        # positions are stored times 50
HALF_W, HALF_H = 540 - 30, 960 - 30  # the level frame (1080 x 1920 about its centre), less a margin
SPEED_MIN, SPEED_SOFT, SPEED_MAX = -92, -80, 60
NEAR_MIN = -60
UNTOUCHED_FIRST, UNTOUCHED_MIN = 4600, 2350  # logic frames of an untouched level (with a margin)
BALLS_PER_LENGTH = 1.0  # a track's first chain holds about as many balls as fit along it
# Levels whose fast push-in at the start was shortened after measuring: on their short tracks the
# usual push-in left too little track between the chain and its end hole for a person's pace.
PUSH_IN = {21: 2, 28: 2}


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
    """The win rate a level aims at for a person (a shot a second): the first five nearly always
    won, then a slow fall to about half the runs by the last; a boss level a step below its
    neighbours, a breather (reward, survival, collect) a step above."""
    t = 0.97 if number <= 5 else 0.90 - 0.40 * (number - 6) / 53
    if number % 10 == 0:
        return t - 0.12
    return min(0.95, t + 0.08) if level_curve.is_breather(number) else t


def points(level):
    for p in level["pathInfos"]:
        for g in p["nodeGroups"]:
            yield from g["nodeInfos"]


def lay_shape(level, name, number=None):
    """Gives a level the tracks of a shape (as many tracks as the shape has, each a copy of the
    level's first track's balls and covers when the level had fewer) and puts the shooter in the
    shape's open pocket. Ball counts follow each track's length."""
    tracks = track_shapes.frame_tracks(name)
    old = level["pathInfos"]
    paths = []
    for i, nodes in enumerate(tracks):
        p = json.loads(json.dumps(old[i] if i < len(old) else old[0]))
        p["nodeGroups"] = [{"nodeInfos": [node(x, y) for x, y in nodes]}]
        length = track_shapes.length(nodes)
        per = max(4, round(length / 82 * BALLS_PER_LENGTH / max(1, colours_of(p))))
        # The fast push-in at the start brings the chain a fifth of the way in (the default, ten
        # balls, would run a short track's chain into its end hole).
        p["accelerateCount"] = PUSH_IN.get(number, max(3, min(10, round(0.2 * length / 82))))
        # So does the first push-in, which a short track's chain would otherwise fill.
        p["startCount"] = max(2, min(8, round(0.1 * length / 82)))
        for b in p["ballInfos"]:
            if 0 <= b["style"] < 100:
                b["count"] = per
        paths.append(p)
    level["pathInfos"] = paths
    spot, _ = track_shapes.best_spot(tracks)
    tower = level["towerInfos"][0] if level.get("towerInfos") else {"param1": 0, "param2": 0}
    level["towerInfos"] = [dict(tower, x=round(spot[0] * STORED), y=round(spot[1] * STORED))]


def colours_of(path):
    return sum(1 for b in path["ballInfos"] if 0 <= b["style"] < 100)


def fit_in_sight(level):
    """Moves and squeezes a level's tracks, shooters and bosses (one straight map in x and one in
    y, so the pieces stay smooth) until every track lies in the part of the screen the HUD leaves
    open, holes included. Returns the two scales."""
    pts = [q for p in level["pathInfos"]
           for q in track_shapes.curve([(n["x"] / STORED, n["y"] / STORED)
                                        for g in p["nodeGroups"] for n in g["nodeInfos"]], 24)]
    xs, ys = [q[0] for q in pts], [q[1] for q in pts]
    box = (-track_shapes.BOX_X, track_shapes.BOX_X), (track_shapes.BOX_BOTTOM, track_shapes.BOX_TOP)
    maps = []
    for (lo, hi), (blo, bhi) in zip(((min(xs), max(xs)), (min(ys), max(ys))), box):
        scale = min(1.0, (bhi - blo) / (hi - lo)) if hi > lo else 1.0
        shift = 0.0
        if lo * scale + shift < blo:
            shift = blo - lo * scale
        if hi * scale + shift > bhi:
            shift = bhi - hi * scale
        maps.append((scale, shift))
    movable = [n for p in level["pathInfos"] for g in p["nodeGroups"] for n in g["nodeInfos"]]
    movable += level.get("towerInfos", []) + level.get("bossInfos", [])
    for n in movable:
        n["x"] = round((n["x"] / STORED * maps[0][0] + maps[0][1]) * STORED)
        n["y"] = round((n["y"] / STORED * maps[1][0] + maps[1][1]) * STORED)
    return maps[0][0], maps[1][0]


def node(x, y):
    return {"x": round(x * STORED), "y": round(y * STORED), "layer": 0, "type": 0, "cd": 0,
            "times": 0, "param1": 0, "param2": 0, "param3": 0, "param4": 0, "extraParams": []}


def cmd_shapes(a):
    for number in level_curve.parse_levels(a.levels):
        level = load(number)
        name = track_shapes.PLAN.get(number)
        if name:
            lay_shape(level, name, number)
            print(f"level {number}: {name}")
        else:
            sx, sy = fit_in_sight(level)
            print(f"level {number}: own tracks, scaled {sx:.3f} x {sy:.3f}")
        save(number, level)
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
    with tempfile.TemporaryDirectory(prefix="tune-levels-") as user:  # a fresh save: see level_curve.play
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", GAME_USER_DIR=user)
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
            rate = level_curve.rate(rs)
            mean = level_curve.mean_time(rs)
            err = rate - target(number)
            level = load(number)
            before = json.dumps(level)
            # Untouched, a level leaves time to play: level 1 90 s, every other level 45 s.
            short = idle[number] < (UNTOUCHED_FIRST if number == 1 else UNTOUCHED_MIN)
            if short:
                # The chain's untouched run lasts about as long as its speed is slow.
                need = UNTOUCHED_FIRST if number == 1 else UNTOUCHED_MIN
                factor = (1 + level["ballSpeed"] / 100) * max(1, idle[number]) / need * 0.95
                level["ballSpeed"] = max(SPEED_MIN, min(level["ballSpeed"] - 2, round((factor - 1) * 100)))
                # Too easy and no faster chain allowed: one colour more instead.
                if err > a.band:
                    add_colour(level)
            elif abs(err) > a.band:
                step = max(1, min(15, round(abs(err) * 30)))
                ease(level, step if err < 0 else -step)
            if mean < 50 and rate >= target(number) - a.band:
                resize(level, 2)
            elif mean > 140:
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


def cmd_search(a):
    """Plays every listed level at each chain speed of a range and keeps, per level, the speed
    whose win rate lies nearest the level's target (the slower one of equals); for levels where
    a small change of speed swings the result, as the boss levels."""
    levels = level_curve.parse_levels(a.levels)
    lo, hi, step = (int(v) for v in a.speeds.split(":"))
    found = {n: [] for n in levels}
    for speed in range(lo, hi + 1, step):
        for n in levels:
            level = load(n)
            level["ballSpeed"] = speed
            save(n, level)
        runs = measure(levels, a)
        for n in levels:
            found[n].append((speed, level_curve.rate(runs[n]), level_curve.mean_time(runs[n])))
            print(f"level {n} speed {speed}: win {found[n][-1][1]:.0%} time {found[n][-1][2]:.0f}s", flush=True)
    for n in levels:
        ok = [f for f in found[n] if 45 <= f[2] <= 150] or found[n]
        speed, rate, _ = min(ok, key=lambda f: (abs(f[1] - target(n)), f[0]))
        level = load(n)
        level["ballSpeed"] = speed
        save(n, level)
        print(f"level {n}: speed {speed}, win {rate:.0%} (target {target(n):.0%})")
    return 0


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
    sh = sub.add_parser("shapes")
    sh.add_argument("--levels", default="1-60")
    i = sub.add_parser("idle")
    i.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game"))
    i.add_argument("--levels", default="1-60")
    t = sub.add_parser("tune")
    t.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game"))
    t.add_argument("--levels", default="1-60")
    t.add_argument("--rounds", type=int, default=4)
    t.add_argument("--seeds", type=int, default=20)
    t.add_argument("--pace", type=float, default=1.0)
    t.add_argument("--noise", type=float, default=4.0)
    t.add_argument("--band", type=float, default=0.1)
    t.add_argument("--jobs", type=int, default=max(1, min(4, os.cpu_count() or 1)))
    f = sub.add_parser("search")
    f.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game"))
    f.add_argument("--levels", required=True)
    f.add_argument("--speeds", default="-90:-60:5", help="LOW:HIGH:STEP")
    f.add_argument("--seeds", type=int, default=10)
    f.add_argument("--pace", type=float, default=1.0)
    f.add_argument("--noise", type=float, default=4.0)
    f.add_argument("--jobs", type=int, default=max(1, min(4, os.cpu_count() or 1)))
    a = ap.parse_args()
    return {"shapes": cmd_shapes, "idle": cmd_idle, "tune": cmd_tune, "search": cmd_search}[a.cmd](a)


if __name__ == "__main__":
    sys.exit(main())
