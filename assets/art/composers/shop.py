"""The banners of the three recruiting offers, the back of a hero's card, and the heaps of gold for sale."""

from art import Picture
from scenery import buildings as built
from scenery import nature
from scenery.brush import Canvas
from scenery.scenes import BLAZE, DAY, DUSK

WIDTH, HEIGHT = 720, 430


def landscape(name, palette):
    """Low banners show only the middle, from about y = 110 to y = 320."""
    canvas = Canvas(f"shop/banner_{name}", WIDTH, HEIGHT, palette)
    nature.sky(canvas, 300)
    nature.sun(canvas, 300, 130, 52)
    nature.mountain_range(canvas, 320, 230, 0.7)
    nature.mountain_range(canvas, 380, 190, 0.35, 300)
    nature.mist(canvas, 360)
    nature.bank(canvas, [(-20, 368), (240, 356), (480, 372), (740, 360)], HEIGHT, palette.ground)
    return canvas


def banners():
    village = landscape("token", DAY)
    built.cottage(village, 600, 372, 1.6)
    nature.bamboo(village, 20, 440, 2)
    nature.birds(village, 420, 70, 4)
    yield village.finish()

    peaks = landscape("expert", DUSK)
    built.pavilion(peaks, 620, 372, 1.5)
    nature.pine(peaks, 20, 400, 2.6)
    nature.cloud(peaks, 520, 70, 1)
    nature.flecks(peaks, "#f2aeb6", 24)
    yield peaks.finish()

    summit = landscape("master", BLAZE)
    summit.blot(180, 240, 240, 190, "#f4a22e", 0.7)
    built.pagoda(summit, 640, 376, 1.5)
    nature.flecks(summit, "#ffcf6a", 60)
    yield summit.finish()


def banner_frame():
    """An open frame, and the shade under an offer's words."""
    edges = '<rect x="3" y="3" width="154" height="154" rx="6" fill="none" stroke="%s" stroke-width="%s"/>'
    turns = "".join(
        f'<use href="#fret" color="#e3c27a" transform="rotate({turn * 90} 80 80) translate(11 11) scale(0.8)"/>'
        for turn in range(4)
    )
    yield Picture("shop/banner_frame", 160, 160, edges % ("#20140e", 6) + edges % ("#e3c27a", 3) + turns, (44,) * 4)
    stops = '<stop stop-color="#140c08" stop-opacity="0"/><stop offset="0.3" stop-color="#140c08" stop-opacity="0.62"/>'
    shade = f'<linearGradient id="shade">{stops}</linearGradient><rect width="200" height="16" fill="url(#shade)"/>'
    yield Picture("shop/banner_shade", 200, 16, shade)


def card_back():
    corners = "".join(
        f'<use href="#fret" transform="translate({80 - 64 * across} {92 - 76 * down}) scale({across * 0.7} {down * 0.7})"/>'
        for across in (1, -1)
        for down in (1, -1)
    )
    body = f"""
      <rect x="2" y="2" width="156" height="180" rx="12" fill="url(#gold)" stroke="#2e1a0e" stroke-width="3"/>
      <rect x="9" y="9" width="142" height="166" rx="7" fill="url(#cinnabar)" stroke="#4a0f0c" stroke-width="2"/>
      <g color="#ecca7c">{corners}
        <use href="#cloud" transform="translate(80 28) scale(0.62)"/>
        <use href="#cloud" transform="translate(80 152) scale(-0.62 0.62)"/>
      </g>
      <path d="M80 40L132 92L80 144L28 92Z" fill="#7d1f1a" stroke="#ecca7c" stroke-width="2"/>
      <circle cx="80" cy="92" r="36" fill="url(#lacquer)" stroke="url(#gold)" stroke-width="4"/>
      <text x="80" y="108" font-size="46" font-weight="bold" text-anchor="middle" fill="url(#gold)">侠</text>"""
    return Picture("shop/card_back", 320, 368, f'<g transform="scale(2)">{body}</g>')


def heaps():
    """One for each row of recharge.tsv, as ingots in each layer from the top."""
    for number, layers in enumerate([(1,), (2,), (1, 2), (2, 3), (1, 2, 3), (2, 3, 4), (1, 2, 3, 4)], 1):
        scale = 1.5 / (max(layers) + 0.7)
        ingots = "".join(
            f'<use href="#emblem-ingot" x="{(place - (count - 1) / 2) * 58}" y="{(layer - (len(layers) - 1) / 2) * 38}"/>'
            for layer, count in enumerate(layers)
            for place in range(count)
        )
        heap = f'<g transform="translate(60 55) scale({scale * 1.2})" stroke="#2e1a0e" stroke-width="2.4">{ingots}</g>'
        yield Picture(f"shop/gold_{number}", 120, 110, f'<circle cx="60" cy="55" r="54" fill="url(#halo)"/>{heap}')


def pictures():
    yield from banners()
    yield from banner_frame()
    yield card_back()
    yield from heaps()
