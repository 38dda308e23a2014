"""The in-level HUD: the game window with its target counter, moves, props and energy bottle, the
prop panel, the moves warning, the target banner, the goal intro and the collected ball's flight."""
from ui_templates.difficulty import SKIN, band_skin
from ui_templates.common import node, rect, stretch, label, image, check_mark, bump, view_animator, TICK, CROSS

UI = 'Assets/Arts/Prefabs/UI/'
GLOW = 'Assets/Arts/Textures/Effects/Energy/push_glow.png'


def multiwave_row():
    """The wave row: unlit nodes and line, with the lit ones laid over them."""
    return node('Multiwave', [rect((600, 110))], [
        image('line', (400, 107), color=(0.3, 0.3, 0.4, 1)),
        image('start', (90, 90), color=(0.4, 0.4, 0.5, 1)),
        image('middle', (70, 70), color=(0.4, 0.4, 0.5, 1), active=False),
        image('end', (90, 90), color=(0.4, 0.4, 0.5, 1)),
        image('l_line', (0, 22), color=(1, 0.8, 0.2, 1)),
        image('l_start', (70, 70), color=(1, 0.85, 0.3, 1)),
        image('l_middle', (54, 54), color=(1, 0.85, 0.3, 1), active=False),
        image('l_end', (70, 70), color=(1, 0.85, 0.3, 1), active=False)])


def target_item():
    """The target counter: one root per target kind, by kind number 0..6."""
    kinds = [
        node('clearall', [rect((400, 140))], [image('icon', (110, 110), sprite='Assets/Arts/Textures/Single/TargetIcon/0_0.png'),
                                              check_mark('bingo')], active=False),
        node('living', [rect((400, 140))], [label('clock_text', (360, 90), font=60, text='00:00'),
                                            check_mark('bingo', (160, -30))], active=False),
        node('boss', [rect((500, 140))], [image('boss_icon', (110, 110), (-200, 0)),
                                          image('bar_bg', (340, 40), (40, 0), (0.2, 0.1, 0.1, 1),
                                                children=[image('bar', (340, 40), color=(0.9, 0.2, 0.2, 1),
                                                                extra=[]),
                                                          image('line', (4, 40), color=(0, 0, 0, 1), active=False)]),
                                          check_mark('bingo', (220, -40))], active=False),
        node('collect', [rect((560, 140)), {'type': 'HorizontalLayoutGroup', 'spacing': 30, 'childAlignment': 4}],
             [node('slot_%d' % i, [rect((120, 140)), bump('slot')],
                   [image('icon', (100, 100), (0, 15)), label('num', (120, 50), (0, -50), 44),
                    check_mark('bingo')], active=False) for i in range(4)], active=False),
        node('reward', [rect((400, 140)), bump('reward')], [image('icon', (100, 100), (-80, 0)),
                                                            label('num', (200, 80), (70, 0), 56, '0'),
                                                            check_mark('bingo')], active=False),
        node('savebird', [rect((400, 140)), bump('bird')], [image('icon', (100, 100), (-80, 0), sprite='Assets/Arts/Textures/Single/TargetIcon/5_0.png'),
                                                            label('num', (200, 80), (70, 0), 56),
                                                            check_mark('bingo')], active=False),
        node('multiwave', [rect((600, 140))], [multiwave_row(), check_mark('bingo', (260, -40))], active=False)]
    return node('targetRoot', [rect((600, 160)), {'type': 'CanvasGroup'}], kinds)


def game_info():
    """The debug build's in-level figures, one line each, the combo lines copied from "Combo"."""
    lines = ['时间', '步数', '清场', '隔行消除', '能量球次数', '复活次数', 'Combo', '不间断消除']
    column = {'type': 'VerticalLayoutGroup', 'spacing': 2, 'childAlignment': 0}
    return node('游戏信息', [rect((420, 600), (-300, 250)), {'type': 'Image', 'color': [0, 0, 0, 0.45], 'raycastTarget': False},
                         column], [label(n, (400, 40), (0, 0), 28) for n in lines], active=False)


