"""Small popups of the home page: the level-key chest and the new-version notice."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
INK = (0.35, 0.2, 0.1, 1)


def mlabel(name, size, pos, font, key, color=INK):
    n = label(name, size, pos, font, '', color)
    n['components'].append({'type': 'Multilingual', 'key': key})
    return n


def close_btn(pos):
    return node('close_btn', [rect((96, 96), pos), {'type': 'Image', 'sprite': COMMON + 'close.png'}, {'type': 'Button'}])


def level_key_panel():
    content = node('Content', [rect((820, 760))], [
        image('bg', (820, 760), color=(0.98, 0.93, 0.8, 1)),
        node('img_Box', [rect((220, 220), (0, 150)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/Single/Chest/boxclosed_2.png'},
                         {'type': 'Button'}]),
        image('bar_bg', (580, 74), (0, -40), color=(0.4, 0.3, 0.25, 1)),
        node('img_progress', [rect((569, 64), (-284.5, -40), pivot=(0, 0.5)),
                              {'type': 'Image', 'color': [0.95, 0.75, 0.2, 1], 'raycastTarget': False}]),
        label('KeyCout', (300, 70), (0, -40), 40, '0/0', (1, 1, 1, 1)),
        button('confirm_btn', (340, 120), (0, -230), children=[mlabel('Text', (320, 100), (0, 0), 44, 'GamePre_Start', (1, 1, 1, 1))]),
        close_btn((370, 340))])
    return panel_root('LevelKeyPanel', [content])


def new_version_panel():
    content = node('Content', [rect((820, 640))], [
        image('bg', (820, 640), color=(0.98, 0.93, 0.8, 1)),
        image('icon', (140, 140), (0, 190), sprite='Assets/Arts/Textures/UI/Setting/update.png'),
        mlabel('Title', (700, 90), (0, 70), 52, 'Home_Getnewversion'),
        mlabel('Des', (700, 160), (0, -60), 36, 'Home_VersionUpdateDesc'),
        button('Btn_Get', (340, 120), (0, -220), children=[mlabel('Text', (320, 100), (0, 0), 44, 'Home_VersionUpdateBtn', (1, 1, 1, 1))]),
        node('Btn_Close', [rect((96, 96), (370, 280)), {'type': 'Image', 'sprite': COMMON + 'close.png'}, {'type': 'Button'}])])
    return panel_root('NewVersionPanel', [content])


def templates():
    return [(UI + 'LevelKeyPanel', level_key_panel()), (UI + 'NewVersionPanel', new_version_panel())]
