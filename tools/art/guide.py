"""The tutorial overlay's pointers: a pointing hand and a fat arrow, and the intro card's frame."""
from PIL import Image, ImageDraw

GUIDE = 'Assets/Arts/Textures/UI/Guide/'


def hand(size=160):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    skin, edge = (255, 214, 170, 255), (120, 70, 40, 255)
    s = size / 160.0

    def box(x0, y0, x1, y1, r):
        d.rounded_rectangle((x0 * s, y0 * s, x1 * s, y1 * s), radius=r * s, fill=skin, outline=edge, width=int(5 * s))
    # The pointing finger up, three folded fingers and the palm below it, the thumb at the side.
    box(62, 8, 92, 92, 15)
    box(52, 70, 136, 150, 26)
    for x in (92, 112):
        box(x, 62, x + 24, 100, 11)
    box(26, 86, 66, 120, 16)
    d.line((64 * s, 96 * s, 88 * s, 96 * s), fill=edge, width=int(4 * s))
    return img


def arrow(size=128):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    fill, edge = (255, 220, 60, 255), (160, 90, 10, 255)
    s = size / 128.0
    # Pointing down at what it shows.
    pts = [(44, 6), (84, 6), (84, 62), (114, 62), (64, 122), (14, 62), (44, 62)]
    d.polygon([(x * s, y * s) for x, y in pts], fill=fill, outline=edge)
    d.line([(x * s, y * s) for x, y in pts + [pts[0]]], fill=edge, width=int(5 * s))
    return img


def card_frame(w=300, h=290):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 4, w - 5, h - 5), radius=34, fill=(250, 240, 215, 255), outline=(150, 100, 50, 255), width=8)
    d.rounded_rectangle((22, 22, w - 23, 70), radius=18, fill=(245, 200, 90, 255))
    return img


def draw(art):
    art.out(GUIDE + 'hand.png', hand())
    art.out(GUIDE + 'arrow.png', arrow())
    art.out(GUIDE + 'card.png', card_frame())
