"""Templates the start-up loading names beside the screens: the title tab's big picture, the coin of
the coin showers and the prop description card."""
from ui_templates.common import node, rect, label, image, button

UI_TEX = 'Assets/Arts/Textures/UI/'
COIN = UI_TEX + 'Coin.png'


def title_tab():
    # A big picture is centred in its parent by the loader; this one is the title strip's panel.
    return node('title_tab_0', [rect((1080, 260)), {'type': 'Image', 'sprite': UI_TEX + 'Common/panel.png',
                                                     'color': [0.95, 0.8, 0.55, 1], 'raycastTarget': False}])


def coin():
    # One coin of a shower: the picture is the child "Img_coin" (the showers fade it), the root
    # spins it about its vertical axis by squeezing it.
    spin = {'type': 'Animator', 'states': [{'name': 'CoinsAn', 'length': 0.5, 'loop': True, 'tracks': [
        {'path': 'Img_coin', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.25, 'value': [0.3, 1]},
                                                           {'time': 0.5, 'value': [1, 1]}]}]}]}
    return node('CoinsAn', [rect((60, 60)), spin], [image('Img_coin', (60, 60), sprite=COIN)])


def skill_desc():
    # The world-space card of a prop: its icon and name, what it does, and a confirm button.
    return node('SkillDesc', [rect((700, 420))], [
        image('bg', (700, 420), color=(0.98, 0.93, 0.8, 1), sprite=UI_TEX + 'Common/panel.png'),
        image('icon', (140, 140), (-230, 100), children=[label('name', (360, 70), (260, 20), 44, '', (0.35, 0.2, 0.1, 1))]),
        label('desc', (620, 120), (0, -20), 34, '', (0.35, 0.2, 0.1, 1)),
        button('sure', (300, 110), (0, -150), text='Use', font=42, active=False),
        node('close', [rect((96, 96), (320, 180)), {'type': 'Image', 'sprite': UI_TEX + 'Common/close.png'},
                       {'type': 'Button'}])])


def templates():
    return [('Assets/Arts/Textures/BigBgPref/title_tab_0', title_tab()),
            ('Assets/Arts/Prefabs/TmpPrefab/CoinsAn', coin()),
            ('Assets/Arts/Prefabs/Utils/SkillDesc', skill_desc())]
