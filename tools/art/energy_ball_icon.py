# The icon of the energy-carrying ball (the onigiri, style 183) that flies from the chain to the
# energy bar: a rice ball, white triangle with a nori band and a glint.
from PIL import Image, ImageDraw, ImageFilter


def draw(art):
    size = 96
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((12, 12, 84, 86), radius=26, fill=(0, 0, 0, 0))
    d.polygon([(48, 8), (90, 84), (6, 84)], fill=(250, 250, 245, 255), outline=(150, 150, 140, 255))
    d.ellipse((8, 50, 88, 92), fill=(250, 250, 245, 255), outline=(150, 150, 140, 255), width=2)
    d.rectangle((30, 56, 66, 92), fill=(30, 50, 35, 255))
    d.line((34, 62, 62, 62), fill=(70, 100, 75, 255), width=2)
    d.ellipse((36, 22, 48, 34), fill=(255, 255, 255, 255))
    d.ellipse((60, 38, 70, 48), fill=(255, 210, 80, 255))  # the energy it carries
    art.out(art.TEX + 'Single/TargetIcon/3_183.png', img.filter(ImageFilter.SMOOTH), palette=64)
