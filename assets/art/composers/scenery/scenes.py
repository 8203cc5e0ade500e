"""Full-screen backgrounds. Short screens show only the middle, from about y = 260 to y = 1400."""

from scenery import buildings as built
from scenery import nature
from scenery.brush import Canvas, Palette, curve, mix

WIDTH, HEIGHT = 762, 1667
MIDDLE = WIDTH / 2

DAY = Palette()
DUSK = Palette(
    sky="#7c5a78", mist="#f2c896", peak="#443e62", slope="#96788a", ground="#b89a7c", roof="#38384c", sun="#fff0c4"
)
NIGHT = Palette(
    sky="#0f1730",
    mist="#41587a",
    peak="#101c30",
    slope="#28405a",
    ground="#22323c",
    road="#3c5068",
    leaf="#14282c",
    roof="#1a2434",
    wall="#6a7488",
    ink="#080d16",
    sun="#f8efcc",
)
BLAZE = Palette(
    sky="#150f1c",
    mist="#8a3a2c",
    peak="#17121e",
    slope="#43242e",
    ground="#33222a",
    road="#5c302c",
    leaf="#161418",
    roof="#1c1820",
    wall="#7a5448",
    ink="#0a070a",
    sun="#f0b078",
)


def _canvas(name, palette, horizon=900):
    canvas = Canvas(name, WIDTH, HEIGHT, palette)
    nature.sky(canvas, horizon)
    return canvas


def _distance(canvas, foot, height=430):
    nature.mountain_range(canvas, foot - 70, height, 0.72)
    nature.mountain_range(canvas, foot, height * 0.8, 0.36, 300)
    nature.mist(canvas, foot - 20)


def _ledge(canvas, y):
    """The near cliff top on which travellers stand."""
    palette = canvas.palette
    nature.bank(
        canvas,
        [(-20, y - 16), (200, y - 8), (430, y), (620, y + 34), (790, y + 110)],
        HEIGHT,
        mix(palette.ground, palette.slope, 0.4),
    )
    canvas.add(
        canvas.stroke(
            curve([(-200, y + 14), (200, y + 20), (430, y + 30), (620, y + 70), (900, y + 190)]), 40, palette.road, 0.85
        )
    )
    for _ in range(40):
        nature.tuft(canvas, canvas.roll(0, 640), canvas.roll(y + 100, HEIGHT), 1.6)
    nature.bamboo(canvas, 725, y + 400, 2.8)
    for x, height in ((30, 800), (740, 640), (250, 620), (520, 560)):
        nature.crag(canvas, x, HEIGHT + 420, 900, height)


def title():
    canvas = _canvas("scene/title", DAY)
    nature.sun(canvas, 540, 430, 104)
    nature.cloud(canvas, 620, 510, 1.3)
    nature.cloud(canvas, 150, 230, 1.1, 0.7)
    nature.birds(canvas, 250, 360, 5, 1.1)
    nature.mountain_range(canvas, 940, 400, 0.74)
    nature.mountain(canvas, 400, 1010, 380, 380, 0.45)
    nature.mountain(canvas, 70, 1090, 440, 680, 0.12)
    nature.mountain(canvas, 700, 1130, 400, 520, 0.08)
    built.pagoda(canvas, 590, 965, 0.8)
    nature.crag(canvas, 580, 1170, 420, 215, 0.05)
    nature.cloud(canvas, 230, 900, 1.3)
    nature.mist(canvas, 1120, 80)
    _ledge(canvas, 1170)
    nature.pine(canvas, 50, 1175, 3.3)
    built.cart(canvas, 300, 1198, 1.75)
    built.walker(canvas, 500, 1214, 1.9, built.RED)
    built.walker(canvas, 180, 1194, 1.8)
    return canvas.finish()


