# Pictures of the level's flights: the bee swarm, the rockets' turning frames (the colour bomb's
# rocket and the mechanical boss's three rockets) and the smoke of their trails.
import math

from PIL import Image, ImageDraw, ImageFilter

FRAMES = 30  # a rocket turns through 30 frames as it flies
# The mechanical boss's missile lands on the shooter's stand: it is drawn about as long as the
# shooter (its base is 190 units across) so the player sees what comes at them, and it still
# clears the boss (radius 100) when it appears 220 above the boss's centre.
MISSILE_UNITS = 180
MISSILE_FRAME = 128


def bee(d, x, y, s):
    d.ellipse((x - s * 0.9, y - s * 1.3, x + s * 0.2, y - s * 0.2), fill=(230, 245, 255, 200))
    d.ellipse((x - s * 0.2, y - s * 1.3, x + s * 0.9, y - s * 0.2), fill=(230, 245, 255, 200))
    d.ellipse((x - s, y - s * 0.6, x + s, y + s * 0.6), fill=(250, 200, 40, 255), outline=(40, 30, 10, 255), width=2)
    for k in (-0.35, 0.25):
        d.line((x + s * k, y - s * 0.55, x + s * k, y + s * 0.55), fill=(40, 30, 10, 255), width=max(2, int(s * 0.3)))
    d.ellipse((x + s * 0.7, y - s * 0.3, x + s * 1.2, y + s * 0.3), fill=(40, 30, 10, 255))


def rocket(colour, angle, flip=False):
    size = 96
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    body = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(body)
    # Nose up (+y of the picture's top), fins at the tail, a flame below.
    d.polygon([(48, 6), (60, 26), (36, 26)], fill=(235, 235, 240, 255), outline=(60, 60, 70, 255))
    d.rounded_rectangle((36, 24, 60, 70), radius=6, fill=colour + (255,), outline=(50, 40, 40, 255), width=3)
    d.ellipse((42, 34, 54, 46), fill=(200, 230, 255, 255), outline=(50, 50, 60, 255), width=2)
    d.polygon([(36, 52), (24, 74), (36, 68)], fill=(90, 90, 100, 255))
    d.polygon([(60, 52), (72, 74), (60, 68)], fill=(90, 90, 100, 255))
    d.polygon([(40, 70), (56, 70), (48, 92)], fill=(255, 170, 40, 230))
    img.alpha_composite(body.rotate(angle, resample=Image.BICUBIC))
    return img.transpose(Image.FLIP_TOP_BOTTOM) if flip else img


def missile(colour, angle, size=MISSILE_FRAME):
    """The boss's missile, nose up: a steel warhead, a body in the skill's colour with a dark band
    and a porthole, four swept fins and a long flame, filling the frame's height so that it reads
    as a rocket at a glance."""
    k = size / 96.0
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    body = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(body)

    def p(*pts):
        return [(x * k, y * k) for x, y in pts]
    dark = tuple(max(0, c - 90) for c in colour) + (255,)
    outline = (40, 36, 40, 255)
    w = max(2, int(round(2 * k)))
    # Flame first, so the tail covers its root.
    d.polygon(p((38, 70), (58, 70), (48, 95)), fill=(255, 150, 30, 235))
    d.polygon(p((42, 70), (54, 70), (48, 86)), fill=(255, 235, 120, 255))
    # Swept fins behind the body.
    d.polygon(p((34, 50), (18, 76), (34, 70)), fill=(80, 82, 96, 255), outline=outline)
    d.polygon(p((62, 50), (78, 76), (62, 70)), fill=(80, 82, 96, 255), outline=outline)
    d.rounded_rectangle(p((33, 24), (63, 72)), radius=7 * k, fill=colour + (255,), outline=outline, width=w)
    d.rectangle(p((34, 54), (62, 60)), fill=dark)
    d.ellipse(p((41, 31), (55, 45)), fill=(200, 230, 255, 255), outline=outline, width=w)
    d.polygon(p((48, 2), (64, 26), (32, 26)), fill=(225, 228, 236, 255), outline=outline)
    d.polygon(p((46, 66), (50, 66), (48, 78)), fill=(60, 60, 70, 255))
    img.alpha_composite(body.rotate(angle, resample=Image.BICUBIC))
    return img


