"""The bake on small source folders, and the shipped sources against the names that tables and code use."""

import csv
import os
import re
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

import catalogue  # noqa: E402
import scores  # noqa: E402


def svg(body, extra=""):
    return f'<svg width="8" height="8" {extra}>{body}</svg>'


def paints(used, unused):
    gradient = '<linearGradient id="{}"><stop stop-color="{}"/></linearGradient>'
    return svg(gradient.format("used", used) + gradient.format("unused", unused))


class Bake(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def write(self, name, text):
        path = self.folder / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def bake(self):
        command = [sys.executable, ROOT / "tools/bake/bake.py", "--assets", self.folder / "assets", "--out", self.out]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache"), "VESK_BAKE_JOBS": "2"}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def test_renders_again_only_what_a_change_reaches(self):
        self.write("art/shared/paints.svg", paints("red", "red"))
        self.write("art/pictures/_layer.svg", svg('<rect width="8" height="8" fill="url(#used)"/>'))
        self.write("art/pictures/ui/top.svg", svg('<image href="baked:_layer" width="8" height="8"/>'))
        plain = self.write("art/pictures/plain.svg", svg("", 'data-slices="1 2 3 4"'))
        self.assertIn("rendered 3", self.bake().stdout)
        self.assertFalse((self.out / "art/_layer.png").exists())
        self.assertIn("plain\t1\t2\t3\t4\n", (self.out / "art/slices.tsv").read_text())
        red = (self.out / "art/ui/top.png").read_bytes()

        self.write("art/shared/paints.svg", paints("red", "green"))
        self.assertEqual(self.bake().stdout, "")
        self.write("art/shared/paints.svg", paints("blue", "green"))
        plain.unlink()
        self.assertIn("rendered 2", self.bake().stdout)
        self.assertNotEqual((self.out / "art/ui/top.png").read_bytes(), red)
        self.assertFalse((self.out / "art/plain.png").exists())

        self.write("art/shared/paints.svg", paints("red", "red"))
        self.assertEqual(self.bake().stdout, "")
        self.assertEqual((self.out / "art/ui/top.png").read_bytes(), red)

    def test_a_bad_source_gives_one_line_that_names_it(self):
        cases = [
            ("art/pictures/a.svg", svg('<use href="#nowhere"/>'), "a: #nowhere"),
            ("art/pictures/a.svg", svg('<image href="baked:a"/>'), "a: cannot use"),
            ("art/pictures/a.svg", svg("<g>"), "a: "),
            ("art/catalogue/a.txt", "\nunheard name", "a.txt:2"),
            ("sound/a.score", "sound a\nkazoo 1 1 A4", "a.score:2"),
            ("sound/a.score", "sound a loop=4\nlute 1 1 A4:3", "does not fit the loop"),
        ]
        for name, text, complaint in cases:
            with self.subTest(text):
                path = self.write(name, text)
                result = self.bake()
                path.unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(complaint, result.stderr.splitlines()[0])

    def test_sounds_keep_their_length_and_a_loop_rings_over_its_join(self):
        self.write("sound/a.score", "sound round tempo=120 loop=4\ngong 1 1 -:3 A2\nsound once\nwind 1 1 900")
        self.assertEqual(self.bake().returncode, 0)

        def samples(name):
            command = ["sox", self.out / f"sound/{name}.ogg", "-t", "f32", "-c", "1", "-"]
            return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

        self.assertEqual(len(samples("once")), round((1 + scores.REVERB_TAIL_SECONDS) * scores.RATE))
        loop = samples("round")
        self.assertEqual(len(loop), 2 * scores.RATE)
        self.assertGreater(max(loop[:1000]), 0.05)
        self.assertLess(abs(loop[0] - loop[-1]), 0.03)


class Shipped(unittest.TestCase):
    def test_every_file_that_a_table_names_and_every_sound_in_the_code_exists(self):
        assets = ROOT / "assets"
        sounds = {name.removeprefix("sound/").removesuffix(".ogg") for name in scores.jobs(assets / "sound")}
        layouts = {path.stem for path in assets.glob("layouts/**/*.xml")}
        known = {
            "png": {picture.name for picture in catalogue.load(assets)},
            "mp3": sounds,
            "wav": sounds,
            "xml": layouts,
        }

        named = set()
        for path in assets.glob("data/*.tsv"):
            named.update(re.findall(r"([\w/]+)\.(png|mp3|wav|xml)\b", path.read_text("utf-8"), re.ASCII))
        for path in ROOT.glob("src/**/*.cpp"):
            named.update(re.findall(r'"([\w/]+)\.(mp3|wav)"', path.read_text("utf-8")))
        self.assertGreater(len(named), 100)
        self.assertEqual(sorted(f"{name}.{kind}" for name, kind in named if name not in known[kind]), [])

    def test_the_first_worlds_field_foes_that_look_apart_and_change_from_stage_to_stage(self):
        units, roles, troops, groups = (table(name) for name in ("gameUnits", "roles", "gameTroops", "gameTroopGroups"))
        recipes = table("heroes", ROOT / "assets/art/figures")
        creatures = set(re.findall(r'id="creature-(\w+)"', (ROOT / "assets/art/figures/creatures.svg").read_text()))

        def foes(stage):
            waves = f"{stage['troop']};{stage['firstTroop']}".replace("null", "").split(";")
            ids = (unit for wave in waves if wave for unit in troops[groups[wave]["enemy"]]["units"].split(";"))
            return {roles[units[unit]["tid"]]["pic"] for unit in ids if unit != "0"}

        for world in ("1", "2"):
            stages = [stage for stage in table("gameLevels").values() if stage["worldId"] == world]
            normal = sorted((stage for stage in stages if stage["type"] == "1"), key=lambda row: int(row["levelId"]))
            for here, after in zip(normal, normal[1:]):
                shared = {recipes[pic]["who"] for pic in foes(here) & foes(after)}
                self.assertEqual(shared, set(), f"{here['name']} and {after['name']}")

            # A person is told by the face, the headwear and the coat; a creature by its kind.
            seen = {}
            for pic in set().union(*map(foes, stages)):
                recipe = recipes[pic]
                cut, main = recipe["robe"].split()[:2]
                headwear = recipe["hat"] if recipe["hat"] != "-" else recipe["hair"].split()[0]
                face = f"{recipe['face']} {recipe['look']}"
                traits = [("kind", cut)] if cut in creatures else [("face", face), ("headwear", headwear), ("coat", main)]
                for trait in traits:
                    self.assertEqual(seen.setdefault(trait, recipe["who"]), recipe["who"], f"world {world}: {trait}")


def table(name, folder=ROOT / "assets/data"):
    with open(folder / f"{name}.tsv", encoding="utf-8") as file:
        rows = csv.DictReader((line for line in file if not line.startswith("#")), delimiter="\t")
        return {row[rows.fieldnames[0]]: row for row in rows}


if __name__ == "__main__":
    unittest.main()
