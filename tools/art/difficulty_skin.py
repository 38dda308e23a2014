# The difficulty skin of the level's panels: the panel body and the title ribbon drawn in the look
# of normal (warm cream and brown), hard (rose and red, with flames along the ribbon) and super
# hard (lavender and deep purple, with skull marks on the ribbon) levels.
from PIL import Image, ImageDraw

SKINS = [  # body fill, edge, ribbon fill, ribbon edge
    ((250, 240, 222), (120, 84, 52), (236, 150, 60), (140, 80, 30)),
    ((252, 226, 222), (170, 40, 36), (214, 52, 44), (110, 20, 16)),
    ((232, 222, 250), (80, 36, 130), (110, 50, 170), (40, 14, 70)),
]


def ribbon(fill, edge, kind):
    w, h = 760, 140
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Swallow-tailed banner: a band with notched ends.
    band = [(40, 20), (w - 40, 20), (w - 4, 10), (w - 30, h // 2), (w - 4, h - 10), (w - 40, h - 20),
            (40, h - 20), (4, h - 10), (30, h // 2), (4, 10)]
    d.polygon(band, fill=edge + (255,))
    inner = [(x + (6 if x < w / 2 else -6), y + (6 if y < h / 2 else -6)) for x, y in band]
    d.polygon(inner, fill=fill + (255,))
    if kind == 1:
        # Flames at both ends.
        for cx in (90, w - 90):
            d.polygon([(cx - 26, h - 30), (cx - 14, 38), (cx - 2, 62), (cx + 8, 28), (cx + 26, h - 30)],
                      fill=(255, 190, 60, 255))
            d.polygon([(cx - 12, h - 34), (cx - 2, 60), (cx + 12, h - 34)], fill=(255, 240, 150, 255))
    elif kind == 2:
        # A skull at both ends.
        for cx in (90, w - 90):
            d.ellipse((cx - 26, 36, cx + 26, 86), fill=(245, 240, 250, 255))
            d.rectangle((cx - 14, 80, cx + 14, 100), fill=(245, 240, 250, 255))
            d.ellipse((cx - 17, 52, cx - 5, 66), fill=edge + (255,))
            d.ellipse((cx + 5, 52, cx + 17, 66), fill=edge + (255,))
            for tx in (-8, 0, 8):
                d.line((cx + tx, 88, cx + tx, 100), fill=edge + (255,), width=2)
    return img


BANDS = [(28, 38, 92), (96, 22, 30), (58, 22, 96)]  # night blue, deep red, deep purple


def band(colour):
    w, h = 256, 96
    img = Image.new('RGBA', (w, h), colour + (236,))
    d = ImageDraw.Draw(img)
    light = tuple(min(255, c + 60) for c in colour)
    d.rectangle((0, 0, w - 1, 5), fill=light + (255,))
    d.rectangle((0, h - 6, w - 1, h - 1), fill=light + (255,))
    return img


def draw(art):
    u = art.TEX + 'UI/Difficulty/'
    for i, c in enumerate(BANDS):
        art.out(u + 'band_bg_%d.png' % i, band(c), palette=32)
    for i, (fill, edge, rfill, redge) in enumerate(SKINS):
        art.nine_slice(u + 'panel_bg_%d.png' % i, 430, 560, 44, fill, edge, 48, shine=False)
        art.out(u + 'title_bg_%d.png' % i, ribbon(rfill, redge, i), palette=64)
