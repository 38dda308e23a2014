# The shop's pictures: coin piles that grow with the pack, gift boxes for the bundles, the two
# row tags and the two pictures of the purchase success popup.
def draw(art):
    coins = art.TEX + 'Single/ShopCoinIcon/shop_coins_'
    gold = (250, 190, 40)
    for i in range(1, 5):
        art.icon(coins + 'pack%d.png' % i, gold, 'COIN', 'circle', 160, variant=i)
    for i, colour in ((1, (230, 80, 120)), (2, (90, 140, 230)), (3, (120, 190, 90))):
        art.icon(coins + 'gift%d.png' % i, colour, 'GIFT', 'box', 200)
    art.icon(art.TEX + 'UI/Shop/Popular.png', (240, 110, 40), 'STAR', 'star', 64)
    art.icon(art.TEX + 'UI/Shop/Best Value.png', (220, 60, 160), 'GEM', 'circle', 64)
    art.icon('Assets/UI3.0/coins01.png', gold, 'COIN', 'circle', 256, variant=2)
    art.icon('Assets/UI3.0/coins02.png', (230, 80, 120), 'GIFT', 'box', 256)
    # Title banners of the offer strip's pages, and the battle-pass page's pictures.
    title = art.TEX + 'Single/PromotionTitleText/'
    for name, colour, label in (('life_bg', (230, 60, 80), 'LIFE'), ('reviveRight_bg', (240, 150, 40), 'GIFT'),
                                ('starter_bg', (90, 170, 90), 'GIFT'), ('streakBird_bg', (70, 150, 220), 'STAR'),
                                ('Boss_bg', (150, 60, 60), 'BOSS'), ('pyramid_bg', (210, 170, 90), 'GEM')):
        art.icon(title + name + '.png', colour, label, 'box', 128)
    big = art.TEX + 'UIBigTextrue/'
    art.icon(big + 'treasure_map_pic4.png', (150, 90, 200), 'CHEST', 'box', 256)
    art.icon(big + 'treasure_map_pic5.png', (120, 80, 190), 'CHEST', 'box', 256)
