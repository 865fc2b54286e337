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
- two record trees, the location's and then the nonworld one, each a run of
  records (a length N and N bytes of data) ended by N = 0. The data starts
  with a 71-byte root: type (+0), position X, U, Y (+7), sprite or container
  index (+27), record id (+31), quest id (+38), parent record id (+39), twin
  id (+51), parent record type (+67). An item and a character keep their name
  at +71, so its position lies 64 bytes before it;
- the action links (a count, 39 bytes each) and the active links (a count, 4
  bytes each), and then the end of the file.

Slot 3 is a dungeon that shows all of it: the player's movement record, their
character and containers with the things they carry, a monster, a corpse,
people, a creature's marker, a treasure pile, a chest with a key in it and a
second key of the same name on the floor, and in the nonworld tree a quest
whose items, people and places are records of the save (one a person the
save does not hold); its SAVEVARS.DAT ends with the factions. Its logbook
holds two journal entries of the quest, whose texts are in
ARENA2/K0C00Y06.QRC, written here too.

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


def record(rng, kind, pos=(0, 0, 0), rid=0, quest=0, parent=(0, 0), name="", size=None, picture=None, twin=0):
    """One record: its length word and data. pos is (x, y, u)."""
    data = bytearray(noise(rng, size or 71 + (32 if name else 0) + 24))
    data[0:7] = bytes([kind]) + struct.pack("<hhh", 0, rng.randrange(0, 2048, 8), 0)
    data[7:19] = group(*pos)
    data[19:27] = bytes(8)
    data[27:31] = struct.pack("<H", rng.randrange(0x80, 0x200)) + bytes(2)
    data[31:35] = struct.pack("<I", rid)
    data[35:43] = bytes([0, 0, 0, quest]) + struct.pack("<I", parent[0])
    data[51:55] = struct.pack("<I", twin)
    data[67:71] = struct.pack("<i", parent[1])
    if picture is not None:
        data[27:29] = struct.pack("<H", picture)
    if name:
        data[71:103] = name.encode("cp1252")[:31].ljust(32, b"\x00")
    return struct.pack("<i", len(data)) + bytes(data)


def light(size):
    data = bytearray(bytes(size))
    data[0] = LIGHT
    return struct.pack("<i", size) + bytes(data)


def tail(rng, links, active):
    """The action links (the first byte of one is 7, a light's type) and the
    active links after the trees."""
    out = struct.pack("<I", links)
    for i in range(links):
        out += bytes([7 if i == 0 else 1]) + noise(rng, 38)
    out += struct.pack("<I", active) + b"".join(struct.pack("<I", i + 1) for i in range(active))
    return out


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
    trees_open = 2
    for kind, *rest in extra.get("more", []):
        if kind == "light":
            out += light(rest[0])
        elif kind == "end_tree":
            out += struct.pack("<i", 0)
            trees_open -= 1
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
    out += struct.pack("<i", 0) * trees_open
    out += tail(rng, *extra.get("links", (0, 0)))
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
        "links": (2, 1),
        "more": [
            ("light", 78),
            ("end_tree",),
            ("container", 500, (-600, 900, 256), [(601, "Rusty key")]),
            ("item", 602, "Map", (700, -300, 0)),
        ],
    },
}


CORPSE, PERSON, TOWNSPERSON, MARKER, NONWORLD = 0x2C, 0x2D, 0x2E, 0x22, 0x27
CHARACTER_SIZE = 71 + 634


def quest_data(items, people, places, faction, name):
    """A quest as a type-0x0E record holds it after its root: the 60-byte
    header, then items (19 bytes, the object id at +11), places (24, at +16)
    and people (20, at +12); the empty sections point at the end."""
    items_at = 60
    places_at = items_at + 19 * len(items)
    people_at = places_at + 24 * len(places)
    end = people_at + 20 * len(people)
    q = bytearray(end)
    q[0:6] = struct.pack("<hhh", 1, faction, 1030)
    q[6:15] = name.encode("cp1252")[:8].ljust(9, b"\x00")
    q[15] = 0x01  # not yet rewarded (bit 1)
    counts, offsets = [0] * 10, [end] * 10
    counts[0], offsets[0] = len(items), items_at
    counts[3], offsets[3] = len(people), people_at
    counts[4], offsets[4] = len(places), places_at
    q[16:36] = struct.pack("<10h", *counts)
    q[36:56] = struct.pack("<10h", *offsets)
    for i, rid in enumerate(items):
        q[items_at + 19 * i + 11:items_at + 19 * i + 15] = struct.pack("<I", rid)
    for i, rid in enumerate(places):
        q[places_at + 24 * i + 16:places_at + 24 * i + 20] = struct.pack("<I", rid)
    for i, rid in enumerate(people):
        q[people_at + 20 * i + 12:people_at + 20 * i + 16] = struct.pack("<I", rid)
    return bytes(q)


