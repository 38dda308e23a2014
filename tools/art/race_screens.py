# The room and group races' pictures: each race's icon (its own symbol on a disc of its colour),
# the start panels' pictures, the ranking rows' backgrounds (the player's row apart), the score
# marks, the tip and marker dots, the multiplier badges of the star race.
def draw(art):
    from PIL import Image, ImageDraw
    S = art.art_symbols
    er = art.TEX + 'UI/EventRanking/'
    bg = art.TEX + 'Single/ActivityBackgrounds/'
    races = (('christmas', (200, 50, 50), S.gift), ('clown', (170, 60, 170), S.clown),
             ('miner', (200, 150, 40), S.pickaxe), ('mole', (120, 85, 50), S.mole),
             ('star', (240, 190, 40), S.star))

    def symbol_on_disc(rel, colour, fn, size=160):
        img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        dark = art.mix(colour, (0, 0, 0), 0.45)
        d.ellipse((4, 4, size - 5, size - 5), fill=art.mix(colour, (255, 255, 255), 0.35) + (255,),
                  outline=dark + (255,), width=7)
        p = S.Pen(int(size * 0.7))
        fn(p, colour)
        sym = p.done(int(size * 0.7))
        img.alpha_composite(sym, (int(size * 0.15), int(size * 0.15)))
        art.out(rel, img, palette=64)

    def scene(rel, colour, fn, w=640, h=400):
        img = Image.new('RGBA', (w, h), art.mix(colour, (40, 30, 50), 0.6) + (255,))
        d = ImageDraw.Draw(img)
        for i in range(7):
            r = 40 + i * 30
            d.ellipse((w / 2 - r * 2, h - r, w / 2 + r * 2, h + r), outline=art.mix(colour, (255, 255, 255), 0.2 + i * 0.08) + (255,), width=6)
        p = S.Pen(300)
        fn(p, colour)
        img.alpha_composite(p.done(300), ((w - 300) // 2, (h - 300) // 2))
        art.out(rel, img, palette=96)

    for name, colour, fn in races:
        symbol_on_disc(er + name + '_icon.png', colour, fn)
        p = S.Pen(64)
        fn(p, colour)
        art.out(er + name + '_score.png', p.done(64), palette=48)
        art.nine_slice(er + 'panel_' + name + '.png', 128, 128, 32, art.mix(colour, (250, 240, 225), 0.8),
                       art.mix(colour, (60, 40, 30), 0.5), 40, shine=False)
    scene(bg + 'img_bg_christmas.png', (200, 50, 50), S.gift)
    scene(bg + 'bg_clown_1.png', (170, 60, 170), S.clown)
    scene(bg + 'img_bg_miner.png', (200, 150, 40), S.pickaxe)
    scene(bg + 'img_bg_mole.png', (120, 85, 50), S.mole)
    scene(bg + 'star_bg_2.png', (240, 190, 40), S.star)
    art.nine_slice(er + 'row_other.png', 96, 96, 24, (250, 240, 222), (170, 130, 90), 32, shine=False)
    art.nine_slice(er + 'row_me.png', 96, 96, 24, (196, 238, 176), (60, 130, 60), 32, shine=False)
    art.nine_slice(er + 'score_other.png', 64, 64, 20, (236, 214, 186), (170, 130, 90), 24, shine=False)
    art.nine_slice(er + 'score_me.png', 64, 64, 20, (80, 160, 80), (30, 90, 30), 24, shine=False)
    art.icon(er + 'help.png', (80, 150, 230), '?', 'circle', 96)
    art.icon(er + 'offer.png', (230, 80, 120), 'GIFT', 'circle', 128)
    art.icon(er + 'no_prize.png', (120, 120, 130), 'CROSS', 'circle', 64)
    art.disc(er + 'red_dot.png', 36, (220, 40, 40), (255, 255, 255))
    # The reward-ready marker: a glowing chest over the icon.
    art.icon(er + 'reward_ready.png', (250, 200, 60), 'CHEST', 'circle', 128)
    # The star race's multiplier badges: x2/x3, x5 and x10 grow larger and warmer.
    ui3 = 'Assets/UI3.0/pic/'
    for rel, colour, text in (('doubl_rewards_01_01', (80, 170, 230), 'x2'), ('doubl_rewards_02_01', (230, 140, 40), 'x5'),
                              ('doubl_rewards_03_01', (220, 50, 60), 'x10')):
        img = Image.new('RGBA', (120, 80), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.rounded_rectangle((2, 2, 117, 77), radius=20, fill=colour + (255,), outline=art.mix(colour, (0, 0, 0), 0.5) + (255,), width=4)
        d.text((60, 40), text, font=art.font(34), fill=(255, 255, 255, 255), anchor='mm', stroke_width=2,
               stroke_fill=(30, 30, 30, 255))
        art.out(ui3 + rel + '.png', img, palette=32)
    # The start popups' colour schemes (blue, green, red): the popup body and its title band.
    scheme = art.TEX + 'UI/StartPanel/'
    for name, colour in (('blue', (70, 140, 220)), ('green', (70, 170, 90)), ('red', (210, 60, 55))):
        art.nine_slice(scheme + 'popup_' + name + '.png', 128, 128, 32, art.mix(colour, (250, 244, 232), 0.82),
                       art.mix(colour, (40, 30, 30), 0.35), 40, shine=False)
        art.nine_slice(scheme + 'title_' + name + '.png', 128, 64, 24, colour, art.mix(colour, (0, 0, 0), 0.45),
                       28, shine=True)
    # The in-level strips: the road the rivals stand on, the circus figures, name plates and the
    # fail look of an overtaken clown.
    img = Image.new('RGBA', (256, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 4, 255, 27), fill=(90, 80, 70, 255))
    for x in range(0, 256, 64):
        d.rectangle((x + 8, 14, x + 40, 18), fill=(240, 230, 200, 255))
    art.out(er + 'track.png', img, palette=16)
    clown = art.TEX + 'ClownRanking/'
    for rel, colour in (('Joker_1', (80, 190, 90)), ('Joker_2', (200, 70, 170))):
        p = S.Pen(96)
        S.clown(p, colour)
        art.out(clown + rel + '.png', p.done(96), palette=48)
    art.nine_slice(clown + 'name_you.png', 64, 32, 14, (80, 170, 80), (30, 90, 30), 16, shine=False)
    art.nine_slice(clown + 'name_other.png', 64, 32, 14, (120, 90, 140), (60, 40, 70), 16, shine=False)
    art.icon(clown + 'fail.png', (120, 120, 130), 'CROSS', 'circle', 96)
