"""The interface root (view root, dimmer, effect root, loading panel, click mask, toasts and the
prize positions) and the small tips and prompt it shows over every screen."""
from ui_templates.common import node, rect, stretch, label, image, view_animator

UI = 'Assets/Arts/Prefabs/UI/'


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


# The five-currency tip's rows: each count with the picture of what it counts.
CURRENCY_ICONS = [('Coin', 'Assets/Arts/Textures/UI/Win/Coin.png'),
                  ('Passport', 'Assets/Arts/Textures/Single/BattlePass/pass_free.png'),
                  ('Star', 'Assets/Arts/Textures/UI/Win/Star.png'), ('Cup', 'Assets/Arts/Textures/UI/Win/Cup.png'),
                  ('Key', 'Assets/Arts/Textures/UI/Win/Key.png')]


def currency_tips():
    # The body hangs from the point it is shown at; its rows stack from the top, the hidden ones
    # closing up, each count written to the right of its picture.
    counts = [node(n, [rect((200, 50)), {'type': 'Text', 'fontSize': 34, 'alignment': 3, 'raycastTarget': False}],
                   [node('icon', [rect((44, 44), pos=(-20, 0), anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
                                  {'type': 'Image', 'sprite': icon, 'raycastTarget': False}])])
              for n, icon in CURRENCY_ICONS]
    for c in counts:
        c['components'][0].update({'sizeDelta': [140, 50]})
    body = node('Content', [rect((260, 230), pivot=(0.5, 1)),
                            {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/TipsBg.png',
                             'color': [1, 0.96, 0.86, 1], 'raycastTarget': False},
                            {'type': 'VerticalLayoutGroup', 'spacing': 0, 'childAlignment': 1, 'padding': [40, 0, 15, 15]}],
                counts)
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


def templates():
    return [(UI + name, tree) for name, tree in (
        ('UIRoot', ui_root()), ('PublicLableTips', lable_tips()), ('PromptPanel', prompt_panel()),
        ('PublicRewardsTips', rewards_tips()), ('RewardTipsItem', reward_item()),
        ('PubRewardsTips_1', currency_tips()))]
