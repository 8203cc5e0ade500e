"""What flies, flashes and burns in a fight, and the furniture of its panels. Projectiles point up."""

import math
import random

from art import Picture
from lettering import swash

INK = "#1d1410"
EDGED = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def centred(name, width, height, body):
    return Picture(f"battle/{name}", width, height, f'<g transform="translate({width / 2} {height / 2})">{body}</g>')


def blurred(markup, radius):
    region = 'filterUnits="userSpaceOnUse" x="-500" y="-500" width="1000" height="1000"'
    blur = f'<filter id="blur{radius}" {region}><feGaussianBlur stdDeviation="{radius}"/></filter>'
    return f'{blur}<g filter="url(#blur{radius})">{markup}</g>'


def lit(path, glow, edge, core="#fff", radius=7):
    """A bright shape with a dark-toned edge in a halo, so that it shows on pale and dark grounds alike."""
    halo = blurred(f'<path d="{path}" fill="{glow}" stroke="{glow}" stroke-width="{radius * 2}"/>', radius)
    return f'{halo}<path d="{path}" fill="{core}" stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>'


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(radius, degrees):
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner, ragged=0.0):
    chance = random.Random(points)
    radii = [inner if corner % 2 else outer * (1 - ragged * chance.random()) for corner in range(2 * points)]
    return polygon(polar(radius, corner * 180 / points) for corner, radius in enumerate(radii))


def around(markup, count):
    return "".join(f'<g transform="rotate({turn * 360 / count})">{markup}</g>' for turn in range(count))


def strikes():
    yield centred("slash", 300, 130, lit("M-136 34Q0-88 136 34Q0-30-136 34Z", "#39b4ff", "#1668c4"))
    yield centred("streak", 70, 300, lit("M0-136L13-52L0 136L-13-52Z", "#ffb12e", "#d9660f"))
    gashes = "".join(f"M{x + 40}-88Q{x + 18} 10 {x - 40} 88Q{x - 10}-8 {x + 40}-88Z" for x in (-42, 0, 42))
    yield centred("claw", 210, 220, lit(gashes, "#ff2a2a", "#a80f1c", "#ffe9e0"))
    core = f'<path d="{star(11, 62, 26, 0.35)}" fill="#fffbe6"/>'
    yield centred("burst", 240, 240, lit(star(11, 102, 44, 0.35), "#ff7a1c", "#c7400e", "#ffd23e") + core)
    yield centred("glint", 160, 160, lit(star(4, 66, 11), "#5fc8ff", "#2a7fd0"))


