"""The weekend races: the mining race screen with its lanes and carts, the sailing race window
with its boats, the two races' home icons (placed on the explore page by the game), and the
level start panel's small-activity window with its tabs and race blocks."""
from ui_templates.win_streak import five_wins
from ui_templates.common import node, rect, stretch, label, image, button, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
MINE = 'Assets/Arts/Textures/MineMissoin/'
RACE = 'Assets/Arts/Textures/Races/'
DARK = (0.35, 0.2, 0.1, 1)
TOP = ((0.5, 1), (0.5, 1))  # anchors at the parent's top centre: anchored = local position


def top_rect(size, pos=(0, 0)):
    return rect(size, pos, TOP[0], TOP[1])


def screen_root(name, colour, body):
    return node(name, [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                       view_animator()], [node('Bg', [stretch(), {'type': 'Image', 'color': list(colour)}])]
                + list(body))


def player_widget(pos, size=(200, 170)):
    return node('player', [top_rect(size, pos)], [
        image('icon', (110, 110), (0, 25), sprite='Leaderboard/HeadPortrait/1.png'),
        label('name', (200, 44), (0, -55), 30, 'Player')])


def cart():
    # Flashes: 0..2 the ore breaking (blue, purple, yellow), 3..5 ore gained.
    colours = [(0.3, 0.6, 1, 0.45), (0.7, 0.3, 1, 0.45), (1, 0.85, 0.2, 0.45)] * 2
    effs = [image('eff_%d' % i, (230, 230), (0, 10), colours[i], sprite=RACE + ('break.png' if i < 3 else 'gain.png'),
                  active=False) for i in range(6)]
    return node('car', [top_rect((180, 180), (0, -760))], [
        image('frame', (180, 150), (0, 0), sprite=MINE + '0_1.png'),
        image('icon', (110, 90), (0, 40), active=False),
        image('cover', (180, 80), (0, -40), sprite=MINE + '0_2.png'),
        label('numTMP', (80, 56), (0, -40), 38, '0')] + effs)


def lane(i, x):
    return node('Lane_%d' % i, [rect((200, 1300), (x, 500), pivot=(0.5, 1))], [
        image('bg', (150, 1000), (0, -500), (0.22, 0.17, 0.15, 0.85), extra=[]),
        cart(), player_widget((0, -930))])


def mine_missoin_panel():
    n = 5
    c = (1080 - 200 * n) / (n + 1)
    xs = [-540 + 100 + c + (c + 200) * i for i in range(n)]
    lanes = [lane(i, x) for i, x in enumerate(xs)]
    # Lane children stand from the lane's top: fix their rects to the top-centre anchors.
    for ln in lanes:
        ln['children'][0]['components'][0] = top_rect((150, 1000), (0, -500))
    markers = [
        node('FirstReward', [rect((150, 150), (0, 420))], [image('Img', (130, 130))], active=False),
        node('FirstImg', [rect((110, 90), (0, 420)), {'type': 'Image', 'sprite': RACE + 'crown.png'}, {'type': 'Button'}],
             active=False)]
    content = node('Content', [stretch()], [
        image('topBg', (1080, 360), (0, 780), sprite=MINE + 'pic_MineMissionBg_1.png'),
        label('title', (800, 100), (0, 870), 60, 'Mining Race'),
        label('des', (900, 70), (0, 780), 40, ''),
        node('Timer', [rect((380, 70), (0, 700)), {'type': 'Image', 'color': [0.1, 0.1, 0.12, 0.75]}],
             [label('Time', (360, 64), font=38)]),
        button('close_btn', (130, 120), (-460, 870), (0.85, 0.25, 0.2, 1), '<', 60),
        button('help_btn', (120, 120), (460, 870), (0.3, 0.55, 0.9, 1), '?', 60),
        image('endLine', (1080, 16), (0, 420), sprite=RACE + 'finish_line.png'),
        node('top_pivot', [rect((10, 10), (0, 420))]),
        node('Lanes', [rect((1080, 1300), (0, 0))], lanes + markers),
        image('loading', (120, 120), (0, 0), sprite=RACE + 'loading.png', active=False)])
    return screen_root('MineMissoinPanel', (0.16, 0.12, 0.11, 1), [content])


