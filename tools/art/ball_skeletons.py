"""Skin and pose pictures of the ball kinds that are drawn with a skeleton: one picture per state
a player must tell apart (a ginger man's cracks, an open or closed plant, a sleeping or waking
dragon, a hat with or without its rabbit...). Kinds that take their chain colour draw on a white
ball that the game tints; the others carry their own colours.

The skeletons naming these pictures (skins, poses, durations, events) are in the kinds' templates
under Assets/Arts/Prefabs/Scene/Ball/."""
import math

from PIL import Image

import art_symbols as sym

SK = 'Assets/Arts/Textures/Scene/Ball/Skeleton/'
SIZE = 88
INK = (45, 40, 50, 255)
WHITE = (250, 250, 250, 255)
RED = (220, 50, 40, 255)
GOLD = (255, 205, 60, 255)


def picture(art, name, colour, draw):
    """A shaded ball of `colour` (None: white, tinted in the game) with draw(pen) over it."""
    img = art.shaded_ball(SIZE, colour or (255, 255, 255))
    pen = sym.Pen(SIZE)
    draw(pen)
    img.alpha_composite(pen.done(SIZE))
    art.out(SK + name + '.png', img, palette=48)


def cracks(p, n):
    # Zigzag cracks, one more for each hit taken.
    paths = [[(0.30, 0.18), (0.38, 0.30), (0.32, 0.40), (0.40, 0.50)],
             [(0.72, 0.22), (0.64, 0.34), (0.72, 0.44), (0.64, 0.56)],
             [(0.48, 0.92), (0.54, 0.80), (0.46, 0.70), (0.54, 0.62)]]
    for path in paths[:n]:
        p.line(path, INK, 0.05)


def ginger(p, scale=1.0, cast=False):
    s, cx, cy = scale, 0.5, 0.52
    body = (200, 120, 60, 255)

    def at(x, y):
        return cx + (x - 0.5) * s, cy + (y - 0.5) * s
    p.ellipse(*at(0.36, 0.12), *at(0.64, 0.38), body, INK, 0.03)
    p.rect(*at(0.34, 0.34), *at(0.66, 0.74), body, INK, 0.03, radius=0.08 * s)
    for (x0, y0), (x1, y1) in (((0.18, 0.40), (0.36, 0.50)), ((0.64, 0.40), (0.82, 0.50)),
                               ((0.34, 0.70), (0.44, 0.92)), ((0.56, 0.70), (0.66, 0.92))):
        p.rect(*at(x0, y0), *at(x1, y1), body, INK, 0.03, radius=0.04 * s)
    for y in (0.46, 0.56, 0.66):
        p.ellipse(*at(0.47, y - 0.03), *at(0.53, y + 0.03), WHITE)
    for x in (0.44, 0.56):
        p.ellipse(*at(x - 0.025, 0.21), *at(x + 0.025, 0.26), INK)
    p.arc(*at(0.43, 0.22), *at(0.57, 0.33), 20, 160, INK, 0.025)
    if cast:
        p.line([at(0.82, 0.45), at(0.96, 0.18)], (120, 70, 30, 255), 0.04)
        p.poly(sym.star_points(*at(0.96, 0.16), 0.12 * s, 0.05 * s), GOLD, INK, 0.02)


def plant(p, open_):
    green, dark = (70, 170, 60, 255), (30, 90, 30, 255)
    if open_:
        p.pie(0.10, 0.06, 0.90, 0.62, 180, 360, green)
        p.pie(0.10, 0.38, 0.90, 0.94, 0, 180, green)
        for x in (0.24, 0.40, 0.56, 0.72):
            p.poly([(x, 0.34), (x + 0.08, 0.34), (x + 0.04, 0.44)], WHITE)
            p.poly([(x, 0.66), (x + 0.08, 0.66), (x + 0.04, 0.56)], WHITE)
        p.ellipse(0.36, 0.40, 0.64, 0.60, (255, 255, 255, 230), INK, 0.02)  # the ball held inside
    else:
        p.ellipse(0.10, 0.14, 0.90, 0.86, green, dark, 0.04)
        p.line([(0.14, 0.50), (0.26, 0.44), (0.38, 0.56), (0.50, 0.44), (0.62, 0.56), (0.74, 0.44),
                (0.86, 0.50)], WHITE, 0.05)
    p.ellipse(0.26, 0.18, 0.36, 0.28, dark)
    p.ellipse(0.64, 0.18, 0.74, 0.28, dark)


