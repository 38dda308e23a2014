"""The 100-player race: its map (a marsh with eight lily pads up to the prize, the rocks that break
as players drop out, fourteen heads and the slot rows they jump into), the matching screen and the
settlement panel."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
RACE = 'Assets/Arts/Textures/Single/Hundred/'
HEAD = 'Leaderboard/HeadPortrait/'
DARK = (0.1, 0.25, 0.15, 1)
STAGES = 8
HEADS = 14
MAP_H = 3200
FIRST_Y = 360
GAP = 330
SLOT = 68
X = (0, -230, 230, -230, 230, -230, 230, -230, 0)


def anim(states):
    return {'type': 'Animator', 'states': states}


def state(name, length=0.3, tracks=(), loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': list(tracks)}


def scale(path, a, b, length=0.3):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}


def alpha(path, a, b, length=0.3):
    return {'path': path, 'property': 'alpha', 'keys': [{'time': 0, 'value': [a]}, {'time': length, 'value': [b]}]}


def rotate(path, a, b, length=0.3):
    return {'path': path, 'property': 'rotation', 'keys': [{'time': 0, 'value': [a]}, {'time': length, 'value': [b]}]}


def bottom(size, pos):
    return rect(size, pos, (0.5, 0), (0.5, 0), (0.5, 0.5))


def stage_y(i):
    return FIRST_Y + i * GAP


def route_point(i):
    return node('p%d' % i, [bottom((10, 10), (X[i], stage_y(i)))], [
        node('P', [rect((10, 10), (0, 30))], [node('Nodes', [rect((10, 10))])])])


def head(i, player=False):
    rot = anim([state('JumpHeadIcon_In', 0.4, [scale('', 0.3, 1, 0.4)]),
                state('JumpHeadIcon_rotate', 0.4, [rotate('', 0, 360, 0.4)]),
                state('JumpHeadIcon_rotate_R', 0.4, [rotate('', 0, -360, 0.4)]),
                state('JumpHeadIcon_Out', 0.4, [alpha('', 1, 0, 0.4), scale('', 1, 0.4, 0.4)]),
                state('JumpHeadIcon_down', 0.5, [alpha('', 1, 0, 0.5),
                                                {'path': '', 'property': 'position', 'keys': [
                                                    {'time': 0, 'value': [0, 0]}, {'time': 0.5, 'value': [0, -160]}]}])])
    row, col = divmod(i, 7)
    return node('head_%d' % i, [bottom((80, 80), (-3 * 90 + col * 90, 120 + row * 95)),
                                anim([state('HeadIcon_1', 0.08, [scale('', 1, 0.85, 0.08)]),
                                      state('HeadIcon_2', 0.2, [scale('', 1.15, 1, 0.2)])])], [
        node('rotate', [rect((80, 80)), rot], [
            image('ring', (86, 86), color=(1, 0.85, 0.2, 1) if player else (0.95, 0.95, 0.95, 1)),
            image('icon', (76, 76), sprite=HEAD + '1.png')])])


def slot_group(n):
    return node(str(n), [rect((n * SLOT, 80))],
                [node('s%d' % k, [rect((SLOT, 80), (-(n - 1) * SLOT / 2 + k * SLOT, 0))]) for k in range(n)])


def hundred_map():
    frame = (0.5, 0), (0.5, 0), (0.5, 0)
    pads = [image('pad_%d' % i, (220, 132), (X[i], stage_y(i) - 10), sprite=RACE + 'pad.png', extra=[])
            for i in range(1, STAGES)]
    for p in pads:
        p['components'][0] = bottom((220, 132), p['components'][0]['anchoredPosition'])
    rocks = []
    for i in range(STAGES):
        y = (stage_y(i) + stage_y(i + 1)) / 2
        x = (X[i] + X[i + 1]) / 2
        rocks.append(node('rock_%d' % i, [bottom((200, 100), (x, y))], [
            image('stone', (200, 100), sprite=RACE + 'rock.png'),
            image('mask', (160, 70), color=(0.3, 0.28, 0.26, 0.9))]))
    lands = [node('land_%d' % i, [bottom((200, 120), (X[i + 1], stage_y(i + 1) - 10)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                  {'type': 'Button'}], [
        image('num', (70, 70), (-90, -40), (0.2, 0.45, 0.25, 0.9),
              children=[label('Text', (70, 64), font=40, text=str(i + 1))])]) for i in range(STAGES)]
    win = node('winImg', [bottom((260, 260), (0, stage_y(STAGES) + 60)), {'type': 'Image', 'sprite': RACE + 'prize.png'},
                          {'type': 'Button'}], [label('Text', (260, 60), (0, -150), 40, '10000', (1, 0.9, 0.3, 1))])
    raw = node('RawImage', [rect((1080, MAP_H), (0, 0), *frame), {'type': 'Image', 'sprite': RACE + 'marsh_bg.jpg',
                                                                   'raycastTarget': False}], [
        node('Pads', [rect((1080, MAP_H), (0, 0), *frame)], pads),
        node('Rocks', [rect((1080, MAP_H), (0, 0), *frame)], rocks),
        node('Lands', [rect((1080, MAP_H), (0, 0), *frame)], lands),
        win,
        node('Route', [rect((1080, MAP_H), (0, 0), *frame)], [route_point(i) for i in range(STAGES + 1)]),
        node('Content', [rect((1080, MAP_H), (0, 0), *frame)], [slot_group(n) for n in range(1, HEADS + 1)]),
        node('Heads', [rect((1080, MAP_H), (0, 0), *frame)], [head(i, i == 0) for i in range(HEADS)]),
        node('Effects', [rect((1080, MAP_H), (0, 0), *frame)])])
    content = node('Content', [rect((1080, MAP_H), (0, 0), *frame)], [raw])
    scroll = node('ScrollView', [stretch(), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [content])])
    top_anim = anim([state('HundredBattlesPanel_top_In', 0.4, [scale('', 0.6, 1, 0.4)]),
                     state('HundredBattlesPanel_top_Scores', 0.4, [scale('normal/playerNum', 1.4, 1, 0.4)])])
    counter = lambda name, x, caption: node(name, [rect((300, 120), (x, 20)), {'type': 'Image', 'color': [0.1, 0.3, 0.2, 0.85]}],
                                            [label('caption', (280, 40), (0, 34), 28, caption),
                                             label('Text', (280, 70), (0, -14), 52, '')])
    normal = node('normal', [rect((1000, 330))], [
        image('panel', (1000, 330), color=(0.95, 0.92, 0.8, 0.95)),
        label('title', (700, 80), (0, 120), 54, 'Marsh Quest', DARK),
        counter('level', -300, 'Levels'), counter('playerNum', 300, 'Players'),
        node('timer', [rect((300, 60), (0, 20)), {'type': 'Image', 'color': [0.3, 0.3, 0.35, 0.8]}],
             [label('downTime', (280, 56), font=34)]),
        label('des', (900, 80), (0, -110), 36, '', DARK)])
    fail = node('fail', [rect((1000, 330))], [
        image('panel', (1000, 330), color=(0.6, 0.3, 0.3, 0.95)),
        label('title', (700, 80), (0, 110), 54, 'Marsh Quest'),
        label('failDes', (900, 90), (0, 10), 40, ''),
        node('timer', [rect((320, 70), (0, -100)), {'type': 'Image', 'color': [0.2, 0.1, 0.1, 0.8]}],
             [label('downCDTime', (300, 64), font=40)])], active=False)
    top = node('Top', [rect((1000, 330), (0, 760)), top_anim], [normal, fail])
    tap = label('tapToContinue', (800, 80), (0, -860), 48, 'Tap to continue', active=False)
    close = button('close_btn', (120, 120), (460, 880), (0.85, 0.25, 0.2, 1), 'X', 60)
    root = node('HundredBattlesPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                        view_animator()],
                [node('Bg', [stretch(), {'type': 'Image', 'color': [0.15, 0.3, 0.22, 1]}]),
                 node('Content', [stretch()], [scroll]), top, tap, close])
    return root


def loading_panel():
    heads = [image('head_%d' % i, (110, 110), (-330 + (i % 6) * 132, 170 - (i // 6) * 140), sprite=HEAD + '1.png')
             for i in range(18)]
    content = node('Content', [rect((900, 1100))], [
        image('bg', (900, 1100), color=(0.95, 0.92, 0.8, 1)),
        label('title', (800, 100), (0, 460), 56, 'Marsh Quest', DARK),
        label('finding', (800, 80), (0, 370), 44, 'Finding players...', DARK),
        node('heads', [rect((860, 500), (0, 120))], heads),
        node('found', [rect((860, 300), (0, -300))], [
            image('ring', (170, 170), color=(1, 0.85, 0.2, 1)),
            image('headIcon', (150, 150), sprite=HEAD + '1.png')], active=False),
        label('playerNum', (500, 90), (0, -470), 64, '0/100', DARK),
        image('loading', (140, 140), (0, -300), (1, 1, 1, 0))])
    return panel_root('HundredBattlesLoadingPanel', [content])


def settlement_panel():
    others = [image('HeadIcon (%d)' % i, (90, 90), (-390 + (i % 7) * 130, 60 - (i // 7) * 110), sprite=HEAD + '1.png')
              for i in range(13)]
    content = node('Content', [rect((960, 1400))], [
        image('bg', (960, 1400), color=(0.95, 0.92, 0.8, 1)),
        label('title', (800, 110), (0, 600), 70, 'You made it!', DARK),
        image('HeadIcon (10)', (170, 170), (0, 400), sprite=HEAD + '1.png'),
        node('GameObject', [rect((900, 260), (0, 40))], others),
        label('des_text', (860, 100), (0, -150), 42, '', DARK),
        node('coin', [rect((420, 120), (0, -290))], [
            image('icon', (110, 110), (-120, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
            label('coin_text', (260, 100), (60, 0), 70, '0', DARK)]),
        node('CoinPanel', [rect((400, 110), (0, 780)), {'type': 'Image', 'color': [0.2, 0.2, 0.25, 0.8]},
                           {'type': 'ResPanel', 'assetType': 1, 'isShowAdd': False, 'resCountTxMP': 'Text',
                            'resIcon': 'icon'}], [
            image('icon', (96, 96), (-150, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
            label('Text', (220, 90), (20, 0), 48), label('LifeCount', (200, 40), (40, -40), 28, active=False),
            image('Unlimited', (50, 50), (-150, 0), (0.3, 0.7, 1, 1), active=False),
            image('Add', (60, 60), (160, 0), (0.3, 0.7, 0.3, 1), active=False)]),
        button('closeBtn', (420, 140), (0, -470), text='Claim', font=56),
        label('Click', (700, 70), (0, -580), 40, 'Tap to claim', DARK)])
    anim_root = {'type': 'Animator', 'states': view_animator()['states'] + [
        state('HundredBattlesSettlement_idle', 1.0, [scale('Content/coin', 1, 1.06, 1.0)], loop=True)]}
    root = panel_root('HundredBattlesSettlementPanel', [content])
    root['components'][3] = anim_root
    return root


def templates():
    return [(UI + 'HundredBattlesPanel', hundred_map()), (UI + 'HundredBattlesLoadingPanel', loading_panel()),
            (UI + 'HundredBattlesSettlementPanel', settlement_panel())]
