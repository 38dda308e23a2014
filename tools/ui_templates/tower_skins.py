"""The shooter skin screens: the fragment card panels (grant and chest), the skin previews, the
duplicate-crown icon and the skin reward icon."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
COLL = 'Assets/Arts/Textures/UI/Collection/'


def keys(*pairs):
    return [{'time': t, 'value': list(v)} for t, v in pairs]


def card(name, active=False):
    states = [
        {'name': 'CardNormal', 'length': 0.1, 'loop': False, 'tracks': [
            {'path': 'Back', 'property': 'alpha', 'keys': keys((0, [1]))},
            {'path': 'Content', 'property': 'alpha', 'keys': keys((0, [0]))}]},
        {'name': 'CardFlip', 'length': 0.4, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': keys((0, [0.9, 0.9]), (0.2, [0, 0.95]), (0.4, [0.9, 0.9]))},
            {'path': 'Back', 'property': 'alpha', 'keys': keys((0, [1]), (0.2, [1]), (0.21, [0]))},
            {'path': 'Content', 'property': 'alpha', 'keys': keys((0, [0]), (0.2, [0]), (0.21, [1]))}]},
        {'name': 'Card_OpenNormal', 'length': 0.1, 'loop': False, 'tracks': [
            {'path': 'Back', 'property': 'alpha', 'keys': keys((0, [0]))},
            {'path': 'Content', 'property': 'alpha', 'keys': keys((0, [1]))}]},
        {'name': 'CardScale', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': keys((0, [0.9, 0.9]), (0.15, [1.05, 1.05]), (0.3, [0.9, 0.9]))}]}]
    back = node('Back', [rect((220, 300)), {'type': 'Image', 'color': [0.35, 0.3, 0.6, 1], 'raycastTarget': False},
                         {'type': 'CanvasGroup'}],
                [image('mark', (120, 120), color=(0.6, 0.55, 0.9, 1), sprite=COLL + 'Tower_0.png')])
    content = node('Content', [rect((220, 300)), {'type': 'Image', 'color': [1, 0.95, 0.82, 1], 'raycastTarget': False},
                               {'type': 'CanvasGroup'}], [
        image('iconImg', (170, 170), (0, 30)),
        label('nameTMP', (210, 44), (0, -80), 28, '', (0.35, 0.2, 0.1, 1)),
        label('countTMP', (210, 50), (0, -120), 36, 'x0', (0.35, 0.2, 0.1, 1)),
        image('tagContent', (110, 44), (60, 125), (0.9, 0.25, 0.2, 1), active=False,
              children=[label('Text', (110, 40), font=24, text='NEW')])])
    return node(name, [rect((220, 300)), {'type': 'Animator', 'states': states}], [back, content], active=active)


def layouts(prefix, with_position):
    groups = []
    for n in range(1, 7):
        per_row = 3 if n > 3 else n
        kids = []
        for i in range(n):
            r, c = divmod(i, per_row)
            row_len = min(per_row, n - r * per_row)
            kids.append(node(str(i + 1) if not with_position else str(i), [rect((220, 300), ((c - (row_len - 1) / 2) * 250, 170 - r * 330 if n > 3 else 0))]))
        groups.append(node(prefix + str(n), [rect((900, 700), (0, 150))], kids))
    return groups


def issue_tower_card_panel():
    return node('IssueTowerCardPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                        view_animator()],
                [node('Btn', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.75]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]),
                 node('Position', [rect((900, 700), (0, 150))], layouts('Count_', True)),
                 node('AssetContainer', [rect((160, 160))], active=False)]
                + [card('TowerCard%d' % i) for i in range(1, 7)]
                + [label('TMP_TopContione', (800, 70), (0, -520), 42, 'Tap to continue', active=False)])


def tower_box_reward_panel():
    states = [{'name': n, 'length': l, 'loop': loop, 'tracks': t} for n, l, loop, t in (
        ('Chest_In', 0.5, False, [{'path': 'Chest_Box', 'property': 'position',
                                   'keys': keys((0, [0, 900]), (0.5, [0, -150]))}]),
        ('OpenChest_Idle1', 1, True, [{'path': 'Chest_Box', 'property': 'position', 'keys': keys((0, [0, -150]))}]),
        ('OpenChest', 0.8, False, [{'path': 'Chest_Box/boxtop', 'property': 'position',
                                    'keys': keys((0, [0, 60]), (0.3, [0, 200]))},
                                   {'path': 'Chest_Box/boxclosed', 'property': 'alpha', 'keys': keys((0, [1]), (0.1, [0]))},
                                   {'path': 'Cards', 'property': 'scale', 'keys': keys((0, [0, 0]), (0.8, [1, 1]))}]),
        ('OpenChest_Idle2', 1, True, []))]
    box = node('Chest_Box', [rect((400, 400), (0, -150))], [
        image('boxback', (320, 320)), image('boxfront', (320, 320)), image('boxtop', (320, 200), (0, 60)),
        image('boxclosed', (320, 320))])
    chest = node('OpenChest', [stretch(), {'type': 'Animator', 'states': states}], [
        box, node('Cards', [rect((900, 700), (0, 250))], layouts('Count_', False)
                  + [card('TowerCard%d' % i) for i in range(1, 7)])])
    return node('TowerBoxRewardPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                        view_animator()],
                [node('Btn', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.75]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]), chest,
                 label('TMP_Tips', (800, 70), (0, -520), 42, 'Tap to open')])


def skin_preview(skin):
    return node('Tower_%d' % skin, [rect((360, 360)), {'type': 'Animator', 'states': [
        {'name': 'idle', 'length': 1.2, 'loop': True, 'tracks': [
            {'path': 'icon', 'property': 'scale', 'keys': keys((0, [1, 1]), (0.6, [1.06, 1.06]), (1.2, [1, 1]))}]}]}],
                [image('icon', (320, 320), sprite=COLL + 'Tower_%d.png' % skin)])


def duplicate_coin():
    return node('DuplicateCoin', [rect((120, 120)), {'type': 'Image', 'color': [1, 1, 1, 1],
                                                      'sprite': 'Assets/Arts/ResIcon/DuplicateCoin.png',
                                                      'raycastTarget': False}],
                [label('TMP_Count', (160, 50), (0, -70), 36, '0')])


def templates():
    return [(UI + 'IssueTowerCardPanel', issue_tower_card_panel()),
            (UI + 'TowerBoxRewardPanel', tower_box_reward_panel()),
            ('Assets/Arts/ResIcon/DuplicateCoin', duplicate_coin()),
            ('Assets/Arts/ResIcon/0/Tower', image('Tower', (140, 140), sprite=COLL + 'Tower_0.png'))] + [
        ('Assets/Arts/Prefabs/TowerSkin/Tower_%d' % s, skin_preview(s)) for s in range(7)]
