# The temple ladder's cloud layer: a soft white cloud, drawn over the ladder half see-through.
from PIL import Image, ImageDraw, ImageFilter

EV = 'Assets/Arts/Textures/Single/Event/'


def cloud(w=400, h=180):
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for cx, cy, r in ((0.25, 0.62, 0.22), (0.45, 0.45, 0.3), (0.68, 0.55, 0.25), (0.82, 0.68, 0.16),
                      (0.5, 0.72, 0.24)):
        d.ellipse(((cx - r * 0.45) * w, (cy - r) * h, (cx + r * 0.45) * w, (cy + r) * h), fill=(255, 255, 255, 235))
    d.rectangle((0.15 * w, 0.68 * h, 0.88 * w, 0.86 * h), fill=(255, 255, 255, 235))
    return img.filter(ImageFilter.GaussianBlur(3))


def draw(art):
    art.out(EV + 'cloud.png', cloud(), palette=32)
