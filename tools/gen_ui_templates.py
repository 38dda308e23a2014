#!/usr/bin/env python3
"""Writes the interface's object templates (UI root, tip bubble, prompt panel, the in-level HUD and
result views) under
data/Assets/Arts/Prefabs/UI/ and the placeholder effect templates the effect table points at
under data/Assets/Arts/Effects/Prefabs/. Run from the repository root; the output is committed."""
import json
import os

OUT = os.path.join('data', 'Assets', 'Arts', 'Prefabs', 'UI')


def rect(size=(100, 100), pos=(0, 0), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {'type': 'RectTransform', 'anchorMin': list(anchor_min), 'anchorMax': list(anchor_max),
            'pivot': list(pivot), 'sizeDelta': list(size), 'anchoredPosition': list(pos)}


def stretch():
    return rect(size=(0, 0), anchor_min=(0, 0), anchor_max=(1, 1))


def node(name, components, children=(), active=True, layer=5):
    n = {'name': name, 'layer': layer, 'components': components}
    if not active:
        n['active'] = False
    if children:
        n['children'] = list(children)
    return n


def view_animator(in_name='in'):
    """The in/idle/out states every animated view carries: it grows in and fades its body in,
    and shrinks and fades out."""
    return {'type': 'Animator', 'states': [
        {'name': in_name, 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.8, 0.8]}, {'time': 0.3, 'value': [1, 1]}]},
            {'path': 'Bg', 'property': 'alpha', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.3, 'value': [1]}]}]},
        {'name': 'idle', 'length': 1, 'loop': True, 'tracks': []},
        {'name': 'out', 'length': 0.2, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.2, 'value': [0.8, 0.8]}]},
            {'path': 'Bg', 'property': 'alpha', 'keys': [{'time': 0, 'value': [1]}, {'time': 0.2, 'value': [0]}]}]}]}


def ui_root():
    dimmer = node('PanelBackGround', [
        stretch(), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 19},
        {'type': 'Image', 'color': [0, 0, 0, 0.6]}, {'type': 'Button'}, {'type': 'PanelBackGround'}])
    mask = node('Canvas_Mask', [
        stretch(), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 1000},
        {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Canvas_Mask'}],
        [node('Loading', [rect((160, 160)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Loading.png',
                                             'raycastTarget': False}], active=False)], active=False)
    loading = node('LoadingAssetPanel', [
        stretch(), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 900},
        {'type': 'Image', 'color': [0.1, 0.1, 0.15, 1]}],
        [node('Text', [rect((600, 120)), {'type': 'Text', 'text': 'Loading...', 'fontSize': 60,
                                          'raycastTarget': False}])], active=False)
    return node('UIRoot', [
        {'type': 'Canvas', 'sortingOrder': 0}, {'type': 'RectTransform', 'sizeDelta': [1080, 1920]},
        {'type': 'UIRoot'}, {'type': 'QV_Adaptation'}, {'type': 'TaskManager'}],
        [node('ViewRoot', [stretch()]), dimmer,
         node('EffectRoot', [stretch(), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 100}]), loading, mask])


def lable_tips():
    content = node('Content', [rect((240, 90), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)),
                               {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/TipsBg.png',
                                'color': [1, 0.96, 0.86, 1], 'raycastTarget': False}],
                   [node('Text', [rect((180, 50)), {'type': 'Text', 'fontSize': 34, 'raycastTarget': False}])])
    arrow = node('Arrow', [rect((40, 24)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/TipsArrow.png',
                                            'color': [1, 0.96, 0.86, 1], 'raycastTarget': False}])
    anim = {'type': 'Animator', 'states': [{'name': 'PubRewardsTipsIn', 'length': 0.2, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.6, 0.6]}, {'time': 0.2, 'value': [1, 1]}]}]}]}
    return node('PublicLableTips', [rect((10, 10)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 90},
                                    anim, {'type': 'PublicLableTips'}], [arrow, content], active=False)


def rewards_tips():
    body = node('Content', [rect((400, 200), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)),
                            {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/TipsBg.png',
                             'color': [1, 0.96, 0.86, 1], 'raycastTarget': False}])
    arrow = node('Img_Arrow', [rect((40, 24)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/TipsArrow.png',
                                                'color': [1, 0.96, 0.86, 1], 'raycastTarget': False}])
    anim = {'type': 'Animator', 'states': [{'name': 'PubRewardsTipsIn', 'length': 0.2, 'loop': False}]}
    return node('PublicRewardsTips', [rect((10, 10)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 90},
                                      anim, {'type': 'PublicRewardsTips'}],
                [node('RewardsTips', [rect((10, 10))], [arrow, body])], active=False)


