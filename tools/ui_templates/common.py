"""Builders shared by every interface template: rect transforms, nodes, labels, images, buttons,
the panel root and the in/idle/out animator the views play."""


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


def view_animator(in_name='in', body='Bg'):
    """The in/idle/out states every animated view carries: it grows in and fades its body in,
    and shrinks and fades out."""
    return {'type': 'Animator', 'states': [
        {'name': in_name, 'length': 0.3, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.8, 0.8]}, {'time': 0.3, 'value': [1, 1]}]},
            {'path': body, 'property': 'alpha', 'keys': [{'time': 0, 'value': [0]}, {'time': 0.3, 'value': [1]}]}]},
        {'name': 'idle', 'length': 1, 'loop': True, 'tracks': []},
        {'name': 'out', 'length': 0.2, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.2, 'value': [0.8, 0.8]}]},
            {'path': body, 'property': 'alpha', 'keys': [{'time': 0, 'value': [1]}, {'time': 0.2, 'value': [0]}]}]}]}


def label(name, size, pos=(0, 0), font=40, text='', color=(1, 1, 1, 1), active=True):
    t = {'type': 'Text', 'fontSize': font, 'raycastTarget': False, 'color': list(color)}
    if text:
        t['text'] = text
    return node(name, [rect(size, pos), t], active=active)


def image(name, size, pos=(0, 0), color=(1, 1, 1, 1), sprite=None, children=(), active=True, extra=()):
    img = {'type': 'Image', 'color': list(color), 'raycastTarget': False}
    if sprite:
        img['sprite'] = sprite
    return node(name, [rect(size, pos), img] + list(extra), children, active=active)


TICK = 'Assets/Arts/Textures/UI/Common/Tick.png'
CROSS = 'Assets/Arts/Textures/UI/Common/Cross.png'


def check_mark(name, pos=(40, -40)):
    anim = {'type': 'Animator', 'states': [{'name': 'scale', 'length': 0.3, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1.6, 1.6]}, {'time': 0.3, 'value': [1, 1]}]}]}]}
    return image(name, (60, 60), pos, sprite=TICK, active=False, extra=[anim])


def bump(name):
    return {'type': 'Animator', 'states': [{'name': 'scale', 'length': 0.2, 'loop': False, 'tracks': [
        {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [1.3, 1.3]}, {'time': 0.2, 'value': [1, 1]}]}]}]}


def button(name, size, pos=(0, 0), color=(0.3, 0.7, 0.3, 1), text='', font=50, children=(), active=True):
    kids = [label('Text', (size[0] - 20, size[1] - 20), font=font, text=text)] if text else []
    return node(name, [rect(size, pos), {'type': 'Image', 'color': list(color)}, {'type': 'Button'}],
                kids + list(children), active=active)


def panel_root(name, body, in_name='in', extra=()):
    return node(name, [stretch(), {'type': 'Canvas', 'overrideSorting': True}, {'type': 'CanvasGroup'},
                       view_animator(in_name)] + list(extra), [node('Bg', [rect((10, 10))])] + list(body))
