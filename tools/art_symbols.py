"""Symbols for the placeholder icons: each asset, prop, target, tab and buff gets a picture a player
recognises (a coin, a heart, a chest, a hammer...) instead of a word. draw(name, size, colour)
returns an RGBA image; shapes are drawn four times larger and scaled down for smooth edges."""
import math

from PIL import Image, ImageDraw

SS = 4  # supersampling


def _mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def _dark(c, t=0.55):
    return _mix(c, (0, 0, 0), t) + (255,)


def _light(c, t=0.45):
    return _mix(c, (255, 255, 255), t) + (255,)


def _o(c):
    return tuple(c[:3]) + (255,)


class Pen:
    """Draws on a unit square (0..1 both ways) of the supersampled image."""

    def __init__(self, size):
        self.n = size * SS
        self.img = Image.new('RGBA', (self.n, self.n), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, x, y):
        return (x * self.n, y * self.n)

    def box(self, x0, y0, x1, y1):
        return (x0 * self.n, y0 * self.n, x1 * self.n, y1 * self.n)

    def w(self, t):
        return max(1, int(t * self.n))

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0.04):
        self.d.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=self.w(width) if outline else 0)

    def rect(self, x0, y0, x1, y1, fill, outline=None, width=0.04, radius=0.0):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=radius * self.n, fill=fill, outline=outline,
                                 width=self.w(width) if outline else 0)

    def poly(self, pts, fill, outline=None, width=0.04):
        pts = [self.p(x, y) for x, y in pts]
        self.d.polygon(pts, fill=fill)
        if outline:
            self.d.line(pts + [pts[0]], fill=outline, width=self.w(width), joint='curve')

    def line(self, pts, fill, width=0.05):
        self.d.line([self.p(x, y) for x, y in pts], fill=fill, width=self.w(width), joint='curve')

    def arc(self, x0, y0, x1, y1, a0, a1, fill, width=0.05):
        self.d.arc(self.box(x0, y0, x1, y1), a0, a1, fill=fill, width=self.w(width))

    def pie(self, x0, y0, x1, y1, a0, a1, fill):
        self.d.pieslice(self.box(x0, y0, x1, y1), a0, a1, fill=fill)

    def done(self, size):
        return self.img.resize((size, size), Image.LANCZOS)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


# --- the symbols; c is the symbol's main colour ---
def coin(p, c, at=(0.5, 0.5), r=0.42):
    x, y = at
    p.ellipse(x - r, y - r, x + r, y + r, _o(c), _dark(c), 0.05)
    p.ellipse(x - r * 0.7, y - r * 0.7, x + r * 0.7, y + r * 0.7, _light(c, 0.2), _dark(c, 0.35), 0.025)
    p.poly(star_points(x, y, r * 0.45, r * 0.2), _dark(c, 0.3))


def coins(p, c, count):
    for i in range(count):
        coin(p, c, (0.38 + 0.24 * (i % 2), 0.62 - 0.22 * i), 0.3)


def heart(p, c):
    p.ellipse(0.08, 0.14, 0.54, 0.6, _o(c))
    p.ellipse(0.46, 0.14, 0.92, 0.6, _o(c))
    p.poly([(0.11, 0.45), (0.89, 0.45), (0.5, 0.9)], _o(c))
    p.ellipse(0.2, 0.24, 0.36, 0.4, _light(c, 0.6))


def star(p, c):
    p.poly(star_points(0.5, 0.54, 0.46, 0.2), _o(c), _dark(c), 0.04)
    p.poly(star_points(0.5, 0.54, 0.2, 0.09), _light(c, 0.4))


def cash(p, c):
    p.rect(0.08, 0.26, 0.92, 0.74, _o(c), _dark(c), 0.04, 0.06)
    p.rect(0.16, 0.34, 0.84, 0.66, None, _light(c, 0.4), 0.02, 0.04)
    p.ellipse(0.38, 0.36, 0.62, 0.64, _light(c, 0.35), _dark(c, 0.3), 0.025)


def magnifier(p, c):
    p.line([(0.6, 0.6), (0.88, 0.88)], _dark(c, 0.4), 0.12)
    p.ellipse(0.1, 0.1, 0.66, 0.66, (220, 240, 255, 200), _o(c), 0.08)
    p.arc(0.2, 0.2, 0.56, 0.56, 200, 260, (255, 255, 255, 255), 0.04)


def paint_bucket(p, c):
    p.poly([(0.2, 0.34), (0.8, 0.34), (0.72, 0.9), (0.28, 0.9)], (200, 200, 210, 255), (80, 80, 90, 255), 0.035)
    p.ellipse(0.2, 0.26, 0.8, 0.42, _o(c), (80, 80, 90, 255), 0.03)
    p.poly([(0.62, 0.34), (0.76, 0.34), (0.74, 0.6), (0.66, 0.66), (0.62, 0.56)], _o(c))
    p.arc(0.16, 0.04, 0.84, 0.6, 190, 350, (80, 80, 90, 255), 0.04)


def bomb(p, c, at=(0.46, 0.58), r=0.34):
    x, y = at
    p.line([(x + r * 0.55, y - r * 0.75), (x + r * 0.95, y - r * 1.25), (x + r * 1.3, y - r * 1.2)],
           (150, 110, 70, 255), 0.05)
    p.poly(star_points(x + r * 1.33, y - r * 1.25, r * 0.4, r * 0.16, 6), (255, 200, 40, 255))
    p.rect(x + r * 0.25, y - r * 1.0, x + r * 0.85, y - r * 0.55, (90, 90, 100, 255), None, 0, 0.02)
    p.ellipse(x - r, y - r, x + r, y + r, _o(c), _dark(c), 0.04)
    p.ellipse(x - r * 0.6, y - r * 0.6, x - r * 0.15, y - r * 0.15, _light(c, 0.5))


def color_bomb(p, c):
    bomb(p, (60, 60, 70))
    for i, col in enumerate(((240, 70, 70), (250, 200, 40), (60, 200, 90), (60, 150, 240))):
        a = math.radians(200 + i * 45)
        x, y = 0.46 + math.cos(a) * 0.18, 0.58 + math.sin(a) * 0.18
        p.ellipse(x - 0.06, y - 0.06, x + 0.06, y + 0.06, col + (255,))


def hammer(p, c):
    p.line([(0.28, 0.86), (0.62, 0.38)], (170, 120, 70, 255), 0.1)
    p.poly([(0.36, 0.22), (0.62, 0.04), (0.9, 0.42), (0.64, 0.6)], (150, 155, 170, 255), (60, 60, 70, 255), 0.035)


def crown(p, c):
    p.poly([(0.1, 0.34), (0.3, 0.56), (0.5, 0.2), (0.7, 0.56), (0.9, 0.34), (0.82, 0.8), (0.18, 0.8)], _o(c),
           _dark(c), 0.04)
    for x in (0.1, 0.5, 0.9):
        p.ellipse(x - 0.06, (0.34 if x != 0.5 else 0.2) - 0.06, x + 0.06, (0.34 if x != 0.5 else 0.2) + 0.06,
                  (240, 80, 90, 255))
    p.rect(0.18, 0.7, 0.82, 0.8, _dark(c, 0.2))


def drill(p, c):
    p.rect(0.12, 0.34, 0.5, 0.66, (230, 170, 40, 255), (90, 70, 20, 255), 0.035, 0.06)
    p.poly([(0.5, 0.3), (0.94, 0.5), (0.5, 0.7)], (170, 175, 190, 255), (60, 60, 70, 255), 0.035)
    for t in (0.6, 0.72, 0.84):
        p.line([(t - 0.02, 0.5 - (0.94 - t) * 0.45), (t + 0.04, 0.5 + (0.94 - t) * 0.45)], (90, 90, 100, 255), 0.025)
    p.rect(0.2, 0.66, 0.34, 0.9, (80, 80, 90, 255), None, 0, 0.03)


def footsteps(p, c):
    for x, y, flip in ((0.3, 0.62, 1), (0.62, 0.36, -1)):
        p.ellipse(x - 0.12, y - 0.2, x + 0.12, y + 0.14, _o(c), _dark(c), 0.03)
        for k in range(3):
            tx = x - 0.1 + k * 0.1
            p.ellipse(tx - 0.035, y - 0.32, tx + 0.035, y - 0.24, _o(c))


def no_ads(p, c):
    p.rect(0.16, 0.3, 0.84, 0.7, (240, 240, 245, 255), (80, 80, 90, 255), 0.035, 0.05)
    p.poly([(0.42, 0.38), (0.62, 0.5), (0.42, 0.62)], (80, 80, 90, 255))
    p.ellipse(0.08, 0.08, 0.92, 0.92, None, _o(c), 0.08)
    p.line([(0.22, 0.78), (0.78, 0.22)], _o(c), 0.08)


