# The frog derby: the player's frog (orange-spotted, with a crown ribbon) and the rivals' frogs
# (plain green), the pond track per stage, its lane stripes (5, 4, 3 lanes), the finish banner,
# score frames, stage tags and cards, the settlement's winning and losing frogs, the home icon,
# the stage prize badges and the help picture.
from PIL import Image, ImageDraw

SS = 4
FROG = 'Assets/Arts/Textures/FrogRanking/'
STAGE_COLOURS = [(90, 170, 230), (240, 190, 50), (170, 90, 220)]


def frog(w, h, body, belly, spots=None, ribbon=None, sad=False):
    img = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * SS, h * SS
    dark = tuple(int(c * 0.5) for c in body) + (255,)
    # hind legs, body, head with eyes on top
    d.ellipse((W * 0.02, H * 0.62, W * 0.38, H * 0.98), fill=body + (255,), outline=dark, width=SS * 2)
    d.ellipse((W * 0.62, H * 0.62, W * 0.98, H * 0.98), fill=body + (255,), outline=dark, width=SS * 2)
    d.ellipse((W * 0.16, H * 0.36, W * 0.84, H * 0.96), fill=body + (255,), outline=dark, width=SS * 3)
    d.ellipse((W * 0.32, H * 0.56, W * 0.68, H * 0.92), fill=belly + (255,))
    for x in (0.2, 0.56):
        d.ellipse((W * x, H * 0.12, W * (x + 0.24), H * 0.42), fill=body + (255,), outline=dark, width=SS * 2)
        d.ellipse((W * (x + 0.05), H * 0.17, W * (x + 0.19), H * 0.36), fill=(255, 255, 255, 255))
        pupil = (W * (x + 0.09), H * (0.25 if not sad else 0.28), W * (x + 0.15), H * (0.33 if not sad else 0.35))
        d.ellipse(pupil, fill=(20, 20, 20, 255))
    if sad:
        d.arc((W * 0.38, H * 0.5, W * 0.62, H * 0.64), 200, 340, fill=dark, width=SS * 3)
    else:
        d.arc((W * 0.36, H * 0.4, W * 0.64, H * 0.56), 20, 160, fill=dark, width=SS * 3)
    if spots:
        for (x, y) in ((0.24, 0.6), (0.72, 0.58), (0.3, 0.8), (0.68, 0.8)):
            d.ellipse((W * (x - 0.05), H * (y - 0.04), W * (x + 0.05), H * (y + 0.04)), fill=spots + (255,))
    if ribbon:
        d.polygon([(W * 0.3, H * 0.14), (W * 0.5, H * 0.0), (W * 0.7, H * 0.14), (W * 0.5, H * 0.08)], fill=ribbon + (255,))
    return img.resize((w, h), Image.LANCZOS)


def panel(w, h, fill, edge, radius=14):
    img = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=radius * SS, fill=edge + (255,))
    d.rounded_rectangle((3 * SS, 3 * SS, (w - 3) * SS, (h - 3) * SS), radius=(radius - 2) * SS, fill=fill + (255,))
    return img.resize((w, h), Image.LANCZOS)


def pond(w, h, water, seed_shift):
    """The track's backdrop: grass edges around a pond, lily pads scattered down it."""
    img = Image.new('RGBA', (w, h), (0, 0, 0, 255))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        c = tuple(int(water[i] * (0.75 + 0.25 * t)) for i in range(3))
        d.line([(0, y), (w, y)], fill=c + (255,))
    for i in range(14):
        x = (37 * i * 7 + seed_shift * 53) % w
        y = (i * 97 + seed_shift * 31) % h
        r = 14 + (i * 5) % 12
        d.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), fill=(70, 150, 60, 255))
    d.rectangle((0, 0, w * 0.04, h), fill=(80, 140, 50, 255))
    d.rectangle((w * 0.96, 0, w, h), fill=(80, 140, 50, 255))
    return img


def lanes(n, w=540, h=740):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(n):
        x0 = w * i / n + 6
        x1 = w * (i + 1) / n - 6
        d.rounded_rectangle((x0, 20, x1, h - 8), radius=18, fill=(255, 255, 255, 40), outline=(255, 255, 255, 110), width=3)
    return img


