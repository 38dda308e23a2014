"""The battle pass: its window (progress, reward rows, bonus bank) and the home button."""
from ui_templates.common import node, rect, stretch, label, image, button, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
BP = 'Assets/Arts/Textures/Single/BattlePass/'
DARK = (0.25, 0.12, 0.35, 1)
GOLD = (0.95, 0.75, 0.2, 1)


def anim(states):
    return {'type': 'Animator', 'states': states}


def state(name, length=0.3, tracks=(), loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': list(tracks)}


def scale(path, a, b, length=0.3):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}


def cell(name, x, premium):
    colour = (0.98, 0.85, 0.5, 1) if premium else (0.85, 0.9, 0.98, 1)
    kids = [
        node('AssetContainer', [rect((160, 160), (0, 20))]),
        image('Lock', (80, 80), (130, 65), sprite=BP + 'lock.png',
              extra=[anim([state('lock_shake', 0.4, [scale('', 1.25, 1, 0.4)]),
                           state('Lock_tiny_down', 0.4, [scale('', 1, 0.2, 0.4)])])]),
        node('claim_btn', [rect((220, 70), (0, -78)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'},
                           anim([state('ClaimBtn_In', 0.3, [scale('', 0.5, 1, 0.3)])])],
             [label('Text', (210, 64), font=36, text='Claim')], active=False),
        image('ok', (80, 80), (130, 65), sprite=BP + 'tick.png', active=False),
    ]
    if premium:
        kids.insert(0, image('saoguang', (360, 200), color=(1, 0.95, 0.6, 0.25)))
    return node(name, [rect((380, 220), (x, 0)), {'type': 'Image', 'color': list(colour)}, {'type': 'Button'}], kids)


def row_template():
    return node('RowTemplate', [rect((1080, 260))], [
        image('Background', (1020, 244), color=(0.45, 0.3, 0.6, 1)),
        node('Index', [rect((120, 120)), {'type': 'Image', 'sprite': BP + 'badge_ahead.png', 'color': [1, 1, 1, 1]},
                       {'type': 'Button'}],
             [image('OtherIndex', (120, 120), sprite=BP + 'badge_reached.png', active=False),
              label('Text', (110, 80), font=48, text='0')]),
        cell('Left', -290, False),
        cell('Right', 290, True),
    ], active=False)


def bonus_bank():
    bank = node('BonusBank', [rect((1080, 420), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))], [
        image('Background', (1020, 400), (0, -200), (0.4, 0.25, 0.55, 1)),
        label('Title', (900, 70), (0, -50), 48, 'Bonus bank', GOLD),
        image('Icon', (150, 150), (-380, -190), sprite=BP + 'bank.png'),
        label('Des', (640, 120), (80, -140), 34, ''),
        label('NotReachedDes', (640, 160), (80, -190), 34, ''),
        node('CoinGroup', [rect((640, 80), (80, -260))], [
            image('Bar', (560, 70), color=(0.15, 0.1, 0.2, 1), children=[
                node('Fill', [rect((0, 66), (-280, 0), (0.5, 0.5), (0.5, 0.5), (0, 0.5)),
                              {'type': 'Image', 'color': list(GOLD), 'raycastTarget': False}])]),
            label('Count', (560, 64), font=38, text='0/5000')]),
        image('Lock', (90, 90), (-300, -260), sprite=BP + 'lock.png',
              extra=[anim([state('lock_shake', 0.4, [scale('', 1.25, 1, 0.4)])])]),
    ])
    # The section's pieces are placed down from its top edge, so they hang from that edge.
    for child in bank['children']:
        child['components'][0]['anchorMin'] = [0.5, 1]
        child['components'][0]['anchorMax'] = [0.5, 1]
    return bank


