# Target icons of the ranking-event challenges as the level start panel lists them: the gold rush's
# gold nugget, the mole hunt's mole, the Christmas hunt's gift box, and the clown race's clown face.
from PIL import Image, ImageDraw


def nugget(size=96):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(14, 60), (28, 26), (56, 16), (82, 34), (86, 66), (58, 82), (26, 80)],
              fill=(240, 190, 40, 255), outline=(140, 90, 10, 255))
    d.polygon([(30, 34), (54, 24), (62, 40), (40, 48)], fill=(255, 236, 140, 255))
    d.ellipse((66, 48, 74, 56), fill=(255, 250, 210, 255))
    return img


def mole(size=96):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((8, 62, 88, 92), fill=(110, 70, 40, 255))  # the hole's rim of earth
    d.ellipse((22, 16, 74, 80), fill=(130, 95, 70, 255), outline=(70, 45, 30, 255), width=3)
    d.ellipse((34, 34, 42, 42), fill=(20, 20, 20, 255))
    d.ellipse((54, 34, 62, 42), fill=(20, 20, 20, 255))
    d.ellipse((40, 44, 56, 56), fill=(240, 140, 150, 255))
    d.rectangle((44, 56, 52, 64), fill=(255, 255, 255, 255))
    return img


def gift(size=96):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((14, 36, 82, 86), fill=(220, 50, 50, 255), outline=(120, 20, 20, 255), width=3)
    d.rectangle((10, 26, 86, 40), fill=(235, 70, 60, 255), outline=(120, 20, 20, 255), width=3)
    d.rectangle((42, 26, 54, 86), fill=(250, 210, 60, 255))
    d.ellipse((26, 8, 48, 30), outline=(250, 210, 60, 255), width=6)
    d.ellipse((48, 8, 70, 30), outline=(250, 210, 60, 255), width=6)
    return img


def clown(size=96):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((6, 24, 30, 54), fill=(60, 160, 240, 255))  # hair tufts
    d.ellipse((66, 24, 90, 54), fill=(60, 160, 240, 255))
    d.ellipse((18, 14, 78, 86), fill=(250, 240, 230, 255), outline=(90, 60, 60, 255), width=3)
    d.ellipse((32, 36, 42, 46), fill=(30, 30, 30, 255))
    d.ellipse((54, 36, 64, 46), fill=(30, 30, 30, 255))
    d.ellipse((40, 46, 56, 62), fill=(230, 40, 40, 255))
    d.arc((30, 50, 66, 76), 20, 160, fill=(200, 30, 30, 255), width=4)
    d.polygon([(36, 16), (48, 0), (60, 16)], fill=(250, 200, 40, 255))
    return img


def draw(art):
    t = art.TEX + 'Single/TargetIcon/'
    art.out(t + '3_132.png', nugget(), palette=48)
    art.out(t + '3_162.png', mole(), palette=48)
    art.out(t + '3_168.png', gift(), palette=48)
    art.out(art.TEX + 'ClownRanking/time_clown.png', clown(), palette=48)
