# The league feather that flies from the middle of the home screen to the play button's streak
# badge after a won league level: a golden quill with a dark shaft.
def draw(art):
    from PIL import Image, ImageDraw
    size = 96
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    gold, dark = (246, 196, 60), (150, 96, 20)
    vane = [(20, 84), (30, 52), (48, 26), (74, 10), (86, 12), (78, 36), (60, 60), (34, 80)]
    d.polygon(vane, fill=gold + (255,), outline=dark + (255,))
    for i in range(1, 6):
        t = i / 6.0
        x, y = 20 + (84 - 20) * t, 84 - (84 - 12) * t
        d.line((x, y, x - 12, y - 14 + i), fill=art.mix(gold, (255, 255, 255), 0.45) + (255,), width=2)
    d.line((12, 92, 84, 12), fill=dark + (255,), width=4)
    art.out(art.TEX + 'UI/Home/league_feather.png', img, palette=32)
