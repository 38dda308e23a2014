"""The milestone panel of passed levels: banner, number, text and reward groups of 1 to 4."""
from ui_templates.common import node, rect, stretch, label, image, panel_root

UI = 'Assets/Arts/Prefabs/UI/'


def group(n):
    slots = []
    for k in range(n):
        x = (k - (n - 1) / 2.0) * 220
        slots.append(node('slot_%d' % k, [rect((200, 200), (x, 0))],
                          [node('Res_0', [rect((160, 160))], [image('icon', (110, 110)), label('count', (150, 50), (0, -52), 36)]),
                           node('Res_1', [rect((160, 160))], [image('icon', (110, 110)), image('unlimited', (50, 50), (50, 50), (0.9, 0.3, 0.4, 1)),
                                                            label('count', (150, 50), (0, -52), 32)], active=False)]))
    return node('props_%d' % n, [rect((900, 220))], slots, active=(n == 1))


BANNER = 'Assets/Arts/Textures/Single/Milepost/'
SKINS = ['milepost_cn_cntr'] + ['Victory_' + k for k in ('en', 'jp', 'ger', 'pt', 'es', 'fr', 'it', 'ru')]


def banner():
    # The skeletal banner: one picture per language skin, popping in as "animation" plays.
    return {'type': 'SkeletonAnimation', 'skeleton': 'milepost', 'size': [800, 420], 'color': [1, 1, 1, 1],
            'animations': [{'name': 'animation', 'duration': 1.2}],
            'skinSprites': {k: BANNER + k + '.png' for k in SKINS}}


def milepost_panel():
    content = node('Content', [rect((900, 1000))], [
        node('Spine', [rect((800, 420), (0, 250)), banner()]),
        node('milepost', [rect((600, 200), (0, 250))], [
            node('milepost_titles', [rect((600, 200))], [label('tx_num', (400, 160), font=110, text='100')])]),
        label('text', (800, 120), (0, 20), 44, ''),
        node('rewardProps', [rect((900, 240), (0, -220))], [group(n) for n in range(1, 5)]),
        node('FlyXinXin', [rect((10, 10))]),
    ])
    background = node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.75]}, {'type': 'Button'}])
    return panel_root('MilepostPannel', [background, content])


def templates():
    return [(UI + 'MilepostPannel', milepost_panel())]
