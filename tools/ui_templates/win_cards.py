"""The boss-card draw: three cards on a dimmed table, the victory figure above, the highlight of
the drawn card and the tap-to-continue hint."""
from ui_templates.common import node, rect, stretch, label, image

UI = 'Assets/Arts/Prefabs/UI/'
ICON = 'Assets/Arts/Textures/Single/EventIcon/'


def anim(states):
    return {'type': 'Animator', 'states': states}


def flip(name, length):
    # The card narrows to its edge and opens again, showing its new face half-way.
    return {'name': name, 'length': length, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': length / 2, 'value': [0.05, 1]},
                                                   {'time': length, 'value': [1, 1]}]}]}


def card(n, x):
    return node('Card%d' % n, [rect((200, 280), (x, -60)), anim([flip('Card_Flip', 0.66), flip('Card_FlipNormal', 0.66)])], [
        node('Card_img', [rect((180, 250)), {'type': 'Image', 'sprite': ICON + 'card_0.png'}, {'type': 'Button'}])])


def event_win_cards():
    states = [{'name': 'in', 'length': 0.4, 'loop': False, 'tracks': [
        {'path': 'Cards', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.6, 0.6]}, {'time': 0.4, 'value': [1, 1]}]}]}]
    body = [
        node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}]),
        node('Spine', [rect((700, 360), (0, 420)), {
            'type': 'SkeletonAnimation', 'skeleton': 'victory', 'size': [700, 360], 'color': [1, 0.85, 0.3, 1],
            'animations': [{'name': 'animation', 'duration': 1.2}]}],
             [{'name': 'Text', 'layer': 5, 'components': [rect((680, 140)), {
                 'type': 'Text', 'fontSize': 80, 'text': 'Victory!', 'color': [0.3, 0.15, 0.05, 1], 'raycastTarget': False},
                 {'type': 'Multilingual', 'key': 'GameWin_Congrats'}]}]),
        node('Cards', [rect((900, 400), (0, -60))], [card(1, -260), card(2, 0), card(3, 260)] + [
            image('InEffect', (240, 320), (0, 0), (1, 0.95, 0.5, 0.45), active=False)]),
        node('TapContinue', [rect((800, 80), (0, -500)), {
            'type': 'Text', 'fontSize': 44, 'text': 'Tap to continue', 'color': [1, 1, 1, 1], 'raycastTarget': False},
            {'type': 'Multilingual', 'key': 'PropDesc_TutorialBottomTitle'}], active=False),
    ]
    return node('EventWinCards', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                  anim(states)], body)


def templates():
    return [(UI + 'EventWinCards', event_win_cards())]