def jelly(p):
    pink = (240, 110, 170, 230)
    p.poly([(0.20, 0.78), (0.26, 0.34), (0.40, 0.22), (0.60, 0.22), (0.74, 0.34), (0.80, 0.78)], pink,
           (150, 40, 90, 255), 0.03)
    p.line([(0.20, 0.78), (0.32, 0.72), (0.44, 0.78), (0.56, 0.72), (0.68, 0.78), (0.80, 0.72)],
           (150, 40, 90, 255), 0.03)
    p.ellipse(0.34, 0.30, 0.44, 0.42, (255, 230, 240, 255))


def octopus(p, mood):
    body = {'idle': (170, 90, 200, 255), 'squirt': (170, 90, 200, 255), 'angry': (210, 50, 60, 255)}[mood]
    p.ellipse(0.22, 0.10, 0.78, 0.62, body, INK, 0.03)
    for i in range(5):
        x = 0.24 + i * 0.13
        p.line([(x, 0.56), (x - 0.04, 0.72), (x + 0.03, 0.86)], body, 0.07)
    if mood == 'angry':
        p.line([(0.32, 0.28), (0.44, 0.34)], INK, 0.04)
        p.line([(0.68, 0.28), (0.56, 0.34)], INK, 0.04)
    for x in (0.40, 0.60):
        p.ellipse(x - 0.06, 0.32, x + 0.06, 0.44, WHITE, INK, 0.02)
        p.ellipse(x - 0.025, 0.35, x + 0.025, 0.41, INK)
    if mood == 'squirt':  # ink blots flying out
        for bx, by, r in ((0.10, 0.12, 0.08), (0.86, 0.20, 0.07), (0.80, 0.90, 0.09), (0.08, 0.80, 0.06)):
            p.ellipse(bx - r, by - r, bx + r, by + r, (25, 20, 35, 255))
        p.ellipse(0.44, 0.48, 0.56, 0.56, (25, 20, 35, 255))


def dragon(p, awake):
    p.poly([(0.18, 0.30), (0.26, 0.06), (0.36, 0.26)], (60, 60, 70, 255))
    p.poly([(0.82, 0.30), (0.74, 0.06), (0.64, 0.26)], (60, 60, 70, 255))
    for x in (0.34, 0.66):
        if awake:
            p.ellipse(x - 0.13, 0.34, x + 0.13, 0.58, (255, 240, 120, 255), INK, 0.03)
            p.rect(x - 0.025, 0.36, x + 0.025, 0.56, INK, radius=0.02)
        else:
            p.arc(x - 0.13, 0.30, x + 0.13, 0.54, 20, 160, INK, 0.05)
    if not awake:  # asleep: a row of z's drifting up
        for i, (x, y, s) in enumerate(((0.62, 0.22, 0.08), (0.74, 0.12, 0.10), (0.86, 0.00, 0.12))):
            p.line([(x, y), (x + s, y), (x, y + s), (x + s, y + s)], (40, 60, 160, 255), 0.025)
    p.arc(0.36, 0.60, 0.64, 0.80, 20, 160, INK, 0.04)


def box(p, cat):
    wood, dark = (190, 140, 80, 255), (110, 75, 35, 255)
    p.rect(0.16, 0.46, 0.84, 0.88, wood, dark, 0.03, radius=0.04)
    p.line([(0.16, 0.60), (0.84, 0.60)], dark, 0.03)
    if cat:
        orange = (250, 160, 60, 255)
        p.poly([(0.28, 0.30), (0.30, 0.10), (0.42, 0.22)], orange, INK, 0.02)
        p.poly([(0.72, 0.30), (0.70, 0.10), (0.58, 0.22)], orange, INK, 0.02)
        p.ellipse(0.26, 0.16, 0.74, 0.56, orange, INK, 0.03)
        for x in (0.40, 0.60):
            p.ellipse(x - 0.04, 0.30, x + 0.04, 0.38, INK)
        p.poly([(0.47, 0.42), (0.53, 0.42), (0.50, 0.46)], (240, 110, 130, 255))
        p.rect(0.16, 0.46, 0.84, 0.88, wood, dark, 0.03, radius=0.04)
        p.line([(0.16, 0.60), (0.84, 0.60)], dark, 0.03)
    else:
        p.poly([(0.12, 0.48), (0.50, 0.34), (0.88, 0.48), (0.50, 0.58)], (215, 170, 100, 255), dark, 0.03)


