# The hammer prop's flying hammer in the level: the hammer symbol at the size of its blow.


def draw(art):
    art.icon(art.TEX + 'Scene/Effects/effect_hammer.png', (200, 120, 60), 'HAMR', 'circle', 200)