BOATS = 5
BOAT_X = [-432 + 216 * i for i in range(BOATS)]


def boat(i):
    return node('boat_%d' % i, [rect((160, 160), (BOAT_X[i], -560))], [
        image('img', (160, 160), sprite=RACE + ('boat_1.png' if i == 0 else 'boat_0.png')),
        image('countBg', (70, 50), (0, -40), (0.1, 0.2, 0.35, 0.85), children=[label('levelCountTMP', (70, 46), font=32, text='0')])])


def sea_mission_window():
    track = node('Track', [stretch()], [
        node('startPoint', [rect((1080, 10), (0, -560))], [image('line', (1080, 8), color=(1, 1, 1, 0.5))]),
        node('nearEndPoint', [rect((1080, 16), (0, 420))], [image('line', (1080, 16), sprite=RACE + 'finish_line.png')]),
        node('endPoint', [rect((10, 10), (0, 560))])]
        + [boat(i) for i in range(BOATS)]
        + [node('player_%d' % i, [rect((200, 170), (BOAT_X[i], -740))], [
            image('icon', (110, 110), (0, 25), sprite='Leaderboard/HeadPortrait/1.png'),
            label('name', (200, 44), (0, -55), 30, 'Player')]) for i in range(BOATS)]
        + [node('tag_%d' % p, [rect((120, 70), (BOAT_X[p], 640)), {'type': 'Image', 'sprite': RACE + 'tag_%d.png' % (p + 1)},
                               {'type': 'Button'}], [label('place', (110, 64), font=40, text=str(p + 1), color=DARK)])
           for p in range(3)]
        + [node('chest_%d' % p, [rect((130, 130), (BOAT_X[p], 500))], [image('Image', (130, 130), sprite=RACE + 'chest_%d.png' % (p + 1))],
                active=False) for p in range(3)])
    icons = node('ChestIcons', [rect((700, 140), (0, -880))], [
        node('icon_%d' % p, [rect((140, 140), (-220 + 220 * p, 0))], [
            node('chest', [rect((120, 120)), {'type': 'Image', 'sprite': RACE + 'chest_%d.png' % (p + 1)}, {'type': 'Button'}]),
            label('place', (60, 44), (45, -45), 34, str(p + 1))]) for p in range(3)])
    content = node('Content', [stretch()], [
        image('sea', (1080, 1920), sprite=RACE + 'sea.jpg'),
        label('title', (800, 100), (0, 870), 60, 'Sailing Race'),
        label('des', (900, 70), (0, 780), 38, ''),
        node('Timer', [rect((380, 70), (0, 700)), {'type': 'Image', 'color': [0.1, 0.1, 0.12, 0.75]}],
             [label('Time', (360, 64), font=38)]),
        button('close_btn', (130, 120), (-460, 870), (0.85, 0.25, 0.2, 1), '<', 60),
        button('help_btn', (120, 120), (460, 870), (0.3, 0.55, 0.9, 1), '?', 60),
        track, icons])
    return screen_root('SeaMissionWindow', (0.1, 0.3, 0.5, 1), [content])


