# The shooter skins: the shooter template of every skin (the default shooter's tree with the
# skin's own colour and badge on the body), the golden subscriber body, the collection pictures,
# the two shooter chests and the duplicate-crown picture.
import copy
import json
import os

from PIL import Image, ImageDraw

SKINS = {0: ((90, 150, 200), 'AIM'), 1: ((90, 190, 90), 'FROG'), 2: ((200, 160, 60), 'GEM'),
         3: ((230, 210, 90), 'CROWN'), 4: ((120, 120, 130), 'BOMB'), 5: ((160, 110, 70), 'AIM'),
         6: ((220, 120, 200), 'STAR')}


def skin_tree(base, skin, colour, badge):
    tree = copy.deepcopy(base)
    tree['name'] = 'Tower_%s' % skin

    def walk(n):
        if n.get('name') == 'body_simple':
            for c in n.get('components', []):
                if c.get('type') == 'SpriteRenderer':
                    c['color'] = [round(v / 255.0, 3) for v in colour] + [1]
            n.setdefault('children', []).append(
                {'name': 'skin_badge', 'active': True, 'layer': 9,
                 'components': [{'type': 'SpriteRenderer', 'sprite': badge, 'size': [56, 56], 'sortingOrder': 85}]})
        for c in n.get('children', []):
            walk(c)
    walk(tree)
    return tree


def draw(art):
    coll = art.TEX + 'UI/Collection/'
    art.icon(coll + 'Tower_0.png', SKINS[0][0], 'AIM', 'circle', 128)
    base_path = os.path.join(art.ROOT, 'Scene/Tower/Tower_0.json')
    base = json.load(open(base_path))
    for skin in range(1, 7):
        colour, _ = SKINS[skin]
        art.out_json('Scene/Tower/Tower_%d.json' % skin, skin_tree(base, skin, colour, coll + 'Tower_%d.png' % skin))
    art.icon(coll + 'Tower_golden.png', (250, 200, 40), 'CROWN', 'circle', 128)
    art.out_json('Scene/Tower/Tower_0_golden.json',
                 skin_tree(base, '0_golden', (250, 200, 40), coll + 'Tower_golden.png'))
    # Shooter chests: yellow (A, the free and video chest) and purple (B, the coin chest), as
    # back, front, lid and closed box.
    chest = art.TEX + 'Single/Chest/'
    for letter, body, trim in (('A', (235, 190, 60), (150, 95, 20)), ('B', (150, 90, 200), (80, 40, 120))):
        for k, box in enumerate(((10, 40, 150, 150), (10, 70, 150, 150), (4, 20, 156, 80), (10, 30, 150, 150)), 1):
            img = Image.new('RGBA', (160, 160), (0, 0, 0, 0))
            d = ImageDraw.Draw(img)
            shade = body if k != 1 else tuple(int(v * 0.7) for v in body)
            d.rounded_rectangle(box, radius=14, fill=shade + (255,), outline=trim + (255,), width=6)
            if k in (2, 4):
                d.rectangle((70, box[1] + 10, 90, box[1] + 40), fill=(250, 240, 200, 255), outline=trim + (255,))
            art.out(chest + 'turret_%s_0%d.png' % (letter, k), img, palette=32)
    icons = 'Assets/Arts/ResIcon/'
    art.icon(icons + 'DuplicateCoin.png', (250, 200, 40), 'CROWN', 'circle', 96)
