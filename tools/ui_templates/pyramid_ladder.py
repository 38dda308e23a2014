"""The pyramid ladder window: twelve steps climbing a sand pyramid, checkpoint chests on every
fourth, the hand that marks the level to play, the offer button, the level button and the sand
effect; and the coupon icons that a chest's discount roll flies as."""
from ui_templates.common import node, rect, stretch, label, image, button
from ui_templates.events import window_root, anim, state, scale, alpha
from ui_templates.promotions import fit

UI = 'Assets/Arts/Prefabs/UI/'
EV = 'Assets/Arts/Textures/Single/Event/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
SAND = (0.55, 0.4, 0.2, 1)
STEPS = 12
CHESTS = (4, 8, 12)  # levels of the checkpoint chests
FIRST = 300
GAP = 250
HEIGHT = FIRST + (STEPS - 1) * GAP + 500


def step_x(level):
    # The steps zigzag inwards as the pyramid narrows towards its top.
    width = 330 - 22 * (level - 1)
    return (-width, 0, width, 0)[(level - 1) % 4]


def step(level):
    bottom = (0.5, 0)
    comps = [rect((170, 170), (step_x(level), FIRST + (level - 1) * GAP), bottom, bottom)]
    pad = image('stone', (170, 170), color=(0.8, 0.65, 0.4, 1))
    if level in CHESTS:
        chest = CHESTS.index(level) + 1
        kids = [pad, node('BoxObj', [rect((150, 150)), {'type': 'Image', 'sprite': ICON + '3%d-0.png' % chest},
                                     {'type': 'Button'}])]
        if level == CHESTS[-1]:
            # The last chest also earns the pyramid avatar: its marker explains that.
            kids.append(node('Hand', [rect((90, 90), (70, 90))], [
                node('bg', [rect((90, 90)), {'type': 'Image', 'sprite': ICON + '400-0.png'}, {'type': 'Button'}])]))
        return node('Level_%d' % level, comps, kids)
    return node('Level_%d' % level, comps, [
        pad,
        image('CompleteObj', (150, 150), sprite=EV + 'node_passed.png',
              children=[label('level', (140, 80), font=54, text=str(level))]),
        image('PresentObj', (150, 150), sprite=EV + 'node.png',
              children=[label('level', (140, 80), font=54, text=str(level), color=(0.35, 0.2, 0.1, 1))]),
    ])


def desert_window():
    bottom = (0.5, 0)
    content = node('Content', [rect((1080, HEIGHT), (0, 0), bottom, bottom, bottom)], [
        image('bg', (1080, HEIGHT), (0, HEIGHT / 2), (0.93, 0.78, 0.5, 1)),
        # The pyramid's silhouette behind the steps.
        image('pyramid', (900, HEIGHT - 300), (0, (HEIGHT - 300) / 2), (0.85, 0.66, 0.38, 1)),
        node('Level', [rect((1080, HEIGHT), (0, 0), bottom, bottom, bottom)], [step(l) for l in range(1, STEPS + 1)]),
        node('Hand', [rect((120, 120), (step_x(1) - 10, FIRST + 176), bottom, bottom),
                      {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Guide/hand.png'}, {'type': 'Button'}]),
        image('ScreenEffectSand', (1080, 1920), (0, 960), (0.95, 0.8, 0.45, 0.18)),
    ])
    scroll = node('ScrollView', [stretch(), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [content])])
    roll = node('DiscountRoll', [rect((200, 200)), anim([state('DaliyProps_An', 0.8, [scale('', 0.6, 1, 0.8),
                                                                                       alpha('effect_baoxiang_3', 0, 1, 0.8)])])],
                [image('effect_baoxiang_3', (320, 320), color=(1, 0.95, 0.5, 0.4), active=False)], active=False)
    desert = node('Desert', [stretch()], [scroll, roll])
    offer = node('Activity_btn', [rect((220, 220), (400, 640)), {'type': 'Image', 'color': [0.95, 0.55, 0.2, 1]},
                                  {'type': 'Button'}], [
        image('icon', (150, 150), (0, 20), sprite=ICON + '30-0.png'),
        label('name', (210, 60), (0, -80), 36, 'Offer'),
        image('discount', (110, 70), (70, 90), (0.85, 0.15, 0.15, 1),
              children=[fit(label('discountText', (88, 60), font=34, text=''))])], active=False)
    level_btn = node('Level_btn', [rect((460, 170), (0, -780)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]},
                                   {'type': 'Button'}], [label('level', (440, 140), font=70, text='1')])
    back = button('back_btn', (140, 120), (-440, 860), (0.85, 0.25, 0.2, 1), '<', 60)
    title = label('title', (600, 100), (150, 860), 56, 'Pyramid Streak', (0.35, 0.2, 0.1, 1))
    root = window_root('EventDesertLevelWindow', [desert, offer, level_btn, back, title])
    # The fall of the hand eases in and out.
    root['components'].append({'type': 'EventHand', 'Curve': {'keys': [
        {'time': 0, 'value': 0, 'inTangent': 0, 'outTangent': 0},
        {'time': 1, 'value': 1, 'inTangent': 0, 'outTangent': 0}]}})
    return root


def coupon(asset):
    return node(str(asset), [rect((120, 120)), {'type': 'Image', 'sprite': ICON + '%d-0.png' % asset,
                                                'raycastTarget': False}],
                [label('TMP_Price', (120, 50), (0, -70), 34, '')])


def templates():
    return [(UI + 'EventDesertLevelWindow', desert_window()),
            ('Assets/Arts/ResIcon/0/50', coupon(50)), ('Assets/Arts/ResIcon/0/51', coupon(51))]
