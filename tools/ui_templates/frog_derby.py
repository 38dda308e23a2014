"""The frog derby: the race screen (one lane per frog of the room, the finish line and the crown
over the leader), the settlement with its reward flight, and the start panel with its three
stage cards. The home icon is part of the race icons (races.py)."""
from ui_templates.common import node, rect, stretch, label, image, button, view_animator, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
FROG = 'Assets/Arts/Textures/FrogRanking/'
DARK = (0.2, 0.3, 0.12, 1)
BOTTOM = ((0.5, 0), (0.5, 0), (0.5, 0))  # anchored at the parent's bottom centre, pivot at the feet
# The track area: from the bottom of the screen up to under the title block.
TRACK_H = 1480
# Where a frog stands at the stage target: hop length x target + 176 = track height - 174.
FINISH_Y = TRACK_H - 174


def anim(states, enabled=True):
    a = {'type': 'Animator', 'states': states}
    if not enabled:
        a['enabled'] = False
    return a


def state(name, length, tracks, loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': tracks}


def scale(path, a, b, length):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}


def fade(path, a, b, length):
    return {'path': path, 'property': 'alpha', 'keys': [{'time': 0, 'value': [a]}, {'time': length, 'value': [b]}]}


def frog_item(name, own):
    # The skeleton only keeps the clocks and fires "jump"; the picture under it is what shows.
    spine = node('spine', [rect((170, 150), (0, 75)),
                           {'type': 'Image', 'sprite': FROG + ('frog_me.png' if own else 'frog_other.png'),
                            'raycastTarget': False},
                           {'type': 'SkeletonAnimation', 'skeleton': 'frog', 'size': [170, 150], 'color': [1, 1, 1, 0],
                            'animation': 'idle', 'loop': True,
                            'animations': [{'name': 'idle', 'duration': 1.0},
                                           {'name': 'animation', 'duration': 0.4,
                                            'events': [{'name': 'jump', 'time': 0.08}]}]}])
    info = node('info', [rect((220, 50), (0, 175)), {'type': 'CanvasGroup'}], [
        image('bg', (220, 50), color=(1, 1, 1, 0.8)),
        label('name', (210, 46), font=30, text='Player')])
    return node(name, [rect((180, 210), (0, 176), *BOTTOM)], [spine, info], active=False)


def score_label(i):
    return node('score_%d' % i, [rect((150, 64), (0, 60), *BOTTOM), {'type': 'Image', 'sprite': FROG + 'score_frame_1.png'}],
                [label('score', (140, 56), font=34, text='0/5')], active=False)


def race_panel():
    track = node('Track', [rect((1080, TRACK_H), (0, 0), *BOTTOM)], [
        node('sonBg', [stretch(), {'type': 'Image', 'sprite': FROG + 'lanes_1.png', 'raycastTarget': False}]),
        image('topBanner', (1080, 40), (0, FINISH_Y), sprite=FROG + 'finish_banner.png', extra=[]),
        node('Frogs', [stretch()], [frog_item('me', True)] + [frog_item('other_%d' % i, False) for i in range(4)]),
        node('Scores', [stretch()], [score_label(i) for i in range(5)]),
        node('rankIcon', [rect((110, 90), (0, FINISH_Y + 70), *BOTTOM), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/Races/crown.png'},
                          {'type': 'Button'}], active=False)])
    # The finish banner stands with its centre on the finish height.
    track['children'][1]['components'][0] = rect((1080, 40), (0, FINISH_Y), *BOTTOM)
    content = node('Content', [stretch()], [
        node('trackBg', [stretch(), {'type': 'Image', 'sprite': FROG + 'track_bg_1.png', 'raycastTarget': False}]),
        track,
        label('title', (800, 100), (0, 870), 60, 'Frog Derby'),
        label('des', (900, 60), (0, 790), 36, ''),
        node('stageTag', [rect((260, 64), (0, 720)), {'type': 'Image', 'sprite': FROG + 'stage_tag_1.png'}],
             [label('stage', (250, 56), font=34, text='Stage 1', color=DARK)]),
        node('Timer', [rect((300, 60), (330, 720)), {'type': 'Image', 'color': [0.1, 0.15, 0.1, 0.75]}],
             [label('Time', (290, 56), font=34)]),
        button('close_btn', (130, 120), (-460, 870), (0.85, 0.25, 0.2, 1), '<', 60),
        button('help_btn', (120, 120), (460, 870), (0.3, 0.55, 0.9, 1), '?', 60),
        image('loading', (120, 120), (0, 0), sprite='Assets/Arts/Textures/Races/loading.png', active=False)])
    return node('FrogRankingPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                     view_animator()],
                [node('Bg', [stretch(), {'type': 'Image', 'color': [0.3, 0.55, 0.3, 1]}]), content])