def game_window():
    # A bar's parts are placed from the bar's centre (their anchors sit there), not from the edge
    # it is pinned to: the top bar's boxes fill its height, the bottom bar's props sit in it.
    top = node('top', [rect((1080, 300), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))], [
        image('bg', (1080, 300), color=(1, 1, 1, 0.92), sprite=SKIN + 'band_bg_0.png'),
        node('target', [rect((640, 200), (-120, 0))], [target_item()]),
        node('step', [rect((240, 200), (400, 0))], [
            image('bg', (220, 180), color=(0.22, 0.3, 0.55, 1)),
            label('title_text', (200, 50), (0, 55), 34, 'Moves'),
            label('num_text', (200, 100), (0, -15), 80),
            image('unlimited_img', (120, 60), (0, -15), (1, 0.9, 0.4, 1), active=False,
                  children=[label('sign', (120, 60), font=50, text='∞', color=(0.3, 0.2, 0.1, 1))]),
            label('AddStepAn', (200, 60), (0, -90), 40, '+10', (0.5, 1, 0.5, 1), active=False)]),
        node('GameWindow_Time', [rect((900, 200), (0, 0))], [
            image('bar_bg', (781, 30), (20, 0), (0.2, 0.2, 0.25, 1)),
            image('progress', (0, 11), (-371, 0), (0.4, 0.9, 0.4, 1)),
            image('head', (80, 80), (-371, 16), (1, 0.8, 0.6, 1), children=[image('icon', (70, 70))]),
            label('clock_text', (300, 60), (0, 60), 44),
            label('holdon', (500, 70), (0, -115), 44, 'Hold on!', (1, 0.5, 0.3, 1), active=False)],
             active=False)])
    props = [prop_button(i) for i in range(1, 5)]
    bottom = node('bottom', [rect((1080, 260), anchor_min=(0.5, 0), anchor_max=(0.5, 0), pivot=(0.5, 0))], [
        image('game_status_bar', (1080, 260), (0, 0), (1, 1, 1, 0.92), sprite=SKIN + 'band_bg_0.png')] + props + [
        energy_bottle(),
        node('option_btn', [rect((120, 120), (450, -10)), {'type': 'Image', 'color': [0.6, 0.6, 0.65, 1]},
                            {'type': 'Button'}], [label('Text', (120, 120), font=60, text='II')])])
    anim = {'type': 'Animator', 'states': [{'name': 'GameWindow_In', 'length': 0.5, 'loop': False, 'tracks': [
        {'path': 'top', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 300]}, {'time': 0.5, 'value': [0, 0]}]},
        {'path': 'bottom', 'property': 'position', 'keys': [{'time': 0, 'value': [0, -300]}, {'time': 0.5, 'value': [0, 0]}]}]}]}
    # The difficulty skin: both bars take the band picture of the level's difficulty.
    skin = band_skin()
    skin['backgroundInfos'] = [{'backgroundImg': path, 'backgroundSps': [SKIN + 'band_bg_%d.png' % i for i in range(3)]}
                               for path in ('top/bg', 'bottom/game_status_bar')]
    return node('GameWindow', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}, anim, skin],
                [screen_effects(), top, bottom, node('chuxu', [rect((160, 160), (-400, -400)), {'type': 'Animator', 'states': [
                    {'name': 'chuxu_In', 'length': 0.3, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                        {'time': 0, 'value': [0, 0]}, {'time': 0.3, 'value': [1, 1]}]}]},
                    {'name': 'chuxu_scale', 'length': 0.2, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                        {'time': 0, 'value': [1.2, 1.2]}, {'time': 0.2, 'value': [1, 1]}]}]},
                    {'name': 'chuxu_out', 'length': 0.3, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                        {'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [0, 0]}]}]}]}],
                                   [image('Image', (140, 140), color=(0.9, 0.7, 0.3, 1), active=False)], active=False),
                 node('Turntable', [rect((200, 200), (400, -400)), {'type': 'Animator', 'states': [
                     {'name': 'Winning_Out', 'length': 0.3, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                         {'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [0, 0]}]}]}]}], active=False),
                 game_info()])


def remain_step_tips():
    return node('RemainStepTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                   view_animator()],
                [image('Bg', (760, 200), color=(0.8, 0.25, 0.2, 0.95)),
                 label('Text', (700, 160), font=70, text='5 moves left!')])


def collect_block(name, pos=(0, 0)):
    return node(name, [rect((140, 160), pos), {'type': 'CollectItem'}], [image('icon_img', (110, 110), (0, 20)),
                                                 label('desc_text', (300, 60), (0, -60), 40),
                                                 image('pick_img', (60, 60), (40, -30), sprite=TICK, active=False),
                                                 image('close_img', (60, 60), (40, -30), sprite=CROSS, active=False)],
                active=False)


def target_banner():
    content = node('Content', [rect((1080, 600))], [
        node('BackgroundA', [rect((1080, 420)), {'type': 'Image', 'color': [1, 1, 1, 1],
                                                 'sprite': SKIN + 'band_bg_0.png'}, band_skin(['Tx_title'])],
             [label('Tx_title', (1000, 120), (0, 130), 70)]),
        collect_block('clearall_trans', (0, -40)), collect_block('clock_trans', (0, -40)),
        collect_block('boss_trans', (0, -40)), collect_block('save_trans', (0, -40)),
        node('collect_trans', [rect((700, 160), (0, -40)), {'type': 'HorizontalLayoutGroup', 'spacing': 30}],
             [collect_block('item_%d' % i) for i in range(4)], active=False),
        node('rewards_trans', [rect((700, 300), (0, -60))], [
            label('rewards_text', (400, 100), (0, 40), 80, '0'),
            node('button', [rect((700, 140), (0, -120)), {'type': 'CanvasGroup'}], [
                node('btn1', [rect((300, 120), (-170, 0)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}],
                     [label('num', (280, 100), font=50)]),
                node('btn2', [rect((300, 120), (170, 0)), {'type': 'Image', 'color': [0.9, 0.6, 0.2, 1]}, {'type': 'Button'}],
                     [label('num', (280, 100), font=50)])])], active=False),
        node('GameTarget_MultiwaveAndName_ROrE', [rect((700, 200), (0, -40))],
             [label('name', (600, 60), (0, 70), 40), multiwave_row()], active=False)])
    return node('TargetBannerTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                     view_animator()],
                [node('Background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}]),
                 node('Bg', [rect((10, 10))]), content])


# The game window's prop buttons, energy bottle and prop panel.
# The props' pictures: paint bucket, colour bomb, hammer, drill (their asset icons).
PROP_ICONS = {1: 'Assets/Arts/Textures/Single/AssetIcon/10-0.png', 2: 'Assets/Arts/Textures/Single/AssetIcon/11-0.png',
              3: 'Assets/Arts/Textures/Single/AssetIcon/12-0.png', 4: 'Assets/Arts/Textures/Single/AssetIcon/14-0.png'}
LOCK = 'Assets/Arts/Textures/UI/Lock.png'


def screen_effects():
    """The level's full-screen effects, one child per kind in the order the component reads them:
    near death, snow, energy, static, the subscribers' energy."""
    def layer(name, color, particles=None):
        children = []
        if particles:
            children.append(node(particles[0], [{'type': 'ParticleSystem', 'duration': 2, 'startLifetime': 2,
                                                  'startSpeed': particles[1], 'startSize': particles[2],
                                                  'emissionRate': particles[3]}]))
        return node(name, [stretch(), {'type': 'Image', 'color': list(color), 'raycastTarget': False}], children,
                    active=False)
    return node('ScreenEffect', [stretch()], [
        layer('NearDeath', (0.9, 0.1, 0.1, 0.22), ('Sparks', 200, 30, 20)),
        layer('Snow', (0.85, 0.92, 1, 0.12), ('Particle System', 120, 20, 30)),
        layer('Energy', (0.6, 0.3, 1, 0.15)),
        layer('Static', (0.5, 0.8, 1, 0.2)),
        layer('EnergySub', (1, 0.8, 0.3, 0.15))])


def prop_button(i):
    """One prop button: the usable face with its count badge, plus and infinity signs, the locked
    face, the tutorial hand, and the "scale" pulse."""
    unlock = node('unlock', [rect((150, 150))], [
        image('icon', (120, 120), sprite=PROP_ICONS[i]),
        image('count', (60, 60), (50, 50), (0.95, 0.3, 0.3, 1), children=[label('count_text', (60, 60), font=34)]),
        image('add', (60, 60), (50, 50), (0.3, 0.8, 0.35, 1), active=False,
              children=[label('sign', (60, 60), font=44, text='+')]),
        image('infinite', (70, 50), (50, 50), (1, 0.85, 0.3, 1), active=False,
              children=[label('sign', (70, 50), font=40, text='∞', color=(0.3, 0.2, 0.1, 1))])])
    lock = image('lock', (130, 130), color=(0.35, 0.35, 0.4, 1), active=False,
                 children=[image('sign', (90, 90), sprite=LOCK)])
    hand = image('hand', (80, 80), (40, -60), (1, 0.9, 0.8, 1), active=False)
    pulse = {'type': 'Animator', 'enabled': False, 'states': [{'name': 'scale', 'length': 0.6, 'loop': True, 'tracks': [
        {'path': 'unlock', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [1.15, 1.15]},
                                                         {'time': 0.6, 'value': [1, 1]}]}]}]}
    return node('prop_%d' % i, [rect((150, 150), (-390 + 170 * (i - 1), -20)),
                                {'type': 'Image', 'color': [0.2, 0.25, 0.45, 1]}, {'type': 'CustomButton'}, pulse],
                [unlock, lock, hand])


def energy_bottle():
    """The energy bottle: liquid (its y is the fill level) with bubbles, the full glow, the ready
    badge, the launch point, the locked face and the flying sphere."""
    # The liquid's skeleton only keeps its skin ("golden" for subscribers, else "purple"); the
    # image's tint shows it. The launcher's skeleton keeps its "open", "close", "idle" track.
    wave = node('waterWave', [rect((120, 420), (0, -365)), {'type': 'Image', 'color': [0.6, 0.35, 0.95, 1],
                                                             'raycastTarget': False},
                              {'type': 'SkeletonAnimation', 'skeleton': 'water', 'skins': ['golden', 'purple'],
                               'skin': 'purple', 'color': [1, 1, 1, 0], 'size': [120, 420]}],
                [image('nengliang', (100, 40), (0, 200), (0.85, 0.75, 1, 0.8))])
    bar = node('bar_img', [rect((120, 150)), {'type': 'RectMask2D'}], [wave])
    bottle = node('bottle', [rect((130, 160)), {'type': 'Animator', 'states': [{'name': 'bottle_Idle', 'length': 1,
                                                                                  'loop': True}]}], [
        image('glass', (130, 160), color=(0.25, 0.2, 0.4, 0.9)), bar,
        node('LaunchPoint', [rect((10, 10), (0, 80))]),
        image('effect_nengliangqiu_man', (150, 180), color=(1, 0.9, 0.4, 0.35), sprite=GLOW, active=False),
        node('spine', [rect((60, 30), (0, 85)),
                       {'type': 'SkeletonAnimation', 'skeleton': 'launcher', 'color': [1, 1, 1, 0], 'size': [60, 30],
                        'animations': [{'name': 'open', 'duration': 0.3}, {'name': 'close', 'duration': 0.3},
                                       {'name': 'idle', 'duration': 1}]}])])
    unlock = node('unlock', [rect((150, 180))], [
        bottle, image('count', (50, 50), (55, 70), (0.95, 0.3, 0.3, 1), active=False,
                      children=[label('sign', (50, 50), font=34, text='!')])])
    lock = image('lock', (130, 160), color=(0.35, 0.35, 0.4, 1), active=False,
                 children=[image('sign', (90, 90), sprite=LOCK)])
    anim = {'type': 'Animator', 'states': [{'name': 'PingziFull', 'length': 0.5, 'loop': False}]}
    # The energy ball leaving the full bottle for the shooter: a soft lilac glow.
    sphere = image('EnergySphereAniamtion', (70, 70), color=(0.8, 0.5, 1, 1), sprite=GLOW, active=False)
    return node('energy_bottle', [rect((150, 180), (300, -10)), {'type': 'Image', 'color': [0, 0, 0, 0]},
                                  {'type': 'Button'}, anim],
                [unlock, lock, image('Hand', (80, 80), (40, -60), (1, 0.9, 0.8, 1), active=False), sphere])


def skill_panel():
    """The prop panel: a see-through background that takes the aiming touch, the prop's card at
    the top, the use button (drill) and the close button."""
    return node('SkillPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}], [
        node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.25]}]),
        node('camera', [{'type': 'Camera', 'depth': 4, 'cullingMask': 1 << 14}], active=False),
        # The card hangs from the screen's top edge just below the HUD's top bar (300 high), and
        # the use button stands on the bottom bar (260 high), so neither covers the HUD's boxes;
        # the close button sits in the card's corner beside its texts.
        node('top', [rect((900, 300), (0, -320), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)),
                     {'type': 'Image', 'color': [0.98, 0.93, 0.8, 1], 'raycastTarget': False}], [
            image('icon', (160, 160), (-330, 0), (0.75, 0.55, 0.3, 1)),
            label('name', (520, 70), (50, 80), 50, '', (0.35, 0.2, 0.1, 1)),
            label('desc', (530, 150), (55, -40), 34, '', (0.35, 0.2, 0.1, 1))]),
        node('useBtn', [rect((360, 130), (0, 330), anchor_min=(0.5, 0), anchor_max=(0.5, 0)),
                        {'type': 'Image', 'color': [0.35, 0.75, 0.3, 1]},
                        {'type': 'CustomButton'}], [label('Text (TMP)', (300, 100), font=50, text='Use')],
             active=False),
        node('close_btn', [rect((120, 120), (390, -390), anchor_min=(0.5, 1), anchor_max=(0.5, 1)),
                           {'type': 'Image', 'color': [0.8, 0.3, 0.3, 1]},
                           {'type': 'CustomButton'}], [label('Text', (120, 120), font=60, text='X')])])