def aim(p, c):
    p.ellipse(0.14, 0.14, 0.86, 0.86, None, _o(c), 0.07)
    p.ellipse(0.4, 0.4, 0.6, 0.6, _o(c))
    for a, b, e, f in ((0.5, 0.02, 0.5, 0.3), (0.5, 0.7, 0.5, 0.98), (0.02, 0.5, 0.3, 0.5), (0.7, 0.5, 0.98, 0.5)):
        p.line([(a, b), (e, f)], _dark(c, 0.2), 0.06)


def landmine(p, c):
    p.pie(0.1, 0.34, 0.9, 1.06, 180, 360, _o(c))
    p.rect(0.06, 0.66, 0.94, 0.76, _dark(c, 0.3), None, 0, 0.03)
    p.rect(0.42, 0.26, 0.58, 0.4, (220, 60, 50, 255), None, 0, 0.03)
    for x in (0.26, 0.5, 0.74):
        p.ellipse(x - 0.035, 0.52, x + 0.035, 0.59, _dark(c, 0.5))


def three_bombs(p, c):
    for at in ((0.3, 0.66), (0.7, 0.66), (0.5, 0.4)):
        bomb(p, c, at, 0.2)


def clip(p, c):
    """The ball clip: three balls in a row in a frame."""
    p.rect(0.06, 0.3, 0.94, 0.7, _light(c, 0.5), _dark(c), 0.04, 0.12)
    for x, col in ((0.24, (240, 80, 70)), (0.5, (250, 200, 40)), (0.76, (60, 160, 240))):
        p.ellipse(x - 0.12, 0.38, x + 0.12, 0.62, col + (255,), (40, 40, 40, 255), 0.02)


def chest(p, c, open_=False):
    wood, band = _o(c), _dark(c, 0.45)
    p.rect(0.08, 0.44, 0.92, 0.88, wood, band, 0.04, 0.04)
    if open_:
        p.poly([(0.08, 0.44), (0.92, 0.44), (0.84, 0.14), (0.16, 0.14)], _dark(c, 0.25), band, 0.04)
        p.ellipse(0.2, 0.3, 0.8, 0.56, (255, 220, 80, 255))
    else:
        p.pie(0.08, 0.14, 0.92, 0.74, 180, 360, _light(c, 0.12))
        p.arc(0.08, 0.14, 0.92, 0.74, 180, 360, band, 0.04)
        p.line([(0.08, 0.44), (0.92, 0.44)], band, 0.05)
    for x in (0.26, 0.74):
        p.line([(x, 0.16 if not open_ else 0.44), (x, 0.88)], (230, 200, 90, 255), 0.05)
    p.rect(0.42, 0.4, 0.58, 0.6, (240, 210, 90, 255), (110, 80, 20, 255), 0.025, 0.02)
    p.ellipse(0.475, 0.46, 0.525, 0.52, (60, 40, 10, 255))


def chest_part(p, c, part):
    band = _dark(c, 0.45)
    if part == 'back':
        p.rect(0.08, 0.2, 0.92, 0.88, _dark(c, 0.3), band, 0.04, 0.04)
    elif part == 'front':
        p.rect(0.08, 0.44, 0.92, 0.88, _o(c), band, 0.04, 0.04)
        p.rect(0.42, 0.44, 0.58, 0.62, (240, 210, 90, 255), (110, 80, 20, 255), 0.025, 0.02)
    elif part == 'top':
        p.pie(0.08, 0.2, 0.92, 0.9, 180, 360, _light(c, 0.12))
        p.arc(0.08, 0.2, 0.92, 0.9, 180, 360, band, 0.04)
        p.line([(0.08, 0.55), (0.92, 0.55)], band, 0.05)
    else:
        chest(p, c)


def ticket(p, c):
    """A discount roll: a ticket with a percent sign drawn as shapes."""
    p.rect(0.06, 0.28, 0.94, 0.72, _o(c), _dark(c), 0.04, 0.06)
    p.ellipse(0.0, 0.42, 0.12, 0.58, (0, 0, 0, 0))
    p.ellipse(0.88, 0.42, 1.0, 0.58, (0, 0, 0, 0))
    p.line([(0.36, 0.64), (0.64, 0.36)], (255, 255, 255, 255), 0.05)
    p.ellipse(0.32, 0.34, 0.44, 0.46, None, (255, 255, 255, 255), 0.035)
    p.ellipse(0.56, 0.54, 0.68, 0.66, None, (255, 255, 255, 255), 0.035)


def chip(p, c):
    p.rect(0.2, 0.2, 0.8, 0.8, _o(c), _dark(c), 0.04, 0.06)
    p.rect(0.34, 0.34, 0.66, 0.66, _light(c, 0.4), None, 0, 0.03)
    for k in range(3):
        t = 0.32 + k * 0.18
        for a, b, e, f in ((t, 0.06, t, 0.2), (t, 0.8, t, 0.94), (0.06, t, 0.2, t), (0.8, t, 0.94, t)):
            p.line([(a, b), (e, f)], _dark(c, 0.3), 0.045)


def boomerang(p, c):
    p.poly([(0.12, 0.3), (0.3, 0.16), (0.6, 0.52), (0.88, 0.62), (0.82, 0.84), (0.44, 0.72)], _o(c), _dark(c), 0.04)


def rocket(p, c):
    p.poly([(0.5, 0.04), (0.68, 0.3), (0.68, 0.7), (0.32, 0.7), (0.32, 0.3)], (235, 235, 240, 255), (70, 70, 80, 255),
           0.035)
    p.poly([(0.5, 0.04), (0.64, 0.24), (0.36, 0.24)], _o(c))
    p.poly([(0.32, 0.5), (0.14, 0.76), (0.32, 0.7)], _o(c))
    p.poly([(0.68, 0.5), (0.86, 0.76), (0.68, 0.7)], _o(c))
    p.ellipse(0.42, 0.34, 0.58, 0.5, (90, 170, 230, 255), (70, 70, 80, 255), 0.025)
    p.poly([(0.38, 0.72), (0.62, 0.72), (0.5, 0.96)], (255, 170, 40, 255))


def rainbow_ball(p, c):
    cols = ((240, 70, 70), (250, 160, 40), (250, 220, 40), (60, 200, 90), (60, 150, 240), (160, 80, 220))
    for i, col in enumerate(cols):
        p.pie(0.08, 0.08, 0.92, 0.92, -90 + i * 60, -30 + i * 60, col + (255,))
    p.ellipse(0.08, 0.08, 0.92, 0.92, None, (40, 40, 40, 255), 0.035)
    p.ellipse(0.22, 0.2, 0.4, 0.38, (255, 255, 255, 180))


def pickaxe(p, c):
    p.line([(0.26, 0.9), (0.66, 0.3)], (170, 120, 70, 255), 0.09)
    p.arc(0.14, 0.08, 0.94, 0.7, 200, 340, (150, 155, 170, 255), 0.1)


def name_tag(p, c):
    p.rect(0.06, 0.28, 0.94, 0.72, _o(c), _dark(c), 0.04, 0.1)
    p.ellipse(0.14, 0.44, 0.24, 0.56, (255, 255, 255, 255))
    for y in (0.42, 0.58):
        p.line([(0.32, y), (0.84, y)], (255, 255, 255, 255), 0.05)


def face(p, c):
    p.ellipse(0.12, 0.12, 0.88, 0.88, _o(c), _dark(c), 0.04)
    for x in (0.36, 0.64):
        p.ellipse(x - 0.06, 0.36, x + 0.06, 0.5, (40, 30, 30, 255))
    p.arc(0.3, 0.38, 0.7, 0.72, 20, 160, (40, 30, 30, 255), 0.05)


def frog(p, c):
    p.ellipse(0.1, 0.3, 0.9, 0.9, _o(c), _dark(c), 0.04)
    for x in (0.3, 0.7):
        p.ellipse(x - 0.16, 0.12, x + 0.16, 0.44, _o(c), _dark(c), 0.04)
        p.ellipse(x - 0.09, 0.19, x + 0.09, 0.37, (255, 255, 255, 255))
        p.ellipse(x - 0.045, 0.24, x + 0.045, 0.34, (20, 20, 20, 255))
    p.arc(0.26, 0.44, 0.74, 0.76, 20, 160, _dark(c, 0.6), 0.04)
    p.ellipse(0.2, 0.62, 0.32, 0.7, _light(c, 0.3))
    p.ellipse(0.68, 0.62, 0.8, 0.7, _light(c, 0.3))


def trophy(p, c):
    p.arc(0.06, 0.16, 0.4, 0.5, 90, 270, _dark(c, 0.2), 0.05)
    p.arc(0.6, 0.16, 0.94, 0.5, 270, 90, _dark(c, 0.2), 0.05)
    p.pie(0.2, -0.1, 0.8, 0.62, 0, 180, _o(c))
    p.rect(0.2, 0.1, 0.8, 0.26, _o(c), None, 0, 0.0)
    p.rect(0.44, 0.6, 0.56, 0.76, _dark(c, 0.2))
    p.rect(0.28, 0.76, 0.72, 0.9, _dark(c, 0.35), None, 0, 0.02)
    p.poly(star_points(0.5, 0.3, 0.12, 0.05), _light(c, 0.5))