def reward_item():
    return node('RewardTipsItem', [rect((160, 120)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/RewardSlot.png',
                                                      'color': [1, 1, 1, 1], 'raycastTarget': False}],
                [node('Count', [rect((150, 50), pos=(0, -40)), {'type': 'Text', 'fontSize': 36,
                                                               'raycastTarget': False}])])


def currency_tips():
    counts = [node(n, [rect((200, 50), pos=(0, 80 - 40 * i)), {'type': 'Text', 'fontSize': 34,
                                                               'raycastTarget': False}])
              for i, n in enumerate(['Coin', 'Passport', 'Star', 'Cup', 'Key'])]
    body = node('Content', [rect((260, 230)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/TipsBg.png',
                                               'color': [1, 0.96, 0.86, 1], 'raycastTarget': False}], counts)
    return node('PubRewardsTips_1', [rect((10, 10)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 90},
                                     {'type': 'PubRewardsTips_1'}], [body], active=False)


def prompt_panel():
    bg = node('Bg', [rect((860, 560)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/PanelBg.png',
                                        'color': [0.98, 0.93, 0.8, 1]}])
    content = node('Content', [rect((860, 560))], [
        node('show_text', [rect((760, 300), pos=(0, 60)), {'type': 'Text', 'fontSize': 55,
                                                            'color': [0.35, 0.2, 0.1, 1], 'raycastTarget': False}]),
        node('confirm_btn', [rect((360, 130), pos=(0, -170)),
                             {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/BtnGreen.png',
                              'color': [0.35, 0.75, 0.3, 1]}, {'type': 'CustomButton'}],
             [node('Text', [rect((300, 100)), {'type': 'Text', 'text': 'OK', 'fontSize': 50,
                                               'raycastTarget': False}])])])
    return node('PromptPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                view_animator()], [bg, content])


def label(name, size, pos=(0, 0), font=40, text='', color=(1, 1, 1, 1), active=True):
    t = {'type': 'Text', 'fontSize': font, 'raycastTarget': False, 'color': list(color)}
    if text:
        t['text'] = text
    return node(name, [rect(size, pos), t], active=active)


def image(name, size, pos=(0, 0), color=(1, 1, 1, 1), sprite=None, children=(), active=True, extra=()):
    img = {'type': 'Image', 'color': list(color), 'raycastTarget': False}
    if sprite:
        img['sprite'] = sprite
    return node(name, [rect(size, pos), img] + list(extra), children, active=active)


def check_mark(name, pos=(40, -40)):
    anim = {'type': 'Animator', 'states': [{'name': 'scale', 'length': 0.3, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1.6, 1.6]}, {'time': 0.3, 'value': [1, 1]}]}]}]}
    return image(name, (60, 60), pos, (0.3, 0.85, 0.3, 1), active=False,
                 extra=[anim])


def bump(name):
    return {'type': 'Animator', 'states': [{'name': 'scale', 'length': 0.2, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1.3, 1.3]}, {'time': 0.2, 'value': [1, 1]}]}]}]}


def multiwave_row():
    """The wave row: unlit nodes and line, with the lit ones laid over them."""
    return node('Multiwave', [rect((600, 110))], [
        image('line', (400, 107), color=(0.3, 0.3, 0.4, 1)),
        image('start', (90, 90), color=(0.4, 0.4, 0.5, 1)),
        image('middle', (70, 70), color=(0.4, 0.4, 0.5, 1), active=False),
        image('end', (90, 90), color=(0.4, 0.4, 0.5, 1)),
        image('l_line', (0, 22), color=(1, 0.8, 0.2, 1)),
        image('l_start', (70, 70), color=(1, 0.85, 0.3, 1)),
        image('l_middle', (54, 54), color=(1, 0.85, 0.3, 1), active=False),
        image('l_end', (70, 70), color=(1, 0.85, 0.3, 1), active=False)])


