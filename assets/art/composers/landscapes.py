"""Every painted background: the screens' scenes and the campaign's maps, battle grounds and banners."""

from scenery import scenes
from scenery.brush import GRAIN


def pictures():
    yield GRAIN
    yield from scenes.pictures()
