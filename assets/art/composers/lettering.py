"""Families made of writing: captions, seals, badges, round menu icons and digit strips."""

import math
from xml.sax.saxutils import escape

from art import Picture, family

# The outline that sets off each material when it is used as ink.
OUTLINES = {
    "gold": "#3a1c0c",
    "amber": "#3a1c0c",
    "ivory": "#2a1a10",
    "silver": "#232a30",
    "ash": "#1d1a17",
    "cinnabar": "#fbeecb",
    "ink": "#f3e9d2",
    "jade": "#f3e9d2",
    "azure": "#eef6ff",
    "violet": "#f8eeff",
    "leaf": "#16300f",
}


def text_width(text, size):
    return sum(size * (0.6 if character.isascii() else 1) for character in text)


def write(text, x, y, size, ink="gold", outline=None):
    """One line of bold outlined writing centred on (x, y). `ink` is a material or a #colour."""
    fill = ink if ink.startswith("#") else f"url(#{ink})"
    outline = outline or OUTLINES.get(ink, "#1d1a17")
    line = f'x="{x:g}" y="{y + size * 0.36:g}" font-size="{size:g}" font-weight="bold" text-anchor="middle"'
    edge = f'<text {line} stroke="{outline}" stroke-width="{2 + size * 0.11:g}">{escape(text)}</text>'
    face = f'<text {line} fill="{fill}" stroke="{fill}" stroke-width="{size * 0.018:g}">{escape(text)}</text>'
    return f'<g stroke-linejoin="round">{"" if outline == "none" else edge}{face}</g>'


def write_down(text, x, top, size, ink="gold", outline=None):
    """A column of writing whose first character starts at `top`."""
    return "".join(write(glyph, x, top + size * (row + 0.5), size, ink, outline) for row, glyph in enumerate(text))


def swash(width, height, paint):
    """A dry horizontal brush stroke that fills the given box."""
    return (
        f'<g filter="url(#worn)"><path transform="scale({width / 100:g} {height / 100:g})" fill="url(#{paint})" '
        'd="M3 34Q5 12 16 13Q50 4 90 12L82 19L98 23L86 33L99 42L88 50L97 61L85 67L95 78L78 82L86 89'
        'Q45 96 12 88Q1 80 4 62L1 52Z"/></g>'
    )


@family
def caption(
    name,
    text,
    size: int = 48,
    ink="gold",
    outline=None,
    ground=None,
    vertical: int = 0,
    width: int = 0,
    height: int = 0,
):
    """A calligraphic title, perhaps over a brush stroke of the material `ground`."""
    margin = size * (1.8 if ground else 0.4) + 4
    length = math.ceil((size * len(text) if vertical else text_width(text, size)) + margin)
    breadth = math.ceil(size * (1.6 if ground else 1.3) + 4)
    width, height = width or (breadth if vertical else length), height or (length if vertical else breadth)
    if vertical:
        stroke = f'<g transform="matrix(0 1 1 0 0 0)">{swash(height, width, ground)}</g>' if ground else ""
        words = write_down(text, width / 2, (height - size * len(text)) / 2, size, ink, outline)
    else:
        stroke = swash(width, height, ground) if ground else ""
        words = write(text, width / 2, height / 2 - 1, size, ink, outline)
    return Picture(name, width, height, f'{stroke}<g filter="url(#shadow)">{words}</g>')


@family
def seal(name, text, size: int = 72, paint="cinnabar", shape="square", tilt: int = 0):
    """A carved seal of one to four characters, square or round."""
    radius = 46 if shape == "round" else 10
    rows = [text] if len(text) < 4 else [text[:2], text[2:]]
    glyph = {1: 60, 2: 37, 3: 26}.get(len(text), 35) * (0.88 if shape == "round" else 1)
    words = "".join(
        write(row, 0, (index - (len(rows) - 1) / 2) * glyph, glyph, "#fdf1d4", "none") for index, row in enumerate(rows)
    )
    fit = size / 100 / (math.cos(math.radians(tilt)) + abs(math.sin(math.radians(tilt))))
    return Picture(
        name,
        size,
        size,
        f"""
        <g transform="translate({size / 2} {size / 2}) scale({fit:g}) rotate({tilt})"><g filter="url(#worn)">
          <rect x="-47" y="-47" width="94" height="94" rx="{radius}" fill="url(#{paint})"/>
          <rect x="-41" y="-41" width="82" height="82" rx="{radius - 4}" fill="none" stroke="#fdf1d4" stroke-width="2"/>
        </g>{words}</g>""",
    )


