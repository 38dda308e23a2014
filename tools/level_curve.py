#!/usr/bin/env python3
"""Measures the difficulty curve of the main levels with the headless bot at a person's pace.

Every level is played over many seeds by `game --headless --autoplay`, the bot firing at most
once per --pace seconds with up to --noise degrees of aim error, in a process pool. Prints per
level the win rate, the mean play time and the mean shots, as a Markdown table.

    tools/level_curve.py                         levels 1..60, 20 seeds, the table on stdout
    tools/level_curve.py --levels 1-10,20 --seeds 5
    tools/level_curve.py --write docs/level-curve.md
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_variety  # noqa: E402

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
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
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


def table(levels, runs, pace, noise, seeds):
    rows = ["| level | won | win rate | mean time (s) | mean shots | results | what it holds |",
            "|---:|---:|---:|---:|---:|---|---|"]
    for lv in levels:
        rs = runs[lv]
        wins = sum(1 for r in rs if r.get("result") == "win")
        ended = [r for r in rs if r.get("frames")]
        t = sum(r["frames"] for r in ended) * FRAME / len(ended) if ended else 0
        shots = sum(r.get("shots", 0) for r in rs) / len(rs)
        other = {}
        for r in rs:
            key = r.get("error") or r.get("result", "none")
            other[key] = other.get(key, 0) + 1
        desc = ", ".join("%s %d" % (k, v) for k, v in sorted(other.items()))
        rows.append("| %d | %d/%d | %d %% | %.0f | %.0f | %s | %s |" %
                    (lv, wins, len(rs), round(100 * wins / len(rs)), t, shots, desc, holds(lv)))
    head = ("Bot at a person's pace: one shot per %.2f s at most, aim error up to %.1f degrees; "
            "%d seeds per level (1..%d)." % (pace, noise, seeds, seeds))
    return head, "\n".join(rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game"))
    ap.add_argument("--levels", default="1-60")
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--pace", type=float, default=0.5)
    ap.add_argument("--noise", type=float, default=3.0)
    ap.add_argument("--jobs", type=int, default=max(1, min(6, os.cpu_count() or 1)))
    ap.add_argument("--write", metavar="MD", help="write the table into this Markdown file")
    ap.add_argument("--json", metavar="PATH", help="also write every run's summary as JSON")
    a = ap.parse_args()
    levels = parse_levels(a.levels)
    runs = {lv: [] for lv in levels}
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futs = [pool.submit(play, a.game, lv, s, a.pace, a.noise)
                for lv in levels for s in range(1, a.seeds + 1)]
        for f in concurrent.futures.as_completed(futs):
            lv, seed, summary = f.result()
            summary["seed"] = seed
            runs[lv].append(summary)
    for lv in levels:
        runs[lv].sort(key=lambda r: r["seed"])
    if a.json:
        with open(a.json, "w", encoding="utf-8") as f:
            json.dump({str(k): v for k, v in runs.items()}, f)
    head, body = table(levels, runs, a.pace, a.noise, a.seeds)
    print(head)
    print(body)
    if a.write:
        with open(a.write, "w", encoding="utf-8") as f:
            f.write("# Level curve\n\nMeasured with `tools/level_curve.py` (the headless game, "
                    "`--autoplay --bot-pace %.2f --bot-noise %.1f`). Play time is the level's logic "
                    "time (0.02 s a frame) until it is won or lost.\n\n" % (a.pace, a.noise))
            f.write(head + "\n\n" + body + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
