# The pause panel's switches: a speaker for the sounds, a note for the music, a buzzing phone for
# the vibration; and the ball guide's magnifier over a ball.


def speaker(p, c):
    p.poly([(0.12, 0.38), (0.3, 0.38), (0.52, 0.18), (0.52, 0.82), (0.3, 0.62), (0.12, 0.62)], c, None)
    p.arc(0.42, 0.3, 0.74, 0.7, -50, 50, c, 0.06)
    p.arc(0.42, 0.16, 0.92, 0.84, -50, 50, c, 0.06)


def note(p, c):
    p.ellipse(0.16, 0.62, 0.42, 0.84, c)
    p.ellipse(0.56, 0.54, 0.82, 0.76, c)
    p.line([(0.4, 0.72), (0.4, 0.2)], c, 0.06)
    p.line([(0.8, 0.64), (0.8, 0.12)], c, 0.06)
    p.poly([(0.37, 0.16), (0.83, 0.08), (0.83, 0.22), (0.37, 0.3)], c, None)


def phone(p, c):
    p.rect(0.34, 0.14, 0.66, 0.86, (0, 0, 0, 0), c, 0.06, 0.06)
    p.rect(0.44, 0.74, 0.56, 0.78, c)
    for x0, x1 in ((0.14, 0.24), (0.76, 0.86)):
        p.line([(x0, 0.34), (x1, 0.42), (x0, 0.5), (x1, 0.58), (x0, 0.66)], c, 0.045)


def draw(art):
    sym = art.art_symbols
    white = (255, 255, 255, 255)
    for name, fn in (('sound', speaker), ('music', note), ('vibrate', phone)):
        pen = sym.Pen(96)
        fn(pen, white)
        art.out(art.TEX + 'UI/Options/%s.png' % name, pen.done(96), palette=16)
    art.icon(art.TEX + 'UI/Options/guide.png', (120, 160, 220), 'MAG', size=96)
