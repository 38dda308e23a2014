#!/usr/bin/env python3
"""Writes the interface's object templates (UI root, tip bubble, prompt panel, the in-level HUD and
result views) under
data/Assets/Arts/Prefabs/UI/ and the placeholder effect templates the effect table points at
under data/Assets/Arts/Effects/Prefabs/. Run from the repository root; the output is committed."""
import importlib
import json
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_templates.common import *  # noqa: E402,F401,F403
import ui_templates  # noqa: E402

OUT = os.path.join('data', 'Assets', 'Arts', 'Prefabs', 'UI')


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
        [node('ViewRoot', [stretch()], prize_positions()), dimmer,
         node('EffectRoot', [stretch(), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 100}]), loading, mask]
        + toast_nodes())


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


# Loss path, pause and quit, rewards and lives.
def lose_banner():
    pics = [image(n, (260, 260), (0, 40), c, active=False,
                  children=[label('Text', (260, 80), (0, 0), 36, t, (1, 1, 1, 1))])
            for n, c, t in (('NoStop', (0.9, 0.5, 0.2, 1), 'No moves'), ('ToEnd', (0.85, 0.2, 0.2, 1), 'Too far'),
                            ('BadFood', (0.5, 0.3, 0.6, 1), 'Bad ball'),
                            ('CycloneNinjaDog', (0.3, 0.3, 0.3, 1), 'Ninja'))]
    content = node('Content', [rect((1080, 600))],
                   [node('BackgroundA', [rect((1080, 460)), {'type': 'Image', 'color': [0.45, 0.12, 0.15, 0.95]}]),
                    label('title_text', (1000, 120), (0, 170), 70)] + pics)
    return node('LoseBannerTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                   view_animator()],
                [node('Background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0], 'raycastTarget': False}]),
                 node('Bg', [rect((10, 10))]), content])


def continue_panel():
    item = lambda n, pos, c, t: image(n, (170, 170), pos, c, children=[label('Text', (170, 60), (0, 0), 40, t)])
    bomb = item('bomb_img', (220, 0), (0.2, 0.2, 0.25, 1), 'Bomb')
    bomb['children'].append(label('TMP_Count', (120, 50), (50, -60), 36, 'x1'))
    row = node('Content', [rect((800, 220))], [
        node('end2', [rect((800, 220))], [item('step_img', (-100, 0), (0.3, 0.6, 0.9, 1), '+10')]),
        label('and1', (60, 60), (60, 0), 50, '+'), label('and2', (60, 60), (110, 0), 50, '+', active=False)])
    row['children'][0]['children'].append(bomb)
    main = node('main', [rect((860, 500), (0, 120))], [
        node('Center', [rect((860, 260), (0, -40))], [row]),
        image('CloseGroup1', (800, 400), color=(0.95, 0.85, 0.6, 1), active=False),
        image('CloseGroup2', (800, 400), color=(0.95, 0.85, 0.6, 1), active=False),
        image('CloseGroup3', (800, 400), color=(0.95, 0.85, 0.6, 1), active=False)])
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
        node('StepUp', [rect((200, 100), (0, 200)), {'type': 'Animator', 'states': [{'name': 'in', 'length': 0.5}]}],
             [node('animation', [rect((200, 100))], [label('num', (200, 100), font=60)])], active=False)])
    content = node('Content', [rect((900, 1000))], [
        inner, node('PurchasingScroll', [rect((900, 300), (0, -650))], active=False),
        button('close_btn', (110, 110), (410, 460), (0.85, 0.25, 0.2, 1), 'X', 60, active=True)])
    res = node('ResPanel', [rect((300, 90), anchor_min=(0.5, 1), anchor_max=(0.5, 1))],
               [image('coin_img', (80, 80), (-100, 0), (1, 0.85, 0.2, 1)), label('num_text', (200, 70), (40, 0), 44)])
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
        image('PopupBackground', (900, 1300), color=(0.98, 0.93, 0.8, 1)),
        node('TitleBackground', [rect((900, 140), (0, 560))],
             [image('TitleBackbg', (900, 140), color=(0.8, 0.3, 0.3, 1), active=False)]),
        label('title_text', (800, 120), (0, 560), 70, 'Level', (0.35, 0.2, 0.1, 1)),
        node('TMP_Fail', [rect((400, 300), (0, 330))], [
            image('FailHeart', (220, 200), color=(0.85, 0.2, 0.3, 1), children=[
                label('Text', (220, 80), font=40, text='-1'),
                image('effect_FailHeart_point', (260, 240), color=(1, 0.6, 0.6, 0.3))])]),
        image('TargetItemContainer', (800, 160), (0, 120), (0.92, 0.85, 0.7, 1),
              children=[label('Text', (760, 120), font=40, color=(0.35, 0.2, 0.1, 1))]),
        node('prop_trans', [rect((800, 220), (0, -120)), {'type': 'HorizontalLayoutGroup', 'spacing': 40}], slots),
        node('MagnificationTips', [rect((160, 80), (330, 560)), {'type': 'Image', 'color': [0.9, 0.5, 0.1, 1]},
                                   {'type': 'Button'}], [label('TMP_Count', (150, 70), font=40, text='x3')],
             active=False),
        node('btn_layout', [rect((860, 200), (0, -430))], [
            button('start_btn', (400, 150), (-210, 0), text='Play again'),
            button('retry_btn', (400, 150), (210, 0), (0.9, 0.6, 0.2, 1), 'Retry', active=False,
                   children=[image('prop', (80, 80), (150, 40), (0.3, 0.5, 0.9, 1))])]),
        button('close_btn', (110, 110), (410, 600), (0.85, 0.25, 0.2, 1), 'X', 60)])
    return panel_root('GameLosePanel', [content, node('Winning', [rect((800, 160), (0, -800))], active=False),
                                        node('Turntable', [rect((800, 160), (0, -800))],
                                             [button('turntableButton', (300, 120), text='Spin')], active=False)])


