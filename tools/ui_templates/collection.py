"""The shooter skin collection: the collection window with its page (skin cells and the three
fragment chests), the skin panel, the trial offer and the crown exchange."""
from ui_templates.common import node, rect, stretch, label, image, button, view_animator
from ui_templates.promotions import time_line

UI = 'Assets/Arts/Prefabs/UI/'
COLL = 'Assets/Arts/Textures/UI/Collection/'
CHEST = 'Assets/Arts/Textures/Single/Chest/'
CROWN = 'Assets/Arts/Textures/UI/Crown/'


def root(name, kids, colour=(0, 0, 0, 0.75)):
    return node(name, [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}, view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': list(colour)}]), node('Bg', [rect((10, 10))])]
                + kids)


def skin_item():
    state = lambda n, c, t: node(n, [rect((220, 60), (0, -115)), {'type': 'Image', 'color': list(c), 'raycastTarget': False}],
                                 [label('Text', (210, 50), font=28, text=t)], active=False)
    return node('SkinItem', [rect((240, 300)), {'type': 'Image', 'color': [0.95, 0.9, 0.8, 1]}, {'type': 'Button'}], [
        image('icon', (180, 180), (0, 35)),
        node('Debris', [rect((200, 30), (0, -75)), {'type': 'Image', 'color': [0.2, 0.15, 0.25, 1], 'raycastTarget': False}],
             [node('Fill', [rect((0, 24), (-100, 0), pivot=(0, 0.5)),
                            {'type': 'Image', 'color': [0.45, 0.8, 0.35, 1], 'raycastTarget': False}])], active=False),
        label('debrisCount', (200, 30), (0, -75), 24, '0/0', (0.2, 0.1, 0.05, 1)),
        state('TypeGather', (0.6, 0.45, 0.9, 1), 'Collect'),
        state('TypeBuy', (0.9, 0.6, 0.2, 1), 'Buy'),
        state('TypeUseable', (0.3, 0.7, 0.3, 1), 'Use'),
        state('TypeUse', (0.2, 0.5, 0.85, 1), 'In use'),
        node('TypeLock', [rect((220, 60), (0, -115)), {'type': 'Image', 'color': [0.4, 0.4, 0.45, 1], 'raycastTarget': False}],
             [image('lock', (40, 40), (-80, 0), sprite='Assets/Arts/Textures/UI/Offers/lock.png'), label('levelLockText', (170, 50), (20, 0), 26, '')],
             active=False),
        image('New', (90, 40), (70, 130), (0.9, 0.2, 0.2, 1), active=False, children=[label('Text', (90, 36), font=24, text='NEW')]),
    ], active=False)


