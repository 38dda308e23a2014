"""The hammer prop's effect: the hammer picture that flies from its button to the touched point,
swings ("animation", a blow about its handle) and flies back."""
from ui_templates.common import node


def hammer_effect():
    swing = {'name': 'animation', 'length': 0.35, 'loop': False, 'tracks': [
        {'path': 'model', 'property': 'rotation',
         'keys': [{'time': 0, 'value': [0]}, {'time': 0.12, 'value': [40]}, {'time': 0.22, 'value': [-35]},
                  {'time': 0.35, 'value': [0]}]}]}
    idle = {'name': 'normal', 'length': 1, 'loop': True, 'tracks': [
        {'path': 'model', 'property': 'rotation', 'keys': [{'time': 0, 'value': [0]}]}]}
    model = node('model', [{'type': 'SpriteRenderer', 'sprite': 'Assets/Arts/Textures/Scene/Effects/effect_hammer.png',
                            'size': [200, 200], 'sortingOrder': 120}], layer=9)
    return node('effect_hammer', [{'type': 'Animator', 'states': [idle, swing]}], [model], layer=9)


def templates():
    return [('Assets/Arts/Effects/Prefabs/effect_hammer', hammer_effect())]