def finish_banner(w=1008, h=40):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(0, w, 20):
        for r in range(2):
            black = ((i // 20) + r) % 2 == 0
            d.rectangle((i, r * h // 2, i + 19, (r + 1) * h // 2), fill=(20, 20, 20, 255) if black else (250, 250, 250, 255))
    return img


def badge(colour, w=96):
    img = Image.new('RGBA', (w * SS, w * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W = w * SS
    dark = tuple(int(c * 0.5) for c in colour) + (255,)
    d.polygon([(W * 0.3, W * 0.55), (W * 0.2, W * 0.98), (W * 0.4, W * 0.88), (W * 0.5, W * 0.98), (W * 0.5, W * 0.55)],
              fill=dark)
    d.polygon([(W * 0.7, W * 0.55), (W * 0.8, W * 0.98), (W * 0.6, W * 0.88), (W * 0.5, W * 0.98), (W * 0.5, W * 0.55)],
              fill=dark)
    d.ellipse((W * 0.14, W * 0.04, W * 0.86, W * 0.76), fill=colour + (255,), outline=dark, width=SS * 4)
    d.ellipse((W * 0.3, W * 0.2, W * 0.7, W * 0.6), outline=(255, 255, 255, 200), width=SS * 3)
    return img.resize((w, w), Image.LANCZOS)


def draw(art):
    own = frog(170, 150, (240, 140, 40), (255, 220, 160), spots=(180, 60, 20), ribbon=(230, 40, 60))
    art.out(FROG + 'frog_me.png', own, palette=64)
    art.out(FROG + 'frog_other.png', frog(170, 150, (90, 170, 70), (200, 235, 150)), palette=64)
    art.out(FROG + 'win_frog.png', frog(360, 320, (240, 140, 40), (255, 220, 160), spots=(180, 60, 20),
                                        ribbon=(250, 200, 40)), palette=64)
    art.out(FROG + 'lose_frog.png', frog(360, 320, (110, 150, 110), (200, 215, 180), sad=True), palette=64)
    art.out(FROG + 'icon.png', frog(150, 132, (90, 190, 70), (210, 240, 150), ribbon=(250, 200, 40)), palette=64)
    for k, colour in enumerate(((240, 150, 40), (80, 110, 80))):
        art.out(FROG + 'score_frame_%d.png' % k, panel(150, 64, colour, tuple(int(c * 0.55) for c in colour)), palette=32)
    for stage, colour in enumerate(STAGE_COLOURS, 1):
        # half the screen's size (pictures stay within 1024 px); the screen stretches it
        water = tuple(int(c * 0.6 + (40, 110, 140)[i] * 0.4) for i, c in enumerate(colour))
        art.out(FROG + 'track_bg_%d.png' % stage, pond(540, 960, water, stage), palette=96)
        art.out(FROG + 'lanes_%d.png' % stage, lanes((5, 4, 3)[stage - 1]), palette=16)
        art.out(FROG + 'stage_tag_%d.png' % stage, panel(260, 64, colour, tuple(int(c * 0.55) for c in colour)), palette=32)
        art.out(FROG + 'stage_card_%d.png' % stage, panel(240, 250, tuple(min(255, c + 60) for c in colour), colour), palette=32)
    art.out(FROG + 'finish_banner.png', finish_banner(), palette=8)
    dot = Image.new('RGBA', (50 * SS, 50 * SS), (0, 0, 0, 0))
    ImageDraw.Draw(dot).ellipse((2 * SS, 2 * SS, 48 * SS, 48 * SS), fill=(90, 170, 70, 255), outline=(30, 80, 30, 255), width=3 * SS)
    art.out(FROG + 'dot.png', dot.resize((50, 50), Image.LANCZOS), palette=16)
    for name, colour in (('rewards_green', (80, 190, 80)), ('rewards_orange', (240, 150, 40)),
                         ('rewards_purple', (170, 90, 220))):
        art.out('Assets/UI3.0/FrogRanking/%s.png' % name, badge(colour), palette=32)
    art.out('Assets/Arts/Textures/Single/ActivityBackgrounds/img_bg_Frog.png',
            frog(320, 280, (90, 170, 70), (200, 235, 150), ribbon=(250, 200, 40)), palette=64)
