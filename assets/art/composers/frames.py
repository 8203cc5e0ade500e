"""What surrounds a hero or a thing: icon and card frames by star, kind seals, marks and placeholders."""

import heroes
import kit
from kit import group, use

FRAME_STARS = {"01": 2, "02": 3, "03": 4, "04": 5, "05": 6}
# By label code: the four schools, then clothes, necklace, helmet, weapon, mount and book.
KINDS = {
    "01": ("杀", "violet"),
    "02": ("镖", "red"),
    "03": ("官", "blue"),
    "04": ("侠", "green"),
    "05": ("衣", "teal"),
    "06": ("饰", "rose"),
    "07": ("盔", "slate"),
    "08": ("兵", "crimson"),
    "09": ("骑", "bronze"),
    "10": ("籍", "navy"),
}
NOBODY = heroes.Recipe("plain", "stand", "oval", ("closed", "soft", "firm"), "topknot", "straw", "gown", "", (), {})


def centred(name, width, height, *content, **paints):
    body = f'<g stroke="{kit.INK}" stroke-width="1.6" stroke-linejoin="round">{"".join(content)}</g>'
    return kit.picture(name, width, height, group(f"translate({width / 2} {height / 2})", body), **paints)


def corners(star, x, y):
    """The ornament of a star, in all four corners."""
    ornament = group(f"translate({-x} {-y})", kit.optional(f"corner-{star}"))
    return "".join(group(f"scale({across} {down})", ornament) for across in (1, -1) for down in (1, -1))


def silhouette(name, width, height, placing):
    """A hero who is not known, in flat ink."""
    paints = dict.fromkeys(("skin", "hair", "main", "second", "trim", "sleeve"), "black")
    blank = '<filter id="blank"><feFlood flood-color="#5c5248"/><feComposite in2="SourceAlpha" operator="in"/></filter>'
    body = f'{blank}<g filter="url(#blank)">{group(placing, heroes.figure(NOBODY))}</g>'
    return kit.picture(name, width, height, body, **paints)


def pictures():
    for code, star in FRAME_STARS.items():
        glow = kit.star_colour(star)
        frame = f"ui_3/Icon_HeadBoxBg_{code}"
        yield centred(frame, 110, 110, use("icon-frame"), corners(star, 54, 54), glow=glow)
        yield centred(f"{frame}_0", 110, 110, use("level-tab"), glow=glow)
        yield centred(f"Card_{code}", 160, 184, use("card"), corners(star, 79, 91), glow=glow)
    for code, (glyph, colour) in KINDS.items():
        text = f'<text y="10" font-size="28" font-weight="bold" fill="#fff6dc" stroke="none">{glyph}</text>'
        yield centred(f"ui_3/Text_Camp_{code}", 48, 48, use("kind-seal"), text, main=colour)
    for name in ("_head", "Pic_HeadBox_01"):
        yield centred(name, 104, 104, use("icon-well"))
    yield centred("ui_3/Icon_Fragment_01", 36, 36, use("fragment"))
    yield centred("Icon_Add_01", 64, 64, use("plus"))
    yield centred("Pic_Alpha_0", kit.ICON, kit.ICON)
    yield silhouette("role", 440, 520, "translate(220 250)")
    yield silhouette("icon_role_02", kit.ICON, kit.ICON, "translate(49 66) scale(.34)")
