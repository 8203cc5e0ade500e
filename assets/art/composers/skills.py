"""The brushed name of each skill that opens a rage portrait."""

import art
from lettering import caption

WIDTH, HEIGHT = 420, 110
LARGEST_GLYPH = 68
WRITING_WIDTH = 330


def pictures():
    names = {row["skillNamePic"]: row["name"] for row in art.table("roleSkills") if row["skillNamePic"] != "null"}
    for picture, name in names.items():
        size = min(LARGEST_GLYPH, WRITING_WIDTH // len(name))
        yield caption(picture.removesuffix(".png"), name, size, ground="cinnabar", width=WIDTH, height=HEIGHT)
