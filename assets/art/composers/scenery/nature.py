"""Sky, mountains, water and plants. A plant stands on (x, y) and is about 100 units tall at scale 1."""

import math

from scenery.brush import curve, line, mix


def sky(canvas, horizon):
    canvas.band(0, canvas.height, canvas.palette.mist)
    canvas.band(0, horizon, canvas.wash((0, canvas.palette.sky, 1), (1, canvas.palette.mist, 1)))


def sun(canvas, x, y, radius):
    colour = canvas.palette.sun
    canvas.blot(x, y, radius * 2.8, radius * 2.8, colour, 0.3)
    canvas.add(
        f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{radius}" fill="{canvas.wash((0, colour, 1), (1, colour, 0.72))}"/>'
    )


def stars(canvas, bottom, count):
    for _ in range(count):
        x, y = canvas.roll(0, canvas.width), canvas.roll(0, bottom)
        canvas.add(
            f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{canvas.roll(0.6, 2.1):.1f}" fill="#fff6d8"'
            f' opacity="{1 - y / bottom:.2f}"/>'
        )


def cloud(canvas, x, y, scale=1, opacity=0.9):
    """A long curled cloud, as on a painted screen."""
    paint = mix(canvas.palette.mist, "#ffffff", 0.3)
    edge = mix(canvas.palette.mist, canvas.palette.ink, 0.22)
    canvas.place(
        (
            f'<g stroke="{edge}" stroke-width="1.2" stroke-linecap="round"><path fill="{paint}" d="M-130 12Q-90 10-66'
            " 2Q-66-16-44-14Q-38-36-12-28Q4-44 26-26Q50-30 52-8Q72-10 76 4Q104 12 140 10Q100 22 56 17Q36 28 10 19Q-16"
            ' 28-40 18Q-84 22-130 12Z"/><path fill="none" d="M-44-14Q-28-14-28-2Q-30 8-40 4Q-44-2-37-4M26-26Q32-12'
            ' 20-6Q6-2 4-14Q6-21 14-17M52-8Q52 6 36 8"/></g>'
        ),
        x,
        y,
        scale,
        canvas.roll(0, 1) < 0.5,
        opacity,
    )


def mist(canvas, y, depth=70, opacity=0.8):
    for step in range(4):
        canvas.blot(
            canvas.width * (step + canvas.roll(0, 1)) / 4,
            y + canvas.roll(-0.4, 0.4) * depth,
            canvas.roll(190, 300),
            depth * canvas.roll(0.6, 1),
            canvas.palette.mist,
            opacity,
        )


def _skyline(canvas, x, foot, width, height):
    """A crag's outline from its left foot to its right: a round crown over stepped shoulders."""
    lean = canvas.roll(-0.12, 0.12) * width

    def flank(side):
        shoulder, knee = canvas.roll(0.66, 0.84), canvas.roll(0.3, 0.5)
        shape = [
            (0.07, 0.96),
            (0.13, shoulder + 0.04),
            (0.2, shoulder - 0.03),
            (0.26, knee + 0.08),
            (0.35, knee - 0.04),
            (0.52, 0),
        ]
        return [(x + side * width * out * canvas.roll(0.9, 1.1) + lean * up, foot - height * up) for out, up in shape]

    return canvas.roughen(curve(flank(-1)[::-1] + [(x + lean, foot - height)] + flank(1), 3), 0.16, 1)


def crag(canvas, x, foot, width, height, distance=0.0):
    """One face of rock that fades at its foot; `distance` from 0 to 1 sinks it into the mist."""
    palette = canvas.palette
    top, middle, ink = (mix(colour, palette.mist, distance) for colour in (palette.peak, palette.slope, palette.ink))
    low = mix(middle, palette.road, 0.6 * (1 - distance))
    outline = _skyline(canvas, x, foot, width, height)
    paint = canvas.wash((0, top, 1), (0.42, middle, 1), (0.72, mix(low, palette.mist, 0.25), 1), (1, palette.mist, 0))
    canvas.add(f'<path d="{line(outline)}Z" fill="{paint}"/>')
    if distance > 0.62:
        return
    weight = min(4.2, 1.2 + height / 150)
    high = [point for point in outline if point[1] < foot - height * 0.26]
    for start in range(0, len(high) - 3, 9):
        canvas.add(canvas.stroke(high[start : start + 12], weight, ink, 0.72))
    for _ in range(int(6 + height / 16)):
        x0, y0 = canvas.chance.choice(high)
        fall = (foot - y0) * canvas.roll(0.2, 0.55)
        x0, y0 = x0 + (x - x0) * canvas.roll(0.05, 0.7), y0 + canvas.roll(0.02, 0.1) * height
        drift = (x0 - x) / width * fall * canvas.roll(0.3, 1.1) * min(1.5, width / height)
        fold = canvas.roughen([(x0, y0), (x0 + drift, y0 + fall)], 0.11, 3)
        canvas.add(
            canvas.stroke(fold, width * 0.05, top, 0.2) + canvas.stroke(fold, weight * 0.5, ink, canvas.roll(0.2, 0.5))
        )
    for x0, y0 in canvas.chance.sample(high, 5):
        for _ in range(4):
            canvas.add(
                f'<ellipse cx="{x0 + canvas.roll(-3, 3) * weight:.0f}" cy="{y0 + canvas.roll(-0.5, 2.5) * weight:.0f}" '
                f'rx="{weight * canvas.roll(0.7, 1.5):.1f}" ry="{weight * 0.6:.1f}" fill="{ink}" opacity=".6"/>'
            )