def prop_rewards_panel():
    colors = [(0.8, 0.3, 0.2, 1), (0.2, 0.2, 0.25, 1), (0.3, 0.7, 0.3, 1), (0.9, 0.3, 0.2, 1),
              (0.9, 0.6, 0.2, 1), (0.6, 0.3, 0.9, 1)]
    names = ['Landmine', 'ThreeBombs', 'Boomerang', 'GainBomb', 'GainRocket', 'ColoursBall']
    slots = [image('prop_%d' % i, (220, 220), color=c, children=[label('Text', (220, 60), font=34, text=n)])
             for i, (c, n) in enumerate(zip(colors, names))]
    content = node('Content', [rect((900, 900))], [
        node('prop', [rect((240, 240)), {'type': 'Animator', 'states': [{'name': 'loop', 'length': 0.3, 'loop': True},
                                                                       {'name': 'out', 'length': 0.3}]}], slots),
        label('tips_text', (800, 100), (0, -250), 48, 'Tap to claim'),
        image('out_effect', (400, 400), color=(1, 1, 0.6, 0.3), active=False),
        image('bg_effect', (600, 600), color=(1, 0.9, 0.5, 0.2), active=False)])
    return node('PropRewardsPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.01]}, {'type': 'Button'}]),
                 content])


def switch_button(name, pos, text):
    return node(name, [rect((120, 120), pos), {'type': 'Image', 'color': [0.3, 0.6, 0.9, 1]}, {'type': 'Button'}], [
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
        image('bg_img', (120, 100), (-140, 0), (0.3, 0.6, 0.9, 1), children=[image('icon_img', (70, 70))]),
        label('Text', (260, 60), (60, 0), 34, 'Ball guide', (0.35, 0.2, 0.1, 1))])
    content = node('Content', [rect((900, 900))], [
        image('bg', (900, 900), color=(0.98, 0.93, 0.8, 1)),
        label('num_text', (800, 100), (0, 370), 60, '', (0.35, 0.2, 0.1, 1)),
        node('LeftVerLayout', [rect((400, 700), (-220, -40))], [
            switch_button('sound_btn', (0, 270), 'Sound'), switch_button('music_btn', (0, 90), 'Music'),
            switch_button('vibrate_btn', (0, -90), 'Vibrate'),
            button('exit_btn', (300, 110), (0, -290), (0.85, 0.25, 0.2, 1), 'Quit', 44)]),
        node('RightVerLayout', [rect((440, 700), (200, -40))], [
            energy, guide, button('help_btn', (420, 120), (0, -120), (0.3, 0.6, 0.9, 1), 'Help', 40)])])
    return node('GameOptionPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    anim],
                [node('Background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.6]}, {'type': 'Button'}]),
                 content])


def quit_panel():
    pic = lambda n, c, t: image(n, (300, 260), (0, 120), c, active=False,
                                children=[label('Text', (300, 80), font=36, text=t)])
    temple = lambda n: image(n, (500, 260), (0, 120), (0.6, 0.5, 0.3, 1), active=False,
                             children=[label('UpLevel', (200, 80), (-120, 0), 50), label('NextLevel', (200, 80), (120, 0), 50)])
    content = node('Content', [rect((900, 1000))], [
        image('bg', (900, 1000), color=(0.98, 0.93, 0.8, 1)),
        node('BackgroundA', [rect((900, 140), (0, 420)), {'type': 'Image', 'color': [0.45, 0.12, 0.15, 1]}],
             [label('Text', (800, 100), font=60, text='Quit level?')]),
        image('failHeartSpine', (240, 220), (0, 120), (0.85, 0.2, 0.3, 1),
              children=[label('Text', (200, 80), font=44, text='-1')]),
        pic('unlimitLoveImg', (0.95, 0.4, 0.6, 1), 'Unlimited'),
        pic('Event', (0.4, 0.6, 0.9, 1), 'Streak'), pic('EventDesert', (0.9, 0.7, 0.3, 1), 'Pyramid'),
        pic('EventBoss', (0.5, 0.2, 0.2, 1), 'Boss'), pic('EventLong', (0.4, 0.7, 0.4, 1), 'Nothing lost'),
        temple('EventTemple'), temple('EventChristmas'),
        label('tips_text', (800, 200), (0, -120), 44, '', (0.35, 0.2, 0.1, 1)),
        image('CloseGroup1', (800, 400), color=(0.95, 0.85, 0.6, 1), active=False),
        image('CloseGroup2', (800, 400), color=(0.95, 0.85, 0.6, 1), active=False),
        image('CloseGroup3', (800, 400), color=(0.95, 0.85, 0.6, 1), active=False),
        button('quit_btn', (360, 140), (-200, -380), (0.85, 0.25, 0.2, 1), 'Quit'),
        button('continue_btn', (360, 140), (200, -380), text='Continue')])
    return panel_root('GameQuitPanel', [content])


def life_panel():
    more = node('life_more', [rect((900, 900))], [
        image('bg', (900, 900), color=(0.98, 0.93, 0.8, 1)),
        label('title_text', (800, 100), (0, 360), 64, 'More lives', (0.35, 0.2, 0.1, 1)),
        image('life_img', (200, 180), (0, 160), (0.9, 0.2, 0.3, 1), children=[label('life_text', (180, 90), font=60)]),
        image('Unlimitedlife_img', (200, 180), (0, 160), (0.95, 0.4, 0.6, 1), active=False),
        label('full_text', (800, 80), (0, 20), 40, 'Refill all lives', (0.35, 0.2, 0.1, 1)),
        node('TimeContent', [rect((400, 80), (16, -60))], [label('time', (400, 80), font=44, color=(0.35, 0.2, 0.1, 1))]),
        node('buy_btn', [rect((500, 150), (0, -260)), {'type': 'Image', 'color': [0.3, 0.7, 0.3, 1]}, {'type': 'Button'}],
             [label('buy_text', (260, 80), (-90, 2.2), 44, 'Refill'), image('asset_icon', (70, 70), (60, 2.2), (1, 0.85, 0.2, 1)),
              label('price_text', (150, 80), (160, 2.2), 44, '900')]),
        button('start_btn', (400, 150), (0, -260), text='Play', active=False),
        button('close_btn', (110, 110), (410, 410), (0.85, 0.25, 0.2, 1), 'X', 60)])
    full = node('life_full', [rect((900, 700))], [
        image('bg', (900, 700), color=(0.98, 0.93, 0.8, 1)),
        label('title_text', (800, 100), (0, 260), 64, 'Lives full', (0.35, 0.2, 0.1, 1)),
        image('life_img', (200, 180), (0, 60), (0.9, 0.2, 0.3, 1)),
        label('life_text', (180, 90), (0, 60), 60),
        button('start_btn', (400, 150), (0, -200), text='Play'),
        button('close_btn', (110, 110), (410, 310), (0.85, 0.25, 0.2, 1), 'X', 60)], active=False)
    content = node('Content', [rect((900, 900))], [more, full, node('PurchasingScroll', [rect((900, 300), (0, -600))],
                                                                     active=False)])
    return panel_root('LifePanel', [content])


def reward_panel():
    groups = []
    for n in range(1, 9):
        per_row = min(n, 4)
        kids = []
        for i in range(n):
            r, c = divmod(i, per_row)
            row_len = min(per_row, n - r * per_row)
            x = (c - (row_len - 1) / 2) * 200
            kids.append(image('item_%d' % i, (170, 170), (x, -r * 220), (0.92, 0.85, 0.7, 1),
                              children=[label('num_text', (170, 50), (0, -70), 40, '', (0.35, 0.2, 0.1, 1)),
                                        label('name_text', (170, 50), (0, 10), 30, '', (0.35, 0.2, 0.1, 1))]))
        groups.append(node('props_%d' % n, [rect((900, 500))], kids, active=False))
    return node('RewardPannel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                 view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.7]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]),
                 node('Spine', [rect((800, 200), (0, 450))], [label('Text', (800, 160), font=90, text='Rewards')],
                      active=False),
                 label('Title_tx', (800, 80), (0, 330), 44, '', active=False),
                 node('rewardProps', [rect((900, 500))], groups),
                 label('tap_text', (800, 80), (0, -500), 40, 'Tap to claim')])


