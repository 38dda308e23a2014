# The home offer column's icons: one symbol and colour per kind of offer.
def draw(art):
    base = art.TEX + 'Single/PromotionIcon/'
    for name, colour, label in (
            ('subscriptionIcon', (200, 150, 40), 'VIP'), ('pigIcon', (240, 140, 170), 'COIN2'),
            ('dailyIcon', (90, 170, 90), 'GIFT'), ('freeCoinsIcon', (250, 190, 40), 'COIN'),
            ('noAdsIcon', (220, 80, 60), 'NOAD'), ('rainbowIcon', (200, 120, 220), 'RNBW'),
            ('weekendIcon', (240, 110, 40), 'STAR'), ('turntableIcon', (80, 150, 230), 'ALL'),
            ('trackSalesIcon', (40, 160, 190), 'GEM'), ('newPlayerIcon', (230, 80, 120), 'GIFT2'),
            ('christmasGiftPackIcon', (60, 150, 220), 'SLOW')):
        art.icon(base + name + '.png', colour, label, 'circle', 128)