def home():
    canvas = _canvas("scene/home", Palette(sky="#b9d0c4"), 760)
    nature.sun(canvas, 590, 440, 58)
    _distance(canvas, 860, 470)
    nature.cloud(canvas, 170, 480, 1.1)
    nature.birds(canvas, 330, 400, 4)
    nature.pine(canvas, 690, 900, 2.6)
    nature.tree(canvas, 90, 890, 2.2, dabs=50)
    built.paving(canvas, 950, HEIGHT, "#dccfae")
    built.wall(canvas, 956, 3.2)
    canvas.blot(MIDDLE, 995, 340, 40, DAY.ink, 0.45)
    built.hall(canvas, MIDDLE, 990, 4.2, "镖局")
    for side in (-1, 1):
        built.lantern(canvas, MIDDLE + side * 114, 846, 1.3)
        built.lantern(canvas, MIDDLE + side * 236, 822, 1.3)
    built.flag(canvas, 640, 1070, 3.1)
    nature.blossom(canvas, 40, 1130, 3.3)
    nature.rock(canvas, 60, 1150, 1.6)
    canvas.blot(545, 1182, 170, 20, DAY.ink, 0.35)
    built.cart(canvas, 500, 1180, 2)
    nature.bamboo(canvas, 745, 1480, 2.8)
    nature.rock(canvas, 715, 1500, 2)
    nature.flecks(canvas, "#f2aeb6", 46)
    return canvas.finish()


def prologue():
    canvas = _canvas("scene/prologue", BLAZE, 1100)
    nature.sun(canvas, 250, 480, 130)
    nature.cloud(canvas, 330, 560, 1.9, 0.6)
    nature.birds(canvas, 170, 470, 6, 1.3)
    _distance(canvas, 1060, 470)
    nature.mountain(canvas, 720, 1200, 420, 760)
    canvas.blot(380, 1050, 380, 220, "#f4842e", 0.8)
    built.gate(canvas, 390, 1165, 2.5)
    _ledge(canvas, 1170)
    nature.dead_tree(canvas, 50, 1180, 4.2)
    built.cart(canvas, 250, 1200, 1.5)
    nature.flecks(canvas, "#ffab4a", 130)
    return canvas.finish(0.9)


def hall():
    canvas = _canvas("scene/hall", DAY, 800)
    nature.sun(canvas, 470, 540, 44)
    _distance(canvas, 940, 380)
    wood, dark = canvas.wash((0, "#241812", 1), (1, "#5a3a26", 1)), "#241812"
    canvas.add(
        f'<path d="M0 0H762V1040H0ZM381 440A250 250 0 1 0 381.1 440Z" fill="{wood}" fill-rule="evenodd"/>'
        f'<circle cx="381" cy="690" r="254" fill="none" stroke="{dark}" stroke-width="20"/>'
        '<circle cx="381" cy="690" r="254" fill="none" stroke="#c9a45c" stroke-width="4"/>'
    )
    built.paving(canvas, 1020, HEIGHT, "#7c5c40")
    canvas.add(
        '<path d="M270 1020H492L680 1667H82Z" fill="#8d2c22"/><path d="M284 1020L116 1667M478 1020L646 1667"'
        ' stroke="#d2ad60" stroke-width="4"/>'
    )
    canvas.band(1004, 1024, dark)
    for x in (48, WIDTH - 48):
        canvas.add(
            f'<path d="M{x - 30} 0h60V1090h-60Z" fill="#84281f"/><path d="M{x - 18} 0h14V1090h-14Z" fill="#ad4130"/>'
            f'<rect x="{x - 42}" y="1080" width="84" height="36" rx="14" fill="url(#ash)"/>'
        )
    canvas.band(270, 340, "#23444a")
    for step in range(7):
        canvas.add(f'<use href="#cloud" color="#d2ad60" transform="translate({54 + step * 109} 302) scale(1.1)"/>')
    canvas.add('<path d="M0 270H762M0 340H762" stroke="#d2ad60" stroke-width="5"/>')
    _hall_ceiling(canvas)
    _hall_carpet(canvas)
    for x in (140, WIDTH - 140):
        built.lantern(canvas, x, 342, 2.5)
    return canvas.finish(0.9)


