# The rain over the first level of a boss event: two sheets of thin slanted streaks that slide
# down the screen one after the other, looping.
import random

from PIL import Image, ImageDraw


def draw(art):
    w, h = 270, 480
    img = Image.new('RGBA', (w, h), (255, 255, 255, 0))
    d = ImageDraw.Draw(img)
    rnd = random.Random(46)
    for _ in range(70):
        x, y = rnd.randrange(-20, w), rnd.randrange(h)
        length = rnd.randrange(14, 30)
        a = rnd.randrange(90, 170)
        # Wrap at the bottom so two stacked sheets join without a seam.
        for dy in (0, -h):
            d.line((x, y + dy, x + length * 0.25, y + dy + length), fill=(215, 230, 255, a), width=1)
    tex = art.TEX + 'Scene/Effects/rain.png'
    art.out(tex, img)
    sheet = lambda name: {'name': name, 'active': True, 'layer': 9, 'components': [
        {'type': 'SpriteRenderer', 'sprite': tex, 'size': [1200, 2134], 'color': [1, 1, 1, 0.75],
         'sortingOrder': 190}]}
    track = lambda name, y0: {'path': name, 'property': 'position',
                              'keys': [{'time': 0, 'value': [0, y0]}, {'time': 0.9, 'value': [-120, y0 - 2134]}]}
    art.out_json('Assets/Arts/Prefabs/Scene/Rain.prefab.json', {
        'name': 'Rain', 'active': False, 'layer': 9,
        'components': [{'type': 'Animator', 'defaultState': 'rain_fall',
                        'states': [{'name': 'rain_fall', 'length': 0.9, 'loop': True,
                                    'tracks': [track('sheet_a', 0), track('sheet_b', 2134)]}]}],
        'children': [sheet('sheet_a'), sheet('sheet_b')]})
