"""The level won: the success panel with its celebration and the win-streak chests."""
from ui_templates.win_streak import five_wins
from ui_templates.common import node, rect, stretch, label, image, view_animator

UI = 'Assets/Arts/Prefabs/UI/'


WIN = 'Assets/Arts/Textures/UI/Win/'


def row_table():
    """The reward row's layout: for a row of N items, item i sits 220 apart from the others,
    the row centred, 100 above the panel's middle."""
    return {'type': 'GameSetPos', 'ItemTransPosInfo': [
        {'transPos': [[(i - (n - 1) / 2) * 220, 100, 0] for i in range(n)]} for n in range(1, 6)]}


def success_panel():
    def item(name, pos):
        return node(name, [rect((200, 200), pos), {'type': 'CanvasGroup'},
                           {'type': 'Animator', 'states': [{'name': 'GameSuccess_rewardsItem_In', 'length': 0.3, 'loop': False},
                                                           {'name': 'GameSuccess_reward_in_00', 'length': 0.3, 'loop': False}]}],
                    [image('Icon', (140, 140), sprite=WIN + name + '.png'),
                     label('Num', (200, 60), (0, -90), 48, color=(0.35, 0.2, 0.1, 1))] +
                    [label('NumX%d' % n, (100, 50), (60, 60), 36, 'x%d' % n, (0.35, 0.2, 0.1, 1), active=False) for n in (1, 3, 5, 7, 9)],
                    active=False)
    badges = lambda: node('Winning', [rect((120, 80), (70, 70))], [
        image('2_4', (120, 80), color=(0.9, 0.5, 0.2, 1), children=[label('Text', (120, 80), font=40)], active=False),
        image('5', (120, 80), color=(0.9, 0.3, 0.2, 1), active=False),
        image('10', (120, 80), color=(0.9, 0.1, 0.4, 1), active=False)])
    coin = item('Coin', (0, 0))
    coin['active'] = True
    cup = item('Cup', (200, 0))
    cup['children'].append(badges())
    star = item('Star', (400, 0))
    star['children'].append(badges())
    # The celebration's steps are events of its animation: the reward items start, the coins
    # count up, the badge shows its count.
    def steps(winning):
        return [{'time': 0.0, 'function': 'PlayGirlAni_1'}, {'time': 0.2, 'function': 'ShowRes_1'},
                {'time': 0.3, 'function': 'AddCoin'}, {'time': 0.8, 'function': winning},
                {'time': 0.82, 'function': 'SoundAudio'}]
    def lady(name, cups, text_cup, text_name, girl=False):
        kids = [image(c, (140, 90), color=(0.95, 0.75 - 0.12 * i, 0.25, 1), active=False,
                      children=[label(text_name, (140, 90), font=44, color=(0.3, 0.15, 0.05, 1))] if c == text_cup else ())
                for i, c in enumerate(cups)]
        if girl:
            kids.insert(0, node('girl', [rect((300, 360), (-250, 0)), {
                'type': 'SkeletonAnimation', 'skeleton': 'girl', 'size': [300, 360],
                'animations': [{'name': n, 'duration': d} for n, d in
                               (('in', 0.8), ('in2', 0.8), ('idle', 1.5), ('idle2', 1.5), ('out', 0.5))]}]))
        return node(name, [rect((600, 400), (0, 280))], kids)
    content = node('Content', [rect((1000, 1200)), {'type': 'Animator', 'states': [
        {'name': 'Congrat_Lady_in', 'length': 2.0, 'loop': False, 'events': steps('CupWinning')},
        {'name': 'Congrat_Lady_in_event', 'length': 2.0, 'loop': False, 'events': steps('StarWinning')}]}], [
        lady('CongratLady', ['CupWinning_1', 'CupWinning_2_3', 'CupWinning_4', 'CupWinning_5'], 'CupWinning_2_3',
             'CupWinning_2_3_Text'),
        lady('StarLady', ['CupWinning_1', 'CupWinning_3', 'CupWinning_5', 'CupWinning_10'], 'CupWinning_3',
             'CupWinning_2_4_Text', True),
        image('Bg', (1000, 1200), color=(0.98, 0.93, 0.8, 1)),
        label('Title', (900, 160), (0, 450), 90, 'Level Complete!', (0.35, 0.2, 0.1, 1)),
        node('Rewards', [rect((1000, 300), (0, 100))], []),
        coin, item('Key', (-200, 0)), cup, star, item('Frog', (-400, 0)),
        node('img_bluebg', [rect((1000, 300), (0, -400))], [
            node('BtnCountent', [rect((600, 200))], [
                node('next_btn', [rect((460, 160)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'CustomButton'}],
                     [label('Text', (400, 120), font=64, text='Continue')])])]),
        node('FiveWindsContent', [rect((1000, 300), (0, -400))], [
            node('TapToContinue', [rect((1000, 300)), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'CustomButton'}],
                 [label('Text', (900, 100), font=50, text='Tap to continue', color=(0.35, 0.2, 0.1, 1))]),
            five_wins('FiveWins', (0, 150))], active=False)])
    # Coin sits in the middle of the row; the others are placed by the panel.
    return node('GameSuccessPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                     view_animator(), row_table()], [node('Bg', [rect((10, 10))]), content])


def streak_chest(n):
    """The win-streak chest of n wins: it drops in and opens, and holds one prop per win, each
    named by its ball kind (bomb 118, rocket pair 119, boomerang trio 117 in turn)."""
    kinds = [118, 119, 117]
    scale = {'type': 'Animator', 'states': [{'name': 'winningstreaklChestProp_Scale', 'length': 0.33, 'loop': False,
                                             'tracks': [{'path': '', 'property': 'scale', 'keys': [
                                                 {'time': 0, 'value': [1, 1]}, {'time': 0.15, 'value': [1.3, 1.3]},
                                                 {'time': 0.33, 'value': [1, 1]}]}]}]}
    props = []
    for i in range(n):
        x = (i - (n - 1) / 2) * 110
        ball = node('Ball', [rect((90, 90))], [
            node('Ball', [rect((90, 90)), {'type': 'Image', 'color': [1, 0.55 + 0.1 * (i % 3), 0.2, 1],
                                           'raycastTarget': False}, scale]),
            image('tuowei', (30, 90), (0, -60), (1, 0.9, 0.5, 0.5), active=False)])
        prop = node('Prop', [rect((90, 90))], [image('shadow', (70, 26), (0, -50), (0, 0, 0, 0.35),
                                                     extra=[{'type': 'MyShadow'}]), ball])
        props.append(node(str(kinds[i % 3]), [rect((90, 90), (x, 40))], [prop]))
    anim = {'type': 'Animator', 'states': [
        {'name': 'winningstreakChest_In', 'length': 0.5, 'loop': False, 'tracks': [
            {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 900]}, {'time': 0.5, 'value': [0, 0]}]}]},
        {'name': 'winningstreakChest_Out', 'length': 0.417, 'loop': False, 'tracks': [
            {'path': '', 'property': 'alpha', 'keys': [{'time': 0, 'value': 1}, {'time': 0.417, 'value': 0}]}]}]}
    chest = node('Chest_An', [rect((400, 300))], [
        image('box', (360, 220), (0, -40), (0.6, 0.35, 0.15, 1)),
        label('count', (360, 80), (0, -40), 56, '%d' % n, (1, 0.9, 0.5, 1)),
        node('porps', [rect((400, 200), (0, 60))], props)])
    return node('WinningStreakChest_%d' % n, [rect((400, 300), (0, -500)), {'type': 'CanvasGroup'}, anim], [chest])


def templates():
    return [(UI + 'GameSuccessPanel', success_panel())] + [
        (UI + 'WinningStreakChest_%d' % n, streak_chest(n)) for n in range(1, 6)]
