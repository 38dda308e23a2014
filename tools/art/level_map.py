# The level map and the theme selector: the map's background pieces (a winding path over grass,
# each piece of a page tinted on its own so the climb shows), the three node looks (locked,
# current, passed), the head marker, the chapter lock with its gears, the cloud cover, and one
# island tile per theme for the selector.
from PIL import Image, ImageDraw

PIECE_TINTS = [(120, 190, 110), (110, 180, 130), (130, 185, 100), (105, 175, 120), (125, 195, 115), (115, 170, 105)]
THEME_COLOURS = [(90, 170, 90), (220, 180, 100), (150, 200, 235), (200, 90, 60), (170, 120, 200)]


def piece(colour):
    w, h = 540, 512
    img = Image.new('RGB', (w, h), colour)
    d = ImageDraw.Draw(img)
    dark = tuple(int(c * 0.8) for c in colour)
    for i in range(40):
        x, y = (i * 173) % w, (i * 311) % h
        d.ellipse((x, y, x + 26, y + 16), fill=dark)
    # A sandy path winding up the piece.
    for y in range(0, h, 4):
        x = w / 2 + 120 * __import__('math').sin(y / h * 6.283)
        d.ellipse((x - 40, y - 6, x + 40, y + 6), fill=(226, 204, 150))
    return img


def cloud(w, h):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i, (x, y, r) in enumerate([(0.2, 0.5, 0.22), (0.45, 0.4, 0.28), (0.7, 0.5, 0.24), (0.9, 0.6, 0.18),
                                   (0.1, 0.7, 0.18), (0.5, 0.7, 0.3), (0.8, 0.8, 0.2)]):
        d.ellipse(((x - r) * w, (y - r) * h, (x + r) * w, (y + r) * h), fill=(245, 248, 255, 240))
    return img


def gear(size, colour):
    s = size * 4
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    import math
    pts = []
    for k in range(24):
        a = k / 24 * 2 * math.pi
        r = 0.48 if k % 2 == 0 else 0.38
        pts.append((s / 2 + r * s * math.cos(a), s / 2 + r * s * math.sin(a)))
    d.polygon(pts, fill=colour + (255,))
    d.ellipse((s * 0.38, s * 0.38, s * 0.62, s * 0.62), fill=(60, 60, 70, 255))
    return img.resize((size, size), Image.LANCZOS)


def island(size, colour):
    w, h = size, int(size * 0.8)
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, h * 0.35, w, h), fill=(70, 130, 200, 200))
    d.ellipse((w * 0.08, h * 0.2, w * 0.92, h * 0.85), fill=colour + (255,),
              outline=tuple(int(c * 0.6) for c in colour) + (255,), width=8)
    for i in range(5):
        x = w * (0.25 + 0.12 * i)
        y = h * (0.35 + 0.08 * (i % 2))
        d.polygon([(x, y - h * 0.15), (x - w * 0.05, y + h * 0.05), (x + w * 0.05, y + h * 0.05)],
                  fill=tuple(int(c * 0.7) for c in colour) + (255,))
    return img


def draw(art):
    m = art.TEX + 'Single/LevelMap/'
    for k, tint in enumerate(PIECE_TINTS):
        art.out(m + 'piece_%d.jpg' % k, piece(tint), quality=70)
    art.disc(m + 'node_lock.png', 120, (140, 140, 150), (80, 80, 90))
    art.disc(m + 'node_select.png', 120, (250, 200, 60), (190, 120, 20))
    art.disc(m + 'node_unlock.png', 120, (90, 190, 240), (30, 110, 170))
    art.icon(m + 'head.png', (240, 170, 120), 'HEAD', 'circle', 120)
    art.icon(m + 'chapter_lock.png', (120, 110, 100), 'LOCK', 'circle', 200)
    art.out(m + 'gear.png', gear(96, (150, 140, 120)), palette=32)
    art.out(m + 'cloud.png', cloud(540, 550), palette=32)
    art.icon(m + 'tick.png', (80, 190, 90), 'TICK', 'circle', 140)
    for t, colour in enumerate(THEME_COLOURS):
        art.out(m + 'island_%d.png' % t, island(640, colour), palette=64)
    art.out(m + 'map_icon.png', map_icon(110), palette=48)


def map_icon(size):
    s = size * 4
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # A folded parchment map: three panels, a dotted trail and a red cross.
    panels = [[(0.08, 0.2), (0.36, 0.12), (0.36, 0.8), (0.08, 0.88)], [(0.36, 0.12), (0.64, 0.2), (0.64, 0.88), (0.36, 0.8)],
              [(0.64, 0.2), (0.92, 0.12), (0.92, 0.8), (0.64, 0.88)]]
    for i, p in enumerate(panels):
        d.polygon([(x * s, y * s) for x, y in p], fill=(240, 220, 170, 255) if i % 2 == 0 else (220, 196, 140, 255),
                  outline=(140, 100, 50, 255))
    for k in range(7):
        x, y = 0.16 + k * 0.09, 0.7 - 0.35 * (k / 6) + 0.06 * ((k % 2) * 2 - 1)
        d.ellipse(((x - 0.02) * s, (y - 0.02) * s, (x + 0.02) * s, (y + 0.02) * s), fill=(120, 80, 40, 255))
    d.line([(0.74 * s, 0.26 * s), (0.86 * s, 0.38 * s)], fill=(210, 40, 40, 255), width=s // 24)
    d.line([(0.86 * s, 0.26 * s), (0.74 * s, 0.38 * s)], fill=(210, 40, 40, 255), width=s // 24)
    return img.resize((size, size), Image.LANCZOS)
