#!/usr/bin/env python3
"""Synthesises the game's placeholder sounds into data/Audio/<name>.wav (mono, 22050 Hz, 16 bit)
and writes data/Audio/ClipLengths.json: the length in seconds of every clip name the audio table
and the game use, so a clip without a file stays silent for as long as it would have played.

Run from the repository root: python3 tools/gen_sounds.py
"""
import json
import math
import os
import random
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_configs  # noqa: E402  (the audio table's clip names)

RATE = 22050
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
    """Four bars of four beats: a pad per bar, a bass on each beat and a lead line; loops cleanly
    because every voice has faded by the bar line it crosses."""
    bar = beat * 4
    total = int(bar * len(chords) * RATE)
    out = [0.0] * total
    for b, chord in enumerate(chords):
        for k, n in enumerate(chord):
            pad = tone(note(root + n), bar * 0.95, vol=0.10, attack=0.08, decay=bar * 2, wave_kind='tri')
            o = int(b * bar * RATE)
            for i, s in enumerate(pad):
                if o + i < total:
                    out[o + i] += s
        for q in range(4):
            bass = tone(note(root + chord[0] - 12), beat * 0.9, vol=0.22, decay=beat, wave_kind=bass_kind)
            o = int((b * bar + q * beat) * RATE)
            for i, s in enumerate(bass):
                if o + i < total:
                    out[o + i] += s
    for i, n in enumerate(lead):
        if n is None:
            continue
        t = tone(note(root + n + 12), beat * 0.45, vol=0.12, decay=beat * 0.5, wave_kind='bell')
        o = int(i * beat * 0.5 * RATE)
        for j, s in enumerate(t):
            if o + j < total:
                out[o + j] += s
    return out


def main():
    lengths = {}
    click = mix(tone(1400, 0.05, vol=0.5, decay=0.03, wave_kind='square'), noise(0.02, 0.15, seed=2))
    write('Btn', click, lengths)
    write('Btn02', tone(1000, 0.06, vol=0.5, decay=0.04, wave_kind='square'), lengths)
    write('LevelBtn', mix(tone(900, 0.08, 0.4, decay=0.05, wave_kind='square'),
                          tone(1350, 0.08, 0.35, decay=0.05, wave_kind='square'), at=[0, 0.05]), lengths)
    write('Shoot', mix(tone(700, 0.16, vol=0.5, decay=0.12, slide=-0.6, wave_kind='tri'),
                       noise(0.10, 0.25, seed=3)), lengths)
    write('TouchBall', mix(tone(320, 0.09, vol=0.6, decay=0.05), noise(0.04, 0.35, seed=4)), lengths)
    for i in range(3):  # a match, brighter for longer matches
        write('BallMatch0%d' % (i + 1), seq([12 + i * 2, 16 + i * 2, 19 + i * 2], 0.05, 0.22, vol=0.4,
                                           wave_kind='bell'), lengths)
    for i in range(1, 7):  # combos climb a scale; the level plays "Combo_0N", the table lists "Combo0N"
        c = seq([7 + i * 2, 11 + i * 2, 14 + i * 2, 19 + i * 2], 0.06, 0.25, vol=0.35, wave_kind='bell')
        write('Combo0%d' % i, c, lengths)
        write('Combo_0%d' % i, c, lengths)
    write('Completed', seq([3, 7, 10, 15, None, 15, 19, 22], 0.12, 0.5, vol=0.35, wave_kind='tri'), lengths)
    write('Lose', seq([7, 6, 5, 2], 0.22, 0.45, vol=0.4, wave_kind='tri', slide=-0.05), lengths)
    write('PickCoin', mix(tone(note(26), 0.08, 0.4, decay=0.06, wave_kind='bell'),
                          tone(note(31), 0.22, 0.4, decay=0.2, wave_kind='bell'), at=[0, 0.06]), lengths)
    write('BGM_Menu', music_loop(-5, [[0, 4, 7], [5, 9, 12], [7, 11, 14], [0, 4, 7]], 'tri',
                                 [12, None, 16, 19, 17, None, 16, 14, 12, 14, 16, None, 19, None, 12, None,
                                  17, None, 21, 19, 17, 16, 14, None, 12, None, 7, None, 12, None, None, None],
                                 0.3), lengths)
    write('BGM_Rainforest', music_loop(-9, [[0, 3, 7], [8, 12, 15], [5, 8, 12], [7, 10, 14]], 'sine',
                                       [12, 15, None, 19, 17, None, 15, 12, 20, None, 19, 17, 15, None, 12, None,
                                        17, 20, None, 24, 22, None, 19, 17, 19, None, 15, None, 14, None, None,
                                        None], 0.3), lengths)
    # The end hole's near-death alarm: two falling tones, twice.
    write('Warning', seq([19, 12, None, 19, 12], 0.12, 0.3, vol=0.35, wave_kind='square'), lengths)

    # Every other name gets the length it is meant to have, for its silent stand-in.
    names = list(gen_configs.AUDIO_KEYS)
    played = ['Booster_Throw2', 'Boss_Clown_Impact', 'CollectHit', 'FoodIn', 'MagicDiamondIn', 'MagnetBreak',
              'Match_RagingStoneBoth', 'Match_RagingStone_Strike', 'Slience2', 'StreakBoostIn', 'SwitchMask',
              'WinningStreakIn']
    table = {}
    for n in names + played:
        if n in lengths:
            table[n] = lengths[n]
        elif n.startswith('BGM_') or n.startswith('AMB_'):
            table[n] = 30.0
        elif 'Roar' in n or 'Death' in n or n.startswith('Completed') or n in ('Revive01', 'Revive02'):
            table[n] = 1.5
        elif 'Blowup' in n or 'Combo' in n or n.startswith('Boss') or 'Unlock' in n:
            table[n] = 0.8
        else:
            table[n] = 0.4
    for n, v in lengths.items():
        table.setdefault(n, v)
    with open(os.path.join(OUT, 'ClipLengths.json'), 'w') as f:
        json.dump({'lengths': dict(sorted(table.items()))}, f, indent=1)
        f.write('\n')
    size = sum(os.path.getsize(os.path.join(OUT, n + '.wav')) for n in lengths)
    print('gen_sounds: %d clips, %.0f KB; %d lengths' % (len(lengths), size / 1024.0, len(table)))


if __name__ == '__main__':
    main()
