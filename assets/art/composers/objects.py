"""Equipment, treasures, their pieces, items and currencies, each composed by its line in figures/objects.tsv."""

import art
import kit
from kit import group, note, use

FULL = 320
CURRENCY_STAR = 5
NUMERALS = "一二三四五六"
DEFAULT_PAINTS = {"main": "red", "second": "white", "trim": "red", "skin": "black", "label": kit.INK}


class Thing:
    def __init__(self, row, template):
        self.parts = row["parts"].split()
        self.label = row["label"]
        self.title = template.get("name", "")
        self.star = int(template.get("star", CURRENCY_STAR if row["picture"].isdigit() else 0))
        paints = DEFAULT_PAINTS | dict(pair.split("=") for pair in row["paints"].split())
        self.paints = paints | {"sleeve": paints["main"], "cuff": paints["second"], "glow": kit.star_colour(self.star)}

    def _note(self, key):
        return next(filter(None, (note(part, key) for part in self.parts)), "")

    def _lettering(self):
        """The label, and a book's name down its cover."""
        glyphs = []
        if self.label:
            glyphs.append((*self._note("label").split(), self.label))
        if self._note("title") and self.title:
            x, top, length = map(float, self._note("title").split())
            step = min(length / len(self.title), 30)
            top += (length - step * len(self.title)) / 2
            glyphs += [(x, top + step * (i + 0.86), step, glyph) for i, glyph in enumerate(self.title)]
        colour = kit.COLOURS.get(self.paints["label"], self.paints["label"])
        return "".join(
            f'<text x="{x}" y="{y}" font-size="{size}" font-weight="bold" fill="{colour}">{text}</text>'
            for x, y, size, text in glyphs
        )

    def _drawing(self, weight):
        return kit.inked("".join(map(use, self.parts)), weight=weight) + self._lettering()

    def full(self):
        halo = kit.optional(f"aura-{self.star}")
        return group("translate(160 160)", group("scale(.72)", halo), group("scale(1.36)", self._drawing(0.8)))

    def _close_up(self):
        return group(f"scale(.43) {self._note('icon')}", self._drawing(1.1))

    def icon(self):
        rays = use("icon-rays") if self.star >= 5 else ""
        return kit.rounded(group("translate(49 49)", use("icon-ground"), rays, self._close_up()))

    def piece(self, number):
        """The icon seen through a broken shard, with the piece's number."""
        shard = kit.PARTS["shard"].get("d")
        inside = kit.clipped(shard, use("icon-ground") + group("scale(.92)", self._close_up()))
        numeral = f'<text x="-29" y="37" font-size="21" font-weight="bold" fill="#fff6dc">{NUMERALS[number]}</text>'
        return group("translate(49 49)", inside, use("shard"), use("numeral-seal"), numeral)

    def picture(self, name, size, body):
        return kit.picture(name, size, size, body, **self.paints)


def pictures():
    templates = {row["pic"]: row for table in ("equipments", "treasures", "items") for row in art.table(table)}
    rows = art.read_tsv(kit.FOLDER / "objects.tsv")
    things = {row["picture"]: Thing(row, templates.get(row["picture"], {})) for row in rows}
    missing = sorted(templates.keys() - things.keys() - {"0"})
    if missing:
        raise ValueError(f"figures/objects.tsv has no line for {', '.join(missing)}")

    for name, thing in things.items():
        if name.startswith("icon_"):  # A placeholder: one small picture serves as both.
            yield thing.picture(name, kit.ICON, thing.icon())
        else:
            yield thing.picture(name, FULL, thing.full())
            yield thing.picture(f"{name}_head", kit.ICON, thing.icon())

    pieces = art.table("treasurePieces")
    for treasure in art.table("treasures"):
        own = [piece for piece in pieces if piece["targetId"] == treasure["id"]]
        for number, piece in enumerate(own):
            thing = things[treasure["pic"]]
            yield thing.picture(piece["pic"], kit.ICON, thing.piece(number))
