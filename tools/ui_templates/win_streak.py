"""The win-streak strip shown on the small-activity window, the win panel and the lose panel:
five chests along a slider that grows with the streak, the streak count, the glow on the newest
chest and the tip button. `five_wins(name, pos)` makes the strip; the screens place it."""
from ui_templates.common import node, rect, label, image

WIN = 'Assets/Arts/Textures/Single/Winning/'
WIDTHS = [190, 385, 595, 813, 1050]  # the slider's width at 1 to 5 wins
LEFT = -525


def alpha(path, a, b, length):
    return {'path': path, 'property': 'alpha', 'keys': [{'time': 0, 'value': [a]}, {'time': length, 'value': [b]}]}


def scale(path, a, b, length):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}


def chest(i):
    states = [
        {'name': 'winningstreakChest_closeNormal', 'length': 0.1, 'loop': False,
         'tracks': [alpha('closed', 1, 1, 0.1), alpha('open', 0, 0, 0.1)]},
        {'name': 'winningstreakChest_openNormal', 'length': 0.1, 'loop': False,
         'tracks': [alpha('closed', 0, 0, 0.1), alpha('open', 1, 1, 0.1)]},
        {'name': 'winningstreakChest_win', 'length': 0.5, 'loop': False,
         'tracks': [alpha('closed', 1, 0, 0.2), alpha('open', 0, 1, 0.2), scale('', 1.35, 1, 0.5)]},
        {'name': 'winningstreakChest_close', 'length': 0.3, 'loop': False,
         'tracks': [alpha('closed', 0, 1, 0.2), alpha('open', 1, 0, 0.2), scale('', 0.8, 1, 0.3)],
         'events': [{'time': 0.05, 'function': 'PlayCloseAudio'}]}]
    return node('chest_%d' % i, [rect((110, 110), (LEFT + WIDTHS[i - 1], 30)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'Button'}, {'type': 'Animator', 'states': states},
                                 {'type': 'WinningstreakChest'}], [
        image('closed', (100, 100), sprite=WIN + 'chest_closed.png'),
        image('open', (100, 100), sprite=WIN + 'chest_open.png', color=(1, 1, 1, 0)),
        label('num', (60, 40), (0, -62), 28, str(i), (0.35, 0.2, 0.1, 1))])


def five_wins(name, pos=(0, 0)):
    left = (0, 0.5)
    slider = node('slider', [rect((1050, 60), (0, -40))], [
        node('back', [rect((1050, 26), (LEFT, 0), left, left, left), {'type': 'Image', 'color': [0.25, 0.2, 0.2, 1],
                                                                       'raycastTarget': False}]),
        node('bar', [rect((0, 26), (LEFT, 0), left, left, left), {'type': 'Image', 'color': [0.35, 0.8, 0.3, 1],
                                                                   'raycastTarget': False}]),
        node('points', [rect((1050, 60))], [
            node('point_%d' % k, [rect((15, 34), (LEFT + WIDTHS[k], 0)),
                                  {'type': 'Image', 'sprite': WIN + ('point_green.png' if k == 0 else 'point_black.png'),
                                   'raycastTarget': False}]) for k in range(4)]),
        label('num', (160, 50), (440, 40), 34, '0/5', (0.35, 0.2, 0.1, 1))])
    anim = {'type': 'Animator', 'states': [
        {'name': 'Winning_In', 'length': 0.3, 'loop': False, 'tracks': [scale('', 0.9, 1, 0.3)]},
        {'name': 'Winning_Out', 'length': 0.4, 'loop': False, 'tracks': [scale('', 1, 0.9, 0.4)]}]}
    glow = node('effect', [rect((1, 1))], [image('glow', (1.5, 1.4), color=(1, 0.95, 0.5, 0.45))], active=False)
    tips = node('tips', [rect((70, 70), (-470, 60)), {'type': 'Image', 'color': [0.3, 0.5, 0.85, 1]}, {'type': 'Button'}],
                [label('Text', (70, 70), font=44, text='?')])
    return node(name, [rect((1080, 220), pos), anim], [
        image('bg', (1080, 220), color=(0.98, 0.93, 0.8, 0.95)),
        label('title', (700, 50), (0, 80), 34, 'Win streak', (0.35, 0.2, 0.1, 1)),
        slider, glow, node('chests', [rect((1080, 220))], [chest(i) for i in range(1, 6)]), tips])


def winning_bottom(name, pos=(0, 0), source=0, height=110):
    """The three-step streak bar (`WinningBottom`): its `trans` sits 330 below the node, as the
    component places it; `source` 0 is the level start panel, 1 the lose panel."""
    left = (0, 0.5)
    states = [{'name': 'WinIcon_An', 'length': 0.4, 'loop': False, 'tracks': [scale('', 1.3, 1, 0.4)]},
              {'name': 'WinIcon_back', 'length': 0.4, 'loop': False, 'tracks': [scale('', 0.8, 1, 0.4)]}]
    progress = node('progress', [rect((471, 62), (60, 0))], [
        node('back', [rect((471, 62), (-235.5, 0), left, left, left),
                      {'type': 'Image', 'color': [0.25, 0.2, 0.2, 1], 'raycastTarget': False}]),
        node('bar', [rect((0, 62), (-235.5, 0), left, left, left),
                     {'type': 'Image', 'color': [0.95, 0.55, 0.15, 1], 'raycastTarget': False}]),
        label('num', (471, 62), font=40, text='0/3')])
    trans = node('trans', [rect((720, height), (0, -330))], [
        node('bg', [rect((720, height)), {'type': 'Image', 'sprite': WIN + 'bottom_bg_0.png'}, {'type': 'Button'}]),
        node('icon', [rect((100, 100), (-285, 0)), {'type': 'Image', 'sprite': WIN + 'win_0.png', 'raycastTarget': False},
                      {'type': 'Animator', 'enabled': False, 'states': states}]),
        progress,
        image('effect', (720, height), color=(1, 0.9, 0.4, 0.35), active=False),
        image('effect1', (120, 120), (-285, 0), color=(1, 0.95, 0.5, 0.45), active=False)])
    anim = {'type': 'Animator', 'states': [
        {'name': 'Winning_In', 'length': 0.3, 'loop': False, 'tracks': [scale('trans', 0.9, 1, 0.3)]}]}
    return node(name, [rect((720, 120), pos), anim, {'type': 'WinningBottom', 'source': source}], [trans])


def winning_continue(name, pos=(0, 0)):
    """The continue panel's block of what a loss would end (`WinningContinue`): the streak's badge,
    the mining race's cart with its run of wins, and the line naming them."""
    return node(name, [rect((820, 110), pos), {'type': 'WinningContinue'}], [
        node('winning', [rect((100, 100), (-350, 0))], [image('icon', (96, 96), sprite=WIN + 'WinContinue_1.png')],
             active=False),
        node('mine', [rect((200, 100), (-200, 0))], [
            image('icon', (96, 96), (-50, 0), sprite=WIN + 'mine_1.png'),
            label('num', (100, 60), (55, 0), 34, '0/5', (0.35, 0.2, 0.1, 1))], active=False),
        label('des', (470, 100), (165, 0), 30, '', (0.35, 0.2, 0.1, 1))])


def templates():
    # Shared builders only: the screens that show them place them.
    return []
