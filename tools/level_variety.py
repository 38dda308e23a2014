#!/usr/bin/env python3
"""Gives the 60 main levels their variety: which special balls, covers and goals each one has.

The chapters introduce one new element every few levels and then mix the ones already met: the
plan below names, per level, the covers put on random chain balls, the special balls shuffled
into the chain, and a goal other than clearing the chain (collect a colour, survive, a reward
level with few moves, several waves). Every 10th level keeps its boss.

The tool only writes the fields it owns (the goal, the step limit, the covers, the shuffled
special balls and the waves), so it can be run again after tools/tune_levels.py has moved speeds
and ball counts; run tools/gen_level_modes.py afterwards to rebuild the variants and modes.

    tools/level_variety.py            rewrite the main levels' variety from the plan
    tools/level_variety.py --show     print the plan, one line per level
"""
import argparse
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LEVELS = os.path.join(ROOT, "data", "levels", "Theme")

# Covers (extraObstacleInfos types).
VINE, VINE2, SNOW, CHAIN, CHAIN2, ICE, CANDY, COBWEB = 0, 1, 2, 3, 4, 5, 7, 8
# Special ball styles.
SPRITE, CLOUD, SAND, LAVA, MINIBOMB, DISCOLOUR, DIAMONDS, BUBBLE, SHELL = 100, 102, 103, 104, 106, 107, 108, 109, 110
GHOST, BARREL, BARREL2, WHITECLOUD, GRASS, HONEYCOMB, FLASH, SKY = 113, 114, 115, 116, 120, 121, 124, 125
GUN, CHOMPER, FIREGHOST, DRAGON, BULB, GINGER, VINESPRITE, GEMS, WOOL = 133, 156, 160, 165, 169, 171, 172, 173, 175
BLINDBOX, DARTBOARD, NINJADOG, REVERSE, JOKER = 150, 182, 184, 186, 9999
COLOURS = [3, 2, 4, 1, 5, 0]  # red, blue, green, yellow, purple, orange: the order levels add them

# Kinds that take a clear colour of the level (the colour that opens, loads or shows them).
COLOURED = {GUN, CHOMPER, DRAGON, SKY, GEMS, BARREL, BARREL2}

# Goals: (type, subType, value, step limit or 0 for none).
def collect(colour, count, steps):
    return (3, colour, count, steps)


def living(seconds):
    return (1, 0, seconds, 0)


def reward(steps):
    return (4, 0, 0, steps)


MULTIWAVE = "multiwave"

