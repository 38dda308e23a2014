# The balloon climb and the 100-player race: the balloon (its home icon and window), the clouds
# of the ladder, the opened chest, the sky, the help page's three pictures; the race's marsh
# backdrop, its lily pads and rocks, the prize pile, its home icon (a frog on a pad) and the start
# panel's picture.
import math

from PIL import Image, ImageDraw

SS = 4


def balloon(w, h, colour):
    img = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * SS, h * SS
    dark = tuple(int(c * 0.6) for c in colour) + (255,)
    light = tuple(min(255, c + 90) for c in colour) + (255,)
    d.ellipse((W * 0.1, H * 0.02, W * 0.9, H * 0.7), fill=colour + (255,), outline=dark, width=SS * 3)
    d.ellipse((W * 0.25, H * 0.1, W * 0.42, H * 0.3), fill=light)
    d.polygon([(W * 0.44, H * 0.69), (W * 0.56, H * 0.69), (W * 0.5, H * 0.75)], fill=dark)
    # The string down to a small basket.
    d.line([(W * 0.5, H * 0.75), (W * 0.47, H * 0.85), (W * 0.5, H * 0.88)], fill=(90, 70, 50, 255), width=SS * 2)
    d.rectangle((W * 0.4, H * 0.88, W * 0.6, H * 0.98), fill=(170, 120, 60, 255), outline=(100, 70, 30, 255), width=SS * 2)
    return img.resize((w, h), Image.LANCZOS)


def cloud(size, colour, edge):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for (cx, cy, r) in ((0.3, 0.58, 0.22), (0.5, 0.45, 0.28), (0.72, 0.58, 0.22), (0.5, 0.66, 0.22)):
        d.ellipse((s * (cx - r) - SS * 3, s * (cy - r) - SS * 3, s * (cx + r) + SS * 3, s * (cy + r) + SS * 3), fill=edge + (255,))
    for (cx, cy, r) in ((0.3, 0.58, 0.22), (0.5, 0.45, 0.28), (0.72, 0.58, 0.22), (0.5, 0.66, 0.22)):
        d.ellipse((s * (cx - r), s * (cy - r), s * (cx + r), s * (cy + r)), fill=colour + (255,))
    return img.resize((size, size), Image.LANCZOS)


def open_chest(size):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((s * 0.1, s * 0.05, s * 0.9, s * 0.6), fill=(255, 230, 120, 110))
    d.polygon([(s * 0.12, s * 0.38), (s * 0.88, s * 0.38), (s * 0.78, s * 0.12), (s * 0.22, s * 0.12)],
              fill=(150, 95, 45, 255), outline=(90, 55, 20, 255))
    d.rectangle((s * 0.12, s * 0.45, s * 0.88, s * 0.88), fill=(170, 110, 55, 255), outline=(90, 55, 20, 255), width=SS * 3)
    d.rectangle((s * 0.12, s * 0.45, s * 0.88, s * 0.52), fill=(235, 190, 60, 255))
    for x in (0.32, 0.5, 0.68):
        d.ellipse((s * (x - 0.07), s * 0.3, s * (x + 0.07), s * 0.44), fill=(250, 200, 40, 255), outline=(170, 120, 20, 255))
    return img.resize((size, size), Image.LANCZOS)


def sky(w, h):
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(int(70 + 120 * t), int(130 + 90 * t), int(220 + 25 * t)))
    for i in range(14):
        cx, cy = (i * 173) % w, (i * 311) % h
        d.ellipse((cx - 60, cy - 18, cx + 60, cy + 18), fill=(235, 244, 252))
    return img


def arrow(size, up, colour):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size
    pts = [(0.5, 0.08), (0.92, 0.5), (0.66, 0.5), (0.66, 0.92), (0.34, 0.92), (0.34, 0.5), (0.08, 0.5)]
    if not up:
        pts = [(x, 1 - y) for x, y in pts]
    d.polygon([(x * s, y * s) for x, y in pts], fill=colour + (255,), outline=(40, 40, 40, 255))
    return img


def popped(size):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = size / 2
    for i in range(8):
        a = math.radians(i * 45 + 10)
        d.line([(c + math.cos(a) * size * 0.12, c + math.sin(a) * size * 0.12),
                (c + math.cos(a) * size * 0.42, c + math.sin(a) * size * 0.42)], fill=(230, 70, 70, 255), width=8)
    d.ellipse((c - size * 0.12, c - size * 0.12, c + size * 0.12, c + size * 0.12), fill=(200, 40, 40, 255))
    return img


def marsh(w, h):
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(int(40 + 30 * t), int(110 + 40 * t), int(90 + 20 * t)))
    for i in range(40):
        cx, cy = (i * 97) % w, (i * 263) % h
        d.ellipse((cx - 40, cy - 10, cx + 40, cy + 10), fill=(70, 150, 120))
    for i in range(30):
        x, y = (i * 151) % w, (i * 389) % h
        d.line([(x, y), (x + 4, y - 50)], fill=(60, 90, 40), width=5)
        d.ellipse((x - 2, y - 66, x + 10, y - 40), fill=(120, 80, 40))
    return img


