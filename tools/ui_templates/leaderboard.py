"""The leaderboard page of the home screen (tabs, world/country switch, the recycled list with its
row templates, the hall of fame, the loading sign and the jump buttons)."""
from .common import button, image, label, node, panel_root, rect, stretch

UI = 'Assets/Arts/Prefabs/UI/'
LB = 'Assets/Arts/Textures/UI/Leaderboard/'
COMMON = 'Assets/Arts/Textures/UI/Common/'
DARK = (0.38, 0.18, 0.18, 1)
LEFT = 3  # middle left


def top_row(name, size, children):
    """A list row: anchored and pivoted at its top centre, its parts under "content"."""
    return node(name, [rect(size, (0, 0), (0.5, 1), (0.5, 1), (0.5, 1))], [
        node('content', [stretch()], children)], active=False)


def sliced(name, size, sprite, pos=(0, 0)):
    return node(name, [rect(size, pos), {'type': 'Image', 'sprite': sprite, 'raycastTarget': False}])


def left_label(name, size, pos, font, text='', color=DARK):
    n = label(name, size, pos, font, text, color)
    n['components'][1]['alignment'] = LEFT
    return n


def place(x=-420):
    return [image('medal', (110, 110), (x, 0), sprite=LB + 'medal_1.png', active=False),
            label('rankText', (120, 80), (x, 0), 54, '4', DARK)]


def player_row():
    row = top_row('Item_Leaderboard', (1000, 185), [
        sliced('bg', (1000, 170), LB + 'row_bg_0.png')] + place() + [
        image('head', (130, 130), (-290, 0), sprite='Leaderboard/HeadPortrait/0.png'),
        left_label('name', (400, 70), (-0, 20), 46, 'Player'),
        image('levelIcon', (56, 56), (-175, -38), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
        left_label('level', (200, 56), (-40, -38), 40, '1'),
        node('featherBg', [rect((190, 90), (380, 0)), {'type': 'Image', 'color': [0.55, 0.32, 0.2, 0.35], 'raycastTarget': False}], [
            image('crown', (70, 70), (-50, 0), sprite=LB + 'crown.png'),
            label('count', (100, 70), (35, 0), 44, '0')])])
    # Fresh players' data slides the rows in from the right, one after another.
    row['components'].append(anim_states([st('MainShopPanelItem_RightToLeft', 0.3, [
        {'path': 'content', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.2, 1]}, {'time': 0.3, 'value': [1, 1]}]}])]))
    return row


def team_row():
    return top_row('Item_TeamScore', (1000, 185), [
        sliced('bg', (1000, 170), LB + 'row_bg_0.png')] + place() + [
        image('badge', (130, 130), (-290, 0)),
        left_label('name', (420, 70), (0, 20), 46, 'Team'),
        image('membersIcon', (56, 56), (-175, -38), sprite='Leaderboard/HeadPortrait/0.png'),
        left_label('members', (200, 56), (-40, -38), 40, '1/50'),
        image('scoreIcon', (60, 60), (300, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
        label('score', (150, 70), (400, 0), 44, '0', DARK)])


def podium_place(i):
    x = (0, -330, 330)[i]
    y = (80, 0, -40)[i]
    return node('place_%d' % i, [rect((300, 520), (x, y))], [
        image('medal', (120, 120), (0, 200), sprite=LB + 'medal_%d.png' % (i + 1)),
        image('head', (200, 200), (0, 50), sprite='Leaderboard/HeadPortrait/0.png'),
        label('name', (300, 70), (0, -90), 40, 'Player', DARK),
        image('crown', (64, 64), (-40, -160), sprite=LB + 'crown.png'),
        label('count', (110, 64), (40, -160), 40, '0', DARK)])


def hall_row():
    return node('Item_HallOfFame', [rect((1000, 800), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1))], [
        sliced('bg', (1000, 800), LB + 'row_bg_0.png'),
        label('title', (800, 90), (0, 320), 56, 'Season 1', DARK)] + [podium_place(i) for i in range(3)] + [
        image('line', (900, 8), (0, -445), (0.75, 0.6, 0.45, 1))], active=False)


def scroll_list(name, size, pos, kind='ScrollRect'):
    content = node('Content', [rect((0, 1000), (0, 0), (0, 1), (1, 1), (0.5, 1))])
    return node(name, [rect(size, pos), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                       {'type': kind, 'horizontal': False, 'vertical': True,
                        'content': 'Viewport/Content', 'viewport': 'Viewport', 'movementType': 1}],
                [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [content])])