def mountain(canvas, x, foot, width, height, distance=0.0):
    """A main crag with lesser ones leaning against it."""
    crag(canvas, x, foot, width, height, distance)
    side = canvas.chance.choice((-1, 1))
    for out, share in ((0.22 * side, 0.7), (-0.24 * side, 0.52), (0.04 * side, 0.36)):
        crag(canvas, x + width * out, foot + height * 0.08 * (1 - share), width * 0.66, height * share, distance)


def mountain_range(canvas, foot, height, distance, width=260):
    x = canvas.roll(-0.2, 0.2) * width
    while x < canvas.width + width * 0.3:
        paint = crag if distance > 0.62 else mountain
        paint(canvas, x, foot, width * canvas.roll(1, 1.35), height * canvas.roll(0.6, 1), distance)
        x += width * canvas.roll(0.5, 0.8)


def bank(canvas, points, bottom, colour, fade=False):
    """Ground below an inked edge."""
    edge = canvas.roughen(curve(points, 4), 0.07, 1)
    paint = canvas.wash(
        (0, colour, 1), (1, colour if fade else mix(colour, canvas.palette.ink, 0.45), 0 if fade else 1)
    )
    canvas.add(f'<path d="{line(edge)}V{bottom}H{edge[0][0]:.0f}Z" fill="{paint}"/>')
    canvas.add(canvas.stroke(edge, 3.4, canvas.palette.ink, 0.55))


def dune(canvas, x, y, scale=1):
    palette = canvas.palette
    canvas.place(
        '<path d="M-150 20Q-60-10 0-62Q70-20 160 20Z"'
        f' fill="{canvas.wash((0, palette.road, 1), (1, palette.ground, 0))}"/><path d="M0-62Q30-34-4-20Q-24-4 30'
        f' 20H160Q70-20 0-62Z" fill="{canvas.wash((0, palette.peak, 0.6), (1, palette.slope, 0))}"/>'
        + canvas.stroke(curve([(-90, -6), (-40, -32), (0, -62)], 4), 2, palette.ink, 0.4),
        x,
        y,
        scale,
    )


def ripples(canvas, x, y, across, down, count):
    for _ in range(count):
        x0, y0, length = x + canvas.roll(-across, across), y + canvas.roll(-down, down), canvas.roll(6, 13)
        wave = [(x0 + (step - 3) * length, y0 + (step % 2) * 2) for step in range(6)]
        canvas.add(canvas.stroke(curve(wave, 2), 2, canvas.chance.choice(("#ffffff", canvas.palette.peak)), 0.4))


def pond(canvas, x, y, scale=1):
    palette = canvas.palette
    rim = [
        (math.cos(step * math.pi / 4) * canvas.roll(70, 110), math.sin(step * math.pi / 4) * canvas.roll(28, 44))
        for step in range(8)
    ]
    shore = curve(rim + rim[:1], 5)
    pads = "".join(
        f'<ellipse cx="{canvas.roll(-50, 50):.0f}" cy="{canvas.roll(-14, 16):.0f}" rx="9" ry="4" fill="{palette.leaf}"'
        ' opacity=".75"/>'
        for _ in range(6)
    )
    paint = canvas.wash((0, mix(palette.water, palette.ink, 0.25), 1), (1, mix(palette.water, palette.mist, 0.4), 1))
    canvas.place(
        (
            f'<path d="{line(shore)}Z" fill="{paint}"/>{canvas.stroke(shore[18:], 3, palette.ink, 0.5)}{pads}'
            '<path d="M12-2L6-11L12-8L15-16L18-8L24-11L19-2Z" fill="#f2b3bd"/>'
        ),
        x,
        y,
        scale,
    )