def _hall_ceiling(canvas):
    """Beams, rafter ends and brackets over the cloud band; tall screens show them, short ones the band alone."""
    gold, red, teal = "#d2ad60", "#84281f", "#23444a"
    canvas.add(f'<rect y="28" width="{WIDTH}" height="52" fill="{red}"/><rect y="150" width="{WIDTH}" height="54"'
               f' fill="{teal}"/><path d="M0 28H762M0 80H762M0 150H762M0 204H762" stroke="{gold}" stroke-width="4"/>')
    for step in range(8):
        x = 48 + step * 95
        canvas.add(f'<use href="#cloud" color="{gold}" transform="translate({x} 56) scale(0.9)"/>'
                   f'<use href="#fret" color="{gold}" transform="translate({x - 30} 160) scale(0.9)"/>'
                   f'<use href="#fret" color="{gold}" transform="translate({x + 30} 160) scale(-0.9 0.9)"/>')
    for step in range(15):
        x = 26 + step * 51.4
        canvas.add(f'<circle cx="{x:.1f}" cy="115" r="17" fill="#3a2c22" stroke="{gold}" stroke-width="3"/>'
                   f'<circle cx="{x:.1f}" cy="115" r="6" fill="{gold}" opacity=".8"/>')
    for step in range(8):
        x = 54 + step * 93.4
        canvas.add(f'<path d="M{x - 34:.1f} 206h68l-10 22h-48Z" fill="#5a3a26" stroke="{gold}" stroke-width="2.5"/>'
                   f'<path d="M{x - 20:.1f} 228h40v22h-40Z" fill="{red}" stroke="{gold}" stroke-width="2.5"/>'
                   f'<path d="M{x - 30:.1f} 250h60l-8 20h-44Z" fill="#5a3a26" stroke="{gold}" stroke-width="2.5"/>')
    canvas.add('<rect width="762" height="28" fill="#1a100b"/>')


def _hall_carpet(canvas):
    """The carpet's embroidery and the braziers beside it, in the foot that only tall screens reach."""
    gold = "#d2ad60"
    for y, half in ((1330, 118), (1450, 150), (1570, 182)):
        canvas.add(f'<use href="#cloud" color="{gold}" transform="translate({MIDDLE - half + 46} {y}) scale(1.2)"/>'
                   f'<use href="#cloud" color="{gold}" transform="translate({MIDDLE + half - 46} {y}) scale(-1.2 1.2)"/>')
    canvas.add(f'<g transform="translate({MIDDLE} 1475)" fill="none" stroke="{gold}">'
               '<ellipse rx="96" ry="42" stroke-width="5"/><ellipse rx="78" ry="32" stroke-width="2.5"/>'
               '<path d="M-50 0H50M0 -22V22" stroke-width="3"/><ellipse rx="20" ry="9" fill="#6e2019"'
               ' stroke-width="3"/></g>')
    for x in (96, WIDTH - 96):
        canvas.blot(x, 1460, 70, 60, "#ffb85a", 0.35)
        canvas.add(f'<g transform="translate({x} 1560)"><ellipse cy="28" rx="58" ry="12" fill="#1d1a17" opacity=".35"/>'
                   '<path d="M-34 26l-8 24M34 26l8 24M0 30v22" stroke="#4a3a28" stroke-width="8" stroke-linecap="round"/>'
                   '<path d="M-52 -22h104c0 40-20 56-52 56s-52-16-52-56Z" fill="#6a5a3a" stroke="#2e2418"'
                   ' stroke-width="4"/><path d="M-58 -30h116v10h-116Z" fill="#8a7448" stroke="#2e2418"'
                   f' stroke-width="3"/><path d="M-40 -6h80" stroke="{gold}" stroke-width="3"/>'
                   '<path d="M-14 -32c-6-20 10-28 2-50M10 -32c8-18-8-26 2-46" fill="none" stroke="#ffcf7a"'
                   ' stroke-width="6" stroke-linecap="round" opacity=".8"/></g>')


