"""The second family of offer popups: the coin ladder of rewarded videos, the advert removal
offers (temporary by video, plain purchase, the promotion pack), the starter offer, the
subscription with its cards, reward panels and help page, the video reward popup and the rating
and social popups."""
from ui_templates.common import node, rect, label, image, button, panel_root
from ui_templates.shop import reward_cell, coin_counter
from ui_templates.promotions import fit, buy_button, close_button, panel_body, time_line

UI = 'Assets/Arts/Prefabs/UI/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
DARK = (0.35, 0.2, 0.1, 1)
RED = (0.9, 0.2, 0.2, 1)
GOLD = (1, 0.8, 0.25, 1)


def anim_state(name, length=0.4, a=0.9, b=1.0, loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}]}


def animator(*states, enabled=True):
    a = {'type': 'Animator', 'states': list(states)}
    if not enabled:
        a['enabled'] = False
    return a


def spine(name, size, skeleton, animations, colour=(1, 0.8, 0.4, 0.5), pos=(0, 0), active=True):
    return node(name, [rect(size, pos), {'type': 'SkeletonAnimation', 'skeleton': skeleton, 'size': list(size),
                                         'color': list(colour),
                                         'animations': [{'name': n, 'duration': d} for n, d in animations]}],
                active=active)


def green(name, size, pos, kids=(), colour=(0.3, 0.7, 0.3, 1), active=True):
    return node(name, [rect(size, pos), {'type': 'Image', 'color': list(colour), 'sprite': COMMON + 'btn_green.png'},
                       {'type': 'Button'}], list(kids), active=active)


def ladder_step(k, x, y):
    return node('Item_LadderVideo%d' % k, [rect((180, 230), (x, y))], [
        node('bg_img', [rect((180, 230)), {'type': 'Image', 'color': [1, 0.95, 0.85, 1], 'sprite': COMMON + 'panel.png'},
                        {'type': 'Button'}]),
        image('select', (196, 246), color=(1, 0.85, 0.3, 0.8), active=False),
        image('coin', (100, 100), (0, 25), sprite=ICON + '1-0.png'),
        label('coin_text', (170, 56), (0, -70), 40, '', DARK),
        label('step', (60, 40), (-60, 90), 28, str(k), DARK),
        spine('bingo', (120, 120), 'tick', [('animation', 0.5)], (0.3, 0.8, 0.3, 0.9), (50, 70), active=False)])


def ladder_panel():
    steps = [ladder_step(k + 1, -380 + 190 * k, 40) for k in range(5)]
    buy = green('buy_btn', (380, 130), (0, -330), [
        label('Free', (300, 80), font=50, text='Free'),
        node('Ads', [rect((320, 90))], [image('icon', (70, 60), (-110, 0), (0.9, 0.3, 0.3, 1)),
                                         label('Text', (220, 80), (40, 0), 46, 'Watch')], active=False),
        image('effect_anniu_kuosan', (400, 150), color=(1, 1, 0.6, 0.25))])
    content = node('Content', [rect((1000, 900))], [
        panel_body((1000, 900)),
        label('title', (700, 90), (0, 360), 60, 'Free Coins', DARK),
        fit(label('coin_text', (800, 60), (0, 260), 38, '', DARK)),
        *steps,
        image('SelectTips', (60, 60), (0, 0), RED),
        buy,
        node('gray_btn', [rect((380, 130), (0, -330)), {'type': 'Image', 'color': [0.6, 0.6, 0.6, 1]}],
             [label('Text', (300, 80), font=44, text='Come back tomorrow')], active=False)])
    top = node('Top', [rect((1000, 160), (0, 560))], [coin_counter('ResPanel', (-300, 0)),
                                                      button('close_btn', (110, 110), (430, 0), (0.85, 0.25, 0.2, 1),
                                                             'X', 60)])
    return panel_root('LadderVideoPanel', [content, top])


