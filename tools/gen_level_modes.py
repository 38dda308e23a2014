#!/usr/bin/env python3
"""Writes the level files that are made from the 60 main levels:

- the difficulty variants of every main level: data/levels/AB/<chapter>_<level>.json (easy, for
  a player the difficulty control eases), data/levels/C/<chapter>_<level>.json (hard, for a
  skilled player) and data/levels/C_1/<chapter>_<level>.json (harder still), each the chapter
  file with a slower or faster chain and crawl near the end hole;
- the event ladders data/levels/Event_<n>.json named by EventConfig (levelCount levels each),
  main-level shapes mirrored left to right, a little slower than the main levels they come from;
- the four ranking-event modes: a map list (<Mode>_Map.json) and tiers of ball sets
  (<Mode>_<n>.json), each set as many tracks as the maps, the chain faster and the colours more
  numerous tier by tier.

    tools/gen_level_modes.py          rewrite them all from data/levels/Theme
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LEVELS = os.path.join(ROOT, "data", "levels")
SPEED_MAX, NEAR_MAX = 60, 100
SPEED_MIN, NEAR_MIN = -95, -95  # the level loader takes down to -99 and -100
COLOURS = [1, 2, 3, 4, 5, 6]  # the ordinary ball colours
RANKING_SPEED_MIN = -30
# A ranking level never ends in a win: it runs until the chain reaches the end. Its ball sets
# speed up tier by tier past the main levels' top pace, so that the last tiers (which the level
# keeps drawing from) outrun any player and every run ends.
RANKING_SPEED_MAX, RANKING_SPEED_STEP = 150, 36
# The draws set the chain's pace but not its crawl near the end hole, which stays the map's: a map
# never crawls there slower than its plain pace.
RANKING_NEAR_MIN = 0

# Difficulty variants: (folder, chain speed added, danger crawl added).
VARIANTS = [("AB", -10, -10), ("C", 12, 10), ("C_1", 24, 20)]

# Ranking modes: map file, ball-set prefix, set numbers, main levels whose shapes are the maps.
MODES = [
    ("MinerChallenge_Map", "MinerChallenge_", range(1, 6), [3, 8, 13]),
    ("Circus_Map", "Circus_", range(0, 6), [7, 16, 27]),
    ("MoleMap", "Mole_", range(0, 6), [9, 19, 29]),
    ("0Xmas_Map", "0Xmas_", range(1, 6), [11, 22, 31]),
]


def main_path(number):
    return os.path.join(LEVELS, "Theme", str((number - 1) // 20 + 1), f"{(number - 1) % 20 + 1}.json")


def load(number):
    with open(main_path(number)) as f:
        return json.load(f)


def write(rel, obj):
    path = os.path.join(LEVELS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def faster(level, speed, near):
    out = copy.deepcopy(level)
    out["ballSpeed"] = max(SPEED_MIN, min(SPEED_MAX, out.get("ballSpeed", 0) + speed))
    out["nearSpeed"] = max(NEAR_MIN, min(NEAR_MAX, out.get("nearSpeed", 0) + near))
    return out


def mirrored(level):
    out = copy.deepcopy(level)
    for p in out.get("pathInfos", []):
        for g in p.get("nodeGroups", []):
            for n in g.get("nodeInfos", []):
                n["x"] = -n["x"]
        t = p.get("enterTargetInfo")
        if t:
            t["x"] = -t["x"]
    for t in out.get("towerInfos", []):
        t["x"] = -t["x"]
    for a in out.get("adornmentInfos", []):
        a["x"] = -a["x"]
    return out


def clear_all(level):
    # Modes other than the chapters play plain clear-all levels (their own targets come with them).
    # A chapter level's waves and move limit belong to its goal, so they go with it.
    level["levelTargetInfos"] = [{"type": 0, "subType": 0, "value": 0}]
    level["bossInfos"] = []
    level["stepCount"], level["stepLimit"] = 0, True
    for p in level.get("pathInfos", []):
        p["ballInfoList"] = []
    return level


def event_ladders():
    with open(os.path.join(ROOT, "data", "Configs", "EventConfig.json")) as f:
        rows = json.load(f)
    for k, row in enumerate(rows):
        levels = []
        for i in range(row["levelCount"]):
            # Ladders take every other main level from their own decade on; from the fifth ladder
            # on they take the even-numbered ones, so that a ladder running past the 60th level
            # does not repeat the first ladder's levels (nor the hardest odd ones of the last
            # decade, which the bot does not win as clear-all levels).
            number = (10 * k + 2 * i + k // 4) % 60 + 1
            lv = clear_all(mirrored(faster(load(number), -6 + 2 * i, 0)))
            lv["levelIndex"] = i
            levels.append(lv)
        write(row["levelConfig"] + ".json", {"levelInfos": levels})


def ball_set(map_level, tier, variant):
    lv = copy.deepcopy(map_level)
    # A ranking level runs until its chain reaches the end: the chain never crawls slower than
    # this, whatever the pace of the main level whose shape the map is.
    lv["ballSpeed"] = min(RANKING_SPEED_MAX,
                          max(RANKING_SPEED_MIN, map_level.get("ballSpeed", 0)) + RANKING_SPEED_STEP * tier)
    colours = COLOURS[: min(len(COLOURS), 3 + (tier + 1) // 2)]
    for p in lv["pathInfos"]:
        total = sum(b.get("count", 0) for b in p.get("ballInfos", [])) or 45
        total += 6 * tier + 3 * variant
        per = max(1, total // len(colours))
        p["ballInfos"] = [{"style": c, "count": per} for c in colours]
        p["seriesInfos"] = [{"style": colours[(tier + variant) % len(colours)], "count": 1 + variant}]
        p["ballInfoList"] = []
    return lv


def ranking_modes():
    for map_file, prefix, sets, shapes in MODES:
        maps = []
        for i, number in enumerate(shapes):
            lv = clear_all(mirrored(load(number)) if i % 2 else load(number))
            lv["levelIndex"] = i
            lv["ballSpeed"] = max(RANKING_SPEED_MIN, lv.get("ballSpeed", 0))
            lv["nearSpeed"] = max(RANKING_NEAR_MIN, lv.get("nearSpeed", 0))
            maps.append(lv)
        write(map_file + ".json", {"levelInfos": maps})
        # Every set is made on the first map's tracks: one set fits every map of the mode only
        # when they have as many tracks, so the maps of a mode share their track count.
        tracks = {len(m["pathInfos"]) for m in maps}
        assert len(tracks) == 1, f"{map_file}: maps with different track counts {tracks}"
        for tier, n in enumerate(sets):
            write(f"{prefix}{n}.json", {"levelInfos": [ball_set(maps[0], tier, v) for v in range(3)]})


def variants():
    for number in range(1, 61):
        level = load(number)
        key = f"{(number - 1) // 20 + 1}_{(number - 1) % 20 + 1}"
        for folder, speed, near in VARIANTS:
            write(f"{folder}/{key}.json", faster(level, speed, near))


if __name__ == "__main__":
    variants()
    event_ladders()
    ranking_modes()
