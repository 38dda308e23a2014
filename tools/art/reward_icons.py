# The reward cells' icons: one picture and one template per asset kind, counted
# ("AssetContainer/Icons/<kind>") and unlimited for a time ("AssetContainer/InfiniteIcons/<kind>"),
# each the kind's own symbol, so every reward a panel shows can be told apart.
def draw(art):
    base = 'Assets/Arts/AssetContainer/'

    def template(name, sprite, size):
        return {'name': name, 'layer': 5, 'components': [
            {'type': 'RectTransform', 'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'pivot': [0.5, 0.5],
             'sizeDelta': [size, size], 'anchoredPosition': [0, 0]},
            {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': sprite, 'raycastTarget': False}],
            'children': []}

    for kind, label, colour, shape in art.ASSET_TYPES:
        if kind in (300, 400):
            continue  # names and head pictures have views of their own
        for folder in ('Icons/', 'InfiniteIcons/'):
            picture = base + folder + '%d.png' % kind
            art.icon(picture, colour, label, shape, 120)
            art.out_json(base + folder + '%d.prefab.json' % kind, template('Icon', picture, 120))
        # The reward widgets' and flights' pictures of the same kind, counted ("ResIcon/0") and
        # timed ("ResIcon/1").
        for folder in ('0/', '1/'):
            art.icon('Assets/Arts/ResIcon/' + folder + '%d.png' % kind, colour, label, shape, 120)
