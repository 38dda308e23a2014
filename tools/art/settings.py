# The settings page, the language panel, the name entry and the head picker: one symbol per
# button (speaker, note, phone, globe, headset bubble, shield, thumb, up arrow, sign-in), drawn on
# a round badge so every button reads at a glance.
import math

from PIL import Image, ImageDraw

S = 128


def badge(colour):
    img = Image.new('RGBA', (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = tuple(int(c * 0.5) for c in colour)
    d.ellipse((4, 4, S - 5, S - 5), fill=colour + (255,), outline=dark + (255,), width=6)
    return img, d


W = (255, 255, 255, 255)


def speaker(d):
    d.polygon([(30, 52), (48, 52), (70, 32), (70, 96), (48, 76), (30, 76)], fill=W)
    for r in (14, 26):
        d.arc((70 - r, 64 - r, 70 + r + 8, 64 + r), -50, 50, fill=W, width=6)


def note(d):
    d.ellipse((32, 74, 58, 96), fill=W)
    d.ellipse((66, 66, 92, 88), fill=W)
    d.line((55, 84, 55, 36), fill=W, width=7)
    d.line((89, 76, 89, 28), fill=W, width=7)
    d.polygon([(52, 36), (92, 26), (92, 40), (52, 50)], fill=W)


def phone(d):
    d.rounded_rectangle((46, 26, 82, 102), radius=8, outline=W, width=7)
    d.line((58, 92, 70, 92), fill=W, width=5)
    for x in (30, 98):
        d.line((x, 48, x, 80), fill=W, width=6)


def globe(d):
    d.ellipse((26, 26, 102, 102), outline=W, width=6)
    d.ellipse((48, 26, 80, 102), outline=W, width=5)
    d.line((26, 64, 102, 64), fill=W, width=5)
    d.arc((30, 20, 98, 60), 20, 160, fill=W, width=4)
    d.arc((30, 68, 98, 108), 200, 340, fill=W, width=4)


def bubble(d):
    d.rounded_rectangle((24, 30, 104, 86), radius=18, fill=W)
    d.polygon([(44, 84), (40, 104), (62, 84)], fill=W)
    for x in (46, 64, 82):
        d.ellipse((x - 6, 52, x + 6, 64), fill=(70, 120, 200, 255))


def shield(d):
    d.polygon([(64, 24), (100, 38), (94, 80), (64, 104), (34, 80), (28, 38)], fill=W)
    d.line((48, 64, 60, 78, 82, 50), fill=(60, 150, 90, 255), width=8)


def thumb(d):
    d.rounded_rectangle((28, 58, 46, 100), radius=4, fill=W)
    d.polygon([(50, 60), (66, 28), (76, 32), (72, 56), (98, 56), (100, 66), (92, 100), (50, 100)], fill=W)


def up_arrow(d):
    d.polygon([(64, 22), (100, 62), (78, 62), (78, 104), (50, 104), (50, 62), (28, 62)], fill=W)


def sign_in(d):
    d.ellipse((46, 24, 82, 60), fill=W)
    d.pieslice((30, 62, 98, 130), 180, 360, fill=W)


def gear(d):
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 46 if i % 2 == 0 else 34
        teeth.append((64 + math.cos(a) * r, 64 + math.sin(a) * r))
    d.polygon(teeth, fill=W)
    d.ellipse((48, 48, 80, 80), fill=(90, 110, 140, 255))


def pill(colour, slash=False):
    img = Image.new('RGBA', (120, 56), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = tuple(int(c * 0.55) for c in colour)
    d.rounded_rectangle((2, 2, 117, 53), radius=26, fill=colour + (255,), outline=dark + (255,), width=4)
    knob = 90 if not slash else 30
    d.ellipse((knob - 22, 6, knob + 22, 50), fill=W, outline=dark + (255,), width=3)
    return img


def draw(art):
    u = art.TEX + 'UI/Setting/'
    for name, colour, fn in (('sound', (80, 160, 230), speaker), ('music', (170, 100, 220), note),
                             ('vibrate', (240, 150, 60), phone), ('language', (60, 170, 160), globe),
                             ('contact', (70, 120, 200), bubble), ('privacy', (60, 150, 90), shield),
                             ('follow', (60, 90, 180), thumb), ('update', (80, 190, 80), up_arrow),
                             ('signin', (90, 110, 140), sign_in), ('system', (90, 110, 140), gear)):
        img, d = badge(colour)
        fn(d)
        art.out(u + name + '.png', img, palette=32)
    art.icon(u + 'restore.png', (120, 140, 170), 'REV', size=S)
    art.icon(u + 'achievement.png', (230, 170, 50), 'CUP', size=S)
    art.icon(u + 'head.png', (200, 160, 120), 'HEAD', size=S)
    art.icon(u + 'name.png', (120, 120, 200), 'NAME', size=S)
    art.icon(u + 'premium.png', (240, 180, 40), 'CROWN', size=S)
    art.out(u + 'switch_on.png', pill((80, 190, 80)), palette=16)
    art.out(u + 'switch_off.png', pill((170, 170, 170), slash=True), palette=16)
    # The league round's start picture: a cup on a blue sky.
    bg = Image.new('RGBA', (320, 320), (0, 0, 0, 0))
    d = ImageDraw.Draw(bg)
    for y in range(320):
        d.line((0, y, 319, y), fill=(70 + y // 8, 120 + y // 6, 210, 255))
    bg.alpha_composite(art.art_symbols.draw('CUP', 220, (240, 190, 60)), (50, 50))
    art.out(art.TEX + 'Single/ActivityBackgrounds/league_bg_01.png', bg, palette=64)
    # The profile's four event badges, in colour when complete and grey when not.
    for i, (label, colour) in enumerate((('SLOW', (120, 190, 240)), ('GEM', (110, 200, 120)), ('CROWN', (240, 180, 40)),
                                         ('STAR', (240, 120, 160)))):
        art.icon(art.TEX + 'UI/Profile/badge_%d.png' % (2 * i), colour, label, size=S)
        art.icon(art.TEX + 'UI/Profile/badge_%d.png' % (2 * i + 1), (150, 150, 150), label, size=S)
    # The selection ring of a grid cell (language and head picture).
    ring = Image.new('RGBA', (S, S), (0, 0, 0, 0))
    ImageDraw.Draw(ring).rounded_rectangle((3, 3, S - 4, S - 4), radius=20, outline=(80, 200, 90, 255), width=8)
    art.out(u + 'select.png', ring, palette=16)
    tick = Image.new('RGBA', (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(tick)
    d.ellipse((2, 2, 61, 61), fill=(80, 190, 80, 255), outline=(30, 100, 36, 255), width=3)
    d.line((16, 33, 28, 45, 48, 20), fill=W, width=7)
    art.out(u + 'tick.png', tick, palette=16)
