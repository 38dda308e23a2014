"""The in-level rival strips of the room and group races (one per race, placed under the game
window's top bar by the game) and the star race's standings panel."""
from .common import image, label, node, rect
from .race_screens import ER, alpha, anim, ranking_panel, st

UI = 'Assets/Arts/Prefabs/UI/'
STRIPS = [('GameChristmasRanking', 'Assets/Arts/Textures/ChristmasRanking/', 'christmas'),
          ('GameMinerRanking', 'Assets/Arts/Textures/MinerRanking/', 'miner'),
          ('GameMoleRanking', 'Assets/Arts/Textures/Mole/', 'mole')]
CLOWN = 'Assets/Arts/Textures/ClownRanking/'


def scale(path, a, b, t):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': t, 'value': [b, b]}]}


def rival_row(name, own=False, active=False):
    states = anim([st('Item_GameMinerRanking_Normal', 0.1, [alpha('', 1, 1, 0.1)]),
                   st('Item_GameMinerRanking_In', 0.3, [scale('', 0.4, 1, 0.3), alpha('', 0, 1, 0.3)]),
                   st('Item_GameMinerRanking_Out', 0.3, [scale('', 1, 1.4, 0.3), alpha('', 1, 0, 0.3)])])
    ring = (0.3, 0.8, 0.35, 1) if own else (0.95, 0.85, 0.7, 1)
    return node(name, [rect((120, 160), (-59, -20.4) if own else (0, -80.4)), {'type': 'CanvasGroup'}, states], [
        image('ring', (100, 100), (0, 10), ring),
        image('head', (88, 88), (0, 10), sprite='Leaderboard/HeadPortrait/0.png'),
        label('name', (160, 36), (0, 74), 26, 'You' if own else ''),
        node('countBg', [rect((110, 40), (0, -58)), {'type': 'Image', 'color': [0.15, 0.15, 0.2, 0.85], 'raycastTarget': False}],
             [label('count', (110, 40), font=28, text='0')])], active=active or own)


def tips():
    return node('tips', [rect((220, 90), (400, -40)), {'type': 'Image', 'color': [0.15, 0.15, 0.2, 0.9]},
                         anim([st('PubRewardsTipsNormal_1', 0.3, [alpha('', 1, 1, 0.3)])])], [
        label('arrow', (40, 60), (-90, 0), 36, '\u25b6'),
        image('head', (70, 70), (-30, 0), sprite='Leaderboard/HeadPortrait/0.png'),
        label('count', (100, 60), (55, 0), 32, '0')], active=False)


def best():
    return node('best', [rect((300, 60), (370, 80))], [
        label('label', (160, 60), (-70, 0), 40, 'Best'),
        label('count', (140, 60), (80, 0), 40, '0', (1, 0.85, 0.3, 1))])


def collect_strip(name, pic):
    track = node('Track', [rect((10, 10), (-170, -80), (0.5, 1), (0.5, 1))], [
        image('A', (1110, 30), (555, 0), sprite=ER + 'track.png'),
        image('B', (1110, 30), (1665, 0), sprite=ER + 'track.png')])
    rivals = node('Rivals', [rect((10, 10), (0, 60))], [rival_row('Item')])
    progress = node('Progress', [rect((1080, 220), (0, -20)), {'type': 'RectMask2D'}], [
        track, rivals, rival_row('me', own=True)])
    claw = node('minerBtn', [rect((130, 130), (-380.6, -197)), {'type': 'Image', 'sprite': ER + 'miner_icon.png'},
                             {'type': 'Button'}, anim([st('Miner_Out', 0.3, [scale('', 1, 0, 0.3)])])], [
        image('icon', (80, 80), sprite='Assets/Arts/Textures/Single/AssetIcon/130-0.png'),
        label('count', (60, 44), (40, -40), 32, '0')], active=False)
    return node(name, [rect((1080, 240), (0, -270)), {'type': 'Image', 'color': [0.1, 0.12, 0.2, 0.75], 'raycastTarget': False}], [
        node('score', [rect((300, 70), (-380, 80))], [
            image('scoreIcon', (64, 64), (-100, 0), sprite=ER + pic + '_score.png'),
            label('count', (200, 70), (20, 0), 50, '0')]),
        image('icon', (80, 80), (-470, 80), sprite=ER + pic + '_score.png'),
        best(), progress, tips(), claw], active=False)


def clown_item(name, own=False):
    return node(name, [rect((100, 120), (-315 if own else 0, 4))], [
        image('figure', (80, 80), (0, 10), sprite=CLOWN + ('Joker_1.png' if own else 'Joker_2.png')),
        node('nameBg', [rect((140, 36), (0, -44)), {'type': 'Image', 'sprite': CLOWN + ('name_you.png' if own else 'name_other.png')}],
             [label('name', (140, 36), font=24, text='You' if own else '')]),
        image('fail', (80, 80), (0, 10), sprite=CLOWN + 'fail.png', active=False),
        node('conter', [rect((10, 10), (0, 10))])], active=own)


def clown_strip():
    marks = node('marks', [rect((10, 10))], [
        node('mark_%d' % i, [rect((10, 10), (-315 + 200 * i, 0))], [
            image('tick', (6, 40), (0, -30), (1, 1, 1, 0.8)),
            label('timeText', (100, 40), (0, -70), 28, str(5 * i))]) for i in range(6)])
    timeline = node('Timeline', [rect((1080, 160), (0, -20)), {'type': 'RectMask2D'}], [
        image('line', (1080, 8), (0, -30), (1, 1, 1, 0.5)), marks,
        node('others', [rect((10, 10))], [clown_item('Item')]), clown_item('me', own=True)])
    return node('GameClownRanking', [rect((1080, 240), (0, -270)), {'type': 'Image', 'color': [0.2, 0.1, 0.22, 0.75], 'raycastTarget': False}], [
        label('time', (260, 70), (-380, 80), 50, '0 s'), best(), timeline, tips()], active=False)


def star_panel():
    base = ranking_panel('StarRankingPanel', 'WeekEvent_StarCupTitle', 'star')
    content = [c for c in base['children'] if c['name'] == 'Content'][0]
    btns = [c for c in content['children'] if c['name'] == 'Btns'][0]
    btns['children'] = [c for c in btns['children'] if c['name'] in ('claim_btn', 'close_btn')]
    btns['active'] = True
    steps = ['x1', 'x2', 'x3', 'x5', 'x10']
    content['children'].append(node('multiple', [rect((300, 80), (330, 760))], [
        label('item_%d' % i, (200, 70), font=44, text=s, color=(1, 0.85, 0.3, 1), active=(i == 0))
        for i, s in enumerate(steps)]))
    return base


def templates():
    out = [(path + name, collect_strip(name, pic)) for name, path, pic in STRIPS]
    out.append((CLOWN + 'GameClownRanking', clown_strip()))
    out.append((UI + 'StarRankingPanel', star_panel()))
    return out
