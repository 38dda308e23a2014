"""The 48 team badges: eight colours by six emblems (shield, star, crown, heart, diamond,
lightning) on a round plate, each badge a look of its own; and the sort-the-balls cup."""
import math

from PIL import Image, ImageDraw

COLOURS = [(220, 70, 70), (240, 150, 40), (235, 205, 50), (80, 180, 90), (60, 170, 200), (70, 100, 210),
           (150, 80, 200), (200, 90, 150)]


def emblem(d, kind, c, s):
    w = (255, 255, 255, 255)
    if kind == 0:  # shield
        d.polygon([(c - s, c - s), (c + s, c - s), (c + s, c), (c, c + s * 1.2), (c - s, c)], fill=w)
    elif kind == 1:  # star
        pts = []
        for i in range(10):
            r = s * (1.15 if i % 2 == 0 else 0.48)
            a = math.radians(-90 + i * 36)
            pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
        d.polygon(pts, fill=w)
    elif kind == 2:  # crown
        d.polygon([(c - s, c + s * 0.7), (c - s, c - s * 0.6), (c - s * 0.5, c), (c, c - s), (c + s * 0.5, c),
                   (c + s, c - s * 0.6), (c + s, c + s * 0.7)], fill=w)
    elif kind == 3:  # heart
        d.ellipse((c - s, c - s * 0.8, c, c + s * 0.2), fill=w)
        d.ellipse((c, c - s * 0.8, c + s, c + s * 0.2), fill=w)
        d.polygon([(c - s * 0.97, c - s * 0.15), (c + s * 0.97, c - s * 0.15), (c, c + s * 1.1)], fill=w)
    elif kind == 4:  # diamond
        d.polygon([(c, c - s * 1.1), (c + s * 0.8, c), (c, c + s * 1.1), (c - s * 0.8, c)], fill=w)
    else:  # lightning
        d.polygon([(c + s * 0.2, c - s * 1.1), (c - s * 0.7, c + s * 0.15), (c - s * 0.05, c + s * 0.15),
                   (c - s * 0.3, c + s * 1.1), (c + s * 0.7, c - s * 0.2), (c + s * 0.05, c - s * 0.2)], fill=w)


def draw(art):
    size = 128
    for i in range(48):
        colour = COLOURS[i % 8]
        kind = i // 8
        img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        dark = art.mix(colour, (0, 0, 0), 0.45)
        d.ellipse((4, 4, size - 5, size - 5), fill=colour + (255,), outline=dark + (255,), width=7)
        d.ellipse((16, 14, size - 17, size // 2), fill=art.mix(colour, (255, 255, 255), 0.25) + (120,))
        emblem(d, kind, size / 2, size * 0.26)
        art.out(art.TEX + 'TeamIcons/%d.png' % (i + 1), img, palette=32)
    cup = Image.new('RGBA', (64, 200), (0, 0, 0, 0))
    d = ImageDraw.Draw(cup)
    d.rounded_rectangle((2, 2, 61, 197), radius=18, fill=(200, 225, 245, 110), outline=(235, 245, 255, 230), width=4)
    art.out(art.TEX + 'UI/SortBall/cup.png', cup, palette=32)
