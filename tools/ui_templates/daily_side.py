"""The daily tasks' side chain panel: its kind, count-down, one bar with a milestone per row."""
from ui_templates.common import node, rect, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
DT = 'Assets/Arts/Textures/Single/DailyTask/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
DARK = (0.35, 0.2, 0.1, 1)
MILESTONES = 5


def milestone(i):
    return node('Item_%d' % i, [rect((120, 200), (0, 0), (0, 0.5), (0, 0.5))], [
        node('Reward', [rect((100, 100), (0, 90))], [
            image('Icon', (90, 90), sprite=ICON + '1-0.png'),
            label('Num', (100, 40), (0, -50), 30, 'x1', DARK)]),
        image('NoComplete', (50, 50), (0, 0), color=(0.5, 0.45, 0.4, 1)),
        image('Claim', (50, 50), (0, 0), color=(0.95, 0.75, 0.2, 1), active=False),
        image('complete', (50, 50), (0, 0), sprite='Assets/Arts/Textures/UI/Common/Tick.png', active=False),
        button('claim_btn', (100, 50), (0, -60), (0.3, 0.7, 0.3, 0.01)),
        label('Text', (120, 40), (0, -40), 30, '0', DARK),
        image('RewardTips', (200, 100), (0, 180), color=(1, 1, 1, 0.9), active=False)])


def time_text():
    return node('TimeTxMP', [rect((340, 60)), {'type': 'TimeTxMP'}],
                [label(n, (80, 56), font=36) for n in ('t1', 'w1', 't2', 'w2')])


def side_panel():
    bar = node('Unfinish', [rect((760, 300), (0, -120))], [
        image('ItemIcon', (110, 110), (-330, 140), sprite=DT + '1.png'),
        image('back', (584, 50), (0, 0), (0.2, 0.15, 0.1, 1)),
        node('pro', [rect((0, 50), (-292, 0), pivot=(0, 0.5)), {'type': 'Image', 'color': [0.35, 0.8, 0.35, 1],
                                                               'raycastTarget': False}]),
        node('ItemTrans', [rect((584, 50), (-292, 0), pivot=(0, 0.5))], [milestone(i) for i in range(MILESTONES)]),
        node('targent', [rect((300, 70), (0, -120))], [
            image('ItemIcon', (60, 60), (-100, 0), sprite=DT + '1.png'),
            label('Text', (220, 60), (40, 0), 40, '0/0', DARK)])])
    content = node('Content', [rect((900, 1000))], [
        image('Icon', (900, 1000), sprite='Assets/Arts/Textures/Single/ActivityBackgrounds/BG_0.png'),
        image('panel', (860, 960), color=(0.98, 0.93, 0.8, 0.85)),
        label('title_text', (700, 100), (0, 420), 56, 'Daily tasks', DARK),
        label('Text(TMP)', (760, 120), (0, 300), 38, '', DARK),
        node('Timer', [rect((360, 64), (0, 200)), {'type': 'Image', 'color': [0.3, 0.3, 0.35, 0.8]}], [time_text()]),
        bar,
        button('back_btn', (110, 110), (390, 440), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('DailyTaskLeftPopPanel', [content])


def templates():
    return [(UI + 'DailyTaskLeftPopPanel', side_panel())]
