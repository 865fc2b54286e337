#!/usr/bin/env python3
"""Draws Tarnholt's icon: a navy compass disc with a white cross and a red
needle pointing north-east, in the 16-colour palette, as a 32x32 XPM.

    python3 tools/make_icon.py app/icon/tarnholt.xpm
"""
import math
import sys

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


def main(path):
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


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "app/icon/tarnholt.xpm")
