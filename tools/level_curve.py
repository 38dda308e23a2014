#!/usr/bin/env python3
"""Measures the difficulty curve of the main levels with the headless bot at a person's pace.

Every level is played over many seeds by `game --headless --autoplay`, the bot firing at most
once per --pace seconds (a person: 1.0) with up to --noise degrees of aim error (a person: 4),
in a pool of at most four game processes (--jobs; the machine is shared). Prints per level the
win rate, the mean play time and the mean shots as a Markdown table, with the win rates of faster
players (--also, fewer seeds) beside them, and checks the curve's figures:

- levels 1-5 won in 90 % of the runs or more; no level under 25 %;
- neighbours at most 25 points apart, except around a breather (a reward, survival or collect
  level) placed after a hard stretch;
- boss levels (every 10th) harder than their neighbours, yet 30 % or more;
- a level lasting 45 to 150 s on average.

    tools/level_curve.py                         levels 1..60, 20 seeds, the table on stdout
    tools/level_curve.py --levels 1-10,20 --seeds 5 --also ""
    tools/level_curve.py --write docs/level-curve.md --labels
                                                 the table into the document, and every level's
                                                 difficulty label (0 normal, 1 hard, 2 super
                                                 hard) from its win rate into its file
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_variety  # noqa: E402
import track_shapes  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FRAME = 0.02  # seconds per logic frame


def parse_levels(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        elif part:
            out.append(int(part))
    return out


def play(game, level, seed, pace, noise):
    cmd = [game, "--headless", "--level", str(level), "--autoplay", "--seed", str(seed),
           "--bot-pace", str(pace), "--bot-noise", str(noise)]
    # Each run gets a save folder of its own: the game picks a level's easier or harder variant
    # from the saved wins and losses, so a shared one (the default in the home folder, written
    # by every other run) would change what is measured from run to run.
    with tempfile.TemporaryDirectory(prefix="level-curve-") as user:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", GAME_USER_DIR=user)
        p = subprocess.run(cmd, capture_output=True, text=True, env=env, cwd=ROOT)
    lines = [ln for ln in p.stdout.splitlines() if ln.startswith("{")]
    if not lines:
        return level, seed, {"result": "none", "error": "no summary (exit %d)" % p.returncode}
    return level, seed, json.loads(lines[-1])


def holds(number):
    path = os.path.join(ROOT, "data", "levels", "Theme", str((number - 1) // 20 + 1),
                        f"{(number - 1) % 20 + 1}.json")
    try:
        with open(path) as f:
            level = json.load(f)
    except (OSError, ValueError):
        level = None
    return level_variety.content(number, level)


def rate(rs):
    return sum(1 for r in rs if r.get("result") == "win") / len(rs) if rs else 0.0


def mean_time(rs):
    ended = [r for r in rs if r.get("frames")]
    return sum(r["frames"] for r in ended) * FRAME / len(ended) if ended else 0.0


def is_boss(number):
    return number % 10 == 0


def is_breather(number):
    """Reward, survival and collect levels: a rest after a hard stretch."""
    covers, specials, goal = level_variety.PLAN.get(number, ({}, {}, None))
    return isinstance(goal, tuple) and goal[0] in (1, 3, 4)


def label(number, win_rate):
    """The difficulty label a level's file carries: 2 super hard, 1 hard, 0 normal."""
    if win_rate < 0.40:
        return 2
    return 1 if win_rate < 0.60 or is_boss(number) else 0


def figures(levels, runs):
    """The curve's figures that the runs miss, one line each (empty: all met)."""
    out = []
    rates = {lv: rate(runs[lv]) for lv in levels}
    for lv in levels:
        r, t = rates[lv], mean_time(runs[lv])
        if lv <= 5 and r < 0.9:
            out.append("level %d: won %d %%, the first five want 90 %%" % (lv, round(100 * r)))
        if r < 0.25:
            out.append("level %d: won %d %%, under 25 %%" % (lv, round(100 * r)))
        if is_boss(lv):
            if r < 0.30:
                out.append("boss level %d: won %d %%, under 30 %%" % (lv, round(100 * r)))
            near = [rates[n] for n in (lv - 1, lv + 1) if n in rates]
            if near and r >= min(near):
                out.append("boss level %d: won %d %%, not below its neighbours" % (lv, round(100 * r)))
        if not 45 <= t <= 150:
            out.append("level %d: lasts %.0f s, outside 45..150 s" % (lv, t))
        nxt = lv + 1
        # A boss's step down and the way back up, and a breather's step up and back down, are
        # the curve's milestones and rests: they may step further.
        if nxt in rates and not (is_boss(lv) or is_boss(nxt) or is_breather(lv) or is_breather(nxt)):
            if abs(rates[nxt] - r) > 0.25:
                out.append("levels %d and %d: %d and %d %%, more than 25 points apart" %
                           (lv, nxt, round(100 * r), round(100 * rates[nxt])))
    return out


