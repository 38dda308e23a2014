#!/usr/bin/env python3
"""Synthesises the game's sounds into data/Audio/: every clip name the audio table names and every
name the game's code asks for (found in src/ as the datacheck and the sound-file test find them),
by kind (interface clicks, ball sounds, blasts, boss cries, reward jingles, ambience, music per map
style), each exactly as long as data/Audio/ClipLengths.json (written here too) says.

Effects and ambience are <name>.wav (mono, 16 kHz, 16 bit). Music is <name>.ogg (Ogg Vorbis, which
the mixer decodes): pieces of at least a minute made of sections of their own (an intro, themes on
two chord progressions, a breakdown, a key change), that loop without a seam.

Every clip is levelled here to one loudness of its class, with no sample above -1.5 dBFS: music to
one RMS, ambience well under the music, effects by their loudest 50 ms (tests/app/SoundFilesTest.cpp
measures the same figures).

Run from the repository root with Debian's Python (python3-numpy, and oggenc from vorbis-tools):
/usr/bin/python3 tools/gen_sounds.py
"""
import json
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_configs  # noqa: E402  (the audio table's clip names)

RATE = 16000
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
OUT = os.path.join(ROOT, 'data', 'Audio')

# Loudness, in dB of full scale. The tests allow music 2 dB either side of its figure, and no
# sample above -1 dBFS; the margin here covers what the lossy music coding adds to the peaks.
PEAK_DB = -1.5
MUSIC_RMS_DB = -20.0
AMBIENCE_RMS_DB = -32.0
EFFECT_DB = -14.0  # the RMS of an effect's loudest 50 ms: above the music, as a cue should be
# Music quality for oggenc (-1 is its smallest): the pieces are plain synthesised voices.
OGG_QUALITY = '0'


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


def db(x):
    return 10 ** (x / 20.0)


def rms(x):
    return float(np.sqrt(np.mean(np.square(x)))) if len(x) else 0.0


def loudest_window(x, window=0.05):
    """The RMS of a clip's loudest stretch of `window` seconds (the whole clip when shorter)."""
    n = int(window * RATE)
    if len(x) <= n:
        return rms(x)
    c = np.concatenate(([0.0], np.cumsum(np.square(x))))
    return float(np.sqrt(np.max(c[n:] - c[:-n]) / n))


def limit(x, ceiling):
    """A soft limiter: samples above 70 % of the ceiling bend towards it and never reach it."""
    knee = ceiling * 0.7
    a = np.abs(x)
    over = a > knee
    a[over] = knee + (ceiling - knee) * np.tanh((a[over] - knee) / (ceiling - knee))
    return np.sign(x) * a


def level(samples, target_db, measure):
    """Scales a clip to the target loudness (by `measure`), limiting its peaks under PEAK_DB."""
    x = np.asarray(samples, dtype=np.float64)
    if not np.any(x):
        return x
    ceiling = db(PEAK_DB)
    for _ in range(6):
        x = x * (db(target_db) / max(1e-9, measure(x)))
        x = limit(x, ceiling)
    return x


def pcm(x):
    return np.round(np.clip(x, -1, 1) * 32767).astype('<i2')


def write_wav(path, x):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm(x).tobytes())


def read_wav(path):
    with wave.open(path, 'rb') as w:
        data = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2')
        if w.getnchannels() > 1:
            data = data[::w.getnchannels()]
    return data.astype(np.float64) / 32767


def write_ogg(name, x):
    """Ogg Vorbis through oggenc, with a fixed serial so that a rerun writes the same file. The
    decoded peaks are checked: lossy coding can lift them, and such a piece is coded again a
    little quieter."""
    path = os.path.join(OUT, name + '.ogg')
    with tempfile.TemporaryDirectory() as tmp:
        src, back = os.path.join(tmp, 'in.wav'), os.path.join(tmp, 'out.wav')
        for _ in range(4):
            write_wav(src, x)
            subprocess.run(['oggenc', '-Q', '-q', OGG_QUALITY, '-s', str(zlib.crc32(name.encode()) & 0x7fffffff),
                            '-o', path, src], check=True)
            subprocess.run(['oggdec', '-Q', '-o', back, path], check=True)
            peak = float(np.max(np.abs(read_wav(back))))
            if peak <= db(PEAK_DB + 0.3):
                return
            x = x * (db(PEAK_DB) / peak)
    raise SystemExit('gen_sounds: %s peaks at %.2f dBFS after coding' % (name, 20 * math.log10(peak)))


