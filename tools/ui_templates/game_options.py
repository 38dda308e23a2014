"""The pause menu and the two confirmations: quit the game, leave an offer."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
UI_TEX = 'Assets/Arts/Textures/UI/'


def switch_button(name, pos, text, icon):
    return node(name, [rect((120, 120), pos), {'type': 'Image', 'color': [0.3, 0.6, 0.9, 1]}, {'type': 'Button'}], [
        image('icon', (90, 90), sprite=UI_TEX + 'Options/%s.png' % icon),
        label('Text', (150, 50), (0, -82), 32, text, (0.35, 0.2, 0.1, 1)),
        node('bg_img', [rect((120, 120))], [image('redBg_img', (120, 120), color=(0.8, 0.2, 0.2, 0.6), active=False),
                                           image('close_img', (100, 16), color=(0.2, 0.1, 0.1, 1), active=False)])])


def option_panel():
    anim = {'type': 'Animator', 'states': [
        {'name': 'open', 'length': 0.25, 'loop': False, 'tracks': [
            {'path': 'Content', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.7, 0.7]}, {'time': 0.25, 'value': [1, 1]}]}]},
        {'name': 'close', 'length': 0.2, 'loop': False,
         'events': [{'time': 1, 'function': 'AnimationCallFunc', 'string': 'GameOptionPanel'}],
         'tracks': [{'path': 'Content', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.2, 'value': [0.7, 0.7]}]}]}]}
    energy = node('energy_btn', [rect((420, 120), (0, 160)), {'type': 'Image', 'color': [0.92, 0.85, 0.7, 1]},
                                 {'type': 'Button'}], [
        label('Text', (240, 60), (-80, 0), 34, 'Auto energy', (0.35, 0.2, 0.1, 1)),
        node('bg_img', [rect((140, 70), (130, 0)), {'type': 'Image', 'color': [0.5, 0.5, 0.5, 1], 'raycastTarget': False}],
             [image('SelectBg', (140, 70), color=(0.3, 0.75, 0.3, 1), active=False),
              image('Point', (60, 60), (-30, -22), (1, 1, 1, 1))])])
    guide = node('guide_btn', [rect((420, 120), (0, 20)), {'type': 'Image', 'color': [0.92, 0.85, 0.7, 1]},
                               {'type': 'Button'}], [
        image('bg_img', (120, 100), (-140, 0), sprite=UI_TEX + 'RewardSlot.png',
              children=[image('icon_img', (80, 80), sprite=UI_TEX + 'Options/guide.png')]),
        label('Text', (260, 60), (60, 0), 34, 'Ball guide', (0.35, 0.2, 0.1, 1))])
    # The panel's body takes the taps that miss its buttons, so they do not reach the full-screen
    # close button behind it.
    content = node('Content', [rect((900, 900))], [
        node('bg', [rect((900, 900)), {'type': 'Image', 'color': [0.98, 0.93, 0.8, 1]}]),
        label('num_text', (800, 100), (0, 370), 60, '', (0.35, 0.2, 0.1, 1)),
        node('LeftVerLayout', [rect((400, 700), (-220, -40))], [
            switch_button('sound_btn', (0, 270), 'Sound', 'sound'), switch_button('music_btn', (0, 90), 'Music', 'music'),
            switch_button('vibrate_btn', (0, -90), 'Vibrate', 'vibrate'),
            button('exit_btn', (300, 110), (0, -290), (0.85, 0.25, 0.2, 1), 'Quit', 44)]),
        node('RightVerLayout', [rect((440, 700), (200, -40))], [
            energy, guide, button('help_btn', (420, 120), (0, -120), (0.3, 0.6, 0.9, 1), 'Help', 40)]),
        # The way back into the level: the play button under the options, and the close cross.
        button('continue_btn', (420, 110), (200, -330), text='Resume', font=44,
               children=[image('play_img', (50, 56), (-150, 0), sprite=UI_TEX + 'Common/play.png')]),
        node('close_btn', [rect((96, 96), (400, 400)), {'type': 'Image', 'sprite': UI_TEX + 'Common/close.png'},
                           {'type': 'Button'}])])
    return node('GameOptionPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    anim],
                [node('Background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.6]}, {'type': 'Button'}]),
                 content])


def exit_game_panel():
    content = node('Content', [rect((860, 560))], [
        image('bg', (860, 560), color=(0.98, 0.93, 0.8, 1)),
        label('Text', (760, 200), (0, 80), 56, 'Quit the game?', (0.35, 0.2, 0.1, 1)),
        button('Btn_Close', (340, 130), (-190, -160), text='Stay'),
        button('Btn_Quit', (340, 130), (190, -160), (0.85, 0.25, 0.2, 1), 'Quit')])
    return panel_root('ExitGamePanel', [content])


def second_sure_panel():
    content = node('Content', [rect((860, 600))], [
        image('bg', (860, 600), color=(0.98, 0.93, 0.8, 1)),
        label('Text', (760, 200), (0, 100), 52, 'Leave this offer?', (0.35, 0.2, 0.1, 1)),
        image('SavingPot', (200, 160), (0, 330), (0.95, 0.6, 0.7, 1), active=False),
        button('Btn_Continue', (340, 130), (-190, -170), text='Keep'),
        button('Btn_Close', (340, 130), (190, -170), (0.85, 0.25, 0.2, 1), 'Leave')])
    return panel_root('SecondSurePanel', [content])


def templates():
    return [(UI + 'GameOptionPanel', option_panel()), (UI + 'ExitGamePanel', exit_game_panel()),
            (UI + 'SecondSurePanel', second_sure_panel())]
