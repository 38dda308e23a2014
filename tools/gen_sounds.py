#!/usr/bin/env python3
"""Synthesises the game's placeholder sounds into data/Audio/<name>.wav (mono, 16 kHz, 16 bit):
every clip name the audio table and the game use, by kind (interface clicks, ball sounds, blasts,
boss cries, reward jingles, ambience, one music loop per map style), each exactly as long as
data/Audio/ClipLengths.json (written here too) says. Music and ambience loop without a seam.

Run from the repository root: python3 tools/gen_sounds.py
"""
import json
import math
import os
import random
import struct
import zlib
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_configs  # noqa: E402  (the audio table's clip names)

RATE = 16000
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'Audio')


def note(n):
    """Frequency of a note, in semitones from A4."""
    return 440.0 * 2 ** (n / 12.0)


def tone(freq, dur, vol=0.5, attack=0.005, decay=None, wave_kind='sine', slide=0.0):
    n = int(RATE * dur)
    out = []
    phase = 0.0
    decay = decay if decay is not None else dur
    for i in range(n):
        t = i / RATE
        f = freq * (1 + slide * t / dur)
        phase += 2 * math.pi * f / RATE
        if wave_kind == 'sine':
            s = math.sin(phase)
        elif wave_kind == 'square':
            s = 0.6 if math.sin(phase) >= 0 else -0.6
        elif wave_kind == 'tri':
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:  # bell: a sine with a bright overtone
            s = 0.7 * math.sin(phase) + 0.3 * math.sin(phase * 2.76)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t * 5.0 / decay)
        out.append(s * vol * env)
    return out


def noise(dur, vol=0.4, decay=None, seed=1):
    rnd = random.Random(seed)
    n = int(RATE * dur)
    decay = decay or dur
    prev = 0.0
    out = []
    for i in range(n):
        prev = prev * 0.6 + rnd.uniform(-1, 1) * 0.4  # a little low-passed
        out.append(prev * vol * math.exp(-(i / RATE) * 5.0 / decay))
    return out


def mix(*tracks, at=None):
    at = at or [0.0] * len(tracks)
    n = max(int(a * RATE) + len(t) for t, a in zip(tracks, at))
    out = [0.0] * n
    for t, a in zip(tracks, at):
        o = int(a * RATE)
        for i, s in enumerate(t):
            out[o + i] += s
    return out


def seq(notes, step, dur, **kw):
    """notes: semitone offsets (None for a rest) played every step seconds."""
    parts, at = [], []
    for i, n in enumerate(notes):
        if n is None:
            continue
        parts.append(tone(note(n), dur, **kw))
        at.append(i * step)
    return mix(*parts, at=at)