def quest_record(rng, rid, parent, quest):
    data = bytearray(record(rng, QUEST_DATA, (0, 0, 0), rid, 0, parent, size=71)[4:])
    data += quest
    return struct.pack("<i", len(data)) + bytes(data)


LOGBOOK = 0x18
YEAR = 1440 * 360
# The journal of slot 3's quest (its id 1): two entries, the newest logged in
# Harrowmere Keep; the texts are Tarnholt's own.
JOURNAL = [(1011, 405 * YEAR + 3 * 1440 + 9 * 60), (1012, 405 * YEAR + 5 * 1440 + 14 * 60)]
JOURNAL_PLACE = "Harrowmere Keep"
QUEST_TEXTS = [
    (1011, "%pcn, the Guild asks a favour of you. Bring back the _totem_\xfc"
           "from the barrow below ___contact_ before the moon is new.\xfc"
           "Ask for _contact_, who knows the way in."),
    (1012, "On %qdt, in %cn, _contact_ told you that the _totem_\xfc"
           "lies past _vault_.\xffOn %qdt _contact_ said the _totem_ is near."),
]
# The names the texts use for the quest's things: (name, section, index).
TEXT_VARS = [("totem", 0, 0), ("contact", 3, 0), ("vault", 4, 0)]


def with_text_vars(quest, text_vars):
    """The quest with its text variables after it, +56 pointing at them: 27
    bytes each, a 20-byte name, the section (+20) and the index (+21); a
    zero name ends the list."""
    q = bytearray(quest)
    q[56:60] = struct.pack("<i", len(q))
    for name, section, index in text_vars:
        q += name.encode("cp1252")[:19].ljust(20, b"\x00") + struct.pack("<Bh", section, index) + bytes(4)
    return bytes(q + bytes(27))


def logbook_record(rng, rid, parent, quest_id, entries, place):
    """The logbook (type 0x18), 3008 bytes after its root: 32 quest ids (+0),
    32 x 10 message ids (+64), 32 x 10 game minutes (+704), 32 places of 32
    bytes (+1984); the quest takes the first slot."""
    book = bytearray(3008)
    book[0:2] = struct.pack("<h", quest_id)
    for m, (message, minute) in enumerate(entries):
        book[64 + 2 * m:66 + 2 * m] = struct.pack("<h", message)
        book[704 + 4 * m:708 + 4 * m] = struct.pack("<I", minute)
    book[1984:2016] = place.encode("cp1252")[:31].ljust(32, b"\x00")
    data = bytearray(record(rng, LOGBOOK, (0, 0, 0), rid, 0, parent, size=71)[4:]) + book
    return struct.pack("<i", len(data)) + bytes(data)


def quest_text_file(texts):
    """A .QRC: +0 u16 the index's length, 6 bytes an entry (u16 id, u32
    offset from the file's start) with a sentinel last, then the texts, each
    ended by 0xFE."""
    length = 6 * (len(texts) + 1)
    index, body = bytearray(struct.pack("<H", length)), bytearray()
    start = 2 + length
    for tid, text in texts:
        index += struct.pack("<HI", tid, start + len(body))
        body += text.encode("latin-1") + b"\xfe"
    index += struct.pack("<HI", 0xFFFF, start + len(body))
    return bytes(index + body)


