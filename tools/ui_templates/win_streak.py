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


def templates():
    # Shared builders only: the screens that show them place them.
    return []
