"""The build's refusal of feature folders that include each other, on small made-up folders."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class FeatureCycles(unittest.TestCase):
    def check(self, sources):
        """Writes {"feature/File": "lines"} into a fresh folder and runs the check over it."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in sources.items():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_text(text)
        command = [sys.executable, ROOT / "cmake/feature_cycles.py", folder, "screens"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_refuses_each_cycle_and_names_its_folders_and_lines(self):
        cases = [
            ("two folders", {
                "bag/Sell.cpp": '#include "screens/bag/Bag.h"\n#include "screens/home/Home.h"\n',
                "home/Menu.cpp": '#include "ui/Screen.h"\n#  include "screens/bag/Bag.h"\n',
            }, ["bag -> home -> bag", "bag -> home: bag/Sell.cpp:2", "home -> bag: home/Menu.cpp:2"]),
            ("through a third, in headers", {
                "camp/Camp.h": '#include "screens/hero/Hero.h"\n',
                "hero/Hero.h": '#include "screens/map/Map.h"\n',
                "map/Detail.cpp": '\n\n#include "screens/camp/Camp.h"\n',
            }, ["camp -> hero -> map -> camp", "hero -> map: hero/Hero.h:1", "map -> camp: map/Detail.cpp:3"]),
            ("two apart", {
                "a/A.cpp": '#include "screens/b/B.h"\n', "b/B.cpp": '#include "screens/a/A.h"\n',
                "c/C.cpp": '#include "screens/d/D.h"\n', "d/D.h": '#include "screens/c/C.h"\n',
            }, ["a -> b -> a", "c -> d -> c", "d -> c: d/D.h:1"]),
        ]
        for name, sources, named in cases:
            with self.subTest(name):
                result = self.check(sources)
                self.assertEqual(result.returncode, 1)
                for text in named:
                    self.assertIn(text, result.stderr)

    def test_lets_includes_that_run_one_way_through(self):
        result = self.check({
            "home/Menu.cpp": '#include "screens/bag/Bag.h"\n#include "screens/map/Map.h"\n',
            "bag/Bag.cpp": '#include "screens/bag/Bag.h"\n#include "screens/map/Map.h"\n',
            "map/Map.cpp": '// #include "screens/home/Home.h"\n#include "ui/screens/home/Board.h"\n',
            "map/notes.txt": '#include "screens/home/Home.h"\n',
        })
        self.assertEqual((result.returncode, result.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