def hat(p, state):
    black, band = (35, 35, 45, 255), (200, 40, 60, 255)
    if state == 'closed':  # upside down: the rabbit is caught inside
        p.rect(0.30, 0.30, 0.70, 0.78, black, WHITE, 0.02)
        p.rect(0.14, 0.22, 0.86, 0.32, black, WHITE, 0.02, radius=0.03)
        p.rect(0.30, 0.34, 0.70, 0.42, band)
        return
    p.rect(0.14, 0.74, 0.86, 0.84, black, WHITE, 0.02, radius=0.03)
    p.rect(0.30, 0.44, 0.70, 0.78, black, WHITE, 0.02)
    p.rect(0.30, 0.66, 0.70, 0.72, band)
    if state in ('rabbit', 'catch'):
        p.ellipse(0.34, 0.04, 0.44, 0.34, WHITE, INK, 0.02)
        p.ellipse(0.56, 0.04, 0.66, 0.34, WHITE, INK, 0.02)
        p.ellipse(0.32, 0.22, 0.68, 0.52, WHITE, INK, 0.02)
        for x in (0.43, 0.57):
            p.ellipse(x - 0.025, 0.32, x + 0.025, 0.37, INK)
        p.ellipse(0.47, 0.40, 0.53, 0.44, (240, 110, 130, 255))
    if state == 'catch':
        for cx, cy in ((0.18, 0.20), (0.84, 0.30), (0.22, 0.56)):
            p.poly(sym.star_points(cx, cy, 0.10, 0.04), GOLD, INK, 0.015)


def stocking(p, burst):
    red, white = (210, 40, 50, 255), (250, 250, 250, 255)
    p.poly([(0.34, 0.18), (0.62, 0.18), (0.62, 0.62), (0.80, 0.74), (0.72, 0.88), (0.40, 0.80),
            (0.34, 0.66)], red, INK, 0.03)
    p.rect(0.30, 0.10, 0.66, 0.24, white, INK, 0.02, radius=0.04)
    if burst:
        for i, c in enumerate(((255, 210, 60, 255), (90, 200, 255, 255), (120, 230, 100, 255))):
            x = 0.30 + i * 0.20
            p.ellipse(x - 0.07, 0.00, x + 0.07, 0.14, c, INK, 0.02)


def mini_bomb(p, boom):
    body = (200, 40, 40, 255) if boom else (50, 50, 60, 255)
    p.ellipse(0.22, 0.28, 0.78, 0.84, body, INK, 0.03)
    p.line([(0.56, 0.30), (0.64, 0.16), (0.74, 0.12)], (150, 110, 60, 255), 0.04)
    p.ellipse(0.32, 0.40, 0.42, 0.50, (255, 255, 255, 160))
    if boom:
        p.poly(sym.star_points(0.76, 0.12, 0.14, 0.06, 8), GOLD, RED, 0.02)
    else:
        p.ellipse(0.70, 0.06, 0.80, 0.16, (255, 170, 40, 255))


# --- sheets the kinds take their pictures from (AssetPreload's ball skins) ---
BALL = 'Assets/Arts/Textures/Scene/Ball/'
COLOURS7 = [(255, 170, 49), (255, 241, 15), (15, 201, 255), (255, 83, 75), (15, 255, 83), (170, 49, 255),
            (242, 242, 242)]


def sheet(art, name, frames):
    """A ball-skin sheet: the frames side by side, with the frame list the game reads."""
    w = frames[0].size[0]
    img = Image.new('RGBA', (w * len(frames), w), (0, 0, 0, 0))
    names, rects = [], {}
    for i, f in enumerate(frames):
        img.paste(f, (i * w, 0))
        names.append('%s_%d' % (name, i))
        rects[names[-1]] = [i * w, 0, w, w]
    art.out(BALL + name + '.png', img, palette=64)
    art.out_json(BALL + name + '.png.frames.json', {'frames': names, 'rects': rects})


def framed(art, name):
    """The frame list of a single picture another drawer writes (one frame, the whole picture)."""
    art.out_json(BALL + name + '.png.frames.json', {'frames': [name + '_0'], 'rects': {name + '_0': [0, 0, 96, 96]}})


