"""What people have built. Each thing stands on (x, y) and is about 100 units across at scale 1."""

from scenery.brush import mix

RED = "#a8382b"
WOOD = "#6b4528"
LIT = "#f6cf7c"
GOLD = "#e3c27a"


def _put(canvas, markup, x, y, scale, flip=False):
    line = 1.1 / max(1, scale) ** 0.65
    canvas.place(
        f'<g stroke="{canvas.palette.ink}" stroke-width="{line:.2f}" stroke-linejoin="round">{markup}</g>',
        x,
        y,
        scale,
        flip,
    )


def _block(x, y, width, height, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" fill="{fill}"/>'


def roof(canvas, eave, half, rise):
    """Tiles with upturned corners, `half` to each side, rising from the line y = `eave`."""
    colour, ridge, top = canvas.palette.roof, half * 0.6, eave - rise
    paint = canvas.wash((0, mix(colour, "#ffffff", 0.2), 1), (1, mix(colour, "#000000", 0.2), 1))
    lip = (
        f"M{-half} {eave - 7}Q{-half * 0.88:g} {eave} {-half * 0.66:g} {eave}H{half * 0.66:g}Q{half * 0.88:g} {eave} {half} {eave - 7}"
    )
    count = int(half / 3.4)
    tiles = "".join(
        f"M{ridge * step / count:.1f} {top}q0 {rise * 0.55:.1f} {(half * 0.84 - ridge) * step / count:.1f} {rise - 1}"
        for step in range(-count, count + 1)
    )
    return (
        f'<path d="M{-half * 0.74:g} {eave}h{half * 1.48:g}l-3 4.5H{3 - half * 0.74:g}Z" fill="#2c5a5c"/><path'
        f' d="M{-half * 0.68:g} {eave + 2.4}H{half * 0.68:g}" stroke="{GOLD}" stroke-width="1.4" stroke-dasharray="2'
        ' 2.6"/><path'
        f' d="{lip}Q{ridge * 1.15:g} {eave - 7} {ridge:g} {top}H{-ridge:g}Q{-ridge * 1.15:g} {eave - 7} {-half} {eave - 7}Z"'
        f' fill="{paint}"/><path d="{tiles}" fill="none" opacity=".45"/><path d="{lip}" fill="none"'
        f' stroke="{mix(colour, GOLD, 0.55)}" stroke-width="1.3"/><path d="M{-ridge - 3:g} {top - 6}q1 4 6'
        f' 4H{ridge - 3:g}q5 0 6-4q1 7-4 7H{1 - ridge:g}q-5 0-4-7Z" fill="{colour}"/>'
    )


def _storey(canvas, floor, half, height, bays):
    """A wall of latticed bays between red pillars."""
    markup, bay = _block(-half, floor - height, 2 * half, height, canvas.palette.wall), 2 * half / bays
    for index in range(bays):
        left, top, tall = -half + bay * (index + 0.2), floor - height * 0.76, height * 0.46
        bars = "".join(
            f"M{left + bay * 0.15 * step:.1f} {top:.1f}v{tall:.1f}M{left:.1f} {top + tall * step / 4:.1f}h{bay * 0.6:.1f}"
            for step in (1, 2, 3)
        )
        markup += _block(left, top, bay * 0.6, tall, LIT) + f'<path d="{bars}" stroke="{WOOD}" stroke-width=".6"/>'
    markup += "".join(_block(-half + bay * index - 1.5, floor - height, 3, height, RED) for index in range(bays + 1))
    return (
        markup
        + f'<rect x="{-half}" y="{floor - height}" width="{2 * half}" height="{height * 0.3:g}" opacity=".22"'
        ' stroke="none"/>'
    )


def _sign(text, y, size):
    width = size * (len(text) + 0.8)
    return (
        f'<rect x="{-width / 2:g}" y="{y - size * 0.75:g}" width="{width:g}" height="{size * 1.5:g}" fill="#241a14"'
        f' stroke="{GOLD}" stroke-width=".7"/><text transform="translate(0 {y + size * 0.36:g}) scale({size / 40:g})"'
        f' font-size="40" font-weight="bold" text-anchor="middle" fill="#f5d98c" stroke="none">{text}</text>'
    )


def hall(canvas, x, y, scale=1, sign=""):
    stone = mix(canvas.palette.wall, canvas.palette.ink, 0.28)
    steps = "".join(
        _block(-13 - step * 2, -6 + step * 2, 26 + step * 4, 2, mix(stone, "#ffffff", 0.25)) for step in range(4)
    )
    door = (
        _block(-9, -29, 18, 23, RED)
        + f'<path d="M0-29V-6"/><path d="M-6.5-25H8M-6.5-21H8M-6.5-13H8M-6.5-9H8M-2.2-17H3" stroke="{GOLD}"'
        ' stroke-width="1.2" stroke-linecap="round" stroke-dasharray="0 4.35"/>'
    )
    _put(
        canvas,
        _block(-54, -6, 108, 6, stone)
        + _storey(canvas, -6, 45, 31, 5)
        + door
        + steps
        + roof(canvas, -38, 66, 14)
        + _storey(canvas, -52, 32, 19, 3)
        + roof(canvas, -72, 54, 21)
        + (_sign(sign, -59.5, 8.5) if sign else ""),
        x,
        y,
        scale,
    )


def house(canvas, x, y, scale=1):
    _put(canvas, _storey(canvas, 0, 33, 28, 3) + _block(-6, -20, 12, 20, WOOD) + roof(canvas, -28, 48, 20), x, y, scale)


def cottage(canvas, x, y, scale=1):
    straw = "".join(f"M{step * 5} -48l{step * 2.6:g} 22" for step in range(-4, 5))
    fence = "".join(f"M{32 + step * 6} 3v-14" for step in range(5))
    _put(
        canvas,
        _block(-28, -26, 56, 26, canvas.palette.wall)
        + _block(-18, -18, 12, 18, WOOD)
        + _block(5, -18, 14, 10, LIT)
        + f'<path d="M-39-22Q-28-34-23-50H23Q28-34 39-22Q0-18-39-22Z" fill="#c49c58"/><path d="{straw}" opacity=".3"/>'
        f'<path d="{fence}M29-5H60" stroke="{WOOD}" stroke-width="2"/>',
        x,
        y,
        scale,
        canvas.roll(0, 1) < 0.5,
    )


def pagoda(canvas, x, y, scale=1, floors=5):
    markup = _block(-34, -5, 68, 5, mix(canvas.palette.wall, canvas.palette.ink, 0.28))
    for floor in range(floors):
        half = 24 - floor * 12 / floors
        markup += _storey(canvas, -5 - floor * 26, half, 19, 3) + roof(canvas, -24 - floor * 26, round(half * 1.7), 8)
    top = -6 - floors * 26
    _put(canvas, markup + f'<path d="M-6 {top}q6-5 2-8q5-4 4-18q-1 14 4 18q-4 3 2 8Z" fill="{GOLD}"/>', x, y, scale)


def pavilion(canvas, x, y, scale=1):
    pillars = "".join(_block(at - 1.5, -34, 3, 31, RED) for at in (-22, -9, 9, 22))
    _put(
        canvas,
        _block(-29, -4, 58, 4, canvas.palette.wall)
        + pillars
        + f'<path d="M-22-12H-9M9-12H22" stroke="{RED}" stroke-width="2"/>'
        + roof(canvas, -34, 38, 17),
        x,
        y,
        scale,
    )


def wall(canvas, y, scale):
    """A tiled courtyard wall right across the picture."""
    palette, length = canvas.palette, canvas.width / scale
    _put(
        canvas,
        _block(-2, -26, length + 4, 26, palette.wall)
        + _block(-2, -6, length + 4, 6, mix(palette.wall, palette.ink, 0.35))
        + _block(-2, -32, length + 4, 7, palette.roof)
        + f'<path d="M0-28.5H{length:.0f}" stroke-width="7" stroke-dasharray=".5 2.6" opacity=".5"/>',
        0,
        y,
        scale,
    )


def gate(canvas, x, y, scale=1):
    stone = mix(canvas.palette.ground, canvas.palette.ink, 0.3)
    merlons = "".join(_block(-52 + step * 12, -39, 8, 6, stone) for step in range(9))
    _put(
        canvas,
        _storey(canvas, -34, 26, 22, 3)
        + roof(canvas, -56, 42, 17)
        + merlons
        + f'<path d="M-58 0L-53-34H53L58 0Z" fill="{stone}"/><path d="M-54-25H54M-55-17H55M-56-8H56" opacity=".35"'
        ' stroke-dasharray="13 3"/><path d="M-11 0V-14A11 11 0 0 1 11-14V0Z" fill="#241a14"/>',
        x,
        y,
        scale,
    )


def tent(canvas, x, y, scale=1):
    _put(
        canvas,
        (
            f'<path d="M-32 0V-20Q-14-28 0-42Q14-28 32-20V0Q0 6-32 0Z" fill="{canvas.palette.wall}"/><path'
            f' d="M-32-19Q0-12 32-19" fill="none" stroke="{RED}" stroke-width="4"/><path d="M-7'
            f' 3V-13H7V3ZM0-42V-56L14-51L0-47" fill="{RED}"/>'
        ),
        x,
        y,
        scale,
    )


def flag(canvas, x, y, scale=1, word="镖", flip=False):
    letter = (
        f'<text transform="translate(15 -77.5) scale({-0.3 if flip else 0.3} .3)" font-size="42" font-weight="bold"'
        f' text-anchor="middle" stroke="none" fill="#241a14">{word}</text>'
    )
    _put(
        canvas,
        _block(-1.2, -104, 2.4, 104, WOOD)
        + f'<path d="M0-113L3-104H-3Z" fill="{GOLD}"/><path d="M1-101Q26-102'
        f' 56-84L46-82L48-76L38-76L38-69L28-71L26-63L17-67L12-60L1-64Z" fill="{GOLD}"/><path d="M1-99Q24-99'
        ' 46-85Q24-72 1-67Z" fill="#bd3d2e" stroke="none"/><circle cx="15" cy="-82" r="9" fill="#f6ecd2"'
        f' stroke="none"/>{letter}',
        x,
        y,
        scale,
        flip,
    )


def lantern(canvas, x, y, scale=1):
    """Hangs from (x, y)."""
    canvas.blot(x, y + 24 * scale, 46 * scale, 46 * scale, "#ffb85a", 0.45)
    paint = canvas.wash((0, "#ffc76e", 1), (0.6, "#e2532f", 1), (1, "#a82a20", 1), radial=True)
    _put(
        canvas,
        (
            f'<path d="M0 0V12"/>{_block(-5, 10, 10, 28, GOLD)}<ellipse cy="24" rx="15" ry="12" fill="{paint}"/><g'
            ' fill="none" stroke="#8d241b" opacity=".6"><ellipse cy="24" rx="9.5" ry="12"/><ellipse cy="24" rx="3.5"'
            f' ry="12"/></g><path d="M-1.5 38h3l1.5 13h-6Z" fill="{RED}" stroke="none"/>'
        ),
        x,
        y,
        scale,
    )


def stall(canvas, x, y, scale=1):
    cloth = canvas.chance.choice((RED, "#3c6a78", "#c98a34"))
    wares = "".join(
        f'<ellipse cx="{step * 12}" cy="-19" rx="5" ry="4.6"'
        f' fill="{canvas.chance.choice((LIT, "#7fb29a", "#d9694a", "#efe3c6"))}"/>'
        for step in range(-2, 3)
    )
    _put(
        canvas,
        _block(-31, -46, 2.4, 46, WOOD)
        + _block(28.6, -46, 2.4, 46, WOOD)
        + wares
        + _block(-33, -16, 66, 13, "#8d6238")
        + f'<path d="M-29-57H29L39-42{"q-6.5 7-13 0" * 6}Z" fill="{cloth}"/>'
        '<path d="M-19-57h9L-13-42q-6.5 7-13 0ZM0-57h10L13-42q-6.5 7-13 0ZM20-57h9L39-42q-6.5 7-13 0Z"'
        ' fill="#efe3c6"/>',
        x,
        y,
        scale,
    )


def drum(canvas, x, y, scale=1):
    _put(
        canvas,
        (
            f'<path d="M-20 0L12-36M20 0L-12-36M-16-6H16" stroke="{WOOD}" stroke-width="4"/><circle cy="-44" r="22"'
            f' fill="{RED}"/><circle cy="-44" r="19.5" fill="none" stroke="{GOLD}" stroke-width="1.8"'
            ' stroke-linecap="round" stroke-dasharray="0 5.1"/><circle cy="-44" r="17" fill="#ecd9ac"/><use'
            f' href="#cloud" color="{RED}" transform="translate(0 -45) scale(.38)"/>'
        ),
        x,
        y,
        scale,
    )


def boat(canvas, x, y, scale=1):
    _put(
        canvas,
        (
            '<path d="M2-8V-74"/><path d="M-10-70L20-76Q34-46 30-18H-16Q-6-44-10-70Z"'
            f' fill="{canvas.palette.wall}"/><path d="M-9-57L26-61M-10-44L29-47M-12-31L31-32" opacity=".5"/><path'
            ' d="M-34-8Q-34-22-20-22T-8-8Z" fill="#b08c50"/><path d="M-46-14Q0-3 48-16Q38 2 24 2H-28Q-40 0-46-14Z"'
            f' fill="{WOOD}"/>'
        ),
        x,
        y,
        scale,
        canvas.roll(0, 1) < 0.5,
    )


def cart(canvas, x, y, scale=1):
    """The agency's wagon with its horse, heading right."""
    flag(canvas, x - 30 * scale, y - 20 * scale, scale * 0.62, flip=True)
    spokes = "".join(f'<path transform="rotate({turn})" d="M-12 0H12"/>' for turn in range(0, 180, 30))
    _put(
        canvas,
        '<path d="M33-32Q24-30 23-14Q29-20 31-27" fill="#241a14"/><path fill="#8a5330" d="M32-28Q32-37 44-36Q52-34'
        " 60-37Q65-50 74-52L75-57L78-51L88-40L85-36L76-41Q73-34 71-25L77-15L73-6L70-7L72-14L65-21L64 0H60L59-20Q50-18"
        ' 44-21L41-12L44 0H40L36-12L37-18L33-11L30 0H27L29-14Z"/><path d="M58-37Q62-52 74-53Q67-46 63-35Z"'
        ' fill="#241a14"/>'
        + _block(-34, -39, 25, 19, RED)
        + _block(-8, -36, 22, 16, RED)
        + _block(-24, -51, 26, 12, "#35565c")
        + f'<path d="M-28-39v19M-15-39v19M3-36v16M-11-51v12" stroke="{GOLD}" stroke-width="2"/><path'
        f' d="M-38-21H18L62-31V-28L18-17H-38Z" fill="{WOOD}"/><g transform="translate(-10 -13)" stroke="#3a2412"'
        f' stroke-width="1.4"><circle r="12" fill="none" stroke-width="3"/>{spokes}<circle r="2.6"'
        f' fill="{GOLD}"/></g>',
        x,
        y,
        scale,
    )


def walker(canvas, x, y, scale=1, cloak="#35565c"):
    """A traveller in a straw hat with a sword on the back."""
    _put(
        canvas,
        (
            '<path d="M-3-14L-7 0h4L1-10L5 0h4L5-14ZM-13-42L8-18l1-1L-11-43Z" fill="#241a14"/><circle cx="1.5"'
            ' cy="-38" r="3.6" fill="#e8c49a"/><path d="M-3-36H5Q9-24 8-10Q-6-7-18-14Q-8-22-3-36Z"'
            f' fill="{cloak}"/><path d="M-11-39L1-47L14-40Q1-37-11-39Z" fill="#d2ae68"/>'
        ),
        x,
        y,
        scale,
    )


def paving(canvas, top, bottom, colour):
    """Flagstones that run away towards the middle of the line y = `top`."""
    middle, rows = canvas.width / 2, 11
    canvas.band(top, bottom, mix(colour, canvas.palette.ink, 0.3))
    for row in range(rows):
        (y0, wide0), (y1, wide1) = (
            (top + (bottom - top) * (at / rows) ** 1.6, 60 + 150 * (at / rows) ** 1.6) for at in (row, row + 1)
        )
        for column in range(-7, 7):
            at = column + row % 2 / 2
            shade = mix(colour, canvas.palette.ink, canvas.roll(0, 0.08) + row * 0.012)
            canvas.add(
                "<path"
                f' d="M{middle + at * wide0 + 1:.0f} {y0 + 1:.0f}h{wide0 - 1.5:.0f}L{middle + (at + 1) * wide1 - 1:.0f} {y1:.0f}h{2 - wide1:.0f}Z"'
                f' fill="{shade}"/>'
            )


def haystack(canvas, x, y, scale=1):
    """A stook of threshed straw with a rope round its waist."""
    straw = "".join(f"M{step * 6} -{50 - abs(step) * 4}l{step * 1.8:g} {34 - abs(step) * 2}" for step in range(-5, 6))
    _put(
        canvas,
        '<path d="M-38 0Q-40-30-22-48Q0-64 22-48Q40-30 38 0Q0 6-38 0Z" fill="#d8b25e"/><path d="M-22-48Q0-64'
        ' 22-48Q12-42 0-42T-22-48Z" fill="#e9cd84" stroke="none"/>'
        f'<path d="{straw}" fill="none" opacity=".35"/><path d="M-36-22Q0-14 36-22" fill="none" stroke="{WOOD}"'
        ' stroke-width="3"/>',
        x,
        y,
        scale,
        canvas.roll(0, 1) < 0.5,
    )


def roller(canvas, x, y, scale=1):
    """The stone roller that threshes the grain, in its wooden frame."""
    stone = mix(canvas.palette.wall, canvas.palette.ink, 0.38)
    _put(
        canvas,
        f'<path d="M-30-10H30M-30-30H30" stroke="{WOOD}" stroke-width="4"/><rect x="-24" y="-34" width="48"'
        f' height="28" rx="13" fill="{stone}"/><path d="M-14-33V-7M-2-34V-6M10-33V-7" opacity=".4"/><path'
        f' d="M30-20H58" stroke="{WOOD}" stroke-width="3"/>',
        x,
        y,
        scale,
        canvas.roll(0, 1) < 0.5,
    )


def basket(canvas, x, y, scale=1):
    """A round winnowing basket of grain, tipped towards the viewer."""
    weave = "".join(f"M{-26 + step * 8} -18q4 8 0 16" for step in range(7))
    _put(
        canvas,
        f'<ellipse cy="-12" rx="30" ry="13" fill="#b78a48"/><ellipse cy="-15" rx="24" ry="8" fill="{GOLD}"/>'
        f'<path d="{weave}" fill="none" opacity=".3"/>',
        x,
        y,
        scale,
    )


def stone_lantern(canvas, x, y, scale=1):
    stone = mix(canvas.palette.wall, canvas.palette.ink, 0.3)
    canvas.blot(x, y - 52 * scale, 34 * scale, 30 * scale, "#ffcf7a", 0.4)
    _put(
        canvas,
        _block(-16, -10, 32, 10, stone)
        + _block(-6, -40, 12, 30, stone)
        + _block(-14, -62, 28, 22, stone)
        + _block(-7, -57, 14, 12, LIT)
        + f'<path d="M-24-62L0-80L24-62Z" fill="{mix(stone, canvas.palette.ink, 0.25)}"/><path d="M0-80v-7"/>',
        x,
        y,
        scale,
    )


def censer(canvas, x, y, scale=1):
    """A bronze incense burner on three feet, smoking."""
    bronze = canvas.wash((0, "#b98a4a", 1), (1, "#5a3a1c", 1))
    smoke = "".join(
        f'<path d="M{at} -46q-8-14 0-26t0-28" fill="none" stroke="#f3e9d2" stroke-width="3" opacity=".5"/>'
        for at in (-6, 4)
    )
    _put(
        canvas,
        f'<path d="M-22-4L-18-16M22-4L18-16M0-2V-12" stroke="#5a3a1c" stroke-width="4"/><path d="M-26-40H26Q26-14'
        f' 0-12Q-26-14-26-40Z" fill="{bronze}"/><path d="M-30-44H30V-38H-30ZM-26-44Q-30-54-22-54M26-44Q30-54 22-54"'
        f' fill="{GOLD}"/>{smoke}',
        x,
        y,
        scale,
    )
