"""The sort-the-balls prototype's six balls (red, blue, green, yellow, purple, orange): lit spheres
in the prototype's colours, each with a mark of its own (so that colours are told apart without
relying on hue alone)."""
from PIL import ImageDraw

BALLS = [
    ('red', (235, 64, 58)),
    ('blue', (48, 112, 235)),
    ('green', (46, 190, 84)),
    ('yellow', (246, 214, 40)),
    ('purple', (150, 70, 220)),
    ('orange', (250, 140, 30)),
]


def mark(d, i, c, s, fill):
    if i == 0:  # ring
        d.ellipse((c - s, c - s, c + s, c + s), outline=fill, width=max(2, s // 3))
    elif i == 1:  # square
        d.rectangle((c - s * 0.8, c - s * 0.8, c + s * 0.8, c + s * 0.8), fill=fill)
    elif i == 2:  # triangle
        d.polygon([(c, c - s), (c + s, c + s * 0.8), (c - s, c + s * 0.8)], fill=fill)
    elif i == 3:  # diamond
        d.polygon([(c, c - s), (c + s, c), (c, c + s), (c - s, c)], fill=fill)
    elif i == 4:  # plus
        w = s * 0.38
        d.rectangle((c - w, c - s, c + w, c + s), fill=fill)
        d.rectangle((c - s, c - w, c + s, c + w), fill=fill)
    else:  # dot
        d.ellipse((c - s * 0.55, c - s * 0.55, c + s * 0.55, c + s * 0.55), fill=fill)


def draw(art):
    size = 96
    for i, (name, colour) in enumerate(BALLS):
        img = art.shaded_ball(size, colour)
        d = ImageDraw.Draw(img)
        mark(d, i, size / 2 + 2, int(size * 0.16), (255, 255, 255, 170))
        art.out(art.TEX + 'UI/SortBall/ball_%s.png' % name, img, palette=64)
