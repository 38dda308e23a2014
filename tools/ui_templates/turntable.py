"""The spin wheels: the level-reward wheel (six sectors, free and video spins, upgrade effects)
and the home wheel (eight sectors)."""
from ui_templates.common import node, rect, stretch, label, image, button, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
TEX = 'Assets/Arts/Textures/UI/Turntable/'


def keys(*pairs):
    return [{'time': t, 'value': list(v)} for t, v in pairs]


def wheel_panel(name, sectors, effects):
    bgs = [image('bg_%d' % i, (150, 150), color=(1, 1, 1, 0)) for i in range(sectors)] if effects else []
    sector = node('SectorTemplate', [rect((140, 140))], [node('AssetContainer', [rect((120, 120))])], active=False)
    disc = node('Disc', [rect((640, 640)), {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': TEX + 'disc_%d.png' % sectors,
                                            'raycastTarget': False}], bgs + [sector])
    wheel = node('Wheel', [rect((700, 700), (0, 120)), {'type': 'Animator', 'states': [
        {'name': 'SpinOpen', 'length': 1.0, 'loop': False, 'tracks': [
            {'path': 'Disc', 'property': 'rotation', 'keys': keys((0, [-90]), (1.0, [0]))},
            {'path': '', 'property': 'scale', 'keys': keys((0, [0.6, 0.6]), (0.5, [1.05, 1.05]), (1.0, [1, 1]))}]}]}],
                 [disc, image('Bob', (80, 120), (0, 350), sprite=TEX + 'bob.png')])
    btns = node('Btns', [rect((900, 200), (0, -420)), {'type': 'Animator', 'states': [
        {'name': 'Btns_common', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': keys((0, [0.8, 0.8]), (0.3, [1, 1]))}]},
        {'name': 'Btns_common_out', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': keys((0, [1, 1]), (0.3, [0, 0]))}]}]}],
                [button('free_btn', (360, 130), text='Spin'),
                 button('video_btn', (360, 130), color=(0.9, 0.6, 0.2, 1), text='Spin (video)')])
    fly = node('FlyAsset', [rect((160, 160), (0, 120))], [node('AssetContainer', [rect((140, 140))])], active=False)
    kids = [wheel, btns, fly, label('title_text', (800, 100), (0, 560), 64, 'Lucky Spin'),
            node('close_btn', [rect((96, 96), (400, 560)), {'type': 'Image', 'color': [0.85, 0.25, 0.2, 1]},
                               {'type': 'Button'}], [label('x', (80, 80), font=50, text='X')])]
    if effects:
        kids.append(node('Effects', [rect((700, 700), (0, 120))],
                         [image('change_%d' % i, (700, 700), color=(1, 0.95, 0.6, 0.35), active=False)
                          for i in range(effects)]))
    content = node('Content', [rect((1000, 1400))], kids)
    return node(name, [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}, view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.75]}]),
                 node('Bg', [rect((10, 10))]), content])


def templates():
    return [(UI + 'TurntablePanel', wheel_panel('TurntablePanel', 6, 3)),
            (UI + 'HomeTurntablePanel', wheel_panel('HomeTurntablePanel', 8, 0))]
