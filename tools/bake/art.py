"""What a composer module under assets/art/composers/ works with: pictures, families and the game's tables."""

from dataclasses import dataclass
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

FAMILIES = {}


@dataclass
class Picture:
    """A drawing to bake. `body` is SVG without the outer element; `slices` are left, top, right and bottom insets.

    A picture that others place, as `href="baked:NAME"`, is not shipped if its name begins with "_".
    """

    name: str
    width: int
    height: int
    body: str
    slices: tuple = ()


def family(draw):
    """Offers `draw(name, **options) -> Picture` to the catalogue. Annotate options that are numbers."""
    FAMILIES[draw.__name__] = draw
    return draw


def read_tsv(path):
    """The rows of a tab-separated file as dictionaries. The first line names the columns; "#" begins a comment."""
    lines = [line.split("\t") for line in path.read_text("utf-8").splitlines() if line and not line.startswith("#")]
    return [dict(zip(lines[0], cells + [""] * len(lines[0]))) for cells in lines[1:]]


def table(name):
    """The rows of assets/data/NAME.tsv."""
    return read_tsv(ASSETS / "data" / f"{name}.tsv")
