"""The shop: the shop page (home window's third page and the quick coin store's body), its row
templates, the quick coin store, the booster purchase and the purchase success popup."""
from ui_templates.common import node, rect, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
BROWN = (0.35, 0.2, 0.1, 1)


def top_anchor(size, pos):
    return rect(size, pos, anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))


def item_animator():
    """Rows slide in from the right and fade in; the battle-pass block shrinks away when bought."""
    return {'type': 'Animator', 'enabled': False, 'states': [
        {'name': 'MainShopPanelItem_In', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.85, 0.85]}, {'time': 0.3, 'value': [1, 1]}]}]},
        {'name': 'MainShopPanelItem_Out', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [0, 0]}]}]}]}


def coin_counter(name='CoinPanel', pos=(0, -20)):
    return node(name, [top_anchor((320, 100), pos),
                       {'type': 'Image', 'color': [1, 1, 1, 0.9], 'sprite': COMMON + 'panel_dark.png'},
                       {'type': 'ResPanel', 'assetType': 1, 'isShowAdd': False, 'resCountTxMP': 'Text',
                        'resIcon': 'icon'}],
                [image('icon', (80, 80), (-110, 0), sprite=ICON + '1-0.png'), label('Text', (200, 80), (40, 0), 48),
                 label('LifeCount', (200, 40), (40, -40), 28, active=False),
                 image('Unlimited', (50, 50), (-110, 0), (0.3, 0.7, 1, 1), active=False),
                 image('Add', (60, 60), (130, 0), (0.3, 0.7, 0.3, 1), active=False)])


def buy_button(pos, size=(300, 120), colour=(0.3, 0.7, 0.3, 1)):
    return node('buy_btn', [rect(size, pos), {'type': 'Image', 'color': list(colour), 'sprite': COMMON + 'btn_green.png'},
                            {'type': 'Button'}], [label('price_text', (size[0] - 20, size[1] - 20), font=44)])


def amounts(x0, y):
    """The amount texts of a row: coins, in-level booster, pre-level booster, lives."""
    return [label('coin_text', (260, 70), (x0, y), 52, '', (1, 0.85, 0.2, 1)),
            image('intraField_icon', (70, 70), (x0 - 110, y - 80), sprite=ICON + '12-0.png'),
            label('intraField_text', (160, 60), (x0 - 10, y - 80), 40, '', BROWN),
            image('offSite_icon', (70, 70), (x0 + 130, y - 80), sprite=ICON + '20-0.png'),
            label('offSite_text', (160, 60), (x0 + 230, y - 80), 40, '', BROWN),
            image('life_icon', (70, 70), (x0 - 110, y - 160), sprite=ICON + '0-0.png'),
            label('life_text', (200, 60), (x0 + 10, y - 160), 40, '', BROWN)]


def badges(w, h):
    return [node('discount', [rect((130, 70), (-w / 2 + 80, h / 2 - 40)), {'type': 'Image', 'color': [0.9, 0.2, 0.2, 1]}],
                 [label('discount_text', (120, 60), font=34)], active=False),
            node('tag', [rect((200, 60), (w / 2 - 120, h / 2 - 35)), {'type': 'Image', 'color': [0.95, 0.6, 0.1, 1]}],
                 [label('TMP_Tag', (190, 55), font=30)], active=False)]


def row(name, size, colour, icon_size):
    w, h = size
    kids = [image('bg', size, color=colour, sprite=COMMON + 'panel.png'),
            label('title_text', (w - 340, 60), (-60, h / 2 - 45), 40, '', BROWN),
            image('gift_icon', icon_size, (-w / 2 + 30 + icon_size[0] / 2, 0 if h < 300 else -10),
                  sprite=ICON + '1-0.png')]
    kids += amounts(-40 if h >= 300 else -60, 20 if h >= 300 else 0)
    kids += badges(w, h)
    kids.append(buy_button((w / 2 - 180, -h / 2 + 85 if h >= 300 else 0)))
    return node(name, [rect(size), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, item_animator()], kids, active=False)


