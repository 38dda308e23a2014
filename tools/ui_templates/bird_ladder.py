"""The bird streak ladder: ten steps winding up a tree on one screen, checkpoint chests on levels
3, 6 and 10 (the last with the bird avatar's marker), the hand that marks the level to play, the
offer button, the level button and the leaf effect."""
from ui_templates.common import node, rect, stretch, label, image, button
from ui_templates.events import window_root, anim, state, scale, alpha
from ui_templates.promotions import fit

UI = 'Assets/Arts/Prefabs/UI/'
EV = 'Assets/Arts/Textures/Single/Event/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
CAGE = 'Assets/Arts/Textures/Scene/AdornmentOther/Birdcage_0.png'
STEPS = 10
CHESTS = (3, 6, 10)  # levels of the checkpoint chests
BOTTOM = -620
GAP = 120
# Three columns, so the hand (240 above its step) never stands on the next two steps.
XS = (300, 0, -300, 0, 300, 0, -300, 0, 300, 0)


def step_pos(level):
    return (XS[level - 1], BOTTOM + (level - 1) * GAP)


def step(level):
    comps = [rect((150, 150), step_pos(level))]
    branch = image('branch', (170, 60), (0, -60), (0.45, 0.3, 0.15, 1))
    if level in CHESTS:
        chest = CHESTS.index(level) + 1
        kids = [branch, node('BoxObj', [rect((140, 140)), {'type': 'Image', 'sprite': ICON + '3%d-0.png' % chest},
                                        {'type': 'Button'}])]
        if level == CHESTS[-1]:
            # The last chest also earns the bird avatar: its marker explains that.
            kids.append(node('Hand', [rect((90, 90), (80, 70))], [
                node('bg', [rect((90, 90)), {'type': 'Image', 'sprite': ICON + '400-0.png'}, {'type': 'Button'}])]))
        return node('Level_%d' % level, comps, kids)
    return node('Level_%d' % level, comps, [
        branch,
        # Each step's bird waits in its cage until the step is passed.
        image('cage', (90, 90), (55, 55), sprite=CAGE),
        image('CompleteObj', (130, 130), sprite=EV + 'node_passed.png', color=(0.75, 0.95, 1, 1),
              children=[label('level', (120, 70), font=48, text=str(level))]),
        image('PresentObj', (130, 130), sprite=EV + 'node.png', color=(1, 0.95, 0.7, 1),
              children=[label('level', (120, 70), font=48, text=str(level), color=(0.25, 0.2, 0.1, 1))]),
    ])


def bird_window():
    tree = [image('sky', (1080, 1920), (0, 0), (0.55, 0.8, 0.95, 1)),
            image('trunk', (160, 1400), (0, -120), (0.5, 0.33, 0.18, 1)),
            image('crown', (900, 420), (0, 560), (0.35, 0.65, 0.3, 1))]
    level = node('Level', [rect((1080, 1920))], [step(l) for l in range(1, STEPS + 1)])
    x, y = step_pos(1)
    hand = node('Hand', [rect((120, 120), (x - 10, y + 240)),
                         {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Guide/hand.png'}, {'type': 'Button'}])
    roll = node('DiscountRoll', [rect((200, 200)), anim([state('DaliyProps_An', 0.8, [scale('', 0.6, 1, 0.8),
                                                                                       alpha('effect_baoxiang_3', 0, 1, 0.8)])])],
                [image('effect_baoxiang_3', (320, 320), color=(1, 0.95, 0.5, 0.4), active=False)], active=False)
    offer = node('Activity_btn', [rect((200, 200), (-400, 600)), {'type': 'Image', 'color': [0.3, 0.6, 0.95, 1]},
                                  {'type': 'Button'}], [
        image('icon', (140, 140), (0, 20), sprite=ICON + '30-0.png'),
        label('name', (190, 60), (0, -75), 34, 'Offer'),
        image('discount', (110, 70), (65, 85), (0.85, 0.15, 0.15, 1),
              children=[fit(label('discountText', (88, 60), font=34, text=''))])], active=False)
    level_btn = node('Level_btn', [rect((460, 170), (0, -800)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]},
                                   {'type': 'Button'}], [label('level', (440, 140), font=70, text='1')])
    back = button('back_btn', (140, 120), (-440, 860), (0.85, 0.25, 0.2, 1), '<', 60)
    title = label('title', (560, 100), (120, 860), 56, 'Bird Rescue', (0.1, 0.2, 0.35, 1))
    birds = node('SaveBirds', [stretch()], tree + [level, hand, roll, offer, level_btn, back, title])
    eff = image('eff', (1080, 1920), (0, 0), (0.6, 0.9, 0.5, 0.08))
    root = window_root('EventTwoLevelWindow', [birds, eff])
    # The hand's fall eases in and out.
    root['components'].append({'type': 'EventHand', 'Curve': {'keys': [
        {'time': 0, 'value': 0, 'inTangent': 0, 'outTangent': 0},
        {'time': 1, 'value': 1, 'inTangent': 0, 'outTangent': 0}]}})
    return root


def templates():
    return [(UI + 'EventTwoLevelWindow', bird_window())]
