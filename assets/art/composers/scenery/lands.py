"""The landscapes of the campaign: the colours of each, and what stands in it."""

from dataclasses import dataclass

from scenery import buildings as built
from scenery import nature
from scenery.brush import Palette


@dataclass(frozen=True)
class Land:
    palette: Palette
    plants: tuple
    landmarks: tuple
    relief: float = 0.5  # How much of it is mountain, from 0 to 1.
    ponds: int = 0
    river: bool = False
    flecks: str = ""


LANDS = {
    "village": Land(
        Palette(ground="#bfc888"),
        (nature.blossom, nature.tree, nature.blossom, nature.willow),
        (built.cottage, built.house),
        0.3,
        ponds=3,
        flecks="#f6c3c8",
    ),
    "bamboo": Land(
        Palette(sky="#bfd2b0", mist="#e9efd6", peak="#1f5446", slope="#69a07a", ground="#9fbd88", leaf="#24553c"),
        (nature.bamboo, nature.bamboo, nature.bamboo, nature.rock),
        (built.pavilion, built.cottage),
        0.4,
    ),
    "river": Land(
        Palette(sky="#b4d0d2", mist="#edf0e0", peak="#24587a", slope="#6ba5a0", ground="#b4c8a0", water="#76aeb8"),
        (nature.willow, nature.reeds, nature.willow, nature.rock),
        (built.house, built.pavilion),
        0.45,
        river=True,
    ),
    "mountain": Land(
        Palette(sky="#e2bf8e", peak="#2b4a5e", slope="#7f9688", ground="#c4b88c"),
        (nature.pine, nature.maple, nature.pine, nature.rock),
        (built.gate, built.pagoda),
        1,
    ),
    "town": Land(
        Palette(sky="#e8b890", mist="#f6e6cc", peak="#4a5a78", slope="#94a4a0", ground="#cbbf9c", road="#efe4c8"),
        (built.house, nature.willow, built.house, built.stall, nature.blossom),
        (built.hall, built.pagoda, built.gate),
        0.1,
    ),
    "desert": Land(
        Palette(
            sky="#e09c62",
            mist="#f6dfae",
            peak="#99492c",
            slope="#cf9058",
            ground="#e0b873",
            road="#f6e2b0",
            leaf="#7a7038",
            roof="#7a4a34",
            ink="#46281a",
            sun="#c8402c",
        ),
        (nature.dune, nature.dead_tree, nature.dune, nature.rock),
        (built.tent, built.gate),
        0.4,
    ),
    "snow": Land(
        Palette(
            sky="#8ea6bf",
            mist="#e8eef2",
            peak="#f8fbff",
            slope="#8fa8c0",
            ground="#dfe8ee",
            road="#c9ccce",
            leaf="#35565a",
            roof="#d5e0e8",
            wall="#b89c7c",
            ink="#2a3848",
            sun="#fff4dc",
        ),
        (nature.snowy_pine, nature.snowy_pine, nature.rock, nature.dead_tree),
        (built.house, built.pagoda),
        0.85,
        flecks="#ffffff",
    ),
    "marsh": Land(
        Palette(
            sky="#6f6c8c",
            mist="#c2c8bc",
            peak="#33384f",
            slope="#67807a",
            ground="#84967a",
            road="#c2b996",
            water="#587f84",
            leaf="#2c463c",
            sun="#f4edc8",
        ),
        (nature.reeds, nature.rock, nature.dead_tree, nature.reeds, nature.willow),
        (built.cottage, built.pavilion),
        0.25,
        ponds=11,
        flecks="#e9f7a0",
    ),
}
