"""The team page of the home screen (tab 3): the page with its title, coin counter and loading
sign, its four views (no team, chat room, connection lost, not open) and the chat room's
placeholder and seven row templates."""
from .common import button, image, label, node, rect, stretch

UI = 'Assets/Arts/Prefabs/UI/'
T = 'Assets/Arts/Textures/UI/Teams/'
HEAD = 'Leaderboard/HeadPortrait/0.png'
DARK = (0.2, 0.16, 0.3, 1)
LEFT, RIGHT, TOP_LEFT = 3, 5, 0


def aligned(n, alignment):
    n['components'][1]['alignment'] = alignment
    return n


def plain(name, size, pos, font, text='', color=DARK, alignment=LEFT):
    """A text that shows what players typed: never read as markup."""
    n = aligned(label(name, size, pos, font, text, color), alignment)
    n['components'][1]['richText'] = False
    return n


def anim(states):
    return {'type': 'Animator', 'states': states}


def state(name, length, tracks=(), loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': list(tracks)}


def row_animator(extra=()):
    """Entry (slides in and fades in) and exit (fades out and shrinks) of every chat row."""
    return anim([
        state('Item_TeamsHelpLife_In', 0.3, [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.85, 0.85]}, {'time': 0.3, 'value': [1, 1]}]},
            {'path': '', 'property': 'alpha', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.3, 'value': [1]}]}]),
        state('Item_TeamsHelpLife_Out', 0.3, [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.3, 'value': [0.85, 0.85]}]},
            {'path': '', 'property': 'alpha', 'keys': [{'time': 0, 'value': [1]}, {'time': 0.3, 'value': [0]}]}]),
        state('Item_TeamsHelpLife_Normal', 1, loop=True)] + list(extra))


def from_top(children, height):
    """The rows give their parts' heights from the row's top edge; parts anchored at the row's
    centre are moved by half the row's height."""
    for c in children:
        r = c['components'][0]
        if r['anchorMin'] == [0.5, 0.5] and r['anchorMax'] == [0.5, 0.5]:
            r['anchoredPosition'] = [r['anchoredPosition'][0], r['anchoredPosition'][1] + height / 2]
    return children


def row_root(name, height, children, extra_states=()):
    return node(name, [rect((1000, height), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)), {'type': 'CanvasGroup'},
                       row_animator(extra_states)], from_top(list(children), height))


def chat_row(name, mine):
    x = 80 if mine else -80
    head_x = 440 if mine else -440
    return row_root(name, 200, [
        image('head', (110, 110), (head_x, -70), sprite=HEAD),
        plain('name', (600, 50), (x, -30), 34, 'Player', alignment=RIGHT if mine else LEFT),
        node('bg', [rect((907, 200), (x, -60), (0.5, 1), (0.5, 1), (0.5, 1)),
                    {'type': 'Image', 'sprite': T + ('bubble_me.png' if mine else 'bubble_other.png'), 'raycastTarget': False}], [
            node('message', [rect((760, 0), (0, -90), (0.5, 1), (0.5, 1), (0.5, 1)),
                             {'type': 'Text', 'fontSize': 40, 'raycastTarget': False, 'color': list(DARK), 'richText': False,
                              'alignment': TOP_LEFT, 'verticalOverflow': 'Overflow'}])]),
        plain('time', (300, 40), (x + 300, -30), 28, '', (0.45, 0.4, 0.5, 1), alignment=RIGHT)])


def progress(width):
    return node('progress', [rect((width + 20, 70), (120, -200))], [
        image('track', (width + 20, 70), color=(0.25, 0.2, 0.3, 0.6)),
        node('bar', [rect((20, 66), (-(width + 20) / 2, 0), pivot=(0, 0.5)),
                     {'type': 'Image', 'color': [0.35, 0.8, 0.35, 1], 'raycastTarget': False}]),
        label('text', (200, 60), (0, 0), 40, '0/5')])


