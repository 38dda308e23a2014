"""The tutorial overlay (dark layer, description box with two buttons, the arrow and the hand,
and the camera that lifts level objects), the scene hand of level steps, and the new-element
intro card."""
from ui_templates.common import node, rect, stretch, label, image, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
GUIDE = 'Assets/Arts/Textures/UI/Guide/'
# The layer level objects are moved to while a step lifts them (GameLayer::Guide).
GUIDE_LAYER = 11


def pop(state='In', length=0.3):
    return {'type': 'Animator', 'states': [{'name': state, 'length': length, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.6, 0.6]}, {'time': length * 0.7, 'value': [1.08, 1.08]},
                                                   {'time': length, 'value': [1, 1]}]}]}]}


def hand_skeleton(size=(160, 160)):
    # The hand's state only: its picture is the image beside it.
    return {'type': 'SkeletonAnimation', 'skeleton': 'hand', 'size': list(size), 'color': [1, 1, 1, 0],
            'animations': [{'name': 'ClickIn', 'duration': 0.4}, {'name': 'ClickIdle', 'duration': 0.8}]}


def box_button(name, pos, colour, text):
    return node(name, [rect((300, 96), pos), {'type': 'Image', 'color': list(colour)}, {'type': 'Button'}],
                [label('desc', (280, 80), font=40, text=text)], active=False)


def guide_tips():
    main = node('main', [rect((900, 250), (0, 200)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 85},
                         {'type': 'Image', 'sprite': GUIDE + 'card.png', 'color': [1, 1, 1, 1], 'raycastTarget': False},
                         pop()], [
        label('desc', (840, 200), (0, 10), 42, color=(0.35, 0.2, 0.08, 1)),
        box_button('leftBtn', (-200, -80), (0.75, 0.4, 0.3, 1), 'Skip'),
        box_button('rightBtn', (200, -80), (0.3, 0.7, 0.3, 1), 'OK'),
    ], active=False)
    arrow = node('arrow', [rect((160, 160)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 86}], [
        image('Arrow', (110, 110), (0, 70), sprite=GUIDE + 'arrow.png', extra=[pop()]),
        node('Hand', [rect((150, 150), (40, -60)), hand_skeleton((150, 150))],
             [image('icon', (150, 150), sprite=GUIDE + 'hand.png')], active=False),
    ], active=False)
    camera = node('camera', [{'type': 'Camera', 'depth': 5, 'cullingMask': 1 << GUIDE_LAYER, 'overScreenOrder': 81}],
                  active=False)
    background = node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.627451]}, {'type': 'Button'}])
    return node('GuideTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}],
                [background, camera, main, arrow])


def guide_hand():
    model = {'name': 'model', 'layer': GUIDE_LAYER, 'components': [
        hand_skeleton((150, 150)),
        {'type': 'SpriteRenderer', 'sprite': GUIDE + 'hand.png', 'size': [150, 150], 'sortingOrder': 400}],
        'position': [40, -60, 0]}
    return {'name': 'GuideHand', 'layer': GUIDE_LAYER, 'components': [], 'children': [model]}


def guide_panel():
    model = lambda name, active: node(name, [rect((420, 360), (0, -128)), {
        'type': 'SkeletonAnimation', 'skeleton': 'element', 'size': [420, 360], 'color': [0.55, 0.75, 0.95, 1]}],
        active=active)
    close = node('close_btn', [rect((110, 110), (400, 390)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Common/close.png',
                                                               'color': [1, 1, 1, 1]}, {'type': 'Button'}],
                 active=False)
    body = [
        image('mainBG', (906.7, 874.4), (0, -12.7), sprite=GUIDE + 'card.png'),
        node('main', [rect((906, 874), (0, -12.82))], [
            label('title', (800, 80), (0, 360), 56, 'New!', (0.55, 0.3, 0.05, 1)),
            node('effectRoot', [rect((10, 10), (0, -128))]),
            model('model', True), model('model2', False),
            label('desc', (800, 220), (0, 200), 44, color=(0.35, 0.2, 0.08, 1)),
            close,
        ]),
    ]
    return panel_root('GuidePanel', body)


def templates():
    return [(UI + 'GuideTips', guide_tips()), (UI + 'GuidePanel', guide_panel()),
            ('Assets/Arts/Prefabs/Scene/GuideHand', guide_hand())]
