"""The piggy bank: its panel (filling or full), the broken-pot and lost-pot popups."""
from ui_templates.common import node, rect, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
OTHER = 'Assets/Arts/Textures/Single/Other/'
ICON = 'Assets/Arts/Textures/Single/AssetIcon/'
DARK = (0.35, 0.2, 0.1, 1)


def anim(*states):
    return {'type': 'Animator', 'states': list(states)}


def pulse(name, a=1.0, b=1.12, length=0.6, loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length / 2, 'value': [b, b]},
                                                   {'time': length, 'value': [a, a]}]}]}


def saving_pot_panel():
    pig = node('Pig', [rect((600, 420), (0, 200))], [
        node('CoinsBox', [rect((420, 360)), anim(pulse('CoinsBox_Full', 1, 1.15, 0.6))], [
            node('CoinsBoxAn', [rect((420, 360))], [image('Image', (360, 300), sprite=OTHER + 'pig_0.png')])]),
        node('Content', [rect((260, 90), (0, -200)), {'type': 'Image', 'color': [0.25, 0.15, 0.1, 0.85]},
                         anim(pulse('Img_pig_bubble_Idle', 1, 1.05, 1.2, True))], [
            image('coin', (60, 60), (-90, 0), sprite=ICON + '1-0.png'),
            label('Text', (170, 80), (30, 0), 48, '0')])])
    progress = node('Progress', [rect((620, 60), (0, -40)), {'type': 'Image', 'color': [0.3, 0.2, 0.15, 0.7]}], [
        node('Progress_Img', [rect((600, 44), (-300, 0), pivot=(0, 0.5)), {'type': 'Image', 'color': [1, 0.75, 0.2, 1]},
                              {'type': 'ProgressBar'}]),
        node('Item', [rect((120, 120), (340, 0))], [
            node('Gift2', [rect((120, 120))], [image('icon', (100, 100), sprite=ICON + '1-2.png'),
                                               label('Count', (160, 50), (0, -70), 36, '0', DARK)])])])
    no_full = node('NoFull', [rect((800, 500), (0, -200))], [
        label('Text', (760, 120), (0, 70), 38, '', DARK),
        progress,
        node('Gray_btn', [rect((380, 130), (0, -190)), {'type': 'Image', 'color': [0.6, 0.6, 0.6, 1],
                                                        'sprite': COMMON + 'btn_grey.png'}],
             [label('start_text', (360, 110), font=50)])])
    full = node('Full', [rect((800, 500), (0, -200))], [
        node('BlackBackground', [rect((500, 90), (0, 80)), {'type': 'Image', 'color': [0.1, 0.1, 0.1, 0.6]}],
             [label('TMP_Money', (480, 80), font=50)]),
        node('Btn_Buy', [rect((420, 150), (0, -120)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1],
                                                        'sprite': COMMON + 'btn_green.png'}, {'type': 'Button'}], [
            label('buy_text', (400, 70), (0, 25), 50, 'Break!'),
            node('Timer', [rect((400, 50), (0, -40))], [label('Time', (390, 46), font=32)])])], active=False)
    content = node('Content', [rect((900, 1200))], [
        image('bg', (900, 1200), color=(0.98, 0.9, 0.85, 1), sprite=COMMON + 'panel.png'),
        label('title', (700, 100), (0, 520), 60, 'Piggy Bank', DARK),
        pig, no_full, full,
        button('close_btn', (110, 110), (390, 540), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('SavingPotPanel', [content])


def broke_panel():
    coins = node('coins', [rect((400, 120), (0, -260))], [
        image('coin', (90, 90), (-110, 0), sprite=ICON + '1-0.png'), label('Text', (260, 110), (60, 0), 70, '0')])
    pig_an = node('pig_An', [rect((500, 500))], [image('pig', (420, 350), sprite=OTHER + 'pig_broken.png'), coins],
                  active=False)
    main = node('Main', [rect((600, 700))], [pig_an])
    return node('PigbrokePanel', [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                                  {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}], [
        node('Background', [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                            {'type': 'Image', 'color': [0, 0, 0, 0.7]}]),
        node('pigbrokeAn', [rect((600, 700)), anim(pulse('pigbroke', 1, 1.2, 0.5))], [main])])


def lose_panel():
    return node('PigLosePanel', [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                                 {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}], [
        node('Background', [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                            {'type': 'Image', 'color': [0, 0, 0, 0.7]}]),
        node('pig_blackAn', [rect((600, 600)), anim(pulse('pig_lose', 1, 0.9, 0.6))], [
            image('pig', (420, 350), sprite=OTHER + 'pig_lost.png'),
            label('Text', (600, 90), (0, -260), 56, 'The piggy bank is gone')])])


def templates():
    return [(UI + 'SavingPotPanel', saving_pot_panel()), (UI + 'PigbrokePanel', broke_panel()),
            (UI + 'PigLosePanel', lose_panel())]
