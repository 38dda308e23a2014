"""Objects of a level that had no look of their own: the mirror cannon, the two claw figures, the
flights (the forget boss's fires, the magic bottle's drop, the seed, the joker's thrown ball), the
pumpkin ball, the cauldron and the oven beside the track, and a few interface pictures the code
draws by address.
Every template carries the children and states its class looks up."""
import math

from PIL import Image, ImageDraw

TEX = 'Assets/Arts/Textures/'
SKILL = TEX + 'Scene/SkillObject/'
TOWER = TEX + 'Scene/Tower/'
ADORN = 'Assets/Arts/Prefabs/Scene/Adornment/'


def node(name, components=(), children=(), active=True, pos=None):
    n = {'name': name, 'active': active, 'layer': 9}
    if pos is not None:
        n['position'] = list(pos)
    if components:
        n['components'] = list(components)
    if children:
        n['children'] = list(children)
    return n


def sprite(path, size, order, color=None):
    c = {'type': 'SpriteRenderer', 'sprite': path, 'size': list(size), 'sortingOrder': order}
    if color:
        c['color'] = list(color)
    return c


def animator(*states):
    return {'type': 'Animator', 'states': [{'name': n, 'length': t} for n, t in states]}


def text(value, size):
    return {'type': 'Text', 'text': value, 'fontSize': size, 'color': [1, 1, 1, 1]}


