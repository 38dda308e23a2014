"""The balloon climb: its window (a ladder of steps in the sky with a chest at each checkpoint,
the claim-all button over a dimmer) and its help page."""
import json
import os

from ui_templates.common import node, rect, stretch, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
BAL = 'Assets/Arts/Textures/Single/Balloon/'
EV = 'Assets/Arts/Textures/Single/Event/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
DARK = (0.15, 0.2, 0.35, 1)
NODE_GAP = 200
FIRST_NODE = 300
NODE_X = (-150, 0, 150, 0)
HERE = os.path.dirname(os.path.abspath(__file__))


def checkpoints():
    """The checkpoint steps of the shipped balloon table: one node per step, one chest per row."""
    path = os.path.join(HERE, '..', '..', 'data', 'Configs', 'BalloonConfig.json')
    try:
        rows = json.load(open(path))
        return [int(r['level']) for r in rows] or [10]
    except (OSError, ValueError, KeyError):
        return [3, 6, 10, 15, 20]


def anim(states):
    return {'type': 'Animator', 'states': states}


def state(name, length=0.3, tracks=()):
    return {'name': name, 'length': length, 'loop': False, 'tracks': list(tracks)}


def scale(path, a, b, length=0.3):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}


def alpha(path, a, b, length=0.3):
    return {'path': path, 'property': 'alpha', 'keys': [{'time': 0, 'value': [a]}, {'time': length, 'value': [b]}]}


def node_pos(i):
    return NODE_X[i % 4], FIRST_NODE + i * NODE_GAP


def ladder_node(i):
    x, y = node_pos(i)
    return node('node_%d' % i, [rect((130, 130), (x, y), (0.5, 0), (0.5, 0)),
                                anim([state('LevelIcon_In', 0.5, [scale('', 1.5, 1, 0.5)])])], [
        image('cloud', (130, 130), sprite=BAL + 'cloud.png'),
        image('m_Complete', (130, 130), sprite=BAL + 'cloud_passed.png', active=False),
        label('num', (120, 70), font=48, text=str(i + 1), color=DARK),
        image('m_effQuit', (200, 200), color=(1, 0.95, 0.5, 0.35), active=False),
        image('m_LoseEff', (200, 200), color=(0.3, 0.3, 0.3, 0.5), active=False)])


def reward_box(k, level):
    nx, y = node_pos(level - 1)
    x = nx - 300 if nx > 0 else nx + 300
    chest = ICON + '3%d-0.png' % min(4, k)
    fly = node('flyAsset', [rect((120, 120)), anim([state('FlyAsset_Up', 1.0, [
        {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 0]}, {'time': 1.0, 'value': [0, 260]}]},
        alpha('', 1, 0, 1.0)])])], [node('AssetContainer', [rect((120, 120))])], active=False)
    return node('box_%d' % k, [rect((180, 180), (x, y), (0.5, 0), (0.5, 0)),
                               anim([state('confirm_btn_In', 0.35, [scale('confirmBtn', 0.2, 0.45, 0.35)])])], [
        node('ImgBtn', [rect((150, 150)), {'type': 'Image', 'sprite': chest}, {'type': 'Button'}]),
        node('box_1', [rect((170, 170)), {'type': 'Image', 'sprite': BAL + 'chest_open.png', 'raycastTarget': False},
                       {'type': 'SkeletonAnimation', 'skeleton': 'chest', 'size': [170, 170], 'color': [1, 1, 1, 0],
                        'animations': [{'name': 'animation', 'duration': 0.6}]}], active=False),
        node('centrTrans', [rect((10, 10), (0, 60))]),
        node('confirmBtn', [rect((420, 200), (0, -90)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]},
                            {'type': 'Button'}, {'type': 'CanvasGroup'}],
             [label('Text', (400, 180), font=90, text='Claim')], active=False),
        fly])


def balloon_panel():
    levels = checkpoints()
    top = levels[-1]
    height = FIRST_NODE + top * NODE_GAP + 500
    frame = (0.5, 0), (0.5, 0), (0.5, 0)
    content = node('Content', [rect((1000, height), (0, 0), *frame)], [
        node('bg', [rect((1000, height), (0, 0), *frame),
                    {'type': 'Image', 'sprite': BAL + 'sky_bg.jpg', 'raycastTarget': False}]),
        node('Level', [rect((1000, height), (0, 0), *frame)], [ladder_node(i) for i in range(top)]),
        node('BoxReward', [rect((1000, height), (0, 0), *frame)],
             [reward_box(k, lv) for k, lv in enumerate(levels)])])
    scroll = node('ScrollView', [rect((1000, 1300), (0, -110)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [content])])
    body = node('Content', [rect((1040, 1760))], [
        image('bg', (1040, 1760), color=(0.55, 0.78, 0.95, 1)),
        image('balloon', (170, 220), (-380, 740), sprite=BAL + 'balloon.png'),
        label('title', (600, 110), (0, 780), 64, 'Balloon Rise', DARK),
        node('TimerContent', [rect((380, 70), (0, 690)), {'type': 'Image', 'color': [0.2, 0.3, 0.5, 0.8]}],
             [label('Time', (360, 64), font=38)]),
        label('Des', (880, 90), (0, 615), 40, '', DARK),
        scroll,
        button('Btn_Help', (100, 100), (-440, 780), (0.3, 0.55, 0.9, 1), '?', 60),
        button('close_btn', (110, 110), (440, 780), (0.85, 0.25, 0.2, 1), 'X', 60),
        image('mask_image', (1040, 1760), color=(0, 0, 0, 0.55), active=False),
        button('confirm_btn', (460, 150), (0, -640), text='Claim all', font=56, active=False)])
    return panel_root('BalloonPanel', [body])


def help_panel():
    step = lambda x, pic, caption: node('step_' + caption, [rect((300, 420), (x, 60))], [
        image('pic', (260, 260), (0, 60), sprite=BAL + pic),
        image('arrow', (90, 90), (0, -150), sprite=BAL + ('up.png' if caption != 'lose' else 'down.png'))])
    view = node('ViewRoot', [rect((960, 1000))], [
        image('bg', (960, 1000), color=(0.98, 0.95, 0.86, 1)),
        image('balloon', (200, 260), (0, 330), sprite=BAL + 'balloon.png'),
        node('GameObject', [rect((200, 200), (0, 330)),
                            {'type': 'SkeletonAnimation', 'skeleton': 'balloon', 'size': [200, 200], 'color': [1, 1, 1, 0],
                             'animations': [{'name': 'Idle', 'duration': 1.2}]}]),
        step(-310, 'help_win.png', 'win'), step(0, 'help_lose.png', 'lose'), step(310, 'help_chest.png', 'chest'),
        button('Button', (360, 130), (0, -400), text='OK', font=56)])
    holder = node('GameObject', [rect((960, 1000)), anim([state('HowToGetTreasureMap_In', 0.4, [scale('', 0.7, 1, 0.4)])])],
                  [view])
    return panel_root('BalloonHelpPanel', [holder])


def templates():
    return [(UI + 'BalloonPanel', balloon_panel()), (UI + 'BalloonHelpPanel', help_panel())]