def passport_window():
    top = node('TopBackground', [rect((1080, 420), (0, 720)), {'type': 'Image', 'color': [0.35, 0.15, 0.5, 1]}], [
        label('Title', (700, 90), (60, 150), 60, 'Battle Pass', GOLD),
        image('PassportIcon', (180, 180), (-400, 10), sprite=BP + 'pass_free.png'),
        node('BannerContent', [rect((620, 120), (60, 40))], [
            label('Normal', (620, 120), font=34, text='Activate the pass for golden rewards'),
            label('AlrBuy', (620, 120), font=34, text='The golden pass is active', active=False)]),
        node('Timer', [rect((320, 64), (250, -80)), {'type': 'Image', 'color': [0.15, 0.08, 0.2, 0.9]}],
             [label('Time', (300, 60), font=36, text='00:00')]),
        button('buy_btn', (320, 100), (-130, -80), GOLD, 'Activate', 40),
        button('help_btn', (90, 90), (470, 150), (0.3, 0.5, 0.8, 1), '?', 56),
    ])
    progress = node('ProgressContent', [rect((1080, 150), (0, 430)),
                                         anim([state('ProgrssContent_Idle', 1, loop=True),
                                               state('ProgrssContent_LevelUp', 0.5, [scale('', 1.1, 1, 0.5)])])], [
        image('Index', (130, 130), (-380, 0), sprite=BP + 'badge_reached.png',
              children=[label('Text', (120, 90), font=54, text='1')]),
        node('Reward', [rect((130, 130), (-380, 0))], active=False),
        image('Bar', (330, 80), (0, 0), (0.15, 0.1, 0.2, 1), children=[
            node('Fill', [rect((0, 66), (-155, 0), (0.5, 0.5), (0.5, 0.5), (0, 0.5)),
                          {'type': 'Image', 'color': [0.4, 0.85, 0.4, 1], 'raycastTarget': False}]),
            label('Text', (320, 70), font=38, text='0/20')]),
        image('EffectA', (400, 140), color=(1, 1, 0.6, 0.3), active=False),
        image('EffectB', (200, 200), (-380, 0), (1, 1, 0.6, 0.3), active=False),
    ])
    content = node('Content', [rect((1080, 0), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))], [bonus_bank()])
    scroll = node('ScrollView', [rect((1080, 1250), (0, -305)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'LeaderboardScrollRect01', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [content])])
    def line_states(name):
        return anim([state('Img_Line_Normal', 1, loop=True),
                     state('Passport_%s_Out' % name, 0.3, [{'path': '', 'property': 'alpha', 'keys': [
                         {'time': 0, 'value': [1]}, {'time': 0.3, 'value': [0]}]}]),
                     state('Passport_%s_In' % name, 0.3, [{'path': '', 'property': 'alpha', 'keys': [
                         {'time': 0, 'value': [0]}, {'time': 0.3, 'value': [1]}]}])])
    lines = [image('UpLine', (1440, 8), color=(1, 0.85, 0.3, 1), extra=[line_states('UpLine')]),
             image('ButtonLine', (1440, 8), color=(1, 0.85, 0.3, 1), extra=[line_states('ButtonLine')])]
    close = button('close_btn', (120, 110), (-460, 880), (0.85, 0.25, 0.2, 1), '<', 60)
    root = node('PassportWindow', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                   view_animator()],
                [node('Bg', [stretch(), {'type': 'Image', 'color': [0.18, 0.1, 0.26, 1]}]), top, progress, scroll,
                 row_template(), close] + lines)
    return root


def bonus_bank_panel():
    from ui_templates.common import panel_root
    body = [
        image('Background', (1080, 1920), color=(0, 0, 0, 0.7)),
        image('Skeleton', (420, 360), (0, 80), sprite=BP + 'bank.png', active=False),
        image('effect', (640, 640), (0, 80), (1, 0.9, 0.4, 0.35), active=False),
        node('Coin', [rect((10, 10), (0, 120))]),
    ]
    return panel_root('BonusBankPanel', body)


def templates():
    return [(UI + 'PassportWindow', passport_window()), (UI + 'BonusBankPanel', bonus_bank_panel())]