def box_rewards_panel():
    groups = []
    for n in range(1, 9):
        kids = [image('item_%d' % i, (150, 150), ((i % 4 - (min(n, 4) - 1) / 2) * 170, 120 - (i // 4) * 190),
                      (0.92, 0.85, 0.7, 1), children=[label('num_text', (150, 50), (0, -60), 36, '', (0.35, 0.2, 0.1, 1))])
                for i in range(n)]
        groups.append(node('props_%d' % n, [rect((800, 400), (0, 300))], kids, active=False))
    states = [{'name': n, 'length': l, 'loop': loop} for n, l, loop in (
        ('Chest_In', 0.4, False), ('Chest_In_mirro', 0.4, False), ('OpenChest_Idle1', 1, True),
        ('OpenChest_Idle_mirro', 1, True), ('OpenChest_Idle2', 1, True))]
    box = node('Chest_Box', [rect((400, 400))],
               [image(n, (360, 300), color=c) for n, c in (('boxback', (0.55, 0.35, 0.2, 1)), ('boxtop', (0.65, 0.4, 0.2, 1)),
                                                         ('boxfront', (0.7, 0.45, 0.25, 1)), ('boxclosed', (0.6, 0.4, 0.2, 1)))] + groups)
    chest = node('OpenChest', [rect((800, 800)), {'type': 'Animator', 'states': states}], [
        box, label('Text (TMP)', (700, 80), (0, -260), 44, 'Tap to open'),
        button('claim_btn', (360, 130), (-190, -380), text='Claim', active=False),
        button('video_btn', (360, 130), (190, -380), (0.9, 0.6, 0.2, 1), 'More', active=False)])
    return node('BoxRewardsPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]),
                 node('Title', [rect((800, 200), (0, 600))], [node('Spine', [rect((800, 160))],
                                                                   [label('Text', (800, 160), font=80, text='Rewards')],
                                                                   active=False)]),
                 chest])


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


def rewards_tips_bubble():
    item = node('item', [rect((100, 120))], [image('icon_img', (90, 90), (0, 15), (0.92, 0.85, 0.7, 1)),
                                           label('num_text', (100, 40), (0, -45), 30, '', (0.35, 0.2, 0.1, 1))],
                active=False)
    main = node('main', [rect((112, 150)), {'type': 'Image', 'color': [1, 0.96, 0.86, 1], 'raycastTarget': False}],
                [node('item_trans', [rect((100, 130)), {'type': 'HorizontalLayoutGroup', 'spacing': 4}], [item])])
    return node('RewardsTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]), main])


def one_reward_panel():
    return node('OneRewardPannel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                    view_animator()],
                [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.6]}, {'type': 'Button'}]),
                 node('Bg', [rect((10, 10))]),
                 node('OpenChestAnimation', [rect((10, 10)), {'type': 'OpenChestAnimation', 'time': 0.5}]),
                 node('Prop', [rect((200, 200), (0, 100))]),
                 image('effect_daoju_faguang', (320, 320), (0, 100), (1, 1, 0.6, 0.4), active=False),
                 node('Spine', [rect((800, 160), (0, 450))], [label('Text', (800, 160), font=80, text='Rewards')],
                      active=False)])


