"""The premium pass's offer window (price, what it gives, buy and close) and the popup after the
purchase (the three perks that fly home)."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
DARK = (0.25, 0.12, 0.35, 1)
GOLD = (0.95, 0.75, 0.2, 1)
PERKS = [('15-0.png', 'GoldMap_MoreShots', 'Extra Moves'), ('0-0.png', 'GoldMap_MaxLife', '+3 Max Lives'),
         ('16-0.png', 'GoldMap_RemoveADS', 'No Ads')]


def multilingual(n, key):
    n['components'].append({'type': 'Multilingual', 'key': key})
    return n


def perk(i, sprite, key, text, y0=110):
    return node('perk_%d' % i, [rect((760, 120), (0, y0 - 130 * i))], [
        image('icon', (100, 100), (-300, 0), sprite=ICON + sprite),
        multilingual(label('text', (560, 90), (60, 0), 42, text, DARK), key)])


def treasure_buy_window():
    content = node('Content', [rect((860, 1100))], [
        image('bg', (860, 1100), color=(0.98, 0.93, 0.8, 1)),
        node('Content', [rect((860, 1100))], [
            node('TitleBackground', [rect((860, 140), (0, 480)), {'type': 'Image', 'color': list(GOLD)}],
                 [multilingual(label('title_text', (760, 120), font=60, text='Gold Pass'), 'GoldMap_Title')]),
            button('close_btn', (110, 110), (390, 500), (0.85, 0.25, 0.2, 1), 'X', 60)]),
        image('pass', (260, 260), (0, 260), sprite='Assets/Arts/Textures/Single/ActivityBackgrounds/pic_TreasureMap.png'),
        multilingual(label('sub', (760, 90), (0, 90), 38, 'Win levels to climb the pass and claim rewards!', DARK),
                     'GoldMap_SubTitle'),
    ] + [perk(i, *p, y0=-30) for i, p in enumerate(PERKS)] + [
        node('buy_btn', [rect((400, 130), (0, -440)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}],
             [label('buyBtn_tx', (380, 110), font=52, text='$9.99')])])
    return panel_root('TreasureBuyWindow', [content])


def golden_map_reward_pannel():
    # The "Click" hint fades in with the popup; taps count once it is nearly opaque.
    states = [{'name': 'in', 'length': 1.0, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.8, 0.8]}, {'time': 0.3, 'value': [1, 1]}]},
        {'path': 'Click', 'property': 'alpha', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.6, 'value': [0]},
                                                        {'time': 1.0, 'value': [1]}]}]},
        {'name': 'idle', 'length': 1, 'loop': True, 'tracks': []},
        {'name': 'out', 'length': 0.2, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.2, 'value': [0.8, 0.8]}]}]}]
    icons = [image('Img_life_icon', (140, 140), (-260, -120), sprite=ICON + '0-0.png'),
             image('Img_life_icon (1)', (140, 140), (0, -120), sprite=ICON + '15-0.png'),
             image('Img_life_icon (2)', (140, 140), (260, -120), sprite=ICON + '16-0.png')]
    body = [
        node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.75]}, {'type': 'Button'}]),
        node('Skeleton', [rect((700, 360), (0, 300)), {
            'type': 'SkeletonAnimation', 'skeleton': 'victory', 'size': [700, 360], 'color': [1, 0.85, 0.3, 1],
            'animations': [{'name': 'animation', 'duration': 1.2}]}],
             [multilingual(label('Text', (680, 140), font=80, text='Gold Pass', color=DARK), 'GoldMap_Title')]),
        multilingual(label('perks', (860, 80), (0, 60), 44, 'Golden Rewards', GOLD), 'GoldMap_GoldenRewards'),
    ] + icons + [
        multilingual(label('Click', (800, 80), (0, -420), 44, 'Tap to continue', (1, 1, 1, 0)),
                     'PropDesc_TutorialBottomTitle')]
    root = node('GoldenMapRewardPannel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                          {'type': 'Animator', 'states': states}], [node('Bg', [rect((10, 10))])] + body)
    return root




def how_to_get_treasure_map():
    states = [{'name': 'HowToGetTreasureMap_In', 'length': 0.4, 'loop': False, 'tracks': [
        {'path': 'ViewRoot', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.7, 0.7]}, {'time': 0.4, 'value': [1, 1]}]}]},
        {'name': 'in', 'length': 0.3, 'loop': False, 'tracks': []},
        {'name': 'idle', 'length': 1, 'loop': True, 'tracks': []},
        {'name': 'out', 'length': 0.2, 'loop': False, 'tracks': []}]
    view = node('ViewRoot', [rect((860, 1000)), {'type': 'CanvasGroup'}], [
        image('bg', (860, 1000), color=(0.98, 0.93, 0.8, 1)),
        multilingual(label('title', (760, 110), (0, 420), 56, 'Gold Pass', DARK), 'GoldMap_Title'),
        node('model', [rect((420, 360), (0, 120)), {
            'type': 'SkeletonAnimation', 'skeleton': 'treasure_map', 'size': [360, 360], 'color': [1, 1, 1, 1],
            'animations': [{'name': 'Idle', 'duration': 1.2}],
            # the skeleton keeps the clock; the gold pass's map is what shows
            'animationSprites': {'Idle': 'Assets/Arts/Textures/Single/BattlePass/pass_gold.png'}}]),
        image('effect_daoju_faguang', (480, 420), (0, 120), (1, 0.95, 0.5, 0.35), active=False),
        multilingual(label('desc', (760, 200), (0, -200), 40, 'Win levels to climb the pass and claim rewards!', DARK),
                     'GoldMap_SubTitle'),
        button('Btn_Close', (110, 110), (390, 460), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return node('HowToGetTreasureMap', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                        {'type': 'Animator', 'states': states}],
                [node('Bg', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.6]}]), view])


def templates():
    return [(UI + 'TreasureBuyWindow', treasure_buy_window()),
            (UI + 'GoldenMapRewardPannel', golden_map_reward_pannel()),
            (UI + 'HowToGetTreasureMap', how_to_get_treasure_map())]
