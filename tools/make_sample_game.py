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

ARENA2/ holds a MAPS.BSA and a BLOCKS.BSA written from their layouts (see
write_arena2) with invented places: slot 3's dungeon is one of them, so its
place has a name and its map has blocks. SAVEVARS.DAT's region byte (0x173A)
is 0, the region all of them lie in.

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
    out = bytearray(struct.pack("<i", VERSION) + group(px, py, pu) + struct.pack("<HB", SAMPLE_DUNGEON_INDEX, 3))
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
    write_arena2(out_dir)


def write_quest_texts(out_dir):
    """ARENA2/ beside the slots, with the texts of slot 3's quest."""
    arena2 = os.path.join(out_dir, "ARENA2")
    os.makedirs(arena2, exist_ok=True)
    with open(os.path.join(arena2, "K0C00Y06.QRC"), "wb") as f:
        f.write(quest_text_file(QUEST_TEXTS))



# ARENA2: MAPS.BSA and BLOCKS.BSA, written from the archives' layouts with
# invented places. A BSA archive: i16 count, u16 0x0100 (a name directory),
# the records back to back from offset 4, then 18 bytes a record at the end
# (14 bytes of name, NUL padded, and the i32 size).

SAMPLE_REGION = 0   # slot 3's SAVEVARS.DAT holds 0 at 0x173A
SAMPLE_DUNGEON_INDEX = 1   # slot 3's header (+16): the index into MAPDITEM's dungeons

# MAPNAMES' names (one fills all 32 bytes) with their MAPTABLE types.
SAMPLE_LOCATIONS = [("Harrowgate", 0), ("Harrowgate Crypt", 12), ("The Drowned Vaults of Ostermerre", 4)]
BLOCK_LETTERS = "NWLSBM"


def bsa(records):
    out = struct.pack("<hH", len(records), 0x0100)
    for _, data in records:
        out += data
    for name, data in records:
        out += name.encode("ascii").ljust(14, b"\x00") + struct.pack("<i", len(data))
    return out


def location_record(name, origin, location_id, blocks=None):
    """A MAPPITEM or MAPDITEM location: a door count (0), then the 119-byte
    header: X (+7), height (+11), north (+15), the location id (+33), the
    name (+71, 32 bytes). A dungeon's block count follows at +122 and its
    blocks at +129: i8 east, i8 north, u16 number | start << 10 | kind << 11."""
    h = bytearray(129 if blocks is not None else 119)
    x, height, north = origin
    h[7:19] = struct.pack("<iii", x, height, north)
    h[33:35] = struct.pack("<H", location_id)
    h[71:103] = name.encode("cp1252")[:32].ljust(32, b"\x00")
    out = struct.pack("<I", 0) + bytes(h)
    if blocks is not None:
        out = bytearray(out)
        out[4 + 122] = len(blocks)
        for bx, bz, kind, number, start in blocks:
            out += struct.pack("<bbH", bx, bz, number | (0x400 if start else 0) | (BLOCK_LETTERS.index(kind) << 11))
        out = bytes(out)
    return out


def sample_dungeon_blocks():
    """The player's dungeon: a corridor east-west, halls north of it and a
    passage down to the south-east; the entrance at its west end."""
    cells = [(-2, 5), (5, 5), (-2, 4), (2, 4), (5, 4), (-2, 3), (1, 3), (2, 3), (3, 3), (5, 3)]
    cells += [(x, 2) for x in range(-2, 6)]
    cells += [(2, 1), (4, 1), (2, 0), (4, 0), (5, 0), (6, 0), (6, -1), (6, -2), (7, -2), (8, -2)]
    blocks = []
    for i, (bx, bz) in enumerate(cells):
        kind, number = [("N", 4), ("N", 17), ("W", 9), ("L", 2), ("M", 11)][i % 5]
        if (bx, bz) in ((-2, 5), (8, -2), (5, 5)):
            kind, number = "B", 1
        blocks.append((bx, bz, kind, number, (bx, bz) == (-2, 2)))
    return blocks