def table(levels, runs, pace, noise, seeds, also=None):
    also = also or {}
    paces = sorted(also)
    rows = ["| level | won | win rate | mean time (s) | mean shots | " +
            "".join("win at %.2f s | " % p for p in paces) + "label | results | what it holds |",
            "|---:|---:|---:|---:|---:|" + "---:|" * len(paces) + "---:|---|---|"]
    for lv in levels:
        rs = runs[lv]
        wins = sum(1 for r in rs if r.get("result") == "win")
        shots = sum(r.get("shots", 0) for r in rs) / len(rs)
        other = {}
        for r in rs:
            key = r.get("error") or r.get("result", "none")
            other[key] = other.get(key, 0) + 1
        desc = ", ".join("%s %d" % (k, v) for k, v in sorted(other.items()))
        extra = "".join("%d %% | " % round(100 * rate(also[p][lv])) for p in paces)
        rows.append("| %d | %d/%d | %d %% | %.0f | %.0f | %s%s | %s | %s |" %
                    (lv, wins, len(rs), round(100 * wins / len(rs)), mean_time(rs), shots, extra,
                     ("normal", "hard", "super hard")[label(lv, rate(rs))], desc, holds(lv)))
    head = ("Bot at a person's pace: one shot per %.2f s at most, aim error up to %.1f degrees; "
            "%d seeds per level (1..%d)." % (pace, noise, seeds, seeds))
    if paces:
        head += (" Faster players beside it: %s, %d seeds each." %
                 (", ".join("a shot per %.2f s" % p for p in paces), len(next(iter(also[paces[0]].values())))))
    return head, "\n".join(rows)


def measure(game, levels, seeds, pace, noise, jobs):
    runs = {lv: [] for lv in levels}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futs = [pool.submit(play, game, lv, s, pace, noise) for lv in levels for s in range(1, seeds + 1)]
        for f in concurrent.futures.as_completed(futs):
            lv, seed, summary = f.result()
            summary["seed"] = seed
            runs[lv].append(summary)
    for lv in levels:
        runs[lv].sort(key=lambda r: r["seed"])
    return runs


def shapes_section():
    """Which track shape each chapter brings in (tools/track_shapes.py)."""
    out = ["## Track shapes", "",
           "Every track lies in the part of the screen the HUD's bars leave open (`datacheck` checks "
           "the whole track, not only its holes). Shapes per chapter, first use in bold; a boss "
           "level keeps its three lanes; `~` mirrored, `^` upside down, `<` run the other way:", ""]
    seen = set()
    for chapter in range(3):
        names = []
        for n in range(20 * chapter + 1, 20 * chapter + 21):
            name = track_shapes.PLAN.get(n) or "boss lanes"
            base = name.rstrip("~^<")
            names.append(("%d **%s**" if base not in seen else "%d %s") % (n, name))
            seen.add(base)
        out.append("- chapter %d: %s" % (chapter + 1, ", ".join(names)))
    out += ["", "%d distinct shapes." % len(seen), ""]
    return "\n".join(out)


def write_labels(levels, runs):
    for lv in levels:
        path = os.path.join(ROOT, "data", "levels", "Theme", str((lv - 1) // 20 + 1), f"{(lv - 1) % 20 + 1}.json")
        with open(path, encoding="utf-8") as f:
            level = json.load(f)
        level["difficulty"] = label(lv, rate(runs[lv]))
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(level, separators=(",", ":"), ensure_ascii=False))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game"))
    ap.add_argument("--levels", default="1-60")
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--pace", type=float, default=1.0)
    ap.add_argument("--noise", type=float, default=4.0)
    ap.add_argument("--also", default="0.5,0.75", help="faster paces measured beside it (\"\": none)")
    ap.add_argument("--also-seeds", type=int, default=5)
    ap.add_argument("--jobs", type=int, default=max(1, min(4, os.cpu_count() or 1)))
    ap.add_argument("--write", metavar="MD", help="write the table into this Markdown file")
    ap.add_argument("--json", metavar="PATH", help="also write every run's summary as JSON")
    ap.add_argument("--labels", action="store_true", help="write the difficulty labels into the level files")
    a = ap.parse_args()
    levels = parse_levels(a.levels)
    runs = measure(a.game, levels, a.seeds, a.pace, a.noise, a.jobs)
    also = {float(p): measure(a.game, levels, a.also_seeds, float(p), a.noise, a.jobs)
            for p in a.also.split(",") if p.strip()}
    if a.json:
        with open(a.json, "w", encoding="utf-8") as f:
            json.dump({str(k): v for k, v in runs.items()}, f)
    head, body = table(levels, runs, a.pace, a.noise, a.seeds, also)
    missed = figures(levels, runs)
    check = ("Every figure of the curve is met." if not missed else
             "Figures missed:\n\n" + "\n".join("- " + m for m in missed))
    print(head)
    print(body)
    print(check)
    if a.labels:
        write_labels(levels, runs)
    if a.write:
        with open(a.write, "w", encoding="utf-8") as f:
            f.write("# Level curve\n\nMeasured with `tools/level_curve.py` (the headless game, "
                    "`--autoplay --bot-pace %.2f --bot-noise %.1f`), every run from an empty save, so "
                    "each plays the level's own file (no easier or harder variant picked from "
                    "saved results). Play time is the level's logic "
                    "time (0.02 s a frame) until it is won or lost. The label is the difficulty the "
                    "level's file carries, from its win rate (under 40 %%: super hard; under 60 %%, "
                    "or a boss level: hard).\n\n" % (a.pace, a.noise))
            f.write(head + "\n\n" + body + "\n\n" + check + "\n\n" + shapes_section())
    return 0


if __name__ == "__main__":
    sys.exit(main())