def target_item():
    """The target counter: one root per target kind, by kind number 0..6."""
    kinds = [
        node('clearall', [rect((400, 140))], [image('icon', (110, 110), sprite='Assets/Arts/Textures/Single/TargetIcon/0_0.png'),
                                              check_mark('bingo')], active=False),
        node('living', [rect((400, 140))], [label('clock_text', (360, 90), font=60, text='00:00'),
                                            check_mark('bingo', (160, -30))], active=False),
        node('boss', [rect((500, 140))], [image('boss_icon', (110, 110), (-200, 0)),
                                          image('bar_bg', (340, 40), (40, 0), (0.2, 0.1, 0.1, 1),
                                                children=[image('bar', (340, 40), color=(0.9, 0.2, 0.2, 1),
                                                                extra=[]),
                                                          image('line', (4, 40), color=(0, 0, 0, 1), active=False)]),
                                          check_mark('bingo', (220, -40))], active=False),
        node('collect', [rect((560, 140)), {'type': 'HorizontalLayoutGroup', 'spacing': 30, 'childAlignment': 4}],
             [node('slot_%d' % i, [rect((120, 140)), bump('slot')],
                   [image('icon', (100, 100), (0, 15)), label('num', (120, 50), (0, -50), 44),
                    check_mark('bingo')], active=False) for i in range(4)], active=False),
        node('reward', [rect((400, 140)), bump('reward')], [image('icon', (100, 100), (-80, 0)),
                                                            label('num', (200, 80), (70, 0), 56, '0'),
                                                            check_mark('bingo')], active=False),
        node('savebird', [rect((400, 140)), bump('bird')], [image('icon', (100, 100), (-80, 0)),
                                                            label('num', (200, 80), (70, 0), 56),
                                                            check_mark('bingo')], active=False),
        node('multiwave', [rect((600, 140))], [multiwave_row(), check_mark('bingo', (260, -40))], active=False)]
    return node('targetRoot', [rect((600, 160)), {'type': 'CanvasGroup'}], kinds)