# Templates of the in-level HUD's flights and goal intro.
def fly_effect():
    """The picture that flies a collected ball into the target counter: the ball's image over a
    drop shadow; the flight dresses the image and moves, grows and shrinks the root."""
    shadow = image('shadow', (70, 30), (0, -30), color=(0, 0, 0, 0.35), extra=[{'type': 'MyShadow'}])
    return node('effect_ui_fly', [rect((82, 82))], [shadow, image('Ball', (82, 82))])


def target_panel():
    """The goal intro: the level's targets (a copy of the counter) large in the middle, or an
    event's emblem; the panel flies them up to the game window's row."""
    title = label('Tx_title', (800, 80), (0, 150), 50, 'Level target', (1, 0.95, 0.7, 1))
    shots = node('Tx_title', [rect((600, 80)), {'type': 'Text', 'fontSize': 40, 'raycastTarget': False}], [
        image('title_0_img (1)', (400, 80), color=(0, 0, 0, 0), children=[label('Shots', (400, 80), font=40)])])
    background = node('BackgroundA', [rect((1080, 440)), {'type': 'Image', 'color': [1, 1, 1, 1],
                                                          'sprite': SKIN + 'band_bg_0.png', 'raycastTarget': False},
                                      band_skin()],
                      [title, image('Img_bg1', (700, 120), (0, -150), (0.3, 0.2, 0.5, 1), children=[shots],
                                    active=False)])
    emblems = [node(n, [rect((300, 300)), {'type': 'CanvasGroup'}],
                    [image('Img_Icon', (220, 220), color=c)], active=False)
               for n, c in (('Miner', (0.8, 0.6, 0.2, 1)), ('Clown', (0.9, 0.3, 0.5, 1)),
                            ('Mole', (0.5, 0.35, 0.2, 1)), ('Christmas', (0.2, 0.7, 0.3, 1)))]
    content = node('Content', [rect((1080, 440), (0, 200))], [background, target_item()] + emblems)
    return node('GameTargetPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    view_animator(body='Content')], [content])


def templates():
    return [(UI + 'GameWindow', game_window()), (UI + 'RemainStepTips', remain_step_tips()),
            (UI + 'TargetBannerTips', target_banner()), (UI + 'SkillPanel', skill_panel()),
            (UI + 'GameTargetPanel', target_panel()),
            ('Assets/Arts/Effects/Prefabs/effect_ui_fly', fly_effect())]
