"""The theme's chrome: panels, buttons, tabs, bars and small controls."""

import math

from art import Picture, family
from lettering import drawn

EDGE = "#24160d"
GOLD = "#e3c27a"


def box(width, height, inset, radius, fill="none", stroke="none", line=1.5, opacity=1):
    """A rounded rectangle `inset` units inside a picture of the given size."""
    return (
        f'<rect x="{inset}" y="{inset}" width="{width - 2 * inset}" height="{height - 2 * inset}" rx="{radius}" '
        f'fill="{fill}" stroke="{stroke}" stroke-width="{line}" opacity="{opacity}"/>'
    )


def notched(width, height, inset, notch, fill="none", stroke="none", line=1.5):
    """A rectangle with its corners bitten out, like a carved plaque."""
    left, right, bottom = inset, width - inset, height - inset
    arc = f"A{notch} {notch} 0 0 0"
    return (
        f'<path d="M{left + notch} {left}H{right - notch}{arc} {right} {left + notch}V{bottom - notch}'
        f"{arc} {right - notch} {bottom}H{left + notch}{arc} {left} {bottom - notch}V{left + notch}"
        f'{arc} {left + notch} {left}Z" fill="{fill}" stroke="{stroke}" stroke-width="{line}" stroke-linejoin="round"/>'
    )


def mirrored(width, ornament):
    return f'{ornament}<g transform="matrix(-1 0 0 1 {width} 0)">{ornament}</g>'


def corners(width, height, ornament):
    """An ornament for the top left corner, repeated in all four."""
    top = mirrored(width, ornament)
    return f'{top}<g transform="matrix(1 0 0 -1 0 {height})">{top}</g>'


def fret(inset, scale, colour):
    return f'<use href="#fret" color="{colour}" transform="translate({inset} {inset}) scale({scale})"/>'


def sliced(name, width, height, across, down, *parts):
    return Picture(f"theme/{name}", width, height, "".join(parts), (across, down, across, down))


def panels():
    size = (192, 192)
    yield sliced(
        "panel_paper",
        *size,
        40,
        40,
        box(*size, 2, 8, "url(#paper)", "#7a5c36", 3),
        notched(*size, 9, 9, stroke="#b89a62"),
        corners(*size, '<circle cx="10" cy="10" r="2.6" fill="#b5483a"/>'),
    )
    yield sliced(
        "panel_lacquer",
        *size,
        44,
        44,
        box(*size, 1, 10, EDGE),
        box(*size, 3.5, 8, "url(#lacquer)", "#c9a45c", 2.5),
        box(*size, 10, 3, stroke=GOLD, line=1, opacity=0.3),
        corners(*size, fret(10, 0.7, "#c9a45c")),
    )
    size = (96, 56)
    yield sliced(
        "plaque",
        *size,
        16,
        16,
        box(*size, 1, 9, "#1c1410", opacity=0.9),
        box(*size, 3, 7, stroke="#000", line=3, opacity=0.3),
        box(*size, 1, 9, stroke="#8d7043"),
    )
    yield sliced(
        "edit_box",
        *size,
        16,
        16,
        box(*size, 1.5, 8, "#fffaec", "#6b4f2c", 3),
        '<path d="M7 6H89" stroke="#b39c70" stroke-width="4" stroke-linecap="round" opacity=".45"/>',
    )
    size = (192, 144)
    for name, fill, edge, trim in (
        ("row", "url(#paper)", "#6b4f2c", "#bfa26a"),
        ("row_on", "url(#sunlit)", "#b5382b", "#d98a3a"),
    ):
        yield sliced(
            name,
            *size,
            36,
            36,
            f'<g filter="url(#shadow)">{box(*size, 4, 10, fill, edge, 2.5)}</g>',
            box(*size, 10, 4, stroke=trim, line=1.2),
            corners(*size, fret(10, 0.55, trim)),
        )
    yield sliced(
        "row_dark",
        *size,
        36,
        36,
        box(*size, 3, 10, "url(#lacquer)", "#a98748", 2.5),
        box(*size, 10, 4, stroke="#6f5734", line=1.2),
        corners(*size, fret(10, 0.55, "#8d7043")),
    )
    size = (192, 80)
    yield sliced(
        "toast",
        *size,
        32,
        24,
        f'<g opacity=".93">{notched(*size, 2, 12, "#1c1410", GOLD, 2.5)}</g>',
        notched(*size, 8, 11, stroke="#7a6238", line=1),
    )
    yield sliced(
        "bubble",
        160,
        112,
        32,
        32,
        f'<g filter="url(#shadow)">{box(160, 112, 5, 24, "#fdf6e3", "#3a2c22", 3)}</g>',
        box(160, 112, 11, 18, stroke="#d8c49a", line=1.2),
    )
    yield Picture(
        "theme/bubble_tail",
        36,
        30,
        (
            '<path d="M3 0V5Q8 18 2 28Q24 22 33 5V0Z" fill="#fdf6e3"/><path d="M3 5Q8 18 2 28Q24 22 33 5" fill="none"'
            ' stroke="#3a2c22" stroke-width="3" stroke-linejoin="round"/>'
        ),
    )


