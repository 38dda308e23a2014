# Trails of the flights that bring a new ball to a track: a bubbly trail in each ball colour
# (the alchemy pot's diamonds and the stockings' socks take the one of their colour).
def draw(art):
    names = ['orange', 'yellow', 'blue', 'red', 'green', 'purple', 'grey']
    rgb = [(255, 170, 49), (255, 241, 15), (15, 201, 255), (255, 83, 75), (15, 255, 83), (170, 49, 255),
           (170, 170, 170)]
    for name, c in zip(names, rgb):
        col = [round(v / 255.0, 3) for v in c]
        art.out_json('Assets/Arts/Effects/Prefabs/effect_guo_paopao_tuowei_%s.prefab.json' % name, {
            'name': 'effect_guo_paopao_tuowei_%s' % name, 'active': True, 'layer': 9,
            # The trail's bubbles flow backwards along it (UVMove, which also clears the trail when
            # a pooled flight is shown again).
            'components': [{'type': 'TrailRenderer', 'time': 0.3, 'minVertexDistance': 10, 'startWidth': 44,
                            'endWidth': 4, 'startColor': col + [0.8], 'endColor': col + [0], 'sortingOrder': 98},
                           {'type': 'UVMove', 'horizontal': True, 'horizontalSpeed': -0.02, 'vertical': False}],
            'children': [{'name': 'paopao', 'active': True, 'layer': 9, 'components': [
                {'type': 'ParticleSystem', 'loop': True, 'playOnAwake': True, 'startColor': col + [0.9],
                 'startLifetime': 0.5, 'startSpeed': 30, 'startSize': 14, 'emissionRate': 24,
                 'maxParticles': 12, 'sortingOrder': 98}]}]})