def game_window():
    top = node('top', [rect((1080, 300), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))], [
        image('bg', (1080, 300), color=(0.12, 0.16, 0.32, 0.9)),
        node('target', [rect((640, 200), (-120, -150))], [target_item()]),
        node('step', [rect((240, 200), (400, -150))], [
            image('bg', (220, 180), color=(0.22, 0.3, 0.55, 1)),
            label('title_text', (200, 50), (0, 55), 34, 'Moves'),
            label('num_text', (200, 100), (0, -15), 80),
            image('unlimited_img', (120, 60), (0, -15), (1, 0.9, 0.4, 1), active=False,
                  children=[label('sign', (120, 60), font=50, text='∞', color=(0.3, 0.2, 0.1, 1))]),
            label('AddStepAn', (200, 60), (0, -90), 40, '+10', (0.5, 1, 0.5, 1), active=False)]),
        node('GameWindow_Time', [rect((900, 200), (0, -150))], [
            image('bar_bg', (781, 30), (20, 0), (0.2, 0.2, 0.25, 1)),
            image('progress', (0, 11), (-371, 0), (0.4, 0.9, 0.4, 1)),
            image('head', (80, 80), (-371, 16), (1, 0.8, 0.6, 1)),
            label('clock_text', (300, 60), (0, 60), 44),
            label('holdon', (500, 70), (0, -115), 44, 'Hold on!', (1, 0.5, 0.3, 1), active=False)],
             active=False)])
    props = [prop_button(i) for i in range(1, 5)]
    bottom = node('bottom', [rect((1080, 260), anchor_min=(0.5, 0), anchor_max=(0.5, 0), pivot=(0.5, 0))], [
        image('game_status_bar', (1080, 260), (0, 130), (0.12, 0.16, 0.32, 0.9))] + props + [
        energy_bottle(),
        node('option_btn', [rect((120, 120), (450, 120)), {'type': 'Image', 'color': [0.6, 0.6, 0.65, 1]},
                            {'type': 'Button'}], [label('Text', (120, 120), font=60, text='II')])])
    anim = {'type': 'Animator', 'states': [{'name': 'GameWindow_In', 'length': 0.5, 'loop': False, 'tracks': [
        {'path': 'top', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 300]}, {'time': 0.5, 'value': [0, 0]}]},
        {'path': 'bottom', 'property': 'position', 'keys': [{'time': 0, 'value': [0, -300]}, {'time': 0.5, 'value': [0, 0]}]}]}]}
    return node('GameWindow', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}, anim],
                [screen_effects(), top, bottom, node('chuxu', [rect((160, 160), (-400, -400)), {'type': 'Animator', 'states': [
                    {'name': 'chuxu_In', 'length': 0.3, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                        {'time': 0, 'value': [0, 0]}, {'time': 0.3, 'value': [1, 1]}]}]},
                    {'name': 'chuxu_scale', 'length': 0.2, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                        {'time': 0, 'value': [1.2, 1.2]}, {'time': 0.2, 'value': [1, 1]}]}]},
                    {'name': 'chuxu_out', 'length': 0.3, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                        {'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [0, 0]}]}]}]}],
                                   [image('Image', (140, 140), color=(0.9, 0.7, 0.3, 1), active=False)], active=False),
                 node('Turntable', [rect((200, 200), (400, -400)), {'type': 'Animator', 'states': [
                     {'name': 'Winning_Out', 'length': 0.3, 'loop': False, 'tracks': [{'path': '', 'property': 'scale', 'keys': [
                         {'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [0, 0]}]}]}]}], active=False),
                 label('游戏信息', (800, 300), (0, 300), 30, active=False)])


def remain_step_tips():
    return node('RemainStepTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                   view_animator()],
                [image('Bg', (760, 200), color=(0.8, 0.25, 0.2, 0.95)),
                 label('Text', (700, 160), font=70, text='5 moves left!')])


def collect_block(name, pos=(0, 0)):
    return node(name, [rect((140, 160), pos)], [image('icon_img', (110, 110), (0, 20)),
                                                 label('desc_text', (300, 60), (0, -60), 40),
                                                 image('pick_img', (60, 60), (40, -30), (0.3, 0.85, 0.3, 1), active=False),
                                                 image('close_img', (60, 60), (40, -30), (0.9, 0.3, 0.3, 1), active=False)],
                active=False)


def target_banner():
    content = node('Content', [rect((1080, 600))], [
        node('BackgroundA', [rect((1080, 420)), {'type': 'Image', 'color': [0.15, 0.2, 0.45, 0.95]}],
             [label('Tx_title', (1000, 120), (0, 130), 70)]),
        collect_block('clearall_trans', (0, -40)), collect_block('clock_trans', (0, -40)),
        collect_block('boss_trans', (0, -40)), collect_block('save_trans', (0, -40)),
        node('collect_trans', [rect((700, 160), (0, -40)), {'type': 'HorizontalLayoutGroup', 'spacing': 30}],
             [collect_block('item_%d' % i) for i in range(4)], active=False),
        node('rewards_trans', [rect((700, 300), (0, -60))], [
            label('rewards_text', (400, 100), (0, 40), 80, '0'),
            node('button', [rect((700, 140), (0, -120)), {'type': 'CanvasGroup'}], [
                node('btn1', [rect((300, 120), (-170, 0)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}],
                     [label('num', (280, 100), font=50)]),
                node('btn2', [rect((300, 120), (170, 0)), {'type': 'Image', 'color': [0.9, 0.6, 0.2, 1]}, {'type': 'Button'}],
                     [label('num', (280, 100), font=50)])])], active=False),
        node('GameTarget_MultiwaveAndName_ROrE', [rect((700, 200), (0, -40))],
             [label('name', (600, 60), (0, 70), 40), multiwave_row()], active=False)])
    return node('TargetBannerTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                     view_animator()],
                [node('Background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}]),
                 node('Bg', [rect((10, 10))]), content])


def success_panel():
    def item(name, pos):
        return node(name, [rect((200, 200), pos), {'type': 'CanvasGroup'},
                           {'type': 'Animator', 'states': [{'name': 'GameSuccess_rewardsItem_In', 'length': 0.3, 'loop': False},
                                                           {'name': 'GameSuccess_reward_in_00', 'length': 0.3, 'loop': False}]}],
                    [image('Icon', (140, 140), color=(1, 0.85, 0.2, 1)), label('Num', (200, 60), (0, -90), 48)] +
                    [label('NumX%d' % n, (100, 50), (60, 60), 36, 'x%d' % n, active=False) for n in (1, 3, 5, 7, 9)],
                    active=False)
    badges = lambda: node('Winning', [rect((120, 80), (70, 70))], [
        image('2_4', (120, 80), color=(0.9, 0.5, 0.2, 1), children=[label('Text', (120, 80), font=40)], active=False),
        image('5', (120, 80), color=(0.9, 0.3, 0.2, 1), active=False),
        image('10', (120, 80), color=(0.9, 0.1, 0.4, 1), active=False)])
    coin = item('Coin', (0, 0))
    coin['active'] = True
    cup = item('Cup', (200, 0))
    cup['children'].append(badges())
    star = item('Star', (400, 0))
    star['children'].append(badges())
    # The celebration's steps are events of its animation: the reward items start, the coins
    # count up, the badge shows its count.
    def steps(winning):
        return [{'time': 0.0, 'function': 'PlayGirlAni_1'}, {'time': 0.2, 'function': 'ShowRes_1'},
                {'time': 0.3, 'function': 'AddCoin'}, {'time': 0.8, 'function': winning},
                {'time': 0.82, 'function': 'SoundAudio'}]
    def lady(name, cups, text_cup, text_name, girl=False):
        kids = [image(c, (140, 90), color=(0.95, 0.75 - 0.12 * i, 0.25, 1), active=False,
                      children=[label(text_name, (140, 90), font=44, color=(0.3, 0.15, 0.05, 1))] if c == text_cup else ())
                for i, c in enumerate(cups)]
        if girl:
            kids.insert(0, node('girl', [rect((300, 360), (-250, 0)), {
                'type': 'SkeletonAnimation', 'skeleton': 'girl', 'size': [300, 360],
                'animations': [{'name': n, 'duration': d} for n, d in
                               (('in', 0.8), ('in2', 0.8), ('idle', 1.5), ('idle2', 1.5), ('out', 0.5))]}]))
        return node(name, [rect((600, 400), (0, 280))], kids)
    content = node('Content', [rect((1000, 1200)), {'type': 'Animator', 'states': [
        {'name': 'Congrat_Lady_in', 'length': 2.0, 'loop': False, 'events': steps('CupWinning')},
        {'name': 'Congrat_Lady_in_event', 'length': 2.0, 'loop': False, 'events': steps('StarWinning')}]}], [
        lady('CongratLady', ['CupWinning_1', 'CupWinning_2_3', 'CupWinning_4', 'CupWinning_5'], 'CupWinning_2_3',
             'CupWinning_2_3_Text'),
        lady('StarLady', ['CupWinning_1', 'CupWinning_3', 'CupWinning_5', 'CupWinning_10'], 'CupWinning_3',
             'CupWinning_2_4_Text', True),
        image('Bg', (1000, 1200), color=(0.98, 0.93, 0.8, 1)),
        label('Title', (900, 160), (0, 450), 90, 'Level Complete!', (0.35, 0.2, 0.1, 1)),
        node('Rewards', [rect((1000, 300), (0, 100))], []),
        coin, item('Key', (-200, 0)), cup, star, item('Frog', (-400, 0)),
        node('img_bluebg', [rect((1000, 300), (0, -400))], [
            node('BtnCountent', [rect((600, 200))], [
                node('next_btn', [rect((460, 160)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'CustomButton'}],
                     [label('Text', (400, 120), font=64, text='Continue')])])]),
        node('FiveWindsContent', [rect((1000, 300), (0, -400))], [
            node('TapToContinue', [rect((1000, 300)), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'CustomButton'}],
                 [label('Text', (900, 100), font=50, text='Tap to continue', color=(0.35, 0.2, 0.1, 1))]),
            node('FiveWins', [rect((800, 120), (0, 150))])], active=False)])
    # Coin sits in the middle of the row; the others are placed by the panel.
    return node('GameSuccessPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                     view_animator()], [node('Bg', [rect((10, 10))]), content])


# The game window's prop buttons, energy bottle and prop panel.
PROP_NAMES = {1: 'Freeze', 2: 'Bomb', 3: 'Hammer', 4: 'Drill'}
PROP_COLORS = {1: (0.35, 0.7, 0.95, 1), 2: (0.9, 0.4, 0.3, 1), 3: (0.75, 0.55, 0.3, 1), 4: (0.55, 0.6, 0.7, 1)}


def screen_effects():
    """The level's full-screen effects, one child per kind in the order the component reads them:
    near death, snow, energy, static, the subscribers' energy."""
    def layer(name, color, particles=None):
        children = []
        if particles:
            children.append(node(particles[0], [{'type': 'ParticleSystem', 'duration': 2, 'startLifetime': 2,
                                                  'startSpeed': particles[1], 'startSize': particles[2],
                                                  'emissionRate': particles[3]}]))
        return node(name, [stretch(), {'type': 'Image', 'color': list(color), 'raycastTarget': False}], children,
                    active=False)
    return node('ScreenEffect', [stretch()], [
        layer('NearDeath', (0.9, 0.1, 0.1, 0.22), ('Sparks', 200, 30, 20)),
        layer('Snow', (0.85, 0.92, 1, 0.12), ('Particle System', 120, 20, 30)),
        layer('Energy', (0.6, 0.3, 1, 0.15)),
        layer('Static', (0.5, 0.8, 1, 0.2)),
        layer('EnergySub', (1, 0.8, 0.3, 0.15))])


def prop_button(i):
    """One prop button: the usable face with its count badge, plus and infinity signs, the locked
    face, the tutorial hand, and the "scale" pulse."""
    unlock = node('unlock', [rect((150, 150))], [
        image('icon', (130, 130), color=PROP_COLORS[i],
              children=[label('name', (130, 40), (0, -40), 26, PROP_NAMES[i], (0.1, 0.1, 0.2, 1))]),
        image('count', (60, 60), (50, 50), (0.95, 0.3, 0.3, 1), children=[label('count_text', (60, 60), font=34)]),
        image('add', (60, 60), (50, 50), (0.3, 0.8, 0.35, 1), active=False,
              children=[label('sign', (60, 60), font=44, text='+')]),
        image('infinite', (70, 50), (50, 50), (1, 0.85, 0.3, 1), active=False,
              children=[label('sign', (70, 50), font=40, text='∞', color=(0.3, 0.2, 0.1, 1))])])
    lock = image('lock', (130, 130), color=(0.35, 0.35, 0.4, 1), active=False,
                 children=[label('sign', (130, 60), font=34, text='Locked')])
    hand = image('hand', (80, 80), (40, -60), (1, 0.9, 0.8, 1), active=False)
    pulse = {'type': 'Animator', 'enabled': False, 'states': [{'name': 'scale', 'length': 0.6, 'loop': True, 'tracks': [
        {'path': 'unlock', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [1.15, 1.15]},
                                                         {'time': 0.6, 'value': [1, 1]}]}]}]}
    return node('prop_%d' % i, [rect((150, 150), (-390 + 170 * (i - 1), 110)),
                                {'type': 'Image', 'color': [0.2, 0.25, 0.45, 1]}, {'type': 'CustomButton'}, pulse],
                [unlock, lock, hand])


def energy_bottle():
    """The energy bottle: liquid (its y is the fill level) with bubbles, the full glow, the ready
    badge, the launch point, the locked face and the flying sphere."""
    wave = node('waterWave', [rect((120, 420), (0, -365)), {'type': 'Image', 'color': [0.6, 0.35, 0.95, 1],
                                                             'raycastTarget': False}],
                [image('nengliang', (100, 40), (0, 200), (0.85, 0.75, 1, 0.8))])
    bar = node('bar_img', [rect((120, 150)), {'type': 'RectMask2D'}], [wave])
    bottle = node('bottle', [rect((130, 160)), {'type': 'Animator', 'states': [{'name': 'bottle_Idle', 'length': 1,
                                                                                  'loop': True}]}], [
        image('glass', (130, 160), color=(0.25, 0.2, 0.4, 0.9)), bar,
        node('LaunchPoint', [rect((10, 10), (0, 80))]),
        image('effect_nengliangqiu_man', (150, 180), color=(1, 0.9, 0.4, 0.35), active=False),
        node('spine', [rect((60, 30), (0, 85))])])
    unlock = node('unlock', [rect((150, 180))], [
        bottle, image('count', (50, 50), (55, 70), (0.95, 0.3, 0.3, 1), active=False,
                      children=[label('sign', (50, 50), font=34, text='!')])])
    lock = image('lock', (130, 160), color=(0.35, 0.35, 0.4, 1), active=False,
                 children=[label('sign', (130, 60), font=30, text='Locked')])
    anim = {'type': 'Animator', 'states': [{'name': 'PingziFull', 'length': 0.5, 'loop': False}]}
    sphere = image('EnergySphereAniamtion', (70, 70), color=(0.8, 0.5, 1, 1), active=False)
    return node('energy_bottle', [rect((150, 180), (300, 120)), {'type': 'Image', 'color': [0, 0, 0, 0]},
                                  {'type': 'Button'}, anim],
                [unlock, lock, image('Hand', (80, 80), (40, -60), (1, 0.9, 0.8, 1), active=False), sphere])


def skill_panel():
    """The prop panel: a see-through background that takes the aiming touch, the prop's card at
    the top, the use button (drill) and the close button."""
    return node('SkillPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}], [
        node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.25]}]),
        node('camera', [rect((10, 10))]),
        node('top', [rect((900, 300), (0, 650)), {'type': 'Image', 'color': [0.98, 0.93, 0.8, 1],
                                                  'raycastTarget': False}], [
            image('icon', (160, 160), (-330, 0), (0.75, 0.55, 0.3, 1)),
            label('name', (600, 70), (90, 80), 50, '', (0.35, 0.2, 0.1, 1)),
            label('desc', (600, 150), (90, -40), 34, '', (0.35, 0.2, 0.1, 1))]),
        node('useBtn', [rect((360, 130), (0, -650)), {'type': 'Image', 'color': [0.35, 0.75, 0.3, 1]},
                        {'type': 'CustomButton'}], [label('Text (TMP)', (300, 100), font=50, text='Use')],
             active=False),
        node('close_btn', [rect((120, 120), (420, 650)), {'type': 'Image', 'color': [0.8, 0.3, 0.3, 1]},
                           {'type': 'CustomButton'}], [label('Text', (120, 120), font=60, text='X')])])


# The floating texts of a level: each pops up and fades in its "show" state (the
# English builds play "show_en" for the two kinds whose template carries its words).
def pop_anim(names=('show',)):
    def state(name):
        return {'name': name, 'length': 0.9, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.4, 0.4]}, {'time': 0.15, 'value': [1.2, 1.2]},
                                                       {'time': 0.3, 'value': [1, 1]}]},
            {'path': '', 'property': 'alpha', 'keys': [{'time': 0.6, 'value': [1]}, {'time': 0.9, 'value': [0]}]}]}
    return {'type': 'Animator', 'states': [state(n) for n in names]}


