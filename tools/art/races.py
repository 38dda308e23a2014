# The weekend races: the mining carts (plain, and per stage colour for the player's own and a
# rival's), their ore loads by count, the stage banners and icons, the flashes, the crown and
# finish line; the sailing race's boats, sea, place tags and icon; the race chests.
import math
from PIL import Image, ImageDraw

SS = 4
MINE = 'Assets/Arts/Textures/MineMissoin/'
RACE = 'Assets/Arts/Textures/Races/'
STAGES = [('blue', (60, 140, 240)), ('yellow', (240, 200, 40)), ('purple', (160, 70, 230))]
OWN = (230, 120, 40)    # the player's own cart body
RIVAL = (120, 110, 105)  # a rival's


def canvas(w, h):
    img = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def done(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def dark(c, k=0.5):
    return tuple(int(v * k) for v in c) + (255,)


def cart_back(body, rim):
    """The cart's frame: a trapezoid tub on two wheels; the rim carries the stage colour."""
    w, h = 180, 150
    img, d = canvas(w, h)
    s = SS
    d.polygon([(10 * s, 30 * s), (170 * s, 30 * s), (150 * s, 120 * s), (30 * s, 120 * s)], fill=body + (255,),
              outline=dark(body), width=4 * s)
    d.rectangle((6 * s, 22 * s, 174 * s, 38 * s), fill=rim + (255,), outline=dark(rim), width=3 * s)
    for cx in (50, 130):
        d.ellipse(((cx - 18) * s, 112 * s, (cx + 18) * s, 148 * s), fill=(50, 50, 55, 255), outline=(20, 20, 20, 255),
                  width=3 * s)
    return done(img, w, h)


def cart_front(body, rim):
    w, h = 180, 80
    img, d = canvas(w, h)
    s = SS
    d.rounded_rectangle((24 * s, 8 * s, 156 * s, 72 * s), radius=10 * s, fill=dark(body, 0.8)[:3] + (235,),
                        outline=dark(body), width=3 * s)
    d.rectangle((24 * s, 8 * s, 156 * s, 18 * s), fill=rim + (255,))
    return done(img, w, h)


def ore(colour, count):
    """The ore load: count crystals heaped in the tub."""
    w, h = 110, 90
    img, d = canvas(w, h)
    s = SS
    n = max(1, count)
    for i in range(n):
        row = 0 if i < 4 else 1
        k = i if row == 0 else i - 4
        per = min(n, 4) if row == 0 else n - 4
        x = 55 + (k - (per - 1) / 2) * 24
        y = 70 - row * 28
        pts = [(x * s, (y - 28) * s), ((x + 12) * s, (y - 8) * s), ((x + 6) * s, (y + 12) * s),
               ((x - 6) * s, (y + 12) * s), ((x - 12) * s, (y - 8) * s)]
        light = tuple(min(255, c + 70) for c in colour) + (255,)
        d.polygon(pts, fill=colour + (255,), outline=dark(colour))
        d.polygon([pts[0], pts[1], ((x) * s, (y - 6) * s)], fill=light)
    return done(img, w, h)


def crystal_icon(colour, size=150):
    img, d = canvas(size, size)
    s = SS * size / 150
    pts = [(75, 10), (120, 55), (100, 140), (50, 140), (30, 55)]
    d.polygon([(x * s, y * s) for x, y in pts], fill=colour + (255,), outline=dark(colour))
    d.polygon([(75 * s, 10 * s), (120 * s, 55 * s), (75 * s, 70 * s)], fill=tuple(min(255, c + 80) for c in colour) + (255,))
    d.line([(30 * s, 55 * s), (75 * s, 70 * s), (120 * s, 55 * s)], fill=dark(colour), width=int(3 * s))
    d.line([(75 * s, 70 * s), (75 * s, 140 * s)], fill=dark(colour), width=int(3 * s))
    return done(img, size, size)


def banner(colour, stage, w=1000, h=360):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        c = tuple(int(v * (0.35 + 0.4 * (1 - t))) for v in colour)
        d.line([(0, y), (w, y)], fill=c + (255,))
    # Rock teeth along the bottom edge and the stage's crystals in the rock.
    for i in range(0, w, 90):
        d.polygon([(i, h), (i + 45, h - 60 - (i * 7) % 40), (i + 90, h)], fill=(45, 35, 30, 255))
    for i in range(stage + 2):
        x = 120 + i * (w - 240) / (stage + 1)
        cr = crystal_icon(colour, 90)
        img.alpha_composite(cr, (int(x) - 45, 150 + (i % 2) * 40))
    return img


def ring(colour, size=230, width=18):
    img, d = canvas(size, size)
    s = SS
    d.ellipse((width * s, width * s, (size - width) * s, (size - width) * s), outline=colour + (255,), width=width * s)
    return done(img, size, size)


def burst(colour, size=230):
    img, d = canvas(size, size)
    s = SS
    c = size / 2
    for k in range(10):
        a = 2 * math.pi * k / 10
        d.line([(c * s, c * s), ((c + math.cos(a) * c * 0.95) * s, (c + math.sin(a) * c * 0.95) * s)],
               fill=colour + (255,), width=10 * s)
    return done(img, size, size)


def crown(w=110, h=90):
    img, d = canvas(w, h)
    s = SS
    d.polygon([(8 * s, 80 * s), (8 * s, 20 * s), (32 * s, 50 * s), (55 * s, 8 * s), (78 * s, 50 * s), (102 * s, 20 * s),
               (102 * s, 80 * s)], fill=(250, 200, 40, 255), outline=(150, 100, 10, 255))
    for x in (8, 55, 102):
        d.ellipse(((x - 7) * s, 2 * s + (0 if x == 55 else 12 * s), (x + 7) * s, 16 * s + (0 if x == 55 else 12 * s)),
                  fill=(230, 60, 60, 255))
    return done(img, w, h)


def finish_line(w=1008, h=16):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(0, w, 16):
        for j in range(0, h, 8):
            on = ((i // 16) + (j // 8)) % 2 == 0
            d.rectangle((i, j, i + 15, j + 7), fill=(245, 245, 245, 255) if on else (25, 25, 25, 255))
    return img


def loading(size=120):
    img, d = canvas(size, size)
    s = SS
    for k in range(8):
        a = 2 * math.pi * k / 8
        x, y = size / 2 + math.cos(a) * size * 0.36, size / 2 + math.sin(a) * size * 0.36
        r = 6 + k * 1.2
        d.ellipse(((x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s), fill=(255, 255, 255, 90 + k * 20))
    return done(img, size, size)


def boat(hull, sail, size=160):
    img, d = canvas(size, size)
    s = SS * size / 160
    d.polygon([(20 * s, 110 * s), (140 * s, 110 * s), (120 * s, 145 * s), (40 * s, 145 * s)], fill=hull + (255,),
              outline=dark(hull))
    d.line([(80 * s, 20 * s), (80 * s, 112 * s)], fill=(90, 60, 30, 255), width=int(5 * s))
    d.polygon([(84 * s, 24 * s), (84 * s, 104 * s), (136 * s, 104 * s)], fill=sail + (255,), outline=dark(sail))
    d.polygon([(76 * s, 34 * s), (76 * s, 104 * s), (34 * s, 104 * s)], fill=tuple(min(255, c + 40) for c in sail) + (255,),
              outline=dark(sail))
    return done(img, size, size)


def sea(w=1080, h=1920):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 255))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        d.line([(0, y), (w, y)], fill=(int(20 + 30 * t), int(70 + 60 * t), int(130 + 60 * t), 255))
    for y in range(60, h, 110):
        for x in range((y * 37) % 140, w, 220):
            d.arc((x, y, x + 70, y + 26), 200, 340, fill=(200, 230, 255, 255), width=4)
    return img


def tag(place, colour, w=120, h=70):
    img, d = canvas(w, h)
    s = SS
    d.rounded_rectangle((2 * s, 2 * s, (w - 2) * s, (h - 2) * s), radius=14 * s, fill=colour + (255,),
                        outline=dark(colour), width=3 * s)
    return done(img, w, h)


def chest(colour, size=130):
    img, d = canvas(size, size)
    s = SS * size / 130
    d.rectangle((15 * s, 60 * s, 115 * s, 115 * s), fill=colour + (255,), outline=dark(colour), width=int(4 * s))
    d.pieslice((15 * s, 20 * s, 115 * s, 100 * s), 180, 360, fill=tuple(min(255, c + 40) for c in colour) + (255,),
               outline=dark(colour), width=int(4 * s))
    d.rectangle((56 * s, 52 * s, 74 * s, 76 * s), fill=(250, 220, 80, 255), outline=(120, 90, 20, 255))
    return done(img, size, size)


def draw(art):
    for o, body in (('1', OWN), ('0', RIVAL)):
        art.out(MINE + o + '_1.png', cart_back(body, (140, 130, 120)), palette=64)
        art.out(MINE + o + '_2.png', cart_front(body, (140, 130, 120)), palette=64)
        for name, colour in STAGES:
            art.out(MINE + '%s_%s_1.png' % (name, o), cart_back(body, colour), palette=64)
            art.out(MINE + '%s_%s_2.png' % (name, o), cart_front(body, colour), palette=64)
    for stage, (name, colour) in enumerate(STAGES, 1):
        for n in range(1, 7):
            art.out(MINE + '%s_%d.png' % (name, n), ore(colour, n), palette=64)
        art.out(MINE + 'pic_MineMissionBg_%d.png' % stage, banner(colour, stage), palette=96)
        art.out(MINE + 'icon_stage_%d.png' % stage, crystal_icon(colour), palette=64)
    art.out(MINE + 'icon_ore.png', crystal_icon(STAGES[2][1], 80), palette=64)
    art.out(MINE + 'icon_ore_yellow.png', crystal_icon(STAGES[1][1], 80), palette=64)
    art.out(MINE + 'icon_ore_blue.png', crystal_icon(STAGES[0][1], 80), palette=64)
    mine_map = banner((170, 120, 70), 3, 320, 320)
    art.out(MINE + 'pic_MineMissionMap.png', mine_map, palette=96)
    art.out('Assets/Arts/Textures/Single/ActivityBackgrounds/pic_MineMissionMap.png', mine_map, palette=96)
    sea_map = sea(320, 320)
    art.out('Assets/Arts/Textures/Single/ActivityBackgrounds/pic_SeaMissionMap.png', sea_map, palette=96)
    art.out(RACE + 'break.png', burst((150, 150, 150)), palette=32)
    art.out(RACE + 'gain.png', ring((255, 255, 255)), palette=32)
    art.out(RACE + 'crown.png', crown(), palette=32)
    art.out(RACE + 'finish_line.png', finish_line(), palette=8)
    art.out(RACE + 'loading.png', loading(), palette=32)
    art.out(RACE + 'boat_1.png', boat((200, 90, 40), (250, 245, 230)), palette=64)
    art.out(RACE + 'boat_0.png', boat((110, 90, 80), (200, 210, 220)), palette=64)
    art.out(RACE + 'sailing_icon.png', boat((200, 90, 40), (250, 245, 230), 150), palette=64)
    # drawn at half the screen's size (pictures stay within 1024 px); the window stretches it
    art.out(RACE + 'sea.jpg', sea(540, 960), quality=70)
    # the level start panel's sailing block: a strip of the same sea, at half its size too
    art.out(RACE + 'sea_strip.jpg', sea(540, 135), quality=70)
    for p, colour in enumerate(((240, 190, 40), (190, 190, 200), (200, 130, 70), (90, 110, 140), (90, 110, 140)), 1):
        art.out(RACE + 'tag_%d.png' % p, tag(p, colour), palette=32)
    # The chest picture of a stage without one of its own (the stage chests 151, 152 and 154 are
    # drawn with the other chest icons); the sailing place chests.
    art.out('Assets/Arts/Textures/Single/AssetIcon/0.png', chest((120, 100, 80)), palette=64)
    for p, colour in enumerate(((230, 180, 50), (150, 150, 170), (170, 110, 60)), 1):
        art.out(RACE + 'chest_%d.png' % p, chest(colour), palette=64)
    # The small-activity window: tabs, rows (a rival's and the player's own), the streak steps,
    # the frog stages' backgrounds, the mining stages' join pictures.
    for k, colour in enumerate(((120, 120, 140), (250, 200, 60))):
        art.out(RACE + 'tab_%d.png' % k, tag(0, colour, 460, 96), palette=32)
        art.out(RACE + 'row_%d.png' % k, tag(0, ((235, 225, 205), (255, 225, 150))[k], 186, 240), palette=32)
        art.out(RACE + 'progress_%d.png' % k, tag(0, ((110, 130, 160), (230, 130, 40))[k], 140, 44), palette=32)
    art.out(RACE + 'head_box.png', ring((200, 150, 60), 112, 6), palette=32)
    art.out(RACE + 'finish_post.png', finish_line(12, 250), palette=8)
    art.out(RACE + 'streak_off.png', ring((150, 150, 150), 110, 10), palette=32)
    art.out(RACE + 'streak_on.png', burst((250, 170, 40), 110), palette=32)
    for stage, (name, colour) in enumerate(STAGES, 1):
        art.out('Assets/UI3.0/crystal _mission_%d.png' % stage, crystal_icon(colour, 200), palette=64)
        art.out(RACE + 'frog_bg_%d.png' % stage, banner((90, 170, 80), stage, 1000, 270), palette=96)