def chest(name, pos, sprite, text, extra=()):
    return node(name, [rect((240, 260), pos), {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': sprite}, {'type': 'Button'}],
                [label('title', (240, 50), (0, -150), 30, text)] + list(extra))


def collection_window():
    chests = node('Chests', [rect((1000, 320), (0, 560))], [
        chest('FreeBox', (-330, 0), CHEST + 'turret_A_04.png', 'Free',
              [button('info_btn', (60, 60), (100, 110), (0.3, 0.5, 0.9, 1), 'i', 36)]),
        chest('AdsBox', (-330, 0), CHEST + 'turret_A_04.png', 'Video'),
        node('AdsTime', [rect((240, 50), (-330, -190))], [time_line('time', (240, 50), font=30, colour=(1, 1, 1, 1))]),
        chest('CoinBox', (330, 0), CHEST + 'turret_B_04.png', 'Coins',
              [button('info_btn', (60, 60), (100, 110), (0.3, 0.5, 0.9, 1), 'i', 36),
               label('price_text', (200, 50), (0, -195), 32, '0', (1, 0.85, 0.3, 1))])])
    grid = node('Content', [rect((1000, 0), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)),
                            {'type': 'GridLayoutGroup', 'cellSize': [240, 300], 'spacing': [20, 20], 'constraint': 1,
                             'constraintCount': 4}])
    scroll = node('ScrollView', [rect((1040, 1100), (0, -250)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [grid])])
    page = node('MainCollectionPanel', [stretch()], [
        image('TopBackground', (1080, 520), (0, 620), (0.35, 0.25, 0.5, 1)), chests, scroll, skin_item()])
    crowns = node('CrownAssetPanel', [rect((240, 80), (330, 880)), {'type': 'Image', 'color': [0.2, 0.15, 0.3, 1]},
                                      {'type': 'Button'}],
                  [image('icon', (70, 70), (-80, 0), sprite='Assets/Arts/ResIcon/DuplicateCoin.png'),
                   label('countTMP', (150, 60), (30, 0), 40, '0'),
                   image('redPoint', (30, 30), (110, 30), (0.95, 0.2, 0.2, 1), active=False)])
    return node('CollectionWindow', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                     view_animator()],
                [node('Bg', [stretch(), {'type': 'Image', 'color': [0.2, 0.14, 0.28, 1]}]), page, crowns,
                 label('title_text', (600, 90), (0, 880), 60, 'Collection'),
                 button('close_btn', (120, 110), (-460, 880), (0.85, 0.25, 0.2, 1), '<', 60)])


def preview():
    return node('Animmation', [rect((600, 600), (0, 250))], [
        node('Camera', [rect((10, 10))]), node('Image', [rect((400, 400))])])


def tower_skin_use_panel():
    bar = node('Pro', [rect((600, 80), (0, -120))], [
        node('Progress', [rect((575, 61), (-287, 0), pivot=(0, 0.5)), {'type': 'Image', 'color': [0.45, 0.8, 0.35, 1]}]),
        label('TMP_Progress', (575, 61), font=36, text='0/0')])
    content = node('Content', [rect((900, 1200)), {'type': 'Image', 'color': [0.95, 0.9, 0.8, 1]}], [
        label('title_text', (800, 90), (0, 520), 56, '', (0.3, 0.15, 0.05, 1)), preview(), bar,
        node('TypeGather', [rect((600, 150), (0, -330))], [
            button('Buy_btn', (420, 130), color=(0.9, 0.6, 0.2, 1), children=[label('price', (400, 100), font=44, text='$0.99')])],
             active=False),
        node('TypeBuy', [rect((600, 150), (0, -330))], [
            button('Buy_btn', (420, 130), children=[label('start_text', (400, 100), font=44, text='0')])], active=False),
        node('TypeUseable', [rect((600, 150), (0, -330))], [button('Buy_Useable', (420, 130), text='Use')], active=False),
        node('TypeUse', [rect((600, 150), (0, -330))], [label('Text', (500, 100), font=44, text='In use',
                                                           color=(0.2, 0.5, 0.85, 1))], active=False),
        button('close_btn', (96, 96), (400, 550), (0.85, 0.25, 0.2, 1), 'X', 50)])
    return root('TowerSkinUsePanel', [content])


