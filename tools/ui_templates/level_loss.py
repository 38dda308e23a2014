"""The loss path: the loss banner, the continue offer, the lose panel and the quit-level panel."""
import json
import os

from ui_templates.difficulty import SKIN, difficulty_skin
from ui_templates.target_lists import target_list
from ui_templates.common import node, rect, stretch, label, image, button, panel_root, view_animator
from ui_templates.shop import purchasing_scroll
from ui_templates.forfeit_blocks import close_group
from ui_templates.win_streak import five_wins, winning_bottom, winning_continue

UI = 'Assets/Arts/Prefabs/UI/'
HEART = 'Assets/Arts/Textures/Single/AssetIcon/0-0.png'
UNLIMITED_HEART = 'Assets/Arts/Textures/Single/AssetIcon/0-1.png'
CLOSE = 'Assets/Arts/Textures/UI/Common/close.png'
GIFT = 'Assets/Arts/Textures/UI/Common/Gift.png'
COIN = 'Assets/Arts/Textures/Single/AssetIcon/1-0.png'
STEPS = 'Assets/Arts/Textures/Single/AssetIcon/15-0.png'
BOMB_BALL = 'Assets/Arts/Textures/Scene/Ball/201.png'
PUSH_BACK = 'Assets/Arts/Textures/UI/Common/push_back.png'


