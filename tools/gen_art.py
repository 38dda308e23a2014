#!/usr/bin/python3
"""Draws the game's placeholder pictures procedurally and writes them under data/.

Shaded balls and their rolling sheets, the shooter, the track textures and its holes, panels,
buttons, labelled icons and map backgrounds. Backgrounds are checked against every ball colour:
the run fails when a background pixel comes closer to a ball colour than MIN_DELTA_E.

Run from the repository root with Debian's Python and python3-pil: /usr/bin/python3 tools/gen_art.py
"""
import json
import colorsys
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import art_symbols  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')
TEX = 'Assets/Arts/Textures/'
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'
MIN_DELTA_E = 40.0
written = []

# The ball colours the game tints and draws (BallStyle 0..6, as NormalBall::StyleColor gives them).
BALL_COLOURS = [
    ('orange', (255, 170, 49)), ('yellow', (255, 241, 15)), ('blue', (15, 201, 255)), ('red', (255, 83, 75)),
    ('green', (15, 255, 83)), ('purple', (170, 49, 255)), ('white', (242, 242, 242)),
]

# Map styles come in threes per theme (MapStyle: rainforest, desert, snow, lava); the themes of
# ThemeConfig are rainforest, desert and winter. Dark, muted fields keep every ball colour clear.
THEMES = [
    ('rainforest', (26, 46, 38), (44, 70, 52)),
    ('desert', (58, 44, 34), (82, 62, 44)),
    ('winter', (30, 40, 60), (50, 62, 86)),
    ('lava', (40, 30, 34), (62, 44, 46)),
]
MAP_STYLES = 12
PATH_STYLES = 14


def out(rel, img, palette=0, quality=None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if rel.endswith('.jpg'):
        img.convert('RGB').save(path, quality=quality or 80, optimize=True)
    elif palette:
        img.quantize(colors=palette, method=Image.Quantize.FASTOCTREE).save(path, optimize=True)
    else:
        img.save(path, optimize=True)
    written.append(rel)


def _placed_texts(node):
    # A text is laid out in a rectangle: one on a plain transform is never drawn, so a scene
    # object's number or label gets the default rectangle (100 x 100 about its position).
    if isinstance(node, dict):
        comps = node.get('components')
        if isinstance(comps, list) and any(isinstance(c, dict) and c.get('type') == 'Text' for c in comps) \
                and not any(isinstance(c, dict) and c.get('type') == 'RectTransform' for c in comps):
            comps.insert(0, {'type': 'RectTransform'})
        for ch in node.get('children', []):
            _placed_texts(ch)


def out_json(rel, obj):
    if rel.startswith(('Assets/Arts/Prefabs/Scene/', 'Scene/')):
        _placed_texts(obj)
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(obj, f, indent=1)
        f.write('\n')
    written.append(rel)


def font(size):
    return ImageFont.truetype(FONT, size)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


# --- colour distance (CIE L*a*b*, delta E 1976) ---
def lab(rgb):
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def delta_e(a, b):
    la, lb = lab(a), lab(b)
    return math.sqrt(sum((la[i] - lb[i]) ** 2 for i in range(3)))


def check_contrast(name, img):
    colours = img.convert('RGB').getcolors(1 << 20)
    worst = min((delta_e(c, ball), bname) for _, c in colours for bname, ball in BALL_COLOURS)
    if worst[0] < MIN_DELTA_E:
        raise SystemExit('%s: background comes within delta E %.1f of the %s ball' % (name, worst[0], worst[1]))
    return worst


# --- balls ---
LIGHT = (-0.45, -0.55, 0.70)
LN = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / LN for c in LIGHT)


def shaded_ball(size, colour, stripe=None, alpha=255):
    """A lit sphere; stripe = angle (degrees) of a darker band that shows the ball rolling."""
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    px = img.load()
    r = size / 2 - 1
    c = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5 - c) / r, (y + 0.5 - c) / r
            d2 = dx * dx + dy * dy
            if d2 > 1.0:
                edge = (math.sqrt(d2) - 1.0) * r
                if edge > 1.0:
                    continue
            dz = math.sqrt(max(0.0, 1.0 - d2))
            diff = max(0.0, dx * LIGHT[0] + dy * LIGHT[1] + dz * LIGHT[2])
            shine = max(0.0, 2 * diff * dz - LIGHT[2]) ** 24
            base = colour
            if stripe is not None:
                a = math.radians(stripe)
                band = abs(dx * math.cos(a) + dz * math.sin(a) * 0.6 + dy * 0.0)
                if band < 0.16:
                    base = mix(colour, (0, 0, 0), 0.25)
            shade = 0.30 + 0.75 * diff
            col = tuple(clamp(base[i] * shade + 255 * shine * 0.85) for i in range(3))
            rim = math.sqrt(d2)
            if rim > 0.93:  # a dark outline keeps pale balls clear on pale tracks
                col = mix(col, (20, 20, 20), min(1.0, (rim - 0.93) / 0.07) * 0.6)
            a = alpha if rim <= 1.0 else int(alpha * max(0.0, 1.0 - (rim - 1.0) * r))
            px[x, y] = col + (a,)
    return img


def soft_disc(size, colour, blur):
    img = Image.new('RGBA', (size, size), colour + (0,))
    d = ImageDraw.Draw(img)
    m = int(blur * 2)
    d.ellipse((m, m, size - 1 - m, size - 1 - m), fill=colour + (255,))
    return img.filter(ImageFilter.GaussianBlur(blur))


def balls():
    b = TEX + 'Scene/Ball/'
    # Tinted by the ball's colour at run time: a white ball keeps the tint's hue.
    out(b + 'white_ball.png', shaded_ball(96, (255, 255, 255)))
    out(b + 'black_ball_shadow.png', soft_disc(96, (0, 0, 0), 5))
    # One rolling sheet per ball colour: four frames side by side.
    frames = 4
    for style, (_, colour) in enumerate(BALL_COLOURS):
        size = 96
        sheet = Image.new('RGBA', (size * frames, size), (0, 0, 0, 0))
        names, rects = [], {}
        for i in range(frames):
            sheet.paste(shaded_ball(size, colour, stripe=i * 45), (i * size, 0))
            name = '%d_%d' % (style, i)
            names.append(name)
            rects[name] = [i * size, 0, size, size]
        out(b + '%d.png' % style, sheet)
        out_json(b + '%d.png.frames.json' % style, {'frames': names, 'rects': rects})
        if style < 6:
            out(TEX + 'Scene/SmallBall/%d.png' % style, shaded_ball(48, colour))
            line = Image.new('RGBA', (16, 256), (0, 0, 0, 0))
            d = ImageDraw.Draw(line)
            for y in range(0, 256, 32):
                d.rounded_rectangle((3, y + 4, 12, y + 22), radius=4, fill=colour + (220,))
            out(TEX + 'Scene/TowerLine/%d.png' % style, line)
            for kind, mark in enumerate(('+', 'x', '*')):
                prop = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
                d = ImageDraw.Draw(prop)
                d.ellipse((4, 4, 43, 43), fill=(30, 30, 30, 200), outline=colour + (255,), width=4)
                d.text((24, 24), mark, font=font(26), fill=colour + (255,), anchor='mm')
                out(TEX + 'Scene/ExtraProp/%d_%d.png' % (kind, style), prop)
    # Style 100 (the little sprite ball): a rainbow ball.
    rainbow = shaded_ball(48, (255, 255, 255))
    tint = Image.new('RGBA', (48, 48))
    tp = tint.load()
    for y in range(48):
        for x in range(48):
            h = (x + y) / 96.0
            tp[x, y] = tuple(clamp(127 + 127 * math.cos(2 * math.pi * (h + k / 3))) for k in range(3)) + (255,)
    out(TEX + 'Scene/SmallBall/100.png', Image.composite(
        Image.blend(rainbow, tint, 0.5), Image.new('RGBA', (48, 48), (0, 0, 0, 0)), rainbow.split()[3]))