def pad(size):
    s = size * SS
    img = Image.new('RGBA', (s, int(s * 0.6)), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((SS * 2, SS * 2, s - SS * 2, s * 0.6 - SS * 2), fill=(80, 170, 70, 255), outline=(30, 100, 30, 255), width=SS * 3)
    d.pieslice((SS * 2, SS * 2, s - SS * 2, s * 0.6 - SS * 2), 250, 290, fill=(0, 0, 0, 0))
    d.line([(s * 0.5, s * 0.3), (s * 0.2, s * 0.35)], fill=(50, 130, 50, 255), width=SS * 2)
    d.line([(s * 0.5, s * 0.3), (s * 0.8, s * 0.35)], fill=(50, 130, 50, 255), width=SS * 2)
    return img.resize((size, int(size * 0.6)), Image.LANCZOS)


def rock(size):
    s = size * SS
    img = Image.new('RGBA', (s, s // 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(s * 0.05, s * 0.48), (s * 0.2, s * 0.12), (s * 0.5, s * 0.03), (s * 0.8, s * 0.14), (s * 0.95, s * 0.48)],
              fill=(120, 115, 110, 255), outline=(70, 66, 62, 255))
    d.line([(s * 0.3, s * 0.2), (s * 0.45, s * 0.4)], fill=(80, 76, 72, 255), width=SS * 2)
    return img.resize((size, size // 2), Image.LANCZOS)


def frog(size):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((s * 0.05, s * 0.55, s * 0.95, s * 0.95), fill=(80, 170, 70, 255), outline=(30, 100, 30, 255), width=SS * 3)
    d.ellipse((s * 0.22, s * 0.28, s * 0.78, s * 0.78), fill=(120, 200, 80, 255), outline=(40, 110, 30, 255), width=SS * 3)
    for x in (0.3, 0.58):
        d.ellipse((s * x, s * 0.18, s * (x + 0.14), s * 0.34), fill=(255, 255, 255, 255), outline=(40, 110, 30, 255), width=SS * 2)
        d.ellipse((s * (x + 0.04), s * 0.22, s * (x + 0.1), s * 0.3), fill=(20, 20, 20, 255))
    d.arc((s * 0.36, s * 0.45, s * 0.64, s * 0.62), 20, 160, fill=(30, 80, 20, 255), width=SS * 2)
    # "100" on a banner under the frog.
    return img.resize((size, size), Image.LANCZOS)


def coins_pile(size):
    s = size * SS
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for (cx, cy) in ((0.3, 0.72), (0.5, 0.72), (0.7, 0.72), (0.4, 0.55), (0.6, 0.55), (0.5, 0.38)):
        d.ellipse((s * (cx - 0.16), s * (cy - 0.1), s * (cx + 0.16), s * (cy + 0.1)), fill=(250, 200, 50, 255),
                  outline=(170, 120, 20, 255), width=SS * 3)
    return img.resize((size, size), Image.LANCZOS)


def draw(art):
    bal = art.TEX + 'Single/Balloon/'
    art.out(bal + 'balloon.png', balloon(170, 220, (235, 80, 90)), palette=64)
    art.out(art.TEX + 'Single/EventIcon/balloon.png', balloon(160, 200, (235, 80, 90)), palette=64)
    art.out(bal + 'cloud.png', cloud(130, (245, 248, 252), (170, 190, 215)), palette=32)
    art.out(bal + 'cloud_passed.png', cloud(130, (255, 225, 120), (210, 160, 50)), palette=32)
    art.out(bal + 'chest_open.png', open_chest(170), palette=64)
    art.out(bal + 'sky_bg.jpg', sky(420, 1008), quality=70)  # within 1024 px; the window stretches it
    art.out(bal + 'up.png', arrow(90, True, (90, 200, 90)), palette=16)
    art.out(bal + 'down.png', arrow(90, False, (230, 90, 70)), palette=16)
    art.out(bal + 'help_win.png', balloon(200, 260, (235, 80, 90)).resize((200, 260)), palette=64)
    art.out(bal + 'help_lose.png', popped(260), palette=32)
    art.out(bal + 'help_chest.png', open_chest(260), palette=64)
    race = art.TEX + 'Single/Hundred/'
    art.out(race + 'marsh_bg.jpg', marsh(390, 1011), quality=70)  # within 1024 px; the map stretches it
    art.out(race + 'pad.png', pad(220), palette=32)
    art.out(race + 'rock.png', rock(200), palette=32)
    art.out(race + 'prize.png', coins_pile(240), palette=48)
    art.out(art.TEX + 'Single/EventIcon/hundred.png', frog(160), palette=64)
    art.out(art.TEX + 'Single/ActivityBackgrounds/bg_hundred.png', frog(320), palette=64)
