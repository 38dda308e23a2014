"""The daily tasks' list popup and the daily sign-in popup."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
DT = 'Assets/Arts/Textures/Single/DailyTask/'
SI = 'Assets/Arts/Textures/Single/DailySignIn/'
DARK = (0.35, 0.2, 0.1, 1)


def task_row():
    return node('DailyTaskTopPopItem', [rect((860, 280))], [
        image('bg', (860, 270), sprite=DT + 'row_plain.png'),
        image('icon', (120, 120), (-330, 0), sprite=DT + '1.png'),
        image('state', (90, 90), (120, 0), sprite=DT + 'ahead.png'),
        node('progress', [rect((400, 60), (20, 0))], [
            image('Back', (400, 56), color=(0.2, 0.15, 0.1, 1)),
            node('Fill', [rect((0, 50), (-195, 0), pivot=(0, 0.5)),
                          {'type': 'Image', 'color': [0.35, 0.8, 0.35, 1], 'raycastTarget': False}]),
            label('Text', (390, 50), font=36, text='0/0')], active=False),
        node('reward', [rect((160, 160), (320, 0))]),
    ])


def task_list_panel():
    content = node('Content', [rect((900, 1400))], [
        image('bg', (900, 1400), color=(0.98, 0.93, 0.8, 1)),
        node('Top', [rect((900, 200), (0, 600))], [
            label('title', (700, 90), (0, 40), 56, 'Daily tasks', DARK),
            node('TimerContent', [rect((360, 64), (0, -50)), {'type': 'Image', 'color': [0.3, 0.3, 0.35, 0.8]}],
                 [label('Time', (340, 60), font=36)]),
            button('close_btn', (110, 110), (400, 60), (0.85, 0.25, 0.2, 1), 'X', 60),
            # The side chain's panel (shown while the side chain runs).
            node('side_btn', [rect((110, 110), (-400, 60)), {'type': 'Image', 'color': [1, 1, 1, 1],
                                                            'sprite': 'Assets/Arts/Textures/Single/AssetIcon/31-0.png'},
                              {'type': 'Button'}], active=False)]),
        node('Scroll View', [rect((880, 1150), (0, -110)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                             {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                              'content': 'Viewport/Content', 'movementType': 1}],
             [node('Viewport', [stretch(), {'type': 'RectMask2D'}],
                   [node('Content', [rect((880, 0), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))])])]),
        task_row(),
    ])
    return panel_root('DailyTaskTopPopPanel', [content])


def day_label(size, pos, text):
    # The day label's gradient preset: the day's code turns it on for today's label only.
    t = label('day', (240, 50), pos, 36, text, DARK)
    t['components'][1].update({'gradientTop': [0.92, 0.32, 0.1, 1], 'gradientBottom': [0.55, 0.12, 0.04, 1]})
    return t


def day(i):
    # Days 1..6 in two rows of three, day 7 wide below. The come-tomorrow tag's middle lands 60
    # units above a day's middle (30 to 90) (over day 7 also right of it), so the label keeps to the top
    # edge (to the left on day 7) and the rewards stand below the tag.
    if i < 6:
        pos = (-270 + (i % 3) * 270, 290 - (i // 3) * 300)
        size = (250, 280)
        label_pos = (0, size[1] / 2 - 25)
    else:
        pos = (0, -290)
        size = (790, 260)
        label_pos = (-260, size[1] / 2 - 36)
    slots = [node('reward_%d' % j, [rect((130, 130), ((j - 1) * 140 if i == 6 else (j - 1) * 70, -50))]) for j in range(3)]
    anim = {'type': 'Animator', 'states': [{'name': 'today', 'length': 1, 'loop': True, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.5, 'value': [1.05, 1.05]},
                                                  {'time': 1, 'value': [1, 1]}]}]}]}
    return node('Day_%d' % (i + 1), [rect(size, pos), {'type': 'Image', 'sprite': SI + 'day_plain.png', 'color': [1, 1, 1, 1]},
                                     anim], slots + [
        day_label(size, label_pos, 'Day %d' % (i + 1)),
        image('ok', (80, 80), (size[0] / 2 - 44, -size[1] / 2 + 44), sprite='Assets/Arts/Textures/Single/BattlePass/tick.png',
              active=False)])


def sign_in_panel():
    content = node('Content', [rect((900, 1300))], [
        image('bg', (900, 1300), color=(0.98, 0.93, 0.8, 1)),
        label('title', (800, 100), (0, 560), 64, 'Daily bonus', DARK),
        # The days sit at the content's own coordinates, the come-tomorrow tag's too.
        node('Days', [rect((900, 1000))], [day(i) for i in range(7)]),
        image('comeTomorrow', (200, 60), (0, 0), (0.3, 0.55, 0.9, 1),
              children=[label('Text', (190, 56), font=30, text='Tomorrow')]),
        button('claim_btn', (400, 140), (0, -560), text='Claim'),
    ])
    return panel_root('DailySignInPanel', [content])


def templates():
    return [(UI + 'DailyTaskTopPopPanel', task_list_panel()), (UI + 'DailySignInPanel', sign_in_panel())]
