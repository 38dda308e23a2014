"""The settings window (its content is the MainSettingPanel component), with the language panel,
the name entry, the head picker and the profile window reached from it."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root

UI = 'Assets/Arts/Prefabs/UI/'
SET = 'Assets/Arts/Textures/UI/Setting/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
INK = (0.35, 0.2, 0.1, 1)


def mlabel(name, size, pos, font, key, color=INK, active=True):
    """A label whose text follows the interface language (the Multilingual component)."""
    n = label(name, size, pos, font, '', color, active)
    n['components'].append({'type': 'Multilingual', 'key': key})
    return n


def row_button(name, pos, icon, key, size=(440, 120), children=()):
    return node(name, [rect(size, pos), {'type': 'Image', 'color': [0.92, 0.85, 0.7, 1]}, {'type': 'Button'}], [
        image('icon', (96, 96), (-size[0] / 2 + 62, 0), sprite=SET + icon + '.png'),
        mlabel('Text', (size[0] - 120, size[1] - 20), (50, 0), 32 if size[0] < 400 else 36, key)] + list(children))


def switch_button(name, pos, icon, key):
    return node(name, [rect((280, 230), pos), {'type': 'Image', 'color': [0.92, 0.85, 0.7, 1]}, {'type': 'Button'}], [
        image('icon', (110, 110), (0, 45), sprite=SET + icon + '.png'),
        mlabel('Text', (260, 44), (0, -38), 32, key),
        image('open', (100, 46), (0, -85), sprite=SET + 'switch_on.png'),
        image('close', (100, 46), (0, -85), sprite=SET + 'switch_off.png', active=False)])


def setting_panel():
    red_point = image('redPoint', (56, 56), (190, 40), sprite='Assets/Arts/Textures/UI/Home/count_dot.png', active=False,
                      children=[label('count', (56, 56), (0, 0), 30, '0')])
    coin = image('coin', (56, 56), (190, 40), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png', active=False)
    content = node('Content', [rect((1000, 1640), (0, -40)), {'type': 'MainSettingPanel'}], [
        image('bg', (1000, 1640), color=(0.98, 0.93, 0.8, 1)),
        mlabel('Title', (800, 100), (0, 750), 64, 'Home_Settingtitle'),
        node('Switches', [rect((960, 240), (0, 560))], [
            switch_button('sound_btn', (-310, 0), 'sound', 'Setting_Sound'),
            switch_button('music_btn', (0, 0), 'music', 'Setting_Music'),
            switch_button('vibrate_btn', (310, 0), 'vibrate', 'Setting_Vibrate')]),
        node('Profile', [rect((960, 140), (0, 340))], [
            row_button('head_btn', (-320, 0), 'head', 'EditProfile_Avatar', size=(300, 120)),
            row_button('name_btn', (0, 0), 'name', 'Player_NickNameTitle', size=(300, 120)),
            row_button('passport_btn', (320, 0), 'premium', 'Premium_Name', size=(300, 120))]),
        node('Buttons', [rect((960, 700), (0, -60))], [
            row_button('language_btn', (-235, 270), 'language', 'Home_Languagebottom'),
            row_button('contact_btn', (235, 270), 'contact', 'Home_Contactbottom', children=[red_point]),
            row_button('privacy_btn', (-235, 130), 'privacy', 'Home_Policybuttom'),
            row_button('follow_btn', (235, 130), 'follow', 'Home_Followbottom', children=[coin]),
            row_button('restore_btn', (-235, -10), 'restore', 'Home_Restore'),
            row_button('achievement_btn', (235, -10), 'achievement', 'Setting_Achievements'),
            row_button('signin_btn', (0, -150), 'signin', 'Home_Signin')]),
        node('newVersion_btn', [rect((440, 120), (0, -560)), {'type': 'Image', 'color': [0.55, 0.85, 0.5, 1]},
                                {'type': 'Button'}], [
            image('icon', (96, 96), (-158, 0), sprite=SET + 'update.png'),
            mlabel('Text', (300, 100), (50, 0), 36, 'Home_VersionUpdateBtn')], active=False),
        node('AntiaddictionTimeLeft', [rect((300, 70), (-330, -700)), {'type': 'Image', 'color': [0, 0, 0, 0]},
                                       {'type': 'Button'}, {'type': 'AntiaddictionTimeLeft'}],
             [label('Text', (300, 70), (0, 0), 30, '', (0.45, 0.35, 0.25, 1))]),
        node('version_btn', [rect((600, 70), (0, -700)), {'type': 'Image', 'color': [0, 0, 0, 0]}, {'type': 'Button'}],
             [label('Text', (600, 70), (0, 0), 30, '', (0.45, 0.35, 0.25, 1))])])
    close = node('close_btn', [rect((110, 110), (450, 820)), {'type': 'Image', 'sprite': COMMON + 'close.png'},
                               {'type': 'Button'}])
    return node('SettingPanel', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'}], [
        node('Bg', [stretch(), {'type': 'Image', 'color': [0.23, 0.36, 0.55, 1]}]), content, close])


def templates():
    return [(UI + 'SettingPanel', setting_panel())]
