# The boards' pictures: the gold, silver and bronze place medals, the league crown beside a
# player's feathers, the row backgrounds (other players, the player's own row, the own row of a
# finished league) and the weekly podium's chests.
def draw(art):
    from PIL import Image, ImageDraw
    r = art.TEX + 'UI/Leaderboard/'
    for place, colour in ((1, (245, 196, 40)), (2, (196, 204, 214)), (3, (205, 127, 50))):
        size = 128
        img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        ribbon = (200, 60, 60, 255) if place == 1 else ((70, 110, 200, 255) if place == 2 else (60, 150, 80, 255))
        d.polygon([(36, 0), (60, 0), (64, 50), (44, 56)], fill=ribbon)
        d.polygon([(92, 0), (68, 0), (64, 50), (84, 56)], fill=ribbon)
        dark = art.mix(colour, (0, 0, 0), 0.45)
        d.ellipse((14, 34, 114, 126), fill=colour + (255,), outline=dark + (255,), width=6)
        d.ellipse((30, 50, 98, 110), outline=art.mix(colour, (255, 255, 255), 0.4) + (255,), width=4)
        d.text((64, 81), str(place), font=art.font(44), fill=(255, 255, 255, 255), anchor='mm',
               stroke_width=3, stroke_fill=dark + (255,))
        art.out(r + 'medal_%d.png' % place, img, palette=48)
    art.icon(r + 'crown.png', (240, 180, 40), 'CROWN')
    art.nine_slice(r + 'row_bg_0.png', 96, 96, 24, (250, 240, 222), (170, 130, 90), 32, shine=False)
    art.nine_slice(r + 'row_bg_1.png', 96, 96, 24, (196, 238, 176), (60, 130, 60), 32, shine=False)
    art.nine_slice(r + 'row_bg_2.png', 96, 96, 24, (255, 226, 140), (180, 120, 30), 32, shine=False)
    for i, colour in enumerate(((240, 190, 50), (190, 196, 210), (200, 130, 70))):
        art.icon(r + 'chest_%d.png' % i, colour, 'CH%d' % (3 - i) if i else 'CH3', shape='box', variant=0)