def race_icon(name, sprite, extra=()):
    kids = [image('icon', (150, 150), (0, 20), sprite=sprite),
            label('timeTMP', (200, 44), (0, -70), 30, ''),
            image('rank', (64, 64), (-60, 70), (0.2, 0.45, 0.85, 1), children=[label('rankTMP', (64, 56), font=34, text='?')]),
            image('tip', (44, 44), (65, 75), (0.9, 0.2, 0.2, 1), active=False),
            image('open', (60, 60), (65, -20), sprite='Assets/Arts/Textures/UI/Common/Tick.png', active=False),
            image('loading', (70, 70), (0, 20), sprite=RACE + 'loading.png', active=False)] + list(extra)
    anim = {'type': 'Animator', 'enabled': False, 'states': [
        {'name': 'add1_An', 'length': 0.6, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [1.2, 1.2]},
                                                       {'time': 0.6, 'value': [1, 1]}]}]},
        {'name': 'full', 'length': 0.8, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1.3, 1.3]}, {'time': 0.8, 'value': [1, 1]}]}]}]}
    return node(name, [rect((200, 200)), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'}, anim], kids,
                active=False)


def race_icons():
    mine_extra = [image('addIcon', (80, 80), (0, 90), active=False),
                  image('effBlue', (180, 180), (0, 20), (0.3, 0.6, 1, 0.3), active=False),
                  image('effYellow', (180, 180), (0, 20), (1, 0.85, 0.2, 0.3), active=False),
                  image('effPurple', (180, 180), (0, 20), (0.7, 0.3, 1, 0.3), active=False)]
    mine = race_icon('mineMissoinIcon', MINE + 'icon_stage_1.png', mine_extra)
    # Placed on the explore page's own coordinates: the mining and sailing races in the strip
    # under the top counters, above the next-level card; the frog in the left column.
    mine['components'][0] = rect((200, 200), (-230, 655))
    sea = race_icon('seaMissionIcon', RACE + 'sailing_icon.png')
    sea['components'][0] = rect((200, 200), (0, 655))
    frog = frog_icon()
    return node('RaceIcons', [rect((200, 420))], [mine, sea, frog])


def frog_icon():
    """The frog derby's icon: rank, red dot, win badge, the points just won (addCount) and the
    stage prize's picture shown by the add animation."""
    frog = 'Assets/UI3.0/FrogRanking/'
    extra = [image('reward', (64, 64), (65, -20), sprite=frog + 'rewards_orange.png', active=False),
             label('addCount', (120, 50), (0, 100), 40, '+1', active=False),
             node('mu', [rect((90, 90), (-70, -20)), {'type': 'Animator', 'enabled': False, 'states': [
                 {'name': 'idle', 'length': 1, 'loop': True, 'tracks': []}]}], [
                 image('img', (80, 80), sprite=frog + 'rewards_green.png'),
                 label('mu1', (80, 30), (0, 30), 22, ''), label('mu2', (80, 30), (0, 0), 22, ''),
                 label('mu3', (80, 30), (0, -30), 22, '')], active=False)]
    icon = race_icon('frogIcon', 'Assets/Arts/Textures/FrogRanking/icon.png', extra)
    # In the left column, below the balloon and 100-player race icons (the right one is full).
    icon['components'][0] = rect((200, 200), (-450, -280))
    pop = lambda n, k: {'name': n, 'length': 0.6, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [k, k]},
                                                   {'time': 0.6, 'value': [1, 1]}]},
        {'path': 'addCount', 'property': 'alpha', 'keys': [{'time': 0, 'value': [1]}, {'time': 0.6, 'value': [0]}]}]}
    # One add state per count shown (1..5, and 8 for more), the bigger the count the bigger the pop.
    states = icon['components'][3]['states']
    states[0] = pop('add1_An', 1.2)
    states += [pop('add%d_An' % n, 1.2 + 0.04 * n) for n in (2, 3, 4, 5, 8)]
    return icon


def left_rect(size, pos):
    return rect(size, pos, (0, 0.5), (0, 0.5), (0, 0.5))


def small_player():
    return node('SmallActivity_Player', [rect((186, 240)), {'type': 'Image', 'sprite': RACE + 'row_0.png', 'raycastTarget': False}], [
        image('rankBg', (56, 56), (-62, 92), sprite=RACE + 'tag_1.png', children=[label('rankTMP', (56, 50), font=32, text='1', color=DARK)]),
        image('head', (100, 100), (0, 30), sprite='Leaderboard/HeadPortrait/1.png',
              children=[image('box', (112, 112), sprite=RACE + 'head_box.png')]),
        label('nameTMP', (182, 40), (0, -45), 28, 'Player', DARK),
        image('progressBox', (140, 44), (0, -92), sprite=RACE + 'progress_0.png',
              children=[label('progressTMP', (140, 40), font=30, text='0/3')])])


