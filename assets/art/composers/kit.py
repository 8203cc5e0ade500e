"""The drawn parts under assets/art/figures/, and the paints that colour them.

A part is a top-level element with an id. It takes its colours from classes: a paint's name gives a shaded fill, and
the endings -d, -l and -s give its dark fill, its light fill and a stroke. The class "pair" adds a mirror image.
"""

import copy
import functools
import re
import xml.etree.ElementTree as ElementTree

import art

FOLDER = art.ASSETS / "art" / "figures"
INK = "#1d1a17"
ICON = 98
COLOURS = {row["name"]: row["colour"] for row in art.read_tsv(FOLDER / "colours.tsv")}
STAR_COLOURS = {2: "#b9b2a2", 3: "#68b070", 4: "#549cd0", 5: "#ac72cc", 6: "#f4b62c"}
PLAIN_CLASSES = {
    "line": "fill:none",
    "flat": "stroke:none",
    "ink": f"fill:{INK};stroke:none",
    "shade": "fill:#2a1020;fill-opacity:.2;stroke:none",
    "shine": "fill:#fff;fill-opacity:.5;stroke:none",
}
DETAIL_WIDTH = "2"
PART_REFERENCE = re.compile(r'href="#([\w-]+)"')


def star_colour(star):
    return STAR_COLOURS[min(max(int(star), 2), 6)]


def mix(colour, other, share):
    """`colour` moved towards `other` by `share`, from 0 to 1."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(first + (second - first) * share) for first, second in channels).hex()


def darker(colour, share=0.3):
    return mix(colour, "#24122a", share)


def lighter(colour, share=0.3):
    return mix(colour, "#fffaf0", share)


def _prepare(parent):
    for index, element in enumerate(list(parent)):
        _prepare(element)
        classes = element.get("class", "").split()
        if "line" in classes:
            element.attrib.setdefault("stroke-width", DETAIL_WIDTH)
        if "pair" in classes:
            identity = {key: element.attrib.pop(key) for key in element.keys() if key.startswith(("id", "data-"))}
            parent[index] = pair = ElementTree.Element("g", identity)
            pair.append(element)
            ElementTree.SubElement(pair, "g", transform="scale(-1 1)").append(copy.deepcopy(element))


def _load_parts():
    parts = {}
    for path in sorted(FOLDER.glob("*.svg")):
        root = ElementTree.fromstring(re.sub(r'\sxmlns="[^"]*"', "", path.read_text("utf-8")))
        _prepare(root)
        parts.update((element.get("id"), element) for element in root)
    return parts


PARTS = _load_parts()


def use(part, transform=""):
    if part not in PARTS:
        raise ValueError(f"there is no drawn part named {part}")
    return f'<use href="#{part}" transform="{transform}"/>' if transform else f'<use href="#{part}"/>'


def optional(part):
    return use(part) if part in PARTS else ""


def note(part, key, default=""):
    """What the part's data-KEY attribute says."""
    return PARTS[part].get(f"data-{key}", default)


def group(transform, *content):
    return f'<g transform="{transform}">{"".join(content)}</g>'


def clipped(outline, content):
    return f'<clipPath id="cut"><path d="{outline}"/></clipPath><g clip-path="url(#cut)">{content}</g>'


def rounded(content):
    """Cut to the shape of a head icon."""
    return clipped("M8 0H90Q98 0 98 8V90Q98 98 90 98H8Q0 98 0 90V8Q0 0 8 0Z", content)


def inked(drawing, name="inked", weight=1.0):
    """The drawing with fine inner lines and a heavy contour, which swells to the lower right as a brush line does."""
    return (
        f'<defs><g id="{name}">{drawing}</g></defs>'
        f'<g stroke="{INK}" stroke-linejoin="round" stroke-linecap="round">'
        f'<use href="#{name}" stroke-width="{7 * weight:.1f}" x=".6" y=".9"/>'
        f'<use href="#{name}" stroke-width="{2.3 * weight:.1f}"/></g>'
    )


@functools.cache
def _markup(part):
    return ElementTree.tostring(PARTS[part], "unicode").strip()


@functools.cache
def _paint(name, colour):
    """The style rule and the gradient of one class."""
    paint, _, ending = name.partition("-")
    if ending == "s":
        return f".{name}{{fill:none;stroke:{colour}}}", ""
    colour = {"": colour, "d": darker(colour), "l": lighter(colour)}[ending]
    light, dark = {"skin": (0.15, 0.06), "hair": (0.08, 0.2), "gold": (0.5, 0.25), "metal": (0.6, 0.3)}.get(
        paint, (0.14, 0.24)
    )
    stops = ((0, lighter(colour, light)), (0.5, colour), (1, darker(colour, dark)))
    gradient = "".join(f'<stop offset="{offset}" stop-color="{stop}"/>' for offset, stop in stops)
    return (
        f".{name}{{fill:url(#paint-{name})}}",
        f'<linearGradient id="paint-{name}" x1=".35" y1="0" x2=".65" y2="1">{gradient}</linearGradient>',
    )


def picture(name, width, height, body, **paints):
    """A picture of `body` with the parts and paints that it uses. A paint is a name from colours.tsv or a #colour."""
    parts, wanted = {}, PART_REFERENCE.findall(body)
    while wanted:
        part = wanted.pop()
        if part in PARTS and part not in parts:
            parts[part] = _markup(part)
            wanted += PART_REFERENCE.findall(parts[part])
    definitions = "".join(parts.values())

    rules = [f".{plain}{{{style}}}" for plain, style in PLAIN_CLASSES.items()] + ["text{text-anchor:middle}"]
    classes = set(" ".join(re.findall(r'class="([^"]*)"', definitions + body)).split())
    for used in sorted(classes - PLAIN_CLASSES.keys() - {"pair"}):
        paint = used.partition("-")[0]
        colour = paints.get(paint, paint)
        rule, gradient = _paint(used, colour if colour.startswith("#") else COLOURS[colour])
        rules.append(rule)
        definitions += gradient
    return art.Picture(name, width, height, f'<style>{"".join(rules)}</style><defs>{definitions}</defs>{body}')
