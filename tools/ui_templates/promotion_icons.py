"""The home explore page's column of offer icons (placed on the page by the game at start)."""
from ui_templates.common import node, rect, label, image

UI = 'Assets/Arts/Prefabs/UI/'
ICONS = 'Assets/Arts/Textures/Single/PromotionIcon/'


def icon(name, extra=(), text=True):
    kids = [image('img', (150, 150), (0, 20), sprite=ICONS + name + '.png')]
    if text:
        kids.append(label('time_text', (200, 44), (0, -70), 30, '', (1, 1, 1, 1)))
    kids += list(extra)
    return node(name, [rect((200, 200)), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'}], kids,
                active=False)


def mark():
    return image('tips', (44, 44), (65, 75), (0.9, 0.2, 0.2, 1), active=False)


def pig_icon():
    """The piggy bank's icon: its glow while full, and the "+coins" that fly in after a win."""
    pulse = {'name': 'piggyicon_full', 'length': 1.0, 'loop': True, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.5, 'value': [1.08, 1.08]},
                                                   {'time': 1.0, 'value': [1, 1]}]}]}
    fly = {'name': 'pig_goldfly_In', 'length': 1.5, 'loop': False, 'tracks': [
        {'path': '', 'property': 'alpha', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.2, 'value': [1]},
                                                   {'time': 1.2, 'value': [1]}, {'time': 1.5, 'value': [0]}]},
        {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 40]}, {'time': 0.6, 'value': [0, 95]}]}]}
    n = icon('pigIcon', [node('addCoin', [rect((200, 60), (0, 95)), {'type': 'CanvasGroup', 'alpha': 0},
                                          {'type': 'Animator', 'enabled': False, 'states': [fly]}],
                              [label('addCoin_text', (200, 56), font=40, color=(1, 0.85, 0.2, 1))])])
    img = n['children'][0]
    img['components'].append({'type': 'Animator', 'enabled': False, 'states': [pulse]})
    img['children'] = [image('effect_piggy_coins', (180, 180), color=(1, 0.85, 0.3, 0.35), active=False)]
    return n


def column(name, x, icons):
    return node(name, [rect((200, 1100), (x, 0), pivot=(0.5, 1), anchor_min=(0.5, 1), anchor_max=(0.5, 1)),
                       {'type': 'PromotionVerLayout', 'spacing': 0, 'childAlignment': 1}], icons)


def promotion_icon():
    bar = node('progressBar', [rect((160, 24), (0, -100)), {'type': 'Image', 'color': [0.2, 0.2, 0.2, 0.8]}],
               [node('bar', [rect((160, 24)), {'type': 'Image', 'color': [0.3, 0.8, 0.3, 1], 'fillAmount': 0.15}])])
    right = column('right', 110, [
        icon('subscriptionIcon'), pig_icon(), icon('dailyIcon'),
        icon('freeCoinsIcon', [label('countProgress_text', (200, 44), (0, -70), 30, '0/5'), mark()], text=False),
        icon('noAdsIcon', [bar]), icon('rainbowIcon', [mark()])])
    left = column('left', -110, [
        icon('weekendIcon'), icon('turntableIcon'), icon('trackSalesIcon', [mark()]), icon('newPlayerIcon'),
        icon('christmasGiftPackIcon')])
    # From under the top counters down to the daily task bar; the columns fit their scale to
    # this height, and the next-level card stands left of the right column.
    return node('PromotionIcon', [rect((420, 920), (-200, 290), anchor_min=(1, 0.5), anchor_max=(1, 0.5),
                                       pivot=(0.5, 0.5))], [right, left])


def templates():
    return [(UI + 'PromotionIcon', promotion_icon())]
