"""The campaign's pictures: a map and a battle ground for each landscape, and the banners and verses of each world."""

import math

import art
from art import Picture
from lettering import caption, swash, write
from scenery import buildings as built
from scenery import nature
from scenery.brush import Canvas, Palette, curve, line, mix
from scenery.lands import LANDS

MAP_SIZE = (640, 1440)
MAP_HORIZON = 190
FIELD_SIZE = (640, 1200)
BANNER_SIZE = (720, 210)
VISTA_SIZE = (720, 600)
FIRST_ELITE, FIRST_SPECIAL = 30001, 40001


def _mottle(canvas, top, bottom, count, opacity=0.4):
    palette = canvas.palette
    for _ in range(count):
        colour = canvas.chance.choice((palette.slope, palette.mist, palette.road))
        canvas.blot(
            canvas.roll(0, canvas.width),
            canvas.roll(top, bottom),
            canvas.roll(70, 170),
            canvas.roll(25, 60),
            colour,
            opacity,
        )


def _ribbon(canvas, points, *layers):
    """A road or river along `points`, as (width, colour, opacity) layers."""
    for width, colour, opacity in layers:
        canvas.add(
            f'<path d="{line(points)}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"'
            ' stroke-linejoin="round"/>'
        )


def _river(canvas, road):
    """Water across the map, with planks wherever the road goes over it. Returns its course."""
    palette = canvas.palette
    course = curve(
        [
            (700, 330),
            (560, 400),
            (330, 470),
            (110, 640),
            (150, 850),
            (420, 900),
            (540, 1060),
            (400, 1300),
            (150, 1360),
            (-60, 1340),
        ]
    )
    _ribbon(
        canvas,
        course,
        (122, palette.road, 0.8),
        (104, palette.peak, 0.5),
        (100, palette.water, 1),
        (56, palette.mist, 0.22),
    )
    for x, y in course[::2]:
        nature.ripples(canvas, x, y, 14, 26, 1)
    return course, [point for point in road if _nearest(point, course) < 60]


def _nearest(point, others):
    return min((math.dist(point, other) for other in others), default=math.inf)


def world_map(name, land, stages):
    """A bird's-eye view with a road through `stages`, which are measured from the centre with y up."""
    width, height = MAP_SIZE
    canvas, palette = Canvas(name, width, height, land.palette), land.palette
    nature.sky(canvas, MAP_HORIZON)
    nature.sun(canvas, canvas.roll(120, 520), 70, 34)
    canvas.band(
        MAP_HORIZON - 40,
        height,
        canvas.wash((0, palette.mist, 1), (0.12, palette.ground, 1), (1, mix(palette.ground, palette.slope, 0.35), 1)),
    )
    _mottle(canvas, MAP_HORIZON + 60, height, 46)
    nature.mountain_range(canvas, MAP_HORIZON, 160, 0.66, 170)
    nature.mountain_range(canvas, MAP_HORIZON + 40, 150, 0.3, 190)

    stops = [(width / 2 + x, height / 2 - y) for x, y in stages]
    road = curve([(width / 2, height + 30), *stops], 30)
    course, bridges = _river(canvas, road) if land.river else ([], [])
    _ribbon(canvas, road, (44, palette.road, 0.3), (31, palette.ink, 0.28), (28, palette.road, 1))
    for here, after in zip(bridges, bridges[1:]):
        if math.dist(here, after) < 30:
            _ribbon(canvas, [here, after], (38, built.RED, 1), (30, "#b08850", 1))
    canvas.add(
        f'<path d="{line(road)}" fill="none" stroke="{built.RED}" stroke-width="4" stroke-dasharray="3 13"'
        ' stroke-linecap="round" opacity=".6"/>'
    )
    for x, y in stops:
        canvas.blot(x, y + 14, 76, 44, palette.road)

    things, taken = [], []

    def scatter(count, room, tall, paint):
        """Finds up to `count` spots where something `tall` hides neither the road nor what is already there."""
        for _ in range(count * 40):
            x, y = canvas.roll(-20, width + 20), canvas.roll(MAP_HORIZON + 70, height + 50)
            body = ((x, y - 10), (x, y - tall / 2), (x, y - tall * 0.85))
            if count and min(_nearest(part, road[::3]) for part in body) > room and _nearest((x, y), course) > 68:
                if all(math.dist((x, y - tall / 3), spot) > (room + other) * 0.62 for spot, other in taken):
                    taken.append(((x, y - tall / 3), room))
                    things.append((y, x, paint()))
                    count -= 1

    def peak(_, x, y, scale):
        nature.mountain(canvas, x, y + 20, 230 * scale, canvas.roll(170, 230) * scale * (0.65 + land.relief * 0.45))

    def landmark():
        build = canvas.chance.choice(land.landmarks)
        return lambda _, x, y, scale: build(canvas, x, y, scale * (0.7 if build is built.pagoda else 1))

    scatter(land.ponds, 88, 0, lambda: nature.pond)
    scatter(7, 62, 80, landmark)
    scatter(round(14 * land.relief), 76, 150, lambda: peak)
    scatter(64, 42, 64, lambda: canvas.chance.choice(land.plants))
    scatter(50, 24, 10, lambda: nature.tuft)
    for y, x, paint in sorted(things, key=lambda thing: thing[0]):
        paint(canvas, x, y, 0.7 + 0.3 * y / height)
    for x, y in course[6::27]:
        if _nearest((x, y - 20), road) > 55:
            built.boat(canvas, x, y + 10, 0.7)
    for x, y in ((40, 520), (610, 880), (60, 1330)):
        nature.cloud(canvas, x, y, 0.8, 0.85)
    if land.flecks:
        nature.flecks(canvas, land.flecks, 70)
    return canvas.finish()


