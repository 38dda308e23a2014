# What a give-up would cost, as the forfeit blocks and the win-streak strip show it: a flame
# badge per win streak (1 to 5 wins, the number on it), the mining race's ore cart per stage
# (blue, yellow, purple ore), a burst balloon, the frog of the frog race, and the slider points
# of the streak strip (reached green, unreached dark) and its chests, closed and opened.
from PIL import Image, ImageDraw

SS = 4
WIN = 'Assets/Arts/Textures/Single/Winning/'


def streak_badge(art, n, size=160):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    heat = [(250, 190, 60), (250, 160, 50), (245, 125, 40), (235, 90, 35), (220, 50, 40)][n - 1]
    d.ellipse((s * 0.06, s * 0.06, s * 0.94, s * 0.94), fill=(90, 40, 30, 255))
    # A flame that grows with the streak.
    h = 0.5 + 0.07 * n
    pts = [(0.5, 0.9 - h), (0.72, 0.55), (0.7, 0.78), (0.5, 0.9), (0.3, 0.78), (0.28, 0.55)]
    d.polygon([(x * s, y * s) for x, y in pts], fill=heat + (255,))
    inner = [(0.5, 0.9 - h * 0.6), (0.62, 0.66), (0.58, 0.84), (0.42, 0.84), (0.38, 0.66)]
    d.polygon([(x * s, y * s) for x, y in inner], fill=(255, 235, 140, 255))
    img = img.resize((size, size), Image.LANCZOS)
    d = ImageDraw.Draw(img)
    d.text((size * 0.5, size * 0.72), str(n), font=art.font(int(size * 0.3)), fill=(255, 255, 255, 255),
           anchor='mm', stroke_width=3, stroke_fill=(60, 20, 10, 255))
    return img


def ore_cart(stage, size=160):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ore = [(70, 150, 240), (250, 200, 50), (170, 80, 220)][stage - 1]
    for x, y in ((0.3, 0.42), (0.5, 0.34), (0.68, 0.44), (0.42, 0.5), (0.58, 0.52)):
        r = 0.11
        d.polygon([((x) * s, (y - r) * s), ((x + r) * s, y * s), (x * s, (y + r) * s), ((x - r) * s, y * s)],
                  fill=ore + (255,), outline=(40, 40, 60, 255))
    d.polygon([(0.12 * s, 0.5 * s), (0.88 * s, 0.5 * s), (0.78 * s, 0.8 * s), (0.22 * s, 0.8 * s)],
              fill=(130, 90, 60, 255), outline=(60, 40, 25, 255))
    for cx in (0.32, 0.68):
        d.ellipse(((cx - 0.08) * s, 0.78 * s, (cx + 0.08) * s, 0.94 * s), fill=(50, 50, 55, 255))
    return img.resize((size, size), Image.LANCZOS)


def burst_balloon(size=160):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Shreds of red rubber round the knot, and the loose string.
    for x0, y0, x1, y1 in ((0.2, 0.2, 0.42, 0.4), (0.58, 0.18, 0.8, 0.42), (0.25, 0.5, 0.45, 0.66),
                           (0.55, 0.5, 0.78, 0.68)):
        d.polygon([(x0 * s, y0 * s), (x1 * s, (y0 + 0.05) * s), ((x0 + x1) / 2 * s, y1 * s)], fill=(220, 50, 60, 255))
    d.polygon([(0.45 * s, 0.62 * s), (0.55 * s, 0.62 * s), (0.5 * s, 0.7 * s)], fill=(170, 30, 40, 255))
    d.line([(0.5 * s, 0.7 * s), (0.46 * s, 0.82 * s), (0.54 * s, 0.94 * s)], fill=(90, 90, 90, 255), width=SS * 3)
    for a, b in (((0.5, 0.08), (0.5, 0.16)), ((0.12, 0.44), (0.2, 0.46)), ((0.88, 0.46), (0.8, 0.48))):
        d.line([(a[0] * s, a[1] * s), (b[0] * s, b[1] * s)], fill=(250, 210, 60, 255), width=SS * 4)
    return img.resize((size, size), Image.LANCZOS)


def open_chest(size=120):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0.1 * s, 0.05 * s, 0.9 * s, 0.65 * s), fill=(255, 230, 120, 110))
    # The lid thrown back above the box, the box with its gold spilling over.
    d.polygon([(0.18 * s, 0.12 * s), (0.82 * s, 0.12 * s), (0.86 * s, 0.34 * s), (0.14 * s, 0.34 * s)],
              fill=(150, 85, 40, 255), outline=(80, 40, 15, 255))
    d.rectangle((0.14 * s, 0.5 * s, 0.86 * s, 0.9 * s), fill=(170, 100, 45, 255), outline=(80, 40, 15, 255), width=SS * 3)
    for cx in (0.3, 0.45, 0.6, 0.72):
        d.ellipse(((cx - 0.08) * s, 0.4 * s, (cx + 0.08) * s, 0.56 * s), fill=(250, 200, 50, 255),
                  outline=(170, 120, 20, 255), width=SS * 2)
    d.rectangle((0.45 * s, 0.62 * s, 0.55 * s, 0.74 * s), fill=(240, 200, 80, 255))
    return img.resize((size, size), Image.LANCZOS)


def point(colour, size=24):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse((2, 2, size - 3, size - 3), fill=colour + (255,), outline=(30, 30, 30, 255), width=2)
    return img


def draw(art):
    for n in range(1, 6):
        art.out(WIN + 'WinContinue_%d.png' % n, streak_badge(art, n), palette=64)
    for stage in range(1, 4):
        art.out(WIN + 'mine_%d.png' % stage, ore_cart(stage), palette=64)
    art.out('Assets/Arts/Textures/BalloonActivity/icon_balloon_fail1.png', burst_balloon(), palette=64)
    art.icon(WIN + 'frog.png', (90, 170, 80), 'FROG', size=160)
    art.icon(WIN + 'chest_closed.png', (170, 100, 45), 'CHEST', size=120)
    art.out(WIN + 'chest_open.png', open_chest(), palette=64)
    art.out(WIN + 'point_green.png', point((80, 200, 90)), palette=16)
    art.out(WIN + 'point_black.png', point((60, 60, 70)), palette=16)