def rock(canvas, x, y, scale=1):
    palette, markup = canvas.palette, ""
    paint = canvas.wash((0, mix(palette.slope, palette.mist, 0.35), 1), (1, mix(palette.peak, palette.ink, 0.2), 1))
    canvas.blot(x, y, 52 * scale, 12 * scale, palette.ink, 0.35)
    for at, size in ((-4, 1), (24, 0.55)):
        shape = [(-30, 0), (-27, -22), (-12, -42), (10, -38), (25, -20), (30, 2)]
        outline = canvas.roughen(
            [(at + u * size + canvas.roll(-4, 4), v * size * canvas.roll(0.85, 1.2)) for u, v in shape], 0.12, 2
        )
        crack = canvas.roughen([outline[10], (at + 2, -4)], 0.2, 2)
        markup += (
            f'<path d="{line(outline)}Z"'
            f' fill="{paint}"/>{canvas.stroke(outline, 2.6, palette.ink, 0.8)}{canvas.stroke(crack, 1.8, palette.ink, 0.5)}'
        )
    canvas.place(markup, x, y, scale, canvas.roll(0, 1) < 0.5)


def _trunk(canvas, height, width):
    spine = curve(
        [
            (0, 0),
            (canvas.roll(-9, 9), -height * 0.35),
            (canvas.roll(-14, 14), -height * 0.7),
            (canvas.roll(-8, 8), -height),
        ],
        6,
    )
    return spine, canvas.stroke(spine, width, mix(canvas.palette.ink, "#6b4226", 0.45), blunt=True)


def pine(canvas, x, y, scale=1, snow=False):
    palette = canvas.palette
    spine, markup = _trunk(canvas, 96, 9)
    for tier, at in enumerate((8, 10, 12, 14, 16, 18)):
        x0, y0 = spine[at]
        reach = (-1) ** tier * (18 - at) * canvas.roll(2.4, 3.8)
        markup += canvas.stroke(
            curve([(x0, y0), (x0 + reach * 0.5, y0 - 4), (x0 + reach, y0)], 3), 3, palette.ink, blunt=True
        )
        for out in (-11, 11, 0):
            u, v, size = x0 + reach + out, y0 - (4 if out == 0 else 0) + canvas.roll(-1.5, 1.5), canvas.roll(11, 15)
            tips = [
                (u + size * math.cos(step * math.pi / 10), v - size * 0.62 * math.sin(step * math.pi / 10))
                for step in range(11)
            ]
            colour = "#f6f8f6" if snow and out == 0 else mix(palette.leaf, palette.slope, canvas.roll(0, 0.45))
            needles = "".join(line([(u, v + 2), tip]) for tip in tips)
            markup += (
                f'<path d="{line(tips + [(u, v + 2)])}Z" fill="{colour}"/><path d="{needles}" stroke="{palette.ink}"'
                ' stroke-width=".5" opacity=".55"/>'
            )
    canvas.place(markup, x, y, scale, canvas.roll(0, 1) < 0.5)


def snowy_pine(canvas, x, y, scale=1):
    pine(canvas, x, y, scale, snow=True)


def tree(canvas, x, y, scale=1, colour=None, dabs=22):
    """A broad tree whose crown is dabbed on in `colour`; with no dabs it is bare."""
    colour = colour or mix(canvas.palette.leaf, "#8fae58", 0.5)
    spine, markup = _trunk(canvas, 62, 10)
    crown = ""
    for limb in range(6):
        x0, y0 = spine[7 + limb * 2]
        tip = (x0 + (-1) ** limb * canvas.roll(14, 40 - limb * 4), y0 - canvas.roll(14, 30))
        markup += canvas.stroke(canvas.roughen([(x0, y0), tip], 0.2, 2), 3.6, canvas.palette.ink, blunt=True)
        if dabs:
            crown += f'<ellipse cx="{tip[0]:.0f}" cy="{tip[1]:.0f}" rx="17" ry="11" fill="{colour}" opacity=".45"/>'
        for _ in range(dabs):
            u, v = canvas.chance.gauss(0, 9), canvas.chance.gauss(0, 6)
            shade = mix(colour, "#fff6e0" if v < 0 else canvas.palette.ink, min(0.5, abs(v) / 26))
            crown += (
                f'<circle cx="{tip[0] + u:.1f}" cy="{tip[1] + v:.1f}"'
                f' r="{canvas.roll(1.8, 3.8) / max(1, scale) ** 0.4:.1f}" fill="{shade}"/>'
            )
    canvas.place(markup + crown, x, y, scale)


