"""The booster help: a card explaining the three boosters a level can start with."""
from ui_templates.common import node, rect, stretch, label, image, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
TEX = 'Assets/Arts/Textures/UI/'
ICONS = 'Assets/Arts/Textures/Single/AssetIcon/'
BROWN = (0.35, 0.2, 0.1, 1)


def localised(name, size, pos, font, key):
    n = label(name, size, pos, font, color=BROWN)
    n['components'].append({'type': 'Multilingual', 'key': key})
    return n


def how_use_props_panel():
    # One row per booster: its icon on the left, what it does beside it.
    rows = []
    for i, (asset, key) in enumerate(((20, 'PropDesc_AimLine'), (21, 'PropDesc_Landmine'),
                                      (22, 'PropDesc_ThreeBombs'))):
        y = 200 - 230 * i
        rows.append(node('row_%d' % i, [rect((800, 200), (0, y))], [
            image('slot', (190, 190), (-290, 0), sprite=TEX + 'RewardSlot.png'),
            image('icon', (150, 150), (-290, 0), sprite=ICONS + '%d-0.png' % asset),
            localised('desc_text', (540, 180), (110, 0), 44, key)]))
    content = node('Content', [rect((960, 1000))], [
        image('bg', (960, 1000), sprite=TEX + 'Difficulty/panel_bg_0.png'),
        localised('title_text', (700, 100), (0, 410), 60, 'GamePre_Itemselect')] + rows + [
        node('close_btn', [rect((96, 96), (420, 440)), {'type': 'Image', 'sprite': TEX + 'Common/close.png'},
                           {'type': 'Button'}])])
    return panel_root('HowUsePropsPanel', [
        node('Background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.01]}, {'type': 'Button'}]), content])


def templates():
    return [(UI + 'HowUsePropsPanel', how_use_props_panel())]