def pop_text(name, parts, names=('show',)):
    return node(name, [rect((10, 10)), {'type': 'CanvasGroup'}, pop_anim(names)], parts)


def pop_texts():
    gold = (1, 0.85, 0.25, 1)
    combo1 = [node('text', [rect((300, 100))], [label('score', (300, 90), font=64, color=gold)])]
    combo2 = [node('text', [rect((400, 180))], [label('num', (300, 100), (0, 45), 72, color=(1, 0.5, 0.3, 1)),
                                                 label('score', (300, 80), (0, -45), 56, color=gold)])]
    push = [label('word', (460, 110), font=70, text='Great push!', color=(0.5, 1, 0.6, 1))]
    space = [label('word', (460, 90), (0, 50), 58, 'Gap clear!', (0.5, 0.85, 1, 1)), label('score', (300, 80), (0, -30), 54, color=gold)]
    sprite = [node('all', [rect((240, 100))], [image('icon', (80, 80), (-50, 0)), label('text', (140, 80), (50, 0), 54, color=gold)])]
    step = [node('ball', [rect((90, 90))], [image('shadow', (80, 30), (0, -40), (0, 0, 0, 0.3), active=False), image('icon', (80, 80), active=False)]),
            label('Text', (240, 80), font=56, color=gold)]
    return [('poptext_combo1', pop_text('poptext_combo1', combo1)), ('poptext_combo1_en', pop_text('poptext_combo1_en', combo1)),
            ('poptext_combo2', pop_text('poptext_combo2', combo2)), ('poptext_combo2_en', pop_text('poptext_combo2_en', combo2)),
            ('poptext_push', pop_text('poptext_push', push, ('show', 'show_en'))),
            ('poptext_space', pop_text('poptext_space', space, ('show', 'show_en'))),
            ('poptext_sprite', pop_text('poptext_sprite', sprite)), ('poptext_step', pop_text('poptext_step', step)),
            # the coin flight into a coin counter: one coin, and the "+N" where the coins were won
            ('fly_coin', image('fly_coin', (60, 60), color=(1, 0.8, 0.2, 1))),
            ('fly_coin_text', node('fly_coin_text', [rect((10, 10)), {'type': 'CanvasGroup'}, pop_anim()],
                                   [label('CointText', (300, 80), font=56, color=(1, 0.85, 0.25, 1))]))]


