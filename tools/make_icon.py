#!/usr/bin/env python3
"""Draws Tarnholt's icon: a navy compass disc with a white cross and a red
needle pointing north-east, in the 16-colour palette: the 32x32 XPM the window
shows, the same pixels as a PNG, and a smooth 256x256 PNG of the same design
for desktops that draw icons large; and a Windows .ico of 16, 32, 48 and 256
pixels for the program file, its Start-menu entry and the installed-programs
list.

    python3 tools/make_icon.py [XPM] [PNG_DIR]
        (default: app/icon/tarnholt.xpm packaging/icons)
"""
import math
import os
import struct
import sys
import zlib

SIZE = 32
# Colours of the classic 16-colour palette; '.' is transparent.
PALETTE = {
    ".": "None",
    "k": "#000000",
    "n": "#000080",
    "w": "#FFFFFF",
    "r": "#FF0000",
    "y": "#FFFF00",
    "g": "#808080",
}


def pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    if r > 15.5:
        return "."
    if r > 14.2:
        return "k"
    if r > 13.0:
        return "y"
    # Needle toward the north-east: a thin wedge from the centre.
    along = (dx - dy) / math.sqrt(2)
    across = (dx + dy) / math.sqrt(2)
    if 0 <= along <= 12 and abs(across) <= 1.6 * (1 - along / 13) + 0.3:
        return "r"
    if -6 <= along < 0 and abs(across) <= 1.2:
        return "g"
    if abs(dx) < 0.6 or abs(dy) < 0.6:
        return "w"
    return "n"


def rgba(c):
    if PALETTE[c] == "None":
        return (0, 0, 0, 0)
    v = PALETTE[c]
    return (int(v[1:3], 16), int(v[3:5], 16), int(v[5:7], 16), 255)


def rendering(size, samples):
    """RGBA rows of the design at `size` pixels, each pixel the average of
    samples x samples points; at 32 with one sample it is the XPM exactly."""
    scale = SIZE / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    # The design's pixel centres lie at whole coordinates.
                    x = (px + (sx + 0.5) / samples) * scale - 0.5
                    y = (py + (sy + 0.5) / samples) * scale - 0.5
                    r, g, b, a = rgba(pixel(x, y))
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3]
            # Colours are averaged weighted by coverage, so that the
            # transparent rim does not darken the edge.
            row.append(tuple(round(acc[i] / alpha) if alpha else 0 for i in range(3)) + (round(alpha / n),))
        rows.append(row)
    return rows


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    return png


def write_png(path, rows):
    with open(path, "wb") as out:
        out.write(png_bytes(rows))


def write_ico(path, sizes):
    """An .ico whose images are PNGs, as Windows reads them since Vista."""
    images = [(size, png_bytes(rendering(size, 1 if size == SIZE else 4))) for size in sizes]
    ico = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, png in images:
        # A width or height of 256 is written as 0.
        ico += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    ico += b"".join(png for _, png in images)
    with open(path, "wb") as out:
        out.write(ico)


def write_xpm(path):
    rows = ["".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    used = sorted({c for row in rows for c in row})
    lines = [f'"{SIZE} {SIZE} {len(used)} 1",']
    lines += [f'"{c} c {PALETTE[c]}",' for c in used]
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    with open(path, "w", encoding="ascii") as out:
        out.write("/* XPM */\nstatic const char *tarnholt[] = {\n")
        out.write("\n".join(lines))
        out.write("\n};\n")


def main(xpm, png_dir):
    write_xpm(xpm)
    os.makedirs(png_dir, exist_ok=True)
    write_png(os.path.join(png_dir, "tarnholt-32.png"), rendering(SIZE, 1))
    write_png(os.path.join(png_dir, "tarnholt-256.png"), rendering(256, 4))
    write_ico(os.path.join(png_dir, "tarnholt.ico"), [16, 32, 48, 256])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "app/icon/tarnholt.xpm",
         sys.argv[2] if len(sys.argv) > 2 else "packaging/icons")