def frames():
    size = (320, 320)
    bracket = (
        '<path d="M3 66V14Q3 3 14 3H66Q64 13 52 13Q48 22 36 20Q38 38 20 36Q22 48 13 52Q13 64 3 66Z" fill="#dcb668"'
        f' stroke="{EDGE}" stroke-width="2"/><path d="M8 44V15Q8 8 15 8H44" fill="none" stroke="#fff0bc"'
        ' stroke-width="2" stroke-linecap="round"/><circle cx="21" cy="21" r="6.5" fill="#b93a2e" stroke="#6a4318"'
        ' stroke-width="2"/><circle cx="19" cy="19" r="1.8" fill="#ffc9b0"/>'
    )
    wood = box(*size, 4, 12, EDGE) + box(*size, 8, 9, "url(#lacquer)", "#d2ad60", 3)
    yield sliced(
        "popup", *size, 72, 72, wood, box(*size, 17, 4, stroke=GOLD, line=1.2, opacity=0.4), corners(*size, bracket)
    )
    yield sliced(
        "popup_paper",
        *size,
        72,
        72,
        wood,
        box(*size, 21, 4, "url(#paper)", "#a98748", 2),
        box(*size, 27, 2, stroke="#cdb888", line=1),
        corners(*size, bracket),
    )

    wing = (
        '<path d="M62 20Q40 10 30 24Q14 20 13 34Q6 36 2 42Q10 47 18 46Q20 62 36 58Q46 70 62 60Z" fill="url(#gold)"'
        f' stroke="{EDGE}" stroke-width="2"/><path d="M44 27Q28 26 27 39Q28 49 37 47Q42 42 36 38" fill="none"'
        ' stroke="#8a5a1e" stroke-width="2.4" stroke-linecap="round"/>'
    )
    plate = (
        "M44 40Q58 32 58 18Q58 6 74 6H286Q302 6 302 18Q302 32 316 40Q302 48 302 62Q302 74 286 74H74Q58 74 58 62Q58 48"
        " 44 40Z"
    )
    yield sliced(
        "title",
        360,
        80,
        90,
        0,
        mirrored(360, wing),
        f'<path d="{plate}" stroke="{EDGE}" stroke-width="8" stroke-linejoin="round"/>',
        f'<path d="{plate}" fill="url(#cinnabar)" stroke="url(#gold)" stroke-width="4"/>',
        '<rect x="66" y="12" width="228" height="26" rx="9" fill="url(#gloss)" opacity=".6"/>',
    )
    yield sliced(
        "heading",
        320,
        48,
        110,
        0,
        '<path d="M0 3H320V45H0Z" fill="url(#band)"/>',
        '<path d="M0 2H320V4H0ZM0 44H320V46H0Z" fill="url(#thread)"/>',
    )

    beam = '<rect width="762" height="160" fill="url(#lacquer)"/>' + mirrored(
        762, '<use href="#cloud" color="#e3c27a" opacity=".1" transform="translate(84 74) scale(2)"/>'
    )
    rail = (
        f'<rect width="762" height="16" fill="{EDGE}"/><rect y="2" width="762" height="4" fill="url(#gold)"/>'
        '<rect y="7" width="762" height="6" fill="#8d2a20"/><rect y="13" width="762" height="1.5" fill="#c9a45c"/>'
    )
    yield sliced("bar_top", 762, 160, 170, 24, beam, f'<g transform="matrix(1 0 0 -1 0 160)">{rail}</g>')
    yield sliced("bar_bottom", 762, 160, 170, 24, beam, rail)
    size = (192, 192)
    yield sliced(
        "side_frame",
        *size,
        56,
        56,
        box(*size, 5, 0, stroke="#33241a", line=10),
        box(*size, 10, 0, stroke="#c9a45c", line=2),
        corners(*size, fret(15, 1, "#c9a45c")),
    )


