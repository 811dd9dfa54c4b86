#!/usr/bin/env python3
"""Synthesises the game's sounds and writes the sound table.

    tools/gen/sounds.py           write assets/sounds/*.wav, assets/music/*.wav
                                  and assets/sounds.json
    tools/gen/sounds.py --check   exit 1 when a committed file differs

Every cue is a short mix of tones (sine, square or triangle, with a pitch
glide) and noise bursts under attack-decay envelopes; music tracks are short
loops of a bass line, chords and a hat pattern, in a key and tempo per zone.
The random source is seeded per sound, so the output never changes unless
this file does.
"""
import io
import math
import os
import random
import struct
import sys
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402

ROOT = genout.ROOT
CUE_RATE = 22050
MUSIC_RATE = 11025


def osc(shape, phase):
    x = phase % 1.0
    if shape == 'sine':
        return math.sin(2 * math.pi * x)
    if shape == 'square':
        return 1.0 if x < 0.5 else -1.0
    if shape == 'tri':
        return 4 * x - 1 if x < 0.5 else 3 - 4 * x
    if shape == 'saw':
        return 2 * x - 1
    raise ValueError(shape)


def env(t, length, attack, release):
    """Linear attack, then an exponential-like decay to 0 at `length`."""
    if t < attack:
        return t / attack
    rest = max(length - attack, 1e-6)
    u = (t - attack) / rest
    return (1 - u) ** release


def tone(buf, rate, start, length, f0, f1=None, shape='sine', gain=0.5, attack=0.005, release=2.0):
    """Adds a tone gliding from f0 to f1 (Hz) at `start` seconds."""
    f1 = f0 if f1 is None else f1
    n0 = int(start * rate)
    n = int(length * rate)
    phase = 0.0
    for i in range(n):
        t = i / rate
        f = f0 + (f1 - f0) * (t / length)
        phase += f / rate
        k = n0 + i
        if k < len(buf):
            buf[k] += gain * env(t, length, attack, release) * osc(shape, phase)


def noise(buf, rate, start, length, seed, gain=0.3, attack=0.002, release=3.0, lowpass=0.0):
    """Adds a noise burst; lowpass 0..1 smooths it (higher: darker)."""
    rnd = random.Random(seed)
    n0 = int(start * rate)
    prev = 0.0
    for i in range(int(length * rate)):
        t = i / rate
        v = rnd.uniform(-1, 1)
        prev = prev * lowpass + v * (1 - lowpass)
        k = n0 + i
        if k < len(buf):
            buf[k] += gain * env(t, length, attack, release) * prev


def notes(buf, rate, seq, step, shape='square', gain=0.3, length=None):
    """A run of notes (Hz, None = rest), one per `step` seconds."""
    for i, f in enumerate(seq):
        if f:
            tone(buf, rate, i * step, length or step * 0.9, f, shape=shape, gain=gain, release=1.5)


def hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


# ---- the cues ---------------------------------------------------------------

def cue(length, build):
    buf = [0.0] * int(length * CUE_RATE)
    build(buf, CUE_RATE)
    return buf


