# The chapter chest of the home card: its own colour, so it is told apart from the other chests.
def draw(art):
    chest = art.TEX + 'Single/Chest/'
    colour = (120, 80, 200)
    for part, label in (('boxback_', 'BK'), ('boxclosed_', 'CH'), ('boxfront_', 'FR'), ('boxtop_', 'TOP')):
        art.icon(chest + '%s5.png' % part, colour, label, 'box', 96)
