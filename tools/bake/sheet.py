#!/usr/bin/env python3
"""Draws a contact sheet of the baked pictures whose names match a pattern, such as 'theme/*' or 'menu/*,scene/*'."""

import argparse
import base64
import fnmatch
import struct
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

GAP = 10
LABEL_HEIGHT = 16
LEAST_CELL_WIDTH = 96


def sheet(files, sheet_width, cell, ground):
    """An SVG document with the pictures in rows, each shrunk to fit a square of `cell` pixels."""
    parts, x, y, row_height = [], GAP, GAP, 0
    for name, path in files.items():
        data = path.read_bytes()
        width, height = struct.unpack(">II", data[16:24])
        scale = min(1, cell / max(width, height))
        width, height = width * scale, height * scale
        if x + max(width, LEAST_CELL_WIDTH) > sheet_width:
            x, y, row_height = GAP, y + row_height + LABEL_HEIGHT + GAP, 0
        parts.append(
            f'<text x="{x}" y="{y + 11}" font-size="12" fill="#fff">{escape(name.rpartition("/")[2])}</text>'
            f'<image x="{x}" y="{y + LABEL_HEIGHT}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
        )
        x += max(width, LEAST_CELL_WIDTH) + GAP
        row_height = max(row_height, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_width}" height="{y + row_height + LABEL_HEIGHT + GAP}">'
        f'<rect width="100%" height="100%" fill="{ground}"/>{"".join(parts)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern")
    parser.add_argument("output")
    parser.add_argument("--baked", type=Path, default=Path("build/dev/assets"), help="the bake's output folder")
    parser.add_argument("--cell", type=int, default=400, help="the longest side of a picture on the sheet")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--ground", default="#6b665c")
    arguments = parser.parse_args()

    art = arguments.baked / "art"
    baked = {path.relative_to(art).with_suffix("").as_posix(): path for path in sorted(art.rglob("*.png"))}
    files = {name: baked[name] for pattern in arguments.pattern.split(",") for name in fnmatch.filter(baked, pattern)}
    if not files:
        sys.exit(f"sheet: no picture under {art} matches {arguments.pattern}")
    svg = sheet(files, arguments.width, arguments.cell, arguments.ground)
    subprocess.run(["rsvg-convert", "--unlimited", "--output", arguments.output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