def tab(i):
    x = -250 + 500 * i
    return node('tag_%d' % i, [rect((460, 96), (x, 160)), {'type': 'Image', 'sprite': RACE + 'tab_0.png'}, {'type': 'Button'}], [
        label('nameTMP', (440, 50), (0, 18), 36, ''), label('progressTMP', (440, 40), (0, -22), 28, '')], active=(i == 0))


# A race block spans the screen's width: the sailing rows stand from x 540 (the right edge) leftwards.
def block(name, children, colour=(0.98, 0.93, 0.8, 1)):
    return node(name, [rect((1080, 270), (0, -60))], [image('bg', (1080, 270), color=colour)] + list(children), active=False)


def small_activity_window():
    five = dict(five_wins('FiveWins', (0, -60)), active=False)
    sea = block('SeaMission', [
        node('noStartContent', [rect((1080, 270))], [
            image('map', (220, 220), (-330, 0), sprite='Assets/Arts/Textures/Single/ActivityBackgrounds/pic_SeaMissionMap.png'),
            node('join_btn', [rect((420, 120), (150, 0)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}], [
                label('des', (400, 100), font=40, text='Join the race!'),
                image('loading', (90, 90), sprite=RACE + 'loading.png', active=False)])]),
        # The race's stretch of sea, sailed towards the finish post on the right.
        node('startContent', [rect((1080, 270))], [image('sea', (1080, 270), sprite=RACE + 'sea_strip.jpg'),
                                                   image('finishingLine', (12, 250), (510, 0), sprite=RACE + 'finish_post.png')],
             active=False)], (0.75, 0.88, 0.98, 1))
    mine = block('MineMission', [
        node('noStartContent', [rect((1080, 270))], [
            image('icon', (200, 200), (-330, 0), sprite='Assets/UI3.0/crystal _mission_1.png'),
            label('missionJoinTMP', (560, 60), (120, 55), 36, '', DARK),
            node('join_btn', [rect((320, 100), (120, -45)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}],
                 [label('Text', (300, 90), font=40, text='Go!')])]),
        node('startContent', [rect((1080, 270))], [], active=False)], (0.9, 0.84, 0.74, 1))
    frog = block('Frog', [
        node('noStartContent', [rect((1080, 270))], [
            image('background', (1080, 270), sprite=RACE + 'frog_bg_1.png'),
            label('desTMP', (800, 60), (0, 70), 36, ''),
            node('start_btn', [rect((360, 100), (0, -50)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}], [
                node('startTmp', [left_rect((240, 80), (60, 0)), {'type': 'Text', 'fontSize': 40, 'raycastTarget': False,
                                                                  'color': [1, 1, 1, 1], 'text': 'Start'}]),
                node('lifeIcon', [left_rect((70, 70), (270, 0)),
                                  {'type': 'Image', 'sprite': 'Assets/Arts/Textures/Single/AssetIcon/0-0.png', 'raycastTarget': False}])])]),
        node('startContent', [rect((1080, 270))], [], active=False)], (0.8, 0.92, 0.72, 1))
    anim = {'type': 'Animator', 'states': [{'name': 'SmallActivityWindow_In', 'length': 0.35, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.6, 0.6]}, {'time': 0.35, 'value': [1, 1]}]},
        {'path': '', 'property': 'alpha', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.35, 'value': [1]}]}]}]}
    return node('SmallActivityWindow', [rect((1000, 420), (0, 30)), {'type': 'CanvasGroup'}, anim],
                [tab(0), tab(1), five, sea, mine, frog])


def templates():
    return [(UI + 'MineMissoinPanel', mine_missoin_panel()), (UI + 'RaceIcons', race_icons()),
            (UI + 'SeaMissionWindow', sea_mission_window()),
            (UI + 'SmallActivityWindow', small_activity_window()), (UI + 'SmallActivity_Player', small_player())]
