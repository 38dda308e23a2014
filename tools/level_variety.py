#!/usr/bin/env python3
"""Gives the 60 main levels their variety: which special balls, covers and goals each one has.

The chapters introduce one new element every few levels and then mix the ones already met: the
plan below names, per level, the covers put on random chain balls, the special balls shuffled
into the chain, and a goal other than clearing the chain (collect a colour, survive, a reward
level with few moves, several waves). Every 10th level keeps its boss.

The plan also places the shooter modes (darts, claw, mirror shooter), extra shooter bases, bird
cages for the save-the-birds goal, side walls and decoration beside the tracks.

The tool only writes the fields it owns (the goal, the step limit, the covers, the shuffled
special balls, the waves, the walls, the bases, the claw gauge and its own adornments), so it
can be run again after tools/tune_levels.py has moved speeds and ball counts; run
tools/gen_level_modes.py afterwards to rebuild the variants and modes. Run
`tools/tune_levels.py shapes` before it when track shapes change: the bases, cages and
decoration are placed clear of the tracks.

    tools/level_variety.py            rewrite the main levels' variety from the plan
    tools/level_variety.py --show     print the plan, one line per level
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import track_shapes  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LEVELS = os.path.join(ROOT, "data", "levels", "Theme")

# Covers (extraObstacleInfos types).
VINE, VINE2, SNOW, CHAIN, CHAIN2, ICE, CANDY, COBWEB = 0, 1, 2, 3, 4, 5, 7, 8
# Special ball styles.
SPRITE, CLOUD, SAND, LAVA, MINIBOMB, DISCOLOUR, DIAMONDS, BUBBLE, SHELL = 100, 102, 103, 104, 106, 107, 108, 109, 110
GHOST, BARREL, BARREL2, WHITECLOUD, GRASS, HONEYCOMB, FLASH, SKY = 113, 114, 115, 116, 120, 121, 124, 125
GUN, CHOMPER, FIREGHOST, DRAGON, BULB, GINGER, VINESPRITE, GEMS, WOOL = 133, 156, 160, 165, 169, 171, 172, 173, 175
BLINDBOX, DARTBOARD, NINJADOG, REVERSE, JOKER = 150, 182, 184, 186, 9999
STONE, GOLD = 101, 132  # what the claw pulls in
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
    41: ({}, {}, None),
    42: ({}, {REVERSE: 1, SPRITE: 1, BUBBLE: 2}, None),
    43: ({}, {}, "birds"),
    44: ({}, {}, reward(95)),
    45: ({ICE: 3}, {GUN: 1, DRAGON: 1}, None),
    46: ({COBWEB: 2}, {MINIBOMB: 2}, collect(1, 24, 120)),
    47: ({SNOW: 2}, {BULB: 4, CLOUD: 2}, None),
    48: ({VINE2: 2}, {JOKER: 1, DISCOLOUR: 2}, None),
    49: ({}, {}, living(100)),
    50: ({ICE: 2, CHAIN: 2}, {}, None),
    51: ({CANDY: 2}, {DARTBOARD: 2, GHOST: 2}, None),
    52: ({}, {NINJADOG: 1, FLASH: 1, SAND: 2}, "birds"),
    53: ({}, {GOLD: 3, STONE: 1}, None),
    54: ({}, {}, MULTIWAVE),
    55: ({VINE: 3}, {SKY: 1, GEMS: 1, BLINDBOX: 1}, None),
    56: ({SNOW: 3}, {WOOL: 2, HONEYCOMB: 1}, collect(5, 32, 170)),
    57: ({COBWEB: 2}, {GUN: 1, GINGER: 1, BUBBLE: 2}, "birds"),
    58: ({ICE: 2, CANDY: 2}, {LAVA: 1, DIAMONDS: 1, DARTBOARD: 2}, None),
    59: ({VINE2: 2}, {DRAGON: 1, MINIBOMB: 1, GOLD: 2}, None),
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


# Shooter modes beyond the plain shooter. Dartboards (DARTBOARD in the plan) turn the shooter into
# the darts thrower by themselves and gold (GOLD, with a STONE or two) into the claw; a claw level
# is listed here too, for its gauge. The claw comes alone first, then mixed with covers and
# other specials.
# The mirror levels get a second shooter that copies every shot from a base across.
CLAW_LEVELS = [53, 59]
CLAW_GAUGE = 200
MIRROR_LEVELS = [41, 47, 55]
MIRROR_SHOTS = 12

# Levels with more than one shooter base (the player taps a base to move the shooter there).
BASES = {22: 2, 34: 3, 48: 2, 56: 2}

# Save the birds: per level the cages beside the track and how many balls of its colour open
# each; every cage holds four birds, and the level gives a number of moves.
BIRD_CAGES = {43: (1, 24), 52: (2, 22), 57: (2, 18)}
CAGE_MOVES, BIRDS_PER_CAGE = 150, 4

# Decoration: grass and trees beside the tracks from level 2 on, snow or sand over the screen on
# levels with snow covers or sand balls.
MAP_GRASS, MAP_TREES = (90, 91, 92), (190, 191, 192)
SCREEN_SNOW, SCREEN_SAND = 299, 199
OWNED_ADORNMENTS = set(MAP_GRASS) | set(MAP_TREES) | {SCREEN_SNOW, SCREEN_SAND, 1010}

# The part of the level's 1080 x 1920 frame that the level's top and bottom bars leave uncovered.
VISIBLE_X, VISIBLE_TOP, VISIBLE_BOTTOM = 510, track_shapes.OPEN_TOP, track_shapes.OPEN_BOTTOM
CLEARANCE = 130  # how far a base, cage or decoration stays from any track


def track_points(level, step=12):
    """Points along every track, about every `step` units (cubic pieces of 3 points each)."""
    out = []
    for p in level["pathInfos"]:
        for g in p["nodeGroups"]:
            n = [(q["x"] / 50, q["y"] / 50) for q in g["nodeInfos"]]
            for i in range(0, len(n) - 3, 3):
                a, b, c, d = n[i:i + 4]
                for k in range(step + 1):
                    t = k / step
                    u = 1 - t
                    out.append((u * u * u * a[0] + 3 * u * u * t * b[0] + 3 * u * t * t * c[0] + t * t * t * d[0],
                                u * u * u * a[1] + 3 * u * u * t * b[1] + 3 * u * t * t * c[1] + t * t * t * d[1]))
    return out


def clearance(pts, x, y):
    return min(((px - x) ** 2 + (py - y) ** 2) ** 0.5 for px, py in pts) if pts else 1e9


def free_spots(level, taken, count, near=None, margin=CLEARANCE):
    """Up to `count` places clear of the tracks, the shooters and each other; nearest `near`
    first when given, else the most open places first."""
    if count <= 0:
        return []
    pts = track_points(level)
    towers = [(t["x"] / 50, t["y"] / 50) for t in level.get("towerInfos", [])]
    cands = []
    for gx in range(-VISIBLE_X + 60, VISIBLE_X - 59, 30):
        for gy in range(VISIBLE_BOTTOM + 60, VISIBLE_TOP - 59, 30):
            c = clearance(pts, gx, gy)
            if c < margin:
                continue
            cands.append((c, gx, gy))
    if near is not None:
        cands.sort(key=lambda c: ((c[1] - near[0]) ** 2 + (c[2] - near[1]) ** 2, -c[0]))
    else:
        cands.sort(key=lambda c: (-c[0], c[1], c[2]))
    out = []
    for _, x, y in cands:
        if all((x - ox) ** 2 + (y - oy) ** 2 >= (2 * margin) ** 2 for ox, oy in towers + taken + out):
            out.append((x, y))
            if len(out) == count:
                break
    return out


def adornment(style, x, y, layer, param1=0, param2=0):
    return {"style": style, "x": round(x * 50), "y": round(y * 50), "r": 0, "layer": layer, "param1": param1,
            "param2": param2, "param3": 0, "param4": 0, "paramList": [], "multParamList": []}


def set_towers(number, level):
    """The shooter's bases: the first stays; base and mirror levels get more beside it."""
    towers = level.get("towerInfos") or [{"x": 0, "y": 0, "param1": 0, "param2": 0}]
    first = dict(towers[0], param1=0, param2=0)
    if level.get("towerMoveType", 0) not in (0, 2) or level.get("bossInfos"):
        return
    level["towerInfos"] = [first]
    level["towerMoveType"] = 0
    want = BASES.get(number, 2 if number in MIRROR_LEVELS else 1)
    if want > 1:
        home = (first["x"] / 50, first["y"] / 50)
        spots = free_spots(level, [], want - 1, near=home, margin=110)
        level["towerInfos"] += [{"x": round(x * 50), "y": round(y * 50), "param1": 0, "param2": 0}
                                for x, y in spots]
    if number in MIRROR_LEVELS and len(level["towerInfos"]) >= 2:
        level["towerMoveType"] = 2
        level["towerInfos"][1]["param1"] = MIRROR_SHOTS


