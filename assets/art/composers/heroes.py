"""Every hero's whole figure, head, battle bust and rage portrait, composed by its line in figures/heroes.tsv."""

import dataclasses

import art
import kit
from kit import group, note, optional, use

POSES = {row["name"]: row for row in art.read_tsv(kit.FOLDER / "poses.tsv")}
SCHOOL_COLOURS = {"0": "#a39a86", "1": "#8a6cc0", "2": "#e0784a", "3": "#5a9ad4", "4": "#68b48c"}
EXTRA_LAYERS = ("beard-{}", "mark-{}", "extra-{}", "extra-{}-back")
SHAVEN = ("bald", "monk", "tufts")
LOW_POSES = ("ready", "trail", "guard")
EYE_BROWN = "#4a3020"
LEADER_COLOUR = "#e8a83c"
FOE_RAGE_COLOUR = "#c8483a"
# The body's width and height, against the drawn parts.
BUILDS = {
    "slim": (0.88, 1),
    "plain": (1, 1),
    "burly": (1.24, 1),
    "stout": (1.3, 0.9),
    "small": (0.88, 0.8),
}
NECK_TO_GROUND = 250
NECK_TO_HEAD = 62
SHOULDER = (40, 22)
FEATURE_SHIFT = 6  # Features sit to the right of the middle, which turns the face that way.


@dataclasses.dataclass(frozen=True)
class Recipe:
    """A hero as a choice of parts. `look` holds eyes, brows and mouth; `extras` beards, marks and things worn."""

    build: str
    pose: str
    face: str
    look: tuple
    hair: str
    hat: str
    robe: str
    weapon: str
    extras: tuple
    paints: dict

    @classmethod
    def parse(cls, row):
        face, skin = row["face"].split()
        hair, hair_colour = row["hair"].split()
        robe, main, second, trim = row["robe"].split()
        bare = f"robe-{robe}" in kit.PARTS and note(f"robe-{robe}", "sleeve") == "bare"
        paints = dict(skin=skin, hair=hair_colour, main=main, second=second, trim=trim)
        paints.update(sleeve=skin if bare else main, cuff="brown" if bare else second)
        paints.update(iris=kit.mix(kit.COLOURS[trim], EYE_BROWN, 0.6))
        extras = tuple(row["extras"].split())
        for extra in extras:
            if not any(layer.format(extra) in kit.PARTS for layer in EXTRA_LAYERS):
                raise ValueError(f"{row['picture']}: there is no extra named {extra}")
        hat, weapon = row["hat"].strip("-"), row["weapon"].strip("-")
        look = tuple(row["look"].split())
        return cls(row["build"], row["pose"], face, look, hair, hat, robe, weapon, extras, paints)

    def enraged(self):
        """Shouting, with the weapon raised into view."""
        pose = "raise" if self.pose in LOW_POSES else self.pose
        return dataclasses.replace(self, look=("rage", "rage", "shout"), pose=pose)

    def on_card(self):
        """With the weapon held close, inside a card's narrow window."""
        across_chest = self.pose == "calm" or self.weapon == "bow"
        pose = "calm" if across_chest else "stand" if self.weapon == "umbrella" else "card"
        return dataclasses.replace(self, pose=pose)

    def layers(self, pattern):
        return "".join(optional(pattern.format(extra)) for extra in self.extras)


def head(recipe):
    eyes, brows, mouth = recipe.look
    turned = f"translate({FEATURE_SHIFT} 0)"
    shows_top = not recipe.hat or note(f"hat-{recipe.hat}", "keeps") == "top"
    return "".join(
        (
            optional(f"hair-{recipe.hair}-top") if shows_top else "",
            use(f"face-{recipe.face}"),
            "" if recipe.hair in SHAVEN else use("face-shadow"),
            group(turned, use("nose"), use(f"eyes-{eyes}")),
            group(turned, recipe.layers("beard-{}"), use(f"mouth-{mouth}"), recipe.layers("mark-{}")),
            use(f"hair-{recipe.hair}"),
            use(f"brows-{brows}", turned),
            use(f"hat-{recipe.hat}") if recipe.hat else "",
        )
    )


def arm(recipe, side, reach, hand, angle=None):
    """One arm, and apart from it the hand with the weapon turned by `angle`, if one is given."""
    width, height = BUILDS[recipe.build]
    sleeve = "wide" if note(f"robe-{recipe.robe}", "sleeve") == "wide" else "tight"
    part = f"arm-{sleeve}-{reach}"
    size = (1 + min(width, height * 1.15)) / 2
    shoulder = f"scale({side} 1) translate({SHOULDER[0] * width:.1f} {SHOULDER[1] * height:.1f}) scale({size:.2f})"
    held = use(f"weapon-{recipe.weapon}") if recipe.weapon and angle is not None else ""
    if held and note(f"weapon-{recipe.weapon}", "reads"):
        held = group(f"scale({side} 1)", held)
    grip = f"{shoulder} translate({note(part, 'hand')}) rotate({angle or 0})"
    return use(part, shoulder), group(grip, held, use(f"hand-{hand}"))