def maps_bsa():
    # Dungeon 1 lies so that slot 3's player (777777, 333333) stands in the
    # middle of its block 2,2.
    dungeons = [
        ("Harrowgate Crypt", (40960, 0, 81920), 2, [(0, 0, "N", 4, True), (1, 0, "B", 1, False), (-1, 0, "B", 1, False)]),
        (SAMPLE_LOCATIONS[2][0], (772657, 0, 328213), 3, sample_dungeon_blocks()),
    ]
    records = [location_record(n, o, i, b) for n, o, i, b in dungeons]
    ditem = struct.pack("<I", len(records))
    offset = 0
    for (_, _, location_id, _), r in zip(dungeons, records):
        ditem += struct.pack("<II", offset, (location_id << 16) | 1)
        offset += len(r)
    ditem += b"".join(records)
    towns = [location_record(name, (4096 * i, 0, 8192 * i), i + 1) for i, (name, _) in enumerate(SAMPLE_LOCATIONS)]
    pitem = b"".join(struct.pack("<I", sum(len(t) for t in towns[:i])) for i in range(len(towns))) + b"".join(towns)
    names = struct.pack("<I", len(SAMPLE_LOCATIONS)) + b"".join(
        n.encode("cp1252")[:32].ljust(32, b"\x00") for n, _ in SAMPLE_LOCATIONS)
    table = b"".join(struct.pack("<IIIBI", i << 20, t << 25, 0, 255, 0) for i, (_, t) in enumerate(SAMPLE_LOCATIONS))
    nnn = "%03d" % SAMPLE_REGION
    return bsa([("MAPPITEM." + nnn, pitem), ("MAPDITEM." + nnn, ditem), ("MAPTABLE." + nnn, table),
                ("MAPNAMES." + nnn, names)])


def rdb_block(models):
    """An .RDB block: width and height 2 at +4 and +8, the object lists'
    offsets at +12 (9532), model references (5 digits and 3 more bytes) from
    +20, then one object list a quarter: objects of 25 bytes (next, prev,
    x, y, z, kind 1, the resource's offset), each followed by its model
    resource (three rotations, the reference's index at +12)."""
    out = bytearray(9532 + 16)
    out[4:16] = struct.pack("<III", 2, 2, 9532)
    ids = sorted({m for _, _, _, m in models})
    for i, m in enumerate(ids):
        out[20 + 8 * i:25 + 8 * i] = b"%05d" % m
    quarters = [[m for m in models if (m[0] >= 1024) + 2 * (m[2] >= 1024) == q] for q in range(4)]
    for q, objects in enumerate(quarters):
        if not objects:
            out[9532 + 4 * q:9536 + 4 * q] = struct.pack("<i", -1)
            continue
        out[9532 + 4 * q:9536 + 4 * q] = struct.pack("<i", len(out))
        prev = -1
        for i, (x, y, z, m) in enumerate(objects):
            at = len(out)
            nxt = -1 if i + 1 == len(objects) else at + 25 + 14
            out += struct.pack("<iiiiiBi", nxt, prev, x, y, z, 1, at + 25)
            out += struct.pack("<iiiH", 0, 0, 0, ids.index(m))
            prev = at
    return bytes(out)


def blocks_bsa():
    """One block for each name the dungeons use: corridors of models across
    the block, each kind of block its own shape."""
    shapes = {
        "N0000004.RDB": [(x, 0, 1024, 3001) for x in range(128, 2048, 256)],
        "N0000017.RDB": [(1024, 0, z, 3002) for z in range(128, 2048, 256)],
        "W0000009.RDB": [(x, 256, 1024, 3003) for x in range(128, 2048, 256)] + [(1024, 256, 512, 3004)],
        "L0000002.RDB": [(512, 0, 512, 3005), (1536, 0, 512, 3005), (512, 0, 1536, 3005), (1536, 0, 1536, 3005)],
        "M0000011.RDB": [(1024, 0, 1024, 3006), (1024, -256, 1024, 3007)],
        "B0000001.RDB": [(1024, 0, 1024, 3008)],
    }
    return bsa([(name, rdb_block(models)) for name, models in sorted(shapes.items())])


def write_arena2(out_dir):
    folder = os.path.join(out_dir, "ARENA2")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "MAPS.BSA"), "wb") as f:
        f.write(maps_bsa())
    with open(os.path.join(folder, "BLOCKS.BSA"), "wb") as f:
        f.write(blocks_bsa())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample-game")