@family
def stamp(name, text, size: int = 32, colour="#c23a2c", tilt: int = -12):
    """A slanted open stamp, as for "已领取"."""
    box_width, box_height, turn = text_width(text, size) + size * 0.7, size * 1.55, abs(math.sin(math.radians(tilt)))
    width, height = math.ceil(box_width + box_height * turn + 8), math.ceil(box_height + box_width * turn + 8)
    return Picture(
        name,
        width,
        height,
        f"""
        <g transform="translate({width / 2} {height / 2}) rotate({tilt})">
          <rect x="{-box_width / 2}" y="{-box_height / 2}" width="{box_width}" height="{box_height}" rx="7"
                fill="#f8eed6" fill-opacity=".85" stroke="{colour}" stroke-width="4" filter="url(#worn)"/>
          {write(text, 0, 0, size, colour, "none")}</g>""",
    )


@family
def badge(name, text, size: int = 24, paint="cinnabar", ink="ivory", width: int = 0):
    """A small gold-edged tag with pointed ends."""
    height = round(size * 1.6)
    width, point = width or math.ceil(text_width(text, size) + size * 1.3), height * 0.3
    outline = (
        f"M2 {height / 2}L{point} 2H{width - point}L{width - 2} {height / 2}L{width - point} {height - 2}H{point}Z"
    )
    plate = f'<path d="{outline}" fill="url(#{paint})" stroke="url(#gold)" stroke-width="2.5"/>'
    return Picture(name, width, height, plate + write(text, width / 2, height / 2, size, ink))


@family
def icon(name, emblem, text="", paint="jade", size: int = 112, lit: int = 0):
    """A round gold-rimmed medallion with a shared emblem, and perhaps its name across the foot."""
    glow = '<circle r="56" fill="#ffd970" filter="url(#soft)" transform="scale(.92)"/>' if lit else ""
    words = write(text, 0, 39, min(27, 104 / len(text)), "ivory") if text else ""
    return Picture(
        name,
        size,
        size,
        f"""
        <g transform="translate({size / 2} {size / 2}) scale({size / 112:g})">{glow}
          <g transform="translate(0 {-4 if text else -1})">
            <circle r="49" fill="url(#gold)" stroke="#3a2412" stroke-width="2" filter="url(#shadow)"/>
            <circle r="43" fill="url(#{paint})" stroke="#4a2c12" stroke-width="1.5"/>
            <circle r="36" fill="url(#haze)" opacity="{0.7 if lit else 0.3}"/>
            <circle r="39" fill="none" stroke="#ffe9b0" stroke-opacity=".45" stroke-dasharray="7 3.2"/>
            <g filter="url(#shadow)">{drawn(emblem, 0, -2 if text else 0, 0.88)}</g>
          </g>{words}</g>""",
    )


def drawn(emblem, x, y, scale):
    """A shared emblem with its dark outline. Emblems are drawn around the origin, about 84 units across."""
    return (
        f'<use href="#emblem-{emblem}" transform="translate({x:g} {y:g}) scale({scale:g})" stroke="#2e1a0e" '
        'stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round"/>'
    )


@family
def mark(name, emblem, size: int = 44):
    """An emblem by itself."""
    return Picture(name, size, size, drawn(emblem, size / 2, size / 2, size / 88))


@family
def digits(name, glyphs="0123456789", width: int = 28, height: int = 40, ink="gold", outline=None):
    """A strip of glyphs in one row, each in a cell of `width` by `height`."""
    size = min(height * 0.98, width * 1.42)
    cells = [write(glyph, width * (index + 0.5), height / 2, size, ink, outline) for index, glyph in enumerate(glyphs)]
    return Picture(name, width * len(glyphs), height, "".join(cells))


@family
def copy(name, of, width: int, height: int):
    """Another picture under a second name, scaled to cover the given size."""
    cover = f'width="{width}" height="{height}" preserveAspectRatio="xMidYMid slice"'
    return Picture(name, width, height, f'<image href="baked:{of}" {cover}/>')
