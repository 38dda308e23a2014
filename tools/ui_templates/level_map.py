"""The level map window (the scrolled map of the main levels with its node template, background
pieces, chapter lock, gears and cloud cover)."""
from ui_templates.common import node, rect, stretch, label, image, button, view_animator

UI = 'Assets/Arts/Prefabs/UI/'
MAP = 'Assets/Arts/Textures/Single/LevelMap/'
TOP = ((0.5, 1), (0.5, 1), (0.5, 1))


def anim(states):
    return {'type': 'Animator', 'states': states}


def state(name, length=0.3, tracks=(), loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': list(tracks)}


def track(path, prop, a, b, length):
    va = [a] if prop == 'alpha' else [a, a]
    vb = [b] if prop == 'alpha' else [b, b]
    return {'path': path, 'property': prop, 'keys': [{'time': 0, 'value': va}, {'time': length, 'value': vb}]}


def top_rect(size, pos):
    return rect(size, pos, *TOP)


def map_window():
    pieces = [node('Background_%d' % k, [top_rect((1080, 1024), (0, 0)),
                                         {'type': 'Image', 'sprite': MAP + 'piece_%d.jpg' % k, 'raycastTarget': False}])
              for k in range(6)]
    gears = [image('Gear_%d' % k, (96, 96), pos, sprite=MAP + 'gear.png')
             for k, pos in enumerate([(-150, 60), (150, 60), (-90, -90), (90, -90)])]
    lock = node('ChapterLock', [top_rect((300, 300), (0, -620)),
                                anim([state('LockAllNormal', 0.1), state('LockAllIdle', 1.0, [track('', 'scale', 1.15, 1, 1.0)])])],
                gears + [image('lock', (200, 200), sprite=MAP + 'chapter_lock.png')])
    cloud = node('Yun', [top_rect((1080, 1100), (0, 357)), {'type': 'Image', 'sprite': MAP + 'cloud.png', 'raycastTarget': False},
                         {'type': 'CanvasGroup'},
                         anim([state('CloudNormal', 0.1, [track('', 'alpha', 1, 1, 0.1)]),
                               state('CloudOut', 0.8, [track('', 'alpha', 1, 0, 0.8)])])])
    content = node('Content', [top_rect((952, 2000), (0, 0))], pieces + [
        image('SelectLevelEffect', (210, 210), color=(1, 0.95, 0.5, 0.45)),
        image('LevelChangeEffect', (260, 260), color=(1, 1, 0.8, 0.6), active=False),
        image('ChestLevelEffect', (260, 260), color=(1, 0.8, 0.3, 0.4), active=False),
        image('HeadPortrait', (120, 120), sprite=MAP + 'head.png'),
        lock, cloud])
    scroll = node('MapScrollView', [stretch(), {'type': 'Image', 'color': [1, 1, 1, 0.01]},
                                    {'type': 'ScrollRect', 'horizontal': False, 'vertical': True,
                                     'content': 'Viewport/Content', 'movementType': 1}],
                  [node('Viewport', [stretch(), {'type': 'RectMask2D'}], [content])])
    title = node('Title', [rect((600, 110), (0, 860)), {'type': 'Image', 'color': [0.2, 0.3, 0.5, 0.85]},
                           anim([state('LevelMapNum_An', 0.5, [track('', 'scale', 1.3, 1, 0.5)])])],
                 [label('m_Text', (580, 100), font=56, text='Chapter 1')])
    back = button('back_btn', (140, 120), (-440, 860), (0.85, 0.25, 0.2, 1), '<', 60)
    return node('MapWindow', [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                              view_animator()],
                [node('Bg', [stretch(), {'type': 'Image', 'color': [0.3, 0.5, 0.3, 1]}]), scroll, title, back])


def map_level_item():
    return node('Item_Map_Level', [rect((160, 160)), anim([state('Item_Map_LevelIn', 0.4, [track('', 'scale', 0, 1, 0.4)])])], [
        node('m_UImg_Icon', [rect((120, 120)), {'type': 'Image', 'sprite': MAP + 'node_lock.png'}, {'type': 'Button'}]),
        node('m_URTrans_LevelIndex', [rect((120, 70), (0, -4))],
             [label('m_UTxMP_LevelIndex', (120, 70), font=46, text='1', color=(0.15, 0.1, 0.05, 1))])])


def templates():
    return [(UI + 'MapWindow', map_window()), (UI + 'Item_Map_Level', map_level_item())]
