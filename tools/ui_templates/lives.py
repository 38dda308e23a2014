"""The lives panel: more lives (refill) and lives full."""
from ui_templates.common import node, rect, label, image, button, panel_root
from ui_templates.shop import purchasing_scroll

UI = 'Assets/Arts/Prefabs/UI/'
HEART = 'Assets/Arts/Textures/Single/AssetIcon/0-0.png'
UNLIMITED_HEART = 'Assets/Arts/Textures/Single/AssetIcon/0-1.png'


def life_panel():
    more = node('life_more', [rect((900, 900))], [
        image('bg', (900, 900), color=(0.98, 0.93, 0.8, 1)),
        label('title_text', (800, 100), (0, 360), 64, 'More lives', (0.35, 0.2, 0.1, 1)),
        image('life_img', (200, 180), (0, 160), sprite=HEART, children=[label('life_text', (180, 90), font=60)]),
        image('Unlimitedlife_img', (200, 180), (0, 160), sprite=UNLIMITED_HEART, active=False),
        label('full_text', (800, 80), (0, 20), 40, 'Refill all lives', (0.35, 0.2, 0.1, 1)),
        node('TimeContent', [rect((400, 80), (16, -60))], [label('time', (400, 80), font=44, color=(0.35, 0.2, 0.1, 1))]),
        node('buy_btn', [rect((500, 150), (0, -260)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'},
                         {'type': 'MultiTextAlignment', 'desTMP': 'buy_text', 'assetIconRTrans': 'asset_icon',
                          'countTMP': 'price_text', 'space1': 12, 'space2': 8}],
             [label('buy_text', (260, 80), (-90, 2.2), 44, 'Refill'), image('asset_icon', (70, 70), (60, 2.2), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
              label('price_text', (150, 80), (160, 2.2), 44, '900')]),
        button('start_btn', (400, 150), (0, -260), text='Play', active=False),
        button('close_btn', (110, 110), (410, 410), (0.85, 0.25, 0.2, 1), 'X', 60)])
    full = node('life_full', [rect((900, 700))], [
        image('bg', (900, 700), color=(0.98, 0.93, 0.8, 1)),
        label('title_text', (800, 100), (0, 260), 64, 'Lives full', (0.35, 0.2, 0.1, 1)),
        image('life_img', (200, 180), (0, 60), sprite=HEART),
        label('life_text', (180, 90), (0, 60), 60),
        button('start_btn', (400, 150), (0, -200), text='Play'),
        button('close_btn', (110, 110), (410, 310), (0.85, 0.25, 0.2, 1), 'X', 60)], active=False)
    content = node('Content', [rect((900, 900))], [more, full, purchasing_scroll((0, -690))])
    return panel_root('LifePanel', [content])


def templates():
    return [(UI + 'LifePanel', life_panel())]