def pressed(width, height, body):
    """The held-down look: a little smaller, lower and darker."""
    shrink = f"translate({width / 2} {height / 2 + 1}) scale(.96) translate({-width / 2} {-height / 2})"
    return f'<g transform="{shrink}" filter="url(#dimmed)">{body}</g>'


def with_states(name, width, height, body, slices=()):
    yield Picture(name, width, height, f'<g filter="url(#shadow)">{body}</g>', slices)
    yield Picture(f"{name}_pressed", width, height, pressed(width, height, body), slices)
    yield Picture(f"{name}_disabled", width, height, f'<g filter="url(#greyed)">{body}</g>', slices)


def buttons():
    size = (180, 72)
    curl = (
        '<path d="M22 26Q13 28 14 36Q13 44 22 46M19 36h.1" fill="none" stroke="#ffe9b0" stroke-width="2"'
        ' stroke-linecap="round" opacity=".6"/>'
    )
    for name, paint in (("red", "cinnabar"), ("jade", "jade"), ("gold", "amber")):
        body = (
            box(*size, 3, 15, EDGE)
            + box(*size, 4.5, 13.5, "url(#gold)")
            + box(*size, 8.5, 10, f"url(#{paint})", "#4a2410")
            + '<rect x="11" y="11" width="158" height="24" rx="8" fill="url(#gloss)" opacity=".8"/>'
            + mirrored(180, curl)
        )
        yield from with_states(f"theme/button_{name}", *size, body, (30, 22, 30, 22))

    def tab(name, top, paint, trim):
        shape = (
            f"M3 68V{top + 22}Q3 {top + 11} 12 {top + 10}Q13 {top} 25 {top}H135Q147 {top} 148 {top + 10}Q157"
            f" {top + 11} 157 {top + 22}V68"
        )
        return sliced(
            name,
            160,
            68,
            32,
            0,
            f'<path d="{shape}" stroke="{EDGE}" stroke-width="6"/>',
            f'<path d="{shape}" fill="url(#{paint})" stroke="{trim}" stroke-width="2.6"/>',
            f'<rect x="17" y="{top + 4}" width="126" height="22" rx="8" fill="url(#gloss)" opacity=".5"/>',
            f'<rect x="2" y="65" width="156" height="3" fill="{trim}"/>',
        )

    yield tab("tab", 9, "lacquer", "#9a7c46")
    yield tab("tab_pressed", 11, "ink", GOLD)
    yield tab("tab_disabled", 3, "cinnabar", "#f0d288")
    yield tab("tab_on", 3, "cinnabar", "#f0d288")

    signs = {
        "close": ("cinnabar", "M-11-11L11 11M11-11L-11 11"),
        "back": ("jade", "M-4-16L-15-6L-4 4M-13-6H5A10 10 0 0 1 5 14H-3"),
        "plus": ("jade", "M-14 0H14M0-14V14"),
        "minus": ("jade", "M-14 0H14"),
        "help": ("jade", "M-8-8A8 8 0 1 1 4-1Q0 1 0 5M0 15v.1"),
    }
    for name, (paint, sign) in signs.items():
        body = f"""<g transform="translate(36 35)" stroke-linecap="round" stroke-linejoin="round">
            <circle r="31" fill="url(#gold)" stroke="{EDGE}" stroke-width="2"/><circle r="26" fill="url(#{paint})" stroke="#4a2410" stroke-width="1.5"/>
            <ellipse cy="-11" rx="19" ry="13" fill="url(#gloss)"/><path d="{sign}" fill="none" stroke="{EDGE}" stroke-width="9" opacity=".6"/>
            <path d="{sign}" fill="none" stroke="#fff3cf" stroke-width="5.5"/></g>"""
        yield from with_states(f"theme/{name}", 72, 72, body)