def podium(p, c):
    p.rect(0.36, 0.3, 0.64, 0.88, _o(c), _dark(c), 0.035)
    p.rect(0.08, 0.5, 0.36, 0.88, _light(c, 0.25), _dark(c), 0.035)
    p.rect(0.64, 0.6, 0.92, 0.88, _light(c, 0.4), _dark(c), 0.035)
    p.poly(star_points(0.5, 0.16, 0.13, 0.05), (255, 220, 60, 255))


def house(p, c):
    p.poly([(0.5, 0.08), (0.92, 0.46), (0.08, 0.46)], _dark(c, 0.25), _dark(c), 0.035)
    p.rect(0.18, 0.44, 0.82, 0.9, _light(c, 0.2), _dark(c), 0.035)
    p.rect(0.42, 0.6, 0.58, 0.9, _dark(c, 0.4))


def shop_bag(p, c):
    p.arc(0.3, 0.08, 0.7, 0.5, 180, 360, _dark(c), 0.06)
    p.poly([(0.14, 0.3), (0.86, 0.3), (0.92, 0.9), (0.08, 0.9)], _o(c), _dark(c), 0.035)
    coin(p, (250, 200, 50), (0.5, 0.6), 0.16)


def vip(p, c):
    p.poly([(0.5, 0.06), (0.9, 0.34), (0.5, 0.94), (0.1, 0.34)], _o(c), _dark(c), 0.04)
    p.poly([(0.1, 0.34), (0.9, 0.34), (0.5, 0.94)], _light(c, 0.25))
    p.line([(0.3, 0.2), (0.5, 0.34), (0.7, 0.2)], _dark(c, 0.3), 0.025)


def reverse(p, c):
    p.arc(0.12, 0.12, 0.88, 0.88, 200, 340, _o(c), 0.09)
    p.poly([(0.74, 0.2), (0.94, 0.34), (0.72, 0.44)], _o(c))
    p.arc(0.12, 0.12, 0.88, 0.88, 20, 160, _o(c), 0.09)
    p.poly([(0.26, 0.8), (0.06, 0.66), (0.28, 0.56)], _o(c))


def snowflake(p, c):
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = math.cos(a) * 0.4, math.sin(a) * 0.4
        p.line([(0.5 - dx, 0.5 - dy), (0.5 + dx, 0.5 + dy)], _o(c), 0.07)
        for s in (1, -1):
            ex, ey = 0.5 + s * dx * 0.7, 0.5 + s * dy * 0.7
            for b in (-35, 35):
                bb = math.radians(90 + k * 60 + b + (0 if s > 0 else 180))
                p.line([(ex, ey), (ex + math.cos(bb) * 0.14, ey + math.sin(bb) * 0.14)], _o(c), 0.05)


def mute(p, c):
    p.poly([(0.1, 0.38), (0.28, 0.38), (0.5, 0.18), (0.5, 0.82), (0.28, 0.62), (0.1, 0.62)], _o(c), _dark(c), 0.03)
    p.line([(0.6, 0.36), (0.88, 0.64)], (220, 60, 50, 255), 0.07)
    p.line([(0.6, 0.64), (0.88, 0.36)], (220, 60, 50, 255), 0.07)


def apple(p, c):
    p.ellipse(0.12, 0.24, 0.56, 0.88, _o(c), _dark(c), 0.035)
    p.ellipse(0.44, 0.24, 0.88, 0.88, _o(c), _dark(c), 0.035)
    p.line([(0.5, 0.28), (0.56, 0.08)], (110, 80, 40, 255), 0.05)
    p.ellipse(0.56, 0.06, 0.8, 0.2, (80, 170, 60, 255))


def gem(p, c):
    p.poly([(0.22, 0.2), (0.78, 0.2), (0.94, 0.4), (0.5, 0.9), (0.06, 0.4)], _o(c), _dark(c), 0.035)
    p.poly([(0.06, 0.4), (0.94, 0.4), (0.5, 0.9)], _dark(c, 0.15))
    p.poly([(0.3, 0.2), (0.5, 0.4), (0.7, 0.2)], _light(c, 0.4))


def egg(p, c):
    p.ellipse(0.2, 0.08, 0.8, 0.92, _o(c), _dark(c, 0.35), 0.035)
    for x, y in ((0.4, 0.4), (0.6, 0.6), (0.44, 0.72)):
        p.ellipse(x - 0.05, y - 0.05, x + 0.05, y + 0.05, _dark(c, 0.25))


def target_rings(p, c):
    for r, col in ((0.44, _o(c)), (0.32, (255, 255, 255, 255)), (0.2, _o(c)), (0.08, (255, 255, 255, 255))):
        p.ellipse(0.5 - r, 0.5 - r, 0.5 + r, 0.5 + r, col)


def clock(p, c):
    p.ellipse(0.1, 0.1, 0.9, 0.9, (250, 250, 250, 255), _o(c), 0.08)
    p.line([(0.5, 0.5), (0.5, 0.24)], (40, 40, 40, 255), 0.06)
    p.line([(0.5, 0.5), (0.7, 0.6)], (40, 40, 40, 255), 0.05)


def skull(p, c):
    p.ellipse(0.14, 0.08, 0.86, 0.74, _o(c), _dark(c), 0.035)
    p.rect(0.3, 0.6, 0.7, 0.88, _o(c), _dark(c), 0.035, 0.04)
    for x in (0.34, 0.66):
        p.ellipse(x - 0.11, 0.32, x + 0.11, 0.54, (30, 20, 20, 255))
    p.poly([(0.5, 0.56), (0.44, 0.66), (0.56, 0.66)], (30, 20, 20, 255))


def gift(p, c):
    p.rect(0.12, 0.36, 0.88, 0.9, _o(c), _dark(c), 0.035, 0.03)
    p.rect(0.06, 0.26, 0.94, 0.4, _light(c, 0.15), _dark(c), 0.035, 0.03)
    p.rect(0.44, 0.26, 0.56, 0.9, (250, 220, 70, 255))
    p.ellipse(0.26, 0.08, 0.5, 0.28, None, (250, 220, 70, 255), 0.05)
    p.ellipse(0.5, 0.08, 0.74, 0.28, None, (250, 220, 70, 255), 0.05)


def padlock(p, c):
    p.arc(0.26, 0.08, 0.74, 0.62, 180, 360, (200, 200, 210, 255), 0.09)
    p.line([(0.3, 0.34), (0.3, 0.46)], (200, 200, 210, 255), 0.09)
    p.line([(0.7, 0.34), (0.7, 0.46)], (200, 200, 210, 255), 0.09)
    p.rect(0.16, 0.44, 0.84, 0.92, _o(c), _dark(c), 0.04, 0.08)
    p.ellipse(0.44, 0.56, 0.56, 0.68, (50, 40, 20, 255))
    p.rect(0.47, 0.64, 0.53, 0.8, (50, 40, 20, 255))


def key(p, c):
    """A level key: a ring bow, a shaft and two teeth."""
    p.ellipse(0.1, 0.1, 0.5, 0.5, _o(c), _dark(c), 0.04)
    p.ellipse(0.22, 0.22, 0.38, 0.38, (0, 0, 0, 0), _dark(c), 0.035)
    p.line([(0.42, 0.42), (0.86, 0.86)], _o(c), 0.11)
    p.line([(0.66, 0.66), (0.54, 0.78)], _o(c), 0.09)
    p.line([(0.78, 0.78), (0.68, 0.88)], _o(c), 0.09)


def tick(p, c):
    """A target met: a white tick on a green disc."""
    p.ellipse(0.04, 0.04, 0.96, 0.96, _o(c), _dark(c), 0.05)
    p.line([(0.27, 0.52), (0.44, 0.7), (0.74, 0.32)], (255, 255, 255, 255), 0.12)


def cross(p, c):
    """A target missed: a white cross on a red disc."""
    p.ellipse(0.04, 0.04, 0.96, 0.96, _o(c), _dark(c), 0.05)
    p.line([(0.31, 0.31), (0.69, 0.69)], (255, 255, 255, 255), 0.12)
    p.line([(0.69, 0.31), (0.31, 0.69)], (255, 255, 255, 255), 0.12)


def bird(p, c):
    # a small round bird seen from the side, facing right: tail, body, wing, head, eye and beak
    dark = _dark(c)
    p.poly([(0.08, 0.44), (0.3, 0.52), (0.3, 0.66), (0.06, 0.62)], _dark(c, 0.25), dark, 0.03)
    p.ellipse(0.18, 0.34, 0.76, 0.86, _o(c), dark, 0.04)
    p.ellipse(0.34, 0.6, 0.62, 0.8, _light(c, 0.45))
    p.ellipse(0.5, 0.14, 0.86, 0.5, _o(c), dark, 0.04)
    p.pie(0.22, 0.4, 0.6, 0.74, 180, 360, _dark(c, 0.2))
    p.ellipse(0.66, 0.24, 0.76, 0.34, (255, 255, 255, 255))
    p.ellipse(0.69, 0.26, 0.75, 0.33, (25, 20, 20, 255))
    p.poly([(0.83, 0.3), (0.97, 0.36), (0.83, 0.42)], (245, 140, 40, 255), (150, 70, 20, 255), 0.025)
    for x in (0.4, 0.54):
        p.line([(x, 0.84), (x, 0.94)], (150, 70, 20, 255), 0.035)


