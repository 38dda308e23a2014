# The claw gauge above the shooter in claw levels: a ring that fills clockwise from the top as the
# claw's energy grows and empties as the claw's time runs down, one sheet frame per step.
from PIL import Image, ImageDraw, ImageFilter

FRAMES = 21  # frame i shows i / (FRAMES - 1) of the ring filled


def draw(art):
    size, cols = 120, 7
    rows = (FRAMES + cols - 1) // cols
    img = Image.new('RGBA', (size * cols, size * rows), (0, 0, 0, 0))
    names, rects = [], {}
    for i in range(FRAMES):
        frame = Image.new('RGBA', (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(frame)
        box = (10, 10, size - 10, size - 10)
        d.ellipse(box, outline=(60, 50, 30, 170), width=14)
        if i:
            # PIL measures angles clockwise from three o'clock; the fill starts at twelve.
            d.arc(box, -90, -90 + 360.0 * i / (FRAMES - 1), fill=(255, 200, 50, 255), width=14)
        if i == FRAMES - 1:
            d.ellipse((28, 28, size - 28, size - 28), outline=(255, 245, 200, 220), width=4)
        x, y = (i % cols) * size, (i // cols) * size
        img.paste(frame.filter(ImageFilter.SMOOTH), (x, y))
        name = 'minerTime_gauge_%d' % i
        names.append(name)
        rects[name] = [x, y, size, size]
    rel = art.TEX + 'Scene/Tower/minerTime_gauge.png'
    art.out(rel, img, palette=64)
    art.out_json(rel + '.frames.json', {'frames': names, 'rects': rects})