def set_adornments(number, level, covers, specials):
    keep = [a for a in level.get("adornmentInfos", []) if a.get("style") not in OWNED_ADORNMENTS]
    taken = []
    cages, balls = BIRD_CAGES.get(number, (0, 0))
    colours = level_colours(level["pathInfos"][0])
    for i, (x, y) in enumerate(free_spots(level, taken, cages)):
        keep.append(adornment(1010, x, y, 3, colours[i % len(colours)], balls))
        taken.append((x, y))
    if number >= 2:
        spots = free_spots(level, taken, 2, margin=110)
        for i, (x, y) in enumerate(spots):
            style = (MAP_GRASS if i == 0 else MAP_TREES)[number % 3]
            keep.append(adornment(style, x, y, 1))
            taken.append((x, y))
    if SNOW in covers:
        keep.append(adornment(SCREEN_SNOW, 0, 0, 0))
    elif SAND in specials:
        keep.append(adornment(SCREEN_SAND, 0, 0, 0))
    level["adornmentInfos"] = keep
    return sum(1 for a in keep if a["style"] == 1010)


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
    set_towers(number, level)
    level["minerFull"] = CLAW_GAUGE if number in CLAW_LEVELS else 0
    cages = set_adornments(number, level, covers, specials)
    if boss:
        level["levelTargetInfos"] = [{"type": 2, "subType": 0, "value": 0}]
        level["stepCount"], level["stepLimit"] = 0, True
    elif goal == MULTIWAVE:
        level["levelTargetInfos"] = [{"type": 6, "subType": 0, "value": 3}]
        level["stepCount"], level["stepLimit"] = 0, True
    elif goal == "birds":
        level["levelTargetInfos"] = [{"type": 5, "subType": 0, "value": BIRDS_PER_CAGE * cages}]
        level["stepCount"], level["stepLimit"] = CAGE_MOVES, False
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
              DARTBOARD: "dartboard", NINJADOG: "ninja dog", REVERSE: "reverse", JOKER: "joker",
              STONE: "stone", GOLD: "gold"}
