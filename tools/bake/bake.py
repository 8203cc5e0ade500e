#!/usr/bin/env python3
"""Bakes the sources under assets/ into the pictures, sounds and typeface that the client loads (docs/assets.md)."""

import argparse
import hashlib
import json
import os
import subprocess
import sys
from pathlib import Path

import catalogue
import scores
from jobs import BakeError, Cache, place

TOOLS = Path(__file__).resolve().parent
FONT_FILE = "LXGWWenKai-Regular.ttf"


def source_stamp(assets):
    """A digest of the names, sizes and times of all sources: while it stays the same, nothing needs a look."""
    folders = [TOOLS, assets / "art", assets / "sound", assets / "data"]
    files = sorted(file for folder in folders for file in folder.rglob("*.*") if file.suffix != ".pyc")
    listing = [(str(file), file.stat().st_size, file.stat().st_mtime_ns) for file in files]
    return hashlib.sha256(repr(listing).encode()).hexdigest()


def read_manifest(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"stamp": "", "files": {}}


def find_font():
    listing = subprocess.run(["fc-list", "-f", "%{file}\n", "LXGW WenKai"], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        if line.endswith(FONT_FILE):
            return Path(line)
    raise BakeError("the typeface LXGW WenKai is missing: install fonts-lxgw-wenkai")


def write_slices(pictures, path):
    rows = [("name", "left", "top", "right", "bottom")]
    rows += [(picture.name, *picture.slices) for picture in pictures if picture.slices]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join("\t".join(map(str, row)) + "\n" for row in rows))


def bake(assets, out, cache, workers):
    """Brings `out` up to date and returns how many files had to be rendered."""
    manifest_path = out / "manifest.json"
    old = read_manifest(manifest_path)
    stamp = source_stamp(assets)
    if old["stamp"] == stamp and all((out / name).exists() for name in [*old["files"], "font.ttf", "art/slices.tsv"]):
        return 0

    font = find_font()
    pictures = catalogue.load(assets)
    jobs = catalogue.jobs(pictures, assets) | scores.jobs(assets / "sound")
    rendered = cache.fill(jobs.values(), workers)

    for name in old["files"].keys() - jobs.keys():
        (out / name).unlink(missing_ok=True)
    for name, job in jobs.items():
        if old["files"].get(name) != job.key or not (out / name).exists():
            place(cache.path(job), out / name)
    write_slices(pictures, out / "art" / "slices.tsv")
    if not (out / "font.ttf").exists():
        place(font, out / "font.ttf")
    manifest_path.write_text(json.dumps({"stamp": stamp, "files": {name: job.key for name, job in jobs.items()}}))
    return rendered


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives the baked files")
    parser.add_argument("--assets", type=Path, default=TOOLS.parent.parent / "assets", help="the source folder")
    arguments = parser.parse_args()
    cache = Cache(Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vesk-bake")
    workers = int(os.environ.get("VESK_BAKE_JOBS") or os.cpu_count())
    try:
        rendered = bake(arguments.assets.resolve(), arguments.out, cache, workers)
    except BakeError as error:
        sys.exit(f"bake: {error}")
    if rendered:
        print(f"bake: rendered {rendered} files")


if __name__ == "__main__":
    main()
