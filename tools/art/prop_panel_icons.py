# The prop panel's pictures of the four in-level props (paint bucket, colour bomb, hammer, drill):
# the same symbols as their asset icons, drawn larger for the panel's header.


def draw(art):
    a = art.TEX + 'Single/AssetIcon/'
    kinds = {t: (label, colour, shape) for t, label, colour, shape in art.ASSET_TYPES}
    for t in (10, 11, 12, 13, 14):
        label, colour, shape = kinds[t]
        art.icon(a + '%d-2.png' % t, colour, label, shape, size=128)
