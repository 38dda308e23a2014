# The chests that open in the box rewards panel and have no pictures elsewhere: the fourth
# chest kind (Chest_4) and the level-key chest of the home page. Each has its own colour.
def draw(art):
    chest = art.TEX + 'Single/Chest/'
    for style, colour in ((4, (70, 150, 210)), (6, (60, 170, 120))):
        for part, label in (('boxback_', 'BK'), ('boxclosed_', 'BOX'), ('boxfront_', 'FR'), ('boxtop_', 'TOP')):
            art.icon(chest + '%s%d.png' % (part, style), colour, label, 'box', 96)
