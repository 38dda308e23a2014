# The glow behind the home card's chest while it is being claimed: a warm halo with rays, so the
# claim reads as the chest lighting up and not as another button.
def draw(art):
    from PIL import Image, ImageDraw, ImageFilter
    import math
    size = 256
    img = Image.new('RGBA', (size, size), (255, 214, 90, 0))
    d = ImageDraw.Draw(img)
    c = size / 2.0
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        d.polygon([(c, c), (c + math.cos(a0) * 124, c + math.sin(a0) * 124),
                   (c + math.cos(a1) * 124, c + math.sin(a1) * 124)], fill=(255, 226, 120, 150))
    d.ellipse((c - 70, c - 70, c + 70, c + 70), fill=(255, 240, 170, 230))
    img = img.filter(ImageFilter.GaussianBlur(6))
    art.out(art.TEX + 'UI/Home/card_chest_glow.png', img, palette=32)
