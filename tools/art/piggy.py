# The piggy bank: the pig filling (pink), full (gold, coins on top), broken open and lost (grey),
# and the full pig of the home offer column.
def draw(art):
    from PIL import Image, ImageDraw

    def pig(size, body, coins=False, cracked=False):
        w, h = size
        img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        dark = tuple(int(c * 0.6) for c in body)
        cx, cy = w // 2, int(h * 0.55)
        bw, bh = int(w * 0.38), int(h * 0.3)
        for lx in (-0.22, -0.08, 0.1, 0.24):  # legs
            x = cx + int(lx * w)
            d.rounded_rectangle((x - w // 30, cy + bh - h // 12, x + w // 30, cy + bh + h // 14), 6, fill=dark + (255,))
        d.polygon([(cx - bw // 2, cy - bh + 4), (cx - bw // 2 + w // 12, cy - bh - h // 8), (cx - bw // 4, cy - bh + 10)],
                  fill=dark + (255,))  # ear
        d.ellipse((cx - bw, cy - bh, cx + bw, cy + bh), fill=body + (255,), outline=dark + (255,), width=max(3, w // 80))
        d.ellipse((cx + bw - w // 10, cy - h // 14, cx + bw + w // 14, cy + h // 14), fill=dark + (255,))  # snout
        d.ellipse((cx + bw - w // 30, cy - h // 40, cx + bw - w // 60 + 4, cy + h // 40), fill=(60, 30, 30, 255))
        d.ellipse((cx + bw // 3, cy - bh // 2, cx + bw // 3 + w // 22, cy - bh // 2 + w // 22), fill=(40, 30, 30, 255))
        d.rounded_rectangle((cx - w // 10, cy - bh - 2, cx + w // 10, cy - bh + h // 40), 4, fill=(50, 30, 30, 255))
        if coins:
            for i, dx in enumerate((-0.12, 0.0, 0.12)):
                x = cx + int(dx * w)
                y = cy - bh - h // 10 - (i % 2) * h // 30
                d.ellipse((x - w // 14, y - w // 28, x + w // 14, y + w // 28), fill=(255, 205, 50, 255),
                          outline=(170, 120, 20, 255), width=3)
        if cracked:
            pts = [(cx - bw // 3, cy - bh), (cx - bw // 6, cy - bh // 3), (cx - bw // 3, cy), (cx, cy + bh // 3),
                   (cx - bw // 8, cy + bh)]
            d.line(pts, fill=(40, 20, 20, 255), width=max(4, w // 60))
        return img

    other = art.TEX + 'Single/Other/'
    art.out(other + 'pig_0.png', pig((360, 300), (245, 160, 185)), palette=64)
    art.out(other + 'pig.png', pig((360, 300), (245, 195, 70), coins=True), palette=64)
    art.out(other + 'pig_broken.png', pig((420, 350), (245, 195, 70), coins=True, cracked=True), palette=64)
    art.out(other + 'pig_lost.png', pig((420, 350), (150, 150, 155), cracked=True), palette=64)
    icons = art.TEX + 'Single/PromotionIcon/'
    art.out(icons + 'pigIcon_full.png', pig((128, 128), (245, 195, 70), coins=True), palette=64)
