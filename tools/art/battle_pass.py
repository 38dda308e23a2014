# The battle pass: the free and golden pass (a rolled treasure map, blue or gold), the lock of
# the premium cells, the received tick, the level badge (reached / ahead), the bonus bank's
# strongbox, the home button's progress ring and the season start and end pictures.
from PIL import Image, ImageDraw

SS = 4


def canvas(w, h=None):
    h = h or w
    img = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def done(img, w, h=None):
    return img.resize((w, h or w), Image.LANCZOS)


def treasure_map(size, paper, edge, cross=(200, 40, 40)):
    img, d = canvas(size)
    s = size * SS
    d.rounded_rectangle((s * 0.12, s * 0.18, s * 0.88, s * 0.82), radius=s * 0.06, fill=paper + (255,),
                        outline=edge + (255,), width=SS * 4)
    for x in (0.12, 0.88):
        d.ellipse((s * (x - 0.07), s * 0.14, s * (x + 0.07), s * 0.86), fill=edge + (255,))
    # a dashed trail to the cross
    pts = [(0.25, 0.68), (0.38, 0.55), (0.5, 0.62), (0.62, 0.45)]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        d.line((s * x1, s * y1, s * x2, s * y2), fill=edge + (255,), width=SS * 3)
    w = SS * 6
    d.line((s * 0.62, s * 0.3, s * 0.76, s * 0.44), fill=cross + (255,), width=w)
    d.line((s * 0.76, s * 0.3, s * 0.62, s * 0.44), fill=cross + (255,), width=w)
    return done(img, size)


def lock(size):
    img, d = canvas(size)
    s = size * SS
    d.arc((s * 0.28, s * 0.1, s * 0.72, s * 0.6), 180, 360, fill=(90, 90, 100, 255), width=SS * 8)
    d.line((s * 0.28, s * 0.35, s * 0.28, s * 0.5), fill=(90, 90, 100, 255), width=SS * 8)
    d.line((s * 0.72, s * 0.35, s * 0.72, s * 0.5), fill=(90, 90, 100, 255), width=SS * 8)
    d.rounded_rectangle((s * 0.18, s * 0.45, s * 0.82, s * 0.92), radius=s * 0.08, fill=(240, 190, 50, 255),
                        outline=(140, 100, 20, 255), width=SS * 3)
    d.ellipse((s * 0.44, s * 0.58, s * 0.56, s * 0.7), fill=(90, 60, 10, 255))
    return done(img, size)


def tick(size):
    img, d = canvas(size)
    s = size * SS
    d.ellipse((s * 0.05, s * 0.05, s * 0.95, s * 0.95), fill=(60, 180, 80, 255), outline=(20, 90, 40, 255), width=SS * 3)
    d.line([(s * 0.27, s * 0.52), (s * 0.44, s * 0.7), (s * 0.75, s * 0.32)], fill=(255, 255, 255, 255), width=SS * 9,
           joint='curve')
    return done(img, size)


def badge(size, fill, edge):
    img, d = canvas(size)
    s = size * SS
    d.regular_polygon((s / 2, s / 2, s * 0.46), 6, rotation=30, fill=fill + (255,), outline=edge + (255,))
    d.regular_polygon((s / 2, s / 2, s * 0.38), 6, rotation=30, outline=edge + (255,))
    return done(img, size)


def strongbox(size):
    img, d = canvas(size)
    s = size * SS
    d.rounded_rectangle((s * 0.1, s * 0.3, s * 0.9, s * 0.9), radius=s * 0.06, fill=(110, 110, 130, 255),
                        outline=(50, 50, 60, 255), width=SS * 4)
    d.rectangle((s * 0.1, s * 0.3, s * 0.9, s * 0.42), fill=(80, 80, 96, 255))
    d.ellipse((s * 0.38, s * 0.5, s * 0.62, s * 0.74), fill=(240, 200, 60, 255), outline=(120, 90, 20, 255), width=SS * 3)
    for x in (0.2, 0.32, 0.44):
        d.ellipse((s * x, s * 0.08, s * (x + 0.2), s * 0.28), fill=(250, 200, 50, 255), outline=(150, 110, 20, 255),
                  width=SS * 2)
    return done(img, size)


def ring(size):
    img, d = canvas(size)
    s = size * SS
    d.ellipse((s * 0.02, s * 0.02, s * 0.98, s * 0.98), fill=(255, 255, 255, 255))
    d.ellipse((s * 0.16, s * 0.16, s * 0.84, s * 0.84), fill=(0, 0, 0, 0))
    return done(img, size)


def season_picture(w, h, sky, paper, edge):
    img, d = canvas(w, h)
    d.rectangle((0, 0, w * SS, h * SS), fill=sky + (255,))
    m = treasure_map(min(w, h), paper, edge).resize((min(w, h) * SS, min(w, h) * SS))
    img.alpha_composite(m, ((w * SS - m.width) // 2, (h * SS - m.height) // 2))
    return done(img, w, h)


def draw(art):
    bp = art.TEX + 'Single/BattlePass/'
    art.out(bp + 'pass_free.png', treasure_map(160, (200, 225, 250), (60, 100, 170)), palette=64)
    art.out(bp + 'pass_gold.png', treasure_map(160, (250, 220, 120), (170, 120, 30)), palette=64)
    # Row 1's premium cell holds the golden pass itself: the reward icon of kind 200 (shown
    # without a count), the same gold map.
    icon = 'Assets/Arts/AssetContainer/Icons/200.png'
    art.out(icon, treasure_map(120, (250, 220, 120), (170, 120, 30)), palette=64)
    art.out_json('Assets/Arts/AssetContainer/Icons/200.prefab.json', {'name': 'Icon', 'layer': 5, 'components': [
        {'type': 'RectTransform', 'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'pivot': [0.5, 0.5],
         'sizeDelta': [120, 120], 'anchoredPosition': [0, 0]},
        {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': icon, 'raycastTarget': False}], 'children': []})
    art.out(bp + 'lock.png', lock(96), palette=48)
    art.out(bp + 'tick.png', tick(96), palette=48)
    art.out(bp + 'badge_reached.png', badge(128, (240, 190, 60), (150, 100, 20)), palette=48)
    art.out(bp + 'badge_ahead.png', badge(128, (130, 120, 150), (70, 60, 90)), palette=48)
    art.out(bp + 'bank.png', strongbox(200), palette=64)
    art.out(bp + 'ring.png', ring(160), palette=16)
    bg = art.TEX + 'Single/ActivityBackgrounds/'
    art.out(bg + 'pic_TreasureMap.png', season_picture(320, 320, (90, 60, 140), (250, 220, 120), (170, 120, 30)),
            palette=64)
    art.out(bg + 'pic_TreasureMap-0.png', season_picture(320, 320, (70, 70, 90), (200, 190, 170), (110, 100, 90)),
            palette=64)
