# The offer popups: the tiered sales' open and locked tier backgrounds and their lock, and the
# shooter skins the new-player packs can hold (each its own colour and mark).
def draw(art):
    offers = art.TEX + 'UI/Offers/'
    art.nine_slice(offers + 'tier_open.png', 96, 128, 18, (255, 236, 180), (200, 140, 40), 6)
    art.nine_slice(offers + 'tier_locked.png', 96, 128, 18, (190, 190, 200), (110, 110, 125), 6)
    art.icon(offers + 'lock.png', (120, 120, 135), 'LOCK', 'circle', 96)
    skins = art.TEX + 'UI/Collection/'
    for i, colour in enumerate(((90, 190, 90), (200, 160, 60), (230, 210, 90), (120, 120, 130),
                                (160, 110, 70), (220, 120, 200)), start=1):
        art.icon(skins + 'Tower_%d.png' % i, colour, ('FROG', 'GEM', 'CROWN', 'BOMB', 'AIM', 'STAR')[i - 1], 'circle',
                 128)
