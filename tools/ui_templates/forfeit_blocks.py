"""The forfeit blocks of the continue and quit panels: what giving up a level would cost, one
block per page. Block 1 holds the daily task's balls, the win streak and the league cup streak;
block 2 the mining streak, the 100-player race stage and the balloon; block 3 the star race
multiplier. Each lays its shown items out by its row table."""
from ui_templates.common import node, rect, label, image

WIN = 'Assets/Arts/Textures/Single/Winning/'
DARK = (0.35, 0.2, 0.1, 1)
ROWS = [  # items shown -> their positions and scale
    ([(0, 40)], 1.3), ([(-150, 40), (150, 40)], 1.1), ([(-250, 40), (0, 40), (250, 40)], 0.9)]


def layout():
    rows = ROWS + [ROWS[-1]] * 3  # several items of a page with more counted elsewhere
    return {'type': 'GameSetPosScale', 'ItemTransPosInfo': [
        {'transPos': [list(p) + [0] for p in pos], 'scale': s, 'textPos': [0, -140, 0]} for pos, s in rows]}


def show_anim():
    return {'type': 'Animator', 'states': [{'name': 'DailyTaskShow', 'length': 0.4, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.85, 0.85]}, {'time': 0.4, 'value': [1, 1]}]}]}]}


def item(name, pos, sprite, text=None, extra=()):
    kids = [image('icon', (170, 170), sprite=sprite)]
    if text is not None:
        kids.append(label('num', (200, 60), (0, -100), 44, text, DARK))
    return node(name, [rect((200, 200), pos)], kids + list(extra), active=False)


def block(name, items):
    return node(name, [rect((800, 400)), {'type': 'Image', 'color': [0.95, 0.85, 0.6, 1]}, show_anim(), layout()],
                items + [label('des', (760, 90), (0, -140), 38, '', DARK)], active=False)


def close_group(i):
    if i == 1:
        return block('CloseGroup1', [
            item('ballTask', (-250, 40), 'Assets/Arts/Textures/Single/DailyTask/1.png', ''),
            item('winning', (0, 40), WIN + 'WinContinue_1.png'),
            item('rankCup', (250, 40), 'Assets/Arts/Textures/Single/AssetIcon/13-0.png', extra=[
                image('rank2_4', (120, 80), (60, 70), sprite='Assets/UI3.0/pic/doubl_rewards_01_01.png',
                      children=[label('Text', (110, 60), font=36, text='')], active=False)])])
    if i == 2:
        return block('CloseGroup2', [
            item('mine', (-250, 40), WIN + 'mine_1.png', ''),
            item('HundredBattles', (0, 40), 'Assets/Arts/Textures/Single/EventIcon/hundred.png', ''),
            item('balloon', (250, 40), 'Assets/Arts/Textures/BalloonActivity/icon_balloon_fail1.png')])
    stars = [label('x%d' % m, (200, 90), (0, 0), 70, 'x%d' % m, (0.9, 0.5, 0.1, 1), active=False)
             for m in (1, 2, 3, 5, 10)]
    rank = node('winningRank', [rect((400, 240), (0, 40))], [
        image('StarIcon', (170, 170), (-110, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
        image('FrogIcon', (170, 170), (-110, 0), sprite=WIN + 'frog.png', active=False),
        node('items', [rect((200, 100), (100, 0))], stars)])
    g = block('CloseGroup3', [image('bg_img', (700, 200), (0, 40), (0.98, 0.93, 0.8, 1)), rank])
    return g


def templates():
    # Shared builders only: the screens that show them place them.
    return []