# Per level: covers {type: count}, special balls {style: count}, goal (None: clear the chain).
PLAN = {
    3: ({VINE: 3}, {}, None),
    4: ({VINE: 4}, {}, None),
    5: ({VINE: 2}, {}, None),
    6: ({}, {}, collect(3, 40, 100)),
    7: ({}, {BUBBLE: 3}, None),
    8: ({ICE: 3, VINE: 2}, {}, None),
    9: ({}, {DISCOLOUR: 3}, None),
    10: ({VINE: 3}, {}, None),
    11: ({CHAIN: 3}, {BUBBLE: 2}, None),
    12: ({}, {}, living(70)),
    13: ({}, {MINIBOMB: 2, FLASH: 1}, None),
    14: ({}, {CLOUD: 3, SAND: 2}, None),
    15: ({CHAIN2: 2}, {}, collect(2, 28, 100)),
    16: ({}, {WOOL: 2}, None),
    17: ({SNOW: 3}, {DISCOLOUR: 2}, None),
    18: ({}, {CHOMPER: 2}, None),
    19: ({}, {}, MULTIWAVE),
    20: ({ICE: 2}, {}, None),
    21: ({}, {JOKER: 2, BARREL: 1, BARREL2: 1}, None),
    22: ({CANDY: 3}, {}, None),
    23: ({}, {BLINDBOX: 2, MINIBOMB: 1}, None),
    24: ({}, {BULB: 4}, None),
    25: ({}, {}, reward(85)),
    26: ({}, {SPRITE: 2, HONEYCOMB: 1}, None),
    27: ({VINE2: 2}, {DRAGON: 2}, None),
    28: ({}, {GUN: 2, GINGER: 1}, None),
    29: ({COBWEB: 2}, {GHOST: 2}, None),
    30: ({CHAIN: 2}, {BUBBLE: 2}, None),
    31: ({ICE: 2}, {}, living(120)),
    32: ({}, {LAVA: 1, DIAMONDS: 2}, None),
    33: ({}, {GRASS: 2, WHITECLOUD: 2}, collect(4, 22, 110)),
    34: ({ICE: 2}, {SHELL: 2}, None),
    35: ({}, {DARTBOARD: 3}, None),
    36: ({}, {NINJADOG: 2}, None),
    37: ({}, {SKY: 2, GEMS: 2}, None),
    38: ({}, {}, MULTIWAVE),
    39: ({}, {FIREGHOST: 1, VINESPRITE: 1}, None),
    40: ({VINE: 2, SNOW: 2}, {}, None),
    41: ({CANDY: 2, VINE: 2}, {CHOMPER: 1}, None),
    42: ({}, {REVERSE: 1, SPRITE: 1, BUBBLE: 2}, None),
    43: ({CHAIN2: 2}, {WOOL: 2, DISCOLOUR: 1}, None),
    44: ({}, {}, reward(95)),
    45: ({ICE: 3}, {GUN: 1, DRAGON: 1}, None),
    46: ({COBWEB: 2}, {MINIBOMB: 2}, collect(1, 24, 120)),
    47: ({SNOW: 2}, {BULB: 4, CLOUD: 2}, None),
    48: ({VINE2: 2}, {JOKER: 1, DISCOLOUR: 2}, None),
    49: ({}, {}, living(100)),
    50: ({ICE: 2, CHAIN: 2}, {}, None),
    51: ({CANDY: 2}, {DARTBOARD: 2, GHOST: 2}, None),
    52: ({}, {NINJADOG: 1, FLASH: 1, SAND: 2}, None),
    53: ({CHAIN: 2, ICE: 2}, {CHOMPER: 2}, None),
    54: ({}, {}, MULTIWAVE),
    55: ({VINE: 3}, {SKY: 1, GEMS: 1, BLINDBOX: 1}, None),
    56: ({SNOW: 3}, {WOOL: 2, HONEYCOMB: 1}, collect(5, 32, 130)),
    57: ({COBWEB: 2}, {GUN: 1, GINGER: 1, BUBBLE: 2}, None),
    58: ({ICE: 2, CANDY: 2}, {LAVA: 1, DIAMONDS: 1}, None),
    59: ({VINE2: 2}, {DRAGON: 1, MINIBOMB: 1}, None),
    60: ({CHAIN2: 2}, {}, None),
}


# Levels with a wall down each side of the frame beside the shooter: shots that would leave the
# screen bounce back into play, so banked shots reach the far bends.
WALLS = [26, 36, 46, 52, 57]
WALL_X, WALL_WIDTH, WALL_HEIGHT = 525, 30, 1000  # design-frame units


def walls(level):
    tower = level["towerInfos"][0] if level.get("towerInfos") else {"x": 0, "y": 0}
    return [{"style": 0, "x": side * WALL_X * 50, "y": tower["y"], "r": 0, "width": WALL_WIDTH,
             "height": WALL_HEIGHT, "hEnterValue": 0, "hExitValue": 0, "vEnterValue": 0, "vExitValue": 0}
            for side in (-1, 1)]


