# The three-step win-streak bar and its explanation: a flame per step (none lit at 0, one to three
# lit after), the bar's plate in the three difficulty colours, and the explanation popup's
# picture of three flames climbing a ribbon of won levels.
from PIL import Image, ImageDraw

SS = 4
WIN = 'Assets/Arts/Textures/Single/Winning/'
PLATES = [(120, 80, 45), (150, 60, 40), (95, 55, 120)]  # normal, hard, super hard


def flame(d, cx, cy, h, colour, s):
    pts = [(cx, cy - h), (cx + h * 0.45, cy - h * 0.2), (cx + h * 0.38, cy + h * 0.3), (cx, cy + h * 0.45),
           (cx - h * 0.38, cy + h * 0.3), (cx - h * 0.45, cy - h * 0.2)]
    d.polygon([(x * s, y * s) for x, y in pts], fill=colour + (255,), outline=(70, 25, 10, 255))
    inner = [(cx, cy - h * 0.45), (cx + h * 0.2, cy + h * 0.05), (cx, cy + h * 0.35), (cx - h * 0.2, cy + h * 0.05)]
    d.polygon([(x * s, y * s) for x, y in inner], fill=(255, 235, 140, 255))


def step_icon(art, n, size=120):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0.04 * s, 0.04 * s, 0.96 * s, 0.96 * s), fill=(80, 40, 30, 255) if n else (70, 70, 75, 255),
              outline=(40, 20, 15, 255), width=SS * 3)
    lit = [(250, 190, 60), (245, 140, 45), (225, 70, 35)]
    flame(d, 0.5, 0.52, 0.34, lit[n - 1] if n else (120, 120, 125), s)
    img = img.resize((size, size), Image.LANCZOS)
    ImageDraw.Draw(img).text((size * 0.5, size * 0.74), str(n), font=art.font(int(size * 0.3)), fill=(255, 255, 255, 255),
                             anchor='mm', stroke_width=3, stroke_fill=(50, 20, 10, 255))
    return img


def plate(colour, w=720, h=110):
    img = Image.new('RGBA', (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 2, w * 2 - 3, h * 2 - 3), radius=h // 2 * 2 - 4, fill=colour + (240,),
                        outline=tuple(max(0, c - 50) for c in colour) + (255,), width=6)
    d.rounded_rectangle((14, 10, w * 2 - 15, h - 4), radius=h // 2, fill=tuple(min(255, c + 35) for c in colour) + (120,))
    return img.resize((w, h), Image.LANCZOS)


def explanation(art, w=760, h=400):
    img = Image.new('RGBA', (w, h), (250, 225, 170, 255))
    d = ImageDraw.Draw(img)
    for i in range(8):
        x = 40 + i * 90
        d.rounded_rectangle((x, h - 120 - i * 22, x + 70, h - 60 - i * 22), radius=14,
                            fill=(110, 170, 90, 255), outline=(50, 90, 40, 255), width=3)
    for k, (cx, cy) in enumerate(((0.25, 0.55), (0.5, 0.42), (0.75, 0.3))):
        flame(d, cx * w, cy * h, 70 + 14 * k, [(250, 190, 60), (245, 140, 45), (225, 70, 35)][k], 1)
    return img


def draw(art):
    for n in range(4):
        art.out(WIN + 'win_%d.png' % n, step_icon(art, n), palette=64)
    for i, c in enumerate(PLATES):
        art.out(WIN + 'bottom_bg_%d.png' % i, plate(c), palette=64)
    art.out('Assets/Arts/Textures/Single/ActivityBackgrounds/Winning_01.png', explanation(art), palette=96)
