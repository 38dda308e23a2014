"""The join tab of the no-team view (search field, recommended or found teams in a recycled
list) and the popup of lives given by teammates."""
from ui_templates.common import node, rect, stretch, label, image, button, panel_root
from ui_templates.teams_manage import mlabel, close_btn, field, TEAMS, BADGE, INK, PAPER

COMMON = 'Assets/Arts/Textures/UI/Common/'
LIFE = 'Assets/Arts/Textures/Single/AssetIcon/0-0.png'
LOADING = 'Assets/Arts/Textures/UI/Loading.png'
TOP = dict(anchor_min=(0.5, 1), anchor_max=(0.5, 1))


def loading(name, pos):
    return node(name, [rect((120, 120), pos), {'type': 'Image', 'sprite': LOADING, 'raycastTarget': False}], active=False)


def recycled_list(name, row, size=None, pos=(0, 0), stretch_offsets=None):
    """A vertical scroll view whose content holds one inactive row template."""
    column = {'type': 'ScrollRect', 'horizontal': False, 'vertical': True, 'content': 'Viewport/Content', 'movementType': 2}
    if stretch_offsets:
        left, bottom, right, top = stretch_offsets
        r = rect((-(left + right), -(bottom + top)), ((left - right) / 2, (bottom - top) / 2), anchor_min=(0, 0),
                 anchor_max=(1, 1))
    else:
        r = rect(size, pos)
    return node(name, [r, {'type': 'Image', 'color': [1, 1, 1, 0.05]}, column], [
        node('Viewport', [stretch(), {'type': 'RectMask2D'}], [
            node('Content', [rect((0, 0), (0, 0), anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))], [row])])])


def join_row():
    return node('Item_JoinTeam', [rect((940, 170), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))], [
        image('bg', (940, 160), color=(1, 0.93, 0.82, 1)),
        image('teamIconImg', (130, 130), (-380, 0), sprite=BADGE),
        label('nameTMP', (440, 70), (-60, 22), 38, '', INK),
        image('memberIcon', (40, 40), (-250, -36), sprite='Leaderboard/HeadPortrait/0.png'),
        label('progressTMP', (200, 50), (-130, -36), 30, '0/50', (0.45, 0.3, 0.2, 1)),
        node('viewBtn', [rect((230, 100), (330, 0)), {'type': 'Image', 'sprite': COMMON + 'btn_green.png'},
                         {'type': 'Button'}],
             [label('btnTMP', (210, 90), (0, 0), 34, '', (1, 1, 1, 1))])], active=False)


def top_label(name, size, pos, font, key):
    n = mlabel(name, size, pos, font, key)
    n['components'][0].update({'anchorMin': [0.5, 1], 'anchorMax': [0.5, 1]})
    return n


def join_team():
    search = field('searchIF', (640, 96), (-140, -420), 'Team_SearchTip_Default')
    search['components'][0].update({'anchorMin': [0.5, 1], 'anchorMax': [0.5, 1]})
    search['children'].append(button('clearBtn', (70, 70), (280, 0), (0.75, 0.7, 0.65, 1), 'x', 36))
    # As tall as the screen: the list's top edge sits a fixed distance below the screen's top,
    # under the page's title, the tab buttons and the search row.
    return node('JoinTeam', [rect((1080, 1920), (0, 40))], [
        search,
        node('searchBtn', [rect((230, 96), (330, -420), **TOP), {'type': 'Image', 'sprite': COMMON + 'btn_blue.png'},
                           {'type': 'Button'}],
             [mlabel('Text', (210, 90), (0, 0), 34, 'Team_Btn_Search', (1, 1, 1, 1))]),
        top_label('topTeamTMP', (900, 70), (0, -610), 40, 'Team_SuggestTip'),
        node('topTeamBtn', [rect((300, 56), (-330, -520), **TOP), {'type': 'Image', 'color': [0.95, 0.85, 0.6, 1]},
                            {'type': 'Button'}], [mlabel('Text', (280, 50), (0, 0), 28, 'Team_TopTeamRCText', INK)]),
        node('searchLineGObj', [rect((960, 60), (0, -570), **TOP)], [
            image('line', (960, 4), (0, -26), color=(0.6, 0.45, 0.3, 1))], active=False),
        node('checkTeamsTMP', [rect((900, 200), (0, 0)), {'type': 'Text', 'fontSize': 38, 'raycastTarget': False,
                                                          'color': list(INK)},
                               {'type': 'Multilingual', 'key': 'Team_SearchTip_NoResult'}], active=False),
        recycled_list('scrollRect', join_row(), stretch_offsets=(40, 220, 40, 664)),
        loading('loadingGobj', (0, -200))])


def life_row():
    content = node('Content', [rect((900, 150))], [
        image('bg', (900, 140), color=(1, 0.93, 0.82, 1)),
        image('headIconImg', (110, 110), (-360, 0), sprite='Leaderboard/HeadPortrait/0.png'),
        label('nameTMP', (420, 70), (-60, 0), 36, '', INK),
        node('collectBtn', [rect((230, 100), (310, 0)), {'type': 'Image', 'sprite': COMMON + 'btn_green.png'},
                            {'type': 'Button'}], [
            image('lifeIconGObj', (70, 70), (-60, 0), sprite=LIFE),
            mlabel('Text', (140, 90), (40, 0), 32, 'FreeLives_Btn_Add', (1, 1, 1, 1))])])
    return node('Item_LifeAdd', [rect((900, 150), anchor_min=(0.5, 1), anchor_max=(0.5, 1), pivot=(0.5, 1))],
                [content], active=False)


def help_life_panel():
    team = node('teamContent', [rect((900, 1100), (0, -60))], [
        node('FreeLivesContent', [rect((900, 1100))], [
            image('lifeIcon', (90, 90), (-80, 490), sprite=LIFE),
            label('lifeCountTMP', (160, 80), (40, 490), 48, '0', INK),
            recycled_list('scrollRect', life_row(), (900, 900), (0, -60))]),
        node('NoFreeLivesContent', [rect((900, 1100))], [
            image('emptyLife', (200, 200), (0, 150), color=(1, 1, 1, 0.5), sprite=LIFE),
            mlabel('Text', (800, 200), (0, -80), 38, 'FreeLives_NoLivesTip')], active=False)])
    no_team = node('NoTeamContent', [rect((900, 1100), (0, -60))], [
        image('emptyLife', (200, 200), (0, 200), color=(1, 1, 1, 0.5), sprite=LIFE),
        mlabel('Text', (800, 200), (0, -20), 38, 'Home_Team_TutorialTip'),
        button('joinBtn', (360, 110), (0, -300), (0.3, 0.7, 0.3, 1),
               children=[mlabel('Text', (340, 100), (0, 0), 40, 'Team_Btn_Join', (1, 1, 1, 1))])], active=False)
    content = node('Content', [rect((1000, 1400))], [
        image('bg', (1000, 1400), color=PAPER),
        mlabel('title_text', (800, 90), (0, 630), 52, 'FreeLives_SentText'),
        team, no_team, close_btn((450, 640))])
    return panel_root('HelpLifePanel', [content])


def templates():
    return [(TEAMS + 'JoinTeam', join_team()), (TEAMS + 'HelpLifePanel', help_life_panel())]
