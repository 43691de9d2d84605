"""The clicks of the tiles, synthesised, and the spoken calls."""

import plistlib
import subprocess
import wave

import numpy as np

RATE = 44100

CALLS = {
    "chi_m.wav": "チー",
    "pon_m.wav": "ポン",
    "kan_m.wav": "カン",
    "riichi_m.wav": "リーチ",
    "ron_m.wav": "ロン",
    "tsumo_m.wav": "ツモ",
}

# What it is, and its knocks: start in seconds, pitch and strength.
CLICKS = {
    "pai_click.wav": ("a tile is put down", [(0, 1, 1), (0.021, 1.13, 0.22)]),
    "naki_click.wav": (
        "a meld is laid down",
        [(0, 1.08, 0.55), (0.052, 0.96, 0.6), (0.125, 0.9, 1), (0.143, 1.15, 0.25)],
    ),
}

# Hertz, seconds of decay and strength: the table's thud, then the ring of the tile itself.
MODES = [
    (190, 0.020, 0.45), (470, 0.012, 0.4), (1250, 0.008, 0.55),
    (2150, 0.009, 1), (3300, 0.006, 0.65), (4900, 0.004, 0.35),
]  # fmt: skip


def make(folder):
    for name, (_, knocks) in CLICKS.items():
        write_wave(folder / name, click(knocks))
    for name, word in CALLS.items():
        speak(folder / name, word)
    index = {name: text for name, (text, _) in CLICKS.items()} | CALLS
    (folder / "sounds.plist").write_bytes(plistlib.dumps(index))


def click(knocks):
    time = np.arange(int((knocks[-1][0] + 0.15) * RATE)) / RATE
    noise = np.random.default_rng(1).normal(size=time.size)
    sound = np.zeros_like(time)
    for start, pitch, strength in knocks:
        age = np.maximum(time - start, 0)
        ring = sum(
            level * np.sin(2 * np.pi * hertz * pitch * age) * np.exp(-age / decay)
            for hertz, decay, level in MODES
        )
        attack = 1 - np.exp(-age / 0.0002)
        sound += strength * attack * (ring + 0.5 * noise * np.exp(-age / 0.0015))
    return 0.7 * sound / np.abs(sound).max()


def write_wave(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes((samples * 32767).astype("<i2").tobytes())


def speak(path, word):
    voice = f"espeak-ng -v ja+m3 -s 150 -p 42 -a 70 --stdout {word}!".split()
    speech = subprocess.run(voice, check=True, capture_output=True).stdout
    # Round off the synthesiser's buzz, put the voice in a small room and trim the silence.
    trim = "silence 1 0.002 0.1% reverse"
    effects = f"gain -6 rate {RATE} highpass 90 bass 3 treble -4 pad 0 0.2 reverb 18 60 30"
    effects += f" channels 1 norm -4 {trim} {trim}"
    command = ["sox", "-R", "-V1", "-t", "wav", "-", "-b", "16", path, *effects.split()]
    subprocess.run(command, input=speech, check=True)
