# Pictures of the level's flights: the bee swarm, the rockets' turning frames (the colour bomb's
# rocket and the mechanical boss's three rockets) and the smoke of their trails.
import math

from PIL import Image, ImageDraw, ImageFilter

FRAMES = 30  # a rocket turns through 30 frames as it flies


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


def sheet(art, rel, colour, turn):
    # Six frames a row, so the sheet stays within the pictures' size limit.
    size, cols = 96, 6
    rows = (FRAMES + cols - 1) // cols
    img = Image.new('RGBA', (size * cols, size * rows), (0, 0, 0, 0))
    names, rects = [], {}
    base = rel.rsplit('/', 1)[-1][:-4]
    for i in range(FRAMES):
        # The rocket climbs nose up, then turns over to dive on its target.
        a = turn * min(1.0, i / (FRAMES - 1.0))
        x, y = (i % cols) * size, (i // cols) * size
        img.paste(rocket(colour, a), (x, y))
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
        sheet(art, s + 'GW%dFly.png' % i, colour, 180)
    smoke = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
    ImageDraw.Draw(smoke).ellipse((6, 6, 42, 42), fill=(235, 235, 235, 220))
    art.out(s + 'RocketSmoke.png', smoke.filter(ImageFilter.GaussianBlur(4)), palette=32)


def trail_offsets(turn):
    # The smoke leaves the rocket's tail, 40 units behind its nose as the rocket turns.
    out = []
    for i in range(FRAMES):
        a = math.radians(turn * min(1.0, i / (FRAMES - 1.0)))
        out.append([round(40 * math.sin(a), 2), round(-40 * math.cos(a), 2), 0])
    return out


def smoke_layer(art, name, size, rate, colour, order):
    return {'name': name, 'active': True, 'layer': 9,
            'components': [{'type': 'ParticleSystem', 'startLifetime': 0.8, 'startSpeed': 20,
                            'startSize': size, 'emissionRate': rate, 'loop': True,
                            'startColor': colour, 'sortingOrder': order}]}


def rocket_template(art, name, sheet_rel, order):
    frames = ['%s#%d' % (sheet_rel, i) for i in range(FRAMES)]
    trail = {'name': 'effect_daodantuowei', 'active': True, 'layer': 9, 'children': [
        smoke_layer(art, 'point', 10, 30, [1, 0.85, 0.4, 1], order - 2),
        smoke_layer(art, '474', 18, 20, [1, 0.55, 0.2, 0.8], order - 1),
        smoke_layer(art, 'ParticleSystem', 14, 16, [0.9, 0.9, 0.9, 0.7], order - 1),
        smoke_layer(art, 'yan', 26, 10, [0.75, 0.75, 0.75, 0.5], order - 3)]}
    model = {'name': 'model', 'active': True, 'layer': 9,
             'components': [{'type': 'SpriteRenderer', 'sprite': frames[0], 'size': [90, 90], 'sortingOrder': order},
                            {'type': 'GWSprite', 'GWSpriteList': frames, 'EffVector3': trail_offsets(180)}],
             'children': [trail]}
    art.out_json('Scene/SkillObject/%s.json' % name, {'name': name, 'active': True, 'layer': 9, 'children': [model]})


def templates(art):
    s = art.TEX + 'Scene/SkillObject/'
    rocket_template(art, 'RocketProp', s + 'RocketPropSheet.png', 179)
    for i in range(3):
        rocket_template(art, 'GW%dFly' % i, s + 'GW%dFly.png' % i, 79)


_draw = draw


def draw(art):  # noqa: F811 - pictures first, then the templates that use them
    _draw(art)
    templates(art)