def lose_banner():
    # One picture per reason under the title, which names the reason in words.
    pics = [image(n, (240, 240), (0, -50), sprite='Assets/Arts/Textures/UI/Lose/%s.png' % n, active=False)
            for n in ('NoStop', 'ToEnd', 'BadFood', 'CycloneNinjaDog')]
    content = node('Content', [rect((1080, 600))],
                   [node('BackgroundA', [rect((1080, 460)), {'type': 'Image', 'color': [0.45, 0.12, 0.15, 0.95]}]),
                    label('title_text', (1000, 120), (0, 170), 70)] + pics)
    return node('LoseBannerTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                   view_animator()],
                [node('Background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0], 'raycastTarget': False}]),
                 node('Bg', [rect((10, 10))]), content])


def continue_panel():
    # What a revive gives, in a centred row: the chain pushed back (always), ten more moves (on
    # levels with a move limit) and the bomb balls (when there are any). The row closes up over the
    # hidden items; "and1" joins a row of two, "and2" the two gaps of a row of three.
    def item(name, icon, text_name='', text=''):
        kids = [image('icon', (160, 160), (0, 30), sprite=icon)]
        if text_name:
            kids.append(label(text_name, (170, 60), (0, -85), 44, text, (0.35, 0.2, 0.1, 1)))
        return node(name, [rect((170, 230))], kids)
    plus = lambda name, x: label(name, (60, 60), (x, 30), 60, '+', (0.35, 0.2, 0.1, 1))
    row = node('Content', [rect((800, 260))], [
        node('end2', [rect((800, 260)), {'type': 'HorizontalLayoutGroup', 'spacing': 100, 'childAlignment': 4}], [
            item('back_img', PUSH_BACK),
            item('step_img', STEPS, 'Text', '+10'),
            item('bomb_img', BOMB_BALL, 'TMP_Count', 'x1')]),
        plus('and1', 0),
        node('and2', [rect((800, 260))], [plus('left', -135), plus('right', 135)], active=False)])
    main = node('main', [rect((860, 500), (0, 120))], [
        node('Center', [rect((860, 260), (0, -60))], [row]),
        close_group(1), close_group(2), close_group(3)])
    bottom = node('Bottom', [rect((860, 200), (0, -330))], [
        button('buy_btn', (460, 150), children=[label('continue_text', (300, 60), (-60, 20), 44, 'Continue'),
                                                 label('price_text', (200, 60), (60, -35), 44, '900')]),
        button('relFree_btn', (460, 150), text='Free', active=False),
        button('free_btn', (460, 150), color=(0.9, 0.6, 0.2, 1), active=False, children=[
            label('Text', (300, 60), (0, 20), 44, 'Watch video'), label('free_Dec', (300, 50), (0, -40), 32),
            image('effect_anniu_kuosan', (500, 190), color=(1, 1, 0.6, 0.4), active=False)])])
    inner = node('Content', [rect((900, 1000))], [
        image('bg_img', (900, 1000), color=(0.98, 0.93, 0.8, 1)),
        label('title_text', (800, 120), (0, 400), 80, 'Continue?', (0.35, 0.2, 0.1, 1)),
        main, bottom,
        # What the loss would end, between the revive's offer and its buttons.
        winning_continue('WinningContinue', (0, -180)),
        node('StepUp', [rect((200, 100), (0, 200)), {'type': 'Animator', 'states': [{'name': 'in', 'length': 0.5}]}],
             [node('animation', [rect((200, 100))], [label('num', (200, 100), font=60)])], active=False)])
    content = node('Content', [rect((900, 1000))], [
        inner, purchasing_scroll((0, -760)),
        node('close_btn', [rect((96, 96), (410, 460)), {'type': 'Image', 'sprite': CLOSE}, {'type': 'Button'}])])
    # The player's coins: the coin and its count centred together, whatever the count's width.
    res = node('ResPanel', [rect((300, 90), anchor_min=(0.5, 1), anchor_max=(0.5, 1)),
                            {'type': 'MultiAlignment', 'assetIconRTrans': 'coin_img', 'countTMP': 'num_text', 'space': 12}],
               [image('coin_img', (80, 80), (-100, 0), sprite=COIN), label('num_text', (200, 70), (40, 0), 44)])
    return panel_root('ContinuePanel', [content, res], 'ContinuePanel_In')


def lose_panel(start_panel):
    slots = []
    src = start_panel
    for part in ('Content', 'prop_content', 'prop_trans'):
        src = next(c for c in src['children'] if c['name'] == part)
    for i, slot in enumerate(src['children'][:3]):
        slot = json.loads(json.dumps(slot))
        slot['name'] = 'PropSelectItem%d' % i
        slots.append(slot)
    content = node('Content', [rect((900, 1300))], [
        image('PopupBackground', (900, 1300), sprite=SKIN + 'panel_bg_0.png'),
        node('TitleBackground', [rect((900, 140), (0, 560))],
             [image('TitleBackbg', (900, 140), sprite=SKIN + 'title_bg_0.png')]),
        label('title_text', (800, 120), (0, 560), 70, 'Level'),
        node('TMP_Fail', [rect((400, 300), (0, 330))], [
            image('FailHeart', (220, 200), sprite=HEART, children=[
                image('effect_FailHeart_point', (260, 240), color=(1, 0.6, 0.6, 0.3)),
                label('Text', (220, 80), font=48, text='-1')])]),
        # The strip leaves room at its right for the help button, which stands clear of it.
        target_list((700, 170), (0, 110), color=(0.92, 0.85, 0.7, 1)),
        node('prop_trans', [rect((800, 220), (0, -120)), {'type': 'HorizontalLayoutGroup', 'spacing': 40}], slots),
        node('Btn_Help', [rect((70, 70), (395, 110)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Common/btn_blue.png'},
                          {'type': 'Button'}], [label('Text', (70, 70), font=44, text='?')]),
        node('MagnificationTips', [rect((160, 80), (-340, 440)), {'type': 'Image', 'color': [0.9, 0.5, 0.1, 1]},
                                   {'type': 'Button'}], [label('TMP_Count', (150, 70), font=40, text='x3')],
             active=False),
        node('btn_layout', [rect((860, 200), (0, -430))], [
            button('start_btn', (400, 150), (-210, 0), text='Play again'),
            button('retry_btn', (400, 150), (210, 0), (0.9, 0.6, 0.2, 1), 'Retry', active=False,
                   children=[image('prop', (80, 80), (150, 40), sprite=GIFT)])]),
        node('close_btn', [rect((96, 96), (410, 600)), {'type': 'Image', 'sprite': CLOSE}, {'type': 'Button'}]),
        # The streak the loss ended runs back to nothing between the boosters and the buttons.
        winning_bottom('WinningBottom', (0, 48), source=1, height=96)])
    skin = difficulty_skin('Content/PopupBackground', 'Content/TitleBackground/TitleBackbg',
                           titles=['Content/title_text'])
    # The strips below the panel slide up as they come in and drop away as they go.
    strip_anim = {'type': 'Animator', 'enabled': False, 'states': [
        {'name': 'Winning_In', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, -1000]}, {'time': 0.3, 'value': [0, -800]}]}]},
        {'name': 'Winning_Out', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, -800]}, {'time': 0.3, 'value': [0, -1000]}]}]}]}
    # The win-streak strip, sliding in as the wheel strip does.
    winning = five_wins('Winning', (0, -800))
    winning['components'] = [c for c in winning['components'] if c['type'] != 'Animator'] + [strip_anim]
    winning['active'] = False
    turntable = node('Turntable', [rect((800, 160), (0, -800)), {'type': 'Image', 'color': [0.55, 0.3, 0.2, 0.9]},
                                   dict(strip_anim)],
                     [button('turntableButton', (300, 120), text='Spin')], active=False)
    return panel_root('GameLosePanel', [content, winning, turntable], extra=[skin])