CUES = {
    # name: (length, builder)
    'click_button': (0.08, lambda b, r: (tone(b, r, 0, 0.06, 1800, 1200, 'sine', 0.6, 0.001, 4),
                                         noise(b, r, 0, 0.015, 1, 0.25))),
    'claim_button': (0.45, lambda b, r: notes(b, r, [hz(3), hz(7), hz(10), hz(15)], 0.08, 'tri', 0.45, 0.3)),
    'open_popup': (0.22, lambda b, r: tone(b, r, 0, 0.2, 400, 900, 'tri', 0.5, 0.01, 1.5)),
    'open_popup_reward': (0.6, lambda b, r: (notes(b, r, [hz(0), hz(4), hz(7), hz(12)], 0.1, 'tri', 0.4, 0.45),
                                             noise(b, r, 0.3, 0.3, 2, 0.08, 0.05, 2, 0.2))),
    'upgrade_hero': (0.35, lambda b, r: (tone(b, r, 0, 0.3, 300, 1200, 'square', 0.25, 0.005, 1.2),
                                         tone(b, r, 0, 0.3, 302, 1205, 'sine', 0.3))),
    'level_up_hero': (0.55, lambda b, r: notes(b, r, [hz(0), hz(7), hz(12), hz(19)], 0.09, 'square', 0.25, 0.4)),
    'level_up_academy': (0.55, lambda b, r: notes(b, r, [hz(-2), hz(2), hz(5), hz(10)], 0.1, 'tri', 0.45, 0.4)),
    'level_up_commander': (0.6, lambda b, r: notes(b, r, [hz(-5), hz(0), hz(4), hz(7), hz(12)], 0.08,
                                                   'saw', 0.2, 0.35)),
    'evolve_success': (0.9, lambda b, r: (tone(b, r, 0, 0.8, 200, 1600, 'saw', 0.2, 0.05, 1.0),
                                          notes(b, r, [None, None, None, hz(12), hz(16), hz(19)], 0.1, 'tri', 0.35,
                                                0.5))),
    'select_hero': (0.12, lambda b, r: tone(b, r, 0, 0.1, 900, 1300, 'tri', 0.5, 0.002, 3)),
    'save_hero': (0.25, lambda b, r: notes(b, r, [hz(7), hz(12)], 0.09, 'sine', 0.5, 0.15)),
    'close_popup': (0.18, lambda b, r: tone(b, r, 0, 0.16, 900, 380, 'tri', 0.5, 0.005, 1.5)),
    'open_ship': (0.5, lambda b, r: (noise(b, r, 0, 0.45, 3, 0.35, 0.03, 1.5, 0.85),
                                     tone(b, r, 0, 0.4, 120, 60, 'sine', 0.5, 0.01, 1.5))),
    'merge': (0.3, lambda b, r: (tone(b, r, 0, 0.25, 500, 1000, 'sine', 0.5, 0.003, 2),
                                 tone(b, r, 0.05, 0.2, 750, 1500, 'sine', 0.3, 0.003, 2),
                                 noise(b, r, 0, 0.05, 4, 0.15))),
    'return': (0.8, lambda b, r: (tone(b, r, 0, 0.75, 1200, 150, 'sine', 0.45, 0.02, 1.2),
                                  noise(b, r, 0, 0.7, 5, 0.15, 0.1, 1.2, 0.7))),
    'win': (1.0, lambda b, r: notes(b, r, [hz(0), hz(4), hz(7), hz(12), None, hz(12)], 0.12, 'square', 0.25, 0.3)),
    'lose': (1.0, lambda b, r: notes(b, r, [hz(7), hz(6), hz(5), hz(4)], 0.2, 'tri', 0.45, 0.3)),
    'time_down': (0.15, lambda b, r: tone(b, r, 0, 0.12, 1000, 1000, 'square', 0.25, 0.001, 3)),
    'not_enough_curency': (0.3, lambda b, r: (tone(b, r, 0, 0.12, 220, 200, 'square', 0.3, 0.002, 1),
                                              tone(b, r, 0.14, 0.14, 180, 160, 'square', 0.3, 0.002, 1))),
    # unit shots (the units' own sources)
    'shot_novice': (0.1, lambda b, r: (noise(b, r, 0, 0.08, 6, 0.4, 0.001, 4, 0.3),
                                       tone(b, r, 0, 0.06, 700, 300, 'square', 0.15, 0.001, 3))),
    'shot_hero': (0.18, lambda b, r: (noise(b, r, 0, 0.15, 7, 0.45, 0.001, 3, 0.5),
                                      tone(b, r, 0, 0.12, 300, 90, 'sine', 0.5, 0.001, 2))),
    'shot_enemy': (0.14, lambda b, r: (tone(b, r, 0, 0.12, 500, 200, 'saw', 0.25, 0.001, 2),
                                       noise(b, r, 0, 0.05, 8, 0.2))),
    'beam_loop': (0.5, lambda b, r: (tone(b, r, 0, 0.5, 180, 180, 'saw', 0.2, 0.0, 0.0),
                                     tone(b, r, 0, 0.5, 362, 362, 'sine', 0.2, 0.0, 0.0))),
}

# Which clip each TYPE_SOUND cue plays (every cue of the enumeration).
SOUND_TABLE = [
    ('CLICK_BUTTON', 'click_button'), ('CLAIM_BUTTON', 'claim_button'), ('OPEN_POPUP', 'open_popup'),
    ('OPEN_POPUP_REWARD', 'open_popup_reward'), ('UPGRADE_HERO', 'upgrade_hero'),
    ('LEVEL_UP_HERO', 'level_up_hero'), ('LEVEL_UP_ACADEMY', 'level_up_academy'),
    ('LEVEL_UP_COMMANDER', 'level_up_commander'), ('EVOLVE_SUCCESS', 'evolve_success'),
    ('SELECT_HERO', 'select_hero'), ('SAVE_HERO', 'save_hero'), ('CLOSE_POPUP', 'close_popup'),
    ('OPEN_SHIP', 'open_ship'), ('MERGE', 'merge'), ('RETURN', 'return'), ('WIN', 'win'), ('LOSE', 'lose'),
    ('TIME_DOWN', 'time_down'), ('NOT_ENOUGH_CURENCY', 'not_enough_curency'),
]

# ---- the music --------------------------------------------------------------

