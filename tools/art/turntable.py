# The spin wheels: the six- and eight-sector discs, the pointer flap, the sector backgrounds of
# the three highlighted amounts and the disc's rim.
import math

from PIL import Image, ImageDraw


def disc(sectors, size=640):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colours = [(240, 120, 90), (250, 200, 90), (120, 190, 240), (150, 220, 130), (220, 140, 220), (250, 170, 70),
               (110, 210, 200), (240, 230, 120)]
    step = 360.0 / sectors
    # Sector 0 is centred at the top; PIL's angles start at 3 o'clock and run clockwise.
    for i in range(sectors):
        start = -90 - step / 2 + i * step
        d.pieslice((8, 8, size - 8, size - 8), start, start + step, fill=colours[i % len(colours)] + (255,),
                   outline=(120, 70, 30, 255), width=4)
    d.ellipse((4, 4, size - 4, size - 4), outline=(150, 90, 30, 255), width=14)
    for i in range(sectors):
        a = math.radians(-90 - step / 2 + i * step)
        r = size / 2 - 10
        x, y = size / 2 + r * math.cos(a), size / 2 + r * math.sin(a)
        d.ellipse((x - 9, y - 9, x + 9, y + 9), fill=(255, 240, 200, 255), outline=(120, 70, 30, 255), width=2)
    d.ellipse((size / 2 - 50, size / 2 - 50, size / 2 + 50, size / 2 + 50), fill=(250, 220, 120, 255),
              outline=(150, 90, 30, 255), width=8)
    return img


def draw(art):
    t = art.TEX + 'UI/Turntable/'
    art.out(t + 'disc_6.png', disc(6), palette=64)
    art.out(t + 'disc_8.png', disc(8), palette=64)
    bob = Image.new('RGBA', (80, 120), (0, 0, 0, 0))
    d = ImageDraw.Draw(bob)
    d.polygon([(10, 10), (70, 10), (40, 115)], fill=(220, 40, 40, 255), outline=(110, 10, 10, 255))
    d.ellipse((24, 4, 56, 36), fill=(250, 220, 120, 255), outline=(110, 10, 10, 255), width=3)
    art.out(t + 'bob.png', bob, palette=16)
    for style, colour in ((1, (250, 250, 250)), (2, (150, 200, 255)), (3, (255, 240, 170))):
        img = Image.new('RGBA', (150, 150), (0, 0, 0, 0))
        ImageDraw.Draw(img).ellipse((6, 6, 144, 144), fill=colour + (200,), outline=(255, 255, 255, 255), width=6)
        art.out(t + 'sector_%d.png' % style, img, palette=32)
    # The crown exchange's cell and button backgrounds: grey when out of reach, gold when affordable.
    crown = art.TEX + 'UI/Crown/'
    art.nine_slice(crown + 'item_bg_0.png', 120, 120, 20, (170, 165, 180), (100, 95, 110), 8)
    art.nine_slice(crown + 'item_bg_1.png', 120, 120, 20, (255, 230, 160), (200, 140, 40), 8)
    art.nine_slice(crown + 'btn_bg_0.png', 120, 60, 16, (140, 140, 150), (90, 90, 100), 6)
    art.nine_slice(crown + 'btn_bg_1.png', 120, 60, 16, (120, 200, 90), (50, 120, 40), 6)