def ball_with(art, colour, draw_fn, size=SIZE):
    img = art.shaded_ball(size, colour)
    pen = sym.Pen(size)
    draw_fn(pen)
    img.alpha_composite(pen.done(size))
    return img


def potion(p, c):
    glass = c + (255,)
    p.rect(0.42, 0.10, 0.58, 0.34, (230, 240, 250, 255), INK, 0.03, radius=0.03)
    p.rect(0.38, 0.06, 0.62, 0.14, (150, 100, 60, 255), INK, 0.02, radius=0.02)
    p.ellipse(0.22, 0.28, 0.78, 0.90, (235, 245, 255, 255), INK, 0.03)
    p.pie(0.26, 0.32, 0.74, 0.86, 0, 180, glass)
    p.ellipse(0.34, 0.40, 0.44, 0.50, (255, 255, 255, 200))


def gun(p, c, loaded):
    p.rect(0.16, 0.40, 0.72, 0.58, (70, 70, 80, 255), INK, 0.03, radius=0.04)
    p.rect(0.20, 0.54, 0.40, 0.84, (120, 80, 40, 255), INK, 0.03, radius=0.04)
    p.ellipse(0.66, 0.36, 0.86, 0.62, c + (255,), INK, 0.03)
    if loaded:  # one clear taken: the bullet is in and it glows
        p.ellipse(0.70, 0.40, 0.82, 0.58, GOLD)
        p.poly(sym.star_points(0.30, 0.22, 0.14, 0.06), GOLD, INK, 0.02)


def egg_box(p, c, eggs):
    p.rect(0.10, 0.50, 0.90, 0.86, (200, 170, 120, 255), INK, 0.03, radius=0.05)
    for i in range(3):
        x = 0.26 + i * 0.24
        if i < eggs:
            p.ellipse(x - 0.10, 0.24, x + 0.10, 0.60, c + (255,), INK, 0.025)
            p.ellipse(x - 0.05, 0.30, x - 0.01, 0.38, (255, 255, 255, 200))
        else:
            p.ellipse(x - 0.08, 0.50, x + 0.08, 0.58, (90, 70, 40, 255))


def bolt(p, c):
    p.poly([(0.56, 0.08), (0.30, 0.54), (0.48, 0.54), (0.40, 0.92), (0.72, 0.40), (0.54, 0.40), (0.64, 0.08)],
           c + (255,), INK, 0.03)


def sheets(art):
    for i, c in enumerate(COLOURS7):
        sheet(art, '157_%d' % i, [ball_with(art, (235, 240, 245), lambda p, c=c: potion(p, c))])
        sheet(art, '124_%d' % i, [ball_with(art, (60, 60, 80), lambda p, c=c: bolt(p, c))])
        # The box with three eggs, and with two, one and none left (frames 0..3).
        sheet(art, '151_%d' % i, [ball_with(art, (245, 235, 215), lambda p, c=c, n=n: egg_box(p, c, n))
                                  for n in (3, 2, 1, 0)])
        for bullet in (0, 1):
            sheet(art, '133_%d_%d' % (i, bullet),
                  [ball_with(art, (225, 225, 230), lambda p, c=c, b=bullet: gun(p, c, b))])
    for name in ('100', '117', '118', '119', '158', '160', '172'):
        framed(art, name)


def elf(p):
    p.ellipse(0.06, 0.20, 0.42, 0.56, (255, 255, 255, 200), INK, 0.025)
    p.ellipse(0.58, 0.20, 0.94, 0.56, (255, 255, 255, 200), INK, 0.025)
    p.ellipse(0.34, 0.22, 0.66, 0.54, (255, 235, 210, 255), INK, 0.03)
    for x in (0.44, 0.56):
        p.ellipse(x - 0.025, 0.34, x + 0.025, 0.40, INK)
    p.rect(0.40, 0.52, 0.60, 0.84, (255, 255, 255, 255), INK, 0.03, radius=0.05)
    p.poly(sym.star_points(0.50, 0.14, 0.10, 0.04), GOLD, INK, 0.015)


