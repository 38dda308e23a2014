"""The difficulty skin the level's panels carry: which of their pictures and texts change with the
level's difficulty (normal, hard, super hard), and to what."""

SKIN = 'Assets/Arts/Textures/UI/Difficulty/'


def difficulty_skin(body=None, ribbon=None, faces=(), titles=()):
    """The GameDiffictBackground component: `body` and `ribbon` are paths of images that take the
    panel and ribbon pictures of the difficulty, `faces` texts that take its face colour (on the
    panel body) and `titles` texts that take its title colour (on the ribbon)."""
    infos = []
    if body:
        infos.append({'backgroundImg': body, 'backgroundSps': [SKIN + 'panel_bg_%d.png' % i for i in range(3)]})
    if ribbon:
        infos.append({'backgroundImg': ribbon, 'backgroundSps': [SKIN + 'title_bg_%d.png' % i for i in range(3)]})
    return {'type': 'GameDiffictBackground', 'backgroundInfos': infos,
            'fontMaterial': [[0.45, 0.25, 0.1, 1], [0.72, 0.12, 0.1, 1], [0.38, 0.14, 0.6, 1]],
            'tmps': list(faces),
            'colorTMPs': list(titles),
            'colors': [[1, 1, 1, 1], [1, 0.9, 0.55, 1], [0.92, 0.86, 1, 1]]}


def band_skin(titles=()):
    """The skin of a banner band (the goal intro's and the target banner's "BackgroundA"): the band
    itself takes the band picture of the difficulty."""
    skin = difficulty_skin(titles=titles)
    skin['backgroundInfos'] = [{'backgroundImg': '', 'backgroundSps': [SKIN + 'band_bg_%d.png' % i for i in range(3)]}]
    return skin


def templates():
    return []