def write(name, samples, lengths, cls):
    """Levels a clip by its class ('music', 'ambience' or 'effect') and writes it: music as Ogg
    Vorbis, the rest as wave files. A file of the other format left from an older run goes."""
    os.makedirs(OUT, exist_ok=True)
    if cls == 'music':
        x = level(samples, MUSIC_RMS_DB, rms)
    elif cls == 'ambience':
        x = level(samples, AMBIENCE_RMS_DB, rms)
    else:
        x = level(samples, EFFECT_DB, loudest_window)
    ext, stale = ('.ogg', '.wav') if cls == 'music' else ('.wav', '.ogg')
    if os.path.exists(os.path.join(OUT, name + stale)):
        os.remove(os.path.join(OUT, name + stale))
    if cls == 'music':
        write_ogg(name, x)
    else:
        write_wav(os.path.join(OUT, name + ext), x)
    lengths[name] = round(len(x) / RATE, 3)


# Chord progressions (semitones from the key's root) and scales for the map styles' music: each
# mood has the verse's progression, the chorus's and the breakdown's.
MAJOR = [0, 2, 4, 7, 9, 12, 14, 16]
MINOR = [0, 3, 5, 7, 10, 12, 15, 17]
PROGRESSIONS = {
    'major': [[0, 4, 7], [5, 9, 12], [7, 11, 14], [0, 4, 7]],
    'minor': [[0, 3, 7], [8, 12, 15], [5, 8, 12], [7, 10, 14]],
    'dark': [[0, 3, 7], [1, 5, 8], [0, 3, 7], [7, 10, 13]],
    'bright': [[0, 4, 7], [9, 12, 16], [5, 9, 12], [7, 11, 14]],
}
CHORUS = {
    'major': [[9, 12, 16], [5, 9, 12], [0, 4, 7], [7, 11, 14]],
    'minor': [[5, 8, 12], [0, 3, 7], [10, 14, 17], [7, 10, 14]],
    'dark': [[8, 12, 15], [7, 10, 14], [5, 8, 12], [1, 5, 8]],
    'bright': [[5, 9, 12], [7, 11, 14], [4, 7, 11], [9, 12, 16]],
}
BREAKDOWN = {
    'major': [[2, 5, 9], [7, 11, 14], [4, 7, 11], [9, 12, 16]],
    'minor': [[3, 7, 10], [10, 14, 17], [8, 12, 15], [7, 11, 14]],
    'dark': [[0, 3, 7], [8, 12, 15], [1, 5, 8], [7, 11, 14]],
    'bright': [[2, 5, 9], [5, 9, 12], [0, 4, 7], [7, 11, 14]],
}
# One piece per map style (the names the level's path style picks), plus the menu, boss and
# festive music: key, mood, bass voice and beat length.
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
# The shortest a piece plays before it starts again.
MUSIC_MIN_LENGTH = 62.0


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()))


def voice(freq, dur, vol, attack=0.005, decay=None, kind='sine', slide=0.0):
    """One note as an array: a band-limited wave under an attack and an exponential decay, with a
    short release so it never ends on a jump."""
    n = max(1, int(RATE * dur))
    t = np.arange(n) / RATE
    f = freq * (1 + slide * t / dur)
    ph = 2 * np.pi * np.cumsum(f) / RATE
    if kind == 'square':  # its first odd harmonics only: round, not buzzing
        s = 0.8 * (np.sin(ph) + np.sin(3 * ph) / 3 + np.sin(5 * ph) / 5)
    elif kind == 'tri':
        s = np.sin(ph) - np.sin(3 * ph) / 9 + np.sin(5 * ph) / 25
    elif kind == 'bell':
        s = 0.7 * np.sin(ph) + 0.3 * np.sin(ph * 2.76) * np.exp(-t * 6)
    elif kind == 'pluck':
        s = 0.6 * np.sin(ph) + 0.3 * np.sin(2 * ph) + 0.1 * np.sin(3 * ph)
    else:
        s = np.sin(ph)
    env = np.minimum(1.0, t / attack) if attack > 0 else np.ones(n)
    env *= np.exp(-t * 5.0 / (decay if decay else dur))
    rel = min(n, int(0.01 * RATE))
    env[n - rel:] *= np.linspace(1, 0, rel)
    return s * env * vol


def hiss(dur, vol, rnd, bright=True):
    n = max(1, int(RATE * dur))
    w = np.array([rnd.uniform(-1, 1) for _ in range(n)])
    if bright:
        w = np.diff(np.concatenate(([0.0], w)))  # a high-passed tick
    t = np.arange(n) / RATE
    return w * np.exp(-t * 5.0 / dur) * vol