def sheet(art, rel, colour, turn, size=96, draw_frame=rocket):
    # Six frames a row, so the sheet stays within the pictures' size limit.
    cols = 6
    rows = (FRAMES + cols - 1) // cols
    img = Image.new('RGBA', (size * cols, size * rows), (0, 0, 0, 0))
    names, rects = [], {}
    base = rel.rsplit('/', 1)[-1][:-4]
    for i in range(FRAMES):
        # The rocket climbs nose up, then turns over to dive on its target.
        a = turn * min(1.0, i / (FRAMES - 1.0))
        x, y = (i % cols) * size, (i // cols) * size
        img.paste(draw_frame(colour, a), (x, y))
        name = '%s_%d' % (base, i)
        names.append(name)
        rects[name] = [x, y, size, size]
    art.out(rel, img, palette=64)
    art.out_json(rel + '.frames.json', {'frames': names, 'rects': rects})


def draw(art):
    s = art.TEX + 'Scene/SkillObject/'
    swarm = Image.new('RGBA', (120, 120), (0, 0, 0, 0))
    d = ImageDraw.Draw(swarm)
    for x, y, k in ((40, 44, 14), (78, 36, 12), (62, 72, 15), (30, 84, 10), (90, 80, 11)):
        bee(d, x, y, k)
    art.out(s + 'BeeSwarm.png', swarm, palette=64)
    # The colour bomb's rocket is orange; the mechanical boss's three are steel, red and green,
    # each with its own impact.
    sheet(art, s + 'RocketPropSheet.png', (240, 120, 60), 180)
    for i, colour in enumerate(((150, 160, 180), (220, 60, 60), (80, 180, 90))):
        sheet(art, s + 'GW%dFly.png' % i, colour, 180, MISSILE_FRAME, missile)
    smoke = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
    ImageDraw.Draw(smoke).ellipse((6, 6, 42, 42), fill=(235, 235, 235, 220))
    art.out(s + 'RocketSmoke.png', smoke.filter(ImageFilter.GaussianBlur(4)), palette=32)


def trail_offsets(turn, behind=40):
    # The smoke leaves the rocket's tail, `behind` units behind its centre as the rocket turns.
    out = []
    for i in range(FRAMES):
        a = math.radians(turn * min(1.0, i / (FRAMES - 1.0)))
        out.append([round(behind * math.sin(a), 2), round(-behind * math.cos(a), 2), 0])
    return out


def smoke_layer(art, name, size, rate, colour, order):
    return {'name': name, 'active': True, 'layer': 9,
            'components': [{'type': 'ParticleSystem', 'startLifetime': 0.8, 'startSpeed': 20,
                            'startSize': size, 'emissionRate': rate, 'loop': True,
                            'startColor': colour, 'sortingOrder': order}]}


def rocket_template(art, name, sheet_rel, order, units=90):
    frames = ['%s#%d' % (sheet_rel, i) for i in range(FRAMES)]
    # The smoke grows with the rocket and leaves it at the flame's end.
    k = units / 90.0
    trail = {'name': 'effect_daodantuowei', 'active': True, 'layer': 9, 'children': [
        smoke_layer(art, 'point', round(10 * k), 30, [1, 0.85, 0.4, 1], order - 2),
        smoke_layer(art, '474', round(18 * k), 20, [1, 0.55, 0.2, 0.8], order - 1),
        smoke_layer(art, 'ParticleSystem', round(14 * k), 16, [0.9, 0.9, 0.9, 0.7], order - 1),
        smoke_layer(art, 'yan', round(26 * k), 10, [0.75, 0.75, 0.75, 0.5], order - 3)]}
    model = {'name': 'model', 'active': True, 'layer': 9,
             'components': [{'type': 'SpriteRenderer', 'sprite': frames[0], 'size': [units, units], 'sortingOrder': order},
                            {'type': 'GWSprite', 'GWSpriteList': frames, 'EffVector3': trail_offsets(180, round(40 * k))}],
             'children': [trail]}
    art.out_json('Scene/SkillObject/%s.json' % name, {'name': name, 'active': True, 'layer': 9, 'children': [model]})


def templates(art):
    s = art.TEX + 'Scene/SkillObject/'
    rocket_template(art, 'RocketProp', s + 'RocketPropSheet.png', 179)
    for i in range(3):
        rocket_template(art, 'GW%dFly' % i, s + 'GW%dFly.png' % i, 79, MISSILE_UNITS)


_draw = draw


def draw(art):  # noqa: F811 - pictures first, then the templates that use them
    _draw(art)
    templates(art)
