# The shop's pictures: coin piles that grow with the pack, gift boxes for the bundles, the two
# row tags and the two pictures of the purchase success popup.
def ribbon(w, h, colour, ss=4):
    from PIL import Image, ImageDraw
    pale = tuple(int(c + (255 - c) * 0.72) for c in colour) + (255,)
    tail = tuple(int(c + (255 - c) * 0.45) for c in colour) + (255,)
    edge = tuple(int(c * 0.6) for c in colour) + (255,)
    W, H, t = w * ss, h * ss, h * ss // 2
    img = Image.new('RGBA', (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # the two notched tails behind the band, then the band itself
    top, bottom, inner = H * 0.18, H * 0.82, t + 4 * ss
    d.polygon([(0, top), (inner, top), (inner, bottom), (0, bottom), (t * 0.45, H / 2)], fill=tail, outline=edge)
    d.polygon([(W, top), (W - inner, top), (W - inner, bottom), (W, bottom), (W - t * 0.45, H / 2)], fill=tail,
              outline=edge)
    d.rounded_rectangle((t * 0.7, 2 * ss, W - t * 0.7, H - 2 * ss), radius=8 * ss, fill=pale, outline=edge, width=3 * ss)
    return img.resize((w, h), Image.LANCZOS)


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
    # Each is a ribbon the page's title is written on (the pages show them at their own size), pale
    # enough for the title's brown letters, in the offer's own colour.
    title = art.TEX + 'Single/PromotionTitleText/'
    for name, colour in (('life_bg', (230, 60, 80)), ('reviveRight_bg', (240, 150, 40)), ('starter_bg', (90, 170, 90)),
                         ('streakBird_bg', (70, 150, 220)), ('Boss_bg', (150, 60, 60)), ('pyramid_bg', (210, 170, 90))):
        art.out(title + name + '.png', ribbon(400, 70, colour), palette=64)
    big = art.TEX + 'UIBigTextrue/'
    art.icon(big + 'treasure_map_pic4.png', (150, 90, 200), 'CHEST', 'box', 256)
    art.icon(big + 'treasure_map_pic5.png', (120, 80, 190), 'CHEST', 'box', 256)