def flame(p, angry):
    outer, inner = ((230, 40, 20, 255), (255, 160, 40, 255)) if angry else ((255, 140, 40, 255), (255, 230, 120, 255))
    p.poly([(0.50, 0.04), (0.78, 0.44), (0.74, 0.80), (0.50, 0.92), (0.26, 0.80), (0.22, 0.44)], outer, INK, 0.03)
    p.poly([(0.50, 0.36), (0.64, 0.58), (0.60, 0.80), (0.40, 0.80), (0.36, 0.58)], inner)
    if angry:
        p.line([(0.34, 0.50), (0.46, 0.56)], INK, 0.04)
        p.line([(0.66, 0.50), (0.54, 0.56)], INK, 0.04)
    for x in (0.42, 0.58):
        p.ellipse(x - 0.03, 0.58, x + 0.03, 0.66, INK)


def fish(p, caught):
    body = (250, 150, 60, 255)
    if caught:  # bent, hooked by the claw
        p.poly([(0.20, 0.30), (0.60, 0.20), (0.84, 0.46), (0.60, 0.74), (0.20, 0.66), (0.36, 0.48)], body, INK, 0.03)
        p.line([(0.50, 0.04), (0.50, 0.26)], (160, 160, 170, 255), 0.05)
    else:
        p.ellipse(0.18, 0.28, 0.74, 0.72, body, INK, 0.03)
        p.poly([(0.70, 0.50), (0.92, 0.30), (0.92, 0.70)], body, INK, 0.03)
    p.ellipse(0.30, 0.40, 0.38, 0.48, INK)


def cookie(p, part):
    dark, cream = (60, 40, 35, 255), (250, 245, 235, 255)
    if part == 'half':
        p.pie(0.14, 0.14, 0.86, 0.86, 90, 270, dark)
        p.rect(0.46, 0.14, 0.54, 0.86, cream)
    else:
        p.ellipse(0.14, 0.14, 0.86, 0.86, dark, INK, 0.03)
        p.rect(0.14, 0.46, 0.86, 0.54, cream)
        if part == 'join':
            for cx, cy in ((0.12, 0.14), (0.88, 0.20), (0.86, 0.86)):
                p.poly(sym.star_points(cx, cy, 0.10, 0.04), GOLD, INK, 0.015)
    for x, y in ((0.32, 0.30), (0.30, 0.68), (0.68, 0.32), (0.70, 0.70)):
        if part != 'half' or x < 0.5:
            p.ellipse(x - 0.03, y - 0.03, x + 0.03, y + 0.03, (30, 20, 18, 255))


def shell(p, open_):
    pink, dark = (250, 190, 200, 255), (170, 90, 110, 255)
    if open_:
        p.pie(0.10, 0.04, 0.90, 0.60, 180, 360, pink)
        p.pie(0.10, 0.40, 0.90, 0.96, 0, 180, pink)
        p.ellipse(0.38, 0.40, 0.62, 0.62, (255, 255, 255, 255), INK, 0.02)  # the pearl
    else:
        p.pie(0.10, 0.14, 0.90, 0.94, 180, 360, pink)
        p.rect(0.10, 0.52, 0.90, 0.62, dark)
    for a in (200, 240, 270, 300, 340):
        r = math.radians(a)
        p.line([(0.50, 0.54), (0.50 + 0.36 * math.cos(r), 0.54 + 0.36 * math.sin(r))], dark, 0.02)


def dino_egg(p, state):
    shell_c = (245, 240, 220, 255)
    if state == 'hatch':
        p.pie(0.24, 0.40, 0.76, 0.92, 0, 180, shell_c)
        p.ellipse(0.30, 0.10, 0.70, 0.60, (120, 200, 90, 255), INK, 0.03)  # the little dinosaur
        for x in (0.42, 0.58):
            p.ellipse(x - 0.03, 0.26, x + 0.03, 0.34, INK)
        return
    p.ellipse(0.24, 0.10, 0.76, 0.90, shell_c, INK, 0.03)
    for x, y in ((0.38, 0.30), (0.60, 0.46), (0.40, 0.66)):
        p.ellipse(x - 0.06, y - 0.05, x + 0.06, y + 0.05, (255, 255, 255, 90))
    if state == 'cracked':
        p.line([(0.28, 0.48), (0.38, 0.40), (0.46, 0.52), (0.56, 0.40), (0.64, 0.52), (0.72, 0.44)], INK, 0.035)