def dungeon_tree(rng, player, items):
    """Slot 3: every kind of record the game writes in a dungeon."""
    px, py, pu = player
    out = bytearray(struct.pack("<i", VERSION) + group(px, py, pu) + struct.pack("<HB", 2188, 3))
    out += struct.pack("<i", 52) + noise(rng, 52)
    names = []

    def at(dx, dy, du):
        return (px + dx, py + dy, pu + du)

    def add(kind, pos, rid, name="", parent=(0, 0), quest=0, size=None, picture=None, twin=0):
        nonlocal out
        out += record(rng, kind, pos, rid, quest, parent, name, size, picture, twin)
        if name:
            names.append(name)

    # The location's tree: the player, what they carry, and the dungeon.
    add(MOVEMENT, player, 2)
    add(CHARACTER, player, 1, "Cyrene Dulac", (2, MOVEMENT), size=CHARACTER_SIZE)
    add(CONTAINER, (0, 0, 0), 10, parent=(1, CHARACTER), picture=0)  # weapons and armour
    add(ITEM, (0, 0, 0), 11, "Steel longsword", (10, CONTAINER))
    add(CONTAINER, (0, 0, 0), 12, parent=(1, CHARACTER), picture=4)  # the wagon
    add(ITEM, (0, 0, 0), 13, "Coil of rope", (12, CONTAINER))
    (totem, tdx, tdy, tdu), (potion, pdx, pdy, pdu) = items
    add(ITEM, at(tdx, tdy, tdu), 101, totem, quest=1, twin=801)
    add(TREASURE_PILE, at(pdx, pdy, pdu), 40)
    add(ITEM, at(pdx, pdy, pdu), 41, potion, (40, TREASURE_PILE))
    add(MONSTER, at(-2500, 1800, 0), 50, "Orc shaman", size=71 + 659)
    add(CORPSE, at(900, -1300, 0), 51, "Dead orc", size=CHARACTER_SIZE)
    add(PERSON, at(3000, 2000, 256), 52, "Mirelle Tarn", size=CHARACTER_SIZE)
    add(TOWNSPERSON, at(-800, -2600, 0), 53, "Old Hendrick", size=CHARACTER_SIZE)
    add(MARKER, at(4100, -3900, 512), 54, "Vampire spawn", size=CHARACTER_SIZE)
    add(MARKER, at(6000, 6000, 256), 55)  # the quest's place
    add(CONTAINER, at(1500, 1100, 0), 60)  # a chest, and a key in it
    add(ITEM, (0, 0, 0), 61, "Silver key", (60, CONTAINER), quest=1)
    add(ITEM, at(-9000, 7000, 0), 62, "Silver key")  # the same name elsewhere
    out += light(39)
    out += struct.pack("<i", 0)
    # The nonworld tree: the quest, its record linked by id to the others.
    add(NONWORLD, (0, 0, 0), 700)
    add(ITEM, (0, 0, 0), 801, totem, (700, NONWORLD), quest=1, twin=101)
    quest = with_text_vars(quest_data([101, 61], [52, 9999], [55], 42, "K0C00Y06"), TEXT_VARS)
    out += quest_record(rng, 800, (700, NONWORLD), quest)
    names.append("K0C00Y06")
    names.extend(name for name, _, _ in TEXT_VARS)
    out += logbook_record(rng, 810, (700, NONWORLD), 1, JOURNAL, JOURNAL_PLACE)
    names.append(JOURNAL_PLACE)
    out += struct.pack("<i", 0)
    out += tail(rng, 3, 2)
    tree = bytes(out)
    runs = [text for _, text in printable_runs(tree)]
    expected = [n for n in names if len(n) >= 4 and all(b in PRINTABLE for b in n.encode("cp1252"))]
    assert runs == expected, (runs, expected)
    return tree


def save_vars(factions):
    """SAVEVARS.DAT: its fixed 6092 bytes, then the factions, 92 bytes each:
    the name (26 bytes) at +3, the id at +33."""
    out = bytearray(6092) + struct.pack("<I", len(factions))
    for fid, name in factions:
        f = bytearray(92)
        f[3:29] = name.encode("cp1252")[:25].ljust(26, b"\x00")
        f[33:35] = struct.pack("<H", fid)
        out += f
    return bytes(out)


FACTIONS = [(1, "The Fighters Guild"), (42, "The Mages Guild"), (108, "The Order of the Lamp")]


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
            if slot == 3:
                f.write(dungeon_tree(rng, player, items))
            else:
                f.write(save_tree(rng, player, items, SLOT_RECORDS.get(name, {})))
        if slot == 3:
            with open(os.path.join(folder, "SAVEVARS.DAT"), "wb") as f:
                f.write(save_vars(FACTIONS))
    write_quest_texts(out_dir)


def write_quest_texts(out_dir):
    """ARENA2/ beside the slots, with the texts of slot 3's quest."""
    arena2 = os.path.join(out_dir, "ARENA2")
    os.makedirs(arena2, exist_ok=True)
    with open(os.path.join(arena2, "K0C00Y06.QRC"), "wb") as f:
        f.write(quest_text_file(QUEST_TEXTS))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample-game")
