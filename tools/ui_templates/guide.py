"""The tutorial overlay (dark layer, description box with two buttons, the arrow and the hand,
and the camera that lifts level objects), the scene hand of level steps, the new-element
intro card, and the looping demo scene of each element the intro cards list."""
import json
import math
import os

from ui_templates.common import node, rect, stretch, label, image, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
GUIDE = 'Assets/Arts/Textures/UI/Guide/'
# The layer level objects are moved to while a step lifts them (GameLayer::Guide).
GUIDE_LAYER = 11


def pop(state='In', length=0.3):
    return {'type': 'Animator', 'states': [{'name': state, 'length': length, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.6, 0.6]}, {'time': length * 0.7, 'value': [1.08, 1.08]},
                                                   {'time': length, 'value': [1, 1]}]}]}]}


def hand_skeleton(size=(160, 160)):
    # The hand's state only: its picture is the image beside it.
    return {'type': 'SkeletonAnimation', 'skeleton': 'hand', 'size': list(size), 'color': [1, 1, 1, 0],
            'animations': [{'name': 'ClickIn', 'duration': 0.4}, {'name': 'ClickIdle', 'duration': 0.8}]}


def box_button(name, pos, colour, text):
    return node(name, [rect((300, 96), pos), {'type': 'Image', 'color': list(colour)}, {'type': 'Button'}],
                [label('desc', (280, 80), font=40, text=text)], active=False)


def guide_tips():
    main = node('main', [rect((900, 250), (0, 200)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 85},
                         {'type': 'Image', 'sprite': GUIDE + 'card.png', 'color': [1, 1, 1, 1], 'raycastTarget': False},
                         pop()], [
        label('desc', (840, 200), (0, 10), 42, color=(0.35, 0.2, 0.08, 1)),
        box_button('leftBtn', (-200, -80), (0.75, 0.4, 0.3, 1), 'Skip'),
        box_button('rightBtn', (200, -80), (0.3, 0.7, 0.3, 1), 'OK'),
    ], active=False)
    arrow = node('arrow', [rect((160, 160)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 86}], [
        image('Arrow', (110, 110), (0, 70), sprite=GUIDE + 'arrow.png', extra=[pop()]),
        node('Hand', [rect((150, 150), (40, -60)), hand_skeleton((150, 150))],
             [image('icon', (150, 150), sprite=GUIDE + 'hand.png')], active=False),
    ], active=False)
    camera = node('camera', [{'type': 'Camera', 'depth': 5, 'cullingMask': 1 << GUIDE_LAYER, 'overScreenOrder': 81}],
                  active=False)
    background = node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.627451]}, {'type': 'Button'}])
    return node('GuideTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}],
                [background, camera, main, arrow])


def guide_hand():
    model = {'name': 'model', 'layer': GUIDE_LAYER, 'components': [
        hand_skeleton((150, 150)),
        {'type': 'SpriteRenderer', 'sprite': GUIDE + 'hand.png', 'size': [150, 150], 'sortingOrder': 400}],
        'position': [40, -60, 0]}
    return {'name': 'GuideHand', 'layer': GUIDE_LAYER, 'components': [], 'children': [model]}


def guide_panel():
    model = lambda name, active: node(name, [rect((420, 360), (0, -128)), {
        'type': 'SkeletonAnimation', 'skeleton': 'element', 'size': [420, 360], 'color': [0.55, 0.75, 0.95, 1]}],
        active=active)
    close = node('close_btn', [rect((110, 110), (400, 390)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Common/close.png',
                                                               'color': [1, 1, 1, 1]}, {'type': 'Button'}],
                 active=False)
    body = [
        image('mainBG', (906.7, 874.4), (0, -12.7), sprite=GUIDE + 'card.png'),
        node('main', [rect((906, 874), (0, -12.82))], [
            label('title', (800, 80), (0, 360), 56, 'New!', (0.55, 0.3, 0.05, 1)),
            node('effectRoot', [rect((10, 10), (0, -128))]),
            model('model', True), model('model2', False),
            label('desc', (800, 220), (0, 200), 44, color=(0.35, 0.2, 0.08, 1)),
            close,
        ]),
    ]
    return panel_root('GuidePanel', body)


DEMO = 'Assets/Arts/Prefabs/Guide/'
BALL = 'Assets/Arts/Textures/Scene/Ball/'
LOOP = 2.0  # seconds; the card's model animation loops at the same length


def chain_point(x):
    """The demo's track: a shallow curve under the element's model, 215 units below its centre."""
    return [round(x, 2), round(-215 - 0.00012 * x * x + 8 * math.sin(x / 90.0), 2)]


