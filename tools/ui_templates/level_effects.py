"""The level's floating texts, the coin flight and the placeholder bursts the effect table names."""
from ui_templates.common import node, rect, label, image

UI = 'Assets/Arts/Prefabs/UI/'
ENERGY = 'Assets/Arts/Textures/Effects/Energy/'


# The floating texts of a level: each pops up and fades in its "show" state (the
# English builds play "show_en" for the two kinds whose template carries its words).
def pop_anim(names=('show',)):
    def state(name):
        return {'name': name, 'length': 0.9, 'loop': False, 'tracks': [
            {'path': '', 'property': 'scale', 'keys': [{'time': 0, 'value': [0.4, 0.4]}, {'time': 0.15, 'value': [1.2, 1.2]},
                                                       {'time': 0.3, 'value': [1, 1]}]},
            {'path': '', 'property': 'alpha', 'keys': [{'time': 0.6, 'value': [1]}, {'time': 0.9, 'value': [0]}]}]}
    return {'type': 'Animator', 'states': [state(n) for n in names]}


def pop_text(name, parts, names=('show',)):
    return node(name, [rect((10, 10)), {'type': 'CanvasGroup'}, pop_anim(names)], parts)


def pop_texts():
    gold = (1, 0.85, 0.25, 1)
    combo1 = [node('text', [rect((300, 100))], [label('score', (300, 90), font=64, color=gold)])]
    combo2 = [node('text', [rect((400, 180))], [label('num', (300, 100), (0, 45), 72, color=(1, 0.5, 0.3, 1)),
                                                 label('score', (300, 80), (0, -45), 56, color=gold)])]
    push = [label('word', (460, 110), font=70, text='Great push!', color=(0.5, 1, 0.6, 1))]
    space = [label('word', (460, 90), (0, 50), 58, 'Gap clear!', (0.5, 0.85, 1, 1)), label('score', (300, 80), (0, -30), 54, color=gold)]
    sprite = [node('all', [rect((240, 100))], [image('icon', (80, 80), (-50, 0)), label('text', (140, 80), (50, 0), 54, color=gold)])]
    step = [node('ball', [rect((90, 90))], [image('shadow', (80, 30), (0, -40), (0, 0, 0, 0.3), active=False), image('icon', (80, 80), active=False)]),
            label('Text', (240, 80), font=56, color=gold)]
    return [('poptext_combo1', pop_text('poptext_combo1', combo1)), ('poptext_combo1_en', pop_text('poptext_combo1_en', combo1)),
            ('poptext_combo2', pop_text('poptext_combo2', combo2)), ('poptext_combo2_en', pop_text('poptext_combo2_en', combo2)),
            ('poptext_push', pop_text('poptext_push', push, ('show', 'show_en'))),
            ('poptext_space', pop_text('poptext_space', space, ('show', 'show_en'))),
            ('poptext_sprite', pop_text('poptext_sprite', sprite)), ('poptext_step', pop_text('poptext_step', step)),
            # the coin flight into a coin counter: one coin, and the "+N" where the coins were won
            ('fly_coin', image('fly_coin', (60, 60), sprite='Assets/Arts/Textures/Single/AssetIcon/1-0.png')),
            ('fly_coin_text', node('fly_coin_text', [rect((10, 10)), {'type': 'CanvasGroup'}, pop_anim()],
                                   [label('CointText', (300, 80), font=56, color=(1, 0.85, 0.25, 1))]))]


def effect(name, layer, size):
    """A short burst of particles with an animator "show" state, as the effect player expects."""
    return node(name, [{'type': 'Animator', 'states': [{'name': 'show', 'length': 0.5, 'loop': False}]}],
                [node('Particles', [{'type': 'ParticleSystem', 'duration': 0.5, 'startLifetime': 0.5,
                                     'startSpeed': 300, 'startSize': size, 'emissionRate': 40}], layer=layer)],
                layer=layer)


def push_effects():
    """The energy a push (green) or gap clear (blue) earns: a ring burst where the text stood
    (1, 3) and a spark with a glow that flies into the energy bottle (2, 4)."""
    def burst(name, colour):
        return node(name, [rect((10, 10))], [
            image('ring', (160, 160), color=colour[:3] + (0.55,), sprite=ENERGY + 'push_ring.png'),
            node('Particles', [{'type': 'ParticleSystem', 'duration': 0.4, 'startLifetime': 0.5,
                                'startSpeed': 260, 'startSize': 26, 'emissionRate': 50,
                                'startColor': list(colour)}])])

    def spark(name, colour):
        # The spark flashes white as it lands in the bottle (QV_Brigtness over its two glows).
        return node(name, [rect((10, 10)), {'type': 'QV_Brigtness'}], [
            image('glow', (90, 90), color=colour[:3] + (0.4,), sprite=ENERGY + 'push_glow.png'),
            image('core', (44, 44), color=(1, 1, 1, 0.95), sprite=ENERGY + 'push_glow.png')])
    green, blue = (0.45, 1, 0.55, 1), (0.45, 0.8, 1, 1)
    return [('Effect_push1', burst('Effect_push1', green)), ('Effect_push2', spark('Effect_push2', green)),
            ('Effect_push3', burst('Effect_push3', blue)), ('Effect_push4', spark('Effect_push4', blue))]


def templates():
    # Scene bursts on the game layer, which the level camera draws; interface bursts on the UI layer.
    bursts = [('Assets/Arts/Effects/Prefabs/' + name, tree) for name, tree in (
        ('effect_burst', effect('effect_burst', 9, 30)), ('effect_ui_burst', effect('effect_ui_burst', 5, 40)))]
    return bursts + [('Assets/Arts/Prefabs/Effects/' + name, tree) for name, tree in pop_texts() + push_effects()]
