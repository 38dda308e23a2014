# The players' head pictures (one per avatar row): a face on a coloured disc, each with its own
# colour and a mark of its own so two players' heads are told apart at a glance.
def draw(art):
    from PIL import Image, ImageDraw
    colours = [(90, 150, 230), (230, 120, 80), (110, 190, 100), (200, 90, 180), (240, 190, 60), (80, 190, 190),
               (160, 110, 220), (220, 80, 90), (120, 140, 160), (250, 150, 40), (70, 120, 90), (180, 150, 110)]
    for i, colour in enumerate(colours):
        size = 128
        img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse((2, 2, size - 3, size - 3), fill=colour + (255,), outline=art.mix(colour, (0, 0, 0), 0.45) + (255,), width=5)
        skin = (250, 220, 190)
        d.ellipse((34, 26, 94, 86), fill=skin + (255,))
        d.pieslice((22, 80, 106, 150), 180, 360, fill=art.mix(colour, (255, 255, 255), 0.45) + (255,))
        d.ellipse((50, 48, 58, 56), fill=(40, 40, 50, 255))
        d.ellipse((70, 48, 78, 56), fill=(40, 40, 50, 255))
        d.arc((52, 56, 76, 74), 20, 160, fill=(150, 60, 60, 255), width=3)
        # The hair: a cap whose shape differs with the avatar.
        hair = art.mix(colour, (30, 20, 10), 0.6) + (255,)
        kind = i % 4
        if kind == 0:
            d.chord((32, 18, 96, 60), 180, 360, fill=hair)
        elif kind == 1:
            for k in range(5):
                d.polygon([(36 + k * 12, 40), (42 + k * 12, 16), (48 + k * 12, 40)], fill=hair)
        elif kind == 2:
            d.chord((30, 16, 98, 64), 180, 360, fill=hair)
            d.rectangle((30, 38, 38, 80), fill=hair)
            d.rectangle((90, 38, 98, 80), fill=hair)
        else:
            d.polygon([(40, 34), (64, 6), (88, 34)], fill=hair)
        art.out('Leaderboard/HeadPortrait/%d.png' % i, img, palette=48)