def shop_page(name='MainShopPanel'):
    """The page; rows are copied from Templates/* under the scroll view's content."""
    content_children = [
        node('NeedCoins', [rect((960, 120)), {'type': 'Image', 'color': [0.98, 0.9, 0.7, 1]}],
             [node('Content', [rect((900, 110))],
                   [image('coin', (70, 70), (-120, 0), sprite=ICON + '1-0.png'),
                    label('TMP_CoinCount', (260, 80), (40, 0), 48, '0', BROWN)])], active=False),
        node('TreasureMapItem', [rect((960, 260)), {'type': 'Image', 'color': [0.55, 0.35, 0.8, 1]}, item_animator()],
             [node('Content', [rect((940, 240))], [label('title', (600, 80), (-120, 40), 44, 'Battle pass'),
                                                   button('buy_btn', (260, 110), (300, -50), text='Get', font=44)])],
             active=False),
        node('RemoveADSItem', [rect((960, 220)), {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': COMMON + 'panel.png'},
                               {'type': 'Button'}],
             [image('noads_icon', (150, 150), (-360, 0), sprite=ICON + '16-0.png'),
              label('title_text', (440, 80), (-60, 30), 44, 'Remove ads', BROWN),
              node('buy_btn', [rect((300, 120), (300, 0)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                            'sprite': COMMON + 'btn_green.png', 'raycastTarget': False}],
                   [label('price_text', (280, 100), font=44)])]),
        button('RestoreButton', (520, 110), (0, 0), (0.3, 0.5, 0.85, 1), 'Restore purchases', 40),
        node('MoreOffers', [rect((960, 150)), item_animator()],
             [button('Content', (520, 120), (0, 0), (0.95, 0.6, 0.1, 1), 'More offers', 44)], active=False),
        node('RemainingAmount_item', [rect((960, 100))], [node('Content', [rect((900, 90))],
                                                               [label('show_text', (880, 80), font=36)])],
             active=False),
    ]
    scroll = node('Scroll View', [rect((1000, 1550), (0, -80)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                  {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                   'content': 'Viewport/Content', 'viewport': 'Viewport', 'movementType': 1}],
                  [node('Viewport', [rect((1000, 1550)), {'type': 'RectMask2D'}],
                        [node('Content', [top_anchor((1000, 0), (0, 0)),
                                          {'type': 'VerticalLayoutGroup', 'spacing': 24, 'childAlignment': 1,
                                           'padding': [0, 0, 24, 24]}], content_children)])])
    templates = node('Templates', [rect((10, 10))], [
        row('GiftItem1', (960, 420), (1, 0.9, 0.95, 1), (260, 260)),
        row('GiftItem2', (960, 360), (0.9, 0.95, 1, 1), (220, 220)),
        row('GiftItem3', (960, 400), (1, 0.95, 0.85, 1), (240, 240)),
        row('CoinItem', (960, 220), (1, 1, 1, 1), (170, 170))], active=False)
    top = node('Top', [top_anchor((1000, 140), (0, 0))], [
        label('title_text', (500, 90), (-230, -60), 60, 'Shop', BROWN), coin_counter('CoinPanel', (300, -20))])
    return node(name, [rect((1080, 1920))], [image('bg', (1080, 1920), color=(0.98, 0.93, 0.8, 1)), top, scroll,
                                             templates])


def shop_panel():
    return panel_root('ShopPanel', [shop_page(), button('close_btn', (110, 110), (-470, 900), (0.85, 0.25, 0.2, 1),
                                                        'X', 60)])


def main_shop_page():
    return shop_page('MainShopPage')


def buy_prop_panel():
    content = node('Content', [rect((900, 900))], [
        image('bg', (900, 900), color=(0.98, 0.93, 0.8, 1), sprite=COMMON + 'panel.png'),
        node('TitleBackground', [rect((700, 110), (0, 380)), {'type': 'Image', 'color': [0.95, 0.6, 0.1, 1]}],
             [label('title_text', (680, 100), font=54)]),
        coin_counter('ResPanel', (0, -120)),
        image('prop_icon_img', (220, 220), (0, 140), sprite=ICON + '10-1.png'),
        label('prop_count_text', (200, 80), (150, 60), 54, '', BROWN),
        label('tips_text', (780, 140), (0, -120), 38, '', BROWN),
        node('buy_btn', [rect((420, 150), (0, -320)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                       'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
             [image('coin', (70, 70), (-90, 0), sprite=ICON + '1-0.png'), label('price_text', (200, 90), (50, 0), 54)]),
        button('close_btn', (110, 110), (410, 410), (0.85, 0.25, 0.2, 1), 'X', 60)])
    # The coin counter sits at the top of the popup's screen.
    content['children'][2]['components'][0] = rect((320, 100), (0, 560))
    return panel_root('BuyPropPanel', [content])


def buy_success_panel():
    content = node('Content', [rect((800, 700))], [
        image('bg', (800, 700), color=(0.98, 0.93, 0.8, 1), sprite=COMMON + 'panel.png'),
        label('title_text', (700, 100), (0, 260), 60, 'Thank you!', BROWN),
        image('prop_icon_img', (300, 300), (0, 40), sprite='Assets/UI3.0/coins01.png'),
        button('buy_btn', (360, 130), (0, -230), text='OK'),
        button('close_btn', (110, 110), (360, 300), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('BuySuccessPanel', [content])


def templates():
    return [(UI + 'ShopPanel', shop_panel()), (UI + 'MainShopPage', main_shop_page()),
            (UI + 'BuyPropPanel', buy_prop_panel()), (UI + 'BuySuccessPanel', buy_success_panel())]


def reward_cell(name, pos, size=(150, 150)):
    """One reward cell: a count with its icon, a span of unlimited use, or the no-ads badge."""
    return node(name, [rect(size, pos)], [
        node('num', [rect(size)], [image('icon', (110, 110), (0, 15), sprite=ICON + '1-0.png'),
                                   label('num_text', (size[0], 50), (0, -55), 36, '', BROWN)]),
        node('time', [rect(size)], [image('icon', (110, 110), (0, 15), sprite=ICON + '0-0.png'),
                                    image('unlimited', (40, 40), (45, 50), (0.3, 0.7, 1, 1)),
                                    label('time_text', (size[0], 50), (0, -55), 36, '', BROWN)], active=False),
        image('ADs', (110, 110), sprite=ICON + '16-0.png', active=False)], active=False)


def cells(name, count, x0, dx, y=0, active=False):
    return node(name, [rect((1000, 200), (0, 0))],
                [reward_cell('Cell%d' % i, (x0 + dx * i, y)) for i in range(count)], active=active)


def offer_page():
    """A page of the offer strip; copied for each offer."""
    buy_anim = {'type': 'Animator', 'states': [{'name': 'Promotion_buyBtn', 'length': 0.4, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.2, 'value': [1.12, 1.12]},
                                                   {'time': 0.4, 'value': [1, 1]}]}]}]}
    activity = node('activity', [rect((1000, 400))], [
        image('bg', (1000, 400), color=(1, 0.95, 0.85, 1), sprite=COMMON + 'panel.png'),
        image('titleImg', (400, 70), (-180, 150), active=False),
        label('m_NameTex', (600, 60), (-180, 150), 40, '', BROWN),
        node('Clock', [rect((260, 60), (330, 150))], [image('clock', (50, 50), (-100, 0), (0.4, 0.4, 0.5, 1)),
                                                      label('time_text', (200, 50), (20, 0), 34, '', BROWN)]),
        label('discount_text', (120, 50), (-430, 150), 32, '', (0.9, 0.2, 0.2, 1)),
        image('ADSObj', (90, 90), (-430, -150), sprite=ICON + '16-0.png', active=False),
        node('m_lifeObj', [rect((500, 200), (-200, 0))], [image('heart', (150, 150), (-120, 0), sprite=ICON + '0-2.png'),
                                                          label('m_lifeCount', (260, 90), (100, 0), 56, '', BROWN)],
             active=False),
        cells('LeftSixObj', 6, -420, 120),
        cells('LeftTwoObj', 2, -340, 180),
        cells('LeftThreeObj', 3, -380, 160),
        cells('LeftFourObj', 4, -400, 140),
        cells('RightTwoObj', 2, 120, 170),
        reward_cell('LifeCell', (200, 0)),
        reward_cell('CoinCell', (330, 0)),
        node('buy_btn', [rect((300, 110), (300, -140)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                        'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}, buy_anim],
             [label('price_text', (280, 60), (0, 10), 40), label('price_before_text', (280, 40), (0, -35), 28)],
             active=False),
        node('NoPriceBuy_btn', [rect((300, 110), (300, -140)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                               'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
             [label('NopriceText', (280, 90), font=40)], active=False),
        node('offer_img', [rect((300, 120), (-250, -140)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                           {'type': 'Button'}])], active=False)
    clock_anim = {'type': 'Animator', 'enabled': False, 'states': [{'name': 'ClockFinished', 'length': 0.5, 'loop': False,
                                                                    'tracks': [{'path': '', 'property': 'scale', 'keys': [
                                                                        {'time': 0, 'value': [0.77, 0.77]},
                                                                        {'time': 0.5, 'value': [1, 1]}]}]}]}
    slot = node('SlotPurchasing', [rect((1000, 400))], [
        image('bg', (1000, 400), color=(0.9, 0.95, 1, 1), sprite=COMMON + 'panel.png'),
        node('Clock', [rect((120, 120), (-400, 130)), {'type': 'Image', 'color': [0.4, 0.4, 0.5, 1]}, clock_anim]),
        label('imitText', (300, 70), (-200, 130), 48, '', BROWN),
        node('Cells', [rect((1000, 200))], [reward_cell('Cell%d' % i, (-330 + 170 * i, 0)) for i in range(4)]),
        node('ImageBuyBtn', [rect((600, 200), (-150, 0)), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'}]),
        node('BuyBtn', [rect((300, 110), (320, -140)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                       'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
             [label('priceText', (280, 90), font=40)]),
        node('GrayBtn', [rect((300, 110), (320, -140)), {'type': 'Image', 'color': [0.6, 0.6, 0.6, 1],
                                                        'sprite': COMMON + 'btn_grey.png'}, {'type': 'Button'}],
             [label('GraypriceText', (280, 90), font=40)], active=False)], active=False)
    event = node('EventPurchasing', [rect((1000, 400))], [
        image('bg', (1000, 400), color=(0.95, 0.9, 1, 1), sprite=COMMON + 'panel.png'),
        image('titleImg', (400, 70), (-180, 150), active=False),
        label('discount_text', (120, 50), (-430, 150), 32, '', (0.9, 0.2, 0.2, 1)),
        node('desertObj', [rect((700, 120), (-100, 0))], [label('dexText', (680, 50), (0, 25), 34, '', BROWN),
                                                          label('desertText', (680, 50), (0, -25), 34, '', BROWN)]),
        button('activateObj', (300, 110), (320, -140), text='Open', font=40),
        node('activateImageObj', [rect((600, 200), (-150, -60)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                  {'type': 'Button'}])], active=False)
    treasure = node('treasureMap', [rect((1000, 400)), {'type': 'Image', 'color': [0.55, 0.35, 0.8, 1]}], [
        image('treasureMapLife', (300, 300), (-300, 0), (0.7, 0.5, 0.9, 1), active=False),
        image('treasureMapRevive', (300, 300), (-300, 0), (0.8, 0.5, 0.7, 1), active=False),
        image('treasureMapEff', (1000, 400), color=(1, 1, 1, 0.2), active=False),
        button('treasureMap_btn', (300, 110), (240, 80), text='Battle pass', font=36),
        node('treasureMap_img', [rect((500, 300), (-200, 0)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'Button'}])], active=False)
    return node('CloneItem', [rect((1000, 400))], [activity, slot, event, treasure], active=False)


def purchasing_scroll(pos):
    """The offer strip of the lives and revive panels: pages 1080 wide, seven dots."""
    dots = [node('Light%d' % i, [rect((30, 30), (-90 + 30 * i, 0)), {'type': 'Image', 'color': [0.7, 0.6, 0.5, 1]}],
                 [image('Light', (22, 22), color=(1, 1, 1, 1), active=False)]) for i in range(7)]
    anim = {'type': 'Animator', 'states': [{'name': 'PurchasingScroll_In', 'length': 0.3, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.9, 0.9]}, {'time': 0.3, 'value': [1, 1]}]}]}]}
    return node('PurchasingScroll', [rect((1080, 460), pos), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, anim], [
        node('Viewport', [rect((1080, 420), (0, 20)), {'type': 'RectMask2D'}],
             [node('Content', [rect((1080, 100), pivot=(0, 0.5)), ])]),
        offer_page(),
        node('Light', [rect((240, 30), (0, -215))], dots)], active=False)