def trial_tower_skin_panel():
    content = node('Content', [rect((900, 1200)), {'type': 'Image', 'color': [0.95, 0.9, 0.8, 1]}], [
        image('endbg_img', (800, 120), (0, 520), (0.6, 0.45, 0.9, 1),
              children=[label('TMP_Title', (780, 100), font=52, text='')]),
        preview(),
        node('End', [rect((800, 160), (0, -80))], [label('desc_text', (780, 140), font=36, text='Your trial has ended. Keep it!',
                                                          color=(0.3, 0.15, 0.05, 1))], active=False),
        button('Btn_Get', (420, 130), (-220, -330), (0.3, 0.7, 0.3, 1),
               children=[label('NoTime', (400, 100), font=40, text='Try (video)')]),
        button('Btn_Free', (420, 130), (-220, -330), (0.3, 0.7, 0.3, 1),
               children=[label('NoTime', (400, 100), font=40, text='Try free')], active=False),
        button('Btn_GetNow', (420, 130), (220, -330), (0.9, 0.6, 0.2, 1),
               children=[label('price', (400, 100), font=40, text='Buy')]),
        node('buyBtn', [rect((420, 130), (0, -470)), {'type': 'Image', 'color': [0.9, 0.3, 0.3, 1]}, {'type': 'Button'},
                        {'type': 'Animator', 'states': [{'name': 'Promotion_buyBtn', 'length': 1, 'loop': True, 'tracks': [
                            {'path': '', 'property': 'scale',
                             'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.5, 'value': [1.05, 1.05]},
                                      {'time': 1, 'value': [1, 1]}]}]}]}],
             [label('price', (200, 100), (60, 0), 44, '$0.99'), label('price_before', (160, 60), (-120, 0), 30, '',
                                                                       (0.9, 0.9, 0.9, 1))], active=False),
        button('Btn_Close', (96, 96), (400, 550), (0.85, 0.25, 0.2, 1), 'X', 50)])
    return root('TrialTowerSkinPanel', [content])


def crown_center_window():
    cell = lambda i: node(str(i), [rect((460, 300), ((i - 0.5) * 490, 0)), {'type': 'Image', 'sprite': CROWN + 'item_bg_0.png'}], [
        node('AssetContainer', [rect((150, 150), (0, 50))]),
        node('buyBtn', [rect((260, 90), (0, -95)), {'type': 'Image', 'sprite': CROWN + 'btn_bg_0.png'}, {'type': 'Button'}],
             [image('crown', (50, 50), (-80, 0), sprite='Assets/Arts/ResIcon/DuplicateCoin.png'),
              label('priceCount', (160, 70), (30, 0), 40, '0')])])
    two = node('TwoCrownItem', [rect((1000, 320))], [cell(0), cell(1)], active=False)
    line = image('Line', (900, 8), color=(1, 0.85, 0.4, 0.8), active=False)
    content = node('Content', [rect((1000, 0), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)),
                               {'type': 'VerticalLayoutGroup', 'spacing': 20}])
    scroll = node('ScrollView', [rect((1040, 1300), (0, -150)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [content])])
    big = node('BigCrownPanel', [rect((320, 110), (0, 700)), {'type': 'Image', 'color': [0.2, 0.15, 0.3, 1]},
                                 {'type': 'Animator', 'states': [{'name': 'RewardPannel_Shake', 'length': 0.4, 'tracks': [
                                     {'path': '', 'property': 'rotation', 'keys': [
                                         {'time': 0, 'value': [0]}, {'time': 0.1, 'value': [8]}, {'time': 0.2, 'value': [-8]},
                                         {'time': 0.3, 'value': [5]}, {'time': 0.4, 'value': [0]}]}]}]}],
               [image('icon', (90, 90), (-100, 0), sprite='Assets/Arts/ResIcon/DuplicateCoin.png'),
                label('countTMP', (200, 80), (40, 0), 52, '0'),
                image('redPoint', (30, 30), (140, 40), (0.95, 0.2, 0.2, 1), active=False)])
    return node('CrownCenterWindow', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                      view_animator()],
                [node('Bg', [stretch(), {'type': 'Image', 'color': [0.22, 0.12, 0.3, 1]}]), big, scroll, two, line,
                 label('title_text', (600, 90), (0, 880), 60, 'Crowns'),
                 button('close_btn', (120, 110), (-460, 880), (0.85, 0.25, 0.2, 1), '<', 60)])


def templates():
    return [(UI + 'CollectionWindow', collection_window()), (UI + 'TowerSkinUsePanel', tower_skin_use_panel()),
            (UI + 'TrialTowerSkinPanel', trial_tower_skin_panel()), (UI + 'CrownCenterWindow', crown_center_window())]
