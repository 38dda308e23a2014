#!/usr/bin/env python3
"""Sets the chain motion of the 40 main levels (data/levels/Theme/1..2/1..20.json).

The chain speed rises steadily with the level number. The opening push is kept short so that
it never eats much of a track, and levels whose shortest track would be run through quickly get
a longer, slower danger zone instead of a slower chain. Untouched run times are estimated with
the same frame rules the track motion uses (push, its slow-down, rolling, danger crawl).

    tools/tune_levels.py          rewrite the level files and print the table
    tools/tune_levels.py --dry    only print the table
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LEVELS = os.path.join(ROOT, "data", "levels", "Theme")

BALL = 82.0
FRAME = 0.02
BASE_STEP = 14 * 0.02 * 10  # track units per frame at ballSpeed 0 (default tuning, going speed 10)
NEAR_FACTOR = 1 - 0.53       # danger-zone share of the chain speed before the level's nearSpeed
OPENING = 85                 # frames between the level's first frame and the first push move
PUSH_STEP = 20 * FRAME * 150
FIRST_LEVEL_MIN = 4700       # untouched frames of level 1
LEVEL_MIN = 2450             # untouched frames of every other level


def bezier(p, t):
    pts = list(p)
    while len(pts) > 1:
        pts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(pts, pts[1:])]
    return pts[0]


def track_length(path):
    """Total distance of a track: its node groups resampled 10 units apart."""
    groups = [g["nodeInfos"] for g in path["nodeGroups"]][:4]
    points = 0
    for gi, nodes in enumerate(groups):
        if len(nodes) <= 3:
            continue
        count_pts, have_r, r, carry = 0, False, None, 0.0
        for k in range(0, len(nodes) - 3, 3):
            c = [(n["x"] / 50.0, n["y"] / 50.0) for n in nodes[k:k + 4]]
            seg = sum(math.dist(a, b) for a, b in zip(c, c[1:]))
            steps = int(math.floor(seg)) // 10
            qs = [bezier(c, i / steps) for i in range(steps + 1)] if steps > 0 else [c[3]]
            for q in qs:
                if not have_r:
                    count_pts += 1
                else:
                    carry += math.dist(q, r)
                    while carry >= 10:
                        carry -= 10
                        count_pts += 1
                        d = math.dist(q, r)
                        w = ((r[0] - q[0]) / d, (r[1] - q[1]) / d) if d > 1e-5 else (0, 0)
                        q2 = (q[0] + w[0] * carry, q[1] + w[1] * carry)
                        r = q2
                        continue
                r, have_r = q, True
        if gi == len(groups) - 1:
            count_pts += 1
        points += count_pts
    return points * 10.0


def push_end(start_count, length):
    """Head progress and frames when the opening push hands over to the rolling chain."""
    target = start_count * BALL if start_count >= 1 else length * 0.3
    frames = math.ceil(target / PUSH_STEP)
    head = target
    factor, slow = min(20.0, 12.0), 0
    while True:
        k = min(max(slow * FRAME * 1.0, 0.0), 1.0)
        factor += (1 - factor) * k
        slow += 1
        head += factor * FRAME * 150
        frames += 1
        if factor <= 1:
            return head, frames


def untouched_frames(level, path, length):
    step = (level["ballSpeed"] / 100 + 1) * BASE_STEP
    near = step * max(NEAR_FACTOR, 0) * (level["nearSpeed"] / 100 + 1)
    danger = (path["dangerLength"] if path["dangerLength"] >= 1 else 5) * BALL
    head, frames = push_end(path["startCount"], length)
    end = length - 8.2
    if head < length - danger:
        frames += (length - danger - head) / step
        head = length - danger
    frames += (end - head) / near + 4
    return OPENING + frames


def tune(number, level):
    lengths = [track_length(p) for p in level["pathInfos"]]
    # Chain speed: 30 % of the base speed on level 1, rising evenly to 52 % on level 40.
    level["ballSpeed"] = round(-70 + 22 * (number - 1) / 39)
    # At least 6 balls: a shorter opening push ends before the quick length (820) and the chain
    # would race on in the quick state.
    start = 6 + (number - 1) // 13
    for p in level["pathInfos"]:
        p["startCount"] = start
        p["dangerLength"] = 0
    level["nearSpeed"] = round(20 + 20 * (number - 1) / 39)
    need = FIRST_LEVEL_MIN if number == 1 else LEVEL_MIN

    def worst():
        return min(untouched_frames(level, p, n) for p, n in zip(level["pathInfos"], lengths))

    # Short tracks: a longer danger zone, then a slower crawl in it.
    danger = 5
    while worst() < need and danger < 9:
        danger += 1
        for p in level["pathInfos"]:
            p["dangerLength"] = danger
    while worst() < need and level["nearSpeed"] > -60:
        level["nearSpeed"] -= 5
    return lengths, worst()


def main():
    dry = "--dry" in sys.argv
    for theme in (1, 2):
        for index in range(1, 21):
            number = (theme - 1) * 20 + index
            path = os.path.join(LEVELS, str(theme), f"{index}.json")
            with open(path, encoding="utf-8") as f:
                level = json.load(f)
            lengths, frames = tune(number, level)
            print(f"{number:2d} tracks={[int(x) for x in lengths]} ballSpeed={level['ballSpeed']} "
                  f"nearSpeed={level['nearSpeed']} start={level['pathInfos'][0]['startCount']} "
                  f"danger={level['pathInfos'][0]['dangerLength']} untouched~{frames:.0f}")
            if not dry:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(json.dumps(level, separators=(",", ":"), ensure_ascii=False))


if __name__ == "__main__":
    main()
