# The milestone banner's skins: a red ribbon under a golden star with the word for a milestone
# in the skin's language (the Chinese banner and the Japanese one carry stars only, as the
# shipped font has no CJK glyphs), leaving the middle free for the milestone number.
from PIL import Image, ImageDraw

SS = 2
WORDS = {'milepost_cn_cntr': '', 'Victory_en': 'MILESTONE', 'Victory_jp': '', 'Victory_ger': 'MEILENSTEIN',
         'Victory_pt': 'MARCO', 'Victory_es': 'HITO', 'Victory_fr': 'ÉTAPE', 'Victory_it': 'TRAGUARDO',
         'Victory_ru': 'ВЕХА'}


def star(d, cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=fill, outline=(150, 90, 10, 255))


def banner(art, word, chinese):
    w, h = 400 * SS, 210 * SS
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ribbon = (200, 50, 50, 255) if not chinese else (210, 40, 40, 255)
    dark = (120, 20, 20, 255)
    top = h * 0.62
    d.polygon([(0, top), (w * 0.1, top - h * 0.08), (w * 0.1, h * 0.96), (0, h * 0.9)], fill=dark)
    d.polygon([(w, top), (w * 0.9, top - h * 0.08), (w * 0.9, h * 0.96), (w, h * 0.9)], fill=dark)
    d.rectangle((w * 0.08, top - h * 0.1, w * 0.92, h * 0.94), fill=ribbon, outline=dark, width=SS * 3)
    star(d, w * 0.5, h * 0.22, h * 0.2, (250, 205, 60, 255))
    for x in (0.3, 0.7):
        star(d, w * x, h * 0.3, h * 0.09, (250, 225, 120, 255))
    cy = (top - h * 0.1 + h * 0.94) / 2
    if word:
        d.text((w / 2, cy), word, font=art.font(28 * SS), fill=(255, 245, 220, 255), anchor='mm',
               stroke_width=SS * 2, stroke_fill=dark)
    else:
        for x in (0.35, 0.5, 0.65):
            star(d, w * x, cy, h * 0.08, (255, 230, 130, 255))
    return img.resize((400, 210), Image.LANCZOS)


def draw(art):
    out = art.TEX + 'Single/Milepost/'
    for skin, word in WORDS.items():
        art.out(out + skin + '.png', banner(art, word, skin.startswith('milepost')), palette=64)