def demo_scene(name):
    """A chain of seven balls rolls 240 units to the right over one loop with the element as its
    fourth ball (its picture set by the game); a ball flies in from the lower right and lands beside
    the element as it passes the middle (1 s), the element bounces, and the hit bursts. The chain
    fades in and out at the ends of the loop, so the loop starts over unseen. The children are the
    effects the model's animation events restart in order: the chain, the hit and its sparkle."""
    steps = 8
    tracks = [{'path': '', 'property': 'alpha', 'keys': [
        {'time': 0, 'value': [0]}, {'time': 0.2, 'value': [1]}, {'time': 1.75, 'value': [1]},
        {'time': LOOP, 'value': [0]}]}]
    balls = []
    for i in range(7):
        path = 'element' if i == 3 else 'ball%d' % i
        start = -480 + 120 * i
        keys = [{'time': round(LOOP * k / steps, 3), 'value': chain_point(start + 240 * k / steps)}
                for k in range(steps + 1)]
        tracks.append({'path': path, 'property': 'position', 'keys': keys})
        if i == 3:
            balls.append(image('element', (96, 96), chain_point(start), sprite=BALL + 'white_ball.png'))
        else:
            # The colour balls' pictures are strips of frames: the first frame is the ball at rest.
            balls.append(image(path, (76, 76), chain_point(start), sprite=BALL + '%d.png#0' % (i % 6)))
    tracks.append({'path': 'element', 'property': 'scale', 'keys': [
        {'time': 0, 'value': [1, 1]}, {'time': 1.0, 'value': [1, 1]}, {'time': 1.08, 'value': [1.3, 1.3]},
        {'time': 1.25, 'value': [1, 1]}, {'time': LOOP, 'value': [1, 1]}]})
    landing = chain_point(0)
    tracks.append({'path': 'shot', 'property': 'position', 'keys': [
        {'time': 0, 'value': [420, -300]}, {'time': 0.65, 'value': [420, -300]},
        {'time': 1.0, 'value': [landing[0] + 60, landing[1] - 20]}, {'time': LOOP, 'value': [420, -300]}]})
    tracks.append({'path': 'shot', 'property': 'scale', 'keys': [
        {'time': 0, 'value': [0, 0]}, {'time': 0.64, 'value': [0, 0]}, {'time': 0.66, 'value': [1, 1]},
        {'time': 1.0, 'value': [1, 1]}, {'time': 1.02, 'value': [0, 0]}, {'time': LOOP, 'value': [0, 0]}]})
    balls.append(image('shot', (76, 76), (420, -300), sprite=BALL + '2.png#0'))
    roll = {'type': 'Animator', 'useUnscaledTime': True, 'defaultState': 'roll',
            'states': [{'name': 'roll', 'length': LOOP, 'loop': True, 'tracks': tracks}]}
    chain = node('chain', [rect((10, 10)), {'type': 'CanvasGroup', 'alpha': 0}, roll], balls)

    # The bursts wait hidden until the model's events first restart them.
    def burst(child, colour, speed, size, lifetime, rate, duration):
        return node(child, [rect((10, 10), landing), {
            'type': 'ParticleSystem', 'duration': duration, 'loop': False, 'playOnAwake': True,
            'useUnscaledTime': True, 'startLifetime': lifetime, 'startSpeed': speed, 'startSize': size,
            'emissionRate': rate, 'maxParticles': 24, 'startColor': list(colour)}], active=False)
    hit = burst('hit', (1, 0.85, 0.35, 1), 320, 24, 0.45, 60, 0.25)
    sparkle = burst('sparkle', (1, 1, 1, 0.9), 110, 14, 0.7, 30, 0.4)
    return node(name, [rect((10, 10))], [chain, hit, sparkle])


def listed_types():
    """The elements the intro cards list (GuidePanelConfig, written by tools/gen_data.py)."""
    path = os.path.join('data', 'Configs', 'GuidePanelConfig.json')
    try:
        with open(path) as f:
            rows = json.load(f)
    except (OSError, ValueError):
        return []
    return sorted({int(r['id']) for r in rows if isinstance(r, dict) and isinstance(r.get('id'), int)})


def templates():
    demos = [(DEMO + '%d/GuideItem' % t, demo_scene('GuideItem')) for t in listed_types()]
    return [(UI + 'GuideTips', guide_tips()), (UI + 'GuidePanel', guide_panel()),
            ('Assets/Arts/Prefabs/Scene/GuideHand', guide_hand()),
            (DEMO + 'GuideItem', demo_scene('GuideItem'))] + demos