def help_row(name, other):
    kids = [image('bg', (1000, 290), (0, -145), sprite=T + 'row_bg_0.png'),
            image('head', (130, 130), (-400, -110), sprite=HEAD),
            plain('name', (400, 60), (-120, -60), 42, 'Player'),
            aligned(label('request', (380, 60), (220, -60), 38, 'needs a life!', (0, 0.36, 0.2, 1)), LEFT),
            image('life', (90, 90), (-250, -200), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png', extra=[anim([
                state('Life_Shake', 0.3, [{'path': '', 'property': 'rotation', 'keys': [
                    {'time': 0, 'value': [0]}, {'time': 0.1, 'value': [15]}, {'time': 0.2, 'value': [-15]}, {'time': 0.3, 'value': [0]}]}])])]),
            progress(425 if other else 670)]
    if other:
        kids.append(node('help_btn', [rect((200, 100), (370, -200)), {'type': 'Image', 'sprite': T + 'help_btn.png'},
                                      {'type': 'Button'}], [label('Text', (180, 80), font=40, text='Help')]))
    return row_root(name, 300, kids)


def row_templates():
    return [
        (UI + 'Teams/LoopEmptyItem', node('LoopEmptyItem', [rect((100, 100), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1))])),
        (UI + 'Teams/Item_TeamsMeMessage', chat_row('Item_TeamsMeMessage', True)),
        (UI + 'Teams/Item_TeamsOtherMessage', chat_row('Item_TeamsOtherMessage', False)),
        (UI + 'Teams/Item_TeamsMeHelpLife', help_row('Item_TeamsMeHelpLife', False)),
        (UI + 'Teams/Item_TeamsOtherHelpLife', help_row('Item_TeamsOtherHelpLife', True)),
        (UI + 'Teams/Item_TeamsTips', row_root('Item_TeamsTips', 120, [
            image('bg', (900, 100), (0, -60), sprite=T + 'tips_bg_0.png'),
            plain('text', (860, 80), (0, -60), 36, '', alignment=4)])),
        (UI + 'Teams/Item_TeamsApplyJoin', row_root('Item_TeamsApplyJoin', 260, [
            image('bg', (1000, 250), (0, -125), sprite=T + 'row_bg_0.png'),
            image('head', (130, 130), (-400, -110), sprite=HEAD),
            plain('name', (400, 60), (-120, -60), 42, 'Player'),
            aligned(label('request', (380, 60), (220, -60), 38, 'wants to join'), LEFT),
            button('accept_btn', (200, 90), (150, -180), (0.3, 0.7, 0.3, 1), 'OK', 40),
            button('refuse_btn', (200, 90), (380, -180), (0.8, 0.3, 0.25, 1), 'X', 40)])),
        (UI + 'Teams/Item_TeamsBuyPassport', row_root('Item_TeamsBuyPassport', 260, [
            image('bg', (1000, 250), (0, -125), sprite=T + 'pass_bg.png'),
            plain('name', (700, 60), (0, 70), 42, 'Player', alignment=4),
            node('gift', [rect((400, 140), (0, -170))], [
                image('chest', (110, 110), (-110, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png'),
                button('claim_btn', (200, 90), (90, 0), (0.95, 0.7, 0.2, 1), '+50', 40)])],
            [state('Item_TeamsBuyPassport_Normal_1', 1, loop=True), state('Item_TeamsBuyPassport_Normal_2', 1, loop=True),
             state('Item_TeamsBuyPassport_claim', 0.4, [{'path': 'gift', 'property': 'scale', 'keys': [
                 {'time': 0, 'value': [1, 1]}, {'time': 0.4, 'value': [0, 0]}]}])])),
    ]


def page():
    title_anim = anim([
        state('MainTeamsTitle_In', 0.3, [{'path': 'titleTMP', 'property': 'alpha', 'keys': [
            {'time': 0, 'value': [1]}, {'time': 0.3, 'value': [0]}]}]),
        state('MainTeamsTitle_Out', 0.3, [{'path': 'titleTMP', 'property': 'alpha', 'keys': [
            {'time': 0, 'value': [0]}, {'time': 0.3, 'value': [1]}]}])])
    return node('Page', [stretch()], [
        node('Bg', [stretch(), {'type': 'Image', 'color': [0.86, 0.83, 0.93, 1], 'raycastTarget': False}]),
        node('Views', [stretch()]),
        node('Title', [rect((1080, 150), (0, 860)), title_anim], [
            image('banner', (1080, 150), sprite=T + 'title_bg.png'),
            label('titleTMP', (700, 100), (0, 0), 60, 'Team')]),
        node('CoinPanel', [rect((300, 90), (-360, 860))], [
            image('icon', (80, 80), (-100, 0), sprite='Assets/Arts/Textures/Single/AssetIcon/4-0.png')]),
        node('Loading', [stretch()], [
            image('shade', (1080, 1920), color=(0, 0, 0, 0.25)),
            image('spinner', (160, 160), sprite=T + 'loading.png'),
            label('text', (600, 80), (0, -140), 40, '...')], active=False)])


def no_join():
    tab = lambda name, x, text: node(name, [rect((420, 120), (x, 0)), {'type': 'Image', 'sprite': T + 'tab_off.png'},
                                            {'type': 'Button'}], [label('Text', (400, 100), font=44, text=text)])
    return node('Teams_NoJoin', [stretch()], [
        node('Tabs', [rect((900, 130), (0, 700))], [tab('join_btn', -220, 'Join'), tab('create_btn', 220, 'Create')]),
        node('JoinTeam', [rect((1080, 1300), (0, -40))]),
        node('CreateTeam', [rect((1080, 1300), (0, -40))], active=False)])


def room():
    scroll = node('Scroll', [rect((1080, 1180), (0, 35)), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                             {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                              'content': 'Viewport/List', 'viewport': 'Viewport', 'movementType': 1}], [
        node('Viewport', [stretch(), {'type': 'RectMask2D'}], [
            node('List', [rect((1080, 570), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1))])])])
    field = node('Input', [rect((620, 110), (-150, 0)), {'type': 'Image', 'sprite': T + 'input_bg.png'},
                           {'type': 'InputField', 'characterLimit': 200, 'textComponent': 'Text', 'placeholder': 'Placeholder'}], [
        plain('Placeholder', (580, 90), (0, 0), 38, 'Say something...', (0.5, 0.5, 0.55, 1)),
        plain('Text', (580, 90), (0, 0), 38, '')])
    help_btn = node('help_btn', [rect((170, 130), (420, 0)), {'type': 'Image', 'color': [1, 1, 1, 0.01]}, {'type': 'Button'}], [
        node('can', [rect((170, 130))], [image('icon', (150, 120), sprite=T + 'ask_life.png')]),
        node('cd', [rect((170, 130))], [image('icon', (150, 120), sprite=T + 'ask_life_cd.png'),
                                        label('time', (170, 50), (0, -45), 30, '00:00')], active=False)])
    return node('Teams', [stretch()], [
        node('Content', [stretch()], [
            node('Header', [rect((1080, 180), (0, 690))], [
                image('bg', (1040, 170), sprite=T + 'header_bg.png'),
                image('teamIcon', (130, 130), (-420, 0)),
                plain('nameTMP', (600, 80), (-40, 0), 50, 'Team', (1, 1, 1, 1)),
                node('info_btn', [rect((120, 120), (430, 0)), {'type': 'Image', 'sprite': T + 'info.png'}, {'type': 'Button'}])]),
            scroll,
            node('Bottom', [rect((1080, 150), (0, -640))], [
                image('bg', (1080, 150), color=(0.3, 0.24, 0.42, 0.9)),
                field,
                button('send_btn', (170, 110), (240, 0), (0.3, 0.7, 0.3, 1), '>', 50),
                help_btn])], active=False)])


def templates():
    return [
        (UI + 'MainTeamsPage', page()),
        (UI + 'Teams_NoJoin', no_join()),
        (UI + 'Teams', room()),
        (UI + 'TeamsConnectionLost', node('TeamsConnectionLost', [stretch()], [
            image('icon', (220, 220), (0, 120), sprite=T + 'no_network.png'),
            aligned(label('Title', (900, 200), (0, -100), 44, '', DARK), 4)])),
        (UI + 'TeamsNoOpen', node('TeamsNoOpen', [stretch()], [
            image('lock', (220, 220), (0, 120), sprite=T + 'lock.png'),
            aligned(label('Title', (900, 200), (0, -100), 44, 'Teams open later.', DARK), 4)])),
    ] + row_templates()
