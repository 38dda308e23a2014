# The boss-card draw: a card back and one face per boss card (the bomb, the boomerang and the
# rocket that the Boss event's levels start with), each drawn as its symbol on a coloured card.
from PIL import Image, ImageDraw

FACES = [('BOMB', (200, 70, 60)), ('BOOM', (70, 150, 210)), ('RCKT', (230, 150, 40))]


def card(w, h, colour, back=False):
    s = 4
    img = Image.new('RGBA', (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = tuple(int(c * 0.55) for c in colour) + (255,)
    d.rounded_rectangle((2 * s, 2 * s, (w - 2) * s, (h - 2) * s), radius=18 * s, fill=colour + (255,),
                        outline=dark, width=5 * s)
    if back:
        for y in range(24, h - 24, 28):
            for x in range(24, w - 24, 28):
                d.ellipse(((x - 6) * s, (y - 6) * s, (x + 6) * s, (y + 6) * s), fill=dark)
    else:
        d.rounded_rectangle((14 * s, 14 * s, (w - 14) * s, (h - 14) * s), radius=12 * s, fill=(250, 244, 230, 255))
    return img.resize((w, h), Image.LANCZOS)


def draw(art):
    icons = art.TEX + 'Single/EventIcon/'
    art.out(icons + 'card_0.png', card(180, 250, (90, 60, 140), back=True), palette=48)
    for k, (symbol, colour) in enumerate(FACES):
        face = card(180, 250, colour)
        pic = art.art_symbols.draw(symbol, 130, colour, 0)
        if pic is not None:
            face.alpha_composite(pic.convert('RGBA'), ((180 - pic.width) // 2, (250 - pic.height) // 2))
        art.out(icons + 'card_%d.png' % (k + 1), face, palette=64)
