# The daily tasks and sign-in: an icon per task kind (a ball of its colour for the colour kinds,
# a star, a shot arrow, a first-try badge and a trophy), the task list's row backgrounds and its
# still-to-come mark, the introduction popup's backgrounds, and the sign-in's day cards.
from PIL import Image, ImageDraw

SS = 4


def canvas(w, h=None):
    h = h or w
    img = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def done(img, w, h=None):
    return img.resize((w, h or w), Image.LANCZOS)


def star(size, colour):
    import math
    img, d = canvas(size)
    s = size * SS
    pts = []
    for i in range(10):
        r = s * (0.46 if i % 2 == 0 else 0.2)
        a = math.radians(-90 + i * 36)
        pts.append((s / 2 + math.cos(a) * r, s / 2 + s * 0.03 + math.sin(a) * r))
    d.polygon(pts, fill=colour + (255,), outline=(140, 100, 20, 255))
    return done(img, size)


def arrow(size):
    img, d = canvas(size)
    s = size * SS
    d.line((s * 0.2, s * 0.8, s * 0.72, s * 0.28), fill=(90, 170, 220, 255), width=SS * 10)
    d.polygon([(s * 0.82, s * 0.18), (s * 0.5, s * 0.26), (s * 0.74, s * 0.5)], fill=(90, 170, 220, 255))
    return done(img, size)


def first_try(size):
    img, d = canvas(size)
    s = size * SS
    d.ellipse((s * 0.08, s * 0.08, s * 0.92, s * 0.92), fill=(230, 110, 60, 255), outline=(120, 50, 20, 255), width=SS * 4)
    d.line((s * 0.42, s * 0.32, s * 0.56, s * 0.24, s * 0.56, s * 0.76), fill=(255, 255, 255, 255), width=SS * 10)
    return done(img, size)


def trophy(size):
    img, d = canvas(size)
    s = size * SS
    gold = (240, 190, 50, 255)
    d.pieslice((s * 0.22, s * -0.1, s * 0.78, s * 0.62), 0, 180, fill=gold)
    d.rectangle((s * 0.45, s * 0.5, s * 0.55, s * 0.72), fill=gold)
    d.rounded_rectangle((s * 0.28, s * 0.72, s * 0.72, s * 0.88), radius=s * 0.03, fill=(150, 100, 30, 255))
    for x in (0.12, 0.72):
        d.arc((s * x, s * 0.12, s * (x + 0.16), s * 0.38), 90, 270 if x < 0.5 else 90, fill=gold, width=SS * 5)
    return done(img, size)


def panel(w, h, fill, edge):
    img, d = canvas(w, h)
    d.rounded_rectangle((SS * 2, SS * 2, w * SS - SS * 3, h * SS - SS * 3), radius=SS * 24, fill=fill + (255,),
                        outline=edge + (255,), width=SS * 4)
    return done(img, w, h)


def draw(art):
    dt = art.TEX + 'Single/DailyTask/'
    for colour_index, (_, rgb) in enumerate(art.BALL_COLOURS[:7]):
        art.out(dt + '%d.png' % colour_index, art.shaded_ball(96, rgb), palette=64)
    art.out(dt + '301.png', star(96, (250, 210, 60)), palette=48)
    art.out(dt + '302.png', arrow(96), palette=48)
    art.out(dt + '303.png', first_try(96), palette=48)
    art.out(dt + '304.png', trophy(96), palette=48)
    art.out(dt + 'row_plain.png', panel(430, 135, (235, 222, 200), (160, 130, 100)), palette=32)
    art.out(dt + 'row_current.png', panel(430, 135, (255, 236, 160), (200, 150, 40)), palette=32)
    art.out(dt + 'ahead.png', art.shaded_ball(64, (150, 150, 160)), palette=32)
    bg = art.TEX + 'Single/ActivityBackgrounds/'
    for name, rgb in (('BG_0', (200, 80, 80)), ('BG_301', (230, 180, 50)), ('BG_302', (80, 150, 210)),
                      ('BG_303', (220, 120, 60)), ('BG_304', (120, 180, 90))):
        art.out(bg + name + '.png', panel(320, 320, rgb, tuple(int(c * 0.6) for c in rgb)), palette=32)
    si = art.TEX + 'Single/DailySignIn/'
    art.out(si + 'day_plain.png', panel(250, 280, (240, 228, 205), (170, 140, 110)), palette=32)
    art.out(si + 'day_today.png', panel(250, 280, (255, 200, 90), (200, 120, 30)), palette=32)
