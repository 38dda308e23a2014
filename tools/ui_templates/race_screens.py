"""The room and group races' screens: the four ranking panels (one layout, the race's title and
pictures), the explore page's column of race icons and the star race's standings panel."""
from .common import button, image, label, node, panel_root, rect, stretch

UI = 'Assets/Arts/Prefabs/UI/'
ER = 'Assets/Arts/Textures/UI/EventRanking/'
LB = 'Assets/Arts/Textures/UI/Leaderboard/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
DARK = (0.38, 0.18, 0.18, 1)
LEFT = 3

# (panel, title key, header picture, score picture)
RACES = [
    ('ChristmasRankingPanel', 'ChallengeSanta_Title', 'christmas'),
    ('ClownRankingPanel', 'ChallengeClown_Title', 'clown'),
    ('MinerRankingPanel', 'ChallengeGold_Title', 'miner'),
    ('MoleRankingPanel', 'ChallengeMole_Title', 'mole'),
]


def anim(states):
    return {'type': 'Animator', 'enabled': False, 'states': states}


def st(name, length, tracks=()):
    return {'name': name, 'length': length, 'loop': False, 'tracks': list(tracks)}


def alpha(path, a, b, t):
    return {'path': path, 'property': 'alpha', 'keys': [{'time': 0, 'value': [a]}, {'time': t, 'value': [b]}]}


def slide(path, t):
    return {'path': path, 'property': 'position', 'keys': [{'time': 0, 'value': [300, 0]}, {'time': t, 'value': [0, 0]}]}


def row_states():
    return anim([st('MainShopPanelItem_RightToLeft', 0.25, [alpha('', 0, 1, 0.25)]),
                 st('MainShopPanelItem_Normal', 0.1, [alpha('', 1, 1, 0.1)])])


def left_label(name, size, pos, font, text='', color=DARK):
    n = label(name, size, pos, font, text, color)
    n['components'][1]['alignment'] = LEFT
    return n


def race_row(score_icon):
    """A row: pivoted at its top, placed by the list at the content's centre line."""
    return node('Item', [rect((1000, 157), (0, 0), pivot=(0.5, 1)), {'type': 'CanvasGroup'}, row_states()], [
        node('content', [stretch()], [
            image('bg', (1000, 150), sprite=ER + 'row_other.png'),
            image('icon', (10, 10), color=(1, 1, 1, 0)),
            image('medal', (110, 110), (-420, 0), sprite=LB + 'medal_1.png', active=False),
            label('rankText', (120, 80), (-420, 0), 54, '4', DARK),
            node('headRoot', [rect((120, 120), (-290, 0))]),
            left_label('name', (380, 70), (-20, 0), 44, 'Player'),
            node('featherBg', [rect((200, 90), (270, 0)), {'type': 'Image', 'sprite': ER + 'score_other.png',
                                                          'raycastTarget': False}], [
                image('scoreIcon', (60, 60), (-65, 0), sprite=ER + score_icon + '_score.png'),
                label('count', (130, 70), (30, 0), 42, '0')]),
            node('prize', [rect((130, 130), (430, 0))], active=False)])])


