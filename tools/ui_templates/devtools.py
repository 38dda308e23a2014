"""The developer tools of the debug build: the debug object with its "GM" button, fixed cheats
and command panel, and the movement tuning panel."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
DARK = (0.08, 0.09, 0.14, 0.92)
ROW = (0.18, 0.2, 0.3, 1)


def field(name, size, pos, text=''):
    return node(name, [rect(size, pos), {'type': 'Image', 'color': [0.95, 0.95, 0.97, 1]},
                       {'type': 'InputField', 'textComponent': 'Text', 'placeholder': 'Placeholder'}], [
        label('Placeholder', (size[0] - 16, size[1]), (0, 0), 32, text, (0.5, 0.5, 0.55, 1)),
        label('Text', (size[0] - 16, size[1]), (0, 0), 34, '', (0.1, 0.1, 0.15, 1))])


def dropdown(name, size, pos, options):
    return node(name, [rect(size, pos), {'type': 'Image', 'color': [0.35, 0.45, 0.7, 1]},
                       {'type': 'Dropdown', 'options': options}], [label('Label', (size[0] - 16, size[1]), (0, 0), 30)])


ACTIONS = [('ClearData', '清空数据'), ('JumpCurLevel', '过当前关'), ('UnLockAllLevel', '解锁全部'),
           ('AddActvityProgress', '活动进度+50'), ('LevelSuccess', '关卡胜利'), ('LevelFail', '关卡失败'),
           ('Get3Star', '星星+50'), ('CompleteDailyMission', '完成每日任务'), ('GetShanDian', '闪电+1000'),
           ('GetCoin', '金币+1000'), ('GetWinning', '连胜+1'), ('GetRanking', '排名关+5'),
           ('AddTreasureExp', '通行证经验+50'), ('PassportEnd', '通行证结束'), ('UpdateMainUI', '刷新主界面'),
           ('ClearCloudAndLocal', '删除云存档')]


def actions():
    kids = []
    for i, (name, text) in enumerate(ACTIONS):
        col, row = i % 4, i // 4
        kids.append(button(name, (240, 84), (-390 + col * 260, 330 - row * 100), (0.3, 0.5, 0.8, 1), text, 30))
    number_row = lambda name, pos, choice: node(name, [rect((1000, 90), pos)], ([choice] if choice else []) + [
        field('InputField', (260, 80), (60, 0), 'level'),
        button('Button', (300, 84), (350, 0), (0.85, 0.55, 0.2, 1), name, 28)])
    kids.append(number_row('JumpToLevel', (0, -80), None))
    kids.append(number_row('EventJumpToLevel', (0, -180),
                           dropdown('Dropdown', (300, 80), (-260, 0), ['event 0', 'event 1', 'event 2', 'event 3',
                                                                        'event 4', 'event 6', 'event 7'])))
    kids.append(dropdown('Diffict', (460, 80), (-250, -280), ['难度: 配置', '难度 0', '难度 1', '难度 2']))
    kids.append(dropdown('IsLocalTime', (460, 80), (250, -280), ['本地时间', '网络时间']))
    return node('Actions', [rect((1060, 800), (0, 520))], kids)


def row_templates():
    item_in = node('GM_Item_输入', [rect((1000, 100)), {'type': 'Image', 'color': list(ROW)}], [
        label('name', (480, 90), (-250, 0), 36),
        field('InputField', (440, 84), (260, 0))])
    item_btn = node('GM_Item_按钮', [rect((1000, 100)), {'type': 'Image', 'color': list(ROW)}], [
        button('Button', (700, 88), (-140, 0), (0.3, 0.6, 0.4, 1), ' ', 36),
        field('InputField', (200, 84), (390, 0), 'key')])
    choice = node('Item', [rect((200, 80)), {'type': 'Image', 'color': [1, 1, 1, 1]}, {'type': 'Button'}],
                  [label('Text', (190, 70), (0, 0), 30, '', (0.1, 0.1, 0.2, 1))])
    item_radio = node('GM_Item_单选', [rect((1000, 190)), {'type': 'Image', 'color': list(ROW)}], [
        label('name', (960, 70), (0, 55), 36),
        node('Items', [rect((960, 90), (0, -40)), {'type': 'HorizontalLayoutGroup', 'spacing': 10, 'childAlignment': 3}],
             [choice])])
    return node('Templates', [rect((10, 10))], [item_in, item_btn, item_radio], active=False)


def gm_panel():
    column = {'type': 'VerticalLayoutGroup', 'spacing': 10, 'childAlignment': 1}
    scroll = node('scrollRect', [rect((1040, 900), (0, -420)), {'type': 'Image', 'color': [1, 1, 1, 0.03]},
                                 {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                  'content': 'Viewport/Content', 'movementType': 2}], [
        node('Viewport', [rect((1040, 900)), {'type': 'RectMask2D'}], [
            node('Content', [rect((1000, 0), (0, 0), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)),
                             column])])])
    anim = {'type': 'Animator', 'states': [{'name': 'in', 'length': 0.2, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.9, 0.9]}, {'time': 0.2, 'value': [1, 1]}]}]}]}
    return node('GMPanel', [stretch(), anim], [
        image('Bg', (1080, 1920), color=DARK, extra=[]),
        label('title', (800, 80), (0, 900), 48, '调试面板'),
        actions(), scroll, row_templates(),
        button('close_btn', (110, 110), (470, 900), (0.85, 0.3, 0.3, 1), 'X', 56)], active=False)


def gm_manager():
    return node('GMManager', [stretch(), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 3000}], [
        gm_panel(),
        button('Btn_OpenGM', (120, 80), (-470, 700), (0.85, 0.3, 0.3, 0.85), 'GM', 40),
        label('FPS', (200, 50), (-440, 640), 28, '', (1, 1, 0.5, 1))])


def feel_panel():
    rows = []
    for i in range(20):
        y = 820 - i * 86
        rows.append(node('row%d' % i, [rect((1000, 80), (0, y))], [
            label('name', (400, 76), (-290, 0), 32),
            node('slider', [rect((340, 40), (90, 0)), {'type': 'Image', 'color': [0.3, 0.3, 0.35, 1]},
                            {'type': 'Slider', 'minValue': 0, 'maxValue': 100, 'wholeNumbers': True}], [
                node('Fill', [rect((0, 40), (-170, 0), pivot=(0, 0.5)),
                              {'type': 'Image', 'color': [0.4, 0.75, 0.95, 1], 'raycastTarget': False}])]),
            field('valueInput', (180, 72), (380, 0))]))
    body = [button('background', (1080, 1920), (0, 0), DARK),
            node('main', [rect((1040, 1800))], rows)]
    return panel_root('FeelPanel', body)


def templates():
    return [(UI + 'GMManager', gm_manager()), (UI + 'FeelPanel', feel_panel())]