def pyramid(p, c):
    """A sandstone pyramid on a dune under the sun: the desert event's streak."""
    p.ellipse(0.62, 0.08, 0.9, 0.36, (250, 210, 80, 255), (200, 140, 40, 255), 0.03)
    p.poly([(0.5, 0.16), (0.92, 0.8), (0.08, 0.8)], _light(c, 0.15), _dark(c), 0.04)
    p.poly([(0.5, 0.16), (0.92, 0.8), (0.56, 0.8)], _dark(c, 0.25))
    for y in (0.42, 0.6):  # courses of stone
        w = (y - 0.16) / 0.64 * 0.42
        p.line([(0.5 - w, y), (0.5 + w, y)], _dark(c, 0.4), 0.02)
    p.poly([(0.0, 0.8), (0.3, 0.72), (0.7, 0.76), (1.0, 0.7), (1.0, 0.94), (0.0, 0.94)], _light(c, 0.35), _dark(c, 0.3), 0.03)


SYMBOLS = {
    'LOCK': padlock,
    'LIFE': heart, 'COIN': coin, 'CASH': cash, 'MAG': magnifier, 'STAR': star, 'PAINT': paint_bucket,
    'CBOMB': color_bomb, 'HAMR': hammer, 'CROWN': crown, 'DRILL': drill, 'STEP': footsteps, 'NOAD': no_ads,
    'AIM': aim, 'MINE': landmine, '3BMB': three_bombs, 'CLIP': clip, 'G-OFF': ticket, 'P-OFF': ticket,
    'CHIP': chip, 'BOOM': boomerang, 'GBMB': bomb, 'BOMB': bomb, 'RCKT': rocket, 'RNBW': rainbow_ball,
    'CLR': rainbow_ball, 'MINER': pickaxe, 'NAME': name_tag, 'HEAD': face, 'FROG': frog, 'VIP': vip, 'CUP': trophy,
    'CHEST': chest, 'RANK': podium, 'HOME': house, 'SHOP': shop_bag, 'REV': reverse, 'SLOW': snowflake,
    'MUTE': mute, 'FOOD': apple, 'GEM': gem, 'EGG': egg, 'ALL': target_rings, 'LIVE': clock, 'BOSS': skull,
    'GIFT': gift, 'KEY': key, 'TICK': tick, 'CROSS': cross, 'BIRD': bird, 'SAND': pyramid,
}
for _i in range(1, 6):
    SYMBOLS['CH%d' % _i] = chest
SYMBOLS['BK'] = lambda p, c: chest_part(p, c, 'back')
SYMBOLS['BOX'] = SYMBOLS['CH'] = lambda p, c: chest_part(p, c, 'closed')
SYMBOLS['FR'] = lambda p, c: chest_part(p, c, 'front')
SYMBOLS['TOP'] = lambda p, c: chest_part(p, c, 'top')


def symbol_for(label):
    """The symbol of an icon label ("COIN", a variant "COIN2", "BOSS3"), or None."""
    if label in SYMBOLS:
        return SYMBOLS[label]
    base = label.rstrip('0123456789')
    return SYMBOLS.get(base)


def draw(label, size, colour, variant=0):
    fn = symbol_for(label)
    if fn is None:
        return None
    p = Pen(size)
    if fn is coin and variant:
        coins(p, colour, variant + 1)
    else:
        fn(p, colour)
    if variant and fn is heart:  # more lives: a small plus badge
        p.ellipse(0.62, 0.62, 0.98, 0.98, (60, 190, 80, 255), (20, 90, 30, 255), 0.03)
        p.line([(0.8, 0.68), (0.8, 0.92)], (255, 255, 255, 255), 0.05)
        p.line([(0.68, 0.8), (0.92, 0.8)], (255, 255, 255, 255), 0.05)
    return p.done(size)


# --- marks for the chain's special balls: drawn dark on a white ball the game tints ---
def mole(p, c):
    p.ellipse(0.14, 0.2, 0.86, 0.92, _o(c), _dark(c), 0.04)
    for x in (0.36, 0.64):
        p.ellipse(x - 0.06, 0.38, x + 0.06, 0.5, (20, 20, 20, 255))
    p.ellipse(0.4, 0.5, 0.6, 0.64, (240, 130, 140, 255))
    p.rect(0.44, 0.64, 0.56, 0.76, (255, 255, 255, 255))


def shovel(p, c):
    p.line([(0.3, 0.1), (0.56, 0.56)], (150, 110, 60, 255), 0.08)
    p.poly([(0.48, 0.52), (0.72, 0.4), (0.9, 0.76), (0.72, 0.92)], (160, 165, 180, 255), (60, 60, 70, 255), 0.035)


def lightning(p, c):
    p.poly([(0.58, 0.04), (0.2, 0.56), (0.46, 0.56), (0.36, 0.96), (0.8, 0.4), (0.54, 0.4)], _o(c), _dark(c), 0.035)


def hexagons(p, c):
    for cx, cy in ((0.5, 0.3), (0.3, 0.62), (0.7, 0.62)):
        p.poly([(cx + math.cos(math.radians(a)) * 0.18, cy + math.sin(math.radians(a)) * 0.18)
                for a in range(0, 360, 60)], _o(c), _dark(c), 0.03)


def gravestone(p, c):
    p.pie(0.2, 0.08, 0.8, 0.6, 180, 360, _o(c))
    p.rect(0.2, 0.33, 0.8, 0.86, _o(c))
    p.rect(0.12, 0.82, 0.88, 0.92, _dark(c, 0.3))
    p.line([(0.5, 0.32), (0.5, 0.68)], _dark(c), 0.06)
    p.line([(0.36, 0.44), (0.64, 0.44)], _dark(c), 0.06)


def flame(p, c):
    p.poly([(0.5, 0.04), (0.78, 0.44), (0.82, 0.7), (0.5, 0.94), (0.18, 0.7), (0.26, 0.42), (0.38, 0.56)],
           (240, 110, 40, 255), (120, 40, 20, 255), 0.03)
    p.poly([(0.5, 0.4), (0.66, 0.66), (0.5, 0.86), (0.34, 0.66)], (255, 220, 80, 255))


def rock_cracks(p, c):
    # A lumpy rock with dark cracks: the stone ball nothing but the hole gets rid of.
    p.poly([(0.18, 0.3), (0.4, 0.12), (0.72, 0.16), (0.9, 0.42), (0.82, 0.78), (0.5, 0.9), (0.16, 0.74),
            (0.1, 0.5)], (125, 115, 105, 255), (55, 50, 45, 255), 0.035)
    p.line([(0.4, 0.14), (0.46, 0.42), (0.3, 0.6)], (55, 50, 45, 255), 0.04)
    p.line([(0.46, 0.42), (0.74, 0.56), (0.8, 0.76)], (55, 50, 45, 255), 0.04)
    p.ellipse(0.56, 0.22, 0.7, 0.34, (185, 178, 170, 255))


def lava_drops(p, c):
    # A dark crust split by glowing molten seams, a drip below: unlike the flame spirit's flame.
    p.ellipse(0.12, 0.1, 0.88, 0.8, (70, 30, 25, 255), (30, 10, 10, 255), 0.03)
    for seam in ([(0.2, 0.4), (0.38, 0.3), (0.5, 0.46), (0.66, 0.34), (0.82, 0.44)],
                 [(0.3, 0.64), (0.46, 0.56), (0.6, 0.66), (0.74, 0.58)]):
        p.line(seam, (255, 140, 30, 255), 0.06)
    p.poly([(0.44, 0.76), (0.56, 0.76), (0.5, 0.96)], (255, 120, 30, 255))


def lava_double(p, c):
    # Two crusts of lava, one on the other: the lava that takes two hits, the first of which
    # leaves the single lava.
    for x0, y0 in ((0.04, 0.3), (0.36, 0.04)):
        p.ellipse(x0, y0, x0 + 0.6, y0 + 0.6, (70, 30, 25, 255), (30, 10, 10, 255), 0.03)
        p.line([(x0 + 0.08, y0 + 0.3), (x0 + 0.22, y0 + 0.2), (x0 + 0.32, y0 + 0.34), (x0 + 0.52, y0 + 0.26)],
               (255, 140, 30, 255), 0.05)
    p.poly([(0.28, 0.88), (0.4, 0.88), (0.34, 0.99)], (255, 120, 30, 255))