def controls():
    for name, turn in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
        yield Picture(
            f"theme/arrow_{name}",
            56,
            56,
            (
                f'<path transform="translate(28 28) rotate({turn})" d="M-16-23Q0-8 21 0Q0 8-16 23Q-6 0-16-23Z" '
                f'fill="url(#gold)" stroke="{EDGE}" stroke-width="2.5" stroke-linejoin="round"/>'
            ),
        )
    square = box(56, 56, 5, 9, "url(#gold)", EDGE, 2) + box(56, 56, 9.5, 5, "#2a1d15")
    yield Picture("theme/check_off", 56, 56, square)
    yield Picture(
        "theme/check_on",
        56,
        56,
        square
        + '<path d="M10 28L17 22L25 32Q36 13 51 4L54 9Q37 24 26 47Z" fill="#8fdc62" stroke="#16300f" stroke-width="2"'
        ' stroke-linejoin="round"/>',
    )
    star = "M20 2.5L25.3 14L38 15.6L28.7 24.4L31 37L20 30.8L9 37L11.3 24.4L2 15.6L14.7 14Z"
    facets = (
        '<path d="M20 21V4L24.7 14.7ZM20 21L36 16.3L28 24ZM20 21L30 35.5L20 30ZM20 21L10 35.5L12 24Z" fill="#d98a1c"'
        ' opacity=".6"/>'
    )
    yield Picture(
        "theme/star",
        40,
        40,
        f'<path d="{star}" fill="#ffdd55" stroke="#5a300c" stroke-width="2" stroke-linejoin="round"/>{facets}',
    )
    yield Picture(
        "theme/star_empty",
        40,
        40,
        f'<path d="{star}" fill="#3d342b" stroke="#94805c" stroke-width="2" stroke-linejoin="round"/>',
    )
    yield Picture(
        "theme/red_dot",
        32,
        32,
        (
            '<circle cx="16" cy="16" r="13" fill="#e8382a" stroke="#fff0c8" stroke-width="3"/><ellipse cx="13" cy="11"'
            ' rx="5" ry="3" fill="#fff" opacity=".6"/>'
        ),
    )
    yield Picture(
        "theme/divider",
        600,
        16,
        (
            '<rect y="7" width="600" height="2" fill="url(#thread)"/>'
            '<path d="M300 1L309 8L300 15L291 8ZM281 4L286 8L281 12L276 8ZM319 4L324 8L319 12L314 8Z" fill="#c9a45c"/>'
        ),
    )
    yield sliced("progress_track", 240, 28, 14, 12, box(240, 28, 1.2, 12.5, "#17100c", "#a98748", 2.4))
    for name, paint in (("gold", "amber"), ("red", "cinnabar"), ("green", "leaf"), ("blue", "azure")):
        yield sliced(
            f"progress_{name}",
            232,
            20,
            10,
            9,
            box(232, 20, 0, 10, f"url(#{paint})"),
            '<rect x="4" y="2" width="224" height="9" rx="4.5" fill="url(#gloss)"/>',
        )