def effect(name, layer, size):
    """A short burst of particles with an animator "show" state, as the effect player expects."""
    return node(name, [{'type': 'Animator', 'states': [{'name': 'show', 'length': 0.5, 'loop': False}]}],
                [node('Particles', [{'type': 'ParticleSystem', 'duration': 0.5, 'startLifetime': 0.5,
                                     'startSpeed': 300, 'startSize': size, 'emissionRate': 40}], layer=layer)],
                layer=layer)


def main():
    effects = os.path.join('data', 'Assets', 'Arts', 'Effects', 'Prefabs')
    os.makedirs(effects, exist_ok=True)
    for name, tree in (('effect_burst', effect('effect_burst', 0, 30)),
                       ('effect_ui_burst', effect('effect_ui_burst', 5, 40))):
        with open(os.path.join(effects, name + '.prefab.json'), 'w') as f:
            json.dump(tree, f, indent=1)
            f.write('\n')
    # the floating texts
    pops = os.path.join('data', 'Assets', 'Arts', 'Prefabs', 'Effects')
    os.makedirs(pops, exist_ok=True)
    for name, tree in pop_texts():
        with open(os.path.join(pops, name + '.prefab.json'), 'w') as f:
            json.dump(tree, f, indent=1)
            f.write('\n')
    os.makedirs(OUT, exist_ok=True)
    for name, tree in (('UIRoot', ui_root()), ('PublicLableTips', lable_tips()), ('PromptPanel', prompt_panel()),
                       ('PublicRewardsTips', rewards_tips()), ('RewardTipsItem', reward_item()),
                       ('PubRewardsTips_1', currency_tips()), ('GameWindow', game_window()),
                       ('RemainStepTips', remain_step_tips()), ('TargetBannerTips', target_banner()),
                       ('GameSuccessPanel', success_panel()),
                       # the prop panel
                       ('SkillPanel', skill_panel())):
        with open(os.path.join(OUT, name + '.prefab.json'), 'w') as f:
            json.dump(tree, f, indent=1)
            f.write('\n')