def leaf(p, c):
    p.poly([(0.14, 0.86), (0.2, 0.4), (0.5, 0.14), (0.88, 0.1), (0.8, 0.5), (0.5, 0.8)], (80, 170, 70, 255),
           (30, 80, 30, 255), 0.035)
    p.line([(0.16, 0.84), (0.7, 0.3)], (30, 80, 30, 255), 0.035)


def shuriken(p, c):
    p.poly(star_points(0.5, 0.5, 0.46, 0.14, 4, -45), _o(c), _dark(c), 0.035)
    p.ellipse(0.42, 0.42, 0.58, 0.58, (255, 255, 255, 255))


def swirl(p, c):
    for r in (0.42, 0.3, 0.18):
        p.arc(0.5 - r, 0.5 - r, 0.5 + r, 0.5 + r, 0, 270, _o(c), 0.06)


def wings(p, c):
    p.ellipse(0.06, 0.2, 0.5, 0.6, _light(c, 0.3), _dark(c), 0.03)
    p.ellipse(0.5, 0.2, 0.94, 0.6, _light(c, 0.3), _dark(c), 0.03)
    p.ellipse(0.38, 0.3, 0.62, 0.86, _o(c), _dark(c), 0.03)


def question_box(p, c):
    gift(p, c)


def ring(p, c):
    p.ellipse(0.16, 0.16, 0.84, 0.84, None, _o(c), 0.12)


def bars(p, c):
    for x in (0.26, 0.5, 0.74):
        p.rect(x - 0.07, 0.16, x + 0.07, 0.84, _o(c), None, 0, 0.03)


def cross(p, c):
    p.rect(0.4, 0.12, 0.6, 0.88, _o(c), None, 0, 0.03)
    p.rect(0.12, 0.4, 0.88, 0.6, _o(c), None, 0, 0.03)


def diamond_shape(p, c):
    p.poly([(0.5, 0.08), (0.9, 0.5), (0.5, 0.92), (0.1, 0.5)], _o(c), _dark(c), 0.03)


def triangle(p, c):
    p.poly([(0.5, 0.1), (0.9, 0.84), (0.1, 0.84)], _o(c), _dark(c), 0.03)


def crescent(p, c):
    p.ellipse(0.12, 0.12, 0.88, 0.88, _o(c))
    p.ellipse(0.34, 0.04, 1.0, 0.76, (0, 0, 0, 0))


def dots(p, c):
    for x, y in ((0.3, 0.3), (0.7, 0.3), (0.5, 0.5), (0.3, 0.7), (0.7, 0.7)):
        p.ellipse(x - 0.1, y - 0.1, x + 0.1, y + 0.1, _o(c))


def wool(p, c):
    p.ellipse(0.1, 0.1, 0.9, 0.9, None, _o(c), 0.05)
    for k in range(4):
        p.arc(0.1 - 0.2 * k, 0.1 + 0.1 * k, 0.9 + 0.2 * k, 1.1 + 0.1 * k, 200, 320, _o(c), 0.04)


def barrel(p, c):
    p.rect(0.2, 0.1, 0.8, 0.9, (170, 110, 60, 255), (80, 50, 20, 255), 0.035, 0.18)
    for y in (0.3, 0.7):
        p.line([(0.2, y), (0.8, y)], (90, 90, 100, 255), 0.06)


def barrel_pair(p, c):
    # Two barrels side by side: the barrel that takes two hits, the first of which leaves one.
    for x0 in (0.04, 0.52):
        p.rect(x0, 0.14, x0 + 0.44, 0.86, (170, 110, 60, 255), (80, 50, 20, 255), 0.03, 0.14)
        for y in (0.34, 0.66):
            p.line([(x0, y), (x0 + 0.44, y)], (90, 90, 100, 255), 0.05)


def bottle(p, c):
    p.rect(0.4, 0.06, 0.6, 0.34, _o(c), _dark(c), 0.03, 0.03)
    p.rect(0.24, 0.3, 0.76, 0.92, _o(c), _dark(c), 0.03, 0.14)
    p.rect(0.3, 0.5, 0.7, 0.7, _light(c, 0.5))


def fish(p, c):
    p.ellipse(0.1, 0.26, 0.7, 0.74, _o(c), _dark(c), 0.03)
    p.poly([(0.64, 0.5), (0.92, 0.26), (0.92, 0.74)], _o(c), _dark(c), 0.03)
    p.ellipse(0.22, 0.4, 0.32, 0.5, (255, 255, 255, 255))


def magnet(p, c):
    p.arc(0.14, 0.1, 0.86, 0.82, 180, 360, _o(c), 0.16)
    p.rect(0.14, 0.44, 0.3, 0.9, _o(c))
    p.rect(0.7, 0.44, 0.86, 0.9, _o(c))
    p.rect(0.14, 0.76, 0.3, 0.9, (240, 240, 240, 255))
    p.rect(0.7, 0.76, 0.86, 0.9, (240, 240, 240, 255))


def shell(p, c):
    p.pie(0.08, 0.14, 0.92, 0.98, 180, 360, _o(c))
    for a in range(200, 350, 30):
        x, y = 0.5 + math.cos(math.radians(a)) * 0.4, 0.56 + math.sin(math.radians(a)) * 0.4
        p.line([(0.5, 0.56), (x, y)], _dark(c, 0.3), 0.03)
    p.rect(0.08, 0.56, 0.92, 0.66, _dark(c, 0.2))


def cloud(p, c):
    for box in ((0.08, 0.4, 0.46, 0.78), (0.3, 0.22, 0.72, 0.64), (0.54, 0.38, 0.92, 0.76)):
        p.ellipse(*box, fill=_o(c))
    p.rect(0.2, 0.56, 0.8, 0.78, _o(c))


def tentacles(p, c):
    p.ellipse(0.2, 0.08, 0.8, 0.6, _o(c), _dark(c), 0.03)
    for x in (0.26, 0.42, 0.58, 0.74):
        p.line([(x, 0.5), (x - 0.06, 0.74), (x + 0.02, 0.92)], _o(c), 0.07)


def cookie(p, c):
    p.ellipse(0.1, 0.1, 0.9, 0.9, (70, 50, 40, 255), (30, 20, 15, 255), 0.03)
    p.ellipse(0.26, 0.26, 0.74, 0.74, None, (240, 240, 235, 255), 0.05)


def owl_eyes(p, c):
    for x in (0.3, 0.7):
        p.ellipse(x - 0.2, 0.3, x + 0.2, 0.7, (255, 255, 255, 255), _dark(c), 0.04)
        p.ellipse(x - 0.08, 0.42, x + 0.08, 0.58, (20, 20, 20, 255))
    p.poly([(0.44, 0.66), (0.56, 0.66), (0.5, 0.8)], (240, 170, 40, 255))


def shield(p, c):
    p.poly([(0.5, 0.06), (0.88, 0.2), (0.82, 0.6), (0.5, 0.94), (0.18, 0.6), (0.12, 0.2)], _o(c), _dark(c), 0.04)
    p.line([(0.5, 0.16), (0.5, 0.84)], _light(c, 0.5), 0.05)


def hat(p, c):
    p.rect(0.3, 0.14, 0.7, 0.72, _o(c), _dark(c), 0.03, 0.03)
    p.rect(0.3, 0.56, 0.7, 0.66, (220, 60, 60, 255))
    p.rect(0.1, 0.72, 0.9, 0.84, _o(c), _dark(c), 0.03, 0.04)


def tree(p, c):
    p.poly([(0.5, 0.06), (0.84, 0.72), (0.16, 0.72)], (60, 160, 70, 255), (20, 80, 30, 255), 0.03)
    p.rect(0.42, 0.72, 0.58, 0.92, (130, 80, 40, 255))
    p.poly(star_points(0.5, 0.1, 0.1, 0.04), (255, 220, 60, 255))


def teeth(p, c):
    p.ellipse(0.08, 0.2, 0.92, 0.8, (150, 30, 40, 255), _dark(c), 0.03)
    for k in range(4):
        x = 0.2 + k * 0.2
        p.poly([(x, 0.3), (x + 0.2, 0.3), (x + 0.1, 0.48)], (255, 255, 255, 255))
        p.poly([(x, 0.7), (x + 0.2, 0.7), (x + 0.1, 0.52)], (255, 255, 255, 255))


def eye(p, c):
    p.ellipse(0.06, 0.26, 0.94, 0.74, (255, 240, 180, 255), _dark(c), 0.04)
    p.ellipse(0.4, 0.26, 0.6, 0.74, (30, 20, 20, 255))


def gear(p, c):
    for a in range(0, 360, 45):
        x, y = 0.5 + math.cos(math.radians(a)) * 0.36, 0.5 + math.sin(math.radians(a)) * 0.36
        p.ellipse(x - 0.1, y - 0.1, x + 0.1, y + 0.1, _o(c))
    p.ellipse(0.18, 0.18, 0.82, 0.82, _o(c))
    p.ellipse(0.38, 0.38, 0.62, 0.62, (255, 255, 255, 255))