def level_path(number):
    return os.path.join(LEVELS, str((number - 1) // 20 + 1), f"{(number - 1) % 20 + 1}.json")


def level_colours(path_info):
    return [b["style"] for b in path_info.get("ballInfos", []) if 0 <= b["style"] < 100]


def special_groups(specials, colours, track):
    # One shuffled group per special ball; a coloured kind takes the level's colours in turn.
    groups = []
    turn = track
    for style, count in sorted(specials.items()):
        for _ in range(count):
            clear = style
            if style in COLOURED and colours:
                clear = colours[turn % len(colours)]
                turn += 1
            groups.append({"count": 1, "fixedBallInfos": [
                {"style": style, "clearStyle": clear, "obstacle": -1, "guide": 0, "extraParams": []}]})
    return groups


def waves(path_info):
    # Two more waves, each smaller than the one before, with the colours turned by one.
    colours = level_colours(path_info)
    counts = [b["count"] for b in path_info.get("ballInfos", []) if 0 <= b["style"] < 100]
    out = []
    for w in (1, 2):
        turned = colours[w % len(colours):] + colours[:w % len(colours)]
        out.append({"fixedBallInfos": [], "fixedBallsIsLoop": False,
                    "ballInfos": [{"style": c, "count": max(4, n * (3 - w) // 5)} for c, n in zip(turned, counts)],
                    "seriesInfos": [], "centerFixedBallInfos": [], "comboInfos": [], "extraObstacleInfos": [],
                    "fixedBallInfos_2": [], "fixedBallsIsLoop_2": False})
    return out


def apply(number, level):
    covers, specials, goal = PLAN.get(number, ({}, {}, None))
    boss = bool(level.get("bossInfos"))
    tracks = level["pathInfos"]
    for i, p in enumerate(tracks):
        # Covers and specials are shared out over the tracks, the first track taking any rest.
        p["extraObstacleInfos"] = [
            {"type": t, "count": c // len(tracks) + (c % len(tracks) if i == 0 else 0)}
            for t, c in sorted(covers.items()) if c // len(tracks) + (c % len(tracks) if i == 0 else 0) > 0]
        share = {s: c // len(tracks) + (c % len(tracks) if i == 0 else 0) for s, c in specials.items()}
        p["centerFixedBallInfos"] = special_groups({s: c for s, c in share.items() if c > 0},
                                                   level_colours(p), i)
        p["ballInfoList"] = waves(p) if goal == MULTIWAVE else []
    level["triggerInfos"] = walls(level) if number in WALLS else []
    if boss:
        level["levelTargetInfos"] = [{"type": 2, "subType": 0, "value": 0}]
        level["stepCount"], level["stepLimit"] = 0, True
    elif goal == MULTIWAVE:
        level["levelTargetInfos"] = [{"type": 6, "subType": 0, "value": 3}]
        level["stepCount"], level["stepLimit"] = 0, True
    elif goal:
        t, sub, value, steps = goal
        level["levelTargetInfos"] = [{"type": t, "subType": sub, "value": value}]
        level["stepCount"], level["stepLimit"] = (steps, False) if steps else (0, True)
    else:
        level["levelTargetInfos"] = [{"type": 0, "subType": 0, "value": 0}]
        level["stepCount"], level["stepLimit"] = 0, True
    return level


COVER_NAMES = {VINE: "vine", VINE2: "double vine", SNOW: "snow", CHAIN: "chain", CHAIN2: "double chain",
               ICE: "ice", CANDY: "candy wrapper", COBWEB: "cobweb"}
BALL_NAMES = {SPRITE: "elf", CLOUD: "cloud", SAND: "sand", LAVA: "lava", MINIBOMB: "mini bomb",
              DISCOLOUR: "discolour", DIAMONDS: "diamond", BUBBLE: "bubble", SHELL: "shell", GHOST: "ghost",
              BARREL: "barrel", BARREL2: "double barrel", WHITECLOUD: "white cloud", GRASS: "grass",
              HONEYCOMB: "honeycomb", FLASH: "lightning", SKY: "sky flower", GUN: "gun", CHOMPER: "chomper",
              FIREGHOST: "fire ghost", DRAGON: "dragon eyes", BULB: "light bulb", GINGER: "ginger",
              VINESPRITE: "vine spirit", GEMS: "ore gem", WOOL: "wool", BLINDBOX: "surprise box",
              DARTBOARD: "dartboard", NINJADOG: "ninja dog", REVERSE: "reverse", JOKER: "joker"}
COLOUR_NAMES = {0: "orange", 1: "yellow", 2: "blue", 3: "red", 4: "green", 5: "purple", 6: "white"}


def content(number, level=None):
    """A short account of what a level holds, for the curve table."""
    covers, specials, goal = PLAN.get(number, ({}, {}, None))
    out = []
    if level is not None and level.get("bossInfos"):
        out.append("boss")
    if goal == MULTIWAVE:
        out.append("3 waves")
    elif goal:
        t, sub, value, steps = goal
        out.append({3: f"collect {value} {COLOUR_NAMES.get(sub, sub)} in {steps} moves",
                    1: f"survive {value} s", 4: f"reward level, {steps} moves"}[t])
    out += [f"{COVER_NAMES[t]} x{c}" for t, c in sorted(covers.items())]
    out += [f"{BALL_NAMES[st]} x{c}" for st, c in sorted(specials.items())]
    if number in WALLS:
        out.append("side walls")
    return ", ".join(out) or "-"


def describe(number):
    covers, specials, goal = PLAN.get(number, ({}, {}, None))
    side = "  walls" if number in WALLS else ""
    return f"{number:2d}: covers {covers or '-'}  balls {specials or '-'}  goal {goal or 'clear'}{side}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--show", action="store_true")
    a = ap.parse_args()
    for number in range(1, 61):
        if a.show:
            print(describe(number))
            continue
        path = level_path(number)
        with open(path) as f:
            level = json.load(f)
        with open(path, "w") as f:
            f.write(json.dumps(apply(number, level), separators=(",", ":"), ensure_ascii=False))


if __name__ == "__main__":
    main()
