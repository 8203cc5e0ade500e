"""Units of baking work, and the content-addressed cache that every checkout on a machine shares."""

import hashlib
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path


class BakeError(Exception):
    """A fault in a source or a missing tool, worded for whoever has to mend it."""


class Job:
    """One file to make. `inputs` are the jobs whose files `render` finds in its folder, under their keys."""

    def __init__(self, name, suffix, content, inputs=()):
        self.name = name
        self.key = hashlib.sha256(content.encode()).hexdigest()[:32] + suffix
        self.inputs = list(inputs)

    def render(self, folder):
        """Writes the file `folder / self.key`."""
        raise NotImplementedError

    def run_tool(self, *command):
        try:
            result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
        except FileNotFoundError:
            raise BakeError(f"{command[0]} is not installed") from None
        if result.returncode != 0:
            raise BakeError(f"{self.name}: {result.stderr.strip()}")


def place(source, target):
    """Puts a hard link to `source`, or else a copy, at `target` without writing through an older link."""
    target.parent.mkdir(parents=True, exist_ok=True)
    target.unlink(missing_ok=True)
    try:
        os.link(source, target)
    except OSError:
        shutil.copyfile(source, target)


class Cache:
    """Files named by the hash of their source. Each arrives by one rename, so concurrent bakes are safe."""

    def __init__(self, folder):
        self.folder = folder

    def path(self, job):
        return self.folder / job.key

    def fill(self, jobs, workers):
        """Renders what is missing, inputs first, and returns how many files that was."""
        missing = {job.key: job for job in jobs if not self.path(job).exists()}
        if not missing:
            return 0
        rendered = self.fill([needed for job in missing.values() for needed in job.inputs], workers)
        self.folder.mkdir(parents=True, exist_ok=True)
        with ProcessPoolExecutor(workers) as pool:
            return rendered + sum(pool.map(self._render, missing.values()))

    def _render(self, job):
        if self.path(job).exists():
            return False
        with tempfile.TemporaryDirectory(dir=self.folder) as name:
            folder = Path(name)
            for needed in job.inputs:
                place(self.path(needed), folder / needed.key)
            job.render(folder)
            os.replace(folder / job.key, self.path(job))
        return True