def gingerman(p, c):
    col = (190, 120, 60, 255)
    p.ellipse(0.34, 0.06, 0.66, 0.36, col)
    p.rect(0.34, 0.3, 0.66, 0.7, col, None, 0, 0.08)
    p.line([(0.36, 0.4), (0.14, 0.54)], col, 0.12)
    p.line([(0.64, 0.4), (0.86, 0.54)], col, 0.12)
    p.line([(0.42, 0.66), (0.3, 0.92)], col, 0.13)
    p.line([(0.58, 0.66), (0.7, 0.92)], col, 0.13)
    for y in (0.44, 0.56):
        p.ellipse(0.47, y - 0.03, 0.53, y + 0.03, (255, 255, 255, 255))


def bulb(p, c):
    p.ellipse(0.2, 0.06, 0.8, 0.66, (255, 230, 90, 255), (120, 100, 20, 255), 0.035)
    p.rect(0.36, 0.6, 0.64, 0.86, (150, 150, 160, 255), (60, 60, 70, 255), 0.03, 0.03)


def arrow_heart(p, c):
    heart(p, (230, 70, 110))
    p.line([(0.06, 0.9), (0.94, 0.1)], (120, 80, 40, 255), 0.05)
    p.poly([(0.94, 0.1), (0.76, 0.14), (0.86, 0.24)], (120, 80, 40, 255))


def spikes(p, c):
    p.poly(star_points(0.5, 0.5, 0.46, 0.26, 8), _o(c), _dark(c), 0.03)


def jelly(p, c):
    p.pie(0.1, 0.16, 0.9, 1.2, 180, 360, _o(c))
    p.rect(0.1, 0.66, 0.9, 0.8, _o(c))
    p.ellipse(0.26, 0.3, 0.4, 0.44, _light(c, 0.6))


def clown(p, c):
    face(p, (250, 240, 230))
    p.ellipse(0.42, 0.5, 0.58, 0.66, (230, 50, 50, 255))
    p.poly([(0.3, 0.16), (0.5, -0.1), (0.7, 0.16)], (160, 60, 200, 255))


def peek(p, c):
    p.rect(0.06, 0.4, 0.94, 0.6, _o(c), None, 0, 0.1)
    for x in (0.34, 0.66):
        p.ellipse(x - 0.1, 0.2, x + 0.1, 0.42, (255, 255, 255, 255), (20, 20, 20, 255), 0.03)
        p.ellipse(x - 0.04, 0.28, x + 0.04, 0.38, (20, 20, 20, 255))


def cannon(p, c):
    p.rect(0.12, 0.4, 0.78, 0.64, _o(c), _dark(c), 0.03, 0.06)
    p.ellipse(0.7, 0.34, 0.92, 0.7, _dark(c, 0.3))
    p.ellipse(0.2, 0.56, 0.44, 0.8, (130, 80, 40, 255))


def bag(p, c):
    shop_bag(p, c)


def swap(p, c):
    rainbow_ball(p, c)
    reverse(p, (255, 255, 255))


def sandstone(p, c):
    # A rounded lump of sandstone in sandy bands, pitted by the wind: not the grey rock.
    p.poly([(0.14, 0.4), (0.3, 0.16), (0.62, 0.12), (0.86, 0.3), (0.9, 0.62), (0.7, 0.86), (0.34, 0.88),
            (0.12, 0.68)], (214, 170, 100, 255), (120, 80, 35, 255), 0.035)
    for band in ([(0.16, 0.44), (0.4, 0.38), (0.62, 0.44), (0.88, 0.4)],
                 [(0.14, 0.64), (0.38, 0.6), (0.64, 0.66), (0.9, 0.6)]):
        p.line(band, (176, 125, 60, 255), 0.05)
    for x, y in ((0.36, 0.26), (0.7, 0.54), (0.48, 0.76)):
        p.ellipse(x - 0.035, y - 0.035, x + 0.035, y + 0.035, (140, 95, 45, 255))


def thick_ring(p, c):
    # A thick bronze ring with a bright inner rim: the circle.
    p.ellipse(0.1, 0.1, 0.9, 0.9, None, (120, 70, 30, 255), 0.2)
    p.ellipse(0.13, 0.13, 0.87, 0.87, None, (215, 140, 60, 255), 0.14)
    p.arc(0.16, 0.16, 0.84, 0.84, 200, 290, (255, 220, 150, 255), 0.05)


def gold_crown(p, c):
    crown(p, (240, 195, 50))


def drift_bottle(p, c):
    # A corked green glass bottle lying on its side with a rolled note inside: the sea's
    # message, unlike the upright bottle.
    p.rect(0.08, 0.3, 0.74, 0.74, (90, 170, 110, 220), (30, 80, 45, 255), 0.035, 0.16)
    p.rect(0.7, 0.42, 0.88, 0.62, (90, 170, 110, 220), (30, 80, 45, 255), 0.03, 0.03)
    p.rect(0.86, 0.4, 0.97, 0.64, (170, 115, 60, 255), (90, 55, 25, 255), 0.025, 0.03)
    p.rect(0.2, 0.42, 0.6, 0.62, (250, 240, 210, 255), (150, 120, 80, 255), 0.02, 0.06)
    p.line([(0.26, 0.5), (0.54, 0.5)], (150, 120, 80, 255), 0.025)
    p.line([(0.14, 0.36), (0.4, 0.34)], (210, 245, 220, 255), 0.04)


def rice_ball(p, c):
    # A white rice triangle wrapped at the foot in a band of dark seaweed.
    p.poly([(0.5, 0.1), (0.9, 0.84), (0.1, 0.84)], (252, 252, 246, 255), (120, 120, 110, 255), 0.03)
    p.rect(0.34, 0.6, 0.66, 0.86, (35, 50, 40, 255), (15, 25, 20, 255), 0.02, 0.03)
    for x, y in ((0.44, 0.34), (0.56, 0.44), (0.4, 0.5)):
        p.ellipse(x - 0.025, y - 0.018, x + 0.025, y + 0.018, (215, 215, 205, 255))


_BONE = (245, 238, 215, 255)
_BONE_INK = (95, 70, 45, 255)


def fossil_head(p, c):
    # The fossil fish's head, facing left: its cut right edge meets the middle piece.
    p.poly([(1.0, 0.22), (0.5, 0.2), (0.2, 0.32), (0.04, 0.5), (0.2, 0.68), (0.5, 0.8), (1.0, 0.78)], _BONE,
           _BONE_INK, 0.035)
    p.ellipse(0.22, 0.36, 0.36, 0.5, (60, 45, 30, 255))
    p.line([(0.1, 0.58), (0.26, 0.6)], _BONE_INK, 0.03)
    p.arc(0.5, 0.24, 0.8, 0.76, 300, 60, _BONE_INK, 0.04)


def fossil_middle(p, c):
    # The middle of the fossil fish: a spine with its ribs, cut on both sides.
    p.rect(0.0, 0.22, 1.0, 0.78, _BONE, _BONE_INK, 0.035)
    p.line([(0.0, 0.5), (1.0, 0.5)], _BONE_INK, 0.05)
    for x in (0.2, 0.4, 0.6, 0.8):
        p.line([(x - 0.06, 0.28), (x, 0.5), (x - 0.06, 0.72)], _BONE_INK, 0.035)


def fossil_tail(p, c):
    # The fossil fish's tail fin: its cut left edge meets the middle piece.
    p.poly([(0.0, 0.22), (0.4, 0.3), (0.56, 0.5), (0.4, 0.7), (0.0, 0.78)], _BONE, _BONE_INK, 0.035)
    p.poly([(0.5, 0.5), (0.96, 0.12), (0.86, 0.5), (0.96, 0.88)], _BONE, _BONE_INK, 0.035)
    p.line([(0.0, 0.5), (0.56, 0.5)], _BONE_INK, 0.05)
    for a in ((0.6, 0.46, 0.88, 0.24), (0.6, 0.54, 0.88, 0.76)):
        p.line([(a[0], a[1]), (a[2], a[3])], _BONE_INK, 0.03)


def king_shield(p, c):
    # The king guard: a red shield with a gold rim under a gold crown, unlike the plain guard.
    p.poly([(0.5, 0.3), (0.86, 0.4), (0.8, 0.7), (0.5, 0.96), (0.2, 0.7), (0.14, 0.4)], (200, 40, 50, 255),
           (240, 195, 50, 255), 0.05)
    p.line([(0.5, 0.38), (0.5, 0.86)], (240, 195, 50, 255), 0.05)
    p.poly([(0.26, 0.08), (0.38, 0.18), (0.5, 0.04), (0.62, 0.18), (0.74, 0.08), (0.7, 0.3), (0.3, 0.3)],
           (240, 195, 50, 255), (140, 100, 20, 255), 0.03)


