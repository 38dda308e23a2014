"""The generic offer popups (PromotionPanel, PromotionMinPanel) and the builders the other offer
panels share: reward rows, the buy button with its price, earlier price and discount badge, the
count-down line."""
from ui_templates.common import node, rect, label, image, button, panel_root
from ui_templates.shop import reward_cell

UI = 'Assets/Arts/Prefabs/UI/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
DARK = (0.35, 0.2, 0.1, 1)
RED = (0.9, 0.2, 0.2, 1)


def fit(n, min_size=22):
    """A label whose text shrinks to fit its box."""
    t = n['components'][1]
    t.update({'resizeTextForBestFit': True, 'resizeTextMinSize': min_size, 'resizeTextMaxSize': t['fontSize']})
    return n


def buy_anim(name='Promotion_buyBtn'):
    return {'type': 'Animator', 'states': [{'name': name, 'length': 0.4, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.2, 'value': [1.1, 1.1]},
                                                   {'time': 0.4, 'value': [1, 1]}]}]}]}


def discount_badge(pos=(175, 60)):
    """A red badge: the percentage off from the item's "percent_off", written "40%" by the game
    and centred inside the badge with a margin on either side."""
    return node('discount', [rect((110, 80), pos), {'type': 'Image', 'color': list(RED)}], [
        fit(label('discountText', (96, 70), (0, 0), 36, ''))])


def buy_button(name='buyBtn', pos=(0, -430), before=True, active=True, colour=(0.3, 0.7, 0.3, 1), anim=True):
    kids = [label('price', (320, 60), (0, 12 if before else 0), 46)]
    if before:
        kids.append(label('price_before', (320, 40), (0, -38), 28, '', (0.85, 0.85, 0.85, 1)))
    kids.append(discount_badge())
    comps = [rect((380, 130), pos), {'type': 'Image', 'color': list(colour), 'sprite': COMMON + 'btn_green.png'},
             {'type': 'Button'}]
    if anim:
        comps.append(buy_anim())
    return node(name, comps, kids, active=active)


def time_line(name='TimeTxMP', size=(300, 50), pos=(0, 0), font=36, colour=DARK):
    """The count-down line of TimeTxMP: two number-and-unit pairs."""
    return node(name, [rect(size, pos), {'type': 'TimeTxMP'}],
                [label(p, (90, 48), (0, 0), font, '', colour) for p in ('t1', 'w1', 't2', 'w2')])


def time_block(pos=(0, -260)):
    return node('timeObj', [rect((340, 56), pos), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.25]}], [
        image('clock', (44, 44), (-150, 0), (0.4, 0.4, 0.5, 1)), time_line(pos=(20, 0))])


def row(name, cells, y, active=True):
    return node(name, [rect((660, 160), (0, y)), {'type': 'HorizontalLayoutGroup', 'spacing': 20, 'childAlignment': 4}],
                cells, active=active)


def close_button(pos=(400, 520)):
    return button('close_btn', (110, 110), pos, (0.85, 0.25, 0.2, 1), 'X', 60)


def panel_body(size=(900, 1100), colour=(0.98, 0.93, 0.8, 1)):
    return image('bg', size, color=colour, sprite=COMMON + 'panel.png')


def promotion_panel():
    row1 = row('propTrans1', [reward_cell('prop_item%d' % i, (0, 0)) for i in (2, 4, 6, 8)], 105)
    row2 = row('propTrans2', [reward_cell('prop_item%d' % i, (0, 0)) for i in (1, 3, 5, 7)], -105)
    effects = node('effectTrans', [rect((900, 1100))], [
        image('effect%d' % i, (860, 200), (0, 455), (1, 0.85, 0.4, 0.18)) for i in range(4)])
    content = node('Content', [rect((900, 1100))], [
        panel_body(), effects,
        fit(label('title_text', (700, 90), (22.1, 430), 56, '', DARK)),
        fit(label('desc_text', (760, 80), (0, 300), 36, '', DARK)),
        fit(label('tips_text', (700, 50), (0, -318), 30, '', RED)),
        node('propTrans', [rect((640, 450))], [row1, row2]),
        time_block(),
        label('time', (300, 56), (0, -260), 40, '', RED, active=False),
        buy_button(),
        node('OneTimeBtn', [rect((380, 130), (0, -430)), {'type': 'Image', 'color': [0.95, 0.55, 0.15, 1],
                                                          'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}],
             [label('price', (320, 60), (0, 0), 46), discount_badge()], active=False),
        node('advideoBtn', [rect((380, 130), (0, -430)), {'type': 'Image', 'color': [0.3, 0.55, 0.9, 1]},
                            {'type': 'Button'}],
             [image('video', (70, 56), (-120, 0), (1, 1, 1, 1)), label('Text', (240, 70), (30, 0), 44, 'Free')],
             active=False),
        close_button()])
    return panel_root('PromotionPanel', [content])


def promotion_min_panel():
    cells = [reward_cell('prop_item%d' % i, (0, 0)) for i in range(1, 4)]
    content = node('Content', [rect((900, 800))], [
        panel_body((900, 800)),
        fit(label('title_text', (700, 90), (0, 300), 56, '', DARK)),
        node('propTrans', [rect((900, 200), (0, 60))], [
            node('propTrans1', [rect((900, 180)), {'type': 'HorizontalLayoutGroup', 'spacing': 275, 'childAlignment': 4}],
                 cells)]),
        time_block((0, -110)),
        buy_button(pos=(0, -260)),
        close_button((400, 350))])
    return panel_root('PromotionMinPanel', [content])


def templates():
    return [(UI + 'PromotionPanel', promotion_panel()), (UI + 'PromotionMinPanel', promotion_min_panel())]