def ranking_panel(name, title_key, pic):
    title = label('title', (760, 100), (0, 850), 64, '')
    title['components'].append({'type': 'Multilingual', 'key': title_key})
    tips = node('tips', [rect((960, 110), (0, 0), pivot=(0.5, 1)),
                         {'type': 'Image', 'color': [0.8, 0.3, 0.25, 0.85], 'raycastTarget': False},
                         {'type': 'CanvasGroup'}, row_states()], [
        image('icon', (70, 70), (-420, 0), sprite=ER + 'no_prize.png'),
        image('line', (760, 6), (60, 0), color=(1, 1, 1, 0.6))], active=False)
    scroll = node('List', [rect((-80, -643), (0, -8.5), (0, 0), (1, 1)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                           {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                            'content': 'Viewport/Content', 'viewport': 'Viewport', 'movementType': 1}], [
        node('Viewport', [stretch(), {'type': 'RectMask2D'}], [
            node('Content', [rect((0, 1000), (0, 0), (0, 1), (1, 1), (0.5, 1))], [race_row(pic), tips])])])
    bar_in = st('ClownRankingPanel_BtnsDownToUp', 0.3, [
        {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, -100]}, {'time': 0.3, 'value': [0, 170]}]}])
    btns = node('Btns', [rect((1000, 220), (0, 170), (0.5, 0), (0.5, 0)), anim([bar_in])], [
        button('go_btn', (420, 140), (0, 0), (0.3, 0.7, 0.3, 1), children=[label('Text', (400, 120), font=50)], active=False),
        button('buy_btn', (420, 140), (0, 0), (0.3, 0.55, 0.85, 1), children=[
            label('Text', (300, 120), (40, 0), font=50),
            image('coin', (70, 70), (-150, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png')], active=False),
        button('claim_btn', (420, 140), (0, 0), (0.95, 0.7, 0.15, 1), children=[label('Text', (400, 120), font=46)],
               active=False),
        node('close_btn', [rect((130, 130), (-400, 0)), {'type': 'Image', 'sprite': COMMON + 'close.png'}, {'type': 'Button'}]),
        node('activity_btn', [rect((150, 150), (400, 0)), {'type': 'Image', 'sprite': ER + 'offer.png'}, {'type': 'Button'}],
             active=False)], active=False)
    content = node('Content', [stretch()], [
        image('bg', (1040, 1880), sprite=ER + 'panel_' + pic + '.png'),
        image('header', (200, 200), (-330, 820), sprite=ER + pic + '_icon.png'),
        title,
        node('Timer', [rect((380, 70), (0, 760)), {'type': 'Image', 'color': [0.3, 0.3, 0.35, 0.8]}],
             [label('Time', (360, 64), font=40)]),
        node('help_btn', [rect((110, 110), (420, 850)), {'type': 'Image', 'sprite': ER + 'help.png'}, {'type': 'Button'}]),
        scroll,
        node('newRankingTips', [rect((150, 70)), {'type': 'Image', 'color': [0.2, 0.75, 0.3, 1]}],
             [label('Text', (140, 60), font=40, text='\u25b2')], active=False),
        node('Loading', [rect((300, 300), (0, 100))], [
            image('spinner', (160, 160), sprite='Assets/Arts/Textures/UI/Loading.png')], active=False),
        btns])
    return panel_root(name, [node('Dim', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.7]}]), content])


def race_icon(name, pic, extra=()):
    full = st('full', 0.5, [{'path': '', 'property': 'scale', 'keys': [
        {'time': 0, 'value': [1, 1]}, {'time': 0.25, 'value': [1.15, 1.15]}, {'time': 0.5, 'value': [1, 1]}]}])
    return node(name, [rect((150, 150)), {'type': 'Image', 'sprite': ER + pic + '_icon.png'}, {'type': 'Button'},
                       anim([full])], [
        node('rankBg', [rect((70, 50), (45, 45)), {'type': 'Image', 'color': [0.2, 0.2, 0.3, 0.85], 'raycastTarget': False}],
             [label('index', (70, 50), font=34, text='?')]),
        node('timeBg', [rect((160, 40), (0, -62)), {'type': 'Image', 'color': [0.1, 0.1, 0.15, 0.75], 'raycastTarget': False}],
             [label('time', (160, 40), font=26, text='')]),
        image('redPoint', (36, 36), (-55, 55), (0.9, 0.2, 0.2, 1), sprite=ER + 'red_dot.png', active=False),
        image('open', (150, 150), sprite=ER + 'reward_ready.png', active=False)] + list(extra), active=False)


def star_icon():
    states = [st(n, 0.3, [alpha('', a, b, 0.3)]) for n, a, b in
              (('Winning_icon_idle', 1, 1), ('Winning_icon_In', 0, 1), ('Winning_icon_Out', 1, 0))]
    badge = node('ranking2_4', [rect((90, 60), (-50, 45)), {'type': 'CanvasGroup'}, anim(states)], [
        image('m_RankingWinningImage', (90, 60), sprite='Assets/UI3.0/pic/doubl_rewards_01_01.png'),
        label('ranking2_4Text', (80, 50), font=30, text='')], active=False)
    add = label('addCount', (150, 50), (0, 100), 40, '', (1, 0.9, 0.3, 1))
    tip = image('tip', (40, 40), (55, 55), sprite=ER + 'red_dot.png', active=False)
    icon = race_icon('StarRankingIcon', 'star', [badge, add, tip])
    return icon


def icon_column():
    icons = [race_icon('ChristmasIcon', 'christmas'), race_icon('ClownIcon', 'clown'),
             race_icon('MinerFloatingIcon', 'miner'), race_icon('MoleIcon', 'mole'), star_icon()]
    return node('RaceEventIcons', [rect((170, 790), (-445, -195)),
                                   {'type': 'VerticalLayoutGroup', 'spacing': 8, 'childAlignment': 1}], icons)


def templates():
    out = [(UI + name, ranking_panel(name, key, pic)) for name, key, pic in RACES]
    out.append((UI + 'RaceEventIcons', icon_column()))
    return out
