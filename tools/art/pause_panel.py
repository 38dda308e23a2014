# The pause panel's way back into the level: a white play triangle on the resume button.
from PIL import Image, ImageDraw


def draw(art):
    img = Image.new('RGBA', (50, 56), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(6, 4), (46, 28), (6, 52)], fill=(255, 255, 255, 255), outline=(30, 90, 36, 255))
    art.out(art.TEX + 'UI/Common/play.png', img, palette=16)