def more(art):
    picture(art, 'Elf', None, elf)
    picture(art, 'Fire_calm', (255, 230, 200), lambda p: flame(p, False))
    picture(art, 'Fire_angry', (255, 190, 170), lambda p: flame(p, True))
    picture(art, 'Fish', (170, 220, 250), lambda p: fish(p, False))
    picture(art, 'Fish_caught', (170, 220, 250), lambda p: fish(p, True))
    for part in ('half', 'whole', 'join'):
        picture(art, 'Oreo_' + part, (210, 200, 190), lambda p, s=part: cookie(p, s))
    picture(art, 'Shell_closed', (200, 230, 250), lambda p: shell(p, False))
    picture(art, 'Shell_open', (200, 230, 250), lambda p: shell(p, True))
    # A coloured kind: white egg on the white ball, tinted by its colour.
    for state in ('whole', 'cracked', 'hatch'):
        picture(art, 'DinoEgg_' + state, None, lambda p, s=state: dino_egg(p, s))


def glint(art):
    """The band of light that sweeps a glinting claw target."""
    n = 96
    img = Image.new('RGBA', (n, n), (0, 0, 0, 0))
    px = img.load()
    for y in range(n):
        for x in range(n):
            d = abs((x - n / 2) + (y - n / 2) * 0.5) / (n * 0.12)
            r = math.hypot(x - n / 2, y - n / 2) / (n / 2)
            if d < 1 and r < 0.95:
                px[x, y] = (255, 255, 230, int(200 * (1 - d) * (1 - r * 0.5)))
    art.out(SK + 'Glint.png', img, palette=32)


def glow(art):
    """The lit bulb's glow."""
    art.out(SK + 'BulbGlow.png', art.soft_disc(112, (255, 230, 90), 14), palette=32)


def helmet(art):
    pen = sym.Pen(SIZE)
    steel, dark = (170, 175, 190, 255), (70, 75, 90, 255)
    pen.pie(0.14, 0.04, 0.86, 0.70, 180, 360, steel)
    pen.rect(0.10, 0.34, 0.90, 0.42, dark, radius=0.03)
    pen.rect(0.46, 0.00, 0.54, 0.12, (220, 50, 50, 255))
    art.out(SK + 'GuardHelmet.png', pen.done(SIZE), palette=32)


def steam(art):
    pen = sym.Pen(SIZE)
    for cx, cy, r in ((0.30, 0.40, 0.16), (0.52, 0.28, 0.20), (0.72, 0.44, 0.15), (0.50, 0.56, 0.14)):
        pen.ellipse(cx - r, cy - r, cx + r, cy + r, (240, 240, 245, 210), (180, 180, 190, 220), 0.02)
    art.out(SK + 'MachineSteam.png', pen.done(SIZE), palette=32)


def machine_face(p, index):
    plate = (150, 155, 170, 255)
    p.rect(0.18, 0.18, 0.82, 0.82, plate, INK, 0.03, radius=0.08)
    for x, y in ((0.24, 0.24), (0.76, 0.24), (0.24, 0.76), (0.76, 0.76)):
        p.ellipse(x - 0.03, y - 0.03, x + 0.03, y + 0.03, INK)
    if index == 1:  # red face: a frown, round eyes
        for x in (0.38, 0.62):
            p.ellipse(x - 0.06, 0.36, x + 0.06, 0.48, (230, 50, 40, 255), INK, 0.02)
        p.arc(0.36, 0.58, 0.64, 0.78, 200, 340, INK, 0.04)
    else:  # blue face: a smile, square eyes
        for x in (0.38, 0.62):
            p.rect(x - 0.06, 0.36, x + 0.06, 0.48, (40, 140, 240, 255), INK, 0.02)
        p.arc(0.36, 0.50, 0.64, 0.70, 20, 160, INK, 0.04)


def parts(art):
    glint(art)
    glow(art)
    helmet(art)
    steam(art)
    for index, colour in ((1, (255, 140, 130)), (2, (130, 190, 255))):
        sheet(art, '129_%d' % index, [ball_with(art, colour, lambda p, i=index: machine_face(p, i))])