def newbooster_panel():
    content = node('Content', [rect((900, 900))], [
        image('bg', (900, 900), color=(0.98, 0.93, 0.8, 1)),
        node('Spine', [rect((800, 160), (0, 330))], [label('Text', (800, 160), font=70, text='New booster!',
                                                        color=(0.35, 0.2, 0.1, 1))]),
        node('Prop', [rect((200, 200), (0, 60))], [image('props_1', (180, 180), color=(0.3, 0.6, 0.9, 1),
                                                          children=[label('num_text', (120, 50), (50, -70), 40, 'x3')])]),
        label('text', (800, 160), (0, -180), 44, '', (0.35, 0.2, 0.1, 1))])
    return panel_root('NewboosterPannel', [node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.01]},
                                                                {'type': 'Button'}]), content])


def loss_and_reward_templates():
    with open(os.path.join(OUT, 'GameStartPanel.prefab.json')) as f:
        start_panel = json.load(f)
    return (('LoseBannerTips', lose_banner()), ('ContinuePanel', continue_panel()),
            ('GameLosePanel', lose_panel(start_panel)), ('PropRewardsPanel', prop_rewards_panel()),
            ('GameOptionPanel', option_panel()), ('GameQuitPanel', quit_panel()), ('LifePanel', life_panel()),
            ('RewardPannel', reward_panel()), ('BoxRewardsPanel', box_rewards_panel()),
            ('ExitGamePanel', exit_game_panel()), ('SecondSurePanel', second_sure_panel()),
            ('RewardsTips', rewards_tips_bubble()), ('OneRewardPannel', one_reward_panel()),
            ('NewboosterPannel', newbooster_panel()))


