"""The install puts every program that README's Tools section names beside the client, with what they read.

    test_install.py SOURCE_FOLDER BUILD_FOLDER

It reads the script that `cmake --install` runs, so that nothing is copied.
"""
import re
import sys
import unittest
from pathlib import Path

SOURCE, BUILD = (Path(argument) for argument in sys.argv[1:3])
del sys.argv[1:3]


def installed():
    """Each installed file or folder, as its place under the prefix."""
    script = (BUILD / "cmake_install.cmake").read_text()
    places = set()
    for destination, files in re.findall(r'file\(INSTALL DESTINATION "\$\{CMAKE_INSTALL_PREFIX\}/([^"]+)"[^)]*? FILES'
                                         r'([^)]*)\)', script):
        places.update(f"{destination}/{Path(file).name}" for file in re.findall(r'"([^"]+)"', files))
    return places


def tools_in_readme():
    """The first word of each command line under "## Tools"."""
    section = (SOURCE / "README.md").read_text().split("\n## Tools\n", 1)[1].split("\n## ", 1)[0]
    return {line.split()[0] for line in section.splitlines() if line.startswith("    ")}


class Install(unittest.TestCase):
    def test_the_programs_stand_together_beside_their_assets(self):
        places = installed()
        for program in ["vesk", "vesk-sandbox", *[tool for tool in tools_in_readme() if "/" not in tool]]:
            self.assertIn(f"bin/{program}", places)
        for asset in ["data", "layouts", "art", "sound", "font.ttf"]:
            self.assertIn(f"share/vesk/{asset}", places)

    def test_the_scripts_that_it_names_are_in_the_source(self):
        for tool in tools_in_readme():
            if "/" in tool:
                self.assertTrue((SOURCE / tool).is_file(), tool)


if __name__ == "__main__":
    unittest.main()