def blossom(canvas, x, y, scale=1):
    tree(canvas, x, y, scale, "#e996a0", int(22 * max(1, scale)))


def maple(canvas, x, y, scale=1):
    tree(canvas, x, y, scale, "#cf5f32", int(22 * max(1, scale)))


def dead_tree(canvas, x, y, scale=1):
    tree(canvas, x, y, scale, dabs=0)


def willow(canvas, x, y, scale=1):
    spine, markup = _trunk(canvas, 78, 10)
    x0, y0 = spine[-2]
    for _ in range(34):
        out, rise = canvas.roll(-44, 44), canvas.roll(4, 20)
        strand = curve(
            [(x0, y0), (x0 + out * 0.5, y0 - rise), (x0 + out * 0.9, y0 + 6), (x0 + out, y0 + canvas.roll(32, 62))], 4
        )
        markup += canvas.stroke(strand, 2.8, mix(canvas.palette.leaf, "#b4cc72", canvas.roll(0.1, 0.8)), 0.8)
    canvas.place(markup, x, y, scale)


def bamboo(canvas, x, y, scale=1):
    markup = ""
    for stalk in range(5):
        foot, lean, height = (
            (stalk - 2) * 8 + canvas.roll(-3, 3),
            canvas.roll(-10, 10) + (stalk - 2) * 4,
            canvas.roll(90, 135),
        )
        colour = mix(canvas.palette.leaf, "#8fba6a", canvas.roll(0, 0.6))
        markup += (
            f'<path d="M{foot:.0f} 0q0 {-height / 2:.0f} {lean:.0f} {-height:.0f}" fill="none" stroke="{colour}"'
            ' stroke-width="2.6" stroke-dasharray="17 1"/>'
        )
        for _ in range(5):
            up = canvas.roll(0.45, 1)
            turn = canvas.chance.choice((0, 90)) + canvas.roll(-25, 10)
            leaves = "".join(
                f'<path transform="rotate({turn + leaf * 33:.0f})" d="M1 0Q7-3.4 21 0Q7 2.4 1 0Z"/>'
                for leaf in range(4)
            )
            markup += (
                f'<g transform="translate({foot + lean * up * up:.1f} {-height * up:.1f})" fill="{colour}"'
                f' fill-opacity=".92">{leaves}</g>'
            )
    canvas.place(markup, x, y, scale)


def reeds(canvas, x, y, scale=1):
    markup = ""
    for _ in range(11):
        foot, lean, height = canvas.roll(-18, 18), canvas.roll(-8, 20), canvas.roll(30, 62)
        markup += canvas.stroke(
            curve([(foot, 0), (foot + lean * 0.3, -height * 0.6), (foot + lean, -height)], 3),
            2.2,
            canvas.palette.leaf,
            blunt=True,
        )
        if height > 46:
            markup += f'<path d="M{foot + lean:.0f} {-height:.0f}q2-13 15-12q-4 9-15 12Z" fill="#efe2bc"/>'
    canvas.place(markup, x, y, scale)


def tuft(canvas, x, y, scale=1):
    canvas.place(
        f'<path d="M-8 0L-13-9L-5-1L-3-15L0-1L7-13L4 0L13-6L8 1Z" fill="{canvas.palette.leaf}"/>',
        x,
        y,
        scale,
        opacity=0.42,
    )


def birds(canvas, x, y, count, scale=1):
    for index in range(count):
        canvas.place(
            f'<path d="M-14-5Q-5-9 0 0Q6-11 16-9Q6-6 0 4Q-5-5-14-5Z" fill="{canvas.palette.ink}"/>',
            x + index * 30 * scale,
            y - index * 9 * scale + canvas.roll(-16, 16) * scale,
            scale * canvas.roll(0.6, 1),
            opacity=0.75,
        )


def flecks(canvas, colour, count):
    """Snow, petals or embers in the air."""
    for _ in range(count):
        x, y, size = canvas.roll(0, canvas.width), canvas.roll(6, canvas.height - 6), canvas.roll(1.2, 3.4)
        canvas.add(
            f'<ellipse transform="translate({x:.0f} {y:.0f}) rotate({canvas.roll(20, 70):.0f})" rx="{size * 1.4:.1f}" '
            f'ry="{size:.1f}" fill="{colour}" opacity="{canvas.roll(0.5, 0.95):.2f}"/>'
        )
