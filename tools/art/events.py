# The ladder events: an icon per event and group for the home rows and popups (the temple is a
# stepped temple, the snow ladder a snowflake, the boss ladder a skull, the challenge a target),
# the shields of the event lives, the ladder's stone nodes and the temple's backdrop.
from PIL import Image, ImageDraw

SS = 4


def temple(size, colour):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = tuple(int(c * 0.55) for c in colour) + (255,)
    light = tuple(min(255, int(c + (255 - c) * 0.35)) for c in colour) + (255,)
    steps = 4
    base_w, top_w = 0.92, 0.36
    h = 0.17
    for i in range(steps):
        w = base_w - (base_w - top_w) * i / (steps - 1)
        y1 = 0.94 - i * h
        box = (s * (0.5 - w / 2), s * (y1 - h), s * (0.5 + w / 2), s * y1)
        d.rectangle(box, fill=(light if i % 2 else colour + (255,)), outline=dark, width=SS * 3)
    # The shrine on top and its dark door.
    d.rectangle((s * 0.38, s * 0.10, s * 0.62, s * 0.26), fill=light, outline=dark, width=SS * 3)
    d.polygon([(s * 0.33, s * 0.12), (s * 0.5, s * 0.03), (s * 0.67, s * 0.12)], fill=dark)
    d.rectangle((s * 0.44, s * 0.80, s * 0.56, s * 0.94), fill=dark)
    return img.resize((size, size), Image.LANCZOS)


def shield(size, colour, empty=False):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = tuple(int(c * 0.5) for c in colour) + (255,)
    pts = [(0.5, 0.05), (0.9, 0.18), (0.86, 0.55), (0.5, 0.95), (0.14, 0.55), (0.1, 0.18)]
    poly = [(x * s, y * s) for x, y in pts]
    if empty:
        d.polygon(poly, fill=(70, 70, 80, 150), outline=(40, 40, 50, 255))
        d.line([(0.3 * s, 0.3 * s), (0.55 * s, 0.5 * s), (0.42 * s, 0.62 * s), (0.66 * s, 0.8 * s)],
               fill=(30, 30, 36, 255), width=SS * 4)
    else:
        d.polygon(poly, fill=colour + (255,), outline=dark)
        inner = [(0.5 + (x - 0.5) * 0.62, 0.5 + (y - 0.5) * 0.62) for x, y in pts]
        d.polygon([(x * s, y * s) for x, y in inner], fill=tuple(min(255, c + 60) for c in colour) + (255,))
    return img.resize((size, size), Image.LANCZOS)


def glow(size, colour):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    px = img.load()
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5 / c
            if d < 1:
                px[x, y] = colour + (int(170 * (1 - d) ** 1.5),)
    return img


def backdrop(w, h):
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(int(120 - 60 * t), int(170 - 70 * t), int(220 - 60 * t)))
    # Sandstone blocks climbing up the middle.
    for row in range(0, h, 48):
        off = 0 if (row // 48) % 2 else 40
        for x in range(80 + off, w - 80, 80):
            d.rectangle((x, row, x + 76, row + 44), fill=(196, 160, 104), outline=(150, 118, 72))
    return img


def snow_backdrop(w, h):
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(int(40 + 60 * t), int(70 + 80 * t), int(130 + 90 * t)))
    # Snowdrifts climbing up the middle and flakes in the air.
    for row in range(0, h, 160):
        off = 0 if (row // 160) % 2 else 120
        d.ellipse((off - 200, row + 60, off + 500, row + 200), fill=(235, 242, 250))
        d.ellipse((w - 460 + off // 2, row, w + 200, row + 150), fill=(220, 232, 246))
    for i in range(260):
        x, y = (i * 397) % w, (i * 911) % h
        d.ellipse((x, y, x + 8, y + 8), fill=(255, 255, 255))
    return img


def draw(art):
    icons = art.TEX + 'Single/EventIcon/'
    temple_colour = (214, 170, 92)
    for name in ('6', 'temple'):
        art.out(icons + name + '.png', temple(160, temple_colour), palette=64)
    for names, label, colour in ((('2', 'snow'), 'SLOW', (120, 190, 240)), (('3', 'Boss'), 'BOSS', (170, 60, 60)),
                                 (('4', 'clutchChallenge'), 'ALL', (230, 120, 40)),
                                 (('7', 'pyramid'), 'SAND', (210, 170, 90)), (('8', 'streakBird'), 'BIRD', (80, 170, 230))):
        for name in names:
            art.icon(icons + name + '.png', colour, label, 'circle', 160)
    art.icon(icons + 'lock.png', (110, 110, 130), 'LOCK', 'circle', 96)
    art.nine_slice(icons + 'kind_normal.png', 96, 96, 24, (150, 120, 90), (90, 70, 50), 30, shine=False)
    art.nine_slice(icons + 'kind_selected.png', 96, 96, 24, (250, 190, 70), (160, 110, 30), 30)
    ev = art.TEX + 'Single/Event/'
    art.out(ev + 'shield_full.png', shield(120, (70, 150, 230)), palette=48)
    art.out(ev + 'shield_empty.png', shield(120, (70, 150, 230), empty=True), palette=48)
    art.out(ev + 'glow.png', glow(160, (255, 220, 110)), palette=48)
    art.disc(ev + 'node.png', 140, (170, 140, 100), (110, 86, 56))
    art.disc(ev + 'node_passed.png', 140, (90, 200, 120), (40, 120, 60))
    # Drawn at full size and kept at a third of it (pictures stay within 1024 pixels a side);
    # the window stretches it over its 1080 x 2800 scroll.
    art.disc(ev + 'snow_node.png', 140, (190, 220, 245), (90, 130, 180))
    art.disc(ev + 'snow_node_passed.png', 140, (250, 120, 120), (170, 40, 50))
    art.out(ev + 'snow_glow.png', glow(160, (170, 230, 255)), palette=48)
    art.out(ev + 'snow_bg.jpg', snow_backdrop(1080, 2800).resize((390, 1011), Image.BILINEAR), quality=70)
    art.out(ev + 'temple_bg.jpg', backdrop(1080, 2800).resize((390, 1011), Image.BILINEAR), quality=70)