def settlement_panel():
    fly = node('flyAsset', [rect((120, 120)), anim([state('FlyAsset_Up', 1.0, [
        {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 0]}, {'time': 1.0, 'value': [0, 260]}]},
        fade('', 1, 0, 1.0)])])], [node('AssetContainer', [rect((120, 120))])], active=False)
    win = node('win', [rect((700, 600), (0, 150))], [
        image('trophy', (360, 360), (0, 80), sprite=FROG + 'win_frog.png'),
        node('winBox', [rect((400, 120), (0, -180))])], active=False)
    lose = node('lose', [rect((700, 600), (0, 150))], [
        image('sad', (360, 360), (0, 80), sprite=FROG + 'lose_frog.png')], active=False)
    states = [state('FrogSettlementPanel_Win', 0.5, [scale('win', 0.5, 1, 0.5)]),
              state('FrogSettlementPanel_Lose', 0.5, [scale('lose', 0.7, 1, 0.5)])]
    content = node('Content', [rect((900, 1100)), anim(states)], [
        image('panel', (900, 1100), color=(0.96, 0.94, 0.82, 1)),
        label('title', (800, 100), (0, 470), 60, 'Frog Derby', DARK),
        node('Timer', [rect((300, 60), (0, 390)), {'type': 'Image', 'color': [0.1, 0.15, 0.1, 0.75]}],
             [label('Time', (290, 56), font=34)]),
        win, lose,
        label('des', (800, 120), (0, -250), 44, '', DARK),
        node('closeBtn', [rect((420, 120), (0, -400)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'QV_Button'}],
             [label('closeText', (400, 100), font=44)]),
        fly])
    # The makers' kit's buttons: the settlement sets their click sound (a claim or a plain tap).
    bg = node('bgBtn', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.55]}, {'type': 'QV_Button'}])
    return panel_root('FrogSettlementPanel', [bg, content])


def stage_card(n):
    lock = node('lock', [rect((90, 90), (120, 40)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Lock.png'},
                         anim([state('lock_shake', 0.4, [{'path': '', 'property': 'rotation', 'keys': [
                             {'time': 0, 'value': 0}, {'time': 0.1, 'value': 15}, {'time': 0.2, 'value': -15},
                             {'time': 0.3, 'value': 10}, {'time': 0.4, 'value': 0}]}])])], active=False)
    return node(str(n), [rect((240, 250), (-270 + 270 * (n - 1), -40)),
                         {'type': 'Image', 'sprite': FROG + 'stage_card_%d.png' % n}, {'type': 'Button'}], [
        image('frog', (120, 100), (0, 40), sprite=FROG + 'frog_me.png'),
        label('title', (230, 50), (0, -40), 32, 'Stage %d' % n, DARK),
        label('status', (230, 50), (0, -90), 28, '', DARK),
        lock])


def start_panel():
    dots = node('Dots', [rect((540, 60))], [
        node('dot_%d' % i, [rect((50, 50), (-270 + 270 * i, 0)), {'type': 'Image', 'sprite': FROG + 'dot.png'}], [
            image('checkImg', (40, 40), sprite='Assets/Arts/Textures/UI/Common/Tick.png', active=False),
            image('effect_circleloop', (70, 70), color=(1, 0.9, 0.4, 0.5), active=False)]) for i in range(3)])
    slider = node('Slider', [rect((540, 40), (0, 150))], [
        node('progressBg', [rect((540, 16)), {'type': 'Image', 'color': [0.3, 0.3, 0.3, 1]}], [
            node('progressGreen', [rect((540, 16)), {'type': 'Image', 'color': [0.35, 0.8, 0.3, 1]}])]),
        dots])
    black = node('BlackBackground', [rect((820, 420), (0, 20)), {'type': 'Image', 'color': [0.1, 0.15, 0.1, 0.6]}],
                 [slider] + [stage_card(n) for n in (1, 2, 3)])
    content = node('Content', [rect((900, 1200))], [
        image('bg', (900, 1200), color=(0.96, 0.94, 0.82, 1)),
        node('TitleBackground', [rect((900, 140), (0, 530)), {'type': 'Image', 'color': [0.35, 0.65, 0.3, 1]}],
             [label('title_text', (800, 120), font=60, text='Frog Derby')]),
        node('Timer', [rect((320, 64), (0, 420)), {'type': 'Image', 'color': [0.1, 0.15, 0.1, 0.75]}],
             [label('Time', (300, 56), font=36)]),
        black,
        label('Des', (820, 180), (0, -310), 40, '', DARK),
        node('confirm_btn', [rect((460, 130), (0, -490)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}], [
            node('Horizontal', [rect((420, 110))], [
                node('start_text', [rect((300, 100), (0, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
                                    {'type': 'Text', 'fontSize': 50, 'raycastTarget': False, 'color': [1, 1, 1, 1], 'text': 'Start'}]),
                node('heartImg', [rect((80, 80), (320, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
                                  {'type': 'Image', 'sprite': 'Assets/Arts/Textures/Single/AssetIcon/0-0.png', 'raycastTarget': False}])])]),
        button('close_btn', (110, 110), (420, 560), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('FrogRankingStartPanel', [content])


def templates():
    return [(UI + 'FrogRankingPanel', race_panel()), (UI + 'FrogSettlementPanel', settlement_panel()),
            (UI + 'FrogRankingStartPanel', start_panel())]
