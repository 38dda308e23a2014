"""The offer popups of single items and their families: the one-time and limited-time offers,
the new-player packs, the tiered sales, the day and event offers, the weekend offer, the
Christmas gift packs and the race offer."""
from ui_templates.common import node, rect, label, image, button, panel_root
from ui_templates.shop import reward_cell
from ui_templates.promotions import fit, buy_button, discount_badge, time_block, time_line, close_button, panel_body

UI = 'Assets/Arts/Prefabs/UI/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
OFFERS = 'Assets/Arts/Textures/UI/Offers/'
DARK = (0.35, 0.2, 0.1, 1)
RED = (0.9, 0.2, 0.2, 1)
WORDS = ['One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine']


def anim_state(name, length=0.4, a=0.9, b=1.0):
    return {'name': name, 'length': length, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}]}


def animator(*names, enabled=True):
    a = {'type': 'Animator', 'states': [anim_state(n) for n in names]}
    if not enabled:
        a['enabled'] = False
    return a


def grid(name, count, y=0, width=760, active=False):
    """A reward grid of count cells: one row up to five, two rows above."""
    rows = [count] if count <= 5 else [(count + 1) // 2, count // 2]
    cells, k = [], 0
    for r, n in enumerate(rows):
        yy = 0 if len(rows) == 1 else (95 if r == 0 else -95)
        step = min(170, width // max(n, 1))
        for i in range(n):
            cells.append(reward_cell('prop_item%d' % (k + 1), (-(n - 1) * step / 2 + i * step, yy)))
            k += 1
    for c in cells:
        c.pop('active', None)
    return node(name, [rect((width, 380), (0, y))], cells, active=active)


def grids(sizes, y=40):
    return [grid('prop%sTrans' % WORDS[s - 1], s, y) for s in sizes]


def one_time_panel(name, sizes, buy='buyBtn', coin=False):
    kids = [panel_body(), fit(label('title_text', (700, 90), (0, 440), 56, '', DARK))]
    kids += [grid('propOneTrans', 4, 40, active=True)] if coin else grids(sizes)
    if coin:
        price = node('price_before', [rect((300, 40), (0, -38))], [label('price', (300, 40), font=28,
                                                                          color=(0.85, 0.85, 0.85, 1))])
        btn = node('buyBtn', [rect((380, 130), (0, -430)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                              'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
                   [image('coin', (56, 56), (-140, 12), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
                    label('price', (240, 60), (20, 12), 46), price])
        gray = node('grayBtn', [rect((380, 130), (0, -430)), {'type': 'Image', 'color': [0.6, 0.6, 0.6, 1]}],
                    [label('price', (240, 60), (20, 12), 46),
                     node('price_before', [rect((300, 40), (0, -38))], [label('price', (300, 40), font=28)])],
                    active=False)
        kids += [btn, gray]
    elif buy == 'OneTimeBtn':
        kids += [node('ItemBg', [rect((400, 80), (0, -300)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.2]}],
                      [label('price', (380, 70), font=44, color=DARK)]),
                 node('OneTimeBtn', [rect((380, 130), (0, -430)), {'type': 'Image', 'color': [0.95, 0.55, 0.15, 1],
                                                                   'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
                      [label('Text', (300, 70), font=46, text='Buy'), discount_badge()])]
    else:
        kids += [buy_button(),
                 node('grayBtn', [rect((380, 130), (0, -430)), {'type': 'Image', 'color': [0.6, 0.6, 0.6, 1]}],
                      [label('price', (320, 60), (0, 12), 46),
                       label('price_before', (320, 40), (0, -38), 28, '', (0.85, 0.85, 0.85, 1)), discount_badge()],
                      active=False)]
    kids.append(node('timeObj', [rect((360, 60), (0, -300)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.25]}],
                     [label('dex1', (340, 56), font=40, color=RED)], active=False))
    kids.append(close_button())
    comps = [rect((900, 1100))]
    if name != 'OneTimePromotionPanel':
        comps.append(animator('OneLimitTimePromotionPanel_In'))
    return panel_root(name, [node('Content', comps, kids)])


def pack_block(k, x, skin=False):
    def layout(name, n):
        cells = [node('cell%d' % i, [rect((130, 130), (-(n - 1) * 70 + i * 140, 0))]) for i in range(n)]
        return node(name, [rect((420, 150), (0, -40))], cells, active=False)
    kids = [image('panel', (460, 700), color=(1, 0.95, 0.88, 1), sprite=COMMON + 'panel.png'),
            label('name', (400, 70), (0, 290), 44, 'Pack %d' % k, DARK),
            node('bg', [rect((440, 300), (0, 40))], [layout('Four', 4), layout('Five', 5)]),
            node('buyBtn', [rect((320, 120), (0, -250)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                         'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
                 [label('Text', (300, 100), font=44), image('Image', (10, 10), color=(1, 1, 1, 0))]),
            node('nobuyBtn', [rect((320, 120), (0, -250)), {'type': 'Image', 'color': [0.6, 0.6, 0.6, 1]}],
                 [label('Text', (300, 100), font=40)], active=False),
            node('discount', [rect((110, 80), (170, 300)), {'type': 'Image', 'color': list(RED)},
                              animator('discount_idle', enabled=False)],
                 [fit(label('discountText', (96, 70), (0, 0), 36))])]
    if skin:
        kids.append(image('towerIcon', (150, 150), (0, 170), sprite='Assets/Arts/Textures/UI/Collection/Tower_1.png',
                          children=[label('TMP_Name', (300, 44), (0, -90), 30, '', DARK)]))
    return node(str(k), [rect((460, 700), (x, -40))], kids)


def new_player_panel():
    content = node('Content', [rect((1000, 1000))], [
        label('title', (700, 90), (0, 420), 60, 'Starter Packs', DARK),
        node('Clock', [rect((360, 60), (0, 350)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.25]}],
             [label('TMP_Name', (340, 56), font=36, color=DARK)]),
        pack_block(1, -240), pack_block(2, 240, skin=True),
        button('close', (110, 110), (450, 440), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('NewPlayerPromotionPanel', [image('bg', (1040, 1080), color=(0.98, 0.93, 0.8, 1),
                                                        sprite=COMMON + 'panel.png'), content])


def tier_node(name, pos, cells=4, size=(300, 420)):
    def anim(*states):
        return {'type': 'Animator', 'enabled': False, 'states': list(states)}
    shake = {'name': 'RewardPannel_Shake', 'length': 0.3, 'loop': False, 'tracks': [
        {'path': '', 'property': 'rotation', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.1, 'value': [6]},
                                                      {'time': 0.2, 'value': [-6]}, {'time': 0.3, 'value': [0]}]}]}
    cell_nodes = [node('Cell%d' % i, [rect((120, 120), ((i % 2) * 130 - 65, 60 - (i // 2) * 130))])
                  for i in range(cells)]
    return node(name, [rect(size, pos), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'},
                       {'type': 'Animator', 'states': [anim_state('RewardPanel_In', 0.3, 0.6, 1.0),
                                                       anim_state('RewardPanel_Out', 0.3, 1.0, 0.2)]}], [
        image('bg', size, sprite=OFFERS + 'tier_open.png'),
        image('gradient', size, sprite=OFFERS + 'tier_open.png', active=False),
        node('Content', [rect(size), anim(anim_state('RewardPannel_Normal', 0.1, 1, 1),
                                          anim_state('RewardPannel_Bingo', 0.4, 1.2, 1.0), shake)],
             [node('Cells', [rect(size)], cell_nodes)]),
        node('bingo', [rect(size), anim(anim_state('GameWindowBingo_big', 0.5, 0.8, 1.3))]),
        label('price', (260, 60), (0, -170), 40, '', DARK),
        image('lock', (76, 76), (size[0] / 2 - 40, size[1] / 2 - 40), sprite=OFFERS + 'lock.png', active=False,
              extra=[anim(anim_state('Lock_tiny_Normal', 0.1, 1, 1), anim_state('Lock_tiny_down', 0.4, 1, 0.2),
                          anim_state('Lock_tiny_An', 0.4, 1.2, 1))])])


def fly_points(counts=range(1, 5)):
    return node('FlyAssetPostions', [rect((1000, 200), (0, -500))], [
        node('P%d' % n, [rect((1000, 200))], [node('p%d' % i, [rect((10, 10), (-(n - 1) * 80 + i * 160, 0))])
                                              for i in range(n)], active=False) for n in counts])


def fly_asset():
    fly = {'type': 'Animator', 'states': [{'name': 'fly', 'length': 1.0, 'loop': False, 'tracks': [
        {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 0]}, {'time': 1.0, 'value': [0, 700]}]},
        {'path': '', 'property': 'alpha', 'keys': [{'time': 0.7, 'value': [1]}, {'time': 1.0, 'value': [0]}]}]}]}
    return node('FlyAsset', [rect((120, 120)), {'type': 'CanvasGroup'}, fly],
                [node('AssetContainer', [rect((120, 120))])], active=False)


def tier_sales_panel(name, slots, title, colour):
    if slots == 3:
        nodes = [tier_node('RewardPanel%d' % (i + 1), (-320 + 320 * i, 0)) for i in range(slots)]
    else:
        nodes = [tier_node('Reward%d' % (i + 1), (-320 + 320 * (i % 3), 240 - 470 * (i // 3)), size=(290, 440))
                 for i in range(slots)]
    content = node('Content', [rect((1040, 1400))], [
        image('bg', (1040, 1400), color=colour, sprite=COMMON + 'panel.png'),
        node('Top', [rect((1040, 160), (0, 620))], [label('title', (700, 100), (0, 0), 64, title, DARK),
                                                     button('Btn_Close', (110, 110), (440, 10), (0.85, 0.25, 0.2, 1),
                                                            'X', 60)]),
        node('Timer', [rect((360, 60), (0, 530)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.25]}],
             [time_line()])] + nodes + [fly_points(), fly_asset()])
    return panel_root(name, [content])


def upgrade_panel(name, sizes, with_time=False, anim_name='xincuxiao_In'):
    kids = [panel_body(), node('Background', [rect((880, 300), (0, 380)), {'type': 'SkeletonAnimation',
                                                                           'skeleton': 'offer', 'size': [880, 300],
                                                                           'color': [1, 0.8, 0.5, 0.35]}]),
            fit(label('title_text', (700, 90), (0, 440), 56, '', DARK))] + grids(sizes)
    if with_time:
        kids.append(node('timeObj', [rect((340, 56), (0, -260)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.25]}],
                         [label('Time', (320, 50), font=36, color=DARK)]))
    else:
        kids.append(node('Des', [rect((760, 80), (0, 320))], [fit(label('desc_text', (760, 80), font=34, color=DARK))]))
    kids += [buy_button(), close_button()]
    return panel_root(name, [node('Content', [rect((900, 1100)), animator(anim_name)], kids)])


def weekend_panel():
    cells = [reward_cell('prop_item%d' % (i + 1), (-300 + 200 * (i % 4), 95 - 190 * (i // 4))) for i in range(6)]
    for c in cells[4:]:
        c['components'][0]['anchoredPosition'][0] += 200
    content = node('Content', [rect((900, 1100)), {'type': 'Animator', 'states': [
        anim_state('WeekendPromotionPanel_An', 1.5, 0.85, 1.0)]}], [
        panel_body(colour=(1, 0.92, 0.82, 1)),
        node('Background', [rect((880, 300), (0, 380)), {'type': 'SkeletonAnimation', 'skeleton': 'weekend',
                                                         'size': [880, 300], 'color': [1, 0.6, 0.3, 0.3]}]),
        image('effect_roumaoyan', (860, 240), (0, 380), (1, 0.9, 0.5, 0.25), active=False),
        fit(label('title_text', (700, 90), (0, 440), 56, '', DARK)),
        node('propTrans', [rect((800, 400), (0, 40))], cells),
        time_block(),
        buy_button(), close_button()])
    return panel_root('WeekendPromotionPanel', [content])


def christmas_panel():
    def pack(k, x):
        return node(str(k), [rect((300, 560), (x, 60))], [
            image('panel', (300, 560), color=(0.85, 0.95, 1, 1), sprite=COMMON + 'panel.png'),
            label('name', (280, 60), (0, 240), 40, 'Pack %d' % k, DARK),
            node('gift', [rect((260, 380), (0, 20))], [node('cell%d' % i, [rect((120, 120), (0, 130 - 130 * i))])
                                                       for i in range(3)]),
            node('buyBtn', [rect((240, 100), (0, -220)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                         'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
                 [label('Text', (220, 90), font=40)])])
    other = node('other', [rect((1000, 1100))], [
        image('bg', (1000, 1100), color=(0.9, 0.97, 1, 1), sprite=COMMON + 'panel.png'),
        label('title', (700, 90), (0, 470), 60, 'Christmas Gifts', DARK),
        node('Clock', [rect((360, 60), (0, 400)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.25]}],
             [label('TMP_Name', (340, 56), font=36, color=DARK)]),
        pack(1, -330), pack(2, 0), pack(3, 330),
        node('all', [rect((600, 160), (0, -400))], [
            node('buyBtn', [rect((460, 130)), {'type': 'Image', 'color': [0.95, 0.55, 0.15, 1],
                                               'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}], [
                label('Text', (300, 90), (-40, 0), 44),
                node('img', [rect((250, 70), (150, 80)), {'type': 'Image', 'color': list(RED)}],
                     [fit(label('percent_off', (234, 60), font=28), 20)])])]),
        button('close', (110, 110), (450, 500), (0.85, 0.25, 0.2, 1), 'X', 60)])
    spine = node('spine', [rect((900, 300), (0, 560)), {'type': 'SkeletonAnimation', 'skeleton': 'christmas',
                                                        'size': [900, 300], 'color': [0.9, 0.3, 0.3, 0.35],
                                                        'animations': [{'name': 'shengdancuxiao', 'duration': 1.0},
                                                                       {'name': 'idle', 'duration': 2.0}]}])
    return panel_root('ChristmasGiftPackPanel', [node('Content', [rect((1000, 1100)),
                                                                   animator('ChristmasGiftPackPanel_In')],
                                                              [other, spine])])


def miner_panel():
    kids = [panel_body(colour=(0.95, 0.9, 0.8, 1)),
            node('Background', [rect((880, 300), (0, 380)), {'type': 'SkeletonAnimation', 'skeleton': 'miner',
                                                             'size': [880, 300], 'color': [0.6, 0.5, 0.3, 0.3],
                                                             'skins': ['normal', 'christmas']}]),
            fit(label('title_text', (700, 90), (0, 440), 56, '', DARK)),
            fit(label('Des', (760, 80), (0, 320), 34, '', DARK)),
            grid('propFourTrans', 4, 40, active=True), buy_button(before=False), close_button()]
    return panel_root('MinerPromotionPanel', [node('Content', [rect((900, 1100)), animator('MinerPromotionPanel_In')],
                                                   kids)])


def templates():
    return [
        (UI + 'OneTimePromotionPanel', one_time_panel('OneTimePromotionPanel', range(1, 9), 'OneTimeBtn')),
        (UI + 'OneLimitTimePromotionPanel', one_time_panel('OneLimitTimePromotionPanel', range(1, 10))),
        (UI + 'OneLimitTimeCoinPanel', one_time_panel('OneLimitTimeCoinPanel', [4], coin=True)),
        (UI + 'NewPlayerPromotionPanel', new_player_panel()),
        (UI + 'RainbowSalesPanel', tier_sales_panel('RainbowSalesPanel', 3, 'Rainbow Sale', (0.98, 0.9, 1, 1))),
        (UI + 'TrackSalesPanel', tier_sales_panel('TrackSalesPanel', 6, 'Ocean Sale', (0.85, 0.95, 1, 1))),
        (UI + 'DayPromotionPanel', upgrade_panel('DayPromotionPanel', [4, 5, 6, 8, 9], with_time=True)),
        (UI + 'EventPromotionPanel', upgrade_panel('EventPromotionPanel', [6, 7], anim_name='xiaoniaocuxiao_In')),
        (UI + 'EventDesertPromotionPanel', upgrade_panel('EventDesertPromotionPanel', [6, 7],
                                                         anim_name='xiaoniaocuxiao_In')),
        (UI + 'WeekendPromotionPanel', weekend_panel()),
        (UI + 'ChristmasGiftPackPanel', christmas_panel()),
        (UI + 'MinerPromotionPanel', miner_panel()),
    ]