# --- shooter, its stand and path, wormholes, holes ---
def shooter():
    t = 'Scene/Tower/'  # the shooter template addresses these without folder or extension
    size = 160

    def body(accent):
        img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        # Barrel pointing up (+y), then the round body with a light rim; grey so tints colour it.
        d.rounded_rectangle((62, 4, 98, 80), radius=10, fill=(150, 150, 150, 255), outline=(60, 60, 60, 255), width=4)
        d.rectangle((68, 10, 92, 18), fill=(210, 210, 210, 255))
        d.ellipse((24, 36, 136, 148), fill=(200, 200, 200, 255), outline=(70, 70, 70, 255), width=5)
        d.ellipse((46, 58, 114, 126), fill=(245, 245, 245, 255), outline=(120, 120, 120, 255), width=3)
        d.ellipse((52, 62, 76, 84), fill=(255, 255, 255, 255))
        if accent:
            d.ellipse((66, 78, 94, 106), fill=accent + (255,))
        return img.filter(ImageFilter.SMOOTH)

    out(t + 'body_simple.png', body(None))
    out(t + 'body_black.png', body((40, 40, 40)))
    out(t + 'body_shake.png', body((120, 120, 120)))
    out(t + 'body_fire.png', body((255, 255, 255)))
    out(t + 'body_light.png', soft_disc(size, (255, 255, 255), 12))
    ring = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(ring)
    for i in range(6):
        a = i * 60
        d.pieslice((8, 8, size - 8, size - 8), a, a + 30, fill=(255, 255, 255, 200))
    d.ellipse((36, 36, size - 36, size - 36), fill=(0, 0, 0, 0))
    out(t + 'effect_energy.png', ring.filter(ImageFilter.GaussianBlur(2)))
    lock = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(lock)
    d.arc((26, 8, 70, 56), 180, 360, fill=(255, 255, 255, 255), width=9)
    d.rectangle((26, 30, 70, 34), fill=(0, 0, 0, 0))
    d.rounded_rectangle((18, 40, 78, 88), radius=8, fill=(255, 255, 255, 255))
    d.ellipse((42, 56, 54, 68), fill=(60, 60, 60, 255))
    out(t + 'lock.png', lock)
    # Stands, one per path style the stand is drawn for; light grey stone, tinted brown by the template.
    for style in range(PATH_STYLES):
        img = Image.new('RGBA', (192, 192), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse((4, 4, 187, 187), fill=(235, 235, 235, 255), outline=(90, 90, 90, 255), width=6)
        d.ellipse((30, 30, 161, 161), fill=(170, 170, 170, 255), outline=(255, 255, 255, 255), width=4)
        for i in range(8):
            a = math.radians(i * 45 + style * 7)
            x, y = 96 + math.cos(a) * 80, 96 + math.sin(a) * 80
            d.ellipse((x - 7, y - 7, x + 7, y + 7), fill=(120, 120, 120, 255))
        out(TEX + 'Scene/Tower/base_%d.png' % style, img, palette=64)
    # The moving shooter's track and its end caps, one look per path style in the stone of that
    # style's ball track.
    for style in range(PATH_STYLES):
        stone = TRACK_STONES[style % len(TRACK_STONES)]
        head = Image.new('RGBA', (64, 64), (0, 0, 0, 0))
        d = ImageDraw.Draw(head)
        d.ellipse((2, 2, 61, 61), fill=mix(stone, (255, 255, 255), 0.3) + (255,),
                  outline=mix(stone, (0, 0, 0), 0.55) + (255,), width=5)
        d.ellipse((22, 22, 41, 41), fill=mix(stone, (0, 0, 0), 0.35) + (255,))
        out(TEX + 'Scene/TowerPath/%d_h_tex.png' % style, head)
        out(TEX + 'Scene/TowerPath/%d_tex.png' % style, track_texture(mix(stone, (235, 230, 220), 0.4)))
        out_json(TEX + 'Scene/TowerPath/%d_mat.mat' % style,
                 {'texture': TEX + 'Scene/TowerPath/%d_tex.png' % style})
    # Wormholes: a swirl in the colour of the pair's index (blue, green, purple).
    for index, tone in enumerate(((35, 196, 255), (36, 235, 35), (131, 35, 255))):
        worm = Image.new('RGBA', (160, 72), (0, 0, 0, 0))
        d = ImageDraw.Draw(worm)
        for i in range(4):
            m = i * 8
            d.ellipse((4 + m, 4 + m * 0.45, 155 - m, 67 - m * 0.45),
                      fill=mix(tone, (255, 255, 255), 0.15 + i * 0.2) + (255,))
        d.ellipse((52, 26, 108, 46), fill=mix(tone, (0, 0, 0), 0.85) + (255,))
        out(TEX + 'Scene/Path/wormhole_%d.png' % index, worm)
    # Holes: where the chain comes out (ExitHole, style 3) and the end it must not reach (EnterHole, 4).
    for style, rim, pit in ((3, (120, 200, 120), (20, 40, 20)), (4, (230, 80, 60), (8, 6, 6))):
        img = Image.new('RGBA', (160, 160), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse((4, 4, 155, 155), fill=rim + (255,), outline=(30, 30, 30, 255), width=6)
        for i in range(10):
            m = 22 + i * 4
            d.ellipse((m, m, 159 - m, 159 - m), fill=mix(rim, pit, 0.35 + i * 0.065) + (255,))
        if style == 4:  # a warning chevron ring
            for i in range(12):
                a = math.radians(i * 30)
                x, y = 80 + math.cos(a) * 66, 80 + math.sin(a) * 66
                d.ellipse((x - 5, y - 5, x + 5, y + 5), fill=(255, 230, 120, 255))
        out(TEX + 'Scene/Adornment/%d.png' % style, img)


TRACK_STONES = [(196, 170, 128), (214, 188, 140), (190, 200, 214), (170, 150, 140)]


def track_texture(stone):
    """A cross-section of the groove the balls roll in: dark edges, a light rim, a worn centre."""
    w = 64
    img = Image.new('RGBA', (w, 4))
    px = img.load()
    for x in range(w):
        t = abs((x + 0.5) / w * 2 - 1)  # 0 in the middle, 1 at the edges
        if t > 0.9:
            c, a = mix(stone, (20, 15, 10), 0.7), 255
        elif t > 0.75:
            c, a = mix(stone, (255, 255, 255), 0.35), 255
        else:
            c, a = mix(stone, (0, 0, 0), 0.30 * (1 - t / 0.75)), 255
        for y in range(4):
            px[x, y] = c + (a,)
    return img


def tracks():
    p = TEX + 'Scene/Path/'
    stones = TRACK_STONES
    for i, stone in enumerate(stones):
        out(p + 'track_%d.png' % i, track_texture(stone))
    for style in list(range(PATH_STYLES)) + [10086]:
        tex = 'track_%d.png' % (0 if style == 10086 else style % len(stones))
        out_json(p + '%d.mat' % style, {'texture': p + tex})


# --- backgrounds ---
def background(w, h, theme, seed):
    name, dark, light = theme
    rnd = random.Random(seed)
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line((0, y, w, y), fill=mix(light, dark, y / h))
    # Soft blotches in the theme's own tones: leaves, dunes, drifts, cooled rock.
    layer = Image.new('RGB', (w, h), dark)
    mask = Image.new('L', (w, h), 0)
    md = ImageDraw.Draw(mask)
    ld = ImageDraw.Draw(layer)
    for _ in range(26):
        x, y, r = rnd.randrange(w), rnd.randrange(h), rnd.randrange(w // 12, w // 4)
        c = mix(dark, light, rnd.random() * 1.2)
        ld.ellipse((x - r, y - r, x + r, y + r // 2), fill=c)
        md.ellipse((x - r, y - r, x + r, y + r // 2), fill=110)
    img = Image.composite(layer, img, mask.filter(ImageFilter.GaussianBlur(18)))
    return img


def backgrounds():
    results = []
    for style in range(MAP_STYLES):
        theme = THEMES[style // 3]
        img = background(540, 960, theme, style)
        results.append(('Map %d' % style, check_contrast('Scene/Map/%d.jpg' % style, img)))
        out(TEX + 'Scene/Map/%d.jpg' % style, img, quality=78)
    for i in range(3):  # one home map per chapter theme
        img = background(270, 480, THEMES[i], 100 + i)
        results.append(('ThemeMap %d' % i, check_contrast('ThemeMap %d' % i, img)))
        d = ImageDraw.Draw(img)
        d.text((135, 40), THEMES[i][0].upper(), font=font(28), fill=(230, 230, 230), anchor='mm')
        out(TEX + 'Single/ThemeMap/%d.png' % i, img, palette=48)
    return results


# --- interface: panels, buttons and labelled icons ---
def nine_slice(rel, w, h, radius, fill, edge, border, shine=True):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=radius, fill=edge + (255,))
    d.rounded_rectangle((4, 4, w - 5, h - 5), radius=radius - 3, fill=fill + (255,))
    if shine:
        d.rounded_rectangle((8, 7, w - 9, h // 2), radius=radius - 6, fill=mix(fill, (255, 255, 255), 0.25) + (255,))
    out(rel, img, palette=32)
    out_json(rel + '.meta.json', {'border': [border, border, border, border]})


def interface():
    u = TEX + 'UI/Common/'
    nine_slice(u + 'panel.png', 96, 96, 24, (250, 240, 222), (120, 84, 52), 32, shine=False)
    nine_slice(u + 'panel_dark.png', 96, 96, 24, (52, 58, 74), (20, 22, 30), 32, shine=False)
    for name, fill, edge in (('btn_green', (76, 190, 80), (30, 100, 36)), ('btn_blue', (60, 140, 230), (24, 64, 130)),
                             ('btn_red', (230, 80, 70), (120, 30, 26)), ('btn_yellow', (250, 200, 60), (150, 100, 20)),
                             ('btn_grey', (170, 170, 170), (90, 90, 90))):
        nine_slice(u + name + '.png', 96, 64, 20, fill, edge, 24)
    close = Image.new('RGBA', (72, 72), (0, 0, 0, 0))
    d = ImageDraw.Draw(close)
    d.ellipse((2, 2, 69, 69), fill=(230, 80, 70, 255), outline=(120, 30, 26, 255), width=4)
    d.line((22, 22, 50, 50), fill=(255, 255, 255, 255), width=8)
    d.line((50, 22, 22, 50), fill=(255, 255, 255, 255), width=8)
    out(u + 'close.png', close, palette=32)
    # The push and gap-clear energy: a white ring for the burst and a soft round glow for the
    # spark, tinted green or blue by their templates.
    fx = TEX + 'Effects/Energy/'
    ring = Image.new('RGBA', (160, 160), (255, 255, 255, 0))
    d = ImageDraw.Draw(ring)
    d.ellipse((10, 10, 149, 149), outline=(255, 255, 255, 255), width=14)
    out(fx + 'push_ring.png', ring.filter(ImageFilter.GaussianBlur(3)))
    out(fx + 'push_glow.png', soft_disc(96, (255, 255, 255), 10))
    # The continue offer's "chain pushed back" item.
    icon(u + 'push_back.png', (90, 170, 220), 'REV', 'circle', 128)
    # The lose banner's pictures of why the level was lost (the banner's title says it in words):
    # out of moves, a chain at the end of its track, a forbidden ball, the ninja.
    for name, label, colour in (('NoStop', 'STEP', (240, 140, 60)), ('ToEnd', 'RIP', (150, 150, 160)),
                                ('BadFood', 'FOOD', (200, 60, 60)), ('CycloneNinjaDog', 'NINJ', (90, 90, 110))):
        fn = art_symbols.symbol_for(label) or art_symbols.BALL_SYMBOLS[label]
        out(TEX + 'UI/Lose/' + name + '.png', art_symbols.mark(fn, 192, colour), palette=64)


def icon(rel, colour, label, shape='circle', size=96, variant=0):
    """An icon: the symbol its label names (art_symbols), or, for a label without one, a badge
    of the given shape carrying the label."""
    pic = art_symbols.draw(label, size, colour, variant)
    if pic is not None:
        out(rel, pic, palette=64)
        return
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = mix(colour, (0, 0, 0), 0.5)
    if shape == 'circle':
        d.ellipse((4, 4, size - 5, size - 5), fill=colour + (255,), outline=dark + (255,), width=5)
    elif shape == 'heart':
        s = size
        d.ellipse((8, 12, s // 2 + 4, s // 2 + 8), fill=colour + (255,))
        d.ellipse((s // 2 - 4, 12, s - 8, s // 2 + 8), fill=colour + (255,))
        d.polygon([(10, s // 2), (s - 10, s // 2), (s // 2, s - 8)], fill=colour + (255,))
    elif shape == 'star':
        pts = []
        for i in range(10):
            r = size * (0.46 if i % 2 == 0 else 0.2)
            a = math.radians(-90 + i * 36)
            pts.append((size / 2 + math.cos(a) * r, size / 2 + 4 + math.sin(a) * r))
        d.polygon(pts, fill=colour + (255,), outline=dark + (255,))
    else:  # box
        d.rounded_rectangle((6, 10, size - 7, size - 11), radius=12, fill=colour + (255,), outline=dark + (255,), width=5)
    f = font(30 if len(label) <= 3 else (22 if len(label) <= 5 else 16))
    d.text((size / 2, size / 2 + 2), label, font=f, fill=(255, 255, 255, 255), anchor='mm',
           stroke_width=2, stroke_fill=(30, 30, 30, 255))
    out(rel, img, palette=48)


# Every asset kind (AssetType), with the label that picks its icon's symbol (art_symbols).
ASSET_TYPES = [
    (0, 'LIFE', (230, 60, 80), 'heart'), (1, 'COIN', (250, 190, 40), 'circle'), (2, 'CASH', (80, 180, 90), 'box'),
    (3, 'MAG', (120, 160, 220), 'circle'), (4, 'STAR', (250, 210, 60), 'star'), (10, 'PAINT', (200, 90, 200), 'box'),
    (11, 'CBOMB', (90, 90, 110), 'circle'), (12, 'HAMR', (170, 120, 80), 'box'), (13, 'CROWN', (240, 180, 40), 'star'),
    (14, 'DRILL', (150, 150, 160), 'box'), (15, 'STEP', (90, 170, 220), 'box'), (16, 'NOAD', (220, 80, 60), 'circle'),
    (20, 'AIM', (80, 200, 200), 'circle'), (21, 'MINE', (120, 110, 90), 'circle'), (22, '3BMB', (110, 90, 90), 'circle'),
    (29, 'CLIP', (140, 120, 200), 'box'), (30, 'CH1', (170, 110, 60), 'box'), (31, 'CH2', (150, 150, 170), 'box'),
    (32, 'CH3', (230, 180, 50), 'box'), (33, 'CH4', (120, 180, 230), 'box'), (34, 'CH5', (200, 90, 200), 'box'),
    (50, 'G-OFF', (70, 170, 80), 'box'), (51, 'P-OFF', (150, 80, 200), 'box'), (100, 'CHIP', (90, 140, 180), 'box'),
    (117, 'BOOM', (200, 140, 60), 'circle'), (118, 'GBMB', (100, 100, 120), 'circle'),
    (119, 'RCKT', (220, 90, 60), 'box'), (120, 'RNBW', (200, 120, 220), 'circle'),
    (130, 'MINER', (160, 130, 90), 'box'), (300, 'NAME', (120, 120, 200), 'box'), (400, 'HEAD', (200, 160, 120), 'circle'),
]
# Variants the start-up loading asks for besides variant 0.
ASSET_VARIANTS = {0: [1, 2], 1: [2, 3], 10: [1], 11: [1], 12: [1], 20: [1], 21: [1], 22: [1]}


def icons():
    a = TEX + 'Single/AssetIcon/'
    for t, label, colour, shape in ASSET_TYPES:
        for v in [0] + ASSET_VARIANTS.get(t, []):
            icon(a + '%d-%d.png' % (t, v), mix(colour, (255, 255, 255), 0.15 * v), label, shape, variant=v)
    target = TEX + 'Single/TargetIcon/'
    names = ['0_0', '1_0'] + ['2_%d' % i for i in range(9)] + ['3_%d' % i for i in range(7)] + \
        ['3_100', '3_101', '3_102', '3_104', '3_108', '3_110']
    for n in names:
        kind, sub = n.split('_')
        sub = int(sub)
        if kind == '3' and sub < len(BALL_COLOURS):
            # collect balls of one colour: that ball
            out(target + n + '.png', shaded_ball(80, BALL_COLOURS[sub][1]), palette=64)
            continue
        if kind == '3':
            # collect a special kind: a gem of a colour of its own
            colour = tuple(int(127 + 110 * math.cos(2 * math.pi * (sub / 13.0 + k / 3.0))) for k in range(3))
            icon(target + n + '.png', colour, 'GEM', 'circle', 80)
            continue
        colour = [(90, 170, 220), (230, 160, 60), (200, 70, 70), (120, 200, 120)][int(kind)]
        label = {'0': 'ALL', '1': 'LIVE', '2': 'BOSS'}[kind]
        icon(target + n + '.png', colour, label, 'circle', 80)
    chest = TEX + 'Single/Chest/'
    for i, colour in enumerate(((170, 110, 60), (150, 150, 170), (230, 180, 50)), 1):
        for part, label in (('boxback_', 'BK'), ('boxclosed_', 'BOX'), ('boxfront_', 'FR'), ('boxtop_', 'TOP')):
            icon(chest + '%s%d.png' % (part, i), colour, label, 'box', 96)
    icon(TEX + 'Single/ActivityIcon/removeads.png', (220, 80, 60), 'NOAD', 'circle')


def props():
    # Reward balls of the win streak and the bomb ball: a shaded ball with the prop's symbol.
    b = TEX + 'Scene/Ball/'
    for style, label, colour in ((117, 'BOOM', (200, 140, 60)), (118, 'GBMB', (100, 100, 120)),
                                 (119, 'RCKT', (220, 90, 60)), (158, 'RNBW', (200, 120, 220)),
                                 (200, 'POW', (170, 60, 240)), (201, 'BOMB', (80, 80, 90)),
                                 (202, 'STAR', (160, 165, 185))):
        out(b + '%d.png' % style, symbol_ball(colour, label), palette=64)
    # Aim reticles over a targeted ball, one per ball colour.
    for i, (_, colour) in enumerate(BALL_COLOURS):
        img = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse((8, 8, 88, 88), outline=colour + (255,), width=6)
        for a, b_, c, e in ((48, 0, 48, 22), (48, 74, 48, 96), (0, 48, 22, 48), (74, 48, 96, 48)):
            d.line((a, b_, c, e), fill=colour + (255,), width=6)
        out(TEX + 'Scene/BallMark/aim_%d.png' % i, img, palette=64)
    # Flights and skill objects the props launch.
    s = TEX + 'Scene/SkillObject/'
    for name, label, colour, shape in (('BadFoodFly', 'FOOD', (120, 150, 60), 'circle'),
                                       ('BoomerangFly', 'BOOM', (200, 140, 60), 'star'),
                                       ('ColorFly', 'CLR', (200, 120, 220), 'circle'),
                                       ('DiamondsFly', 'GEM', (90, 200, 230), 'star'),
                                       ('DrillSkill', 'DRILL', (150, 150, 160), 'box'),
                                       ('EggBallFly', 'EGG', (240, 230, 200), 'circle'),
                                       ('RocketFly', 'RCKT', (220, 90, 60), 'box'),
                                       ('RocketProp', 'RCKT', (240, 120, 60), 'box')):
        icon(s + name + '.png', colour, label, shape, 80)
    # The drill's arrow preview: a pale chevron pointing up its image.
    arrow = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
    ImageDraw.Draw(arrow).polygon([(24, 2), (46, 30), (34, 30), (34, 46), (14, 46), (14, 30), (2, 30)],
                                  fill=(240, 250, 255, 230), outline=(80, 140, 200, 255))
    out(s + 'DrillArrow.png', arrow, palette=16)
    # The drill's poses on its skeleton, the bit pointing up its picture (the way it runs): at
    # rest; "ready" glowing and sparking at the bit before it runs; "animation" (the run) with
    # speed streaks behind it.
    drill = art_symbols.draw('DRILL', 80, (150, 150, 160), 0)
    if drill is not None:
        out(s + 'DrillBody.png', drill.rotate(90), palette=48)
        ready = soft_disc(80, (255, 220, 90), 8)
        ready.alpha_composite(drill)
        d = ImageDraw.Draw(ready)
        for (x0, y0), (x1, y1) in (((66, 40), (78, 40)), ((62, 28), (72, 18)), ((62, 52), (72, 62))):
            d.line((x0, y0, x1, y1), fill=(255, 240, 120, 255), width=3)
        out(s + 'DrillReady.png', ready.rotate(90), palette=48)
        run = Image.new('RGBA', (80, 80), (0, 0, 0, 0))
        d = ImageDraw.Draw(run)
        for y, length in ((30, 18), (40, 26), (50, 18)):
            d.line((2, y, 2 + length, y), fill=(220, 235, 255, 200), width=3)
        run.alpha_composite(drill)
        out(s + 'DrillRun.png', run.rotate(90), palette=48)


def disc(rel, size, colour, ring=None):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=colour + (255,), outline=(ring or mix(colour, (0, 0, 0), 0.45)) + (255,), width=4)
    out(rel, img, palette=32)


def home():
    """The shared panel, button, loading and tip pictures, and the home screen's own."""
    u = TEX + 'UI/'
    # Drawn near the size they are shown at: the templates stretch them whole.
    nine_slice(u + 'PanelBg.png', 430, 560, 44, (250, 244, 232), (150, 110, 70), 48, shine=False)
    nine_slice(u + 'BtnGreen.png', 250, 84, 30, (88, 200, 84), (34, 110, 40), 32)
    nine_slice(u + 'TipsBg.png', 64, 64, 16, (40, 44, 58), (16, 18, 26), 20, shine=False)
    arrow = Image.new('RGBA', (48, 32), (0, 0, 0, 0))
    ImageDraw.Draw(arrow).polygon([(0, 0), (47, 0), (24, 31)], fill=(40, 44, 58, 255))
    out(u + 'TipsArrow.png', arrow, palette=16)
    spin = Image.new('RGBA', (128, 128), (0, 0, 0, 0))
    d = ImageDraw.Draw(spin)
    for i in range(12):
        a = math.radians(i * 30)
        c = (255, 255, 255, 60 + i * 16)
        x, y = 64 + math.cos(a) * 44, 64 + math.sin(a) * 44
        d.ellipse((x - 9, y - 9, x + 9, y + 9), fill=c)
    out(u + 'Loading.png', spin, palette=32)

    h = u + 'Home/'
    bg = Image.new('RGB', (270, 480))
    d = ImageDraw.Draw(bg)
    for y in range(480):
        t = y / 479.0
        d.line((0, y, 269, y), fill=mix((58, 120, 190), (30, 58, 110), t))
    rnd = random.Random(18)
    for _ in range(40):
        x, y, r = rnd.randrange(270), rnd.randrange(480), rnd.randrange(3, 10)
        d.ellipse((x - r, y - r, x + r, y + r), outline=(120, 180, 235))
    out(h + 'home_bg.png', bg.resize((540, 960), Image.BILINEAR), palette=64)
    for i, (fill, edge) in enumerate((((250, 236, 200), (160, 110, 60)), ((250, 214, 190), (170, 70, 50)),
                                      ((236, 206, 250), (110, 60, 160)))):
        nine_slice(h + 'card_bg_%d.png' % i, 390, 380, 40, fill, edge, 48, shine=False)
    nine_slice(h + 'card_bg_box.png', 390, 380, 40, (252, 232, 150), (170, 120, 30), 48, shine=False)
    nine_slice(h + 'card_bg_rank.png', 390, 380, 40, (200, 230, 252), (50, 110, 170), 48, shine=False)
    for name, colour, label in (('card_frog_0', (80, 190, 90), 'FROG'), ('card_frog_1', (240, 190, 60), 'VIP'),
                                ('card_league', (80, 150, 230), 'CUP')):
        icon(h + name + '.png', colour, label, 'circle', 220)
    icon(h + 'card_chest.png', (230, 170, 50), 'CHEST', 'box', 220)
    for name, colour, label, shape in (('tab_rank', (90, 160, 230), 'RANK', 'star'), ('tab_home', (90, 200, 110), 'HOME', 'circle'),
                                       ('tab_shop', (240, 170, 50), 'SHOP', 'box')):
        icon(h + name + '.png', colour, label, shape, 128)
    nine_slice(h + 'tab_focus.png', 165, 105, 30, (90, 110, 150), (60, 76, 110), 36, shine=False)
    nine_slice(h + 'prop_bg_0.png', 120, 135, 24, (240, 230, 214), (150, 120, 90), 32, shine=False)
    nine_slice(h + 'prop_bg_1.png', 120, 135, 24, (200, 240, 190), (60, 150, 60), 32, shine=False)
    disc(h + 'red_dot.png', 40, (230, 60, 60))
    disc(h + 'green_dot.png', 40, (60, 200, 80))
    disc(h + 'count_dot.png', 80, (200, 60, 60))
    bubble = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(bubble)
    d.ellipse((4, 4, 91, 91), fill=(200, 235, 255, 70), outline=(235, 248, 255, 200), width=4)
    d.ellipse((22, 18, 40, 34), fill=(255, 255, 255, 190))
    out(h + 'bubble.png', bubble, palette=32)
    # Chapter chests by their asset kind (Chest_1..Chest_5 are 30..34, drawn as kind + 120).
    for i, colour in enumerate(((170, 110, 60), (150, 150, 170), (230, 180, 50), (120, 180, 230), (200, 90, 200))):
        icon(TEX + 'Single/AssetIcon/%d.png' % (150 + i), colour, 'CH%d' % (i + 1), 'box', 128)


def interface_views():
    # Pictures the interface templates name directly that the home screen's set lacks.
    icon(TEX + 'UI/Lock.png', (240, 190, 60), 'LOCK', size=96)
    nine_slice(TEX + 'UI/RewardSlot.png', 80, 80, 18, (236, 222, 196), (150, 112, 70), 24, shine=False)


def symbol_ball(colour, label, size=96):
    """A shaded ball carrying its kind's symbol, large enough to read at the ball's size."""
    img = shaded_ball(size, colour)
    lum = 0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2]
    ink = (45, 45, 55) if lum > 150 else (250, 250, 250)
    m = art_symbols.mark(art_symbols.BALL_SYMBOLS[label], int(size * 0.64), ink)
    img.alpha_composite(m, (int(size * 0.18), int(size * 0.18)))
    return img


def kind_marks():
    """The obstacle and festive kinds drawn on the plain white ball (tinted by the game) get a
    picture of their own: the white ball with the kind's mark, which the tint leaves dark."""
    tpl_dir = os.path.join(ROOT, 'Assets/Arts/Prefabs/Scene/Ball')
    white = 'Assets/Arts/Textures/Scene/Ball/white_ball.png'
    for name, fn in sorted(art_symbols.KIND_MARKS.items()):
        rel = TEX + 'Scene/Ball/Kinds/%s.png' % name
        img = shaded_ball(96, (255, 255, 255))
        m = art_symbols.mark(fn, 62, (45, 45, 55))
        img.alpha_composite(m, (17, 17))
        out(rel, img, palette=64)
        path = os.path.join(tpl_dir, name + '.prefab.json')
        if not os.path.exists(path):
            continue
        text = open(path).read()
        if text.count(white) == 1:  # the model picture; the shadow has its own
            with open(path, 'w') as f:
                f.write(text.replace(white, rel))


def chain_kinds():
    # Moles, the mini bomb, lightning ball, surprise box, spirits and ninja dogs: a shaded ball
    # with a symbol of its own each, until their skeletons exist.
    b = TEX + 'Scene/Ball/'
    for style, label, colour in ((111, 'MOLE', (150, 100, 60)), (161, 'DIG', (170, 120, 70)),
                                 (162, 'ELIT', (200, 70, 60)), (106, 'MINI', (70, 70, 80)),
                                 (124, 'ZAP', (240, 220, 60)), (150, 'BOX', (200, 150, 80)),
                                 (100, 'ELF', (120, 220, 160)), (121, 'HONY', (240, 180, 40)),
                                 (186, 'RIP', (130, 130, 140)), (160, 'FIRE', (240, 100, 40)),
                                 (172, 'VINE', (80, 170, 70)), (184, 'NINJ', (90, 90, 150)),
                                 (9997, 'WIND', (150, 200, 230)), (101, 'ROCK', (150, 140, 130)),
                                 (104, 'LAVA', (200, 70, 40)), (105, 'LAV2', (160, 50, 35))):
        out(b + '%d.png' % style, symbol_ball(colour, label), palette=64)


def own_kinds():
    # Kinds whose look is a whole picture in its own colours, drawn untinted by the game.
    for name, fn, colour, whole in art_symbols.OWN_KINDS:
        img = shaded_ball(96, colour)
        if whole:
            # Kept inside the ball's outline, so the pieces' cut edges sit on its rim.
            ball_alpha = img.getchannel('A')
            m = art_symbols.mark(fn, 96, (45, 45, 55))
            img.alpha_composite(m, (0, 0))
            img.putalpha(ball_alpha)
        else:
            m = art_symbols.mark(fn, 66, (45, 45, 55))
            img.alpha_composite(m, (15, 15))
        out(TEX + 'Scene/Ball/Kinds/%s.png' % name, img, palette=64)

def covers():
    """Ball covers, prop badges, collectables and the balls that give way to shots."""
    o = TEX + 'Scene/ExtraObstacle/'
    for name, colour, width in (('vine', (60, 150, 50), 7), ('chain', (150, 150, 165), 8)):
        for layers in (1, 2):
            img = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
            d = ImageDraw.Draw(img)
            for k in range(layers * 2):
                off = 14 + k * 18
                d.arc((4, off - 30, 92, off + 30), 20, 160, fill=colour + (255,), width=width)
            out(o + '%s_%d.png' % (name, layers), img, palette=32)
    ice = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    ImageDraw.Draw(ice).rounded_rectangle((6, 6, 90, 90), radius=18, fill=(170, 220, 255, 150),
                                          outline=(230, 250, 255, 255), width=4)
    out(o + 'ice.png', ice, palette=32)
    snow = Image.new('RGBA', (100, 100), (0, 0, 0, 0))
    d = ImageDraw.Draw(snow)
    for box in ((8, 30, 62, 92), (38, 24, 94, 90), (20, 6, 76, 62)):
        d.ellipse(box, fill=(245, 250, 255, 255), outline=(190, 210, 230, 255), width=3)
    out(o + 'snow.png', snow, palette=32)
    for style, (_, colour) in enumerate(BALL_COLOURS):
        img = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.polygon([(0, 30), (18, 48), (0, 66)], fill=mix(colour, (255, 255, 255), 0.3) + (255,))
        d.polygon([(96, 30), (78, 48), (96, 66)], fill=mix(colour, (255, 255, 255), 0.3) + (255,))
        d.ellipse((14, 10, 82, 86), outline=mix(colour, (255, 255, 255), 0.5) + (230,), width=6)
        out(o + 'Extra_7_%d.png' % style, img, palette=32)
        bomb = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
        d = ImageDraw.Draw(bomb)
        d.ellipse((4, 4, 43, 43), fill=(30, 30, 30, 200), outline=colour + (255,), width=4)
        bomb.alpha_composite(art_symbols.mark(art_symbols.bomb, 32, colour), (8, 9))
        out(TEX + 'Scene/ExtraProp/3_%d.png' % style, bomb, palette=64)
    web = Image.new('RGBA', (100, 100), (0, 0, 0, 0))
    d = ImageDraw.Draw(web)
    for a in range(0, 360, 45):
        d.line((50, 50, 50 + 48 * math.cos(math.radians(a)), 50 + 48 * math.sin(math.radians(a))),
               fill=(235, 235, 240, 220), width=2)
    for r in (14, 28, 42):
        d.ellipse((50 - r, 50 - r, 50 + r, 50 + r), outline=(235, 235, 240, 200), width=2)
    out(o + 'cobweb.png', web, palette=16)
    fly = Image.new('RGBA', (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(fly)
    for box in ((4, 6, 32, 34), (32, 6, 60, 34), (10, 30, 32, 56), (32, 30, 54, 56)):
        d.ellipse(box, fill=(250, 150, 210, 240), outline=(160, 60, 130, 255), width=2)
    d.line((32, 10, 32, 56), fill=(60, 30, 40, 255), width=4)
    out(o + 'butterfly.png', fly, palette=32)
    out(TEX + 'Scene/SkillObject/SceneButterFly.png', fly, palette=32)
    out(TEX + 'Scene/SkillObject/CobwebFly.png', web, palette=16)
    flake = Image.new('RGBA', (44, 44), (0, 0, 0, 0))
    d = ImageDraw.Draw(flake)
    for a in range(0, 180, 30):
        dx, dy = 20 * math.cos(math.radians(a)), 20 * math.sin(math.radians(a))
        d.line((22 - dx, 22 - dy, 22 + dx, 22 + dy), fill=(200, 235, 255, 255), width=4)
    out(TEX + 'Scene/SpecialCollect/0.png', flake, palette=16)
    # The collected snowflake's floating icon (target icon key 100_0): the same flake on a disc.
    snow_icon = soft_disc(80, (70, 130, 210), 4)
    snow_icon.alpha_composite(flake.resize((64, 64), Image.LANCZOS), (8, 8))
    out(TEX + 'Single/TargetIcon/100_0.png', snow_icon, palette=32)
    b = TEX + 'Scene/Ball/'
    for name, colour, stripe in (('103', (220, 190, 120), 30), ('120', (90, 170, 60), 60),
                                 ('109', (170, 220, 250), None), ('102_black', (90, 95, 110), None),
                                 ('102_white', (235, 240, 250), None), ('113', (200, 200, 230), None),
                                 ('113_hit', (150, 150, 200), None), ('113_christmas', (220, 200, 200), None),
                                 ('113_christmas_hit', (170, 140, 150), None), ('116', (250, 250, 255), None)):
        img = shaded_ball(96, colour, stripe=stripe, alpha=200 if name == '109' else 255)
        lum = 0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2]
        ink = (60, 60, 70) if lum > 150 else (240, 240, 245)
        img.alpha_composite(art_symbols.mark(art_symbols.COVER_MARKS[name], 60, ink), (18, 18))
        out(b + name + '.png', img)
# Level adornments: the start holes of every track theme, the end hole's light and warning mark,
# the snowman, the landmine, the snowflake and the decorations, with their object templates.
ADORN = 'Assets/Arts/Prefabs/Scene/Adornment/'


def sprite_node(name, sprite, size, order=2, active=True):
    return {'name': name, 'active': active, 'layer': 9,
            'components': [{'type': 'SpriteRenderer', 'sprite': sprite, 'size': [size[0], size[1]],
                            'sortingOrder': order}]}


def adornments():
    a = TEX + 'Scene/Adornment/'
    # Start holes per track theme ({pathStyle}03; the tenth theme draws 953): rim hue by theme.
    for ps in range(1, PATH_STYLES):
        number = 953 if ps == 10 else ps * 100 + 3
        hue = (ps * 0.13) % 1.0
        rim = tuple(clamp(c * 255) for c in colorsys.hsv_to_rgb(hue, 0.45, 0.8))
        img = Image.new('RGBA', (160, 160), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse((4, 4, 155, 155), fill=rim + (255,), outline=(30, 30, 30, 255), width=6)
        for i in range(10):
            m = 22 + i * 4
            d.ellipse((m, m, 159 - m, 159 - m), fill=mix(rim, (15, 15, 20), 0.35 + i * 0.065) + (255,))
        out(a + '%d.png' % number, img, palette=32)
    # The warning mark over the end hole: a red exclamation in a yellow triangle.
    warn = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(warn)
    d.polygon([(48, 4), (92, 88), (4, 88)], fill=(255, 214, 40, 255), outline=(120, 40, 20, 255))
    d.rectangle((42, 28, 54, 64), fill=(200, 30, 30, 255))
    d.ellipse((41, 70, 55, 84), fill=(200, 30, 30, 255))
    out(a + 'gantan.png', warn, palette=16)
    # Snowman: two stacked white balls with a carrot nose.
    snow = Image.new('RGBA', (120, 160), (0, 0, 0, 0))
    d = ImageDraw.Draw(snow)
    d.ellipse((10, 60, 110, 158), fill=(245, 248, 255, 255), outline=(150, 170, 200, 255), width=4)
    d.ellipse((28, 6, 92, 70), fill=(245, 248, 255, 255), outline=(150, 170, 200, 255), width=4)
    d.ellipse((44, 28, 52, 36), fill=(30, 30, 30, 255))
    d.ellipse((68, 28, 76, 36), fill=(30, 30, 30, 255))
    d.polygon([(60, 40), (86, 46), (60, 50)], fill=(250, 140, 40, 255))
    out(a + 'snowman.png', snow, palette=32)
    # Landmine: a dark dome with a red light.
    mine = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(mine)
    d.ellipse((6, 30, 90, 90), fill=(70, 74, 70, 255), outline=(20, 20, 20, 255), width=4)
    d.rectangle((40, 18, 56, 36), fill=(90, 90, 90, 255))
    d.ellipse((42, 8, 54, 20), fill=(240, 40, 30, 255))
    out(a + 'landmine.png', mine, palette=16)
    flake = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(flake)
    for k in range(3):
        ang = math.radians(k * 60)
        dx, dy = math.cos(ang) * 20, math.sin(ang) * 20
        d.line((24 - dx, 24 - dy, 24 + dx, 24 + dy), fill=(230, 245, 255, 255), width=4)
    out(TEX + 'Scene/SkillObject/SnowFly.png', flake, palette=16)
    decor = {'MapGrass': (70, 150, 70), 'MapTree': (40, 110, 50), 'Bubble': (150, 210, 240), 'LavaLava': (240, 110, 30)}
    for name, colour in decor.items():
        icon(a + 'decor_%s.png' % name, colour, '', 'circle', 64)

    def tree(name, children, components=None):
        node = {'name': name, 'active': True, 'layer': 9, 'children': children}
        if components:
            node['components'] = components
        out_json(ADORN + name + '.prefab.json', node)

    tree('Adornment', [sprite_node('model', '', (120, 120))])
    tree('ExitHole', [sprite_node('model', a + '3.png', (130, 130))])
    gantan = sprite_node('gantan', a + 'gantan.png', (70, 70), 20, active=False)
    gantan['position'] = [0, 110, 0]
    gantan['components'].append({'type': 'Animator', 'states': [{'name': 'gantan_An', 'length': 0.5}]})
    tree('EnterHole', [sprite_node('model', a + '4.png', (150, 150)), gantan])
    snowman = sprite_node('model', a + 'snowman.png', (120, 160), 6)
    stages = [{'name': str(i), 'length': 0.5} for i in range(1, 6)]
    stages[4]['events'] = [{'time': 1, 'function': 'Hide'}]
    snowman['components'].append({'type': 'Animator', 'states': stages})
    tree('SceneSnow', [snowman], [{'type': 'Animator', 'states': [{'name': 'xueren_hit', 'length': 0.3}]}])
    mine = sprite_node('model', a + 'landmine.png', (80, 80), 3)
    mine['components'].append({'type': 'SkeletonAnimation', 'skeleton': 'Landmine',
                               'animations': [{'name': '11', 'duration': 0.5}]})
    tree('Landmine', [mine])
    for i in (1, 2, 3):
        tree('MapGrass%d' % i, [sprite_node('model', a + 'decor_MapGrass.png', (60, 60), 1)])
        tree('MapTree%d' % i, [sprite_node('model', a + 'decor_MapTree.png', (110, 110), 1)])
        tree('Bubble%d' % i, [sprite_node('model', a + 'decor_Bubble.png', (40, 40), 1)])
    tree('LavaLava', [sprite_node('model', a + 'decor_LavaLava.png', (90, 90), 1)])
    sea = {'name': 'model', 'active': True, 'layer': 9,
           'components': [{'type': 'SkeletonAnimation', 'skeleton': 'SeaGrass',
                           'skins': [str(i) for i in range(1, 11)],
                           'animations': [{'name': 'idle_%d' % i, 'duration': 2} for i in range(1, 11)]}]}
    tree('SeaGrass', [sea])
    streaks = []
    for i in range(1, 5):
        streaks.append({'name': 'sand_%d' % i, 'active': False, 'layer': 9,
                        'components': [{'type': 'ParticleSystem', 'startLifetime': 3, 'startSpeed': 500,
                                        'startSize': 8, 'emissionRate': 6,
                                        'startColor': [0.86, 0.74, 0.5, 0.6]}]})
    tree('ScreenEffectSand', streaks)
    for name, colour in (('ScreenEffectSnow', [1, 1, 1, 0.8]), ('ScreenEffectForget', [0.7, 0.6, 1, 0.6]),
                         ('ScreenEffectStar', [1, 0.95, 0.6, 0.8]), ('ScreenEffectStar2', [1, 0.85, 0.5, 0.8]),
                         ('ScreenEffect7', [0.8, 0.9, 1, 0.6]), ('SceneEffect8', [0.9, 0.9, 0.9, 0.5]),
                         ('SceneEffect9', [0.6, 0.9, 0.7, 0.5]), ('SceneEffect10', [0.9, 0.6, 0.9, 0.5])):
        tree(name, [{'name': 'effect', 'active': True, 'layer': 9,
                     'components': [{'type': 'ParticleSystem', 'startLifetime': 4, 'startSpeed': 120,
                                     'startSize': 10, 'emissionRate': 4, 'startColor': colour}]}])
    # The hole light: the end hole's looping glow, its "lz" dots quicken while the chain is near.
    # On the game layer, with the hole it lights.
    out_json('Assets/Arts/Effects/Prefabs/effect_hole_light.prefab.json',
             {'name': 'effect_hole_light', 'layer': 9,
              'children': [{'name': 'lz', 'layer': 9,
                            'components': [{'type': 'ParticleSystem', 'startLifetime': 3, 'startSpeed': 40,
                                            'startSize': 14, 'emissionRate': 6, 'loop': True,
                                            'startColor': [1, 0.85, 0.4, 0.9], 'sortingOrder': 3}]}]})
    # The food theme's creature over the end hole and its board of wanted food.
    board_item = sprite_node('model', '', (80, 80), 12, active=False)
    board_item['components'].append({'type': 'Animator', 'states': [{'name': 'FoodBall_Idle', 'length': 1}]})
    red = {'name': 'Red', 'active': True, 'layer': 9,
           'children': [sprite_node('targetRed', TEX + 'UI/RewardSlot.png', (120, 98), 13)]}
    red['children'][0]['components'][0]['color'] = [1, 0.2, 0.2, 0]
    target = sprite_node('target', TEX + 'UI/RewardSlot.png', (120, 98), 11)
    target['children'] = [board_item, red]
    creature = {'name': 'bottom', 'active': True, 'layer': 9,
                'components': [{'type': 'SkeletonAnimation', 'skeleton': 'EnterTarget', 'size': [140, 140],
                                'animations': [{'name': 'idle', 'duration': 1}, {'name': 'eat', 'duration': 0.6}]}]}
    tree('EnterTarget', [creature, {'name': 'targetTrans', 'active': False, 'layer': 9, 'children': [target]}],
         [{'type': 'Animator', 'states': [{'name': 'target_wrong', 'length': 0.9}]}])
    out_json('Scene/SkillObject/SnowFly.json',
             {'name': 'SnowFly', 'active': True, 'layer': 9,
              'children': [sprite_node('model', TEX + 'Scene/SkillObject/SnowFly.png', (40, 40), 40, active=False)]})
# The twelve bosses: a monster picture per style under a skeleton stand-in that carries the
# animation names and lengths the boss code plays, and the boss buff icons over the shooter.
BOSSES = [  # class, body colour, accent, name
    ('ForestMonster', (70, 140, 60), (150, 90, 40), 'FOREST'), ('DesertMonster', (200, 160, 90), (150, 90, 50), 'DESERT'),
    ('SnowMonster', (200, 220, 240), (90, 140, 200), 'SNOW'), ('LavaMonster', (190, 60, 40), (250, 170, 40), 'LAVA'),
    ('SeabedMonster', (60, 120, 170), (240, 140, 160), 'SEA'), ('MineMonster', (120, 100, 80), (240, 210, 80), 'MINE'),
    ('ForgetMonster', (110, 70, 160), (120, 230, 200), 'FORGET'), ('SturmvogelMonster', (90, 100, 140), (250, 230, 90), 'STORM'),
    ('MechanicalMonster', (130, 140, 150), (80, 200, 240), 'MECH'), ('CowboyMonster', (160, 100, 60), (230, 200, 120), 'COWBOY'),
    ('ChefMonster', (240, 240, 235), (220, 80, 70), 'CHEF'), ('JokerMonster', (180, 60, 160), (90, 210, 90), 'JOKER'),
]
BOSS_ANIMATIONS = [('In', 1.2), ('in', 1.5), ('idle', 1.0), ('shoot', 0.6), ('shake', 0.5), ('death', 1.5),
                   ('escape', 1.0)]


def monster(name, colour, accent, size=256):
    """The boss's figure (art_symbols.BOSS_FIGURES): each boss a creature of its own."""
    return art_symbols.boss(name, colour, accent, size)


def boss_node(name, components=(), children=(), active=True, pos=None):
    n = {'name': name, 'active': active, 'layer': 9}
    if pos is not None:
        n['position'] = list(pos)
    if components:
        n['components'] = list(components)
    if children:
        n['children'] = list(children)
    return n


def sprite(path, size, order):
    return {'type': 'SpriteRenderer', 'sprite': path, 'size': list(size), 'sortingOrder': order}


def bosses():
    b = TEX + 'Scene/Boss/'
    for name, colour, accent, label in BOSSES:
        out(b + name + '.png', monster(name, colour, accent), palette=96)
        anims = [{'name': a, 'duration': t} for a, t in BOSS_ANIMATIONS]
        if name == 'MechanicalMonster':
            for suffix in ('_blue', '_green', '_red'):
                anims += [{'name': a + suffix, 'duration': t} for a, t in BOSS_ANIMATIONS if a in ('idle', 'shoot', 'shake', 'death', 'escape')]
        if name == 'ChefMonster':  # the cooking skill's throw per food
            anims += [{'name': 'shoot_' + food, 'duration': 0.6} for food in ('donut', 'bread', 'cake')]
        if name == 'SturmvogelMonster':
            anims.append({'name': 'leipi', 'duration': 2.0, 'events': [{'name': 'strike', 'time': 1.0}]})
        model_children = [boss_node('picture', [sprite(b + name + '.png', (240, 240), 30)])]
        if name == 'MechanicalMonster':
            for light, c in (('Blue', (60, 140, 250)), ('Green', (60, 220, 110)), ('Red', (240, 70, 60))):
                model_children.append(boss_node(light, [sprite(b + 'Light' + light + '.png', (60, 60), 32)], active=False,
                                                pos=(0, 110, 0)))
            model_children.append(boss_node('effect_bossbot_huoxing', [sprite(b + 'Sparks.png', (120, 60), 33)],
                                            active=False, pos=(0, -100, 0)))
        # The stand-in's own box stays hidden behind the picture, which blinks with it.
        skeleton = {'type': 'SkeletonAnimation', 'skeleton': name, 'animations': anims, 'size': [110, 110],
                    'sortingOrder': 29, 'label': False}
        children = [boss_node('model', [skeleton], model_children)]
        if name == 'ForgetMonster':
            for i in range(5):
                a = math.radians(90 + i * 72)
                children.append(boss_node('Guihuo%d' % (i + 1), [sprite(b + 'Guihuo.png', (56, 56), 34)], active=False,
                                          pos=(round(math.cos(a) * 150, 1), round(math.sin(a) * 150, 1), 0)))
        out_json('Assets/Arts/Prefabs/Scene/Boss/%s.prefab.json' % name, boss_node(name, children=children))
    for light, c in (('Blue', (60, 140, 250)), ('Green', (60, 220, 110)), ('Red', (240, 70, 60))):
        out(b + 'Light' + light + '.png', soft_disc(60, c, 6), palette=32)
    sparks = Image.new('RGBA', (120, 60), (0, 0, 0, 0))
    d = ImageDraw.Draw(sparks)
    rnd = random.Random(8)
    for _ in range(24):
        x, y = rnd.randint(4, 116), rnd.randint(4, 56)
        d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=(255, rnd.randint(150, 230), 60, 255))
    out(b + 'Sparks.png', sparks, palette=16)
    out(b + 'Guihuo.png', soft_disc(56, (120, 230, 200), 5), palette=32)
    # The HUD's boss target shows the level's monster (key 2 and its style).
    for style, (name, colour, accent, label) in enumerate(BOSSES):
        out(TEX + 'Single/TargetIcon/2_%d.png' % style, monster(name, colour, accent, 96),
            palette=64)
    # The shooter's boss buff icons: reversed aim, slowed shots, silence.
    e = 'Assets/Arts/Effects/Prefabs/'
    for name, label, colour in (('effect_daodanhunluan_icon', 'REV', (230, 110, 50)),
                                ('effect_daodanxiaxue_icon', 'SLOW', (120, 190, 240)),
                                ('effect_daodanchenmo_icon', 'MUTE', (120, 120, 140))):
        icon(TEX + 'Scene/Buff/' + name + '.png', colour, label, 'circle', 64)
        out_json(e + name + '.prefab.json',
                 boss_node(name, children=[boss_node('icon', [sprite(TEX + 'Scene/Buff/' + name + '.png', (64, 64), 60)])]))


# Scene blockers and collectors: tree holes, drifting logs, tentacles, the trick box and the
# birdcage, with their object templates.
def scene_blockers():
    a = TEX + 'Scene/Adornment/'
    for style in (2, 102, 202, 219, 302, 305, 402, 502, 602, 702, 902, 952, 1102, 1202, 1302, 1402, 1502,
                  1602, 1702, 1802, 1902, 2002, 2102):
        hole = Image.new('RGBA', (230, 82), (0, 0, 0, 0))
        d = ImageDraw.Draw(hole)
        bark = mix((110, 80, 50), (40, 90, 60), (style % 100) / 100.0)
        d.rounded_rectangle((2, 2, 227, 79), 30, fill=bark + (255,), outline=(40, 25, 15, 255), width=4)
        d.ellipse((80, 18, 150, 64), fill=(30, 20, 12, 255))
        out(a + '%d.png' % style, hole, palette=16)
    for style, colour in ((1011, (150, 105, 60)), (1014, (80, 120, 200)), (1015, (200, 70, 60)),
                          (1016, (230, 140, 50)), (1017, (80, 170, 80))):
        # A rolling sheet of four frames: the ring on the log's end turns as it rolls.
        sheet = Image.new('RGBA', (125 * 4, 85), (0, 0, 0, 0))
        names, rects = [], {}
        for i in range(4):
            log = Image.new('RGBA', (125, 85), (0, 0, 0, 0))
            d = ImageDraw.Draw(log)
            d.rounded_rectangle((2, 14, 122, 70), 26, fill=colour + (255,), outline=(50, 30, 15, 255), width=4)
            d.ellipse((90, 16, 120, 68), fill=mix(colour, (255, 230, 180), 0.4) + (255,), outline=(50, 30, 15, 255))
            ang = math.radians(i * 45)
            d.line((105 - 10 * math.cos(ang), 42 - 20 * math.sin(ang), 105 + 10 * math.cos(ang),
                    42 + 20 * math.sin(ang)), fill=(50, 30, 15, 255), width=3)
            for x in range(14, 86, 24):
                d.line((x + i * 6, 24, x + i * 6, 60), fill=mix(colour, (0, 0, 0), 0.3) + (255,), width=3)
            sheet.paste(log, (i * 125, 0))
            name = '%d_%d' % (style, i)
            names.append(name)
            rects[name] = [i * 125, 0, 125, 85]
        out(a + '%d.png' % style, sheet, palette=16)
        out_json(a + '%d.png.frames.json' % style, {'frames': names, 'rects': rects})
    for name, alpha in (('shadow_wood', 110), ('shadow_wood1', 90)):
        shadow = Image.new('RGBA', (120, 40), (0, 0, 0, 0))
        ImageDraw.Draw(shadow).ellipse((2, 2, 117, 37), fill=(0, 0, 0, alpha))
        out(TEX + 'Scene/Ball/%s.png' % name, shadow, palette=4)
    # The tentacle in three segments, one per bone, foot to tip; each overlaps the next a little
    # so the joints stay closed while the bones sway.
    for i, (bottom, top, height) in enumerate(((70, 60, 86), (60, 48, 86), (48, 4, 80))):
        seg = Image.new('RGBA', (70, height), (0, 0, 0, 0))
        d = ImageDraw.Draw(seg)
        l0, l1 = 35 - bottom / 2, 35 - top / 2
        d.polygon([(l0, height - 1), (69 - l0, height - 1), (69 - l1, 6), (35, 0), (l1, 6)],
                  fill=(170, 70, 150, 255), outline=(90, 30, 80, 255))
        if i < 2:
            d.ellipse((35 - top / 2, 0, 35 + top / 2, 14), fill=(170, 70, 150, 255))
        for y in range(18, height - 10, 26):
            d.ellipse((30, y, 42, y + 12), fill=(240, 190, 230, 255))
        out(a + 'tentacle_%d.png' % i, seg, palette=16)
    box = Image.new('RGBA', (200, 260), (0, 0, 0, 0))
    d = ImageDraw.Draw(box)
    d.rectangle((6, 6, 193, 253), fill=(180, 120, 60, 255), outline=(80, 45, 20, 255), width=6)
    d.line((6, 130, 193, 130), fill=(80, 45, 20, 255), width=6)
    out(a + '1020.png', box, palette=16)
    for c in range(7):
        icon(a + '1020_%d.png' % c, BALL_COLOURS[c][1], '',
             'circle', 48)
    cage = Image.new('RGBA', (180, 220), (0, 0, 0, 0))
    d = ImageDraw.Draw(cage)
    d.ellipse((10, 10, 170, 90), outline=(220, 190, 80, 255), width=6)
    for x in range(20, 170, 24):
        d.line((x, 50, x, 210), fill=(220, 190, 80, 255), width=4)
    d.rectangle((10, 200, 170, 214), fill=(200, 160, 60, 255))
    out(a + '1010.png', cage, palette=16)
    icon(a + 'bird.png', (250, 220, 60), 'BIRD', 'circle', 64)
    other = TEX + 'Scene/AdornmentOther/'
    for c in range(7):
        icon(other + 'Birdcage_%d.png' % c, BALL_COLOURS[c][1],
             '', 'circle', 56)

    def tree(name, children, components=None):
        node = {'name': name, 'active': True, 'layer': 9, 'children': children}
        if components:
            node['components'] = components
        out_json(ADORN + name + '.prefab.json', node)

    def splash(name):
        return {'name': name, 'active': True, 'layer': 9,
                'components': [{'type': 'ParticleSystem', 'startLifetime': 0.6, 'startSpeed': 120,
                                'startSize': 10, 'emissionRate': 0, 'startColor': [0.7, 0.85, 1, 0.8]}]}

    tree('TreeHole', [sprite_node('model', a + '2.png', (230, 82), 3)])
    log = sprite_node('model', a + '1011.png', (125, 85), 4)
    shadow = sprite_node('shadow', '', (120, 40), 3)
    shadow['position'] = [0, -15, 0]
    tree('Wood', [log, shadow, splash('effect_wood_yan')],
         [{'type': 'Animator', 'states': [{'name': 'Wood_In', 'length': 0.4}]}])
    # Three bones from the foot up; every bone carries its segment's picture and a hit box whose
    # angle adds up the turns of the bones it hangs on.
    def tentacle_bone(i, paths):
        w, h = 70, (86, 86, 80)[i]
        box_w = (66, 56, 44)[i]
        skin = sprite_node('skin', a + 'tentacle_%d.png' % i, (w, h), 2)
        skin['position'] = [0, h / 2 - 3, 0]
        box = {'name': 'box', 'active': True, 'layer': 9, 'position': [0, 38, 0],
               'components': [{'type': 'TentacleBox', 'size': [box_w, 80], 'bones': list(paths)}]}
        node = {'name': 'bone%d' % (i + 1), 'active': True, 'layer': 9, 'position': [0, 0 if i == 0 else 75, 0],
                'children': [skin, box]}
        if i < 2:
            node['children'].append(tentacle_bone(i + 1, paths + [paths[-1] + '/bone%d' % (i + 2)]))
        return node
    for name in ('Tentacle', 'Tentacle2', 'Tentacle3', 'Tentacle4'):
        body = {'name': 'model', 'active': True, 'layer': 9,
                'children': [tentacle_bone(0, ['model/bone1']), splash('up'), splash('down')]}
        tree(name, [body])
    locks = []
    lock_states = [{'name': n, 'length': t} for n, t in (('bear_normal', 0.5), ('bear_lock_num_An', 0.2),
                                                         ('bear_lock_blast', 0.5))]
    for i in range(4):
        bg = sprite_node('lock_blue', a + '1020_2.png', (48, 48), 6)
        bg['position'] = [0, -35.4, 0]
        bg['children'] = [{'name': 'num', 'active': True, 'layer': 9,
                           'components': [{'type': 'Text', 'text': '0', 'fontSize': 26, 'color': [1, 1, 1, 1]}]}]
        lock = {'name': 'bear_lock', 'active': True, 'layer': 9, 'children': [bg],
                'components': [{'type': 'Animator', 'states': lock_states}]}
        locks.append({'name': 'lock_%d' % i, 'active': True, 'layer': 9, 'children': [lock]})
    tree('BearItem', [sprite_node('model', a + '1020.png', (200, 260), 4),
                      {'name': 'Lock', 'active': True, 'layer': 9, 'children': locks}])
    birds = []
    for i in range(4):
        b = sprite_node('bird_%d' % i, a + 'bird.png', (40, 40), 5)
        b['position'] = [-48 + i * 32, 20, 0]
        birds.append(b)
    # the colour sign with the number of balls still to collect written on it
    num = {'name': 'num', 'active': True, 'layer': 9,
           'components': [{'type': 'RectTransform', 'sizeDelta': [80, 56]},
                          {'type': 'Text', 'text': '0', 'fontSize': 40, 'alignment': 4, 'color': [1, 1, 1, 1]}]}
    top = {'name': 'top', 'active': True, 'layer': 9, 'position': [0, 130, 0],
           'children': [sprite_node('type', other + 'Birdcage_2.png', (56, 56), 7), num]}
    brk = splash('breakEffect')
    brk['active'] = False
    tree('Birdcage', [sprite_node('model', a + '1010.png', (180, 220), 4),
                      {'name': 'birdTrans', 'active': True, 'layer': 9, 'children': birds}, top, brk],
         [{'type': 'Animator', 'states': [{'name': 'idle', 'length': 0.2}, {'name': 'scale', 'length': 0.3}]}])
# The mole boss, the pirate barrel, the stone tablet with its colour faces, the track-side cat and
# pot, and the drift ship with its stones: pictures and the object templates with the children
# their classes look up.
def scene_collectors():
    a = TEX + 'Scene/Adornment/'

    def tree(name, children):
        out_json(ADORN + name + '.prefab.json', {'name': name, 'active': True, 'layer': 9, 'children': children})

    icon(a + '1022.png', (140, 100, 70), 'MOLE', 'circle', 128)
    tree('DiglettAdornment', [sprite_node('model', a + '1022.png', (150, 150), 4, active=False)])
    icon(a + '1024.png', (150, 100, 50), 'ARR', 'circle', 128)
    knives = []
    for i in range(5):
        k = sprite_node('knife_%d' % (i + 1), a + '1024_knife.png', (40, 40), 6, active=False)
        k['position'] = [-40 + 20 * i, 40, 0]
        knives.append(k)
    knife = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(knife)
    d.polygon([(24, 2), (30, 30), (18, 30)], fill=(220, 225, 235, 255), outline=(90, 90, 100, 255))
    d.rectangle((20, 30, 28, 46), fill=(120, 70, 30, 255))
    out(a + '1024_knife.png', knife, palette=16)
    tree('ScenePirateBucket', [sprite_node('model', a + '1024.png', (160, 160), 4),
                               {'name': 'KnifeList', 'active': True, 'layer': 9, 'children': knives}])
    stone = Image.new('RGBA', (128, 160), (0, 0, 0, 0))
    ImageDraw.Draw(stone).rounded_rectangle((4, 4, 123, 155), radius=26, fill=(130, 130, 125, 255),
                                            outline=(70, 70, 65, 255), width=6)
    out(a + '1023.png', stone, palette=16)
    for style, (_, colour) in enumerate(BALL_COLOURS[:7]):
        for lit in (False, True):
            img = Image.new('RGBA', (64, 64), (0, 0, 0, 0))
            d = ImageDraw.Draw(img)
            d.ellipse((4, 4, 59, 59), fill=(mix(colour, (255, 255, 255), 0.2) if lit else mix(colour, (90, 90, 90), 0.6))
                      + (255,), outline=(40, 40, 40, 255), width=3)
            d.ellipse((18, 20, 26, 28), fill=(20, 20, 20, 255))
            d.ellipse((38, 20, 46, 28), fill=(20, 20, 20, 255))
            if lit:
                d.arc((16, 24, 48, 50), 20, 160, fill=(20, 20, 20, 255), width=4)
            else:
                d.line((20, 44, 44, 44), fill=(20, 20, 20, 255), width=4)
            out(a + ('1023_%d_H.png' if lit else '1023_%d.png') % style, img, palette=32)
    faces = []
    states = [{'name': n, 'length': t} for n, t in (('Cubesteins_In', 0.5), ('Cubesteins_Smile', 0.4),
                                                     ('Cubesteins_back', 2.9))]
    for i in range(4):
        item = sprite_node('Item', '', (1, 1), 6)
        item['components'] = [{'type': 'Animator', 'states': states}]
        item['children'] = [sprite_node('emoji_steins', a + '1023_0.png', (56, 56), 7)]
        faces.append({'name': 'slot_%d' % (i + 1), 'active': False, 'layer': 9, 'children': [item]})
    tree('SceneStele', [sprite_node('model', a + '1023.png', (128, 160), 4),
                        {'name': 'Lock', 'active': False, 'layer': 9, 'children': faces}])
    # The track-side cat and the ball pot with its count and colour hint.
    icon(a + '136.png', (240, 170, 90), 'CAT', 'circle', 112)
    tree('CatTapTheBall', [sprite_node('model', a + '136.png', (110, 110), 4)])
    icon(a + '135.png', (170, 110, 60), 'POT', 'circle', 112)
    num = {'name': 'num', 'active': True, 'layer': 9,
           'components': [{'type': 'Text', 'text': '0', 'fontSize': 30, 'color': [1, 1, 1, 1]}]}
    chain = num
    for name in ('num', 'Orderbody', 'all', 'root', 'SkeletonUtility'):
        chain = {'name': name, 'active': True, 'layer': 9, 'children': [chain]}
    hint = {'name': 'effect_Moreballs', 'active': False, 'layer': 9,
            'children': [{'name': 'glow_%d' % i, 'active': True, 'layer': 9,
                          'components': [{'type': 'ParticleSystem', 'startLifetime': 1, 'startSpeed': 60,
                                          'startSize': 12, 'emissionRate': 8, 'startColor': [1, 1, 1, 1]}]}
                         for i in (1, 2)]}
    pot = sprite_node('model', a + '135.png', (110, 110), 4)
    pot['children'] = [chain, hint]
    tree('SpotOutBall', [pot])
    # The drift ship, its box and the three stepping stones.
    for k, colour in enumerate(((150, 110, 70), (170, 120, 80), (130, 100, 60))):
        icon(a + '1029_0_%d.png' % k, colour, 'SHIP', 'circle', 96)
    box = Image.new('RGBA', (80, 64), (0, 0, 0, 0))
    ImageDraw.Draw(box).rectangle((4, 8, 76, 60), fill=(200, 150, 40, 255), outline=(110, 70, 20, 255), width=5)
    out(a + '1029_3_0.png', box, palette=16)
    for k, (w, h) in enumerate(((76, 54), (43, 26), (55, 62))):
        img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(img).ellipse((1, 1, w - 2, h - 2), fill=(120, 125, 130, 255), outline=(70, 70, 75, 255),
                                    width=3)
        out(a + '1029_1_%d.png' % k, img, palette=16)
        mask = Image.new('RGBA', (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(mask).ellipse((0, 0, w - 1, h - 1), fill=(255, 255, 255, 255))
        out(a + '1029_2_%d.png' % k, mask, palette=4)
        dust = [{'name': n, 'active': True, 'layer': 9,
                 'components': [{'type': 'ParticleSystem', 'startLifetime': 0.6, 'startSpeed': 50, 'startSize': 8,
                                 'emissionRate': 0, 'startColor': [0.8, 0.75, 0.6, 0.8]}]}
                for n in (('down_001', 'down_002') if k != 1 else ('down_001',))]
        node = {'name': 'Stones_0%d' % (k + 1), 'active': True, 'layer': 9,
                'components': [{'type': 'SpriteRenderer', 'sprite': '', 'size': [w, h], 'sortingOrder': 0},
                               {'type': 'Animator', 'states': [{'name': 'Stones_01', 'length': 0.8}]}],
                'children': [sprite_node('Img_Stones', a + '1029_1_%d.png' % k, (w, h), 1)] + dust}
        out_json(ADORN + 'Stones_0%d.prefab.json' % (k + 1), node)
    ship_states = [{'name': n, 'length': 1} for n in ('Ship_Idle', 'Ship_Out')]
    ship = {'name': 'Ship', 'active': True, 'layer': 9,
            'components': [{'type': 'Animator', 'states': ship_states}],
            'children': [sprite_node('Img_Ship', a + '1029_0_0.png', (90, 90), 30)]}
    top = {'name': 'top', 'active': True, 'layer': 9,
           'children': [{'name': 'num', 'active': True, 'layer': 9,
                         'components': [{'type': 'Text', 'text': '0/0', 'fontSize': 28, 'color': [1, 1, 1, 1]}]}]}
    scale_states = [{'name': n, 'length': 0.4} for n in ('idle', 'scale', 'DriftShip_num_Out')]
    drift = {'name': 'DriftShip', 'active': True, 'layer': 9,
             'components': [{'type': 'Animator', 'states': scale_states}], 'children': [ship, top]}
    emoji = sprite_node('pirate_emoji', a + '1029_0_0.png', (40, 40), 32)
    emoji['components'].append({'type': 'Animator', 'states': [{'name': 'pirate_emoji_In', 'length': 0.5}]})
    tree('DriftShip', [{'name': 'Stone', 'active': True, 'layer': 9}, drift,
                       sprite_node('Box', a + '1029_3_0.png', (80, 64), 20),
                       {'name': 'Emoji', 'active': True, 'layer': 9, 'children': [emoji]}])


# Attacks on the shooter and the knife flight: the boss's lava ball, the ink blots of the boss and
# the octopus (dark splashes drawn over the scene), and the knife flying into the pirate barrel.
def shooter_attacks():
    s = TEX + 'Scene/SkillObject/'
    lava = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(lava)
    d.ellipse((4, 4, 91, 91), fill=(250, 120, 30, 255), outline=(140, 40, 10, 255), width=5)
    d.ellipse((22, 18, 56, 48), fill=(255, 210, 90, 255))
    out(s + 'Lava.png', lava, palette=32)

    def blot(size, seed):
        rnd = random.Random(seed)
        img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        c = size / 2
        d.ellipse((c - size * 0.3, c - size * 0.3, c + size * 0.3, c + size * 0.3), fill=(20, 16, 40, 235))
        for _ in range(14):
            a = rnd.uniform(0, 2 * math.pi)
            r = rnd.uniform(0.2, 0.4) * size
            k = rnd.uniform(0.05, 0.1) * size
            x, y = c + math.cos(a) * r, c + math.sin(a) * r
            d.ellipse((x - k, y - k, x + k, y + k), fill=(20, 16, 40, 235))
        return img
    out(s + 'Ink.png', blot(256, 6), palette=8)
    out(s + 'OctopusInk.png', blot(160, 34), palette=8)
    knife = Image.new('RGBA', (40, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(knife)
    d.polygon([(20, 2), (34, 60), (6, 60)], fill=(220, 225, 235, 255), outline=(90, 95, 110, 255))
    d.rectangle((14, 60, 26, 92), fill=(120, 70, 30, 255), outline=(60, 30, 10, 255))
    d.rectangle((4, 58, 36, 64), fill=(200, 170, 60, 255))
    out(s + 'KnifeFly.png', knife, palette=16)
    shadow = Image.new('RGBA', (40, 20), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).ellipse((1, 1, 38, 18), fill=(0, 0, 0, 110))
    out(s + 'KnifeShadow.png', shadow, palette=4)
    glow = {'name': 'effect', 'active': True, 'layer': 9,
            'components': [{'type': 'ParticleSystem', 'startLifetime': 0.6, 'startSpeed': 40, 'startSize': 14,
                            'emissionRate': 12, 'loop': True, 'startColor': [1, 0.55, 0.15, 0.8],
                            'sortingOrder': 41}]}
    out_json('Scene/SkillObject/Lava.json',
             {'name': 'Lava', 'active': True, 'layer': 9,
              'children': [sprite_node('model', s + 'Lava.png', (80, 80), 42), glow]})
    # The blots lie over the balls and the tracks: the boss's at its own scale of 500, the
    # octopus's a smaller splash.
    out_json('Scene/SkillObject/Ink.json',
             {'name': 'Ink', 'active': True, 'layer': 9,
              'children': [sprite_node('model', s + 'Ink.png', (500, 500), 60)]})
    out_json('Scene/SkillObject/OctopusInk.json',
             {'name': 'OctopusInk', 'active': True, 'layer': 9,
              'children': [sprite_node('model', s + 'OctopusInk.png', (220, 220), 60)]})
    ball = sprite_node('ball', s + 'KnifeFly.png', (34, 80), 44)
    shade = sprite_node('ball_shadow', s + 'KnifeShadow.png', (36, 18), 43)
    shade['components'].append({'type': 'MyShadow'})
    ball['children'] = [shade]
    out_json('Scene/SkillObject/KnifeFly.json',
             {'name': 'KnifeFly', 'active': True, 'layer': 9,
              'components': [{'type': 'Animator', 'states': [{'name': 'KnifeFly_In', 'length': 0.35}]}],
              'children': [ball, {'name': 'FlyXinXin', 'active': True, 'layer': 9}]})
    # The knife ball itself: a pale ball with a knife on it, tinted by its colour.
    b = TEX + 'Scene/Ball/'
    img = shaded_ball(96, (236, 236, 236))
    d = ImageDraw.Draw(img)
    d.polygon([(48, 14), (58, 58), (38, 58)], fill=(250, 250, 255, 255), outline=(70, 70, 80, 255))
    d.rectangle((43, 58, 53, 82), fill=(110, 70, 40, 255))
    out(b + '178.png', img, palette=48)
    out_json('Assets/Arts/Prefabs/Scene/Ball/KnifeBall.prefab.json',
             {'name': 'KnifeBall', 'active': True, 'layer': 9, 'children': [
                 {'name': 'shadow', 'active': True, 'layer': 9, 'position': [4, -6, 0],
                  'components': [{'type': 'SpriteRenderer', 'sprite': b + 'black_ball_shadow.png', 'size': [82, 82],
                                  'color': [1, 1, 1, 0.35], 'sortingOrder': 4}]},
                 {'name': 'model', 'active': True, 'layer': 9,
                  'components': [{'type': 'SpriteRenderer', 'sprite': b + '178.png', 'size': [82, 82],
                                  'sortingOrder': 5}, {'type': 'BoxCollider2D', 'size': [82, 82]}]},
                 {'name': 'obstacle', 'active': True, 'layer': 9}, {'name': 'collect', 'active': True, 'layer': 9},
                 {'name': 'tail', 'active': False, 'layer': 9}]})



def teams():
    """The team page: its tab icon, chat bubbles and rows, buttons and view pictures."""
    h = TEX + 'UI/Home/'
    icon(h + 'tab_team.png', (200, 110, 200), 'HEAD', 'circle', 128)
    t = TEX + 'UI/Teams/'
    nine_slice(t + 'bubble_me.png', 300, 160, 40, (210, 245, 200), (90, 160, 80), 48, shine=False)
    nine_slice(t + 'bubble_other.png', 300, 160, 40, (250, 250, 250), (150, 140, 170), 48, shine=False)
    nine_slice(t + 'row_bg_0.png', 300, 160, 36, (250, 240, 225), (170, 130, 90), 44, shine=False)
    nine_slice(t + 'row_bg_1.png', 300, 160, 36, (240, 220, 255), (140, 80, 190), 44, shine=False)
    nine_slice(t + 'tips_bg_0.png', 300, 100, 40, (210, 225, 250), (90, 120, 180), 40, shine=False)
    nine_slice(t + 'tips_bg_1.png', 300, 100, 40, (205, 240, 215), (70, 150, 100), 40, shine=False)
    nine_slice(t + 'pass_bg.png', 300, 160, 36, (255, 236, 170), (200, 150, 40), 44, shine=False)
    nine_slice(t + 'help_btn.png', 200, 100, 36, (120, 200, 110), (50, 120, 50), 40)
    nine_slice(t + 'title_bg.png', 300, 120, 30, (120, 80, 170), (80, 50, 120), 36)
    nine_slice(t + 'header_bg.png', 300, 150, 36, (110, 80, 160), (70, 50, 110), 40, shine=False)
    nine_slice(t + 'tab_off.png', 210, 120, 36, (170, 160, 190), (110, 100, 130), 40, shine=False)
    nine_slice(t + 'tab_on.png', 210, 120, 36, (250, 200, 80), (180, 130, 30), 40)
    nine_slice(t + 'input_bg.png', 300, 110, 40, (255, 255, 255), (150, 140, 170), 44, shine=False)
    icon(t + 'ask_life.png', (230, 70, 90), 'LIFE', 'heart', 128)
    icon(t + 'ask_life_cd.png', (150, 130, 140), 'LIVE', 'circle', 128)
    icon(t + 'info.png', (90, 150, 230), 'MAG', 'circle', 120)
    icon(t + 'no_network.png', (200, 80, 80), 'CROSS', 'circle', 220)
    icon(t + 'lock.png', (150, 140, 170), 'LOCK', 'box', 220)
    icon(t + 'loading.png', (240, 240, 250), 'LIVE', 'circle', 160)

def main():
    balls()
    teams()
    shooter()
    tracks()
    worst = backgrounds()
    interface()
    icons()
    props()
    home()
    interface_views()
    chain_kinds()
    kind_marks()
    own_kinds()
    covers()
    adornments()
    # The bosses and their buff icons.
    bosses()
    # Scene blockers and collectors.
    scene_blockers()
    # Scene collectors beside the tracks.
    scene_collectors()
    # Attacks on the shooter and the knife flight.
    shooter_attacks()
    # Screens built later draw their pictures in modules of their own under tools/art/: each
    # defines draw(art), where art is this module (its out(), icon(), disc() and other helpers).
    art_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'art')
    for name in sorted(os.listdir(art_dir)) if os.path.isdir(art_dir) else []:
        if name.endswith('.py') and not name.startswith('_'):
            scope = {}
            exec(compile(open(os.path.join(art_dir, name)).read(), name, 'exec'), scope)
            scope['draw'](sys.modules[__name__])
    total = sum(os.path.getsize(os.path.join(ROOT, r)) for r in written)
    for name, (de, ball) in worst:
        print('%s: nearest ball colour %s at delta E %.1f' % (name, ball, de))
    print('gen_art: %d files, %.0f KB' % (len(written), total / 1024.0))


if __name__ == '__main__':
    main()