def sub_card(k, x, title):
    return node('Item%d' % k, [rect((280, 420), (x, 60))], [
        image('bg', (280, 420), sprite=COMMON + 'panel.png'),
        image('bottom_bg', (260, 90), (0, -150), sprite=COMMON + 'panel.png'),
        label('title', (260, 60), (0, 160), 40, title, DARK),
        label('price_text', (260, 70), (0, 70), 50, '', DARK),
        label('wk_text', (260, 44), (0, 10), 30, '', DARK),
        label('save_text', (240, 44), (0, -60), 30, '', RED),
        label('des_text', (250, 60), (0, -150), 30, title, DARK),
        node('Btn', [rect((280, 420)), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'}])])


def link_button(name, pos, text):
    return node(name, [rect((240, 60), pos), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'}],
                [label('Text', (240, 50), font=30, text=text, color=(0.2, 0.4, 0.8, 1))])


def subscription_panel():
    top = node('Top', [rect((900, 200), (0, 470))], [
        label('title', (700, 90), (0, 40), 60, 'Premium', DARK),
        node('InfiniteAsset', [rect((600, 80), (0, -50))], [
            node('Unlimited_01', [rect((280, 80), (-150, 0))], [
                image('icon', (70, 70), (-90, 0), sprite=ICON + '0-0.png'),
                image('infinite', (36, 36), (-60, 24), (0.3, 0.7, 1, 1)),
                label('Count', (180, 60), (40, 0), 40, '', DARK)]),
            node('Coin', [rect((280, 80), (150, 0))], [
                image('icon', (70, 70), (-90, 0), sprite=ICON + '1-0.png'),
                label('Count', (180, 60), (40, 0), 40, '1000', DARK)])])])
    content = node('Content', [rect((1000, 1300))], [
        panel_body((1000, 1300), (1, 0.95, 0.82, 1)),
        top,
        node('ItemList', [rect((900, 440), (0, 100))],
             [sub_card(1, -300, 'Week'), sub_card(2, 0, 'Month'), sub_card(3, 300, '6 Months')]),
        fit(label('FreeText', (860, 80), (0, -170), 34, '', DARK)),
        green('confirm_btn', (460, 130), (0, -290), [label('text', (420, 100), font=46)], (0.95, 0.6, 0.15, 1)),
        node('ScrollRect', [rect((860, 180), (0, -450)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.08]}],
             [node('Content', [rect((840, 170))], [fit(label('text', (840, 170), font=22, color=DARK), 14)])]),
        link_button('Btn_Restore', (-300, -570), 'Restore'),
        link_button('Btn_Privacy', (0, -570), 'Privacy'),
        link_button('Btn_Terms', (300, -570), 'Terms'),
        button('help_btn', (90, 90), (-420, 580), (0.3, 0.5, 0.9, 1), '?', 50),
        close_button((420, 580))])
    return panel_root('SubscriptionPanel', [content])


def help_panel():
    content = node('Content', [rect((900, 1000))], [
        node('ViewRoot', [rect((900, 1000))], [
            panel_body((900, 1000)),
            label('title', (700, 90), (0, 420), 56, 'Premium', DARK),
            fit(label('text', (780, 600), (0, 30), 34,
                      'Every day: 30 minutes of unlimited lives and 1000 coins. Cancel at any time in your store '
                      'account settings.', DARK), 18),
            green('Button', (320, 120), (0, -390), [label('Text', (300, 100), font=44, text='OK')])])])
    return panel_root('SubscriptionHelpPanel', [content])


def reward_icon(name, pos, sprite, with_count=False):
    kids = [image('effect', (220, 220), color=(1, 0.9, 0.4, 0.35))]
    if with_count:
        kids.append(node('Unlimited_01', [rect((200, 60), (0, -100))], [label('Count', (200, 60), font=40, text='')]))
    return image(name, (150, 150), pos, sprite=sprite, children=kids)


def sub_reward_panel(name, in_name, remove_ads):
    click_anim = {'type': 'Animator', 'states': [
        {'name': in_name, 'length': 1.2, 'loop': False, 'tracks': [
            {'path': '', 'property': 'alpha', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.6, 'value': [0]},
                                                       {'time': 1.2, 'value': [1]}]}]}]}
    icons = [reward_icon('Img_life_icon', (-200 if remove_ads else -120, 0), ICON + '0-0.png', True),
             reward_icon('Img_life_icon (1)', (0 if remove_ads else 120, 0), ICON + '1-0.png')]
    if remove_ads:
        icons.append(reward_icon('Img_life_icon (2)', (200, 0), ICON + '16-0.png'))
    tap = node('background', [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                              {'type': 'Image', 'color': [0, 0, 0, 0.01]}, {'type': 'Button'}])
    body = [tap, image('glow', (900, 500), color=(1, 0.85, 0.3, 0.25)),
            label('title', (800, 100), (0, 260), 64, 'Premium' if remove_ads else 'Daily Premium', GOLD)] + icons + [
        node('Click', [rect((600, 60), (0, -260)), {'type': 'Text', 'fontSize': 40, 'raycastTarget': False,
                                                    'color': [1, 1, 1, 0], 'text': 'Tap to claim'}, click_anim])]
    return panel_root(name, body)


def starter_group(name, count, active):
    rows = [(count + 1) // 2, count // 2] if count > 4 else [count]
    cells, k = [], 0
    for r, n in enumerate(rows):
        y = 0 if len(rows) == 1 else (95 if r == 0 else -95)
        for i in range(n):
            cells.append(reward_cell('prop_item%d' % (k + 1), (-(n - 1) * 85 + i * 170, y)))
            k += 1
    return node(name, [rect((760, 380), (0, 20))], cells, active=active)


def starter_panel():
    content = node('Content', [rect((900, 1100)), animator(anim_state('StarterNewPromotionPanel_An', 0.5, 0.8, 1.0))], [
        panel_body(colour=(1, 0.93, 0.78, 1)),
        image('eff', (880, 300), (0, 380), (1, 0.85, 0.35, 0.35), active=False),
        spine('bird', (260, 220), 'beginner', [('idle', 1.5)], (0.4, 0.75, 0.95, 0.8), (-300, 400)),
        fit(label('title_text', (600, 90), (60, 430), 56, '', DARK)),
        starter_group('propSixTrans', 6, False),
        starter_group('propTrans', 7, False),
        buy_button(pos=(0, -380)),
        close_button()])
    return panel_root('StarterNewPromotionPanel', [content])


def no_ads_panel():
    time_row = node('Time', [rect((700, 90), (0, -150))], [
        image('bar_bg', (633, 50), (0, -10), (0.3, 0.2, 0.15, 0.25)),
        node('Imagepro', [rect((633, 50), (-316.5, -10), pivot=(0, 0.5)), {'type': 'Image', 'color': [0.3, 0.75, 0.3, 1],
                                                                           'raycastTarget': False}]),
        time_line(pos=(0, 40))], active=False)
    content = node('Content', [rect((900, 1000))], [
        node('bg_img', [rect((900, 1000)), {'type': 'Image', 'color': [0.9, 0.95, 1, 1], 'sprite': COMMON + 'panel.png',
                                            'raycastTarget': False}],
             [label('title', (700, 90), (0, 420), 56, 'No Ads', DARK)]),
        node('End', [rect((900, 1000)), {'type': 'Image', 'color': [0.95, 0.88, 0.88, 1], 'sprite': COMMON + 'panel.png',
                                         'raycastTarget': False}],
             [label('title', (700, 90), (0, 420), 56, 'Ads are back', RED)], active=False),
        spine('Spine_Ads', (360, 260), 'noads', [('normal', 1.0), ('suipian', 0.6), ('animation', 0.8)],
              (0.9, 0.3, 0.3, 0.8), (0, 180)),
        fit(label('desc_text', (780, 80), (0, -40), 36, '', DARK)),
        time_row,
        green('Btn_Get', (380, 120), (-200, -300), [image('ads', (60, 50), (-140, 0), RED),
                                                    label('NoTime', (280, 90), (30, 0), 38)]),
        green('Btn_Free', (380, 120), (-200, -300), [label('Text', (300, 90), font=46, text='Free')], active=False),
        green('RemoveADS_item', (380, 120), (200, -300), [image('ADs', (80, 80), (-130, 0), sprite=ICON + '16-0.png'),
                                                          label('Text', (260, 90), (40, 0), 40, 'Forever')],
              (0.95, 0.6, 0.15, 1)),
        button('Btn_Close', (110, 110), (410, 460), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('NoAdsPanel', [content])


def removeads_panel():
    content = node('Content', [rect((800, 800))], [
        panel_body((800, 800), (0.9, 0.95, 1, 1)),
        label('title', (700, 90), (0, 320), 56, 'Remove Ads', DARK),
        image('ADs', (220, 220), (0, 60), sprite=ICON + '16-0.png'),
        green('buy_btn', (340, 120), (0, -250), [label('price_text', (320, 100), font=44)]),
        button('close_btn', (110, 110), (360, 360), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('RemoveadsPanel', [content])


def ads_promotion_panel():
    text_btn = node('TextBtn', [rect((562.1, 98), (0, -520)), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'}],
                    [label('Text', (560, 80), font=34, text='No, thanks', color=(0.9, 0.9, 0.9, 1)),
                     image('bg', (562.1, 9), (0, -35), (0.9, 0.9, 0.9, 1))])
    content = node('Content', [rect((900, 1000)), animator(anim_state('AdsPromotionPanel_In', 0.4, 0.7, 1.0),
                                                         anim_state('AdsPromotionPanel_Idle', 1.5, 1.0, 1.0, True))], [
        panel_body((900, 1000), (0.9, 0.95, 1, 1)),
        label('title', (700, 90), (0, 420), 56, 'No Ads Pack', DARK),
        node('item', [rect((700, 300), (0, 100))], [
            image('ADs', (180, 180), (-170, 0), sprite=ICON + '16-0.png'),
            node('coin', [rect((220, 220), (170, 0))], [image('icon', (160, 160), (0, 20), sprite=ICON + '1-0.png'),
                                                        label('text', (220, 56), (0, -90), 44, '', DARK)])]),
        buy_button(pos=(0, -300), before=False),
        close_button((410, 460)), text_btn])
    return panel_root('AdsPromotionPanel', [content])


def ads_reward_panel():
    cells = [node('AssetContainer%d' % (i + 1), [rect((180, 180), (-110 + 220 * i, 0))], active=False) for i in range(2)]
    content = node('Content', [rect((800, 800))], [
        panel_body((800, 800)),
        image('adsbg_img', (760, 300), (0, 60), (0.95, 0.85, 0.6, 0.5)),
        label('title', (700, 90), (0, 320), 56, 'Free Gift', DARK),
        node('RewardsContent', [rect((700, 260), (0, 60))], [node('HorLayout', [rect((700, 260))], cells)]),
        green('Btn_Get', (360, 120), (0, -250), [image('ads_img', (60, 50), (-120, 2), RED),
                                                 label('start_text (2)', (240, 90), (11, 2), 44, 'Claim')]),
        button('Btn_Close', (110, 110), (360, 360), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('AdsReward', [content])


def small_popup(name, title, text, buttons):
    kids = [panel_body((760, 620)), label('title', (660, 80), (0, 230), 52, title, DARK),
            fit(label('desc_text', (660, 200), (0, 40), 36, text, DARK), 18)] + buttons + [
        button('close_btn', (100, 100), (340, 270), (0.85, 0.25, 0.2, 1), 'X', 56)]
    return panel_root(name, [node('Content', [rect((760, 620))], kids)])


def templates():
    return [
        (UI + 'LadderVideoPanel', ladder_panel()),
        (UI + 'SubscriptionPanel', subscription_panel()),
        (UI + 'SubscriptionHelpPanel', help_panel()),
        (UI + 'SubscriptionRewardPannel', sub_reward_panel('SubscriptionRewardPannel', 'GoldenMapRewardPannel_In_1',
                                                           True)),
        (UI + 'SubscriptionDailyRewardPannel', sub_reward_panel('SubscriptionDailyRewardPannel',
                                                                'GoldenMapRewardPannel_In_2', False)),
        (UI + 'StarterNewPromotionPanel', starter_panel()),
        (UI + 'NoAdsPanel', no_ads_panel()),
        (UI + 'RemoveadsPanel', removeads_panel()),
        (UI + 'AdsPromotionPanel', ads_promotion_panel()),
        (UI + 'AdsReward', ads_reward_panel()),
        (UI + 'LikeGamePanel', small_popup('LikeGamePanel', 'Enjoying the game?', 'Tell us what you think!', [
            green('Left', (260, 110), (-160, -200), [label('Text', (240, 90), font=40, text='Not really')],
                  (0.6, 0.6, 0.6, 1)),
            green('Right', (260, 110), (160, -200), [label('Text', (240, 90), font=40, text='Yes!')])])),
        (UI + 'FaceBookLikePanel', small_popup('FaceBookLikePanel', 'Follow us', 'Follow our page and get 100 coins!', [
            image('coin', (90, 90), (0, -80), sprite=ICON + '1-0.png'),
            green('buy_btn', (300, 110), (0, -210), [label('Text', (280, 90), font=42, text='Follow')],
                  (0.25, 0.4, 0.8, 1))])),
        (UI + 'FBFollowPanel', small_popup('FBFollowPanel', 'More levels soon', 'Follow us to hear about new levels.', [
            green('Right', (300, 110), (0, -200), [label('Text', (280, 90), font=42, text='OK')])])),
    ]