def _tiled(canvas, paint):
    """Paints a strip whose content wraps from its foot to its top, so that copies stack without a seam."""
    first = len(canvas.parts)
    paint()
    strip = "".join(canvas.parts[first:])
    height = canvas.height
    canvas.parts[first:] = [
        f'<use href="#strip{first}" y="{-height}"/><g id="strip{first}">{strip}</g><use href="#strip{first}"'
        f' y="{height}"/>'
    ]


def _verges(canvas, things, spacing, scale):
    def paint():
        for y in range(0, canvas.height, spacing):
            for x in (canvas.roll(0, 70), canvas.width - canvas.roll(0, 70)):
                canvas.chance.choice(things)(
                    canvas, x, y + canvas.roll(0, spacing / 2), scale * canvas.roll(0.85, 1.15)
                )

    _tiled(canvas, paint)


def _flagstones(canvas, left, right, colour):
    for row in range(canvas.height // 60):
        for x in range(left - row % 2 * 50, right, 100):
            start, end = max(x, left), min(x + 100, right)
            shade = mix(colour, canvas.palette.ink, canvas.roll(0.02, 0.13))
            canvas.add(
                f'<rect x="{start + 1}" y="{row * 60 + 1}" width="{end - start - 2}" height="58" rx="4"'
                f' fill="{shade}"/>'
            )


def _trail(canvas):
    """A wide trodden way up the middle, with wheel ruts and pebbles."""
    palette, (width, height) = canvas.palette, FIELD_SIZE

    def lane(x, sway, waves):
        return [
            (x + sway * math.sin(y * waves * 2 * math.pi / height + x) + 4 * math.sin(y * 22 * math.pi / height), y)
            for y in range(-20, height + 21, 10)
        ]

    for out, opacity in ((214, 0.4), (186, 0.92)):
        canvas.add(
            f'<path d="{line(lane(width / 2 - out, 18, 2) + lane(width / 2 + out, 18, 3)[::-1])}Z"'
            f' fill="{palette.road}" opacity="{opacity}"/>'
        )
    for x in (262, 375):
        _ribbon(canvas, lane(x, 12, 1), (14, palette.ink, 0.05), (5, palette.ink, 0.06))

    def litter():
        _mottle(canvas, 0, height, 40, 0.16)
        for _ in range(70):
            size = canvas.roll(2, 7)
            canvas.add(
                f'<ellipse cx="{canvas.roll(60, 580):.0f}" cy="{canvas.roll(0, height):.0f}" rx="{size:.1f}"'
                f' ry="{size * 0.55:.1f}" fill="{palette.ink}" opacity=".16"/>'
            )
            nature.tuft(
                canvas, width / 2 + canvas.chance.choice((-1, 1)) * canvas.roll(190, 300), canvas.roll(0, height), 1.2
            )

    _tiled(canvas, litter)


def _finish_field(canvas):
    """Darkens the sides only: a vignette would show where strips meet."""
    canvas.add(
        '<linearGradient id="sides"><stop stop-opacity=".3"/><stop offset=".25" stop-opacity=".1"/>'
        '<stop offset=".75" stop-opacity=".1"/><stop offset="1" stop-opacity=".3"/></linearGradient>'
    )
    canvas.band(0, canvas.height, "url(#sides)")
    return canvas.finish(0)


def battle_field(key, land):
    canvas = Canvas(f"battle_map_{key}", *FIELD_SIZE, land.palette)
    canvas.band(0, canvas.height, land.palette.water if land.river else land.palette.ground)
    if land.river:
        nature.ripples(canvas, 320, 600, 320, 590, 220)
        _trail(canvas)
        _verges(canvas, (nature.reeds, nature.reeds, nature.rock, built.boat), 200, 1.4)
    else:
        _trail(canvas)
        if key == "town":
            _flagstones(canvas, 120, 520, land.palette.road)
        _verges(canvas, land.plants * 2 + land.landmarks[:1], 120, 1.5)
    if land.flecks:
        nature.flecks(canvas, land.flecks, 60)
    return _finish_field(canvas)


def _rails(canvas, left, right, stone):
    """Stone balustrades along both sides of a bridge, with a post every hundred units."""

    def paint():
        for x in (left, right):
            canvas.add(
                f'<rect x="{x - 9}" y="0" width="18" height="{canvas.height}" fill="{stone}"/><path d="M{x - 9} 0V'
                f'{canvas.height}" stroke="{canvas.palette.ink}" stroke-width="2" opacity=".5"/>'
            )
            for y in range(0, canvas.height, 100):
                canvas.blot(x + 8, y + 30, 22, 10, canvas.palette.ink, 0.3)
                canvas.add(
                    f'<rect x="{x - 15}" y="{y}" width="30" height="34" rx="4" fill="{mix(stone, "#ffffff", 0.25)}"'
                    f' stroke="{canvas.palette.ink}" stroke-width="2"/><circle cx="{x}" cy="{y + 10}" r="8"'
                    f' fill="{mix(stone, "#ffffff", 0.4)}" stroke="{canvas.palette.ink}" stroke-width="1.5"/>'
                )

    _tiled(canvas, paint)


def battle_bridge(land):
    """A long stone bridge over the water, its slabs worn in two ruts."""
    canvas = Canvas("battle_map_bridge", *FIELD_SIZE, land.palette)
    palette = land.palette
    canvas.band(0, canvas.height, palette.water)
    nature.ripples(canvas, 320, 600, 320, 590, 220)
    stone = mix(palette.wall, palette.ink, 0.22)
    canvas.add(f'<rect x="112" width="416" height="{canvas.height}" fill="{mix(stone, palette.ink, 0.3)}"/>')
    _flagstones(canvas, 122, 518, stone)
    for x in (262, 375):
        canvas.add(f'<path d="M{x} 0V{canvas.height}" stroke="{palette.ink}" stroke-width="12" opacity=".06"/>')
    _rails(canvas, 122, 518, mix(stone, palette.ink, 0.12))
    _verges(canvas, (nature.reeds, nature.reeds, built.boat), 300, 1.2)
    return _finish_field(canvas)


def battle_threshing(land):
    """A floor of beaten earth strewn with straw, stooks and rollers round its edge."""
    canvas = Canvas("battle_map_threshing", *FIELD_SIZE, land.palette)
    canvas.band(0, canvas.height, land.palette.ground)
    canvas.add(
        f'<rect x="78" width="484" height="{canvas.height}" fill="#a8864c" opacity=".7"/><rect x="92" width="456"'
        f' height="{canvas.height}" fill="#d2b478"/>'
    )

    def straw():
        _mottle(canvas, 0, canvas.height, 30, 0.14)
        for _ in range(420):
            x, y, turn = canvas.roll(80, 560), canvas.roll(0, canvas.height), canvas.roll(0, math.pi)
            reach = canvas.roll(6, 16)
            canvas.add(
                f'<path d="M{x:.0f} {y:.0f}l{reach * math.cos(turn):.1f} {reach * math.sin(turn):.1f}"'
                f' stroke="{canvas.chance.choice(("#e9cd84", "#b58a42", "#f3dc9a"))}" stroke-width="2"'
                ' opacity=".7"/>'
            )

    _tiled(canvas, straw)
    _verges(canvas, (built.haystack, built.haystack, built.roller, built.basket, nature.tree), 120, 1.15)
    return _finish_field(canvas)


def battle_shrine():
    """The paved court of a village temple, with lanterns, burners and old pines."""
    palette = Palette(ground="#a89c7e", road="#e2d6b8", wall="#ddd0b0", leaf="#2c4a3c", ink="#2a2418")
    canvas = Canvas("battle_map_shrine", *FIELD_SIZE, palette)
    canvas.band(0, canvas.height, palette.ground)
    _flagstones(canvas, 40, 600, mix(palette.road, palette.ink, 0.12))
    canvas.add(f'<rect x="206" width="228" height="{canvas.height}" fill="{mix(palette.road, palette.ink, 0.35)}"/>')
    for y in range(0, canvas.height, 80):
        shade = mix(palette.road, palette.ink, canvas.roll(0, 0.08))
        canvas.add(f'<rect x="210" y="{y + 2}" width="220" height="76" rx="3" fill="{shade}"/>')
    _mottle(canvas, 0, canvas.height, 30, 0.12)
    _verges(canvas, (built.stone_lantern, built.censer, nature.pine, built.stone_lantern), 150, 1.3)
    nature.flecks(canvas, "#f3e9d2", 30)
    return _finish_field(canvas)


def battle_hall():
    canvas = Canvas("battle_map_hall", *FIELD_SIZE, Palette())
    canvas.band(0, canvas.height, "#3a2c22")
    _flagstones(canvas, 0, 640, "#8d7458")
    canvas.add(
        '<path d="M150 0H490V1200H150Z" fill="#863026"/><path d="M166 0V1200M474 0V1200" stroke="#c9a45c"'
        ' stroke-width="5"/>'
    )
    for y in range(150, canvas.height, 300):
        canvas.add(
            f'<g opacity=".4" transform="translate(320 {y})"><circle r="92" fill="none" stroke="#e3c27a"'
            ' stroke-width="4"/><use href="#cloud" color="#e3c27a" transform="scale(2)"/></g>'
        )
        for x in (34, 606):
            canvas.blot(x, y + 100, 60, 22, "#000000", 0.6)
            canvas.add(
                f'<rect x="{x - 30}" y="{y + 78}" width="60" height="26" rx="11" fill="url(#ash)"/><path'
                f' d="M{x - 20} {y - 110}h40v192h-40Z" fill="#8d2a20" stroke="#241812" stroke-width="2"/><path'
                f' d="M{x - 12} {y - 110}h8v190h-8Z" fill="#b94a36"/><rect x="{x - 27}" y="{y - 122}" width="54"'
                ' height="16" rx="4" fill="url(#gold)"/>'
            )
            built.lantern(canvas, x, y - 84, 1.6)
    return _finish_field(canvas)


def battle_cave(name, glow, palette):
    """Bare rock split by glowing cracks."""
    canvas = Canvas(name, *FIELD_SIZE, palette)
    canvas.band(0, canvas.height, palette.ground)
    _trail(canvas)

    def cracks():
        for y in range(0, canvas.height, 100):
            x = canvas.roll(60, 580)
            crack = canvas.roughen([(x - 70, y), (x + 70, y + canvas.roll(-60, 60))], 0.24, 3)
            canvas.blot(x, y, 110, 60, glow, 0.2)
            canvas.add(canvas.stroke(crack, 8, palette.ink, 0.7) + canvas.stroke(crack, 3, glow, 0.9))

    _tiled(canvas, cracks)
    _verges(canvas, (nature.rock,), 75, 2.1)
    nature.flecks(canvas, glow, 40)
    return _finish_field(canvas)


def banner(name, title, land, elite=False, figure=""):
    """A row of the world list: a view of its own, with the world's name on a brush stroke and perhaps its foe."""
    width, height = BANNER_SIZE
    canvas, palette = Canvas(name, width, height, land.palette), land.palette
    nature.sky(canvas, 150)
    nature.sun(canvas, canvas.roll(380, 640), canvas.roll(45, 70), 30)
    nature.mountain_range(canvas, 170, 100 + 50 * land.relief, 0.66, 190)
    nature.mountain_range(canvas, 195, 90 + 80 * land.relief, 0.2, 240)
    if land.river:
        canvas.band(165, height, palette.water)
        nature.ripples(canvas, 360, 188, 360, 16, 30)
        built.boat(canvas, canvas.roll(430, 520), 190, 1.2)
    else:
        nature.bank(
            canvas, [(x, canvas.roll(166, 180)) for x in range(-20, width + 200, 190)], height + 120, palette.ground
        )
        if not figure:
            build = canvas.chance.choice(land.landmarks)
            build(canvas, canvas.roll(450, 530), 190, 1 if build is built.pagoda else 1.3)
    for x in (30, 350, 625, 695):
        canvas.chance.choice(land.plants)(
            canvas, x + canvas.roll(-15, 15), canvas.roll(194, 208), canvas.roll(0.9, 1.35)
        )
    if land.flecks:
        nature.flecks(canvas, land.flecks, 24)
    if elite:
        canvas.band(0, height, canvas.wash((0, "#3a0f3c", 0.62), (1, "#7a1c14", 0.25)))
    if figure:
        canvas.blot(560, 110, 170, 150, "#ffc27a" if elite else "#fff2b8", 0.85)
        canvas.add(f'<image href="baked:{figure}" transform="translate(690 -6) scale(-1 1)" width="250" height="295"/>')
    size = min(52, 290 // len(title))
    plate = size * len(title) + 110
    outline = f'x="5" y="5" width="{width - 10}" height="{height - 10}" rx="14"'
    return Picture(
        name,
        width,
        height,
        f"""
        <clipPath id="frame"><rect {outline}/></clipPath><g clip-path="url(#frame)">{canvas.finish(0.5).body}</g>
        <g transform="translate(22 26)" opacity=".9">{swash(plate, 92, "cinnabar" if elite else "ink")}</g>{write(title, 14 + plate / 2, 72, size)}
        <g fill="none"><rect {outline} stroke="#24160d" stroke-width="9"/><rect {outline} stroke="url(#gold)" stroke-width="4"/></g>""",
    )


def _signpost(canvas, x, y, scale=1):
    """A weathered post by the road, its two boards pointing on and back."""
    wood, board = built.WOOD, mix(canvas.palette.wall, built.WOOD, 0.35)
    canvas.place(
        f'<g stroke="{canvas.palette.ink}" stroke-width="1.3" stroke-linejoin="round">'
        f'<rect x="-3" y="-96" width="6" height="96" fill="{wood}"/>'
        f'<path d="M-2-88H34L44-80L34-72H-2Z" fill="{board}"/><path d="M2-64H-32L-42-56L-32-48H2Z" fill="{board}"/>'
        f'<path d="M6-80H30M-8-56H-28" stroke-width="2.2" opacity=".7"/></g>',
        x,
        y,
        scale,
    )


def vista():
    """A road into the hills, for the empty foot of a short list: its middle band reads alone, since a low window
    shows only that."""
    width, height = VISTA_SIZE
    canvas = Canvas("map/special_vista", width, height, Palette())
    palette = canvas.palette
    nature.sky(canvas, 300)
    nature.sun(canvas, 590, 140, 28)
    nature.birds(canvas, 210, 175, 4, 0.9)
    nature.mountain_range(canvas, 300, 190, 0.72, 230)
    nature.crag(canvas, 470, 350, 220, 120, 0.3)
    built.pavilion(canvas, 470, 234, 0.8)
    nature.mist(canvas, 320, 60)
    nature.mountain_range(canvas, 400, 120, 0.4, 260)
    nature.mist(canvas, 400, 45, 0.7)
    nature.bank(canvas, [(-20, 420), (220, 412), (470, 432), (740, 414)], height + 60, palette.ground)
    road = curve([(250, height + 20), (330, 540), (250, 470), (430, 426)])
    canvas.add(canvas.stroke(road, 70, palette.road, 0.9, blunt=True))
    nature.cloud(canvas, 170, 280, 0.9, 0.6)
    _signpost(canvas, 395, 440, 0.8)
    nature.pine(canvas, 95, 520, 2)
    nature.rock(canvas, 610, 500, 1.4)
    nature.tree(canvas, 650, 470, 1.2)
    for _ in range(18):
        nature.tuft(canvas, canvas.roll(0, width), canvas.roll(450, height), 1.3)
    return canvas.finish(0.35)


def _stem(cell):
    return cell.partition(".")[0]


def _landscape(world):
    return _stem(world["mapBgImage"]).removeprefix("map_")


def _banners(worlds):
    foes = {stage["id"]: _stem(stage["iconBgImage"]).removesuffix("_head") for stage in art.table("gameLevels")}
    for world in worlds:
        number = int(world["id"])
        if number > 0:  # The prologue has no row in the list.
            yield banner(
                _stem(world["iconBgImage"]),
                world["name"],
                LANDS[_landscape(world)],
                FIRST_ELITE <= number < FIRST_SPECIAL,
                foes[world["id"]] if number >= FIRST_ELITE else "",
            )


def pictures():
    worlds = art.table("normalWorlds")
    for key, land in LANDS.items():
        roads = [world["iconPositions"].strip(";").split(";") for world in worlds if _landscape(world) == key]
        yield world_map(f"map_{key}", land, [tuple(map(float, stop.split("_"))) for stop in max(roads, key=len)])
        yield battle_field(key, land)
    yield battle_bridge(LANDS["river"])
    yield battle_threshing(LANDS["village"])
    yield battle_shrine()
    yield battle_hall()
    yield battle_cave(
        "battle_map_cave",
        "#6fd8d0",
        Palette(
            mist="#6c7480",
            peak="#222c3a",
            slope="#4c5868",
            ground="#333a46",
            road="#626870",
            leaf="#24403e",
            ink="#10141c",
        ),
    )
    yield battle_cave(
        "battle_map_blaze",
        "#ff9238",
        Palette(
            mist="#84483a",
            peak="#26141a",
            slope="#52302e",
            ground="#362024",
            road="#66423a",
            leaf="#20141a",
            ink="#12080a",
        ),
    )
    yield from _banners(worlds)
    yield vista()
    for verse in art.read_tsv(art.ASSETS / "art" / "verses.tsv"):
        is_name = verse["picture"].startswith("world_name")
        yield caption(
            verse["picture"], verse["text"], 96 if is_name else 68, "gold" if is_name else "ivory", vertical=1
        )