def arena():
    canvas = _canvas("scene/arena", Palette(sky="#e0a872"), 800)
    nature.sun(canvas, MIDDLE, 470, 110)
    _distance(canvas, 860)
    built.paving(canvas, 900, HEIGHT, "#cdbb98")
    built.wall(canvas, 905, 2.4)
    built.hall(canvas, MIDDLE, 925, 3, "比武")
    canvas.add(
        '<g stroke="#2a1c14" stroke-width="3"><path d="M130 980H632L750 1200H12Z" fill="#a8382b"/><path d="M12'
        ' 1200H750V1262H12Z" fill="url(#lacquer)"/></g><g fill="none" stroke="#e3c27a" stroke-width="4"><path d="M146'
        ' 994H616L714 1184H48ZM12 1212H750"/><ellipse cx="381" cy="1085" rx="170" ry="62"/></g><use href="#cloud"'
        ' color="#e3c27a" transform="translate(381 1082) scale(3.4 1.7)"/>'
    )
    # Steps down from the stage and a carpet to the foot of the picture, which tall screens show.
    canvas.add(
        '<g stroke="#2a1c14" stroke-width="3"><path d="M292 1262H470L486 1330L276 1330Z" fill="#8a2a20"/><path'
        ' d="M276 1330H486L520 1667H242Z" fill="#a8382b"/></g><g fill="none" stroke="#e3c27a" stroke-width="4">'
        '<path d="M289 1284H473M284 1307H478"/><path d="M290 1346L262 1667M472 1346L500 1667"/></g>'
    )
    for side in (-1, 1):
        built.flag(canvas, MIDDLE + side * 250, 985, 2.9, "武", side < 0)
        built.drum(canvas, MIDDLE + side * 300, 1120, 2.2)
    return canvas.finish()


def tower():
    canvas = _canvas("scene/tower", DUSK, 1200)
    nature.stars(canvas, 600, 70)
    nature.sun(canvas, 540, 440, 96)
    _distance(canvas, 1220, 520)
    nature.cloud(canvas, 190, 560, 1.5, 0.8)
    built.pagoda(canvas, MIDDLE, 1210, 4.2, 7)
    nature.cloud(canvas, 560, 800, 1.7)
    nature.mountain_range(canvas, 1520, 370, 0.05, 380)
    nature.cloud(canvas, 220, 1210, 2.4, 1)
    nature.cloud(canvas, 490, 1230, 2.4, 1)
    nature.mountain_range(canvas, 1860, 480, 0, 420)
    return canvas.finish(0.7)


def shop():
    canvas = _canvas("scene/shop", DUSK, 860)
    _distance(canvas, 860)
    built.pagoda(canvas, 560, 860, 1.8)
    built.paving(canvas, 900, HEIGHT, "#c2a684")
    built.hall(canvas, MIDDLE, 915, 2.5, "集市")
    for y, out, scale in ((950, 240, 2.4), (1050, 350, 3.4)):
        for side in (-1, 1):
            built.house(canvas, MIDDLE + side * out, y, scale)
    for side in (-1, 1):
        built.stall(canvas, MIDDLE + side * 290, 1190, 3)
    canvas.add('<path d="M0 400Q381 560 762 400" fill="none" stroke="#241812" stroke-width="3"/>')
    for step in range(7):
        along = (step + 0.5) / 7
        built.lantern(canvas, WIDTH * along, 400 + 320 * along * (1 - along), 1.8)
    return canvas.finish(0.7)