# Templates of the in-level HUD's flights and goal intro.
def fly_effect():
    """The picture that flies a collected ball into the target counter: the ball's image over a
    drop shadow; the flight dresses the image and moves, grows and shrinks the root."""
    shadow = image('shadow', (70, 30), (0, -30), color=(0, 0, 0, 0.35), extra=[{'type': 'MyShadow'}])
    return node('effect_ui_fly', [rect((82, 82))], [shadow, image('Ball', (82, 82))])


def target_panel():
    """The goal intro: the level's targets (a copy of the counter) large in the middle, or an
    event's emblem; the panel flies them up to the game window's row."""
    title = label('Tx_title', (800, 80), (0, 150), 50, 'Level target', (1, 0.95, 0.7, 1))
    shots = node('Tx_title', [rect((600, 80)), {'type': 'Text', 'fontSize': 40, 'raycastTarget': False}], [
        image('title_0_img (1)', (400, 80), color=(0, 0, 0, 0), children=[label('Shots', (400, 80), font=40)])])
    background = node('BackgroundA', [rect((1080, 440)), {'type': 'Image', 'color': [0.1, 0.12, 0.3, 0.92],
                                                          'raycastTarget': False}],
                      [title, image('Img_bg1', (700, 120), (0, -150), (0.3, 0.2, 0.5, 1), children=[shots],
                                    active=False)])
    emblems = [node(n, [rect((300, 300)), {'type': 'CanvasGroup'}],
                    [image('Img_Icon', (220, 220), color=c)], active=False)
               for n, c in (('Miner', (0.8, 0.6, 0.2, 1)), ('Clown', (0.9, 0.3, 0.5, 1)),
                            ('Mole', (0.5, 0.35, 0.2, 1)), ('Christmas', (0.2, 0.7, 0.3, 1)))]
    content = node('Content', [rect((1080, 440), (0, 200))], [background, target_item()] + emblems)
    return node('GameTargetPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    view_animator()], [content])


def streak_chest(n):
    """The win-streak chest of n wins: it drops in and opens, and holds one prop per win, each
    named by its ball kind (bomb 118, rocket pair 119, boomerang trio 117 in turn)."""
    kinds = [118, 119, 117]
    scale = {'type': 'Animator', 'states': [{'name': 'winningstreaklChestProp_Scale', 'length': 0.33, 'loop': False,
                                             'tracks': [{'path': '', 'property': 'scale', 'keys': [
                                                 {'time': 0, 'value': [1, 1]}, {'time': 0.15, 'value': [1.3, 1.3]},
                                                 {'time': 0.33, 'value': [1, 1]}]}]}]}
    props = []
    for i in range(n):
        x = (i - (n - 1) / 2) * 110
        ball = node('Ball', [rect((90, 90))], [
            node('Ball', [rect((90, 90)), {'type': 'Image', 'color': [1, 0.55 + 0.1 * (i % 3), 0.2, 1],
                                           'raycastTarget': False}, scale]),
            image('tuowei', (30, 90), (0, -60), (1, 0.9, 0.5, 0.5), active=False)])
        prop = node('Prop', [rect((90, 90))], [image('shadow', (70, 26), (0, -50), (0, 0, 0, 0.35),
                                                     extra=[{'type': 'MyShadow'}]), ball])
        props.append(node(str(kinds[i % 3]), [rect((90, 90), (x, 40))], [prop]))
    anim = {'type': 'Animator', 'states': [
        {'name': 'winningstreakChest_In', 'length': 0.5, 'loop': False, 'tracks': [
            {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, 900]}, {'time': 0.5, 'value': [0, 0]}]}]},
        {'name': 'winningstreakChest_Out', 'length': 0.417, 'loop': False, 'tracks': [
            {'path': '', 'property': 'alpha', 'keys': [{'time': 0, 'value': 1}, {'time': 0.417, 'value': 0}]}]}]}
    chest = node('Chest_An', [rect((400, 300))], [
        image('box', (360, 220), (0, -40), (0.6, 0.35, 0.15, 1)),
        label('count', (360, 80), (0, -40), 56, '%d' % n, (1, 0.9, 0.5, 1)),
        node('porps', [rect((400, 200), (0, 60))], props)])
    return node('WinningStreakChest_%d' % n, [rect((400, 300), (0, -500)), {'type': 'CanvasGroup'}, anim], [chest])


def hud_templates():
    effects = os.path.join('data', 'Assets', 'Arts', 'Effects', 'Prefabs')
    for name, tree in (('effect_ui_fly', fly_effect()),):
        with open(os.path.join(effects, name + '.prefab.json'), 'w') as f:
            json.dump(tree, f, indent=1)
            f.write('\n')
    chests = [('WinningStreakChest_%d' % n, streak_chest(n)) for n in range(1, 6)]
    for name, tree in [('GameTargetPanel', target_panel())] + chests:
        with open(os.path.join(OUT, name + '.prefab.json'), 'w') as f:
            json.dump(tree, f, indent=1)
            f.write('\n')


if __name__ == '__main__':
    main()
    hud_templates()
