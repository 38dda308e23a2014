# Flight trails of shot balls by shooter skin, and the glow of a ball a colour flight has picked:
# the skin 1 trails one per ball colour, the extra trail objects of skins 2 to 5 (sparks, feathers,
# smoke, a streak), the butterfly trail of skin 6 and the subscription, and the glow ring.
import math

from PIL import Image, ImageDraw, ImageFilter

# Ball colours by style number 0..6: orange, yellow, blue, red, green, purple, white.
BALL_RGB = [(255, 170, 49), (255, 241, 15), (15, 201, 255), (255, 83, 75), (15, 255, 83), (170, 49, 255),
            (240, 240, 240)]


def rgba(c, a=1.0):
    return [round(c[0] / 255.0, 3), round(c[1] / 255.0, 3), round(c[2] / 255.0, 3), a]


def trail(colour, start_width, end_alpha=0.0, time=0.3, order=3):
    return {'type': 'TrailRenderer', 'time': time, 'minVertexDistance': 10, 'startWidth': start_width,
            'endWidth': 6, 'startColor': rgba(colour, 0.85), 'endColor': rgba(colour, end_alpha),
            'sortingOrder': order}


def particles(name, colour, size, speed, rate, sprite=None):
    ps = {'type': 'ParticleSystem', 'loop': True, 'playOnAwake': True, 'startColor': rgba(colour),
          'startLifetime': 0.45, 'startSpeed': speed, 'startSize': size, 'emissionRate': rate,
          'maxParticles': 12, 'sortingOrder': 3}
    return {'name': name, 'active': True, 'layer': 9, 'components': [ps]}


def draw(art):
    pf = 'Assets/Arts/Prefabs/Scene/BallTail/'
    tex = art.TEX + 'Scene/BallTail/'
    # Skin 1 (the frog): a trail per ball colour with a green rim.
    for style, colour in enumerate(BALL_RGB):
        art.out_json(pf + 'tail_qingwa_%d.prefab.json' % style, {
            'name': 'tail_qingwa_%d' % style, 'active': True, 'layer': 9,
            'components': [trail(art.mix(colour, (90, 190, 90), 0.35), 60, time=0.35)]})
    # Skins 2 to 5: objects of their own shown instead of the plain trail.
    extras = {
        'tail_jiachong': ((200, 160, 60), 'sparks', 10, 60, 30),
        'tail_laoying': ((230, 210, 90), 'feathers', 16, 35, 18),
        'tail_paotai': ((120, 120, 130), 'smoke', 22, 20, 24),
        'tail_gongnu': ((160, 110, 70), 'streak', 8, 10, 40),
    }
    for name, (colour, part, size, speed, rate) in extras.items():
        art.out_json(pf + name + '.prefab.json', {
            'name': name, 'active': True, 'layer': 9,
            'components': [trail(colour, 50, time=0.25)],
            'children': [particles(part, colour, size, speed, rate)]})
    # Skin 6 and the subscription: a pink butterfly trail.
    art.out_json(pf + 'tail_hudie.prefab.json', {
        'name': 'tail_hudie', 'active': True, 'layer': 9,
        'components': [trail((220, 120, 200), 66, time=0.4)],
        'children': [particles('wings', (255, 190, 240), 14, 30, 20)]})
    # The glow of a picked ball: a soft white ring tinted by the ball's clear colour through its
    # particles, with the ring itself in white.
    size = 160
    ring = Image.new('RGBA', (size, size), (255, 255, 255, 0))
    d = ImageDraw.Draw(ring)
    for i in range(12):
        a = 255 - i * 20
        m = 22 + i * 2
        d.ellipse((m, m, size - 1 - m, size - 1 - m), outline=(255, 255, 255, max(a, 0)), width=3)
    for i in range(8):
        ang = math.radians(i * 45)
        x, y = size / 2 + math.cos(ang) * 66, size / 2 + math.sin(ang) * 66
        d.ellipse((x - 6, y - 6, x + 6, y + 6), fill=(255, 255, 255, 230))
    art.out(tex + 'glow.png', ring.filter(ImageFilter.GaussianBlur(2)))
    art.out_json(pf + 'colors.prefab.json', {
        'name': 'colors', 'active': True, 'layer': 9,
        'children': [particles('glow_sparks', (255, 47, 0), 14, 40, 16),
                     {'name': 'ring', 'active': True, 'layer': 9,
                      'components': [{'type': 'SpriteRenderer', 'sprite': tex + 'glow.png', 'size': [130, 130],
                                      'color': [1, 1, 0.85, 0.9], 'sortingOrder': 4}]}]})