class Score:
    """A piece being written: notes added at times in seconds into one buffer. Whatever rings past
    the end is folded onto the start (the piece loops without a seam)."""

    def __init__(self, length):
        self.n = int(round(length * RATE))
        self.buf = np.zeros(self.n + 4 * RATE)

    def add(self, samples, at):
        o = int(round(at * RATE))
        self.buf[o:o + len(samples)] += samples

    def done(self):
        out = self.buf[:self.n].copy()
        tail = self.buf[self.n:]
        out[:len(tail)] += tail
        return out


def melody(rnd, scale, bars, chords, sparse=0.18):
    """Eighth notes (None a rest) over `bars` bars: a two-bar motif, its answer, the motif again
    varied, and a closing phrase that comes home to the chord's root."""
    def phrase(steps, start):
        out, step = [], start
        for i in range(steps):
            if i % 8 == 7 or rnd.random() < sparse:
                out.append(None)
                continue
            step = max(0, min(len(scale) - 1, step + rnd.choice((-2, -1, -1, 1, 1, 2))))
            out.append(scale[step])
        return out
    motif = phrase(16, rnd.randrange(len(scale)))
    answer = phrase(16, rnd.randrange(len(scale)))
    varied = [n if (n is None or rnd.random() < 0.7) else scale[max(0, min(len(scale) - 1, scale.index(n) + rnd.choice((-1, 1))))]
              for n in motif]
    close = phrase(14, rnd.randrange(len(scale))) + [chords[-1][0], None]
    line = (motif + answer + varied + close)
    while len(line) < bars * 8:
        line += line
    return line[:bars * 8]


def section(score, at, beat, root, chords, kind, lead, parts):
    """Writes one section of len(chords) bars from `at`; `parts` names its layers: pad, bass
    (quarters), walk (eighth-note bass), drums, snare, arp (broken chords), lead, harmony (a
    third above the lead), slow (the lead in quarter notes). Returns its end time."""
    bar = beat * 4
    rnd = random.Random(int(at * 1000) + root)
    for b, chord in enumerate(chords):
        t0 = at + b * bar
        if 'pad' in parts:
            for n in chord:
                score.add(voice(note(root + n), bar * 0.98, 0.07, attack=0.12, decay=bar * 2.5, kind='tri'), t0)
        if 'bass' in parts or 'halfbass' in parts:
            step = 2 if 'halfbass' in parts else 1
            for q in range(0, 4, step):
                score.add(voice(note(root + chord[0] - 12), beat * step * 0.9, 0.2, decay=beat * step, kind=kind), t0 + q * beat)
        if 'walk' in parts:
            for e, n in enumerate((0, 12, 7, 12, 0, 7, 10 if chord[1] - chord[0] == 3 else 9, 7)):
                score.add(voice(note(root + chord[0] - 12 + n), beat * 0.45, 0.16, decay=beat * 0.5, kind=kind),
                          t0 + e * beat / 2)
        if 'arp' in parts:
            order = (0, 1, 2, 1, 0, 2, 1, 2)
            for e, k in enumerate(order):
                score.add(voice(note(root + chord[k] + 12), beat * 0.5, 0.06, decay=beat * 0.4, kind='pluck'),
                          t0 + e * beat / 2)
        if 'drums' in parts:
            for q in range(4):
                if q in (0, 2):
                    score.add(voice(90, 0.16, 0.35, attack=0.002, decay=0.08, slide=-0.6), t0 + q * beat)
                for h in range(2):
                    score.add(hiss(0.035, 0.05 if h else 0.08, rnd), t0 + q * beat + h * beat / 2)
        if 'snare' in parts:
            for q in (1, 3):
                score.add(hiss(0.12, 0.12, rnd, bright=False) + np.pad(voice(190, 0.06, 0.08, decay=0.04),
                                                                     (0, int(0.12 * RATE) - int(0.06 * RATE))),
                          t0 + q * beat)
    if lead is not None:
        slow = 'slow' in parts
        for i, n in enumerate(lead):
            if n is None or (slow and i % 2):
                continue
            length = beat * (0.9 if slow else 0.45)
            score.add(voice(note(root + n + 12), length, 0.13, decay=length * 1.1, kind='bell'), at + i * beat / 2)
            if 'harmony' in parts:
                score.add(voice(note(root + n + 16), length, 0.06, decay=length, kind='sine'), at + i * beat / 2)
    return at + bar * len(chords)