def tintable():
    """White, for layouts to colour."""
    yield centred("light", 160, 160, blurred('<circle r="42" fill="#fff"/>', 15))
    circle = '<circle r="100" fill="none" stroke="#fff" stroke-width="%d"/>'
    yield centred("ring", 240, 240, blurred(circle % 14, 6) + circle % 5)
    yield centred("sliver", 40, 40, f'<path d="{star(4, 18, 5)}" fill="#fff"/>')
    yield centred("chevron", 60, 50, f'<path d="M-24 18V2L0-18L24 2V18L0-1Z" fill="#fff" {EDGED}/>')
    lobes = ((-62, 14, 36), (-24, -16, 44), (26, -12, 42), (64, 16, 34), (0, 22, 40))
    puff = blurred("".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff"/>' for x, y, r in lobes), 8)
    curls = "M-66 22q-14-26 10-30q18 2 10 18M-8-4q-4-30 24-26q20 8 4 24q-12 4-10-8M36 34q30 6 32-18"
    yield centred("puff", 250, 170, f'{puff}<path d="{curls}" fill="none" stroke="#0002" stroke-width="5"/>')
    chance = random.Random(1)
    rows = [(chance.uniform(-380, 120), y, chance.uniform(120, 260)) for y in range(-140, 141, 14)]
    lines = "".join(f"M{x:.0f} {y}l{length:.0f}-2.5v5Z" for x, y, length in rows)
    yield centred("rush", 762, 300, f'<path d="{lines}" fill="#fff"/>')


def elements():
    tongue = "M2-62Q-2-36 20-22Q26-30 24-40Q46-10 36 24Q26 52 0 52Q-28 52-36 24Q-42-2-24-26Q-22-14-14-12Q-22-42 2-62Z"
    hearts = "".join(
        f'<path d="{tongue}" fill="{fill}" transform="translate(0 {50 * (1 - size)}) scale({size})"/>'
        for size, fill in ((0.72, "#ffb020"), (0.42, "#fff6b8"))
    )
    yield centred("flame", 110, 150, lit(tongue, "#ff5a10", "#b32408", "#f8581a", 5) + hearts)
    shine = '<path d="M-11-3Q-10-11-2-12" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>'
    yield centred("bubble", 48, 48, f'<circle r="19" fill="#9a48d8" stroke="#3c1460" stroke-width="3"/>{shine}')
    vein = '<path d="M0 18V-12" stroke="#2d8a40" stroke-width="2"/>'
    yield centred("leaf", 56, 64, lit("M0-22Q22 0 0 22Q-22 0 0-22Z", "#8dff8a", "#24803a", "#b8f78e", 3) + vein)
    bolt = "M14-232L-30-120L4-112L-42 4L-6 10L-34 120L-8 124L0 232L24 100L-2 96L40-22L4-28L48-146L16-152L46-232Z"
    yield centred("bolt", 150, 500, lit(bolt, "#7a6bff", "#4a3ad0", radius=9))
    facet = '<path d="M-15-7L-3-17L13-12L2-2Z" fill="#c2a888"/>'
    yield centred("rock", 48, 48, f'<path d="M-19 4L-15-7L-3-17L13-12L19 6L4 17Z" fill="#84694e" {EDGED}/>{facet}')

    chance, rifts = random.Random(4), ""
    for angle in range(0, 360, 36):
        spine = [polar(reach * chance.uniform(0.8, 1), angle + chance.uniform(-13, 13)) for reach in range(0, 300, 58)]
        back = [(x + 16 - 3.2 * step, y + 14 - 2.8 * step) for step, (x, y) in enumerate(spine)]
        rifts += polygon(spine + back[::-1])
    yield centred("crack", 660, 420, f'<g transform="scale(1 0.62)">{lit(rifts, "#ff8a1e", "#ffc24a", "#2a140c")}</g>')


def projectiles():
    trail = blurred('<path d="M-9 0L0 100L9 0Z" fill="#fff" opacity="0.9"/>', 3)
    yield centred(
        "dart",
        60,
        210,
        f'{trail}<g {EDGED}><path d="M0 8Q-18 34-8 54L0 42L9 56Q16 32 0 8Z" fill="url(#cinnabar)"/>'
        '<path d="M0-56L14-14L0 10L-14-14Z" fill="url(#silver)"/><path d="M0-50V6" stroke-width="1.5"/></g>',
    )
    yield centred(
        "arrow",
        60,
        210,
        f'{trail}<g {EDGED}><path d="M-3-56h6V62h-6Z" fill="#c89050"/><path d="M0-88L13-52L0-58L-13-52Z"'
        ' fill="url(#silver)"/><path d="M0 26L14 44V70L0 56L-14 70V44Z" fill="url(#cinnabar)"/></g>',
    )
    wake = blurred('<path d="M-78 20Q0-50 78 20L50 76L30 30L0 88L-30 30L-50 76Z" fill="#35e0c8" opacity="0.7"/>', 5)
    yield centred("wave", 220, 200, wake + lit("M-92 26Q0-104 92 26Q0-38-92 26Z", "#19d3c0", "#0b8a8c"))
    fangs = around('<path d="M-15-30Q-12-62 30-66Q12-50 18-28Z" fill="url(#silver)"/>', 6)
    hub = f'<circle r="29" fill="none" stroke="{INK}" stroke-width="17"/>'
    hub += '<circle r="29" fill="none" stroke="url(#gold)" stroke-width="11"/>'
    haze = blurred('<circle r="58" fill="none" stroke="#bfe6ff" stroke-width="22"/>', 6)
    yield centred("wheel", 170, 170, f"{haze}<g {EDGED}>{fangs}</g>{hub}")
    hilt = f'<path d="M-20 52h40l-6 10H5v34H-5V62h-9Z" fill="url(#gold)" {EDGED}/>'
    yield centred("blade", 70, 250, lit("M0-108L10-84V52H-10V-84Z", "#39b4ff", "#1668c4") + hilt)


def marks():
    word = '<text y="2" font-size="30" font-weight="bold" text-anchor="middle" fill="#b3201a">封</text>'
    script = '<path d="M-10 12h20M-8 20q16 0 8 8q-10 6 6 8M-9-30h18" fill="none" stroke="#b3201a" stroke-width="2.5"/>'
    yield centred("talisman", 52, 96, f'<path d="M-19-42h38v84h-38Z" fill="#f6d75a" {EDGED}/>{word}{script}')
    outline = "M0-112Q50-88 92-92Q104 60 0 116Q-104 60-92-92Q-50-88 0-112Z"
    rim = f'<path d="{outline}" fill="none" stroke="#ffd24a" stroke-width="%d"/>'
    glass = f'<path d="{outline}" fill="#ffe9a0" fill-opacity="0.22" stroke="#fff6d0" stroke-width="3"/>'
    yield centred("shield", 230, 264, blurred(rim % 14, 5) + glass)
    bead = '<circle r="9" fill="%s" stroke="%s" stroke-width="2.5"/>'
    yield centred("pip_off", 30, 30, bead % ("#241a15", "#a8895a"))
    yield centred("pip_on", 30, 30, bead % ("#ff9a1e", "#5a1c08") + '<circle cx="-1" cy="-2" r="4.5" fill="#fff3b0"/>')


def wagon():
    """The agency's wagon from above, heading up the road."""
    wheels = "".join(f'<rect x="{x}" y="26" width="16" height="84" rx="6" fill="#3a2412"/>' for x in (-82, 66))
    horse = (
        '<path d="M0-142Q16-140 13-108Q34-98 30-66Q36-24 0-20Q-36-24-30-66Q-34-98-13-108Q-16-140 0-142Z"'
        ' fill="#9a5c34"/><path d="M-12-124l-8-10M12-124l8-10"/><path d="M0-126Q8-104 0-84Q-8-104 0-126ZM0-26Q12-8 2 6'
        'Q-10-8 0-26Z" fill="#241a14"/><path d="M-31-76H31V-54H-31Z" fill="url(#cinnabar)"/>'
        '<path d="M-42-80h7V10h-7ZM35-80h7V10h-7Z" fill="#b98a50"/>'
    )
    chests = "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="url(#{paint})"/>'
        f'<path d="M{x + 11} {y + 2}v{h - 4}M{x + w - 11} {y + 2}v{h - 4}" stroke="#e3c27a" stroke-width="5"/>'
        for x, y, w, h, paint in ((-54, 14, 108, 50, "cinnabar"), (-54, 72, 52, 50, "jade"), (4, 72, 50, 50, "cinnabar"))
    )
    flag = '<path d="M58 40V-74" stroke-width="6"/><path d="M60-72L134-44L60-8Z" fill="url(#gold)"/>'
    word = '<text x="84" y="-31" font-size="32" font-weight="bold" text-anchor="middle" fill="#8a1a12">镖</text>'
    shade = blurred('<rect x="-74" y="-10" width="156" height="150" fill="#0006"/>', 8)
    bed = '<rect x="-64" y="4" width="128" height="128" rx="6" fill="#8a6238"/>'
    return centred("wagon", 280, 320, f"{shade}<g {EDGED}>{wheels}{horse}{bed}{chests}{flag}</g>{word}")


def chest(name, lid):
    body = (
        '<rect x="-62" y="0" width="124" height="58" rx="6" fill="url(#cinnabar)"/><g fill="url(#gold)">'
        '<path d="M-48 0h14v58h-14ZM34 0h14v58H34ZM-64-2H64V9H-64Z"/><path d="M-13-2h26V22L0 32L-13 22Z"/></g>'
        '<path d="M0 10v9" stroke-width="5"/>'
    )
    return centred(name, 150, 140, f'<g filter="url(#shadow)" {EDGED}>{lid}{body}</g>')


def furniture():
    yield chest(
        "chest",
        '<path d="M-62 0Q-64-46-36-46H36Q64-46 62 0Z" fill="url(#cinnabar)"/>'
        '<path d="M-48 0Q-50-40-36-46h12Q-36-36-34 0ZM48 0Q50-40 36-46H24Q36-36 34 0Z" fill="url(#gold)"/>',
    )
    yield chest(
        "chest_open",
        '<path d="M-56 0L-64-50Q0-72 64-50L56 0Z" fill="url(#gold)"/>'
        '<path d="M-47 0L-53-43Q0-60 53-43L47 0Z" fill="#6a1812"/><path d="M-50 0Q0-36 50 0Z" fill="#fff3b0"/>',
    )
    for name, paint in (("stroke_ink", "ink"), ("stroke_red", "cinnabar")):
        yield Picture(f"battle/{name}", 640, 150, swash(640, 150, paint))
    facets = around(f'<path d="{polygon([(0, 0), polar(54, 0), polar(26, 36)])}" fill="#000" opacity="0.16"/>', 5)
    for name, paint, edge in (("Icon_Settlement_01", "url(#gold)", "#5a3410"), ("Icon_Settlement_02", "#241a15", "#7a6446")):
        shape = f'<path d="{star(5, 54, 26)}" fill="{paint}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
        yield Picture(name, 120, 120, f'<g transform="translate(60 63)" filter="url(#shadow)">{shape}{facets}</g>')
    fill = '<rect width="138" height="16" rx="3" fill="url(#%s)"/><rect x="2" y="2" width="134" height="4" fill="#fff5"/>'
    yield Picture("Card_Blood_01", 138, 16, fill % "cinnabar")
    yield Picture("battle/shade", 190, 300, '<rect width="190" height="300" fill="url(#vignette)"/>')


def pictures():
    for group in (strikes, tintable, elements, projectiles, marks, furniture):
        yield from group()
    yield wagon()
