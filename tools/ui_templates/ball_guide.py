"""The in-level ball guide: a scrolling column of cards, one per special ball or piece of the level,
each with the element's name and what it does."""
from ui_templates.common import node, rect, label, image, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
TEX = 'Assets/Arts/Textures/UI/'


def text(font, color):
    return {'type': 'Text', 'fontSize': font, 'raycastTarget': False, 'color': list(color)}


def card():
    # Laid out from its top edge: the row component sizes the blocks and places the model by type.
    top = dict(anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))
    model = node('model', [rect((420, 300), (0, -665), **top), {
        'type': 'SkeletonAnimation', 'skeleton': 'element', 'size': [420, 300], 'color': [0.55, 0.75, 0.95, 1]}],
        active=False)
    return node('BallGuide', [rect((826, 743), **top), {'type': 'BallGuide'}], [
        node('bg', [rect((972, 757), **top), {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': TEX + 'Common/panel.png',
                                             'raycastTarget': False}]),
        node('main', [rect((906, 874), **top)], [
            node('name_text', [rect((800, 70), (0, -60), **top), text(50, (0.45, 0.25, 0.1, 1))]),
            node('desc_text', [rect((800, 260), (0, -130), **top), text(38, (0.35, 0.2, 0.1, 1))]),
            # The element's demo scene, behind the model, drawn smaller: its chain (215 units below
            # the root) rolls behind the model's lower half and its shot flies in from under it, all
            # on the card's background and below the texts.
            dict(node('effectRoot', [rect((10, 10), (0, -470), **top)]), scale=[0.7, 0.7, 1]),
            model])], active=False)


def ball_guide_panel():
    column = {'type': 'VerticalLayoutGroup', 'spacing': 24, 'childAlignment': 1}
    scroll = node('ScrollView', [rect((880, 1180), (0, -60)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 1}], [
        node('Viewport', [rect((880, 1180)), {'type': 'RectMask2D'}], [
            node('Content', [rect((880, 2400), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)), column])])])
    body = [image('bg', (960, 1440), sprite=TEX + 'Difficulty/panel_bg_0.png'),
            label('title_text', (800, 100), (0, 640), 60, 'Ball guide', (0.45, 0.25, 0.1, 1)),
            scroll, card(),
            node('close_btn', [rect((96, 96), (430, 680)), {'type': 'Image', 'sprite': TEX + 'Common/close.png'},
                               {'type': 'Button'}])]
    return panel_root('LevelBallGuidePanel', body)


def templates():
    return [(UI + 'LevelBallGuidePanel', ball_guide_panel())]