def fit(samples, length, loop):
    """Exactly `length` seconds: a one-shot is cut (with a short fade) or padded with silence; a
    loop is folded onto itself, so that whatever rings past its end sounds at its start."""
    n = int(round(length * RATE))
    if loop:
        out = [0.0] * n
        for i, s in enumerate(samples):
            out[i % n] += s
        return out
    out = list(samples[:n]) + [0.0] * max(0, n - len(samples))
    fade = min(n, int(0.01 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def write(name, samples, lengths):
    os.makedirs(OUT, exist_ok=True)
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    data = b''.join(struct.pack('<h', int(max(-1, min(1, s * scale)) * 32767)) for s in samples)
    with wave.open(os.path.join(OUT, name + '.wav'), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    lengths[name] = round(len(samples) / RATE, 3)



def music_loop(root, chords, bass_kind, lead, beat):
    """Bars of four beats: a pad per bar, a bass on each beat and a lead line of eighth notes.
    Voices that ring past the last bar are folded back onto the first (see fit), so the loop
    has no seam."""
    bar = beat * 4
    length = bar * len(chords)
    parts, at = [], []
    for b, chord in enumerate(chords):
        for n in chord:
            parts.append(tone(note(root + n), bar * 0.95, vol=0.10, attack=0.08, decay=bar * 2, wave_kind='tri'))
            at.append(b * bar)
        for q in range(4):
            parts.append(tone(note(root + chord[0] - 12), beat * 0.9, vol=0.22, decay=beat, wave_kind=bass_kind))
            at.append(b * bar + q * beat)
    for i, n in enumerate(lead):
        if n is not None:
            parts.append(tone(note(root + n + 12), beat * 0.45, vol=0.12, decay=beat * 0.5, wave_kind='bell'))
            at.append(i * beat * 0.5)
    return fit(mix(*parts, at=at), length, True), length


# Chord progressions (semitones from the key's root) and scales for the map styles' music.
MAJOR = [0, 2, 4, 7, 9, 12, 14, 16]
MINOR = [0, 3, 5, 7, 10, 12, 15, 17]
PROGRESSIONS = {
    'major': [[0, 4, 7], [5, 9, 12], [7, 11, 14], [0, 4, 7]],
    'minor': [[0, 3, 7], [8, 12, 15], [5, 8, 12], [7, 10, 14]],
    'dark': [[0, 3, 7], [1, 5, 8], [0, 3, 7], [7, 10, 13]],
    'bright': [[0, 4, 7], [9, 12, 16], [5, 9, 12], [7, 11, 14]],
}
# One music loop per map style (the names the level's path style picks), plus the menu, boss
# and festive music: key, mood, bass voice and beat length.
MUSIC = {
    'BGM_Menu': (-5, 'major', 'tri', 0.3), 'EventFrog': (-3, 'bright', 'tri', 0.3), 'BGM_Rainforest': (-9, 'minor', 'sine', 0.3),
    'BGM_Desert': (-7, 'dark', 'tri', 0.32), 'BGM_Winter': (-2, 'bright', 'sine', 0.34),
    'BGM_Volcano': (-11, 'dark', 'square', 0.26), 'BGM_Boss': (-12, 'dark', 'square', 0.22),
    'BGM_Uncharted': (-4, 'minor', 'tri', 0.3), 'BGM_Mine': (-8, 'dark', 'tri', 0.3),
    'BGM_CastleRuins': (-6, 'minor', 'sine', 0.34), 'BGM_SkyLand': (0, 'bright', 'sine', 0.3),
    'BGM_Machinarium': (-10, 'minor', 'square', 0.26), 'BGM_West': (-5, 'major', 'square', 0.3),
    'BGM_Cooking': (-3, 'major', 'tri', 0.28), 'BGM_Circus': (-1, 'bright', 'square', 0.24),
    'BGM_Dino': (-9, 'major', 'tri', 0.32), 'BGM_Magic': (-4, 'bright', 'sine', 0.32),
    'BGM_Christmas': (-2, 'major', 'sine', 0.28), 'BGM_Xmas': (-2, 'bright', 'sine', 0.28),
    'BGM_CatVillage': (-3, 'bright', 'tri', 0.3), 'BGM_PirateHarbor02': (-7, 'minor', 'square', 0.28),
    'BGM_JapStyle': (-6, 'minor', 'sine', 0.34), 'BGM_JapStyleNight': (-8, 'dark', 'sine', 0.38),
    'BGM_HauntedManor': (-10, 'dark', 'tri', 0.36),
    # The mining race's music (its screen's own loop).
    'EventMine': (-8, 'minor', 'tri', 0.3),
}
AMBIENCE_LENGTH = 4.0


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()))


def music(name):
    root, mood, bass, beat = MUSIC[name]
    rnd = rng_for(name)
    scale = MINOR if mood in ('minor', 'dark') else MAJOR
    lead = []
    step = rnd.randrange(len(scale))
    for i in range(32):  # eighth notes over four bars, a rest now and then, a walk on the scale
        if i % 8 == 7 or rnd.random() < 0.18:
            lead.append(None)
            continue
        step = max(0, min(len(scale) - 1, step + rnd.choice((-2, -1, -1, 1, 1, 2))))
        lead.append(scale[step])
    return music_loop(root, PROGRESSIONS[mood], bass, lead, beat)


def ambience(name, length):
    """Wind, rain or embers: low-passed noise with slow swells, folded into a seamless loop."""
    rnd = rng_for(name)
    n = int(round(length * RATE))
    fade = int(0.05 * RATE)
    smooth = {'AMB_Rainforest': 0.5, 'AMB_Desert': 0.9, 'AMB_Winter': 0.95, 'AMB_Volcano': 0.8}.get(name, 0.85)
    prev, raw = 0.0, []
    for i in range(n + fade):
        prev = prev * smooth + rnd.uniform(-1, 1) * (1 - smooth)
        raw.append(prev)
    # the noise that runs on past the end is cross-faded into the start, so the loop's last
    # sample leads into its first without a jump
    out = raw[:n]
    for i in range(fade):
        t = i / fade
        out[i] = raw[i] * t + raw[n + i] * (1 - t)
    for i in range(n):  # swells of whole cycles over the loop
        out[i] *= 0.6 + 0.4 * math.sin(2 * math.pi * 2 * i / n) * math.sin(2 * math.pi * 3 * i / n)
    if 'Rainforest' in name:  # drops
        for k in range(int(length * 6)):
            at = rnd.uniform(0, length - 0.1)
            drop = tone(rnd.uniform(1800, 3200), 0.05, vol=0.25, decay=0.02)
            o = int(at * RATE)
            for j, s in enumerate(drop):
                out[(o + j) % n] += s
    return out


# The kind of an effect clip, from its name.
def kind(name):
    low = name.lower()
    if name.startswith('AMB_'):
        return 'ambience'
    if name.startswith('BGM_'):
        return 'music'
    if any(w in low for w in ('roar', 'laugh', 'ouch', 'pirate')) or name.startswith(('Boss', 'HitBoss')) \
            or 'boss' in low or 'mouse' in low:
        return 'boss'
    if any(w in low for w in ('blowup', 'boom', 'bomb', 'explosion', 'rocket', 'landmine', 'lightning',
                              'impact', 'blast', 'drill', 'hammer', 'break', 'strike')):
        return 'blast'
    if any(w in low for w in ('complete', 'claim', 'chest', 'unlock', 'success', 'coin', 'star', 'treasure',
                              'reward', 'gain', 'get', 'collect', 'revive', 'correct', 'cash', 'diamond',
                              'winning', 'streak', 'relic', 'spreadflowers', 'fullsaving', 'daily', 'prize',
                              'checkpoint', 'ready', 'appear', 'light0', 'horn')):
        return 'jingle'
    if any(w in low for w in ('btn', 'msg', 'slide', 'scroll', 'tick', 'pick', 'switch', 'click', 'progress',
                              'exhibition', 'table', 'sofa', 'picture', 'globe', 'chandelier', 'barrel',
                              'bookcase', 'carpet', 'flower', 'curtains', 'desktop', 'inside', 'error',
                              'move_in', 'build', 'battlepass', 'chain', 'slience', 'spin', 'mask', 'dig',
                              'woosh', 'remind', 'scoreeffect', 'movesscore')):
        return 'click'
    return 'ball'


def effect(name, length):
    """A one-shot of its kind, varied by its name and sized to its length."""
    rnd = rng_for(name)
    k = kind(name)
    d = max(0.05, length)
    if k == 'click':
        f = rnd.uniform(700, 1600)
        return mix(tone(f, min(d, 0.08), vol=0.5, decay=0.04, wave_kind=rnd.choice(('square', 'tri'))),
                   tone(f * 1.5, min(d, 0.06), vol=0.25, decay=0.03), noise(min(d, 0.02), 0.12, seed=rnd.randrange(99)),
                   at=[0, min(d * 0.4, 0.03), 0])
    if k == 'blast':
        return mix(noise(d, 0.7, decay=d * 0.8, seed=rnd.randrange(99)),
                   tone(rnd.uniform(60, 110), d, vol=0.6, decay=d * 0.7, slide=-0.5),
                   tone(rnd.uniform(300, 500), min(d, 0.15), vol=0.3, decay=0.08, wave_kind='square', slide=-0.8))
    if k == 'boss':
        f = rnd.uniform(70, 160)
        growl = tone(f, d, vol=0.55, attack=0.05, decay=d * 1.5, wave_kind='square', slide=rnd.uniform(-0.4, 0.3))
        grit = noise(d, 0.3, decay=d * 1.2, seed=rnd.randrange(99))
        return mix(growl, grit, tone(f * 1.5, d * 0.8, vol=0.25, attack=0.05, decay=d, wave_kind='tri'))
    if k == 'jingle':
        base = rnd.choice((12, 14, 16, 19))
        steps = rnd.choice(([0, 4, 7, 12], [0, 7, 12, 16], [0, 4, 7, 11, 14], [0, 5, 9, 12]))
        step = min(0.09, d / (len(steps) + 1))
        return seq([base + n for n in steps], step, max(0.12, d - step * (len(steps) - 1)), vol=0.35,
                   wave_kind='bell')
    # a ball's knock or pop, pitched by name
    f = rnd.uniform(220, 900)
    return mix(tone(f, min(d, 0.25), vol=0.5, decay=min(d, 0.25) * 0.6, wave_kind=rnd.choice(('sine', 'bell')),
                    slide=rnd.uniform(-0.3, 0.5)),
               noise(min(d, 0.05), 0.3, seed=rnd.randrange(99)),
               tone(f * 2, min(d, 0.12), vol=0.2, decay=0.05), at=[0, 0, min(d * 0.3, 0.05)])


def main():
    lengths = {}
    clips = {}  # name -> samples of the hand-made clips

    def made(name, samples):
        clips[name] = samples

    click = mix(tone(1400, 0.05, vol=0.5, decay=0.03, wave_kind='square'), noise(0.02, 0.15, seed=2))
    made('Btn', click)
    made('Btn02', tone(1000, 0.06, vol=0.5, decay=0.04, wave_kind='square'))
    made('LevelBtn', mix(tone(900, 0.08, 0.4, decay=0.05, wave_kind='square'),
                         tone(1350, 0.08, 0.35, decay=0.05, wave_kind='square'), at=[0, 0.05]))
    made('Shoot', mix(tone(700, 0.16, vol=0.5, decay=0.12, slide=-0.6, wave_kind='tri'), noise(0.10, 0.25, seed=3)))
    made('TouchBall', mix(tone(320, 0.09, vol=0.6, decay=0.05), noise(0.04, 0.35, seed=4)))
    for i in range(3):  # a match, brighter for longer matches
        made('BallMatch0%d' % (i + 1), seq([12 + i * 2, 16 + i * 2, 19 + i * 2], 0.05, 0.22, vol=0.4,
                                          wave_kind='bell'))
    for i in range(1, 7):  # combos climb a scale; the level plays "Combo_0N", the table lists "Combo0N"
        c = seq([7 + i * 2, 11 + i * 2, 14 + i * 2, 19 + i * 2], 0.06, 0.25, vol=0.35, wave_kind='bell')
        made('Combo0%d' % i, c)
        made('Combo_0%d' % i, c)
    made('Completed', seq([3, 7, 10, 15, None, 15, 19, 22], 0.12, 0.5, vol=0.35, wave_kind='tri'))
    made('Lose', seq([7, 6, 5, 2], 0.22, 0.45, vol=0.4, wave_kind='tri', slide=-0.05))
    made('PickCoin', mix(tone(note(26), 0.08, 0.4, decay=0.06, wave_kind='bell'),
                         tone(note(31), 0.22, 0.4, decay=0.2, wave_kind='bell'), at=[0, 0.06]))
    # The end hole's near-death alarm: two falling tones, twice.
    made('Warning', seq([19, 12, None, 19, 12], 0.12, 0.3, vol=0.35, wave_kind='square'))

    # Every name of the audio table and every name the game plays besides, with its length:
    # a hand-made clip's own, a music loop's, else the length of its kind.
    names = list(gen_configs.AUDIO_KEYS)
    played = ['Booster_Throw2', 'Boss_Clown_Impact', 'CollectHit', 'FoodIn', 'MagicDiamondIn', 'MagnetBreak',
              'Match_RagingStoneBoth', 'Match_RagingStone_Strike', 'Slience2', 'StreakBoostIn', 'SwitchMask',
              'WinningStreakIn']
    table = {}
    for n in names + played + list(MUSIC) + list(clips):
        if n in table:
            continue
        if n in clips:
            table[n] = round(len(clips[n]) / RATE, 3)
        elif n in MUSIC:
            table[n] = None  # the loop's own length, below
        elif n.startswith('AMB_'):
            table[n] = AMBIENCE_LENGTH
        elif 'Roar' in n or 'Death' in n or n.startswith('Completed') or n in ('Revive01', 'Revive02'):
            table[n] = 1.5
        elif 'Blowup' in n or 'Combo' in n or n.startswith('Boss') or 'Unlock' in n:
            table[n] = 0.8
        else:
            table[n] = 0.4
    for n in sorted(table):
        if n in clips:
            samples = clips[n]
        elif n in MUSIC:
            samples, length = music(n)
            table[n] = round(length, 3)
        elif n.startswith('AMB_'):
            samples = ambience(n, table[n])
        else:
            samples = effect(n, table[n])
        loop = n in MUSIC or n.startswith('AMB_')
        write(n, fit(samples, table[n], loop), lengths)
    with open(os.path.join(OUT, 'ClipLengths.json'), 'w') as f:
        # the clips that loop (music and ambience), which may be longer than an effect
        loops = sorted(n for n in table if n in MUSIC or n.startswith('AMB_'))
        json.dump({'lengths': dict(sorted(table.items())), 'loops': loops}, f, indent=1)
        f.write('\n')
    size = sum(os.path.getsize(os.path.join(OUT, n + '.wav')) for n in lengths)
    print('gen_sounds: %d clips, %.0f KB' % (len(lengths), size / 1024.0))


if __name__ == '__main__':
    main()
