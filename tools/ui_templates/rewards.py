"""The reward screens: prop rewards, the reward and chest panels, the reward bubble, one reward and
the new booster."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
GLOW = 'Assets/Arts/Textures/Single/Event/glow.png'


def prop_rewards_panel():
    # The wheel's six prizes, each by its own picture: the Landmine and ThreeBombs boosters, then
    # the Boomerang, GainBomb, GainRocket and ColoursBall balls.
    pictures = ['Assets/Arts/Textures/Single/AssetIcon/21-0.png', 'Assets/Arts/Textures/Single/AssetIcon/22-0.png'] + \
               ['Assets/Arts/Textures/Scene/Ball/%d.png' % s for s in (117, 118, 119, 158)]
    slots = [image('prop_%d' % i, (220, 220), sprite=p) for i, p in enumerate(pictures)]
    content = node('Content', [rect((900, 900))], [
        node('prop', [rect((240, 240)), {'type': 'Animator', 'states': [{'name': 'loop', 'length': 0.3, 'loop': True},
                                                                       {'name': 'out', 'length': 0.3}]}], slots),
        label('tips_text', (800, 100), (0, -250), 48, 'Tap to claim'),
        # The landing's glows: round lights about the chosen prize, not boxes.
        image('out_effect', (400, 400), color=(1, 1, 0.8, 0.8), sprite=GLOW, active=False),
        image('bg_effect', (600, 600), color=(1, 0.9, 0.6, 0.45), sprite=GLOW, active=False)])
    return node('PropRewardsPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.01]}, {'type': 'Button'}]),
                 content])


def count_label(width, y, font):
    """An item's "x150" under its picture: light text on a dark plate, readable over the picture,
    the chest and the dimmed screen behind alike."""
    return [image('num_bg', (width * 0.75, font + 12), (0, y), (0.1, 0.06, 0.04, 0.75)),
            label('num_text', (width, font + 10), (0, y), font, '', (1, 0.97, 0.88, 1))]


def reward_panel():
    groups = []
    for n in range(1, 9):
        per_row = min(n, 4)
        kids = []
        for i in range(n):
            r, c = divmod(i, per_row)
            row_len = min(per_row, n - r * per_row)
            x = (c - (row_len - 1) / 2) * 200
            kids.append(image('item_%d' % i, (170, 170), (x, -r * 220), (0.92, 0.85, 0.7, 1),
                              children=count_label(170, -70, 40) +
                                       [label('name_text', (170, 50), (0, 10), 30, '', (0.35, 0.2, 0.1, 1))]))
        groups.append(node('props_%d' % n, [rect((900, 500))], kids, active=False))
    return node('RewardPannel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                 view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.7]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]),
                 node('Spine', [rect((800, 200), (0, 450))], [label('Text', (800, 160), font=90, text='Rewards')],
                      active=False),
                 label('Title_tx', (800, 80), (0, 330), 44, '', active=False),
                 node('rewardProps', [rect((900, 500))], groups),
                 label('tap_text', (800, 80), (0, -500), 40, 'Tap to claim')])


def box_rewards_panel():
    groups = []
    for n in range(1, 9):
        kids = [image('item_%d' % i, (150, 150), ((i % 4 - (min(n, 4) - 1) / 2) * 170, 120 - (i // 4) * 190),
                      (0.92, 0.85, 0.7, 1), children=count_label(150, -75, 38))
                for i in range(n)]
        groups.append(node('props_%d' % n, [rect((800, 400), (0, 300))], kids, active=False))
    states = [{'name': n, 'length': l, 'loop': loop} for n, l, loop in (
        ('Chest_In', 0.4, False), ('Chest_In_mirro', 0.4, False), ('OpenChest_Idle1', 1, True),
        ('OpenChest_Idle_mirro', 1, True), ('OpenChest_Idle2', 1, True))]
    box = node('Chest_Box', [rect((400, 400))],
               [image(n, (360, 300), color=c) for n, c in (('boxback', (0.55, 0.35, 0.2, 1)), ('boxtop', (0.65, 0.4, 0.2, 1)),
                                                         ('boxfront', (0.7, 0.45, 0.25, 1)), ('boxclosed', (0.6, 0.4, 0.2, 1)))] + groups)
    chest = node('OpenChest', [rect((800, 800)), {'type': 'Animator', 'states': states}], [
        box, label('Text (TMP)', (700, 80), (0, -260), 44, 'Tap to open'),
        button('claim_btn', (360, 130), (-190, -380), text='Claim', active=False),
        button('video_btn', (360, 130), (190, -380), (0.9, 0.6, 0.2, 1), 'More', active=False)])
    return node('BoxRewardsPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]),
                 node('Title', [rect((800, 200), (0, 600))], [node('Spine', [rect((800, 160))],
                                                                   [label('Text', (800, 160), font=80, text='Rewards')],
                                                                   active=False)]),
                 chest])


def rewards_tips_bubble():
    item = node('item', [rect((100, 120))], [image('icon_img', (90, 90), (0, 15), (0.92, 0.85, 0.7, 1)),
                                           label('num_text', (100, 40), (0, -45), 30, '', (0.35, 0.2, 0.1, 1))],
                active=False)
    main = node('main', [rect((112, 150)), {'type': 'Image', 'color': [1, 0.96, 0.86, 1], 'raycastTarget': False}],
                [node('item_trans', [rect((100, 130)), {'type': 'HorizontalLayoutGroup', 'spacing': 4}], [item])])
    return node('RewardsTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]), main])


def one_reward_panel():
    return node('OneRewardPannel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.6]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]),
                 node('OpenChestAnimation', [rect((10, 10)), {'type': 'OpenChestAnimation', 'time': 0.5}]),
                 node('Prop', [rect((200, 200), (0, 100))]),
                 image('effect_daoju_faguang', (320, 320), (0, 100), (1, 1, 0.6, 0.4), active=False),
                 node('Spine', [rect((800, 160), (0, 450))], [label('Text', (800, 160), font=80, text='Rewards')],
                      active=False)])


def newbooster_panel():
    content = node('Content', [rect((900, 900))], [
        image('bg', (900, 900), color=(0.98, 0.93, 0.8, 1)),
        node('Spine', [rect((800, 160), (0, 330))], [label('Text', (800, 160), font=70, text='New booster!',
                                                        color=(0.35, 0.2, 0.1, 1))]),
        node('Prop', [rect((200, 200), (0, 60))], [image('props_1', (180, 180), color=(0.3, 0.6, 0.9, 1),
                                                          children=[label('num_text', (120, 50), (50, -70), 40, 'x3')])]),
        label('text', (800, 160), (0, -180), 44, '', (0.35, 0.2, 0.1, 1))])
    return panel_root('NewboosterPannel', [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.01]},
                                                                {'type': 'Button'}]), content])


def templates():
    return [(UI + 'PropRewardsPanel', prop_rewards_panel()), (UI + 'RewardPannel', reward_panel()),
            (UI + 'BoxRewardsPanel', box_rewards_panel()), (UI + 'RewardsTips', rewards_tips_bubble()),
            (UI + 'OneRewardPannel', one_reward_panel()), (UI + 'NewboosterPannel', newbooster_panel())]