MINOR = [0, 2, 3, 5, 7, 8, 10]
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def loop(seed, root, scale, bpm, bars, lead_shape):
    beat = 60.0 / bpm
    length = bars * 4 * beat
    buf = [0.0] * int(length * MUSIC_RATE)
    rnd = random.Random(seed)
    degrees = [0, 5, 3, 4] if scale is MINOR else [0, 3, 4, 0]
    for bar in range(bars):
        d = degrees[bar % len(degrees)]
        chord_root = root + scale[d % 7]
        t0 = bar * 4 * beat
        for b in range(4):  # bass on every beat
            tone(buf, MUSIC_RATE, t0 + b * beat, beat * 0.8, hz(chord_root - 24), shape='tri', gain=0.35,
                 attack=0.01, release=1.2)
        for third in (0, 2, 4):  # a held chord
            f = hz(chord_root - 12 + scale[(d + third) % 7] - scale[d % 7])
            tone(buf, MUSIC_RATE, t0, 4 * beat, f, shape='sine', gain=0.08, attack=0.2, release=0.8)
        for e in range(8):  # a lead on eighths, drawn from the scale
            if rnd.random() < 0.6:
                f = hz(root + scale[rnd.randrange(7)] + 12 * rnd.randrange(0, 2))
                tone(buf, MUSIC_RATE, t0 + e * beat / 2, beat * 0.45, f, shape=lead_shape, gain=0.1,
                     attack=0.005, release=2)
            noise(buf, MUSIC_RATE, t0 + e * beat / 2, 0.03, seed * 100 + bar * 8 + e, 0.06)  # hat
    return buf


MUSIC = {
    # name: (seed, root semitone from A4, scale, bpm, bars, lead)
    'zone_thunder_1': (11, -5, MINOR, 132, 4, 'square'),
    'zone_thunder_2': (12, -3, MINOR, 140, 4, 'square'),
    'zone_wood_1': (21, -2, MAJOR, 112, 4, 'tri'),
    'zone_wood_2': (22, 0, MAJOR, 118, 4, 'tri'),
    'zone_fire_1': (31, -7, MINOR, 150, 4, 'saw'),
    'zone_fire_2': (32, -4, MINOR, 144, 4, 'saw'),
    'zone_water_1': (41, -9, MAJOR, 100, 4, 'sine'),
    'zone_water_2': (42, -6, MINOR, 104, 4, 'sine'),
    'training': (51, -1, MINOR, 128, 4, 'square'),
    'element': (61, -8, MINOR, 136, 4, 'saw'),
}

# The track list: several entries may share a name (one is drawn at random).
TRACKS = [
    ('thunder', 'zone_thunder_1'), ('thunder', 'zone_thunder_2'), ('wood', 'zone_wood_1'),
    ('wood', 'zone_wood_2'), ('fire', 'zone_fire_1'), ('fire', 'zone_fire_2'), ('water', 'zone_water_1'),
    ('water', 'zone_water_2'), ('battle', 'zone_thunder_2'), ('battle', 'zone_fire_1'),
    ('calm', 'zone_wood_1'), ('calm', 'zone_water_1'),
    ('training', 'training'), ('element', 'element'),
]
ZONE_PLAYLISTS = {
    'THUNDER': ['thunder', 'battle', 'calm'],
    'WOOD': ['wood', 'calm', 'battle'],
    'FIRE': ['fire', 'battle', 'calm'],
    'WATER': ['water', 'calm', 'battle'],
}


# ---- output -----------------------------------------------------------------

def wav_bytes(samples, rate, bits):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)  # never clip
    out = io.BytesIO()
    with wave.open(out, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(rate)
        if bits == 16:
            w.writeframes(b''.join(struct.pack('<h', int(round(s * scale * 32767))) for s in samples))
        else:
            w.writeframes(bytes(int(round(128 + s * scale * 127)) for s in samples))
    return out.getvalue()


def table():
    return {
        'm_list': [{'m_typeSound': t, 'm_audioClip': 'sounds/%s.wav' % c} for t, c in SOUND_TABLE],
        'unitClips': {c: 'sounds/%s.wav' % c for c in ('shot_novice', 'shot_hero', 'shot_enemy', 'beam_loop')},
        'tracks': [{'name': n, 'track': 'music/%s.wav' % t} for n, t in TRACKS],
        'listMusic': ZONE_PLAYLISTS,
        'timeFadeMusic': 2.0,
        'timeDelayPlayNewMusic': 0.3,
    }


def main(argv):
    outputs = []
    for name, (length, build) in CUES.items():
        outputs.append((os.path.join(ROOT, 'assets', 'sounds', name + '.wav'),
                        wav_bytes(cue(length, build), CUE_RATE, 16)))
    for name, track in MUSIC.items():
        outputs.append((os.path.join(ROOT, 'assets', 'music', name + '.wav'), wav_bytes(loop(*track), MUSIC_RATE, 8)))
    outputs.append((os.path.join(ROOT, 'assets', 'sounds.json'), genout.json_text(table())))
    return genout.write_or_check(outputs, argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