def music(name):
    """A piece of at least MUSIC_MIN_LENGTH seconds: an intro, then sections in a fixed order
    (verse, chorus, verse with a counter-line, breakdown, chorus with a harmony, the verse a tone
    up, ...) until the piece is long enough; each section has its own melody or arrangement."""
    root, mood, bass, beat = MUSIC[name]
    rnd = rng_for(name)
    scale = MINOR if mood in ('minor', 'dark') else MAJOR
    verse, chorus, breakdown = PROGRESSIONS[mood], CHORUS[mood], BREAKDOWN[mood]
    bar = beat * 4
    tunes = {k: melody(rnd, scale, 8, prog) for k, prog in (('A', verse), ('B', chorus), ('C', breakdown),
                                                           ('E', chorus))}
    form = [('intro', verse, 0, None, ('pad', 'halfbass')),
            ('A', verse * 2, 0, 'A', ('pad', 'bass', 'drums', 'lead')),
            ('B', chorus * 2, 0, 'B', ('pad', 'walk', 'drums', 'snare', 'lead')),
            ('A', verse * 2, 0, 'A', ('pad', 'bass', 'drums', 'arp', 'lead')),
            ('C', breakdown * 2, 0, 'C', ('pad', 'arp', 'lead', 'slow')),
            ('B', chorus * 2, 0, 'B', ('pad', 'walk', 'drums', 'snare', 'lead', 'harmony')),
            ('A', verse * 2, 2, 'A', ('pad', 'bass', 'drums', 'snare', 'arp', 'lead')),
            ('E', chorus * 2, 2, 'E', ('pad', 'walk', 'drums', 'lead')),
            ('C', breakdown * 2, 0, 'C', ('pad', 'halfbass', 'arp', 'lead', 'slow')),
            ('A', verse * 2, 0, 'A', ('pad', 'bass', 'drums', 'lead', 'harmony'))]
    bars, count = 0, 0
    for f in form:
        bars += len(f[1])
        count += 1
        if bars * bar >= MUSIC_MIN_LENGTH:
            break
    if bars * bar < MUSIC_MIN_LENGTH:
        raise SystemExit('gen_sounds: %s is too short at %.1f s' % (name, bars * bar))
    score = Score(bars * bar)
    at = 0.0
    for _, chords, shift, tune, parts in form[:count]:
        at = section(score, at, beat, root + shift, chords, bass, tunes[tune] if tune else None, parts)
    return score.done(), bars * bar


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


# The clip names the game's code asks for: every string literal in the arguments of a call that
# plays or stops a sound or music, in a declaration whose name says it holds a sound or music (not
# a save key's), and returned by a function named ...Sound(). The same rules find them in datacheck and in
# tests/app/SoundFilesTest.cpp.
CALL = re.compile(r'\b(?:PlayAudioEffect|StopLoopAudio|PlayBgMusic|PlayEnvMusic|PlayBgAndEnvMusic)\(')
DECL = re.compile(r'\b(?!\w*Key)\w*(?:Sound|Chime|Music)\w*\s*(?:\[\])?\s*=\s*(\{[^}]*\}|"[^"]*")')
RETURN = re.compile(r'\b\w*Sound\(\)[^{;]*\{\s*return\s*"([^"]*)"')
LITERAL = re.compile(r'"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+)')  # not the start of a built name


def code_clip_names(src=os.path.join(ROOT, 'src')):
    names = set()
    for folder, _, files in os.walk(src):
        for f in files:
            if not f.endswith(('.cpp', '.h')):
                continue
            text = open(os.path.join(folder, f), encoding='utf-8').read()
            for m in CALL.finditer(text):
                depth, i = 1, m.end()
                while i < len(text) and depth:
                    depth += {'(': 1, ')': -1}.get(text[i], 0)
                    i += 1
                names.update(LITERAL.findall(text[m.end():i]))
            for m in DECL.finditer(text):
                names.update(LITERAL.findall(m.group(1)))
            names.update(RETURN.findall(text))
    return sorted(names)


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
    names = list(gen_configs.AUDIO_KEYS) + code_clip_names()
    table = {}
    for n in names + list(MUSIC) + list(clips):
        if n.startswith('BGM_') and n not in MUSIC:
            raise SystemExit('gen_sounds: %s is music without a MUSIC row' % n)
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
        cls = 'music' if n in MUSIC else 'ambience' if n.startswith('AMB_') else 'effect'
        write(n, fit(samples, table[n], cls != 'effect'), lengths, cls)
    with open(os.path.join(OUT, 'ClipLengths.json'), 'w') as f:
        # the clips that loop (music and ambience), which may be longer than an effect
        loops = sorted(n for n in table if n in MUSIC or n.startswith('AMB_'))
        json.dump({'lengths': dict(sorted(table.items())), 'loops': loops}, f, indent=1)
        f.write('\n')
    size = sum(os.path.getsize(os.path.join(OUT, n + ('.ogg' if n in MUSIC else '.wav'))) for n in lengths)
    print('gen_sounds: %d clips, %.0f KB' % (len(lengths), size / 1024.0))


if __name__ == '__main__':
    main()
