"""Refuses feature folders that include each other, directly or through others.

    feature_cycles.py <folder> <include prefix>

Reads the include lines of every source under <folder> that name "<prefix>/<feature>/...", and exits with 1, naming
each cycle and the lines that make it, when the features' includes do not all run one way.
"""

import re
import sys
from collections import defaultdict, deque
from pathlib import Path


def feature_includes(folder, prefix):
    """{(from, to): ["file:line", ...]} for every include of one feature folder by another."""
    pattern = re.compile(r'\s*#\s*include\s*"' + re.escape(prefix) + r'/([^/"]+)/')
    edges = defaultdict(list)
    for source in sorted(folder.rglob("*")):
        if source.suffix not in (".cpp", ".h") or not source.is_file():
            continue
        feature = source.relative_to(folder).parts[0]
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = pattern.match(line)
            if match and match[1] != feature:
                edges[(feature, match[1])].append(f"{source.relative_to(folder)}:{number}")
    return edges


def shortest_cycle(edges):
    """The shortest cycle of the graph as a list of its features, the first repeated at the end; None if it has none."""
    following = defaultdict(list)
    for start, end in sorted(edges):
        following[start].append(end)
    best = None
    for origin in sorted(following):
        came_from, queue = {}, deque([origin])
        while queue:
            feature = queue.popleft()
            if origin in following[feature]:
                path = [feature]
                while path[-1] != origin:
                    path.append(came_from[path[-1]])
                cycle = path[::-1] + [origin]
                if best is None or len(cycle) < len(best):
                    best = cycle
                break
            for end in following[feature]:
                if end not in came_from and end != origin:
                    came_from[end] = feature
                    queue.append(end)
    return best


def cycles(edges):
    """Cycles enough that, once each has lost an include, none is left."""
    remaining, found = dict(edges), []
    while cycle := shortest_cycle(remaining):
        found.append(cycle)
        del remaining[(cycle[-2], cycle[-1])]
    return found


def main(folder, prefix):
    edges = feature_includes(Path(folder), prefix)
    found = cycles(edges)
    for cycle in found:
        print(f"error: the feature folders {' -> '.join(cycle)} include each other:", file=sys.stderr)
        for start, end in zip(cycle, cycle[1:]):
            print(f"  {start} -> {end}: {', '.join(edges[(start, end)])}", file=sys.stderr)
    if found:
        print("Move what they share into a lower layer, or open the other's screen by its scene name.", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
