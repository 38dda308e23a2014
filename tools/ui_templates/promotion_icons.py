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


def column(name, x, icons):
    return node(name, [rect((200, 1100), (x, 0), pivot=(0.5, 1), anchor_min=(0.5, 1), anchor_max=(0.5, 1)),
                       {'type': 'VerticalLayoutGroup', 'spacing': 0, 'childAlignment': 1}], icons)


def promotion_icon():
    bar = node('progressBar', [rect((160, 24), (0, -100)), {'type': 'Image', 'color': [0.2, 0.2, 0.2, 0.8]}],
               [node('bar', [rect((160, 24)), {'type': 'Image', 'color': [0.3, 0.8, 0.3, 1], 'fillAmount': 0.15}])])
    right = column('right', 110, [
        icon('subscriptionIcon'), icon('pigIcon'), icon('dailyIcon'),
        icon('freeCoinsIcon', [label('countProgress_text', (200, 44), (0, -70), 30, '0/5'), mark()], text=False),
        icon('noAdsIcon', [bar]), icon('rainbowIcon', [mark()])])
    left = column('left', -110, [
        icon('weekendIcon'), icon('turntableIcon'), icon('trackSalesIcon', [mark()]), icon('newPlayerIcon'),
        icon('christmasGiftPackIcon')])
    return node('PromotionIcon', [rect((420, 1100), (-200, -60), anchor_min=(1, 0.5), anchor_max=(1, 0.5),
                                       pivot=(0.5, 0.5))], [right, left])


def templates():
    return [(UI + 'PromotionIcon', promotion_icon())]
