#!/usr/bin/env python3
"""Writes the interface's object templates (UI root, tip bubble, prompt panel) under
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
    os.makedirs(OUT, exist_ok=True)
    for name, tree in (('UIRoot', ui_root()), ('PublicLableTips', lable_tips()), ('PromptPanel', prompt_panel()),
                       ('PublicRewardsTips', rewards_tips()), ('RewardTipsItem', reward_item()),
                       ('PubRewardsTips_1', currency_tips())):
        with open(os.path.join(OUT, name + '.prefab.json'), 'w') as f:
            json.dump(tree, f, indent=1)
            f.write('\n')


if __name__ == '__main__':
    main()
