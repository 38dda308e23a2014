"""The star race's keep-the-multiplier offer: the lost multiplier step, a star, a title, a video
button that wins the step back and a close button that gives it up."""
from .common import button, image, label, node, panel_root, rect

UI = 'Assets/Arts/Prefabs/UI/'
ER = 'Assets/Arts/Textures/UI/EventRanking/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
PIC = 'Assets/UI3.0/pic/'
STEPS = [('x1', None), ('x2', 'doubl_rewards_01_01'), ('x3', 'doubl_rewards_01_01'),
         ('x5', 'doubl_rewards_02_01'), ('x10', 'doubl_rewards_03_01')]


def step(i, text, pic):
    kids = [image('effect_1', (300, 300), color=(1, 0.85, 0.3, 0.45)),
            image('effect', (320, 320), color=(0.6, 0.6, 0.65, 0.5), active=False)]
    if pic:
        kids.append(image('pic', (220, 150), sprite=PIC + pic + '.png'))
    kids.append(label('Text', (220, 120), (0, -10), 80, text, (1, 0.85, 0.3, 1)))
    return node('item_%d' % i, [rect((260, 260)), {'type': 'CanvasGroup'}], kids, active=(i == 0))


def star_multiple_panel():
    select = node('select', [rect((260, 260))], [step(i, t, p) for i, (t, p) in enumerate(STEPS)])
    content = node('Content', [rect((860, 900))], [
        image('bg', (860, 900), color=(0.98, 0.93, 0.8, 1)),
        label('title', (760, 110), (0, 370), 60, 'Star Race', (0.35, 0.2, 0.1, 1)),
        image('icon_star', (160, 160), (-250, 150), sprite=ER + 'star_icon.png'),
        node('WinningRank', [rect((300, 300), (60, 130))], [node('multipleItem', [rect((260, 260))], [select])]),
        label('Des', (760, 100), (0, -110), 40, 'Keep your multiplier!', (0.35, 0.2, 0.1, 1)),
        button('retry_btn', (420, 130), (0, -300), (0.9, 0.6, 0.2, 1), children=[
            image('icon', (80, 70), (-140, 0), sprite=COMMON + 'play.png'),
            label('Text', (280, 100), (40, 0), 50, 'Keep')]),
        button('close', (110, 110), (390, 420), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('StarMultiplePanel', [content])


def templates():
    return [(UI + 'StarMultiplePanel', star_multiple_panel())]
