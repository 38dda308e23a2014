"""The language panel, the name entry and the head picker of the settings page, and the boss's
speech bubble in a level."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
SET = 'Assets/Arts/Textures/UI/Setting/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
PRO = 'Assets/Arts/Textures/UI/Profile/'
INK = (0.35, 0.2, 0.1, 1)

# The cells of the language grid, in LangUageEnum order, with each language's own name; only
# the languages whose texts are written are offered (the others stay inactive).
LANGUAGES = [(0, 'CN', '简体中文', True), (1, 'EN', 'English', True), (2, 'JP', '日本語', False),
             (3, 'KR', '한국어', False), (4, 'DE', 'Deutsch', False), (5, 'PT', 'Português', False),
             (6, 'ES', 'Español', False), (7, 'FR', 'Français', False), (8, 'IT', 'Italiano', False),
             (9, 'RU', 'Русский', False), (10, 'TC', '繁體中文', True)]


def mlabel(name, size, pos, font, key, color=INK, active=True):
    n = label(name, size, pos, font, '', color, active)
    n['components'].append({'type': 'Multilingual', 'key': key})
    return n


def close_btn(pos):
    return node('close_btn', [rect((96, 96), pos), {'type': 'Image', 'sprite': COMMON + 'close.png'}, {'type': 'Button'}])


def language_panel():
    cells = []
    shown = [l for l in LANGUAGES if l[3]]
    for i, (value, code, name, offered) in enumerate(LANGUAGES):
        k = shown.index((value, code, name, offered)) if offered else 0
        cells.append(node('Lang_' + code, [rect((600, 120), (0, 160 - 150 * k)),
                                           {'type': 'Image', 'color': [0.92, 0.85, 0.7, 1]}, {'type': 'Button'},
                                           {'type': 'LangUageItem', 'language': value}], [
            label('Text', (460, 100), (-30, 0), 44, name, INK),
            image('Select', (64, 64), (250, 0), sprite=SET + 'tick.png', active=False)], active=offered))
    content = node('Content', [rect((800, 760))], [
        image('bg', (800, 760), color=(0.98, 0.93, 0.8, 1)),
        image('icon', (100, 100), (-300, 300), sprite=SET + 'language.png'),
        mlabel('Title', (500, 90), (0, 300), 52, 'Home_Languagetitle'),
        node('Grid', [rect((700, 500), (0, -60))], cells),
        close_btn((360, 340))])
    return panel_root('LangUagePanel', [content])


def shake():
    return {'type': 'Animator', 'states': [
        {'name': 'InputContentShake', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'position', 'keys': [{'time': 0, 'value': [0, -20]}, {'time': 0.1, 'value': [-16, -20]},
                                                         {'time': 0.2, 'value': [16, -20]}, {'time': 0.3, 'value': [0, -20]}]}]}]}


def error_anim():
    return {'type': 'Animator', 'states': [
        {'name': 'TMP_ErrorAn', 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1.2, 1.2]}, {'time': 0.3, 'value': [1, 1]}]}]}]}


def enter_name_panel():
    error = label('TMP_Error', (700, 70), (0, -110), 32, '', (0.85, 0.2, 0.15, 1), active=False)
    error['components'].append(error_anim())
    content = node('Content', [rect((820, 560))], [
        image('bg', (820, 560), color=(0.98, 0.93, 0.8, 1)),
        image('icon', (100, 100), (-300, 200), sprite=SET + 'name.png'),
        mlabel('Title', (500, 90), (0, 200), 52, 'Player_NickNameTitle'),
        node('InputContent', [rect((640, 110), (0, -20)), shake()], [
            node('Ipt_Code', [rect((640, 110)), {'type': 'Image', 'color': [1, 1, 1, 1]},
                              {'type': 'InputField', 'characterLimit': 24, 'textComponent': 'Text', 'placeholder': 'Placeholder'}], [
                mlabel('Placeholder', (600, 90), (0, 0), 36, 'Player_NickNameType', (0.6, 0.55, 0.5, 1)),
                label('Text', (600, 90), (0, 0), 40, '', INK)])]),
        error,
        button('Btn_Check', (320, 110), (0, -200), children=[mlabel('Text', (300, 90), (0, 0), 44, 'Activity_OK', (1, 1, 1, 1))]),
        close_btn((370, 240))])
    return panel_root('EnterNamePanel', [content])


def change_head_panel():
    cell = node('HeadIcon', [rect((150, 150)), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}], [
        image('baseBg', (150, 150), color=(0.92, 0.85, 0.7, 1)),
        image('Icon', (130, 130))], active=False)
    content = node('Content', [rect((960, 1400))], [
        image('bg', (960, 1400), color=(0.98, 0.93, 0.8, 1)),
        mlabel('Title', (600, 90), (0, 630), 56, 'Avatar_Title'),
        image('Head', (220, 220), (-250, 420)),
        node('NamePanel', [rect((440, 110), (87, 389))], [
            label('Text', (340, 90), (-40, 0), 40, '', INK),
            node('Image', [rect((90, 90), (180, 0)), {'type': 'Image', 'sprite': SET + 'name.png'}, {'type': 'Button'}])]),
        node('Premium', [rect((110, 110), (360, 270)), {'type': 'Image', 'sprite': SET + 'premium.png'}, {'type': 'Button'}],
             [node('GetGoldenTips', [rect((10, 10), (0, 40))])], active=False),
        node('Scroll View', [rect((880, 820), (0, -160)),
                             {'type': 'GridLayoutGroup', 'cellSize': [150, 150], 'spacing': [20, 20],
                              'constraint': 1, 'constraintCount': 5}], []),
        cell,
        image('Select', (170, 170), (0, -5), sprite=SET + 'select.png', active=False),
        button('Save', (320, 110), (0, -630), children=[mlabel('Text', (300, 90), (0, 0), 44, 'Team_Btn_Save', (1, 1, 1, 1))]),
        close_btn((430, 640))])
    return panel_root('ChangeHeadPanel', [content])


def dialogue_bubble():
    body = node('rect', [rect((600, 120), pivot=(0.5, 0)), {'type': 'Image', 'sprite': 'Assets/Arts/Textures/UI/TipsBg.png',
                                                              'color': [1, 1, 1, 1], 'raycastTarget': False}], [
        node('content', [rect((-86, -50), anchor_min=(0, 0), anchor_max=(1, 1)),
                         {'type': 'Text', 'fontSize': 34, 'color': [1, 1, 1, 1], 'raycastTarget': False,
                          'alignment': 3}]),
        image('next', (30, 24), (0, 4), sprite='Assets/Arts/Textures/UI/TipsArrow.png')])
    # The arrow stands at the anchor and the body's bottom edge 43 below it: the arrow's picture
    # hangs under that edge (drawn first, tucked 4 under the body), pointing down, clear of the text.
    arrow = node('arrow', [rect((48, 32))], [image('img', (48, 32), (0, -55), sprite='Assets/Arts/Textures/UI/TipsArrow.png')])
    return node('DialogueBubbletTips', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}], [
        node('background', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}]), arrow, body])


def profile_panel():
    def stat(name, pos, key, icon):
        return node(name, [rect((300, 150), pos)], [
            image('icon', (80, 80), (-90, 20), sprite=icon),
            mlabel('Title', (200, 50), (40, 40), 30, key),
            label('Count', (200, 60), (40, -20), 44, '0', INK)])
    badges = [node('Event_%d' % i, [rect((150, 150), (-270 + 180 * i, -330)), {'type': 'Image', 'sprite': PRO + 'badge_%d.png' % (2 * i + 1)},
                                    {'type': 'Button'}]) for i in range(4)]
    name_text = label('Name', (420, 80), (-40, 0), 48, '', INK)
    name_text['components'].append({'type': 'TMPSmooth', 'enabled': False, 'smoothMaterial': 'NameSmooth'})
    content = node('Content', [rect((1000, 1500), (0, -40)), {'type': 'Profile'}], [
        image('bg', (1000, 1500), color=(0.98, 0.93, 0.8, 1)),
        mlabel('Title', (600, 90), (0, 680), 60, 'Profile_Title'),
        node('Head', [rect((240, 240), (0, 460)), {'type': 'Image', 'sprite': 'Leaderboard/HeadPortrait/0.png'}, {'type': 'Button'}]),
        node('NameRoot', [rect((560, 100), (0, 290))], [node('NamePanel', [rect((560, 100))], [
            name_text,
            node('Edit', [rect((90, 90), (230, 0)), {'type': 'Image', 'sprite': SET + 'name.png'}, {'type': 'Button'}])])]),
        node('CupAndLevel', [rect((900, 160), (0, 120))], [
            stat('Level', (-200, 0), 'Stats_General_Title', 'Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
            stat('Cup', (200, 0), 'MasterLeague_Title', SET + 'achievement.png')]),
        node('LevelOnly', [rect((300, 160), (0, 120))], [
            image('icon', (80, 80), (-90, 20), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
            mlabel('Title', (200, 50), (40, 40), 30, 'Stats_General_Title'),
            label('Count', (200, 60), (40, -20), 44, '0', INK)], active=False),
        node('Stats', [rect((900, 160), (0, -80))], [
            stat('Chapter', (-200, 0), 'Stats_General_Chapter', 'Assets/Arts/Textures/UI/Home/card_chest.png'),
            stat('Tower', (200, 0), 'Stats_General_Turret', 'Assets/Arts/Textures/UI/Home/tab_home.png')]),
        mlabel('EventsTitle', (600, 70), (0, -210), 40, 'Stats_Event_Title'),
        node('Events', [rect((900, 200))], badges),
        node('GetGoldenTips', [rect((600, 110), (0, -560)), {'type': 'Image', 'color': [0.95, 0.78, 0.3, 1]}, {'type': 'Button'}], [
            image('icon', (80, 80), (-240, 0), sprite=SET + 'premium.png'),
            mlabel('Text', (460, 90), (40, 0), 36, 'Premium_Name')], active=False),
        close_btn((450, 700))])
    return node('ProfilePanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                                 view_animator()], [
        node('Bg', [stretch(), {'type': 'Image', 'color': [0.23, 0.36, 0.55, 1]}]), content])


def templates():
    return [(UI + 'LangUagePanel', language_panel()), (UI + 'EnterNamePanel', enter_name_panel()),
            (UI + 'ChangeHeadPanel', change_head_panel()), (UI + 'DialogueBubbletTips', dialogue_bubble()),
            (UI + 'ProfilePanel', profile_panel())]