def pumpkin_body(p, c):
    # The pumpkin under its shell: a plain ribbed pumpkin with its stem.
    p.ellipse(0.1, 0.2, 0.9, 0.9, (240, 140, 40, 255), (150, 70, 15, 255), 0.035)
    for x0, x1 in ((0.3, 0.7), (0.42, 0.58)):
        p.ellipse(x0, 0.21, x1, 0.89, None, (190, 95, 20, 255), 0.03)
    p.rect(0.46, 0.06, 0.56, 0.24, (90, 140, 50, 255), (40, 80, 20, 255), 0.02, 0.02)


# Kinds drawn in a picture of their own colours (never tinted): the picture's name, its symbol, the
# ball's colour under it, and whether the symbol fills the whole ball (pieces that meet their
# neighbours at the ball's edge) rather than its middle.
OWN_KINDS = (
    ('DesertStoneBall', sandstone, (235, 205, 150), False),
    ('CircleBall', thick_ring, (235, 225, 205), False),
    ('CrownBall', gold_crown, (110, 50, 150), False),
    ('DriftBottleBall', drift_bottle, (70, 140, 205), False),
    ('OnigiriBall', rice_ball, (225, 110, 100), False),
    ('KingGuardBall', king_shield, (60, 95, 175), False),
    ('PumpkinBall', pumpkin_body, (250, 220, 150), False),
    ('FishBall0', fossil_head, (165, 140, 110), True),
    ('FishBall1', fossil_middle, (165, 140, 110), True),
    ('FishBall2', fossil_tail, (165, 140, 110), True),
)

# The mark of each kind's template (its class), drawn on the white ball the game tints.
KIND_MARKS = {
    'BadFoodBall': skull, 'Barrel2Ball': barrel_pair, 'BarrelBall': barrel, 'BottleBall': bottle, 'BuldBall': bulb, 'ChomperBall': teeth,
    'ChristmasBall': tree, 'ChristmasBoxBall': gift, 'CrystalBall': gem, 'CupidBow': arrow_heart,
    'CupidLove': heart, 'DartboardBall': target_rings, 'DiamondsBall': diamond_shape, 'DinosaurEggBall': egg,
    'DiscolourBall': swirl, 'DragonEyesBall': eye, 'EggBoxBall': dots, 'FishBall': fish, 'FoodBall': apple,
    'GemDiscolourBall': gem, 'GingerBall': gingerman, 'GingerManBall': gingerman, 'GoldBall': coin,
    'GuardBall': shield, 'GunBall': cannon, 'JellyBall': jelly, 'JokerBall': clown, 'MachineBall': gear,
    'MagicHatBall': hat, 'MagnetBlue': magnet, 'MagnetRed': magnet, 'OctopusBall': tentacles, 'OreoBall': cookie,
    'Owl1Ball': owl_eyes, 'Owl2Ball': owl_eyes, 'Owl3Ball': owl_eyes, 'PeekabooBall': peek, 'ShellBall': shell,
    'SkyBall': cloud, 'SpineStoneBall': spikes, 'WoolBall': wool,
}
# Reward and acting balls with pictures of their own: (ball style, symbol, ball colour).
BALL_SYMBOLS = {
    'BOOM': boomerang, 'BOMB': bomb, 'RCKT': rocket, 'RNBW': rainbow_ball, 'POW': lightning, 'STAR': star,
    'MOLE': mole, 'DIG': shovel, 'ELIT': mole, 'MINI': lambda p, c: bomb(p, c, (0.46, 0.62), 0.22),
    'GBMB': lambda p, c: (bomb(p, c), p.poly(star_points(0.76, 0.76, 0.22, 0.09), (255, 210, 50, 255))), 'ZAP': lightning, 'BOX': question_box,
    'ELF': wings, 'HONY': hexagons, 'RIP': gravestone, 'FIRE': flame, 'VINE': leaf, 'NINJ': shuriken,
    'WIND': swirl, 'ROCK': rock_cracks, 'LAVA': lava_drops, 'LAV2': lava_double,
}


def mark(fn, size, colour):
    """A symbol alone, for laying over a ball."""
    p = Pen(size)
    fn(p, colour)
    return p.done(size)


# --- the bosses: a figure each ---
def _eyes(p, y, dx=0.14, r=0.07, iris=(20, 20, 30, 255), white=(255, 255, 255, 255), angry=False):
    for x in (0.5 - dx, 0.5 + dx):
        p.ellipse(x - r, y - r, x + r, y + r, white, (30, 30, 30, 255), 0.012)
        p.ellipse(x - r * 0.45, y - r * 0.3, x + r * 0.45, y + r * 0.6, iris)
    if angry:
        p.line([(0.5 - dx - r, y - r * 1.5), (0.5 - 0.03, y - r * 0.7)], (30, 20, 20, 255), 0.025)
        p.line([(0.5 + dx + r, y - r * 1.5), (0.5 + 0.03, y - r * 0.7)], (30, 20, 20, 255), 0.025)


def _mouth(p, y, w=0.14, teeth=True):
    p.pie(0.5 - w, y - w * 0.6, 0.5 + w, y + w * 0.8, 0, 180, (70, 20, 30, 255))
    if teeth:
        for k in range(3):
            x = 0.5 - w * 0.7 + k * w * 0.7
            p.poly([(x - 0.03, y + 0.005), (x + 0.03, y + 0.005), (x, y + 0.05)], (250, 250, 250, 255))


def boss_forest(p, c, a):
    for ang in (-60, -30, 0, 30, 60):
        x = 0.5 + math.sin(math.radians(ang)) * 0.3
        p.ellipse(x - 0.12, 0.04, x + 0.12, 0.3, (60, 170, 60, 255), (20, 80, 20, 255), 0.01)
    p.line([(0.2, 0.6), (0.04, 0.42), (0.02, 0.32)], _o(a), 0.05)
    p.line([(0.8, 0.6), (0.96, 0.42), (0.98, 0.32)], _o(a), 0.05)
    p.ellipse(0.18, 0.18, 0.82, 0.94, _o(c), _dark(c), 0.02)
    p.ellipse(0.3, 0.56, 0.7, 0.88, _light(c, 0.3))
    _eyes(p, 0.42, angry=True)
    _mouth(p, 0.64)


def boss_desert(p, c, a):
    p.poly([(0.2, 0.3), (0.5, 0.06), (0.8, 0.3), (0.86, 0.7), (0.14, 0.7)], (60, 90, 200, 255), (20, 30, 90, 255),
           0.01)
    for y in (0.18, 0.3, 0.42, 0.54, 0.66):
        p.line([(0.16, y), (0.84, y)], (230, 190, 60, 255), 0.03)
    p.ellipse(0.26, 0.22, 0.74, 0.94, _o(c), _dark(c), 0.02)
    for y in (0.66, 0.76, 0.86):
        p.line([(0.28, y), (0.72, y - 0.03)], _light(c, 0.5), 0.025)
    _eyes(p, 0.46, 0.1, 0.06, iris=(230, 60, 40, 255), angry=True)
    p.line([(0.42, 0.6), (0.58, 0.6)], (60, 30, 20, 255), 0.02)


def boss_snow(p, c, a):
    p.poly(star_points(0.5, 0.54, 0.46, 0.38, 18), _o(c), _dark(c, 0.3), 0.01)
    p.ellipse(0.28, 0.26, 0.72, 0.66, _o(a), _dark(a), 0.015)
    _eyes(p, 0.42, 0.1, 0.06)
    _mouth(p, 0.54, 0.1)
    p.ellipse(0.1, 0.62, 0.3, 0.82, _o(c), _dark(c, 0.3), 0.01)
    p.ellipse(0.7, 0.62, 0.9, 0.82, _o(c), _dark(c, 0.3), 0.01)


def boss_lava(p, c, a):
    for x in (0.3, 0.5, 0.7):
        p.poly([(x - 0.1, 0.26), (x, 0.02 + abs(x - 0.5) * 0.3), (x + 0.1, 0.26)], (250, 170, 40, 255))
    p.poly([(0.14, 0.4), (0.3, 0.2), (0.7, 0.2), (0.88, 0.42), (0.84, 0.9), (0.16, 0.9)], _o(c), _dark(c), 0.02)
    for pts in (((0.3, 0.3), (0.4, 0.5), (0.32, 0.7)), ((0.7, 0.28), (0.62, 0.5), (0.72, 0.8))):
        p.line(list(pts), _o(a), 0.025)
    _eyes(p, 0.46, 0.13, 0.06, iris=(250, 200, 40, 255), white=(60, 20, 10, 255), angry=True)
    _mouth(p, 0.66, 0.16)


def boss_seabed(p, c, a):
    for k in range(6):
        x = 0.16 + k * 0.136
        p.line([(x, 0.56), (x - 0.05, 0.78), (x + 0.03, 0.96)], _o(c), 0.06)
    p.ellipse(0.16, 0.06, 0.84, 0.7, _o(c), _dark(c), 0.02)
    for x, y in ((0.28, 0.2), (0.7, 0.16), (0.76, 0.4), (0.24, 0.46)):
        p.ellipse(x - 0.04, y - 0.04, x + 0.04, y + 0.04, _o(a))
    _eyes(p, 0.36, 0.13, 0.08)
    _mouth(p, 0.52, 0.09, teeth=False)


