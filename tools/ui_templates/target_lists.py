"""The target lists of the level start and lose panels: the entry of one target (icon over a short
text) and the titled wave row a multiwave level shows instead."""
from ui_templates.common import node, rect, label, image
from ui_templates.level_hud import multiwave_row

SCENE = 'Assets/Arts/Prefabs/Scene/'


def target_entry():
    """One entry of the list; the list copies it for every further target."""
    return node('item', [rect((250, 170))], [
        image('icon_img', (84, 84), (0, 45), sprite='Assets/Arts/Textures/Single/TargetIcon/0_0.png'),
        label('desc_text', (250, 56), (0, -35), 30, '', (0.35, 0.2, 0.1, 1))])


def target_list(size, pos, sprite=None, color=(1, 1, 1, 0.9)):
    """The list node: a centred row of entries over the panel's strip."""
    img = {'type': 'Image', 'color': list(color), 'raycastTarget': False}
    if sprite:
        img['sprite'] = sprite
    row = {'type': 'HorizontalLayoutGroup', 'spacing': -50, 'childAlignment': 4}
    return node('TargetItemContainer', [rect(size, pos), img, row], [target_entry()])


def multiwave_and_name():
    return node('GameTarget_MultiwaveAndName', [rect((700, 190))],
                [label('name', (600, 56), (0, 62), 36, '', (0.35, 0.2, 0.1, 1)), multiwave_row()])


def templates():
    return [(SCENE + 'GameTarget_MultiwaveAndName', multiwave_and_name())]