def loading(pos=(0, 100)):
    return node('Loading', [rect((600, 400), pos)], [
        image('spinner', (160, 160), (0, 60), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
        label('offline', (900, 140), (0, -110), 40, '', (1, 1, 1, 1), active=False)], active=False)


def jump_button(name, y, arrow):
    b = button(name, (130, 130), (470, y), (0.95, 0.75, 0.2, 1), children=[
        label('arrow', (120, 70), (0, 20), 50, arrow), label('Text', (130, 50), (0, -35), 28, '')])
    b['components'].append({'type': 'CanvasGroup'})
    return b


def tab(i):
    x = (-270, -50, 170, 390)[i]
    kids = [label('Text', (200, 60), (0, 12 if i == 0 else 0), 38, '')]
    if i == 0:
        kids.append(label('time', (200, 40), (0, -30), 26, ''))
    return node('tab_%d' % i, [rect((210, 110), (x, 870)), {'type': 'Image', 'sprite': COMMON + 'btn_blue.png'},
                               {'type': 'Button'}], kids)


def page():
    list_h = 1920 - 336
    sub = node('SubKind', [rect((700, 90), (0, 720))], [
        button('world_btn', (300, 90), (-160, 0), text='', children=[label('Text', (280, 70), font=38)]),
        button('country_btn', (300, 90), (160, 0), text='', children=[label('Text', (280, 70), font=38)])])
    for b in sub['children']:
        b['components'][1] = {'type': 'Image', 'sprite': COMMON + 'btn_blue.png'}
    hall = node('HallOfFame', [rect((1080, list_h + 200), (0, -68))], [
        scroll_list('List', (1080, list_h + 200), (0, 0)),
        node('Templates', [rect((10, 10))], [hall_row()]),
        loading()], active=False)
    setting = node('SettingBtn', [rect((110, 110), (-470, 870)), {'type': 'Image', 'sprite': 'Leaderboard/HeadPortrait/0.png'},
                                  {'type': 'Button'}])
    return node('LeaderboardPage', [rect((1080, 1920))], [
        node('Tabs', [rect((1080, 200))], [tab(i) for i in range(4)]),
        setting, sub,
        scroll_list('List', (1080, list_h), (0, -168), 'LeaderboardScrollRect'),
        node('Templates', [rect((10, 10))], [player_row(), team_row()]),
        hall, weekly_panel(), loading(),
        jump_button('TopBtn', 520, '\u25b2'), jump_button('BottomBtn', -560, '\u25bc')])




def row_in():
    """The entry of a league row: it grows in and fades in."""
    return [{'type': 'CanvasGroup'}, anim_states([st('MainShopPanelItem_In', 0.3, [
        alpha_track('', 0, 1, 0.3), scale_track('content', 0.85, 1, 0.3)])])]


def league_row():
    return node('Item', [rect((960, 150), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1))] + row_in(), [
        node('content', [stretch()], [
            sliced('bg', (960, 140), LB + 'row_bg_0.png'),
            image('medal', (100, 100), (-400, 0), sprite=LB + 'medal_1.png', active=False),
            label('rankText', (110, 70), (-400, 0), 44, '4', DARK),
            label('myRankText', (110, 70), (-400, 0), 44, '4', (0.1, 0.42, 0.17, 1), active=False),
            image('head', (110, 110), (-280, 0), sprite='Leaderboard/HeadPortrait/0.png'),
            left_label('name', (360, 64), (-20, 0), 42, 'Player'),
            node('featherBg', [rect((170, 80), (210, 0)), {'type': 'Image', 'color': [0.55, 0.32, 0.2, 0.35], 'raycastTarget': False}], [
                image('crown', (64, 64), (-45, 0), sprite=LB + 'crown.png'),
                label('count', (90, 64), (35, 0), 40, '0')]),
            node('prize', [rect((150, 120), (385, 0))], [
                image('icon', (90, 90), (0, 12), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
                label('count', (150, 44), (0, -44), 32, 'x1', DARK)], active=False)])], active=False)


def ranking_panel():
    list_h = 1120
    content = node('Content', [rect((1000, 1640), (0, 0))], [
        sliced('bg', (1000, 1640), COMMON + 'panel.png'),
        node('runHeader', [rect((960, 200), (0, 700))], [
            label('title', (800, 90), (0, 40), 60, 'Master League', DARK),
            image('clock', (60, 60), (-120, -50), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
            label('time', (300, 60), (40, -50), 44, '00:00', DARK)]),
        node('endHeader', [rect((960, 240), (0, 680))], [
            label('title', (800, 80), (0, 70), 52, 'The league has ended.', DARK),
            label('feather', (200, 90), (-250, -40), 64, '-', DARK),
            node('prize', [rect((150, 120), (150, -40))], [
                image('icon', (100, 100), (0, 12), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
                label('count', (150, 44), (0, -48), 32, 'x1', DARK)], active=False),
            label('noPrize', (400, 80), (150, -40), 60, '\u2014', DARK, active=False)], active=False),
        node('streak', [rect((400, 100), (300, 590))], [
            image('streak_%d' % k, (90, 90), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png',
                  color=(1, 1, 1, 0.3 + 0.175 * k), active=(k == 0)) for k in range(5)]),
        node('List', [rect((980, list_h), (0, -20)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                      {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                       'content': 'Viewport/Content', 'viewport': 'Viewport', 'movementType': 1}], [
            node('Viewport', [stretch(), {'type': 'RectMask2D'}], [
                node('Content', [rect((0, 1000), (0, 0), (0, 1), (1, 1), (0.5, 1))], [
                    league_row(),
                    node('tips', [rect((900, 90), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                                  {'type': 'Image', 'color': [0.8, 0.3, 0.25, 0.85], 'raycastTarget': False}]
                         + row_in(), [
                        image('icon', (60, 60), (-400, 0), sprite=LB + 'crown.png', color=(1, 1, 1, 0.5)),
                        label('Text', (760, 70), (40, 0), 34, '\u2715 ' + '\u2014')], active=False)])])]),
        loading((0, -20)),
        node('End', [rect((960, 260), (0, -690))], [
            button('claim_btn', (420, 140), (0, 0), text='Claim'),
            button('continue_btn', (420, 140), (0, 0), (0.3, 0.55, 0.85, 1), text='Continue')], active=False),
        node('close_btn', [rect((110, 110), (440, 770)), {'type': 'Image', 'sprite': COMMON + 'close.png'}, {'type': 'Button'}])])
    return panel_root('RankingPanel', [node('Dim', [stretch(), {'type': 'Image', 'color': [0, 0, 0, 0.6]}]), content])


def templates():
    return [(UI + 'LeaderboardPage', page()), (UI + 'RankingPanel', ranking_panel())]


def anim_states(states):
    return {'type': 'Animator', 'states': states}


def st(name, length, tracks=(), loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': list(tracks)}


def scale_track(path, a, b, length):
    return {'path': path, 'property': 'scale', 'keys': [{'time': 0, 'value': [a, a]}, {'time': length, 'value': [b, b]}]}


def alpha_track(path, a, b, length):
    return {'path': path, 'property': 'alpha', 'keys': [{'time': 0, 'value': [a]}, {'time': length, 'value': [b]}]}


def weekly_row():
    return top_row('Item_Weekly', (1000, 157), [
        sliced('bg', (1000, 150), LB + 'row_bg_0.png')] + place() + [
        image('head', (120, 120), (-290, 0), sprite='Leaderboard/HeadPortrait/0.png'),
        left_label('name', (420, 70), (0, 0), 44, 'Player'),
        image('levelIcon', (60, 60), (300, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
        label('count', (140, 70), (400, 0), 46, '0', DARK)])


def weekly_podium_place(i):
    x = (0, -330, 330)[i]
    y = (80, 0, -30)[i]
    return node('place_%d' % i, [rect((300, 440), (x, y))], [
        image('head', (190, 190), (0, 60), sprite='Leaderboard/HeadPortrait/0.png'),
        image('medal', (90, 90), (-80, 140), sprite=LB + 'medal_%d.png' % (i + 1)),
        label('name', (300, 60), (0, -70), 38, 'Player'),
        node('chest', [rect((120, 120), (0, -165)), {'type': 'Image', 'sprite': LB + 'chest_%d.png' % i}, {'type': 'Button'}])])


def weekly_panel():
    slide = [st('MainShopPanelItem_RightToLeft', 0.3, [alpha_track('', 0, 1, 0.3)]),
             st('MainShopPanelItem_OutLeft', 0.3, [alpha_track('', 1, 0, 0.3)])]
    top3 = node('top3', [rect((1080, 460), (0, 570)), {'type': 'CanvasGroup'},
                         anim_states([st('Weekly_iconJump', 0.6, [scale_track('place_0', 1.25, 1, 0.6)])] + slide)],
                [weekly_podium_place(i) for i in range(3)])
    fly = node('FlyAsset', [rect((150, 150)), anim_states([st('FlyAsset_Up', 0.8, [alpha_track('', 1, 0, 0.8)])]),
                            {'type': 'CanvasGroup'}], [
        node('AssetContainer', [rect((150, 150))], [
            image('icon', (120, 120), (0, 10), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png'),
            label('count', (160, 50), (0, -60), 36, 'x1')])], active=False)
    end = node('End', [rect((1000, 300), (0, -540)), {'type': 'CanvasGroup'},
                       anim_states([st('Leaderboard_End', 0.4, [alpha_track('', 0, 1, 0.4)]),
                                    st('Leaderborad_EndOut', 0.3, [alpha_track('', 1, 0, 0.3)])])], [
        sliced('bg', (1000, 300), COMMON + 'panel.png'),
        label('title', (900, 80), (0, 90), 48, '', DARK),
        button('claim_btn', (420, 130), (0, -40), children=[label('Text', (400, 110), font=50)]),
        button('continue_btn', (420, 130), (0, -40), (0.3, 0.55, 0.85, 1), children=[label('Text', (400, 110), font=50)])],
        active=False)
    return node('Weekly', [rect((1080, 1760), (0, -80))], [
        top3,
        scroll_list('List', (1080, 1210), (0, -275)),
        node('Templates', [rect((10, 10))], [weekly_row(), fly]),
        loading((0, 0)),
        image('rankEffect', (260, 260), color=(1, 0.95, 0.6, 0.5), active=False),
        end], active=False)