# The interface root's toast, label tip and the prize positions where reward icons appear.
def toast_nodes():
    toast = node('tips', [rect((700, 110), (0, 300)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 950},
                          {'type': 'Image', 'color': [0, 0, 0, 0.75], 'raycastTarget': False}], [
        node('Hor', [rect((680, 100)), {'type': 'HorizontalLayoutGroup', 'spacing': 16}], [
            image('Img_WifiIcon', (70, 70), color=(0.9, 0.3, 0.3, 1), active=False),
            label('TMP_Tips', (580, 90), font=40)])], active=False)
    lable = node('LableTips', [rect((800, 120), (0, 200)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 940},
                               {'type': 'Animator', 'states': [{'name': 'TitleTextAn 1', 'length': 1.5, 'loop': False}]}],
                 [label('Text', (780, 110), font=48)], active=False)
    return [toast, lable]


def prize_positions():
    groups = []
    for k in (1, 2, 3):
        kids = [node(str(i + 1), [rect((150, 150), ((i - (k - 1) / 2) * 220, 0))]) for i in range(k)]
        groups.append(node('Content_%d' % k, [rect((700, 200), (0, 100))], kids))
    return [node('PrizePosition', [stretch()], groups)]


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
                       ('SkillPanel', skill_panel())) + loss_and_reward_templates():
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
                                    view_animator(body='Content')], [content])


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


def write_template(path, tree):
    full = os.path.join('data', path + '.prefab.json')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(tree, f, indent=1)
        f.write('\n')


def module_templates():
    """The templates of every screen module in tools/ui_templates/ (all but the shared builders)."""
    for info in sorted(pkgutil.iter_modules(ui_templates.__path__), key=lambda m: m.name):
        if info.name == 'common':
            continue
        module = importlib.import_module('ui_templates.' + info.name)
        for path, tree in module.templates():
            write_template(path, tree)


if __name__ == '__main__':
    main()
    hud_templates()
    module_templates()
