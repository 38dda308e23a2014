# The tick and cross of met and missed targets, the retry prize's gift (target counters, the target banner's blocks) and
# the win panel's reward pictures: coins, the level key, the league cup, the race star, the frog.


def draw(art):
    common = art.TEX + 'UI/Common/'
    art.icon(common + 'Tick.png', (60, 170, 80), 'TICK', size=64)
    art.icon(common + 'Cross.png', (210, 60, 60), 'CROSS', size=64)
    # The lose panel's retry for a video wins a prize: a gift.
    art.icon(common + 'Gift.png', (220, 90, 120), 'GIFT', size=96)
    win = art.TEX + 'UI/Win/'
    for name, label, colour in (('Coin', 'COIN', (250, 190, 40)), ('Key', 'KEY', (230, 170, 50)),
                                ('Cup', 'CUP', (240, 190, 60)), ('Star', 'STAR', (250, 210, 60)),
                                ('Frog', 'FROG', (90, 180, 80))):
        art.icon(win + name + '.png', colour, label, size=128)