def boss_mine(p, c, a):
    p.ellipse(0.16, 0.26, 0.84, 0.96, _o(c), _dark(c), 0.02)
    p.pie(0.2, 0.06, 0.8, 0.6, 180, 360, _o(a))
    p.rect(0.14, 0.3, 0.86, 0.36, _dark(a, 0.3))
    p.ellipse(0.42, 0.1, 0.58, 0.26, (255, 255, 200, 255), (120, 100, 20, 255), 0.01)
    _eyes(p, 0.5, 0.12, 0.05)
    p.ellipse(0.42, 0.58, 0.58, 0.7, (240, 140, 150, 255))
    p.rect(0.44, 0.7, 0.56, 0.8, (255, 255, 255, 255))
    p.line([(0.84, 0.96), (0.96, 0.56)], (150, 110, 60, 255), 0.03)
    p.arc(0.78, 0.46, 1.0, 0.7, 200, 340, (160, 165, 180, 255), 0.04)


def boss_forget(p, c, a):
    pts = [(0.2, 0.9)]
    for k in range(7):
        pts.append((0.2 + k * 0.1 + 0.05, 0.82 if k % 2 == 0 else 0.92))
    pts += [(0.8, 0.9), (0.84, 0.4)]
    p.poly(pts + [(0.16, 0.4)], _o(c))
    p.ellipse(0.16, 0.08, 0.84, 0.72, _o(c))
    for x in (0.37, 0.63):
        p.ellipse(x - 0.08, 0.3, x + 0.08, 0.48, _o(a))
    p.ellipse(0.44, 0.56, 0.56, 0.7, (40, 20, 50, 255))


def boss_storm(p, c, a):
    p.poly([(0.5, 0.4), (0.02, 0.18), (0.12, 0.5), (0.04, 0.62)], _dark(c, 0.2), _dark(c), 0.015)
    p.poly([(0.5, 0.4), (0.98, 0.18), (0.88, 0.5), (0.96, 0.62)], _dark(c, 0.2), _dark(c), 0.015)
    p.ellipse(0.26, 0.2, 0.74, 0.9, _o(c), _dark(c), 0.02)
    p.poly([(0.42, 0.5), (0.58, 0.5), (0.5, 0.66)], _o(a), _dark(a), 0.01)
    _eyes(p, 0.4, 0.09, 0.055, iris=(250, 230, 90, 255), angry=True)
    p.poly([(0.56, 0.02), (0.44, 0.16), (0.52, 0.16), (0.46, 0.28), (0.6, 0.12), (0.52, 0.12)], _o(a))


def boss_mech(p, c, a):
    p.line([(0.5, 0.16), (0.5, 0.04)], (80, 80, 90, 255), 0.02)
    p.ellipse(0.46, 0.0, 0.54, 0.08, _o(a))
    p.rect(0.2, 0.16, 0.8, 0.6, _o(c), _dark(c), 0.02, 0.04)
    p.rect(0.26, 0.26, 0.74, 0.42, (30, 40, 50, 255), None, 0, 0.02)
    for x in (0.38, 0.62):
        p.ellipse(x - 0.05, 0.29, x + 0.05, 0.39, _o(a))
    for k in range(4):
        p.rect(0.32 + k * 0.1, 0.48, 0.38 + k * 0.1, 0.54, (230, 230, 230, 255))
    p.rect(0.26, 0.6, 0.74, 0.94, _dark(c, 0.2), _dark(c), 0.02, 0.04)
    for x, y in ((0.3, 0.64), (0.7, 0.64), (0.3, 0.9), (0.7, 0.9)):
        p.ellipse(x - 0.02, y - 0.02, x + 0.02, y + 0.02, (60, 60, 60, 255))


def boss_cowboy(p, c, a):
    p.ellipse(0.2, 0.28, 0.8, 0.96, _o(c), _dark(c), 0.02)
    p.ellipse(0.02, 0.24, 0.98, 0.38, _o(a), _dark(a), 0.015)
    p.rect(0.28, 0.04, 0.72, 0.32, _o(a), _dark(a), 0.015, 0.06)
    p.rect(0.28, 0.24, 0.72, 0.3, (150, 60, 40, 255))
    _eyes(p, 0.5, 0.12, 0.05, angry=True)
    p.poly([(0.3, 0.7), (0.5, 0.62), (0.7, 0.7), (0.6, 0.66), (0.5, 0.7), (0.4, 0.66)], (60, 40, 30, 255))
    p.poly([(0.34, 0.84), (0.66, 0.84), (0.5, 0.98)], (200, 40, 40, 255))


def boss_chef(p, c, a):
    for box in ((0.2, 0.0, 0.5, 0.26), (0.36, -0.04, 0.66, 0.24), (0.5, 0.0, 0.8, 0.26)):
        p.ellipse(*box, fill=(255, 255, 255, 255), outline=(170, 170, 170, 255), width=0.01)
    p.rect(0.28, 0.14, 0.72, 0.32, (255, 255, 255, 255), (170, 170, 170, 255), 0.01)
    p.ellipse(0.2, 0.28, 0.8, 0.96, (250, 210, 170, 255), (120, 80, 50, 255), 0.02)
    _eyes(p, 0.5, 0.12, 0.05)
    p.poly([(0.26, 0.66), (0.5, 0.6), (0.74, 0.66), (0.62, 0.7), (0.5, 0.66), (0.38, 0.7)], (80, 50, 30, 255))
    p.rect(0.36, 0.8, 0.64, 0.86, _o(a), None, 0, 0.02)


def boss_joker(p, c, a):
    p.poly([(0.5, 0.28), (0.08, 0.02), (0.3, 0.32)], _o(c))
    p.poly([(0.5, 0.28), (0.92, 0.02), (0.7, 0.32)], _o(a))
    for x in (0.08, 0.92):
        p.ellipse(x - 0.05, 0.0, x + 0.05, 0.1, (250, 220, 60, 255))
    p.ellipse(0.2, 0.26, 0.8, 0.94, (250, 245, 240, 255), (90, 40, 90, 255), 0.02)
    for x in (0.36, 0.64):
        p.poly([(x, 0.4), (x + 0.06, 0.5), (x, 0.6), (x - 0.06, 0.5)], _o(c))
        p.ellipse(x - 0.03, 0.47, x + 0.03, 0.53, (20, 20, 20, 255))
    p.ellipse(0.44, 0.58, 0.56, 0.7, (230, 40, 40, 255))
    p.arc(0.3, 0.6, 0.7, 0.86, 10, 170, (200, 30, 60, 255), 0.03)


BOSS_FIGURES = {
    'ForestMonster': boss_forest, 'DesertMonster': boss_desert, 'SnowMonster': boss_snow, 'LavaMonster': boss_lava,
    'SeabedMonster': boss_seabed, 'MineMonster': boss_mine, 'ForgetMonster': boss_forget,
    'SturmvogelMonster': boss_storm, 'MechanicalMonster': boss_mech, 'CowboyMonster': boss_cowboy,
    'ChefMonster': boss_chef, 'JokerMonster': boss_joker,
}


def boss(name, colour, accent, size=256):
    p = Pen(size)
    BOSS_FIGURES[name](p, colour, accent)
    return p.done(size)


def ghost(p, c):
    pts = [(0.16, 0.9)]
    for k in range(5):
        pts.append((0.16 + (k + 0.5) * 0.136, 0.78 if k % 2 == 0 else 0.9))
    pts += [(0.84, 0.9), (0.84, 0.44), (0.16, 0.44)]
    p.poly(pts, _o(c))
    p.ellipse(0.16, 0.1, 0.84, 0.78, _o(c))
    for x in (0.38, 0.62):
        p.ellipse(x - 0.07, 0.34, x + 0.07, 0.52, (255, 255, 255, 255))


def grass(p, c):
    for x, h in ((0.24, 0.5), (0.4, 0.2), (0.56, 0.34), (0.72, 0.14)):
        p.poly([(x - 0.08, 0.9), (x + 0.08, 0.9), (x + 0.02, h)], _o(c))


def sand(p, c):
    for x, y in ((0.3, 0.3), (0.6, 0.24), (0.74, 0.52), (0.46, 0.5), (0.24, 0.62), (0.56, 0.76), (0.34, 0.82)):
        p.ellipse(x - 0.05, y - 0.05, x + 0.05, y + 0.05, _o(c))


# Covered and hiding balls drawn in gen_art's covers(): picture name -> mark.
COVER_MARKS = {'103': sand, '120': grass, '109': ring, '102_black': cloud, '102_white': cloud, '113': ghost,
               '113_hit': ghost, '113_christmas': ghost, '113_christmas_hit': ghost, '116': cloud}
