#!/usr/bin/env python3
"""Writes Pop.wav, the parameter labels' pop: a 452-byte file (8 kHz, 8-bit mono, 408 samples), a short
decaying click. Run it again after changing the sound; the build uses the checked-in file."""
import math
import struct
from pathlib import Path

RATE = 8000
SAMPLES = 408


def sample(i):
    decay = math.exp(-i / 60.0)
    tone = math.sin(2 * math.pi * 900 * i / RATE) + 0.5 * math.sin(2 * math.pi * 1800 * i / RATE)
    return max(0, min(255, int(128 + 80 * decay * tone)))


def main():
    data = bytes(sample(i) for i in range(SAMPLES))
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    wav = b"RIFF" + struct.pack("<I", len(body)) + body
    Path(__file__).with_name("Pop.wav").write_bytes(wav)


if __name__ == "__main__":
    main()
