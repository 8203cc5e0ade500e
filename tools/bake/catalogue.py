"""Gathers every picture from plain SVG files, catalogue lines and composer modules, and makes a job of each."""

import importlib
import re
import shlex
import string
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

import art
from art import Picture
from jobs import BakeError, Job

SVG_FILE = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
ATTRIBUTE = re.compile(r'([\w-]+)="([^"]*)"')
REFERENCE = re.compile(r'(?:url\(|href=")#([\w-]+)')
OWN_ID = re.compile(r'\sid="([\w-]+)"')
BAKED = re.compile(r'href="baked:([^"]+)"')


def parse_svg(name, text):
    match = SVG_FILE.search(text)
    attributes = dict(ATTRIBUTE.findall(match[1])) if match else {}
    if not attributes.get("width", "").isdigit() or not attributes.get("height", "").isdigit():
        raise BakeError(f"{name}: needs an <svg> element with a whole width and height")
    width, height, body = int(attributes["width"]), int(attributes["height"]), match[2]
    if "viewBox" in attributes:
        body = f'<svg width="{width}" height="{height}" viewBox="{attributes["viewBox"]}">{body}</svg>'
    return Picture(name, width, height, body, tuple(map(int, attributes.get("data-slices", "").split())))


def from_line(words, templates):
    """The picture of one catalogue line: FAMILY NAME option=value ..."""
    kind, name, *pairs = words
    options = dict(pair.split("=", 1) for pair in pairs)
    if kind in art.FAMILIES:
        draw = art.FAMILIES[kind]
        return draw(name, **{key: draw.__annotations__.get(key, str)(value) for key, value in options.items()})
    template = templates / f"{kind}.svg"
    if not template.exists():
        raise ValueError(f"there is no family {kind}")
    values = {key: escape(value) for key, value in options.items()}
    return parse_svg(name, string.Template(template.read_text("utf-8")).substitute(values))


def from_catalogue(path, templates):
    for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            try:
                yield from_line(shlex.split(line), templates)
            except (KeyError, TypeError, ValueError) as error:
                raise BakeError(f"{path.name}:{number}: {error!r}") from None


def load(assets):
    """All pictures, sorted by name."""
    art.ASSETS = assets
    root = assets / "art"
    sys.path.insert(0, str(root / "composers"))
    modules = [importlib.import_module(path.stem) for path in sorted(root.glob("composers/*.py"))]
    pictures = [picture for module in modules if hasattr(module, "pictures") for picture in module.pictures()]
    for path in root.glob("pictures/**/*.svg"):
        name = path.relative_to(root / "pictures").with_suffix("").as_posix()
        pictures.append(parse_svg(name, path.read_text("utf-8")))
    for path in root.glob("catalogue/*.txt"):
        pictures += from_catalogue(path, root / "templates")

    pictures.sort(key=lambda picture: picture.name)
    for first, second in zip(pictures, pictures[1:]):
        if first.name == second.name:
            raise BakeError(f"{first.name}: two sources give this name")
    return pictures


def shared_definitions(folder):
    """The markup of each top-level element of the shared files, by id."""
    definitions = {}
    for path in sorted(folder.glob("**/*.svg")):
        try:
            root = ElementTree.fromstring(re.sub(r'\sxmlns="[^"]*"', "", path.read_text("utf-8")))
        except ElementTree.ParseError as error:
            raise BakeError(f"{path.name}: {error}") from None
        for element in root.findall("*[@id]") + root.findall("defs/*[@id]"):
            if element.get("id") in definitions:
                raise BakeError(f"{path.name}: #{element.get('id')} is defined twice")
            definitions[element.get("id")] = ElementTree.tostring(element, "unicode").strip()
    return definitions


def document(picture, definitions):
    """The picture as a whole SVG file that holds just the shared definitions it uses."""
    known = set(OWN_ID.findall(picture.body))
    wanted = list(dict.fromkeys(REFERENCE.findall(picture.body)))
    used = []
    while wanted:
        reference = wanted.pop()
        if reference in known:
            continue
        if reference not in definitions:
            raise BakeError(f"{picture.name}: #{reference} is not defined")
        used.append(definitions[reference])
        known.update(OWN_ID.findall(used[-1]))
        wanted += REFERENCE.findall(used[-1])
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{picture.width}" height="{picture.height}" '
        f'font-family="LXGW WenKai"><defs>{"".join(used)}</defs>{picture.body}</svg>'
    )


class PictureJob(Job):
    def __init__(self, name, svg, inputs):
        super().__init__(name, ".png", svg, inputs)
        self.svg = svg

    def render(self, folder):
        (folder / "source.svg").write_text(self.svg, "utf-8")
        self.run_tool("rsvg-convert", "--output", folder / self.key, folder / "source.svg")


def jobs(pictures, assets):
    """The job of each shipped picture, by its path in the output folder."""
    definitions = shared_definitions(assets / "art" / "shared")
    by_name = {picture.name: picture for picture in pictures}
    made = {}

    def job_of(name, users=()):
        if name not in by_name or name in users:
            raise BakeError(f"{users[-1]}: cannot use baked:{name}")
        if name not in made:
            svg = document(by_name[name], definitions)
            inputs = {used: job_of(used, (*users, name)) for used in BAKED.findall(svg)}
            svg = BAKED.sub(lambda match: f'href="{inputs[match[1]].key}"', svg)
            made[name] = PictureJob(name, svg, inputs.values())
        return made[name]

    placed = {used for markup in (*definitions.values(), *(p.body for p in pictures)) for used in BAKED.findall(markup)}
    return {f"art/{name}.png": job_of(name) for name in by_name if not (name.startswith("_") and name in placed)}