def foods(art):
    """The food balls' sheets: the good foods' pictures (drawn elsewhere) get their frame lists,
    their shadows a shape each; rotten food is an olive ball with a skull in its food's colour."""
    for style in ('134', '135', '136', '137'):
        framed(art, style)
    shapes = {'134': 'ring', '135': 'oval', '136': 'box'}
    for style, shape in shapes.items():
        pen = sym.Pen(96)
        dark = (0, 0, 0, 150)
        if shape == 'ring':
            pen.ellipse(0.08, 0.20, 0.92, 0.84, dark)
            pen.ellipse(0.38, 0.42, 0.62, 0.62, (0, 0, 0, 0))
        elif shape == 'oval':
            pen.ellipse(0.04, 0.28, 0.96, 0.80, dark)
        else:
            pen.rect(0.12, 0.22, 0.88, 0.86, dark, radius=0.12)
        img = pen.done(96)
        art.out(BALL + 'shadow_%s.png' % style, img, palette=16)
        art.out_json(BALL + 'shadow_%s.png.frames.json' % style,
                     {'frames': ['shadow_%s_0' % style], 'rects': {'shadow_%s_0' % style: [0, 0, 96, 96]}})
    rims = {'143': (240, 150, 180), '144': (220, 170, 100), '145': (250, 230, 240), '146': (120, 220, 150)}
    for style, rim in rims.items():
        def rotten(p, rim=rim):
            p.ellipse(0.10, 0.10, 0.90, 0.90, None, rim + (255,), 0.08)
            sym.skull(p, (235, 235, 225))
        sheet(art, style, [ball_with(art, (120, 130, 60), rotten)])
    pen = sym.Pen(40)
    for cx, cy, r in ((0.35, 0.6, 0.2), (0.6, 0.4, 0.25)):
        pen.ellipse(cx - r, cy - r, cx + r, cy + r, (150, 200, 80, 170))
    art.out(SK + 'Stink.png', pen.done(40), palette=16)


def mole_helmet(art):
    """The mole with its helmet on: the mole ball (drawn before the modules run) under a helmet."""
    import os
    src = os.path.join(art.ROOT, BALL + '111.png')
    img = Image.open(src).convert('RGBA')
    pen = sym.Pen(img.size[0])
    pen.pie(0.16, 0.02, 0.84, 0.56, 180, 360, (240, 200, 40, 255))
    pen.rect(0.12, 0.26, 0.88, 0.34, (150, 110, 20, 255), radius=0.03)
    pen.ellipse(0.44, 0.06, 0.56, 0.18, (255, 250, 200, 255))
    img.alpha_composite(pen.done(img.size[0]))
    art.out(SK + 'Mole_helmet.png', img, palette=64)


def draw(art):
    for hits in (1, 2, 3):
        picture(art, 'GingerMan_cracker_%d' % hits, (235, 200, 150), lambda p, h=hits: (ginger(p), cracks(p, h - 1)))
        picture(art, 'GingerMan_cracker_%d_cast' % hits, (235, 200, 150),
                lambda p, h=hits: (ginger(p, cast=True), cracks(p, h - 1)))
    picture(art, 'Ginger_child', (250, 225, 190), lambda p: ginger(p, 0.75))
    picture(art, 'Chomper_open', None, lambda p: plant(p, True))
    picture(art, 'Chomper_closed', None, lambda p: plant(p, False))
    picture(art, 'Jelly', (255, 200, 225), jelly)
    for mood in ('idle', 'squirt', 'angry'):
        picture(art, 'Octopus_' + mood, (200, 220, 250), lambda p, m=mood: octopus(p, m))
    picture(art, 'Dragon_asleep', None, lambda p: dragon(p, False))
    picture(art, 'Dragon_awake', None, lambda p: dragon(p, True))
    picture(art, 'Peekaboo_cat', (240, 230, 210), lambda p: box(p, True))
    picture(art, 'Peekaboo_closed', (240, 230, 210), lambda p: box(p, False))
    for state in ('empty', 'rabbit', 'catch', 'closed'):
        picture(art, 'MagicHat_' + state, (170, 140, 220), lambda p, s=state: hat(p, s))
    picture(art, 'Stocking', (235, 245, 235), lambda p: stocking(p, False))
    picture(art, 'Stocking_burst', (235, 245, 235), lambda p: stocking(p, True))
    picture(art, 'MiniBomb', (200, 200, 210), lambda p: mini_bomb(p, False))
    picture(art, 'MiniBomb_boom', (255, 220, 120), lambda p: mini_bomb(p, True))
    more(art)
    sheets(art)
    parts(art)
    foods(art)
    mole_helmet(art)
