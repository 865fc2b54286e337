#!/usr/bin/env python3
"""Writes the sample game directory: six save slots laid out as the game lays
them out, so that every feature can be tried without the game.

    python3 tools/make_sample_game.py [OUT_DIR]     (default: sample-game)

Each slot is SAVEn/SAVENAME.TXT (the save's name, zero-padded to 33 bytes) and
SAVEn/SAVETREE.DAT, a save tree of records as the game writes one (offsets in
bytes, little-endian):

- a 19-byte header: version 0x126, the player's position (+4), map id (+16),
  environment (+18, 3: a dungeon);
- a building block: a length, then that many bytes of 26-byte entries;
- records to the end of the file, each a length N and N bytes of data (a
  light's N counts 39-byte units; N = 0 is an empty record). The data starts
  with a 71-byte root: type (+0), position X, U, Y (+7), sprite (+27), record
  id (+31), quest id (+38), parent record id (+39), parent record type (+67).
  An item keeps its name at +71, so its position lies 64 bytes before it.

A position is three signed 32-bit values, east-west, up-down (growing
downward), north-south. Items lie on the floor unless SLOT_RECORDS below puts
them in a treasure pile, on a monster or in a container; slot 0 also holds
the player's own record, a light, an empty record, a text that belongs to no
record, and items that only the records find. The writer checks that every
run of four printable bytes is a name it meant to write. The output is the
same on every run.

Slot 4 is an empty slot folder, as the game's installers create all six: it
holds no SAVENAME.TXT and no SAVETREE.DAT, only a file named .gitkeep, since
git keeps no empty folders. The game and Tarnholt pass over other files.
"""
import os
import random
import struct
import sys

PRINTABLE = range(32, 123)
VERSION = 0x126

ITEM, CHARACTER, MOVEMENT, LIGHT, QUEST_DATA = 0x02, 0x03, 0x04, 0x07, 0x0E
MONSTER, TREASURE_PILE, CONTAINER = 0x12, 0x21, 0x34


def group(x, y, u):
    return struct.pack("<iii", x, u, y)


def noise(rng, n):
    """Binary bytes that never read as text."""
    return bytes(rng.choice([0, 0, 0, 1, 2, 0x80, 0x9C, 0xC8, 0xFF]) for _ in range(n))


def record(rng, kind, pos=(0, 0, 0), rid=0, quest=0, parent=(0, 0), name="", size=None):
    """One record: its length word and data. pos is (x, y, u)."""
    data = bytearray(noise(rng, size or 71 + (32 if name else 0) + 24))
    data[0:7] = bytes([kind]) + struct.pack("<hhh", 0, rng.randrange(0, 2048, 8), 0)
    data[7:19] = group(*pos)
    data[19:27] = bytes(8)
    data[27:31] = struct.pack("<H", rng.randrange(0x80, 0x200)) + bytes(2)
    data[31:35] = struct.pack("<I", rid)
    data[35:43] = bytes([0, 0, 0, quest]) + struct.pack("<I", parent[0])
    data[67:71] = struct.pack("<i", parent[1])
    if name:
        data[71:103] = name.encode("cp1252")[:31].ljust(32, b"\x00")
    return struct.pack("<i", len(data)) + bytes(data)


def light(units):
    data = bytearray(bytes(39 * units))
    data[0] = LIGHT
    return struct.pack("<i", units) + bytes(data)


def text_record(rng, rid, text, pos):
    """Quest data holding a text with a position group 64 bytes before it,
    which the scan lists though no record keeps a name there."""
    data = bytearray(record(rng, QUEST_DATA, rid=rid, size=140 + len(text) + 9)[4:])
    data[76:88] = group(*pos)
    data[140:140 + len(text) + 1] = text.encode("cp1252") + b"\x00"
    return struct.pack("<i", len(data)) + bytes(data)


def printable_runs(tree):
    """(offset, text) of every run of 4 to 63 printable bytes, as the scan cuts them."""
    runs, start = [], None
    for i, b in enumerate(tree + b"\x00"):
        if start is not None and (b not in PRINTABLE or i - start == 63):
            if i - start >= 4:
                runs.append((start, tree[start:i].decode("cp1252")))
            start = None
        elif start is None and b in PRINTABLE:
            start = i
    return runs


def save_tree(rng, player, items, extra):
    """items: (name, dx, dy, du) relative to the player. extra: how slot 0's
    items are held and the records only it has (SLOT_RECORDS)."""
    px, py, pu = player
    out = bytearray(struct.pack("<i", VERSION) + group(px, py, pu) + struct.pack("<HB", 1042, 3))
    out += struct.pack("<i", 26) + noise(rng, 26)
    names = []

    def at(dx, dy, du):
        return (px + dx, py + dy, pu + du)

    if "player" in extra:
        out += record(rng, CHARACTER, player, 1, name=extra["player"])
        out += record(rng, MOVEMENT, player, 2)
        names.append(extra["player"])
    held = extra.get("held", {})
    for rid, (name, dx, dy, du) in enumerate(items, start=101):
        how = held.get(name, {})
        holder = how.get("holder")
        if holder:
            kind, hid, hname = holder
            out += record(rng, kind, at(dx, dy, du), hid, name=hname)
            names += [hname] if hname else []
        if how.get("text_only"):
            out += text_record(rng, rid, name, at(dx, dy, du))
        else:
            parent = (holder[1], holder[0]) if holder else (0, 0)
            out += record(rng, ITEM, at(dx, dy, du), rid, how.get("quest", 0), parent, name)
        names.append(name)
    for kind, *rest in extra.get("more", []):
        if kind == "light":
            out += light(rest[0])
        elif kind == "empty":
            out += struct.pack("<i", 0)
        elif kind == "container":
            cid, (dx, dy, du), inside = rest
            out += record(rng, CONTAINER, at(dx, dy, du), cid)
            for rid, name in inside:
                out += record(rng, ITEM, (0, 0, 0), rid, 0, (cid, CONTAINER), name)
                names.append(name)
        elif kind == "item":
            rid, name, (dx, dy, du) = rest
            out += record(rng, ITEM, at(dx, dy, du), rid, 0, (0, 0), name)
            names.append(name)
    tree = bytes(out)
    runs = [text for _, text in printable_runs(tree)]
    expected = [n for n in names if len(n) >= 4 and all(b in PRINTABLE for b in n.encode("cp1252"))]
    assert runs == expected, (runs, expected)
    return tree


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


# How slot 0's items are held, and what else its tree holds: the player's own
# record, a monster, a treasure pile, a container whose items keep no position
# of their own, a quest item, a text that belongs to no record, and a name too
# short for the scan. Every other item lies on the floor.
SLOT_RECORDS = {
    "Scourg Barrow": {
        "player": "Aldric Vane",
        "held": {
            "Longsword": {"quest": 3},
            "Gold pieces": {"holder": (TREASURE_PILE, 200, "")},
            "Long shirt": {"holder": (MONSTER, 300, "Skeletal warrior")},
            "Letter of credit": {"text_only": True},
        },
        "more": [
            ("light", 2),
            ("empty",),
            ("container", 500, (-600, 900, 256), [(601, "Rusty key")]),
            ("item", 602, "Map", (700, -300, 0)),
        ],
    },
}


def main(out_dir):
    for slot, save in enumerate(SLOTS):
        rng = random.Random(1996 + slot)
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
            f.write(save_tree(rng, player, items, SLOT_RECORDS.get(name, {})))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample-game")