def lights():
    yield Picture("theme/white", 8, 8, '<rect width="8" height="8" fill="#fff"/>', (2, 2, 2, 2))
    yield Picture("theme/clear", 8, 8, "", (2, 2, 2, 2))
    yield Picture("theme/glow", 256, 256, '<circle cx="128" cy="128" r="128" fill="url(#halo)"/>')
    beams = "".join(
        f'<path transform="rotate({index * 15})" d="M0 0L{-spread} -256H{spread}Z"/>'
        for index, spread in enumerate([24, 7] * 12)
    )
    yield Picture(
        "theme/rays",
        512,
        512,
        f"""
        <radialGradient id="fading" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="254">
          <stop stop-color="#fff8d8"/><stop offset=".45" stop-color="#ffd870" stop-opacity=".6"/><stop offset="1" stop-color="#ffc040" stop-opacity="0"/>
        </radialGradient><g transform="translate(256 256)" fill="url(#fading)">{beams}<circle r="130" fill="url(#halo)"/></g>""",
    )
    yield Picture(
        "theme/spark",
        48,
        48,
        (
            '<circle cx="24" cy="24" r="17" fill="url(#halo)"/><path d="M24 0Q25 23 48 24Q25 25 24 48Q23 25 0 24Q23 23'
            ' 24 0Z" fill="#fffbe6"/>'
        ),
    )
    yield Picture(
        "theme/petal",
        32,
        32,
        (
            '<path d="M5 28Q0 8 18 3L20 9L28 8Q30 26 5 28Z" fill="#f7bcc0"/><path d="M5 28Q8 17 15 14Q16 23 5 28Z"'
            ' fill="#e8808e"/>'
        ),
    )
    puffs = ((48, 50, 38), (32, 40, 26), (62, 36, 26), (64, 62, 26), (34, 64, 24))
    yield Picture(
        "theme/smoke",
        96,
        96,
        "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#haze)" opacity=".6"/>' for x, y, r in puffs),
    )
    beads = "".join(
        f'<circle cx="{48 + 36 * math.sin(index * math.pi / 6):.1f}" cy="{48 - 36 * math.cos(index * math.pi / 6):.1f}"'
        f' r="{2.5 + index * 0.5}" fill="#f5d98c" opacity="{0.2 + index * 0.07:.2f}"/>'
        for index in range(12)
    )
    yield Picture("theme/spinner", 96, 96, beads + drawn("coin", 48, 48, 0.55))
    yield Picture(
        "theme/pointer",
        88,
        104,
        f"""<g filter="url(#shadow)" stroke-linejoin="round">
        <path d="M26 6L44 16L62 6V48H82L44 97L6 48H26Z" fill="url(#gold)" stroke="{EDGE}" stroke-width="3"/>
        <path d="M33 18L44 24L55 18V55H68L44 86L20 55H33Z" fill="url(#cinnabar)"/></g>""",
    )
    yield Picture(
        "theme/ring",
        160,
        160,
        (
            '<g fill="none"><circle cx="80" cy="80" r="64" stroke="#ffc94d" stroke-width="12" filter="url(#soft)"/>'
            '<circle cx="80" cy="80" r="64" stroke="#fff6d0" stroke-width="4"/></g>'
        ),
    )
    yield sliced(
        "highlight",
        112,
        112,
        36,
        36,
        f'<g filter="url(#soft)">{box(112, 112, 13, 14, stroke="#ffc94d", line=10)}</g>',
        box(112, 112, 13, 14, stroke="#fff6d0", line=3),
    )


@family
def panel(name, paint="lacquer", edge=GOLD, width: int = 96, height: int = 96, radius: int = 10):
    """A plain nine-slice plate of any material."""
    inset = radius + 4
    return Picture(name, width, height, box(width, height, 1.5, radius, f"url(#{paint})", edge, 3), (inset,) * 4)


def pictures():
    for group in (panels, frames, buttons, controls, lights):
        yield from group()