def figure(recipe, armed=True):
    """The figure about its neck."""
    if f"creature-{recipe.robe}" in kit.PARTS:
        return use(f"creature-{recipe.robe}")
    pose, (width, height) = POSES[recipe.pose], BUILDS[recipe.build]
    side, angle, build = int(pose["side"]), int(pose["angle"]), f"scale({width} {height})"
    if width > 1 and 0 < angle < 45 and pose["lead"] != "hip":
        angle = angle // 2 - 6  # Broad shoulders would push a slanted weapon out of the picture.
    lead_arm, lead_hand = arm(recipe, side, pose["lead"], "fist", angle if armed else None)
    if pose["hand"] == "twin":
        other_angle = angle if pose["other"] == pose["lead"] else 150
        other_arm, other_hand = arm(recipe, -side, pose["other"], "fist", other_angle if armed else None)
    else:
        other_arm, other_hand = arm(recipe, -side, pose["other"], pose["hand"])
    on_neck = f"rotate({pose['tilt']}) translate(0 {-NECK_TO_HEAD})"
    lean = f"rotate({pose['lean']} 0 {110 * height:.0f})"
    robe = f"robe-{recipe.robe}"
    behind = group(build, recipe.layers("extra-{}-back")) + group(
        on_neck, optional(f"hair-{recipe.hair}-back"), optional(f"hat-{recipe.hat}-back")
    )
    legs = note(robe, "legs", pose["legs"])
    return (
        group(lean, behind)
        + use(f"legs-{legs}", build)
        + group(
            lean,
            use(robe, build),
            other_arm,
            lead_arm,
            group(build, optional(note(robe, "over")), recipe.layers("extra-{}")),
            group(on_neck, head(recipe)),
            other_hand,
            lead_hand,
        )
    )


def close_up(recipe, armed=True, weight=1.15):
    """The inked figure with its face where a person's is, for the pictures that crop it."""
    creature = f"creature-{recipe.robe}"
    if creature not in kit.PARTS:
        return kit.inked(figure(recipe, armed), weight=weight)
    return group(f"translate(0 -8) scale(.9) translate(0 -{note(creature, 'drop', 0)})", kit.inked(use(creature)))


def whole(recipe, aura):
    neck = 500 - NECK_TO_GROUND * BUILDS[recipe.build][1]
    return (
        group("translate(220 250)", optional(f"aura-{aura}"))
        + use("ground-wash", "translate(220 498)")
        + group(f"translate(220 {neck:.0f})", kit.inked(figure(recipe)))
    )


def portrait(recipe, school):
    view = use(f"view-{school}", "translate(49 49)")
    return kit.rounded(view + group("translate(48 83) scale(.47)", close_up(recipe, armed=False)))


def bust(recipe):
    """Stands in a card's window and rises over its top edge."""
    creature = f"creature-{recipe.robe}"
    placed = note(creature, "bust") if creature in kit.PARTS else ""
    drawing = group(placed, kit.inked(use(creature))) if placed else close_up(recipe.on_card())
    return kit.clipped("M0 0H180V47H161V196H19V47H0Z", group("translate(86 126) scale(.54)", drawing))


def rage(recipe):
    face = group("translate(270 272) rotate(4) scale(1.2)", close_up(recipe.enraged(), weight=1))
    return use("rage-stroke") + kit.clipped("M0 0H560V290L490 308Q260 366 40 366H0Z", face)


def pictures():
    recipes = {row["picture"]: Recipe.parse(row) for row in art.read_tsv(kit.FOLDER / "heroes.tsv")}
    # Where several rows share a picture, as a leader's ranks do, the first one decides.
    heroes = {row["pic"]: row for row in reversed(art.table("roles")) if row["pic"] != "0"}
    for name, hero in heroes.items():
        if name not in recipes:
            raise ValueError(f"figures/heroes.tsv has no line for {name}")
        recipe, school, aura = recipes[name], hero["school"], hero["star"]
        glow = rage_glow = SCHOOL_COLOURS[school]
        if hero["isLeader"] == "1":
            glow = rage_glow = LEADER_COLOUR
        elif school == "0":
            rage_glow = FOE_RAGE_COLOUR
            glow, aura = {"6": (FOE_RAGE_COLOUR, "menace"), "5": (LEADER_COLOUR, aura)}.get(aura, (glow, aura))
        yield kit.picture(name, 440, 520, whole(recipe, aura), glow=glow, **recipe.paints)
        yield kit.picture(f"{name}_head", kit.ICON, kit.ICON, portrait(recipe, school), glow=glow, **recipe.paints)
        yield kit.picture(f"{name}_zd", 180, 200, bust(recipe), **recipe.paints)
        yield kit.picture(f"{name}_angry", 560, 380, rage(recipe), glow=rage_glow, **recipe.paints)
    # The tutorial's guide is no hero: she has a figure and nothing else.
    yield kit.picture("guide", 440, 520, whole(recipes["guide"], "0"), glow=LEADER_COLOUR, **recipes["guide"].paints)