def quit_panel():
    pic = lambda n, c, t: image(n, (300, 260), (0, 120), c, active=False,
                                children=[label('Text', (300, 80), font=36, text=t)])
    temple = lambda n: image(n, (500, 260), (0, 120), (0.6, 0.5, 0.3, 1), active=False,
                             children=[label('UpLevel', (200, 80), (-120, 0), 50), label('NextLevel', (200, 80), (120, 0), 50)])
    content = node('Content', [rect((900, 1000))], [
        image('bg', (900, 1000), color=(0.98, 0.93, 0.8, 1)),
        node('BackgroundA', [rect((900, 140), (0, 420)), {'type': 'Image', 'color': [0.45, 0.12, 0.15, 1]}],
             [label('Text', (800, 100), font=60, text='Quit level?')]),
        # The life this costs, and the unlimited lives that make it free: hearts, not boxes.
        image('failHeartSpine', (240, 220), (0, 120), sprite=HEART,
              children=[label('Text', (200, 80), font=44, text='-1')]),
        image('unlimitLoveImg', (260, 240), (0, 120), sprite=UNLIMITED_HEART, active=False,
              children=[label('Text', (300, 80), (0, -150), 36, 'Unlimited', (0.35, 0.2, 0.1, 1))]),
        pic('Event', (0.4, 0.6, 0.9, 1), 'Streak'), pic('EventDesert', (0.9, 0.7, 0.3, 1), 'Pyramid'),
        pic('EventBoss', (0.5, 0.2, 0.2, 1), 'Boss'), pic('EventLong', (0.4, 0.7, 0.4, 1), 'Nothing lost'),
        temple('EventTemple'), temple('EventChristmas'),
        label('tips_text', (800, 200), (0, -120), 44, '', (0.35, 0.2, 0.1, 1)),
        close_group(1), close_group(2), close_group(3),
        button('quit_btn', (360, 140), (-200, -380), (0.85, 0.25, 0.2, 1), 'Quit'),
        button('continue_btn', (360, 140), (200, -380), text='Continue')])
    return panel_root('GameQuitPanel', [content])


def templates():
    with open(os.path.join('data', UI, 'GameStartPanel.prefab.json')) as f:
        start_panel = json.load(f)
    return [(UI + 'LoseBannerTips', lose_banner()), (UI + 'ContinuePanel', continue_panel()),
            (UI + 'GameLosePanel', lose_panel(start_panel)), (UI + 'GameQuitPanel', quit_panel())]