def mirror_cannon(art):
    # A wooden pirate cannon on a barrel, its muzzle up: the mirror shooter that fires its own shots.
    img = Image.new('RGBA', (150, 170), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((22, 90, 128, 166), radius=20, fill=(140, 90, 50, 255), outline=(60, 35, 15, 255), width=5)
    for y in (108, 148):
        d.line((24, y, 126, y), fill=(70, 70, 75, 255), width=6)
    d.rounded_rectangle((50, 6, 100, 110), radius=18, fill=(60, 62, 70, 255), outline=(20, 20, 25, 255), width=5)
    d.ellipse((46, 2, 104, 28), fill=(35, 35, 40, 255), outline=(20, 20, 25, 255), width=4)
    d.ellipse((62, 8, 88, 22), fill=(10, 10, 12, 255))
    d.polygon([(75, 40), (84, 60), (66, 60)], fill=(240, 220, 80, 255))
    art.out(TOWER + 'pirate_cannon.png', img, palette=32)
    count = node('num', [text('0', 30)], pos=(0, -50, 0))
    body = node('body', [animator(('tower_pirate_shake', 0.4))], [
        node('body_simple', [sprite(TOWER + 'pirate_cannon.png', (120, 136), 80)], [count]),
        node('shoot_trans', pos=(0, 70, 0)),
        node('body_0', pos=(0, -10, 0)),
    ])
    tmpl = node('Tower_pirate', [animator(('idle', 0.5), ('tower_pirate_shoot', 0.3), ('body_simple_jump', 0.3))],
                [body])
    art.out_json('Scene/Tower/Tower_pirate.json', tmpl)


def claws(art):
    # The claw hanging from the shooter and the figure that works it: a miner with a helmet lamp
    # and, for the fish levels, a cat.
    hook = Image.new('RGBA', (72, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(hook)
    d.rectangle((30, 0, 42, 20), fill=(120, 120, 130, 255), outline=(50, 50, 55, 255), width=2)
    d.arc((6, 10, 46, 62), 90, 250, fill=(190, 190, 200, 255), width=8)
    d.arc((26, 10, 66, 62), 290, 90, fill=(190, 190, 200, 255), width=8)
    art.out(TOWER + 'claw_hook.png', hook, palette=16)
    rope = Image.new('RGBA', (8, 64), (150, 110, 60, 255))
    ImageDraw.Draw(rope).line((4, 0, 4, 63), fill=(110, 80, 40, 255), width=2)
    art.out(TOWER + 'claw_rope.png', rope, palette=8)

    def figure(name, skin, accent, cat):
        img = Image.new('RGBA', (120, 120), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse((20, 30, 100, 112), fill=accent + (255,), outline=(40, 30, 20, 255), width=4)
        d.ellipse((32, 8, 88, 64), fill=skin + (255,), outline=(40, 30, 20, 255), width=4)
        if cat:
            d.polygon([(34, 22), (40, 0), (54, 14)], fill=skin + (255,), outline=(40, 30, 20, 255))
            d.polygon([(66, 14), (80, 0), (86, 22)], fill=skin + (255,), outline=(40, 30, 20, 255))
            for y in (40, 46):
                d.line((20, y, 44, y + 2), fill=(40, 30, 20, 255), width=2)
                d.line((76, y + 2, 100, y), fill=(40, 30, 20, 255), width=2)
        else:
            d.chord((28, 2, 92, 46), 180, 360, fill=(240, 200, 40, 255), outline=(90, 70, 10, 255), width=3)
            d.ellipse((54, 6, 66, 18), fill=(255, 250, 200, 255))
        d.ellipse((46, 30, 54, 38), fill=(20, 20, 20, 255))
        d.ellipse((66, 30, 74, 38), fill=(20, 20, 20, 255))
        art.out(TOWER + name + '.png', img, palette=32)
        # The figure's skins and poses for its skeleton: arms out pushing the claw down, arms
        # bent hauling it in; the miner also wears a Christmas hat in Christmas levels.
        skins = ['normal'] + ([] if cat else ['christmas'])
        pictures = {}
        for s in skins:
            for pose in ('idle', 'push', 'pull'):
                p = img.copy()
                d = ImageDraw.Draw(p)
                if s == 'christmas':
                    d.polygon([(30, 22), (90, 22), (70, -4), (40, 0)], fill=(210, 40, 50, 255))
                    d.rectangle((28, 18, 92, 28), fill=(250, 250, 250, 255))
                    d.ellipse((64, -6, 80, 10), fill=(250, 250, 250, 255))
                if pose == 'push':
                    for x0, x1 in ((30, 12), (90, 108)):
                        d.line((x0, 70, x1, 112), fill=(40, 30, 20, 255), width=9)
                elif pose == 'pull':
                    for x0, x1, x2 in ((30, 8, 28), (90, 112, 92)):
                        d.line((x0, 70, x1, 58, x2, 40), fill=(40, 30, 20, 255), width=9, joint='curve')
                file = TOWER + '%s_%s_%s.png' % (name, s, pose)
                art.out(file, p, palette=32)
                pictures['%s/%s' % (s, pose)] = file
        skeleton = {'type': 'SkeletonAnimation', 'skeleton': name, 'size': [110, 110], 'sortingOrder': 89,
                    'animations': [{'name': 'idle', 'duration': 1.0}, {'name': 'push', 'duration': 0.4},
                                   {'name': 'pull', 'duration': 0.6}],
                    'skinSprites': {s: pictures[s + '/idle'] for s in skins},
                    'animationSprites': {k: v for k, v in pictures.items() if not k.endswith('/idle')}}
        grip = node('gouzhua', [sprite(TOWER + 'claw_hook.png', (60, 54), 88),
                                animator(('gouzhua_An', 0.3), ('gouzhua_songkai', 0.3))])
        # The rope runs up from the hook; the figure sits over its top end.
        line = node('line', [sprite(TOWER + 'claw_rope.png', (6, 120), 87)], pos=(0, 70, 0))
        rest = -80 if cat else -50
        tmpl = node(name, children=[node('figure', [sprite(TOWER + name + '.png', (110, 110), 89), skeleton],
                                         pos=(0, 40, 0)),
                                    node('rope', children=[line, grip], pos=(0, rest, 0))])
        art.out_json('Scene/Tower/%s.json' % name, tmpl)

    figure('Miner', (250, 210, 170), (90, 120, 170), False)
    figure('CatMiner', (240, 170, 90), (200, 110, 60), True)


def flights(art):
    # The forget boss's fire that circles the shooter, the jelly bottle's colour ball, the seed.
    fire = Image.new('RGBA', (64, 80), (0, 0, 0, 0))
    d = ImageDraw.Draw(fire)
    d.polygon([(32, 2), (58, 50), (46, 76), (18, 76), (6, 50)], fill=(120, 230, 200, 230))
    d.polygon([(32, 24), (46, 56), (38, 72), (26, 72), (18, 56)], fill=(230, 255, 245, 255))
    art.out(SKILL + 'FireFly.png', fire, palette=16)
    art.out_json('Scene/SkillObject/FireFly.json',
                 node('FireFly', children=[node('model', [sprite(SKILL + 'FireFly.png', (52, 64), 45)])]))
    bottle = Image.new('RGBA', (64, 80), (0, 0, 0, 0))
    d = ImageDraw.Draw(bottle)
    d.rectangle((24, 2, 40, 22), fill=(170, 120, 70, 255), outline=(80, 50, 20, 255), width=2)
    d.rounded_rectangle((8, 20, 56, 78), radius=16, fill=(160, 220, 240, 200), outline=(60, 110, 140, 255), width=4)
    d.ellipse((18, 36, 46, 64), fill=(255, 255, 255, 255))
    art.out(SKILL + 'BottleBallFly.png', bottle, palette=32)
    art.out_json('Scene/SkillObject/BottleBallFly.json',
                 node('BottleBallFly', children=[node('model', [sprite(SKILL + 'BottleBallFly.png', (56, 70), 45)])]))
    seed = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(seed)
    d.ellipse((10, 6, 38, 42), fill=(150, 100, 40, 255), outline=(70, 40, 10, 255), width=3)
    d.line((24, 6, 24, 0), fill=(60, 160, 60, 255), width=4)
    d.ellipse((22, 0, 38, 10), fill=(80, 190, 80, 255))
    art.out(SKILL + 'FlowerSeed.png', seed, palette=16)
    art.out_json('Scene/SkillObject/FlowerSeed.json',
                 node('FlowerSeed', children=[node('model', [sprite(SKILL + 'FlowerSeed.png', (44, 44), 45)])]))


def joker_flight(art):
    # The joker boss's thrown ball: a harlequin ball with its shadow and a sparkling trail.
    img = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((4, 4, 91, 91), fill=(180, 60, 160, 255), outline=(70, 20, 60, 255), width=4)
    d.pieslice((4, 4, 91, 91), 0, 90, fill=(90, 210, 90, 255))
    d.pieslice((4, 4, 91, 91), 180, 270, fill=(90, 210, 90, 255))
    d.ellipse((34, 34, 62, 62), fill=(250, 230, 90, 255), outline=(70, 20, 60, 255), width=3)
    art.out(SKILL + 'JokerFly.png', img, palette=32)
    b = TEX + 'Scene/Ball/'
    trail = node('effect_bossjokershoot_tuowei', children=[
        node('spark', [{'type': 'ParticleSystem', 'startLifetime': 0.5, 'startSpeed': 30, 'startSize': 12,
                        'emissionRate': 20, 'loop': True, 'startColor': [0.9, 0.5, 1, 0.8], 'sortingOrder': 98}])])
    art.out_json('Scene/SkillObject/JokerFly.json', node('JokerFly', children=[
        node('ball_shadow', [sprite(b + 'black_ball_shadow.png', (82, 82), 99, (1, 1, 1, 0.35))]),
        node('ball', [sprite(SKILL + 'JokerFly.png', (82, 82), 100)]),
        trail]))


def pumpkin(art):
    # The pumpkin shell over a tinted ball: with the shell on, the colour shows through its mouth.
    img = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for box in ((4, 14, 52, 92), (44, 14, 92, 92), (22, 10, 74, 94)):
        d.ellipse(box, fill=(240, 130, 30, 255), outline=(150, 60, 10, 255), width=3)
    d.rectangle((42, 2, 54, 16), fill=(80, 130, 40, 255))
    for x in (30, 58):
        d.polygon([(x, 38), (x + 10, 52), (x - 4, 52)], fill=(0, 0, 0, 0))
    d.polygon([(28, 66), (68, 66), (60, 78), (36, 78)], fill=(0, 0, 0, 0))
    art.out(TEX + 'Scene/Ball/pumpkin_shell.png', img, palette=32)
    b = TEX + 'Scene/Ball/'
    tmpl = node('PumpkinBall', [animator(('PumpkinBall_model_1', 0.4))], [
        node('shadow', [sprite(b + 'black_ball_shadow.png', (82, 82), 4, (1, 1, 1, 0.35))], pos=(4, -6, 0)),
        node('model', [sprite(b + 'white_ball.png', (82, 82), 5), {'type': 'BoxCollider2D', 'size': [82, 82]}]),
        node('model_1', [sprite(b + 'pumpkin_shell.png', (88, 88), 6)]),
        node('obstacle'), node('collect'), node('tail', active=False),
    ])
    art.out_json('Assets/Arts/Prefabs/Scene/Ball/PumpkinBall.prefab.json', tmpl)


def collectors(art):
    # The magic cauldron (Alchemy) and the oven (BreadMake): each counts the balls it takes in.
    a = TEX + 'Scene/Adornment/'
    pot = Image.new('RGBA', (160, 150), (0, 0, 0, 0))
    d = ImageDraw.Draw(pot)
    d.ellipse((10, 40, 150, 146), fill=(50, 50, 60, 255), outline=(20, 20, 25, 255), width=6)
    d.ellipse((16, 30, 144, 70), fill=(140, 60, 200, 255), outline=(20, 20, 25, 255), width=6)
    for x, y in ((50, 40), (90, 36), (110, 48)):
        d.ellipse((x - 9, y - 9, x + 9, y + 9), fill=(210, 150, 255, 255))
    art.out(a + '1021.png', pot, palette=32)
    oven = Image.new('RGBA', (160, 150), (0, 0, 0, 0))
    d = ImageDraw.Draw(oven)
    d.rounded_rectangle((8, 20, 152, 146), radius=26, fill=(200, 120, 70, 255), outline=(90, 45, 20, 255), width=6)
    d.chord((34, 56, 126, 150), 180, 360, fill=(40, 20, 10, 255))
    d.rectangle((60, 2, 84, 24), fill=(120, 110, 100, 255), outline=(60, 50, 40, 255), width=3)
    for x in (56, 80, 104):
        d.ellipse((x - 8, 92, x + 8, 104), fill=(255, 160, 40, 255))
    art.out(a + '1013.png', oven, palette=32)
    # Their skeletons' pictures: the cauldron's brew in the colour it wants (grey, or bread for a
    # food cauldron), with two bubbles the game tints; the oven's three baking stages of each food.
    brews = {'orange': (240, 150, 40), 'yellow': (240, 220, 40), 'blue': (40, 150, 230), 'red': (230, 60, 50),
             'green': (80, 200, 60), 'purple': (190, 70, 240), 'grey': (150, 150, 170), 'bread': (210, 160, 90)}
    cauldron = {}
    for skin, colour in brews.items():
        img = pot.copy()
        d = ImageDraw.Draw(img)
        d.ellipse((16, 30, 144, 70), fill=colour + (255,), outline=(20, 20, 25, 255), width=6)
        art.out(a + 'cauldron_%s.png' % skin, img, palette=32)
        cauldron[skin] = a + 'cauldron_%s.png' % skin
    bubble = Image.new('RGBA', (40, 40), (0, 0, 0, 0))
    ImageDraw.Draw(bubble).ellipse((3, 3, 36, 36), fill=(255, 255, 255, 200), outline=(255, 255, 255, 255), width=3)
    art.out(a + 'cauldron_bubble.png', bubble, palette=16)
    foods = {'donut': (230, 130, 170), 'bread': (220, 160, 80), 'cake': (250, 230, 200)}
    stages = {'donut': (0.867, 0.533, 0.833), 'bread': (0.867, 0.533, 0.533), 'cake': (0.867, 1.3, 0.567)}
    # The stage events: the oven's puff (the game plays its effect on each).
    events = {'donut': (True, True, False), 'bread': (True, True, True), 'cake': (True, False, False)}
    baking = {}
    for food, colour in foods.items():
        for stage in (1, 2, 3):
            img = oven.copy()
            d = ImageDraw.Draw(img)
            r = 12 + stage * 8
            done = art.mix(colour, (120, 70, 30), (stage - 1) * 0.25)
            d.ellipse((80 - r, 112 - r * 0.7, 80 + r, 112 + r * 0.3), fill=done + (255,), outline=(60, 35, 15, 255),
                      width=3)
            if food == 'donut':
                d.ellipse((80 - r * 0.3, 104 - r * 0.2, 80 + r * 0.3, 104 + r * 0.1), fill=(40, 20, 10, 255))
            for i in range(stage):
                d.arc((60 + i * 14, 0 - i * 4, 76 + i * 14, 20 - i * 4), 200, 340, fill=(240, 240, 240, 255), width=3)
            art.out(a + 'oven_%s_%d.png' % (food, stage), img, palette=32)
            baking['%s_%d' % (food, stage)] = a + 'oven_%s_%d.png' % (food, stage)
    skeletons = {
        'Alchemy': {'type': 'SkeletonAnimation', 'skeleton': 'Alchemy', 'size': [150, 140], 'sortingOrder': 4,
                    'animations': [{'name': 'idle', 'duration': 1.0}], 'skinSprites': cauldron},
        'BreadMake': {'type': 'SkeletonAnimation', 'skeleton': 'BreadMake', 'size': [150, 140], 'sortingOrder': 4,
                      'animations': [dict({'name': '%s_%d' % (f, s), 'duration': stages[f][s - 1]},
                                          **({'events': [{'name': 'puff', 'time': 0}]} if events[f][s - 1] else {}))
                                     for f in foods for s in (1, 2, 3)],
                      'skinSprites': {f: a + '1013.png' for f in foods}, 'animationSprites': baking},
    }
    states = animator(('idle', 0.2), ('scale', 0.3))
    for name, pic in (('Alchemy', '1021.png'), ('BreadMake', '1013.png')):
        top = node('top', children=[node('num', [text('0/0', 30)])], pos=(0, 100, 0))
        parts = [node('model', [sprite(a + pic, (150, 140), 4), skeletons[name]]), top]
        if name == 'Alchemy':
            parts += [node('effect_%d' % i, [sprite(a + 'cauldron_bubble.png', (26, 26), 5)], pos=(x, 40, 0))
                      for i, x in ((1, -30), (2, 24))]
        art.out_json(ADORN + name + '.prefab.json', node(name, [states], parts))


def interface(art):
    # Pictures the interface code draws by address: the flying coin, the unlimited mark, the glow
    # behind a portrait and the grey material of locked images.
    art.icon(TEX + 'UI/Coin.png', (250, 190, 40), '$', 'circle', 64)
    inf = Image.new('RGBA', (64, 40), (0, 0, 0, 0))
    d = ImageDraw.Draw(inf)
    for box in ((4, 6, 34, 34), (30, 6, 60, 34)):
        d.ellipse(box, outline=(255, 255, 255, 255), width=6)
    art.out('Assets/Arts/AssetContainer/infinite.png', inf, palette=8)
    glow = Image.new('RGBA', (128, 128), (0, 0, 0, 0))
    px = glow.load()
    for y in range(128):
        for x in range(128):
            r = math.hypot(x - 63.5, y - 63.5) / 64
            if r < 1:
                px[x, y] = (255, 240, 180, int(200 * (1 - r) ** 2))
    art.out('Assets/Arts/AssetContainer/smooth_light.png', glow)
    grey = Image.new('RGBA', (8, 8), (150, 150, 150, 255))
    art.out(TEX + 'UI/grey.png', grey, palette=4)
    art.out_json('Assets/Arts/Materials/UIMat/image_grey_mat.mat', {'texture': TEX + 'UI/grey.png'})


def targets(art):
    # Target icons of the scene objects a level may ask to collect (collect target 3_<style>), the
    # reward target's icon, and the food board's dishes (ball styles 134..138).
    t = TEX + 'Single/TargetIcon/'
    for style, label, colour in ((10006, 'FLY', (250, 150, 210)), (10007, 'SNOW', (230, 240, 255)),
                                 (10008, 'YUM', (250, 200, 80)), (10010, 'RBT', (230, 230, 230)),
                                 (10011, 'BOX', (190, 120, 220)), (10012, 'BEAR', (170, 120, 80)),
                                 (10013, 'FISH', (90, 160, 230)), (10014, 'STL', (150, 150, 145)),
                                 (10015, 'ARR', (150, 100, 50)), (10016, 'SHIP', (200, 150, 40))):
        art.icon(t + '3_%d.png' % style, colour, label, 'circle', 80)
    art.icon(t + '3_10015_1.png', (190, 130, 70), 'ARR', 'circle', 80)
    art.icon(t + '4_0.png', (250, 200, 60), 'GIFT', 'star', 80)
    # save-the-birds: the birds left in their cages
    art.icon(t + '5_0.png', (240, 190, 70), 'BIRD', 'circle', 80)
    b = TEX + 'Scene/Ball/'
    for style, colour, label in ((134, (240, 150, 180), 'DNT'), (135, (220, 170, 100), 'BRD'),
                                 (136, (250, 230, 240), 'CAKE'), (137, (120, 220, 150), 'JLY'),
                                 (138, (70, 60, 60), 'OREO')):
        art.icon(b + '%d.png' % style, colour, label, 'circle', 96)


def draw(art):
    targets(art)
    mirror_cannon(art)
    claws(art)
    flights(art)
    joker_flight(art)
    pumpkin(art)
    collectors(art)
    interface(art)
