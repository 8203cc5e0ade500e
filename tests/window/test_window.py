"""Runs the real client in a real window against the real sandbox, and plays it with real mouse events.

    test_window.py FOLDER_OF_THE_PROGRAMS
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1)).resolve()
PATIENCE_SECONDS = 120

# In a window of 640 x 960 pixels this point lies on the title's button and then on "进入游戏".
WINDOW = "640x960"
WAY_IN = ("320", "834")
DISPLAY = "800x1100"


class Window(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", DISPLAY + "x24", "-nolisten", "tcp")
        self.environment = {**os.environ, "DISPLAY": ":" + display.stdout.readline().strip(),
                            "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy",
                            "LSAN_OPTIONS": f"suppressions={Path(__file__).resolve().parent / 'leaks.txt'}"}
        sandbox = self.start(PROGRAMS / "vesk-sandbox", "--port", "0", "--state", self.folder / "state.json")
        self.service = sandbox.stdout.readline().split()[-1]

    def start(self, *command, env=None):
        log = self.enterContext(open(self.folder / f"{Path(command[0]).name}.log", "w"))
        process = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log, text=True, env=env))
        self.addCleanup(process.terminate)
        return process

    def log(self):
        return (self.folder / "vesk.log").read_text(errors="replace")

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.environment, check=True, capture_output=True,
                              text=True, timeout=PATIENCE_SECONDS).stdout.split()

    def click_until(self, line):
        """A click that comes before a screen is ready is lost, so it is repeated, as a player would."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while line not in self.log():
            self.assertIsNone(self.client.poll(), self.log())
            self.assertLess(time.monotonic(), deadline, self.log())
            self.xdotool("mousemove", "--window", self.window, *WAY_IN, "click", "1")
            time.sleep(0.5)

    def open(self, size, user="player"):
        self.client = self.start(PROGRAMS / "vesk", "--account-service", self.service, "--home", self.folder / "home",
                                 "--size", size, "--user", user, env=self.environment)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.client.pid))[-1]

    def width_of_box(self, client):
        """Its width in pixels, once it shows: xdotool's search does not find the box, xwininfo does."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while True:
            self.assertIsNone(client.poll(), self.log())
            self.assertLess(time.monotonic(), deadline, self.log())
            shown = subprocess.run(["xwininfo", "-name", "vesk"], env=self.environment, capture_output=True, text=True)
            if shown.returncode == 0:
                return int(next(line for line in shown.stdout.splitlines() if "Width:" in line).split()[-1])
            time.sleep(0.2)

    def window_size(self):
        shape = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window))
        return f"{shape['WIDTH']}x{shape['HEIGHT']}"

    def play(self, user, scene):
        self.open(WINDOW, user)
        self.assertEqual(self.window_size(), WINDOW)  # it fits the display, so it is kept exactly
        self.click_until("scene " + scene)

        time.sleep(1)
        self.client.terminate()
        self.assertEqual(self.client.wait(PATIENCE_SECONDS), 0, self.log())
        self.assertNotIn("[error]", self.log())
        for file in self.folder.rglob("*"):
            if file.is_file():
                self.assertNotRegex(file.read_bytes(), b"jsessionid|password=", file)

    def test_a_new_player_reaches_role_creation(self):
        self.play("newcomer", "CreatNewRole")

    def test_the_veteran_reaches_home(self):
        self.play("veteran", "mainMenuScene")

    def test_a_window_larger_than_the_display_is_fitted_into_it_in_its_shape(self):
        for size, fitted in ("8192x8192", "800x800"), ("400x2200", "200x1100"):
            with self.subTest(size):
                self.open(size)
                self.assertEqual(self.window_size(), fitted)
                self.client.terminate()
                self.assertEqual(self.client.wait(PATIENCE_SECONDS), 0, self.log())
                self.assertIn(f"a window of {size} does not fit the display's {DISPLAY}: it opens at {fitted}",
                              self.log())

    def test_a_failure_box_fits_the_display(self):
        """The box is as wide as its longest line, and a line that names a folder can be long."""
        home = self.folder / "a folder whose name takes a good part of the display on its own"
        (home / "bin").mkdir(parents=True)
        (home / "assets").mkdir()
        program = home / "bin" / "vesk"
        try:
            os.link(PROGRAMS / "vesk", program)
        except OSError:
            shutil.copy(PROGRAMS / "vesk", program)
        for shipped in (PROGRAMS.parent / "assets").iterdir():
            if shipped.name != "font.ttf":
                (home / "assets" / shipped.name).symlink_to(shipped)
        client = self.start(program, "--home", self.folder / "home", env=self.environment)
        try:
            self.assertLessEqual(self.width_of_box(client), int(DISPLAY.split("x")[0]))
        finally:
            client.kill()  # the box waits for a click
            client.wait(PATIENCE_SECONDS)
        line = f"vesk: cannot open the typeface {home}/assets/font.ttf"
        self.assertIn(line, self.log().splitlines()[-1])  # whole on standard error


if __name__ == "__main__":
    unittest.main()