COLOUR_NAMES = {0: "orange", 1: "yellow", 2: "blue", 3: "red", 4: "green", 5: "purple", 6: "white"}


def content(number, level=None):
    """A short account of what a level holds, for the curve table."""
    covers, specials, goal = PLAN.get(number, ({}, {}, None))
    out = []
    if level is not None and level.get("bossInfos"):
        out.append("boss")
    if goal == MULTIWAVE:
        out.append("3 waves")
    elif goal == "birds":
        cages = BIRD_CAGES[number][0]
        out.append(f"save the birds ({cages} cage{'s' if cages > 1 else ''})")
    elif goal:
        t, sub, value, steps = goal
        out.append({3: f"collect {value} {COLOUR_NAMES.get(sub, sub)} in {steps} moves",
                    1: f"survive {value} s", 4: f"reward level, {steps} moves"}[t])
    out += [f"{COVER_NAMES[t]} x{c}" for t, c in sorted(covers.items())]
    out += [f"{BALL_NAMES[st]} x{c}" for st, c in sorted(specials.items())]
    if DARTBOARD in specials:
        out.append("darts")
    if number in CLAW_LEVELS:
        out.append("claw")
    if number in MIRROR_LEVELS:
        out.append("mirror shooter")
    if number in BASES:
        out.append(f"{BASES[number]} bases")
    if number in WALLS:
        out.append("side walls")
    return ", ".join(out) or "-"


def describe(number):
    covers, specials, goal = PLAN.get(number, ({}, {}, None))
    extra = "".join(f"  {word}" for word, on in (
        ("walls", number in WALLS), ("claw", number in CLAW_LEVELS), ("mirror", number in MIRROR_LEVELS),
        (f"bases {BASES.get(number)}", number in BASES), (f"cages {BIRD_CAGES.get(number, (0,))[0]}", number in BIRD_CAGES)) if on)
    return f"{number:2d}: covers {covers or '-'}  balls {specials or '-'}  goal {goal or 'clear'}{extra}"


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