def camp():
    canvas = _canvas("scene/camp", Palette(sky="#a9c4c0"))
    _distance(canvas, 900, 520)
    nature.cloud(canvas, 560, 420, 1.3)
    nature.bank(canvas, [(-20, 900), (250, 880), (520, 895), (790, 875)], HEIGHT, DAY.ground)
    canvas.blot(MIDDLE, 1110, 420, 170, DAY.road)
    for side in (-1, 1):
        built.tent(canvas, MIDDLE + side * 230, 935, 2)
        built.flag(canvas, MIDDLE + side * 290, 1020, 2.8, flip=side < 0)
        nature.rock(canvas, MIDDLE + side * 350, 1330, 2)
    for _ in range(60):
        nature.tuft(canvas, canvas.roll(0, WIDTH), canvas.roll(1220, HEIGHT), 1.5)
    return canvas.finish()


def night():
    canvas = _canvas("scene/night", NIGHT, 1300)
    canvas.blot(300, 620, 520, 260, "#6a5ca8", 0.3)
    nature.stars(canvas, 1200, 360)
    nature.sun(canvas, 600, 420, 56)
    _distance(canvas, 1330, 360)
    nature.bank(canvas, [(-20, 1330), (200, 1310), (450, 1380), (790, 1420)], HEIGHT, NIGHT.ground)
    built.pavilion(canvas, 170, 1384, 1.8)  # wholly behind the bottom bar until it fits whole above it
    nature.pine(canvas, 700, 1430, 2.8)
    return canvas.finish(0.7)


def guild():
    """A mountain stronghold. The guild hall's buttons lie over its three buildings."""
    canvas = _canvas("scene/guild", Palette(sky="#e2b98a"), 700)
    nature.sun(canvas, 610, 520, 52)
    _distance(canvas, 780, 480)
    nature.cloud(canvas, 150, 400, 1.1)
    nature.birds(canvas, 470, 380, 5)
    nature.maple(canvas, 90, 800, 2.3)
    nature.pine(canvas, 690, 810, 2.2)
    built.paving(canvas, 805, HEIGHT, "#d6c6a2")
    built.wall(canvas, 812, 2.2)
    canvas.blot(MIDDLE, 838, 230, 28, DAY.ink, 0.45)
    built.hall(canvas, MIDDLE, 834, 2.8, "聚义")
    built.flag(canvas, 570, 880, 2.1, "义")
    built.flag(canvas, 215, 880, 2.1, "忠", flip=True)
    canvas.blot(134, 1052, 120, 20, DAY.ink, 0.4)
    built.pagoda(canvas, 134, 1050, 2.2, 3)
    canvas.blot(620, 1046, 140, 20, DAY.ink, 0.4)
    built.house(canvas, 640, 1020, 2.6)
    built.stall(canvas, 570, 1050, 1.9)
    built.walker(canvas, 350, 1010, 1.7, built.RED)
    built.walker(canvas, 410, 1040, 1.8)
    # Low enough to stay behind the button band until the screen is tall enough to show them whole.
    built.drum(canvas, 130, 1440, 2.2)
    built.drum(canvas, WIDTH - 130, 1440, 2.2)
    nature.flecks(canvas, "#d9663a", 40)
    return canvas.finish()


def ground(name, palette, vignette):
    """A quiet background for lists: only a faint range along the foot and a few clouds."""
    canvas = _canvas(name, palette, 700)
    nature.mountain_range(canvas, 1300, 480, 0.8)
    nature.mountain_range(canvas, 1520, 460, 0.55, 320)
    nature.mountain_range(canvas, 1780, 460, 0.35, 360)
    for x, y in ((140, 330), (620, 520), (200, 740)):
        canvas.add(f'<use href="#cloud" color="#b8964f" opacity=".16" transform="translate({x} {y}) scale(2.8)"/>')
    return canvas.finish(vignette)


def pictures():
    yield from (paint() for paint in (title, home, prologue, hall, arena, tower, shop, camp, night, guild))
    yield ground("theme/ground_paper", Palette(sky="#e4d6b4", peak="#4c6a68", slope="#93a690"), 0.35)
    yield ground(
        "theme/ground_dark",
        Palette(sky="#201814", mist="#3a2e25", peak="#0e1a1e", slope="#24302e", road="#3a2e25", ink="#806a40"),
        0.8,
    )
