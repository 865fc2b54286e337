#!/usr/bin/env python3
"""Writes the sample game directory: six save slots laid out as the game lays
them out, so that every feature can be tried without the game.

    python3 tools/make_sample_game.py [OUT_DIR]     (default: sample-game)

Each slot is SAVEn/SAVENAME.TXT (the save's name, zero-padded to 33 bytes) and
SAVEn/SAVETREE.DAT. In a save tree the player's position is the 12 bytes at
offset 4, and every item record carries its position 64 bytes before its
name; a position is three little-endian signed 32-bit values, east-west,
up-down (growing downward), north-south. Between the records lies binary
filler that never holds four printable bytes in a row, so only the names
read as names. The output is the same on every run.

Slot 4 is an empty slot folder, as the game's installers create all six: it
holds no SAVENAME.TXT and no SAVETREE.DAT, only a file named .gitkeep, since
git keeps no empty folders. The game and Tarnholt pass over other files.
"""
import os
import random
import struct
import sys

PRINTABLE = range(32, 123)


def group(x, y, u):
    return struct.pack("<iii", x, u, y)


def filler(rng, n):
    out = bytearray()
    while len(out) < n:
        if rng.random() < 0.15:
            out += bytes(rng.choice(PRINTABLE) for _ in range(rng.randint(1, 3)))
        out.append(rng.choice([b for b in range(256) if b not in PRINTABLE]))
    return bytes(out[:n])


def save_tree(rng, player, items):
    """items: (name, dx, dy, du) relative to the player."""
    px, py, pu = player
    out = bytearray(b"\x00\x00\x00\x00" + group(px, py, pu))
    out += filler(rng, 120)
    for name, dx, dy, du in items:
        record = bytearray(filler(rng, 64))
        record[0:12] = group(px + dx, py + dy, pu + du)
        record[63] = 0  # nothing printable may run into the name
        out += record + name.encode("cp1252") + b"\x00" + filler(rng, rng.randint(40, 160))
    return bytes(out)


# Units: 256 to a dungeon level; quest items often lie a little above one.
SLOTS = [
    ("Scourg Barrow", (123456, -654321, 768), [
        ("Longsword", 1800, -2400, -228),
        ("Gold pieces", 300, 150, 0),
        ("Iron helm", 25000, 4000, 0),
        ("Long shirt", -5200, 7300, 284),
        ("Letter of credit", 19000, -19000, 512),
        ("Ebony dagger", -30000, -31000, 256),
        ("Leather cuirass", -150, -900, 0),
    ]),
    ("Castle Daggerfall", (4096, 8192, 0), [
        ("Ruby", 500, 500, 0),
        ("Silver ring", -700, 1200, -256),
        ("Mark of Murder", 64000, 0, 0),
    ]),
    ("Privateer's Hold", (-20000, 15000, 1536), [
        ("Bone key", 0, 0, 540),
        ("Torch", 1200, 0, 0),
        ("Longbow", -4000, -3000, 256),
    ]),
    ("Cyr\u00e8ne's quest", (777777, 333333, 256), [
        ("Totem of Mauloch", 12000, -8000, 284),
        ("Potion of healing", 150, 80, 0),
    ]),
    None,  # an empty slot
    ("Wayrest docks", (-98765, -43210, 0), [
        ("Silk shirt", 40000, 0, 0),
        ("Long shirt", 2000, 2000, 0),
    ]),
]


def main(out_dir):
    rng = random.Random(1996)
    for slot, save in enumerate(SLOTS):
        folder = os.path.join(out_dir, f"SAVE{slot}")
        os.makedirs(folder, exist_ok=True)
        if save is None:
            for stale in ("SAVENAME.TXT", "SAVETREE.DAT"):
                if os.path.exists(os.path.join(folder, stale)):
                    os.remove(os.path.join(folder, stale))
            open(os.path.join(folder, ".gitkeep"), "wb").close()
            continue
        name, player, items = save
        with open(os.path.join(folder, "SAVENAME.TXT"), "wb") as f:
            f.write(name.encode("cp1252")[:32].ljust(33, b"\x00"))
        with open(os.path.join(folder, "SAVETREE.DAT"), "wb") as f:
            f.write(save_tree(rng, player, items))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample-game")
