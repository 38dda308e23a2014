"""The team management popups: a team's information with its member list, the confirm dialog,
the member action bubble, the edit popup, the badge grid and the create form."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root

TEAMS = 'Assets/Arts/Prefabs/UI/Teams/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
BADGE = 'Assets/Arts/Textures/TeamIcons/1.png'
INK = (0.35, 0.2, 0.1, 1)
PAPER = (0.98, 0.93, 0.8, 1)


def mlabel(name, size, pos, font, key, color=INK):
    n = label(name, size, pos, font, '', color)
    n['components'].append({'type': 'Multilingual', 'key': key})
    return n


def close_btn(pos):
    return node('close_btn', [rect((96, 96), pos), {'type': 'Image', 'sprite': COMMON + 'close.png'}, {'type': 'Button'}])


def field(name, size, pos, hint_key=None):
    hint = label('Placeholder', (size[0] - 20, size[1]), (0, 0), 32, '', (0.55, 0.5, 0.45, 1))
    if hint_key:
        hint['components'].append({'type': 'Multilingual', 'key': hint_key})
    return node(name, [rect(size, pos), {'type': 'Image', 'color': [1, 1, 1, 1]},
                       {'type': 'InputField', 'textComponent': 'Text', 'placeholder': 'Placeholder', 'characterLimit': 60}],
                [hint, label('Text', (size[0] - 20, size[1]), (0, 0), 34, '', (0.15, 0.1, 0.05, 1))])


def member_row():
    content = node('Content', [rect((900, 150))], [
        node('background', [rect((900, 140)), {'type': 'Image', 'color': [1, 0.93, 0.82, 1]}, {'type': 'Button'}]),
        image('tagImg', (70, 70), (-400, 0), (0.95, 0.75, 0.2, 1), active=False),
        label('indexTMP', (70, 60), (-400, 0), 36, '1', INK),
        image('headPortraitImg', (110, 110), (-310, 0), sprite='Leaderboard/HeadPortrait/0.png'),
        label('nameTMP', (377, 70), (-60, 20), 36, '', INK),
        mlabel('leaderTMP', (300, 40), (-100, -30), 28, 'TeamInfo_CoLeader', (0.2, 0.45, 0.1, 1)),
        image('presidentIconGObj', (50, 50), (-245, 40), (0.95, 0.75, 0.2, 1), sprite='Assets/Arts/Textures/Single/AssetIcon/13-0.png',
              active=False),
        node('help', [rect((120, 60), (190, 0))], [
            image('helpBackgroundImg', (120, 60), color=(0.6, 0.3, 0.2, 1)),
            label('helpCountTMP', (110, 60), (0, 0), 30, '0')]),
        node('feather', [rect((120, 60), (300, 0))], [
            image('featherBackgroundImg', (120, 60), color=(0.3, 0.45, 0.7, 1)),
            label('featherCountTMP', (110, 60), (0, 0), 30, '0')], active=False),
        label('levelTMP', (120, 36), (390, 28), 24, 'Lv', INK),
        label('scoreTMP', (120, 60), (390, -12), 36, '0', INK)])
    return node('Item_TeamPlayerInfo', [rect((900, 150), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))],
                [content], active=False)


def team_info_panel():
    info = node('GuildInfoContent', [rect((940, 420), (0, 440))], [
        image('bg', (940, 420), color=(0.95, 0.88, 0.72, 1)),
        image('teamIconImg', (170, 170), (-340, 80), sprite=BADGE),
        label('nameTMP', (560, 80), (110, 150), 48, '', INK),
        label('desTMP', (560, 110), (110, 50), 30, '', (0.45, 0.3, 0.2, 1)),
        mlabel('activityTitle', (200, 44), (-340, -60), 26, 'TeamInfo_Activity'),
        label('activityTypeTMP', (200, 44), (-340, -100), 30, '', (1, 1, 1, 1)),
        mlabel('capacityTitle', (200, 44), (-120, -60), 26, 'TeamInfo_Capacity'),
        label('progressTMP', (200, 44), (-120, -100), 32, '0/50', INK),
        mlabel('scoreTitle', (200, 44), (100, -60), 26, 'TeamInfo_TeamScore'),
        label('teamScoreTMP', (200, 44), (100, -100), 32, '0', INK),
        mlabel('levelTitle', (200, 44), (320, -60), 26, 'TeamInfo_RequiredLevel'),
        label('levelCountTMP', (200, 44), (320, -100), 32, '0', INK),
        mlabel('typeTitle', (300, 44), (-220, -160), 26, 'TeamInfo_TeamType'),
        label('teamTypeTMP', (300, 44), (80, -160), 30, '', INK)])
    column = {'type': 'ScrollRect', 'horizontal': False, 'vertical': True, 'content': 'Viewport/Content', 'movementType': 2}
    scroll = node('scrollRect', [rect((940, 900), (0, -260)), {'type': 'Image', 'color': [1, 1, 1, 0.05]}, column], [
        node('Viewport', [rect((940, 900)), {'type': 'RectMask2D'}], [
            node('Content', [rect((940, 900), (0, 0), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))],
                 [member_row()])])])
    content = node('Content', [rect((1000, 1700))], [
        image('bg', (1000, 1700), color=PAPER),
        mlabel('title_text', (800, 90), (0, 780), 52, 'Team_TeamInfoTitle'),
        info, scroll,
        button('leaveBtn', (320, 110), (-250, -780), (0.85, 0.35, 0.3, 1),
               children=[mlabel('Text', (300, 100), (0, 0), 40, 'Team_Btn_Leave', (1, 1, 1, 1))]),
        button('editBtn', (320, 110), (250, -780), (0.3, 0.55, 0.85, 1),
               children=[mlabel('Text', (300, 100), (0, 0), 40, 'Team_Btn_Edit', (1, 1, 1, 1))], active=False),
        button('joinBtn', (360, 110), (0, -780), (0.3, 0.7, 0.3, 1),
               children=[mlabel('Text', (340, 100), (0, 0), 40, 'Team_Btn_Join', (1, 1, 1, 1))], active=False),
        node('loadingGObj', [rect((120, 120), (0, -260)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Loading.png',
                                                            'raycastTarget': False}], active=False),
        close_btn((450, 790))])
    return panel_root('TeamInfoPanel', [content])


def confirm_panel():
    content = node('Content', [rect((860, 620))], [
        image('bg', (860, 620), color=PAPER),
        label('title_text', (760, 90), (0, 220), 50, '', INK),
        label('TMP_Des', (760, 220), (0, 40), 34, '', (0.45, 0.3, 0.2, 1)),
        button('Btn_Yes', (300, 110), (-180, -200), (0.3, 0.7, 0.3, 1),
               children=[label('start_text', (280, 100), (0, 0), 40)]),
        button('Btn_No', (300, 110), (180, -200), (0.85, 0.35, 0.3, 1),
               children=[label('start_text', (280, 100), (0, 0), 40)]),
        close_btn((390, 270))])
    return panel_root('TeamSecondConfirmPanel', [content])


def team_tips():
    anim = {'type': 'Animator', 'states': [{'name': 'PubRewardsTipsIn', 'length': 0.2, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.6, 0.6]}, {'time': 0.2, 'value': [1, 1]}]}]}]}
    return node('TeamTips', [rect((10, 10)), {'type': 'Canvas', 'overrideSorting': True, 'sortingOrder': 60}, anim], [
        node('content', [rect((775, 275), (0, -62), anchor_min=(0.5, 1), anchor_max=(0.5, 1)),
                         {'type': 'Image', 'color': [0.25, 0.2, 0.18, 0.95]}], [
            button('btn_CoLeader', (330, 120), (-178, 5), (0.3, 0.55, 0.85, 1), ' ', 34),
            button('btn_Kick', (330, 120), (178, 5), (0.85, 0.35, 0.3, 1),
                   children=[mlabel('Text', (310, 100), (0, 0), 34, 'Team_Btn_KickOut', (1, 1, 1, 1))])]),
        image('arrowImg', (40, 30), (0, -50), color=(0.25, 0.2, 0.18, 0.95))], active=False)


def level_and_type(y):
    return [mlabel('typeTitle', (300, 50), (-250, y), 32, 'Team_Create_TeamType'),
            button('Btn_TeamType', (300, 80), (150, y), (0.95, 0.85, 0.6, 1), children=[label('teamTypeTMP', (280, 70), (0, 0), 32, '', INK)]),
            mlabel('levelTitle', (300, 50), (-250, y - 110), 32, 'Team_Create_RequiredLevel'),
            button('Btn_LevelSub', (80, 80), (20, y - 110), (0.85, 0.5, 0.3, 1), '-', 50),
            label('levelCountTMP', (140, 70), (150, y - 110), 36, '0', INK),
            button('Btn_LevelAdd', (80, 80), (280, y - 110), (0.3, 0.7, 0.3, 1), '+', 50)]


def team_edit_panel():
    content = node('Content', [rect((900, 1000))], [
        image('bg', (900, 1000), color=PAPER),
        mlabel('title_text', (760, 90), (0, 430), 50, 'Team_EditTitle'),
        image('teamIconImg', (150, 150), (-300, 280), sprite=BADGE),
        label('nameTMP', (500, 80), (80, 280), 44, '', INK),
        field('desIF', (760, 160), (0, 100), 'Team_Create_DescDefault')] + level_and_type(-60) + [
        button('saveBtn', (320, 110), (0, -400), (0.3, 0.7, 0.3, 1),
               children=[mlabel('Text', (300, 100), (0, 0), 40, 'Team_Btn_Save', (1, 1, 1, 1))]),
        node('loadingGObj', [rect((110, 110), (0, -400)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/Loading.png',
                                                            'raycastTarget': False}], active=False),
        close_btn((410, 450))])
    return panel_root('TeamEditPanel', [content])


def choose_badge_panel():
    grid = {'type': 'VerticalLayoutGroup', 'spacing': 16, 'childAlignment': 1}
    scroll = node('Scroll', [rect((820, 1100), (0, -40)), {'type': 'Image', 'color': [1, 1, 1, 0.05]},
                             {'type': 'ScrollRect', 'horizontal': False, 'vertical': True, 'content': 'Viewport/Content',
                              'movementType': 2}], [
        node('Viewport', [rect((820, 1100)), {'type': 'RectMask2D'}], [
            node('Content', [rect((820, 12 * 176), (0, 0), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1)), grid])])])
    row = node('Row', [rect((800, 160)), {'type': 'HorizontalLayoutGroup', 'spacing': 40, 'childAlignment': 4}])
    cell = node('Item_ChooseBadgeIcon', [rect((160, 160)), {'type': 'Image', 'sprite': BADGE}, {'type': 'Button'}])
    content = node('Content', [rect((900, 1400))], [
        image('bg', (900, 1400), color=PAPER),
        mlabel('title_text', (760, 90), (0, 620), 50, 'Team_Create_LogoTitle'),
        scroll, node('Templates', [rect((10, 10))], [row, cell], active=False), close_btn((410, 640))])
    return panel_root('ChooseBadgeIconPanel', [content])


def create_team():
    return node('CreateTeam', [rect((960, 1100))], [
        mlabel('nameTitle', (300, 50), (-250, 470), 32, 'Team_Create_Name'),
        field('teamNameIF', (560, 90), (150, 470)),
        mlabel('logoTitle', (300, 50), (-250, 330), 32, 'Team_Create_Logo'),
        node('teamIcon', [rect((150, 150), (150, 330)), {'type': 'Image', 'sprite': BADGE}, {'type': 'Button'}]),
        mlabel('desTitle', (300, 50), (-250, 180), 32, 'Team_Create_Description'),
        field('teamDesIF', (560, 150), (150, 160), 'Team_Create_DescDefault')] + level_and_type(0) + [
        button('Btn_Create', (420, 120), (0, -300), (0.3, 0.7, 0.3, 1), children=[
            mlabel('Text', (260, 100), (-60, 0), 40, 'Team_Btn_Create', (1, 1, 1, 1)),
            image('coin', (60, 60), (110, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
            label('cost', (90, 60), (170, 0), 36, '100')])])


def templates():
    return [(TEAMS + 'TeamInfoPanel', team_info_panel()), (TEAMS + 'TeamSecondConfirmPanel', confirm_panel()),
            (TEAMS + 'TeamTips', team_tips()), (TEAMS + 'TeamEditPanel', team_edit_panel()),
            (TEAMS + 'ChooseBadgeIconPanel', choose_badge_panel()), (TEAMS + 'CreateTeam', create_team())]
