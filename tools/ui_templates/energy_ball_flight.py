"""The flight of an energy-carrying ball to the energy bar: the ball's icon with a sparkling trail."""
from ui_templates.common import node, rect, image


def energy_ball_flight():
    trail = node('effect', [rect((10, 10)), {'type': 'ParticleSystem', 'duration': 1, 'loop': True,
                                            'startLifetime': 0.35, 'startSpeed': 40, 'startSize': 26,
                                            'emissionRate': 45, 'startColor': [1, 0.85, 0.3, 0.9]}])
    ball = node('ball', [rect((82, 82))], [image('icon', (82, 82))])
    return node('effect_ui_energyball', [rect((82, 82))], [trail, ball])


def templates():
    return [('Assets/Arts/Effects/Prefabs/effect_ui_energyball', energy_ball_flight())]
