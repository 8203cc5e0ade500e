"""Every painted background: the screens' scenes and the campaign's maps, battle grounds and banners."""

from scenery import campaign, scenes
from scenery.brush import GRAIN


def pictures():
    yield GRAIN
    yield from scenes.pictures()
    yield from campaign.pictures()
