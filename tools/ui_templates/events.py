"""The ladder events: the home events page and its row, the temple ladder window with its nodes,
chests and shields, the lives offer, and the small popup card shared by the new-event, completed
and streak popups."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
ICON = 'Assets/Arts/Textures/Single/EventIcon/'
EV = 'Assets/Arts/Textures/Single/Event/'
DARK = (0.35, 0.2, 0.1, 1)
NODES = 10
NODE_GAP = 240
BOXES = [3, 6, 10]  # levels of the checkpoint chests
FIRST_NODE = 420
NODE_X = (-200, 0, 200, 0)


def window_root(name, body):
    return node(name, [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                       view_animator()], [node('Bg', [stretch(), {'type': 'Image', 'color': [0.2, 0.16, 0.12, 1]}])]
                + list(body))


def anim(states):
    return {'type': 'Animator', 'states': states}


def state(name, length=0.3, tracks=(), loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': list(tracks)}


def alpha(path, a, b, length=0.3):
    return {'path': path, 'property': 'alpha', 'keys': [{'time': 0, 'value': [a]}, {'time': length, 'value': [b]}]}


def scale(path, a, b, length=0.3):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}


def event_row():
    states = [
        node('unlockObj', [rect((300, 120), (300, -40)),
                           anim([state('unlock_shake', 0.4, [scale('', 1.2, 1, 0.4)])])],
             [image('lock', (80, 80), (0, 30), sprite=ICON + 'lock.png'),
              label('unlockTxMP', (300, 50), (0, -40), 28, '', DARK)], active=False),
        node('playObj', [rect((300, 140), (300, -40))],
             [button('playBtn', (240, 110), text='Play', font=44)], active=False),
        node('completeObj', [rect((300, 140), (300, -40))],
             [label('done', (280, 80), font=40, text='Done', color=(0.2, 0.55, 0.25, 1))], active=False),
        node('endObj', [rect((300, 140), (300, -40))],
             [button('Rechallenge', (260, 110), color=(0.9, 0.6, 0.2, 1), children=[
                 image('coin', (60, 60), (-80, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
                 label('coinTxMP', (150, 60), (30, 0), 40, '300')])], active=False),
    ]
    return node('EventItem', [rect((960, 280)), {'type': 'Image', 'color': [0.98, 0.93, 0.8, 1]}], [
        node('iconImg', [rect((220, 220), (-340, 0)), {'type': 'Image', 'color': [1, 1, 1, 1]}, {'type': 'Button'}]),
        label('nameTxMP', (420, 70), (-20, 80), 46, '', DARK),
        label('levelTxMP', (300, 60), (-80, 10), 38, '', DARK),
        label('lifeTxMP', (200, 60), (-80, -60), 34, '', DARK, active=False),
        node('timeObj', [rect((300, 60), (-60, -90)), {'type': 'Image', 'color': [0.3, 0.3, 0.35, 0.8]}],
             [label('time', (280, 56), font=32)], active=False),
        image('bingo', (120, 120), (-300, 70), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png', active=False),
        image('NewObj', (120, 60), (-410, 110), (0.9, 0.2, 0.2, 1), children=[label('Text', (120, 56), font=32, text='NEW')],
              active=False),
        image('redObj', (40, 40), (450, 110), (0.95, 0.15, 0.15, 1), active=False),
    ] + states)


def main_event_panel():
    kinds = node('Kind', [rect((700, 140), (0, 700))], [
        node('kind_%d' % i, [rect((320, 120), (-170 + 340 * i, 0)), {'type': 'Image', 'sprite': ICON + 'kind_normal.png'},
                             {'type': 'Button'}], [label('Text', (300, 100), font=44, text=t, color=DARK)])
        for i, t in enumerate(('Ladders', 'Challenges'))])
    scroll = node('ScrollView', [rect((1000, 1300), (0, -80)), {'type': 'Image', 'color': [1, 1, 1, 0.02]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}], [
        node('Viewport', [stretch(), {'type': 'RectMask2D'}], [
            node('Content', [rect((1000, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1))], [event_row()])])])
    title = label('title', (800, 120), (0, 840), 70, 'Events')
    back = button('back_btn', (140, 120), (-440, 840), (0.85, 0.25, 0.2, 1), '<', 60)
    return window_root('MainEventPanel', [title, back, kinds, scroll])


def life_icon(i):
    states = [state('lifeNormal_1', 0.1, [alpha('full', 1, 1, 0.1)]), state('lifeNormal_2', 0.1, [alpha('full', 0, 0, 0.1)]),
              state('lifeNull_broke', 0.4, [alpha('full', 1, 0), scale('', 1.3, 1, 0.4)]),
              state('lifeNull_broke_getback', 0.3, [alpha('full', 0, 1), scale('', 1.4, 1)])]
    return node('life_%d' % i, [rect((110, 110), (-260 + 120 * i, 0)), anim(states)], [
        image('empty', (110, 110), sprite=EV + 'shield_empty.png'),
        image('full', (110, 110), sprite=EV + 'shield_full.png')])


def ladder_node(i, snow=False):
    x = NODE_X[i % 4]
    y = FIRST_NODE + i * NODE_GAP
    win = 'LevelIcon_Christmas_In' if snow else 'LevelIcon_In'
    look = 'snow_' if snow else ''
    return node('node_%d' % i, [rect((150, 150), (x, y), (0.5, 0), (0.5, 0)),
                                anim([state(win, 0.5, [scale('', 1.5, 1, 0.5)])])], [
        image('stone', (150, 150), sprite=EV + look + 'node.png'),
        image('m_Complete', (150, 150), sprite=EV + look + 'node_passed.png', active=False),
        label('num', (140, 80), font=54, text=str(i + 1)),
        image('m_effQuit', (220, 220), color=(1, 0.95, 0.5, 0.35), active=False),
        image('m_LoseEff', (220, 220), color=(0.3, 0.3, 0.3, 0.5), active=False)])


def ladder_box(level, snow=False):
    # Beside its level's node, on the side away from the neighbouring nodes.
    nx = NODE_X[(level - 1) % 4]
    x = nx - 330 if nx > 0 else nx + 330
    y = FIRST_NODE + (level - 1) * NODE_GAP
    # The snow box shakes open on its own animator and shows a frost ring while unclaimed.
    comps = [rect((170, 170), (x, y), (0.5, 0), (0.5, 0))] + (
        [anim([state('WinIcon_An', 0.6, [scale('', 1.3, 1, 0.6)])])] if snow else [])
    unclaimed = (image('m_NoCompleteObj', (210, 210), sprite=EV + 'snow_glow.png') if snow
                 else image('m_EffStar', (210, 210), sprite=EV + 'glow.png'))
    return node('box_%d' % level, comps, [
        node('m_BoxObj', [rect((150, 150)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/Single/AssetIcon/3%d-0.png' % min(4, BOXES.index(level))},
                          {'type': 'Button'}]),
        unclaimed,
        image('completeObj', (80, 80), (50, -50), (0.3, 0.85, 0.3, 1), active=False,
              children=[label('Text', (80, 70), font=50, text='\u2713')]),
        image('m_EffUnLock', (240, 240), color=(1, 1, 0.7, 0.5), active=False),
    ] + ([node('TipPosition', [rect((10, 10), (0, 60))])] if snow else []) + ([
        # The last chest also unlocks the temple avatar: its marker explains that.
        node('Hand', [rect((90, 90), (0, 110))], [
            node('bg', [rect((90, 90)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/Single/AssetIcon/400-0.png'},
                        {'type': 'Button'}])])] if level == BOXES[-1] else []))


def event_long_window(name='EventLongWindow', title_text='Temple Rise', snow=False):
    height = FIRST_NODE + NODES * NODE_GAP + 400
    bottom = ((0.5, 0), (0.5, 0), (0.5, 0))
    # The temple's picture is a far layer ("Bg") behind the ladder that scrolls slower than it,
    # with clouds over the ladder ("Yun") drifting against it (the window moves both); the snow
    # ladder's picture scrolls with its content.
    far = 2400
    layers = [] if snow else [
        node('Bg', [rect((1080, far), (0, 0), *bottom), {'type': 'Image', 'sprite': EV + 'temple_bg.jpg', 'raycastTarget': False}])]
    clouds = [] if snow else [
        node('Yun', [rect((1080, 1920), (0, 600), *bottom)],
             [image('cloud_%d' % i, (w, w * 0.45), (x, y), (1, 1, 1, 0.8), sprite=EV + 'cloud.png')
              for i, (x, y, w) in enumerate(((-330, 520, 360), (300, 180, 300), (-250, -260, 260), (340, -620, 340)))])]
    own_bg = [node('bg', [rect((1080, height), (0, 0), *bottom),
                          {'type': 'Image', 'sprite': EV + 'snow_bg.jpg', 'raycastTarget': False}])] if snow else []
    content = node('Content', [rect((1080, height), (0, 0), *bottom)], own_bg + [
        node('Level', [rect((1080, height), (0, height / 2))], [ladder_node(i, snow) for i in range(NODES)]),
        node('BoxReward', [rect((1080, height), (0, height / 2))], [ladder_box(l, snow) for l in BOXES])])
    # Children of "Level" and "BoxReward" sit on the content's own frame (bottom centre).
    for holder in content['children'][len(own_bg):]:
        holder['components'][0] = rect((1080, height), (0, 0), (0.5, 0), (0.5, 0), (0.5, 0))
    scroll = node('ScrollView', [stretch(), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], layers + [content] + clouds)])
    life = node('Life', [rect((600, 140), (0, 700))], [
        image('panel', (620, 150), color=(0.1, 0.1, 0.15, 0.6))] + [life_icon(i) for i in range(3)] + [
        image('Green', (90, 70), (110, 0), (0.25, 0.7, 0.3, 1), children=[label('num', (90, 64), font=40, text='0')],
              active=False),
        node('BuyLife', [rect((140, 100), (230, 0)), {'type': 'Image', 'color': [0.3, 0.6, 0.9, 1]}, {'type': 'Button'}],
             [label('num', (130, 90), font=44, text='+3')], active=False)])
    level_btn = node('LevelBtn', [rect((460, 170), (0, -780)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]},
                                  {'type': 'Button'},
                                  anim([state('Level_btn_Change', 0.6, [scale('', 1.2, 1, 0.6)])])], [
        node('Level', [rect((440, 150))], [label('level_text', (440, 140), font=60, text='Level 1')]),
        image('effect_anniu_kuosan', (560, 240), color=(1, 1, 0.7, 0.3), active=False)])
    back = button('back_btn', (140, 120), (-440, 860), (0.85, 0.25, 0.2, 1), '<', 60)
    title = label('title', (500, 100), (200, 860), 56, title_text)
    return window_root(name, [scroll, life, level_btn, back, title])


def buy_life_panel():
    content = node('Content', [rect((800, 800))], [
        image('bg', (800, 800), color=(0.98, 0.93, 0.8, 1)),
        label('title', (700, 100), (0, 320), 56, 'More shields', DARK),
        node('Icon', [rect((600, 600))], [
            image('shield', (260, 260), (0, 60), sprite=EV + 'shield_full.png'),
            label('num', (300, 100), (0, -110), 70, '+0', DARK),
            button('confirm_btn', (360, 130), (0, -250), children=[label('price_text', (340, 110), font=50)])])])
    return panel_root('EventLongBuyLifePanel', [content, button('close_btn', (110, 110), (360, 380), (0.85, 0.25, 0.2, 1), 'X', 60)])


def ranking_start_panel():
    content = node('Content', [rect((860, 1000))], [
        image('bg', (860, 1000), sprite='Assets/Arts/Textures/UI/StartPanel/popup_green.png'),
        node('TitleBackground', [rect((860, 140), (0, 430)),
                                 {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/StartPanel/title_green.png'}],
             [label('title_text', (800, 120), font=60, text='A new event!')]),
        image('show_img', (320, 320), (0, 160), sprite=ICON + 'temple.png'),
        node('Timer', [rect((420, 80), (0, -60)), {'type': 'Image', 'color': [0.3, 0.3, 0.35, 0.8]}],
             [label('Time', (400, 70), font=40)]),
        label('Des', (760, 100), (0, -306), 40, 'Beat the levels before the time runs out!', DARK),
        # The weekend races' start panels write their own label (start_text) and clear Text.
        button('confirm_btn', (400, 120), (0, -435), text='Go!', children=[
            label('start_text', (380, 100), font=50),
            image('Loading', (80, 80), (150, 0), (1, 1, 1, 0.8), active=False)]),
        image('UImg_Loading', (90, 90), (0, -435), sprite='Assets/Arts/Textures/Races/loading.png', active=False),
        button('close_btn', (110, 110), (390, 460), (0.85, 0.25, 0.2, 1), 'X', 60)])
    fireworks = image('Fireworks', (1000, 600), (0, 500), (1, 0.8, 0.3, 0.25), active=False)
    # The colour scheme: green unless the popup picks another when it wakes.
    scheme = 'Assets/Arts/Textures/UI/StartPanel/'
    colours = ('blue', 'green', 'red')
    colour_bg = {'type': 'StartPanelColorBG', 'bgColor': 1,
                 'listColorPopupBackground': [scheme + 'popup_%s.png' % c for c in colours],
                 'listColorPopupTitleBackground': [scheme + 'title_%s.png' % c for c in colours],
                 'listColorMaterial': ['title_%s' % c for c in colours],
                 'popupImage': 'Content/bg', 'titleImage': 'Content/TitleBackground',
                 'titletext': 'Content/TitleBackground/title_text'}
    return panel_root('RankingStartPanel', [fireworks, content], extra=[colour_bg])


def templates():
    return [(UI + 'MainEventPanel', main_event_panel()), (UI + 'EventLongWindow', event_long_window()),
            (UI + 'EventChristmasWindow', event_long_window('EventChristmasWindow', 'Snow Challenge', snow=True)),
            (UI + 'EventLongBuyLifePanel', buy_life_panel()), (UI + 'RankingStartPanel', ranking_start_panel())]
